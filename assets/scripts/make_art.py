#!/usr/bin/python3
"""Draws the program's own pictures into assets/art/: the drop-target splash,
the window background, the program icon and the makers' logo."""
import json
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFilter, PngImagePlugin

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402
from artlib import SS, font  # noqa: E402

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art")


def project_version():
    """The release number of project() in the top CMakeLists.txt."""
    top = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "CMakeLists.txt")
    with open(top, encoding="utf-8") as f:
        for line in f:
            if line.startswith("project(") and " VERSION " in line:
                return line.split(" VERSION ")[1].split()[0]
    raise SystemExit("no project() VERSION in " + top)


def out(name):
    return os.path.join(OUT_DIR, name)


def start_screen_layout():
    """The start screen's places, shared with the program, which paints its
    words where this leaves room for them."""
    with open(out("startscreen.json"), encoding="utf-8") as f:
        return json.load(f)


def within(inner, box, what):
    """Stops when the drawn INNER (x0, y0, x1, y1) leaves BOX [left, top, width, height]."""
    left, top, width, height = box
    if inner[0] < left or inner[1] < top or inner[2] > left + width or inner[3] > top + height:
        raise SystemExit("%s %s leaves its box %s in startscreen.json" % (what, inner, box))


# ---------------------------------------------------------------- background

def background():
    """White panel, 990 x 382, with a three-pixel raised bevel."""
    w, h = 990, 382
    img = Image.new("RGB", (w, h), (255, 255, 255))
    d = ImageDraw.Draw(img)
    light = [(196, 196, 196), (228, 228, 228), (244, 244, 244)]
    dark = [(112, 112, 112), (150, 150, 150), (196, 196, 196)]
    for i in range(3):
        d.line([(i, h - 1 - i), (i, i), (w - 1 - i, i)], fill=light[i])
        d.line([(i + 1, h - 1 - i), (w - 1 - i, h - 1 - i), (w - 1 - i, i + 1)], fill=dark[i])
    img.save(out("background.png"), optimize=True)


# ------------------------------------------------------------------- pieces

def rounded(d, box, r, **kw):
    d.rounded_rectangle([round(v) for v in box], radius=round(r), **kw)


