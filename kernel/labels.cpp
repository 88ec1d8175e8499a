// Semantic labels: the run and sentence label tables of the application object, label
// masks, skipping label prefixes in translations and moving a labelled sense to the front.
#include "kernel/labels.h"

#include <algorithm>
#include <cstring>

#include "kernel/app_state.h"
#include "kernel/charset.h"
#include "kernel/registry.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// Entries of a name list of the settings: 9 bytes each, the first 15 read.
constexpr int kNameEntrySize = 9;
constexpr int kNameEntriesRead = 15;
// A label prefix is at most kMaxLabelLength characters and its ")".
constexpr int kLabelScan = kMaxLabelLength + 1;

// Callbacks of the linear search, the sort and the linear find.
int lab_cmp_text(const char* text, const lab_entry* entry) {
  // The comparison spans all nine bytes, terminator included, so "ab" does not match a stored
  // "abc".
  return std::strncmp(text, entry->text, sizeof entry->text);
}
// Strictly greater, as the sort needs: two entries with equal counts must not each come before the
// other.
bool lab_cmp_count(const lab_entry& a, const lab_entry& b) { return a.use_count > b.use_count; }
// Follows the strcmp convention, where 0 means a match; a zero mask matches no entry.
int lab_mask_test(uint32_t mask, const lab_entry* entry) { return (mask & entry->mask) != 0 ? 0 : 1; }

// A view of one of the engine's tables. The count is held by pointer so that an added label is
// counted in the engine itself, and in_use clamps it so that loops stay within entries 1 to 32.
struct label_table {
  lab_entry* entries;  // entries[1..count] are in use
  int32_t* count;
  int in_use() const { return std::clamp<int32_t>(*count, 0, kMaxLabels); }
};

// Table 0 is the run's and 1 the sentence's. *out is written only on success, so callers must test
// the result before using it.
bool table_of(app_state* engine, int16_t t, label_table* out) {
  if (engine == nullptr || t < 0 || t > 1 || engine->label_tables[t] == nullptr) return false;
  *out = {engine->label_tables[t], &engine->label_counts[t]};
  return true;
}

// Sorting moves entries away from the position of their number: look them up by number.
lab_entry* entry_of_number(const label_table& table, int number) {
  for (int i = 1; i <= table.in_use(); ++i) {
    if (table.entries[i].number == number) return &table.entries[i];
  }
  return nullptr;
}

// Label n gets bit n, label 1 bit 0; the shift is taken modulo 32, so label 32 shares
// label 1's mask.
uint32_t mask_of_number(int n) { return n == 1 ? 1u : 1u << (n & 31); }

// Number 0, the result of a failed lookup, gives mask 0, so the result of lab_find_add can be
// passed in unchecked.
uint32_t mask_in(app_state* engine, int16_t t, int16_t number) {
  label_table table{};
  if (number < 1 || number > kMaxLabels || !table_of(engine, t, &table)) return 0;
  const lab_entry* e = entry_of_number(table, number);
  return e != nullptr ? e->mask : 0;
}

bool is_label_char(unsigned char c, bool latin) {
  if (_isdigit(c)) return true;
  return latin ? _isalpha(c) != 0 : isruoemalpha(c) != 0;
}

