#!/usr/bin/env python3
"""Synthesises the game's sound effects into assets/sounds/ (the music is tools/gen_music.py's).

Every sound is built from sine, triangle and square tones, filtered noise and envelopes; the
noise comes from a fixed-seed generator, so running this again gives the same bytes. All of them
are normalised to one peak; how loud each plays is the game's mix, not the file's. The longer
ones are stored as Ogg Vorbis (oggenc from vorbis-tools, at a fixed serial number), the short
ones as WAV.
Usage: tools/gen_sounds.py [output folder]
"""

import math
import os
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050


class Noise:
    """A tiny linear congruential generator: the same numbers on every Python version."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(dest, src, start_seconds=0.0, gain=1.0):
    start = int(start_seconds * RATE)
    if len(dest) < start + len(src):
        dest.extend([0.0] * (start + len(src) - len(dest)))
    for i, v in enumerate(src):
        dest[start + i] += v * gain
    return dest


def envelope(n, attack, release, curve=1.0):
    """Linear attack, then a decay to zero over the rest (shaped by `curve`)."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        elif i >= n - r:
            out.append(((n - i) / r) ** curve)
        else:
            out.append(1.0)
    return out


def decay(n, time_constant):
    return [math.exp(-i / (time_constant * RATE)) for i in range(n)]


def wave_at(kind, phase):
    p = phase % 1.0
    if kind == "sine":
        return math.sin(2 * math.pi * p)
    if kind == "triangle":
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    if kind == "square":
        # A softened square: the sum of its first three odd harmonics.
        t = 2 * math.pi * p
        return (math.sin(t) + math.sin(3 * t) / 3 + math.sin(5 * t) / 5) * 0.9
    if kind == "saw":
        t = 2 * math.pi * p
        return sum(math.sin(k * t) / k for k in range(1, 7)) * 0.6
    raise ValueError(kind)


def sweep(kind, f0, f1, seconds, vibrato=0.0, vibrato_rate=6.0):
    """A tone gliding exponentially from f0 to f1."""
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / max(1, n - 1)
        f = f0 * (f1 / f0) ** t
        if vibrato:
            f *= 1 + vibrato * math.sin(2 * math.pi * vibrato_rate * i / RATE)
        phase += f / RATE
        out.append(wave_at(kind, phase))
    return out


def tone(kind, freq, seconds):
    return sweep(kind, freq, freq, seconds)


def noise(seconds, seed, smoothing=0.0):
    """White noise, low-passed by a one-pole filter when smoothing > 0 (0..1)."""
    gen = Noise(seed)
    out, last = [], 0.0
    for _ in range(int(seconds * RATE)):
        last = last * smoothing + gen.next() * (1 - smoothing)
        out.append(last)
    return out


def shaped(samples, env):
    return [s * e for s, e in zip(samples, env)]


def note(freq, seconds, kind="triangle", attack=0.01, release=None, gain=1.0):
    n = int(seconds * RATE)
    rel = release if release is not None else seconds * 0.6
    return [v * gain for v in shaped(tone(kind, freq, seconds), envelope(n, attack, rel, 2.0))]


def midi(number):
    return 440.0 * 2 ** ((number - 69) / 12)


# Every clip leaves here with the same peak, so the game's per-clip levels alone set the mix.
PEAK = 0.89  # about -1 dB of full scale


def normalised(samples, peak=PEAK):
    top = max((abs(v) for v in samples), default=0.0)
    if top == 0:
        return samples
    return [v * peak / top for v in samples]


# ---- the ten sounds ----

def button_sound():
    s = sweep("sine", 880, 1320, 0.07)
    out = shaped(s, envelope(len(s), 0.002, 0.06, 2.0))
    return mix_into(out, shaped(tone("sine", 1760, 0.04), decay(int(0.04 * RATE), 0.01)), 0.0, 0.3)


def denied():
    out = []
    for i, f in enumerate((233, 185)):
        buzz = tone("square", f, 0.12)
        mix_into(out, shaped(buzz, envelope(len(buzz), 0.005, 0.05)), i * 0.14)
    return out


