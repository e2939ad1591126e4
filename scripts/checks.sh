#!/usr/bin/env bash
# The release checks that `scripts/dev.sh test` runs between the build and the test suite:
#   install     the program, its menu entry, icon and metainfo in their places, validated;
#   package     the Debian package: dependencies from the binary, contents, unpacked and run;
#   debian      lintian, hardening-check, the packaged program's window
#               (scripts/check-package.sh);
#   files       the program reads and writes no file of its own, watched with strace;
#   start-up    the start-up measure (informative: timings vary from machine to machine);
#   format      every C++ file as .clang-format lays it out;
#   clang-tidy  with the checked-in .clang-tidy;
#   warnings    the whole tree with the dev preset: every warning an error (build-dev/);
#   sanitizers  the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer
#               (CMakePresets.json, preset "asan", built in build-asan/).
# Each prints one line with its verdict; its own output goes to BUILD_DIR/logs/checks/NAME.log.
# A check runs again only when what it looks at changed since its last clean run (stamps in
# BUILD_DIR/check-stamps/); with CI=true every check runs.
#   scripts/checks.sh [BUILD_DIR]     BUILD_DIR: the release build (default: build/)
# A new check: a function that ends with `verdict passed TEXT` (or calls `fail WHAT FIX`),
# optionally `skip_if_unchanged INPUT...` first (every file and folder that the check reads or
# runs, its own scripts included), and one `run_check NAME FUNCTION` line below.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
logs=$build/logs/checks
stamps=$build/check-stamps
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
full=
[ "${CI:-}" != true ] || full=yes
program_name=examens-preoperatifs
desktop_entry=$(basename "$(ls "$here"/packaging/*.desktop)")
app_id=${desktop_entry%.desktop}

# shellcheck source=scripts/xvfb.sh
. "$here/scripts/xvfb.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$logs" "$stamps"

shown() { printf '%s' "${1#"$PWD"/}"; }

# --- The frame: one line a check, a report of the failures at the end ----------------------

# Inside a check: its one-line verdict, "passed" or "info" (measured, not judged), and a text.
verdict() { printf '%s\t%s\n' "$1" "$2" >"$scratch/verdict"; }

# Inside a check: ends it as failed, with what failed and how to fix it.
fail() {
    printf '%s\n%s\n' "$1" "${2:-read the log, fix the cause, then run the command again}" \
        >"$scratch/failure"
    echo "FAILED: $1" >&2
    exit 1
}

# A key for a set of inputs (files and folders, by their contents), and this script.
inputs_key() {
    {
        local input
        for input in "$@" "$here/scripts/checks.sh"; do
            if [ -d "$input" ]; then # by its files' names inside it: it may be a scratch folder
                (cd "$input" && find . -type f -print0 | sort -z | xargs -0 -r sha256sum)
            elif [ -e "$input" ]; then
                sha256sum "$input"
            else
                echo "missing $input"
            fi
        done
    } | sha256sum | cut -d' ' -f1
}

# Inside a check: ends it at once with its last verdict when none of the inputs changed since
# its last clean run; else the key is kept for the stamp of this run.
skip_if_unchanged() {
    local key
    key=$(inputs_key "$@")
    echo "$key" >"$scratch/key"
    if [ -z "$full" ] && [ -f "$stamp" ] && [ "$(sed -n 1p "$stamp")" = "$key" ]; then
        sed -n 2p "$stamp" >"$scratch/verdict"
        touch "$scratch/unchanged"
        exit 0
    fi
}

failures=()

# run_check NAME FUNCTION: runs the check in a subshell, its output in its log, and prints
# its verdict line.
run_check() {
    local name=$1 fn=$2
    local log=$logs/$name.log
    stamp=$stamps/$name
    rm -f "$scratch/verdict" "$scratch/failure" "$scratch/key" "$scratch/unchanged"
    local status=0
    set +e
    (
        set -e
        trap stop_private_xvfb EXIT
        "$fn"
    ) >"$log" 2>&1
    status=$?
    set -e
    if [ "$status" -eq 0 ] && [ -f "$scratch/verdict" ]; then
        local kind text
        IFS=$'\t' read -r kind text <"$scratch/verdict"
        if [ -f "$scratch/unchanged" ]; then
            text+=" [unchanged since its last clean run]"
        elif [ -f "$scratch/key" ]; then
            printf '%s\n%s\t%s\n' "$(cat "$scratch/key")" "$kind" "$text" >"$stamp"
        fi
        printf '  %-7s %s: %s\n' "$kind" "$name" "$text"
        return 0
    fi
    rm -f "$stamp"
    local what="it stopped (exit $status) before its verdict" fix="read the end of the log"
    if [ -f "$scratch/failure" ]; then
        what=$(sed -n 1p "$scratch/failure")
        fix=$(sed -n 2p "$scratch/failure")
    fi
    printf '  %-7s %s: %s\n' FAILED "$name" "$what"
    failures+=("$(printf '%s: %s\n  log: %s\n  fix: %s' "$name" "$what" "$(shown "$log")" "$fix")")
}

