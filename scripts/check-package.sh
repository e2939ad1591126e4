#!/usr/bin/env bash
# The installed tree and the Debian package, as Debian's own tools judge them, and the
# packaged program as a terminal and a desktop see it:
#   1. install: `cmake --install` puts the program, its menu entry, icon and metainfo in
#      their places, and desktop-file-validate and appstreamcli find them valid;
#   2. package: the package holds the same, its dependencies come from the binary
#      (dpkg-shlibdeps), and unpacked, its tree is valid and its program finds every library;
#   3. lintian on the package: no error and no warning;
#   4. hardening: hardening-check on the packaged program, and every compile command of the
#      build carrying the hardening flags that dpkg-buildflags gives;
#   5. on an X display (Xvfb) and a private session bus, as on a desktop: the program starts
#      whatever its arguments, its first window's class is the one that the desktop entry
#      claims, and the window carries an icon;
#   6. the metainfo's screenshots are the pictures kept in packaging/screenshots/.
#   scripts/check-package.sh [BUILD_DIR]     BUILD_DIR: the release build (default: build/)
# A line for each, and a summary as the last line; a failure ends it with status 1 and a line
# "check-package: FAILED: WHAT" on standard error.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
if [ -z "${CHECK_PACKAGE_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null \
        || { echo "check-package: FAILED: dbus-run-session is missing (dbus-daemon)" >&2; exit 1; }
    # The bus daemon's notice that it may not raise its file limit is no fault here.
    CHECK_PACKAGE_BUS=private exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$build" \
        2> >(grep -v 'Failed to set fd limit' >&2)
fi
program_name=examens-preoperatifs
desktop_entry=$(basename "$(ls "$here"/packaging/*.desktop)")
app_id=${desktop_entry%.desktop}

# shellcheck source=scripts/xvfb.sh
. "$here/scripts/xvfb.sh"
scratch=$(mktemp -d)
program_pid=
cleanup() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    fi
    stop_private_xvfb
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "check-package: FAILED: $*" >&2
    exit 1
}

# The installed tree under `root` (a prefix of /usr) holds the four pieces, valid.
check_installed_tree() {
    local root=$1 file
    for file in "bin/$program_name" "share/applications/$app_id.desktop" \
        "share/metainfo/$app_id.metainfo.xml" "share/icons/hicolor/scalable/apps/$app_id.svg"; do
        [ -f "$root/$file" ] || fail "$file is not installed (see the install rules in packaging/CMakeLists.txt)"
    done
    desktop-file-validate "$root/share/applications/$app_id.desktop" \
        || fail "desktop-file-validate finds faults in packaging/$app_id.desktop (above)"
    appstreamcli validate --no-net "$root/share/metainfo/$app_id.metainfo.xml" >"$scratch/appstream" \
        || { cat "$scratch/appstream" >&2; fail "appstreamcli finds faults in packaging/$app_id.metainfo.xml (above)"; }
    grep -qx "Name=Examens préopératifs" "$root/share/applications/$app_id.desktop" \
        || fail "the menu entry has another name: Name= in packaging/$app_id.desktop"
    grep -qx "Exec=$program_name" "$root/share/applications/$app_id.desktop" \
        || fail "the menu entry starts another program: Exec= in packaging/$app_id.desktop"
}

check_install() {
    cmake --install "$build" --prefix "$scratch/install/usr" >"$scratch/install.log" 2>&1 \
        || { cat "$scratch/install.log" >&2; fail "cmake --install"; }
    check_installed_tree "$scratch/install/usr"
    echo "install: program, menu entry, icon and metainfo in place and valid"
}

(cd "$build" && cpack -G DEB -B "$scratch/deb" >"$scratch/cpack.log" 2>&1) \
    || { cat "$scratch/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$scratch"/deb/*.deb)
root=$scratch/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/$program_name
version=$(dpkg-deb --field "$deb" Version)

check_package() {
    dpkg-deb --contents "$deb" >"$scratch/contents"
    local file
    for file in "usr/bin/$program_name" "usr/share/applications/$app_id.desktop" \
        "usr/share/metainfo/$app_id.metainfo.xml" \
        "usr/share/icons/hicolor/scalable/apps/$app_id.svg"; do
        grep -q " \./$file\$" "$scratch/contents" || fail "the package lacks $file (see packaging/CMakeLists.txt)"
    done
    # shlibdeps: the package of every library that the binary links, with its version.
    local depends library package
    depends=$(dpkg-deb --field "$deb" Depends)
    for library in $(objdump -p "$build/app/$program_name" | awk '$1 == "NEEDED" { print $2 }'); do
        package=$(dpkg -S "*/$library" 2>/dev/null | sed -n '1s/[:,].*//p')
        [ -n "$package" ] || fail "no installed package holds $library, which the program links" \
            "(install the library's package, and add it to scripts/dev.sh)"
        # With its version where the library's shlibs give one (libxcb1's give none).
        [[ " $depends," == *" $package ("* || " $depends," == *" $package,"* ]] \
            || fail "the package's Depends lacks $package (for $library):" \
            "CPACK_DEBIAN_PACKAGE_SHLIBDEPS (dpkg-shlibdeps, from dpkg-dev) in packaging/CMakeLists.txt"
    done
    [[ $depends == *libqt6widgets6* ]] || fail "the package's Depends lacks Qt: $depends"
    # Unpacked: the same tree, and a binary whose libraries all resolve.
    check_installed_tree "$root/usr"
    if ldd "$program" | grep 'not found' >&2; then
        fail "the packaged program misses a library (above)"
    fi
    echo "package: $(basename "$deb"): dependencies, contents and unpacked tree valid"
}

