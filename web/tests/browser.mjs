// Starts Debian's Chromium headless for the browser tests and the pictures:
// found on PATH (or CHROMIUM), with a profile of its own, no background
// connections, and without the sandbox only when run as root, which it needs.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { execFileSync } from "node:child_process";
import puppeteer from "puppeteer-core";

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("no chromium on PATH (set CHROMIUM)");
}

/** A headless Chromium; the pages follow the browser's languages, Catalan unless `lang` says. */
export async function launch({ width = 1024, height = 768, ratio = 1, lang = "ca" } = {}) {
  const profile = mkdtempSync(join(tmpdir(), "tulvenes-chromium-"));
  const args = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--user-data-dir=${profile}`, `--window-size=${width},${height}`,
    `--lang=${lang}`, `--accept-lang=${lang}`,
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(), args, headless: true,
    defaultViewport: { width, height, deviceScaleFactor: ratio },
    userDataDir: profile,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}
