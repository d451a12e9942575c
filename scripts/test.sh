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
cmake -S . -B build/dev -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/dev -j "$jobs"
(cd build/dev && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

echo "== sanitizers"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELORA_SANITIZE=ON \
    -DVELORA_BENCHMARKS=OFF >/dev/null
cmake --build build/asan -j "$jobs"
(cd build/asan && QT_QPA_PLATFORM=offscreen \
    LSAN_OPTIONS="suppressions=$PWD/../../tests/lsan.supp:print_suppressions=0" \
    ctest --output-on-failure -j "$jobs")
echo "== fuzz targets (a fixed number of inputs each; scripts/fuzz.sh runs them longer)"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELORA_FUZZ=ON -DVELORA_GAME_ONLY=ON -DVELORA_BENCHMARKS=OFF >/dev/null
cmake --build build/fuzz -j "$jobs" --target velora_fuzz_targets
(cd build/fuzz && ctest --output-on-failure -L fuzz)
echo "== all tests passed"
