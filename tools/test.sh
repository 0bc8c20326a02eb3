#!/usr/bin/env bash
# Runs every test: the source formatting, the unit, scenario and end-to-end tests, the same
# tests under ASan and UBSan (LeakSanitizer included), and a short libFuzzer run over both
# compilers.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
export ALSOFT_DRIVERS=null
jobs=$(nproc)

# Every C++ source follows .clang-format.
find src tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run --Werror

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

# Sanitizers over the tests that need no window.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUORVINE_SANITIZE=ON -DQUORVINE_ASSETS=OFF \
  -DQUORVINE_BENCH=OFF
cmake --build build-asan -j"$jobs" --target quorvine_tests
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  build-asan/tests/quorvine_tests --gtest_brief=1

# A short fuzz run of each compiler, each on its own copy of the seed corpus (a run adds the
# inputs it finds to it); the copies go when the script ends, however it ends.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DQUORVINE_FUZZ=ON \
  -DQUORVINE_ASSETS=OFF -DQUORVINE_BENCH=OFF
cmake --build build-fuzz -j"$jobs" --target fuzz_team_compiler fuzz_zombie_compiler
corpora=$(mktemp -d)
trap 'rm -rf "$corpora"' EXIT
for target in fuzz_team_compiler fuzz_zombie_compiler; do
  corpus="$corpora/$target"
  mkdir "$corpus"
  cp tests/fuzz/corpus/* "$corpus"/ 2>/dev/null || true
  build-fuzz/tests/fuzz/$target -max_total_time="${FUZZ_SECONDS:-30}" -timeout=5 "$corpus"
done
echo "All test stages passed."
