#!/usr/bin/env bash
# Remakes the per-language shots of the README from a build, each from a save seeded with the language
# (languageID 0 Simplified Chinese, 1 English, 2 Japanese, 3 Traditional Chinese):
#   docs/screenshots/LANG-stage-choice.png          the stage choice, stage 1 waiting for its ad
#   docs/screenshots/dialogue/stageNN-LANG.png      the stage's opening dialogue, its speaker in the name tab
#   docs/screenshots/dialogue/stageNN-LANG-bubble.png  the stage's character's tip bubble (not in the dog stage)
# Usage: docs/screenshots/dialogue-languages.sh [build/release/lookout]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
lookout="${1:-$root/build/release/lookout}"
cd "$root"
out=docs/screenshots
mkdir -p "$out/dialogue"

# A fresh save in a new folder, in the language `$1`; stage 1's pending ad is set in it.
seed() {
  local data
  data="$(mktemp -d)"
  # The title writes no save; entering a stage does.
  printf 'frames 3\nclick Canvas/StartButton\nframes 3\nclick Canvas/Panels/ChooseStageMenu/Stages/Stage00/Play\nwait 1\n' |
    "$lookout" --headless --data-dir "$data" --script - >/dev/null 2>&1
  python3 - "$data/ThereIsNoSaveFileHere.json" "$1" <<'PY'
import json, sys
path, language = sys.argv[1], int(sys.argv[2])
save = json.load(open(path))
save["languageID"] = language
save["dataList"] = [dict(r, isPlay=False) for r in save["dataList"]]
save["dataList"][1]["isPlayedAds"] = False
json.dump(save, open(path, "w"))
PY
  echo "$data"
}

# The script of one stage's shots: the first line of its opening dialogue, then the dialogue read to its
# end and the character tapped.
stage_script() {
  python3 - "$1" "$2" <<'PY'
import json, sys
stage, lang = int(sys.argv[1]), sys.argv[2]
chart = json.load(open(f"assets/Dialogue/stage{stage:02}.json"))
opening = next(b for b in chart["blocks"] if b["name"] == f"StartChat{stage:02}")
scene = json.load(open(f"assets/Scenes/Stage{stage:02}.json"))
def speakers(o, path):
    path = f"{path}/{o['name']}" if path else o["name"]
    found = [path] if any(c["type"] == "Click_HaveTips" for c in o.get("components", [])) else []
    return found + [p for c in o.get("children", []) for p in speakers(c, path)]
character = [p for o in scene["objects"] for p in speakers(o, "")]
shot = f"docs/screenshots/dialogue/stage{stage:02}-{lang}"
print("frames 10")
print(f"screenshot {shot}.png")
print("click ChatCanvas/Chat/Box\n" * len(opening["lines"]), end="")
if any(o["name"] == "Canvas" and any(c["name"] == "Story" for c in o.get("children", [])) for o in scene["objects"]):
    print("click Canvas/Story/Close")
if character:
    print("wait 4")
    if stage != 8:  # the boss stage's camera stays put
        print(f"pan-to {character[0]}")
    print(f"tap-object {character[0]}\nframes 20\nscreenshot {shot}-bubble.png")
PY
}

id=0
for lang in cn en jp tc; do
  data="$(seed $id)"
  printf 'frames 10\nclick Canvas/StartButton\nframes 30\nscreenshot %s/%s-stage-choice.png\n' "$out" "$lang" |
    "$lookout" --headless --data-dir "$data" --script - >/dev/null
  rm -rf "$data"
  for stage in $(seq 0 12); do
    data="$(seed $id)"
    stage_script "$stage" "$lang" | "$lookout" --headless --data-dir "$data" --scene $((stage + 1)) --script - >/dev/null
    rm -rf "$data"
  done
  id=$((id + 1))
done
