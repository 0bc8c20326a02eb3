# A private virtual X server for one end-to-end script. Sourced, not run (it lives outside
# the e2e/*.sh pattern that registers the tests).
#
#   xserver_start 1920x1080x24   # starts Xvfb, exports DISPLAY, returns once clients connect
#   trap xserver_stop EXIT       # or call xserver_stop from the script's own EXIT trap
#
# xserver_start also turns SIGHUP, SIGINT and SIGTERM into an ordinary exit, so that the EXIT
# trap ends the server when the test is interrupted or timed out.
#
# The server chooses its own display number (-displayfd): it claims the first free number
# itself, atomically, and writes the number to a pipe once it listens. Choosing a number first
# and starting a server on it afterwards (as xvfb-run -a does) races with every other X server
# started meanwhile, the other tests of a parallel ctest run included.

xserver_pid=""
xserver_dir=""

# How long one server may take to come up, in seconds.
XSERVER_START_SECONDS=${XSERVER_START_SECONDS:-120}
# A server started on an explicit number by somebody else (xvfb-run) can still lock the number
# that ours has just taken; ours then exits at once, and the next attempt takes another number.
XSERVER_ATTEMPTS=5

# One attempt: starts Xvfb and waits for its display number. On success xserver_pid is the
# server and DISPLAY is exported; on failure no server is left running.
xserver_try() {
    local screen=$1 number=""
    rm -f "$xserver_dir/displayfd"
    mkfifo "$xserver_dir/displayfd"
    # -noreset: the server outlives its clients, so a game started after another one ended
    # never meets a server in the middle of its reset.
    Xvfb -displayfd 3 -screen 0 "$screen" -noreset -nolisten tcp \
        3>"$xserver_dir/displayfd" </dev/null >/dev/null 2>>"$xserver_dir/xvfb.log" &
    xserver_pid=$!
    # End of file instead of a number: the server died before it listened.
    read -r -t "$XSERVER_START_SECONDS" number <"$xserver_dir/displayfd" || true
    if [[ "$number" =~ ^[0-9]+$ ]] && kill -0 "$xserver_pid" 2>/dev/null; then
        export DISPLAY=":$number"
        return 0
    fi
    xserver_stop_server
    return 1
}

# Starts the server with one screen of the given geometry (width x height x depth) and exports
# DISPLAY. Returns 1, with the server's log on standard error, when no attempt succeeds.
xserver_start() {
    local screen=$1 attempt deadline
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
    xserver_dir=$(mktemp -d "${TMPDIR:-/tmp}/quorvine-e2e-x.XXXXXX")
    for ((attempt = 1; ; attempt++)); do
        xserver_try "$screen" && break
        if ((attempt == XSERVER_ATTEMPTS)); then
            echo "no virtual X server came up in $XSERVER_ATTEMPTS attempts:" >&2
            cat "$xserver_dir/xvfb.log" >&2
            return 1
        fi
    done
    # The number is written once the server listens; make sure that a client really gets in.
    deadline=$((SECONDS + XSERVER_START_SECONDS))
    until xdpyinfo >/dev/null 2>&1; do
        if ((SECONDS >= deadline)); then
            echo "virtual X server $DISPLAY accepts no connections" >&2
            return 1
        fi
        sleep 0.1
    done
}

xserver_stop_server() {
    if [ -n "$xserver_pid" ]; then
        kill "$xserver_pid" 2>/dev/null || true
        wait "$xserver_pid" 2>/dev/null || true
        xserver_pid=""
    fi
}

# Ends the server and removes its files; safe to call more than once.
xserver_stop() {
    xserver_stop_server
    if [ -n "$xserver_dir" ]; then
        rm -rf "$xserver_dir"
        xserver_dir=""
    fi
}
