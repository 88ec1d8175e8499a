// The pre-rule pass: its tables checked as data, its frame with the key wait and the early
// ends, and the cases of its third table on hand-built views.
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
#include "platform/platform.h"
#include "tests/support/rule_rows.h"

namespace pexora {
namespace {

using testing_support::DeclaredRows;
using testing_support::ExpectRow;
using testing_support::MalformedRows;
using testing_support::RowCount;
using testing_support::RowNumbered;
using testing_support::RunRow;
using testing_support::SetBit;
using testing_support::SetTranslation;
using testing_support::WrittenRow;

// RowCount is used as the index of the end row, so table[RowCount(table)] is the row just past the
// counted ones. Comparing it with DeclaredRows shows an end row that sits too early and would cut
// off the rows behind it. The loop then checks that the end row carries neither a replacement nor
// an action.
TEST(PreRuleTables, RowCounts) {
  EXPECT_EQ(RowCount(pre_rules_1), DeclaredRows(pre_rules_1));
  EXPECT_EQ(RowCount(pre_rules_2), DeclaredRows(pre_rules_2));
  EXPECT_EQ(RowCount(pre_rules_3), DeclaredRows(pre_rules_3));
  for (const pattern_rule* table : {pre_rules_1, pre_rules_2, pre_rules_3}) {
    const pattern_rule& end = table[RowCount(table)];
    EXPECT_EQ(end.replacement, nullptr);
    EXPECT_EQ(end.op, 0);
  }
}

// These rows have no replacement, so the action alone decides what they do. Several share one
// pattern: 683 and 685 are the same text, and so are 684, 686 and 687. A row that moved among them
// can therefore be told only by its action number, which rises by one per row from 243 to 249.
TEST(PreRuleTables, TheQuestionRowsOfTheFirstTable) {
  const WrittenRow rows[] = {
      {682, R"(Q<XUFT>[ADG])", nullptr, 243},     {683, R"(Q<XUSTFAOo>[NGa])", nullptr, 244},
      {684, R"(Q<XUSTAOo>[NGa])", nullptr, 245},  {685, R"(Q<XUSTFAOo>[NGa])", nullptr, 246},
      {686, R"(Q<XUSTAOo>[NGa])", nullptr, 247},  {687, R"(Q<XUSTAOo>[NGa])", nullptr, 248},
      {688, R"(Q<XBP>[VEhwueDG])", nullptr, 249},
  };
  // Row numbers count from 1, as in the traces of the well-formedness test, and do not index the
  // array directly. The expected text is a raw string, where \x83 is four characters, while the
  // table holds the single byte, so the two forms cannot be compared character by character.
  for (const WrittenRow& row : rows) ExpectRow(RowNumbered(pre_rules_1, row.number), row);
}

// Every row of the first table that holds a byte above 0x7E or a double quote. An escape
// that swallowed a following hex digit (rows 361, 370, 413, 423, 496, 566) shows here.
TEST(PreRuleTables, TheRowsOfTheFirstTableWithEscapes) {
  // clang-format off
  const WrittenRow rows[] = {
      {17, R"(U<Ddf>\x83)", R"(D)", 0},
      {19, R"([TSIO]<A,'\">e)", R"(@$N)", 0},
      {217, R"(,`please`[,\"])", R"(@d)", 0},
      {239, R"(\"[ue]<w>)", R"(@V)", 0},
      {313, R"([TOAIHPS]<dA\x8E\xEA>`bit`)", R"(@$N)", 0},
      {320, R"([TSOA\xEA]`down`)", R"(@N)", 0},
      {326, R"(`i fancy`[TSOA\x8E\xEA])", R"(V)", 0},
      {327, R"([TSA\x8E\xEAO]<dA\x8E>`felt`)", R"(@$N)", 0},
      {335, R"(`inside`[PTNA\x8E\xEAOS])", R"(P)", 0},
      {341, R"(T<dA\x8E\xEA>`lied`)", R"(@$N)", 0},
      {361, R"(V`to`[TA\x8E\xEAd])", R"(@P)", 0},
      {368, R"([N\x8E\xEAI]-G)", R"(N-\x8E)", 0},
      {370, R"(`one``shot`[TPA\x8E\xEAdN])", R"(@E)", 0},
      {379, R"([O\x92P][Zz])", R"(@N)", 0},
      {382, R"(\xA2<KdDN'\">[ZV])", R"( $V)", 120},
      {383, R"(x<C,KkdD'\">Z)", R"(@$V)", 0},
      {384, R"(x<C,KkdD'\">`be`G)", R"( $ V)", 115},
      {387, R"(X<KkdD'\">G)", nullptr, 118},
      {395, R"(\xA7ZZ)", R"(@VN)", 0},
      {396, R"(\xA7Z)", R"(@V)", 0},
      {397, R"([x*]\xA7)", R"(@D)", 0},
      {398, R"(-\xA7-)", R"( & )", 0},
      {403, R"(\x94G)", R"(@N)", 0},
      {404, R"([EGZN\x94]~[w])", nullptr, 2},
      {405, R"(\x94<H>Z)", nullptr, 27},
      {406, R"(P\xA8)", R"(D)", 0},
      {408, R"([TO]<dA\x8E\xEA\x97>Z)", nullptr, 27},
      {409, R"([*()]<TA\x8E\xEAON,>CZ)", R"(@$&N)", 0},
      {410, R"(`times`\xA8[A\xEA\x8EN])", R"(D h)", 0},
      {412, R"(h\xA8)", R"(@T)", 0},
      {413, R"(\xA8[A\x8E\xEAEZN]\xA8)", R"(aA)", 0},
      {414, R"(\xA8`many`<A\x8E\xEANZ>\xA8)", R"(i $j)", 0},
      {415, R"(\xA8`much`<$>\xA8)", R"(i $j)", 0},
      {416, R"(\xA8[dA\x8E\xEANZ]TN\x9B)", nullptr, 108},
      {417, R"(\xA8[dA\x8E\xEANZ]\x9B)", nullptr, 109},
      {418, R"(P\x9B)", nullptr, 110},
      {419, R"(\x9B)", R"(D)", 0},
      {420, R"(\xA8R)", R"(;)", 0},
      {421, R"(`first`<$>\xA7)", R"(\xA3$C)", 0},
      {422, R"(\xA3G)", R"(@g)", 0},
      {423, R"(T[ad\x8EA]<$>,T[adA\x8E])", nullptr, 10},
      {429, R"(V<#>[VX\xA2])", nullptr, 73},
      {430, R"(\x89[+H])", R"(@w)", 0},
      {432, R"(#H)", R"(\x89w)", 0},
      {439, R"(\xA4N)", R"(P)", 0},
      {440, R"(\xA4)", R"(D)", 0},
      {443, R"(*\x84,)", R"(@D;)", 0},
      {444, R"(b\x97)", R"(@V)", 0},
      {445, R"(\x97[PBJ*])", R"(D)", 0},
      {446, R"(\x97,)", nullptr, 43},
      {447, R"(V\x84[*)])", R"(@D)", 0},
      {452, R"(#[:*]#)", R"(\x89\x89\x89)", 0},
      {456, R"(s<D>\x81)", R"(J)", 0},
      {457, R"(\x85)", nullptr, 103},
      {462, R"([\x89Q]Z[TOSM])", R"(@V)", 0},
      {463, R"(\x84)", R"(N)", 0},
      {472, R"([AOG][G\x83])", R"(@N)", 0},
      {473, R"([GZ][\xA2__Xf])", R"(N)", 0},
      {489, R"(\xAFP)", R"(D)", 0},
      {490, R"(E\xAF)", R"(@P)", 0},
      {491, R"(\xAF[HIOST])", R"(P)", 0},
      {492, R"(T\xAF~[A\x8EGEN])", R"(@N)", 0},
      {496, R"([\xAFd]<GO>[NA?#I])", nullptr, 5},
      {498, R"(N~[w'\"])", nullptr, 90},
      {501, R"(T<A\">V)", nullptr, 99},
      {502, R"(T<\x8E\">V)", nullptr, 99},
      {509, R"(N[ANZ\x94])", nullptr, 66},
      {513, R"([Bb]\xA2)", R"(.V)", 0},
      {519, R"('<$>')", R"(\"$\")", 0},
      {520, R"([A\x8E]N)", nullptr, 12},
      {523, R"([TPA\x8EO_]<dDEIHw\"'>Z)", nullptr, 14},
      {527, R"([NZ\x89]-E)", nullptr, 42},
      {530, R"(H\"[,C][ZNA])", nullptr, 49},
      {531, R"(H\"][ZNA])", nullptr, 50},
      {532, R"(~[xUB\x89RM]Z[P*J])", nullptr, 25},
      {543, R"(,[xXYU\xA2]<K>R*)", nullptr, 20},
      {545, R"([A\x8EOT]x)", nullptr, 30},
      {550, R"(NB<TA\x8E>N)", nullptr, 35},
      {551, R"(NCN[A\x8EN])", nullptr, 36},
      {553, R"([A\x8EN]')", nullptr, 53},
      {554, R"(\x94V)", R"(@#)", 62},
      {556, R"([aOA\x8E\x94]<D>E)", R"(@$A)", 0},
      {557, R"(\x94[G\x83Z])", nullptr, 52},
      {558, R"(\x94NCZ[,P*])", R"(@@&N)", 0},
      {559, R"(\x94)", nullptr, 63},
      {562, R"(\x8F<A?>[NZG])", nullptr, 55},
      {563, R"(\x8F)", nullptr, 84},
      {566, R"(T<&A\x8EaD>,<D>A)", R"(@$&)", 0},
      {570, R"([\"']`a`[\"'])", R"(.#)", 61},
      {571, R"(~T#:)", R"(@\x89)", 0},
      {572, R"(_~[]<-#\x89>_)", nullptr, 71},
      {574, R"((`us`))", R"({\x89})", 61},
      {575, R"(\x89<,\x91->[NZ])", nullptr, 65},
      {576, R"([NZ]<,\x91->\x89)", nullptr, 65},
      {577, R"(N\x89)", nullptr, 72},
      {579, R"(H\"[ZNC])", R"(Aw)", 0},
      {581, R"(\"<$>,\"E)", R"(|$|=)", 0},
      {582, R"(\"<$>\",E)", R"(|$|=)", 0},
      {583, R"(,\"E)", R"(|=)", 0},
      {587, R"(T`default`[A\x8EON])", R"(@A)", 0},
      {595, R"(,S[\xA2X])", R"(;)", 0},
      {614, R"(\"`no`\")", R"(@K)", 0},
      {618, R"(G\x83)", R"(N)", 0},
      {622, R"(S<dD\"'>Z)", nullptr, 26},
      {632, R"(\x89,#)", R"(@&\x89)", 0},
      {633, R"([N#\x89][C,][N#\x89],)", R"(@&)", 0},
      {635, R"(BZ\x89)", nullptr, 70},
      {690, R"(NCR[\x92T])", R"(@&)", 0},
  };
  // clang-format on
  for (const WrittenRow& row : rows) ExpectRow(RowNumbered(pre_rules_1, row.number), row);
  // Rows 1 and 244 hold no escape, so the list above leaves them out. They pin the numbering near
  // the front and inside the table: a row inserted or dropped before 244 shifts it and fails here.
  // Row 244 also covers a row with both a replacement and an action.
  ExpectRow(RowNumbered(pre_rules_1, 1), {1, "`o`~[-*]", ";", 0});
  ExpectRow(RowNumbered(pre_rules_1, 244), {244, "`last`N", "A", 16});
  // The bytes themselves, for the rows whose escapes are followed by a hex digit.
  EXPECT_EQ(std::strlen(RowNumbered(pre_rules_1, 361).pattern), 12u);
  // A hex escape in C++ takes as many hex digits as follow it, so "\xEAE" in one literal would be
  // read as a single escape. Kept apart, row 413 counts A8, [, A, 8E, EA, E, Z, N, ] and A8, which
  // makes 10 bytes. Row 361 counts to 12 in the same way, with its "d" after EA.
  EXPECT_EQ(std::strlen(RowNumbered(pre_rules_1, 413).pattern), 10u);
  // The cast matters where char is signed: the byte 0xAF would then be negative and would not
  // equal the int 0xAF.
  EXPECT_EQ(static_cast<unsigned char>(RowNumbered(pre_rules_1, 496).pattern[1]), 0xAF);
  // "d" is a hex digit, so this is the character an unbroken escape would have taken into the byte
  // before it.
  EXPECT_EQ(RowNumbered(pre_rules_1, 496).pattern[2], 'd');
}

// Every row of the third table that holds a byte above 0x7E or a double quote.
TEST(PreRuleTables, TheRowsOfTheThirdTableWithEscapes) {
  // clang-format off
  const WrittenRow rows[] = {
      {2, R"([VEG]<N>[\xA4_])", nullptr, 26},
      {3, R"(*GN<P>,[\x89N]E)", nullptr, 56},
      {11, R"([C;*]N\xA7)", R"(@@D)", 0},
      {13, R"(*Z\x89)", R"(@V)", 0},
      {16, R"(`provided`[SRN][XVYU\x87])", R"(J)", 0},
      {18, R"(g<#?N\x89M>[,C]<D>G)", nullptr, 8},
      {26, R"(V<NP>\x83)", R"(@$N)", 0},
      {36, R"(P,[\x89N][UXYV\x87])", nullptr, 56},
      {38, R"(*\xA8~<;>,)", R"(@J$;)", 0},
      {41, R"(J<\"'D>G)", nullptr, 36},
      {43, R"(*<NP,>[GZ]<P>[UxXY\x88\x87])", R"(@$N)", 0},
      {44, R"(*G<NCP\xA7>[UxXY\x88\x87])", R"(@N)", 0},
      {45, R"(IZ<NP\xA7>[UxXY\x88\x87])", R"(@N)", 0},
      {46, R"(,Z<NP>[UxXY\x88\x87])", R"(;N)", 0},
      {59, R"(s<N>Z<K>[UV\x87X])", nullptr, 14},
      {62, R"([N\x89]<,>L<kD>Z)", R"(.$L$V)", 0},
      {64, R"(^V)", R"(\xA3)", 0},
      {65, R"(N<C>,[xXU])", R"(@$\xA3)", 0},
      {67, R"(\xA2X)", nullptr, 48},
      {72, R"(\x87<p>NCN[xXUV])", nullptr, 55},
      {74, R"(*P<NPF>[VU\x87XYx])", nullptr, 3},
      {76, R"(V[N\x89]CZ)", nullptr, 19},
      {77, R"(*\x89<Pk>Z)", nullptr, 23},
      {99, R"(W,C\x89<P>CV)", R"(@&&)", 0},
      {100, R"(Z,C\x89<P>CV)", R"(@&&)", 0},
  };
  // clang-format on
  for (const WrittenRow& row : rows) ExpectRow(RowNumbered(pre_rules_3, row.number), row);
  // The first and last rows hold their places too.
  ExpectRow(RowNumbered(pre_rules_3, 1), {1, ",`say`", "=", 0});
  // Row 102 is checked by content as well as by place, since the count alone would not notice two
  // rows that had changed places.
  ExpectRow(RowNumbered(pre_rules_3, 102), {102, "CR", ";", 0});
}

// Every row of the second table that holds a byte above 0x7E or a double quote.
TEST(PreRuleTables, TheRowsOfTheSecondTableWithEscapes) {
  // clang-format off
  const WrittenRow rows[] = {
      {1, R"(V<,>\x92)", R"(@$T)", 0},
      {2, R"(\x92NN)", nullptr, 5},
      {3, R"(\x92<A>N)", nullptr, 6},
      {4, R"(N\x92<A>N)", nullptr, 15},
      {20, R"(*s<dD\"'>Z)", nullptr, 40},
      {25, R"([PB][sS][ANZ#\x89])", R"(PO)", 0},
      {26, R"(Ps<\"'>[ANZ#\x89])", R"(@O)", 0},
      {30, R"(S[?#NZ][XY\xA2x])", R"(O)", 0},
      {32, R"([()*:;,C_\xA7B\x89\"]<,kKdDG>[?Z]<Dgkpw>[TOSMi])", R"(.$V)", 0},
      {33, R"([*^(B]Z[TA\x8EOGHIi])", R"(.V)", 0},
      {39, R"([p\xA8*]ZS*)", R"(@VM)", 0},
      {40, R"([p\xA8*]Z[M\xAC])", R"(@V)", 0},
      {49, R"([TA\x8EO]?[EUVXY])", R"(@#)", 0},
      {50, R"(P<TA\x8E>[ZN]VZT)", nullptr, 87},
      {53, R"(\xA2<Dd>U)", R"( )", 0},
      {63, R"(T<?#\x89>[GZ][QLUVXYx\x83\xA2])", R"(@$N)", 0},
      {81, R"([PTf]<A\x8EdD?#>E)", R"(.$A)", 0},
      {82, R"([TPAgG]<\"'>E~[PJ:;*])", R"(.$A)", 0},
      {83, R"([(/V*J]<TDdKk,>E<AG>[CN?#Z\"])", R"(.$A)", 0},
      {92, R"(\x83B)", R"(@b)", 0},
      {93, R"(\x83G)", R"(@N)", 0},
      {94, R"([TPAO]<dDE\"'>\x83)", R"(.$N)", 0},
      {95, R"([PO]<N>\x83)", R"(@$N)", 0},
      {102, R"(XN\xA7[ue])", R"(@@jV)", 0},
      {103, R"(J~<C,>\xA7)", nullptr, 58},
      {104, R"(`if`<$>\xA7)", R"(@$j)", 0},
      {106, R"(B<dD\"'-/?>[*TAOsSEN#IHQp\xAC\x89:])", R"(P)", 0},
      {111, R"(,\xA2)", R"(j)", 0},
      {114, R"(,\xA7)", R"(@C)", 97},
      {128, R"(\xA2KU)", R"( )", 0},
      {129, R"(\xA2K\xA2)", nullptr, 77},
      {130, R"(\xA2KY)", R"( D\x93)", 27},
      {131, R"(\xA2<K>R<D>Y)", nullptr, 28},
      {132, R"([NZ]\x80)", nullptr, 69},
      {136, R"(NsZ\xAC)", R"(@@VM)", 0},
      {138, R"([Ux\xA2]<K>R<D>[XVZeu\xA2])", nullptr, 53},
      {141, R"(Rd[\x83XYVU])", R"(@D)", 0},
      {142, R"(\xA2<KD>\x83)", R"( )", 0},
      {144, R"(R<DK>\x83)", R"(m)", 0},
      {145, R"(RXK\x83)", R"(m )", 0},
      {149, R"(\xA2m)", R"( )", 0},
      {150, R"([x\xA2]<KdD>[ue])", nullptr, 18},
      {152, R"(U<KAdD?'\">[ue])", nullptr, 18},
      {154, R"([,jC]<KD\"'>e[TAOM])", nullptr, 18},
      {155, R"(~De[UVXYx\x83\xA2])", nullptr, 43},
      {163, R"(\xA2D*)", R"( )", 0},
      {178, R"(RX<KkdD?'\">[E_])", nullptr, 20},
      {179, R"(Rx<KkdD?'\">E)", nullptr, 20},
      {182, R"(U<aKdD,'\">[ZV])", R"(@$V)", 35},
      {184, R"(\x83<aKdD?'\">BXE)", R"(@$b V)", 48},
      {185, R"(\x83<aKdD?'\">XE)", R"(@$ V)", 48},
      {186, R"(\x83<aKdD?'\">BXA)", R"(@$b)", 0},
      {190, R"(Y<aKdDS?'\">_<D>E)", R"( $ $V)", 26},
      {192, R"(\xA2K`be`E)", R"( K V)", 29},
      {202, R"(O[TRBVXY\xA2Jj:;*])", nullptr, 49},
      {206, R"(Q[R\x89])", nullptr, 81},
      {210, R"([*T]<A\x8E>NBX[Eu])", nullptr, 95},
      {211, R"(X<aCKkdD_I?(,'\")>[Eu])", nullptr, 96},
      {214, R"(\x87d[*J])", R"(@D)", 0},
      {215, R"(\x87d)", R"(@A)", 0},
      {216, R"(\x87GT)", R"(@g)", 0},
      {217, R"(\x87`with`)", nullptr, 98},
      {218, R"(`it`<U>\x87)", nullptr, 99},
      {219, R"(\xA7V)", R"(C)", 0},
      {222, R"(D\x87)", nullptr, 108},
      {224, R"(*BZ[V\x87])", nullptr, 110},
      {234, R"(_[\x87V])", R"(D)", 0},
  };
  // clang-format on
  for (const WrittenRow& row : rows) ExpectRow(RowNumbered(pre_rules_2, row.number), row);
  ExpectRow(RowNumbered(pre_rules_2, 1), {1, R"(V<,>\x92)", "@$T", 0});
  // Row 238 holds no escape, so the list does not cover it. With this row in place, a row added or
  // lost further up cannot go unseen.
  ExpectRow(RowNumbered(pre_rules_2, 238), {238, ",EPN[;*]", "@e", 0});
}

// The rows where an escape runs into a following hex digit, byte for byte.
TEST(PreRuleTables, EscapesFollowedByHexDigitsKeepTheirBytes) {
  // The expected patterns are held here as real bytes, unlike the written rows, so this check does
  // not depend on how ExpectRow reads an escape.
  struct Bytes {
    int number;
    std::string pattern;
  };
  // Each high byte is a character constant of its own and is joined to the text after it at run
  // time. Written as one literal, '\xA7' followed by 'B' would become the single escape \xA7B. The
  // same split keeps 8E from "dD" in row 81 and A2 from "D*" in row 163.
  const Bytes rows[] = {
      {32, std::string("[()*:;,C_") + '\xA7' + 'B' + '\x89' + "\"]<,kKdDG>[?Z]<Dgkpw>[TOSMi]"},
      {81, std::string("[PTf]<A") + '\x8E' + "dD?#>E"},
      {92, std::string(1, '\x83') + "B"},
      {163, std::string(1, '\xA2') + "D*"},
      {214, std::string(1, '\x87') + "d[*J]"},
      {215, std::string(1, '\x87') + "d"},
  };
  for (const Bytes& row : rows) {
    SCOPED_TRACE(row.number);
    // The table's pattern is turned into a std::string so that contents are compared, length
    // included, and a swallowed digit shows as a missing byte.
    EXPECT_EQ(std::string(RowNumbered(pre_rules_2, row.number).pattern), row.pattern);
  }
}

// Every static table as data: its row count, every pattern readable whole by the matcher,
// every row with a replacement, an action or both, and every action number with its case
// (or one of the numbers that have none and act as action 0); no case goes unused.
TEST(PreRuleTables, EveryRowIsWellFormedAndEveryActionNumberHasItsCase) {
  // One entry describes a table together with its action cases. The checks run in both directions:
  // from the rows to the cases, and from the cases back to the rows.
  struct Table {
    const char* name;
    const pattern_rule* rows;
    // It is added to the array index in the traces and passed to MalformedRows, so that a failure
    // names the row by the number used elsewhere in these tests: index 0 with first 1 is reported
    // as row 1.
    int first;  // the number of its first row
    int count;
    action_cases cases;
    // Action numbers that rows of this table carry although no case exists for them. A number
    // belongs here until it gets a case; the check below fails if it is then left in the list.
    std::vector<int> without_case;
  };
  const Table tables[] = {
      {"pre_rules_1",
       pre_rules_1,
       1,
       DeclaredRows(pre_rules_1),
       pre_rules_1_cases(),
       {107, 137, 183, 185, 186, 187, 248}},
      {"pre_rules_2", pre_rules_2, 1, DeclaredRows(pre_rules_2), pre_rules_2_cases(), {54, 81, 112}},
      {"pre_rules_3", pre_rules_3, 1, DeclaredRows(pre_rules_3), pre_rules_3_cases(), {4, 37}},
  };
  for (const Table& t : tables) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(RowCount(t.rows), t.count);
    // MalformedRows returns the numbers of the rows it rejects, so comparing with an empty vector
    // prints the offending rows on failure instead of a bare count.
    EXPECT_EQ(MalformedRows(t.rows, t.first), std::vector<int>{});
    std::vector<int> used;
    for (int i = 0; i < t.count; ++i) {
      const pattern_rule& row = t.rows[i];
      SCOPED_TRACE(t.first + i);
      // A row with neither would look like the end row in these two fields and would have nothing
      // to do after a match.
      EXPECT_TRUE(row.replacement != nullptr || row.op != 0);
      // Action 0 means that the row has a replacement and no case to look up, so it must not enter
      // the list of used actions.
      if (row.op == 0) continue;
      used.push_back(row.op);
      const bool none =
          std::find(t.without_case.begin(), t.without_case.end(), row.op) != t.without_case.end();
      // With two bools, EXPECT_NE demands that exactly one holds. In the third table, action 7 has
      // a case and is not listed, which passes; action 4 has none and is listed, which passes too.
      // A missing case gives false and false, and a listed number that has gained a case gives
      // true and true, so both fail.
      EXPECT_NE(find_case(t.cases, row.op) != nullptr, none) << "action " << static_cast<int>(row.op);
    }
    for (std::size_t i = 0; i < t.cases.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(t.cases[i].op));
      // The first case has no predecessor to compare with.
      if (i > 0) {
        EXPECT_LT(t.cases[i - 1].op, t.cases[i].op);  // ascending, each number once
      }
      EXPECT_NE(t.cases[i].run, nullptr);
      // The reverse direction: a case whose number no row carries could not be reached through
      // this table, so it fails here.
      EXPECT_NE(std::find(used.begin(), used.end(), t.cases[i].op), used.end());
    }
    // The exceptions must be in use as well, otherwise a number would stay in the list after its
    // last row had gone.
    for (int op : t.without_case) EXPECT_NE(std::find(used.begin(), used.end(), op), used.end()) << op;
  }
}

