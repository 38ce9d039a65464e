#!/usr/bin/env python3
"""Stage 7, "Inventor's Garage": Nell's garage, where her helper robot fell to pieces. Every gear brought back
moves the repair picture of the robot on; the part counter shows the repair as a percentage. Run from the
repository root."""
from picture import arms, bands, face, glow, inline, notes, sparkle
from picture import gear as found_gear
from stagegen import D, Stage, T, gear, shape

s = Stage(7, T("发明家的车库", "Inventor's Garage", "発明家のガレージ", "發明家的車庫"), camera=(0, -2),
          music="Sounds/music_stage07.wav", ambience="Sounds/amb_stage07_workshop.wav")


def robot(stage):
    """The helper robot as the repair goes on: 0 a heap of parts ... 4 whole, lit up and waving."""
    if stage == 0:
        return (shape("rect", "#8a96a8", 5, x=40, y=120, width=70, height=56, rx=10, transform="rotate(-14 75 148)") +
                shape("rect", "#8a96a8", 5, x=112, y=138, width=52, height=40, rx=8, transform="rotate(20 138 158)") +
                shape("circle", "#5a6a7a", 4, cx=150, cy=110, r=12) + shape("rect", "#5a6a7a", 4, x=28, y=90, width=34, height=12, rx=5))
    parts = []
    if stage >= 4:
        parts.append(shape("circle", "#ffe08a", 0, cx=100, cy=100, r=96, fill_opacity=0.5))
    parts.append(shape("rect", "#8a96a8", 6, x=60, y=92, width=80, height=70, rx=14))
    parts.append(shape("rect", "#5a6a7a", 5, x=70, y=162, width=18, height=26) + shape("rect", "#5a6a7a", 5, x=112, y=162, width=18, height=26))
    if stage >= 2:
        parts.append(shape("rect", "#b8c2d0", 6, x=66, y=30, width=68, height=56, rx=14))
        eye = "#7fe0ff" if stage >= 4 else "#3b2f4a"
        parts.append(shape("circle", eye, 3, cx=86, cy=56, r=8) + shape("circle", eye, 3, cx=114, cy=56, r=8))
        parts.append(shape("rect", "#5a6a7a", 0, x=97, y=14, width=6, height=16) + shape("circle", "#e86a5a", 3, cx=100, cy=12, r=7))
    if stage >= 3:
        parts.append(f'<g transform="translate(78 104) scale(0.44)">{gear("#f2c14e")}</g>')
        parts.append(shape("rect", "#5a6a7a", 5, x=30, y=100, width=30, height=12, rx=6) +
                     shape("rect", "#5a6a7a", 5, x=140, y=84, width=12, height=30, rx=6, transform="rotate(-30 146 100)"))
    if stage >= 4:
        parts += [shape("polygon", "#ffd84a", 2, points=f"{x},{y - 10} {x + 4},{y} {x},{y + 10} {x - 4},{y}")
                  for x, y in [(24, 30), (176, 30), (170, 150)]]
    return "".join(parts)


pictures = [s.art(f"repair_{k}", 200, 200, robot(k), "0 0 200 200") for k in range(5)]
s.hud.append({"name": "Repair", "position": [140, -190], "components": [
    {"type": "RectTransform", "sizeDelta": [200, 200], "anchorMin": [0, 1], "anchorMax": [0, 1]},
    {"type": "Image", "sprite": pictures[0], "raycastTarget": False},
    {"type": "ChangeStateImg", "stateImg": pictures, "progressShowImg": [0, 4, 8, 12, 16],
     "selfImg": "Canvas/HUD/Repair"},
    {"type": "ChangeIconState"}]})

