// The cases of the third pre-rule table, over the phrase groups of a sentence: groups
// settled as nouns, verbs or adjectives by their translations and numbers, datives and
// links, commas that become semicolons, and short sentences settled whole.
#include <cstring>

#include "engine/parser/parser.h"
#include "engine/rules/rule_actions.h"
#include "engine/rules/rule_tables.h"
#include "kernel/grammar.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// A case whose condition fails changes nothing, the view included: it rebuilds only when
// it acted.

rule_resume adjective_or_noun_by_translation(const rule_match& m) {
  in_word* ws1 = m.w(m.s + 1);
  // 'A' wins whenever the translation offers it, whatever else it holds. Without it the word
  // becomes 'N', so an entry leaves this case with one of the two categories.
  set_cat(ws1, translation_has(ws1, 'A') ? 'A' : 'N');
  return rebuild_and_go_on(m);
}

// Shared body of cases 8 and 9, which differ in the category written. The test of x decides both
// whether the word is changed and whether the view is rebuilt, so a match without a G leaves both
// as they were.
rule_resume first_G_becomes(const rule_match& m, unsigned char c) {
  in_word* x = first_before(m, m.s, m.e, 'G');
  const bool change = is_cat(x, 'G');
  if (change) set_cat(x, c);
  return rebuild_if(m, change);
}

rule_resume first_G_to_g(const rule_match& m) { return first_G_becomes(m, 'g'); }

rule_resume first_G_to_F(const rule_match& m) { return first_G_becomes(m, 'F'); }

// Counts back from the end of the match: in row 56, "*Ss[RN]VZN", m.e - 1 is the Z before the
// closing N. It turns into a verb when it carries a number.
rule_resume plural_before_last_to_V(const rule_match& m) {
  in_word* we1 = m.w(m.e - 1);
  const bool change = has_number(we1);
  if (change) set_cat(we1, 'V');
  return rebuild_if(m, change);
}

rule_resume last_to_V_or_N(const rule_match& m) {
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (we != nullptr) {
    // Either of the two bits will do, but a nonzero number overrules both: with bit 6 set, a last
    // word of number 0 becomes 'V' and one of number 2 becomes 'N'.
    const bool verb = (has_bit(ws, 7, 6) || has_bit(ws, 7, 7)) && we->number == 0;
    set_cat(we, verb ? 'V' : 'N');
  }
  return rebuild_and_go_on(m);
}

rule_resume first_Z_by_translation(const rule_match& m) {
  in_word* x = first_before(m, m.s, m.e, 'Z');
  if (x != nullptr) {
    const unsigned char found = first_in_translation(x, "AN");
    // A category found in the translation counts only while the number is 0. An 'A' reading with
    // number 2 gives 'N', as does a translation with neither reading.
    set_cat(x, found != 0 && x->number == 0 ? found : 'N');
  }
  return rebuild_and_go_on(m);
}

rule_resume first_G_to_N(const rule_match& m) {
  in_word* x = first_before(m, m.s, m.e, 'G');
  // Being a G is not enough: bit 3 of feature word 7 must be set too, the same bit case 36 tests
  // before it writes 'N'.
  const bool change = is_cat(x, 'G') && has_bit(x, 7, 3);
  if (change) set_cat(x, 'N');
  return rebuild_if(m, change);
}

rule_resume last_to_V_on_equal_number(const rule_match& m) {
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  // The exact values are compared, so 0 with 0 or 2 with 2 makes the last word a verb, while 1
  // with 2 does not.
  const bool change = ws != nullptr && we != nullptr && ws->number == we->number;
  if (change) set_cat(we, 'V');
  return rebuild_if(m, change);
}

rule_resume last_to_V_on_one_plural(const rule_match& m) {
  in_word* ws1 = m.w(m.s + 1);
  in_word* we = m.w(m.e);
  // Here it matters only whether each number is zero. 0 with 2 makes the last word a verb; 1 with
  // 2 changes nothing, since both are nonzero.
  const bool change = ws1 != nullptr && we != nullptr && ((ws1->number == 0) != (we->number == 0));
  if (change) set_cat(we, 'V');
  return rebuild_if(m, change);
}

