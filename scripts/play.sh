#!/usr/bin/env bash
# Builds Velora Grand Prix and starts it. The save file data.if1 is kept beside the
# program, in build/release/bin.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build build/release --target velora velora_pictures
exec build/release/bin/velora
