#!/usr/bin/env bash
# The print path a user has, end to end: a private CUPS scheduler with a PDF printer as its
# default destination, and the result page's print button clicked in the test program.
#   cups-e2e.sh TEST_PROGRAM
# Exit 77 (skipped) only when cupsd is not installed at all.
#
# The scheduler is the system's cupsd with a configuration of its own in a temporary
# folder: it listens on a Unix socket in that folder only (no TCP port, no browsing, no
# sharing), keeps its spool, state, logs and printers there, and is stopped when the test
# ends. The test program reaches it through CUPS_SERVER alone, so no printer of the machine
# is seen or touched, and nothing under /etc is read or written apart from the system's
# filter and MIME definitions.
#
# The queue uses the "Generic CUPS-PDF Printer" driver of printer-driver-cups-pdf, so the
# job takes the same filter chain as on a user's PDF printer (PDF -> PostScript). Its
# device is not the cups-pdf backend itself: that backend always reads
# /etc/cups/cups-pdf.conf and writes into the submitting user's home directory. Instead a
# backend of this test, in the private ServerBin, does what cups-pdf does (Ghostscript
# turns the PostScript into a PDF) and writes each job to the test's folder as
# job-<id>.pdf. The private ServerBin holds the system's filters and this one backend.
set -euo pipefail

program=${1:?usage: cups-e2e.sh TEST_PROGRAM}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# cupsd, lpadmin and cupsreject live in sbin, which a user's PATH may lack.
export PATH="$PATH:/usr/sbin:/sbin"
cupsd=$(command -v cupsd || true)
if [ -z "$cupsd" ]; then
    echo "SKIP: cupsd is not installed (Debian package cups)"
    exit 77
fi
missing=()
for tool in lpadmin lpstat cupsreject gs pdfinfo pdftoppm; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
[ -f "$ppd" ] || missing+=("$ppd")
if [ ${#missing[@]} -gt 0 ]; then
    echo "FAIL: missing ${missing[*]} (cups-client, cups-bsd, printer-driver-cups-pdf, ghostscript, poppler-utils)" >&2
    exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/examens-cups.XXXXXX")
cupsd_pid=
stop_scheduler() {
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null || true
        wait "$cupsd_pid" 2>/dev/null || true
        cupsd_pid=
    fi
}
finish() {
    local status=$?
    stop_scheduler
    if [ "$status" -ne 0 ] && [ -f "$work/log/error_log" ]; then
        echo "--- scheduler log" >&2
        grep -E '^[EW] |\[Job' "$work/log/error_log" | tail -40 >&2 || true
    fi
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT

# Run as root, cupsd runs filters and backends as the user lp: it must reach the folder.
chmod 755 "$work"
mkdir -p "$work/etc/ppd" "$work/spool/tmp" "$work/cache" "$work/state" "$work/log" \
    "$work/bin/backend" "$work/jobs"
chmod 1777 "$work/jobs"
for entry in /usr/lib/cups/*; do
    [ "$(basename "$entry")" = backend ] || ln -s "$entry" "$work/bin/"
done
install -m 0755 "$here/pdf-folder-backend.sh" "$work/bin/backend/pdffolder"

cat >"$work/etc/cups-files.conf" <<EOF
ServerRoot $work/etc
ServerBin $work/bin
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
FileDevice No
EOF
[ "$(id -u)" -eq 0 ] || echo "SystemGroup $(id -gn)" >>"$work/etc/cups-files.conf"

cat >"$work/etc/cupsd.conf" <<EOF
Listen $work/cups.sock
Browsing No
BrowseLocalProtocols none
WebInterface No
LogLevel info
PreserveJobHistory Yes
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF

"$cupsd" -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" \
    >"$work/log/cupsd.out" 2>&1 &
cupsd_pid=$!

export CUPS_SERVER="$work/cups.sock"
unset PRINTER LPDEST
export PRINT_TEST_JOBS="$work/jobs"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

for _ in $(seq 100); do
    lpstat -r >/dev/null 2>&1 && break
    kill -0 "$cupsd_pid" 2>/dev/null || { cat "$work/log/cupsd.out" >&2; exit 1; }
    sleep 0.1
done
lpstat -r >/dev/null

lpadmin -p pdf -E -v "pdffolder:$work/jobs" -P "$ppd"
lpadmin -d pdf
[ "$(lpstat -d)" = "system default destination: pdf" ]

# One click, one job of one page at 2 cm / 2 cm.
"$program" printsOneJob

# A printer that refuses jobs: the click still does nothing visible.
cupsreject pdf
"$program" refusedJobDoesNothingVisible

# No scheduler at all: the same.
stop_scheduler
"$program" noSchedulerDoesNothingVisible
