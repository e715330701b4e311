// The text view: the deck's text with line numbers, and the errors shown
// with their lines, in the text and beside the form part they belong to.

import { recordText, updateStale } from "./deckstate.js";
import { showTab } from "./main.js";
import { $, el, state } from "./util.js";

export const text = () => $("deck-text").value;

// The deck's text replaced (a form change, an example, undo): one step of
// the history unless it is undo or redo itself.
export function setText(t, record = true) {
  $("deck-text").value = t;
  updateGutter([]);
  if (record) recordText(t);
  updateStale();
}

export function updateGutter(badLines) {
  const n = text().split("\n").length;
  const bad = new Set(badLines);
  const g = $("gutter");
  g.replaceChildren(...Array.from({ length: n }, (_, i) => el("span", { class: bad.has(i + 1) ? "bad" : null }, `${i + 1}\n`)));
  g.scrollTop = $("deck-text").scrollTop;
}

export function gotoLine(n) {
  showTab("text");
  const ta = $("deck-text");
  const lines = ta.value.split("\n");
  let start = 0;
  for (let i = 0; i < n - 1 && i < lines.length; i++) start += lines[i].length + 1;
  ta.focus();
  ta.setSelectionRange(start, start + (lines[n - 1] || "").length);
  ta.scrollTop = Math.max(0, (n - 5) * 16);
}

export function showErrors(errors, warnings = [], extra = null) {
  const box = $("error");
  box.replaceChildren();
  const lines = [];
  for (const e of errors || []) {
    const row = el("div");
    if (e.line) {
      lines.push(e.line);
      row.append(el("span", { class: "line", onclick: () => gotoLine(e.line) }, `Line ${e.line}`), ": ");
    }
    row.append((e.code ? `${e.code}: ` : "") + e.text);
    box.append(row);
  }
  state.fieldErrors = (errors || []).filter((e) => e.line).map((e) => ({ line: e.line, text: e.text }));
  placeFieldErrors();
  for (const w of warnings || []) box.append(el("div", { class: "warn" }, `Warning ${w.code ?? ""}: ${w.text}${w.count > 1 ? ` (reported ${w.count} times)` : ""}`));
  if (extra) box.append(el("div", {}, extra));
  updateGutter(lines);
}

// The form part a deck line belongs to: the block keyword above it.
export const BLOCK_FIELDSETS = { TITLE: "fs-title", OPTIONS: "fs-options", SECTIONS: "fs-sections", "SOIL LAYERS": "fs-layers", LOADING: "fs-loads" };
export const BLOCK_KEYWORDS = /^(TITLE|OPTIONS|SECTIONS|SOIL LAYERS|LOADING|AXIAL THRUST LOADS|TIP SHEAR|PILE BATTER AND SLOPE|GROUP EFFECT FACTORS|GROUPEFF|LRFD LOADS|LRFD FACTORS AND CASES|SOIL MOVEMENTS|DEPTHS OF PRINTED P-Y CURVES|FOUNDATION STIFFNESS|PILE PUSHOVER ANALYSIS DATA|PILE BUCKLING ANALYSIS DATA|END)\s*$/;
export function fieldsetOfLine(n) {
  const lines = text().split("\n");
  for (let i = Math.min(n, lines.length) - 1; i >= 0; i--) {
    const m = BLOCK_KEYWORDS.exec(lines[i].trimEnd());
    if (m) return BLOCK_FIELDSETS[m[1]] || "fs-modes";
  }
  return "fs-title";
}

export function placeFieldErrors() {
  document.querySelectorAll("#forms .fielderr").forEach((e) => e.remove());
  document.querySelectorAll("#forms fieldset.bad").forEach((f) => f.classList.remove("bad"));
  for (const e of state.fieldErrors || []) {
    const fs = $(fieldsetOfLine(e.line));
    if (!fs) continue;
    fs.classList.add("bad");
    const first = e.text.split("\n").map((l) => l.trim()).filter((l) => l && !/^\*+/.test(l))[0] || e.text;
    fs.querySelector("legend").after(el("div", { class: "fielderr", "data-line": e.line }, `Line ${e.line}: ${first}`));
  }
}
