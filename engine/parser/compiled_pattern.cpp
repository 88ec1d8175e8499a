// Rule tables read once: the compiler of a pattern into its elements, the matcher that
// walks them and the index of a table's rows.
#include "engine/parser/compiled_pattern.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

#include "engine/parser/parser.h"
#include "kernel/charset.h"
#include "kernel/word_record.h"

namespace pexora {

using namespace pattern_detail;

namespace {

using element_kind = compiled_element::kind;
using target_kind = gap_target::kind;

category_mask mask_of(const char* chars, std::size_t length) {
  category_mask m;
  for (std::size_t i = 0; i < length; ++i) m.Add(static_cast<unsigned char>(chars[i]));
  return m;
}

target_kind target_of(const compiled_element& e) { return static_cast<target_kind>(e.category); }

}  // namespace

// ---- the matcher ----

// The entry of a gap's target from j on, below limit, as the interpreter seeks it; -1
// when there is none.
int compiled_table::FindTarget(CParser& parser, in_word* const* arr, const unsigned char* cs, int j,
                               int limit, const compiled_element& e) const {
  const char* text = texts_.data() + e.text + e.chars_length + 1;
  switch (target_of(e)) {
    case target_kind::set:
      for (int k = j; k < limit && cs[k] != '\0'; ++k) {
        if (masks_[e.mask].Has(cs[k])) return k;
      }
      return -1;
    case target_kind::word:
      for (int k = j; k < limit && arr[k] != nullptr; ++k) {
        if (parser.MatchLiteral(literal_record(arr[k]), text) != 0) return k;
      }
      return -1;
    case target_kind::label:
      for (int k = j; k < limit && arr[k] != nullptr; ++k) {
        if (has_label(literal_record(arr[k]), text)) return k;
      }
      return -1;
    case target_kind::run: {
      const int length = e.text_length;
      if (length == 0) return j;
      const auto* run = reinterpret_cast<const unsigned char*>(text);
      for (int k = j; k + length <= limit && cs[k] != '\0'; ++k) {
        if (cs[k] == run[0] && std::memcmp(cs + k, run, static_cast<std::size_t>(length)) == 0) return k;
      }
      return -1;
    }
  }
  return -1;
}

// The entries a gap and its target consume from j, or -1 when the gap fails.
int compiled_table::GapConsumed(CParser& parser, in_word* const* arr, const unsigned char* cs, int j,
                                int limit, const compiled_element& e) const {
  const int k = FindTarget(parser, arr, cs, j, limit, e);
  if (k < 0) return -1;
  const int length = k - j;
  bool passes = true;
  if (length == 0) {
    passes = !e.negated;
  } else if (!e.gap_untested) {
    char gap[kCategoryStringSize];
    std::memcpy(gap, cs + j, static_cast<std::size_t>(length));
    gap[length] = '\0';
    const char* set = texts_.data() + e.text;
    const bool sets =
        !e.tested || (e.negated ? parser.AnyInSet(set, gap) == 0 : parser.AllInSet(set, gap) != 0);
    passes = sets && (e.alternative_count == 0 ||
                      (parser.MatchGapAlternatives(static_cast<int16_t>(j), static_cast<int16_t>(length),
                                                   alternatives_[e.alternatives].texts,
                                                   e.alternative_count) != 0) != e.negated);
  }
  if (!passes) return -1;
  return length + (target_of(e) == target_kind::run ? e.text_length : 1);
}

// Whether a single element passes on entry j, w.
bool compiled_table::EntryPasses(CParser& parser, int j, const in_word* w, const compiled_element& e) const {
  switch (e.what) {
    case element_kind::category:
      return (w->cat == e.category) != e.negated;
    case element_kind::set:
      return (!e.tested || masks_[e.mask].Has(w->cat) != e.negated) &&
             (e.alternative_count == 0 ||
              (parser.MatchAlternatives(static_cast<int16_t>(j), alternatives_[e.alternatives].texts,
                                        e.alternative_count) != 0) != e.negated);
    case element_kind::word:
      return (parser.MatchLiteral(literal_record(w), texts_.data() + e.text) != 0) != e.negated;
    case element_kind::label:
      return has_label(literal_record(w), texts_.data() + e.text) != e.negated;
    case element_kind::noun_mark:
      return (w->cat == 'N' && ((w->egram.feat4 | w->rgram.feat4) & kFeat4NounMark) != 0) != e.negated;
    default:
      return false;
  }
}

// The elements of r from its element `from` on, over the entries from j on; the match
// began at start.
int16_t compiled_table::Walk(CParser& parser, in_word** arr, unsigned char* cs, int start, int n,
                             const row_index& r, uint32_t from, int j) const {
  const int limit = std::min<int>(n, kViewEntries);
  const compiled_element* e = elements_.data() + r.first_element + from;
  for (const compiled_element* end = elements_.data() + r.first_element + r.element_count; e < end; ++e) {
    if (j >= limit || arr[j] == nullptr) return 0;
    switch (e->what) {
      case element_kind::check:
        continue;
      case element_kind::malformed:
        return 0;
      case element_kind::skip:
        ++j;
        continue;
      case element_kind::gap: {
        const int consumed = GapConsumed(parser, arr, cs, j, limit, *e);
        if (consumed < 0) return 0;
        j += consumed;
        continue;
      }
      default:
        if (!EntryPasses(parser, j, arr[j], *e)) return 0;
        ++j;
    }
  }
  // A pattern that consumed nothing would hand back an end before its start.
  if (j == start) return 0;
  return static_cast<int16_t>(j - 1);
}

int16_t compiled_table::Match(CParser& parser, in_word** arr, unsigned char* cs, int16_t start, int16_t n,
                              int row) const {
  if (arr == nullptr || cs == nullptr || start < 0 || row < 0 || row >= size()) return 0;
  return Walk(parser, arr, cs, start, n, rows_[static_cast<std::size_t>(row)], 0, start);
}

int16_t compiled_table::MatchBegun(CParser& parser, in_word** arr, unsigned char* cs, int16_t start,
                                   int16_t n, int row) const {
  if (arr == nullptr || cs == nullptr || start < 0 || start >= kViewEntries || row < 0 || row >= size() ||
      arr[start] == nullptr) {
    return 0;
  }
  const row_index& r = rows_[static_cast<std::size_t>(row)];
  if (r.first_word) {
    // The index found where the word may pass; the test decides.
    const compiled_element& e = elements_[r.first_element];
    if ((parser.MatchLiteral(literal_record(arr[start]), texts_.data() + e.text) != 0) == e.negated) return 0;
    return Walk(parser, arr, cs, start, n, r, 1, start + 1);
  }
  // A first (and second) element that tests the category alone has passed.
  const int passed = r.first_alone ? (r.second_alone ? 2 : 1) : 0;
  return Walk(parser, arr, cs, start, n, r, static_cast<uint32_t>(passed), start + passed);
}

// ---- the compiler ----

compiled_table::compiled_table(const pattern_rule* table) {
  std::size_t length = 0;
  std::size_t count = 0;
  for (const pattern_rule* row = table; row != nullptr && row->pattern != nullptr; ++row) {
    length += std::strlen(row->pattern);
    ++count;
  }
  // Room for the most there can be: only what is written is ever touched.
  rows_.reserve(count);
  elements_.reserve(length + count);
  texts_.reserve(length * 2);
  masks_.emplace_back();
  auto scratch = std::make_unique<pattern_element>();
  mask_lookup_.assign(kMaskLookupSize, 0);
  for (std::size_t r = 0; r < count; ++r) AddRow(table[r].pattern, *scratch);
  std::vector<uint16_t>().swap(mask_lookup_);
  IndexFirstCategories();
}

void compiled_table::AddRow(const char* pattern, pattern_element& e) {
  row_index r;
  r.first_element = static_cast<uint32_t>(elements_.size());
  bool negated = false;
  bool negation_last = false;
  for (const char* p = pattern; *p != '\0';) {
    p = read_element(p, e);
    if (p == nullptr) {
      elements_.emplace_back();  // malformed: no match from here
      negation_last = false;
      break;
    }
    if (e.what == pattern_element::kind::negation) {
      negated = true;
      negation_last = true;
      continue;
    }
    negation_last = false;
    if (e.what == pattern_element::kind::set && e.set.only_dollar) {
      elements_.emplace_back().what = element_kind::skip;  // the negation stays pending
      continue;
    }
    AddElement(e, negated);
    negated = false;
  }
  // A negation that ends the pattern still asks for an entry there.
  if (negation_last) elements_.emplace_back().what = element_kind::check;
  r.element_count = static_cast<uint32_t>(elements_.size() - r.first_element);
  summaries_.emplace_back();
  IndexRow(r);
  rows_.push_back(r);
}

uint32_t compiled_table::Keep(const char* text, std::size_t length) {
  const auto at = static_cast<uint32_t>(texts_.size());
  texts_.insert(texts_.end(), text, text + length);
  texts_.push_back('\0');
  return at;
}

// Equal sets are kept once, found again through a table of their numbers by hash while
// the table is read; past half its size, further sets are kept as they come.
uint32_t compiled_table::KeepMask(const category_mask& m) {
  if (m == category_mask()) return 0;
  if (masks_.size() < kMaskLookupSize / 2 && !mask_lookup_.empty()) {
    uint64_t hash = 0;
    for (uint64_t b : m.bits()) hash = (hash ^ b) * 0x9E3779B97F4A7C15u;
    for (auto i = static_cast<std::size_t>(hash >> 52);; i = (i + 1) % kMaskLookupSize) {
      const uint16_t at = mask_lookup_[i];
      if (at == 0) {
        masks_.push_back(m);
        mask_lookup_[i] = static_cast<uint16_t>(masks_.size() - 1);
        return mask_lookup_[i];
      }
      if (masks_[at] == m) return at;
    }
  }
  masks_.push_back(m);
  return static_cast<uint32_t>(masks_.size() - 1);
}

void compiled_table::AddElement(const pattern_element& e, bool negated) {
  compiled_element& c = elements_.emplace_back();
  c.negated = negated;
  switch (e.what) {
    case pattern_element::kind::set:
    case pattern_element::kind::gap: {
      const category_set& s = e.set;
      c.what = e.what == pattern_element::kind::set ? element_kind::set : element_kind::gap;
      c.tested = s.length != 0;
      c.gap_untested = s.chars[0] == '$';
      c.alternative_count = static_cast<uint8_t>(s.alt_count);
      if (s.alt_count != 0) {
        c.alternatives = static_cast<uint32_t>(alternatives_.size());
        alternative_texts& a = alternatives_.emplace_back();
        std::memset(&a, 0, sizeof a);
        std::memcpy(a.texts, s.alts, sizeof(s.alts[0]) * static_cast<std::size_t>(s.alt_count));
      }
      if (c.what == element_kind::set) {
        c.mask = KeepMask(mask_of(s.chars, static_cast<std::size_t>(s.length)));
        break;
      }
      // A gap: its set, then its target.
      c.text = Keep(s.chars, static_cast<std::size_t>(s.length));
      c.chars_length = static_cast<uint32_t>(s.length);
      c.category = static_cast<uint8_t>(e.target.what);
      c.text_length = static_cast<uint16_t>(e.target.length);
      Keep(e.target.text, static_cast<std::size_t>(e.target.length));
      if (e.target.what == target_kind::set) {
        c.mask = KeepMask(mask_of(e.target.text, static_cast<std::size_t>(e.target.length)));
      }
      break;
    }
    case pattern_element::kind::word:
    case pattern_element::kind::label:
      c.what = e.what == pattern_element::kind::word ? element_kind::word : element_kind::label;
      c.text_length = static_cast<uint16_t>(std::strlen(e.text));
      c.text = Keep(e.text, c.text_length);
      break;
    case pattern_element::kind::noun_mark:
      c.what = element_kind::noun_mark;
      break;
    case pattern_element::kind::category:
      c.what = element_kind::category;
      c.category = e.category;
      break;
    case pattern_element::kind::negation:
      break;
  }
}

// What an element asks of its entry before any test of the parser's: the categories that
// pass (every one when any), whether the elements after it still count, whether it hands
// its entry to one of the parser's tests, and whether it cannot be read.
struct compiled_table::element_demand {
  category_mask mask;
  bool any = true;
  bool last = false;
  bool asks_parser = false;
  bool malformed = false;
};

compiled_table::element_demand compiled_table::DemandOf(const compiled_element& e) const {
  element_demand d;
  switch (e.what) {
    case element_kind::category:
      d.mask.Add(e.category);
      d.any = false;
      break;
    case element_kind::set:
      d.mask = masks_[e.mask];
      d.any = !e.tested;
      // The categories are tested before the alternatives.
      d.last = e.alternative_count != 0;
      break;
    case element_kind::noun_mark:
      d.mask.Add('N');
      d.any = e.negated;
      break;
    case element_kind::skip:
    case element_kind::label:
    case element_kind::check:
      break;
    case element_kind::malformed:
      d.malformed = true;
      break;
    case element_kind::word:
    case element_kind::gap:
      d.asks_parser = true;
      break;
  }
  if (!d.any && e.negated) d.mask.Invert();
  return d;
}

void compiled_table::IndexRow(row_index& r) {
  r.first_required = static_cast<uint32_t>(required_.size());
  r.first_in_string = static_cast<uint32_t>(required_in_string_.size());
  r.first_word_needed = static_cast<uint32_t>(required_words_.size());
  // The first elements up to one that hands its entry to a test of the parser's say where
  // a match may begin; every element says what the view must hold for one.
  bool opening = true;
  for (uint32_t i = 0; i < r.element_count; ++i) {
    const compiled_element& e = elements_[r.first_element + i];
    if (e.what == element_kind::malformed) {
      NeverMatches(r);
      return;
    }
    const element_demand d = DemandOf(e);
    if (opening) opening = IndexOpening(r, i, e, d);
    RequireOfView(i, e, d);
  }
  r.required_count = static_cast<uint32_t>(required_.size()) - r.first_required;
  r.in_string_count = static_cast<uint32_t>(required_in_string_.size()) - r.first_in_string;
  r.words_needed = static_cast<uint32_t>(required_words_.size()) - r.first_word_needed;
  Summarise(r);
  // A first element that takes one entry leaves the next elements an entry to ask for.
  const element_kind first = elements_[r.first_element].what;
  r.needs_next = r.element_count >= 2 && first != element_kind::gap && first != element_kind::check;
}

// A malformed element, reached, fails; so the row never matches, and asks nothing.
void compiled_table::NeverMatches(row_index& r) {
  required_.resize(r.first_required);
  required_in_string_.resize(r.first_in_string);
  required_words_.resize(r.first_word_needed);
  r = row_index{r.first_element, r.element_count};
  r.first_required = static_cast<uint32_t>(required_.size());
  r.first_in_string = static_cast<uint32_t>(required_in_string_.size());
  r.first_word_needed = static_cast<uint32_t>(required_words_.size());
  r.never = true;
}

// What element i, one of the row's first, says of where a match may begin; whether the
// elements after it still say so.
bool compiled_table::IndexOpening(row_index& r, uint32_t i, const compiled_element& e,
                                  const element_demand& d) {
  if (d.asks_parser) {
    r.first_any = r.first_any || i == 0;
    r.first_word = i == 0 && e.what == element_kind::word;
    return false;
  }
  const bool alone = !d.any && (e.what == element_kind::category || (e.what == element_kind::set && !d.last));
  if (i == 0) {
    r.first_any = d.any;
    if (!d.any) r.first = KeepMask(d.mask);
    r.first_alone = alone;
  } else if (i == 1 && r.first_alone && alone) {
    r.second = KeepMask(d.mask);
    r.second_alone = true;
  }
  return !d.last;
}

// What element i asks the view to hold: the categories and words of its entry (the first
// element's are held by the index of where a match may begin), and a gap's target.
void compiled_table::RequireOfView(uint32_t i, const compiled_element& e, const element_demand& d) {
  if (i > 0 && !d.any && !d.asks_parser) required_.push_back(d.mask);
  if (i > 0 && e.what == element_kind::word && !e.negated) {
    required_words_.push_back(WordNumber(texts_.data() + e.text));
  }
  if (e.what != element_kind::gap) return;
  // A gap's target is sought before the gap's own tests, negated or not.
  const char* target = texts_.data() + e.text + e.chars_length + 1;
  switch (target_of(e)) {
    case target_kind::set:
      required_in_string_.push_back(masks_[e.mask]);
      break;
    case target_kind::run:
      for (uint16_t k = 0; k < e.text_length; ++k) {
        category_mask one;
        one.Add(static_cast<unsigned char>(target[k]));
        required_in_string_.push_back(one);
      }
      break;
    case target_kind::word:
      required_words_.push_back(WordNumber(target));
      break;
    case target_kind::label:
      break;
  }
}

// The bits of the single categories and of the words that row asks for.
void compiled_table::Summarise(const row_index& r) {
  row_summary& s = summaries_.back();
  const auto single = [](const category_mask& m, uint32_t& c) {
    int count = 0;
    for (std::size_t b = 0; b < 4; ++b) {
      if (m.bits()[b] == 0) continue;
      count += __builtin_popcountll(m.bits()[b]);
      c = static_cast<uint32_t>(b * 64 + static_cast<std::size_t>(__builtin_ctzll(m.bits()[b])));
    }
    return count == 1;
  };
  uint32_t c = 0;
  for (uint32_t i = 0; i < r.required_count; ++i) {
    if (single(required_[r.first_required + i], c)) s.categories |= summary_bit(c);
  }
  for (uint32_t i = 0; i < r.in_string_count; ++i) {
    if (single(required_in_string_[r.first_in_string + i], c)) s.string |= summary_bit(c);
  }
  for (uint32_t i = 0; i < r.words_needed; ++i)
    s.words |= summary_bit(required_words_[r.first_word_needed + i]);
}

// ---- the index ----

namespace {

// The key a word is filed under: its first eight bytes with ASCII letters in upper case.
// Texts that the word test takes as equal have equal keys.
uint64_t word_key(const char* text) {
  uint64_t key = 0;
  for (int i = 0; i < 8 && text[i] != '\0'; ++i) key |= uint64_t{toupper(text[i])} << (8 * i);
  return key;
}

std::size_t word_slot_of(uint64_t key, std::size_t slots) {
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 55) & (slots - 1);
}

}  // namespace

