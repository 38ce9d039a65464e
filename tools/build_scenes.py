#!/usr/bin/env python3
"""Writes every scene of assets/Scenes from its description in content/scenes and the shared parts in
content/parts. Run from anywhere after changing a description or a part:
    python3 tools/build_scenes.py [NAME...]      (default: every description; NAME is e.g. Stage03)

A description is a scene file (docs/scene-format.md) whose object entries may also be part references:
    {"part": "hud/pause_button"}                     the object of content/parts/hud/pause_button.json
    {"part": "hud/tip_info", "position": [0, 120]}   the same with its top-level keys replaced
In a part's strings, ${stage} is the description's two-digit "stage" number and ${title} the stage's English
title from Texts/stageNN.json. The "stage" key itself is not written to the scene.

Scenes in assets/Scenes are generated: edit the description or the part, never the scene. The test
generated_files_match_their_sources reruns every generator and fails on any difference.
"""
import copy
import json
import os
import sys

TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ASSETS = os.path.join(TOP, "assets")
DESCRIPTIONS = os.path.join(TOP, "content", "scenes")
PARTS = os.path.join(TOP, "content", "parts")


class DescriptionError(Exception):
    pass


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def load_part(name, cache):
    if name not in cache:
        path = os.path.join(PARTS, name + ".json")
        if not os.path.isfile(path):
            raise DescriptionError(f"no part '{name}' ({path})")
        cache[name] = read_json(path)
    return cache[name]


def substitute(value, words):
    if isinstance(value, str):
        for key, text in words.items():
            value = value.replace("${" + key + "}", text)
        if "${" in value:
            raise DescriptionError(f"'{value}': a placeholder this description does not define")
        return value
    if isinstance(value, list):
        return [substitute(v, words) for v in value]
    if isinstance(value, dict):
        return {k: substitute(v, words) for k, v in value.items()}
    return value


def expand(entry, words, cache, chain=()):
    """One object entry with its part references (and theirs) replaced by the parts' objects."""
    if "part" in entry:
        name = entry["part"]
        if name in chain:
            raise DescriptionError(f"part '{name}' contains itself")
        obj = substitute(copy.deepcopy(load_part(name, cache)), words)
        obj.update({k: v for k, v in entry.items() if k != "part"})
        return expand(obj, words, cache, chain + (name,))
    if "children" in entry:
        entry = dict(entry, children=[expand(c, words, cache, chain) for c in entry["children"]])
    return entry


def words_for(description):
    if "stage" not in description:
        return {}
    stage = description["stage"]
    texts = read_json(os.path.join(ASSETS, "Texts", f"stage{stage:02}.json"))
    return {"stage": f"{stage:02}", "title": texts["title"]["EN"]}


def scene_from(description, cache=None):
    cache = {} if cache is None else cache
    words = words_for(description)
    scene = {k: v for k, v in description.items() if k != "stage"}
    scene["objects"] = [expand(o, words, cache) for o in description["objects"]]
    return scene


def scene_text(scene):
    return json.dumps(scene, ensure_ascii=False, indent=1) + "\n"


def build(name, cache=None):
    description = read_json(os.path.join(DESCRIPTIONS, name + ".json"))
    try:
        text = scene_text(scene_from(description, cache))
    except DescriptionError as e:
        raise DescriptionError(f"content/scenes/{name}.json: {e}") from None
    with open(os.path.join(ASSETS, "Scenes", name + ".json"), "w", encoding="utf-8") as f:
        f.write(text)


def main(names):
    names = names or sorted(f[:-5] for f in os.listdir(DESCRIPTIONS) if f.endswith(".json"))
    cache = {}
    try:
        for name in names:
            build(name, cache)
    except DescriptionError as e:
        sys.exit(str(e))


if __name__ == "__main__":
    main(sys.argv[1:])
