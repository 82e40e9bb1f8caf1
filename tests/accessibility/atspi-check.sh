#!/usr/bin/env bash
# Looks at the started program from outside, as a screen reader does: a private
# accessibility bus is announced on the display (the root window's AT_SPI_BUS), the
# program is started on it with emulated keyboards and a tray panel, and atspi-check.py
# walks what the bus shows. Run on a display of its own (tests/common/own-display.sh).
#   atspi-check.sh <bin dir> <language> <emulated keyboards> <part>
# The part is "overview" (the device list, toasts, the tray menu and the windows of the
# keyboards emulated) or "pages" (every page and window of the one keyboard emulated,
# walked with Tab) or "dialogs" (the windows the main window opens, opened, walked and closed
# from the keyboard); see atspi-check.py. Part "orca" starts the desktop's screen reader before
# the program (under a window manager, with a sound server of its own for its speech) and has
# orca-check.py walk the program and check what Orca said.
#   atspi-check.sh --wayland-session <bin dir> <language> <emulated keyboards> <part>
# starts the accessibility bus as a Wayland session does (run under tests/common/own-wayland.sh):
# its address is not on the root window, the session bus's accessibility service gives it to who
# asks, once the screen reader is on, and GNOME's session variables are set. The program is
# started there as a user starts it, with no platform chosen.
set -euo pipefail
SESSION=x11
if [ "${1:-}" = --wayland-session ]; then
  SESSION=wayland
  shift
fi
BIN=$1
LANGUAGE=$2
KEYBOARDS=$3
PART=$4
case "$LANGUAGE" in
  English) LANGUAGE_INDEX=3 ;;
  Arabic) LANGUAGE_INDEX=7 ;;
  *) echo "no language index for $LANGUAGE" >&2; exit 2 ;;
