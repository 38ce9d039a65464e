#!/usr/bin/env python3
"""Stage 12, "Sun Garden": a walled garden that grows with the player's progress. Five flower beds bloom as
parts are found, two strange plants grow once enough parts are in and each reveals a fruit, and the
sunflower, once watered, makes ten suns. The day turns to night and back. Run from the repository root."""
from picture import arms, face, gear, inline
from picture import sparkle as twinkle
from picture import glow as halo
from stagegen import D, Stage, T, item, langs, need_sign, shape, sprite, write, write_json

s = Stage(12, T("阳光花园", "Sun Garden", "ひだまりの庭", "陽光花園"), camera=(0, 0),
          music="Sounds/music_stage12.wav", ambience="Sounds/amb_stage12_day.wav",
          music_change="Sounds/amb_stage12_night.wav")  # the garden plays the changed clip as its night ambience

# ---- background: sky, the garden wall, lawn, paths and five empty beds ----
BEDS = [(-13.0, 2.6), (-6.4, -5.6), (2.8, 1.5), (6.6, -5.6), (13.2, 2.6)]


def px(x, y):
    return 1920 + x * 100, 1080 - y * 100


bg = ['<rect width="3840" height="2160" fill="#bfe4f5"/>',
      shape("path", "#d9c7a8", 8, d="M0 560 H3840 V820 H0 Z"),
      "".join(shape("rect", "#c7b08a", 4, x=x, y=560, width=160, height=80) for x in range(0, 3840, 320)),
      shape("path", "#8fcf7a", 8, d="M0 800 H3840 V2160 H0 Z"),
      shape("path", "#e8d4a8", 6, d="M1820 2160 Q1760 1500 1900 800 H1960 Q2080 1500 2020 2160 Z"),
      shape("path", "#e8d4a8", 6, d="M0 1500 Q1000 1380 1900 1460 Q2900 1540 3840 1400 V1480 Q2900 1620 1900 1540 Q1000 1460 0 1580 Z")]
for x, y in BEDS:
    cx, cy = px(x, y)
    bg.append(shape("ellipse", "#8a5a3a", 6, cx=cx, cy=cy + 40, rx=260, ry=90))
    bg.append(shape("ellipse", "#6b4a30", 0, cx=cx, cy=cy + 30, rx=220, ry=62))
for x in (300, 3540):  # two old trees by the wall
    bg.append(shape("rect", "#8a5a3a", 6, x=x - 30, y=700, width=60, height=320))
    bg.append(shape("circle", "#5aa05a", 8, cx=x, cy=640, r=200))
background = "\n".join(bg)

# ---- the sky of each phase, over the painted sky ----
PHASES = [("Morning", "#ffd0d8", "#ffb46a", 1400), ("Day", "#9fd8f5", "#ffd84a", 1920),
          ("Nightfall", "#f2a07a", "#ff8a4a", 2500), ("Dark", "#1f2a5a", "#fff7d0", 2600)]
for name, sky, body, sun_x in PHASES:
    parts = [f'<rect width="3840" height="560" fill="{sky}"/>']
    if name == "Dark":
        parts.append(shape("circle", body, 6, cx=sun_x, cy=240, r=100))
        parts.append(shape("circle", sky, 0, cx=sun_x + 40, cy=210, r=86))
        parts += [shape("polygon", "#fff1a8", 2, points=f"{x},{y - 24} {x + 8},{y} {x},{y + 24} {x - 8},{y}")
                  for x, y in [(300, 120), (700, 300), (1100, 90), (1500, 260), (2000, 140), (3000, 110), (3400, 300), (3700, 160)]]
    else:
        parts.append(shape("circle", body, 6, cx=sun_x, cy=300 if name != "Day" else 200, r=120))
        parts += [shape("ellipse", "#ffffff", 4, cx=cx, cy=cy, rx=200, ry=60) for cx, cy in [(600, 220), (3200, 160)]]
    s.art("sky_" + name.lower(), 3840, 560, "\n".join(parts), "0 0 3840 560")
