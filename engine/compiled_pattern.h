// Rule tables read once: each pattern as the elements the matcher walks without reading
// its text again, and each table's rows indexed by the categories their first elements
// ask of the entry a match begins at, so that the rule loop tries a row only where it
// can match.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/pattern.h"
#include "engine/pattern_reader.h"

namespace pexora {

class CParser;
struct in_word;

// A set of category bytes.
class category_mask {
 public:
  void Add(unsigned char c) { bits_[c >> 6] |= uint64_t{1} << (c & 63); }
  bool Has(unsigned char c) const { return (bits_[c >> 6] >> (c & 63) & 1) != 0; }
  void Invert() {
    for (uint64_t& b : bits_) b = ~b;
  }
  bool Intersects(const category_mask& other) const {
    return ((bits_[0] & other.bits_[0]) | (bits_[1] & other.bits_[1]) | (bits_[2] & other.bits_[2]) |
            (bits_[3] & other.bits_[3])) != 0;
  }
  const std::array<uint64_t, 4>& bits() const { return bits_; }

 private:
  std::array<uint64_t, 4> bits_{};
};

// The alternatives of a set or a gap, as the alternative tests are given them.
struct alternative_texts {
  char texts[kAlternativeCount][kAlternativeSize];
};

// One element of a compiled pattern; a negation is held by the element it negates. Its
// texts and alternatives are held by the table.
struct compiled_element {
  enum class kind : uint8_t {
    category,   // one category byte
    set,        // [S]
    skip,       // [$]: one entry, untested; a pending negation stays pending
    word,       // a backquoted word text
    label,      // !L!, held with its ")"
    noun_mark,  // "@"
    gap,        // <S> and its target
    check,      // a negation with nothing after it: the entry must be there
    malformed,  // the pattern cannot be read on: no match
  };
  kind what = kind::malformed;
  bool negated = false;
  unsigned char category = 0;
  bool tested = false;        // a set or gap set with categories; an empty one tests none
  bool gap_untested = false;  // a gap whose set begins with "$"
  pattern_detail::gap_target::kind target = pattern_detail::gap_target::kind::run;
  int16_t alternative_count = 0;
  int text_length = 0;
  uint32_t text_at = 0;  // a word, a label or a gap's target, in the table's texts
  uint32_t chars_at = 0;  // a gap's set, "_N" expanded, for AllInSet and AnyInSet
  uint32_t alternatives_at = 0;
  const char* text = nullptr;
  const char* chars = nullptr;
  const alternative_texts* alternatives = nullptr;
  category_mask mask;  // a set's categories; a gap's target set
};

// A rule table read once, with its rows indexed by their first categories.
class compiled_table {
 public:
  // The rows up to the one whose pattern is null.
  explicit compiled_table(const pattern_rule* table);
  compiled_table(const compiled_table&) = delete;
  compiled_table& operator=(const compiled_table&) = delete;

  int size() const { return static_cast<int>(rows_.size()); }

  // The index of the last entry that row's pattern matches from start, or 0, exactly as
  // the pattern interpreter (CParser::Match) answers for its text, with the same calls of
  // the parser's tests in the same order.
  int16_t Match(CParser& parser, in_word** arr, unsigned char* cs, int16_t start, int16_t n, int row) const;
  // The first element of row when it is a word (which asks the parser at every entry),
  // else null; and the match when it has passed on entry start.
  const compiled_element* FirstWord(int row) const { return rows_[static_cast<std::size_t>(row)].first_word; }
  int16_t MatchAfterFirst(CParser& parser, in_word** arr, unsigned char* cs, int16_t start, int16_t n, int row) const;

  // Whether row's first element may pass on an entry of category c (as its record holds
  // it); false means it fails there without asking the parser anything.
  bool MayBegin(int row, unsigned char c) const {
    const row_index& r = rows_[static_cast<std::size_t>(row)];
    return r.first_any || r.first.Has(c);
  }
  bool BeginsAnywhere(int row) const { return rows_[static_cast<std::size_t>(row)].first_any; }
  // The rows (a bit each, in table order) whose first element may pass on an entry of one
  // of the categories in starts; none when starts is empty.
  void Candidates(const category_mask& starts, std::vector<uint64_t>& rows) const;
  // Whether a view whose entries have the categories in entries holds what the further
  // elements of row ask before any test of the parser's.
  bool Covered(int row, const category_mask& entries) const {
    const row_index& r = rows_[static_cast<std::size_t>(row)];
    for (uint32_t i = 0; i < r.required_count; ++i) {
      if (!required_[r.first_required + i].Intersects(entries)) return false;
    }
    return true;
  }

 private:
  // What a row's first elements ask, up to the first element that hands an entry to one
  // of the parser's tests (whose calls must all be made): the first of them where a match
  // can begin, the others what categories the view must hold for one.
  struct row_index {
    uint32_t first_element = 0;
    uint32_t element_count = 0;
    uint32_t first_required = 0;
    uint32_t required_count = 0;
    bool first_any = false;
    category_mask first;
    const compiled_element* first_word = nullptr;
  };

  void AddRow(const char* pattern, pattern_detail::pattern_element& scratch);
  void AddElement(const pattern_detail::pattern_element& e, bool negated);
  uint32_t Keep(const char* text, std::size_t length);
  void IndexRow(row_index& r);
  void Resolve();
  int16_t Walk(CParser& parser, in_word** arr, unsigned char* cs, int start, int n, const row_index& r,
               uint32_t from, int j) const;

  std::vector<compiled_element> elements_;  // every row's, one row after the other
  std::vector<row_index> rows_;
  std::vector<category_mask> required_;
  std::vector<char> texts_;
  std::vector<alternative_texts> alternatives_;
  int words_ = 0;                      // 64-bit words of a row set
  std::vector<uint64_t> any_;          // rows that may begin on any category
  std::vector<uint64_t> by_category_;  // 256 row sets
};

// The compiled form of one of the static rule tables, read at its first use; null for any
// other table.
const compiled_table* static_compiled_table(const pattern_rule* table);

}  // namespace pexora
