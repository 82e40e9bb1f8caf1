#!/usr/bin/env bash
# Runs a test program with the toolkit's accessibility bridge on, as when a screen reader
# runs: a session bus of its own and an accessibility bus address on the root window. Run it
# on a display of its own (tests/common/own-display.sh): the address is set on that display.
# No reader listens there; the test records what the bridge is handed.
#   with-accessibility.sh <program> [args...]
set -euo pipefail
exec dbus-run-session -- bash -c '
  # The display resets (and forgets the address) when its last client leaves: one stays.
  xprop -root -spy >/dev/null 2>&1 &
  keeper=$!
  trap "kill $keeper 2>/dev/null || true" EXIT
  address="unix:path=$(mktemp -u)"
  until xprop -root AT_SPI_BUS 2>/dev/null | grep -qF "$address"; do
    xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$address"
    sleep 0.1
  done
  "$@"' with-accessibility "$@"
