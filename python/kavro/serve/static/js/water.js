// The water table: a depth on the page that fills the layers' effective
// unit weights (what the engine reads) from total unit weights, splitting
// a layer that the water table crosses. The deck keeps the effective values;
// the depth itself is the page's, shown in the profile drawing and charts.

import { drawProfile } from "./drawing.js";
import { modelChanged } from "./forms.js";
import { unitOf } from "./units.js";
import { $, el, fmt, state } from "./util.js";

const GAMMA_W = { USCS: 62.4, SI: 9.81 };

export const waterDepth = () => (state.water && Number.isFinite(state.water.depth) ? state.water.depth : null);

// The layering the stored totals belong to: they are dropped when it changes.
const layering = (m) => m.soil_layers.map((L) => `${L.top}:${L.bottom}`).join(",");

// The total unit weight at a layer's end: as given or as last used (stored
// with the layering), else the form's value, taken as a total unit weight.
function totalAt(L, i, end) {
  const key = `${i}.${end}`;
  if (state.water.layering === layering(state.model) && state.water.totals[key] !== undefined) return state.water.totals[key];
  const obj = end === "top" ? L.at_top : L.at_bottom;
  return obj?.gamma ?? 0;
}

// At the water table itself a layer's top counts as below it, its bottom as above.
const below = (z, end, wt) => (end === "top" ? z >= wt : z > wt);

export function waterTableForm(m) {
  state.water = state.water || { depth: null, totals: {}, gw: null };
  const units = m.options.units;
  const gw = state.water.gw ?? GAMMA_W[units] ?? null;
  const box = el("fieldset", { id: "fs-water" }, el("legend", {}, "Water table"));
  const depth = el("input", { type: "number", step: "any", id: "water-depth", "data-testid": "water-depth", value: state.water.depth ?? "",
    title: "Depth of the water table below the pile head; empty: no water table.", "aria-label": "Water table depth" });
  depth.addEventListener("change", () => {
    state.water.depth = depth.value === "" ? null : Number(depth.value);
    renderTotals();
    drawProfile();
  });
  const gwIn = el("input", { type: "number", step: "any", value: gw ?? "", title: "Unit weight of water: 62.4 pcf, 9.81 kN/m³.", "aria-label": "Unit weight of water" });
  gwIn.addEventListener("change", () => { state.water.gw = gwIn.value === "" ? null : Number(gwIn.value); renderTotals(); });
  const totals = el("div", { id: "water-totals" });
  const fill = el("button", { type: "button", id: "water-fill", "data-testid": "water-fill", onclick: () => applyWaterTable(m) }, "Fill effective unit weights");
  const note = el("div", { id: "water-note", class: "hint", "aria-live": "polite" }, state.water.note || "");
  box.append(el("div", { class: "opts" },
    el("label", { class: "small field" }, "Water table depth ", depth, el("span", { class: "unit" }, ` ${unitOf("top")}`)),
    el("label", { class: "small field" }, "Unit weight of water ", gwIn, el("span", { class: "unit" }, ` ${unitOf("gamma")}`))), totals, fill, note);

  function renderTotals() {
    const wt = waterDepth();
    if (wt === null || !m.soil_layers.length) { totals.replaceChildren(el("p", { class: "hint" }, "Give the water table's depth to fill each layer's effective unit weight γ' from its total unit weight.")); return; }
    const t = el("table", { "data-testid": "water-totals" }, el("tr", {}, el("th", {}, "Layer"), el("th", {}, `Total unit weight at the top (${unitOf("gamma")})`), el("th", {}, `at the bottom (${unitOf("gamma")})`)));
    m.soil_layers.forEach((L, i) => {
      if (!L.at_top || L.at_top.gamma === undefined) return;
      const cell = (end) => {
        const inp = el("input", { type: "number", step: "any", value: totalAt(L, i, end), "data-field": `water.${i}.${end}`, "aria-label": `Layer ${i + 1} total unit weight at the ${end}` });
        inp.addEventListener("change", () => {
          if (state.water.layering !== layering(m)) { state.water.totals = {}; state.water.layering = layering(m); }
          state.water.totals[`${i}.${end}`] = Number(inp.value);
        });
        return el("td", {}, inp);
      };
      t.append(el("tr", {}, el("td", {}, i + 1), cell("top"), L.at_bottom ? cell("bottom") : el("td", {})));
    });
    totals.replaceChildren(t);
  }
  renderTotals();
  return box;
}

