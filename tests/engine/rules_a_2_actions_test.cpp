// The cases of the segment table of rule pass A, each through its row on a sentence built
// for it, every word standing as the head of its phrase group (its group category and key
// word set by hand): verbs among ambiguous groups, clause words, commas, moves, and where
// the scan goes on.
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

using SegmentTable = RulesARows;

// Ties table number 2 to rules_a_2. The helper takes the two as separate arguments, so they have
// to be kept in step here. Labels begin with the action number again: action 1 is reached through
// row 27.
void RunRows(RulesARows& t, const std::vector<RowCase>& cases) {
  testing_support::RunCases(t, 2, rules_a_2, cases);
}

// The group's key word is its head itself.
void KeyOfItself(in_word* w) { w->link_word = w; }

// A category is one byte, and some lie above 0x7F, so "\x87" in a string is a single group. Many
// actions come as pairs of cases, one with the needed bits and one without, where the second must
// leave the string as it was.
TEST_F(SegmentTable, VerbsAmongAmbiguousGroups) {
  const std::vector<RowCase> cases = {
      {"1",
       27,
       "NGs",
       {},
       [](RulesARows& t) { SetBit(t.W(2), kGramFeat7, 13); },
       "NFs",
       [](RulesARows& t) { EXPECT_NE(t.R(2)->egram.paradigm & (1u << 28), 0u); }},
      {"1 without the bits", 27, "NGs", {}, NoSetup, "NGs"},
      {"2: feat7 bit 7",
       68,
       "VRZ",
       {},
       [](RulesARows& t) {
         // Action 2 can succeed in two ways. Feat7 bit 7 turns the middle R into M and gives the
         // last verb mood 8; bit 6 keeps the R and leaves the mood at 0. On both ways the Z
         // becomes V and link2 of the first verb becomes 0xA1.
         SetBit(t.W(1), kGramFeat7, 7);
         t.W(1)->tense = 1;
       },
       "VMV",
       [](RulesARows& t) {
         EXPECT_EQ(t.R(1)->link2, 0xA1);
         EXPECT_EQ(t.R(1)->tf, 1);
         EXPECT_EQ(t.R(3)->mood, 8);
       }},
      {"2: feat7 bit 6",
       68,
       "VRZ",
       {},
       [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 6); },
       "VRV",
       [](RulesARows& t) {
         EXPECT_EQ(t.R(1)->link2, 0xA1);
         EXPECT_EQ(t.R(3)->mood, 0);
       }},
      {"2: a plural object",
       68,
       "VRZ",
       {},
       [](RulesARows& t) {
         // Bit 7 is set as in the first case of this action, so it is the plural on word 3 that
         // stops it. link2 still being 0 shows that the first verb was not touched before the
         // action gave up.
         SetBit(t.W(1), kGramFeat7, 7);
         t.W(3)->number = 1;
       },
       "VRZ",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->link2, 0); }},
      {"4",
       44,
       "ZNs",
       {},
       [](RulesARows& t) {
         // vflag starts at 1 so that the check for 0 can see it being cleared. The next case runs
         // without this setup and keeps ZNs.
         SetBit(t.W(1), kGramFeat7, 13);
         t.W(1)->vflag = 1;
       },
       "VNJ",
       [](RulesARows& t) {
         // Mask 1u << 30 is feat4 bit 30, set on the verb when the s after the noun becomes J.
         // Actions 9, 11 and 50 set the same bit, and the cases of action 53 start with it.
         EXPECT_NE(t.R(1)->egram.feat4 & (1u << 30), 0u);
         EXPECT_EQ(t.R(1)->vflag, 0);
       }},
      {"4 without the bits", 44, "ZNs", {}, NoSetup, "ZNs"},
      {"5",
       70,
       "VsZ",
       {},
       [](RulesARows& t) {
         // Bits 13 and 12 together give VON. The next two cases keep both and add one obstacle
         // each, a T group at the end or paradigm bit 31, so a refusal can be put down to that
         // obstacle.
         SetBit(t.W(1), kGramFeat7, 13);
         SetBit(t.W(1), kGramFeat7, 12);
       },
       "VON"},
      {"5 before a time word",
       70,
       "VsZ",
       {},
       [](RulesARows& t) {
         SetBit(t.W(1), kGramFeat7, 13);
         SetBit(t.W(1), kGramFeat7, 12);
         // seg_cat is the category of the group and separate from cat: the string still shows a Z
         // here. Some labels call a T group a time word and others an article, but the value set
         // is the same.
         t.W(3)->seg_cat = 'T';
       },
       "VsZ"},
      {"5 with paradigm bit 31",
       70,
       "VsZ",
       {},
       [](RulesARows& t) {
         SetBit(t.W(1), kGramFeat7, 13);
         SetBit(t.W(1), kGramFeat7, 12);
         SetBit(t.W(1), kGramParadigm, 31);
       },
       "VsZ"},
      {"6: the particle of the verb",
       71,
       "VNBZ",
       {},
       [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 6); },
       "VNbV",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->link2, 0xA1); }},
      {"6: without feat7 bit 6", 71, "VNBZ", {}, NoSetup, "VNBV"},
      {"6: an X before a past form",
       71,
       "VNBXE",
       {},
       [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 6); },
       "VNBXE"},
      {"6: an X at the end", 71, "VNBX", {}, [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 6); }, "VNbX"},
      {"7", 72, "ZBY", {}, [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 6); }, "VbY"},
      {"7 without feat7 bit 6", 72, "ZBY", {}, NoSetup, "ZBY"},
      {"8 with the replacement",
       80,
       "FBZ",
       {},
       [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 6); },
       "FbV",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->link2, 0xA1); }},
      {"8 without", 80, "FBZ", {}, NoSetup, "FBV", [](RulesARows& t) { EXPECT_EQ(t.R(1)->link2, 0xA1); }},
      {"12: the replacement", 159, "VRN", {}, NoSetup, "VMN"},
      {"12: feat7 bit 12", 159, "VRN", {}, [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 12); }, "VRN"},
      {"14: an infinitive",
       85,
       "VMV",
       {},
       [](RulesARows& t) {
         // Both cases of action 14 start with mood 2 on the first verb and tense 1 on the second,
         // and in both the tense is cleared. The word between decides about tf: M gives 1, while b
         // in the next case leaves 0.
         t.W(1)->mood = 2;
         t.W(3)->tense = 1;
       },
       "VMV",
       [](RulesARows& t) {
         EXPECT_EQ(t.R(3)->tf, 1);
         EXPECT_EQ(t.R(3)->tense, 0);
       }},
      {"14: after a particle",
       85,
       "VbV",
       {},
       [](RulesARows& t) {
         t.W(1)->mood = 2;
         t.W(3)->tense = 1;
       },
       "VbV",
       [](RulesARows& t) {
         EXPECT_EQ(t.R(3)->tf, 0);
         EXPECT_EQ(t.R(3)->tense, 0);
       }},
      {"15",
       3,
       "\xA2"
       "N\xA2",
       {},
       [](RulesARows& t) { t.W(1)->tense = 2; },
       "\xA2"
       "NV",
       [](RulesARows& t) {
         // The tense is taken from entry 1, where the setup put 2, and the person is 3 although
         // entry 1 has none. Only the second 0xA2 becomes a V; the first stays as it is.
         EXPECT_EQ(t.R(3)->tense, 2);
         EXPECT_EQ(t.R(3)->person, 3);
       }},
      {"16", 1, "\x88", {}, NoSetup, "V", [](RulesARows& t) { EXPECT_NE(t.R(1)->egram.govern & 2u, 0u); }},
      {"17: a plain verb",
       15,
       "\x87",
       {},
       NoSetup,
       "V",
       [](RulesARows& t) { EXPECT_NE(t.R(1)->egram.govern & 2u, 0u); }},
      {"17: a verb form",
       15,
       "\x87",
       {},
       [](RulesARows& t) {
         // Action 17 turns the same byte into V or v: with feat7 bit 16 and person 3 it gives v,
         // and with neither it gives V. vflag and mood start with other values so that the zeros
         // below are the work of the action.
         SetBit(t.W(1), kGramFeat7, 16);
         t.W(1)->person = 3;
         t.W(1)->vflag = 1;
         t.W(1)->mood = 4;
       },
       "v",
       [](RulesARows& t) {
         in_word* v = t.R(1);
         EXPECT_EQ(v->tf, 1);
         EXPECT_EQ(v->number, 1);
         EXPECT_EQ(v->vflag, 0);
         EXPECT_EQ(v->mood, 0);
         // Mask 2 is govern bit 1. The plain verb in the case above ends with it as well, so it
         // does not tell a V from a v.
         EXPECT_NE(v->egram.govern & 2u, 0u);
       }},
      {"17: a marked verb form",
       15,
       "\x87",
       {},
       [](RulesARows& t) {
         // A vmark changes the outcome: tf stays 0 where the case above got 1. The mark and hflag
         // are both set here and both have to be gone afterwards.
         SetBit(t.W(1), kGramFeat7, 16);
         t.W(1)->person = 3;
         t.W(1)->vmark = 'F';
         t.W(1)->hflag = 1;
       },
       "v",
       [](RulesARows& t) {
         EXPECT_EQ(t.R(1)->vmark, 0);
         EXPECT_EQ(t.R(1)->tf, 0);
         EXPECT_EQ(t.R(1)->hflag, 0);
       }},
      {"17: paradigm bit 29",
       15,
       "\x87",
       {},
       [](RulesARows& t) {
         // Paradigm bit 29 keeps tf at 0 as well. No vmark is set, so the two reasons are tested
         // apart.
         SetBit(t.W(1), kGramFeat7, 16);
         SetBit(t.W(1), kGramParadigm, 29);
         t.W(1)->person = 3;
       },
       "v",
       [](RulesARows& t) {
         EXPECT_EQ(t.R(1)->tf, 0);
         EXPECT_NE(t.R(1)->egram.govern & 2u, 0u);  // set again at the end
       }},
      {"17: before a preposition",
       15,
       "\x87"
       "P",
       {},
       [](RulesARows& t) {
         // The same bit and person that gave v above give V in front of a P, so the group that
         // follows outweighs the form of the verb.
         SetBit(t.W(1), kGramFeat7, 16);
         t.W(1)->person = 3;
       },
       "VP"},
      {"18",
       6,
       "\x88"
       "N",
       {},
       [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 16); },
       "vN",
       [](RulesARows& t) {
         // The setup sets feat7 bit 16 and nothing else, so all three values come from the action.
         // Without that bit the byte 0x88 stays, whereas action 17 falls back to V.
         EXPECT_EQ(t.R(1)->tf, 1);
         EXPECT_EQ(t.R(1)->number, 1);
         EXPECT_EQ(t.R(1)->person, 3);
       }},
      {"18 without feat7 bit 16",
       6,
       "\x88"
       "N",
       {},
       NoSetup,
       "\x88"
       "N"},
      {"35",
       124,
       "LEN",
       {},
       [](RulesARows& t) { t.W(2)->vflag = 1; },
       "LVN",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->vflag, 0); }},
      {"36: the x goes", 16, "xv", {}, NoSetup, "v", [](RulesARows& t) { EXPECT_EQ(t.R(1)->tense, 2); }},
      {"38: the first Z, and no further match", 10, "jVZjVZ", {}, NoSetup, "jVNjVZ"},
      {"39: before a time word",
       88,
       "NZN",
       {},
       [](RulesARows& t) {
         // Both settings are needed: the condition reaches the key word through link_word, and the
         // group itself must be a T group. The last case of action 39 sets seg_cat alone and keeps
         // NZN.
         KeyOfItself(t.W(3));
         t.W(3)->seg_cat = 'T';
       },
       "NVN"},
      {"39: a key word of sem bit 8",
       88,
       "NZN",
       {},
       [](RulesARows& t) {
         KeyOfItself(t.W(3));
         t.W(3)->seg_cat = 'T';
         // Word 3 is its own key word, so a bit set on it is seen through link_word. Sem bit 8
         // cancels the change although the T is there.
         t.W(3)->sem[0] = 1u << 8;
       },
       "NZN"},
      // A condition on a key word fails when the group has none.
      {"39: no key word", 88, "NZN", {}, [](RulesARows& t) { t.W(3)->seg_cat = 'T'; }, "NZN"},
      {"40: no key word in the second", 91, "NZN", {}, NoSetup, "NVN"},
      {"40: the key word agrees", 91, "NZN", {}, [](RulesARows& t) { KeyOfItself(t.W(1)); }, "NNN"},
      {"41: singular", 94, "IZ", {}, NoSetup, "IV"},
      {"41: plural", 94, "IZ", {}, [](RulesARows& t) { t.W(2)->number = 1; }, "IN"},
      {"42: singular", 96, "ZN", {}, NoSetup, "VN"},
      {"42: plural", 96, "ZN", {}, [](RulesARows& t) { t.W(1)->number = 1; }, "ZN"},
      {"43: a noun",
       17,
       "aV",
       {},
       [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 3); },
       "NV",
       [](RulesARows& t) { EXPECT_NE(t.R(1)->egram.feat7 & (1u << 6), 0u); }},
      {"43: an adverb", 17, "aV", {}, [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 4); }, "DV"},
      {"44: no key word", 93, "NNZ", {}, NoSetup, "NNV"},
      {"44: the key word agrees", 93, "NNZ", {}, [](RulesARows& t) { KeyOfItself(t.W(2)); }, "NNN"},
      {"44: the key word does not",
       93,
       "NNZ",
       {},
       [](RulesARows& t) {
         // The Z after two Ns becomes V without a key word, N when the key word has the same
         // number, and V again here, where the numbers are 1 and 0. A missing key word is
         // therefore no refusal for action 44, as it is for action 39.
         KeyOfItself(t.W(2));
         t.W(2)->number = 1;
       },
       "NNV"},
      {"45: a noun", 140, "NZ", {}, [](RulesARows& t) { SetTranslation(t.W(2), "n"); }, "NN"},
      {"45: an adjective", 140, "NZ", {}, [](RulesARows& t) { SetTranslation(t.W(2), "a"); }, "NA"},
      {"47: plural", 90, "J#ZP", {}, [](RulesARows& t) { t.W(3)->number = 1; }, "J#VP"},
      {"47: singular", 90, "J#ZP", {}, NoSetup, "J#ZP"},
      {"48: a noun", 139, "VGN", {}, NoSetup, "VNN"},
      {"48: an ing form", 139, "VGN", {}, [](RulesARows& t) { SetBit(t.W(1), kGramGovern, 1); }, "VgN"},
      {"50: an inserted phrase",
       136,
       "X,N,A",
       {},
       [](RulesARows& t) { t.W(1)->person = 3; },
       "V,N,A",
       [](RulesARows& t) {
         EXPECT_NE(t.R(1)->egram.feat4 & (1u << 30), 0u);
         // The shift and mask read paradigm bits 18 to 23 as one field. The value 0x10 means that
         // bit 22 is set and the other five are clear, so a leftover bit in the field would fail
         // the check too.
         EXPECT_EQ((t.R(1)->egram.paradigm >> 18) & 0x3Fu, 0x10u);
         // The commas are marked whether or not the X changes: the next case has no person and
         // keeps its X, yet still expects the mark.
         EXPECT_EQ(t.R(2)->dlm_attr, '=');
         EXPECT_EQ(t.R(4)->dlm_attr, '=');
       }},
      {"50: an X of no person",
       136,
       "X,N,A",
       {},
       NoSetup,
       "X,N,A",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->dlm_attr, '='); }},
      {"55",
       8,
       "YNp",
       {},
       [](RulesARows& t) { SetBit(t.W(3), kGramGovern, 0); },
       "YNp",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->tense, 1); }},
      {"56",
       74,
       "VBX",
       {},
       [](RulesARows& t) {
         t.W(1)->sem[0] = 1u << 19;
         SetBit(t.W(1), kGramFeat7, 14);
         SetTranslation(t.W(3), "off");
       },
       "VBX",
       [](RulesARows& t) {
         // The translation "off" is emptied while the group stays in the sentence. The string VBX
         // is the same before and after, so these two checks are what shows that the action ran.
         EXPECT_STREQ(t.R(3)->tr_cur, "");
         EXPECT_NE(t.R(3)->egram.paradigm & (1u << 8), 0u);
       }},
      {"57",
       14,
       "U\x87",
       {},
       [](RulesARows& t) {
         SetBit(t.W(2), kGramFeat7, 16);
         // Starting from all ones makes the written field visible. Putting 2 into bits 22 to 27
         // leaves bit 23 set and clears 22 and 24 to 27, which turns 0xFFFFFFFF into 0xF0BFFFFF. A
         // neighbouring bit cleared by mistake would show as well.
         t.W(1)->egram.govern = 0xFFFFFFFFu;
         t.W(2)->tense = 1;
         t.W(2)->vmark = 'A';
         t.W(2)->tf = 1;
       },
       "vV",
       [](RulesARows& t) {
         EXPECT_EQ(t.R(1)->egram.govern, 0xF0BFFFFFu);  // bits 22 to 27 hold 2
         // Feat7 bit 16 was set on word 2 and is now found on word 1, which goes from U to v. Word
         // 2 becomes a V, and its tense, vmark and tf are cleared from the values of the setup.
         EXPECT_NE(t.R(1)->egram.feat7 & (1u << 16), 0u);
         EXPECT_EQ(t.R(1)->number, 1);
         EXPECT_EQ(t.R(2)->tense, 0);
         EXPECT_EQ(t.R(2)->vmark, 0);
         EXPECT_EQ(t.R(2)->tf, 0);
         EXPECT_EQ(t.R(2)->mood, 8);
       }},
      {"57 without feat7 bit 16", 14, "U\x87", {}, NoSetup, "U\x87"},
      {"58: a verb after the comma",
       5,
       "\x88"
       ",E",
       {},
       [](RulesARows& t) {
         // The verb after the comma takes over the number and tense of the first group, so the
         // first gets values that a fresh word does not have.
         t.W(1)->number = 1;
         t.W(1)->tense = 2;
       },
       "V,V",
       [](RulesARows& t) {
         EXPECT_EQ(t.R(3)->number, 1);
         EXPECT_EQ(t.R(3)->tense, 2);
         EXPECT_NE(t.R(1)->egram.govern & 2u, 0u);
         // Both verbs get the bit, not just the one that was 0x88. In the next case a second comma
         // follows the E, which then becomes 0x87 instead of V.
         EXPECT_NE(t.R(3)->egram.govern & 2u, 0u);
       }},
      {"58: before a comma",
       5,
       "\x88"
       ",E,",
       {},
       NoSetup,
       "V,\x87"
       ","},
      {"66: get and a verb",
       181,
       "YNBV",
       {"get"},
       [](RulesARows& t) { t.W(1)->tense = 1; },
       "VNbV",
       [](RulesARows& t) {
         // link2 gets 0xE5 here, not the 0xA1 that actions 2, 6 and 8 write, so the two values
         // must not be merged.
         EXPECT_EQ(t.R(1)->link2, 0xE5);
         EXPECT_EQ(t.R(1)->tf, 1);
       }},
      {"66: a key word without the bits",
       181,
       "YNBV",
       {"get"},
       [](RulesARows& t) { KeyOfItself(t.W(2)); },
       "YNBV"},
      {"66: a key word with feat7 bit 18",
       181,
       "YNBV",
       {"get"},
       [](RulesARows& t) {
         // A key word can block action 66, but a missing one does not: the first case has none and
         // goes through, the second has one without the bits and is refused, and this one passes
         // through feat7 bit 18.
         KeyOfItself(t.W(2));
         SetBit(t.W(2), kGramFeat7, 18);
       },
       "VNbV"},
  };
  RunRows(*this, cases);
}

