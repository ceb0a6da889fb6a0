#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program from the staged folder.
set -euo pipefail
cd "$(dirname "$0")/.."
# The report commands drive LibreOffice Writer through its UNO interface; the
# tests do not need it.
bash scripts/deps.sh libreoffice-writer python3-uno
bash scripts/build.sh
cd build/stage
if [ -x ./Velkano ]; then exec ./Velkano; else exec ./Arxius_models/Brismar; fi
