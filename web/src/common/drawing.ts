// A drawing of the core (lines, polylines, rectangles, discs, texts) painted
// one stroke for one on a canvas, with the desktop painter's pens and fonts,
// and the same drawing encoded as a PNG file.

interface LineItem {
  kind: "line";
  x1: number;
  y1: number;
  x2: number;
  y2: number;
  colour: string;
  width: number;
  dashed: boolean;
}
interface PolylineItem {
  kind: "polyline";
  xy: number[];
  colour: string;
  width: number;
}
interface RectItem {
  kind: "rect";
  x: number;
  y: number;
  width: number;
  height: number;
  fill: string;
  border: string;
  borderWidth: number;
}
interface DiscItem {
  kind: "disc";
  cx: number;
  cy: number;
  radius: number;
  fill: string;
  border: string;
  borderWidth: number;
}
interface TextItem {
  kind: "text";
  x: number;
  y: number;
  text: string;
  size: number;
  colour: string;
  bold: boolean;
  anchor: "left" | "centre" | "right";
  upwards: boolean;
  /** Above 0: the longest the text may run (px), in a smaller size if need be. */
  fit: number;
}

export interface DrawingData {
  width: number;
  height: number;
  background: string;
  items: (LineItem | PolylineItem | RectItem | DiscItem | TextItem)[];
}

/** The desktop's pen: flat ends, round joins, its dashes four widths long
 * with gaps of two. */
function pen(g: CanvasRenderingContext2D, colour: string, width: number, dashed = false) {
  g.strokeStyle = colour;
  g.lineWidth = width;
  g.lineCap = "butt";
  g.lineJoin = "round";
  const unit = Math.max(1, width);
  g.setLineDash(dashed ? [4 * unit, 2 * unit] : []);
}

export function textFont(size: number, bold: boolean) {
  return `${bold ? "bold " : ""}${Math.max(1, Math.round(size))}px "Liberation Sans", Arial, sans-serif`;
}

/** Paints `d` with its origin at the context's (scaled) origin. */
export function paintDrawing(g: CanvasRenderingContext2D, d: DrawingData) {
  g.save();
  g.fillStyle = d.background;
  g.fillRect(0, 0, d.width, d.height);
  for (const i of d.items) {
    switch (i.kind) {
      case "line":
        pen(g, i.colour, i.width, i.dashed);
        g.beginPath();
        g.moveTo(i.x1, i.y1);
        g.lineTo(i.x2, i.y2);
        g.stroke();
        break;
      case "polyline":
        if (i.xy.length < 4) break;
        pen(g, i.colour, i.width);
        g.beginPath();
        g.moveTo(i.xy[0], i.xy[1]);
        for (let k = 2; k + 1 < i.xy.length; k += 2) g.lineTo(i.xy[k], i.xy[k + 1]);
        g.stroke();
        break;
      case "rect":
        g.fillStyle = i.fill;
        g.fillRect(i.x, i.y, i.width, i.height);
        if (i.borderWidth > 0) {
          pen(g, i.border, i.borderWidth);
          g.strokeRect(i.x, i.y, i.width, i.height);
        }
        break;
      case "disc":
        g.beginPath();
        g.arc(i.cx, i.cy, i.radius, 0, 2 * Math.PI);
        g.fillStyle = i.fill;
        g.fill();
        if (i.borderWidth > 0) {
          pen(g, i.border, i.borderWidth);
          g.stroke();
        }
        break;
      case "text": {
        g.font = textFont(i.size, i.bold);
        g.fillStyle = i.colour;
        g.textBaseline = "alphabetic";
        g.textAlign = "left";
        let lines = [i.text];
        let size = i.size;
        const w = g.measureText(i.text).width;
        if (i.fit > 0 && w > i.fit) {
          // One line made smaller, or two lines broken at the blank nearest
          // the middle: whichever keeps the larger size (as the desktop).
          let blank = -1;
          for (let k = 0; k < i.text.length; ++k)
            if (i.text[k] === " " && (blank < 0 || Math.abs(k - i.text.length / 2) < Math.abs(blank - i.text.length / 2)))
              blank = k;
          let scale = i.fit / w;
          if (blank > 0) {
            const two = [i.text.slice(0, blank), i.text.slice(blank + 1)];
            const twoScale = Math.min(1, i.fit / Math.max(...two.map((s) => g.measureText(s).width)));
            if (twoScale > scale * 1.2) {
              lines = two;
              scale = twoScale;
            }
          }
          size = Math.max(1, Math.floor(i.size * scale));
          g.font = textFont(size, i.bold);
        }
        g.save();
        g.translate(i.x, i.y);
        if (i.upwards) g.rotate(-Math.PI / 2);
        lines.forEach((line, k) => {
          const lw = g.measureText(line).width;
          const dx = i.anchor === "centre" ? -lw / 2 : i.anchor === "right" ? -lw : 0;
          g.fillText(line, dx, k * size * 1.15);
        });
        g.restore();
        break;
      }
    }
  }
  g.restore();
}

/** Paints `d` on a canvas of its CSS size, sharp at this device pixel ratio. */
export function paintOnCanvas(canvas: HTMLCanvasElement, d: DrawingData, ratio: number) {
  const w = Math.max(1, Math.round(d.width * ratio)), h = Math.max(1, Math.round(d.height * ratio));
  if (canvas.width !== w) canvas.width = w;
  if (canvas.height !== h) canvas.height = h;
  canvas.style.width = `${d.width}px`;
  canvas.style.height = `${d.height}px`;
  const g = canvas.getContext("2d")!;
  g.setTransform(ratio, 0, 0, ratio, 0, 0);
  paintDrawing(g, d);
}

/** The bytes of a PNG file of `d` at its own size; null when it cannot be made. */
export function drawingPng(d: DrawingData): Uint8Array | null {
  if (!(d.width > 0 && d.height > 0)) return null;
  try {
    const canvas = document.createElement("canvas");
    paintOnCanvas(canvas, d, 1);
    const url = canvas.toDataURL("image/png");
    const comma = url.indexOf(",");
    if (!url.startsWith("data:image/png;base64,") || comma < 0) return null;
    const text = atob(url.slice(comma + 1));
    const bytes = new Uint8Array(text.length);
    for (let k = 0; k < text.length; k++) bytes[k] = text.charCodeAt(k);
    return bytes;
  } catch {
    return null;
  }
}
