// The water's two items of the saturated solution as buttons beside the
// vessel as well: a touch screen has no habit of menus. They show, are
// enabled and read as their menu items do, and a press is the item's click.
// They stand side by side under the vessel's box, where no window of the
// program goes; where there is no room under it, at a corner of the page or
// beside the vessel, wherever they cover no control.
import { MenuData } from "../common/form.js";

/** The items the buttons stand for, in their order. */
const kItems = ["DSAigua", "DSEvaporar"];

function find(list: MenuData[], name: string): MenuData | null {
  for (const m of list) {
    if (m.name === name) return m;
    const c = find(m.children, name);
    if (c) return c;
  }
  return null;
}

export class WaterButtons {
  readonly element = document.createElement("div");
  private buttons = new Map<string, HTMLButtonElement>();

  constructor(click: (item: string) => void) {
    this.element.className = "water-buttons";
    this.element.setAttribute("role", "group");
    for (const name of kItems) {
      const b = document.createElement("button");
      b.type = "button";
      b.dataset.item = name;
      b.addEventListener("click", () => click(name));
      this.buttons.set(name, b);
      this.element.append(b);
    }
    this.element.hidden = true;
    document.body.append(this.element);
  }

  /** As the menu items are now. */
  sync(menus: MenuData[]) {
    let shown = false;
    for (const [name, b] of this.buttons) {
      const m = find(menus, name);
      const visible = !!m && m.visible !== false;
      b.hidden = !visible;
      b.disabled = !m || !m.enabled;
      // The caption without its access key's mark.
      if (m) b.textContent = m.caption.replace(/&(.)/g, "$1");
      shown ||= visible;
    }
    this.element.hidden = !shown;
  }

  /** Where the buttons cover no control (page pixels): under the vessel's
   * box, centred, where the page has room below it; else at the page's lower
   * right or lower left corner, or beside the vessel, one above the other.
   * Where none is clear, the lower right corner. */
  place(vessel: DOMRect | null, controls: DOMRect[] = [], margin = 12) {
    const e = this.element, s = e.style;
    s.left = s.top = s.right = s.bottom = s.flexDirection = "";
    if (e.hidden || !vessel) return;
    const vw = window.innerWidth, vh = window.innerHeight;
    const clear = (x: number, y: number, w: number, h: number) =>
      x >= 0 && y >= 0 && x + w <= vw && y + h <= vh &&
      controls.every((r) => r.width <= 0 || x >= r.right || x + w <= r.left || y >= r.bottom || y + h <= r.top);
    const row = { w: e.offsetWidth, h: e.offsetHeight };
    s.flexDirection = "column";
    const column = { w: e.offsetWidth, h: e.offsetHeight };
    s.flexDirection = "";
    const below = vh - vessel.bottom;
    const beside = Math.min(vh - margin, vessel.bottom) - column.h;
    const spots: [number, number, boolean][] = [
      [vessel.left + (vessel.width - row.w) / 2, vessel.bottom + (below - row.h) / 2, false],
      [vw - margin - row.w, vh - margin - row.h, false],
      [margin, vh - margin - row.h, false],
      [vessel.left - column.w - margin, beside, true],
      [vessel.right + margin, beside, true],
    ];
    const spot = spots.find(([x, y, col], i) => {
      const size = col ? column : row;
      return (i > 0 || (row.w <= vessel.width && row.h + 2 <= below)) && clear(Math.round(x), Math.round(y), size.w, size.h);
    });
    if (!spot) return;
    s.left = `${Math.round(spot[0])}px`;
    s.top = `${Math.round(spot[1])}px`;
    s.right = s.bottom = "auto";
    if (spot[2]) s.flexDirection = "column";
  }
}
