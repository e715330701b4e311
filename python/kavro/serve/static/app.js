// The kavro serve page: deck forms and text view kept in step through the
// server's deck classes (/api/parse, /api/compose), live checks
// (/api/check), runs (/api/run), charts (ECharts), tables, the report and a
// small study view (/api/study).
"use strict";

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

const state = { model: null, geometry: null, result: null, schema: null, seq: 0, composeSeq: 0, running: false };
const charts = {};

async function api(path, body) {
  const opt = body === undefined ? {} : { method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify(body) };
  const r = await fetch(path, opt);
  let js = null;
  try { js = await r.json(); } catch (e) { js = { detail: `the server answered ${r.status}` }; }
  if (!r.ok) throw new Error(js.detail || `the server answered ${r.status}`);
  return js;
}

const axisFmt = (v) => (Math.abs(v) >= 1e5 || (Math.abs(v) < 1e-3 && v !== 0) ? v.toExponential(1) : +v.toPrecision(3)).toString();
const fmt = (v, p = 6) => (v === null || v === undefined || Number.isNaN(v)) ? "" : (Math.abs(v) >= 1e-3 || v === 0 ? +v.toPrecision(p) : v.toExponential(p - 1)).toString();

// ------------------------------------------------------------------ units

const U = (us, si, gen) => ({ USCS: us, SI: si, GENERAL: gen });
const FIELD_UNITS = {
  length: U("ft", "m", "L"), top: U("ft", "m", "L"), bottom: U("ft", "m", "L"),
  diameter: U("in", "mm", "L"), width: U("in", "mm", "L"), depth: U("in", "mm", "L"), wall_thickness: U("in", "mm", "L"),
  diameter_top: U("in", "mm", "L"), diameter_bottom: U("in", "mm", "L"), wall_top: U("in", "mm", "L"), wall_bottom: U("in", "mm", "L"),
  width_top: U("in", "mm", "L"), width_bottom: U("in", "mm", "L"), depth_top: U("in", "mm", "L"), depth_bottom: U("in", "mm", "L"),
  flange_width: U("in", "mm", "L"), flange_thickness: U("in", "mm", "L"), web_thickness: U("in", "mm", "L"),
  cover: U("in", "mm", "L"), aggregate_size: U("in", "mm", "L"), bar_diameter: U("in", "mm", "L"), cage_offset: U("in", "mm", "L"),
  area: U("in²", "mm²", "L²"), area_top: U("in²", "mm²", "L²"), area_bottom: U("in²", "mm²", "L²"), bar_area: U("in²", "mm²", "L²"),
  inertia: U("in⁴", "mm⁴", "L⁴"), inertia_top: U("in⁴", "mm⁴", "L⁴"), inertia_bottom: U("in⁴", "mm⁴", "L⁴"),
  modulus: U("psi", "kPa", "F/L²"), yield_stress: U("psi", "kPa", "F/L²"), strength: U("psi", "kPa", "F/L²"),
  moment_capacity_top: U("in-lb", "kN-m", "F·L"), moment_capacity_bottom: U("in-lb", "kN-m", "F·L"),
  gamma: U("pcf", "kN/m³", "F/L³"), c: U("psf", "kPa", "F/L²"), qu: U("psi", "kPa", "F/L²"), k: U("pci", "kN/m³", "F/L³"),
  phi: U("deg", "deg", "deg"), cone: U("psi", "kPa", "F/L²"), dilatometer: U("psi", "kPa", "F/L²"), pressuremeter: U("psi", "kPa", "F/L²"),
  spt_n60: U("blows/ft", "blows/ft", "blows/ft"), rqd: U("%", "%", "%"),
  axial_thrust: U("lb", "kN", "F"), max_deflection: U("in", "m", "L"), tolerance: U("in", "m", "L"),
  shear: U("lb", "kN", "F"), moment: U("in-lb", "kN-m", "F·L"), max_compression: U("lb", "kN", "F"),
  min_deflection: U("in", "m", "L"), slope: U("rad", "rad", "rad"), rotational_stiffness: U("in-lb/rad", "kN-m/rad", "F·L/rad"),
};
const unitOf = (name) => { const u = FIELD_UNITS[name]; return u ? (u[state.model?.options?.units || "USCS"] || "") : ""; };

// Typical values (US customary), converted for SI decks.
const TYPICAL = {
  SoftClay: { gamma: 50, c: 500, eps50: 0.02 }, SoftClayJ: { gamma: 50, c: 500, eps50: 0.02, j: 0.5 },
  StiffClayWithWater: { gamma: 60, c: 2000, eps50: 0.005, k: 500 },
  StiffClayWithoutWater: { gamma: 120, c: 2000, eps50: 0.005 }, StiffClayWithoutWaterK: { gamma: 120, c: 2000, eps50: 0.005, k: 500 },
  Sand: { gamma: 60, phi: 35, k: 60 }, ApiSand: { gamma: 60, phi: 35, k: 60 }, LiquefiedSand: { gamma: 55 },
  WeakRock: { gamma: 140, qu: 1000, modulus: 100000, rqd: 50, krm: 0.0005 }, VuggyLimestone: { gamma: 140, qu: 1000 },
  Piedmont: { gamma: 120, test: 1, spt_n60: 20, cone: 0, dilatometer: 0, pressuremeter: 0 },
  CementedSilt: { gamma: 120, c: 500, phi: 30, eps50: 0.01, k: 100 }, Loess: { gamma: 100, cone: 500 },
  ElasticSubgrade: { gamma: 120, k: 200 }, MassiveRock: { gamma: 150, qu: 5000, rock_type: 1, value3: 0, value4: 0 },
};
const TO_SI = { gamma: 0.15709, c: 0.047880, qu: 6.894757, k: 271.447, modulus: 6.894757, cone: 6.894757, dilatometer: 6.894757, pressuremeter: 6.894757 };
function typical(model, name) {
  const v = (TYPICAL[model] || {})[name];
  if (v === undefined) return 0;
  return state.model?.options?.units === "SI" && TO_SI[name] ? +(v * TO_SI[name]).toPrecision(4) : v;
}

// ------------------------------------------------------------------ text view, checks, errors

const text = () => $("deck-text").value;

function setText(t) {
  $("deck-text").value = t;
  updateGutter([]);
}

function updateGutter(badLines) {
  const n = text().split("\n").length;
  const bad = new Set(badLines);
  const g = $("gutter");
  g.replaceChildren(...Array.from({ length: n }, (_, i) => el("span", { class: bad.has(i + 1) ? "bad" : null }, `${i + 1}\n`)));
  g.scrollTop = $("deck-text").scrollTop;
}

