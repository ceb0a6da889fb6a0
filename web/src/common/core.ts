// The WebAssembly module of both cores and the few helpers every page needs
// to talk to it: strings and JSON in and out of its memory.
import type { DrawingData } from "./drawing.js";

/** A pointer into the module's memory. */
export type Ptr = number;

/** The module: its memory, and every function of the core's C interface with
 * its types (web/bindings.cpp). Strings go in and out as pointers to UTF-8. */
export interface Module {
  HEAPU8: Uint8Array;
  HEAPU32: Uint32Array;
  HEAPF32: Float32Array;
  HEAP32: Int32Array;
  UTF8ToString(p: Ptr): string;
  stringToUTF8(s: string, p: Ptr, n: number): void;
  lengthBytesUTF8(s: string): number;
  _malloc(n: number): Ptr;
  _tv_start_language(): Ptr;
  _tv_add_catalogue(code: Ptr, bytes: Ptr, size: number): number;
  _free(p: Ptr): void;

  // Both programs
  _tv_screen_factor(widthTwips: number, heightTwips: number): number;
  /** Left and top (two doubles, pixels) of a layout of factor f centred in an area (twips). */
  _tv_centred_origin(widthTwips: number, heightTwips: number, f: number): Ptr;
  /** One event of a window's form, by the event's name; 1 when answered. */
  _tv_form_event(
    window: Ptr,
    kind: Ptr,
    name: Ptr,
    value: number,
    button: number,
    shift: number,
    x: number,
    y: number,
  ): number;
  /** The free families that stand in for each Windows family (JSON). */
  _tv_font_fallbacks(): Ptr;
  /** The description of the form's fields and enums (JSON). */
  _tv_contract(): Ptr;
  _tv_composed_width(): number;
  _tv_composed_height(): number;
  _tv_composed_pixels(): Ptr;
  _tv_composed_rects(): Ptr;
  _tv_circles(): Ptr;

  // Brismar
  _tv_model_start(widthTwips: number, heightTwips: number, ratio: number, seed: number, fixedClock: number): number;
  /** The main window's form (JSON): whole when `whole`, else what changed. */
  _tv_model_form(whole: number): Ptr;
  _tv_model_help_text(): Ptr;
  /** A word of the page's own windows from the program's text table. */
  _tv_model_text(name: Ptr): Ptr;
  _tv_model_advance_clock(seconds: number): void;
  _tv_model_caja_pixels(): Ptr;
  _tv_model_caja_width(): number;
  _tv_model_caja_height(): number;
  _tv_model_caja_compose(ratio: number): number;
  _tv_model_circles(): number;
  /** 1 while a tick of the animation would change nothing until the next event. */
  _tv_model_at_rest(): number;
  _tv_measures_form(whole: number): Ptr;
  _tv_measures_layout(widthTwips: number, heightTwips: number): void;
  _tv_measures_graph(width: number, height: number): Ptr;
  _tv_measures_place(boxes: Ptr, count: number): Ptr;
  _tv_measures_moved(left: number, top: number, right: number, bottom: number): void;

  // Velkano
  _tv_launcher_make(): void;
  _tv_launcher_panel(box: Ptr, part: Ptr): Ptr;
  _tv_launcher_start(): void;
  _tv_launcher_outer(window: Ptr, width: number, height: number): void;
  _tv_launcher_forms(whole: number): Ptr;
  _tv_launcher_compose(window: Ptr, box: Ptr, width: number, height: number, ratio: number): number;
}

/** The events of a form, by the names the core reads. */
export type FormEvent = "click" | "mousemove" | "menu" | "timer" | "close" | "change" | "mousedown";

/** Sends one event to a window's form: its value for a change, or the button,
 * shift keys and place (twips) of a mouse down. True when answered. */
export function formEvent(
  m: Module,
  window: string,
  kind: FormEvent,
  name: string,
  args: { value?: number; button?: number; shift?: number; x?: number; y?: number } = {},
): boolean {
  return (
    withStrings(m, [window, kind, name], (w, k, n) =>
      m._tv_form_event(w, k, n, args.value ?? 0, args.button ?? 0, args.shift ?? 0, args.x ?? 0, args.y ?? 0),
    ) !== 0
  );
}

/** What the core asks of the page (the port's far side). */
export interface Host {
  openDocument(path: string): boolean;
  /** The report commands' word processor: a template, shown, text pasted at its start. */
  wordOpen(path: string): boolean;
  wordShow(): boolean;
  wordPaste(text: string): boolean;
  clipboard(text: string): void;
  messageBox(text: string, caption: string): void;
  startProgram(path: string): boolean;
  endProgram(): void;
  /** Offers bytes as a file by this name and type (a download); false when it cannot. */
  saveFile(name: string, type: string, bytes: Uint8Array<ArrayBuffer>): boolean;
  /** A drawing of the core as the bytes of a PNG file; null when it cannot be made. */
  drawingPng(d: DrawingData): Uint8Array | null;
  /** A label's text: width with a pixel of margin each side, line height (twips). */
  measureLabel(font: string, points: number, bold: boolean, italic: boolean, text: string): [number, number];
}

declare const createTulvenes: (opts: object) => Promise<Module>;

export async function loadCore(host: Host): Promise<Module> {
  (globalThis as any).tulvenesHost = host;
  return createTulvenes({});
}

/** Calls `f` with each string argument copied into the module's memory. */
export function withStrings<T>(m: Module, strings: string[], f: (...p: number[]) => T): T {
  const ptrs = strings.map((s) => {
    const n = m.lengthBytesUTF8(s) + 1;
    const p = m._malloc(n);
    m.stringToUTF8(s, p, n);
    return p;
  });
  try {
    return f(...ptrs);
  } finally {
    ptrs.forEach((p) => m._free(p));
  }
}

export function json<T>(m: Module, p: Ptr): T {
  return JSON.parse(m.UTF8ToString(p)) as T;
}
