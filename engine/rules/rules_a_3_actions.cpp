// The cases of the last table of rule pass A, over the words of a sentence once its groups
// are undone: prepositions and the cases they govern, with the English preposition of a
// case-marked phrase, articles, adverbs and adjectives, particles and a few word moves.
#include <cstdint>
#include <iterator>

#include "engine/parser/parser.h"
#include "engine/rules/rule_actions.h"
#include "engine/rules/rule_tables.h"
#include "kernel/grammar.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// ---- prepositions and cases ----

// The preposition a case-marked word asks for: by the case bit of its "&" code (a bit of
// its letter word), the joiner of the word, the case of the preposition and its English
// text by the code's number (empty for a number the case has no text for).
struct preposition_case {
  int letter_bit;
  uint8_t link2;
  uint8_t cases;
  // Slot 0 is null in every row, so a code number of 0 gives no text. The six slots cover numbers
  // 0 to 5, and preposition_text takes its limit from the array's size, so a longer array widens
  // the accepted range by itself.
  const char* by_number[6];
};

// Each text is written into the English sentence, so each is English, also the two that
// stand for German words: the accusative's third, "hinten" (at the back), is "beyond", to
// the far side, as that case's movement reads it; the prepositional case's fourth, "aus"
// (out of), is "from", as in the genitive. A German word would reach the output as it is.
constexpr preposition_case kPrepositions[] = {
    {24, 0x90, 0x02, {nullptr, "for", "from", "from", "at", "with the help of"}},
    {25, 0x84, 0x04, {nullptr, "to", "along", nullptr, nullptr, nullptr}},
    {26, 0x82, 0x08, {nullptr, "on", "in", "beyond", nullptr, nullptr}},
    {27, 0x92, 0x10, {nullptr, "with", "before", nullptr, nullptr, nullptr}},
    {28, 0x8F, 0x20, {nullptr, "over", nullptr, "in", "from", nullptr}},
};

// The rows are tried in table order and the first whose bit is set wins: a word with both bit 24
// and bit 26 gets the row of 24. A word with none of the bits 24 to 28 gives null, and the caller
// then leaves the preposition alone.
const preposition_case* preposition_of(const in_word* w) {
  for (const preposition_case& p : kPrepositions) {
    if (has_bit(w, kGramLetter, p.letter_bit)) return &p;
  }
  return nullptr;
}

// By the number of w's "&" code.
const char* preposition_text(const preposition_case& p, const in_word* w) {
  // In the row of bit 24, number 5 gives "with the help of" and number 6 falls outside the array.
  // In the row of bit 25, number 3 is inside but null. Both of the last two end as an empty
  // string, so the caller never hands a null pointer to set_translation.
  const unsigned n = code_number(w);
  const char* text = n < std::size(p.by_number) ? p.by_number[n] : nullptr;
  return text == nullptr ? "" : text;
}

// The first word of the match carries the code, and the preposition at its end receives the case,
// the joiner and the text. Nothing is changed when the preposition is joined by 'w' or when the
// letter codes of the two words don't match.
rule_resume preposition_by_case_code(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  if (first == nullptr || last == nullptr || last->link == 'w' || !letter_codes_match(first, last)) {
    return rule_resume::After();
  }
  // The category is written to the word and to the parser's cats at the same position, so the two
  // agree without the m.Rebuild() used by other cases here. It happens as soon as the codes match,
  // even if no row of kPrepositions fits afterwards.
  if (first->cat == 'd') {
    first->cat = 'A';
    m.parser().cats[m.s] = 'A';
  }
  // With bit 25 set and code number 2, first gets joiner 0x84, and last gets case 0x04, link 'P'
  // and the text "along". With number 3 the case and joiners are set just the same, but the
  // preposition's translation becomes empty.
  if (const preposition_case* p = preposition_of(first)) {
    first->link2 = p->link2;
    last->cases = p->cases;
    last->link = 'P';
    set_translation(last, preposition_text(*p, first));
  }
  // The link is read after the block above, which may just have set it to 'P'. A link that was 'P'
  // before the match counts as well, so the flag doesn't depend on a table row having been found.
  if (first->cat == 'N' && last->link == 'P') last->tf = 1;
  return rule_resume::After();
}

