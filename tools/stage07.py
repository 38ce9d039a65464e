#!/usr/bin/env python3
"""Stage 7, "Clock Tower Workshop": the clockmaker's attic under the tower. Every gear brought back moves the
repair picture of the tower clock on; the part counter shows the repair as a percentage. Run from the
repository root."""
from stagegen import D, Stage, T, thumb, gear, shape

s = Stage(7, T("钟楼工坊", "Clock Tower Workshop", "時計塔の工房", "鐘樓工坊"), camera=(0, -2),
          music="Sounds/music_stage07.wav", ambience="Sounds/amb_stage07_workshop.wav")


def clock_face(stage):
    """The tower clock as the repair goes on: 0 cracked and bare ... 4 whole, gilded and shining."""
    rim = "#c9a25a" if stage >= 4 else "#8a6a4a"
    parts = [shape("circle", "#ffe08a", 0, cx=100, cy=100, r=96, fill_opacity=0.6) if stage >= 4 else "",
             shape("circle", rim, 8, cx=100, cy=100, r=84),
             shape("circle", "#fff7e6" if stage >= 1 else "#d8cfc0", 5, cx=100, cy=100, r=68)]
    if stage == 0:
        parts.append(shape("path", "none", 4, d="M60 50 L90 92 L76 120 L104 150"))
    if stage >= 1:
        parts += [shape("rect", "#3b2f4a", 0, x=97, y=36, width=6, height=14),
                  shape("rect", "#3b2f4a", 0, x=97, y=150, width=6, height=14),
                  shape("rect", "#3b2f4a", 0, x=36, y=97, width=14, height=6),
                  shape("rect", "#3b2f4a", 0, x=150, y=97, width=14, height=6)]
    if stage >= 2:
        parts += [shape("rect", "#3b2f4a", 2, x=96, y=52, width=8, height=52, rx=3),
                  shape("rect", "#3b2f4a", 2, x=96, y=96, width=40, height=8, rx=3),
                  shape("circle", "#e86a5a", 2, cx=100, cy=100, r=7)]
    if stage >= 3:
        parts += [f'<g transform="translate(6 130) scale(0.5)">{gear("#f2c14e")}</g>',
                  f'<g transform="translate(144 130) scale(0.5)">{gear("#7fb7d9")}</g>']
    if stage >= 4:
        parts += [shape("polygon", "#ffd84a", 2, points=f"{x},{y - 10} {x + 4},{y} {x},{y + 10} {x - 4},{y}")
                  for x, y in [(24, 24), (176, 24), (100, 8)]]
    return "".join(parts)


pictures = [s.art(f"repair_{k}", 200, 200, clock_face(k), "0 0 200 200") for k in range(5)]
s.hud.append({"name": "Repair", "position": [-500, 170], "components": [
    {"type": "RectTransform", "sizeDelta": [200, 200]},
    {"type": "Image", "sprite": pictures[0], "raycastTarget": False},
    {"type": "ChangeStateImg", "stateImg": pictures, "progressShowImg": [0, 4, 8, 12, 16],
     "selfImg": "Canvas/HUD/Repair"},
    {"type": "ChangeIconState"}]})

# ---- background: plank walls under roof beams, shelves of clocks, the floor ----
bg = ['<rect width="3840" height="2160" fill="#b98a5e"/>']
bg += [f'<rect x="{x}" y="0" width="236" height="1700" fill="{c}"/>'
       for x, c in zip(range(0, 3840, 240), ["#c4956a", "#b48558"] * 8)]
bg += [shape("polygon", "#7a5236", 8, points="0,0 1920,0 0,700"), shape("polygon", "#7a5236", 8, points="3840,0 1920,0 3840,700")]
bg += [shape("rect", "#6b4a30", 6, x=x, y=0, width=60, height=1700) for x in (600, 1890, 3180)]
for y in (560, 1000):
    bg.append(shape("rect", "#8a5a3a", 6, x=120, y=y, width=1100, height=40))
    bg.append(shape("rect", "#8a5a3a", 6, x=2620, y=y, width=1100, height=40))
