// The Group tab: piles under a rigid cap. A layout table (position, batter,
// head fixity, axial stiffness, p-multiplier, deck), a table of load cases, a
// plan drawing of the cap and its piles, Run (POST /api/group), the cap's
// displacements per load case and the piles' head forces as a table and as
// charts. Each pile's deck is the deck of the text view or a bundled example.

const $ = (id) => document.getElementById(id);
const el = (tag, attrs = {}, ...kids) => {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs)) {
    if (k === "class") e.className = v;
    else if (k.startsWith("on")) e.addEventListener(k.slice(2), v);
    else if (v !== undefined && v !== null && v !== false) e.setAttribute(k, v === true ? "" : v);
  }
  for (const k of kids.flat()) if (k !== null && k !== undefined) e.append(k.nodeType ? k : String(k));
  return e;
};
const SVG = "http://www.w3.org/2000/svg";
const svg = (tag, attrs = {}, text) => {
  const e = document.createElementNS(SVG, tag);
  for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, v);
  if (text !== undefined) e.textContent = text;
  return e;
};
const fmt = (v, p = 4) => (v === null || v === undefined || !Number.isFinite(v)) ? "" :
  (v === 0 || (Math.abs(v) >= 1e-3 && Math.abs(v) < 1e7) ? +v.toPrecision(p) : v.toExponential(p - 1)).toString();

const axisFmt = (v) => (Math.abs(v) >= 1e5 ? v.toExponential(1) : fmt(v, 3));
const CURRENT = "";  // the deck of the text view
const UNITS = {
  US: { x: "ft", force: "lb", moment: "in-lb", stiffness: "lb/in" },
  SI: { x: "m", force: "kN", moment: "kN-m", stiffness: "kN/m" },
};
const g = {
  units: "US",
  piles: [
    { x: -3, batter: 0, head: "fixed", stiffness: 400000, pm: "", deck: CURRENT },
    { x: 3, batter: 0, head: "fixed", stiffness: 400000, pm: "", deck: CURRENT },
  ],
  loads: [{ name: "Load 1", horizontal: 20000, vertical: 100000, moment: 0 }],
  examples: [],
  result: null,
  shown: 0,  // the load case drawn
  running: false,
  charts: {},
};

function numCell(obj, key, opts = {}) {
  const i = el("input", { type: "number", step: "any", value: obj[key], "aria-label": opts.label, "data-testid": opts.testid });
  i.addEventListener("input", () => { obj[key] = i.value === "" ? "" : +i.value; drawPlan(); });
  return el("td", {}, i);
}

