// Rule pass A: its tables checked as data, and the frame of the pass with its groupings,
// its question rules and its order of tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/parser.h"
#include "engine/rule_actions.h"
#include "engine/rules/rule_tables.h"
#include "kernel/word_record.h"
#include "tests/support/rule_rows.h"

namespace pexora {
namespace {

using testing_support::ExpectRow;
using testing_support::MalformedRows;
using testing_support::RowCount;
using testing_support::RowNumbered;
using testing_support::WrittenRow;

TEST(RulesATables, RowCounts) {
  EXPECT_EQ(RowCount(rules_a_1), 143);
  EXPECT_EQ(RowCount(question_rules), 0);
  EXPECT_EQ(RowCount(rules_a_2), 182);
  EXPECT_EQ(RowCount(rules_a_3), 111);
  for (const pattern_rule* table : {rules_a_1, question_rules, rules_a_2, rules_a_3}) {
    const pattern_rule& end = table[RowCount(table)];
    EXPECT_EQ(end.replacement, nullptr);
    EXPECT_EQ(end.op, 0);
  }
}

// Every row that holds a byte above 0x7E or a double quote, as it is written down; the
// first and last rows hold their places too.
TEST(RulesATables, TheRowsWithEscapes) {
  const WrittenRow first[] = {
      {1, R"(\"NV\")", R"(\"NN)", 0},
      {14, R"([Y\x93]B)", nullptr, 9},
      {76, R"([^:TOPp]<DdfA\x8EE>G)", nullptr, 2},
      {78, R"(B<\"'>Z)", nullptr, 8},
      {80, R"([UB]\xA2)", R"(.V)", 0},
      {90, R"(N<FA\xEA>N)", nullptr, 56},
      {91, R"(^<Ddf>E[TO]<A\x8EN#?wIH>*)", R"(@$V)", 0},
      {94, R"(\x93)", R"(Y)", 0},
      {96, R"(,T<A\x8EONPC>[UVXY])", R"(;)", 0},
      {111, R"([^TOp]<DdfA\x8EE>G)", nullptr, 2},
      {134, R"([TPVXY]\x8E[,C]<Ddf>A)", R"(.@&)", 0},
      {142, R"([\xA4_])", R"( )", 0},
      {143, R"(P[\x87VXYU*])", R"(\x8F)", 0},
      {2, R"(,N,[TP])", nullptr, 1},
      {143, R"(P[\x87VXYU*])", R"(\x8F)", 0},
  };
  for (const WrittenRow& row : first) ExpectRow(RowNumbered(rules_a_1, row.number), row);
  const WrittenRow segments[] = {
      {1, R"(\x88)", R"(V)", 16},
      {3, R"(\xA2[RN]\xA2)", nullptr, 15},
      {4, R"(\xA2<KDdf>X)", R"( )", 23},
      {5, R"([\x88\x87]<P>[,C]<CDdf>E)", nullptr, 58},
      {6, R"(\x88[NHI])", nullptr, 18},
      {7, R"([u\xA2])", R"(V)", 0},
      {13, R"(\x87,N)", R"(@;)", 0},
      {14, R"(U\x87)", nullptr, 57},
      {15, R"(\x87)", nullptr, 17},
      {18, R"([NR?#]X\x84)", nullptr, 46},
      {21, R"([PEFV]\xAC)", R"(@M)", 0},
      {32, R"(,CN<GFP>[UVYXx\xA3])", R"(;)", 0},
      {70, R"([Vg]s<\">[ZN])", nullptr, 5},
      {71, R"(V<SRMN\"dDK>B<D\">[VYZX])", nullptr, 6},
      {79, R"(E<SRMN\"K>B<D\">[VXYZ])", R"(V$b)", 8},
      {82, R"(G<RMN\"K>B[VXYZ])", R"(@$b)", 8},
      {88, R"([\x89N]<P>ZN)", nullptr, 39},
      {95, R"(*<P>Z<\"'>[NZ]<\"'N>*)", nullptr, 42},
      {101, R"(*Z<\"DKP>J)", R"(@V)", 0},
      {114, R"(S<\"'>N)", R"(O)", 70},
      {115, R"([Pg,]S<\"'>[NZ])", R"(.O)", 0},
      {116, R"(O<\"'>Z)", R"(@$N)", 0},
      {130, R"(N\xAC)", nullptr, 30},
      {134, R"(V<pPNiDIHMFG\"'>[,C/]<C\"'KdD>[EG])", nullptr, 33},
      {135, R"(V<pPNMW\"'>[,C/]<C\"'KdD>Z)", nullptr, 34},
      {149, R"(p<aRtSIPNC#\x89GFEK>[xVUXY])", R"(J)", 24},
      {163, R"([VX\x81][AN]<CdDP>[,C]N<P>[UVXxY])", R"(@@$;)", 0},
      {166, R"([VXxYP]~[,C]<?#HIN>[,C]~<VXYvxy\x83>[*Jj;:Bb])", nullptr, 61},
      {172, R"(P<N#?AW,>[\xA3C])", nullptr, 60},
      {2, R"(*PZ)", R"(@@N)", 0},
      {182, R"(Y[MSN?#]<B>V)", nullptr, 66},
  };
  for (const WrittenRow& row : segments) ExpectRow(RowNumbered(rules_a_2, row.number), row);
  const WrittenRow last[] = {
      {1, R"(N`of`\x89)", nullptr, 3},
      {12, R"(\x99T)", R"(O )", 0},
      {42, R"(T<dDA\x8E>[#?N]AN)", nullptr, 4},
      {56, R"([*j,:;(\"]<D>`see`)", nullptr, 12},
      {76, R"(P<{}T\x8EOdDIHi-()>N)", nullptr, 45},
      {84, R"(N<\x89-w>[AN#])", nullptr, 53},
      {100, R"(T<A\x8E>`high`[PjJC,*])", R"(@$N)", 0},
      {2, R"(PA[P*])", nullptr, 22},
      {111, R"(Q<OA>N)", nullptr, 55},
  };
  for (const WrittenRow& row : last) ExpectRow(RowNumbered(rules_a_3, row.number), row);
}

// The three rows whose escape is followed by a character that reads as a hexadecimal
// digit: byte by byte.
TEST(RulesATables, AnEscapeBeforeAHexadecimalDigitEndsAtItsTwoDigits) {
  EXPECT_EQ(std::string(RowNumbered(rules_a_1, 76).pattern), std::string("[^:TOPp]<DdfA") + '\x8E' + "E>G");
  EXPECT_EQ(std::string(RowNumbered(rules_a_1, 111).pattern), std::string("[^TOp]<DdfA") + '\x8E' + "E>G");
  EXPECT_EQ(std::string(RowNumbered(rules_a_2, 172).pattern), std::string("P<N#?AW,>[") + '\xA3' + "C]");
  EXPECT_EQ(std::strlen(RowNumbered(rules_a_1, 76).pattern), 17u);
  EXPECT_EQ(std::strlen(RowNumbered(rules_a_1, 111).pattern), 15u);
  EXPECT_EQ(std::strlen(RowNumbered(rules_a_2, 172).pattern), 13u);
}

// Every row readable whole by the matcher, with a replacement, an action or both; every
// action number with its case, or one of the numbers whose rows change nothing; no case
// goes unused.
TEST(RulesATables, EveryRowIsWellFormedAndEveryActionNumberHasItsCase) {
  struct Table {
    const char* name;
    const pattern_rule* rows;
    int count;
    action_cases cases;
    std::vector<int> without_case;
    std::size_t actions;  // distinct action numbers
  };
  const Table tables[] = {
      {"rules_a_1", rules_a_1, 143, rules_a_cases_1(), {27}, 55},
      {"question_rules", question_rules, 0, {}, {}, 0},
      {"rules_a_2", rules_a_2, 182, rules_a_cases_2(), {}, 62},
      {"rules_a_3", rules_a_3, 111, rules_a_cases_3(), {4, 5, 19, 22, 51}, 47},
  };
  for (const Table& t : tables) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(RowCount(t.rows), t.count);
    EXPECT_EQ(MalformedRows(t.rows), std::vector<int>{});
    std::vector<int> used;
    for (int i = 0; i < t.count; ++i) {
      const pattern_rule& row = t.rows[i];
      SCOPED_TRACE(i + 1);
      EXPECT_TRUE(row.replacement != nullptr || row.op != 0);
      if (row.op == 0) continue;
      if (std::find(used.begin(), used.end(), row.op) == used.end()) used.push_back(row.op);
      const bool none = std::find(t.without_case.begin(), t.without_case.end(), row.op) != t.without_case.end();
      EXPECT_NE(find_case(t.cases, row.op) != nullptr, none) << "action " << static_cast<int>(row.op);
      // A number without a case acts as the replacement: these rows have none.
      if (none) {
        EXPECT_EQ(row.replacement, nullptr);
      }
    }
    EXPECT_EQ(used.size(), t.actions);
    for (std::size_t i = 0; i < t.cases.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(t.cases[i].op));
      if (i > 0) {
        EXPECT_LT(t.cases[i - 1].op, t.cases[i].op);
      }
      EXPECT_NE(t.cases[i].run, nullptr);
      EXPECT_NE(std::find(used.begin(), used.end(), t.cases[i].op), used.end());
    }
  }
}

}  // namespace
}  // namespace pexora
