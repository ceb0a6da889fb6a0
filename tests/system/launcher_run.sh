#!/usr/bin/env bash
# Starts the staged launcher, waits for its calibration file, checks its form
# and that the launcher is still there (showing its menu), then ends it.
set -u
stage=$1
rt=$(mktemp -d)
chmod 700 "$rt"
trap 'rm -rf "$rt"' EXIT
cd "$stage" || exit 1
XDG_RUNTIME_DIR=$rt ./Velkano &
pid=$!
file=$rt/Optim_boles.txt
for _ in $(seq 1 1200); do
  [ -s "$file" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "Velkano ended before writing its file"; exit 1; }
  sleep 0.1
done
sleep 0.5
alive=0
kill -0 "$pid" 2>/dev/null && alive=1
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
[ -s "$file" ] || { echo "no calibration file"; exit 1; }
[ "$alive" = 1 ] || { echo "Velkano did not stay in its menu"; exit 1; }
first=$(head -c 6 "$file" | od -An -tx1 | tr -d ' \n')
[ "$first" = "202e30370d0a" ] || { echo "first line: $first"; exit 1; }
count=$(tail -c +7 "$file" | tr -d '\r\n ')
tail=$(tail -c 2 "$file" | od -An -tx1 | tr -d ' \n')
[ "$tail" = "0d0a" ] || { echo "second line does not end in CR LF"; exit 1; }
case "$count" in
  50|60|70|80|90|[1-3][0-9]0|400) echo "calibrated count: $count" ;;
  *) echo "unexpected count: $count"; exit 1 ;;
esac