check_lintian() {
    # Root may run lintian, and lintian says so on every run; that line is no finding.
    if ! lintian --fail-on error,warning --display-level '>=warning' "$deb" \
        2> >(grep -v '^running with root privileges is not recommended!$' >&2); then
        fail "lintian found errors or warnings (above)"
    fi
    local depends
    depends=$(dpkg-deb --field "$deb" Depends)
    [[ $depends == *fonts-liberation* ]] || fail "Depends lacks fonts-liberation: $depends"
    # Opened at the first print, not linked: dpkg-shlibdeps cannot see it.
    [[ $depends == *libcups2* ]] || fail "Depends lacks libcups2: $depends"
    echo "lintian: no error, no warning on $(basename "$deb")"
}

# The flags that dpkg-buildflags adds for hardening to one of its variables: what it gives
# with every hardening feature on, less what it gives with all of them off.
hardening_flags() {
    comm -23 \
        <(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1" | tr ' ' '\n' | sort -u) \
        <(DEB_BUILD_MAINT_OPTIONS=hardening=-all dpkg-buildflags --get "$1" | tr ' ' '\n' | sort -u)
}

check_hardening() {
    # Two of hardening-check's tests cannot pass on Debian 12 and prove nothing here:
    # - fortify: the program's only calls that glibc could check are memcpy, memmove and
    #   memset inside libstdc++'s and Qt's inline containers, which call the compiler's
    #   builtins, not glibc's checked wrappers; so there is nothing to fortify, and the
    #   compile commands below show that fortify is on;
    # - control-flow protection: Debian 12's C start files carry no IBT/SHSTK note, so no
    #   program linked there can (/usr/bin/ls neither), and its dpkg-buildflags does not ask.
    hardening-check --nofortify --nocfprotection "$program" || fail "hardening-check"
    local flags missing
    flags=$( (hardening_flags CPPFLAGS; hardening_flags CXXFLAGS) | sort -u)
    [ -n "$flags" ] || fail "dpkg-buildflags gave no hardening flag"
    missing=$(grep '"command":' "$build/compile_commands.json" | while read -r command; do
        for flag in $flags; do
            [[ " ${command%\"*} " == *" $flag "* ]] || echo "  $flag missing in: ${command:0:160}"
        done
    done)
    [ -z "$missing" ] || { echo "$missing" >&2; fail "compile commands without dpkg-buildflags' hardening"; }
    echo "hardening: PIE, stack protector, relro and bindnow in the program; every compile" \
        "command has" $flags
}

# The first top-level window of the program that the X server shows, once it is shown.
shown_window() {
    local window
    for _ in $(seq 200); do
        for window in $(xwininfo -root -children | awk '/^ +0x[0-9a-f]+ .*\("/ {print $1}'); do
            if xwininfo -id "$window" | grep -q 'Map State: IsViewable'; then
                echo "$window"
                return 0
            fi
        done
        sleep 0.05
    done
    return 1
}

check_window() {
    start_private_xvfb "$scratch" || fail "Xvfb did not start"
    export DISPLAY=$display
    mkdir -m 700 "$scratch/runtime"
    # The program has no options of its own: whatever it is given, it opens its first page.
    XDG_RUNTIME_DIR=$scratch/runtime "$program" --version patient.txt &
    program_pid=$!
    local window
    window=$(shown_window) || fail "the program showed no window on the X display"
    local entry=$root/usr/share/applications/$app_id.desktop
    local claimed class
    claimed=$(sed -n 's/^StartupWMClass=//p' "$entry")
    class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
    [ -n "$claimed" ] && [ "$class" = "$claimed" ] \
        || fail "the window's class is '$class', the desktop entry claims '$claimed'"
    # The icon may come a moment after the window is shown.
    local icons=0
    for _ in $(seq 40); do
        icons=$(xprop -id "$window" _NET_WM_ICON | grep -c 'Icon (' || true)
        [ "$icons" -gt 0 ] && break
        sleep 0.05
    done
    [ "$icons" -gt 0 ] || fail "the window carries no icon (_NET_WM_ICON)"
    grep -qx "Icon=$app_id" "$entry" \
        && [ -f "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" ] \
        || fail "the desktop entry names no installed icon"
    kill "$program_pid" && wait "$program_pid" 2>/dev/null || true
    program_pid=
    echo "window, also with arguments given: class '$class' as the desktop entry claims," \
        "$icons icon sizes"
}

check_screenshots() {
    local metainfo=$here/packaging/$app_id.metainfo.xml
    local -a urls
    mapfile -t urls < <(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$metainfo")
    [ ${#urls[@]} -gt 0 ] || fail "the metainfo has no screenshot"
    for url in "${urls[@]}"; do
        [ -f "$here/packaging/screenshots/$(basename "$url")" ] \
            || fail "screenshot $url is not in packaging/screenshots/"
    done
    echo "metainfo: ${#urls[@]} screenshots, each in packaging/screenshots/"
}

check_install
check_package
check_lintian
check_hardening
check_window
check_screenshots
echo "lintian clean, hardened, $program_name $version: window class and icon as the desktop entry says"
