// The cases of the first table of rule pass A, each through its row on a sentence built
// for it: delimiter marks and flags, replacements under a condition, categories, number
// and person, and translations.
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
using testing_support::RulesARows;
using testing_support::SetBit;
using testing_support::SetTranslation;

using FirstTable = RulesARows;

// Binds table number 1 to rules_a_1, so that a case names only a row inside that table. A RowCase
// gives, in order, a label, the row number, the categories of the sentence, source texts by
// position, a setup that runs before the row, the categories expected after it, and an optional
// check. The number that opens a label is the action number, not the row: action 24 is reached
// through rows 33 and 34.
void RunRows(RulesARows& t, const std::vector<RowCase>& cases) {
  testing_support::RunCases(t, 1, rules_a_1, cases);
}

// Where the category string stays the same, comparing it would pass even if the action did
// nothing, so the checks on the records carry the test. Positions count from 1 at the first
// letter: in ",N,T" the commas are 1 and 3, the N is 2 and the T is 4. A nullptr among the source
// texts leaves that word its default text.
TEST_F(FirstTable, DelimiterMarksAndFlags) {
  const std::vector<RowCase> cases = {
      {"1: commas around a name",
       2,
       ",N,T",
       {},
       [](RulesARows& t) {
         // Feat7 bit 18 and bit 20 of sem[0] are both needed. The next case sets bit 18 alone and
         // expects the first comma to stay unmarked.
         SetBit(t.W(2), kGramFeat7, 18);
         t.W(2)->sem[0] |= 1u << 20;
       },
       ",N,T",
       [](RulesARows& t) {
         // Both commas of the pair get the mark. Entry 4 is checked as well, because the mark must
         // not run on to the word behind the closing comma.
         EXPECT_EQ(t.R(1)->dlm_attr, '=');
         EXPECT_EQ(t.R(3)->dlm_attr, '=');
         EXPECT_EQ(t.R(4)->dlm_attr, 0);
       }},
      {"1: not a name",
       2,
       ",N,T",
       {},
       [](RulesARows& t) { SetBit(t.W(2), kGramFeat7, 18); },
       ",N,T",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->dlm_attr, 0); }},
      {"4: commas around an adverb",
       3,
       "N,D,",
       {},
       NoSetup,
       "N,D,",
       [](RulesARows& t) {
         // The D between the commas is enough here, with no bits set beforehand. The sentence
         // starts with an N, so the commas sit at 2 and 4.
         EXPECT_EQ(t.R(2)->dlm_attr, '=');
         EXPECT_EQ(t.R(4)->dlm_attr, '=');
       }},
      {"16: sem bit 6 carried",
       63,
       "XN,SX",
       {},
       [](RulesARows& t) { t.W(1)->sem[0] |= 1u << 6; },
       "XN,SX",
       [](RulesARows& t) { EXPECT_EQ(t.R(5)->sem[0], 1u << 6); }},
      {"16: nothing to carry",
       63,
       "XN,SX",
       {},
       NoSetup,
       "XN,SX",
       [](RulesARows& t) { EXPECT_EQ(t.R(5)->sem[0], 0u); }},
      {"34: hflag before the last",
       101,
       "JE,AP",
       {},
       NoSetup,
       "JE,AP",
       [](RulesARows& t) {
         // The entries are J, E, comma, A and P. The flag belongs on entry 4, and entry 5 is
         // checked for 0 to catch a position that is off by one.
         EXPECT_EQ(t.R(4)->hflag, 1);
         EXPECT_EQ(t.R(5)->hflag, 0);
       }},
      {"37: mood 2, then the replacement",
       65,
       "YU",
       {},
       [](RulesARows& t) { SetBit(t.W(1), kGramGovern, 5); },
       "U",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->mood, 2); }},
      {"37: the replacement alone",
       65,
       "YU",
       {},
       NoSetup,
       "U",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->mood, 0); }},
      {"45: vflag, then the replacement",
       120,
       "NGP",
       {nullptr, nullptr, "with"},
       NoSetup,
       "NFP",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->vflag, 1); }},
  };
  RunRows(*this, cases);
}

