#!/bin/sh
# Compares the title odds with seasons the game actually plays on from the same
# mid-season world (slow: a few minutes; not part of the tests).
#   scripts/calibrate-odds.sh [RUNS] [ROUNDS_PLAYED]
set -eu
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build build/release --target velora-odds-calibration
build/release/bin/velora-odds-calibration "${1:-200}" "${2:-9}"
