#!/usr/bin/env bash
# The floors of the code: each folder may include headers of its own floor and of the floors
# below it, never of one above, and its library links no library of a floor above; core is
# plain C++ and links no Qt, neither by its link interface nor by a symbol that its archive
# needs.
#   check-floors.sh SOURCE_DIR FLOOR_LINKS_FILE CORE_ARCHIVE
set -euo pipefail

[ $# -eq 3 ] || { echo "usage: $0 SOURCE_DIR FLOOR_LINKS_FILE CORE_ARCHIVE" >&2; exit 2; }
source_dir=$1
links=$2
core_archive=$3

# The floors, lowest first, and the folders that each floor may include besides its own.
declare -A may_include=(
    [core]=""
    [resources]=""
    [kit]="core resources"
    [windows]="kit core resources"
    [print]="kit core resources"
    [pages]="windows kit core resources"
    [app]="pages print windows kit core resources"
)
# The library target of each floor.
declare -A floor_of_target=(
    [core]=core [pictures]=resources [kit]=kit [windows]=windows [print]=print [pages]=pages
    [examens]=app
)

failures=0
fail() {
    echo "floors: $*"
    failures=$((failures + 1))
}

# Fails every include in `folder` of a folder outside `allowed` (names between blanks).
check_includes() {
    local folder=$1 allowed=$2 file line text included
    while IFS=: read -r file line text; do
        included=$(printf '%s' "$text" | sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^/"]*\)\/.*".*/\1/p')
        [ -n "$included" ] || continue
        case $allowed in
        *" $included "*) ;;
        *) fail "${file#"$source_dir/"}:$line includes $included/, a floor it may not see" ;;
        esac
    done < <(grep -rn --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
                 "$source_dir/$folder" || true)
}

for floor in "${!may_include[@]}"; do
    check_includes "$floor" " $floor ${may_include[$floor]} "
done
# The tests of the floors below the pages see what their floor sees, and the shared fixtures.
for floor in core resources kit windows; do
    [ ! -d "$source_dir/tests/$floor" ] || check_includes "tests/$floor" " $floor ${may_include[$floor]} support "
done

# The benchmarks stand on the tests' scripted user, never the other way round.
if grep -rn --include='*.h' --include='*.cpp' -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"benchmarks/' \
        "$source_dir/tests"; then
    fail "a test includes a header of benchmarks/"
fi

# Each floor's library links only libraries of floors that it may see.
while IFS=: read -r target linked; do
    floor=${floor_of_target[$target]:-}
    [ -n "$floor" ] || { fail "$target is no floor's library"; continue; }
    allowed=" $floor ${may_include[$floor]} "
    for library in ${linked//;/ }; do
        library=${library#'$<LINK_ONLY:'}
        library=${library%'>'}
        linked_floor=${floor_of_target[$library]:-}
        [ -n "$linked_floor" ] || continue # Qt's or the system's
        case $allowed in
        *" $linked_floor "*) ;;
        *) fail "$target links $library, the library of $linked_floor/, a floor it may not see" ;;
        esac
    done
done <"$links"

# core: no Qt header, no Qt in what it links, no Qt symbol that its objects need.
if grep -rn --include='*.h' --include='*.cpp' -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' \
        "$source_dir/core"; then
    fail "core includes a Qt header"
fi
core_links=$(sed -n 's/^core: //p' "$links")
if printf '%s' "$core_links" | grep -q 'Qt'; then
    fail "core links $core_links"
fi
qt_symbols=$(nm -C --undefined-only "$core_archive" | grep -E '(^|[^[:alnum:]_])(Q[A-Z][[:alnum:]]*::|q[A-Z][[:alnum:]]*\(|qt_)' || true)
if [ -n "$qt_symbols" ]; then
    fail "core's objects need Qt symbols:"
    printf '%s\n' "$qt_symbols" | head -n 20
fi

if [ "$failures" -ne 0 ]; then
    echo "floors: $failures failure(s)"
    exit 1
fi
echo "floors: every include and every link runs down a floor or stays on it, in the code and in the tests below the pages; core links no Qt"
