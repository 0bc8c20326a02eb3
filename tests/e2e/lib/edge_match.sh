# The whole matches that the end-to-end tests start with key S and with key R. Sourced, not
# run; it sources the X server and game helpers itself.
#
# The reference's ten chompers at the entry edge (the team block of docs/reference.md that
# begins "# Ten chompers at the entry edge") play the top-left board as team "edge", beside
# three default teams, on the default wave. The chompers bite zombies that wait at the entry
# edge, the first of them in the board's list: the title screen re-sorts that list every 600
# frames, and key R builds it anew without a title. So the edge board scores differently after
# S and after R (185 after an S on any of the title's frames 1 to 8332, as
# quorvine_title_sweep shows; 230 after R, whenever it comes); the three default boards do not.
# The virtual display is small (the game takes its only mode) so that the 18000 frames of a
# match pass quickly.
#
#   edge_match_init <quorvine binary> <build directory>
#   play_edge_match <run> <key>    # s or r; the final table goes to $art/<run>.table
#   keep_final_table <run>         # $art/<run>.out's table to $art/<run>.table

source "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"
source "$(dirname "${BASH_SOURCE[0]}")/game.sh"

edge_match_teams=(edge.qtm default.qtm default.qtm default.qtm)

# The tables the two keys lead to, as the game prints them (the lines after the heading).
edge_table_after_s=$'-- \tTeam edge         -   185\n-- \tTeam default      -   195\n-- \tTeam default      -   195\n-- \tTeam default      -   195'
edge_table_after_r=$'-- \tTeam edge         -   230\n-- \tTeam default      -   195\n-- \tTeam default      -   195\n-- \tTeam default      -   195'

# Sets bin, build, art and dir (the game's working directory: links to the build's assets, the
# default files and edge.qtm), and starts the virtual display; both go at exit.
edge_match_init() {
    local reference
    reference="$(dirname "${BASH_SOURCE[0]}")/../../../docs/reference.md"
    bin=$(realpath "$1")
    build=$(realpath "$2")
    art="$build/e2e-artifacts"
    mkdir -p "$art"
    export ALSOFT_DRIVERS=null
    for f in sprites/background.png audio/sfx/winmusic.ogg default.qtm default.zom; do
        [ -f "$build/$f" ] || fail "$build/$f is missing (build with the assets on)"
    done
    dir=$(mktemp -d)
    trap 'stop_game; xserver_stop; rm -rf "$dir"' EXIT
    ln -s "$build/sprites" "$build/audio" "$dir/"
    cp "$build/default.qtm" "$build/default.zom" "$dir/"
    awk '/^# Ten chompers at the entry edge/ {on = 1} on {print} on && /^goto start$/ {exit}' \
        "$reference" >"$dir/edge.qtm"
    grep -q '^goto start$' "$dir/edge.qtm" || fail "no ten-chomper team in $reference"
    xserver_start 960x540x24 || fail "no virtual display"
}

# Plays the match in the real game at debug level 2, which prints the compile banners at every
# reset. The key is pressed from the first drawn frame on, and again every 2 s until it shows:
# S until the table comes (it starts the match only from the title screen, so the first S
# taken starts it, a few seconds and some hundreds of frames into the title at most, well
# within the frames that lead to 185), R until a second zombie-file banner shows (a restart
# plays the same match whenever it comes). Then the table, a last frame that is not blank
# ($art/<run>.png), Q, exit 0.
play_edge_match() {
    local run=$1 start_key=$2 started=$SECONDS next_press=$SECONDS
    local final="-- Final quorvine scores" banner="Compiling zombie file"
    start_game "$run" "$bin" -D 2 "${edge_match_teams[@]}"
    wait_game_ready
    key_shows() {
        if [ "$start_key" = r ]; then
            at_least 2 "$run" "$banner" && return 0
        else
            at_least 1 "$run" "$final" && return 0
        fi
        if ((SECONDS >= next_press)); then
            key "$start_key"
            next_press=$((SECONDS + 2))
        fi
        return 1
    }
    wait_until "match started with key $start_key" key_shows
    wait_until "final score table" at_least 1 "$run" "$final"
    echo "measure: a whole match started with key $start_key took $((SECONDS - started)) s of wall time"

    import -window root "$art/$run.png"
    local spread
    spread=$(convert "$art/$run.png" -format '%[fx:standard_deviation]' info:)
    (($(echo "$spread > 0.02" | bc -l))) || fail "the final frame is blank (spread $spread)"
    key q
    wait_game_exit "$run"
    keep_final_table "$run"
}

# The four team lines of the run's final table, as the game prints them.
keep_final_table() {
    grep -A4 -- '-- Final quorvine scores' "$art/$1.out" | tail -n 4 >"$art/$1.table"
}
