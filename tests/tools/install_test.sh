#!/usr/bin/env bash
# Installs a build into a fresh prefix and checks what was installed there
# (installed_game_check.sh). Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
bash "$(dirname "$0")/installed_game_check.sh" "$prefix" "$source"
