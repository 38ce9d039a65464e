#!/usr/bin/env python3
"""Stage 11, "Sun and Moon Hill": a hilltop with a little observatory. Once its crank is back, the orrery on
the hill swaps day and night with every turn. Run from the repository root."""
from picture import arms, face, gear, glow, inline, sparkle, star
from stagegen import D, Stage, T, shape, write

s = Stage(11, T("日月山丘", "Sun and Moon Hill", "太陽と月の丘", "日月山丘"), camera=(0, 1),
          music="Sounds/music_stage11.wav", ambience="Sounds/amb_stage11_wind.wav")

# ---- background: the hills, a path, the observatory, trees and a fence; the sky is the two states ----
bg = ['<rect width="3840" height="2160" fill="#9fd4f0"/>',
      shape("path", "#8cc77a", 8, d="M0 1100 Q700 820 1500 1000 Q2300 1180 3000 920 Q3500 760 3840 880 V2160 H0 Z"),
      shape("path", "#6fb062", 8, d="M0 1500 Q900 1260 1900 1420 Q2900 1580 3840 1340 V2160 H0 Z"),
      shape("path", "#e8d4a8", 6, d="M1700 2160 Q1800 1700 2300 1400 Q2500 1250 2800 1100 L2860 1130 Q2560 1300 2400 1440 Q1950 1760 1900 2160 Z")]
bg += [shape("rect", "#fff7e6", 8, x=2700, y=620, width=360, height=420),
       shape("path", "#9a9cc7", 8, d="M2680 640 Q2880 380 3080 640 Z"),
       shape("rect", "#5a4a6a", 6, x=2840, y=880, width=80, height=160, rx=10),
       shape("rect", "#7a6a8a", 6, x=2950, y=470, width=170, height=50, rx=10, transform="rotate(-30 2950 500)")]
for x, y in [(400, 980), (900, 1040), (3500, 860)]:
    bg.append(shape("rect", "#8a5a3a", 6, x=x - 20, y=y, width=40, height=200))
    bg.append(shape("circle", "#4f9a52", 8, cx=x, cy=y - 60, r=130))
bg += [shape("rect", "#c9a25a", 4, x=x, y=1560, width=20, height=110) for x in range(100, 1500, 140)]
bg.append(shape("rect", "#c9a25a", 4, x=100, y=1590, width=1320, height=16))
background = "\n".join(bg)

# ---- the two states: the day sky over the night sky, each with its own hide animation ----
day = "\n".join(['<rect width="3840" height="1100" fill="#8fd0f0"/>',
                 shape("circle", "#ffd84a", 8, cx=1500, cy=900, r=110),
                 shape("circle", "#ffd84a", 0, cx=1500, cy=900, r=160, fill_opacity=0.3)] +
                [shape("ellipse", "#ffffff", 5, cx=cx, cy=cy, rx=rx, ry=ry)
                 for cx, cy, rx, ry in [(2200, 960, 200, 60), (2270, 920, 110, 70), (900, 860, 240, 70), (830, 820, 120, 70),
                                        (3200, 420, 240, 70), (3130, 380, 120, 70)]])
night = "\n".join(['<rect width="3840" height="1100" fill="#1f2a5a"/>',
                   shape("circle", "#fff7d0", 8, cx=2450, cy=880, r=110),
                   shape("circle", "#1f2a5a", 0, cx=2495, cy=846, r=95)] +
                  [shape("polygon", "#fff1a8", 3, points=f"{x},{y - 40} {x + 12},{y} {x},{y + 40} {x - 12},{y}")
                   for x, y in [(300, 200), (700, 420), (1100, 160), (1500, 360), (1900, 220), (2300, 480), (3400, 180), (3700, 400),
                                (500, 700), (1350, 760), (1700, 1000), (1850, 820), (2050, 960), (2750, 960), (2200, 760),
                                (3300, 720), (1400, 1020), (1600, 700)]])
s.art("sky_day", 3840, 1100, day, "0 0 3840 1100")
s.art("sky_night", 3840, 1100, night, "0 0 3840 1100")
for name, state in (("sunBg", "stage11_sunBg_00_hide"), ("moonBg", "stage11_moonBg_00_hide")):
    write(f"Animations/Stage11/{name}.json", '{"defaultState": "shown", "states": [\n'
          ' {"name": "shown", "length": 1, "loop": true, "tracks": [{"property": "color", "keys": [[0, [1, 1, 1, 1]]]}]},\n'
          f' {{"name": "{state}", "length": 1, "tracks": [{{"property": "color", "keys": [[0, [1, 1, 1, 1]], [1, [1, 1, 1, 0]]]}},'
          ' {"property": "active", "keys": [[0, true], [1, false]]}]}]}\n')
