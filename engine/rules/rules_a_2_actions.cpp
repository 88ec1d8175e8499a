// The cases of the segment table of rule pass A, over the phrase groups of a sentence:
// verbs among ambiguous groups, clause-joining words, commas that coordinate or separate
// clauses, and the moves of verb groups. "The first", "the last" and so on are groups.
#include <cstdint>

#include "engine/parser/parser.h"
#include "engine/rules/rule_actions.h"
#include "engine/rules/rule_tables.h"
#include "kernel/grammar.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// The key word of a group; none for no group.
in_word* link_of(const in_word* w) { return w == nullptr ? nullptr : w->link_word; }

// Either bit is enough here, while has_bits_12_and_13 asks for both. A group with bit 12 alone
// passes this test and fails that one.
bool has_bit_12_or_13(const in_word* w) { return has_any_bit(w, kGramFeat7, 12, 13); }
bool has_bits_12_and_13(const in_word* w) { return has_bit(w, kGramFeat7, 12) && has_bit(w, kGramFeat7, 13); }

// A verb form that was marked for generation loses the mark and the flags that went with it.
void clear_verb_mark(in_word* w) {
  // A zero vmark leaves tf and hflag alone, so a tf that a case has set by itself outlives this
  // call when there was no mark to clear.
  if (w->vmark == 0) return;
  w->vmark = 0;
  w->tf = 0;
  w->hflag = 0;
}

// ---- verbs among ambiguous groups ----

rule_resume participle_as_F(const rule_match& m) {
  // The row that leads here is N G s, so the second group is the G; it becomes F when its verb has
  // feature bit 12 or 13. The rebuild is done either way.
  in_word* second = m.w(m.s + 1);
  if (has_bit_12_or_13(second)) {
    set_bit(second, kGramParadigm, 28);
    set_cat(second, 'F');
  }
  return rebuild_and_go_on(m);
}

// Serves V, an object, then V or Z. Bit 6 or 7 on the first verb, with number 0 on the last group,
// makes a Z a verb. Bit 7 goes further: an R between them becomes M and the last group gets mood
// 8. A nonzero number on the last group rules out both steps.
rule_resume verb_before_object(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* before_last = m.w(m.e - 1);
  in_word* last = m.w(m.e);
  if (first == nullptr || last == nullptr) return rule_resume::After();
  if ((has_bit(first, kGramFeat7, 6) || has_bit(first, kGramFeat7, 7)) && last->number == 0) {
    if (is_cat(last, 'Z')) {
      set_cat(last, 'V');
      m.Rebuild();
    }
    first->link2 = 0xA1;
  }
  if (has_bit(first, kGramFeat7, 7) && last->number == 0) {
    if (first->tense == 1) first->tf = 1;
    if (is_cat(before_last, 'R')) {
      set_cat(before_last, 'M');
      m.Rebuild();
    }
    last->mood = 8;
  }
  return rule_resume::After();
}

// The particle of a verb with a separable part moves to stand right after the verb.
rule_resume particle_after_verb(const rule_match& m, bool needs_paradigm_31, bool object_to_S) {
  // For V R B V the B at m.e - 1 becomes 's' and is then brought to m.s + 1, which gives V s R V.
  // Categories are set first because the indexes m.s + 1 and m.e - 1 name other groups after the
  // move.
  in_word* first = m.w(m.s);
  if (needs_paradigm_31 ? !(has_bit(first, kGramParadigm, 31) && has_bit_12_or_13(first))
                        : !has_bit(first, kGramFeat7, 13)) {
    return rule_resume::After();
  }
  if (needs_paradigm_31) set_cat(first, 'V');
  in_word* last = m.w(m.e);
  if (is_cat(last, 'X')) empty_translation(last);
  set_cat(m.w(m.e - 1), 's');
  in_word* second = m.w(m.s + 1);
  // An object that was read as M or 0xAC is put back to R, since after the move it follows the
  // particle instead of the verb.
  if (is_cat(second, 'M') || is_cat(second, 0xAC)) {
    set_cat(second, 'R');
  } else if (object_to_S && is_cat(second, 'O')) {
    set_cat(second, 'S');
  }
  move_entries(m, m.s + 1, m.e - 1, 1);
  return rule_resume::After();
}

rule_resume particle_after_separable_verb(const rule_match& m) { return particle_after_verb(m, true, false); }

rule_resume particle_after_ing_form(const rule_match& m) { return particle_after_verb(m, false, true); }

