// The cases of the second pre-rule table: verb forms with their tense, person and number,
// the marks of words that belong to a verb, numbers, names and the word classes the first
// table left open. Each case captures the records it edits before any rebuild, so a name
// keeps denoting its record when the view changes under it.
#include <cstring>

#include "engine/parser/parser.h"
#include "engine/rules/rule_actions.h"
#include "engine/rules/rule_tables.h"
#include "kernel/grammar.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// ---- shared steps ----

// The flags of an in_word's mood.
constexpr uint8_t kMoodBit0 = 1;
// The cases here add mood bits with |= and none clears them, so a bit given by one case is still
// set when a later one edits the same word. Case 51 refuses a word with any mood bit set.
constexpr uint8_t kMoodBit1 = 2;
constexpr uint8_t kMoodBit2 = 4;
constexpr uint8_t kMoodBit3 = 8;
constexpr uint8_t kMoodBit4 = 0x10;
// Both case values are assigned whole to a word's cases, not or-ed in, so they replace whatever
// cases the word had before.
constexpr uint8_t kAccusative = 8;
constexpr uint8_t kPrepositional = 0x20;
constexpr uint32_t kDativeList = 4;

// Reads w without a null check, so callers must rule out null first. All three fields must be 0: a
// word of tense 0 and person 3 does not count.
bool no_tense_person_number(const in_word* w) { return w->tense == 0 && w->person == 0 && w->number == 0; }

// A verb of no tense: the category and the tense that several cases give together.
void to_present_verb(in_word* w) {
  // Case 18 passes null when its search finds neither an e nor a u, and relies on this return.
  if (w == nullptr) return;
  set_cat(w, 'V');
  w->tense = 0;
}

// Needs a non-null word. The vflag set here has a later effect: cases 23, 45 and 51 turn down a
// word whose vflag is not 0, so a word marked finite is not remade by them.
void mark_finite(in_word* w) {
  w->tf = 1;
  w->hflag = 1;
  w->vflag = 1;
}

// A verb whose first case list is the dative.
void to_dative_verb(in_word* w) {
  set_cat(w, 'v');
  set_first_case_list(w, kDativeList);
}

// ---- verb forms ----

rule_resume second_to_dative_verb_after_tense(const rule_match& m) {  // 1
  in_word* ws = m.w(m.s);
  in_word* ws1 = m.w(m.s + 1);
  in_word* we = m.w(m.e);
  // All conditions are tested before the first edit, so a refusal leaves the words as they were.
  // The second word needs both bits, (8, 8) and (8, 7).
  if (ws == nullptr || ws->tense == 0 || !has_bit(ws1, 8, 8) || !has_bit(ws1, 8, 7))
    return rule_resume::After();
  to_dative_verb(ws1);
  // Cases 2, 26 and 51 test this same bit, (7, 16), before they make a word a 'v'.
  set_bit(ws1, 7, 16);
  cat_if(we, 'Z', 'V');
  return rebuild_and_go_on(m);
}

// Row 7 also lets an 's' stand last. It keeps its class, since just a Z is turned into V, but it
// gets bit (4, 30) like the others.
rule_resume first_to_dative_verb(const rule_match& m) {  // 2
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (!has_bit(ws, 7, 16)) return rule_resume::After();
  to_dative_verb(ws);
  cat_if(we, 'Z', 'V');
  set_bit(we, 4, 30);
  return rebuild_and_go_on(m);
}

// Serves row 8, [VE]PO[G_]. For V P O G the classes become V s R V: the P is the word after the
// first, the O the one before the last.
rule_resume second_to_s_between_verbs(const rule_match& m) {  // 3
  in_word* ws = m.w(m.s);
  in_word* ws1 = m.w(m.s + 1);
  in_word* we = m.w(m.e);
  if (!has_any_bit(ws, 7, 12, 13) || !has_any_bit(ws1, 7, 12, 13)) return rule_resume::After();
  // scat is set along with cat because cases 30 and 114 ask scat for the 's'. Case 42 can later
  // change cat to S, and scat then still tells where the word came from.
  ws1->scat = 's';
  set_cat(ws1, 's');
  set_cat(m.w(m.e - 1), 'R');
  if (we != nullptr) set_cat(we, we->cat == 0xE9 ? 'Y' : 'V');
  return rebuild_and_go_on(m);
}

// The e or u is not always the last entry: in row 154 a T, A, O or M follows the e. The walk
// therefore goes back from m.e and takes the first hit, which is the last such word of the match.
// Without a hit nothing is edited, but the view is still rebuilt.
rule_resume last_e_or_u_to_verb(const rule_match& m) {  // 18
  in_word* x = nullptr;
  for (int i = m.e; i >= m.s && x == nullptr; --i) {
    if (is_cat(m.w(i), 'e') || is_cat(m.w(i), 'u')) x = m.w(i);
  }
  to_present_verb(x);
  return rebuild_and_go_on(m);
}

rule_resume last_to_verb_unless_vflag(const rule_match& m) {  // 23
  in_word* we = m.w(m.e);
  // Case 84 makes an 'e' and sets its vflag to 1. Without this test row 161 could take that word
  // and turn it into a V of tense 0.
  if (we == nullptr || we->vflag != 0) return rule_resume::After();
  to_present_verb(we);
  return rebuild_and_go_on(m);
}

rule_resume last_to_verb_after_E76(const rule_match& m) {  // 45
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (!has_bit(ws, 7, 6) || we == nullptr || we->vflag != 0) return rule_resume::After();
  to_present_verb(we);
  return rebuild_and_go_on(m);
}

// The row for a lone e stands after the rows that turn an e into a verb or a noun by its
// neighbours, so it takes what they leave. It must stay behind them, or they would find no e. The
// old class is kept in scat.
rule_resume e_to_past_E(const rule_match& m) {  // 32
  in_word* ws = m.w(m.s);
  if (ws == nullptr) return rule_resume::After();
  set_cat(ws, 'E');
  ws->scat = 'e';
  ws->tense = 1;
  return rebuild_two_after_first(m);
}

