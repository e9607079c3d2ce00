#!/usr/bin/python3
"""Composes and renders the game's three music themes into assets/sounds/ as Ogg Vorbis.

Each theme is a score (tools/music/themes/) played by our own synthesiser (tools/music/),
mixed, mastered to one loudness and encoded with oggenc at a fixed serial number, so a run
gives the same bytes every time. Every theme is one seamless loop: the reverb and echo tails
of its end come back in at its start. The files are mono at 22,050 Hz and about 21 kbit/s,
so the three fit a small download. "backgroundmusic" is the battle theme's first two bars.
Usage: tools/gen_music.py [--wav DIR] [--only NAME] [output folder]
  --wav DIR   also writes each mastered loop as a 16-bit WAV into DIR, to listen to
  --only NAME renders one theme (MenuTheme, BattleTheme or BossTheme)
Needs Debian's python3-numpy, python3-scipy, vorbis-tools and libebur128 (tools/install-deps.sh --sounds).
"""

import argparse
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from music import loudness  # noqa: E402
from music.themes import battle, boss, menu  # noqa: E402

THEMES = {"MenuTheme": menu, "BattleTheme": battle, "BossTheme": boss}
# Loudness of every file; the game's own music level places it in the mix.
TARGET_LUFS = -16.0
CEILING_DBTP = -2.0
VORBIS_OPTIONS = ["--managed", "-b", "21"]
EXCERPT = ("backgroundmusic", "BattleTheme", 2)  # name, theme, bars
EFFECT_PEAK = 0.89  # tools/gen_sounds.py's PEAK


def write_wav(path, x, rate):
    pcm = np.clip(np.round(x * 32767), -32767, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())


def encode(x, rate, path, serial, options):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "in.wav")
        write_wav(wav, x, rate)
        subprocess.run(["oggenc", "-Q", *options, "--serial", str(serial), "-o", path, wav], check=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--wav")
    ap.add_argument("--only")
    ap.add_argument("out", nargs="?")
    args = ap.parse_args()
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out_dir = args.out or os.path.join(root, "assets", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    for serial, (name, module) in enumerate(THEMES.items(), start=1):
        if args.only and args.only != name:
            continue
        song = module.song()
        x = song.to_output_rate(song.mix(TARGET_LUFS, CEILING_DBTP))
        lufs, lra, tp = loudness.measure(np.vstack([x, x]), song.out_rate)
        if args.wav:
            os.makedirs(args.wav, exist_ok=True)
            write_wav(os.path.join(args.wav, name + ".wav"), x, song.out_rate)
        ogg = os.path.join(out_dir, name + ".ogg")
        encode(x, song.out_rate, ogg, serial, VORBIS_OPTIONS)
        print(f"{ogg}: {os.path.getsize(ogg)} bytes, {len(x) / song.out_rate:.1f} s at {song.out_rate} Hz, "
              f"{lufs:.1f} LUFS, LRA {lra:.1f} LU, {tp:.1f} dBTP")
        excerpt, theme, bars = EXCERPT
        if name == theme:
            cut = int(round(bars * 4 * song.beat * song.out_rate))
            fade = np.minimum(1.0, (cut - np.arange(cut)) / (0.3 * song.out_rate))
            fade *= EFFECT_PEAK / np.max(np.abs(x[:cut]))  # a clip among the effects, at their peak
            path = os.path.join(out_dir, excerpt + ".ogg")
            encode(x[:cut] * fade, song.out_rate, path, len(THEMES) + 1, VORBIS_OPTIONS)
            print(f"{path}: {os.path.getsize(path)} bytes")

if __name__ == "__main__":
    main()
