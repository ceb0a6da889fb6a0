// Brismar in the page: the main window's form, Caja drawn from the core's
// picture and circles, its timers, and the help and measurements windows
// inside the page.
import { Host, Module, formEvent, json, loadCore, withStrings } from "../common/core.js";
import { ControlData, FormData, FormPatch, FormView, centredInPage, cssColour, cssFont, kTwipsPerPixel, mergeForm, useFontFallbacks } from "../common/form.js";
import { PictureBox } from "../common/picture.js";
import { Timers } from "../common/timers.js";
import { commonHost, keepOffline, showMessage } from "../common/host.js";
import { Box, MainWindowBoxes, MeasuresWindow, union } from "./measures.js";
import { keepClear, pageWindow } from "../common/windows.js";
import { SurfaceFit, markTouch, menuButton, readableColour } from "../common/fit.js";
import { pageText, useTexts } from "../common/documents.js";
import { fetchStartCatalogue } from "../common/languages.js";
import { WaterButtons } from "./water.js";

/** What the main window sends besides its form; the help window's place
 * and sizes in pixels. */
interface ModelWindow {
  windowFontSize: number;
  scaleFactor: number;
  /** The controls of the temperature, which the measurements window keeps clear of. */
  temperatureControls: string[];
  help: {
    open: boolean;
    left: number;
    top: number;
    width: number;
    height: number;
    textWidth: number;
    textHeight: number;
    fontSize: number;
  };
}
type ModelForm = FormData & ModelWindow;
/** After the first time, what the main window sends besides its form comes
 * only when it changed. */
type ModelPatch = FormPatch & Partial<ModelWindow>;

/** How far from a particle a finger's tap still reaches it (CSS px on screen). */
const kFingerReach = 22;

/** Below this page width (CSS px) the page lays the model out for a phone. */
const kSmallestDesktop = 800;
/** The water's buttons' distance from the page's corner (the style sheet's). */
const kWaterMargin = 12;

class ModelPage {
  private view!: FormView;
  private caja: PictureBox | null = null;
  private cajaData: ControlData | null = null;
  private timers = new Timers((name) => this.timer(name));
  private help: HTMLElement | null = null;
  /** The measurements window while it is open. */
  measures: MeasuresWindow | null = null;
  private data!: ModelForm;
  /** The water's items as buttons too. */
  private water = new WaterButtons((item) => this.menu(item));
  /** Ticks of the animation so far (tests count them). */
  ticks = 0;

  constructor(
    readonly m: Module,
    private root: HTMLElement,
  ) {}

  /** No timer runs by itself: the ticks come from step() (scenes, tests). */
  paused = false;

  private fit!: SurfaceFit;

  start(seed: number, fixedClock: number) {
    const ratio = window.devicePixelRatio || 1;
    // A phone's page gets the layout of a small computer's screen, which the
    // page then rearranges (SurfaceFit); a larger page, the desktop's own.
    const phone = window.innerWidth < kSmallestDesktop;
    this.m._tv_model_start(
      (phone ? 1024 : window.innerWidth) * kTwipsPerPixel,
      (phone ? 768 : window.innerHeight) * kTwipsPerPixel,
      ratio,
      seed,
      fixedClock,
    );
    this.data = json<ModelForm>(this.m, this.m._tv_model_form(1));
    document.title = this.data.caption;
    this.view = new FormView(this.root, this.data, {
      makeElement: (c) => {
        if (c.name !== "Caja") return null;
        // The box is the picture a screen reader names and describes; the
        // canvas inside it is only its pixels.
        const box = document.createElement("div");
        box.setAttribute("role", "img");
        const canvas = document.createElement("canvas");
        canvas.setAttribute("aria-hidden", "true");
        box.append(canvas);
        this.caja = new PictureBox(canvas, true);
        // A tap on a particle marks it, as a click does.
        box.addEventListener("pointerdown", (e) => {
          const r = canvas.getBoundingClientRect();
          // The box may be shown larger or smaller than its layout's size.
          const k = r.width > 0 ? canvas.offsetWidth / r.width : 1;
          const button = e.button === 2 ? 2 : e.button === 1 ? 4 : 1;
          const shift = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
          let x = (e.clientX - r.left) * k * kTwipsPerPixel;
          let y = (e.clientY - r.top) * k * kTwipsPerPixel;
          // A finger is broad: its tap goes to the nearest particle within reach.
          if (e.pointerType === "touch") [x, y] = this.nearestCircle(x, y, (kFingerReach * k) * kTwipsPerPixel);
          formEvent(this.m, "Brismar", "mousedown", "Caja", { button, shift, x, y });
          this.sync();
        });
        return box;
      },
      event: (kind, name) => {
        if (kind === "menu") this.menu(name);
        else if (kind === "click") {
          formEvent(this.m, "Brismar", "click", name);
          this.sync();
        }
      },
      scrolled: (_name, value) => this.scroll(value),
    });
    document.addEventListener("keydown", (e) => this.shortcut(e));
    // Windows in the page leave the temperature control uncovered where they can.
    keepClear(() => (window.innerWidth < 600 ? null : this.boxes().temperature));
    // The menus' one button on a narrow screen.
    menuButton(this.root, this.text("menuButton"));
    markTouch();
    this.fit = new SurfaceFit(this.view.surface, (n) => this.view.element(n), [
      ["Caja"],
      ["VScrollTemp", "txtTemp", "lblTempMax", "lblTempMin", "lblTemp"],
    ]);
    // A turned tablet or a resized window: laid out again, the state kept.
    const refit = () => {
      this.place(true);
      this.placeWater();
      this.measures?.place();
    };
    window.addEventListener("resize", refit);
    screen.orientation?.addEventListener?.("change", refit);
    this.applySync(this.data);
  }

