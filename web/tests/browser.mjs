// Starts a headless browser for the browser tests and the pictures: Debian's
// Chromium (found on PATH, or CHROMIUM) or, with TULVENES_BROWSER=firefox,
// Debian's Firefox ESR (on PATH, or FIREFOX), each with a profile of its own
// and no background connections; Chromium without its sandbox only when run
// as root, which it needs.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { execFileSync } from "node:child_process";
import puppeteer from "puppeteer-core";

/** "chromium" or "firefox": the engine the tests run in. */
export const engine = process.env.TULVENES_BROWSER === "firefox" ? "firefox" : "chromium";

function onPath(names) {
  for (const name of names) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  return null;
}

export function chromiumPath() {
  const path = process.env.CHROMIUM || onPath(["chromium", "chromium-browser", "google-chrome"]);
  if (!path) throw new Error("no chromium on PATH (set CHROMIUM)");
  return path;
}

export function firefoxPath() {
  const path = process.env.FIREFOX || onPath(["firefox-esr", "firefox"]);
  if (!path) throw new Error("no firefox-esr on PATH (set FIREFOX)");
  return path;
}

/** A headless browser; the pages follow its languages, Catalan unless `lang` says. */
export async function launch({ width = 1024, height = 768, ratio = 1, lang = "ca" } = {}) {
  const profile = mkdtempSync(join(tmpdir(), `tulvenes-${engine}-`));
  let browser;
  if (engine === "firefox") {
    browser = await puppeteer.launch({
      browser: "firefox", executablePath: firefoxPath(), headless: true,
      args: [`--width=${width}`, `--height=${height}`],
      defaultViewport: { width, height, deviceScaleFactor: ratio },
      userDataDir: profile,
      extraPrefsFirefox: {
        "app.update.enabled": false,
        "browser.shell.checkDefaultBrowser": false,
        "datareporting.policy.dataSubmissionEnabled": false,
        "toolkit.telemetry.enabled": false,
        "network.connectivity-service.enabled": false,
        "network.captive-portal-service.enabled": false,
        "browser.download.useDownloadDir": true,
        "browser.download.always_ask_before_handling_new_types": false,
        "pdfjs.disabled": false,
        "intl.accept_languages": lang,
        "intl.locale.requested": lang,
      },
    });
  } else {
    const args = [
      "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      `--user-data-dir=${profile}`, `--window-size=${width},${height}`,
      `--lang=${lang}`, `--accept-lang=${lang}`,
    ];
    if (process.getuid?.() === 0) args.push("--no-sandbox");
    browser = await puppeteer.launch({
      executablePath: chromiumPath(), args, headless: true,
      defaultViewport: { width, height, deviceScaleFactor: ratio },
      userDataDir: profile,
    });
  }
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}
