#!/usr/bin/env bash
# Regenerates the teaching documents of Arxius_models from their sources in
# docs-src/ (needs python3 and LibreOffice; the results are kept in the
# repository, so neither is needed to build or run the programs).
#   bash scripts/make-documents.sh            writes assets/Arxius_models/
#   bash scripts/make-documents.sh --check    also converts every produced file
#                                             back to PDF and renders its pages
#                                             into build/documents-check/
set -euo pipefail
cd "$(dirname "$0")/.."
command -v libreoffice >/dev/null || { echo "libreoffice is needed (apt-get install libreoffice-writer libreoffice-impress)" >&2; exit 1; }
WORK=build/documents
OUT=assets/Arxius_models
rm -rf "$WORK"; mkdir -p "$WORK" "$OUT"
PYTHONDONTWRITEBYTECODE=1 python3 tools/documents/build.py docs-src "$WORK"

# A private LibreOffice profile, so a running office does not take the job.
PROFILE=$(mktemp -d)
trap 'rm -rf "$PROFILE"' EXIT
lo() { libreoffice -env:UserInstallation=file://"$PROFILE" --headless "$@" >/dev/null; }

cd "$WORK"
lo --convert-to pdf:writer_pdf_Export T_Tulvenes.fodt P_Tulvenes.fodt G_Tulvenes.fodt
lo --convert-to 'doc:MS Word 97' InformExemTulvenes.fodt InformFitxa.fodt
lo --convert-to 'pps:MS PowerPoint 97 AutoPlay' T_Tulvenes.fodp
# The slide show as a PDF too, for the browser edition (a tablet opens no .pps).
lo --convert-to pdf:impress_pdf_Export --outdir slides T_Tulvenes.fodp && mv slides/T_Tulvenes.pdf Presentacio_Tulvenes.pdf
cd - >/dev/null
for f in T_Tulvenes.pdf P_Tulvenes.pdf G_Tulvenes.pdf InformExemTulvenes.doc InformFitxa.doc \
         T_Tulvenes.pps Presentacio_Tulvenes.pdf Dades.txt; do
  test -s "$WORK/$f" || { echo "not produced: $f" >&2; exit 1; }
  cp "$WORK/$f" "$OUT/$f"
done
echo "documents written to $OUT"

if [ "${1:-}" = "--check" ]; then
  CHECK=build/documents-check
  rm -rf "$CHECK"; mkdir -p "$CHECK"
  for f in InformExemTulvenes.doc InformFitxa.doc T_Tulvenes.pps; do
    cp "$OUT/$f" "$CHECK/"
  done
  (cd "$CHECK" && lo --convert-to pdf InformExemTulvenes.doc InformFitxa.doc T_Tulvenes.pps)
  for f in "$CHECK"/*.pdf "$OUT"/*.pdf; do
    b=$(basename "$f" .pdf)
    case "$f" in "$OUT"/*) b="pdf-$b";; esac
    pdftoppm -r 40 -png "$f" "$CHECK/$b"
  done
  echo "pages rendered into $CHECK"
fi