// Keeps a row set once: its number, the first of that content.
uint32_t compiled_table::KeepRows(const uint64_t* rows, kept_rows& kept) {
  const std::string_view bytes(reinterpret_cast<const char*>(rows), static_cast<std::size_t>(words_) * 8);
  if (const auto at = kept.find(bytes); at != kept.end()) return at->second;
  const auto number = static_cast<uint32_t>(row_sets_.size() / static_cast<std::size_t>(words_));
  // Room was made for every set there can be, so the kept contents do not move.
  row_sets_.insert(row_sets_.end(), rows, rows + words_);
  kept.emplace(std::string_view(reinterpret_cast<const char*>(Rows(number)), bytes.size()), number);
  return number;
}

uint32_t compiled_table::WordNumber(const char* text) {
  const uint64_t key = word_key(text);
  const auto [at, added] = word_numbers_.emplace(key, static_cast<uint32_t>(word_keys_.size()));
  if (added) word_keys_.push_back(key);
  return at->second;
}

namespace {

void add_row(uint64_t* rows, int r) { rows[r >> 6] |= uint64_t{1} << (r & 63); }

// Adds row r to the set of n words of each category of m, one set after the other, and
// marks those categories named.
void add_to_each(std::vector<uint64_t>& sets, std::array<bool, 256>& named, const category_mask& m, int r,
                 std::size_t n) {
  for (std::size_t b = 0; b < 4; ++b) {
    for (uint64_t bits = m.bits()[b]; bits != 0; bits &= bits - 1) {
      const std::size_t c = b * 64 + static_cast<std::size_t>(__builtin_ctzll(bits));
      named[c] = true;
      add_row(sets.data() + c * n, r);
    }
  }
}

}  // namespace

