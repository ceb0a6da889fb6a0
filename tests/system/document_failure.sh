#!/usr/bin/env bash
# The real Brismar on a real X display (Xvfb), with a desktop opener that
# takes no document: choosing a document shows the failure message box,
# captioned with the program's title, while the main window stays.
#   document_failure.sh BRISMAR
# Exit 77 (skipped) when Xvfb or xdotool are missing.
set -u
brismar=$1
. "$(dirname "$0")/scripts/display.sh"
need_display_tools

make_runtime
mkdir -m 700 "$tmp/bin"

# The desktop's opener, as found on the path: it notes what it was given and
# fails as xdg-open does when no program takes the file.
cat >"$tmp/bin/xdg-open" <<EOS
#!/bin/sh
echo "\$# \$1" >>"$tmp/opener.log"
exit 4
EOS
chmod +x "$tmp/bin/xdg-open"

xvfb="" model=""
cleanup() {
  stop_pids $model $xvfb
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -s "$tmp/model.log" ] && tail -20 "$tmp/model.log"; exit 1; }
start_xvfb

stage=$(cd "$(dirname "$brismar")/.." && pwd)
(cd "$stage" && PATH="$tmp/bin:$PATH" exec ./Arxius_models/Brismar) >"$tmp/model.log" 2>&1 &
model=$!
wait_for 60 has_window '^Tulvenes sòlid - líquid$' || fail "the main window did not appear"
main=$(visible_window '^Tulvenes sòlid - líquid$')

# "&Finestra": "Presentació", then "Introducció teòrica". Without a window
# manager a key can be lost on a busy machine, so press again when nothing
# happened.
open_item() {
  local downs=$1 want=$2
  for _ in 1 2 3; do
    xdotool windowfocus --sync "$main" 2>/dev/null
    xdotool key --delay 150 alt+f $downs Return
    wait_for 15 has_window '^Brismar$' && return 0
    xdotool key Escape Escape
  done
  fail "no failure message for $want"
}
for item in "Presentació:T_Tulvenes.pps:" "Introducció teòrica:T_Tulvenes.pdf:Down"; do
  IFS=: read -r name file downs <<<"$item"
  rm -f "$tmp/opener.log"
  open_item "$downs" "$name"
  box=$(visible_window '^Brismar$')
  [ -s "$tmp/opener.log" ] || fail "the opener was not run for $name"
  [ "$(tail -n1 "$tmp/opener.log")" = "1 $stage/Arxius_models/$file" ] ||
    fail "the opener got '$(tail -n1 "$tmp/opener.log")' for $name"
  has_window '^Tulvenes sòlid - líquid$' || fail "the main window went with $name"
  xdotool windowfocus --sync "$box" 2>/dev/null
  xdotool key Return
  wait_for 10 no_window '^Brismar$' ||
    fail "the message box for $name did not close on OK"
  echo "$name: failure message shown and closed"
done
kill -0 "$model" 2>/dev/null || fail "the model program ended"
echo "PASS"