function renderLayout() {
  const u = UNITS[g.units];
  const deckChoice = (p, i) => {
    const s = el("select", { "aria-label": `deck of pile ${i + 1}`, "data-testid": `group-deck-${i}` },
      el("option", { value: CURRENT }, "the current deck (text view)"),
      ...g.examples.map((n) => el("option", { value: n }, `example: ${n}`)));
    s.value = p.deck;
    s.addEventListener("change", () => { p.deck = s.value; });
    return el("td", { class: "l" }, s);
  };
  const head = (p, i) => {
    const s = el("select", { "aria-label": `head of pile ${i + 1}` }, el("option", { value: "fixed" }, "fixed"), el("option", { value: "pinned" }, "pinned"));
    s.value = p.head;
    s.addEventListener("change", () => { p.head = s.value; drawPlan(); });
    return el("td", {}, s);
  };
  const t = el("table", { "data-testid": "group-layout" },
    el("tr", {}, el("th", {}, "pile"), el("th", {}, `position along the cap (${u.x})`), el("th", {}, "batter (deg)"),
      el("th", {}, "head"), el("th", {}, `axial stiffness (${u.stiffness})`), el("th", {}, "p-multiplier (blank: 1)"),
      el("th", { class: "l" }, "pile deck"), el("th", {}, "")),
    ...g.piles.map((p, i) => el("tr", {}, el("td", {}, i + 1), numCell(p, "x", { label: `position of pile ${i + 1}` }),
      numCell(p, "batter", { label: `batter of pile ${i + 1}` }), head(p, i),
      numCell(p, "stiffness", { label: `axial stiffness of pile ${i + 1}` }), numCell(p, "pm", { label: `p-multiplier of pile ${i + 1}` }),
      deckChoice(p, i),
      el("td", {}, el("button", { type: "button", title: "Remove this pile", onclick: () => { g.piles.splice(i, 1); renderAll(); } }, "×")))));
  const addPile = el("button", { type: "button", "data-testid": "group-add-pile", onclick: () => {
    const last = g.piles[g.piles.length - 1];
    g.piles.push(last ? { ...last, x: (+last.x || 0) + (g.units === "US" ? 6 : 2) } :
      { x: 0, batter: 0, head: "fixed", stiffness: g.units === "US" ? 400000 : 70000, pm: "", deck: CURRENT });
    renderAll();
  } }, "Add pile");
  const lt = el("table", { "data-testid": "group-loads" },
    el("tr", {}, el("th", { class: "l" }, "load case"), el("th", {}, `horizontal force (${u.force}, + toward +x)`),
      el("th", {}, `vertical force (${u.force}, + downward)`), el("th", {}, `moment about x = 0 (${u.moment}, + clockwise)`), el("th", {}, "")),
    ...g.loads.map((l, i) => {
      const name = el("input", { type: "text", value: l.name, "aria-label": `name of load case ${i + 1}` });
      name.addEventListener("input", () => { l.name = name.value; });
      return el("tr", {}, el("td", { class: "l" }, name), numCell(l, "horizontal", { label: `horizontal force of load case ${i + 1}` }),
        numCell(l, "vertical", { label: `vertical force of load case ${i + 1}` }), numCell(l, "moment", { label: `moment of load case ${i + 1}` }),
        el("td", {}, el("button", { type: "button", title: "Remove this load case", onclick: () => { g.loads.splice(i, 1); renderAll(); } }, "×")));
    }));
  const addLoad = el("button", { type: "button", onclick: () => { g.loads.push({ name: `Load ${g.loads.length + 1}`, horizontal: 0, vertical: 0, moment: 0 }); renderAll(); } }, "Add load case");
  const units = el("select", { "aria-label": "units of the group", "data-testid": "group-units" },
    el("option", { value: "US" }, "US customary (ft, lb, in-lb)"), el("option", { value: "SI" }, "SI (m, kN, kN-m)"));
  units.value = g.units;
  units.addEventListener("change", () => { g.units = units.value; renderAll(); });
  $("group-layout").replaceChildren(
    el("p", {}, el("label", {}, "Units ", units), " ", el("span", { class: "hint" }, "the piles' decks must use the same units")),
    el("fieldset", {}, el("legend", {}, "Piles"), t, addPile),
    el("fieldset", {}, el("legend", {}, "Load cases on the cap"), lt, addLoad));
}

function description() {
  const text = $("deck-text")?.value || "";
  const piles = g.piles.map((p, i) => {
    if (p.deck === CURRENT && !text.trim()) throw new Error(`pile ${i + 1}: the text view holds no deck; open or choose one, or pick an example for this pile`);
    const d = { deck: p.deck === CURRENT ? text : p.deck, x: p.x === "" ? null : p.x, head: p.head, axial: { stiffness: p.stiffness === "" ? null : p.stiffness } };
    if (p.batter !== "" && p.batter !== 0) d.batter = p.batter;
    if (p.pm !== "") d.p_multiplier = p.pm;
    return d;
  });
  const loads = g.loads.map((l) => ({ name: l.name, horizontal: l.horizontal === "" ? 0 : l.horizontal,
    vertical: l.vertical === "" ? 0 : l.vertical, moment: l.moment === "" ? 0 : l.moment }));
  return { units: g.units, piles, loads };
}

// ------------------------------------------------------------------ plan drawing

