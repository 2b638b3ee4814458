#!/usr/bin/env bash
# Runs a command on an X server of its own. The server picks a display number no other server
# holds and says which once it takes connections, so desktop tests started side by side (or
# by several builds at once) never race for one number. Usage: on_new_display.sh COMMAND...
set -euo pipefail
work=$(mktemp -d)
xvfb=
cleanup() {
  local code=$?
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
  exit "$code"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 1 300); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "FAIL: the X server did not start"; cat "$work/xvfb.log"; exit 1; }
DISPLAY=:$(head -n 1 "$work/display") "$@"
