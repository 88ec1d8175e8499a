// The cases of the last table of rule pass A, each through its row on a sentence built for
// it: the preposition a case code asks for, row by row of its table, prepositions and
// cases, categories, verb flags and joiners, moves, and the rows that change nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/parser/parser.h"
#include "engine/rules/rule_tables.h"
#include "kernel/grammar.h"
#include "kernel/word_record.h"
#include "tests/support/rules_a_rows.h"

namespace pexora {
namespace {

using testing_support::NoSetup;
using testing_support::RowCase;
using testing_support::RowNumbered;
using testing_support::RulesARows;
using testing_support::SetBit;
using testing_support::SetTranslation;

using LastTable = RulesARows;

// Binds the shared runner to number 3 and the rules_a_3 table, so that a case gives only its row.
// A case lists its name, row, starting categories, word texts, setup, expected categories and an
// optional check of the fields. A nullptr among the texts holds a place: {nullptr, "of"} gives
// "of" to the second word.
void RunRows(RulesARows& t, const std::vector<RowCase>& cases) {
  testing_support::RunCases(t, 3, rules_a_3, cases);
}

// An "&" code of letter letter on w: the case bit of its letter word and its number.
void AmpCode(in_word* w, unsigned char letter, int case_bit = -1, uint32_t number = 0) {
  // The letter takes bits 10 to 17, so 0xA1 becomes 0x28400 and cannot collide with the case bits
  // 24 to 28. This assigns the whole word: bits set in egram.letter before the call are lost, so
  // further bits must be added after it.
  w->egram.letter = static_cast<uint32_t>(letter) << 10;
  // The default of -1 means no case bit. The test also keeps the shift defined, since a shift by a
  // negative count is not.
  if (case_bit >= 0) w->egram.letter |= 1u << case_bit;
  w->egram.amp = number;
}

// Row 71 ("N<w>P"): by the first case bit of the noun's code and the code's number, the
// noun's joiner, the preposition's case and its English text.
TEST_F(LastTable, ThePrepositionOfACaseCodeRowByRow) {
  // One row of expected results. The joiner and the case follow from the bit alone, while the text
  // also needs the number. The case value is 1 << (bit - 23): bit 24 gives 0x02 and bit 28 gives
  // 0x20.
  struct Case {
    int bit;
    // Numbers without a preposition of their own are tried too, such as 0 and 6 for bit 24. They
    // still set the joiner and the case, but leave an empty text.
    uint32_t number;
    // Expected on the noun, whereas cases and text are expected on the preposition.
    uint8_t link2;
    uint8_t cases;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {24, 1, 0x90, 0x02, "for"},  {24, 2, 0x90, 0x02, "from"}, {24, 3, 0x90, 0x02, "from"},
      {24, 4, 0x90, 0x02, "at"},   {24, 5, 0x90, 0x02, "with the help of"}, {24, 6, 0x90, 0x02, ""},
      {24, 0, 0x90, 0x02, ""},     {25, 1, 0x84, 0x04, "to"},   {25, 2, 0x84, 0x04, "along"},
      {25, 3, 0x84, 0x04, ""},     {26, 1, 0x82, 0x08, "on"},   {26, 2, 0x82, 0x08, "in"},
      {26, 3, 0x82, 0x08, "beyond"}, {26, 7, 0x82, 0x08, ""},   {27, 1, 0x92, 0x10, "with"},
      {27, 2, 0x92, 0x10, "before"}, {27, 3, 0x92, 0x10, ""},   {28, 1, 0x8F, 0x20, "over"},
      {28, 2, 0x8F, 0x20, ""},     {28, 3, 0x8F, 0x20, "in"},   {28, 4, 0x8F, 0x20, "from"},
      {28, 31, 0x8F, 0x20, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Names the bit and the number in a failure message, since all rows of the table share the
    // same expectations below.
    SCOPED_TRACE(testing::Message() << "bit " << c.bit << " number " << c.number);
    // A sentence is built for each row because the rule writes into the records, and one row's
    // results must not reach the next.
    Words("NP");
    // The noun carries the whole code. The preposition gets the same letter without a case bit,
    // because the two letters have to agree before anything is chosen.
    AmpCode(W(1), 0xA1, c.bit, c.number);
    AmpCode(W(2), 0xA1);
    // A text to start from makes the empty results meaningful: for bit 24 and number 6 the rule
    // has to turn "an" into "", not just leave an empty text alone.
    SetTranslation(W(2), "an");
    RunTableRow(3, RowNumbered(rules_a_3, 71));
    // The categories stay as they were; the row shows its effect only in the fields. The asterisks
    // are the sentence marks at both ends, which is why the first word has index 1.
    EXPECT_EQ(Records(), "*NP*");
    EXPECT_EQ(R(1)->link2, c.link2);
    EXPECT_EQ(R(2)->cases, c.cases);
    EXPECT_EQ(R(2)->link, 'P');
    EXPECT_STREQ(R(2)->tr_cur, c.text);
    EXPECT_EQ(R(2)->tf, 1);  // after a noun
  }
}

// The lowest case bit that is set decides.
TEST_F(LastTable, TheFirstCaseBitOfTheCodeDecides) {
  Words("NP");
  AmpCode(W(1), 0xA1, 26, 1);
  // Added after AmpCode, which would have wiped it. With number 1, bit 26 stands for "on" and case
  // 0x08, bit 28 for "over" and case 0x20, so the two outcomes can be told apart.
  W(1)->egram.letter |= 1u << 28;
  AmpCode(W(2), 0xA1);
  RunTableRow(3, RowNumbered(rules_a_3, 71));
  EXPECT_STREQ(R(2)->tr_cur, "on");
  EXPECT_EQ(R(2)->cases, 0x08);
}

// Rows 70 and 71 draw on the same choice of prepositions, from an adjective or adverb and from a
// noun. The cases that follow the plain ones each break one condition, and then the preposition
// keeps its case, its text or both.
TEST_F(LastTable, WhenTheCaseCodeChoosesAPreposition) {
  const std::vector<RowCase> cases = {
      // An adjective of the "d" class becomes "A", in the record and in the category string.
      {"row 70: an adverb of the d class",
       70,
       "dP",
       {},
       [](RulesARows& t) {
         // Bit 27 with number 1 gives "with", as in the table of the test above.
         AmpCode(t.W(1), 0xA5, 27, 1);
         AmpCode(t.W(2), 0xA5);
       },
       "AP",
       [](RulesARows& t) {
         // The category is held twice, in the record and in the parser's cats string. Both have to
         // change together, or later matching would see a different word from the one in the
         // record.
         EXPECT_EQ(t.parser.cats[1], 'A');
         EXPECT_STREQ(t.R(2)->tr_cur, "with");
         EXPECT_EQ(t.R(2)->tf, 0);  // not after a noun
       }},
      {"row 70: over a gap",
       70,
       "ADwP",
       {},
       [](RulesARows& t) {
         // The code sits on word 1 and the preposition is word 4, so the row has to reach across
         // the two words between them. Bit 24 with number 4 gives "at". The letter 0xA9 is the
         // highest one accepted in these cases.
         AmpCode(t.W(1), 0xA9, 24, 4);
         AmpCode(t.W(4), 0xA9);
       },
       "ADwP",
       [](RulesARows& t) { EXPECT_STREQ(t.R(4)->tr_cur, "at"); }},
      {"a particle after the open letter",
       71,
       "NP",
       {},
       [](RulesARows& t) {
         // The letter 0xA0 needs no equal letter on the second word: here that word has no code at
         // all, and scat 'B' is enough for bit 26 with number 2 to give "in".
         AmpCode(t.W(1), 0xA0, 26, 2);
         t.W(2)->scat = 'B';
       },
       "NP",
       [](RulesARows& t) { EXPECT_STREQ(t.R(2)->tr_cur, "in"); }},
      {"the open letter before a preposition",
       71,
       "NP",
       {},
       [](RulesARows& t) {
         // The letters are equal, yet 0xA0 does not pass by equality as 0xA1 does. Without scat
         // 'B' on the second word its text stays "an" and its link stays 0.
         AmpCode(t.W(1), 0xA0, 26, 2);
         AmpCode(t.W(2), 0xA0);
         SetTranslation(t.W(2), "an");
       },
       "NP",
       [](RulesARows& t) {
         EXPECT_STREQ(t.R(2)->tr_cur, "an");
         EXPECT_EQ(t.R(2)->link, 0);
       }},
      {"letters that differ",
       71,
       "NP",
       {},
       [](RulesARows& t) {
         // Everything but the letter of the second word would give "in" and case 0x08, so a case
         // of 0 shows that the difference in letters stopped the rule.
         AmpCode(t.W(1), 0xA1, 26, 2);
         AmpCode(t.W(2), 0xA2);
       },
       "NP",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->cases, 0); }},
      {"a letter past 0xA9",
       71,
       "NP",
       {},
       [](RulesARows& t) {
         // Equal letters are not enough by themselves: 0xAA lies just above the accepted 0xA9, and
         // the case stays 0.
         AmpCode(t.W(1), 0xAA, 26, 2);
         AmpCode(t.W(2), 0xAA);
       },
       "NP",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->cases, 0); }},
      {"a word of a combination",
       71,
       "NP",
       {},
       [](RulesARows& t) {
         AmpCode(t.W(1), 0xA1, 26, 2);
         AmpCode(t.W(2), 0xA1);
         // The link 'w' marks the word as part of a combination and keeps the rule off it,
         // although letters, bit and number would all fit.
         t.W(2)->link = 'w';
       },
       "NP",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->cases, 0); }},
      {"no case bit: the joiner alone",
       71,
       "NP",
       {},
       [](RulesARows& t) {
         // Number 2 has no meaning without a case bit, so neither a joiner for the noun nor a text
         // can be looked up. The preposition already has the link 'P', and its tf still becomes 1.
         AmpCode(t.W(1), 0xA1, -1, 2);
         AmpCode(t.W(2), 0xA1);
         t.W(2)->link = 'P';
         SetTranslation(t.W(2), "an");
       },
       "NP",
       [](RulesARows& t) {
         EXPECT_EQ(t.R(1)->link2, 0);
         EXPECT_STREQ(t.R(2)->tr_cur, "an");
         EXPECT_EQ(t.R(2)->tf, 1);
       }},
  };
  RunRows(*this, cases);
}

