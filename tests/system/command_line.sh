#!/usr/bin/env bash
# The command line of Velkano, Brismar and the installed start script
# tulvenes: help and version on standard output with exit 0, an unknown
# option's usage on standard error with exit 2, and without any display one
# line on standard error with exit 1; never a window, never an abort.
#   command_line.sh BUILD_DIR
set -u
build=$1
stage=$build/stage
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run NAME PROGRAM ARGS...: runs it without any display, with a time limit
# (a window would never end it), and keeps rc, out and err. The texts are
# Catalan unless the test asks for a language in `lang` (LANGUAGE=... LANG=...).
lang=(LC_ALL=C.UTF-8)
run() {
  local name=$1; shift
  (cd "$stage" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
       -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "${lang[@]}" \
       HOME="$prefix/home" XDG_RUNTIME_DIR="$prefix" timeout 30 "$@") \
      >"$prefix/out" 2>"$prefix/err"
  rc=$?
  out=$(cat "$prefix/out") err=$(cat "$prefix/err")
  label="$name $*"
}

for entry in "Velkano $stage/Velkano" "Brismar $stage/Arxius_models/Brismar" \
             "tulvenes $prefix/bin/tulvenes"; do
  set -- $entry
  name=$1 program=$2
  for opt in --help -h; do
    run "$name" "$program" "$opt"
    [ "$rc" -eq 0 ] || fail "$label: exit $rc"
    [[ "$out" == "Ús: $name [opció]"* ]] || fail "$label: usage is: $out"
    [[ "$out" == *--version* ]] || fail "$label: the usage does not name --version"
    [ -z "$err" ] || fail "$label: wrote on standard error: $err"
  done
  run "$name" "$program" --version
  [ "$rc" -eq 0 ] && [ "$out" = "$name 1.0" ] && [ -z "$err" ] || fail "$label: exit $rc, out '$out', err '$err'"
  for opt in --no-such-option -x extra; do
    run "$name" "$program" "$opt"
    [ "$rc" -eq 2 ] || fail "$label: exit $rc"
    [ -z "$out" ] || fail "$label: wrote on standard output: $out"
    [[ "$err" == *"$opt"*"Ús: $name [opció]"* ]] || fail "$label: standard error is: $err"
  done
  # No display and no option: one line that names the need, not an abort.
  run "$name" "$program"
  [ "$rc" -eq 1 ] || fail "$label: exit $rc (134 is an abort)"
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] && [[ "$err" == *"sessió gràfica"* ]] \
      || fail "$label: standard error is: $err"
done
# In the language the environment asks for, as gettext reads it.
lang=(LANG=es_ES.UTF-8)
run Velkano "$stage/Velkano" --help
[[ "$out" == "Uso: Velkano [opción]"*"muestra esta ayuda y sale"* ]] || fail "$label in Spanish: $out"
lang=(LANG=ca_ES.UTF-8 LANGUAGE=fr:oc)
run Brismar "$stage/Arxius_models/Brismar" -x
[[ "$err" == "Brismar: opcion desconeguda: -x"*"Usatge: Brismar [opcion]"* ]] || fail "$label in Aranese: $err"
lang=(LC_ALL=en_GB.UTF-8)
run Velkano "$stage/Velkano"
[[ "$err" == "Velkano: a graphical session is needed"* ]] || fail "$label in English: $err"
lang=(LC_ALL=C LANGUAGE=es)
run Velkano "$stage/Velkano" -h
[[ "$out" == "Ús: Velkano [opció]"* ]] || fail "$label under the C locale: $out"

# Help and version answer where a display is set too (and never open a window).
(cd "$stage" && QT_QPA_PLATFORM=offscreen timeout 30 ./Velkano --version) | grep -qx "Velkano 1.0" \
    || fail "Velkano --version with a platform set"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: the command line of Velkano, Brismar and tulvenes"
