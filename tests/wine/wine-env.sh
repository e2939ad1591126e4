# shellcheck shell=bash
# What a Windows program of the build needs under Wine, sourced by the scripts that start
# one: sets `wine` (Debian's 64-bit loader), WINEPATH (Qt's DLLs, MinGW's runtime) and a
# quiet Wine; makes the prefix WINEPREFIX once, locked so that tests side by side wait for it.
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || { echo "no $wine (Debian package wine64): skipped"; exit 77; }
: "${WINEPREFIX:?WINEPREFIX: the Wine prefix of the tests}"
: "${EXAMENS_WINDOWS_QT:?EXAMENS_WINDOWS_QT: Qt for Windows, as scripts/windows.sh builds it}"
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all}
# Wine names the host's files in the locale's character set: in a plain POSIX locale the
# installer's folder "Examens préopératifs" would not be the one the tests look for.
export LC_ALL=C.UTF-8
# No Mono or Gecko: nothing here needs .NET or a browser, and Wine would offer to fetch them.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# Windows paths, on Wine's drive Z: (the root of the host's file system).
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
mingw_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
WINEPATH="$(windows_path "$EXAMENS_WINDOWS_QT/bin");$(windows_path "$mingw_runtime");$(windows_path /usr/x86_64-w64-mingw32/lib)"
export WINEPATH

make_wine_prefix() {
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/system.reg" ]; then
            "$wine" wineboot --init >/dev/null 2>&1
            # A Wine desktop of its own, as large as the test screen: Wine then activates and
            # stacks the windows itself, as Windows does, instead of leaving them to X.
            "$wine" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
            "$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f \
                >/dev/null 2>&1
            "$(dirname "$wine")/wineserver" -w # the prefix is complete once Wine is done with it
        fi
    ) 9>"$WINEPREFIX.lock"
}
make_wine_prefix