rule_resume link_by_letter_code(const rule_match& m) {
  in_word* first = m.w(m.s);
  const unsigned char letter = letter_code(first);
  if (letter == 0xA8 || letter == 0xE4) {
    first->link2 = 0x8C;
    set_bit(first, kGramFeat4, 30);
  }
  return rule_resume::After();
}

// This is the joiner of the bit 27 row in kPrepositions, whose first text is "with". Unlike
// by_person, it is set even on a word linked by 'w', because the row has already settled what
// follows.
rule_resume link_as_instrumental(const rule_match& m) {
  if (in_word* first = m.w(m.s)) first->link2 = 0x92;
  return rule_resume::After();
}

// Both sem bits must be present on the last word; one of them is not enough. The case 8 given to
// the preposition is the same value that the bit 26 row of kPrepositions uses.
rule_resume accusative_before_place(const rule_match& m) {
  in_word* first = m.w(m.s);
  if (has_sem(m.w(m.e), 0, 8) && has_sem(m.w(m.e), 0, 27) && first != nullptr) first->cases = 8;
  return rule_resume::After();
}

// The joiner of a preposition by what the noun after it is: a person, a time or a place.
rule_resume preposition_before_noun(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  if (first == nullptr) return rule_resume::After();
  const unsigned char letter = letter_code(first);
  // The branches exclude one another and their order counts: words that share both sem bits 8 and
  // 12 get 0x92, not '1'. If the first word is linked by 'w', this branch is passed over and the
  // later ones still get their chance.
  if (has_sem(first, 0, 8) && has_sem(last, 0, 8) && first->link != 'w') {
    first->link2 = 0x92;
    first->tense = 1;
  } else if (has_sem(first, 0, 12) && has_sem(last, 0, 12)) {
    first->link2 = '1';
  } else if (((letter == 0xA8 || letter == 0xA3) && (has_sem(last, 0, 18) || has_sem(last, 1, 0))) ||
             (letter == 0xA7 && has_sem(last, 0, 18))) {
    first->link2 = 0x8C;
  }
  return rule_resume::After();
}

// A word of scat 'I' counts even if it lacks the sem bit. The cases for "middle", "by" and "over"
// share this test, so a change here affects all three.
bool person_or_I(const in_word* w) { return has_sem(w, 0, 8) || is_scat(w, 'I'); }

// The first word takes over the sem bit of the noun after it, so that later tests of that bit on
// the first word succeed too.
rule_resume middle_of_person(const rule_match& m) {
  in_word* first = m.w(m.s);
  if (person_or_I(m.w(m.e)) && first != nullptr) {
    gain_sem(first, 0, 8);
    first->link = '%';
  }
  return rule_resume::After();
}

rule_resume by_person(const rule_match& m) {
  in_word* first = m.w(m.s);
  if (person_or_I(m.w(m.e)) && first != nullptr && first->link != 'w') first->link2 = 0x92;
  return rule_resume::After();
}

// Only the text of the first word goes; its entry stays in the sentence, so positions don't shift
// and no rebuild is needed.
rule_resume over_person(const rule_match& m) {
  if (person_or_I(m.w(m.e))) empty_translation(m.w(m.s));
  return rule_resume::After();
}

rule_resume preposition_of_time(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  if (first == nullptr) return rule_resume::After();
  // The sem bit 11 of the first word is tested before its scat, so a word of scat 'B' that has the
  // bit gets only the joiner 0x9F and keeps its cases, link and tf. Both branches need sem bit 31
  // on the last word.
  if (has_sem(first, 0, 11) && has_sem(last, 0, 31)) {
    first->link2 = 0x9F;
  } else if (first->scat == 'B' && has_sem(last, 0, 31)) {
    first->cases = 8;
    first->link = 'l';
    first->tf = 1;
  }
  return rule_resume::After();
}

// The search starts one entry after the match's first, so the preposition that opens the match is
// not the one turned to 'p'. The result is checked again before it is used, and a search that
// finds no 'P' changes nothing.
rule_resume preposition_of_preposition(const rule_match& m) {
  in_word* p = first_before(m, m.s + 1, m.e, 'P');
  if (is_cat(p, 'P')) {
    set_cat(p, 'p');
    p->tf = 1;
    m.Rebuild();
  }
  return rule_resume::After();
}

