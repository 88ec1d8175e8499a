// What the actions of the question parser's rule tables share: the match an action works
// on, the reads and edits of the records around it, and the tables of cases that hold the
// actions of one table by action number.
#pragma once
#include <cstdint>
#include <span>

#include "engine/parser.h"
#include "kernel/grammar.h"
#include "kernel/word_record.h"

namespace pexora {

// The view entry at i, or null outside the view: a match may end on the closing boundary,
// and the entries an action reads around it need not exist.
inline in_word* entry(const CParser& p, int i) {
  if (i < 0 || i >= p.count || i >= kWordArraySize) return nullptr;
  return p.words[i];
}

// A row's match as its action sees it: entries s to e of the parser's main view.
struct rule_match {
  CEnQuestionParser& parser;
  int16_t op;
  int16_t s;
  int16_t e;

  // w[i], through the null guard of entry.
  in_word* w(int i) const { return entry(parser, i); }
};

// The record after w in the sentence queue; none after the last.
inline in_word* successor(const in_word* w) { return w == nullptr ? nullptr : next_word(w); }

// Whether w has the given bit of the given set of its E-side grammar record.
inline bool has_bit(const in_word* w, int set, int bit) {
  return w != nullptr && (gram_word(w->egram, set) & (1u << bit)) != 0;
}

// Whether w has bit b of its semantic word k (S0 or S1).
inline bool has_sem(const in_word* w, int k, int bit) { return w != nullptr && (w->sem[k] & (1u << bit)) != 0; }

// A record gains or loses a bit of its E-side grammar, or gains a semantic bit.
inline void gain_bit(in_word* w, int set, int bit) {
  if (w != nullptr) gram_word(w->egram, set) |= 1u << bit;
}
inline void lose_bit(in_word* w, int set, int bit) {
  if (w != nullptr) gram_word(w->egram, set) &= ~(1u << bit);
}
inline void gain_sem(in_word* w, int k, int bit) {
  if (w != nullptr) w->sem[k] |= 1u << bit;
}

// The letter code of a record's E-side grammar: bits 10 to 17 of its set 8; 0 for none.
inline unsigned letter_code(const in_word* w) { return w == nullptr ? 0 : (w->egram.letter >> 10) & 0xFFu; }

inline bool is_cat(const in_word* w, unsigned char c) { return w != nullptr && w->cat == c; }

// Sets the record's category alone; the category string follows at the next rebuild.
inline void set_cat(in_word* w, unsigned char c) {
  if (w != nullptr) w->cat = c;
}

// The text at the translation cursor; a record without one has none.
inline const char* translation_of(const in_word* w) {
  return w == nullptr || w->tr_cur == nullptr ? "" : w->tr_cur;
}

inline void empty_translation(in_word* w) {
  if (w != nullptr && w->tr_cur != nullptr) w->tr_cur[0] = '\0';
}

// The text at w's translation cursor becomes text, cut to the room left in the buffer; a
// cursor outside the buffer is put back at its start first.
void set_translation(in_word* w, const char* text);

// A word (such as "no ") put in front of w's translation prefix, cut to the field.
void prepend_to_prefix(in_word* w, const char* text);

// The n records from position from are moved before the record at position to; the view
// is rebuilt by the move, and count follows it.
void move_words(const rule_match& m, int to, int from, int n);

inline bool seg_cat_is_t_or_o(const in_word* w) { return w != nullptr && (w->seg_cat == 'T' || w->seg_cat == 'O'); }

// The first entry from `from` up to e - 1 of category c, else w[e]; its position in *at.
in_word* first_of(const rule_match& m, int from, unsigned char c, int* at = nullptr);

// Rebuilds the view, and the scan goes on after the match.
rule_resume rebuild_and_go_on(const rule_match& m);

// One case of a table's actions.
using action_handler = rule_resume (*)(const rule_match& m);
struct action_case {
  uint8_t op;
  action_handler run;
};
// A table's cases, in ascending order of action number, each number once.
using action_cases = std::span<const action_case>;

// The case of op; null when the table has none for it.
const action_case* find_case(action_cases cases, int16_t op);

// Runs op's case on the match s..e; a number without a case asks for the row's replacement.
rule_resume run_case(action_cases cases, CEnQuestionParser& parser, int16_t op, int16_t s, int16_t e);

// The cases of the pre-rule tables, of the question answers and of the last rule pass.
action_cases pre_rule_cases_1();
action_cases pre_rule_cases_2();
action_cases pre_rule_cases_3();
action_cases question_answer_cases();
action_cases rules_b_cases_1();
action_cases rules_b_cases_2();

}  // namespace pexora
