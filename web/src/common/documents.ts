// The documents of the model in the page: the PDFs in a new tab (the slide
// show too, as the PDF made beside it), the report templates as downloads,
// the notes file in an editor inside the page that keeps its text for the
// browser's session, and the report commands' OpenDocument texts, built here
// from the templates' parts.
import { pageWindow } from "./windows.js";

const kNotesKey = "tulvenes.Dades.txt";

/** The page's own texts, by name (the model's text table), in the language in use. */
let textOf: (name: string) => string = () => "";
export function useTexts(f: (name: string) => string) {
  textOf = f;
}
/** A text of the page's own by name; `catalan` until the module answers. */
export function pageText(name: string, catalan: string): string {
  return textOf(name) || catalan;
}

/** Saves bytes or text under a file name, as a download. */
export function download(name: string, data: BlobPart, type: string) {
  const url = URL.createObjectURL(new Blob([data], { type }));
  clickLink(url, name);
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

/** Follows a link that downloads what it points at under this name. */
function clickLink(href: string, name: string) {
  const a = document.createElement("a");
  a.href = href;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
}

function fileName(path: string) {
  return path.replace(/\\/g, "/").split("/").pop() ?? path;
}

/** What a browser opens in place of a desktop's document: the slide show's PDF. */
const kShownAs: Record<string, string> = { "T_Tulvenes.pps": "Presentacio_Tulvenes.pdf" };

/** Opens a document of the models folder; false when it is not one of them. */
export function openDocument(path: string): boolean {
  let rel = path.replace(/\\/g, "/").replace(/^\/+/, "");
  let name = fileName(rel);
  if (name === "Dades.txt") {
    void openNotes(rel);
    return true;
  }
  if (kShownAs[name]) {
    rel = rel.slice(0, rel.length - name.length) + kShownAs[name];
    name = kShownAs[name];
  }
  const url = new URL(rel, document.baseURI).href;
  if (/\.pdf$/i.test(name)) {
    window.open(url, "_blank", "noopener");
    return true;
  }
  // What the browser cannot show (the .doc templates) downloads.
  clickLink(url, name);
  return true;
}

/** The storage of this tab's session, or null where the browser refuses it. */
function sessionStore(): Storage | null {
  try {
    const s = window.sessionStorage;
    s.getItem(kNotesKey);
    return s;
  } catch {
    return null;
  }
}

let notes: HTMLElement | null = null;

/** The notes file in an in-page editor. What is typed stays while the tab is
 * open (across the launcher and the model), never past it: on a shared
 * computer the next pupil finds the file as it was. "Descarrega" saves it. */
async function openNotes(rel: string) {
  if (notes) {
    notes.querySelector("textarea")!.focus();
    return;
  }
  // Notes an earlier version kept for good in this browser go.
  try {
    localStorage.removeItem(kNotesKey);
  } catch {}
  const store = sessionStore();
  let original = "";
  try {
    const r = await fetch(new URL(rel, document.baseURI));
    original = r.ok ? (await r.text()).replace(/\r\n/g, "\n") : "";
  } catch {}
  let text: string | null = null;
  try {
    text = store?.getItem(kNotesKey) ?? null;
  } catch {}
  if (notes) return;
  const win = pageWindow("notes", "Dades.txt", () => {
    win.remove();
    notes = null;
  });
  const area = document.createElement("textarea");
  area.value = text ?? original;
  area.spellcheck = false;
  area.setAttribute("aria-label", "Dades.txt");
  const keep = () => {
    try {
      store?.setItem(kNotesKey, area.value);
    } catch {
      // A full storage keeps the text only while the page is open.
    }
  };
  area.addEventListener("input", keep);
  if (!store) {
    const warning = document.createElement("p");
    warning.className = "warning";
    warning.setAttribute("role", "status");
    warning.textContent = textOf("notesNotKept");
    win.append(warning);
  }
  const buttons = document.createElement("div");
  buttons.className = "buttons";
  const save = document.createElement("button");
  save.textContent = textOf("notesDownload");
  save.dataset.name = "download";
  save.addEventListener("click", () => download("Dades.txt", area.value.replace(/\n/g, "\r\n"), "text/plain"));
  const clear = document.createElement("button");
  clear.textContent = textOf("notesClear");
  clear.dataset.name = "clear";
  clear.addEventListener("click", () => {
    area.value = original;
    try {
      store?.removeItem(kNotesKey);
    } catch {}
    area.focus();
  });
  buttons.append(save, clear);
  win.append(area, buttons);
  notes = win;
  area.focus();
}

// ---- OpenDocument texts -----------------------------------------------------

const crcTable = (() => {
  const t = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t[n] = c >>> 0;
  }
  return t;
})();

