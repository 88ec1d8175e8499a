// The frame of the tests of the first pre-rule table's actions: a row of the table is
// matched on a hand-built sentence, its action runs on the match, and the categories,
// fields, translations and order of the records are checked.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/parser/parser.h"
#include "engine/rules/rule_tables.h"
#include "kernel/word_record.h"
#include "platform/platform.h"
#include "tests/support/rule_rows.h"

namespace pexora::testing_support {

// Sets the given bit of the record's first (word 0) or second (word 1) semantic word.
inline void SetSem(in_word* w, int word, int bit) { w->sem[word] |= 1u << bit; }

// Sets the letter code of the record's E-side grammar (bits 10 to 17 of its letter set).
inline void SetLetter(in_word* w, unsigned code) {
  w->egram.letter = (w->egram.letter & ~(0xFFu << 10)) | code << 10;
}

class FirstTable : public SentenceView<CEnQuestionParser> {
 public:
  using how = rule_resume::how;
  using Step = std::function<void(FirstTable&)>;

  struct Case {
    const char* name;
    int row;                         // of the first table; its action runs
    const char* middle;              // the categories between the boundaries
    int16_t s;                       // where the row must match
    std::vector<std::string> texts;  // source texts of the words, "" for "w<i>"
    Step setup;
    const char* records;  // the categories between the boundaries afterwards
    how resume = how::after;
    int16_t at = -1;  // where the scan goes on, for how::at
    Step check = nullptr;
    int16_t kind = '.';
  };

  // The record that was at entry i of the view before the action.
  in_word* R(int i) { return original[static_cast<std::size_t>(i)]; }

  void Run(std::span<const Case> cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << " (row " << c.row << ")");
      Sentence(c.middle, c.texts);
      if (c.setup) c.setup(*this);
      parser.kind = c.kind;
      const pattern_rule& row = RowNumbered(pre_rules_1, c.row);
      const int16_t e = parser.Match(parser.words, parser.cats, c.s, parser.count, row.pattern);
      ASSERT_NE(e, 0) << "the row does not match";
      original = Order();
      const rule_resume r = run_case(pre_rules_1_cases(), parser, row.op, c.s, e);
      EXPECT_EQ(r.kind, c.resume);
      if (c.resume == how::at) {
        EXPECT_EQ(r.value, c.at);
      }
      EXPECT_EQ(Records(), std::string("*") + c.records + "*");
      if (c.check) c.check(*this);
    }
  }

  // The category string of the view, which follows the records only at a rebuild.
  std::string Cats() { return reinterpret_cast<char*>(parser.cats); }

  std::vector<in_word*> original;
};

}  // namespace pexora::testing_support
