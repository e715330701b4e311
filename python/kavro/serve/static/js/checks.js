// Live checks: the deck is checked by the engine's input checks shortly
// after the last keystroke, and a readable deck refills the forms.

import { updateRunBlock, updateStale } from "./deckstate.js";
import { drawProfile } from "./drawing.js";
import { renderForms } from "./forms.js";
import { renderStudyForm } from "./study.js";
import { showErrors, text } from "./textview.js";
import { $, api, state } from "./util.js";

export let checkTimer = null;
export function scheduleCheck(fromForms = false) {
  clearTimeout(checkTimer);
  checkTimer = setTimeout(() => checkNow(fromForms), 350);
}

export async function checkNow(fromForms) {
  const seq = ++state.seq;
  const t = text();
  if (!t.trim()) { showErrors([]); return; }
  try {
    const [chk, parsed] = await Promise.all([api("/api/check", { deck: t }), fromForms ? null : api("/api/parse", { deck: t })]);
    if (seq !== state.seq) return;
    const extra = parsed && !parsed.ok && !(chk.errors || []).length ? `The forms cannot show this deck: ${parsed.error}` : null;
    if (state.runText !== t) showErrors(chk.errors, chk.warnings, extra);
    if (parsed && parsed.ok) state.formError = null;  // the text refills the forms: they agree again
    if (!state.running && state.runText !== t && !state.formError) $("status").textContent = chk.ok ? "Input checked: no errors" : `Input check: ${chk.status_text}`;
    if (parsed && parsed.ok) {
      state.model = parsed.model;
      state.geometry = parsed.geometry;
      renderForms();
      drawProfile();
      renderStudyForm();
      updateRunBlock();
      updateStale();
    }
  } catch (e) {
    if (seq === state.seq) showErrors([{ text: e.message }]);
  }
}
