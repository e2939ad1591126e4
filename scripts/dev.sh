#!/usr/bin/env bash
# Set-up, build, and then either start the program or run every check and test headless.
#   scripts/dev.sh run    installs what building and running need, builds, starts the program
#   scripts/dev.sh test   installs the test tools too, builds, checks the installed tree and
#                         the Debian package (scripts/check-package.sh), builds the warnings,
#                         clang-tidy and sanitizer builds (CMakePresets.json) and runs the
#                         suite under the sanitizers, then the Windows suite under Wine
#                         (scripts/windows.sh test), then the test suite, whose summary
#                         closes the output
#   scripts/dev.sh windows   the Windows installer and portable zip (scripts/windows.sh)
# One line a step on the terminal; apt's and each build's own output go to build/logs/.
# Each tree is configured and built by its workflow preset (CMakePresets.json), and the exit
# statuses of cmake and ctest decide every verdict. Quick when repeated: ninja builds, and
# clang-tidy checks, only what changed. CI=true configures and builds every tree afresh.
# CMAKE_BUILD_PARALLEL_LEVEL limits the parallel jobs, of the builds and of ctest (default:
# one per core).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$here/build
logs=$build/logs
mode=${1:-}
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs CTEST_PARALLEL_LEVEL=$jobs

# The Debian packages that building and running the program need; a new dependency goes here.
packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev qt6-svg-dev     # Qt Widgets; SVG, to draw the pictures at build time
    libcups2-dev                           # the CUPS headers (libcups is opened at the first print)
    libxcb1-dev                            # X11: the display at a failed start, the clipboard's keeper
    fontconfig                             # fc-cache after installing fonts
    fonts-liberation fonts-dejavu-core     # the nearest faces to the program's fonts
    qt6-translations-l10n                  # Qt's own texts in French (qtbase_fr)
)
# What only `dev.sh test` needs: the suite's tools, the checks' and the on-demand measures'.
test_packages=(
    make clang libclang-rt-dev             # the BMI fuzz target, a small CMake project of its own
    fonts-dejavu-extra                     # DejaVu's condensed cut, for the DejaVu-only caption test
    poppler-utils                          # pdftotext / pdftoppm, for the print tests
    cups cups-client cups-bsd printer-driver-cups-pdf   # a private scheduler in the print tests
    xvfb strace dbus-daemon                # X11 runs, files touched at run time, a private session bus
    libx11-dev libxdamage-dev              # mapwatch: the first window mapped and painted
    libbenchmark-dev imagemagick           # the benchmarks; tools/compare-screenshots.sh
    desktop-file-utils appstream           # validation of the desktop entry and metainfo
    dpkg-dev file                          # the Debian package (dpkg-shlibdeps)
    lintian devscripts x11-utils           # the package judged (hardening-check); xprop
    clang-tidy clang-format                # the checks of the code itself
    openbox xdotool                        # a window manager and a real pointer: the double-click test
    at-spi2-core                           # the accessibility bus: events a screen reader is sent
    xfce4-clipman parcellite mate-settings-daemon   # clipboard managers: a copy outliving the program
)
fresh=
[ "${CI:-}" != true ] || fresh=yes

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

# Runs the workflow preset of a tree: configure (again: packages installed since are found),
# build, and for some the suite. Afresh, the tree's objects go first.
workflow() {
    local preset=$1 dir=$2
    (
        cd "$here"
        if [ -n "$fresh" ] && [ -f "$dir/build.ninja" ]; then
            cmake --build "$dir" --target clean || exit 1
        fi
        cmake --workflow --preset "$preset" ${fresh:+--fresh}
    )
}

build_release() {
    mkdir -p "$logs"
    local log=$logs/build.log
    local first=
    [ -f "$build/CMakeCache.txt" ] || first=" (the first build takes a few minutes)"
    printf 'Build: %s, RelWithDebInfo%s; log in %s ... ' "$(shown "$build")" "$first" "$(shown "$log")"
    workflow release "$build" >"$log" 2>&1 || {
        echo "failed"
        tail -n 20 "$log" >&2
        die "the build" "$log" "fix the first error in the log (its end is above), then run the command again"
    }
    echo "done"
}

# --- The checks that are builds or scripts; each sets `verdict`, or `failure` and `fix` ------

check_package() {
    bash "$here/scripts/check-package.sh" "$build" || {
        failure="the installed tree or the Debian package (scripts/check-package.sh)"
        fix="the log ends with the tool's \"check-package: FAILED: ...\" line; mend what it names"
        return 1
    }
    verdict="installed tree, Debian package, lintian, hardening, window class and icon as the desktop entry says"
}

check_warnings() {
    workflow dev "$here/build-dev" || {
        failure="warnings in the dev build (build-dev/)"
        fix="mend the first warning in the log"
        return 1
    }
    verdict="the whole tree builds with -Wall -Wextra -Wshadow -Wold-style-cast -Werror"
}

check_clang_tidy() {
    workflow tidy "$here/build-tidy" || {
        failure="findings of clang-tidy (build-tidy/)"
        fix="mend what the log shows (each finding names its check), then run again"
        return 1
    }
    verdict="no finding (ninja checks again only the units that changed)"
}

check_sanitizers() {
    workflow asan "$here/build-asan" || {
        failure="the sanitizer build or its suite (build-asan/)"
        fix="the log ends with the failed step: a compile error, or ctest's list of failed tests above their reports; one test alone: ctest --preset asan -R NAME"
        return 1
    }
    verdict="the whole suite under ASan and UBSan, no report"
}

# Runs every check, one line each, its output in build/logs/checks/NAME.log; then the failed
# ones with their logs and what to do.
run_checks() {
    local dir=$logs/checks
    mkdir -p "$dir"
    echo "Checks (each one's output in $(shown "$dir")/):"
    local -a failures=()
    local name log verdict failure fix
    for name in package warnings clang-tidy sanitizers; do
        log=$dir/$name.log
        verdict= failure= fix=
        if "check_${name//-/_}" >"$log" 2>&1; then
            printf '  %-7s %s: %s\n' passed "$name" "$verdict"
        else
            failure=${failure:-it stopped before its verdict}
            printf '  %-7s %s: %s\n' FAILED "$name" "$failure"
            failures+=("$(printf '%s: %s\n  log: %s\n  fix: %s' "$name" "$failure" "$(shown "$log")" \
                "${fix:-read the end of the log}")")
        fi
    done
    if [ ${#failures[@]} -gt 0 ]; then
        printf '\nFAILED: %d of the checks:\n' "${#failures[@]}" >&2
        printf '%s\n' "${failures[@]}" >&2
        exit 1
    fi
}

run_suite() {
    echo "Test suite (ctest, offscreen; the release checks among it: ctest -L release):"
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
    install_packages "${packages[@]}" "${test_packages[@]}"
    build_release
    run_checks
    bash "$here/scripts/windows.sh" test
    # The suite last, so that its summary closes the output.
    run_suite
    ;;
windows)
    bash "$here/scripts/windows.sh" build
    ;;
*)
    echo "usage: $0 run|test|windows" >&2
    exit 2
    ;;
esac
