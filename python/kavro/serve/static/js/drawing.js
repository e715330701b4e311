// The drawing of the pile and the soil profile beside the forms.

import { soilName } from "./forms.js";
import { unitOf } from "./units.js";
import { $, fmt, fmtGrouped, state } from "./util.js";
import { waterDepth } from "./water.js";

export const SOIL_COLOURS = { Clay: "#c8a27a", Sand: "#f0dc8c", Rock: "#a9a9a9", Silt: "#d8c3a5", Loess: "#e0c890", Piedmont: "#c9b28f", Subgrade: "#b7c9a8" };
export function soilColour(model) {
  for (const [k, c] of Object.entries(SOIL_COLOURS)) if (model.includes(k)) return c;
  if (/Limestone|Rock/.test(model)) return SOIL_COLOURS.Rock;
  return "#d6cbb5";
}

// Layers coloured by model with their numbers and names, the ground surface,
// the water table, the pile sections (width to scale between sections), the
// first load case's head load with its unit, and the tip depth inside the drawing.
export function drawProfile() {
  const g = state.geometry;
  const box = $("drawing");
  if (!g) { box.replaceChildren(); return; }
  const W = 190, H = 540, top = 44, bottom = H - 26;
  const pileBottom = g.sections.length ? g.sections[g.sections.length - 1].bottom : 0;
  const soilBottom = g.layers.length ? Math.max(...g.layers.map((l) => l.bottom || 0)) : 0;
  const zmax = Math.max(pileBottom, soilBottom, 1) * 1.04;
  const y = (z) => top + (z / zmax) * (bottom - top);
  const ns = "http://www.w3.org/2000/svg";
  const s = (tag, a, txt) => { const e = document.createElementNS(ns, tag); for (const [k, v] of Object.entries(a)) e.setAttribute(k, v); if (txt !== undefined) e.textContent = txt; return e; };
  const svg = s("svg", { viewBox: `0 0 ${W} ${H}`, "data-testid": "profile-drawing", role: "img", "aria-label": "pile and soil profile" });
  const defs = s("defs", {});
  const mk = s("marker", { id: "arrow", markerWidth: 8, markerHeight: 8, refX: 6, refY: 3, orient: "auto" });
  mk.append(s("path", { d: "M0,0 L6,3 L0,6 z", fill: "#b00" }));
  defs.append(mk);
  svg.append(defs);
  g.layers.forEach((l, i) => {
    const h = Math.max(1, y(l.bottom) - y(l.top));
    svg.append(s("rect", { x: 0, y: y(l.top), width: W, height: h, fill: soilColour(l.model), stroke: "#8a7a60", "stroke-width": 0.5 }));
    if (h >= 11) svg.append(s("text", { x: 3, y: y(l.top) + 11, "font-size": 9.5, fill: "#222" }, `${i + 1} ${soilName(l.model).replace(/ \(.*\)$/, "")}`.slice(0, 30)));
    svg.append(s("text", { x: W - 3, y: y(l.bottom) - 3, "font-size": 9, fill: "#333", "text-anchor": "end" }, `${fmt(l.bottom, 4)} ${g.depth_unit}`));
  });
  if (g.layers.length) {
    const gs = g.layers[0].top;
    svg.append(s("line", { x1: 0, x2: W, y1: y(gs), y2: y(gs), stroke: "#2a7a2a", "stroke-width": 2 }));
    svg.append(s("text", { x: W - 3, y: y(gs) - 3, "font-size": 9, fill: "#2a7a2a", "text-anchor": "end" }, "ground surface"));
  }
  const wt = waterDepth();
  if (wt !== null && wt >= 0 && wt <= zmax) {
    svg.append(s("line", { x1: 0, x2: W, y1: y(wt), y2: y(wt), stroke: "#1f6fd1", "stroke-width": 1.5, "stroke-dasharray": "6 3", "data-testid": "water-table-line" }));
    svg.append(s("text", { x: 3, y: y(wt) - 3, "font-size": 9, fill: "#1f6fd1" }, `▽ water table ${fmt(wt, 4)} ${g.depth_unit}`));
  }
  const wmax = Math.max(1e-9, ...g.sections.map((x) => x.width || 0));
  g.sections.forEach((sec, i) => {
    const w = 10 + 26 * ((sec.width || wmax) / wmax);
    svg.append(s("rect", { x: W / 2 - w / 2, y: y(sec.top), width: w, height: Math.max(1, y(sec.bottom) - y(sec.top)), fill: i % 2 ? "#5f7fa6" : "#3d5f8a", stroke: "#1f3b5c" }));
  });
  const L = g.loads[0];
  if (L) {
    const shear = [1, 2, 3].includes(L.condition);
    const lab = shear ? `V = ${fmtGrouped(L.value1, 4)} ${unitOf("shear")}` : `y = ${fmtGrouped(L.value1, 4)} ${unitOf("head_deflection")}`;
    svg.append(s("line", { x1: 8, x2: W / 2 - 18, y1: y(0), y2: y(0), stroke: "#b00", "stroke-width": 2, "marker-end": "url(#arrow)" }));
    svg.append(s("text", { x: 3, y: y(0) - 20, "font-size": 10, fill: "#b00" }, lab));
    if (g.loads.length > 1) svg.append(s("text", { x: 3, y: y(0) - 8, "font-size": 9, fill: "#b00" }, `(load case 1 of ${g.loads.length})`));
    if (L.axial) svg.append(s("text", { x: W / 2 + 4, y: 12, "font-size": 10, fill: "#b00" }, `P = ${fmtGrouped(L.axial, 4)} ${unitOf("axial_thrust")}`));
  }
  // the tip: a tick and its depth, inside the drawing
  const yt = y(pileBottom);
  svg.append(s("line", { x1: W / 2 - 24, x2: W / 2 + 24, y1: yt, y2: yt, stroke: "#1f3b5c", "stroke-width": 1 }));
  svg.append(s("text", { x: W / 2, y: Math.min(H - 4, yt + 12), "font-size": 10, fill: "#1f3b5c", "text-anchor": "middle", "data-testid": "tip-label" }, `tip ${fmt(pileBottom, 4)} ${g.depth_unit}`));
  box.replaceChildren(svg);
}
