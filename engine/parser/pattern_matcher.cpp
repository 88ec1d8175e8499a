// The pattern matcher and the well-formedness check that shares its element reader, the
// replacement applier, the category setter and the rule loop that runs a table of
// patterns over the main word array.
#include "engine/pattern/pattern.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/parser/compiled_pattern.h"
#include "engine/parser/parser.h"
#include "engine/pattern/pattern_reader.h"
#include "kernel/charset.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

bool ends_run(char c) { return c == '`' || c == '~' || c == '<' || c == '[' || c == '!'; }

// Copies the text from p up to close into out (limit characters and a NUL), with a ")"
// added for a label. The position after close; null when close is missing or the text
// does not fit, which makes the element malformed.
const char* read_delimited(const char* p, char close, char* out, int limit, bool label) {
  int n = 0;
  for (; *p != close; ++p) {
    if (*p == '\0' || n >= limit) return nullptr;
    out[n++] = *p;
  }
  if (label) {
    if (n >= limit) return nullptr;
    out[n++] = ')';
  }
  out[n] = '\0';
  return p + 1;
}

}  // namespace

namespace pattern_detail {

const char* read_set(const char* p, char close, category_set& s) {
  s.length = 0;
  s.alt_count = 0;
  const char* begin = p;
  while (*p != '\0' && *p != close && *p != '`' && *p != '!') {
    const bool noun_group = p[0] == '_' && p[1] == 'N';
    const char* add = noun_group ? kNounGroupCategories : p;
    const int n = noun_group ? static_cast<int>(sizeof kNounGroupCategories) - 1 : 1;
    if (s.length + n > kSetLimit) return nullptr;
    std::memcpy(s.chars + s.length, add, static_cast<std::size_t>(n));
    s.length += n;
    p += noun_group ? 2 : 1;
  }
  s.chars[s.length] = '\0';
  s.only_dollar = p - begin == 1 && *begin == '$' && *p == close;
  while (*p != close) {
    if (*p == '\0') return nullptr;
    if (*p != '`' && *p != '!') {
      ++p;  // nothing between alternatives is read
      continue;
    }
    if (s.alt_count == kAlternativeCount) return nullptr;
    const char opener = *p;
    p = read_delimited(p + 1, opener, s.alts[s.alt_count], kAlternativeLimit, opener == '!');
    if (p == nullptr) return nullptr;
    ++s.alt_count;
    // Each alternative is followed by a separator, passed over unread; it must be there.
    if (*p == '\0') return nullptr;
    ++p;
  }
  return p + 1;
}

const char* read_gap_target(const char* p, gap_target& t) {
  const char* after = nullptr;
  if (*p == '[') {
    t.what = gap_target::kind::set;
    after = read_delimited(p + 1, ']', t.text, kGapElementLimit, false);
  } else if (*p == '`') {
    t.what = gap_target::kind::word;
    after = read_delimited(p + 1, '`', t.text, kGapElementLimit, false);
  } else if (*p == '!') {
    t.what = gap_target::kind::label;
    after = read_delimited(p + 1, '!', t.text, kGapElementLimit, true);
  } else {
    t.what = gap_target::kind::run;
    int n = 0;
    for (; *p != '\0' && !ends_run(*p); ++p) {
      if (n >= kGapRunLimit) return nullptr;
      t.text[n++] = *p;
    }
    t.text[n] = '\0';
    after = p;
  }
  if (after != nullptr) t.length = static_cast<int>(std::strlen(t.text));
  return after;
}

const char* read_element(const char* p, pattern_element& e) {
  switch (*p) {
    case '~':
      e.what = pattern_element::kind::negation;
      return p + 1;
    case '[':
      e.what = pattern_element::kind::set;
      return read_set(p + 1, ']', e.set);
    case '`':
      e.what = pattern_element::kind::word;
      return read_delimited(p + 1, '`', e.text, kWordElementLimit, false);
    case '!':
      e.what = pattern_element::kind::label;
      return read_delimited(p + 1, '!', e.text, kWordElementLimit, true);
    case '@':
      e.what = pattern_element::kind::noun_mark;
      return p + 1;
    case '<':
      e.what = pattern_element::kind::gap;
      p = read_set(p + 1, '>', e.set);
      return p == nullptr ? nullptr : read_gap_target(p, e.target);
    default:
      e.what = pattern_element::kind::category;
      e.category = static_cast<unsigned char>(*p);
      return p + 1;
  }
}

}  // namespace pattern_detail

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

