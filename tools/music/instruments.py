"""The voices: each renders one note (MIDI number, seconds held, velocity 0…1) to samples.

A voice returns a mono array, or a (2, n) array when it has a stereo image of its own. The
array may run past the held time by the voice's release.
"""

import numpy as np

from . import synth as s
from .synth import SR


def _n(seconds):
    return max(1, s.seconds(seconds))


def _vibrato(n, rate, depth, delay, rng):
    """A pitch factor per sample: vibrato fading in after `delay` seconds, from a random phase."""
    t = np.arange(n) / SR
    fade = np.clip((t - delay) / 0.35, 0.0, 1.0)
    return 1.0 + depth * fade * np.sin(2 * np.pi * rate * t + rng.uniform(0, 2 * np.pi))


class Pad:
    """A string-machine ensemble: detuned sawtooths spread across the stereo field, slow swells."""

    def __init__(self, voices=7, detune_cents=14.0, attack=0.7, release=1.6, bright=0.0):
        self.voices, self.detune, self.attack, self.release, self.bright = voices, detune_cents, attack, release, bright

    def __call__(self, note, dur, vel, rng):
        n = _n(dur + self.release)
        f = float(s.midi_hz(note))
        out = np.zeros((2, n))
        for v in range(self.voices):
            spread = (v / (self.voices - 1)) * 2 - 1 if self.voices > 1 else 0.0
            cents = spread * self.detune + rng.uniform(-2, 2)
            fv = f * 2 ** (cents / 1200)
            drift = 1 + 0.0015 * np.sin(2 * np.pi * rng.uniform(0.1, 0.3) * np.arange(n) / SR + rng.uniform(0, 6.3))
            ph = s.phase(fv * drift, n) + rng.uniform()
            wave = s.saw(ph, fv)
            pan = 0.5 + 0.45 * spread
            out[0] += wave * np.sqrt(1 - pan)
            out[1] += wave * np.sqrt(pan)
        out /= np.sqrt(self.voices)
        # The swell opens the filter as it rises; the brighter pads open further.
        env = s.adsr(n, self.attack, 1.0, 0.85, self.release, hold=dur)
        cutoff = (500 + 1400 * (1 + self.bright)) * (0.45 + 0.55 * np.minimum(1, np.arange(n) / (SR * self.attack * 1.5)))
        for c in range(2):
            out[c] = s.sweep_filter(out[c], "lowpass", cutoff, 0.9, block=256)
        return out * env * (0.5 + 0.5 * vel)


class Choir:
    """A dark 'ah' choir: a detuned ensemble through three vowel formants."""

    def __init__(self, attack=0.9, release=1.8):
        self.pad = Pad(voices=6, detune_cents=10, attack=attack, release=release, bright=0.6)

    def __call__(self, note, dur, vel, rng):
        raw = self.pad(note, dur, vel, rng)
        out = np.zeros_like(raw)
        for freq, q, g in ((700, 5, 1.0), (1150, 6, 0.55), (2800, 8, 0.25)):
            out += s.filt(raw, "bandpass", freq, q) * g
        return out * 2.2


class SoftBass:
    """A round bass: sine fundamental, a little second harmonic and a soft thump of the attack."""

    def __call__(self, note, dur, vel, rng):
        n = _n(dur + 0.12)
        f = float(s.midi_hz(note))
        ph = s.phase(f, n)
        body = s.sine(ph) + 0.25 * s.sine(2 * ph) + 0.08 * s.triangle(ph)
        env = s.adsr(n, 0.008, 0.5, 0.7, 0.12, hold=dur)
        return s.soft_clip(body * env * (0.6 + 0.4 * vel), 1.3)


class SynthBass:
    """A sawtooth-and-square bass with a sub octave and an envelope on a resonant low-pass."""

    def __init__(self, cutoff=260.0, sweep=2600.0, decay=0.16, q=2.2, drive=2.0, detune=0.0):
        self.cutoff, self.sweep, self.decay, self.q, self.drive, self.detune = cutoff, sweep, decay, q, drive, detune

    def __call__(self, note, dur, vel, rng):
        n = _n(dur + 0.05)
        f = float(s.midi_hz(note))
        ph = s.phase(f, n)
        wave = 0.6 * s.saw(ph, f) + 0.5 * s.pulse(ph * 0.5, f * 0.5, 0.5)
        if self.detune:
            f2 = f * 2 ** (self.detune / 1200)
            wave += 0.5 * s.saw(s.phase(f2, n) + 0.3, f2)
        t = np.arange(n) / SR
        cutoff = self.cutoff + self.sweep * vel * np.exp(-t / self.decay)
        wave = s.sweep_filter(wave, "lowpass", cutoff, self.q, block=32)
        wave += 0.55 * s.sine(ph)  # the fundamental stays whatever the filter does
        env = s.adsr(n, 0.003, 0.3, 0.8, 0.05, hold=dur)
        return s.soft_clip(wave * env, self.drive) * (0.7 + 0.3 * vel)