for name, _, _, _ in PHASES:
    s.roots.append({"name": "Sky" + name, "position": [0, 8.0], "active": name == "Morning",
                    "components": [sprite(s.pic("sky_" + name.lower()), -95)]})
s.roots.append({"name": "Look", "components": [{"type": "PostProcessVolume", "profile": "Profiles/GardenMorning.json"}]})

# Butterflies by day, fireflies by night, once the garden is more than half grown.
butterfly = lambda x, y, c: (shape("ellipse", c, 2, cx=x - 8, cy=y, rx=9, ry=12) + shape("ellipse", c, 2, cx=x + 8, cy=y, rx=9, ry=12) +
                             shape("rect", "#3b2f4a", 0, x=x - 2, y=y - 10, width=4, height=20, rx=2))
s.art("butterflies", 600, 300, "".join(butterfly(x, y, c) for x, y, c in
                                       [(60, 80, "#f2a0c0"), (200, 40, "#ffd84a"), (330, 150, "#9ad0f5"), (470, 70, "#f2a0c0"),
                                        (540, 220, "#ffd84a")]), "0 0 600 300")
s.art("fireflies", 600, 300, "".join(shape("circle", "#fff6a0", 0, cx=x, cy=y, r=14, fill_opacity=0.35) +
                                     shape("circle", "#fff6a0", 0, cx=x, cy=y, r=5)
                                     for x, y in [(50, 60), (140, 200), (260, 90), (350, 240), (430, 50), (520, 170), (580, 260)]),
      "0 0 600 300")
s.roots += [
    {"name": "Butterflies", "position": [2.6, -2.2], "active": False, "components": [sprite(s.pic("butterflies"), 8)]},
    {"name": "Fireflies", "position": [2.6, -2.2], "active": False, "components": [
        sprite(s.pic("fireflies"), 8), {"type": "Light2D", "color": [1, 0.95, 0.5, 1], "intensity": 0.5, "radius": 4}]},
]

# ---- the five beds of decorative plants, three growth pictures each ----
FLOWERS = [("tulip", "#e86a5a"), ("rose", "#f2a0c0"), ("daisy", "#ffffff"), ("bluebell", "#7fb7d9"), ("lavender", "#a88ad8")]


def flower_art(colour, stage):
    stem = shape("rect", "#4f9a52", 2, x=46, y=40 if stage else 62, width=8, height=56 if stage else 34)
    leaves = shape("ellipse", "#6fb062", 2, cx=36, cy=80, rx=14, ry=7) + shape("ellipse", "#6fb062", 2, cx=64, cy=74, rx=14, ry=7)
    if stage == 0:
        return shape("ellipse", "#6b4a30", 2, cx=50, cy=94, rx=26, ry=6) + stem + shape("ellipse", "#6fb062", 2, cx=42, cy=64, rx=10, ry=5)
    if stage == 1:
        return stem + leaves + shape("ellipse", colour, 2.5, cx=50, cy=36, rx=9, ry=13)
    return stem + leaves + "".join(shape("circle", colour, 2.5, cx=50 + dx, cy=30 + dy, r=12)
                                   for dx, dy in [(-12, 0), (12, 0), (0, -12), (0, 12)]) + shape("circle", "#ffd84a", 2, cx=50, cy=30, r=8)


groups = []
for g, ((bx, by), (flower, colour)) in enumerate(zip(BEDS, FLOWERS)):
    pictures = [s.art(f"{flower}_{k}", 140, 140, flower_art(colour, k)) for k in range(3)]
    members = []
    for k, dx in enumerate((-1.6, 0.0, 1.6)):
        name = f"{flower}{k + 1}"
        s.items.append(item(name, "justShake", (bx + dx, by + (0.3 if k == 1 else 0)), pictures[0], 140, [
            {"type": "ForGarden_justShake", "index": -1, "growSunFlower": pictures, "FXClip": "Sounds/item_click.wav"}]))
        members.append("Items/" + name)
    groups.append(members)