# ---- background: a concrete garage with a pegboard of tools, shelves, the robot's blueprint and a workbench ----
bg = ['<rect width="3840" height="2160" fill="#a9b0b8"/>']
bg += [f'<rect x="0" y="{y}" width="3840" height="6" fill="#979ea8"/>' for y in range(120, 1700, 160)]
bg.append(shape("rect", "#c9a27a", 8, x=140, y=300, width=1000, height=620))
bg += [f'<circle cx="{x}" cy="{y}" r="8" fill="#8a6a4a"/>' for x in range(200, 1100, 90) for y in range(360, 900, 90)]
bg += [shape("rect", "#5a6a7a", 5, x=x, y=380, width=26, height=220, rx=8) for x in (260, 520, 780)]
bg += [shape("circle", "#e0483a", 5, cx=x, cy=700, r=50) for x in (400, 900)]
bg.append(shape("rect", "#3f6fb0", 8, x=1480, y=240, width=880, height=640))
bg.append(f'<g transform="translate(1720 300) scale(2)">{robot(4)}</g>')
for y in (560, 1000):
    bg.append(shape("rect", "#6b7a8a", 6, x=2620, y=y, width=1100, height=40))
for cx, cy, w, h, c in [(2700, 420, 90, 140, "#e86a5a"), (2900, 450, 110, 110, "#5aa05a"), (3150, 430, 80, 130, "#f2c14e"),
                        (3450, 440, 120, 120, "#7fb7d9"), (2760, 880, 100, 120, "#9a9cc7"), (3100, 860, 130, 140, "#d2a27a")]:
    bg.append(shape("rect", c, 6, x=cx, y=cy, width=w, height=h, rx=12))
bg.append(shape("rect", "#7a828c", 8, x=0, y=1700, width=3840, height=460))
bg += [f'<rect x="0" y="{y}" width="3840" height="8" fill="#6a727c"/>' for y in (1820, 1960, 2080)]
bg.append(shape("rect", "#8a5a3a", 8, x=1300, y=1380, width=1240, height=80))
bg += [shape("rect", "#6b4a30", 6, x=x, y=1460, width=60, height=260) for x in (1340, 2440)]
bg.append(shape("rect", "#ffe9a8", 6, x=2700, y=1150, width=220, height=260, rx=20))
background = "\n".join(bg)

# ---- targets, gears, the inventor, the oil can and the music box ----
s.target("magnet", (-15.3, 5.4), 110, shape("path", "#e0483a", d="M20 14 H42 V56 Q42 66 50 66 Q58 66 58 56 V14 H80 V56 Q80 88 50 88 Q20 88 20 56 Z") +
         shape("rect", "#d8dde4", 3, x=20, y=14, width=22, height=14) + shape("rect", "#d8dde4", 3, x=58, y=14, width=22, height=14),
         T("一块马蹄形磁铁，螺丝钉都被吸过来了。", "A horseshoe magnet. Every screw jumps to it.",
           "U字型の磁石。ねじがみんなくっついてくる。", "一塊馬蹄形磁鐵，螺絲釘都被吸過來了。"),
         T("左边高高的架子上，有个红色的U字。", "A red U waits on the high shelf at the left.",
           "左の高いたなに赤いUの字があるよ。", "左邊高高的架子上，有個紅色的U字。"))
s.target("toyCar", (3.2, -5.9), 110, shape("rect", "#5aa05a", x=10, y=46, width=80, height=26, rx=8) +
         shape("path", "#5aa05a", d="M26 46 L36 28 H62 L74 46 Z") + shape("rect", "#d8eef8", 2, x=40, y=32, width=18, height=12) +
         shape("circle", "#3b2f4a", 0, cx=30, cy=76, r=10) + shape("circle", "#3b2f4a", 0, cx=70, cy=76, r=10),
         T("一辆发条小汽车，上满弦就会跑。", "A wind-up toy car. Wind it and off it goes.",
           "ぜんまいの車。まけば走りだす。", "一輛發條小汽車，上滿弦就會跑。"),
         T("工作台底下停着一辆小车。", "A little car is parked under the workbench.",
           "作業台の下に小さな車がとまっているよ。", "工作台底下停著一輛小車。"))