// For E N s the E becomes V and the closing s becomes J. Bit 30 of feature word 4 stays on the
// verb; groups_before_verb reads it later to decide whether what follows the verb may be put in
// front of it.
rule_resume verb_before_clause_word(const rule_match& m) {
  in_word* first = m.w(m.s);
  if (has_bit_12_or_13(first)) {
    set_cat(first, 'V');
    set_cat(m.w(m.e), 'J');
    set_bit(first, kGramFeat4, 30);
    first->vflag = 0;
    m.Rebuild();
  }
  return rule_resume::After();
}

// Both bits 12 and 13 are required and paradigm bit 31 must be absent. The s after the verb then
// becomes its object O, and a closing Z is settled as N. A last group whose seg_cat is 'T' blocks
// the change.
rule_resume object_before_quotation(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  if (has_bits_12_and_13(first) && !has_bit(first, kGramParadigm, 31) && last != nullptr &&
      last->seg_cat != 'T') {
    set_cat(m.w(m.s + 1), 'O');
    cat_if(last, 'Z', 'N');
    m.Rebuild();
  }
  return rule_resume::After();
}

rule_resume verb_with_particle(const rule_match& m) {
  in_word* last = m.w(m.e);
  // An X with an E right after it is left undecided, and this test comes before any change so that
  // the match stays untouched.
  if (is_cat(last, 'X') && is_cat(m.w(m.e + 1), 'E')) return rule_resume::After();
  in_word* first = m.w(m.s);
  cat_if(last, 'Z', 'V');
  if (has_bit(first, kGramFeat7, 6)) {
    // The search runs backwards from m.e - 1 because a D or a quotation mark may stand between the
    // particle and the last group. In V N B D Z it passes the D, turns the B into b and stops, so
    // one particle at most is changed.
    for (int i = m.e - 1; i > m.s; --i) {
      if (is_cat(m.w(i), 'B')) {
        set_cat(m.w(i), 'b');
        break;
      }
    }
    first->link2 = 0xA1;
  }
  m.Rebuild();
  return at_last(m);
}

rule_resume replacement_on_bit_6(const rule_match& m) {
  return replacement_if(has_bit(m.w(m.s), kGramFeat7, 6));
}

// The Z to V change and the link2 code apply whichever way the case ends; bit 6 only decides
// whether the row's replacement string is used as well. Without it the groups are rebuilt here, as
// no replacement follows.
rule_resume verb_particle_or_replacement(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  cat_if(last, 'Z', 'V');
  if (first != nullptr) first->link2 = 0xA1;
  if (has_bit(first, kGramFeat7, 6)) return rule_resume::Replacement();
  return rebuild_and_go_on(m);
}

rule_resume replacement_unless_12_or_13(const rule_match& m) {
  return replacement_if(!has_bit_12_or_13(m.w(m.s)));
}

rule_resume infinitive_without_flag(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* before_last = m.w(m.e - 1);
  in_word* last = m.w(m.e);
  if (last == nullptr) return rule_resume::After();
  // Three separate signs on the first verb count: bit 1 of its mood (value 2), paradigm bit 31 or
  // feature bit 6. One of them is enough.
  const bool flagged = first != nullptr && (((first->mood & 2) != 0) || has_bit(first, kGramParadigm, 31) ||
                                            has_bit(first, kGramFeat7, 6));
  // In V b V the group at m.e - 1 is b, so tf is not set. In V V that group is the first verb
  // itself, and the signs above decide. The tense is cleared in both.
  if (last->scat != 'G' && !is_cat(before_last, 'b') && flagged) last->tf = 1;
  last->tense = 0;
  return rule_resume::After();
}

rule_resume verb_between_markers(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  if (first != nullptr && last != nullptr) {
    // The last group takes its tense from the first, but its person is fixed at 3, whatever person
    // the first one has.
    last->tense = first->tense;
    last->person = 3;
    set_cat(last, 'V');
  }
  return rebuild_and_go_on(m);
}

rule_resume governing_then_replacement(const rule_match& m) {
  // This bit has later readers: groups_before_verb leaves a verb that has it in place,
  // ing_noun_or_form picks g over N by it, and clause_word_after_verb picks J over L.
  set_bit(m.w(m.s), kGramGovern, 1);
  return rule_resume::Replacement();
}

