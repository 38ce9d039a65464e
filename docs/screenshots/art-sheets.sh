#!/usr/bin/env bash
# The art contact sheets: every stage's clear picture (and stage 8's ending) side by side, the stage choice
# with its thirteen thumbnails, and each stage's start view past its opening dialogue, taken off-screen.
#   docs/screenshots/art-sheets.sh [build/release/lookout]
set -euo pipefail
cd "$(dirname "$0")/../.."
game=${1:-build/release/lookout}
out=docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

pictures=()
for n in 00 01 02 03 04 05 06 07 08 09 10 11 12; do pictures+=("assets/Sprites/Stage$n/clear.svg"); done
tools/contact_sheet.py "$out/art-clear-pictures.png" --columns 5 --cell 450x300 "${pictures[@]}" \
    assets/Sprites/Stage08/ending.svg

"$game" --headless --data-dir "$work/choice" --script - <<SCRIPT
frames 30
click Canvas/StartButton
frames 30
screenshot $out/art-stage-choice.png
SCRIPT

views=()
for stage in $(seq 0 12); do
    shot="$work/start-$stage.png"
    "$game" --headless --data-dir "$work/stage$stage" --scene $((stage + 1)) --script - <<SCRIPT
frames 10
click ChatCanvas/Chat/Box
click ChatCanvas/Chat/Box
click ChatCanvas/Chat/Box
wait 4
screenshot $shot
SCRIPT
    views+=("$shot")
done
tools/contact_sheet.py "$out/art-start-views.png" --columns 4 --cell 480x270 "${views[@]}"
