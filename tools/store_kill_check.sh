#!/usr/bin/env bash
# The kill-during-write check of the settings store: two writer processes share one folder and
# one of them is killed with SIGKILL mid-save, again and again (600 times by default). Prints
# "kills K lost L damaged D"; both counts must be 0 (the exit code is 0 only then).
#
#   bash tools/store_kill_check.sh [--kills N] [--dir FOLDER] [--seed S]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${HF_BUILD_DIR:-build}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j 4 --target hordefall_store_check >"$build/store_check_build.log" 2>&1 ||
    { cat "$build/store_check_build.log"; exit 1; }
exec "$build/hordefall_store_check" "$@"
