#!/usr/bin/env bash
# The game under a real window manager (Xvfb and openbox) keeps its place across a restart:
# the outer frame stands where the settings file says, and Exit writes that same place back,
# so the window does not creep by its frame each time it starts; a place off the screen brings
# the whole frame back onto it. Usage: window_place_test.sh GAME
set -euo pipefail
game=$(realpath "$1")
for tool in Xvfb openbox xdotool xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"

cat >"$work/inside.sh" <<'INSIDE'
set -euo pipefail
cd "$WORK"
# Starts the game and waits for its main window (win).
start() {
  "$GAME" >/dev/null 2>&1 &
  pid=$!
  win=
  for _ in $(seq 1 150); do
    win=$(xdotool search --onlyvisible --name '^(Kuzumi|Tadori) ' 2>/dev/null | head -1) && [ -n "$win" ] && return
    sleep 0.1
  done
  echo "FAIL: no main window"
  exit 1
}
pid=
trap 'kill $pid 2>/dev/null || true' EXIT
printf '[system]\nFormTop=150\nFormLeft=200\n' >Kotari.ini
start
# The window manager frames and places the window in its own time: judge the place it settles on.
framed() { [[ $(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null) == *"= "* ]]; }
for _ in $(seq 1 100); do
  if framed; then
    info=$(xwininfo -id "$win")
    x=$(echo "$info" | awk '/Absolute upper-left X/ {print $4}')
    y=$(echo "$info" | awk '/Absolute upper-left Y/ {print $4}')
    read -r l _ t _ < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    (( x - l == 200 && y - t == 150 )) && break
  fi
  sleep 0.1
done
framed || { echo "FAIL: the window manager framed no window"; exit 1; }
(( x - l == 200 && y - t == 150 )) || { echo "FAIL: frame at ($((x - l)), $((y - t))), not (200, 150)"; exit 1; }
# Exit from the keyboard, again if a busy machine lost the keys.
for _ in 1 2 3; do
  xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
  xdotool key ctrl+x
  for _ in $(seq 1 50); do kill -0 $pid 2>/dev/null || break 2; sleep 0.1; done
done
grep -q '^FormTop=150' Kotari.ini && grep -q '^FormLeft=200' Kotari.ini ||
  { echo "FAIL: written back:"; grep '^Form' Kotari.ini; exit 1; }

# A place off the screen (as a larger or second screen leaves it): the whole frame comes back
# onto the 1024-pixel screen, against its right edge.
printf '[system]\nFormTop=10\nFormLeft=99999\n' >Kotari.ini
start
right=
for _ in $(seq 1 100); do
  if framed; then
    info=$(xwininfo -id "$win")
    x=$(echo "$info" | awk '/Absolute upper-left X/ {print $4}')
    w=$(echo "$info" | awk '/Width:/ {print $2}')
    read -r l r _ < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    right=$((x + w + r))
    (( x - l >= 0 && right == 1024 )) && break
  fi
  sleep 0.1
done
(( x - l >= 0 && right == 1024 )) || { echo "FAIL: frame from $((x - l)) to $right on a 1024-pixel screen"; exit 1; }
echo "the frame stands at the stored place and the same place is written back; a place off the screen comes back whole"
INSIDE
WORK=$work GAME=$game TMPDIR=$work XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb \
  bash "$(dirname "$0")/on_new_display.sh" --window-manager bash "$work/inside.sh"
