#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the program need.
# Safe to run again: packages already present are left as they are.
set -euo pipefail

PKGS=(
  cmake g++ make pkg-config git
  qtbase5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev libqt5x11extras5-dev
  qtmultimedia5-dev libqt5multimedia5-plugins
  libcjson-dev libhidapi-dev libudev-dev libpulse-dev libfftw3-dev
  libxtst-dev libx11-dev libunwind-dev libdw-dev
  xvfb xauth x11-utils pulseaudio pulseaudio-utils trayer xcompmgr
  # a window manager for the tests that run under one (tests/common/own-display.sh --wm)
  openbox
  # a Wayland session of the tests' own (tests/common/own-wayland.sh)
  weston xwayland qtwayland5
  desktop-file-utils appstream
  python3-pyatspi at-spi2-core dbus
  # the desktop's screen reader and its speech, for the test that listens to it (test_orca)
  orca speech-dispatcher espeak-ng speech-dispatcher-espeak-ng
  fonts-wqy-microhei fonts-dejavu-core
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