// A verb of the second kind on its own: a plain verb, or a form with its flags for the
// generator; a verb of paradigm bit 29 has none of them.
rule_resume lone_verb(const rule_match& m) {
  in_word* first = m.w(m.s);
  if (first == nullptr) return rule_resume::After();
  // One of these is enough for a plain V: no feature bit 16, no person, governing bit 15, or a P
  // right after the group. The v form needs all four to be absent.
  if (!has_bit(first, kGramFeat7, 16) || first->person == 0 || has_bit(first, kGramGovern, 15) ||
      is_cat(successor(first), 'P')) {
    set_cat(first, 'V');
  } else {
    set_cat(first, 'v');
    first->tf = 1;
    first->number = 1;
    first->vflag = 0;
    clear_verb_mark(first);
    first->mood = 0;
  }
  // This block comes after the choice of V or v so that it overrides the form flags just set; the
  // category chosen above stays.
  if (has_bit(first, kGramParadigm, 29)) {
    clear_bit(first, kGramGovern, 1);
    first->vmark = 0;
    first->tf = 0;
    first->hflag = 0;
    first->vflag = 0;
    first->mood = 0;
  }
  set_bit(first, kGramGovern, 1);
  return rebuild_and_go_on(m);
}

rule_resume verb_form_before_noun(const rule_match& m) {
  in_word* first = m.w(m.s);
  if (has_bit(first, kGramFeat7, 16)) {
    set_cat(first, 'v');
    first->tf = 1;
    first->number = 1;
    first->person = 3;
    first->vflag = 0;
    first->mood = 0;
  }
  return rebuild_and_go_on(m);
}

rule_resume verb_after_particle(const rule_match& m) {
  in_word* second = m.w(m.s + 1);
  if (has_bit(second, kGramFeat7, 9)) set_cat(second, 'U');
  // The count covers the groups from m.s + 2 to m.e - 1. For k x N P V, with m.s = 0 and m.e = 4,
  // it is 2: N and P move ahead of x, which ends up right before the V.
  move_entries(m, m.s + 1, m.s + 2, m.e - m.s - 2);
  return rule_resume::After();
}

rule_resume agreement_then_replacement(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  if (first != nullptr && last != nullptr) {
    last->person = first->person;
    last->number = first->number;
  }
  return rule_resume::Replacement();
}

rule_resume clause_word_with_cases(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  // The length test demands at least three groups, so a clause word directly followed by its verb
  // is not replaced. A first group without cases is left to clause_word_without_cases, which
  // handles just that state.
  if (first == nullptr || first->cases == 0 || first->hflag != 0 || m.e - m.s + 1 <= 2) {
    return rule_resume::After();
  }
  if (has_sem(first, 0, 8) && has_sem(last, 0, 8)) first->link2 = 0x92;
  return rule_resume::Replacement();
}

rule_resume clause_word_before_past(const rule_match& m) {
  in_word* first = m.w(m.s);
  if (first != nullptr && first->hflag == 0) {
    // The first group becomes J even when no E is found; the E, if there is one, becomes a V with
    // gender 0, mood 1 and person 3. A nonzero hflag on the first group stops both.
    in_word* e = first_before(m, m.s, m.e, 'E');
    if (e != nullptr) {
      set_cat(e, 'V');
      e->gender = 0;
      e->mood = 1;
      e->person = 3;
    }
    set_cat(first, 'J');
    m.Rebuild();
  }
  return rule_resume::After();
}

rule_resume particle_M(const rule_match& m) {
  if (has_bit(m.w(m.s), kGramFeat7, 7)) {
    set_cat(m.w(m.s + 1), 'M');
    m.Rebuild();
  }
  return rule_resume::After();
}

// The match is two groups, N and 0xAC. Normally the pronoun is put before the noun as O, or as
// 0x99 when the noun's seg_cat is 'T'. When the noun's key word has scat 'G' the order stays and
// the pronoun becomes M. The category is set before the exchange, since m.e names the noun
// afterwards.
rule_resume pronoun_after_noun(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  const in_word* key = link_of(first);
  if (key == nullptr || key->scat != 'G') {
    set_cat(last, first != nullptr && first->seg_cat == 'T' ? 0x99 : 'O');
    exchange_entries(m, m.s, m.e);
    m.Rebuild();
  } else {
    set_cat(last, 'M');
  }
  return rule_resume::After();
}

// The scan goes from the end and stops before m.s, so the first group is never changed and only
// the G nearest the end becomes N.
rule_resume nearest_G_to_noun(const rule_match& m) {
  for (int i = m.e; i > m.s; --i) {
    if (is_cat(m.w(i), 'G')) {
      set_cat(m.w(i), 'N');
      m.Rebuild();
      break;
    }
  }
  return rule_resume::After();
}