// The table check finds a row whose pattern the matcher cannot read whole.
TEST(PreRuleTables, APlantedMalformedRowIsFound) {
  // Row 10 is sound. Row 11 leaves a bracket open after "V", row 12 leaves one open around a
  // quoted word, and row 13 has a "~" with nothing after it to negate. The row of nulls ends the
  // table and is not counted as malformed.
  const pattern_rule table[] = {
      {"UBX", "@ X", 0}, {"X<N>[V", "@$N", 0}, {"[N`a`", nullptr, 3}, {"~", "N", 0}, {nullptr, nullptr, 0},
  };
  // The numbering starts at 10 here instead of 1, which shows that the reported numbers follow the
  // argument: index 1 is row 11.
  EXPECT_EQ(MalformedRows(table, 10), (std::vector<int>{11, 12, 13}));
}

// An open question parser over the application's sentence queue, with the key wait
// counted instead of read.
using PreRules = testing_support::KeyCountingView<CEnQuestionParser>;

TEST_F(PreRules, ASentenceNoRowMatchesComesBackAsItWasAfterOneKeyWait) {
  Sentence("ll");
  // The record pointers are kept, so the comparison after the pass shows that the queue still
  // holds the same records in the same order, and not merely equal categories.
  const std::vector<in_word*> before = Order();
  parser.kind = '?';
  EXPECT_EQ(parser.ApplyPreRules(), 1);
  EXPECT_EQ(key_waits(), 1);
  EXPECT_EQ(Order(), before);
  EXPECT_EQ(Records(), "*ll*");
  // The view counts the boundary record at each end, so two words give 4 entries and the first
  // word has index 1.
  EXPECT_EQ(parser.count, 4);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(parser.cats)), "*ll*");
}

