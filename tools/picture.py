"""Drawing helpers for the composed pictures: the clear pictures (900 x 600, the rounded white frame of
stage 0's) and the stage-choice thumbnails (240 x 180, the cream frame and a small number badge).

Everything is plain fill, stroke and fill-opacity on shapes and translate/scale/rotate transforms on groups:
what SDL_image's rasteriser draws. A stage's own sprites are inlined into a picture, so a character or an
item looks the same in the scene and in the picture.
"""
import math
import os
import re

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
INK = "#3b2f4a"
CREAM = "#fff7e6"


def svg(width, height, body, view=None):
    view = view or f"0 0 {width} {height}"
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{view}">\n{body}\n</svg>\n'


def num(v):
    return f"{round(v, 1):g}"


def shape(tag, fill, stroke=3, **attrs):
    """One outlined shape in the house style: dark ink outline, round joins."""
    a = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    line = f' stroke="{INK}" stroke-width="{stroke}" stroke-linejoin="round"' if stroke else ""
    return f'<{tag} {a} fill="{fill}"{line}/>'


def group(body, x=0, y=0, scale=1, rotate=0):
    t = f"translate({num(x)} {num(y)})"
    if rotate:
        t += f" rotate({num(rotate)})"
    if scale != 1:
        t += f" scale({scale:.4g})"
    return f'<g transform="{t}">{body}</g>'


def bands(colours, y0, y1, x0=0, width=900):
    """Equal horizontal bands from y0 to y1: stage 0's way of painting a sky or the sea."""
    h = (y1 - y0) / len(colours)
    return "".join(f'<rect x="{x0}" y="{num(y0 + i * h)}" width="{width}" height="{num(h + 1)}" fill="{c}"/>'
                   for i, c in enumerate(colours))


def star(cx, cy, r, fill="#fff3b0", stroke=0, points=5, inner=0.45):
    pts = []
    for k in range(points * 2):
        rad = r if k % 2 == 0 else r * inner
        a = math.pi * k / points - math.pi / 2
        pts.append(f"{num(cx + rad * math.cos(a))},{num(cy + rad * math.sin(a))}")
    return shape("polygon", fill, stroke, points=" ".join(pts))


def sparkle(cx, cy, r, fill="#fff3b0"):
    """A four-pointed twinkle."""
    return star(cx, cy, r, fill, 0, 4, 0.3)


def gear(cx, cy, r, fill="#f2b632", hub="#fff1c4", stroke=2.7):
    """A found gear, gold as in stage 0's picture: twelve teeth, a light ring and a hub."""
    pts = []
    for k in range(48):
        a = 2 * math.pi * k / 48
        rad = r if (k // 2) % 2 == 0 else r * 0.8
        pts.append(f"{num(cx + rad * math.cos(a))},{num(cy + rad * math.sin(a))}")
    return (shape("polygon", fill, stroke, points=" ".join(pts)) + shape("circle", hub, stroke, cx=cx, cy=cy, r=r * 0.5)
            + shape("circle", fill, stroke, cx=cx, cy=cy, r=r * 0.2))


def glow(cx, cy, r, colour="#fff3b0", rings=3, opacity=0.22):
    """Light as nested translucent discs (the rasteriser has no blur)."""
    return "".join(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r * (1 - k / (rings + 1)))}" fill="{colour}" '
                   f'fill-opacity="{opacity}"/>' for k in range(rings))


def notes(x, y, s=1.0, fill=INK):
    """Two eighth notes: music playing."""
    out = []
    for dx, dy in ((0, 0), (34 * s, -18 * s)):
        out.append(f'<ellipse cx="{num(x + dx)}" cy="{num(y + dy)}" rx="{num(9 * s)}" ry="{num(7 * s)}" fill="{fill}"/>')
        out.append(f'<rect x="{num(x + dx + 6 * s)}" y="{num(y + dy - 34 * s)}" width="{num(4 * s)}" '
                   f'height="{num(34 * s)}" fill="{fill}"/>')
    return "".join(out)


