"""Effects and mastering on stereo (2, n) arrays.

The themes loop, so every effect treats its input as one period of an endless signal: a
reverb or echo tail that runs past the end comes back in at the start, and the dynamics see
the end before the start. The loop point then joins without a seam.
"""

import numpy as np
from scipy import ndimage, signal

from . import synth as s
from .synth import SR


def fold(y, period):
    """Adds everything past `period` back onto the start, as an endless repetition would."""
    out = y[..., :period].copy()
    for start in range(period, y.shape[-1], period):
        piece = y[..., start : start + period]
        out[..., : piece.shape[-1]] += piece
    return out


def circular_convolve(x, ir):
    """x (2, n) with a stereo impulse response (2, m), wrapped round the period."""
    n = x.shape[-1]
    return fold(np.vstack([signal.oaconvolve(x[c], ir[c]) for c in range(2)]), n)


def reverb_ir(seconds_low, seconds_high, rng, predelay=0.02, size=1.0):
    """A hall's impulse response: early reflections, then decorrelated noise that decays faster
    in the highs than in the lows."""
    length = s.seconds(seconds_low * 1.1 + predelay)
    t = np.arange(length) / SR
    ir = np.zeros((2, length))
    for c in range(2):
        raw = rng.normal(0, 1, length)
        low = s.filt(raw, "lowpass", 900)
        mid = s.filt(s.filt(raw, "highpass", 900), "lowpass", 4500)
        high = s.filt(raw, "highpass", 4500)
        seconds_mid = (seconds_low + seconds_high) / 2
        tail = sum(band * np.power(10, -3 * np.maximum(t - predelay, 0) / sec)
                   for band, sec in ((low, seconds_low), (mid, seconds_mid), (high, seconds_high)))
        onset = np.clip((t - predelay) / (0.04 * size), 0, 1) ** 1.5
        ir[c] = tail * onset
        for k in range(6):  # early reflections
            at = predelay * 0.4 + rng.uniform(0.005, 0.05) * size
            ir[c, s.seconds(at)] += rng.uniform(0.3, 0.8) * (1 if k % 2 else -1) * 8
    return ir / np.sqrt(np.sum(ir ** 2) / 2)


def ping_pong(x, delay_seconds, feedback, taps=8, tone=3500.0):
    """An echo bouncing between the channels, each repeat darker than the last (circular)."""
    mono = 0.5 * (x[0] + x[1])
    out = np.zeros_like(x)
    d = s.seconds(delay_seconds)
    cur = mono
    for k in range(1, taps + 1):
        cur = s.one_pole_lowpass(cur, tone)
        out[k % 2] += np.roll(cur, k * d) * feedback ** (k - 1)
    return out


def chorus(x, depth_ms=3.0, base_ms=12.0, rates=(0.31, 0.37), mix=0.45):
    n = x.shape[-1]
    idx = np.arange(n, dtype=float)
    out = np.empty_like(x)
    for c in range(2):
        d = (base_ms + depth_ms * np.sin(2 * np.pi * rates[c] * idx / SR + c * 1.7)) * SR / 1000
        wet = np.interp(np.mod(idx - d, n), idx, x[c], period=n)
        out[c] = (1 - mix) * x[c] + mix * wet
    return out


def duck_curve(n, hits, depth, release, attack=0.004, period=None):
    """A gain curve that dips at each hit time (seconds) and recovers: the pumping of a
    compressor keyed by the kick drum."""
    t = np.arange(n) / SR
    hits = np.sort(np.asarray(hits, dtype=float))
    if period is not None and len(hits):
        hits = np.concatenate([hits - period, hits, hits + period])
    g = np.ones(n)
    if not len(hits):
        return g
    i = np.searchsorted(hits, t + attack, side="right") - 1
    valid = i >= 0
    since = np.where(valid, t - hits[np.maximum(i, 0)], 1e9)
    # Before the hit itself the gain is already on its way down.
    down = np.where(since < 0, np.clip(1 + since / attack, 0, 1), 1.0)
    rec = 1 - np.exp(-np.maximum(since, 0) / release)
    g = 1 - depth * down * (1 - rec)
    return g


def equalise(x, bands):
    """bands: (kind, freq, q, gain_db) rows applied in order."""
    for kind, freq, q, gain in bands:
        x = s.filt(x, kind, freq, q, gain)
    return x


def _circular(process, x, pad_seconds):
    """Runs a process with memory on the period with its end placed before it."""
    p = min(s.seconds(pad_seconds), x.shape[-1])
    y = process(np.concatenate([x[..., -p:], x], axis=-1))
    return y[..., p:]


def compress(x, threshold_db=-18.0, ratio=2.0, attack=0.02, release=0.25, knee_db=6.0, block=256):
    """A feed-forward bus compressor on the louder channel's RMS (circular)."""

    def run(y):
        frames = y.shape[-1] // block
        power = np.mean((y[:, : frames * block] ** 2).reshape(y.shape[0], frames, block), axis=2).max(axis=0)
        level = 10 * np.log10(power + 1e-12)
        over = level - threshold_db
        gain_db = np.where(over <= -knee_db / 2, 0.0,
                           np.where(over >= knee_db / 2, -over * (1 - 1 / ratio),
                                    -(1 - 1 / ratio) * (over + knee_db / 2) ** 2 / (2 * knee_db)))
        a = np.exp(-block / (attack * SR))
        r = np.exp(-block / (release * SR))
        smooth = np.empty_like(gain_db)
        g = 0.0
        for i, target in enumerate(gain_db):
            k = a if target < g else r
            g = k * g + (1 - k) * target
            smooth[i] = g
        centres = (np.arange(frames) + 0.5) * block
        curve = np.interp(np.arange(y.shape[-1]), centres, smooth)
        return y * 10 ** (curve / 20)

    return _circular(run, x, 2.0)


def limit(x, ceiling, lookahead=0.008):
    """A look-ahead peak limiter: the gain is down before each peak arrives and eases back
    after it, so no sample passes `ceiling` and nothing is clipped (circular)."""

    def run(y):
        w = max(1, s.seconds(lookahead))
        peak = np.max(np.abs(y), axis=0)
        need = np.minimum(1.0, ceiling / np.maximum(peak, 1e-12))
        held = ndimage.minimum_filter1d(need, 2 * w + 1, mode="nearest")
        smooth = ndimage.uniform_filter1d(held, w + 1, mode="nearest", origin=w // 2)
        return y * np.minimum(smooth, need)

    return _circular(run, x, 0.5)


def true_peak(x, oversample=4):
    up = signal.resample_poly(x, oversample, 1, axis=-1)
    return float(np.max(np.abs(up)))
