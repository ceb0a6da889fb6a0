#!/usr/bin/env bash
# Checks that every C++ file of the source tree follows the project's .clang-format; lists
# the files that do not and fails. In a git checkout the files are the tracked ones; without
# git, or in a tree unpacked from a release archive, every *.cpp and *.h outside the build
# folders and hidden folders. Finding no file at all is a failure too: the check has then
# checked nothing. Usage: scripts/format-check.sh
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
    bash scripts/deps.sh clang-format
fi
files=()
if command -v git >/dev/null && [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$PWD" ]; then
    mapfile -d '' -t files < <(git ls-files -z -- '*.cpp' '*.h')
    how="tracked by git"
else
    mapfile -d '' -t files < <(find . -mindepth 1 \( -name '.*' -o -path './build*' \) -prune \
        -o -type f \( -name '*.cpp' -o -name '*.h' \) -printf '%P\0' | sort -z)
    how="found in the tree"
fi
if ((${#files[@]} == 0)); then
    echo "No C++ file found in $PWD ($how): nothing was checked." >&2
    exit 1
fi
failed=()
for f in "${files[@]}"; do
    clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || failed+=("$f")
done
if ((${#failed[@]})); then
    echo "Not formatted as .clang-format says (clang-format -i to fix):" >&2
    printf '  %s\n' "${failed[@]}" >&2
    exit 1
fi
echo "All ${#files[@]} C++ files ($how) are formatted."
