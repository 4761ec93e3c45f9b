#!/usr/bin/env bash
# Installs the Debian packages the project needs that are not on this machine yet.
set -euo pipefail

# Every package whose files the build or the tests use is named here, also where another one
# pulls it in: the list is installed without recommended packages.
pakete=(
  cmake ninja-build g++ pkg-config pkgconf clang-format-14
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # Qt Charts needs the OpenGL module; Qt Gui links OpenGL through libOpenGL and libGLX, and
  # its CMake package looks for the Vulkan headers.
  qt6-base-dev libqt6opengl6-dev qt6-charts-dev libgl-dev libglx-dev libopengl-dev libvulkan-dev
  # Qt's own German texts of its standard dialogs.
  qt6-translations-l10n
  libjpeg62-turbo-dev
  # run-demo without a display: a virtual one, window lookup and screenshots.
  xvfb xauth xdotool imagemagick
  # The fonts the windows' layouts were measured with and ask for by name (common/ui/Schriften.h):
  # DejaVu Sans and DejaVu Sans Mono from the core package, DejaVu Sans Condensed from the extra
  # one.
  fonts-dejavu-core fonts-dejavu-extra
  # The fuzz harnesses: clang with libFuzzer and the sanitizer runtimes; the runtimes name the
  # functions of a report (and so match the ThreadSanitizer suppressions) through
  # llvm-symbolizer-14.
  clang-14 libclang-rt-14-dev llvm-14
  # Tests read printed PDF files back with pdftotext.
  poppler-utils
  # The I/O-box integration test and benchmark build their networks with ip.
  iproute2
)

fehlend=()
for p in "${pakete[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    fehlend+=("$p")
  fi
done
[ ${#fehlend[@]} -eq 0 ] && exit 0

echo "Installing: ${fehlend[*]}"
als_root=()
if [ "$(id -u)" -ne 0 ]; then
  als_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${als_root[@]}" apt-get update -qq
"${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
