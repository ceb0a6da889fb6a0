// The windows a page opens inside itself: a title bar with the caption and a
// close button, and below it what the caller puts in. Each moves by its title
// bar, closes with Escape, and gives the focus back to where it was.
import { pageText } from "./documents.js";

/** What a window in the page should leave uncovered where there is room
 * (the main window's temperature control), in page pixels; null for none. */
let keepClearOf: () => { left: number; top: number; right: number; bottom: number } | null = () => null;
export function keepClear(f: typeof keepClearOf) {
  keepClearOf = f;
}

/** Moves `win` off the box to keep clear, to the first place inside the page
 * that leaves it uncovered: as it is, at the page's left, at its right. */
export function clearOf(win: HTMLElement) {
  const box = keepClearOf();
  if (!box || win.dataset.moved) return;
  const r = win.getBoundingClientRect();
  const apart = (left: number) =>
    left + r.width <= box.left || box.right <= left || r.bottom <= box.top || box.bottom <= r.top;
  if (apart(r.left)) return;
  const margin = 8;
  for (const left of [margin, window.innerWidth - margin - r.width]) {
    if (left < 0 || left + r.width > window.innerWidth || !apart(left)) continue;
    win.style.transform = "none";
    win.style.left = `${left}px`;
    win.style.top = `${r.top}px`;
    return;
  }
}

/** A window of this kind (its class beside "window"), shown in the page with
 * its title bar; the close button calls `onClose`. One that places itself
 * (`placed`) is not moved off the box to keep clear. */
export function pageWindow(kind: string, caption: string, onClose: () => void, placed = false): HTMLElement {
  const win = document.createElement("div");
  win.className = `window ${kind}`;
  win.setAttribute("role", "dialog");
  win.setAttribute("aria-label", caption);
  const bar = document.createElement("div");
  bar.className = "titlebar";
  const title = document.createElement("span");
  title.textContent = caption;
  const close = document.createElement("button");
  close.className = "close";
  close.setAttribute("aria-label", pageText("close", "Tanca"));
  close.textContent = "×";
  const before = document.activeElement as HTMLElement | null;
  const closed = () => {
    onClose();
    // The keys go back to the page (its menu bar answers them again).
    if (!win.isConnected) {
      if (before && before.isConnected && before !== document.body) before.focus();
      else (document.activeElement as HTMLElement | null)?.blur();
    }
  };
  close.addEventListener("click", closed);
  win.addEventListener("keydown", (e) => {
    if (e.key === "Escape" && !e.defaultPrevented) {
      e.preventDefault();
      closed();
    }
  });
  movable(win, bar);
  bar.append(title, close);
  win.append(bar);
  document.body.append(win);
  // Once its caller has filled and sized it.
  if (!placed) requestAnimationFrame(() => clearOf(win));
  return win;
}

/** Drags `win` by `bar` with a mouse, a pen or a finger, inside the page. */
function movable(win: HTMLElement, bar: HTMLElement) {
  bar.addEventListener("pointerdown", (e) => {
    if (e.button !== 0 || (e.target as Element).closest("button")) return;
    const r = win.getBoundingClientRect();
    const dx = e.clientX - r.left, dy = e.clientY - r.top;
    bar.setPointerCapture(e.pointerId);
    e.preventDefault();
    const move = (m: PointerEvent) => {
      const left = Math.min(Math.max(0, m.clientX - dx), Math.max(0, window.innerWidth - r.width));
      const top = Math.min(Math.max(0, m.clientY - dy), Math.max(0, window.innerHeight - bar.offsetHeight));
      win.style.transform = "none";
      win.style.left = `${left}px`;
      win.style.top = `${top}px`;
      win.dataset.moved = "true";
    };
    const up = () => {
      bar.removeEventListener("pointermove", move);
      bar.removeEventListener("pointerup", up);
      bar.removeEventListener("pointercancel", up);
    };
    bar.addEventListener("pointermove", move);
    bar.addEventListener("pointerup", up);
    bar.addEventListener("pointercancel", up);
  });
}
