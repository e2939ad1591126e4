#!/usr/bin/env bash
# The print path a user has, end to end: a private CUPS scheduler (private-cups.sh) with a
# PDF printer as its default destination, and the result page's print button clicked in
# the test program, once for each state of the scheduler and its queue.
#   cups-e2e.sh TEST_PROGRAM
# Exit 77 (skipped) only when cupsd is not installed at all.
set -euo pipefail

program=${1:?usage: cups-e2e.sh TEST_PROGRAM}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=private-cups.sh
source "$here/private-cups.sh"
start_private_cups

export PRINT_TEST_JOBS=$jobs PRINT_TEST_SPOOL=$spool PRINT_TEST_SCHEDULER_PID=$cupsd_pid
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

# One click, one job of one page at 2 cm / 2 cm.
"$program" printsOneJob

# A print server that hangs: the test stops and resumes the scheduler itself.
"$program" stoppedSchedulerLeavesWindowsAnswering
"$program" endingWithJobPendingIsPrompt

# A paused queue keeps the job; then it is dropped and the queue runs again.
cupsdisable pdf
"$program" pausedQueueHoldsTheJob
cancel -a pdf
cupsenable pdf

# A server that takes the job and refuses its document, as larger than it takes.
restart_scheduler_with "LimitRequestBody 2000"
"$program" refusedDocumentCancelsTheJob

# A printer that refuses jobs: the click does nothing visible.
cupsreject pdf
"$program" refusedJobDoesNothingVisible

# No default destination.
lpadmin -x pdf
"$program" noDefaultDestinationDoesNothingVisible

# No scheduler at all: the same.
stop_scheduler
"$program" noSchedulerDoesNothingVisible
