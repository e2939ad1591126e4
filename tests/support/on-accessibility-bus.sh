#!/usr/bin/env bash
# Runs a GUI test program on X11 (through on-private-x.sh) inside a private session bus with
# its accessibility bus started, as a screen reader's desktop has them: there Qt's
# accessibility is on, and the events the program raises for a screen reader reach the test.
# (Qt's offscreen platform has it off and drops them.) Exits 77, "skipped", without
# dbus-run-session or the accessibility bus.
#   on-accessibility-bus.sh PROGRAM [FUNCTION]...
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if ! command -v dbus-run-session >/dev/null; then
    echo "no dbus-run-session: skipped"
    exit 77
fi
# The bus is started on demand; Qt looks for it once, at start.
exec dbus-run-session -- bash -c '
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 || { echo "no accessibility bus: skipped"; exit 77; }
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec bash "$0" "$@"' "$here/on-private-x.sh" "$@"
