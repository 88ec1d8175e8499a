// The cases of the second table of the last rule pass, over the phrase groups: tense,
// person, number and the tf flag of verb groups, the words that want a governing particle,
// and particles such as "no", "nor", "that" and "be" moved or rewritten.
#include <cstring>
#include <iterator>

#include "engine/parser/parser.h"
#include "engine/rules/rule_actions.h"
#include "engine/rules/rule_tables.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// The particle mark of a word whose translation wants a governing particle or case.
constexpr uint8_t kWantsParticle = 0xA8;

// Cases 22, 38, 43, 66, 72 and 75 (and 39, 41 and 42 where they do not go to the
// replacement) were written to make a word ("," or ", that", or a particle) that would
// never enter the sentence: they make none, and the sentence stays as it is.
rule_resume no_word_then_stop(const rule_match&) { return rule_resume::RowEnd(); }
// Case 72 resumes after the match where the other wordless cases end the row, so it needs a
// function of its own.
rule_resume no_word_then_go_on(const rule_match&) { return rule_resume::After(); }

// Both rows of case 1 end in B, so the entry at m.e is the one that turns from B to b.
rule_resume last_to_b(const rule_match& m) {
  set_cat(m.w(m.e), 'b');
  return rebuild_and_go_on(m);
}

rule_resume last_to_b_unless_question(const rule_match& m) {
  const in_word* ws = m.w(m.s);
  // A first group with seg_cat 'Q' blocks the change unless bit 6 of set 7 is set on it; with that
  // bit the last word still becomes b.
  if (ws == nullptr || (ws->seg_cat == 'Q' && !has_bit(ws, 7, 6))) return rule_resume::After();
  return last_to_b(m);
}

rule_resume present_tf_then_replace(const rule_match& m) {
  in_word* we = m.w(m.e);
  if (we != nullptr) {
    // The verb is marked before the return, because the replacement of the rule is applied only
    // once this function has handed back its answer.
    we->tf = 1;
    we->tense = 1;
  }
  return rule_resume::ReplacementThenRowEnd();
}

rule_resume mood_and_tf_from_second(const rule_match& m) {
  in_word* we = m.w(m.e);
  const in_word* ws1 = m.w(m.s + 1);
  if (we != nullptr && ws1 != nullptr) {
    // The mood gains a bit and keeps the others, while tf is overwritten, so a tf of 0 on the
    // second word clears the one on the last.
    we->mood |= 8;
    we->tf = ws1->tf;
  }
  return rule_resume::RowEnd();
}

rule_resume is_before_verb(const rule_match& m) {
  const in_word* ws1 = m.w(m.s + 1);
  const in_word* key = ws1 != nullptr ? ws1->link_word : nullptr;
  // The row has no optional parts: m.s + 1 is the N group and m.e - 1 the B before the verb. If
  // the word linked to the N group is an N with bit 6 of set 7, that B becomes b and "is" stays;
  // otherwise the replacement is made.
  if (is_cat(key, 'N') && has_bit(key, 7, 6)) {
    set_cat(m.w(m.e - 1), 'b');
    return rebuild_and_go_on(m);
  }
  return rule_resume::ReplacementThenRowEnd();
}

// The last verb takes the mood, tense and flags of the first verb of the match.
rule_resume verb_form_from_first_verb(const rule_match& m) {
  const in_word* v = first_before(m, m.s, m.e, 'V');
  in_word* we = m.w(m.e);
  if (v == nullptr || we == nullptr) return from_second(m);
  // The branches exclude one another, and mood bit 4 comes first. A first verb with mood 12 and
  // tense 2 hands over the whole mood, so the last verb gets 12. With mood 8 and tense 2 just bit
  // 8 is added: a last verb with mood 1 ends with 9.
  if ((v->mood & 4) != 0) {
    we->mood = v->mood;
  } else if (v->tense == 2) {
    if ((v->mood & 8) != 0) we->mood |= 8;
  } else if (has_bit(v, 5, 1) && we->scat == 'E') {
    set_bit(we, 5, 1);
    we->tf = 1;
    we->vflag = v->vflag;
    we->hflag = v->hflag;
  }
  // The tense is copied whichever branch ran, and also when none did.
  we->tense = v->tense;
  return from_second(m);
}

rule_resume successor_to_N_by_person(const rule_match& m) {
  const in_word* we = m.w(m.e);
  // The last word decides, but the word after the first entry is changed: a last word without a
  // person leaves the match alone.
  if (we == nullptr || we->person == 0) return rule_resume::After();
  set_cat(successor(m, m.s), 'N');
  return rebuild_and_go_on(m);
}

rule_resume e_word(const rule_match& m) {
  in_word* ws = m.w(m.s);
  // The two tests are made in turn, not as alternatives. A word that passes both becomes e and
  // then V, with a rebuild after each step, so V wins. The resume point is the same whether or not
  // anything changed.
  if (ws != nullptr && (ws->link2 == 'n' || has_sem(ws, 0, 19))) {
    set_cat(ws, 'e');
    m.Rebuild();
  }
  if (has_bit(ws, 5, 0)) {
    set_cat(ws, 'V');
    m.Rebuild();
  }
  return two_after_first(m);
}