// The number that opens a case name is the action, the one run_case takes; the next field is the
// table row. They differ, and one action can serve several rows, as action 45 does in rows 75 and
// 76.
TEST_F(LastTable, PrepositionsAndCases) {
  const std::vector<RowCase> cases = {
      {"17: a p with cases", 67, "pN", {}, [](RulesARows& t) { t.W(1)->cases = 8; }, "PN"},
      {"17: none", 67, "pN", {}, NoSetup, "pN"},
      {"30: no preposition after the first", 3, "PAN", {}, NoSetup, "PAN"},
      {"40",
       73,
       "PH",
       {},
       [](RulesARows& t) { AmpCode(t.W(1), 0xE4); },
       "PH",
       [](RulesARows& t) {
         // The letter 0xE4 brings both changes. In the next case 0xA9 on the same sentence leaves
         // link2 at 0.
         EXPECT_EQ(t.R(1)->link2, 0x8C);
         EXPECT_NE(t.R(1)->egram.feat4 & (1u << 30), 0u);
       }},
      {"40: an other letter",
       73,
       "PH",
       {},
       [](RulesARows& t) { AmpCode(t.W(1), 0xA9); },
       "PH",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->link2, 0); }},
      {"43", 78, "PHV", {"by"}, NoSetup, "PHV", [](RulesARows& t) { EXPECT_EQ(t.R(1)->link2, 0x92); }},
      {"44",
       74,
       "PN",
       {},
       [](RulesARows& t) { t.W(2)->sem[0] = (1u << 8) | (1u << 27); },
       "PN",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->cases, 8); }},
      {"44: sem bit 8 alone",
       74,
       "PN",
       {},
       [](RulesARows& t) { t.W(2)->sem[0] = 1u << 8; },
       "PN",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->cases, 0); }},
      {"45: two persons",
       75,
       "PN",
       {},
       [](RulesARows& t) {
         // Bit 8 of the first sem word is what makes a word a person here. Both words need it for
         // this branch, which sets the tense besides the joiner.
         t.W(1)->sem[0] = 1u << 8;
         t.W(2)->sem[0] = 1u << 8;
       },
       "PN",
       [](RulesARows& t) {
         EXPECT_EQ(t.R(1)->link2, 0x92);
         EXPECT_EQ(t.R(1)->tense, 1);
       }},
      {"45: two times",
       75,
       "PN",
       {},
       [](RulesARows& t) {
         // Bit 12 on both words takes another branch than bit 8. The joiner is then the character
         // '1', not the number 1.
         t.W(1)->sem[0] = 1u << 12;
         t.W(2)->sem[0] = 1u << 12;
       },
       "PN",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->link2, '1'); }},
      {"45: letter 0xA8 and sem bit 18",
       75,
       "PN",
       {},
       [](RulesARows& t) {
         // Here the letter of the preposition and the meaning of the noun decide together, so the
         // preposition needs no sem bit.
         AmpCode(t.W(1), 0xA8);
         t.W(2)->sem[0] = 1u << 18;
       },
       "PN",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->link2, 0x8C); }},
      {"45: letter 0xA3 and the second sem word",
       75,
       "PN",
       {},
       [](RulesARows& t) {
         // For 0xA3 the deciding bit is in sem[1], not in sem[0].
         AmpCode(t.W(1), 0xA3);
         t.W(2)->sem[1] = 1u;
       },
       "PN",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->link2, 0x8C); }},
      {"45: letter 0xA7 and sem bit 18",
       76,
       "PN",
       {},
       [](RulesARows& t) {
         // This goes through row 76, while the other cases of action 45 use row 75. The letter
         // 0xA7 pairs with sem bit 18, as 0xA8 does.
         AmpCode(t.W(1), 0xA7);
         t.W(2)->sem[0] = 1u << 18;
       },
       "PN",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->link2, 0x8C); }},
      {"45: letter 0xA7 and the second sem word",
       75,
       "PN",
       {},
       [](RulesARows& t) {
         // The sem[1] bit that works with 0xA3 has no effect with 0xA7: each letter has its own
         // condition on the noun.
         AmpCode(t.W(1), 0xA7);
         t.W(2)->sem[1] = 1u;
       },
       "PN",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->link2, 0); }},
      {"45: two persons, a word of a combination",
       75,
       "PN",
       {},
       [](RulesARows& t) {
         t.W(1)->sem[0] = 1u << 8;
         t.W(2)->sem[0] = 1u << 8;
         // The two sem bits alone would give 0x92, as in the case of two persons above; the link
         // 'w' on the preposition prevents it.
         t.W(1)->link = 'w';
       },
       "PN",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->link2, 0); }},
      {"46",
       77,
       "AN",
       {"middle"},
       [](RulesARows& t) { t.W(2)->scat = 'I'; },
       "AN",
       [](RulesARows& t) {
         // The whole word is compared, so the adjective must end up with bit 8 and no other bit in
         // sem[0].
         EXPECT_EQ(t.R(1)->sem[0], 1u << 8);
         EXPECT_EQ(t.R(1)->link, '%');
       }},
      {"47",
       79,
       "PN",
       {"by"},
       [](RulesARows& t) { t.W(2)->sem[0] = 1u << 8; },
       "PN",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->link2, 0x92); }},
      {"47: a word of a combination",
       79,
       "PN",
       {"by"},
       [](RulesARows& t) {
         t.W(2)->sem[0] = 1u << 8;
         // The same sentence gets 0x92 in the case before; again a link of 'w' keeps the joiner
         // from being written.
         t.W(1)->link = 'w';
       },
       "PN",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->link2, 0); }},
      {"48",
       80,
       "PN",
       {"over"},
       [](RulesARows& t) {
         // The translation is filled in so that its removal can be seen. What removes it is scat
         // 'I' on the noun: the next case leaves that out and "over" stays.
         SetTranslation(t.W(1), "over");
         t.W(2)->scat = 'I';
       },
       "PN",
       [](RulesARows& t) { EXPECT_STREQ(t.R(1)->tr_cur, ""); }},
      {"48: a thing",
       80,
       "PN",
       {"over"},
       [](RulesARows& t) { SetTranslation(t.W(1), "over"); },
       "PN",
       [](RulesARows& t) { EXPECT_STREQ(t.R(1)->tr_cur, "over"); }},
      {"50: a time",
       81,
       "PN",
       {},
       [](RulesARows& t) {
         // The two words carry different bits, 11 on the preposition and 31 on the noun, unlike
         // the two times of action 45, which share bit 12.
         t.W(1)->sem[0] = 1u << 11;
         t.W(2)->sem[0] = 1u << 31;
       },
       "PN",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->link2, 0x9F); }},
      {"50: a particle before a time",
       81,
       "PN",
       {},
       [](RulesARows& t) {
         // With the same bit 31 on the noun, scat 'B' on the first word leads to a case, a link
         // and tf where bit 11 led to a joiner.
         t.W(1)->scat = 'B';
         t.W(2)->sem[0] = 1u << 31;
       },
       "PN",
       [](RulesARows& t) {
         EXPECT_EQ(t.R(1)->cases, 8);
         EXPECT_EQ(t.R(1)->link, 'l');
         EXPECT_EQ(t.R(1)->tf, 1);
       }},
  };
  RunRows(*this, cases);
}