rule_resume verb_and_conjunction(const rule_match& m) {  // 52
  in_word* ws = m.w(m.s);
  in_word* ws1 = m.w(m.s + 1);
  // Without bit (7, 12) or (7, 13) on the Z both words stay as they are; the s becomes a J just
  // when the word before it becomes a V.
  if (!has_any_bit(ws, 7, 12, 13)) return rule_resume::After();
  set_cat(ws, 'V');
  set_cat(ws1, 'J');
  return rebuild_and_go_on(m);
}

// Rows 137 to 139 share this case, but tense 2 is given after an x alone. After Y, U, X and \xA2
// the last word keeps its tense and can get just the mood bit and bit (6, 25).
rule_resume last_to_future_after_x(const rule_match& m) {  // 53
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  in_word* before = m.w(m.s - 1);
  if (ws == nullptr || we == nullptr || (ws->cat == 'x' && has_bit(ws, 7, 1))) return rule_resume::After();
  if (ws->cat == 'x') {
    we->tense = 2;
    we->tf = 1;
  }
  // This word lies in front of the match, so it can be missing; then, as after a Q, the mood is
  // left alone.
  if (before != nullptr && before->cat != 'Q') {
    we->mood |= kMoodBit4;
    set_bit(we, 6, 25);
  }
  return rebuild_and_go_on(m);
}

rule_resume first_to_J_and_last_to_verb(const rule_match& m) {  // 68
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (we == nullptr) return rule_resume::After();
  // One of the two bits is enough, (6, 13) on the p or (7, 13) on the last word. With neither, the
  // first word keeps its class and the G becomes a noun.
  if (has_bit(ws, 6, 13) || has_bit(we, 7, 13)) {
    set_cat(ws, 'J');
    set_cat(we, 'V');
    we->tf = 1;
    set_bit(we, 4, 30);
  } else {
    set_cat(we, 'N');
  }
  return rebuild_and_go_on(m);
}

rule_resume verb_tense_of_first(const rule_match& m) {  // 77
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (ws == nullptr || we == nullptr) return rule_resume::After();
  we->tense = ws->tense;
  // The tense is copied from the first word, but the person is fixed at 3 whatever the first word
  // has.
  we->person = 3;
  set_cat(we, 'V');
  return rebuild_and_go_on(m);
}

rule_resume first_E_to_e(const rule_match& m) {  // 84
  // Row 87, *EP, opens with a boundary entry, so the search starts one past m.s. The same holds
  // for case 85 and row 89.
  in_word* x = first_before(m, m.s + 1, m.e, 'E');
  if (x == nullptr) return rule_resume::After();
  set_cat(x, 'e');
  x->tf = 1;
  x->vflag = 1;
  x->link2 = 0x84;
  return rebuild_and_go_on(m);
}

rule_resume first_E_to_g(const rule_match& m) {  // 85
  in_word* x = first_before(m, m.s + 1, m.e, 'E');
  if (x == nullptr) return rule_resume::After();
  set_cat(x, 'g');
  x->tf = 1;
  x->vflag = 1;
  return rebuild_and_go_on(m);
}

rule_resume verb_and_participle(const rule_match& m) {  // 86
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  // Both bits are required here, unlike the tests that take either one. Of the first words row 88
  // allows, E and V keep their class and a Z becomes V.
  if (!has_bit(ws, 7, 13) || !has_bit(ws, 7, 8)) return rule_resume::After();
  cat_if(ws, 'Z', 'V');
  set_cat(we, 'V');
  return rebuild_and_go_on(m);
}

rule_resume first_V_to_literal(const rule_match& m) {  // 87
  // The V is searched for because its place differs by row: second in PVH, fourth in XP[NZ]V, and
  // third or later in row 50, where optional words may precede it.
  in_word* x = first_before(m, m.s, m.e, 'V');
  if (x == nullptr) return rule_resume::After();
  set_cat(x, '#');
  x->state = 0;
  x->link = '=';
  return rebuild_and_go_on(m);
}

rule_resume first_to_noun_or_verb(const rule_match& m) {  // 90
  in_word* ws = m.w(m.s);
  set_cat(ws, has_bit(ws, 7, 3) ? 'N' : 'V');
  return rebuild_and_go_on(m);
}

rule_resume first_to_noun_unless_verb_E77(const rule_match& m) {  // 111
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  // The Z stays open only when it has bit (7, 7) and the V after it has no person. A V of person 3
  // makes the Z a noun even with that bit set.
  if (has_bit(ws, 7, 7) && (we == nullptr || we->person == 0)) return rule_resume::After();
  set_cat(ws, 'N');
  return rebuild_and_go_on(m);
}

rule_resume last_to_verb_after_E(const rule_match& m) {  // 108
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  // The row matches on the class D, so the E has to be looked for in scat, which can differ from
  // cat. Case 109 does the same before an X.
  if (ws == nullptr || ws->scat != 'E' || we == nullptr) return rule_resume::After();
  we->vmark = 0;
  set_cat(we, 'V');
  return rebuild_and_go_on(m);
}

// ---- marks of the words of a verb ----

rule_resume replacement_if_last_plural(const rule_match& m) {  // 7
  // Returning Replacement applies the text in the row's second column, here "@$N" of row 11. Cases
  // whose rows have nullptr there must change classes themselves with set_cat. When the number of
  // an action is put on another row, check which of the two kinds it is.
  in_word* we = m.w(m.e);
  return replacement_if(has_number(we));
}

// The fields are set first and the row's replacement then gives the class V, so this case never
// calls set_cat.
rule_resume it_before_participle(const rule_match& m) {  // 10
  in_word* we = m.w(m.e);
  if (we != nullptr) {
    we->mood |= kMoodBit0;
    we->tense = 0;
    we->person = 3;
    we->link = 'J';
  }
  return rule_resume::Replacement();
}

