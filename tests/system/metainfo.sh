#!/usr/bin/env bash
# The entry for software centres as `cmake --install` lays it out: share/metainfo/ID.metainfo.xml
# valid under appstreamcli (offline: nothing is fetched), its launchable the installed desktop
# entry, the scalable icon beside the PNG sizes, and each screenshot it names one that
# packaging/screenshots holds, at the size it says.
#   metainfo.sh BUILD_DIR SOURCE_DIR
# Exit 77 (skipped) when appstreamcli is missing.
set -u
build=$1 src=$2
fail() { echo "FAIL: $*"; exit 1; }
command -v appstreamcli >/dev/null || { echo "SKIP: appstreamcli is not installed"; exit 77; }
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml 2>/dev/null)
[ "$(echo "$metainfo" | grep -c .)" = 1 ] || fail "not one metainfo file: $metainfo"
id=$(sed -n 's|^ *<id>\(.*\)</id>$|\1|p' "$metainfo")
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "$(basename "$metainfo") is not named by its id $id"

appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli validate"

desktop=$(sed -n 's|^ *<launchable type="desktop-id">\(.*\)</launchable>$|\1|p' "$metainfo")
[ -f "$prefix/share/applications/$desktop" ] || fail "the launchable $desktop is not installed"
icon=$(sed -n 's/^Icon=//p' "$prefix/share/applications/$desktop")
svg=$prefix/share/icons/hicolor/scalable/apps/$icon.svg
grep -q '<svg' "$svg" 2>/dev/null || fail "no scalable icon $icon.svg"
for size in 48 64 128 256; do
  [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] || fail "no ${size}px icon"
done
grep -qx "Name=$(sed -n 's|^ *<name>\(.*\)</name>$|\1|p' "$metainfo")" "$prefix/share/applications/$desktop" \
    || fail "the metainfo's name is not the desktop entry's"
for c in Education Science Chemistry; do
  grep -q "<category>$c</category>" "$metainfo" || fail "no category $c"
done
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "no content rating"
# Translated into each language it names; the Catalan as written.
for lang in oc es en; do
  grep -q "<lang>$lang</lang>" "$metainfo" || fail "no language $lang"
  [ "$(grep -c "xml:lang=\"$lang\"" "$metainfo")" -ge 10 ] || fail "the $lang texts are missing"
done
grep -q '<summary xml:lang="es">Mezclas, disoluciones y solubilidad con el modelo cinético-molecular</summary>' \
  "$metainfo" || fail "no Spanish summary"
grep -q '<summary>Mescles, dissolucions i solubilitat amb el model cineticomolecular</summary>' \
  "$metainfo" || fail "the Catalan summary"

# Every screenshot: an https address whose picture packaging/screenshots holds, at its size.
shots=$(sed -n 's|^ *<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">\(.*\)</image>$|\1 \2 \3|p' \
        "$metainfo")
[ -n "$shots" ] || fail "no screenshot"
grep -c '<image' "$metainfo" | grep -qx "$(echo "$shots" | grep -c .)" || fail "a screenshot not understood"
while read -r w h url; do
  case $url in https://*) ;; *) fail "$url is not an https address" ;; esac
  png=$src/packaging/screenshots/$(basename "$url")
  [ -f "$png" ] || fail "no $png for $url"
  file -b "$png" | grep -q "^PNG image data, $w x $h," || fail "$png is not $w x $h: $(file -b "$png")"
done <<<"$shots"
echo "PASS: $id validates, $(echo "$shots" | grep -c .) screenshots, launchable $desktop"
