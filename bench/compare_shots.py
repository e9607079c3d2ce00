#!/usr/bin/env python3
"""Compares two screenshots of the same size pixel by pixel (32-bit BMPs as --screenshot FILE.bmp
saves them) and prints how many pixels differ by how much (the largest of the three colour
channels). With DIFF_BMP, writes a picture of the differences, eight times as strong, on black.

  bench/compare_shots.py BEFORE.bmp AFTER.bmp [DIFF_BMP]
"""
import struct
import sys

THRESHOLDS = (0, 4, 8, 16, 24, 48)


def read_bmp(path):
    with open(path, 'rb') as f:
        data = f.read()
    if data[:2] != b'BM':
        sys.exit(f'{path}: not a BMP file')
    offset = struct.unpack_from('<I', data, 10)[0]
    width, height = struct.unpack_from('<ii', data, 18)
    bits = struct.unpack_from('<H', data, 28)[0]
    if bits != 32:
        sys.exit(f'{path}: {bits} bits a pixel; only 32-bit pictures are read')
    rows = [data[offset + y * width * 4: offset + (y + 1) * width * 4] for y in range(abs(height))]
    if height > 0:  # stored bottom row first
        rows.reverse()
    return width, abs(height), rows


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    wa, ha, a = read_bmp(sys.argv[1])
    wb, hb, b = read_bmp(sys.argv[2])
    if (wa, ha) != (wb, hb):
        sys.exit(f'sizes differ: {wa}x{ha} against {wb}x{hb}')
    over = [0] * len(THRESHOLDS)
    total = worst = 0
    box = [wa, ha, -1, -1]
    diff_rows = []
    for y in range(ha):
        ra, rb = a[y], b[y]
        out = bytearray(b'\0\0\0\xff' * wa) if len(sys.argv) == 4 else None
        if ra != rb:
            for x in range(wa):
                i = 4 * x
                d = max(abs(ra[i] - rb[i]), abs(ra[i + 1] - rb[i + 1]), abs(ra[i + 2] - rb[i + 2]))
                if not d:
                    continue
                total += d
                worst = max(worst, d)
                for k, t in enumerate(THRESHOLDS):
                    if d > t:
                        over[k] += 1
                box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
                if out is not None:
                    for c in range(3):
                        out[i + c] = min(255, 8 * abs(ra[i + c] - rb[i + c]))
        diff_rows.append(out)
    pixels = wa * ha
    print(f'{wa}x{ha}: {pixels} pixels, largest difference {worst}, mean difference {total / pixels:.3f} levels')
    for t, n in zip(THRESHOLDS, over):
        print(f'  more than {t:2d} levels off: {n:8d} pixels ({100 * n / pixels:.3f} %)')
    if over[0]:
        print(f'  differences within x {box[0]}..{box[2]}, y {box[1]}..{box[3]}')
    if len(sys.argv) == 4:
        body = b''.join(diff_rows)
        header = struct.pack('<2sIHHI', b'BM', 54 + len(body), 0, 0, 54)
        info = struct.pack('<IiiHHIIiiII', 40, wa, -ha, 1, 32, 0, len(body), 2835, 2835, 0, 0)
        with open(sys.argv[3], 'wb') as f:
            f.write(header + info + body)


if __name__ == '__main__':
    main()