rule_resume last_without_tense(const rule_match& m) {  // 12
  if (in_word* we = m.w(m.e)) we->tense = 0;
  return rule_resume::Replacement();
}

rule_resume x_to_U_or_last_G_to_infinitive(const rule_match& m) {  // 21
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (ws == nullptr || we == nullptr) return rule_resume::After();
  if (has_bit(ws, 7, 9) && is_cat(m.w(m.s - 1), 'N') && we->cat != 'G') {
    set_cat(ws, 'U');
    return rebuild_and_go_on(m);
  }
  we->vmark = 'F';
  we->person = 3;
  // Bit (6, 27) decides between infinitive and finite form, as it does in last_after_X_is_finite.
  // Case 25 is the one that sets it.
  if (has_bit(we, 6, 27)) {
    we->tense = 0;
    we->mood |= kMoodBit0 | kMoodBit3;
  } else {
    mark_finite(we);
  }
  return rule_resume::Replacement();
}

rule_resume like_as_verb(const rule_match& m) {  // 22
  in_word* ws = m.w(m.s);
  // Rows 18 and 19 end in `like` and b, so `like` is the entry before the last. Without bit (5, 5)
  // on the x the replacement is still applied, just without this tense, mood and these bits.
  in_word* we1 = m.w(m.e - 1);
  if (has_bit(ws, 5, 5) && we1 != nullptr) {
    we1->link2 = 0xE5;
    we1->tense = 1;
    we1->mood |= kMoodBit1;
    set_bit(we1, 7, 6);
    set_bit(we1, 7, 12);
    set_bit(we1, 6, 31);
  }
  return rule_resume::Replacement();
}

rule_resume last_to_finite_with_X(const rule_match& m) {  // 24
  if (in_word* we = m.w(m.e)) {
    we->vmark = 'X';
    mark_finite(we);
    we->mood |= kMoodBit1;
  }
  return rule_resume::Replacement();
}

rule_resume past_infinitive(const rule_match& m) {  // 25
  if (in_word* we = m.w(m.e)) {
    we->tense = 1;
    set_bit(we, 6, 27);
  }
  return rule_resume::Replacement();
}

rule_resume verb_after_Y(const rule_match& m) {  // 26
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (ws == nullptr || we == nullptr) return rule_resume::After();
  // This branch must leave by rebuild_from_second and not by Replacement: the replacement of row
  // 190 ends in V and would overwrite the 'v' set here. Person 3 and number 1 are fixed, while the
  // two branches below copy the person of the Y.
  if (has_bit(we, 7, 16) && !is_cat(successor(we), 'P')) {
    set_cat(we, 'v');
    we->tf = 1;
    we->tense = 1;
    we->number = 1;
    we->person = 3;
    return rebuild_from_second(m);
  }
  if (has_bit(we, 6, 29)) {
    we->tf = 1;
    we->tense = 1;
    we->person = ws->person;
    return rule_resume::Replacement();
  }
  // vmark becomes 'X' only after a Y that has a tense; with tense 0 the word is still marked
  // finite, but its vmark is not touched.
  if (ws->tense != 0) we->vmark = 'X';
  mark_finite(we);
  we->person = ws->person;
  set_bit(we, 5, 1);
  set_bit(we, 4, 31);
  return rule_resume::Replacement();
}

// Tense and person of the first word for the last.
bool take_tense_and_person(const rule_match& m) {
  // Nothing is written unless both words exist. Case 27 ignores the result because its replacement
  // is due in either case; case 28 has no replacement text and gives up on false.
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (ws == nullptr || we == nullptr) return false;
  we->tense = ws->tense;
  we->person = ws->person;
  return true;
}

rule_resume tense_and_person_of_first(const rule_match& m) {  // 27
  take_tense_and_person(m);
  return rule_resume::Replacement();
}

rule_resume tense_and_person_then_rebuild(const rule_match& m) {  // 28
  if (!take_tense_and_person(m)) return rule_resume::After();
  return rebuild_and_go_on(m);
}

rule_resume infinitive_of_be(const rule_match& m) {  // 29
  if (in_word* we = m.w(m.e)) {
    we->mood |= kMoodBit0 | kMoodBit2;
    we->tense = 0;
  }
  return rule_resume::Replacement();
}

rule_resume last_finite(const rule_match& m) {  // 31
  if (in_word* we = m.w(m.e)) we->tf = 1;
  return rule_resume::Replacement();
}

rule_resume third_person_finite(const rule_match& m) {  // 35
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (ws != nullptr) ws->person = 3;
  if (we != nullptr) we->tf = 1;
  return rule_resume::Replacement();
}

rule_resume like_governs_accusative(const rule_match& m) {  // 37
  if (in_word* we = m.w(m.e)) we->cases = kAccusative;
  return rule_resume::Replacement();
}

rule_resume last_finite_or_infinitive(const rule_match& m) {  // 48
  if (in_word* we = m.w(m.e)) {
    // One bit decides: (5, 19) makes the word finite, and anything else becomes an infinitive of
    // tense 0. The bit is also the first that case 96 asks for, through last_after_X_is_finite.
    if (has_bit(we, 5, 19)) {
      mark_finite(we);
    } else {
      we->mood |= kMoodBit0;
      we->tense = 0;
    }
  }
  return rule_resume::Replacement();
}