def face(cx, cy, s=1.0, smile=True, cheeks="#f29a9a"):
    """Two ink eyes with a light in each, rosy cheeks and a smile, for a head of radius about 20 * s."""
    e = 7 * s
    out = [f'<circle cx="{num(cx - e)}" cy="{num(cy - 2 * s)}" r="{num(2.8 * s)}" fill="{INK}"/>',
           f'<circle cx="{num(cx + e)}" cy="{num(cy - 2 * s)}" r="{num(2.8 * s)}" fill="{INK}"/>',
           f'<circle cx="{num(cx - e + 1 * s)}" cy="{num(cy - 3 * s)}" r="{num(1 * s)}" fill="#ffffff"/>',
           f'<circle cx="{num(cx + e + 1 * s)}" cy="{num(cy - 3 * s)}" r="{num(1 * s)}" fill="#ffffff"/>']
    if cheeks:
        out += [f'<ellipse cx="{num(cx - 11 * s)}" cy="{num(cy + 5 * s)}" rx="{num(3.5 * s)}" ry="{num(2.2 * s)}" '
                f'fill="{cheeks}" fill-opacity="0.8"/>',
                f'<ellipse cx="{num(cx + 11 * s)}" cy="{num(cy + 5 * s)}" rx="{num(3.5 * s)}" ry="{num(2.2 * s)}" '
                f'fill="{cheeks}" fill-opacity="0.8"/>']
    mouth = (f"M{num(cx - 5 * s)} {num(cy + 5 * s)} Q{num(cx)} {num(cy + 10 * s)} {num(cx + 5 * s)} {num(cy + 5 * s)}"
             if smile else f"M{num(cx - 4 * s)} {num(cy + 7 * s)} H{num(cx + 4 * s)}")
    out.append(f'<path d="{mouth}" fill="none" stroke="{INK}" stroke-width="{num(2 * s)}" stroke-linecap="round"/>')
    return "".join(out)


_SVG_OPEN = re.compile(r"<svg\b[^>]*>", re.S)


def _view_box(open_tag):
    box = re.search(r'viewBox="([^"]+)"', open_tag)
    if box:
        return [float(v) for v in box.group(1).replace(",", " ").split()]
    w = float(re.search(r'width="([\d.]+)', open_tag).group(1))
    h = float(re.search(r'height="([\d.]+)', open_tag).group(1))
    return [0, 0, w, h]


def inline(path, cx, bottom, height, flip=False):
    """A stage sprite (a path under assets/Sprites) drawn inline, its bottom centre at (cx, bottom)."""
    with open(os.path.join(ASSETS, "Sprites", path), encoding="utf-8") as f:
        text = f.read()
    tag = _SVG_OPEN.search(text)
    inner = text[tag.end():text.rindex("</svg>")].strip()
    vx, vy, vw, vh = _view_box(tag.group(0))
    k = height / vh
    sx = -k if flip else k
    tx = cx - (vx + vw / 2) * sx
    ty = bottom - (vy + vh) * k
    return f'<g transform="translate({num(tx)} {num(ty)}) scale({sx:.4g} {k:.4g})">{inner}</g>'


def frame():
    """The clear pictures' frame: a thick white rounded line just inside the edge."""
    return '<rect x="6" y="6" width="888" height="588" rx="28" fill="none" stroke="#ffffff" stroke-width="12" stroke-linejoin="round"/>'


def clear_picture(body):
    return svg(900, 600, body + "\n" + frame())


SEGMENTS = {"0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg", "5": "acdfg", "6": "acdefg",
            "7": "abc", "8": "abcdefg", "9": "abcdfg"}


def digits(text, centre_x, top, width, half, stroke, gap):
    """Seven-segment digits drawn as thick round-capped ink lines, which stay readable when small."""
    left = centre_x - (len(text) * width + (len(text) - 1) * gap) / 2
    out = []
    for k, ch in enumerate(text):
        x0 = left + k * (width + gap)
        x1, mid, bottom = x0 + width, top + half, top + 2 * half
        ends = {"a": (x0, top, x1, top), "b": (x1, top, x1, mid), "c": (x1, mid, x1, bottom),
                "d": (x0, bottom, x1, bottom), "e": (x0, mid, x0, bottom), "f": (x0, top, x0, mid),
                "g": (x0, mid, x1, mid)}
        d = " ".join(f"M{num(ends[n][0])} {num(ends[n][1])} L{num(ends[n][2])} {num(ends[n][3])}" for n in SEGMENTS[ch])
        out.append(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{stroke}" stroke-linecap="round" '
                   f'stroke-linejoin="round"/>')
    return "".join(out)


