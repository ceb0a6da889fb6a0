// A vertical scroll bar as the desktop draws and works one: an arrow button
// at each end, the track between them and a handle on it. The value at the
// top is the control's `min` and the one at the bottom its `max`, whichever
// is larger. An arrow or the track moves it a step (held down, again and
// again), the handle is dragged, and the keys and the wheel move it as the
// desktop's bar does.

/** The arrow buttons' height and the handle's least length, in CSS pixels. */
const kArrow = 14;
const kLeastHandle = 28;
/** Held down: the first repeat after this long, then one at every interval. */
const kRepeatDelayMs = 500;
const kRepeatMs = 50;
/** Wheel travel (in pixels) for one step: about a notch of a mouse wheel. */
const kWheelStep = 50;

export class ScrollBar {
  readonly element: HTMLDivElement;
  private readonly track: HTMLDivElement;
  private readonly handle: HTMLDivElement;
  private min = 0;
  private max = 0;
  private value = 0;
  private enabled = true;
  private height = 0;
  private repeat: ReturnType<typeof setTimeout> | null = null;
  private drag: { from: number; top: number } | null = null;
  private wheel = 0;

  constructor(private changed: (value: number) => void) {
    const part = (name: string) => {
      const d = document.createElement("div");
      d.className = name;
      d.setAttribute("aria-hidden", "true");
      return d;
    };
    this.element = document.createElement("div");
    this.element.tabIndex = 0;
    this.element.setAttribute("role", "slider");
    this.element.setAttribute("aria-orientation", "vertical");
    const up = part("arrow up");
    this.track = part("track");
    this.handle = part("handle");
    this.track.append(this.handle);
    const down = part("arrow down");
    this.element.append(up, this.track, down);
    this.element.addEventListener("pointerdown", (e) => this.press(e));
    this.element.addEventListener("pointermove", (e) => this.move(e));
    for (const end of ["pointerup", "pointercancel", "lostpointercapture"])
      this.element.addEventListener(end, () => this.release());
    this.element.addEventListener("keydown", (e) => this.key(e));
    this.element.addEventListener("wheel", (e) => this.roll(e), { passive: false });
  }

  /** Shows the control's range, value, state and height in pixels. */
  set(min: number, max: number, value: number, enabled: boolean, height: number) {
    this.height = height;
    this.min = min;
    this.max = max;
    this.value = value;
    this.enabled = enabled;
    if (!enabled) this.release();
    const e = this.element;
    e.setAttribute("aria-valuemin", String(Math.min(min, max)));
    e.setAttribute("aria-valuemax", String(Math.max(min, max)));
    e.setAttribute("aria-valuenow", String(value));
    e.setAttribute("aria-disabled", String(!enabled));
    e.tabIndex = enabled ? 0 : -1;
    e.classList.toggle("disabled", !enabled);
    this.place();
  }

  /** The handle where the value puts it on the track. */
  place() {
    const { length, travel } = this.geometry();
    const span = this.max - this.min;
    const at = span === 0 ? 0 : Math.round((travel * (this.value - this.min)) / span);
    this.handle.style.height = `${length}px`;
    this.handle.style.top = `${at}px`;
  }

  private geometry() {
    const track = Math.max(0, this.height - 2 * kArrow);
    const steps = Math.abs(this.max - this.min) + 1;
    const length = Math.min(track, Math.max(kLeastHandle, Math.round(track / steps)));
    return { track, length, travel: track - length };
  }

  /** One step towards the bottom (+1) or the top (-1); true if it moved. */
  private step(direction: number) {
    const towardsMax = Math.sign(this.max - this.min) || 1;
    const low = Math.min(this.min, this.max);
    const high = Math.max(this.min, this.max);
    const next = Math.min(high, Math.max(low, this.value + direction * towardsMax));
    if (next === this.value) return false;
    this.value = next;
    this.place();
    this.changed(next);
    return true;
  }

  private to(value: number) {
    if (value === this.value) return;
    this.value = value;
    this.place();
    this.changed(value);
  }

  /** The pointer's height on the bar, in the bar's own pixels (it may be shown scaled). */
  private local(e: PointerEvent) {
    const r = this.element.getBoundingClientRect();
    const scale = r.height > 0 ? this.element.offsetHeight / r.height : 1;
    return (e.clientY - r.top) * scale;
  }

  private press(e: PointerEvent) {
    if (!this.enabled || e.button !== 0) return;
    e.preventDefault();
    this.element.focus({ preventScroll: true });
    this.element.setPointerCapture?.(e.pointerId);
    const y = this.local(e);
    if (y < kArrow) return this.hold(() => this.step(-1));
    if (y >= this.height - kArrow) return this.hold(() => this.step(1));
    const { length } = this.geometry();
    const top = kArrow + this.handle.offsetTop;
    if (y >= top && y < top + length) {
      this.drag = { from: y, top: this.handle.offsetTop };
      this.handle.classList.add("pressed");
      return;
    }
    // The track pages towards the pointer until the handle reaches it.
    const direction = y < top ? -1 : 1;
    this.hold(() => {
      const at = kArrow + this.handle.offsetTop;
      if (direction < 0 ? y >= at : y < at + this.geometry().length) return false;
      return this.step(direction);
    });
  }

  private hold(action: () => boolean) {
    this.release();
    if (!action()) return;
    const again = () => {
      if (!action()) return this.release();
      this.repeat = setTimeout(again, kRepeatMs);
    };
    this.repeat = setTimeout(again, kRepeatDelayMs);
  }

  private move(e: PointerEvent) {
    if (!this.drag) return;
    const { travel } = this.geometry();
    const top = Math.min(travel, Math.max(0, this.drag.top + this.local(e) - this.drag.from));
    const span = this.max - this.min;
    this.to(travel === 0 ? this.min : this.min + Math.round((span * top) / travel));
  }

  private release() {
    if (this.repeat !== null) clearTimeout(this.repeat);
    this.repeat = null;
    this.drag = null;
    this.handle.classList.remove("pressed");
  }

  private key(e: KeyboardEvent) {
    if (!this.enabled || e.altKey || e.ctrlKey || e.metaKey) return;
    const low = Math.min(this.min, this.max);
    const high = Math.max(this.min, this.max);
    const topValue = this.min <= this.max ? low : high;
    const bottomValue = this.min <= this.max ? high : low;
    switch (e.key) {
      case "ArrowUp":
      case "ArrowLeft":
      case "PageUp":
        this.step(-1);
        break;
      case "ArrowDown":
      case "ArrowRight":
      case "PageDown":
        this.step(1);
        break;
      case "Home":
        this.to(topValue);
        break;
      case "End":
        this.to(bottomValue);
        break;
      default:
        return;
    }
    e.preventDefault();
  }

  private roll(e: WheelEvent) {
    if (!this.enabled) return;
    e.preventDefault();
    const pixels = e.deltaMode === 1 ? e.deltaY * (kWheelStep / 3) : e.deltaMode === 2 ? e.deltaY * kWheelStep : e.deltaY;
    // A fresh turn the other way starts afresh.
    if (Math.sign(pixels) !== Math.sign(this.wheel)) this.wheel = 0;
    this.wheel += pixels;
    // At most a step for each turn, as the desktop's bar moves at most a page.
    if (Math.abs(this.wheel) >= kWheelStep) {
      const direction = Math.sign(this.wheel);
      this.wheel = 0;
      this.step(direction);
    }
  }
}
