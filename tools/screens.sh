#!/usr/bin/env bash
# Takes a picture of every screen (the menu's pages and options, a level with its HUD, the
# offers, a chest, the pause menu, the revive offer, the defeat and the victory) at every
# window shape we check, in every language, in a real window under Xvfb:
#
#   bash tools/screens.sh [OUT_DIR]        # default /tmp/hordefall-screens
#
# Writes OUT_DIR/<width>x<height>/<language>/NN_screen.png and lists them at the end. Needs a
# built build/hordefall_tests (cmake --build build --target hordefall_tests) and xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-/tmp/hordefall-screens}"
tests="${HF_TESTS:-build/hordefall_tests}"
sizes="${HF_SIZES:-1920x1080 2400x1080 800x600 1080x1920}"
langs="${HF_LANGS:-en es de}"
[ -x "$tests" ] || { echo "no $tests: build the hordefall_tests target first" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }
failed=0
for size in $sizes; do
  for lang in $langs; do
    dir="$out/$size/$lang"
    mkdir -p "$dir"
    # A screen large enough for every window, so none is clipped by the X screen.
    if ! HF_SCREENS_DIR="$dir" HF_SCREENS_WINDOW="$size" HF_SCREENS_LANG="$lang" \
        xvfb-run -a -s "-screen 0 2560x2560x24" "$tests" --gtest_filter='ScreensTour.*' >"$dir/log.txt" 2>&1; then
      echo "$size $lang: failed, see $dir/log.txt" >&2
      failed=1
    fi
    echo "$size $lang: $(ls "$dir"/*.png 2>/dev/null | wc -l) pictures in $dir"
  done
done
exit $failed
