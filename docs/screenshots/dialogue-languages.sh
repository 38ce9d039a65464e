#!/usr/bin/env bash
# Remakes docs/screenshots/{cn,en,jp,tc}-*.png from a build: seeds a save per language, then plays
# docs/screenshots/dialogue-languages.txt in it.   Usage: docs/screenshots/dialogue-languages.sh [build/release/lookout]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
lookout="${1:-$root/build/release/lookout}"
cd "$root"
id=0
for lang in cn en jp tc; do
  data="$(mktemp -d)"
  # A first run writes the fresh save; the language and stage 1's pending ad are set in it.
  printf 'frames 3\nclick Canvas/StartButton\nframes 3\nclick Canvas/Panels/ChooseStageMenu/Stages/Stage00/Play\nwait 1\n' |
    "$lookout" --headless --data-dir "$data" --script - >/dev/null 2>&1
  python3 - "$data/ThereIsNoSaveFileHere.json" "$id" <<'PY'
import json, sys
path, language = sys.argv[1], int(sys.argv[2])
save = json.load(open(path))
save["languageID"] = language
save["dataList"] = [dict(r, isPlay=False) for r in save["dataList"]]
save["dataList"][1]["isPlayedAds"] = False
json.dump(save, open(path, "w"))
PY
  sed "s/LANG/$lang/g" docs/screenshots/dialogue-languages.txt | "$lookout" --headless --data-dir "$data" --script - >/dev/null
  rm -rf "$data"
  id=$((id + 1))
done