  private shortcut(e: KeyboardEvent) {
    if (!e.ctrlKey || e.altKey) return;
    // Keys typed in a text (the notes, the help) or in a window of its own stay there.
    if ((e.target as Element | null)?.closest?.("textarea, input, .window")) return;
    const want = `Ctrl+${e.key.toUpperCase()}`;
    const find = (list: ModelForm["menus"]): string | null => {
      for (const m of list) {
        if (m.shortcut === want) return m.name;
        const c = find(m.children);
        if (c) return c;
      }
      return null;
    };
    const name = find(this.data.menus);
    if (!name) return;
    e.preventDefault();
    this.menu(name);
  }

  private timer(name: string) {
    if (name === "tmrRellotge") this.ticks++;
    formEvent(this.m, "Brismar", "timer", name);
    this.sync();
  }

  /** The polite live region that says what changed in the vessel. */
  private live: HTMLElement | null = null;
  private heard = "";
  private toTell: string | null = null;
  private toldAt = -Infinity;
  private telling = 0;

  /** Says, at most once a second, the sentences of the vessel's description
   * that are new: a crystal landed, the solution is saturated, the stirring
   * ended. A count that only moves on (particles dissolved) is not news. */
  private tell(description: string) {
    if (!this.live) {
      this.live = document.createElement("div");
      this.live.className = "live";
      this.live.setAttribute("role", "status");
      this.live.setAttribute("aria-live", "polite");
      document.body.append(this.live);
    }
    if (description === (this.toTell ?? this.heard)) return;
    this.toTell = description;
    if (this.telling) return;
    this.telling = window.setTimeout(
      () => {
        this.telling = 0;
        const now = this.toTell ?? this.heard;
        this.toTell = null;
        const gist = (t: string) => t.replace(/[0-9]+/g, "#");
        const before = new Set(this.heard.split(/(?<=\.)\s+/).map(gist));
        const news = now.split(/(?<=\.)\s+/).filter((t) => t && !before.has(gist(t)));
        this.heard = now;
        if (news.length) {
          this.live!.textContent = news.join(" ");
          this.toldAt = performance.now();
        }
      },
      Math.max(0, this.toldAt + 1000 - performance.now()),
    );
  }

  /** The centre of the circle shown nearest to (x, y) in Caja (twips), if
   * one lies within `reach`; else (x, y) itself. */
  private nearestCircle(x: number, y: number, reach: number): [number, number] {
    const m = this.m;
    const n = m._tv_model_circles();
    const f = new Float32Array(m.HEAPU8.buffer, m._tv_circles(), n * 6);
    let best: [number, number] = [x, y];
    let bestDistance = reach;
    for (let i = 0; i < n; i++) {
      const cx = f[i * 6 + 2] + f[i * 6 + 4] / 2, cy = f[i * 6 + 3] + f[i * 6 + 5] / 2;
      const d = Math.hypot(cx - x, cy - y);
      if (d <= Math.max(f[i * 6 + 4] / 2, 1)) return [x, y];  // on a circle already
      if (d < bestDistance) {
        bestDistance = d;
        best = [cx, cy];
      }
    }
    return best;
  }

  /** A text of the model's table by its name. */
  text(name: string): string {
    return withStrings(this.m, [name], (p) => this.m.UTF8ToString(this.m._tv_model_text(p)));
  }

  /** A click on the menu item of this name. */
  menu(name: string) {
    document.body.classList.remove("menus-open");
    formEvent(this.m, "Brismar", "menu", name);
    this.sync();
  }

  /** The pupil moves the temperature's scroll bar to this value. */
  scroll(value: number) {
    formEvent(this.m, "Brismar", "change", "VScrollTemp", { value });
    this.sync();
  }