// Many of these actions choose between J, L and no change by feat7 bits 12 and 13, but each in its
// own way. Both bits on the verb give L in action 9. Bit 13 on the key word of the noun gives J in
// actions 13 and 69. A change to one action is no guide to the others.
TEST_F(SegmentTable, ClauseWords) {
  const std::vector<RowCase> cases = {
      {"9: L after a verb of both bits",
       40,
       "VsNU",
       {},
       [](RulesARows& t) {
         // With both bits the s becomes L and entry 4 gets the feat4 bit. With neither, in the
         // next case, it becomes J and the bit goes to entry 1, where the check also makes sure
         // that entry 4 stays clear.
         SetBit(t.W(1), kGramFeat7, 13);
         SetBit(t.W(1), kGramFeat7, 12);
       },
       "VLNU",
       [](RulesARows& t) { EXPECT_NE(t.R(4)->egram.feat4 & (1u << 30), 0u); }},
      {"9: J otherwise",
       40,
       "VsNU",
       {},
       NoSetup,
       "VJNU",
       [](RulesARows& t) {
         EXPECT_NE(t.R(1)->egram.feat4 & (1u << 30), 0u);
         EXPECT_EQ(t.R(4)->egram.feat4, 0u);
       }},
      {"10: feat7 bit 1",
       42,
       "VBZ",
       {},
       [](RulesARows& t) {
         // Action 10 has two ways to change VBZ. Feat7 bit 1 rewrites the first group to l and
         // hands its person on to entry 3, which is why a person is set here.
         SetBit(t.W(1), kGramFeat7, 1);
         t.W(1)->person = 2;
       },
       "lBZ",
       [](RulesARows& t) { EXPECT_EQ(t.R(3)->person, 2); }},
      {"10: paradigm bit 31 and feat7 bit 13",
       42,
       "VBZ",
       {},
       [](RulesARows& t) {
         // This pair of bits takes the other way: the V stays, the B becomes s, and entry 3 gets
         // tense 2 and tf 1.
         SetBit(t.W(1), kGramParadigm, 31);
         SetBit(t.W(1), kGramFeat7, 13);
       },
       "VsZ",
       [](RulesARows& t) {
         EXPECT_EQ(t.R(3)->tense, 2);
         EXPECT_EQ(t.R(3)->tf, 1);
       }},
      {"10: sem bit 19 and feat7 bit 14",
       42,
       "VBZ",
       {},
       [](RulesARows& t) {
         // Bit 1 alone would give lBZ, as in the first case of this action. It is set so that an
         // unchanged VBZ proves that sem bit 19 with feat7 bit 14 overrules it.
         SetBit(t.W(1), kGramFeat7, 1);
         SetBit(t.W(1), kGramFeat7, 14);
         t.W(1)->sem[0] = 1u << 19;
       },
       "VBZ"},
      {"11: J before a perfect",
       39,
       "VsNxV",
       {},
       [](RulesARows& t) {
         // The perfect is recognised by govern bit 5 on the x. The next case leaves it out and has
         // feat7 bit 12 for 13: the s stays and entry 5 is not checked, but the first verb still
         // gets feat4 bit 30, so that mark does not depend on the J.
         SetBit(t.W(1), kGramFeat7, 13);
         SetBit(t.W(4), kGramGovern, 5);
       },
       "VJNxV",
       [](RulesARows& t) {
         EXPECT_NE(t.R(1)->egram.feat4 & (1u << 30), 0u);
         EXPECT_EQ(t.R(5)->tense, 2);
         EXPECT_EQ(t.R(5)->tf, 1);
       }},
      {"11: no perfect",
       39,
       "VsNxV",
       {},
       [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 12); },
       "VsNxV",
       [](RulesARows& t) { EXPECT_NE(t.R(1)->egram.feat4 & (1u << 30), 0u); }},
      {"13: that",
       38,
       "NsNV",
       {},
       [](RulesARows& t) {
         // The bit is read from the key word of the noun, so link_word has to be set. The last
         // case of action 13 sets bit 12 without it, and nothing changes.
         KeyOfItself(t.W(1));
         SetBit(t.W(1), kGramFeat7, 12);
       },
       "NJNV",
       [](RulesARows& t) {
         // Bit 12 gives the s a new translation and the last verb tense 1. Bit 13, in the next
         // case, ends in the same string NJNV but leaves translation and tense alone, so only the
         // checks on the words separate the two.
         EXPECT_EQ(t.R(1)->link2, 0xA9);
         EXPECT_STREQ(t.R(2)->tr_cur, ", that");
         EXPECT_EQ(t.R(4)->tense, 1);
       }},
      {"13: feat7 bit 13",
       38,
       "NsNV",
       {},
       [](RulesARows& t) {
         KeyOfItself(t.W(1));
         SetBit(t.W(1), kGramFeat7, 13);
         SetTranslation(t.W(2), "x");
       },
       "NJNV",
       [](RulesARows& t) {
         EXPECT_STREQ(t.R(2)->tr_cur, "x");
         EXPECT_EQ(t.R(4)->tense, 0);
       }},
      {"13: no key word", 38, "NsNV", {}, [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 12); }, "NsNV"},
      {"24: a clause word with cases",
       149,
       "pNV",
       {},
       [](RulesARows& t) {
         // Action 24 needs a nonzero cases field, and sem bit 8 is given to both word 1 and word
         // 3. The cases that follow show what stops it: only two groups, cases of 0, or hflag.
         // Action 64 reads the field the other way round on the same string, giving JNV for 0 and
         // no change for 2.
         t.W(1)->cases = 8;
         t.W(1)->sem[0] = 1u << 8;
         t.W(3)->sem[0] = 1u << 8;
       },
       "JNV",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->link2, 0x92); }},
      {"24: two groups only", 149, "pV", {}, [](RulesARows& t) { t.W(1)->cases = 8; }, "pV"},
      {"24: no cases", 149, "pNV", {}, NoSetup, "pNV"},
      {"24: hflag",
       149,
       "pNV",
       {},
       [](RulesARows& t) {
         t.W(1)->cases = 8;
         t.W(1)->hflag = 1;
       },
       "pNV"},
      {"25",
       151,
       "pNEj",
       {},
       [](RulesARows& t) { t.W(3)->gender = 2; },
       "JNVj",
       [](RulesARows& t) {
         // The gender of 2 from the setup must be cleared as the E becomes a V, while mood 1 and
         // person 3 are written. hflag on the p stops the action, as it does for action 24.
         EXPECT_EQ(t.R(3)->gender, 0);
         EXPECT_EQ(t.R(3)->mood, 1);
         EXPECT_EQ(t.R(3)->person, 3);
       }},
      {"25 with hflag", 151, "pNEj", {}, [](RulesARows& t) { t.W(1)->hflag = 1; }, "pNEj"},
      {"26", 67, "VsV", {}, [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 7); }, "VMV"},
      {"26 without feat7 bit 7", 67, "VsV", {}, NoSetup, "VsV"},
      {"63",
       76,
       "xNE",
       {},
       [](RulesARows& t) { t.W(3)->scat = 'e'; },
       "xNe",
       [](RulesARows& t) { EXPECT_EQ(t.R(3)->link2, 'n'); }},
      {"63: scat E", 76, "xNE", {}, NoSetup, "xNe", [](RulesARows& t) { EXPECT_EQ(t.R(3)->link2, 0); }},
      {"64", 150, "pNV", {}, NoSetup, "JNV"},
      {"64 with cases", 150, "pNV", {}, [](RulesARows& t) { t.W(1)->cases = 2; }, "pNV"},
      {"69: no key word", 117, "NsV", {}, NoSetup, "NLV"},
      {"69: a key word of feat7 bit 13",
       117,
       "NsV",
       {},
       [](RulesARows& t) {
         // A key word with bit 13 gives J. Without a key word the row still changes the string, to
         // NLV, so here its absence picks a branch and is no refusal.
         KeyOfItself(t.W(1));
         SetBit(t.W(1), kGramFeat7, 13);
       },
       "NJV",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->link2, 0xA9); }},
      {"70", 114, "SN", {}, NoSetup, "ON"},
      {"70 before a time word", 114, "SN", {}, [](RulesARows& t) { t.W(2)->seg_cat = 'T'; }, "SN"},
      {"54", 22, ",EN;", {}, NoSetup, "&AN;"},
      {"54 after an article", 22, ",EN;", {}, [](RulesARows& t) { t.W(3)->seg_cat = 'T'; }, ",EN;"},
      {"67", 152, ",EN", {}, NoSetup, ",AN"},
      {"67 before an article", 152, ",EN", {}, [](RulesARows& t) { t.W(3)->seg_cat = 'T'; }, ",EN"},
      {"23: the marker goes",
       4,
       "\xA2"
       "X",
       {},
       [](RulesARows& t) {
         // The marker is entry 1 and disappears, so what it carries has to be handed on before it
         // goes. Person and number are put on the marker and expected on the X, which has moved up
         // to entry 1.
         t.W(1)->person = 2;
         t.W(1)->number = 1;
       },
       "X",
       [](RulesARows& t) {
         EXPECT_EQ(t.R(1)->person, 2);
         EXPECT_EQ(t.R(1)->number, 1);
       }},
      {"37: an adjective", 143, "NdN", {}, NoSetup, "NAN"},
      {"37: a preposition", 143, "NdN", {}, [](RulesARows& t) { SetBit(t.W(2), kGramFeat7, 5); }, "NPN"},
      {"49",
       131,
       "NXB",
       {},
       [](RulesARows& t) {
         // Sem bit 6 is read from the key word, not from the head of the group. The next case sets
         // the same bit on the same word but no link_word, and nothing arrives at the X.
         KeyOfItself(t.W(1));
         t.W(1)->sem[0] = 1u << 6;
       },
       "NXB",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->sem[0], 1u << 6); }},
      {"49: no key word",
       131,
       "NXB",
       {},
       [](RulesARows& t) { t.W(1)->sem[0] = 1u << 6; },
       "NXB",
       [](RulesARows& t) { EXPECT_EQ(t.R(2)->sem[0], 0u); }},
      {"31", 111, "APG", {nullptr, "for"}, NoSetup, "APN"},
      {"31 after a particle", 113, "BVG", {}, NoSetup, "BVN"},
      {"33: a verb after the comma",
       134,
       "V,E",
       {},
       [](RulesARows& t) { t.W(1)->scat = 'e'; },
       "V,V",
       [](RulesARows& t) { EXPECT_EQ(t.R(1)->scat, 'E'); }},
      {"33: before a particle", 134, "V,EB", {}, [](RulesARows& t) { t.W(1)->scat = 'e'; }, "V,EB"},
      {"33: the categories differ", 134, "V,E", {}, NoSetup, "V,E"},
      {"34: the same person", 135, "V,Z", {}, NoSetup, "V,V"},
      {"34: a first of scat E", 135, "V,Z", {}, [](RulesARows& t) { t.W(1)->scat = 'E'; }, "V,Z"},
      {"34: an other person", 135, "V,Z", {}, [](RulesARows& t) { t.W(3)->person = 3; }, "V,Z"},
      {"34: joiner p",
       135,
       "V,Z",
       {},
       [](RulesARows& t) {
         // The persons are 0 and 3, which keeps the Z in the case above. A link of 'p' on the
         // first verb lifts that condition.
         t.W(3)->person = 3;
         t.W(1)->link = 'p';
       },
       "V,V"},
  };
  RunRows(*this, cases);
}

