// The last rule pass: its two tables checked as data, the loop of its second table, the
// cases of both tables on hand-built views, and the pass as a whole with its "g" words
// and "&" letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/parser/parser.h"
#include "engine/rules/rule_actions.h"
#include "engine/rules/rule_tables.h"
#include "kernel/grammar.h"
#include "kernel/word_record.h"
#include "tests/support/queue_checks.h"
#include "tests/support/rule_rows.h"

namespace pexora {
namespace {

using testing_support::DeclaredRows;
using testing_support::ExpectRow;
using testing_support::MalformedRows;
using testing_support::RowCount;
using testing_support::RowNumbered;
using testing_support::SetBit;
using testing_support::SetTranslation;
using testing_support::Sound;
using testing_support::WrittenRow;
using how = rule_resume::how;

// The sampled rows are compared in their written form, escapes included, because those are the
// rows a slip in a literal would damage without a compile error. The first and last rows of the
// second table pin its numbering as well: a row added or dropped in between would move row 121
// away from its place.
TEST(RulesBTables, RowCountsAndTheRowsWithEscapes) {
  EXPECT_EQ(RowCount(rules_b_1), DeclaredRows(rules_b_1));
  EXPECT_EQ(RowCount(rules_b_2), DeclaredRows(rules_b_2));
  // clang-format off
  const WrittenRow first[] = {
      {1, R"([ZGA][VXUxY][VEeu])", nullptr, 3},
      {4, R"([JD]\x81)", nullptr, 11},
      {6, R"(XdBV)", R"( DU)", 6},
      {7, R"(~MX<KD>B[VXY])", R"(@ $U)", 0},
      {18, R"(\x81<dD>O)", nullptr, 25},
      {19, R"(\x83<dD>O)", nullptr, 26},
      {32, R"(Q[RS\x89]V<$>\x8F)", R"(q)", 0},
      {33, R"(x<KkDd,>V)", nullptr, 45},
  };
  // clang-format on
  for (const WrittenRow& row : first) ExpectRow(RowNumbered(rules_b_1, row.number), row);
  // Every row of the second table that holds a byte above 0x7E or a double quote, and
  // its first and last rows.
  // clang-format off
  const WrittenRow second[] = {
      {1, R"(*<NEPD,C>,X)", nullptr, 74},
      {17, R"(N~<V>\xA3)", nullptr, 73},
      {43, R"(\xA3E)", nullptr, 21},
      {48, R"([*Jj;:]<,CP>[\x89NiIW?S]<PAD>E)", nullptr, 21},
      {49, R"([*Jj;:][\x89NiIW?S],<PAD>,E)", nullptr, 21},
      {50, R"([Jj*t;][#?N\x89]<NP,>E)", nullptr, 21},
      {51, R"(=[\x89N]E)", nullptr, 21},
      {52, R"(=E[WN\x89])", nullptr, 21},
      {61, R"(J~<|JQ>\x83)", nullptr, 88},
      {63, R"(~[bBL]V~<jJUbB|=^\xA3>[C,]<KD>V)", nullptr, 7},
      {86, R"(L<m\x83>Np)", nullptr, 37},
      {87, R"([Qq][RN\x89N]V<$>\x8F)", nullptr, 95},
      {90, R"(\x83V)", nullptr, 49},
      {95, R"(V<dDAK,\"'>[*Bp|-j;XgG])", nullptr, 50},
      {99, R"([X\x83]<KD>d)", nullptr, 55},
      {100, R"(~Uk<DWNRSMP>[xXYVU\x83GgEe])", nullptr, 53},
      {112, R"(,\x89<$>,X)", nullptr, 79},
      {113, R"([\x89?],[XV])", nullptr, 79},
      {116, R"(`if`\x81<$>V)", nullptr, 80},
      {121, R"(\x8B)", R"(O)", 0},
  };
  // clang-format on
  for (const WrittenRow& row : second) ExpectRow(RowNumbered(rules_b_2, row.number), row);
  // Row 43 is two bytes: an escape that swallowed the "E" would leave one.
  EXPECT_EQ(std::string(RowNumbered(rules_b_2, 43).pattern), std::string("\xA3") + "E");
  // "E" is a hexadecimal digit and C++ sets no limit on the digits of a hex escape, so "\xA3E" in
  // one literal would be read as a single escape. The expected value is therefore joined from two
  // strings, and the hand-built sentences further down split literals such as "\x83" "dO" for the
  // same reason.
  EXPECT_EQ(std::strlen(RowNumbered(rules_b_2, 43).pattern), 2u);
}

// Both tables as data: every pattern readable whole, every replacement readable over its
// pattern, every row with a replacement, an action or both, and every action number with
// its case or one of the numbers that have none and act as action 0; no case goes unused.
TEST(RulesBTables, EveryRowIsWellFormedAndEveryActionNumberHasItsCase) {
  // One table with the case list that serves it. without_case names the action numbers that rows
  // do use but for which a lookup has to come back empty; a new row with such a number needs an
  // entry here, or the test below reports it.
  struct Table {
    const char* name;
    const pattern_rule* rows;
    int count;
    action_cases cases;
    std::vector<int> without_case;
  };
  const Table tables[] = {
      {"rules_b_1", rules_b_1, DeclaredRows(rules_b_1), rules_b_1_cases(), {}},
      {"rules_b_2", rules_b_2, DeclaredRows(rules_b_2), rules_b_2_cases(), {47, 63, 79}},
  };
  for (const Table& t : tables) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(MalformedRows(t.rows), std::vector<int>{});
    // Collects the action numbers met in the rows, duplicates included, since it is only searched.
    // The second loop needs it complete, so it is filled over the whole table before any case is
    // looked at.
    std::vector<int> used;
    for (int i = 0; i < t.count; ++i) {
      const pattern_rule& row = t.rows[i];
      SCOPED_TRACE(i + 1);
      // A row with neither a replacement nor an action would match and then change nothing.
      EXPECT_TRUE(row.replacement != nullptr || row.op != 0);
      // Rows that act through a case alone have a null replacement, which counts as well formed,
      // so no exception is needed for them here.
      EXPECT_TRUE(replacement_well_formed(row.pattern, row.replacement));
      if (row.op == 0) continue;
      used.push_back(row.op);
      const bool none =
          std::find(t.without_case.begin(), t.without_case.end(), row.op) != t.without_case.end();
      // Two booleans that must differ: either the number has a case or it is listed as having
      // none. For action 79 of the second table the lookup gives false and the list gives true,
      // which passes; a listed number that later gains a case fails just like an unlisted one
      // without a case.
      EXPECT_NE(find_case(t.cases, row.op) != nullptr, none) << "action " << static_cast<int>(row.op);
    }
    for (std::size_t i = 0; i < t.cases.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(t.cases[i].op));
      if (i > 0) {
        // Strictly rising numbers rule out two cases for one action as well as a wrong order, so a
        // new case has to be put in at its sorted place and not at the end.
        EXPECT_LT(t.cases[i - 1].op, t.cases[i].op);
      }
      // The opposite direction of the check above: a case whose last row was removed shows up here
      // and has to go with it.
      EXPECT_NE(std::find(used.begin(), used.end(), t.cases[i].op), used.end());
    }
  }
}

// The accepted and refused forms side by side. Each "$" needs a gap in angle brackets of its own
// in the pattern, and a text in backquotes has to be closed, though it may be empty. A null
// replacement is fine with a pattern, while a replacement without a pattern is refused.
TEST(RulesBTables, ReplacementsAreCheckedOverTheirPatterns) {
  EXPECT_TRUE(replacement_well_formed("UBX", nullptr));
  EXPECT_TRUE(replacement_well_formed("X<DdKk>V", "@$G"));
  EXPECT_TRUE(replacement_well_formed("N", "`Nhouse`"));
  EXPECT_TRUE(replacement_well_formed("N", "``"));
  EXPECT_FALSE(replacement_well_formed("N", "`Nhouse"));
  EXPECT_FALSE(replacement_well_formed("N", "`"));
  EXPECT_FALSE(replacement_well_formed("NV", "@$V"));    // no gap for the "$"
  EXPECT_FALSE(replacement_well_formed("N<V>V", "$$"));  // one gap, two "$"
  EXPECT_FALSE(replacement_well_formed(nullptr, "$"));
}

// An open question parser over the application's sentence queue.
class RulesB : public testing_support::SentenceView<CEnQuestionParser> {
 protected:
  // Row `number` of table 1 or 2 through that table's loop over the view.
  std::optional<int16_t> RunRowOf(int table, int number) {
    // Numbers are those of the written tables and start at 1. Any table value other than 1 selects
    // the second table here, as it does in RunCases.
    const pattern_rule& row = RowNumbered(table == 1 ? rules_b_1 : rules_b_2, number);
    // The row is copied into a table of its own, closed by an empty row, so the real loop, scan
    // and cases run while no neighbouring row can touch the sentence. The two tables need
    // different resumption types, because a replacement goes on at a different place in each.
    const pattern_rule rows[] = {row, {nullptr, nullptr, 0}};
    if (table == 1)
      return run_rule_table<plain_resumption>(parser, rows, scan_of(rule_table::rules_b_1),
                                              rules_b_1_cases());
    return run_rule_table<overlapping_resumption>(parser, rows, scan_of(rule_table::rules_b_2),
                                                  rules_b_2_cases());
  }
};

// One row's case on a hand-built sentence: the row matches s..e, and its case changes what
// it should and says where the scan goes on.
struct CaseRow {
  // Starts with the row's action number where it has one: "11" stands on row 4 of the first table,
  // whose action is 11. In the rest of a name E7.6 means bit 6 of grammar set 7, as SetBit(w, 7,
  // 6) writes it, and S1.0 means bit 0 of sem[1].
  const char* name;
  int table;
  int row;
  const char* middle;
  // Positions in the view, where 0 is the opening "*" and the first middle word is 1. A match may
  // take in either boundary: "N&NN" matched from 0 to 5 covers both, while "VD" matched from 1 to
  // 3 ends on the closing one.
  int16_t s;
  int16_t e;
  // Runs after the sentence is built and before the match is tried, so it can give the words the
  // bits, texts and numbers that the case looks for. It is called without a test for null and must
  // be given.
  std::function<void(RulesB&)> setup;
  // What the case alone leaves behind. Where the case answers that the replacement is to be
  // applied, the replacement has not happened yet, so these letters are still the old ones.
  const char* records;  // the middle afterwards
  how resume = how::after;
  // Runs last and may be null. It looks at fields that the category letters do not show, such as
  // tense, links and translations.
  std::function<void(RulesB&)> check = nullptr;
  int16_t kind = '.';
  // Compared only when resume is how::at; for the other answers the value is not looked at.
  int16_t at = 0;  // the position of a resumption at one
};

