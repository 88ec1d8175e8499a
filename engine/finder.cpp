// The finder base and the German-side finder: binding, and the two walks over a sentence.
#include "engine/finder.h"

#include <cstring>

#include "app/application.h"
#include "kernel/dictionary_file.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// Longest source text that is looked up; longer words keep the tokeniser's category.
constexpr int16_t kLongestLookedUpWord = 39;

bool wants_look_up(const in_word* w) {
  return w->kind == 'W' && (w->cat == '?' || w->state == 1) && w->srclen >= 1 &&
         w->srclen <= kLongestLookedUpWord && zq_dict_is_valid_en_word_begin(w->src) != 0;
}

}  // namespace

CFinder::CFinder(const char* code)
    : engine(nullptr),
      settings(nullptr),
      dic_system(nullptr),
      opened(0),
      sentence_queue(nullptr),
      language{},
      mode(0) {
  if (code != nullptr) std::strncpy(language, code, sizeof(language) - 1);
}

CFinder::~CFinder() = default;

int16_t CFinder::OpenFinder(CEngine* app) {
  if (opened != 0) CloseFinder();
  if (app == nullptr) {
    CloseFinder();
    return 0;
  }
  engine = app;
  dic_system = app->dic_system;
  settings = app->settings_ptr;
  sentence_queue = &app->sentence_queue;
  opened = 1;
  return 1;
}

// Holds no buffers: closing only marks the finder closed.
void CFinder::CloseFinder() { opened = 0; }

// Takes the word as it stands: nothing is looked up and the walk goes on after it.
in_word* CFinder::FindWord(int16_t look_up_mode, in_word* w, in_word** last) {
  mode = look_up_mode;
  if (last != nullptr) *last = w;
  return w != nullptr ? next_word(w) : nullptr;
}

int16_t CFinder::FindWords(int16_t look_up_mode, QUE* queue) {
  QUE* saved = sentence_queue;
  if (queue != nullptr) sentence_queue = queue;
  if (sentence_queue != nullptr && sentence_queue->head != nullptr) {
    auto* w = static_cast<in_word*>(sentence_queue->head);
    in_word* last = w;
    int counter = 0;
    while (w != nullptr) {
      // The numbers are one byte wide and wrap after 256 records.
      w->id = static_cast<int16_t>(counter & 0xFF);
      ++counter;
      if (wants_look_up(w)) {
        w = FindWord(look_up_mode, w, &last);
      } else {
        last = w;
        w = next_word(w);
      }
    }
  }
  sentence_queue = saved;
  return 1;
}

// Tries no combination candidate: the word stays as it is and the walk goes on after it.
in_word* CFinder::FindWordw(int16_t look_up_mode, in_word* w, in_word** last) {
  mode = look_up_mode;
  if (last != nullptr) *last = w;
  return w != nullptr ? next_word(w) : nullptr;
}

int16_t CFinder::FindWordsw(int16_t look_up_mode, QUE* queue) {
  QUE* saved = sentence_queue;
  if (queue != nullptr) sentence_queue = queue;
  mode = look_up_mode;
  if (sentence_queue != nullptr && sentence_queue->head != nullptr) {
    auto* w = static_cast<in_word*>(sentence_queue->head);
    in_word* last = w;
    while (w != nullptr) {
      if (w->kind == 'W' && w->link != 'w' && w->link != 'W') {
        w = FindWordw(look_up_mode, w, &last);
      } else {
        last = w;
        w = next_word(w);
      }
    }
  }
  sentence_queue = saved;
  return 1;
}



}  // namespace pexora
