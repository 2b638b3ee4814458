#!/usr/bin/env bash
# The real game ended by a signal, as a logout, `kill` or a closed terminal end it: a record
# made in the session and the settings reach Kotari.ini, a name still being typed into the
# record dialog is kept, the sections the file held stay, the process is gone within a second
# with exit code 0, and its instance socket with it. The board is played to its end from the
# keyboard, with the moves the command-line tool finds for the board the caption names.
# Usage: session_end_test.sh GAME CLI
set -euo pipefail
game=$(realpath "$1")
cli=$(realpath "$2")
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"

cat >"$work/inside.sh" <<'INSIDE'
set -euo pipefail
cd "$WORK"
socket="$TMPDIR/kotari32-$(id -u)"

# One session: SIGNAL is sent at MOMENT (idle: once the window is up; typing: while the record
# dialog holds the typed NAME; recorded: once the name has been given).
session() {
  local signal=$1 moment=$2 name=$3
  printf '[system]\r\nSheetSizeX=8\r\nSheetSizeY=6\r\nCellNo=3\r\nFormTop=100\r\nFormLeft=100\r\n\r\n[Sound]\r\nSound=1\r\n\r\n[S10x12(5)]\r\nMINE (96/03/20 00:00:00)=12345\r\n\r\n' >Kotari.ini
  "$GAME" >game.log 2>&1 &
  pid=$!
  local win=
  for _ in $(seq 1 150); do
    win=$(xdotool search --onlyvisible --name '^Kuzumi #' 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { echo "FAIL ($signal): no main window"; return 1; }
  if [ "$moment" != idle ]; then
    local number
    number=$(xdotool getwindowname "$win" | sed 's/^Kuzumi #//')
    "$CLI" solve --number "$number" --size 8x6 --colours 3 --threads 1 --width 8 --seed 1 --seconds 1 |
      grep -v '^#' >moves.txt
    xdotool mousemove 0 0  # off the window: the keys alone play
    xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
    sleep 0.3
    # The first key shows the cursor; seven Left and five Up take it to the top-left cell.
    local keys=(Left) column=0 row=0 c r
    for _ in 1 2 3 4 5 6 7; do keys+=(Left); done
    for _ in 1 2 3 4 5; do keys+=(Up); done
    while read -r c r; do
      while ((column < c)); do keys+=(Right); column=$((column + 1)); done
      while ((column > c)); do keys+=(Left); column=$((column - 1)); done
      while ((row < r)); do keys+=(Down); row=$((row + 1)); done
      while ((row > r)); do keys+=(Up); row=$((row - 1)); done
      keys+=(space)
    done <moves.txt
    xdotool key --delay 15 "${keys[@]}"
    local dialog=
    for _ in $(seq 1 100); do
      dialog=$(xdotool search --onlyvisible --name '^Kotari32-Record$' 2>/dev/null | head -1) && [ -n "$dialog" ] && break
      sleep 0.1
    done
    [ -n "$dialog" ] || { echo "FAIL ($signal): no record dialog after the moves $(tr '\n' ' ' <moves.txt)"; return 1; }
    sleep 0.3
    xdotool type --delay 20 "$name"  # over the selected "No Name"
    if [ "$moment" = recorded ]; then
      xdotool key Return
      sleep 0.5
    fi
  else
    sleep 0.5
  fi
  local start end
  start=$(date +%s%N)
  kill "-$signal" "$pid"
  for _ in $(seq 1 250); do kill -0 "$pid" 2>/dev/null || break; sleep 0.02; done
  end=$(date +%s%N)
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    echo "FAIL ($signal): still running 5 s after the signal"
    return 1
  fi
  local code=0
  wait "$pid" || code=$?
  local ms=$(((end - start) / 1000000))
  echo "SIG$signal at $moment: ended with $code after $ms ms"
  ((code == 0)) || { echo "FAIL ($signal): exit code $code"; cat game.log; return 1; }
  ((ms < 1000)) || { echo "FAIL ($signal): took $ms ms"; return 1; }
  [ ! -e "$socket" ] || { echo "FAIL ($signal): the socket is left"; return 1; }
  local ini
  ini=$(tr -d '\r' <Kotari.ini)
  grep -qx 'SheetSizeX=8' <<<"$ini" && grep -qx 'Sound=1' <<<"$ini" ||
    { echo "FAIL ($signal): no settings written:"; echo "$ini"; return 1; }
  [ "$(grep -c '^\[system\]$' <<<"$ini")" = 1 ] || { echo "FAIL ($signal): settings twice"; return 1; }
  grep -qx 'MINE (96/03/20 00:00:00)=12345' <<<"$ini" || { echo "FAIL ($signal): MINE lost"; return 1; }
  if [ "$moment" != idle ]; then
    grep -A3 -x '\[S8x6(3)\]' <<<"$ini" | grep -q "^$name (" ||
      { echo "FAIL ($signal): the record of $name is not in the file:"; echo "$ini"; return 1; }
    echo "  Kotari.ini: $(grep -x '\[S8x6(3)\]' -A1 <<<"$ini" | tail -1)"
  fi
}

session TERM recorded Recorded
session HUP typing Typing
session INT idle -
INSIDE
# Under the leak checker the X platform's D-Bus library leaves an allocation at every exit (the
# menu's Exit too), which would turn the exit code to 1; this test judges the exit, not leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
WORK=$work GAME=$game CLI=$cli TMPDIR=$work XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb \
  bash "$(dirname "$0")/on_new_display.sh" --window-manager bash "$work/inside.sh"