// Adjectives joined link by link: the scan goes on at the comma just made a joiner.
rule_resume join_adjectives(const rule_match& m) {
  // In N A , A , N the first match covers groups 0 to 3 and joins the comma at 2. Going on at 2
  // lets that joiner serve as the opening group of the next match, & A , N, so the second comma is
  // joined too. A later restart would miss it.
  return rule_resume::ReplacementAt(static_cast<int16_t>(m.e - 1));
}

rule_resume verb_after_comma(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  if (first == nullptr || last == nullptr) return rule_resume::After();
  // An 'e' is put to 'E' so that it can equal the category of the last group, which is E or G. The
  // change stays even when a later test gives up.
  if (first->scat == 'e') first->scat = 'E';
  if (last->cat != first->scat) return rule_resume::After();
  // A B after the last group leaves it undecided. A first verb with mood 1 can be followed only by
  // an E here, so a G after it is not made a verb.
  if (is_cat(m.w(m.e + 1), 'B') || (first->mood == 1 && last->cat != 'E')) return rule_resume::After();
  set_cat(last, 'V');
  last->vflag = 0;
  return rebuild_from_second(m);
}

rule_resume verb_of_same_person(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  if (first == nullptr || last == nullptr) return rule_resume::After();
  // Different persons stop the case unless the first verb's link is 'p'. With scat 'E' or 'G'
  // nothing is changed, yet the scan still goes on from the second group.
  if (first->person != last->person && first->link != 'p') return rule_resume::After();
  if (first->scat != 'E' && first->scat != 'G') {
    set_cat(last, 'V');
    m.Rebuild();
  }
  return from_second(m);
}

rule_resume first_E_after_first_to_verb(const rule_match& m) {
  in_word* e = first_before(m, m.s + 1, m.e, 'E');
  if (e != nullptr) {
    set_cat(e, 'V');
    e->vflag = 0;
  }
  return rebuild_and_go_on(m);
}

rule_resume perfect_then_replacement(const rule_match& m) {
  if (in_word* last = m.w(m.e)) last->tense = 2;
  return rule_resume::Replacement();
}

rule_resume adjective_or_preposition_between_nouns(const rule_match& m) {
  in_word* before_last = m.w(m.e - 1);
  // For N d N, feature bit 5 on the d makes it a preposition between the nouns; without the bit it
  // becomes an adjective.
  set_cat(before_last, has_bit(before_last, kGramFeat7, 5) ? 'P' : 'A');
  return rebuild_and_go_on(m);
}

rule_resume first_Z_to_noun_row_end(const rule_match& m) {
  set_cat(first_before(m, m.s, m.e, 'Z'), 'N');
  return rebuild_and_end_row(m);
}

rule_resume verb_before_time_or_object(const rule_match& m) {
  in_word* last = m.w(m.e);
  // A last group without a key word leaves the Z undecided. The Z becomes V only if the key lacks
  // semantic bit 8 and the group passes seg_cat_is_t_or_o.
  const in_word* key = link_of(last);
  if (key != nullptr && !has_sem(key, 0, 8) && seg_cat_is_t_or_o(last)) {
    set_cat(m.w(m.e - 1), 'V');
    m.Rebuild();
  }
  return rule_resume::After();
}

// A "Z" group is a verb when the noun before it does not agree with it in number.
void verb_unless_agreeing(in_word* z, const in_word* noun) {
  if (z == nullptr) return;
  // A missing noun or a noun without a key word counts as disagreement. Key number 0 with Z number
  // 1 gives V; 1 with 1 gives N.
  const in_word* key = link_of(noun);
  set_cat(z, key == nullptr || key->number != z->number ? 'V' : 'N');
}

rule_resume Z_by_second_number(const rule_match& m) {
  verb_unless_agreeing(first_before(m, m.s, m.e, 'Z'), m.w(m.s + 1));
  return rebuild_and_end_row(m);
}

// There is no noun to compare with here, as the match is I Z, so the number of the Z alone
// decides: 0 gives V, anything else N.
rule_resume Z_after_number_by_number(const rule_match& m) {
  in_word* last = m.w(m.e);
  if (last != nullptr) set_cat(last, last->number == 0 ? 'V' : 'N');
  return rebuild_and_end_row(m);
}

// The mirror of plural_Z_to_verb: this one acts on a Z without a number, that one on a Z with a
// number. Any other Z keeps its category, but the row ends in both.
rule_resume singular_Z_to_verb(const rule_match& m) {
  in_word* z = first_before(m, m.s, m.e, 'Z');
  if (no_number(z)) set_cat(z, 'V');
  return rebuild_and_end_row(m);
}

