#!/usr/bin/env bash
# The set-up of full_match.sh (lib/edge_match.sh) started with key R from the title screen
# instead of S: R plays the match at once, without the zoom and without the title's sort, and
# its final table holds the figures that the reference gives for key R, which differ from
# those of S on the edge board. The last frame is kept as e2e-artifacts/restart_match.png.
#
# Usage: restart_match.sh <quorvine binary> <build directory> [...]
# (further arguments, which ctest passes to every end-to-end script, are not used)
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 <quorvine binary> <build directory>" >&2
    exit 2
fi
source "$(dirname "$0")/lib/edge_match.sh"
edge_match_init "$1" "$2"

play_edge_match restart_match r
[ "$(cat "$art/restart_match.table")" = "$edge_table_after_r" ] ||
    fail "the table after key R is not the one the reference gives: $(cat "$art/restart_match.table")"
cat "$art/restart_match.table"
echo "PASS: full match started with R"