function gotoLine(n) {
  showTab("text");
  const ta = $("deck-text");
  const lines = ta.value.split("\n");
  let start = 0;
  for (let i = 0; i < n - 1 && i < lines.length; i++) start += lines[i].length + 1;
  ta.focus();
  ta.setSelectionRange(start, start + (lines[n - 1] || "").length);
  ta.scrollTop = Math.max(0, (n - 5) * 16);
}

function showErrors(errors, warnings = [], extra = null) {
  const box = $("error");
  box.replaceChildren();
  const lines = [];
  for (const e of errors || []) {
    const row = el("div");
    if (e.line) {
      lines.push(e.line);
      row.append(el("span", { class: "line", onclick: () => gotoLine(e.line) }, `Line ${e.line}`), ": ");
    }
    row.append((e.code ? `${e.code}: ` : "") + e.text);
    box.append(row);
  }
  state.fieldErrors = (errors || []).filter((e) => e.line).map((e) => ({ line: e.line, text: e.text }));
  placeFieldErrors();
  for (const w of warnings || []) box.append(el("div", { class: "warn" }, `Warning ${w.code ?? ""}: ${w.text}${w.count > 1 ? ` (reported ${w.count} times)` : ""}`));
  if (extra) box.append(el("div", {}, extra));
  updateGutter(lines);
}

// The form part a deck line belongs to: the block keyword above it.
const BLOCK_FIELDSETS = { TITLE: "fs-title", OPTIONS: "fs-options", SECTIONS: "fs-sections", "SOIL LAYERS": "fs-layers", LOADING: "fs-loads" };
const BLOCK_KEYWORDS = /^(TITLE|OPTIONS|SECTIONS|SOIL LAYERS|LOADING|AXIAL THRUST LOADS|TIP SHEAR|PILE BATTER AND SLOPE|GROUP EFFECT FACTORS|GROUPEFF|LRFD LOADS|LRFD FACTORS AND CASES|SOIL MOVEMENTS|DEPTHS OF PRINTED P-Y CURVES|FOUNDATION STIFFNESS|PILE PUSHOVER ANALYSIS DATA|PILE BUCKLING ANALYSIS DATA|END)\s*$/;
function fieldsetOfLine(n) {
  const lines = text().split("\n");
  for (let i = Math.min(n, lines.length) - 1; i >= 0; i--) {
    const m = BLOCK_KEYWORDS.exec(lines[i].trimEnd());
    if (m) return BLOCK_FIELDSETS[m[1]] || "fs-modes";
  }
  return "fs-title";
}

function placeFieldErrors() {
  document.querySelectorAll("#forms .fielderr").forEach((e) => e.remove());
  document.querySelectorAll("#forms fieldset.bad").forEach((f) => f.classList.remove("bad"));
  for (const e of state.fieldErrors || []) {
    const fs = $(fieldsetOfLine(e.line));
    if (!fs) continue;
    fs.classList.add("bad");
    const first = e.text.split("\n").map((l) => l.trim()).filter((l) => l && !/^\*+/.test(l))[0] || e.text;
    fs.querySelector("legend").after(el("div", { class: "fielderr", "data-line": e.line }, `Line ${e.line}: ${first}`));
  }
}

let checkTimer = null;
function scheduleCheck(fromForms = false) {
  clearTimeout(checkTimer);
  checkTimer = setTimeout(() => checkNow(fromForms), 350);
}

async function checkNow(fromForms) {
  const seq = ++state.seq;
  const t = text();
  if (!t.trim()) { showErrors([]); return; }
  try {
    const [chk, parsed] = await Promise.all([api("/api/check", { deck: t }), fromForms ? null : api("/api/parse", { deck: t })]);
    if (seq !== state.seq) return;
    const extra = parsed && !parsed.ok && !(chk.errors || []).length ? `The forms cannot show this deck: ${parsed.error}` : null;
    if (state.runText !== t) showErrors(chk.errors, chk.warnings, extra);
    if (!state.running && state.runText !== t) $("status").textContent = chk.ok ? "Input checked: no errors" : `Input check: ${chk.status_text}`;
    if (parsed && parsed.ok) {
      state.model = parsed.model;
      state.geometry = parsed.geometry;
      renderForms();
      drawProfile();
      renderStudyForm();
    }
  } catch (e) {
    if (seq === state.seq) showErrors([{ text: e.message }]);
  }
}

// ------------------------------------------------------------------ forms

let composeTimer = null;
function modelChanged(rerender = false) {
  if (rerender) renderForms();
  clearTimeout(composeTimer);
  composeTimer = setTimeout(composeNow, 250);
}

async function composeNow() {
  const seq = ++state.composeSeq;
  try {
    const js = await api("/api/compose", { model: state.model });
    if (seq !== state.composeSeq) return;
    document.querySelectorAll("fieldset.bad").forEach((f) => f.classList.remove("bad"));
    if (!js.ok) {
      showErrors([{ text: js.error }]);
      markFormError(js.error);
      return;
    }
    setText(js.deck);
    state.geometry = js.geometry;
    drawProfile();
    scheduleCheck(true);
  } catch (e) {
    showErrors([{ text: e.message }]);
  }
}

function markFormError(msg) {
  for (const [re, id] of [[/section (\d+)/, "fs-sections"], [/soil layer (\d+)/, "fs-layers"], [/load case (\d+)/, "fs-loads"], [/options/, "fs-options"], [/title/, "fs-title"]]) {
    if (re.test(msg)) $(id)?.classList.add("bad");
  }
}

function numInput(obj, key, opts = {}) {
  const v = obj[key];
  const inp = el("input", { type: "number", step: "any", value: v ?? "", "data-field": opts.path || key, title: opts.title || key });
  inp.addEventListener("change", () => {
    const x = inp.value === "" ? null : Number(inp.value);
    obj[key] = opts.integer && x !== null ? Math.round(x) : x;
    modelChanged(opts.rerender);
  });
  return inp;
}

function boolInput(obj, key, label, onchange) {
  const inp = el("input", { type: "checkbox", "data-field": key });
  inp.checked = !!obj[key];
  inp.addEventListener("change", () => { obj[key] = inp.checked; if (onchange) onchange(inp.checked); modelChanged(true); });
  return el("label", {}, inp, " ", label);
}

function labelled(name, input, typ) {
  const u = unitOf(name);
  return el("label", { class: "small" }, `${name} `, input, u ? el("span", { class: "unit" }, ` ${u}`) : null, typ !== undefined ? el("span", { class: "typical" }, ` (typ. ${typ})`) : null);
}

