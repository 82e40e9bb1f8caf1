#!/usr/bin/env bash
# Runs a test on an X display of its own (a fresh Xvfb on a free display number), with a
# small compositing manager when --compositor is given and a window manager (openbox, as a
# user's desktop gives one) when --wm is given, so that what the test does to the display
# (compositing on or off, which window is active) reaches no other test. The screen is
# 1280 x 800 unless --screen gives another size (as 1920x1080).
#   own-display.sh [--compositor] [--wm] [--screen WxH] <program> [args...]
# The test learns what it runs under from ZEBLIN_TEST_COMPOSITOR and ZEBLIN_TEST_WM (0 or 1).
set -euo pipefail
COMPOSITOR=0
WM=0
SCREEN=1280x800
while [ $# -gt 0 ]; do
  case "$1" in
    --compositor) COMPOSITOR=1; shift ;;
    --wm) WM=1; shift ;;
    --screen) SCREEN="$2"; shift 2 ;;
    *) break ;;
  esac
done
WORK=$(mktemp -d)
XVFB_PID=""
CM_PID=""
OPENBOX_PID=""
cleanup() {
  [ -n "$OPENBOX_PID" ] && kill "$OPENBOX_PID" 2>/dev/null || true
  [ -n "$CM_PID" ] && kill "$CM_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 "${SCREEN}x24" -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 600); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || { cat "$WORK/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(tr -d '\n' <"$WORK/display")"
export QT_QPA_PLATFORM=xcb
if [ "$WM" = 1 ]; then
  source "$(dirname "$0")/openbox.sh"
  start_openbox "$WORK"
  export ZEBLIN_TEST_WM=1
else
  export ZEBLIN_TEST_WM=0
fi
if [ "$COMPOSITOR" = 1 ]; then
  xcompmgr >"$WORK/xcompmgr.log" 2>&1 &
  CM_PID=$!
  export ZEBLIN_TEST_COMPOSITOR=1
else
  export ZEBLIN_TEST_COMPOSITOR=0
fi
"$@"
