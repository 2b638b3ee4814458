#!/usr/bin/env bash
# Start-up figures of the game, measured from outside under Xvfb: time from exec until the
# main window is mapped and viewable (Qt paints it on that first expose), and resident
# memory once the game has settled. Usage: scripts/measure_startup.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
build=build/measure
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKOTARI_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target kotari32 >/dev/null
game=$(pwd)/$build/platform/qt/kotari32
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
game=$1 runs=$2 work=$3
cd "$work"
now_us() { echo $(( $(date +%s%N) / 1000 )); }
for i in $(seq 1 "$runs"); do
  t0=$(now_us)
  "$game" &
  pid=$!
  id=""
  while :; do
    id=$(xwininfo -root -tree 2>/dev/null | awk '/\("kotari32" "Kotari32"\)/ {print $1; exit}')
    if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q IsViewable; then break; fi
    if [ $(( $(now_us) - t0 )) -gt 10000000 ]; then echo "no window after 10 s" >&2; kill "$pid"; exit 1; fi
  done
  t1=$(now_us)
  sleep 1
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  echo "run $i: window $(( (t1 - t0) / 1000 )) ms, VmRSS $(( rss / 1024 )) MiB ($rss kB)"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
INNER
chmod +x "$work/inner.sh"
XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work} SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$work/inner.sh" "$game" "$runs" "$work" | tee "$work/out.txt"
awk '/^run/ {ms += $4; kb += substr($9, 2); n++} END {if (n) printf "mean of %d runs: window %.1f ms, VmRSS %.1f MiB\n", n, ms / n, kb / n / 1024}' "$work/out.txt"