// A generic editor for any deck item: numbers, switches, texts and nested items.
function itemEditor(obj, path) {
  const box = el("div", { class: "opts" });
  for (const [k, v] of Object.entries(obj)) {
    if (k === "type") continue;
    if (typeof v === "number" || v === null && k !== "rebar" && k !== "curve" && k !== "strands") box.append(labelled(k, numInput(obj, k, { path: `${path}.${k}` })));
    else if (typeof v === "boolean") box.append(boolInput(obj, k, k));
    else if (typeof v === "string") {
      const inp = el("input", { type: "text", value: v });
      inp.addEventListener("change", () => { obj[k] = inp.value; modelChanged(); });
      box.append(el("label", { class: "small" }, `${k} `, inp));
    }
  }
  const frag = el("div", {}, box);
  for (const [k, v] of Object.entries(obj)) {
    if (v && typeof v === "object" && !Array.isArray(v) && v.type) frag.append(el("fieldset", {}, el("legend", {}, `${k}: ${v.type}`), itemEditor(v, `${path}.${k}`)));
    else if (Array.isArray(v) && v.length) frag.append(el("p", { class: "hint" }, `${k}: ${v.length} entries (edit them in the text view)`));
  }
  return frag;
}

const NEW_SECTION = {
  "Elastic pipe": () => ({ type: "ElasticSection", length: 40, modulus: 29000000, shape: { type: "Pipe", diameter_top: 24, diameter_bottom: 24, wall_top: 0.5, wall_bottom: 0.5, area_top: 36.914, area_bottom: 36.914, inertia_top: 2549.35, inertia_bottom: 2549.35 } }),
  "Steel pipe": () => ({ type: "SteelPipe", length: 40, diameter: 24, wall_thickness: 0.5, yield_stress: 36000, modulus: 29000000 }),
  "H-pile (elastic)": () => ({ type: "ElasticSection", length: 40, modulus: 29000000, shape: { type: "HPile", flange_width: 14.585, depth: 13.61, flange_thickness: 0.505, web_thickness: 0.505, area: 21.4, inertia: 729, strong: true } }),
  "Circular reinforced concrete": () => ({ type: "DrilledShaft", length: 40, diameter: 36, concrete: { type: "Concrete", strength: 4000, aggregate_size: 0.75, tensile_strength: null, curve: null }, rebar: { type: "CircularRebar", yield_stress: 60000, modulus: 29000000, bundles: 12, bars_per_bundle: 1, bar_diameter: 1.128, bar_area: 1.0, cover: 3, cage_offset: 0, same_as_above: false } }),
  "Rectangular reinforced concrete": () => ({ type: "RectangularConcrete", length: 40, depth: 24, width: 24, concrete: { type: "Concrete", strength: 4000, aggregate_size: 0.75, tensile_strength: null, curve: null }, rebar: null }),
};