// Guards the row that turns 'p' back to 'P': a preposition with no case bits set stays 'p'.
rule_resume replacement_with_cases(const rule_match& m) {
  const in_word* first = m.w(m.s);
  return replacement_if(first != nullptr && first->cases != 0);
}

// ---- categories ----

rule_resume particle_after_adjective(const rule_match& m) {
  in_word* first = m.w(m.s);
  if (has_bit(first, kGramFeat7, 6)) {
    set_cat(m.w(m.e), 'b');
    first->link2 = 0xA1;
    m.Rebuild();
  }
  return rule_resume::After();
}

// "of" between two names joins them as one combination.
rule_resume name_of_name(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  if (has_bit(first, kGramParadigm, 25) && has_bit(last, kGramGovern, 15) && has_bit(last, kGramFeat7, 18) &&
      has_sem(last, 0, 20)) {
    set_cat(m.w(m.e - 1), 'w');
    set_cat(last, 'w');
    first->link2 = '1';
    m.Rebuild();
  }
  return two_after_first(m);
}

// The word that may change is the one before the end of the match; the last entry is only context.
// In the row VAP it is the A, which becomes 'D' if its bit is set. A row passed to this helper
// must therefore end with exactly one entry of context.
rule_resume before_last_by_bit(const rule_match& m, int set, int bit, unsigned char c) {
  in_word* before_last = m.w(m.e - 1);
  if (has_bit(before_last, set, bit)) {
    set_cat(before_last, c);
    m.Rebuild();
  }
  return rule_resume::After();
}

rule_resume adverb_before_preposition(const rule_match& m) {
  return before_last_by_bit(m, kGramLetter, 6, 'D');
}

rule_resume adjective_before_noun(const rule_match& m) { return before_last_by_bit(m, kGramGovern, 14, 'A'); }

rule_resume adverb_at_end(const rule_match& m) { return before_last_by_bit(m, kGramFeat7, 4, 'D'); }

rule_resume adverb_after_article(const rule_match& m) {
  if (!has_bit(m.w(m.s), kGramFeat7, 28)) return rule_resume::After();
  return before_last_by_bit(m, kGramFeat7, 4, 'D');
}

// The row ends with the word "with", so the entry before the last is the 'e' word. It becomes 'F'
// without any test, and its tense is cleared along with tf so that no finite form stays behind.
rule_resume participle_before_with(const rule_match& m) {
  in_word* before_last = m.w(m.e - 1);
  if (before_last != nullptr) {
    set_cat(before_last, 'F');
    before_last->tf = 0;
    before_last->tense = 0;
    before_last->vflag = 1;
  }
  return rebuild_and_go_on(m);
}

// The table's own replacements write 'W' over other categories, and set_cat leaves scat as it was.
// That makes scat the place from which the earlier category can be restored here.
rule_resume combination_word_back(const rule_match& m) {
  in_word* first = m.w(m.s);
  if (first != nullptr) set_cat(first, first->scat);
  return rebuild_and_go_on(m);
}

// The noun bit is tested first, so a word with both bits becomes 'N'. With neither bit the
// category stays, though the return still goes through the rebuild.
rule_resume noun_or_adjective_after_verb(const rule_match& m) {
  in_word* first = m.w(m.s);
  if (has_bit(first, kGramFeat7, 3)) {
    set_cat(first, 'N');
  } else if (has_bit(first, kGramLetter, 7)) {
    set_cat(first, 'A');
  }
  return rebuild_and_go_on(m);
}

// A singular noun that reads as an adjective.
bool noun_as_adjective(const in_word* w) {
  return no_number(w) && (has_bit(w, kGramFeat7, 2) || has_sem(w, 0, 23));
}

// Returns from_second in both outcomes, so matching resumes inside this match and the words after
// the first can begin another one. The sibling below goes on after the match instead, and also
// refuses a noun whose scat is 'G'.
rule_resume noun_to_adjective_from_second(const rule_match& m) {
  in_word* noun = first_before(m, m.s, m.e, 'N');
  if (noun_as_adjective(noun)) {
    set_cat(noun, 'A');
    m.Rebuild();
  }
  return from_second(m);
}

