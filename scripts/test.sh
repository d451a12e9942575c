#!/usr/bin/env bash
# Builds everything and runs every test: the formatting check, then all tests in a
# normal build, then again under AddressSanitizer and UndefinedBehaviorSanitizer,
# then a short run of each save-file fuzz target (clang's libFuzzer).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

echo "== formatting"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

echo "== build and test"
# The presets (CMakePresets.json) hold the configure options and the test environment:
# the offscreen Qt platform, and the leak suppressions under the sanitizers.
cmake --preset dev >/dev/null
cmake --build build/dev -j "$jobs"
ctest --preset dev -j "$jobs"

echo "== sanitizers"
cmake --preset asan >/dev/null
cmake --build build/asan -j "$jobs"
ctest --preset asan -j "$jobs"
echo "== fuzz targets (a fixed number of inputs each; scripts/fuzz.sh runs them longer)"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELORA_FUZZ=ON -DVELORA_GAME_ONLY=ON -DVELORA_BENCHMARKS=OFF >/dev/null
cmake --build build/fuzz -j "$jobs" --target velora_fuzz_targets
(cd build/fuzz && ctest --output-on-failure -L fuzz)
echo "== all tests passed"
