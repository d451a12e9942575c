#!/usr/bin/env bash
# Fuzzes the save file for a while: scripts/fuzz.sh TARGET SECONDS [JOBS]
#   TARGET  decoder (the decoder alone, thousands of inputs a second) or load (the
#           player's Load and the refreshed screen)
# Builds the targets with clang in build/fuzz, starts from the real saves in
# fuzz/corpus and keeps what it finds in build/fuzz/corpus-TARGET. A crashing input is
# written to build/fuzz/ as crash-*; replay it with build/fuzz/bin/velora_fuzz_TARGET FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
if (($# < 2)); then
    echo "usage: scripts/fuzz.sh decoder|load SECONDS [JOBS]" >&2
    exit 1
fi
target=$1 seconds=$2 jobs=${3:-1}
case $target in decoder | load) ;; *) echo "unknown target: $target" >&2; exit 1 ;; esac
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELORA_FUZZ=ON -DVELORA_GAME_ONLY=ON -DVELORA_BENCHMARKS=OFF >/dev/null
cmake --build build/fuzz --target "velora_fuzz_$target"
mkdir -p "build/fuzz/corpus-$target"
cd build/fuzz
ASAN_OPTIONS=detect_leaks=0 "bin/velora_fuzz_$target" -max_total_time="$seconds" \
    -jobs="$jobs" -workers="$jobs" -max_len=65536 -dict=../../fuzz/save.dict \
    -print_final_stats=1 "corpus-$target" ../../fuzz/corpus
