#!/usr/bin/env bash
# The whole system on a real X display (Xvfb): the launcher starts from the
# staged folder, calibrates and writes its calibration file, shows its menu
# window; the model program is started from the menu and shows its window;
# leaving the launcher deletes the calibration file and leaves the model
# program running. Along the way: both windows' titles, class and icon, and
# leftover temporary calibration files removed at the start and the end.
# Runs in whatever locale it is given (none, C, UTF-8).
#   e2e.sh STAGE_DIR
# Exit 77 (skipped) when Xvfb or xdotool are missing.
set -u
stage=$1
. "$(dirname "$0")/scripts/display.sh"
need_display_tools
[ -x "$stage/Velkano" ] && [ -x "$stage/Arxius_models/Brismar" ] || { echo "FAIL: nothing staged in $stage"; exit 1; }

make_runtime
calibration=$rt/Optim_boles.txt

xvfb="" launcher="" model=""
cleanup() {
  stop_pids $model $launcher $xvfb
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -s "$tmp/launcher.log" ] && sed 's/^/  launcher: /' "$tmp/launcher.log" | tail -20; exit 1; }

# A display of its own.
start_xvfb
echo "display $DISPLAY, runtime folder $rt"

alive() { kill -0 "$1" 2>/dev/null; }

# What a write cut short by a killed launcher leaves: removed at the start.
: >"$rt/Optim_boles.txt.tmp-999999"
(cd "$stage" && exec ./Velkano) >"$tmp/launcher.log" 2>&1 &
launcher=$!

# Calibration runs for a few seconds (longer under the sanitizers).
wait_for 240 test -s "$calibration" || fail "no calibration file after 240 s"
echo "calibration file: $(tr '\n' ' ' < "$calibration")"
[ ! -e "$rt/Optim_boles.txt.tmp-999999" ] || fail "a leftover temporary file stayed at the start"
wait_for 30 has_window '^Dravelo$' || fail "the menu window did not appear"
alive "$launcher" || fail "the launcher ended"

# "Tulvenes sòlid-líquid" is the entry right of "&Opcions" in the menu bar.
# The calibration window bears the same title until it hides: take the menu
# window's id once the title has stood for a moment.
menu=""
menu_window() {
  local a b
  a=$(visible_window '^Dravelo$'); sleep 0.5; b=$(visible_window '^Dravelo$')
  [ -n "$a" ] && [ "$a" = "$b" ] && menu=$a
}
wait_for 30 menu_window || fail "no steady menu window"
# press KEYS... on the menu window; without a window manager a key can be lost
# while the machine is busy, so a caller that sees no effect presses again.
press() {
  xdotool windowfocus --sync "$menu" 2>/dev/null
  xdotool key --delay 150 "$@"
}
started=""
for _ in 1 2 3; do
  press alt+o Right Return
  wait_for 30 has_window '^Tulvenes sòlid - líquid$' && { started=1; break; }
  press Escape Escape
done
[ -n "$started" ] || fail "the model program's window did not appear"
main=$(visible_window '^Tulvenes sòlid - líquid$')
model=$(xdotool getwindowpid "$main")
[ -n "$model" ] && alive "$model" || fail "no running model program behind its window"
grep -q Brismar "/proc/$model/cmdline" || fail "the window belongs to $(tr '\0' ' ' < "/proc/$model/cmdline")"
echo "model program running: pid $model"
# Both title properties read right: the UTF-8 one, and the old one, which
# Xlib writes in Latin-1 or compound text where the process has no UTF-8 locale.
title='"Tulvenes sòlid - líquid"'
[ "$(xprop -id "$main" _NET_WM_NAME)" = "_NET_WM_NAME(UTF8_STRING) = $title" ] ||
    fail "_NET_WM_NAME: $(xprop -id "$main" _NET_WM_NAME)"
[[ "$(xprop -id "$main" WM_NAME)" == "WM_NAME("*") = $title" ]] || fail "WM_NAME: $(xprop -id "$main" WM_NAME)"
# Both programs' windows carry the desktop entry's window class and the icon.
for w in "$menu" "$main"; do
  xprop -id "$w" WM_CLASS | grep -q '"tulvenes"$' || fail "WM_CLASS: $(xprop -id "$w" WM_CLASS)"
  xprop -id "$w" _NET_WM_ICON | grep -q 'Icon (48 x 48)' || fail "window $w has no icon"
done
# The menu window has no control box: the window manager is asked for no
# close, minimize or maximize (Motif functions 0x20, 0x8, 0x10, nor 0x1 for all).
hints=$(xprop -id "$menu" _MOTIF_WM_HINTS)
IFS=', ' read -r -a mwm <<<"${hints#*= }"
[ "${#mwm[@]}" -ge 2 ] && (( (mwm[0] & 0x1) && !(mwm[1] & 0x39) )) ||
    fail "the menu window offers buttons: $hints"

# ... and at the end.
: >"$rt/Optim_boles.txt.tmp-999998"
# Leave the launcher with "&Opcions" -> "Sortir" (the item after "Minimitzar").
gone() { ! alive "$launcher"; }
for _ in 1 2 3; do
  press alt+o Down Return
  wait_for 20 gone && break
  press Escape Escape
done
gone || fail "the launcher did not end on Sortir"
wait "$launcher" 2>/dev/null
launcher=""
[ ! -e "$calibration" ] || fail "the calibration file is still there after the launcher ended"
[ -z "$(ls "$rt" | grep '^Optim_boles')" ] || fail "left in the runtime folder: $(ls "$rt")"
sleep 1
alive "$model" || fail "the model program ended with the launcher"
has_window '^Tulvenes sòlid - líquid$' || fail "the model program's window is gone"
echo "PASS: launcher gone, calibration file deleted, model program still running"
