// The general actions of the first pre-rule table (numbers 1 to 120): word classes the
// dictionary left open, names written with capitals, numbers and ordinals, the words put
// in front of a translation, and the few that reorder words; and the table's cases, the
// word senses and the question answers among them.
#include <cstdint>
#include <cstring>

#include "engine/parser/parser.h"
#include "engine/rules/pre_rules_1_actions.h"
#include "engine/rules/rule_actions.h"
#include "engine/rules/rule_tables.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// The category of a proper name, and that of a word with a genitive "'s".
constexpr unsigned char kName = 0x89;
constexpr unsigned char kGenitive = 0x94;

// A null entry is passed over, so callers can hand over the result of m.w() directly. Actions that
// write other fields of an entry themselves do their own test first.
void set_state(in_word* w, uint8_t state) {
  if (w != nullptr) w->state = state;
}

void name_with_state_0(in_word* w) {
  set_cat(w, kName);
  set_state(w, 0);
}

// Whether w's source text begins with a capital followed by a small letter.
bool capitalised(const in_word* w) { return source_upper(w, 0) && source_lower(w, 1); }

// ---- word classes by grammar and semantic bits ----

rule_resume preposition_then_verb(const rule_match& m) {  // 1
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  set_cat(ws, 'B');
  // The first word goes on as a "B" with no text of its own, so the translation of the pair comes
  // from the last word.
  empty_translation(ws);
  set_cat(we, 'V');
  // Three fields are cleared along with the new class, so a form left from another reading of the
  // word doesn't reach the verb.
  if (we != nullptr) we->tf = we->tense = we->vflag = 0;
  return rebuild_and_go_on(m);
}

rule_resume d_word_noun_or_adjective(const rule_match& m) {  // 4
  in_word* x = first_before(m, m.s, m.e, 'd');
  in_word* we = m.w(m.e);
  const bool count_after = has_sem(we, 0, 8) || is_scat(we, 'I');
  // E7.3 is needed in both halves. With E7.3 and no E8.7 the word is a noun whatever follows. With
  // both bits it is a noun only if it also has S0.8 and count_after holds. Without E7.3 it becomes
  // an adjective.
  const bool noun =
      (has_sem(x, 0, 8) && has_bit(x, 7, 3) && count_after) || (has_bit(x, 7, 3) && !has_bit(x, 8, 7));
  set_cat(x, noun ? 'N' : 'A');
  return rebuild_and_go_on(m);
}

rule_resume first_to_adjective_by_E8_7_or_E5_0(const rule_match& m) {  // 5
  in_word* ws = m.w(m.s);
  const bool change = has_bit(ws, 8, 7) || has_bit(ws, 5, 0);
  if (change) set_cat(ws, 'A');
  return rebuild_if(m, change);
}

rule_resume last_to_adverb(const rule_match& m) {  // 6
  in_word* we = m.w(m.e);
  const bool change = has_bit(we, 7, 4) && has_sem(we, 0, 8) && has_sem(we, 0, 27);
  if (change) set_cat(we, 'D');
  return rebuild_if(m, change);
}

rule_resume verb_after_S0_20_to_F(const rule_match& m) {  // 8
  const bool change = has_sem(m.w(m.s), 0, 20);
  if (change) set_cat(m.w(m.e), 'F');
  return rebuild_if(m, change);
}

// The Z entries after the number become nouns until one of a number of its own (or with
// S1.0) is found; a number "H" that found none is an "I".
rule_resume number_before_nouns(const rule_match& m) {  // 9
  // The last entry of the match isn't looked at, as the walk stops before m.e. For entries Z, Z, Z
  // with numbers 0, 1, 0 the first becomes "N", the second sets found and stays "Z", and the third
  // is not reached.
  bool found = false;
  for (int i = m.s + 1; i < m.e && !found; ++i) {
    in_word* x = m.w(i);
    // A missing entry or the sentence boundary ends the walk with found still false.
    if (x == nullptr || x->cat == '*') break;
    if (is_cat(x, 'Z') || is_cat(x, 'N')) {
      if (x->number != 0 || has_sem(x, 1, 0)) {
        found = true;
      } else if (is_cat(x, 'Z')) {
        set_cat(x, 'N');
      }
    }
  }
  in_word* ws = m.w(m.s);
  // A match with no entries between its ends also comes here with found false, so its "H" turns
  // into "I".
  if (is_cat(ws, 'H') && !found) set_cat(ws, 'I');
  return rebuild_and_go_on(m);
}

rule_resume two_time_phrases(const rule_match& m) {  // 10
  in_word* ws = m.w(m.s);
  in_word* ws1 = m.w(m.s + 1);
  in_word* we1 = m.w(m.e - 1);
  in_word* we = m.w(m.e);
  // The four entries form two pairs, each with E7.28 on its first word and E8.22 on its second.
  // All four bits are needed before a single class is written, so one half is never changed
  // without the other.
  const bool change = has_bit(ws, 7, 28) && has_bit(we1, 7, 28) && has_bit(ws1, 8, 22) && has_bit(we, 8, 22);
  if (change) {
    set_cat(ws, 'J');
    set_cat(ws1, 'D');
    set_cat(we1, 'j');
    set_cat(we, 'D');
  }
  return rebuild_if(m, change);
}

rule_resume noun_and_verb_in_a_line(const rule_match& m) {  // 11
  in_word* we1 = m.w(m.e - 1);
  // This one bit decides for both words: the entry after the first becomes a verb without a test
  // of its own.
  const bool change = has_bit(we1, 7, 3);
  if (change) {
    set_cat(we1, 'N');
    set_cat(m.w(m.s + 1), 'V');
  }
  return rebuild_if(m, change);
}

rule_resume noun_in_the_singular(const rule_match& m) {  // 12
  in_word* we = m.w(m.e);
  // 1 is the value both_plural writes too, and the one number_by_ending gives a word ending in
  // "s". The other actions compare the field with 0 to find a word without the mark.
  if (we != nullptr) we->number = 1;
  return rebuild_and_go_on(m);
}

rule_resume last_adjective_or_noun(const rule_match& m) {  // 14
  in_word* we = m.w(m.e);
  set_cat(we, has_bit(we, 5, 15) ? 'A' : 'N');
  return rebuild_and_go_on(m);
}

// All three marks must be present. E7.4 is also the bit adverb_or_noun reads before it chooses
// "D", so a word that passes here can stand as an adverb.
bool language_noun(const in_word* w) { return has_sem(w, 0, 20) && has_sem(w, 0, 19) && has_bit(w, 7, 4); }

rule_resume speak_a_language(const rule_match& m) {  // 15
  in_word* we = m.w(m.e);
  const bool change = language_noun(we);
  if (change) set_cat(we, 'D');
  return rebuild_if(m, change);
}

