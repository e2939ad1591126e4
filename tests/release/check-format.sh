#!/usr/bin/env bash
# Every C++ file of the tree laid out as .clang-format says; the fix is
#   clang-format -i $(git ls-files '*.cpp' '*.h')
#   check-format.sh SOURCE_DIR
# Exits 77 (skipped) when clang-format is missing.
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: $0 SOURCE_DIR" >&2; exit 2; }
cd "$1"
command -v clang-format >/dev/null \
    || { echo "SKIP: clang-format is missing (bash scripts/dev.sh test installs it)"; exit 77; }
if git rev-parse --git-dir >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
else # a copy without its history: every source outside the build folders
    mapfile -t files < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) \
        -print | sed 's|^\./||' | sort)
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "FAILED: files not laid out as .clang-format says (above); the fix:" \
        "clang-format -i \$(git ls-files '*.cpp' '*.h')"
    exit 1
fi
echo "${#files[@]} files as .clang-format lays them out"
