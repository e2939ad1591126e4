#!/usr/bin/env bash
# The release checks that follow the test suite in `scripts/dev.sh test`:
#   1. install: the program, its menu entry, icon and metainfo in their places, validated;
#   2. the Debian package: its dependencies from the binary, its contents, unpacked and run;
#   3. the program reads and writes no file of its own, watched with strace;
#   4. the start-up measure (printed, not judged: timings vary from machine to machine);
#   5. clang-tidy with the checked-in .clang-tidy;
#   6. the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer
#      (CMakePresets.json, preset "asan", built in build-asan/).
#   scripts/checks.sh [BUILD_DIR]     BUILD_DIR: the release build (default: build/)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
program_name=examens-preoperatifs
desktop_entry=$(basename "$(ls "$here"/packaging/*.desktop)")
app_id=${desktop_entry%.desktop}

# shellcheck source=scripts/xvfb.sh
. "$here/scripts/xvfb.sh"
scratch=$(mktemp -d)
cleanup() {
    stop_private_xvfb
    rm -rf "$scratch"
}
trap cleanup EXIT

step() { printf '\n== %s\n' "$*"; }
fail() {
    echo "checks: FAILED: $*" >&2
    exit 1
}

# The installed tree under `root` (a prefix of /usr) holds the four pieces, valid.
check_installed_tree() {
    local root=$1
    local -a expected=(
        "bin/$program_name"
        "share/applications/$app_id.desktop"
        "share/metainfo/$app_id.metainfo.xml"
        "share/icons/hicolor/scalable/apps/$app_id.svg"
    )
    for file in "${expected[@]}"; do
        [ -f "$root/$file" ] || fail "$file is not installed"
    done
    desktop-file-validate "$root/share/applications/$app_id.desktop" \
        || fail "desktop-file-validate"
    appstreamcli validate --no-net "$root/share/metainfo/$app_id.metainfo.xml" \
        || fail "appstreamcli validate"
    grep -qx "Name=Examens préopératifs" "$root/share/applications/$app_id.desktop" \
        || fail "the menu entry has another name"
    grep -qx "Exec=$program_name" "$root/share/applications/$app_id.desktop" \
        || fail "the menu entry starts another program"
}

check_install() {
    step "cmake --install"
    local prefix=$scratch/install/usr
    cmake --install "$build" --prefix "$prefix" >/dev/null
    check_installed_tree "$prefix"
    echo "installed and valid: program, desktop entry, icon, metainfo"
}

