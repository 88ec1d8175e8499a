// The shared pieces of the rule tables' actions: finding an entry in a match, the edits of
// translations, prefixes and word order, and looking up and running the case of an action.
#include "engine/rule_actions.h"

#include <algorithm>

#include "kernel/text.h"

namespace pexora {

in_word* first_of(const rule_match& m, int from, unsigned char c, int* at) {
  int i = from;
  while (i < m.e && !is_cat(m.w(i), c)) ++i;
  if (i > m.e) i = m.e;
  if (at != nullptr) *at = i;
  return m.w(i);
}

rule_resume rebuild_and_go_on(const rule_match& m) {
  m.parser.Rebuild();
  return rule_resume::After();
}

void set_translation(in_word* w, const char* text) {
  if (w == nullptr) return;
  // A cursor one past the end is reset too, which leaves room for at least one byte.
  if (w->tr_cur == nullptr || w->tr_cur < w->tr_text || w->tr_cur >= w->tr_text + kTrTextSize) {
    w->tr_cur = w->tr_text;
  }
  copy_cut(w->tr_cur, static_cast<std::size_t>(w->tr_text + kTrTextSize - w->tr_cur), text);
}

void prepend_to_prefix(in_word* w, const char* text) {
  if (w != nullptr) prepend_cut(w->pref_tr, sizeof w->pref_tr, text);
}

void move_words(const rule_match& m, int to, int from, int n) {
  m.parser.count = m.parser.MoveSegmentA(static_cast<int16_t>(from), static_cast<int16_t>(to),
                                         static_cast<int16_t>(n));
}

const action_case* find_case(action_cases cases, int16_t op) {
  // Depends on ascending action numbers; in an unsorted table existing cases could be missed.
  const auto at = std::lower_bound(cases.begin(), cases.end(), op,
                                   [](const action_case& c, int16_t n) { return c.op < n; });
  return at != cases.end() && at->op == op ? &*at : nullptr;
}

rule_resume run_case(action_cases cases, CEnQuestionParser& parser, int16_t op, int16_t s, int16_t e) {
  const action_case* c = find_case(cases, op);
  if (c == nullptr) return rule_resume::Replacement();
  return c->run(rule_match{parser, op, s, e});
}

}  // namespace pexora