function renderForms() {
  const m = state.model;
  const f = $("forms");
  if (!m) { f.replaceChildren(el("p", { class: "hint" }, "Open a deck, choose an example or type one in the text view.")); return; }
  f.replaceChildren();

  // title and units
  const title = el("fieldset", { id: "fs-title" }, el("legend", {}, "Title and units"));
  for (let i = 0; i < 5; i++) {
    const inp = el("input", { class: "title", type: "text", value: m.title[i] || "", "data-field": `title.${i}` });
    inp.addEventListener("change", () => { while (m.title.length <= i) m.title.push(""); m.title[i] = inp.value; modelChanged(); });
    title.append(inp);
  }
  const units = el("select", { "data-field": "options.units" }, ...["USCS", "SI", "GENERAL"].map((u) => el("option", { value: u, selected: m.options.units === u }, u)));
  units.addEventListener("change", () => { m.options.units = units.value; modelChanged(true); });
  title.append(el("label", {}, "Units ", units));
  f.append(title);

  // options
  const o = m.options;
  const opts = el("fieldset", { id: "fs-options" }, el("legend", {}, "Options"));
  const grid = el("div", { class: "opts" });
  grid.append(boolInput(o, "cyclic", "Cyclic loading"), labelled("cycles", numInput(o, "cycles")),
    labelled("max_iterations", numInput(o, "max_iterations", { integer: true })), labelled("max_deflection", numInput(o, "max_deflection")),
    labelled("tolerance", numInput(o, "tolerance")), labelled("increments", numInput(o, "increments", { integer: true })),
    labelled("print_increment", numInput(o, "print_increment", { integer: true })),
    boolInput(o, "print_summary_only", "Summary only"), boolInput(o, "use_tip_shear", "Tip shear"),
    boolInput(o, "use_py_modifiers", "p-y modifiers"), boolInput(o, "compute_ei_only", "Bending properties only"));
  opts.append(grid);
  f.append(opts);

  // special modes
  const modes = el("fieldset", { id: "fs-modes" }, el("legend", {}, "Special modes"));
  const mg = el("div", { class: "opts" });
  const gate = (key, label, block, make) => boolInput(o, key, label, (on) => { m[block] = on ? (m[block] ?? make()) : null; });
  mg.append(
    gate("use_lrfd", "LRFD", "lrfd_loads", () => [{ type: "LRFDLoad", load_type: 1, shear: 10000, moment: 0, axial: 0, distributed: [] }]),
    gate("compute_kmatrix", "Stiffness matrix", "stiffness", () => ({ type: "Stiffness", method: 0, points: 10, spacing: 0, max_deflection: 0, max_rotation: 0 })),
    gate("compute_pushover", "Push-over", "pushover", () => ({ type: "Pushover", head_fixity: 0, spacing: 0, points: 10, max_deflection: 2, min_deflection: 0.01, deflections: [], axial_thrust: 0 })),
    gate("compute_pile_buckling", "Buckling", "buckling", () => ({ type: "Buckling", head_fixity: 0, loads: 10, shear: 1000, moment: 0, slope: 0, rotational_stiffness: 0, max_compression: 1000000 })),
    gate("print_py_curves", "Print p-y curves", "py_output_depths", () => [5, 10]),
    gate("use_soil_movement", "Soil movement", "soil_movements", () => [[0, 1], [10, 0]]),
    boolInput(o, "compute_interaction", "Interaction diagram", (on) => { o.interaction_code = on ? (o.interaction_code || "AASHTO") : null; }));
  if (o.use_lrfd && !m.lrfd_combinations) m.lrfd_combinations = [{ type: "LRFDCombination", factors: [1.25, 1.75, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0], resistance_moment: 0.75, resistance_shear: 0.75, name: "Strength I" }];
  modes.append(mg);
  if (o.compute_interaction) {
    const code = el("select", { "data-field": "options.interaction_code" }, ...["AASHTO", "ACI318", "Eurocode2"].map((c) => el("option", { value: c, selected: o.interaction_code === c }, c)));
    code.addEventListener("change", () => { o.interaction_code = code.value; modelChanged(); });
    modes.append(el("label", { class: "small" }, "Interaction diagram code ", code));
  }
  for (const [block, label] of [["stiffness", "Stiffness matrix"], ["pushover", "Push-over"], ["buckling", "Buckling"]]) {
    if (m[block]) modes.append(el("fieldset", {}, el("legend", {}, label), itemEditor(m[block], block)));
  }
  if (m.py_output_depths) {
    const inp = el("input", { type: "text", value: m.py_output_depths.join(", "), "data-field": "py_output_depths" });
    inp.addEventListener("change", () => { m.py_output_depths = inp.value.split(/[ ,;]+/).filter(Boolean).map(Number); modelChanged(); });
    modes.append(el("label", { class: "small" }, "Depths of printed p-y curves ", inp, el("span", { class: "unit" }, ` ${unitOf("length")}`)));
  }
  if (m.lrfd_combinations) {
    const t = el("table", {}, el("tr", {}, el("th", { class: "l" }, "LRFD combination"), el("th", {}, "load factors DL LL EQ IM W HW Ice Hs Lr Rain Snow Tm Sp")));
    m.lrfd_combinations.forEach((c) => {
      const name = el("input", { type: "text", value: c.name });
      name.addEventListener("change", () => { c.name = name.value; modelChanged(); });
      const fac = el("input", { type: "text", value: c.factors.join(" "), size: 40 });
      fac.addEventListener("change", () => { c.factors = fac.value.trim().split(/\s+/).map(Number); modelChanged(); });
      t.append(el("tr", {}, el("td", { class: "l" }, name), el("td", {}, fac)));
    });
    modes.append(t, el("p", { class: "hint" }, "LRFD loads, soil movements, tip shear and the other lists: edit them in the text view."));
  }
  f.append(modes);

  // sections
  const secs = el("fieldset", { id: "fs-sections" }, el("legend", {}, "Pile sections (from the head down)"));
  m.sections.forEach((s, i) => {
    const rm = el("button", { type: "button", onclick: () => { m.sections.splice(i, 1); modelChanged(true); } }, "Remove");
    secs.append(el("fieldset", {}, el("legend", {}, `Section ${i + 1}: ${s.type}${s.shape?.type ? ` (${s.shape.type})` : ""} `, rm), itemEditor(s, `sections.${i}`)));
  });
  const add = el("select", {}, el("option", { value: "" }, "Add a section…"), ...Object.keys(NEW_SECTION).map((k) => el("option", { value: k }, k)));
  add.addEventListener("change", () => { if (add.value) { m.sections.push(NEW_SECTION[add.value]()); modelChanged(true); } });
  secs.append(add);
  f.append(secs);

  // soil layers
  const soil = state.schema?.soil_models || {};
  const layers = el("fieldset", { id: "fs-layers" }, el("legend", {}, "Soil layers (depths from the pile head)"));
  const lt = el("table", {}, el("tr", {}, el("th", {}, "#"), el("th", {}, `top ${unitOf("top")}`), el("th", {}, `bottom ${unitOf("bottom")}`), el("th", { class: "l" }, "p-y model (properties at the top and at the bottom of the layer below it)"), el("th", {}, "")));
  m.soil_layers.forEach((L, i) => {
    const sel = el("select", { "data-field": `soil_layers.${i}.model` }, ...Object.keys(soil).map((k) => el("option", { value: k, selected: L.at_top.type === k }, k)));
    if (!soil[L.at_top.type]) sel.append(el("option", { value: L.at_top.type, selected: true }, L.at_top.type));
    sel.addEventListener("change", () => {
      const fields = soil[sel.value].fields;
      const mk = () => Object.fromEntries([["type", sel.value], ...fields.map((fd) => [fd.name, fd.name === "points" ? [] : typical(sel.value, fd.name)])]);
      L.at_top = mk(); L.at_bottom = sel.value === "FrozenSoil" ? null : mk();
      modelChanged(true);
    });
    const props = el("div");
    for (const [end, obj] of [["top", L.at_top], ["bottom", L.at_bottom]]) {
      if (!obj) continue;
      const row = el("div", { class: "small" }, `${end}: `);
      for (const [k, v] of Object.entries(obj)) {
        if (k === "type") continue;
        if (Array.isArray(v)) { row.append(el("span", { class: "hint" }, ` ${k}: ${v.length} points (text view) `)); continue; }
        row.append(labelled(k, numInput(obj, k, { path: `soil_layers.${i}.at_${end}.${k}`, integer: k === "test" || k === "rock_type" }), typical(obj.type, k) || undefined), " ");
      }
      props.append(row);
    }
    const rm = el("button", { type: "button", onclick: () => { m.soil_layers.splice(i, 1); modelChanged(true); } }, "×");
    lt.append(el("tr", {}, el("td", { rowspan: 2 }, i + 1), el("td", {}, numInput(L, "top", { path: `soil_layers.${i}.top` })), el("td", {}, numInput(L, "bottom", { path: `soil_layers.${i}.bottom` })), el("td", { class: "l" }, sel), el("td", {}, rm)),
      el("tr", {}, el("td", { class: "l", colspan: 4 }, props)));
  });
  const addLayer = el("button", { type: "button", id: "add-layer", onclick: () => {
    const last = m.soil_layers[m.soil_layers.length - 1];
    const top = last ? last.bottom : 0;
    const mk = () => ({ type: "SoftClay", gamma: typical("SoftClay", "gamma"), c: typical("SoftClay", "c"), eps50: 0.02 });
    m.soil_layers.push({ type: "SoilLayer", top, bottom: top + 10, at_top: mk(), at_bottom: mk() });
    modelChanged(true);
  } }, "Add a layer");
  layers.append(lt, addLayer);
  f.append(layers);

  // load cases
  if (!m.loading) m.loading = { type: "Loading", cases: [], distributed: [] };
  const loads = el("fieldset", { id: "fs-loads" }, el("legend", {}, "Pile-head load cases"));
  const CONDS = ["1 shear and moment", "2 shear and slope", "3 shear and rotational stiffness", "4 deflection and moment", "5 deflection and slope"];
  const U1 = { 1: "shear", 2: "shear", 3: "shear", 4: "max_deflection", 5: "max_deflection" };
  const U2 = { 1: "moment", 2: "slope", 3: "rotational_stiffness", 4: "moment", 5: "slope" };
  const ct = el("table", {}, el("tr", {}, el("th", {}, "#"), el("th", { class: "l" }, "head condition"), el("th", {}, "value 1"), el("th", {}, "value 2"), el("th", {}, `axial ${unitOf("axial_thrust")}`), el("th", {}, "deflection vs length"), el("th", {}, "")));
  m.loading.cases.forEach((c, i) => {
    const sel = el("select", { "data-field": `loading.cases.${i}.condition` }, ...CONDS.map((t, k) => el("option", { value: k + 1, selected: c.condition === k + 1 }, t)));
    sel.addEventListener("change", () => { c.condition = +sel.value; modelChanged(true); });
    const dvl = el("input", { type: "checkbox" });
    dvl.checked = !!c.deflection_vs_length;
    dvl.addEventListener("change", () => { c.deflection_vs_length = dvl.checked; modelChanged(); });
    const rm = el("button", { type: "button", onclick: () => { m.loading.cases.splice(i, 1); modelChanged(true); } }, "×");
    ct.append(el("tr", {}, el("td", {}, i + 1), el("td", { class: "l" }, sel),
      el("td", {}, numInput(c, "value1", { path: `loading.cases.${i}.value1` }), el("span", { class: "unit" }, ` ${unitOf(U1[c.condition])}`)),
      el("td", {}, numInput(c, "value2", { path: `loading.cases.${i}.value2` }), el("span", { class: "unit" }, ` ${unitOf(U2[c.condition])}`)),
      el("td", {}, numInput(c, "axial_thrust", { path: `loading.cases.${i}.axial_thrust` })), el("td", {}, dvl), el("td", {}, rm)));
  });
  const addCase = el("button", { type: "button", id: "add-case", onclick: () => { m.loading.cases.push({ type: "LoadCase", condition: 1, value1: 1000, value2: 0, axial_thrust: 0, deflection_vs_length: false }); modelChanged(true); } }, "Add a load case");
  loads.append(ct, addCase, el("p", { class: "hint" }, `Distributed load: ${m.loading.distributed.length} points (text view).`));
  f.append(loads);
  placeFieldErrors();
}

