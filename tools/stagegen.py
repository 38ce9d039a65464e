"""Builds a stage's data files from one script: its scene description (content/scenes, then the scene through
build_scenes.py), the strip and bag icon templates, the pictures, the texts and the dialogue. Stage 0's
description is the model for the cameras and managers; the HUD, panels and chat box are shared part
references; the items, the registry and the stage's own objects are the script's.

Used by the stage scripts next to it (python3 tools/stage03.py and so on), run from the repository root.
"""
import json
import os

import build_scenes
from picture import clear_picture, shape, svg, thumb

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")


# ---- pictures ----

def gear(fill, hub="#fff4d0"):
    teeth = "".join(shape("rect", fill, 2.5, x=44, y=6, width=12, height=20, rx=3,
                          transform=f"rotate({a} 50 50)") for a in range(0, 360, 45))
    return teeth + shape("circle", fill, cx=50, cy=50, r=30) + shape("circle", hub, 2.5, cx=50, cy=50, r=10)


def need_sign(tool_body):
    """A speech bubble with the needed tool drawn small inside."""
    bubble = shape("path", "#ffffff", 4, d="M14 10 H86 Q96 10 96 20 V70 Q96 80 86 80 H60 L50 100 L40 80 H14 "
                                             "Q4 80 4 70 V20 Q4 10 14 10 Z")
    return svg(120, 132, bubble + f'<g transform="translate(27 18) scale(0.46)">{tool_body}</g>', "0 0 100 110")


def write(path, text):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def write_json(path, value, indent=1):
    write(path, json.dumps(value, ensure_ascii=False, indent=indent) + "\n")


def T(cn, en, jp, tc):
    """A text in the four languages."""
    return {"CN": cn, "EN": en, "JP": jp, "TC": tc}


def D(who, cn, en, jp, tc):
    """A dialogue line: the speaker's plain name and the text in the four languages."""
    return (who, T(cn, en, jp, tc))


# ---- scene pieces ----

def radius(size_px):
    """Colliders a little smaller than the picture, never below the smallest easy tap."""
    return round(max(0.36, size_px * 0.00455), 2)


def langs(text, prefix):
    return {f"{prefix}_{k}": text[k] for k in ("CN", "EN", "JP", "TC")}