// Runs each case directly, without the table loop. That separates what a case does from what the
// loop does with its answer: "6 inflected" expects how::replacement with the sentence still
// "XdBV", although row 6 has a replacement. Rows whose replacement itself matters go through
// RunRowOf instead.
void RunCases(RulesB& t, const std::vector<CaseRow>& cases) {
  for (const CaseRow& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " (table " << c.table << ", row " << c.row << ")");
    t.Sentence(c.middle);
    c.setup(t);
    t.parser.kind = c.kind;
    const pattern_rule& row = RowNumbered(c.table == 1 ? rules_b_1 : rules_b_2, c.row);
    // Proves that the row really matches s..e on this sentence, so a case is never tried on a
    // range its row could not deliver. Being an ASSERT, a failure leaves RunCases at once and the
    // remaining cases of the list are not run.
    ASSERT_EQ(t.parser.Match(t.parser.words, t.parser.cats, c.s, t.parser.count, row.pattern), c.e);
    const rule_resume r = c.table == 1 ? run_case(rules_b_1_cases(), t.parser, row.op, c.s, c.e)
                                       : run_case(rules_b_2_cases(), t.parser, row.op, c.s, c.e);
    EXPECT_EQ(r.kind, c.resume);
    if (c.resume == how::at) {
      EXPECT_EQ(r.value, c.at);
    }
    EXPECT_EQ(t.Records(), std::string("*") + c.records + "*");
    // The letters alone would not show a damaged queue. Several cases move, drop or relabel
    // records, so the links are checked after each one.
    EXPECT_TRUE(Sound(*t.q()));
    if (c.check) c.check(t);
  }
}

// The setup for sentences that need nothing beyond their letters. It has to be a real function,
// because RunCases calls setup unconditionally and an empty std::function would throw.
auto none = [](RulesB&) {};

// Words built by Sentence have sources such as "w1" and "w4", so a case that asks for a certain
// word, like "one" or "if", needs that text put in place first. The text has to fit the field,
// since strcpy copies it whole.
void Src(in_word* w, const char* text) { std::strcpy(w->src, text); }

// Most actions appear at least twice, once with their condition met and once with one part of it
// missing. The second entry is what shows that the condition is needed, so a changed case should
// keep both kinds of entry.
TEST_F(RulesB, TheCasesOfTheFirstTable) {
  const std::vector<CaseRow> cases = {
      {"3 Z by scat", 1, 1, "ZVV", 1, 3, none, "NVV"},
      {"3 Z with N in its translation", 1, 1, "ZVV", 1, 3,
       [](RulesB& t) {
         // scat is moved to another letter, so that the "N" inside "aNb" is what turns the word
         // into a noun and not the scat used by the entry before.
         t.W(1)->scat = 'G';
         SetTranslation(t.W(1), "aNb");
       },
       "NVV"},
      {"3 A stays", 1, 1, "AVV", 1, 3, none, "AVV"},
      {"4", 1, 2, "HANV", 1, 4, none, "AANV"},
      {"4 plural", 1, 2, "HANV", 1, 4, [](RulesB& t) { t.W(3)->number = 1; }, "HANV"},
      {"4 S1.0", 1, 2, "HANV", 1, 4, [](RulesB& t) { t.W(3)->sem[1] = 1; }, "HANV"},
      {"5", 1, 3, "AA", 1, 2,
       [](RulesB& t) {
         t.W(1)->sem[0] = 1u << 31;
         t.W(2)->sem[0] = 1u << 31;
       },
       "aA"},
      {"5 one only", 1, 3, "AA", 1, 2, [](RulesB& t) { t.W(1)->sem[0] = 1u << 31; }, "AA"},
      {"6 inflected", 1, 6, "XdBV", 1, 4,
       [](RulesB& t) {
         // The person is what decides. With the same "is" but no person, the next entry expects
         // the scan simply to go on, without the replacement.
         t.W(1)->person = 3;
         SetTranslation(t.W(1), "is");
       },
       "XdBV", how::replacement},
      {"6 not inflected", 1, 6, "XdBV", 1, 4, [](RulesB& t) { SetTranslation(t.W(1), "is"); }, "XdBV"},
      {"8", 1, 8, "&A,E", 1, 4, [](RulesB& t) { t.W(1)->scat = 'N'; }, "NA,E"},
      {"9", 1, 9, "A&N", 1, 3, [](RulesB& t) { t.W(2)->scat = 'C'; }, "ACN"},
      {"10", 1, 10, "&O", 1, 2, none, "CO"},
      {"10 changed before", 1, 10, "&O", 1, 2, [](RulesB& t) { t.W(1)->scat = 'N'; }, "&O"},
      {"11", 1, 4, "J\x81", 1, 2,
       [](RulesB& t) {
         SetBit(t.W(1), 5, 13);
         SetTranslation(t.W(1), "so");
       },
       "J\x81", how::after,
       [](RulesB& t) {
         // The second word receives the mood and the first loses its translation. The entry that
         // follows adds E8.18 to the first word: the mood is still set, but the translation stays.
         EXPECT_EQ(t.W(2)->mood, 0x10);
         EXPECT_STREQ(t.W(1)->tr_cur, "");
       }},
      {"11 E8.18 keeps the translation", 1, 4, "D\x81", 1, 2,
       [](RulesB& t) {
         SetBit(t.W(1), 8, 18);
         SetTranslation(t.W(1), "so");
       },
       "D\x81", how::after,
       [](RulesB& t) {
         EXPECT_EQ(t.W(2)->mood, 0x10);
         EXPECT_STREQ(t.W(1)->tr_cur, "so");
       }},
      {"12", 1, 5, "DBV", 1, 3, [](RulesB& t) { SetBit(t.W(1), 7, 9); }, "JbV", how::after,
       [](RulesB& t) { EXPECT_EQ(t.W(3)->mood, 0x10); }},
      {"12 E7.6", 1, 5, "DBV", 1, 3,
       [](RulesB& t) {
         SetBit(t.W(1), 7, 9);
         SetBit(t.W(1), 7, 6);
       },
       "DBV"},
      {"13", 1, 11, "E", 0, 1,
       [](RulesB& t) {
         // The verb marks are filled in first, so the zeros checked afterwards show that turning
         // "E" into "F" clears them and that they were not simply empty from the start.
         SetBit(t.W(1), 6, 27);
         t.W(1)->tense = 2;
         t.W(1)->vflag = 1;
         t.W(1)->hflag = 1;
       },
       "F", how::after,
       [](RulesB& t) {
         EXPECT_EQ(t.W(1)->tense, 0);
         EXPECT_EQ(t.W(1)->vflag, 0);
         EXPECT_EQ(t.W(1)->hflag, 0);
       }},
      {"15", 1, 12, "AbV", 1, 3, none, "AbV", how::after, [](RulesB& t) { EXPECT_EQ(t.W(3)->tf, 1); }},
      {"16", 1, 13, "XN", 1, 3,
       [](RulesB& t) {
         Src(t.W(2), "one");
         SetTranslation(t.W(2), "one");
       },
       "XN", how::after, [](RulesB& t) { EXPECT_STREQ(t.W(2)->tr_cur, ""); }},
      {"16 combined word", 1, 13, "XN", 1, 3,
       [](RulesB& t) {
         Src(t.W(2), "one");
         SetTranslation(t.W(2), "one");
         // A link of 'w' marks a combined word, and such a word keeps the translation that a plain
         // "one" loses in the entry above.
         t.W(2)->link = 'w';
       },
       "XN", how::after, [](RulesB& t) { EXPECT_STREQ(t.W(2)->tr_cur, "one"); }},
      {"17", 1, 14, "NU", 0, 2, [](RulesB& t) { Src(t.W(1), "One"); }, "NU", how::after,
       [](RulesB& t) { EXPECT_EQ(t.W(2)->hflag, 1); }},
      {"18 rebuilds", 1, 15, "NA", 1, 1, [](RulesB& t) { t.W(2)->cat = ' '; }, "N"},
      {"20 after a G", 1, 16, "NEN", 1, 3, [](RulesB& t) { t.W(1)->scat = 'G'; }, "NEN", how::replacement},
      {"20 otherwise", 1, 16, "NEN", 1, 3, none, "NEN"},
      {"21", 1, 31, "xX", 1, 2,
       [](RulesB& t) {
         SetBit(t.W(1), 7, 9);
         SetBit(t.W(1), 7, 1);
       },
       "UX"},
      {"24", 1, 17, "As", 1, 2, [](RulesB& t) { SetBit(t.W(1), 7, 12); }, "As", how::after,
       [](RulesB& t) { EXPECT_EQ(t.W(2)->link2, 0xA9); }},
      {"25", 1, 18, "\x81" "O", 1, 2,
       [](RulesB& t) {
         SetBit(t.W(2), 5, 21);
         SetBit(t.W(1), 5, 14);
       },
       "fO", how::after, [](RulesB& t) { EXPECT_EQ(t.W(1)->cases, 2); }},
      {"26", 1, 19, "\x83" "dO", 1, 3,
       [](RulesB& t) {
         SetBit(t.W(3), 5, 21);
         std::strcpy(t.W(1)->pref_tr, "then");
       },
       "\x83" "dO", how::after, [](RulesB& t) { EXPECT_STREQ(t.W(1)->pref_tr, "no then"); }},
      {"26 cut to the prefix field", 1, 19, "\x83" "O", 1, 2,
       [](RulesB& t) {
         SetBit(t.W(2), 5, 21);
         // Fills the field to its last usable character. The case puts the three characters "no "
         // in front, so three of the kPrefTrSize - 1 letters no longer fit and kPrefTrSize - 4 of
         // them remain, which again leaves room for the closing zero.
         std::memset(t.W(1)->pref_tr, 'p', kPrefTrSize - 1);
         t.W(1)->pref_tr[kPrefTrSize - 1] = '\0';
       },
       "\x83" "O", how::after,
       [](RulesB& t) { EXPECT_EQ(std::string(t.W(1)->pref_tr), "no " + std::string(kPrefTrSize - 4, 'p')); }},
      {"27 with x", 1, 20, "RxYN", 1, 4, none, "rxxN", how::after, [](RulesB& t) {
         // "RxYN" becomes "rxxN": with an "x" in between, the "Y" turns into "x" and takes a tense
         // and a person. Without one, "RYN" only becomes "ryN".
         EXPECT_EQ(t.W(3)->tense, 2);
         EXPECT_EQ(t.W(3)->person, 3);
       }},
      {"27 without", 1, 20, "RYN", 1, 3, none, "ryN"},
      {"28", 1, 21, "rDy", 1, 3, [](RulesB& t) { SetBit(t.W(2), 5, 21); }, "rDf"},
      {"28 no government", 1, 21, "rDy", 1, 3, none, "rDy"},
      {"29", 1, 22, "rDx", 1, 3, [](RulesB& t) { t.W(2)->scat = 'K'; }, "rDx", how::after,
       [](RulesB& t) { EXPECT_TRUE(has_bit(t.W(3), 5, 29)); }},
      {"30", 1, 25, "N&NN", 0, 5, [](RulesB& t) { t.W(4)->number = 1; }, "NN&N", how::after,
       [](RulesB& t) {
         // The sources tell which record stands where, which letters cannot do when several are
         // "N". Here the plural fourth word has moved to the front with link '%', and the count is
         // still four words plus two boundaries.
         EXPECT_STREQ(t.W(1)->src, "w4");
         EXPECT_EQ(t.W(1)->link, '%');
         EXPECT_EQ(t.parser.count, 6);
       }},
      {"30 singular", 1, 25, "N&NN", 0, 5, none, "N&NN", how::after,
       [](RulesB& t) { EXPECT_STREQ(t.W(1)->src, "w1"); }},
      {"31", 1, 26, "NHANV", 0, 5, none, "ANNHV", how::after,
       [](RulesB& t) {
         // "NHANV" becomes "ANNHV" by swapping the pairs 1-2 and 3-4. The third word now comes
         // first, and the old first word stands third and carries the link '%' at the joint.
         EXPECT_STREQ(t.W(1)->src, "w3");
         EXPECT_STREQ(t.W(3)->src, "w1");
         EXPECT_EQ(t.W(3)->link, '%');
       }},
      {"32", 1, 27, "VP,D,", 1, 5, none, "V,D,P"},
      {"34", 1, 28, "XA", 1, 2,
       [](RulesB& t) {
         // The word "present" after an "X" turns into the verb. Number, tense and person are given
         // to the "X" here and are expected on the new "V", while its own E7.14 is taken away.
         Src(t.W(2), "present");
         t.W(1)->number = 1;
         t.W(1)->tense = 2;
         t.W(1)->person = 3;
         SetBit(t.W(2), 7, 14);
       },
       "XV", how::after,
       [](RulesB& t) {
         EXPECT_EQ(t.W(2)->number, 1);
         EXPECT_EQ(t.W(2)->tense, 2);
         EXPECT_EQ(t.W(2)->person, 3);
         EXPECT_FALSE(has_bit(t.W(2), 7, 14));
       }},
      {"36", 1, 29, "A-NN", 1, 4, none, "NA-N", how::after,
       [](RulesB& t) {
         EXPECT_STREQ(t.W(1)->src, "w4");
         EXPECT_EQ(t.W(1)->link, '%');
       }},
      {"36 a noun stays", 1, 29, "N-NN", 1, 4, none, "N-NN"},
      {"38 E7.30", 1, 23, "VD", 1, 2, [](RulesB& t) { SetBit(t.W(2), 7, 30); }, "VD", how::after,
       [](RulesB& t) { EXPECT_EQ(t.W(1)->tf, 1); }},
      {"38 E6.27", 1, 23, "VbD", 1, 3,
       [](RulesB& t) {
         SetBit(t.W(3), 6, 27);
         // Set to 1 beforehand so that the 0 expected afterwards can only come from the case.
         // E7.30 in the entry above works the other way and sets it.
         t.W(1)->tf = 1;
       },
       "VbD", how::after, [](RulesB& t) { EXPECT_EQ(t.W(1)->tf, 0); }},
      {"39 E6.27", 1, 24, "DRV", 1, 3,
       [](RulesB& t) {
         SetBit(t.W(1), 6, 27);
         t.W(3)->tf = 1;
       },
       "DRV", how::after,
       [](RulesB& t) {
         EXPECT_EQ(t.W(3)->tf, 0);
         EXPECT_TRUE(has_bit(t.W(3), 6, 27));
       }},
      {"41", 1, 30, "NNTN", 1, 4, [](RulesB& t) { t.W(1)->sem[0] = 1u << 25; }, "NNTN", how::after,
       [](RulesB& t) {
         EXPECT_EQ(t.W(2)->cases, 4);
         EXPECT_EQ(t.W(4)->cases, 2);
         EXPECT_EQ(t.W(2)->hflag, 1);
         EXPECT_EQ(t.W(4)->hflag, 1);
       }},
      {"45 before K", 1, 33, "xKV", 1, 3,
       [](RulesB& t) {
         // Action 45 chooses by what surrounds the "x". Before a "K" it becomes "V", and both bits
         // set here are cleared; with E7.9 alone it becomes "U". Without E7.9 it stays, and the
         // verb after it is marked instead: person 3 and tense 2 before the boundary, mood 8 and
         // vmark 'F' before a comma.
         SetBit(t.W(1), 7, 9);
         SetBit(t.W(1), 5, 5);
       },
       "VKV", how::after,
       [](RulesB& t) {
         EXPECT_EQ(t.W(1)->tense, 1);
         EXPECT_FALSE(has_bit(t.W(1), 7, 9));
         EXPECT_FALSE(has_bit(t.W(1), 5, 5));
       }},
      {"45 E7.9", 1, 33, "xV", 1, 2, [](RulesB& t) { SetBit(t.W(1), 7, 9); }, "UV"},
      {"45 before the boundary", 1, 33, "xV", 1, 2, none, "xV", how::after,
       [](RulesB& t) {
         EXPECT_EQ(t.W(2)->person, 3);
         EXPECT_EQ(t.W(2)->tense, 2);
         EXPECT_EQ(t.W(2)->tf, 1);
       }},
      {"45 before a comma", 1, 33, "xV,", 1, 2, none, "xV,", how::after,
       [](RulesB& t) {
         EXPECT_EQ(t.W(2)->vmark, 'F');
         EXPECT_EQ(t.W(2)->mood, 8);
         EXPECT_EQ(t.W(2)->tense, 0);
       }},
  };
  RunCases(*this, cases);
}