rule_resume first_to_U(const rule_match& m) {
  in_word* ws = m.w(m.s);
  // Bit 9 of set 7 is what lets a word become U, here for the first word and in last_to_U for the
  // last. particle_for_verb gives no particle mark when the last word has it.
  if (!has_bit(ws, 7, 9)) return rule_resume::After();
  set_cat(ws, 'U');
  return rebuild_and_go_on(m);
}

// The scan finds the l entry, and everything from there to the end of the match is moved to its
// start. With the match at 4 to 8 and the l at 6, the count is 8 - 6 + 1 = 3, so entries 6 to 8 go
// to position 4.
rule_resume move_l_group(const rule_match& m) {
  int k = m.s;
  while (k < m.e && !is_cat(m.w(k), 'l')) ++k;
  // The loop also stops at m.e without having looked at it, so the letter is tested again before
  // the move.
  if (is_cat(m.w(k), 'l')) move_entries(m, m.s, k, m.e - k + 1);
  return rule_resume::After();
}

// The mark replaces whatever link2 held. tf_of_verb_after_U and particle_passed_back test for it
// later, so the value has to stay the same in all of them.
void want_particle(in_word* w) {
  if (w != nullptr) w->link2 = kWantsParticle;
}

bool e6_27_or_24(const in_word* w) { return has_any_bit(w, 6, 27, 24); }

// A null word counts as flagged, so the callers give no mark for it.
bool unflagged(const in_word* w) { return w != nullptr && w->vflag == 0 && w->hflag == 0; }

rule_resume particle_unless_reflexive(const rule_match& m) {
  in_word* ws = m.w(m.s);
  // Only vflag is looked at here; particle_when_unlinked and particle_when_unflagged want hflag to
  // be 0 as well.
  if (ws != nullptr && !has_bit(ws, 6, 28) && !has_bit(ws, 4, 30) && ws->vflag == 0) want_particle(ws);
  return rule_resume::After();
}

rule_resume particle_when_unlinked(const rule_match& m) {
  in_word* ws = m.w(m.s);
  // This is the test of particle_when_unflagged plus one more condition: a word whose link is 'w'
  // gets no mark.
  if (e6_27_or_24(ws) && ws->link != 'w' && unflagged(ws)) want_particle(ws);
  return rule_resume::After();
}

rule_resume particle_when_unflagged(const rule_match& m) {
  in_word* ws = m.w(m.s);
  if (e6_27_or_24(ws) && unflagged(ws)) want_particle(ws);
  return rule_resume::After();
}

rule_resume last_to_infinitive(const rule_match& m) {
  in_word* we = m.w(m.e);
  if (!has_bit(m.w(m.s), 7, 6) || we == nullptr) return rule_resume::RowEnd();
  set_cat(we, 'V');
  // Letter and tense are both set before the rebuild, so the new grouping starts from the finished
  // word.
  we->tense = 0;
  m.Rebuild();
  return rule_resume::RowEnd();
}

rule_resume last_to_U(const rule_match& m) {
  in_word* we = m.w(m.e);
  // The rebuild follows even when the bit is missing and the letter stays.
  if (has_bit(we, 7, 9)) set_cat(we, 'U');
  return rebuild_and_go_on(m);
}

rule_resume required_as_adjective(const rule_match& m) {
  // The row matches the text "required" whatever its letter, so the letter is tested here: the
  // replacement A is made for E or e, and any other letter ends the row.
  return is_cat(m.w(m.s), 'E') || is_cat(m.w(m.s), 'e') ? rule_resume::Replacement() : rule_resume::RowEnd();
}

rule_resume successor_to_infinitive(const rule_match& m) {
  in_word* next = successor(m, m.s);
  // A following word that already has a tense is left as it is; just one with tense 0 goes on to
  // become V.
  if (next == nullptr || next->tense != 0) return rule_resume::After();
  set_cat(next, 'V');
  constexpr uint32_t kBits22To27 = 0x3Fu << 22;
  // Bits 22 to 27 are cleared together and bit 26 is set again, so one bit of the six remains. The
  // mask is 0x0FC00000: a govern value of 0x0AC00001 becomes 0x04000001, and the bits outside the
  // range survive.
  next->rgram.govern = (next->rgram.govern & ~kBits22To27) | (1u << 26);
  next->rgram.paradigm |= 1u << 8;
  return rebuild_and_go_on(m);
}

rule_resume first_E_to_present(const rule_match& m) {
  // The search starts behind the first entry, so an E that merely opens the match is not taken.
  in_word* v = first_before(m, m.s + 1, m.e, 'E');
  if (v == nullptr) return rule_resume::After();
  set_cat(v, 'V');
  // seg_cat is set along with the letter, so the word no longer counts as E in either field.
  v->seg_cat = 'V';
  v->vflag = 0;
  v->tense = 1;
  return rebuild_and_go_on(m);
}

