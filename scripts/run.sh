#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program from the staged folder.
set -euo pipefail
cd "$(dirname "$0")/.."
# What opens the documents of Arxius_models (the tests need none of it):
#  - xdg-utils: the desktop's opener (xdg-open), through which every document
#    opens in the program registered for its type;
#  - libreoffice-writer with python3-uno: the notes file and the report
#    templates, which the report commands drive through Writer's UNO interface;
#  - libreoffice-impress: the slide show;
#  - xpdf: a small PDF viewer for the three PDF documents.
bash scripts/deps.sh xdg-utils libreoffice-writer python3-uno libreoffice-impress xpdf
bash scripts/build.sh
cd build/stage
if [ -x ./Velkano ]; then exec ./Velkano; else exec ./Arxius_models/Brismar; fi