// The entry after a match that ends on the closing boundary is not there.
TEST_F(RulesB, TheEntryAfterAMatchAtTheBoundaryIsNotRead) {
  // "*xV*" has four entries, so a match ending on position 3 has nothing behind it. Cases that
  // look at the entry after e have to test for that before they touch it.
  Sentence("xV");
  // Fetched before the case runs, so the checks below look at the boundary record itself. It
  // receives the person and tense that otherwise go to the verb, because it stands at the end of
  // the match.
  in_word* boundary = W(3);
  // Row 33 matched up to the closing boundary itself.
  EXPECT_EQ(run_case(rules_b_1_cases(), parser, 45, 1, 3).kind, how::after);
  EXPECT_EQ(boundary->person, 3);
  EXPECT_EQ(boundary->tense, 2);
  Sentence("ZxY");
  SetBit(W(3), 7, 4);
  EXPECT_EQ(run_case(rules_b_2_cases(), parser, 24, 1, 4).kind, how::after);
  Sentence("VP");
  W(2)->link = 'P';
  EXPECT_EQ(run_case(rules_b_2_cases(), parser, 4, 1, 3).kind, how::after);
  EXPECT_EQ(Records(), "*VP*");
}

// These rows go through the real loop, so matching, replacing and rebuilding are tested together.
// Pairs with equal letters on both sides, such as "MXBV" and "-V", show sentences that a row must
// leave as they are.
TEST_F(RulesB, TheReplacementRowsOfBothTables) {
  struct Case {
    int table;
    int row;
    const char* middle;
    const char* records;
  };
  // Row 7 of the first table, "~MX<KD>B[VXY]" with "@ $U", shows the marks at work on "NXBV": "@"
  // keeps the N, the blank drops the X, "$" stands for the empty gap and "U" replaces the B. The V
  // lies beyond the end of the replacement and stays, which gives "NUV". In "MXBV" the first
  // letter is the one that "~M" excludes.
  const Case cases[] = {
      {1, 7, "NXBV", "NUV"},   {1, 7, "MXBV", "MXBV"},  {1, 32, "QRV\x8F", "qRV\x8F"}, {2, 3, "UYV", "UV"},
      {2, 6, "xKX", "xK"},     {2, 12, "V,N", "V;N"},   {2, 16, "VEV", "VeV"},         {2, 24, "GNV", "NNV"},
      {2, 25, "NG", "NF"},     {2, 27, "NGN", "NFN"},   {2, 28, "FG", "FN"},           {2, 29, "EV", "eV"},
      {2, 30, "sN", "ON"},     {2, 36, "VACA", "VA&A"}, {2, 37, "A,A&", "A&A&"},       {2, 42, "dV", "DV"},
      {2, 68, "W,N,", "W&N,"}, {2, 69, "P,NJ", "P&NJ"}, {2, 121, "\x8B", "O"},         {2, 58, "VN", "VN"},
      {2, 114, "-V", "-V"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "table " << c.table << ", row " << c.row);
    Sentence(c.middle);
    EXPECT_EQ(RunRowOf(c.table, c.row), std::nullopt);
    EXPECT_EQ(Records(), std::string("*") + c.records + "*");
    EXPECT_TRUE(Sound(*q()));
  }
}

