#!/usr/bin/env python3
"""Stage 3, "Rainy Street": a shopping street under a week of rain. Eighteen gears bring the sun back by
themselves; the weathercock on the roof turns it at once. Run from the repository root."""
from picture import arms, bands, face, gear, glow, inline, sparkle
from stagegen import D, Stage, T, shape, write

s = Stage(3, T("雨中街道", "Rainy Street", "雨の通り", "雨中街道"), camera=(0, 4),
          music="Sounds/music_stage03_rain.wav", ambience="Sounds/amb_stage03_rain.wav",
          music_change="Sounds/music_stage03_sun.wav")

# ---- background: sky, clouds low over the roofs, a row of shops, the pavement and a wet road ----
bg = ['<rect width="3840" height="2160" fill="#a9b7c7"/>'] + [f'<rect x="0" y="{i * 120}" width="3840" height="121" fill="{c}"/>' for i, c in
      enumerate(["#5d6b85", "#66758f", "#708099", "#7b8ba3", "#8797ad", "#93a2b6", "#9eadbf", "#a9b7c7"])]
houses = [(0, "#c98f6b", 820), (520, "#d6b36a", 900), (1060, "#8fb0a0", 780), (1560, "#c47a7a", 860),
          (2100, "#9a9cc7", 820), (2640, "#d2a27a", 920), (3200, "#88a9c4", 800)]
for x, colour, top in houses:
    w = 520 if x < 3200 else 640
    bg.append(shape("rect", colour, 6, x=x + 10, y=top, width=w - 20, height=1540 - top))
    bg.append(shape("polygon", "#6b4f4f", 6, points=f"{x},{top + 10} {x + w / 2},{top - 140} {x + w},{top + 10}"))
    for row in range(1):
        for col in range(3):
            wx, wy = x + 70 + col * 140, top + 80 + row * 200
            bg.append(shape("rect", "#ffe9a8", 4, x=wx, y=wy, width=90, height=120, rx=8))
            bg.append(f'<rect x="{wx + 42}" y="{wy}" width="6" height="120" fill="#3b2f4a"/>')
    bg.append(shape("rect", "#fff7e6", 5, x=x + 60, y=1160, width=w - 120, height=260, rx=10))
    bg.append(shape("rect", "#5a4a6a", 5, x=x + w / 2 - 60, y=1300, width=120, height=240, rx=6))
    bg.append("".join(shape("rect", c, 3, x=x + 40 + k * (w - 80) / 6, y=1100, width=(w - 80) / 6, height=60)
                      for k, c in enumerate(["#e86a5a", "#fff7e6"] * 3)))
bg.append(shape("rect", "#b8b0a8", 6, x=0, y=1540, width=3840, height=130))
bg.append(shape("rect", "#56606e", 0, x=0, y=1670, width=3840, height=490))
for x in range(100, 3840, 420):
    bg.append(f'<rect x="{x}" y="1900" width="200" height="24" rx="10" fill="#e8e4da" fill-opacity="0.7"/>')
for cx, cy, rx in [(900, 1800, 220), (2000, 2050, 260), (2900, 1780, 180), (3500, 2080, 200)]:
    bg.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{rx / 4}" fill="#9fb8d6" fill-opacity="0.7"/>')
for x in (600, 1500, 2400, 3300):  # the street lamps; their glow is a light of its own
    bg.append(shape("rect", "#4a4a5a", 5, x=x - 14, y=820, width=28, height=760))
    bg.append(shape("path", "#4a4a5a", 5, d=f"M{x - 70} 820 H{x + 70} L{x + 40} 760 H{x - 40} Z"))
    bg.append(shape("circle", "#fff1a8", 5, cx=x, cy=855, r=42))
background = "\n".join(bg)

