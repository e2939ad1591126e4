#!/usr/bin/env bash
# The program for Windows, cross-built here with MinGW-w64 and tested under Wine.
#   scripts/windows.sh build   installs what it needs, builds Qt for Windows once (cached),
#                              cross-builds the program (preset `windows`, build-windows/) and
#                              packages it there: an NSIS installer and a portable zip
#   scripts/windows.sh test    the same, then the Windows suite under Wine (ctest in
#                              build-windows/): the floors' tests, the printed page, the
#                              installer installed, started and uninstalled
# Qt is built from Debian's own qt6-base source (apt-get source) into
# ${XDG_CACHE_HOME:-~/.cache}/examens-preoperatifs/, keyed by a hash of everything that goes
# into it, so that it is built again only when one of those changes.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$here/build-windows
logs=$build/logs
mode=${1:-build}
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# Qt's build is the big cost; it may take more jobs than the program's.
qt_jobs=${QT_BUILD_PARALLEL_LEVEL:-$jobs}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/examens-preoperatifs

packages=(
    cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libgl-dev  # Qt's host tools, the pictures
    libcups2-dev                          # the host build's configure step
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    dpkg-dev xz-utils                     # apt-get source: Qt's source, unpacked with Debian's patches
    qt6-translations-l10n                 # Qt's own French texts, the same files on both platforms
    nsis zip                              # the installer and the portable zip
    wine wine64                           # the tests
)
test_packages=(
    xvfb xdotool x11-utils imagemagick    # real windows on a private display, their titles, screenshots
    cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils   # the printed page
    fonts-liberation fontconfig
)

qt_version=6.4.2
# What Qt is built with; a change here builds it again.
qt_options=(
    -release -nomake examples -nomake tests -xplatform win32-g++
    -qt-host-path /usr
    -no-feature-tabletevent               # Debian's source leaves out the Wintab headers
    -no-opengl -no-dbus -no-zstd
    -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml
)

shown() { printf '%s' "${1#"$PWD"/}"; }

die() {
    printf '\nFAILED: %s\n' "$1" >&2
    [ -z "${2:-}" ] || printf '  log: %s\n' "$(shown "$2")" >&2
    printf '  fix: %s\n' "${3:-read the end of the log}" >&2
    exit 1
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing_packages() {
    local name
    for name in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$name" 2>/dev/null)" = installed ] \
            || printf '%s\n' "$name"
    done
}

# apt-get source needs a deb-src line: one beside the system's own sources when none is there.
ensure_sources() {
    grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/ && return 0
    local suite
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$suite" "$suite" | as_root tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
    sources_added=yes
}