// The cases run a row with and without the condition of its action. Row 110 turns VG into VN, but
// VG stays when the V has paradigm bit 28 or feat7 bit 6. Action 13 needs its condition instead:
// HZZ becomes HNN when the third word is plural and the second is not, and two singulars leave it
// alone.
TEST_F(FirstTable, ReplacementsUnderACondition) {
  const std::vector<RowCase> cases = {
      {"3: the replacement", 110, "VG", {}, NoSetup, "VN"},
      {"3: a verb with paradigm bit 28 keeps it",
       110,
       "VG",
       {},
       [](RulesARows& t) { SetBit(t.W(1), kGramParadigm, 28); },
       "VG"},
      {"3: a verb with feat7 bit 6 keeps it",
       110,
       "VG",
       {},
       [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 6); },
       "VG"},
      {"5: the replacement", 112, "GJ", {}, NoSetup, "NJ"},
      {"5: an s after it", 112, "GJ", {}, [](RulesARows& t) { t.W(2)->scat = 's'; }, "GJ"},
      {"13: a plural after a singular", 4, "HZZ", {}, [](RulesARows& t) { t.W(3)->number = 1; }, "HNN"},
      {"13: two singulars", 4, "HZZ", {}, NoSetup, "HZZ"},
      {"17: the replacement", 30, "XdV", {}, NoSetup, "XdF"},
      {"17: paradigm bit 15, past",
       30,
       "XdV",
       {},
       [](RulesARows& t) {
         // Action 17 has three outcomes, and the category string cannot tell the last two apart.
         // Without paradigm bit 15 the V becomes an F; with the bit and tense 1 cat stays V but
         // scat becomes F; with the bit and tense 0 both stay V. That is why these two cases check
         // scat.
         SetBit(t.W(3), kGramParadigm, 15);
         t.W(3)->tense = 1;
       },
       "XdV",
       [](RulesARows& t) { EXPECT_EQ(t.R(3)->scat, 'F'); }},
      {"17: paradigm bit 15, no past",
       30,
       "XdV",
       {},
       [](RulesARows& t) { SetBit(t.W(3), kGramParadigm, 15); },
       "XdV",
       [](RulesARows& t) { EXPECT_EQ(t.R(3)->scat, 'V'); }},
  };
  RunRows(*this, cases);
}