// No rebuild. Otherwise no change: the word "on" that could be prepared here would have no
// place in the sentence, so none is made.
rule_resume language_noun_to_adverb(const rule_match& m) {  // 16, 17
  in_word* we = m.w(m.e);
  // Same test and same new class as speak_a_language; the difference is that the view is not
  // rebuilt, so it isn't refreshed with the "D" here.
  if (language_noun(we)) set_cat(we, 'D');
  return rule_resume::After();
}

// "<language>-speaking": the two words change places. No rebuild.
rule_resume language_speaking(const rule_match& m) {  // 18
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  // Both marks are asked of the first word before anything is written, so a pair that fails keeps
  // its classes, links and order.
  if (ws == nullptr || we == nullptr || !has_sem(ws, 0, 20) || !has_sem(ws, 0, 31))
    return rule_resume::After();
  set_cat(we, 'N');
  we->link2 = '1';
  ws->link2 = '1';
  exchange_entries(m, m.s, m.e);
  if (has_bit(ws, 7, 4)) set_cat(ws, 'D');
  return rule_resume::After();
}

rule_resume verb_after_a_single_noun(const rule_match& m) {  // 19
  in_word* ws1 = m.w(m.s + 1);
  in_word* we1 = m.w(m.e - 1);
  // The word tested for "w" and tf is the one before the last, while the word that changes is the
  // second. In a match of three entries they are the same word, and it must then pass all the
  // tests.
  const bool change = no_number(ws1) && we1 != nullptr && !is_cat(we1, 'w') && we1->tf == 0;
  if (change) set_cat(ws1, 'V');
  return rebuild_if(m, change);
}

rule_resume question_tag(const rule_match& m) {  // 20
  // The same words in a sentence of any other kind keep their classes and translations.
  const bool change = m.kind() == '?';
  if (change) {
    set_cat(m.w(m.s), ';');
    in_word* we1 = m.w(m.e - 1);
    set_cat(we1, 'f');
    // The whole phrase is put on this one entry.
    set_translation(we1, "isn't that true");
  }
  return rebuild_if(m, change);
}

rule_resume adjective_after_verb(const rule_match& m) {  // 21
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  // The E6.8 test applies only when the first word is a "V". A first word of another class passes
  // that part at once, and the last word's number and S0.23 then decide.
  const bool change = (!is_cat(ws, 'V') || has_bit(ws, 6, 8)) && no_number(we) && has_sem(we, 0, 23);
  if (change) set_cat(we, 'A');
  return rebuild_if(m, change);
}

rule_resume noun_before_last_to_N(const rule_match& m) {  // 25
  in_word* we1 = m.w(m.e - 1);
  const bool change = has_bit(we1, 4, 30);
  if (change) set_cat(we1, 'N');
  return rebuild_if(m, change);
}

// The entry after the match may be the closing boundary, or lie past the view.
rule_resume numeral_by_number(const rule_match& m) {  // 26
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  // The first way looks beyond the match and changes only the first word. The second compares the
  // two ends and changes both, and equal means 0 and 0 as well as 1 and 1. When neither holds, the
  // classes stay as they are.
  if (has_number(ws) && has_number(m.w(m.e + 1))) {
    set_cat(ws, 'O');
  } else if (ws != nullptr && we != nullptr && ws->number == we->number) {
    set_cat(ws, 'O');
    set_cat(we, 'N');
  }
  return rebuild_and_go_on(m);
}

rule_resume adjectives_joined(const rule_match& m) {  // 29
  set_cat(m.w(m.s + 1), '&');
  set_cat(m.w(m.e - 1), 'A');
  // The scan goes on two entries after the first. With four entries from m.s = 3, entry 4 becomes
  // "&", entry 5 "A", and the scan resumes at 5, so that adjective can open the next match of a
  // longer chain.
  return rebuild_two_after_first(m);
}

rule_resume last_to_noun_by_E7_3(const rule_match& m) {  // 30
  in_word* we = m.w(m.e);
  const bool change = has_bit(we, 7, 3);
  if (change) set_cat(we, 'N');
  return rebuild_if(m, change);
}

// An "a" entry before a noun or an -ing form: its bits E8.22 and E8.23 make the next
// word an adjective, or make it an "i".
rule_resume article_agreement(const rule_match& m) {  // 31
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (ws == nullptr || we == nullptr) return rule_resume::After();
  // With neither bit set nothing below changes an entry, though the view is still rebuilt.
  const bool bit22 = has_bit(ws, 8, 22);
  const bool bit23 = has_bit(ws, 8, 23);
  if ((bit22 || bit23) && is_cat(we, 'G')) {
    const uint32_t both = (1u << 22) | (1u << 23);
    // The two bits are taken over as a pair: those of the last word are cleared first, then the
    // first word's are put in. If the first word has bit 23 alone, the last one ends with 23 set
    // and 22 clear, whatever it had before. Its other bits stay.
    we->egram.letter = (we->egram.letter & ~both) | (ws->egram.letter & both);
    set_bit(we, 7, 2);
    we->link = 'a';
    set_cat(we, 'A');
    return rebuild_and_go_on(m);
  }
  // Reached by words other than "G". Here E7.2 must already be present, whereas the branch above
  // sets it itself. The last word must have no number, since one with a number goes to the "i"
  // branch.
  if (bit23 && we->number == 0 && has_bit(we, 7, 2)) {
    set_bit(we, 8, 23);
    we->link = 'a';
    set_cat(we, 'A');
  } else if ((bit22 || bit23) && (we->number != 0 || has_bit(we, 7, 21))) {
    // The first word changes here and the next one keeps its class. This needs a number or E7.21
    // on the next word.
    set_cat(ws, 'i');
  }
  return rebuild_and_go_on(m);
}

rule_resume before_last_to_adjective(const rule_match& m) {  // 32
  in_word* we1 = m.w(m.e - 1);
  const bool change = has_bit(we1, 7, 2) && no_number(we1);
  if (change) set_cat(we1, 'A');
  return rebuild_if(m, change);
}

// Two nouns with S0.31 joined by "-" or "/": the second is written with the "-" in front.
rule_resume joined_names(const rule_match& m) {  // 33
  in_word* x = first_before(m, m.s, m.e, 'N');
  in_word* we = m.w(m.e);
  if (has_sem(x, 0, 31) && has_sem(we, 0, 31)) {
    set_cat(x, 'a');
    put_before_prefix(we, "-");
    we->link2 = '1';
    m.Rebuild();
  }
  // Changed or not, the scan skips to two after the first, so the second name can be the first of
  // another joined pair. Only a changed pair has the view rebuilt.
  return two_after_first(m);
}

rule_resume names_joined_by_a_conjunction(const rule_match& m) {  // 34
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (ws != nullptr && we != nullptr && has_sem(ws, 0, 31) && has_sem(ws, 0, 20) && has_sem(we, 0, 31) &&
      has_sem(we, 0, 20)) {
    // link2 is '1' on both words, the same value language_speaking and joined_names write.
    ws->link2 = '1';
    we->link2 = '1';
    set_cat(m.w(m.e - 1), '&');
    m.Rebuild();
  }
  return two_after_first(m);
}

