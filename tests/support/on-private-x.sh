#!/usr/bin/env bash
# Runs a GUI test program on X11, under a private Xvfb with no window manager: there a window
# becomes active only when the program asks for it, so a page, popup or calculator shown
# without being activated fails the test. (Qt's offscreen platform activates every window it
# shows, which hides that fault.) Exits 77, "skipped", when there is no Xvfb.
#   on-private-x.sh PROGRAM [--except FUNCTION]...
# runs every test function of PROGRAM but those named: the ones that need a window manager,
# such as maximising a window.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$1
shift
except=()
while [ $# -gt 0 ]; do
    case $1 in
    --except) except+=("$2"); shift 2 ;;
    *) echo "usage: $0 PROGRAM [--except FUNCTION]..." >&2; exit 2 ;;
    esac
done

for tool in Xvfb dbus-run-session; do
    if ! command -v "$tool" >/dev/null; then
        echo "no $tool: skipped"
        exit 77
    fi
done

# shellcheck source=../../scripts/xvfb.sh
. "$here/../../scripts/xvfb.sh"
dir=$(mktemp -d)
trap 'stop_private_xvfb; rm -rf "$dir"' EXIT
if ! start_private_xvfb "$dir"; then
    cat "$dir/xvfb.log" >&2
    exit 1
fi

functions=()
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
