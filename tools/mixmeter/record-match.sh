#!/usr/bin/env bash
# Records the game's own sound mix during one whole match and measures it.
#
# The real binary runs in a private virtual display with OpenAL's wave-file output as its audio
# device; Return starts the match, and a few seconds after the final score table (the winning
# jingle included) Q closes the window. The recording is then measured by wave_meter: peak,
# seconds that reach full scale, clipped runs.
#
# Usage: record-match.sh <quorvine binary> <build directory> <out.wav> <zombie file>
#                        <team file> [<team file> x3]
# Example, the heavy match (the four sample teams against every zombie type):
#   tools/mixmeter/record-match.sh build/quorvine build /tmp/heavy.wav \
#       tools/mixmeter/heavy.zom examples/{chompers,gardener,portals,sniper}.qtm
set -euo pipefail

if [ $# -lt 5 ]; then
    echo "usage: $0 <quorvine> <build dir> <out.wav> <zombie file> <team file>..." >&2
    exit 2
fi
bin=$(realpath "$1")
dir=$(realpath "$2")
out=$(realpath -m "$3")
zom=$(realpath "$4")
shift 4
teams=()
for t in "$@"; do teams+=("$(realpath "$t")"); done
meter="$dir/tools/mixmeter/wave_meter"

# A private virtual display (the e2e tests' race-free server).
source "$(dirname "$(realpath "$0")")/../../tests/e2e/lib/xserver.sh"

work=$(mktemp -d)
game_pid=""
cleanup() {
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then kill "$game_pid" || true; fi
    xserver_stop
    rm -rf "$work"
}
trap cleanup EXIT
xserver_start 960x540x24

printf '[wave]\nfile = %s\n' "$out" >"$work/alsoft.conf"
export ALSOFT_DRIVERS=wave ALSOFT_CONF="$work/alsoft.conf"

(cd "$dir" && exec "$bin" -Z "$zom" "${teams[@]}" >"$work/game.out" 2>"$work/game.err") &
game_pid=$!

window=""
for _ in $(seq 600); do
    window=$(xdotool search --name '^Quorvine, v-1\.0a$' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    kill -0 "$game_pid" 2>/dev/null || {
        cat "$work/game.err" >&2
        exit 1
    }
    sleep 0.1
done
[ -n "$window" ] || {
    echo "no game window" >&2
    exit 1
}
# Return starts the match from the title screen only; the first frame (and the loading before
# it) ignores it, so it is pressed until the title has given way.
started=$SECONDS
for _ in 1 2 3 4 5; do
    sleep 1
    xdotool key --clearmodifiers Return
done

until grep -q -- '-- Final quorvine scores' "$work/game.out"; do
    kill -0 "$game_pid" 2>/dev/null || {
        echo "the game exited during the match" >&2
        exit 1
    }
    ((SECONDS - started < 1500)) || {
        echo "the match did not end in time" >&2
        exit 1
    }
    sleep 1
done
match_seconds=$((SECONDS - started))
sleep 4 # the winning jingle
xdotool key --clearmodifiers q
wait "$game_pid" || true
game_pid=""

grep -A5 -- '-- Final quorvine scores' "$work/game.out"
echo "match: $match_seconds s of wall time from Return to the score table"
"$meter" "$out"