rule_resume names_joined_by_a_preposition(const rule_match& m) {  // 35
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  // Looser than names_joined_by_a_conjunction: S0.20 is asked of the last word alone, and the
  // first needs no more than S0.31.
  if (ws != nullptr && we != nullptr && has_sem(ws, 0, 31) && has_sem(we, 0, 31) && has_sem(we, 0, 20)) {
    ws->link2 = '1';
    we->link2 = '1';
    set_cat(m.w(m.s + 1), 'P');
    m.Rebuild();
  }
  return two_after_first(m);
}

rule_resume adjectives_of_a_language(const rule_match& m) {  // 36
  in_word* ws = m.w(m.s);
  in_word* we1 = m.w(m.e - 1);
  const bool change = has_sem(ws, 0, 20) && has_sem(we1, 0, 20);
  if (change) {
    set_cat(we1, 'A');
    set_cat(ws, 'A');
    set_cat(m.w(m.s + 1), '&');
  }
  return rebuild_if(m, change);
}

// E7.3 decides alone. A word without it is called an adjective even when it has no adjective mark.
unsigned char noun_or_adjective(const in_word* w) { return has_bit(w, 7, 3) ? 'N' : 'A'; }

// Near the start of the sentence: the word before a verb, and the Z words of the sentence
// that follow no "B", become nouns or adjectives. Either step leaves the view rebuilt, so
// the later rows read the new classes. The row scans no further.
rule_resume subject_nouns(const rule_match& m) {  // 37
  // The two steps have separate limits. A match at 2 to 3 gets both, one at 1 to 2 only this first
  // step, and one at 8 to 9 only the walk.
  const bool near_start = m.e < 7;
  if (near_start) set_cat(m.w(m.e - 1), noun_or_adjective(m.w(m.e - 1)));
  const bool walk = 1 < m.s && m.s < 10;
  if (walk) {
    // The walk starts at the first word of the sentence, not at the match, so it also reaches
    // words the row didn't match. It ends before m.e, and for i = 1 the test of the word before
    // reads entry 0.
    for (int i = 1; i < m.e; ++i) {
      in_word* x = m.w(i);
      if (x == nullptr || x->cat == '*') break;
      if (is_cat(x, 'Z') && !is_cat(m.w(i - 1), 'B')) set_cat(x, noun_or_adjective(x));
    }
  }
  if (near_start || walk) m.Rebuild();
  return rule_resume::RowEnd();
}

// A question word before an article: a conjunction in a statement when it has S0.28, else
// an "L".
rule_resume question_word_or_conjunction(const rule_match& m) {  // 39
  in_word* x = first_before(m, m.s, m.e, 'Q');
  set_cat(x, m.kind() != '?' && has_sem(x, 0, 28) ? 'J' : 'L');
  return rebuild_and_go_on(m);
}

rule_resume adjective_before_a_count(const rule_match& m) {  // 40
  in_word* we = m.w(m.e);
  const bool change = has_sem(we, 0, 8) || is_scat(we, 'I');
  if (change) set_cat(m.w(m.s), 'A');
  return rebuild_if(m, change);
}

rule_resume ing_form_and_noun(const rule_match& m) {  // 41
  in_word* we1 = m.w(m.e - 1);
  set_cat(we1, has_bit(we1, 7, 2) ? 'A' : 'N');
  set_cat(m.w(m.e), 'N');
  return rebuild_and_go_on(m);
}

rule_resume first_to_d(const rule_match& m) {  // 43
  in_word* ws = m.w(m.s);
  set_cat(ws, 'd');
  // E8.7 matters to d_word_noun_or_adjective: with it set, E7.3 alone is no longer enough to make
  // this "d" a noun there.
  set_bit(ws, 8, 7);
  return rebuild_and_go_on(m);
}

rule_resume adjectives_joined_before_noun(const rule_match& m) {  // 44
  in_word* we = m.w(m.e);
  // A word with a number is left alone. Otherwise either E7.2 or S0.23 is enough, and the joining
  // word before it changes along with it.
  const bool change = no_number(we) && (has_bit(we, 7, 2) || has_sem(we, 0, 23));
  if (change) {
    set_cat(we, 'A');
    set_cat(m.w(m.e - 1), '&');
  }
  return rebuild_if(m, change);
}

rule_resume number_by_ending(const rule_match& m) {  // 48
  in_word* we = m.w(m.e);
  // The spelling decides and overwrites the earlier number both ways: a word without a final "s"
  // goes back to 0.
  if (we != nullptr) we->number = source_ends_in_s(we) ? 1 : 0;
  return rebuild_and_go_on(m);
}

rule_resume last_Z_to_noun_after_a_conjunction(const rule_match& m) {  // 49
  in_word* we = m.w(m.e);
  cat_if(we, 'Z', 'N');
  // The "Z" has become a noun by now whatever stands before it. The conjunction decides only about
  // the rebuild.
  return rebuild_if(m, is_cat(m.w(m.e - 1), 'C'));
}

rule_resume last_Z_to_noun(const rule_match& m) {  // 50
  in_word* we = m.w(m.e);
  cat_if(we, 'Z', 'N');
  return rebuild_and_go_on(m);
}

rule_resume acute_by_its_noun(const rule_match& m) {  // 51
  in_word* we = m.w(m.e);
  unsigned char c = 'A';
  // These two bits are tested before E4.22, so a noun with both E1.8 and E4.22 gives "F" and not
  // "Q". A noun with none of the three gives "A".
  if (has_bit(we, 1, 8) || has_bit(we, 1, 9)) {
    c = 'F';
  } else if (has_bit(we, 4, 22)) {
    c = 'Q';
  }
  set_cat(m.w(m.s), c);
  return rebuild_and_go_on(m);
}

rule_resume noun_after_a_genitive(const rule_match& m) {  // 52
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  // The last entry is always set, so the view is always rebuilt.
  set_cat(we, 'N');
  // Two things keep the word a plain noun: a genitive of subcategory "N", which
  // genitive_of_a_plural can leave behind, or an N mark in the word's own translation. Without
  // either of them the "N" just written is replaced by the name class.
  const bool name = ws != nullptr && we != nullptr && ws->scat != 'N' && !translation_has(we, 'N');
  if (name) {
    set_cat(we, kName);
    we->scat = 'N';
  }
  return rebuild_and_go_on(m);
}

rule_resume genitive_of_a_plural(const rule_match& m) {  // 53
  in_word* ws = m.w(m.s);
  // A first word without a number is left as it is. With one, the genitive class, the capital "N"
  // subcategory and the apostrophe link are set together.
  const bool change = has_number(ws);
  if (change) {
    set_cat(ws, kGenitive);
    if (ws->scat == 'n') ws->scat = 'N';
    ws->link = '\'';
  }
  return rebuild_if(m, change);
}

