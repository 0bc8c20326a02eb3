# Driving the real game in a virtual display, for the end-to-end scripts. Sourced, not run.
#
# Every wait here waits for an event (a window, a drawn frame, a line of output, the game's
# exit) and gives up only at one deadline for the whole script, so that a slow or loaded
# machine makes a test slower but not red. The deadline stays below the test's timeout in
# ctest: a test that runs out of time still fails with its own message and keeps its artifacts.
#
# The caller sets dir (the build directory, where the game runs) and art (the artifact
# folder) before starting a game.

E2E_SECONDS=${QUORVINE_E2E_SECONDS:-1700}
e2e_deadline=$((SECONDS + E2E_SECONDS))
game_pid=""

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# by_deadline <command...>: runs the command, ended (and failing the test) if it is still
# running at the script's deadline.
by_deadline() {
    local left=$((e2e_deadline - SECONDS)) status=0
    ((left > 0)) || fail "no time left for $*"
    timeout --kill-after=10 "$left" "$@" || status=$?
    ((status != 124 && status != 137)) ||
        fail "$* did not end within the ${E2E_SECONDS} s of the test"
    return "$status"
}

# wait_until <what> <command...>: runs the command until it succeeds. Fails when the deadline
# passes, or when the game (if one is running) exits meanwhile.
wait_until() {
    local what=$1
    shift
    until "$@"; do
        ((SECONDS < e2e_deadline)) || fail "no $what within the ${E2E_SECONDS} s of the test"
        if [ -n "$game_pid" ] && ! kill -0 "$game_pid" 2>/dev/null; then
            "$@" && return 0
            fail "the game exited before $what"
        fi
        sleep 0.1
    done
}

# start_game <run> <command...>: starts the game in the build directory $dir; standard output
# (line-buffered, so that waits see each line when it is printed) and standard error go to
# $art/<run>.out and $art/<run>.err.
start_game() {
    local run=$1
    shift
    (cd "$dir" && exec stdbuf -oL "$@" >"$art/$run.out" 2>"$art/$run.err") &
    game_pid=$!
}

# Ends a running game and everything it started (it may run under /usr/bin/time).
stop_game() {
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
        for child in $(pgrep -P "$game_pid" || true); do kill "$child" 2>/dev/null || true; done
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    game_pid=""
}

game_window() { xdotool search --name '^Quorvine, v-1\.0a$' 2>/dev/null | head -n1; }
has_window() { [ -n "$(game_window)" ]; }

# The mean brightness (0..1) of a small grab of the screen (a full-size grab takes seconds while
# the game renders).
screen_mean() {
    import -window root -resize 5% ppm:- 2>/dev/null |
        convert ppm:- -format '%[fx:mean]' info: 2>/dev/null || echo 0
}
screen_drawn() { (($(echo "$(screen_mean) > 0.02" | bc -l))); }

# Waits for the game's window and its first drawn frame: from then on the game runs its main
# loop and takes keys.
wait_game_ready() {
    wait_until "game window" has_window
    wait_until "drawn frame" screen_drawn
    xdotool windowfocus "$(game_window)" 2>/dev/null || true
}

key() { xdotool key --clearmodifiers "$1"; }

# count_lines <run> <fixed text>: how many lines of the run's standard output hold the text.
count_lines() { grep -cF -- "$2" "$art/$1.out" || true; }
# at_least <n> <run> <fixed text>: whether the run's standard output holds n such lines.
at_least() { (($(count_lines "$2" "$3") >= $1)); }

# Waits until the game exits by itself and checks that its status is 0.
wait_game_exit() {
    local run=$1 status=0
    while kill -0 "$game_pid" 2>/dev/null; do
        ((SECONDS < e2e_deadline)) || fail "$run: the game did not exit after the quit key"
        sleep 0.1
    done
    wait "$game_pid" || status=$?
    game_pid=""
    [ "$status" -eq 0 ] || fail "$run: exit status $status: $(cat "$art/$run.err")"
}