# ---- targets: three in the garden, and the two fruits the strange plants hold back ----
s.target("gnome", (-16.4, -6.8), 130, shape("path", "#e86a5a", d="M30 44 L50 4 L70 44 Z") +
         shape("circle", "#f6d3b3", cx=50, cy=54, r=14) + face(50, 52, 0.6, cheeks=None) + shape("path", "#ffffff", d="M36 58 Q50 96 64 58 Z") +
         shape("rect", "#5a6ab0", x=32, y=74, width=36, height=22, rx=6),
         T("一个戴红帽子的花园小矮人。", "A garden gnome in a red hat.", "赤いぼうしの庭の小人。", "一個戴紅帽子的花園小矮人。"),
         T("左下角的草丛里有顶红帽子。", "A red hat peeks out of the grass at the lower left.",
           "左下の草むらから赤いぼうしがのぞいているよ。", "左下角的草叢裡有頂紅帽子。"))
s.target("snail", (17.0, -8.4), 110, shape("ellipse", "#d2b48c", cx=46, cy=78, rx=36, ry=10) +
         shape("circle", "#c98f6b", cx=52, cy=56, r=24) + shape("path", "none", 3, d="M52 56 m-6 0 a6 6 0 1 1 12 0 a12 12 0 1 1 -24 0") +
         shape("path", "none", 3, d="M16 72 L10 56 M22 72 L20 54"),
         T("一只慢吞吞的蜗牛。", "A snail taking its time.", "のんびり屋のカタツムリ。", "一隻慢吞吞的蝸牛。"),
         T("右下角有个背着房子的小家伙。", "Someone at the lower right carries its house on its back.",
           "右下にお家をせおった子がいるよ。", "右下角有個背著房子的小傢伙。"))
s.target("birdhouse", (16.6, 6.4), 120, shape("rect", "#8a5a3a", x=46, y=60, width=8, height=38) +
         shape("rect", "#e8b46a", x=22, y=30, width=56, height=40) + shape("path", "#c47a7a", d="M16 34 L50 6 L84 34 Z") +
         shape("circle", "#3b2f4a", 0, cx=50, cy=48, r=8),
         T("一个小鸟的木房子。", "A little wooden birdhouse.", "小鳥の木のおうち。", "一個小鳥的木房子。"),
         T("右上方的树边挂着一间小屋。", "A tiny house hangs by the tree at the upper right.",
           "右上の木のそばに小さな家があるよ。", "右上方的樹邊掛著一間小屋。"))
fruit_glow = shape("circle", "#a8f0ff", 0, cx=50, cy=50, r=44, fill_opacity=0.35)
s.target("glowberry", (-12.6, 0.4), 100, fruit_glow + "".join(shape("circle", "#5ad0e8", 2.5, cx=50 + dx, cy=52 + dy, r=12)
                                                              for dx, dy in [(-12, 6), (12, 6), (0, -8)]),
         T("一串会发光的蓝莓，怪怪植物结的果子！", "A cluster of glowing berries, the strange plant's fruit!",
           "光るベリー。ふしぎな植物の実だ！", "一串會發光的藍莓，怪怪植物結的果子！"),
         T("左边那棵怪怪植物长大后会结果子。", "The strange plant at the left bears fruit once it has grown.",
           "左のふしぎな植物は、育つと実をつけるよ。", "左邊那棵怪怪植物長大後會結果子。"))
s.target("starfruit", (12.8, 0.4), 100, fruit_glow + shape("polygon", "#ffd84a", 3, points="50,8 61,38 92,40 67,59 76,90 50,72 24,90 33,59 8,40 39,38"),
         T("一颗星星果，亮晶晶的！", "A star fruit, all a-sparkle!", "星の実。きらきら光っている！", "一顆星星果，亮晶晶的！"),
         T("右边那棵怪怪植物要很多阳光才会结果。", "The strange plant at the right needs plenty of sun before it bears fruit.",
           "右のふしぎな植物は、たくさんのお日さまで実をつけるよ。", "右邊那棵怪怪植物要很多陽光才會結果。"))
