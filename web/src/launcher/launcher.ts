// Velkano in the page, the site's start page: the screen's window, the
// calibration window that times its hidden gas, and the menu window with its
// water, panels and gas, from which the model program opens in this tab.
import { FormEvent, Module, formEvent, json, loadCore, withStrings } from "../common/core.js";
import { fetchCatalogue, fetchStartCatalogue } from "../common/languages.js";
import { useTexts } from "../common/documents.js";
import { FormData, FormPatch, FormView, Pointer, centredInPage, cssColour, cssFont, kTwipsPerPixel, mergeForm, useFontFallbacks } from "../common/form.js";
import { commonHost, keepOffline } from "../common/host.js";
import { PictureBox } from "../common/picture.js";
import { Timers } from "../common/timers.js";
import { kReadable, markTouch, menuButton, readableLabels } from "../common/fit.js";
import { InfoPanel, isInfoPanel } from "./panels.js";

/** What a launcher window sends besides its form. */
interface WindowAttributes {
  name: string;
  fore: number;
  visible: boolean;
  closed: boolean;
  maximized: boolean;
  hasBackImage: boolean;
  font: string;
  fontSize: number;
  fontBold: boolean;
  pointers: Record<string, Pointer>;
}
type WindowData = FormData & WindowAttributes;
type WindowPatch = FormPatch & WindowAttributes;

interface LauncherData {
  scaleFactor: number;
  pointer: Pointer;
  windows: WindowPatch[];
}

const cursors: Record<Pointer, string> = {
  default: "",
  arrow: "default",
  cross: "crosshair",
  hand: "pointer",
  hourglass: "wait",
  custom: "default",
};

class WindowLayer {
  readonly element: HTMLElement;
  readonly view: FormView;
  private boxes = new Map<string, PictureBox>();
  private panels = new Map<string, InfoPanel>();
  private background: PictureBox | null = null;
  readonly timers: Timers;

  constructor(
    private page: LauncherPage,
    public data: WindowData,
  ) {
    this.element = document.createElement("div");
    this.element.className = "form launcher-window";
    this.element.dataset.window = data.name;
    if (data.hasBackImage) {
      const canvas = document.createElement("canvas");
      canvas.className = "backdrop";
      // The window's painted background: nothing to read.
      canvas.setAttribute("aria-hidden", "true");
      this.element.append(canvas);
      this.background = new PictureBox(canvas);
    }
    document.body.append(this.element);
    this.timers = new Timers((name) => page.event(data.name, "timer", name));
    this.view = new FormView(this.element, data, {
      labelsSizedByForm: true,
      makeElement: (c) => {
        if (c.kind !== "picture") return null;
        if (isInfoPanel(c.name)) {
          // The panels are their text, where the desktop has pictures of it.
          const panel = new InfoPanel(c.name);
          this.panels.set(c.name, panel);
          return panel.element;
        }
        const box = document.createElement("div");
        // The box is the picture a screen reader names; its canvas, the pixels.
        box.setAttribute("role", "img");
        const canvas = document.createElement("canvas");
        canvas.setAttribute("aria-hidden", "true");
        box.append(canvas);
        this.boxes.set(c.name, new PictureBox(canvas));
        box.addEventListener("click", () => page.event(data.name, "click", c.name));
        box.addEventListener("mousemove", (e) => {
          e.stopPropagation();
          page.event(data.name, "mousemove", c.name);
        });
        return box;
      },
      event: (kind, name) => page.event(data.name, kind, name),
    });
    this.element.addEventListener("mousemove", () => page.event(data.name, "mousemove", ""));
    this.element.style.font = cssFont(data.font, data.fontSize, data.fontBold, false);
    // On a narrow page the menus are one button.
    if (this.view.menubar)
      menuButton(this.element, withStrings(page.m, ["menuButton"], (p) => page.m.UTF8ToString(page.m._tv_model_text(p))));
  }

  /** The page size the labels were last made readable for. */
  private readableAt = "";

  sync(d: WindowData, changed: Set<string> | null, menus: boolean, scaleFactor: number) {
    this.data = d;
    const shown = d.visible && !d.closed;
    this.element.style.display = shown ? "" : "none";
    this.element.style.background = cssColour(d.back);
    this.element.style.color = cssColour(d.fore);
    // The tab keeps the program's name (the page's title), not a window's caption.
    this.view.sync(d, changed, menus);
    // A box the core names is a picture; one it does not (the calibration's
    // invisible gas) is nothing to a screen reader.
    for (const name of this.boxes.keys()) {
      const el = this.view.element(name);
      el?.setAttribute("role", el.hasAttribute("aria-label") ? "img" : "none");
    }
    for (const [name, p] of Object.entries(d.pointers)) {
      const el = this.view.element(name);
      if (el) el.style.cursor = cursors[p] ?? "";
    }
    // A hidden window's timers run as long as the core keeps them on.
    this.timers.sync(d.timers);
    if (!shown) return;
    this.place(scaleFactor);
    this.drawBoxes();
  }

