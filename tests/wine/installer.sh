#!/usr/bin/env bash
# The installer as a clinician's PC uses it, in a fresh Wine prefix of its own: installed
# silently (/S) for the user alone, with no administrator; the installed program started
# from its folder on a private Xvfb, where it shows page 1 (one window, the program's title,
# a screenshot); then the uninstaller, after which nothing of the program is left: no file,
# no Start-menu entry, no uninstall key.
#   installer.sh SETUP.exe [SCREENSHOT.png]
# Exits 77, "skipped", without Wine, Xvfb or xdotool.
set -euo pipefail

setup=$(realpath "${1:?usage: installer.sh SETUP.exe [SCREENSHOT.png]}")
screenshot=${2:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
for tool in Xvfb xdotool xprop import; do
    command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/examens-installer.XXXXXX")
export WINEPREFIX=$work/prefix
# The installed program needs nothing of the build: no Qt or MinGW folder on its path.
export EXAMENS_WINDOWS_QT=/nonexistent
# shellcheck source=wine-env.sh
. "$here/wine-env.sh"
unset WINEPATH
# shellcheck source=../../scripts/xvfb.sh
. "$here/../../scripts/xvfb.sh"
program_pid=
finish() {
    local status=$?
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    "$(dirname "$wine")/wineserver" -k 2>/dev/null || true
    stop_private_xvfb
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
wait_wine() { "$(dirname "$wine")/wineserver" -w; }

start_private_xvfb "$work" || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=$display

user=$(id -un)
programs="$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs/Examens préopératifs"
entry="$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Examens préopératifs.lnk"
key='Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\org.examenspreoperatifs.ExamensPreoperatifs'

# What the prefix holds before: the uninstall must come back to it.
wait_wine
snapshot() {
    (cd "$WINEPREFIX/drive_c" && find . -path './windows' -prune -o -path "./users/$user/Temp" -prune \
        -o -path "./users/$user/AppData/Local/Temp" -prune -o -print | sort)
}
snapshot >"$work/before"

echo "installing $(basename "$setup") silently"
"$wine" "$setup" /S
wait_wine
[ -f "$programs/examens-preoperatifs.exe" ] || fail "no program in $programs"
for file in Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll plugins/platforms/qwindows.dll \
    translations/qtbase_fr.qm libssp-0.dll libstdc++-6.dll qt.conf uninstall.exe; do
    [ -f "$programs/$file" ] || fail "the installed folder lacks $file"
done
[ -f "$entry" ] || fail "no Start-menu entry"
grep -q "^\[$key\]" "$WINEPREFIX/user.reg" || fail "no uninstall key under HKCU"
grep -q '"DisplayVersion"="' "$WINEPREFIX/user.reg" || fail "the uninstall key has no version"
grep -qi '^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\org.examenspreoperatifs' \
    "$WINEPREFIX/system.reg" && fail "an uninstall key for every user (HKLM)"

echo "starting the installed program"
(cd "$programs" && exec "$wine" ./examens-preoperatifs.exe) &
program_pid=$!
windows=
for _ in $(seq 200); do
    windows=$(xdotool search --onlyvisible --name '^Examens préopératifs$' 2>/dev/null || true)
    [ -n "$windows" ] && break
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended before it showed a window"
    sleep 0.1
done
[ -n "$windows" ] || fail "no window titled \"Examens préopératifs\" within 20 s"
[ "$(wc -l <<<"$windows")" -eq 1 ] || fail "more than one window at start: $windows"
xprop -id "$windows" WM_NAME | grep -q '"Examens préopératifs"' || fail "the window's title is not the program's"
if [ -n "$screenshot" ]; then
    # Painted once the first page's controls are there; the picture is for a reader to look at.
    sleep 1
    mkdir -p "$(dirname "$screenshot")"
    import -window root "$screenshot"
    echo "screenshot of page 1: $screenshot"
fi
kill "$program_pid" 2>/dev/null || true
"$(dirname "$wine")/wineserver" -k 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
program_pid=

echo "uninstalling silently"
# The uninstaller runs from a copy of itself in the temporary folder, which removes the
# folder it was started from; Wine is done once that copy has ended.
"$wine" "$programs/uninstall.exe" /S
wait_wine
[ ! -e "$programs" ] || fail "left behind: $(cd "$programs" && find . -mindepth 1 | head)"
[ ! -e "$entry" ] || fail "the Start-menu entry is left"
grep -q "^\[$key\]" "$WINEPREFIX/user.reg" && fail "the uninstall key is left"
snapshot >"$work/after"
diff "$work/before" "$work/after" >&2 || fail "files left in the prefix (above)"
echo "installed, started on page 1 and uninstalled without a trace"
