// Display units of the results, chosen on the page: US customary forces in
// lb or kips, moments in in-lb, in-kips or kip-ft; SI deflections in m or mm.
// The answer of /api/run is in the report's units; a copy converted to the
// chosen units is what the tables, charts and downloads show.

import { $, el, state } from "./util.js";

export const CHOICES = {
  USCS: [["force", "Forces", ["lb", "kips"]], ["moment", "Moments", ["in-lb", "in-kips", "kip-ft"]]],
  SI: [["deflection", "Deflections", ["m", "mm"]]],
  GENERAL: [],
};
const DEFAULTS = { force: "lb", moment: "in-lb", deflection: "m" };
export const displayChoice = (k) => (state.display && state.display[k]) || DEFAULTS[k];

// quantities measured as deflections (the only "m" values that may become mm)
const DEFLECTION = new Set(["deflection", "head_deflection", "y", "max_deflection", "tip_deflection"]);

// [display unit, factor] of a value in UNIT named KEY
export function displayUnit(key, unit) {
  const f = displayChoice("force"), m = displayChoice("moment");
  const kips = f === "kips";
  const mf = m === "in-kips" ? ["in-kips", 1e-3] : m === "kip-ft" ? ["kip-ft", 1 / 12000] : null;
  switch (unit) {
    case "lb": return kips ? ["kips", 1e-3] : [unit, 1];
    case "lb/in": return kips ? ["kips/in", 1e-3] : [unit, 1];
    case "lb/rad": return kips ? ["kips/rad", 1e-3] : [unit, 1];
    case "lb-in^2": return kips ? ["kip-in^2", 1e-3] : [unit, 1];
    case "in-lb": return mf || [unit, 1];
    case "in-lb/in": return mf ? [`${mf[0]}/in`, mf[1]] : [unit, 1];
    case "in-lb/rad": return mf ? [`${mf[0]}/rad`, mf[1]] : [unit, 1];
    case "m": return DEFLECTION.has(key) && displayChoice("deflection") === "mm" ? ["mm", 1000] : [unit, 1];
    default: return [unit, 1];
  }
}

const scaleCol = (col, f) => (f === 1 || !Array.isArray(col) ? col : col.map((v) => (typeof v === "number" ? v * f : v)));

// the columns of OBJ converted, each by the unit of ALIAS[column] or its own name
function convertCols(obj, units, alias = {}) {
  if (!obj) return obj;
  for (const k of Object.keys(obj)) {
    const q = alias[k] || k;
    const u = units[q];
    if (!u) continue;
    const [, f] = displayUnit(q, u);
    if (Array.isArray(obj[k])) obj[k] = scaleCol(obj[k], f);
    else if (typeof obj[k] === "number") obj[k] *= f;
  }
  return obj;
}

// A copy of a run's answer in the display units.
export function inDisplayUnits(res) {
  const r = structuredClone(res);
  const ul = res.unit_labels || {}, cu = res.column_units || {};
  const all = { ...ul, ...cu };
  r.unit_labels = Object.fromEntries(Object.entries(ul).map(([k, u]) => [k, displayUnit(k, u)[0]]));
  r.column_units = Object.fromEntries(Object.entries(cu).map(([k, u]) => [k, displayUnit(k, u)[0]]));
  for (const row of r.summary || []) convertCols(row, all);
  for (const c of r.cases || []) {
    convertCols(c.profile, ul);
    convertCols(c.head, all);
    convertCols(c.length_series, all);
    for (const m of c.moment_capacity || []) convertCols(m, ul, { capacity: "moment_capacity" });
  }
  for (const s of r.sections || []) {
    convertCols(s, ul);
    convertCols(s.curve, ul, { moment: "section_moment", bending_stiffness: "section_bending_stiffness" });
  }
  for (const p of r.py_curves || []) convertCols(p.points, ul);
  convertCols(r.pushover, all);
  convertCols(r.stiffness, all);
  convertCols(r.lrfd, all);
  if (r.buckling) {
    convertCols(r.buckling, ul, { capacity: "buckling_capacity" });
    convertCols(r.buckling.trials, all);
  }
  return r;
}

// The chosen display units as names ("kips, kip-ft"), for requests; null when
// they are the report's own.
export function displayUnitNames(units) {
  const sys = units === "SI" ? "SI" : units === "US" || units === "USCS" ? "USCS" : "GENERAL";
  const names = (CHOICES[sys] || []).map(([k]) => displayChoice(k)).filter((u) => !["lb", "in-lb", "m"].includes(u));
  return names.length ? names.join(", ") : null;
}

// The display-unit choices of the result's unit system.
export function displayControls(units, redraw) {
  const box = $("display-units");
  box.replaceChildren();
  const choices = CHOICES[units] || [];
  if (!choices.length) return;
  state.display = state.display || {};
  box.append("Show results in: ");
  for (const [k, label, opts] of choices) {
    const sel = el("select", { "data-testid": `display-${k}`, "aria-label": `${label} in` }, ...opts.map((o) => el("option", { value: o, selected: displayChoice(k) === o }, o)));
    sel.addEventListener("change", () => { state.display[k] = sel.value; redraw(); });
    box.append(el("label", { class: "small" }, `${label} `, sel, " "));
  }
}
