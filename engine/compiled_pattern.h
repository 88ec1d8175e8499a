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
  int Count() const {
    return __builtin_popcountll(bits_[0]) + __builtin_popcountll(bits_[1]) + __builtin_popcountll(bits_[2]) +
           __builtin_popcountll(bits_[3]);
  }
  bool operator==(const category_mask& other) const = default;
  const std::array<uint64_t, 4>& bits() const { return bits_; }

 private:
  std::array<uint64_t, 4> bits_{};
};

// The alternatives of a set or a gap, as the alternative tests are given them.
struct alternative_texts {
  char texts[kAlternativeCount][kAlternativeSize];
};

// One element of a compiled pattern; a negation is held by the element it negates. Its
// texts, categories and alternatives are held by the table, by number.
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
  // A category element's byte; a gap's target kind.
  uint8_t category = 0;
  bool tested = false;        // a set or gap set with categories; an empty one tests none
  bool gap_untested = false;  // a gap whose set begins with "$"
  uint8_t alternative_count = 0;
  uint16_t text_length = 0;  // of a word, a label or a gap's target
  uint32_t mask = 0;         // a set's categories, a gap's target set
  uint32_t alternatives = 0;
  uint32_t text = 0;          // a word, a label, a gap's set followed by its target
  uint32_t chars_length = 0;  // of a gap's set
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
  // The same when the row's first `passed` elements, each a test of one entry, have
  // passed on the entries from start on.
  int16_t MatchAfter(CParser& parser, in_word** arr, unsigned char* cs, int16_t start, int16_t n, int row,
                     int passed) const;
  // The text of row's first element when that is a word (which asks the parser at every
  // entry) and whether it is negated; null otherwise.
  const char* FirstWord(int row, bool* negated) const {
    const row_index& r = rows_[static_cast<std::size_t>(row)];
    if (!r.first_word) return nullptr;
    const compiled_element& e = elements_[r.first_element];
    *negated = e.negated;
    return texts_.data() + e.text;
  }
  // Whether row's first element tests one entry's category alone, so that passing
  // MayBegin is passing the element.
  bool FirstIsCategoryAlone(int row) const { return rows_[static_cast<std::size_t>(row)].first_alone; }
  // When the first element tests the category alone and so does the second: whether the
  // second passes on an entry of category c, so that passing is passing the element.
  bool SecondIsCategoryAlone(int row) const { return rows_[static_cast<std::size_t>(row)].second_alone; }
  bool SecondPasses(int row, unsigned char c) const {
    return masks_[rows_[static_cast<std::size_t>(row)].second].Has(c);
  }

  // Whether row's first element may pass on an entry of category c (as its record holds
  // it); false means it fails there without asking the parser anything.
  bool MayBegin(int row, unsigned char c) const {
    const row_index& r = rows_[static_cast<std::size_t>(row)];
    return r.first_any || masks_[r.first].Has(c);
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
      if (!masks_[required_[r.first_required + i]].Intersects(entries)) return false;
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
    uint32_t first = 0;   // mask
    uint32_t second = 0;  // mask
    uint32_t first_required = 0;
    uint32_t required_count = 0;
    bool first_any = false;
    bool first_word = false;
    bool first_alone = false;
    bool second_alone = false;
  };

  void AddRow(const char* pattern, pattern_detail::pattern_element& scratch);
  void AddElement(const pattern_detail::pattern_element& e, bool negated);
  uint32_t Keep(const char* text, std::size_t length);
  uint32_t KeepMask(const category_mask& m);
  void IndexRow(row_index& r);
  void IndexFirstCategories();
  int16_t Walk(CParser& parser, in_word** arr, unsigned char* cs, int start, int n, const row_index& r,
               uint32_t from, int j) const;
  bool EntryPasses(CParser& parser, int j, const in_word* w, const compiled_element& e) const;
  int GapConsumed(CParser& parser, in_word* const* arr, const unsigned char* cs, int j, int limit,
                  const compiled_element& e) const;
  int FindTarget(CParser& parser, in_word* const* arr, const unsigned char* cs, int j, int limit,
                 const compiled_element& e) const;

  std::vector<compiled_element> elements_;  // every row's, one row after the other
  std::vector<row_index> rows_;
  std::vector<char> texts_;
  std::vector<category_mask> masks_;                    // each one once; 0 is empty
  static constexpr std::size_t kMaskLookupSize = 4096;  // hash >> 52 is below it
  std::vector<uint16_t> mask_lookup_;                   // while the table is read
  std::vector<uint32_t> required_;
  std::vector<alternative_texts> alternatives_;
  // The rows a category may begin, by slot; rows whose first element passes on most
  // categories are kept apart and tried against the view's categories as a whole.
  int words_ = 0;                    // 64-bit words of a row set
  std::array<uint8_t, 256> slot_{};  // 0: no row begins on the category alone
  std::vector<uint64_t> by_slot_;
  std::vector<uint64_t> any_;
  std::vector<int> broad_;
};

// The compiled form of one of the static rule tables, read at its first use; null for any
// other table.
const compiled_table* static_compiled_table(const pattern_rule* table);

}  // namespace pexora
