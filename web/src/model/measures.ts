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
  /** Every control of the main window. */
  all: Box | null;
  /** The temperature's bar, labels and box. */
  temperature: Box | null;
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

// The size the window takes where there is room for it.
const kPreferredWidth = 460, kPreferredHeight = 680;
// Room around its client area for its border and title bar, as for a window
// manager's frame on the desktop.
const kFrameAllowance = 8, kTitleAllowance = 32;
// Narrower than this, the window leaves the temperature control uncovered
// only at the cost of its graph.
const kComfortableWidth = 340;
// Beside every control of the main window, it may be this narrow.
const kNarrowWidth = 300;
const kTitleBarHeight = 24, kBorder = 1;

/** The client area the window takes beside Caja in the free area: beside all
 * the main window's controls where there is room, else beside the
 * temperature control, else the largest strip around Caja; never over Caja. */
export function placeBesideCaja(around: MainWindowBoxes): Box | null {
  const free = around.free;
  const caja = around.caja ? intersect(around.caja, free) : free;
  const fits = (strip: Box, width: number): Box | null => {
    const room = inset(strip);
    if (!valid(room) || room.right - room.left < width) return null;
    const w = Math.min(room.right - room.left, kPreferredWidth);
    const h = Math.min(room.bottom - room.top, kPreferredHeight);
    // Next to what it stands beside.
    const left = strip.left === free.left ? room.right - w : room.left;
    return { left, top: room.top, right: left + w, bottom: room.top + h };
  };
  const { all, temperature } = around;
  if (all && all.left <= caja.left) {
    const placed =
      fits({ left: all.right, top: free.top, right: free.right, bottom: free.bottom }, kNarrowWidth) ??
      fits({ left: free.left, top: free.top, right: all.left, bottom: free.bottom }, kNarrowWidth);
    if (placed) return placed;
  }
  if (temperature && temperature.left >= caja.right) {
    const placed = fits(
      { left: temperature.right, top: free.top, right: free.right, bottom: free.bottom },
      kComfortableWidth,
    );
    if (placed) return placed;
  }
  const rooms: Box[] = [
    { left: caja.right, top: free.top, right: free.right, bottom: free.bottom },
    { left: free.left, top: free.top, right: caja.left, bottom: free.bottom },
    { left: free.left, top: caja.bottom, right: free.right, bottom: free.bottom },
    { left: free.left, top: free.top, right: free.right, bottom: caja.top },
  ];
  let best: Box | null = null;
  for (const r of rooms) {
    const room = inset(r);
    if (!valid(room)) continue;
    const w = Math.min(room.right - room.left, kPreferredWidth);
    const h = Math.min(room.bottom - room.top, kPreferredHeight);
    if (!best || w * h > (best.right - best.left) * (best.bottom - best.top))
      best = { left: room.left, top: room.top, right: room.left + w, bottom: room.top + h };
  }
  return best;
}

function inset(b: Box): Box {
  return {
    left: b.left + kFrameAllowance,
    top: b.top + kTitleAllowance,
    right: b.right - kFrameAllowance,
    bottom: b.bottom - kFrameAllowance,
  };
}
function intersect(a: Box, b: Box): Box {
  return {
    left: Math.max(a.left, b.left),
    top: Math.max(a.top, b.top),
    right: Math.min(a.right, b.right),
    bottom: Math.min(a.bottom, b.bottom),
  };
}
const valid = (b: Box) => b.right > b.left && b.bottom > b.top;

export class MeasuresWindow {
  readonly element: HTMLElement;
  private view: FormView;
  private canvas: HTMLCanvasElement | null = null;
  private timers = new Timers((name) => this.timer(name));
  private drawn = "";
  private data: MeasuresData;

  constructor(
    private m: Module,
    private paused: boolean,
    private around: () => MainWindowBoxes,
    private closed: () => void,
  ) {
    this.data = json<MeasuresData>(m, m._tv_measures_form(1));
    const win = pageWindow("measures", this.data.caption, () => this.close());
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
    const client = placeBesideCaja(around) ?? {
      left: free.left + kFrameAllowance,
      top: free.top + kTitleAllowance,
      right: Math.min(free.right - kFrameAllowance, free.left + kFrameAllowance + kPreferredWidth),
      bottom: Math.min(free.bottom - kFrameAllowance, free.top + kTitleAllowance + kPreferredHeight),
    };
    const w = Math.max(1, client.right - client.left), h = Math.max(1, client.bottom - client.top);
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
    this.timers.stopAll();
    this.element.remove();
    formEvent(this.m, "frmMesures", "close", "");
    this.closed();
  }
}
