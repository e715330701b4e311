// The deck's forms, kept in step with the text through /api/compose.

import { scheduleCheck } from "./checks.js";
import { drawProfile } from "./drawing.js";
import { placeFieldErrors, setText, showErrors, text } from "./textview.js";
import { clearFormError, markRefusedField, setFormError } from "./deckstate.js";
import { CONDITIONS, conditionValue, fieldInfo, plain } from "./labels.js";
import { sectionPicture } from "./section.js";
import { typical, unitOf } from "./units.js";
import { changeUnits } from "./convert.js";
import { waterTableForm } from "./water.js";
import { $, api, el, state } from "./util.js";

export let composeTimer = null;
export function modelChanged(rerender = false) {
  state.dirty = true;
  state.composeDirty = true;
  if (rerender) renderForms();
  clearTimeout(composeTimer);
  composeTimer = setTimeout(composeNow, 250);
}

// The forms' model written as the deck's text. A value the deck refuses
// leaves the text as it was, marks the field and blocks Run until fixed.
export function composeNow() {
  const p = compose();
  state.composing = p;
  p.finally(() => { if (state.composing === p) state.composing = null; });
  return p;
}

async function compose() {
  clearTimeout(composeTimer);
  state.composeDirty = false;
  const seq = ++state.composeSeq;
  const field = state.lastField;
  try {
    const js = await api("/api/compose", { model: state.model });
    if (seq !== state.composeSeq) return;
    document.querySelectorAll("fieldset.bad").forEach((f) => f.classList.remove("bad"));
    if (!js.ok) {
      const message = refusalMessage(js.error, field);
      showErrors([{ text: message }]);
      markFormError(js.error);
      setFormError(message, field);
      return;
    }
    clearFormError();
    setText(js.deck);
    state.geometry = js.geometry;
    drawProfile();
    scheduleCheck(true);
  } catch (e) {
    showErrors([{ text: e.message }]);
  }
}

// The deck classes' message in the form's words: "the deck has faults:
// options: increments is 5, outside 40 to 500" -> "Pile increments is 5,
// outside 40 to 500".
function refusalMessage(error, field) {
  const label = field ? fieldLabelOf(field) : "";
  if (!label) return error;
  const key = field.split(".").pop();
  error = error.replace(/ must be a number, not None\b/, " needs a number");
  const at = error.lastIndexOf(`${key} `);
  return at >= 0 ? `${label} ${error.slice(at + key.length + 1)}` : `${label}: ${error}`;
}

// The label a form field shows, for messages about it.
function fieldLabelOf(path) {
  const inp = document.querySelector(`#forms [data-field="${CSS.escape(path)}"]`);
  return inp?.dataset.label || "";
}

export function markFormError(msg) {
  for (const [re, id] of [[/section (\d+)/, "fs-sections"], [/soil layer (\d+)/, "fs-layers"], [/load case (\d+)/, "fs-loads"], [/options/, "fs-options"], [/title/, "fs-title"]]) {
    if (re.test(msg)) $(id)?.classList.add("bad");
  }
}

// A number field. A value the browser cannot read as a number is refused
// at once; the rest the deck classes judge when the deck is composed.
export function numInput(obj, key, opts = {}) {
  const v = obj[key];
  const info = opts.info || fieldInfo(key, obj.type);
  const path = opts.path || key;
  const inp = el("input", { type: "number", step: "any", value: v ?? "", "data-field": path, "data-label": info.label,
    "data-testid": opts.testid, title: info.help || info.label, "aria-label": info.label });
  inp.addEventListener("change", () => {
    state.lastField = path;
    if (inp.validity.badInput) {
      setFormError(`${info.label}: not a number`, path);
      return;
    }
    const x = inp.value === "" ? null : Number(inp.value);
    obj[key] = opts.integer && x !== null ? Math.round(x) : x;
    if (opts.integer && x !== null && x !== Math.round(x)) inp.value = Math.round(x);
    modelChanged(opts.rerender);
  });
  inp.addEventListener("focus", () => showHelp(info));
  return inp;
}