// Besides the letters, the answer matters more here than in the first table, since cases may end
// the row, ask for the replacement or name the next position. Entries that "make no word" meet the
// row but have to leave the sentence as it was.
TEST_F(RulesB, TheCasesOfTheSecondTable) {
  const std::vector<CaseRow> cases = {
      {"74", 2, 1, "NE,X", 0, 4, none, "Ne,X"},
      {"17", 2, 2, "Nx", 1, 2, [](RulesB& t) { SetBit(t.W(2), 7, 9); }, "NU"},
      {"17 rebuilds in any case", 2, 2, "NxA", 1, 2, [](RulesB& t) { t.W(3)->cat = ' '; }, "Nx"},
      {"11", 2, 4, "xY", 1, 2, [](RulesB& t) { SetBit(t.W(1), 7, 9); }, "UY"},
      {"15", 2, 5, "VNE", 1, 3,
       [](RulesB& t) {
         // E7.6 on the governing verb is what turns the "E" into "V" and clears its tense. The
         // entry below leaves it out: nothing changes then, but the row still ends.
         SetBit(t.W(1), 7, 6);
         t.W(3)->tense = 2;
       },
       "VNV", how::row_end, [](RulesB& t) { EXPECT_EQ(t.W(3)->tense, 0); }},
      {"15 without E7.6", 2, 5, "VNE", 1, 3, none, "VNE", how::row_end},
      {"1", 2, 7, "OXB", 0, 3, none, "OXb"},
      {"1 row 8", 2, 8, "XdPMB", 1, 5, none, "XdPMb"},
      {"2", 2, 9, "XB", 1, 2, none, "Xb"},
      {"2 after a question word", 2, 9, "XB", 1, 2, [](RulesB& t) { t.W(1)->seg_cat = 'Q'; }, "XB"},
      {"23", 2, 10, "VPN", 1, 3, [](RulesB& t) { SetBit(t.W(1), 7, 14); }, "VPN", how::row_end,
       [](RulesB& t) { EXPECT_TRUE(has_bit(t.W(1), 4, 30)); }},
      {"3", 2, 11, "Y,V,E", 1, 5, none, "Y,V,E", how::replacement_then_row_end,
       [](RulesB& t) {
         EXPECT_EQ(t.W(5)->tf, 1);
         EXPECT_EQ(t.W(5)->tense, 1);
       }},
      {"75 makes no word", 2, 15, "PgRU", 0, 4, none, "PgRU", how::row_end},
      {"73", 2, 17, "NE\xA3", 1, 3, none, "Ne\xA3"},
      {"10", 2, 18, "E", 1, 1, [](RulesB& t) { t.W(1)->link2 = 'n'; }, "e", how::at, nullptr, '.', 3},
      {"10 E5.0", 2, 18, "E", 1, 1, [](RulesB& t) { SetBit(t.W(1), 5, 0); }, "V", how::at, nullptr, '.', 3},
      {"24", 2, 19, "Nxd", 1, 3,
       [](RulesB& t) {
         // The source "it" is what the case recognises, and translation and gender are filled so
         // that their clearing can be seen. The next entry writes "It" with a capital and has
         // E7.12 in place of E7.4; the "d" becomes "D" there too, and the "B" behind the match
         // becomes "b".
         Src(t.W(1), "it");
         SetTranslation(t.W(1), "es");
         t.W(1)->gender = 2;
         SetBit(t.W(3), 7, 4);
       },
       "NxD", how::after,
       [](RulesB& t) {
         EXPECT_STREQ(t.W(1)->tr_cur, "");
         EXPECT_EQ(t.W(1)->gender, 0);
       }},
      {"24 and the B after it", 2, 19, "NxdB", 1, 3,
       [](RulesB& t) {
         Src(t.W(1), "It");
         SetBit(t.W(3), 7, 12);
       },
       "NxDb"},
      {"26", 2, 20, "VbV", 0, 3,
       [](RulesB& t) {
         SetBit(t.W(1), 7, 7);
         SetBit(t.W(1), 5, 2);
       },
       "VbV", how::replacement,
       [](RulesB& t) {
         EXPECT_EQ(t.W(3)->tf, 1);
         EXPECT_EQ(t.W(3)->person, 1);
         EXPECT_EQ(t.W(3)->number, 1);
         EXPECT_EQ(t.W(3)->tense, 2);
       }},
      {"26 otherwise", 2, 20, "VbV", 0, 3, none, "VbV"},
      {"29 person from the grammar", 2, 21, "V", 0, 1, [](RulesB& t) { t.W(1)->egram.form = 2u << 8; }, "V",
       how::after, [](RulesB& t) { EXPECT_EQ(t.W(1)->person, 2); }},
      {"29 tf", 2, 21, "V", 0, 1, none, "V", how::after,
       [](RulesB& t) {
         // Without a person from the grammar, the verb still gets tf 1 and mood 4. After a "K", as
         // the next entry shows, the mood is the same but tf stays 0.
         EXPECT_EQ(t.W(1)->tf, 1);
         EXPECT_EQ(t.W(1)->mood, 4);
       }},
      {"29 after K", 2, 21, "KV", 0, 2, none, "KV", how::after,
       [](RulesB& t) {
         EXPECT_EQ(t.W(2)->tf, 0);
         EXPECT_EQ(t.W(2)->mood, 4);
       }},
      {"30", 2, 22, "fV", 1, 2, [](RulesB& t) { SetBit(t.W(1), 5, 2); }, "fV", how::after,
       [](RulesB& t) {
         EXPECT_EQ(t.W(2)->tf, 1);
         EXPECT_EQ(t.W(2)->mood, 4);
       }},
      {"32", 2, 23, "vV", 1, 2, [](RulesB& t) { SetBit(t.W(1), 8, 22); }, "vV", how::replacement_then_row_end,
       [](RulesB& t) { EXPECT_EQ(t.W(2)->tf, 1); }},
      {"9", 2, 26, "G?V", 0, 3, [](RulesB& t) { t.W(3)->person = 3; }, "N?V"},
      {"9 without person", 2, 26, "G?V", 0, 3, none, "G?V"},
      {"13", 2, 31, "FB", 1, 2, none, "FB", how::after, [](RulesB& t) { EXPECT_EQ(t.W(1)->link2, 0xA8); }},
      {"13 E4.30", 2, 31, "FB", 1, 2, [](RulesB& t) { SetBit(t.W(1), 4, 30); }, "FB", how::after,
       [](RulesB& t) { EXPECT_EQ(t.W(1)->link2, 0); }},
      {"14", 2, 32, "eB", 1, 2, [](RulesB& t) { SetBit(t.W(1), 6, 27); }, "eB", how::after,
       [](RulesB& t) { EXPECT_EQ(t.W(1)->link2, 0xA8); }},
      {"14 combined word", 2, 70, "EP", 1, 2,
       [](RulesB& t) {
         SetBit(t.W(1), 6, 24);
         t.W(1)->link = 'w';
       },
       "EP", how::after, [](RulesB& t) { EXPECT_EQ(t.W(1)->link2, 0); }},
      {"12", 2, 33, "NlVs", 1, 4, none, "lVsN"},
      {"6 replacement", 2, 34, "NXBV", 0, 4, [](RulesB& t) { Src(t.W(2), "is"); }, "NXBV",
       how::replacement_then_row_end},
      {"6 before a verb", 2, 34, "NXBV", 0, 4,
       [](RulesB& t) {
         Src(t.W(2), "is");
         t.W(1)->link_word = t.W(1);
         SetBit(t.W(1), 7, 6);
       },
       "NXbV"},
      {"19", 2, 35, "eB", 1, 2, [](RulesB& t) { Src(t.W(1), "required"); }, "eB", how::replacement},
      {"19 not a verb form", 2, 35, "NB", 1, 2, [](RulesB& t) { Src(t.W(1), "required"); }, "NB", how::row_end},
      {"70", 2, 38, "P,W", 1, 3, none, "P&W"},
      {"70 kept comma", 2, 38, "P,W", 1, 3, [](RulesB& t) { t.W(2)->dlm_attr = '='; }, "P,W"},
      {"20", 2, 39, "NXN", 1, 3,
       [](RulesB& t) {
         // Starting with all bits set shows both halves of the change at once: bits 22 to 27 are
         // narrowed to one, and the bits outside that range are kept.
         t.W(2)->rgram.govern = 0xFFFFFFFFu;
         SetTranslation(t.W(2), "is");
       },
       "NVN", how::after,
       [](RulesB& t) {
         EXPECT_EQ(t.W(2)->rgram.govern, 0xF43FFFFFu);  // of bits 22 to 27 only 26
         EXPECT_EQ(t.W(2)->rgram.paradigm, 1u << 8);
       }},
      {"20 with a tense", 2, 40, "LXA", 1, 3, [](RulesB& t) { t.W(2)->tense = 1; }, "LXA"},
      {"31", 2, 41, "Rv", 1, 2,
       [](RulesB& t) {
         SetBit(t.W(2), 7, 16);
         // The case value is stored in the grammar from bit 22 upward, so 4u << 22 has to arrive
         // as cases 4 on the "R" before the verb.
         t.W(2)->egram.govern |= 4u << 22;
       },
       "Rv", how::replacement_then_row_end, [](RulesB& t) { EXPECT_EQ(t.W(1)->cases, 4); }},
      {"21", 2, 43, "\xA3" "E", 1, 2,
       [](RulesB& t) {
         // vflag and tense start with other values so that the reset to 0 and 1 is visible.
         // seg_cat has to follow cat to 'V' as well, because other cases read the entry's seg_cat
         // and not its letter.
         t.W(2)->vflag = 1;
         t.W(2)->tense = 2;
       },
       "\xA3" "V", how::after,
       [](RulesB& t) {
         EXPECT_EQ(t.W(2)->seg_cat, 'V');
         EXPECT_EQ(t.W(2)->vflag, 0);
         EXPECT_EQ(t.W(2)->tense, 1);
       }},
      {"21 the first E", 2, 47, "LVN,E", 1, 5, none, "LVN,V"},
      {"28", 2, 53, "VCE", 1, 3, [](RulesB& t) { t.W(1)->scat = 'E'; }, "VCV", how::after,
       [](RulesB& t) { EXPECT_EQ(t.W(3)->seg_cat, 'V'); }},
      {"78", 2, 56, "PP", 1, 2,
       [](RulesB& t) {
         // The code sits in bits 10 and up of the letter set. This pair, 0xA4 followed by 0xA0,
         // gives "from" and "to" and links the first word; the entry below leaves the second code
         // unset, and no link is made.
         t.W(1)->egram.letter = 0xA4u << 10;
         t.W(2)->egram.letter = 0xA0u << 10;
       },
       "PP", how::after,
       [](RulesB& t) {
         EXPECT_STREQ(t.W(1)->tr_cur, "from");
         EXPECT_STREQ(t.W(2)->tr_cur, "to");
         EXPECT_EQ(t.W(1)->link, 'P');
         EXPECT_EQ(t.W(2)->cases, 2);
       }},
      {"78 other codes", 2, 56, "PP", 1, 2, [](RulesB& t) { t.W(1)->egram.letter = 0xA4u << 10; }, "PP",
       how::after, [](RulesB& t) { EXPECT_EQ(t.W(1)->link, 0); }},
      {"22 makes no word", 2, 57, "VN", 1, 2,
       [](RulesB& t) {
         SetBit(t.W(1), 4, 30);
         SetBit(t.W(1), 6, 10);
         t.W(1)->sem[1] = 1u << 6;
         t.W(1)->sem[0] = 1u << 27;
       },
       "VN", how::row_end},
      {"59", 2, 59, "DBV", 1, 3, [](RulesB& t) { SetBit(t.W(1), 8, 18); }, "JbV", how::after,
       [](RulesB& t) { EXPECT_EQ(t.W(3)->mood, 0x10); }},
      {"88", 2, 61, "JN\x83", 1, 3, [](RulesB& t) { SetBit(t.W(1), 5, 21); }, "JN\x83", how::after,
       [](RulesB& t) { EXPECT_STREQ(t.W(3)->pref_tr, "no "); }},
      {"5", 2, 62, "bV,V", 1, 4, [](RulesB& t) { t.W(2)->tf = 1; }, "bV,V", how::row_end,
       [](RulesB& t) {
         EXPECT_EQ(t.W(4)->mood, 8);
         EXPECT_EQ(t.W(4)->tf, 1);
       }},
      {"7 mood 4", 2, 65, ",V,V", 1, 4,
       [](RulesB& t) {
         // Mood and tense pass from the first verb to the one after the comma. The scan then goes
         // on one place past the start of the match, at 2 for a match from 1 and at 1 for a match
         // from 0, and not behind the match.
         t.W(2)->mood = 5;
         t.W(2)->tense = 1;
       },
       ",V,V", how::at,
       [](RulesB& t) {
         EXPECT_EQ(t.W(4)->mood, 5);
         EXPECT_EQ(t.W(4)->tense, 1);
       },
       '.', 2},
      {"7 past", 2, 65, ",V,V", 1, 4,
       [](RulesB& t) {
         t.W(2)->mood = 8;
         t.W(2)->tense = 2;
       },
       ",V,V", how::at,
       [](RulesB& t) {
         EXPECT_EQ(t.W(4)->mood, 8);
         EXPECT_EQ(t.W(4)->tense, 2);
       },
       '.', 2},
      {"7 E5.1", 2, 64, "V,V", 0, 3,
       [](RulesB& t) {
         SetBit(t.W(1), 5, 1);
         t.W(1)->vflag = 1;
         t.W(1)->hflag = 2;
         t.W(3)->scat = 'E';
       },
       "V,V", how::at,
       [](RulesB& t) {
         EXPECT_TRUE(has_bit(t.W(3), 5, 1));
         EXPECT_EQ(t.W(3)->tf, 1);
         EXPECT_EQ(t.W(3)->vflag, 1);
         EXPECT_EQ(t.W(3)->hflag, 2);
       },
       '.', 1},
      {"25", 2, 66, "eJ", 1, 2, [](RulesB& t) { SetBit(t.W(1), 6, 24); }, "eJ", how::after,
       [](RulesB& t) { EXPECT_EQ(t.W(1)->link2, 0xA8); }},
      {"61", 2, 67, "JNX", 1, 3,
       [](RulesB& t) {
         // Both words have to be recognised by their source, "if" and "were". The conjunction then
         // gets E5.5 and mood 2, and the number and person set here are taken from the verb.
         Src(t.W(1), "if");
         Src(t.W(3), "were");
         t.W(3)->number = 1;
         t.W(3)->person = 1;
       },
       "JNX", how::after,
       [](RulesB& t) {
         EXPECT_TRUE(has_bit(t.W(1), 5, 5));
         EXPECT_EQ(t.W(1)->mood, 2);
         EXPECT_EQ(t.W(3)->number, 0);
         EXPECT_EQ(t.W(3)->person, 0);
       }},
      {"36", 2, 71, "JNR", 1, 3, none, "JNR", how::row_end, [](RulesB& t) { EXPECT_EQ(t.W(3)->seg_kind, 'R'); }},
      {"38 makes no word", 2, 72, "NMvV", 1, 4, none, "NMvV", how::row_end},
      {"39 relative", 2, 73, "NRV", 0, 3, [](RulesB& t) { t.W(3)->seg_kind = 'R'; }, "NRV", how::replacement},
      {"39 question", 2, 74, "XNRV", 1, 4, none, "XNRV", how::replacement, nullptr, '?'},
      {"39 makes no word", 2, 74, "XNRV", 1, 4, none, "XNRV", how::row_end},
      {"40", 2, 75, "NV", 1, 2,
       [](RulesB& t) {
         // In a grouped view link_word leads from an entry to its key word. This sentence is not
         // grouped, so the word is made its own key word; the number that the case corrects from 2
         // to 1 can then be read on the same record.
         t.W(1)->link_word = t.W(1);
         t.W(1)->number = 2;
       },
       "NV", how::after,
       [](RulesB& t) {
         EXPECT_EQ(t.W(2)->person, 3);
         EXPECT_EQ(t.W(1)->number, 1);
         EXPECT_EQ(t.W(2)->number, 1);
       }},
      {"41 question word", 2, 76, "VNR", 1, 3, [](RulesB& t) { t.W(2)->seg_cat = 'Q'; }, "VNR", how::replacement},
      {"41 makes no word", 2, 77, "Nm", 1, 2, none, "Nm", how::row_end},
      {"42", 2, 78, "VNNV", 1, 4, [](RulesB& t) { t.W(2)->seg_cat = 'Q'; }, "VNNV", how::row_end,
       [](RulesB& t) { EXPECT_TRUE(has_bit(t.W(4), 4, 30)); }},
      {"42 makes no word", 2, 78, "VNNV", 1, 4, none, "VNNV", how::row_end,
       [](RulesB& t) { EXPECT_FALSE(has_bit(t.W(4), 4, 30)); }},
      {"43 makes no word", 2, 80, "VNV", 1, 3, [](RulesB& t) { SetBit(t.W(1), 7, 12); }, "VNV", how::row_end},
      {"66 makes no word", 2, 82, "VKV", 1, 3,
       [](RulesB& t) {
         SetBit(t.W(1), 7, 12);
         SetBit(t.W(1), 7, 8);
       },
       "VKV", how::row_end},
      {"44", 2, 83, "VsNV", 1, 4,
       [](RulesB& t) {
         // The grammar of the governing verb chooses the conjunction and the tense. E7.12 gives ",
         // that" with tense 1, E7.15 in the next entry gives "as", and E6.31 with E7.13 gives the
         // verb after it tense 2 and tf 1.
         SetBit(t.W(1), 7, 12);
         SetTranslation(t.W(2), "dass");
       },
       "VsNV", how::row_end,
       [](RulesB& t) {
         EXPECT_EQ(t.W(1)->link2, 0xA9);
         EXPECT_STREQ(t.W(2)->tr_cur, ", that");
         EXPECT_EQ(t.W(4)->tense, 1);
       }},
      {"44 as", 2, 83, "VsNV", 1, 4, [](RulesB& t) { SetBit(t.W(1), 7, 15); }, "VsNV", how::row_end,
       [](RulesB& t) { EXPECT_STREQ(t.W(2)->tr_cur, "as"); }},
      {"44 past", 2, 83, "VsNV", 1, 4,
       [](RulesB& t) {
         SetBit(t.W(1), 6, 31);
         SetBit(t.W(1), 7, 13);
       },
       "VsNV", how::row_end,
       [](RulesB& t) {
         EXPECT_EQ(t.W(4)->tense, 2);
         EXPECT_EQ(t.W(4)->tf, 1);
       }},
      {"35", 2, 84, "sNV", 1, 3, [](RulesB& t) { t.W(1)->link2 = 0xA9; }, "sNV", how::after,
       [](RulesB& t) { EXPECT_EQ(t.W(3)->tense, 1); }},
      {"37", 2, 85, "LNp", 1, 3, [](RulesB& t) { t.W(3)->tf = 1; }, "pLN", how::row_end},
      {"37 without tf", 2, 86, "LNp", 1, 3, none, "LNp", how::row_end},
      {"95", 2, 87, "QNV\x8F", 1, 4, none, "PMNV", how::row_end},
      {"46", 2, 88, "VNV", 3, 4, none, "VNV", how::after, [](RulesB& t) { EXPECT_TRUE(has_bit(t.W(3), 4, 30)); },
       '?'},
      {"46 not a question", 2, 88, "V", 1, 2, none, "V", how::after,
       [](RulesB& t) { EXPECT_FALSE(has_bit(t.W(1), 4, 30)); }},
      {"58", 2, 89, "DBV", 1, 3, [](RulesB& t) { t.W(1)->scat = 'd'; }, "DBV", how::after,
       [](RulesB& t) { EXPECT_TRUE(has_bit(t.W(3), 4, 30)); }},
      {"49", 2, 90, "\x83" "V", 1, 2, none, "\x83" "V", how::after,
       [](RulesB& t) { EXPECT_TRUE(has_bit(t.W(2), 4, 30)); }},
      {"49 after p", 2, 91, "pLNV", 2, 4, none, "pLNV", how::after,
       [](RulesB& t) { EXPECT_FALSE(has_bit(t.W(4), 4, 30)); }},
      {"45", 2, 93, "UbV", 1, 3,
       [](RulesB& t) {
         SetBit(t.W(1), 4, 30);
         SetBit(t.W(1), 5, 14);
         t.W(3)->person = 3;
       },
       "UbV", how::after,
       [](RulesB& t) {
         EXPECT_TRUE(has_bit(t.W(3), 4, 30));
         EXPECT_EQ(t.W(3)->tf, 1);
         EXPECT_EQ(t.W(3)->person, 0);
       }},
      {"50", 2, 95, "VD", 1, 3, none, "VD", how::after, [](RulesB& t) { EXPECT_EQ(t.W(1)->link2, 0xA8); }},
      {"50 E4.30", 2, 96, "VDJ", 1, 3, [](RulesB& t) { SetBit(t.W(1), 4, 30); }, "VDJ", how::after,
       [](RulesB& t) { EXPECT_EQ(t.W(1)->link2, 0); }},
      {"51", 2, 97, "V,V", 1, 3, [](RulesB& t) { t.W(3)->link2 = 0xA8; }, "V,V", how::after,
       [](RulesB& t) { EXPECT_EQ(t.W(1)->link2, 0xA8); }},
      {"51 E7.0", 2, 97, "V,V", 1, 3,
       [](RulesB& t) {
         // The mark 0xA8 of the second verb is normally handed to the first, as in the entry
         // above. Here the second verb has a vflag and the first has E7.0, and link2 stays empty.
         t.W(3)->vflag = 1;
         SetBit(t.W(1), 7, 0);
       },
       "V,V", how::after, [](RulesB& t) { EXPECT_EQ(t.W(1)->link2, 0); }},
      {"65", 2, 98, "bVXd", 1, 5, none, "bVXD"},
      {"55", 2, 99, "Xd", 1, 2, [](RulesB& t) { SetBit(t.W(2), 8, 7); }, "XA"},
      {"53", 2, 100, "NkV", 1, 3, [](RulesB& t) { t.W(3)->tense = 1; t.W(3)->tf = 1; }, "NkV", how::after,
       [](RulesB& t) {
         EXPECT_STREQ(t.W(3)->pref_tr, "no ");
         EXPECT_EQ(t.W(3)->tf, 0);
       }},
      {"68", 2, 106, "VMABN", 1, 4,
       [](RulesB& t) {
         SetBit(t.W(2), 5, 29);
         // The blank is a probe: it vanishes from the queue only if the case rebuilds. With E5.29
         // on the "M" it is gone afterwards; in the next entry, without that bit, it is still
         // there.
         t.W(5)->cat = ' ';
       },
       "VMAB"},
      {"68 without E5.29", 2, 106, "VMABN", 1, 4, [](RulesB& t) { t.W(5)->cat = ' '; }, "VMAB "},
      {"69", 2, 101, "UK", 1, 2, none, "UK", how::after, [](RulesB& t) { EXPECT_TRUE(has_bit(t.W(1), 6, 27)); }},
      {"27", 2, 102, "UV", 1, 2, none, "UV", how::after, [](RulesB& t) { EXPECT_EQ(t.W(2)->tf, 1); }},
      {"27 wanting a particle", 2, 102, "UV", 1, 2, [](RulesB& t) { t.W(2)->link2 = 0xA8; }, "UV", how::after,
       [](RulesB& t) { EXPECT_EQ(t.W(2)->tf, 0); }},
      {"54", 2, 103, "Xk", 1, 2,
       [](RulesB& t) {
         t.W(1)->tense = 1;
         t.W(1)->tf = 1;
       },
       "Xk", how::after,
       [](RulesB& t) {
         EXPECT_STREQ(t.W(1)->pref_tr, "no ");
         EXPECT_EQ(t.W(1)->tf, 0);
       }},
      {"56", 2, 104, "bV", 1, 2,
       [](RulesB& t) {
         t.W(1)->cases = 4;
         SetTranslation(t.W(1), "zu");
         t.W(2)->person = 3;
         t.W(2)->number = 1;
         t.W(2)->tense = 1;
       },
       "bV", how::after,
       [](RulesB& t) {
         EXPECT_STREQ(t.W(1)->tr_cur, "");
         EXPECT_EQ(t.W(2)->person, 0);
         EXPECT_EQ(t.W(2)->number, 0);
         EXPECT_EQ(t.W(2)->tense, 0);
       }},
      {"67 E6.27", 2, 105, "VD", 1, 2,
       [](RulesB& t) {
         t.W(1)->scat = 'E';
         t.W(1)->tf = 1;
         SetBit(t.W(2), 6, 27);
       },
       "VD", how::after, [](RulesB& t) { EXPECT_EQ(t.W(1)->tf, 0); }},
      {"67 E7.30", 2, 105, "VD", 1, 2,
       [](RulesB& t) {
         t.W(1)->scat = 'E';
         SetBit(t.W(2), 7, 30);
       },
       "VD", how::after, [](RulesB& t) { EXPECT_EQ(t.W(1)->tf, 1); }},
      {"64 a noun after it", 2, 108, "EN", 1, 1,
       [](RulesB& t) {
         // Filled in to be cleared. When an "E" turns into "F" its scat and seg_cat have to change
         // with it, and tf and E5.3 belong to the verb reading that was given up.
         t.W(1)->tf = 1;
         SetBit(t.W(1), 5, 3);
       },
       "FN", how::at,
       [](RulesB& t) {
         EXPECT_EQ(t.W(1)->scat, 'F');
         EXPECT_EQ(t.W(1)->seg_cat, 'F');
         EXPECT_EQ(t.W(1)->tf, 0);
         EXPECT_FALSE(has_bit(t.W(1), 5, 3));
       },
       '.', 3},
      {"64 e", 2, 108, "eV", 1, 1, none, "EV", how::at,
       [](RulesB& t) {
         EXPECT_EQ(t.W(1)->vflag, 1);
         EXPECT_EQ(t.W(1)->tf, 1);
       },
       '.', 3},
      {"64 adjective", 2, 108, "VVE", 3, 3, [](RulesB& t) { t.W(3)->sem[0] = (1u << 23) | (1u << 29); }, "VVA",
       how::at, nullptr, '.', 4},
      {"72 makes no word", 2, 109, "LVV", 1, 3, none, "LVV"},
      {"71", 2, 110, "VV", 1, 2, none, "VV"},
      {"77", 2, 115, "VjNV", 0, 4,
       [](RulesB& t) {
         t.W(1)->tense = 2;
         t.W(4)->scat = 'e';
       },
       "VjNV", how::after, [](RulesB& t) { EXPECT_EQ(t.W(4)->tense, 2); }},
      {"80", 2, 116, "J\x81V", 1, 3,
       [](RulesB& t) {
         Src(t.W(1), "if");
         t.W(3)->tense = 1;
         SetTranslation(t.W(2), "sei");
       },
       "J\x81V", how::after,
       [](RulesB& t) {
         EXPECT_EQ(t.W(2)->tense, 1);
         EXPECT_STREQ(t.W(2)->tr_cur, "be");
       }},
      {"81", 2, 117, "VJNV", 0, 4,
       [](RulesB& t) {
         t.W(1)->tense = 2;
         t.W(1)->tf = 1;
       },
       "VJNV", how::after,
       [](RulesB& t) {
         EXPECT_EQ(t.W(4)->tense, 2);
         EXPECT_EQ(t.W(4)->tf, 1);
       }},
      {"82", 2, 118, "JjV", 1, 3,
       [](RulesB& t) {
         SetBit(t.W(1), 5, 0);
         t.W(3)->tense = 1;
       },
       "JjV", how::after, [](RulesB& t) { EXPECT_EQ(t.W(3)->tf, 1); }},
      {"90 S0.11", 2, 119, "VD", 1, 2,
       [](RulesB& t) {
         // In this and the two entries that follow, both words carry the same bit, and which bit
         // it is decides the link2 value: S0.11 gives 0xA4, E4.21 gives 0x80 and S0.28 gives '2'.
         // With E4.21 a "d" also becomes "D".
         t.W(1)->sem[0] = 1u << 11;
         t.W(2)->sem[0] = 1u << 11;
       },
       "VD", how::after, [](RulesB& t) { EXPECT_EQ(t.W(2)->link2, 0xA4); }},
      {"90 E4.21 and d", 2, 119, "Vd", 1, 2,
       [](RulesB& t) {
         SetBit(t.W(1), 4, 21);
         SetBit(t.W(2), 4, 21);
       },
       "VD", how::after, [](RulesB& t) { EXPECT_EQ(t.W(2)->link2, 0x80); }},
      {"90 S0.28", 2, 119, "GD", 1, 2,
       [](RulesB& t) {
         t.W(1)->sem[0] = 1u << 28;
         t.W(2)->sem[0] = 1u << 28;
       },
       "GD", how::after, [](RulesB& t) { EXPECT_EQ(t.W(2)->link2, '2'); }},
      {"91", 2, 120, "KD", 1, 2, [](RulesB& t) { t.W(2)->sem[0] = 1u << 9; }, "KD", how::after,
       [](RulesB& t) { EXPECT_EQ(t.W(2)->link2, 0xAD); }},
      {"a number without a case", 2, 111, "N,U", 0, 3, none, "N,U", how::replacement},
  };
  RunCases(*this, cases);
}

