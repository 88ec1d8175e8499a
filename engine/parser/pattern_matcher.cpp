// The parser's pattern interpreter: the tests it hands entries to, the matcher that reads
// a pattern over a view, and the replacement applier with its category setter.
#include "engine/parser/parser.h"

#include <algorithm>
#include <cstring>

#include "engine/pattern/pattern_reader.h"
#include "kernel/charset.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

using namespace pattern_detail;

namespace {

// The entry of a gap's target from j on, below limit (the category string's NUL or a
// null entry ends the search too); -1 when there is none.
int find_gap_target(CParser& parser, in_word* const* arr, const unsigned char* cs, int j, int limit,
                    const gap_target& t) {
  switch (t.what) {
    case gap_target::kind::set:
      for (int k = j; k < limit && cs[k] != '\0'; ++k) {
        if (std::memchr(t.text, cs[k], static_cast<std::size_t>(t.length)) != nullptr) return k;
      }
      return -1;
    case gap_target::kind::word:
      for (int k = j; k < limit && arr[k] != nullptr; ++k) {
        if (parser.MatchLiteral(literal_record(arr[k]), t.text) != 0) return k;
      }
      return -1;
    case gap_target::kind::label:
      for (int k = j; k < limit && arr[k] != nullptr; ++k) {
        if (has_label(literal_record(arr[k]), t.text)) return k;
      }
      return -1;
    case gap_target::kind::run:
      if (t.length == 0) return j;
      for (int k = j; k + t.length <= limit && cs[k] != '\0'; ++k) {
        int i = 0;
        // The run holds no NUL, so the comparison stops at the string's end at the latest.
        while (i < t.length && cs[k + i] == static_cast<unsigned char>(t.text[i])) ++i;
        if (i == t.length) return k;
      }
      return -1;
  }
  return -1;
}

// Whether a single element (not a gap, a negation or a "$" set) passes on entry j, w.
// Single elements read the records.
bool entry_passes(CParser& parser, int j, const in_word* w, const pattern_element& e, bool negated) {
  switch (e.what) {
    case pattern_element::kind::set: {
      const category_set& s = e.set;
      const bool in_set = std::memchr(s.chars, w->cat, static_cast<std::size_t>(s.length)) != nullptr;
      return (s.length == 0 || in_set != negated) &&
             (s.alt_count == 0 ||
              (parser.MatchAlternatives(static_cast<int16_t>(j), s.alts, s.alt_count) != 0) != negated);
    }
    case pattern_element::kind::word:
      return (parser.MatchLiteral(literal_record(w), e.text) != 0) != negated;
    case pattern_element::kind::label:
      return has_label(literal_record(w), e.text) != negated;
    case pattern_element::kind::noun_mark:
      return (w->cat == 'N' && ((w->egram.feat4 | w->rgram.feat4) & kFeat4NounMark) != 0) != negated;
    case pattern_element::kind::category:
      return (w->cat == e.category) != negated;
    case pattern_element::kind::negation:
    case pattern_element::kind::gap:
      break;
  }
  return false;
}

// The entries a gap and its target consume from j, or -1 when the gap fails. Gaps read
// the category string.
int gap_consumed(CParser& parser, in_word* const* arr, const unsigned char* cs, int j, int limit,
                 const pattern_element& e, bool negated) {
  const category_set& s = e.set;
  const int k = find_gap_target(parser, arr, cs, j, limit, e.target);
  if (k < 0) return -1;
  const int length = k - j;
  bool passes = true;
  if (length == 0) {
    passes = !negated;
  } else if (s.chars[0] != '$') {
    char gap[kCategoryStringSize];
    std::memcpy(gap, cs + j, static_cast<std::size_t>(length));
    gap[length] = '\0';
    const bool sets =
        s.length == 0 || (negated ? parser.AnyInSet(s.chars, gap) == 0 : parser.AllInSet(s.chars, gap) != 0);
    passes = sets && (s.alt_count == 0 ||
                      (parser.MatchGapAlternatives(static_cast<int16_t>(j), static_cast<int16_t>(length),
                                                   s.alts, s.alt_count) != 0) != negated);
  }
  if (!passes) return -1;
  return length + (e.target.what == gap_target::kind::run ? e.target.length : 1);
}

// The category change of SetCategory, on any record.
void set_record_category(in_word* w, unsigned char y) {
  if (w->seg_cat == 0) w->scat = w->cat;
  w->cat = y;
  if (w->seg_cat != 0) {
    w->scat = w->seg_cat;
    w->seg_cat = y;
  }
}

// Replaces the translation at w's cursor by text (length characters), cut to the room
// left in tr_text. A cursor outside the buffer is put back at its start first.
void write_translation(in_word* w, const char* text, int length) {
  if (w->tr_cur == nullptr || w->tr_cur < w->tr_text || w->tr_cur >= w->tr_text + kTrTextSize) {
    w->tr_cur = w->tr_text;
  }
  const int room = static_cast<int>(w->tr_text + kTrTextSize - 1 - w->tr_cur);
  const int n = std::min({length, kTextReplacementLimit, room});
  std::memcpy(w->tr_cur, text, static_cast<std::size_t>(n));
  w->tr_cur[n] = '\0';
}

// One walk of a replacement text over the entries of a match, one character per entry;
// the pattern is walked alongside only to find the gap of a "$".
class replacement_walk {
 public:
  replacement_walk(CParser& parser, in_word** arr, unsigned char* cs, int start, int last,
                   const char* pattern, const char* repl)
      : parser_(parser), arr_(arr), cs_(cs), j_(start), last_(last), pp_(pattern), rp_(repl) {}