class EPiano:
    """An electric piano from two FM pairs: the tone bar and the short bright tine."""

    def __call__(self, note, dur, vel, rng):
        n = _n(dur + 0.9)
        f = float(s.midi_hz(note))
        t = np.arange(n) / SR
        ph = s.phase(f, n)
        index = (0.6 + 1.6 * vel) * np.exp(-t / 0.5) + 0.2
        tone = np.sin(2 * np.pi * ph + index * np.sin(2 * np.pi * ph))
        tine = np.sin(2 * np.pi * ph + 1.5 * vel * np.exp(-t / 0.012) * np.sin(2 * np.pi * 14 * ph))
        env = np.minimum(t / 0.002, 1) * np.exp(-t / (1.6 - 0.6 * min(f / 1000, 1)))
        release = np.clip(1 - (t - dur) / 0.35, 0, 1) ** 2
        mono = (0.8 * tone + 0.25 * tine * np.exp(-t / 0.2)) * env * release * (0.4 + 0.6 * vel)
        # A slow tremolo between the channels, as the classic amplifiers do.
        trem = 0.5 + 0.18 * np.sin(2 * np.pi * 4.2 * t + rng.uniform(0, 6.3))
        return np.vstack([mono * np.sqrt(trem), mono * np.sqrt(1 - trem)])


class Bell:
    """A glassy FM bell: an inharmonic modulator whose brightness dies away first."""

    def __init__(self, ratio=3.5, decay=2.2, index=2.5):
        self.ratio, self.decay, self.index = ratio, decay, index

    def __call__(self, note, dur, vel, rng):
        n = _n(max(dur, 0.3) + self.decay)
        f = float(s.midi_hz(note))
        t = np.arange(n) / SR
        ph = s.phase(f, n)
        idx = self.index * vel * np.exp(-t / 0.35) + 0.3
        wave = np.sin(2 * np.pi * ph + idx * np.sin(2 * np.pi * self.ratio * ph))
        wave += 0.3 * np.sin(2 * np.pi * 2.0 * ph) * np.exp(-t / 0.6)
        env = np.minimum(t / 0.003, 1) * np.power(10, -3 * t / self.decay)
        return wave * env * (0.5 + 0.5 * vel)


class Pluck:
    """A synth pluck: sawtooth and narrow pulse through a quickly closing low-pass."""

    def __init__(self, decay=0.35, bright=3500.0, width=0.3):
        self.decay, self.bright, self.width = decay, bright, width

    def __call__(self, note, dur, vel, rng):
        n = _n(min(dur, 0.6) + self.decay)
        f = float(s.midi_hz(note))
        ph = s.phase(f * 1.003, n)
        wave = 0.6 * s.saw(ph, f) + 0.5 * s.pulse(s.phase(f * 0.997, n) + 0.2, f, self.width)
        t = np.arange(n) / SR
        cutoff = 300 + self.bright * (0.4 + 0.6 * vel) * np.exp(-t / (self.decay * 0.35))
        wave = s.sweep_filter(wave, "lowpass", cutoff, 1.2, block=32)
        env = np.minimum(t / 0.002, 1) * np.power(10, -3 * t / (self.decay * 2.5))
        env *= np.clip(1 - (t - dur) / 0.08, 0, 1)
        return wave * env


class Lead:
    """A singing synth lead: two detuned sawtooths and a pulse, vibrato, glide from the last note."""

    def __init__(self, cutoff=2800.0, glide=0.05, vibrato=0.006, release=0.18, pulse_mix=0.4):
        self.cutoff, self.glide, self.vibrato, self.release, self.pulse_mix = cutoff, glide, vibrato, release, pulse_mix
        self.last = None

    def __call__(self, note, dur, vel, rng, glide_from=None):
        n = _n(dur + self.release)
        f = float(s.midi_hz(note))
        t = np.arange(n) / SR
        freq = np.full(n, f)
        if glide_from is not None:
            f0 = float(s.midi_hz(glide_from))
            freq = f * (f0 / f) ** np.exp(-t / self.glide)
        freq = freq * _vibrato(n, 5.2, self.vibrato, 0.25, rng)
        ph = s.phase(freq, n)
        wave = 0.5 * s.saw(ph, freq) + 0.5 * s.saw(s.phase(freq * 1.004, n) + 0.4, freq)
        wave += self.pulse_mix * s.pulse(s.phase(freq * 0.998, n), freq, 0.35 + 0.1 * np.sin(2 * np.pi * 0.7 * t))
        cutoff = self.cutoff * (0.7 + 0.5 * vel) * (1 + 0.6 * np.exp(-t / 0.08))
        wave = s.sweep_filter(wave, "lowpass", cutoff, 1.1, block=64)
        env = s.adsr(n, 0.012, 0.3, 0.8, self.release, hold=dur)
        return wave * env * (0.6 + 0.4 * vel)


