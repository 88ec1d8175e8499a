#!/usr/bin/env bash
# Words translated per second through the whole program, with no console: 5,000 plain
# sentences of 5 to 12 words of the sample dictionary, the same ones on every run.
# Usage: bench/sentences.sh [build directory] (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
count=5000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The headwords of the sample dictionary that are single words.
mapfile -t words < <(grep -E '^[a-z]+\*' data/dictionaries/basedeen.txt | cut -d'*' -f1)
RANDOM=18
for ((i = 0; i < count; i++)); do
  n=$((5 + RANDOM % 8))
  line=""
  for ((j = 0; j < n; j++)); do line+="${words[RANDOM % ${#words[@]}]} "; done
  echo "${line% }."
done > "$work/sentences.txt"

start=$(date +%s.%N)
env PATH=/usr/bin:/bin setsid "$build/pexora" < "$work/sentences.txt" > "$work/out.txt"
end=$(date +%s.%N)
translated=$(grep -o -E 'Words: [0-9]+' "$work/out.txt" | tail -1 | cut -d' ' -f2)
awk -v n="$count" -v w="$translated" -v s="$start" -v e="$end" 'BEGIN {
  t = e - s
  printf "%d sentences, %d words in %.2f s: %.0f words/s\n", n, w, t, w / t
}'
