#!/usr/bin/env bash
# Runs a Windows GUI test program under Wine on Qt's Windows platform (or the one that
# QT_QPA_PLATFORM names), on a private Xvfb with no window manager, in a Wine desktop of its
# own (run-under-wine.sh), as on-private-x.sh does on Linux.
#   on-private-x.sh PROGRAM.exe [FUNCTION]...
# Exits 77, "skipped", without Xvfb.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=${1:?usage: on-private-x.sh PROGRAM.exe [FUNCTION]...}
shift
command -v Xvfb >/dev/null || { echo "no Xvfb: skipped"; exit 77; }

# shellcheck source=../../scripts/xvfb.sh
. "$here/../../scripts/xvfb.sh"
dir=$(mktemp -d)
trap 'stop_private_xvfb; rm -rf "$dir"' EXIT
start_private_xvfb "$dir" || { cat "$dir/xvfb.log" >&2; exit 1; }

# Wine's desktop window is made on the display of the first program in it: one per display.
env -u WAYLAND_DISPLAY DISPLAY="$display" WINE_DESKTOP="examens${display#:}" \
    bash "$here/run-under-wine.sh" "$program" "$@" 2> >(grep -v '^X connection to .* broken' >&2)
