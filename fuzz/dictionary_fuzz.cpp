// Fuzz target: a dictionary file. The input is the file's bytes; it is opened in window,
// whole-text and automatic mode, searched for fixed words and for the headwords it holds,
// walked line by line and its offsets dumped, and it is loaded into a dictionary system
// under two names, whose queue look-ups and walks run over it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "kernel/dictionary_file.h"
#include "kernel/dictionary_system.h"

namespace pexora {
namespace {

struct files {
  std::string main = fuzzing::scratch_file("fuzz.dic");
  // The same file under a second name, so that the system holds two handles of it.
  std::string second = fuzzing::scratch_file("second.dig");
  files() {
    fuzzing::write_file(main, "");
    if (symlink(main.c_str(), second.c_str()) != 0) second = main;
  }
};

const files& paths() {
  static const files f;
  return f;
}

// Where the dump of the offsets goes.
FILE* null_stream() {
  static FILE* const stream = std::fopen("/dev/null", "w");
  return stream;
}

// A walk yields at most one line per byte of the file; more is a walk that never ends.
void walk(dic_handler* h, std::size_t bound) {
  for (std::size_t n = 0; dicnext(h) != nullptr; ++n) {
    if (n > bound) std::abort();
  }
}

std::vector<std::string> words_for(std::string_view bytes) {
  std::vector<std::string> words = {"haus",
                                    "a",
                                    "zzz",
                                    "what",
                                    "\x8E"
                                    "pfel",
                                    "\xA0"
                                    "\xA1",
                                    "",
                                    "x*y",
                                    std::string(90, 'q')};
  fuzzing::headwords_of(bytes, 4, [&](std::string w) { words.push_back(std::move(w)); });
  return words;
}

void search(dic_handler* h, const std::vector<std::string>& words, std::size_t bound) {
  for (const std::string& word : words) {
    auto exact = fuzzing::exact_copy(word);
    for (int16_t mode : {0, 1, 2, -1}) {
      if (dicfind(h, exact.get(), mode) != nullptr) walk(h, bound);
    }
  }
  if (dicfind(h, nullptr, 0) != nullptr) walk(h, bound);
  for (int ch : {0, int{'a'}, int{'z'}, 0x8E, 0xA0}) {
    LetterOffsetX(h, ch);
    LetterNumberX(h, ch);
  }
  PrintAllOffsets(h, 0, null_stream());
}

// The dictionary of a queue that answered its last look-up.
dic_handler* answered(dic_system* sys, const QUE* queue) {
  if (queue == &sys->que1) return sys->q1_last;
  return queue == &sys->que2 ? sys->q2_last : sys->q3_last;
}

void system_walks(const std::vector<std::string>& words, std::size_t bound) {
  dic_system* sys = CreateDictionarySystem(1, "DEEN");
  if (sys == nullptr) return;
  dic_load(sys, 1, paths().main.c_str(), 0);
  dic_load(sys, 2, paths().second.c_str(), 1);
  // The reuse rule: the open handle comes back, or it is closed and opened anew.
  dic_load(sys, 3, paths().main.c_str(), 6);
  for (QUE* queue : {&sys->que1, &sys->que2, &sys->que3}) {
    for (const std::string& word : words) {
      auto exact = fuzzing::exact_copy(word);
      for (int16_t mode : {0, 1}) {
        if (dic_find(sys, queue, exact.get(), mode) != nullptr) walk(answered(sys, queue), bound);
        for (int n = 0; dic_get_next(sys, queue) != nullptr; ++n) {
          if (n > 8) std::abort();
        }
        dic_find_rest(sys, queue, exact.get(), mode);
      }
    }
  }
  for (int16_t n = 0; n <= 4; ++n) {
    int count = 0;
    for (dic_handler* h = dic_que_first(sys, n); h != nullptr; h = dic_que_next(sys)) {
      if (++count > 8) std::abort();
    }
    count = 0;
    for (dic_handler* h = dic_que_first(sys, 0); h != nullptr; h = dic_que_next_back(sys)) {
      if (++count > 8) std::abort();
    }
  }
  is_dic_que_dirty(sys);
  dic_unload(sys, paths().second.c_str(), 0);
  DestroyDictionarySystem(sys);
}

}  // namespace
}  // namespace pexora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace pexora;
  if (!fuzzing::write_file(paths().main, data, size)) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> words = words_for(bytes);
  const std::size_t bound = size + 16;
  for (int16_t mode : {0, 1, 6}) {
    if (dic_handler* h = dicopen(paths().main.c_str(), mode)) {
      search(h, words, bound);
      dicclose(h);
    }
  }
  dic_header header{};
  int32_t time = 0;
  dic_open_file_header(paths().main.c_str(), &header, &time);
  system_walks(words, bound);
  return 0;
}
