#!/bin/sh
# The README's screenshots of other screen shapes, taken off-screen from a fresh save each: the title, stage 0,
# stage 8 and the stage choice at 4:3 (800x600), 21:9 (2560x1080) and in portrait (720x1280); and stage 1
# after a pinch in and after a pinch out.
#   docs/screenshots/shapes.sh [path/to/lookout]     (from the repository root; default build/release/lookout)
set -e
lookout=${1:-build/release/lookout}
out=docs/screenshots
shot() {  # SIZE SCENE SCRIPT
    data=$(mktemp -d)
    printf '%s\n' "$3" | "$lookout" --headless --size "$1" --data-dir "$data" --scene "$2" --script -
    rm -rf "$data"
}
for size in 800x600 2560x1080 720x1280; do
    shot "$size" 0 "frames 30
screenshot $out/title-$size.png
click Canvas/StartButton
frames 30
screenshot $out/stage-choice-$size.png"
    shot "$size" 1 "wait 1
screenshot $out/stage0-$size.png"
    shot "$size" 9 "wait 1
screenshot $out/stage8-$size.png"
done
shot 1280x720 2 "wait 1
click ChatCanvas/Chat/Box
click ChatCanvas/Chat/Box
click ChatCanvas/Chat/Box
click ChatCanvas/Chat/Box
pinch 640 360 3
wait 1
screenshot $out/stage1-pinched-in.png
pinch 640 360 0.2
wait 1
pinch 640 360 0.2
wait 1
screenshot $out/stage1-pinched-out.png"
