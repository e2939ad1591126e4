#!/usr/bin/env bash
# Set-up, build, and then either start the program or run the whole test suite headless.
#   scripts/dev.sh run    build and start the program
#   scripts/dev.sh test   build and run every test (offscreen)
# Installs the Debian packages that are missing first; quick when everything is in place.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$here/build"
mode=${1:-}

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev qt6-svg-dev     # Qt Widgets, print support, SVG pictures
    fonts-liberation fonts-dejavu-core     # the nearest faces to the program's fonts
    poppler-utils                          # pdftotext / pdftoppm, for the print tests
    cups cups-client cups-bsd printer-driver-cups-pdf   # a private scheduler in the print test
    clang                                  # the BMI fuzz target
    libbenchmark-dev libx11-dev            # the benchmarks; the start-up watch (mapwatch)
)
# Only for the checks after the suite (scripts/checks.sh).
check_packages=(
    xvfb strace                            # start-up measure, files touched at run time
    desktop-file-utils appstream           # validation of the desktop entry and metainfo
    dpkg-dev file                          # the Debian package (dpkg-shlibdeps)
    clang-tidy
)

install_missing() {
    local missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    if [ ! -f "$build/CMakeCache.txt" ]; then
        cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build "$build" --parallel
}

case "$mode" in
run)
    install_missing
    configure_and_build
    exec "$build/app/examens-preoperatifs"
    ;;
test)
    packages+=("${check_packages[@]}")
    install_missing
    configure_and_build
    bash "$here/scripts/checks.sh" "$build" # package, files, clang-tidy, sanitizers
    # The suite last, so that its summary closes the output.
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
