// Renders a form of the core (controls, menus, fonts, borders, accessible
// names) as HTML, and syncs it from the core's data after every event. Places
// and sizes are the core's twips, 15 to a CSS pixel.

import { Module, json } from "./core.js";
import { ScrollBar } from "./scrollbar.js";
import type { TimerTable } from "./timers.js";

export const kTwipsPerPixel = 15;

// The fields below are those the core describes (web/contract.h); the
// browser tests check the two against each other.

export type ControlKind = "label" | "textbox" | "frame" | "picture" | "button" | "vscroll" | "shape";
export type Align = "left" | "right" | "center";
export type Pointer = "default" | "arrow" | "cross" | "hand" | "hourglass" | "custom";

export interface MenuData {
  name: string;
  caption: string;
  enabled: boolean;
  checked: boolean;
  visible: boolean;
  shortcut: string;
  children: MenuData[];
}

export interface ControlData {
  name: string;
  kind: ControlKind;
  container: string;
  /** Place and size in twips, and in the pixels the core rounds them to. */
  left: number;
  top: number;
  width: number;
  height: number;
  leftPx: number;
  topPx: number;
  widthPx: number;
  heightPx: number;
  text: string;
  visible: boolean;
  enabled: boolean;
  font: string;
  fontSize: number;
  bold: boolean;
  italic: boolean;
  fore: number;
  back: number;
  hasBack: boolean;
  align: Align;
  autoSize: boolean;
  wordWrap: boolean;
  border: boolean;
  multiLine: boolean;
  verticalScrollBar: boolean;
  readOnly: boolean;
  min: number;
  max: number;
  value: number;
  accessibleName: string;
  accessibleDescription: string;
}

export interface FormData {
  caption: string;
  /** The window's own background. */
  back: number;
  controls: ControlData[];
  menus: MenuData[];
  timers: TimerTable;
  commands: { kind: string; window: string }[];
}

/** What the core sends after the first time: the controls that changed, each
 * by name with its changed fields; the caption, background, menus and timers
 * only when they changed, the commands only when there are any. */
export interface FormPatch {
  whole: boolean;
  caption?: string;
  back?: number;
  controls: (Partial<ControlData> & { name: string })[];
  menus?: MenuData[];
  timers?: TimerTable;
  commands?: { kind: string; window: string }[];
}

/** Brings `data` in line with a patch; the names of the controls it changed. */
export function mergeForm(data: FormData, patch: FormPatch): Set<string> {
  const changed = new Set<string>();
  if (patch.whole) data.controls = [];
  const byName = new Map(data.controls.map((c) => [c.name, c]));
  for (const c of patch.controls) {
    const known = byName.get(c.name);
    if (known) Object.assign(known, c);
    else data.controls.push(c as ControlData);
    changed.add(c.name);
  }
  if (patch.caption !== undefined) data.caption = patch.caption;
  if (patch.back !== undefined) data.back = patch.back;
  if (patch.menus) data.menus = patch.menus;
  if (patch.timers) data.timers = patch.timers;
  data.commands = patch.commands ?? [];
  return changed;
}

/** Where a layout of factor f starts when centred in the page, as the desktop
 * centres it in its window (CSS pixels). */
export function centredInPage(m: Module, f: number): { left: number; top: number } {
  const p = m._tv_centred_origin(window.innerWidth * kTwipsPerPixel, window.innerHeight * kTwipsPerPixel, f);
  const o = new Float64Array(m.HEAPU8.buffer, p, 2);
  return { left: o[0], top: o[1] };
}

export function cssColour(c: number): string {
  return `#${(c & 0xffffff).toString(16).padStart(6, "0")}`;
}

/** The families that stand in for each Windows family, as the core has them
 * (the desktop's own table), the kind of face last. */
let fallbacks: Record<string, string[]> = {};

/** Reads the core's table of font fallbacks; once, at the start. */
export function useFontFallbacks(m: Module) {
  fallbacks = json<Record<string, string[]>>(m, m._tv_font_fallbacks());
}

/** The font of a text: the pixel size the desktop gives its points, and the
 * free families of the same metrics where the family is missing (those of
 * Arial for a family the table does not hold). */