rule_resume reflexive_mark(const rule_match& m) {
  in_word* ws = m.w(m.s);
  // Bit 30 of set 4 is the reflexive mark that other cases read: particle_unless_reflexive,
  // particle_for_verb, particle_passed_back and preposition_by_government all withhold the
  // particle mark from a word that has it.
  if (has_bit(ws, 7, 14)) set_bit(ws, 4, 30);
  return rule_resume::RowEnd();
}

// The entry after the match may be missing: the match can end on the closing boundary.
rule_resume it_before_adverb(const rule_match& m) {
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  // One of the three bits of set 7 is enough; with none of them "it" keeps its translation and the
  // match is left alone.
  if (!has_bit(we, 7, 4) && !has_bit(we, 7, 13) && !has_bit(we, 7, 12)) return rule_resume::After();
  empty_translation(ws);
  // The gender goes together with the text, so the emptied "it" leaves none behind.
  if (ws != nullptr) ws->gender = 0;
  set_cat(we, 'D');
  in_word* after = m.w(m.e + 1);
  cat_if(after, 'B', 'b');
  return rebuild_and_go_on(m);
}

rule_resume first_person_past(const rule_match& m) {
  const in_word* ws1 = m.w(m.s + 1);
  in_word* we = m.w(m.e);
  // The second entry is the first verb of the row. It must have both bits and no person yet; a
  // person already found there means the subject is known and nothing is added.
  if (!has_bit(ws1, 7, 7) || !has_bit(ws1, 5, 2) || ws1->person != 0 || we == nullptr) {
    return rule_resume::After();
  }
  // These fields are filled before the replacement is made, which happens after the return.
  we->tf = 1;
  we->person = 1;
  we->number = 1;
  we->tense = 2;
  return rule_resume::Replacement();
}

rule_resume tf_of_verb_after_U(const rule_match& m) {
  in_word* we = m.w(m.e);
  // Bit 27 of set 6 on either word keeps tf off, and so does a particle mark already given to the
  // verb. The test is on scat, so a word that merely carries the letter V now does not pass.
  if (is_scat(we, 'V') && !has_bit(we, 6, 27) && !has_bit(m.w(m.s), 6, 27) && we->link2 != kWantsParticle) {
    we->tf = 1;
  }
  return rule_resume::After();
}

rule_resume last_to_present_after_E(const rule_match& m) {
  const in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  // The row already matched on the current letter; scat 'E' picks out the words that were E
  // underneath, and a vflag rules them out.
  if (ws == nullptr || ws->scat != 'E' || ws->vflag != 0 || we == nullptr) return rule_resume::After();
  set_cat(we, 'V');
  we->seg_cat = 'V';
  we->vflag = 0;
  return rebuild_and_go_on(m);
}

// The tf flag of w when its grammar does not rule it out; the mood gains 4.
void tf_unless_ruled_out(in_word* w, bool after_K) {
  // The mood gains its bit even when tf is refused. verb_form_from_first_verb tests that bit and
  // then copies the whole mood to a later verb.
  if (!after_K && !has_bit(w, 6, 27) && !has_bit(w, 5, 17)) w->tf = 1;
  w->mood |= 4;
}

rule_resume person_of_verb(const rule_match& m) {
  in_word* we = m.w(m.e);
  if (we == nullptr) return rule_resume::After();
  // The person sits in bits 8 and 9 of the form, so it ranges from 0 to 3, with 0 for none: 0x0100
  // gives 1 and 0x0300 gives 3.
  const uint8_t person = static_cast<uint8_t>((we->egram.form >> 8) & 3u);
  // A person from the grammar is stored only when the verb has none, and then tf is not touched. A
  // verb without a person from either source goes on to the tf step unless its scat is 'E'; bit 2
  // of set 5 sends a verb there even when it has a person.
  if (we->person == 0 && person != 0) {
    we->person = person;
  } else if ((we->scat != 'E' && we->person == 0 && person == 0) || has_bit(we, 5, 2)) {
    tf_unless_ruled_out(we, is_cat(m.w(m.e - 1), 'K'));
  }
  return rule_resume::After();
}

rule_resume tf_after_f(const rule_match& m) {
  in_word* we = m.w(m.e);
  // There is no K exception here as in person_of_verb: the flag false leaves the decision to the
  // grammar bits of the last word.
  if (has_bit(m.w(m.s), 5, 2) && we != nullptr) tf_unless_ruled_out(we, false);
  return rule_resume::After();
}

rule_resume cases_from_government(const rule_match& m) {
  in_word* ws = m.w(m.s);
  const in_word* we = m.w(m.e);
  if (has_bit(we, 7, 16) && ws != nullptr) {
    // The case list is cut out of the govern field of the last word and replaces the cases of the
    // first. It has to be stored before the replacement, which follows the return.
    ws->cases = static_cast<uint8_t>((we->egram.govern >> kFirstCaseListShift) & kCaseFieldMask);
  }
  return rule_resume::ReplacementThenRowEnd();
}

rule_resume tf_after_v(const rule_match& m) {
  in_word* we = m.w(m.e);
  if (has_bit(m.w(m.s), 8, 22) && we != nullptr) we->tf = 1;
  return rule_resume::ReplacementThenRowEnd();
}

