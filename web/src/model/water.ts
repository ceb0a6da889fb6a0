// The water's two items of the saturated solution as buttons beside the
// vessel as well: a touch screen has no habit of menus. They show, are
// enabled and read as their menu items do, and a press is the item's click.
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
}
