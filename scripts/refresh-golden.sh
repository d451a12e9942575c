#!/usr/bin/env bash
# Replays every end-to-end script that has a golden transcript (tests/script/
# NAME.transcript.xz) and stores what the game prints now as the new golden copy.
# Run it only when a change of the game's behaviour is meant, and say in the commit
# which lines changed and why: the old and new SHA-256 printed here name the versions.
#   scripts/refresh-golden.sh [NAME...]     (default: every script with a golden copy)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

cmake --preset dev >/dev/null
cmake --build build/dev --target velora-script

names=("$@")
if ((${#names[@]} == 0)); then
    shopt -s nullglob
    for golden in tests/script/*.transcript.xz; do
        names+=("$(basename "$golden" .transcript.xz)")
    done
    ((${#names[@]})) || { echo "no golden transcripts: name the scripts to make them for" >&2; exit 1; }
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for name in "${names[@]}"; do
    golden=tests/script/$name.transcript.xz
    rm -rf "$work/app" && mkdir "$work/app"
    QT_QPA_PLATFORM=offscreen build/dev/bin/velora-script --app-folder "$work/app" \
        "tests/script/$name.script" >"$work/transcript.txt"
    # The program folder changes from run to run; the golden copy names it <app-folder>.
    sed "s|$work/app|<app-folder>|g" "$work/transcript.txt" >"$work/normalised.txt"
    old=$( [[ -f $golden ]] && xz --decompress --stdout "$golden" | sha256sum | cut -d' ' -f1 || echo none)
    new=$(sha256sum <"$work/normalised.txt" | cut -d' ' -f1)
    if [[ $old == "$new" ]]; then
        echo "$name: unchanged ($new)"
        continue
    fi
    xz -9e --stdout "$work/normalised.txt" >"$golden"
    echo "$name: refreshed, SHA-256 $old -> $new ($(wc -l <"$work/normalised.txt") lines)"
done
