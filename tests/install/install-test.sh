#!/usr/bin/env bash
# Installs the build into a fresh prefix whose path has spaces, checks what lands where,
# validates the installed desktop entry and metainfo, then starts the installed program
# with an emulated keyboard and checks that it lists it and writes
# an autostart entry that points at the installed launcher.
#   install-test.sh <build dir> <app id>
set -euo pipefail
BUILD=$1
ID=$2
ROOT=$(mktemp -d "${TMPDIR:-/tmp}/zeblin install.XXXXXX")
PROGRAM_PID=""
cleanup() {
  if [ -n "$PROGRAM_PID" ]; then kill "$PROGRAM_PID" 2>/dev/null || true; wait "$PROGRAM_PID" 2>/dev/null || true; fi
  rm -rf "$ROOT"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

PREFIX="$ROOT/pre fix"
cmake --install "$BUILD" --prefix "$PREFIX" >"$ROOT/install.log" || { cat "$ROOT/install.log"; fail "cmake --install"; }

for f in bin/zeblin-keyboard lib/zeblin-keyboard/zeblin-keyboard lib/zeblin-keyboard/libzeblinsdk.so \
         lib/zeblin-keyboard/translation/German.qm lib/udev/rules.d/70-zeblin-keyboard.rules \
         "share/applications/$ID.desktop" "share/metainfo/$ID.metainfo.xml" \
         "share/icons/hicolor/16x16/apps/$ID.png" "share/icons/hicolor/48x48/apps/$ID.png" \
         "share/icons/hicolor/256x256/apps/$ID.png"; do
  [ -e "$PREFIX/$f" ] || fail "not installed: $f"
done
ls "$PREFIX"/lib/zeblin-keyboard/images/hidImages/Keyboard_*.png >/dev/null || fail "no keyboard pictures installed"

# The installed executable finds our SDK library through its own RPATH, not the build's.
ldd "$PREFIX/lib/zeblin-keyboard/zeblin-keyboard" | grep -F "libzeblinsdk.so => $PREFIX/lib/zeblin-keyboard/" >/dev/null \
  || { ldd "$PREFIX/lib/zeblin-keyboard/zeblin-keyboard"; fail "libzeblinsdk.so not found beside the installed executable"; }

desktop-file-validate "$PREFIX/share/applications/$ID.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$PREFIX/share/metainfo/$ID.metainfo.xml" || fail "metainfo"
grep -q '^Categories=Settings;HardwareSettings;$' "$PREFIX/share/applications/$ID.desktop" || fail "categories"
grep -q "<modalias>usb:v1209p0001d\*</modalias>" "$PREFIX/share/metainfo/$ID.metainfo.xml" || fail "modalias"
# The modaliases are the catalogue's USB id pairs, each product under its own vendor
# (the bootloaders have vendors of their own).
python3 - "$(dirname "$0")/../../zeblinsdk/hid/models.json" "$PREFIX/share/metainfo/$ID.metainfo.xml" <<'PY' || fail "modaliases"
import json, re, sys
catalogue = json.load(open(sys.argv[1]))
want = set()
def add(vendor, product):
    want.add("usb:v%04Xp%04Xd*" % (int(vendor, 16), int(product, 16)))
for model in catalogue["models"]:
    for device in (model, model.get("receiver")):
        if device is None:
            continue
        add(catalogue["vendorId"], (device.get("usb") or device)["productId"])
        if "bootloader" in device:
            add(device["bootloader"]["vendorId"], device["bootloader"]["productId"])
got = re.findall(r"<modalias>([^<]*)</modalias>", open(sys.argv[2]).read())
if len(got) != len(set(got)) or set(got) != want:
    sys.exit("modaliases %s, the catalogue's ids %s" % (sorted(got), sorted(want)))
PY

# Start the installed program as a fresh user, through the link in bin, from another folder.
HOME_DIR="$ROOT/home"
mkdir -p "$HOME_DIR"
LOG="$ROOT/program.log"
(
  cd "$ROOT"
  exec env -u ZEBLIN_BIN_DIR -u QT_LOGGING_RULES HOME="$HOME_DIR" XDG_CONFIG_HOME="$HOME_DIR/.config" XDG_DATA_HOME="$HOME_DIR/.local/share" \
    XDG_CACHE_HOME="$HOME_DIR/.cache" XDG_STATE_HOME="$HOME_DIR/.local/state" \
    ZEBLIN_INSTANCE_SUFFIX="_install_test_$$" ZEBLIN_EMULATE=ZK87:INSTALL01 ZEBLIN_NO_CRASH_DIALOG=1 \
    QT_QPA_PLATFORM=offscreen \
    "$PREFIX/bin/zeblin-keyboard" --verbose
) >"$LOG" 2>&1 &
PROGRAM_PID=$!

wait_for() {
  for _ in $(seq 600); do
    grep -qF -- "$1" "$LOG" && return 0
    kill -0 "$PROGRAM_PID" 2>/dev/null || break
    sleep 0.1
  done
  cat "$LOG" >&2
  fail "the installed program did not print: $1"
}
wait_for "Main window shown"
wait_for "hidName: ZK87"
AUTOSTART="$HOME_DIR/.config/autostart/ZeblinKeyboard.desktop"
for _ in $(seq 100); do [ -f "$AUTOSTART" ] && break; sleep 0.1; done
[ -f "$AUTOSTART" ] || fail "no autostart entry"
grep -qF "Exec=\"$PREFIX/bin/zeblin-keyboard\" --AutoUp" "$AUTOSTART" || { cat "$AUTOSTART"; fail "autostart Exec"; }
grep -qF "TryExec=$PREFIX/bin/zeblin-keyboard" "$AUTOSTART" || { cat "$AUTOSTART"; fail "autostart TryExec"; }
grep -qx "Icon=$ID" "$AUTOSTART" || { cat "$AUTOSTART"; fail "autostart Icon"; }
desktop-file-validate "$AUTOSTART" || fail "autostart entry"
kill -0 "$PROGRAM_PID" 2>/dev/null || { cat "$LOG" >&2; fail "the installed program ended"; }
echo "installed into '$PREFIX' and started"
