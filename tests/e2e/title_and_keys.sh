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
# The games run at debug level 2, which prints the compile banners at every reset: a new
# zombie-file banner shows that key R has restarted the match.
#
# Usage: title_and_keys.sh <quorvine binary> <build directory with sprites/ and audio/> [...]
# (further arguments, which ctest passes to every end-to-end script, are not used)
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 <quorvine binary> <build directory>" >&2
    exit 2
fi
lib="$(dirname "$0")/lib"
source "$lib/xserver.sh"
source "$lib/game.sh"

bin=$(realpath "$1")
dir=$(realpath "$2")
art="$dir/e2e-artifacts"
mkdir -p "$art"
export ALSOFT_DRIVERS=null
: >"$art/measurements.txt"

measure() {
    echo "measure: $*" | tee -a "$art/measurements.txt"
}

for f in sprites/background.png sprites/fonts/white.png audio/sfx/winmusic.ogg \
    audio/music/intro1.ogg; do
    [ -f "$dir/$f" ] || fail "asset $dir/$f is missing (build with the assets on)"
done

# Four named teams (the name is the file name without ".qtm") and a 3-second match.
work=$(mktemp -d)
cleanup() {
    stop_game
    xserver_stop
    rm -f "$dir"/{alpha,bravo,charlie,delta}.qtm "$dir/e2e_short.zom"
    rm -rf "$work"
}
trap cleanup EXIT
xserver_start 1920x1080x24 || fail "no virtual display"
for t in alpha bravo charlie delta; do cp "$dir/default.qtm" "$dir/$t.qtm"; done
sed 's/^time .*/time 3000/' "$dir/default.zom" >"$dir/e2e_short.zom"
grep -q '^time 3000$' "$dir/e2e_short.zom" || echo "time 3000" >>"$dir/e2e_short.zom"
teams=(alpha bravo charlie delta)
team_files=(alpha.qtm bravo.qtm charlie.qtm delta.qtm)
banner="Compiling zombie file"
final="-- Final quorvine scores"

now() { date +%s.%N; }
elapsed() { echo "$(now) - $1" | bc -l | xargs printf '%.2f'; }

# Standard deviation (0..1) of a screenshot's brightness.
stddev_of() { convert "$1" -format '%[fx:standard_deviation]' info:; }

# Waits until the run's standard output holds n score tables.
wait_tables() { wait_until "$1: score table number $2" at_least "$2" "$1" "$final"; }
# Presses a key that restarts the match and waits for the new reset's compile banner.
restart_with() {
    local run=$1 key=$2 resets
    resets=$(count_lines "$run" "$banner")
    key "$key"
    wait_until "$run: restart after key $key" at_least $((resets + 1)) "$run" "$banner"
}

check_table_names() {
    local run=$1
    for t in "${teams[@]}"; do
        grep -qE -- "^-- "$'\t'"Team $t +- +-?[0-9]+$" "$art/$run.out" ||
            fail "$run: team $t missing from the score table: $(cat "$art/$run.out")"
    done
}

# The title frame: a full-size grab with more than a plain background.
title_drawn() {
    import -window root "$art/title.png"
    local sd colours
    sd=$(stddev_of "$art/title.png")
    colours=$(convert "$art/title.png" -format '%k' info:)
    (($(echo "$sd > 0.03" | bc -l))) && ((colours > 64)) || return 1
    echo "title frame: standard deviation $sd, $colours colours"
}

# ---- Run 1: title, S, the match ends by its clock, R, it ends again, Q.
t0=$(now)
start_game run1 /usr/bin/time -v -o "$art/run1.time" "$bin" -D 2 -Z e2e_short.zom \
    "${team_files[@]}"
wait_until "run1: game window" has_window
wait_until "run1: drawn frame" screen_drawn
measure "start-up to first title frame: $(elapsed "$t0") s"
xdotool windowfocus "$(game_window)" 2>/dev/null || true
wait_until "run1: title frame that is not blank" title_drawn

# The title stays on screen until a key: no score table after a few seconds.
sleep 3
(($(count_lines run1 "$final") == 0)) || fail "run1: the title ended by itself"
key s
wait_tables run1 1
check_table_names run1
restart_with run1 r
wait_tables run1 2
key q
wait_game_exit run1
check_table_names run1
peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$art/run1.time")
measure "peak memory (maximum resident set size): $((peak / 1024)) MiB"

# ---- Run 2: E on the title screen, R, E in the running match, Escape.
# The frame rate comes from Mesa's HUD, dumped to a file (its overlay spoils no check here).
hud="$work/hud"
mkdir -p "$hud"
start_game run2 env GALLIUM_HUD=fps GALLIUM_HUD_PERIOD=0.5 GALLIUM_HUD_DUMP_DIR="$hud" \
    "$bin" -D 2 "${team_files[@]}"
wait_game_ready
# Five seconds of the title screen for the frame counter.
sleep 5
if [ -s "$hud/fps" ]; then
    fps=$(tail -n +2 "$hud/fps" | awk '{s += $1; n++} END {if (n) printf "%.1f", s / n}')
    measure "title-screen frame rate at 1920x1080 (software GL in Xvfb): ${fps:-n/a} fps"
else
    measure "title-screen frame rate: n/a (no frame counter from the GL driver)"
fi
key e
wait_tables run2 1
check_table_names run2
restart_with run2 r
key e
# A five-minute match cannot end on its own this soon: the table comes from E.
wait_tables run2 2
key Escape
wait_game_exit run2

echo "title_and_keys: all checks passed"
