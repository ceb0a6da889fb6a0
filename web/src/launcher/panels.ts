// The menu window's two information panels as text: the desktop shows
// pictures of them, drawn from the same HTML; the page shows that HTML with
// the pictures' look (title band, a row of particles, for "Sobre aquest
// treball" two small vessels, the largest font that fits above the "Tancar"
// button), so that screen readers read it and no picture is fetched.

/** Where each panel's "Tancar" button starts, as a share of its height, and
 * whether it has the vessels under its title (as the pictures are drawn). */
const layouts: Record<string, { buttonTop: number; vessels: boolean }> = {
  picSobre: { buttonTop: 8520 / 9015, vessels: true },
  picRecom: { buttonTop: 8735 / 9200, vessels: false },
};

export function isInfoPanel(name: string) {
  return name in layouts;
}

const blue = "#0000c0";
const particle = { fill: "#00a0ff", border: "#0000ff" };
const green = { fill: "#00aa32", border: "#1e5500" };

function bead(g: CanvasRenderingContext2D, x: number, y: number, d: number, c = particle) {
  g.beginPath();
  g.arc(x, y, d / 2, 0, 2 * Math.PI);
  g.fillStyle = c.fill;
  g.fill();
  g.lineWidth = Math.max(1, d / 12);
  g.strokeStyle = c.border;
  g.stroke();
}

/** A glass with its liquid and a crystal on the floor, dissolving or not. */
function vessel(g: CanvasRenderingContext2D, x: number, y: number, w: number, h: number, dissolving: boolean) {
  const rim = h * 0.12, liquidTop = y + h * 0.3, bottom = y + h;
  g.fillStyle = "#e1ffc8";
  g.fillRect(x, liquidTop, w, bottom - liquidTop);
  g.fillStyle = "#aaffb9";
  g.beginPath();
  g.ellipse(x + w / 2, liquidTop, w / 2, rim / 2, 0, 0, 2 * Math.PI);
  g.fill();
  const d = w / 11;
  const cx = x + w * 0.2, cy = bottom - d * 0.8;
  for (let row = 0; row < 3; ++row) for (let col = 0; col < 3; ++col) bead(g, cx + col * d, cy - row * d, d);
  if (dissolving) {
    let seed = 11;
    const random = () => ((seed = (seed * 16807) % 2147483647) / 2147483647);
    for (let i = 0; i < 9; ++i) {
      const px = x + w * (0.5 + 0.42 * random());
      const py = liquidTop + d + (bottom - liquidTop - 2 * d) * random();
      bead(g, px, py, d * (0.75 + 0.25 * random()));
    }
  }
  g.strokeStyle = "#5a5a5a";
  g.lineWidth = Math.max(1.5, w / 60);
  g.beginPath();
  g.ellipse(x + w / 2, y, w / 2, rim / 2, 0, 0, 2 * Math.PI);
  g.moveTo(x, y);
  g.lineTo(x, bottom);
  g.moveTo(x + w, y);
  g.lineTo(x + w, bottom);
  g.stroke();
  g.beginPath();
  g.ellipse(x + w / 2, bottom, w / 2, rim / 2, 0, 0, Math.PI);
  g.stroke();
}

/** Only the marks the panels' text is written with; anything else a
 * catalogue might bring is left as its text. */
function safeCopy(from: Node, into: Node) {
  for (const n of Array.from(from.childNodes)) {
    if (n.nodeType === Node.TEXT_NODE) {
      into.appendChild(document.createTextNode(n.textContent ?? ""));
    } else if (n instanceof Element) {
      const tag = n.tagName.toLowerCase();
      const kept = ["h3", "p", "ul", "li", "b", "i"].includes(tag) ? document.createElement(tag) : null;
      safeCopy(n, kept ?? into);
      if (kept) into.appendChild(kept);
    }
  }
}

/** One panel's element, made once and filled again when its text, title or
 * size change. */
export class InfoPanel {
  readonly element: HTMLElement;
  private canvas: HTMLCanvasElement;
  private title: HTMLElement;
  private text: HTMLElement;
  private name: HTMLElement;
  private shown = "";
  /** The text's size in CSS px as last shown. */
  textSize = 0;

