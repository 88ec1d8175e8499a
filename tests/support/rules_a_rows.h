// What the tests of the tables of rule pass A share: a question parser with sentences built
// by hand (words, or words that stand as the heads of phrase groups), and one row of a
// table run through the rule loop with the table's cases, its effect checked.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/parser/parser.h"
#include "engine/pattern/pattern.h"
#include "kernel/text.h"
#include "kernel/word_record.h"
#include "tests/support/rule_rows.h"

namespace pexora::testing_support {

class RulesARows : public SentenceView<CEnQuestionParser> {
 public:
  // A boundary, one word per category byte (its scat the same; texts[i], when given and
  // not null, the source text of word i + 1), a boundary; viewed.
  void Words(const std::string& middle, const std::vector<const char*>& texts = {}) {
    Sentence(middle);
    for (std::size_t i = 0; i < texts.size() && i < middle.size(); ++i) {
      if (texts[i] != nullptr) copy_cut(W(static_cast<int>(i) + 1)->src, texts[i]);
    }
  }

  // The record at place i of the sentence queue, as a row left it.
  in_word* R(int i) { return Order().at(static_cast<std::size_t>(i)); }

  // Gives w a headword of its own (released with the record).
  static void SetLemma(in_word* w, const char* text) {
    std::free(w->lemma);
    w->lemma = static_cast<char*>(std::malloc(std::strlen(text) + 1));
    std::strcpy(w->lemma, text);
  }

  static action_cases Cases(int table) {
    return table == 1 ? rules_a_1_cases() : table == 2 ? rules_a_2_cases() : rules_a_3_cases();
  }

  // Runs one row of a table of rule pass A (1, 2 or 3) as the pass runs the table.
  void RunTableRow(int table, const pattern_rule& row) {
    const rule_table which = table == 1   ? rule_table::rules_a_1
                             : table == 2 ? rule_table::rules_a_2
                                          : rule_table::rules_a_3;
    EXPECT_EQ(RunRow(parser, row, scan_of(which), Cases(table)), std::nullopt);
  }
};

// A row on a sentence built for it: the words (their categories and texts), what the test
// sets on them before the row runs (on the view, W(i)), the categories of the queue after
// it, and what else the row must have done (on the queue, R(i)).
struct RowCase {
  const char* name;
  int row;
  const char* middle;
  std::vector<const char*> texts;
  std::function<void(RulesARows&)> setup;
  const char* records;
  std::function<void(RulesARows&)> check = nullptr;
};

inline void RunCases(RulesARows& t, int table, const pattern_rule* rows, const std::vector<RowCase>& cases) {
  for (const RowCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " (row " << c.row << ")");
    t.Words(c.middle, c.texts);
    if (c.setup) c.setup(t);
    t.RunTableRow(table, RowNumbered(rows, c.row));
    EXPECT_EQ(t.Records(), std::string("*") + c.records + "*");
    if (c.check) c.check(t);
  }
}

inline void NoSetup(RulesARows&) {}

}  // namespace pexora::testing_support
