#!/usr/bin/env bash
# Start-up figures of the game, measured from outside under Xvfb (no window manager): time from
# exec until the main window is mapped, until it first shows the drawn board on screen, and the
# resident memory a second later. The probe is scripts/first_frame.c (Xlib).
# Usage: scripts/measure_startup.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
build=build/measure
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKOTARI_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target kotari32 >/dev/null
game=$(pwd)/$build/qt/kotari32
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"
cc -O2 -o "$work/first_frame" scripts/first_frame.c -lX11

cd "$work"
XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
  bash -c "for i in \$(seq 1 $runs); do ./first_frame '$game'; done" | tee out.txt
awk '/^mapped/ {f[NR] = $6; kb += $9; n++}
     END {
       if (!n) exit 1
       m = 0; for (i in f) v[++m] = f[i]
       for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (v[j] < v[i]) {t = v[i]; v[i] = v[j]; v[j] = t}
       printf "first frame over %d runs: median %.1f ms, min %.1f ms, max %.1f ms; VmRSS %.1f MiB\n",
              n, v[int((m + 1) / 2)], v[1], v[m], kb / n / 1024
     }' out.txt