for fruit in ("glowberry", "starfruit"):  # hidden until their plant has grown
    next(o for o in s.items if o["name"] == fruit)["active"] = False

# ---- parts: two seed packets; the gardener gives a third ----
packet = lambda c: (shape("rect", "#fff7e6", 3, x=22, y=12, width=56, height=76, rx=6) + shape("circle", c, 2, cx=50, cy=46, r=16) +
                    shape("rect", "#6fb062", 2, x=46, y=60, width=8, height=18))
s.part("seeds01", (-8.8, -1.6), 90, s.art("seeds_a", 90, 90, packet("#e86a5a")))
s.part("seeds02", (9.6, 0.9), 90, s.art("seeds_b", 90, 90, packet("#a88ad8")))
s.character("gardener", (-3.6, -2.4), arms("#6fb062") + shape("path", "#6fb062", d="M24 70 H76 L84 154 H16 Z") +
            shape("circle", "#f6d3b3", cx=50, cy=48, r=20) + face(50, 52) + shape("ellipse", "#e8c86a", cx=50, cy=32, rx=34, ry=8) +
            shape("path", "#e8c86a", d="M34 32 Q50 4 66 32 Z") + shape("rect", "#8a5a3a", 0, x=34, y=154, width=12, height=22) +
            shape("rect", "#8a5a3a", 0, x=54, y=154, width=12, height=22),
            T("向日葵口渴了，浇了水它就会长出太阳。怪怪植物喜欢太阳，收集得越多它们长得越快。",
              "Water the thirsty sunflower and it makes suns. The strange plants grow on the sun you collect.",
              "ヒマワリはのどがかわいているの。水をあげるとお日さまを作るわ。ふしぎな植物はお日さまが大好き。",
              "向日葵口渴了，澆了水它就會長出太陽。怪怪植物喜歡太陽，收集得越多它們長得越快。"),
            T("看，花园一天比一天漂亮！", "Look, the garden grows lovelier every day!", "ほら、庭が日に日にきれいになるわ！",
              "看，花園一天比一天漂亮！"),
            T("园丁罗莎", "Gardener Rosa", "庭師のローザさん", "園丁羅莎"))
can_body = shape("path", "#7fb7d9", d="M24 40 H70 V86 H24 Z") + shape("path", "#7fb7d9", d="M70 50 L92 30 L96 36 L72 62 Z") + \
    shape("path", "none", 4, d="M30 40 Q47 12 64 40")
s.tool("wateringCan", (-17.0, 0.8), 100, can_body,
       T("一把浇水壶，还装着水呢。", "A watering can, still full of water.", "じょうろ。まだ水が入っている。", "一把澆水壺，還裝著水呢。"))

# ---- the growing plants, their bars and their sun ----
bar_back = s.art("bar_back", 160, 24, shape("rect", "#fff7e6", 3, x=2, y=2, width=156, height=20, rx=10), "0 0 160 24")
bar_fill = s.art("bar_fill", 160, 24, '<rect x="4" y="4" width="152" height="16" rx="8" fill="#f2c14e"/>', "0 0 160 24")
glow = s.art("sun_pour", 240, 240, shape("circle", "#ffd84a", 0, cx=120, cy=120, r=110, fill_opacity=0.28) +
             "".join(shape("rect", "#ffd84a", 0, x=116, y=0, width=8, height=60, fill_opacity=0.6, transform=f"rotate({a} 120 120)")
                     for a in range(0, 360, 45)), "0 0 240 240")
sparkle = s.art("grown_sparkle", 200, 200, "".join(shape("polygon", "#fff1a8", 2, points=f"{x},{y - 16} {x + 5},{y} {x},{y + 16} {x - 5},{y}")
                                                   for x, y in [(40, 50), (150, 40), (100, 100), (30, 150), (170, 150)]), "0 0 200 200")