export function cssFont(family: string, points: number, bold: boolean, italic: boolean): string {
  const size = Math.max(1, Math.round((points * 96) / 72));
  const weight = family.includes("Black") ? "900" : bold ? "bold" : "normal";
  const stand = fallbacks[family] ?? fallbacks["Arial"] ?? ["sans-serif"];
  const families = [family, ...stand].map((f, i, all) => (i === all.length - 1 && !f.includes(" ") ? f : `"${f}"`));
  return `${italic ? "italic " : ""}${weight} ${size}px ${families.join(", ")}`;
}

/** Steps that narrow a label's text: letter spacing first, then the size. */
const kCondense: [string, number][] = [
  ["-0.02em", 1],
  ["-0.04em", 1],
  ["-0.04em", 0.96],
  ["-0.05em", 0.92],
  ["-0.05em", 0.88],
];

/** A label whose text overflows its fixed box narrowed by the least step
 * that makes it fit; one that fits stays exactly as it is. `key` names what
 * the fit depends on, so an unchanged label is not measured again. */
function condense(el: HTMLElement, key: string): boolean {
  const s = el.style;
  const size = parseFloat(s.fontSize);
  const step = (i: number) => {
    s.letterSpacing = i < 0 ? "" : kCondense[i][0];
    if (i >= 0) s.fontSize = `${size * kCondense[i][1]}px`;
  };
  if (el.dataset.fit?.startsWith(`${key}\0`)) {
    step(Number(el.dataset.fit.slice(key.length + 1)));
    return true;
  }
  step(-1);
  // (Not laid out yet, inside a hidden parent: measured when it shows.)
  if (el.clientHeight === 0) {
    delete el.dataset.fit;
    return false;
  }
  const over = () => el.scrollHeight > el.clientHeight || el.scrollWidth > el.clientWidth;
  let i = -1;
  while (i + 1 < kCondense.length && over()) step(++i);
  el.dataset.fit = `${key}\0${i}`;
  return true;
}

/** The caption without its '&' markers, and the access key after the first. */
export function accessKey(caption: string): { text: string; key: string; at: number } {
  let text = "";
  let key = "";
  let at = -1;
  for (let i = 0; i < caption.length; i++) {
    if (caption[i] === "&" && i + 1 < caption.length) {
      i++;
      if (caption[i] !== "&" && at < 0) {
        at = text.length;
        key = caption[i].toLowerCase();
      }
    }
    text += caption[i];
  }
  return { text, key, at };
}

/** The caption with its access key underlined. */
function captionNodes(el: HTMLElement, caption: string) {
  const { text, at } = accessKey(caption);
  el.textContent = "";
  if (at < 0) {
    el.textContent = text;
    return;
  }
  el.append(text.slice(0, at));
  const u = document.createElement("u");
  u.textContent = text[at];
  el.append(u, text.slice(at + 1));
}

export interface FormHooks {
  /** A control's element of the program's own (a picture box it paints). */
  makeElement?(c: ControlData): HTMLElement | null;
  /** An event of a control, a menu item or the window ("") reached the form. */
  event(kind: "click" | "menu" | "mousemove", name: string): void;
  scrolled?(name: string, value: number): void;
  /** The form places its labels at the sizes it measured. */
  labelsSizedByForm?: boolean;
  /** Text typed into a text box. */
  typed?(name: string, text: string): void;
}

/** One form in the page: its layout surface and its menu bar. */
export class FormView {
  readonly client: HTMLElement;
  readonly surface: HTMLElement;
  readonly menubar: MenuBar | null;
  private elements = new Map<string, HTMLElement>();
  private bars = new Map<string, ScrollBar>();
  /** Labels to condense that were not laid out yet, with their fit's key. */
  private unmeasured = new Map<HTMLElement, string>();

  constructor(
    host: HTMLElement,
    data: FormData,
    private hooks: FormHooks,
  ) {
    this.menubar = data.menus.length ? new MenuBar(host, data.menus, (n) => hooks.event("menu", n)) : null;
    // The client area below the menu bar holds the layout's surface.
    this.client = document.createElement("div");
    this.client.className = "client";
    this.surface = document.createElement("div");
    this.surface.className = "surface";
    this.client.append(this.surface);
    host.append(this.client);
    for (const c of data.controls) this.create(c);
    this.sync(data);
  }