// A comma can end here as a semicolon, as &, or as a comma with dlm_attr '='. The first two show
// in the string, but the mark needs a check of its own. A comma that already has the mark is not
// joined: in action 60 it turns the expected "&N&CV" into "&N,CV".
TEST_F(SegmentTable, Commas) {
  const std::vector<RowCase> cases = {
      {"51", 19, "V,CN", {}, NoSetup, "V;;N"},
      {"51: the last", 34, "E,", {}, NoSetup, "E;"},
      {"52",
       138,
       "C,N,",
       {},
       NoSetup,
       "C,N,",
       [](RulesARows& t) {
         // Entry 1 is the C, which must stay unmarked; the commas around the N are entries 2 and
         // 4.
         EXPECT_EQ(t.R(1)->dlm_attr, 0);
         EXPECT_EQ(t.R(2)->dlm_attr, '=');
         EXPECT_EQ(t.R(4)->dlm_attr, '=');
       }},
      {"60", 173, ",N,CV", {}, NoSetup, "&N&CV"},
      {"60: a comma that does not join",
       173,
       ",N,CV",
       {},
       [](RulesARows& t) { t.W(3)->dlm_attr = '='; },
       "&N,CV"},
      {"61", 164, "N,N,NJ", {}, NoSetup, "N&N&NJ"},
      {"61: before a past form", 164, "N,N,EJ", {}, NoSetup, "N&N,EJ"},
      {"61: the one before the last stays", 169, "JN,N,V", {}, NoSetup, "JN&N,V"},
      // Each comma that the replacement makes a joiner starts the next match.
      {"32: adjectives joined link by link", 179, "NA,A,A", {}, NoSetup, "NA&A&A"},
  };
  // In the last case the first match covers entries 1 to 4, N A , A. The comma at 3 becomes & and
  // the scan goes on at 3, so that the & opens the match that reaches the second comma at 5. Going
  // on at 4 would leave "NA&A,A".
  RunRows(*this, cases);
}

