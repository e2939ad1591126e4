#!/usr/bin/env bash
# Runs a Windows GUI test program under Wine on Qt's Windows platform, on a private Xvfb with
# no window manager (Wine's own window management then), as on-private-x.sh does on Linux.
#   on-private-x.sh PROGRAM.exe [--except FUNCTION]... [FUNCTION]...
# Exits 77, "skipped", without Xvfb.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$1
shift
except=()
only=()
while [ $# -gt 0 ]; do
    case $1 in
    --except) except+=("$2"); shift 2 ;;
    *) only+=("$1"); shift ;;
    esac
done
command -v Xvfb >/dev/null || { echo "no Xvfb: skipped"; exit 77; }

# shellcheck source=../../scripts/xvfb.sh
. "$here/../../scripts/xvfb.sh"
dir=$(mktemp -d)
trap 'stop_private_xvfb; rm -rf "$dir"' EXIT
start_private_xvfb "$dir" || { cat "$dir/xvfb.log" >&2; exit 1; }

functions=("${only[@]}")
if [ ${#except[@]} -gt 0 ]; then
    while read -r line; do
        name=${line%%(*}
        [ -n "$name" ] || continue
        skip=
        for excepted in "${except[@]}"; do
            [ "$name" = "$excepted" ] && skip=1
        done
        [ -z "$skip" ] && functions+=("$name")
    done < <(QT_QPA_PLATFORM=offscreen bash "$here/run-under-wine.sh" "$program" -functions | tr -d '\r')
fi

env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" \
    bash "$here/run-under-wine.sh" "$program" "${functions[@]}"
