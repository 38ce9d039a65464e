#!/usr/bin/env python3
"""Writes the clear pictures and stage-choice thumbnails of the hand-made stages (0, 1, 2, 4, 6, 8, 9, 10;
the other stages' come from their own stage scripts). Each stage has a place (its backdrop, 900 x 600), which
the thumbnail shows shrunk, and a story drawn over it in the clear picture: the character, the items found
and the payoff. Stage 0's clear picture is drawn by hand and kept; its thumbnail is made here.

    python3 tools/stage_pictures.py        (from the repository root)
"""
import math
import os

from picture import (ASSETS, INK, bands, clear_picture, gear, glow, group, notes, shape, sparkle, inline, star, svg, thumb, face, person)


def write(path, text):
    with open(os.path.join(ASSETS, path), "w", encoding="utf-8") as f:
        f.write(text)


def sky_stars(points, r=9):
    return "".join(star(x, y, r) for x, y in points)


def gears(*where):
    return "".join(gear(x, y, r) for x, y, r in where)


def wall(rows, pitch, top, step, width, height, fill):
    """Bricks or paving stones in offset rows, cut at the picture's edges (a thumbnail shows those edges)."""
    out = []
    for row in range(rows):
        x = -step / 2 * (row % 2)
        while x < 900:
            x0, x1 = max(x, 0), min(x + width, 900)
            out.append(f'<rect x="{x0:g}" y="{top + row * pitch}" width="{x1 - x0:g}" height="{height}" rx="4" fill="{fill}"/>')
            x += step
    return "".join(out)


# ---- stage 0: the harbour at dusk ----

def place00():
    return "".join([bands(["#45407a", "#8a5294", "#d96f84", "#f7a866"], 0, 380),
                    shape("circle", "#ffd27a", 0, cx=450, cy=380, r=110),
                    bands(["#4c5294", "#35427e", "#263268"], 380, 600),
                    '<path d="M0 600 L0 430 Q200 420 360 600 Z" fill="#e8c78e"/>',
                    shape("path", "#5b4a6a", 4, d="M0 330 Q60 260 150 300 Q200 320 230 380 L0 380 Z"),
                    "".join(shape("rect", c, 3, x=x, y=y, width=40, height=34) +
                            shape("polygon", "#e0524a", 3, points=f"{x - 6},{y} {x + 20},{y - 22} {x + 46},{y}")
                            for x, y, c in ((30, 300, "#f7d08a"), (100, 316, "#9ad0e0"))),
                    shape("polygon", "#ffffff", 4, points="720,600 860,600 840,200 740,200"),
                    "".join(f'<rect x="735" y="{y}" width="110" height="50" fill="#e0524a"/>' for y in (260, 380, 500)),
                    shape("rect", "#ffe38a", 4, x=745, y=150, width=90, height=50),
                    shape("polygon", "#e0524a", 4, points="735,150 845,150 790,110"),
                    '<polygon points="790,175 300,60 300,260" fill="#fff3b0" fill-opacity="0.3"/>',
                    sky_stars([(120, 62), (250, 132), (420, 42), (600, 282)], 14)])


# ---- stage 1: the village market ----

def place01():
    houses = []
    for i, (wall, roof) in enumerate([("#f3c98b", "#d9534f"), ("#a9cbe8", "#5a7fb5"), ("#f2a7b5", "#8e4a6a"),
                                      ("#b9dc8f", "#5e8f4a"), ("#f7e08a", "#c0603a")]):
        x = -10 + i * 184
        houses.append(shape("rect", wall, 4, x=x, y=120, width=184, height=200))
        houses.append(shape("polygon", roof, 4, points=f"{x - 8},{122} {x + 92},{50} {x + 192},{122}"))
        for wx in (x + 30, x + 114):
            houses.append(shape("rect", "#fff7e6", 3, x=wx, y=160, width=40, height=44, rx=4))
            houses.append(f'<rect x="{wx + 18}" y="160" width="4" height="44" fill="{INK}"/>')
        houses.append(shape("rect", "#8c5a2e", 3, x=x + 72, y=246, width=40, height=74, rx=6))
    bunting = [shape("path", "none", 3, d="M0 110 Q225 170 450 112 Q675 170 900 110")]
    for k in range(16):
        x = 20 + k * 56
        y = 110 + 36 * math.sin(math.pi * ((x % 450) / 450)) - 4
        colour = ["#e0524a", "#f2c14e", "#5fb0e0", "#7cc576"][k % 4]
        bunting.append(shape("polygon", colour, 2, points=f"{x - 14},{y:.0f} {x + 14},{y:.0f} {x},{y + 28:.0f}"))
    cobbles = "".join(f'<ellipse cx="{x + (y // 45 % 2) * 55}" cy="{y}" rx="30" ry="10" fill="#d9bd8e"/>'
                      for y in range(350, 600, 45) for x in range(40, 800, 110))
    return "".join([bands(["#8fd3f5", "#b4e2f7"], 0, 320), shape("circle", "#ffd84a", 5, cx=820, cy=62, r=40),
                    *houses, '<rect x="0" y="320" width="900" height="280" fill="#ead2a4"/>', cobbles, *bunting])


