#!/usr/bin/env bash
# Checks an installed game under PREFIX: every file lands where a desktop looks for it, the
# desktop entry and the metainfo validate, the companion runs, and the game, started offscreen
# from a folder of its own with nothing of the build or source tree in reach, finds its data
# folder beside its binary and plays the whole Start sound of its default waves.
# Usage: installed_game_check.sh PREFIX SOURCE_DIR [BINDIR]   (BINDIR under PREFIX, default bin)
set -euo pipefail
prefix=$(realpath "$1")
source=$(realpath "$2")
bin=${3:-bin}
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

id=org.kotari32.kotari32
expected=("$bin/kotari32" "$bin/kotari32-cli"
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/kotari32/help/index.html share/kotari32/help/menus.html share/kotari32/help/help.css)
for size in 16 24 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for picture in "$source"/media/tiles/*.bmp; do expected+=("share/kotari32/media/tiles/$(basename "$picture")"); done
waves=("$source"/media/*.wav)
[ -e "${waves[0]}" ] || waves=()
for wave in "${waves[@]}"; do expected+=("share/kotari32/media/$(basename "$wave")"); done
for file in "${expected[@]}"; do [ -f "$prefix/$file" ] || fail "not installed: $file"; done
[ -x "$prefix/$bin/kotari32" ] || fail "the game is not executable"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null || fail "metainfo"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the desktop entry names another icon"

elsewhere=$work/elsewhere
mkdir -p "$elsewhere" "$work/runtime"
chmod 700 "$work/runtime"
cd "$elsewhere"
# Sound effects on, the rest of the settings at their defaults.
printf '[Sound]\r\nSound=1\r\n' >Kotari.ini
"$prefix/$bin/kotari32-cli" board --number 1 >board.txt || fail "the installed companion"
[ -s board.txt ] || fail "the installed companion printed nothing"

audio=$work/audio.raw
TMPDIR=$work/runtime XDG_RUNTIME_DIR=$work/runtime HOME=$work QT_QPA_PLATFORM=offscreen \
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$audio "$prefix/$bin/kotari32" &
pid=$!
for _ in $(seq 1 30); do
  sleep 0.1
  kill -0 "$pid" 2>/dev/null || fail "the installed game ended at start"
done
[ ${#waves[@]} -gt 0 ] || { echo "installed under $prefix; the game started from $elsewhere"; exit 0; }

# The disk driver writes the mixer's output as it plays: 16-bit stereo at 44100 Hz, silence
# as zeros. The Start sound is the span from its first to its last sample above a whisper.
rate=$((44100 * 4))
start_wave=$source/media/tada.wav
# The wave's own length: its data chunk's size over its bytes per second (the shipped waves
# have the plain 44-byte header).
read -r byte_rate < <(od -An -v -tu4 -j28 -N4 "$start_wave")
read -r data_size < <(od -An -v -tu4 -j40 -N4 "$start_wave")
wave_ms=$((data_size * 1000 / byte_rate))
span() {
  od -An -v -td2 -w4 "$audio" | awk '
    { a = $1 < 0 ? -$1 : $1; b = $2 < 0 ? -$2 : $2; m = a > b ? a : b
      if (m > peak) peak = m
      if (m > 64) { if (!first) first = NR; last = NR } }
    END { if (!first) print 0, 0, 0, NR; else print first, last, peak, NR }'
}
heard=
# A sanitizer build on a busy machine may take seconds to reach its first sound; the span is
# judged once a second of silence has followed its last sample.
for _ in $(seq 1 300); do
  sleep 0.1
  [ -s "$audio" ] || continue
  read -r first last peak frames < <(span)
  if [ "$first" -gt 0 ] && [ $((frames - last)) -gt $((rate / 4)) ]; then
    heard=1
    break
  fi
done
[ -n "$heard" ] || fail "no Start sound: the installed game did not find its default waves"
heard_ms=$(( (last - first) * 1000 / (rate / 4) ))
echo "Start sound: ${heard_ms} ms heard (the wave lasts ${wave_ms} ms), peak $peak"
(( peak > 1000 )) || fail "the Start sound is almost silent (peak $peak)"
(( heard_ms > wave_ms * 8 / 10 && heard_ms <= wave_ms + 100 )) ||
  fail "the Start sound lasted ${heard_ms} ms, the wave ${wave_ms} ms"
echo "installed under $prefix; the game started from $elsewhere and played its Start sound"
