#!/bin/bash
# Collects every text marked with KOTARI_TEXT into translations/kotari32_en.ts, keeping the
# translations already made. Needs qt6-l10n-tools.
# Usage: bash translations/update.sh [--check]   (--check: exit 1 when a text lacks its English)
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
if [ "${1:-}" = --check ]; then
  cp translations/kotari32_en.ts "$work/kept.ts"
  python3 translations/merge.py "$fresh" "$work/kept.ts"
  cmp -s "$work/kept.ts" translations/kotari32_en.ts || {
    echo "translations/kotari32_en.ts is not up to date: run bash translations/update.sh" >&2
    exit 1
  }
  ! grep -q 'type="unfinished"' "$work/kept.ts" || {
    echo "translations/kotari32_en.ts: a text has no English yet" >&2
    exit 1
  }
else
  python3 translations/merge.py "$fresh" translations/kotari32_en.ts
fi