// Skips the label prefixes at text; with w given, its cursor moves past each one.
const char* skip_labels(app_state* engine, const char* text, uint32_t* mask, int16_t find_only, bool latin,
                        in_word* w) {
  if (text == nullptr) return text;
  const char* s = text;
  uint32_t acc = 0;
  // Without a mask or with labels switched off, prefixes are still skipped; only the table lookups
  // are left out.
  const bool record = mask != nullptr && engine != nullptr && engine->settings.use_labels != 0;
  int i = 0;
  // i counts the characters since the last accepted prefix, and s moves only at a ")". In Latin
  // mode "12)ab)word" moves s by 3 and 3 and returns "word", while "abc" without a ")" is left
  // whole.
  while (i < kLabelScan) {
    const auto ch = static_cast<unsigned char>(s[i]);
    if (ch == 0) break;
    if (ch == ')') {
      if (i == 0) break;  // a label has at least one character
      if (record) {
        char label[kMaxLabelLength + 1];
        // The loop bound keeps i at 8 or less here, so the label and its NUL fit the nine bytes.
        std::memcpy(label, s, static_cast<std::size_t>(i));
        label[i] = '\0';
        // This is more than a read: it raises use counts and can add the label to the tables.
        acc |= GetLabMask(engine, label, find_only);
      }
      s += i + 1;
      if (w != nullptr) w->tr_cur = const_cast<char*>(s);
      i = 0;
      continue;
    }
    if (!is_label_char(ch, latin)) break;
    ++i;
  }
  // The bits are ORed in, so a caller that wants only this text's labels must clear *mask first.
  if (mask != nullptr) *mask |= acc;
  return s;
}

char* skip_word_labels(app_state* engine, in_word* w, uint32_t* mask, int16_t find_only, bool latin) {
  if (w == nullptr || w->tr_cur == nullptr) return w != nullptr ? w->tr_cur : nullptr;
  skip_labels(engine, w->tr_cur, mask, find_only, latin, w);
  return w->tr_cur;
}

// The position of "label)" in text, or null.
const char* find_prefix(const char* text, const lab_entry& entry) {
  char needle[kMaxLabelLength + 2];
  const std::size_t n = strnlen(entry.text, kMaxLabelLength);
  std::memcpy(needle, entry.text, n);
  needle[n] = ')';
  needle[n + 1] = '\0';
  return std::strstr(text, needle);
}

// An entry may fill its nine bytes without a NUL, so its length is bounded and the bytes are
// compared by count.
bool name_equals(const char* text, const char* entry) {
  const std::size_t n = strnlen(entry, kNameEntrySize);
  return std::strlen(text) == n && std::memcmp(text, entry, n) == 0;
}

// 1 when text equals one of the first entries of list, up to an empty one.
bool in_name_list(const char* list, const char* text) {
  for (int k = 0; k < kNameEntriesRead; ++k) {
    const char* entry = list + k * kNameEntrySize;
    if (entry[0] == '\0') break;
    if (name_equals(text, entry)) return true;
  }
  return false;
}

// Rebuilds the translation in a local buffer, because the section and the text before it both lie
// in the storage being rewritten. With the cursor at "a;b)c" and p at "b)c", the buffer becomes
// "b)c;" and then "b)c;a;". Text before the cursor is dropped.
int16_t move_section_to_front(app_state* engine, char* p, in_word* w, bool latin) {
  if (w == nullptr || p == nullptr || *p == '\0') return 0;
  // The section, its closing marks and the rest of the translation after it.
  char buf[2 * kTrTextSize + 2];
  buf[0] = '\0';
  append_cut(buf, kTrTextSize, p);
  char* last_semi = std::strrchr(buf, ';');
  char* tail = last_semi != nullptr ? last_semi + 1 : buf;
  const char* wpos = std::strchr(tail, 'W');
  // The "/" is added only when the last sense has its first "W" right after a ";" or a ")"; a "W"
  // inside a word does not count.
  if (wpos != nullptr && ((last_semi != nullptr && wpos == tail) || (wpos > buf && wpos[-1] == ')')) &&
      !ends_with(buf, "/") && !ends_with(buf, ";")) {
    append_cut(buf, sizeof buf, "/");
  }
  if (!ends_with(buf, ";")) append_cut(buf, sizeof buf, ";");
  *p = '\0';
  // p was cut to a NUL after the section was copied and before this read; otherwise the section
  // would appear twice.
  const char* rest = w->tr_cur != nullptr ? w->tr_cur : "";
  if (*rest == '.') ++rest;
  // The null mask keeps this skip from touching the label tables.
  rest = skip_labels(engine, rest, nullptr, 0, latin, nullptr);
  append_cut(buf, sizeof buf, rest);
  // An overlong result loses its end, which leaves room for the NUL.
  const std::size_t n = strnlen(buf, kTrTextSize - 1);
  std::memcpy(w->tr_text, buf, n);
  w->tr_text[n] = '\0';
  w->tr_cur = w->tr_text;
  return 0;
}

}  // namespace

