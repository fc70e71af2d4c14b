# Sourced by the measuring scripts: starts Xvfb on display :$1 (74 unless given) and makes a
# folder of the game's own that holds the checkout's pictures, where it keeps its save. Sets
# `display`, `game` (the game built in build/), `work` and `xvfb`; everything started stops and
# the folder goes when the script ends (a script that starts the game sets `pid`).
display=":${1:-74}"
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
ln -s "$PWD"/klas_back.png "$PWD"/retro_back.png "$PWD"/submenu_background1.png "$PWD"/assets "$work"