rule_resume present_after_A9(const rule_match& m) {
  const in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  // 0xA9 is the link2 value that that_or_as writes; the two must agree.
  if (ws != nullptr && ws->link2 == 0xA9 && we != nullptr) we->tense = 1;
  return rule_resume::After();
}

rule_resume relative_kind(const rule_match& m) {
  in_word* we = m.w(m.e);
  // relative_clause reads this mark on the last word of its own match, so this case has to come
  // before it to have an effect.
  if (we != nullptr) we->seg_kind = 'R';
  return rule_resume::RowEnd();
}

rule_resume move_flagged_verb(const rule_match& m) {
  const in_word* we = m.w(m.e);
  // Without tf the last entry stays where it is; with it, that one entry goes to the front of the
  // match.
  if (we != nullptr && we->tf != 0) move_entries(m, m.s, m.e, 1);
  return rule_resume::RowEnd();
}

// Cases 39 and 41 would make a ", that" word where the clause is not a relative one or a
// question; none is made.
rule_resume relative_clause(const rule_match& m) {
  const in_word* we = m.w(m.e);
  const in_word* ws1 = m.w(m.s + 1);
  // One of three signs is enough: the mark left by relative_kind, a sentence that is a question,
  // or a second group with seg_cat 'Q'.
  const bool relative =
      (we != nullptr && we->seg_kind == 'R') || m.kind() == '?' || (ws1 != nullptr && ws1->seg_cat == 'Q');
  return relative ? rule_resume::Replacement() : rule_resume::RowEnd();
}

rule_resume third_person(const rule_match& m) {
  in_word* we = m.w(m.e);
  const in_word* ws = m.w(m.s);
  if (we == nullptr) return rule_resume::After();
  we->person = 3;
  in_word* key = ws != nullptr ? ws->link_word : nullptr;
  // The person is set to 3 in any case. The number is touched only when the linked N is 2 and the
  // verb has none: then both become 1, so that they agree. A verb with a number of its own keeps
  // it, and so does the noun.
  if (is_cat(key, 'N') && key->number == 2 && we->number == 0) {
    key->number = 1;
    we->number = 1;
  }
  return rule_resume::After();
}

// Case 42 would make a ", that" word where the second group is no question word; none
// is made.
rule_resume reflexive_after_question(const rule_match& m) {
  const in_word* ws1 = m.w(m.s + 1);
  // Bit 30 of set 4 is the mark that keeps the particle cases off this word.
  if (ws1 != nullptr && ws1->seg_cat == 'Q') set_bit(m.w(m.e), 4, 30);
  return rule_resume::RowEnd();
}

rule_resume that_or_as(const rule_match& m) {
  in_word* ws = m.w(m.s);
  in_word* ws1 = m.w(m.s + 1);
  in_word* we = m.w(m.e);
  if (ws == nullptr || we == nullptr) return rule_resume::RowEnd();
  // The first word gets its mark whatever the second turns out to be; the tests below affect just
  // the text and the verb.
  ws->link2 = 0xA9;
  if (has_bit(ws, 7, 12)) {
    set_translation(ws1, ", that");
    we->tense = 1;
  }
  // This is a second test, not an alternative: a word with bits 12 and 15 first gets ", that" and
  // then "as", which stays.
  if (has_bit(ws, 7, 15)) {
    set_translation(ws1, "as");
    we->tense = 1;
  }
  // The past is given only while the tense is still 0, so a verb set to present by one of the
  // steps above is not changed again.
  if (has_bit(ws, 6, 31) && has_bit(ws, 7, 13) && !has_bit(ws, 7, 15) && we->cat != 'X' && we->tense == 0) {
    we->tense = 2;
    we->tf = 1;
  }
  return rule_resume::RowEnd();
}

rule_resume marks_passed_on(const rule_match& m) {
  const in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (we == nullptr) return rule_resume::After();
  if (has_bit(ws, 4, 30)) set_bit(we, 4, 30);
  if (has_bit(ws, 5, 14)) we->tf = 1;
  // The person is cleared even when neither mark was passed on.
  we->person = 0;
  return rule_resume::After();
}

rule_resume last_verb_of_question(const rule_match& m) {
  if (m.kind() != '?' && m.kind() != ':') return rule_resume::After();
  // The scan runs backwards and stops at the first V it meets, so the last verb of the match is
  // marked and earlier ones are not.
  for (int i = m.e; i >= m.s; --i) {
    if (is_cat(m.w(i), 'V')) {
      set_bit(m.w(i), 4, 30);
      break;
    }
  }
  return rule_resume::After();
}

rule_resume reflexive_last(const rule_match& m) {
  // This looks one entry in front of the match, which is why m.s must be above 1. An L that
  // follows a p gives no mark; a match that itself starts on p does.
  const bool after_p = is_cat(m.w(m.s), 'L') && m.s > 1 && is_cat(m.w(m.s - 1), 'p');
  if (!after_p) set_bit(m.w(m.e), 4, 30);
  return rule_resume::After();
}