// The expected string may be shorter than the input, since some actions take words out: BXV with
// the source "to" becomes XV. cat and scat are separate fields, and a case that changes scat
// alone, such as action 10 with its K, shows the same string before and after.
TEST_F(FirstTable, Categories) {
  const std::vector<RowCase> cases = {
      {"2: the G becomes a noun", 114, "OG", {}, NoSetup, "ON"},
      {"2: before the boundary feat7 bit 2 does not make an adjective",
       114,
       "OG",
       {},
       [](RulesARows& t) { SetBit(t.W(2), kGramFeat7, 2); },
       "ON"},
      {"2: paradigm bit 24 keeps the G",
       114,
       "OG",
       {},
       [](RulesARows& t) { SetBit(t.W(2), kGramParadigm, 24); },
       "OG"},
      {"2: an adjective", 115, "G,N", {}, [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 2); }, "A,N"},
      {"7: past", 26, "h,", {}, [](RulesARows& t) { t.W(1)->tense = 1; }, "E,"},
      {"7: no past", 26, "h,", {}, NoSetup, "h,"},
      {"8: a singular after a quotation is a verb", 78, "B\"Z", {}, NoSetup, "B\"V"},
      {"8: a plural is a noun after a preposition",
       78,
       "B\"Z",
       {},
       [](RulesARows& t) { t.W(3)->number = 1; },
       "P\"N"},
      {"9", 14, "YB", {}, NoSetup, "U"},
      {"9 after 0x93",
       14,
       "\x93"
       "B",
       {},
       NoSetup,
       "U"},
      {"10", 27, "PA", {}, NoSetup, "PA", [](RulesARows& t) { EXPECT_EQ(t.R(2)->scat, 'K'); }},
      {"12: Z and N in the translation",
       28,
       "PZ",
       {},
       [](RulesARows& t) { SetTranslation(t.W(2), "xZyN"); },
       "PN"},
      {"12: Z alone", 28, "PZ", {}, [](RulesARows& t) { SetTranslation(t.W(2), "xZ"); }, "PZ"},
      {"14: Z and N in the translation",
       29,
       "RZ",
       {},
       [](RulesARows& t) { SetTranslation(t.W(2), "NZ"); },
       "RV"},
      {"14: N alone", 29, "RZ", {}, [](RulesARows& t) { SetTranslation(t.W(2), "N"); }, "RZ"},
      {"15", 84, "NABV", {}, [](RulesARows& t) { SetBit(t.W(2), kGramFeat7, 9); }, "NlsV"},
      {"15 without feat7 bit 9", 84, "NABV", {}, NoSetup, "NABV"},
      {"18",
       83,
       "XABV",
       {},
       [](RulesARows& t) {
         // Both feat7 bits belong to the condition: a later case sets bit 9 alone, and there the A
         // stays and the verb keeps tense 0. Word 1 gets number 1 so that the check can see it
         // arrive at the verb.
         SetBit(t.W(2), kGramFeat7, 9);
         SetBit(t.W(2), kGramFeat7, 6);
         t.W(1)->number = 1;
       },
       "XDBV",
       [](RulesARows& t) {
         // Entry 4 is the V. Its tense and tf come from the action itself, while its number
         // follows entry 1.
         in_word* v = t.R(4);
         EXPECT_EQ(v->tense, 2);
         EXPECT_EQ(v->tf, 1);
         EXPECT_EQ(v->number, 1);
         EXPECT_EQ(v->person, 3);  // the first has none
       }},
      {"18 keeps the first's person",
       83,
       "XABV",
       {},
       [](RulesARows& t) {
         SetBit(t.W(2), kGramFeat7, 9);
         SetBit(t.W(2), kGramFeat7, 6);
         // Person 2 on word 1 must win over the 3 seen in the case before. The 3 is a fallback for
         // a first word without a person: 0 gives 3, but 2 gives 2.
         t.W(1)->person = 2;
       },
       "XDBV",
       [](RulesARows& t) { EXPECT_EQ(t.R(4)->person, 2); }},
      {"18 without feat7 bit 6",
       83,
       "XABV",
       {},
       [](RulesARows& t) { SetBit(t.W(2), kGramFeat7, 9); },
       "XABV",
       [](RulesARows& t) { EXPECT_EQ(t.R(4)->tense, 0); }},
      {"20 changes nothing",
       31,
       "XdV",
       {},
       NoSetup,
       "XdV",
       [](RulesARows& t) { EXPECT_EQ(t.R(3)->scat, 'V'); }},
      {"23: scat V, from the second",
       32,
       "NNN",
       {},
       [](RulesARows& t) {
         // All three words get the bit so that both overlapping pairs qualify. The pair 1 and 2
         // changes the scat of entry 2, the scan goes on at entry 2, and the pair 2 and 3 changes
         // entry 3. If the scan went on behind the first match, entry 3 would be missed.
         for (int i = 1; i <= 3; ++i) SetBit(t.W(i), kGramForm, 7);
       },
       "NNN",
       [](RulesARows& t) {
         EXPECT_EQ(t.R(2)->scat, 'V');
         EXPECT_EQ(t.R(3)->scat, 'V');  // the match from the second entry on
       }},
      {"23 without the plural bit",
       32,
       "NZ",
       {},
       NoSetup,
       "NZ",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->scat, 'Z'); }},
      {"26: the verb moves before the M",
       88,
       ";YME",
       {},
       NoSetup,
       ";YVM",
       [](RulesARows& t) {
         // The E stood at entry 4 and is now at 3. Its source text is still the default of the
         // fourth word, which proves that the record itself moved: relabelling entries 3 and 4 in
         // place would give the same string ";YVM", but with "w3" here.
         in_word* v = t.R(3);
         // cat is V by now while scat is E, so an action that copied the new category into scat
         // would break this case.
         EXPECT_EQ(v->scat, 'E');
         EXPECT_EQ(v->tense, 0);
         EXPECT_NE(v->egram.govern & (1u << 2), 0u);
         EXPECT_STREQ(v->src, "w4");
       }},
      {"26: a subject with a person", 88, ";YME", {}, [](RulesARows& t) { t.W(2)->person = 3; }, ";YME"},
      {"28", 116, "RX_", {}, NoSetup, "rx_"},
      {"32: scat e", 138, "EP", {nullptr, "by"}, [](RulesARows& t) { t.W(1)->scat = 'e'; }, "eP"},
      {"32: link2 n", 138, "EP", {nullptr, "by"}, [](RulesARows& t) { t.W(1)->link2 = 'n'; }, "eP"},
      {"32: govern bit 1",
       138,
       "EP",
       {nullptr, "by"},
       [](RulesARows& t) { SetBit(t.W(1), kGramGovern, 1); },
       "eP"},
      {"32: none of them", 138, "EP", {nullptr, "by"}, NoSetup, "EP"},
      {"33: a participle after as",
       99,
       "pE,",
       {"as"},
       NoSetup,
       "pe,",
       [](RulesARows& t) {
         // The action flags both words: hflag on the "as" itself, and tf, vflag and hflag on the
         // participle, whose category goes from E to e.
         EXPECT_EQ(t.R(1)->hflag, 1);
         EXPECT_EQ(t.R(2)->tf, 1);
         EXPECT_EQ(t.R(2)->vflag, 1);
         EXPECT_EQ(t.R(2)->hflag, 1);
       }},
      {"33: paradigm bit 27 makes a verb",
       99,
       "pE,",
       {"as"},
       [](RulesARows& t) {
         // Bit 27 sends the same row down its other branch, to V instead of e. The tense starts at
         // 1 so that the 0 expected below can only come from the action clearing it.
         SetBit(t.W(2), kGramParadigm, 27);
         t.W(2)->tense = 1;
       },
       "pV,",
       [](RulesARows& t) {
         EXPECT_EQ(t.R(2)->tense, 0);
         EXPECT_EQ(t.R(2)->mood, 1);
         EXPECT_EQ(t.R(2)->person, 3);
       }},
      {"35", 105, "^EJ", {}, NoSetup, "^eJ"},
      {"39", 118, "VwG", {}, [](RulesARows& t) { SetBit(t.W(1), kGramParadigm, 28); }, "Vwg"},
      {"39 without paradigm bit 28", 118, "VwG", {}, NoSetup, "VwG"},
      {"42: a name begins with a capital",
       40,
       "N",
       {"paris"},
       [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 18); },
       "N",
       [](RulesARows& t) { EXPECT_STREQ(t.R(1)->src, "Paris"); }},
      {"42: form bit 10",
       40,
       "N",
       {"rome"},
       [](RulesARows& t) { SetBit(t.W(1), kGramForm, 10); },
       "N",
       [](RulesARows& t) { EXPECT_STREQ(t.R(1)->src, "Rome"); }},
      // Only ASCII letters change case: 0xE9 is a small letter in some locales' code sets.
      {"42: a byte above 0x7F stays",
       40,
       "N",
       {"\xE9"
        "cole"},
       [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 18); },
       "N",
       [](RulesARows& t) {
         // The literal is split because a hex escape takes in all hex digits that follow it, and c
         // is one of them. The c must stay small as well: the action may not skip the first byte
         // and raise the next letter in its place.
         EXPECT_STREQ(t.R(1)->src,
                      "\xE9"
                      "cole");
       }},
      {"42: no name",
       40,
       "N",
       {"town"},
       NoSetup,
       "N",
       [](RulesARows& t) { EXPECT_STREQ(t.R(1)->src, "town"); }},
      // Without a name the view is rebuilt all the same: a category changed behind its back
      // shows in the category string.
      {"42: no name, the view is rebuilt",
       40,
       "Nl",
       {"town"},
       [](RulesARows& t) { t.W(2)->cat = 'm'; },
       "Nm",
       [](RulesARows& t) { EXPECT_STREQ(reinterpret_cast<const char*>(t.parser.cats), "*Nm*"); }},
      {"43: feat7 bit 3", 117, "VNG", {}, [](RulesARows& t) { SetBit(t.W(2), kGramFeat7, 3); }, "VNg"},
      {"43: feat7 bit 19 and paradigm bit 16",
       117,
       "VNG",
       {},
       [](RulesARows& t) {
         // Feat7 bit 19 counts only together with paradigm bit 16, as the next case shows by
         // setting bit 19 alone and keeping VNG. Feat7 bit 3, in the case before, is enough by
         // itself.
         SetBit(t.W(2), kGramFeat7, 19);
         SetBit(t.W(2), kGramParadigm, 16);
       },
       "VNg"},
      {"43: feat7 bit 19 alone",
       117,
       "VNG",
       {},
       [](RulesARows& t) { SetBit(t.W(2), kGramFeat7, 19); },
       "VNG"},
      {"47: sem bit 6 makes a perfect",
       67,
       "xXB",
       {},
       [](RulesARows& t) { t.W(2)->sem[0] |= 1u << 6; },
       "xXB",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->tense, 2); }},
      {"47: have",
       67,
       "xXB",
       {},
       [](RulesARows& t) { SetBit(t.W(1), kGramGovern, 5); },
       "xUB",
       [](RulesARows& t) {
         // Sem bit 6 on word 2 keeps the X and gives it tense 2; without that bit the X becomes a
         // U translated "have". Govern bit 5 on word 1 adds mood 2, and the case after this one
         // lacks the bit and expects mood 0.
         EXPECT_STREQ(t.R(2)->tr_cur, "have");
         EXPECT_EQ(t.R(2)->mood, 2);
       }},
      {"47: have, no mood", 67, "xXB", {}, NoSetup, "xUB", [](RulesARows& t) { EXPECT_EQ(t.R(2)->mood, 0); }},
      {"51: to is dropped", 49, "BXV", {"to"}, NoSetup, "XV"},
      {"51: over a gap", 49, "BXkdV", {"TO"}, NoSetup, "XkdV"},
      // The row's word matches the headword as well; the action reads the source text.
      {"51: be, can and do keep it",
       49,
       "BXV",
       {"can"},
       [](RulesARows& t) { RulesARows::SetLemma(t.W(1), "to"); },
       "BXV"},
      {"51: to before an other word", 49, "BXN", {"to"}, NoSetup, "BXN"},
      {"53: a participle",
       50,
       "NXV",
       {},
       [](RulesARows& t) { SetBit(t.W(3), kGramParadigm, 15); },
       "NXV",
       [](RulesARows& t) { EXPECT_EQ(t.R(3)->scat, 'F'); }},
      {"53: after does",
       50,
       "NXV",
       {nullptr, "does"},
       [](RulesARows& t) { SetBit(t.W(3), kGramParadigm, 15); },
       "NXV",
       [](RulesARows& t) { EXPECT_EQ(t.R(3)->scat, 'V'); }},
      {"56 rebuilds", 90, "NAN,", {}, [](RulesARows& t) { t.W(4)->cat = ' '; }, "NAN"},
      {"63 rebuilds", 59, "NYh,", {}, [](RulesARows& t) { t.W(4)->cat = ' '; }, "NYh"},
      {"57: an adjective by its translation",
       53,
       "NN",
       {},
       [](RulesARows& t) { SetTranslation(t.W(1), "Abig"); },
       "AN"},
      {"57: a noun", 53, "NN", {}, [](RulesARows& t) { SetTranslation(t.W(1), "house"); }, "NN"},
      {"59: more", 55, "AA", {"more"}, NoSetup, "A"},
      {"59: most before a feat4 bit 18",
       55,
       "AA",
       {"most"},
       [](RulesARows& t) { SetBit(t.W(2), kGramFeat4, 18); },
       "A"},
      {"59: most alone", 55, "AA", {"most"}, NoSetup, "AA"},
  };
  // Actions 56 and 63 are seen through their rebuild: the setup blanks the category of the closing
  // comma, and "NAN," has to come back as "NAN". Action 59 drops "more" outright, but "most" only
  // when the word after it has feat4 bit 18. Actions 12 and 14 need both a Z and an N in the
  // translation; one letter alone changes nothing.
  RunRows(*this, cases);
}