scene_canvas = []


def bar(name):
    scene_canvas.append({"name": name, "active": False, "scale": [0.01, 0.01], "components": [
        {"type": "RectTransform", "sizeDelta": [160, 24]}, {"type": "Image", "sprite": bar_back, "raycastTarget": False}],
        "children": [{"name": "fill", "components": [
            {"type": "RectTransform", "sizeDelta": [160, 24]},
            {"type": "Image", "sprite": bar_fill, "fillMethod": 1, "fillAmount": 0, "raycastTarget": False}]}]})
    return f"CanvasScene/{name}/fill"


def alien_art(stage):
    pot = shape("ellipse", "#6b4a30", 2, cx=50, cy=112, rx=30, ry=8)
    stem = shape("path", "#7a4fb0", 3, d=f"M50 112 Q{40 + stage * 4} {90 - stage * 12} 50 {76 - stage * 16}")
    bulbs = "".join(shape("circle", "#b08ae0", 2.5, cx=50 + dx, cy=76 - stage * 16 + dy, r=8 + stage * 4)
                    for dx, dy in [(0, 0), (-16, 14), (16, 14)][:1 + min(stage, 2)])
    eye = shape("circle", "#ffffff", 2, cx=50, cy=76 - stage * 16, r=3 + stage) if stage >= 2 else ""
    return pot + stem + bulbs + eye


def alien(name, pos, need, index, fruit, text):
    pictures = [s.art(f"{name}_{k}", 140, 170, alien_art(k), "0 0 100 121") for k in range(4)]
    sign = s.art(f"need_sun_{name}", 120, 132, "", "0 0 100 110")
    write(sign, need_sign(shape("circle", "#ffd84a", 3, cx=50, cy=50, r=30) +
                          "".join(shape("rect", "#ffd84a", 0, x=47, y=0, width=6, height=16, transform=f"rotate({a} 50 50)")
                                  for a in range(0, 360, 45))))
    sign_name = "need" + name[0].upper() + name[1:]
    s.items.append({"name": sign_name, "position": [pos[0] + 1.4, pos[1] + 1.6], "active": False,
                    "components": [sprite(sign, 5), {"type": "OnlyCountDown", "countTime": 2}]})
    s.items.append({"name": name + "Pour", "position": list(pos), "active": False, "components": [sprite(glow, 4)]})
    s.items.append({"name": name + "Sparkle", "position": [pos[0], pos[1] + 0.6], "active": False, "components": [sprite(sparkle, 6)]})
    return s.action(name, pos, (140, 170), alien_art(0), alien_art(3), text, component="ActionObj_AlienPlant",
                    done_handlers=("AlienPlantDoneDo",), restore_handlers=("AlienPlantInitState",), has_part=False,
                    fields={"needSunCanGrow": need, "thisIndex": index, "targetItem": "Items/" + fruit,
                            "putInSun": f"Items/{name}Pour", "growDoneShow": f"Items/{name}Sparkle",
                            "currentGrowState": bar(name + "Bar"), "growAlienPlant": pictures,
                            "actionItemNeed": "Items/" + sign_name})


alien("oddPlantLeft", (-12.6, -1.0), 2, 0, "glowberry",
      {"notDone": T("怪怪植物在等太阳。再收集些零件吧。", "The strange plant is waiting for sun. Collect a few more parts.",
                    "ふしぎな植物はお日さまを待っている。もう少しパーツを集めよう。", "怪怪植物在等太陽。再收集些零件吧。"),
       "done": T("阳光来了，它伸着懒腰长起来！", "Here comes the sun: it stretches and grows!", "お日さまが来た！のびをして育っていく！",
                 "陽光來了，它伸著懶腰長起來！")})