export function boolInput(obj, key, label, onchange, testid) {
  const info = fieldInfo(key, obj.type);
  const inp = el("input", { type: "checkbox", "data-field": key, "data-testid": testid });
  inp.checked = !!obj[key];
  inp.addEventListener("change", () => { state.lastField = key; obj[key] = inp.checked; if (onchange) onchange(inp.checked); modelChanged(true); });
  inp.addEventListener("focus", () => showHelp(info));
  return el("label", { title: info.help || "" }, inp, " ", label || info.label);
}

// A labelled field: its plain name, the input, its unit, and the typical
// value of the soil model where there is one; the help line as its tooltip.
export function labelled(name, input, typ, type) {
  const info = fieldInfo(name, type);
  const u = info.unit;
  return el("label", { class: "small field", title: info.help || "" }, el("span", { class: "fname" }, `${info.label} `), input,
    u ? el("span", { class: "unit" }, ` ${u}`) : null, typ !== undefined ? el("span", { class: "typical" }, ` (typ. ${typ})`) : null);
}

function showHelp(info) {
  const h = $("field-help");
  if (h) h.textContent = info.help ? `${info.label}${info.unit ? ` (${info.unit})` : ""}: ${info.help}` : info.label;
}

const ITEM_NAMES = {
  ElasticSection: "Elastic section", ElasticPlasticSection: "Elastic section with a moment capacity", SteelPipe: "Steel pipe",
  DrilledShaft: "Drilled shaft", RectangularConcrete: "Rectangular reinforced concrete", CasedShaft: "Drilled shaft with casing",
  CasedShaftWithCore: "Drilled shaft with casing and core", PrestressedPile: "Prestressed concrete pile", UserBendingSection: "Pile with user bending curves",
  Pipe: "pipe", Circular: "solid circle", Rectangular: "rectangle", HPile: "H-pile", EmbeddedPole: "embedded pole",
  Concrete: "Concrete", CircularRebar: "Bars in a circle", PatternRebar: "Bars in a pattern", Casing: "Casing", Core: "Core",
  AutoStrands: "Strands placed automatically", ManualStrands: "Strands placed by hand", Stiffness: "Stiffness matrix", Pushover: "Push-over", Buckling: "Buckling",
};
export const itemName = (type) => ITEM_NAMES[type] || plain(type || "");

// A generic editor for any deck item: numbers, switches, texts and nested items.
export function itemEditor(obj, path) {
  const box = el("div", { class: "opts" });
  for (const [k, v] of Object.entries(obj)) {
    if (k === "type") continue;
    if (typeof v === "number" || v === null && !["rebar", "curve", "strands", "void_diameter"].includes(k)) {
      box.append(labelled(k, numInput(obj, k, { path: `${path}.${k}`, integer: Number.isInteger(v) && /bundles|bars_per_bundle|count|points|loads|head_fixity|method|spacing|size_code|strand_type|arrangement/.test(k) }), undefined, obj.type));
    } else if (typeof v === "boolean") box.append(boolInput(obj, k));
    else if (k === "shape" && obj.type === "PrestressedPile") {
      const sel = el("select", { "data-field": `${path}.${k}`, "aria-label": "Shape" }, ...["circular", "square", "octagonal"].map((x) => el("option", { value: x, selected: v === x }, x)));
      sel.addEventListener("change", () => { obj[k] = sel.value; modelChanged(true); });
      box.append(el("label", { class: "small field" }, "Shape ", sel));
    } else if (typeof v === "string") {
      const info = fieldInfo(k, obj.type);
      const inp = el("input", { type: "text", value: v, "data-field": `${path}.${k}`, title: info.help || "" });
      inp.addEventListener("change", () => { obj[k] = inp.value; modelChanged(); });
      box.append(el("label", { class: "small field" }, `${info.label} `, inp));
    }
  }
  const frag = el("div", {}, box);
  for (const [k, v] of Object.entries(obj)) {
    if (v && typeof v === "object" && !Array.isArray(v) && v.type) frag.append(el("fieldset", {}, el("legend", {}, itemName(v.type)), itemEditor(v, `${path}.${k}`)));
    else if (Array.isArray(v) && v.length) frag.append(el("p", { class: "hint" }, `${plain(k)}: ${v.length} entries (edit them in the text view)`));
  }
  return frag;
}