TEST_F(PreRules, AParserThatIsNotOpenHasNothingToDoOrAwait) {
  // This is a fresh parser, separate from the fixture's open one. It returns 1 just as a completed
  // pass does, so the key wait count is what tells the two apart.
  CEnQuestionParser closed;
  EXPECT_EQ(closed.ApplyPreRules(), 1);
  EXPECT_EQ(key_waits(), 0);
}

// Row 93 of the third table would end the pass on a sentence of two words "Z" and "Z";
// the first table settles such a sentence before it (rows 265 "Z*" and 311 "ZN" make it a
// verb and a noun), whatever the words hold, so the pass runs to its end and its key wait.
// The early end itself is shown through the rule loop below.
TEST_F(PreRules, TheFirstTableSettlesATwoWordSentenceBeforeTheThirdTable) {
  // Each setup gives the two words different contents: a translation beginning with "A", that
  // translation with a plural, that translation with E7.15 on the second word, E4.30 on the first
  // word, and nothing. The result must be the same for all five, which shows that these fields do
  // not sway the first table here.
  const std::function<void(PreRules&)> setups[] = {
      [](PreRules& t) { SetTranslation(t.W(1), "Agood"); },
      [](PreRules& t) {
        SetTranslation(t.W(1), "Agood");
        t.W(1)->number = 1;
      },
      [](PreRules& t) {
        SetTranslation(t.W(1), "Agood");
        SetBit(t.W(2), 7, 15);
      },
      [](PreRules& t) { SetBit(t.W(1), 4, 30); },
      [](PreRules&) {},
  };
  for (const auto& setup : setups) {
    Sentence("ZZ");
    // The setup writes into the records of the sentence just made, so it has to come after
    // Sentence and before the pass.
    setup(*this);
    // The counter runs on across the setups, so it is cleared to make the expected value 1 for
    // each pass.
    key_waits() = 0;
    parser.kind = '.';
    EXPECT_EQ(parser.ApplyPreRules(), 1);
    EXPECT_EQ(key_waits(), 1);
    EXPECT_EQ(Records(), "*VN*");
  }
}