rule_resume plural_Z_to_verb(const rule_match& m) {
  in_word* z = first_before(m, m.s, m.e, 'Z');
  if (has_number(z)) set_cat(z, 'V');
  return rebuild_and_end_row(m);
}

rule_resume noun_or_adverb(const rule_match& m) {
  in_word* first = m.w(m.s);
  if (has_bit(first, kGramFeat7, 3)) {
    set_cat(first, 'N');
    set_bit(first, kGramFeat7, 6);
  } else if (has_bit(first, kGramFeat7, 4)) {
    set_cat(first, 'D');
  }
  return rebuild_and_go_on(m);
}

rule_resume Z_by_noun_before_it(const rule_match& m) {
  int at = 0;
  // The search starts at m.s + 1 so that in N N Z the Z is compared with the second noun, the one
  // next to it. When there is no Z, verb_unless_agreeing returns at once and the value of at has
  // no effect.
  in_word* z = first_before(m, m.s + 1, m.e, 'Z', &at);
  in_word* noun = first_before(m, m.s + 1, at, 'N');
  verb_unless_agreeing(z, noun);
  return rebuild_from_second(m);
}

rule_resume Z_noun_or_adjective_by_translation(const rule_match& m) {
  in_word* last = m.w(m.e);
  // A noun entry under either letter, 'N' or 'n', in the translation is enough; failing both, the
  // group is taken as an adjective.
  set_cat(last, translation_has(last, 'N') || translation_has(last, 'n') ? 'N' : 'A');
  return rebuild_from_second(m);
}

rule_resume preposition_moves_to_front(const rule_match& m) {
  // In N X 0x84 the X becomes P and changes places with the N, giving P N 0x84. Its category has
  // to be set while it is still at m.e - 1.
  set_cat(m.w(m.e - 1), 'P');
  exchange_entries(m, m.s, m.e - 1);
  return rebuild_and_go_on(m);
}

rule_resume ing_noun_or_form(const rule_match& m) {
  // In V G N the verb decides: with governing bit 1 the G becomes g, without it N.
  set_cat(m.w(m.e - 1), has_bit(m.w(m.s), kGramGovern, 1) ? 'g' : 'N');
  return rebuild_and_end_row(m);
}

rule_resume carry_sem_bit_6_to_X(const rule_match& m) {
  const in_word* key = link_of(m.w(m.s));
  if (is_cat(key, 'N') && has_sem(key, 0, 6)) gain_sem(first_before(m, m.s, m.e, 'X'), 0, 6);
  return rule_resume::After();
}

rule_resume commas_of_inserted_phrase(const rule_match& m) {
  in_word* first = m.w(m.s);
  set_bit(first, kGramFeat4, 30);
  // The '=' on both commas is what keeps them from being turned into '&' later: joins_after
  // refuses a comma that has it. In V , P , N the commas are the second group and the one before
  // the last.
  if (in_word* second = m.w(m.s + 1)) second->dlm_attr = '=';
  if (in_word* before_last = m.w(m.e - 1)) before_last->dlm_attr = '=';
  if (is_cat(first, 'X') && first->person != 0 && first->tense == 0) {
    set_cat(first, 'V');
    // The field of the second case list is cleared before 0x10 is put in, so no old cases remain
    // in it and the other paradigm bits are kept.
    first->egram.paradigm =
        (first->egram.paradigm & ~(kCaseFieldMask << kSecondCaseListShift)) | (0x10u << kSecondCaseListShift);
    m.Rebuild();
  }
  return rule_resume::After();
}

rule_resume first_comma_separates_clauses(const rule_match& m) {
  // The search stops short of m.e, so the last group is taken without a test. That suits rows such
  // as * E D , where the separating comma is the last group.
  int at = m.s + 1;
  while (at < m.e && !is_cat(m.w(at), ',') && !is_cat(m.w(at), 'C')) ++at;
  // With a match of one group, m.s + 1 already lies past the end; this brings it back inside.
  if (at > m.e) at = m.e;
  set_cat(m.w(at), ';');
  // In V , C N both the comma and the C after it become ';', so the C cannot be taken as a joiner
  // of the N.
  if (is_cat(m.w(at + 1), 'C')) set_cat(m.w(at + 1), ';');
  return rebuild_and_go_on(m);
}

rule_resume commas_not_joining(const rule_match& m) {
  for (int i = m.s + 1; i <= m.e; ++i) {
    if (in_word* w = m.w(i); is_cat(w, ',')) w->dlm_attr = '=';
  }
  return rule_resume::After();
}