  // Applies the next replacement character (a gap's run takes several); false when the
  // walk ends.
  bool Step() {
    if (*rp_ == '\0' || !EntryThere()) return false;
    const auto x = static_cast<unsigned char>(*rp_);
    if (x == '.') {
      ++rp_;
      ++j_;
      return true;
    }
    if (x == '$') {
      ++rp_;
      return Gap();
    }
    parser_.BeforeSetCategory(static_cast<int16_t>(j_), rp_);
    if (x == '@') {
      ++rp_;
    } else if (x == '`') {
      if (!Text()) return false;
    } else {
      if (x == ' ') parser_.dirty = 1;  // a deleted word, dropped by the next rebuild
      parser_.SetCategory(static_cast<int16_t>(j_), rp_);
      cs_[j_] = x;
      ++rp_;
    }
    ++j_;
    return true;
  }

 private:
  bool EntryThere() const { return j_ <= last_ && arr_[j_] != nullptr; }

  // The gap of a "$" keeps its categories; the walk goes on at the element after it.
  bool Gap() {
    const char* e = next_gap(pp_);
    if (e == nullptr) return false;
    gap_target t;
    pp_ = read_gap_target(e, t);
    if (pp_ == nullptr) return false;
    if (t.what != gap_target::kind::run) {
      const int k = find_gap_target(parser_, arr_, cs_, j_, last_ + 1, t);
      if (k < 0) return false;
      j_ = k;  // the next character applies to the element's entry
      return true;
    }
    if (t.length == 0) return *pp_ != '\0';  // a gap that ends the pattern changes nothing
    const int k = find_gap_target(parser_, arr_, cs_, j_, kViewEntries, t);
    if (k < 0) return false;
    j_ = k;
    return Run(t.length);
  }

  // One replacement character per entry of a gap's run of length n.
  bool Run(int n) {
    for (int r = 0; r < n; ++r) {
      if (*rp_ == '\0' || !EntryThere()) return false;
      const auto y = static_cast<unsigned char>(*rp_);
      if (y == '`' || y == '$') break;  // left to the walk outside the run
      if (y != '.' && y != '@') {
        parser_.SetGapCategory(static_cast<int16_t>(j_), rp_);
        cs_[j_] = y;
        if (y == ' ') parser_.dirty = 1;
      }
      ++rp_;
      ++j_;
    }
    return true;
  }

  // A backquoted text for the entry's translation (its key word's, when it has one),
  // with a category first when it starts with one; false, with nothing changed, when it
  // is unterminated.
  bool Text() {
    in_word* target = arr_[j_]->link_word != nullptr ? arr_[j_]->link_word : arr_[j_];
    const auto y = static_cast<unsigned char>(rp_[1]);
    const char* text = rp_ + 1;
    bool set_category = false;
    if (y == '`') {
      // An empty text.
    } else if (y == '?' || y == '@') {
      text = rp_ + 2;
    } else if (y != '\0' && parser_.IsLetter(rp_ + 1) == 0) {
      set_category = true;
      text = rp_ + 2;
    }
    const char* close = y == '\0' ? nullptr : std::strchr(text, '`');
    if (close == nullptr) return false;
    if (set_category) {
      set_record_category(target, y);
      cs_[j_] = y;
    }
    write_translation(target, text, static_cast<int>(close - text));
    rp_ = close + 1;
    return true;
  }

  CParser& parser_;
  in_word** arr_;
  unsigned char* cs_;
  int j_;
  const int last_;
  const char* pp_;
  const char* rp_;
};

}  // namespace

// ---- literal and set tests ----

