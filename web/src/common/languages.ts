// The interface's catalogues in the page: the programs speak Catalan of
// themselves, and the page fetches the compiled catalogue of another language
// (catalogues/<code>.mo, made from po/<code>.po) before the core needs it:
// the one a program starts in, or the one the launcher is switched to. A
// catalogue that cannot be fetched leaves the texts in Catalan.
import { Module, withStrings } from "./core.js";

const fetched = new Set<string>(["ca"]);

/** Fetches and hands the core the catalogue of `code`, once. */
export async function fetchCatalogue(m: Module, code: string): Promise<void> {
  if (fetched.has(code)) return;
  try {
    const r = await fetch(`catalogues/${encodeURIComponent(code)}.mo`);
    if (!r.ok) return;
    const bytes = new Uint8Array(await r.arrayBuffer());
    const p = m._malloc(bytes.length);
    m.HEAPU8.set(bytes, p);
    const added = withStrings(m, [code], (c) => m._tv_add_catalogue(c, p, bytes.length));
    m._free(p);
    if (added) fetched.add(code);
  } catch {
    // Offline before it was ever fetched: Catalan.
  }
}

/** The catalogue of the language a program started now takes, before it starts. */
export async function fetchStartCatalogue(m: Module): Promise<string> {
  const code = m.UTF8ToString(m._tv_start_language());
  await fetchCatalogue(m, code);
  document.documentElement.lang = code;
  return code;
}
