// The browser edition in headless Chromium or Firefox ESR (TULVENES_BROWSER):
// the launcher calibrates and shows its menu, the model program opens from it,
// its menus open by their access keys, its scenes are the native core's to the
// byte, and the site works from a school's server and without a network.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn, execFileSync } from "node:child_process";
import { appendFileSync, cpSync, existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, symlinkSync, utimesSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import ts from "typescript";
import { engine, launch } from "./browser.mjs";
import { createRequire } from "node:module";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

/** axe-core's violations of impact critical or serious in the page as it is. */
async function axeViolations(p) {
  if (!(await p.evaluate(() => !!window.axe))) await p.evaluate(axeSource);
  const found = await p.evaluate(async () => {
    const r = await axe.run(document, { resultTypes: ["violations"] });
    return r.violations
      .filter((v) => v.impact === "critical" || v.impact === "serious")
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
  });
  return found;
}

const site = process.env.TULVENES_SITE;
const dumper = process.env.TULVENES_SCENE_DUMP;
let server, base, browser, root;

/** Python's server for the folder `root` on a free loopback port (it prints
 * its address); with a log file, it writes a line per answer there. */
async function serve(root, log) {
  const env = { ...process.env };
  if (log) env.TULVENES_SERVE_LOG = log;
  const proc = spawn("python3", [process.env.TULVENES_SERVE, root, "0"], { stdio: ["ignore", "pipe", "inherit"], env });
  const address = await new Promise((resolve, reject) => {
    proc.stdout.once("data", (d) => resolve(String(d).trim()));
    proc.once("exit", (code) => reject(new Error(`server ended: ${code}`)));
  });
  return { proc, address };
}

/** The site under a sub-folder, as on a school's server: it works from any path. */
function siteRoot(folder = site) {
  const dir = mkdtempSync(join(tmpdir(), "tulvenes-root-"));
  symlinkSync(folder, join(dir, "tulvenes"));
  return dir;
}

before(async () => {
  assert.ok(site, "TULVENES_SITE names the built site");
  root = siteRoot();
  const s = await serve(root);
  server = s.proc;
  base = s.address + "tulvenes/";
  browser = await launch({ width: 1024, height: 768 });
});

after(async () => {
  await browser?.close();
  server?.kill();
  if (root) rmSync(root, { recursive: true, force: true });
});

/** Alt and a key, as a pupil types an access key. */
async function alt(p, key) {
  await p.keyboard.down("Alt");
  await p.keyboard.press(key);
  await p.keyboard.up("Alt");
}

/** A new tab; once more when Chromium answers a tab closed just before
 * with "Session with given id not found". */
async function newTab() {
  try {
    return await browser.newPage();
  } catch (e) {
    if (!/Session with given id not found/.test(e.message)) throw e;
    await new Promise((r) => setTimeout(r, 200));
    return browser.newPage();
  }
}

async function page(path, calibration, viewport, at = base) {
  const p = await newTab();
  if (viewport) await p.setViewport(viewport);
  // Firefox's remote protocol emulates no touch screen: the page is told of one.
  if (viewport?.hasTouch && engine === "firefox")
    await p.evaluateOnNewDocument(() => Object.defineProperty(Navigator.prototype, "maxTouchPoints", { get: () => 5 }));
  // What the launcher left, if anything, is the only state a page reads.
  if (calibration !== undefined)
    await p.evaluateOnNewDocument((text) => {
      // (Documents without storage of their own, a PDF viewer's say, refuse it.)
      try {
        if (text === null) localStorage.removeItem("tulvenes.Optim_boles.txt");
        else localStorage.setItem("tulvenes.Optim_boles.txt", text);
      } catch {}
    }, calibration);
  const errors = [];
  p.on("pageerror", (e) => errors.push(e.message));
  p.errors = errors;
  await p.goto(at + path);
  await p.waitForFunction(() => window.tulvenes && window.tulvenes.page);
  return p;
}

test("the launcher calibrates in the page, keeps the count in its storage and shows its menu", async () => {
  const p = await page("");
  await p.waitForFunction(() => tulvenes.page.current() === "frmMenu", { timeout: 90000, polling: 200 });
  const stored = await p.evaluate(() => localStorage.getItem("tulvenes.Optim_boles.txt"));
  const m = /^ \.07\r\n (\d+)\r\n$/.exec(stored);
  assert.ok(m, `calibration text ${JSON.stringify(stored)}`);
  const count = Number(m[1]);
  assert.ok(count >= 50 && count <= 400 && count % 10 === 0, `count ${count}`);
  const captions = await p.$$eval("[data-window=frmMenu] [role=menubar] > div > .menuitem", (items) =>
    items.map((i) => i.textContent),
  );
  assert.deepEqual(captions, ["Opcions", "Tulvenes sòlid-líquid", "Recomanacions d'ús", "Sobre aquest treball...."]);
  // "Opcions" -> "Idioma" -> "English": the menu in English at once, the choice kept in the
  // page's storage; "Català" brings every caption back.
  const choose = async (...names) => {
    for (const n of names) await p.click(`[data-window=frmMenu] .menuitem[data-name="${n}"]`);
  };
  // (The page fetches the language's catalogue first: the menu changes once it is in.)
  const shown = () => p.$$eval("[data-window=frmMenu] [role=menubar] > div > .menuitem", (items) =>
    items.map((i) => i.textContent));
  const shownAs = (first) => p.waitForFunction(
    (f) => document.querySelector("[data-window=frmMenu] [role=menubar] > div > .menuitem")?.textContent === f,
    { timeout: 15000, polling: 100 }, first).catch(() => {});
  await choose("mnuOpcions", "OpcionsIdioma", "Idioma_en");
  await shownAs("Options");
  assert.deepEqual(await shown(), ["Options", "Tulvenes sòlid-líquid", "Advice on use", "About this work...."]);
  // The panels are their text, in the language chosen, inside their boxes.
  const panel = (name) => p.$eval(`[data-window=frmMenu] .info-panel[data-name=${name}]`, (e) => {
    const text = e.querySelector(".info-text");
    return { title: e.querySelector("h2").textContent, text: text.textContent, shown: e.offsetWidth > 0,
             fits: text.scrollHeight <= text.clientHeight + 1, named: e.getAttribute("aria-labelledby") === e.querySelector("h2").id };
  });
  await choose("FinRecom");
  const recom = await panel("picRecom");
  assert.ok(recom.shown && recom.fits && recom.named, JSON.stringify(recom));
  assert.equal(recom.title, "Advice on use");
  assert.match(recom.text, /Open it at the start: Tools → Stopwatch\./);
  await choose("mnuAutor");
  assert.match((await panel("picSobre")).text, /^What the model shows/);
  assert.equal((await panel("picRecom")).shown, false);
  assert.equal(await p.evaluate(() => localStorage.getItem("tulvenes.idioma")), "en");
  await choose("mnuOpcions", "OpcionsIdioma", "Idioma_ca");
  await shownAs("Opcions");
  assert.deepEqual(await shown(), captions);
  const sobre = await panel("picSobre");
  assert.ok(sobre.fits, JSON.stringify(sobre));
  assert.equal(sobre.title, "Sobre aquest treball");
  assert.match(sobre.text, /El model es basa en la teoria cineticomolecular: la matèria/);
  await p.click('[data-window=frmMenu] [data-name="cmdSobre"]');
  assert.equal(await p.evaluate(() => localStorage.getItem("tulvenes.idioma")), "ca");
  // "Tulvenes sòlid-líquid" opens the model in this tab, and Back returns.
  await Promise.all([p.waitForNavigation(), p.click('[data-window=frmMenu] .menuitem[data-name="ModelP"]')]);
  assert.match(p.url(), /tulvenes\/model\.html$/);
  await p.waitForFunction(() => window.tulvenes && tulvenes.page);
  const first = await p.$eval(".menubar .menuitem", (i) => i.textContent);
  assert.equal(first, "Arxiu");
  // Back (a page kept whole by the browser comes back without a load event).
  await p.evaluate(() => history.back());
  await p.waitForFunction(() => /tulvenes\/$/.test(location.href) && window.tulvenes, { polling: 100 });
  assert.deepEqual(p.errors, []);
  await p.close();
});

test("the count is kept for this browser: the next visit goes straight to the menu, and leaving shows it again", async () => {
  // Measured by the test before, in this browser.
  const about = JSON.parse(await (async () => {
    const q = await page("model.html");
    const a = await q.evaluate(() => localStorage.getItem("tulvenes.Optim_boles.mesura"));
    await q.close();
    return a;
  })());
  assert.ok(!Number.isNaN(Date.parse(about.date)), JSON.stringify(about));
  const p = await page("");
  await p.waitForFunction(() => tulvenes.page.current() === "frmMenu", { timeout: 5000, polling: 50 });
  assert.equal(await p.evaluate(() => tulvenes.page.ticks["Optim_Boles/tmrRelloOptim"] ?? 0), 0, "not measured again");
  assert.equal(await p.title(), "Tulvenes sòlid-líquid", "the tab has the program's name");
  // "Sortir" of the launcher: the launcher again, not an empty page.
  await Promise.all([p.waitForNavigation(), p.evaluate(() => tulvenes.page.event("frmMenu", "menu", "OpcionsSortir"))]);
  await p.waitForFunction(() => window.tulvenes && tulvenes.page.current() === "frmMenu", { timeout: 5000, polling: 50 });
  assert.ok(await p.evaluate(() => localStorage.getItem("tulvenes.Optim_boles.txt") !== null), "the count stays");
  // "Sortir" of the model: the launcher.
  await p.goto(base + "model.html");
  await p.waitForFunction(() => window.tulvenes && tulvenes.page);
  await Promise.all([p.waitForNavigation(), p.evaluate(() => tulvenes.page.menu("ArxiuSortir"))]);
  assert.match(p.url(), /tulvenes\/$/);
  await p.waitForFunction(() => window.tulvenes && tulvenes.page.current() === "frmMenu", { timeout: 5000, polling: 50 });
  // "Opcions" measures again when the pupil asks.
  const again = '[data-window=frmMenu] .menuitem[data-name="OpcionsMesura"]';
  assert.equal(await p.$eval(again, (i) => [i.textContent, i.parentElement.style.display].join("|")), "Tornar a mesurar|");
  await p.evaluate(() => tulvenes.page.event("frmMenu", "menu", "OpcionsMesura"));
  await p.waitForFunction(() => tulvenes.page.current() === "Optim_Boles", { timeout: 5000, polling: 50 });
  assert.deepEqual(p.errors, []);
  await p.close();
  // Another browser's count (or none with it) is measured anew.
  const other = await browser.newPage();
  await other.evaluateOnNewDocument(() =>
    localStorage.setItem("tulvenes.Optim_boles.mesura", JSON.stringify({ date: "2026-01-01T00:00:00Z", browser: "another" })),
  );
  await other.goto(base);
  await other.waitForFunction(() => window.tulvenes && tulvenes.page.current() === "Optim_Boles", { timeout: 5000, polling: 50 });
  await other.close();
});

test("the launcher follows the browser's languages, and a kept choice before them", async () => {
  const spanish = await launch({ width: 1024, height: 768, lang: "es-ES" });
  try {
    const optim = async (kept) => {
      const p = await spanish.newPage();
      await p.evaluateOnNewDocument((k) => {
        if (k === null) localStorage.removeItem("tulvenes.idioma");
        else localStorage.setItem("tulvenes.idioma", k);
      }, kept);
      await p.goto(base);
      await p.waitForFunction(() => window.tulvenes && tulvenes.page && tulvenes.page.current() === "Optim_Boles",
        { timeout: 30000, polling: 100 });
      const text = await p.$eval('[data-window=Optim_Boles] [data-name="lblOptim"]', (e) => e.textContent);
      await p.close();
      return text;
    };
    assert.equal(await optim(null), "Optimizando el número de partículas  ");
    assert.equal(await optim("oc"), "Optimizant eth nombre de particules  ");
  } finally {
    await spanish.close();
  }
});

test("each menu of the model opens by its access key and closes with Escape", async () => {
  const p = await page("model.html");
  const tops = await p.$$eval(".menubar > .menu-top > .menuitem", (items) =>
    items.map((i) => ({
      name: i.dataset.name,
      key: i.dataset.key,
      enabled: i.getAttribute("aria-disabled") !== "true",
      command: !i.parentElement.querySelector(":scope > .menu"),
    })),
  );
  assert.ok(tops.length >= 6);
  for (const t of tops.filter((t) => !t.command)) {
    assert.ok(t.key, `${t.name} has an access key`);
    await alt(p, t.key);
    const state = await p.$eval(`.menuitem[data-name="${t.name}"]`, (i) => ({
      expanded: i.getAttribute("aria-expanded"),
      shown: i.parentElement.querySelector(":scope > .menu")?.classList.contains("shown") ?? false,
      focusInMenu: i.parentElement.contains(document.activeElement),
      role: i.parentElement.querySelector(":scope > .menu")?.getAttribute("role") ?? "",
    }));
    if (t.enabled) {
      assert.equal(state.expanded, "true", `${t.name} opens`);
      assert.ok(state.shown && state.focusInMenu, `${t.name} shows its items with the focus`);
      assert.equal(state.role, "menu");
      // The arrows pass over the disabled items, as on the desktop.
      const n = await p.$$eval(`.menuitem[data-name="${t.name}"] + .menu > div > .menuitem`, (m) => m.length);
      for (let k = 0; k <= n; k++) {
        assert.notEqual(await p.evaluate(() => document.activeElement.getAttribute("aria-disabled")), "true", `${t.name}: a disabled item took the focus`);
        await p.keyboard.press("ArrowDown");
      }
    } else {
      assert.notEqual(state.expanded, "true", `${t.name} is disabled and stays closed`);
    }
    await p.keyboard.press("Escape");
    const closed = await p.$$eval(".menu.shown", (m) => m.length);
    assert.equal(closed, 0);
  }
  // F10, and Alt pressed and let go alone, put the keys on the menu bar; the
  // arrow down then opens the first menu.
  for (const reach of [() => p.keyboard.press("F10"), () => p.keyboard.press("Alt")]) {
    await reach();
    assert.equal(await p.evaluate(() => document.activeElement.dataset.name), tops[0].name);
    await p.keyboard.press("ArrowDown");
    assert.equal(await p.$eval(`.menuitem[data-name="${tops[0].name}"]`, (i) => i.getAttribute("aria-expanded")), "true");
    await p.keyboard.press("Escape");
    await p.keyboard.press("Escape");
    assert.equal(await p.$$eval(".menu.shown", (m) => m.length), 0);
  }
  // "Ajuda" is a command of the menu bar itself: its access key opens the
  // help window in the page.
  const help = tops.find((t) => t.name === "mnuAjuda");
  assert.ok(help && help.command && help.key);
  await alt(p, help.key);
  await p.waitForSelector(".window.help textarea", { timeout: 5000 });
  const text = await p.$eval(".window.help textarea", (t) => t.value);
  assert.ok(text.length > 100);
  assert.deepEqual(p.errors, []);
  await p.close();
});

const seed = 20261222;
const clock = 36000;

function nativeScene(steps) {
  const dir = mkdtempSync(join(tmpdir(), "tulvenes-scene-"));
  try {
    const out = join(dir, "scene.bin");
    execFileSync(dumper, [out, String(seed), String(clock), "1024", "768", ...steps.flat().map(String)]);
    const texts = Object.fromEntries(
      readFileSync(out + ".texts", "utf8")
        .split("\n")
        .filter(Boolean)
        .map((l) => [l.slice(0, l.indexOf("=")), l.slice(l.indexOf("=") + 1)]),
    );
    return { bytes: readFileSync(out), texts };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

async function webScene(steps, calibration = null) {
  const p = await page(`model.html?seed=${seed}&clock=${clock}&paused`, calibration);
  for (const [step, arg] of steps) {
    await p.evaluate((s, a) => (s === "menu" ? tulvenes.page.menu(a) : s === "scroll" ? tulvenes.page.scroll(a) : tulvenes.page.step(a)), step, arg);
  }
  const bytes = Buffer.from(await p.evaluate(() => tulvenes.page.dump()), "base64");
  const texts = await p.$$eval(".ctl.textbox", (ts) => Object.fromEntries(ts.map((t) => [t.dataset.name, t.value])));
  assert.deepEqual(p.errors, []);
  await p.close();
  return { bytes, texts };
}

function circlesOf(bytes) {
  const w = bytes.readInt32LE(0), h = bytes.readInt32LE(4);
  const at = 8 + w * h * 4;
  const n = bytes.readInt32LE(at);
  const shown = at + 4 + n * 24;
  return {
    w,
    h,
    n,
    pixels: bytes.subarray(8, at),
    circles: bytes.subarray(at + 4, shown),
    shownSize: [bytes.readInt32LE(shown), bytes.readInt32LE(shown + 4)],
    shown: bytes.subarray(shown + 8),
  };
}

test("a mixture at a fixed seed has the native core's Caja pixels, circles and composed pixels after the same ticks", async () => {
  assert.ok(dumper, "TULVENES_SCENE_DUMP names the native scene dumper");
  const steps = [["menu", "MesclaESolid1"], ["menu", "MesclaS1Sol"], ["menu", "MesclaDSolid"], ["ticks", 180]];
  const native = circlesOf(nativeScene(steps).bytes);
  const web = circlesOf((await webScene(steps)).bytes);
  assert.equal(web.w, native.w);
  assert.equal(web.h, native.h);
  assert.ok(native.n > 50, `${native.n} circles shown`);
  assert.equal(web.n, native.n);
  assert.ok(web.pixels.equals(native.pixels), "Caja's pixels differ");
  assert.ok(web.circles.equals(native.circles), "the circle lists differ");
  // What the page's canvas shows is what the native compositor composes.
  assert.deepEqual(web.shownSize, native.shownSize);
  assert.ok(native.shown.length > 0 && web.shown.equals(native.shown), "Caja's composed pixels differ");
});

test("the animation's timer rests while nothing moves and the next choice wakes it", async () => {
  const p = await page(`model.html?seed=${seed}`, null);
  const ticksAfter = async (ms) => {
    await new Promise((r) => setTimeout(r, ms));
    return p.evaluate(() => tulvenes.page.ticks);
  };
  // The vessel alone: not one tick.
  assert.equal(await ticksAfter(400), 0);
  await p.evaluate(() => {
    tulvenes.page.menu("MesclaESolid1");
    tulvenes.page.menu("MesclaDSolid");
  });
  await p.waitForFunction(() => tulvenes.page.ticks > 20, { polling: 50, timeout: 10000 });
  // Back to the vessel alone: the ticks stop again.
  await p.evaluate(() => tulvenes.page.menu("AccionsInici"));
  const stopped = await p.evaluate(() => tulvenes.page.ticks);
  assert.equal(await ticksAfter(400), stopped);
  assert.deepEqual(p.errors, []);
  await p.close();
});

test("the saturated solution's boxes read the native core's texts at 20, 35 and 70 degrees", async () => {
  for (const t of [20, 35, 70]) {
    const steps = [["menu", "DSTipusB"], ["menu", "DSTemp"], ["scroll", t]];
    const native = nativeScene(steps).texts;
    const web = (await webScene(steps)).texts;
    assert.ok(Object.values(native).some((v) => v.trim() !== ""), `texts at ${t}: ${JSON.stringify(native)}`);
    for (const [name, text] of Object.entries(native)) assert.equal(web[name], text, `${name} at ${t} degrees`);
  }
});

test("the temperature's scroll bar steps by its arrows, its track and its keys, and drags, as on the desktop", async () => {
  const p = await page("model.html");
  await p.evaluate(() => {
    tulvenes.page.menu("DSTipusB");
    tulvenes.page.menu("DSTemp");
  });
  const bar = '[data-name="VScrollTemp"]';
  const shown = () => p.$eval('[data-name="txtTemp"]', (t) => Number(t.value));
  const box = await p.$eval(bar, (e) => {
    const r = e.getBoundingClientRect();
    return { x: r.left + r.width / 2, top: r.top, bottom: r.bottom };
  });
  const handle = () => p.$eval(`${bar} .handle`, (h) => {
    const r = h.getBoundingClientRect();
    return { top: r.top, bottom: r.bottom };
  });
  const at = async (y) => {
    await p.mouse.click(box.x, y);
    return shown();
  };
  // The highest temperature at the top: the upper arrow warms a degree, the lower one cools.
  assert.equal(await shown(), 20);
  assert.equal(await at(box.top + 7), 21);
  assert.equal(await at(box.top + 7), 22);
  assert.equal(await at(box.bottom - 7), 21);
  // Held down, the arrow goes on stepping.
  await p.mouse.move(box.x, box.top + 7);
  await p.mouse.down();
  await p.waitForFunction(() => Number(document.querySelector('[data-name="txtTemp"]').value) >= 30, { polling: 50 });
  await p.mouse.up();
  const held = await shown();
  assert.ok(held >= 30 && held <= 70, `held ${held}`);
  // The track above or below the handle moves it a step towards the pointer.
  const h = await handle();
  assert.equal(await at(h.bottom + 4), held - 1);
  assert.equal(await at((await handle()).top - 4), held);
  // The keys: up and down a step, Home to the top and End to the bottom.
  await p.focus(bar);
  await p.keyboard.press("ArrowUp");
  assert.equal(await shown(), held + 1);
  await p.keyboard.press("ArrowDown");
  await p.keyboard.press("ArrowDown");
  assert.equal(await shown(), held - 1);
  await p.keyboard.press("Home");
  assert.equal(await shown(), 70);
  await p.keyboard.press("End");
  assert.equal(await shown(), 20);
  // The handle dragged to the top and back to the bottom.
  const g = await handle();
  await p.mouse.move(box.x, (g.top + g.bottom) / 2);
  await p.mouse.down();
  await p.mouse.move(box.x, box.top - 40, { steps: 5 });
  assert.equal(await shown(), 70);
  await p.mouse.move(box.x, box.bottom + 40, { steps: 5 });
  await p.mouse.up();
  assert.equal(await shown(), 20);
  assert.deepEqual(p.errors, []);
  await p.close();
});

test("a stored count that is out of range or not a number starts the model with the defaults", async () => {
  const steps = [["menu", "MesclaESolid1"], ["ticks", 20]];
  const defaults = circlesOf((await webScene(steps)).bytes);
  assert.ok(defaults.n > 0);
  for (const count of ["99999", "1e10", "-1e308", "garbage"]) {
    const web = circlesOf((await webScene(steps, ` .07\r\n ${count}\r\n`)).bytes);
    assert.equal(web.n, defaults.n, `circles with ${count}`);
    assert.ok(web.circles.equals(defaults.circles), `the crystal with ${count}`);
  }
});

/** The files `run` makes the page download: in Chromium as real downloads
 * into a folder, in Firefox (whose remote protocol has no download control)
 * taken from the links the page follows. */
async function downloadsOf(p, run) {
  if (engine === "firefox") {
    await p.evaluate(() => {
      window.__taken = [];
      HTMLAnchorElement.prototype.click = function () {
        const { href, download } = this;
        window.__taken.push(
          fetch(href)
            .then((r) => r.arrayBuffer())
            .then((b) => ({ name: download, bytes: [...new Uint8Array(b)] })),
        );
      };
    });
    await run();
    await p.waitForFunction(() => window.__taken.length > 0, { timeout: 15000 }).catch(() => {});
    const files = await p.evaluate(() => Promise.all(window.__taken));
    return files.map((f) => ({ name: f.name, bytes: Buffer.from(f.bytes) }));
  }
  const dir = mkdtempSync(join(tmpdir(), "tulvenes-downloads-"));
  const cdp = await p.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: dir, eventsEnabled: true });
  const done = new Promise((resolve) =>
    cdp.on("Browser.downloadProgress", (e) => e.state === "completed" && resolve()),
  );
  await run();
  await Promise.race([done, new Promise((r) => setTimeout(r, 15000))]);
  // The file keeps its partial name a moment after the browser says it is
  // done and is renamed under a reader's feet: read once the folder holds no
  // partial file and has shown the same names twice in a row.
  let names = readdirSync(dir);
  for (let k = 0, same = 0; k < 150 && same < 2; k++) {
    await new Promise((r) => setTimeout(r, 100));
    const now = readdirSync(dir);
    const whole = !now.some((f) => f.endsWith(".crdownload"));
    same = whole && now.join("\0") === names.join("\0") ? same + 1 : 0;
    names = now;
  }
  const files = names.map((f) => ({ name: f, bytes: readFileSync(join(dir, f)) }));
  await cdp.send("Browser.setDownloadBehavior", { behavior: "default" });
  await cdp.detach();
  // A browser that still holds a file there can make the removal fail; the
  // files are read, and the system's temporary folder is cleaned in time.
  try {
    rmSync(dir, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  } catch {}
  return files;
}

test("the report form downloads as an OpenDocument text whose first line is the title", async () => {
  const p = await page("model.html");
  const files = await downloadsOf(p, () => p.evaluate(() => tulvenes.page.menu("ArxiuInformFitxa")));
  assert.deepEqual(files.map((f) => f.name), ["InformFitxa.odt"]);
  const odt = files[0].bytes;
  // A package: "mimetype" first and stored, then the parts.
  assert.equal(odt.subarray(0, 4).toString("latin1"), "PK\x03\x04");
  assert.equal(odt.subarray(30, 38).toString(), "mimetype");
  assert.equal(odt.subarray(38, 38 + 39).toString(), "application/vnd.oasis.opendocument.text");
  const text = odt.toString("utf8");
  const body = text.indexOf("<office:text>");
  assert.ok(body > 0);
  const first = text.slice(body).match(/<text:p [^>]*?(\/>|>[^<]*<\/text:p>)/)[0];
  assert.equal(first, '<text:p text:style-name="Title">Tulvenes sòlid-líquid</text:p>');
  assert.deepEqual(p.errors, []);
  await p.close();
});

test("the notes editor keeps its text for the tab's session only, clears it and downloads it", async () => {
  const notes = ".window.notes textarea";
  const open = async (p) => {
    await p.evaluate(() => tulvenes.page.menu("ArxiuText"));
    await p.waitForSelector(notes);
    return p.$eval(notes, (t) => t.value);
  };
  let p = await page("model.html", null);
  const original = await open(p);
  assert.match(original, /Descarrega/, "the browser's notes text says how to keep the notes");
  assert.doesNotMatch(original, /Anomena i desa/);
  await p.click(notes);
  await p.keyboard.press("End");
  await p.keyboard.type(" Nota de prova");
  // The same tab keeps it through a reload...
  await p.reload();
  await p.waitForFunction(() => window.tulvenes && tulvenes.page);
  assert.ok((await open(p)).includes("Nota de prova"));
  const files = await downloadsOf(p, () => p.click('.window.notes button[data-name="download"]'));
  assert.equal(files[0]?.name, "Dades.txt");
  assert.ok(files[0].bytes.toString("utf8").includes("Nota de prova"));
  assert.equal(await p.$eval('.window.notes button[data-name="clear"]', (b) => b.textContent), "Esborra");
  await p.click('.window.notes button[data-name="clear"]');
  assert.equal(await p.$eval(notes, (t) => t.value), original);
  await p.keyboard.type("Una altra nota");
  assert.deepEqual(p.errors, []);
  await p.close();
  // ...the next pupil's tab starts from the file.
  p = await page("model.html");
  assert.equal(await open(p), original);
  await p.close();

  // Storage the browser refuses: the editor opens, says so, and still works.
  p = await browser.newPage();
  const errors = [];
  p.on("pageerror", (e) => errors.push(e.message));
  await p.evaluateOnNewDocument(() => {
    for (const name of ["localStorage", "sessionStorage"])
      Object.defineProperty(window, name, {
        get() {
          throw new DOMException("The operation is insecure.", "SecurityError");
        },
      });
  });
  await p.goto(base + "model.html");
  await p.waitForFunction(() => window.tulvenes && tulvenes.page);
  assert.equal(await open(p), original);
  assert.match(await p.$eval(".window.notes .warning", (w) => w.textContent), /no deixa guardar les anotacions/);
  await p.click(notes);
  await p.keyboard.type("x");
  assert.deepEqual(errors, []);
  await p.close();
});

/** A copy of the site served from its own address (a fresh origin: nothing
 * of it kept yet), with its server's log of answers. */
async function freshSite({ copy = false } = {}) {
  const folder = copy ? mkdtempSync(join(tmpdir(), "tulvenes-site-")) : site;
  if (copy) cpSync(site, folder, { recursive: true });
  const dir = siteRoot(folder);
  const log = join(dir, "served.log");
  writeFileSync(log, "");
  const s = await serve(dir, log);
  return {
    folder,
    base: s.address + "tulvenes/",
    served: () =>
      readFileSync(log, "utf8")
        .split("\n")
        .filter(Boolean)
        .map((l) => l.split(" "))
        .map(([path, status, bytes]) => ({
          path: path.replace(/^\/tulvenes\//, "").split("?")[0],
          status: Number(status),
          bytes: Number(bytes),
        })),
    stop: () => s.proc.kill(),
    remove() {
      s.proc.kill();
      rmSync(dir, { recursive: true, force: true });
      if (copy) rmSync(folder, { recursive: true, force: true });
    },
  };
}

/** The launcher is up once its menu shows: its pictures are in by then. */
const launcherUp = () => window.tulvenes?.page?.current?.() === "frmMenu";
const modelUp = () => !!window.tulvenes?.page;

/** What keeps the site in the page's browser so far: the worker's state,
 * the caches there are, and which of the files the site's list names and
 * the page loaded are not yet in the folder's cache. */
async function keeping() {
  const workers = navigator.serviceWorker;
  const registration = await workers.getRegistration();
  const folder = new URL("./", location.href).href;
  const name = `tulvenes ${new URL(folder).pathname}`;
  const state = {
    controller: workers.controller?.state ?? null,
    active: registration?.active?.state ?? null,
    waiting: registration?.waiting?.state ?? null,
    installing: registration?.installing?.state ?? null,
    scope: registration?.scope ?? null,
    caches: await caches.keys(),
    list: false,
    missing: [],
  };
  if (!(await caches.has(name))) return state;
  const cache = await caches.open(name);
  const list = await cache.match(new URL("precache.json", folder).href);
  state.list = !!list;
  const keyOf = (url) => {
    const u = new URL(url, folder);
    u.search = "";
    u.hash = "";
    return u.href === new URL("index.html", folder).href ? folder : u.href;
  };
  const wanted = [
    ...(list ? Object.keys((await list.json()).files).map(keyOf) : []),
    ...[location.href, ...performance.getEntriesByType("resource").map((e) => e.name)]
      .filter((u) => u.startsWith(folder))
      .map(keyOf),
  ];
  for (const key of new Set(wanted))
    if (!(await cache.match(key, { ignoreVary: true }))) state.missing.push(key.slice(folder.length) || "./");
  return state;
}

/** Waits until the page is up and its service worker controls it and keeps
 * every file of the site's list and every file the page loaded; fails
 * naming what is still missing. (A page left while the worker still streams
 * it a file reports that load as failed.) */
async function settled(p, up) {
  // (The launcher of a first visit measures the screen first.)
  await p.waitForFunction(up, { timeout: 90000, polling: 100 });
  const until = Date.now() + 30000;
  for (;;) {
    const state = await p.evaluate(keeping);
    if (state.controller && state.list && state.missing.length === 0) return;
    if (Date.now() > until) assert.fail(`the site is not kept yet: ${JSON.stringify(state)}`);
    await new Promise((r) => setTimeout(r, 200));
  }
}

test("every compressed copy is as new as its original, so a server that checks their times sends it", () => {
  const stale = [];
  const walk = (dir) => {
    for (const e of readdirSync(dir, { withFileTypes: true })) {
      const path = join(dir, e.name);
      if (e.isDirectory()) walk(path);
      else if (/\.(gz|br)$/.test(e.name) && statSync(path).mtimeMs < statSync(path.replace(/\.(gz|br)$/, "")).mtimeMs) stale.push(path.slice(site.length + 1));
    }
  };
  walk(site);
  assert.deepEqual(stale, []);
});

test("a first visit fetches each file once, compressed, and the site then works without the server", async () => {
  const s = await freshSite();
  try {
    const p = await page("", " .07\r\n 100\r\n", undefined, s.base);
    await settled(p, launcherUp);
    const first = s.served();
    const full = first.filter((r) => r.status === 200);
    const twice = full.map((r) => r.path).filter((f, i, all) => all.indexOf(f) !== i);
    assert.deepEqual(twice, [], "fetched twice");
    assert.ok(!full.some((r) => /\.(pdf|pps|doc)$/.test(r.path)), "no document before it is opened");
    assert.ok(!first.some((r) => /\.jpg$/.test(r.path)), "the launcher's panels are text, not pictures");
    const bytes = first.reduce((sum, r) => sum + r.bytes, 0);
    assert.ok(bytes < 400 * 1024, `a first visit transfers ${bytes} bytes`);
    console.log(`# first visit (${engine}): ${(bytes / 1024).toFixed(1)} KiB in ${first.length} answers`);
    // The slide show opens as its PDF in a tab of its own, and is kept from then on.
    await p.goto(s.base + "model.html");
    await p.waitForFunction(() => window.tulvenes && tulvenes.page);
    await p.evaluate(() => tulvenes.page.menu("FinPre"));
    await p.waitForFunction(
      async () => !!(await caches.match("Arxius_models/Presentacio_Tulvenes.pdf")),
      { polling: 200, timeout: 15000 },
    );
    // The server goes away: both pages, the folder's address without its
    // slash, the manifest, an icon and the opened document still answer.
    // Each page is left only once it is up.
    s.stop();
    for (const [path, up] of [["model.html", modelUp], ["", launcherUp], ["../tulvenes", launcherUp]]) {
      await p.goto(s.base + path);
      await p.waitForFunction(up, { timeout: 10000, polling: 100 });
    }
    assert.match(p.url(), /\/tulvenes\/$/);
    const offline = await p.evaluate(async () => ({
      manifest: (await (await fetch("manifest.webmanifest")).json()).name,
      icon: (await fetch("icons/tulvenes-128.png")).ok,
      pdf: (await fetch("Arxius_models/Presentacio_Tulvenes.pdf")).ok,
    }));
    assert.deepEqual(offline, { manifest: "Tulvenes sòlid-líquid", icon: true, pdf: true });
    const tabs = (await browser.pages()).map((t) => t.url());
    assert.ok(tabs.some((u) => /Presentacio_Tulvenes\.pdf$/.test(u)), tabs.join(" "));
    assert.deepEqual(p.errors, []);
    await p.close();
  } finally {
    // The PDF's tab too, lest it keep the later tests' pages in the background.
    for (const other of await browser.pages()) if (/Presentacio/.test(other.url())) await other.close();
    s.remove();
  }
});

test("a file the page loads while its worker takes over is kept for use without the server", async () => {
  const s = await freshSite();
  try {
    // A catalogue asked for as the worker becomes active, before it controls
    // the page (a language chosen at that moment, say): nothing of the
    // worker sees the load.
    const p = await newTab();
    await p.evaluateOnNewDocument(() =>
      navigator.serviceWorker.ready.then(() => {
        if (!navigator.serviceWorker.controller) window.unseen = fetch("catalogues/es.mo").then((r) => r.ok);
      }),
    );
    await p.goto(s.base + "model.html");
    await settled(p, modelUp);
    assert.equal(await p.evaluate(() => window.unseen), true, "the catalogue was asked for before the worker controlled the page");
    s.stop();
    await p.reload();
    await p.waitForFunction(modelUp, { timeout: 10000, polling: 100 });
    assert.equal(await p.evaluate(async () => (await fetch("catalogues/es.mo")).ok), true);
    await p.close();
  } finally {
    s.remove();
  }
});

test("a file changed on the server shows at the next load, and a rebuilt list renews what is kept", async () => {
  const s = await freshSite({ copy: true });
  try {
    const p = await page("model.html", null, undefined, s.base);
    await settled(p, modelUp);
    await p.reload();
    await p.waitForFunction(() => navigator.serviceWorker.controller !== null && window.tulvenes && tulvenes.page);
    // Changed by hand, its list not rebuilt (and its compressed copies now older).
    const later = new Date(Date.now() + 5000);
    const css = join(s.folder, "style.css");
    appendFileSync(css, "\nbody { --changed: 7; }\n");
    utimesSync(css, later, later);
    await p.reload();
    await p.waitForFunction(() => window.tulvenes && tulvenes.page);
    assert.equal((await p.evaluate(() => getComputedStyle(document.body).getPropertyValue("--changed"))).trim(), "7");
    // Rebuilt: the notes file changed and the list says so. The first load
    // after it brings the kept copy up to date, for use without a network.
    const notes = join(s.folder, "Arxius_models", "Dades.txt");
    writeFileSync(notes, readFileSync(notes, "utf8") + "Línia nova\r\n");
    utimesSync(notes, later, later);
    const listed = join(s.folder, "precache.json");
    const list = JSON.parse(readFileSync(listed, "utf8"));
    list.version += "-2";
    list.files["Arxius_models/Dades.txt"] = "changed";
    writeFileSync(listed, JSON.stringify(list));
    utimesSync(listed, later, later);
    await p.goto(s.base);
    await p.waitForFunction(
      async () => (await (await caches.match("Arxius_models/Dades.txt"))?.text())?.includes("Línia nova"),
      { polling: 200, timeout: 15000 },
    );
    assert.deepEqual(p.errors, []);
    await p.close();
  } finally {
    s.remove();
  }
});

test("the measurements window opens by keyboard, reads the saturated solution and saves both files", async () => {
  const p = await page("model.html");
  const keys = async (...list) => {
    for (const k of list) await p.keyboard.press(k);
  };
  // Copper sulphate and one crystal: "Dissolucions saturades" by its keys.
  // The menu opens on its first item that may be chosen: "Temperatura",
  // once the salt is chosen, then "Afegir sòlid" below it.
  await alt(p, "d");
  await keys("Enter", "Enter");
  await alt(p, "d");
  await keys("ArrowDown", "Enter");
  await alt(p, "f");
  await keys("m");
  await p.waitForSelector(".window.measures");
  const win = ".window.measures";
  const text = (name) => p.$eval(`${win} [data-name="${name}"]`, (e) => e.textContent);
  // The crystal dissolves; its window's own timer reads it.
  await p.waitForFunction(
    (w) => document.querySelector(`${w} [data-name="lblEstat"]`)?.textContent === "Saturada",
    { timeout: 30000, polling: 100 },
    win,
  );
  const read = {};
  for (const n of ["lblSal", "lblTemp", "lblAfegits", "lblDissoltes", "lblNoDissoltes", "lblMassa"])
    read[n] = await text(n);
  assert.deepEqual(read, {
    lblSal: "Sulfat de coure(II) pentahidratat",
    lblTemp: "20 °C",
    lblAfegits: "1 de 5",
    lblDissoltes: "12",
    lblNoDissoltes: "15",
    lblMassa: "320",
  });
  // The solubility as the frame shows it.
  const frame = await p.$$eval(".ctl.textbox", (ts) => Object.fromEntries(ts.map((t) => [t.dataset.name, t.value])));
  assert.equal(await text("lblGrams"), frame.txtAg.trim());
  assert.equal(await text("lblMol"), frame.txtAmol.trim());

  // What a screen reader hears of the values and of the graph (Chromium's
  // accessibility tree; Firefox's remote protocol has none).
  if (engine === "chromium") {
    const heard = async (selector) => {
      const node = await p.accessibility.snapshot({ root: await p.$(selector), interestingOnly: false });
      return { role: node.role, name: node.name, description: node.description ?? "" };
    };
    assert.deepEqual(await heard(`${win} [data-name="lblEstat"]`), { role: "generic", name: "Estat: Saturada", description: "" });
    const graph = await heard(`${win} [data-name="picGrafica"]`);
    assert.equal(graph.role, "image");
    assert.equal(graph.name, "Gràfica de solubilitat");
    assert.match(graph.description, /a 20 °C la solubilitat .* 320 g per litre d'aigua; la solució en té 320 g per litre d'aigua, sobre la corba: saturada\./);
  }

  // The canvas shows the core's drawing: the solution's point, filled when
  // saturated, where the drawing puts it.
  const point = await p.evaluate((w) => {
    const canvas = document.querySelector(`${w} [data-name="picGrafica"] canvas`);
    const m = tulvenes.module;
    const d = JSON.parse(m.UTF8ToString(m._tv_measures_graph(canvas.clientWidth, canvas.clientHeight)));
    const disc = d.items.find((i) => i.kind === "disc");
    const r = canvas.width / canvas.clientWidth;
    return [...canvas.getContext("2d").getImageData(Math.round(disc.cx * r), Math.round(disc.cy * r), 1, 1).data];
  }, win);
  assert.deepEqual(point, [0, 80, 208, 255]);

  // The log by the button's access key, the graph by a click: whole files.
  // (With Alt held the DevTools key event carries no text unless given one,
  // and a browser takes an access key from the text a key types.)
  // (The keys are the window's while the focus is in it; the button waits
  // for the window's timer to have logged a reading.)
  await p.$eval(win, (w) => (w.contains(document.activeElement) ? null : w.focus()));
  await p.waitForFunction((w) => !document.querySelector(`${w} [data-name="cmdDesaMesures"]`).disabled, { polling: 100 }, win);
  const csv = await downloadsOf(p, async () => {
    await p.keyboard.down("Alt");
    await p.keyboard.press("m", { text: "m" });
    await p.keyboard.up("Alt");
  });
  assert.deepEqual(csv.map((f) => f.name), ["mesures.csv"]);
  const lines = csv[0].bytes.toString("utf8").split("\r\n");
  assert.equal(
    lines[0],
    "\uFEFFExecució;Temps (s);Sal;Temperatura (°C);Cristalls afegits;Partícules dissoltes;Partícules sense dissoldre;" +
      "Solubilitat (g per litre d'aigua);Solubilitat (mol per litre d'aigua);Sal dissolta (g per litre d'aigua);" +
      "Sal dissolta (mol per litre d'aigua);Estat;Aigua (litres);Concentració (% en massa);Sòlid al fons (g);" +
      "Massa cristal·litzada (g);Una partícula representa (g de sal)",
  );
  assert.equal(lines.at(-1), "");
  assert.match(lines.at(-2), /^1;\d+,\d;Sulfat de coure\(II\) pentahidratat;20;1;12;15;320;1,3;320;1,3;Saturada;1,00;24,2;[0-9]+;0;[0-9]+,[0-9]{2}$/);
  const png = await downloadsOf(p, () => p.click(`${win} [data-name="cmdDesaGrafica"]`));
  assert.deepEqual(png.map((f) => f.name), ["solubilitat.png"]);
  const b = png[0].bytes;
  assert.equal(b.subarray(0, 8).toString("hex"), "89504e470d0a1a0a");
  assert.deepEqual([b.subarray(12, 16).toString(), b.readUInt32BE(16), b.readUInt32BE(20)], ["IHDR", 800, 560]);

  // A download the page cannot offer is the desktop's failure box.
  await p.evaluate(() => {
    URL.createObjectURL = () => {
      throw new Error("no room");
    };
  });
  await p.click(`${win} [data-name="cmdDesaMesures"]`);
  const box = await p.$eval(".window.message", (m) => [m.getAttribute("aria-label"), m.querySelector("p").textContent]);
  assert.deepEqual(box, ["Mesures", "No s'ha pogut desar el fitxer."]);
  await p.click(".window.message button");

  // A reset leaves it open with nothing to read; its close button closes it.
  await p.evaluate(() => tulvenes.page.menu("AccionsInici"));
  await p.waitForFunction((w) => document.querySelector(`${w} [data-name="lblBuit"]`).style.display !== "none", {}, win);
  assert.equal(await p.$eval(`${win} [data-name="lblEstat"]`, (e) => e.style.display), "none");
  await p.click(`${win} .titlebar .close`);
  assert.equal(await p.$(win), null);
  assert.deepEqual(p.errors, []);
  await p.close();
});

test("the measurements window stands beside Caja and the solubility boxes, under the menu bar, inside the page, at every size; from 1024 x 768 on it leaves the water's buttons clear and shows the water", async () => {
  const apart = (a, b) => a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
  for (const [width, height] of [[800, 600], [1024, 768], [1366, 768], [1920, 1080]]) {
    const p = await page("model.html", undefined, { width, height });
    await p.evaluate(() => tulvenes.page.menu("DSTipusC"));
    await p.evaluate(() => tulvenes.page.menu("FinMesures"));
    const boxes = await p.evaluate(() => {
      const r = (s) => document.querySelector(s).getBoundingClientRect().toJSON();
      return {
        win: r(".window.measures"),
        caja: r('.ctl[data-name="Caja"]'),
        menus: r(".menubar"),
        frame: r('.ctl[data-name="frSolubilitat"]'),
        water: r(".water-buttons"),
      };
    });
    const where = `${width}x${height}: ${JSON.stringify(boxes)}`;
    assert.ok(apart(boxes.win, boxes.caja), where);
    assert.ok(boxes.win.top >= boxes.menus.bottom && boxes.win.left >= 0, where);
    assert.ok(boxes.win.right <= width && boxes.win.bottom <= height, where);
    // From 1024 x 768 on there is room beside the solubility boxes.
    if (width >= 1024) {
      assert.ok(apart(boxes.win, boxes.frame), where);
      assert.ok(boxes.win.width >= 210, where);
      // The water's buttons under Caja, clear of the window; the window reads
      // the water they change.
      assert.ok(apart(boxes.water, boxes.win) && apart(boxes.water, boxes.caja), where);
      assert.ok(boxes.water.width > 0 && boxes.water.right <= width && boxes.water.bottom <= height, where);
      await p.click('.water-buttons button[data-item="DSEvaporar"]');
      await p.waitForFunction(
        () => document.querySelector('.window.measures [data-name="lblAigua"]')?.textContent === "0.75",
        { timeout: 5000, polling: 100 },
      );
    } else {
      assert.ok(boxes.win.width >= 300, where);
    }
    assert.deepEqual(p.errors, []);
    await p.close();
  }
});

/** The members of the interfaces and the string unions a TypeScript file
 * declares: {name: {field: type text}} and {name: [values]}. */
function declarations(path) {
  const file = ts.createSourceFile(path, readFileSync(path, "utf8"), ts.ScriptTarget.ES2020, true);
  const interfaces = {}, unions = {};
  const visit = (node) => {
    if (ts.isInterfaceDeclaration(node))
      interfaces[node.name.text] = Object.fromEntries(
        node.members.filter(ts.isPropertySignature).map((m) => [m.name.getText(file), m.type.getText(file)]),
      );
    if (ts.isTypeAliasDeclaration(node) && ts.isUnionTypeNode(node.type))
      unions[node.name.text] = node.type.types.map((t) => (ts.isLiteralTypeNode(t) ? t.literal.text : t.getText(file)));
    ts.forEachChild(node, visit);
  };
  visit(file);
  return { interfaces, unions };
}

test("the page's form interfaces and enums are the ones the core describes, field for field", async () => {
  const p = await page("model.html", null);
  const described = JSON.parse(await p.evaluate(() => tulvenes.module.UTF8ToString(tulvenes.module._tv_contract())));
  // The fonts stand in as on the desktop: the stopwatch's script by a
  // chancery hand or a serif, never by a sans serif.
  const tempus = await p.$eval("[data-name=lblTempus]", (e) => getComputedStyle(e).fontFamily);
  assert.match(tempus, /^"?Monotype Corsiva"?, .*"?Liberation Serif"?.*, cursive$/, tempus);
  assert.doesNotMatch(tempus, /sans/i, tempus);
  await p.close();
  const sources = join(dirname(process.env.TULVENES_SERVE), "src", "common");
  const form = declarations(join(sources, "form.ts"));
  const core = declarations(join(sources, "core.ts"));
  for (const name of ["ControlData", "MenuData"]) {
    // Every field on both sides, of the same type: a field one side lacks fails.
    assert.deepEqual(form.interfaces[name], described[name], `${name}: the page's fields against the core's`);
  }
  for (const name of ["ControlKind", "Align", "Pointer"])
    assert.deepEqual(form.unions[name], described.enums[name], `${name}: the page's names against the core's`);
  assert.deepEqual(core.unions.FormEvent, described.enums.FormEvent, "FormEvent: the page's names against the core's");
});

/** What a pupil meets at this size: controls out of the page sideways, a
 * page that scrolls sideways, texts under 12 px, touch targets under 44 px. */
function misfits() {
  const vw = document.documentElement.clientWidth;
  const client = document.querySelector(".client");
  const out = { sideways: client.scrollWidth > client.clientWidth || document.documentElement.scrollWidth > vw };
  const shown = (e) => {
    const r = e.getBoundingClientRect();
    return r.width > 0 && r.height > 0;
  };
  const scale = (e) => {
    let z = 1;
    for (let a = e; a && a !== document.body; a = a.parentElement) {
      const t = getComputedStyle(a).transform;
      if (t && t !== "none") {
        const m = new DOMMatrix(t);
        z *= Math.hypot(m.a, m.b);
      }
    }
    return z;
  };
  out.outside = [...document.querySelectorAll(".surface .ctl")]
    .filter(shown)
    .filter((e) => e.getBoundingClientRect().left < -0.5 || e.getBoundingClientRect().right > vw + 0.5)
    .map((e) => e.dataset.name);
  out.small = [];
  const walk = (e) => {
    // (The live region is heard, not seen.)
    if (!shown(e) || e.classList.contains("live")) return;
    const text = [...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim());
    if ((text || (e.tagName === "INPUT" && e.type === "text")) && parseFloat(getComputedStyle(e).fontSize) * scale(e) < 11.5)
      out.small.push(e.dataset.name || e.className || e.tagName);
    for (const c of e.children) walk(c);
  };
  walk(document.body);
  out.targets = [...document.querySelectorAll("button, .menu-top > .menuitem, .ctl.vscroll")]
    .filter(shown)
    .filter((e) => e.getBoundingClientRect().width < 44 || e.getBoundingClientRect().height < 44)
    .map((e) => e.dataset.name || e.className);
  return out;
}

test("every label's text fits inside its box, on a tablet's scaled layout as at the desktop's sizes", async () => {
  for (const [width, height, hasTouch] of [[1180, 820, true], [820, 1180, true], [1024, 768, false], [1152, 864, false]]) {
    const p = await page("model.html", null, { width, height, hasTouch });
    for (const salt of ["DSTipusA", "DSTipusB", "DSTipusC"]) {
      await p.evaluate((s) => ["DSTemp", s].forEach((n) => tulvenes.page.menu(n)), salt);
      await p.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      const cut = await p.evaluate(() =>
        [...document.querySelectorAll(".surface .ctl.label")]
          .filter((e) => e.getClientRects().length > 0 && e.textContent.trim())
          .filter((e) => e.scrollHeight > e.clientHeight || e.scrollWidth > e.clientWidth)
          .map((e) => `${e.dataset.name} ${e.scrollWidth}x${e.scrollHeight} in ${e.clientWidth}x${e.clientHeight}`),
      );
      assert.deepEqual(cut, [], `${salt} at ${width}x${height}`);
    }
    assert.deepEqual(p.errors, []);
    await p.close();
  }
});

test("phones and tablets, upright and on their side: everything in the page, readable and big enough for a finger", async () => {
  const fits = { sideways: false, outside: [], small: [], targets: [] };
  for (const [width, height] of [[390, 844], [844, 390], [820, 1180], [1180, 820]]) {
    const p = await page("model.html", null, { width, height, hasTouch: true });
    await p.evaluate(() => ["DSTipusA", "DSTemp"].forEach((n) => tulvenes.page.menu(n)));
    assert.deepEqual(await p.evaluate(misfits), fits, `${width}x${height}`);
    // No control lies under the water's buttons (the small layout scrolled to its end).
    const covered = await p.evaluate(async () => {
      if (document.body.classList.contains("small")) {
        const client = document.querySelector(".client");
        client.scrollTop = client.scrollHeight;
        await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
      }
      const w = document.querySelector(".water-buttons").getBoundingClientRect();
      if (!(w.width > 0)) return ["(no water buttons)"];
      return [...document.querySelectorAll(".surface .ctl")]
        .filter((e) => {
          const r = e.getBoundingClientRect();
          return r.width > 0 && r.left < w.right && r.right > w.left && r.top < w.bottom && r.bottom > w.top;
        })
        .map((e) => e.dataset.name);
    });
    assert.deepEqual(covered, [], `under the water's buttons at ${width}x${height}`);
    assert.deepEqual(p.errors, []);
    // The launcher's menu window, its count kept from before.
    await p.goto(base);
    await p.waitForFunction(() => window.tulvenes && tulvenes.page.current() === "frmMenu", { timeout: 60000, polling: 100 });
    await p.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    assert.deepEqual(await p.evaluate(misfits), fits, `the launcher at ${width}x${height}`);
    const frames = () => p.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const inPage = (selector) =>
      p.$$eval(selector, (es) =>
        es.every((e) => {
          const r = e.getBoundingClientRect();
          return r.width > 0 && r.left >= -0.5 && r.top >= -0.5 && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5;
        }),
      );
    // Its first menu, from the menus' button on a narrow page: every item in the page.
    if (await p.$eval(".menu-button", (b) => b.getBoundingClientRect().width > 0)) await p.click(".menu-button");
    await p.click('[data-window=frmMenu] .menuitem[data-name="mnuOpcions"]');
    assert.ok(await inPage('[data-window=frmMenu] .menu.shown > .menu-entry > .menuitem'), `the menu at ${width}x${height}`);
    await p.keyboard.press("Escape");
    // Its two panels, readable, their "Tancar" in the page and closing them.
    for (const [item, box, close] of [["FinRecom", "picRecom", "cmdRecom"], ["mnuAutor", "picSobre", "cmdSobre"]]) {
      await p.evaluate((i) => tulvenes.page.event("frmMenu", "menu", i), item);
      await frames();
      assert.deepEqual(await p.evaluate(misfits), fits, `${box} at ${width}x${height}`);
      assert.ok(await inPage(`[data-window=frmMenu] [data-name="${box}"], [data-window=frmMenu] [data-name="${close}"]`), `${box} at ${width}x${height}`);
      await p.click(`[data-window=frmMenu] [data-name="${close}"]`);
      await p.waitForFunction(
        (b) => !document.querySelector(`[data-window=frmMenu] [data-name="${b}"]`).getBoundingClientRect().width,
        { polling: 50, timeout: 5000 },
        box,
      );
    }
    // Measuring again on a phone: the caption and its marks in the page.
    if (width < 600) {
      await p.evaluate(() => tulvenes.page.event("frmMenu", "menu", "OpcionsMesura"));
      await p.waitForFunction(() => document.querySelector('[data-window=Optim_Boles] [data-name="lblPunts"]')?.textContent.length > 3, { timeout: 30000, polling: 100 });
      await frames();
      assert.deepEqual(await p.evaluate(misfits), fits, `measuring at ${width}x${height}`);
      assert.ok(await inPage('[data-window=Optim_Boles] .ctl.label'), `measuring at ${width}x${height}`);
    }
    assert.deepEqual(p.errors, []);
    await p.close();
  }
});

test("a tablet turned mid-run lays the page out again and keeps the experiment", async () => {
  const p = await page(`model.html?seed=${seed}&clock=${clock}&paused`, null, { width: 1180, height: 820, hasTouch: true });
  await p.evaluate(() => {
    for (const n of ["MesclaESolid1", "MesclaS1Sol", "MesclaDSolid"]) tulvenes.page.menu(n);
    tulvenes.page.step(60);
  });
  const before = await p.evaluate(() => tulvenes.page.dump());
  await p.setViewport({ width: 820, height: 1180, hasTouch: true });
  await p.waitForFunction(() => document.body.classList.contains("small"));
  assert.deepEqual(await p.evaluate(misfits), { sideways: false, outside: [], small: [], targets: [] });
  assert.equal(await p.evaluate(() => tulvenes.page.dump()), before, "the mixture is the same after the turn");
  // Its menus: one button, then the page's width.
  await p.click(".menu-button");
  const items = await p.$$eval(".menubar .menu-top > .menuitem", (m) => m.map((i) => Math.round(i.getBoundingClientRect().width)));
  assert.ok(items.length >= 6 && items.every((w) => w >= 800), JSON.stringify(items));
  await p.click('.menuitem[data-name="mnuAccions"]');
  await p.click('.menuitem[data-name="AccionsInici"]');
  assert.equal(await p.evaluate(() => document.body.classList.contains("menus-open")), false);
  // Back to its side: the desktop's layout again.
  await p.setViewport({ width: 1180, height: 820, hasTouch: true });
  await p.waitForFunction(() => !document.body.classList.contains("small"));
  assert.deepEqual(await p.evaluate(misfits), { sideways: false, outside: [], small: [], targets: [] });
  assert.deepEqual(p.errors, []);
  await p.close();
});

test("axe-core finds nothing critical or serious in the launcher, the model and its windows", async () => {
  const launcher = await page("", " .07\r\n 100\r\n");
  assert.deepEqual(await axeViolations(launcher), [], "the launcher while it measures");
  await launcher.waitForFunction(() => tulvenes.page.current() === "frmMenu", { timeout: 90000, polling: 200 });
  for (const panel of ["FinRecom", "mnuAutor"]) {
    await launcher.evaluate((n) => tulvenes.page.event("frmMenu", "menu", n), panel);
    assert.deepEqual(await axeViolations(launcher), [], `the launcher's panel (${panel})`);
  }
  await launcher.close();
  const p = await page("model.html", null);
  assert.deepEqual(await axeViolations(p), [], "the model at its start");
  await p.evaluate(() => ["DSTipusA", "DSTemp", "DSSolid"].forEach((n) => tulvenes.page.menu(n)));
  assert.deepEqual(await axeViolations(p), [], "a saturated solution");
  await p.evaluate(() => tulvenes.page.menu("mnuAjuda"));
  await p.waitForSelector(".window.help textarea");
  assert.deepEqual(await axeViolations(p), [], "the help window");
  // Escape closes it, and the keys are the menu bar's again.
  await p.keyboard.press("Escape");
  assert.equal(await p.$(".window.help"), null);
  assert.equal(await p.evaluate(() => document.activeElement.closest(".window")), null);
  await p.evaluate(() => tulvenes.page.menu("ArxiuText"));
  await p.waitForSelector(".window.notes textarea");
  assert.deepEqual(await axeViolations(p), [], "the notes window");
  await p.keyboard.press("Escape");
  assert.equal(await p.$(".window.notes"), null);
  await p.evaluate(() => tulvenes.page.menu("FinMesures"));
  await p.waitForSelector(".window.measures");
  assert.deepEqual(await axeViolations(p), [], "the measurements window");
  assert.deepEqual(p.errors, []);
  await p.close();
});

test("the vessel has a text alternative, and a polite live region says what changed in it", async () => {
  const p = await page(`model.html?seed=${seed}&clock=${clock}&paused`, null);
  const caja = '.ctl[data-name="Caja"]';
  assert.equal(await p.$eval(caja, (e) => e.getAttribute("role")), "img");
  assert.ok((await p.$eval(caja, (e) => e.getAttribute("aria-label"))).length > 0);
  await p.evaluate(() => tulvenes.page.menu("MesclaESolid1"));
  const live = () => p.$eval(".live[role=status][aria-live=polite]", (e) => e.textContent);
  await p.waitForFunction(() => document.querySelector(".live")?.textContent !== "", { polling: 100, timeout: 5000 });
  const first = await live();
  const description = await p.$eval(caja, (e) => e.getAttribute("aria-description"));
  assert.ok(description.includes(first) || first.length > 0, `${first} / ${description}`);
  // The crystal falls and lands: heard once it changed, not at every tick.
  await p.evaluate(() => tulvenes.page.menu("MesclaDSolid"));
  const said = [];
  for (let k = 0; k < 30; k++) {
    await p.evaluate(() => tulvenes.page.step(10));
    const now = await live();
    if (said.at(-1) !== now) said.push(now);
    await new Promise((r) => setTimeout(r, 100));
  }
  assert.ok(said.length >= 2, JSON.stringify(said));
  assert.ok(said.length <= 5, `at most once a second: ${JSON.stringify(said)}`);
  assert.deepEqual(p.errors, []);
  await p.close();
});

test("the help and notes windows leave the temperature control uncovered where there is room", async () => {
  const apart = (a, b) => a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
  const p = await page("model.html", null, { width: 1024, height: 768 });
  await p.evaluate(() => ["DSTipusA", "DSTemp"].forEach((n) => tulvenes.page.menu(n)));
  const temperature = await p.$eval('.ctl[data-name="VScrollTemp"]', (e) => e.getBoundingClientRect().toJSON());
  for (const [command, win] of [["mnuAjuda", ".window.help"], ["ArxiuText", ".window.notes"]]) {
    await p.evaluate((c) => tulvenes.page.menu(c), command);
    await p.waitForSelector(win);
    await p.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const box = await p.$eval(win, (e) => e.getBoundingClientRect().toJSON());
    assert.ok(apart(box, temperature), `${win} ${JSON.stringify(box)} covers ${JSON.stringify(temperature)}`);
    assert.ok(box.left >= 0 && box.right <= 1024, `${win} inside the page`);
    await p.keyboard.press("Escape");
  }
  assert.deepEqual(p.errors, []);
  await p.close();
});

// (Firefox's remote protocol cannot touch a page without a touch screen.)
test("a finger's tap beside a particle marks it as a tap on it does", { skip: engine === "firefox" }, async () => {
  const viewport = { width: 1024, height: 768, hasTouch: true };
  const scene = async (tap) => {
    const p = await page(`model.html?seed=${seed}&clock=${clock}&paused`, null, viewport);
    await p.evaluate(() => {
      for (const n of ["MesclaESolid1", "MesclaS1Sol", "MesclaDSolid", "AccionsMarcar"]) tulvenes.page.menu(n);
      tulvenes.page.step(1500);
    });
    // A free particle with no other within 40 px, and where it is on the page.
    const at = await p.evaluate(() => {
      const m = tulvenes.module;
      const n = m._tv_model_circles();
      const f = new Float32Array(m.HEAPU8.buffer, m._tv_circles(), n * 6);
      const canvas = document.querySelector('.ctl[data-name="Caja"] canvas');
      const r = canvas.getBoundingClientRect();
      const k = r.width / canvas.offsetWidth;
      const c = [...Array(n).keys()].map((i) => [f[i * 6 + 2] + f[i * 6 + 4] / 2, f[i * 6 + 3] + f[i * 6 + 5] / 2]);
      const alone = c.findIndex(([x, y], i) => c.every(([u, v], j) => j === i || Math.hypot(u - x, v - y) / 15 > 40));
      if (alone < 0) return null;
      return { x: r.left + (c[alone][0] / 15) * k, y: r.top + (c[alone][1] / 15) * k };
    });
    assert.ok(at, "a particle alone");
    if (tap !== null) await p.touchscreen.tap(at.x + tap, at.y);
    const dump = await p.evaluate(() => tulvenes.page.dump());
    assert.deepEqual(p.errors, []);
    await p.close();
    return dump;
  };
  const untouched = await scene(null);
  const onIt = await scene(0);
  assert.notEqual(onIt, untouched, "a tap on the particle marks it");
  assert.equal(await scene(15), onIt, "15 px beside it, the same");
});
