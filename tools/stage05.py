#!/usr/bin/env python3
"""Stage 5, "Museum at Night": a gallery after closing time, dark but for the guard's torch and the glow of
the display cases. A bulb in the great floor lamp lights the whole hall. Run from the repository root."""
from picture import arms, face, gear, glow, inline, rim, sparkle
from stagegen import D, Stage, T, shape, write

s = Stage(5, T("夜晚的博物馆", "Museum at Night", "夜の博物館", "夜晚的博物館"), camera=(-2, -2),
          music="Sounds/music_stage05.wav", ambience="Sounds/amb_stage05_night.wav")

# ---- background: a gallery with pillars, paintings, display cases and a tiled floor ----
bg = ['<rect width="3840" height="2160" fill="#4f5d8a"/>',
      '<rect x="0" y="0" width="3840" height="260" fill="#3f4a72"/>',
      shape("rect", "#c9a25a", 0, x=0, y=250, width=3840, height=24)]
for x in range(0, 3840, 640):
    bg.append(shape("rect", "#d8cfc0", 6, x=x + 20, y=270, width=120, height=1380))
    bg.append(shape("rect", "#e8e0d0", 6, x=x, y=240, width=160, height=50))
    bg.append(shape("rect", "#e8e0d0", 6, x=x, y=1620, width=160, height=50))
paintings = [(300, 520, "#e86a5a"), (940, 480, "#5aa05a"), (1580, 520, "#f2c14e"), (2220, 480, "#7fb7d9"),
             (2860, 520, "#c47a7a"), (3500, 480, "#9a9cc7")]
for x, y, c in paintings:
    bg.append(shape("rect", "#c9a25a", 8, x=x - 40, y=y - 40, width=340, height=280))
    bg.append(shape("rect", c, 4, x=x, y=y, width=260, height=200))
    bg.append(shape("circle", "#fff7e6", 0, cx=x + 190, cy=y + 60, r=30, fill_opacity=0.8))
    bg.append(shape("path", "#3b2f4a", 0, d=f"M{x} {y + 200} L{x + 90} {y + 110} L{x + 160} {y + 170} L{x + 210} {y + 130} L{x + 260} {y + 200} Z",
                    fill_opacity=0.5))
for x in (500, 1780, 3060):  # display cases
    bg.append(shape("rect", "#6b4a30", 6, x=x, y=1300, width=420, height=360))
    bg.append(shape("rect", "#bfe3f5", 6, x=x + 20, y=1040, width=380, height=270, fill_opacity=0.55))
bg.append(shape("rect", "#8a7a9a", 6, x=0, y=1660, width=3840, height=500))
bg += [f'<rect x="{x}" y="1660" width="6" height="500" fill="#6a5a7a"/>' for x in range(0, 3840, 240)]
bg += [f'<rect x="0" y="{y}" width="3840" height="6" fill="#6a5a7a"/>' for y in (1800, 1960, 2100)]
# Moonlight from the high windows: pale shafts, so shapes on the floor read before the torch comes.
for x in (320, 1600, 2880):
    bg.append(shape("rect", "#1f2a4a", 6, x=x, y=40, width=180, height=180, rx=90))
    bg.append(f'<polygon points="{x},130 {x + 180},130 {x + 560},2160 {x - 380},2160" fill="#d8e0ff" fill-opacity="0.16"/>')
background = "\n".join(bg)

# ---- the dark and the light ----
s.roots += [
    {"name": "Look", "components": [{"type": "PostProcessVolume", "profile": "Profiles/Dark.json"}]},
    {"name": "GlobalLight", "components": [{"type": "Light2D", "lightType": 0, "color": [0, 0, 0, 1]},
                                           {"type": "Animator", "controller": "Animations/Stage05/globalLight.json"}]},
    # The guard's torch; it goes out once the hall is lit.
    {"name": "MouseLight", "position": [0, -1], "components": [
        {"type": "Light2D", "color": [1, 0.85, 0.5, 1], "intensity": 2.2, "radius": 3}, {"type": "LightFollowMouse"}]},
    {"name": "CaseGlows", "children": [
        {"name": f"Glow{i}", "position": [x / 100 - 19.2 + 2.1, 10.8 - 11.8],
         "components": [{"type": "Light2D", "color": [0.5, 0.8, 1, 1], "intensity": 0.6, "radius": 2.2}]}
        for i, x in enumerate((500, 1780, 3060))]},
]
write("Animations/Stage05/globalLight.json", '{"defaultState": "dark", "states": [\n'
      ' {"name": "dark", "length": 1, "loop": true, "tracks": [{"property": "color", "keys": [[0, [0, 0, 0, 1]]]}]},\n'
      ' {"name": "stage05_globalLight_on", "length": 1.2, "tracks": [{"property": "color", "keys": '
      '[[0, [0, 0, 0, 1]], [1.2, [0.1, 0.08, 0.03, 1]]]}]}]}\n')