// Action 4: a preposition chosen by the government codes of the governing word.
TEST_F(RulesB, ThePrepositionByGovernment) {
  struct Case {
    const char* name;
    // The government bit set on the verb, 24 to 28. It fixes the case value of the preposition as
    // 1 << (bit - 23), so bit 24 gives 2 and bit 28 gives 32, and it also fixes the link2 value of
    // the verb.
    int bit;
    // Selects the preposition among those of the chosen bit: with bit 24, for instance, 7 gives
    // "with", 1 gives "for" and 4 gives "on".
    unsigned value;
    const char* middle;
    const char* translation;
    uint8_t link2;
    uint8_t cases;
  };
  // clang-format off
  const Case cases[] = {
      {"24 with", 24, 7, "VP", "with", 0x90, 2},
      {"24 for", 24, 1, "VP", "for", 0x90, 2},
      {"25 along", 25, 2, "VP", "along", 0x84, 4},
      {"26 beyond", 26, 3, "VP", "beyond", 0x82, 8},
      {"27 before", 27, 2, "VP", "before", 0x92, 16},
      {"28 from", 28, 4, "VP", "from", 0x8F, 32},
      {"28 without a text", 28, 2, "VP", "", 0x8F, 32},
      {"two bits: the first", 24, 4, "VP", "on", 0x90, 2},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sentence(c.middle);
    in_word* ws = W(1);
    in_word* we = W(2);
    // The code takes up bits 10 to 17, so it cannot run into the government bits from 24 up, and
    // both fit into the same word.
    ws->egram.letter = (0xA3u << 10) | (1u << c.bit);
    // Adds bit 26 to bit 24. The expected "on" with cases 2 belongs to bit 24, so the lower bit
    // wins.
    if (std::string(c.name) == "two bits: the first") ws->egram.letter |= 1u << 26;
    ws->egram.amp = c.value;
    we->egram.letter = 0xA3u << 10;
    // A text that none of the expected results contains. Even where the chosen preposition has no
    // text, as in "28 without a text", it has to be gone afterwards.
    SetTranslation(we, "mit");
    ASSERT_EQ(parser.Match(parser.words, parser.cats, 1, parser.count, RowNumbered(rules_b_2, 54).pattern),
              2);
    EXPECT_EQ(run_case(rules_b_2_cases(), parser, 4, 1, 2).kind, how::after);
    EXPECT_STREQ(we->tr_cur, c.translation);
    EXPECT_EQ(ws->link2, c.link2);
    EXPECT_EQ(we->cases, c.cases);
    EXPECT_EQ(we->link, 'P');
    // The governing word wants the particle of the preposition it chose.
    EXPECT_EQ(ws->link, 0xA8);
  }
  // A "B" word after a code 0xA0 is governed too; a following "M" with E7.29 takes the
  // preposition's translation away.
  Sentence("VBM");
  // The "B" has no code of its own here; code 0xA0 on the verb is enough for it to be linked. Bit
  // 29 of feat7 on the "M" removes the text but not the link.
  W(1)->egram.letter = (0xA0u << 10) | (1u << 25);
  W(1)->egram.amp = 1;
  W(3)->egram.feat7 = 1u << 29;
  EXPECT_EQ(run_case(rules_b_2_cases(), parser, 4, 1, 2).kind, how::after);
  EXPECT_EQ(W(2)->link, 'P');
  EXPECT_STREQ(W(2)->tr_cur, "");
  // Unset government bits choose nothing, yet the word may still want a particle; a
  // word already linked, and one before a noun, do not.
  Sentence("VP");
  W(1)->egram.letter = 0xA3u << 10;
  W(2)->egram.letter = 0xA3u << 10;
  SetTranslation(W(2), "mit");
  EXPECT_EQ(run_case(rules_b_2_cases(), parser, 4, 1, 2).kind, how::after);
  EXPECT_STREQ(W(2)->tr_cur, "mit");
  // Compare the rows above. Where a preposition is chosen, the 0xA8 goes into link and link2 holds
  // the value for the government bit; with nothing chosen, link stays 0 and 0xA8 goes into link2.
  EXPECT_EQ(W(1)->link2, 0xA8);
  EXPECT_EQ(W(1)->link, 0);
  Sentence("VNP");
  SetBit(W(3), 4, 30);
  EXPECT_EQ(run_case(rules_b_2_cases(), parser, 4, 1, 3).kind, how::after);
  EXPECT_TRUE(has_bit(W(1), 4, 30));
  EXPECT_EQ(W(1)->link2, 0);
  // A preposition already chosen before the last: nothing more.
  Sentence("VPP");
  // Marks the first "P" as already chosen. The codes of the verb and the last "P" would fit
  // otherwise, so the zeros below come from this link.
  W(2)->link = 'P';
  W(1)->egram.letter = (0xA3u << 10) | (1u << 24);
  W(3)->egram.letter = 0xA3u << 10;
  EXPECT_EQ(run_case(rules_b_2_cases(), parser, 4, 1, 3).kind, how::after);
  EXPECT_EQ(W(3)->link, 0);
  EXPECT_EQ(W(1)->link2, 0);
}