s.target("goggles", (-3.3, -2.9), 110, shape("path", "none", 5, d="M6 54 Q50 30 94 54") +
         shape("circle", "#7fb7d9", 4, cx=30, cy=56, r=17) + shape("circle", "#7fb7d9", 4, cx=70, cy=56, r=17) +
         shape("rect", "#8a5a3a", 3, x=44, y=52, width=12, height=8, rx=3),
         T("奈尔的护目镜，做实验时一定要戴。", "Nell's goggles: always on for experiments.",
           "ネルのゴーグル。実験のときはかならずつける。", "奈爾的護目鏡，做實驗時一定要戴。"),
         T("工作台上有一副圆圆的镜片。", "Two round lenses lie on the workbench.",
           "作業台の上に丸いレンズがふたつ。", "工作台上有一副圓圓的鏡片。"))
s.target("paintCan", (12.3, 1.2), 110, shape("rect", "#9a9cc7", x=22, y=30, width=56, height=58, rx=6) +
         shape("ellipse", "#9a9cc7", cx=50, cy=30, rx=28, ry=8) + shape("path", "#f06292", 2, d="M26 36 Q34 56 40 36 Q48 62 56 36 Z") +
         shape("path", "none", 3, d="M24 30 Q50 0 76 30"),
         T("一罐粉色油漆，机器人最喜欢的颜色。", "A can of pink paint, the robot's favourite colour.",
           "ピンクのペンキ。ロボットのお気に入りの色。", "一罐粉色油漆，機器人最喜歡的顏色。"),
         T("右边下层架子上有一罐颜色。", "A can of colour sits on the lower shelf at the right.",
           "右の下のたなに色の入ったかんがあるよ。", "右邊下層架子上有一罐顏色。"))
s.target("battery", (8.9, -2.7), 100, shape("rect", "#f2c14e", x=30, y=22, width=40, height=66, rx=6) +
         shape("rect", "#3b2f4a", 0, x=30, y=22, width=40, height=20) + shape("rect", "#8a96a8", 2, x=42, y=12, width=16, height=10, rx=2) +
         shape("path", "none", 3, d="M50 52 V74 M39 63 H61"),
         T("一节满满的电池，够机器人跑一整天。", "A full battery: enough for a whole day of robot.",
           "満タンの電池。ロボットが一日じゅう動ける。", "一節滿滿的電池，夠機器人跑一整天。"),
         T("发光的窗户旁边有个小小的电源。", "A little power pack waits by the glowing window.",
           "光る窓のそばに小さな電源があるよ。", "發光的窗戶旁邊有個小小的電源。"))

spots = [(-17.6, -9.0), (-13.8, -6.2), (-11.0, 2.4), (-8.3, -9.4), (-6.0, -1.0), (-1.2, -7.6), (1.2, 3.8),
         (5.6, -9.3), (6.6, 0.2), (10.6, -7.8), (14.1, -3.6), (16.8, 6.4), (-17.8, 7.8), (17.6, -9.2)]
s.gears(spots, "#f2c14e", "#c9a25a")

s.character("inventor", (-9.0, -4.4), arms("#e0883a") + shape("rect", "#e0883a", x=26, y=70, width=48, height=84, rx=12) +
            shape("circle", "#f6d3b3", cx=50, cy=48, r=22) + shape("path", "#8a4a2a", 2, d="M26 44 Q30 18 50 18 Q70 18 74 44 Q66 30 50 30 Q34 30 26 44 Z") +
            face(50, 54) + shape("path", "none", 4, d="M28 38 Q50 28 72 38") + shape("circle", "#7fb7d9", 2, cx=40, cy=34, r=7) + shape("circle", "#7fb7d9", 2, cx=60, cy=34, r=7) +
            shape("rect", "#8a96a8", 2, x=62, y=96, width=26, height=8, rx=3) +
            shape("rect", "#3b2f4a", 0, x=32, y=154, width=14, height=22) + shape("rect", "#3b2f4a", 0, x=54, y=154, width=14, height=22),
            T("我的机器人帮手散架了，齿轮滚得满车库都是。帮我捡回来好吗？",
              "My robot helper fell to pieces and its gears rolled all over the garage. Will you bring them back?",
              "ロボットの助手がばらばらになって、歯車がガレージじゅうに転がったの。拾ってくれる？",
              "我的機器人幫手散架了，齒輪滾得滿車庫都是。幫我撿回來好嗎？"),
            T("听，机器人又哔哔叫了！", "Listen: the robot is beeping again!",
              "聞いて、ロボットがまたピピッて鳴いた！", "聽，機器人又嗶嗶叫了！"),
            T("发明家奈尔", "Inventor Nell", "発明家のネル", "發明家奈爾"))

