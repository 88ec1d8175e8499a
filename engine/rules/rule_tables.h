// The static rule tables of the parser's passes, each declared with its row count and the
// row whose pattern is null that ends it, with the cases of its action numbers, where its
// scan runs and its compiled form.
#pragma once
#include <cstdint>
#include <optional>

#include "engine/parser/compiled_pattern.h"
#include "engine/parser/rule_loop.h"
#include "engine/pattern/pattern.h"

namespace pexora {

// The pre-rule pass: the first two over the words of the sentence, the third over its
// phrase groups. Action numbers are per table.
extern const pattern_rule pre_rules_1[690 + 1];
extern const pattern_rule pre_rules_2[238 + 1];
extern const pattern_rule pre_rules_3[102 + 1];

// Rule pass A: the first and the last over the words of a sentence, the middle one and the
// question rules over its phrase groups. Action numbers are per table.
extern const pattern_rule rules_a_1[143 + 1];
extern const pattern_rule question_rules[0 + 1];
extern const pattern_rule rules_a_2[182 + 1];
extern const pattern_rule rules_a_3[111 + 1];

// The last rule pass: the first over the words, the second over the phrase groups of the
// second grouping.
extern const pattern_rule rules_b_1[33 + 1];
extern const pattern_rule rules_b_2[121 + 1];

// The list marks that may begin a line, and the tests run over the phrase groups after
// generation; the type of a row tells its pass what to do on a match.
extern const pattern_test bullet_tests[17 + 1];
extern const pattern_test post_tests[8 + 1];

// The cases of each table's action numbers. The first table's are its general actions,
// its word senses and its question answers.
action_cases pre_rules_1_cases();
action_cases pre_rules_2_cases();
action_cases pre_rules_3_cases();
action_cases rules_a_1_cases();
action_cases rules_a_2_cases();
action_cases rules_a_3_cases();
action_cases rules_b_1_cases();
action_cases rules_b_2_cases();

enum class rule_table : uint8_t {
  pre_rules_1,
  pre_rules_2,
  pre_rules_3,
  rules_a_1,
  rules_a_2,
  rules_a_3,
  rules_b_1,
  rules_b_2,
  question_rules,
  post_tests,
  bullet_tests,
};

// The first two pre-rule tables may start a match at the closing boundary; the post tests
// run over the second array.
constexpr rule_scan scan_of(rule_table table) {
  switch (table) {
    case rule_table::pre_rules_1:
    case rule_table::pre_rules_2:
      return {0, 0, false};
    case rule_table::post_tests:
      return {1, 1, false};
    case rule_table::bullet_tests:
      return {0, 0, true};
    default:
      return {0, 1, false};
  }
}

// The compiled form of one of the static rule tables, read at its first use; null for any
// other table.
const compiled_table* static_compiled_table(const pattern_rule* table);
// The compiled form of the bullet tests, row for row, read at its first use.
const compiled_table& compiled_bullet_tests();

// The rows of a static rule table and the cases of its action numbers; none for the post
// and the bullet tests, which are no rule tables.
const pattern_rule* rows_of(rule_table table);
action_cases cases_of(rule_table table);

// Runs a static rule table over the parser's main view with its cases and its compiled
// form, as Resumption says (see run_rule_table).
template <class Resumption>
std::optional<int16_t> run_static_table(CParser& parser, rule_table table) {
  const pattern_rule* rows = rows_of(table);
  return run_rule_table<Resumption>(parser, rows, scan_of(table), cases_of(table),
                                    static_compiled_table(rows));
}

}  // namespace pexora