// Action 87: the first case that applies to a particle before a verb.
TEST_F(RulesB, TheParticleBeforeAVerb) {
  // Several conditions may hold at once, so the order in which the case tests them is part of what
  // is checked. A setup that sets more than one bit shows which of them takes precedence.
  struct Case {
    const char* name;
    const char* middle;
    int16_t s;
    std::function<void(in_word* ws, in_word* we)> setup;
    const char* records;
    std::function<void(in_word* ws, in_word* we)> check;
  };
  // clang-format off
  const Case cases[] = {
      {"reflexive far on", "NNNNNJNV", 6, [](in_word* ws, in_word*) { SetBit(ws, 4, 30); }, "NNNNNJNV",
       [](in_word* ws, in_word*) { EXPECT_EQ(ws->link2, '1'); }},
      {"reflexive near", "JNV", 1, [](in_word* ws, in_word*) { SetBit(ws, 4, 30); SetBit(ws, 5, 21); }, "JNV",
       [](in_word* ws, in_word* we) {
         // The same E4.30 as in the entry above, but close to the start of the sentence: the
         // particle gets no '1' in link2, and E5.21 puts "no " before the verb instead.
         EXPECT_EQ(ws->link2, 0);
         EXPECT_STREQ(we->pref_tr, "no ");
       }},
      {"s", "JNV", 1, [](in_word* ws, in_word*) { ws->scat = 's'; }, "sNV", nullptr},
      {"S0.8", "JNV", 1,
       [](in_word* ws, in_word*) {
         ws->sem[0] = 1u << 8;
         SetBit(ws, 5, 0);
       },
       "JNV",
       [](in_word*, in_word* we) {
         EXPECT_EQ(we->tense, 2);
         EXPECT_EQ(we->tf, 1);
       }},
      {"conjunction before V", "JNV", 1,
       [](in_word* ws, in_word*) {
         SetBit(ws, 7, 12);
         SetBit(ws, 5, 0);
       },
       "JNV", [](in_word*, in_word* we) { EXPECT_EQ(we->tense, 1); }},
      {"conjunction before x", "JNx", 1,
       [](in_word* ws, in_word*) {
         SetBit(ws, 7, 12);
         SetBit(ws, 5, 0);
       },
       "JNX", [](in_word*, in_word* we) { EXPECT_EQ(we->tense, 1); }},
      {"present", "JNV", 1,
       [](in_word* ws, in_word* we) {
         // The tense is already there when the case starts. The mood then goes from 3 to 1, and
         // E5.21, which leads to "no " in "reflexive near", adds no prefix here.
         we->tense = 1;
         we->mood = 3;
         SetBit(ws, 5, 21);
       },
       "JNV",
       [](in_word*, in_word* we) {
         EXPECT_EQ(we->mood, 1);
         EXPECT_STREQ(we->pref_tr, "");
       }},
      {"nor", "JNV", 1, [](in_word* ws, in_word*) { SetBit(ws, 6, 25); }, "JNV",
       [](in_word*, in_word* we) {
         EXPECT_STREQ(we->pref_tr, "nor ");
         EXPECT_EQ(we->tense, 1);
         EXPECT_EQ(we->tf, 1);
       }},
      {"E5.13", "JNV", 1,
       [](in_word* ws, in_word*) {
         SetBit(ws, 5, 13);
         SetTranslation(ws, "so");
       },
       "JNV",
       [](in_word* ws, in_word* we) {
         EXPECT_EQ(we->mood, 0x10);
         EXPECT_STREQ(ws->tr_cur, "");
       }},
      {"past particle", "JNy", 1, [](in_word* ws, in_word*) { ws->tense = 2; }, "JNx",
       [](in_word*, in_word* we) {
         EXPECT_EQ(we->tense, 2);
         EXPECT_EQ(we->tf, 1);
         EXPECT_EQ(we->vmark, 'F');
       }},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sentence(c.middle);
    // Each sentence has one word between the particle and the verb, so the match ends two places
    // after its start. A sentence with a longer gap would need an end of its own.
    const int16_t e = static_cast<int16_t>(c.s + 2);
    in_word* ws = W(c.s);
    in_word* we = W(e);
    c.setup(ws, we);
    ASSERT_EQ(parser.Match(parser.words, parser.cats, c.s, parser.count, RowNumbered(rules_b_2, 60).pattern),
              e);
    EXPECT_EQ(run_case(rules_b_2_cases(), parser, 87, c.s, e).kind, how::after);
    EXPECT_EQ(Records(), std::string("*") + c.records + "*");
    if (c.check) c.check(ws, we);
  }
}

