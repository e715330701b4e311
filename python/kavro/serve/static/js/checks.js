// Live checks: the deck is checked by the engine's input checks shortly
// after the last keystroke, and a readable deck refills the forms.

import { updateRunBlock, updateStale } from "./deckstate.js";
import { drawProfile } from "./drawing.js";
import { renderForms } from "./forms.js";
import { renderStudyForm } from "./study.js";
import { showErrors, text } from "./textview.js";
import { $, api, state } from "./util.js";

// Forms that cannot show the text's deck would show (and, edited, write back)
// an older deck: they are frozen under a note until the text is readable again.
export function formsInStep(ok, why) {
  const note = $("forms-note");
  $("forms").inert = !ok;
  $("forms").classList.toggle("out-of-step", !ok);
  note.hidden = ok;
  note.textContent = ok ? "" : `The forms show an earlier version of the deck and are locked: the text cannot be shown in them (${why}). Fix the text, or undo (Ctrl-Z).`;
}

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
    if (parsed) formsInStep(parsed.ok, parsed.error);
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