// Number 0 stands for singular, 1 for plural and 2 for both, and action 44 does not pass a 2 on to
// the verb. Several setups start the verb with a wrong value, because a fresh word already has 0
// and a check for 0 would otherwise pass without the action.
TEST_F(FirstTable, NumberAndPerson) {
  const std::vector<RowCase> cases = {
      {"24: i",
       33,
       "RV",
       {"i"},
       [](RulesARows& t) { t.W(2)->number = 1; },
       "RV",
       [](RulesARows& t) {
         // Word 2 came in with number 1, so this pair shows one field being set and the other
         // being cleared.
         EXPECT_EQ(t.R(2)->person, 1);
         EXPECT_EQ(t.R(2)->number, 0);
       }},
      {"24: do", 34, "XF", {"do"}, NoSetup, "XF", [](RulesARows& t) { EXPECT_EQ(t.R(2)->person, 1); }},
      {"25: does",
       35,
       "XV",
       {"does"},
       [](RulesARows& t) { t.W(2)->number = 1; },
       "XV",
       [](RulesARows& t) {
         // "does" gives person 3 and takes the number back to 0, while "do" in the case above
         // gives person 1.
         EXPECT_EQ(t.R(2)->person, 3);
         EXPECT_EQ(t.R(2)->number, 0);
       }},
      {"25: doesn't",
       36,
       "XF",
       {"doesn't"},
       NoSetup,
       "XF",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->person, 3); }},
      {"30: we",
       37,
       "Rh",
       {"we"},
       NoSetup,
       "Rh",
       [](RulesARows& t) {
         // "we" sets both fields. In the comma case of the same action the number goes to entry 3,
         // so the verb is found as the last of the match and not at a fixed position.
         EXPECT_EQ(t.R(2)->person, 1);
         EXPECT_EQ(t.R(2)->number, 1);
       }},
      {"30: you", 38, "RV", {"you"}, NoSetup, "RV", [](RulesARows& t) { EXPECT_EQ(t.R(2)->number, 1); }},
      {"30: a verb after a comma",
       92,
       "V,E",
       {},
       NoSetup,
       "V,E",
       [](RulesARows& t) { EXPECT_EQ(t.R(3)->number, 1); }},
      {"41: a plural after a number",
       39,
       "HN",
       {},
       NoSetup,
       "HN",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->number, 1); }},
      {"41: over a gap",
       39,
       "IdAN",
       {},
       NoSetup,
       "IdAN",
       [](RulesARows& t) { EXPECT_EQ(t.R(4)->number, 1); }},
      {"41: a singular noun",
       39,
       "HN",
       {},
       [](RulesARows& t) { SetBit(t.W(2), kGramForm, 6); },
       "HN",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->number, 0); }},
      {"41: a mass noun",
       39,
       "HN",
       {},
       [](RulesARows& t) { SetBit(t.W(2), kGramFeat7, 25); },
       "HN",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->number, 0); }},
      {"41: a word in -ism",
       39,
       "HN",
       {nullptr, "buddhism"},
       NoSetup,
       "HN",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->number, 0); }},
      {"44: plural",
       41,
       "NV",
       {},
       [](RulesARows& t) { t.W(1)->number = 1; },
       "NV",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->number, 1); }},
      {"44: both",
       41,
       "Nh",
       {},
       [](RulesARows& t) { t.W(1)->number = 2; },
       "Nh",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->number, 0); }},
      {"48: i",
       42,
       "RX",
       {"i"},
       [](RulesARows& t) {
         // Both fields start with values that do not fit "i", so the action has to overwrite the
         // two of them: number 1 becomes 0 and person 3 becomes 1.
         t.W(2)->number = 1;
         t.W(2)->person = 3;
       },
       "RX",
       [](RulesARows& t) {
         EXPECT_EQ(t.R(2)->number, 0);
         EXPECT_EQ(t.R(2)->person, 1);
       }},
      {"49: he before a verb",
       43,
       "RV",
       {"he"},
       [](RulesARows& t) { t.W(2)->number = 1; },
       "RV",
       [](RulesARows& t) {
         // "he" clears the plural that word 2 came with. "she" and "it" reach the same action
         // through rows 44 and 45, where the person is checked.
         EXPECT_EQ(t.R(2)->number, 0);
         EXPECT_EQ(t.R(2)->person, 3);
       }},
      {"49: she", 44, "RX", {"she"}, NoSetup, "RX", [](RulesARows& t) { EXPECT_EQ(t.R(2)->person, 3); }},
      {"49: it", 45, "RU", {"it"}, NoSetup, "RU", [](RulesARows& t) { EXPECT_EQ(t.R(2)->person, 3); }},
      {"50: we", 46, "RDX", {"we"}, NoSetup, "RDX", [](RulesARows& t) { EXPECT_EQ(t.R(3)->number, 1); }},
      {"50: they", 48, "RY", {"they"}, NoSetup, "RY", [](RulesARows& t) { EXPECT_EQ(t.R(2)->number, 1); }},
      {"54: plural",
       51,
       "NPN",
       {},
       [](RulesARows& t) { t.W(1)->number = 1; },
       "NPN",
       [](RulesARows& t) { EXPECT_EQ(t.R(3)->number, 1); }},
      {"58: first person",
       54,
       "RdV",
       {},
       [](RulesARows& t) { t.W(1)->person = 1; },
       "RdV",
       [](RulesARows& t) { EXPECT_EQ(t.R(3)->person, 1); }},
      {"58: third person",
       54,
       "NV",
       {},
       [](RulesARows& t) { t.W(1)->person = 3; },
       "NV",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->person, 3); }},
      {"58: second person",
       54,
       "NV",
       {},
       [](RulesARows& t) {
         // Persons 1 and 3 of word 1 are passed on, as the two cases above show, but 2 is not. The
         // verb starts with 3 so that a copy would show as 2.
         t.W(1)->person = 2;
         t.W(2)->person = 3;
       },
       "NV",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->person, 3); }},
      {"60: singular",
       56,
       "SON",
       {},
       [](RulesARows& t) { t.W(3)->number = 1; },
       "SON",
       [](RulesARows& t) { EXPECT_EQ(t.R(3)->number, 0); }},
      {"61: plural",
       57,
       "XHN",
       {},
       [](RulesARows& t) { t.W(3)->number = 1; },
       "XHN",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->number, 1); }},
      {"64: a plural of a noun",
       60,
       "NPN",
       {nullptr, "of"},
       [](RulesARows& t) {
         // Both nouns are plural and the last one is made singular. Action 54 does the opposite on
         // the same string NPN, passing the plural of the first noun on to the last. They use
         // different rows, 60 and 51, and this case also needs the source text "of".
         t.W(1)->number = 1;
         t.W(3)->number = 1;
       },
       "NPN",
       [](RulesARows& t) { EXPECT_EQ(t.R(3)->number, 0); }},
  };
  RunRows(*this, cases);
}

