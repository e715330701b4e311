// Charts (ECharts, SVG renderer) and tables of columns.

import { columnLabel } from "./labels.js";
import { $, axisFmt, charts, download, el, fmt, fmtGrouped } from "./util.js";
import { waterDepth } from "./water.js";

export const PNG_ICON = "path://M4,4 L28,4 L28,28 L4,28 Z M8,20 L13,13 L17,18 L20,15 L25,22 L8,22 Z";
export function exportPng(chart, name) {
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

const ENLARGE_ICON = "path://M2,2 L12,2 L12,5 L5,5 L5,12 L2,12 Z M30,2 L30,12 L27,12 L27,5 L20,5 L20,2 Z M2,30 L2,20 L5,20 L5,27 L12,27 L12,30 Z M30,30 L20,30 L20,27 L27,27 L27,20 L30,20 Z";

// Rows the legend needs at the chart's width, so that it is never cut.
let measureCtx = null;
const textWidth = (t) => {
  measureCtx = measureCtx || document.createElement("canvas").getContext("2d");
  measureCtx.font = "11px sans-serif";
  return measureCtx.measureText(String(t)).width;
};

function legendRows(names, width) {
  let rows = 1, x = 0;
  for (const n of names) {
    const w = 18 + 5 + 8 + textWidth(n) * 1.05;  // symbol, gap, item gap, the name (a margin for the font)
    if (x + w > width - 16 && x > 0) { rows++; x = 0; }
    x += w;
  }
  return rows;
}

export function chartIn(id, option, name) {
  const div = $(id);
  if (charts[id]) charts[id].dispose();
  const chart = echarts.init(div, null, { renderer: "svg" });
  option.animation = false;
  option.toolbox = { right: 8, feature: {
    myEnlarge: { show: true, title: div.classList.contains("wide") ? "Shrink" : "Enlarge", icon: ENLARGE_ICON, onclick: () => toggleWide(id) },
    dataZoom: { title: { zoom: "Zoom", back: "Undo zoom" } }, restore: { title: "Reset" },
    saveAsImage: { title: "SVG", name, type: "svg" }, myPng: { show: true, title: "PNG", icon: PNG_ICON, onclick: () => exportPng(chart, name) } } };
  option.dataZoom = option.dataZoom || [{ type: "inside", xAxisIndex: 0, filterMode: "none" }, { type: "inside", yAxisIndex: 0, filterMode: "none" }];
  // the legend whole: as many rows as its names need, the plot above them
  const names = (option.series || []).map((s) => s.name).filter(Boolean);
  const rows = legendRows(names, div.clientWidth || 400);
  option.legend = Object.assign({ bottom: 2, type: "plain", itemGap: 8, itemWidth: 18, textStyle: { fontSize: 11 } }, option.legend || {}, { type: "plain" });
  option.grid = Object.assign({}, option.grid || {});
  option.grid.bottom = (option.grid.bottom || 48) + 20 * (rows - 1);
  div.dataset.extra = String(20 * (rows - 1));
  sizeChart(div);
  chart.resize();
  chart.setOption(option);
  charts[id] = chart;
  div.dataset.drawn = "1";
  return chart;
}

// Height: the chart's own (larger when enlarged) plus its legend's extra rows.
function sizeChart(div) {
  if (!div.dataset.base) div.dataset.base = div.closest("#more-charts") ? "340" : "420";
  const base = div.classList.contains("wide") ? 600 : +div.dataset.base;
  div.style.height = `${base + +(div.dataset.extra || 0)}px`;
}

// A chart across the whole width of the results, or back.
export function toggleWide(id) {
  const div = $(id);
  div.classList.toggle("wide");
  div.dataset.wide = div.classList.contains("wide") ? "true" : "false";
  sizeChart(div);
  const c = charts[id];
  if (!c) return;
  c.setOption({ toolbox: [{ feature: { myEnlarge: { title: div.classList.contains("wide") ? "Shrink" : "Enlarge" } } }] });
  c.resize();
  div.scrollIntoView({ block: "nearest" });
}

// Depth markers of a profile chart: the ground surface (solid), each soil
// layer's top with its number and name and the last layer's bottom (dashed),
// down to the pile tip, and the water table (blue) when one is given;
// depths below the pile head in the result's depth unit.
export function depthMarks(res, tip) {
  const marks = [];
  const limit = tip * (1 + 1e-9) + 1e-12;
  const g = res.ground_depth;
  if (g !== null && g !== undefined && g <= limit) {
    marks.push({ yAxis: g, name: "ground surface", lineStyle: { color: "#8b4513", type: "solid", width: 2 }, label: { formatter: "ground surface", position: "insideEndTop", fontSize: 9, color: "#8b4513" } });
  }
  const layers = res.soil_layers || [];
  layers.forEach((l, i) => {
    if (l.top !== null && l.top !== undefined && l.top <= limit) {
      const name = `${l.layer} ${(l.description || "").trim()}`.trim();
      marks.push({ yAxis: l.top, name: `layer ${l.layer}`, lineStyle: { color: "#777", type: "dashed" },
        label: { formatter: `layer ${name}`, position: "insideEndBottom", fontSize: 9, color: "#444" } });
    }
    if (i === layers.length - 1 && l.bottom !== null && l.bottom !== undefined && l.bottom <= limit) {
      marks.push({ yAxis: l.bottom, name: `layer ${l.layer} bottom`, lineStyle: { color: "#777", type: "dashed" }, label: { show: false } });
    }
  });
  const wt = waterDepth();
  if (wt !== null && wt <= limit) {
    marks.push({ yAxis: wt, name: "water table", lineStyle: { color: "#1f6fd1", type: "solid", width: 1.5 }, label: { formatter: "▽ water table", position: "insideStartBottom", fontSize: 9, color: "#1f6fd1" } });
  }
  return marks;
}

export function profileChart(id, col, label, res, cases) {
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
    legend: { selected: { "nominal moment capacity": capacityShown } },
    grid: { left: 62, right: 36, top: 40, bottom: 66 },
    tooltip: { trigger: "axis", axisPointer: { type: "cross", axis: "y" }, valueFormatter: (v) => fmt(v) },
    xAxis: { type: "value", name: `${label.toLowerCase()} (${units[col] || ""})`, nameLocation: "middle", nameGap: 26, splitNumber: 4, scale: col === "bending_stiffness", axisLabel: { formatter: axisFmt, hideOverlap: true } },
    yAxis: { type: "value", name: `depth (${units.depth || ""})`, nameLocation: "start", nameGap: 6, nameTextStyle: { align: "right" }, inverse: true, min: 0, axisLabel: { formatter: (v) => axisFmt(v) } },
    series,
  }, `${col}`);
}

