"""A small score model: a song of bars at one tempo, tracks of notes, and the mix that turns
them into one mastered stereo loop."""

import numpy as np
from scipy import signal

from . import effects as fx
from . import loudness
from . import synth as s
from .synth import SR

# Chord tones as semitones above the root, by the symbol written after the root's name.
CHORD_SHAPES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
    "maj9": (0, 4, 7, 11, 14), "m9": (0, 3, 7, 10, 14), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9),
    "sus4": (0, 5, 7), "7sus4": (0, 5, 7, 10), "sus2": (0, 2, 7), "add9": (0, 4, 7, 14), "dim": (0, 3, 6),
    "dim7": (0, 3, 6, 9), "13": (0, 4, 10, 14, 21), "5": (0, 7), "madd9": (0, 3, 7, 14),
}
NOTE_NAMES = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6, "G": 7,
              "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}


def parse_chord(symbol):
    """'F#m7' -> (root pitch class, shape), 'A/G' -> with the bass note G."""
    bass = None
    if "/" in symbol:
        symbol, bass_name = symbol.split("/")
        bass = NOTE_NAMES[bass_name]
    name = symbol[:2] if len(symbol) > 1 and symbol[1] in "#b" else symbol[:1]
    root = NOTE_NAMES[name]
    shape = CHORD_SHAPES[symbol[len(name):]]
    return root, shape, root if bass is None else bass


def voicing(symbol, low=55, high=76, near=None):
    """The chord's tones inside [low, high], as the inversion that keeps seconds out of the
    chord and sits closest to `near` (a pitch; the middle of the range by default)."""
    root, shape, _ = parse_chord(symbol)
    target = (low + high) / 2 if near is None else near
    best, best_score = None, None
    for base in range(low - 24, high + 1):
        if base % 12 != root:
            continue
        stacked = [base + i for i in sorted(set(shape))]
        for inv in range(len(stacked)):
            v = sorted(stacked[inv:] + [n + 12 for n in stacked[:inv]])
            if v[0] < low or v[-1] > high:
                continue
            gaps = [b - a for a, b in zip(v, v[1:])]
            score = sum(6 for g in gaps if g == 1) + sum(2 for g in gaps if g == 2) + abs(np.mean(v) - target) * 0.5
            if best_score is None or score < best_score:
                best, best_score = v, score
    if best is None:  # a range too narrow for the chord: its tones folded into it
        best = sorted({low + (root + i - low) % 12 for i in shape})
    return best


def at_or_above(pitch, floor):
    """The lowest note of `pitch`'s pitch class at or above `floor`."""
    return floor + (pitch - floor) % 12


def bass_note(symbol, low=33):
    _, _, bass = parse_chord(symbol)
    n = bass
    while n < low:
        n += 12
    return n


class Track:
    def __init__(self, song, name, voice, gain_db=0.0, pan=0.0, width=1.0, reverb=0.0, delay=0.0, duck=0.0,
                 eq=(), human=0.004, mono=False, swing=True):
        self.song, self.name, self.voice = song, name, voice
        self.gain_db, self.pan, self.width, self.reverb, self.delay, self.duck = gain_db, pan, width, reverb, delay, duck
        self.eq, self.human, self.mono, self.swing = eq, human, mono, swing
        self.notes = []  # (seconds, midi, seconds held, velocity)

    def add(self, bar, beat, note, beats, vel=0.8):
        """A note at bar (from 0) and beat (from 0, fractions allowed), held for `beats`."""
        start = self.song.time(bar, beat, self.swing)
        end = self.song.time(bar, beat + beats, self.swing)
        self.notes.append((start, note, end - start, vel))

    def chord(self, bar, beat, notes, beats, vel=0.7, strum=0.0):
        for i, n in enumerate(notes):
            self.add(bar, beat + i * strum, n, beats - i * strum, vel)

    def pattern(self, bar, grid, note=60, vel=0.8, accents=None, steps_per_beat=4):
        """Hits from a string, one character a step: 'x' a hit, 'o' a soft one, '.' a rest."""
        for i, ch in enumerate(grid.replace(" ", "")):
            if ch in "xXo":
                v = vel * (1.15 if ch == "X" else 0.55 if ch == "o" else 1.0)
                if accents:
                    v *= accents[i % len(accents)]
                self.add(bar, i / steps_per_beat, note, 1 / steps_per_beat, min(v, 1.0))

    def render(self, rng):
        n = self.song.n
        out = np.zeros((2, n + s.seconds(8.0)))
        notes = sorted(self.notes)
        for i, (start, note, held, vel) in enumerate(notes):
            jitter = rng.uniform(-self.human, self.human) if self.human else 0.0
            vel = float(np.clip(vel * (1 + rng.uniform(-0.06, 0.06)), 0.0, 1.0)) if self.human else vel
            kwargs = {}
            legato = False
            if self.mono:
                prev = notes[i - 1] if i else None
                if prev and abs(prev[0] + prev[2] - start) < 0.03:
                    kwargs["glide_from"] = prev[1]
                nxt = notes[i + 1] if i + 1 < len(notes) else None
                legato = bool(nxt) and nxt[0] - (start + held) < 0.03
                if legato:
                    held = max(nxt[0] - start, 0.01)
            buf = self.voice(note, held, vel, rng, **kwargs)
            # Whatever a voice leaves at its end fades in the last 5 ms instead of clicking.
            fade = min(s.seconds(0.005), buf.shape[-1])
            buf = buf.copy()
            buf[..., -fade:] *= np.linspace(1, 0, fade)
            if legato:
                # A mono voice hands over: the old note stops as the next one speaks.
                k = np.arange(buf.shape[-1]) - s.seconds(held)
                buf = buf * np.clip(1 - k / s.seconds(0.02), 0, 1)
            if buf.ndim == 1:
                buf = np.vstack([buf, buf])
            at = max(0, s.seconds(start + jitter))
            end = min(at + buf.shape[-1], out.shape[-1])
            out[:, at:end] += buf[:, : end - at]
        out = fx.fold(out, n)
        if self.eq:
            out = fx.equalise(out, self.eq)
        mid, side = 0.5 * (out[0] + out[1]), 0.5 * (out[0] - out[1]) * self.width
        left, right = mid + side, mid - side
        p = (self.pan + 1) / 2
        gain = 10 ** (self.gain_db / 20)
        return np.vstack([left * np.sqrt(1 - p) * np.sqrt(2), right * np.sqrt(p) * np.sqrt(2)]) * gain


