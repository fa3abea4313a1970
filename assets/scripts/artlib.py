"""Drawing helpers shared by the picture scripts: fonts, supersampled
canvases and the football emblem that ties the artwork together."""
import math
from PIL import Image, ImageDraw, ImageFont, ImageFilter

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
SANS = FONT_DIR + "DejaVuSans.ttf"
SANS_BOLD = FONT_DIR + "DejaVuSans-Bold.ttf"
SANS_CONDENSED_BOLD = FONT_DIR + "DejaVuSansCondensed-Bold.ttf"

NAVY = (24, 52, 92)
TEAL = (22, 120, 132)
PITCH = (58, 148, 72)
PITCH_DARK = (44, 122, 58)
WARM = (232, 120, 64)
SAND = (241, 232, 210)
INK = (34, 38, 46)

# Pictures are drawn this many times larger and scaled down at the end,
# which is PIL's only way to get smooth edges on shapes.
SS = 4


def font(path, size):
    return ImageFont.truetype(path, size)


def canvas(w, h, colour=(255, 255, 255, 0)):
    img = Image.new("RGBA", (w * SS, h * SS), colour)
    return img, ImageDraw.Draw(img)


def finish(img, w, h):
    return img.resize((w, h), Image.LANCZOS)


# Pictures the program shows are written at 1x and again at 2x, NAME@2x.EXT,
# for screens at 150% and more. Both come from the same supersampled drawing.
SCALES = (1, 2)


def scaled_name(name, scale):
    """"splash.png" at scale 2 is "splash@2x.png", Qt's name for it."""
    if scale == 1:
        return name
    stem, ext = name.rsplit(".", 1)
    return "%s@%dx.%s" % (stem, scale, ext)


def vertical_gradient(w, h, top, bottom):
    grad = Image.new("RGBA", (1, h))
    for y in range(h):
        t = y / max(1, h - 1)
        grad.putpixel((0, y), tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,))
    return grad.resize((w, h))


def polygon_points(cx, cy, r, n, rotation):
    return [(cx + r * math.cos(rotation + 2 * math.pi * k / n),
             cy + r * math.sin(rotation + 2 * math.pi * k / n)) for k in range(n)]


def football(size, outline=None):
    """A classic black-and-white ball, size x size pixels, transparent
    around it. Drawn directly at the given size (callers pass supersampled
    sizes)."""
    import numpy as np
    r = size / 2.0
    c = r
    black = (32, 34, 40, 255)
    ball = Image.new("RGBA", (size, size), (250, 250, 250, 255))
    s = ImageDraw.Draw(ball)
    up = -math.pi / 2
    inner = polygon_points(c, c, r * 0.30, 5, up)
    s.polygon(inner, fill=black)
    lw = max(1, int(size * 0.022))
    patches = []
    for k in range(5):
        ang = up + 2 * math.pi * k / 5
        ox, oy = c + r * 0.88 * math.cos(ang), c + r * 0.88 * math.sin(ang)
        raw = polygon_points(0, 0, r * 0.31, 5, math.pi)
        # the rim patches face away from the viewer, so squash them radially
        squashed = [(x * 0.62, y) for x, y in raw]
        ca, sa = math.cos(ang), math.sin(ang)
        patch = [(ox + x * ca - y * sa, oy + x * sa + y * ca) for x, y in squashed]
        s.polygon(patch, fill=black)
        patches.append(patch)
        s.line([inner[k], patch[0]], fill=black, width=lw)
    for k in range(5):
        a, b = patches[k], patches[(k + 1) % 5]
        s.line([a[4], b[1]], fill=black, width=lw)
    yy, xx = np.mgrid[0:size, 0:size].astype(np.float32)
    dist = np.hypot(xx - (c - 0.35 * r), yy - (c - 0.35 * r)) / (1.45 * r)
    shade = (np.clip(dist, 0, 1) ** 2.2 * 120).astype(np.uint8)
    grey = Image.new("RGBA", (size, size), (38, 48, 72, 255))
    ball = Image.composite(grey, ball, Image.fromarray(shade, "L"))
    mask = Image.new("L", (size, size), 0)
    ImageDraw.Draw(mask).ellipse([0, 0, size - 1, size - 1], fill=255)
    ball.putalpha(mask)
    if outline:
        ImageDraw.Draw(ball).ellipse([0, 0, size - 1, size - 1], outline=outline, width=max(1, size // 45))
    return ball


def shadow(img, radius, opacity=90, offset=(0, 0)):
    """A blurred dark copy of img's shape, for drop shadows."""
    alpha = img.split()[3].point(lambda v: v * opacity // 255)
    sh = Image.new("RGBA", img.size, (0, 0, 0, 0))
    sh.putalpha(alpha)
    pad = radius * 3
    big = Image.new("RGBA", (img.width + 2 * pad, img.height + 2 * pad), (0, 0, 0, 0))
    big.paste(sh, (pad + offset[0], pad + offset[1]))
    return big.filter(ImageFilter.GaussianBlur(radius)), pad