alien("oddPlantRight", (12.8, -1.0), 7, 1, "starfruit",
      {"notDone": T("这棵要很多阳光，先让向日葵多长几个太阳吧。", "This one needs plenty of sun: let the sunflower make a few more first.",
                    "この子はたくさんのお日さまがいるよ。ヒマワリにもっと作ってもらおう。", "這棵要很多陽光，先讓向日葵多長幾個太陽吧。"),
       "done": T("好多阳光！它长得好快！", "So much sun! Look how fast it grows!", "お日さまいっぱい！ぐんぐん育つ！", "好多陽光！它長得好快！")})

# The sunflower's closing tip, in the four languages; the plain text is the first language's.
FIN_TIPS = T("十个太阳都送出去啦，谢谢你！", "All ten suns are given. Thank you!", "十個のお日さまをぜんぶ配ったよ。ありがとう！",
             "十個太陽都送出去啦，謝謝你！")
sun_pictures = []
for k in range(4):
    petals = "#ffd84a" if k >= 1 else "#a8d86a"
    head = 10 + 6 * k if k < 3 else 22
    body = (shape("rect", "#4f9a52", 2, x=46, y=40, width=8, height=110) + shape("ellipse", "#6fb062", 2, cx=34, cy=110, rx=16, ry=8) +
            shape("ellipse", "#6fb062", 2, cx=66, cy=96, rx=16, ry=8))
    if k >= 1:
        body += "".join(shape("ellipse", petals, 2, cx=50, cy=40 - head, rx=6, ry=head * 0.7, transform=f"rotate({a} 50 40)")
                        for a in range(0, 360, 30))
    body += shape("circle", "#8a5a3a" if k < 3 else "#6b4a30", 2.5, cx=50, cy=40, r=head * 0.7)
    if k == 3:
        body += shape("path", "none", 3, d="M40 44 Q50 52 60 44")
    sun_pictures.append(s.art(f"sunflower_{k}", 160, 240, body, "0 0 100 150"))
s.items.append({"name": "sunflowerPour", "position": [0.0, -7.4], "active": False, "components": [sprite(glow, 4)]})
badge = s.art("sun_badge", 80, 80, shape("circle", "#ffd84a", 3, cx=40, cy=40, r=30), "0 0 80 80")
# Beside the flower, clear of the tip bubble that opens above it.
s.items.append({"name": "sunBadge", "position": [2.4, -6.6], "components": [sprite(badge, 6)]})
scene_canvas.append({"name": "SunCount", "position": [2.4, -6.62], "scale": [0.01, 0.01], "components": [
    {"type": "RectTransform", "sizeDelta": [80, 60]},
    {"type": "Text", "text": "0", "fontSize": 40, "alignment": 4, "color": "#3B2F4A", "raycastTarget": False}]})
write(f"Animations/Stage12/sunflower.json", '{"defaultState": "notMove", "states": [\n'
      ' {"name": "notMove", "length": 1, "loop": true, "tracks": [{"property": "color", "keys": [[0, [1, 1, 1, 1]]]}]},\n'
      ' {"name": "stage12_sunCanMake", "length": 1.2, "loop": true, "tracks": [{"property": "color", "keys": '
      '[[0, [1, 1, 1, 1]], [0.6, [1, 0.93, 0.7, 1]], [1.2, [1, 1, 1, 1]]]}]}]}\n')
flower_path = s.action("sunflower", (0.0, -7.4), (160, 240), "", "",
                       {"notDone": T("向日葵低着头，它太渴了。", "The sunflower hangs its head: it is so thirsty.",
                                     "ヒマワリがうなだれている。とてものどがかわいているんだ。", "向日葵低著頭，它太渴了。"),
                        "done": T("咕嘟咕嘟——向日葵抬起头来了！", "Glug, glug: the sunflower lifts its head!",
                                  "ごくごく……ヒマワリが顔を上げた！", "咕嘟咕嘟——向日葵抬起頭來了！")},
                       component="ActionObj_SunFlower", done_handlers=("SunflowerDoneDo",), restore_handlers=("SunflowerInitState",),
                       tool="wateringCan", tool_body=can_body, need_pos=(-1.6, -5.4), has_part=False,
                       fields=dict({"thisIndex": 2, "growSunFlower": sun_pictures, "putInSun": "Items/sunflowerPour",
                                    "currentGrowState": bar("sunflowerBar"), "TextShowSunNum": "CanvasScene/SunCount",
                                    "orginShowImage": sun_pictures[0], "doneShowImage": sun_pictures[0]},
                                   finTips=FIN_TIPS["CN"], **langs(FIN_TIPS, "finTips")))
