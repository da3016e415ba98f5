#!/usr/bin/env bash
# Sets up, builds and runs the client's main job headless; extra arguments go
# to slotclient (slotclient --help lists them). Only what the main job needs
# is built: the client and the scene bundles it plays from (the build preset
# "client"). JOBS=N sets the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The build tree is configured once; after that the build itself configures
# again when a CMakeLists.txt or a folder's list of sources changes.
[ -f build/default/build.ninja ] || cmake --preset default >/dev/null
cmake --build --preset client -j "${JOBS:-$(nproc)}"
exec build/default/app/slotclient --main-job "$@"
