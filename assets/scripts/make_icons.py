#!/usr/bin/python3
"""Scales the program icon (assets/art/torvane.png, drawn by make_art.py) to
the sizes that Linux desktops look up in the hicolor icon theme, into
assets/linux/icons/hicolor/<n>x<n>/apps/. The Windows .ico is written by
make_art.py itself."""
import os

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "..", "art", "torvane.png")
SOURCE_2X = os.path.join(HERE, "..", "art", "torvane@2x.png")  # 512 x 512, for 512
OUT_DIR = os.path.join(HERE, "..", "linux", "icons", "hicolor")
NAME = "org.example.torvane.png"
SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)


def main():
    small = Image.open(SOURCE).convert("RGBA")
    large = Image.open(SOURCE_2X).convert("RGBA")
    for n in SIZES:
        # never enlarged: sizes above the 1x icon come from the 2x drawing
        source = small if n <= small.width else large
        folder = os.path.join(OUT_DIR, f"{n}x{n}", "apps")
        os.makedirs(folder, exist_ok=True)
        icon = source if source.size == (n, n) else source.resize((n, n), Image.LANCZOS)
        icon.save(os.path.join(folder, NAME), optimize=True)


if __name__ == "__main__":
    main()