rule_resume last_to_future_after_X(const rule_match& m) {  // 72
  in_word* ws = m.w(m.s);
  in_word* ws1 = m.w(m.s + 1);
  in_word* we = m.w(m.e);
  // An X without tense, person and number has nothing to hand on, so the row's replacement is not
  // applied.
  if (ws == nullptr || we == nullptr || no_tense_person_number(ws) || !has_bit(ws1, 7, 1)) {
    return rule_resume::After();
  }
  if (ws->tense == 1) {
    // Row 209 ends in E, B and one of V, X and Y, so m.e - 2 is the E and m.e - 1, used below, the
    // B.
    if (in_word* we2 = m.w(m.e - 2)) we2->link2 = 0xAF;
  }
  we->tense = 2;
  we->tf = 1;
  we->person = ws->person;
  we->number = ws->number;
  if (has_bit(ws1, 7, 12)) {
    set_translation(m.w(m.e - 1), ", that");
    // Overwrites the tense 2 given a few lines up; tf, person and number from the first word stay.
    // The order matters, since the other way round the word would end with tense 2.
    we->tense = 1;
  }
  return rule_resume::Replacement();
}

rule_resume replacement_if_E71(const rule_match& m) {  // 71
  // Row 208 ends in X, E, B and one more word, so m.e - 2 is the E, whatever optional words stand
  // after the U.
  return replacement_if(has_bit(m.w(m.e - 2), 7, 1));
}

// The word after an "X" takes its number and person, and is either finite or an
// infinitive of the X's tense.
bool last_after_X_is_finite(const rule_match& m, const in_word* we) {
  // The finite bits are asked first, so a word with both (5, 19) and (6, 27) is finite. With none
  // of the six bits the word after the match decides: a P or a ';' there makes the word an
  // infinitive, an N makes it finite.
  if (has_bit(we, 5, 19) || has_bit(we, 5, 3) || has_bit(we, 4, 31)) return true;
  if (has_bit(we, 5, 18) || has_bit(we, 6, 27) || has_bit(we, 7, 4)) return false;
  const in_word* after = m.w(m.e + 1);
  return !is_cat_in(after, ";)BJsP");
}

rule_resume last_after_X_finite_or_infinitive(const rule_match& m) {  // 96
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (ws == nullptr || we == nullptr || is_cat(m.w(m.s - 1), 'B')) return rule_resume::After();
  we->number = ws->number;
  we->person = ws->person;
  if (last_after_X_is_finite(m, we)) {
    mark_finite(we);
    // Three outcomes for a finite word. A first word with a tense gives vmark 'X'; one with no
    // tense, person or number gives 'X' and a mood bit; one of tense 0 but person 3 gives neither.
    if (ws->tense != 0) {
      we->vmark = 'X';
    } else if (no_tense_person_number(ws)) {
      we->vmark = 'X';
      we->mood |= kMoodBit3;
    }
  } else {
    we->mood |= kMoodBit0;
    we->tense = ws->tense;
    // Undoes finite marks that an earlier case may have left on the word, so that it does not
    // carry both readings. hflag is not reset.
    we->tf = 0;
    we->vflag = 0;
  }
  return rebuild_and_go_on(m);
}

rule_resume mark_before_last(const rule_match& m) {  // 121
  if (in_word* we1 = m.w(m.e - 1)) we1->link2 = 0xA8;
  return rule_resume::Replacement();
}

rule_resume link_first_as_1(const rule_match& m) {  // 61
  if (in_word* ws = m.w(m.s)) ws->link2 = '1';
  return rule_resume::After();
}

rule_resume combination_finite(const rule_match& m) {  // 44
  in_word* we = m.w(m.e);
  if (we != nullptr && we->link == 'w') we->tf = 1;
  return rule_resume::After();
}

rule_resume gender_of_last(const rule_match& m) {  // 6
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  // Done only when the first word has both (1, 0) and (1, 1); with just one of them it keeps its
  // own gender. The match may hold an A in between, but the gender comes from the N at its end.
  if (has_bit(ws, 1, 0) && has_bit(ws, 1, 1) && we != nullptr) ws->gender = we->gender;
  return rule_resume::After();
}

// "of" after a word that governs it: "from" or "about" by the word's own grammar.
rule_resume of_governed_by_first(const rule_match& m) {  // 4
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (ws == nullptr || we == nullptr) return rule_resume::After();
  if (letter_code(ws) != 0xA5 || we->link == 'w' || has_sem(ws, 0, 8)) return rule_resume::After();
  // These two edits apply to every word that passes the test above, also when neither (8, 24) nor
  // (8, 28) is set and the link stays as it was.
  we->tf = 0;
  set_bit(we, 7, 5);
  const unsigned kind = code_number(ws);
  // When both bits are set, (8, 24) wins. The text changes for one number in each branch: number 3
  // gives "from" here and number 1 gives "about" below. Number 1 with (8, 24) changes the links
  // but leaves the translation.
  if (has_bit(ws, 8, 24)) {
    ws->link2 = 0x90;
    we->link = 'P';
    if (kind == 3) set_translation(we, "from");
  } else if (has_bit(ws, 8, 28)) {
    ws->link2 = 0x8F;
    we->cases = kPrepositional;
    we->link = 'P';
    if (kind == 1) set_translation(we, "about");
  }
  return rule_resume::After();
}

// ---- word classes ----

rule_resume before_last_to_adjective(const rule_match& m) {  // 5
  in_word* we1 = m.w(m.e - 1);
  // Bit (7, 2) is what lets a word become an 'A' in cases 5, 34 and 40; case 62 turns a word down
  // for having it.
  if (!has_bit(we1, 7, 2)) return rule_resume::After();
  set_cat(we1, 'A');
  return rebuild_and_go_on(m);
}

// Shared by cases 8 and 9. Both parts must hold, so a plural in front of a noun stays as it is
// even when it has the sense.
bool singular_with_S023(const in_word* w) { return no_number(w) && has_sem(w, 0, 23); }

rule_resume first_to_adjective_by_sense(const rule_match& m) {  // 8
  in_word* ws = m.w(m.s);
  if (!singular_with_S023(ws)) return rule_resume::After();
  set_cat(ws, 'A');
  return rebuild_and_go_on(m);
}

