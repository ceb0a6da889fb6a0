#!/usr/bin/env bash
# The translators' round: extracts every marked text from the sources into the
# template po/tulvenes.pot, merges it into each po/<language>.po and reports,
# per catalogue, msgfmt's figures and the messages still untranslated or fuzzy.
#
#   bash scripts/translations.sh           extract, merge, report
#   bash scripts/translations.sh report    report only
#   bash scripts/translations.sh check     change nothing; fail when the template
#                                          is not what the sources give, or a
#                                          catalogue is not complete and clean
#   bash scripts/translations.sh spelling  check each catalogue's spelling with
#                                          hunspell and po/words-<language>.txt
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C.UTF-8
POT=po/tulvenes.pot
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# Every source the programs' texts can come from (the Qt layers too).
sources() {
  find common launcher model -name '*.cpp' -o -name '*.h' -o -name '*.h.in' | LC_ALL=C sort
}

# The model program's table of texts, model/texts.h, is all texts: every
# string in it is taken, except those without a letter ("1", "°C"), the names
# of files and of the program, which stay as they are, and the pieces the
# model still joins into the sentence a screen reader hears of the graph, or
# once joined into those of Caja (those starting with a blank or a mark, and
# the ones listed): a translation of a piece could not put the sentence in
# its own order.
TABLES=(model/texts.h)
PIECES='^( [^ ].*|[,;.] .*|Solubilitat |Solubilitat a |Dissolució saturada |a la safata\.|cau cap al líquid\.|al fons del vas|del (sulfat de coure\(II\)|clorur de sodi|nitrat de potassi)|Sòlid [12])$'

# The launcher's information panels: every heading, paragraph and list item
# of their sources (one a line, as the build reads them) is a message, marks
# included.
PANELS=(docs-src/pictures/SobreAquestTreball.html docs-src/pictures/Recomana.html)
# AppStream's own rules for its files (Debian's appstream installs them), or
# those an older gettext carries.
ITS=
for f in /usr/share/gettext/its/metainfo.its /usr/share/gettext-*/its/metainfo.its; do
  [ -e "$f" ] && { ITS=$f; break; }
