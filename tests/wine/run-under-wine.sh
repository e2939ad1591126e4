#!/usr/bin/env bash
# Runs a Windows test program of the Windows build under Wine: the build's emulator
# (CMAKE_CROSSCOMPILING_EMULATOR), so that ctest runs each test through it.
#   run-under-wine.sh PROGRAM.exe [ARGUMENT]...
# Under Wine a Windows program writes nothing that reaches a pipe, so Qt Test writes its
# report to a file (-o FILE,txt), shown here once the program ends; the exit status is the
# program's, or its count of failures. Wine hands no QT_* variable of the environment to a Windows program, so the
# platform that QT_QPA_PLATFORM names is given as Qt's -platform argument to a program of
# Qt GUI. The Wine prefix is WINEPREFIX, made on first use; Qt's DLLs come from
# EXAMENS_WINDOWS_QT, the compiler's from MinGW's folders.
set -euo pipefail

program=${1:?usage: run-under-wine.sh PROGRAM.exe [ARGUMENT]...}
shift
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=wine-env.sh
. "$here/wine-env.sh"

report=$(mktemp "${TMPDIR:-/tmp}/examens-wine-test.XXXXXX")
trap 'rm -f "$report"' EXIT
platform=()
if [ -n "${QT_QPA_PLATFORM:-}" ] \
    && x86_64-w64-mingw32-objdump -p "$program" | grep 'DLL Name: Qt6Gui.dll' >/dev/null; then
    platform=(-platform "$QT_QPA_PLATFORM")
fi
# In a Wine desktop (WINE_DESKTOP, a name), Wine activates and stacks the windows itself, as
# Windows does, rather than leaving them to X; its desktop window is as large as the test
# screen. Started so, the program's exit status does not come back: the report says it.
start=("$program")
[ -z "${WINE_DESKTOP:-}" ] || start=(explorer "/desktop=$WINE_DESKTOP,1280x1024" "$program")
status=0
"$wine" "${start[@]}" "${platform[@]}" "$@" -o "$report,txt" </dev/null || status=$?
cat "$report"
if [ "$status" -eq 0 ]; then
    totals=$(grep -a '^Totals:' "$report" | tail -n 1 || true)
    [[ $totals =~ ,\ ([0-9]+)\ failed, ]] || { echo "run-under-wine: no totals: the program did not finish" >&2; exit 1; }
    status=${BASH_REMATCH[1]}
fi
exit "$status"
