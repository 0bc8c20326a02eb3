#!/usr/bin/env bash
# The same set-up as full_match.sh (lib/edge_match.sh), started with key R from the title
# screen instead of S: R plays the match at once, without the zoom and without the title's
# sort, and its final table holds the figures that the reference gives for key R, which differ
# from those of S on the edge board. The game runs at debug level 2, which prints the compile
# banners at every reset: a second zombie-file banner shows that R has restarted the match.
#
# Usage: restart_match.sh <quorvine binary> <build directory> [...]
# (further arguments, which ctest passes to every end-to-end script, are not used)
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 <quorvine binary> <build directory>" >&2
    exit 2
fi
lib="$(dirname "$0")/lib"
source "$lib/xserver.sh"
source "$lib/game.sh"
source "$lib/edge_match.sh"

bin=$(realpath "$1")
build=$(realpath "$2")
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

banner="Compiling zombie file"
final="-- Final quorvine scores"
started=$SECONDS
start_game restart_match "$bin" -D 2 "${edge_match_teams[@]}"
wait_game_ready
# Key R, pressed again every 30 s while no restart shows: a restart plays the same match from
# its start, so an extra press changes nothing.
next_press=$SECONDS
restarted() {
    at_least 2 restart_match "$banner" && return 0
    if ((SECONDS >= next_press)); then
        key r
        next_press=$((SECONDS + 30))
    fi
    return 1
}
wait_until "restart after key R" restarted
wait_until "final score table" at_least 1 restart_match "$final"
echo "measure: a full match started with R took $((SECONDS - started)) s of wall time"
key q
wait_game_exit restart_match

edge_table restart_match >"$art/restart_match.table"
[ "$(cat "$art/restart_match.table")" = "$edge_table_after_r" ] ||
    fail "the table after key R is not the one the reference gives: $(cat "$art/restart_match.table")"
cat "$art/restart_match.table"
echo "PASS: full match started with R"
