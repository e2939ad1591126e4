#!/usr/bin/env bash
# The program reads and writes no file and no setting of its own: `strace -f` watches every
# call that opens, creates, renames, links or removes a file, first over a scripted walk of
# both paths offscreen, then over the real program on a private Xvfb display from its start
# to its first painted page, each with a scratch HOME, XDG_RUNTIME_DIR and working folder.
# Nothing may be opened for writing or changed, nothing opened outside the system's, Qt's and
# the fonts' folders, and the scratch folders must stay empty.
#   check-files.sh PROGRAM WALK MAPWATCH
# Runs under a private session bus (dbus-run-session), as on a desktop: without one, Qt's
# accessibility bridge may launch a bus of its own, whose files are not the program's.
# Exits 77 (skipped) when strace, Xvfb or dbus-run-session is missing.
set -euo pipefail

[ $# -eq 3 ] || { echo "usage: $0 PROGRAM WALK MAPWATCH" >&2; exit 2; }
for tool in strace Xvfb dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (bash scripts/dev.sh test installs it)"; exit 77; }
done
if [ -z "${CHECK_FILES_BUS:-}" ]; then
    # The bus daemon's notice that it may not raise its file limit is no fault here.
    CHECK_FILES_BUS=private exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@" \
        2> >(grep -v 'Failed to set fd limit' >&2)
fi
program=$(realpath "$1")
walk=$(realpath "$2")
mapwatch=$(realpath "$3")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# shellcheck source=../../scripts/xvfb.sh
. "$here/../../scripts/xvfb.sh"
scratch=$(mktemp -d)
trap 'stop_private_xvfb; rm -rf "$scratch"' EXIT

# Judges a trace of file calls (one call a line): no file opened for writing, created,
# renamed, linked or removed; nothing opened outside the system's folders, Qt's and the
# fonts'. Only what succeeded changed anything: a refused attempt is no write. Fontconfig's
# caches are its own: it rebuilds them, where it may, when the system's are out of date.
# `home` and `runtime` are the run's scratch HOME and XDG_RUNTIME_DIR, `appdir` the
# program's folder, where Qt looks for plugins and qt.conf.
judge_trace() {
    local trace=$1 home=$2 runtime=$3 appdir=$4
    awk -v home="$home" -v runtime="$runtime" -v appdir="$appdir" '
        function under(path, dir) { return index(path, dir "/") == 1 || path == dir }
        function system_path(p) {
            return p ~ /^\/(usr|lib|lib32|lib64|proc|sys)\// \
                || (p ~ /^\/etc\// && p !~ /^\/etc\/xdg\//) || p ~ /^\/etc\/xdg\/QtProject\// \
                || p ~ /^\/dev\/(null|zero|u?random|tty|pts\/|dri\/)/ \
                || p ~ /^\/var\/(cache\/fontconfig|lib\/dbus\/machine-id)/
        }
        # Where fontconfig, Xlib and Qt look in a home folder; a look anywhere else there would
        # be the program looking for a file or a setting of its own.
        function font_or_qt_home(p) {
            return under(p, home "/.cache/fontconfig") || under(p, home "/.fontconfig") \
                || under(p, home "/.config/fontconfig") || under(p, home "/.fonts") \
                || under(p, home "/.local/share/fonts") || under(p, home "/.config/QtProject") \
                || under(p, home "/.icons") || under(p, home "/.local/share/icons") \
                || p == home "/.Xauthority" || index(p, home "/.Xdefaults") == 1 \
                || p == home "/.fonts.conf" || p == home "/.fonts.conf.d"
        }
        # The folders where fontconfig keeps its caches: the system one, and those of the user.
        function fontconfig_cache(p) {
            return under(p, "/var/cache/fontconfig") || under(p, home "/.cache/fontconfig") \
                || p == home "/.cache" || under(p, home "/.fontconfig")
        }
        function bad(why) { print "  " why ": " line; faults++ }
        / (---|\+\+\+) / { next }
        {
            # With -f, a call that another thread interrupts comes in two lines, joined here.
            line = $0
            pid = $1
            if (line ~ /<unfinished \.\.\.>$/) {
                sub(/ *<unfinished \.\.\.>$/, "", line)
                pending[pid] = line
                next
            }
            if (match(line, /<\.\.\. [a-z0-9_]+ resumed>/)) {
                line = pending[pid] substr(line, RSTART + RLENGTH)
                delete pending[pid]
            }
            if (!match(line, /[a-z0-9_]+\(/)) next
            call = substr(line, RSTART, RLENGTH - 1)
            if (!match(line, /"[^"]*"/)) next
            path = substr(line, RSTART + 1, RLENGTH - 2)
            failed = line ~ /\) += -1 [A-Z]/
            if (call ~ /^(open|openat|openat2)$/) {
                if (line ~ /O_(WRONLY|RDWR|CREAT|TRUNC)/) {
                    if (!failed && !fontconfig_cache(path) && path !~ /^\/dev\/(null|tty|pts\/|dri\/)/)
                        bad("opened for writing")
                } else if (path !~ /^\//)
                    bad("opened in the working folder")
                else if (failed ? !(system_path(path) || font_or_qt_home(path) || under(path, appdir)) \
                                : !(system_path(path) || font_or_qt_home(path)))
                    bad("opened outside the system, Qt and font folders")
            } else if (!failed && !fontconfig_cache(path)) {
                bad("changed the file system")
            }
        }
        END { exit faults > 0 }
    ' "$trace"
}

calls=open,openat,creat,rename,renameat,renameat2,link,linkat,symlink,symlinkat
calls+=,unlink,unlinkat,mkdir,mkdirat,rmdir,truncate,chmod,fchmodat,chown,fchownat,utimensat
home=$scratch/home
runtime=$scratch/runtime
cwd=$scratch/cwd
mkdir -p "$home" "$cwd" && mkdir -m 700 "$runtime"
clean_env=(env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8
    DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS")
fail() {
    echo "FAILED: $*"
    exit 1
}
# Judges the trace of one run, named by `what`, of a program in the folder `appdir`.
judge() {
    local what=$1 trace=$2 appdir=$3
    judge_trace "$trace" "$home" "$runtime" "$appdir" || fail "$what touched files of its own:" \
        "the program must not store or look for files of its own; the calls are listed above"
    echo "$what: $(wc -l <"$trace") file calls, none of its own"
}

# Both paths through every page, offscreen, from the start-up to "DEBUT".
(cd "$cwd" && "${clean_env[@]}" QT_QPA_PLATFORM=offscreen \
    strace -f -qq -e trace="$calls" -o "$scratch/walk.trace" "$walk") \
    || fail "the scripted walk did not reach its results; run it alone: QT_QPA_PLATFORM=offscreen $walk"
judge "the walk of both paths offscreen" "$scratch/walk.trace" "$(dirname "$walk")"

# The real program on an X display, from its start to its first page painted.
start_private_xvfb "$scratch" || fail "Xvfb did not start"
(cd "$cwd" && "${clean_env[@]}" DISPLAY="$display" "$mapwatch" --settle 1000 \
    -- strace -f -qq -e trace="$calls" -o "$scratch/start.trace" "$program" >/dev/null) \
    || fail "the program showed no window on the X display"
judge "the start-up on X" "$scratch/start.trace" "$(dirname "$program")"

# And nothing was left behind where a program would keep its settings or caches.
left=$(find "$home" "$runtime" "$cwd" -mindepth 1 -not -path "$home/.cache" \
    -not -path "$home/.cache/fontconfig*" -not -path "$home/.fontconfig*")
[ -z "$left" ] || fail "files left behind: $left"
echo "a walk of both paths and the start-up on X touch no file of their own"