s.roots += [
    {"name": "Look", "components": [{"type": "PostProcessVolume", "profile": "Profiles/Day.json"}]},
    {"name": "SkyNight", "position": [0, 5.3], "active": False, "components": [
        {"type": "SpriteRenderer", "sprite": s.pic("sky_night"), "sortingOrder": -95},
        {"type": "Animator", "controller": "Animations/Stage11/moonBg.json"}]},
    {"name": "SkyDay", "position": [0, 5.3], "components": [
        {"type": "SpriteRenderer", "sprite": s.pic("sky_day"), "sortingOrder": -90},
        {"type": "Animator", "controller": "Animations/Stage11/sunBg.json"}]},
    # Once the orrery turns, a star lantern hangs by the observatory for good.
    {"name": "StarLantern", "position": [10.2, 2.9], "active": False, "components": [
        {"type": "SpriteRenderer", "sprite": s.art("star_lantern", 120, 160,
                                                  shape("path", "none", 3, d="M50 0 V20") +
                                                  shape("rect", "#c9a25a", x=22, y=20, width=56, height=90, rx=12) +
                                                  shape("polygon", "#fff1a8", 2, points="50,36 58,60 82,62 62,76 70,100 50,86 30,100 38,76 18,62 42,60"),
                                                  "0 0 100 134"), "sortingOrder": 5},
        {"type": "Light2D", "color": [1, 0.9, 0.5, 1], "intensity": 0.6, "radius": 2}]},
]

# ---- targets, gears, the astronomer, the crank and the orrery ----
s.target("kite", (-4.6, 1.0), 110, shape("polygon", "#e86a5a", points="50,6 86,44 50,94 14,44") +
         shape("path", "none", 3, d="M50 6 V94 M14 44 H86 M50 94 Q40 100 46 110"),
         T("一只红风筝，挂在天上不肯下来。", "A red kite that will not come down from the sky.",
           "赤いたこ。空から下りてこない。", "一隻紅風箏，掛在天上不肯下來。"),
         T("抬头看看，天上飘着什么？", "Look up: what is floating in the sky?", "見上げてごらん、空に何かういているよ。", "抬頭看看，天上飄著什麼？"))
s.target("owl", (-15.2, 0.0), 110, shape("ellipse", "#a8744c", cx=50, cy=58, rx=32, ry=36) +
         shape("circle", "#fff7e6", 2, cx=38, cy=46, r=11) + shape("circle", "#fff7e6", 2, cx=62, cy=46, r=11) +
         shape("circle", "#3b2f4a", 0, cx=38, cy=46, r=4) + shape("circle", "#3b2f4a", 0, cx=62, cy=46, r=4) +
         shape("polygon", "#f2c14e", 2, points="46,56 54,56 50,64"),
         T("一只猫头鹰，白天也睁着大眼睛。", "An owl, wide-eyed even by day.", "フクロウ。昼でも目をまんまるにしている。", "一隻貓頭鷹，白天也睜著大眼睛。"),
         T("左边的大树上有双圆眼睛。", "Two round eyes peer from the big tree at the left.",
           "左の大きな木に丸い目がふたつ。", "左邊的大樹上有雙圓眼睛。"))
s.target("basket", (-4.2, -6.6), 120, shape("path", "#d2a27a", d="M12 44 H88 L78 88 H22 Z") +
         shape("path", "none", 4, d="M24 44 Q50 4 76 44") + shape("path", "none", 2, d="M20 60 H80 M22 74 H78") +
         shape("circle", "#e86a5a", 2, cx=40, cy=40, r=8),
         T("一个野餐篮，里面还有苹果。", "A picnic basket with apples still inside.", "ピクニックのかご。りんごが入っている。", "一個野餐籃，裡面還有蘋果。"),
         T("小路边有人忘了带走午饭。", "Someone left their lunch by the path.", "小道のそばにお昼ごはんの忘れもの。", "小路邊有人忘了帶走午飯。"))
s.target("flute", (13.7, -7.4), 110, shape("rect", "#c9a25a", x=8, y=44, width=84, height=12, rx=6, transform="rotate(-20 50 50)") +
         "".join(shape("circle", "#3b2f4a", 0, cx=30 + 12 * k, cy=57 - 4.4 * k, r=2.5) for k in range(4)),
         T("一支木笛，风一吹就会唱歌。", "A wooden flute that sings when the wind blows.", "木の笛。風がふくと歌いだす。", "一支木笛，風一吹就會唱歌。"),
         T("右下方的草丛里藏着会唱歌的东西。", "Something that sings hides in the grass at the lower right.",
           "右下の草むらに歌うものがかくれているよ。", "右下方的草叢裡藏著會唱歌的東西。"))