// Rows 5 to 7 settle the words of a sentence that ended without a mark only: a first "G"
// becomes a noun and loses E7.2 (row 6), an "E" becomes "e" (row 5).
TEST_F(PreRules, TheLineEndRowsActOnlyForALineOrABlankEnd) {
  struct Case {
    const char* middle;
    const char* acted;
  };
  for (const Case& c : {Case{"GNV", "*NNV*"}, Case{"NEP", "*NeP*"}}) {
    // The first two kinds are the ends without a mark, where the rows must act. The other two are
    // marks, where the same sentence must come back unchanged.
    for (int16_t kind : {'\n', ' ', '.', '?'}) {
      SCOPED_TRACE(testing::Message() << c.middle << " " << kind);
      Sentence(c.middle);
      // E7.2 is set on the first word of both sentences, so that its loss can be seen for "G" and
      // its survival for "N".
      SetBit(W(1), 7, 2);
      parser.kind = kind;
      EXPECT_EQ(parser.ApplyPreRules(), 1);
      const bool acts = kind == '\n' || kind == ' ';
      EXPECT_EQ(Records(), acts ? c.acted : std::string("*") + c.middle + "*");
      // The bit is expected to go only if the rows act and the first word was a "G". For "NEP" at
      // a line end, row 5 changes the second word, yet the first keeps its bit, so the expected
      // value is still 1.
      EXPECT_EQ((Order()[1]->egram.feat7 >> 2) & 1u, acts && c.middle[0] == 'G' ? 0u : 1u);
    }
  }
}

