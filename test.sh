#!/usr/bin/env bash
# Builds the program and its tests, then runs every test.
# Installs what it needs, starts a virtual X display and a private sound server, and
# stops both again.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh

# A full disk shows up as a failed link far into the build; say so at the start.
FREE_KB=$(df -Pk . | awk 'NR==2 {print $4}')
if [ "${FREE_KB:-0}" -lt 3000000 ]; then
  echo "test.sh: only $((${FREE_KB:-0} / 1024)) MB free here; the builds and their tests need about 3 GB" >&2
fi

BUILD=${ZEBLIN_BUILD_DIR:-build}
JOBS=${ZEBLIN_JOBS:-$(nproc)}
# Line tables only: enough for a backtrace, and the build takes about 1 GB where full
# debug information in every test program took over 5 GB.
LINES_ONLY="-O2 -g1 -DNDEBUG"
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEBLIN_SANITIZE=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$LINES_ONLY" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$LINES_ONLY"
cmake --build "$BUILD" -j"$JOBS"

# A private sound server with a silent output whose monitor the music-mode tests read.
RUNTIME=$(mktemp -d)
chmod 700 "$RUNTIME"
export XDG_RUNTIME_DIR="$RUNTIME"
PULSE_PID=""
cleanup() {
  if [ -n "$PULSE_PID" ]; then kill "$PULSE_PID" 2>/dev/null || true; wait "$PULSE_PID" 2>/dev/null || true; fi
  rm -rf "$RUNTIME"
}
trap cleanup EXIT
if command -v pulseaudio >/dev/null; then
  pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    -L module-native-protocol-unix -L "module-null-sink sink_name=ci_sink rate=48000" \
    >"$RUNTIME/pulse.log" 2>&1 &
  PULSE_PID=$!
  # A busy machine may take a while to start it.
  for _ in $(seq 600); do [ -S "$RUNTIME/pulse/native" ] && break; sleep 0.1; done
fi

# All tests on one virtual display; most run offscreen and ignore it. As many tests that compute
# at once as there are jobs, with the tests that mostly wait beside them.
read -ra SLOTS <<<"$(bash scripts/cpu-slots.sh "$BUILD" "$JOBS")"
xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" \
  ctest --test-dir "$BUILD" --output-on-failure "${SLOTS[@]}" --timeout 300

# The device tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
if [ "${ZEBLIN_SKIP_SANITIZE:-0}" != "1" ] && [ -f scripts/test-sanitize.sh ]; then
  bash scripts/test-sanitize.sh
fi