for cx, cy, r in [(300, 470, 70), (560, 490, 50), (860, 460, 80), (2800, 470, 60), (3120, 480, 70),
                  (3500, 460, 80), (420, 920, 60), (980, 930, 50), (3000, 920, 70), (3400, 930, 55)]:
    bg.append(shape("circle", "#fff7e6", 6, cx=cx, cy=cy, r=r))
    bg.append(f'<path d="M{cx} {cy} V{cy - r * 0.7} M{cx} {cy} H{cx + r * 0.5}" stroke="#3b2f4a" stroke-width="6"/>')
bg.append(shape("circle", "#8a6a4a", 10, cx=1920, cy=620, r=360))
bg.append(shape("circle", "#d8cfc0", 8, cx=1920, cy=620, r=290))
bg.append('<path d="M1800 420 L1900 600 L1850 720 L1960 860" stroke="#3b2f4a" stroke-width="8" fill="none"/>')
bg.append(shape("rect", "#9a6a44", 8, x=0, y=1700, width=3840, height=460))
bg += [f'<rect x="0" y="{y}" width="3840" height="8" fill="#7a5236"/>' for y in (1820, 1960, 2080)]
bg.append(shape("rect", "#7a5236", 8, x=1300, y=1380, width=1240, height=80))
bg += [shape("rect", "#7a5236", 6, x=x, y=1460, width=60, height=260) for x in (1340, 2440)]
bg.append(shape("rect", "#ffe9a8", 6, x=2700, y=1150, width=220, height=260, rx=20))
background = "\n".join(bg)

# ---- targets, gears, the clockmaker, the oil can and the cuckoo clock ----
s.target("hourglass", (-15.3, 5.4), 110, shape("path", "#f2e0b0", d="M26 12 H74 Q74 42 54 50 Q74 58 74 88 H26 Q26 58 46 50 Q26 42 26 12 Z") +
         shape("rect", "#7a5236", 2, x=20, y=6, width=60, height=8) + shape("rect", "#7a5236", 2, x=20, y=86, width=60, height=8) +
         shape("path", "#e0b050", 0, d="M36 80 Q50 66 64 80 Z"),
         T("一只沙漏，沙子正慢慢往下流。", "An hourglass. The sand trickles slowly down.",
           "砂時計。砂がゆっくり落ちていく。", "一隻沙漏，沙子正慢慢往下流。"),
         T("左边高高的架子上，有东西在计时。", "Something keeps time on the high shelf at the left.",
           "左の高いたなで、なにかが時をはかっているよ。", "左邊高高的架子上，有東西在計時。"))
s.target("pocketWatch", (3.2, -5.9), 100, shape("circle", "#f2c14e", cx=50, cy=56, r=34) + shape("circle", "#fff7e6", 2, cx=50, cy=56, r=26) +
         shape("rect", "#f2c14e", 2, x=44, y=12, width=12, height=10, rx=3) + shape("path", "none", 3, d="M50 56 V38 M50 56 H64"),
         T("一块金怀表，滴答滴答走得正准。", "A golden pocket watch, ticking right on time.",
           "金の懐中時計。チクタク正確に動いている。", "一塊金懷錶，滴答滴答走得正準。"),
         T("工作台底下有个圆圆亮亮的东西。", "Something round and shiny lies under the workbench.",
           "作業台の下に丸くてぴかぴかのものがあるよ。", "工作台底下有個圓圓亮亮的東西。"))
s.target("glasses", (-3.3, -3.4), 100, shape("circle", "#d8eef8", cx=28, cy=54, r=18) + shape("circle", "#d8eef8", cx=72, cy=54, r=18) +
         shape("path", "none", 3, d="M46 52 Q50 46 54 52 M10 50 L2 40 M90 50 L98 40"),
         T("爷爷的老花镜，原来在这里！", "Grandpa's reading glasses, right here!",
           "おじいさんの老眼鏡、ここにあった！", "爺爺的老花鏡，原來在這裡！"),
         T("工作台上有一副小圆镜片。", "Two little round lenses wait on the workbench.",
           "作業台の上に丸いレンズがふたつ。", "工作台上有一副小圓鏡片。"))
s.target("bell", (12.3, 1.2), 110, shape("path", "#f2c14e", d="M50 14 Q24 18 24 58 L16 74 H84 L76 58 Q76 18 50 14 Z") +
         shape("circle", "#c99a2e", 2, cx=50, cy=82, r=8) + shape("rect", "#7a5236", 2, x=44, y=6, width=12, height=10, rx=3),
         T("报时用的小铜铃，叮——当！", "A little brass chime bell. Ding, dong!",
           "時を知らせる小さな鐘。キーン、コーン！", "報時用的小銅鈴，叮——噹！"),
         T("右边下层架子上有会响的东西。", "Something that rings sits on the lower shelf at the right.",
           "右の下のたなに鳴るものがあるよ。", "右邊下層架子上有會響的東西。"))
