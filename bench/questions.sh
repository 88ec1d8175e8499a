#!/usr/bin/env bash
# Questions answered per second through the whole program, with no console, and its peak
# memory: 10,000 generated "What is a ...?" / "Where is a ...?" questions over the nouns of
# the sample dictionary. Usage: bench/questions.sh [build directory] (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
count=10000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The nouns of the sample dictionary (category N), one question each, in turn.
mapfile -t nouns < <(grep -E '^[a-z]+\*N' data/dictionaries/basedeen.txt | cut -d'*' -f1)
for ((i = 0; i < count; i++)); do
  noun=${nouns[i % ${#nouns[@]}]}
  if ((i % 2)); then echo "Where is a $noun?"; else echo "What is a $noun?"; fi
done > "$work/questions.txt"

# No picture program on PATH: the picture commands are looked up and skipped.
# GNU time gives the peak memory where it is installed.
measure=()
echo 0 > "$work/peak"
if [ -x /usr/bin/time ]; then measure=(/usr/bin/time -f '%M' -o "$work/peak"); fi
start=$(date +%s.%N)
env PATH=/usr/bin:/bin setsid "${measure[@]}" "$build/pexora" < "$work/questions.txt" > "$work/out.txt"
end=$(date +%s.%N)
answers=$(grep -c -E '^(A|An|Perhaps|Means|In|Probably|I don)' "$work/out.txt" || true)
awk -v n="$count" -v s="$start" -v e="$end" -v a="$answers" -v m="$(cat "$work/peak")" 'BEGIN {
  t = e - s
  printf "%d questions in %.2f s: %.0f questions/s; %d answer lines; peak memory %d KiB\n", n, t, n / t, a, m
}'
