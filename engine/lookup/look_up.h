// The look-up of one word of a sentence: its fixed order of attempts (the word itself, the
// combinations of a word without an entry, the verbatim word, the stem after an ending,
// and the prefix split or the split at a hyphen or slash), and the state they share.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/lookup/finder.h"
#include "engine/lookup/finder_internal.h"
#include "kernel/queue.h"
#include "kernel/word_record.h"

namespace pexora {

// The look-up of one word: the state that the attempts share for one call of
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

  // The record at which the sentence walk goes on.
  in_word* Run();

 private:
  // The attempt that comes next; finished when result_ holds the answer.
  enum class stage { finished, no_entry, verbatim, ending, split, restart, exact };

  // The article of the word itself, read from its copy in the entry buffer.
  struct own_article {
    char* lemma;            // the lemma text, or the headword
    char* base;             // the base form, or null
    const char* gram_rest;  // what the grammar attach left of the body, or null
  };

  // What the walk over one dictionary's lines that begin with the stem found.
  struct stem_match {
    dic_handler* dic = nullptr;     // the dictionary walked
    bool single = false;            // a one-word headword answered the stem
    bool multi = false;             // a combination headword answered before any one-word one
    int16_t article = -1;           // the entry buffer that holds the chosen article
    int16_t answer = -1;            // the last line's answer: -1 none, else WordMorphFlexFound's
    bool reference = false;         // the chosen line was a cross reference, now followed
    char tried[kWordBufSize] = {};  // the combination key tried last in this walk
    // A one-word headword was chosen and the last line answered with a listed flexion:
    // no later line can answer better.
    bool complete() const { return article == 2 && answer == 3; }
  };

  // One line of the walk as the test of the stem left it.
  struct stem_line {
    const char* body;  // after the star
    bool one_word;
    uint8_t letter;  // the category letter of the body
  };

  void StartCycle();

  // The word itself: its article, cross references, combinations and base form.
  stage Exact();
  own_article ReadOwnArticle(char* own, char* star);
  // The combinations that begin with the word; true when one was applied.
  bool WordCombination(dic_handler* d);
  void FinishWithOwnArticle(const own_article& a, dic_handler* d);

  // The combinations that begin with a word without an entry of its own, and the
  // contraction of the word.
  stage NoEntry();
  // Short and dotted words, taken verbatim.
  stage Verbatim();

  // The stem after a stripped ending, dictionary by dictionary.
  stage Ending();
  std::optional<stage> StripEnding();
  char* FirstStemLine();
  void StartWalk(dic_handler* d);
  // Walks the lines of one dictionary that begin with the stem, from current on; a
  // stage when the look-up ends in the walk.
  std::optional<stage> WalkStemLines(char* current, stem_match& m);
  stem_line TestStemLine(char* line, stem_match& m);
  // The combinations of the headword that answered last, once a walk; true when one was
  // applied.
  bool HeadwordCombination(stem_match& m);
  // The line after the combinations just tried; its headword becomes the one tried next.
  char* PassTriedLines(const stem_match& m, int16_t keylen);
  // The article chosen in one dictionary; true when the look-up ended with it.
  bool TakeChosenArticle(const stem_match& m);
  // The first line of the stem in the next dictionary, or in the same one again after a
  // cross reference.
  char* NextStemLine(const stem_match& m);

  // A listed prefix, a split at "-" or "/", or the unknown word.
  stage Split();
  void SplitAt(char* mark);
  void CutToFirstPart(in_word* mark_record, const char* whole);
  void ResetSplitWord();
  void LinkRest(in_word* mark_record, const char* whole);

  // The base form of an article: its lemma, its own article and the combinations that
  // begin with it. d is the dictionary that answered the word; same the text that needs
  // no second look-up; gram_empty tells whether the word's article left no text after its
  // grammar. True when a combination was applied (result_ holds the record).
  bool BaseForm(char* base, dic_handler* d, const char* same, bool gram_empty, const char* marker);
  // Applies the longest combination whose lines begin with key (a word and a blank),
  // searched with search_mode; the record at which the walk goes on, or null.
  // The record at which the walk goes on after an applied combination (null at the end of
  // the sentence); empty when none was applied.
  std::optional<in_word*> Applied(in_word* next) const;
  std::optional<in_word*> ApplyCombination(char* key, int16_t search_mode, const char* marker,
                                           int16_t apply_mode);
  // The first line of the combinations that begin with key ("word "), searched in the
  // queue: the dictionary text is sorted by bytes, so those lines stand before the word's
  // own line, not after it.
  char* CombinationLines(const char* key, int16_t search_mode);
  // Follows a cross reference to target; false when the chain has grown too long.
  bool TakeReference(const char* target);
  char* AccentVariant(char* body);
  void LogUnknown(const char* text);
  in_word* Done() { return pass_record(w_, last_); }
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