// The actions are called directly through run_case, without matching a pattern, so each sentence
// and its s and e must be what a matching row would have passed. Most entries come in pairs, one
// that meets the condition and one that misses it by a single field.
TEST_F(PreRules, TheCasesOfTheThirdTable) {
  using how = rule_resume::how;
  struct Case {
    const char* name;
    int16_t op;
    const char* middle;
    // s and e are the first and last entry of the match, both included. They count the opening
    // boundary as entry 0, so "VNZ" spans 1 to 3. A match that begins at the boundary has s 0, and
    // in "BVZN" with 0 and 5 it takes in the closing boundary too.
    int16_t s;
    int16_t e;
    std::function<void(PreRules&)> setup;
    const char* records;  // the middle after the action
    // What the rule loop is to do once the case returns. It is checked apart from the records
    // because a case can leave the sentence as it was and still ask for the row's replacement, as
    // "59 otherwise" does.
    how resume = how::after;
    std::function<void(PreRules&)> check = nullptr;
    // The sentence end matters to action 73 in this list, which is why one of its entries sets
    // '\n' and the other keeps the default.
    int16_t kind = '.';
  };
  auto none = [](PreRules&) {};
  // clang-format off
  const Case cases[] = {
      {"7 translation with A", 7, ",Z,E,", 1, 5, [](PreRules& t) { SetTranslation(t.W(2), "bAd"); }, ",A,E,"},
      {"7 translation without", 7, ",Z,E,", 1, 5, [](PreRules& t) { SetTranslation(t.W(2), "bad"); }, ",N,E,"},
      {"8 the match's G", 8, "gN,G", 1, 4, none, "gN,g"},
      {"9 the first G", 9, "VNPGN", 1, 5, none, "VNPFN"},
      {"10 plural", 10, "SsRVZN", 0, 6, [](PreRules& t) { t.W(5)->number = 1; }, "SsRVVN"},
      {"10 singular", 10, "SsRVZN", 0, 6, none, "SsRVZN"},
      {"11 verb", 11, "VNZ", 1, 3, [](PreRules& t) { SetBit(t.W(1), 7, 7); }, "VNV"},
      {"11 plural noun", 11, "VNZ", 1, 3,
       [](PreRules& t) {
         // E7.6 together with a plural third word gives a noun, where E7.7 in the entry before
         // gives a verb.
         SetBit(t.W(1), 7, 6);
         t.W(3)->number = 1;
       },
       "VNN"},
      {"13 the first of A and N", 13, "Z,E", 0, 3, [](PreRules& t) { SetTranslation(t.W(1), "bAN"); }, "A,E"},
      {"13 plural", 13, "Z,E", 0, 3,
       [](PreRules& t) {
         SetTranslation(t.W(1), "A");
         // The plural outweighs the "A" in the translation and gives "N". The entry before has the
         // singular, and there the first of "A" and "N" in "bAN" decides for "A".
         t.W(1)->number = 1;
       },
       "N,E"},
      {"14", 14, "sZU", 1, 3, none, "sNU"},
      {"16 with E7.3", 16, "V,G", 1, 3, [](PreRules& t) { SetBit(t.W(3), 7, 3); }, "V,N"},
      {"16 without", 16, "V,G", 1, 3, none, "V,G"},
      {"19 same number", 19, "VNCZ", 1, 4, none, "VNCV"},
      {"19 other number", 19, "VNCZ", 1, 4, [](PreRules& t) { t.W(4)->number = 2; }, "VNCZ"},
      {"22 one plural", 22, "SZ", 0, 2, [](PreRules& t) { t.W(2)->number = 1; }, "SV"},
      {"22 both singular", 22, "SZ", 0, 2, none, "SZ"},
      {"23 ends the row", 23, "\x89" "PZ", 0, 3, [](PreRules& t) { t.W(3)->number = 1; }, "\x89" "PV",
       how::row_end},
      {"24", 24, "LEN", 1, 3,
       [](PreRules& t) {
         // The 'O' is what lets action 24 act; without it the "E" stays, as the rebuild test
         // shows. The previous category 'e' is set in addition, and this entry also expects tf to
         // be 1 afterwards.
         t.W(3)->seg_cat = 'O';
         t.W(2)->scat = 'e';
       },
       "LVN", how::after, [](PreRules& t) { EXPECT_EQ(t.Order()[2]->tf, 1); }},
      {"26", 26, "VG\xA4", 1, 3, [](PreRules& t) { SetBit(t.W(1), 0, 3); }, "VG\xA4", how::after,
       [](PreRules& t) { EXPECT_EQ(t.Order()[1]->link2, 0xAE); }},
      {"28", 28, "RXI", 1, 3,
       [](PreRules& t) {
         SetTranslation(t.W(2), "is");
         t.W(2)->number = 1;
         // With all bits set beforehand, the check can show which bits the action overwrites and
         // that it leaves the others alone.
         t.W(2)->egram.govern = 0xFFFFFFFFu;
       },
       "RXI", how::replacement,
       [](PreRules& t) {
         in_word* x = t.Order()[2];
         EXPECT_STREQ(x->tr_cur, "");
         EXPECT_EQ(x->number, 0);
         EXPECT_EQ(x->egram.feat7, 1u << 16);
         // 0xF13FFFFF keeps the top four bits and the low 22 as ones. Between them, bits 27 to 22
         // read 000100, which is the 4 also expected in cases.
         EXPECT_EQ(x->egram.govern, 0xF13FFFFFu);  // bits 22 to 27 hold 4
         EXPECT_EQ(x->cases, 4);
       }},
      {"28 with a tense keeps the translation", 28, "RXI", 1, 3,
       [](PreRules& t) {
         SetTranslation(t.W(2), "is");
         // A tense that is not zero is the one difference in setup that this entry relies on to
         // keep "is" from being emptied.
         t.W(2)->tense = 1;
       },
       "RXI", how::replacement, [](PreRules& t) { EXPECT_STREQ(t.Order()[2]->tr_cur, "is"); }},
      {"29", 29, "VRN", 1, 3, [](PreRules& t) { SetBit(t.W(2), 5, 29); }, "VMN"},
      {"29 second person", 29, "VRN", 1, 3,
       [](PreRules& t) {
         t.W(2)->number = 1;
         // The second person is a way into action 29 of its own: E5.29 is not set here, and "R"
         // still becomes "M".
         t.W(2)->person = 2;
       },
       "VMN"},
      {"29 blocked", 29, "VRN", 1, 3,
       [](PreRules& t) {
         SetBit(t.W(2), 5, 29);
         // E7.13 on the word before the "R" overrides E5.29, so both are set to show which one
         // wins.
         SetBit(t.W(1), 7, 13);
       },
       "VRN"},
      {"30", 30, "RUXA", 1, 4,
       [](PreRules& t) {
         SetBit(t.W(2), 7, 4);
         // The translation of the word after the "U" is filled in so that its removal can be seen;
         // the category of that word stays "X".
         SetTranslation(t.W(3), "x");
       },
       "RDXA", how::after, [](PreRules& t) { EXPECT_STREQ(t.Order()[3]->tr_cur, ""); }},
      {"31", 31, "UYu", 1, 3, [](PreRules& t) { SetBit(t.W(1), 7, 4); }, "DYu", how::after,
       [](PreRules& t) { EXPECT_EQ(t.Order()[1]->person, 3); }},
      {"33", 33, "EsMZ", 1, 4,
       [](PreRules& t) {
         SetBit(t.W(1), 7, 12);
         // Both bits are needed on the "E". The action then reaches past the "s": "E" becomes "V",
         // "M" becomes "R" and "Z" becomes "V".
         SetBit(t.W(1), 6, 31);
       },
       "VsRV"},
      {"34", 34, "ERZN", 1, 5,
       [](PreRules& t) {
         SetBit(t.W(1), 7, 14);
         // E7.14 alone does nothing, so E7.7 is set with it. The "E" keeps its category and is
         // marked through link2 and tf instead, while the "Z" two entries on becomes "V".
         SetBit(t.W(1), 7, 7);
       },
       "ERVN", how::after,
       [](PreRules& t) {
         EXPECT_EQ(t.Order()[1]->link2, 0xA1);
         EXPECT_EQ(t.Order()[1]->tf, 1);
       }},
      {"35", 35, "NEMV", 0, 4, [](PreRules& t) { SetBit(t.W(2), 7, 6); t.W(2)->vflag = 1; }, "NVMV", how::after,
       [](PreRules& t) { EXPECT_EQ(t.Order()[2]->vflag, 0); }},
      {"36 noun", 36, "J'G", 1, 3,
       [](PreRules& t) {
         SetBit(t.W(1), 7, 5);
         // E7.3 on the last word chooses the noun reading, which also turns the "J" into "P".
         // Without it, the next entry keeps the "J" and gets "g".
         SetBit(t.W(3), 7, 3);
       },
       "P'N"},
      {"36 ing", 36, "J'G", 1, 3, [](PreRules& t) { SetBit(t.W(1), 7, 5); }, "J'g"},
      {"40", 40, "RN=", 1, 3, [](PreRules& t) { SetBit(t.W(1), 5, 29); }, "MN="},
      {"40 combination word", 40, "RN=", 1, 3,
       [](PreRules& t) {
         SetBit(t.W(1), 5, 29);
         // The link 'w' marks the "R" as part of a combination, which stops the change although
         // E5.29 is set.
         t.W(1)->link = 'w';
       },
       "RN="},
      {"50", 50, "^,^x", 1, 4, none, "^,^x", how::replacement,
       [](PreRules& t) {
         EXPECT_EQ(t.Order()[1]->dlm_attr, '=');
         EXPECT_EQ(t.Order()[3]->dlm_attr, '=');
         // The comma between the two marks must stay untouched, so the action may not simply write
         // to each entry of the match.
         EXPECT_EQ(t.Order()[2]->dlm_attr, 0);
       }},
      {"54", 54, "P,N", 0, 3, [](PreRules& t) { t.W(3)->seg_cat = 'T'; }, "P;N"},
      {"55", 55, "\x87" "NCNx", 1, 5, [](PreRules& t) { t.W(4)->seg_cat = 'O'; }, "\x87" "N;Nx"},
      {"56", 56, "GNP,\x89" "E", 0, 6, none, "GNP;\x89" "E"},
      {"59 a time word", 59, "SdS", 1, 3, [](PreRules& t) { t.W(3)->seg_cat = 'T'; }, "SdS"},
      {"59 otherwise", 59, "SdS", 1, 3, none, "SdS", how::replacement},
      {"73 walks to the boundary", 73, "GZEN", 0, 5, none, "NNeN", how::after, nullptr, '\n'},
      {"73 only at a line end", 73, "GZEN", 0, 5, none, "GZEN"},
      {"74", 74, "BVZN", 0, 5,
       [](PreRules& t) {
         t.W(3)->number = 1;
         // The person is set so that the check can see it return to 0 when the "Z" becomes a verb.
         t.W(3)->person = 3;
       },
       "bVVN", how::after, [](PreRules& t) { EXPECT_EQ(t.Order()[3]->person, 0); }},
      {"75", 75, "GZN", 0, 4, [](PreRules& t) { t.W(2)->number = 1; }, "GVN"},
      {"75 singular", 75, "GZN", 0, 4, none, "GZN"},
      {"76", 76, "P,ZS", 0, 4, none, "P,VS"},
      {"77", 77, "ZCZNC", 0, 5, none, "VCVNC"},
      {"77 plural", 77, "ZCZNC", 0, 5, [](PreRules& t) { t.W(3)->number = 1; }, "ZCZNC"},
      {"no case of its own", 4, "AR", 1, 2, none, "AR", how::replacement},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new sentence for each entry keeps the fields set by one setup from reaching the next.
    Sentence(c.middle);
    c.setup(*this);
    parser.kind = c.kind;
    // A number without a case, such as 4 in the last entry, also goes through here: run_case then
    // answers with how::replacement and leaves the sentence alone.
    const rule_resume r = run_case(pre_rules_3_cases(), parser, c.op, c.s, c.e);
    EXPECT_EQ(r.kind, c.resume);
    EXPECT_EQ(Records(), std::string("*") + c.records + "*");
    // The default is an empty std::function, and calling that would throw, so it is tested first.
    if (c.check) c.check(*this);
  }
}