bool compiled_table::BeginsWithWord(const row_index& r) const {
  return r.first_word && !elements_[r.first_element].negated;
}

void compiled_table::IndexFirstCategories() {
  words_ = std::max((size() + 63) / 64, 1);
  const auto n = static_cast<std::size_t>(words_);
  // A set for each category twice, for no next entry and for each word at most, and none.
  row_sets_.reserve((2 * 256 + 2 + word_keys_.size() + static_cast<std::size_t>(size())) * n);
  kept_rows kept;
  const std::vector<uint64_t> empty(n, 0);
  KeepRows(empty.data(), kept);
  IndexByCategory(kept);
  IndexByWord(kept);
}

// The rows that may begin on each category, and those that may pass a second element on
// it (or on no next entry); a category no row names shares the set of the rows that ask
// for none.
void compiled_table::IndexByCategory(kept_rows& kept) {
  const auto n = static_cast<std::size_t>(words_);
  std::vector<uint64_t> anywhere(n, 0);
  std::vector<uint64_t> no_second(n, 0);
  std::vector<uint64_t> no_next(n, 0);
  for (int r = 0; r < size(); ++r) {
    const row_index& row = rows_[static_cast<std::size_t>(r)];
    if (!row.never && !BeginsWithWord(row) && row.first_any) add_row(anywhere.data(), r);
    if (!row.second_alone) add_row(no_second.data(), r);
    if (!row.needs_next) add_row(no_next.data(), r);
  }
  std::vector<uint64_t> first(256 * n);
  std::vector<uint64_t> second(kNoNext * n);
  for (std::size_t c = 0; c < 256; ++c) {
    std::copy(anywhere.begin(), anywhere.end(), first.begin() + static_cast<std::ptrdiff_t>(c * n));
    std::copy(no_second.begin(), no_second.end(), second.begin() + static_cast<std::ptrdiff_t>(c * n));
  }
  std::array<bool, 256> named_first{};
  std::array<bool, 256> named_second{};
  for (int r = 0; r < size(); ++r) {
    const row_index& row = rows_[static_cast<std::size_t>(r)];
    if (!row.never && !BeginsWithWord(row) && !row.first_any) {
      add_to_each(first, named_first, masks_[row.first], r, n);
    }
    if (row.second_alone) add_to_each(second, named_second, masks_[row.second], r, n);
  }
  const uint32_t first_elsewhere = KeepRows(anywhere.data(), kept);
  const uint32_t second_elsewhere = KeepRows(no_second.data(), kept);
  for (std::size_t c = 0; c < 256; ++c) {
    by_first_[c] = named_first[c] ? KeepRows(first.data() + c * n, kept) : first_elsewhere;
    by_second_[c] = named_second[c] ? KeepRows(second.data() + c * n, kept) : second_elsewhere;
  }
  by_second_[kNoNext] = KeepRows(no_next.data(), kept);
}