# ---- targets, gears, the guard, the bulb and the floor lamp ----
s.in_scene = rim  # a pale rim, so each outline reads in the dark
s.target("vase", (-16.2, -1.8), 110, shape("path", "#7fb7d9", d="M36 10 H64 V22 Q84 40 78 66 Q72 90 50 90 Q28 90 22 66 Q16 40 36 22 Z") +
         shape("path", "none", 3, d="M26 52 Q50 62 74 52"),
         T("一只古老的青花瓶，一点儿裂纹都没有。", "An ancient blue vase without a single crack.",
           "古い青い花びん。ひびひとつない。", "一隻古老的青花瓶，一點兒裂紋都沒有。"),
         T("左边展柜里有只蓝色的瓶子。", "A blue jar stands in the case at the left.",
           "左のケースに青いつぼがあるよ。", "左邊展櫃裡有隻藍色的瓶子。"))
s.target("crown", (-1.1, -1.9), 110, shape("path", "#f2c14e", d="M12 76 L18 30 L36 52 L50 20 L64 52 L82 30 L88 76 Z") +
         shape("circle", "#e86a5a", 2, cx=50, cy=62, r=7) + shape("rect", "#f2c14e", 3, x=12, y=74, width=76, height=12),
         T("国王的金王冠，闪闪发亮！", "The king's golden crown, all a-glitter!", "王さまの金のかんむり、きらきら！", "國王的金王冠，閃閃發亮！"),
         T("中间的展柜里有顶属于国王的东西。", "Something fit for a king rests in the middle case.",
           "まん中のケースに王さまのものがあるよ。", "中間的展櫃裡有頂屬於國王的東西。"))
s.target("ammonite", (11.8, -1.8), 110, shape("circle", "#d2a27a", cx=50, cy=50, r=38) +
         shape("path", "none", 4, d="M50 50 m-6 0 a6 6 0 1 1 12 0 a12 12 0 1 1 -24 0 a20 20 0 1 1 40 0 a28 28 0 1 1 -56 0"),
         T("一块菊石化石，比恐龙还要古老。", "An ammonite fossil, older than the dinosaurs.",
           "アンモナイトの化石。恐竜よりも古い。", "一塊菊石化石，比恐龍還要古老。"),
         T("右边展柜里有个卷卷的石头。", "A curly stone waits in the case at the right.",
           "右のケースにくるくるの石があるよ。", "右邊展櫃裡有個捲捲的石頭。"))
s.target("mask", (6.7, 4.1), 110, shape("path", "#5aa05a", d="M14 20 Q50 4 86 20 Q88 70 50 94 Q12 70 14 20 Z") +
         shape("ellipse", "#3b2f4a", 0, cx=34, cy=42, rx=9, ry=6) + shape("ellipse", "#3b2f4a", 0, cx=66, cy=42, rx=9, ry=6) +
         shape("path", "none", 3, d="M36 70 Q50 78 64 70"),
         T("一张绿色的面具，好像在对你笑。", "A green mask. It seems to smile at you.",
           "緑のお面。こちらに笑いかけているみたい。", "一張綠色的面具，好像在對你笑。"),
         T("一幅画的上方挂着一张脸。", "A face hangs above one of the paintings.",
           "絵の上に顔がかかっているよ。", "一幅畫的上方掛著一張臉。"))
s.target("goldenEgg", (-9.6, -8.7), 100, shape("ellipse", "#f2c14e", cx=50, cy=54, rx=30, ry=38) +
         shape("path", "none", 3, d="M24 50 L36 42 L50 52 L64 42 L76 50"),
         T("一枚金蛋，上面刻着细细的花纹。", "A golden egg with fine patterns cut into it.",
           "金のたまご。細かいもようがほってある。", "一枚金蛋，上面刻著細細的花紋。"),
         T("地板上滚着一个亮亮的蛋。", "A shiny egg has rolled onto the floor.",
           "床にぴかぴかのたまごが転がっているよ。", "地板上滾著一個亮亮的蛋。"))