// A word of a combination is left as it is and tried again one on. Otherwise no word ","
// is made: it would have no place in the sentence.
rule_resume pronoun_person(const rule_match& m) {  // 54
  in_word* ws = m.w(m.s);
  if (ws != nullptr && ws->link == 'w') return from_second(m);
  in_word* x = first_before(m, m.s, m.e, 'R');
  // The first person is tested before E7.7, so a word with both becomes "#" and not "M". A word
  // with neither keeps its "R".
  if (x != nullptr && x->person == 1) {
    set_cat(x, '#');
    x->state = 0;
  } else if (has_bit(x, 7, 7)) {
    set_cat(x, 'M');
  }
  return rebuild_and_go_on(m);
}

rule_resume adverb_or_noun(const rule_match& m) {  // 84
  in_word* ws = m.w(m.s);
  set_cat(ws, has_bit(ws, 7, 4) ? 'D' : 'N');
  return rebuild_two_after_first(m);
}

// The genitive "'s" on its own: an adjective by its marks, else a noun. Tried again one on.
rule_resume genitive_adjective_or_noun(const rule_match& m) {  // 63
  in_word* ws = m.w(m.s);
  if (has_bit(ws, 7, 2) || translation_has(ws, 'A')) {
    // The adjective reading is written to vmark as well as to the class. The noun reading leaves
    // vmark untouched.
    ws->vmark = 'A';
    set_cat(ws, 'A');
  } else {
    set_cat(ws, 'N');
  }
  return rebuild_from_second(m);
}

rule_resume comma_before_verb_in_a_question(const rule_match& m) {  // 64
  const bool change = m.kind() == '?';
  if (change) set_cat(m.w(m.s), ';');
  return rebuild_if(m, change);
}

rule_resume do_after_a_Z(const rule_match& m) {  // 67
  in_word* we = m.w(m.e);
  // Just these two forms count. After another form, such as "did", both entries keep their
  // classes.
  if (source_is(we, "do") || source_is(we, "does")) {
    set_cat(m.w(m.s), 'N');
    set_cat(we, ' ');
  }
  return rebuild_and_go_on(m);
}

rule_resume noun_or_preposition_before_name(const rule_match& m) {  // 70
  in_word* we1 = m.w(m.e - 1);
  // A word with a number is taken for a noun, which makes the word before it a preposition.
  // Without one it is taken for a verb, and the first word keeps its class.
  if (has_number(we1)) {
    set_cat(we1, 'N');
    set_cat(m.w(m.s), 'P');
  } else {
    set_cat(we1, 'V');
  }
  return rebuild_and_go_on(m);
}

rule_resume to_before_a_noun_verb(const rule_match& m) {  // 76
  in_word* we1 = m.w(m.e - 1);
  in_word* we = m.w(m.e);
  // The word must be able to stand as a noun, by the N mark of its translation; the "to" before it
  // then settles that it is the verb.
  if (source_is(we1, "to") && translation_has(we, 'N')) {
    set_cat(we1, 'B');
    set_cat(we, 'V');
  }
  return rebuild_and_go_on(m);
}

rule_resume capital_after_a_number(const rule_match& m) {  // 77
  // The limit keeps this to matches that begin at entries 1 to 4. With m.s = 5 the word between
  // the number and the capital is left alone.
  const bool change = source_upper(m.w(m.e), 0) && m.s < 5;
  if (change) set_cat(m.w(m.e - 1), ';');
  return rebuild_if(m, change);
}

rule_resume noun_or_verb_after_x(const rule_match& m) {  // 79
  in_word* ws = m.w(m.s);
  // The noun reading needs a first word that is part of a combination and also has E5.14. In every
  // other case the last word is a verb.
  const bool noun = ws != nullptr && ws->link == 'w' && has_bit(ws, 5, 14);
  set_cat(m.w(m.e), noun ? 'N' : 'V');
  return rebuild_and_go_on(m);
}

// Values compared with letter_code: verb_before_to_ing and row 82 test for this one, row 98 for
// the other.
constexpr unsigned kToLetter = 0xA4;
constexpr unsigned kAtLetter = 0xA3;

rule_resume verb_before_to_ing(const rule_match& m) {  // 80
  in_word* ws = m.w(m.s);
  in_word* we1 = m.w(m.e - 1);
  // The first word must carry the same letter code as the entry before the last, so the "to" is
  // one that this word itself calls for and not just one that happens to follow it.
  const bool change = has_bit(ws, 6, 13) && letter_code(ws) == kToLetter && letter_code(we1) == kToLetter;
  if (change) {
    ws->link2 = 0xA1;
    set_cat(we1, 'b');
    set_cat(m.w(m.e), 'V');
  }
  return rebuild_if(m, change);
}

// "to" and a verb, or a noun after a preposition.
rule_resume to_and_verb_or_noun(const rule_match& m, bool verb) {
  in_word* we = m.w(m.e);
  // The first word is changed only together with a verb. In the noun case it keeps the class it
  // came with.
  if (verb) {
    set_cat(m.w(m.s), 'B');
    set_cat(we, 'V');
  } else {
    set_cat(we, 'N');
  }
  return rebuild_and_go_on(m);
}

// Rows 82, 83 and 98 share the function above and differ in how they reach its flag. This one
// needs the letter code of the first word and a last word without E7.3, the noun mark.
rule_resume to_and_verb_or_noun(const rule_match& m) {  // 82
  return to_and_verb_or_noun(m, letter_code(m.w(m.s)) == kToLetter && !has_bit(m.w(m.e), 7, 3));
}

// No test here: the row's own pattern is taken as enough.
rule_resume to_and_verb(const rule_match& m) { return to_and_verb_or_noun(m, true); }  // 83

rule_resume preposition_and_noun_or_verb(const rule_match& m) {  // 98
  const in_word* ws = m.w(m.s);
  // Besides the letter code the first word must still be a "P". If any of the three tests fails,
  // the last word becomes a noun.
  return to_and_verb_or_noun(m, is_cat(ws, 'P') && letter_code(ws) == kAtLetter && !has_bit(m.w(m.e), 7, 3));
}

rule_resume verb_after_an_x_word(const rule_match& m) {  // 91
  set_cat(m.w(m.e), 'V');
  set_cat(m.w(m.e - 1), 'B');
  return rebuild_and_go_on(m);
}

rule_resume brackets_joined(const rule_match& m) {  // 92
  set_cat(m.w(m.s + 1), '&');
  return rebuild_two_after_first(m);
}

rule_resume verb_of_an_of_phrase(const rule_match& m) {  // 97
  in_word* ws = m.w(m.s);
  const bool change = has_bit(ws, 6, 13) || has_bit(ws, 7, 6);
  // Either bit on the first word is enough. The "b" given to the second entry is the class
  // verb_before_to_ing writes too.
  if (change) {
    set_cat(m.w(m.e), 'V');
    set_cat(m.w(m.s + 1), 'b');
  }
  return rebuild_if(m, change);
}

