#!/usr/bin/env bash
# Builds Velora Grand Prix and starts it. The save file data.if1 is kept beside the
# program, in build/release/bin.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/release --target velora velora_pictures
exec build/release/bin/velora
