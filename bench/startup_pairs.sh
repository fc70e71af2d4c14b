#!/usr/bin/env bash
# Start-up against its floor: the game (--exit-after-first-frame, the press-start screen) and the
# bare Qt window of bench/bare_window (one 1400 x 950 window, one full-frame picture), each in a
# real window under Xvfb, started alternately PAIRS times (15 unless given). The game's first
# start in its fresh folder is not counted: the figures are those of the second and later
# starts. Prints each one's median wall time and peak memory, and the ratio of the medians.
# Goal: at most 1.5.   bench/startup_pairs.sh [PAIRS] [DISPLAY_NUMBER]
set -euo pipefail
cd "$(dirname "$0")/.."
pairs="${1:-15}"
source bench/xvfb.sh "${2:-75}"
bare="$PWD/build/orvik_bare_window"

# One start: its wall time in milliseconds and its peak resident memory in kB.
measure() {
    local start end
    start="$(date +%s%N)"
    (cd "$work" && DISPLAY="$display" /usr/bin/time -f %M -o "$work/peak" "$@" >/dev/null 2>&1)
    end="$(date +%s%N)"
    echo "$(((end - start) / 1000000)) $(cat "$work/peak")"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure "$game" --exit-after-first-frame >/dev/null
: >"$work/game" && : >"$work/bare"
for _ in $(seq "$pairs"); do
    measure "$game" --exit-after-first-frame >>"$work/game"
    measure "$bare" >>"$work/bare"
done
game_ms="$(cut -d' ' -f1 "$work/game" | median)"
bare_ms="$(cut -d' ' -f1 "$work/bare" | median)"
game_kb="$(cut -d' ' -f2 "$work/game" | median)"
bare_kb="$(cut -d' ' -f2 "$work/bare" | median)"
awk -v g="$game_ms" -v b="$bare_ms" -v gk="$game_kb" -v bk="$bare_kb" -v n="$pairs" 'BEGIN {
    printf "start-up, median of %d pairs: game %.0f ms, %.0f MB; bare window %.0f ms, %.0f MB; ratio %.2f\n",
        n, g, gk / 1024, b, bk / 1024, g / b }'
