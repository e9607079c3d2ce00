#!/usr/bin/env python3
"""Measures a raw mix written by SDL's disk audio driver as EBU R128 defines loudness.

The file is what SDL_AUDIODRIVER=disk writes to SDL_DISKAUDIOFILE: signed 16-bit stereo at
44,100 Hz, as the game opens its mixer. It prints the integrated loudness (LUFS), the loudness
range (LU), the true peak (dBTP) and the samples at full scale, then the short-term loudness
(the last 3 s) at every second. The measuring is libebur128's (Debian's libebur128-1).
Usage: tools/mix_loudness.py FILE [seconds]
"""

import array
import ctypes
import ctypes.util
import math
import sys

RATE = 44100
CHANNELS = 2
FULL_SCALE = 32767
MODE_I, MODE_S, MODE_LRA, MODE_TRUE_PEAK = 5, 3, 11, 49  # libebur128's mode flags, with what they need


def open_library():
    lib = ctypes.CDLL(ctypes.util.find_library("ebur128") or "libebur128.so.1")
    lib.ebur128_init.restype = ctypes.c_void_p
    lib.ebur128_init.argtypes = [ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    lib.ebur128_add_frames_short.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t]
    for f in ("ebur128_loudness_global", "ebur128_loudness_range", "ebur128_loudness_shortterm"):
        getattr(lib, f).argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_double)]
    lib.ebur128_true_peak.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.POINTER(ctypes.c_double)]
    lib.ebur128_destroy.argtypes = [ctypes.POINTER(ctypes.c_void_p)]
    return lib


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    samples = array.array("h")
    with open(sys.argv[1], "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder != "little":
        samples.byteswap()
    frames = len(samples) // CHANNELS
    if len(sys.argv) > 2:
        frames = min(frames, int(float(sys.argv[2]) * RATE))
    lib = open_library()
    state = ctypes.c_void_p(lib.ebur128_init(CHANNELS, RATE, MODE_I | MODE_LRA | MODE_TRUE_PEAK))
    value = ctypes.c_double()
    short_term = []
    for second in range(0, frames // RATE + 1):
        chunk = samples[second * RATE * CHANNELS : min(frames, (second + 1) * RATE) * CHANNELS]
        if not chunk:
            break
        lib.ebur128_add_frames_short(state, chunk.buffer_info()[0], len(chunk) // CHANNELS)
        lib.ebur128_loudness_shortterm(state, ctypes.byref(value))
        short_term.append(value.value)
    result = {}
    for name in ("global", "range"):
        getattr(lib, "ebur128_loudness_" + name)(state, ctypes.byref(value))
        result[name] = value.value
    peak = 0.0
    for c in range(CHANNELS):
        lib.ebur128_true_peak(state, c, ctypes.byref(value))
        peak = max(peak, value.value)
    lib.ebur128_destroy(ctypes.byref(state))
    clipped = sum(1 for v in samples[: frames * CHANNELS] if abs(v) >= FULL_SCALE)
    tp = 20 * math.log10(peak) if peak > 0 else float("-inf")
    print(f"integrated {result['global']:.1f} LUFS, range {result['range']:.1f} LU, true peak {tp:.1f} dBTP, "
          f"{clipped} samples at full scale, {frames / RATE:.1f} s")
    print("second  short-term LUFS")
    for s, v in enumerate(short_term, start=1):
        print(f"{s:6d}  {v:6.1f}")


if __name__ == "__main__":
    main()
