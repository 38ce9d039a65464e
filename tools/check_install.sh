#!/usr/bin/env bash
# Installs a build into a scratch prefix and runs the installed program headless on the title from outside the
# checkout: it must find its assets in the installed tree, draw the title and dump one of its buttons.
# Usage: tools/check_install.sh CMAKE BUILD_DIR
set -euo pipefail
cmake="${1:?cmake}"
build="${2:?build folder}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check_install: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$scratch/usr" >/dev/null
cd "$scratch"
printf 'frames 5\ndump object Canvas/StartButton\nscreenshot %s\n' "$scratch/title.png" |
  "$scratch/usr/bin/lookout" --headless --data-dir "$scratch/data" --script - >out.txt 2>err.txt \
  || fail "the installed program failed: $(cat err.txt)"
grep -qF "assets from $scratch/usr/share/lookout/assets" data/lookout.log \
  || fail "the assets did not come from the installed tree: $(grep -F 'assets from' data/lookout.log)"
grep -qF '"name":"StartButton"' out.txt || fail "no dump of the title's start button: $(cat out.txt)"
[ "$(head -c 4 title.png | tail -c 3)" = "PNG" ] || fail "no screenshot of the title"