rule_resume groups_before_verb(const rule_match& m) {
  int v = 0;
  in_word* verb = first_before(m, m.s + 1, m.e, 'V', &v);
  // Bit 30 comes from the clause cases and commas_of_inserted_phrase. In * N V P F P , the verb is
  // at 2 and m.e is 6, so the four groups 3 to 6 go ahead of it and the verb ends up last.
  if (has_bit(verb, kGramFeat4, 30) && !has_bit(verb, kGramGovern, 1)) move_entries(m, v, v + 1, m.e - v);
  return rule_resume::After();
}

rule_resume replacement_unless_article(const rule_match& m) {
  const in_word* before_last = m.w(m.e - 1);
  return replacement_if(before_last != nullptr && before_last->seg_cat != 'T');
}

rule_resume past_by_governing(const rule_match& m) {
  in_word* first = m.w(m.s);
  // The tense of the first group depends on the last one: governing bit 0 on the p makes it 1,
  // otherwise it keeps its value.
  if (has_bit(m.w(m.e), kGramGovern, 0) && first != nullptr) first->tense = 1;
  return rule_resume::After();
}

rule_resume particle_without_translation(const rule_match& m) {
  in_word* first = m.w(m.s);
  // The same pair of marks makes verb_by_person give up, so a verb that has both is handled here
  // and not there.
  if (has_sem(first, 0, 19) && has_bit(first, kGramFeat7, 14)) {
    in_word* last = m.w(m.e);
    empty_translation(last);
    set_bit(last, kGramParadigm, 8);
    m.Rebuild();
  }
  return rule_resume::After();
}

// The first group becomes the v form and the second its V with tense 0 and mood 8. Without feature
// bit 16 on the second group neither is touched.
rule_resume infinitive_of_modal(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  if (!has_bit(last, kGramFeat7, 16) || first == nullptr) return rule_resume::After();
  set_cat(first, 'v');
  set_first_case_list(first, 2);
  set_bit(first, kGramFeat7, 16);
  first->number = 1;
  set_cat(last, 'V');
  last->tense = 0;
  last->vflag = 0;
  clear_verb_mark(last);
  last->mood = 8;
  return rebuild_and_go_on(m);
}

rule_resume two_verbs_around_comma(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* last = m.w(m.e);
  if (first == nullptr || last == nullptr) return rule_resume::After();
  set_cat(first, 'V');
  const in_word* after = successor(last);
  // 0x87 is accepted as the first group of this same row, so a chain goes on. In 0x88 , E , E the
  // first E is followed by a comma and becomes 0x87; the next match starts from it and takes the
  // second E, which becomes V if neither a comma nor a C follows but another group does.
  set_cat(last, after == nullptr || after->cat == 'C' || after->cat == ',' ? 0x87 : 'V');
  set_bit(first, kGramGovern, 1);
  set_bit(last, kGramGovern, 1);
  // Number and tense are copied from the first verb, so along a chain they pass from one verb to
  // the next.
  last->number = first->number;
  last->tense = first->tense;
  m.Rebuild();
  return two_after_first(m);
}

// A comma that stands between groups of one list joins them.
bool joins_after(const rule_match& m, int i) {
  in_word* w = m.w(i);
  if (!is_cat(w, ',') && !is_cat(w, 'C')) return false;
  return w->dlm_attr != '=';
}

rule_resume commas_of_list(const rule_match& m) {
  // The last two groups are out of reach, so a C right before the closing V or Y stays C. At i ==
  // m.s the look back reads the group in front of the match, and a comma or C that follows a V is
  // not joined.
  for (int i = m.s; i < m.e - 1 && !is_cat(m.w(i), '*'); ++i) {
    if (joins_after(m, i) && !is_cat(m.w(i - 1), 'V')) set_cat(m.w(i), '&');
  }
  return rebuild_and_go_on(m);
}

rule_resume commas_joining_groups(const rule_match& m) {
  // After an opening N or P a comma at m.s + 1 already belongs to the list. After other openers,
  // such as ')' or V, that position is skipped.
  const int start = is_cat(m.w(m.s), 'N') || is_cat(m.w(m.s), 'P') ? m.s + 1 : m.s + 2;
  for (int i = start; i < m.e - 1 && !is_cat(m.w(i), '*'); ++i) {
    // In P , N , N V, with m.s = 0 and m.e = 5, the commas at 1 and 3 both pass and become '&'. A
    // comma is kept when a verb form or preposition follows it, when an E stands two places on, or
    // when it comes right after E, F, V or M.
    if (joins_after(m, i) && !is_cat_in(m.w(i + 1), "EGFgPpSJ") && !is_cat(m.w(i + 2), 'E') &&
        !is_cat_in(m.w(i - 1), "EFVM")) {
      set_cat(m.w(i), '&');
    }
  }
  m.Rebuild();
  return at_last(m);
}

