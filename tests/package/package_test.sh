#!/usr/bin/env bash
# Unpacks the package into a temporary root and plays that copy as an installed game, started
# from an unrelated empty folder with a data and a cache folder of its own: it must find every
# picture and font, write nothing where it was started, keep its lock and save in the data
# folder, and draw every accessory photo as the checkout's build does.
# Usage: tests/package/package_test.sh [PACKAGE]   (build/blackjack-orvik_*_amd64.deb by default)
set -euo pipefail
cd "$(dirname "$0")/../.."
checkout=$PWD
deb=${1:-$(ls build/blackjack-orvik_*_amd64.deb)}
top=$(mktemp -d)
game=
finish() {
    [ -z "$game" ] || kill "$game" 2>/dev/null || true
    rm -rf "$top"
}
trap finish EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

dpkg -x "$deb" "$top/root"
mkdir -p "$top/work" "$top/home" "$top/tmp"
program="$top/root/usr/games/blackjack-orvik"
data="$top/home/data/blackjack-orvik"
export HOME="$top/home" XDG_DATA_HOME="$top/home/data" XDG_CACHE_HOME="$top/home/cache" \
    XDG_CONFIG_HOME="$top/home/config" TMPDIR="$top/tmp" QT_QPA_PLATFORM=offscreen
cd "$top/work"

# 1. The first screen, painted and closed: every picture and font found, nothing left behind.
if ! "$program" --exit-after-first-frame >"$top/first.out" 2>&1; then
    fail "the game did not end cleanly after its first frame"
fi
if grep -E '^\[(UYARI|HATA|KRİTİK HATA)\]' "$top/first.out"; then
    fail "a picture, font or file was missing (the lines above)"
fi
grep -qxF '[OK] Panel deseni yüklendi.' "$top/first.out" || fail "the menu backdrop was not loaded from the package"
[ -d "$data" ] || fail "no save folder in XDG_DATA_HOME"
[ -z "$(ls -A "$data" 2>/dev/null)" ] || fail "the save folder is not empty after a clean exit: $(ls -A "$data")"

# 2. A game at rest, then SIGTERM: it reads its save from the data folder and holds its lock
#    there, and the lock goes with it.
printf '%s' '{"save_version": 2, "active_profile": "1", "profiles": {"1": {"name": "Paket", "balance": 1234}}}' \
    >"$data/kayit.json"
"$program" >"$top/second.out" 2>&1 &
game=$!
for _ in $(seq 100); do
    grep -q 'yüklendi!' "$top/second.out" && break
    sleep 0.1
done
grep -qxF '[OK] Profil ilerlemesi başarıyla yüklendi!' "$top/second.out" ||
    fail "the save in the data folder was not loaded: $(cat "$top/second.out")"
[ -e "$data/kayit.json.kilit" ] || fail "no lock file in the data folder while the game runs"
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
[ "$status" -eq 0 ] || fail "SIGTERM ended the game with status $status"
[ ! -e "$data/kayit.json.kilit" ] || fail "the lock file outlived the game"

# 3. The sheet of every accessory and shard box photo, drawn by the unpacked copy from its data
#    folder, is the one the checkout's build draws from the checkout: no photo is missing.
"$program" --screenshot "$top/packaged.png" --screen accessories >"$top/third.out" 2>&1 ||
    fail "the unpacked copy could not draw the accessories: $(cat "$top/third.out")"
(cd "$checkout" && build/blackjack-orvik --screenshot "$top/checkout.png" --screen accessories >/dev/null 2>&1) ||
    fail "the checkout's build could not draw the accessories"
cmp -s "$top/packaged.png" "$top/checkout.png" || fail "the unpacked copy draws other accessory photos"

# 4. Nothing in the working folder; the cache folder holds only the game's own and fontconfig's.
[ -z "$(ls -A "$top/work")" ] || fail "files in the working folder: $(ls -A "$top/work")"
for entry in "$top/home/cache"/* "$top/home"/*; do
    [ -e "$entry" ] || continue
    case "${entry#"$top/home/"}" in
    data | cache | config | cache/blackjack-orvik | cache/fontconfig) ;;
    *) fail "unexpected file $entry" ;;
    esac
done

if [ "$failures" -ne 0 ]; then
    echo "package test: $failures failed"
    exit 1
fi
echo "package test: passed"