  element(name: string) {
    return this.elements.get(name) ?? null;
  }

  private create(c: ControlData) {
    let el = this.hooks.makeElement?.(c) ?? null;
    if (!el) {
      switch (c.kind) {
        case "button": {
          el = document.createElement("button");
          el.addEventListener("click", () => this.hooks.event("click", c.name));
          break;
        }
        case "textbox": {
          // One line, its text centred in the box's height as on the desktop.
          const input = document.createElement("input");
          input.type = "text";
          input.spellcheck = false;
          input.addEventListener("input", () => this.hooks.typed?.(c.name, input.value));
          el = input;
          break;
        }
        case "vscroll": {
          const bar = new ScrollBar((v) => this.hooks.scrolled?.(c.name, v));
          this.bars.set(c.name, bar);
          el = bar.element;
          break;
        }
        case "frame": {
          // A box with its caption above it; the controls inside are
          // placed from its corner, as in the desktop's frame.
          el = document.createElement("div");
          el.setAttribute("role", "group");
          const caption = document.createElement("span");
          caption.className = "legend";
          el.append(caption);
          break;
        }
        default:
          el = document.createElement("div");
          el.addEventListener("click", () => this.hooks.event("click", c.name));
      }
      el.addEventListener("mousemove", (e) => {
        e.stopPropagation();
        this.hooks.event("mousemove", c.name);
      });
    }
    el.dataset.name = c.name;
    el.classList.add("ctl", c.kind);
    const parent = c.container ? this.elements.get(c.container) : this.surface;
    (parent ?? this.surface).append(el);
    this.elements.set(c.name, el);
  }

  /** Shows the form's data: every control, or only those named in `changed`
   * (what a patch changed), and the menus unless told they stayed. */
  sync(data: FormData, changed: Set<string> | null = null, menus = true) {
    for (const c of data.controls) {
      if (changed && !changed.has(c.name)) continue;
      const el = this.elements.get(c.name);
      if (el) this.apply(el, c);
    }
    // Labels inside a frame that was hidden, measured once it shows.
    if (this.unmeasured.size && (!changed || data.controls.some((c) => c.kind === "frame" && changed.has(c.name))))
      for (const [el, key] of this.unmeasured) if (condense(el, key)) this.unmeasured.delete(el);
    if (menus) this.menubar?.sync(data.menus);
  }

