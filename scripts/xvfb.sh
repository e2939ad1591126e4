# Sourced by the scripts that need an X display: a private Xvfb without a window manager,
# stopped when the script exits.
#   start_private_xvfb DIR   starts it (its log in DIR), sets `display` (":N"); returns 1
#                            when it did not start
#   stop_private_xvfb        stops it, if started
#   skip_without TOOL...     exits 77, "skipped", when a tool is missing
# The display is the first free number, or, with XVFB_FIRST_DISPLAY=N in the environment,
# the first free one of N to N+9: a range of its own where several people share a machine.

xvfb_pid=

# Starts Xvfb on `$2` (a number, or empty for the server's own search); 0 once it listens.
try_private_xvfb() {
    local dir=$1 number=$2
    rm -f "$dir/display"
    # shellcheck disable=SC2086 # the display argument is absent for the server's own search
    Xvfb ${number:+":$number"} -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
        3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    if [ ! -s "$dir/display" ]; then
        stop_private_xvfb
        return 1
    fi
    display=":$(cat "$dir/display")"
}

start_private_xvfb() {
    local dir=$1
    if [ -z "${XVFB_FIRST_DISPLAY:-}" ]; then
        try_private_xvfb "$dir" "" && return 0
    else
        local number
        for number in $(seq "$XVFB_FIRST_DISPLAY" $((XVFB_FIRST_DISPLAY + 9))); do
            try_private_xvfb "$dir" "$number" && return 0
        done
    fi
    cat "$dir/xvfb.log" >&2
    return 1
}

stop_private_xvfb() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    fi
    xvfb_pid=
}

skip_without() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "no $tool: skipped"
            exit 77
        fi
    done
}
