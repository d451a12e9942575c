#!/usr/bin/env bash
# Fuzzes the save file for a while or for a number of inputs:
#   scripts/fuzz.sh TARGET SECONDS [JOBS]
#   scripts/fuzz.sh TARGET --runs INPUTS [JOBS]
#   TARGET  decoder (the decoder alone, thousands of inputs a second) or load (the
#           player's Load and the refreshed screen)
#   JOBS    worker processes of the one run (libFuzzer's fork mode), 1 by default
# Builds the targets with clang in build/fuzz, starts from the real saves in
# fuzz/corpus and keeps what it finds in build/fuzz/corpus-TARGET. The last lines give
# the inputs run and the inputs per second. A crashing input is written to build/fuzz/
# as crash-*; replay it with build/fuzz/bin/velora_fuzz_TARGET FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
usage() {
    echo "usage: scripts/fuzz.sh decoder|load SECONDS|--runs INPUTS [JOBS]" >&2
    exit 1
}
(($# >= 2)) || usage
target=$1
shift
case $target in decoder | load) ;; *) echo "unknown target: $target" >&2; exit 1 ;; esac
if [[ $1 == --runs ]]; then
    (($# >= 2)) || usage
    limit=(-runs="$2")
    shift 2
else
    limit=(-max_total_time="$1")
    shift
fi
jobs=${1:-1}
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELORA_FUZZ=ON -DVELORA_GAME_ONLY=ON -DVELORA_BENCHMARKS=OFF >/dev/null
cmake --build build/fuzz --target "velora_fuzz_$target"
mkdir -p "build/fuzz/corpus-$target"
cd build/fuzz
started=$(date +%s)
ASAN_OPTIONS=detect_leaks=0 "bin/velora_fuzz_$target" "${limit[@]}" -fork="$jobs" \
    -max_len=65536 -dict=../../fuzz/save.dict -print_final_stats=1 \
    "corpus-$target" ../../fuzz/corpus 2>&1 | tee "fuzz-$target.log"
seconds=$(($(date +%s) - started))
inputs=$(grep -o '^#[0-9]*' "fuzz-$target.log" | tail -1 | tr -d '#')
echo "== $target: ${inputs:-0} inputs in ${seconds} s, $((${inputs:-0} / (seconds > 0 ? seconds : 1))) inputs/s"
