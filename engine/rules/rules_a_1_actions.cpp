// The cases of the first table of rule pass A, over the words of a sentence: categories
// settled by grammar bits, agreement of number and person, the forms of "to be" and "to
// have", and delimiter marks.
#include <cstdint>
#include <cstring>

#include "engine/parser/parser.h"
#include "engine/rules/rule_actions.h"
#include "engine/rules/rule_tables.h"
#include "kernel/charset.h"
#include "kernel/grammar.h"
#include "kernel/support.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// Settles categories, number, person and some translations of the words in a match, one function
// for each kind of action. Words are read by place, m.s being the first and m.e the last, and
// records are edited directly. Cases that change a category, person or number then rebuild the
// view. The returned value says whether the row's replacement is made, or whether the scan goes on
// after the match or from its second word. The array kCases at the end ties the functions to the
// action numbers in the table's rows.
constexpr unsigned char kBlank = ' ';

// ---- delimiter marks and flags ----

// The two commas around a word that is a title or a name.
rule_resume mark_commas_around_name(const rule_match& m) {
  in_word* second = m.w(m.s + 1);
  if (has_bit(second, kGramFeat7, 18) && has_sem(second, 0, 20)) {
    if (in_word* first = m.w(m.s)) first->dlm_attr = '=';
    // In the row ",N,[TP]" the last entry is the word after the second comma, so that comma stands
    // at m.e - 1. Both commas are marked or neither.
    if (in_word* before_last = m.w(m.e - 1)) before_last->dlm_attr = '=';
  }
  return rule_resume::After();
}

rule_resume mark_commas_around_adverb(const rule_match& m) {
  // The match of "~[ ],D," begins one word before the first comma, which puts the commas at m.s +
  // 1 and m.e.
  if (in_word* second = m.w(m.s + 1)) second->dlm_attr = '=';
  if (in_word* last = m.w(m.e)) last->dlm_attr = '=';
  return rule_resume::After();
}

// Hands the flag from the first word to the last; have_after_verb tests the same bit to choose
// between a tense and the word "have".
rule_resume carry_sem_bit_6(const rule_match& m) {
  if (has_sem(m.w(m.s), 0, 6)) gain_sem(m.w(m.e), 0, 6);
  return rule_resume::After();
}

rule_resume before_last_hflag(const rule_match& m) {
  if (in_word* before_last = m.w(m.e - 1)) before_last->hflag = 1;
  return rule_resume::After();
}

rule_resume mood_2_then_replacement(const rule_match& m) {
  in_word* last = m.w(m.e);
  // The bit is added to mood, so what mood held before stays. The row's replacement is made
  // whether or not the bit was given.
  if (has_bit(m.w(m.s), kGramGovern, 5) && last != nullptr) last->mood |= 2;
  return rule_resume::Replacement();
}

rule_resume second_vflag_then_replacement(const rule_match& m) {
  if (in_word* second = m.w(m.s + 1)) second->vflag = 1;
  return rule_resume::Replacement();
}

// ---- replacements under a condition ----

rule_resume replacement_unless_verb_with_object(const rule_match& m) {
  in_word* first = m.w(m.s);
  // The two bits count only for a first word of category "V". In the row "VG" they alone decide;
  // in the other row with this action, a first word of another category always lets the
  // replacement through.
  const bool keep =
      is_cat(first, 'V') && (has_bit(first, kGramParadigm, 28) || has_bit(first, kGramFeat7, 6));
  return replacement_if(!keep);
}

rule_resume replacement_unless_last_s(const rule_match& m) { return replacement_if(!is_scat(m.w(m.e), 's')); }

// Needs number 0 on the second word and a number on the last. Two words without a number, or a
// second word that has one, leave the match as it is.
rule_resume replacement_on_singular_then_plural(const rule_match& m) {
  in_word* second = m.w(m.s + 1);
  in_word* last = m.w(m.e);
  return replacement_if(second != nullptr && last != nullptr && second->number == 0 && last->number != 0);
}

rule_resume past_participle_or_replacement(const rule_match& m) {
  in_word* last = m.w(m.e);
  // A missing record has no bit and leaves here too, so last can be read below. A word with the
  // bit keeps its category, and at most its subcategory becomes "F".
  if (!has_bit(last, kGramParadigm, 15)) return rule_resume::Replacement();
  if (last->tense == 1) last->scat = 'F';
  return rule_resume::After();
}

// ---- categories ----

