#!/usr/bin/env bash
# Builds the game and plays a match with the default team and zombie files.
# Extra arguments are passed to the game (for example: tools/play.sh -D 6 default.qtm).
#
# Only the game and its assets are built: not the tests, benchmarks, gallery or mix meter.
# The configuration stays the default one, so that tools/test.sh later builds everything in
# the same build/ directory.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target quorvine
cd build
if (($#)); then exec ./quorvine "$@"; else exec ./quorvine default.qtm; fi