sunflower = next(o for o in s.items if o["name"] == "sunflower")
sunflower["components"][0]["sprite"] = sun_pictures[0]
sunflower["components"].insert(1, {"type": "Animator", "controller": "Animations/Stage12/sunflower.json"})
for o in s.items:  # the plants' own pictures drive the look: drop the unused not-done / done files
    if o["name"].startswith("oddPlant") and "components" in o:
        for c in o["components"]:
            if c.get("type") == "ActionObj_AlienPlant":
                c["orginShowImage"] = c["doneShowImage"] = c["growAlienPlant"][0]
                o["components"][0]["sprite"] = c["growAlienPlant"][0]

# ---- the controller ----
s.roots.append({"name": "Garden", "components": [{
    "type": "GardenStateController",
    "Plant00": groups[0], "Plant01": groups[1], "Plant02": groups[2], "Plant03": groups[3], "Plant04": groups[4],
    "forLightObj00": "Butterflies", "forDarkObj00": "Fireflies", "globalVolume": "Look",
    "LightProfile": "Profiles/GardenDay.json", "DarkProfile": "Profiles/GardenNight.json",
    "morningProfile": "Profiles/GardenMorning.json", "nightfallProfile": "Profiles/GardenNightfall.json",
    "morningObj": "SkyMorning", "lightObj": "SkyDay", "nightfallObj": "SkyNightfall", "darkObj": "SkyDark"}]})
for name, grade in [("GardenMorning", {"tint": "#FFE4D6", "brightness": 1.02, "saturation": 0.95, "vignette": 0.1}),
                    ("GardenDay", {"tint": "#FFFFF4", "brightness": 1.06, "saturation": 1.1, "vignette": 0.05}),
                    ("GardenNightfall", {"tint": "#FFB08A", "brightness": 0.86, "saturation": 0.9, "vignette": 0.3}),
                    ("GardenNight", {"tint": "#6E7EC8", "brightness": 0.55, "saturation": 0.7, "vignette": 0.5})]:
    write_json(f"Profiles/{name}.json", grade, None)

# ---- the clear picture: Rosa's garden in full bloom, the sunflower making suns ----
place = "".join(['<rect width="900" height="600" fill="#9fd8f5"/>', halo(760, 80, 100, "#fff3b0", 2, 0.3),
                 shape("circle", "#ffd84a", 5, cx=760, cy=80, r=50),
                 shape("rect", "#d2b48c", 5, x=-10, y=170, width=920, height=70),
                 "".join(shape("rect", "#d2b48c", 4, x=x, y=150, width=40, height=24) for x in range(20, 900, 90)),
                 '<rect x="0" y="240" width="900" height="360" fill="#8fcf7a"/>',
                 shape("path", "#e8d4a8", 0, d="M420 240 H480 L520 600 H380 Z"),
                 shape("path", "#e8d4a8", 0, d="M0 400 Q450 380 900 400 V440 Q450 420 0 440 Z"),
                 shape("rect", "#8a5a3a", 4, x=60, y=170, width=22, height=100),
                 shape("circle", "#4f9a52", 5, cx=71, cy=150, r=56),
                 shape("rect", "#8a5a3a", 4, x=820, y=180, width=22, height=90),
                 shape("circle", "#4f9a52", 5, cx=831, cy=160, r=50)] +
                [shape("ellipse", "#8a5a3a", 4, cx=x, cy=y, rx=80, ry=24)
                 for x, y in ((180, 320), (660, 320), (120, 520), (760, 520), (300, 480))])
