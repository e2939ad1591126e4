#!/usr/bin/env bash
# Start-up and memory measure of the program against two floors built in the same tree: an
# empty Qt window with the same title and size, and the same window with one line of text
# (the least that any window drawing text pays). Times from launch to the first page mapped
# and to its first painted content, and peak memory, as medians of interleaved runs and as
# ratios to each floor; then a day of patients (100 passes through both paths with every
# popup and the calculator) with its memory against the first pass and the empty window.
#   scripts/measure-startup.sh [BUILD_DIR [RUNS]]     defaults: build, 11
# The last line sums it up in one line.
# Needs Xvfb, dbus-run-session and a build with the targets examens-preoperatifs,
# startup-floor, mapwatch and examens-day (benchmarks/); starts a display and a session
# bus of its own and leaves nothing running. XVFB_FIRST_DISPLAY=N keeps to displays N..N+9.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
runs=${2:-11}

# A desktop session has a session bus, and Qt's accessibility bridge asks it at start;
# without one the bridge would launch a bus of its own and charge that to the program.
if [ -z "${MEASURE_STARTUP_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null \
        || { echo "measure-startup: dbus-run-session is missing (dbus-daemon)" >&2; exit 2; }
    # The bus daemon's notice that it may not raise its file limit is no fault here.
    MEASURE_STARTUP_BUS=private exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$build" "$runs" \
        2> >(grep -v 'Failed to set fd limit' >&2)
fi

program=$build/app/examens-preoperatifs
floor=$build/benchmarks/startup-floor
mapwatch=$build/benchmarks/mapwatch
day=$build/benchmarks/examens-day
for binary in "$program" "$floor" "$mapwatch" "$day"; do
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

# A display of its own without a window manager: the first page is mapped as soon as the
# program maps it.
start_private_xvfb "$work" || { echo "measure-startup: Xvfb did not start" >&2; exit 2; }
export DISPLAY=$display
# As in a desktop session; without it Qt complains and makes a folder of its own.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One run: "<ms to map> <ms to first paint> <peak KiB>" appended to the file of its kind.
# The program gets 300 ms after its first paint, which the peak memory then includes.
measure() {
    local name=$1
    shift
    "$mapwatch" --settle 300 -- "$@" >>"$work/$name" 2>>"$work/stderr" \
        || { echo "measure-startup: no painted window from $*" >&2; cat "$work/stderr" >&2; exit 1; }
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
for kind in program floor text; do
    declare "${kind}_map=$(median "$work/$kind" 1)"
    declare "${kind}_paint=$(median "$work/$kind" 2)"
    declare "${kind}_kib=$(median "$work/$kind" 3)"
done

echo "Start-up on Xvfb (no window manager, private session bus), medians of $runs runs:"
row() { printf '  %-32s %10s %12s %14s\n' "$@"; }
row "" "first map" "first paint" "peak memory"
row "program" "$program_map ms" "$program_paint ms" "$program_kib KiB"
row "floor: empty window" "$floor_map ms" "$floor_paint ms" "$floor_kib KiB"
row "floor: one line of text" "$text_map ms" "$text_paint ms" "$text_kib KiB"
row "program / empty window" "$(ratio "$program_map" "$floor_map")" \
    "$(ratio "$program_paint" "$floor_paint")" "$(ratio "$program_kib" "$floor_kib")"
row "program / one line of text" "$(ratio "$program_map" "$text_map")" \
    "$(ratio "$program_paint" "$text_paint")" "$(ratio "$program_kib" "$text_kib")"

# The day of patients on the same display: peak memory after each tenth of the passes, and
# the time from each Next to the next page painted. It runs in a program that starts as the
# program does and links, besides, only Qt Test's events that its scripted user clicks with
# (no benchmark library).
echo
QT_QPA_PLATFORM=xcb "$day" >"$work/day" 2>"$work/day.stderr" || { cat "$work/day.stderr" >&2; exit 1; }
counter() { # the value of one figure of the day's run
    awk -v name="$1" '$1 == name { print $2 }' "$work/day"
}
first=$(counter peak_kib_pass_1)
last=$(counter peak_kib_pass_100)
echo "A day of patients (100 passes through both paths, every popup and the calculator):"
printf '  peak memory after pass     '
for pass in 1 10 20 30 40 50 60 70 80 90 100; do printf ' %6s' "$pass"; done
printf '\n  ratio to the first pass    '
for pass in 1 10 20 30 40 50 60 70 80 90 100; do
    printf ' %6s' "$(ratio "$(counter "peak_kib_pass_$pass")" "$first")"
done
printf '\n  ratio to the empty window  '
for pass in 1 10 20 30 40 50 60 70 80 90 100; do
    printf ' %6s' "$(ratio "$(counter "peak_kib_pass_$pass")" "$floor_kib")"
done
echo
printf '  first pass %s KiB, pass 100 %s KiB, empty window %s KiB\n' "$first" "$last" "$floor_kib"
printf '  Next to the next page painted: median %s ms, 95th percentile %s ms (%s changes)\n' \
    "$(counter page_change_ms_p50)" "$(counter page_change_ms_p95)" "$(counter page_changes)"
# The last line: the figures that the aims are about.
printf '%s ms to the first paint, %s x the one-label window (aim 1.35), %s x the empty window (aim 1.85); after 100 passes %s x the first pass (aim 1.05), %s x the empty window (aim 1.85)\n' \
    "$program_paint" "$(ratio "$program_paint" "$text_paint")" "$(ratio "$program_paint" "$floor_paint")" \
    "$(ratio "$last" "$first")" "$(ratio "$last" "$floor_kib")"