rule_resume miss_or_mister(const rule_match& m) {  // 111
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  // The first word is only read. With both bits the last word becomes an adjective; otherwise its
  // class stays and just its subcategory is set to "T".
  if (has_bit(ws, 4, 21) && has_bit(ws, 1, 1)) {
    set_cat(we, 'A');
  } else if (we != nullptr) {
    we->scat = 'T';
  }
  return rebuild_and_go_on(m);
}

// ---- names written with capitals ----

// The A and N marks of w's translation text set E7.2 and E7.3.
void mark_classes(in_word* w) {
  // Bits are added here and not cleared, so marks already on the word stay. w must not be null, as
  // its text is read directly.
  if (a_mark(w->tr_text)) set_bit(w, 7, 2);
  if (n_mark(w->tr_text)) set_bit(w, 7, 3);
}

// A word the dictionary did not know, or a capitalised one known as a name, is a name;
// any other noun takes its class marks from its translation. Tried again one on.
rule_resume noun_or_name(const rule_match& m) {  // 2
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (ws == nullptr) return from_second(m);
  // Tested before the capital, so an unknown word becomes a name even when written small. The "?"
  // fills the empty subcategory, so the word doesn't pass this test a second time.
  if (ws->scat == 0) {
    set_cat(ws, kName);
    ws->scat = '?';
    return rebuild_from_second(m);
  }
  if (source_upper(ws, 0) && ws->number == 0 && !has_sem(ws, 0, 8) &&
      (has_sem(ws, 0, 14) || has_bit(ws, 7, 18))) {
    set_cat(ws, kName);
    // A "#" right after the name is drawn into it and becomes a name too.
    if (is_cat(we, '#')) set_cat(we, kName);
    return rebuild_from_second(m);
  }
  // There is no return in this branch: a word linked this way still takes its class marks below if
  // it has no number.
  if (we != nullptr && we->link == '#') {
    set_cat(ws, 'N');
    set_cat(we, 'w');
    m.Rebuild();
  }
  if (ws->number == 0) mark_classes(ws);
  return from_second(m);
}

rule_resume capitalised_run_to_names(const rule_match& m) {  // 65
  // The last entry is included. Each word is judged alone, so one written small, or one with E6.25
  // or S0.8, keeps its class in the middle of a run of names.
  for (int i = m.s; i <= m.e; ++i) {
    in_word* x = m.w(i);
    if (x == nullptr || x->cat == '*') break;
    if (source_upper(x, 0) && !has_bit(x, 6, 25) && !has_sem(x, 0, 8)) set_cat(x, kName);
  }
  return rebuild_from_second(m);
}

rule_resume name_after_a_title(const rule_match& m) {  // 66
  in_word* we = m.w(m.e);
  // E6.25 on the first word is the mark of the title. The word after it must go on with a small
  // letter, so one in full capitals such as "TV" doesn't count.
  if (has_bit(m.w(m.s), 6, 25) && capitalised(we)) {
    set_cat(we, kName);
    m.Rebuild();
  }
  return two_after_first(m);
}

rule_resume capitalised_word_to_name(const rule_match& m) {  // 68
  in_word* ws = m.w(m.s);
  // S0.20 and E4.21 each rule the name out, even for a capitalised word with S0.14. After that,
  // either E7.18 or E7.3 is needed as well.
  if (has_sem(ws, 0, 14) && !has_sem(ws, 0, 20) && !has_bit(ws, 4, 21) && source_upper(ws, 0) &&
      (has_bit(ws, 7, 18) || has_bit(ws, 7, 3))) {
    set_cat(ws, kName);
    m.Rebuild();
  }
  return from_second(m);
}

// w must not be null: person is written without the test that set_state makes.
void third_person_name(in_word* w) {
  name_with_state_0(w);
  w->person = 3;
}

rule_resume upper_second_letter_to_name(const rule_match& m) {  // 69
  in_word* ws = m.w(m.s);
  // Position 1 is the second letter, so "TV" passes and "Paris" does not. A capital there isn't
  // explained by the start of a sentence, so no limit on m.s is needed.
  if (source_upper(ws, 1) && has_sem(ws, 0, 14) && no_number(ws)) {
    third_person_name(ws);
    m.Rebuild();
  }
  return from_second(m);
}

rule_resume bracketed_name(const rule_match& m) {  // 71
  name_with_state_0(m.w(m.s + 1));
  in_word* ws = m.w(m.s);
  set_cat(ws, '{');
  set_cat(m.w(m.e), '}');
  if (ws != nullptr) ws->tf = 1;
  return rebuild_and_go_on(m);
}

rule_resume noun_to_name_by_E6_25(const rule_match& m) {  // 72
  in_word* ws = m.w(m.s);
  const bool change = has_bit(ws, 6, 25);
  if (change) set_cat(ws, kName);
  return rebuild_if(m, change);
}

rule_resume capital_before_small(const rule_match& m) {  // 73
  in_word* ws = m.w(m.s);
  // Only first letters are compared: "Bell rang" makes a name of "Bell", while "Bell Tower" is
  // left to other rows.
  if (source_upper(ws, 0) && source_lower(m.w(m.e), 0) && no_number(ws)) {
    third_person_name(ws);
    m.Rebuild();
  }
  return from_second(m);
}

rule_resume capitalised_no(const rule_match& m) {  // 74
  in_word* ws = m.w(m.s);
  // The first word of a sentence has a capital anyway, so at m.s = 1 it proves nothing. The limit
  // also means that the entry before the match, changed below, is a word and not the opening
  // boundary.
  if (m.s > 1 && capitalised(ws)) {
    set_cat(ws, '#');
    set_state(ws, 0);
    in_word* before = m.w(m.s - 1);
    cat_if(before, 'Z', 'N');
    m.Rebuild();
  }
  return from_second(m);
}

// A bracketed "s" after a noun is a plural ending; anything else in brackets a name.
rule_resume bracketed_ending_or_name(const rule_match& m) {  // 85
  in_word* before = m.w(m.s - 1);
  in_word* inner = m.w(m.e - 1);
  // In "car(s)" the entry before the match is "car" and the inner one "s". That needs a word
  // before the bracket, hence m.s != 1, and one without a number, since a plural would not take a
  // second ending.
  if (source_is(inner, "s") && m.s != 1 && no_number(before) &&
      (is_cat(before, 'N') || is_cat(before, 'Z'))) {
    cat_if(before, 'Z', 'N');
    set_cat(inner, '=');
    inner->state = 3;
    before->tf = 1;
  } else {
    set_cat(inner, kName);
  }
  set_cat(m.w(m.s), '{');
  set_cat(m.w(m.e), '}');
  return rebuild_and_go_on(m);
}

rule_resume unknown_capitalised_to_name(const rule_match& m) {  // 86
  in_word* ws = m.w(m.s);
  // The state is cleared for every word that gets here, and the capital decides only about the
  // rest. E7.18, set below, is the bit noun_or_name and two_capitalised_nouns read as the mark of
  // a name.
  set_state(ws, 0);
  if (source_upper(ws, 0)) {
    set_cat(ws, kName);
    ws->scat = '?';
    set_bit(ws, 7, 18);
    m.Rebuild();
  }
  return from_second(m);
}

