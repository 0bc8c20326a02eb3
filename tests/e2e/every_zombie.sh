#!/usr/bin/env bash
# A match with one zombie of every type, most of them in row 5 next to the centre path,
# against four teams with every plant type in row 5, played by the real game in a virtual
# 1920x1080 display. The match is played twice, ending by its clock after 20 and after 35
# seconds of game time; the frame left on screen when the final score table is printed is kept
# for review as e2e-artifacts/every_zombie-<seconds>s.png (the same match gives the same frame
# on any machine, however fast it renders):
#   - each frame is drawn (not blank) and the final score table names the four teams,
#   - the game quits with status 0 on Q.
#
# Usage: every_zombie.sh <quorvine binary> <build directory with sprites/ and audio/> [...]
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
build=$(realpath "$2")
fixtures=$(realpath "$(dirname "$0")/../fixtures/art")
art="$build/e2e-artifacts"
mkdir -p "$art"
export ALSOFT_DRIVERS=null

# The game reads its assets and script files from its working directory, and names each team
# after its file: it runs in a scratch directory beside links to the build's assets.
dir=$(mktemp -d)
cleanup() {
    stop_game
    xserver_stop
    rm -rf "$dir"
}
trap cleanup EXIT
for f in sprites/plants.png sprites/zombies.png sprites/fence.png audio/sfx/winmusic.ogg; do
    [ -f "$build/$f" ] || fail "asset $build/$f is missing (build with the assets on)"
done
ln -s "$build/sprites" "$build/audio" "$dir/"
teams=(north west east south)
for t in "${teams[@]}"; do cp "$fixtures/row5.qtm" "$dir/$t.qtm"; done

xserver_start 1920x1080x24 || fail "no virtual display"

final="-- Final quorvine scores"
for seconds in 20 35; do
    run="every_zombie_${seconds}s"
    sed "s/^time .*/time ${seconds}000/" "$fixtures/every_zombie.zom" >"$dir/every_zombie.zom"
    start_game "$run" "$bin" -Z every_zombie.zom "${teams[@]/%/.qtm}"
    wait_game_ready
    key s
    wait_until "final score table of the ${seconds} s match" at_least 1 "$run" "$final"
    # The end-of-match step keeps drawing the last state of the boards.
    sleep 1
    shot="$art/every_zombie-${seconds}s.png"
    import -window root "$shot"
    read -r sd colours < <(convert "$shot" -format '%[fx:standard_deviation] %k\n' info:)
    echo "$(basename "$shot"): standard deviation $sd, $colours colours"
    (($(echo "$sd > 0.03" | bc -l))) && ((colours > 256)) || fail "$shot is blank"
    for t in "${teams[@]}"; do
        grep -qE -- "^-- "$'\t'"Team $t +- +-?[0-9]+$" "$art/$run.out" ||
            fail "$run: team $t missing from the score table: $(cat "$art/$run.out")"
    done
    key q
    wait_game_exit "$run"
done
echo "PASS: every zombie type, screenshots in $art"
