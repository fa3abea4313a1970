#!/usr/bin/python3
"""Writes the pictures shown at start-up in forms the program uses in place,
without decoding (read by raster/pixelfile.cpp). All numbers little-endian.

splash.tvsp and splash@2x.tvsp, the splash on its white ground, keeps only the runs of each row
that are not white ground (a run ends at 16 white pixels in a row). A stretch of 16 or more
pixels of one colour is a filled run of its own, stored as that one colour:
  "TVSP", width u32, height u32, ground colour u32 (0xAARRGGBB), run count u32,
  per run: row u16, first column u16, length u16, kind u16 (0: every pixel, 1: filled),
  then the runs' pixels one after another, three bytes each: red, green, blue; a
  filled run has one.

torvane.tvpx, the icon, keeps every pixel, premultiplied by its alpha:
  "TVPX", width u32, height u32, QImage format u32 (6, ARGB32 premultiplied),
  then the rows top to bottom, each pixel u32 0xAARRGGBB.
torvane-64.tvpx and torvane-128.tvpx are the window's icon in the same form,
from the hicolor theme's 64 and 128 pixel icons (make_icons.py): the window
takes the one its screen's scale needs.

Needs ImageMagick's convert to read the PNGs."""
import os
import struct
import subprocess

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art")
HICOLOR = os.path.join(ART, "..", "linux", "icons", "hicolor")
GROUND_GAP = 16
FILLED_RUN = 16


def pixels(name, path=None):
    """(width, height, list of rows of 0xAARRGGBB) of art/NAME.png, or of PATH."""
    path = path or os.path.join(ART, name + ".png")
    w, h = map(int, subprocess.check_output(["identify", "-format", "%w %h", path]).split())
    raw = subprocess.check_output(["convert", path, "-depth", "8", "-alpha", "on", "BGRA:-"])
    words = struct.unpack("<%dI" % (w * h), raw)
    return w, h, [words[y * w:(y + 1) * w] for y in range(h)]


def premultiplied(p):
    """As Qt premultiplies (qPremultiply), so the result is Qt's to the bit."""
    a = p >> 24

    def channel(shift):
        v = (p >> shift & 255) * a
        return (v + (v >> 8) + 0x80) >> 8

    return a << 24 | channel(16) << 16 | channel(8) << 8 | channel(0)


def runs(row, ground):
    """(first column, length) of each stretch that is not ground."""
    out, x, w = [], 0, len(row)
    while x < w:
        if row[x] == ground:
            x += 1
            continue
        first = last = x
        while x < w and x - last <= GROUND_GAP:
            if row[x] != ground:
                last = x
            x += 1
        out.append((first, last - first + 1))
    return out


def pieces(row, first, length, ground):
    """(first column, length, filled) of the parts of one run: stretches of
    FILLED_RUN or more pixels of one colour are filled (ground ones dropped,
    the ground is there already), the pixels between them are kept as they are."""
    out, x, start, end = [], first, first, first + length
    while x < end:
        same = 1
        while x + same < end and row[x + same] == row[x]:
            same += 1
        if same >= FILLED_RUN:
            if x > start:
                out.append((start, x - start, False))
            if row[x] != ground:
                out.append((x, same, True))
            start = x + same
        x += same
    if end > start:
        out.append((start, end - start, False))
    return out


def sparse(name, ground):
    w, h, rows = pixels(name)
    table, data = [], []
    for y, row in enumerate(rows):
        for first, length in runs(row, ground):
            for x, n, filled in pieces(row, first, length, ground):
                table.append(struct.pack("<HHHH", y, x, n, 1 if filled else 0))
                data.extend(row[x:x + 1] if filled else row[x:x + n])
    with open(os.path.join(ART, name + ".tvsp"), "wb") as f:
        f.write(b"TVSP" + struct.pack("<IIII", w, h, ground, len(table)))
        f.write(b"".join(table))
        f.write(b"".join(bytes((p >> 16 & 255, p >> 8 & 255, p & 255)) for p in data))


def plain(name, path=None):
    w, h, rows = pixels(name, path)
    with open(os.path.join(ART, name + ".tvpx"), "wb") as f:
        f.write(b"TVPX" + struct.pack("<III", w, h, 6))
        for row in rows:
            f.write(struct.pack("<%dI" % w, *map(premultiplied, row)))


if __name__ == "__main__":
    sparse("splash", 0xFFFFFFFF)
    sparse("splash@2x", 0xFFFFFFFF)
    plain("torvane")
    for n in (64, 128):
        plain("torvane-%d" % n, os.path.join(HICOLOR, "%dx%d" % (n, n), "apps", "org.example.torvane.png"))
