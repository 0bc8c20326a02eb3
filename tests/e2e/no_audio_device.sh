#!/usr/bin/env bash
# The real game in a virtual display on a machine where no audio device opens:
#   - with the sound library given no back end, and with its ALSA back end aimed at a device
#     that does not exist (which makes the sound libraries print their own complaints), a match
#     plays to its score table with one warning line on standard error and exits with 0;
#   - its table equals the table of the same match played with sound (the null device) and
#     the table of the match played without a window;
#   - a missing sound file still ends the silent game with exit status 10.
#
# Usage: no_audio_device.sh <quorvine binary> <build directory> <quorvine_headless binary>
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 <quorvine binary> <build directory> <quorvine_headless binary>" >&2
    exit 2
fi
source "$(dirname "$0")/lib/xserver.sh"

bin=$(realpath "$1")
dir=$(realpath "$2")
headless=$(realpath "$3")
art="$dir/e2e-artifacts"
mkdir -p "$art"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

warning="Warning: no audio device could be opened; the game plays without sound"
# The window library's own remark in a virtual display, the one other line allowed.
vsync="Setting vertical sync not supported"

work=$(mktemp -d)
game_pid=""
cleanup() {
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then kill "$game_pid" || true; fi
    rm -rf "$work"
    xserver_stop
}
trap cleanup EXIT
xserver_start 960x540x24 || fail "no virtual display"

# A working directory with the game's assets, the default team and a wave of four zombies that
# the default team kills within seconds: the match ends when the wave is done.
assets() {
    local to=$1
    mkdir -p "$to/audio/sfx"
    ln -s "$dir/sprites" "$to/sprites"
    ln -s "$dir/audio/music" "$to/audio/music"
    for f in "$dir"/audio/sfx/*.ogg; do ln -s "$f" "$to/audio/sfx/"; done
    cp "$dir/default.qtm" "$to/"
    printf 'budget 2000\ntime 12000\nselect zombie 4\nplace 0, 0\nplace 1, 0\nplace 2, 0\nplace 3, 0\n' \
        >"$to/quick.zom"
}
assets "$work/game"
printf '[alsa]\ndevice = nosuchdevice\n' >"$work/alsoft.conf"

window_up() {
    local deadline=$((SECONDS + 60))
    while ((SECONDS < deadline)); do
        xdotool search --name '^Quorvine, v-1\.0a$' >/dev/null 2>&1 && return 0
        kill -0 "$game_pid" 2>/dev/null || return 1
        sleep 0.2
    done
    return 1
}

# Plays the quick match with the given environment: R starts it at once; Q after its table.
play() {
    local run=$1
    shift
    (cd "$work/game" && exec env "$@" "$bin" -Z quick.zom default.qtm \
        >"$art/$run.out" 2>"$art/$run.err") &
    game_pid=$!
    window_up || fail "$run: no window: $(head -c 2000 "$art/$run.err")"
    xdotool key --clearmodifiers r
    local deadline=$((SECONDS + 300))
    until grep -q -- '-- Final quorvine scores' "$art/$run.out"; do
        ((SECONDS < deadline)) || fail "$run: no score table: $(head -c 2000 "$art/$run.err")"
        kill -0 "$game_pid" 2>/dev/null || fail "$run: ended early: $(head -c 2000 "$art/$run.err")"
        sleep 0.2
    done
    xdotool key --clearmodifiers q
    local status=0
    wait "$game_pid" || status=$?
    game_pid=""
    [ "$status" -eq 0 ] || fail "$run: exit status $status"
    grep -A5 -- '-- Final quorvine scores' "$art/$run.out" >"$art/$run.table"
}

# Standard error holds the warning once and nothing else but the window library's remark.
check_quiet_err() {
    local run=$1 lines
    lines=$(wc -l <"$art/$run.err")
    ((lines <= 3)) || fail "$run: $lines lines on standard error: $(head -c 2000 "$art/$run.err")"
    [ "$(grep -cxF "$warning" "$art/$run.err")" -eq 1 ] ||
        fail "$run: no warning line: $(cat "$art/$run.err")"
    if grep -vxF -e "$warning" -e "$vsync" "$art/$run.err"; then
        fail "$run: more than the warning on standard error"
    fi
}

play silent_none ALSOFT_DRIVERS=none
check_quiet_err silent_none
play silent_alsa ALSOFT_DRIVERS=alsa ALSOFT_CONF="$work/alsoft.conf"
check_quiet_err silent_alsa
play sound ALSOFT_DRIVERS=null
grep -qF "$warning" "$art/sound.err" && fail "sound: the null device counts as missing"

(cd "$work/game" && "$headless" -Z quick.zom default.qtm 2>/dev/null) |
    grep -A5 -- '-- Final quorvine scores' >"$art/silent_headless.table"
grep -qE -- '- +20$' "$art/sound.table" || fail "the zombies were not killed: $(cat "$art/sound.table")"
for run in silent_none silent_alsa silent_headless; do
    cmp -s "$art/sound.table" "$art/$run.table" ||
        fail "$run: another table than with sound: $(cat "$art/$run.table")"
done

# A sound file that is missing is an error with or without a device.
assets "$work/broken"
rm "$work/broken/audio/sfx/gulp.ogg"
status=0
(cd "$work/broken" && ALSOFT_DRIVERS=none timeout 120 "$bin" -Z quick.zom default.qtm \
    >"$art/silent_missing.out" 2>"$art/silent_missing.err") || status=$?
[ "$status" -eq 10 ] || fail "missing sound: exit status $status, not 10"
grep -qxF "Error: audio problem in audio/sfx/gulp.ogg" "$art/silent_missing.err" ||
    fail "missing sound: no error message: $(head -c 2000 "$art/silent_missing.err")"
lines=$(wc -l <"$art/silent_missing.err")
((lines <= 6)) || fail "missing sound: $lines lines on standard error"

echo "no_audio_device: all checks passed"