esac
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
PIDS=()
# Everything started here ends with the test, also what would not end when asked: what is still
# there after ten seconds is killed and named, so a hang shows here and not as a test time-out.
running() { local state; state=$(ps -o stat= -p "$1" 2>/dev/null) && [[ $state != Z* ]]; }
cleanup() {
  # The last started first: the program and the reader end while the buses they speak on are there.
  local i
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
    kill "${PIDS[i]}" 2>/dev/null || true
    [ "${PIDS[i]}" != "${ORCA:-}" ] || for _ in $(seq 50); do running "$ORCA" || break; sleep 0.1; done
  done
  # The speech server Orca started (once the reader said its last) is no child of ours: it names
  # itself in a file. It may take its time, and is not what a hang would be looked for in.
  local speech="$WORK/runtime/speech-dispatcher/pid/speech-dispatcher.pid" speaker=""
  if [ -s "$speech" ]; then
    speaker=$(cat "$speech")
    kill "$speaker" 2>/dev/null || true
  fi
  for _ in $(seq 100); do
    local left=()
    for pid in "${PIDS[@]}"; do running "$pid" && left+=("$pid"); done
    [ ${#left[@]} -eq 0 ] && break
    sleep 0.1
  done
  for pid in "${left[@]}"; do
    echo "still running after ten seconds, killed: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" >&2
    kill -KILL "$pid" 2>/dev/null || true
  done
  [ -z "$speaker" ] || kill -KILL "$speaker" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

dbus-daemon --session --nofork --print-address=3 3>"$WORK/session" >/dev/null 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do [ -s "$WORK/session" ] && break; sleep 0.1; done
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$WORK/session")
if [ "$SESSION" = x11 ]; then
  dbus-daemon --config-file=/usr/share/defaults/at-spi2/accessibility.conf --nofork --print-address=3 \
    3>"$WORK/a11y" >/dev/null 2>&1 &
  PIDS+=($!)
  for _ in $(seq 100); do [ -s "$WORK/a11y" ] && break; sleep 0.1; done
  export AT_SPI_BUS_ADDRESS=$(head -n1 "$WORK/a11y")
  # Xvfb resets (and forgets the property) when its last client leaves: one stays connected.
  xprop -root -spy >/dev/null 2>&1 &
  PIDS+=($!)
  sleep 0.5
  xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$AT_SPI_BUS_ADDRESS"
  /usr/libexec/at-spi2-registryd >"$WORK/registryd.log" 2>&1 &
  PIDS+=($!)
else
  [ -n "${WAYLAND_DISPLAY:-}" ] && [ -S "${XDG_RUNTIME_DIR:-}/$WAYLAND_DISPLAY" ] \
    || { echo "--wayland-session: no Wayland display (run under own-wayland.sh)" >&2; exit 2; }
  unset AT_SPI_BUS_ADDRESS
  export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome DESKTOP_SESSION=gnome
  # A runtime folder of the test's own (the bus launcher, Orca's speech and sound servers keep
  # their sockets there), where the Wayland display's socket is found under its name too.
  mkdir -p -m 700 "$WORK/runtime"
  ln -s "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" "$WORK/runtime/$WAYLAND_DISPLAY"
  export XDG_RUNTIME_DIR="$WORK/runtime"
  # The session's accessibility service, with its settings in memory (not the user's); its bus
  # starts the registry when asked. GNOME turns ScreenReaderEnabled on with the screen reader.
  GSETTINGS_BACKEND=memory /usr/libexec/at-spi-bus-launcher >"$WORK/launcher.log" 2>&1 &
  PIDS+=($!)
  a11y_bus() { gdbus call --session -d org.a11y.Bus -o /org/a11y/bus "$@" >/dev/null 2>&1; }
  for _ in $(seq 100); do a11y_bus -m org.a11y.Bus.GetAddress && break; sleep 0.1; done
  a11y_bus -m org.freedesktop.DBus.Properties.Set org.a11y.Status ScreenReaderEnabled '<true>' \
    || { cat "$WORK/launcher.log" >&2; echo "the accessibility bus launcher did not start" >&2; exit 1; }
  if xprop -root AT_SPI_BUS 2>/dev/null | grep -q '='; then
    echo "the accessibility bus is announced on the root window: not a Wayland session's form" >&2
    exit 1
  fi
fi

# A tray panel at the bottom edge, below the main window, for the tray icon and its menu.
trayer --edge bottom --align right --widthtype pixel --width 120 --height 24 >"$WORK/trayer.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do [[ $(xwininfo -root -tree) == *'("panel" "trayer")'* ]] && break; sleep 0.1; done

if [ "$PART" = orca ]; then
  # Its speech server hangs without a sound server. Orca writes its debug file line by line
  # (the check reads what it said as it goes), and keeps its settings in a folder of its own.
  export XDG_RUNTIME_DIR="$WORK/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  pulseaudio -n --daemonize=no --exit-idle-time=-1 -L module-native-protocol-unix \
    -L "module-null-sink sink_name=ci_sink rate=48000" >"$WORK/pulse.log" 2>&1 &
  PIDS+=($!)
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break; sleep 0.1; done
  export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
  mkdir -p "$WORK/orca"
  # Orca refuses to start while another of the same user runs, which it looks for by name with
  # pgrep: this one is on the test's buses alone, so a user's own Orca is kept out of that look.
  # (Its toolkit runs on the X display: the headless compositor's seat has no keyboard.)
  GDK_BACKEND=x11 /usr/bin/python3 -c 'import builtins, os, runpy, subprocess, sys
debug = sys.argv[sys.argv.index("--debug-file") + 1]
plain = builtins.open
builtins.open = lambda f, m="r", *a, **k: plain(f, m, 1) if f == debug else plain(f, m, *a, **k)
class Popen(subprocess.Popen):
    def __init__(self, args, *rest, **named):
        others = args == "pgrep -u %s -x orca" % os.getuid()
        super().__init__("true" if others else args, *rest, **named)
subprocess.Popen = Popen
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")' -u "$WORK/orca" --debug-file "$WORK/orca.debug" \
    >"$WORK/orca.log" 2>&1 &
  ORCA=$!
  PIDS+=($ORCA)
  for _ in $(seq 300); do [ -s "$WORK/orca.debug" ] && break; sleep 0.1; done
fi

HOME_DIR="$WORK/home"
# Not a first run of this version, so no firmware check opens the update window by itself.
CONFIG="$HOME_DIR/.local/share/Zeblin/ZeblinKeyboard/UserConfig"
mkdir -p "$CONFIG"
VERSION=$(sed -n 's/^Version=//p' "$HERE/../../images/configDir/ZeblinDefaultConfig.ini" | tr -d '\r')
printf '[oldVersion]\nVersionInfo=%s\n[Language]\nselectLanguageIndex=%s\n' "$VERSION" "$LANGUAGE_INDEX" \
  >"$CONFIG/ZeblinConfig.ini"
# On X11 the display's platform, chosen; in a Wayland session the program chooses itself.
PLATFORM=(QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1)
[ "$SESSION" = x11 ] || PLATFORM=()
env -u QT_QPA_PLATFORM HOME="$HOME_DIR" XDG_CONFIG_HOME="$HOME_DIR/.config" XDG_DATA_HOME="$HOME_DIR/.local/share" \
  XDG_CACHE_HOME="$HOME_DIR/.cache" XDG_STATE_HOME="$HOME_DIR/.local/state" \
  ZEBLIN_INSTANCE_SUFFIX="_atspi_$$" ZEBLIN_EMULATE="$KEYBOARDS" ZEBLIN_NO_CRASH_DIALOG=1 \
  "${PLATFORM[@]}" "$BIN/zeblin-keyboard" --verbose >"$WORK/program.log" 2>&1 &
PROGRAM=$!
PIDS+=($PROGRAM)

status=0
# The system interpreter: pyatspi comes as a Debian package.
if [ "$PART" = orca ]; then
  # Ended well before the test's own time-out, so what it heard is printed and the cleanup runs.
  timeout --kill-after=10 240 /usr/bin/python3 "$HERE/orca-check.py" "$PROGRAM" "$WORK/orca.debug" || status=$?
  [ "$status" != 124 ] || echo "the check did not end within four minutes" >&2
else
  /usr/bin/python3 "$HERE/atspi-check.py" "$PROGRAM" "$LANGUAGE" "$PART" || status=$?
fi
if [ "$status" != 0 ]; then
  echo "--- program output" >&2
  tail -n 40 "$WORK/program.log" >&2
  [ "$PART" != orca ] || { echo "--- Orca's output" >&2; tail -n 20 "$WORK/orca.log" >&2; }
fi
exit "$status"
