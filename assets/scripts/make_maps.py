#!/usr/bin/python3
"""Renders the eleven map previews into assets/Maps/, at 1x (NAME.jpg) and
at 2x (NAME@2x.jpg).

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

# name, view, DCW codes to highlight. A view is ("az", centre lon/lat, half
# width in km) for a Lambert azimuthal close-up, ("cyl", region) for a Miller
# view, or ("globe", centre lon/lat). America shows both continents.
MAPS = [
    ("Europe", ("az", (14, 51), 2300), "=EU,UA,BY,MD,RU"),
    ("Africa", ("az", (18, 2), 4500), "=AF"),
    ("America", ("cyl", (-178, -8, -58, 75)), "=NA,=SA"),
    ("Asia", ("az", (92, 34), 4800), "=AS"),
    ("England", ("az", (-2.5, 54.2), 520), "GB"),
    ("France", ("az", (2.4, 46.6), 640), "FR"),
    ("Italy", ("az", (12.6, 41.9), 660), "IT"),
    ("Holland", ("az", (5.4, 52.2), 250), "NL"),
    ("Spain", ("az", (-3.6, 40.1), 640), "ES"),
    ("Libertadores", ("az", (-60, -21), 4100), "=SA"),
    ("World", ("globe", (0, 18)), None),
]

# The DCW data set has no England of its own: this outline, run along the
# Scottish and Welsh borders and out to sea, cuts it from Great Britain.
ENGLAND = [
    (-6.5, 49.4), (-5.2, 51.2), (-2.7, 51.55), (-2.95, 51.85), (-3.05, 52.1),
    (-3.15, 52.35), (-3.0, 52.6), (-3.1, 52.9), (-2.75, 53.05), (-3.05, 53.3),
    (-3.9, 53.9), (-3.85, 54.72), (-3.45, 54.83), (-3.1, 54.95), (-2.65, 55.15), (-2.25, 55.35),
    (-2.05, 55.65), (-2.0, 55.8), (-1.2, 56.2), (3.0, 56.2), (3.0, 49.4),
]
ENGLAND_BORDERS = [ENGLAND[2:10], ENGLAND[13:18]]


def view_options(view):
    w_cm = 10.0
    if view[0] == "globe":
        lon, lat = view[1]
        return "-Rg", "-JG%g/%g/%gc" % (lon, lat, w_cm), "-Bxg30 -Byg30", "-Dc", 5000
    if view[0] == "cyl":
        w, e, s, n = view[1]
        return "-R%g/%g/%g/%g" % (w, e, s, n), "-JJ%g/%gc" % ((w + e) / 2, w_cm), "-Bxg10 -Byg10", "-Dl", 3000
    (lon, lat), half_km = view[1], view[2]
    half_h = half_km * MAP_H / WIDTH
    region = "-R%g/%g/%g/%g+uk" % (-half_km, half_km, -half_h, half_h)
    # a wide horizon keeps GMT from refusing or crawling over continent-sized boxes
    proj = "-JA%g/%g/160/%gc" % (lon, lat, w_cm)
    grid = "-Bxg10 -Byg10" if half_km > 1500 else "-Bxg2 -Byg2"
    return region, proj, grid, "-Dl", (300 if half_km < 1500 else 3000)


def gmt_map(name, view, highlight, png, k):
    """Renders at k times the preview's size; pens and fonts grow with it."""
    dpi = WIDTH * k * SCALE / (10.0 / 2.54)
    region, proj, grid, res, area = view_options(view)
    rp = [region, proj, res]
    tmp = os.path.dirname(png)
    script = [
        ["gmt", "begin", png[:-4], "PNG" if view[0] == "globe" else "png", "E%d" % round(dpi)],
        ["gmt", "set", "MAP_FRAME_TYPE", "plain", "MAP_FRAME_PEN", "0.5p," + COAST,
         "MAP_GRID_PEN_PRIMARY", "0.35p,#c4dff0"],
        # sea and grid first, so the land covers the grid like an atlas page
        ["gmt", "coast"] + rp + ["-A%d/0/1" % area, "-S" + SEA] + grid.split(),
    ]
    if highlight is None:
        script.append(["gmt", "coast"] + rp + ["-A%d/0/1" % area, "-G" + HIGHLIGHT])
    elif name == "England":
        poly = os.path.join(tmp, "england.txt")
        with open(poly, "w") as f:
            f.writelines("%g %g\n" % p for p in ENGLAND)
        borders = os.path.join(tmp, "england-borders.txt")
        with open(borders, "w") as f:
            for seg in ENGLAND_BORDERS:
                f.write(">\n" + "".join("%g %g\n" % p for p in seg))
        script += [
            ["gmt", "coast"] + rp + ["-A%d/0/1" % area, "-G" + LAND],
            ["gmt", "clip", poly] + rp[:2],
            ["gmt", "coast"] + rp + ["-E%s+g%s" % (highlight, HIGHLIGHT)],
            ["gmt", "clip", "-C"],
            ["gmt", "plot", borders] + rp[:2] + ["-W0.45p," + BORDER],
        ]
    else:
        script.append(["gmt", "coast"] + rp + ["-A%d/0/1" % area, "-G" + LAND,
                                               "-E%s+g%s" % (highlight, HIGHLIGHT)])
    # big lakes go back on top of the country fills, then the lines and frame
    script += [
        ["gmt", "coast"] + rp + ["-A%d/2/2" % (area * 8), "-C" + SEA],
        ["gmt", "coast"] + rp + ["-A%d" % area, "-N1/0.45p," + BORDER, "-W0.5p," + COAST, "-B0"],
        ["gmt", "end"],
    ]
    for cmd in script:
        subprocess.run(cmd, check=True, cwd=tmp)


