// The cases of the first table of the last rule pass: verb forms and tenses settled over
// the words of a sentence, words marked for their government, and particles moved next to
// the words they belong to. Every case goes on after its match.
#include "engine/parser/parser.h"
#include "engine/rules/rule_actions.h"
#include "engine/rules/rule_tables.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// A word whose scat is 'Z' becomes a noun at once. One that is 'Z' only by its present category
// must also have an 'N' in its translation.
rule_resume noun_from_Z(const rule_match& m) {
  in_word* ws = m.w(m.s);
  if (ws != nullptr && (ws->scat == 'Z' || (ws->cat == 'Z' && translation_has(ws, 'N')))) {
    set_cat(ws, 'N');
  }
  return rebuild_and_go_on(m);
}

// The row ends with an entry that is not a noun, so the noun tested is the one before the last. A
// plural noun, or one with either of the two sem bits, leaves the first word as it is.
rule_resume adjective_before_singular(const rule_match& m) {
  in_word* we1 = m.w(m.e - 1);
  if (we1 == nullptr || we1->number != 0 || has_sem(we1, 0, 8) || has_sem(we1, 1, 0))
    return rule_resume::After();
  set_cat(m.w(m.s), 'A');
  return rebuild_and_go_on(m);
}

rule_resume adverbial_adjective(const rule_match& m) {
  if (!has_sem(m.w(m.s), 0, 31) || !has_sem(m.w(m.e), 0, 31)) return rule_resume::After();
  set_cat(m.w(m.s), 'a');
  return rebuild_and_go_on(m);
}

// The replacement needs three things: a person or number on the first word, neither bit 12 nor 13
// of set 7 on the second, and a translation that is not empty. A first word with no text therefore
// keeps its entries as they are.
rule_resume replace_when_inflected(const rule_match& m) {
  const in_word* ws = m.w(m.s);
  const in_word* ws1 = m.w(m.s + 1);
  const bool inflected = ws != nullptr && (ws->person != 0 || ws->number != 0);
  if (inflected && !has_bit(ws1, 7, 12) && !has_bit(ws1, 7, 13) && translation_of(ws)[0] != '\0') {
    return rule_resume::Replacement();
  }
  return rule_resume::After();
}

rule_resume first_back_to_scat(const rule_match& m) {
  in_word* ws = m.w(m.s);
  if (ws != nullptr) set_cat(ws, ws->scat);
  return rebuild_and_go_on(m);
}

rule_resume successor_back_to_scat(const rule_match& m) {
  in_word* next = successor(m, m.s);
  if (next != nullptr) set_cat(next, next->scat);
  return rebuild_and_go_on(m);
}

// Acts only on a word whose category still equals its scat; one that another rule has already
// changed is left alone.
rule_resume unchanged_to_C(const rule_match& m) {
  in_word* ws = m.w(m.s);
  if (ws == nullptr || ws->cat != ws->scat) return rule_resume::After();
  set_cat(ws, 'C');
  return rebuild_and_go_on(m);
}

// Either bit is enough to mark the last word, but only bit 13 of set 5 also empties the first
// word's text. The mood value is added with an or, so flags set earlier survive.
rule_resume mark_following_mood(const rule_match& m) {
  in_word* ws = m.w(m.s);
  const bool e5_13 = has_bit(ws, 5, 13);
  if (!has_bit(ws, 8, 18) && !e5_13) return rule_resume::After();
  in_word* we = m.w(m.e);
  if (we != nullptr) we->mood |= 0x10;
  if (e5_13) empty_translation(ws);
  return rebuild_and_go_on(m);
}

// In D B V, a first word with bit 9 and without bit 6 becomes 'J', the B becomes 'b' and the verb
// gets the mood flag. If the bits don't fit, none of the three is changed.
rule_resume first_to_J(const rule_match& m) {
  in_word* ws = m.w(m.s);
  if (!has_bit(ws, 7, 9) || has_bit(ws, 7, 6)) return rule_resume::After();
  set_cat(ws, 'J');
  set_cat(m.w(m.e - 1), 'b');
  in_word* we = m.w(m.e);
  if (we != nullptr) we->mood |= 0x10;
  return rebuild_and_go_on(m);
}

rule_resume last_to_F(const rule_match& m) {
  in_word* we = m.w(m.e);
  if (!has_bit(we, 6, 27)) return rule_resume::After();
  set_cat(we, 'F');
  we->tense = 0;
  we->vflag = 0;
  we->hflag = 0;
  return rebuild_and_go_on(m);
}

rule_resume last_tf(const rule_match& m) {
  in_word* we = m.w(m.e);
  if (we != nullptr) we->tf = 1;
  return rule_resume::After();
}

