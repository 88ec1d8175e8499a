// The word-sense actions of the first pre-rule table (numbers 138 to 181): a verb takes
// another translation by the kind of its object, read from one table of senses; a word
// takes another class, or a relative word another translation, by the word beside it.
#include <cstdint>
#include <iterator>
#include <span>

#include "engine/rules/pre_rules_1_actions.h"
#include "engine/rules/rule_actions.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// A test of a record's E-side grammar: one bit, or the two-bit field at bit and bit + 1
// holding 1. A test of set -1 is no test.
struct grammar_test {
  int8_t set = -1;
  uint8_t bit = 0;
  bool field = false;

  constexpr bool used() const { return set >= 0; }
  bool holds(const in_word* w) const { return field ? field_is_one(w, set, bit) : has_bit(w, set, bit); }
};

constexpr grammar_test bit_test(int set, int b) {
  return {static_cast<int8_t>(set), static_cast<uint8_t>(b), false};
}
constexpr grammar_test field_test(int set, int b) {
  return {static_cast<int8_t>(set), static_cast<uint8_t>(b), true};
}

// Which tense of the verb a sense asks for.
enum class tense_choice : uint8_t { any, first, other };

// One sense of a verb: when the object w[e] passes the gate (one of its tests), a verb
// w[s] whose source text is one of words, and that passes the further choice (all of also
// on w[e], and the tense), takes translation. An action's rows share their gate.
struct sense_row {
  uint8_t op;
  grammar_test gate[2];
  const char* words[3];
  const char* translation;
  grammar_test also[2] = {};
  tense_choice tense = tense_choice::any;
};

constexpr grammar_test kNoTest{};

// clang-format off
constexpr sense_row kSenses[] = {
    {138, {bit_test(1, 10)}, {"shadow", "shadowed", "shadows"}, "follow"},
    {139, {bit_test(1, 10)}, {"pan", "panned", "pans"}, "criticize"},
    {143, {bit_test(1, 10)}, {"mug", "mugged", "mugs"}, "pilfer"},
    {145, {bit_test(4, 6)}, {"mug", "mugged", "mugs"}, "study"},
    {146, {bit_test(4, 7)}, {"mug", "mugged", "mugs"}, "study"},
    {148, {bit_test(4, 21)}, {"raise", "raised", "raises"}, "breed"},
    {149, {field_test(1, 2)}, {"broil", "broiled", "broils"}, "cook"},
    {151, {kNoTest}, {"caustic"}, "sarcastic", {bit_test(1, 11)}},
    {152, {kNoTest}, {"chase"}, "hunt", {bit_test(4, 21)}},
    {153, {bit_test(4, 19)}, {"check", "checked", "checks"}, "control"},
    {155, {bit_test(1, 10), bit_test(2, 17)}, {"confine"}, "imprison"},
    {155, {bit_test(1, 10), bit_test(2, 17)}, {"confined"}, "imprison", {bit_test(1, 10), bit_test(2, 17)}},
    {156, {field_test(1, 2)}, {"crunch", "crunches"}, "eat"},
    {156, {field_test(1, 2)}, {"gobbled", "gobble"}, "ate", {}, tense_choice::first},
    {156, {field_test(1, 2)}, {"gobble"}, "eat", {}, tense_choice::other},
    {157, {field_test(1, 2)}, {"bloat", "bloated", "bloats"}, "preserve"},
    {158, {bit_test(4, 21)}, {"ferret", "ferreted", "ferrets"}, "hunt"},
    {159, {bit_test(4, 24)}, {"flat"}, "apartment"},
    {160, {bit_test(4, 28)}, {"dust", "dusted", "dusts"}, "clean"},
    {161, {bit_test(4, 21)}, {"grow", "grows"}, "breed"},
    {162, {field_test(1, 4)}, {"grow", "grows"}, "plant"},
    {163, {bit_test(1, 10)}, {"hail", "hailed"}, "greet"},
    {164, {bit_test(1, 10)}, {"hang", "hanged"}, "kill"},
    {165, {field_test(1, 4)}, {"jug", "jugged", "jugs"}, "boil"},
    {166, {bit_test(4, 9)}, {"lap", "lapped", "laps"}, "drink"},
    {167, {bit_test(4, 7)}, {"master", "mastered"}, "learn"},
    {167, {bit_test(4, 7)}, {"masters"}, "learn", {bit_test(1, 10)}},
    {169, {field_test(1, 2)}, {"scald", "scalded", "scalds"}, "cook"},
    {170, {bit_test(4, 24)}, {"seize", "seized"}, "capture"},
    {171, {field_test(1, 4)}, {"stew", "stewed", "stews"}, "cook"},
};
// clang-format on

// The rows of op, which follow each other in the table.
std::span<const sense_row> senses_of(int16_t op) {
  const sense_row* first = std::begin(kSenses);
  while (first != std::end(kSenses) && first->op != op) ++first;
  const sense_row* last = first;
  while (last != std::end(kSenses) && last->op == op) ++last;
  return {first, last};
}

// A gate without a test holds.
bool gate_holds(const sense_row& row, const in_word* object) {
  bool tested = false;
  for (const grammar_test& t : row.gate) {
    if (!t.used()) continue;
    tested = true;
    if (t.holds(object)) return true;
  }
  return !tested;
}