// A case whose condition fails changes nothing, the view included: a category changed
// behind the view's back (the last word's, "l" to "m") stays out of the category string
// until a case that acted rebuilds it.
TEST_F(PreRules, TheThirdTableRebuildsOnlyWhenACaseActed) {
  struct Case {
    const char* name;
    int16_t op;
    // The "l" at its end must lie beyond e, so that the action itself has no reason to touch it
    // and a change there can come from a rebuild alone.
    const char* middle;  // its last word lies past the match
    int16_t s;
    int16_t e;
    std::function<void(PreRules&)> setup;
    const char* cats;  // the category string after the case, boundaries left out
  };
  auto none = [](PreRules&) {};
  // clang-format off
  const Case cases[] = {
      {"8 acts", 8, "gN,Gl", 1, 4, none, "gN,gm"},
      {"8 no G", 8, "gN,Ml", 1, 4, none, "gN,Ml"},
      {"9 acts", 9, "VNPGNl", 1, 5, none, "VNPFNm"},
      {"9 no G", 9, "VNPMNl", 1, 5, none, "VNPMNl"},
      {"10 acts", 10, "SsRVZNl", 0, 6, [](PreRules& t) { t.W(5)->number = 1; }, "SsRVVNm"},
      {"10 singular", 10, "SsRVZNl", 0, 6, none, "SsRVZNl"},
      {"16 acts", 16, "V,Gl", 1, 3, [](PreRules& t) { SetBit(t.W(3), 7, 3); }, "V,Nm"},
      {"16 no E7.3", 16, "V,Gl", 1, 3, none, "V,Gl"},
      {"19 acts", 19, "VNCZl", 1, 4, none, "VNCVm"},
      {"19 other number", 19, "VNCZl", 1, 4, [](PreRules& t) { t.W(4)->number = 2; }, "VNCZl"},
      {"22 acts", 22, "SZl", 0, 2, [](PreRules& t) { t.W(2)->number = 1; }, "SVm"},
      {"22 both singular", 22, "SZl", 0, 2, none, "SZl"},
      {"24 acts", 24, "LENl", 1, 3, [](PreRules& t) { t.W(3)->seg_cat = 'O'; }, "LVNm"},
      {"24 no time or object", 24, "LENl", 1, 3, none, "LENl"},
      {"26 acts", 26, "VG\xA4l", 1, 3, [](PreRules& t) { SetBit(t.W(1), 0, 3); }, "VG\xA4m"},
      {"26 no E0.3", 26, "VG\xA4l", 1, 3, none, "VG\xA4l"},
      {"29 acts", 29, "VRNl", 1, 3, [](PreRules& t) { SetBit(t.W(2), 5, 29); }, "VMNm"},
      {"29 no E5.29", 29, "VRNl", 1, 3, none, "VRNl"},
      {"30 acts", 30, "RUXAl", 1, 4, [](PreRules& t) { SetBit(t.W(2), 7, 4); }, "RDXAm"},
      {"30 no E7.4", 30, "RUXAl", 1, 4, none, "RUXAl"},
      {"31 acts", 31, "UYul", 1, 3, [](PreRules& t) { SetBit(t.W(1), 7, 4); }, "DYum"},
      {"31 no E7.4", 31, "UYul", 1, 3, none, "UYul"},
      // 33 rebuilds only when its second entry is an "s", and only when it acted.
      {"33 acts", 33, "EsRZl", 1, 4,
       [](PreRules& t) {
         SetBit(t.W(1), 7, 12);
         // With an "s" second, E7.12 and E6.31 let action 33 act and rebuild. The next entry drops
         // E6.31, and nothing changes.
         SetBit(t.W(1), 6, 31);
       },
       "VsRVm"},
      {"33 no E6.31", 33, "EsRZl", 1, 4, [](PreRules& t) { SetBit(t.W(1), 7, 12); }, "EsRZl"},
      {"33 no s", 33, "ERZl", 1, 3,
       [](PreRules& t) {
         SetBit(t.W(1), 7, 13);
         // E7.13 and E6.31 are set, but no "s" follows the "E", so the categories and the view are
         // expected to stay as they are.
         SetBit(t.W(1), 6, 31);
       },
       "ERZl"},
      {"34 acts", 34, "ERZNl", 1, 4,
       [](PreRules& t) {
         SetBit(t.W(1), 7, 14);
         SetBit(t.W(1), 7, 7);
       },
       "ERVNm"},
      {"34 no E7.7", 34, "ERZNl", 1, 4, [](PreRules& t) { SetBit(t.W(1), 7, 14); }, "ERZNl"},
      {"35 acts", 35, "NEMVl", 0, 4, [](PreRules& t) { SetBit(t.W(2), 7, 6); }, "NVMVm"},
      {"35 no E7.6", 35, "NEMVl", 0, 4, none, "NEMVl"},
      {"36 acts", 36, "J'Gl", 1, 3, [](PreRules& t) { SetBit(t.W(1), 7, 5); }, "J'gm"},
      {"36 no E7.5", 36, "J'Gl", 1, 3, none, "J'Gl"},
      {"40 acts", 40, "RN=l", 1, 3, [](PreRules& t) { SetBit(t.W(1), 5, 29); }, "MN=m"},
      {"40 no E5.29", 40, "RN=l", 1, 3, none, "RN=l"},
      {"54 acts", 54, "P,Nl", 0, 3, [](PreRules& t) { t.W(3)->seg_cat = 'T'; }, "P;Nm"},
      {"54 no time or object", 54, "P,Nl", 0, 3, none, "P,Nl"},
      {"55 acts", 55, "\x87" "NCNxl", 1, 5, [](PreRules& t) { t.W(4)->seg_cat = 'O'; }, "\x87" "N;Nxm"},
      {"55 no time or object", 55, "\x87" "NCNxl", 1, 5, none, "\x87" "NCNxl"},
      {"56 acts", 56, "GNP,\x89" "El", 0, 6, none, "GNP;\x89" "Em"},
      {"56 no comma", 56, "GNPC\x89" "El", 0, 6, none, "GNPC\x89" "El"},
      {"75 acts", 75, "GZNl", 0, 3, [](PreRules& t) { t.W(2)->number = 1; }, "GVNm"},
      {"75 singular", 75, "GZNl", 0, 3, none, "GZNl"},
      {"76 acts", 76, "P,ZSl", 0, 4, none, "P,VSm"},
      {"76 plural", 76, "P,ZSl", 0, 4, [](PreRules& t) { t.W(3)->number = 1; }, "P,ZSl"},
      {"77 acts", 77, "ZCZNCl", 0, 5, none, "VCVNCm"},
      {"77 plural", 77, "ZCZNCl", 0, 5, [](PreRules& t) { t.W(3)->number = 1; }, "ZCZNCl"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sentence(c.middle);
    c.setup(*this);
    // The opening boundary is entry 0, so the length of the middle is also the index of its last
    // word: "gN,Gl" has 5 bytes, and its "l" is entry 5. Bytes above 0x7E count as one each.
    in_word* last = W(static_cast<int>(std::strlen(c.middle)));
    // If a sentence were written without its closing "l", the change below would hit another word
    // and the result would mean nothing, so the test stops here.
    ASSERT_EQ(last->cat, 'l');
    // From here on the record says "m" while the category string still says "l". The ending of the
    // string after the case thus tells whether the view was rebuilt.
    last->cat = 'm';
    // The answer is the same whether the case acted or not, so it cannot show a needless rebuild;
    // the category string has to.
    EXPECT_EQ(run_case(pre_rules_3_cases(), parser, c.op, c.s, c.e).kind, rule_resume::how::after);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(parser.cats)), std::string("*") + c.cats + "*");
  }
}