export const NEW_SECTION = {
  "Elastic pipe": () => ({ type: "ElasticSection", length: 40, modulus: 29000000, shape: { type: "Pipe", diameter_top: 24, diameter_bottom: 24, wall_top: 0.5, wall_bottom: 0.5, area_top: 36.914, area_bottom: 36.914, inertia_top: 2549.35, inertia_bottom: 2549.35 } }),
  "Steel pipe": () => ({ type: "SteelPipe", length: 40, diameter: 24, wall_thickness: 0.5, yield_stress: 36000, modulus: 29000000 }),
  "H-pile (elastic)": () => ({ type: "ElasticSection", length: 40, modulus: 29000000, shape: { type: "HPile", flange_width: 14.585, depth: 13.61, flange_thickness: 0.505, web_thickness: 0.505, area: 21.4, inertia: 729, strong: true } }),
  "Circular reinforced concrete": () => ({ type: "DrilledShaft", length: 40, diameter: 36, concrete: { type: "Concrete", strength: 4000, aggregate_size: 0.75, tensile_strength: null, curve: null }, rebar: { type: "CircularRebar", yield_stress: 60000, modulus: 29000000, bundles: 12, bars_per_bundle: 1, bar_diameter: 1.128, bar_area: 1.0, cover: 3, cage_offset: 0, same_as_above: false } }),
  "Rectangular reinforced concrete": () => ({ type: "RectangularConcrete", length: 40, depth: 24, width: 24, concrete: { type: "Concrete", strength: 4000, aggregate_size: 0.75, tensile_strength: null, curve: null }, rebar: null }),
};

const UNIT_SYSTEMS = [["USCS", "US customary (lb, in, ft)"], ["SI", "SI (kN, m, mm)"], ["GENERAL", "Generic (any consistent F, L)"]];
const SOIL_NAMES = {
  SoftClay: "Soft clay (Matlock)", SoftClayJ: "Soft clay with factor J (API)", StiffClayWithWater: "Stiff clay with free water",
  StiffClayWithoutWater: "Stiff clay without free water", StiffClayWithoutWaterK: "Stiff clay without free water, with k",
  Sand: "Sand (Reese)", ApiSand: "Sand (API)", LiquefiedSand: "Liquefied sand", WeakRock: "Weak rock", VuggyLimestone: "Vuggy limestone",
  Piedmont: "Piedmont residual soil", CementedSilt: "Cemented silt (c-φ)", Loess: "Loess", ElasticSubgrade: "Elastic subgrade",
  UserPY: "User p-y curves", MassiveRock: "Massive rock", FrozenSoil: "Frozen soil (no resistance)",
};
export const soilName = (m) => SOIL_NAMES[m] || plain(m || "");