// ------------------------------------------------------------------ profile drawing

const SOIL_COLOURS = { Clay: "#c8a27a", Sand: "#f0dc8c", Rock: "#a9a9a9", Silt: "#d8c3a5", Loess: "#e0c890", Piedmont: "#c9b28f", Subgrade: "#b7c9a8" };
function soilColour(model) {
  for (const [k, c] of Object.entries(SOIL_COLOURS)) if (model.includes(k)) return c;
  if (/Limestone|Rock/.test(model)) return SOIL_COLOURS.Rock;
  return "#d6cbb5";
}

function drawProfile() {
  const g = state.geometry;
  const box = $("drawing");
  if (!g) { box.replaceChildren(); return; }
  const W = 190, H = 520, top = 40, bottom = H - 10;
  const pileBottom = g.sections.length ? g.sections[g.sections.length - 1].bottom : 0;
  const soilBottom = g.layers.length ? Math.max(...g.layers.map((l) => l.bottom || 0)) : 0;
  const zmax = Math.max(pileBottom, soilBottom, 1) * 1.05;
  const y = (z) => top + (z / zmax) * (bottom - top);
  const ns = "http://www.w3.org/2000/svg";
  const s = (tag, a, txt) => { const e = document.createElementNS(ns, tag); for (const [k, v] of Object.entries(a)) e.setAttribute(k, v); if (txt !== undefined) e.textContent = txt; return e; };
  const svg = s("svg", { viewBox: `0 0 ${W} ${H}`, "data-testid": "profile-drawing", role: "img", "aria-label": "pile and soil profile" });
  g.layers.forEach((l, i) => {
    svg.append(s("rect", { x: 0, y: y(l.top), width: W, height: Math.max(1, y(l.bottom) - y(l.top)), fill: soilColour(l.model), stroke: "#8a7a60", "stroke-width": 0.5 }));
    svg.append(s("text", { x: 4, y: y(l.top) + 12, "font-size": 10, fill: "#333" }, `${i + 1} ${l.model}`));
    svg.append(s("text", { x: W - 4, y: y(l.bottom) - 3, "font-size": 9, fill: "#333", "text-anchor": "end" }, `${fmt(l.bottom, 4)} ${g.depth_unit}`));
  });
  if (g.layers.length) {
    const gs = g.layers[0].top;
    svg.append(s("line", { x1: 0, x2: W, y1: y(gs), y2: y(gs), stroke: "#2a7a2a", "stroke-width": 2 }));
    svg.append(s("text", { x: W - 4, y: y(gs) - 3, "font-size": 9, fill: "#2a7a2a", "text-anchor": "end" }, "ground surface"));
  }
  const wmax = Math.max(1e-9, ...g.sections.map((x) => x.width || 0));
  g.sections.forEach((sec, i) => {
    const w = 10 + 26 * ((sec.width || wmax) / wmax);
    svg.append(s("rect", { x: W / 2 - w / 2, y: y(sec.top), width: w, height: Math.max(1, y(sec.bottom) - y(sec.top)), fill: i % 2 ? "#5f7fa6" : "#3d5f8a", stroke: "#1f3b5c" }));
  });
  const L = g.loads[0];
  if (L) {
    const lab = [1, 2, 3].includes(L.condition) ? `V = ${fmt(L.value1, 4)}` : `y = ${fmt(L.value1, 4)}`;
    svg.append(s("line", { x1: 10, x2: W / 2 - 16, y1: y(0), y2: y(0), stroke: "#b00", "stroke-width": 2, "marker-end": "url(#arrow)" }));
    const defs = s("defs", {});
    const mk = s("marker", { id: "arrow", markerWidth: 8, markerHeight: 8, refX: 6, refY: 3, orient: "auto" });
    mk.append(s("path", { d: "M0,0 L6,3 L0,6 z", fill: "#b00" }));
    defs.append(mk);
    svg.prepend(defs);
    svg.append(s("text", { x: 4, y: y(0) - 8, "font-size": 10, fill: "#b00" }, `${lab}${g.loads.length > 1 ? ` (+${g.loads.length - 1} cases)` : ""}`));
    if (L.axial) svg.append(s("text", { x: W / 2 + 4, y: 12, "font-size": 10, fill: "#b00" }, `P = ${fmt(L.axial, 4)}`));
  }
  svg.append(s("text", { x: W / 2, y: H - 1, "font-size": 9, fill: "#333", "text-anchor": "middle" }, `tip ${fmt(pileBottom, 4)} ${g.depth_unit}`));
  box.replaceChildren(svg);
}

// ------------------------------------------------------------------ charts

