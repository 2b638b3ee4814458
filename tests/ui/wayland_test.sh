#!/usr/bin/env bash
# The desktop tests' Wayland cases (wayland_window_test.cpp) on a headless Wayland compositor of
# their own: Debian's weston, drawing in memory, with its screenshooter allowed (--debug).
# Usage: wayland_test.sh TEST_UI. With TEST_SCREENSHOTS=<folder> the cases keep their screenshots
# there; with KEEP_WESTON_LOG=<file> the compositor's log is kept.
set -euo pipefail
tests=$(realpath "$1")
command -v weston >/dev/null && command -v weston-screenshooter >/dev/null ||
  { echo "no weston: skipped"; exit 77; }
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1 || { echo "no Qt Wayland platform: skipped"; exit 77; }
work=$(mktemp -d)
chmod 700 "$work"
weston_pid=
cleanup() {
  local code=$?
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  [ -n "${KEEP_WESTON_LOG:-}" ] && cp "$work/weston.log" "$KEEP_WESTON_LOG"
  rm -rf "$work"
  exit "$code"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work
socket=wayland-kotari
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --socket=$socket --debug \
  --idle-time=0 --log="$work/weston.log" &
weston_pid=$!
for _ in $(seq 1 100); do
  [ -S "$work/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
[ -S "$work/$socket" ] || { cat "$work/weston.log"; echo "FAIL: weston did not start"; exit 1; }
mkdir "$work/tmp"
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland TMPDIR=$work/tmp TEST_TMPDIR=$work/tmp/ SDL_AUDIODRIVER=dummy \
  "$tests" --gtest_filter='WaylandWindowTest.*' 2>&1 | tee "$work/out.txt"
grep -q '^\[  PASSED  \] 2 tests' "$work/out.txt" || { echo "FAIL: the Wayland cases did not run and pass"; exit 1; }
