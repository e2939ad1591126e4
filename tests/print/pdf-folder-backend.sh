#!/bin/sh
# A CUPS backend for the print test: like cups-pdf, it turns the PostScript that the queue's
# filters produce into a PDF with Ghostscript, but it writes into the folder that its
# device URI names (pdffolder:/some/folder), one job-<id>.pdf for each job, and its name in
# job-<id>.title.
# Arguments: job-id user title copies options [file]; no arguments lists the device.
if [ $# -eq 0 ]; then
    echo 'file pdffolder "Unknown" "PDF files in a folder"'
    exit 0
fi
folder=${DEVICE_URI#pdffolder:}
out="$folder/job-$1.pdf"
input=${6:--}
printf %s "$3" >"$folder/job-$1.title" # the job's name, for the test to read
# Written under another name first: the test waits for the finished file.
gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -sOutputFile="$out.part" "$input" \
    && mv "$out.part" "$out" || exit 1 # CUPS_BACKEND_FAILED
