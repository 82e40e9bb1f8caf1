#!/usr/bin/env bash
# Builds the program and starts it. Arguments are passed to the program.
# ZEBLIN_EMULATE=<model>[:<serial>][,...] lists emulated keyboards beside real ones.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
BUILD=${ZEBLIN_BUILD_DIR:-build}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target zeblin-keyboard
exec "$BUILD/bin/zeblin-keyboard" "$@"
