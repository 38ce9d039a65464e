#!/usr/bin/env python3
"""Gives every interface button of the menus and stages its hover frame: a `ShowPickFrame` on the button and
an inactive child "PickFrame" 16 px larger than it. Buttons that already have one are left as they are, so
the tool can run again after new buttons or stages arrive. Run from the repository root:
    python3 tools/add_hover_frames.py [FILE...]    (default: every scene and every panel template)
"""
import glob
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
SKIP_SCENES = {"Demo.json", "DemoDesktop.json"}
# Strip and bag icons are buttons too, but they sit in a row and show their own slot.
SKIP_COMPONENTS = {"Target_ItemInfo", "BagItemInfo"}


def frame_for(button):
    size = next((c.get("sizeDelta") for c in button["components"] if c["type"] == "RectTransform"), None)
    if not size:
        return None
    return {"name": "PickFrame", "active": False, "position": [0, 0], "components": [
        {"type": "RectTransform", "sizeDelta": [size[0] + 16, size[1] + 16]},
        {"type": "Image", "sprite": "Sprites/UI/pick_frame.svg", "raycastTarget": False}]}


def walk(o, path, added):
    types = {c["type"] for c in o.get("components", [])}
    if "Button" in types and "ShowPickFrame" not in types and not types & SKIP_COMPONENTS:
        frame = frame_for(o)
        if frame:
            o.setdefault("children", []).append(frame)
            o["components"].append({"type": "ShowPickFrame", "pickImg": path + "/PickFrame"})
            added.append(path)
    for child in o.get("children", []):
        walk(child, f"{path}/{child['name']}" if path else child["name"], added)


def stage_number(scene):
    for root in scene["objects"]:
        for c in root.get("components", []):
            if c["type"] == "SceneData":
                return c.get("index")
    return None


def title_banner(stage):
    table = f"Texts/stage{stage:02}.json"
    with open(os.path.join(ROOT, table), encoding="utf-8") as f:
        title = json.load(f)["title"]["EN"]
    return {"name": "StageTitle", "position": [0, 40], "components": [
        {"type": "RectTransform", "sizeDelta": [760, 160]},
        {"type": "Image", "sprite": "Sprites/UI/stage_title_ribbon.svg", "raycastTarget": False},
        {"type": "Animator", "controller": "Animations/StageTitle.json"},
        {"type": "StageTitle", "animator": "Canvas/HUD/StageTitle"}],
        "children": [{"name": "Title", "position": [0, 0], "components": [
            {"type": "RectTransform", "sizeDelta": [600, 70]},
            {"type": "Text", "text": title, "fontSize": 40, "alignment": 4, "color": "#3B2F4A", "raycastTarget": False},
            {"type": "LocalizedText", "table": table, "key": "title"}]}]}


def has_component(o, type_name):
    return any(c["type"] == type_name for c in o.get("components", [])) or \
        any(has_component(child, type_name) for child in o.get("children", []))


def add_title_banner(scene, added):
    stage = stage_number(scene)
    if any(has_component(root, "StageTitle") for root in scene["objects"]):
        return  # stage 10 has a banner of its own
    canvas = next((o for o in scene["objects"] if o["name"] == "Canvas"), None)
    hud = next((o for o in (canvas or {}).get("children", []) if o["name"] == "HUD"), None)
    if stage is None or hud is None:
        return
    hud.setdefault("children", []).append(title_banner(stage))
    added.append("Canvas/HUD/StageTitle")


def find(o, path):
    for name in path.split("/"):
        o = next((c for c in o.get("children", []) if c["name"] == name), None)
        if o is None:
            return None
    return o


def localise(o, table, key):
    if o is None or any(c["type"] == "LocalizedText" for c in o["components"]):
        return False
    at = next(i for i, c in enumerate(o["components"]) if c["type"] == "Text") + 1
    o["components"].insert(at, {"type": "LocalizedText", "table": table, "key": key})
    return True


def localise_shared_captions(scene, added):
    stage = stage_number(scene)
    roots = {o["name"]: o for o in scene["objects"]}
    if stage is None or "Canvas" not in roots or "ChatCanvas" not in roots:
        return
    for root, path, table, key in [("Canvas", "HUD/TipInfo/Text", f"Texts/stage{stage:02}.json", "title"),
                                   ("ChatCanvas", "Chat/Box/Next", "Texts/ui.json", "dialogue.next")]:
        if localise(find(roots[root], path), table, key):
            added.append(f"{root}/{path}")


def add_shared_ui(file):
    with open(file, encoding="utf-8") as f:
        text = f.read()
    data = json.loads(text)
    added = []
    if "objects" in data:  # a scene: paths from the scene root
        add_title_banner(data, added)
        localise_shared_captions(data, added)
        for root in data["objects"]:
            walk(root, root["name"], added)
    else:  # a template: paths from the template's root, without its name
        for child in data.get("children", []):
            walk(child, child["name"], added)
    if added:
        indent = 1 if text.startswith("{\n \"") else 2
        with open(file, "w", encoding="utf-8") as f:
            f.write(json.dumps(data, ensure_ascii=False, indent=indent) + "\n")
    return added


def main(files):
    if not files:
        files = [f for f in sorted(glob.glob(os.path.join(ROOT, "Scenes", "*.json")))
                 if os.path.basename(f) not in SKIP_SCENES and os.path.basename(f) != "build.json"]
        files += sorted(glob.glob(os.path.join(ROOT, "Prefabs", "UI", "*.json")))
    for file in files:
        for path in add_shared_ui(file):
            print(f"{os.path.relpath(file, ROOT)}: {path}")


if __name__ == "__main__":
    main(sys.argv[1:])