// The rows that begin with each word, filed under its key with the word's number (when a
// row asks for the word further on).
void compiled_table::IndexByWord(kept_rows& kept) {
  const auto n = static_cast<std::size_t>(words_);
  std::vector<std::pair<uint64_t, std::vector<uint64_t>>> words;
  for (uint64_t key : word_keys_) words.emplace_back(key, std::vector<uint64_t>(n, 0));
  for (int r = 0; r < size(); ++r) {
    const row_index& row = rows_[static_cast<std::size_t>(r)];
    if (row.never || !BeginsWithWord(row)) continue;
    const uint64_t key = word_key(texts_.data() + elements_[row.first_element].text);
    const auto [at, added] = word_numbers_.emplace(key, static_cast<uint32_t>(words.size()));
    if (added) words.emplace_back(key, std::vector<uint64_t>(n, 0));
    add_row(words[at->second].second.data(), r);
  }
  std::unordered_map<uint64_t, uint32_t>().swap(word_numbers_);
  if (words.empty()) return;
  std::size_t slots = kWordSlots;
  while (slots < words.size() * 2) slots *= 2;
  by_word_.assign(slots, word_slot{});
  for (std::size_t w = 0; w < words.size(); ++w) {
    const auto& [key, rows] = words[w];
    for (std::size_t i = word_slot_of(key, slots);; i = (i + 1) & (slots - 1)) {
      if (by_word_[i].used) continue;
      by_word_[i] = word_slot{key, KeepRows(rows.data(), kept),
                              w < word_keys_.size() ? static_cast<uint32_t>(w) : kNoWord, true};
      break;
    }
  }
}