rule_resume before_last_to_adjective_by_sense(const rule_match& m) {  // 9
  in_word* we1 = m.w(m.e - 1);
  if (!singular_with_S023(we1)) return rule_resume::After();
  set_cat(we1, 'A');
  return rebuild_and_go_on(m);
}

rule_resume second_to_verb_by_E78(const rule_match& m) {  // 13
  in_word* ws1 = m.w(m.s + 1);
  if (!has_bit(ws1, 7, 8)) return rule_resume::After();
  set_cat(ws1, 'V');
  return rebuild_and_go_on(m);
}

rule_resume second_to_preposition_on_gender(const rule_match& m) {  // 15
  in_word* ws1 = m.w(m.s + 1);
  in_word* we = m.w(m.e);
  // The second word is compared with the N at m.e, not with an A that may stand between them. With
  // different genders it keeps its class.
  if (ws1 == nullptr || we == nullptr || ws1->gender != we->gender) return rule_resume::After();
  set_cat(ws1, 'P');
  ws1->tf = 1;
  return rebuild_and_go_on(m);
}

rule_resume second_to_Y_after_apostrophe(const rule_match& m) {  // 20
  in_word* ws1 = m.w(m.s + 1);
  if (ws1 == nullptr || ws1->link != '\'') return rule_resume::After();
  set_cat(ws1, 'Y');
  return rebuild_and_go_on(m);
}

rule_resume first_loses_translation_last_to_D(const rule_match& m) {  // 30
  in_word* ws = m.w(m.s);
  in_word* ws1 = m.w(m.s + 1);
  in_word* we = m.w(m.e);
  in_word* after = m.w(m.e + 1);
  if (ws == nullptr || ws1 == nullptr) return rule_resume::After();
  // scat 's' also lets in a word that case 42 has turned into an S, since that case leaves scat
  // alone.
  if (!(has_bit(ws, 5, 29) || ws->scat == 's')) return rule_resume::After();
  if (!has_bit(we, 7, 4) && !has_bit(we, 7, 13) && !has_bit(we, 7, 12)) return rule_resume::After();
  empty_translation(ws);
  ws->gender = 0;
  set_cat(we, 'D');
  set_bit(ws1, 7, 6);
  // The second word loses its translation only at tense 0; with a tense, the text has to stay to
  // carry it.
  if (ws1->tense == 0) empty_translation(ws1);
  cat_if(after, 'B', 'b');
  return rebuild_and_go_on(m);
}

rule_resume second_to_adjective_then_skip(const rule_match& m) {  // 34
  in_word* ws1 = m.w(m.s + 1);
  if (has_bit(ws1, 7, 2)) {
    set_cat(ws1, 'A');
    m.Rebuild();
  }
  // Goes on two entries after the first whether or not the word was changed; the rebuild is needed
  // only after a change.
  return two_after_first(m);
}

// x := the first of "A" and "N" found in its translation; false when neither is there.
bool to_class_of_translation(in_word* x) {
  // The callers treat a miss differently: case 38 leaves the class as it is, case 39 gives up, and
  // case 46 falls back to 'A'.
  const unsigned char c = first_in_translation(x, "AN");
  if (c == 0) return false;
  set_cat(x, c);
  return true;
}

rule_resume adverb_or_class_of_translation(const rule_match& m) {  // 38
  in_word* we = m.w(m.e);
  if (has_bit(we, 7, 4)) {
    set_cat(we, 'd');
  } else {
    to_class_of_translation(we);
  }
  return rebuild_and_go_on(m);
}

rule_resume first_G_to_class_of_translation(const rule_match& m) {  // 39
  if (!to_class_of_translation(first_before(m, m.s, m.e, 'G'))) return rule_resume::After();
  return rebuild_and_go_on(m);
}

rule_resume first_Z_by_number_or_E72(const rule_match& m) {  // 40
  if (in_word* x = first_before(m, m.s + 1, m.e, 'Z')) {
    // The number is asked first, so a Z with a number becomes a V even when it has bit (7, 2). The
    // rebuild and RowEnd follow even if no Z was found.
    set_cat(x, x->number != 0 ? 'V' : has_bit(x, 7, 2) ? 'A' : 'N');
  }
  m.Rebuild();
  return rule_resume::RowEnd();
}

rule_resume it_and_verb_as_impersonal(const rule_match& m) {  // 41
  in_word* ws = m.w(m.s);
  in_word* we1 = m.w(m.e - 1);
  in_word* we = m.w(m.e);
  if (ws == nullptr || we1 == nullptr || !has_any_bit(we1, 7, 12, 13)) return rule_resume::After();
  // The first word gives up its gender and its text, so person, number and gender are put on the
  // verb itself, two entries or more further on.
  ws->gender = 0;
  empty_translation(ws);
  set_bit(we1, 5, 29);
  set_cat(we1, has_bit(we1, 7, 1) ? 'l' : 'V');
  we1->person = 3;
  we1->number = 1;
  we1->tense = 0;
  we1->tf = 0;
  we1->gender = 1;
  set_cat(we, 'J');
  return rebuild_and_go_on(m);
}

// The branch of this case that would prepare a ", that" word makes none: it would have no
// place in the sentence.
rule_resume s_to_S(const rule_match& m) {  // 42
  if (in_word* ws1 = m.w(m.s + 1)) {
    // Only cat changes. scat keeps its 's', on which cases 30 and 114 depend.
    set_cat(ws1, 'S');
    ws1->link2 = 0xA8;
  }
  return rule_resume::After();
}

rule_resume first_e_to_noun(const rule_match& m) {  // 43
  in_word* x = first_before(m, m.s, m.e, 'e');
  // An e without bit (7, 3) keeps its class and is left for the later row 164, which makes it an E
  // of tense 1.
  if (has_bit(x, 7, 3)) set_cat(x, 'N');
  return rebuild_and_go_on(m);
}

