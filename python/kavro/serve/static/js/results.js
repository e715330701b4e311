// Results of a run: the summary, further charts and tables, downloads,
// the report with its search; the Run button.

import { drawCharts, tableOf, xyChart } from "./charts.js";
import { updateRunBlock, updateStale } from "./deckstate.js";
import { displayControls, displayUnit, displayUnitNames, inDisplayUnits } from "./display.js";
import { composeNow } from "./forms.js";
import { showErrors, text } from "./textview.js";
import { $, api, axisFmt, download, el, fileStem, fmt, fmtGrouped, state } from "./util.js";
import { waterDepth } from "./water.js";

// The answer of a run, kept as it came (report units); what is shown is a
// copy in the display units chosen on the page.
export function showResult(raw) {
  state.result = raw;
  displayControls(raw.units === "SI" ? "SI" : raw.units === "US" || raw.units === "USCS" ? "USCS" : "GENERAL", () => render(state.result));
  render(raw);
}

function render(raw) {
  const res = inDisplayUnits(raw);
  state.shown = res;
  const u = res.unit_labels || {};
  // summary: the names of kavro's Result.summary, in the display units (depths in ft for US customary decks)
  const lrfd = res.summary.some((r) => r.name);
  const head = ["Case", ...(lrfd ? ["LRFD load combination"] : []), `Head shear (${u.shear || ""})`, `Head deflection (${u.deflection || ""})`, `Head rotation (${u.rotation || ""})`,
    `Axial thrust (${u.axial_thrust || ""})`, `Max moment (${u.moment || ""})`, `Depth of max moment (${u.depth || ""})`, `Max shear (${u.shear || ""})`, `Depth of max shear (${u.depth || ""})`];
  const keys = ["head_shear", "head_deflection", "head_rotation", "axial_thrust", "max_moment", "depth_max_moment", "max_shear", "depth_max_shear"];
  const cu = res.column_units || {};
  const t = $("summary");
  t.replaceChildren(el("thead", {}, el("tr", {}, ...head.map((h) => el("th", {}, h)))));
  const tb = el("tbody");
  for (const r of res.summary) {
    tb.append(el("tr", { "data-case": r.case }, el("td", {}, r.case), ...(lrfd ? [el("td", { class: "l" }, r.name || "")] : []),
      ...keys.map((k) => el("td", { "data-key": k, "data-value": r[k] ?? "", "data-unit": cu[k] || "" }, fmtGrouped(r[k])))));
  }
  if (!res.summary.length) tb.append(el("tr", {}, el("td", { colspan: head.length, class: "l" }, res.ok ? "No load-case results (bending properties only or no load cases)." : `No results: ${res.status_text}`)));
  t.append(tb);
  $("performance").replaceChildren(...(res.lrfd ? [el("h3", {}, "LRFD performance by load combination"), tableOf(res.lrfd, null, "lrfd-table", res.column_units || {})] : []));

  // case choice
  const cc = $("case-choice");
  cc.replaceChildren();
  if (res.cases.length > 1) {
    cc.append("Cases shown: ");
    res.cases.forEach((c, i) => {
      const b = el("input", { type: "checkbox", value: c.number });
      b.checked = i < 10;
      b.addEventListener("change", () => drawCharts(res));
      cc.append(el("label", { class: "small" }, b, ` ${c.label} `));
    });
  }
  $("more-charts").replaceChildren();
  $("tables").replaceChildren();
  drawCharts(res);

  // further results
  if (res.py_curves.length) xyChart("chart-py", "p-y curves", `y (${u.y || ""})`, `p (${u.p || ""})`,
    res.py_curves.filter((p) => p.points && p.points.y.length).map((p) => ({ name: `${fmt(p.depth, 4)} ${u.py_depth || ""} ${p.model || ""}`, data: p.points.y.map((y, i) => [y, p.points.p[i]]) })));
  if (res.sections.length) {
    const ss = res.sections.filter((s) => s.curve && s.curve.curvature.length);
    xyChart("chart-mphi", "Moment-curvature", `curvature (${u.curvature || ""})`, `moment (${u.section_moment || ""})`,
      ss.map((s) => ({ name: `section ${s.section}, P = ${fmt(s.thrust, 4)} ${u.thrust || ""}`, data: s.curve.curvature.map((k, i) => [k, s.curve.moment[i]]) })));
    xyChart("chart-ei", "Bending stiffness against moment", `moment (${u.section_moment || ""})`, `EI (${u.section_bending_stiffness || ""})`,
      ss.map((s) => ({ name: `section ${s.section}, P = ${fmt(s.thrust, 4)} ${u.thrust || ""}`, data: s.curve.moment.map((mm, i) => [mm, s.curve.bending_stiffness[i]]) })));
  }
  const ls = res.cases.filter((c) => c.length_series);
  if (ls.length) xyChart("chart-length", "Head deflection against pile length", `pile length (${u.pile_length || ""})`, `head deflection (${u.deflection || ""})`,
    ls.map((c) => ({ name: c.label, data: c.length_series.pile_length.map((L, i) => [L, c.length_series.head_deflection[i]]) })));
  if (res.pushover) {
    // as the Python push-over graph: the head shear each step needs and the
    // largest moment, as magnitudes, against the head deflection
    const po = res.pushover;
    const conds = [...new Set(po.condition)];
    const series = [];
    for (const cd of conds) {
      const name = cd === 5 ? "fixed head" : cd === 4 ? "free head" : `load type ${cd}`;
      const idx = po.condition.map((c, i) => (c === cd ? i : -1)).filter((i) => i >= 0);
      series.push({ name: `${name}, head shear |V|`, yAxisIndex: 0, data: idx.map((i) => [po.head_deflection[i], Math.abs(po.head_shear[i])]) });
      series.push({ name: `${name}, max moment |M|`, yAxisIndex: 1, lineStyle: { type: "dashed" }, data: idx.map((i) => [po.head_deflection[i], Math.abs(po.max_moment[i])]) });
    }
    xyChart("chart-pushover", "Push-over", `head deflection (${u.deflection || ""})`, `head shear |V| (${u.shear || ""})`, series, {
      yAxis: [{ type: "value", name: `head shear |V| (${u.shear || ""})`, nameLocation: "middle", nameGap: 56, scale: true, axisLabel: { formatter: axisFmt } },
        { type: "value", name: `max moment |M| (${u.moment || ""})`, nameLocation: "middle", nameGap: 62, scale: true, axisLabel: { formatter: axisFmt } }],
    });
    $("tables").append(tableOf(po, "Push-over", "pushover-table", res.column_units || {}));
  }
  if (res.buckling && res.buckling.trials) {
    const b = res.buckling;
    xyChart("chart-buckling", `Buckling (capacity ${fmt(b.capacity)} ${u.buckling_capacity || ""})`, `axial thrust (${u.axial_thrust || ""})`, `head deflection (${u.deflection || ""})`,
      [{ name: "trial loads", data: b.trials.thrust.map((p, i) => [p, b.trials.head_deflection[i]]) }]);
  }
  if (res.stiffness) $("tables").append(tableOf(res.stiffness, "Pile-head stiffness matrix", "stiffness-table", res.column_units || {}));

  if (state.loadCurve && state.loadCurve.text === state.resultText) drawLoadCurve(state.loadCurve.js);

  // report and downloads
  if ($("report").dataset.for !== String(state.runs)) {
    $("report").textContent = res.report || "";
    $("report").dataset.for = String(state.runs);
    $("report-hits").textContent = "";
  }
  const dl = $("downloads");
  dl.replaceChildren();
  const stem = fileStem(res.title);
  if (res.report) dl.append(el("button", { type: "button", onclick: () => download(`${stem}_report.txt`, res.report) }, "Report (text)"));
  dl.append(el("button", { type: "button", id: "pdf", "data-testid": "pdf", onclick: downloadPdf }, "Report (PDF)"));
  if (res.plot_file) dl.append(el("button", { type: "button", onclick: () => download(`${stem}.plot`, res.plot_file) }, "Plot file"));
  if (res.summary.length) dl.append(el("button", { type: "button", onclick: () => download(`${stem}_summary.csv`, csvOf(res.summary, res.column_units)) }, "Summary CSV"));
  if (res.cases.length) dl.append(el("button", { type: "button", onclick: () => download(`${stem}_profiles.csv`, profilesCsv(res)) }, "Profiles CSV"));
  if (res.ok && res.summary.length) dl.append(el("button", { type: "button", id: "load-curve", "data-testid": "load-curve", onclick: runLoadCurve }, "Load–deflection curves"));
}

