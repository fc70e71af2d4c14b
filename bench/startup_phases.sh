#!/usr/bin/env bash
# Where the start-up's time goes: the game (--exit-after-first-frame, the press-start screen) in
# a real window under Xvfb, started RUNS times (15 unless given) after one unmeasured start in its
# fresh folder; prints the median of each phase the game reports in its "[INFO] Açılış" line.
#   bench/startup_phases.sh [RUNS] [DISPLAY_NUMBER]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-15}"
source bench/xvfb.sh "${2:-76}"

(cd "$work" && DISPLAY="$display" "$game" --exit-after-first-frame >/dev/null 2>&1)
for _ in $(seq "$runs"); do
    (cd "$work" && DISPLAY="$display" "$game" --exit-after-first-frame 2>&1 | grep -F '[INFO] Açılış')
done | python3 -c '
import re, statistics, sys
phases = {}
for line in sys.stdin:
    for name, ms in re.findall(r"(?:: |, )([^,:]+?) ([0-9.]+)", line.split("(ms)", 1)[1]):
        phases.setdefault(name, []).append(float(ms))
print("start-up phases, median of %d runs (ms): " % len(next(iter(phases.values()))) +
      ", ".join("%s %.1f" % (name, statistics.median(values)) for name, values in phases.items()))
'