check_package() {
    step "Debian package (CPack)"
    (cd "$build" && cpack -G DEB -B "$scratch/deb" >/dev/null) || fail "cpack"
    local deb
    deb=$(ls "$scratch"/deb/*.deb)
    dpkg-deb --info "$deb"
    dpkg-deb --contents "$deb" | tee "$scratch/contents"
    for file in "usr/bin/$program_name" "usr/share/applications/$app_id.desktop" \
        "usr/share/metainfo/$app_id.metainfo.xml" \
        "usr/share/icons/hicolor/scalable/apps/$app_id.svg"; do
        grep -q " \./$file\$" "$scratch/contents" || fail "the package lacks $file"
    done
    # shlibdeps: the Qt libraries that the binary links, with their versions.
    local depends
    depends=$(dpkg-deb --field "$deb" Depends)
    for library in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 libstdc++6 libqt6svg6; do
        [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
    done
    # Unpacked into a scratch root: the same tree, and a binary whose libraries all resolve.
    local root=$scratch/root
    dpkg-deb -x "$deb" "$root"
    check_installed_tree "$root/usr"
    if ldd "$root/usr/bin/$program_name" | grep 'not found'; then
        fail "the packaged program misses a library"
    fi
    echo "package $(basename "$deb"): dependencies from the binary, contents and unpacked tree valid"
}

start_display() {
    start_private_xvfb "$scratch" || fail "Xvfb did not start"
}

# Judges a trace of file calls (strace -f -e trace=file-like calls, one call a line): no file
# opened for writing, created, renamed, linked or removed; nothing opened outside the system's
# folders, Qt's and the fonts'. `home` and `runtime` are the run's scratch HOME and
# XDG_RUNTIME_DIR, `appdir` the program's folder, where Qt looks for plugins and qt.conf.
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
        # Fontconfig keeps a cache of its own there when the system one is out of date.
        function fontconfig_cache(p) {
            return under(p, home "/.cache/fontconfig") || p == home "/.cache"
        }
        function bad(why) { print "  " why ": " $0; faults++ }
        / (---|\+\+\+) / { next }
        {
            if (!match($0, /[a-z0-9_]+\(/)) next
            call = substr($0, RSTART, RLENGTH - 1)
            if (!match($0, /"[^"]*"/)) next
            path = substr($0, RSTART + 1, RLENGTH - 2)
            failed = $0 ~ /= -1 /
            if (fontconfig_cache(path))
                next
            if (call ~ /^(open|openat|openat2)$/) {
                if ($0 ~ /O_(WRONLY|RDWR|CREAT|TRUNC)/ && path !~ /^\/dev\/(null|tty|pts\/|dri\/)/)
                    bad("opened for writing")
                else if (path !~ /^\//)
                    bad("opened in the working folder")
                else if (failed ? !(system_path(path) || font_or_qt_home(path) || under(path, appdir)) \
                                : !(system_path(path) || font_or_qt_home(path)))
                    bad("opened outside the system, Qt and font folders")
            } else if (call ~ /^mkdir/ && path == runtime && $0 ~ /EEXIST/) {
                next # Qt making sure that the runtime folder exists, before main() runs
            } else {
                bad("changed the file system")
            }
        }
        END { exit faults > 0 }
    ' "$trace"
}

check_no_files() {
    step "The program reads and writes no file of its own (strace)"
    local calls=open,openat,creat,rename,renameat,renameat2,link,linkat,symlink,symlinkat
    calls+=,unlink,unlinkat,mkdir,mkdirat,rmdir,truncate,chmod,fchmodat,chown,fchownat,utimensat
    local home=$scratch/home runtime=$scratch/runtime cwd=$scratch/cwd
    mkdir -p "$home" "$cwd" && mkdir -m 700 "$runtime"
    local -a clean_env=(env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime"
        LANG=C.UTF-8)

    # Both paths through every page, offscreen, from the start-up to "DEBUT".
    (cd "$cwd" && "${clean_env[@]}" QT_QPA_PLATFORM=offscreen \
        strace -f -qq -e trace="$calls" -o "$scratch/walk.trace" "$build/benchmarks/examens-walk") \
        || fail "the scripted walk did not reach its results"
    judge_trace "$scratch/walk.trace" "$home" "$runtime" "$build/benchmarks" \
        || fail "the scripted walk touched files (above)"
    echo "walk of both paths offscreen: $(wc -l <"$scratch/walk.trace") file calls, none of its own"

    # The real program on an X display, from its start to its first page painted.
    start_display
    (cd "$cwd" && "${clean_env[@]}" DISPLAY="$display" "$build/benchmarks/mapwatch" --settle 1000 \
        -- strace -f -qq -e trace="$calls" -o "$scratch/start.trace" "$build/app/$program_name" \
        >/dev/null) || fail "the program showed no window on the X display"
    judge_trace "$scratch/start.trace" "$home" "$runtime" "$build/app" \
        || fail "the program touched files at start-up (above)"
    echo "start-up on X: $(wc -l <"$scratch/start.trace") file calls, none of its own"

    # And nothing was left behind where a program would keep its settings or caches.
    local left
    left=$(find "$home" "$runtime" "$cwd" -mindepth 1 -not -path "$home/.cache" \
        -not -path "$home/.cache/fontconfig*")
    [ -z "$left" ] || fail "files left behind: $left"
}

check_startup() {
    step "Start-up measure (informative)"
    bash "$here/scripts/measure-startup.sh" "$build" 5
}

check_clang_tidy() {
    step "clang-tidy"
    local root_re
    root_re=$(printf '%s' "$here" | sed 's/[][\.*^$()+?{}|]/\\&/g')
    if ! run-clang-tidy -p "$build" -j "$(nproc)" -quiet \
        "^$root_re/(app|benchmarks|bmi|questionnaire|recommendation|reference|tests|tools)/" \
        >"$scratch/tidy.log" 2>&1; then
        sed 's/\x1b\[[0-9;]*m//g' "$scratch/tidy.log" | grep -v -E '^[0-9]+ warnings? generated' >&2
        fail "clang-tidy"
    fi
    echo "clang-tidy: no finding"
}

check_sanitizers() {
    step "The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer"
    cd "$here"
    cmake --preset asan >/dev/null
    cmake --build --preset asan --parallel
    ctest --preset asan --parallel "$(nproc)"
    # The suite replays the BMI fuzz corpus itself; should that test go, replay it here.
    if ! ctest --preset asan -N -R '^fuzz_bmi_corpus$' | grep -q fuzz_bmi_corpus; then
        sh "$here/tests/bmi/fuzz/run-fuzz.sh"
    fi
}

[ -x "$build/benchmarks/bench_examens" ] || fail "the benchmarks are not built (libbenchmark-dev)"
check_install
check_package
check_no_files
check_startup
check_clang_tidy
check_sanitizers
printf '\nchecks: all passed\n'
