#!/usr/bin/env bash
# Copies what a clone of the repository holds, with the changes not yet committed and the new
# files git does not ignore, into the folder DEST (made if missing): a fresh tree with nothing
# built. Usage: copy_tree.sh DEST
set -euo pipefail
dest=$1
cd "$(dirname "$0")/.."
mkdir -p "$dest"
# Files deleted but not yet committed are listed and missing: tar passes over them.
git ls-files -z --cached --others --exclude-standard |
  tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$dest"
