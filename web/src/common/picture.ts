// A picture box: the core composes it (background, persistent picture and
// circle shapes, by the desktop's own rules) and the page copies only the
// rectangles the core says changed onto the box's canvas.
import type { Module } from "./core.js";

export class PictureBox {
  readonly canvas: HTMLCanvasElement;
  private g: CanvasRenderingContext2D;

  /** A box whose picture changes on every tick of an animation (Caja) is
   * `animated`: its canvas is opaque, as every frame the core composes is,
   * so the browser copies it to the screen rather than blending it. It is
   * not asked for a desynchronized context: that bypasses the browsers'
   * usual, well-tried way to the screen, and on some devices' graphics it
   * shows nothing or tears, which a lesson cannot risk for the CPU it saves
   * in a headless browser. */
  constructor(canvas: HTMLCanvasElement, animated = false) {
    this.canvas = canvas;
    this.g = canvas.getContext("2d", { alpha: !animated })!;
  }

  /** Shows the frame the core composed last, of which `count` rectangles
   * changed, at cssWidth x cssHeight CSS pixels. */
  show(m: Module, count: number, cssWidth: number, cssHeight: number) {
    const w = m._tv_composed_width() as number, h = m._tv_composed_height() as number;
    if (this.canvas.width !== w || this.canvas.height !== h) {
      // A new size clears the canvas; the core composes a new size whole.
      this.canvas.width = w;
      this.canvas.height = h;
    }
    // Style written only when it changes: a write restyles the page.
    const size = [`${cssWidth}px`, `${cssHeight}px`];
    if (this.canvas.style.width !== size[0]) this.canvas.style.width = size[0];
    if (this.canvas.style.height !== size[1]) this.canvas.style.height = size[1];
    if (count === 0 || w === 0 || h === 0) return;
    const frame = new ImageData(new Uint8ClampedArray(m.HEAPU8.buffer as ArrayBuffer, m._tv_composed_pixels(), w * h * 4), w, h);
    const rects = new Int32Array(m.HEAPU8.buffer, m._tv_composed_rects(), count * 4);
    for (let i = 0; i < count; i++) this.g.putImageData(frame, 0, 0, rects[4 * i], rects[4 * i + 1], rects[4 * i + 2], rects[4 * i + 3]);
  }
}
