#!/usr/bin/env bash
# Installs what is missing, checks the C++ files' format, builds with the sanitizers and runs
# the whole test suite, then builds the cores alone without sanitizers and runs their tests again,
# then builds the browser edition and runs its tests in headless Chromium and Firefox ESR, and
# a smoke test in WebKitGTK.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Every C++ file as the project's .clang-format lays it out.
bash scripts/format-check.sh
BUILD_DIR=${BUILD_DIR:-build-test}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTULVENES_TESTS=ON \
      -DTULVENES_SANITIZE=ON >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
(cd "$BUILD_DIR" && ctest --output-on-failure -j"$(nproc)" --timeout 600)
# The cores' tests once more with the normal allocator and optimisation and without Qt, so
# that a test passing only under the sanitizers' allocator shows.
CORE_BUILD_DIR=${CORE_BUILD_DIR:-$BUILD_DIR-core}
cmake -S . -B "$CORE_BUILD_DIR" -G Ninja -DTULVENES_CORE_ONLY=ON -DTULVENES_TESTS=ON >/dev/null
cmake --build "$CORE_BUILD_DIR" -j"$(nproc)"
(cd "$CORE_BUILD_DIR" && ctest --output-on-failure -j"$(nproc)" --timeout 600)
# The browser edition: both cores built to WebAssembly, the site, and its tests
# in headless Chromium and Firefox ESR (which compare its scenes with the native core's),
# and a smoke test in WebKitGTK.
bash scripts/web.sh --test
