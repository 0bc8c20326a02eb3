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
lib="$(dirname "$0")/lib"
source "$lib/xserver.sh"
source "$lib/game.sh"

bin=$(realpath "$1")
dir=$(realpath "$2")
headless=$(realpath "$3")
art="$dir/e2e-artifacts"
mkdir -p "$art"

warning="Warning: no audio device could be opened; the game plays without sound"
# The window library's own remark in a virtual display, the one other line allowed.
vsync="Setting vertical sync not supported"

work=$(mktemp -d)
cleanup() {
    stop_game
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

final="-- Final quorvine scores"
has_table() { at_least 1 "$1" "$final"; }

# Plays the quick match with the given environment: R on the title (once the first frame is
# drawn, when the game takes keys) starts it at once; Q after its table.
play() {
    local run=$1
    shift
    dir="$work/game" start_game "$run" env "$@" "$bin" -Z quick.zom default.qtm
    wait_game_ready
    key r
    wait_until "$run: score table" has_table "$run"
    key q
    wait_game_exit "$run"
    grep -A5 -- "$final" "$art/$run.out" >"$art/$run.table"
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

(cd "$work/game" && by_deadline "$headless" -Z quick.zom default.qtm 2>/dev/null) |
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
