// A picture of a pile section to scale: the outline, the bars or strands,
// the cover, a steel pipe wall, an H shape, a casing or a core. Bending is
// drawn about the vertical axis: the depth in the bending direction runs
// across the picture.

import { fmt } from "./util.js";

const NS = "http://www.w3.org/2000/svg";
const s = (tag, a, txt) => {
  const e = document.createElementNS(NS, tag);
  for (const [k, v] of Object.entries(a)) e.setAttribute(k, v);
  if (txt !== undefined) e.textContent = txt;
  return e;
};
const pos = (v) => (typeof v === "number" && v > 0 ? v : 0);
const CONCRETE = "#d9d6cf", STEEL = "#4a6a8f", BAR = "#8b1a1a";

// The section's outline dimensions: [across (bending direction), along]
const elasticShape = (sec) => (sec.shape && typeof sec.shape === "object" ? sec.shape : null);

function extent(sec) {
  const sh = elasticShape(sec);
  if (sh) {
    if (sh.type === "Rectangular") return [pos(sh.depth_top), pos(sh.width_top)];
    if (sh.type === "HPile") return sh.strong ? [pos(sh.depth), pos(sh.flange_width)] : [pos(sh.flange_width), pos(sh.depth)];
    if (sh.type === "EmbeddedPole") { const d = Math.max(pos(sh.diameter_top), pos(sh.hole_diameter)); return [d, d]; }
    const d = pos(sh.diameter_top);
    return [d, d];
  }
  if (sec.type === "RectangularConcrete") return [pos(sec.depth), pos(sec.width)];
  const d = pos(sec.diameter ?? sec.width);
  return [d, d];
}

