#!/usr/bin/env python3
"""Replays the same key strings with two kribbo binaries and compares the
JSON (and exit code and messages) byte for byte: the recorded solution of
every shipped level as it stands, followed by the panel's OK, and with a timer
tick after every key; then random key strings (fixed seed) over every letter
the replay knows, half of them starting with a piece of the level's solution
so they get far into the level. Exits with 1 on any difference.

    scripts/replay_vergleich.py ALT NEU [--anzahl N] [--saat S]

ALT is the binary from before a change (build it from the old commit), NEU
the one after. Not part of the test run: it needs the old binary.
"""
import argparse
import os
import random
import subprocess
import sys
import tempfile

HIER = os.path.dirname(os.path.abspath(__file__))
LEVELS = os.path.join(HIER, "..", "data", "levels")
BUCHSTABEN = "URDL" * 6 + "xNtOG0123456789PZY" + "tt"


def loesungen():
    aus = {}
    for name in sorted(os.listdir(LEVELS)):
        if not name.endswith(".txt"):
            continue
        with open(os.path.join(LEVELS, name), encoding="utf-8") as f:
            for zeile in f:
                if zeile.startswith("; Loesung:"):
                    aus[int(name[:-4])] = zeile.split(":", 1)[1].strip()
    return aus


def faelle(anzahl, saat):
    loes = loesungen()
    for nr, l in loes.items():
        yield nr, l, False
        yield nr, l + "O", False
        yield nr, "".join(c + "t" for c in l) + "O", True
        nach = loes.get(nr + 1, "")
        yield nr, l + "O" + nach[: len(nach) // 2], False
    zufall = random.Random(saat)
    for i in range(anzahl):
        nr = zufall.choice(sorted(loes))
        tasten = ""
        if i % 2 == 0:
            tasten = loes[nr][: zufall.randint(0, len(loes[nr]))]
        tasten += "".join(zufall.choice(BUCHSTABEN) for _ in range(zufall.randint(1, 200)))
        yield nr, tasten, zufall.random() < 0.3


def spielen(programm, ordner, nr, tasten, still):
    aufruf = [programm, "--replay", str(nr), tasten] + (["--sound-off"] if still else [])
    e = subprocess.run(aufruf, cwd=ordner, capture_output=True, timeout=120)
    return e.returncode, e.stdout, e.stderr


def main():
    p = argparse.ArgumentParser()
    p.add_argument("alt")
    p.add_argument("neu")
    p.add_argument("--anzahl", type=int, default=1000)
    p.add_argument("--saat", type=int, default=1)
    a = p.parse_args()
    alt, neu = os.path.abspath(a.alt), os.path.abspath(a.neu)
    with tempfile.TemporaryDirectory(prefix="replay_vergleich") as ordner:
        subprocess.run([neu, "--build-levels", LEVELS, os.path.join(ordner, "Level")], check=True,
                       capture_output=True)
        n = verschieden = 0
        for nr, tasten, still in faelle(a.anzahl, a.saat):
            n += 1
            x = spielen(alt, ordner, nr, tasten, still)
            y = spielen(neu, ordner, nr, tasten, still)
            if x != y:
                verschieden += 1
                if verschieden <= 5:
                    print(f"VERSCHIEDEN: Level {nr}, Tasten {tasten!r}, still={still}")
                    print(f"  alt: {x[0]} {x[1][:300]!r} {x[2][:200]!r}")
                    print(f"  neu: {y[0]} {y[1][:300]!r} {y[2][:200]!r}")
        print(f"{n} Replays verglichen, {verschieden} verschieden")
    return 1 if verschieden else 0


if __name__ == "__main__":
    sys.exit(main())
