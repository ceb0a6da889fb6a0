#!/usr/bin/env bash
# Builds the programs into build/ and stages them in build/stage.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTULVENES_TESTS=OFF >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"
