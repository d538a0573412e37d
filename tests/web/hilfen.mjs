// What the browser tests share: the built page served on localhost, Debian's
// chromium started headless with a fresh profile, the console watched, and
// the native game to compare with.
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync, existsSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize, resolve, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

export const WURZEL = resolve(dirname(fileURLToPath(import.meta.url)), "..", "..");
export const SEITE = process.env.KRIBBO_SEITE || join(WURZEL, "build-web", "seite");
export const NATIV = process.env.KRIBBO_NATIV || join(WURZEL, "build");
export const CHROMIUM = process.env.KRIBBO_CHROMIUM || "/usr/bin/chromium";

const ARTEN = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css", ".json": "application/json",
  ".wasm": "application/wasm", ".png": "image/png", ".wav": "audio/wav",
};

// The page's folder on 127.0.0.1, a free port; gzip when the browser asks
// for it, as static hosts do (counted by the benchmark).
export async function Dienst(ordner = SEITE) {
  if (!existsSync(join(ordner, "index.html"))) throw new Error(`${ordner}/index.html fehlt: erst bash scripts/web.sh`);
  const { gzipSync } = await import("node:zlib");
  const server = createServer((anf, antw) => {
    let pfad = decodeURIComponent(new URL(anf.url, "http://x").pathname);
    if (pfad.endsWith("/")) pfad += "index.html";
    const datei = normalize(join(ordner, pfad));
    if (!datei.startsWith(ordner) || !existsSync(datei)) {
      antw.writeHead(404);
      return antw.end();
    }
    let inhalt = readFileSync(datei);
    const kopf = { "Content-Type": ARTEN[extname(datei)] || "application/octet-stream", "Cache-Control": "no-store" };
    if (/\bgzip\b/.test(anf.headers["accept-encoding"] || "") && !datei.endsWith(".png")) {
      inhalt = gzipSync(inhalt, { level: 9 });
      kopf["Content-Encoding"] = "gzip";
    }
    antw.writeHead(200, kopf);
    antw.end(inhalt);
  });
  await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
  return { url: `http://127.0.0.1:${server.address().port}/`, schliessen: () => new Promise((ok) => server.close(ok)) };
}

export async function Browser(breite = 1280, hoehe = 800) {
  const profil = mkdtempSync(join(tmpdir(), "kribbo-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    defaultViewport: { width: breite, height: hoehe },
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
           "--disable-background-networking", "--disable-component-update", "--disable-sync",
           `--user-data-dir=${profil}`],
  });
  const schliessen = async () => {
    await browser.close();
    rmSync(profil, { recursive: true, force: true });
  };
  return { browser, schliessen };
}

// A page with the console watched: every error (a console.error, an
// uncaught exception, a failed request) is kept in fehler.
export async function Seite(browser, url) {
  const page = await browser.newPage();
  const fehler = [];
  page.on("console", (m) => { if (m.type() === "error") fehler.push("console: " + m.text()); });
  page.on("pageerror", (e) => fehler.push("pageerror: " + e.message));
  page.on("requestfailed", (r) => fehler.push("requestfailed: " + r.url()));
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => window.kribboBereit === true, { timeout: 30000 });
  return { page, fehler };
}

// The recorded solution and the code of every shipped level.
export function Levels() {
  const ordner = join(WURZEL, "data", "levels");
  const aus = new Map();
  for (const name of readdirSync(ordner).filter((n) => /^\d+\.txt$/.test(n)).sort()) {
    const text = readFileSync(join(ordner, name), "utf8");
    const loesung = /^; Loesung:\s*(\S*)/m.exec(text);
    const code = /^; Code:\s*(\S+)/m.exec(text);
    aus.set(Number(name.slice(0, -4)), { loesung: loesung ? loesung[1] : "", code: code ? code[1] : "" });
  }
  return aus;
}

// kribbo --replay N KEYS [--sound-off] in the desktop build's folder.
export function NativReplay(nr, tasten, still) {
  const e = spawnSync(join(NATIV, "kribbo"), ["--replay", String(nr), tasten, ...(still ? ["--sound-off"] : [])],
                      { cwd: NATIV, encoding: "utf8" });
  return { status: e.status, stdout: e.stdout, stderr: e.stderr };
}

// Small seeded dice (mulberry32), the same cases on every run.
export function Wuerfel(saat) {
  let a = saat >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