s.target("candle", (8.9, -2.7), 100, shape("rect", "#fff7e6", x=38, y=40, width=24, height=48, rx=4) +
         shape("path", "#ffb347", 2, d="M50 14 Q62 30 50 38 Q38 30 50 14 Z") + shape("ellipse", "#c9703f", 2, cx=50, cy=90, rx=26, ry=6),
         T("一根蜡烛，修钟到深夜也不怕黑。", "A candle, for mending clocks late into the night.",
           "ろうそく。夜おそくまで時計を直せるね。", "一根蠟燭，修鐘到深夜也不怕黑。"),
         T("发光的窗户旁边有一点火光。", "A little flame flickers by the glowing window.",
           "光る窓のそばに小さな火があるよ。", "發光的窗戶旁邊有一點火光。"))

spots = [(-17.6, -9.0), (-13.8, -6.2), (-11.0, 2.4), (-8.3, -9.4), (-6.0, -1.0), (-1.2, -7.6), (1.2, 3.8),
         (5.6, -9.3), (6.6, 0.2), (10.6, -7.8), (14.1, -3.6), (16.8, 6.4), (-17.8, 7.8), (17.6, -9.2)]
s.gears(spots, "#f2c14e", "#c9a25a")

s.character("clockmaker", (-9.0, -4.4), shape("rect", "#6b8f71", x=26, y=70, width=48, height=84, rx=12) +
            shape("circle", "#f6d3b3", cx=50, cy=48, r=22) + shape("path", "#ffffff", 2, d="M30 56 Q50 84 70 56 Q60 66 50 64 Q40 66 30 56 Z") +
            shape("circle", "#d8eef8", 2, cx=42, cy=44, r=6) + shape("circle", "#d8eef8", 2, cx=58, cy=44, r=6) +
            shape("path", "#ffffff", 2, d="M28 36 Q50 14 72 36 Q60 28 50 30 Q40 28 28 36 Z") +
            shape("rect", "#8a5a3a", 2, x=34, y=100, width=32, height=24, rx=4) +
            shape("rect", "#3b2f4a", 0, x=32, y=154, width=14, height=22) + shape("rect", "#3b2f4a", 0, x=54, y=154, width=14, height=22),
            T("钟楼的大钟坏了，齿轮滚得满屋都是。帮我捡回来好吗？",
              "The tower clock broke and its gears rolled all over the room. Will you bring them back?",
              "時計塔の大時計がこわれて、歯車が部屋じゅうに転がった。拾ってくれるかい？",
              "鐘樓的大鐘壞了，齒輪滾得滿屋都是。幫我撿回來好嗎？"),
            T("听，大钟又开始走了！", "Listen: the great clock is ticking again!",
              "聞いてごらん、大時計がまた動きだした！", "聽，大鐘又開始走了！"),
            T("钟表匠蒂克爷爷", "Grandpa Tick", "時計職人のチックじいさん", "鐘錶匠蒂克爺爺"))

oil_body = shape("path", "#8a96a8", d="M20 50 Q20 90 50 90 Q80 90 80 50 Z") + shape("rect", "#8a96a8", x=30, y=40, width=40, height=12, rx=3) + \
    shape("path", "#8a96a8", 3, d="M72 52 L96 28 L92 24 L68 46") + shape("path", "none", 3, d="M30 40 Q50 10 70 40")
s.tool("oilCan", (16.4, -6.4), 100, oil_body,
       T("一只油壶，能让生锈的东西重新转起来。", "An oil can. It gets rusty things moving again.",
         "油さし。さびたものをまた動かせる。", "一隻油壺，能讓生鏽的東西重新轉起來。"))
cuckoo = lambda door: (shape("path", "#8a5a3a", d="M10 40 L50 8 L90 40 Z") + shape("rect", "#a8744c", x=18, y=38, width=64, height=70) +
                       shape("circle", "#fff7e6", 3, cx=50, cy=84, r=16) + door +
                       shape("rect", "#3b2f4a", 0, x=36, y=108, width=4, height=24) + shape("rect", "#3b2f4a", 0, x=60, y=108, width=4, height=24))