rule_resume drop_one(const rule_match& m) {
  in_word* we1 = m.w(m.e - 1);
  if (we1 != nullptr && we1->link != 'w') empty_translation(we1);
  return rule_resume::After();
}

rule_resume last_hflag(const rule_match& m) {
  in_word* we = m.w(m.e);
  if (we != nullptr) we->hflag = 1;
  return rebuild_and_go_on(m);
}

rule_resume replace_after_G(const rule_match& m) {
  const in_word* ws = m.w(m.s);
  return replacement_if(is_scat(ws, 'G'));
}

// Both bits are required here. The case for 'x' before a verb at the end of this table treats a
// word with bit 9 but not bit 1 in its own way, so the two tests belong together.
rule_resume first_to_U(const rule_match& m) {
  in_word* ws = m.w(m.s);
  if (!has_bit(ws, 7, 9) || !has_bit(ws, 7, 1)) return rule_resume::After();
  set_cat(ws, 'U');
  return rebuild_and_go_on(m);
}

rule_resume link_last_A9(const rule_match& m) {
  in_word* we = m.w(m.e);
  if (has_bit(m.w(m.s), 7, 12) && we != nullptr) we->link2 = 0xA9;
  return rule_resume::After();
}

rule_resume first_to_f(const rule_match& m) {
  in_word* ws = m.w(m.s);
  if (!has_bit(m.w(m.e), 5, 21) || !has_bit(ws, 5, 14)) return rule_resume::After();
  set_cat(ws, 'f');
  ws->cases = 2;
  return rebuild_and_go_on(m);
}

rule_resume negate_first(const rule_match& m) {
  if (has_bit(m.w(m.e), 5, 21)) put_before_prefix(m.w(m.s), "no ");
  return rule_resume::After();
}

// In R x Y N, an x without bit 5 of set 5 gives the Y tense 2 and person 3. The Y then becomes 'x'
// because its tense is not 0; a Y with tense 0 becomes 'y'. The tense must be set before that
// choice. The first word becomes 'r' in either case, which the rows rDy and rDx look for.
rule_resume settle_r_and_verb(const rule_match& m) {
  in_word* ws1 = m.w(m.s + 1);
  in_word* we1 = m.w(m.e - 1);
  if (is_cat(ws1, 'x') && !has_bit(ws1, 5, 5) && we1 != nullptr) {
    we1->tense = 2;
    we1->person = 3;
  }
  set_cat(m.w(m.s), 'r');
  if (we1 != nullptr) set_cat(we1, we1->tense != 0 ? 'x' : 'y');
  return rebuild_and_go_on(m);
}

// Both callers test the middle entry of the match, the D between r and the verb. After a 'y' the
// result is a new category 'f', after an 'x' only a bit.
bool governs_or_K(const in_word* w) { return has_bit(w, 5, 21) || is_scat(w, 'K'); }

rule_resume last_to_f_after_governing(const rule_match& m) {
  if (governs_or_K(m.w(m.e - 1))) set_cat(m.w(m.e), 'f');
  return rebuild_and_go_on(m);
}

rule_resume mark_last_after_governing(const rule_match& m) {
  if (governs_or_K(m.w(m.e - 1))) set_bit(m.w(m.e), 5, 29);
  return rule_resume::After();
}

// For P N & N N * at positions 0 to 5, a plural noun at 4 goes to 1, in front of the joined pair.
// The link is set first because position m.e - 1 holds another word after the move.
rule_resume move_plural_noun(const rule_match& m) {
  in_word* we1 = m.w(m.e - 1);
  if (we1 == nullptr || we1->number == 0) return rule_resume::After();
  we1->link = '%';
  move_entries(m, m.s + 1, m.e - 1, 1);
  return rule_resume::After();
}

// The match has one entry of context at each end. With positions 0 to 5, the two entries from 3 go
// to 1, so the noun and the H that stood at 1 and 2 come after them.
rule_resume move_two_nouns(const rule_match& m) {
  in_word* ws1 = m.w(m.s + 1);
  if (ws1 != nullptr) ws1->link = '%';
  move_entries(m, m.s + 1, m.e - 2, 2);
  return rule_resume::After();
}

// Takes the adverb with both its commas: V P , D , at positions 0 to 4 becomes V , D , P.
rule_resume move_three(const rule_match& m) {
  move_entries(m, m.s + 1, m.e - 2, 3);
  return rule_resume::After();
}

