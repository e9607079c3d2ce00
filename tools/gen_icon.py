#!/usr/bin/env python3
"""Draws the game's icon into assets/icons/: an SVG, PNGs for the desktop's icon sizes and a
32-bit BMP for the window (SDL reads BMP without extra libraries).

One list of shapes on a 256 x 256 canvas feeds both the SVG and the rasteriser, so every file
shows the same picture. Edges are anti-aliased from signed distances; the output is the same
bytes on every run.
Usage: tools/gen_icon.py [output folder]
"""

import math
import os
import struct
import sys
import zlib

CANVAS = 256
PNG_SIZES = (48, 64, 128, 256)
BMP_SIZE = 64


def rgb(hex_colour, alpha=1.0):
    v = int(hex_colour.lstrip("#"), 16)
    return ((v >> 16) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0, alpha)


# Paints: ("solid", colour), ("linear", y0, y1, top colour, bottom colour),
# ("radial", cx, cy, r, inner colour, outer colour).
def solid(c):
    return ("solid", c)


def paint_at(paint, x, y):
    kind = paint[0]
    if kind == "solid":
        return paint[1]
    if kind == "linear":
        _, y0, y1, a, b = paint
        t = (y - y0) / (y1 - y0)
    else:
        _, cx, cy, r, a, b = paint
        t = math.hypot(x - cx, y - cy) / r
    t = min(max(t, 0.0), 1.0)
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


# Shapes: ("circle", cx, cy, r), ("ring", cx, cy, r, width), ("rrect", x0, y0, x1, y1, radius),
# ("poly", [(x, y), ...]); each paired with a paint.
def distance(shape, x, y):
    kind = shape[0]
    if kind == "circle":
        _, cx, cy, r = shape
        return math.hypot(x - cx, y - cy) - r
    if kind == "ring":
        _, cx, cy, r, w = shape
        return abs(math.hypot(x - cx, y - cy) - (r - w / 2)) - w / 2
    if kind == "rrect":
        _, x0, y0, x1, y1, rad = shape
        hx, hy = (x1 - x0) / 2 - rad, (y1 - y0) / 2 - rad
        qx, qy = abs(x - (x0 + x1) / 2) - hx, abs(y - (y0 + y1) / 2) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - rad
    pts = shape[1]
    best, inside = float("inf"), False
    for i, (ax, ay) in enumerate(pts):
        bx, by = pts[i - 1]
        ex, ey = bx - ax, by - ay
        t = min(max(((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey), 0.0), 1.0)
        best = min(best, math.hypot(x - ax - ex * t, y - ay - ey * t))
        if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
            inside = not inside
    return -best if inside else best


def bubble(cx, cy, r, base, light):
    """A glossy bubble as the game draws them: lighter centre, white rim, a highlight."""
    return [
        (("circle", cx, cy, r * 1.12), ("radial", cx, cy, r * 1.12, rgb(base, 0.45), rgb(base, 0.0))),
        (("circle", cx, cy, r), ("radial", cx - 0.3 * r, cy - 0.3 * r, 1.3 * r, rgb(light), rgb(base))),
        (("ring", cx, cy, r, max(2.0, r * 0.09)), solid(rgb("#ffffff", 0.85))),
        (("circle", cx - 0.38 * r, cy - 0.4 * r, 0.2 * r), solid(rgb("#ffffff", 0.8))),
    ]


def picture():
    shapes = [
        (("rrect", 8, 8, 248, 248, 48), ("linear", 8, 248, rgb("#23347a"), rgb("#0e1226"))),
        (("circle", 128, 96, 120), ("radial", 128, 96, 120, rgb("#4a7dff", 0.35), rgb("#4a7dff", 0.0))),
    ]
    for (x, y) in ((44, 52), (214, 40), (222, 132), (34, 176)):
        shapes.append((("poly", [(x, y - 7), (x + 2, y - 2), (x + 7, y), (x + 2, y + 2),
                                 (x, y + 7), (x - 2, y + 2), (x - 7, y), (x - 2, y - 2)]),
                       solid(rgb("#fff3c8", 0.9))))
    shapes += bubble(150, 84, 56, "#ff4060", "#ffb0bc")
    shapes += bubble(72, 104, 34, "#3ed65a", "#b8ffc4")
    shapes += bubble(204, 178, 24, "#ffd23a", "#fff4b8")
    shapes += bubble(58, 186, 18, "#38d2f0", "#c4f6ff")
    shapes += [
        (("circle", 128, 160, 6), solid(rgb("#7ff0ff"))),
        (("circle", 128, 138, 5), solid(rgb("#7ff0ff", 0.8))),
        (("circle", 128, 206, 46), ("radial", 128, 206, 46, rgb("#38d2f0", 0.55), rgb("#38d2f0", 0.0))),
        (("poly", [(116, 222), (140, 222), (128, 244)]), solid(rgb("#ff9a2e"))),
        (("poly", [(128, 174), (162, 230), (128, 214), (94, 230)]), solid(rgb("#ffffff"))),
        (("poly", [(128, 190), (146, 222), (128, 212), (110, 222)]), solid(rgb("#3f6fff"))),
    ]
    return shapes


def raster(shapes, size):
    """Rows of straight (not premultiplied) RGBA bytes."""
    k = CANVAS / size
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            x, y = (px + 0.5) * k, (py + 0.5) * k
            r = g = b = a = 0.0
            for shape, paint in shapes:
                cover = min(max(0.5 - distance(shape, x, y) / k, 0.0), 1.0)
                if cover <= 0.0:
                    continue
                cr, cg, cb, ca = paint_at(paint, x, y)
                sa = ca * cover
                r, g, b, a = (cr * sa + r * (1 - sa), cg * sa + g * (1 - sa), cb * sa + b * (1 - sa),
                              sa + a * (1 - sa))
            if a > 0:
                r, g, b = r / a, g / a, b / a
            row += bytes(int(round(min(max(v, 0.0), 1.0) * 255)) for v in (r, g, b, a))
        rows.append(bytes(row))
    return rows


def png(rows, size):
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))

    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def bmp(rows, size):
    # BITMAPV4HEADER with bit fields, so the alpha channel is read as alpha; rows bottom-up.
    pixels = bytearray()
    for row in reversed(rows):
        for i in range(0, len(row), 4):
            pixels += bytes((row[i + 2], row[i + 1], row[i], row[i + 3]))
    header = struct.pack("<IiiHHIIiiII", 108, size, size, 1, 32, 3, len(pixels), 2835, 2835, 0, 0)
    header += struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    header += struct.pack("<I", 0x73524742) + bytes(36) + bytes(12)
    offset = 14 + len(header)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + header + pixels