# --- The checks ------------------------------------------------------------------------------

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
        [ -f "$root/$file" ] || fail "$file is not installed" "see the install rules in packaging/CMakeLists.txt"
    done
    desktop-file-validate "$root/share/applications/$app_id.desktop" \
        || fail "desktop-file-validate finds faults in the desktop entry" "mend packaging/$app_id.desktop as the log says"
    appstreamcli validate --no-net "$root/share/metainfo/$app_id.metainfo.xml" \
        || fail "appstreamcli finds faults in the metainfo" "mend packaging/$app_id.metainfo.xml as the log says"
    grep -qx "Name=Examens préopératifs" "$root/share/applications/$app_id.desktop" \
        || fail "the menu entry has another name" "Name= in packaging/$app_id.desktop"
    grep -qx "Exec=$program_name" "$root/share/applications/$app_id.desktop" \
        || fail "the menu entry starts another program" "Exec= in packaging/$app_id.desktop"
}

install_root=$scratch/install/usr

check_install() {
    cmake --install "$build" --prefix "$install_root" || fail "cmake --install" "read the log"
    check_installed_tree "$install_root"
    verdict passed "program, menu entry, icon and metainfo in place and valid"
}

check_package() {
    skip_if_unchanged "$install_root" "$build/CPackConfig.cmake" "$here/packaging"
    (cd "$build" && cpack -G DEB -B "$scratch/deb") || fail "cpack could not make the package" "read the log"
    local deb
    deb=$(ls "$scratch"/deb/*.deb)
    dpkg-deb --info "$deb"
    dpkg-deb --contents "$deb" | tee "$scratch/contents"
    for file in "usr/bin/$program_name" "usr/share/applications/$app_id.desktop" \
        "usr/share/metainfo/$app_id.metainfo.xml" \
        "usr/share/icons/hicolor/scalable/apps/$app_id.svg"; do
        grep -q " \./$file\$" "$scratch/contents" \
            || fail "the package lacks $file" "see packaging/CMakeLists.txt"
    done
    # shlibdeps: the package of every library that the binary links, with its version.
    local depends library package
    depends=$(dpkg-deb --field "$deb" Depends)
    for library in $(objdump -p "$build/app/$program_name" | awk '$1 == "NEEDED" { print $2 }'); do
        package=$(dpkg -S "*/$library" 2>/dev/null | sed -n '1s/[:,].*//p')
        [ -n "$package" ] || fail "no installed package holds $library, which the program links" \
            "install the library's package (and add it to scripts/dev.sh)"
        [[ $depends == *"$package ("* ]] || fail "the package's Depends lacks $package (for $library)" \
            "CPACK_DEBIAN_PACKAGE_SHLIBDEPS (dpkg-shlibdeps, from dpkg-dev) in packaging/CMakeLists.txt"
    done
    [[ $depends == *libqt6widgets6* ]] || fail "the package's Depends lacks Qt: $depends" \
        "CPACK_DEBIAN_PACKAGE_SHLIBDEPS in packaging/CMakeLists.txt"
    # Unpacked into a scratch root: the same tree, and a binary whose libraries all resolve.
    local root=$scratch/root
    dpkg-deb -x "$deb" "$root"
    check_installed_tree "$root/usr"
    if ldd "$root/usr/bin/$program_name" | grep 'not found'; then
        fail "the packaged program misses a library" "see which in the log"
    fi
    verdict passed "$(basename "$deb"): dependencies, contents and unpacked tree valid"
}

check_debian() {
    skip_if_unchanged "$build/app/$program_name" "$build/compile_commands.json" "$here/packaging" \
        "$build/packaging" "$here/resources/app-icon.svg" "$here/scripts/check-package.sh"
    bash "$here/scripts/check-package.sh" "$build" 2>&1 | tee "$scratch/debian" \
        || fail "$(sed -n 's/^check-package: FAILED: //p' "$scratch/debian" | tail -n 1)" \
            "the tool's own report is in the log"
    verdict passed "$(tail -n 1 "$scratch/debian")"
}

# Judges a trace of file calls (strace -f -e trace=file-like calls, one call a line): no file
# opened for writing, created, renamed, linked or removed; nothing opened outside the system's
# folders, Qt's and the fonts'. Only what succeeded changed anything: a refused attempt is no
# write. Fontconfig's caches are its own: it rebuilds them, where it may, when the system's
# are out of date. `home` and `runtime` are the run's scratch HOME and XDG_RUNTIME_DIR,
# `appdir` the program's folder, where Qt looks for plugins and qt.conf.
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

check_no_files() {
    skip_if_unchanged "$build/app/$program_name" "$build/benchmarks/examens-walk" \
        "$build/benchmarks/mapwatch"
    local calls=open,openat,creat,rename,renameat,renameat2,link,linkat,symlink,symlinkat
    calls+=,unlink,unlinkat,mkdir,mkdirat,rmdir,truncate,chmod,fchmodat,chown,fchownat,utimensat
    local home=$scratch/home runtime=$scratch/runtime cwd=$scratch/cwd
    mkdir -p "$home" "$cwd" && mkdir -m 700 "$runtime"
    local -a clean_env=(env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime"
        LANG=C.UTF-8)
    local fix="the calls are in the log: the program must not store or look for files of its own"

    # Both paths through every page, offscreen, from the start-up to "DEBUT".
    (cd "$cwd" && "${clean_env[@]}" QT_QPA_PLATFORM=offscreen \
        strace -f -qq -e trace="$calls" -o "$scratch/walk.trace" "$build/benchmarks/examens-walk") \
        || fail "the scripted walk (build/benchmarks/examens-walk) did not reach its results" \
            "run it alone: QT_QPA_PLATFORM=offscreen build/benchmarks/examens-walk"
    judge_trace "$scratch/walk.trace" "$home" "$runtime" "$build/benchmarks" \
        || fail "the scripted walk touched files of its own" "$fix"
    echo "walk of both paths offscreen: $(wc -l <"$scratch/walk.trace") file calls, none of its own"

    # The real program on an X display, from its start to its first page painted.
    start_private_xvfb "$scratch" || fail "Xvfb did not start" "is the package xvfb installed?"
    (cd "$cwd" && "${clean_env[@]}" DISPLAY="$display" "$build/benchmarks/mapwatch" --settle 1000 \
        -- strace -f -qq -e trace="$calls" -o "$scratch/start.trace" "$build/app/$program_name" \
        >/dev/null) || fail "the program showed no window on the X display" \
            "read the log; start it by hand with: bash scripts/dev.sh run"
    judge_trace "$scratch/start.trace" "$home" "$runtime" "$build/app" \
        || fail "the program touched files of its own at start-up" "$fix"
    echo "start-up on X: $(wc -l <"$scratch/start.trace") file calls, none of its own"

    # And nothing was left behind where a program would keep its settings or caches.
    local left
    left=$(find "$home" "$runtime" "$cwd" -mindepth 1 -not -path "$home/.cache" \
        -not -path "$home/.cache/fontconfig*" -not -path "$home/.fontconfig*")
    [ -z "$left" ] || fail "files left behind: $left" "$fix"
    verdict passed "a walk of both paths and the start-up on X touch no file of their own"
}

check_startup() {
    skip_if_unchanged "$build/app/$program_name" "$build/benchmarks/startup-floor" \
        "$build/benchmarks/mapwatch" "$build/benchmarks/examens-day" \
        "$here/scripts/measure-startup.sh" "$here/scripts/xvfb.sh"
    bash "$here/scripts/measure-startup.sh" "$build" 5 | tee "$scratch/startup"
    verdict info "$(tail -n 1 "$scratch/startup"); not judged, timings vary"
}

# Every C++ file of the repository as clang-format lays it out; the fix is to run it.
check_format() {
    local files
    if git -C "$here" rev-parse --git-dir >/dev/null 2>&1; then
        mapfile -t files < <(git -C "$here" ls-files '*.cpp' '*.h')
    else # a copy without its history: every source outside the build folders
        mapfile -t files < <(cd "$here" && find . -path './build*' -prune -o \
            \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort)
    fi
    skip_if_unchanged "$here/.clang-format" "${files[@]/#/$here/}"
    if ! (cd "$here" && clang-format --dry-run --Werror "${files[@]}"); then
        fail "files not laid out as .clang-format says (the log lists them)" \
            "clang-format -i \$(git ls-files '*.cpp' '*.h')"
    fi
    verdict passed "${#files[@]} files as .clang-format lays them out"
}

# clang-tidy on each of the project's translation units whose check is out of date: a unit
# is up to date when its compile command, its source and every file that it includes (as the
# last build saw them: ninja's dependency log), .clang-tidy and clang-tidy are as they were
# at its last clean check.
check_clang_tidy() {
    local root_re tidy_stamps=$stamps/clang-tidy-units units=$scratch/units
    root_re=$(printf '%s' "$here" | sed 's/[][\.*^$()+?{}|]/\\&/g')
    mkdir -p "$tidy_stamps" "$scratch/tidy"
    # Every header of the project's own, in whatever folder and wherever the checkout is;
    # not Qt's, and not the generated files that the units include (moc's, in the build).
    local header_re="^$root_re/.*\.h\$"
    local common
    common=$( { clang-tidy --version; cat "$here/.clang-tidy"; printf '%s\n' "$header_re"; } \
        | sha256sum | cut -d' ' -f1)
    # Every object's dependencies as the last build saw them (the source first), each file
    # hashed once.
    local recheck=$full
    if [ -f "$build/build.ninja" ]; then
        (cd "$build" && ninja -t deps) >"$scratch/deps"
    else
        # Another generator keeps no such log: every unit is checked, every time.
        recheck=yes
        sed -n 's/^  "file": "\(.*\)",\{0,1\}$/x: #deps \n    \1/p' "$build/compile_commands.json" \
            | sed 's/",$//; s/"$//' >"$scratch/deps"
    fi
    awk '/^    / { sub(/^    /, ""); print }' "$scratch/deps" | sort -u \
        | (cd "$build" && xargs -r -d '\n' sha256sum) >"$scratch/dep-hashes"
    # "source<TAB>key material" for each of the project's own units (every target's sources
    # in the source tree, none generated into the build tree): the compile command and the
    # hashes of the source and of everything it includes.
    local build_re
    build_re=$(printf '%s' "$build" | sed 's/[][\.*^$()+?{}|]/\\&/g')
    awk -v keep="^$root_re/" -v generated="^$build_re/" \
        -v common="$common" '
        FILENAME == ARGV[1] {
            if ($0 ~ /^  "command": /) command = $0
            if ($0 ~ /^  "file": /) {
                file = $0; sub(/^  "file": "/, "", file); sub(/",?$/, "", file)
                if (file ~ keep && file !~ generated) commands[file] = commands[file] command
            }
            next
        }
        FILENAME == ARGV[2] { hash[substr($0, 67)] = substr($0, 1, 64); next }
        /: #deps / { source = ""; first = 1; next }
        /^    / {
            dep = $0; sub(/^    /, "", dep)
            if (first && (dep in commands)) { source = dep; key[source] = common commands[dep] }
            first = 0
            if (source != "") key[source] = key[source] " " hash[dep]
        }
        END { for (s in key) print s "\t" key[s] }
    ' "$build/compile_commands.json" "$scratch/dep-hashes" "$scratch/deps" >"$units"
    [ -s "$units" ] || fail "no unit of the project's own in build/compile_commands.json" \
        "remove build/ and run the command again"
    local total=0 n=0 file key stamp_file
    : >"$scratch/todo"
    while IFS=$'\t' read -r file key; do
        total=$((total + 1))
        key=$(printf '%s' "$key" | sha256sum | cut -d' ' -f1)
        stamp_file=$tidy_stamps/$(printf '%s' "$file" | sha256sum | cut -c1-32)
        if [ -n "$recheck" ] || [ ! -f "$stamp_file" ] || [ "$(cat "$stamp_file")" != "$key" ]; then
            n=$((n + 1))
            printf '%s\n%s\n%s\n' "$file" "$stamp_file" "$key" >"$scratch/tidy/$n.job"
            printf '%s\0' "$scratch/tidy/$n.job" >>"$scratch/todo"
        fi
    done <"$units"
    # One clang-tidy a unit, in parallel; a clean one leaves its stamp.
    TIDY_HEADERS=$header_re xargs -0 -r -P "$jobs" -n 1 bash -c '
        { read -r file; read -r stamp_file; read -r key; } <"$1"
        if clang-tidy -p "$0" --quiet --header-filter="$TIDY_HEADERS" "$file" >"$1.log" 2>&1; then
            printf "%s\n" "$key" >"$stamp_file"
        else
            printf "%s\n" "$file" >"$1.failed"
        fi' "$build" <"$scratch/todo"
    local -a failed=()
    local job
    for job in "$scratch"/tidy/*.job; do
        [ -e "$job" ] || continue
        if [ -f "$job.failed" ]; then
            failed+=("$(sed -n 1p "$job" | sed "s|^$here/||")")
            sed 's/\x1b\[[0-9;]*m//g' "$job.log" | grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated'
        fi
    done
    [ ${#failed[@]} -eq 0 ] || fail "findings in ${failed[*]}" \
        "mend what the log shows (each finding names its check), then run again"
    local done="all $total units checked"
    [ "$n" -eq "$total" ] || done="$n of $total units checked, the others unchanged since their last clean check"
    [ "$n" -ne 0 ] || done="all $total units unchanged since their last clean check"
    verdict passed "no finding ($done)"
}

# The whole tree built with the dev preset: Debug, and the house's warnings as errors. Ninja
# builds again only what changed, so an unchanged tree costs a second.
check_warnings() {
    local dev=$here/build-dev
    cd "$here"
    if [ ! -f "$dev/CMakeCache.txt" ] || [ "$here/CMakePresets.json" -nt "$dev/CMakeCache.txt" ]; then
        cmake --preset dev || fail "configuring the dev build" "read the log"
    fi
    cmake --build --preset dev --parallel "$jobs" \
        || fail "warnings in the dev build (build-dev/)" "mend the first warning in the log"
    verdict passed "the whole tree builds with -Wall -Wextra -Wshadow -Wold-style-cast -Werror"
}

check_sanitizers() {
    local asan=$here/build-asan
    cd "$here"
    if [ ! -f "$asan/CMakeCache.txt" ] || [ "$here/CMakePresets.json" -nt "$asan/CMakeCache.txt" ]; then
        cmake --preset asan || fail "configuring the sanitizer build" "read the log"
    fi
    cmake --build --preset asan --parallel "$jobs" \
        || fail "building the sanitizer build (build-asan/)" "fix the first error in the log"
    # What the suite runs: its programs, and the tests' own scripts and data.
    local -a programs
    mapfile -t programs < <(find "$asan" -type f -executable -not -path '*/CMakeFiles/*' \
        -not -path "$asan/tests/core/fuzz/*" | sort)
    local -a suite_files
    mapfile -t suite_files < <(find "$asan" -name CTestTestfile.cmake | sort)
    skip_if_unchanged "${programs[@]}" "${suite_files[@]}" "$here/tests" "$here/CMakePresets.json"
    if ! ctest --preset asan --parallel "$jobs" | tee "$scratch/asan"; then
        fail "tests failed under the sanitizers: $(sed -n '/tests FAILED:/,$p' "$scratch/asan" \
            | awk 'NR > 1 { printf "%s ", $3 }')" \
            "each report is in the log; run one alone with: ctest --preset asan -R NAME"
    fi
    # The suite replays the BMI fuzz corpus itself; should that test go, replay it here.
    if ! ctest --preset asan -N -R '^fuzz_bmi_corpus$' | grep -q fuzz_bmi_corpus; then
        sh "$here/tests/core/fuzz/run-fuzz.sh" || fail "the BMI fuzz corpus" "read the log"
    fi
    verdict passed "the whole suite under ASan and UBSan, $(sed -n 's/.*tests failed out of //p' "$scratch/asan") tests, no report"
}

[ -x "$build/benchmarks/bench_examens" ] || {
    echo "checks: the benchmarks are not built: install libbenchmark-dev, then remove build/" >&2
    exit 1
}
echo "Checks (each one's output in $(shown "$logs")/):"
run_check install check_install
run_check package check_package
run_check debian check_debian
run_check files check_no_files
run_check start-up check_startup
run_check format check_format
run_check clang-tidy check_clang_tidy
run_check warnings check_warnings
run_check sanitizers check_sanitizers
if [ ${#failures[@]} -gt 0 ]; then
    printf '\nFAILED: %d of the checks:\n' "${#failures[@]}" >&2
    printf '%s\n' "${failures[@]}" >&2
    exit 1
fi
