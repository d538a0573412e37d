// Figures of the browser edition (a benchmark, not a test: it prints, it
// does not judge). Run by bash scripts/web.sh --messen.
//   - the page's transferred size without the level sets, gzip-compressed as
//     a static host sends it (the picture sheet as it is: PNG packs itself);
//   - from navigation to the first board drawn, headless Chromium on this
//     machine (median and worst of several loads);
//   - from a key press to the next painted frame (the frame whose drawing
//     callback painted the move), for moves made while nothing plays.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join, relative } from "node:path";
import { gzipSync } from "node:zlib";
import { Browser, Dienst, SEITE, Levels } from "./hilfen.mjs";

function dateien(ordner) {
  return readdirSync(ordner).flatMap((n) => {
    const p = join(ordner, n);
    return statSync(p).isDirectory() ? dateien(p) : [p];
  });
}
const kb = (n) => (n / 1024).toFixed(1) + " KB";
const mitte = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const anteil = (a, q) => [...a].sort((x, y) => x - y)[Math.min(a.length - 1, Math.floor(a.length * q))];

let summe = 0;
const teile = {};
for (const p of dateien(SEITE)) {
  const rel = relative(SEITE, p);
  if (rel.startsWith("Level") || rel === "daten.json") continue;  // the level sets and their index
  const roh = readFileSync(p);
  const n = p.endsWith(".png") ? roh.length : gzipSync(roh, { level: 9 }).length;
  const gruppe = rel.startsWith("wav/") ? "wav/ (Klänge)" : rel;
  teile[gruppe] = (teile[gruppe] || 0) + n;
  summe += n;
}
console.log("Größe der Seite ohne Levelsätze, gzip (PNG wie es ist):");
for (const [name, n] of Object.entries(teile)) console.log(`  ${name.padEnd(22)} ${kb(n)}`);
console.log(`  ${"zusammen".padEnd(22)} ${kb(summe)} (${(summe / 1048576).toFixed(2)} MB)`);

const dienst = await Dienst();
const { browser, schliessen } = await Browser();
try {
  // What the browser really fetched for a load, level sets aside.
  const page = await browser.newPage();
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
  const urls = new Map();
  let uebertragen = 0, levelBytes = 0;
  cdp.on("Network.responseReceived", (e) => urls.set(e.requestId, e.response.url));
  cdp.on("Network.loadingFinished", (e) => {
    if (/\/Level(saetze)?\//.test(urls.get(e.requestId) || "") || /daten\.json$/.test(urls.get(e.requestId) || "")) levelBytes += e.encodedDataLength;
    else uebertragen += e.encodedDataLength;
  });
  await page.goto(dienst.url, { waitUntil: "load" });
  await page.waitForFunction(() => window.kribboKlaengeBereit === true, { timeout: 30000 });
  console.log(`Im Browser übertragen (gzip vom Server): ${kb(uebertragen)} ohne, dazu ${kb(levelBytes)} für Levelsatz und Index`);
  await page.close();

  const zeiten = [], teilzeiten = [];
  for (let i = 0; i < 7; ++i) {
    const p = await browser.newPage();
    await p.setCacheEnabled(false);
    await p.goto(dienst.url, { waitUntil: "load" });
    await p.waitForFunction(() => window.kribboMessung.ersteTafel >= 0, { timeout: 30000 });
    const m = await p.evaluate(() => window.kribboMessung);
    zeiten.push(m.ersteTafel);
    teilzeiten.push([m.modulDa, m.spielStart, m.ersteTafel].map((t) => t.toFixed(0)).join(" / "));
    await p.close();
  }
  console.log(`Navigation bis zum ersten gemalten Brett: Median ${mitte(zeiten).toFixed(0)} ms, schlechteste ${Math.max(...zeiten).toFixed(0)} ms (${zeiten.length} Ladevorgänge)`);
  console.log(`  je Ladevorgang: Modul und Daten da / Spiel gestartet / Brett gemalt, ms: ${teilzeiten.join(", ")}`);

  // Moves back and forth on level 1, each once the last has played.
  const p = await browser.newPage();
  await p.goto(dienst.url + "?ticks=0", { waitUntil: "load" });
  await p.waitForFunction(() => window.kribboBereit === true);
  const loesung = Levels().get(1).loesung;
  const PFEIL = { U: "ArrowUp", R: "ArrowRight", D: "ArrowDown", L: "ArrowLeft" };
  for (const c of loesung.slice(0, -1)) {
    await p.keyboard.press(PFEIL[c]);
    await p.waitForFunction(() => !window.kribboZustand().beschaeftigt);
    await p.evaluate(() => new Promise((ok) => requestAnimationFrame(() => ok())));
  }
  const takte = await p.evaluate(() => window.kribboMessung.tasteBisBild);
  console.log(`Taste bis zum nächsten gemalten Bild: Median ${mitte(takte).toFixed(1)} ms, 95 % ${anteil(takte, 0.95).toFixed(1)} ms, schlechteste ${Math.max(...takte).toFixed(1)} ms (${takte.length} Züge)`);
  await p.close();
} finally {
  await schliessen();
  await dienst.schliessen();
}
