# The set-up of the end-to-end matches started with key S and with key R. Sourced, not run.
#
# The reference's ten chompers at the entry edge (the team block of docs/reference.md that
# begins "# Ten chompers at the entry edge") play the top-left board as team "edge", beside
# three default teams, on the default wave. The chompers bite zombies that wait at the entry
# edge, the first of them in the board's list: the title screen sorts that list by where the
# zombies stand in its crowd, and key R restarts without a title. So the edge board scores
# differently after S and after R; the three default boards do not.
#
# The caller sets build (the build directory) before edge_match_setup, which makes the game's
# working directory $dir: links to the build's assets, the default files and edge.qtm.

edge_match_teams=(edge.qtm default.qtm default.qtm default.qtm)

# The tables the two keys lead to, as the game prints them (the lines after the heading).
edge_table_after_s=$'-- \tTeam edge         -   185\n-- \tTeam default      -   195\n-- \tTeam default      -   195\n-- \tTeam default      -   195'
edge_table_after_r=$'-- \tTeam edge         -   230\n-- \tTeam default      -   195\n-- \tTeam default      -   195\n-- \tTeam default      -   195'

edge_match_setup() {
    local reference
    reference="$(dirname "${BASH_SOURCE[0]}")/../../../docs/reference.md"
    for f in sprites/background.png audio/sfx/winmusic.ogg default.qtm default.zom; do
        [ -f "$build/$f" ] || fail "$build/$f is missing (build with the assets on)"
    done
    dir=$(mktemp -d)
    ln -s "$build/sprites" "$build/audio" "$dir/"
    cp "$build/default.qtm" "$build/default.zom" "$dir/"
    awk '/^# Ten chompers at the entry edge/ {on = 1} on {print} on && /^goto start$/ {exit}' \
        "$reference" >"$dir/edge.qtm"
    grep -q '^goto start$' "$dir/edge.qtm" || fail "no ten-chomper team in $reference"
}

# edge_table <run>: the final table of the run, without its heading and closing line.
edge_table() { grep -A4 -- '-- Final quorvine scores' "$art/$1.out" | tail -n 4; }