const PNG_ICON = "path://M4,4 L28,4 L28,28 L4,28 Z M8,20 L13,13 L17,18 L20,15 L25,22 L8,22 Z";
function exportPng(chart, name) {
  const url = chart.getDataURL({ type: "svg", backgroundColor: "#fff" });
  const img = new Image();
  img.onload = () => {
    const c = document.createElement("canvas");
    c.width = img.width * 2; c.height = img.height * 2;
    const ctx = c.getContext("2d");
    ctx.fillStyle = "#fff"; ctx.fillRect(0, 0, c.width, c.height);
    ctx.drawImage(img, 0, 0, c.width, c.height);
    download(`${name}.png`, c.toDataURL("image/png"), true);
  };
  img.src = url;
}

function chartIn(id, option, name) {
  const div = $(id);
  if (charts[id]) charts[id].dispose();
  const chart = echarts.init(div, null, { renderer: "svg" });
  option.animation = false;
  option.toolbox = { right: 8, feature: { dataZoom: { title: { zoom: "Zoom", back: "Undo zoom" } }, restore: { title: "Reset" },
    saveAsImage: { title: "SVG", name, type: "svg" }, myPng: { show: true, title: "PNG", icon: PNG_ICON, onclick: () => exportPng(chart, name) } } };
  option.dataZoom = option.dataZoom || [{ type: "inside", xAxisIndex: 0, filterMode: "none" }, { type: "inside", yAxisIndex: 0, filterMode: "none" }];
  chart.setOption(option);
  charts[id] = chart;
  div.dataset.drawn = "1";
  return chart;
}

// Depth markers of a profile chart, as the Python graphs draw them: the ground
// surface (solid) and the soil-layer boundaries down to the pile tip (dashed,
// layers numbered), depths below the pile head in the result's depth unit.
function depthMarks(res, tip) {
  const marks = [];
  const limit = tip * (1 + 1e-9) + 1e-12;
  const seen = new Set();
  const key = (z) => z.toFixed(9);
  const g = res.ground_depth;
  if (g !== null && g !== undefined && g <= limit) {
    seen.add(key(g));
    marks.push({ yAxis: g, name: "ground surface", lineStyle: { color: "#8b4513", type: "solid", width: 2 }, label: { formatter: "ground surface", position: "insideEndTop", fontSize: 9 } });
  }
  for (const l of res.soil_layers || []) {
    for (const [z, top] of [[l.top, true], [l.bottom, false]]) {
      if (z === null || z === undefined || z > limit || seen.has(key(z))) continue;
      seen.add(key(z));
      marks.push({ yAxis: z, name: `layer ${l.layer} ${top ? "top" : "bottom"}`, lineStyle: { color: "#777", type: "dashed" },
        label: { formatter: top ? `layer ${l.layer}` : "", position: "insideEndBottom", fontSize: 9 } });
    }
  }
  return marks;
}

function profileChart(id, col, label, res, cases) {
  const units = res.unit_labels || {};
  const series = cases.map((c) => ({
    name: c.label, type: "line", showSymbol: false, symbolSize: 3,
    data: c.profile.depth.map((d, i) => [c.profile[col][i], d]),
  }));
  const tip = Math.max(0, ...cases.map((c) => c.profile.depth[c.profile.depth.length - 1] ?? 0));
  let capacityShown = true;
  if (col === "moment") {
    // the nominal moment capacity of each section at the case's axial thrust, plus and minus
    const seen = new Set();
    const data = [];
    for (const c of cases) {
      for (const m of c.moment_capacity || []) {
        const k = `${m.section}:${m.capacity}`;
        if (seen.has(k) || m.capacity === null) continue;
        seen.add(k);
        data.push([m.capacity, m.top], [m.capacity, m.bottom], "-", [-m.capacity, m.top], [-m.capacity, m.bottom], "-");
      }
    }
    // shown at once when it is within a few times the largest moment (else the profile
    // would be squeezed flat); the legend switches it on and off
    const mmax = Math.max(0, ...cases.map((c) => Math.max(0, ...c.profile.moment.map(Math.abs))));
    const cmin = Math.min(...data.filter((p) => p !== "-").map((p) => Math.abs(p[0])));
    if (data.length) capacityShown = cmin <= 3 * mmax;
    if (data.length) series.push({ name: "nominal moment capacity", type: "line", showSymbol: false, connectNulls: false, data, lineStyle: { type: "dashed", color: "#000", width: 1 }, itemStyle: { color: "#000" } });
  }
  if (series.length) series[0].markLine = { silent: true, symbol: "none", data: depthMarks(res, tip) };
  chartIn(id, {
    title: { text: label, left: 4, textStyle: { fontSize: 13 } },
    legend: { bottom: 0, type: "scroll", selected: { "nominal moment capacity": capacityShown } },
    grid: { left: 58, right: 22, top: 40, bottom: 70 },
    tooltip: { trigger: "axis", axisPointer: { type: "cross", axis: "y" }, valueFormatter: (v) => fmt(v) },
    xAxis: { type: "value", name: `${label.toLowerCase()} (${units[col] || ""})`, nameLocation: "middle", nameGap: 22, splitNumber: 4, scale: col === "bending_stiffness", axisLabel: { formatter: axisFmt, hideOverlap: true } },
    yAxis: { type: "value", name: `depth (${units.depth || ""})`, nameLocation: "start", nameGap: 6, nameTextStyle: { align: "right" }, inverse: true, min: 0, axisLabel: { formatter: (v) => fmt(v, 4) } },
    series,
  }, `${col}`);
}

function xyChart(id, title, xName, yName, series, extra = {}) {
  const div = el("div", { class: "chart", id, "data-testid": id });
  $("more-charts").append(div);
  chartIn(id, Object.assign({
    title: { text: title, left: 4, textStyle: { fontSize: 13 } }, legend: { bottom: 0, type: "scroll" },
    grid: { left: 70, right: 20, top: 50, bottom: 55 },
    tooltip: { trigger: "item", valueFormatter: (v) => fmt(v) },
    xAxis: { type: "value", name: xName, nameLocation: "middle", nameGap: 24, scale: true, axisLabel: { formatter: axisFmt, hideOverlap: true } },
    yAxis: { type: "value", name: yName, scale: true, axisLabel: { formatter: axisFmt } },
    series: series.map((s) => Object.assign({ type: "line", symbolSize: 4 }, s)),
  }, extra), id.replace("chart-", ""));
}