rule_resume noun_to_adjective_unless_ing(const rule_match& m) {
  in_word* noun = first_before(m, m.s, m.e, 'N');
  if (noun_as_adjective(noun) && noun->scat != 'G') {
    set_cat(noun, 'A');
    m.Rebuild();
  }
  return rule_resume::After();
}

// A word whose scat is 'N' keeps its present category, so a noun that was turned into an adjective
// earlier is not changed again by these rows. A missing word also means no replacement.
rule_resume replacement_unless_noun_before_last(const rule_match& m) {
  const in_word* before_last = m.w(m.e - 1);
  return replacement_if(before_last != nullptr && before_last->scat != 'N');
}

rule_resume superlative_before_plural(const rule_match& m) {
  in_word* first = m.w(m.s);
  const in_word* last = m.w(m.e);
  if (has_sem(first, 1, 0) && has_number(last)) {
    set_cat(first, 'i');
    m.Rebuild();
  }
  return rule_resume::After();
}

// The word that becomes an article here is the preposition opening the match. Its text is emptied,
// so it remains as an entry but adds no word before the name.
rule_resume article_for_person(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  if (has_bit(last, kGramFeat7, 18) && has_sem(last, 0, 8) && first != nullptr) {
    set_cat(first, 'T');
    empty_translation(first);
    m.Rebuild();
  }
  return rule_resume::After();
}

rule_resume replacement_on_govern_14(const rule_match& m) {
  return replacement_if(has_bit(m.w(m.e), kGramGovern, 14));
}

rule_resume replacement_on_singular(const rule_match& m) {
  const in_word* last = m.w(m.e);
  return replacement_if(no_number(last));
}

rule_resume replacement_unless_paradigm_24(const rule_match& m) {
  return replacement_if(!has_bit(m.w(m.e - 1), kGramParadigm, 24));
}

// ---- verb flags, joiners and bits ----

rule_resume infinitive_flag(const rule_match& m) {
  if (in_word* last = m.w(m.e)) last->tf = 1;
  return rule_resume::After();
}

// The verb fields go onto the word first and the row's replacement then writes the category 'F',
// so this case needs no set_cat of its own.
rule_resume participle_then_replacement(const rule_match& m) {
  in_word* last = m.w(m.e);
  if (last != nullptr) {
    set_bit(last, kGramParadigm, 28);
    last->vflag = 1;
    last->tense = 0;
  }
  return rule_resume::Replacement();
}

rule_resume number_joiner(const rule_match& m) {
  in_word* second = m.w(m.s + 1);
  if (second != nullptr && second->link != 'w') second->link2 = 0x8D;
  return rule_resume::After();
}

rule_resume see_as_verb(const rule_match& m) {
  in_word* last = m.w(m.e);
  set_bit(last, kGramFeat7, 12);
  if (last != nullptr) last->link2 = 0xA3;
  return rebuild_and_go_on(m);
}

// The row closes with the boundary '*', which makes the entry before the last the word "on". If
// that word is linked by 'w', the flags and the replacement are both withheld, so it can't end up
// with only half of the change.
rule_resume on_as_particle(const rule_match& m) {
  in_word* before_last = m.w(m.e - 1);
  if (before_last == nullptr || before_last->link == 'w') return rule_resume::After();
  before_last->tf = 1;
  before_last->tense = 1;
  before_last->hflag = 1;
  before_last->vflag = 1;
  return rule_resume::Replacement();
}

rule_resume pronoun_before_noun(const rule_match& m) {
  in_word* last = m.w(m.e);
  if (has_bit(m.w(m.s), kGramFeat4, 21) && has_bit(last, kGramFeat4, 21)) last->link2 = 0x80;
  return rule_resume::After();
}

rule_resume joiner_K(const rule_match& m) {
  if (in_word* last = m.w(m.e)) last->link = 'K';
  return rule_resume::After();
}