s.target("pinwheel", (-11.3, -8.3), 110, shape("rect", "#8a5a3a", 2, x=48, y=50, width=4, height=46) +
         "".join(shape("path", c, 2, d="M50 50 L50 14 Q68 20 50 50 Z", transform=f"rotate({a} 50 50)")
                 for a, c in [(0, "#e86a5a"), (90, "#f2c14e"), (180, "#7fb7d9"), (270, "#5aa05a")]),
         T("一个小风车，呼啦啦转个不停。", "A pinwheel, spinning and spinning.", "かざぐるま。くるくる回りつづける。", "一個小風車，呼啦啦轉個不停。"),
         T("篱笆旁边有个会转的东西。", "Something spins by the fence.", "さくのそばに回るものがあるよ。", "籬笆旁邊有個會轉的東西。"))
s.gears([(-17.3, -3.1), (17.1, -2.2)], "#f2c14e", "#9a9cc7")
s.character("astronomer", (6.6, -1.8), arms("#5a6ab0") + shape("path", "#5a6ab0", d="M24 70 H76 L84 154 H16 Z") +
            shape("circle", "#f6d3b3", cx=50, cy=48, r=20) + face(50, 52) + shape("path", "#5a6ab0", d="M24 40 L50 0 L76 40 Z") +
            shape("polygon", "#fff1a8", 1.5, points="50,14 53,22 60,22 55,27 57,34 50,30 43,34 45,27 40,22 47,22") +
            shape("rect", "#c9a25a", 2, x=66, y=100, width=30, height=9, rx=3) + shape("rect", "#3b2f4a", 0, x=34, y=154, width=12, height=22) +
            shape("rect", "#3b2f4a", 0, x=54, y=154, width=12, height=22),
            T("我的日月仪缺了摇把，太阳和月亮就卡住不动了。", "My orrery has lost its crank, so the sun and the moon are stuck.",
              "天体儀のハンドルがなくて、太陽と月が止まったままなの。", "我的日月儀缺了搖把，太陽和月亮就卡住不動了。"),
            T("转一转日月仪，白天黑夜随你换！", "Turn the orrery and swap day and night as you please!",
              "天体儀を回せば、昼と夜が入れかわるよ！", "轉一轉日月儀，白天黑夜隨你換！"),
            T("天文学家露娜", "Professor Luna", "天文学者のルナ先生", "天文學家露娜"))
crank_body = shape("rect", "#8a96a8", x=20, y=44, width=60, height=12, rx=6) + shape("rect", "#8a96a8", x=70, y=20, width=12, height=36, rx=6) + \
    shape("circle", "#e86a5a", 2, cx=76, cy=18, r=9) + shape("circle", "#fff4d0", 2, cx=24, cy=50, r=8)
s.tool("crank", (-13.5, 4.4), 90, crank_body,
       T("一根摇把，好像是从什么机器上掉下来的。", "A crank. It must have fallen off some machine.",
         "ハンドル。何かの機械から落ちたみたい。", "一根搖把，好像是從什麼機器上掉下來的。"))
orrery = lambda arm: (shape("rect", "#8a5a3a", x=30, y=100, width=40, height=30, rx=4) + shape("rect", "#c9a25a", x=46, y=52, width=8, height=50) +
                      shape("circle", "none", 3, cx=50, cy=50, r=40) + arm +
                      shape("circle", "#ffd84a", 3, cx=50, cy=50, r=14) + shape("circle", "#fff7d0", 3, cx=86, cy=38, r=9))
s.action("orrery", (3.1, -4.0), (160, 210), orrery(""),
         orrery(shape("rect", "#8a96a8", 2, x=66, y=102, width=28, height=8, rx=4) + shape("circle", "#e86a5a", 2, cx=94, cy=106, r=6)),
         {"notDone": T("日月仪少了摇把，转不动。", "The orrery lacks its crank and will not turn.",
                       "天体儀はハンドルがなくて回らない。", "日月儀少了搖把，轉不動。"),
          "done": T("咔啦咔啦——太阳和月亮换班啦！", "Clank, clank: the sun and the moon change places!",
                    "カラカラ……太陽と月が交代した！", "咔啦咔啦——太陽和月亮換班啦！")},
         component="ActionObj_ShowOtherState", done_handlers=("DoneForState",), restore_handlers=("InitStateForShowState",),
         tool="crank", tool_body=crank_body, need_pos=(4.8, -2.0),
         fields={"state00": "SkyDay", "state01": "SkyNight", "state00_animator": "SkyDay", "state01_animator": "SkyNight",
                 "doneGear": "StarLantern", "changeState": False, "waitTime": 1.0, "globalVolume": "Look",
                 "LightProfile": "Profiles/Day.json", "DarkProfile": "Profiles/Night.json"})
