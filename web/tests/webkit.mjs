// One smoke test of the browser edition in WebKitGTK, Debian's engine of
// Safari's family, through its WebDriver (webkit2gtk-driver): the model page
// starts, its core answers, a mixture gets its particles and the menus are
// there. Run by scripts/web.sh --test where WebKitWebDriver is installed.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { createServer } from "node:net";

const site = process.env.TULVENES_SITE;
let server, driver, base, session, url;

const freePort = () =>
  new Promise((resolve) => {
    const s = createServer().listen(0, "127.0.0.1", () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });

async function call(method, path, body) {
  const r = await fetch(url + path, {
    method,
    headers: { "Content-Type": "application/json" },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const j = await r.json();
  if (!r.ok) throw new Error(`${method} ${path}: ${JSON.stringify(j.value)}`);
  return j.value;
}

const run = (script) => call("POST", `/session/${session}/execute/sync`, { script, args: [] });

before(async () => {
  server = spawn("python3", [process.env.TULVENES_SERVE, site, "0"], { stdio: ["ignore", "pipe", "inherit"] });
  base = await new Promise((resolve) => server.stdout.once("data", (d) => resolve(String(d).trim())));
  const port = await freePort();
  // WebKitGTK takes the page's languages from the locale, and without one (LANG unset) says
  // en-US. C.UTF-8, which every system has, names no language: the page starts in Catalan, as
  // the other browsers' tests ask for it, whatever the environment of the test run.
  const env = { ...process.env, LANG: "C.UTF-8", LC_ALL: "C.UTF-8" };
  delete env.LANGUAGE;
  driver = spawn(process.env.WEBKIT_DRIVER || "WebKitWebDriver", [`--port=${port}`], { stdio: "ignore", env });
  url = `http://127.0.0.1:${port}`;
  for (let k = 0; k < 50; k++) {
    try {
      await fetch(url + "/status");
      break;
    } catch {
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  const browser = process.env.WEBKIT_BROWSER || "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
  const created = await call("POST", "/session", {
    capabilities: {
      alwaysMatch: {
        "webkitgtk:browserOptions": { binary: browser, args: ["--automation"] },
      },
    },
  });
  session = created.sessionId;
});

after(async () => {
  if (session) await call("DELETE", `/session/${session}`).catch(() => {});
  driver?.kill();
  server?.kill();
});

test("the model page starts in WebKitGTK and its core animates a mixture", async () => {
  // The page follows the browser's languages (English in a WebKitGTK without
  // a locale): the language kept as the launcher keeps it makes it Catalan.
  await call("POST", `/session/${session}/url`, { url: base + "model.html?seed=5" });
  await run('localStorage.setItem("tulvenes.idioma", "ca")');
  await call("POST", `/session/${session}/url`, { url: base + "model.html?seed=5" });
  let up = false;
  for (let k = 0; k < 100 && !up; k++) {
    up = await run("return !!(window.tulvenes && tulvenes.page)");
    if (!up) await new Promise((r) => setTimeout(r, 100));
  }
  assert.ok(up, "the page's core started");
  const menus = await run("return [...document.querySelectorAll('.menubar > .menu-top > .menuitem')].map((i) => i.textContent)");
  assert.equal(menus[0], "Arxiu");
  const circles = await run("tulvenes.page.menu('MesclaESolid1'); tulvenes.page.menu('MesclaDSolid'); return tulvenes.module._tv_model_circles()");
  assert.ok(circles > 0, `${circles} circles`);
  const ticks0 = await run("return tulvenes.page.ticks");
  await new Promise((r) => setTimeout(r, 1000));
  const ticks1 = await run("return tulvenes.page.ticks");
  assert.ok(ticks1 > ticks0, `the animation ticks (${ticks0} then ${ticks1})`);
});
