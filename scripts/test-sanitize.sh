#!/usr/bin/env bash
# Builds the device tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan and runs them (ctest label "device"), as many at a time as there are cores.
# The slowest programs run in parts (PARTS in their CMakeLists.txt), and tests wait for
# events rather than times, so the stage also fits a small or busy machine.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${ZEBLIN_ASAN_BUILD_DIR:-build-asan}
JOBS=${ZEBLIN_JOBS:-$(nproc)}
# Line tables only: the sanitizers' reports still name file and line. Unoptimised: these
# tests spend their time in the toolkit and in waits, so they run about as fast as with -O2,
# while the instrumented build takes some 40% less time to compile (about four minutes of a
# two-core run), and the reports point at the very line.
LINES_ONLY="-O0 -g1 -DNDEBUG"
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEBLIN_SANITIZE=ON -DZEBLIN_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$LINES_ONLY" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$LINES_ONLY"
TARGETS=$(sed -n 's/^zeblin_add_test(\([A-Za-z0-9_]*\).*/\1/p' tests/device/CMakeLists.txt)
# Tests of other areas that carry the label "device" too.
TARGETS="$TARGETS $(sed -n 's/^zeblin_add_test(\([A-Za-z0-9_]*\) .*LABELS[^)]*device.*/\1/p' tests/*/CMakeLists.txt | grep -v -x -F "$TARGETS" || true)"
# shellcheck disable=SC2086
cmake --build "$BUILD" -j"$JOBS" --target $TARGETS
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
# Widget tests run on Qt's offscreen platform, whose screens live until the process ends.
# Allocation stacks are taken by frame pointers (the default; our code keeps them): the slow
# unwinder on every allocation made the widget tests about ten times slower. What the plugin
# keeps is still left aside: its own objects are allocated right in libqoffscreen, and what
# they hold goes with them.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan-qt.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$BUILD" -L device --output-on-failure -j"$JOBS" --timeout 300