// Rows of the tables run through the rule loop with their cases.
TEST_F(PreRules, RowsRunThroughTheRuleLoopWithTheirCases) {
  const action_cases third = pre_rules_3_cases();
  Sentence("VN\xA4");
  // E0.3 on the first word is the condition of action 26, which row 2 carries. Without it the row
  // would match and leave link2 alone.
  SetBit(W(1), 0, 3);
  // std::nullopt means that the row did not end the pass. A number means that it did, and is the
  // result of the pass.
  EXPECT_EQ(RunRow(parser, RowNumbered(pre_rules_3, 2), scan_of(rule_table::pre_rules_3), third),
            std::nullopt);
  EXPECT_EQ(Order()[1]->link2, 0xAE);
  EXPECT_EQ(Records(), "*VN\xA4*");

  // Row 37 has action 56, and row 75 action 4, which has no case: no replacement either.
  Sentence("VN,NCNEs");
  // This row works through its action, which turns the comma into a semicolon: "VN,NCNEs" becomes
  // "VN;NCNEs".
  EXPECT_EQ(RunRow(parser, RowNumbered(pre_rules_3, 37), scan_of(rule_table::pre_rules_3), third),
            std::nullopt);
  EXPECT_EQ(Records(), "*VN;NCNEs*");
  Sentence("AR");
  EXPECT_EQ(RunRow(parser, RowNumbered(pre_rules_3, 75), scan_of(rule_table::pre_rules_3), third),
            std::nullopt);
  EXPECT_EQ(Records(), "*AR*");

  // Row 71's case ends the pass.
  Sentence("ZZ");
  SetTranslation(W(1), "A");
  // The row reports 0 where the others gave std::nullopt. Zero is thus a real result here, and
  // must not be taken for "nothing happened".
  EXPECT_EQ(RunRow(parser, RowNumbered(pre_rules_3, 93), scan_of(rule_table::pre_rules_3), third), 0);
  EXPECT_EQ(Records(), "*AN*");
}

