#!/usr/bin/env bash
# The real game in a virtual 1920x1080 display, driven by key presses:
#   - the title frame is drawn (not blank; kept as e2e-artifacts/title.png),
#   - the title does not end by itself, S starts the match, which then ends on its clock,
#   - R restarts a finished match, E ends the match from the title and from a running match,
#   - every end prints the final score table with the four team names,
#   - Q and Escape close the window and the game exits with status 0.
# It also measures, without asserting: start-up time to the first title frame, the
# title-screen frame rate and the peak memory; they are printed as "measure:" lines and kept in
# e2e-artifacts/measurements.txt.
#
# Usage: title_and_keys.sh <quorvine binary> <build directory with sprites/ and audio/> [...]
# (further arguments, which ctest passes to every end-to-end script, are not used)
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 <quorvine binary> <build directory>" >&2
    exit 2
fi

# Re-run inside a virtual display.
if [ -z "${QUORVINE_E2E_DISPLAY:-}" ]; then
    # -noreset: the server must not restart between the two runs (it does when its last
    # client leaves, and a game starting meanwhile finds no display).
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" env QUORVINE_E2E_DISPLAY=1 bash "$0" "$@"
fi

bin=$(realpath "$1")
dir=$(realpath "$2")
art="$dir/e2e-artifacts"
mkdir -p "$art"
export ALSOFT_DRIVERS=null
: >"$art/measurements.txt"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
measure() {
    echo "measure: $*" | tee -a "$art/measurements.txt"
}

for f in sprites/background.png sprites/fonts/white.png audio/sfx/winmusic.ogg \
    audio/music/intro1.ogg; do
    [ -f "$dir/$f" ] || fail "asset $dir/$f is missing (build with the assets on)"
done

# Four named teams (the name is the file name without ".qtm") and a 3-second match.
work=$(mktemp -d)
game_pid=""
cleanup() {
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
        # The game may run under /usr/bin/time: end its child too.
        for child in $(pgrep -P "$game_pid" || true); do kill "$child" 2>/dev/null || true; done
        kill "$game_pid" 2>/dev/null || true
    fi
    rm -f "$dir"/{alpha,bravo,charlie,delta}.qtm "$dir/e2e_short.zom"
    rm -rf "$work"
}
trap cleanup EXIT
for t in alpha bravo charlie delta; do cp "$dir/default.qtm" "$dir/$t.qtm"; done
sed 's/^time .*/time 3000/' "$dir/default.zom" >"$dir/e2e_short.zom"
grep -q '^time 3000$' "$dir/e2e_short.zom" || echo "time 3000" >>"$dir/e2e_short.zom"
teams=(alpha bravo charlie delta)
team_files=(alpha.qtm bravo.qtm charlie.qtm delta.qtm)

now() { date +%s.%N; }
elapsed() { echo "$(now) - $1" | bc -l | xargs printf '%.2f'; }

# Starts the game in the build directory; stdout and stderr go to $art/<run>.out/.err.
start_game() {
    local run=$1
    shift
    (cd "$dir" && exec "$@" >"$art/$run.out" 2>"$art/$run.err") &
    game_pid=$!
}

