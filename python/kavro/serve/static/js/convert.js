// Changing the unit system converts every value of the deck (US customary
// and SI, through /api/convert) and says so; generic units keep the values.

import { checkNow } from "./checks.js";
import { modelChanged, renderForms } from "./forms.js";
import { setText, text } from "./textview.js";
import { $, api, state } from "./util.js";

const NAMES = { USCS: "US customary", SI: "SI", GENERAL: "generic" };

function note(msg) {
  state.unitsNote = msg;
  const n = $("units-note");
  if (n) n.textContent = msg;
  $("status").textContent = msg;
}

export async function changeUnits(to) {
  const m = state.model;
  const from = m.options.units;
  if (from === to) return;
  if (from === "GENERAL" || to === "GENERAL") {
    m.options.units = to;
    state.unitsNote = `Unit system now ${NAMES[to]}: the values are kept as they are (generic units are never converted).`;
    modelChanged(true);
    note(state.unitsNote);
    return;
  }
  $("status").textContent = `Converting the deck to ${NAMES[to]} units…`;
  try {
    const js = await api("/api/convert", { deck: text(), to: to === "USCS" ? "US" : "SI" });
    state.dirty = true;
    setText(js.deck);
    await checkNow(false);
    note(`Converted every value of the deck from ${NAMES[from]} to ${NAMES[to]} units (${to === "SI"
      ? "ft → m, in → mm or m, lb → kN, in-lb → kN-m, psi → kPa, pcf → kN/m³"
      : "m → ft, mm or m → in, kN → lb, kN-m → in-lb, kPa → psi, kN/m³ → pcf"}).`);
  } catch (e) {
    renderForms();  // the choice goes back to the deck's unit system
    note(`Not converted: ${e.message}. The deck stays in ${NAMES[from]} units.`);
  }
}