rule_resume particle_for_verb(const rule_match& m) {
  in_word* ws = m.w(m.s);
  const in_word* we = m.w(m.e);
  if (ws == nullptr || has_bit(ws, 4, 30) || has_bit(ws, 5, 1) || has_bit(we, 7, 9) || has_bit(we, 8, 18) ||
      has_bit(we, 4, 30) || (has_bit(ws, 7, 14) && !has_bit(ws, 7, 5)) || has_bit(ws, 6, 28)) {
    return rule_resume::After();
  }
  // A mood of 0 passes, and so does one with bit 2, 4 or 8. Mood 3 passes through its bit 2, while
  // 1 or 0x10 alone does not.
  if ((ws->mood == 0 || (ws->mood & (8 | 4 | 2)) != 0) && ws->link != 'w') want_particle(ws);
  return rule_resume::After();
}

rule_resume particle_passed_back(const rule_match& m) {
  in_word* ws = m.w(m.s);
  const in_word* we = m.w(m.e);
  if (ws == nullptr || we == nullptr || (ws->mood & 1) != 0 || ws->vflag != 0 || has_bit(ws, 5, 19) ||
      has_bit(ws, 7, 14) || has_bit(ws, 4, 30) || has_bit(ws, 6, 28) || has_bit(ws, 7, 0)) {
    return rule_resume::After();
  }
  // The mark travels from the second of two joined verbs to the first, so the second must have
  // received its own before this case runs.
  if (we->vflag != 0 || we->link2 == kWantsParticle) want_particle(ws);
  return rule_resume::After();
}

// "no " in front of w's prefix; a present tense loses its tf flag.
void negate(in_word* w) {
  if (w == nullptr) return;
  put_before_prefix(w, "no ");
  if (w->tense == 1) w->tf = 0;
}

// The row of case 53 has the k in front of the verb, so the verb is the last entry; in case 54 the
// k follows it and negate_first takes the first entry.
rule_resume negate_last(const rule_match& m) {
  negate(m.w(m.e));
  return rule_resume::After();
}

rule_resume negate_first(const rule_match& m) {
  negate(m.w(m.s));
  return rule_resume::After();
}

rule_resume last_to_A(const rule_match& m) {
  in_word* we = m.w(m.e);
  if (!has_bit(we, 8, 7)) return rule_resume::After();
  set_cat(we, 'A');
  return rebuild_and_go_on(m);
}

rule_resume b_before_verb(const rule_match& m) {
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  // The row accepts B and b, but the text is dropped only for a b that has cases and whose scat is
  // not 'p'. The verb loses person, number and tense either way.
  if (is_cat(ws, 'b') && ws->cases != 0 && ws->scat != 'p') empty_translation(ws);
  if (we != nullptr) {
    we->person = 0;
    we->number = 0;
    we->tense = 0;
  }
  return rule_resume::After();
}

rule_resume reflexive_after_d(const rule_match& m) {
  const in_word* ws = m.w(m.s);
  // The row lets A or D through by current letter; scat narrows this to words that were d.
  if (is_scat(ws, 'd')) set_bit(m.w(m.e), 4, 30);
  return rule_resume::After();
}

rule_resume first_to_J(const rule_match& m) {
  in_word* ws = m.w(m.s);
  if (!has_bit(ws, 8, 18)) return rule_resume::After();
  set_cat(ws, 'J');
  in_word* we = m.w(m.e);
  // The verb after the new J gains mood bit 0x10, and a B between them becomes b; both are done
  // before the rebuild.
  if (we != nullptr) we->mood |= 0x10;
  in_word* ws1 = m.w(m.s + 1);
  cat_if(ws1, 'B', 'b');
  return rebuild_and_go_on(m);
}

rule_resume subjunctive_if(const rule_match& m) {
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (ws == nullptr || we == nullptr) return rule_resume::After();
  set_bit(ws, 5, 5);
  // The mood of "if" is assigned, not added to, so earlier bits are lost. The verb gives up number
  // and person, which leaves "were" without an agreement of its own.
  ws->mood = 2;
  we->number = 0;
  we->person = 0;
  return rule_resume::After();
}

// The three letters are kept alike so that tests on any of them agree. There is no rebuild here;
// that is left to the caller.
void set_F_or_E(in_word* w, unsigned char c) {
  w->scat = c;
  w->cat = c;
  w->seg_cat = c;
}

// The scan of the row goes back to position 4 once the word has become an adjective,
// which the row no longer matches.
rule_resume settle_E_word(const rule_match& m) {
  in_word* ws = m.w(m.s);
  if (ws == nullptr) return two_after_first(m);
  // Both semantic bits are needed. The rebuild comes before the return to position 4, so the scan
  // meets the new grouping.
  if (has_sem(ws, 0, 23) && has_sem(ws, 0, 29)) {
    set_cat(ws, 'A');
    m.Rebuild();
    return rule_resume::At(4);
  }
  const in_word* next = successor(ws);
  if (is_cat(next, 'N') || is_cat(next, 'W')) {
    ws->tf = 0;
    ws->vflag = 0;
    clear_bit(ws, 5, 3);
    clear_bit(ws, 4, 31);
    set_F_or_E(ws, 'F');
  } else {
    ws->vflag = 1;
    ws->tf = 1;
  }
  // In the branch before an N or W the letter is already F, so this reaches just an e that is
  // followed by something else, and makes it E.
  if (ws->cat == 'e') {
    set_F_or_E(ws, 'E');
    m.Rebuild();
  }
  return two_after_first(m);
}

