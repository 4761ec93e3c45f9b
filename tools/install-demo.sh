#!/usr/bin/env bash
# Installs the demo plant as a program folder of its own: the three programs with their data
# files from the build's program folder, the demo plant's files beside them, and the demo's
# settings "QVR.INI", which make this folder the editor's project folder: "Laden" opens here
# with Demo.qvr. The runtime, started in this folder, loads its table Control.mtb by its default
# name. The settings of the build's program folder are not touched.
#
#   tools/install-demo.sh <program folder of the build> <demo folder>
set -euo pipefail

if [ $# -ne 2 ] || [ ! -d "$1/demo" ]; then
  echo "usage: $0 <program folder with demo/> <demo folder>" >&2
  exit 2
fi
bin=$(realpath "$1")
ziel=$(realpath -m "$2")
mkdir -p "$ziel"

# Everything beside the programs but the build's own settings and the demo sub-folder. The
# programs never write these files: they are linked where the file system allows, copied where
# it does not.
dateien=()
for eintrag in "$bin"/*; do
  name=${eintrag##*/}
  case "${name,,}" in
    demo | qvr.ini | qvr_pano.ini) ;;
    *) dateien+=("$eintrag") ;;
  esac
done
cp -rlf "${dateien[@]}" "$ziel/" 2>/dev/null || cp -rf "${dateien[@]}" "$ziel/"
# The demo plant's project, table and pictures are copies: the programs write them.
cp -f "$bin"/demo/* "$ziel/"

# Written afresh on every install: the demo starts the same way every time.
printf '[VERZEICHNISSE]\r\nProjekt=%s/\r\n' "$ziel" >"$ziel/QVR.INI"
