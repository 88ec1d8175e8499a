// The pre-rule pass: the three pre-rule tables over the words and the phrase groups of a
// sentence, the cases of the third table, and the key wait that ends the pass.
#include <cstdio>
#include <cstring>

#include "engine/parser.h"
#include "engine/rules/rule_tables.h"
#include "kernel/grammar.h"
#include "kernel/word_record.h"
#include "platform/platform.h"

namespace pexora {

namespace {

// The view entry at i, or null outside the view: a match may end on the closing boundary,
// and the entries an action reads around it need not exist.
in_word* entry(const CParser& p, int i) {
  // Both ends are checked before indexing, so a position an action computes, such as e - 2 with e
  // at 1, gives null instead of an out-of-range read.
  if (i < 0 || i >= p.count || i >= kWordArraySize) return nullptr;
  return p.words[i];
}

in_word* successor(const in_word* w) { return w == nullptr ? nullptr : next_word(w); }

// A null record has no bits, so a true result also proves w is not null; several cases of
// PreRuleAction3 write through the pointer on the strength of that.
bool has_bit(const in_word* w, int set, int bit) {
  return w != nullptr && (gram_word(w->egram, set) & (1u << bit)) != 0;
}

bool is_cat(const in_word* w, unsigned char c) { return w != nullptr && w->cat == c; }

// Changes the record alone. The category string follows at a rebuild, which is why most cases call
// Rebuild after their edits.
void set_cat(in_word* w, unsigned char c) {
  if (w != nullptr) w->cat = c;
}

// The text at the translation cursor; a record without one has none.
const char* translation_of(const in_word* w) {
  return w == nullptr || w->tr_cur == nullptr ? "" : w->tr_cur;
}

// Cuts the text at the cursor, leaving the cursor and whatever stands before it in place.
void empty_translation(in_word* w) {
  if (w != nullptr && w->tr_cur != nullptr) w->tr_cur[0] = '\0';
}

// The first entry from `from` up to e - 1 of category c, else w[e]; its position in *at.
in_word* first_of(const CParser& p, int from, int e, unsigned char c, int* at = nullptr) {
  // The entry at e is returned untested. With from 2, e 5 and c at 4 the result is w[4]; without c
  // it is w[5], whatever its category, so a caller that needs c must test again.
  int i = from;
  while (i < e && !is_cat(entry(p, i), c)) ++i;
  // Matters when from starts past e, as s + 1 does in a match of one entry: the position comes
  // back to e.
  if (i > e) i = e;
  if (at != nullptr) *at = i;
  return entry(p, i);
}

bool seg_cat_is_t_or_o(const in_word* w) {
  return w != nullptr && (w->seg_cat == 'T' || w->seg_cat == 'O');
}

}  // namespace

// Runs the tables in order, each over what the one before left. A value from RunRuleTable ends the
// pass at once and becomes the result, skipping the later tables, the ungrouping and the key wait;
// a run to the end returns 1.
int16_t CEnQuestionParser::ApplyPreRules() {
  // A parser that is not open has no sentence to work on, and nothing to wait for.
  if (cats == nullptr || que == nullptr) return 1;
  Rebuild();
  EscapeBracketCategories();

  const rule_action first = [this](const pattern_rule& row, int16_t s, int16_t e) {
    return PreRuleAction1(row.op, s, e);
  };
  const rule_action second = [this](const pattern_rule& row, int16_t s, int16_t e) {
    return PreRuleAction2(row.op, s, e);
  };
  const rule_action third = [this](const pattern_rule& row, int16_t s, int16_t e) {
    return PreRuleAction3(row.op, s, e);
  };

  if (auto ended = RunRuleTable(pre_rules_1, scan_of(rule_table::pre_rules_1), first)) return *ended;
  // Edits still pending are brought into the view first, so that the next table matches current
  // categories.
  if (dirty != 0) Rebuild();
  if (auto ended = RunRuleTable(pre_rules_2, scan_of(rule_table::pre_rules_2), second)) return *ended;
  if (dirty != 0) Rebuild();

  // From here the view holds phrase groups, so the s and e given to PreRuleAction3 count groups,
  // not words. count has to be replaced along with the view, since entry checks against it.
  count = GroupPhrases(que, words, cats);
  if (auto ended = RunRuleTable(pre_rules_3, scan_of(rule_table::pre_rules_3), third)) return *ended;
  if (dirty != 0) Rebuild();
  // The groups are dissolved before the last rebuild, so that the view left behind is one of
  // single words again.
  UngroupQueue();
  Rebuild();

  // The answers of the sentence must be on the screen while the key is awaited.
  std::fflush(stdout);
  platform::read_key();
  return 1;
}

rule_resume CEnQuestionParser::PreRuleAction1(int16_t op, int16_t s, int16_t e) {
  // Actions 243 to 249 belong to the question rows, whose patterns begin with "Q"; any other
  // number asks for the replacement of its row.
  if (op >= 243 && op <= 249) return AnswerQuestion(op, s, e);
  return rule_resume::Replacement();
}

rule_resume CEnQuestionParser::PreRuleAction2(int16_t, int16_t, int16_t) {
  return rule_resume::Replacement();
}

// Actions 1, 2, 3, 33, 48 and 74 were written to prepare a record ("," ", that" "-") that
// they then place nowhere; such a record is not made at all.
rule_resume CEnQuestionParser::PreRuleAction3(int16_t op, int16_t s, int16_t e) {
  // These may be null, and they overlap in short matches: with s 3 and e 4, ws1 is we and we1 is
  // ws. With s equal to e, ws1 lies after the match and we1 before it.
  in_word* ws = entry(*this, s);
  in_word* ws1 = entry(*this, s + 1);
  in_word* we = entry(*this, e);
  in_word* we1 = entry(*this, e - 1);
  switch (op) {
    case 1:
    case 2:
    case 3:
    case 48:
    case 51:
      return rule_resume::After();
    case 7:
      // A missing entry reads as an empty text, which selects 'N', and set_cat then ignores the
      // null.
      set_cat(ws1, std::strchr(translation_of(ws1), 'A') != nullptr ? 'A' : 'N');
      Rebuild();
      return rule_resume::After();
    case 8:
    case 9: {
      in_word* x = first_of(*this, s, e, 'G');
      // Tested again because first_of falls back to w[e], which need not be a 'G'.
      if (is_cat(x, 'G')) set_cat(x, op == 8 ? 'g' : 'F');
      Rebuild();
      return rule_resume::After();
    }
    case 10:
      if (we1 != nullptr && we1->number != 0) set_cat(we1, 'V');
      Rebuild();
      return rule_resume::After();
    case 11:
      if (we != nullptr) {
        const bool verb = (has_bit(ws, 7, 6) || has_bit(ws, 7, 7)) && we->number == 0;
        set_cat(we, verb ? 'V' : 'N');
      }
      Rebuild();
      return rule_resume::After();
    case 13: {
      in_word* x = first_of(*this, s, e, 'Z');
      if (x != nullptr) {
        // The letter that comes first in the text wins: "xNyA" gives 'N'. A nonzero number gives
        // 'N' whatever the text holds.
        const char* found = std::strpbrk(translation_of(x), "AN");
        set_cat(x, found != nullptr && x->number == 0 ? static_cast<unsigned char>(*found) : 'N');
      }
      Rebuild();
      return rule_resume::After();
    }
    case 14:
      // Without a 'Z' before e, the entry at e becomes 'N', whatever it was.
      set_cat(first_of(*this, s, e, 'Z'), 'N');
      Rebuild();
      return rule_resume::After();
    case 16: {
      in_word* x = first_of(*this, s, e, 'G');
      if (is_cat(x, 'G') && has_bit(x, 7, 3)) set_cat(x, 'N');
      Rebuild();
      return rule_resume::After();
    }
    case 19:
      if (ws != nullptr && we != nullptr && ws->number == we->number) set_cat(we, 'V');
      Rebuild();
      return rule_resume::After();
    case 22:
      // True when exactly one of the two numbers is zero: 0 and 3 make a verb category, 1 and 3 do
      // not.
      if (ws1 != nullptr && we != nullptr && ((ws1->number == 0) != (we->number == 0))) set_cat(we, 'V');
      Rebuild();
      return rule_resume::After();
    case 23: {
      in_word* x = first_of(*this, s, e, 'Z');
      if (x != nullptr) set_cat(x, x->number != 0 ? 'V' : 'N');
      Rebuild();
      return rule_resume::RowEnd();
    }
    case 24:
      if (seg_cat_is_t_or_o(we) && we1 != nullptr) {
        set_cat(we1, 'V');
        if (we1->scat == 'e') we1->tf = 1;
      }
      Rebuild();
      return rule_resume::After();
    case 26:
      if (has_bit(ws, 0, 3)) ws->link2 = 0xAE;
      Rebuild();
      return rule_resume::After();
    case 28:
      if (ws1 != nullptr) {
        if (ws1->tense == 0) empty_translation(ws1);
        ws1->number = 0;
        ws1->egram.feat7 |= 1u << 16;
        // The field is cleared before 4 is put in, as a bare OR would turn an old 3 into 7. The
        // other bits of govern stay, and cases is given the same 4.
        ws1->egram.govern = (ws1->egram.govern & ~(kCaseFieldMask << kFirstCaseListShift)) |
                            (4u << kFirstCaseListShift);
        ws1->cases = 4;
      }
      return rule_resume::Replacement();
    case 29:
      // Both bits must be absent from ws, and a null ws counts as having neither.
      if (!has_bit(ws, 7, 12) && !has_bit(ws, 7, 13) && we1 != nullptr &&
          (has_bit(we1, 5, 29) || (we1->number != 0 && we1->person == 2))) {
        set_cat(we1, 'M');
      }
      Rebuild();
      return rule_resume::After();
    case 30: {
      // This follows the sentence queue, not the view, so among phrase groups it can be another
      // record than ws1.
      in_word* next = successor(ws);
      if (has_bit(next, 7, 4)) {
        set_cat(next, 'D');
        empty_translation(we1);
      }
      Rebuild();
      return rule_resume::After();
    }
    case 31:
      if (has_bit(ws, 7, 4)) {
        set_cat(ws, 'D');
        ws->person = 3;
      }
      Rebuild();
      return rule_resume::After();
    case 33:
      if ((has_bit(ws, 7, 12) || has_bit(ws, 7, 13)) && has_bit(ws, 6, 31)) {
        set_cat(ws, 'V');
        if (is_cat(we, 'Z')) set_cat(we, 'V');
        if (is_cat(we1, 'M')) set_cat(we1, 'R');
      }
      if (is_cat(ws1, 's')) Rebuild();
      return rule_resume::After();
    case 34:
      if (has_bit(ws, 7, 14) && has_bit(ws, 7, 7)) {
        ws->link2 = 0xA1;
        ws->tf = 1;
        // May lie beyond the match or the view; is_cat is false for null, so nothing is changed
        // then.
        in_word* ws2 = entry(*this, s + 2);
        if (is_cat(ws2, 'Z')) set_cat(ws2, 'V');
      }
      Rebuild();
      return rule_resume::After();
    case 35: {
      // The search begins after ws, so an 'E' at s itself is passed over unless the match is that
      // one entry.
      in_word* x = first_of(*this, s + 1, e, 'E');
      if (has_bit(x, 7, 6)) {
        set_cat(x, 'V');
        x->vflag = 0;
      }
      Rebuild();
      return rule_resume::After();
    }
    case 36:
      if (has_bit(ws, 7, 5) && we != nullptr) {
        if (has_bit(we, 7, 3)) {
          set_cat(ws, 'P');
          set_cat(we, 'N');
        } else {
          set_cat(we, 'g');
        }
      }
      Rebuild();
      return rule_resume::After();
    case 40:
      if (ws != nullptr && ws->link != 'w' && has_bit(ws, 5, 29)) set_cat(ws, 'M');
      Rebuild();
      return rule_resume::After();
    case 50:
      if (we1 != nullptr) we1->dlm_attr = '=';
      if (ws != nullptr) ws->dlm_attr = '=';
      return rule_resume::Replacement();
    case 54:
      if (seg_cat_is_t_or_o(we)) set_cat(we1, ';');
      Rebuild();
      return rule_resume::After();
    case 55:
      // One entry further back than action 54: with e at 6, action 54 reads entry 6 and changes 5,
      // while this one reads 5 and changes 4.
      if (seg_cat_is_t_or_o(we1)) set_cat(entry(*this, e - 2), ';');
      Rebuild();
      return rule_resume::After();
    case 56: {
      in_word* x = first_of(*this, s, e, ',');
      if (is_cat(x, ',')) set_cat(x, ';');
      Rebuild();
      return rule_resume::After();
    }
    case 59:
      if (we != nullptr && we->seg_cat == 'T') return rule_resume::After();
      return rule_resume::Replacement();
    case 71: {
      // Done before next is set: where both are the same record, the category chosen below is the
      // one that stays.
      set_cat(we1, 'N');
      in_word* next = successor(ws);
      const bool adjective = ws1 != nullptr && std::strchr(translation_of(ws1), 'A') != nullptr &&
                             ws1->number == 0 && !has_bit(we1, 7, 15);
      if (adjective) {
        set_cat(next, 'A');
      } else {
        set_cat(next, has_bit(next, 4, 30) ? 'V' : 'N');
      }
      Rebuild();
      // PassEnd makes ApplyPreRules return before its own ungrouping, so the groups have to be
      // dissolved here.
      UngroupQueue();
      return rule_resume::PassEnd(adjective ? 0 : 1);
    }
    case 73:
      if (kind == '\n' || kind == ' ') {
        // Works from entry 1, not from s, and stops at the first '*' or missing entry. Categories
        // G, Z and E at 1 to 3 become N, N and e; a 'G' at entry 1 also loses bit 2 of feat7.
        for (int i = 1; i <= e; ++i) {
          in_word* w = entry(*this, i);
          if (w == nullptr || w->cat == '*') break;
          if (w->cat == 'G') {
            w->cat = 'N';
            if (i == 1) w->egram.feat7 &= ~(1u << 2);
          } else if (w->cat == 'Z') {
            w->cat = 'N';
          } else if (w->cat == 'E') {
            w->cat = 'e';
          }
        }
        Rebuild();
      }
      return rule_resume::After();
    case 74:
    case 75:
    case 76:
    case 77: {
      int i = 0;
      // The search starts at entry 1, so a 'Z' ahead of the match can be the one found; i keeps
      // its position for action 77.
      in_word* x = first_of(*this, 1, e, 'Z', &i);
      if (x == nullptr) return rule_resume::After();
      if (op == 74) {
        if (x->number != 0) {
          set_cat(x, 'V');
          x->person = 0;
          set_cat(successor(ws), 'b');
        }
        return rule_resume::After();
      }
      // Actions 75 and 76 are opposites: the first turns x into a 'V' when its number is nonzero,
      // the second when it is zero.
      if (op == 75 && x->number != 0) set_cat(x, 'V');
      if (op == 76 && x->number == 0) set_cat(x, 'V');
      if (op == 77) {
        // Two entries on from x may lie past the end of the view.
        in_word* two_on = entry(*this, i + 2);
        if (x->number == 0 && two_on != nullptr && two_on->number == 0) {
          set_cat(x, 'V');
          set_cat(two_on, 'V');
        }
      }
      Rebuild();
      return rule_resume::After();
    }
    default:
      return rule_resume::Replacement();
  }
}

}  // namespace pexora
