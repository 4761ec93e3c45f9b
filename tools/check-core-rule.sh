#!/usr/bin/env bash
# The core libraries draw nothing: none of them includes a Qt Gui or Qt Widgets header.
set -euo pipefail
cd "$(dirname "$0")/.."

qt_include=$(find /usr/include -maxdepth 3 -type d -name QtWidgets -path '*qt6*' | head -n 1)
[ -n "$qt_include" ] || { echo "Qt 6 headers not found"; exit 1; }
qt_include=$(dirname "$qt_include")

# Every header name of the two modules, as "QtWidgets/QPushButton" and "QPushButton".
namen=$(for m in QtGui QtWidgets QtPrintSupport QtCharts; do
          [ -d "$qt_include/$m" ] || continue
          for f in "$qt_include/$m"/*; do b=$(basename "$f"); echo "$b"; echo "$m/$b"; done
          echo "$m"
        done | sort -u)

# A core folder that holds no source yet does not exist in a fresh clone.
kerne=()
for k in common/*.h common/*.cpp editor/core runtime/core visualisation/core; do
  [ -e "$k" ] && kerne+=("$k")
done
verstoesse=$(grep -rnoE '#include[[:space:]]*[<"][^>"]+[>"]' "${kerne[@]}" 2>/dev/null |
  while IFS= read -r zeile; do
    name=$(sed -E 's/.*#include[[:space:]]*[<"]([^>"]+)[>"].*/\1/' <<<"$zeile")
    if grep -qxF "$name" <<<"$namen"; then echo "$zeile"; fi
  done)
if [ -n "$verstoesse" ]; then
  echo "A core library includes a Qt Gui or Widgets header:"
  echo "$verstoesse"
  exit 1
fi

# ... and none links them.
if grep -nE 'qvr_library\((qvr_common|quvera_core|qvr_rt_core|qvr_pano_core)[^)]*Qt6::(Gui|Widgets|PrintSupport|Charts)' \
     common/CMakeLists.txt editor/CMakeLists.txt runtime/CMakeLists.txt visualisation/CMakeLists.txt; then
  echo "A core library links Qt Gui or Widgets."
  exit 1
fi
echo "Core rule holds: no core library includes or links Qt Gui or Widgets."
