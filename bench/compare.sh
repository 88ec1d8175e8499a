#!/usr/bin/env bash
# Words per second of pexora and of Apertium's English-Spanish pair (`apertium -u eng-spa`,
# Debian package apertium-eng-spa) on the same generated files, in one run: 10,000
# questions and 10,000 plain sentences over the words of the sample dictionary, then
# sentences of 5, 20, 50, 200 and 1,000 words (100,000 words at each length). Each
# program reads each file in turn, several rounds; the medians give the figures.
# Usage: bench/compare.sh [build directory] [rounds]   (defaults: build, 5)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
rounds=${2:-5}
count=10000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

words_of() { grep -E "^[a-z]+\*$1" data/dictionaries/basedeen.txt | cut -d'*' -f1 | sort -u; }
mapfile -t nouns < <(words_of N)
mapfile -t adjectives < <(words_of A)
[ ${#adjectives[@]} -gt 0 ] || adjectives=(big)

for ((i = 0; i < count; i++)); do
  noun=${nouns[i % ${#nouns[@]}]}
  if ((i % 2)); then echo "Where is a $noun?"; else echo "What is a $noun?"; fi
done > "$work/questions.txt"

for ((i = 0; i < count; i++)); do
  a=${nouns[i % ${#nouns[@]}]}
  b=${nouns[(i * 7 + 3) % ${#nouns[@]}]}
  adj=${adjectives[i % ${#adjectives[@]}]}
  case $((i % 4)) in
    0) echo "The $a is $adj." ;;
    1) echo "A $a sees the $b." ;;
    2) echo "The $a and the $b are here." ;;
    3) echo "He has a $adj $a." ;;
  esac
done > "$work/sentences.txt"

# Sentences of n words, 100,000 words in all: a clause of five words, and as many more
# clauses of five joined by "and" as the length asks.
for n in 5 20 50 200 1000; do
  for ((i = 0; i < 100000 / n; i++)); do
    a=${nouns[i % ${#nouns[@]}]}
    b=${nouns[(i * 7 + 3) % ${#nouns[@]}]}
    line="A $a sees the $b"
    for ((c = 1; c < n / 5; c++)); do
      x=${nouns[(i * 13 + c * 5) % ${#nouns[@]}]}
      adj=${adjectives[(i + c) % ${#adjectives[@]}]}
      line+=" and the $x is $adj"
    done
    echo "$line."
  done > "$work/length-$n.txt"
done

have_apertium=1
if ! command -v apertium > /dev/null || ! apertium -l 2> /dev/null | grep -x '[[:space:]]*eng-spa' > /dev/null; then have_apertium=0; fi

# Seconds of one run of a command reading a file; no console, no picture program.
seconds() {
  local input=$1
  shift
  local start end
  start=$(date +%s.%N)
  env PATH=/usr/bin:/bin setsid "$@" < "$input" > /dev/null 2>&1
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f\n", e - s }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

pexora=("$build/pexora")
apertium_cmd=(apertium -u eng-spa)
for file in questions sentences length-5 length-20 length-50 length-200 length-1000; do
  input="$work/$file.txt"
  words=$(wc -w < "$input")
  : > "$work/p" && : > "$work/a"
  for ((r = 0; r < rounds; r++)); do
    seconds "$input" "${pexora[@]}" >> "$work/p"
    if ((have_apertium)); then seconds "$input" "${apertium_cmd[@]}" >> "$work/a"; fi
  done
  p=$(median < "$work/p")
  if ((have_apertium)); then
    a=$(median < "$work/a")
    awk -v f="$file" -v w="$words" -v p="$p" -v a="$a" 'BEGIN {
      printf "%-11s %d words: pexora %.3f s (%.0f words/s), apertium %.3f s (%.0f words/s), ratio %.1f\n",
             f, w, p, w / p, a, w / a, a / p }'
  else
    awk -v f="$file" -v w="$words" -v p="$p" 'BEGIN {
      printf "%-11s %d words: pexora %.3f s (%.0f words/s); apertium eng-spa not installed\n", f, w, p, w / p }'
  fi
done

# Peak memory of the questions run, and the time of a run of one question.
if [ -x /usr/bin/time ]; then
  env PATH=/usr/bin:/bin setsid /usr/bin/time -f '%M' -o "$work/peak" "${pexora[@]}" < "$work/questions.txt" > /dev/null 2>&1
  echo "peak memory (questions): $(cat "$work/peak") KiB"
fi
# One question from start to end: 100 launches in a row, timed by the shell's own clock
# (no process is started to read the time), in the median of 7 such batches; the same
# launches of a program that does nothing (/bin/true) show what launching itself takes here.
echo "What is a tree?" > "$work/one.txt"
batch() {
  env PATH=/usr/bin:/bin setsid bash -c '
    TIMEFORMAT=%R
    { time for ((i = 0; i < 100; i++)); do "$@" < "$0" > /dev/null 2>&1; done; } 2>&1' "$work/one.txt" "$@"
}
: > "$work/one"
: > "$work/launch"
for ((r = 0; r < 7; r++)); do
  batch "${pexora[@]}" >> "$work/one"
  batch /bin/true >> "$work/launch"
done
awk -v t="$(median < "$work/one")" -v l="$(median < "$work/launch")" 'BEGIN {
  printf "one question, start to end: %.1f ms (the same launch of true: %.1f ms, so the program %.1f ms)\n",
         t * 10, l * 10, (t - l) * 10 }'