s.gears([(-13.4, 4.6), (16.9, -8.6)], "#f2c14e", "#7fb7d9")

s.character("guard", (-4.4, -5.0), arms("#3f4a72") + shape("rect", "#3f4a72", x=26, y=70, width=48, height=84, rx=10) +
            shape("circle", "#f6d3b3", cx=50, cy=48, r=20) + face(50, 52) + shape("rect", "#3f4a72", x=28, y=22, width=44, height=14, rx=4) +
            shape("rect", "#2a3050", 2, x=22, y=34, width=56, height=6, rx=3) + shape("circle", "#f2c14e", 2, cx=50, cy=28, r=4) +
            shape("rect", "#8a96a8", x=70, y=90, width=14, height=30, rx=3) + shape("circle", "#ffe08a", 2, cx=77, cy=88, r=7) +
            shape("rect", "#3b2f4a", 0, x=32, y=154, width=14, height=22) + shape("rect", "#3b2f4a", 0, x=54, y=154, width=14, height=22),
            T("停电了！我的手电筒只照得到一小块。大厅里那盏落地灯缺个灯泡。",
              "The power is out! My torch lights only a little patch. The hall's floor lamp is missing its bulb.",
              "停電だ！懐中電灯ではちょっとしか照らせない。ホールのフロアランプは電球がないんだ。",
              "停電了！我的手電筒只照得到一小塊。大廳裡那盞落地燈缺個燈泡。"),
            T("亮堂堂的，真好！现在什么都看得清了。", "Bright as day! Now we can see everything.",
              "明るくなった！これで何でも見える。", "亮堂堂的，真好！現在什麼都看得清了。"),
            T("保安莫斯", "Guard Moss", "警備員のモスさん", "保安莫斯"))

bulb_body = shape("circle", "#fff1a8", cx=50, cy=40, r=26) + shape("rect", "#8a96a8", x=38, y=62, width=24, height=22, rx=3) + \
    shape("path", "none", 3, d="M40 70 H60 M40 77 H60 M44 44 Q50 30 56 44")
s.tool("bulb", (15.6, 4.9), 90, bulb_body,
       T("一只灯泡，还是好的！", "A light bulb, and it still works!", "電球だ。まだ使える！", "一隻燈泡，還是好的！"))
lamp = lambda shade, glow: (glow + shape("path", shade, d="M26 10 H74 L88 48 H12 Z") + shape("rect", "#6b4a30", x=46, y=48, width=8, height=120) +
                            shape("ellipse", "#6b4a30", cx=50, cy=170, rx=30, ry=8))
s.action("floorLamp", (2.6, -5.1), (120, 220), lamp("#a89a80", ""),
         lamp("#ffe9a8", shape("circle", "#fff1a8", 0, cx=50, cy=44, r=46, fill_opacity=0.5) +
              shape("circle", "#fff1a8", 2, cx=50, cy=52, r=10)),
         {"notDone": T("落地灯没有灯泡，一片漆黑。", "The floor lamp has no bulb. All is dark.",
                       "フロアランプに電球がない。まっくらだ。", "落地燈沒有燈泡，一片漆黑。"),
          "done": T("啪！灯亮了，整个大厅都亮起来了。", "Click! The lamp comes on and lights the whole hall.",
                    "パチッ！明かりがついて、ホールじゅうが明るくなった。", "啪！燈亮了，整個大廳都亮起來了。")},
         component="ActionObj_ForLight_00", done_handlers=("DoneForLight",), restore_handlers=("InitStateForLight",),
         tool="bulb", tool_body=bulb_body, need_pos=(4.2, -3.2),
         fields={"globalVolume": "Look", "darkProfile": "Profiles/Dark.json", "lightProfile": "Profiles/Lit.json",
                 "globalLight": "GlobalLight", "mouseLight": "MouseLight"})
s.shake("bench", (-12.8, -7.0), 160, shape("rect", "#8a5a3a", x=6, y=44, width=88, height=14, rx=4) +
        shape("rect", "#6b4a30", x=14, y=58, width=10, height=30) + shape("rect", "#6b4a30", x=76, y=58, width=10, height=30))

