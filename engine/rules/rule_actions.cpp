// The shared pieces of the rule tables' cases: finding an entry in a match, and the edits
// of translations and prefixes that several cases make.
#include "engine/rules/rule_actions.h"

#include <algorithm>
#include <cstring>

#include "kernel/charset.h"
#include "kernel/support.h"
#include "kernel/text.h"

namespace pexora {

// Holds the steps that many cases share: finding an entry in a match, reading source bytes,
// rewriting translation and prefix text within their fields, and telling the scan where to go on.
// Records are changed in place through the pointers a match gives out. A category set on a record
// reaches the category string only at a rebuild, so a case makes its edits first and ends with one
// of the rebuild helpers.
in_word* first_before(const rule_match& m, int from, int to, unsigned char c, int* at) {
  int i = from;
  while (i < to && !is_cat(m.w(i), c)) ++i;
  // With from 5 and to 4 the loop never runs and i stays 5; this pulls it back to 4, so an empty
  // range gives w[to] just as a search without a hit does.
  if (i > to) i = to;
  if (at != nullptr) *at = i;
  return m.w(i);
}

unsigned char first_in_translation(const in_word* w, const char* letters) {
  const char* found = std::strpbrk(translation_of(w), letters);
  return found == nullptr ? 0 : byte_of(*found);
}

unsigned char source_byte(const in_word* w, int i) {
  if (w == nullptr || i < 0 || static_cast<std::size_t>(i) >= strnlen(w->src, kSrcSize)) return 0;
  return byte_at(w->src, static_cast<std::size_t>(i));
}

bool source_upper(const in_word* w, int i) { return _isupper(source_byte(w, i)) != 0; }

bool source_lower(const in_word* w, int i) { return _islower(source_byte(w, i)) != 0; }

bool source_is(const in_word* w, const char* word) {
  // A src that fills its field without a terminator equals no word; the length test must come
  // first because the comparison is given no bound.
  return w != nullptr && strnlen(w->src, kSrcSize) < kSrcSize && equal_ignoring_case(w->src, word);
}

bool source_ends_in_s(const in_word* w) {
  if (w == nullptr) return false;
  // An srclen of 9 on the text "cats" is cut to 4, so the ending is looked for inside the text.
  const auto length =
      static_cast<int16_t>(std::clamp<int>(w->srclen, 0, static_cast<int>(strnlen(w->src, kSrcSize))));
  return isflex(w->src, length, "s") != 0;
}

void set_translation(in_word* w, const char* text) {
  if (w == nullptr) return;
  // A cursor already inside tr_text is kept, so text before it survives.
  if (w->tr_cur == nullptr || w->tr_cur < w->tr_text || w->tr_cur >= w->tr_text + kTrTextSize) {
    w->tr_cur = w->tr_text;
  }
  copy_cut(w->tr_cur, static_cast<std::size_t>(w->tr_text + kTrTextSize - w->tr_cur), text);
}

void put_before_prefix(in_word* w, const char* text) {
  if (w != nullptr) prepend_cut(w->pref_tr, kPrefTrSize, text);
}

namespace {

// Whether the last c of text stands after a "W" (a variant's class mark); the byte before
// it is read only when there is one.
bool last_after_w(const char* text, const char* last) { return last > text && last[-1] == 'W'; }

bool starts_with_letter(const char* text) { return _isalpha(byte_at(text, 0)) != 0; }

}  // namespace

const char* cut_translation_body(in_word* w) {
  if (w == nullptr || w->tr_cur == nullptr) return "";
  char* body = w->tr_cur;
  if (is_class_letter(*body)) ++body;
  if (*body == '.') ++body;
  // With "N.house A.big" the body starts at "h", the scan stops at "A", the blank is stripped, and
  // "house" is returned. The record's own text is cut, so the later variants are lost.
  char* end = body;
  while (*end != '\0' && !is_class_letter(*end) && *end != '\\' && *end != ';') ++end;
  while (end > body && end[-1] == ' ') --end;
  *end = '\0';
  return body;
}

bool letter_codes_match(const in_word* w, const in_word* preposition) {
  const unsigned char letter = letter_code(w);
  if (is_scat(preposition, 'B') && letter == 0xA0) return true;
  // Equal codes are not enough: two null records both give 0, and the range refuses them.
  return letter == letter_code(preposition) && letter >= 0xA1 && letter <= 0xA9;
}

void set_first_case_list(in_word* w, uint32_t cases) {
  if (w == nullptr) return;
  w->egram.govern = (w->egram.govern & ~(kCaseFieldMask << kFirstCaseListShift)) |
                    ((cases & kCaseFieldMask) << kFirstCaseListShift);
}

bool a_mark(const char* text) {
  if (text == nullptr) return false;
  if (std::strstr(text, "A.") != nullptr) return true;
  const char* last = std::strrchr(text, 'A');
  return last != nullptr && !last_after_w(text, last) && !starts_with_letter(text);
}

bool n_mark(const char* text) {
  if (text == nullptr) return false;
  if (std::strstr(text, "n.") != nullptr) return true;
  const char* last = std::strrchr(text, 'N');
  // A small "n" counts only when there is no "N" at all: "#WNn" fails on its "N" after "W".
  if (last == nullptr) last = std::strrchr(text, 'n');
  return last != nullptr && !last_after_w(text, last) && !starts_with_letter(text);
}

void move_entries(const rule_match& m, int to, int from, int n) {
  // MoveSegmentA takes from before to, the reverse of this function's own order.
  m.parser().count =
      m.parser().MoveSegmentA(static_cast<int16_t>(from), static_cast<int16_t>(to), static_cast<int16_t>(n));
}

void exchange_entries(const rule_match& m, int i, int j) {
  m.parser().ChangeWordsA(static_cast<int16_t>(i), static_cast<int16_t>(j), 1);
}

rule_resume rebuild_and_go_on(const rule_match& m) {
  m.Rebuild();
  return rule_resume::After();
}

rule_resume rebuild_if(const rule_match& m, bool changed) {
  if (changed) m.Rebuild();
  return rule_resume::After();
}

rule_resume rebuild_from_second(const rule_match& m) {
  m.Rebuild();
  return from_second(m);
}

rule_resume rebuild_two_after_first(const rule_match& m) {
  m.Rebuild();
  return two_after_first(m);
}

rule_resume first_Z_to_noun(const rule_match& m) {
  set_cat(first_before(m, m.s, m.e, 'Z'), 'N');
  return rebuild_and_go_on(m);
}

rule_resume rebuild_and_end_row(const rule_match& m) {
  m.Rebuild();
  return rule_resume::RowEnd();
}

}  // namespace pexora
