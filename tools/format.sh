#!/usr/bin/env bash
# Formats the project's C++ by .clang-format (tools/format.sh), or with --check lists the files
# that differ from it and fails (the test command runs the check).
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
                       'bench/*.cpp' 'bench/*.h' 'tools/*.cpp' 'tools/*.h')
if [ "${1:-}" != "--check" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
differ=()
for f in "${files[@]}"; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || differ+=("$f")
done
if [ ${#differ[@]} -ne 0 ]; then
  printf 'not formatted (run tools/format.sh): %s\n' "${differ[@]}"
  exit 1
fi
echo "format: ${#files[@]} files as .clang-format says"