  private place(f: number) {
    const w = this.view.client.clientWidth, h = this.view.client.clientHeight;
    // A narrow page: the menus' button, and texts that grow to be read.
    if (this.view.menubar) document.body.classList.toggle("small", window.innerWidth < kNarrow);
    const at = `${w}x${h}`;
    if (at !== this.readableAt && this.view.menubar && smallOrTouch()) {
      this.readableAt = at;
      requestAnimationFrame(() =>
        readableLabels(
          this.data.controls
            .filter((c) => c.kind === "label" && c.visible)
            .map((c) => this.view.element(c.name))
            .filter((e): e is HTMLElement => !!e),
          w,
        ),
      );
    }
    const { left, top } = this.data.maximized ? centredInPage(this.page.m, f) : { left: 0, top: 0 };
    this.view.surface.style.left = `${left}px`;
    this.view.surface.style.top = `${top}px`;
    if (!this.view.menubar) this.stack(window.innerWidth < kNarrow);
    if (this.background) {
      // Below the menu bar, or below the menus' button on a narrow page.
      const button = this.element.querySelector<HTMLElement>(".menu-button");
      const top = this.view.menubar ? this.view.menubar.element.offsetHeight || button?.offsetHeight || 0 : 0;
      this.background.canvas.style.top = `${top}px`;
      this.compose(this.background, "", w, h);
    }
  }

  /** On a narrow page the calibration's texts (its caption and its growing
   * row of marks) stand one under the other, centred across the page, and
   * its box (the gas it times, drawn as the window's ground) is kept inside
   * the page; on a wider one, all stand where the window puts them. */
  private stack(narrow: boolean) {
    const labels = this.data.controls.filter((c) => c.visible && (c.kind === "label" || c.kind === "picture"));
    if (!narrow) {
      const stacked = labels.filter((c) => this.view.element(c.name)?.classList.contains("stacked"));
      for (const c of stacked) this.view.element(c.name)!.classList.remove("stacked");
      if (stacked.length) this.view.sync(this.data, new Set(stacked.map((c) => c.name)), false);
      return;
    }
    const client = this.view.client.getBoundingClientRect();
    const surface = this.view.surface.getBoundingClientRect();
    let below = -Infinity;
    for (const c of labels) {
      const el = this.view.element(c.name);
      if (!el) continue;
      el.classList.add("stacked");
      if (c.kind === "picture") {
        const room = Math.max(1, client.width - 2 * kStackMargin);
        const w = Math.min(c.widthPx, room);
        const at = Math.min(Math.max(el.getBoundingClientRect().left, client.left + kStackMargin), client.right - kStackMargin - w);
        el.style.left = `${at - surface.left}px`;
        el.style.width = `${w}px`;
        continue;
      }
      Object.assign(el.style, {
        left: `${client.left + kStackMargin - surface.left}px`,
        width: `${Math.max(1, client.width - 2 * kStackMargin)}px`,
        minWidth: "0",
        maxWidth: "none",
        height: "auto",
        whiteSpace: "normal",
        textAlign: "center",
        justifyContent: "center",
        flexWrap: "wrap",
      });
      if (el.offsetTop < below) el.style.top = `${below}px`;
      below = el.offsetTop + el.offsetHeight + kStackMargin;
    }
  }

  /** Composes a box, or the window's background for a box of "", in the core
   * and shows what changed. */
  private compose(box: PictureBox, name: string, w: number, h: number) {
    const m = this.page.m;
    const ratio = window.devicePixelRatio || 1;
    const n = withStrings(m, [this.data.name, name], (a, b) => m._tv_launcher_compose(a, b, w, h, ratio));
    box.show(m, n, w, h);
  }

  /** Whether each panel's text is readable at the size the window gives it. */
  private readable = new Map<string, { key: string; readable: boolean }>();

