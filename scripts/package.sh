#!/usr/bin/env bash
# Builds the game's Debian package, build/package/package/velora_<version>_<arch>.deb:
# a release build of the two programs with Debian's hardening flags, packed by cpack
# from the same install rules as `cmake --install`. Install it with
#   sudo apt install ./build/package/package/velora_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DVELORA_BENCHMARKS=OFF \
    "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build build/package -j "$(nproc)"
rm -f build/package/package/*.deb
(cd build/package && cpack)
ls build/package/package/*.deb