  private apply(el: HTMLElement, c: ControlData) {
    const s = el.style;
    s.left = `${c.leftPx}px`;
    s.top = `${c.topPx}px`;
    s.display = c.visible ? "" : "none";
    // Labels sized to their text: on one line, or, when they wrap, as wide
    // as their one line would be up to the container's edge, growing
    // downwards. A form that measures its labels itself gives their size.
    const fitted = c.kind === "label" && c.autoSize && !this.hooks.labelsSizedByForm;
    s.width = fitted ? "max-content" : `${Math.max(1, c.widthPx)}px`;
    s.height = fitted ? "auto" : `${Math.max(1, c.heightPx)}px`;
    s.minWidth = fitted && c.wordWrap ? `${Math.max(1, c.widthPx)}px` : "";
    if (fitted && c.wordWrap) {
      const room = (el.parentElement?.clientWidth ?? 0) - c.leftPx;
      s.maxWidth = room > c.widthPx ? `${room}px` : `${Math.max(1, c.widthPx)}px`;
    }
    s.font = cssFont(c.font, c.fontSize, c.bold, c.italic);
    s.color = cssColour(c.fore);
    s.background = c.hasBack ? cssColour(c.back) : "";
    // A button's caption is centred whatever its alignment, as on the desktop.
    s.textAlign = c.kind === "button" ? "center" : c.align;
    const wraps = this.hooks.labelsSizedByForm ? c.wordWrap : c.wordWrap || !c.autoSize;
    s.whiteSpace = c.kind === "label" && !wraps ? "pre" : "pre-wrap";
    if (c.kind === "label" && this.hooks.labelsSizedByForm) {
      // A label the form measured holds its line centred in that height.
      s.display = c.visible ? "flex" : "none";
      s.alignItems = "center";
      s.justifyContent = { left: "flex-start", right: "flex-end", center: "center" }[c.align];
    }
    el.classList.toggle("bordered", c.border);
    el.classList.toggle("disabled", !c.enabled);
    // Names and descriptions follow the core's, also when it takes them away.
    const name = c.accessibleName || accessKey(c.text).text;
    if (name) el.setAttribute("aria-label", name);
    else el.removeAttribute("aria-label");
    if (c.accessibleDescription) el.setAttribute("aria-description", c.accessibleDescription);
    else el.removeAttribute("aria-description");
    switch (c.kind) {
      case "label":
        el.textContent = c.text;
        // A box the desktop's metrics gave: where the page's font is a hair
        // wider, the text is condensed to fit rather than cut off.
        if (!fitted && c.visible) {
          const key = `${c.text}\0${s.font}\0${c.widthPx}\0${c.heightPx}`;
          if (condense(el, key)) this.unmeasured.delete(el);
          else this.unmeasured.set(el, key);
        } else this.unmeasured.delete(el);
        break;
      case "button":
        captionNodes(el, c.text);
        (el as HTMLButtonElement).disabled = !c.enabled;
        el.setAttribute("accesskey", accessKey(c.text).key);
        break;
      case "textbox": {
        const t = el as HTMLInputElement;
        if (t.value !== c.text) t.value = c.text;
        t.disabled = !c.enabled;
        t.readOnly = c.readOnly;
        break;
      }
      case "frame":
        el.querySelector(".legend")!.textContent = c.text;
        break;
      case "vscroll":
        this.bars.get(c.name)?.set(c.min, c.max, c.value, c.enabled, Math.max(1, c.heightPx));
        break;
      case "shape":
        s.background = cssColour(c.back);
        break;
      default:
        break;
    }
  }
}

/** A desktop menu bar: ARIA roles, Alt + access key opens a menu, the arrows
 * move, a letter picks the item of its access key, Escape closes. */
export class MenuBar {
  readonly element: HTMLElement;
  private items = new Map<string, HTMLElement>();
  private openMenu: HTMLElement | null = null;

  constructor(
    host: HTMLElement,
    menus: MenuData[],
    private activate: (name: string) => void,
  ) {
    this.element = document.createElement("div");
    this.element.className = "menubar";
    this.element.setAttribute("role", "menubar");
    host.append(this.element);
    for (const m of menus) this.element.append(this.build(m, true));
    document.addEventListener("keydown", (e) => this.globalKey(e), true);
    // Alt pressed and let go alone, as F10, puts the keys on the menu bar.
    document.addEventListener(
      "keyup",
      (e) => {
        if (e.key === "Alt" && this.altAlone) {
          e.preventDefault();
          this.toMenuBar();
        }
        this.altAlone = false;
      },
      true,
    );
    document.addEventListener("pointerdown", (e) => {
      if (!this.element.contains(e.target as Node)) this.closeAll();
    });
  }

  private build(m: MenuData, top: boolean): HTMLElement {
    const wrap = document.createElement("div");
    wrap.className = top ? "menu-top" : "menu-entry";
    const item = document.createElement("div");
    item.className = "menuitem";
    item.dataset.name = m.name;
    item.tabIndex = -1;
    wrap.append(item);
    this.items.set(m.name, item);
    const label = document.createElement("span");
    label.className = "caption";
    item.append(label);
    if (!top) {
      const sc = document.createElement("span");
      sc.className = "shortcut";
      item.append(sc);
    }
    if (m.children.length) {
      item.setAttribute("aria-haspopup", "menu");
      item.setAttribute("aria-expanded", "false");
      const sub = document.createElement("div");
      sub.className = "menu";
      sub.setAttribute("role", "menu");
      for (const c of m.children) sub.append(this.build(c, false));
      wrap.append(sub);
    }
    item.addEventListener("click", (e) => {
      e.stopPropagation();
      this.choose(item);
    });
    item.addEventListener("mouseenter", () => {
      if (top && this.openMenu && this.openMenu !== item) this.open(item, false);
      else if (!top) this.hover(item);
    });
    return wrap;
  }