// The effective unit weights from the totals: the water's weight taken off
// below the water table; a layer the water table crosses is split there.
export function applyWaterTable(m) {
  const wt = waterDepth();
  const gw = state.water.gw ?? GAMMA_W[m.options.units];
  const say = (msg) => { state.water.note = msg; const n = $("water-note"); if (n) n.textContent = msg; };
  if (wt === null) { say("Give the water table's depth first."); return; }
  if (!Number.isFinite(gw)) { say("Give the unit weight of water (generic units have no default)."); return; }
  const u = unitOf("gamma"), du = unitOf("top");
  const done = [];
  const out = [];
  const totals = [];  // the totals used, by the new layers' ends
  m.soil_layers.forEach((L, i) => {
    if (!L.at_top || L.at_top.gamma === undefined || !L.at_bottom) { out.push(L); totals.push(null); return; }
    const tTop = totalAt(L, i, "top"), tBot = totalAt(L, i, "bottom");
    if (L.top < wt && wt < L.bottom) {  // split at the water table, the other values interpolated
      const f = (wt - L.top) / (L.bottom - L.top);
      const mid = {};
      for (const [k, v] of Object.entries(L.at_top)) mid[k] = typeof v === "number" && typeof L.at_bottom[k] === "number" && k !== "test" && k !== "rock_type" ? +(v + f * (L.at_bottom[k] - v)).toPrecision(6) : v;
      const tMid = +(tTop + f * (tBot - tTop)).toPrecision(6);
      const upper = { ...L, bottom: wt, at_top: { ...L.at_top, gamma: tTop }, at_bottom: { ...mid, gamma: tMid } };
      const lower = { ...L, top: wt, at_top: { ...mid, gamma: +(tMid - gw).toPrecision(6) }, at_bottom: { ...L.at_bottom, gamma: +(tBot - gw).toPrecision(6) } };
      out.push(upper, lower);
      totals.push([tTop, tMid], [tMid, tBot]);
      done.push(`layer ${i + 1} split at the water table (${fmt(wt)} ${du}): γ' ${fmt(tTop)} to ${fmt(tMid)} ${u} above it, ${fmt(tMid - gw)} to ${fmt(tBot - gw)} ${u} below`);
      return;
    }
    const eTop = below(L.top, "top", wt) ? +(tTop - gw).toPrecision(6) : tTop;
    const eBot = below(L.bottom, "bottom", wt) ? +(tBot - gw).toPrecision(6) : tBot;
    out.push({ ...L, at_top: { ...L.at_top, gamma: eTop }, at_bottom: { ...L.at_bottom, gamma: eBot } });
    totals.push([tTop, tBot]);
    done.push(`layer ${i + 1}: γ' ${fmt(eTop)} ${u} at the top, ${fmt(eBot)} ${u} at the bottom${below(L.top, "top", wt) ? " (below the water table)" : below(L.bottom, "bottom", wt) ? "" : " (above the water table)"}`);
  });
  const low = [];
  out.forEach((L, i) => { if (L.at_top && (L.at_top.gamma < 0 || (L.at_bottom && L.at_bottom.gamma < 0))) low.push(i); });
  if (low.length) {
    say(`Not filled: below the water table a total unit weight must exceed water's ${fmt(gw)} ${u}; enter the total (not the buoyant) unit weights in the table above. ${done.join("; ")}.`);
    return;
  }
  m.soil_layers = out;
  state.water.totals = {};
  totals.forEach((t, i) => { if (t) { state.water.totals[`${i}.top`] = t[0]; state.water.totals[`${i}.bottom`] = t[1]; } });
  state.water.layering = layering(m);
  say(`Effective unit weights filled from the total unit weights with the water table at ${fmt(wt)} ${du} (γw = ${fmt(gw)} ${u}): ${done.join("; ")}.`);
  modelChanged(true);
}