  /** n ticks of the animation, the fixed clock moving 20 ms before each. */
  step(n: number) {
    for (let k = 0; k < n; k++) {
      this.m._tv_model_advance_clock(0.02);
      this.timer("tmrRellotge");
    }
  }

  /** Caja's picture and circles as bytes: width and height, the 0xAARRGGBB
   * words, the count of circles and each as fill, border, left, top, width,
   * height, then what its canvas shows: width, height and the bytes red,
   * green, blue, alpha of each pixel (little-endian), base64. */
  dump(): string {
    const m = this.m;
    const w = m._tv_model_caja_width(), h = m._tv_model_caja_height();
    const n = m._tv_model_circles();
    const canvas = this.caja!.canvas;
    const shown = canvas.getContext("2d")!.getImageData(0, 0, canvas.width, canvas.height).data;
    const at = 12 + w * h * 4 + n * 24;
    const bytes = new Uint8Array(at + 8 + shown.length);
    const v = new DataView(bytes.buffer);
    v.setInt32(0, w, true);
    v.setInt32(4, h, true);
    bytes.set(new Uint8Array(m.HEAPU8.buffer, m._tv_model_caja_pixels(), w * h * 4), 8);
    v.setInt32(8 + w * h * 4, n, true);
    bytes.set(new Uint8Array(m.HEAPU8.buffer, m._tv_circles(), n * 24), 12 + w * h * 4);
    v.setInt32(at, canvas.width, true);
    v.setInt32(at + 4, canvas.height, true);
    bytes.set(shown, at + 8);
    let s = "";
    for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(s);
  }

  /** Brings the page in line with what the core changed since the last sync. */
  sync() {
    const patch = json<ModelPatch>(this.m, this.m._tv_model_form(0));
    // A tick that changed nothing of the form (the particles moving): only
    // the vessel's picture and whether the animation rests.
    if (!patch.whole && patch.controls.length === 0 && Object.keys(patch).every((k) => k === "whole" || k === "controls")) {
      this.drawCaja();
      this.syncTimers();
      return;
    }
    const changed = mergeForm(this.data, patch);
    const { controls: _c, menus: _m, whole: _w, ...rest } = patch;
    Object.assign(this.data, rest);
    this.applySync(this.data, patch.whole ? null : changed, patch.menus !== undefined);
  }

  /** The form's timers; while nothing moves, the animation's rests until the
   * next event. */
  private syncTimers() {
    const timers = this.paused ? {} : { ...this.data.timers };
    if (this.m._tv_model_at_rest()) delete timers.tmrRellotge;
    this.timers.sync(timers);
  }

  private applySync(d: ModelForm, changed: Set<string> | null = null, menus = true) {
    this.data = d;
    this.root.style.background = cssColour(d.back);
    this.view.sync(d, changed, menus);
    for (const c of d.controls)
      if (c.kind === "label" && c.visible && (!changed || changed.has(c.name))) {
        const el = this.view.element(c.name);
        if (el) readableColour(el);
      }
    if (menus) this.water.sync(d.menus);
    this.cajaData = d.controls.find((c) => c.name === "Caja") ?? null;
    this.drawCaja();
    if (this.cajaData) this.tell(this.cajaData.accessibleDescription);
    this.syncTimers();
    for (const c of d.commands) {
      if (c.window === "frmAjuda" && (c.kind === "open" || c.kind === "front")) this.openHelp(c.kind === "open");
      if (c.window === "frmMesures") this.openMeasures();
    }
    if (!d.help.open && this.help) {
      this.help.remove();
      this.help = null;
    }
    this.place();
    // (Only when the items may have come or gone: no layout read every tick.)
    if (menus) this.placeWater();
  }

  private drawCaja() {
    if (!this.caja || !this.cajaData) return;
    const count = this.m._tv_model_caja_compose(window.devicePixelRatio || 1);
    this.caja.show(this.m, count, this.cajaData.widthPx, this.cajaData.heightPx);
  }

  /** The layout fitted to the page: the desktop's, centred as the desktop
   * centres it in its window, or the small screen's own. */
  private place(force = false) {
    const width = this.view.client.clientWidth, height = this.view.client.clientHeight;
    const bodyText = (11 * this.data.scaleFactor);
    if (!this.fit.fit(this.data.controls, width, height, bodyText, force)) return;
    const r = this.fit.result;
    document.body.classList.toggle("small", r.small);
    // A scroll bar that came with the small layout takes its width: once more.
    const client = this.view.client;
    if (r.small && client.clientWidth < width) {
      this.fit.fit(this.data.controls, client.clientWidth, client.clientHeight, bodyText, true);
    }
    const s = this.view.surface.style;
    if (r.small) {
      s.left = s.top = "0px";
    } else if (r.scale < 1) {
      s.left = `${Math.max(0, Math.round((width - r.width) / 2))}px`;
      s.top = "0px";
    } else {
      const { left, top } = centredInPage(this.m, this.data.scaleFactor);
      s.left = `${left}px`;
      s.top = `${top}px`;
    }
  }