// These rows rewrite category letters. Many cases come in pairs, with the deciding bit and without
// it, so that the second shows the letters stay when the condition fails.
TEST_F(LastTable, Categories) {
  const std::vector<RowCase> cases = {
      {"2",
       40,
       "AB",
       {},
       [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 6); },
       "Ab",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->link2, 0xA1); }},
      {"2 without feat7 bit 6", 40, "AB", {}, NoSetup, "AB"},
      {"3: of between names",
       1,
       "NP\x89",
       {nullptr, "of"},
       [](RulesARows& t) {
         // All four marks are set for the change to "Nww": paradigm bit 25 on the first name, and
         // govern bit 15, feat7 bit 18 and sem bit 20 on the last. The next case leaves out only
         // sem bit 20, and the letters stay.
         SetBit(t.W(1), kGramParadigm, 25);
         SetBit(t.W(3), kGramGovern, 15);
         SetBit(t.W(3), kGramFeat7, 18);
         t.W(3)->sem[0] = 1u << 20;
       },
       "Nww",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->link2, '1'); }},
      {"3 without sem bit 20",
       1,
       "NP\x89",
       {nullptr, "of"},
       [](RulesARows& t) {
         SetBit(t.W(1), kGramParadigm, 25);
         SetBit(t.W(3), kGramGovern, 15);
         SetBit(t.W(3), kGramFeat7, 18);
       },
       "NP\x89"},
      {"21", 59, "VAP", {}, [](RulesARows& t) { SetBit(t.W(2), kGramLetter, 6); }, "VDP"},
      {"21 without the letter bit", 59, "VAP", {}, NoSetup, "VAP"},
      {"26", 72, "ADN", {}, [](RulesARows& t) { SetBit(t.W(2), kGramGovern, 14); }, "AAN"},
      {"28",
       53,
       "NeP",
       {nullptr, nullptr, "with"},
       [](RulesARows& t) {
         // Both fields start at 1 so that the zeros checked below are the work of the rule, which
         // clears them and sets vflag as "e" becomes "F".
         t.W(2)->tf = 1;
         t.W(2)->tense = 1;
       },
       "NFP",
       [](RulesARows& t) {
         EXPECT_EQ(t.R(2)->tf, 0);
         EXPECT_EQ(t.R(2)->tense, 0);
         EXPECT_EQ(t.R(2)->vflag, 1);
       }},
      {"29", 54, "W", {}, [](RulesARows& t) { t.W(1)->scat = 'N'; }, "N"},
      {"31: a noun", 4, "XN", {}, [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 3); }, "NN"},
      {"31: an adjective", 4, "XAN", {}, [](RulesARows& t) { SetBit(t.W(1), kGramLetter, 7); }, "AAN"},
      {"31: neither", 4, "XN", {}, NoSetup, "XN"},
      {"32",
       5,
       "TN",
       {},
       [](RulesARows& t) {
         // The condition spans two words: bit 28 on the first allows the change, bit 4 on the
         // second marks the noun that turns into "D". Bit 4 alone does nothing, as the next case
         // shows.
         SetBit(t.W(1), kGramFeat7, 28);
         SetBit(t.W(2), kGramFeat7, 4);
       },
       "TD"},
      {"32 without feat7 bit 28", 5, "TN", {}, [](RulesARows& t) { SetBit(t.W(2), kGramFeat7, 4); }, "TN"},
      {"33", 6, "VNP", {}, [](RulesARows& t) { SetBit(t.W(2), kGramFeat7, 4); }, "VDP"},
      {"33: the bit on the first does nothing",
       7,
       "NP",
       {},
       [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 4); },
       "NP"},
      {"52: a noun that reads as an adjective",
       85,
       "N&AV",
       {},
       [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 2); },
       "A&AV"},
      {"52: a plural",
       85,
       "N&AV",
       {},
       [](RulesARows& t) {
         SetBit(t.W(1), kGramFeat7, 2);
         // A number of 1 means plural. It blocks the change to "A" that feat7 bit 2 would
         // otherwise bring.
         t.W(1)->number = 1;
       },
       "N&AV"},
      {"53", 84, "NA", {}, [](RulesARows& t) { t.W(1)->sem[0] = 1u << 23; }, "AA"},
      {"53 of scat G",
       84,
       "NA",
       {},
       [](RulesARows& t) {
         t.W(1)->sem[0] = 1u << 23;
         // The sem bit 23 that turned "N" into "A" in the case before is still there, but scat 'G'
         // excludes the word.
         t.W(1)->scat = 'G';
       },
       "NA"},
      {"54", 92, "aN", {}, NoSetup, "iN"},
      {"54 after a noun", 92, "aN", {}, [](RulesARows& t) { t.W(1)->scat = 'N'; }, "aN"},
      {"55",
       103,
       "AN",
       {},
       [](RulesARows& t) {
         // Two conditions on two words: the sem[1] bit on the first and a plural noun after it.
         // The next case runs the same action from row 111 before a singular, and "Q" stays.
         t.W(1)->sem[1] = 1u;
         t.W(2)->number = 1;
       },
       "iN"},
      {"55 before a singular", 111, "QN", {}, [](RulesARows& t) { t.W(1)->sem[1] = 1u; }, "QN"},
      {"60",
       106,
       "PHN",
       {},
       [](RulesARows& t) {
         // Feat7 bit 18 together with sem bit 8 marks a person's name, the same pair that the
         // moves 57 and 58 ask for.
         SetBit(t.W(3), kGramFeat7, 18);
         t.W(3)->sem[0] = 1u << 8;
         // When "P" becomes "T" the word loses its English text, so it needs one beforehand for
         // the check to mean anything.
         SetTranslation(t.W(1), "at");
       },
       "THN",
       [](RulesARows& t) { EXPECT_STREQ(t.R(1)->tr_cur, ""); }},
      {"61", 107, "Pi", {}, [](RulesARows& t) { SetBit(t.W(2), kGramGovern, 14); }, "PA"},
      {"61 without govern bit 14", 107, "Pi", {}, NoSetup, "Pi"},
      {"66", 93, "DAN", {"most"}, NoSetup, "aAN"},
      {"66 before a plural", 93, "DAN", {"most"}, [](RulesARows& t) { t.W(3)->number = 1; }, "DAN"},
      {"18", 63, "&,GN", {}, NoSetup, "&&GN"},
      {"18 with paradigm bit 24",
       63,
       "&,GN",
       {},
       [](RulesARows& t) { SetBit(t.W(3), kGramParadigm, 24); },
       "&,GN"},
  };
  RunRows(*this, cases);
}

