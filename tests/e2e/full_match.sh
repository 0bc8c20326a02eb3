#!/usr/bin/env bash
# A whole match of the default files played by the real game in a virtual display, started
# with key R, must end with the same final score table as the same match played without a
# window (quorvine_headless). The last frame is kept as e2e-artifacts/final.png. The virtual
# display is small (the game takes its only mode) so that the 18000 frames pass quickly.
#
# Usage: full_match.sh <quorvine binary> <build directory> <quorvine_headless binary>
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 <quorvine binary> <build directory> <quorvine_headless binary>" >&2
    exit 2
fi
if [ -z "${QUORVINE_E2E_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 960x540x24 -noreset" env QUORVINE_E2E_DISPLAY=1 bash "$0" "$@"
fi

bin=$(realpath "$1")
dir=$(realpath "$2")
headless=$(realpath "$3")
art="$dir/e2e-artifacts"
mkdir -p "$art"
export ALSOFT_DRIVERS=null

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

game_pid=""
cleanup() {
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then kill "$game_pid" || true; fi
}
trap cleanup EXIT

# The reference: the same match without a window.
(cd "$dir" && "$headless" default.qtm >"$art/full_headless.out" 2>/dev/null) ||
    fail "the headless match failed"
grep -A5 -- '-- Final quorvine scores' "$art/full_headless.out" >"$art/full_headless.table" ||
    fail "the headless match printed no score table"

started=$SECONDS
(cd "$dir" && exec "$bin" default.qtm >"$art/full_match.out" 2>"$art/full_match.err") &
game_pid=$!

window=""
for _ in $(seq 600); do
    window=$(xdotool search --name '^Quorvine, v-1\.0a$' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game exited before its window opened"
    sleep 0.1
done
[ -n "$window" ] || fail "no game window"
xdotool key --clearmodifiers r

# Five minutes of game time at one tick per frame.
deadline=$((SECONDS + 1500))
until grep -q -- '-- Final quorvine scores' "$art/full_match.out"; do
    ((SECONDS < deadline)) || fail "the match did not end in time"
    kill -0 "$game_pid" 2>/dev/null || fail "the game exited during the match"
    sleep 1
done
echo "measure: a full default match took $((SECONDS - started)) s of wall time"

import -window root "$art/final.png"
spread=$(convert "$art/final.png" -format '%[fx:standard_deviation]' info:)
(($(echo "$spread > 0.02" | bc -l))) || fail "the final frame is blank (spread $spread)"

xdotool key --clearmodifiers q
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game exited with status $status"

grep -A5 -- '-- Final quorvine scores' "$art/full_match.out" >"$art/full_match.table"
diff -u "$art/full_headless.table" "$art/full_match.table" ||
    fail "the window's final table differs from the headless one"
cat "$art/full_match.table"
echo "PASS: full match"