def story01():
    stall = [shape("rect", "#b0703c", 5, x=470, y=420, width=330, height=120, rx=8),
             shape("rect", "#8c5a2e", 4, x=488, y=300, width=14, height=130),
             shape("rect", "#8c5a2e", 4, x=768, y=300, width=14, height=130)]
    for k in range(6):
        stall.append(shape("rect", "#ffffff" if k % 2 else "#e0524a", 4, x=460 + k * 58, y=270, width=58, height=46))
    stall.append(shape("path", "none", 5, d="M460 316 H808"))
    return "".join([*stall,
                    inline("Stage01/teapot.svg", 530, 428, 70), inline("Stage01/cheese.svg", 610, 428, 50),
                    inline("Stage01/bell.svg", 680, 428, 66), inline("Stage01/carrot.svg", 750, 430, 70),
                    inline("Stage01/straw_hat.svg", 630, 520, 60),
                    inline("Stage01/watering_can.svg", 380, 560, 80),
                    inline("Stage01/planter_done.svg", 190, 570, 180),
                    inline("Stage01/mei.svg", 340, 500, 250),
                    inline("Stage01/pigeon.svg", 820, 580, 70, flip=True),
                    inline("Stage01/butterfly.svg", 120, 350, 50), inline("Stage01/butterfly.svg", 430, 240, 40),
                    gears((300, 56, 30), (366, 86, 22)),
                    sparkle(240, 380, 16), sparkle(120, 470, 12), sparkle(300, 420, 10)])





# ---- stage 2: the attic toy room at night ----

def place02():
    planks = "".join(f'<rect x="0" y="{y}" width="900" height="4" fill="#8a5a32"/>' for y in (450, 500, 550))
    boards = "".join(f'<rect x="{x}" y="0" width="4" height="420" fill="#b07a48"/>' for x in range(60, 900, 120))
    return "".join(['<rect width="900" height="420" fill="#c9925c"/>', boards,
                    '<rect x="0" y="420" width="900" height="180" fill="#a86e3e"/>', planks,
                    shape("polygon", "#7a4a2a", 5, points="-10,-10 300,-10 -10,260"),
                    shape("polygon", "#7a4a2a", 5, points="910,-10 600,-10 910,260"),
                    shape("circle", "#8c5a2e", 6, cx=450, cy=140, r=104),
                    shape("circle", "#1f2458", 4, cx=450, cy=140, r=88),
                    shape("path", "#fff3b0", 0, d="M490 90 A30 30 0 1 0 510 140 A24 24 0 1 1 490 90 Z"),
                    sky_stars([(400, 100), (430, 190), (380, 150), (480, 200)], 7),
                    shape("path", "none", 5, d="M362 140 H538 M450 52 V228"),
                    shape("ellipse", "#e0524a", 5, cx=450, cy=540, rx=330, ry=50),
                    shape("ellipse", "#f2c14e", 0, cx=450, cy=540, rx=230, ry=32),
                    shape("ellipse", "#e0524a", 0, cx=450, cy=540, rx=120, ry=16),
                    shape("rect", "#8c5a2e", 4, x=290, y=290, width=320, height=16, rx=4)])


