#!/usr/bin/env bash
# Sets everything up and runs every test: a format check, a normal build, an ASan/UBSan build,
# a ThreadSanitizer build of the threaded parts, a short fuzz run of every fuzz target, the
# README's install commands, and a quick pass of the benchmarks (they must run; their figures
# are read by hand, never judged here). The Debian package check is the test labelled package
# (README, "Debian package").
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=disk

# Every build goes through ccache, its cache in build/. The normal build is configured as the
# README's install build is, so the install in a fresh copy of the tree (made inside build/, so
# that both trees lie under the cache's base folder) compiles nothing the normal build has not
# compiled; -Werror changes no object, so it is left out of what the cache compares.
export CCACHE_DIR=${CCACHE_DIR:-$(pwd)/build/ccache} CCACHE_BASEDIR=$(pwd) CCACHE_IGNOREOPTIONS=-Werror \
  CCACHE_NOHASHDIR=1 CMAKE_CXX_COMPILER_LAUNCHER=ccache
mkdir -p build

echo "== format"
if ! git ls-files -z '*.cpp' '*.h' '*.c' | xargs -0 clang-format --dry-run --Werror; then
  echo "Some files are not formatted: run clang-format -i on them." >&2
  exit 1
fi

echo "== normal build"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOTARI_WERROR=ON -DKOTARI_TEST_PACKAGE=OFF >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

echo "== ASan/UBSan build"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOTARI_WERROR=ON -DKOTARI_SANITIZE=ON \
  -DKOTARI_BUILD_BENCH=OFF -DKOTARI_CHECK_HEADERS=OFF >/dev/null
cmake --build build/asan -j "$jobs"
# Leak checking is on; only the fontconfig library's own leaks at exit are left out.
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(pwd)/scripts/lsan_suppressions.txt:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"

echo "== ThreadSanitizer build (the solver's threads, the hint, the window)"
# -O1 with line tables only, as the sanitizer asks: it finds the same races, and compiles fast.
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DKOTARI_WERROR=ON -DKOTARI_SANITIZE_THREAD=ON -DKOTARI_BUILD_BENCH=OFF -DKOTARI_CHECK_HEADERS=OFF >/dev/null
cmake --build build/tsan -j "$jobs" --target test_solver test_app test_ui
TSAN_OPTIONS="halt_on_error=1 suppressions=$(pwd)/scripts/tsan_suppressions.txt" \
  ctest --test-dir build/tsan --output-on-failure -j "$jobs" -R '^(solver|app|ui)\.'

echo "== fuzz (short run)"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DKOTARI_WERROR=ON \
  -DKOTARI_BUILD_FUZZ=ON -DKOTARI_BUILD_QT=OFF -DKOTARI_BUILD_BENCH=OFF -DBUILD_TESTING=OFF \
  -DKOTARI_CHECK_HEADERS=OFF >/dev/null
cmake --build build/fuzz -j "$jobs"
# The targets run side by side, one a core.
find build/fuzz/fuzz -maxdepth 1 -name 'fuzz_*' -type f -perm -u+x -print0 | sort -z |
  xargs -0 -n 1 -P "$jobs" bash scripts/fuzz_one.sh

# --- The README's install commands, as they stand, in a fresh copy of the tree (what a clone
# holds, with the changes not yet committed) and with HOME a fresh folder, so that ~/.local is
# a temporary prefix; then what they installed is checked.
echo "== README install commands"
fresh=$(mktemp -d "$(pwd)/build/readme.XXXXXX")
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

if [ -x build/test/bench/kotari_bench ]; then
  echo "== benchmarks (smoke)"
  build/test/bench/kotari_bench --benchmark_min_time=0.01 >/dev/null
fi
echo "All tests passed."
