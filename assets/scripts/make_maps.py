#!/usr/bin/python3
"""Renders the eleven map previews into assets/Maps/.

Coastlines and borders come from GMT with the GSHHG and DCW data sets
(Debian packages gmt, gmt-gshhg-low, gmt-dcw); PIL adds the title band.
Only needed when the pictures change: the JPEGs are committed."""
import os
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Maps")
WIDTH, HEIGHT = 313, 337
BAND = 44
MAP_H = HEIGHT - BAND
SCALE = 3  # GMT renders this much larger; PIL scales down for smooth lines

SEA = "#9fcbe6"
LAND = "#ede3cc"
HIGHLIGHT = "#e8833a"
BORDER = "#b3a184"
COAST = "#4f7ea3"

# name, view, DCW codes to highlight. A view is either ("az", centre lon/lat,
# half width in km) for a Lambert azimuthal close-up, or ("cyl", region) for
# the continents too large for it; GMT grinds for many minutes on azimuthal
# views that reach past a quarter of the globe. America shows both continents.
MAPS = [
    ("Europe", ("az", (14, 51), 2300), "=EU,UA,BY,MD,RU"),
    ("Africa", ("az", (18, 2), 4500), "=AF"),
    ("America", ("cyl", (-178, -12, -57, 76)), "=NA,=SA"),
    ("Asia", ("cyl", (38, 152, -10, 62)), "=AS"),
    ("England", ("az", (-2.5, 54.2), 520), "GB"),
    ("France", ("az", (2.4, 46.6), 640), "FR"),
    ("Italy", ("az", (12.6, 41.9), 660), "IT"),
    ("Holland", ("az", (5.4, 52.2), 250), "NL"),
    ("Spain", ("az", (-3.6, 40.1), 640), "ES"),
    ("Libertadores", ("az", (-60, -21), 4100), "=SA"),
    ("World", ("world",), None),
]


def gmt_map(view, highlight, png):
    w_cm = 10.0
    dpi = WIDTH * SCALE / (w_cm / 2.54)
    extra = ["-G" + LAND, "-E%s+g%s" % (highlight, HIGHLIGHT)] if highlight else ["-G" + HIGHLIGHT]
    if view[0] == "world":
        region, proj, grid, res, area = "-Rg", "-JN10/%gc" % w_cm, "-Bxg30 -Byg30", "-Dc", "-A5000/0/1"
    elif view[0] == "cyl":
        w, e, s, n = view[1]
        region = "-R%g/%g/%g/%g" % (w, e, s, n)
        proj = "-JJ%g/%gc" % ((w + e) / 2, w_cm)
        grid, res, area = "-Bxg10 -Byg10", "-Dl", "-A3000/0/1"
    else:
        (lon, lat), half_km = view[1], view[2]
        half_h = half_km * MAP_H / WIDTH
        region = "-R%g/%g/%g/%g+uk" % (-half_km, half_km, -half_h, half_h)
        proj = "-JA%g/%g/%gc" % (lon, lat, w_cm)
        grid = "-Bxg10 -Byg10" if half_km > 1500 else "-Bxg2 -Byg2"
        res = "-Dl"
        area = "-A300/0/1" if half_km < 1500 else "-A3000/0/1"
    prefix = png[:-4]
    script = [
        ["gmt", "begin", prefix, "png", "E%d" % round(dpi)],
        ["gmt", "set", "MAP_FRAME_TYPE", "plain", "MAP_FRAME_PEN", "0.5p," + COAST,
         "MAP_GRID_PEN_PRIMARY", "0.35p,#c4dff0"],
        ["gmt", "coast", region, proj, res, area, "-S" + SEA] + grid.split() + extra
        + ["-N1/0.45p," + BORDER, "-W1/0.5p," + COAST],
        ["gmt", "end"],
    ]
    for cmd in script:
        subprocess.run(cmd, check=True, cwd=os.path.dirname(png))


def cover(img, w, h):
    """Scales img to fill w x h without distortion, cropping the overflow."""
    scale = max(w / img.width, h / img.height)
    sized = img.resize((max(w, round(img.width * scale)), max(h, round(img.height * scale))), Image.LANCZOS)
    x = (sized.width - w) // 2
    y = (sized.height - h) // 2
    return sized.crop((x, y, x + w, y + h))


def title_band(name):
    img, d = artlib.canvas(WIDTH, BAND)
    grad = artlib.vertical_gradient(WIDTH * artlib.SS, BAND * artlib.SS, (34, 70, 118), artlib.NAVY)
    img.paste(grad, (0, 0))
    ss = artlib.SS
    d.line([(0, BAND * ss - 2 * ss), (WIDTH * ss, BAND * ss - 2 * ss)], fill=(232, 131, 58, 255), width=2 * ss)
    ball = artlib.football(28 * ss, outline=(20, 30, 50, 255))
    img.alpha_composite(ball, (9 * ss, 7 * ss))
    f = artlib.font(artlib.SANS_BOLD, 21 * ss)
    box = d.textbbox((0, 0), name, font=f)
    x = 46 * ss
    y = (BAND * ss - 2 * ss - (box[3] - box[1])) // 2 - box[1]
    d.text((x + ss, y + ss), name, font=f, fill=(8, 20, 40, 200))
    d.text((x, y), name, font=f, fill=(255, 255, 255, 255))
    return artlib.finish(img, WIDTH, BAND)


def compose(name, map_png):
    raw = Image.open(map_png).convert("RGB")
    if name == "World":
        # the world's oval sits on a pale sea-chart page
        page = Image.new("RGB", (WIDTH * SCALE, MAP_H * SCALE), (236, 244, 250))
        target_w = WIDTH * SCALE - 10 * SCALE
        oval = raw.resize((target_w, round(raw.height * target_w / raw.width)), Image.LANCZOS)
        page.paste(oval, ((page.width - oval.width) // 2, (page.height - oval.height) // 2))
        raw = page
    body = cover(raw, WIDTH, MAP_H)
    out = Image.new("RGB", (WIDTH, HEIGHT), (255, 255, 255))
    out.paste(title_band(name).convert("RGB"), (0, 0))
    out.paste(body, (0, BAND))
    d = ImageDraw.Draw(out)
    d.rectangle([0, 0, WIDTH - 1, HEIGHT - 1], outline=artlib.NAVY)
    return out


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        only = sys.argv[1:]
        for name, view, hl in MAPS:
            if only and name not in only:
                continue
            png = os.path.join(tmp, name + ".png")
            gmt_map(view, hl, png)
            out = compose(name, png)
            dest = os.path.join(OUT_DIR, name + ".jpg")
            out.save(dest, "JPEG", quality=85, optimize=True)
            print("%s %dx%d %d bytes" % (dest, out.width, out.height, os.path.getsize(dest)))


if __name__ == "__main__":
    main()