# ---- the weather: dark rain clouds, a sun with white clouds, the lamps' glow, the rain ----
rain_clouds = "\n".join(shape("ellipse", "#59607a", 0, cx=cx, cy=cy, rx=rx, ry=ry, fill_opacity=0.92)
                        for cx, cy, rx, ry in [(300, 330, 420, 150), (800, 260, 380, 170), (1400, 340, 460, 150),
                                               (2000, 250, 420, 180), (2600, 330, 480, 150), (3200, 260, 400, 170),
                                               (3700, 330, 300, 140), (1100, 420, 520, 110), (2900, 420, 520, 110)])
sun_sky = "\n".join([shape("circle", "#ffd84a", 6, cx=2500, cy=210, r=150),
                     shape("circle", "#ffd84a", 0, cx=2500, cy=210, r=210, fill_opacity=0.3)] +
                    [shape("ellipse", "#ffffff", 4, cx=cx, cy=cy, rx=rx, ry=ry)
                     for cx, cy, rx, ry in [(700, 260, 210, 70), (780, 220, 120, 80), (1700, 320, 240, 70),
                                            (1620, 280, 120, 70), (3300, 250, 220, 70), (3380, 210, 110, 70)]])
s.art("clouds_rain", 3840, 500, rain_clouds, "0 0 3840 500")
s.art("clouds_sun", 3840, 500, sun_sky, "0 0 3840 500")
s.roots += [
    {"name": "Look", "components": [{"type": "PostProcessVolume", "profile": "Profiles/Rain.json"}]},
    {"name": "GlobalLight", "components": [{"type": "Light2D", "lightType": 0, "color": [0, 0, 0, 1]},
                                           {"type": "Animator", "controller": "Animations/Stage03/globalLight.json"}]},
    {"name": "RainClouds", "position": [0, 7.4], "components": [
        {"type": "SpriteRenderer", "sprite": s.pic("clouds_rain"), "sortingOrder": -60},
        {"type": "Animator", "controller": "Animations/Stage03/rainClouds.json"}]},
    {"name": "SunClouds", "position": [0, 7.4], "components": [
        {"type": "SpriteRenderer", "sprite": s.pic("clouds_sun"), "sortingOrder": -61, "color": [1, 1, 1, 0]},
        {"type": "Animator", "controller": "Animations/Stage03/sunClouds.json"}]},
    {"name": "StreetLights", "children": [
        {"name": f"Lamp{i}", "position": [x / 100 - 19.2, 10.8 - 8.55],
         "components": [{"type": "Light2D", "color": [1, 0.85, 0.45, 1], "intensity": 0.7, "radius": 2.6}]}
        for i, x in enumerate((600, 1500, 2400, 3300))]},
]
write("Animations/Stage03/globalLight.json", '{"defaultState": "rain", "states": [\n'
      ' {"name": "rain", "length": 1, "loop": true, "tracks": [{"property": "color", "keys": [[0, [0, 0, 0, 1]]]}]},\n'
      ' {"name": "stage03_light_in_sun", "length": 1.5, "tracks": [{"property": "color", "keys": '
      '[[0, [0, 0, 0, 1]], [1.5, [0.07, 0.06, 0.02, 1]]]}]}]}\n')
write("Animations/Stage03/rainClouds.json", '{"defaultState": "rain", "states": [\n'
      ' {"name": "rain", "length": 1, "loop": true, "tracks": [{"property": "color", "keys": [[0, [1, 1, 1, 1]]]}]},\n'
      ' {"name": "CloudRain_hide", "length": 1.5, "tracks": [{"property": "color", "keys": '
      '[[0, [1, 1, 1, 1]], [1.5, [1, 1, 1, 0]]]}, {"property": "active", "keys": [[0, true], [1.5, false]]}]}]}\n')
write("Animations/Stage03/sunClouds.json", '{"defaultState": "hidden", "states": [\n'
      ' {"name": "hidden", "length": 1, "loop": true, "tracks": [{"property": "color", "keys": [[0, [1, 1, 1, 0]]]}]},\n'
      ' {"name": "CloudSun_show", "length": 1.5, "tracks": [{"property": "color", "keys": '
      '[[0, [1, 1, 1, 0]], [1.5, [1, 1, 1, 1]]]}]},\n'
      ' {"name": "sunny", "length": 1, "loop": true, "tracks": [{"property": "color", "keys": [[0, [1, 1, 1, 1]]]}]}]}\n')