// Adds the rows that begin with the word of key; the word's number, or kNoWord.
uint32_t compiled_table::AddWord(uint64_t key, uint64_t* rows) const {
  const std::size_t slots = by_word_.size();  // a power of two
  for (std::size_t i = word_slot_of(key, slots);; i = (i + 1) & (slots - 1)) {
    const word_slot& slot = by_word_[i];
    if (!slot.used) return kNoWord;
    if (slot.key != key) continue;
    if (slot.rows != 0) {
      const uint64_t* of = Rows(slot.rows);
      for (int w = 0; w < words_; ++w) rows[w] |= of[w];
    }
    return slot.word;
  }
}

void compiled_table::RowsBeginningAt(unsigned char c, int next, const in_word* w, uint64_t* rows,
                                     uint32_t* words) const {
  const uint64_t* first = Rows(by_first_[c]);
  for (int i = 0; i < words_; ++i) rows[i] = first[i];
  words[0] = words[1] = kNoWord;
  if (!by_word_.empty() && w != nullptr) {
    const uint64_t key = word_key(w->src);
    words[0] = AddWord(key, rows);
    if (w->lemma != nullptr) {
      const uint64_t lemma = word_key(w->lemma);
      if (lemma != key) words[1] = AddWord(lemma, rows);
    }
  }
  const uint64_t* second =
      Rows(by_second_[static_cast<std::size_t>(next < 0 || next > 255 ? kNoNext : next)]);
  for (int i = 0; i < words_; ++i) rows[i] &= second[i];
}

