#!/usr/bin/env bash
# One short fuzz run of one target, from its seeds (fuzz/corpus/<name>) and with its options
# (fuzz/<target>.options: "key = value" lines become -key=value, max_len the format's limit).
# Prints its name and libFuzzer's last lines in one piece, so runs side by side do not mix.
# Usage: scripts/fuzz_one.sh TARGET [SECONDS]
set -euo pipefail
target=$1
seconds=${2:-10}
name=$(basename "$target")
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
seeds="fuzz/corpus/${name#fuzz_}"
[ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
options=$(sed -n 's/^\([a-z_]*\) *= *\(.*\)$/-\1=\2/p' "fuzz/$name.options" 2>/dev/null || true)
status=0
# shellcheck disable=SC2086
out=$("$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0 $options "$corpus" 2>&1) ||
  status=$?
printf -- '-- %s\n%s\n' "$name" "$(printf '%s\n' "$out" | tail -n 2)"
[ "$status" -eq 0 ] || printf '%s\n' "$out" | tail -n 60
exit "$status"
