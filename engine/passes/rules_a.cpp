// Rule pass A: the first word table over the words of a sentence, the question rules and
// the segment table over its phrase groups, and the last word table over the words again.
#include "engine/parser/parser.h"
#include "engine/rules/rule_tables.h"

namespace pexora {

int16_t CEnQuestionParser::ApplyRulesA() {
  // A parser that is not open has no sentence to work on.
  if (cats == nullptr || que == nullptr) return 1;
  Rebuild();

  // No case of these tables ends the pass, so their results are never set.
  run_static_table<plain_resumption>(*this, rule_table::rules_a_1);
  if (dirty != 0) Rebuild();

  count = GroupPhrases(que, words, cats);
  if (kind == '?') {
    dirty = ApplyQuestionRules();
    if (dirty != 0) Rebuild();
  }
  run_static_table<plain_resumption>(*this, rule_table::rules_a_2);
  if (dirty != 0) Rebuild();
  UngroupQueue();
  Rebuild();

  run_static_table<plain_resumption>(*this, rule_table::rules_a_3);
  if (dirty != 0) Rebuild();
  return 1;
}

int16_t CEnQuestionParser::ApplyQuestionRules() {
  dirty = 0;
  run_static_table<plain_resumption>(*this, rule_table::question_rules);
  return dirty;
}

}  // namespace pexora