s.shake("sheep", (15.6, -5.0), 140, shape("ellipse", "#ffffff", cx=50, cy=54, rx=36, ry=26) +
        shape("circle", "#3b2f4a", 0, cx=84, cy=46, r=12) + "".join(shape("rect", "#3b2f4a", 0, x=x, y=74, width=6, height=18) for x in (30, 64)))

# ---- the clear picture: the orrery turning, day giving way to night, the star lantern lit ----
place = "".join(['<rect width="900" height="600" fill="#1f2a5a"/>', '<path d="M0 0 H420 Q460 300 420 600 H0 Z" fill="#8fd0f0"/>',
                 glow(150, 120, 110, "#fff3b0", 2, 0.3), shape("circle", "#ffd84a", 5, cx=150, cy=120, r=56),
                 shape("ellipse", "#ffffff", 0, cx=300, cy=90, rx=60, ry=18),
                 shape("path", "#fff7d0", 5, d="M720 50 A60 60 0 1 0 780 140 A48 48 0 1 1 720 50 Z"),
                 "".join(star(x, y, 9) for x, y in ((520, 60), (600, 150), (840, 210), (560, 250), (860, 60))),
                 shape("path", "#8cc77a", 5, d="M-10 360 Q300 260 560 320 Q760 360 910 300 V610 H-10 Z"),
                 shape("path", "#6fb062", 5, d="M-10 470 Q400 400 910 450 V610 H-10 Z"),
                 shape("path", "#e8d4a8", 4, d="M380 610 Q420 480 600 380 L630 390 Q470 490 450 610 Z"),
                 shape("rect", "#fff7e6", 5, x=600, y=220, width=120, height=140),
                 shape("path", "#9a9cc7", 5, d="M592 226 Q660 140 728 226 Z"),
                 shape("rect", "#5a4a6a", 4, x=645, y=300, width=30, height=60, rx=6),
                 shape("rect", "#8a5a3a", 4, x=90, y=300, width=16, height=80),
                 shape("circle", "#4f9a52", 5, cx=98, cy=280, r=46),
                 "".join(shape("rect", "#c9a25a", 3, x=x, y=470, width=8, height=44) for x in range(30, 330, 50)),
                 shape("rect", "#c9a25a", 3, x=30, y=482, width=290, height=8)])
story = "".join([glow(450, 400, 130, "#fff3b0", 2, 0.2), inline("Stage11/orrery_done.svg", 450, 500, 220),
                 inline("Stage11/astronomer.svg", 250, 560, 240), inline("Stage11/crank.svg", 560, 500, 60),
                 glow(760, 330, 60, "#fff3b0", 2, 0.3), inline("Stage11/star_lantern.svg", 760, 380, 100),
                 inline("Stage11/sheep.svg", 820, 560, 100), inline("Stage11/owl.svg", 98, 250, 60),
                 inline("Stage11/kite.svg", 340, 220, 90), inline("Stage11/pinwheel.svg", 620, 580, 80),
                 inline("Stage11/basket.svg", 110, 580, 70), inline("Stage11/flute.svg", 700, 560, 50),
                 "".join(gear(x, y, r) for x, y, r in ((480, 120, 22), (520, 150, 15))),
                 sparkle(360, 330, 14), sparkle(560, 300, 12)])
s.build(background, place, story, [
    ("StartChat11", [D("Professor Luna", "欢迎来到日月山丘！不过太阳今天一直赖着不走。", "Welcome to Sun and Moon Hill! But the sun will not leave today.",
                       "太陽と月の丘へようこそ！でも今日は太陽がずっといすわっているの。", "歡迎來到日月山丘！不過太陽今天一直賴著不走。"),
                     D("Pip", "是日月仪出毛病了吗？", "Is something wrong with the orrery?", "天体儀がこわれたの？", "是日月儀出毛病了嗎？"),
                     D("Professor Luna", "摇把不见了。找到它，就能让星星出来。", "Its crank is gone. Find it, and the stars can come out.",
                       "ハンドルがないの。見つけたら星が出てこられるわ。", "搖把不見了。找到它，就能讓星星出來。")]),
    ("EndChat11", [D("Professor Luna", "白天和黑夜又能轮流登场了，谢谢你！", "Day and night can take turns again. Thank you!",
                     "昼と夜がまた交代できるわ。ありがとう！", "白天和黑夜又能輪流登場了，謝謝你！"),
                   D("Pip", "晚上的星星真美。", "The stars at night are beautiful.", "夜の星はきれいだね。", "晚上的星星真美。"),
                   D("Professor Luna", "带着这盏星星灯上路吧。", "Take the star lantern with you on your way.",
                     "この星のランタンを持っていってね。", "帶著這盞星星燈上路吧。")])])
