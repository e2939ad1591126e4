#!/usr/bin/env bash
# The print path a user has, end to end: a private CUPS scheduler (private-cups.sh) with a
# PDF printer as its default destination, and the result page's print button clicked in
# the test program, in one state of the scheduler and its queue. Each state has a scheduler
# of its own, so that the states run side by side.
#   cups-e2e.sh TEST_PROGRAM STATE
# STATE: one-job, user-paper, user-paper-by-name, stopped, ending, paused, refused-document, refused-job,
# unknown-paper, no-default, no-scheduler.
# Exit 77 (skipped) only when cupsd is not installed at all.
set -euo pipefail

program=${1:?usage: cups-e2e.sh TEST_PROGRAM STATE}
state=${2:?usage: cups-e2e.sh TEST_PROGRAM STATE}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=private-cups.sh
source "$here/private-cups.sh"
start_private_cups

export PRINT_TEST_JOBS=$jobs PRINT_TEST_SPOOL=$spool PRINT_TEST_SCHEDULER_PID=$cupsd_pid
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

case $state in
one-job) # one click, one job of one page at 2 cm / 2 cm
    "$program" printsOneJob ;;
user-paper) # the user's own paper for the queue (lpoptions), in a home of the test's own
    export HOME=$work/home
    mkdir -p "$HOME"
    lpoptions -p pdf -o media=na_letter_8.5x11in
    "$program" printsOnTheUsersPaper ;;
user-paper-by-name) # the same paper by the name a user types, which the queue does not list
    export HOME=$work/home
    mkdir -p "$HOME"
    lpoptions -p pdf -o media=Letter
    "$program" printsOnTheUsersPaper ;;
stopped) # a print server that hangs: the test stops and resumes the scheduler itself
    "$program" stoppedSchedulerLeavesWindowsAnswering ;;
ending)
    "$program" endingWithJobPendingIsPrompt ;;
paused) # a paused queue keeps the job
    cupsdisable pdf
    "$program" pausedQueueHoldsTheJob ;;
refused-document) # a server that takes the job and refuses its document as too large
    restart_scheduler_with "LimitRequestBody 2000"
    "$program" refusedDocumentCancelsTheJob ;;
refused-job) # a printer that refuses jobs, with a job of the user's held in its queue
    echo held | lp -d pdf -H indefinite -t held >/dev/null
    cupsreject pdf
    "$program" refusedJobDoesNothingVisible ;;
unknown-paper) # a queue whose driver names a default paper that it does not have
    sed 's/^\*Default\(PageSize\|PageRegion\|ImageableArea\|PaperDimension\): .*/*Default\1: Unknown/' \
        "$ppd" >"$work/unknown-paper.ppd"
    lpadmin -p pdf -P "$work/unknown-paper.ppd" 2>/dev/null
    "$program" unknownPaperDoesNothingVisible ;;
no-default)
    lpadmin -x pdf
    "$program" noDefaultDestinationDoesNothingVisible ;;
no-scheduler) # no scheduler at all: the same
    stop_scheduler
    "$program" noSchedulerDoesNothingVisible ;;
*)
    echo "cups-e2e.sh: unknown state $state" >&2
    exit 2 ;;
esac
