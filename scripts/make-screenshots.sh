#!/usr/bin/env bash
# Retakes the screenshots that the software centres show (packaging/screenshots/*.png, named in
# packaging/tulvenes.metainfo.xml.in) with the programs' own snapshot tool, on a 1024 x 768
# display of its own. The results are kept in the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
BUILD_DIR=${BUILD_DIR:-build/screenshots}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTULVENES_TESTS=ON >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" >/dev/null
OUT=$BUILD_DIR/screenshots
rm -rf "$OUT"
bash tools/snapshots/take.sh "$BUILD_DIR" "$OUT" 1024x768
mkdir -p packaging/screenshots
for scene in brismar-mixture brismar-saturated brismar-measures velkano-menu; do
  cp "$OUT/$scene.png" packaging/screenshots/
done