function crc32(data: Uint8Array): number {
  let c = 0xffffffff;
  for (const b of data) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

/** A zip archive with its entries stored, in order (an OpenDocument package
 * needs "mimetype" first and uncompressed). */
export function zipStored(entries: [string, Uint8Array][]): Uint8Array<ArrayBuffer> {
  const enc = new TextEncoder();
  const parts: Uint8Array[] = [];
  const central: Uint8Array[] = [];
  let offset = 0;
  for (const [name, data] of entries) {
    const n = enc.encode(name);
    const crc = crc32(data);
    const local = new DataView(new ArrayBuffer(30));
    local.setUint32(0, 0x04034b50, true);
    local.setUint16(4, 20, true);
    local.setUint16(8, 0, true);
    local.setUint32(14, crc, true);
    local.setUint32(18, data.length, true);
    local.setUint32(22, data.length, true);
    local.setUint16(26, n.length, true);
    parts.push(new Uint8Array(local.buffer), n, data);
    const dir = new DataView(new ArrayBuffer(46));
    dir.setUint32(0, 0x02014b50, true);
    dir.setUint16(4, 20, true);
    dir.setUint16(6, 20, true);
    dir.setUint32(16, crc, true);
    dir.setUint32(20, data.length, true);
    dir.setUint32(24, data.length, true);
    dir.setUint16(28, n.length, true);
    dir.setUint32(42, offset, true);
    central.push(new Uint8Array(dir.buffer), n);
    offset += 30 + n.length + data.length;
  }
  const size = central.reduce((s, p) => s + p.length, 0);
  const end = new DataView(new ArrayBuffer(22));
  end.setUint32(0, 0x06054b50, true);
  end.setUint16(8, entries.length, true);
  end.setUint16(10, entries.length, true);
  end.setUint32(12, size, true);
  end.setUint32(16, offset, true);
  const all = [...parts, ...central, new Uint8Array(end.buffer)];
  const out = new Uint8Array(all.reduce((s, p) => s + p.length, 0));
  let at = 0;
  for (const p of all) {
    out.set(p, at);
    at += p.length;
  }
  return out;
}

function escapeXml(s: string) {
  return s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
}

/** The template's OpenDocument text with `title` in its empty first line. */
export async function buildReport(template: string, title: string | null): Promise<Uint8Array<ArrayBuffer>> {
  const base = new URL(`Arxius_models/odf/${template}/`, document.baseURI);
  const part = async (name: string) => {
    const r = await fetch(new URL(name, base));
    if (!r.ok) throw new Error(`${name}: ${r.status}`);
    return r.text();
  };
  let content = await part("content.xml");
  if (title !== null) {
    content = content.replace(
      '<text:p text:style-name="Title"/>',
      `<text:p text:style-name="Title">${escapeXml(title)}</text:p>`,
    );
  }
  const enc = new TextEncoder();
  return zipStored([
    ["mimetype", enc.encode("application/vnd.oasis.opendocument.text")],
    ["content.xml", enc.encode(content)],
    ["styles.xml", enc.encode(await part("styles.xml"))],
    ["meta.xml", enc.encode(await part("meta.xml"))],
    ["META-INF/manifest.xml", enc.encode(await part("manifest.xml"))],
  ]);
}

/** The word processor of the report commands: it opens a template, takes
 * what is pasted at its start, and once the command is over the page offers
 * the finished text as a download. */
export class ReportWriter {
  private template: string | null = null;
  private pasted: string | null = null;
  private pending = false;

  open(path: string): boolean {
    const name = fileName(path).replace(/\.doc$/i, "");
    if (!["InformFitxa", "InformExemTulvenes"].includes(name)) return false;
    this.template = name;
    this.pasted = null;
    return true;
  }

  show(): boolean {
    if (!this.template) return false;
    if (!this.pending) {
      this.pending = true;
      // After the command's last step (the paste), not before it.
      setTimeout(() => void this.finish(), 0);
    }
    return true;
  }

  paste(text: string): boolean {
    if (!this.template) return false;
    this.pasted = (this.pasted ?? "") + text;
    return true;
  }

  private async finish() {
    this.pending = false;
    const name = this.template!;
    try {
      const odt = await buildReport(name, this.pasted);
      download(`${name}.odt`, odt, "application/vnd.oasis.opendocument.text");
    } catch (e) {
      console.error(`Informe: ${e}`);
    }
  }
}
