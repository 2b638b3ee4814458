#!/usr/bin/env bash
# Installs a build into a fresh prefix and starts the installed game offscreen from another
# folder: every file lands where a desktop looks for it, the desktop entry and the metainfo
# validate, the companion runs, and the game finds its data folder beside its binary.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
pid=
cleanup() {
  local code=$?
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$work"
  exit "$code"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.kotari32.kotari32
expected=(bin/kotari32 bin/kotari32-cli
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/kotari32/help/index.html share/kotari32/help/menus.html share/kotari32/help/help.css)
for size in 16 24 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for picture in "$source"/media/tiles/*.bmp; do expected+=("share/kotari32/media/tiles/$(basename "$picture")"); done
waves=("$source"/media/*.wav)
[ -e "${waves[0]}" ] || waves=()
for wave in "${waves[@]}"; do expected+=("share/kotari32/media/$(basename "$wave")"); done
for file in "${expected[@]}"; do [ -f "$prefix/$file" ] || fail "not installed: $file"; done
[ -x "$prefix/bin/kotari32" ] || fail "the game is not executable"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null || fail "metainfo"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the desktop entry names another icon"

# Started from elsewhere, with nothing of the build or source tree in reach.
elsewhere=$work/elsewhere
mkdir -p "$elsewhere" "$work/runtime"
chmod 700 "$work/runtime"
cd "$elsewhere"
# Sound effects on, the rest of the settings at their defaults.
printf '[Sound]\r\nSound=1\r\n' >Kotari.ini
"$prefix/bin/kotari32-cli" board --number 1 >board.txt || fail "the installed companion"
[ -s board.txt ] || fail "the installed companion printed nothing"

TMPDIR=$work/runtime XDG_RUNTIME_DIR=$work/runtime HOME=$work QT_QPA_PLATFORM=offscreen \
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/audio.raw "$prefix/bin/kotari32" &
pid=$!
for _ in $(seq 1 30); do
  sleep 0.1
  kill -0 "$pid" 2>/dev/null || fail "the installed game ended at start"
done
# The first game's Start sound comes from the default waves of the data folder.
if [ ${#waves[@]} -gt 0 ]; then
  heard=
  # A sanitizer build on a busy machine may take seconds to reach its first sound.
  for _ in $(seq 1 200); do
    # Any byte that is not zero is sound (a pipe into grep -q would fail under pipefail).
    size=$(stat -c %s "$work/audio.raw" 2>/dev/null || echo 0)
    if [ "$size" -gt 0 ] && ! cmp -s -n "$size" "$work/audio.raw" /dev/zero; then
      heard=1
      break
    fi
    sleep 0.1
  done
  [ -n "$heard" ] || fail "no Start sound: the installed game did not find its default waves"
fi
echo "installed to a fresh prefix; the game started from $elsewhere"
