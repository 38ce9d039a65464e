#!/bin/sh
# The four-language screenshots of the README, taken off-screen, each language from a fresh save: the title
# after the language was picked there, the stage choice, stage 0 with a target found, and the clear
# panel of stage 0. The progress is then cleaned through the title's own question, and stage 0 is played
# to its clear by its play script from the title, in the language the title saved.
#   docs/screenshots/languages.sh [path/to/lookout]     (from the repository root; default build/release/lookout)
set -e
lookout=${1:-build/release/lookout}
out=docs/screenshots
for pick in CN:cn EN:en JP:jp TC:tc; do
    toggle=${pick%%:*}
    lang=${pick##*:}
    data=$(mktemp -d)
    "$lookout" --headless --data-dir "$data" --script - <<SCRIPT
frames 10
click Canvas/Languages/$toggle
frames 30
screenshot $out/title-$lang.png
click Canvas/StartButton
frames 30
screenshot $out/stage-choice-$lang.png
click Canvas/Panels/ChooseStageMenu/Stages/Stage00/Play
wait 1
click ChatCanvas/Chat/Box
click ChatCanvas/Chat/Box
click ChatCanvas/Chat/Box
click ChatCanvas/Chat/Box
pan-to Items/anchor
tap-object Items/anchor
frames 20
screenshot $out/stage0-$lang.png
load 0
frames 10
click Canvas/Clean
click Canvas/Panels/DoubleCheck/Yes
SCRIPT
    { grep -v '^dump' tests/scripts/clear-stage00.txt; echo "screenshot $out/clear-$lang.png"; } |
        "$lookout" --headless --data-dir "$data" --script -
    rm -rf "$data"
done
