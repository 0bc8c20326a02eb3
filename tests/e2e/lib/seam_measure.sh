#!/usr/bin/env bash
# Measures a screenshot of the board taken with the camera at rest in the centre (pan 0), for
# the seam where the two mirrored halves of the background meet, and for the screen's top and
# bottom rows, where the background's edges lie. Runnable on its own:
#
#   seam_measure.sh <screenshot> [tolerance]
#
# For each band it prints the mean brightness (0..1) of the band's pixels at the place looked
# at and beside it, and their ratio; the exit status is 1 when a ratio lies further from 1 than
# the tolerance (default 0.03). Band rows are given in world units (y -581 at the bottom of the
# screen, 581 at the top), so that any window size can be measured.
#
# - Centre line: the two columns on either side of x 0 (the middle of the screen) against the
#   pairs of columns 4 and 5 pixels beside them, in two bands where the background is opaque
#   on the centre line: the sky above the top scoreboard, and the rows of the centre path (on
#   the centre line the house's door stands on it).
# - Top and bottom row: the outermost row against the mean of the 2nd and 3rd rows from that
#   edge, over the whole width.
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 <screenshot> [tolerance]" >&2
    exit 2
fi
shot=$1
tolerance=${2:-0.03}

read -r width height < <(identify -format '%w %h\n' "$shot")
centre=$((width / 2))

# Screen row of a world y (rounded to the nearest row boundary).
row_of() { awk -v y="$1" -v h="$height" 'BEGIN { printf "%d", (581 - y) * h / 1162 + 0.5 }'; }

# The checks: each has a name and three boxes (crop geometries, width x height + x + y): the
# place looked at and the two it is compared with. The image is decoded once for all boxes.
names=()
boxes=()
box() { boxes+=("$3x$4+$1+$2"); }

# centre_band <name> <world y top> <world y bottom>
centre_band() {
    local top bottom
    top=$(row_of "$2")
    bottom=$(row_of "$3")
    names+=("$1 (rows $top-$((bottom - 1)), columns $((centre - 1))-$centre)")
    box $((centre - 1)) "$top" 2 $((bottom - top))
    box $((centre - 6)) "$top" 2 $((bottom - top))
    box $((centre + 4)) "$top" 2 $((bottom - top))
}
# edge_row <name> <edge row> <2nd row from the edge> <3rd row from the edge>
edge_row() {
    names+=("$1 (row $2)")
    box 0 "$2" "$width" 1
    box 0 "$3" "$width" 1
    box 0 "$4" "$width" 1
}

centre_band "sky band" 580 577
centre_band "path band" 17.5 -40.5
edge_row "top row" 0 1 2
edge_row "bottom row" $((height - 1)) $((height - 2)) $((height - 3))

crops=()
for b in "${boxes[@]}"; do crops+=("(" mpr:shot -crop "$b" +repage ")"); done
mapfile -t means < <(convert "$shot" -colorspace gray -write mpr:shot +delete "${crops[@]}" \
    -format '%[fx:mean]\n' info:)
[ "${#means[@]}" -eq "${#boxes[@]}" ] || { echo "cannot measure $shot" >&2; exit 2; }

# Prints each check's figures; the status is 1 when a ratio lies out of tolerance.
status=0
for i in "${!names[@]}"; do
    awk -v what="${names[i]}" -v value="${means[3 * i]}" -v a="${means[3 * i + 1]}" \
        -v b="${means[3 * i + 2]}" -v tolerance="$tolerance" 'BEGIN {
        beside = (a + b) / 2
        ratio = value / beside
        off = ratio - 1 > tolerance || 1 - ratio > tolerance
        printf "%s: %.4f against %.4f beside, ratio %.3f %s\n", what, value, beside, ratio,
            off ? "OFF by more than " tolerance : "ok"
        exit off }' || status=1
done
exit $status