// Row 93 through its case: the queue is rebuilt and ungrouped, and the pass ends.
TEST_F(PreRules, Case71EndsThePass) {
  Sentence("ZZ");
  SetTranslation(W(1), "A");
  // The match runs from 0 to 3, which is both words and both boundaries, so the case sees a whole
  // sentence of two words.
  rule_resume r = run_case(pre_rules_3_cases(), parser, 71, 0, 3);
  EXPECT_EQ(r.kind, rule_resume::how::pass_end);
  EXPECT_EQ(r.value, 0);
  EXPECT_EQ(Records(), "*AN*");
  Sentence("ZN");
  r = run_case(pre_rules_3_cases(), parser, 71, 0, 3);
  EXPECT_EQ(r.kind, rule_resume::how::pass_end);
  // The result depends on the words: with "A" as translation the first word becomes an
  // adjective-like "A" and the value is 0, while without it the outcome is "NN" and the value is
  // 1.
  EXPECT_EQ(r.value, 1);
  EXPECT_EQ(Records(), "*NN*");
}

// The words some cases were written to prepare and then place nowhere are not made: the
// queue keeps its records (and the leak checker finds nothing lost).
TEST_F(PreRules, NoRecordIsMadeForAWordThatIsPlacedNowhere) {
  struct Case {
    int16_t op;
    const char* middle;
    int16_t s;
    int16_t e;
    const char* records;
  };
  // clang-format off
  const Case cases[] = {
      {1, "JGNX", 0, 4, "JGNX"}, {2, "sPZNU", 1, 5, "sPZNU"}, {3, "PNU", 0, 3, "PNU"},
      {33, "EMZ", 1, 3, "EMZ"},  {48, "\xA2" "X", 1, 2, "\xA2" "X"}, {74, "BVZN", 0, 5, "BVZN"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    Sentence(c.middle);
    // Action 1 is given E7.5 on its "J" and action 74 a plural "Z", so that they get beyond their
    // conditions and the test covers more than an early return.
    if (c.op == 1) SetBit(W(1), 7, 5);
    if (c.op == 74) W(3)->number = 1;
    const std::vector<in_word*> before = Order();
    EXPECT_EQ(run_case(pre_rules_3_cases(), parser, c.op, c.s, c.e).kind, rule_resume::how::after);
    const std::vector<in_word*> after = Order();
    // The vectors hold pointers, so an extra, missing or exchanged record fails here even if its
    // category were right.
    EXPECT_EQ(after, before);
    // Action 74 does change categories, turning "BVZN" into "bVVN", so for it the identity of the
    // records is compared and their categories are not.
    if (c.op != 74) {
      EXPECT_EQ(Records(), std::string("*") + c.records + "*");
    }
  }
}

// A sentence longer than the view: the entries two on from a match, or after the last
// record of the queue, may not be there.
TEST_F(PreRules, EntriesPastTheViewOrTheQueueAreNotThere) {
  Nouns(600);
  // The view stops at 512 entries although the queue is longer, which makes 511 the highest valid
  // index. The indices below depend on this, so the test stops if it differs.
  ASSERT_EQ(parser.count, 512);
  W(511)->cat = 'Z';
  // No "Z" in 1..e-1: x is w[e] itself, and w[e+2] is beyond the view.
  for (int i = 1; i < 511; ++i) W(i)->cat = 'C';
  EXPECT_EQ(run_case(pre_rules_3_cases(), parser, 77, 509, 511).kind, rule_resume::how::after);
  EXPECT_EQ(W(511)->cat, 'Z');
  // Two entries on from the start of the match, at the end of the view.
  W(510)->cat = 'E';
  SetBit(W(510), 7, 14);
  SetBit(W(510), 7, 7);
  // The start is 510, so the entry two on would be 512, one past the end. The part of the action
  // that concerns the "E" itself must still be done, which the link2 check confirms.
  EXPECT_EQ(run_case(pre_rules_3_cases(), parser, 34, 510, 511).kind, rule_resume::how::after);
  EXPECT_EQ(W(510)->link2, 0xA1);

  // The successor of the queue's last record.
  Sentence("RU");
  // The view of "RU" is boundary, "R", "U", boundary, so entry 3 is the closing boundary and has
  // no record after it.
  in_word* last = W(3);
  // E7.4 is the bit action 30 asks for, so it is set here to keep the case from stopping at that
  // condition before it comes to the missing successor.
  SetBit(last, 7, 4);
  EXPECT_EQ(run_case(pre_rules_3_cases(), parser, 30, 3, 3).kind, rule_resume::how::after);
  EXPECT_EQ(run_case(pre_rules_3_cases(), parser, 74, 3, 3).kind, rule_resume::how::after);
  EXPECT_EQ(Records(), "*RU*");
}

// Row 4 of the third table: of two nouns each followed by "^", the marks become "{" and "}",
// and the second noun is set to "N" again, which makes "N" its previous category; the first
// noun is kept as it is.
TEST_F(PreRules, TheThirdTableJoinsTwoMarkedNouns) {
  struct Case {
    const char* middle;
    const char* records;
    const char* scats;  // the previous categories afterwards
  };
  const action_cases third = pre_rules_3_cases();
  for (const Case& c :
       {Case{"N^N^", "N{N}", "Z^N^"}, Case{"N^A^", "N^A^", "ZZZZ"}, Case{"N^N", "N^N", "ZZZ"}}) {
    SCOPED_TRACE(c.middle);
    Sentence(c.middle);
    // The previous categories start as "Z", which stands nowhere in these sentences, so a word
    // whose category was set again can be told from one left alone. The boundaries are skipped.
    for (int i = 1; i < parser.count - 1; ++i) W(i)->scat = 'Z';
    // Setting a category moves the old one to the previous place. For "N^N^" the first noun keeps
    // "Z", each mark leaves "^", and the second noun leaves "N", which gives "Z^N^". The other two
    // sentences lack a second noun or a second mark, so the row does not match and the "Z"s
    // remain.
    EXPECT_EQ(RunRow(parser, RowNumbered(pre_rules_3, 4), scan_of(rule_table::pre_rules_3), third),
              std::nullopt);
    EXPECT_EQ(Records(), std::string("*") + c.records + "*");
    std::string scats;
    // Starting at 1 and stopping before the last record leaves out the boundaries, to match how
    // scats is written.
    for (std::size_t i = 1; i + 1 < Order().size(); ++i) scats += static_cast<char>(Order()[i]->scat);
    EXPECT_EQ(scats, c.scats);
  }
}

}  // namespace
}  // namespace pexora
