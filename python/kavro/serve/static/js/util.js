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

export const axisFmt = (v) => (Math.abs(v) >= 1e5 || (Math.abs(v) < 1e-3 && v !== 0) ? v.toExponential(1) : +v.toPrecision(3)).toString();
export const fmt = (v, p = 6) => (v === null || v === undefined || Number.isNaN(v)) ? "" : (Math.abs(v) >= 1e-3 || v === 0 ? +v.toPrecision(p) : v.toExponential(p - 1)).toString();

export function download(name, data, isUrl = false) {
  const a = el("a", { download: name, href: isUrl ? data : URL.createObjectURL(new Blob([data], { type: "text/plain" })) });
  document.body.append(a);
  a.click();
  a.remove();
}
