#!/usr/bin/env bash
# Runs a test in a Wayland session of its own, as a Wayland desktop starts programs: a
# headless weston with Xwayland, WAYLAND_DISPLAY and XDG_SESSION_TYPE=wayland set, DISPLAY
# on an Xwayland.
#   own-wayland.sh [--rootless] [--wm] [--xwayland-arg ARG]... <program> [args...]
# By default DISPLAY is a rootful Xwayland that runs as a client of weston: XTest keys reach
# its windows there. (Weston's headless seat has no keyboard, so the rootless Xwayland that
# weston starts itself never gives its windows the keyboard focus.) --rootless: DISPLAY is
# weston's own Xwayland, whose windows weston manages, for tests that type nothing.
# --xwayland-arg passes an argument to the rootful Xwayland (-extension RECORD: one without
# the RECORD extension). --wm: openbox manages the rootful Xwayland's windows, as a desktop's
# window manager does (without one the keyboard focus does not follow the windows there).
# Whatever does not start makes the test fail, with its log.
set -euo pipefail
ROOTLESS=0
WM=0
XWAYLAND_ARGS=()
while [ $# -gt 0 ]; do
  case "$1" in
    --rootless) ROOTLESS=1; shift ;;
    --wm) WM=1; shift ;;
    --xwayland-arg) XWAYLAND_ARGS+=("$2"); shift 2 ;;
    *) break ;;
  esac
done
for tool in weston Xwayland; do
  command -v "$tool" >/dev/null || { echo "own-wayland.sh: $tool is not installed (scripts/install-deps.sh)" >&2; exit 1; }
done

WORK=$(mktemp -d)
WESTON_PID=""
XWAYLAND_PID=""
OPENBOX_PID=""
cleanup() {
  [ -n "$OPENBOX_PID" ] && kill "$OPENBOX_PID" 2>/dev/null || true
  [ -n "$XWAYLAND_PID" ] && kill "$XWAYLAND_PID" 2>/dev/null || true
  [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
  echo "own-wayland.sh: $1" >&2
  for log in "$WORK"/*.log; do [ -s "$log" ] && { echo "--- $log" >&2; tail -n 40 "$log" >&2; }; done
  exit 1
}

export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
SOCKET=wayland-test
# No X display of the caller's may leak into the session.
unset DISPLAY
weston --backend=headless-backend.so --xwayland --socket="$SOCKET" --idle-time=0 --no-config \
  --width=1920 --height=1080 --log="$WORK/weston.log" </dev/null >"$WORK/weston-out.log" 2>&1 &
WESTON_PID=$!
# A loaded machine may need a while: up to 60 s, checked every tenth of a second.
ROOTLESS_DISPLAY=""
for _ in $(seq 600); do
  kill -0 "$WESTON_PID" 2>/dev/null || fail "weston ended at start"
  if [ -S "$XDG_RUNTIME_DIR/$SOCKET" ]; then
    ROOTLESS_DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WORK/weston.log" | head -n 1)
    [ -n "$ROOTLESS_DISPLAY" ] && break
  fi
  sleep 0.1
done
[ -n "$ROOTLESS_DISPLAY" ] || fail "weston did not start with Xwayland"
export WAYLAND_DISPLAY="$SOCKET"
export XDG_SESSION_TYPE=wayland

if [ "$ROOTLESS" = 1 ]; then
  export DISPLAY="$ROOTLESS_DISPLAY"
else
  Xwayland -displayfd 3 -nolisten tcp -noreset "${XWAYLAND_ARGS[@]}" \
    3>"$WORK/display" </dev/null >"$WORK/xwayland.log" 2>&1 &
  XWAYLAND_PID=$!
  for _ in $(seq 600); do
    [ -s "$WORK/display" ] && break
    kill -0 "$XWAYLAND_PID" 2>/dev/null || fail "Xwayland ended at start"
    sleep 0.1
  done
  [ -s "$WORK/display" ] || fail "Xwayland did not start"
  export DISPLAY=":$(tr -d '\n' <"$WORK/display")"
  if [ "$WM" = 1 ]; then
    source "$(dirname "$0")/openbox.sh"
    start_openbox "$WORK"
  fi
fi
export ZEBLIN_TEST_WM=$WM
"$@"
