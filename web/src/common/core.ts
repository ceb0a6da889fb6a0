// The WebAssembly module of both cores and the few helpers every page needs
// to talk to it: strings and JSON in and out of its memory.
import type { DrawingData } from "./drawing.js";

export interface Module {
  HEAPU8: Uint8Array;
  HEAPU32: Uint32Array;
  HEAPF32: Float32Array;
  HEAP32: Int32Array;
  UTF8ToString(p: number): string;
  stringToUTF8(s: string, p: number, n: number): void;
  lengthBytesUTF8(s: string): number;
  _malloc(n: number): number;
  _free(p: number): void;
  [name: string]: any;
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

export function json<T>(m: Module, p: number): T {
  return JSON.parse(m.UTF8ToString(p)) as T;
}
