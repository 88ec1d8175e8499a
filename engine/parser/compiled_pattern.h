// Rule tables read once: each pattern as the elements the matcher walks without reading
// its text again, and each table's rows indexed by what their first elements ask of the
// entries a match begins at and by what the view must hold for a match, so that the rule
// loop tries a row only where it can match.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/pattern/pattern.h"
#include "engine/pattern/pattern_reader.h"
#include "kernel/text.h"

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

// A rule table read once, with its rows indexed by where they may begin.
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
  // The 64-bit words of a row set: a bit a row, in table order.
  int row_words() const { return words_; }
  // The 64-bit words of a set of the words the rows ask for: a bit a word.
  int word_words() const { return static_cast<int>((word_keys_.size() + 63) / 64) + 1; }

  // The rows that may begin a match at an entry of category c (as its record holds it)
  // whose record for word tests is w, when the next entry has category next (-1 when there
  // is none), written to rows (row_words() words), and the numbers of the words the rows
  // ask for that w may be, written to words (two, kNoWord for none). Every other row
  // fails there. Word tests are read by their own folding (ASCII case, or the headword as
  // it stands).
  static constexpr uint32_t kNoWord = 0xFFFFFFFF;
  void RowsBeginningAt(unsigned char c, int next, const in_word* w, uint64_t* rows, uint32_t* words) const;
  // The same for a record w whose source text and headword begin with the bytes src and
  // headword (their first eight, the rest zero; headword 0 when there is none): what it
  // gives is remembered by those, as the same words come back sentence after sentence.
  void RememberedRowsBeginningAt(unsigned char c, int next, const in_word* w, uint64_t src, uint64_t headword,
                                 uint64_t* rows, uint32_t* words) const;
  // The match of row from start, where RowsBeginningAt names it, as Match answers there,
  // with the same calls of the parser's tests.
  int16_t MatchBegun(CParser& parser, in_word** arr, unsigned char* cs, int16_t start, int16_t n,
                     int row) const;
  // A view's categories or words in 64 bits, each of them folded to one bit; a row asks
  // for the bits of the single categories and the words it asks for, so that a view
  // without them all holds no match of it.
  static uint64_t summary_bit(uint32_t c) { return uint64_t{1} << (c & 63); }
  bool MayBeCovered(int row, uint64_t categories, uint64_t string, uint64_t words) const {
    const row_summary& s = summaries_[static_cast<std::size_t>(row)];
    return ((s.categories & ~categories) | (s.string & ~string) | (s.words & ~words)) == 0;
  }
  // Whether a view can hold a match of row: its entries from where matches begin on have
  // the categories in entries (as their records hold them) and in string (as the view's
  // category string does), and may be the words in words.
  bool Covered(int row, const category_mask& entries, const category_mask& string,
               const uint64_t* words) const {
    const row_index& r = rows_[static_cast<std::size_t>(row)];
    // The words first: a bit each, and the view holds few of them.
    for (uint32_t i = 0; i < r.words_needed; ++i) {
      const uint32_t word = required_words_[r.first_word_needed + i];
      if ((words[word >> 6] >> (word & 63) & 1) == 0) return false;
    }
    for (uint32_t i = 0; i < r.required_count; ++i) {
      if (!required_[r.first_required + i].Intersects(entries)) return false;
    }
    for (uint32_t i = 0; i < r.in_string_count; ++i) {
      if (!required_in_string_[r.first_in_string + i].Intersects(string)) return false;
    }
    return true;
  }
  // The rows that a view can hold a match of, as MayBeCovered and Covered answer for what
  // it holds (entries, string and words, as Covered takes them), written to coverable
  // (row_words() words). What it gives is remembered by all three: views of the same make
  // come back sentence after sentence with other words in them, and rows ask for few
  // words. The rows a view covers are those of them that may begin in it.
  void RememberedCoverableRows(const category_mask& entries, const category_mask& string,
                               const uint64_t* words, uint64_t* coverable) const;
  // The same among candidates, worked out row by row.
  void CoveredRows(const uint64_t* candidates, const category_mask& entries, const category_mask& string,
                   const uint64_t* words, uint64_t* covered) const;

 private:
  // What a row's first elements ask, up to the first element that hands an entry to one
  // of the parser's tests: the first two where a match can begin; and what the view must
  // hold for one, of all its elements.
  struct row_index {
    uint32_t first_element = 0;
    uint32_t element_count = 0;
    uint32_t first = 0;   // mask
    uint32_t second = 0;  // mask
    uint32_t first_required = 0;
    uint32_t required_count = 0;
    uint32_t first_in_string = 0;
    uint32_t in_string_count = 0;
    uint32_t first_word_needed = 0;
    uint32_t words_needed = 0;
    bool first_any = false;
    bool first_word = false;
    bool first_alone = false;
    bool second_alone = false;
    bool needs_next = false;  // an entry after the first
    bool never = false;       // a malformed element: no match anywhere
  };

  struct row_summary {
    uint64_t categories = 0;
    uint64_t string = 0;
    uint64_t words = 0;
  };

  void AddRow(const char* pattern, pattern_detail::pattern_element& scratch);
  void AddElement(const pattern_detail::pattern_element& e, bool negated);
  uint32_t Keep(const char* text, std::size_t length);
  uint32_t KeepMask(const category_mask& m);
  struct element_demand;
  element_demand DemandOf(const compiled_element& e) const;
  void IndexRow(row_index& r);
  void NeverMatches(row_index& r);
  bool IndexOpening(row_index& r, uint32_t i, const compiled_element& e, const element_demand& d);
  void RequireOfView(uint32_t i, const compiled_element& e, const element_demand& d);
  void Summarise(const row_index& r);
  void IndexFirstCategories();
  bool BeginsWithWord(const row_index& r) const;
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
  // Each row's, in row order: categories of records, categories of the category string,
  // numbers of words.
  std::vector<row_summary> summaries_;  // by row
  std::vector<category_mask> required_;
  std::vector<category_mask> required_in_string_;
  std::vector<uint32_t> required_words_;
  std::vector<uint64_t> word_keys_;                      // by number
  std::unordered_map<uint64_t, uint32_t> word_numbers_;  // while the table is read
  uint32_t WordNumber(const char* text);
  std::vector<alternative_texts> alternatives_;
  // The index: row sets kept once each, by number. The rows whose first element may pass
  // on a category, those whose second passes on the next entry's category (or on none,
  // at kNoNext), and those whose first element is a word, by the word's folded key.
  static constexpr int kNoNext = 256;
  static constexpr std::size_t kWordSlots = 64;  // at least; a power of two
  struct word_slot {
    uint64_t key = 0;
    uint32_t rows = 0;        // the rows that begin with the word; 0 for none
    uint32_t word = kNoWord;  // its number when a row asks for it further on
    bool used = false;
  };
  // The row sets kept, by their content (whole 64-bit words).
  using kept_rows = std::unordered_map<std::string_view, uint32_t, bytes_hash>;
  uint32_t KeepRows(const uint64_t* rows, kept_rows& kept);
  void IndexByCategory(kept_rows& kept);
  void IndexByWord(kept_rows& kept);
  const uint64_t* Rows(uint32_t set) const {
    return row_sets_.data() + set * static_cast<std::size_t>(words_);
  }
  uint32_t AddWord(uint64_t key, uint64_t* rows) const;
  int words_ = 0;
  std::vector<uint64_t> row_sets_;  // set 0 is empty
  std::array<uint32_t, 256> by_first_{};
  std::array<uint32_t, kNoNext + 1> by_second_{};
  std::vector<word_slot> by_word_;  // empty when no row begins with a word
  // What RowsBeginningAt gave lately, by what it read (a slot each, the last one read
  // there kept); made on first use. A memo of a function of the table alone, so kept by
  // the const table; the program matches on one thread.
  struct remembered_entry {
    uint64_t src = 0;
    uint64_t headword = 0;
    uint32_t what = 0;  // 0: nothing remembered; else the categories and whether a headword
    uint32_t words[2] = {kNoWord, kNoWord};
  };
  static constexpr std::size_t kRememberedBits = 9;
  mutable std::vector<remembered_entry> remembered_;
  mutable std::vector<uint64_t> remembered_rows_;
  // What RememberedCoverableRows gave lately: a slot each, the key (the entries' and the
  // string's categories, the words) followed by the rows, with whether it holds one.
  static constexpr std::size_t kRememberedCoverBits = 7;
  std::size_t CoverKeyWords() const { return static_cast<std::size_t>(8 + word_words()); }
  mutable std::vector<uint64_t> remembered_cover_;
  mutable std::vector<bool> remembered_cover_used_;
};

}  // namespace pexora