// The words that cases 22, 38, 39, 41, 42, 43, 66, 72 and 75 were written to make are not
// made: the sentence keeps its records (and the leak checker finds nothing lost).
TEST_F(RulesB, NoRecordIsMadeForAWordThatNeverEntersTheSentence) {
  const std::pair<int16_t, const char*> cases[] = {{22, "VN"},  {38, "NMvV"}, {39, "XNRV"},
                                                   {41, "VNR"}, {42, "VNNV"}, {43, "VNV"},
                                                   {66, "VKV"}, {72, "LVV"},  {75, "PgRU"}};
  for (const auto& [op, middle] : cases) {
    SCOPED_TRACE(op);
    Sentence(middle);
    // Sets E7.12 and E4.30 on each middle word, so that cases which look for these bits do not
    // turn away early for want of them.
    for (int i = 1; i < parser.count - 1; ++i) {
      SetBit(W(i), 7, 12);
      SetBit(W(i), 4, 30);
    }
    // Order holds the records themselves, so equality afterwards excludes a moved, added or
    // exchanged record even where the letters would look the same.
    const std::vector<in_word*> before = Order();
    // Called without a match first, over all the middle words: "VN" has four entries, so the range
    // is 1 to 2. What the case answers is of no interest here, only that the queue is left alone.
    run_case(rules_b_2_cases(), parser, op, 1, static_cast<int16_t>(parser.count - 2));
    EXPECT_EQ(Order(), before);
    EXPECT_EQ(Records(), std::string("*") + middle + "*");
  }
}

// The loop of the second table: a replacement goes on at the next position, so matches
// overlap, and rebuilds at once; a case that ends the row ends it; no rebuild after a row.
TEST_F(RulesB, TheSecondTableLoopOverlapsItsMatchesAndRebuildsAtOnce) {
  // On "EEE" the match at 1 gives "eEE". Going on at 2 finds "EE" again and gives "eeE"; at 3 the
  // "E" stands alone. The plain loop goes on at 3 straight after the first match and so stops at
  // "eEE".
  const pattern_rule overlapping[] = {{"EE", "e", 0}, {nullptr, nullptr, 0}};
  Sentence("EEE");
  EXPECT_EQ(run_rule_table<overlapping_resumption>(parser, overlapping, scan_of(rule_table::rules_b_2),
                                                   action_cases{}),
            std::nullopt);
  EXPECT_EQ(Records(), "*eeE*");
  // The generic loop goes on after each match instead.
  Sentence("EEE");
  EXPECT_EQ(
      run_rule_table<plain_resumption>(parser, overlapping, scan_of(rule_table::rules_b_1), action_cases{}),
      std::nullopt);
  EXPECT_EQ(Records(), "*eEE*");

  // A deleting replacement is rebuilt before the next position is tried.
  const pattern_rule deleting[] = {{"UYV", "@ ", 0}, {nullptr, nullptr, 0}};
  // "@" keeps the "U" and the blank drops the "Y" behind it, so "UYVYV" becomes "UVYV" and the
  // count falls from 7 to 6. The second "Y" follows a "V" and is left alone.
  Sentence("UYVYV");
  run_rule_table<overlapping_resumption>(parser, deleting, scan_of(rule_table::rules_b_2), action_cases{});
  EXPECT_EQ(Records(), "*UVYV*");
  EXPECT_EQ(parser.count, 6);

  // A row's scan ends when its case says so; the next row starts afresh.
  const pattern_rule two_rows[] = {{"N", nullptr, 1}, {"N", nullptr, 2}, {nullptr, nullptr, 0}};
  Sentence("NNN");
  std::vector<std::pair<int, int>> seen;
  run_rule_table<overlapping_resumption>(parser, two_rows, scan_of(rule_table::rules_b_2),
                                         [&](const pattern_rule& row, int16_t s, int16_t) {
                                           // Notes which row was tried at which position. The
                                           // first row ends after its match at 1 and never sees 2
                                           // and 3, while the second begins at 1 again and goes
                                           // through all three.
                                           seen.emplace_back(row.op, s);
                                           return row.op == 1 ? rule_resume::RowEnd() : rule_resume::After();
                                         });
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {2, 2}, {2, 3}}));

  // No rebuild after a row: a blank written by a case stays in the view.
  const pattern_rule blanking[] = {{"A", nullptr, 1}, {nullptr, nullptr, 0}};
  Sentence("NA");
  run_rule_table<overlapping_resumption>(parser, blanking, scan_of(rule_table::rules_b_2),
                                         [&](const pattern_rule&, int16_t s, int16_t) {
                                           parser.words[s]->cat = ' ';
                                           // Says that the view is out of date. This loop does not
                                           // act on it when the row is done, so the count is still
                                           // 4 and the blank is still in the queue; a caller that
                                           // needs it gone has to rebuild.
                                           parser.dirty = 1;
                                           return rule_resume::After();
                                         });
  EXPECT_EQ(parser.count, 4);
  EXPECT_EQ(Records(), "*N *");
}

