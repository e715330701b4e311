// Small helpers shared by the page's modules: element building, the
// server's JSON API, number formats, the page state and downloads.

export const $ = (id) => document.getElementById(id);
export const el = (tag, attrs = {}, ...kids) => {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs)) {
    if (k === "class") e.className = v;
    else if (k.startsWith("on")) e.addEventListener(k.slice(2), v);
    else if (v !== undefined && v !== null && v !== false) e.setAttribute(k, v === true ? "" : v);
  }
  for (const k of kids.flat()) if (k !== null && k !== undefined) e.append(k.nodeType ? k : String(k));
  return e;
};

export const state = { model: null, geometry: null, result: null, schema: null, seq: 0, composeSeq: 0, running: false };
export const charts = {};

export async function api(path, body) {
  const opt = body === undefined ? {} : { method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify(body) };
  const r = await fetch(path, opt);
  let js = null;
  try { js = await r.json(); } catch (e) { js = { detail: `the server answered ${r.status}` }; }
  if (!r.ok) throw new Error(js.detail || `the server answered ${r.status}`);
  return js;
}

// Axis labels: thousands separators, no exponent for everyday magnitudes.
const GROUPED = new Intl.NumberFormat("en-US", { maximumSignificantDigits: 6 });
export const axisFmt = (v) => (v !== 0 && (Math.abs(v) >= 1e9 || Math.abs(v) < 1e-4) ? v.toExponential(2).replace(/\.?0+e/, "e") : GROUPED.format(v));

// A value as the report prints it: at least p significant digits and never
// fewer than the digits before the decimal point (6366006 stays 6366006).
export const fmt = (v, p = 6) => {
  if (v === null || v === undefined || Number.isNaN(v)) return "";
  if (typeof v !== "number") return String(v);
  if (!Number.isFinite(v)) return v > 0 ? "∞" : "−∞";
  if (v !== 0 && Math.abs(v) < 1e-3) return v.toExponential(p - 1);
  const whole = v === 0 ? 1 : Math.floor(Math.log10(Math.abs(v))) + 1;
  return String(+v.toPrecision(Math.min(21, Math.max(p, whole))));
};
// The same with thousands separators, for tables read by people.
export const fmtGrouped = (v, p = 6) => {
  const s = fmt(v, p);
  if (!/^-?\d+(\.\d+)?$/.test(s)) return s;
  const [i, d] = s.split(".");
  return i.replace(/\B(?=(\d{3})+(?!\d))/g, ",") + (d ? `.${d}` : "");
};

// A file name from a deck's title or opened file, as the server names the PDF:
// whole, in letters, digits, "-", "_" and ".", other runs of characters "_".
// TITLE: the title of the deck the file belongs to (text or lines), else the forms'.
export const fileStem = (title) => {
  const first = (t) => (Array.isArray(t) ? t.find((x) => x && x.trim()) || "" : String(t || "").split("\n").find((x) => x.trim()) || "");
  const src = state.fileName ? state.fileName.replace(/\.[^.]*$/, "") : first(title ?? state.model?.title).trim();
  return src.replace(/[^A-Za-z0-9._-]+/g, "_").replace(/^[._]+|[._]+$/g, "") || "deck";
};

export function download(name, data, isUrl = false, type = "text/plain") {
  const href = isUrl ? data : URL.createObjectURL(data instanceof Blob ? data : new Blob([data], { type }));
  const a = el("a", { download: name, href });
  document.body.append(a);
  a.click();
  a.remove();
}
