// The pattern language of the parser's rule tables: the records of the tables, the limits
// of one pattern element, and what a pass's action tells the rule loop.
#pragma once
#include <cstdint>
#include <functional>

namespace pexora {

// A row of a rule table; a null pattern ends the table.
struct pattern_rule {
  const char* pattern;
  const char* replacement;  // null for none
  uint8_t op;               // action number of the owning pass; 0 for none
};

// A row of a test table; a null pattern ends the table.
struct pattern_test {
  const char* pattern;
  int16_t type;
};

// Limits of one element; an element past its limit is malformed and matches nothing,
// since patterns also come from dictionaries.
inline constexpr int kSetLimit = 79;          // a set or gap set after "_N" is expanded
inline constexpr int kAlternativeCount = 10;  // alternatives of one set or gap
inline constexpr int kAlternativeLimit = 39;  // one alternative, a label's ")" included
inline constexpr int kAlternativeSize = kAlternativeLimit + 1;
inline constexpr int kWordElementLimit = 399;     // a word text, or a label with its ")"
inline constexpr int kGapElementLimit = 79;       // the set, word or label after a gap
inline constexpr int kGapRunLimit = 255;          // the plain characters after a gap
inline constexpr int kTextReplacementLimit = 80;  // the text a replacement writes

// "_N" in a set stands for these categories.
inline constexpr char kNounGroupCategories[] = "TANOMD?#\"()'[]";

// Whether pattern reads, element by element as the matcher reads it, with every element
// complete (its closing characters there, every alternative followed by its separator)
// and within its limits. No sentence is needed. A negation that ends the pattern negates
// nothing and only asks for an entry there. A null pattern, and one of nothing but
// negations (an empty one too), are refused: they consume nothing and so never match.
bool pattern_well_formed(const char* pattern);

// Whether replacement reads whole over pattern as the replacement applier reads it: every
// text replacement closed by its backquote, and every "$" with a gap of pattern to refer
// to. A null replacement is none, and well-formed.
bool replacement_well_formed(const char* pattern, const char* replacement);

// Where a table's scan starts and how far it runs: while j < count - bound_less, or at
// the start alone.
struct rule_scan {
  int16_t start;
  int16_t bound_less;
  bool start_only;
};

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

// How the rule loop matches the rows of a table: through their compiled forms (a static
// table read once, any other read at the call), or through the pattern interpreter. The
// two answer alike, which the interpreted way is there to show.
enum class rule_matching : uint8_t { compiled, interpreted };

// What a pass's action tells the rule loop.
struct rule_resume {
  enum class how : uint8_t {
    replacement,               // no case for this number: the row's replacement, then after the match
    replacement_at,            // the row's replacement, then go on at value
    replacement_then_row_end,  // the row's replacement, and no further match of this row
    after,                     // go on after the match
    at,                        // go on at value
    row_end,                   // no further match of this row
    pass_end,                  // the pass ends at once with value
  };
  how kind;
  int16_t value;

  static constexpr rule_resume Replacement() { return {how::replacement, 0}; }
  static constexpr rule_resume ReplacementAt(int16_t j) { return {how::replacement_at, j}; }
  static constexpr rule_resume ReplacementThenRowEnd() { return {how::replacement_then_row_end, 0}; }
  static constexpr rule_resume After() { return {how::after, 0}; }
  static constexpr rule_resume At(int16_t j) { return {how::at, j}; }
  static constexpr rule_resume RowEnd() { return {how::row_end, 0}; }
  static constexpr rule_resume PassEnd(int16_t result) { return {how::pass_end, result}; }
};

// The cases of a pass: called for a matching row whose action number is not 0, with the
// first (s) and last (e) entry of the match.
using rule_action = std::function<rule_resume(const pattern_rule& row, int16_t s, int16_t e)>;

}  // namespace pexora