void compiled_table::RememberedRowsBeginningAt(unsigned char c, int next, const in_word* w, uint64_t src,
                                               uint64_t headword, uint64_t* rows, uint32_t* words) const {
  const bool has_headword = w != nullptr && w->lemma != nullptr;
  const uint32_t what = 1u | uint32_t{c} << 1 | static_cast<uint32_t>(std::clamp(next, -1, 255) + 1) << 9 |
                        uint32_t{has_headword} << 18 | uint32_t{w != nullptr} << 19;
  const auto n = static_cast<std::size_t>(words_);
  if (remembered_.empty()) {
    remembered_.resize(std::size_t{1} << kRememberedBits);
    remembered_rows_.resize(remembered_.size() * n);
  }
  const uint64_t mixed =
      (src * 0x9E3779B97F4A7C15u) ^ (headword * 0xC2B2AE3D27D4EB4Fu) ^ (what * 0x165667B19E3779F9u);
  const auto slot = static_cast<std::size_t>(mixed >> (64 - kRememberedBits));
  remembered_entry& r = remembered_[slot];
  uint64_t* kept = remembered_rows_.data() + slot * n;
  if (r.what == what && r.src == src && r.headword == headword) {
    for (std::size_t k = 0; k < n; ++k) rows[k] = kept[k];  // a few words: no call
    words[0] = r.words[0];
    words[1] = r.words[1];
    return;
  }
  RowsBeginningAt(c, next, w, rows, words);
  r = remembered_entry{src, headword, what, {words[0], words[1]}};
  std::copy(rows, rows + n, kept);
}