def story02():
    fireworks = "".join(inline("Stage02/fireworks.svg", x, y, r) for x, y, r in ((420, 150, 80), (488, 120, 60)))
    return "".join([fireworks, shape("path", "none", 5, d="M362 140 H538 M450 52 V228"),
                    inline("Stage02/cat_rock_0.svg", 350, 292, 70), inline("Stage02/radio.svg", 450, 292, 60),
                    inline("Stage02/cat_rock_1.svg", 550, 292, 70, flip=True), notes(600, 230, 0.9),
                    inline("Stage02/grandpa.svg", 130, 560, 280),
                    inline("Stage02/teddy.svg", 290, 560, 110), inline("Stage02/drum_done.svg", 420, 580, 110),
                    inline("Stage02/jack_open.svg", 560, 570, 140), inline("Stage02/train.svg", 700, 585, 80),
                    shape("rect", "#8c5a2e", 4, x=730, y=420, width=150, height=14, rx=4),
                    shape("rect", "#6e4424", 3, x=746, y=434, width=12, height=70),
                    shape("rect", "#6e4424", 3, x=852, y=434, width=12, height=70),
                    inline("Stage02/piggy_done.svg", 830, 422, 80),
                    glow(770, 350, 70, "#fff3b0", 2, 0.3), inline("Stage02/lamp.svg", 760, 422, 100),
                    inline("Stage02/top.svg", 250, 440, 60), inline("Stage02/yoyo.svg", 680, 420, 70),
                    inline("Stage02/kite.svg", 760, 250, 110), group(inline("Stage02/rocket.svg", 0, 60, 120), 250, 170, 1, 35),
                    gears((640, 110, 26), (700, 150, 18)),
                    sparkle(330, 380, 14), sparkle(640, 480, 12), sparkle(230, 200, 12)])


# ---- stage 4: the clock tower workshop ----

def place04():
    bricks = wall(9, 50, 0, 100, 96, 46, "#aab3c8")
    return "".join(['<rect width="900" height="600" fill="#8d96ad"/>', bricks,
                    '<rect x="0" y="440" width="900" height="160" fill="#b0703c"/>',
                    "".join(f'<rect x="0" y="{y}" width="900" height="4" fill="#8c5a2e"/>' for y in (480, 530, 580)),
                    glow(450, 190, 190, "#fff3b0", 3, 0.15),
                    shape("circle", "#c99a3e", 7, cx=450, cy=190, r=150),
                    shape("circle", "#fff7e6", 5, cx=450, cy=190, r=128),
                    "".join(f'<rect x="446" y="70" width="8" height="20" fill="{INK}" '
                            f'transform="rotate({a} 450 190)"/>' for a in range(0, 360, 30)),
                    shape("path", "none", 9, d="M450 190 L450 96"), shape("path", "none", 9, d="M450 190 L516 226"),
                    shape("circle", INK, 0, cx=450, cy=190, r=10),
                    gear(90, 80, 60, "#c99a3e", "#e8c070"), gear(820, 90, 50, "#c99a3e", "#e8c070"),
                    gear(160, 150, 34, "#b0883a", "#e8c070")])


def story04():
    tiles = "".join(inline(f"Stage04/tile_{n}.svg", 650 + k * 62, 124, 56) for k, n in enumerate(("sun", "cloud", "moon", "star")))
    bells = "".join(inline(f"Stage04/bell_{k}_rung.svg", 60 + k * 56, 330, 70) for k in range(1, 5))
    return "".join([shape("rect", "#8c5a2e", 5, x=634, y=62, width=252, height=74, rx=8), tiles,
                    shape("rect", "#8c5a2e", 5, x=40, y=250, width=240, height=12, rx=4), bells,
                    inline("Stage04/cuckoo_done.svg", 820, 320, 130), notes(720, 230, 0.8),
                    shape("rect", "#8c5a2e", 5, x=420, y=420, width=420, height=22, rx=6),
                    shape("rect", "#6e4424", 4, x=440, y=440, width=18, height=120),
                    shape("rect", "#6e4424", 4, x=800, y=440, width=18, height=120),
                    inline("Stage04/candle.svg", 470, 424, 70), inline("Stage04/hourglass.svg", 540, 424, 70),
                    inline("Stage04/teacup.svg", 610, 424, 46), inline("Stage04/pocketWatch.svg", 680, 424, 56),
                    inline("Stage04/spectacles.svg", 750, 424, 30), inline("Stage04/musicbox_done.svg", 800, 424, 60),
                    inline("Stage04/ada.svg", 300, 570, 280), inline("Stage04/oilCan.svg", 400, 580, 80),
                    inline("Stage04/hatch_done.svg", 120, 590, 110),
                    gears((590, 300, 26), (640, 340, 18)),
                    sparkle(330, 80, 14), sparkle(580, 90, 12), sparkle(200, 400, 12)])