def spanner(length):
    """An open-ended spanner lying along +x, drawn at supersampled size: one
    shape (handle, two heads, each with a round-bottomed jaw cut into it)
    with one outline all round, the jaws' faces and tips included."""
    w = length
    hgt = int(length * 0.36)
    steel = (150, 162, 178, 255)
    edge = (70, 80, 96, 255)
    cy = hgt / 2
    hw = hgt * 0.14
    head_r = hgt * 0.42
    ow = max(1, w // 80)
    shape = Image.new("L", (w, hgt), 0)
    sd = ImageDraw.Draw(shape)
    sd.rounded_rectangle([head_r * 0.8, cy - hw, w - head_r * 0.8, cy + hw], radius=int(hw), fill=255)
    for cx in (head_r, w - head_r):
        sd.ellipse([cx - head_r, cy - head_r, cx + head_r, cy + head_r], fill=255)
    # the jaws: a slot with a round bottom cut into each head
    jaw = head_r * 0.42
    depth = head_r * 0.9
    sd.rectangle([0, cy - jaw, depth - jaw, cy + jaw], fill=0)
    sd.ellipse([depth - 2 * jaw, cy - jaw, depth, cy + jaw], fill=0)
    sd.rectangle([w - depth + jaw, cy - jaw, w, cy + jaw], fill=0)
    sd.ellipse([w - depth, cy - jaw, w - depth + 2 * jaw, cy + jaw], fill=0)
    # the outline is the shape's rim, so it follows every cut
    inside = shape.filter(ImageFilter.MinFilter(2 * ow + 1))
    img = Image.new("RGBA", (w, hgt), (0, 0, 0, 0))
    img.paste(edge, (0, 0), shape)
    img.paste(steel, (0, 0), inside)
    shine = Image.new("RGBA", (w, hgt), (0, 0, 0, 0))
    ImageDraw.Draw(shine).line([(head_r * 1.3, cy - hw * 0.3), (w - head_r * 1.3, cy - hw * 0.3)],
                               fill=(205, 214, 226, 255), width=max(1, int(hw * 0.5)))
    img.paste(shine, (0, 0), Image.composite(shine.split()[3], Image.new("L", (w, hgt), 0), inside))
    return img


def workman(size):
    """The cartoon mascot: a football in a yellow hard hat with a spanner.
    Returns an RGBA image of size x size*1.25 at supersampled scale."""
    W, H = int(size * 1.4), int(size * 1.25)
    # room on the right for the whole spanner held up, its jaw included
    img = Image.new("RGBA", (int(size * 1.5), H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    outline = (34, 38, 50, 255)
    lw = max(2, size // 70)
    ball_d = int(size * 0.72)
    bx, by = (W - ball_d) // 2, int(H * 0.22)
    cx, cy = bx + ball_d / 2, by + ball_d / 2

    # legs and boots
    for side in (-1, 1):
        lx = cx + side * ball_d * 0.18
        d.line([(lx, cy + ball_d * 0.35), (lx + side * ball_d * 0.03, H - size * 0.10)], fill=outline, width=lw * 3)
        bxl = lx + side * ball_d * 0.03
        boot = [bxl - ball_d * 0.13 + side * ball_d * 0.05, H - size * 0.13, bxl + ball_d * 0.13 + side * ball_d * 0.05, H - size * 0.03]
        rounded(d, boot, ball_d * 0.05, fill=(120, 72, 40, 255), outline=outline, width=lw)
    # left arm waving
    d.line([(cx - ball_d * 0.45, cy + ball_d * 0.05), (cx - ball_d * 0.68, cy - ball_d * 0.22)], fill=outline, width=lw * 3)
    d.ellipse([cx - ball_d * 0.76, cy - ball_d * 0.33, cx - ball_d * 0.58, cy - ball_d * 0.15], fill=(255, 255, 255, 255), outline=outline, width=lw)

    ball = artlib.football(ball_d, outline=outline)
    img.alpha_composite(ball, (bx, by))

    # face on a light patch so it reads over the seams
    face = [cx - ball_d * 0.27, cy - ball_d * 0.2, cx + ball_d * 0.27, cy + ball_d * 0.3]
    d.ellipse(face, fill=(252, 252, 250, 235))
    for side in (-1, 1):
        ex, ey = cx + side * ball_d * 0.11, cy - ball_d * 0.02
        er = ball_d * 0.075
        d.ellipse([ex - er, ey - er * 1.25, ex + er, ey + er * 1.25], fill=(255, 255, 255, 255), outline=outline, width=lw)
        pr = er * 0.55
        d.ellipse([ex - pr + er * 0.2, ey - pr, ex + pr + er * 0.2, ey + pr + er * 0.2], fill=outline)
        d.ellipse([ex + er * 0.15, ey - pr * 0.6, ex + er * 0.45, ey - pr * 0.1], fill=(255, 255, 255, 255))
    # cheeks and smile
    for side in (-1, 1):
        chx, chy = cx + side * ball_d * 0.19, cy + ball_d * 0.13
        d.ellipse([chx - ball_d * 0.045, chy - ball_d * 0.03, chx + ball_d * 0.045, chy + ball_d * 0.03], fill=(244, 150, 140, 200))
    d.arc([cx - ball_d * 0.13, cy + ball_d * 0.02, cx + ball_d * 0.13, cy + ball_d * 0.22], 15, 165, fill=outline, width=lw * 2)

    # hard hat
    hat_w = ball_d * 0.82
    hat_top = by - ball_d * 0.10
    hat_base = by + ball_d * 0.20
    d.chord([cx - hat_w / 2, hat_top, cx + hat_w / 2, hat_base + (hat_base - hat_top)], 180, 360, fill=(250, 196, 30, 255), outline=outline, width=lw)
    d.line([(cx, hat_top + lw), (cx, hat_base - lw)], fill=(222, 160, 10, 255), width=lw * 3)
    rounded(d, [cx - hat_w * 0.62, hat_base - ball_d * 0.02, cx + hat_w * 0.62, hat_base + ball_d * 0.06], ball_d * 0.03, fill=(250, 196, 30, 255), outline=outline, width=lw)

    # right arm holding the spanner up
    hand = (cx + ball_d * 0.70, cy - ball_d * 0.10)
    d.line([(cx + ball_d * 0.45, cy + ball_d * 0.05), hand], fill=outline, width=lw * 3)
    sp = spanner(int(ball_d * 0.70)).rotate(62, resample=Image.BICUBIC, expand=True)
    # held near one end, so the spanner sticks up out of the fist
    off = ball_d * 0.22
    img.alpha_composite(sp, (int(hand[0] - sp.width / 2 + off * 0.47), int(hand[1] - sp.height / 2 - off * 0.88)))
    hr = ball_d * 0.09
    d.ellipse([hand[0] - hr, hand[1] - hr, hand[0] + hr, hand[1] + hr], fill=(255, 255, 255, 255), outline=outline, width=lw)
    return img


def file_icon(w):
    """A document with a folded corner and 'EXE' on it."""
    h = int(w * 1.25)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    lw = max(2, w // 30)
    fold = w * 0.28
    body = [(lw, lw), (w - fold, lw), (w - lw, fold), (w - lw, h - lw), (lw, h - lw)]
    d.polygon(body, fill=(255, 255, 255, 255))
    d.line(body + [body[0]], fill=artlib.NAVY + (255,), width=lw, joint="curve")
    d.polygon([(w - fold, lw), (w - fold, fold), (w - lw, fold)], fill=(210, 222, 236, 255), outline=artlib.NAVY + (255,))
    d.line([(w - fold, lw), (w - fold, fold), (w - lw, fold)], fill=artlib.NAVY + (255,), width=lw)
    band = [w * 0.12, h * 0.52, w * 0.88, h * 0.78]
    rounded(d, band, w * 0.06, fill=artlib.WARM + (255,))
    f = font(artlib.SANS_BOLD, int(w * 0.24))
    box = d.textbbox((0, 0), "EXE", font=f)
    d.text(((band[0] + band[2] - (box[2] - box[0])) / 2 - box[0], (band[1] + band[3] - (box[3] - box[1])) / 2 - box[1]), "EXE", font=f, fill=(255, 255, 255, 255))
    for i in range(3):
        y = h * (0.22 + i * 0.09)
        d.line([(w * 0.14, y), (w * (0.55 if i == 0 else 0.78), y)], fill=(180, 192, 208, 255), width=lw)
    return img


def arrow_down(w, colour):
    h = int(w * 1.1)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    shaft = w * 0.34
    d.rounded_rectangle([(w - shaft) / 2, 0, (w + shaft) / 2, h * 0.6], radius=int(shaft * 0.3), fill=colour)
    d.polygon([(0, h * 0.48), (w, h * 0.48), (w / 2, h)], fill=colour)
    return img


def dashed_rounded_rect(d, box, r, colour, width, dash, gap):
    x0, y0, x1, y1 = box
    pts = []
    # walk the outline in small steps, then draw every other stretch
    steps = 720
    per = [(x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)]
    for (cx, cy, start) in per:
        for i in range(steps // 4 + 1):
            a = math.radians(start + 90 * i / (steps // 4))
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    pts.append(pts[0])
    # resample to short even steps so the straight sides get dashes too
    fine = [pts[0]]
    for a, b in zip(pts, pts[1:]):
        n = max(1, int(math.dist(a, b) / 2))
        fine += [(a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n) for k in range(1, n + 1)]
    pts = fine
    run, on = 0.0, True
    seg = [pts[0]]
    for a, b in zip(pts, pts[1:]):
        run += math.dist(a, b)
        seg.append(b)
        if run >= (dash if on else gap):
            if on:
                d.line(seg, fill=colour, width=width, joint="curve")
            seg, run, on = [b], 0.0, not on
    if on and len(seg) > 1:
        d.line(seg, fill=colour, width=width)


def centred_text(d, cx, y, text, f, fill):
    box = d.textbbox((0, 0), text, font=f)
    d.text((cx - (box[2] - box[0]) / 2 - box[0], y), text, font=f, fill=fill)


# -------------------------------------------------------------------- splash

def splash():
    layout = start_screen_layout()
    art = layout["art"]
    w, h = layout["size"]
    img, d = artlib.canvas(w, h, (255, 255, 255, 255))
    s = SS

    # a strip of mown grass along the bottom, inset with rounded ends so the
    # picture looks finished whatever margin the window leaves around it
    grass_top = h - 50
    gx0, gx1, gy1 = 10, w - 10, h - 8
    grass = Image.new("RGBA", img.size, (0, 0, 0, 0))
    gd = ImageDraw.Draw(grass)
    for i in range(gx0, gx1, 40):
        colour = artlib.PITCH if ((i - gx0) // 40) % 2 == 0 else artlib.PITCH_DARK
        gd.rectangle([i * s, grass_top * s, (i + 40) * s, gy1 * s], fill=colour + (255,))
    gd.line([(gx0 * s, (grass_top + 8) * s), (gx1 * s, (grass_top + 8) * s)], fill=(236, 246, 236, 255), width=3 * s)
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle([gx0 * s, grass_top * s, gx1 * s, gy1 * s], radius=12 * s, fill=255)
    img.paste(grass, (0, 0), mask)

    # mascot on the left, standing on the grass
    mascot = workman(218 * s)
    mh = mascot.height
    # the spanner held up ends short of the title block
    mx = -4 * s
    sh, pad = artlib.shadow(mascot, 6 * s, 60, (4 * s, 6 * s))
    img.alpha_composite(sh, (int(mx - pad), int((grass_top + 14) * s - mh - pad)))
    img.alpha_composite(mascot, (mx, int((grass_top + 14) * s - mh)))

    # title block in the middle: the name, the version badge and a ball
    tx, ty, _, _ = art["title"]["box"]
    title_font = font(artlib.SANS_BOLD, art["title"]["pixelSize"] * s)
    d.text(((tx + 2) * s, (ty + 3) * s), "Torvane", font=title_font, fill=(10, 24, 48, 36))
    d.text((tx * s, ty * s), "Torvane", font=title_font, fill=artlib.NAVY + (255,))
    inked = d.textbbox(((tx + 2) * s, ty * s), "Torvane", font=title_font)
    within([v / s for v in inked[:2]] + [(inked[2] + 2 * s) / s, (inked[3] + 3 * s) / s], art["title"]["box"], "the title")
    bx, by, bw, bh = art["badge"]["box"]
    vf = font(artlib.SANS_BOLD, art["badge"]["pixelSize"] * s)
    d.rounded_rectangle([bx * s, by * s, (bx + bw) * s, (by + bh) * s], radius=art["badge"]["radius"] * s,
                        fill=artlib.WARM + (255,))
    # The badge's words are the release of project(); the picture records it,
    # and a test compares the record with the build's version.
    badge = "v " + project_version()
    box = d.textbbox((0, 0), badge, font=vf)
    centred_text(d, (bx + bw / 2) * s, (by + bh / 2) * s - (box[1] + box[3]) / 2, badge, vf, (255, 255, 255, 255))
    # The subtitle and every hint are painted over the picture by the program
    # in the user's language: only the name and the badge are drawn.
    lx, ly, ld, _ = art["ball"]["box"]
    ball = artlib.football(ld * s, outline=(30, 34, 44, 255))
    img.alpha_composite(ball, (lx * s, ly * s))

    # drop zone on the right
    zx0, zy0, zw, zh = art["dropZone"]["box"]
    zx1, zy1 = zx0 + zw, zy0 + zh
    zr = art["dropZone"]["radius"]
    d.rounded_rectangle([zx0 * s, zy0 * s, zx1 * s, zy1 * s], radius=zr * s, fill=(242, 247, 252, 255))
    dashed_rounded_rect(d, (zx0 * s, zy0 * s, zx1 * s, zy1 * s), zr * s, (84, 128, 180, 255), 3 * s, 16 * s, 10 * s)
    zc = (zx0 + zx1) / 2
    arrow = arrow_down(art["arrow"]["width"] * s, artlib.WARM + (255,))
    img.alpha_composite(arrow, (int(zc * s - arrow.width / 2), art["arrow"]["top"] * s))
    doc = file_icon(art["document"]["width"] * s)
    img.alpha_composite(doc, (int(zc * s - doc.width / 2), art["document"]["top"] * s))

    info = PngImagePlugin.PngInfo()
    info.add_text("Version", project_version())
    for k in artlib.SCALES:
        artlib.finish(img, w * k, h * k).convert("RGB").save(out(artlib.scaled_name("splash.png", k)), optimize=True,
                                                             pnginfo=info)


# ---------------------------------------------------------------------- icon

def map_pin(size):
    """A map pin with a football in its head, size x size."""
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    cx = size / 2
    r = size * 0.36
    cy = size * 0.40
    tip = size * 0.97
    # the pin: a circle that narrows into a point
    ang = math.asin(r / (tip - cy))
    left = (cx - r * math.cos(ang), cy + r * math.sin(ang))
    right = (cx + r * math.cos(ang), cy + r * math.sin(ang))
    pin_colour = (214, 64, 46, 255)
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=pin_colour)
    d.polygon([left, right, (cx, tip)], fill=pin_colour)
    # darker right half for depth
    shade = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    sd = ImageDraw.Draw(shade)
    sd.polygon([(cx, 0), (size, 0), (size, size), (cx, size)], fill=(120, 20, 10, 70))
    pin_mask = img.split()[3]
    shaded = Image.alpha_composite(img, shade)
    shaded.putalpha(pin_mask)
    img = shaded
    br = r * 0.80
    ball = artlib.football(int(br * 2), outline=(40, 30, 30, 255))
    img.alpha_composite(ball, (int(cx - br), int(cy - br)))
    return img


def blob(cx, cy, r, seed):
    pts = []
    for i in range(48):
        a = 2 * math.pi * i / 48
        k = 1 + 0.18 * math.sin(3 * a + seed) + 0.10 * math.sin(5 * a + 2 * seed) + 0.06 * math.cos(7 * a + seed)
        pts.append((cx + r * 1.35 * k * math.cos(a), cy + r * 0.72 * k * math.sin(a)))
    return pts


def icon():
    n = 256
    s = SS
    img = Image.new("RGBA", (n * s, n * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    # a small folded map under the pin
    mx0, my0, mx1, my1 = 18 * s, 150 * s, 238 * s, 246 * s
    panels = 3
    pw = (mx1 - mx0) / panels
    for i in range(panels):
        x0 = mx0 + i * pw
        skew = 10 * s if i % 2 == 0 else -10 * s
        poly = [(x0, my0 + (0 if i % 2 == 0 else 10 * s)), (x0 + pw, my0 + (10 * s if i % 2 == 0 else 0)),
                (x0 + pw, my1 + (0 if i % 2 == 0 else -10 * s) ), (x0, my1 + (-10 * s if i % 2 == 0 else 0))]
        base = (158, 206, 232, 255) if i != 1 else (140, 192, 222, 255)
        d.polygon(poly, fill=base)
        del skew
    # land on the map: wobbly outlines rather than plain ovals
    for (bx, by, br, seed) in ((72, 192, 36, 1), (186, 202, 34, 2), (124, 222, 18, 3)):
        d.polygon(blob(bx * s, by * s, br * s, seed), fill=(118, 182, 92, 255), outline=(84, 140, 66, 255))
    # a dotted route towards the pin's tip
    for k in range(7):
        x = (60 + k * 11) * s
        y = (226 - k * 3.2) * s
        d.ellipse([x - 2.4 * s, y - 2.4 * s, x + 2.4 * s, y + 2.4 * s], fill=(255, 255, 255, 230))
    pin = map_pin(200 * s)
    sh, pad = artlib.shadow(pin, 6 * s, 80, (6 * s, 6 * s))
    img.alpha_composite(sh, (28 * s - pad, 0 - pad + 8 * s))
    img.alpha_composite(pin, (28 * s, 6 * s))
    final = img.resize((n, n), Image.LANCZOS)
    final.save(out("torvane.png"), optimize=True)
    img.resize((2 * n, 2 * n), Image.LANCZOS).save(out("torvane@2x.png"), optimize=True)
    # Windows takes the small icon at 16, 20, 24 and 32 pixels and the large
    # one at 32, 40, 48 and 64 for 100% to 200%: each has a size of its own.
    sizes = [16, 20, 24, 32, 40, 48, 64, 128, 256]
    final.save(out("torvane.ico"), sizes=[(k, k) for k in sizes])


# ---------------------------------------------------------------------- logo

def crest(w, h):
    """A club-crest shield, w x h at supersampled scale."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    pts = []
    top = h * 0.04
    for i in range(41):
        t = i / 40
        # sides curve in towards the point at the bottom
        x = w * 0.06 + (w * 0.44) * (t ** 2.2)
        y = top + h * 0.30 + (h * 0.66) * t
        pts.append((x, y))
    left = [(w * 0.06, top)] + pts
    right = [(w - x, y) for x, y in reversed(pts)] + [(w * 0.94, top)]
    shape = left + right
    d.polygon(shape, fill=artlib.NAVY + (255,))
    lw = max(2, w // 45)
    inner = [(cx + (w / 2 - cx) * 0.1, cy + (h / 2 - cy) * 0.08) for cx, cy in shape]
    d.line(inner + [inner[0]], fill=(232, 131, 58, 255), width=lw, joint="curve")
    return img


def logo():
    w, h = 185, 173
    # transparent around the crest, so it sits on any window colour
    img, d = artlib.canvas(w, h)
    s = SS
    cw, ch = 120 * s, 150 * s
    shield = crest(cw, ch)
    sh, pad = artlib.shadow(shield, 4 * s, 70, (3 * s, 4 * s))
    x0 = (w * s - cw) // 2
    img.alpha_composite(sh, (x0 - pad, 4 * s - pad))
    img.alpha_composite(shield, (x0, 4 * s))
    ball = artlib.football(46 * s, outline=(18, 24, 40, 255))
    img.alpha_composite(ball, ((w * s - ball.width) // 2, 65 * s))
    # name ribbon across the shield
    rb = [10 * s, 24 * s, (w - 10) * s, 56 * s]
    d.polygon([(rb[0] - 6 * s, rb[1] + 4 * s), (rb[0] + 8 * s, rb[1] + 16 * s), (rb[0] - 6 * s, rb[3] + 4 * s),
               (rb[0] + 14 * s, rb[3] + 4 * s), (rb[0] + 14 * s, rb[1] + 4 * s)], fill=(176, 80, 30, 255))
    d.polygon([(rb[2] + 6 * s, rb[1] + 4 * s), (rb[2] - 8 * s, rb[1] + 16 * s), (rb[2] + 6 * s, rb[3] + 4 * s),
               (rb[2] - 14 * s, rb[3] + 4 * s), (rb[2] - 14 * s, rb[1] + 4 * s)], fill=(176, 80, 30, 255))
    d.rounded_rectangle(rb, radius=4 * s, fill=artlib.WARM + (255,))
    f = font(artlib.SANS_CONDENSED_BOLD, 24 * s)
    centred_text(d, w * s / 2, rb[1] + 2 * s, "TORVANE", f, (255, 255, 255, 255))
    tf = font(artlib.SANS_BOLD, 17 * s)
    centred_text(d, w * s / 2, 121 * s, "team", tf, (255, 255, 255, 255))
    for i in (-1, 1):
        cx = w * s / 2 + i * 31 * s
        star = artlib.polygon_points(cx, 130 * s, 4 * s, 5, -math.pi / 2)
        pts = []
        inner = artlib.polygon_points(cx, 130 * s, 1.6 * s, 5, -math.pi / 2 + math.pi / 5)
        for a, b in zip(star, inner):
            pts += [a, b]
        d.polygon(pts, fill=(250, 196, 30, 255))
    for k in artlib.SCALES:
        artlib.finish(img, w * k, h * k).save(out(artlib.scaled_name("logo.png", k)), optimize=True)


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    background()
    splash()
    icon()
    logo()


if __name__ == "__main__":
    main()