rule_resume G_by_translation_and_noun(const rule_match& m) {  // 46
  in_word* we1 = m.w(m.e - 1);
  in_word* we = m.w(m.e);
  if (we1 != nullptr && !to_class_of_translation(we1)) set_cat(we1, 'A');
  // A Z with a number is left open; only one without becomes a noun here.
  if (is_cat(we, 'Z') && no_number(we)) set_cat(we, 'N');
  return rebuild_and_go_on(m);
}

rule_resume bracketed_noun_or_adjective(const rule_match& m) {  // 47
  in_word* ws1 = m.w(m.s + 1);
  const char* tr = translation_of(ws1);
  // Either sign makes the word a noun, a capital N or "n.". A translation with neither, an empty
  // one included, gives an adjective.
  set_cat(ws1, std::strchr(tr, 'N') != nullptr || std::strstr(tr, "n.") != nullptr ? 'N' : 'A');
  return rebuild_and_go_on(m);
}

rule_resume first_O_to_M(const rule_match& m) {  // 49
  in_word* x = first_before(m, m.s, m.e, 'O');
  if (!has_bit(x, 4, 21) || !has_bit(x, 1, 1)) return rule_resume::After();
  set_cat(x, 'M');
  return rebuild_and_go_on(m);
}

rule_resume first_O_to_M_after_E714(const rule_match& m) {  // 50
  if (!has_bit(m.w(m.s), 7, 14)) return rule_resume::After();
  return first_O_to_M(m);
}

rule_resume first_to_verb_before_G(const rule_match& m) {  // 51
  in_word* ws = m.w(m.s);
  in_word* we1 = m.w(m.e - 1);
  in_word* we = m.w(m.e);
  if (ws == nullptr || ws->vflag != 0 || ws->mood != 0 || !has_bit(ws, 6, 13)) return rule_resume::After();
  cat_if(ws, 'Z', 'V');
  // When nothing stands between the two words, the entry before the last is the first word itself.
  // It is then none of O and B, as row 98 opens with V, E, G, Z or f, so neither branch changes
  // it.
  if (is_cat(we1, 'O')) {
    set_cat(we1, 'M');
  } else {
    cat_if(we1, 'B', 'b');
  }
  // This comes after the step from Z to V, so a word with bit (7, 16) ends as 'v', not as V.
  if (has_bit(ws, 7, 16)) {
    set_cat(ws, 'v');
    ws->person = 3;
  }
  ws->link2 = 0xA3;
  if (ws->tense == 1) ws->tf = 1;
  set_cat(we, 'V');
  return rebuild_and_go_on(m);
}

rule_resume before_last_to_verb_on_number(const rule_match& m) {  // 66
  in_word* ws1 = m.w(m.s + 1);
  in_word* we1 = m.w(m.e - 1);
  // Agreement decides: a noun with a number before a word without one reads as subject and verb,
  // as in "dogs bark". The second word then becomes a V.
  if (ws1 == nullptr || we1 == nullptr || ws1->number == 0 || we1->number != 0) return rule_resume::After();
  set_cat(we1, 'V');
  return rebuild_and_go_on(m);
}

rule_resume before_brace_noun_or_verb(const rule_match& m) {  // 73
  in_word* we1 = m.w(m.e - 1);
  in_word* we = m.w(m.e);
  if (we1 == nullptr) return rule_resume::After();
  // The word is a V only if it has no number and the brace entry has tf 1. Any other combination,
  // a missing last entry included, gives a noun.
  set_cat(we1, we1->number != 0 || we == nullptr || we->tf != 1 ? 'N' : 'V');
  return rebuild_and_go_on(m);
}

rule_resume third_by_number(const rule_match& m) {  // 76
  in_word* ws2 = m.w(m.s + 2);
  if (ws2 == nullptr) return rule_resume::After();
  // The number points the other way than in case 73: here a word with a number becomes the verb
  // and one without becomes the noun.
  set_cat(ws2, ws2->number != 0 ? 'V' : 'N');
  return rebuild_and_go_on(m);
}

rule_resume pronoun_m_or_r(const rule_match& m) {  // 78
  set_cat(m.w(m.s), has_bit(m.w(m.e), 5, 12) ? 'm' : 'r');
  return rebuild_and_go_on(m);
}

rule_resume question_word_to_L(const rule_match& m) {  // 80
  in_word* ws = m.w(m.s);
  if (!has_sem(ws, 0, 27)) return rule_resume::After();
  set_cat(ws, 'L');
  if (ws->person != 0) ws->tf = 1;
  return rebuild_and_go_on(m);
}

rule_resume G_up_to_boundary_to_noun(const rule_match& m) {  // 91
  // The match's own first entry may be the boundary it opens with; the walk stops at the
  // next one.
  for (int i = m.s; i <= m.e; ++i) {
    in_word* w = m.w(i);
    // For * G C G * both G become N: the opening '*' is passed because i equals m.s, and the
    // closing one ends the loop. A missing entry ends it too.
    if (w == nullptr || (i > m.s && w->cat == '*')) break;
    cat_if(w, 'G', 'N');
  }
  return rebuild_and_go_on(m);
}

rule_resume third_to_noun_after_person(const rule_match& m) {  // 110
  in_word* we = m.w(m.e);
  // A last word that already has a person points to the Z before it as a noun; with person 0 the Z
  // stays open.
  if (we == nullptr || we->person == 0) return rule_resume::After();
  set_cat(m.w(m.s + 2), 'N');
  return rebuild_and_go_on(m);
}

rule_resume plural_to_O(const rule_match& m) {  // 114
  in_word* ws = m.w(m.s);
  if (ws == nullptr || ws->scat == 's' || ws->number == 0) return rule_resume::After();
  set_cat(ws, 'O');
  return rebuild_and_go_on(m);
}