# ---- stage 6: the night garden ----

def place06():
    return "".join([bands(["#1a1f4e", "#232a63", "#2e3878", "#3b4a8a"], 0, 360),
                    shape("path", "#fff3b0", 4, d="M720 40 A60 60 0 1 0 780 130 A48 48 0 1 1 720 40 Z"),
                    sky_stars([(80, 50), (210, 120), (350, 40), (520, 90), (620, 180), (860, 220), (420, 200)], 8),
                    shape("path", "#3f7a4a", 0, d="M0 360 Q450 300 900 360 V600 H0 Z"),
                    '<rect x="0" y="420" width="900" height="180" fill="#4a8a52"/>',
                    shape("rect", "#6b4a3a", 4, x=70, y=210, width=26, height=200),
                    shape("circle", "#2f6a3e", 4, cx=83, cy=190, r=80),
                    shape("rect", "#6b4a3a", 4, x=800, y=230, width=24, height=180),
                    shape("circle", "#2f6a3e", 4, cx=812, cy=210, r=66),
                    "".join(shape("path", "#ffffff", 3, d=f"M{x} 400 V350 L{x + 10} 338 L{x + 20} 350 V400 Z")
                            for x in range(160, 420, 34)),
                    shape("rect", "#ffffff", 3, x=150, y=362, width=280, height=10),
                    shape("ellipse", "#5fa8d9", 5, cx=620, cy=520, rx=160, ry=44),
                    shape("ellipse", "#8fd0f0", 0, cx=600, cy=512, rx=90, ry=16, fill_opacity=0.6)])


def story06():
    flies = "".join(inline("Stage06/firefly.svg", x, y, 30) + glow(x, y - 15, 26, "#f7f3a0", 2, 0.25)
                    for x, y in ((360, 250), (430, 200), (520, 230), (300, 180), (600, 280), (470, 140), (260, 300)))
    return "".join([glow(450, 410, 110, "#f7f3a0", 3, 0.2), flies,
                    inline("Stage06/flowerbed_done.svg", 190, 520, 120),
                    "".join(inline("Stage06/tulip.svg", x, 500, 70) for x in (150, 190, 230)),
                    inline("Stage06/luna.svg", 340, 560, 260), inline("Stage06/jar_lit.svg", 450, 480, 120),
                    inline("Stage06/spade.svg", 100, 560, 110), inline("Stage06/owl.svg", 812, 170, 90),
                    inline("Stage06/frog.svg", 640, 520, 70), inline("Stage06/snail.svg", 800, 580, 60),
                    inline("Stage06/mushroom.svg", 530, 580, 70), inline("Stage06/birdhouse.svg", 83, 150, 90),
                    gears((230, 60, 24), (280, 90, 16))])


# ---- stage 8: the clock tower at night, and the ending ----

def tower(x, top, width, height, face=True):
    body = [shape("rect", "#5a4a6e", 5, x=x, y=top, width=width, height=height),
            shape("polygon", "#8a4a5a", 5, points=f"{x - 14},{top} {x + width / 2},{top - width * 0.7} {x + width + 14},{top}")]
    if face:
        cx, cy, r = x + width / 2, top + width * 0.55, width * 0.34
        body += [shape("circle", "#fff7e6", 4, cx=cx, cy=cy, r=r),
                 shape("path", "none", 4, d=f"M{cx} {cy} V{cy - r * 0.7} M{cx} {cy} H{cx + r * 0.5}")]
    return "".join(body)


def town(y, colours=("#2c2f5e", "#33376b")):
    out = []
    for k in range(10):
        x, h = k * 95 - 20, 90 + (k * 37) % 70
        out.append(shape("rect", colours[k % 2], 4, x=x, y=y - h, width=90, height=h + 100))
        out.append(shape("polygon", "#6a3a5a", 4, points=f"{x - 6},{y - h} {x + 45},{y - h - 40} {x + 96},{y - h}"))
        out.append(f'<rect x="{x + 22}" y="{y - h + 24}" width="16" height="20" fill="#ffd27a"/>')
        out.append(f'<rect x="{x + 54}" y="{y - h + 24}" width="16" height="20" fill="#ffd27a"/>')
    return "".join(out)


