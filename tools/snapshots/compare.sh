#!/usr/bin/env bash
# Compares two folders of pictures taken by take.sh, pixel by pixel; for each
# picture that differs, the count of differing pixels, the box around them and
# a picture of where they lie (DIFF-name.png in the second folder).
#   compare.sh BEFORE_DIR AFTER_DIR
set -u
status=0
for a in "$1"/*.png; do
  name=$(basename "$a")
  b=$2/$name
  [ -f "$b" ] || { echo "$name: missing in $2"; status=1; continue; }
  n=$(compare -metric AE "$a" "$b" "$2/DIFF-$name" 2>&1 >/dev/null)
  if [ "$n" = 0 ]; then
    echo "$name: identical"
    rm -f "$2/DIFF-$name"
  else
    box=$(compare "$a" "$b" -compose src -highlight-color white -lowlight-color black miff:- 2>/dev/null |
      convert - -trim -format '%wx%h%X%Y' info: 2>/dev/null)
    echo "$name: $n pixels differ, within ${box:-?}"
    status=1
  fi
done
exit $status