class Song:
    def __init__(self, name, bpm, bars, swing=0.5, out_rate=22050, seed=1):
        self.name, self.bpm, self.bars, self.swing_amount = name, bpm, bars, swing
        self.beat = 60.0 / bpm
        self.out_rate = out_rate
        # The period in output samples is whole, and so is the same period at the synthesis rate.
        step = np.lcm(SR, out_rate) // SR
        self.n_out_step = np.lcm(SR, out_rate) // out_rate
        self.n = int(round(bars * 4 * self.beat * SR / step)) * step
        self.seconds = self.n / SR
        self.tracks = []
        self.seed = seed
        self.kick_times = []
        self.reverb_seconds = (2.4, 1.1)
        self.echo_beats = 0.75
        self.echo_feedback = 0.35
        self.master_eq = [("highpass", 35, 0.7, 0), ("lowshelf", 120, 0.7, 1.0), ("highshelf", 9000, 0.7, 1.0)]
        self.glue = dict(threshold_db=-20.0, ratio=2.0, attack=0.015, release=0.22)
        self.sidechain = (0.0, 0.12)  # depth, release

    def time(self, bar, beat, swing=True):
        """Seconds at a bar and beat; with swing the off sixteenths come late."""
        t = (bar * 4 + beat) * self.beat
        if swing and self.swing_amount != 0.5:
            step = beat * 4
            whole = np.floor(step + 1e-9)
            if abs(step - whole) < 1e-6 and int(whole) % 2 == 1:
                t += (self.swing_amount - 0.5) * 2 * self.beat / 4
        return t

    def track(self, name, voice, **options):
        t = Track(self, name, voice, **options)
        self.tracks.append(t)
        return t

    def mix(self, target_lufs=-15.0, ceiling_dbtp=-1.8):
        """The mastered loop at the synthesis rate, and its measures."""
        rng = np.random.RandomState(self.seed)
        dry = np.zeros((2, self.n))
        verb = np.zeros((2, self.n))
        echo = np.zeros((2, self.n))
        depth, release = self.sidechain
        pump = fx.duck_curve(self.n, self.kick_times, 1.0, release, period=self.seconds) if self.kick_times else None
        for t in self.tracks:
            y = t.render(np.random.RandomState(rng.randint(1 << 30)))
            if t.duck and pump is not None:
                y = y * (1 - t.duck * (1 - pump))
            dry += y
            verb += y * t.reverb
            echo += y * t.delay
        ir = fx.reverb_ir(*self.reverb_seconds, np.random.RandomState(self.seed + 99))
        wet = fx.circular_convolve(fx.equalise(verb, [("highpass", 250, 0.7, 0)]), ir) * 0.35
        wet += fx.ping_pong(echo, self.echo_beats * self.beat, self.echo_feedback)
        x = fx.equalise(dry + wet, self.master_eq)
        x = fx.compress(x, **self.glue)
        # The file is mono, to leave the bits of a small download to the sound itself; a phone's
        # speakers play it on both sides, so that is how it is measured.
        x = np.mean(x, axis=0, keepdims=True)
        lufs, _, _ = loudness.measure(np.vstack([x, x]), SR)
        x *= 10 ** ((target_lufs - lufs) / 20)
        ceiling = 10 ** (ceiling_dbtp / 20)
        for _ in range(6):
            y = fx.limit(x, ceiling)
            if fx.true_peak(y) <= 10 ** (ceiling_dbtp / 20):
                break
            ceiling *= 0.97
        return y[0]

    def to_output_rate(self, x):
        """Resampled to the file's rate, treating the loop as endless at both ends."""
        pad = s.seconds(0.5)
        padded = np.concatenate([x[..., -pad:], x, x[..., :pad]], axis=-1)
        g = np.gcd(SR, self.out_rate)
        y = signal.resample_poly(padded, self.out_rate // g, SR // g, axis=-1)
        p = pad * self.out_rate // SR
        return y[..., p : p + self.n * self.out_rate // SR]


def note(name):
    """'F#5' -> 78 (C4 is 60)."""
    pitch = name[:-1]
    return NOTE_NAMES[pitch] + 12 * (int(name[-1]) + 1)


def phrase(track, bar, line, vel=0.75):
    """A melody from rows of (beat, note name, beats) in one bar; beats may pass the bar line."""
    for beat, name, beats in line:
        track.add(bar, beat, note(name), beats, vel)
