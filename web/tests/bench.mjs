// Figures of the browser edition in headless Chromium (not a test): one
// animation tick with 250 free particles in the WebAssembly core, the ticks
// per second the model (with the page's CPU, also on a CPU slowed four
// times, and with nothing moving) and the launcher's menu gas reach with
// their real timers, and the site's compressed transfer size without the
// documents.
//   TULVENES_SITE=build-web/site node build-web/npm/tests/bench.mjs
import { spawn } from "node:child_process";
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { launch } from "./browser.mjs";

const site = process.env.TULVENES_SITE;
const server = spawn("python3", [process.env.TULVENES_SERVE, site, "0"], { stdio: ["ignore", "pipe", "inherit"] });
const base = await new Promise((r) => server.stdout.once("data", (d) => r(String(d).trim())));
const browser = await launch({ width: 1024, height: 768 });
const wait = (ms) => new Promise((r) => setTimeout(r, ms));

/** The model page's ticks a second and its CPU over `ms`: the main thread's
 * busy time over the time gone. */
async function cpuOf(p, ms, cdp = null) {
  cdp ??= await p.createCDPSession();
  await cdp.send("Performance.enable");
  const busy = async () =>
    Object.fromEntries((await cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value])).TaskDuration;
  const b0 = await busy();
  const t0 = await p.evaluate(() => [tulvenes.page.ticks, performance.now()]);
  await wait(ms);
  const b1 = await busy();
  const t1 = await p.evaluate(() => [tulvenes.page.ticks, performance.now(), tulvenes.module._tv_model_circles()]);
  const seconds = (t1[1] - t0[1]) / 1000;
  return { ticks: (t1[0] - t0[0]) / seconds, cpu: (100 * (b1 - b0)) / seconds, circles: t1[2] };
}

try {
  // The largest mixture: two soluble crystals of edge 5, until every particle is free.
  let p = await browser.newPage();
  await p.evaluateOnNewDocument(() => localStorage.setItem("tulvenes.Optim_boles.txt", " .07\r\n 100\r\n"));
  await p.goto(base + "model.html?seed=7&clock=36000&paused");
  await p.waitForFunction(() => window.tulvenes && tulvenes.page);
  const tick = await p.evaluate(() => {
    const pg = tulvenes.page, m = tulvenes.module;
    for (const n of ["MesclaESolid12", "MesclaS1Sol", "MesclaS2Sol", "MesclaDSolid"]) pg.menu(n);
    const str = (s) => {
      const p = m._malloc(16);
      m.stringToUTF8(s, p, 16);
      return p;
    };
    const win = str("Brismar"), kind = str("timer"), name = str("tmrRellotge");
    const coreTick = () => m._tv_form_event(win, kind, name, 0, 0, 0, 0, 0);
    for (let k = 0; k < 1000; k++) coreTick();
    pg.sync();
    const runs = 5000;
    let t0 = performance.now();
    for (let k = 0; k < runs; k++) coreTick();
    const us = ((performance.now() - t0) * 1000) / runs;
    pg.sync();
    // The page's whole tick: the event, what changed of the form, Caja
    // composed and copied to its canvas.
    t0 = performance.now();
    for (let k = 0; k < runs; k++) pg.step(1);
    const pageUs = ((performance.now() - t0) * 1000) / runs;
    // What goes to the page after a tick.
    let bytes = 0;
    for (let k = 0; k < 100; k++) {
      coreTick();
      bytes += m.lengthBytesUTF8(m.UTF8ToString(m._tv_model_form(0)));
    }
    return { us, pageUs, bytes: bytes / 100, circles: m._tv_model_circles() };
  });
  console.log(`wasm tick with ${tick.circles} free particles: ${tick.us.toFixed(1)} us`);
  console.log(`page tick with ${tick.circles} free particles: ${tick.pageUs.toFixed(1)} us`);
  console.log(`form sent to the page per tick: ${tick.bytes.toFixed(0)} bytes`);
  await p.close();

  // The same mixture animated by the page's own timer (20 ms ticks), drawn.
  p = await browser.newPage();
  await p.evaluateOnNewDocument(() => localStorage.setItem("tulvenes.Optim_boles.txt", " .07\r\n 100\r\n"));
  await p.goto(base + "model.html?seed=7");
  await p.waitForFunction(() => window.tulvenes && tulvenes.page);
  await p.evaluate(() => {
    for (const n of ["MesclaESolid12", "MesclaS1Sol", "MesclaS2Sol", "MesclaDSolid"]) tulvenes.page.menu(n);
  });
  await wait(15000);  // the crystals fall and release every particle
  const cdp = await p.createCDPSession();
  const rate = (ms) => cpuOf(p, ms, cdp);
  const normal = await rate(5000);
  console.log(`model, ${normal.circles} circles: ${normal.ticks.toFixed(1)} ticks/s (50 wanted), page CPU ${normal.cpu.toFixed(1)} % of one core`);
  // A school's slow computer: the CPU slowed four times (DevTools throttling).
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  const slow = await rate(5000);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  console.log(`model, ${slow.circles} circles, CPU slowed 4x: ${slow.ticks.toFixed(1)} ticks/s, page CPU ${slow.cpu.toFixed(1)} % of one core`);
  await p.close();

  // The vessel alone: nothing moves, and the page should cost next to nothing.
  p = await browser.newPage();
  await p.evaluateOnNewDocument(() => localStorage.setItem("tulvenes.Optim_boles.txt", " .07\r\n 100\r\n"));
  await p.goto(base + "model.html?seed=7");
  await p.waitForFunction(() => window.tulvenes && tulvenes.page);
  await wait(3000);
  const idle = await cpuOf(p, 10000);
  console.log(`model, vessel alone: ${idle.ticks.toFixed(1)} ticks/s, page CPU ${idle.cpu.toFixed(2)} % of one core`);
  await p.close();

  // The launcher's menu gas, after its calibration.
  p = await browser.newPage();
  await p.goto(base);
  await p.waitForFunction(() => window.tulvenes && tulvenes.page.current() === "frmMenu", { timeout: 90000 });
  const g0 = await p.evaluate(() => [tulvenes.page.ticks["frmMenu/tmrRellotge"] ?? 0, performance.now()]);
  await wait(5000);
  const g1 = await p.evaluate(() => [tulvenes.page.ticks["frmMenu/tmrRellotge"] ?? 0, performance.now(), localStorage.getItem("tulvenes.Optim_boles.txt")]);
  console.log(`launcher menu gas: ${(((g1[0] - g0[0]) * 1000) / (g1[1] - g0[1])).toFixed(1)} ticks/s (20 wanted); calibration ${JSON.stringify(g1[2])}`);
  await p.close();
} finally {
  await browser.close();
  server.kill();
}

// What a first visit transfers, compressed, without the documents.
const files = [];
const walk = (d) => {
  for (const f of readdirSync(d)) {
    const path = join(d, f);
    if (statSync(path).isDirectory()) walk(path);
    else files.push(path);
  }
};
walk(site);
let raw = 0, gz = 0;
for (const f of files) {
  if (/\.(pdf|pps|doc|txt|gz|br)$/.test(f)) continue;
  const data = readFileSync(f);
  raw += data.length;
  gz += gzipSync(data, { level: 9 }).length;
}
console.log(`site without documents: ${(raw / 1024).toFixed(0)} KiB, ${(gz / 1024).toFixed(0)} KiB gzip (${files.length} files in all)`);