oil_body = shape("path", "#8a96a8", d="M20 50 Q20 90 50 90 Q80 90 80 50 Z") + shape("rect", "#8a96a8", x=30, y=40, width=40, height=12, rx=3) + \
    shape("path", "#8a96a8", 3, d="M72 52 L96 28 L92 24 L68 46") + shape("path", "none", 3, d="M30 40 Q50 10 70 40")
s.tool("oilCan", (16.4, -6.4), 100, oil_body,
       T("一只油壶，能让生锈的东西重新转起来。", "An oil can. It gets rusty things moving again.",
         "油さし。さびたものをまた動かせる。", "一隻油壺，能讓生鏽的東西重新轉起來。"))
music_box = lambda lid: (shape("rect", "#a8744c", x=14, y=60, width=72, height=50, rx=6) + lid +
                         shape("rect", "#c9a25a", 2, x=84, y=76, width=12, height=6, rx=2) + shape("circle", "#c9a25a", 2, cx=96, cy=70, r=6))
s.action("musicBox", (0.2, 1.8), (160, 180),
         music_box(shape("rect", "#8a5a3a", x=12, y=48, width=76, height=14, rx=4)),
         music_box(shape("rect", "#8a5a3a", x=12, y=14, width=12, height=48, rx=4) + shape("rect", "#fff7e6", 2, x=24, y=58, width=60, height=6)),
         {"notDone": T("八音盒的发条锈住了，得上点油。", "The music box's key has rusted stiff. It needs oil.",
                       "オルゴールのねじがさびている。油がいるね。", "八音盒的發條鏽住了，得上點油。"),
          "done": T("叮叮咚——八音盒唱起歌来了！", "Ting-a-ling: the music box sings again!",
                    "チリンチロン……オルゴールが歌いだした！", "叮叮咚——八音盒唱起歌來了！")},
         tool="oilCan", tool_body=oil_body, need_pos=(2.0, 3.4),
         gift=("musicNote", (0.2, 3.4), 80, shape("ellipse", "#f06292", cx=36, cy=74, rx=16, ry=12) +
               shape("rect", "#f06292", 2, x=48, y=16, width=6, height=58) + shape("path", "#f06292", 2, d="M52 16 Q76 24 72 44 Q66 30 52 30 Z")))
s.shake("toolbox", (-0.9, -8.4), 140, shape("rect", "#e0483a", x=10, y=40, width=80, height=48, rx=6) +
        shape("path", "none", 5, d="M36 40 V26 H64 V40") + shape("rect", "#3b2f4a", 0, x=10, y=58, width=80, height=4))

# ---- the clear picture: the robot whole again and waving, Nell beside it, the music box playing ----
pegboard = [shape("rect", "#d9a86a", 5, x=40, y=60, width=250, height=170, rx=6)]
pegboard += [f'<circle cx="{x}" cy="{y}" r="3" fill="#8a6a3a"/>' for x in range(60, 290, 30) for y in range(80, 230, 30)]
pegboard += [shape("path", "none", 6, d="M90 90 V170"), shape("rect", "#e0483a", 4, x=80, y=170, width=20, height=36, rx=4),
             shape("path", "none", 6, d="M160 90 V190"), shape("rect", "#7fb7d9", 4, x=146, y=84, width=28, height=16, rx=4),
             shape("path", "none", 6, d="M230 90 L250 200"), shape("circle", "#f2c14e", 4, cx=226, cy=92, r=12)]
