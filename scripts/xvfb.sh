# Sourced by the scripts that need an X display: a private Xvfb on the first free display
# number, without a window manager, stopped when the script exits.
#   start_private_xvfb DIR   starts it (its log in DIR), sets `display` (":N"); returns 1
#                            when it did not start
#   stop_private_xvfb        stops it, if started

xvfb_pid=

start_private_xvfb() {
    local dir=$1
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        sleep 0.05
    done
    if [ ! -s "$dir/display" ]; then
        cat "$dir/xvfb.log" >&2
        return 1
    fi
    display=":$(cat "$dir/display")"
}

stop_private_xvfb() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    fi
    xvfb_pid=
}