class Flute:
    """A soft flute: a near-sine with a little breath, a slow attack and a late vibrato."""

    def __call__(self, note, dur, vel, rng, glide_from=None):
        n = _n(dur + 0.25)
        f = float(s.midi_hz(note))
        freq = f * _vibrato(n, 4.8, 0.005, 0.3, rng)
        ph = s.phase(freq, n)
        tone = s.sine(ph) + 0.18 * s.sine(2 * ph + 0.3) + 0.06 * s.sine(3 * ph)
        breath = s.filt(s.noise(n, rng), "bandpass", min(f * 2, 6000), 2.0) * 0.25
        env = s.adsr(n, 0.07, 0.4, 0.85, 0.22, hold=dur)
        chiff = np.exp(-np.arange(n) / (SR * 0.04))
        return (tone * env + breath * (env * 0.6 + chiff)) * (0.5 + 0.5 * vel)


class Brass:
    """Brassy stabs: a sawtooth ensemble whose filter swells open on each note."""

    def __call__(self, note, dur, vel, rng):
        n = _n(dur + 0.15)
        f = float(s.midi_hz(note))
        t = np.arange(n) / SR
        wave = np.zeros(n)
        for cents in (-9, -3, 4, 10):
            fv = f * 2 ** (cents / 1200)
            wave += s.saw(s.phase(fv, n) + rng.uniform(), fv)
        wave /= 2
        cutoff = 500 + 3500 * vel * (1 - np.exp(-t / 0.03)) * np.exp(-t / 0.35) + 900
        wave = s.sweep_filter(wave, "lowpass", cutoff, 1.0, block=64)
        env = s.adsr(n, 0.025, 0.25, 0.7, 0.12, hold=dur)
        return s.soft_clip(wave * env, 1.5)


# ---- drums ----

class Kick:
    def __init__(self, pitch=52.0, punch=3.0, decay=0.45, click=0.5, drive=1.6):
        self.pitch, self.punch, self.decay, self.click, self.drive = pitch, punch, decay, click, drive

    def __call__(self, note, dur, vel, rng):
        n = _n(self.decay + 0.05)
        t = np.arange(n) / SR
        freq = self.pitch * (1 + self.punch * np.exp(-t / 0.03))
        body = s.sine(s.phase(freq, n)) * np.power(10, -3 * t / self.decay)
        click = s.filt(s.noise(n, rng), "bandpass", 3500, 0.8) * np.exp(-t / 0.004) * self.click
        return s.soft_clip(body + click, self.drive) * vel


class Snare:
    def __init__(self, tone=190.0, decay=0.22, snap=1.0, bright=5000.0):
        self.tone, self.decay, self.snap, self.bright = tone, decay, snap, bright

    def __call__(self, note, dur, vel, rng):
        n = _n(self.decay + 0.05)
        t = np.arange(n) / SR
        f = self.tone * (1 + 0.5 * np.exp(-t / 0.01))
        body = (s.sine(s.phase(f, n)) + 0.5 * s.sine(s.phase(f * 1.72, n))) * np.exp(-t / 0.045)
        wires = s.filt(s.filt(s.noise(n, rng), "highpass", 1200), "lowpass", self.bright)
        wires *= np.power(10, -3 * t / self.decay) * self.snap
        return (0.6 * body + wires) * vel


class Clap:
    def __call__(self, note, dur, vel, rng):
        n = _n(0.35)
        t = np.arange(n) / SR
        env = np.zeros(n)
        for k, at in enumerate((0.0, 0.011, 0.022, 0.031)):
            tt = t - at
            env += np.where(tt >= 0, np.exp(-np.maximum(tt, 0) / (0.006 if k < 3 else 0.11)), 0)
        burst = s.filt(s.noise(n, rng), "bandpass", 1400, 1.1)
        return burst * env * vel * 1.4


