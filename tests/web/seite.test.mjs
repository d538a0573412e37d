// The browser edition in a real browser (Debian's chromium, headless): the
// same game as the desktop's, byte for byte and pixel for pixel, and a level
// played through by keys. Run by scripts/web.sh --test (part of
// scripts/test.sh unless KRIBBO_OHNE_WEB=1).
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { Browser, Dienst, Levels, NATIV, NativReplay, Seite, Wuerfel } from "./hilfen.mjs";

// The letters a replay knows, arrows weighted as in scripts/replay_vergleich.py.
const BUCHSTABEN = "URDL".repeat(6) + "xNtOG0123456789PZY" + "tt";

// The recorded solutions as they stand, with OK, with a tick after every
// key, and on into the next level; then random strings (seeded), half of them
// starting with a piece of the level's solution so they get far into it.
function Faelle(anzahl, saat) {
  const levels = Levels();
  const faelle = [];
  for (const [nr, { loesung }] of levels) {
    const nach = levels.get(nr + 1)?.loesung ?? "";
    faelle.push([nr, loesung, false], [nr, loesung + "O", false],
                [nr, [...loesung].map((c) => c + "t").join("") + "O", true],
                [nr, loesung + "O" + nach.slice(0, nach.length >> 1), false]);
  }
  const w = Wuerfel(saat);
  const nummern = [...levels.keys()];
  for (let i = 0; i < anzahl; ++i) {
    const nr = nummern[Math.floor(w() * nummern.length)];
    const l = levels.get(nr).loesung;
    let tasten = i % 2 === 0 ? l.slice(0, Math.floor(w() * (l.length + 1))) : "";
    const laenge = 1 + Math.floor(w() * 200);
    for (let k = 0; k < laenge; ++k) tasten += BUCHSTABEN[Math.floor(w() * BUCHSTABEN.length)];
    faelle.push([nr, tasten, w() < 0.3]);
  }
  return faelle;
}

