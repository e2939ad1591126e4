#!/usr/bin/env bash
# The print path of the Windows program as a user has it, under Wine: a private CUPS
# scheduler with a PDF printer as its default destination (tests/print/private-cups.sh),
# which Wine's spooler makes the default Windows printer of a fresh Wine prefix; the result
# page's print button clicked in the Windows test program; then the page that comes out,
# checked on the host by tst_printedjob as the Linux print tests check theirs.
#   print.sh WINDOWS_TEST_PROGRAM.exe HOST_CHECK_PROGRAM
# Exits 77 (skipped) when cupsd or Wine is missing.
set -euo pipefail

program=${1:?usage: print.sh WINDOWS_TEST_PROGRAM.exe HOST_CHECK_PROGRAM}
check=${2:?usage: print.sh WINDOWS_TEST_PROGRAM.exe HOST_CHECK_PROGRAM}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
[ -x "$check" ] || { echo "FAIL: no $check (the host build's tst_printedjob)" >&2; exit 1; }
# shellcheck source=../print/private-cups.sh
source "$here/../print/private-cups.sh"
start_private_cups
export WINEPREFIX=$work/prefix
trap 'status=$?; /usr/lib/wine/wineserver -k 2>/dev/null || true; (exit "$status"); private_cups_finish' EXIT

PRINT_TEST_WINDOWS=1 bash "$here/on-private-x.sh" "$program"

for _ in $(seq 300); do
    compgen -G "$jobs/job-*.pdf" >/dev/null && break
    sleep 0.2
done
PRINT_TEST_JOBS=$jobs PRINT_TEST_PAPER=$(sed -n 's/^\*DefaultPageSize: *//p' "$ppd" | tr -d '\r') \
    QT_QPA_PLATFORM=offscreen "$check"
