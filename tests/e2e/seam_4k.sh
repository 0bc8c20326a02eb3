#!/usr/bin/env bash
# The board at 3840x2160, where one background texel spans almost two screen pixels: no dark
# line where the two mirrored halves of the background meet on the centre line, and none along
# the screen's top and bottom rows, where the background's edges lie. The game starts on the
# title screen; key R restarts the match at once, with the camera in the centre (the title
# camera pans), and the screenshot (kept as e2e-artifacts/seam_4k.png) is measured by
# lib/seam_measure.sh: the centre columns against the columns beside them in the sky and on the
# centre path, and the edge rows against the rows next to them, each within 3%. Q ends the game.
#
# Usage: seam_4k.sh <quorvine binary> <build directory with sprites/ and audio/> [...]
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
shot="$art/seam_4k.png"

[ -f "$dir/sprites/background.png" ] || fail "asset $dir/sprites/background.png is missing"

# Grabs are kept uncompressed while the game runs (writing a PNG of this size takes half a
# minute then); the one measured is written as PNG once the game has ended.
work=$(mktemp -d)
grab="$work/screen.ppm"
cleanup() {
    stop_game
    xserver_stop
    rm -rf "$work"
}
trap cleanup EXIT
xserver_start 3840x2160x24 || fail "no virtual display"

# The sky and hedge above the top scoreboard, left of it and its mirror image right of it:
# background only. Their difference is nil once a frame is drawn with the camera in the centre.
band_asymmetry() {
    convert "$grab" \( -clone 0 -crop 630x40+820+0 +repage \) \
        \( -clone 0 -crop 630x40+2390+0 +repage -flop \) -delete 0 \
        -compose difference -composite -colorspace gray -format '%[fx:mean]' info:
}
# Takes a screenshot; true when it shows a frame drawn with the camera in the centre.
centred_frame() {
    import -window root "$grab"
    awk -v a="$(band_asymmetry)" 'BEGIN { exit !(a < 0.002) }'
}

# Debug level 2 prints the compile banners at every reset: a second one shows the restart.
banner="Compiling zombie file"
start_game seam "$bin" -D 2 -W 3840 -H 2160 default.qtm
wait_game_ready
key r
wait_until "restart after key R" at_least 2 seam "$banner"
wait_until "a frame with the camera in the centre" centred_frame
key q
wait_game_exit seam
convert "$grab" -quality 10 "$shot"

bash "$lib/seam_measure.sh" "$shot" 0.03 || fail "a seam shows in $shot (see above)"
echo "seam_4k: all checks passed"