export function renderForms() {
  const m = state.model;
  const f = $("forms");
  if (!m) { f.replaceChildren(el("p", { class: "hint" }, "Open a deck, choose an example or type one in the text view.")); return; }
  f.replaceChildren(el("div", { id: "field-help", class: "hint", "aria-live": "polite" }, "Click a field to see what it means, its typical values and its accepted range."));

  // title and units
  const title = el("fieldset", { id: "fs-title" }, el("legend", {}, "Title and units"));
  for (let i = 0; i < 5; i++) {
    const inp = el("input", { class: "title", type: "text", value: m.title[i] || "", "data-field": `title.${i}`, "aria-label": `Title line ${i + 1}`, placeholder: i ? `Title line ${i + 1}` : "Title" });
    inp.addEventListener("change", () => { while (m.title.length <= i) m.title.push(""); m.title[i] = inp.value; modelChanged(); });
    title.append(inp);
  }
  const units = el("select", { "data-field": "options.units", "data-testid": "units" }, ...UNIT_SYSTEMS.map(([u, t]) => el("option", { value: u, selected: m.options.units === u }, t)));
  units.addEventListener("change", () => changeUnits(units.value));
  title.append(el("label", { title: "Every value of the deck is converted between US customary and SI units; generic units are used as given." }, "Unit system ", units),
    el("span", { id: "units-note", class: "hint" }, state.unitsNote || ""));
  f.append(title);

  // options
  const o = m.options;
  const opts = el("fieldset", { id: "fs-options" }, el("legend", {}, "Options"));
  const grid = el("div", { class: "opts" });
  const num = (key, kw, integer = false) => labelled(key, numInput(o, key, { integer, path: `options.${key}`, testid: `opt-${kw}` }), undefined, "Options");
  grid.append(boolInput(o, "cyclic", undefined, undefined, "opt-Loading"), num("cycles", "Cycles"),
    num("max_iterations", "MaxIter", true), num("max_deflection", "MaxDefl"), num("tolerance", "Tolerance"), num("increments", "Increments", true),
    num("print_increment", "PrintIncr", true),
    boolInput(o, "print_summary_only", undefined, undefined, "opt-PrintSummaryOnly"), boolInput(o, "use_tip_shear", undefined, undefined, "opt-UseTipShear"),
    boolInput(o, "use_py_modifiers", undefined, undefined, "opt-UsePYModifiers"), boolInput(o, "compute_ei_only", undefined, undefined, "opt-ComputeEIOnly"));
  opts.append(grid);
  f.append(opts);

  // special modes
  const modes = el("fieldset", { id: "fs-modes" }, el("legend", {}, "Special modes"));
  const mg = el("div", { class: "opts" });
  const gate = (key, kw, block, make) => boolInput(o, key, undefined, (on) => { m[block] = on ? (m[block] ?? make()) : null; }, `opt-${kw}`);
  mg.append(
    gate("use_lrfd", "UseLRFD", "lrfd_loads", () => [{ type: "LRFDLoad", load_type: 1, shear: 10000, moment: 0, axial: 0, distributed: [] }]),
    gate("compute_kmatrix", "ComputeKmatrix", "stiffness", () => ({ type: "Stiffness", method: 0, points: 10, spacing: 0, max_deflection: 0, max_rotation: 0 })),
    gate("compute_pushover", "ComputePushover", "pushover", () => ({ type: "Pushover", head_fixity: 0, spacing: 0, points: 10, max_deflection: 2, min_deflection: 0.01, deflections: [], axial_thrust: 0 })),
    gate("compute_pile_buckling", "ComputePileBuckling", "buckling", () => ({ type: "Buckling", head_fixity: 0, loads: 10, shear: 1000, moment: 0, slope: 0, rotational_stiffness: 0, max_compression: 1000000 })),
    gate("print_py_curves", "PrintPYCurves", "py_output_depths", () => [5, 10]),
    gate("use_soil_movement", "UseSoilMovement", "soil_movements", () => [[0, 1], [10, 0]]),
    boolInput(o, "compute_interaction", undefined, (on) => { o.interaction_code = on ? (o.interaction_code || "AASHTO") : null; }, "opt-ComputeInteraction"));
  if (o.use_lrfd && !m.lrfd_combinations) m.lrfd_combinations = [{ type: "LRFDCombination", factors: [1.25, 1.75, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0], resistance_moment: 0.75, resistance_shear: 0.75, name: "Strength I" }];
  modes.append(mg);
  if (o.compute_interaction) {
    const code = el("select", { "data-field": "options.interaction_code", "data-testid": "opt-Interaction" }, ...["AASHTO", "ACI318", "Eurocode2"].map((c) => el("option", { value: c, selected: o.interaction_code === c }, c)));
    code.addEventListener("change", () => { o.interaction_code = code.value; modelChanged(); });
    modes.append(el("label", { class: "small" }, "Design code of the interaction diagram ", code));
  }
  for (const block of ["stiffness", "pushover", "buckling"]) {
    if (m[block]) modes.append(el("fieldset", {}, el("legend", {}, itemName(m[block].type)), itemEditor(m[block], block)));
  }
  if (m.py_output_depths) {
    const inp = el("input", { type: "text", value: m.py_output_depths.join(", "), "data-field": "py_output_depths" });
    inp.addEventListener("change", () => { m.py_output_depths = inp.value.split(/[ ,;]+/).filter(Boolean).map(Number); modelChanged(); });
    modes.append(el("label", { class: "small" }, "Depths of printed p-y curves ", inp, el("span", { class: "unit" }, ` ${unitOf("length")}`)));
  }
  if (m.lrfd_combinations) {
    const t = el("table", {}, el("tr", {}, el("th", { class: "l" }, "LRFD combination"), el("th", {}, "Load factors: DL LL EQ IM W HW Ice Hs Lr Rain Snow Tm Sp")));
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
    const pic = sectionPicture(s, m.options.units);
    secs.append(el("fieldset", { class: "section" }, el("legend", {}, `Section ${i + 1}: ${itemName(s.type)}${s.shape?.type ? ` (${itemName(s.shape.type)})` : ""}${s.shape?.type === "HPile" ? "" : ""} `, rm),
      el("div", { class: "section-body" }, el("div", {}, itemEditor(s, `sections.${i}`)), pic)));
  });
  const add = el("select", {}, el("option", { value: "" }, "Add a section…"), ...Object.keys(NEW_SECTION).map((k) => el("option", { value: k }, k)));
  add.addEventListener("change", () => { if (add.value) { m.sections.push(NEW_SECTION[add.value]()); modelChanged(true); } });
  secs.append(add);
  f.append(secs);

  // soil layers
  const soil = state.schema?.soil_models || {};
  const layers = el("fieldset", { id: "fs-layers" }, el("legend", {}, "Soil layers (depths below the pile head)"));
  const lt = el("table", {}, el("tr", {}, el("th", {}, "Layer"), el("th", {}, `Top (${unitOf("top")})`), el("th", {}, `Bottom (${unitOf("bottom")})`), el("th", { class: "l" }, "p-y model (properties at the top and at the bottom of the layer below it)"), el("th", {}, "")));
  m.soil_layers.forEach((L, i) => {
    const sel = el("select", { "data-field": `soil_layers.${i}.model`, "aria-label": `Layer ${i + 1} p-y model` }, ...Object.keys(soil).map((k) => el("option", { value: k, selected: L.at_top.type === k }, soilName(k))));
    if (!soil[L.at_top.type]) sel.append(el("option", { value: L.at_top.type, selected: true }, soilName(L.at_top.type)));
    sel.addEventListener("change", () => {
      const fields = soil[sel.value].fields;
      const mk = () => Object.fromEntries([["type", sel.value], ...fields.map((fd) => [fd.name, fd.name === "points" ? [] : typical(sel.value, fd.name)])]);
      L.at_top = mk(); L.at_bottom = sel.value === "FrozenSoil" ? null : mk();
      modelChanged(true);
    });
    const props = el("div");
    for (const [end, obj] of [["top", L.at_top], ["bottom", L.at_bottom]]) {
      if (!obj) continue;
      const row = el("div", { class: "small" }, el("b", {}, `At the ${end}: `));
      for (const [k, v] of Object.entries(obj)) {
        if (k === "type") continue;
        if (Array.isArray(v)) { row.append(el("span", { class: "hint" }, ` p-y points: ${v.length} (text view) `)); continue; }
        row.append(labelled(k, numInput(obj, k, { path: `soil_layers.${i}.at_${end}.${k}`, integer: k === "test" || k === "rock_type" }), typical(obj.type, k) || undefined, obj.type), " ");
      }
      props.append(row);
    }
    const rm = el("button", { type: "button", title: `Remove layer ${i + 1}`, onclick: () => { m.soil_layers.splice(i, 1); modelChanged(true); } }, "×");
    const depth = (k) => numInput(L, k, { path: `soil_layers.${i}.${k}`, info: fieldInfo(k, "SoilLayer") });
    lt.append(el("tr", {}, el("td", { rowspan: 2 }, i + 1), el("td", {}, depth("top")), el("td", {}, depth("bottom")), el("td", { class: "l" }, sel), el("td", {}, rm)),
      el("tr", {}, el("td", { class: "l", colspan: 4 }, props)));
  });
  const addLayer = el("button", { type: "button", id: "add-layer", onclick: () => {
    const last = m.soil_layers[m.soil_layers.length - 1];
    const top = last ? last.bottom : 0;
    const mk = () => ({ type: "SoftClay", gamma: typical("SoftClay", "gamma"), c: typical("SoftClay", "c"), eps50: 0.02 });
    m.soil_layers.push({ type: "SoilLayer", top, bottom: top + 10, at_top: mk(), at_bottom: mk() });
    modelChanged(true);
  } }, "Add a layer");
  layers.append(lt, addLayer, waterTableForm(m));
  f.append(layers);

  // load cases
  if (!m.loading) m.loading = { type: "Loading", cases: [], distributed: [] };
  const loads = el("fieldset", { id: "fs-loads" }, el("legend", {}, "Pile-head load cases"));
  const ct = el("table", {}, el("tr", {}, el("th", {}, "Case"), el("th", { class: "l" }, "Head condition"), el("th", {}, "First value"), el("th", {}, "Second value"), el("th", {}, `Axial thrust (${unitOf("axial_thrust")})`), el("th", {}, "Deflection against length"), el("th", {}, "")));
  m.loading.cases.forEach((c, i) => {
    const sel = el("select", { "data-field": `loading.cases.${i}.condition`, "aria-label": `Load case ${i + 1} head condition` }, ...CONDITIONS.map((t, k) => el("option", { value: k + 1, selected: c.condition === k + 1 }, t[0])));
    sel.addEventListener("change", () => { c.condition = +sel.value; modelChanged(true); });
    const dvl = el("input", { type: "checkbox", "aria-label": "Deflection against pile length" });
    dvl.checked = !!c.deflection_vs_length;
    dvl.addEventListener("change", () => { c.deflection_vs_length = dvl.checked; modelChanged(); });
    const rm = el("button", { type: "button", title: `Remove load case ${i + 1}`, onclick: () => { m.loading.cases.splice(i, 1); modelChanged(true); } }, "×");
    const val = (k) => {
      const v = conditionValue(c.condition, k);
      const info = { label: v.label, unit: v.unit, help: `${v.label} at the pile head of load case ${i + 1}.` };
      return el("td", { class: "l" }, el("label", { class: "small field", title: info.help }, el("span", { class: "fname" }, `${v.label} `),
        numInput(c, `value${k}`, { path: `loading.cases.${i}.value${k}`, info }), el("span", { class: "unit" }, ` ${v.unit}`)));
    };
    ct.append(el("tr", {}, el("td", {}, i + 1), el("td", { class: "l" }, sel), val(1), val(2),
      el("td", {}, numInput(c, "axial_thrust", { path: `loading.cases.${i}.axial_thrust` })), el("td", {}, dvl), el("td", {}, rm)));
  });
  const addCase = el("button", { type: "button", id: "add-case", onclick: () => { m.loading.cases.push({ type: "LoadCase", condition: 1, value1: 1000, value2: 0, axial_thrust: 0, deflection_vs_length: false }); modelChanged(true); } }, "Add a load case");
  loads.append(ct, addCase, el("p", { class: "hint" }, `Distributed load: ${m.loading.distributed.length} points (text view).`));
  f.append(loads);
  placeFieldErrors();
  markRefusedField();
}
