#!/usr/bin/env bash
# The program started where no display can be opened: one line on standard error that names
# the display, exit status 1, and no abort (so no core dump), for a dead X display, a
# missing Wayland display and none at all.
#   dead-display.sh PROGRAM
set -euo pipefail
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0

# A display number that no server listens on.
dead=
for number in $(seq 4700 4799); do
    if [ ! -e "/tmp/.X11-unix/X$number" ] && [ ! -e "/tmp/.X$number-lock" ]; then
        dead=":$number"
        break
    fi
done

expect() {
    local what=$1 expected=$2
    shift 2
    local status=0
    (cd "$dir" && ulimit -c 0 && env -i PATH="$PATH" HOME="$dir" "$@" "$program" \
        >"$dir/out" 2>"$dir/err") || status=$?
    local lines
    lines=$(wc -l <"$dir/err")
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || [ "$(cat "$dir/err")" != "$expected" ]; then
        echo "FAIL: $what: status $status, standard error:"
        sed 's/^/    /' "$dir/err"
        echo "  expected status 1 and the one line: $expected"
        failures=$((failures + 1))
    else
        echo "PASS: $what"
    fi
}

expect "dead X display" "examens-preoperatifs: impossible d'ouvrir l'affichage « $dead »" \
    DISPLAY="$dead"
expect "dead Wayland display" \
    "examens-preoperatifs: impossible d'ouvrir l'affichage Wayland « wayland-dead »" \
    WAYLAND_DISPLAY=wayland-dead XDG_RUNTIME_DIR="$dir"
expect "no display at all" \
    "examens-preoperatifs: aucun affichage : ni DISPLAY ni WAYLAND_DISPLAY n'est défini"
[ "$failures" -eq 0 ]