def cover(img, w, h):
    """Scales img to fill w x h without distortion, cropping the overflow."""
    scale = max(w / img.width, h / img.height)
    sized = img.resize((max(w, round(img.width * scale)), max(h, round(img.height * scale))), Image.LANCZOS)
    x = (sized.width - w) // 2
    y = (sized.height - h) // 2
    return sized.crop((x, y, x + w, y + h))


def title_band(name, k):
    img, d = artlib.canvas(WIDTH * k, BAND * k)
    grad = artlib.vertical_gradient(WIDTH * k * artlib.SS, BAND * k * artlib.SS, (34, 70, 118), artlib.NAVY)
    img.paste(grad, (0, 0))
    ss = artlib.SS * k
    d.line([(0, BAND * ss - 2 * ss), (WIDTH * ss, BAND * ss - 2 * ss)], fill=(232, 131, 58, 255), width=2 * ss)
    ball = artlib.football(28 * ss, outline=(20, 30, 50, 255))
    img.alpha_composite(ball, (9 * ss, 7 * ss))
    f = artlib.font(artlib.SANS_BOLD, 21 * ss)
    box = d.textbbox((0, 0), name, font=f)
    x = 46 * ss
    y = (BAND * ss - 2 * ss - (box[3] - box[1])) // 2 - box[1]
    d.text((x + ss, y + ss), name, font=f, fill=(8, 20, 40, 200))
    d.text((x, y), name, font=f, fill=(255, 255, 255, 255))
    return artlib.finish(img, WIDTH * k, BAND * k)


def globe_page(globe, k):
    """Sets the transparent globe on a pale page with a soft shadow."""
    scale = SCALE * k
    page = Image.new("RGBA", (WIDTH * scale, MAP_H * scale), (230, 240, 248, 255))
    d = ImageDraw.Draw(page)
    for r in range(0, max(page.size), 14 * scale):
        # faint rings behind the globe, like a radar sweep of the pitch lights
        c = (page.width // 2, page.height // 2)
        d.ellipse([c[0] - r, c[1] - r, c[0] + r, c[1] + r], outline=(220, 232, 243, 255), width=scale)
    size = MAP_H * scale - 26 * scale
    g = globe.resize((size, size), Image.LANCZOS)
    sh, pad = artlib.shadow(g, 6 * scale, 80, (4 * scale, 6 * scale))
    x, y = (page.width - size) // 2, (page.height - size) // 2
    page.alpha_composite(sh, (x - pad, y - pad))
    page.alpha_composite(g, (x, y))
    return page.convert("RGB")


def compose(name, map_png, k):
    raw = Image.open(map_png).convert("RGB")
    if name == "World":
        raw = globe_page(Image.open(map_png).convert("RGBA"), k)
    body = cover(raw, WIDTH * k, MAP_H * k)
    out = Image.new("RGB", (WIDTH * k, HEIGHT * k), (255, 255, 255))
    out.paste(title_band(name, k).convert("RGB"), (0, 0))
    out.paste(body, (0, BAND * k))
    d = ImageDraw.Draw(out)
    d.rectangle([0, 0, WIDTH * k - 1, HEIGHT * k - 1], outline=artlib.NAVY, width=k)
    return out


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        only = sys.argv[1:]
        for name, view, hl in MAPS:
            if only and name not in only:
                continue
            # each scale drawn from the coastline data, not enlarged
            for k in artlib.SCALES:
                png = os.path.join(tmp, "%s-%d.png" % (name, k))
                gmt_map(name, view, hl, png, k)
                out = compose(name, png, k)
                dest = os.path.join(OUT_DIR, artlib.scaled_name(name + ".jpg", k))
                out.save(dest, "JPEG", quality=85, optimize=True)
                print("%s %dx%d %d bytes" % (dest, out.width, out.height, os.path.getsize(dest)))


if __name__ == "__main__":
    main()
