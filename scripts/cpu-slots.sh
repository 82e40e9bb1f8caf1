#!/usr/bin/env bash
# Writes the file of processor slots ctest reads in the build (CMakeLists.txt) with <jobs>
# slots, and prints the ctest options that go with it. A test that computes takes a slot
# (cmake/Zeblin.cmake, zeblin_test_takes_a_processor), so no more of them run at once than
# there are jobs; a test that mostly waits for the program's timers (label "waits") takes none
# and runs beside them, up to three tests a job.
# (Not for the sanitizer build, where those tests compute as well.)
#   cpu-slots.sh <build dir> <jobs>
set -euo pipefail
FILE="$(cd "$1" && pwd)/cpu-slots.json"
printf '{"version": {"major": 1, "minor": 0}, "local": [{"cpus": [{"id": "0", "slots": %d}]}]}\n' "$2" >"$FILE"
echo "-j$((3 * $2))"
