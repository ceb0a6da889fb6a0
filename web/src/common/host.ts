// The page's side of the port that both programs share: documents in a new
// tab, the clipboard where the browser allows it, message boxes in the page,
// saved files as downloads, the model program in this same tab.
import { Host } from "./core.js";
import { ReportWriter, download, openDocument, pageText } from "./documents.js";
import { drawingPng } from "./drawing.js";
import { cssFont, kTwipsPerPixel } from "./form.js";

const reports = new ReportWriter();

export function showMessage(text: string, caption: string) {
  const box = document.createElement("div");
  box.className = "window message";
  box.setAttribute("role", "alertdialog");
  box.setAttribute("aria-label", caption);
  const bar = document.createElement("div");
  bar.className = "titlebar";
  bar.textContent = caption;
  const body = document.createElement("p");
  body.textContent = text;
  const ok = document.createElement("button");
  ok.textContent = pageText("ok", "D'acord");
  ok.addEventListener("click", () => box.remove());
  box.append(bar, body, ok);
  document.body.append(box);
  ok.focus();
}

let measurer: CanvasRenderingContext2D | null = null;

/** The service worker that keeps the site for use without a network. Its
 * scope takes the folder's address without the slash too ("/tulvenes" as
 * well as "/tulvenes/") where the server allows it; otherwise the folder. */
export function keepOffline() {
  const workers = navigator.serviceWorker;
  if (!workers) return;
  const folder = new URL("./", document.baseURI).pathname;
  const bare = folder.length > 1 ? folder.slice(0, -1) : folder;
  workers
    .register("sw.js", { scope: bare })
    .catch(() => workers.register("sw.js"))
    .then(async () => {
      // What this page loaded past the worker is kept as well: what came
      // before the worker ran, and what the page asked for while the worker,
      // active already, had yet to take it over (or a reload past it);
      // each load named as it ends.
      const ready = await workers.ready;
      const keep = (urls: string[]) => (workers.controller ?? ready.active)?.postMessage({ keep: urls });
      const unseen = (entries: PerformanceEntryList) =>
        entries.filter((e) => !((e as PerformanceResourceTiming).workerStart > 0)).map((e) => e.name);
      new PerformanceObserver((list) => {
        const urls = unseen(list.getEntries());
        if (urls.length) keep(urls);
      }).observe({ type: "resource" });
      keep([location.href, ...unseen(performance.getEntriesByType("resource"))]);
    })
    .catch(() => {
      // Served where workers are not allowed (not https, not localhost): online only.
    });
}

export function commonHost(): Host {
  return {
    // The documents lie beside the pages, in the same folder as on the desktop.
    openDocument,
    wordOpen: (path: string) => reports.open(path),
    wordShow: () => reports.show(),
    wordPaste: (text: string) => reports.paste(text),
    clipboard(text: string) {
      navigator.clipboard?.writeText(text).catch(() => {});
    },
    messageBox: showMessage,
    startProgram(path: string) {
      if (!/Brismar$/.test(path.replace(/\\/g, "/"))) return false;
      location.assign(new URL("model.html", document.baseURI).href);
      return true;
    },
    endProgram() {
      // A page may not close its own tab: leaving either program shows the
      // launcher again (its count kept, so straight at its menu), never an
      // empty page. The notes stay with the tab.
      location.assign(new URL("./", document.baseURI).href);
    },
    saveFile(name: string, type: string, bytes: Uint8Array<ArrayBuffer>) {
      try {
        download(name, bytes, type);
        return true;
      } catch {
        return false;
      }
    },
    drawingPng,
    measureLabel(font: string, points: number, bold: boolean, italic: boolean, text: string) {
      measurer ??= document.createElement("canvas").getContext("2d");
      measurer!.font = cssFont(font, points, bold, italic);
      const m = measurer!.measureText(text);
      const height = Math.ceil(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent);
      return [(Math.ceil(m.width) + 2) * kTwipsPerPixel, height * kTwipsPerPixel];
    },
  };
}
