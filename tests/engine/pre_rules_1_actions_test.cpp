// The general actions of the first pre-rule table, each on a sentence its row matches,
// grouped by kind: word classes, names, numbers and the words put in front of a
// translation, fields set before a replacement, verbs and word order.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/parser/parser.h"
#include "engine/rules/rule_actions.h"
#include "engine/rules/rule_tables.h"
#include "kernel/word_record.h"
#include "tests/support/first_table_cases.h"

namespace pexora {
namespace {

using testing_support::FirstTable;
using testing_support::SetBit;
using testing_support::SetLetter;
using testing_support::SetSem;
using testing_support::SetTranslation;
using how = rule_resume::how;
using Case = FirstTable::Case;
using T = FirstTable;

// Shared by the rows whose sentence needs no preparation beyond its categories and words.
const FirstTable::Step none = [](T&) {};

// Adds no members of its own. It gives these tests a suite name while Run, the record accessors
// and the sentence builder come from the shared fixture.
class FirstTableActions : public FirstTable {};

// A row starts with a label whose number is the action's case, then the table row, the categories
// between the boundaries and the entry where the match begins. Entry 0 is the opening boundary, so
// 1 is the first word and a start of 0 takes the boundary into the match. After the words and the
// setup come the categories expected in queue order, how matching resumes, a further check and the
// sentence's closing mark. In "4 noun by E7.3", case 4 of row 494 turns "dN" into "NN".
TEST_F(FirstTableActions, WordClassesByGrammarAndSemanticBits) {
  // clang-format off
  const Case cases[] = {
      {"1", 425, "P_E", 1, {}, [](T& t) {
         // The translation and the three verb fields are filled beforehand, so the empty string
         // and zeros expected later prove that the action cleared them.
         SetTranslation(t.W(1), "at");
         t.W(3)->tf = 1;
         t.W(3)->tense = 2;
         t.W(3)->vflag = 1;
       }, "B_V", how::after, -1, [](T& t) {
         EXPECT_STREQ(t.R(1)->tr_cur, "");
         EXPECT_EQ(t.R(3)->tf + t.R(3)->tense + t.R(3)->vflag, 0);
       }},
      {"4 noun by E7.3", 494, "dN", 1, {}, [](T& t) { SetBit(t.W(1), 7, 3); }, "NN"},
      {"4 noun of a count", 494, "dN", 1, {}, [](T& t) {
         // Together with the neighbouring rows this shows the order of the tests: E7.3 alone gives
         // a noun, E8.7 added to it gives an adjective, and semantic bit 8 on both words brings
         // the noun back.
         SetBit(t.W(1), 7, 3);
         SetBit(t.W(1), 8, 7);
         SetSem(t.W(1), 0, 8);
         SetSem(t.W(2), 0, 8);
       }, "NN"},
      {"4 adjective", 494, "dN", 1, {}, [](T& t) {
         SetBit(t.W(1), 7, 3);
         SetBit(t.W(1), 8, 7);
       }, "AN"},
      {"5", 496, "dN", 1, {}, [](T& t) { SetBit(t.W(1), 8, 7); }, "AN"},
      {"5 without", 496, "dN", 1, {}, none, "dN"},
      {"6", 497, "VN", 1, {}, [](T& t) {
         // The second word becomes an adverb with these three marks together: E7.4 and semantic
         // bits 8 and 27.
         SetBit(t.W(2), 7, 4);
         SetSem(t.W(2), 0, 8);
         SetSem(t.W(2), 0, 27);
       }, "VD"},
      {"8", 380, "NV", 1, {}, [](T& t) { SetSem(t.W(1), 0, 20); }, "NF"},
      {"9 no noun of its own", 434, "HZZ", 1, {}, none, "INN"},
      {"9 a plural stops the walk", 434, "HZZ", 1, {}, [](T& t) { t.W(2)->number = 1; }, "HZZ"},
      {"10", 423, "TA,TA", 1, {}, [](T& t) {
         // Both pairs get the same bits, so the different results, 'J' for the first article and
         // 'j' for the second, come from their place in the match.
         SetBit(t.W(1), 7, 28);
         SetBit(t.W(4), 7, 28);
         SetBit(t.W(2), 8, 22);
         SetBit(t.W(5), 8, 22);
       }, "JD,jD"},
      {"11", 18, "Zu", 0, {}, [](T& t) { SetBit(t.W(2), 7, 3); }, "VN"},
      {"14 adjective", 523, "TZ", 1, {}, [](T& t) { SetBit(t.W(2), 5, 15); }, "TA"},
      {"14 noun", 523, "TZ", 1, {}, none, "TN"},
      {"15", 539, "VA", 1, {"speak", "English"}, [](T& t) {
         // A language after "speak" turns from object into adverb. The marks are semantic bits 19
         // and 20 with E7.4, and the two cases after this one use the same three.
         SetSem(t.W(2), 0, 20);
         SetSem(t.W(2), 0, 19);
         SetBit(t.W(2), 7, 4);
       }, "VD"},
      {"16 no rebuild", 540, "VN", 1, {"speak", "English"}, [](T& t) {
         // The record becomes 'D' while the view's category string still reads "*VN*". Code that
         // runs after this action and reads the view sees the old category until something
         // rebuilds it.
         SetSem(t.W(2), 0, 20);
         SetSem(t.W(2), 0, 19);
         SetBit(t.W(2), 7, 4);
       }, "VD", how::after, -1, [](T& t) { EXPECT_EQ(t.Cats(), "*VN*"); }},
      {"17", 541, "VAN", 1, {"speak"}, [](T& t) {
         // The marks go on entry 3, because an adjective stands between the verb and its object;
         // that adjective keeps its category.
         SetSem(t.W(3), 0, 20);
         SetSem(t.W(3), 0, 19);
         SetBit(t.W(3), 7, 4);
       }, "VAD"},
      {"19", 468, "ZPT", 0, {}, none, "VPT"},
      {"19 a tf before the noun", 468, "ZPT", 0, {}, [](T& t) { t.W(2)->tf = 1; }, "ZPT"},
      {"20 a question", 543, ",XR", 1, {}, none, ";Xf", how::after, -1,
       [](T& t) { EXPECT_STREQ(t.R(3)->tr_cur, "isn't that true"); }, '?'},
      {"20 no question", 543, ",XR", 1, {}, none, ",XR"},
      {"21", 544, "XN", 1, {}, [](T& t) { SetSem(t.W(2), 0, 23); }, "XA"},
      {"21 a verb without E6.8", 544, "VN", 1, {}, [](T& t) { SetSem(t.W(2), 0, 23); }, "VN"},
      {"25", 532, "NZP", 1, {}, [](T& t) { SetBit(t.W(2), 4, 30); }, "NNP"},
      {"26 two plurals", 622, "SZN", 1, {}, [](T& t) {
         // With both outer words plural the middle 'Z' is left open and only the 'S' changes. The
         // next row leaves the numbers equal without setting them, and there the 'Z' becomes a
         // noun as well.
         t.W(1)->number = 1;
         t.W(3)->number = 1;
       }, "OZN"},
      {"26 equal numbers", 622, "SZN", 1, {}, none, "ONN"},
      {"26 the boundary after the match", 622, "SZ", 1, {}, [](T& t) { t.W(1)->number = 1; }, "SZ"},
      {"27", 458, "ZCZ", 0, {}, none, "NCZ"},
      {"29", 487, "A,N,", 1, {}, none, "A&A,", how::at, 3},
      {"30", 545, "Tx", 1, {}, [](T& t) { SetBit(t.W(2), 7, 3); }, "TN"},
      {"31 an -ing form takes the bits", 546, "aG", 1, {}, [](T& t) { SetBit(t.W(1), 8, 22); }, "aA", how::after, -1,
       [](T& t) {
         // The mask picks out E8.22 and E8.23, which are bits 22 and 23 of the letter field. The
         // result must be bit 22 alone: the -ing form takes over the bit its article had, not the
         // pair.
         EXPECT_EQ(t.R(2)->egram.letter & (3u << 22), 1u << 22);
         EXPECT_EQ(t.R(2)->link, 'a');
         EXPECT_TRUE(has_bit(t.R(2), 7, 2));
       }},
      {"31 an adjectival noun", 546, "aN", 1, {}, [](T& t) {
         // E7.2 marks the noun as usable as an adjective, and E8.23 on the "a" lets it agree; the
         // bit is then found on the second word too.
         SetBit(t.W(1), 8, 23);
         SetBit(t.W(2), 7, 2);
       }, "aA", how::after, -1, [](T& t) { EXPECT_TRUE(has_bit(t.R(2), 8, 23)); }},
      {"31 a plural", 546, "aN", 1, {}, [](T& t) {
         // Before a plural it is the "a" that gives way: it becomes 'i' and the noun stays as it
         // is.
         SetBit(t.W(1), 8, 22);
         t.W(2)->number = 1;
       }, "iN"},
      {"32", 600, "A,N;", 1, {}, [](T& t) { SetBit(t.W(3), 7, 2); }, "A,A;"},
      {"34", 549, "NCN", 1, {}, [](T& t) {
         // Both nouns need the marks. The conjunction then becomes '&' and both ends carry '1' in
         // link2; without the marks nothing changes, yet matching resumes at entry 3 in either
         // case.
         for (int i : {1, 3}) {
           SetSem(t.W(i), 0, 31);
           SetSem(t.W(i), 0, 20);
         }
       }, "N&N", how::at, 3, [](T& t) { EXPECT_EQ(t.R(1)->link2 + t.R(3)->link2, 2 * '1'); }},
      {"34 without", 549, "NCN", 1, {}, none, "NCN", how::at, 3},
      {"35", 550, "NBN", 1, {}, [](T& t) {
         // Unlike the case before, the first noun gets semantic bit 31 without bit 20, and the
         // middle word becomes a preposition instead of a coordination.
         SetSem(t.W(1), 0, 31);
         SetSem(t.W(3), 0, 31);
         SetSem(t.W(3), 0, 20);
       }, "NPN", how::at, 3},
      {"36", 551, "NCNN", 1, {}, [](T& t) {
         // The two coordinated nouns become adjectives of the noun that ends the match, which
         // itself stays a noun.
         SetSem(t.W(1), 0, 20);
         SetSem(t.W(3), 0, 20);
       }, "A&AN"},
      {"37 ends the row", 470, "ZNZX", 3, {}, [](T& t) { SetBit(t.W(1), 7, 3); }, "NNAX", how::row_end},
      {"37 a Z after a B stays", 470, "BZNZX", 4, {}, none, "BZNAX", how::row_end},
      {"39 in a question", 459, "NQT", 1, {}, [](T& t) { SetSem(t.W(2), 0, 28); }, "NLT", how::after, -1, nullptr, '?'},
      {"39 a conjunction", 459, "NQT", 1, {}, [](T& t) { SetSem(t.W(2), 0, 28); }, "NJT"},
      {"40", 596, "GN", 1, {}, [](T& t) { SetSem(t.W(2), 0, 8); }, "AN"},
      {"41", 469, "GTGZ", 1, {}, [](T& t) { SetBit(t.W(3), 7, 2); }, "GTAN"},
      {"43", 446, "\x97" ",", 1, {}, none, "d,", how::after, -1, [](T& t) { EXPECT_TRUE(has_bit(t.R(1), 8, 7)); }},
      {"44", 464, "ACN", 1, {}, [](T& t) { SetBit(t.W(3), 7, 2); }, "A&A"},
      {"44 a plural", 464, "ACN", 1, {}, [](T& t) {
         // Same sentence and same E7.2 as the row above. The plural number alone blocks the
         // change, and the conjunction then stays 'C' too.
         SetBit(t.W(3), 7, 2);
         t.W(3)->number = 1;
       }, "ACN"},
      {"49 after a conjunction", 530, "H\"CZ", 1, {}, none, "H\"CN", how::after, -1,
       [](T& t) { EXPECT_EQ(t.Cats(), "*H\"CN*"); }},
      {"49 after a comma, no rebuild", 530, "H\",Z", 1, {}, none, "H\",N", how::after, -1,
       [](T& t) { EXPECT_EQ(t.Cats(), "*H\",Z*"); }},
      {"50", 531, "H\"]Z", 1, {}, none, "H\"]N"},
      {"51 animate", 435, "AN", 1, {"acute"}, [](T& t) { SetBit(t.W(2), 1, 8); }, "FN"},
      {"51 a disease", 435, "AN", 1, {"acute"}, [](T& t) { SetBit(t.W(2), 4, 22); }, "QN"},
      {"51 otherwise", 435, "AN", 1, {"acute"}, none, "AN"},
      {"52 a name", 557, "\x94" "Z", 1, {}, [](T& t) { SetTranslation(t.W(2), "x"); }, "\x94\x89", how::after, -1,
       [](T& t) { EXPECT_EQ(t.R(2)->scat, 'N'); }},
      {"52 a noun", 557, "\x94" "Z", 1, {}, [](T& t) { SetTranslation(t.W(2), "Nx"); }, "\x94" "N"},
      {"53", 553, "N'", 1, {}, [](T& t) {
         // A plural whose scat is the small 'n'. The action raises it to 'N' and leaves an
         // apostrophe in link as well as changing the category.
         t.W(1)->number = 1;
         t.W(1)->scat = 'n';
       }, "\x94'", how::after, -1, [](T& t) {
         EXPECT_EQ(t.R(1)->scat, 'N');
         EXPECT_EQ(t.R(1)->link, '\'');
       }},
      {"54 a combination word", 561, "PR", 1, {}, [](T& t) {
         // The joiner is tested before the person: with link 'w' a first-person word is left alone
         // and matching goes on at entry 2, while the next row, without it, turns the same word
         // into '#'.
         t.W(1)->link = 'w';
         t.W(2)->person = 1;
       }, "PR", how::at, 2},
      {"54 first person", 561, "PR", 1, {}, [](T& t) {
         t.W(2)->person = 1;
         // Given a value that differs from the expected 0, so the reset is visible.
         t.W(2)->state = 5;
       }, "P#", how::after, -1, [](T& t) { EXPECT_EQ(t.R(2)->state, 0); }},
      {"54 E7.7", 561, "PR", 1, {}, [](T& t) { SetBit(t.W(2), 7, 7); }, "PM"},
      {"63 adjective", 559, "\x94", 1, {}, [](T& t) { SetTranslation(t.W(1), "A"); }, "A", how::at, 2,
       [](T& t) { EXPECT_EQ(t.R(1)->vmark, 'A'); }},
      {"63 noun", 559, "\x94", 1, {}, none, "N", how::at, 2},
      {"64 a question", 394, ",x", 1, {}, none, ";x", how::after, -1, nullptr, '?'},
      {"64 no question", 394, ",x", 1, {}, none, ",x"},
      {"67 do", 426, "ZV", 1, {"", "does"}, none, "N"},
      {"67 another verb", 426, "ZV", 1, {"", "runs"}, none, "ZV"},
      {"70 a plural", 635, "BZ\x89", 1, {}, [](T& t) { t.W(2)->number = 1; }, "PN\x89"},
      {"70 a singular", 635, "BZ\x89", 1, {}, none, "BV\x89"},
      {"76", 436, "XPN", 1, {"", "to"}, [](T& t) { SetTranslation(t.W(3), "Nrun"); }, "XBV"},
      {"76 not to", 436, "XPN", 1, {"", "at"}, [](T& t) { SetTranslation(t.W(3), "Nrun"); }, "XPN"},
      {"79 verb", 449, "xZ", 1, {}, none, "xV"},
      {"79 noun of a combination", 449, "xZ", 1, {}, [](T& t) {
         // Without these two settings the row above yields a verb. The 'w' link and E5.14 on the
         // first word together yield a noun.
         t.W(1)->link = 'w';
         SetBit(t.W(1), 5, 14);
       }, "xN"},
      {"80", 477, "VPG", 1, {}, [](T& t) {
         // The verb's E6.13 and the same letter on verb and preposition go together here. The
         // preposition turns into 'b', the -ing form into a verb, and the first verb is marked in
         // link2.
         SetBit(t.W(1), 6, 13);
         SetLetter(t.W(1), 0xA4);
         SetLetter(t.W(2), 0xA4);
       }, "VbV", how::after, -1, [](T& t) { EXPECT_EQ(t.R(1)->link2, 0xA1); }},
      {"82 noun", 478, "PG", 1, {}, none, "PN"},
      {"82 to and a verb", 478, "PG", 1, {}, [](T& t) { SetLetter(t.W(1), 0xA4); }, "BV"},
      {"83", 479, "PDG", 1, {}, none, "BDV"},
      {"84 adverb", 563, "\x8F", 1, {}, [](T& t) { SetBit(t.W(1), 7, 4); }, "D", how::at, 3},
      {"84 noun", 563, "\x8F", 1, {}, none, "N", how::at, 3},
      {"91", 461, "QXBZ", 1, {"", "", "to"}, none, "QXBV"},
      {"92", 634, "},{", 1, {}, none, "}&{", how::at, 3},
      {"97", 471, "NPG", 1, {"", "of"}, [](T& t) { SetBit(t.W(1), 7, 6); }, "NbV"},
      {"98 noun", 481, "TG", 1, {}, none, "TN"},
      {"98 at and a verb", 481, "PG", 1, {}, [](T& t) { SetLetter(t.W(1), 0xA3); }, "BV"},
      {"111 a woman's title", 521, "AN", 1, {"miss"}, [](T& t) {
         // With both bits on the noun it becomes an adjective. Without them the categories stay,
         // but the action still leaves 'T' in the noun's scat.
         SetBit(t.W(1), 4, 21);
         SetBit(t.W(1), 1, 1);
       }, "AA"},
      {"111 otherwise", 521, "AN", 1, {"miss"}, none, "AN", how::after, -1,
       [](T& t) { EXPECT_EQ(t.R(2)->scat, 'T'); }},
  };
  // clang-format on
  Run(cases);
}

// Most rows end in category 0x89, which a word gets when it is taken for a name. What decides is
// the spelling of the word, its bits or its neighbours. For instance "Smith" after a title word
// becomes a name while "SMITH" does not, and "No" becomes a number word inside the sentence but
// stays an adverb as its first word.
TEST_F(FirstTableActions, NamesWrittenWithCapitals) {
  // clang-format off
  const Case cases[] = {
      {"2 an unknown word", 381, "Z", 1, {}, [](T& t) { t.W(1)->scat = 0; }, "\x89", how::at, 2,
       [](T& t) { EXPECT_EQ(t.R(1)->scat, '?'); }},
      {"2 a capitalised name and its number", 381, "N#", 1, {"Paris"}, [](T& t) { SetSem(t.W(1), 0, 14); },
       "\x89\x89", how::at, 2},
      {"2 a combination", 381, "ZV", 1, {}, [](T& t) { t.W(2)->link = '#'; }, "Nw", how::at, 2},
      {"2 the class marks", 381, "NV", 1, {}, [](T& t) { std::strcpy(t.W(1)->tr_text, "(A n.)"); }, "NV", how::at, 2,
       [](T& t) {
         // Both marks are read out of the translation text "(A n.)". Case 90 below has "(A)" and
         // checks E7.2, which ties that bit to the "A".
         EXPECT_TRUE(has_bit(t.R(1), 7, 2));
         EXPECT_TRUE(has_bit(t.R(1), 7, 3));
       }},
      {"2 no marks for a plural", 381, "NV", 1, {}, [](T& t) {
         // The same text on a plural must leave the whole seventh feature word at zero, so none of
         // the marks may be taken over.
         std::strcpy(t.W(1)->tr_text, "(A n.)");
         t.W(1)->number = 1;
       }, "NV", how::at, 2, [](T& t) { EXPECT_EQ(t.R(1)->egram.feat7, 0u); }},
      {"65", 575, "\x89" "N", 1, {"Anna", "Smith"}, none, "\x89\x89", how::at, 2},
      {"65 a title word", 575, "\x89" "N", 1, {"Anna", "Smith"}, [](T& t) { SetBit(t.W(2), 6, 25); }, "\x89" "N",
       how::at, 2},
      {"66", 509, "NN", 1, {"", "Smith"}, [](T& t) { SetBit(t.W(1), 6, 25); }, "N\x89", how::at, 3},
      {"66 all capitals", 509, "NN", 1, {"", "SMITH"}, [](T& t) { SetBit(t.W(1), 6, 25); }, "NN", how::at, 3},
      {"68", 427, "NV", 1, {"Paris"}, [](T& t) {
         // Semantic bit 14 and E7.18 make the word a name. The next row adds semantic bit 20, and
         // the language then stays a noun in spite of its capital.
         SetSem(t.W(1), 0, 14);
         SetBit(t.W(1), 7, 18);
       }, "\x89V", how::at, 2},
      {"68 a language", 427, "NV", 1, {"English"}, [](T& t) {
         SetSem(t.W(1), 0, 14);
         SetSem(t.W(1), 0, 20);
         SetBit(t.W(1), 7, 18);
       }, "NV", how::at, 2},
      {"69", 428, "VN", 1, {"iPod"}, [](T& t) { SetSem(t.W(1), 0, 14); }, "\x89" "N", how::at, 2,
       [](T& t) { EXPECT_EQ(t.R(1)->person, 3); }},
      {"71", 572, "_N_", 1, {}, [](T& t) { t.W(2)->state = 4; }, "{\x89}", how::after, -1, [](T& t) {
         // The two underscores become an opening and a closing bracket around the name. The word's
         // state, set to 4 before, is cleared and the opening one gets tf 1.
         EXPECT_EQ(t.R(2)->state, 0);
         EXPECT_EQ(t.R(1)->tf, 1);
       }},
      {"72", 577, "N\x89", 1, {}, [](T& t) { SetBit(t.W(1), 6, 25); }, "\x89\x89"},
      {"73", 429, "VX", 1, {"Bill", "is"}, none, "\x89X", how::at, 2, [](T& t) { EXPECT_EQ(t.R(1)->person, 3); }},
      {"73 before a capital", 429, "VX", 1, {"Bill", "Is"}, none, "VX", how::at, 2},
      {"74 inside the sentence", 466, "ZD", 2, {"", "No"}, none, "N#", how::at, 3},
      {"74 at its start", 466, "D", 1, {"No"}, none, "D", how::at, 2},
      {"77", 437, "HN", 1, {"", "Street"}, none, ";N"},
      {"77 far into the sentence", 437, "NNNNHN", 5, {"", "", "", "", "", "Street"}, none, "NNNNHN"},
      {"85 a plural ending", 610, "N(#)", 2, {"", "(", "s", ")"}, none, "N{=}", how::after, -1, [](T& t) {
         // What stands between the brackets decides: "s" after a noun is a plural ending and gives
         // '=' with state 3, while "Oz" in the next row gives a name. The noun before the brackets
         // receives tf 1.
         EXPECT_EQ(t.R(3)->state, 3);
         EXPECT_EQ(t.R(1)->tf, 1);
       }},
      {"85 a name in brackets", 610, "(#)", 1, {"(", "Oz", ")"}, none, "{\x89}"},
      {"86", 451, "?", 1, {"Boston"}, [](T& t) { t.W(1)->state = 2; }, "\x89", how::at, 2, [](T& t) {
         // The state is cleared whatever the spelling, as the row after this one shows with
         // "boston"; the name category, the '?' in scat and E7.18 come with the capital.
         EXPECT_EQ(t.R(1)->state, 0);
         EXPECT_EQ(t.R(1)->scat, '?');
         EXPECT_TRUE(has_bit(t.R(1), 7, 18));
       }},
      {"86 small letters", 451, "?", 1, {"boston"}, [](T& t) { t.W(1)->state = 2; }, "?", how::at, 2,
       [](T& t) { EXPECT_EQ(t.R(1)->state, 0); }},
      {"88", 631, "NN", 1, {"New", "York"}, [](T& t) { SetBit(t.W(1), 7, 18); }, "\x89\x89", how::at, 2,
       [](T& t) { EXPECT_EQ(t.R(1)->scat, 0x89); }},
      {"89", 510, "#Z", 1, {"Apollo", "Eleven"}, none, "\x89\x89"},
      {"90 a known name is linked", 498, "NV", 1, {"Paris"}, [](T& t) {
         // With E7.18 and E6.10 set beforehand the word keeps its category and is marked through
         // link2 instead.
         SetBit(t.W(1), 7, 18);
         SetBit(t.W(1), 6, 10);
       }, "NV", how::at, 2, [](T& t) { EXPECT_EQ(t.R(1)->link2, 0x88); }},
      {"90 a capital inside", 498, "NV", 1, {"eBay"}, [](T& t) { SetSem(t.W(1), 0, 14); }, "\x89V", how::at, 2},
      {"90 a common noun", 498, "NV", 1, {}, [](T& t) {
         // Semantic bit 14 would speak for a name, but the mark in the translation wins: the whole
         // first semantic word is emptied, the category stays 'N' and E7.2 is set.
         SetSem(t.W(1), 0, 14);
         std::strcpy(t.W(1)->tr_text, "(A)");
       }, "NV", how::at, 2, [](T& t) {
         EXPECT_EQ(t.R(1)->sem[0], 0u);
         EXPECT_TRUE(has_bit(t.R(1), 7, 2));
       }},
      {"93", 511, ",NN,", 1, {"", "Anna", "Smith"}, none, ",\x89\x89,"},
      {"93 a name already", 511, ",NN,", 1, {"", "Anna", "Smith"}, [](T& t) { SetBit(t.W(2), 7, 18); }, ",NN,"},
      {"99", 504, "EV", 0, {"", "Rome"}, none, "E\x89"},
      {"100", 506, "t", 1, {"tHe"}, none, "\x89"},
      {"102", 508, "tN", 1, {"", "Paris"}, [](T& t) { t.W(1)->gender = 1; }, "t\x89", how::at, 2},
      {"103 a name", 457, "N\x85", 2, {"", "Rome"}, [](T& t) { SetSem(t.W(2), 0, 14); }, "N\x89", how::at, 3,
       [](T& t) { EXPECT_TRUE(has_bit(t.R(2), 7, 18)); }},
      {"103 otherwise", 457, "\x85", 1, {"Rome"}, [](T& t) { SetSem(t.W(1), 0, 14); }, "E", how::at, 2},
  };
  // clang-format on
  Run(cases);
}

// Most of these actions write into pref_tr, the text put before a word's translation: in "5-year"
// the noun-like word receives "5-". Cases 12 and 48 set the number instead. Case 48 works it out
// from the spelling, so "trees" gets 1 and "tree", started at 1, goes back to 0.
TEST_F(FirstTableActions, NumbersAndTheWordsPutInFrontOfATranslation) {
  // clang-format off
  const Case cases[] = {
      {"12", 520, "AN", 1, {}, none, "AN", how::after, -1, [](T& t) { EXPECT_EQ(t.R(2)->number, 1); }},
      {"22", 525, "N-A", 1, {"dog", "-", "like"}, [](T& t) { std::strcpy(t.W(1)->pref_tr, "x"); }, "N-A", how::after,
       -1, [](T& t) {
         // The noun already had "x" in front. The new word goes before it with a space, and the
         // old text must survive.
         EXPECT_STREQ(t.R(1)->pref_tr, "like x");
         EXPECT_EQ(t.R(1)->link, 'f');
         EXPECT_EQ(t.R(1)->cases, 2);
       }},
      {"23", 524, "DTN", 1, {"half", "a", "loaf"}, none, "DTN", how::after, -1, [](T& t) {
         // The word moves over the article: "half" is written in front of the noun at entry 3,
         // which is also flagged in hflag.
         EXPECT_STREQ(t.R(3)->pref_tr, "half");
         EXPECT_EQ(t.R(3)->hflag, 1);
       }},
      {"24", 526, "N-A", 1, {"sugar", "-", "free"}, none, "AN-", how::after, -1, [](T& t) {
         // R(i) names the record that stood at entry i before the action, while Order() gives the
         // queue as it is now. Here "free" has moved from entry 3 to entry 1, and a count still at
         // 5 shows that it was moved, not added.
         EXPECT_STREQ(t.R(1)->pref_tr, "free");
         EXPECT_EQ(t.Order()[1], t.R(3));
         EXPECT_EQ(t.parser.count, 5);
       }},
      {"33", 548, "N-N", 1, {}, [](T& t) {
         // Both nouns carry semantic bit 31. The hyphen is put directly before the old text,
         // giving "-x", whereas case 22 joins its word with a space. Without the bits the row
         // after this one leaves the sentence alone.
         SetSem(t.W(1), 0, 31);
         SetSem(t.W(3), 0, 31);
         std::strcpy(t.W(3)->pref_tr, "x");
       }, "a-N", how::at, 3, [](T& t) {
         EXPECT_STREQ(t.R(3)->pref_tr, "-x");
         EXPECT_EQ(t.R(3)->link2, '1');
       }},
      {"33 without", 548, "N-N", 1, {}, none, "N-N", how::at, 3},
      {"42", 527, "Z-E", 1, {}, [](T& t) {
         // The part of the translation after the "p" is what gets used: "xpgreen" yields "green",
         // which then goes before the old "x" as "green x". The following row sets E7.17 but no
         // such translation, and the prefix stays empty although the 'Z' still becomes a noun.
         SetBit(t.W(3), 7, 17);
         SetTranslation(t.W(3), "xpgreen");
         std::strcpy(t.W(1)->pref_tr, "x");
       }, "N-E", how::after, -1, [](T& t) {
         EXPECT_STREQ(t.R(1)->pref_tr, "green x");
         EXPECT_EQ(t.R(1)->cases, 2);
       }},
      {"42 without a p", 527, "Z-E", 1, {}, [](T& t) { SetBit(t.W(3), 7, 17); }, "N-E", how::after, -1,
       [](T& t) { EXPECT_STREQ(t.R(1)->pref_tr, ""); }},
      {"45", 528, "H-A", 1, {"5", "-", "year"}, none, "H-A", how::after, -1,
       [](T& t) { EXPECT_STREQ(t.R(3)->pref_tr, "5-"); }},
      {"46 noun", 529, "H-Z", 1, {"5", "-", "ton"}, [](T& t) { SetTranslation(t.W(3), "A"); }, "H-N", how::after,
       -1, [](T& t) { EXPECT_STREQ(t.R(3)->pref_tr, "5-"); }},
      {"46 adjective before a noun", 529, "H-ZN", 1, {"5", "-", "ton"}, [](T& t) { SetTranslation(t.W(3), "A"); },
       "H-AN"},
      {"48 plural", 630, "AN", 1, {"big", "trees"}, none, "AN", how::after, -1,
       [](T& t) { EXPECT_EQ(t.R(2)->number, 1); }},
      {"48 singular", 630, "AN", 1, {"big", "tree"}, [](T& t) { t.W(2)->number = 1; }, "AN", how::after, -1,
       [](T& t) { EXPECT_EQ(t.R(2)->number, 0); }},
  };
  // clang-format on
  Run(cases);
}

// None of these actions changes a category, so the expected string equals the sentence and the
// checks look at fields. Where the result is how::replacement, the row's own replacement is still
// to follow and will find the fields already set.
TEST_F(FirstTableActions, FieldsSetBeforeTheReplacement) {
  // clang-format off
  const Case cases[] = {
      {"56", 567, "N-N", 1, {}, none, "N-N", how::replacement},
      {"56 before a number", 567, "N-H", 1, {}, none, "N-H", how::at, 3},
      {"56 a slash", 567, "N-N", 1, {}, [](T& t) { t.W(2)->link = '/'; }, "N-N", how::at, 3},
      {"60", 568, "N/#", 1, {}, [](T& t) { t.W(1)->state = 2; }, "N/#", how::replacement, -1,
       [](T& t) { EXPECT_EQ(t.R(1)->state, 0); }},
      {"60 a combination word", 568, "N/#", 1, {}, [](T& t) {
         // The link 'w' guards the word: its state keeps the 2, and the action answers "after"
         // where the row above hands over to the replacement.
         t.W(1)->state = 2;
         t.W(1)->link = 'w';
       }, "N/#", how::after, -1, [](T& t) { EXPECT_EQ(t.R(1)->state, 2); }},
      {"61", 570, "\"T\"", 1, {"", "a"}, [](T& t) { t.W(2)->state = 2; }, "\"T\"", how::replacement, -1,
       [](T& t) { EXPECT_EQ(t.R(2)->state, 0); }},
      {"62", 552, "TP", 1, {}, [](T& t) { t.W(2)->state = 2; }, "TP", how::replacement, -1, [](T& t) {
         // Besides clearing the state, the action leaves '=' in the preposition's link.
         EXPECT_EQ(t.R(2)->state, 0);
         EXPECT_EQ(t.R(2)->link, '=');
       }},
      {"101", 507, "tCt", 1, {}, none, "tCt", how::replacement, -1,
       [](T& t) { EXPECT_EQ(t.R(1)->number + t.R(3)->number, 2); }},
      {"105", 584, "N*", 0, {"general"}, none, "N*", how::after, -1, [](T& t) { EXPECT_EQ(t.R(1)->link2, 0x84); }},
  };
  // clang-format on
  Run(cases);
}

// Several expected strings are written in two pieces because a hex escape takes in any hex digit
// that follows it: "\x9B" "ATN" would otherwise swallow the 'A', and "\xA8" "dTN" the 'd'.
TEST_F(FirstTableActions, VerbsTensesAndWordOrder) {
  // Gives the auxiliary values unlike the defaults, so that finding them on the main verb
  // afterwards shows they were handed on.
  const auto tensed = [](T& t) {
    t.W(1)->number = 1;
    t.W(1)->tense = 1;
    t.W(1)->person = 3;
  };
  // clang-format off
  const Case cases[] = {
      {"18", 542, "N-G", 1, {"English", "-", "speaking"}, [](T& t) {
         // "English-speaking" is turned round. The -ing form goes first as a noun and the language
         // last as an adverb, with the hyphen still between them, so "N-D" read in queue order
         // starts with the old third record.
         SetSem(t.W(1), 0, 20);
         SetSem(t.W(1), 0, 31);
         SetBit(t.W(1), 7, 4);
       }, "N-D", how::after, -1, [](T& t) {
         EXPECT_EQ(t.Order()[1], t.R(3));
         EXPECT_EQ(t.Order()[3], t.R(1));
         EXPECT_EQ(t.R(1)->link2 + t.R(3)->link2, 2 * '1');
       }},
      {"55", 562, "\x8F" "AN", 1, {}, none, "ANw", how::after, -1, [](T& t) {
         // The first word has gone behind the noun and become 'w'; the count of five shows that no
         // record was added or lost.
         EXPECT_EQ(t.Order()[3], t.R(1));
         EXPECT_EQ(t.parser.count, 5);
       }},
      {"108", 416, "\xA8" "dTN\x9B", 1, {}, none, "\xA8\x9B" "ATN", how::after, -1,
       [](T& t) { EXPECT_EQ(t.R(5)->link, 'w'); }},
      {"109", 417, "\xA8" "N\x9B", 1, {}, none, "\xA8\x9B" "A"},
      {"110", 418, "P\x9B", 1, {}, none, "DP", how::after, -1, [](T& t) { EXPECT_EQ(t.Order()[1], t.R(2)); }},
      {"115 a continuous form", 384, "xVG", 1, {"", "be"}, [](T& t) { t.W(1)->person = 2; }, "xVG", how::replacement,
       -1, [](T& t) {
         // The person 2 comes from the word at entry 1, past the "be" between them. The tense, the
         // mood and the 'F' in vmark are set by the action.
         EXPECT_EQ(t.R(3)->tense, 2);
         EXPECT_EQ(t.R(3)->person, 2);
         EXPECT_EQ(t.R(3)->mood, 8);
         EXPECT_EQ(t.R(3)->vmark, 'F');
       }},
      {"116", 385, "xYE", 1, {}, none, "xYV", how::after, -1, [](T& t) { EXPECT_EQ(t.R(3)->tense, 2); }},
      {"117", 386, "X_E", 1, {}, tensed, "X_E", how::replacement, -1, [](T& t) {
         // Number and person are passed from the first word over the middle one to the 'E' at
         // entry 3, which keeps its category and gets mood 1.
         EXPECT_EQ(t.R(3)->mood, 1);
         EXPECT_EQ(t.R(3)->number, 1);
         EXPECT_EQ(t.R(3)->person, 3);
       }},
      {"118", 387, "XG", 1, {}, tensed, "XV", how::after, -1, [](T& t) {
         // The -ing form becomes a verb, takes the tense of the word before it, and E6.27 records
         // the change.
         EXPECT_EQ(t.R(2)->tense, 1);
         EXPECT_TRUE(has_bit(t.R(2), 6, 27));
       }},
      {"118 no rebuild", 387, "XG", 1, {}, [](T& t) { SetSem(t.W(1), 0, 6); }, "XV", how::after, -1, [](T& t) {
         // Semantic bit 6 on the auxiliary selects another branch: the record becomes 'V' with tf
         // 1, but the view's string still says 'G', because this path does not rebuild it.
         EXPECT_EQ(t.R(2)->tf, 1);
         EXPECT_EQ(t.Cats(), "*XG*");
       }},
      {"120", 382, "\xA2" "Z", 1, {}, tensed, "\xA2" "V", how::after, -1, [](T& t) {
         // Tense and person are taken from the first word. The 0 in cases belongs to a word that
         // came in as 'Z'; the direct call further down, with a 'P' in its place, leaves 8.
         EXPECT_EQ(t.R(2)->tense, 1);
         EXPECT_EQ(t.R(2)->person, 3);
         EXPECT_EQ(t.R(2)->cases, 0);
         EXPECT_EQ(t.R(2)->link, 'p');
       }},
      {"120 a plural stays", 382, "\xA2" "Z", 1, {}, [](T& t) { t.W(2)->number = 1; }, "\xA2" "Z"},
  };
  // clang-format on
  Run(cases);
}

// Cases 37 and 52 change a category whatever else holds, and leave the view rebuilt: a
// category changed behind the view's back (the last word's, "l" to "m") shows in the
// category string afterwards. Case 37 far into the sentence changes nothing, the view
// included.
TEST_F(FirstTableActions, TheViewFollowsEveryChangeOfCases37And52) {
  // Entry count - 2 is the last word before the closing boundary. The setup changes its record but
  // not the view, so an 'm' in the view's string afterwards proves a rebuild and an 'l' proves
  // there was none.
  const FirstTable::Step behind = [](T& t) { t.W(t.parser.count - 2)->cat = 'm'; };
  // clang-format off
  const Case cases[] = {
      {"37 near the start", 470, "ZXl", 1, {}, behind, "AXm", how::row_end, -1,
       [](T& t) { EXPECT_EQ(t.Cats(), "*AXm*"); }},
      {"37 far into the sentence", 470, "NNNNNNNNNZXl", 10, {}, behind, "NNNNNNNNNZXm", how::row_end, -1,
       [](T& t) { EXPECT_EQ(t.Cats(), "*NNNNNNNNNZXl*"); }},
      {"52 a noun", 557, "\x94" "Zl", 1, {}, [&behind](T& t) {
         // The translation beginning with 'N' selects the noun branch, and the hidden change is
         // made in the same setup. Capturing behind by reference is sound because the table is run
         // before this function returns.
         SetTranslation(t.W(2), "Nx");
         behind(t);
       }, "\x94" "Nm", how::after, -1, [](T& t) { EXPECT_EQ(t.Cats(), "*\x94" "Nm*"); }},
  };
  // clang-format on
  Run(cases);
}

// Branches that their rows' patterns never reach, on entries whose categories changed
// after the view was built: row 384 ends on a "G", and row 382 on a "Z" or "V".
TEST_F(FirstTableActions, BranchesBehindTheirRowsPatterns) {
  // The action is called directly with the match's first and last entry, 2 and 4, since the table
  // would not match a sentence ending on 'V' here. E7.9 on the "x" leads to 'U', and the last verb
  // receives tf 1.
  Sentence("NxVV", {"", "", "be"});
  SetBit(W(2), 7, 9);
  EXPECT_EQ(run_case(pre_rules_1_cases(), parser, 115, 2, 4).kind, how::after);
  EXPECT_EQ(Records(), "*NUVV*");
  EXPECT_EQ(Order()[4]->tf, 1);

  // A preposition stands where the row would supply a 'Z' or 'V'. It still becomes a verb, and the
  // 8 in its cases field tells this branch from the ordinary one.
  Sentence(
      "\xA2"
      "P");
  EXPECT_EQ(run_case(pre_rules_1_cases(), parser, 120, 1, 2).kind, how::after);
  EXPECT_EQ(Records(),
            "*\xA2"
            "V*");
  EXPECT_EQ(Order()[2]->cases, 8);
}

// Row 546 reads E8.22 and E8.23 of the "a" each on its own: either gives an -ing form its
// bits, E8.23 alone makes an adjectival noun agree, and either makes the "a" of a plural an
// "i". Row 470 changes the word before the verb only where the match ends before entry 7.
TEST_F(FirstTableActions, EachArticleBitAndTheEndOfTheSubjectMatch) {
  // clang-format off
  const Case cases[] = {
      {"31 E8.23 gives an -ing form the bits", 546, "aG", 1, {}, [](T& t) { SetBit(t.W(1), 8, 23); }, "aA",
       how::after, -1, [](T& t) {
         // The counterpart of the E8.22 row in the first test: again exactly one bit is copied,
         // this time 23, so the two are handed over separately.
         EXPECT_EQ(t.R(2)->egram.letter & (3u << 22), 1u << 23);
         EXPECT_EQ(t.R(2)->link, 'a');
       }},
      {"31 E8.22 alone leaves an adjectival noun", 546, "aN", 1, {}, [](T& t) {
         // E7.2 alone is not enough. With E8.22 on the "a" the noun keeps its category, where
         // E8.23 made it an adjective.
         SetBit(t.W(1), 8, 22);
         SetBit(t.W(2), 7, 2);
       }, "aN"},
      {"31 E8.23 before a plural", 546, "aN", 1, {}, [](T& t) {
         // For a plural it makes no difference which of the two bits is set; E8.22 gives the same
         // 'i' in the first test.
         SetBit(t.W(1), 8, 23);
         t.W(2)->number = 1;
       }, "iN"},
      {"31 E8.23 before E7.21", 546, "aN", 1, {}, [](T& t) {
         // E7.21 on the noun has the same effect as a plural number, which is left unset here.
         SetBit(t.W(1), 8, 23);
         SetBit(t.W(2), 7, 21);
       }, "iN"},
      {"31 neither bit", 546, "aG", 1, {}, none, "aG"},
      {"37 the match ends at entry 6", 470, "PPPPGV", 5, {}, none, "PPPPAV", how::row_end},
      {"37 with E7.3 a noun", 470, "PPPPGV", 5, {}, [](T& t) { SetBit(t.W(5), 7, 3); }, "PPPPNV", how::row_end},
      {"37 the match ends at entry 7", 470, "PPPPPGV", 6, {}, none, "PPPPPGV", how::row_end},
  };
  // clang-format on
  Run(cases);
}

}  // namespace
}  // namespace pexora
