#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: the staged tree under lib/tulvenes,
# the start script, the desktop entry naming the installed folder, the icon.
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
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "the desktop entry does not validate"
fi
echo "PASS: installed tree in $prefix"