// A search by text over the entries in use, then an append. A hit raises the use count even with
// find_only set.
int16_t lab_find_add(app_state* engine, int16_t t, const char* text, uint32_t mask, int16_t find_only) {
  label_table table{};
  if (text == nullptr || !table_of(engine, t, &table)) return 0;
  if (strnlen(text, kMaxLabelLength + 1) > kMaxLabelLength) return 0;
  const int count = table.in_use();
  for (int i = 1; i <= count; ++i) {
    lab_entry& e = table.entries[i];
    if (lab_cmp_text(text, &e) == 0) {
      ++e.use_count;
      // A given mask replaces the stored one; GetLabMask uses this to carry the run table's mask
      // into the sentence table.
      if (mask != 0) e.mask = mask;
      return e.number;
    }
  }
  if (find_only != 0 || count >= kMaxLabels) return 0;
  // Sorting only permutes entries 1 to count, so count + 1 is free both as a position and as a
  // number.
  const int number = count + 1;
  lab_entry& e = table.entries[number];
  e = lab_entry{};
  e.used = 1;
  e.number = static_cast<uint8_t>(number);
  // Without a given mask the number decides: label 3 gets 1 << 3, which is 8.
  e.mask = mask != 0 ? mask : mask_of_number(number);
  e.use_count = 1;
  std::memcpy(e.text, text, std::strlen(text) + 1);
  *table.count = number;
  return static_cast<int16_t>(number);
}

// start is a position, not a label number; the two can differ once the table has been sorted.
int16_t lab_find_by_mask(app_state* engine, int16_t t, int16_t start, uint32_t mask) {
  label_table table{};
  if (!table_of(engine, t, &table)) return 0;
  for (int i = std::max<int>(start, 1); i <= table.in_use(); ++i) {
    if (lab_mask_test(mask, &table.entries[i]) == 0) return table.entries[i].number;
  }
  return 0;
}

// A successful lookup here also counts as a use of the label.
int16_t lab_number_of(app_state* engine, int16_t t, const char* text) {
  label_table table{};
  if (!table_of(engine, t, &table) || text == nullptr || strnlen(text, 2) < 2) return 0;
  const int16_t n = lab_find_add(engine, t, text, 0, 1);
  return n >= 1 && n <= kMaxLabels ? n : 0;
}

// The run table is asked first and its mask handed to the sentence table, so a label has the same
// bit in both. If "ab" becomes run label 3, its mask 8 is stored with the sentence entry too.
// find_only restrains the run table alone. When a sentence table exists, its mask is the result.
uint32_t GetLabMask(app_state* engine, const char* text, int16_t find_only) {
  if (engine == nullptr || text == nullptr || strnlen(text, 2) < 2) return 0;
  uint32_t m = 0;
  label_table table{};
  if (table_of(engine, 0, &table)) m = mask_in(engine, 0, lab_find_add(engine, 0, text, 0, find_only));
  if (table_of(engine, 1, &table)) m = mask_in(engine, 1, lab_find_add(engine, 1, text, m, 0));
  return m;
}

// name_list2 admits a text outright. Otherwise a filled name_list1 works as an exclusion list: a
// name in it gives 0 and any other gives 1. With name_list1 empty the answer is 0.
int16_t lab_subject_match(app_state* engine, const char* text) {
  if (engine == nullptr || text == nullptr) return 0;
  const engine_settings& s = engine->settings;
  if (in_name_list(s.name_list2, text)) return 1;
  if (s.name_list1[0] == '\0') return 0;
  return in_name_list(s.name_list1, text) ? 0 : 1;
}

int16_t print_tab(int16_t t) {
  label_table table{};
  if (!table_of(kernel_engine, t, &table)) return 0;
  return static_cast<int16_t>(table.in_use());
}

