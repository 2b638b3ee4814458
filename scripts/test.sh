#!/usr/bin/env bash
# Sets everything up and runs every test: a format check, a normal build, an ASan/UBSan build,
# a ThreadSanitizer build of the threaded parts, a short fuzz run of every fuzz target, and a
# quick pass of the benchmarks (they must run; their figures are read by hand, never judged
# here).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=disk

echo "== format"
if ! git ls-files -z '*.cpp' '*.h' '*.c' | xargs -0 clang-format --dry-run --Werror; then
  echo "Some files are not formatted: run clang-format -i on them." >&2
  exit 1
fi

echo "== normal build"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOTARI_WERROR=ON >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

echo "== ASan/UBSan build"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOTARI_WERROR=ON -DKOTARI_SANITIZE=ON \
  -DKOTARI_BUILD_BENCH=OFF >/dev/null
cmake --build build/asan -j "$jobs"
# Leak checking is on; only the fontconfig library's own leaks at exit are left out.
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(pwd)/scripts/lsan_suppressions.txt:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"

echo "== ThreadSanitizer build (the solver's threads, the hint, the window)"
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOTARI_WERROR=ON -DKOTARI_SANITIZE_THREAD=ON \
  -DKOTARI_BUILD_BENCH=OFF >/dev/null
cmake --build build/tsan -j "$jobs" --target test_solver test_app test_ui
TSAN_OPTIONS="halt_on_error=1 suppressions=$(pwd)/scripts/tsan_suppressions.txt" \
  ctest --test-dir build/tsan --output-on-failure -j "$jobs" -R '^(solver|app|ui)\.'

echo "== fuzz (short run)"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOTARI_WERROR=ON \
  -DKOTARI_BUILD_FUZZ=ON -DKOTARI_BUILD_QT=OFF -DKOTARI_BUILD_BENCH=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build/fuzz -j "$jobs"
for target in build/fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus=$(mktemp -d)
  seeds="fuzz/corpus/${name#fuzz_}"
  [ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
  # fuzz/<target>.options: "key = value" lines become -key=value (max_len, the format's limit).
  options=$(sed -n 's/^\([a-z_]*\) *= *\(.*\)$/-\1=\2/p' "fuzz/$name.options" 2>/dev/null || true)
  echo "-- $name"
  # shellcheck disable=SC2086
  "$target" -max_total_time=10 -rss_limit_mb=2048 -print_final_stats=0 $options "$corpus" 2>&1 | tail -n 2
  rm -rf "$corpus"
done

# --- The README's install commands, as they stand, in a fresh copy of the tree (what a clone
# holds, with the changes not yet committed) and with HOME a fresh folder, so that ~/.local is
# a temporary prefix; then what they installed is checked.
echo "== README install commands"
fresh=$(mktemp -d)
bash scripts/copy_tree.sh "$fresh"
mkdir "$fresh/home"
mapfile -t install_commands < <(sed -n '/^## Installing/,/^## /{/^    /s/^    //p}' README.md)
[ ${#install_commands[@]} -ge 3 ] || { echo "FAIL: the README shows no install commands"; exit 1; }
for line in "${install_commands[@]}"; do
  echo "\$ $line"
  (cd "$fresh" && HOME=$fresh/home CMAKE_BUILD_PARALLEL_LEVEL=$jobs bash -euo pipefail -c "$line" >/dev/null)
done
bash tests/tools/installed_game_check.sh "$fresh/home/.local" .
rm -rf "$fresh"
# --- end of the README install commands

# --- The Debian package (scripts/package.sh): built from a fresh copy of the tree, checked with
# lintian, installed with apt, the installed game checked, and removed again.
echo "== Debian package"
DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$jobs}" bash scripts/package.sh
# --- end of the Debian package

if [ -x build/test/bench/kotari_bench ]; then
  echo "== benchmarks (smoke)"
  build/test/bench/kotari_bench --benchmark_min_time=0.01 >/dev/null
fi
echo "All tests passed."
