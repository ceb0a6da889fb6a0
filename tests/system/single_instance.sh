#!/usr/bin/env bash
# Real copies of Brismar: a later one hands over to the running one and ends;
# a socket left by a killed copy does not keep the next one from running; of
# copies started together exactly one stays.
set -u
brismar=$1
rt=$(mktemp -d)
chmod 700 "$rt"
export XDG_RUNTIME_DIR=$rt QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
cd "$(dirname "$brismar")/.."
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
  rm -rf "$rt"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

socket=""
wait_for_socket() {
  for _ in $(seq 200); do
    socket=$(find "$rt" -maxdepth 1 -name 'Brismar-*.instance' -type s | head -n1)
    [ -n "$socket" ] && return 0
    sleep 0.1
  done
  return 1
}

"$brismar" & first=$!
pids+=("$first")
wait_for_socket || fail "the first copy does not listen"

timeout 30 "$brismar"; rc=$?
[ "$rc" -eq 0 ] || fail "the second copy did not hand over and end (rc $rc)"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"

# A crash leaves the socket file behind.
kill -9 "$first"
wait "$first" 2>/dev/null
[ -S "$socket" ] || fail "no socket left behind by the killed copy"

"$brismar" & third=$!
pids+=("$third")
sleep 3
kill -0 "$third" 2>/dev/null || fail "a stale socket kept the next copy from running"

timeout 30 "$brismar"; rc=$?
[ "$rc" -eq 0 ] || fail "the copy after the stale socket does not take requests (rc $rc)"
kill -0 "$third" 2>/dev/null || fail "the running copy ended"
kill -9 "$third"
wait "$third" 2>/dev/null

# Copies started together: exactly one of them stays.
together=()
for _ in 1 2 3 4; do
  "$brismar" & together+=($!)
done
pids+=("${together[@]}")
alive=0
for _ in $(seq 300); do
  alive=0
  for p in "${together[@]}"; do kill -0 "$p" 2>/dev/null && alive=$((alive + 1)); done
  [ "$alive" -le 1 ] && break
  sleep 0.1
done
sleep 1
alive=0
for p in "${together[@]}"; do kill -0 "$p" 2>/dev/null && alive=$((alive + 1)); done
[ "$alive" -eq 1 ] || fail "$alive copies started together keep running"
echo "ok"
