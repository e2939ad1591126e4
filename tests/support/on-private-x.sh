#!/usr/bin/env bash
# Runs a GUI test program on X11, under a private Xvfb with no window manager: there a window
# becomes active only when the program asks for it, so a page, popup or calculator shown
# without being activated fails the test. (Qt's offscreen platform activates every window it
# shows, which hides that fault.) The program gets a private session bus, as on a desktop,
# so that Qt's accessibility bridge launches no bus of its own. Exits 77, "skipped", when
# there is no Xvfb or no dbus-run-session.
#   on-private-x.sh PROGRAM [--except FUNCTION]... [--window-manager NAME] [FUNCTION]...
# runs every test function of PROGRAM but those excepted (the ones that need a window
# manager, such as maximising a window), or only the functions named; with a window manager
# (openbox), under it, as a desktop has one. Exits 77 too when that window manager is missing.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$1
shift
except=()
only=()
window_manager=
while [ $# -gt 0 ]; do
    case $1 in
    --except) except+=("$2"); shift 2 ;;
    --window-manager) window_manager=$2; shift 2 ;;
    -*) echo "usage: $0 PROGRAM [--except FUNCTION]... [--window-manager NAME] [FUNCTION]..." >&2; exit 2 ;;
    *) only+=("$1"); shift ;;
    esac
done

# shellcheck source=../../scripts/xvfb.sh
. "$here/../../scripts/xvfb.sh"
# shellcheck disable=SC2086 # no window manager: no argument
skip_without Xvfb dbus-run-session $window_manager
dir=$(mktemp -d)
wm_pid=
trap '[ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null; stop_private_xvfb; rm -rf "$dir"' EXIT
if ! start_private_xvfb "$dir"; then
    cat "$dir/xvfb.log" >&2
    exit 1
fi

if [ -n "$window_manager" ]; then
    DISPLAY=$display "$window_manager" >"$dir/wm.log" 2>&1 &
    wm_pid=$!
    # Ready once it has claimed the screen, as the desktop standard has it say.
    for _ in $(seq 100); do
        DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
fi

functions=("${only[@]}")
if [ ${#except[@]} -gt 0 ]; then
    while read -r line; do
        name=${line%%(*}
        skip=
        for excepted in "${except[@]}"; do
            [ "$name" = "$excepted" ] && skip=1
        done
        [ -z "$skip" ] && functions+=("$name")
    done < <(QT_QPA_PLATFORM=offscreen "$program" -functions)
fi

# The bus daemon's notice that it may not raise its file limit is no fault here.
dbus-run-session -- env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb \
    "$program" "${functions[@]}" 2> >(grep -v 'Failed to set fd limit' >&2)