rule_resume first_G_to_adjective_or_noun(const rule_match& m) {
  int at = 0;
  // The rows with this action hold the "G" at different places, first in one and last in others,
  // so it is searched for. When it is last, the search finds nothing before m.e and returns that
  // very entry.
  in_word* g = first_before(m, m.s, m.e, 'G', &at);
  if (g != nullptr) {
    // For a "G" at the end of the match, at + 1 is the entry after the match. Bit 2 before a "*"
    // does not give an adjective, and the word then falls to the noun test; a word with paradigm
    // bit 24 that is not made an adjective stays "G".
    if (has_bit(g, kGramFeat7, 2) && !is_cat(m.w(at + 1), '*')) {
      set_cat(g, 'A');
    } else if (!has_bit(g, kGramParadigm, 24)) {
      set_cat(g, 'N');
    }
  }
  return rebuild_and_go_on(m);
}

rule_resume past_to_E(const rule_match& m) {
  in_word* first = m.w(m.s);
  if (first != nullptr && first->tense == 1) set_cat(first, 'E');
  return rebuild_and_go_on(m);
}

// A particle before a quotation: the word after it is a verb, or, plural, a noun with
// the particle as its preposition.
rule_resume quoted_verb_or_noun(const rule_match& m) {
  in_word* last = m.w(m.e);
  if (last != nullptr) {
    if (last->number == 0) {
      set_cat(last, 'V');
    } else {
      set_cat(last, 'N');
      set_cat(m.w(m.s), 'P');
    }
  }
  return rebuild_and_go_on(m);
}

rule_resume first_U_last_deleted(const rule_match& m) {
  set_cat(m.w(m.s), 'U');
  // The record is not unlinked here; its category becomes a blank, and the rebuild follows.
  set_cat(m.w(m.e), kBlank);
  return rebuild_and_go_on(m);
}

rule_resume adjective_after_preposition(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  // Only the subcategory changes; the category stays "A".
  if ((is_cat(first, 'P') || is_scat(first, 'P')) && last != nullptr) last->scat = 'K';
  return rebuild_and_go_on(m);
}

// Both letters must occur somewhere in the text, in upper case. The two cases below share this
// test and give opposite results, since the row that matched tells which reading the words before
// call for.
bool translation_has_Z_and_N(const in_word* w) { return translation_has(w, 'Z') && translation_has(w, 'N'); }

rule_resume last_noun_by_translation(const rule_match& m) {
  in_word* last = m.w(m.e);
  if (translation_has_Z_and_N(last)) set_cat(last, 'N');
  return rebuild_and_go_on(m);
}

rule_resume last_verb_by_translation(const rule_match& m) {
  in_word* last = m.w(m.e);
  if (translation_has_Z_and_N(last)) set_cat(last, 'V');
  return rebuild_and_go_on(m);
}

// Rebuilds only when the change is made.
rule_resume adjective_before_particle(const rule_match& m) {
  in_word* second = m.w(m.s + 1);
  if (has_bit(second, kGramFeat7, 9)) {
    set_cat(second, 'l');
    // In "[NZ]AB[VXY]" this is the "B". It changes together with the "A" before it or not at all.
    set_cat(m.w(m.e - 1), 's');
    m.Rebuild();
  }
  return rule_resume::After();
}

rule_resume adverb_and_perfect(const rule_match& m) {
  // Counted back from the end, since the words taken by "<dDK>" shift the distance from the first;
  // this is the "[AdD]" word before the "B".
  in_word* adverb = m.w(m.e - 2);
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  if (has_bit(adverb, kGramFeat7, 9) && has_bit(adverb, kGramFeat7, 6)) {
    set_cat(adverb, 'D');
    if (last != nullptr && first != nullptr) {
      last->tense = 2;
      last->tf = 1;
      last->person = first->person;
      last->number = first->number;
      // Runs after the copy from the first word: person 0 with number 1 there gives person 3 with
      // number 1 here.
      if (last->person == 0) last->person = 3;
    }
    m.Rebuild();
  }
  return rule_resume::After();
}

rule_resume last_scat_verb_from_second(const rule_match& m) {
  in_word* last = m.w(m.e);
  if (has_bit(m.w(m.s), kGramForm, 7) && last != nullptr) last->scat = 'V';
  // Going on from the second word lets it open the next match, so three nouns in a row are tried
  // as 1 and 2, then as 2 and 3.
  return rebuild_from_second(m);
}