// A table of columns ({name: [values]}); units: the unit of each column
// (shown in its heading), e.g. the answer's column_units.
function tableOf(cols, caption, testid, units = {}) {
  const names = Object.keys(cols);
  const n = names.length ? cols[names[0]].length : 0;
  const t = el("table", { "data-testid": testid }, caption ? el("caption", {}, caption) : null,
    el("tr", {}, ...names.map((k) => el("th", {}, units[k] ? `${k} (${units[k]})` : k))));
  const cell = (v) => (typeof v === "string" ? v : fmt(v));
  for (let i = 0; i < n; i++) t.append(el("tr", {}, ...names.map((k) => el("td", { class: typeof cols[k][i] === "string" ? "l" : null }, cell(cols[k][i])))));
  return t;
}

// ------------------------------------------------------------------ results

function selectedCases(res) {
  const boxes = [...document.querySelectorAll("#case-choice input[type=checkbox]")];
  if (!boxes.length) return res.cases.filter((c) => c.profile && c.profile.depth.length);
  const on = new Set(boxes.filter((b) => b.checked).map((b) => +b.value));
  return res.cases.filter((c) => on.has(c.number) && c.profile && c.profile.depth.length);
}

function drawCharts(res) {
  const cases = selectedCases(res);
  profileChart("chart-deflection", "deflection", "Deflection", res, cases);
  profileChart("chart-moment", "moment", "Bending moment", res, cases);
  profileChart("chart-shear", "shear", "Shear", res, cases);
  profileChart("chart-soil-reaction", "soil_reaction", "Soil reaction", res, cases);
  profileChart("chart-stiffness", "bending_stiffness", "Bending stiffness", res, cases);
}

function showResult(res) {
  state.result = res;
  const u = res.unit_labels || {};
  // summary: the names and units of kavro's Result.summary (depths in ft for US customary decks)
  const lrfd = res.summary.some((r) => r.name);
  const head = ["Case", ...(lrfd ? ["LRFD load combination"] : []), `Head shear (${u.shear || ""})`, `Head deflection (${u.deflection || ""})`, `Head rotation (${u.rotation || ""})`,
    `Axial thrust (${u.axial_thrust || ""})`, `Max moment (${u.moment || ""})`, `Depth of max moment (${u.depth || ""})`, `Max shear (${u.shear || ""})`, `Depth of max shear (${u.depth || ""})`];
  const keys = ["head_shear", "head_deflection", "head_rotation", "axial_thrust", "max_moment", "depth_max_moment", "max_shear", "depth_max_shear"];
  const t = $("summary");
  t.replaceChildren(el("thead", {}, el("tr", {}, ...head.map((h) => el("th", {}, h)))));
  const tb = el("tbody");
  for (const r of res.summary) {
    tb.append(el("tr", { "data-case": r.case }, el("td", {}, r.case), ...(lrfd ? [el("td", { class: "l" }, r.name || "")] : []),
      ...keys.map((k) => el("td", { "data-key": k, "data-value": r[k] ?? "" }, fmt(r[k])))));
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
      grid: { left: 70, right: 80, top: 50, bottom: 55 },
      yAxis: [{ type: "value", name: `head shear |V| (${u.shear || ""})`, scale: true, axisLabel: { formatter: axisFmt } },
        { type: "value", name: `max moment |M| (${u.moment || ""})`, scale: true, axisLabel: { formatter: axisFmt } }],
    });
    $("tables").append(tableOf(po, "Push-over", "pushover-table", res.column_units || {}));
  }
  if (res.buckling && res.buckling.trials) {
    const b = res.buckling;
    xyChart("chart-buckling", `Buckling (capacity ${fmt(b.capacity)} ${u.buckling_capacity || ""})`, `axial thrust (${u.axial_thrust || ""})`, `head deflection (${u.deflection || ""})`,
      [{ name: "trial loads", data: b.trials.thrust.map((p, i) => [p, b.trials.head_deflection[i]]) }]);
  }
  if (res.stiffness) $("tables").append(tableOf(res.stiffness, "Pile-head stiffness matrix", "stiffness-table", res.column_units || {}));

  // report and downloads
  $("report").textContent = res.report || "";
  $("report-hits").textContent = "";
  const dl = $("downloads");
  dl.replaceChildren();
  const stem = (state.model?.title?.[0] || "deck").replace(/[^A-Za-z0-9_-]+/g, "_").slice(0, 40) || "deck";
  if (res.report) dl.append(el("button", { type: "button", onclick: () => download(`${stem}.report`, res.report) }, "Report"));
  if (res.plot_file) dl.append(el("button", { type: "button", onclick: () => download(`${stem}.plot`, res.plot_file) }, "Plot file"));
  if (res.summary.length) dl.append(el("button", { type: "button", onclick: () => download(`${stem}_summary.csv`, csvOf(res.summary)) }, "Summary CSV"));
  if (res.cases.length) dl.append(el("button", { type: "button", onclick: () => download(`${stem}_profiles.csv`, profilesCsv(res)) }, "Profiles CSV"));
}

function csvOf(rows) {
  const keys = Object.keys(rows[0]);
  return [keys.join(","), ...rows.map((r) => keys.map((k) => r[k] ?? "").join(","))].join("\n") + "\n";
}

function profilesCsv(res) {
  const out = [];
  for (const c of res.cases) {
    if (!c.profile) continue;
    const keys = Object.keys(c.profile);
    c.profile.depth.forEach((_, i) => out.push({ case: c.number, ...Object.fromEntries(keys.map((k) => [k, c.profile[k][i]])) }));
  }
  return out.length ? csvOf(out) : "";
}

function download(name, data, isUrl = false) {
  const a = el("a", { download: name, href: isUrl ? data : URL.createObjectURL(new Blob([data], { type: "text/plain" })) });
  document.body.append(a);
  a.click();
  a.remove();
}

async function run() {
  if (state.running) return;
  state.running = true;
  state.runText = text();  // a check of this same text must not overwrite what the run shows
  $("run").disabled = true;
  $("progress").hidden = false;
  $("status").textContent = "Running the analysis…";
  const t0 = performance.now();
  try {
    const res = await api("/api/run", { deck: text() });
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
    $("run").disabled = false;
    $("progress").hidden = true;
  }
}

// ------------------------------------------------------------------ report search

