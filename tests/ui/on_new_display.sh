#!/usr/bin/env bash
# Runs a command on an X server of its own. The server picks a display number no other server
# holds and says which once it takes connections, so desktop tests started side by side (or
# by several builds at once) never race for one number. With --window-manager, openbox runs
# on it and the command starts once openbox has said it is there.
# Usage: on_new_display.sh [--window-manager] COMMAND...
set -euo pipefail
wm=
if [ "${1:-}" = --window-manager ]; then
  wm=1
  shift
fi
work=$(mktemp -d)
xvfb=
openbox=
cleanup() {
  local code=$?
  [ -z "$openbox" ] || kill "$openbox" 2>/dev/null || true
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
  exit "$code"
}
trap cleanup EXIT
# A server is used once it has said its number and taken a first connection; one that does
# neither (seen on a loaded shared machine) is replaced, up to three times. -noreset: by default
# the server starts over when its last client leaves, and refuses connections meanwhile, so the
# first client after the probe could find no display.
start_server() {
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 1 300); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$work/display" ] || return 1
  display=:$(head -n 1 "$work/display")
  command -v xprop >/dev/null || return 0
  for _ in $(seq 1 50); do
    xprop -display "$display" -root >/dev/null 2>&1 && return 0
    kill -0 "$xvfb" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
display=
for attempt in 1 2 3; do
  start_server && break
  echo "X server (try $attempt) did not come up:"
  cat "$work/xvfb.log"
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  xvfb=
  display=
done
[ -n "$display" ] || { echo "FAIL: the X server did not start"; exit 1; }
# openbox is started again if it ends before it has said it is there, up to three times.
if [ -n "$wm" ]; then
  up=
  for attempt in 1 2 3; do
    DISPLAY=$display openbox >"$work/openbox.log" 2>&1 &
    openbox=$!
    for _ in $(seq 1 150); do
      [[ $(xprop -display "$display" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]] && up=1 && break 2
      kill -0 "$openbox" 2>/dev/null || break
      sleep 0.1
    done
    echo "window manager (try $attempt) did not come up:"
    cat "$work/openbox.log"
    kill "$openbox" 2>/dev/null || true
    openbox=
  done
  [ -n "$up" ] || { echo "FAIL: no window manager on $display"; exit 1; }
fi
DISPLAY=$display "$@"