// The verb after a subject with no person takes the third place; it and the word before
// it change places.
rule_resume verb_after_personless_subject(const rule_match& m) {
  in_word* second = m.w(m.s + 1);
  in_word* last = m.w(m.e);
  if (second != nullptr && second->person == 0 && last != nullptr) {
    last->tense = 0;
    set_cat(last, 'V');
    last->scat = 'E';
    set_bit(last, kGramGovern, 2);
    // The edits above come first, while the verb still stands at m.e. In "[*;]YM[Eu]" that is m.s
    // + 3, so it trades places with the "M" at m.s + 2.
    exchange_entries(m, m.s + 2, m.e);
    m.Rebuild();
  }
  return rule_resume::After();
}

rule_resume first_r_before_last_x(const rule_match& m) {
  set_cat(m.w(m.s), 'r');
  set_cat(m.w(m.e - 1), 'x');
  return rebuild_and_go_on(m);
}

rule_resume passive_by(const rule_match& m) {
  in_word* first = m.w(m.s);
  // Any one of the three signs is enough; with none the record is untouched and no rebuild is
  // needed.
  if (first != nullptr && (first->scat == 'e' || first->link2 == 'n' || has_bit(first, kGramGovern, 1))) {
    set_cat(first, 'e');
    m.Rebuild();
  }
  return rule_resume::After();
}

rule_resume as_with_participle(const rule_match& m) {
  in_word* first = m.w(m.s);
  if (is_cat(first, 'p')) first->hflag = 1;
  // Words may stand between the first word and the "E", so it is searched for; starting at m.s + 1
  // keeps the first word out.
  in_word* e = first_before(m, m.s + 1, m.e, 'E');
  if (e != nullptr) {
    // Paradigm bit 27 decides between two full sets of values: without it the word becomes "e"
    // with its three flags set, with it a "V" of person 3. Here mood is overwritten, not added to
    // as in mood_2_then_replacement.
    if (!has_bit(e, kGramParadigm, 27)) {
      e->tf = 1;
      e->vflag = 1;
      e->hflag = 1;
      set_cat(e, 'e');
    } else {
      set_cat(e, 'V');
      e->tense = 0;
      e->mood = 1;
      e->person = 3;
    }
  }
  return rebuild_and_go_on(m);
}

rule_resume first_E_to_participle(const rule_match& m) {
  // In ",E<dD>`as`" the "E" is second, but in "^<Dd>E[JQP]" its place varies, hence the search.
  set_cat(first_before(m, m.s, m.e, 'E'), 'e');
  return rebuild_and_go_on(m);
}

rule_resume ing_form_after_verb(const rule_match& m) {
  // The same bit makes replacement_unless_verb_with_object keep the "G" from becoming a noun.
  if (has_bit(m.w(m.s), kGramParadigm, 28)) {
    set_cat(m.w(m.e), 'g');
    m.Rebuild();
  }
  return rule_resume::After();
}

rule_resume ing_form_after_noun(const rule_match& m) {
  in_word* before_last = m.w(m.e - 1);
  // Feature bit 19 counts only together with paradigm bit 16; feature bit 3 is enough alone.
  if ((has_bit(before_last, kGramFeat7, 19) && has_bit(before_last, kGramParadigm, 16)) ||
      has_bit(before_last, kGramFeat7, 3)) {
    set_cat(m.w(m.e), 'g');
    m.Rebuild();
  }
  return rule_resume::After();
}

// A name or a word written with a capital: its text begins with one. The view is rebuilt
// either way, so it follows the records again.
rule_resume capital_noun(const rule_match& m) {
  in_word* first = m.w(m.s);
  if (has_bit(first, kGramFeat7, 18) || has_bit(first, kGramForm, 10)) {
    // The capital is written into the source text itself, so source_upper sees it afterwards,
    // while source_is ignores case and still matches. byte_of gives toupper an unsigned byte, as a
    // plain char above 0x7F may be negative.
    first->src[0] = static_cast<char>(pexora::toupper(byte_of(first->src[0])));
    set_cat(first, 'N');
  }
  return rebuild_and_go_on(m);
}

rule_resume have_after_verb(const rule_match& m) {
  in_word* second = m.w(m.s + 1);
  if (second != nullptr) {
    // A word with this flag keeps its category and text and only gets tense 2. Any other becomes a
    // "U" translated "have", and takes the mood bit if the first word has govern bit 5.
    if (has_sem(second, 0, 6)) {
      second->tense = 2;
    } else {
      set_cat(second, 'U');
      set_translation(second, "have");
      if (has_bit(m.w(m.s), kGramGovern, 5)) second->mood |= 2;
    }
  }
  return rebuild_and_go_on(m);
}