window_id() {
    local deadline=$((SECONDS + 60)) id
    while ((SECONDS < deadline)); do
        id=$(xdotool search --name '^Quorvine, v-1\.0a$' 2>/dev/null | head -n1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        kill -0 "$game_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# Standard deviation (0..1) of a screenshot's brightness.
stddev_of() { convert "$1" -format '%[fx:standard_deviation]' info:; }

# Waits until the screen shows something other than black; prints the seconds since $1.
wait_first_frame() {
    local since=$1 deadline=$((SECONDS + 120))
    while ((SECONDS < deadline)); do
        # A small grab is quick (a full-size PNG takes seconds while the game renders).
        local mean
        mean=$(import -window root -resize 5% ppm:- 2>/dev/null |
            convert ppm:- -format '%[fx:mean]' info: 2>/dev/null || echo 0)
        if (($(echo "${mean:-0} > 0.02" | bc -l))); then
            elapsed "$since"
            return 0
        fi
        kill -0 "$game_pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

key() {
    xdotool key --clearmodifiers "$1"
}

tables_in() { grep -c -- '-- Final quorvine scores' "$art/$1.out" || true; }

# Waits until the run's stdout holds n score tables.
wait_tables() {
    local run=$1 n=$2 timeout=$3 deadline=$((SECONDS + $3))
    while ((SECONDS < deadline)); do
        (($(tables_in "$run") >= n)) && return 0
        kill -0 "$game_pid" 2>/dev/null || fail "$run: the game ended early: $(cat "$art/$run.err")"
        sleep 0.2
    done
    fail "$run: no score table number $n within ${timeout}s (stdout: $(cat "$art/$run.out"))"
}

check_table_names() {
    local run=$1
    for t in "${teams[@]}"; do
        grep -qE -- "^-- "$'\t'"Team $t +- +-?[0-9]+$" "$art/$run.out" ||
            fail "$run: team $t missing from the score table: $(cat "$art/$run.out")"
    done
}

wait_exit() {
    local run=$1 deadline=$((SECONDS + 60))
    while ((SECONDS < deadline)); do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            local status=0
            wait "$game_pid" || status=$?
            game_pid=""
            [ "$status" -eq 0 ] || fail "$run: exit status $status: $(cat "$art/$run.err")"
            return 0
        fi
        sleep 0.2
    done
    fail "$run: the game did not exit after the quit key"
}

# ---- Run 1: title, S, the match ends by its clock, R, it ends again, Q.
t0=$(now)
start_game run1 /usr/bin/time -v -o "$art/run1.time" "$bin" -Z e2e_short.zom "${team_files[@]}"
wid=$(window_id) || fail "run1: no window appeared: $(cat "$art/run1.err")"
startup=$(wait_first_frame "$t0") || fail "run1: the screen stayed black"
measure "start-up to first title frame: ${startup} s"
xdotool windowfocus "$wid" 2>/dev/null || true
sleep 1
import -window root "$art/title.png"
sd=$(stddev_of "$art/title.png")
colours=$(convert "$art/title.png" -format '%k' info:)
echo "title frame: standard deviation $sd, $colours colours"
(($(echo "$sd > 0.03" | bc -l))) && ((colours > 64)) || fail "run1: the title frame is blank"

# The title stays on screen until a key: no score table after a few seconds.
sleep 3
(($(tables_in run1) == 0)) || fail "run1: the title ended by itself"
key s
wait_tables run1 1 240
check_table_names run1
key r
wait_tables run1 2 240
key q
wait_exit run1
check_table_names run1
peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$art/run1.time")
measure "peak memory (maximum resident set size): $((peak / 1024)) MiB"

# ---- Run 2: E on the title screen, R, E in the running match, Escape.
# The frame rate comes from Mesa's HUD, dumped to a file (its overlay spoils no check here).
hud="$work/hud"
mkdir -p "$hud"
start_game run2 env GALLIUM_HUD=fps GALLIUM_HUD_PERIOD=0.5 GALLIUM_HUD_DUMP_DIR="$hud" \
    "$bin" "${team_files[@]}"
wid=$(window_id) || fail "run2: no window appeared: $(cat "$art/run2.err")"
wait_first_frame "$(now)" >/dev/null || fail "run2: the screen stayed black"
xdotool windowfocus "$wid" 2>/dev/null || true
sleep 5
if [ -s "$hud/fps" ]; then
    fps=$(tail -n +2 "$hud/fps" | awk '{s += $1; n++} END {if (n) printf "%.1f", s / n}')
    measure "title-screen frame rate at 1920x1080 (software GL in Xvfb): ${fps:-n/a} fps"
else
    measure "title-screen frame rate: n/a (no frame counter from the GL driver)"
fi
key e
wait_tables run2 1 60
check_table_names run2
key r
sleep 1
key e
# A five-minute match cannot end on its own this soon: the table comes from E.
wait_tables run2 2 60
key Escape
wait_exit run2

echo "title_and_keys: all checks passed"
