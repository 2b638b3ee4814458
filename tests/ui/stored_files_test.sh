#!/usr/bin/env bash
# The real game under a window manager, with what a player's folder may hold: a Kotari.ini its
# user may not read, a link, a folder, pipe or hard link at Kotari.tmp, a read-only folder.
# Exit and Save never hang, never write over a file they cannot read and never write through
# what stands at a temporary name; a write that fails is told in the game's error box. Each
# file is shown (xxd) before and after. Usage: stored_files_test.sh GAME [SHOTS_FOLDER]
set -euo pipefail
game=$(realpath "$1")
shots=${2:-}
for tool in Xvfb openbox xdotool xxd; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

cat >"$work/inside.sh" <<'INSIDE'
set -euo pipefail
pid=
trap '[ -z "$pid" ] || kill $pid 2>/dev/null || true' EXIT
# As root, file modes do not count: the game runs as "nobody" there, in folders it may write.
as_player=()
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null || { echo "no setpriv: skipped"; exit 77; }
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
fail() { echo "FAIL: $*"; exit 1; }
show() {
  echo "--- ${1#"$WORK"/}: $(stat -c '%F, mode %a' "$1")"
  if [ -L "$1" ]; then echo "-> $(readlink "$1")"; elif [ -f "$1" ]; then xxd "$1"; fi
}
window() {  # the first visible window whose name matches, waited for
  local w
  for _ in $(seq 1 150); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}
press() { xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true; xdotool key --clearmodifiers "$2"; }
shot() { [ -z "$SHOTS" ] || { sleep 0.7; xwd -id "$2" -silent >"$SHOTS/$1.xwd"; }; }
start() {  # in folder $1; the player's own folders elsewhere
  cd "$1"
  local own=$1.home
  mkdir -m 700 "$own"
  [ ${#as_player[@]} = 0 ] || chown 65534:65534 "$own"
  HOME=$own TMPDIR=$own XDG_RUNTIME_DIR=$own "${as_player[@]}" "$GAME" >/dev/null 2>&1 &
  pid=$!
  main=$(window '^(Kuzumi|Tadori) ') || fail "no main window"
}
# Ctrl+X; every error box on the way is counted, shot and answered. The game must end in time.
quit() {
  boxes=0
  press "$main" ctrl+x
  for _ in $(seq 1 100); do
    kill -0 $pid 2>/dev/null || break
    if box=$(xdotool search --onlyvisible --name '^Kotari32-Error$' 2>/dev/null | head -1) && [ -n "$box" ]; then
      boxes=$((boxes + 1))
      shot "$1-exit" "$box"
      press "$box" Return
      sleep 0.3
    fi
    sleep 0.1
  done
  if kill -0 $pid 2>/dev/null; then fail "$1: the game did not end within 10 s"; fi
  wait $pid || true
  pid=
}
# Ctrl+S, the proposed name taken; the box that follows is named and answered.
save() {
  press "$main" ctrl+s
  local dialog
  dialog=$(window '^Save') || fail "$1: no save dialog"
  press "$dialog" Return
  box=$(window '^Kotari32(-Error)?$') || fail "$1: no box after Save"
  saved_caption=$(xdotool getwindowname "$box")
  shot "$1-save" "$box"
  press "$box" Return
  sleep 0.3
}
fresh() { mkdir "$WORK/$1"; chmod 777 "$WORK/$1"; echo; echo "=== $1"; }
MINE=$'[system]\r\nSheetSizeX=10\r\n\r\n[S10x12(5)]\r\nMINE (96/03/20 00:00:00)=12345\r\n\r\n'
printf '%s' "$MINE" >"$WORK/mine"

# A Kotari.ini its user may not read is left as it is, and the player is told once.
fresh unreadable; d=$WORK/unreadable
printf '%s' "$MINE" >"$d/Kotari.ini"; chmod 000 "$d/Kotari.ini"
show "$d/Kotari.ini"
start "$d"; quit unreadable
show "$d/Kotari.ini"
cmp -s "$d/Kotari.ini" "$WORK/mine" || fail "unreadable: Kotari.ini changed"
[ "$boxes" = 1 ] || fail "unreadable: $boxes error boxes, not 1"
[ "$(ls -A "$d")" = Kotari.ini ] || fail "unreadable: left $(ls -A "$d")"

# A folder at Kotari.tmp: Save writes the game and Exit the settings; the folder stays.
fresh folder; d=$WORK/folder
mkdir "$d/Kotari.tmp"; echo inside >"$d/Kotari.tmp/inside"; chmod -R a+rwX "$d/Kotari.tmp"
start "$d"; save folder; quit folder
[ "$saved_caption" = Kotari32 ] || fail "folder: Save said $saved_caption"
show "$d/save1.pzl"; show "$d/Kotari.ini"; show "$d/Kotari.tmp"
[ -d "$d/Kotari.tmp" ] && [ "$(cat "$d/Kotari.tmp/inside")" = inside ] || fail "folder: Kotari.tmp changed"
grep -q '^SheetSizeX=16' "$d/Kotari.ini" || fail "folder: no settings written"
[ "$(sed -n 2p "$d/save1.pzl")" = $'32\r' ] || fail "folder: no saved game"

# A pipe at Kotari.tmp: neither Save nor Exit waits on it.
fresh pipe; d=$WORK/pipe
mkfifo -m 666 "$d/Kotari.tmp"
start "$d"; save pipe; quit pipe
[ -p "$d/Kotari.tmp" ] || fail "pipe: Kotari.tmp is no pipe any more"
[ -f "$d/save1.pzl" ] && [ -f "$d/Kotari.ini" ] || fail "pipe: nothing written"
echo "Save and Exit ended beside the pipe"

# A hard link of another file at Kotari.tmp: the other file keeps its bytes.
fresh hardlink; d=$WORK/hardlink
echo keep >"$d/other.txt"; chmod 666 "$d/other.txt"; ln "$d/other.txt" "$d/Kotari.tmp"
start "$d"; quit hardlink
show "$d/other.txt"
[ "$(cat "$d/other.txt")" = keep ] || fail "hardlink: other.txt was written"
grep -q '^SheetSizeX=16' "$d/Kotari.ini" || fail "hardlink: no settings written"

# Kotari.ini a link into the player's own folder: the file it points at is written, its
# records kept, and the link stays.
fresh link; d=$WORK/link
mkdir "$d/dotfiles"; chmod 777 "$d/dotfiles"
printf '%s' "$MINE" >"$d/dotfiles/kotari.ini"; chmod 666 "$d/dotfiles/kotari.ini"
ln -s dotfiles/kotari.ini "$d/Kotari.ini"
show "$d/Kotari.ini"; show "$d/dotfiles/kotari.ini"
start "$d"; quit link
show "$d/Kotari.ini"; show "$d/dotfiles/kotari.ini"
[ -L "$d/Kotari.ini" ] || fail "link: Kotari.ini is no link any more"
grep -q '^SheetSizeX=10' "$d/dotfiles/kotari.ini" || fail "link: the settings did not reach the file"
grep -q '^MINE (96/03/20 00:00:00)=12345' "$d/dotfiles/kotari.ini" || fail "link: the record is gone"
[ "$(ls -A "$d/dotfiles")" = kotari.ini ] || fail "link: left $(ls -A "$d/dotfiles")"

# A read-only folder: Save and Exit each tell the player once; the old file stays.
fresh readonly; d=$WORK/readonly
printf '%s' "$MINE" >"$d/Kotari.ini"; chmod 644 "$d/Kotari.ini"
if [ ${#as_player[@]} = 0 ]; then chmod 555 "$d"; else chmod 755 "$d"; fi
show "$d/Kotari.ini"
start "$d"; save readonly; quit readonly
show "$d/Kotari.ini"
[ "$saved_caption" = Kotari32-Error ] || fail "readonly: Save said $saved_caption"
[ "$boxes" = 1 ] || fail "readonly: $boxes error boxes at exit, not 1"
cmp -s "$d/Kotari.ini" "$WORK/mine" || fail "readonly: Kotari.ini changed"
[ "$(ls -A "$d")" = Kotari.ini ] || fail "readonly: left $(ls -A "$d")"
echo
echo "every case kept what it must keep"
INSIDE
WORK=$work GAME=$game SHOTS=$shots SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb \
  bash "$(dirname "$0")/on_new_display.sh" --window-manager bash "$work/inside.sh"
