# Sourced by the measuring scripts: starts Xvfb (bench/xvfb.sh, display :$1, 74 unless given)
# and the game built in build/ in a real 1400 x 950 window there, run from a folder of its own
# that holds the checkout's pictures and its own save (the game's output goes to "$work/log").
# Sets `display`, `work` and `pid`; everything started stops when the script ends.
source bench/xvfb.sh
(cd "$work" && DISPLAY="$display" exec "$game" >"$work/log" 2>&1) &
pid=$!
sleep 3
