#!/usr/bin/env bash
# Redraws the pictures of the launcher's information panels (three screen
# factors each) and the program's icon from docs-src/pictures/, with the small
# Qt program of tools/pictures. The results are kept in the repository:
# assets/Arxius_models/*.jpg and packaging/icons/*.png and tulvenes.svg.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh qt6-svg-dev  # the scalable icon
cmake -S tools/pictures -B build/pictures -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/pictures >/dev/null
OUT=build/pictures/out
rm -rf "$OUT"
QT_QPA_PLATFORM=offscreen build/pictures/tulvenes_pictures docs-src/pictures "$OUT"
mkdir -p assets/Arxius_models packaging/icons
cp "$OUT"/*.jpg assets/Arxius_models/
cp "$OUT"/*.png "$OUT"/tulvenes.svg packaging/icons/
