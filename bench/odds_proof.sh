#!/usr/bin/env bash
# The exact odds against hands played through the rules of a hand, by the game built in build/:
# --simulate HANDS (10 million unless told) against --house-edge, and each up-card's simulated
# dealer bust rate against the bust chance --odds --dealer X gives for the up-card alone. Prints
# both sides with their distance in standard errors; exits 1 when one is past its bound.
#   bench/odds_proof.sh [HANDS] [DECKS] [SEED]
# Bounds: the return within 3 standard errors. A bust rate within 3 standard errors plus 0.0005:
# the player's cards do not move the dealer's chances on average (which cards the player takes
# depends only on cards already seen), and the allowance covers the hands per up-card, which
# the script takes as their expected share (1/13, 4/13 for the tens).
set -euo pipefail
cd "$(dirname "$0")/.."
hands="${1:-10000000}"
decks="${2:-6}"
seed="${3:-7}"
game="$PWD/build/blackjack-orvik"
[ -x "$game" ] || { echo "build the game first: scripts/build" >&2; exit 1; }
allowance=0.0005

# The number after "KEY": in a line of JSON.
field() { sed -E "s/.*\"$2\": (-?[0-9.]+).*/\1/" <<<"$1"; }

simulated="$("$game" --simulate "$hands" --decks "$decks" --seed "$seed")"
start=$(date +%s%N)
edge="$("$game" --house-edge --decks "$decks")"
edge_ms=$((($(date +%s%N) - start) / 1000000))
rates="$(sed -E 's/.*"dealer_bust_rate": \{(.*)\}\}/\1/' <<<"$simulated")"

awk -v hands="$hands" -v decks="$decks" -v seed="$seed" \
    -v speed="$(field "$simulated" hands_per_second)" -v ms="$edge_ms" \
    -v ret="$(field "$simulated" return_per_hand)" -v se="$(field "$simulated" standard_error)" \
    -v exact="$(field "$edge" expected_return)" \
    'BEGIN {
        z = (ret - exact) / se
        printf "%d hands at %d decks, seed %d: %d hands/s; --house-edge took %.2f s\n", hands, decks, seed, speed, ms / 1000
        printf "return per hand: simulated %.6f +- %.6f, exact %.6f: %+.2f SE  %s\n", ret, se, exact, z, (z < -3 || z > 3) ? "PAST THE BOUND" : "ok"
        exit (z < -3 || z > 3)
    }' || failed=1

echo "dealer bust rate by up-card, simulated against exact (bound 3 SE + $allowance):"
for up in 2 3 4 5 6 7 8 9 10 A; do
    rate="$(field "{$rates}" "$up")"
    exact="$(field "$("$game" --odds --decks "$decks" --dealer "$up")" bust)"
    awk -v up="$up" -v rate="$rate" -v exact="$exact" -v hands="$hands" -v allowance="$allowance" \
        'BEGIN {
            n = hands * (up == "10" ? 4 : 1) / 13
            se = sqrt(exact * (1 - exact) / n)
            z = (rate - exact) / se
            bad = (rate - exact > 3 * se + allowance || exact - rate > 3 * se + allowance)
            printf "  %2s: %.6f against %.6f  %+.2f SE  %s\n", up, rate, exact, z, bad ? "PAST THE BOUND" : "ok"
            exit bad
        }' || failed=1
done
exit "${failed:-0}"
