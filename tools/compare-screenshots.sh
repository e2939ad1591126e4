#!/usr/bin/env bash
# Compares two sets of screenshots pixel for pixel, as `build/tools/screenshots DIR` writes
# them (with their subfolders, such as the dark and the 2x renders): names every picture
# that is missing from either folder or differs in size or in any pixel, with the number of
# pixels that differ. Exit status 0 when both sets are the same.
#   tools/compare-screenshots.sh BEFORE_DIR AFTER_DIR
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: $0 BEFORE_DIR AFTER_DIR" >&2; exit 2; }
command -v compare >/dev/null || { echo "compare-screenshots: ImageMagick is missing" >&2; exit 2; }
before=$1
after=$2

pictures() { (cd "$1" && find . -name '*.png' | sed 's|^\./||'); }

differ=0
count=0
while IFS= read -r name; do
    count=$((count + 1))
    if [ ! -f "$before/$name" ] || [ ! -f "$after/$name" ]; then
        echo "$name: only in one set"
        differ=$((differ + 1))
        continue
    fi
    if [ "$(identify -format '%wx%h' "$before/$name")" != "$(identify -format '%wx%h' "$after/$name")" ]; then
        echo "$name: the sizes differ"
        differ=$((differ + 1))
        continue
    fi
    # The count of differing pixels, with no tolerance at all.
    pixels=$(compare -metric AE -fuzz 0 "$before/$name" "$after/$name" null: 2>&1 || true)
    if [ "$pixels" != 0 ]; then
        echo "$name: $pixels pixels differ"
        differ=$((differ + 1))
    fi
done < <({ pictures "$before"; pictures "$after"; } | sort -u)

echo "$count pictures, $differ different"
[ "$differ" -eq 0 ]
