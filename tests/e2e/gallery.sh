#!/usr/bin/env bash
# The art gallery in a virtual 1920x1080 display: every plant type and every zombie type in
# each of its sequences and damage stages, and every effect kind, drawn by the game's own code
# and kept as PNG pictures in e2e-artifacts/gallery/ (with index.txt, the legend of the rows,
# and report.txt, the parts drawn apart from their figures).
#   - the gallery ends with status 0 (1 would mean a frame that shows nothing),
#   - one picture per plant type (8), per zombie type (10) and one of the effects,
#   - no picture is blank: its brightness varies and it has more than a handful of colours.
#
# Usage: gallery.sh <quorvine binary> <build directory with sprites/, audio/ and quorvine_gallery>
# (further arguments are ignored)
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 <quorvine binary> <build directory>" >&2
    exit 2
fi

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
source "$(dirname "$0")/lib/xserver.sh"

dir=$(realpath "$2")
gallery="$dir/quorvine_gallery"
out="$dir/e2e-artifacts/gallery"
[ -x "$gallery" ] || fail "$gallery is missing (it is built with the assets on)"
for f in sprites/plants.png sprites/zombies.png; do
    [ -f "$dir/$f" ] || fail "asset $dir/$f is missing (build with the assets on)"
done
rm -rf "$out"
mkdir -p "$out"

export ALSOFT_DRIVERS=null
trap xserver_stop EXIT
xserver_start 1920x1080x24 || fail "no virtual display"
status=0
(cd "$dir" && "$gallery" "$out") >"$out/gallery.out" 2>"$out/gallery.err" || status=$?
cat "$out/gallery.out"
[ "$status" -eq 0 ] || fail "the gallery exited with status $status: $(cat "$out/gallery.err")"

pictures=(plant-0-peashooter plant-1-repeater plant-2-gatling plant-3-snowpea plant-4-chomper
    plant-5-wallnut plant-6-tallnut plant-7-portal
    zombie-0-regular zombie-1-flag zombie-2-conehead zombie-3-polevault zombie-4-buckethead
    zombie-5-newspaper zombie-6-screendoor zombie-7-football zombie-8-dancing zombie-9-yeti
    effects)
for p in "${pictures[@]}"; do
    png="$out/$p.png"
    [ -s "$png" ] || fail "$p.png was not written"
    read -r sd colours < <(identify -format '%[fx:standard_deviation] %k\n' "$png")
    echo "$p.png: $(identify -format '%wx%h' "$png"), standard deviation $sd, $colours colours"
    (($(echo "$sd > 0.02" | bc -l))) && ((colours > 64)) || fail "$p.png is blank"
done
[ -s "$out/index.txt" ] || fail "index.txt was not written"
[ -s "$out/report.txt" ] || fail "report.txt was not written"
echo "gallery: ${#pictures[@]} pictures in $out"