// The moves set count from the queue primitive's own rebuild of the view.
TEST_F(SegmentTable, Moves) {
  // A group that moves takes its record along, so src tells where it came from: "w3" is the
  // default text of the third word. count includes the delimiters at both ends, which makes 6 for
  // four groups. A move must not change it; another value would mean that an entry was lost or
  // doubled.
  const std::vector<RowCase> cases = {
      {"3: the particle after the verb",
       69,
       "ZMBX",
       {},
       [](RulesARows& t) {
         SetBit(t.W(1), kGramParadigm, 31);
         SetBit(t.W(1), kGramFeat7, 12);
         // The last group gets a text so that the check can see it emptied. The group itself stays
         // in the string as X.
         SetTranslation(t.W(4), "is");
       },
       "VsRX",
       [](RulesARows& t) {
         // The B came third and now stands second as s, with the former M behind it as R.
         EXPECT_STREQ(t.R(2)->src, "w3");
         EXPECT_STREQ(t.R(4)->tr_cur, "");
         EXPECT_EQ(t.parser.count, 6);
         // The whole string is compared here, with the delimiters that the expected strings of the
         // cases leave out.
         EXPECT_EQ(std::string(reinterpret_cast<char*>(t.parser.cats)), "*VsRX*");
       }},
      {"3 without paradigm bit 31",
       69,
       "ZMBX",
       {},
       [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 12); },
       "ZMBX"},
      {"27",
       81,
       "GOBX",
       {},
       [](RulesARows& t) { SetBit(t.W(1), kGramFeat7, 13); },
       "GsSX",
       [](RulesARows& t) {
         // GsSX could also come from relabelling the O and the B where they stand; the source text
         // rules that out.
         EXPECT_STREQ(t.R(2)->src, "w3");
         EXPECT_EQ(t.parser.count, 6);
       }},
      {"19",
       126,
       "kxNZV",
       {},
       [](RulesARows& t) { SetBit(t.W(2), kGramFeat7, 9); },
       "kNZUV",
       [](RulesARows& t) {
         // The x passes over the N and the Z, so "w3" moves up to 2 and "w2" lands at 4. Feat7 bit
         // 9 decides only whether it becomes U: the next case lacks the bit and still expects the
         // move, as kNZxV.
         EXPECT_STREQ(t.R(2)->src, "w3");
         EXPECT_STREQ(t.R(4)->src, "w2");
         EXPECT_EQ(t.parser.count, 7);
       }},
      {"19 without feat7 bit 9", 126, "kxNZV", {}, NoSetup, "kNZxV"},
      {"53",
       65,
       "NVPFP,",
       {},
       [](RulesARows& t) { SetBit(t.W(2), kGramFeat4, 30); },
       "NPFP,V",
       [](RulesARows& t) {
         // The verb goes from entry 2 to the very end, behind the comma. Six groups and two
         // delimiters make 8.
         EXPECT_STREQ(t.R(6)->src, "w2");
         EXPECT_EQ(t.parser.count, 8);
       }},
      {"53 with govern bit 1",
       65,
       "NVPFP,",
       {},
       [](RulesARows& t) {
         // Feat4 bit 30 stays set as in the case above, so that govern bit 1 is the one difference
         // and the reason why nothing moves.
         SetBit(t.W(2), kGramFeat4, 30);
         SetBit(t.W(2), kGramGovern, 1);
       },
       "NVPFP,"},
      {"65",
       180,
       "XNE",
       {"get"},
       NoSetup,
       "VXN",
       [](RulesARows& t) {
         // The E comes to the front as a V, ahead of the X whose source is "get". The X and the N
         // keep their order behind it.
         in_word* v = t.R(1);
         EXPECT_STREQ(v->src, "w3");
         EXPECT_EQ(v->tense, 1);
         EXPECT_EQ(v->tf, 1);
         EXPECT_EQ(t.parser.count, 5);
       }},
      {"30: a pronoun object",
       130,
       "N\xAC",
       {},
       NoSetup,
       "ON",
       [](RulesARows& t) { EXPECT_STREQ(t.R(1)->src, "w2"); }},
      {"30: after an article",
       130,
       "N\xAC",
       {},
       [](RulesARows& t) { t.W(1)->seg_cat = 'T'; },
       "\x99"
       "N"},
      {"30: a key word of scat G",
       130,
       "N\xAC",
       {},
       [](RulesARows& t) {
         // Action 30 has three outcomes. Normally the second group moves to the front as O; if the
         // first is a T group it moves too but becomes 0x99; and with a key word of scat G, as
         // here, it stays in place and becomes M.
         KeyOfItself(t.W(1));
         t.W(1)->scat = 'G';
       },
       "NM"},
      {"46", 18, "NX\x84", {}, NoSetup, "PN\x84", [](RulesARows& t) { EXPECT_STREQ(t.R(1)->src, "w2"); }},
  };
  RunRows(*this, cases);
}

