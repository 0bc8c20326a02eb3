#!/usr/bin/env bash
# Start-up time of the game against a bare window of the same library, side by side in one
# virtual display: launch to first frame, several runs of each, alternating.
#
# "First frame" is the return of the process's first buffer swap (the game's first title frame,
# the bare window's first cleared frame), caught by a preloaded probe that ends the process
# there; the time runs from just before the process is created. See startup/.
#
# Usage: bench/startup.sh [--realtime] [build directory (default: build)] [runs (default: 15)]
# The build directory needs the game, its assets and the bench targets (the default build).
# --realtime runs the display server and both programs at a real-time priority (chrt -r; needs
# the right to), which keeps a machine busy with other work from spoiling the comparison.
set -euo pipefail

realtime=()
if [ "${1:-}" = --realtime ]; then
    realtime=(chrt -r 10)
    shift
fi
build=$(realpath "${1:-build}")
runs=${2:-15}

# Real-time scheduling is inherited by everything the script starts, the display server too.
if [ ${#realtime[@]} -gt 0 ] && [ -z "${QUORVINE_STARTUP_MODE:-}" ]; then
    exec "${realtime[@]}" env QUORVINE_STARTUP_MODE="${realtime[*]}" bash "$0" "$build" "$runs"
fi
source "$(dirname "$0")/../tests/e2e/lib/xserver.sh"
errors=$(mktemp)
trap 'rm -f "$errors"; xserver_stop' EXIT
xserver_start 1920x1080x24 || exit 1

export ALSOFT_DRIVERS=null
launch=("$build/bench/first_frame" "$build/bench/libfirst_frame_probe.so")
for f in quorvine bench/bare_window bench/first_frame bench/libfirst_frame_probe.so \
    default.qtm sprites/plants.png audio/sfx/winmusic.ogg; do
    [ -e "$build/$f" ] || { echo "missing $build/$f (build the default targets first)" >&2; exit 2; }
done
cd "$build"

# Milliseconds from launch to first frame of one run. The programs' own remarks on standard
# error (the window library's, in a virtual display) are kept out of the way.
first_frame() {
    "${launch[@]}" "$@" 2>"$errors" || {
        cat "$errors" >&2
        exit 1
    }
}

# One run of each first, unmeasured: the files are in the page cache for every measured run.
first_frame ./quorvine default.qtm >/dev/null
first_frame bench/bare_window >/dev/null

game=()
game_cpu=()
bare=()
bare_cpu=()
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for ((i = 0; i < runs; i++)); do
    read -r ms cpu <<<"$(first_frame ./quorvine default.qtm)"
    game+=("$ms")
    game_cpu+=("$cpu")
    read -r ms cpu <<<"$(first_frame bench/bare_window)"
    bare+=("$ms")
    bare_cpu+=("$cpu")
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# min median max of the numbers given.
stats() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.1f %.1f %.1f", v[1], m, v[NR] }'; }
ratio() { echo "$1 / $2" | bc -l | xargs printf '%.2f'; }
read -r gmin gmed gmax <<<"$(stats "${game[@]}")"
read -r bmin bmed bmax <<<"$(stats "${bare[@]}")"
read -r gcmin gcmed gcmax <<<"$(stats "${game_cpu[@]}")"
read -r bcmin bcmed bcmax <<<"$(stats "${bare_cpu[@]}")"

echo "launch to first frame, $runs runs each, ms (min / median / max)," \
    "scheduling: ${QUORVINE_STARTUP_MODE:-normal}"
printf '  game         %7.1f %7.1f %7.1f\n' "$gmin" "$gmed" "$gmax"
printf '  bare window  %7.1f %7.1f %7.1f\n' "$bmin" "$bmed" "$bmax"
echo "  ratio of medians $(ratio "$gmed" "$bmed"), of minimums $(ratio "$gmin" "$bmin")"
echo "processor time until then, all threads, ms (min / median / max)"
printf '  game         %7.1f %7.1f %7.1f\n' "$gcmin" "$gcmed" "$gcmax"
printf '  bare window  %7.1f %7.1f %7.1f\n' "$bcmin" "$bcmed" "$bcmax"
echo "load average before: $load_before, after: $load_after ($(nproc) cores)"