class Hat:
    """A metallic hat from six square waves at inharmonic ratios, as analogue drum machines build it."""

    RATIOS = (1.0, 1.342, 1.2312, 1.6532, 1.9523, 2.1523)

    def __init__(self, decay=0.06, base=330.0, tone=7500.0):
        self.decay, self.base, self.tone = decay, base, tone

    def __call__(self, note, dur, vel, rng):
        n = _n(self.decay * 1.2 + 0.01)
        t = np.arange(n) / SR
        metal = np.zeros(n)
        for r in self.RATIOS:
            metal += np.sign(np.sin(2 * np.pi * self.base * r * t + rng.uniform(0, 6.3)))
        mix = 0.55 * metal / 6 + 0.45 * s.noise(n, rng)
        mix = s.filt(s.filt(mix, "highpass", self.tone), "peak", self.tone * 1.3, 1.5, 4)
        # Kept under 12 kHz, where the compressed file still carries it.
        mix = s.filt(mix, "lowpass", 11500, 0.8)
        return mix * np.power(10, -3 * t / self.decay) * np.minimum(t / 0.0008, 1) * vel


class Shaker:
    def __call__(self, note, dur, vel, rng):
        n = _n(0.09)
        t = np.arange(n) / SR
        env = np.minimum(t / 0.012, 1) * np.exp(-t / 0.025)
        return s.filt(s.noise(n, rng), "bandpass", 6500, 1.4) * env * vel


class Rim:
    def __call__(self, note, dur, vel, rng):
        n = _n(0.12)
        t = np.arange(n) / SR
        tone = s.sine(s.phase(1700, n)) * 0.5 + s.sine(s.phase(820, n))
        click = s.filt(s.noise(n, rng), "bandpass", 2500, 2.0) * np.exp(-t / 0.003)
        return (tone * np.exp(-t / 0.018) + click) * vel * 0.7


class Tom:
    def __init__(self, decay=0.45):
        self.decay = decay

    def __call__(self, note, dur, vel, rng):
        n = _n(self.decay + 0.05)
        t = np.arange(n) / SR
        f = float(s.midi_hz(note)) * (1 + 0.45 * np.exp(-t / 0.05))
        body = s.sine(s.phase(f, n)) + 0.3 * s.sine(s.phase(f * 1.5, n)) * np.exp(-t / 0.08)
        hit = s.filt(s.noise(n, rng), "lowpass", 2500) * np.exp(-t / 0.01) * 0.4
        return s.soft_clip((body + hit) * np.power(10, -3 * t / self.decay), 1.5) * vel


class Cymbal:
    """A crash or ride: the metallic cluster with a long, darkening decay and a stereo spread."""

    def __init__(self, decay=2.2, tone=5000.0):
        self.decay, self.tone = decay, tone

    def __call__(self, note, dur, vel, rng):
        n = _n(self.decay + 0.1)
        t = np.arange(n) / SR
        out = np.zeros((2, n))
        for c in range(2):
            metal = np.zeros(n)
            for r in Hat.RATIOS:
                metal += np.sign(np.sin(2 * np.pi * 420 * r * t * (1 + 0.01 * c) + rng.uniform(0, 6.3)))
            mix = 0.4 * metal / 6 + 0.6 * s.noise(n, rng)
            mix = s.filt(s.filt(mix, "highpass", self.tone), "lowpass", 12000, 0.8)
            dark = s.one_pole_lowpass(mix, 4000)
            fade = np.exp(-t / (self.decay * 0.25))
            out[c] = (mix * fade + dark * (1 - fade)) * np.power(10, -3 * t / self.decay)
        return out * np.minimum(t / 0.001, 1) * vel


class Boom:
    """A cinematic low hit: a falling sine, a noise burst and a long rumble."""

    def __call__(self, note, dur, vel, rng):
        n = _n(2.5)
        t = np.arange(n) / SR
        f = 38 * (1 + 2.5 * np.exp(-t / 0.06))
        body = s.sine(s.phase(f, n)) * np.power(10, -3 * t / 2.2)
        burst = s.filt(s.noise(n, rng), "lowpass", 1800) * np.exp(-t / 0.05) * 0.5
        rumble = s.filt(s.noise(n, rng), "lowpass", 120) * np.power(10, -3 * t / 2.0) * 1.5
        return s.soft_clip(body + burst + rumble, 1.4) * vel


class Riser:
    """Noise swelling upwards through a band-pass over the held time, for builds."""

    def __call__(self, note, dur, vel, rng):
        n = _n(dur)
        t = np.arange(n) / SR
        frac = t / max(dur, 1e-3)
        cutoff = 400 * (16 ** frac)
        wave = s.sweep_filter(s.noise(n, rng), "bandpass", cutoff, 2.0, block=128)
        return wave * frac ** 2 * vel * 2.0