rule_resume before_last_to_D(const rule_match& m) {
  // The row ends in d and a boundary, so m.e - 1 is the d.
  set_cat(m.w(m.e - 1), 'D');
  return rebuild_and_go_on(m);
}

rule_resume tf_of_E_by_adverb(const rule_match& m) {
  in_word* ws = m.w(m.s);
  const in_word* we = m.w(m.e);
  if (ws == nullptr || we == nullptr) return rule_resume::After();
  if (ws->scat == 'E' && ws->vflag == 0 && ws->mood == 0) {
    // Bit 27 of set 6 wins: an adverb with both bits clears tf. With neither, tf keeps its value.
    if (has_bit(we, 6, 27)) {
      ws->tf = 0;
    } else if (has_bit(we, 7, 30)) {
      ws->tf = 1;
    }
  }
  return rebuild_if(m, has_bit(ws, 6, 25) && has_bit(we, 8, 18));
}

rule_resume rebuild_after_E5_29(const rule_match& m) { return rebuild_if(m, has_bit(m.w(m.s + 1), 5, 29)); }

rule_resume first_gains_E6_27(const rule_match& m) {
  // tf_of_verb_after_U tests this bit on its first word, and its row stands after this one: a U
  // followed by K therefore gives no tf to the verb behind it.
  set_bit(m.w(m.s), 6, 27);
  return rule_resume::After();
}

rule_resume comma_to_ampersand(const rule_match& m) {
  // The separator is expected just before the last entry. With P , W at 5 to 7 the loop looks at 5
  // alone, k stays 6 and the comma becomes &. A separator whose dlm_attr is '=' keeps its letter.
  int k = m.e - 1;
  for (int i = m.s; i <= m.e - 2; ++i) {
    if (is_cat(m.w(i), '*')) {
      k = i;
      break;
    }
  }
  in_word* x = m.w(k);
  if ((is_cat(x, ',') || is_cat(x, 'C')) && x->dlm_attr != '=') set_cat(x, '&');
  return rebuild_and_go_on(m);
}

rule_resume E_to_e_up_to_A3(const rule_match& m) {
  for (int i = m.s + 1; i <= m.e - 1; ++i) {
    in_word* x = m.w(i);
    if (x == nullptr || x->cat == 0xA3) break;
    // The current letter alone is written, so scat still tells that the word was E.
    if (x->cat == 'E') x->cat = 'e';
  }
  return rebuild_and_go_on(m);
}

rule_resume E_to_e_after_boundary(const rule_match& m) {
  bool changed = false;
  // The first two entries are passed over. Each round fetches its word anew, since the rebuild
  // below can run inside the loop.
  for (int i = m.s + 2; i <= m.e - 1; ++i) {
    in_word* x = m.w(i);
    if (x == nullptr) break;
    if (x->cat == 'E') {
      x->cat = 'e';
      changed = true;
    }
    if (changed) m.Rebuild();
  }
  return rule_resume::After();
}

rule_resume tense_of_e(const rule_match& m) {
  in_word* we = m.w(m.e);
  const in_word* ws1 = m.w(m.s + 1);
  // The tense is copied even when it is 0, unlike in tense_from_second, which fills an empty tense
  // and never clears one.
  if (we != nullptr && ws1 != nullptr && we->scat == 'e') we->tense = ws1->tense;
  return rule_resume::After();
}

rule_resume from_and_to(const rule_match& m) {
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  // Both words must be free of links. The links set below make this test fail on a second run, so
  // a pair is translated once.
  if (ws == nullptr || we == nullptr || ws->link != 0 || ws->link2 != 0 || we->link != 0 || we->link2 != 0 ||
      letter_code(ws) != 0xA4 || letter_code(we) != 0xA0) {
    return rule_resume::After();
  }
  ws->cases = 2;
  we->cases = 2;
  ws->link = 'P';
  we->link = 'P';
  set_translation(ws, "from");
  set_translation(we, "to");
  return rule_resume::After();
}

rule_resume if_to_be(const rule_match& m) {
  in_word* ws1 = m.w(m.s + 1);
  const in_word* we = m.w(m.e);
  if (ws1 == nullptr) return rule_resume::After();
  if (we != nullptr && we->tense == 1) ws1->tense = 1;
  set_translation(ws1, "be");
  return rule_resume::After();
}

rule_resume tense_from_second(const rule_match& m) {
  const in_word* ws1 = m.w(m.s + 1);
  in_word* we = m.w(m.e);
  // tf goes along with the tense, so both come from the same verb; a last verb that has a tense
  // keeps its own pair.
  if (ws1 != nullptr && we != nullptr && ws1->tense != 0 && we->tense == 0) {
    we->tense = ws1->tense;
    we->tf = ws1->tf;
  }
  return rule_resume::After();
}

rule_resume tf_after_J(const rule_match& m) {
  in_word* we = m.w(m.e);
  if (has_bit(m.w(m.s), 5, 0) && we != nullptr && we->tense == 1) we->tf = 1;
  return rule_resume::After();
}