rule_resume adverb_by_E86(const rule_match& m) {  // 120
  in_word* ws = m.w(m.s);
  if (!has_bit(ws, 8, 6)) return rule_resume::After();
  set_cat(ws, 'D');
  return rebuild_and_go_on(m);
}

rule_resume before_last_adverb_by_E74(const rule_match& m) {  // 122
  in_word* we1 = m.w(m.e - 1);
  if (!has_bit(we1, 7, 4)) return rule_resume::After();
  set_cat(we1, 'D');
  return rebuild_and_go_on(m);
}

// ---- numbers and names ----

// Three capitalised words whose first reads as a name: the first becomes a name.
rule_resume three_capitals_to_name(const rule_match& m) {  // 55
  in_word* ws = m.w(m.s);
  in_word* we1 = m.w(m.e - 1);
  in_word* we = m.w(m.e);
  // All three words need a capital, and the first also a small second letter, so one written like
  // "TV" does not pass. One of the three must have the sense, whichever it is, and the middle one
  // must have no number. The parser moves on to the second word in either case.
  if (ws != nullptr && we1 != nullptr && we != nullptr && source_upper(ws, 0) && source_upper(we1, 0) &&
      source_upper(we, 0) && source_lower(ws, 1) &&
      (has_sem(ws, 0, 14) || has_sem(we1, 0, 14) || has_sem(we, 0, 14)) && we1->number == 0) {
    set_cat(ws, 0x89);
    ws->person = 3;
    m.Rebuild();
  }
  return from_second(m);
}

// A number with ":", "-" or "/" in it, or a year of the 1900s, is no plain number.
bool number_is_date_or_time(const in_word* w) {
  // The length is capped at kSrcSize, so a text that fills the buffer without a closing zero is
  // not read past its end. The searches below use the same length.
  const std::size_t length = strnlen(w->src, kSrcSize);
  if (std::memchr(w->src, ':', length) != nullptr || std::memchr(w->src, '-', length) != nullptr ||
      std::memchr(w->src, '/', length) != nullptr) {
    return true;
  }
  // "1987" passes; "2001" and "19870" do not. The length is tested first, so both characters exist
  // when they are read.
  return length == 4 && w->src[0] == '1' && w->src[1] == '9';
}

rule_resume number_to_date(const rule_match& m) {  // 57
  in_word* ws = m.w(m.s);
  if (ws != nullptr && number_is_date_or_time(ws)) {
    set_cat(ws, 'h');
    m.Rebuild();
  }
  return two_after_first(m);
}

rule_resume numbers_joined_by_dash(const rule_match& m) {  // 82
  in_word* we1 = m.w(m.e - 1);
  if (we1 == nullptr) return rule_resume::After();
  // The entry between the two numbers becomes a C written as "-", so the pair comes out joined,
  // like 10-20. An optional N after the first number is not touched.
  set_cat(we1, 'C');
  set_translation(we1, "-");
  return rebuild_two_after_first(m);
}

// ---- translations and prefixes ----

// Moves a word's translation in front of another word's: the body of its first variant
// goes in front of that word's prefix, and the word's own translation is emptied, so the
// text is written once, where the move puts it. The body ends at the next class letter; a
// cut at its first letter would leave nothing to move.
void move_before_prefix(in_word* from, in_word* to) {
  // Each put lands in front of what is there, so the space goes in first: with prefix "b" and body
  // "a" the steps give " b" and then "a b". The source is emptied last because its body has to be
  // cut out before that.
  put_before_prefix(to, " ");
  put_before_prefix(to, cut_translation_body(from));
  empty_translation(from);
}

// An adverb before the word it goes with is written in front of that word.
rule_resume adverb_into_next_prefix(const rule_match& m) {  // 62
  in_word* we1 = m.w(m.e - 1);
  in_word* we = m.w(m.e);
  // A word that came from an A, can be an adjective or already has a link2 mark keeps its own
  // place and text.
  if (we1 == nullptr || we == nullptr || we1->scat == 'A' || has_bit(we1, 7, 2) || we1->link2 != 0) {
    return rule_resume::After();
  }
  if (we1->tr_cur != nullptr) {
    // Moves past the letter D, so that the cut starts at the body of that variant. Without a D the
    // position stays where it was.
    if (char* adverb = std::strchr(we1->tr_cur, 'D')) we1->tr_cur = adverb + 1;
  }
  move_before_prefix(we1, we);
  return rebuild_and_go_on(m);
}

// "P C P": the first two words' translations go in front of the last one's, the
// conjunction's first, so that they read in their order.
rule_resume prepositions_joined(const rule_match& m) {  // 63
  in_word* ws = m.w(m.s);
  in_word* we1 = m.w(m.e - 1);
  in_word* we = m.w(m.e);
  if (ws == nullptr || we1 == nullptr || we == nullptr || ws->scat == 'B') return rule_resume::After();
  // The middle word must go first: the next call puts the first word's text in front of it. With
  // the calls swapped, the two would come out in reverse.
  move_before_prefix(we1, we);
  move_before_prefix(ws, we);
  return rebuild_and_go_on(m);
}

rule_resume empty_last_translation(const rule_match& m) {  // 98
  empty_translation(m.w(m.e));
  return rule_resume::After();
}

rule_resume it_loses_translation(const rule_match& m) {  // 99
  empty_translation(m.w(m.s));
  if (in_word* we = m.w(m.e)) we->link = 1;
  return rule_resume::After();
}

rule_resume empty_last_after_E(const rule_match& m) {  // 109
  in_word* ws = m.w(m.s);
  if (is_scat(ws, 'E')) empty_translation(m.w(m.e));
  return rule_resume::After();
}

// ---- word order ----

rule_resume exchange_to_adjective_and_noun(const rule_match& m) {  // 69
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  set_cat(we, 'A');
  cat_if(ws, 'Z', 'N');
  // The classes are set through the captured records, so they travel with the words: N \x80 ends
  // as A N, the adjective in front.
  exchange_entries(m, m.s, m.e);
  return rebuild_and_go_on(m);
}

