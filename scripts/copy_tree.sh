#!/usr/bin/env bash
# Copies what a clone of the repository holds, with the changes not yet committed and the new
# files git does not ignore, into the folder DEST (made if missing): a fresh tree with nothing
# built. Outside a git checkout (an unpacked source archive) everything but build/ is copied.
# Usage: copy_tree.sh DEST
set -euo pipefail
dest=$1
cd "$(dirname "$0")/.."
mkdir -p "$dest"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # Files deleted but not yet committed are listed and missing: tar passes over them.
  git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$dest"
else
  tar --exclude=./build -cf - . | tar -xf - -C "$dest"
fi
