#!/usr/bin/env bash
# Builds the calibration reader's fuzz target with clang and libFuzzer and runs
# it. Usage: scripts/fuzz.sh [seconds]  (default 300). Not part of the build.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_TO_RUN=${1:-300}
# The usual dependencies plus clang and its libFuzzer runtime.
bash scripts/deps.sh clang libclang-rt-dev
OUT=${FUZZ_DIR:-build-fuzz}
mkdir -p "$OUT/corpus"
CXX=${CXX_FUZZ:-clang++}
QT_FLAGS=$(pkg-config --cflags --libs Qt6Core)
$CXX -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
     -I. fuzz/calibration_fuzz.cpp common/calibrationfile.cpp common/ui/calibrationstore.cpp \
     common/numbers.cpp \
     $QT_FLAGS -o "$OUT/calibration_fuzz"
# A few seeds: the launcher's own files and some odd ones.
printf ' .07\r\n 400\r\n' >"$OUT/corpus/seed_400"
printf ' .07\r\n 50\r\n' >"$OUT/corpus/seed_50"
printf '0,07\r\n 128\r\n' >"$OUT/corpus/seed_comma"
printf '"a,b", "166"\n' >"$OUT/corpus/seed_quoted"
printf ' .07' >"$OUT/corpus/seed_one_line"
"$OUT/calibration_fuzz" -max_total_time="$SECONDS_TO_RUN" -max_len=70000 -print_final_stats=1 \
     -artifact_prefix="$OUT/" "$OUT/corpus"
