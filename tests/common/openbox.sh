# Sourced by own-display.sh and own-wayland.sh: starts_openbox <work folder> starts openbox on
# $DISPLAY with its own settings (the packaged defaults: new windows take the focus, a click
# focuses), no session manager and no autostart programs, and returns once it has named itself
# on the root window; OPENBOX_PID is its process. Exits the script with its log when it does not.
start_openbox() {
  HOME="$1" XDG_CONFIG_HOME="$1/config" openbox --sm-disable \
    --config-file /etc/xdg/openbox/rc.xml >"$1/openbox.log" 2>&1 &
  OPENBOX_PID=$!
  for _ in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$OPENBOX_PID" 2>/dev/null || break
    sleep 0.1
  done
  cat "$1/openbox.log" >&2
  echo "openbox did not start" >&2
  exit 1
}
