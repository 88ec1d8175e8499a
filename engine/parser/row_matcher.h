// The scan of a rule table over the main view as the rule loop asks it: how far it runs,
// the rows that may match in the view, and the matches of one row, through the rows'
// compiled forms or the pattern interpreter.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/parser/compiled_pattern.h"
#include "engine/parser/parser.h"
#include "engine/pattern/pattern_reader.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

namespace rule_loop_detail {

// Whether the build checks the rule loop as it goes (the checking builds): after every
// case, that the matcher's readings are current; after every rebuild of a case's entries
// alone, that a whole build leaves the view as it did; and that the rows kept as covered
// by the view are those it covers.
#ifdef PEXORA_CHECKED_RULE_LOOP
inline constexpr bool kCheckedRuleLoop = true;
#else
inline constexpr bool kCheckedRuleLoop = false;
#endif
[[noreturn]] void covered_rows_fault();

}  // namespace rule_loop_detail

// Where a table's scan starts and how far it runs: while j < count - bound_less, or at
// the start alone.
struct rule_scan {
  int16_t start;
  int16_t bound_less;
  bool start_only;
};

// What a match's case, its replacement and the rebuilds between may have changed in the
// main view, as the rule loop hands it on: the entries the case read through its match
// (lo to hi), a rebuild of the view from the queue, or anything at all. A case reaches
// the view only through its match, so what it may have written is what it read.
struct view_changes {
  int16_t lo = kViewEntries;
  int16_t hi = -1;
  bool rebuilt = false;
  bool all = false;

  void Entry(int i) {
    if (i < 0 || i >= kViewEntries) return;
    lo = std::min<int16_t>(lo, static_cast<int16_t>(i));
    hi = std::max<int16_t>(hi, static_cast<int16_t>(i));
  }
  void Entries(int from, int to) {
    Entry(std::max(from, 0));
    Entry(std::min(to, kViewEntries - 1));
  }
  bool none() const { return hi < lo && !rebuilt && !all; }
};

// What the rule loop knows of the main view since it was last built from the queue in a
// table's run: whether every change since came through a match, and then which entries
// the matches reached, so that a case's rebuild need take again only those.
struct build_watch {
  bool tracked = false;
  view_changes reached;  // its entries alone

  void Built() {
    tracked = true;
    reached = view_changes{};
  }
  void Note(const view_changes& c) {
    if (c.all) tracked = false;
    if (c.lo <= c.hi) reached.Entries(c.lo, c.hi);
  }
};

// A buffer of up to N elements in place and more on the heap: most views are short, and
// the rule loop runs for every table of every sentence.
template <typename T, std::size_t N>
class view_buffer {
 public:
  view_buffer() = default;
  view_buffer(const view_buffer&) = delete;
  view_buffer& operator=(const view_buffer&) = delete;