function drawPlan() {
  const W = 560, H = 260, top = 70, len = 130;
  const xs = g.piles.map((p) => +p.x || 0);
  const lo = Math.min(0, ...xs), hi = Math.max(0, ...xs);
  const span = Math.max(hi - lo, 1e-9);
  const sx = (x) => 70 + (x - lo) / span * (W - 140);
  const s = svg("svg", { viewBox: `0 0 ${W} ${H}`, role: "img", "aria-label": "Cap and piles", "data-testid": "group-plan" });
  const marker = svg("marker", { id: "g-arrow", viewBox: "0 0 10 10", refX: 9, refY: 5, markerWidth: 7, markerHeight: 7, orient: "auto-start-reverse" });
  marker.append(svg("path", { d: "M0,0 L10,5 L0,10 z", fill: "context-stroke" }));
  const defs = svg("defs");
  defs.append(marker);
  s.append(defs, svg("rect", { x: sx(lo) - 40, y: top - 24, width: sx(hi) - sx(lo) + 80, height: 24, fill: "#c9d3df", stroke: "#556" }));
  // the origin of positions and moments
  s.append(svg("line", { x1: sx(0), y1: top - 34, x2: sx(0), y2: top + 6, stroke: "#889", "stroke-dasharray": "3 3" }),
    svg("text", { x: sx(0), y: top - 38, "text-anchor": "middle", "font-size": 11, fill: "#556" }, "x = 0"));
  const load = g.result?.loads?.[g.shown];
  const u = g.result?.unit_labels || {};
  g.piles.forEach((p, i) => {
    const b = (+p.batter || 0) * Math.PI / 180, x0 = sx(+p.x || 0);
    const x1 = x0 - Math.sin(b) * len, y1 = top + Math.cos(b) * len;
    s.append(svg("line", { x1: x0, y1: top, x2: x1, y2: y1, stroke: "#333", "stroke-width": 5 }));
    s.append(p.head === "pinned" ? svg("circle", { cx: x0, cy: top, r: 5, fill: "#fff", stroke: "#333", "stroke-width": 2 })
      : svg("rect", { x: x0 - 5, y: top - 5, width: 10, height: 10, fill: "#333" }));
    s.append(svg("text", { x: x1, y: y1 + 14, "text-anchor": "middle", "font-size": 11 }, `pile ${i + 1}`));
    const r = load?.piles?.[i];
    if (r) {
      const lines = [`axial ${fmt(r.axial_force, 3)} ${u.force || ""}`, `shear ${fmt(r.head_shear, 3)} ${u.force || ""}`, `moment ${fmt(r.head_moment, 3)} ${u.moment || ""}`];
      lines.forEach((t, k) => s.append(svg("text", { x: x1, y: y1 + 28 + 12 * k, "text-anchor": "middle", "font-size": 10, fill: "#1f3b5c" }, t)));
      // the head shear, drawn as an arrow across the pile at its head
      const dir = Math.sign(r.head_shear) || 1;
      const cx = Math.cos(b) * dir, cz = Math.sin(b) * dir;
      s.append(svg("line", { x1: x0 - cx * 28, y1: top + 18 - cz * 28, x2: x0, y2: top + 18, stroke: "#c0392b", "stroke-width": 2, "marker-end": "url(#g-arrow)" }));
    }
  });
  if (load) {
    const a = load.applied || {};
    const H0 = a.horizontal ?? g.loads[g.shown]?.horizontal ?? 0, V0 = a.vertical ?? g.loads[g.shown]?.vertical ?? 0;
    const cxm = (sx(lo) + sx(hi)) / 2;
    if (H0) s.append(svg("line", { x1: cxm - Math.sign(H0) * 50, y1: top - 12, x2: cxm, y2: top - 12, stroke: "#2e8b57", "stroke-width": 3, "marker-end": "url(#g-arrow)" }));
    if (V0) s.append(svg("line", { x1: cxm + 8, y1: top - 24 - Math.sign(V0) * 30, x2: cxm + 8, y2: top - 24, stroke: "#2e8b57", "stroke-width": 3, "marker-end": "url(#g-arrow)" }));
    s.append(svg("text", { x: 8, y: 16, "font-size": 11, fill: "#2e8b57" },
      `${load.name}: cap moves ${fmt(load.cap.horizontal, 3)} ${u.displacement || ""} across, ${fmt(load.cap.vertical, 3)} ${u.displacement || ""} down, turns ${fmt(load.cap.rotation, 3)} rad`));
  }
  $("group-plan").replaceChildren(s);
}