done
panel_messages() {  # $1: the template to write
  {
    printf 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n'
    for f in "${PANELS[@]}"; do
      sed -n -E 's#^<(h3|p|li)>(.*)</\1>$#\2#p' "$f" | while IFS= read -r text; do
        text=${text//\\/\\\\}
        printf '\n#. %s\n#: %s\nmsgid "%s"\nmsgstr ""\n' \
          "A part of a launcher's panel: keep the marks <b> and <i>, and name the menus as the model program's menus do." \
          "$f" "${text//\"/\\\"}"
      done
    done
  } > "$1"
}

extract() {  # $1: the template to write
  sources | grep -v -x -F "${TABLES[@]/#/-e}" > "$TMP/files"
  local common=(--language=C++ --from-code=UTF-8 --add-comments=TRANSLATORS: --add-location=file
                --no-wrap --package-name="Tulvenes sòlid-líquid" --package-version=1.0
                --copyright-holder="" --foreign-user)
  xgettext "${common[@]}" --files-from="$TMP/files" --output="$TMP/marked.pot" \
    --keyword= --keyword=N_ --keyword=tr --keyword=trc:1c,2 --keyword=trn:1,2 \
    2> "$TMP/xgettext.err" || { cat "$TMP/xgettext.err" >&2; exit 1; }
  xgettext "${common[@]}" --extract-all --output="$TMP/all.pot" "${TABLES[@]}" \
    2>> "$TMP/xgettext.err" || { cat "$TMP/xgettext.err" >&2; exit 1; }
  # Texts the model keeps with CR LF line ends (the help) are messages with
  # plain line ends, as gettext wants them; i18n::tr looks them up so.
  sed -i 's/\\r\\n/\\n/g' "$TMP/all.pot"
  # (msggrep matches each line of a message on its own)
  msggrep --msgid --extended-regexp --no-wrap -e '[[:alpha:]]' "$TMP/all.pot" -o "$TMP/words.pot"
  msggrep --invert-match --msgid --extended-regexp --no-wrap \
    -e '[.](csv|png|txt|doc|pdf)$' -e '^Brismar$' -e "$PIECES" \
    "$TMP/words.pot" -o "$TMP/tables.pot"
  panel_messages "$TMP/panels.pot"
  # The desktop entry and the software centres' entry, as msgfmt --desktop
  # and --xml translate them at build time.
  local plain=("${common[@]:1}")  # without the C++ of the sources
  xgettext "${plain[@]}" --language=Desktop --output="$TMP/desktop.pot" packaging/tulvenes.desktop.in \
    2>> "$TMP/xgettext.err" || { cat "$TMP/xgettext.err" >&2; exit 1; }
  xgettext "${plain[@]}" --its="$ITS" --output="$TMP/metainfo.pot" \
    packaging/tulvenes.metainfo.xml.in 2>> "$TMP/xgettext.err" || { cat "$TMP/xgettext.err" >&2; exit 1; }
  msgcat --use-first --sort-by-file --no-wrap "$TMP/marked.pot" "$TMP/panels.pot" "$TMP/tables.pot" \
    "$TMP/desktop.pot" "$TMP/metainfo.pot" -o "$1"
  # (xgettext's one warning asks for an address for reports, which the header leaves empty)
  grep -v -e 'msgid-bugs-address' -e 'Makevars' -e 'MSGID_BUGS_ADDRESS' -e 'command line option' \
    -e "should not contain the '\\\\r' escape sequence" \
    "$TMP/xgettext.err" >&2 || true
  # A fixed header, without the date that would change the template at every run.
  sed -i -e '1,3c\
# The interface texts of Tulvenes sòlid-líquid, in Catalan: the template of\
# every po/<language>.po. Made by scripts/translations.sh; do not edit.' \
    -e '/^"POT-Creation-Date:/d' \
    -e 's/^"Content-Type: text\/plain; charset=CHARSET/"Content-Type: text\/plain; charset=UTF-8/' "$1"
}

languages() { ls po/*.po 2>/dev/null | sed 's|po/||; s|\.po$||'; }

report() {  # $1: a catalogue; prints its figures and what is left to do
  local po=$1 out
  out=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1) || { echo "$out"; return 1; }
  echo "$po: $out"
  msgattrib --untranslated --no-obsolete --no-wrap "$po" | grep -A1 '^msgid "[^"]' | sed -n 's/^msgid /  untranslated: /p' || true
  msgattrib --only-fuzzy --no-obsolete --no-wrap "$po" | grep '^msgid "[^"]' | sed 's/^msgid /  fuzzy: /' || true
}

case "${1:-update}" in
update)
  extract "$TMP/new.pot"
  cp "$TMP/new.pot" "$POT"
  for l in $(languages); do
    msgmerge --quiet --update --backup=none --add-location=file --no-wrap "po/$l.po" "$POT"
  done
  for l in $(languages); do report "po/$l.po"; done
  ;;
report)
  for l in $(languages); do report "po/$l.po"; done
  ;;
check)
  status=0
  extract "$TMP/new.pot"
  if ! diff -u "$POT" "$TMP/new.pot" > "$TMP/pot.diff"; then
    echo "$POT is not what the sources give; run bash scripts/translations.sh" >&2
    cat "$TMP/pot.diff" >&2
    status=1
  fi
  for l in $(languages); do
    po=po/$l.po
    # Every message of the template, translated and not fuzzy, and msgfmt content.
    msgfmt --check --statistics -o /dev/null "$po" 2> "$TMP/stats" || { cat "$TMP/stats" >&2; status=1; }
    echo "$po: $(cat "$TMP/stats")"
    if grep -q -e untranslated -e fuzzy "$TMP/stats"; then status=1; fi
    msgmerge --quiet --no-fuzzy-matching -o "$TMP/$l.po" "$po" "$TMP/new.pot"
    left=$(msgattrib --untranslated --no-obsolete "$TMP/$l.po" | grep -c '^msgid "[^"]' || true)
    if [ "$left" -gt 0 ]; then
      echo "$po lacks $left message(s) of the sources:" >&2
      msgattrib --untranslated --no-obsolete --no-wrap "$TMP/$l.po" | grep '^msgid "[^"]' >&2
      status=1
    fi
  done
  exit $status
  ;;
spelling)
  status=0
  for l in $(languages); do
    case $l in oc) dict=oc_FR ;; es) dict=es_ES ;; en) dict=en_US ;; *) dict=$l ;; esac
    [ -e "/usr/share/hunspell/$dict.dic" ] || {
      echo "the hunspell dictionary $dict is needed (Debian hunspell-$l)" >&2; exit 1; }
    # The translations alone, without placeholders, access-key marks and markup.
    msgexec -i "po/$l.po" sh -c 'if [ -n "$MSGEXEC_MSGID" ]; then cat; echo; fi' \
      | sed -e 's/%[0-9]*\$\?s//g; s/&\([[:alpha:]]\)/\1/g; s/<[^>]*>/ /g' \
            -e "s/’/'/g; s/[|→×−·•■_]/ /g" \
            -e 's/\(^\|[[:space:](]\)-\{1,2\}[[:alpha:]]\+/\1/g' \
            -e "s/\<\([dDlLmMnNsStT]\|[qQ]u\|pr\)'//g; s/'[ns]\>//g; s/\<Alt \?-[[:alpha:]]\>//g" \
            -e 's/[.-]/ /g' > "$TMP/$l.txt"  # newer dictionaries count . and - as letters
    hunspell -d "$dict" -i utf-8 -l "$TMP/$l.txt" | LC_ALL=C sort -u > "$TMP/$l.flagged"
    # Names and symbols (po/words.txt) and the words of this language the
    # dictionary lacks (po/words-<language>.txt).
    ok=po/words-$l.txt
    cat po/words.txt "$ok" 2>/dev/null | grep -v '^#' | sed '/^$/d' | LC_ALL=C sort -u > "$TMP/$l.ok" || true
    # A listed word is accepted as written and with a capital at the start.
    awk 'NR == FNR { ok[$0] = 1; next }
         { low = tolower(substr($0, 1, 1)) substr($0, 2); if (!($0 in ok) && !(low in ok)) print }' \
      "$TMP/$l.ok" "$TMP/$l.flagged" > "$TMP/$l.wrong"
    echo "po/$l.po: flagged by hunspell ($dict): $(wc -l < "$TMP/$l.flagged"); not in the word lists: $(wc -l < "$TMP/$l.wrong")"
    if [ -s "$TMP/$l.wrong" ]; then sed 's/^/  /' "$TMP/$l.wrong"; status=1; fi
  done
  exit $status
  ;;
*)
  echo "usage: bash scripts/translations.sh [update|report|check|spelling]" >&2
  exit 2
  ;;
esac
