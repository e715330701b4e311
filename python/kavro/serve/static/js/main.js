// The kavro serve page: deck forms and text view kept in step through the
// server's deck classes (/api/parse, /api/compose), live checks
// (/api/check), runs (/api/run), charts (ECharts), tables, the report and a
// small study view (/api/study). This module wires the page together.

import { checkNow, scheduleCheck } from "./checks.js";
import { drawProfile } from "./drawing.js";
import { composeNow, renderForms } from "./forms.js";
import { run, searchReport } from "./results.js";
import { setText, showErrors, text, updateGutter } from "./textview.js";
import { $, api, charts, download, el, state } from "./util.js";

export function showTab(name) {
  for (const b of document.querySelectorAll(".tabs button")) b.classList.toggle("active", b.dataset.tab === name);
  for (const t of ["forms", "text", "study"]) $(`tab-${t}`).hidden = t !== name;
  if (name === "study" && charts["study-chart"]) charts["study-chart"].resize();
}

export async function loadExample(name) {
  const js = await api(`/api/examples/${encodeURIComponent(name)}`);
  setText(js.deck);
  await checkNow(false);
}

export async function start() {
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
