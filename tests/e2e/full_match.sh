#!/usr/bin/env bash
# A whole match played the way a player starts it, in a virtual display: the title screen, key
# S, the zoom into the match, five minutes of game time at one tick per frame. The set-up is
# one where the title screen changes the match (lib/edge_match.sh): the final score table must
# equal the headless runner's and hold the figures that the reference gives for key S. The last
# frame is kept as e2e-artifacts/final.png. The virtual display is small (the game takes its
# only mode) so that the 18000 frames pass quickly.
#
# Key S is pressed again every 30 s until the table comes: it starts the match only from the
# title screen, and on this set-up the title frame it comes on does not change the match.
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
source "$lib/edge_match.sh"

bin=$(realpath "$1")
build=$(realpath "$2")
headless=$(realpath "$3")
art="$build/e2e-artifacts"
mkdir -p "$art"
export ALSOFT_DRIVERS=null

dir=""
cleanup() {
    stop_game
    xserver_stop
    [ -z "$dir" ] || rm -rf "$dir"
}
trap cleanup EXIT
edge_match_setup
xserver_start 960x540x24 || fail "no virtual display"

# The reference: the same match without a window.
(cd "$dir" && "$headless" "${edge_match_teams[@]}" >"$art/full_headless.out" 2>/dev/null) ||
    fail "the headless match failed"

final="-- Final quorvine scores"
started=$SECONDS
start_game full_match "$bin" "${edge_match_teams[@]}"
wait_game_ready
next_press=$SECONDS
table_or_press_s() {
    at_least 1 full_match "$final" && return 0
    if ((SECONDS >= next_press)); then
        key s
        next_press=$((SECONDS + 30))
    fi
    return 1
}
wait_until "final score table" table_or_press_s
echo "measure: a full match started with S took $((SECONDS - started)) s of wall time"

import -window root "$art/final.png"
spread=$(convert "$art/final.png" -format '%[fx:standard_deviation]' info:)
(($(echo "$spread > 0.02" | bc -l))) || fail "the final frame is blank (spread $spread)"

key q
wait_game_exit full_match

edge_table full_headless >"$art/full_headless.table"
edge_table full_match >"$art/full_match.table"
diff -u "$art/full_headless.table" "$art/full_match.table" ||
    fail "the window's final table differs from the headless one"
[ "$(cat "$art/full_match.table")" = "$edge_table_after_s" ] ||
    fail "the table after key S is not the one the reference gives: $(cat "$art/full_match.table")"
cat "$art/full_match.table"
echo "PASS: full match started with S"
