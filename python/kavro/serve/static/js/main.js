// The kavro serve page: deck forms and text view kept in step through the
// server's deck classes (/api/parse, /api/compose), live checks
// (/api/check), runs (/api/run), charts (ECharts), tables, the report and a
// small study view (/api/study). This module wires the page together.

import { checkNow, formsInStep, scheduleCheck } from "./checks.js";
import { confirmDiscard, recordText, redo, undo, updateStale } from "./deckstate.js";
import { drawProfile } from "./drawing.js";
import { composeNow, renderForms } from "./forms.js";
import { run, searchReport } from "./results.js";
import { setText, showErrors, text, updateGutter } from "./textview.js";
import { $, api, charts, download, el, fileStem, state } from "./util.js";

export function showTab(name) {
  for (const b of document.querySelectorAll(".tabs button")) b.classList.toggle("active", b.dataset.tab === name);
  for (const t of ["forms", "text", "study", "group"]) $(`tab-${t}`).hidden = t !== name;
  if (name === "study" && charts["study-chart"]) charts["study-chart"].resize();
}

// A deck replaced as a whole: a new start for unsaved changes and the water table.
async function replaceDeck(deckText, fileName) {
  state.fileName = fileName;
  state.water = null;
  state.unitsNote = "";
  state.formError = null;
  setText(deckText);
  state.dirty = false;
  await checkNow(false);
}

export async function loadExample(name) {
  const js = await api(`/api/examples/${encodeURIComponent(name)}`);
  await replaceDeck(js.deck, name);
}

// Ctrl-Z / Ctrl-Y (and Ctrl-Shift-Z) undo and redo edits of the deck, in the
// forms and the text alike; the study's and the report's fields keep their own.
function onKey(ev) {
  if (!(ev.ctrlKey || ev.metaKey) || ev.altKey) return;
  const k = ev.key.toLowerCase();
  if (k !== "z" && k !== "y") return;
  if (ev.target.closest && ev.target.closest("#tab-study, .report-tools")) return;
  ev.preventDefault();
  if (document.activeElement && document.activeElement.matches("#forms input, #forms select")) document.activeElement.blur();
  if (k === "y" || ev.shiftKey) redo(); else undo();
}

export async function start() {
  for (const b of document.querySelectorAll(".tabs button")) b.addEventListener("click", () => showTab(b.dataset.tab));
  $("deck-text").addEventListener("input", () => {
    updateGutter([]);
    state.dirty = true;
    recordText(text(), true);
    updateStale();
    scheduleCheck(false);
  });
  document.addEventListener("keydown", onKey, true);
  $("deck-text").addEventListener("scroll", () => { $("gutter").scrollTop = $("deck-text").scrollTop; });
  $("run").addEventListener("click", run);
  $("report-search").addEventListener("input", searchReport);
  $("save").addEventListener("click", () => {
    const lines = text().split("\n");
    const at = lines.findIndex((l) => l.trim() === "TITLE");
    download(`${fileStem(at >= 0 ? lines.slice(at + 1, at + 6) : undefined)}.inp`, text());
    state.dirty = false;
  });
  $("open").addEventListener("click", (ev) => { if (!confirmDiscard("Opening a deck")) ev.preventDefault(); });
  $("open").addEventListener("change", async (ev) => {
    const f = ev.target.files[0];
    if (!f) return;
    await replaceDeck(await f.text(), f.name);
    ev.target.value = "";
  });
  $("new").addEventListener("click", async () => {
    if (!confirmDiscard("A new deck")) return;
    const js = await api("/api/new");
    state.model = js.model;
    state.geometry = js.geometry;
    state.fileName = null;
    state.water = null;
    state.formError = null;
    formsInStep(true);
    renderForms();
    drawProfile();
    showTab("forms");
    await composeNow();
    state.dirty = false;
  });
  $("example").addEventListener("change", () => {
    const name = $("example").value;
    if (!name) return;
    if (!confirmDiscard(`The example ${name}`)) { $("example").value = ""; return; }
    loadExample(name);
  });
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
