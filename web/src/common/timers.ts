// The forms' timers: one interval per timer, started, stopped and re-armed
// whenever the core changes its interval or switches it.

export type TimerTable = Record<string, { interval: number; enabled: boolean }>;

export class Timers {
  private running = new Map<string, { interval: number; id: number }>();

  constructor(private fire: (name: string) => void) {}

  sync(table: TimerTable) {
    for (const [name, t] of this.running) {
      if (!(name in table)) {
        clearInterval(t.id);
        this.running.delete(name);
      }
    }
    for (const [name, t] of Object.entries(table)) {
      const now = this.running.get(name);
      const want = t.enabled && t.interval > 0;
      if (now && (!want || now.interval !== t.interval)) {
        clearInterval(now.id);
        this.running.delete(name);
      }
      if (want && !this.running.has(name)) {
        const id = window.setInterval(() => this.fire(name), t.interval);
        this.running.set(name, { interval: t.interval, id });
      }
    }
  }

  stopAll() {
    for (const t of this.running.values()) clearInterval(t.id);
    this.running.clear();
  }
}