  T* data() { return data_; }
  const T* data() const { return data_; }
  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }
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
  // kept is the table's compiled form when one is kept; otherwise it is read here.
  row_matcher(CParser& parser, const pattern_rule* table, rule_scan scan, const compiled_table* kept)
      : parser_(parser), table_(table), scan_(scan) {
    if (parser.matching == rule_matching::interpreted) return;
    compiled_ = kept;
    if (compiled_ == nullptr) {
      own_ = std::make_unique<compiled_table>(table);
      compiled_ = own_.get();
    }
    words_ = compiled_->row_words();
    rows_count_ = compiled_->size();
  }

  // The first row from i on that may match in the view as it is now (the rows between
  // match nowhere in it); the terminator's index when there is none.
  int NextRow(int i) {
    if (compiled_ == nullptr) return i;
    const int n = rows_count_;
    if (i >= n) return n;  // an empty table asks nothing of the view
    if (!known_) Survey();
    if (!gathered_) Gather();
    if (!covered_known_) {
      covered_.grow(words_);
      if (!coverable_known_) {
        coverable_.grow(words_);
        compiled_->RememberedCoverableRows(entries_, string_, words_present_.data(), coverable_.data());
        coverable_known_ = true;
      }
      for (std::size_t k = 0; k < words_; ++k) covered_[k] = rows_[k] & coverable_[k];
      covered_known_ = true;
    }
    if (rule_loop_detail::kCheckedRuleLoop) CheckCovered();
    for (; i < n; ++i) {
      const uint64_t left = covered_[static_cast<std::size_t>(i >> 6)] >> (i & 63);
      if (left == 0) {
        i |= 63;  // none in the rest of this word
        continue;
      }
      return std::min(i + __builtin_ctzll(left), n);
    }
    return n;
  }

  // Whether row i is the table's terminator: known from the compiled form without reading
  // the table, whose row is read only when it matches.
  bool PastLastRow(int i) const {
    return compiled_ != nullptr ? i >= rows_count_ : table_[i].pattern == nullptr;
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

  // The view may have changed anywhere: its entries are read again when next asked.
  void Changed() { known_ = false; }

  // A case or a replacement ran and may have changed what c says. Only the entries it read
  // are read again (with the one before, whose reading holds the next entry's category),
  // and, where entries read their texts through a link word, every entry whose record or
  // texts are a record the case reached (with the one before it). That holds as long as
  // the view holds the same records at the same places as when it was read: no record has
  // been made or released since (an address seen may otherwise name another record), the
  // view's length is the same and a rebuild put every record back where it was. Otherwise
  // the whole view is read again when next asked.
  void Changed(const view_changes& c) {
    if (compiled_ == nullptr || !known_ || c.none()) return;
    const bool wide = c.hi - c.lo >= kLinkedReach;
    if (c.all || record_turnover() != turnover_ || view_limit() != limit_ || view_bound() != bound_ ||
        (c.rebuilt && !SameRecords()) || (linked_ && wide)) {
      known_ = false;
      return;
    }
    const int from = std::max<int>(scan_.start, 0);
    const int lo = std::max(c.lo - 1, from);
    const int hi = std::min<int>(c.hi, limit_ - 1);
    reached_records reached;
    if (linked_) {
      for (int j = lo; j <= hi; ++j) reached.Add(readings_[static_cast<std::size_t>(j)]);
    }
    for (int j = lo; j <= hi; ++j) ReadAgain(j);
    if (linked_) {
      if (wide) {  // an entry read now reads another record's texts
        known_ = false;
        return;
      }
      for (int j = lo; j <= hi; ++j) reached.Add(readings_[static_cast<std::size_t>(j)]);
      for (int k = from; k < limit_; ++k) {
        if (k >= lo && k <= hi) continue;
        if (!reached.Holds(readings_[static_cast<std::size_t>(k)])) continue;
        for (int r = std::max(k - 1, from); r <= k; ++r) ReadAgain(r);
      }
    }
    // What the view holds together grows by what the entries read again now give, and by
    // the category string where the case reached it (all of it after a rebuild, which
    // writes it again from the records). What they gave before stays in until the view is
    // read whole again: a row the view no longer holds is then tried and matches nowhere.
    if (!gathered_) return;
    for (int j = lo; j <= hi; ++j) AddCategory(j);
    const CParser& p = parser_;
    if (c.rebuilt && p.cats != nullptr && from < limit_ &&
        std::memcmp(p.cats + from, cats_seen_.data() + from, static_cast<std::size_t>(limit_ - from)) != 0) {
      for (int j = from; j < limit_; ++j)
        if (p.cats[j] != cats_seen_[static_cast<std::size_t>(j)]) AddCategory(j);
    }
  }

  // Entry j read again, and what it gives now added to what the view holds together.
  void ReadAgain(int j) {
    if (!Refresh(j) && gathered_) AddEntry(j);
  }

  // The records a case may have reached through the entries it read: theirs and those
  // they read their texts from, as read before the case and after it.
  static constexpr int kLinkedReach = 16;  // entries; a case that read more has the view read whole
  struct reached_records {
    const in_word* records[4 * (kLinkedReach + 1)];
    int count = 0;
    void Add(const auto& reading) {
      if (reading.record == nullptr) return;
      records[count++] = reading.record;
      if (reading.literal != reading.record) records[count++] = reading.literal;
    }
    bool Holds(const auto& reading) const {
      if (reading.record == nullptr) return false;
      for (int i = 0; i < count; ++i)
        if (records[i] == reading.record || records[i] == reading.literal) return true;
      return false;
    }
  };

  // Whether every entry still reads as when it was last read: what the rule loop checks
  // after each case where the build asks for it.
  bool ReadingsCurrent() const {
    if (compiled_ == nullptr || !known_) return true;
    const CParser& p = parser_;
    for (int j = std::max<int>(scan_.start, 0); j < limit_; ++j) {
      const in_word* w = p.words[j];
      entry_reading r = readings_[static_cast<std::size_t>(j)];
      if (w == nullptr ? r.record != nullptr : !Reads(r, w, j + 1 < limit_ ? p.words[j + 1] : nullptr))
        return false;
    }
    return true;
  }

 private:
  // For every entry a match may begin at, the rows that may begin there: each entry is
  // read again, and what it gave is worked out again only when it is not as it was. What
  // the entries give together is gathered when next asked, if anything has changed.
  void Survey() {
    const CParser& p = parser_;
    const int limit = view_limit();
    const int bound = view_bound();
    const int from = std::max<int>(scan_.start, 0);
    bool changed = !surveyed_ || limit != limit_ || bound != bound_;
    limit_ = limit;
    bound_ = bound;
    readings_.grow(static_cast<std::size_t>(limit_));
    begins_.grow(static_cast<std::size_t>(limit_) * words_);
    cats_seen_.grow(static_cast<std::size_t>(limit_));
    records_seen_.grow(static_cast<std::size_t>(limit_));
    linked_ = false;
    for (int j = from; j < limit_; ++j) changed = !Refresh(j) || changed;
    if (p.cats != nullptr && from < limit_ &&
        !std::equal(p.cats + from, p.cats + limit_, cats_seen_.data() + from)) {
      changed = true;
    }
    if (changed) gathered_ = false;
    turnover_ = record_turnover();
    surveyed_ = true;
    known_ = true;
  }

  // The rows that may begin at any entry below the bound; the categories and words of
  // every entry a match may cover.
  void Gather() {
    entries_ = category_mask();
    string_ = category_mask();
    covered_known_ = coverable_known_ = false;
    rows_.clear_to(words_);
    words_present_.clear_to(static_cast<std::size_t>(compiled_->word_words()));
    for (int j = std::max<int>(scan_.start, 0); j < limit_; ++j) {
      AddCategory(j);
      AddEntry(j);
    }
    gathered_ = true;
  }
  void AddCategory(int j) {
    const CParser& p = parser_;
    if (p.cats == nullptr) return;
    const unsigned char c = p.cats[j];
    cats_seen_[static_cast<std::size_t>(j)] = c;
    if (string_.Has(c)) return;
    string_.Add(c);
    covered_known_ = coverable_known_ = false;
  }
  void AddEntry(int j) {
    const in_word* w = parser_.words[j];
    if (w == nullptr) return;
    // What the view holds, which decides the rows it can hold a match of; and the rows
    // that may begin in it.
    uint64_t holds = entries_.Has(w->cat) ? 0 : 1;
    entries_.Add(w->cat);
    const entry_reading& was = readings_[static_cast<std::size_t>(j)];
    for (uint32_t word : was.words) {
      if (word == compiled_table::kNoWord) continue;
      uint64_t& present = words_present_[word >> 6];
      const uint64_t bit = uint64_t{1} << (word & 63);
      holds |= ~present & bit;
      present |= bit;
    }
    uint64_t begin = 0;
    if (j < bound_)
      begin = or_rows(rows_.data(), begins_.data() + static_cast<std::size_t>(j) * words_, words_);
    if (holds != 0) coverable_known_ = false;
    if ((holds | begin) != 0) covered_known_ = false;
  }

  // In the checking builds: that the rows kept as covered are those the view covers now.
  void CheckCovered() const {
    view_buffer<uint64_t, 16> fresh;
    fresh.grow(words_);
    compiled_->CoveredRows(rows_.data(), entries_, string_, words_present_.data(), fresh.data());
    if (!std::equal(fresh.data(), fresh.data() + words_, covered_.data()))
      rule_loop_detail::covered_rows_fault();
  }

  int view_limit() const { return std::max(std::min<int>(parser_.count, kViewEntries), 0); }
  int view_bound() const { return std::min(parser_.count - scan_.bound_less, view_limit()); }

  // Whether the view holds the records it held when its entries were last read, each
  // where it was.
  bool SameRecords() const {
    const int from = std::max<int>(scan_.start, 0);
    return from >= limit_ || std::memcmp(parser_.words + from, records_seen_.data() + from,
                                         static_cast<std::size_t>(limit_ - from) * sizeof(in_word*)) == 0;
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
      records_seen_[static_cast<std::size_t>(j)] = nullptr;
      std::fill_n(at, words_, 0);
      return false;
    }
    if (w->link_word != nullptr) linked_ = true;
    const in_word* next = j + 1 < limit_ ? p.words[j + 1] : nullptr;
    if (Reads(was, w, next)) return true;
    records_seen_[static_cast<std::size_t>(j)] = w;
    compiled_->RememberedRowsBeginningAt(w->cat, next != nullptr ? next->cat : -1, was.literal, was.src,
                                         was.lemma_text, at, was.words);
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
  // A reading keeps its texts' raw first bytes (leading_bytes), not the index's folded
  // key: any change of the key changes them, and they are read without a case mapping of
  // each byte (an entry is read again after every case that reached it). A record's own
  // source text gives the same value in one load: the first zero byte ends it (the lowest
  // bit the test sets is exact; later ones may be borrows).
  static uint64_t source_bytes(const char (&text)[kSrcSize]) {
    static_assert(kSrcSize >= 8);
    uint64_t bytes;
    std::memcpy(&bytes, text, sizeof bytes);
    const uint64_t zero = (bytes - 0x0101010101010101u) & ~bytes & 0x8080808080808080u;
    if (zero == 0) return bytes;
    const int end = __builtin_ctzll(zero) >> 3;
    return end == 0 ? 0 : bytes & (~uint64_t{0} >> (64 - 8 * end));
  }
  // into gains the rows of from: the rows it had not (none: 0).
  static uint64_t or_rows(uint64_t* __restrict into, const uint64_t* __restrict from, std::size_t n) {
    uint64_t gained = 0;
    for (std::size_t k = 0; k < n; ++k) {
      gained |= from[k] & ~into[k];
      into[k] |= from[k];
    }
    return gained;
  }
  // Whether r is the reading of entry w (followed by next); when not, it becomes it, but
  // for its word numbers.
  static bool Reads(entry_reading& r, const in_word* w, const in_word* next) {
    const in_word* literal = pattern_detail::literal_record(w);
    const char* lemma = literal->lemma;
    const uint64_t src = source_bytes(literal->src);
    const uint64_t lemma_text = lemma != nullptr ? leading_bytes(lemma) : 0;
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
  int rows_count_ = 0;  // of the compiled form
  bool known_ = false;
  category_mask entries_;
  category_mask string_;
  view_buffer<uint64_t, 16> words_present_;
  view_buffer<uint64_t, 16> rows_;
  view_buffer<uint64_t, 16> coverable_;    // the rows the view can hold a match of
  bool coverable_known_ = false;           // coverable_ is what entries_ to words_present_ give
  view_buffer<uint64_t, 16> covered_;      // those of them in rows_
  bool covered_known_ = false;             // covered_ is what entries_ to rows_ give
  view_buffer<uint64_t, 32 * 16> begins_;  // words_ an entry
  view_buffer<entry_reading, 32> readings_;
  view_buffer<unsigned char, 32> cats_seen_;      // the category string as last surveyed
  view_buffer<const in_word*, 32> records_seen_;  // each reading's record, side by side
  bool surveyed_ = false;
  bool gathered_ = false;  // entries_ to rows_ are what the readings give together
  bool linked_ = false;    // some entry read since the last survey reads another record's texts
  uint64_t turnover_ = 0;  // the records' turnover when the view was last read whole
  int limit_ = 0;
  int bound_ = 0;
};

}  // namespace pexora