// A chart of y against x in the further charts; FIRST puts it ahead of the others.
export function xyChart(id, title, xName, yName, series, extra = {}, first = false) {
  const old = $(id);
  const div = el("div", { class: `chart${old?.classList.contains("wide") ? " wide" : ""}`, id, "data-testid": id });
  if (charts[id]) { charts[id].dispose(); delete charts[id]; }
  if (old) old.replaceWith(div);
  else if (first) $("more-charts").prepend(div);
  else $("more-charts").append(div);
  const twoAxes = Array.isArray(extra.yAxis);
  if (twoAxes) extra = { ...extra, yAxis: twoAxisNames(extra.yAxis) };
  chartIn(id, Object.assign({
    title: { text: title, left: 4, textStyle: { fontSize: 13 } },
    grid: { left: 76, right: twoAxes ? 76 : 24, top: 62, bottom: 60 },
    tooltip: { trigger: "item", valueFormatter: (v) => fmt(v) },
    xAxis: { type: "value", name: xName, nameLocation: "middle", nameGap: 28, scale: true, axisLabel: { formatter: axisFmt, hideOverlap: true } },
    yAxis: { type: "value", name: yName, nameLocation: "end", nameGap: 12, nameTextStyle: { align: "left", fontSize: 11 }, scale: true, axisLabel: { formatter: axisFmt } },
    series: series.map((s) => Object.assign({ type: "line", symbolSize: 4 }, s)),
  }, extra), id.replace("chart-", ""));
}

// Two value axes: each name above its own axis, the left one running right
// and the right one running left, so that neither meets the other's labels.
export function twoAxisNames(axes) {
  return axes.map((a, i) => ({ ...a, nameLocation: "end", nameGap: 12, nameTextStyle: { align: i ? "right" : "left", fontSize: 11 } }));
}

// A table of columns ({name: [values]}) headed by plain names with the unit
// of each column (units: e.g. the answer's column_units); data-col keeps the name.
export function tableOf(cols, caption, testid, units = {}) {
  const names = Object.keys(cols);
  const n = names.length ? cols[names[0]].length : 0;
  const t = el("table", { "data-testid": testid }, caption ? el("caption", {}, caption) : null,
    el("tr", {}, ...names.map((k) => el("th", { "data-col": k }, units[k] ? `${columnLabel(k)} (${units[k]})` : columnLabel(k)))));
  const cell = (v) => (typeof v === "string" ? v : fmtGrouped(v));
  for (let i = 0; i < n; i++) t.append(el("tr", {}, ...names.map((k) => el("td", { class: typeof cols[k][i] === "string" ? "l" : null, "data-value": cols[k][i] ?? "" }, cell(cols[k][i])))));
  return t;
}

// ------------------------------------------------------------------ results

export function selectedCases(res) {
  const boxes = [...document.querySelectorAll("#case-choice input[type=checkbox]")];
  if (!boxes.length) return res.cases.filter((c) => c.profile && c.profile.depth.length);
  const on = new Set(boxes.filter((b) => b.checked).map((b) => +b.value));
  return res.cases.filter((c) => on.has(c.number) && c.profile && c.profile.depth.length);
}

export function drawCharts(res) {
  const cases = selectedCases(res);
  profileChart("chart-deflection", "deflection", "Deflection", res, cases);
  profileChart("chart-moment", "moment", "Bending moment", res, cases);
  profileChart("chart-shear", "shear", "Shear", res, cases);
  profileChart("chart-soil-reaction", "soil_reaction", "Soil reaction", res, cases);
  profileChart("chart-stiffness", "bending_stiffness", "Bending stiffness", res, cases);
}