function searchReport() {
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

// ------------------------------------------------------------------ study view

function numericFields(obj, path = "", out = []) {
  if (Array.isArray(obj)) obj.forEach((v, i) => numericFields(v, path ? `${path}.${i}` : `${i}`, out));
  else if (obj && typeof obj === "object") {
    for (const [k, v] of Object.entries(obj)) if (k !== "type" && k !== "options" && k !== "title") numericFields(v, path ? `${path}.${k}` : k, out);
  } else if (typeof obj === "number") out.push([path, obj]);
  return out;
}

function renderStudyForm() {
  const box = $("study-form");
  if (!state.model) return;
  const fields = numericFields(state.model).filter(([p]) => !/distributed|points\.\d|factors/.test(p));
  const prev = [...box.querySelectorAll("select")].map((s) => s.value);
  const param = (k) => {
    const sel = el("select", { id: `study-field-${k}` }, el("option", { value: "" }, k === 1 ? "(choose a value)" : "(none)"), ...fields.map(([p, v]) => el("option", { value: p, selected: prev[k - 1] === p }, `${p} = ${fmt(v)}`)));
    const from = el("input", { type: "number", step: "any", id: `study-from-${k}`, placeholder: "from" });
    const to = el("input", { type: "number", step: "any", id: `study-to-${k}`, placeholder: "to" });
    const n = el("input", { type: "number", id: `study-n-${k}`, value: k === 1 ? 5 : 3, min: 1, max: 20 });
    sel.addEventListener("change", () => { const v = fields.find(([p]) => p === sel.value)?.[1]; if (v !== undefined) { from.value = +(v * 0.5).toPrecision(4); to.value = +(v * 1.5).toPrecision(4); } });
    return el("div", { class: "small" }, `Parameter ${k}: `, sel, " from ", from, " to ", to, " in ", n, " steps");
  };
  box.replaceChildren(el("p", { class: "hint" }, "Vary one or two values of the current deck over a range; each point is a run of its own."),
    param(1), param(2), el("button", { type: "button", id: "study-run", onclick: runStudy }, "Run the study"), el("span", { id: "study-status", class: "small" }));
}

async function runStudy() {
  const vary = [];
  for (const k of [1, 2]) {
    const f = $(`study-field-${k}`).value;
    if (!f) continue;
    const a = +$(`study-from-${k}`).value, b = +$(`study-to-${k}`).value, n = Math.max(1, Math.min(20, +$(`study-n-${k}`).value || 1));
    vary.push({ field: f, values: Array.from({ length: n }, (_, i) => (n === 1 ? a : a + (b - a) * i / (n - 1))) });
  }
  if (!vary.length) { $("study-status").textContent = " Choose a value to vary."; return; }
  $("study-status").textContent = " Running…";
  try {
    const js = await api("/api/study", { deck: text(), vary });
    $("study-status").textContent = ` ${js.rows.length} results in ${js.elapsed} s`;
    const u = js.unit_labels || {};
    const f1 = js.fields[0], f2 = js.fields[1];
    const groups = {};
    for (const r of js.rows) {
      const key = `${f2 ? `${f2} = ${fmt(r.params[f2])}, ` : ""}case ${r.case ?? "-"}`;
      (groups[key] = groups[key] || []).push(r);
    }
    const series = [];
    for (const [k, rows] of Object.entries(groups)) {
      series.push({ name: `head deflection, ${k}`, type: "line", yAxisIndex: 0, data: rows.map((r) => [r.params[f1], r.head_deflection]) });
      series.push({ name: `max moment, ${k}`, type: "line", yAxisIndex: 1, lineStyle: { type: "dashed" }, data: rows.map((r) => [r.params[f1], r.max_moment]) });
    }
    chartIn("study-chart", {
      title: { text: "Study: head deflection and maximum moment", left: 4, textStyle: { fontSize: 13 } }, legend: { bottom: 0, type: "scroll" },
      grid: { left: 70, right: 80, top: 50, bottom: 60 }, tooltip: { trigger: "axis", valueFormatter: (v) => fmt(v) },
      xAxis: { type: "value", name: f1, nameLocation: "middle", nameGap: 24, scale: true },
      yAxis: [{ type: "value", name: `head deflection (${u.deflection || ""})`, scale: true }, { type: "value", name: `max moment (${u.moment || ""})`, scale: true }],
      series,
      dataZoom: [{ type: "inside", xAxisIndex: 0, filterMode: "none" }],
    }, "study");
    const cols = { [f1]: js.rows.map((r) => r.params[f1]) };
    if (f2) cols[f2] = js.rows.map((r) => r.params[f2]);
    Object.assign(cols, { case: js.rows.map((r) => r.case), head_deflection: js.rows.map((r) => r.head_deflection),
      max_moment: js.rows.map((r) => r.max_moment), head_shear: js.rows.map((r) => r.head_shear) });
    $("study-table").replaceChildren(tableOf(cols, "Study results", "study-table", js.column_units || {}));
  } catch (e) {
    $("study-status").textContent = ` ${e.message}`;
  }
}

// ------------------------------------------------------------------ tabs, files, start

function showTab(name) {
  for (const b of document.querySelectorAll(".tabs button")) b.classList.toggle("active", b.dataset.tab === name);
  for (const t of ["forms", "text", "study", "group"]) $(`tab-${t}`).hidden = t !== name;
  if (name === "study" && charts["study-chart"]) charts["study-chart"].resize();
}

async function loadExample(name) {
  const js = await api(`/api/examples/${encodeURIComponent(name)}`);
  setText(js.deck);
  await checkNow(false);
}

async function start() {
  for (const b of document.querySelectorAll(".tabs button")) b.addEventListener("click", () => showTab(b.dataset.tab));
  $("deck-text").addEventListener("input", () => { updateGutter([]); scheduleCheck(false); });
  $("deck-text").addEventListener("scroll", () => { $("gutter").scrollTop = $("deck-text").scrollTop; });
  $("run").addEventListener("click", run);
  $("report-search").addEventListener("input", searchReport);
  $("save").addEventListener("click", () => download(`${(state.model?.title?.[0] || "deck").replace(/[^A-Za-z0-9_-]+/g, "_") || "deck"}.inp`, text()));
  $("open").addEventListener("change", async (ev) => {
    const f = ev.target.files[0];
    if (!f) return;
    setText(await f.text());
    await checkNow(false);
  });
  $("new").addEventListener("click", async () => {
    const js = await api("/api/new");
    state.model = js.model;
    state.geometry = js.geometry;
    renderForms();
    drawProfile();
    showTab("forms");
    composeNow();
  });
  $("example").addEventListener("change", () => { if ($("example").value) loadExample($("example").value); });
  window.addEventListener("resize", () => Object.values(charts).forEach((c) => c.resize()));
  renderForms();
  try {
    const [schema, ex] = await Promise.all([api("/api/schema"), api("/api/examples")]);
    state.schema = schema;
    for (const n of ex.examples) $("example").append(el("option", { value: n }, n));
  } catch (e) {
    showErrors([{ text: `The server did not answer: ${e.message}` }]);
  }
  document.body.dataset.readyMs = performance.now().toFixed(1);  // since navigation start
  document.body.dataset.ready = "1";
}

start();
