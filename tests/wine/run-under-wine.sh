#!/usr/bin/env bash
# Runs a Windows test program of the Windows build under Wine: the build's emulator
# (CMAKE_CROSSCOMPILING_EMULATOR), so that ctest runs each test through it.
#   run-under-wine.sh PROGRAM.exe [ARGUMENT]...
# Under Wine a Windows program writes nothing that reaches a pipe, so Qt Test writes its
# report to a file (-o FILE,txt), shown here once the program ends; the exit status is the
# program's. Wine hands no QT_* variable of the environment to a Windows program, so the
# platform that QT_QPA_PLATFORM names is given as Qt's -platform argument. The Wine prefix is WINEPREFIX, made on first use; Qt's DLLs come from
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
[ -z "${QT_QPA_PLATFORM:-}" ] || platform=(-platform "$QT_QPA_PLATFORM")
status=0
"$wine" "$program" "${platform[@]}" "$@" -o "$report,txt" </dev/null || status=$?
cat "$report"
exit "$status"