  sync(menus: MenuData[]) {
    const walk = (list: MenuData[]) => {
      for (const m of list) {
        const item = this.items.get(m.name);
        if (!item) continue;
        const sig = `${m.caption}|${m.enabled}|${m.checked}|${m.visible}|${m.shortcut}`;
        if (item.dataset.sig !== sig) {
          item.dataset.sig = sig;
          captionNodes(item.querySelector(".caption") as HTMLElement, m.caption);
          const sc = item.querySelector(".shortcut");
          if (sc) sc.textContent = m.shortcut;
          item.setAttribute("role", m.checked ? "menuitemcheckbox" : "menuitem");
          if (m.checked) item.setAttribute("aria-checked", "true");
          else item.removeAttribute("aria-checked");
          item.setAttribute("aria-disabled", String(!m.enabled));
          item.dataset.key = accessKey(m.caption).key;
          if (m.shortcut) item.setAttribute("aria-keyshortcuts", m.shortcut.replace("Ctrl", "Control"));
          (item.parentElement as HTMLElement).style.display = m.visible ? "" : "none";
        }
        walk(m.children);
      }
    };
    walk(menus);
  }

  private enabled(item: HTMLElement) {
    return item.getAttribute("aria-disabled") !== "true";
  }

  private submenu(item: HTMLElement): HTMLElement | null {
    return (item.parentElement!.querySelector(":scope > .menu") as HTMLElement) ?? null;
  }

  private entries(menu: HTMLElement): HTMLElement[] {
    return [...menu.querySelectorAll(":scope > div > .menuitem")].filter(
      (i) => (i.parentElement as HTMLElement).style.display !== "none",
    ) as HTMLElement[];
  }

  private topItems(): HTMLElement[] {
    return this.entries(this.element);
  }

  private altAlone = false;

  /** The first menu's title takes the keys, its menu still closed; the
   * arrows then open and move, Escape leaves. */
  private toMenuBar() {
    const first = this.topItems()[0];
    if (!first) return;
    if (this.openMenu) {
      this.closeAll();
      (document.activeElement as HTMLElement | null)?.blur();
      return;
    }
    this.open(first, false);
  }

  /** The items of a menu the keys may move to: the disabled ones are passed over. */
  private reachable(menu: HTMLElement): HTMLElement[] {
    return this.entries(menu).filter((i) => this.enabled(i));
  }

  private open(top: HTMLElement, focusFirst: boolean) {
    this.closeAll();
    const sub = this.submenu(top);
    this.openMenu = top;
    top.classList.add("open");
    top.focus();
    if (!sub || !this.enabled(top)) return;
    top.setAttribute("aria-expanded", "true");
    sub.classList.add("shown");
    if (focusFirst) this.reachable(sub)[0]?.focus();
  }

  private openSub(item: HTMLElement) {
    const sub = this.submenu(item);
    if (!sub || !this.enabled(item)) return;
    item.setAttribute("aria-expanded", "true");
    sub.classList.add("shown");
    this.reachable(sub)[0]?.focus();
  }

  private hover(item: HTMLElement) {
    const menu = item.closest(".menu") as HTMLElement;
    for (const other of this.entries(menu)) if (other !== item) this.closeSub(other);
    item.focus();
    if (this.submenu(item)) this.openSub(item);
  }

  private closeSub(item: HTMLElement) {
    const sub = this.submenu(item);
    if (!sub) return;
    sub.classList.remove("shown");
    item.setAttribute("aria-expanded", "false");
    for (const i of this.entries(sub)) this.closeSub(i);
  }

  closeAll() {
    for (const t of this.topItems()) {
      this.closeSub(t);
      t.classList.remove("open");
    }
    this.openMenu = null;
  }