// The cases compare the text that tr_cur points at. Source text and translation are set
// separately: the source picks the word, and the translation gets a known start, so that a
// rewritten one can be told from one left alone. The category string stays the same in all these
// cases.
TEST_F(FirstTable, Translations) {
  const std::vector<RowCase> cases = {
      // The action runs in place of the row's replacement "N".
      {"6: a before a plural",
       113,
       "TN",
       {"a"},
       [](RulesARows& t) {
         // The plural on word 2 decides: the next case starts with the same article and
         // translation, leaves the number at 0 and keeps "a".
         SetTranslation(t.W(1), "a");
         t.W(2)->number = 1;
       },
       "TN",
       [](RulesARows& t) { EXPECT_STREQ(t.R(1)->tr_cur, "the"); }},
      {"6: a before a singular",
       113,
       "TN",
       {"a"},
       [](RulesARows& t) { SetTranslation(t.W(1), "a"); },
       "TN",
       [](RulesARows& t) { EXPECT_STREQ(t.R(1)->tr_cur, "a"); }},
      {"6: an other article",
       113,
       "TN",
       {"the"},
       [](RulesARows& t) {
         // The noun is plural as in the first case, but the source is "the" and not "a". The
         // translation "this" has to survive, so the action must look at the article before it
         // writes.
         SetTranslation(t.W(1), "this");
         t.W(2)->number = 1;
       },
       "TN",
       [](RulesARows& t) { EXPECT_STREQ(t.R(1)->tr_cur, "this"); }},
      {"55: are after a singular",
       52,
       "NX",
       {nullptr, "ARE"},
       [](RulesARows& t) { SetTranslation(t.W(2), "are"); },
       "NX",
       [](RulesARows& t) { EXPECT_STREQ(t.R(2)->tr_cur, "is"); }},
      {"55: are after a plural",
       52,
       "NX",
       {nullptr, "are"},
       [](RulesARows& t) {
         // After a plural "are" is right and must stay. The case above gives the source in
         // capitals and still expects "is", so the source is compared without regard to case.
         SetTranslation(t.W(2), "are");
         t.W(1)->number = 1;
       },
       "NX",
       [](RulesARows& t) { EXPECT_STREQ(t.R(2)->tr_cur, "are"); }},
      {"62: have after a singular",
       58,
       "NY",
       {nullptr, "have"},
       [](RulesARows& t) { SetTranslation(t.W(2), "have"); },
       "NY",
       [](RulesARows& t) { EXPECT_STREQ(t.R(2)->tr_cur, "has"); }},
      {"62: has after a plural",
       58,
       "RY",
       {nullptr, "has"},
       [](RulesARows& t) {
         // Action 62 works both ways: "have" becomes "has" after a singular, and "has" becomes
         // "have" after a plural. The next case is the exception: "i" has number 0 like a
         // singular, yet keeps "have".
         SetTranslation(t.W(2), "has");
         t.W(1)->number = 1;
       },
       "RY",
       [](RulesARows& t) { EXPECT_STREQ(t.R(2)->tr_cur, "have"); }},
      {"62: i keeps have",
       58,
       "RY",
       {"i", "have"},
       [](RulesARows& t) { SetTranslation(t.W(2), "have"); },
       "RY",
       [](RulesARows& t) { EXPECT_STREQ(t.R(2)->tr_cur, "have"); }},
      {"62: has after a singular",
       58,
       "NY",
       {nullptr, "has"},
       [](RulesARows& t) { SetTranslation(t.W(2), "has"); },
       "NY",
       [](RulesARows& t) { EXPECT_STREQ(t.R(2)->tr_cur, "has"); }},
      {"65: is after a plural",
       61,
       "NX",
       {nullptr, "is"},
       [](RulesARows& t) {
         // Action 65 turns "is" into "are" after a plural, the reverse of action 66, which turns
         // "are" into "is" after a singular. A pair that already agrees is left alone.
         SetTranslation(t.W(2), "is");
         t.W(1)->number = 1;
       },
       "NX",
       [](RulesARows& t) { EXPECT_STREQ(t.R(2)->tr_cur, "are"); }},
      {"65: is after a singular",
       61,
       "SX",
       {nullptr, "is"},
       [](RulesARows& t) { SetTranslation(t.W(2), "is"); },
       "SX",
       [](RulesARows& t) { EXPECT_STREQ(t.R(2)->tr_cur, "is"); }},
      {"66: are after a singular",
       62,
       "SX",
       {nullptr, "are"},
       [](RulesARows& t) { SetTranslation(t.W(2), "are"); },
       "SX",
       [](RulesARows& t) { EXPECT_STREQ(t.R(2)->tr_cur, "is"); }},
      {"27 has no case: its row changes nothing", 89, "PAN", {"of the"}, NoSetup, "PAN"},
  };
  RunRows(*this, cases);
}