place = "".join([bands(["#a9b0b8", "#b3bac2", "#bcc3ca"], 0, 440), *pegboard,
                 shape("rect", "#3f6fb0", 5, x=330, y=50, width=200, height=150, rx=4),
                 "".join(f'<rect x="{x}" y="54" width="2" height="142" fill="#8fb8e8"/>' for x in range(350, 530, 30)),
                 shape("rect", "#ffe9a8", 5, x=700, y=50, width=150, height=170, rx=14),
                 shape("path", "none", 5, d="M775 50 V220 M700 135 H850"),
                 shape("rect", "#8a96a8", 4, x=580, y=250, width=270, height=12, rx=4),
                 shape("rect", "#e86a5a", 3, x=600, y=214, width=30, height=36, rx=4),
                 shape("rect", "#7cc576", 3, x=650, y=222, width=28, height=28, rx=4),
                 shape("rect", "#7a828c", 5, x=-10, y=440, width=920, height=170),
                 "".join(f'<rect x="0" y="{y}" width="900" height="4" fill="#6a727c"/>' for y in (500, 560))])
story = "".join([glow(470, 320, 190, "#ffe08a", 2, 0.2), inline("Stage07/repair_4.svg", 470, 500, 330),
                 inline("Stage07/inventor.svg", 240, 540, 260),
                 shape("rect", "#8a5a3a", 5, x=600, y=420, width=270, height=20, rx=5),
                 shape("rect", "#6b4a30", 4, x=620, y=440, width=16, height=100),
                 shape("rect", "#6b4a30", 4, x=830, y=440, width=16, height=100),
                 inline("Stage07/music_box_done.svg", 650, 424, 70), notes(700, 330, 0.9),
                 inline("Stage07/battery.svg", 730, 424, 50), inline("Stage07/magnet.svg", 790, 424, 50),
                 inline("Stage07/paint_can.svg", 850, 424, 50), inline("Stage07/oil_can.svg", 120, 540, 70),
                 inline("Stage07/goggles.svg", 560, 560, 40), inline("Stage07/toy_car.svg", 700, 580, 60),
                 "".join(found_gear(x, y, r) for x, y, r in ((580, 90, 24), (630, 126, 16), (300, 290, 20))),
                 sparkle(360, 240, 16), sparkle(600, 300, 12), sparkle(330, 420, 12)])
heap = f'<g transform="translate(330 250) scale(1.4)">{robot(0)}</g>'  # the robot in pieces, as a visit starts
s.build("\n".join(bg), place, story, first_look=heap, dialogue=[
    ("StartChat07", [D("Inventor Nell", "哎呀，我的机器人帮手摔散了！", "Oh no, my robot helper fell apart!",
                       "たいへん、ロボットの助手がばらばらに！", "哎呀，我的機器人幫手摔散了！"),
                     D("Pip", "我来帮你把零件找回来。", "I'll help you find the pieces.",
                       "部品をさがすのを手伝うよ。", "我來幫你把零件找回來。"),
                     D("Inventor Nell", "每找到一个齿轮，左上角的机器人就修好一点。", "Each gear you find mends a little more of the robot at the top left.",
                       "歯車をひとつ見つけるたびに、左上のロボットが少しずつ直るわ。", "每找到一個齒輪，左上角的機器人就修好一點。")]),
    ("EndChat07", [D("Inventor Nell", "哔哔！它又能走路了。谢谢你！", "Beep beep! It can walk again. Thank you!",
                     "ピピッ！また歩けるようになった。ありがとう！", "嗶嗶！它又能走路了。謝謝你！"),
                   D("Pip", "它在向我招手呢。", "It's waving at me.", "手をふってくれてる。", "它在向我招手呢。"),
                   D("Inventor Nell", "下次带它一起去冒险吧。", "Take it along on your next adventure.",
                     "次の冒険にはいっしょに連れていってね。", "下次帶它一起去冒險吧。")])])
