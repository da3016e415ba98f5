#!/usr/bin/env bash
# Sets up, builds and runs the client's main job headless; extra arguments go to slotclient.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
exec build/default/app/slotclient --main-job "$@"
