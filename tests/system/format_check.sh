#!/usr/bin/env bash
# The format check in a copy of the source tree as a release archive unpacks it (no .git) on
# a system without git: it checks exactly the C++ files of the checkout, fails on one laid out
# wrongly, and fails on a tree that has no C++ file at all instead of passing on nothing.
#   format_check.sh SOURCE_DIR
# Exit 77 (skipped) when clang-format is missing.
set -u
src=$1
fail() { echo "FAIL: $*"; exit 1; }
command -v clang-format >/dev/null || { echo "SKIP: clang-format is not installed"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The copy: the checkout's tracked files (those that exist), or, in a tree that is no checkout,
# everything but the build folders. The C++ files among them are what the check must reach.
tree=$tmp/tree
mkdir "$tree"
if command -v git >/dev/null && git -C "$src" rev-parse --git-dir >/dev/null 2>&1; then
  (cd "$src" && git ls-files -z | while IFS= read -r -d '' f; do
     [ -e "$f" ] && printf '%s\0' "$f"; done | tar --null -T - -cf -) | tar -C "$tree" -xf - \
      || fail "copy"
  expected=$(cd "$src" && git ls-files -z -- '*.cpp' '*.h' | while IFS= read -r -d '' f; do
               [ -e "$f" ] && echo; done | wc -l)
else
  tar -C "$src" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$tree" -xf - || fail "copy"
  expected=$(cd "$tree" && find . -type f \( -name '*.cpp' -o -name '*.h' \) | wc -l)
fi
[ "$expected" -gt 0 ] || fail "the source tree has no C++ file"
[ ! -e "$tree/.git" ] || fail "the copy has a .git"

# A PATH with the tools the check runs, and no git.
bin=$tmp/bin
mkdir "$bin"
for tool in bash dirname find sort clang-format; do
  ln -s "$(command -v "$tool")" "$bin/$tool" || fail "no $tool"
done
check() { env -i PATH="$bin" HOME="$tmp" bash "$1/scripts/format-check.sh" >"$tmp/out" 2>&1; }
PATH=$bin command -v git >/dev/null && fail "git is still on the PATH"

check "$tree" || { cat "$tmp/out"; fail "the check fails on the unchanged copy"; }
cat "$tmp/out"
grep -qx "All $expected C++ files (found in the tree) are formatted." "$tmp/out" \
    || fail "the check did not report all $expected C++ files"

# One file laid out wrongly: named, and the check fails.
victim=$(cd "$tree" && find common -name '*.cpp' | sort | head -n1)
printf 'int   badly_formatted (  ) {return 0 ;}\n' >>"$tree/$victim"
if check "$tree"; then cat "$tmp/out"; fail "the check passes with $victim laid out wrongly"; fi
grep -qx "  $victim" "$tmp/out" || { cat "$tmp/out"; fail "the check does not name $victim"; }

# A tree without C++ files: the check has nothing to check, and says so by failing.
empty=$tmp/empty
mkdir -p "$empty/scripts"
cp "$src/scripts/format-check.sh" "$empty/scripts/" && cp "$src/.clang-format" "$empty/" || fail "copy"
if check "$empty"; then cat "$tmp/out"; fail "the check passes on a tree with no C++ file"; fi
grep -q "No C++ file found" "$tmp/out" || { cat "$tmp/out"; fail "no word of the empty tree"; }
echo "PASS: $expected C++ files checked without git; a wrongly laid out file and an empty tree fail"