void compiled_table::CoveredRows(const uint64_t* candidates, const category_mask& entries,
                                 const category_mask& string, const uint64_t* words,
                                 uint64_t* covered) const {
  // A category or a word folds to its bit of 64 (summary_bit): the sets fold word by word.
  const auto fold = [](const uint64_t* bits, std::size_t n) {
    uint64_t folded = 0;
    for (std::size_t k = 0; k < n; ++k) folded |= bits[k];
    return folded;
  };
  const uint64_t entry_bits = fold(entries.bits().data(), 4);
  const uint64_t string_bits = fold(string.bits().data(), 4);
  const uint64_t word_bits = fold(words, static_cast<std::size_t>(word_words()));
  const int n = size();
  for (int k = 0; k < words_; ++k) {
    uint64_t left = candidates[k];
    uint64_t kept = 0;
    while (left != 0) {
      const int bit = __builtin_ctzll(left);
      left &= left - 1;
      const int row = k * 64 + bit;
      if (row < n && MayBeCovered(row, entry_bits, string_bits, word_bits) &&
          Covered(row, entries, string, words)) {
        kept |= uint64_t{1} << bit;
      }
    }
    covered[k] = kept;
  }
}

void compiled_table::RememberedCoverableRows(const category_mask& entries, const category_mask& string,
                                             const uint64_t* words, uint64_t* coverable) const {
  const auto n = static_cast<std::size_t>(words_);
  const auto word_count = static_cast<std::size_t>(word_words());
  const std::size_t stride = CoverKeyWords() + n;
  if (remembered_cover_.empty()) {
    remembered_cover_.resize((std::size_t{1} << kRememberedCoverBits) * stride);
    remembered_cover_used_.resize(std::size_t{1} << kRememberedCoverBits);
  }
  // The key's words, each by a multiplier of its own, mixed independently of each other.
  uint64_t mixed = 0;
  uint64_t multiplier = 0x9E3779B97F4A7C15u;
  const auto add = [&](const uint64_t* from, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k, multiplier += 2 * 0x632BE59BD9B4E019u)
      mixed ^= from[k] * multiplier;
  };
  add(entries.bits().data(), 4);
  add(string.bits().data(), 4);
  add(words, word_count);
  mixed = (mixed ^ (mixed >> 31)) * 0xC2B2AE3D27D4EB4Fu;
  const auto slot = static_cast<std::size_t>(mixed >> (64 - kRememberedCoverBits));
  uint64_t* kept = remembered_cover_.data() + slot * stride;
  const auto same = [&kept](const uint64_t* from, std::size_t count) {
    bool equal = true;
    for (std::size_t k = 0; k < count; ++k) equal &= kept[k] == from[k];
    kept += count;
    return equal;
  };
  uint64_t* const start = kept;
  if (remembered_cover_used_[slot] && same(entries.bits().data(), 4) && same(string.bits().data(), 4) &&
      same(words, word_count)) {
    for (std::size_t k = 0; k < n; ++k) coverable[k] = kept[k];
    return;
  }
  const std::vector<uint64_t> every_row(n, ~uint64_t{0});
  CoveredRows(every_row.data(), entries, string, words, coverable);
  kept = start;
  const auto put = [&kept](const uint64_t* from, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) *kept++ = from[k];
  };
  put(entries.bits().data(), 4);
  put(string.bits().data(), 4);
  put(words, word_count);
  put(coverable, n);
  remembered_cover_used_[slot] = true;
}

}  // namespace pexora