TEST_F(LastTable, VerbFlagsJoinersAndBits) {
  const std::vector<RowCase> cases = {
      {"1", 41, "BdV", {}, NoSetup, "BdV", [](RulesARows& t) { EXPECT_EQ(t.R(3)->tf, 1); }},
      {"7",
       48,
       "N_e",
       {},
       [](RulesARows& t) { t.W(3)->tense = 1; },
       "NF",
       [](RulesARows& t) {
         // The gap is gone from the result, so the word that was third is now at index 2. Its
         // tense was set to 1 in the setup and has to come back as 0.
         EXPECT_NE(t.R(2)->egram.paradigm & (1u << 28), 0u);
         EXPECT_EQ(t.R(2)->vflag, 1);
         EXPECT_EQ(t.R(2)->tense, 0);
       }},
      {"9",
       55,
       "NN",
       {nullptr, "number"},
       NoSetup,
       "NN",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->link2, 0x8D); }},
      {"9 in a combination",
       55,
       "NN",
       {nullptr, "number"},
       [](RulesARows& t) { t.W(2)->link = 'w'; },
       "NN",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->link2, 0); }},
      {"12",
       56,
       "V",
       {"see"},
       NoSetup,
       "V",
       [](RulesARows& t) {
         EXPECT_NE(t.R(1)->egram.feat7 & (1u << 12), 0u);
         EXPECT_EQ(t.R(1)->link2, 0xA3);
       }},
      {"13",
       57,
       "NXP",
       {nullptr, nullptr, "on"},
       NoSetup,
       "NV",
       [](RulesARows& t) {
         // Three words have become two, so index 2 now holds the new verb, with all four flags set
         // on that one record. If the preposition has link 'w', as in the next case, nothing is
         // joined.
         in_word* on = t.R(2);
         EXPECT_EQ(on->tf, 1);
         EXPECT_EQ(on->tense, 1);
         EXPECT_EQ(on->hflag, 1);
         EXPECT_EQ(on->vflag, 1);
       }},
      {"13 in a combination",
       57,
       "NXP",
       {nullptr, nullptr, "on"},
       [](RulesARows& t) { t.W(3)->link = 'w'; },
       "NXP"},
      {"14",
       58,
       "ON",
       {},
       [](RulesARows& t) {
         // Both words need bit 21; with the bit on the noun alone, as in the next case, link2
         // stays 0.
         SetBit(t.W(1), kGramFeat4, 21);
         SetBit(t.W(2), kGramFeat4, 21);
       },
       "ON",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->link2, 0x80); }},
      {"14 on one of them",
       58,
       "ON",
       {},
       [](RulesARows& t) { SetBit(t.W(2), kGramFeat4, 21); },
       "ON",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->link2, 0); }},
      {"27", 101, "DG", {}, NoSetup, "DG", [](RulesARows& t) { EXPECT_EQ(t.R(2)->link, 'K'); }},
      {"62",
       108,
       "TA&AN",
       {},
       [](RulesARows& t) { t.W(5)->number = 1; },
       "TA&AN",
       [](RulesARows& t) {
         // The plural noun at the end passes its number back to both adjectives, across the
         // joining "&". The noun's own form stays untouched, and before a singular the first
         // adjective's form stays 0 too.
         EXPECT_NE(t.R(2)->egram.form & (1u << 6), 0u);
         EXPECT_NE(t.R(4)->egram.form & (1u << 6), 0u);
         EXPECT_EQ(t.R(5)->egram.form, 0u);
       }},
      {"62 before a singular",
       108,
       "TA&AN",
       {},
       NoSetup,
       "TA&AN",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->egram.form, 0u); }},
      {"64",
       109,
       "QNV",
       {},
       NoSetup,
       "QNV",
       [](RulesARows& t) { EXPECT_NE(t.R(3)->egram.feat4 & (1u << 30), 0u); }},
      {"65",
       110,
       "P",
       {},
       [](RulesARows& t) {
         SetBit(t.W(1), kGramFeat7, 29);
         // The value 'x' is only something to clear. With feat7 bit 29 the row resets the link to
         // 0; in the next case, without the bit, 'x' survives.
         t.W(1)->link = 'x';
       },
       "P",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->link, 0); }},
      {"65 without feat7 bit 29",
       110,
       "V",
       {},
       [](RulesARows& t) { t.W(1)->link = 'x'; },
       "V",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->link, 'x'); }},
  };
  RunRows(*this, cases);
}

