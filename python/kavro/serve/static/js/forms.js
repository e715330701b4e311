// The deck's forms, kept in step with the text through /api/compose.

import { scheduleCheck } from "./checks.js";
import { drawProfile } from "./drawing.js";
import { placeFieldErrors, setText, showErrors, text } from "./textview.js";
import { typical, unitOf } from "./units.js";
import { $, api, el, state } from "./util.js";

export let composeTimer = null;
export function modelChanged(rerender = false) {
  if (rerender) renderForms();
  clearTimeout(composeTimer);
  composeTimer = setTimeout(composeNow, 250);
}

export async function composeNow() {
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

export function markFormError(msg) {
  for (const [re, id] of [[/section (\d+)/, "fs-sections"], [/soil layer (\d+)/, "fs-layers"], [/load case (\d+)/, "fs-loads"], [/options/, "fs-options"], [/title/, "fs-title"]]) {
    if (re.test(msg)) $(id)?.classList.add("bad");
  }
}

export function numInput(obj, key, opts = {}) {
  const v = obj[key];
  const inp = el("input", { type: "number", step: "any", value: v ?? "", "data-field": opts.path || key, title: opts.title || key });
  inp.addEventListener("change", () => {
    const x = inp.value === "" ? null : Number(inp.value);
    obj[key] = opts.integer && x !== null ? Math.round(x) : x;
    modelChanged(opts.rerender);
  });
  return inp;
}

export function boolInput(obj, key, label, onchange) {
  const inp = el("input", { type: "checkbox", "data-field": key });
  inp.checked = !!obj[key];
  inp.addEventListener("change", () => { obj[key] = inp.checked; if (onchange) onchange(inp.checked); modelChanged(true); });
  return el("label", {}, inp, " ", label);
}

export function labelled(name, input, typ) {
  const u = unitOf(name);
  return el("label", { class: "small" }, `${name} `, input, u ? el("span", { class: "unit" }, ` ${u}`) : null, typ !== undefined ? el("span", { class: "typical" }, ` (typ. ${typ})`) : null);
}

// A generic editor for any deck item: numbers, switches, texts and nested items.
export function itemEditor(obj, path) {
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

export const NEW_SECTION = {
  "Elastic pipe": () => ({ type: "ElasticSection", length: 40, modulus: 29000000, shape: { type: "Pipe", diameter_top: 24, diameter_bottom: 24, wall_top: 0.5, wall_bottom: 0.5, area_top: 36.914, area_bottom: 36.914, inertia_top: 2549.35, inertia_bottom: 2549.35 } }),
  "Steel pipe": () => ({ type: "SteelPipe", length: 40, diameter: 24, wall_thickness: 0.5, yield_stress: 36000, modulus: 29000000 }),
  "H-pile (elastic)": () => ({ type: "ElasticSection", length: 40, modulus: 29000000, shape: { type: "HPile", flange_width: 14.585, depth: 13.61, flange_thickness: 0.505, web_thickness: 0.505, area: 21.4, inertia: 729, strong: true } }),
  "Circular reinforced concrete": () => ({ type: "DrilledShaft", length: 40, diameter: 36, concrete: { type: "Concrete", strength: 4000, aggregate_size: 0.75, tensile_strength: null, curve: null }, rebar: { type: "CircularRebar", yield_stress: 60000, modulus: 29000000, bundles: 12, bars_per_bundle: 1, bar_diameter: 1.128, bar_area: 1.0, cover: 3, cage_offset: 0, same_as_above: false } }),
  "Rectangular reinforced concrete": () => ({ type: "RectangularConcrete", length: 40, depth: 24, width: 24, concrete: { type: "Concrete", strength: 4000, aggregate_size: 0.75, tensile_strength: null, curve: null }, rebar: null }),
};

export function renderForms() {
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
