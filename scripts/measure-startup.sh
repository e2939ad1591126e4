#!/usr/bin/env bash
# Start-up measure: the time from launch to the first page mapped on an X display, and the
# peak memory, of the program against a minimal Qt Widgets program built in the same tree
# (an empty window with the same title and size), as ratios of the medians of several runs.
#   scripts/measure-startup.sh [BUILD_DIR [RUNS]]     defaults: build, 11
# The last line sums it up in one line.
# Needs Xvfb and a build with the targets examens-preoperatifs, startup-floor and mapwatch
# (benchmarks/); starts a display of its own and leaves nothing running.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
runs=${2:-11}

program=$build/app/examens-preoperatifs
floor=$build/benchmarks/startup-floor
mapwatch=$build/benchmarks/mapwatch
for binary in "$program" "$floor" "$mapwatch"; do
    [ -x "$binary" ] || { echo "measure-startup: $binary is not built" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "measure-startup: Xvfb is missing (xvfb)" >&2; exit 2; }

work=$(mktemp -d)
# shellcheck source=scripts/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
cleanup() {
    stop_private_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

# A display of its own, on the first free number, without a window manager: the first page
# is mapped as soon as the program maps it.
start_private_xvfb "$work" || { echo "measure-startup: Xvfb did not start" >&2; exit 2; }
export DISPLAY=$display
# As in a desktop session; without it Qt complains and makes a folder of its own.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One run: "<ms to first map> <peak KiB>" appended to the file of its kind. The program gets
# 300 ms after the map to paint its first frame, which the peak memory then includes.
measure() {
    local name=$1
    shift
    "$mapwatch" --settle 300 -- "$@" >>"$work/$name" 2>>"$work/stderr" \
        || { echo "measure-startup: no window from $*" >&2; cat "$work/stderr" >&2; exit 1; }
}

median() { # column $2 of file $1
    sort -n -k"$2","$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print v[int((NR + 1) / 2)] }'
}

# One warm-up of each, so that every measured run finds the files in the page cache.
measure warmup "$program"
measure warmup "$floor"
measure warmup "$floor" --text
# Interleaved, so that a change in the machine's load touches all three alike.
for _ in $(seq "$runs"); do
    measure program "$program"
    measure floor "$floor"
    measure text "$floor" --text
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
p_ms=$(median "$work/program" 1); p_kib=$(median "$work/program" 2)
f_ms=$(median "$work/floor" 1); f_kib=$(median "$work/floor" 2)
t_ms=$(median "$work/text" 1); t_kib=$(median "$work/text" 2)

echo "Start-up to the first page mapped (Xvfb, no window manager), medians of $runs runs:"
printf '  %-34s %9s %14s\n' "" "time" "peak memory"
printf '  %-34s %6s ms %10s KiB\n' "program" "$p_ms" "$p_kib" \
    "floor: empty window, same title" "$f_ms" "$f_kib" \
    "floor with one line of text" "$t_ms" "$t_kib"
printf '  %-34s %9s %14s\n' "ratio program / floor (aim 1.15)" \
    "$(ratio "$p_ms" "$f_ms")" "$(ratio "$p_kib" "$f_kib")"
printf '  %-34s %9s %14s\n' "ratio program / floor with text" \
    "$(ratio "$p_ms" "$t_ms")" "$(ratio "$p_kib" "$t_kib")"
# One line for the checks: the figures that the aim is about.
printf '%s ms to the first page, %s x the empty window'\''s time (aim 1.15), %s x its memory\n' \
    "$p_ms" "$(ratio "$p_ms" "$f_ms")" "$(ratio "$p_kib" "$f_kib")"
