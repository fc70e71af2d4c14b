#!/usr/bin/env bash
# CPU the main menu costs at rest: the game in a real window under Xvfb, past the press-start
# screen, its falling cards running; prints the share of one core over SECONDS (10 by default).
# Goal: at most 1.5 %.   bench/menu_cpu.sh [DISPLAY_NUMBER] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${2:-10}"
source bench/xvfb_game.sh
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
