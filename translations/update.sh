#!/bin/bash
# Collects every text marked with KOTARI_TEXT into translations/kotari32_en.ts, keeping the
# translations already made. Usage: bash translations/update.sh; needs qt6-l10n-tools.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
cd "$root"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fresh=$work/fresh.ts
# The game's namespace is no QObject, so lupdate notes a missing Q_OBJECT and takes some
# namespace (kotari, std) as the context: the merge below puts every text in "kotari".
"$lupdate" -silent -locations none -tr-function-alias QT_TR_NOOP+=KOTARI_TEXT \
  resources app records sound persist -ts "$fresh" 2>/dev/null
python3 translations/merge.py "$fresh" translations/kotari32_en.ts
