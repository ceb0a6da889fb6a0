// Fits a form's layout to the page, again at every change of its size or
// orientation, without touching the form's state: the desktop layout, scaled
// down a little where it nearly fits; or, where its text would come out
// smaller than a pupil can read (about 12 px), a layout of its own made from
// the same controls: the first block (the vessel) as large as fits, the other
// blocks below it (upright) or beside it (on its side), each as large as its
// text needs, one column, scrolled upwards and downwards only.

import { ControlData } from "./form.js";

/** The smallest text a block should show (CSS px), and the gap between blocks. */
export const kReadable = 12;
const kGap = 8;

export interface Box {
  left: number;
  top: number;
  width: number;
  height: number;
}

export interface FitResult {
  small: boolean;
  /** The scale of the desktop layout (1 in the small layout). */
  scale: number;
  /** The surface's size as laid out, for the page's scrolling. */
  width: number;
  height: number;
}

/** What one block of controls is: the names, and its smallest text (px). */
interface Block {
  names: string[];
  box: Box;
  text: number;
}

function union(a: Box | null, b: Box): Box {
  if (!a) return { ...b };
  const left = Math.min(a.left, b.left), top = Math.min(a.top, b.top);
  const right = Math.max(a.left + a.width, b.left + b.width);
  const bottom = Math.max(a.top + a.height, b.top + b.height);
  return { left, top, width: right - left, height: bottom - top };
}

/** The smallest font inside an element (its own and its descendants' texts). */
function smallestText(el: HTMLElement): number {
  let least = Infinity;
  const walk = (e: Element) => {
    const own = [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent!.trim() !== "");
    if (own || e instanceof HTMLInputElement) least = Math.min(least, parseFloat(getComputedStyle(e).fontSize));
    for (const c of e.children) walk(c);
  };
  walk(el);
  return least;
}

export class SurfaceFit {
  private last = "";
  result: FitResult = { small: false, scale: 1, width: 0, height: 0 };

  /**
   * @param groups controls that stay together as one block (the first group
   *   is the block shown first and largest); every other visible top-level
   *   control is a block of its own, in the form's order.
   */
  constructor(
    private surface: HTMLElement,
    private element: (name: string) => HTMLElement | null,
    private groups: string[][],
  ) {}

  /** Lays the surface out for a room of `width` x `height` CSS px; false
   * when nothing changed. */
  fit(controls: ControlData[], width: number, height: number, bodyText: number, force = false): boolean {
    // The controls on the surface itself, at their layout's size (a label
    // sized to its text has the size its text gives it).
    const sizeOf = (c: ControlData) => {
      const el = this.element(c.name);
      return { width: el?.offsetWidth || c.widthPx, height: el?.offsetHeight || c.heightPx };
    };
    const top = controls.filter((c) => {
      if (c.container || !c.visible) return false;
      const { width, height } = sizeOf(c);
      return width > 0 && height > 0;
    });
    const sig = JSON.stringify([width, height, bodyText, top.map((c) => [c.name, c.left, c.top, c.width, c.height, c.text, c.fontSize])]);
    if (!force && sig === this.last) return false;
    this.last = sig;
    const boxOf = (c: ControlData): Box => ({ left: c.leftPx, top: c.topPx, ...sizeOf(c) });
    for (const c of controls) {
      const el = this.element(c.name);
      if (el) el.style.transform = "";
    }
    let all: Box | null = null;
    for (const c of top) all = union(all, boxOf(c));
    if (!all) return true;
    const layoutWidth = all.left + all.width, layoutHeight = all.top + all.height;
    const scale = Math.min(1, width / layoutWidth, height / layoutHeight);
    const s = this.surface.style;
    s.transform = "";
    if (bodyText * scale >= kReadable - 1.5) {
      s.transform = scale < 1 ? `scale(${scale})` : "";
      s.transformOrigin = "0 0";
      s.width = s.height = "";
      this.result = { small: false, scale, width: layoutWidth * scale, height: layoutHeight * scale };
      return true;
    }
    // The small layout: blocks of controls, each moved and scaled as a whole.
    // In the form's order, each group where its first control stands; the
    // first group first of all.
    const blocks: Block[] = [];
    const done = new Set<string[]>();
    const origin = this.surface.getBoundingClientRect();
    const blockOf = (names: string[]): Block => {
      let box: Box | null = null;
      for (const n of names) box = union(box, boxOf(top.find((c) => c.name === n)!));
      // A label alone counts as wide as its text, not as its box.
      const el = this.element(names[0])!;
      if (names.length === 1 && el.classList.contains("label") && el.textContent!.trim()) {
        const range = document.createRange();
        range.selectNodeContents(el);
        const r = range.getBoundingClientRect();
        if (r.width > 0 && r.width < box!.width)
          box = { left: r.left - origin.left, top: box!.top, width: Math.ceil(r.width) + 2, height: box!.height };
      }
      return { names, box: box!, text: Math.min(...names.map((n) => smallestText(this.element(n)!))) };
    };
    const shown = (g: string[]) => g.filter((n) => top.some((c) => c.name === n));
    if (shown(this.groups[0] ?? []).length) blocks.push(blockOf(shown(this.groups[0])));
    done.add(this.groups[0]);
    for (const c of top) {
      const g = this.groups.find((g) => g.includes(c.name));
      if (g && done.has(g)) continue;
      if (g) done.add(g);
      blocks.push(blockOf(g ? shown(g) : [c.name]));
    }
    const [first, ...rest] = blocks;
    const upright = width < height * 1.2;
    const room = width - 2 * kGap;
    // The vessel: as large as the room allows (on its side, beside the rest).
    const firstWidth = upright ? room : Math.min(room * 0.55, ((height - 2 * kGap) * first.box.width) / first.box.height);
    // Upright, the vessel leaves a part of the page to what follows it.
    const firstHeight = (height - 2 * kGap) * (upright ? 0.62 : 1);
    const firstScale = Math.min(firstWidth / first.box.width, firstHeight / first.box.height);
    const placed: { block: Block; x: number; y: number; z: number }[] = [];
    const fx = upright ? (width - first.box.width * firstScale) / 2 : kGap;
    placed.push({ block: first, x: fx, y: kGap, z: firstScale });
    const colLeft = upright ? kGap : fx + first.box.width * firstScale + kGap;
    const colWidth = upright ? room : width - colLeft - kGap;
    let y = upright ? kGap + first.box.height * firstScale + kGap : kGap;
    for (const b of rest) {
      const wanted = Number.isFinite(b.text) && b.text > 0 ? Math.max(1, kReadable / b.text) : 1;
      const z = Math.min(wanted, colWidth / b.box.width);
      placed.push({ block: b, x: colLeft + (colWidth - b.box.width * z) / 2, y, z });
      y += b.box.height * z + kGap;
    }
    let bottom = 0;
    for (const { block, x, y: by, z } of placed) {
      for (const n of block.names) {
        const c = top.find((t) => t.name === n)!;
        const el = this.element(n)!;
        const b = boxOf(c);
        const tx = x + (b.left - block.box.left) * z - b.left;
        const ty = by + (b.top - block.box.top) * z - b.top;
        el.style.transformOrigin = "0 0";
        el.style.transform = `translate(${tx}px, ${ty}px) scale(${z})`;
      }
      bottom = Math.max(bottom, by + block.box.height * z);
      // A label on a box (the vessel's salt) grows from its corner to be read.
      for (const n of block.names)
        for (const label of this.element(n)!.querySelectorAll<HTMLElement>(".ctl.label")) {
          const f = parseFloat(getComputedStyle(label).fontSize);
          if (!(f > 0) || f * z >= kReadable || !label.textContent!.trim()) continue;
          label.style.transformOrigin = "100% 100%";
          label.style.transform = `scale(${kReadable / (f * z)})`;
        }
    }
    s.width = `${width}px`;
    s.height = `${bottom + kGap}px`;
    this.result = { small: true, scale: 1, width, height: bottom + kGap };
    return true;
  }
}