  /** The water's buttons under Caja as the page shows it, but in the small
   * screen's layout, whose blocks leave them the page's corner. */
  private placeWater() {
    const caja = this.view.element("Caja");
    const small = document.body.classList.contains("small");
    const controls = [...this.view.surface.querySelectorAll<HTMLElement>(".ctl")]
      .filter((e) => e !== caja && !caja?.contains(e))
      .map((e) => e.getBoundingClientRect());
    this.water.place(!small && caja ? caja.getBoundingClientRect() : null, caja ? [caja.getBoundingClientRect(), ...controls] : controls, kWaterMargin);
    // The small layout scrolls: room below its last block, so that all of it
    // can be brought above the buttons in the corner.
    const w = this.water.element;
    this.view.surface.style.paddingBottom = small && !w.hidden ? `${w.offsetHeight + 2 * kWaterMargin}px` : "";
  }

  /** Opened once, brought forward after, as the desktop's window. */
  private openMeasures() {
    if (this.measures) {
      this.measures.front();
      return;
    }
    this.measures = new MeasuresWindow(
      this.m,
      this.paused,
      () => this.boxes(),
      () => {
        this.measures = null;
        this.sync();
      },
      () => this.sync(),
    );
  }

  /** Where Caja and the main window's controls lie in the page now. */
  private boxes(): MainWindowBoxes {
    const origin = this.view.surface.getBoundingClientRect();
    const menus = this.view.menubar?.element.getBoundingClientRect().bottom ?? 0;
    const free: Box = { left: 0, top: Math.round(menus), right: window.innerWidth, bottom: window.innerHeight };
    const out: MainWindowBoxes = { free, caja: null, solubility: null, temperature: null, controls: [] };
    for (const c of this.data.controls) {
      if (c.container) continue;
      // Where the page shows it (moved and scaled by the layout), else where the form has it.
      const el = this.view.element(c.name);
      const r = c.visible && el ? el.getBoundingClientRect() : null;
      const b: Box =
        r && r.width > 0
          ? { left: r.left, top: r.top, right: r.right, bottom: r.bottom }
          : {
              left: origin.left + c.leftPx,
              top: origin.top + c.topPx,
              right: origin.left + c.leftPx + c.widthPx,
              bottom: origin.top + c.topPx + c.heightPx,
            };
      out.controls.push(b);
      if (c.name === "Caja") out.caja = b;
      if (c.name === "frSolubilitat") out.solubility = b;
      if (this.data.temperatureControls.includes(c.name)) out.temperature = union(out.temperature, b);
    }
    return out;
  }

  private openHelp(afresh: boolean) {
    const h = this.data.help;
    if (this.help && !afresh) {
      (this.help.querySelector("textarea") as HTMLTextAreaElement).focus();
      return;
    }
    this.help?.remove();
    const win = pageWindow("help", pageText("help", "Ajuda"), () => {
      win.remove();
      this.help = null;
      formEvent(this.m, "frmAjuda", "close", "");
      this.sync();
    });
    win.style.left = `${h.left}px`;
    win.style.top = `${h.top}px`;
    win.style.width = `${h.width}px`;
    win.style.height = `${h.height}px`;
    const text = document.createElement("textarea");
    text.value = this.m.UTF8ToString(this.m._tv_model_help_text()).replace(/\r\n/g, "\n");
    // To read, as the desktop's help text is: not to edit.
    text.readOnly = true;
    text.setAttribute("aria-label", pageText("help", "Ajuda"));
    text.style.width = `${h.textWidth}px`;
    text.style.height = `${h.textHeight}px`;
    text.style.font = cssFont("Arial", h.fontSize, false, false);
    win.append(text);
    this.help = win;
    text.setSelectionRange(0, 0);
    text.focus();
  }
}

async function main() {
  const host: Host = commonHost();
  const m = await loadCore(host);
  useFontFallbacks(m);
  useTexts((name) => withStrings(m, [name], (p) => m.UTF8ToString(m._tv_model_text(p))));
  const params = new URLSearchParams(location.search);
  await fetchStartCatalogue(m);
  const page = new ModelPage(m, document.getElementById("app")!);
  page.paused = params.has("paused");
  page.start(Number(params.get("seed") ?? 0), Number(params.get("clock") ?? 0));
  // For the tests and for a curious teacher's console.
  (window as any).tulvenes = { page, module: m, showMessage };
  keepOffline();
}

main();