s.action("cuckooClock", (0.2, 1.8), (160, 220),
         cuckoo(shape("rect", "#6b4a30", 3, x=38, y=46, width=24, height=22)),
         cuckoo(shape("rect", "#3b2f4a", 3, x=38, y=46, width=24, height=22) + shape("rect", "#6b4a30", 3, x=22, y=46, width=14, height=22)),
         {"notDone": T("布谷鸟钟的小门锈住了，得上点油。", "The cuckoo clock's little door has rusted shut. It needs oil.",
                       "鳩時計の小さな扉がさびついている。油がいるね。", "布穀鳥鐘的小門鏽住了，得上點油。"),
          "done": T("吱呀——布谷！布谷！小鸟飞出来报时啦。", "Creak... cuckoo! Cuckoo! The bird pops out to tell the time.",
                    "ギィ……カッコー！カッコー！鳥が時を知らせに出てきた。", "吱呀——布穀！布穀！小鳥飛出來報時啦。")},
         tool="oilCan", tool_body=oil_body, need_pos=(2.0, 3.6),
         gift=("cuckoo", (0.2, 3.9), 80, shape("ellipse", "#7fb7d9", cx=50, cy=56, rx=30, ry=22) +
               shape("circle", "#7fb7d9", cx=72, cy=40, r=14) + shape("polygon", "#f28c28", 2, points="84,40 98,44 84,48") +
               shape("circle", "#3b2f4a", 0, cx=74, cy=37, r=3)))
s.shake("toolbox", (-0.9, -8.4), 140, shape("rect", "#e0483a", x=10, y=40, width=80, height=48, rx=6) +
        shape("path", "none", 5, d="M36 40 V26 H64 V40") + shape("rect", "#3b2f4a", 0, x=10, y=58, width=80, height=4))

clear = "\n".join(['<rect width="900" height="600" fill="#8fd0f0"/>',
                   shape("rect", "#c98f6b", 8, x=340, y=160, width=220, height=440),
                   shape("polygon", "#7a5236", 8, points="320,170 450,40 580,170"),
                   f'<g transform="translate(350 190)">{clock_face(4)}</g>',
                   shape("rect", "#5aa05a", 6, x=0, y=540, width=900, height=60)])
thumbnail = thumb("#c4956a", "\n".join([
                   f'<g transform="translate(70 40) scale(0.5)">{clock_face(2)}</g>',
                   f'<g transform="translate(28 110) scale(0.45)">{gear("#f2c14e")}</g>',
                   f'<g transform="translate(168 110) scale(0.45)">{gear("#c9a25a")}</g>']))
s.build("\n".join(bg), clear, thumbnail, [
    ("StartChat07", [D("Grandpa Tick", "哎哟，大钟停了，全镇的人都不知道几点了！", "Oh my, the great clock has stopped. Nobody in town knows the time!",
                       "やれやれ、大時計が止まって町のみんなが時間をわからない！", "哎喲，大鐘停了，全鎮的人都不知道幾點了！"),
                     D("Pip", "我来帮您把齿轮找回来。", "I'll help you find the gears.",
                       "歯車をさがすのを手伝います。", "我來幫您把齒輪找回來。"),
                     D("Grandpa Tick", "每找到一个，左上角的钟面就修好一点。", "Each one you find mends a little more of the clock face at the top left.",
                       "ひとつ見つけるたびに、左上の文字盤が少しずつ直るよ。", "每找到一個，左上角的鐘面就修好一點。")]),
    ("EndChat07", [D("Grandpa Tick", "当——当——大钟又响了！谢谢你。", "Dong, dong! The great clock rings again. Thank you.",
                     "ゴーン、ゴーン！大時計がまた鳴った。ありがとう。", "噹——噹——大鐘又響了！謝謝你。"),
                   D("Pip", "修好的钟真好听。", "A mended clock sounds lovely.", "直った時計はいい音だね。", "修好的鐘真好聽。"),
                   D("Grandpa Tick", "去外面看看吧，城里正热闹呢。", "Go and look outside: the town is lively tonight.",
                     "外を見ておいで、町はにぎやかだよ。", "去外面看看吧，城裡正熱鬧呢。")])])
