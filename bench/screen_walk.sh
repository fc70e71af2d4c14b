#!/usr/bin/env bash
# Peak memory of the game after a walk through every screen: a real window under Xvfb, driven
# with clicks and keys as a player would (press start, profile slots, the play menu and its
# information panel, a classic hand with its journal, the shop's four shelves, the collection,
# settings, the profile and its achievements, a race hand and the tutorial). Prints VmHWM, the
# peak resident set. Goal: at most 150 MB.   bench/screen_walk.sh [DISPLAY_NUMBER]
# The clicks are at the places the 1400 x 950 window at the top left of the screen shows them.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/xvfb_game.sh

click() { DISPLAY="$display" xdotool mousemove "$1" "$2" click 1; sleep "${3:-1.5}"; }
key() { DISPLAY="$display" xdotool key "$1"; sleep "${2:-1.5}"; }
menu_button() { click 700 $((431 + 59 * $1)); } # 0 OYNA ... 5 PROFİL

click 700 500            # press start
click 700 754            # the first start's profile slots: ANA MENÜYE DÖN
menu_button 0            # play menu
click 1246 372           # its information panel
click 1182 277           # closed again
click 555 622 3          # KLASİK OYNA: the table
click 993 882; click 993 882
key space 4; key h 3; key s 5 # a hand dealt, hit and stood
key j; key j             # the journal, opened and closed
key Escape 3             # back to the menu
menu_button 1; click 700 754   # profile slots and back
menu_button 2            # the shop, every shelf, and back
click 605 167; click 755 167 3; click 918 167; click 700 871
menu_button 3; click 700 872   # the collection and back
menu_button 4; click 700 747   # settings, saved and back
menu_button 5; click 596 780 2; click 700 781; click 788 780 # profile, achievements, back
menu_button 0; click 1135 622 3 # a race
click 993 882; key space 6; key s 8; key Escape 3
menu_button 0; click 265 622 3  # the tutorial
key Escape 3
grep VmHWM "/proc/$pid/status" | awk '{ printf "peak memory after every screen: %.0f MB (VmHWM %s kB)\n", $2 / 1024, $2 }'
