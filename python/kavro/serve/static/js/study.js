// The study view: one or two values of the deck varied over a range.

import { chartIn, tableOf, twoAxisNames } from "./charts.js";
import { text } from "./textview.js";
import { paramLabel } from "./labels.js";
import { $, api, axisFmt, el, fmt, state } from "./util.js";

export function numericFields(obj, path = "", out = []) {
  if (Array.isArray(obj)) obj.forEach((v, i) => numericFields(v, path ? `${path}.${i}` : `${i}`, out));
  else if (obj && typeof obj === "object") {
    for (const [k, v] of Object.entries(obj)) if (k !== "type" && k !== "options" && k !== "title") numericFields(v, path ? `${path}.${k}` : k, out);
  } else if (typeof obj === "number") out.push([path, obj]);
  return out;
}

export function renderStudyForm() {
  const box = $("study-form");
  if (!state.model) return;
  const fields = numericFields(state.model).filter(([p]) => !/distributed|points\.\d|factors/.test(p));
  const prev = [...box.querySelectorAll("select")].map((s) => s.value);
  const param = (k) => {
    const sel = el("select", { id: `study-field-${k}` }, el("option", { value: "" }, k === 1 ? "(choose a value)" : "(none)"), ...fields.map(([p, v]) => el("option", { value: p, selected: prev[k - 1] === p }, `${paramLabel(p, state.model)} = ${fmt(v)}`)));
    const from = el("input", { type: "number", step: "any", id: `study-from-${k}`, placeholder: "from" });
    const to = el("input", { type: "number", step: "any", id: `study-to-${k}`, placeholder: "to" });
    const n = el("input", { type: "number", id: `study-n-${k}`, value: k === 1 ? 5 : 3, min: 1, max: 20 });
    sel.addEventListener("change", () => { const v = fields.find(([p]) => p === sel.value)?.[1]; if (v !== undefined) { from.value = +(v * 0.5).toPrecision(4); to.value = +(v * 1.5).toPrecision(4); } });
    return el("div", { class: "small" }, `Parameter ${k}: `, sel, " from ", from, " to ", to, " in ", n, " steps");
  };
  box.replaceChildren(el("p", { class: "hint" }, "Vary one or two values of the current deck over a range; each point is a run of its own."),
    param(1), param(2), el("button", { type: "button", id: "study-run", onclick: runStudy }, "Run the study"), el("span", { id: "study-status", class: "small" }));
}

export async function runStudy() {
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
    const n1 = paramLabel(f1, state.model), n2 = f2 ? paramLabel(f2, state.model) : null;
    const groups = {};
    for (const r of js.rows) {
      const key = `${f2 ? `${n2} = ${fmt(r.params[f2])}, ` : ""}case ${r.case ?? "-"}`;
      (groups[key] = groups[key] || []).push(r);
    }
    const series = [];
    for (const [k, rows] of Object.entries(groups)) {
      if (!rows.some((r) => typeof r.head_deflection === "number")) continue;  // runs that gave no result
      series.push({ name: `head deflection, ${k}`, type: "line", yAxisIndex: 0, data: rows.map((r) => [r.params[f1], r.head_deflection]) });
      series.push({ name: `max moment, ${k}`, type: "line", yAxisIndex: 1, lineStyle: { type: "dashed" }, data: rows.map((r) => [r.params[f1], r.max_moment]) });
    }
    chartIn("study-chart", {
      title: { text: "Study: head deflection and maximum moment", left: 4, textStyle: { fontSize: 13 } },
      grid: { left: 76, right: 76, top: 62, bottom: 60 }, tooltip: { trigger: "axis", valueFormatter: (v) => fmt(v) },
      xAxis: { type: "value", name: n1, nameLocation: "middle", nameGap: 28, scale: true, axisLabel: { formatter: axisFmt, hideOverlap: true } },
      yAxis: twoAxisNames([{ type: "value", name: `head deflection (${u.deflection || ""})`, scale: true, axisLabel: { formatter: axisFmt } },
        { type: "value", name: `max moment (${u.moment || ""})`, scale: true, axisLabel: { formatter: axisFmt } }]),
      series,
      dataZoom: [{ type: "inside", xAxisIndex: 0, filterMode: "none" }],
    }, "study");
    const cols = { [n1]: js.rows.map((r) => r.params[f1]) };
    if (f2) cols[n2] = js.rows.map((r) => r.params[f2]);
    Object.assign(cols, { case: js.rows.map((r) => r.case), head_deflection: js.rows.map((r) => r.head_deflection),
      max_moment: js.rows.map((r) => r.max_moment), head_shear: js.rows.map((r) => r.head_shear) });
    // a run stopped by an error (status above 0, or none) says why in a column of its own
    if (js.rows.some((r) => typeof r.status !== "number" || r.status > 0)) cols.status = js.rows.map((r) => r.status_text || "");
    $("study-table").replaceChildren(tableOf(cols, "Study results", "study-table", js.column_units || {}));
  } catch (e) {
    $("study-status").textContent = ` ${e.message}`;
  }
}