rule_resume two_capitalised_nouns(const rule_match& m) {  // 88
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  // E7.18 is asked of the first word alone. The second becomes a name on the strength of its
  // capital and its neighbour.
  if (has_bit(ws, 7, 18) && source_upper(ws, 0) && source_upper(we, 0)) {
    set_cat(we, kName);
    set_cat(ws, kName);
    ws->scat = kName;
    we->state = 0;
    m.Rebuild();
  }
  return from_second(m);
}

rule_resume capitalised_number_and_word(const rule_match& m) {  // 89
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  const bool change = source_upper(ws, 0) && source_upper(we, 0);
  if (change) {
    set_cat(we, kName);
    set_cat(ws, kName);
    we->state = 0;
  }
  return rebuild_if(m, change);
}

// A noun before a word that is not a combination: a known name is linked, a word with a
// capital inside is a name, any other loses S0.14 and takes its adjective mark.
rule_resume noun_name_or_adjective(const rule_match& m) {  // 90
  in_word* ws = m.w(m.s);
  if (ws == nullptr) return from_second(m);
  if (source_upper(ws, 0) && has_bit(ws, 7, 18) && has_bit(ws, 6, 10)) {
    // A known name keeps its class here and gets just the link, so this branch asks for no
    // rebuild.
    ws->link2 = 0x88;
  } else if (source_upper(ws, 1) && has_sem(ws, 0, 14) && ws->number == 0) {
    name_with_state_0(ws);
    m.Rebuild();
  } else {
    // Without S0.14 the word no longer passes the tests of capitalised_word_to_name or
    // upper_second_letter_to_name, nor the branch above on a second try.
    ws->sem[0] &= ~(1u << 14);
    if (ws->number == 0 && ws->scat != 'd' && a_mark(ws->tr_text)) set_bit(ws, 7, 2);
  }
  return from_second(m);
}

rule_resume capitalised_pair_in_commas(const rule_match& m) {  // 93
  in_word* first = m.w(m.s + 1);
  in_word* last = m.w(m.e - 1);
  // Both words need a capital, but the three marks that rule the pair out are read from the first
  // word only.
  const bool change = source_upper(first, 0) && source_upper(last, 0) && !has_bit(first, 7, 18) &&
                      !has_sem(first, 0, 8) && !has_sem(first, 0, 20);
  if (change) {
    name_with_state_0(last);
    name_with_state_0(first);
  }
  return rebuild_if(m, change);
}

rule_resume capitalised_verb_to_name(const rule_match& m) {  // 99
  in_word* x = first_before(m, m.s, m.e, 'V');
  const bool change = source_upper(x, 0);
  if (change) name_with_state_0(x);
  return rebuild_if(m, change);
}

rule_resume t_word_with_inner_capital(const rule_match& m) {  // 100
  in_word* ws = m.w(m.s);
  const bool change = source_upper(ws, 1);
  if (change) set_cat(ws, kName);
  return rebuild_if(m, change);
}

rule_resume name_after_a_gendered_t(const rule_match& m) {  // 102
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (ws != nullptr && ws->gender != 0 && capitalised(we)) {
    set_cat(we, kName);
    // A name already marked with E7.18 keeps its state; one recognised just by its capital has it
    // reset.
    if (!has_bit(we, 7, 18)) we->state = 0;
    m.Rebuild();
  }
  return from_second(m);
}

rule_resume capitalised_or_E(const rule_match& m) {  // 103
  in_word* ws = m.w(m.s);
  // A capital at entry 1 may be due to the start of the sentence, so there the word goes to "E"
  // along with those written small.
  if (source_upper(ws, 0) && has_sem(ws, 0, 14) && m.s > 1) {
    set_cat(ws, kName);
    set_bit(ws, 7, 18);
    set_state(ws, 0);
    m.Rebuild();
  } else {
    set_cat(ws, 'E');
  }
  return rebuild_from_second(m);
}

// ---- numbers, ordinals and the words put in front of a translation ----

rule_resume noun_like(const rule_match& m) {  // 22
  in_word* ws = m.w(m.s);
  if (ws != nullptr) {
    ws->link = 'f';
    ws->cases = 2;
    put_before_prefix(ws, "like ");
  }
  return rebuild_and_go_on(m);
}

rule_resume half_noun(const rule_match& m) {  // 23
  in_word* we = m.w(m.e);
  if (we != nullptr) {
    we->hflag = 1;
    we->cases = 2;
    put_before_prefix(we, "half");
  }
  // The prefix and the two fields are set whatever comes before the word. A "T" there decides only
  // about the rebuild.
  return rebuild_if(m, is_cat(m.w(m.e - 1), 'T'));
}

// "<noun>-free": "free" goes in front of the noun, which it now precedes.
rule_resume free_after_a_noun(const rule_match& m) {  // 24
  in_word* ws = m.w(m.s);
  set_cat(m.w(m.e), 'A');
  if (ws != nullptr) {
    ws->tf = 1;
    ws->link = 'f';
    ws->cases = 2;
    put_before_prefix(ws, "free");
  }
  // The arguments are the target place, the first entry to move and how many. The fields are set
  // before this, while m.s and m.e still point to the noun and to "free".
  move_entries(m, m.s, m.e, 1);
  return rule_resume::After();
}

// "<noun>-<adjective>": the adjective's translation after its "p" goes in front of the noun.
rule_resume noun_joined_to_adjective(const rule_match& m) {  // 42
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  cat_if(ws, 'Z', 'N');
  // The text wanted starts after the first "p" in the translation. A translation "xpred" gives
  // "red"; one without a "p" leaves the noun without a prefix.
  const char* p = std::strchr(translation_of(we), 'p');
  if (ws != nullptr && has_bit(we, 7, 17) && p != nullptr) {
    // Each call puts its text in front of what is there, so the space goes in first. With "red"
    // the noun then has "red " before it.
    put_before_prefix(ws, " ");
    put_before_prefix(ws, p + 1);
    ws->link = 'f';
    ws->cases = 2;
  }
  return rebuild_and_go_on(m);
}

// The number and the "-" before it go in front of w[e], the number first.
void number_in_front(const rule_match& m) {
  in_word* we = m.w(m.e);
  const in_word* dash = m.w(m.e - 1);
  const in_word* number = m.w(m.s);
  if (we == nullptr) return;
  // The dash has to be put in before the number, as the later text ends up in front. For "3" and
  // "-" the prefix is "-" after this call and "3-" after the next; the other order would give
  // "-3".
  if (dash != nullptr) put_before_prefix(we, dash->src);
  if (number != nullptr) put_before_prefix(we, number->src);
}