// A translation written by an action goes at the translation cursor and is cut to the
// room left in the buffer; a cursor outside the buffer goes back to its start.
TEST_F(FirstTable, ATranslationIsCutToItsField) {
  // The cursor has to be moved after the words are built and before the row runs, so this test
  // drives the fixture step by step instead of going through RunRows. The plural on word 2 makes
  // the action write "the".
  Words("TN", {"a"});
  W(2)->number = 1;
  // Three bytes are left from here to the end of tr_text, room for two letters and the closing
  // zero. "the" needs four, so "th" remains.
  W(1)->tr_cur = W(1)->tr_text + kTrTextSize - 3;
  RunTableRow(1, testing_support::RowNumbered(rules_a_1, 113));
  EXPECT_STREQ(R(1)->tr_cur, "th");
  // The zero must take the last byte of the field; with a letter there the text would run on past
  // the buffer.
  EXPECT_EQ(R(1)->tr_text[kTrTextSize - 1], '\0');

  static char elsewhere[8] = "a";
  // The sentence is built anew, so that nothing the first run wrote can pass for a result of the
  // second.
  Words("TN", {"a"});
  W(2)->number = 1;
  W(1)->tr_cur = elsewhere;
  RunTableRow(1, testing_support::RowNumbered(rules_a_1, 113));
  // The cursor has to return to the record's own buffer before the text is written. The last check
  // shows the order: elsewhere still reads "a", so nothing went through the stray pointer.
  EXPECT_EQ(R(1)->tr_cur, R(1)->tr_text);
  EXPECT_STREQ(R(1)->tr_text, "the");
  EXPECT_STREQ(elsewhere, "a");
}

