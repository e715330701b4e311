// What the page knows about the deck beyond its text: undo and redo of the
// deck's versions, unsaved changes, a form value the deck refused (which
// blocks Run) and whether the results on screen belong to the current deck.

import { checkNow } from "./checks.js";
import { setText, text } from "./textview.js";
import { $, state } from "./util.js";

const hist = { past: [], future: [], current: null, timer: null };
const LIMIT = 200;

// A new version of the deck's text; typing is gathered into one step.
export function recordText(t, typing = false) {
  clearTimeout(hist.timer);
  if (typing) { hist.timer = setTimeout(() => recordText(text()), 600); return; }
  if (hist.current === null) { hist.current = t; return; }
  if (t === hist.current) return;
  hist.past.push(hist.current);
  if (hist.past.length > LIMIT) hist.past.shift();
  hist.current = t;
  hist.future = [];
}

async function restore(t, what) {
  state.formError = null;
  setText(t, false);
  state.dirty = true;
  updateRunBlock();
  $("status").textContent = what;
  await checkNow(false);
}

export async function undo() {
  clearTimeout(hist.timer);
  const now = text();
  if (state.formError) {  // a refused form value: back to what the deck holds
    await restore(now, "Undone: the forms show the deck again");
    return;
  }
  if (now !== hist.current && hist.current !== null) recordText(now);
  if (!hist.past.length) { $("status").textContent = "Nothing to undo"; return; }
  hist.future.push(hist.current);
  hist.current = hist.past.pop();
  await restore(hist.current, "Undone");
}

export async function redo() {
  clearTimeout(hist.timer);
  if (!hist.future.length) { $("status").textContent = "Nothing to redo"; return; }
  hist.past.push(hist.current);
  hist.current = hist.future.pop();
  await restore(hist.current, "Redone");
}

// ------------------------------------------------------------------ refused form values

// A value typed in a form that the deck refused: the deck's text keeps its
// last accepted value, so Run waits until the form and the text agree.
export function setFormError(message, field) {
  state.formError = { message, field };
  updateRunBlock();
  markRefusedField();
  updateStale();
}

export function clearFormError() {
  if (!state.formError) return;
  state.formError = null;
  updateRunBlock();
  markRefusedField();
  updateStale();
}

export function markRefusedField() {
  document.querySelectorAll("#forms .refused").forEach((e) => { e.classList.remove("refused"); e.removeAttribute("aria-invalid"); });
  document.querySelectorAll("#forms .refusal").forEach((e) => e.remove());
  const fe = state.formError;
  if (!fe || !fe.field) return;
  const inp = document.querySelector(`#forms [data-field="${CSS.escape(fe.field)}"]`);
  if (!inp) return;
  inp.classList.add("refused");
  inp.setAttribute("aria-invalid", "true");
  const note = document.createElement("span");
  note.className = "refusal";
  note.textContent = ` ${fe.message}`;
  const label = inp.closest("label");
  if (label) label.append(note); else inp.after(note);
}

export function updateRunBlock() {
  // Run stays clickable while a value is refused (a fix typed just before
  // the click is taken first), but runs nothing until the deck accepts it
  const run = $("run");
  run.disabled = !!state.running;
  run.classList.toggle("blocked", !!state.formError);
  run.setAttribute("aria-disabled", state.formError ? "true" : "false");
  run.title = state.formError ? `Not run while a form value is refused: ${state.formError.message}` : "";
  if (state.formError && !state.running) {
    $("status").textContent = `Cannot run: ${state.formError.message} (the deck keeps its last accepted value)`;
    $("status").dataset.blocked = "true";
  } else {
    delete $("status").dataset.blocked;
  }
}

// ------------------------------------------------------------------ results of another deck

export function updateStale() {
  const stale = !!state.result && (!!state.formError || text() !== state.resultText);
  $("summary").dataset.stale = stale ? "true" : "false";
  $("results").classList.toggle("stale", stale);
  $("stale-note").hidden = !stale;
}

// ------------------------------------------------------------------ unsaved changes

export function confirmDiscard(what) {
  if (!state.dirty || !text().trim()) return true;
  return window.confirm(`${what} replaces the current deck, which has unsaved changes. Discard them?`);
}