rule_resume exchange_inner_words(const rule_match& m) {  // 94
  // Row 80, T[?#]E[UX], has four entries, so the second and third change places: T # E U becomes T
  // E # U.
  exchange_entries(m, m.s + 1, m.e - 1);
  return rebuild_and_go_on(m);
}

rule_resume last_to_adjective_before_noun(const rule_match& m) {  // 95
  in_word* we = m.w(m.e);
  if (we == nullptr) return rule_resume::After();
  set_cat(we, 'A');
  we->scat = 'G';
  we->tense = 0;
  we->tf = 0;
  we->hflag = 0;
  we->vflag = 1;
  // Both bits would make last_after_X_is_finite call the word finite, which no longer fits once it
  // is an adjective with tense and tf at 0.
  clear_bit(we, 4, 31);
  clear_bit(we, 5, 3);
  move_entries(m, m.s + 1, m.e, 1);
  return rule_resume::After();
}

// ---- the early end and the rest ----

rule_resume replacement_unless_j(const rule_match& m) {  // 97
  // The row matches \xA7, but the record may already be a j, since case 58 sets that class without
  // a rebuild. The replacement would write a C over it.
  return replacement_if(!is_cat(m.w(m.e), 'j'));
}

// The branch of this case that would prepare a "," word makes none: it would have no
// place in the sentence.
rule_resume conjunction_to_j(const rule_match& m) {  // 58
  set_cat(m.w(m.e), 'j');
  return rule_resume::After();
}

// A sentence of a verb and one word that ended without a mark: the word is a noun and the
// verb stays untranslated, and nothing more is parsed.
rule_resume two_words_at_line_end(const rule_match& m) {  // 79
  // Any other kind goes back before a word is touched, so the sentence is parsed on as usual.
  if (m.kind() != '\n' && m.kind() != ' ') return rule_resume::After();
  set_cat(m.w(m.e - 1), 'N');
  if (in_word* verb = successor(m, m.s)) {
    set_cat(verb, '#');
    verb->state = 0;
    verb->person = 3;
  }
  m.Rebuild();
  return rule_resume::PassEnd(0);
}

// Numbers 54, 81 and 112 have no case and act as action 0.
// clang-format off
constexpr action_case kCases[] = {
    {1, second_to_dative_verb_after_tense},
    {2, first_to_dative_verb},
    {3, second_to_s_between_verbs},
    {4, of_governed_by_first},
    {5, before_last_to_adjective},
    {6, gender_of_last},
    {7, replacement_if_last_plural},
    {8, first_to_adjective_by_sense},
    {9, before_last_to_adjective_by_sense},
    {10, it_before_participle},
    {12, last_without_tense},
    {13, second_to_verb_by_E78},
    {15, second_to_preposition_on_gender},
    {18, last_e_or_u_to_verb},
    {20, second_to_Y_after_apostrophe},
    {21, x_to_U_or_last_G_to_infinitive},
    {22, like_as_verb},
    {23, last_to_verb_unless_vflag},
    {24, last_to_finite_with_X},
    {25, past_infinitive},
    {26, verb_after_Y},
    {27, tense_and_person_of_first},
    {28, tense_and_person_then_rebuild},
    {29, infinitive_of_be},
    {30, first_loses_translation_last_to_D},
    {31, last_finite},
    {32, e_to_past_E},
    {33, no_change},
    {34, second_to_adjective_then_skip},
    {35, third_person_finite},
    {37, like_governs_accusative},
    {38, adverb_or_class_of_translation},
    {39, first_G_to_class_of_translation},
    {40, first_Z_by_number_or_E72},
    {41, it_and_verb_as_impersonal},
    {42, s_to_S},
    {43, first_e_to_noun},
    {44, combination_finite},
    {45, last_to_verb_after_E76},
    {46, G_by_translation_and_noun},
    {47, bracketed_noun_or_adjective},
    {48, last_finite_or_infinitive},
    {49, first_O_to_M},
    {50, first_O_to_M_after_E714},
    {51, first_to_verb_before_G},
    {52, verb_and_conjunction},
    {53, last_to_future_after_x},
    {55, three_capitals_to_name},
    {57, number_to_date},
    {58, conjunction_to_j},
    {61, link_first_as_1},
    {62, adverb_into_next_prefix},
    {63, prepositions_joined},
    {66, before_last_to_verb_on_number},
    {68, first_to_J_and_last_to_verb},
    {69, exchange_to_adjective_and_noun},
    {71, replacement_if_E71},
    {72, last_to_future_after_X},
    {73, before_brace_noun_or_verb},
    {76, third_by_number},
    {77, verb_tense_of_first},
    {78, pronoun_m_or_r},
    {79, two_words_at_line_end},
    {80, question_word_to_L},
    {82, numbers_joined_by_dash},
    {84, first_E_to_e},
    {85, first_E_to_g},
    {86, verb_and_participle},
    {87, first_V_to_literal},
    {90, first_to_noun_or_verb},
    {91, G_up_to_boundary_to_noun},
    {94, exchange_inner_words},
    {95, last_to_adjective_before_noun},
    {96, last_after_X_finite_or_infinitive},
    {97, replacement_unless_j},
    {98, empty_last_translation},
    {99, it_loses_translation},
    {108, last_to_verb_after_E},
    {109, empty_last_after_E},
    {110, third_to_noun_after_person},
    {111, first_to_noun_unless_verb_E77},
    {114, plural_to_O},
    {120, adverb_by_E86},
    {121, mark_before_last},
    {122, before_last_adverb_by_E74},
};
// clang-format on

}  // namespace

// An action works only when its number stands both in the third column of pre_rules_2 and in
// kCases. The table has static storage, so it lasts as long as the program.
action_cases pre_rules_2_cases() { return kCases; }

}  // namespace pexora