install_packages() {
    local -a missing
    mapfile -t missing < <(missing_packages "$@")
    sources_added=
    ensure_sources
    [ ${#missing[@]} -gt 0 ] || [ -n "$sources_added" ] || { echo "Windows packages: all $# in place"; return 0; }
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || die "installing packages: not root and no sudo" "" \
            "as root: apt-get install --no-install-recommends ${missing[*]}"
        sudo -v || die "installing packages: sudo refused" "" "ask for sudo rights"
    fi
    local log=$logs/packages.log
    printf 'Windows packages: installing %d missing; log in %s ... ' "${#missing[@]}" "$(shown "$log")"
    {
        as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
        [ ${#missing[@]} -eq 0 ] || as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
            -o Dpkg::Use-Pty=0 --no-install-recommends "${missing[@]}"
    } >>"$log" 2>&1 || { echo failed; die "installing ${missing[*]}" "$log" "read the end of the log, then run again"; }
    echo "done"
}

# The cache key of Qt for Windows: the source package, the options, the toolchain, the compiler.
qt_key() {
    {
        apt-cache showsrc --only-source qt6-base | sed -n 's/^Version: //p' | sort -V | tail -n 1
        printf '%s\n' "${qt_options[@]}"
        cat "$here/cmake/mingw-w64.cmake"
        x86_64-w64-mingw32-g++-posix --version | head -n 1
        dpkg-query -W -f='${Version}\n' qt6-translations-l10n
    } | sha256sum | cut -c1-16
}

# Builds Qt for Windows once into the cache; sets `qt` to its prefix.
build_qt() {
    qt=$cache/qt-$qt_version-mingw-$(qt_key)
    if [ -f "$qt/.complete" ]; then
        echo "Qt for Windows: in the cache ($(shown "$qt"))"
        return 0
    fi
    local log=$logs/qt.log work=$cache/work-$$
    printf 'Qt for Windows: building qtbase %s from Debian'\''s source into %s (minutes; log in %s) ... ' \
        "$qt_version" "$(shown "$qt")" "$(shown "$log")"
    local start=$SECONDS
    # One chain: a step that fails ends it (errexit does not hold in a tested subshell).
    # shellcheck disable=SC2211 # the glob names the one folder that apt-get source unpacked
    (
        rm -rf "$qt" && mkdir -p "$work" && cd "$work" \
            && apt-get source -q qt6-base && mkdir build && cd build \
            && ../qt6-base-[0-9]*/configure -prefix "$qt" "${qt_options[@]}" -- \
                -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64.cmake" \
                -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            && cmake --build . --parallel "$qt_jobs" \
            && cmake --install . \
            && install -D -m 644 /usr/share/qt6/translations/qtbase_fr.qm "$qt/translations/qtbase_fr.qm"
    ) >"$log" 2>&1 || { echo failed; die "building Qt for Windows" "$log" "read the first error in the log"; }
    rm -rf "$work"
    touch "$qt/.complete"
    echo "done in $((SECONDS - start)) s"
}

# The host's own build of the tree (build-windows/host), for the tools that run on the host:
# the pictures drawn into PNGs and the icon, the check of a printed page.
build_host_tools() {
    local log=$logs/host.log
    printf 'Host tools: render-pictures, tst_printedjob in %s ... ' "$(shown "$build/host")"
    {
        cmake -S "$here" -B "$build/host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
            && cmake --build "$build/host" --parallel "$jobs" --target render-pictures tst_printedjob
    } >"$log" 2>&1 || { echo failed; die "building the host tools" "$log" "fix the first error in the log"; }
    echo "done"
}

build_program() {
    local log=$logs/build.log
    printf 'Build: %s, preset windows; log in %s ... ' "$(shown "$build")" "$(shown "$log")"
    (
        cd "$here"
        local fresh=
        [ "${CI:-}" != true ] || fresh=--fresh
        if [ ! -f "$build/CMakeCache.txt" ] || [ -n "$fresh" ] \
            || [ "$here/CMakePresets.json" -nt "$build/CMakeCache.txt" ]; then
            cmake --preset windows $fresh || exit 1
        fi
        cmake --build --preset windows --parallel "$jobs" \
            && cmake --build --preset windows --target windows-packages
    ) >"$log" 2>&1 || { echo failed; grep -E -m 20 'error|FAILED' "$log" >&2 || tail -n 20 "$log" >&2
        die "the Windows build" "$log" "fix the first error above, then run again"; }
    echo "done"
    echo "  $(shown "$build")/${installer##*/}"
    echo "  $(shown "$build")/${zip##*/}"
}

run_suite() {
    echo "Windows suite (ctest under Wine, in $(shown "$build")):"
    (cd "$here" && ctest --preset windows --parallel "$jobs") || die \
        "the Windows suite: the tests named above" "$build/Testing/Temporary/LastTest.log" \
        "run one alone with: EXAMENS_WINDOWS_QT=$qt ctest --preset windows -R NAME"
}

version=$(sed -n 's/^project(examens-preoperatifs VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
installer=$build/examens-preoperatifs-$version-setup.exe
zip=$build/examens-preoperatifs-$version-portable.zip
mkdir -p "$logs"
case "$mode" in
build | test)
    if [ "$mode" = test ]; then
        install_packages "${packages[@]}" "${test_packages[@]}"
    else
        install_packages "${packages[@]}"
    fi
    build_qt
    export EXAMENS_WINDOWS_QT=$qt
    build_host_tools
    build_program
    [ "$mode" = build ] || run_suite
    ;;
*)
    echo "usage: $0 build|test" >&2
    exit 2
    ;;
esac