rule_resume negate_last_after_J(const rule_match& m) {
  // Here tf stays as it is even in the present, which is why negate is not used.
  if (has_bit(m.w(m.s), 5, 21)) put_before_prefix(m.w(m.e), "no ");
  return rule_resume::After();
}

// The first of the shared marks gives the last group its particle mark.
rule_resume shared_mark(const rule_match& m) {
  const in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (ws == nullptr || we == nullptr) return rule_resume::After();
  const auto both_sem = [&](int bit) { return has_sem(ws, 0, bit) && has_sem(we, 0, bit); };
  // The order is a priority: words that share semantic bits 11 and 27 get 0xA4, not '1'. With
  // nothing shared link2 is left alone.
  if (both_sem(11)) {
    we->link2 = 0xA4;
  } else if (has_bit(ws, 4, 21) && has_bit(we, 4, 21)) {
    we->link2 = 0x80;
  } else if (both_sem(27)) {
    we->link2 = '1';
  } else if (both_sem(28)) {
    we->link2 = '2';
  }
  if (we->cat == 'd') {
    set_cat(we, 'D');
    m.Rebuild();
  }
  return rule_resume::After();
}

rule_resume mark_AD(const rule_match& m) {
  in_word* we = m.w(m.e);
  if (has_sem(we, 0, 9)) we->link2 = 0xAD;
  return rule_resume::After();
}

rule_resume question_word_to_M(const rule_match& m) {
  // Both letters are set before the move, because m.s and m.e name positions and hold other
  // entries afterwards. The new P ends up in front of the M.
  set_cat(m.w(m.s), 'M');
  set_cat(m.w(m.e), 'P');
  move_entries(m, m.s, m.e, 1);
  return rule_resume::RowEnd();
}

// The preposition chosen by government: the link2 of the governing word, the case and
// translations of the governed word, by the first government bit of set 8 that is set.
struct government {
  int bit;
  uint8_t link2;
  uint8_t cases;
  const char* texts[8];  // by the value of bits 0 to 4 of set 9; null empties it
};

// The rows are tried from the top, so their order is the priority. Lists with fewer than eight
// texts are filled up with null.
constexpr government kGovernments[] = {
    {24, 0x90, 2, {nullptr, "for", "from", "from", "on", "with the help of", "if available ", "with"}},
    {25, 0x84, 4, {nullptr, "to", "along"}},
    {26, 0x82, 8, {nullptr, "on", "in", "beyond"}},
    {27, 0x92, 16, {nullptr, "with", "before"}},
    {28, 0x8F, 32, {nullptr, "over", nullptr, "in", "from"}},
};

// Neither word may be null; the caller tests them. A governed word that already has a link2 is not
// given a second preposition.
bool governs(const in_word* ws, const in_word* we) {
  return we->link != 'w' && we->link2 == 0 && letter_codes_match(ws, we);
}

void choose_preposition(in_word* ws, in_word* we) {
  for (const government& g : kGovernments) {
    // The first bit found ends the search: a word with bits 24 and 26 gets 0x90 and case 2.
    // Without any of the five nothing is changed.
    if (!has_bit(ws, kGramLetter, g.bit)) continue;
    ws->link2 = g.link2;
    we->cases = g.cases;
    we->link = 'P';
    const unsigned value = code_number(ws);
    // Values of 8 and above lie outside the list and give an empty text, as a null entry does. For
    // bit 25, value 2 gives "along", while 5 and 9 give nothing.
    const char* text = value < std::size(g.texts) ? g.texts[value] : nullptr;
    set_translation(we, text != nullptr ? text : "");
    return;
  }
}

// The entry after the match may be missing: the match can end on the closing boundary.
rule_resume preposition_by_government(const rule_match& m) {
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  const in_word* we1 = m.w(m.e - 1);
  if (ws == nullptr || we == nullptr) return rule_resume::After();
  // When the P just before is already governed, this one is left alone, so in a row of two the
  // verb does not take both.
  if (is_cat(we1, 'P') && we1->link == 'P') return rule_resume::After();
  if (governs(ws, we)) choose_preposition(ws, we);
  // This has to come before the test below, which withholds the particle mark from a reflexive
  // word.
  if (has_bit(we, 4, 30)) set_bit(ws, 4, 30);
  const bool open = ws->link != 'w' && !has_bit(ws, 5, 1) && !has_bit(ws, 4, 30) && !has_bit(ws, 6, 28) &&
                    ws->hflag == 0 && ws->cat != 'e' && ws->cat != 'E' && !is_cat(we1, 'M') &&
                    !is_cat(we1, 'N');
  if (open && !has_bit(ws, 7, 28)) {
    if (we->link == 'P') {
      // choose_preposition may have put its own value in link2, so for a governed word the mark
      // goes into link and does not overwrite it.
      ws->link = kWantsParticle;
    } else {
      want_particle(ws);
    }
  }
  const in_word* after = m.w(m.e + 1);
  // The text is dropped but the case stays, so the noun keeps its form without the preposition.
  if (we->link == 'P' && is_cat(after, 'M') && has_bit(after, 7, 29)) empty_translation(we);
  return rule_resume::After();
}

