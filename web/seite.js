// The page of the browser edition: it draws what the game's C++ gives back,
// plays its sounds, runs its timers and forwards keys and clicks. Every rule
// and every decision is made in the C++ (web/seite.cpp); nothing here knows
// what a key means in the game.
"use strict";
(() => {
  const messung = { ersteTafel: -1, tasteBisBild: [], klaenge: [] };
  window.kribboMessung = messung;
  const parameter = new URLSearchParams(location.search);
  const fester = Number(parameter.get("faktor")) || 0;  // a fixed factor (tests)

  const buehne = document.getElementById("buehne");
  const brett = document.getElementById("brett");
  const ctx = brett.getContext("2d", { alpha: false });
  const $ = (id) => document.getElementById(id);
  let faktor = 1;

  // The picture sheet: picture b at (32 * (b % 16), 32 * (b / 16)).
  const bogen = new Image();
  const bogenDa = new Promise((ok, fehler) => {
    bogen.onload = ok;
    bogen.onerror = () => fehler(new Error("bogen.png fehlt"));
  });
  bogen.src = "bogen.png";
  const datenDa = fetch("daten.json").then((r) => {
    if (!r.ok) throw new Error("daten.json: " + r.status);
    return r.json();
  });
  const holen = (pfad) => fetch(pfad).then((r) => {
    if (!r.ok) throw new Error(pfad + ": " + r.status);
    return r.arrayBuffer();
  });

  let M = null;  // the compiled game
  const rufen = (name, typen, werte) => M.ccall(name, "string", typen, werte);

  // Sounds: decoded as they arrive; the context runs from the first key or tap.
  const Kontext = window.AudioContext || window.webkitAudioContext;
  const audio = Kontext ? new Kontext() : null;
  const puffer = new Map();
  let quelle = null;
  function klingen(namen) {
    for (const name of namen) {
      if (quelle) { try { quelle.stop(); } catch (e) { /* ended already */ } }
      quelle = null;
      const p = puffer.get(name);
      if (!audio || !p) continue;
      // The very first key wakes the context; its sound follows at once.
      if (audio.state !== "running") {
        const geweckt = !navigator.userActivation || navigator.userActivation.hasBeenActive;
        if (geweckt) audio.resume().then(() => klingen([name])).catch(() => {});
        continue;
      }
      quelle = audio.createBufferSource();
      quelle.buffer = p;
      quelle.connect(audio.destination);
      quelle.start();
      messung.klaenge.push(name);  // what was heard, for the tests
    }
  }
  function audioWecken() {
    if (audio && audio.state === "suspended") audio.resume().catch(() => {});
  }

  // What the C++ asks for after an input: sounds, a repaint, a timer.
  let uhr = 0;
  let malenAngefragt = false;
  let tasteZeit = -1;
  function ausfuehren(text) {
    const a = JSON.parse(text);
    klingen(a.klaenge);
    if (a.malen) anfragen();
    if (a.warten >= 0) {
      clearTimeout(uhr);
      uhr = setTimeout(() => ausfuehren(rufen("kribbo_abgelaufen", [], [])), a.warten);
    }
  }
  function anfragen() {
    if (malenAngefragt) return;
    malenAngefragt = true;
    requestAnimationFrame(() => {
      malenAngefragt = false;
      malen();
      if (tasteZeit >= 0) {
        messung.tasteBisBild.push(performance.now() - tasteZeit);
        tasteZeit = -1;
      }
      if (messung.ersteTafel < 0) messung.ersteTafel = performance.now();
    });
  }

  function bild(ziel, b, x, y) {
    if (b <= 0) return;
    ziel.drawImage(bogen, 32 * (b % 16), 32 * Math.floor(b / 16), 32, 32, x, y, 32, 32);
  }
  function malen() {
    const s = JSON.parse(rufen("kribbo_bild", [], []));
    ctx.setTransform(faktor, 0, 0, faktor, 0, 0);
    ctx.imageSmoothingEnabled = glatt;
    ctx.fillStyle = "#000";
    ctx.fillRect(0, 0, 639, 384);
    for (let c = 0; c < 240; ++c) bild(ctx, s.zellen[c], 32 * (c % 20), 32 * Math.floor(c / 20));
    const ort = (zelle) => [32 * ((zelle - 1) % 20), 32 * Math.floor((zelle - 1) / 20)];
    if (s.linie.sichtbar) {
      ctx.save();
      ctx.strokeStyle = "#ff0000";
      ctx.lineWidth = 1;
      ctx.setLineDash([1, 2]);
      ctx.beginPath();
      ctx.moveTo(s.linie.x1, s.linie.y1);
      ctx.lineTo(s.linie.x2, s.linie.y2);
      ctx.stroke();
      ctx.restore();
    }
    if (s.ani.sichtbar) bild(ctx, s.ani.bild, ...ort(s.ani.zelle));
    if (s.figur.zelle > 0) bild(ctx, s.figur.bild, ...ort(s.figur.zelle));
    $("LblPuzzle").textContent = s.level;
    $("Frame1").hidden = !s.panel.sichtbar;
    $("Label1_2").textContent = s.panel.nummer;
    $("Label3").textContent = s.panel.zeile3;
    $("Label5").textContent = s.panel.code;
    $("frmPasswort").hidden = !s.tastenfeld.sichtbar;
    $("lblPass").textContent = s.tastenfeld.ziffern;
    buehne.dataset.beschaeftigt = s.beschaeftigt ? "1" : "0";
  }

  // The whole stage at one factor: a whole number of device pixels per
  // logical pixel where the window has room for it (crisp); a window smaller
  // than the layout (a phone) gets it as large as fits, the board smoothed.
  let glatt = false;
  function einpassen() {
    const dpr = window.devicePixelRatio || 1;
    let k = fester || Math.floor(Math.min(innerWidth * dpr / 639, innerHeight * dpr / 444));
    let skala = k / dpr;
    glatt = k < 1;
    if (glatt) {
      skala = Math.min(innerWidth / 639, innerHeight / 444);
      k = skala * dpr;
    }
    faktor = k;
    brett.width = Math.round(639 * k);
    brett.height = Math.round(384 * k);
    brett.style.imageRendering = glatt ? "auto" : "pixelated";
    const links = Math.max(0, (innerWidth - 639 * skala) / 2);
    const oben = Math.max(0, (innerHeight - 444 * skala) / 2);
    buehne.style.transform = `translate(${links}px, ${oben}px) scale(${skala})`;
    if (M) malen();
  }

  function mods(e) {
    return (e.ctrlKey ? 1 : 0) | (e.shiftKey ? 2 : 0) | (e.altKey ? 4 : 0) | (e.metaKey ? 8 : 0);
  }
  // Keys the browser would otherwise use itself (scrolling, going back).
  const eigene = new Set(["ArrowLeft", "ArrowUp", "ArrowRight", "ArrowDown", " ", "Backspace", "Enter", "Escape"]);
  function taste(e) {
    audioWecken();
    if (!M) return;
    if (eigene.has(e.key) || (e.ctrlKey && "nNgGzZyY".includes(e.key))) e.preventDefault();
    if (e.key.length > 1 && !eigene.has(e.key)) return;  // Shift, F keys and the like: nothing to send
    tasteZeit = e.timeStamp;
    ausfuehren(rufen("kribbo_taste", ["string", "number"], [e.key, mods(e)]));
  }
  function klick(steuer, wert) {
    audioWecken();
    if (M) ausfuehren(rufen("kribbo_klick", ["number", "number"], [steuer, wert || 0]));
  }

  async function klaengeLaden(daten) {
    if (!audio) return;
    await Promise.all(daten.klaenge.map(async (name) => {
      try {
        const p = await audio.decodeAudioData(await holen("wav/" + name));
        puffer.set(name, p);
        M.ccall("kribbo_klanglaenge", null, ["string", "number"], [name, p.duration]);
      } catch (e) {
        console.warn("Klang " + name + " fehlt: " + e.message);
      }
    }));
  }

  async function start() {
    // The index brings the main set along; the module compiles meanwhile.
    const [modul, daten] = await Promise.all([KribboModul(), datenDa, bogenDa]);
    M = modul;
    messung.modulDa = performance.now();
    M.FS.mkdir("/kribbo");
    M.FS.mkdir("/kribbo/Level");
    for (const [name, b64] of Object.entries(daten.level)) {
      const text = atob(b64);
      const bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
      M.FS.writeFile("/kribbo/Level/" + name, bytes);
    }

    messung.dateienDa = performance.now();
    window.kribboReplay = (level, tasten, soundAus) => {
      const aus = rufen("kribbo_replay", ["number", "string", "number"], [level, tasten, soundAus ? 1 : 0]);
      if (aus.startsWith("!")) throw new Error(aus.slice(1));
      return aus;
    };
    // What the page shows, for tests and the benchmark.
    window.kribboZustand = () => JSON.parse(rufen("kribbo_bild", [], []));

    const ziffern = $("ziffern");
    for (let k = 0; k < 10; ++k) {
      const b = document.createElement("button");
      b.type = "button";
      b.textContent = String(k);
      b.style.left = (7 + 28 * k) + "px";
      b.addEventListener("click", () => klick(3, k));
      ziffern.appendChild(b);
    }
    $("lblNeu").addEventListener("click", () => klick(0));
    $("Label4").addEventListener("click", () => klick(1));
    $("cmdOk").addEventListener("click", () => klick(2));
    $("cmdPassOK").addEventListener("click", () => klick(4));
    // No button keeps the keyboard: keys always go to the game.
    for (const b of document.querySelectorAll("button")) b.addEventListener("mousedown", (e) => e.preventDefault());
    document.addEventListener("keydown", taste);
    document.addEventListener("pointerdown", audioWecken);
    addEventListener("resize", einpassen);

    $("laden").hidden = true;
    buehne.hidden = false;
    einpassen();
    messung.spielStart = performance.now();
    ausfuehren(rufen("kribbo_starten", [], []));
    const level = Number(parameter.get("level")) || 0;
    if (level > 1) ausfuehren(rufen("kribbo_level", ["number"], [level]));
    // The flags' timer; ?ticks=0 stops it, so a test sees a still board.
    if (parameter.get("ticks") !== "0") setInterval(() => ausfuehren(rufen("kribbo_tick", [], [])), 100);
    window.kribboBereit = true;
    klaengeLaden(daten).then(() => { window.kribboKlaengeBereit = true; });
  }

  start().catch((e) => {
    $("laden").textContent = "Kribbo lässt sich nicht laden: " + e.message;
    console.error(e);
  });
})();