int16_t CParser::MatchLiteral(const in_word* w, const char* text) {
  if (w == nullptr || text == nullptr) return 0;
  // Most words differ from the text in their first byte already: bytes equal but for the
  // case of a letter differ in bit 0x20 at most.
  const unsigned char first = byte_of(text[0]);
  if (((byte_of(w->src[0]) ^ first) & 0xDF) == 0 && equal_ignoring_case(w->src, text)) return 1;
  return w->lemma != nullptr && byte_of(w->lemma[0]) == first && std::strcmp(w->lemma, text) == 0 ? 1 : 0;
}

int16_t CParser::IsLetter(const char* text) {
  if (text == nullptr) return 0;
  return isruoemalpha(static_cast<unsigned char>(text[0])) != 0 ? 1 : 0;
}

int16_t CParser::AllInSet(const char* set, const char* text) {
  if (set == nullptr || text == nullptr) return 0;
  for (; *text != '\0'; ++text) {
    if (std::strchr(set, *text) == nullptr) return 0;
  }
  return 1;
}

int16_t CParser::AnyInSet(const char* set, const char* text) {
  if (set == nullptr || text == nullptr) return 0;
  for (; *text != '\0'; ++text) {
    if (std::strchr(set, *text) != nullptr) return 1;
  }
  return 0;
}

int16_t CParser::MatchAlternatives(int16_t i, const char (*alternatives)[kAlternativeSize], int16_t n) {
  if (i < 0 || i >= kWordArraySize || words[i] == nullptr || alternatives == nullptr) return 0;
  const in_word* w = literal_record(words[i]);
  const int tried = std::min<int>(n, kAlternativeCount);
  for (int a = 0; a < tried; ++a) {
    if (std::strchr(alternatives[a], ')') != nullptr && has_label(w, alternatives[a])) return 1;
    if (MatchLiteral(w, alternatives[a]) != 0) return 1;
  }
  return 0;
}

int16_t CParser::MatchGapAlternatives(int16_t first, int16_t length,
                                      const char (*alternatives)[kAlternativeSize], int16_t n) {
  for (int i = first; i < first + length; ++i) {
    if (MatchAlternatives(static_cast<int16_t>(i), alternatives, n) != 0) return 1;
  }
  return 0;
}

// ---- the matcher ----

int16_t CParser::MatchA(int16_t start, const char* pattern) {
  return Match(words, cats, start, count, pattern);
}

int16_t CParser::MatchB(int16_t start, const char* pattern) {
  return Match(words_b, cats_b, start, count_b, pattern);
}

int16_t CParser::Match(in_word** arr, unsigned char* cs, int16_t start, int16_t n, const char* pattern) {
  if (arr == nullptr || cs == nullptr || pattern == nullptr || start < 0) return 0;
  const int limit = std::min<int>(n, kViewEntries);
  int j = start;
  bool negated = false;
  pattern_element element;
  const char* p = pattern;
  while (*p != '\0') {
    if (j >= limit || arr[j] == nullptr) return 0;
    p = read_element(p, element);
    if (p == nullptr) return 0;
    if (element.what == pattern_element::kind::negation) {
      negated = true;
      continue;
    }
    if (element.what == pattern_element::kind::set && element.set.only_dollar) {
      ++j;  // the negation stays pending for the next element
      continue;
    }
    int consumed = 1;
    if (element.what == pattern_element::kind::gap) {
      consumed = gap_consumed(*this, arr, cs, j, limit, element, negated);
      if (consumed < 0) return 0;
    } else if (!entry_passes(*this, j, arr[j], element, negated)) {
      return 0;
    }
    j += consumed;
    negated = false;
  }
  // A pattern that consumed nothing would hand back an end before its start.
  if (j == start) return 0;
  return static_cast<int16_t>(j - 1);
}

// ---- the replacement applier ----

void CParser::SetCategory(int16_t i, const char* t) {
  if (i < 0 || i >= kWordArraySize || words[i] == nullptr || t == nullptr) return;
  set_record_category(words[i], static_cast<unsigned char>(t[0]));
}

int16_t CParser::ApplyReplacementA(int16_t start, int16_t end, const char* pattern, const char* repl) {
  return ApplyReplacement(words, cats, start, end, pattern, repl);
}

int16_t CParser::ApplyReplacement(in_word** arr, unsigned char* cs, int16_t start, int16_t end,
                                  const char* pattern, const char* repl) {
  dirty = 0;
  if (repl == nullptr || arr == nullptr || cs == nullptr || start < 0) return dirty;
  replacement_walk walk(*this, arr, cs, start, std::min<int>(end, kViewEntries - 1), pattern, repl);
  while (walk.Step()) {
  }
  return dirty;
}

}  // namespace pexora