describe("Kribbo im Browser", () => {
  let dienst, browser;
  before(async () => {
    dienst = await Dienst();
    browser = await Browser();
  });
  after(async () => {
    await browser?.schliessen();
    await dienst?.schliessen();
  });

  test("kribboReplay gives the native --replay's JSON byte for byte (25 solutions, 240 random key strings)", async () => {
    const { page, fehler } = await Seite(browser.browser, dienst.url + "?ticks=0");
    const faelle = Faelle(240, 37);
    const imBrowser = await page.evaluate((faelle) => faelle.map(([nr, tasten, still]) => {
      try {
        return { json: window.kribboReplay(nr, tasten, still) };
      } catch (e) {
        return { fehler: e.message };
      }
    }), faelle);
    const verschieden = [];
    faelle.forEach(([nr, tasten, still], i) => {
      const n = NativReplay(nr, tasten, still);
      const b = imBrowser[i];
      const gleich = n.status === 0 ? b.json !== undefined && n.stdout === b.json + "\n"
                                    : b.fehler !== undefined && n.stderr.includes(b.fehler);
      if (!gleich) verschieden.push({ nr, tasten, still, nativ: (n.stdout || n.stderr).slice(0, 300), browser: JSON.stringify(b).slice(0, 300) });
    });
    assert.equal(faelle.length, 25 * 4 + 240);
    assert.deepEqual(verschieden.slice(0, 3), [], `${verschieden.length} of ${faelle.length} replays differ`);
    assert.deepEqual(fehler, []);
    await page.close();
  });

  test("the canvas at factor 1 after loading level 3 equals kribbo --screenshot --level 3's board", async () => {
    const ordner = mkdtempSync(join(tmpdir(), "kribbo-foto-"));
    try {
      const foto = join(ordner, "level3.png");
      const xdg = mkdtempSync(join(tmpdir(), "kribbo-xdg-"));
      const e = spawnSync(join(NATIV, "kribbo"), ["--screenshot", foto, "--level", "3"], {
        cwd: NATIV, encoding: "utf8",
        env: { ...process.env, QT_QPA_PLATFORM: "offscreen", SDL_AUDIODRIVER: "dummy", XDG_RUNTIME_DIR: xdg },
      });
      rmSync(xdg, { recursive: true, force: true });
      assert.equal(e.status, 0, e.stderr);
      // The board: 20 x 12 cells of 32 pixels, cut at the window's 639 pixels.
      const roh = spawnSync("convert", [foto, "-crop", "639x384+0+0", "+repage", "-depth", "8", "rgba:-"]);
      assert.equal(roh.status, 0, String(roh.stderr));
      const nativ = roh.stdout;
      assert.equal(nativ.length, 639 * 384 * 4);

      const { page, fehler } = await Seite(browser.browser, dienst.url + "?faktor=1&level=3&ticks=0");
      await page.waitForFunction(() => window.kribboMessung.ersteTafel >= 0 && document.getElementById("LblPuzzle").textContent === "Level 3");
      const b64 = await page.evaluate(() => {
        const c = document.getElementById("brett");
        const d = c.getContext("2d").getImageData(0, 0, 639, 384).data;
        let s = "";
        for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
        return [c.width, c.height, btoa(s)];
      });
      assert.deepEqual(b64.slice(0, 2), [639, 384]);
      const seite = Buffer.from(b64[2], "base64");
      // The window's moves-and-pushes box lies over the top row's right end
      // (fenster/kribbo1.h, kZaehlerOrt: 459,3 177 x 26); the page has no
      // such box, so the board beneath it is left out of the compare.
      const imZaehler = (x, y) => x >= 459 && x < 459 + 177 && y >= 3 && y < 3 + 26;
      let anders = 0, erstes = -1;
      for (let i = 0; i < nativ.length; i += 4) {
        if (imZaehler((i / 4) % 639, Math.floor(i / 4 / 639))) continue;
        if (nativ[i] !== seite[i] || nativ[i + 1] !== seite[i + 1] || nativ[i + 2] !== seite[i + 2]) {
          if (erstes < 0) erstes = i / 4;
          ++anders;
        }
      }
      assert.equal(anders, 0, `${anders} pixels differ, the first at (${erstes % 639}, ${Math.floor(erstes / 639)})`);
      assert.deepEqual(fehler, []);
      await page.close();
    } finally {
      rmSync(ordner, { recursive: true, force: true });
    }
  });

  test("level 1's solution played by keys shows the success panel with level 2's code; undo, redo, Neu, OK", async () => {
    const levels = Levels();
    const { page, fehler } = await Seite(browser.browser, dienst.url);
    const zustand = () => page.evaluate(() => window.kribboZustand());
    const ruhig = () => page.waitForFunction(() => !window.kribboZustand().beschaeftigt);
    const PFEIL = { U: "ArrowUp", R: "ArrowRight", D: "ArrowDown", L: "ArrowLeft" };
    const loesung = levels.get(1).loesung;
    await page.waitForFunction(() => window.kribboKlaengeBereit === true, { timeout: 30000 });

    // A move taken back and done again, by the window's keys.
    await page.keyboard.press(PFEIL[loesung[0]]);
    await ruhig();
    assert.equal((await zustand()).zuege, 1);
    await page.keyboard.press("Backspace");
    await ruhig();
    assert.equal((await zustand()).zuege, 0);
    await page.keyboard.down("Control");
    await page.keyboard.press("y");
    await page.keyboard.up("Control");
    await ruhig();
    assert.equal((await zustand()).zuege, 1);

    // "Neu" by a click: the level from its start.
    await page.click("#lblNeu");
    await ruhig();
    assert.equal((await zustand()).zuege, 0);
    await page.keyboard.press(PFEIL[loesung[0]]);

    // The rest at full speed: the keys wait their turn while a move plays.
    for (const c of loesung.slice(1)) await page.keyboard.press(PFEIL[c]);
    await page.waitForSelector("#Frame1:not([hidden])", { timeout: 60000 });
    // The victory tune was heard (the panel opens after it).
    const gehoert = await page.evaluate(() => window.kribboMessung.klaenge);
    assert.ok(gehoert.some((k) => /^Kribbo\d+\.wav$/.test(k)), gehoert.join(" "));
    await ruhig();
    const code = await page.$eval("#Label5", (e) => e.textContent);
    assert.equal(code, levels.get(2).code);
    assert.equal(await page.$eval("#Label1_2", (e) => e.textContent), "1");
    // The same panel as the native replay's.
    const nativ = JSON.parse(NativReplay(1, loesung, false).stdout);
    assert.equal(code, nativ.Label5);
    assert.equal(await page.$eval("#Label3", (e) => e.textContent), nativ.Label3);

    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.getElementById("LblPuzzle").textContent === "Level 2");
    assert.equal(await page.$eval("#Frame1", (e) => e.hidden), true);
    assert.deepEqual(fehler, []);
    await page.close();
  });

  test("the keypad by clicks: level 3's code opens level 3", async () => {
    const levels = Levels();
    const { page, fehler } = await Seite(browser.browser, dienst.url);
    await page.click("#Label4");
    await page.waitForSelector("#frmPasswort:not([hidden])");
    for (const z of levels.get(3).code) await page.click(`#ziffern button:nth-child(${Number(z) + 1})`);
    await page.click("#cmdPassOK");
    await page.waitForFunction(() => document.getElementById("LblPuzzle").textContent === "Level 3", { timeout: 20000 });
    assert.equal(await page.$eval("#frmPasswort", (e) => e.hidden), true);
    assert.deepEqual(fehler, []);
    await page.close();
  });
});

void NATIV;
