#!/usr/bin/env bash
# Balance sweep: plays headless bot runs to minute 20 for every hero on the given levels and
# seeds, in parallel, and prints how many each hero won. Below the table: how the runs that
# evolved two or more weapons ended, and which weapon offer ids the level-up screens showed.
#
#   bash tools/balance.sh                       # heroes 1-9, level 1, seeds 1-20
#   bash tools/balance.sh -l "1 2 3" -s 20      # every level
#   bash tools/balance.sh -h "2 3" -c           # two heroes, careless builds
#   bash tools/balance.sh -o /tmp/sweep         # keeps each run's summary there (LEVEL-HERO-SEED)
#
# Each run gets a data folder of its own, so runs never share saved progress.
set -euo pipefail
cd "$(dirname "$0")/.."

heroes="1 2 3 4 5 6 7 8 9"
levels="1"
seeds=20
careless=""
binary=build/hordefall
jobs=$(nproc)
keep=""
while getopts "h:l:s:cb:j:o:" opt; do
    case $opt in
        h) heroes=$OPTARG ;;
        l) levels=$OPTARG ;;
        s) seeds=$OPTARG ;;
        c) careless="--careless" ;;
        b) binary=$OPTARG ;;
        j) jobs=$OPTARG ;;
        o) keep=$OPTARG ;;
        *) echo "usage: $0 [-h heroes] [-l levels] [-s seeds] [-c] [-b binary] [-j jobs] [-o dir]" >&2; exit 2 ;;
    esac
done
[ -x "$binary" ] || { echo "balance: $binary not built (cmake --build build)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for level in $levels; do
    for hero in $heroes; do
        for seed in $(seq 1 "$seeds"); do echo "$level $hero $seed"; done
    done
done | xargs -P "$jobs" -L 1 bash -c '
    level=$1 hero=$2 seed=$3
    dir='"$work"'/$level-$hero-$seed
    mkdir -p "$dir"
    line=$('"$binary"' --headless --scene "$level" --hero "$hero" --seconds 1500 --fixed-dt 0.0166 \
        --seed "$seed" --bot '"$careless"' --data-dir "$dir" 2>/dev/null | tail -n 1)
    echo "$level $hero $seed $line" > "$dir/result"
' _

printf "%-8s" "hero"
for level in $levels; do printf "%-12s" "level $level"; done
echo
for hero in $heroes; do
    printf "%-8s" "$hero"
    for level in $levels; do
        wins=0 runs=0
        for seed in $(seq 1 "$seeds"); do
            f=$work/$level-$hero-$seed/result
            [ -f "$f" ] || continue
            runs=$((runs + 1))
            grep -q '"outcome":"victory"' "$f" && wins=$((wins + 1))
        done
        printf "%-12s" "$wins/$runs"
    done
    echo
done

# Runs that evolved several weapons, and the weapons offered over the sweep.
awk '{ line = $0
       evo = 0; if (match(line, /"evolutions":[0-9]+/)) evo = substr(line, RSTART + 13, RLENGTH - 13) + 0
       won = (line ~ /"outcome":"victory"/)
       if (evo >= 2) { several++; if (won) severalWon++ }
       if (match(line, /"offers_shown":[0-9]+/)) {
           mask = substr(line, RSTART + 15, RLENGTH - 15) + 0
           for (id = 1; id <= 13; id++) if (int(mask / 2 ^ id) % 2 == 1) shown[id] = 1
       } }
     END { printf "runs with 2+ evolutions: %d, won %d\n", several, severalWon
           n = 0; list = ""; for (id = 1; id <= 13; id++) if (id in shown) { n++; list = list " " id }
           printf "weapon offers shown: %d of 13 (%s )\n", n, list }' "$work"/*/result

if [ -n "$keep" ]; then
    mkdir -p "$keep"
    for f in "$work"/*/result; do
        d=$(basename "$(dirname "$f")")
        cp "$f" "$keep/$d"
    done
fi
