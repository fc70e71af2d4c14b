#!/usr/bin/env bash
# CPU the main menu costs at rest: the game in a real window under Xvfb, past the press-start
# screen, its falling cards running; prints the share of one core over SECONDS (10 by default).
# Goal: under 5 %.   bench/menu_cpu.sh [DISPLAY_NUMBER] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
display=":${1:-74}"
seconds="${2:-10}"
game="$PWD/build/blackjack-orvik"
work="$(mktemp -d)"
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb could not start on $display (in use?)" >&2; exit 1; }
cleanup() {
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# The checkout's pictures, and a save folder of its own.
ln -s "$PWD"/klas_back.png "$PWD"/retro_back.png "$PWD"/submenu_background1.png "$PWD"/assets "$work"
(cd "$work" && DISPLAY="$display" exec "$game" >/dev/null 2>&1) &
pid=$!
sleep 3
# Past the press-start screen with a click, as a player would, then past the profile-slot
# chooser a first start opens (its ANA MENÜYE DÖN, in the 1400 x 950 window at the top left).
DISPLAY="$display" xdotool mousemove 700 500 click 1
sleep 2
DISPLAY="$display" xdotool mousemove 700 754 click 1
sleep 3
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz="$(getconf CLK_TCK)"
before="$(ticks)"
sleep "$seconds"
after="$(ticks)"
awk -v t="$((after - before))" -v hz="$hz" -v s="$seconds" \
    'BEGIN { printf "main menu at rest: %.1f %% of one core over %d s\n", 100 * t / hz / s, s }'
