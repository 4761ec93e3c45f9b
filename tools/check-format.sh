#!/usr/bin/env bash
# Every C++ source in the repository is formatted as the checked-in .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."

format=$(command -v clang-format-14 || command -v clang-format || true)
[ -n "$format" ] || { echo "clang-format not found"; exit 1; }

abweichend=()
while IFS= read -r -d '' datei; do
  if ! "$format" --style=file "$datei" | cmp -s - "$datei"; then
    abweichend+=("$datei")
  fi
done < <(git ls-files -z -- '*.cpp' '*.h')

if [ ${#abweichend[@]} -gt 0 ]; then
  echo "These files differ from .clang-format (run: $format -i <file>):"
  printf '  %s\n' "${abweichend[@]}"
  exit 1
fi
echo "Formatting holds: every source matches .clang-format."