// The link2 code is given only if the group's scat is 'e' after the category change.
rule_resume first_E_to_participle(const rule_match& m) {
  in_word* e = first_before(m, m.s, m.e, 'E');
  set_cat(e, 'e');
  if (is_scat(e, 'e')) e->link2 = 'n';
  return rebuild_and_go_on(m);
}

rule_resume clause_word_without_cases(const rule_match& m) {
  in_word* first = m.w(m.s);
  // The counterpart of clause_word_with_cases, which skips a first group whose cases are 0.
  if (first != nullptr && first->cases == 0) {
    set_cat(first, 'J');
    m.Rebuild();
  }
  return rule_resume::After();
}

rule_resume get_moves_after_subject(const rule_match& m) {
  in_word* last = m.w(m.e);
  if (last == nullptr) return rule_resume::After();
  set_cat(last, 'V');
  last->tense = 1;
  last->vflag = 0;
  last->tf = 1;
  // The last group, now a V with tense 1, moves to the place right after the first group, ahead of
  // "get" and its object. Its fields are set before the move because m.e names another group
  // afterwards.
  move_entries(m, m.s + 1, m.e, 1);
  return rule_resume::After();
}

rule_resume get_with_verb(const rule_match& m) {
  const in_word* second = m.w(m.s + 1);
  const in_word* key = link_of(second);
  // A noun in second place stops the case when its key word has neither feature bit 18 nor
  // paradigm bit 25. A noun without a key word, or a group that is not N, goes on.
  if (is_cat(second, 'N') && key != nullptr && !has_bit(key, kGramFeat7, 18) &&
      !has_bit(key, kGramParadigm, 25)) {
    return rule_resume::After();
  }
  in_word* first = m.w(m.s);
  cat_if(first, 'Y', 'V');
  if (in_word* before_last = m.w(m.e - 1); is_cat(before_last, 'B')) set_cat(before_last, 'b');
  if (first != nullptr) {
    first->link2 = 0xE5;
    // A zero tense leaves tf as it was; only a verb that already has a tense is flagged.
    if (first->tense != 0) first->tf = 1;
  }
  return rebuild_and_go_on(m);
}

rule_resume replacement_unless_third_is_article(const rule_match& m) {
  const in_word* third = m.w(m.s + 2);
  return replacement_if(third == nullptr || third->seg_cat != 'T');
}

rule_resume replacement_unless_last_is_article(const rule_match& m) {
  const in_word* last = m.w(m.e);
  return replacement_if(last == nullptr || last->seg_cat != 'T');
}

rule_resume clause_word_by_key(const rule_match& m) {
  in_word* key = link_of(m.w(m.s));
  in_word* before_last = m.w(m.e - 1);
  // The key word of the noun before the clause word decides: with bit 12 or 13 the clause word
  // becomes J and the key gets a link2 code, otherwise, or with no key word, it becomes L.
  if (key == nullptr || !has_bit_12_or_13(key)) {
    set_cat(before_last, 'L');
  } else {
    set_cat(before_last, 'J');
    key->link2 = 0xA9;
  }
  return rebuild_and_go_on(m);
}

rule_resume that_clause(const rule_match& m) {
  in_word* key = link_of(m.w(m.s));
  if (!has_bit_12_or_13(key)) return rule_resume::After();
  key->link2 = 0xA9;
  in_word* second = m.w(m.s + 1);
  set_cat(second, 'J');
  // Bit 12 adds the fixed translation and puts tense 1 on the last group. A key word with bit 13
  // alone gets just the J and the link2 code.
  if (has_bit(key, kGramFeat7, 12)) {
    set_translation(second, ", that");
    if (in_word* last = m.w(m.e)) last->tense = 1;
  }
  return rebuild_and_go_on(m);
}

rule_resume clause_word_after_verb(const rule_match& m) {
  in_word* first = m.w(m.s);
  in_word* s = first_before(m, m.s + 1, m.e, 's');
  // L needs both bits 12 and 13 and no governing bit 1, and then bit 30 goes to the last group. In
  // every other case the word becomes J and bit 30 goes to the first verb.
  if (has_bits_12_and_13(first) && !has_bit(first, kGramGovern, 1)) {
    set_cat(s, 'L');
    set_bit(m.w(m.e), kGramFeat4, 30);
  } else {
    set_cat(s, 'J');
    set_bit(first, kGramFeat4, 30);
  }
  return rebuild_and_go_on(m);
}