# The rain: a row of emitters along the top edge of the picture, each fanning down over the street.
s.roots.append({"name": "Rain", "children": [
    {"name": f"Drops{i:02}", "position": [x, 10.9], "rotation": 180, "components": [
        {"type": "ParticleSystem", "looping": True, "duration": 1, "burst": 10, "rate": 40, "lifetime": 2.3,
         "speed": 8.5, "spread": 18, "gravity": [0, -1.5], "size": 0.11, "maxParticles": 100,
         "startColor": [0.93, 0.96, 1, 0.95], "endColor": [0.85, 0.9, 1, 0.55]}]}
    for i, x in enumerate(range(-18, 19, 3))]})

# ---- targets, gears, the postman, the coin and the gumball machine ----
s.target("duck", (-10, -7.6), 110, shape("ellipse", "#ffd23f", cx=50, cy=66, rx=36, ry=22) +
         shape("circle", "#ffd23f", cx=34, cy=38, r=18) + shape("polygon", "#f28c28", 2, points="14,38 2,44 16,46") +
         shape("circle", "#3b2f4a", 0, cx=30, cy=34, r=3),
         T("一只小黄鸭，在水坑里开心地漂着。", "A rubber duck, happily afloat in a puddle.",
           "水たまりでぷかぷか浮かぶアヒルのおもちゃ。", "一隻小黃鴨，在水坑裡開心地漂著。"),
         T("有个黄色的小家伙在水坑里游泳。", "Something yellow swims in a puddle.",
           "黄色いなにかが水たまりで泳いでいるよ。", "有個黃色的小傢伙在水坑裡游泳。"))
s.target("boot", (7.6, -4.7), 120, shape("path", "#d94a3a", d="M30 10 H62 V60 L88 66 Q94 68 94 76 V88 H30 Z") +
         shape("rect", "#a8322a", 2, x=28, y=82, width=68, height=8),
         T("一只红雨靴，另一只去哪儿了？", "A red rain boot. Where did the other one go?",
           "赤い長ぐつ。もう片方はどこへ？", "一隻紅雨靴，另一隻去哪兒了？"),
         T("人行道上有只红色的鞋。", "A red shoe waits on the pavement.",
           "歩道に赤いくつがあるよ。", "人行道上有隻紅色的鞋。"))
s.target("letter", (-15.2, 0.4), 100, shape("rect", "#fff7e6", x=8, y=24, width=84, height=56, rx=4) +
         shape("path", "none", 3, d="M8 26 L50 58 L92 26") + shape("circle", "#e86a5a", 2, cx=50, cy=58, r=7),
         T("一封还没寄出的信，幸好没淋湿。", "A letter not posted yet. Luckily it stayed dry.",
           "まだ出していない手紙。ぬれなくてよかった。", "一封還沒寄出的信，幸好沒淋濕。"),
         T("左边的窗台上有张白白的纸。", "Something white rests on a window sill at the left.",
           "左の窓辺に白い紙があるよ。", "左邊的窗台上有張白白的紙。"))
s.target("flowerPot", (11.6, 2.3), 110, shape("path", "#c9703f", d="M24 52 H76 L68 92 H32 Z") +
         shape("circle", "#f06292", 2, cx=38, cy=30, r=12) + shape("circle", "#ffd23f", 2, cx=62, cy=26, r=12) +
         shape("rect", "#5aa05a", 2, x=47, y=30, width=6, height=22),
         T("窗台上的花盆，花儿喝饱了雨水。", "A flower pot. Its flowers have drunk their fill of rain.",
           "植木ばち。花たちは雨をたっぷり飲んだ。", "窗台上的花盆，花兒喝飽了雨水。"),
         T("右边高高的窗前开着花。", "Flowers bloom at a high window on the right.",
           "右の高い窓で花がさいているよ。", "右邊高高的窗前開著花。"))