// ------------------------------------------------------------------ results

function table(head, rows, testid) {
  return el("table", { "data-testid": testid }, el("tr", {}, ...head.map((h) => el("th", {}, h))),
    ...rows.map((r) => el("tr", {}, ...r.map((c, k) => el("td", { class: k === 0 || typeof c === "string" ? "l" : undefined }, typeof c === "number" ? fmt(c) : c)))));
}

function barChart(id, title, unit, values) {
  const div = $(id);
  if (g.charts[id]) g.charts[id].dispose();
  if (!window.echarts) return;
  const chart = window.echarts.init(div, null, { renderer: "svg" });
  chart.setOption({
    animation: false,
    title: { text: title, left: "center", textStyle: { fontSize: 13 } },
    grid: { left: 70, right: 20, top: 40, bottom: 40 },
    tooltip: { trigger: "axis" },
    xAxis: { type: "category", name: "pile", nameLocation: "middle", nameGap: 26, data: values.map((_, i) => `${i + 1}`) },
    yAxis: { type: "value", name: unit, axisLabel: { formatter: axisFmt } },
    series: [{ type: "bar", data: values, itemStyle: { color: "#1f6fb2" } }],
  });
  g.charts[id] = chart;
  div.dataset.drawn = "1";
}

// A quantity along every pile of the load case shown: depth downward, one line per pile.
function profileChart(id, title, xName, piles, key) {
  const div = $(id);
  if (g.charts[id]) g.charts[id].dispose();
  if (!window.echarts) return;
  const chart = window.echarts.init(div, null, { renderer: "svg" });
  chart.setOption({
    animation: false,
    title: { text: title, left: "center", textStyle: { fontSize: 13 } },
    legend: { bottom: 0, type: "scroll" },
    grid: { left: 60, right: 20, top: 40, bottom: 70 },
    tooltip: { trigger: "item" },
    xAxis: { type: "value", name: xName, nameLocation: "middle", nameGap: 24, splitNumber: 4, axisLabel: { formatter: axisFmt } },
    yAxis: { type: "value", name: g.result?.unit_labels?.depth ? `depth (${g.result.unit_labels.depth})` : "depth", inverse: true,
      nameLocation: "start" },
    series: piles.map((p, i) => ({ type: "line", name: `pile ${i + 1}`, showSymbol: false,
      data: (p.profiles?.depth || []).map((z, k) => [p.profiles[key][k], z]) })),
  });
  g.charts[id] = chart;
  div.dataset.drawn = "1";
}

function showResults() {
  const js = g.result;
  const u = js.unit_labels || {};
  const cap = table(["load case", "status", `horizontal displacement (${u.displacement})`, `vertical displacement (${u.displacement}, + down)`,
    `rotation (${u.rotation}, + clockwise)`, "Newton iterations"],
  js.loads.map((l) => [l.name, l.status, l.cap?.horizontal, l.cap?.vertical, l.cap?.rotation, l.iterations ?? ""]), "group-cap-table");
  const choice = el("select", { "aria-label": "load case shown", "data-testid": "group-case" }, ...js.loads.map((l, k) => el("option", { value: k }, l.name)));
  choice.value = g.shown;
  choice.addEventListener("change", () => { g.shown = +choice.value; showResults(); });
  const load = js.loads[g.shown] || { piles: [] };
  const piles = table(["pile", `axial force (${u.force}, + compression)`, `head shear (${u.force})`, `head moment (${u.moment})`,
    `head deflection (${u.displacement})`, `head rotation (${u.rotation})`, `maximum moment (${u.moment})`, `at depth (${u.depth})`],
  load.piles.map((p, i) => [`${i + 1}`, p.axial_force, p.head_shear, p.head_moment, p.head_deflection, p.head_rotation, p.max_moment, p.max_moment_depth]),
  "group-pile-table");
  const notes = [...(js.loads.flatMap((l) => (l.notes || []).map((n) => `${l.name}: ${n}`)))];
  $("group-results").replaceChildren(
    el("h3", {}, "Cap displacements"), cap,
    el("p", {}, el("label", {}, "Pile forces for the load case ", choice)), piles,
    notes.length ? el("div", { class: "warn small" }, ...notes.map((n) => el("div", {}, n))) : "");
  barChart("group-chart-shear", "Head shear per pile", u.force, load.piles.map((p) => p.head_shear));
  barChart("group-chart-moment", "Head moment per pile", u.moment, load.piles.map((p) => p.head_moment));
  barChart("group-chart-axial", "Axial force per pile (+ compression)", u.force, load.piles.map((p) => p.axial_force));
  profileChart("group-chart-deflection", "Deflection along the piles", `deflection (${u.displacement})`, load.piles, "deflection");
  profileChart("group-chart-bending", "Bending moment along the piles", `moment (${u.moment})`, load.piles, "moment");
  drawPlan();
}

