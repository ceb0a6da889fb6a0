// The windows a page opens inside itself: a title bar with the caption and a
// close button, and below it what the caller puts in.

/** A window of this kind (its class beside "window"), shown in the page with
 * its title bar; the close button calls `onClose`. */
export function pageWindow(kind: string, caption: string, onClose: () => void): HTMLElement {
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
  close.setAttribute("aria-label", "Tanca");
  close.textContent = "×";
  close.addEventListener("click", onClose);
  bar.append(title, close);
  win.append(bar);
  document.body.append(win);
  return win;
}
