#!/usr/bin/env bash
# A copy of the result on X11, the program then closed: with a clipboard manager the copy is
# still there to paste afterwards, and the close stays quick; with none it is gone, and the
# confirmation said that it lasts while the program is open. Each manager runs on a private
# Xvfb with a private session bus and a scratch home of its own, started by the test; one
# that is not installed is skipped. Exits 77, "skipped", without Xvfb or dbus-run-session.
#   clipboard-manager.sh DRIVER       (DRIVER: tests/app/copyclose.cpp)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Inside a case's session: the manager started and running, the copy and close (once the
# manager has the copy, at once, or at once with the manager hung), the paste.
#   clipboard-manager.sh --case DRIVER MANAGER DIR settled|at-once|hung
if [ "${1:-}" = --case ]; then
    driver=$2 manager=$3 case_dir=$4 close=$5
    pid=
    trap '[ -z "$pid" ] || kill -CONT "$pid" 2>/dev/null; [ -z "$pid" ] || kill "$pid" 2>/dev/null' EXIT
    if [ "$manager" != - ]; then
        "$manager" >"$case_dir/manager.log" 2>&1 &
        pid=$!
        # One that owns CLIPBOARD_MANAGER is ready once it holds it; parcellite owns nothing,
        # and the copy waits until it has read it.
        if [ "$manager" != parcellite ]; then
            for _ in $(seq 200); do
                "$driver" manager && break
                kill -0 "$pid"
                sleep 0.05
            done
        fi
    fi
    # A manager that hangs answers nothing and reads nothing while the program ends.
    [ "$close" != hung ] || kill -STOP "$pid"
    after_read=
    [ -z "$pid" ] || [ "$close" != settled ] || after_read=--after-read
    "$driver" copy "$case_dir/copied" $after_read >"$case_dir/said"
    # A manager puts its copy back once the owner is gone: pasted once it is there. A GTK
    # manager offers plain text with CR LF line ends, as GTK gives text/plain.
    for _ in $(seq 100); do
        "$driver" paste | tr -d '\r' >"$case_dir/pasted"
        [ -z "$pid" ] || ! cmp -s "$case_dir/pasted" "$case_dir/copied" || break
        [ -n "$pid" ] && [ "$close" != hung ] || break
        sleep 0.05
    done
    exit 0
fi

driver=$1
# shellcheck source=../../scripts/xvfb.sh
. "$here/../../scripts/xvfb.sh"
skip_without Xvfb dbus-run-session
dir=$(mktemp -d)
trap 'stop_private_xvfb; rm -rf "$dir"' EXIT
failures=0
# Qt's own hand-over waits up to five seconds for a manager's answer; a close is quick well
# within that; a hung manager holds the end no longer than Qt's hand-over would.
quick_ms=1000
bounded_ms=6000
kept="Recommandation copiée dans le presse-papiers"
while_open="$kept ; elle y reste tant que le programme est ouvert"

# One case, inside its own session: starts the manager (none for "-"), waits until it runs,
# copies and closes, then pastes. SURVIVES "either" asserts nothing of the paste.
#   one_case MANAGER CLOSE(settled|at-once) CONFIRMATION SURVIVES(yes|no|either)
one_case() {
    local manager=$1 close=$2 confirmation=$3 survives=$4 case_dir="$dir/$1-$2"
    mkdir -p "$case_dir/home" "$case_dir/runtime"
    chmod 700 "$case_dir/runtime"
    if ! start_private_xvfb "$case_dir"; then
        echo "FAIL: $manager: no Xvfb"
        failures=$((failures + 1))
        return
    fi
    local status=0
    # A clean environment with the private bus in it (the bus set after the clearing); the
    # sanitizers' settings go through, so that a sanitizer build keeps its suppressions.
    env -i PATH="$PATH" HOME="$case_dir/home" \
        ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} \
        ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
        XDG_RUNTIME_DIR="$case_dir/runtime" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
        dbus-run-session -- bash "$here/clipboard-manager.sh" --case "$driver" "$manager" "$case_dir" "$close" \
        >"$case_dir/log" 2>&1 || status=$?
    stop_private_xvfb
    local said close_ms pasted expected
    said=$(sed -n 1p "$case_dir/said" 2>/dev/null || true)
    close_ms=$(sed -n 's/^close: \([0-9]*\) ms$/\1/p' "$case_dir/said" 2>/dev/null || true)
    pasted=$(cat "$case_dir/pasted" 2>/dev/null || true)
    expected=$(cat "$case_dir/copied" 2>/dev/null || true)
    local problems=()
    [ "$status" -eq 0 ] || problems+=("the run failed ($status)")
    [ "$said" = "$confirmation" ] || problems+=("confirmation «$said», not «$confirmation»")
    local limit_ms=$quick_ms
    [ "$close" != hung ] || limit_ms=$bounded_ms
    if [ -z "$close_ms" ] || [ "$close_ms" -ge "$limit_ms" ]; then
        problems+=("the close took ${close_ms:-?} ms, not under $limit_ms")
    fi
    if [ "$survives" = yes ] && { [ -z "$expected" ] || [ "$pasted" != "$expected" ]; }; then
        problems+=("pasted after the close: «$pasted», not the copy")
    fi
    if [ "$survives" = no ] && [ -n "$pasted" ]; then
        problems+=("pasted after the close: «$pasted», with nothing to keep it")
    fi
    local fate=gone
    [ -z "$expected" ] || [ "$pasted" != "$expected" ] || fate=kept
    if [ ${#problems[@]} -eq 0 ]; then
        echo "PASS: $manager, closed $close: the copy $fate, close ${close_ms} ms"
    else
        echo "FAIL: $manager, closed $close:"
        printf '    %s\n' "${problems[@]}"
        sed 's/^/    | /' "$case_dir/log"
        failures=$((failures + 1))
    fi
}

# manager, the close, confirmation, whether the copy survives the close. A close at once
# does not wait for the manager to do anything with the copy. parcellite keeps a copy without
# owning CLIPBOARD_MANAGER, so the program cannot know of it and promises nothing; it reads
# the clipboard at intervals, so a close at once may come before it has read.
one_case - at-once "$while_open" no
for row in "xfce4-clipman|settled|$kept|yes" "xfce4-clipman|at-once|$kept|yes" \
    "xfce4-clipman|hung|$kept|either" \
    "mate-settings-daemon|settled|$kept|yes" "mate-settings-daemon|at-once|$kept|yes" \
    "parcellite|settled|$while_open|yes" "parcellite|at-once|$while_open|either"; do
    IFS='|' read -r manager close confirmation survives <<<"$row"
    if command -v "$manager" >/dev/null; then
        one_case "$manager" "$close" "$confirmation" "$survives"
    else
        echo "SKIP: $manager: not installed"
    fi
done
[ "$failures" -eq 0 ]