def place08():
    return "".join([bands(["#141634", "#1b1d45", "#232656", "#2c2f68"], 0, 600),
                    shape("path", "#fff3b0", 4, d="M120 60 A56 56 0 1 0 176 150 A44 44 0 1 1 120 60 Z"),
                    town(520), tower(560, 240, 160, 400),
                    '<rect x="0" y="540" width="900" height="60" fill="#4a3a5e"/>'])


def story08():
    stars = sky_stars([(260, 60), (330, 130), (420, 50), (470, 150), (840, 60), (780, 170), (60, 230),
                       (380, 230), (230, 190), (860, 300)], 14)
    rising = "".join(star(x, y, r, "#ffe38a", 2.5) + glow(x, y, r * 2.2, "#fff3b0", 2, 0.2)
                     for x, y, r in ((520, 100, 16), (600, 40, 13), (690, 90, 15)))
    return "".join([stars, rising, glow(640, 170, 70, "#fff3b0", 2, 0.2),
                    inline("Stage08/star_jar.svg", 640, 210, 120),
                    inline("Stage08/tata.svg", 380, 560, 220),
                    inline("Stage08/boss_09.svg", 810, 440, 150),
                    sparkle(300, 330, 16), sparkle(500, 300, 12), sparkle(240, 420, 12)])


def ending08():
    """The ending: the stars are back over the town; Tata and Grumble, friends now, watch them from the hill."""
    stars = sky_stars([(k * 97 % 1280, 30 + (k * 53) % 330) for k in range(28)], 10)
    body = "".join([bands(["#141634", "#1b1d45", "#232656", "#2c2f68", "#3a3a78"], 0, 720, width=1280),
                    glow(1010, 130, 150, "#fff3b0", 3, 0.12),
                    shape("path", "#fff3b0", 5, d="M1000 50 A80 80 0 1 0 1080 180 A64 64 0 1 1 1000 50 Z"),
                    stars, group(town(420), 0, 40, 1.42), group(tower(560, 240, 160, 400), -440, -40, 1),
                    shape("path", "#4a3a5e", 5, d="M-10 640 Q640 560 1290 640 V730 H-10 Z"),
                    "".join(star(x, y, r, "#ffe38a", 2.5) + glow(x, y, r * 2.4, "#fff3b0", 2, 0.2)
                            for x, y, r in ((800, 470, 14), (760, 390, 12), (820, 300, 16), (740, 220, 13))),
                    glow(790, 560, 80, "#fff3b0", 2, 0.2), inline("Stage08/star_jar.svg", 790, 620, 120),
                    inline("Stage08/tata.svg", 1010, 640, 280),
                    friendly_cloud(560, 190, 1.5)])
    return svg(1280, 720, body + '<rect x="8" y="8" width="1264" height="704" rx="36" fill="none" stroke="#ffffff" stroke-width="14"/>')


def friendly_cloud(cx, cy, s):
    """Grumble, no longer grumbling: a small smiling cloud."""
    puffs = "".join(shape("circle", "#e8e4f6", 4, cx=cx + dx * s, cy=cy + dy * s, r=r * s)
                    for dx, dy, r in ((-44, 10, 30), (44, 10, 30), (-20, -16, 34), (22, -18, 32), (0, 14, 38)))
    cover = shape("ellipse", "#e8e4f6", 0, cx=cx, cy=cy + 6 * s, rx=64 * s, ry=26 * s)
    return puffs + cover + face(cx, cy + 4 * s, 1.6 * s)


# ---- stage 9: lantern night at the temple ----

def place09():
    stones = wall(5, 40, 400, 90, 86, 36, "#a7a2a0")
    return "".join([bands(["#141a44", "#1c2458", "#27306a", "#34407c"], 0, 400),
                    sky_stars([(60, 40), (180, 90), (300, 30), (640, 50), (760, 110), (860, 40)], 8),
                    '<rect x="0" y="380" width="900" height="220" fill="#8e8987"/>', stones,
                    shape("rect", "#d9d0c0", 4, x=0, y=300, width=900, height=90),
                    shape("rect", "#6a6070", 0, x=0, y=296, width=900, height=12),
                    shape("rect", "#c0392b", 5, x=300, y=210, width=300, height=170),
                    shape("polygon", "#3b3a5a", 5, points="250,214 450,120 650,214"),
                    shape("rect", "#7a2a20", 4, x=420, y=290, width=60, height=90),
                    "".join(shape("rect", "#e0524a", 3, x=x, y=230, width=14, height=150) for x in (318, 568)),
                    shape("path", "none", 3, d="M0 110 Q225 170 450 110 Q675 170 900 110"),
                    shape("ellipse", "#3f6fa8", 5, cx=720, cy=530, rx=150, ry=44)])