// The moves set count from the queue primitive's own rebuild of the view.
TEST_F(LastTable, Moves) {
  const std::vector<RowCase> cases = {
      {"35: the three before the last to the front of the match",
       50,
       "TNA&AP",
       {},
       NoSetup,
       "TA&ANP",
       [](RulesARows& t) {
         // Words 3 to 5 move in front of word 2, so the noun lands at index 5. Checking src proves
         // that the record itself moved and was not just given new letters.
         EXPECT_STREQ(t.R(5)->src, "w2");
         // Six words and the two sentence marks; a move must not change this total.
         EXPECT_EQ(t.parser.count, 8);
       }},
      {"35 in a combination", 50, "TNA&AP", {}, [](RulesARows& t) { t.W(6)->link = 'w'; }, "TNA&AP"},
      {"37: the adjective before the noun",
       49,
       "N_A",
       {},
       NoSetup,
       "AN_",
       [](RulesARows& t) {
         // The third word is now first and has received the joiner '%'. The gap is kept and moves
         // to the end, so the count is still three plus the two marks.
         EXPECT_STREQ(t.R(1)->src, "w3");
         EXPECT_EQ(t.R(1)->link, '%');
         EXPECT_EQ(t.parser.count, 5);
       }},
      {"57",
       104,
       "NH-H",
       {},
       [](RulesARows& t) {
         // Without these two marks of a person's name the same sentence keeps its order, as the
         // next case shows. With them the noun goes behind all of "H-H".
         SetBit(t.W(1), kGramFeat7, 18);
         t.W(1)->sem[0] = 1u << 8;
       },
       "H-HN",
       [](RulesARows& t) { EXPECT_EQ(t.parser.count, 6); }},
      {"57 not a person's name", 104, "NH-H", {}, NoSetup, "NH-H"},
      {"58",
       105,
       "NHA",
       {},
       [](RulesARows& t) {
         SetBit(t.W(1), kGramFeat7, 18);
         t.W(1)->sem[0] = 1u << 8;
       },
       "HNA",
       [](RulesARows& t) { EXPECT_STREQ(t.R(1)->src, "w2"); }},
  };
  RunRows(*this, cases);
}

