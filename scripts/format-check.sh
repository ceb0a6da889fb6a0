#!/usr/bin/env bash
# Checks that every tracked C++ file follows the project's .clang-format; lists
# the files that do not and fails. Usage: scripts/format-check.sh
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
    bash scripts/deps.sh clang-format
fi
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
failed=()
for f in "${files[@]}"; do
    clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || failed+=("$f")
done
if ((${#failed[@]})); then
    echo "Not formatted as .clang-format says (clang-format -i to fix):" >&2
    printf '  %s\n' "${failed[@]}" >&2
    exit 1
fi
echo "All ${#files[@]} C++ files are formatted."