// A case may send the scan back before its match; it is taken as it says, and a row that
// kept going back would still end.
TEST_F(RulesB, TheSecondTableLoopGoesBackWhereACaseSays) {
  // Row 108 turns each "E" with S0.23 and S0.29 into "A" and goes back to position 4:
  // the "E" entries before position 4 that come after are seen only because of it.
  const pattern_rule row_108[] = {RowNumbered(rules_b_2, 108), {nullptr, nullptr, 0}};
  std::vector<int> starts;
  const auto noted = [&](const pattern_rule& row, int16_t s, int16_t e) {
    // Records the start before handing over to the real case, so the list shows the order in which
    // the loop found its matches.
    starts.push_back(s);
    return run_case(rules_b_2_cases(), parser, row.op, s, e);
  };
  Sentence("NNNENNE");
  // These two bits make the case turn the "E" into "A". That also lets the scan end after going
  // back from 7 to 4: the word at 4 is no longer an "E" and cannot match again.
  for (int i : {4, 7}) W(i)->sem[0] = (1u << 23) | (1u << 29);
  run_rule_table<overlapping_resumption>(parser, row_108, scan_of(rule_table::rules_b_2), noted);
  EXPECT_EQ(Records(), "*NNNANNA*");
  EXPECT_EQ(starts, (std::vector<int>{4, 7}));
  // From a match before position 4 the scan goes on at 4: the "E" at 3 is not looked at.
  Sentence("NEE");
  W(2)->sem[0] = (1u << 23) | (1u << 29);
  starts.clear();
  run_rule_table<overlapping_resumption>(parser, row_108, scan_of(rule_table::rules_b_2), noted);
  EXPECT_EQ(Records(), "*NAE*");
  EXPECT_EQ(starts, (std::vector<int>{2}));
  // The skipped "E" still has its first value, a second sign besides the list of starts that the
  // case never ran on it.
  EXPECT_EQ(W(3)->vflag, 0);

  // Going back from a later position, not clamped to the next one.
  const pattern_rule row[] = {{"V", nullptr, 1}, {nullptr, nullptr, 0}};
  Sentence("NNNNNV");
  int calls = 0;
  std::vector<int> seen;
  run_rule_table<overlapping_resumption>(parser, row, scan_of(rule_table::rules_b_2),
                                         [&](const pattern_rule&, int16_t s, int16_t) {
                                           seen.push_back(s);
                                           if (++calls == 1) {
                                             parser.words[s]->cat = 'A';
                                             in_word* w2 = parser.words[2];
                                             w2->cat = 'V';
                                             // The letters were changed in the records, so the
                                             // view has to be rebuilt before the scan goes back;
                                             // only then can it find the new "V" at 2. The word at
                                             // 6 is now an "A", so the scan does not stop there a
                                             // second time.
                                             parser.Rebuild();
                                             return rule_resume::At(1);
                                           }
                                           return rule_resume::After();
                                         });
  EXPECT_EQ(seen, (std::vector<int>{6, 2}));

  // A case that always goes back ends all the same, after a bounded number of steps back.
  Sentence("NV");
  calls = 0;
  run_rule_table<overlapping_resumption>(parser, row, scan_of(rule_table::rules_b_2),
                                         [&](const pattern_rule&, int16_t, int16_t) {
                                           ++calls;
                                           return rule_resume::At(0);
                                         });
  // The first match plus one more for each step back allowed. Nothing in this sentence changes
  // between the calls, so the limit is the only thing that ends the loop.
  EXPECT_EQ(calls, overlapping_resumption::kBackwardLimit + 1);
}

TEST_F(RulesB, GWordsBecomeG) {
  Sentence("gNg");
  parser.CapitalizeG();
  EXPECT_EQ(Records(), "*GNG*");
  // The view has to show the new letters too, not just the records, since whatever runs next
  // matches against cats.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(parser.cats)), "*GNG*");
  // A sentence without a "g" is rebuilt all the same: a blank is dropped.
  Sentence("NA");
  W(2)->cat = ' ';
  parser.CapitalizeG();
  EXPECT_EQ(Records(), "*N*");
}

// The "&" letters: an upper-case letter links its word to the nearest word with the same
// letter in lower case.
TEST_F(RulesB, AmpLettersLinkTheNearestPartner) {
  struct Case {
    const char* name;
    std::string letters;  // the "&" letter of each middle word, "." for none
    const char* digits;   // the "&" digit of each middle word beforehand
    int upper;            // the middle word with the upper-case letter (1 based)
    const char* linked;   // the middle words that gain S1.1 ("1" or "0" each)
    char digit;           // the upper-case word's digit afterwards
  };
  // The upper-case word and its partners gain S1.1. In "a..Aa" the partner at 5 is nearer, yet the
  // one at 1 is linked too, and its digit is the one kept. In "aAa" both are equally near, and the
  // left one is taken alone. Without a partner the word keeps its own digit.
  const Case cases[] = {
      {"both sides at distance 1: the left", "aAa", "123", 2, "110", '1'},
      {"right at 1, left at 3: the left digit is kept", "a..Aa", "12345", 4, "10011", '1'},
      {"only to the right", "Ab.a", "1234", 1, "1001", '4'},
      {"only to the left, far", "a...A", "12345", 5, "10001", '1'},
      {"no partner", "A.b", "123", 1, "000", '1'},
      {"a lower-case letter seeks nothing", "a.a", "123", 1, "000", '1'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sentence(std::string(c.letters.size(), 'N'));
    for (std::size_t i = 0; i < c.letters.size(); ++i) {
      in_word* w = W(static_cast<int>(i + 1));
      w->amp_code[0] = c.letters[i] == '.' ? '\0' : c.letters[i];
      // In each row the digits differ from word to word, so the digit found on the upper-case word
      // afterwards tells from which partner it was copied.
      w->amp_code[1] = c.digits[i];
    }
    parser.LinkAmpLetters();
    std::string linked;
    for (std::size_t i = 0; i < c.letters.size(); ++i)
      linked += has_sem(W(static_cast<int>(i + 1)), 1, 1) ? '1' : '0';
    EXPECT_EQ(linked, c.linked);
    EXPECT_EQ(W(c.upper)->amp_code[1], c.digit);
  }
}

// The whole pass over a sentence: the first table, the grouping, the second table over
// the groups, the ungrouping, "g" made "G", and the queue sound afterwards.
TEST_F(RulesB, ThePassOverASentence) {
  // Built so that each stage leaves a trace: "XB" shrinks to "U" in the first table, the "g"
  // becomes "G" at the end, and the count falls from 7 to 6. The fields used for grouping have to
  // be empty again, which the loop below checks word by word.
  Sentence("NXBVg");
  EXPECT_EQ(parser.ApplyRulesB(), 0);
  // Row 7 of the first table deletes the "X" of "X B V" and makes the "B" a "U".
  EXPECT_EQ(Records(), "*NUVG*");
  EXPECT_TRUE(Sound(*q()));
  EXPECT_EQ(parser.count, 6);
  for (in_word* w : Order()) {
    EXPECT_EQ(w->seg_kind, 0);
    EXPECT_EQ(w->subque.head, nullptr);
  }
  // An empty sentence, and a parser that is not open.
  Sentence("");
  EXPECT_EQ(parser.ApplyRulesB(), 0);
  EXPECT_EQ(Records(), "**");
  CEnQuestionParser closed;
  EXPECT_EQ(closed.ApplyRulesB(), 0);
}

// Row 9 of the second table: after a question word the "B" becomes a particle only when the
// question word has E7.6.
TEST_F(RulesB, AQuestionWordWithE76LetsTheParticleBe) {
  // The counterpart of "2 after a question word" in the list for the second table, where the same
  // 'Q' without the bit leaves the "B" as it is.
  const std::vector<CaseRow> cases = {
      {"2 after a question word with E7.6", 2, 9, "XB", 1, 2,
       [](RulesB& t) {
         t.W(1)->seg_cat = 'Q';
         SetBit(t.W(1), 7, 6);
       },
       "Xb"},
  };
  RunCases(*this, cases);
}

// The search to the left: where the alternating search ran out on the right, it goes on
// from the place it reached on the left, that place included; and beyond a partner on the
// right it takes the first partner on the left only.
TEST_F(RulesB, AmpLettersSeekFurtherToTheLeft) {
  struct Case {
    const char* name;
    std::string letters;  // the "&" letter of each middle word, "." for none
    int upper;            // the middle word with the upper-case letter (1 based)
    const char* linked;   // the middle words that gain S1.1 ("1" or "0" each)
    char digit;           // the upper-case word's digit afterwards
  };
  // In "a.A" only the closing boundary lies to the right, and the partner stands exactly where the
  // left search has arrived; going on one place further would miss it. In "a.a..Aa" the word at 6
  // links with 7 and with 3, whose digit it takes, while the "a" at 1 is passed over.
  const Case cases[] = {
      {"the right side ends first: the partner at the place reached", "a.A", 3, "101", '1'},
      {"beyond a right partner, the nearest left one", "a.a..Aa", 6, "0010011", '3'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sentence(std::string(c.letters.size(), 'N'));
    for (std::size_t i = 0; i < c.letters.size(); ++i) {
      in_word* w = W(static_cast<int>(i + 1));
      w->amp_code[0] = c.letters[i] == '.' ? '\0' : c.letters[i];
      // Numbers the words from '1', so the expected digit is simply the position of the partner it
      // came from.
      w->amp_code[1] = static_cast<char>('1' + i);
    }
    parser.LinkAmpLetters();
    std::string linked;
    for (std::size_t i = 0; i < c.letters.size(); ++i)
      linked += has_sem(W(static_cast<int>(i + 1)), 1, 1) ? '1' : '0';
    EXPECT_EQ(linked, c.linked);
    EXPECT_EQ(W(c.upper)->amp_code[1], c.digit);
  }
}

}  // namespace
}  // namespace pexora