def enemy_pop():
    body = sweep("sine", 380, 1500, 0.07)
    out = shaped(body, [e * d for e, d in zip(envelope(len(body), 0.001, 0.03), decay(len(body), 0.03))])
    burst = noise(0.03, 11, 0.3)
    return mix_into(out, shaped(burst, decay(len(burst), 0.006)), 0.0, 0.5)


def boss_small_explosions():
    crack = noise(0.3, 23, 0.75)
    out = shaped(crack, decay(len(crack), 0.07))
    thump = sweep("sine", 120, 45, 0.25)
    mix_into(out, shaped(thump, decay(len(thump), 0.08)), 0.0, 0.9)
    return out


def game_over():
    out = []
    for i, m in enumerate((69, 65, 62, 57)):
        mix_into(out, note(midi(m), 0.45, "triangle", 0.01, 0.35), i * 0.28)
        mix_into(out, note(midi(m - 12), 0.45, "sine", 0.01, 0.35, 0.5), i * 0.28)
    mix_into(out, note(midi(45), 1.0, "sine", 0.02, 0.8, 0.6), 1.12)
    return out


def player_explode():
    roar = noise(0.9, 37, 0.88)
    out = shaped(roar, [e * d for e, d in zip(envelope(len(roar), 0.005, 0.6), decay(len(roar), 0.3))])
    boom = sweep("sine", 90, 30, 0.7)
    mix_into(out, shaped(boom, decay(len(boom), 0.25)), 0.0, 1.0)
    crackle = noise(0.4, 41, 0.2)
    mix_into(out, shaped(crackle, decay(len(crackle), 0.05)), 0.05, 0.25)
    return out


def player_shoot():
    pew = sweep("square", 1400, 380, 0.09)
    return shaped(pew, envelope(len(pew), 0.002, 0.08, 1.5))


def use_skill():
    rise = sweep("sine", 420, 1680, 0.42, vibrato=0.02, vibrato_rate=14)
    out = shaped(rise, envelope(len(rise), 0.02, 0.2))
    octave = sweep("triangle", 840, 3360, 0.42)
    mix_into(out, shaped(octave, envelope(len(octave), 0.05, 0.25)), 0.0, 0.25)
    sparkle = [note(midi(m), 0.18, "sine", 0.003, 0.15, 0.35) for m in (84, 88, 91)]
    for i, s in enumerate(sparkle):
        mix_into(out, s, 0.22 + i * 0.06)
    return out


def victory():
    out = []
    for i, m in enumerate((72, 76, 79)):
        mix_into(out, note(midi(m), 0.22, "square", 0.005, 0.15, 0.6), i * 0.12)
    for m in (72, 76, 79, 84):
        mix_into(out, note(midi(m), 0.95, "triangle", 0.01, 0.75, 0.55), 0.36)
    mix_into(out, note(midi(48), 0.95, "sine", 0.01, 0.75, 0.7), 0.36)
    return out


SOUNDS = {
    "ButtonSound": button_sound,
    "Denied": denied,
    "EnemyPop": enemy_pop,
    "GameBossSmallExplosions": boss_small_explosions,
    "GameOverSound": game_over,
    "PlayerExplode": player_explode,
    "PlayerShoot": player_shoot,
    "UseSkillSound": use_skill,
    "VictorySound": victory,
}


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


# Sounds long enough that compression pays: a few kilobytes each instead of tens.
COMPRESSED = ("GameOverSound", "PlayerExplode", "UseSkillSound", "VictorySound")


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    for serial, (name, build) in enumerate(SOUNDS.items(), start=100):
        samples = normalised(build())
        if name in COMPRESSED:
            path = os.path.join(out_dir, name + ".ogg")
            with tempfile.TemporaryDirectory() as tmp:
                wav = os.path.join(tmp, name + ".wav")
                write_wav(wav, samples)
                subprocess.run(["oggenc", "-Q", "-q", "4", "--serial", str(serial), "-o", path, wav], check=True)
        else:
            path = os.path.join(out_dir, name + ".wav")
            write_wav(path, samples)
        print(f"{path}: {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
