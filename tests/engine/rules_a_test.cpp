// Rule pass A: its tables checked as data, and the frame of the pass with its groupings,
// its question rules and its order of tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/parser/parser.h"
#include "engine/rules/rule_actions.h"
#include "engine/rules/rule_tables.h"
#include "kernel/grammar.h"
#include "kernel/text.h"
#include "kernel/word_record.h"
#include "platform/platform.h"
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
using testing_support::WrittenRow;

TEST(RulesATables, RowCounts) {
  EXPECT_EQ(RowCount(rules_a_1), DeclaredRows(rules_a_1));
  EXPECT_EQ(RowCount(question_rules), DeclaredRows(question_rules));
  EXPECT_EQ(RowCount(rules_a_2), DeclaredRows(rules_a_2));
  EXPECT_EQ(RowCount(rules_a_3), DeclaredRows(rules_a_3));
  for (const pattern_rule* table : {rules_a_1, question_rules, rules_a_2, rules_a_3}) {
    const pattern_rule& end = table[RowCount(table)];
    EXPECT_EQ(end.replacement, nullptr);
    EXPECT_EQ(end.op, 0);
  }
}

// Every row that holds a byte above 0x7E or a double quote, as it is written down; the
// first and last rows hold their places too.
TEST(RulesATables, TheRowsWithEscapes) {
  // clang-format off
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
  // clang-format on
  for (const WrittenRow& row : first) ExpectRow(RowNumbered(rules_a_1, row.number), row);
  // clang-format off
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
  // clang-format on
  for (const WrittenRow& row : segments) ExpectRow(RowNumbered(rules_a_2, row.number), row);
  // clang-format off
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
  // clang-format on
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
      {"rules_a_1", rules_a_1, DeclaredRows(rules_a_1), rules_a_1_cases(), {27}, 55},
      {"question_rules", question_rules, DeclaredRows(question_rules), {}, {}, 0},
      {"rules_a_2", rules_a_2, DeclaredRows(rules_a_2), rules_a_2_cases(), {}, 62},
      {"rules_a_3", rules_a_3, DeclaredRows(rules_a_3), rules_a_3_cases(), {4, 5, 19, 22, 51}, 47},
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
      const bool none =
          std::find(t.without_case.begin(), t.without_case.end(), row.op) != t.without_case.end();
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

// A question parser that counts its calls of the question rules.
class CountingParser : public CEnQuestionParser {
 public:
  int16_t ApplyQuestionRules() override {
    ++question_rules_runs;
    return CEnQuestionParser::ApplyQuestionRules();
  }
  int question_rules_runs = 0;
};

class RulesAPass : public testing_support::KeyCountingView<CountingParser> {
 protected:
  std::string Cats() { return reinterpret_cast<const char*>(parser.cats); }
};

TEST_F(RulesAPass, AParserThatIsNotOpenHasNothingToDo) {
  CEnQuestionParser closed;
  EXPECT_EQ(closed.ApplyRulesA(), 1);
}

TEST_F(RulesAPass, AnEmptySentenceStaysAsItWas) {
  Sentence("");
  const std::vector<in_word*> before = Order();
  parser.kind = '?';
  EXPECT_EQ(parser.ApplyRulesA(), 1);
  EXPECT_EQ(Order(), before);
  EXPECT_EQ(Cats(), "**");
  EXPECT_EQ(parser.count, 2);
}

// The question rules run for a question only; they hold no row and change nothing.
TEST_F(RulesAPass, OnlyAQuestionRunsTheQuestionRules) {
  for (int16_t kind : {'?', '.', '!', '\n'}) {
    SCOPED_TRACE(kind);
    Sentence("KK");
    parser.question_rules_runs = 0;
    parser.kind = kind;
    EXPECT_EQ(parser.ApplyRulesA(), 1);
    EXPECT_EQ(parser.question_rules_runs, kind == '?' ? 1 : 0);
    EXPECT_EQ(Records(), "*KK*");
  }
  Sentence("NZ");
  parser.count = parser.GroupPhrases(parser.que, parser.words, parser.cats);
  const std::string grouped = Cats();
  parser.dirty = 1;
  EXPECT_EQ(parser.ApplyQuestionRules(), 0);
  EXPECT_EQ(parser.dirty, 0);
  EXPECT_EQ(Cats(), grouped);
  parser.UngroupQueue();
}

// The first table reads the words, the segment table the phrase groups, and the last table
// the words again; the queue is left ungrouped and viewed.
TEST_F(RulesAPass, TheTablesRunInTheirOrderOverWordsGroupsAndWords) {
  // "*TNZ*": only the groups see "*", a noun group and a "Z" side by side (row 92), and
  // the key word of the noun group is plural while the Z is not: the Z is a verb.
  Sentence("TNZ");
  W(2)->number = 1;
  parser.kind = '.';
  EXPECT_EQ(parser.ApplyRulesA(), 1);
  EXPECT_EQ(Records(), "*TNV*");
  EXPECT_EQ(Cats(), "*TNV*");
  EXPECT_EQ(parser.count, 5);
  for (in_word* w : Order()) {
    EXPECT_EQ(w->subque.head, nullptr);
    EXPECT_EQ(w->link_word, nullptr);
  }
  EXPECT_TRUE(testing_support::Sound(*q()));

  // The same key word in the singular agrees with the Z: a noun.
  Sentence("TNZ");
  EXPECT_EQ(parser.ApplyRulesA(), 1);
  EXPECT_EQ(Records(), "*TNN*");

  // The first table settles "is" after a plural before any grouping; the last table
  // chooses the preposition of a case code over the words again.
  Sentence("NXNwPN");
  in_word* is = W(2);
  copy_cut(is->src, "is");
  SetTranslation(is, "is");
  W(1)->number = 1;
  W(3)->egram.letter = (0xA1u << 10) | (1u << 26);
  W(3)->egram.amp = 2;
  W(5)->egram.letter = 0xA1u << 10;
  in_word* preposition = W(5);
  EXPECT_EQ(parser.ApplyRulesA(), 1);
  EXPECT_EQ(Records(), "*NXNwPN*");
  EXPECT_STREQ(is->tr_cur, "are");
  EXPECT_STREQ(preposition->tr_cur, "in");
  EXPECT_EQ(preposition->cases, 8);
}

// Every category of the tables, grammar bits, numbers, persons, joiners, translations and
// texts mixed at random, through the pre-rule pass and rule pass A: the passes end, the
// queue stays sound and the view matches it.
TEST_F(RulesAPass, RandomSentencesRunThroughBothPassesAndEnd) {
  static constexpr char kCategories[] =
      "TANOMD?#\"()'NnVvZzEeGgFfAaDdPWwXxYyUuhSLMRbBIJKjlprsi&^123,;:*-_.C/{}|$%~!<>[]"
      "\x80\x81\x83\x84\x87\x88\x89\x8C\x8E\x8F\x92\x93\x97\x99\x9F\xA0\xA2\xA3\xA4\xA9\xAC\xAD\xE4\xE5\xEA ";
  // clang-format off
  static constexpr const char* kTexts[] = {
      "to", "a", "is", "are", "have", "has", "i", "he", "she", "it", "we", "you", "they", "get", "of", "by",
      "with", "as", "be", "can", "do", "does", "more", "most", "those", "see", "on", "over", "middle",
      "number", "for", "in", "where", "why", "high", "low", "empty", "back", "smart", "say", "all", "and",
      "seem", "of the", "did", "done", "doesn't", "buddhism", "w"};
  static constexpr const char* kTranslations[] = {"", "A", "N", "ZN", "n", "the", "is", "xAZNn"};
  static constexpr unsigned char kJoiners[] = {0, 0, 'w', 'p', 'P', '%', '=', 'n'};
  std::mt19937 random(17);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto sentence = [&](int words) {
    clrtrans(q());
    enque_dlm(q(), '*', '*');
    for (int i = 0; i < words; ++i) {
      in_word* w = enque_word(q(), '?', kTexts[pick(static_cast<int>(std::size(kTexts)))]);
      w->cat = static_cast<unsigned char>(kCategories[pick(static_cast<int>(sizeof kCategories) - 1)]);
      w->scat = static_cast<unsigned char>(kCategories[pick(static_cast<int>(sizeof kCategories) - 1)]);
      for (int set = 0; set < kGramSets; ++set) gram_word(w->egram, set) = static_cast<uint32_t>(random());
      w->sem[0] = static_cast<uint32_t>(random());
      w->sem[1] = static_cast<uint32_t>(random());
      w->number = static_cast<uint8_t>(pick(3));
      w->person = static_cast<uint8_t>(pick(4));
      w->tense = static_cast<uint8_t>(pick(3));
      w->mood = static_cast<uint8_t>(pick(16));
      w->cases = static_cast<uint8_t>(pick(64));
      w->vmark = static_cast<uint8_t>(pick(2) != 0 ? 'F' : 0);
      w->link = kJoiners[pick(static_cast<int>(std::size(kJoiners)))];
      w->dlm_attr = pick(4) == 0 ? '=' : 0;
      SetTranslation(w, kTranslations[pick(static_cast<int>(std::size(kTranslations)))]);
    }
    enque_dlm(q(), '*', '*');
  };
  // clang-format on
  auto run = [&](int16_t kind) {
    parser.kind = kind;
    if (parser.ApplyPreRules() == 1) {
      EXPECT_EQ(parser.ApplyRulesA(), 1);
    }
    ASSERT_TRUE(testing_support::Sound(*q()));
    ASSERT_LE(parser.count, kViewEntries);
    ASSERT_EQ(parser.words[parser.count], nullptr);
    for (que_node* n = q()->head; n != nullptr; n = n->next)
      ASSERT_EQ(static_cast<in_word*>(n)->subque.head, nullptr);
  };
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE(round);
    sentence(1 + pick(40));
    run(round % 3 == 0 ? '?' : '.');
  }
  // A sentence longer than the view, of random words and of one category.
  for (int16_t kind : {'.', '?'}) {
    sentence(600);
    run(kind);
  }
  for (char c : std::string("NZGEV,A")) {
    Sentence(std::string(600, c));
    run('.');
    EXPECT_EQ(parser.count, kViewEntries);
  }
}

}  // namespace
}  // namespace pexora