# ---- the clear picture: the hall lit by the mended floor lamp, Moss and the treasures safe ----
place = "".join(['<rect width="900" height="600" fill="#4f5d8a"/>', '<rect width="900" height="70" fill="#3f4a72"/>',
                 shape("rect", "#c9a25a", 0, x=0, y=66, width=900, height=8),
                 "".join(shape("rect", "#d8cfc0", 4, x=x, y=74, width=36, height=380) +
                         shape("rect", "#e8e0d0", 4, x=x - 8, y=66, width=52, height=18) +
                         shape("rect", "#e8e0d0", 4, x=x - 8, y=444, width=52, height=18) for x in (20, 300, 570, 844)),
                 "".join(shape("rect", "#c9a25a", 5, x=x, y=120, width=150, height=120) +
                         shape("rect", c, 3, x=x + 14, y=134, width=122, height=92) +
                         shape("circle", "#fff7e6", 0, cx=x + 100, cy=160, r=12) +
                         shape("path", "#3b2f4a", 0, d=f"M{x + 14} 226 L{x + 54} 180 L{x + 84} 206 L{x + 136} 226 Z", fill_opacity=0.5)
                         for x, c in ((100, "#e86a5a"), (380, "#5aa05a"), (650, "#7fb7d9"))),
                 '<rect x="0" y="460" width="900" height="140" fill="#8a7a9a"/>',
                 "".join(f'<rect x="{x}" y="460" width="4" height="140" fill="#6a5a7a"/>' for x in range(60, 900, 90)),
                 '<rect x="0" y="520" width="900" height="4" fill="#6a5a7a"/>'])
case = lambda x, item: (shape("rect", "#6b4a30", 4, x=x - 60, y=400, width=120, height=90) +
                        shape("rect", "#bfe3f5", 4, x=x - 54, y=320, width=108, height=80, fill_opacity=0.55) +
                        inline(f"Stage05/{item}_ui.svg", x, 394, 60))
story = "".join([glow(450, 300, 300, "#fff1a8", 3, 0.16), inline("Stage05/floor_lamp_done.svg", 450, 560, 330),
                 case(175, "vase"), case(730, "crown"), case(600, "ammonite"),
                 inline("Stage05/guard.svg", 300, 580, 240), inline("Stage05/mask_ui.svg", 455, 112, 60),
                 inline("Stage05/golden_egg_ui.svg", 800, 580, 60), inline("Stage05/bulb_ui.svg", 560, 580, 46),
                 "".join(gear(x, y, r) for x, y, r in ((60, 300, 20), (860, 300, 16))),
                 sparkle(360, 300, 14), sparkle(560, 250, 12), sparkle(820, 520, 12)])
night = ('<rect width="900" height="600" fill="#141a3a" fill-opacity="0.6"/>' + glow(560, 380, 150, "#ffe9a8", 3, 0.25))
s.build(background, place, story, first_look=night, dialogue=[
    ("StartChat05", [D("Guard Moss", "嘘——是谁？哦，是个小探险家。", "Shh, who's there? Oh, a little explorer.",
                       "しーっ、だれだ？おや、小さな探検家か。", "噓——是誰？哦，是個小探險家。"),
                     D("Guard Moss", "停电了，我的手电筒只能照亮一小片。", "The power is out, and my torch lights only a little patch.",
                       "停電でね、懐中電灯では少ししか照らせないんだ。", "停電了，我的手電筒只能照亮一小片。"),
                     D("Pip", "我帮您找个灯泡，把大厅点亮！", "I'll find you a bulb and light up the hall!",
                       "電球をさがして、ホールを明るくしよう！", "我幫您找個燈泡，把大廳點亮！")]),
    ("EndChat05", [D("Guard Moss", "宝贝们都安然无恙，谢谢你！", "Every treasure is safe and sound. Thank you!",
                     "宝物はみんな無事だ。ありがとう！", "寶貝們都安然無恙，謝謝你！"),
                   D("Pip", "博物馆真是个神奇的地方。", "A museum is a wonderful place.", "博物館ってすてきな場所だね。", "博物館真是個神奇的地方。"),
                   D("Guard Moss", "明天白天再来看看吧。", "Come back and see it by day tomorrow.",
                     "明日、昼間にまた見においで。", "明天白天再來看看吧。")])])
