#!/usr/bin/env bash
# The game under a real window manager (Xvfb and openbox): the main window asks for no
# maximise box and no resizing frame, and the version dialog stands centred on the main
# window's outer frame. Usage: window_manager_test.sh GAME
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
"$GAME" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
win=
for _ in $(seq 1 150); do
  win=$(xdotool search --name '^(Kuzumi|Tadori) ' 2>/dev/null | head -1) && [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "FAIL: no main window"; xwininfo -root -tree | grep -E "\"" | head; exit 1; }
framed() { [[ $(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null) == *"= "* ]]; }
# Hints are read once the window manager has taken the window in.
for _ in $(seq 1 100); do
  framed "$win" && break
  sleep 0.1
done
# Motif hints: functions without resize (2) and maximise (16), decorations without the maximise box (64).
hints=$(xprop -id "$win" _MOTIF_WM_HINTS | sed 's/.*= //')
functions=$(( $(echo "$hints" | cut -d, -f2) ))
decorations=$(( $(echo "$hints" | cut -d, -f3) ))
(( (functions & 18) == 0 )) || { echo "FAIL: main window functions $functions"; exit 1; }
(( (decorations & 64) == 0 )) || { echo "FAIL: main window decorations $decorations"; exit 1; }

# Help(H) then Version(V) from the keyboard, again if a busy machine lost the keys.
dialog=
for _ in 1 2 3; do
  xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
  xdotool key --window "$win" alt+h
  sleep 0.5
  xdotool key v
  for _ in $(seq 1 50); do
    dialog=$(xdotool search --name 'Version' 2>/dev/null | head -1) && [ -n "$dialog" ] && break 2
    sleep 0.1
  done
  xdotool key Escape
done
[ -n "$dialog" ] || { echo "FAIL: no version dialog"; exit 1; }
# Outer frames: xwininfo -frame gives the frame's extents around the client.
centre() {
  local id=$1 info x y w h l r t b
  info=$(xwininfo -id "$id")
  x=$(echo "$info" | awk '/Absolute upper-left X/ {print $4}')
  y=$(echo "$info" | awk '/Absolute upper-left Y/ {print $4}')
  w=$(echo "$info" | awk '/Width:/ {print $2}')
  h=$(echo "$info" | awk '/Height:/ {print $2}')
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo $(( (2 * (x - l) + l + w + r) )) $(( (2 * (y - t) + t + h + b) ))
}
# The window manager frames and places the dialog in its own time: wait for the place it
# settles on, and judge that.
for _ in $(seq 1 100); do
  if framed "$win" && framed "$dialog"; then
    read -r mx my < <(centre "$win")
    read -r dx dy < <(centre "$dialog")
    # Twice the centres, so that one pixel of rounding either way is allowed.
    (( mx - dx <= 2 && dx - mx <= 2 && my - dy <= 2 && dy - my <= 2 )) && break
  fi
  sleep 0.1
done
framed "$win" && framed "$dialog" || { echo "FAIL: the window manager framed no window"; exit 1; }
(( mx - dx <= 2 && dx - mx <= 2 && my - dy <= 2 && dy - my <= 2 )) ||
  { echo "FAIL: dialog centre ($dx, $dy)/2, main window ($mx, $my)/2"; exit 1; }
echo "main window hints and the centred version dialog are as asked"
INSIDE
# On the X display, whatever the other desktop tests run on.
WORK=$work GAME=$game TMPDIR=$work XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb \
  bash "$(dirname "$0")/on_new_display.sh" --window-manager bash "$work/inside.sh"
