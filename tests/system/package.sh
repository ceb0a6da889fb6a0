#!/usr/bin/env bash
# Builds the Debian package the way the installation steps say (a Release
# build, then cpack -G DEB) and checks it: lintian reports no error tag (its
# warnings are printed), the binaries are stripped, the copyright file is
# machine-readable, the changelog and the manual page are there, Depends
# names each package once, the desktop entry validates, and lintian (with its
# notes) finds the binaries hardened and stripped as Debian's are.
#   package.sh SOURCE_DIR BUILD_DIR
# Exit 77 (skipped) when lintian or dpkg-deb are missing.
set -u
src=$1 build=$2
for tool in lintian dpkg-deb cpack file; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
fail() { echo "FAIL: $*"; exit 1; }
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTULVENES_TESTS=OFF >/dev/null \
    || fail "configure"
cmake --build "$build" -j"$(nproc)" >"$build.log" 2>&1 || { tail -20 "$build.log"; fail "build"; }
rm -f "$build"/tulvenes_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { tail -20 "$build/cpack.log"; fail "cpack"; }
deb=$(ls "$build"/tulvenes_*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || fail "no .deb in $build"
echo "package: $(basename "$deb")"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp/root" || fail "dpkg-deb -x"
for f in usr/share/doc/tulvenes/copyright usr/share/doc/tulvenes/changelog.gz \
         usr/share/man/man1/tulvenes.1.gz usr/bin/tulvenes usr/share/applications/tulvenes.desktop \
         usr/lib/tulvenes/Velkano usr/lib/tulvenes/Arxius_models/Brismar \
         usr/share/icons/hicolor/scalable/apps/tulvenes.svg; do
  [ -e "$tmp/root/$f" ] || fail "no /$f in the package"
done
head -n1 "$tmp/root/usr/share/doc/tulvenes/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "the copyright file is not machine-readable"
for b in usr/lib/tulvenes/Velkano usr/lib/tulvenes/Arxius_models/Brismar; do
  file -b "$tmp/root/$b" | grep -q ', stripped' || fail "/$b is not stripped: $(file -b "$tmp/root/$b")"
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
dups=$(echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | sort | uniq -d)
[ -z "$dups" ] || fail "Depends names more than once: $dups"
entry=$tmp/root/usr/share/applications/tulvenes.desktop
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
grep -qx 'StartupWMClass=tulvenes' "$entry" || fail "no StartupWMClass in the desktop entry"
metainfo=$(ls "$tmp"/root/usr/share/metainfo/*.metainfo.xml 2>/dev/null | head -n1)
[ -n "$metainfo" ] || fail "no AppStream metainfo in the package"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >/dev/null || fail "the package's metainfo does not validate"
fi

# lintian's tags: E errors, W warnings and I notes (listed). No error, and none of the tags
# of a binary built or stripped without the distribution's hardening.
lintian --allow-root -I --tag-display-limit 0 "$deb" >"$tmp/lintian" 2>&1
sed -n 's/^\([EWI]\): /\1: /p' "$tmp/lintian" | sort -u
if grep -q '^E: ' "$tmp/lintian"; then fail "lintian reports errors"; fi
for tag in hardening-no-fortify-functions hardening-no-bindnow hardening-no-relro hardening-no-pie \
           binary-has-unneeded-section; do
  if grep -q " $tag" "$tmp/lintian"; then fail "lintian: $tag"; fi
done
echo "PASS: $(basename "$deb"), lintian without errors ($(grep -c '^W: ' "$tmp/lintian") warnings)"
