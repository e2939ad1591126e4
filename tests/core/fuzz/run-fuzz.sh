#!/bin/sh
# Builds the BMI fuzz target and replays the checked-in corpus (what CI does).
# Extra arguments go to the fuzzer, to fuzz for real, for instance:
#   tests/core/fuzz/run-fuzz.sh -max_total_time=300 -jobs=4
# BUILD_DIR chooses the build folder (default: a new temporary one).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=${BUILD_DIR:-$(mktemp -d)}

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" >/dev/null

if [ "$#" -eq 0 ]; then
    "$build/fuzz_bmi" -dict="$here/bmi.dict" "$here/corpus" -runs=0
else
    # New finds go to a scratch folder so the checked-in corpus stays small.
    work="$build/corpus"
    mkdir -p "$work"
    "$build/fuzz_bmi" -dict="$here/bmi.dict" "$@" "$work" "$here/corpus"
fi
