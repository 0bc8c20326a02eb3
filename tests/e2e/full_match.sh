#!/usr/bin/env bash
# A whole match played the way a player starts it, in a virtual display: the title screen, key
# S, the zoom into the match, five minutes of game time at one tick per frame. The set-up is one
# where the title screen changes the match (lib/edge_match.sh): the final score table must equal
# the headless runner's (S after the first title frame, which plays the match of any S on frames
# 1 to 8332 here) and hold the figures that the reference gives for key S. The last frame is kept
# as e2e-artifacts/full_match.png.
#
# Usage: full_match.sh <quorvine binary> <build directory> <quorvine_headless binary>
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 <quorvine binary> <build directory> <quorvine_headless binary>" >&2
    exit 2
fi
source "$(dirname "$0")/lib/edge_match.sh"
edge_match_init "$1" "$2"
headless=$(realpath "$3")

# The same match without a window.
(cd "$dir" && by_deadline "$headless" "${edge_match_teams[@]}" >"$art/full_headless.out" 2>/dev/null) ||
    fail "the headless match failed"
keep_final_table full_headless

play_edge_match full_match s
diff -u "$art/full_headless.table" "$art/full_match.table" ||
    fail "the window's final table differs from the headless one"
[ "$(cat "$art/full_match.table")" = "$edge_table_after_s" ] ||
    fail "the table after key S is not the one the reference gives: $(cat "$art/full_match.table")"
cat "$art/full_match.table"
echo "PASS: full match started with S"