// The gap a "$" of a replacement refers to: the first ">" or "$" from p, a "$" directly
// before ">" counting as that ">"; the position after it, or null when there is none.
const char* next_gap(const char* p) {
  if (p == nullptr) return nullptr;
  p = std::strpbrk(p, ">$");
  if (p == nullptr) return nullptr;
  if (p[0] == '$' && p[1] == '>') ++p;
  return p + 1;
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

bool pattern_well_formed(const char* pattern) {
  if (pattern == nullptr) return false;
  pattern_element element;
  bool negations_only = true;
  for (const char* p = pattern; *p != '\0';) {
    p = read_element(p, element);
    if (p == nullptr) return false;
    if (element.what != pattern_element::kind::negation) negations_only = false;
  }
  return !negations_only;
}

bool replacement_well_formed(const char* pattern, const char* replacement) {
  if (replacement == nullptr) return true;
  const char* pp = pattern;
  for (const char* rp = replacement; *rp != '\0';) {
    if (*rp == '`') {
      // A text replacement: an empty one, or one whose first character may be a category.
      if (rp[1] == '`') {
        rp += 2;
        continue;
      }
      const char* close = rp[1] == '\0' ? nullptr : std::strchr(rp + 2, '`');
      if (close == nullptr) return false;
      rp = close + 1;
      continue;
    }
    if (*rp == '$') {
      gap_target t;
      const char* e = next_gap(pp);
      pp = e == nullptr ? nullptr : read_gap_target(e, t);
      if (pp == nullptr) return false;
    }
    ++rp;
  }
  return true;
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

// ---- the rule loop ----

namespace {

// A buffer of up to N elements in place and more on the heap: most views are short, and
// the rule loop runs for every table of every sentence.
template <typename T, std::size_t N>
class view_buffer {
 public:
  view_buffer() = default;
  view_buffer(const view_buffer&) = delete;
  view_buffer& operator=(const view_buffer&) = delete;

  T* data() { return data_; }
  T& operator[](std::size_t i) { return data_[i]; }
  // At least n elements, those added value-initialised, those there kept.
  void grow(std::size_t n) {
    if (n <= size_) return;
    if (n > N) {
      if (heap_.empty()) heap_.assign(data_, data_ + size_);
      heap_.resize(n);
      data_ = heap_.data();
    } else {
      std::fill(data_ + size_, data_ + n, T());
    }
    size_ = n;
  }
  // n elements, all value-initialised.
  void clear_to(std::size_t n) {
    grow(n);
    std::fill(data_, data_ + n, T());
  }

 private:
  std::array<T, N> inline_;
  std::vector<T> heap_;
  T* data_ = inline_.data();
  std::size_t size_ = 0;
};

// How the rule loop matches the rows of a table: through their compiled forms, trying a
// row only where the index says it may begin and only in a view that holds what it asks,
// or through the pattern interpreter. Both find the same matches; the compiled forms leave
// out the calls of the parser's tests where a row cannot match.
class row_matcher {
 public:
  row_matcher(CParser& parser, const pattern_rule* table, rule_scan scan)
      : parser_(parser), table_(table), scan_(scan) {
    if (parser.matching == rule_matching::interpreted) return;
    compiled_ = static_compiled_table(table);
    if (compiled_ == nullptr) {
      own_ = std::make_unique<compiled_table>(table);
      compiled_ = own_.get();
    }
    words_ = compiled_->row_words();
  }

  // The first row from i on that may match in the view as it is now (the rows between
  // match nowhere in it); the terminator's index when there is none.
  int NextRow(int i) {
    if (compiled_ == nullptr) return i;
    const int n = compiled_->size();
    if (i >= n) return n;  // an empty table asks nothing of the view
    if (!known_) Survey();
    for (; i < n; ++i) {
      const uint64_t left = rows_[static_cast<std::size_t>(i >> 6)] >> (i & 63);
      if (left == 0) {
        i |= 63;  // none in the rest of this word
        continue;
      }
      i += __builtin_ctzll(left);
      if (i < n && compiled_->MayBeCovered(i, entry_bits_, string_bits_, word_bits_) &&
          compiled_->Covered(i, entries_, string_, words_present_.data())) {
        return i;
      }
    }
    return n;
  }

  // The first match of row i from entry start on that begins below bound: its end, with
  // start moved to its start; 0, with start at bound, when there is none.
  int16_t NextMatch(int i, int& start, int bound) {
    CParser& p = parser_;
    int j = start;
    int16_t end = 0;
    if (compiled_ == nullptr) {
      for (; j < bound && end == 0; ++j) {
        end = p.Match(p.words, p.cats, static_cast<int16_t>(j), p.count, table_[i].pattern);
      }
    } else {
      if (!known_) Survey();
      const int last = std::min(bound, limit_);
      const std::size_t word = static_cast<std::size_t>(i >> 6);
      const uint64_t bit = uint64_t{1} << (i & 63);
      for (; j < last && end == 0; ++j) {
        if ((begins_[static_cast<std::size_t>(j) * words_ + word] & bit) == 0) continue;
        end = compiled_->MatchBegun(p, p.words, p.cats, static_cast<int16_t>(j), p.count, i);
      }
    }
    start = end != 0 ? j - 1 : std::max(j, bound);
    return end;
  }

  // Match of row i from entry j of the main view alone.
  int16_t MatchAt(int i, int j) {
    CParser& p = parser_;
    if (compiled_ == nullptr)
      return p.Match(p.words, p.cats, static_cast<int16_t>(j), p.count, table_[i].pattern);
    return compiled_->Match(p, p.words, p.cats, static_cast<int16_t>(j), p.count, i);
  }

  // An action or a replacement ran, or the view was rebuilt: its entries are read again
  // when next asked.
  void Changed() { known_ = false; }

 private:
  // For every entry a match may begin at, the rows that may begin there, and the rows that
  // may begin at any of them; the categories and words of every entry a match may cover.
  // What an entry gave is read again only when the entry may have changed, and when no
  // entry has changed (nor the view's bounds or category string), what the entries gave
  // together stands as it was.
  void Survey() {
    const CParser& p = parser_;
    const int limit = std::max(std::min<int>(p.count, kViewEntries), 0);
    const int bound = std::min(p.count - scan_.bound_less, limit);
    const int from = std::max<int>(scan_.start, 0);
    if (surveyed_ && limit == limit_ && bound == bound_) {
      bool same = p.cats == nullptr || std::equal(p.cats + std::min(from, limit), p.cats + limit,
                                                  cats_seen_.data() + std::min(from, limit));
      for (int j = from; j < limit && same; ++j) same = Refresh(j);
      if (same) {
        known_ = true;
        return;
      }
    }
    limit_ = limit;
    bound_ = bound;
    entries_ = category_mask();
    string_ = category_mask();
    entry_bits_ = string_bits_ = word_bits_ = 0;
    readings_.grow(static_cast<std::size_t>(limit_));
    begins_.grow(static_cast<std::size_t>(limit_) * words_);
    cats_seen_.grow(static_cast<std::size_t>(limit_));
    rows_.clear_to(words_);
    words_present_.clear_to(static_cast<std::size_t>(compiled_->word_words()));
    for (int j = from; j < limit_; ++j) {
      if (p.cats != nullptr) {
        cats_seen_[static_cast<std::size_t>(j)] = p.cats[j];
        string_.Add(p.cats[j]);
        string_bits_ |= compiled_table::summary_bit(p.cats[j]);
      }
      Refresh(j);
      const in_word* w = p.words[j];
      if (w == nullptr) continue;
      entries_.Add(w->cat);
      entry_bits_ |= compiled_table::summary_bit(w->cat);
      const entry_reading& was = readings_[static_cast<std::size_t>(j)];
      for (uint32_t word : was.words) {
        if (word == compiled_table::kNoWord) continue;
        words_present_[word >> 6] |= uint64_t{1} << (word & 63);
        word_bits_ |= compiled_table::summary_bit(word);
      }
      if (j < bound_) or_rows(rows_.data(), begins_.data() + static_cast<std::size_t>(j) * words_, words_);
    }
    surveyed_ = true;
    known_ = true;
  }

  // Reads entry j again, and works out again the rows that may begin there when it is not
  // as it was: whether it was.
  bool Refresh(int j) {
    const CParser& p = parser_;
    const in_word* w = p.words[j];
    entry_reading& was = readings_[static_cast<std::size_t>(j)];
    uint64_t* at = begins_.data() + static_cast<std::size_t>(j) * words_;
    if (w == nullptr) {
      if (was.record == nullptr) return true;
      was = entry_reading{};
      std::fill_n(at, words_, 0);
      return false;
    }
    const in_word* next = j + 1 < limit_ ? p.words[j + 1] : nullptr;
    if (Reads(was, w, next)) return true;
    compiled_->RowsBeginningAt(w->cat, next != nullptr ? next->cat : -1, was.literal, at, was.words);
    return false;
  }

  // What the index reads of an entry: its record, category and word texts (as far as a
  // word's key reaches), and the next entry's category; and the word numbers it gave.
  // Made empty (all zero: no record), it is no entry's reading; left unmade, nothing.
  // Its fields are whole words, each written and read alone.
  struct entry_reading {
    const in_word* record;
    const in_word* literal;
    const char* lemma;
    uint64_t src;
    uint64_t lemma_text;
    uint64_t categories;  // the next entry's category (or none) and the entry's
    uint32_t words[2];
  };
  // The raw bytes, not the index's folded key: any change of the key changes them, and
  // they are read without a case mapping of each byte (the readings are made some 270
  // times a sentence).
  static uint64_t first_bytes(const char* text) {
    uint64_t bytes = 0;
    for (int i = 0; i < 8 && text[i] != '\0'; ++i)
      bytes |= uint64_t{static_cast<unsigned char>(text[i])} << (8 * i);
    return bytes;
  }
  static void or_rows(uint64_t* __restrict into, const uint64_t* __restrict from, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) into[k] |= from[k];
  }
  // Whether r is the reading of entry w (followed by next); when not, it becomes it, but
  // for its word numbers.
  static bool Reads(entry_reading& r, const in_word* w, const in_word* next) {
    const in_word* literal = pattern_detail::literal_record(w);
    const char* lemma = literal->lemma;
    const uint64_t src = first_bytes(literal->src);
    const uint64_t lemma_text = lemma != nullptr ? first_bytes(lemma) : 0;
    const uint64_t categories = uint64_t{next != nullptr ? next->cat + 1u : 0u} << 8 | w->cat;
    if (r.record == w && r.literal == literal && r.lemma == lemma && r.src == src &&
        r.lemma_text == lemma_text && r.categories == categories) {
      return true;
    }
    r.record = w;
    r.literal = literal;
    r.lemma = lemma;
    r.src = src;
    r.lemma_text = lemma_text;
    r.categories = categories;
    return false;
  }

  CParser& parser_;
  const pattern_rule* table_;
  const rule_scan scan_;
  const compiled_table* compiled_ = nullptr;
  std::unique_ptr<compiled_table> own_;  // a table that is not one of the static ones
  std::size_t words_ = 0;
  bool known_ = false;
  category_mask entries_;
  category_mask string_;
  uint64_t entry_bits_ = 0;  // the same, folded
  uint64_t string_bits_ = 0;
  uint64_t word_bits_ = 0;
  view_buffer<uint64_t, 16> words_present_;
  view_buffer<uint64_t, 16> rows_;
  view_buffer<uint64_t, 32 * 16> begins_;  // words_ an entry
  view_buffer<entry_reading, 32> readings_;
  view_buffer<unsigned char, 32> cats_seen_;  // the category string as last surveyed
  bool surveyed_ = false;
  int limit_ = 0;
  int bound_ = 0;
};

}  // namespace

std::optional<int16_t> CParser::RunRuleTable(const pattern_rule* table, rule_scan scan,
                                             const rule_action& action) {
  if (table == nullptr || cats == nullptr) return std::nullopt;
  row_matcher matcher(*this, table, scan);
  // A row that ends with dirty set is followed by a rebuild, which may change what the
  // next rows see: they are passed over only from a clean view.
  const auto next_row = [&](int i) { return dirty == 0 ? matcher.NextRow(i) : i; };
  for (int i = next_row(0); table[i].pattern != nullptr; i = next_row(i + 1)) {
    const pattern_rule* row = &table[i];
    // The bound is read afresh before every step, since actions change count.
    for (int j = scan.start; j < count - scan.bound_less;) {
      const int16_t end =
          scan.start_only ? matcher.MatchAt(i, j) : matcher.NextMatch(i, j, count - scan.bound_less);
      if (end == 0) break;
      rule_resume r = rule_resume::Replacement();
      if (row->op != 0 && action) r = action(*row, static_cast<int16_t>(j), end);
      int next = end + 1;
      bool row_ends = scan.start_only;
      switch (r.kind) {
        case rule_resume::how::replacement:
          ApplyReplacement(words, cats, static_cast<int16_t>(j), end, row->pattern, row->replacement);
          break;
        case rule_resume::how::replacement_at:
          ApplyReplacement(words, cats, static_cast<int16_t>(j), end, row->pattern, row->replacement);
          next = r.value;
          break;
        case rule_resume::how::replacement_then_row_end:
          ApplyReplacement(words, cats, static_cast<int16_t>(j), end, row->pattern, row->replacement);
          row_ends = true;
          break;
        case rule_resume::how::after:
          break;
        case rule_resume::how::at:
          next = r.value;
          break;
        case rule_resume::how::row_end:
          row_ends = true;
          break;
        case rule_resume::how::pass_end:
          return r.value;
      }
      matcher.Changed();
      if (row_ends) break;
      // A resumption at or before the match's start would scan the same place for ever.
      j = std::max(next, j + 1);
    }
    if (dirty != 0) {
      Rebuild();
      matcher.Changed();
    }
  }
  return std::nullopt;
}

std::optional<int16_t> CParser::RunOverlappingRuleTable(const pattern_rule* table, rule_scan scan,
                                                        const rule_action& action) {
  if (table == nullptr || cats == nullptr) return std::nullopt;
  row_matcher matcher(*this, table, scan);
  for (int i = matcher.NextRow(0); table[i].pattern != nullptr; i = matcher.NextRow(i + 1)) {
    const pattern_rule* row = &table[i];
    int backward = 0;
    // The bound is read afresh before every step, since actions change count.
    for (int s = scan.start; s < count - scan.bound_less;) {
      const int16_t e =
          scan.start_only ? matcher.MatchAt(i, s) : matcher.NextMatch(i, s, count - scan.bound_less);
      if (e == 0) break;
      rule_resume r = rule_resume::Replacement();
      if (row->op != 0 && action) r = action(*row, static_cast<int16_t>(s), e);
      int next = s + 1;
      bool row_ends = scan.start_only;
      switch (r.kind) {
        case rule_resume::how::replacement:
        case rule_resume::how::replacement_then_row_end:
          ApplyReplacement(words, cats, static_cast<int16_t>(s), e, row->pattern, row->replacement);
          if (dirty != 0) Rebuild();
          row_ends = row_ends || r.kind == rule_resume::how::replacement_then_row_end;
          break;
        case rule_resume::how::replacement_at:
          ApplyReplacement(words, cats, static_cast<int16_t>(s), e, row->pattern, row->replacement);
          if (dirty != 0) Rebuild();
          next = std::max<int>(r.value, scan.start);
          break;
        case rule_resume::how::after:
          next = e + 1;
          break;
        case rule_resume::how::at:
          next = std::max<int>(r.value, scan.start);
          break;
        case rule_resume::how::row_end:
          row_ends = true;
          break;
        case rule_resume::how::pass_end:
          return r.value;
      }
      matcher.Changed();
      if (row_ends) break;
      // A row may go back over entries an action has changed, but only so often: every
      // further step back is taken as a step on, so the row's scan ends on any input.
      if (next <= s && ++backward > kBackwardResumptionLimit) next = s + 1;
      s = next;
    }
  }
  return std::nullopt;
}

}  // namespace pexora