rule_resume clause_word_before_perfect(const rule_match& m) {
  in_word* first = m.w(m.s);
  if (!has_bit_12_or_13(first)) return rule_resume::After();
  // Bit 30 is set before the x at m.e - 1 is tested, so the first verb keeps it even when
  // governing bit 5 is missing and the clause word stays undecided.
  set_bit(first, kGramFeat4, 30);
  if (has_bit(m.w(m.e - 1), kGramGovern, 5)) {
    set_cat(first_before(m, m.s + 1, m.e, 's'), 'J');
    if (in_word* last = m.w(m.e)) {
      last->tense = 2;
      last->tf = 1;
    }
    m.Rebuild();
  }
  return rule_resume::After();
}

rule_resume verb_by_person(const rule_match& m) {
  in_word* first = m.w(m.s);
  if (first == nullptr || (has_sem(first, 0, 19) && has_bit(first, kGramFeat7, 14)))
    return rule_resume::After();
  in_word* last = m.w(m.e);
  // Feature bit 1 is tested first and wins over the second branch. It hands the person of the
  // first group to the last and turns the first into 'l'; the second branch instead makes the B an
  // 's' and gives the last group tense 2.
  if (has_bit(first, kGramFeat7, 1)) {
    if (last != nullptr) last->person = first->person;
    set_cat(first, 'l');
    m.Rebuild();
  } else if (has_bit(first, kGramParadigm, 31) && has_bit(first, kGramFeat7, 13)) {
    set_cat(m.w(m.e - 1), 's');
    if (last != nullptr) {
      last->tense = 2;
      last->tf = 1;
    }
    m.Rebuild();
  }
  return rule_resume::After();
}

// clang-format off
constexpr action_case kCases[] = {
    {1, participle_as_F},
    {2, verb_before_object},
    {3, particle_after_separable_verb},
    {4, verb_before_clause_word},
    {5, object_before_quotation},
    {6, verb_with_particle},
    {7, replacement_on_bit_6},
    {8, verb_particle_or_replacement},
    {9, clause_word_after_verb},
    {10, verb_by_person},
    {11, clause_word_before_perfect},
    {12, replacement_unless_12_or_13},
    {13, that_clause},
    {14, infinitive_without_flag},
    {15, verb_between_markers},
    {16, governing_then_replacement},
    {17, lone_verb},
    {18, verb_form_before_noun},
    {19, verb_after_particle},
    {23, agreement_then_replacement},
    {24, clause_word_with_cases},
    {25, clause_word_before_past},
    {26, particle_M},
    {27, particle_after_ing_form},
    {30, pronoun_after_noun},
    {31, nearest_G_to_noun},
    {32, join_adjectives},
    {33, verb_after_comma},
    {34, verb_of_same_person},
    {35, first_E_after_first_to_verb},
    {36, perfect_then_replacement},
    {37, adjective_or_preposition_between_nouns},
    {38, first_Z_to_noun_row_end},
    {39, verb_before_time_or_object},
    {40, Z_by_second_number},
    {41, Z_after_number_by_number},
    {42, singular_Z_to_verb},
    {43, noun_or_adverb},
    {44, Z_by_noun_before_it},
    {45, Z_noun_or_adjective_by_translation},
    {46, preposition_moves_to_front},
    {47, plural_Z_to_verb},
    {48, ing_noun_or_form},
    {49, carry_sem_bit_6_to_X},
    {50, commas_of_inserted_phrase},
    {51, first_comma_separates_clauses},
    {52, commas_not_joining},
    {53, groups_before_verb},
    {54, replacement_unless_article},
    {55, past_by_governing},
    {56, particle_without_translation},
    {57, infinitive_of_modal},
    {58, two_verbs_around_comma},
    {60, commas_of_list},
    {61, commas_joining_groups},
    {63, first_E_to_participle},
    {64, clause_word_without_cases},
    {65, get_moves_after_subject},
    {66, get_with_verb},
    {67, replacement_unless_third_is_article},
    {69, clause_word_by_key},
    {70, replacement_unless_last_is_article},
};
// clang-format on

}  // namespace

// The numbers in kCases answer to the third column of rules_a_2, where 0 stands for a row without
// a case. A new nonzero number in that table needs an entry here as well.
action_cases rules_a_2_cases() { return kCases; }

}  // namespace pexora