// ---- Contrast ---------------------------------------------------------------

function channels(css: string): number[] | null {
  const m = /rgba?\(([^)]+)\)/.exec(css);
  if (!m) return null;
  const v = m[1].split(/[ ,/]+/).filter(Boolean).map(Number);
  if (v.length >= 4 && v[3] === 0) return null;
  return v.slice(0, 3);
}

function luminance([r, g, b]: number[]): number {
  const lin = (c: number) => {
    c /= 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

/** Darkens a text's colour, keeping its hue, where it reads too faintly on
 * what lies behind it (WCAG's 4.5 : 1): the desktop's bright red on pale
 * cyan, say. */
export function readableColour(el: HTMLElement) {
  const fore = channels(getComputedStyle(el).color);
  let back: number[] | null = null;
  for (let a: HTMLElement | null = el; a && !back; a = a.parentElement) back = channels(getComputedStyle(a).backgroundColor);
  if (!fore || !back) return;
  const lb = luminance(back);
  const ratio = (f: number[]) => {
    const lf = luminance(f);
    return (Math.max(lf, lb) + 0.05) / (Math.min(lf, lb) + 0.05);
  };
  if (ratio(fore) >= 4.5) return;
  let f = fore;
  for (let k = 0; k < 20 && ratio(f) < 4.5; k++) f = f.map((c) => Math.floor(c * 0.85));
  el.style.color = `rgb(${f.join(", ")})`;
}

// ---- Touch, the menus' button, texts too small ------------------------------

/** Marks the page of a touch screen (larger targets: CSS body.touch). */
export function markTouch() {
  if (navigator.maxTouchPoints > 0 || matchMedia("(pointer: coarse)").matches) document.body.classList.add("touch");
}

/** The menus' one button on a narrow page (CSS body.small), first in `host`:
 * it opens and closes the menu bar as a list the page's width. */
export function menuButton(host: HTMLElement, label: string): HTMLButtonElement {
  const button = document.createElement("button");
  button.className = "menu-button";
  button.textContent = "☰";
  button.setAttribute("aria-label", label);
  button.setAttribute("aria-haspopup", "menu");
  button.addEventListener("click", () => {
    const open = document.body.classList.toggle("menus-open");
    button.setAttribute("aria-expanded", String(open));
  });
  host.prepend(button);
  return button;
}

/** Labels whose text comes out under about 12 px grow from their corner,
 * as far as the page's width lets them. */
export function readableLabels(labels: HTMLElement[], pageWidth: number) {
  for (const el of labels) {
    el.style.transform = "";
    const f = parseFloat(getComputedStyle(el).fontSize);
    if (!(f > 0) || f >= kReadable || !el.textContent!.trim()) continue;
    const r = el.getBoundingClientRect();
    const room = r.width > 0 ? (pageWidth - r.left - kGap) / r.width : 1;
    const z = Math.max(1, Math.min(kReadable / f, room));
    el.style.transformOrigin = "0 0";
    el.style.transform = `scale(${z})`;
  }
}
