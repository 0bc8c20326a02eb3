#!/usr/bin/env bash
# The set-up of full_match.sh (lib/edge_match.sh) started with key R from the title screen
# instead of S: R plays the match at once, without the zoom and without the title's sorts. Its
# final table must equal the headless runner's with --restart and hold the figures that the
# reference gives for key R, which differ from those of S on the edge board. The last frame is
# kept as e2e-artifacts/restart_match.png.
#
# Usage: restart_match.sh <quorvine binary> <build directory> <quorvine_headless binary>
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 <quorvine binary> <build directory> <quorvine_headless binary>" >&2
    exit 2
fi
source "$(dirname "$0")/lib/edge_match.sh"
edge_match_init "$1" "$2"
headless=$(realpath "$3")

# The same match without a window.
(cd "$dir" && "$headless" --restart "${edge_match_teams[@]}" >"$art/restart_headless.out" \
    2>/dev/null) || fail "the headless match failed"
keep_final_table restart_headless

play_edge_match restart_match r
diff -u "$art/restart_headless.table" "$art/restart_match.table" ||
    fail "the window's final table differs from the headless one"
[ "$(cat "$art/restart_match.table")" = "$edge_table_after_r" ] ||
    fail "the table after key R is not the one the reference gives: $(cat "$art/restart_match.table")"
cat "$art/restart_match.table"
echo "PASS: full match started with R"