  private choose(item: HTMLElement) {
    if (!this.enabled(item)) return;
    // A menu-bar item without items of its own is a command, as on the desktop.
    if (item.parentElement!.classList.contains("menu-top") && this.submenu(item)) {
      if (this.openMenu === item) this.closeAll();
      else this.open(item, false);
      return;
    }
    if (this.submenu(item)) {
      this.openSub(item);
      return;
    }
    this.closeAll();
    (document.activeElement as HTMLElement | null)?.blur();
    this.activate(item.dataset.name!);
  }

  /** In a submenu: closes it and gives the focus back to its item; false
   * when the menu is not a submenu. */
  private backOut(menu: HTMLElement | null): boolean {
    if (!menu || !menu.parentElement!.classList.contains("menu-entry")) return false;
    const owner = menu.parentElement!.querySelector(":scope > .menuitem") as HTMLElement;
    this.closeSub(owner);
    owner.focus();
    return true;
  }

  private globalKey(e: KeyboardEvent) {
    this.altAlone = e.key === "Alt" && !e.repeat;
    if (e.key === "F10" && !e.shiftKey && !e.ctrlKey && !e.altKey) {
      e.preventDefault();
      this.toMenuBar();
      return;
    }
    let k = e.key.toLowerCase();
    // With Alt (Option on a Mac, which types "∂" for D) the key's place
    // names the letter when what it types is not one.
    if (e.altKey && !/^[a-z0-9]$/.test(k)) {
      const m = /^(?:Key|Digit)([A-Z0-9])$/.exec(e.code);
      if (m) k = m[1].toLowerCase();
    }
    // In a window of its own inside the page, Alt and a letter are first
    // that window's (its buttons' access keys), then the menu bar's.
    const inWindow = (e.target as Element | null)?.closest?.(".window");
    if (e.altKey && !e.ctrlKey && inWindow && k.length === 1) {
      const own = [...inWindow.querySelectorAll<HTMLElement>("[accesskey]")].find(
        (b) => b.getAttribute("accesskey")!.toLowerCase() === k && !(b as HTMLButtonElement).disabled,
      );
      if (own) {
        e.preventDefault();
        e.stopPropagation();
        own.click();
        return;
      }
    }
    if (e.altKey && !e.ctrlKey && k.length === 1) {
      const top = this.topItems().find((t) => t.dataset.key === k);
      if (top) {
        e.preventDefault();
        if (this.submenu(top)) this.open(top, true);
        else this.choose(top);
      }
      return;
    }
    if (!this.openMenu) return;
    const focused = document.activeElement as HTMLElement | null;
    if (!focused || !this.element.contains(focused)) return;
    const inTop = focused.parentElement!.classList.contains("menu-top");
    const menu = inTop ? null : (focused.closest(".menu") as HTMLElement);
    const tops = this.topItems();
    const topIndex = tops.indexOf(this.openMenu);
    const move = (list: HTMLElement[], from: HTMLElement, d: number) =>
      list[(list.indexOf(from) + d + list.length) % list.length];
    switch (e.key) {
      case "Escape":
        e.preventDefault();
        if (!this.backOut(menu)) {
          this.closeAll();
          focused.blur();
        }
        return;
      case "ArrowDown":
      case "ArrowUp": {
        e.preventDefault();
        const d = e.key === "ArrowDown" ? 1 : -1;
        if (inTop) this.open(focused, true);
        else move(this.reachable(menu!), focused, d)?.focus();
        return;
      }
      case "ArrowRight":
        e.preventDefault();
        if (!inTop && this.submenu(focused)) this.openSub(focused);
        else this.open(tops[(topIndex + 1) % tops.length], true);
        return;
      case "ArrowLeft":
        e.preventDefault();
        if (!this.backOut(menu)) this.open(tops[(topIndex - 1 + tops.length) % tops.length], true);
        return;
      case "Enter":
      case " ":
        e.preventDefault();
        this.choose(focused);
        return;
      default:
        if (k.length === 1 && !e.ctrlKey && !e.altKey) {
          const list = inTop ? tops : this.entries(menu!);
          const hit = list.find((i) => i.dataset.key === k);
          if (hit) {
            e.preventDefault();
            if (inTop && this.submenu(hit)) this.open(hit, true);
            else this.choose(hit);
          }
        }
    }
  }
}