bool choice_holds(const sense_row& row, const in_word* verb, const in_word* object) {
  for (const grammar_test& t : row.also) {
    if (t.used() && !t.holds(object)) return false;
  }
  if (row.tense == tense_choice::first) return verb->tense == 1;
  if (row.tense == tense_choice::other) return verb->tense != 1;
  return true;
}

bool word_listed(const sense_row& row, const in_word* verb) {
  for (const char* word : row.words) {
    if (word != nullptr && source_is(verb, word)) return true;
  }
  return false;
}

bool animate(const in_word* w) { return has_any_bit(w, 1, 8, 9); }

}  // namespace

namespace word_senses {

// The first row of the action whose words and choice hold gives the verb its translation.
rule_resume verb_sense(const rule_match& m) {
  const std::span<const sense_row> rows = senses_of(m.op);
  in_word* verb = m.w(m.s);
  const in_word* object = m.w(m.e);
  if (rows.empty() || verb == nullptr || !gate_holds(rows.front(), object)) return rule_resume::Replacement();
  for (const sense_row& row : rows) {
    if (word_listed(row, verb) && choice_holds(row, verb, object)) {
      set_translation(verb, row.translation);
      break;
    }
  }
  return rebuild_and_go_on(m);
}

// ---- class choices ----

rule_resume attractive_by_its_noun(const rule_match& m) {  // 140
  set_cat(m.w(m.s), animate(m.w(m.e)) ? 'F' : 'A');
  return rebuild_and_go_on(m);
}

rule_resume baste_an_animate(const rule_match& m) {  // 141
  if (animate(m.w(m.e))) set_cat(m.w(m.s), 'M');
  return rebuild_and_go_on(m);
}

rule_resume baste_a_fabric(const rule_match& m) {  // 142
  const in_word* we = m.w(m.e);
  if (has_bit(we, 4, 25) || has_bit(we, 4, 0)) set_cat(m.w(m.s), 'F');
  return rebuild_and_go_on(m);
}

rule_resume bear_a_person(const rule_match& m) {  // 144
  if (has_bit(m.w(m.e), 1, 10)) set_cat(m.w(m.s), 'M');
  return rebuild_and_go_on(m);
}

namespace {

// Past the gate on w[s], the word w[e] named takes the category.
rule_resume word_class_by_gate(const rule_match& m, grammar_test gate, const char* word, unsigned char c) {
  if (!gate.holds(m.w(m.s))) return rule_resume::Replacement();
  in_word* we = m.w(m.e);
  if (source_is(we, word)) set_cat(we, c);
  return rebuild_and_go_on(m);
}

}  // namespace

rule_resume bloated_after_food(const rule_match& m) {
  return word_class_by_gate(m, field_test(1, 2), "bloated", 'C');
}  // 147

rule_resume purl_after_drink(const rule_match& m) {
  return word_class_by_gate(m, bit_test(4, 9), "purl", 'M');
}  // 154

rule_resume pansy_after_person(const rule_match& m) {
  return word_class_by_gate(m, bit_test(1, 10), "pansy", 'M');
}  // 168

rule_resume tope_after_person(const rule_match& m) {
  return word_class_by_gate(m, bit_test(1, 10), "tope", 'C');
}  // 172

// ---- other translations ----

rule_resume career_of_a_person(const rule_match& m) {  // 150
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (source_is(we, "career") && (has_bit(ws, 1, 10) || is_cat(ws, 'R'))) set_translation(we, "job");
  return rebuild_and_go_on(m);
}

rule_resume married_to_a_person(const rule_match& m) {  // 173
  if (!has_bit(m.w(m.e), 1, 10)) return rule_resume::Replacement();
  set_translation(m.w(m.e - 1), "to");
  return rebuild_and_go_on(m);
}

rule_resume relative_whose(const rule_match& m) {  // 177
  in_word* ws = m.w(m.s);
  in_word* we1 = m.w(m.e - 1);
  in_word* we = m.w(m.e);
  if (!has_bit(we, 1, 10)) return rule_resume::Replacement();
  if (is_cat(we, 'N') && (has_bit(ws, 1, 10) || (field_is_one(ws, 1, 8) && source_is(we1, "which")))) {
    set_translation(we1, "whose");
  }
  return rebuild_and_go_on(m);
}

rule_resume relative_who(const rule_match& m) {  // 178
  if (!has_bit(m.w(m.s), 1, 10)) return rule_resume::Replacement();
  set_translation(m.w(m.e - 1), "who");
  return rebuild_and_go_on(m);
}

rule_resume relative_that(const rule_match& m) {  // 179
  in_word* ws = m.w(m.s);
  in_word* we1 = m.w(m.e - 1);
  if ((!has_bit(ws, 1, 10) || !field_is_one(ws, 1, 8)) && is_cat(ws, 'N') && source_is(we1, "which")) {
    set_translation(we1, "that");
  }
  return rebuild_and_go_on(m);
}

rule_resume since_years(const rule_match& m) {  // 180
  in_word* ws = m.w(m.s);
  if (source_is(m.w(m.e), "years") && source_is(ws, "since")) set_translation(ws, "for the past");
  return rebuild_and_go_on(m);
}

rule_resume since_the_last_years(const rule_match& m) {  // 181
  in_word* ws = m.w(m.s);
  if (source_is(m.w(m.e), "years") && (source_is(ws, "since the last") || source_is(ws, "since the past"))) {
    set_translation(ws, "for the past");
  }
  return rebuild_and_go_on(m);
}

}  // namespace word_senses

}  // namespace pexora
