#!/usr/bin/env bash
# Set-up, build, and then either start the program or run every check and test headless.
#   scripts/dev.sh run    installs the missing packages, builds, starts the program
#   scripts/dev.sh test   installs the missing packages (the checks' too), builds, runs the
#                         release checks (scripts/checks.sh), then the test suite, whose
#                         summary closes the output
# One line a step on the terminal; apt's and the build's own output go to build/logs/.
# Quick when repeated: the build is incremental, and the checks run again only on what
# changed since their last clean run (CI=true runs them all).
# CMAKE_BUILD_PARALLEL_LEVEL limits the parallel jobs (default: one per core).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$here/build
logs=$build/logs
mode=${1:-}
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs

# The Debian packages that the build and the program need, and most of what the test suite
# needs; a new dependency goes here.
packages=(
    cmake ninja-build make g++ pkg-config  # make: the fuzz target's own small CMake project
    qt6-base-dev libgl-dev qt6-svg-dev     # Qt Widgets, print support, SVG pictures
    fontconfig                             # fc-cache after installing fonts
    fonts-liberation fonts-dejavu-core     # the nearest faces to the program's fonts
    fonts-dejavu-extra                     # DejaVu's condensed cut, for the DejaVu-only caption test
    qt6-translations-l10n                  # Qt's own texts in French (qtbase_fr)
    poppler-utils                          # pdftotext / pdftoppm, for the print tests
    cups cups-client cups-bsd printer-driver-cups-pdf   # a private scheduler in the print test
    libcups2-dev strace                    # print jobs sent to CUPS; the print test's file check
    clang libclang-rt-dev                  # the BMI fuzz target: libFuzzer and the sanitizer runtimes
    libbenchmark-dev libx11-dev            # the benchmarks; the start-up watch (mapwatch)
    libxdamage-dev                         # mapwatch: the first painted frame
    imagemagick                            # tools/compare-screenshots.sh
)
# What only `dev.sh test` needs: the checks' tools (scripts/checks.sh), and the suite's X
# display and tracer (its X11 runs, the print tests).
check_packages=(
    xvfb strace                            # start-up measure, files touched at run time
    dbus-daemon                            # dbus-run-session: the start-up measure's session bus
    desktop-file-utils appstream           # validation of the desktop entry and metainfo
    dpkg-dev file                          # the Debian package (dpkg-shlibdeps)
    lintian devscripts x11-utils           # the package judged (hardening-check); xprop
    clang-tidy clang-format                # the checks of the code itself
    openbox xdotool                        # a window manager and a real pointer: the double-click test
)

# A path as the user will type it: relative to the current folder when inside it.
shown() { printf '%s' "${1#"$PWD"/}"; }

# The end of a failed step: what failed, where its log is, how to fix it.
die() {
    local what=$1 log=$2 fix=$3
    printf '\nFAILED: %s\n' "$what" >&2
    [ -z "$log" ] || printf '  log: %s\n' "$(shown "$log")" >&2
    printf '  fix: %s\n' "$fix" >&2
    exit 1
}

missing_packages() {
    local -A installed=()
    local name status
    while read -r name status; do
        [ "$status" = installed ] && installed[$name]=1
    done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
    for name in "$@"; do
        [ -n "${installed[$name]:-}" ] || printf '%s\n' "$name"
    done
}

# Installs what is missing of the packages given, through sudo when not root, then refreshes
# the system font cache: fonts that come with the packages (cups brings some) leave it out of
# date, and every program would then try to rebuild it in its user's home.
install_packages() {
    local -a missing
    mapfile -t missing < <(missing_packages "$@")
    if [ ${#missing[@]} -eq 0 ]; then
        echo "Packages: all $# in place"
        return 0
    fi
    local -a sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || die "installing ${#missing[@]} packages: not root and no sudo" "" \
            "as root: apt-get install sudo && adduser $(id -un) sudo (then log in again), or as root: apt-get install --no-install-recommends ${missing[*]}"
        sudo=(sudo)
        # Any password prompt now, on the terminal, not later in the log.
        sudo -v || die "installing ${#missing[@]} packages: sudo refused" "" \
            "ask for sudo rights, or have root run: apt-get install --no-install-recommends ${missing[*]}"
    fi
    mkdir -p "$logs"
    local log=$logs/packages.log
    printf 'Packages: installing %d missing (a few minutes the first time; apt'\''s output in %s) ... ' \
        "${#missing[@]}" "$(shown "$log")"
    {
        echo "== $(date -u '+%F %T') installing: ${missing[*]}"
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
            -o Dpkg::Use-Pty=0 --no-install-recommends "${missing[@]}"
        "${sudo[@]}" fc-cache -s
    } >>"$log" 2>&1 || {
        echo "failed"
        die "installing the packages: ${missing[*]}" "$log" \
            "read the end of the log (network, disk space, another apt running?), then run the command again"
    }
    echo "done"
}

build_release() {
    mkdir -p "$logs"
    local log=$logs/build.log
    local first=
    [ -f "$build/CMakeCache.txt" ] || first=" (the first build takes a few minutes)"
    printf 'Build: %s, RelWithDebInfo%s; log in %s ... ' "$(shown "$build")" "$first" "$(shown "$log")"
    (
        cd "$here"
        if [ -n "$first" ]; then cmake --preset release; fi
        cmake --build --preset release --parallel "$jobs"
    ) >"$log" 2>&1 || {
        echo "failed"
        grep -E -m 20 'error|Error|FAILED' "$log" >&2 || tail -n 20 "$log" >&2
        die "the build" "$log" "fix the first error above, then run the command again"
    }
    if grep -q '^ninja: no work to do' "$log"; then echo "up to date"; else echo "done"; fi
}

run_suite() {
    echo "Test suite (ctest, offscreen):"
    (cd "$here" && ctest --preset release --parallel "$jobs") || die \
        "the test suite: the tests named above" "$build/Testing/Temporary/LastTest.log" \
        "read the failing test's output above; run it alone with: ctest --preset release -R NAME"
}

case "$mode" in
run)
    install_packages "${packages[@]}"
    build_release
    echo "Starting build/app/examens-preoperatifs"
    exec "$build/app/examens-preoperatifs"
    ;;
test)
    install_packages "${packages[@]}" "${check_packages[@]}"
    build_release
    bash "$here/scripts/checks.sh" "$build"
    # The suite last, so that its summary closes the output.
    run_suite
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
