#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, if missing.
set -euo pipefail
# dpkg-dev, file, desktop-file-utils, appstream and lintian build and check the .deb.
# xz-utils unpacks the golden transcripts of the end-to-end tests.
packages=(cmake ninja-build g++ clang-format qt6-base-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-ipafont-gothic fonts-dejavu-core xvfb xauth
          dpkg-dev file desktop-file-utils appstream lintian xz-utils
          clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    run=()
    [[ $(id -u) -ne 0 ]] && run=(sudo)
    "${run[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${run[@]}" apt-get install -y -qq "${missing[@]}"
fi
