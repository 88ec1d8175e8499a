// The last rule pass: its first table over the words of a sentence, its second over the
// phrase groups of the second grouping, then the "g" words made "G" and the words that
// carry the same "&" letter linked.
#include <cstring>

#include "engine/parser/parser.h"
#include "engine/rules/rule_actions.h"
#include "engine/rules/rule_tables.h"
#include "kernel/charset.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// The semantic bit that marks the words an "&" letter links.
constexpr int kLinkedWord = 1;
constexpr int kLinkedBit = 1;

unsigned char amp_code_letter(const in_word* w) {
  return w == nullptr ? 0 : static_cast<unsigned char>(w->amp_code[0]);
}

// w takes the digit of partner's "&" code, and both are marked as linked.
void link_to(in_word* w, in_word* partner) {
  w->amp_code[1] = partner->amp_code[1];
  gain_sem(w, kLinkedWord, kLinkedBit);
  gain_sem(partner, kLinkedWord, kLinkedBit);
}

// The first position from `from` on, stepping by step and staying within 1..count-1,
// whose "&" letter is ch; -1 when there is none.
int find_letter(CParser& p, int from, int step, unsigned char ch) {
  for (int k = from; k >= 1 && k < p.count; k += step) {
    if (amp_code_letter(entry(p, k)) == ch) return k;
  }
  return -1;
}

// An upper-case "&" letter at j seeks the nearest word with its lower-case form, looking
// alternately left and right, and then also further left.
void link_letter_at(CParser& p, int j) {
  in_word* w = entry(p, j);
  const unsigned char ch = tolower(amp_code_letter(w));
  int k = j - 1;
  int m = j + 1;
  for (; k >= 1 && m < p.count; --k, ++m) {
    in_word* left = entry(p, k);
    in_word* right = entry(p, m);
    if (amp_code_letter(left) != ch && amp_code_letter(right) != ch) continue;
    link_to(w, amp_code_letter(left) == ch ? left : right);
    break;
  }
  const int found = k >= 1 ? find_letter(p, k, -1, ch) : find_letter(p, m, 1, ch);
  if (found >= 0) link_to(w, entry(p, found));
}

}  // namespace

int16_t CEnQuestionParser::ApplyRulesB() {
  // A parser that is not open has no sentence to work on.
  if (cats == nullptr || que == nullptr) return dirty;
  Rebuild();
  // No case of either table ends the pass early.
  run_static_table<plain_resumption>(*this, rule_table::rules_b_1);
  if (dirty != 0) Rebuild();

  count = GroupPhrases2(que, words, cats);
  run_static_table<overlapping_resumption>(*this, rule_table::rules_b_2);
  Ungroup(que);
  Rebuild();

  CapitalizeG();
  LinkAmpLetters();
  return dirty;
}

void CEnQuestionParser::CapitalizeG() {
  for (int i = 1; i < count; ++i) {
    if (words[i] != nullptr && words[i]->cat == 'g') words[i]->cat = 'G';
  }
  Rebuild();
}

void CEnQuestionParser::LinkAmpLetters() {
  for (int j = 1; j < count - 1; ++j) {
    if (_isupper(amp_code_letter(words[j])) != 0) link_letter_at(*this, j);
  }
}

}  // namespace pexora