async function runGroup() {
  if (g.running) return;
  $("group-error").textContent = "";
  let body;
  try {
    body = { description: description() };
  } catch (e) {
    $("group-error").textContent = e.message;
    return;
  }
  g.running = true;
  $("group-run").disabled = true;
  $("group-status").textContent = "Running the group…";
  try {
    const r = await fetch("/api/group", { method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify(body) });
    let js;
    try { js = await r.json(); } catch (e) { js = { detail: `the server answered ${r.status}` }; }
    if (!r.ok) throw new Error(js.detail || `the server answered ${r.status}`);
    g.result = js;
    g.shown = Math.min(g.shown, js.loads.length - 1);
    showResults();
    const bad = js.loads.filter((l) => l.status !== "converged");
    $("group-status").textContent = `Group analysed in ${fmt(js.elapsed, 3)} s` + (js.exit_status === 1 ? " (with warnings)" : "") +
      (bad.length ? `; ${bad.length} load case(s) without a normal answer` : "");
    document.body.dataset.groupRuns = String((+document.body.dataset.groupRuns || 0) + 1);
  } catch (e) {
    $("group-error").textContent = e.message;
    $("group-status").textContent = "The group was not analysed";
  } finally {
    g.running = false;
    $("group-run").disabled = false;
  }
}

function renderAll() {
  renderLayout();
  drawPlan();
}

async function start() {
  const tab = $("tab-group");
  if (!tab) return;
  tab.replaceChildren(
    el("p", { class: "hint" }, "Piles joined by a rigid cap. Each pile is analysed with its own deck (its load cases are not used): the deck in the text view or a bundled example."),
    el("div", { id: "group-layout" }),
    el("div", { id: "group-plan", title: "The cap and its piles (forces after a run)" }),
    el("p", {}, el("button", { type: "button", id: "group-run", "data-testid": "group-run", class: "button", onclick: runGroup }, "Run the group"),
      " ", el("span", { id: "group-status", "data-testid": "group-status", role: "status" }, "No group results yet")),
    el("div", { id: "group-error", "data-testid": "group-error", class: "error", "aria-live": "polite" }),
    el("div", { id: "group-results" }),
    el("div", { class: "charts" },
      el("div", { class: "chart", id: "group-chart-shear", "data-testid": "group-chart-shear" }),
      el("div", { class: "chart", id: "group-chart-moment", "data-testid": "group-chart-moment" }),
      el("div", { class: "chart", id: "group-chart-axial", "data-testid": "group-chart-axial" }),
      el("div", { class: "chart", id: "group-chart-deflection", "data-testid": "group-chart-deflection" }),
      el("div", { class: "chart", id: "group-chart-bending", "data-testid": "group-chart-bending" })));
  renderAll();
  document.querySelector('.tabs button[data-tab="group"]')?.addEventListener("click", () => Object.values(g.charts).forEach((c) => c.resize()));
  window.addEventListener("resize", () => Object.values(g.charts).forEach((c) => c.resize()));
  try {
    const r = await fetch("/api/examples");
    g.examples = (await r.json()).examples || [];
    renderLayout();
  } catch (e) {
    $("group-error").textContent = `The server did not list its examples: ${e.message}`;
  }
  tab.dataset.ready = "1";
}

start();
