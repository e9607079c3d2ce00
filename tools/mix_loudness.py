#!/usr/bin/env python3
"""Tables the loudness of a raw mix written by SDL's disk audio driver, one row a second.

The file is what SDL_AUDIODRIVER=disk writes to SDL_DISKAUDIOFILE: signed 16-bit stereo at
44,100 Hz, as the game opens its mixer. Per second it prints the RMS level (of 32,767) and how
many samples sit at full scale.
Usage: tools/mix_loudness.py FILE [seconds]
"""

import array
import math
import sys

RATE = 44100
CHANNELS = 2
FULL_SCALE = 32767


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    samples = array.array("h")
    with open(sys.argv[1], "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder != "little":
        samples.byteswap()
    per_second = RATE * CHANNELS
    seconds = len(samples) // per_second
    if len(sys.argv) > 2:
        seconds = min(seconds, int(sys.argv[2]))
    print("second  rms     peak    clipped")
    for s in range(seconds):
        chunk = samples[s * per_second : (s + 1) * per_second]
        rms = math.sqrt(sum(v * v for v in chunk) / len(chunk))
        peak = max(abs(v) for v in chunk)
        clipped = sum(1 for v in chunk if abs(v) >= FULL_SCALE)
        print(f"{s + 1:6d}  {rms:6.0f}  {peak:6d}  {clipped:7d}")


if __name__ == "__main__":
    main()