blooms = [inline(f"Stage12/{name}_2.svg", x + dx, y + 8, 90) for (name, _), (x, y) in
          zip(FLOWERS, ((180, 320), (660, 320), (120, 520), (760, 520), (300, 480))) for dx in (-40, 0, 40)]
story = "".join(blooms + [inline("Stage12/sunflower_3.svg", 470, 420, 230),
                          "".join(inline("Stage12/sun_badge.svg", x, y, 50) for x, y in ((400, 120), (470, 80), (540, 120), (600, 170))),
                          inline("Stage12/gardener.svg", 560, 540, 230), inline("Stage12/watering_can.svg", 640, 560, 60),
                          inline("Stage12/oddPlantLeft_3.svg", 40, 440, 130), inline("Stage12/oddPlantRight_3.svg", 870, 440, 130),
                          inline("Stage12/gnome.svg", 400, 590, 80), inline("Stage12/snail.svg", 230, 590, 50),
                          inline("Stage12/birdhouse.svg", 831, 150, 60), inline("Stage12/butterflies.svg", 300, 250, 80),
                          inline("Stage12/glowberry.svg", 330, 560, 40), inline("Stage12/starfruit.svg", 860, 580, 40),
                          "".join(gear(x, y, r) for x, y, r in ((200, 70, 22), (246, 100, 15))), twinkle(380, 300, 14)])


def place_canvas(description):
    """Bars and the sun count sit in the world canvas, over their plants."""
    objects = description["objects"]
    at = next(i for i, o in enumerate(objects) if o.get("part") == "canvas_scene")
    objects[at] = {"part": "canvas_scene", "children": scene_canvas}
    return description


original_description = s.description
s.description = lambda start_order: place_canvas(original_description(start_order))
s.build(background, place, story, [
    ("StartChat12", [D("Gardener Rosa", "欢迎来到阳光花园！可惜花儿都还没开。", "Welcome to the Sun Garden! Sadly, nothing is in bloom yet.",
                       "ひだまりの庭へようこそ！でもまだ花がひとつも咲いていないの。", "歡迎來到陽光花園！可惜花兒都還沒開。"),
                     D("Pip", "要怎么让它们开花呢？", "How do we make them bloom?", "どうしたら咲くの？", "要怎麼讓它們開花呢？"),
                     D("Gardener Rosa", "给向日葵浇浇水，它会做出太阳。收集太阳和零件，花园就会长起来。",
                       "Water the sunflower and it will make suns. Collect suns and parts, and the garden will grow.",
                       "ヒマワリに水をあげて。お日さまを作ってくれるわ。お日さまとパーツを集めると庭が育つの。",
                       "給向日葵澆澆水，它會做出太陽。收集太陽和零件，花園就會長起來。")]),
    ("EndChat12", [D("Gardener Rosa", "花园从来没有这么美过，谢谢你！", "The garden has never looked so lovely. Thank you!",
                     "庭がこんなにきれいになったのは初めて。ありがとう！", "花園從來沒有這麼美過，謝謝你！"),
                   D("Pip", "晚上还有萤火虫呢！", "And fireflies come out at night!", "夜にはホタルも出てくるね！", "晚上還有螢火蟲呢！"),
                   D("Gardener Rosa", "随时回来看看花吧。", "Come back and see the flowers any time.", "いつでも花を見に来てね。",
                     "隨時回來看看花吧。")])])

# The plants' looks come from their growth pictures; the generic not-done / done pictures are not used.
import os  # noqa: E402
for unused in ("sunflower_not_done", "sunflower_done", "odd_plant_left_not_done", "odd_plant_left_done",
               "odd_plant_right_not_done", "odd_plant_right_done"):
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", s.pic(unused))
    if os.path.exists(path):
        os.remove(path)