rule_resume number_joined_to_adjective(const rule_match& m) {  // 45
  set_cat(m.w(m.e), 'A');
  number_in_front(m);
  return rebuild_and_go_on(m);
}

// The entry after the match may be the closing boundary, or lie past the view.
rule_resume number_joined_to_noun(const rule_match& m) {  // 46
  in_word* we = m.w(m.e);
  const in_word* after = m.w(m.e + 1);
  // The word is an adjective only if its translation has the A mark and a noun or "Z" follows the
  // match. The same word at the end of the sentence becomes a noun.
  const bool noun = !translation_has(we, 'A') || !(is_cat(after, 'N') || is_cat(after, 'Z'));
  set_cat(we, noun ? 'N' : 'A');
  number_in_front(m);
  return rebuild_and_go_on(m);
}

// ---- fields set before the row's replacement ----

// A "-" with a "/" link, after a "#" that is no combination word, or before a number or a
// "#" keeps its category, and the scan goes on two on.
rule_resume dash_unless_joined(const rule_match& m) {  // 56
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  const in_word* after = m.w(m.e + 1);
  if ((we != nullptr && we->link == '/') || (is_cat(ws, '#') && ws->link != 'w') || is_cat(after, 'H') ||
      is_cat(after, '#')) {
    return two_after_first(m);
  }
  return rule_resume::Replacement();
}

rule_resume state_0_unless_combined(const rule_match& m) {  // 60
  in_word* ws = m.w(m.s);
  // For a word of a combination the row's replacement is not applied either, so it keeps both its
  // state and its class.
  if (ws != nullptr && ws->link == 'w') return rule_resume::After();
  set_state(ws, 0);
  return rule_resume::Replacement();
}

rule_resume before_last_state_0(const rule_match& m) {  // 61
  set_state(m.w(m.e - 1), 0);
  return rule_resume::Replacement();
}

rule_resume last_state_0_and_equal_link(const rule_match& m) {  // 62
  in_word* we = m.w(m.e);
  if (we != nullptr) {
    we->state = 0;
    we->link = '=';
  }
  return rule_resume::Replacement();
}

rule_resume both_plural(const rule_match& m) {  // 101
  in_word* we = m.w(m.e);
  in_word* ws = m.w(m.s);
  if (we != nullptr) we->number = 1;
  if (ws != nullptr) ws->number = 1;
  return rule_resume::Replacement();
}

// ---- verbs, tenses and word order ----

rule_resume verb_after_to(const rule_match& m) {  // 120
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  // A last word with a number can't be the verb wanted here, so the row leaves it alone.
  if (ws == nullptr || we == nullptr || we->number != 0) return rule_resume::After();
  we->tense = ws->tense;
  we->person = ws->person;
  // This test has to come before the class is set to "V", because the "P" is lost after that.
  if (is_cat(we, 'P')) we->cases = 8;
  set_cat(we, 'V');
  if (we->person != 0) we->link = 'p';
  return rebuild_and_go_on(m);
}

// "x be <-ing form>": a passive after a noun, else a continuous form.
rule_resume be_and_ing_form(const rule_match& m) {  // 115
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (ws == nullptr || we == nullptr) return rule_resume::After();
  // The passive needs all three: a noun before the match, a last word that isn't a "G", and E7.9
  // on the first word. A "G" therefore goes on to the continuous form even after a noun.
  if (is_cat(m.w(m.s - 1), 'N') && !is_cat(we, 'G') && has_bit(ws, 7, 9)) {
    set_cat(ws, 'U');
    set_cat(we, 'V');
    we->tf = 1;
    return rebuild_and_go_on(m);
  }
  we->tense = 2;
  we->person = ws->person;
  if (is_cat(we, 'G') || !has_bit(we, 4, 31)) {
    // The bit is added to the mood, so the others stay: a mood of 1 becomes 9. This is for a "G"
    // or a word without E4.31; the remaining words get tf = 1 in its place.
    we->mood |= 8;
    we->vmark = 'F';
  } else {
    we->tf = 1;
  }
  return rule_resume::Replacement();
}

rule_resume verb_after_x_and_y(const rule_match& m) {  // 116
  in_word* we = m.w(m.e);
  // E5.5 on the first word blocks the change. Otherwise the verb gets tf = 1 and tense 2, both of
  // which be_and_ing_form can set too.
  const bool change = we != nullptr && !has_bit(m.w(m.s), 5, 5);
  if (change) {
    set_cat(we, 'V');
    we->tf = 1;
    we->tense = 2;
  }
  return rebuild_if(m, change);
}

// Number, tense and person are copied together so that the verb agrees with the word that carried
// the form. Mood, tf and vmark are left to the caller, and neither pointer may be null.
void verb_form_of(in_word* verb, const in_word* from) {
  verb->number = from->number;
  verb->tense = from->tense;
  verb->person = from->person;
}

rule_resume verb_form_after_x(const rule_match& m) {  // 117
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (ws != nullptr && we != nullptr) {
    // One bit is added to the mood and the rest of it is kept. The replacement follows even if an
    // entry is missing and nothing was copied.
    we->mood |= 1;
    verb_form_of(we, ws);
  }
  return rule_resume::Replacement();
}

rule_resume ing_form_after_x(const rule_match& m) {  // 118
  in_word* ws = m.w(m.s);
  in_word* we = m.w(m.e);
  if (ws == nullptr || we == nullptr) return rule_resume::After();
  set_cat(we, 'V');
  // With S0.6 on the first word the verb gets tf = 1 and takes over none of the first word's form,
  // and the action ends without a rebuild.
  if (has_sem(ws, 0, 6)) {
    we->tf = 1;
    return rule_resume::After();
  }
  verb_form_of(we, ws);
  set_bit(we, 6, 27);
  return rebuild_and_go_on(m);
}

// The last entry of the match moves before the second, and the entry at adjective_at
// becomes an adjective.
rule_resume last_moves_forward(const rule_match& m, int adjective_at) {
  in_word* we = m.w(m.e);
  if (we != nullptr) {
    we->tense = 0;
    we->link = 'w';
  }
  // adjective_at counts in the old order, so the class must be set before the move. With m.s = 2
  // and m.e = 4, entry 3 becomes the adjective and the order is then 2, 4, 3.
  set_cat(m.w(adjective_at), 'A');
  move_entries(m, m.s + 1, m.e, 1);
  return rule_resume::After();
}

rule_resume last_forward_second_adjective(const rule_match& m) {
  return last_moves_forward(m, m.s + 1);
}  // 108

// In a match of three entries this is the same word as in row 108. With m.s = 2 and m.e = 5, row
// 108 takes entry 3 and this one entry 4, and both leave the order 2, 5, 3, 4.
rule_resume last_forward_before_last_adjective(const rule_match& m) {
  return last_moves_forward(m, m.e - 1);
}  // 109

rule_resume adverb_exchanged(const rule_match& m) {  // 110
  // Set before the exchange, while m.e still points to the word that is to be the adverb.
  set_cat(m.w(m.e), 'D');
  exchange_entries(m, m.s, m.e);
  return rebuild_and_go_on(m);
}