rule_resume to_dropped(const rule_match& m) {
  in_word* first = m.w(m.s);
  if (!source_is(first, "be") && !source_is(first, "can") && !source_is(first, "do")) {
    set_cat(first, kBlank);
    m.Rebuild();
  }
  return rule_resume::After();
}

rule_resume participle_unless_do(const rule_match& m) {
  in_word* before_last = m.w(m.e - 1);
  // These are forms of the word before the verb: in "did go" the verb keeps its subcategory, while
  // after other such words a verb with paradigm bit 15 gets "F".
  if (source_is(before_last, "did") || source_is(before_last, "do") || source_is(before_last, "does") ||
      source_is(before_last, "done")) {
    return rule_resume::After();
  }
  in_word* last = m.w(m.e);
  if (has_bit(last, kGramParadigm, 15)) {
    last->scat = 'F';
    m.Rebuild();
  }
  return rule_resume::After();
}

rule_resume adjective_by_translation(const rule_match& m) {
  in_word* first = m.w(m.s);
  // Any "A" in the text is enough, which is looser than a_mark: "#WA" passes here and fails there.
  if (translation_has(first, 'A')) set_cat(first, 'A');
  return rebuild_and_go_on(m);
}

rule_resume comparative_word_dropped(const rule_match& m) {
  in_word* first = m.w(m.s);
  // "more" goes whatever follows it; "most" goes only when the last word has the feature bit.
  if (source_is(first, "more") || (source_is(first, "most") && has_bit(m.w(m.e), kGramFeat4, 18))) {
    set_cat(first, kBlank);
  }
  return rebuild_and_go_on(m);
}

// ---- number and person ----

// The noun after a determiner or number is plural, unless it is a name, a mass noun or a
// word in "-ism".
rule_resume plural_after_number(const rule_match& m) {
  in_word* last = m.w(m.e);
  if (last == nullptr) return rule_resume::After();
  // One hit is enough to keep the number. The ending is tested on the measured length of src, so
  // "tourism" stays as it is even when none of its bits is set.
  const bool keeps = has_bit(last, kGramForm, 6) || has_bit(last, kGramForm, 7) ||
                     has_bit(last, kGramFeat7, 18) || has_bit(last, kGramFeat7, 21) ||
                     has_bit(last, kGramFeat7, 25) || has_bit(last, kGramFeat7, 26) ||
                     isflex(last->src, static_cast<int16_t>(strnlen(last->src, kSrcSize)), "ism") != 0;
  if (!keeps) {
    last->number = 1;
    m.Rebuild();
  }
  return rule_resume::After();
}

void set_person_and_number(in_word* w, uint8_t person, uint8_t number) {
  if (w == nullptr) return;
  w->person = person;
  w->number = number;
}

rule_resume first_singular_from_second(const rule_match& m) {
  set_person_and_number(m.w(m.e), 1, 0);
  // The verb just given its person may itself open the next match, so the scan goes on from the
  // second word. first_singular sets the same values but passes over the whole match.
  return rebuild_from_second(m);
}

rule_resume third_singular_from_second(const rule_match& m) {
  set_person_and_number(m.w(m.e), 3, 0);
  return rebuild_from_second(m);
}

rule_resume first_plural_from_second(const rule_match& m) {
  set_person_and_number(m.w(m.e), 1, 1);
  return rebuild_from_second(m);
}

rule_resume first_singular(const rule_match& m) {
  set_person_and_number(m.w(m.e), 1, 0);
  return rebuild_and_go_on(m);
}

rule_resume third_singular(const rule_match& m) {
  set_person_and_number(m.w(m.e), 3, 0);
  return rebuild_and_go_on(m);
}

rule_resume plural(const rule_match& m) {
  // Person is left alone, unlike in the functions above that set both.
  if (in_word* last = m.w(m.e)) last->number = 1;
  return rebuild_and_go_on(m);
}

// The last takes the first's plural.
rule_resume plural_agreement(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  // Works one way only: a first word with number 0 leaves a plural last word plural.
  // singular_agreement is the counterpart that passes on the 0.
  if (first != nullptr && last != nullptr && first->number == 1) last->number = 1;
  return rebuild_and_go_on(m);
}

rule_resume person_agreement(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  // Only persons 1 and 3 are handed on; with any other value the last word keeps its own.
  if (first != nullptr && last != nullptr && (first->person == 1 || first->person == 3)) {
    last->person = first->person;
  }
  return rebuild_and_go_on(m);
}

