#!/usr/bin/env bash
# Takes the seven pictures on a display of its own (Xvfb, 24 bits, 1024 x 768
# unless a size is given, no window manager: the programs fill the screen
# themselves), in Catalan or in the language given (oc, es, en).
#   take.sh BUILD_DIR OUT_DIR [WIDTHxHEIGHT [LANGUAGE]]
set -eu
tools=$1/tools/snapshots
out=$2
size=${3:-1024x768}
language=${4:-ca}
[ -x "$tools/tulvenes_snapshots_brismar" ] || { echo "no $tools: build with -DTULVENES_TESTS=ON" >&2; exit 1; }
mkdir -p "$out"
tmp=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 ${size}x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$tmp/display")
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
for scene in brismar-start brismar-mixture brismar-saturated brismar-measures velkano-menu \
  velkano-sobre velkano-recom; do
  "$tools/tulvenes_snapshots_${scene%%-*}" "$scene" "$out/$scene.png" "$language"
done
