// The word-sense actions of the first pre-rule table: verbs that take another translation
// by the kind of their object, class choices by the word beside, relative words.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/parser/parser.h"
#include "engine/rules/rule_actions.h"
#include "engine/rules/rule_tables.h"
#include "kernel/word_record.h"
#include "tests/support/first_table_cases.h"

namespace pexora {
namespace {

using testing_support::FirstTable;
using testing_support::RowNumbered;
using testing_support::RunRow;
using testing_support::SetBit;
using testing_support::SetTranslation;
using how = rule_resume::how;
using Case = FirstTable::Case;
using T = FirstTable;
using Step = FirstTable::Step;

// Each test builds short sentences, sets grammar bits and translations on them, and compares the
// categories and translations found after a row has run. Lists of cases go to the inherited Run;
// Row serves the tests that run one row at a time and look at the sentence in between.
class SenseActions : public FirstTable {
 protected:
  // Runs one row of the first table through the rule loop with the table's cases.
  void Row(int number) {
    // The row, the scan and the cases are taken from the same table, so the case number in a row
    // is looked up among the cases it was written for.
    const action_cases first = pre_rules_1_cases();
    // The result asked of each row run here is an empty optional. What the row did to the words is
    // left to the caller, which reads the records afterwards.
    EXPECT_EQ(RunRow(parser, RowNumbered(pre_rules_1, number), scan_of(rule_table::pre_rules_1), first),
              std::nullopt);
  }
};

// Every word starts with the translation "old"; the object (entry 3) gets the bits.
Step object(std::vector<std::pair<int, int>> bits) {
  // The bits are captured by copy because the step runs later, when the argument list of this call
  // is gone. An empty list is allowed and gives the translations alone, which the cases without a
  // gate use.
  return [bits](T& t) {
    // The bounds leave out the boundaries at both ends: *VTN* has five entries, so entries 1, 2
    // and 3 get the text. A check can then tell a translation that a row wrote from one that it
    // left alone.
    for (int i = 1; i + 1 < t.parser.count; ++i) SetTranslation(t.W(i), "old");
    // Entry 3 is fixed, so this setup suits three-word sentences such as VTN and NPN. In a
    // two-word AN it would be the closing boundary, which is why the "caustic" cases bring setups
    // of their own.
    for (const auto& [set, bit] : bits) SetBit(t.W(3), set, bit);
  };
}

// The step keeps the pointer and not a copy of the text, so the text must live until the cases
// have run. String literals do, and the senses in the verb list are literals too.
Step translation(int i, const char* text) {
  return [i, text](T& t) { EXPECT_STREQ(t.R(i)->tr_cur, text); };
}

// The verb (entry 1) is followed by an article and its object.
TEST_F(SenseActions, VerbsTakeTheSenseOfTheirObject) {
  // The gate is the set of object bits under which the row gives the sense. Three cases are made
  // from each line, so another verb needs no more than its own line here.
  struct Verb {
    int row;
    const char* verb;
    std::vector<std::pair<int, int>> gate;
    const char* sense;
  };
  // clang-format off
  const Verb verbs[] = {
      {637, "shadows", {{1, 10}}, "follow"},     {638, "panned", {{1, 10}}, "criticize"},
      {642, "mugs", {{1, 10}}, "pilfer"},        {644, "mug", {{4, 6}}, "study"},
      {645, "mugged", {{4, 7}}, "study"},        {647, "raises", {{4, 21}}, "breed"},
      {648, "broils", {{1, 2}}, "cook"},         {652, "checked", {{4, 19}}, "control"},
      {654, "confine", {{2, 17}}, "imprison"},   {655, "crunches", {{1, 2}}, "eat"},
      {656, "bloated", {{1, 2}}, "preserve"},    {657, "ferrets", {{4, 21}}, "hunt"},
      {659, "dusted", {{4, 28}}, "clean"},       {660, "grows", {{4, 21}}, "breed"},
      {661, "grow", {{1, 4}}, "plant"},          {662, "hailed", {{1, 10}}, "greet"},
      {663, "hanged", {{1, 10}}, "kill"},        {664, "jugs", {{1, 4}}, "boil"},
      {665, "lapped", {{4, 9}}, "drink"},        {666, "mastered", {{4, 7}}, "learn"},
      {668, "scalds", {{1, 2}}, "cook"},         {669, "seized", {{4, 24}}, "capture"},
      {670, "STEWED", {{1, 4}}, "cook"},
  };
  // clang-format on
  std::vector<Case> cases;
  // The three cases of a verb differ in the gate or in the verb. For row 637, "shadows" with E1.10
  // becomes "follow", "shadows" without the bit keeps "old", and "sees" with the bit keeps "old"
  // as well.
  for (const Verb& v : verbs) {
    // The gate decides the resumption and the verb does not: this case and the one with "sees"
    // both expect how::after, while the case without bits expects how::replacement.
    cases.push_back({v.verb,
                     v.row,
                     "VTN",
                     1,
                     {v.verb, "the", "thing"},
                     object(v.gate),
                     "VTN",
                     how::after,
                     -1,
                     translation(1, v.sense)});
    // Without the gate nothing changes and the view is not rebuilt.
    cases.push_back({v.verb,
                     v.row,
                     "VTN",
                     1,
                     {v.verb, "the", "thing"},
                     [](T& t) {
                       object({})(t);
                       // The record changes after the view was built, so the queue has an A where
                       // the view still has its T. A rebuild would carry the A into the view; VAN
                       // in the records next to *VTN* in the view shows that there was none.
                       t.W(2)->cat = 'A';
                     },
                     "VAN",
                     how::replacement,
                     -1,
                     [](T& t) {
                       EXPECT_STREQ(t.R(1)->tr_cur, "old");
                       EXPECT_EQ(t.Cats(), "*VTN*");
                     }});
    // Another verb passes the gate and keeps its translation; the view is rebuilt.
    cases.push_back({v.verb,
                     v.row,
                     "VTN",
                     1,
                     {"sees", "the", "thing"},
                     object(v.gate),
                     "VTN",
                     how::after,
                     -1,
                     translation(1, "old")});
  }
  Run(cases);
}

// The two-bit fields hold 1 only with the upper bit clear.
TEST_F(SenseActions, AFieldGateWantsItsUpperBitClear) {
  // Bits 2 and 3 of set 1 are read as one number: E1.2 alone is 1, E1.3 alone is 2, both together
  // are 3. Row 648 wants 1, so a test of E1.2 alone would wrongly accept the 3 of the second case.
  const Case cases[] = {
      {"field 1",
       648,
       "VTN",
       1,
       {"broil", "a", "fish"},
       object({{1, 2}}),
       "VTN",
       how::after,
       -1,
       translation(1, "cook")},
      {"field 3",
       648,
       "VTN",
       1,
       {"broil", "a", "fish"},
       object({{1, 2}, {1, 3}}),
       "VTN",
       how::replacement,
       -1,
       translation(1, "old")},
      {"field 2",
       648,
       "VTN",
       1,
       {"broil", "a", "fish"},
       object({{1, 3}}),
       "VTN",
       how::replacement,
       -1,
       translation(1, "old")},
  };
  Run(cases);
}

// The further choices: a word that takes the sense only with more bits, or by its tense.
TEST_F(SenseActions, FurtherChoicesOfTheSenseTable) {
  // Adds a tense on the verb to the setup of object, for row 655. There "gobble" gives "ate" at
  // tense 1 and "eat" at 0, while "gobbled" gives "ate" at 1 and keeps "old" at 2.
  const auto tense = [](int n, std::vector<std::pair<int, int>> bits) {
    return [n, bits](T& t) {
      object(bits)(t);
      t.W(1)->tense = static_cast<uint8_t>(n);
    };
  };
  // clang-format off
  const Case cases[] = {
      {"confined, a person only", 654, "VTN", 1, {"confined", "the", "man"}, object({{1, 10}}), "VTN", how::after,
       -1, translation(1, "old")},
      {"confined, a criminal person", 654, "VTN", 1, {"confined", "the", "man"}, object({{1, 10}, {2, 17}}), "VTN",
       how::after, -1, translation(1, "imprison")},
      {"confine, a person", 654, "VTN", 1, {"confine", "the", "man"}, object({{1, 10}}), "VTN", how::after, -1,
       translation(1, "imprison")},
      {"masters, no person", 666, "VTN", 1, {"masters", "the", "language"}, object({{4, 7}}), "VTN", how::after, -1,
       translation(1, "old")},
      {"masters, a person", 666, "VTN", 1, {"masters", "the", "language"}, object({{4, 7}, {1, 10}}), "VTN",
       how::after, -1, translation(1, "learn")},
      {"gobble in the past", 655, "VTN", 1, {"gobble", "the", "food"}, tense(1, {{1, 2}}), "VTN", how::after, -1,
       translation(1, "ate")},
      {"gobble otherwise", 655, "VTN", 1, {"gobble", "the", "food"}, tense(0, {{1, 2}}), "VTN", how::after, -1,
       translation(1, "eat")},
      {"gobbled in the past", 655, "VTN", 1, {"gobbled", "the", "food"}, tense(1, {{1, 2}}), "VTN", how::after, -1,
       translation(1, "ate")},
      {"gobbled otherwise", 655, "VTN", 1, {"gobbled", "the", "food"}, tense(2, {{1, 2}}), "VTN", how::after, -1,
       translation(1, "old")},
      {"flat, an apartment", 658, "NPN", 1, {"flat", "in", "town"}, object({{4, 24}}), "NPN", how::after, -1,
       translation(1, "apartment")},
      {"caustic, a remark", 650, "AN", 1, {"caustic", "remark"}, [](T& t) {
         // The noun is entry 2 in this sentence, so its bit goes there. The next case leaves the
         // bit out and still expects how::after, unlike the verbs above, where a closed gate ends
         // in how::replacement.
         SetTranslation(t.W(1), "old");
         SetBit(t.W(2), 1, 11);
       }, "AN", how::after, -1, translation(1, "sarcastic")},
      {"caustic, no gate", 650, "AN", 1, {"caustic", "soda"}, [](T& t) { SetTranslation(t.W(1), "old"); }, "AN",
       how::after, -1, translation(1, "old")},
      {"chase, an animal", 651, "VTN", 1, {"chase", "a", "fox"}, object({{4, 21}}), "VTN", how::after, -1,
       translation(1, "hunt")},
  };
  // clang-format on
  Run(cases);
}

// A noun with both E1.10 and E4.6 after "mugs": row 642 writes "pilfer" in its scan and
// row 644, scanned later, writes "study" over it.
TEST_F(SenseActions, MugsWithBothBitsEndsWithStudy) {
  // The start text "mug" differs from both results, so each of the two rows is seen to have
  // written its own word.
  Sentence("VTN", {"mugs", "a", "student"});
  SetTranslation(W(1), "mug");
  SetBit(W(3), 1, 10);
  Row(642);
  EXPECT_STREQ(Order()[1]->tr_cur, "pilfer");
  // E4.6 is added between the two rows and E1.10 stays set. The noun therefore has both bits when
  // row 644 runs, and "study" replaces the "pilfer" that row 642 has just written.
  SetBit(W(3), 4, 6);
  Row(644);
  EXPECT_STREQ(Order()[1]->tr_cur, "study");
}

// The bit goes on a neighbour and the category of the listed word changes. In row 646, E1.2 on the
// first noun turns the E of "bloated" into C; without it NXE stays. The text counts too: in row
// 671 "tree" stays N although the noun before it has E1.10.
TEST_F(SenseActions, ClassChoicesByTheWordBeside) {
  const auto bits_of = [](int i, std::vector<std::pair<int, int>> bits) {
    return [i, bits](T& t) {
      for (const auto& [set, bit] : bits) SetBit(t.W(i), set, bit);
    };
  };
  // clang-format off
  const Case cases[] = {
      {"140 an animate", 639, "AN", 1, {"attractive"}, bits_of(2, {{1, 9}}), "FN"},
      {"140 a thing", 639, "AN", 1, {"attractive"}, bits_of(2, {}), "AN"},
      {"141", 640, "VTN", 1, {"baste"}, bits_of(3, {{1, 8}}), "MTN"},
      {"142", 641, "VTN", 1, {"baste"}, bits_of(3, {{4, 25}}), "FTN"},
      {"144", 643, "VTN", 1, {"bear"}, bits_of(3, {{1, 10}}), "MTN"},
      {"147", 646, "NXE", 1, {"", "", "bloated"}, bits_of(1, {{1, 2}}), "NXC"},
      {"147 no food", 646, "NXE", 1, {"", "", "bloated"}, bits_of(1, {}), "NXE", how::replacement},
      {"154", 653, "VTN", 1, {"", "", "purl"}, bits_of(1, {{4, 9}}), "VTM"},
      {"168", 667, "NXN", 1, {"", "", "pansy"}, bits_of(1, {{1, 10}}), "NXM"},
      {"172", 671, "NXN", 1, {"", "", "tope"}, bits_of(1, {{1, 10}}), "NXC"},
      {"172 another word", 671, "NXN", 1, {"", "", "tree"}, bits_of(1, {{1, 10}}), "NXN"},
  };
  // clang-format on
  Run(cases);
}

TEST_F(SenseActions, OtherTranslations) {
  // The gates lie on different entries, so each triple names entry, set and bit: {1, 1, 10} is
  // E1.10 on entry 1. Row 673 needs this, since "whose" takes E1.10 on the noun after "which" as
  // well as a bit on the noun before it.
  const auto setup = [](std::vector<std::tuple<int, int, int>> bits) {
    return [bits](T& t) {
      for (int i = 1; i + 1 < t.parser.count; ++i) SetTranslation(t.W(i), "old");
      for (const auto& [i, set, bit] : bits) SetBit(t.W(i), set, bit);
    };
  };
  // clang-format off
  const Case cases[] = {
      {"150 a person's career", 649, "NTN", 1, {"", "a", "career"}, setup({{1, 1, 10}}), "NTN", how::after, -1,
       translation(3, "job")},
      {"150 a pronoun's career", 649, "RTN", 1, {"", "a", "career"}, setup({}), "RTN", how::after, -1,
       translation(3, "job")},
      {"173", 672, "VPN", 1, {"married", "with", "man"}, setup({{3, 1, 10}}), "VPN", how::after, -1,
       translation(2, "to")},
      {"173 no person", 672, "VPN", 1, {"married", "with", "money"}, setup({}), "VPN", how::replacement, -1,
       translation(2, "old")},
      {"177 a person's", 673, "NQN", 1, {"man", "which", "son"}, setup({{1, 1, 10}, {3, 1, 10}}), "NQN", how::after,
       -1, translation(2, "whose")},
      {"177 which of a kind", 673, "NQN", 1, {"firm", "which", "boss"}, setup({{1, 1, 8}, {3, 1, 10}}), "NQN",
       how::after, -1, translation(2, "whose")},
      {"177 no person after", 673, "NQN", 1, {"man", "which", "car"}, setup({{1, 1, 10}}), "NQN", how::replacement,
       -1, translation(2, "old")},
      {"178", 674, "NQV", 1, {"man", "which", "runs"}, setup({{1, 1, 10}}), "NQV", how::after, -1,
       translation(2, "who")},
      {"179", 675, "NQV", 1, {"car", "which", "runs"}, setup({}), "NQV", how::after, -1, translation(2, "that")},
      {"179 a person", 675, "NQV", 1, {"man", "which", "runs"}, setup({{1, 1, 10}, {1, 1, 8}}), "NQV", how::after,
       -1, translation(2, "old")},
      {"180 years", 676, "PHN", 1, {"since", "ten", "years"}, setup({}), "PHN", how::after, -1,
       translation(1, "for the past")},
      {"180 days", 676, "PHN", 1, {"since", "ten", "days"}, setup({}), "PHN", how::after, -1,
       translation(1, "old")},
      {"181", 677, "PHN", 1, {"since the last", "ten", "years"}, setup({}), "PHN", how::after, -1,
       translation(1, "for the past")},
  };
  // clang-format on
  Run(cases);
}

// Rows 636 and 678 to 681 have actions of no case and no replacement: they change nothing.
TEST_F(SenseActions, RowsWithoutACaseChangeNothing) {
  // Pairs a row with the categories of a sentence that its pattern matches.
  struct Plain {
    int row;
    const char* middle;
  };
  for (const Plain& p : {Plain{636, "NVTNA"}, Plain{678, "NVTNA"}, Plain{679, "NVTNA"}, Plain{680, "NVTNA"},
                         Plain{681, "NVN"}}) {
    SCOPED_TRACE(p.row);
    Sentence(p.middle);
    // Every view entry is tried as the start of a match. Without this proof a row that matches
    // nowhere would leave the sentence unchanged too, and the test would pass for the wrong
    // reason.
    bool matches = false;
    for (int16_t at = 0; at < parser.count; ++at) {
      matches = matches || parser.Match(parser.words, parser.cats, at, parser.count,
                                        RowNumbered(pre_rules_1, p.row).pattern) != 0;
    }
    // A failed assertion leaves the test function, so the rows after this one are not tried.
    ASSERT_TRUE(matches);
    // Gives the row something to spoil: a known translation on the second word, and on the third a
    // bit that opens the gate of several other rows of the table.
    SetTranslation(W(2), "old");
    SetBit(W(3), 1, 10);
    Row(p.row);
    EXPECT_EQ(Records(), std::string("*") + p.middle + "*");
    EXPECT_STREQ(Order()[2]->tr_cur, "old");
  }
}

}  // namespace
}  // namespace pexora