// Rows 33 and 34 go on from the verb itself, rows 37, 38 and 92 too; the others after.
TEST_F(FirstTable, WhereTheScanGoesOn) {
  // op is an action number handed straight to run_case, without a search for a row.
  struct Case {
    int16_t op;
    rule_resume::how kind;
  };
  const Case cases[] = {
      {23, rule_resume::how::at}, {24, rule_resume::how::at},    {25, rule_resume::how::at},
      {30, rule_resume::how::at}, {48, rule_resume::how::after}, {49, rule_resume::how::after},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    // A new sentence for each action, because the actions write to the words, and a number or
    // person left by one could change what the next one does.
    Words("RV", {"i"});
    const rule_resume r = run_case(rules_a_1_cases(), parser, c.op, 1, 2);
    EXPECT_EQ(r.kind, c.kind);
    // An answer of kind at must name entry 2, the V itself, so that this word can open the next
    // match. The three-noun case of action 23 depends on it.
    if (c.kind == rule_resume::how::at) {
      EXPECT_EQ(r.value, 2);
    }
  }
  // A number without a case asks for the row's replacement.
  EXPECT_EQ(run_case(rules_a_1_cases(), parser, 27, 1, 2).kind, rule_resume::how::replacement);
  EXPECT_EQ(run_case(rules_a_1_cases(), parser, 11, 1, 2).kind, rule_resume::how::replacement);
}

// Rows with a replacement only: an "E" after a noun, pronoun or "S" word is a verb (row 7),
// and the first of two nouns an adjective (row 12).
TEST_F(FirstTable, RowsWithAReplacementOnly) {
  // These rows work without an action, so the number in the label is the row number itself. The
  // cases that stay unchanged fix the limits of the patterns: row 7 does not accept a T in front
  // and tells E from e, and row 12 needs two Ns.
  const std::vector<RowCase> cases = {
      {"7: after a noun", 7, "NE", {}, NoSetup, "NV"},
      {"7: after a pronoun", 7, "RE", {}, NoSetup, "RV"},
      {"7: after an S", 7, "SE", {}, NoSetup, "SV"},
      {"7: after an article", 7, "TE", {}, NoSetup, "TE"},
      {"7: before an e", 7, "Ne", {}, NoSetup, "Ne"},
      {"12: two nouns", 12, "NN", {}, NoSetup, "AN"},
      {"12: a noun and a Z", 12, "NZ", {}, NoSetup, "NZ"},
  };
  RunRows(*this, cases);
}

}  // namespace
}  // namespace pexora
