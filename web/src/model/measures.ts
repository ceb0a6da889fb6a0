// Brismar's measurements window inside the page: its form rendered by the
// form renderer, the solubility graph painted from the core's drawing, its
// own timer, placed beside Caja as the desktop places it on the screen.
import { Module, formEvent, json } from "../common/core.js";
import { DrawingData, paintOnCanvas } from "../common/drawing.js";
import { ControlData, FormData, FormPatch, FormView, kTwipsPerPixel, mergeForm } from "../common/form.js";
import { Timers } from "../common/timers.js";
import { pageWindow } from "../common/windows.js";

interface MeasuresData extends FormData {
  open: boolean;
}

/** A rectangle of the page in CSS pixels, its right and bottom exclusive. */
export interface Box {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

/** Where the main window's parts lie in the page. */
export interface MainWindowBoxes {
  /** The page below the main window's menu bar, which the window leaves in view. */
  free: Box;
  caja: Box | null;
  /** The frame with the solubility boxes. */
  solubility: Box | null;
  /** The temperature's bar, labels and box. */
  temperature: Box | null;
  /** Every control of the main window. */
  controls: Box[];
}

export function union(a: Box | null, b: Box): Box {
  if (!a) return { ...b };
  return {
    left: Math.min(a.left, b.left),
    top: Math.min(a.top, b.top),
    right: Math.max(a.right, b.right),
    bottom: Math.max(a.bottom, b.bottom),
  };
}

// The size the window takes where there is room for it, and the room around
// its client area for its border and title bar (the core's rule has the same).
const kPreferredWidth = 460, kPreferredHeight = 680;
const kFrameAllowance = 8, kTitleAllowance = 32;
const kTitleBarHeight = 24, kBorder = 1;

/** The client area the core's rule gives the window in the page: where the
 * pupil left it, else beside every control of the main window, else beside
 * Caja, the solubility boxes and the temperature control; null without room. */
export function placeBesideCaja(m: Module, around: MainWindowBoxes): Box | null {
  const none: Box = { left: 0, top: 0, right: 0, bottom: 0 };
  const boxes = [around.free, around.caja ?? none, around.solubility ?? none, around.temperature ?? none, ...around.controls];
  const p = m._malloc(boxes.length * 16);
  try {
    boxes.forEach((b, i) => m.HEAP32.set([b.left, b.top, b.right, b.bottom].map(Math.round), p / 4 + 4 * i));
    const q = m._tv_measures_place(p, boxes.length);
    if (!q) return null;
    const [left, top, right, bottom] = m.HEAP32.subarray(q / 4, q / 4 + 4);
    return { left, top, right, bottom };
  } finally {
    m._free(p);
  }
}

export class MeasuresWindow {
  readonly element: HTMLElement;
  private view: FormView;
  private canvas: HTMLCanvasElement | null = null;
  private timers = new Timers((name) => this.timer(name));
  private drawn = "";
  private data: MeasuresData;
  /** The client area place() gave the window. */
  private placed: Box | null = null;

  constructor(
    private m: Module,
    private paused: boolean,
    private around: () => MainWindowBoxes,
    private closed: () => void,
    /** After each of its own events: the main window follows what it changed. */
    private changed: () => void = () => {},
  ) {
    this.data = json<MeasuresData>(m, m._tv_measures_form(1));
    // Placed by its own rule, beside Caja.
    const win = pageWindow("measures", this.data.caption, () => this.close(), true);
    win.dataset.window = "frmMesures";
    win.tabIndex = -1;
    this.element = win;
    this.view = new FormView(win, this.data, {
      makeElement: (c) => {
        if (c.name !== "picGrafica") return null;
        // The box is the picture for a screen reader; the canvas only paints it.
        const box = document.createElement("div");
        box.setAttribute("role", "img");
        const canvas = document.createElement("canvas");
        canvas.setAttribute("aria-hidden", "true");
        box.append(canvas);
        this.canvas = canvas;
        return box;
      },
      event: (kind, name) => {
        if (kind !== "click") return;
        formEvent(this.m, "frmMesures", "click", name);
        this.sync();
        this.changed();
      },
    });
    this.view.surface.style.left = "0px";
    this.view.surface.style.top = "0px";
    this.place();
    this.front();
  }

  /** Places the window beside Caja and its controls in its client area. */
  place() {
    const around = this.around();
    const free = around.free;
    const client = placeBesideCaja(this.m, around) ?? {
      left: free.left + kFrameAllowance,
      top: free.top + kTitleAllowance,
      right: Math.min(free.right - kFrameAllowance, free.left + kFrameAllowance + kPreferredWidth),
      bottom: Math.min(free.bottom - kFrameAllowance, free.top + kTitleAllowance + kPreferredHeight),
    };
    const w = Math.max(1, client.right - client.left), h = Math.max(1, client.bottom - client.top);
    this.placed = { left: client.left, top: client.top, right: client.left + w, bottom: client.top + h };
    const s = this.element.style;
    s.left = `${client.left - kBorder}px`;
    s.top = `${client.top - kTitleBarHeight - kBorder}px`;
    s.width = `${w}px`;
    s.height = `${h + kTitleBarHeight}px`;
    this.m._tv_measures_layout(w * kTwipsPerPixel, h * kTwipsPerPixel);
    this.sync();
  }

  /** Brings the window forward with the keyboard's focus in it. */
  front() {
    if (document.body.lastElementChild !== this.element) document.body.append(this.element);
    const first = [...this.element.querySelectorAll<HTMLButtonElement>(".ctl.button")].find(
      (b) => !b.disabled && b.offsetParent !== null,
    );
    (first ?? this.element).focus();
  }

  sync() {
    const patch = json<FormPatch & { open: boolean }>(this.m, this.m._tv_measures_form(0));
    const changed = mergeForm(this.data, patch);
    this.data.open = patch.open;
    this.view.sync(this.data, patch.whole ? null : changed, patch.menus !== undefined);
    this.timers.sync(this.paused || !this.data.open ? {} : this.data.timers);
    for (const c of this.data.commands) if (c.kind === "front") this.front();
    this.drawGraph(this.data.controls.find((c) => c.name === "picGrafica"));
  }

  private drawGraph(c: ControlData | undefined) {
    if (!this.canvas || !c || !c.visible) return;
    const ratio = window.devicePixelRatio || 1;
    const w = c.widthPx, h = c.heightPx;
    if (w <= 0 || h <= 0) return;
    const text = this.m.UTF8ToString(this.m._tv_measures_graph(w, h));
    const key = `${ratio}|${text}`;
    if (key === this.drawn) return;
    this.drawn = key;
    paintOnCanvas(this.canvas, JSON.parse(text) as DrawingData, ratio);
  }

  private timer(name: string) {
    formEvent(this.m, "frmMesures", "timer", name);
    this.sync();
  }

  close() {
    // Moved by the pupil: the core keeps the place for the next opening.
    const p = this.placed;
    if (p) {
      const r = this.element.getBoundingClientRect();
      const dx = Math.round(r.left) - (p.left - kBorder);
      const dy = Math.round(r.top) - (p.top - kTitleBarHeight - kBorder);
      if (dx || dy) this.m._tv_measures_moved(p.left + dx, p.top + dy, p.right + dx, p.bottom + dy);
    }
    this.timers.stopAll();
    this.element.remove();
    formEvent(this.m, "frmMesures", "close", "");
    this.closed();
  }
}