// The entries after the first move before it, and it becomes a "w".
rule_resume rest_moves_before_first(const rule_match& m) {  // 55
  set_cat(m.w(m.e), 'N');
  set_cat(m.w(m.s), 'w');
  // The count is the length of the match without its first entry. With m.s = 2 and m.e = 4, two
  // entries starting at 3 move to 2, and the order becomes 3, 4, 2. Both classes are set first
  // because the places change here.
  move_entries(m, m.s, m.s + 1, m.e - m.s);
  return rule_resume::After();
}

rule_resume successor_linked(const rule_match& m) {  // 105
  in_word* next = successor(m, m.s);
  // Just the link of the following entry changes. No class is touched, and no rebuild is asked
  // for.
  if (next != nullptr) next->link2 = 0x84;
  return rule_resume::After();
}

// The general actions, then the word senses and the question answers. Numbers 107, 137,
// 183, 185 to 187 and 248 have no case: their rows change nothing but by a replacement
// (107 has one, the others none).
// clang-format off
constexpr action_case kCases[] = {
    {1, preposition_then_verb},
    {2, noun_or_name},
    {4, d_word_noun_or_adjective},
    {5, first_to_adjective_by_E8_7_or_E5_0},
    {6, last_to_adverb},
    {8, verb_after_S0_20_to_F},
    {9, number_before_nouns},
    {10, two_time_phrases},
    {11, noun_and_verb_in_a_line},
    {12, noun_in_the_singular},
    {14, last_adjective_or_noun},
    {15, speak_a_language},
    {16, language_noun_to_adverb},
    {17, language_noun_to_adverb},
    {18, language_speaking},
    {19, verb_after_a_single_noun},
    {20, question_tag},
    {21, adjective_after_verb},
    {22, noun_like},
    {23, half_noun},
    {24, free_after_a_noun},
    {25, noun_before_last_to_N},
    {26, numeral_by_number},
    {27, first_Z_to_noun},
    {29, adjectives_joined},
    {30, last_to_noun_by_E7_3},
    {31, article_agreement},
    {32, before_last_to_adjective},
    {33, joined_names},
    {34, names_joined_by_a_conjunction},
    {35, names_joined_by_a_preposition},
    {36, adjectives_of_a_language},
    {37, subject_nouns},
    {39, question_word_or_conjunction},
    {40, adjective_before_a_count},
    {41, ing_form_and_noun},
    {42, noun_joined_to_adjective},
    {43, first_to_d},
    {44, adjectives_joined_before_noun},
    {45, number_joined_to_adjective},
    {46, number_joined_to_noun},
    {48, number_by_ending},
    {49, last_Z_to_noun_after_a_conjunction},
    {50, last_Z_to_noun},
    {51, acute_by_its_noun},
    {52, noun_after_a_genitive},
    {53, genitive_of_a_plural},
    {54, pronoun_person},
    {55, rest_moves_before_first},
    {56, dash_unless_joined},
    {60, state_0_unless_combined},
    {61, before_last_state_0},
    {62, last_state_0_and_equal_link},
    {63, genitive_adjective_or_noun},
    {64, comma_before_verb_in_a_question},
    {65, capitalised_run_to_names},
    {66, name_after_a_title},
    {67, do_after_a_Z},
    {68, capitalised_word_to_name},
    {69, upper_second_letter_to_name},
    {70, noun_or_preposition_before_name},
    {71, bracketed_name},
    {72, noun_to_name_by_E6_25},
    {73, capital_before_small},
    {74, capitalised_no},
    {76, to_before_a_noun_verb},
    {77, capital_after_a_number},
    {79, noun_or_verb_after_x},
    {80, verb_before_to_ing},
    {82, to_and_verb_or_noun},
    {83, to_and_verb},
    {84, adverb_or_noun},
    {85, bracketed_ending_or_name},
    {86, unknown_capitalised_to_name},
    {88, two_capitalised_nouns},
    {89, capitalised_number_and_word},
    {90, noun_name_or_adjective},
    {91, verb_after_an_x_word},
    {92, brackets_joined},
    {93, capitalised_pair_in_commas},
    {97, verb_of_an_of_phrase},
    {98, preposition_and_noun_or_verb},
    {99, capitalised_verb_to_name},
    {100, t_word_with_inner_capital},
    {101, both_plural},
    {102, name_after_a_gendered_t},
    {103, capitalised_or_E},
    {105, successor_linked},
    {108, last_forward_second_adjective},
    {109, last_forward_before_last_adjective},
    {110, adverb_exchanged},
    {111, miss_or_mister},
    {115, be_and_ing_form},
    {116, verb_after_x_and_y},
    {117, verb_form_after_x},
    {118, ing_form_after_x},
    {120, verb_after_to},
    {138, word_senses::verb_sense},
    {139, word_senses::verb_sense},
    {140, word_senses::attractive_by_its_noun},
    {141, word_senses::baste_an_animate},
    {142, word_senses::baste_a_fabric},
    {143, word_senses::verb_sense},
    {144, word_senses::bear_a_person},
    {145, word_senses::verb_sense},
    {146, word_senses::verb_sense},
    {147, word_senses::bloated_after_food},
    {148, word_senses::verb_sense},
    {149, word_senses::verb_sense},
    {150, word_senses::career_of_a_person},
    {151, word_senses::verb_sense},
    {152, word_senses::verb_sense},
    {153, word_senses::verb_sense},
    {154, word_senses::purl_after_drink},
    {155, word_senses::verb_sense},
    {156, word_senses::verb_sense},
    {157, word_senses::verb_sense},
    {158, word_senses::verb_sense},
    {159, word_senses::verb_sense},
    {160, word_senses::verb_sense},
    {161, word_senses::verb_sense},
    {162, word_senses::verb_sense},
    {163, word_senses::verb_sense},
    {164, word_senses::verb_sense},
    {165, word_senses::verb_sense},
    {166, word_senses::verb_sense},
    {167, word_senses::verb_sense},
    {168, word_senses::pansy_after_person},
    {169, word_senses::verb_sense},
    {170, word_senses::verb_sense},
    {171, word_senses::verb_sense},
    {172, word_senses::tope_after_person},
    {173, word_senses::married_to_a_person},
    {177, word_senses::relative_whose},
    {178, word_senses::relative_who},
    {179, word_senses::relative_that},
    {180, word_senses::since_years},
    {181, word_senses::since_the_last_years},
    {243, question_answers::what_word_means},
    {244, question_answers::what_noun_means},
    {245, question_answers::where_noun_is},
    {246, question_answers::what_kind_of_thing},
    {247, question_answers::what_noun_is},
    {249, question_answers::what_verb_means},
};
// clang-format on

}  // namespace

// The table has static storage, so a result that merely refers to it stays valid for the whole
// run.
action_cases pre_rules_1_cases() { return kCases; }

}  // namespace pexora