def story09():
    lanterns = "".join(shape("ellipse", "#f39a3a", 3, cx=x, cy=y, rx=22, ry=26) + glow(x, y, 44, "#ffd27a", 2, 0.2)
                       for x, y in ((90, 140), (200, 160), (320, 140), (580, 140), (700, 160), (810, 140)))
    sky = "".join(inline("Stage09/sky_lantern.svg", x, y, h) for x, y, h in ((470, 90, 60), (640, 60, 46), (250, 70, 40)))
    return "".join([lanterns, sky, glow(170, 430, 120, "#ffd27a", 3, 0.2),
                    inline("Stage09/stone_lantern_done.svg", 170, 560, 220),
                    inline("Stage09/keeper.svg", 330, 570, 260), inline("Stage09/matches.svg", 420, 580, 50),
                    inline("Stage09/goldfish.svg", 700, 530, 70), inline("Stage09/paper_crane.svg", 780, 290, 60),
                    inline("Stage09/cat.svg", 560, 580, 70), inline("Stage09/frog.svg", 860, 570, 50),
                    inline("Stage09/fan.svg", 480, 470, 60), inline("Stage09/windChime.svg", 620, 350, 80),
                    inline("Stage09/riceBall.svg", 540, 480, 50), inline("Stage09/spinningTop.svg", 620, 480, 50),
                    gears((820, 60, 22), (770, 84, 15)), sparkle(400, 240, 12), sparkle(250, 300, 10)])


# ---- stage 10: the dog party in the meadow ----

def place10():
    bushes = "".join(shape("ellipse", "#4f9a48", 4, cx=x, cy=y, rx=58, ry=28)
                     for x, y in ((110, 420), (300, 440), (500, 420), (700, 440), (230, 540), (620, 540)))
    return "".join([bands(["#8fd3f5", "#b4e2f7", "#d2effa"], 0, 330),
                    shape("circle", "#ffd84a", 5, cx=780, cy=90, r=48),
                    shape("ellipse", "#ffffff", 0, cx=200, cy=90, rx=70, ry=22),
                    shape("ellipse", "#ffffff", 0, cx=520, cy=60, rx=54, ry=18),
                    shape("path", "#8cc86a", 4, d="M-10 340 Q200 260 450 320 Q700 270 910 330 V610 H-10 Z"),
                    '<rect x="0" y="380" width="900" height="220" fill="#7cc06a"/>',
                    "".join(shape("rect", "#f7f0e0", 3, x=x, y=320, width=12, height=60) for x in range(20, 900, 80)),
                    shape("rect", "#f7f0e0", 3, x=0, y=336, width=900, height=10),
                    inline("Stage10/dog_03.svg", 110, 420, 100), inline("Stage10/dog_17.svg", 500, 420, 100), bushes])


def story10():
    dogs = "".join(inline(f"Stage10/dog_{n:02}_party.svg", x, y, 110)
                   for n, x, y in ((0, 300, 450), (5, 500, 430), (9, 700, 450), (13, 230, 550), (22, 620, 550)))
    return "".join([inline("Stage10/bunting.svg", 450, 150, 110),
                    inline("Stage10/disco_ball.svg", 450, 210, 90), inline("Stage10/balloons.svg", 830, 330, 170),
                    dogs, person(110, 560, 230, "#5f8fc8", hat="straw", trousers="#3f5f8a"),
                    inline("Stage10/radio_rock.svg", 820, 580, 80), notes(760, 500, 0.9),
                    inline("Stage10/butterfly.svg", 390, 290, 46),
                    sparkle(400, 370, 14), sparkle(600, 330, 12), sparkle(180, 300, 12)])

STAGES = {
    0: (place00, None),
    1: (place01, story01),
    2: (place02, story02),
    4: (place04, story04),
    6: (place06, story06),
    8: (place08, story08),
    9: (place09, story09),
    10: (place10, story10),
}


def main():
    for number, (place, story) in STAGES.items():
        write(f"Sprites/UI/stage_thumb_{number:02}.svg", thumb(place(), number))
        if story:
            write(f"Sprites/Stage{number:02}/clear.svg", clear_picture(place() + "\n" + story()))
    write("Sprites/Stage08/ending.svg", ending08())


if __name__ == "__main__":
    main()
