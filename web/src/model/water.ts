// The water's two items of the saturated solution as buttons beside the
// vessel as well: a touch screen has no habit of menus. They show, are
// enabled and read as their menu items do, and a press is the item's click.
// They stand side by side under the vessel's box, where no window of the
// program goes; at the page's lower right where there is no room under it.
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

  /** Under the vessel's box (page pixels), centred, where the page has room
   * below it; else at the page's corner. */
  place(vessel: DOMRect | null) {
    const s = this.element.style;
    s.left = s.top = s.right = s.bottom = "";
    if (this.element.hidden || !vessel) return;
    const w = this.element.offsetWidth, h = this.element.offsetHeight;
    const below = window.innerHeight - vessel.bottom;
    if (h + 8 > below || w > vessel.width) return;
    s.left = `${Math.round(vessel.left + (vessel.width - w) / 2)}px`;
    s.top = `${Math.round(vessel.bottom + (below - h) / 2)}px`;
    s.right = s.bottom = "auto";
  }
}