// Unlike the neighbouring cases, this one rebuilds even when there was no Z to settle, and it ends
// the row instead of going on after the match.
rule_resume first_Z_by_number(const rule_match& m) {
  in_word* x = first_before(m, m.s, m.e, 'Z');
  if (x != nullptr) set_cat(x, x->number != 0 ? 'V' : 'N');
  m.Rebuild();
  return rule_resume::RowEnd();
}

// The last entry is the evidence and the one before it is changed: in row 78, "LEN", the N is
// tested and the E becomes the verb.
rule_resume verb_before_time_or_object(const rule_match& m) {
  in_word* we = m.w(m.e);
  in_word* we1 = m.w(m.e - 1);
  const bool change = seg_cat_is_t_or_o(we) && we1 != nullptr;
  if (change) {
    set_cat(we1, 'V');
    if (we1->scat == 'e') we1->tf = 1;
  }
  return rebuild_if(m, change);
}

rule_resume link_first_as_AE(const rule_match& m) {
  in_word* ws = m.w(m.s);
  const bool change = has_bit(ws, 0, 3);
  if (change) ws->link2 = 0xAE;
  return rebuild_if(m, change);
}

// The second entry becomes a dative object of no number; its translation goes unless it
// carries a tense.
rule_resume second_to_dative(const rule_match& m) {
  // Tense is read to decide about the translation alone; the number, feature bit and case are
  // overwritten either way. The first case list and cases both receive 4, so they agree. Row 81
  // carries the replacement "@v", which is why the case ends with Replacement.
  in_word* ws1 = m.w(m.s + 1);
  if (ws1 != nullptr) {
    if (ws1->tense == 0) empty_translation(ws1);
    ws1->number = 0;
    ws1->egram.feat7 |= 1u << 16;
    set_first_case_list(ws1, 4);
    ws1->cases = 4;
  }
  return rule_resume::Replacement();
}

rule_resume before_last_to_M(const rule_match& m) {
  in_word* ws = m.w(m.s);
  in_word* we1 = m.w(m.e - 1);
  // Both bits must be clear on the first entry, where case 33 wants at least one of them set. The
  // entry before the last then needs bit 29, or a nonzero number together with person 2: number 1
  // with person 2 passes, number 0 with person 2 does not.
  const bool change = !has_bit(ws, 7, 12) && !has_bit(ws, 7, 13) && we1 != nullptr &&
                      (has_bit(we1, 5, 29) || (we1->number != 0 && we1->person == 2));
  if (change) set_cat(we1, 'M');
  return rebuild_if(m, change);
}

rule_resume successor_to_D(const rule_match& m) {
  in_word* next = successor(m, m.s);
  const bool change = has_bit(next, 7, 4);
  if (change) {
    set_cat(next, 'D');
    // The emptied translation belongs to a different entry from the one made 'D'. In row 84,
    // "RUXA", the U changes category and the X loses its translation.
    empty_translation(m.w(m.e - 1));
  }
  return rebuild_if(m, change);
}

rule_resume first_to_D(const rule_match& m) {
  in_word* ws = m.w(m.s);
  const bool change = has_bit(ws, 7, 4);
  if (change) {
    set_cat(ws, 'D');
    ws->person = 3;
  }
  return rebuild_if(m, change);
}

// Rebuilds only when it acted and the second entry is an "s".
rule_resume first_to_V_with_neighbours(const rule_match& m) {
  in_word* ws = m.w(m.s);
  in_word* ws1 = m.w(m.s + 1);
  in_word* we = m.w(m.e);
  in_word* we1 = m.w(m.e - 1);
  const bool change = (has_bit(ws, 7, 12) || has_bit(ws, 7, 13)) && has_bit(ws, 6, 31);
  if (change) {
    set_cat(ws, 'V');
    cat_if(we, 'Z', 'V');
    cat_if(we1, 'M', 'R');
  }
  // The new categories stand even when the view is not rebuilt. With row 87, E M Z has M as second
  // entry, so the changes to V, R and V are made without a rebuild; E s M Z makes the same changes
  // and rebuilds.
  return rebuild_if(m, change && is_cat(ws1, 's'));
}

