#!/usr/bin/env bash
# The program started where its platform cannot start: exit status 1, no abort (so no core
# dump), and one line of its own on standard error that names the display when the display
# is what failed (a dead X display, a missing Wayland display, none at all), else what Qt
# said, with Qt's own messages kept (a missing platform plugin, a missing library, beside a
# live X display). Lines that Qt or a platform library write of their own are allowed.
#   dead-display.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$1
dir=$(mktemp -d)
# shellcheck source=../../scripts/xvfb.sh
. "$here/../../scripts/xvfb.sh"
trap 'stop_private_xvfb; rm -rf "$dir"' EXIT
failures=0
prefix="examens-preoperatifs: "

# A display number that no server listens on.
dead=
for number in $(seq 4700 4799); do
    if [ ! -e "/tmp/.X11-unix/X$number" ] && [ ! -e "/tmp/.X$number-lock" ]; then
        dead=":$number"
        break
    fi
done

# Runs the program with only the environment given and the arguments of `arguments`;
# `status` and `own` (its own lines).
arguments=()
run() {
    status=0
    (cd "$dir" && ulimit -c 0 && env -i PATH="$PATH" HOME="$dir" "$@" "$program" \
        "${arguments[@]}" >"$dir/out" 2>"$dir/err") || status=$?
    own=$(grep -F "$prefix" "$dir/err" || true)
}

fail() {
    echo "FAIL: $1: status $status, standard error:"
    sed 's/^/    /' "$dir/err"
    echo "  expected $2"
    failures=$((failures + 1))
}

# The display failed: its one line, whatever else the platform wrote.
expect_display() {
    local what=$1 expected=$2
    shift 2
    run "$@"
    if [ "$status" -ne 1 ] || [ "$own" != "$expected" ]; then
        fail "$what" "status 1 and, of the program's own, the one line: $expected"
    else
        echo "PASS: $what"
    fi
}

# The platform failed otherwise: a line or two of the program's own naming no display, and
# Qt's message that names the cause (`cause`) kept.
expect_platform() {
    local what=$1 cause=$2
    shift 2
    run "$@"
    local count
    count=$(printf '%s' "$own" | grep -c . || true)
    if [ "$status" -ne 1 ] || [ "$count" -lt 1 ] || [ "$count" -gt 2 ] \
        || printf '%s' "$own" | grep -q -e "affichage" \
        || { [ -n "$cause" ] && ! grep -v -F "$prefix" "$dir/err" | grep -q -F "$cause"; }; then
        fail "$what" "status 1, one or two lines of the program's own naming no display, Qt's message naming: ${cause:-(any)}"
    else
        echo "PASS: $what"
    fi
}

expect_display "dead X display" "${prefix}impossible d'ouvrir l'affichage « $dead »" \
    DISPLAY="$dead"
expect_display "dead Wayland display" \
    "${prefix}impossible d'ouvrir l'affichage Wayland « wayland-dead »" \
    WAYLAND_DISPLAY=wayland-dead XDG_RUNTIME_DIR="$dir"
expect_display "no display at all" \
    "${prefix}aucun affichage : ni DISPLAY ni WAYLAND_DISPLAY n'est défini"
expect_platform "missing plugin, no display" nosuchplugin QT_QPA_PLATFORM=nosuchplugin
# The command line outranks the environment: its plugin failed, whatever the display.
arguments=(-platform nosuchplugin)
expect_platform "-platform naming a missing plugin, dead X display" nosuchplugin \
    DISPLAY="$dead"
arguments=()

if command -v Xvfb >/dev/null && start_private_xvfb "$dir"; then
    expect_platform "missing plugin, live X display" nosuchplugin \
        DISPLAY="$display" QT_QPA_PLATFORM=nosuchplugin
    # The X11 plugin's own library, unloadable.
    mkdir "$dir/broken"
    : >"$dir/broken/libQt6XcbQpa.so.6"
    expect_platform "missing library, live X display" "" \
        DISPLAY="$display" QT_QPA_PLATFORM=xcb LD_LIBRARY_PATH="$dir/broken"
else
    echo "SKIP: a live X display (no Xvfb)"
fi
[ "$failures" -eq 0 ]
