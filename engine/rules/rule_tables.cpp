// The static rule tables by name: their rows, their cases and their compiled forms, each
// read at its first use.
#include "engine/rules/rule_tables.h"

#include <vector>

namespace pexora {

namespace {

// Finds a static rule table's rows, cases and compiled form by its name, or the compiled form by
// the address of its rows, in the one array kStaticTables. Cases and compiled forms are reached
// through functions, so a table is compiled when first asked for. Each instance of the template
// keeps its own static object, which is built once and can be handed out by reference.
template <const pattern_rule* Table>
const compiled_table& compiled_of() {
  static const compiled_table compiled(Table);
  return compiled;
}

struct static_table {
  rule_table name;
  const pattern_rule* rows;
  action_cases (*cases)();
  const compiled_table& (*compiled)();
};

// The question rules have no row but the ending one, so no action number can need a case.
action_cases no_cases() { return {}; }

// clang-format off
const static_table kStaticTables[] = {
    {rule_table::pre_rules_1, pre_rules_1, pre_rules_1_cases, compiled_of<pre_rules_1>},
    {rule_table::pre_rules_2, pre_rules_2, pre_rules_2_cases, compiled_of<pre_rules_2>},
    {rule_table::pre_rules_3, pre_rules_3, pre_rules_3_cases, compiled_of<pre_rules_3>},
    {rule_table::rules_a_1, rules_a_1, rules_a_1_cases, compiled_of<rules_a_1>},
    {rule_table::rules_a_2, rules_a_2, rules_a_2_cases, compiled_of<rules_a_2>},
    {rule_table::rules_a_3, rules_a_3, rules_a_3_cases, compiled_of<rules_a_3>},
    {rule_table::rules_b_1, rules_b_1, rules_b_1_cases, compiled_of<rules_b_1>},
    {rule_table::rules_b_2, rules_b_2, rules_b_2_cases, compiled_of<rules_b_2>},
    {rule_table::question_rules, question_rules, no_cases, compiled_of<question_rules>},
};
// clang-format on

const static_table* find_table(rule_table name) {
  for (const static_table& t : kStaticTables) {
    if (t.name == name) return &t;
  }
  return nullptr;
}

}  // namespace

const compiled_table& compiled_bullet_tests() {
  static const std::vector<pattern_rule> rows = [] {
    std::vector<pattern_rule> r;
    // The loop stops before the ending row, so a null row is added again below; the compiled form
    // gets a bare pointer and no count.
    for (const pattern_test* t = bullet_tests; t->pattern != nullptr; ++t)
      r.push_back({t->pattern, nullptr, 0});
    r.push_back({nullptr, nullptr, 0});
    return r;
  }();
  static const compiled_table compiled(rows.data());
  return compiled;
}

const compiled_table* static_compiled_table(const pattern_rule* table) {
  for (const static_table& t : kStaticTables) {
    // Tables are told apart by address, so a copy with equal rows is not found.
    if (t.rows == table) return &t.compiled();
  }
  return nullptr;
}

const pattern_rule* rows_of(rule_table table) {
  const static_table* t = find_table(table);
  return t != nullptr ? t->rows : nullptr;
}

action_cases cases_of(rule_table table) {
  const static_table* t = find_table(table);
  return t != nullptr ? t->cases() : action_cases{};
}

}  // namespace pexora