// The last word becomes the verb and takes number, tense and person from the first, which itself
// is not changed. All of this is skipped if either word is missing.
rule_resume present_to_V(const rule_match& m) {
  const in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (ws == nullptr || we == nullptr) return rule_resume::After();
  set_cat(we, 'V');
  we->number = ws->number;
  we->tense = ws->tense;
  we->person = ws->person;
  clear_bit(we, 7, 14);
  return rebuild_and_go_on(m);
}

// The link is set for both kinds of first word, but the move is for an adjective only: A - N N
// becomes N A - N.
rule_resume hyphened_noun(const rule_match& m) {
  in_word* we = m.w(m.e);
  if (we != nullptr) we->link = '%';
  if (is_cat(m.w(m.s), 'A')) move_entries(m, m.s, m.e, 1);
  return rule_resume::After();
}

// The tf flag of `to` by the grammar of `from`.
void tf_by(in_word* to, in_word* from, bool gains_e6_27) {
  if (to == nullptr) return;
  if (has_bit(from, 7, 30)) {
    to->tf = 1;
  } else if (has_bit(from, 6, 27)) {
    to->tf = 0;
    if (gains_e6_27) set_bit(to, 6, 27);
  }
}

rule_resume tf_of_first_by_last(const rule_match& m) {
  tf_by(m.w(m.s), m.w(m.e), false);
  return rule_resume::After();
}

rule_resume tf_of_last_by_first(const rule_match& m) {
  tf_by(m.w(m.e), m.w(m.s), true);
  return rule_resume::After();
}

rule_resume cases_after_S0_25(const rule_match& m) {
  in_word* ws1 = m.w(m.s + 1);
  in_word* we = m.w(m.e);
  if (!has_sem(m.w(m.s), 0, 25) || ws1 == nullptr || we == nullptr) return rule_resume::After();
  ws1->cases = 4;
  we->cases = 2;
  ws1->hflag = 1;
  we->hflag = 1;
  return rule_resume::After();
}

// The entry after the match may be missing: the match can end on the closing boundary.
rule_resume settle_x_before_verb(const rule_match& m) {
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (ws == nullptr || we == nullptr) return rule_resume::After();
  // Only the entry directly after the first word is tested for 'K'. With another word in between,
  // a first word with bit 9 falls to the next branch and becomes 'U'. The bits are cleared after
  // the test that reads them.
  if (has_bit(ws, 7, 9) && !has_bit(ws, 7, 1) && is_cat(m.w(m.s + 1), 'K')) {
    set_cat(ws, 'V');
    ws->tense = 1;
    clear_bit(ws, 7, 9);
    clear_bit(ws, 5, 5);
  } else if (has_bit(ws, 7, 9)) {
    set_cat(ws, 'U');
  } else {
    we->person = 3;
    const in_word* after = m.w(m.e + 1);
    // Any one of the four conditions chooses the first outcome. A verb with vmark 0 and a comma
    // after it gets vmark 'F' and the mood flag 8; with a noun after it and a scat other than 'E',
    // it gets tense 2 and tf instead. Person 3 is set in both.
    if (we->vmark != 0 || we->scat == 'E' || is_cat(after, 'C') || is_cat(after, ',')) {
      we->vmark = 'F';
      we->mood |= 8;
    } else {
      we->tense = 2;
      we->tf = 1;
    }
  }
  return rebuild_and_go_on(m);
}

// clang-format off
constexpr action_case kCases[] = {
    {3, noun_from_Z},
    {4, adjective_before_singular},
    {5, adverbial_adjective},
    {6, replace_when_inflected},
    {8, first_back_to_scat},
    {9, successor_back_to_scat},
    {10, unchanged_to_C},
    {11, mark_following_mood},
    {12, first_to_J},
    {13, last_to_F},
    {15, last_tf},
    {16, drop_one},
    {17, last_hflag},
    {18, rebuild_and_go_on},
    {20, replace_after_G},
    {21, first_to_U},
    {24, link_last_A9},
    {25, first_to_f},
    {26, negate_first},
    {27, settle_r_and_verb},
    {28, last_to_f_after_governing},
    {29, mark_last_after_governing},
    {30, move_plural_noun},
    {31, move_two_nouns},
    {32, move_three},
    {34, present_to_V},
    {36, hyphened_noun},
    {38, tf_of_first_by_last},
    {39, tf_of_last_by_first},
    {41, cases_after_S0_25},
    {45, settle_x_before_verb},
};
// clang-format on

}  // namespace

// Each number in kCases answers to the third field of a row in rules_b_1. Their order differs from
// that of the rows, so a case must be looked up by its number, not by its position.
action_cases rules_b_1_cases() { return kCases; }

}  // namespace pexora
