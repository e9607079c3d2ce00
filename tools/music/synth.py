"""Oscillators, envelopes and filters on numpy arrays at one synthesis rate.

Every random number comes from a seeded numpy RandomState, whose streams numpy keeps stable,
so the same score renders to the same samples on every run.
"""

import numpy as np
from scipy import signal

SR = 44100


def midi_hz(note):
    return 440.0 * 2.0 ** ((np.asarray(note, dtype=float) - 69.0) / 12.0)


def seconds(n):
    return int(round(n * SR))


def phase(freq, n):
    """Running phase in cycles for a constant or per-sample frequency."""
    if np.ndim(freq) == 0:
        return np.arange(n) * (float(freq) / SR)
    return np.cumsum(freq) / SR


def _blep(t, dt):
    """PolyBLEP correction of a unit step at t = 0 (t in cycles, wrapped to [0, 1))."""
    out = np.zeros_like(t)
    dt = np.broadcast_to(dt, t.shape)
    lo = t < dt
    x = t[lo] / dt[lo]
    out[lo] = x + x - x * x - 1.0
    hi = t > 1.0 - dt
    x = (t[hi] - 1.0) / dt[hi]
    out[hi] = x * x + x + x + 1.0
    return out


def saw(ph, freq):
    """Band-limited sawtooth (-1 … 1) from a phase in cycles."""
    t = np.mod(ph, 1.0)
    dt = np.abs(np.asarray(freq, dtype=float)) / SR
    return 2.0 * t - 1.0 - _blep(t, dt)


def pulse(ph, freq, width=0.5):
    """Band-limited pulse from two sawtooths; `width` may vary per sample."""
    return 0.5 * (saw(ph, freq) - saw(ph + width, freq))


def triangle(ph):
    t = np.mod(ph, 1.0)
    return 4.0 * np.abs(t - 0.5) - 1.0


def sine(ph):
    return np.sin(2.0 * np.pi * ph)


def adsr(n, attack, decay, sustain, release, hold=None):
    """Attack, decay to `sustain`, hold until `hold` seconds (default: the note's end minus the
    release), then release to zero by sample n. Curved segments, so fades sound even."""
    t = np.arange(n) / SR
    a = max(attack, 1e-4)
    gate = (n / SR - release) if hold is None else hold
    gate = max(gate, 0.0)
    env = np.where(t < a, (t / a) ** 0.7, sustain + (1.0 - sustain) * np.exp(-(t - a) / max(decay, 1e-4) * 3.0))
    level_at_gate = np.interp(gate, t, env) if n else 0.0
    rel = np.clip((t - gate) / max(release, 1e-4), 0.0, 1.0)
    env = np.where(t < gate, env, level_at_gate * (1.0 - rel) ** 2)
    return env


def perc(n, attack, decay_seconds):
    """A fast attack and an exponential decay (the time to fall by 60 dB)."""
    t = np.arange(n) / SR
    a = max(attack, 1e-4)
    return np.minimum(t / a, 1.0) * np.power(10.0, -3.0 * t / decay_seconds)


def biquad(kind, freq, q=0.707, gain_db=0.0):
    """RBJ cookbook coefficients (b, a)."""
    freq = min(max(freq, 10.0), SR * 0.49)
    w = 2.0 * np.pi * freq / SR
    cw, sw = np.cos(w), np.sin(w)
    alpha = sw / (2.0 * q)
    A = 10.0 ** (gain_db / 40.0)
    if kind == "lowpass":
        b = [(1 - cw) / 2, 1 - cw, (1 - cw) / 2]
        a = [1 + alpha, -2 * cw, 1 - alpha]
    elif kind == "highpass":
        b = [(1 + cw) / 2, -(1 + cw), (1 + cw) / 2]
        a = [1 + alpha, -2 * cw, 1 - alpha]
    elif kind == "bandpass":
        b = [alpha, 0.0, -alpha]
        a = [1 + alpha, -2 * cw, 1 - alpha]
    elif kind == "peak":
        b = [1 + alpha * A, -2 * cw, 1 - alpha * A]
        a = [1 + alpha / A, -2 * cw, 1 - alpha / A]
    elif kind == "lowshelf":
        s = 2 * np.sqrt(A) * alpha
        b = [A * ((A + 1) - (A - 1) * cw + s), 2 * A * ((A - 1) - (A + 1) * cw), A * ((A + 1) - (A - 1) * cw - s)]
        a = [(A + 1) + (A - 1) * cw + s, -2 * ((A - 1) + (A + 1) * cw), (A + 1) + (A - 1) * cw - s]
    elif kind == "highshelf":
        s = 2 * np.sqrt(A) * alpha
        b = [A * ((A + 1) + (A - 1) * cw + s), -2 * A * ((A - 1) + (A + 1) * cw), A * ((A + 1) + (A - 1) * cw - s)]
        a = [(A + 1) - (A - 1) * cw + s, 2 * ((A - 1) - (A + 1) * cw), (A + 1) - (A - 1) * cw - s]
    else:
        raise ValueError(kind)
    b = np.array(b) / a[0]
    a = np.array(a) / a[0]
    return b, a


def filt(x, kind, freq, q=0.707, gain_db=0.0):
    b, a = biquad(kind, freq, q, gain_db)
    return signal.lfilter(b, a, x, axis=-1)


def sweep_filter(x, kind, cutoff, q=0.707, block=64):
    """A biquad whose cutoff follows a per-sample curve, updated every `block` samples."""
    x = np.asarray(x, dtype=float)
    cutoff = np.broadcast_to(np.asarray(cutoff, dtype=float), x.shape)
    y = np.empty_like(x)
    zi = np.zeros(2)
    for start in range(0, len(x), block):
        end = min(start + block, len(x))
        b, a = biquad(kind, float(cutoff[start]), q)
        y[start:end], zi = signal.lfilter(b, a, x[start:end], zi=zi)
    return y


def one_pole_lowpass(x, freq):
    k = np.exp(-2.0 * np.pi * freq / SR)
    return signal.lfilter([1 - k], [1, -k], x, axis=-1)


def noise(n, rng):
    return rng.uniform(-1.0, 1.0, n)


def soft_clip(x, drive=1.0):
    """tanh saturation, scaled so small signals keep their level."""
    return np.tanh(x * drive) / max(drive, 1e-9)