def thumb(place, number):
    """The stage-choice thumbnail: a 900 x 600 drawing of the stage's place shrunk into the cream frame, and
    the stage's number on a small badge in the top left corner, so the place stays in view."""
    k = 148 / 600
    picture = group(place, 120 - 450 * k, 16, k)
    text = str(number)
    width = 44 if len(text) == 1 else 70
    badge = shape("rect", "#ffffff", 3.5, x=10, y=10, width=width, height=50, rx=16)
    return svg(240, 180, "\n".join([
        f'<rect x="10" y="10" width="220" height="160" rx="18" fill="{INK}"/>', picture,
        # the cream border is drawn over the picture's edges, which rounds its corners off
        f'<rect x="10" y="10" width="220" height="160" rx="18" fill="none" stroke="{CREAM}" stroke-width="14"/>',
        shape("rect", "none", 6, x=4, y=4, width=232, height=172, rx=22),
        shape("rect", "none", 2.5, x=17, y=17, width=206, height=146, rx=12),
        badge, digits(text, 10 + width / 2, 21, 14, 14, 5, 11)]))


def person(cx, feet, height, coat, skin="#f6d3b3", hair="#6b4a3a", hat=None, trousers="#4a4a6a"):
    """A standing character with a face, drawn in a 100 x 140 box scaled to height, feet at (cx, feet).
    hat: None, "straw" or "cap"."""
    body = [shape("rect", trousers, 3, x=34, y=112, width=12, height=26, rx=4),
            shape("rect", trousers, 3, x=54, y=112, width=12, height=26, rx=4),
            shape("rect", coat, 3, x=14, y=66, width=14, height=40, rx=7),
            shape("rect", coat, 3, x=72, y=66, width=14, height=40, rx=7),
            shape("path", coat, 3, d="M30 62 H70 L78 116 H22 Z"),
            shape("circle", skin, 2.5, cx=21, cy=108, r=6), shape("circle", skin, 2.5, cx=79, cy=108, r=6),
            shape("circle", skin, 3, cx=50, cy=40, r=21)]
    if hat == "straw":
        body += [shape("ellipse", "#e8c86a", 3, cx=50, cy=24, rx=34, ry=8),
                 shape("path", "#e8c86a", 3, d="M34 24 Q50 -2 66 24 Z"),
                 shape("path", "none", 3, d="M36 21 Q50 25 64 21")]
    elif hat == "cap":
        body += [shape("path", hair, 3, d="M29 34 Q30 14 50 14 Q70 14 71 34 Z"),
                 shape("rect", hair, 3, x=44, y=30, width=32, height=6, rx=3)]
    else:
        body.append(shape("path", hair, 3, d="M29 40 Q28 16 50 16 Q72 16 71 40 Q64 26 50 27 Q36 26 29 40 Z"))
    body.append(face(50, 42, 1.0))
    k = height / 140
    return group("".join(body), cx - 50 * k, feet - 140 * k, k)


def arms(coat, skin="#f6d3b3"):
    """Two arms with hands for a character sprite in the 100 x 140 box; drawn first, so the body covers the
    shoulders."""
    return (shape("rect", coat, 3, x=15, y=72, width=14, height=44, rx=7) +
            shape("rect", coat, 3, x=71, y=72, width=14, height=44, rx=7) +
            shape("circle", skin, 2.5, cx=22, cy=118, r=6) + shape("circle", skin, 2.5, cx=78, cy=118, r=6))


def rim(body, colour="#eef2ff", extra=6):
    """The body with a pale line round each outlined shape, so its outline still reads in a dark scene."""
    halo = re.sub(r'stroke="#3b2f4a" stroke-width="([\d.]+)"',
                  lambda m: f'stroke="{colour}" stroke-width="{float(m.group(1)) + extra:g}"', body)
    halo = re.sub(r' fill="[^"]*"', ' fill="none"', halo)
    halo = re.sub(r'<(rect|circle|ellipse|path|polygon)\b(?![^>]*stroke=)[^>]*/>', "", halo)
    return halo + body