// Actions that go on at the last, at the one before the last, two after the first, from
// the second, or end the row.
TEST_F(SegmentTable, WhereTheScanGoesOn) {
  using how = rule_resume::how;
  // s and e are the first and last entries of the match. s is 0 where the match takes in the
  // opening delimiter, as for actions 40 and 42.
  struct Case {
    int16_t op;
    const char* middle;
    int16_t s;
    int16_t e;
    how kind;
    int16_t value;
  };
  // clang-format off
  const Case cases[] = {
      {6, "VNBZ", 1, 4, how::at, 4},          {61, "N,N,NJ", 1, 6, how::at, 6},
      {32, "NA,A", 1, 4, how::replacement_at, 3}, {58, "\x88" ",E", 1, 3, how::at, 3},
      {33, "V,V", 1, 3, how::at, 2},          {34, "V,Z", 1, 3, how::at, 2},
      {44, "NNZ", 1, 3, how::at, 2},          {45, "NZ", 1, 2, how::at, 2},
      {38, "jVZ", 1, 3, how::row_end, 0},     {40, "NZN", 0, 3, how::row_end, 0},
      {41, "IZ", 1, 2, how::row_end, 0},      {42, "ZN", 0, 2, how::row_end, 0},
      {47, "J#ZP", 1, 4, how::row_end, 0},    {48, "VGN", 1, 3, how::row_end, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    // The actions change categories, so each case gets a sentence of its own.
    Words(c.middle);
    // Calling the action without its row leaves only its answer to compare. With a match of 1 to
    // 3, action 33 answers 2, one before the last; with a match from 1, action 32 answers 3, two
    // after the first.
    const rule_resume r = run_case(rules_a_2_cases(), parser, c.op, c.s, c.e);
    EXPECT_EQ(r.kind, c.kind);
    // The value is compared whatever the kind, so an answer of row_end has to carry 0.
    EXPECT_EQ(r.value, c.value);
  }
}

// The entries after a match, and the key words of groups, may not be there: a match that
// ends at the last entry of a view longer than the queue's view reads nothing past it.
TEST_F(SegmentTable, EntriesPastTheViewAreNotThere) {
  // The queue is filled by hand, because the test needs more entries than the view holds: one
  // delimiter and 600 words make 601.
  clrtrans(q());
  enque_dlm(q(), '*', '*');
  for (int i = 0; i < 600; ++i) enque_word(q(), '?', "w")->cat = 'N';
  // The view stops at 512 entries, numbered 0 to 511. This is an ASSERT because the lines below
  // write to entries 508 to 511 and make no sense with a shorter view.
  ASSERT_EQ(parser.Rebuild(), 512);
  // The last four entries become V N B X, a match for action 6 that ends exactly where the view
  // ends.
  W(508)->cat = 'V';
  W(509)->cat = 'N';
  W(510)->cat = 'B';
  W(511)->cat = 'X';
  SetBit(W(508), kGramFeat7, 6);
  // A past form after the X would keep the B as it is. The entry to look at is 512, which is
  // outside the view and must count as absent, so the B becomes b just as at the end of a short
  // sentence.
  EXPECT_EQ(run_case(rules_a_2_cases(), parser, 6, 508, 511).kind, rule_resume::how::at);
  EXPECT_EQ(W(510)->cat, 'b');

  // Now action 33 gets a match that ends at 511. A particle after the E would stop it, but entry
  // 512 is not there, so the E has to become V.
  W(509)->cat = ',';
  W(511)->cat = 'E';
  W(508)->scat = 'E';
  EXPECT_EQ(run_case(rules_a_2_cases(), parser, 33, 508, 511).kind, rule_resume::how::at);
  EXPECT_EQ(W(511)->cat, 'V');
  // Two entries on from a comma at the end of the view.
  W(510)->cat = ',';
  // From the comma at 510 two entries on is 512, the first number outside the view. The action
  // still has to give its normal answer.
  EXPECT_EQ(run_case(rules_a_2_cases(), parser, 61, 508, 511).kind, rule_resume::how::at);
}

}  // namespace
}  // namespace pexora
