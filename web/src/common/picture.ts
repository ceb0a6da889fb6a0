// A picture box: the core's persistent picture copied pixel for pixel, the
// box's background beyond it, and the circle shapes in front, rasterised the
// way the desktop's picture boxes do it so both show the same pixels.
import { Circle, Pixels } from "./core.js";
import { kTwipsPerPixel } from "./form.js";

interface Row {
  left: number;
  right: number;
  innerLeft: number;
  innerRight: number;
}

const sprites = new Map<string, Row[]>();

/** The covered pixels of each row of a w x h ellipse and its inside after
 * `border` erosions. */
function sprite(w: number, h: number, border: number): Row[] {
  const key = `${w},${h},${border}`;
  const known = sprites.get(key);
  if (known) return known;
  const rows: Row[] = [];
  const cx = (w - 1) / 2, cy = (h - 1) / 2, ax = w / 2, ay = h / 2;
  const contains = (i: number, j: number) => {
    const dx = i - cx, dy = j - cy;
    return dx * dx * ay * ay + dy * dy * ax * ax <= ax * ax * ay * ay;
  };
  for (let j = 0; j < h; j++) {
    rows.push({ left: 1, right: 0, innerLeft: 1, innerRight: 0 });
    const dy = j - cy;
    const t = 1 - (dy * dy) / (ay * ay);
    if (t < 0) continue;
    const d = ax * Math.sqrt(t);
    let l = Math.max(0, Math.ceil(cx - d));
    let r = Math.min(w - 1, Math.floor(cx + d));
    while (l <= r && !contains(l, j)) ++l;
    while (l > 0 && contains(l - 1, j)) --l;
    while (r >= l && !contains(r, j)) --r;
    while (r < w - 1 && contains(r + 1, j)) ++r;
    if (l <= r) rows[j] = { left: l, right: r, innerLeft: l, innerRight: r };
  }
  let inside = rows.map((r) => [r.left, r.right]);
  for (let step = 0; step < Math.max(border, 1); step++) {
    const next = rows.map(() => [1, 0]);
    for (let j = 1; j + 1 < h; j++) {
      const up = inside[j - 1], here = inside[j], down = inside[j + 1];
      if (up[0] > up[1] || here[0] > here[1] || down[0] > down[1]) continue;
      next[j] = [Math.max(up[0], here[0] + 1, down[0]), Math.min(up[1], here[1] - 1, down[1])];
    }
    inside = next;
  }
  rows.forEach((r, j) => {
    r.innerLeft = inside[j][0];
    r.innerRight = inside[j][1];
  });
  if (sprites.size > 4096) sprites.clear();
  sprites.set(key, rows);
  return rows;
}

/** To the nearest integer, ties to even, as the core rounds. */
export function nearestEven(v: number): number {
  const r = Math.round(v);
  return Math.abs(r - v) === 0.5 && r % 2 !== 0 ? r - 1 : r;
}

/** 0xAARRGGBB to the canvas's little-endian RGBA word. */
function rgba(c: number): number {
  return (
    (0xff000000 | ((c & 0xff) << 16) | (c & 0xff00) | ((c >>> 16) & 0xff)) >>> 0
  );
}

export class PictureBox {
  readonly canvas: HTMLCanvasElement;
  private frame: ImageData | null = null;
  private words: Uint32Array | null = null;
  /** The picture and background as last composed, and what they were composed from. */
  private layer = new Uint32Array(0);
  private layerOf = "";

  constructor(canvas: HTMLCanvasElement) {
    this.canvas = canvas;
  }

  /** Composes and shows the box of cssWidth x cssHeight at `ratio` device
   * pixels per CSS pixel. The picture is read again only when it changed
   * since the last draw, or when the box, the picture's size or the
   * background did. */
  draw(
    cssWidth: number,
    cssHeight: number,
    ratio: number,
    background: number,
    picture: Pixels | null,
    pictureChanged: boolean,
    circles: Circle[],
  ) {
    let w = Math.max(0, Math.round(cssWidth * ratio));
    let h = Math.max(0, Math.round(cssHeight * ratio));
    // A box far larger than any screen (the calibration's hidden box) shows
    // only what a screen could.
    w = Math.min(w, 8192);
    h = Math.min(h, 8192);
    if (this.canvas.width !== w || this.canvas.height !== h || !this.frame) {
      this.canvas.width = w;
      this.canvas.height = h;
      this.canvas.style.width = `${cssWidth}px`;
      this.canvas.style.height = `${cssHeight}px`;
      this.frame = w > 0 && h > 0 ? new ImageData(w, h) : null;
      this.words = this.frame ? new Uint32Array(this.frame.data.buffer) : null;
    }
    const out = this.words;
    if (!out || !this.frame) return;
    const of = `${w}x${h} ${background} ${picture ? `${picture.width}x${picture.height}` : ""}`;
    if (pictureChanged || of !== this.layerOf) {
      this.layerOf = of;
      if (this.layer.length !== w * h) this.layer = new Uint32Array(w * h);
      const layer = this.layer;
      const back = rgba(background);
      for (let y = 0; y < h; y++) {
        let x = 0;
        if (picture && y < picture.height) {
          const to = Math.min(w, picture.width);
          const src = y * picture.width;
          for (; x < to; x++) layer[y * w + x] = rgba(picture.words[src + x]);
        }
        layer.fill(back, y * w + x, y * w + w);
      }
    }
    out.set(this.layer);
    const deviceTpp = kTwipsPerPixel / ratio;
    const border = Math.max(1, Math.round(ratio));
    for (const c of circles) {
      const x1 = nearestEven(c.left / deviceTpp), y1 = nearestEven(c.top / deviceTpp);
      const x2 = nearestEven((c.left + c.width) / deviceTpp);
      const y2 = nearestEven((c.top + c.height) / deviceTpp);
      if (x2 <= x1 || y2 <= y1 || x2 - x1 > 1 << 14 || y2 - y1 > 1 << 14) continue;
      const rows = sprite(x2 - x1, y2 - y1, border);
      const fill = rgba(c.fill), edge = rgba(c.border);
      for (let y = Math.max(0, y1); y < Math.min(h, y2); y++) {
        const row = rows[y - y1];
        if (row.left > row.right) continue;
        const l = Math.max(0, x1 + row.left), r = Math.min(w - 1, x1 + row.right);
        if (l > r) continue;
        const base = y * w;
        if (row.innerLeft > row.innerRight) {
          out.fill(edge, base + l, base + r + 1);
          continue;
        }
        const il = x1 + row.innerLeft, ir = x1 + row.innerRight;
        out.fill(edge, base + l, base + Math.min(r, il - 1) + 1);
        out.fill(fill, base + Math.max(l, il), base + Math.min(r, ir) + 1);
        out.fill(edge, base + Math.max(l, ir + 1), base + r + 1);
      }
    }
    this.canvas.getContext("2d")!.putImageData(this.frame, 0, 0);
  }
}
