// Rule pass A: the first word table over the words of a sentence, the question rules and
// the segment table over its phrase groups, and the last word table over the words again.
#include "engine/parser/parser.h"
#include "engine/rules/rule_actions.h"
#include "engine/rules/rule_tables.h"

namespace pexora {

int16_t CEnQuestionParser::ApplyRulesA() {
  // A parser that is not open has no sentence to work on.
  if (cats == nullptr || que == nullptr) return 1;
  Rebuild();

  const rule_action first = [this](const pattern_rule& row, int16_t s, int16_t e) {
    return RuleAAction1(row.op, s, e);
  };
  const rule_action segments = [this](const pattern_rule& row, int16_t s, int16_t e) {
    return RuleAAction2(row.op, s, e);
  };
  const rule_action last = [this](const pattern_rule& row, int16_t s, int16_t e) {
    return RuleAAction3(row.op, s, e);
  };

  // No case of these tables ends the pass, so their results are never set.
  RunRuleTable(rules_a_1, scan_of(rule_table::rules_a_1), first);
  if (dirty != 0) Rebuild();

  count = GroupPhrases(que, words, cats);
  if (kind == '?') {
    dirty = ApplyQuestionRules();
    if (dirty != 0) Rebuild();
  }
  RunRuleTable(rules_a_2, scan_of(rule_table::rules_a_2), segments);
  if (dirty != 0) Rebuild();
  UngroupQueue();
  Rebuild();

  RunRuleTable(rules_a_3, scan_of(rule_table::rules_a_3), last);
  if (dirty != 0) Rebuild();
  return 1;
}

int16_t CEnQuestionParser::ApplyQuestionRules() {
  dirty = 0;
  RunRuleTable(question_rules, scan_of(rule_table::question_rules), nullptr);
  return dirty;
}

rule_resume CEnQuestionParser::RuleAAction1(int16_t op, int16_t s, int16_t e) {
  return run_case(rules_a_cases_1(), *this, op, s, e);
}

rule_resume CEnQuestionParser::RuleAAction2(int16_t op, int16_t s, int16_t e) {
  return run_case(rules_a_cases_2(), *this, op, s, e);
}

rule_resume CEnQuestionParser::RuleAAction3(int16_t op, int16_t s, int16_t e) {
  return run_case(rules_a_cases_3(), *this, op, s, e);
}

}  // namespace pexora