export function sectionPicture(sec, units) {
  const W = 160, H = 160, pad = 14;
  const [dx, dy] = extent(sec);
  const svg = s("svg", { viewBox: `0 0 ${W} ${H + 30}`, width: W, class: "section-picture", "data-testid": "section-picture", role: "img", "aria-label": "section to scale" });
  if (!(dx > 0 && dy > 0)) { svg.append(s("text", { x: 4, y: 20, "font-size": 11 }, "no dimensions to draw")); return svg; }
  const k = (Math.min(W, H) - 2 * pad) / Math.max(dx, dy);
  const cx = W / 2, cy = H / 2;
  const L = units === "SI" ? "mm" : units === "GENERAL" ? "L" : "in";
  const circle = (d, fill, stroke = "#333", extra = {}) => s("circle", { cx, cy, r: Math.max(0.5, (d * k) / 2), fill, stroke, "stroke-width": 1, ...extra });
  const rect = (w, h, fill, x0 = cx - (w * k) / 2, y0 = cy - (h * k) / 2) => s("rect", { x: x0, y: y0, width: Math.max(0.5, w * k), height: Math.max(0.5, h * k), fill, stroke: "#333", "stroke-width": 1 });
  const bar = (x, y, d) => svg.append(s("circle", { cx: cx + x * k, cy: cy - y * k, r: Math.max(1.2, (d * k) / 2), fill: BAR }));
  const notes = [];
  const sh = elasticShape(sec);

  if (sh && sh.type === "Pipe" || sec.type === "SteelPipe") {
    const d = sh ? pos(sh.diameter_top) : pos(sec.diameter), t = sh ? pos(sh.wall_top) : pos(sec.wall_thickness);
    svg.append(circle(d, STEEL), circle(Math.max(0, d - 2 * t), "#fff"));
    notes.push(`⌀ ${fmt(d, 4)} ${L}, wall ${fmt(t, 4)} ${L}`);
  } else if (sh && sh.type === "HPile") {
    const bf = pos(sh.flange_width), d = pos(sh.depth), tf = pos(sh.flange_thickness), tw = pos(sh.web_thickness);
    const g = s("g", { transform: sh.strong ? `rotate(90 ${cx} ${cy})` : "" });
    // drawn with the flanges horizontal, the web vertical; turned for strong-axis bending
    g.append(rect(bf, tf, STEEL, cx - (bf * k) / 2, cy - (d * k) / 2), rect(bf, tf, STEEL, cx - (bf * k) / 2, cy + (d * k) / 2 - tf * k), rect(tw, Math.max(0, d - 2 * tf), STEEL));
    svg.append(g);
    notes.push(`H ${fmt(d, 4)} × ${fmt(bf, 4)} ${L}, ${sh.strong ? "strong" : "weak"} axis`);
  } else if (sh && sh.type === "Rectangular") {
    svg.append(rect(pos(sh.depth_top), pos(sh.width_top), STEEL));
    notes.push(`${fmt(sh.depth_top, 4)} × ${fmt(sh.width_top, 4)} ${L}`);
  } else if (sh && sh.type === "EmbeddedPole") {
    svg.append(circle(pos(sh.hole_diameter), CONCRETE, "#777", { "stroke-dasharray": "3 2" }), circle(pos(sh.diameter_top), "#a07a4a"));
    notes.push(`pole ⌀ ${fmt(sh.diameter_top, 4)} ${L}, hole ⌀ ${fmt(sh.hole_diameter, 4)} ${L}`);
  } else if (sh) {
    svg.append(circle(pos(sh.diameter_top), STEEL));
    notes.push(`⌀ ${fmt(sh.diameter_top, 4)} ${L}`);
  } else if (sec.type === "RectangularConcrete") {
    svg.append(rect(pos(sec.depth), pos(sec.width), CONCRETE));
    notes.push(`${fmt(sec.depth, 4)} × ${fmt(sec.width, 4)} ${L}`);
  } else if (sec.type === "PrestressedPile") {
    const b = pos(sec.width);
    if (sec.shape === "square") {
      const c = pos(sec.chamfer) * k, h = (b * k) / 2;
      svg.append(s("polygon", { points: [[-h + c, -h], [h - c, -h], [h, -h + c], [h, h - c], [h - c, h], [-h + c, h], [-h, h - c], [-h, -h + c]].map(([x, y]) => `${cx + x},${cy + y}`).join(" "), fill: CONCRETE, stroke: "#333" }));
    } else if (sec.shape === "octagonal") {
      const r = (b * k) / 2 / Math.cos(Math.PI / 8);
      svg.append(s("polygon", { points: Array.from({ length: 8 }, (_, i) => { const a = Math.PI / 8 + (i * Math.PI) / 4; return `${cx + r * Math.cos(a)},${cy + r * Math.sin(a)}`; }).join(" "), fill: CONCRETE, stroke: "#333" }));
    } else svg.append(circle(b, CONCRETE));
    if (sec.void_diameter) svg.append(circle(pos(sec.void_diameter), "#fff"));
    notes.push(`${sec.shape || ""} ${fmt(b, 4)} ${L}${sec.void_diameter ? `, void ⌀ ${fmt(sec.void_diameter, 4)} ${L}` : ""}`);
    const st = sec.strands || {};
    if (Array.isArray(st.strands)) st.strands.forEach((p) => bar(p.x, p.y, 0.5 * (L === "mm" ? 25.4 : 1)));
    else if (st.count > 0) {
      const r = b / 2 - pos(st.cover);
      for (let i = 0; i < st.count; i++) { const a = (2 * Math.PI * i) / st.count; bar(r * Math.cos(a), r * Math.sin(a), 0.5 * (L === "mm" ? 25.4 : 1)); }
      notes.push(`${st.count} strands, cover ${fmt(st.cover, 4)} ${L}`);
    }
  } else {  // drilled shafts, cased shafts, user bending sections
    const d = pos(sec.diameter);
    svg.append(circle(d, CONCRETE));
    if (sec.casing) {
      const t = pos(sec.casing.wall_thickness);
      svg.append(circle(d, "none", STEEL, { "stroke-width": Math.max(1.5, t * k) }));
      notes.push(`casing wall ${fmt(t, 4)} ${L}`);
    }
    if (sec.core) {
      const c = sec.core;
      svg.append(circle(pos(c.outer_diameter), c.filled ? CONCRETE : "#fff", STEEL, { "stroke-width": Math.max(1.5, pos(c.wall_thickness) * k) }));
      notes.push(`${c.filled ? "filled" : "void"} core ⌀ ${fmt(c.outer_diameter, 4)} ${L}`);
    }
    notes.unshift(`⌀ ${fmt(d, 4)} ${L}`);
  }

  const rb = sec.rebar;
  if (rb && rb.type === "CircularRebar") {
    const D = Math.min(dx, dy);
    const db = pos(rb.bar_diameter), n = Math.max(0, Math.round(rb.bundles || 0)), per = Math.max(1, Math.round(rb.bars_per_bundle || 1));
    const r = D / 2 - pos(rb.cover) - db / 2;
    svg.append(s("circle", { cx: cx + pos(rb.cage_offset) * k, cy, r: Math.max(0, r * k), fill: "none", stroke: "#999", "stroke-dasharray": "2 2" }));
    for (let i = 0; i < n; i++) {
      const a = (2 * Math.PI * i) / n;
      for (let j = 0; j < per; j++) {
        const off = (j - (per - 1) / 2) * db;  // bars of a bundle side by side along the circle
        bar((rb.cage_offset || 0) + r * Math.cos(a) - off * Math.sin(a), r * Math.sin(a) + off * Math.cos(a), db);
      }
    }
    notes.push(`${n}${per > 1 ? ` × ${per}` : ""} bars ⌀ ${fmt(db, 4)} ${L}, cover ${fmt(rb.cover, 4)} ${L}`);
  } else if (rb && Array.isArray(rb.bars)) {
    rb.bars.forEach((b) => bar(b.x, b.y, pos(b.diameter)));
    notes.push(`${rb.bars.length} bars`);
  } else if (rb === null && ["DrilledShaft", "RectangularConcrete", "CasedShaft", "CasedShaftWithCore"].includes(sec.type)) notes.push("no bars");

  // the direction of the lateral load, across the picture
  svg.append(s("line", { x1: 4, x2: 26, y1: 8, y2: 8, stroke: "#b00", "stroke-width": 1.5 }), s("path", { d: "M26,4 L32,8 L26,12 z", fill: "#b00" }),
    s("text", { x: 36, y: 11, "font-size": 9, fill: "#b00" }, "load"));
  notes.forEach((t, i) => svg.append(s("text", { x: W / 2, y: H + 10 + i * 11, "font-size": 9.5, "text-anchor": "middle", fill: "#333" }, t)));
  svg.setAttribute("viewBox", `0 0 ${W} ${H + 6 + notes.length * 11}`);
  return svg;
}
