#!/usr/bin/env bash
# CPU the table costs while it waits for the player's decision: the game in a real window under
# Xvfb, started at the classic table with a fixed seed, a $100 bet dealt, then left alone; prints
# the share of one core over SECONDS (10 by default) for the classic cards and for the Las Vegas
# and devil card themes, whose effects move. Goal: at most 1 %.
#   bench/table_cpu.sh [DISPLAY_NUMBER] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${2:-10}"
source bench/xvfb.sh "${1:-77}"
# A seed whose first deal leaves the player a decision to make (no blackjack on either side).
export ORVIK_SEED=7
# Where the $100 chip and DAĞIT lie in the 1400 x 950 window at the top left of the screen.
CHIP_100=(1141 885)
DEAL=(207 883)

start_table() {
    (cd "$work" && DISPLAY="$display" exec "$game" --mode CLASSIC >>"$work/log" 2>&1) &
    pid=$!
    sleep 3
}
stop_game() {
    kill -TERM "$pid" && wait "$pid" || true
    pid=
}
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz="$(getconf CLK_TCK)"

for theme in KLASİK LAS_VEGAS ŞEYTAN; do
    # A profile of its own whose card theme is this one; the game fills in the rest.
    printf '{"active_profile": "1", "profiles": {"1": {"name": "Ölçüm", "settings": {"theme": "%s"}}}}' \
        "$theme" >"$work/kayit.json"
    start_table
    DISPLAY="$display" xdotool mousemove "${CHIP_100[@]}" click 1
    sleep 0.5
    DISPLAY="$display" xdotool mousemove "${DEAL[@]}" click 1
    # The deal's cards land, then the pointer goes where it hovers over nothing.
    sleep 4
    DISPLAY="$display" xdotool mousemove 700 300
    sleep 1
    before="$(ticks)"
    sleep "$seconds"
    after="$(ticks)"
    awk -v t="$((after - before))" -v hz="$hz" -v s="$seconds" -v theme="$theme" \
        'BEGIN { printf "table waiting for a decision, %s: %.1f %% of one core over %d s\n", theme, 100 * t / hz / s, s }'
    stop_game
done