rule_resume link_first_as_A1(const rule_match& m) {
  in_word* ws = m.w(m.s);
  const bool change = has_bit(ws, 7, 14) && has_bit(ws, 7, 7);
  if (change) {
    ws->link2 = 0xA1;
    ws->tf = 1;
    // Rows 88 and 89 share this case. In row 89 the third entry is a Z and becomes a verb; in row
    // 88 it is V, X or Y, so cat_if leaves it alone.
    in_word* ws2 = m.w(m.s + 2);
    cat_if(ws2, 'Z', 'V');
  }
  return rebuild_if(m, change);
}

rule_resume first_E_to_V(const rule_match& m) {
  // The search starts one past the first entry, which in row 90 is the '*' boundary.
  in_word* x = first_before(m, m.s + 1, m.e, 'E');
  const bool change = has_bit(x, 7, 6);
  if (change) {
    set_cat(x, 'V');
    x->vflag = 0;
  }
  return rebuild_if(m, change);
}

rule_resume preposition_and_noun_or_g(const rule_match& m) {
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  const bool change = has_bit(ws, 7, 5) && we != nullptr;
  if (change) {
    // When the last word cannot be a noun by this bit, the first keeps its category and just the
    // last one changes, to 'g'.
    if (has_bit(we, 7, 3)) {
      set_cat(ws, 'P');
      set_cat(we, 'N');
    } else {
      set_cat(we, 'g');
    }
  }
  return rebuild_if(m, change);
}

rule_resume first_to_M(const rule_match& m) {
  in_word* ws = m.w(m.s);
  const bool change = ws != nullptr && ws->link != 'w' && has_bit(ws, 5, 29);
  if (change) set_cat(ws, 'M');
  return rebuild_if(m, change);
}

rule_resume mark_equal_attributes(const rule_match& m) {
  in_word* ws = m.w(m.s);
  in_word* we1 = m.w(m.e - 1);
  if (we1 != nullptr) we1->dlm_attr = '=';
  if (ws != nullptr) ws->dlm_attr = '=';
  // Only the attributes are set here; the reshaping is left to the replacement ",$," of row 66.
  return rule_resume::Replacement();
}

rule_resume before_last_to_semicolon(const rule_match& m) {
  const bool change = seg_cat_is_t_or_o(m.w(m.e));
  if (change) set_cat(m.w(m.e - 1), ';');
  return rebuild_if(m, change);
}

rule_resume two_before_last_to_semicolon(const rule_match& m) {
  // Everything sits one entry further left than in case 54. In row 72, which ends in "NCN[xXUV]",
  // the second N is tested and the C becomes the semicolon.
  const bool change = seg_cat_is_t_or_o(m.w(m.e - 1));
  if (change) set_cat(m.w(m.e - 2), ';');
  return rebuild_if(m, change);
}

rule_resume first_comma_to_semicolon(const rule_match& m) {
  in_word* x = first_before(m, m.s, m.e, ',');
  const bool change = is_cat(x, ',');
  if (change) set_cat(x, ';');
  return rebuild_if(m, change);
}

rule_resume replace_unless_time(const rule_match& m) {
  in_word* we = m.w(m.e);
  // A time keeps its groups: returning After passes over the row's replacement "O", and nothing
  // has changed that would call for a rebuild.
  if (we != nullptr && we->seg_cat == 'T') return rule_resume::After();
  return rule_resume::Replacement();
}

// Settles a sentence of two words and ends the pass: with 0 when the first reads as an
// adjective, else with 1.
rule_resume settle_two_words(const rule_match& m) {
  in_word* ws1 = m.w(m.s + 1);
  in_word* we1 = m.w(m.e - 1);
  set_cat(we1, 'N');
  in_word* next = successor(m, m.s);
  const bool adjective =
      ws1 != nullptr && translation_has(ws1, 'A') && ws1->number == 0 && !has_bit(we1, 7, 15);
  if (adjective) {
    set_cat(next, 'A');
  } else {
    set_cat(next, has_bit(next, 4, 30) ? 'V' : 'N');
  }
  m.Rebuild();
  m.parser().UngroupQueue();
  return rule_resume::PassEnd(adjective ? 0 : 1);
}