// For T A & A N with a plural N, both A words get the form bit and the noun itself is not touched.
// The walk stops early at a boundary '*'.
rule_resume attributes_of_plural(const rule_match& m) {
  const in_word* last = m.w(m.e);
  if (last == nullptr || last->number == 0) return rule_resume::After();
  for (int i = m.s; i < m.e && !is_cat(m.w(i), '*'); ++i) {
    if (is_cat(m.w(i), 'A')) set_bit(m.w(i), kGramForm, 6);
  }
  return rule_resume::After();
}

rule_resume question_verb(const rule_match& m) {
  set_bit(m.w(m.e), kGramFeat4, 30);
  return rule_resume::After();
}

rule_resume joiner_cleared(const rule_match& m) {
  in_word* first = m.w(m.s);
  if (has_bit(first, kGramFeat7, 29)) first->link = 0;
  return rule_resume::After();
}

// ---- moves ----

rule_resume adjectives_before_noun(const rule_match& m) {
  const in_word* last = m.w(m.e);
  if (last != nullptr && last->link != 'w') move_entries(m, m.s + 1, m.e - 3, 3);
  return rule_resume::After();
}

// The link must be set before the move, because afterwards position m.e holds a different word.
rule_resume adjective_moves_before_noun(const rule_match& m) {
  if (in_word* last = m.w(m.e)) last->link = '%';
  move_entries(m, m.s, m.e, 1);
  return rule_resume::After();
}

bool person_name(const in_word* w) { return has_bit(w, kGramFeat7, 18) && has_sem(w, 0, 8); }

// For N H - H at positions 0 to 3, the three entries from 1 go to 0, giving H - H N. This holds
// only for a name of a person; other nouns keep their place.
rule_resume numbers_before_name(const rule_match& m) {
  if (person_name(m.w(m.s))) move_entries(m, m.s, m.e - 2, 3);
  return rule_resume::After();
}

// The last entry of the match is the one that is not a hyphen, so the number stands at m.e - 1 and
// changes places with the name at m.s.
rule_resume number_and_name_change_places(const rule_match& m) {
  if (person_name(m.w(m.s))) exchange_entries(m, m.s, m.e - 1);
  return rule_resume::After();
}

// Actions 4, 5, 19, 22 and 51 have no case: their rows have no replacement and change
// nothing in the sentence. The article that 4 and 5 could prepare would have no place in
// it, so none is made.
// clang-format off
constexpr action_case kCases[] = {
    {1, infinitive_flag},
    {2, particle_after_adjective},
    {3, name_of_name},
    {7, participle_then_replacement},
    {9, number_joiner},
    {12, see_as_verb},
    {13, on_as_particle},
    {14, pronoun_before_noun},
    {17, replacement_with_cases},
    {18, replacement_unless_paradigm_24},
    {21, adverb_before_preposition},
    {24, preposition_by_case_code},
    {26, adjective_before_noun},
    {27, joiner_K},
    {28, participle_before_with},
    {29, combination_word_back},
    {30, preposition_of_preposition},
    {31, noun_or_adjective_after_verb},
    {32, adverb_after_article},
    {33, adverb_at_end},
    {35, adjectives_before_noun},
    {37, adjective_moves_before_noun},
    {40, link_by_letter_code},
    {43, link_as_instrumental},
    {44, accusative_before_place},
    {45, preposition_before_noun},
    {46, middle_of_person},
    {47, by_person},
    {48, over_person},
    {50, preposition_of_time},
    {52, noun_to_adjective_from_second},
    {53, noun_to_adjective_unless_ing},
    {54, replacement_unless_noun_before_last},
    {55, superlative_before_plural},
    {57, numbers_before_name},
    {58, number_and_name_change_places},
    {60, article_for_person},
    {61, replacement_on_govern_14},
    {62, attributes_of_plural},
    {64, question_verb},
    {65, joiner_cleared},
    {66, replacement_on_singular},
};
// clang-format on

}  // namespace

// The numbers in kCases are the third field of the rows in rules_a_3, so the two must be changed
// together. Rows with 0 there have only their replacement. The array has static storage and
// outlives any caller.
action_cases rules_a_3_cases() { return kCases; }

}  // namespace pexora
