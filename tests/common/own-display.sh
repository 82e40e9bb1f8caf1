#!/usr/bin/env bash
# Runs a test on an X display of its own (a fresh Xvfb on a free display number), with a
# small compositing manager when --compositor is given, so that what the test does to the
# display (compositing on or off) reaches no other test.
#   own-display.sh [--compositor] <program> [args...]
set -euo pipefail
COMPOSITOR=0
if [ "${1:-}" = "--compositor" ]; then COMPOSITOR=1; shift; fi
WORK=$(mktemp -d)
XVFB_PID=""
CM_PID=""
cleanup() {
  [ -n "$CM_PID" ] && kill "$CM_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 600); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || { cat "$WORK/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(tr -d '\n' <"$WORK/display")"
export QT_QPA_PLATFORM=xcb
if [ "$COMPOSITOR" = 1 ]; then
  xcompmgr >"$WORK/xcompmgr.log" 2>&1 &
  CM_PID=$!
  export ZEBLIN_TEST_COMPOSITOR=1
else
  export ZEBLIN_TEST_COMPOSITOR=0
fi
"$@"
