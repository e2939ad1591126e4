# A private CUPS scheduler for the print tests, sourced by cups-e2e.sh and cups-no-files.sh:
#   start_private_cups   starts it with a PDF printer "pdf" as its default destination
#   restart_scheduler_with LINE   restarts it with LINE added to its configuration
#   stop_scheduler       stops it
# and sets `work` (its temporary folder, removed at exit), `jobs` (where each printed job
# lands as job-<id>.pdf), `spool` (where the scheduler keeps each document as it received
# it, d<job>-001), `ppd` (the queue's driver), `cupsd_pid` and CUPS_SERVER. A script that
# sources it exits 77 (skipped) only when cupsd is not installed at all.
#
# The scheduler is the system's cupsd with a configuration of its own in a temporary
# folder: it listens on a Unix socket in that folder only (no TCP port, no browsing, no
# sharing), keeps its spool, state, logs and printers there, and is stopped when the test
# ends. The programs under test reach it through CUPS_SERVER alone, so no printer of the
# machine is seen or touched, and nothing under /etc is read or written apart from the
# system's filter and MIME definitions.
#
# The queue uses the "Generic CUPS-PDF Printer" driver of printer-driver-cups-pdf, so the
# job takes the same filter chain as on a user's PDF printer (PDF -> PostScript). Its
# device is not the cups-pdf backend itself: that backend always reads
# /etc/cups/cups-pdf.conf and writes into the submitting user's home directory. Instead a
# backend of the tests, in the private ServerBin, does what cups-pdf does (Ghostscript
# turns the PostScript into a PDF) and writes each job to the test's folder as
# job-<id>.pdf. The private ServerBin holds the system's filters and this one backend.

private_cups_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# cupsd, lpadmin and cupsreject live in sbin, which a user's PATH may lack.
export PATH="$PATH:/usr/sbin:/sbin"

cupsd_pid=
ppd=
work=
jobs=
spool=

stop_scheduler() {
    if [ -n "$cupsd_pid" ]; then
        kill -CONT "$cupsd_pid" 2>/dev/null || true # a test may have left it stopped
        kill "$cupsd_pid" 2>/dev/null || true
        wait "$cupsd_pid" 2>/dev/null || true
        cupsd_pid=
    fi
}

private_cups_finish() {
    local status=$?
    stop_scheduler
    if [ "$status" -ne 0 ] && [ -f "$work/log/error_log" ]; then
        echo "--- scheduler log" >&2
        grep -E '^[EW] |\[Job' "$work/log/error_log" | tail -40 >&2 || true
    fi
    [ -z "$work" ] || rm -rf "$work"
    exit "$status"
}

# Starts cupsd on the configuration in `work` and waits until it answers.
launch_scheduler() {
    "$(command -v cupsd)" -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" \
        >"$work/log/cupsd.out" 2>&1 &
    cupsd_pid=$!
    local _
    # lpstat -r exits 0 also when it finds no scheduler: its answer is what counts.
    for _ in $(seq 100); do
        scheduler_answers && return 0
        kill -0 "$cupsd_pid" 2>/dev/null || { cat "$work/log/cupsd.out" >&2; exit 1; }
        sleep 0.1
    done
    echo "private-cups: the scheduler does not answer on $CUPS_SERVER" >&2
    exit 1
}

scheduler_answers() {
    [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]
}

# Stops the scheduler and starts it again with one more line in its cupsd.conf; its printers
# and jobs stay.
restart_scheduler_with() {
    stop_scheduler
    echo "$1" >>"$work/etc/cupsd.conf"
    launch_scheduler
}

start_private_cups() {
    local cupsd
    cupsd=$(command -v cupsd || true)
    if [ -z "$cupsd" ]; then
        echo "SKIP: cupsd is not installed (Debian package cups)"
        exit 77
    fi
    local missing=() tool
    for tool in lpadmin lpstat lp cupsreject gs pdfinfo pdftoppm pdftotext pdftohtml strace; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
    [ -f "$ppd" ] || missing+=("$ppd")
    if [ ${#missing[@]} -gt 0 ]; then
        echo "FAIL: missing ${missing[*]} (cups-client, cups-bsd, printer-driver-cups-pdf, ghostscript, poppler-utils, strace)" >&2
        exit 1
    fi

    work=$(mktemp -d "${TMPDIR:-/tmp}/examens-cups.XXXXXX")
    jobs=$work/jobs
    spool=$work/spool
    trap private_cups_finish EXIT

    # Run as root, cupsd runs filters and backends as the user lp: it must reach the folder.
    chmod 755 "$work"
    mkdir -p "$work/etc/ppd" "$work/spool/tmp" "$work/cache" "$work/state" "$work/log" \
        "$work/bin/backend" "$jobs"
    chmod 1777 "$jobs"
    local entry
    for entry in /usr/lib/cups/*; do
        [ "$(basename "$entry")" = backend ] || ln -s "$entry" "$work/bin/"
    done
    install -m 0755 "$private_cups_here/pdf-folder-backend.sh" "$work/bin/backend/pdffolder"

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
PreserveJobFiles Yes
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

    export CUPS_SERVER="$work/cups.sock"
    unset PRINTER LPDEST
    launch_scheduler

    lpadmin -p pdf -E -v "pdffolder:$jobs" -P "$ppd"
    lpadmin -d pdf
    [ "$(lpstat -d)" = "system default destination: pdf" ]
}