def svg_paint(paint, defs):
    kind = paint[0]
    if kind == "solid":
        r, g, b, a = paint[1]
        return 'fill="#%02x%02x%02x"%s' % (round(r * 255), round(g * 255), round(b * 255),
                                            "" if a >= 1 else ' fill-opacity="%g"' % round(a, 3))
    gid = "g%d" % len(defs)

    def stop(offset, c):
        return '<stop offset="%d" stop-color="#%02x%02x%02x" stop-opacity="%g"/>' % (
            offset, round(c[0] * 255), round(c[1] * 255), round(c[2] * 255), round(c[3], 3))

    if kind == "linear":
        _, y0, y1, a, b = paint
        defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%g" x2="0" y2="%g">%s%s'
                    "</linearGradient>" % (gid, y0, y1, stop(0, a), stop(1, b)))
    else:
        _, cx, cy, r, a, b = paint
        defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%g" cy="%g" r="%g">%s%s'
                    "</radialGradient>" % (gid, cx, cy, r, stop(0, a), stop(1, b)))
    return 'fill="url(#%s)"' % gid


def svg(shapes):
    defs, body = [], []
    for shape, paint in shapes:
        kind = shape[0]
        if kind == "ring":
            _, cx, cy, r, w = shape
            r_, g_, b_, a_ = paint[1]
            body.append('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#%02x%02x%02x" stroke-opacity="%g" '
                        'stroke-width="%g"/>' % (cx, cy, r - w / 2, round(r_ * 255), round(g_ * 255),
                                                 round(b_ * 255), round(a_, 3), w))
            continue
        fill = svg_paint(paint, defs)
        if kind == "circle":
            body.append('<circle cx="%g" cy="%g" r="%g" %s/>' % (shape[1], shape[2], shape[3], fill))
        elif kind == "rrect":
            _, x0, y0, x1, y1, rad = shape
            body.append('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" %s/>' % (x0, y0, x1 - x0, y1 - y0,
                                                                                  rad, fill))
        else:
            points = " ".join("%g,%g" % p for p in shape[1])
            body.append('<polygon points="%s" %s/>' % (points, fill))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            "<defs>\n%s\n</defs>\n%s\n</svg>\n" % (CANVAS, CANVAS, CANVAS, CANVAS, "\n".join(defs), "\n".join(body)))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "icons")
    os.makedirs(out, exist_ok=True)
    shapes = picture()
    with open(os.path.join(out, "bubble-siege.svg"), "w", encoding="utf-8") as f:
        f.write(svg(shapes))
    for size in PNG_SIZES:
        with open(os.path.join(out, "bubble-siege-%d.png" % size), "wb") as f:
            f.write(png(raster(shapes, size), size))
    with open(os.path.join(out, "bubble-siege-%d.bmp" % BMP_SIZE), "wb") as f:
        f.write(bmp(raster(shapes, BMP_SIZE), BMP_SIZE))


if __name__ == "__main__":
    main()