// Rows whose action number has no case match and change nothing.
TEST_F(LastTable, RowsThatChangeNothing) {
  const std::vector<RowCase> cases = {
      {"22", 2, "PA", {}, NoSetup, "PA"},
      {"19", 21, "RNO", {}, NoSetup, "RNO"},
      {"51", 83, "N&NN", {}, NoSetup, "N&NN"},
      {"4", 42, "TNAN", {"a"}, [](RulesARows& t) { t.W(4)->number = 1; }, "TNAN"},
      {"5", 45, "VTN#", {}, [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 14); }, "VTN#"},
  };
  // RunRows is not used here because the test has to look at the matching itself: that the row did
  // match, and that nothing came of it.
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    Words(c.middle, c.texts);
    c.setup(*this);
    // The row matches, and the rule loop finds no case and no replacement.
    int matched = 0;
    // Stands in for the usual callback: it counts the match and passes the row's action number
    // with the first and last index of the match on to run_case.
    const auto counting = [&](const pattern_rule& row, int16_t s, int16_t e) {
      ++matched;
      return run_case(rules_a_3_cases(), parser, row.op, s, e);
    };
    // Taken after the setup and just before the run. It holds pointers to the records, so an
    // exchange of two words with the same letter, like the two nouns of "TNAN", would still be
    // noticed.
    const std::vector<in_word*> before = Order();
    EXPECT_EQ(testing_support::RunRow(parser, RowNumbered(rules_a_3, c.row), scan_of(rule_table::rules_a_3),
                                      counting),
              std::nullopt);
    // Without this count a row whose pattern failed to match would also leave everything
    // unchanged, and the test would pass without having tried the action.
    EXPECT_EQ(matched, 1);
    EXPECT_EQ(Order(), before);
    EXPECT_EQ(Records(), std::string("*") + c.records + "*");
  }
}

