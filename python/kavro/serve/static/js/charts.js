// Charts (ECharts, SVG renderer) and tables of columns.

import { text } from "./textview.js";
import { $, axisFmt, charts, download, el, fmt } from "./util.js";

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

export function chartIn(id, option, name) {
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
export function depthMarks(res, tip) {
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
    legend: { bottom: 0, type: "scroll", selected: { "nominal moment capacity": capacityShown } },
    grid: { left: 58, right: 22, top: 40, bottom: 70 },
    tooltip: { trigger: "axis", axisPointer: { type: "cross", axis: "y" }, valueFormatter: (v) => fmt(v) },
    xAxis: { type: "value", name: `${label.toLowerCase()} (${units[col] || ""})`, nameLocation: "middle", nameGap: 22, splitNumber: 4, scale: col === "bending_stiffness", axisLabel: { formatter: axisFmt, hideOverlap: true } },
    yAxis: { type: "value", name: `depth (${units.depth || ""})`, nameLocation: "start", nameGap: 6, nameTextStyle: { align: "right" }, inverse: true, min: 0, axisLabel: { formatter: (v) => fmt(v, 4) } },
    series,
  }, `${col}`);
}

export function xyChart(id, title, xName, yName, series, extra = {}) {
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
export function tableOf(cols, caption, testid, units = {}) {
  const names = Object.keys(cols);
  const n = names.length ? cols[names[0]].length : 0;
  const t = el("table", { "data-testid": testid }, caption ? el("caption", {}, caption) : null,
    el("tr", {}, ...names.map((k) => el("th", {}, units[k] ? `${k} (${units[k]})` : k))));
  const cell = (v) => (typeof v === "string" ? v : fmt(v));
  for (let i = 0; i < n; i++) t.append(el("tr", {}, ...names.map((k) => el("td", { class: typeof cols[k][i] === "string" ? "l" : null }, cell(cols[k][i])))));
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
