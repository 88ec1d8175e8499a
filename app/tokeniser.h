// The tokeniser: the text of one sentence (or of one line for the bullet check) into word
// records, and its state across tokens and lines: the open span of untranslated text and
// its transliteration, the mark of a line that holds markers, and the markup waiting for
// the next record.
#pragma once
#include <cstdint>

#include "kernel/queue.h"
#include "kernel/settings.h"

namespace pexora {

struct in_word;
class recoder;
class dictionary_store;

class word_tokeniser {
 public:
  word_tokeniser(const engine_settings& settings, const recoder& recoding, dictionary_store& dictionaries)
      : settings_(settings), recoding_(recoding), dictionaries_(dictionaries) {}

  // The records appended to queue; the number of words. With kind '=' the text is a
  // line of the bullet check, whose markers only mark the line.
  int16_t Tokenize(const char* text, QUE* queue, char kind);
  in_word* TokenizeWord(QUE* queue, const char* word, int16_t* count, int16_t* position);
  int16_t StartsWithPunct(const char* token) const;
  int16_t IsTrailingPunct(const char* p) const;

  // Everything forgotten, as a run's configuration begins; and the span, the line mark
  // and the waiting markup cleared, as the pipeline starts again.
  void Reset() { state_ = {}; }
  void ResetSpans();
  // A block of untranslated lines opens a span and its end closes it.
  void OpenSpan() { state_.span_open = 1; }
  void CloseSpan();
  void ClearLineMark() { state_.line_marked = 0; }

  int16_t span_open() const { return state_.span_open; }
  int16_t span_xliterate() const { return state_.span_xliterate; }
  int16_t line_marked() const { return state_.line_marked; }
  const char* pre_markup() const { return state_.pre_markup; }

 private:
  // One Tokenize call over its tokens, and the parts of one word.
  class token_pass;
  class word_splitter;

  struct spans {
    int16_t span_open = 0;
    int16_t line_marked = 0;
    int16_t span_xliterate = 0;
    char pre_markup[4] = {};
    char markup_scratch1[2] = {};
    char markup_scratch2[2] = {};
  };

  const engine_settings& settings_;
  const recoder& recoding_;
  dictionary_store& dictionaries_;
  spans state_;
};

}  // namespace pexora
