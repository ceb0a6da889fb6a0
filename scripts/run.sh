#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program from the staged folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
cd build/stage
if [ -x ./Velkano ]; then exec ./Velkano; else exec ./Arxius_models/Brismar; fi
