#!/usr/bin/env bash
# Printing writes no file: the result page's print button clicked against a private CUPS
# scheduler (private-cups.sh), with every call of the test program (and of anything it
# starts) that creates, opens for writing, renames, links or removes a file watched by
# strace. Only calls that succeed count; the printed job must come out.
#   cups-no-files.sh TEST_PROGRAM
# Exit 77 (skipped) only when cupsd is not installed at all.
set -euo pipefail

program=$(realpath "${1:?usage: cups-no-files.sh TEST_PROGRAM}")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=private-cups.sh
source "$here/private-cups.sh"
start_private_cups

# A home, a runtime folder and a working folder of the run's own, which must stay empty but
# for fontconfig's cache (fontconfig keeps one in the home when the system's is out of date).
home=$work/home runtime=$work/runtime cwd=$work/cwd
mkdir -p "$home" "$cwd" && mkdir -m 700 "$runtime"
calls=open,openat,openat2,creat,rename,renameat,renameat2,link,linkat,symlink,symlinkat
calls+=,unlink,unlinkat,mkdir,mkdirat,rmdir,truncate,mknod,mknodat,chmod,fchmodat,chown
calls+=,fchownat,lchown,utimensat,setxattr,lsetxattr,removexattr,lremovexattr

# LeakSanitizer cannot work under strace (a sanitizer build); the other tests look for leaks.
(cd "$cwd" && env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8 \
    CUPS_SERVER="$CUPS_SERVER" PRINT_TEST_JOBS="$jobs" QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS=detect_leaks=0 \
    strace -f -qq -e trace="$calls" -o "$work/print.trace" "$program" printsOneJobQuietly)

for _ in $(seq 300); do
    compgen -G "$jobs/job-*.pdf" >/dev/null && break
    sleep 0.2
done
[ "$(find "$jobs" -name 'job-*.pdf' | wc -l)" -eq 1 ] || { echo "FAIL: the job did not come out" >&2; exit 1; }

# One call a line; "= -1" marks a call that failed. A successful open with a write flag,
# or any successful call that changes the file system, is a fault, outside fontconfig's
# cache in the home and the terminal and null devices.
faults=$(awk -v home="$home" '
    function fontconfig_cache(p) {
        return index(p, home "/.cache/fontconfig") == 1 || p == home "/.cache" \
            || index(p, home "/.fontconfig") == 1
    }
    / (---|\+\+\+) / || /= -1 / { next }
    {
        if (!match($0, /[a-z0-9_]+\(/)) next
        call = substr($0, RSTART, RLENGTH - 1)
        path = match($0, /"[^"]*"/) ? substr($0, RSTART + 1, RLENGTH - 2) : ""
        if (fontconfig_cache(path)) next
        if (call ~ /^(open|openat|openat2)$/) {
            if ($0 ~ /O_(WRONLY|RDWR|CREAT|TRUNC)/ && path !~ /^\/dev\/(null|tty|pts\/)/)
                print "  opened for writing: " $0
        } else {
            print "  changed the file system: " $0
        }
    }
' "$work/print.trace")
if [ -n "$faults" ]; then
    echo "FAIL: printing touched files:" >&2
    echo "$faults" >&2
    exit 1
fi
left=$(find "$home" "$runtime" "$cwd" -mindepth 1 -not -path "$home/.cache" \
    -not -path "$home/.cache/fontconfig*" -not -path "$home/.fontconfig*")
if [ -n "$left" ]; then
    echo "FAIL: files left behind: $left" >&2
    exit 1
fi
echo "printed one job; $(wc -l <"$work/print.trace") file calls, none that writes"
