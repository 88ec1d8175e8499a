// Look-ups per second with dicfind on generated dictionaries, and the time to open them:
// 100,000 articles (too large to be held whole, so always read through the 2,048-byte
// window) and 1,500 articles (small enough for whole-text mode, to compare the two).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "kernel/dictionary_builder.h"
#include "kernel/dictionary_file.h"

namespace {

// Owns the temporary dictionary file at path: the constructor writes it and the destructor removes
// it, so a copy would delete the file under the original. After construction, words holds the
// headwords in look-up order, not sorted.
struct generated_dictionary {
  std::string path;
  std::vector<std::string> words;
  int16_t depth;

  generated_dictionary(int articles, int16_t index_depth) : depth(index_depth) {
    // The fixed seed makes runs on one standard library use the same words and the same look-up
    // order.
    std::mt19937 random(42);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::uniform_int_distribution<int> length(3, 12);
    std::vector<std::string> lines;
    while (static_cast<int>(words.size()) < articles) {
      std::string word;
      for (int n = length(random); n > 0; --n) word += static_cast<char>(letter(random));
      words.push_back(word);
    }
    // std::unique drops only adjacent repeats, so the sort must come first. Repeats were counted
    // above, so fewer than articles words may remain.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    // The word abc gives the line "abc*Nabc-translation".
    for (const std::string& w : words) lines.push_back(w + "*N" + w + "-translation");
    char pattern[] = "/tmp/pexora-bench-XXXXXX";
    int fd = mkstemp(pattern);
    close(fd);
    path = pattern;
    pexora::dic_build_options options;
    options.depth = depth;
    std::size_t bad = 0;
    pexora::dic_build_file(path.c_str(), std::move(lines), options, &bad);
    // Shuffled only after the lines were built, so look-ups do not run through the headwords
    // alphabetically.
    std::shuffle(words.begin(), words.end(), random);
  }
  ~generated_dictionary() { unlink(path.c_str()); }
};

// Index 0: 100,000 articles; 1: 1,500 articles.
generated_dictionary& dictionary(int64_t size, int64_t depth) {
  // The first call builds all four, whichever is asked for; both benchmarks call this before their
  // timed loop, so building is not measured.
  static generated_dictionary large2(100000, 2), large3(100000, 3), small2(1500, 2), small3(1500, 3);
  if (size == 0) return depth == 3 ? large3 : large2;
  return depth == 3 ? small3 : small2;
}

void BM_Open(benchmark::State& state) {
  const generated_dictionary& d = dictionary(state.range(2), state.range(1));
  for (auto _ : state) {
    pexora::dic_handler* h = pexora::dicopen(d.path.c_str(), static_cast<int16_t>(state.range(0)));
    benchmark::DoNotOptimize(h);
    // Closing is inside the loop, so the reported time covers open and close together.
    pexora::dicclose(h);
  }
}

void BM_Find(benchmark::State& state) {
  const generated_dictionary& d = dictionary(state.range(2), state.range(1));
  pexora::dic_handler* h = pexora::dicopen(d.path.c_str(), static_cast<int16_t>(state.range(0)));
  if (h == nullptr) {
    state.SkipWithError("the dictionary did not open");
    return;
  }
  std::size_t i = 0, found = 0;
  for (auto _ : state) {
    found += pexora::dicfind(h, d.words[i].c_str(), 0) != nullptr ? 1 : 0;
    // Wraps to the first word once all were looked up; words must not be empty, or the remainder
    // divides by zero.
    i = (i + 1) % d.words.size();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
  // The share of look-ups that returned an article: 1 means every one did, 0.5 half.
  state.counters["found"] =
      benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
  pexora::dicclose(h);
}

// Mode 1 reads the whole text into memory, mode 0 reads through the 2,048-byte window.
BENCHMARK(BM_Open)
    ->ArgNames({"mode", "depth", "small"})
    ->Args({0, 2, 0})
    ->Args({0, 3, 0})
    ->Args({1, 2, 1})
    ->Args({0, 2, 1});
BENCHMARK(BM_Find)
    ->ArgNames({"mode", "depth", "small"})
    ->Args({0, 2, 0})
    ->Args({0, 3, 0})
    ->Args({1, 2, 1})
    ->Args({0, 2, 1})
    ->Args({1, 3, 1})
    ->Args({0, 3, 1});

}  // namespace

BENCHMARK_MAIN();