s.target("fishBowl", (3.3, -2.0), 110, shape("circle", "#bfe3f5", cx=50, cy=54, r=38) +
         shape("ellipse", "#f28c28", 2, cx=46, cy=58, rx=14, ry=9) + shape("polygon", "#f28c28", 2, points="60,58 72,50 72,66") +
         shape("rect", "#bfe3f5", 3, x=30, y=12, width=40, height=10, rx=4),
         T("橱窗里的金鱼缸，小鱼也在看雨。", "A goldfish bowl in a shop window. The fish watches the rain too.",
           "ショーウィンドウの金魚ばち。魚も雨をながめている。", "櫥窗裡的金魚缸，小魚也在看雨。"),
         T("一家店的橱窗里有条小鱼。", "A little fish swims in a shop window.",
           "お店のウィンドウに小さな魚がいるよ。", "一家店的櫥窗裡有條小魚。"))

spots = [(-17.5, -9.2), (-13.6, -4.4), (-11.8, 3.1), (-8.4, -9.5), (-5.6, 1.8), (-2.6, -6.0), (-4.0, 1.8),
         (1.6, -8.9), (4.3, 0.9), (6.0, -6.6), (8.9, -9.3), (9.4, 3.8), (12.8, -2.2), (14.4, -6.1),
         (15.9, 1.2), (17.6, -9.0), (-17.0, 2.2), (18.0, -3.4)]
s.gears(spots, "#f2c14e", "#7fb7d9")

s.character("postman", (1.4, -3.7), arms("#3f6fb0") + shape("rect", "#3f6fb0", x=28, y=70, width=44, height=80, rx=10) +
            shape("circle", "#f6d3b3", cx=50, cy=48, r=20) + face(50, 50) + shape("rect", "#3f6fb0", x=30, y=22, width=40, height=12, rx=4) +
            shape("path", "#2a4f80", d="M6 24 Q50 -14 94 24 Z") + shape("path", "none", 4, d="M70 18 L80 112") +
            shape("rect", "#c9703f", x=58, y=92, width=30, height=26, rx=4) +
            shape("rect", "#3b2f4a", 0, x=34, y=150, width=12, height=24) + shape("rect", "#3b2f4a", 0, x=54, y=150, width=12, height=24),
            T("下了一星期雨！要是屋顶上的风向鸡能转个向就好了。",
              "A whole week of rain! If only the weathercock on the roof would turn.",
              "一週間ずっと雨！屋根のかざみどりが向きを変えてくれたらなあ。",
              "下了一星期雨！要是屋頂上的風向雞能轉個向就好了。"),
            T("太阳出来啦，信终于能送干了！", "The sun is out: my letters will arrive dry!",
              "お日さまが出た！手紙がぬれずに届くぞ。", "太陽出來啦，信終於能送乾了！"),
            T("邮差老卢", "Postman Lu", "郵便屋のルーさん", "郵差老盧"), size=(200, 280))

coin_body = shape("circle", "#f2c14e", cx=50, cy=50, r=36) + shape("circle", "#ffe08a", 2, cx=50, cy=50, r=24) + \
    shape("rect", "#c99a2e", 0, x=46, y=36, width=8, height=28)
s.tool("coin", (16.6, -8.4), 90, coin_body,
       T("一枚闪亮的硬币，能买点什么呢？", "A shiny coin. What could it buy?",
         "ぴかぴかのコイン。何が買えるかな？", "一枚閃亮的硬幣，能買點什麼呢？"))
machine = lambda balls: (shape("circle", "#d8eef8", cx=50, cy=34, r=30) + balls +
                         shape("rect", "#e0483a", x=30, y=62, width=40, height=52, rx=6) +
                         shape("rect", "#3b2f4a", 0, x=44, y=94, width=12, height=10))
full = "".join(shape("circle", c, 1.5, cx=x, cy=y, r=7) for x, y, c in
               [(38, 30, "#f06292"), (52, 22, "#ffd23f"), (62, 36, "#5aa05a"), (44, 44, "#7fb7d9"), (58, 48, "#f28c28")])