def sprite(path, order=0, **more):
    return dict({"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}, **more)


def item(name, tag, pos, picture, size, components, active=True):
    o = {"name": name, "position": list(pos),
         "components": [sprite(picture)] + components + [{"type": "CircleCollider2D", "radius": radius(size)}]}
    if tag:
        o["tag"] = tag
        o["layer"] = 6
    if not active:
        o["active"] = False
    return o


class Stage:
    """Collects a stage's items and objects; `build()` writes every file."""

    def __init__(self, number, title, camera, music, ambience, music_change=None):
        self.n = number
        self.dir = f"Stage{number:02}"
        self.title = title
        self.camera = camera
        self.music, self.ambience, self.music_change = music, ambience, music_change
        self.items, self.roots, self.hud = [], [], []
        self.registry = {k: [] for k in ("onlyPartItem", "havePartItem", "targetItem", "actionItem", "actionObject")}
        self.texts = {"stage": number, "title": title, "targets": {}, "tools": {}, "characters": {},
                      "actionObjects": {}}
        self.tool_count = 0
        self.characters = []
        self.target_count = 0
        # What the pictures drawn in the scene (not the icons) go through: picture.rim for a dark stage.
        self.in_scene = lambda body: body

    def pic(self, name):
        return f"Sprites/{self.dir}/{name}.svg"

    def art(self, name, width, height, body, view="0 0 100 100"):
        write(self.pic(name), svg(width, height, body, view))
        return self.pic(name)

    def target(self, name, pos, size, body, found, hint):
        file = name[0].lower() + "".join("_" + c.lower() if c.isupper() else c for c in name[1:])
        scene = self.art(file, size, size, self.in_scene(body))
        icon = self.art(file + "_icon", 96, 96, body)
        ui = self.art(file + "_ui", 192, 192, body)
        slot_x = -224 + 112 * self.target_count
        self.target_count += 1
        write_json(f"Prefabs/{self.dir}/{name}Icon.json", {
            "name": name + "Icon", "position": [slot_x, 0],
            "components": [{"type": "RectTransform", "sizeDelta": [104, 104]},
                           {"type": "Image", "sprite": "Sprites/UI/strip_slot.svg"},
                           dict({"type": "Target_ItemInfo"}, **langs(hint, "tipInfo")),
                           {"type": "Button", "onClick": [{"target": ".", "component": "Target_ItemInfo",
                                                           "method": "onClick"}]}],
            "children": [{"name": "Picture", "position": [0, 0],
                          "components": [{"type": "RectTransform", "sizeDelta": [96, 96]},
                                         {"type": "Image", "sprite": icon, "raycastTarget": False}]}]}, 1)
        self.items.append(item(name, "targetItem", pos, scene, size, [dict(
            {"type": "Click_TargetItem", "icon": f"Prefabs/{self.dir}/{name}Icon", "forUiIcon": ui,
             "haveChat": False, "FXClip": "Sounds/get_chime.wav"}, **langs(found, "tipsInfo"))]))
        self.registry["targetItem"].append("Items/" + name)
        self.texts["targets"][name] = {"found": found, "hint": hint}

    def part(self, name, pos, size, picture):
        self.items.append(item(name, "onlyPart", pos, picture, size,
                               [{"type": "Click_OnlyPart", "FXClip": "Sounds/get_chime.wav"}]))
        self.registry["onlyPartItem"].append("Items/" + name)

    def gears(self, spots, colour_a, colour_b):
        """One gear part at each spot, named gear01.., the two colours by turns."""
        pictures = [self.art("gear_a", 90, 90, self.in_scene(gear(colour_a))),
                    self.art("gear_b", 90, 90, self.in_scene(gear(colour_b)))]
        for i, pos in enumerate(spots):
            self.part(f"gear{i + 1:02}", pos, 90, pictures[i % 2])

    def character(self, name, pos, body, hint, hint_done, shown_name, size=(200, 280)):
        # The figures are drawn 100 x 178 from the hat to the shoes: shrunk into the box, so the legs show.
        view_h = round(100 * size[1] / size[0])
        k = view_h / 178
        body = f'<g transform="translate({50 - 50 * k:.4g} 0) scale({k:.4g})">{self.in_scene(body)}</g>'
        scene = self.art(name, size[0], size[1], body, f"0 0 100 {view_h}")
        self.items.append(item(name, "haveTips", pos, scene, size[0], [dict(
            {"type": "Click_HaveTips", "haveNeedNum": False, "FXClip": "Sounds/item_click.wav"},
            **langs(hint, "tipsInfo"))]))
        self.items[-1]["components"][-1]["radius"] = 0.9
        self.characters.append("Items/" + name)
        self.texts["characters"][name] = {"name": shown_name, "hint": hint, "hintDone": hint_done}

    def tool(self, name, pos, size, body, pickup):
        file = name[0].lower() + "".join("_" + c.lower() if c.isupper() else c for c in name[1:])
        scene = self.art(file, size, size, self.in_scene(body))
        icon = self.art(file + "_icon", 96, 96, body)
        ui = self.art(file + "_ui", 192, 192, body)
        write_json(f"Prefabs/{self.dir}/{name}Icon.json", {
            "name": name + "Icon", "position": [136 * self.tool_count, 0],
            "components": [{"type": "RectTransform", "sizeDelta": [120, 120]},
                           {"type": "Image", "sprite": "Sprites/UI/bag_slot.svg"}, {"type": "BagItemInfo"},
                           {"type": "Button", "onClick": [{"target": ".", "component": "BagItemInfo",
                                                           "method": "onClick"}]}],
            "children": [{"name": "Picture", "position": [0, 0],
                          "components": [{"type": "RectTransform", "sizeDelta": [96, 96]},
                                         {"type": "Image", "sprite": icon, "raycastTarget": False}]}]}, 1)
        self.tool_count += 1
        self.items.append(item(name, "actionItem", pos, scene, size, [dict(
            {"type": "Click_ActionItem", "checkName": name, "icon": f"Prefabs/{self.dir}/{name}Icon",
             "forUiIcon": ui, "FXClip": "Sounds/get_chime.wav"}, **langs(pickup, "tipsInfo"))]))
        self.registry["actionItem"].append("Items/" + name)
        self.texts["tools"][name] = {"pickup": pickup}
        return body

    def action(self, name, pos, size, not_done, done, texts, component="Click_ActionObject",
               done_handlers=("DoneShowHideItem",), restore_handlers=("CommonInitState",), tool=None,
               tool_body=None, need_pos=None, gift=None, fields=None, has_part=True, listed=True):
        """An action object; `gift` is (name, pos, size, body). Returns its object path."""
        file = name[0].lower() + "".join("_" + c.lower() if c.isupper() else c for c in name[1:])
        w, h = size
        view = f"0 0 100 {round(100 * h / w)}"
        first = self.art(file + "_not_done", w, h, self.in_scene(not_done), view)
        second = self.art(file + "_done", w, h, self.in_scene(done), view)
        path = "Items/" + name
        c = {"type": component, "checkName": tool or "", "havePart": has_part, "haveTips": True,
             "orginShowImage": first, "doneShowImage": second, "showSprite": path,
             "doneEvent": [{"target": path, "component": component, "method": m} for m in done_handlers],
             "LoadIsDoneEvent": [{"target": path, "component": component, "method": m} for m in restore_handlers],
             "FXClip": "Sounds/item_click.wav"}
        c.update(langs(texts["notDone"], "notDoneTips"))
        c.update(langs(texts["done"], "doneTips"))
        if not listed:
            c["index"] = -1
        if gift:
            g_name, g_pos, g_size, g_body = gift
            pic = self.art(g_name[0].lower() + g_name[1:], g_size, g_size, self.in_scene(g_body))
            self.items.append({"name": g_name, "position": list(g_pos), "components": [sprite(pic, 5)],
                               "active": False})
            c["hideItem"] = "Items/" + g_name
        if tool:
            need = f"need{tool[0].upper()}{tool[1:]}"
            write(self.pic("need_" + tool.lower()), need_sign(tool_body))
            self.items.append({"name": need, "position": list(need_pos),
                               "components": [sprite(self.pic("need_" + tool.lower()), 5),
                                              {"type": "OnlyCountDown", "countTime": 2}], "active": False})
            c["actionItemNeed"] = "Items/" + need
        c.update(fields or {})
        o = item(name, "actionObject", pos, first, w, [c])
        o["components"][-1]["radius"] = 0.9
        self.items.append(o)
        if listed:
            self.registry["actionObject"].append(path)
            if has_part:
                self.registry["havePartItem"].append(path)
        self.texts["actionObjects"][name] = texts
        return path

    def shake(self, name, pos, size, body):
        pic = self.art(name, size, size, self.in_scene(body))
        self.items.append(item(name, "justShake", pos, pic, size,
                               [{"type": "Click_JustShake", "index": -1, "FXClip": "Sounds/item_click.wav"}]))

    def build(self, background, place, story, dialogue, start_order=None, first_look=""):
        """place: the stage's place drawn 900 x 600, shown shrunk on the stage choice; story: what the clear
        picture draws over it (the character, the items found, the payoff); first_look: what the thumbnail
        adds over the place to show it as a visit starts (the rain, the dark)."""
        write(self.pic("background"), svg(3840, 2160, background))
        write(self.pic("clear"), clear_picture(place + "\n" + story))
        write(f"Sprites/UI/stage_thumb_{self.n:02}.svg", thumb(place + first_look, self.n))
        self.registry["havePartItem"] += self.characters  # after the action objects
        description = self.description(start_order)
        with open(os.path.join(CONTENT, "scenes", self.dir + ".json"), "w", encoding="utf-8") as f:
            f.write(json.dumps(description, ensure_ascii=False, indent=1) + "\n")
        build_scenes.build(self.dir)
        write_json(f"Texts/stage{self.n:02}.json", self.texts, 2)
        write_json(f"Dialogue/stage{self.n:02}.json", {"blocks": [
            {"name": block, "lines": [{"speaker": who, "text": {"": t["CN"], "EN": t["EN"], "JP": t["JP"],
                                                                 "TC": t["TC"]}} for who, t in lines]}
            for block, lines in dialogue]}, 2)
        self.fill_slot("Scenes/build.json", self.n + 1, f"Scenes/{self.dir}")
        self.fill_photo()

    def description(self, start_order):
        """Stage 0's description with this stage's cameras, picture, registry, sounds, items and objects. The
        HUD, chat box and other shared pieces are part references, so they follow the parts, not stage 0."""
        with open(os.path.join(CONTENT, "scenes", "Stage00.json"), encoding="utf-8") as f:
            description = json.load(f)
        description["stage"] = self.n
        if start_order:
            description["startOrder"].update(start_order)
        by_name = {o.get("name"): o for o in description["objects"]}
        x, y = self.camera
        for cam in ("Main Camera", "Virtual Camera"):
            by_name[cam]["position"] = [x, y, -10]
        by_name["Background"]["components"][0]["sprite"] = self.pic("background")
        for c in by_name["Managers"]["components"]:
            if c["type"] == "SceneData":
                c.update(self.registry, index=self.n)
            if c["type"] == "AudioManager":
                c["BGMClip"], c["EAXClip"] = self.music, self.ambience
                if self.music_change:
                    c["BGMClipForChange"] = self.music_change
        by_name["Items"]["children"] = self.items
        hud = by_name["Canvas"]["children"][0]
        hud["children"][5:5] = self.hud  # after the tip box and the found pop-up's place, under the buttons
        by_name["ChatCanvas"]["children"][0]["components"][0]["flowchart"] = f"Dialogue/stage{self.n:02}.json"
        at = description["objects"].index(by_name["Items"])
        description["objects"][at:at] = self.roots
        return description

    @staticmethod
    def fill_slot(path, slot, value):
        full = os.path.join(ROOT, path)
        with open(full, encoding="utf-8") as f:
            slots = json.load(f)
        slots[slot] = value
        with open(full, "w", encoding="utf-8") as f:
            f.write(json.dumps(slots) + "\n")

    def fill_photo(self):
        full = os.path.join(ROOT, "Prefabs/UI/PassStage.json")
        with open(full, encoding="utf-8") as f:
            text = f.read()
        photos = json.loads(text)
        def walk(o):
            for c in o.get("components", []):
                if "donePhoto" in c:
                    old = c["donePhoto"][self.n]
                    c["donePhoto"][self.n] = self.pic("clear")
                    return old
            for ch in o.get("children", []):
                r = walk(ch)
                if r:
                    return r
        old = walk(photos)
        # Only this stage's line of the list changes, so the file keeps its layout.
        lines = text.split("\n")
        inside = [i for i, l in enumerate(lines) if '"donePhoto"' in l][0]
        index = inside + 1 + self.n
        lines[index] = lines[index].replace(f'"{old}"', f'"{self.pic("clear")}"')
        with open(full, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