rule_resume singular_agreement(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  if (first != nullptr && last != nullptr && first->number == 0) last->number = 0;
  return rebuild_and_go_on(m);
}

rule_resume plural_from_noun_after(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  // Here number runs backwards, from the noun to the word before it: 0 and 1 become 1 and 1, while
  // 1 and 0 stay.
  if (first != nullptr && last != nullptr && last->number == 1) first->number = 1;
  return rebuild_and_go_on(m);
}

rule_resume singular_after_plural_of(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  // The reverse of agreement: in "groups of trees" the plural first noun sets the last to 0. A
  // singular first noun changes nothing.
  if (first != nullptr && last != nullptr && first->number == 1) last->number = 0;
  return rebuild_and_go_on(m);
}

// ---- translations ----

rule_resume article_of_plural(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  // Only the translation changes. The source still reads "a", so later source tests see the old
  // word.
  if (source_is(first, "a") && has_number(last)) set_translation(first, "the");
  return rebuild_and_go_on(m);
}

rule_resume are_after_singular(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  // Reads the source and writes the translation, so a word turned into "is" here still counts as
  // "are" for is_after_plural, and the two cases cannot undo each other.
  if (source_is(last, "are") && no_number(first)) set_translation(last, "is");
  return rebuild_and_go_on(m);
}

rule_resume is_after_plural(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  if (first != nullptr && first->number == 1 && source_is(last, "is")) set_translation(last, "are");
  return rebuild_and_go_on(m);
}

// "have" and "has" by the number of the subject; "I" keeps "have".
rule_resume have_by_number(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  // For "I", or without a first word, it leaves before the rebuild, as nothing has changed.
  if (first == nullptr || source_is(first, "i")) return rule_resume::After();
  // Number 0 turns "have" into "has", and number 1 turns "has" into "have". A form that already
  // agrees keeps its translation.
  if (source_is(last, "have") && first->number == 0) {
    set_translation(last, "has");
  } else if (source_is(last, "has") && first->number == 1) {
    set_translation(last, "have");
  }
  return rebuild_and_go_on(m);
}

// Action 27 has no case: its row has no replacement and changes nothing.
// clang-format off
constexpr action_case kCases[] = {
    {1, mark_commas_around_name},
    {2, first_G_to_adjective_or_noun},
    {3, replacement_unless_verb_with_object},
    {4, mark_commas_around_adverb},
    {5, replacement_unless_last_s},
    {6, article_of_plural},
    {7, past_to_E},
    {8, quoted_verb_or_noun},
    {9, first_U_last_deleted},
    {10, adjective_after_preposition},
    {12, last_noun_by_translation},
    {13, replacement_on_singular_then_plural},
    {14, last_verb_by_translation},
    {15, adjective_before_particle},
    {16, carry_sem_bit_6},
    {17, past_participle_or_replacement},
    {18, adverb_and_perfect},
    {20, no_change},
    {23, last_scat_verb_from_second},
    {24, first_singular_from_second},
    {25, third_singular_from_second},
    {26, verb_after_personless_subject},
    {28, first_r_before_last_x},
    {30, first_plural_from_second},
    {32, passive_by},
    {33, as_with_participle},
    {34, before_last_hflag},
    {35, first_E_to_participle},
    {37, mood_2_then_replacement},
    {39, ing_form_after_verb},
    {41, plural_after_number},
    {42, capital_noun},
    {43, ing_form_after_noun},
    {44, plural_agreement},
    {45, second_vflag_then_replacement},
    {47, have_after_verb},
    {48, first_singular},
    {49, third_singular},
    {50, plural},
    {51, to_dropped},
    {53, participle_unless_do},
    {54, plural_agreement},
    {55, are_after_singular},
    {56, rebuild_and_go_on},
    {57, adjective_by_translation},
    {58, person_agreement},
    {59, comparative_word_dropped},
    {60, singular_agreement},
    {61, plural_from_noun_after},
    {62, have_by_number},
    {63, rebuild_and_go_on},
    {64, singular_after_plural_of},
    {65, is_after_plural},
    {66, are_after_singular},
};
// clang-format on

}  // namespace

// The numbers in kCases must match the action numbers in the rows of rules_a_1. Some functions
// serve two numbers, as plural_agreement does for 44 and 54 and are_after_singular for 55 and 66,
// so a change to one of them affects the rows of both.
action_cases rules_a_1_cases() { return kCases; }

}  // namespace pexora
