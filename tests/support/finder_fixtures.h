// What the suites of the finder share: an application object with its settings set to
// their defaults, and a base finder whose application of combinations only records what
// it was given.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/lookup/finder.h"
#include "kernel/word_record.h"

namespace pexora::testing_support {

// The application object with cleared settings and their defaults; library, when given,
// is its library directory. The sentence queue is released at the end.
class test_application {
 public:
  explicit test_application(const char* library = nullptr) {
    engine.ClearSettings();
    engine.SetDefaults();
    if (library != nullptr) engine.SetLibraryDir(library);
  }
  ~test_application() { clrtrans(&engine.sentence_queue); }
  test_application(const test_application&) = delete;
  test_application& operator=(const test_application&) = delete;

  char program[8] = "pexora";
  char* args[2] = {program, nullptr};
  CEngine engine{1, args};
};

// A record made by enque_word or enque_dlm, released with all it owns.
inline void release_record(in_word* r) {
  free_wrd(r);
  std::free(r);
}

// What a combination that the look-up applied was given.
struct applied_combination {
  std::string text;
  std::string end_word;
  std::string gap;
  int16_t mode = -1;
};

// The base finder with a stand-in for the language finder's combination handler: it
// records what it was given, releases the gap word and goes on after the last matched
// word.
class CombinationRecorder : public CFinder {
 public:
  CombinationRecorder() : CFinder("DE") {}
  in_word* HandleWc(char* text, in_word*, in_word** last, in_word* end_word, in_word* gap, int16_t m,
                    QUE* = nullptr) override {
    applied.push_back({text, end_word->src, gap != nullptr ? gap->src : "", m});
    if (gap != nullptr) release_record(gap);
    *last = end_word;
    return next_word(end_word);
  }
  std::vector<applied_combination> applied;
};

}  // namespace pexora::testing_support