// A sentence that ended without a mark: its G, Z and E words up to the boundary become
// nouns and e.
rule_resume settle_line_end_words(const rule_match& m) {
  if (m.kind() != '\n' && m.kind() != ' ') return rule_resume::After();
  // The scan starts at entry 1, not at m.s, so words ahead of the match are settled as well. It
  // stops at the first '*' or missing entry.
  for (int i = 1; i <= m.e; ++i) {
    in_word* w = m.w(i);
    if (w == nullptr || w->cat == '*') break;
    if (w->cat == 'G') {
      w->cat = 'N';
      // Bit 2 is cleared just for the first word, and just when that word was a G.
      if (i == 1) w->egram.feat7 &= ~(1u << 2);
    } else if (w->cat == 'Z') {
      w->cat = 'N';
    } else if (w->cat == 'E') {
      w->cat = 'e';
    }
  }
  return rebuild_and_go_on(m);
}

// The first "Z" from the first entry of the view on, as the Z cases below read it.
in_word* first_Z_of_sentence(const rule_match& m, int* at = nullptr) {
  // Starting at 1 means the Z found may lie before the match. The position goes out through at,
  // which case 77 needs to reach the entry two further on.
  return first_before(m, 1, m.e, 'Z', at);
}

// No rebuild.
rule_resume plural_Z_to_V_and_successor_to_b(const rule_match& m) {
  in_word* x = first_Z_of_sentence(m);
  if (has_number(x)) {
    set_cat(x, 'V');
    x->person = 0;
    // This entry is found from the start of the match, unlike x. In row 8, "*BVZN*", it is the B
    // after the boundary.
    set_cat(successor(m, m.s), 'b');
  }
  return rule_resume::After();
}

rule_resume plural_Z_to_V(const rule_match& m) {
  in_word* x = first_Z_of_sentence(m);
  const bool change = has_number(x);
  if (change) set_cat(x, 'V');
  return rebuild_if(m, change);
}

rule_resume singular_Z_to_V(const rule_match& m) {
  in_word* x = first_Z_of_sentence(m);
  const bool change = no_number(x);
  if (change) set_cat(x, 'V');
  return rebuild_if(m, change);
}

rule_resume two_singulars_to_V(const rule_match& m) {
  int i = 0;
  in_word* x = first_Z_of_sentence(m, &i);
  // Two entries on from x may lie past the end of the view.
  in_word* two_on = m.w(i + 2);
  // Both words change or neither does. In row 94, "*ZCZ", a Z at 1 is paired with the Z at 3,
  // across the C; a number on either one blocks the case.
  const bool change = no_number(x) && no_number(two_on);
  if (change) {
    set_cat(x, 'V');
    set_cat(two_on, 'V');
  }
  return rebuild_if(m, change);
}

// Actions 1, 2, 3, 33, 48 and 74 make no record of their own: a word they could prepare
// ("," ", that" "-") would have no place in the sentence. Numbers 4 and 37 have no case.
// clang-format off
constexpr action_case kCases[] = {
    {1, no_change},
    {2, no_change},
    {3, no_change},
    {7, adjective_or_noun_by_translation},
    {8, first_G_to_g},
    {9, first_G_to_F},
    {10, plural_before_last_to_V},
    {11, last_to_V_or_N},
    {13, first_Z_by_translation},
    {14, first_Z_to_noun},
    {16, first_G_to_N},
    {19, last_to_V_on_equal_number},
    {22, last_to_V_on_one_plural},
    {23, first_Z_by_number},
    {24, verb_before_time_or_object},
    {26, link_first_as_AE},
    {28, second_to_dative},
    {29, before_last_to_M},
    {30, successor_to_D},
    {31, first_to_D},
    {33, first_to_V_with_neighbours},
    {34, link_first_as_A1},
    {35, first_E_to_V},
    {36, preposition_and_noun_or_g},
    {40, first_to_M},
    {48, no_change},
    {50, mark_equal_attributes},
    {51, no_change},
    {54, before_last_to_semicolon},
    {55, two_before_last_to_semicolon},
    {56, first_comma_to_semicolon},
    {59, replace_unless_time},
    {71, settle_two_words},
    {73, settle_line_end_words},
    {74, plural_Z_to_V_and_successor_to_b},
    {75, plural_Z_to_V},
    {76, singular_Z_to_V},
    {77, two_singulars_to_V},
};
// clang-format on

}  // namespace

// The numbers in kCases are the third field of the rows in pre_rules_3, not the row numbers in its
// trailing comments: action 7 belongs to row 55, while row 7 asks for action 73.
action_cases pre_rules_3_cases() { return kCases; }

}  // namespace pexora