// Entry 0 stays in place and equal counts keep their order. The new order also decides which
// labels sem_parse tries first.
int16_t srt_tab(int16_t t) {
  label_table table{};
  if (!table_of(kernel_engine, t, &table)) return 0;
  const int count = table.in_use();
  if (count == 0) return 0;
  std::stable_sort(table.entries + 1, table.entries + 1 + count, lab_cmp_count);
  return static_cast<int16_t>(count);
}

char* skipsem(app_state* engine, in_word* w, uint32_t* mask, int16_t find_only) {
  return skip_word_labels(engine, w, mask, find_only, false);
}

char* skipsemr(app_state* engine, in_word* w, uint32_t* mask, int16_t find_only) {
  return skip_word_labels(engine, w, mask, find_only, true);
}

const char* skipsems(app_state* engine, const char* text, uint32_t* mask, int16_t find_only) {
  return skip_labels(engine, text, mask, find_only, false, nullptr);
}

char* skipsems(app_state* engine, char* text, uint32_t* mask, int16_t find_only) {
  return const_cast<char*>(skip_labels(engine, text, mask, find_only, false, nullptr));
}

const char* skipsemsr(app_state* engine, const char* text, uint32_t* mask, int16_t find_only) {
  return skip_labels(engine, text, mask, find_only, true, nullptr);
}

char* skipsemsr(app_state* engine, char* text, uint32_t* mask, int16_t find_only) {
  return const_cast<char*>(skip_labels(engine, text, mask, find_only, true, nullptr));
}

const char* sem_parse(const char* text) {
  if (text == nullptr) return text;
  label_table table{};
  if (table_of(kernel_engine, 1, &table)) {
    // Table order decides, not place in the text: with entries "ab" and "cd", the text "cd)x;ab)y"
    // gives the position of "ab)y".
    for (int i = 1; i <= table.in_use(); ++i) {
      if (const char* at = find_prefix(text, table.entries[i])) {
        ++table.entries[i].use_count;
        return at;
      }
    }
  }
  if (table_of(kernel_engine, 0, &table)) {
    for (int i = 1; i <= table.in_use(); ++i) {
      if (const char* at = find_prefix(text, table.entries[i])) {
        ++table.entries[i].use_count;
        // A later label that wins takes a little standing from the first one.
        if (i > 1) --table.entries[1].use_count;
        return at;
      }
    }
  }
  // A label found at the very start gives this same pointer, so the result alone does not tell a
  // hit from a miss.
  return text;
}

char* sem_parse(char* text) { return const_cast<char*>(sem_parse(static_cast<const char*>(text))); }

int16_t get_sem1(app_state* engine, char* p, in_word* w) {
  return move_section_to_front(engine, p, w, false);
}

int16_t get_sem1r(app_state* engine, char* p, in_word* w) {
  return move_section_to_front(engine, p, w, true);
}

// The queue must hold word records, since each node is cast to in_word. One labelled word with
// has_alts set leaves *mask as it was; a second labelled word, or a single one without has_alts,
// lets the collected bits through.
void SetWordLabelMask(QUE* q, uint32_t* mask) {
  if (q == nullptr || mask == nullptr) return;
  int with_senses = 0;
  int without_senses = 0;
  uint32_t all = 0;
  for (que_node* n = q->head; n != nullptr; n = n->next) {
    const in_word* w = static_cast<const in_word*>(n);
    const bool labelled =
        w->kind == 'W' && (w->state > 1 || w->link == '=') && w->cat != '?' && w->label_mask != 0;
    if (!labelled) continue;
    if (w->has_alts != 0) {
      ++with_senses;
    } else {
      ++without_senses;
    }
    // Bits are collected from both kinds of word, so once the test below passes, words with
    // several senses contribute too.
    all |= w->label_mask;
  }
  // A single word with several senses gives no context to itself.
  if (without_senses >= 1 || with_senses + without_senses >= 2) *mask |= all;
}

}  // namespace pexora
