// The look-up of one word of a sentence: its fixed order of attempts (the word itself, the
// combinations of a word without an entry, the verbatim word, the stem after an ending,
// and the prefix split or the split at a hyphen or slash), and the state they share.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/finder.h"
#include "engine/finder_internal.h"
#include "kernel/queue.h"
#include "kernel/word_record.h"

namespace pexora {

// The look-up of one word: the state that the stages share for one call of
// CFinder::LookUpWord, which is its only user.
class WordLookUp {
 public:
  WordLookUp(CFinder& finder, QUE* sentence, in_word* w, in_word** last)
      : f_(finder),
        sentence_(sentence),
        w_(w),
        last_(last),
        sys_(finder.dic_system),
        q_(finder.dic_queue),
        memo_(remembered_of(finder.dic_system, finder.dic_queue)) {}

  in_word* Run();

 private:
  enum class step { finished, no_entry, verbatim, ending, split, restart, exact };

  void StartCycle();
  step Exact();
  step NoEntry();
  step Verbatim();
  step Ending();
  step Split();
  // The base form T of an article: its lemma, its own article and the combinations that
  // begin with it. D is the dictionary that answered the word; same the text that needs
  // no second look-up; gram_empty tells whether the word's article left no text after its
  // grammar. True when a combination was applied (result_ holds the record).
  bool BaseForm(char* t, char* l, dic_handler* d, const char* same, bool gram_empty,
                const char* marker);
  // The first line of the combinations that begin with key ("word "), searched in the
  // queue: the dictionary text is sorted by bytes, so those lines stand before the word's
  // own line, not after it.
  char* CombinationLines(const char* key, int16_t search_mode);
  // Follows a cross reference to target; false when the chain has grown too long.
  bool TakeReference(const char* target);
  char* AccentVariant(char* body);
  void LogUnknown(const char* text);
  in_word* Done() {
    *last_ = w_;
    return next_word(w_);
  }
  // Makes h the answering dictionary of the queue, its successor the next one searched.
  void Remember(dic_handler* h);
  void Forget() { Remember(nullptr); }
  // The ending stage's walk over the lines of one dictionary; the walk is found again
  // after every search that moved the dictionary's cursor.
  char* NextWalkLine();

  CFinder& f_;
  QUE* sentence_;  // the queue that w_ belongs to
  in_word* w_;
  in_word** last_;
  dic_system* sys_;
  QUE* q_;
  remembered_dic memo_;
  in_word* result_ = nullptr;

  char key_[kLookUpKeySize + 1] = {};  // 79 characters, and room for a trailing blank
  int16_t wlen_ = 0;
  uint8_t colon_ = 0;
  int16_t go_on_ = 1;
  bool contraction_done_ = false;
  bool search_rest_ = false;
  bool split_done_ = false;
  int references_ = 0;

  // Ending stage.
  uint8_t ending_cat_ = 0;
  std::size_t stemlen_ = 0;
  int16_t dmode_ = 1;
  dic_handler* walk_dic_ = nullptr;
  char walk_key_[kWordBufSize] = {};
  int16_t walk_mode_ = 0;
  int walked_ = 0;
  bool walk_moved_ = false;
};

}  // namespace pexora