  constructor(private box: string) {
    this.element = document.createElement("section");
    this.element.className = "info-panel";
    this.canvas = document.createElement("canvas");
    // The band, the particles and the vessels: nothing to read.
    this.canvas.setAttribute("aria-hidden", "true");
    this.title = document.createElement("h2");
    this.title.id = `${box}-title`;
    this.text = document.createElement("div");
    this.text.className = "info-text";
    this.name = document.createElement("p");
    this.name.className = "info-name";
    this.name.textContent = "Tulvenes sòlid-líquid";
    this.name.setAttribute("aria-hidden", "true");
    this.element.append(this.canvas, this.title, this.text, this.name);
    this.element.setAttribute("aria-labelledby", this.title.id);
  }

  /** Shows the panel at w × h CSS px with its title and HTML text, no text
   * under `least` px (the text then scrolls where it does not fit). */
  show(title: string, html: string, w: number, h: number, least = 0) {
    // The text is the panel's content: no second name or description.
    this.element.removeAttribute("aria-label");
    this.element.removeAttribute("aria-description");
    this.element.removeAttribute("role");
    const key = `${w}x${h}\0${least}\0${title}\0${html}`;
    if (key === this.shown || w < 2 || h < 2) return;
    this.shown = key;
    const layout = layouts[this.box];
    const m = w * 0.05, band = h * 0.085, d = band * 0.28;
    let top = band + d * 2;
    const vh = h * 0.1;
    if (layout.vessels) top += vh * 1.25;
    const bottom = h * layout.buttonTop - m * 0.5;
    this.paint(w, h, m, band, d, vh, layout.vessels);

    const t = this.title.style;
    Object.assign(t, { left: `${m}px`, top: "0px", width: `${w - 2 * m}px`, height: `${band}px`, lineHeight: `${band}px` });
    this.title.textContent = title;
    let titleSize = Math.max(least, Math.floor(band * 0.42));
    const g = this.canvas.getContext("2d");
    const family = getComputedStyle(this.element).fontFamily;
    const advance = (px: number) => {
      if (!g) return 0;
      g.font = `bold ${px}px ${family}`;
      return g.measureText(title).width;
    };
    while (advance(titleSize) > w - 2 * m && titleSize > Math.max(8, least)) --titleSize;
    t.fontSize = `${titleSize}px`;

    const doc = new DOMParser().parseFromString(`<body>${html}</body>`, "text/html");
    this.text.replaceChildren();
    safeCopy(doc.body, this.text);
    Object.assign(this.text.style, { left: `${m}px`, top: `${top}px`, width: `${w - 2 * m}px` });
    // The largest font that fits, as the pictures are drawn.
    let size = 40;
    for (; size > Math.max(6, least); --size) {
      this.text.style.setProperty("--size", `${size}px`);
      if (this.text.scrollHeight <= bottom - top) break;
    }
    this.textSize = size;
    this.text.style.height = `${Math.max(0, bottom - top)}px`;
    this.text.style.overflowY = this.text.scrollHeight > bottom - top + 1 ? "auto" : "";
    const buttonHeight = (h * 375) / (layout.vessels ? 9015 : 9200);
    Object.assign(this.name.style, {
      left: `${m}px`,
      top: `${h * layout.buttonTop}px`,
      height: `${buttonHeight}px`,
      lineHeight: `${buttonHeight}px`,
      fontSize: `${Math.max(8, least, Math.floor(buttonHeight * 0.5))}px`,
    });
  }

  private paint(w: number, h: number, m: number, band: number, d: number, vh: number, vessels: boolean) {
    const ratio = window.devicePixelRatio || 1;
    const c = this.canvas;
    c.width = Math.round(w * ratio);
    c.height = Math.round(h * ratio);
    c.style.width = `${w}px`;
    c.style.height = `${h}px`;
    const g = c.getContext("2d");
    if (!g) return;
    g.scale(ratio, ratio);
    const bg = g.createLinearGradient(0, 0, 0, h);
    bg.addColorStop(0, "#ffffde");
    bg.addColorStop(1, "#d6ffff");
    g.fillStyle = bg;
    g.fillRect(0, 0, w, h);
    g.fillStyle = blue;
    g.fillRect(0, 0, w, band);
    for (let i = 0; i < 12; ++i) bead(g, m + d / 2 + (i * (w - 2 * m - d)) / 11, band + d * 0.9, d, i % 3 === 2 ? green : particle);
    if (vessels) {
      const vw = vh * 1.1, gap = w * 0.1, top = band + d * 2 + vh * 0.08;
      vessel(g, w / 2 - gap / 2 - vw, top, vw, vh, false);
      vessel(g, w / 2 + gap / 2, top, vw, vh, true);
    }
    g.strokeStyle = blue;
    g.lineWidth = 1;
    g.strokeRect(0.5, 0.5, w - 1, h - 1);
  }
}