// What a particle before a verb does when no earlier case of the particle applies.
void particle_otherwise(const rule_match& m, in_word* ws, in_word* we) {
  if (has_bit(ws, 5, 21)) {
    put_before_prefix(we, "no ");
  } else if (has_bit(ws, 6, 25) && ws->tense != 2) {
    put_before_prefix(we, "nor ");
    we->tense = 1;
    we->tf = 1;
  } else if (has_bit(ws, 5, 13) && we->cat != 'X') {
    we->mood |= 0x10;
    empty_translation(ws);
  }
  // This part follows whichever branch ran, so a past particle with bit 21 of set 5 gives the verb
  // both "no " and the past. The "nor" branch excludes such a particle, as its present tense would
  // be overwritten here.
  if (ws->tense != 2) return;
  we->tense = 2;
  if (we->cat == 'y') {
    set_cat(we, 'x');
    m.Rebuild();
  }
  we->tf = 1;
  we->vmark = 'F';
}

rule_resume particle_before_verb(const rule_match& m) {
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (ws == nullptr || we == nullptr) return rule_resume::After();
  const bool conjunction = has_bit(ws, 7, 12) && has_bit(ws, 5, 0);
  // The tests exclude one another and the first that holds decides. A particle with this bit at
  // position 5 or earlier falls through to the later tests.
  if (has_bit(ws, 4, 30) && m.s > 5) {
    ws->link2 = '1';
  } else if (ws->scat == 's') {
    set_cat(ws, 's');
    m.Rebuild();
  } else if (has_sem(ws, 0, 8) && has_bit(ws, 5, 0)) {
    if (we->tense == 0) {
      we->tense = 2;
      we->tf = 1;
    }
  } else if (we->cat == 'V' && conjunction) {
    we->tense = 1;
  } else if (we->cat == 'x' && conjunction) {
    // An x becomes X and so needs a rebuild; the V above keeps its letter and does without.
    set_cat(we, 'X');
    we->tense = 1;
    m.Rebuild();
  } else if (we->tense == 1) {
    // Mood bit 2 is taken away and the others stay: 6 becomes 4. The cast keeps the inverted mask
    // to the eight bits of the mood.
    we->mood &= static_cast<uint8_t>(~2u);
  } else {
    particle_otherwise(m, ws, we);
  }
  return rule_resume::After();
}

// clang-format off
constexpr action_case kCases[] = {
    {1, last_to_b},
    {2, last_to_b_unless_question},
    {3, present_tf_then_replace},
    {4, preposition_by_government},
    {5, mood_and_tf_from_second},
    {6, is_before_verb},
    {7, verb_form_from_first_verb},
    {9, successor_to_N_by_person},
    {10, e_word},
    {11, first_to_U},
    {12, move_l_group},
    {13, particle_unless_reflexive},
    {14, particle_when_unlinked},
    {15, last_to_infinitive},
    {17, last_to_U},
    {19, required_as_adjective},
    {20, successor_to_infinitive},
    {21, first_E_to_present},
    {22, no_word_then_stop},
    {23, reflexive_mark},
    {24, it_before_adverb},
    {25, particle_when_unflagged},
    {26, first_person_past},
    {27, tf_of_verb_after_U},
    {28, last_to_present_after_E},
    {29, person_of_verb},
    {30, tf_after_f},
    {31, cases_from_government},
    {32, tf_after_v},
    {35, present_after_A9},
    {36, relative_kind},
    {37, move_flagged_verb},
    {38, no_word_then_stop},
    {39, relative_clause},
    {40, third_person},
    {41, relative_clause},
    {42, reflexive_after_question},
    {43, no_word_then_stop},
    {44, that_or_as},
    {45, marks_passed_on},
    {46, last_verb_of_question},
    {49, reflexive_last},
    {50, particle_for_verb},
    {51, particle_passed_back},
    {53, negate_last},
    {54, negate_first},
    {55, last_to_A},
    {56, b_before_verb},
    {58, reflexive_after_d},
    {59, first_to_J},
    {61, subjunctive_if},
    {64, settle_E_word},
    {65, before_last_to_D},
    {66, no_word_then_stop},
    {67, tf_of_E_by_adverb},
    {68, rebuild_after_E5_29},
    {69, first_gains_E6_27},
    {70, comma_to_ampersand},
    {71, no_change},
    {72, no_word_then_go_on},
    {73, E_to_e_up_to_A3},
    {74, E_to_e_after_boundary},
    {75, no_word_then_stop},
    {77, tense_of_e},
    {78, from_and_to},
    {80, if_to_be},
    {81, tense_from_second},
    {82, tf_after_J},
    {87, particle_before_verb},
    {88, negate_last_after_J},
    {90, shared_mark},
    {91, mark_AD},
    {95, question_word_to_M},
};
// clang-format on

}  // namespace

// The numbers in kCases are those in the third column of rules_b_2, so a number changed in one has
// to be changed in the other.
action_cases rules_b_2_cases() { return kCases; }

}  // namespace pexora
