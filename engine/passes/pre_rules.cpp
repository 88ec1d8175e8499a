// The pre-rule pass: the three pre-rule tables over the words and the phrase groups of a
// sentence, and the key wait that ends the pass.
#include "engine/parser/parser.h"
#include "engine/rules/rule_tables.h"
#include "platform/platform.h"

namespace pexora {

int16_t CEnQuestionParser::ApplyPreRules() {
  // A parser that is not open has no sentence to work on, and nothing to wait for.
  if (cats == nullptr || que == nullptr) return 1;
  Rebuild();
  EscapeBracketCategories();

  if (auto ended = run_static_table<plain_resumption>(*this, rule_table::pre_rules_1)) return *ended;
  if (dirty != 0) Rebuild();
  if (auto ended = run_static_table<plain_resumption>(*this, rule_table::pre_rules_2)) return *ended;
  if (dirty != 0) Rebuild();

  count = GroupPhrases(que, words, cats);
  if (auto ended = run_static_table<plain_resumption>(*this, rule_table::pre_rules_3)) return *ended;
  if (dirty != 0) Rebuild();
  UngroupQueue();
  Rebuild();

  // The wait shows the answers of the sentence first.
  platform::read_key();
  return 1;
}

}  // namespace pexora
