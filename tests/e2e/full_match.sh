#!/usr/bin/env bash
# A whole match of the default files played by the real game in a virtual display, started
# with key R, must end with the same final score table as the same match played without a
# window (quorvine_headless). The last frame is kept as e2e-artifacts/final.png. The virtual
# display is small (the game takes its only mode) so that the 18000 frames pass quickly.
#
# The game runs at debug level 2, which changes nothing in the match but prints the compile
# banners at every reset: a second zombie-file banner shows that key R has restarted the match.
#
# Usage: full_match.sh <quorvine binary> <build directory> <quorvine_headless binary>
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 <quorvine binary> <build directory> <quorvine_headless binary>" >&2
    exit 2
fi
lib="$(dirname "$0")/lib"
source "$lib/xserver.sh"
source "$lib/game.sh"

bin=$(realpath "$1")
dir=$(realpath "$2")
headless=$(realpath "$3")
art="$dir/e2e-artifacts"
mkdir -p "$art"
export ALSOFT_DRIVERS=null

cleanup() {
    stop_game
    xserver_stop
}
trap cleanup EXIT
xserver_start 960x540x24 || fail "no virtual display"

# The reference: the same match without a window.
(cd "$dir" && "$headless" default.qtm >"$art/full_headless.out" 2>/dev/null) ||
    fail "the headless match failed"
grep -A5 -- '-- Final quorvine scores' "$art/full_headless.out" >"$art/full_headless.table" ||
    fail "the headless match printed no score table"

banner="Compiling zombie file"
final="-- Final quorvine scores"
started=$SECONDS
start_game full_match "$bin" -D 2 default.qtm
wait_game_ready
# Key R, pressed again every 30 s while no restart shows: a restart replays the same match
# from its start, so an extra press changes nothing.
next_press=$SECONDS
restarted() {
    at_least 2 full_match "$banner" && return 0
    if ((SECONDS >= next_press)); then
        key r
        next_press=$((SECONDS + 30))
    fi
    return 1
}
wait_until "restart after key R" restarted

# Five minutes of game time at one tick per frame.
wait_until "final score table" at_least 1 full_match "$final"
echo "measure: a full default match took $((SECONDS - started)) s of wall time"

import -window root "$art/final.png"
spread=$(convert "$art/final.png" -format '%[fx:standard_deviation]' info:)
(($(echo "$spread > 0.02" | bc -l))) || fail "the final frame is blank (spread $spread)"

key q
wait_game_exit full_match

grep -A5 -- "$final" "$art/full_match.out" >"$art/full_match.table"
diff -u "$art/full_headless.table" "$art/full_match.table" ||
    fail "the window's final table differs from the headless one"
cat "$art/full_match.table"
echo "PASS: full match"