// CSV with the unit of each column in its heading, e.g. "head_shear (lb)"
const csvCell = (v) => (typeof v === "string" && /[",\n]/.test(v) ? `"${v.replace(/"/g, '""')}"` : v ?? "");
export function csvOf(rows, units = {}) {
  const keys = Object.keys(rows[0]);
  return [keys.map((k) => csvCell(units[k] ? `${k} (${units[k]})` : k)).join(","), ...rows.map((r) => keys.map((k) => csvCell(r[k])).join(","))].join("\n") + "\n";
}

export function profilesCsv(res) {
  const out = [];
  for (const c of res.cases) {
    if (!c.profile) continue;
    const keys = Object.keys(c.profile);
    c.profile.depth.forEach((_, i) => out.push({ case: c.number, ...Object.fromEntries(keys.map((k) => [k, c.profile[k][i]])) }));
  }
  return out.length ? csvOf(out, res.unit_labels || {}) : "";
}

// The PDF's request: the deck that ran, the opened file's name, the display
// units chosen and the water table of the forms.
function pdfRequest() {
  const body = { deck: state.resultText };
  if (state.fileName) body.name = state.fileName;
  const units = displayUnitNames(state.result?.units);
  if (units) body.units = units;
  const wt = waterDepth();
  if (wt !== null) body.water_table = wt;
  return body;
}

// The printable report of the deck whose results are shown.
async function downloadPdf() {
  const btn = $("pdf");
  btn.disabled = true;
  $("status").textContent = "Making the PDF report…";
  try {
    const r = await fetch("/api/report.pdf", { method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify(pdfRequest()) });
    if (!r.ok) {
      let msg = `the server answered ${r.status}`;
      try { msg = (await r.json()).detail || msg; } catch (e) { /* not JSON */ }
      throw new Error(msg);
    }
    const blob = await r.blob();
    download(`${fileStem(state.result?.title)}.pdf`, blob, false, "application/pdf");
    $("status").textContent = "PDF report made";
  } catch (e) {
    $("status").textContent = `No PDF: ${e.message}`;
  } finally {
    btn.disabled = false;
  }
}

// ------------------------------------------------------------------ load-deflection curves

// Points of a load curve answer, per load case: [{label, points: [{head_shear, head_deflection, max_moment}]}]
function curvesOf(js) {
  const list = Array.isArray(js) ? js : js.cases || js.curves || js.load_cases || [];
  return list.map((c, i) => {
    const pts = Array.isArray(c) ? c : c.points || [];
    const n = c.case ?? c.number ?? i + 1;
    return { label: c.label || c.name || `Load case ${n}`, points: pts, largest: c.largest_factor, failed: c.failed_at };
  });
}

async function runLoadCurve() {
  const btn = $("load-curve");
  btn.disabled = true;
  const t0 = performance.now();
  $("status").textContent = "Computing the load–deflection curves…";
  try {
    const deck = state.resultText;
    const js = await api("/api/load-curve", { deck });
    state.loadCurve = { text: deck, js };
    drawLoadCurve(js);
    $("status").textContent = "Load–deflection curves computed";
    $("status").dataset.loadCurveMs = (performance.now() - t0).toFixed(0);
  } catch (e) {
    $("status").textContent = `No load–deflection curves: ${e.message}`;
  } finally {
    btn.disabled = false;
  }
}

function drawLoadCurve(js) {
  const cu = state.result.column_units || {};
  const [su, sf] = displayUnit("head_shear", cu.head_shear || "");
  const [du, df] = displayUnit("head_deflection", cu.head_deflection || "");
  const [mu, mf] = displayUnit("max_moment", cu.max_moment || "");
  const series = [];
  for (const c of curvesOf(js)) {
    const p = c.points.filter((q) => q && q.head_deflection !== null && q.head_deflection !== undefined);
    series.push({ name: `${c.label}: head shear`, yAxisIndex: 0, data: p.map((q) => [q.head_deflection * df, Math.abs(q.head_shear) * sf]) });
    series.push({ name: `${c.label}: max moment`, yAxisIndex: 1, lineStyle: { type: "dashed" }, data: p.map((q) => [q.head_deflection * df, Math.abs(q.max_moment) * mf]) });
  }
  xyChart("chart-load-deflection", "Pile-head load against deflection", `head deflection (${du})`, `head shear |V| (${su})`, series, {
    yAxis: [{ type: "value", name: `head shear |V| (${su})`, nameLocation: "middle", nameGap: 56, scale: true, axisLabel: { formatter: axisFmt } },
      { type: "value", name: `max moment |M| (${mu})`, nameLocation: "middle", nameGap: 62, scale: true, axisLabel: { formatter: axisFmt } }],
  }, true);
  // how far each case goes: the largest factor on its load that converged
  const notes = curvesOf(js).filter((c) => typeof c.largest === "number").map((c) =>
    `${c.label}: up to ${fmt(c.largest, 4)} × its load${typeof c.failed === "number" ? ` (${fmt(c.failed, 4)} × does not converge)` : ""}`);
  document.getElementById("load-curve-note")?.remove();
  if (notes.length) $("chart-load-deflection").after(el("p", { id: "load-curve-note", class: "hint", "data-testid": "load-curve-note" }, `${notes.join("; ")}.`));
}


export async function run() {
  if (state.running) return;
  // a form value typed just now is in the deck before it runs, or Run waits for it
  if (state.composeDirty) await composeNow();
  else if (state.composing) await state.composing;
  if (state.formError) { updateRunBlock(); return; }
  state.running = true;
  state.runText = text();  // a check of this same text must not overwrite what the run shows
  $("run").disabled = true;
  $("progress").hidden = false;
  $("status").textContent = "Running the analysis…";
  const t0 = performance.now();
  try {
    const deck = state.runText;
    const res = await api("/api/run", { deck });
    state.resultText = deck;
    state.runs = (state.runs || 0) + 1;
    showResult(res);
    showErrors(res.errors, res.warnings);
    $("status").textContent = `${res.status_text[0].toUpperCase()}${res.status_text.slice(1)}`;
    $("status").dataset.statusCode = res.status ?? "";
    $("status").dataset.elapsed = ((performance.now() - t0) / 1000).toFixed(3);
    document.body.dataset.runs = String(+(document.body.dataset.runs || 0) + 1);
  } catch (e) {
    $("status").textContent = `Not run: ${e.message}`;
    showErrors([{ text: e.message }]);
  } finally {
    document.body.dataset.finished = String(+(document.body.dataset.finished || 0) + 1);
    state.running = false;
    updateRunBlock();
    updateStale();
    $("progress").hidden = true;
  }
}

// ------------------------------------------------------------------ report search

export function searchReport() {
  const q = $("report-search").value;
  const rep = state.result?.report || "";
  const pre = $("report");
  if (!q) { pre.textContent = rep; $("report-hits").textContent = ""; return; }
  pre.replaceChildren();
  const low = rep.toLowerCase(), ql = q.toLowerCase();
  let i = 0, n = 0, j;
  while ((j = low.indexOf(ql, i)) >= 0) {
    pre.append(rep.slice(i, j), el("mark", {}, rep.slice(j, j + q.length)));
    i = j + q.length; n++;
  }
  pre.append(rep.slice(i));
  $("report-hits").textContent = `${n} found`;
  const first = pre.querySelector("mark");
  if (first) { first.classList.add("current"); first.scrollIntoView({ block: "center" }); }
}