  private drawBoxes() {
    const m = this.page.m;
    for (const c of this.data.controls) {
      const panel = this.panels.get(c.name);
      if (panel && c.visible) {
        const [title, html] = ["title", "html"].map((part) =>
          withStrings(m, [c.name, part], (a, b) => m.UTF8ToString(m._tv_launcher_panel(a, b))),
        );
        // On a small or touch screen, a panel whose text would be too small
        // to read is a sheet of the page's width, its "Tancar" below it.
        const key = `${c.widthPx}x${c.heightPx}\0${title}\0${html}`;
        let known = this.readable.get(c.name);
        if (known?.key !== key) {
          panel.show(title, html, c.widthPx, c.heightPx);
          known = { key, readable: panel.textSize >= kReadable };
          this.readable.set(c.name, known);
        }
        const small = smallOrTouch();
        const sheet = small && !known.readable;
        panel.element.classList.toggle("sheet", sheet);
        const closer = this.view.element(closerOf[c.name]);
        closer?.classList.toggle("sheet-close", sheet);
        // Its "Tancar" readable too where the panel stays as it is.
        if (closer && small && !sheet && parseFloat(getComputedStyle(closer).fontSize) < kReadable)
          closer.style.fontSize = `${kReadable}px`;
        if (sheet) {
          const button = this.element.querySelector<HTMLElement>(".menu-button");
          const top = (this.view.menubar?.element.offsetHeight || button?.offsetHeight || 0) + kSheetGap;
          const height = Math.max(kSheetLeast, window.innerHeight - top - kCloseRow);
          panel.element.style.setProperty("--sheet-top", `${top}px`);
          panel.element.style.setProperty("--sheet-height", `${height}px`);
          panel.show(title, html, window.innerWidth - 2 * kSheetGap, height, kReadable);
        } else {
          panel.show(title, html, c.widthPx, c.heightPx, small ? kReadable : 0);
        }
      }
      const box = this.boxes.get(c.name);
      if (box && c.visible) this.compose(box, c.name, c.widthPx, c.heightPx);
    }
  }
}

class LauncherPage {
  private layers = new Map<string, WindowLayer>();
  private syncing = false;

  constructor(readonly m: Module) {}

  async start() {
    const m = this.m;
    m._tv_launcher_make();
    this.tellSizes();
    window.addEventListener("resize", () => {
      this.tellSizes();
      this.sync();
    });
    m._tv_launcher_start();
    this.sync();
  }

  private tellSizes() {
    for (const name of ["ControlPantalla", "Optim_Boles", "frmMenu"])
      withStrings(this.m, [name], (p) =>
        this.m._tv_launcher_outer(p, window.innerWidth * kTwipsPerPixel, window.innerHeight * kTwipsPerPixel),
      );
  }

  /** Timer events handled so far, by "window/timer" (benchmarks count them). */
  ticks: Record<string, number> = {};

  event(window: string, kind: FormEvent, name: string) {
    if (kind === "menu") document.body.classList.remove("menus-open");
    if (kind === "timer") this.ticks[`${window}/${name}`] = (this.ticks[`${window}/${name}`] ?? 0) + 1;
    // "Idioma": the chosen language's catalogue first.
    const language = kind === "menu" && name.startsWith("Idioma_") ? name.slice(7) : null;
    if (language) {
      void fetchCatalogue(this.m, language).then(() => {
        formEvent(this.m, window, kind, name);
        document.documentElement.lang = language;
        this.sync();
      });
      return;
    }
    formEvent(this.m, window, kind, name);
    this.sync();
  }

  sync() {
    if (this.syncing) return;
    this.syncing = true;
    try {
      const d = json<LauncherData>(this.m, this.m._tv_launcher_forms(0));
      for (const w of d.windows) {
        const layer = this.layers.get(w.name);
        if (!layer) {
          const { whole: _w, ...data } = w;
          const made = new WindowLayer(this, data as WindowData);
          this.layers.set(w.name, made);
          made.sync(made.data, null, true, d.scaleFactor);
          continue;
        }
        const changed = mergeForm(layer.data, w);
        const { controls: _c, menus: _m, whole: _w, ...rest } = w;
        Object.assign(layer.data, rest);
        layer.sync(layer.data, w.whole ? null : changed, w.menus !== undefined, d.scaleFactor);
      }
      document.body.style.cursor = cursors[d.pointer] ?? "";
    } finally {
      this.syncing = false;
    }
  }

  /** The window shown now (tests). */
  current(): string {
    for (const [name, layer] of this.layers) if (layer.data.visible && !layer.data.closed) return name;
    return "";
  }
}

/** Below this page width (CSS px) the menu window's menus are one button. */
const kNarrow = 600;
/** A panel shown as a sheet: its margin, the row for its "Tancar" below it
 * and its least height (its text scrolls where it does not fit). */
const kSheetGap = 6;
const kCloseRow = 60;
const kSheetLeast = 120;
/** The margin of the calibration's texts on a narrow page. */
const kStackMargin = 8;
/** Each panel's "Tancar" button. */
const closerOf: Record<string, string> = { picSobre: "cmdSobre", picRecom: "cmdRecom" };

function smallOrTouch() {
  return window.innerWidth < kNarrow || document.body.classList.contains("touch");
}

async function main() {
  markTouch();
  const m = await loadCore(commonHost());
  useFontFallbacks(m);
  useTexts((name) => withStrings(m, [name], (p) => m.UTF8ToString(m._tv_model_text(p))));
  const page = new LauncherPage(m);
  (window as any).tulvenes = { page, module: m };
  keepOffline();
  await fetchStartCatalogue(m);
  await page.start();
}

main();
