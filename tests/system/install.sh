#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: the staged tree under lib/tulvenes,
# the start script, the desktop entry naming the installed folder (in every
# language), the icon, the manual page and its translations.
#   install.sh BUILD_DIR SOURCE_DIR
set -u
build=$1 src=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
dir=$prefix/lib/tulvenes
[ -x "$dir/Velkano" ] || fail "no Velkano in $dir"
[ -x "$dir/Arxius_models/Brismar" ] || fail "no Brismar in $dir/Arxius_models"
cmake -DMODELS="$dir/Arxius_models" -P "$src/tests/system/scripts/check_models_folder.cmake" || fail "Arxius_models incomplete"
[ -x "$prefix/bin/tulvenes" ] || fail "no start script"
grep -q "^installed=\"$dir\"$" "$prefix/bin/tulvenes" || fail "the start script does not name $dir"
entry=$prefix/share/applications/tulvenes.desktop
[ -f "$entry" ] || fail "no desktop entry"
grep -qx "Path=$dir" "$entry" || fail "the desktop entry's Path is not $dir"
grep -qx "Exec=\"$prefix/bin/tulvenes\"" "$entry" || fail "the desktop entry does not run the start script"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 48 64 128 256; do
  [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] || fail "no ${size}px icon"
done
# The entry in each language of the catalogues; Catalan as written.
grep -qx 'Comment=Mescles, dissolucions i solubilitat amb el model cineticomolecular' "$entry" \
  || fail "the desktop entry's Catalan comment"
for t in 'GenericName[es]=Modelo de mezclas y disoluciones' \
         'Comment[en]=Mixtures, solutions and solubility with the kinetic molecular model' \
         'Keywords[oc]=quimica;mescla;dissolucion;solubilitat;particules;'; do
  grep -qxF "$t" "$entry" || fail "the desktop entry lacks $t"
done
[ -s "$prefix/share/man/man1/tulvenes.1.gz" ] || fail "no manual page"
for lang in oc es en; do
  page=$prefix/share/man/$lang/man1/tulvenes.1.gz
  [ -s "$page" ] || fail "no manual page in $lang"
  # Its own language's page, which groff reads without a warning.
  [ "$(gzip -dc "$page" | sed -n 2p)" != "$(gzip -dc "$prefix/share/man/man1/tulvenes.1.gz" | sed -n 2p)" ] \
    || fail "the $lang manual page is the Catalan one"
  if command -v groff >/dev/null; then
    warnings=$(gzip -dc "$page" | groff -k -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || fail "the $lang manual page: $warnings"
  fi
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "the desktop entry does not validate"
fi
echo "PASS: installed tree in $prefix"
