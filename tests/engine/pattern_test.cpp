// The pattern language: the matcher with every element, its limits and malformed
// elements, the well-formedness check, the replacement applier, the category setter and
// the rule loop.
#include "engine/pattern/pattern_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/parser/parser.h"
#include "engine/rules/rule_tables.h"
#include "kernel/word_record.h"
#include "tests/support/pattern_cases.h"
#include "tests/support/rule_rows.h"

namespace pexora {
namespace {

// A heap copy of exactly the text's size, so that the sanitizers see any read past its NUL.
std::unique_ptr<char[]> Exact(const std::string& text) {
  auto copy = std::make_unique<char[]>(text.size() + 1);
  std::memcpy(copy.get(), text.c_str(), text.size() + 1);
  return copy;
}

std::string Cats(const unsigned char* cs) { return reinterpret_cast<const char*>(cs); }

class FrameParser : public CParser {
 public:
  FrameParser() : CParser(nullptr) {}
};

// A parser of class P opened against an application object, with views built by hand.
template <class P>
class Viewed : public testing_support::SentenceView<P> {
 protected:
  int16_t Match(const std::string& pattern, int16_t start) {
    auto p = Exact(pattern);
    return this->parser.Match(this->parser.words, this->parser.cats, start, this->parser.count, p.get());
  }
  // The records' categories, which must agree with the category string.
  std::string RecordCats() {
    std::string s;
    for (int i = 0; i < this->parser.count; ++i) s += static_cast<char>(this->parser.words[i]->cat);
    return s;
  }
};

using PatternMatch = Viewed<FrameParser>;
using PatternReplacement = Viewed<FrameParser>;
using PatternRuleLoop = Viewed<FrameParser>;

TEST_F(PatternMatch, ElementsSetsAndGaps) {
  for (const testing_support::PatternMatchCase& c : testing_support::PatternMatchCases()) {
    SCOPED_TRACE(testing::Message() << c.pattern << " on " << c.cats << " from " << c.start);
    View(c.cats, c.texts);
    EXPECT_EQ(Match(c.pattern, c.start), c.want);
  }
}

// The well-formedness check reads a pattern as the matcher does, with no sentence: every
// element complete and within its limits.
TEST(PatternWellFormed, CompleteAndBoundedElementsOnly) {
  for (const testing_support::PatternFormCase& c : testing_support::PatternFormCases()) {
    SCOPED_TRACE(c.pattern);
    auto p = Exact(c.pattern);
    EXPECT_EQ(pattern_well_formed(p.get()), c.well_formed);
  }
  EXPECT_FALSE(pattern_well_formed(nullptr));
}

// A pattern the check refuses never matches, even where its complete part would.
TEST_F(PatternMatch, APatternTheCheckRefusesMatchesNothing) {
  View("*NV*", {"*", "abc", "v", "*"});
  for (const char* pattern : {"N[V", "N`v", "N!v", "NV<", "N<>[V", "[N`abc`"}) {
    SCOPED_TRACE(pattern);
    EXPECT_FALSE(pattern_well_formed(pattern));
    EXPECT_EQ(Match(pattern, 1), 0);
  }
  EXPECT_EQ(Match("NV", 1), 2);
  EXPECT_EQ(Match("N`v`", 1), 2);
}

TEST_F(PatternMatch, HeadwordsLabelsAndLinkWords) {
  View("*NNN*", {"*", "the", "x", "y", "*"});
  in_word* head = parser.words[1];
  in_word* key = parser.words[2];
  // The headword must equal the text exactly.
  key->lemma = static_cast<char*>(std::malloc(6));
  std::memcpy(key->lemma, "House", 6);
  EXPECT_EQ(Match("N`House`", 1), 2);
  EXPECT_EQ(Match("N`house`", 1), 0);
  EXPECT_EQ(parser.MatchLiteral(key, "X"), 1);
  EXPECT_EQ(parser.MatchLiteral(nullptr, "x"), 0);

  std::strcpy(key->tr_text, "old) abc)tail");
  key->tr_cur = key->tr_text;
  EXPECT_EQ(Match("N!abc!", 1), 2);
  EXPECT_EQ(Match("N!bc!", 1), 2);
  EXPECT_EQ(Match("N!ab!", 1), 0);
  EXPECT_EQ(Match("N~!ab!", 1), 2);
  EXPECT_EQ(Match("N[!abc!,]", 1), 2);
  EXPECT_EQ(Match("N[!tail!,]", 1), 0);
  // The text before the cursor is no longer the translation.
  key->tr_cur = key->tr_text + 5;
  EXPECT_EQ(Match("N!old!", 1), 0);
  EXPECT_EQ(Match("N!abc!", 1), 2);
  EXPECT_EQ(Match("X<>!abc!", 1), 0);
  parser.cats[1] = 'X';
  head->cat = 'X';
  EXPECT_EQ(Match("X<>!abc!", 1), 2);

  // A segment's key word answers the word and label tests in place of its head; the
  // category tests still read the head.
  head->link_word = key;
  EXPECT_EQ(Match("`house`", 1), 0);
  EXPECT_EQ(Match("`x`", 1), 1);
  EXPECT_EQ(Match("!abc!", 1), 1);
  EXPECT_EQ(Match("[X`x`,]", 1), 1);
  EXPECT_EQ(Match("[N`x`,]", 1), 0);
  EXPECT_EQ(Match("<>`x`", 1), 1);  // found at the head itself: an empty gap
  EXPECT_EQ(Match("X<>`x`", 1), 2);
  EXPECT_EQ(parser.MatchAlternatives(1, nullptr, 1), 0);
  const char alternatives[2][kAlternativeSize] = {"zz", "x"};
  EXPECT_EQ(parser.MatchAlternatives(1, alternatives, 2), 1);
  EXPECT_EQ(parser.MatchAlternatives(1, alternatives, 1), 0);
  EXPECT_EQ(parser.MatchAlternatives(7, alternatives, 2), 0);
  EXPECT_EQ(parser.MatchGapAlternatives(2, 2, alternatives, 2), 1);
  EXPECT_EQ(parser.MatchGapAlternatives(3, 2, alternatives, 2), 0);
}

TEST_F(PatternMatch, TheAtElementAsksForAMarkedNoun) {
  struct Case {
    unsigned char cat;
    uint32_t efeat4, rfeat4;
    int16_t plain, negated;
  };
  const Case cases[] = {
      {'N', 1u << 21, 0, 1, 0},
      {'N', 0, 1u << 21, 1, 0},
      {'N', ~(1u << 21), 0, 0, 1},
      {'V', 1u << 21, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cat << " " << c.efeat4 << " " << c.rfeat4);
    View(std::string("*") + static_cast<char>(c.cat) + "*");
    parser.words[1]->egram.feat4 = c.efeat4;
    parser.words[1]->rgram.feat4 = c.rfeat4;
    EXPECT_EQ(Match("@", 1), c.plain);
    EXPECT_EQ(Match("~@", 1), c.negated);
  }
}

TEST_F(PatternMatch, ElementLimitsHoldAndLongerElementsMatchNothing) {
  View("*VV*", {"*", std::string(39, 'b'), std::string(79, 'c'), "*"});
  const std::string a399(399, 'a');
  in_word* w = parser.words[1];
  w->lemma = static_cast<char*>(std::malloc(a399.size() + 2));
  std::memcpy(w->lemma, (a399 + "a").c_str(), a399.size() + 2);
  EXPECT_EQ(Match("`" + a399 + "a`", 1), 0);
  std::memcpy(w->lemma, a399.c_str(), a399.size() + 1);
  EXPECT_EQ(Match("`" + a399 + "`", 1), 1);

  // A set of 79 characters after "_N" is expanded.
  EXPECT_EQ(Match("[_N_N_N_N_N" + std::string(9, 'V') + "]", 1), 1);
  EXPECT_EQ(Match("[_N_N_N_N_N" + std::string(10, 'V') + "]", 1), 0);
  EXPECT_EQ(Match("V<_N_N_N_N_N" + std::string(9, 'V') + ">V", 1), 2);
  EXPECT_EQ(Match("V<_N_N_N_N_N" + std::string(10, 'V') + ">V", 1), 0);

  // Ten alternatives of at most 39 characters, a label's ")" included.
  std::string ten = "[";
  for (int i = 0; i < 9; ++i) ten += "`x" + std::to_string(i) + "`,";
  EXPECT_EQ(Match(ten + "`" + std::string(39, 'b') + "`,]", 1), 1);
  EXPECT_EQ(Match(ten + "`x9`,`" + std::string(39, 'b') + "`,]", 1), 0);
  EXPECT_EQ(Match("[`" + std::string(39, 'b') + "`,`" + std::string(40, 'b') + "`,]", 1), 0);
  std::strcpy(w->tr_text, (std::string(38, 'l') + ")").c_str());
  w->tr_cur = w->tr_text;
  EXPECT_EQ(Match("[!" + std::string(38, 'l') + "!,]", 1), 1);
  EXPECT_EQ(Match("[!" + std::string(38, 'l') + "!,!" + std::string(39, 'l') + "!,]", 1), 0);
  EXPECT_EQ(Match("!" + std::string(38, 'l') + "!", 1), 1);

  // The word after a gap: 79 characters.
  EXPECT_EQ(Match("V<>`" + std::string(79, 'c') + "`", 1), 2);
  EXPECT_EQ(Match("V<>`" + std::string(80, 'c') + "`", 1), 0);

  // The run after a gap: 255 characters.
  clrtrans(q());
  View("*X" + std::string(300, 'N') + "*");
  EXPECT_EQ(Match("X<>" + std::string(255, 'N'), 1), 256);
  EXPECT_EQ(Match("X<>" + std::string(256, 'N'), 1), 0);
}

TEST_F(PatternMatch, TheCountAndTheEndOfTheViewBoundTheMatch) {
  View("*NN*");
  auto p = Exact("NN");
  EXPECT_EQ(parser.Match(parser.words, parser.cats, 1, 2, p.get()), 0);
  EXPECT_EQ(parser.Match(parser.words, parser.cats, 1, 3, p.get()), 2);
  EXPECT_EQ(parser.Match(nullptr, parser.cats, 1, 3, p.get()), 0);
  EXPECT_EQ(parser.Match(parser.words, parser.cats, 1, 3, nullptr), 0);
  EXPECT_EQ(parser.MatchA(1, "NN*"), 3);

  // A sentence longer than the view: entry 512 is null, and nothing past it is read.
  View("*" + std::string(598, 'N') + "*");
  ASSERT_EQ(parser.count, 512);
  EXPECT_EQ(parser.words[512], nullptr);
  EXPECT_EQ(Match("N", 511), 511);
  EXPECT_EQ(Match("NN", 511), 0);
  EXPECT_EQ(Match("N*", 511), 0);
  EXPECT_EQ(Match("N<>*", 500), 0);
  EXPECT_EQ(Match("N<>[*]", 500), 0);
  EXPECT_EQ(Match("N<>`*`", 500), 0);
  EXPECT_EQ(Match("N<$>N", 510), 511);
  EXPECT_EQ(Match("N", 512), 0);
  parser.count = 600;  // a count past the view reads no further either
  EXPECT_EQ(Match("NN", 511), 0);
}

TEST_F(PatternMatch, SingleElementsReadTheRecordsAndGapsTheCategoryString) {
  View("*NV*");
  parser.FillArrayB();
  EXPECT_EQ(parser.count_b, 4);
  parser.cats[2] = 'X';
  EXPECT_EQ(parser.MatchA(1, "NV"), 2);
  EXPECT_EQ(parser.MatchA(1, "N<>V"), 0);
  EXPECT_EQ(parser.MatchA(1, "N<>X"), 2);
  EXPECT_EQ(parser.MatchB(1, "N<>V"), 2);
  EXPECT_EQ(parser.MatchA(1, "N<>[X]"), 2);
  EXPECT_EQ(parser.MatchB(1, "N<>[X]"), 0);
}

TEST(PatternSets, AllInSetAndAnyInSet) {
  CParser parser(nullptr);
  struct Case {
    const char* set;
    const char* text;
    int16_t all, any;
  };
  // clang-format off
  const Case cases[] = {
      {"NV", "NNV", 1, 1}, {"NV", "NA", 0, 1}, {"NV", "AB", 0, 0}, {"NV", "", 1, 0},
      {"", "N", 0, 0},     {"\x89" "N", "\x89", 1, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.set << " / " << c.text);
    EXPECT_EQ(parser.AllInSet(c.set, c.text), c.all);
    EXPECT_EQ(parser.AnyInSet(c.set, c.text), c.any);
  }
  EXPECT_EQ(parser.AllInSet(nullptr, "N"), 0);
  EXPECT_EQ(parser.IsLetter("\xA0"
                            "b"),
            1);
  EXPECT_EQ(parser.IsLetter("a"), 0);
  EXPECT_EQ(parser.IsLetter(nullptr), 0);
}

// ---- the replacement applier ----

TEST_F(PatternReplacement, CategoriesGapsAndTheSpan) {
  for (const testing_support::PatternReplacementCase& c : testing_support::PatternReplacementCases()) {
    SCOPED_TRACE(testing::Message() << c.pattern << " with " << c.repl);
    View(c.cats, c.texts);
    const int16_t end = Match(c.pattern, c.start);
    ASSERT_NE(end, 0);
    parser.dirty = 7;
    auto p = Exact(c.pattern);
    auto r = Exact(c.repl);
    EXPECT_EQ(parser.ApplyReplacement(parser.words, parser.cats, c.start, end, p.get(), r.get()), c.dirty);
    EXPECT_EQ(parser.dirty, c.dirty);
    EXPECT_EQ(Cats(parser.cats), c.want);
    EXPECT_EQ(RecordCats(), c.want);
  }
}

TEST_F(PatternReplacement, SetCategoryKeepsThePreviousCategory) {
  View("*NV*");
  in_word* w = parser.words[1];
  EXPECT_EQ(parser.ApplyReplacementA(1, 1, "N", "A"), 0);
  EXPECT_EQ(w->cat, 'A');
  EXPECT_EQ(w->scat, 'N');
  EXPECT_EQ(parser.cats[1], 'A');
  // A segment head keeps its own category in seg_cat.
  w->seg_cat = 'T';
  parser.SetCategory(1, "W");
  EXPECT_EQ(w->cat, 'W');
  EXPECT_EQ(w->scat, 'T');
  EXPECT_EQ(w->seg_cat, 'W');
  // A null replacement clears dirty and changes nothing.
  parser.dirty = 1;
  EXPECT_EQ(parser.ApplyReplacementA(1, 2, "NV", nullptr), 0);
  EXPECT_EQ(parser.dirty, 0);
  EXPECT_EQ(Cats(parser.cats), "*AV*");  // the category string is the caller's to update
}

// Logs the setter calls of the replacement applier.
class LoggingParser : public CParser {
 public:
  LoggingParser() : CParser(nullptr) {}
  void SetGapCategory(int16_t i, const char* t) override {
    log.push_back("gap " + std::to_string(i) + " " + t);
    CParser::SetGapCategory(i, t);
  }
  void BeforeSetCategory(int16_t i, const char* t) override {
    log.push_back("before " + std::to_string(i) + " " + t);
  }
  void SetCategory(int16_t i, const char* t) override {
    log.push_back("set " + std::to_string(i) + " " + t);
    CParser::SetCategory(i, t);
  }
  std::vector<std::string> log;
};

class PatternReplacementSetters : public Viewed<LoggingParser> {};

TEST_F(PatternReplacementSetters, GapRunsUseTheGapSetterAndTheRestTheOrdinaryOne) {
  View("*UBX*");
  parser.ApplyReplacementA(1, 3, "UBX", "@ X");
  EXPECT_EQ(parser.log,
            (std::vector<std::string>{"before 1 @ X", "before 2  X", "set 2  X", "before 3 X", "set 3 X"}));
  parser.log.clear();
  View("*XDdV*");
  parser.ApplyReplacementA(1, 4, "X<DdKk>V", "@$G");
  // The frame's gap setter is the ordinary setter.
  EXPECT_EQ(parser.log, (std::vector<std::string>{"before 1 @$G", "gap 4 G", "set 4 G"}));
  parser.log.clear();
  // A text replacement inside a run is left to the ordinary walk, on the same entry.
  View("*XDVN*");
  parser.ApplyReplacementA(1, 4, "X<D>VN", "@$`#t`G");
  EXPECT_EQ(parser.log,
            (std::vector<std::string>{"before 1 @$`#t`G", "before 3 `#t`G", "before 4 G", "set 4 G"}));
  EXPECT_EQ(Cats(parser.cats), "*XD#G*");
  EXPECT_STREQ(parser.words[3]->tr_cur, "t");
}

TEST_F(PatternReplacement, TextReplacements) {
  struct Case {
    const char* repl;
    unsigned char cat;  // of the entry afterwards
    const char* text;   // at its cursor
  };
  // clang-format off
  const Case cases[] = {
      {"`#abc`", '#', "abc"},
      {"`?abc`", 'N', "abc"},
      {"`@abc`", 'N', "abc"},
      {"`\xA0" "bc`", 'N', "\xA0" "bc"},  // a letter of the alphabet begins the text
      {"`habc`", 'h', "abc"},             // only the Cyrillic letters are letters here
      {"``", 'N', ""},
      // Unterminated: the walk stops before it changes anything.
      {"`#abc", 'N', "old"},
      {"`?", 'N', "old"},
      {"`", 'N', "old"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.repl);
    View("*N*");
    in_word* w = parser.words[1];
    std::strcpy(w->tr_text, "old");
    auto r = Exact(c.repl);
    EXPECT_EQ(parser.ApplyReplacementA(1, 1, "N", r.get()), 0);
    EXPECT_EQ(w->cat, c.cat);
    EXPECT_EQ(parser.cats[1], c.cat);
    EXPECT_EQ(w->scat, c.cat == 'N' ? 0 : 'N');
    EXPECT_STREQ(w->tr_cur, c.text);
  }
}

TEST_F(PatternReplacement, TextReplacementsGoToTheKeyWordAndAreCutToTheirRoom) {
  View("*NNV*");
  in_word* head = parser.words[1];
  in_word* key = parser.words[3];
  head->link_word = key;
  EXPECT_EQ(parser.ApplyReplacementA(1, 2, "NN", "`#ab`Q"), 0);
  EXPECT_EQ(key->cat, '#');
  EXPECT_EQ(key->scat, 'V');
  EXPECT_STREQ(key->tr_cur, "ab");
  EXPECT_EQ(head->cat, 'N');
  EXPECT_STREQ(head->tr_text, "");
  EXPECT_EQ(parser.words[2]->cat, 'Q');
  EXPECT_EQ(Cats(parser.cats), "*#QV*");  // the category string follows the entry

  // At most 80 characters.
  head->link_word = nullptr;
  const std::string long_text(100, 'x');
  auto r = Exact("`?" + long_text + "`");
  parser.ApplyReplacementA(1, 1, "N", r.get());
  EXPECT_EQ(std::string(head->tr_cur), std::string(80, 'x'));

  // A cursor deep in the buffer leaves room for 14 characters.
  std::memset(head->tr_text, 'y', kTrTextSize);
  head->tr_cur = head->tr_text + 240;
  parser.ApplyReplacementA(1, 1, "N", r.get());
  EXPECT_EQ(std::string(head->tr_cur), std::string(14, 'x'));
  EXPECT_EQ(head->tr_text[kTrTextSize - 1], '\0');
  EXPECT_EQ(head->tr_text[239], 'y');

  // A cursor outside its buffer starts over at the buffer.
  head->tr_cur = nullptr;
  parser.ApplyReplacementA(1, 1, "N", "`?new`");
  EXPECT_EQ(head->tr_cur, head->tr_text);
  EXPECT_STREQ(head->tr_text, "new");
}

TEST_F(PatternReplacement, TheWalkStopsAtTheEndOfTheView) {
  View("*" + std::string(598, 'N') + "*");
  ASSERT_EQ(parser.count, 512);
  EXPECT_EQ(parser.ApplyReplacementA(510, 600, "NN", "AAAAAA"), 0);
  EXPECT_EQ(parser.cats[510], 'A');
  EXPECT_EQ(parser.cats[511], 'A');
  EXPECT_EQ(parser.cats[512], 0);
  EXPECT_EQ(next_word(parser.words[511])->cat, 'N');
  EXPECT_EQ(parser.ApplyReplacementA(500, 600, "N<>[*]", "@$X"), 0);
  EXPECT_EQ(parser.cats[500], 'N');
}

// ---- the rule loop ----

TEST(PatternScans, StartsAndBoundsOfTheTables) {
  struct Case {
    rule_table table;
    int16_t start, bound_less;
    bool start_only;
  };
  const Case cases[] = {
      {rule_table::pre_rules_1, 0, 0, false},    {rule_table::pre_rules_2, 0, 0, false},
      {rule_table::pre_rules_3, 0, 1, false},    {rule_table::rules_a_1, 0, 1, false},
      {rule_table::rules_a_2, 0, 1, false},      {rule_table::rules_a_3, 0, 1, false},
      {rule_table::rules_b_1, 0, 1, false},      {rule_table::rules_b_2, 0, 1, false},
      {rule_table::question_rules, 0, 1, false}, {rule_table::post_tests, 1, 1, false},
      {rule_table::bullet_tests, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.table));
    const rule_scan s = scan_of(c.table);
    EXPECT_EQ(s.start, c.start);
    EXPECT_EQ(s.bound_less, c.bound_less);
    EXPECT_EQ(s.start_only, c.start_only);
  }
}

TEST_F(PatternRuleLoop, RowsApplyTheirReplacementsWithoutOverlapAndRebuildAfterARow) {
  struct Case {
    const char* cats;
    rule_table table;
    std::vector<pattern_rule> rows;  // the terminator is added
    const char* want;
  };
  // clang-format off
  const Case cases[] = {
      {"*NNN*", rule_table::rules_a_1, {{"NN", "AA", 0}}, "*AAN*"},
      {"*NNNN*", rule_table::rules_a_1, {{"NN", "AA", 0}}, "*AAAA*"},
      // A blank stays until the row's end; the next row sees the rebuilt view.
      {"*NVNV*", rule_table::rules_a_1, {{"N", " ", 0}, {"VV", "XY", 0}}, "*XY*"},
      {"*VNV*", rule_table::rules_a_1, {{"N", " ", 0}, {"V V", "XYZ", 0}}, "*VV*"},
      // The row's last replacement wrote no blank: the blank stays in the view.
      {"*NAVNV*", rule_table::rules_a_1, {{"N<A>V", "@@ ", 0}, {"A N", "BCD", 0}}, "*NBCDV*"},
      // Only the first two tables start a match at the closing boundary.
      {"*N*", rule_table::pre_rules_1, {{"*", "Q", 0}}, "*NQ"},
      {"*N*", rule_table::rules_a_1, {{"*", "Q", 0}}, "*N*"},
      {"*N*", rule_table::rules_a_1, {{"*N", "QM", 0}}, "QM*"},
      {"*N*", rule_table::post_tests, {{"*N", "QM", 0}}, "*N*"},
      {"*N*", rule_table::post_tests, {{"N", "M", 0}}, "*M*"},
      {"*NV*", rule_table::bullet_tests, {{"V", "M", 0}}, "*NV*"},
      {"*NV*", rule_table::bullet_tests, {{"*N", "QM", 0}}, "QMV*"},
      // A pattern that consumes nothing never matches, so the loop moves on.
      {"*NV*", rule_table::pre_rules_1, {{"<N>", "X", 0}, {"~", "X", 0}}, "*NV*"},
      // A row without a replacement changes nothing.
      {"*NV*", rule_table::pre_rules_1, {{"NV", nullptr, 0}}, "*NV*"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cats);
    View(c.cats);
    std::vector<pattern_rule> table = c.rows;
    table.push_back({nullptr, nullptr, 0});
    EXPECT_EQ(run_rule_table<plain_resumption>(parser, table.data(), scan_of(c.table), action_cases{}),
              std::nullopt);
    EXPECT_EQ(Cats(parser.cats), c.want);
    EXPECT_EQ(RecordCats(), c.want);
  }
  EXPECT_EQ(run_rule_table<plain_resumption>(parser, nullptr, scan_of(rule_table::rules_a_1), action_cases{}),
            std::nullopt);
}

TEST_F(PatternRuleLoop, ActionsChooseWhereTheScanGoesOn) {
  using Resume = rule_resume (*)(int16_t s);
  struct Case {
    const char* label;
    Resume resume;            // given the match's start
    std::vector<int> starts;  // where the first row matched
    const char* want;
    std::optional<int16_t> result;
  };
  // clang-format off
  const Case cases[] = {
      {"replacement", [](int16_t) { return rule_resume::Replacement(); }, {1, 3}, "*AAAA*", std::nullopt},
      {"after", [](int16_t) { return rule_resume::After(); }, {1, 3}, "*NNNN*", std::nullopt},
      {"from the second", [](int16_t s) { return rule_resume::At(static_cast<int16_t>(s + 1)); }, {1, 2, 3}, "*NNNN*",
       std::nullopt},
      // At or before the start, the scan goes on at the entry after it.
      {"at the start", [](int16_t s) { return rule_resume::At(s); }, {1, 2, 3}, "*NNNN*", std::nullopt},
      {"far back", [](int16_t) { return rule_resume::At(-100); }, {1, 2, 3}, "*NNNN*", std::nullopt},
      {"row end", [](int16_t) { return rule_resume::RowEnd(); }, {1}, "*NNNN*", std::nullopt},
      {"pass end", [](int16_t) { return rule_resume::PassEnd(7); }, {1}, "*NNNN*", 7},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    View("*NNNN*");
    std::vector<int> starts;
    std::vector<std::pair<int, int>> others;
    const pattern_rule table[] = {
        {"NN", "AA", 4}, {"[NA]*", "B*", 0}, {"*[NA]", nullptr, 9}, {nullptr, nullptr, 0}};
    const auto action = [&](const pattern_rule& row, int16_t s, int16_t e) {
      if (row.op == 4) {
        starts.push_back(s);
        EXPECT_EQ(e, s + 1);
        return c.resume(s);
      }
      others.emplace_back(s, e);
      return rule_resume::After();
    };
    EXPECT_EQ(run_rule_table<plain_resumption>(parser, table, scan_of(rule_table::rules_a_1), action),
              c.result);
    EXPECT_EQ(starts, c.starts);
    if (c.result) {
      EXPECT_EQ(Cats(parser.cats), c.want);
      EXPECT_TRUE(others.empty());
    } else {
      // Row 2 has no action number and is not offered to the action; row 3 is.
      EXPECT_EQ(Cats(parser.cats), std::string(c.want).substr(0, 4) + "B*");
      EXPECT_EQ(others, (std::vector<std::pair<int, int>>{{0, 1}}));
    }
  }
}

// A replacement followed by a resumption at the match's last entry: a chain of matches
// that share their ends is rewritten link by link; the plain replacement skips every other.
TEST_F(PatternRuleLoop, AReplacementCanGoOnAtTheLastEntryOfItsMatch) {
  struct Case {
    const char* label;
    bool at_last;
    std::vector<int> starts;
    const char* want;
  };
  const Case cases[] = {
      {"replacement, then at the last", true, {1, 2, 3}, "*NAAA*"},
      {"replacement, then after", false, {1, 3}, "*NANA*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    View("*NNNN*");
    std::vector<int> starts;
    const pattern_rule table[] = {{"[NA]N", "@A", 4}, {nullptr, nullptr, 0}};
    const auto action = [&](const pattern_rule&, int16_t s, int16_t e) {
      starts.push_back(s);
      return c.at_last ? rule_resume::ReplacementAt(e) : rule_resume::Replacement();
    };
    EXPECT_EQ(run_rule_table<plain_resumption>(parser, table, scan_of(rule_table::rules_a_2), action),
              std::nullopt);
    EXPECT_EQ(starts, c.starts);
    EXPECT_EQ(Cats(parser.cats), c.want);
  }
  // At or before the match's start, the scan still moves on.
  View("*NNNN*");
  const pattern_rule table[] = {{"N", "N", 4}, {nullptr, nullptr, 0}};
  int calls = 0;
  const auto back = [&](const pattern_rule&, int16_t s, int16_t) {
    ++calls;
    return rule_resume::ReplacementAt(static_cast<int16_t>(s - 1));
  };
  EXPECT_EQ(run_rule_table<plain_resumption>(parser, table, scan_of(rule_table::rules_a_2), back),
            std::nullopt);
  EXPECT_EQ(calls, 4);
}

TEST_F(PatternRuleLoop, AnActionThatShortensTheSentenceEndsTheScanInTime) {
  View("*NNNNNN*");
  const pattern_rule table[] = {{"N", nullptr, 1}, {nullptr, nullptr, 0}};
  int calls = 0;
  const auto action = [&](const pattern_rule&, int16_t s, int16_t) {
    ++calls;
    // Deletes everything after the match and rebuilds: the bound shrinks with count.
    for (int i = s + 1; i < parser.count - 1; ++i) parser.words[i]->cat = ' ';
    parser.Rebuild();
    return rule_resume::After();
  };
  EXPECT_EQ(run_rule_table<plain_resumption>(parser, table, scan_of(rule_table::rules_a_1), action),
            std::nullopt);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Cats(parser.cats), "*N*");
}

TEST_F(PatternRuleLoop, ASentenceLongerThanTheViewIsScannedToTheViewsEnd) {
  View("*" + std::string(598, 'N') + "*");
  const pattern_rule table[] = {{"N", "A", 0}, {"A*", "BB", 0}, {nullptr, nullptr, 0}};
  EXPECT_EQ(run_rule_table<plain_resumption>(parser, table, scan_of(rule_table::pre_rules_1), action_cases{}),
            std::nullopt);
  EXPECT_EQ(parser.count, 512);
  EXPECT_EQ(Cats(parser.cats), "*" + std::string(511, 'A'));
  EXPECT_EQ(next_word(parser.words[511])->cat, 'N');
}

}  // namespace
}  // namespace pexora