// Calls run_case directly with an action number and the bounds of a match, so no pattern is
// involved. The result tells the rule loop where to continue: at a given index, after the match,
// or with the row's replacement.
TEST_F(LastTable, WhereTheScanGoesOn) {
  Words("N&AV");
  rule_resume r = run_case(rules_a_3_cases(), parser, 52, 1, 3);
  EXPECT_EQ(r.kind, rule_resume::how::at);
  // The match covers 1 to 3, but the scan goes on at 2, inside it, so the words from "&" onward
  // can take part in another match.
  EXPECT_EQ(r.value, 2);
  Words("NPN");
  r = run_case(rules_a_3_cases(), parser, 3, 1, 3);
  EXPECT_EQ(r.kind, rule_resume::how::at);
  // Index 3 is the last word of the match, so the noun that ends one match can begin the next.
  EXPECT_EQ(r.value, 3);
  EXPECT_EQ(run_case(rules_a_3_cases(), parser, 53, 1, 2).kind, rule_resume::how::after);
  // Action 4 has no case of its own, so the decision falls to the row's replacement. Its row is
  // one of those in the test above that change nothing.
  EXPECT_EQ(run_case(rules_a_3_cases(), parser, 4, 1, 2).kind, rule_resume::how::replacement);
}

}  // namespace
}  // namespace pexora