s.action("gumballMachine", (-7, -3.9), (160, 200), machine(full), machine(full[:len(full) // 2]),
         {"notDone": T("糖果机：请投一枚硬币。", "The gumball machine: one coin, please.",
                       "ガムボールマシン：コインを一枚どうぞ。", "糖果機：請投一枚硬幣。"),
          "done": T("咕噜咕噜……滚出一颗彩虹糖球！", "Rattle, rattle... out rolls a rainbow gumball!",
                    "コロコロ……にじ色のガムが出てきた！", "咕嚕咕嚕……滾出一顆彩虹糖球！")},
         tool="coin", tool_body=coin_body, need_pos=(-5.3, -2.3),
         gift=("gumball", (-7, -2.3), 70, shape("circle", "#f06292", cx=50, cy=50, r=30) +
               shape("circle", "#ffffff", 0, cx=40, cy=40, r=8, fill_opacity=0.7)))

cock = lambda sky: (sky + shape("rect", "#4a4a5a", 2, x=47, y=60, width=6, height=40) +
                    shape("path", "#3b2f4a", 2, d="M20 64 H80 M50 52 V76") +
                    shape("path", "#d94a3a", d="M30 40 Q40 16 58 22 L64 12 L68 26 Q80 30 74 44 Q60 54 36 50 Z"))
s.action("weathercock", (-1.4, 4.35), (140, 140), cock(shape("path", "#6b7590", 2, d="M4 30 Q14 14 30 22 Q38 8 52 18 Q50 34 30 34 H8 Z")),
         cock(shape("circle", "#ffd84a", 2, cx=86, cy=16, r=12)),
         {"notDone": T("风向鸡", "The weathercock", "かざみどり", "風向雞"),
          "done": T("风向鸡", "The weathercock", "かざみどり", "風向雞")},
         component="ChangeThePost", done_handlers=("ChangeWeatherToSunGetAchieve",), restore_handlers=(),
         has_part=False, listed=False,
         fields={"haveTips": False, "globalVolume": "Look", "rainProfile": "Profiles/Rain.json",
                 "sunProfile": "Profiles/Sun.json", "rainCloud": "RainClouds", "sunCloud": "SunClouds",
                 "globalLight": "GlobalLight", "rainEffectObj": "Rain", "forStreetLight": "StreetLights"})
s.shake("trashCan", (10.6, -4.1), 120, shape("path", "#8a96a8", d="M22 30 H78 L72 94 H28 Z") +
        shape("rect", "#6d7a8c", x=16, y=20, width=68, height=12, rx=4) + shape("path", "none", 2, d="M40 40 V86 M60 40 V86"))

# ---- the clear picture: the street in the sun, the weathercock turned, Lu's letters dry ----
shops = []
for k, (wall, roof) in enumerate([("#c98f6b", "#6b4f4f"), ("#d6b36a", "#6b4f4f"), ("#8fb0a0", "#5a4a5a"),
                                  ("#c47a7a", "#6b4f4f"), ("#88a9c4", "#5a4a5a")]):
    x = k * 180
    shops += [shape("rect", wall, 4, x=x, y=170, width=180, height=250),
              shape("polygon", roof, 4, points=f"{x - 6},{172} {x + 90},{110} {x + 186},{172}"),
              shape("rect", "#ffe9a8", 3, x=x + 24, y=200, width=40, height=50, rx=4),
              shape("rect", "#ffe9a8", 3, x=x + 116, y=200, width=40, height=50, rx=4),
              "".join(shape("rect", c, 2.5, x=x + 10 + j * 27, y=290, width=27, height=26)
                      for j, c in enumerate(["#e86a5a", "#fff7e6"] * 3)),
              shape("rect", "#fff7e6", 3, x=x + 20, y=316, width=140, height=70, rx=6),
              shape("rect", "#5a4a6a", 3, x=x + 70, y=340, width=40, height=80, rx=4)]
place = "".join([bands(["#8fd0f0", "#a8dcf4", "#c2e8f8"], 0, 420), glow(760, 80, 110, "#fff3b0", 2, 0.25),
                 shape("circle", "#ffd84a", 5, cx=760, cy=80, r=50), *shops,
                 '<rect x="0" y="420" width="900" height="40" fill="#b8b0a8"/>',
                 '<rect x="0" y="460" width="900" height="140" fill="#56606e"/>',
                 "".join(f'<rect x="{x}" y="530" width="60" height="8" rx="4" fill="#e8e4da" fill-opacity="0.7"/>'
                         for x in range(30, 900, 140)),
                 '<ellipse cx="640" cy="560" rx="110" ry="20" fill="#9fd8f5" fill-opacity="0.8"/>',
                 '<ellipse cx="200" cy="500" rx="80" ry="14" fill="#9fd8f5" fill-opacity="0.8"/>'])
story = "".join([inline("Stage03/weathercock_done.svg", 450, 120, 90), shape("ellipse", "#ffffff", 0, cx=200, cy=70, rx=70, ry=20), shape("ellipse", "#ffffff", 0, cx=240, cy=56, rx=40, ry=18),
                 inline("Stage03/postman.svg", 360, 520, 250), inline("Stage03/letter.svg", 470, 440, 60),
                 inline("Stage03/gumball_machine_done.svg", 790, 470, 150), inline("Stage03/coin.svg", 700, 470, 40),
                 inline("Stage03/duck.svg", 640, 560, 60), inline("Stage03/boot.svg", 120, 440, 60),
                 inline("Stage03/fish_bowl.svg", 540, 380, 60), inline("Stage03/flower_pot.svg", 224, 200, 50),
                 "".join(gear(x, y, r) for x, y, r in ((590, 60, 26), (640, 96, 18), (80, 60, 20))),
                 sparkle(300, 300, 14), sparkle(560, 470, 12), sparkle(860, 300, 12)])
rain = ('<rect width="900" height="600" fill="#5d6b85" fill-opacity="0.5"/>' +
        "".join(shape("ellipse", "#59607a", 0, cx=x, cy=y, rx=rx, ry=46) for x, y, rx in ((740, 70, 170), (420, 40, 200), (120, 60, 160))) +
        "".join(f'<rect x="{x}" y="{y}" width="6" height="40" rx="3" fill="#dfe9ff"/>'
                for x, y in ((60, 60), (200, 180), (330, 90), (470, 240), (600, 120), (740, 260), (850, 80), (130, 330), (540, 400))))
s.build(background, place, story, first_look=rain, dialogue=[
    ("StartChat03", [D("Postman Lu", "哎呀，又是雨天！我的信都快泡软了。", "Oh dear, rain again! My letters are going soft.",
                       "やれやれ、また雨だ！手紙がふやけてしまう。", "哎呀，又是雨天！我的信都快泡軟了。"),
                     D("Pip", "别担心，我来帮你找找看。", "Don't worry, I'll help you look around.",
                       "だいじょうぶ、いっしょにさがしてあげる。", "別擔心，我來幫你找找看。"),
                     D("Postman Lu", "街上散落着好多齿轮，捡齐了太阳也许会回来。",
                       "Gears are scattered all over the street. Gather them and maybe the sun comes back.",
                       "通りに歯車がたくさん落ちている。集めたらお日さまがもどるかも。",
                       "街上散落著好多齒輪，撿齊了太陽也許會回來。")]),
    ("EndChat03", [D("Postman Lu", "天晴了！谢谢你，小探险家。", "Clear skies! Thank you, little explorer.",
                     "晴れた！ありがとう、小さな探検家さん。", "天晴了！謝謝你，小探險家。"),
                   D("Pip", "下一站去哪儿呢？", "Where to next?", "次はどこへ行こうかな？", "下一站去哪兒呢？"),
                   D("Postman Lu", "听说山那边有座老钟楼……", "They say there is an old clock tower over the hill...",
                     "山の向こうに古い時計塔があるそうだよ……", "聽說山那邊有座老鐘樓……")])])
