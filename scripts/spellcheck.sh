#!/usr/bin/env bash
# Spelling check of the Catalan texts: the document sources of Arxius_models,
# the panel texts, the desktop entry and the programs' own texts (the quoted
# texts of model/texts.h and launcher/texts.h, file names left out). Uses hunspell with the
# Catalan dictionary (Debian hunspell-ca). Words the dictionary does not know
# but that are right (names, chemical formulas, menu captions) are listed in
# docs-src/words-ok.txt. Prints the figures and the words left; fails if any.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v hunspell >/dev/null && [ -e /usr/share/hunspell/ca.dic ] || {
  echo "hunspell and hunspell-ca are needed (apt-get install hunspell hunspell-ca)" >&2; exit 1; }
OK=docs-src/words-ok.txt
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# Plain text: drop the generators' directives and comments, the markup and tags.
{
  for f in docs-src/*.txt docs-src/*.slides; do
    [ "$f" = "$OK" ] && continue
    grep -v -e '^#!' -e '^@' -e '^%' "$f" | sed -e 's/^\(=\+\|~\|>\|#\) //'  || true
    grep '^%title ' "$f" | sed 's/^%title //' || true
  done
  sed -e 's/<[^>]*>/ /g' docs-src/pictures/*.html
  grep -E '^(Name|GenericName|Comment|Keywords)=' packaging/tulvenes.desktop.in | sed 's/^[A-Za-z]*=//; s/;/ /g'
  grep -ho '"[^"]*"' model/texts.h launcher/texts.h | sed 's/^"//; s/"$//' \
    | grep -v -E '^[^ ]*/[^ ]*$|\.(csv|png|jpg|txt|pdf|doc|pps)$' | sed 's/\\r\\n/ /g; s/&//g'
} | sed -e 's/\*\*//g; s/\*//g; s/[|→×−]/ /g; s/ · / /g' > "$TMP/text2"
# hunspell takes ’ and ' alike; use the plain apostrophe throughout
hunspell -d ca -i utf-8 -l "$TMP/text2" | sort -u > "$TMP/flagged"
words=$(tr -s '[:space:][:punct:]' '\n' < "$TMP/text2" | grep -c '[[:alpha:]]' || true)
{ grep -v '^#' "$OK" || true; } | sed '/^$/d' | sort -u > "$TMP/ok"
comm -23 "$TMP/flagged" "$TMP/ok" > "$TMP/wrong"
flagged=$(wc -l < "$TMP/flagged")
accepted=$(comm -12 "$TMP/flagged" "$TMP/ok" | wc -l)
wrong=$(wc -l < "$TMP/wrong")
echo "words checked: $words; flagged by hunspell: $flagged distinct; accepted from $OK: $accepted; left: $wrong"
if [ "$wrong" -gt 0 ]; then
  sed 's/^/  /' "$TMP/wrong"
  exit 1
fi
