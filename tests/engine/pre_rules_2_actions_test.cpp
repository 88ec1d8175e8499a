// The cases of the second pre-rule table, each on a hand-built sentence that its row
// matches, run through the rule loop; their resumptions; the early end of the pass on a
// two-word sentence; and long and random sentences through the whole pass.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/parser/parser.h"
#include "engine/rules/rule_actions.h"
#include "engine/rules/rule_tables.h"
#include "kernel/grammar.h"
#include "kernel/text.h"
#include "kernel/word_record.h"
#include "platform/platform.h"
#include "tests/support/rule_rows.h"

namespace pexora {
namespace {

using testing_support::RowNumbered;
using testing_support::RunRow;
using testing_support::SetBit;
using testing_support::SetTranslation;

// Builds a sentence from a string of category bytes, runs one row over it and remembers the
// records in their first order. The members are public because RunCases and the setup and check
// functions reach them from outside, through a reference to the fixture.
class SecondTable : public testing_support::KeyCountingView<CEnQuestionParser> {
 protected:
 public:
  // A boundary, one word per category byte (texts[i], when given and not empty, its
  // source text, else "w<i>"; its scat the same as its category), a boundary; viewed.
  // before holds the records in queue order, the first boundary at 0.
  void Words(const std::string& middle, const std::vector<std::string>& texts = {}) {
    // Drops the sentence of the case before, so a test can call Words many times. Pointers kept
    // from the former sentence are not to be used after this.
    clrtrans(q());
    enque_dlm(q(), '*', '*');
    for (std::size_t i = 0; i < middle.size(); ++i) {
      // The list of texts may be shorter than the sentence, and an empty string skips a place. K_E
      // with {"it"} gets the texts "it", "w2" and "w3"; the made-up texts keep a row's word tests
      // from matching by chance.
      const std::string text = i < texts.size() && !texts[i].empty() ? texts[i] : "w" + std::to_string(i + 1);
      in_word* w = enque_word(q(), '?', text.c_str());
      // Categories such as 0xA2 lie above 0x7F and would be negative where char is signed. The
      // cast keeps the byte value.
      w->cat = static_cast<unsigned char>(middle[i]);
      w->scat = w->cat;
    }
    enque_dlm(q(), '*', '*');
    // The view is built after the closing boundary is queued, so it covers the whole sentence. The
    // order is stored after that and before a row can move or remove a word.
    parser.Rebuild();
    before = Order();
  }

  // The record at place i of the sentence as it was built.
  in_word* R(int i) { return before[static_cast<std::size_t>(i)]; }

  // Runs a single row, not the whole pass, so neighbouring rows cannot add to the result or hide
  // it. The row number is not the case number: row 6 runs case 1, and rows 150 and 151 both run
  // case 18.
  std::optional<int16_t> Run(int row) {
    const action_cases second = pre_rules_2_cases();
    return RunRow(parser, RowNumbered(pre_rules_2, row), scan_of(rule_table::pre_rules_2), second);
  }

  // Holds pointers to the queue's own records, not copies, so a check sees what the row changed in
  // them. A place keeps its number when words move or go: after K_E has shrunk to V, the verb is
  // still place 3.
  std::vector<in_word*> before;
};

using setup_fn = std::function<void(SecondTable&)>;

// One sentence for one row. The name starts with the number of the case that the row runs. The
// setup works on the built sentence before the row, and the check looks at fields that the
// category string cannot show.
struct RowCase {
  const char* name;
  int row;
  std::string middle;
  std::vector<std::string> texts;
  setup_fn setup;
  std::string records;  // the categories of the words after the row, boundaries left out
  setup_fn check = nullptr;
};

// The order matters: Words replaces the sentence, the setup then changes its new records, the row
// runs, and the check comes last. A setup run before Words would write to the sentence that is
// about to be dropped.
void RunCases(SecondTable& t, const std::vector<RowCase>& cases) {
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    t.Words(c.middle, c.texts);
    if (c.setup) c.setup(t);
    EXPECT_EQ(t.Run(c.row), std::nullopt);
    // The categories are compared first, which also covers the number and order of the words. The
    // boundaries are added here so that the cases need not repeat them.
    EXPECT_EQ(t.Records(), "*" + c.records + "*");
    // Cases that have nothing to look at beyond the categories leave the check out, and the null
    // function must not be called.
    if (c.check) c.check(t);
  }
}

// A real function that does nothing. Resumptions calls its setups without testing them, and
// calling an empty std::function would throw.
const setup_fn none = [](SecondTable&) {};

// Brings the first case list down to bit 0 and cuts off the bits above it, so that a check can
// compare it with a plain number such as the 4 expected of a dative verb.
uint32_t case_list(const in_word* w) { return (w->egram.govern >> kFirstCaseListShift) & kCaseFieldMask; }

// Most cases stand beside a near twin that lacks one bit or field. The pair shows that the change
// hangs on that condition and not on the match of the pattern alone.
TEST_F(SecondTable, VerbForms) {
  const std::vector<RowCase> cases = {
      {"1 dative verb after a past form",
       6,
       "YdZ",
       {},
       [](SecondTable& t) {
         // Three things are needed together: a tense on the first word, and both E8.8 and E8.7 on
         // the second. The next case leaves out the tense, and YdZ stays as it is.
         t.R(1)->tense = 1;
         SetBit(t.R(2), 8, 8);
         SetBit(t.R(2), 8, 7);
         // Starting from all ones makes a cleared bit visible wherever it is. Clearing bits 22 to
         // 27 gives 0xF03FFFFF, and 4 shifted up by 22 adds 0x01000000, which makes the 0xF13FFFFF
         // expected below.
         t.R(2)->egram.govern = 0xFFFFFFFFu;
       },
       "YvV",
       [](SecondTable& t) {
         EXPECT_TRUE(has_bit(t.R(2), 7, 16));
         EXPECT_EQ(t.R(2)->egram.govern, 0xF13FFFFFu);  // bits 22 to 27 hold 4, the rest kept
       }},
      {"1 without a tense",
       6,
       "YdZ",
       {},
       [](SecondTable& t) {
         SetBit(t.R(2), 8, 8);
         SetBit(t.R(2), 8, 7);
       },
       "YdZ"},
      {"2 dative verb",
       7,
       "fZ",
       {},
       [](SecondTable& t) { SetBit(t.R(1), 7, 16); },
       "vV",
       [](SecondTable& t) {
         EXPECT_EQ(case_list(t.R(1)), 4u);
         EXPECT_TRUE(has_bit(t.R(2), 4, 30));
       }},
      {"2 without E7.16", 7, "fZ", {}, none, "fZ"},
      {"3 reflexive between verbs",
       8,
       "VPOG",
       {},
       [](SecondTable& t) {
         // The first word needs E7.12 and the second E7.13. The twin below sets the second bit
         // alone, and none of the four categories moves.
         SetBit(t.R(1), 7, 12);
         SetBit(t.R(2), 7, 13);
       },
       "VsRV",
       [](SecondTable& t) { EXPECT_EQ(t.R(2)->scat, 's'); }},
      {"3 first not a verb of that kind",
       8,
       "VPOG",
       {},
       [](SecondTable& t) { SetBit(t.R(2), 7, 13); },
       "VPOG"},
      {"18 the last e or u",
       150,
       "xKu",
       {},
       [](SecondTable& t) { t.R(3)->tense = 2; },
       "xKV",
       [](SecondTable& t) { EXPECT_EQ(t.R(3)->tense, 0); }},
      {"18 after B", 151, "Be", {}, none, "BV"},
      {"23 e at the start", 161, "De", {}, none, "DV"},
      {"23 with vflag", 161, "De", {}, [](SecondTable& t) { t.R(2)->vflag = 1; }, "De"},
      {"45 after E7.6", 162, "DZ", {}, [](SecondTable& t) { SetBit(t.R(1), 7, 6); }, "DV"},
      {"45 without", 162, "DZ", {}, none, "DZ"},
      {"32 e to E and the scan two on",
       164,
       "ee",
       {},
       none,
       "Ee",
       [](SecondTable& t) {
         // The old category is kept in scat while cat becomes E. The second e keeps its category
         // because the scan goes on at s + 2, which is entry 3 for a match at entry 1, past the
         // second e at entry 2.
         EXPECT_EQ(t.R(1)->scat, 'e');
         EXPECT_EQ(t.R(1)->tense, 1);
       }},
      {"52 verb and conjunction", 135, "Zs", {}, [](SecondTable& t) { SetBit(t.R(1), 7, 13); }, "VJ"},
      {"52 without", 135, "Zs", {}, none, "Zs"},
      {"53 x: future",
       138,
       "QxRV",
       {},
       none,
       "QxRV",
       [](SecondTable& t) {
         // The word before x decides the mood. After Q the verb gets the future with mood 0; after
         // N the same future comes with mood 0x10 and E6.25. With E7.1 on the x neither tense nor
         // mood is set.
         EXPECT_EQ(t.R(4)->tense, 2);
         EXPECT_EQ(t.R(4)->tf, 1);
         EXPECT_EQ(t.R(4)->mood, 0);  // after a question word
       }},
      {"53 not after a question word",
       138,
       "NxRV",
       {},
       none,
       "NxRV",
       [](SecondTable& t) {
         EXPECT_EQ(t.R(4)->mood, 0x10);
         EXPECT_TRUE(has_bit(t.R(4), 6, 25));
       }},
      {"53 x with E7.1",
       138,
       "NxRV",
       {},
       [](SecondTable& t) { SetBit(t.R(2), 7, 1); },
       "NxRV",
       [](SecondTable& t) {
         EXPECT_EQ(t.R(4)->tense, 0);
         EXPECT_EQ(t.R(4)->mood, 0);
       }},
      {"68 modal",
       79,
       "pG",
       {},
       [](SecondTable& t) { SetBit(t.R(1), 6, 13); },
       "JV",
       [](SecondTable& t) {
         // E6.13 on the first word turns p into J and the G into a finite verb. Without that bit p
         // stays and the G becomes a noun, so this row changes the sentence either way.
         EXPECT_EQ(t.R(2)->tf, 1);
         EXPECT_TRUE(has_bit(t.R(2), 4, 30));
       }},
      {"68 otherwise a noun", 79, "pG", {}, none, "pN"},
      {"77 tense of the first",
       129,
       "\xA2"
       "K\xA2",
       {},
       [](SecondTable& t) { t.R(1)->tense = 1; },
       "\xA2"
       "KV",
       [](SecondTable& t) {
         // The tense is copied from the first word to the last one, across the K between them,
         // while the person is 3 though the setup gave none.
         EXPECT_EQ(t.R(3)->tense, 1);
         EXPECT_EQ(t.R(3)->person, 3);
       }},
      {"84 E to e",
       87,
       "EP",
       {},
       none,
       "eP",
       [](SecondTable& t) {
         EXPECT_EQ(t.R(1)->tf, 1);
         EXPECT_EQ(t.R(1)->vflag, 1);
         EXPECT_EQ(t.R(1)->link2, 0x84);
       }},
      {"85 E to g", 89, "_E", {}, none, "_g", [](SecondTable& t) { EXPECT_EQ(t.R(2)->vflag, 1); }},
      {"86 verb and participle",
       88,
       "Z_E",
       {},
       [](SecondTable& t) {
         // Both bits are needed for the first word to become a verb. With E7.13 alone, as in the
         // next case, neither the Z nor the E changes.
         SetBit(t.R(1), 7, 13);
         SetBit(t.R(1), 7, 8);
       },
       "V_V"},
      {"86 without E7.8", 88, "Z_E", {}, [](SecondTable& t) { SetBit(t.R(1), 7, 13); }, "Z_E"},
      {"87 V taken literally",
       51,
       "PVH",
       {},
       [](SecondTable& t) { t.R(2)->state = 3; },
       "P#H",
       [](SecondTable& t) {
         // The state of 3 given by the setup is cleared along with the change to #, and the link
         // becomes an equals sign.
         EXPECT_EQ(t.R(2)->state, 0);
         EXPECT_EQ(t.R(2)->link, '=');
       }},
      {"90 noun", 233, "uP", {}, [](SecondTable& t) { SetBit(t.R(1), 7, 3); }, "NP"},
      {"90 verb", 233, "uP", {}, none, "VP"},
      {"111 Z without E7.7", 225, "ZV", {}, none, "NV"},
      {"111 Z with E7.7", 225, "ZV", {}, [](SecondTable& t) { SetBit(t.R(1), 7, 7); }, "ZV"},
      {"111 a verb with a person",
       225,
       "ZV",
       {},
       [](SecondTable& t) {
         // E7.7 alone would keep the Z, as the case before shows. The person on the following verb
         // outweighs it, and the Z becomes a noun.
         SetBit(t.R(1), 7, 7);
         t.R(2)->person = 3;
       },
       "NV"},
      {"108 after a participle",
       222,
       "D\x87",
       {},
       [](SecondTable& t) {
         // The row reads the source category here: cat is still D, but scat E marks the adverb as
         // a former participle. Without it the second word keeps its category.
         t.R(1)->scat = 'E';
         t.R(2)->vmark = 'X';
       },
       "DV",
       [](SecondTable& t) { EXPECT_EQ(t.R(2)->vmark, 0); }},
      {"108 otherwise", 222, "D\x87", {}, none, "D\x87"},
  };
  RunCases(*this, cases);
}

TEST_F(SecondTable, MarksOfTheWordsOfAVerb) {
  const std::vector<RowCase> cases = {
      {"7 plural", 11, "iAZ", {}, [](SecondTable& t) { t.R(3)->number = 1; }, "iAN"},
      {"7 singular", 11, "iAZ", {}, none, "iAZ"},
      {"10 it and a participle",
       146,
       "K_E",
       {"it"},
       [](SecondTable& t) { t.R(3)->tense = 1; },
       "V",
       [](SecondTable& t) {
         // The setup's past tense is reset to 0, so the check can tell a cleared tense from one
         // that was never set. The two words before the participle leave the sentence, and the
         // record at place 3 carries the result.
         EXPECT_EQ(t.R(3)->mood, 1);
         EXPECT_EQ(t.R(3)->tense, 0);
         EXPECT_EQ(t.R(3)->person, 3);
         EXPECT_EQ(t.R(3)->link, 'J');
       }},
      {"12 infinitive",
       148,
       "Bu",
       {},
       [](SecondTable& t) { t.R(2)->tense = 1; },
       "BV",
       [](SecondTable& t) { EXPECT_EQ(t.R(2)->tense, 0); }},
      {"21 finite infinitive",
       187,
       "xY_G",
       {},
       none,
       "V",
       [](SecondTable& t) {
         // The three words before the G are removed and their meaning moves into its fields. This
         // is the finite outcome; E6.27 on the same word leads to the other one below, with mood 9
         // and tf 0.
         EXPECT_EQ(t.R(4)->vmark, 'F');
         EXPECT_EQ(t.R(4)->person, 3);
         EXPECT_EQ(t.R(4)->tf, 1);
         EXPECT_EQ(t.R(4)->hflag, 1);
         EXPECT_EQ(t.R(4)->vflag, 1);
       }},
      {"21 with E6.27",
       187,
       "xY_G",
       {},
       [](SecondTable& t) {
         // The tense is set so that its reset to 0 can be seen. E6.27 takes the branch before the
         // finite one, so tf stays 0 here.
         SetBit(t.R(4), 6, 27);
         t.R(4)->tense = 1;
       },
       "V",
       [](SecondTable& t) {
         EXPECT_EQ(t.R(4)->tense, 0);
         EXPECT_EQ(t.R(4)->mood, 9);
         EXPECT_EQ(t.R(4)->tf, 0);
       }},
      {"22 like after E5.5",
       18,
       "xDVb",
       {"", "", "like"},
       [](SecondTable& t) { SetBit(t.R(1), 5, 5); },
       "DVb",
       [](SecondTable& t) {
         // E5.5 on the removed first word is what gives "like" these marks. In the next case,
         // through row 19, the x goes as well but link2 stays 0: the replacement works without the
         // bit, the marks do not.
         in_word* like = t.R(3);
         EXPECT_EQ(like->link2, 0xE5);
         EXPECT_EQ(like->tense, 1);
         EXPECT_EQ(like->mood, 2);
         EXPECT_TRUE(has_bit(like, 7, 6) && has_bit(like, 7, 12) && has_bit(like, 6, 31));
       }},
      {"22 without E5.5 the replacement alone",
       19,
       "x,N,Vb",
       {"", "", "", "", "like"},
       none,
       ",N,Vb",
       [](SecondTable& t) { EXPECT_EQ(t.R(5)->link2, 0); }},
      {"24 infinitive with X",
       189,
       "xY_E",
       {},
       none,
       "V",
       [](SecondTable& t) {
         // Mood 2 and the mark X separate this outcome from case 21 above, which handles a G in
         // the same place and gives mark F.
         EXPECT_EQ(t.R(4)->vmark, 'X');
         EXPECT_EQ(t.R(4)->tf, 1);
         EXPECT_EQ(t.R(4)->mood, 2);
       }},
      {"25 past infinitive",
       188,
       "Y_G",
       {},
       none,
       "V",
       [](SecondTable& t) {
         EXPECT_EQ(t.R(3)->tense, 1);
         EXPECT_TRUE(has_bit(t.R(3), 6, 27));
       }},
      {"26 dative verb",
       190,
       "Y_E",
       {},
       [](SecondTable& t) { SetBit(t.R(3), 7, 16); },
       "Y_v",
       [](SecondTable& t) {
         // With E7.16 the participle becomes v and the words before it stay. If a P follows, as in
         // the next case, the same bit gives a plain V and the two words before it are removed.
         EXPECT_EQ(t.R(3)->tense, 1);
         EXPECT_EQ(t.R(3)->number, 1);
         EXPECT_EQ(t.R(3)->person, 3);
       }},
      {"26 dative verb before P", 190, "Y_EP", {}, [](SecondTable& t) { SetBit(t.R(3), 7, 16); }, "VP"},
      {"26 E6.29",
       190,
       "Y_E",
       {},
       [](SecondTable& t) {
         // E6.29 leads to a plain past: the person 2 of the first word is carried over and vmark
         // stays 0. Without E6.29 and E7.16 the case below ends with mark X, hflag and two more
         // grammar bits.
         SetBit(t.R(3), 6, 29);
         t.R(1)->person = 2;
       },
       "V",
       [](SecondTable& t) {
         EXPECT_EQ(t.R(3)->tense, 1);
         EXPECT_EQ(t.R(3)->person, 2);
         EXPECT_EQ(t.R(3)->vmark, 0);
       }},
      {"26 otherwise",
       190,
       "Y_E",
       {},
       [](SecondTable& t) {
         // Tense and person go on the first word, which the row removes. The person 1 found on the
         // participle must therefore have been copied before the removal.
         t.R(1)->tense = 1;
         t.R(1)->person = 1;
       },
       "V",
       [](SecondTable& t) {
         EXPECT_EQ(t.R(3)->vmark, 'X');
         EXPECT_EQ(t.R(3)->hflag, 1);
         EXPECT_EQ(t.R(3)->person, 1);
         EXPECT_TRUE(has_bit(t.R(3), 5, 1) && has_bit(t.R(3), 4, 31));
       }},
      {"27 tense and person",
       130,
       "\xA2"
       "KY",
       {},
       [](SecondTable& t) {
         // Tense 2 and person 1 are values that the last word does not have by itself, so finding
         // both there proves the copy. The row also replaces the first two words by one, and place
         // 3 still names the last record.
         t.R(1)->tense = 2;
         t.R(1)->person = 1;
       },
       "D\x93",
       [](SecondTable& t) {
         EXPECT_EQ(t.R(3)->tense, 2);
         EXPECT_EQ(t.R(3)->person, 1);
       }},
      {"28 tense and person",
       131,
       "\xA2"
       "RY",
       {},
       [](SecondTable& t) { t.R(1)->tense = 1; },
       "\xA2"
       "RY",
       [](SecondTable& t) { EXPECT_EQ(t.R(3)->tense, 1); }},
      {"29 infinitive of be",
       192,
       "\xA2"
       "KXE",
       {"", "", "be"},
       [](SecondTable& t) { t.R(4)->tense = 1; },
       "KV",
       [](SecondTable& t) {
         // The participle starts with tense 1 and must end with 0, because mood 5 stands in place
         // of the tense.
         EXPECT_EQ(t.R(4)->mood, 5);
         EXPECT_EQ(t.R(4)->tense, 0);
       }},
      {"31 finite", 110, "_E", {}, none, "A", [](SecondTable& t) { EXPECT_EQ(t.R(2)->tf, 1); }},
      {"35 third person",
       182,
       "UZ",
       {},
       none,
       "UV",
       [](SecondTable& t) {
         // The setup gives no person, so the row itself writes 3 into the U and tf into the new
         // verb.
         EXPECT_EQ(t.R(1)->person, 3);
         EXPECT_EQ(t.R(2)->tf, 1);
       }},
      {"37 accusative",
       15,
       "RX",
       {"", "like"},
       none,
       "RV",
       [](SecondTable& t) { EXPECT_EQ(t.R(2)->cases, 8); }},
      {"48 E5.19",
       185,
       "\x83"
       "XE",
       {},
       [](SecondTable& t) { SetBit(t.R(3), 5, 19); },
       "\x83"
       "V",
       [](SecondTable& t) { EXPECT_EQ(t.R(3)->vflag, 1); }},
      {"48 otherwise",
       185,
       "\x83"
       "XE",
       {},
       [](SecondTable& t) { t.R(3)->tense = 1; },
       "\x83"
       "V",
       [](SecondTable& t) {
         // Without E5.19 the E becomes an infinitive: mood 1, its tense reset and vflag left at 0.
         // With E5.19, in the case before, vflag is 1 instead.
         EXPECT_EQ(t.R(3)->mood, 1);
         EXPECT_EQ(t.R(3)->tense, 0);
         EXPECT_EQ(t.R(3)->vflag, 0);
       }},
      {"71 E7.1", 208, "UXEBV", {}, [](SecondTable& t) { SetBit(t.R(3), 7, 1); }, "lDV"},
      {"71 without", 208, "UXEBV", {}, none, "UXEBV"},
      {"72 future",
       209,
       "XEBV",
       {},
       [](SecondTable& t) {
         // Person and number are read from the first word and E7.1 from the second. The verb at
         // the end gets tense 2, not the 1 set here, while person 3 and number 1 are copied to it
         // unchanged.
         t.R(1)->tense = 1;
         t.R(1)->person = 3;
         t.R(1)->number = 1;
         SetBit(t.R(2), 7, 1);
       },
       "lsV",
       [](SecondTable& t) {
         EXPECT_EQ(t.R(2)->link2, 0xAF);
         EXPECT_EQ(t.R(4)->tense, 2);
         EXPECT_EQ(t.R(4)->tf, 1);
         EXPECT_EQ(t.R(4)->person, 3);
         EXPECT_EQ(t.R(4)->number, 1);
       }},
      {"72 with E7.12: \", that\"",
       209,
       "XEBV",
       {},
       [](SecondTable& t) {
         // E7.12 turns the future into another construction: the B is translated as ", that", the
         // second word gets no link2, and the verb has tense 1 instead of 2.
         t.R(1)->person = 3;
         SetBit(t.R(2), 7, 1);
         SetBit(t.R(2), 7, 12);
       },
       "lsV",
       [](SecondTable& t) {
         EXPECT_EQ(t.R(2)->link2, 0);
         EXPECT_STREQ(t.R(3)->tr_cur, ", that");
         EXPECT_EQ(t.R(4)->tense, 1);
       }},
      {"72 no tense, person or number",
       209,
       "XEBV",
       {},
       [](SecondTable& t) { SetBit(t.R(2), 7, 1); },
       "XEBV"},
      {"96 finite, all zero",
       211,
       "XE",
       {},
       none,
       "XE",
       [](SecondTable& t) {
         // Row 211 makes a finite participle when no P follows. What the X before it carries then
         // decides the marks: with tense, number and person all 0 the result is mark X and mood 8.
         EXPECT_EQ(t.R(2)->tf, 1);
         EXPECT_EQ(t.R(2)->vflag, 1);
         EXPECT_EQ(t.R(2)->vmark, 'X');
         EXPECT_EQ(t.R(2)->mood, 8);
       }},
      {"96 finite with a tense",
       211,
       "XE",
       {},
       [](SecondTable& t) {
         // A tense on the X keeps mark X but drops mood 8, and number and person are copied to the
         // participle.
         t.R(1)->tense = 1;
         t.R(1)->number = 1;
         t.R(1)->person = 3;
       },
       "XE",
       [](SecondTable& t) {
         EXPECT_EQ(t.R(2)->vmark, 'X');
         EXPECT_EQ(t.R(2)->mood, 0);
         EXPECT_EQ(t.R(2)->number, 1);
         EXPECT_EQ(t.R(2)->person, 3);
       }},
      {"96 finite, present with a person",
       211,
       "XE",
       {},
       [](SecondTable& t) { t.R(1)->person = 3; },
       "XE",
       [](SecondTable& t) {
         // Tense 0 with a person is the third way: hflag is set in place of mark X.
         EXPECT_EQ(t.R(2)->hflag, 1);
         EXPECT_EQ(t.R(2)->vmark, 0);
       }},
      {"96 infinitive before P",
       211,
       "XEP",
       {},
       [](SecondTable& t) {
         // A P after the participle makes it an infinitive. The tf and vflag given here must be
         // cleared, and the tense 2 of the X goes over to the participle together with mood 1.
         // E5.18 gives mood 1 without a P, and E5.19 keeps the finite form in spite of one.
         t.R(1)->tense = 2;
         t.R(2)->tf = 1;
         t.R(2)->vflag = 1;
       },
       "XEP",
       [](SecondTable& t) {
         EXPECT_EQ(t.R(2)->mood, 1);
         EXPECT_EQ(t.R(2)->tense, 2);
         EXPECT_EQ(t.R(2)->tf, 0);
         EXPECT_EQ(t.R(2)->vflag, 0);
       }},
      {"96 E5.18 is an infinitive",
       211,
       "XE",
       {},
       [](SecondTable& t) { SetBit(t.R(2), 5, 18); },
       "XE",
       [](SecondTable& t) { EXPECT_EQ(t.R(2)->mood, 1); }},
      {"96 E5.19 is finite before P",
       211,
       "XEP",
       {},
       [](SecondTable& t) { SetBit(t.R(2), 5, 19); },
       "XEP",
       [](SecondTable& t) { EXPECT_EQ(t.R(2)->tf, 1); }},
      {"96 after B",
       211,
       "BXE",
       {},
       [](SecondTable& t) { t.R(2)->number = 1; },
       "BXE",
       [](SecondTable& t) {
         // With a B before the X, the participle gets none of this: number 1 is not copied, and tf
         // and mood stay 0.
         EXPECT_EQ(t.R(3)->number, 0);
         EXPECT_EQ(t.R(3)->tf, 0);
         EXPECT_EQ(t.R(3)->mood, 0);
       }},
      {"121 mark before the last",
       237,
       "DG",
       {},
       none,
       "DF",
       [](SecondTable& t) { EXPECT_EQ(t.R(2)->link2, 0xA8); }},
      {"61 badly", 165, "DV", {"badly"}, none, "DV", [](SecondTable& t) { EXPECT_EQ(t.R(1)->link2, '1'); }},
      {"44 combination word",
       44,
       "kOP",
       {},
       [](SecondTable& t) { t.R(3)->link = 'w'; },
       "kOP",
       [](SecondTable& t) { EXPECT_EQ(t.R(3)->tf, 1); }},
      {"44 other", 44, "kOP", {}, none, "kOP", [](SecondTable& t) { EXPECT_EQ(t.R(3)->tf, 0); }},
      {"6 gender",
       3,
       "\x92"
       "N",
       {},
       [](SecondTable& t) {
         // Both E1.0 and E1.1 are needed for the word to take over the gender of its noun. With
         // E1.0 alone, in the next case, its gender stays 0 beside a noun of gender 2.
         SetBit(t.R(1), 1, 0);
         SetBit(t.R(1), 1, 1);
         t.R(2)->gender = 2;
       },
       "\x92"
       "N",
       [](SecondTable& t) { EXPECT_EQ(t.R(1)->gender, 2); }},
      {"6 one gender bit",
       3,
       "\x92"
       "N",
       {},
       [](SecondTable& t) {
         SetBit(t.R(1), 1, 0);
         t.R(2)->gender = 2;
       },
       "\x92"
       "N",
       [](SecondTable& t) { EXPECT_EQ(t.R(1)->gender, 0); }},
  };
  RunCases(*this, cases);
}

// "of" after a word whose grammar letter governs it: "from" or "about".
void GovernsOf(SecondTable& t, int set8_bit, uint32_t kind) {
  // Prepares the head at place 1 and "of" at place 3. The letter word is assigned whole and comes
  // before the bit of set 8, so the bit is added last. The bit and the kind choose the result: 24
  // with kind 3 gives "from", 28 with kind 1 gives "about".
  in_word* head = t.R(1);
  head->egram.letter = 0xA5u << 10;
  SetBit(head, 8, set8_bit);
  head->egram.amp = kind;
  SetTranslation(t.R(3), "of");
  // Starting with tf 1 lets a check see whether the case cleared it. "From" ends with 0, and a
  // head with S0.8 leaves the 1 in place.
  t.R(3)->tf = 1;
}

TEST_F(SecondTable, OfGovernedByTheWordBefore) {
  const std::vector<RowCase> cases = {
      {"4 from",
       9,
       "NKX",
       {"", "", "of"},
       [](SecondTable& t) { GovernsOf(t, 24, 3); },
       "NKX",
       [](SecondTable& t) {
         // The link P shows that the case was reached, and the text shows the choice. E8.24 with
         // kind 1, in the next case, still sets the link but keeps "of".
         EXPECT_EQ(t.R(1)->link2, 0x90);
         EXPECT_EQ(t.R(3)->link, 'P');
         EXPECT_STREQ(t.R(3)->tr_cur, "from");
         EXPECT_EQ(t.R(3)->tf, 0);
         EXPECT_TRUE(has_bit(t.R(3), 7, 5));
       }},
      {"4 E8.24 of another kind",
       9,
       "NKX",
       {"", "", "of"},
       [](SecondTable& t) { GovernsOf(t, 24, 1); },
       "NKX",
       [](SecondTable& t) {
         EXPECT_EQ(t.R(3)->link, 'P');
         EXPECT_STREQ(t.R(3)->tr_cur, "of");
       }},
      {"4 about",
       9,
       "VKX",
       {"", "", "of"},
       [](SecondTable& t) { GovernsOf(t, 28, 1); },
       "VKX",
       [](SecondTable& t) {
         EXPECT_EQ(t.R(1)->link2, 0x8F);
         EXPECT_EQ(t.R(3)->cases, 0x20);
         EXPECT_STREQ(t.R(3)->tr_cur, "about");
       }},
      {"4 another letter code",
       9,
       "NKX",
       {"", "", "of"},
       [](SecondTable& t) {
         GovernsOf(t, 24, 3);
         // Overwrites the whole letter word that GovernsOf has filled, now with the code 0xA4 in
         // place of 0xA5. Bit 24 is written again in the same value, because the assignment would
         // otherwise leave it out.
         t.R(1)->egram.letter = (0xA4u << 10) | (1u << 24);
       },
       "NKX",
       [](SecondTable& t) { EXPECT_STREQ(t.R(3)->tr_cur, "of"); }},
      {"4 S0.8",
       9,
       "NKX",
       {"", "", "of"},
       [](SecondTable& t) {
         // Everything else is as in the passing case, so S0.8 on the head is what keeps the case
         // from touching "of".
         GovernsOf(t, 24, 3);
         t.R(1)->sem[0] = 1u << 8;
       },
       "NKX",
       [](SecondTable& t) { EXPECT_EQ(t.R(3)->tf, 1); }},
  };
  RunCases(*this, cases);
}

// Here a word changes its class by its own bits, by its number, by the start of its translation or
// by a neighbour. Several cases at the end run rows that leave the sentence as it was, so that a
// row without effect is pinned down as well.
TEST_F(SecondTable, WordClasses) {
  const std::vector<RowCase> cases = {
      {"5 adjective",
       2,
       "\x92"
       "NN",
       {},
       [](SecondTable& t) { SetBit(t.R(2), 7, 2); },
       "\x92"
       "AN"},
      {"8 singular of S0.23", 107, "NN", {}, [](SecondTable& t) { t.R(1)->sem[0] = 1u << 23; }, "AN"},
      {"8 plural",
       107,
       "NN",
       {},
       [](SecondTable& t) {
         // S0.23 makes an adjective of a singular noun before another noun. Number 1 marks the
         // plural, and the plural keeps its N although the bit is set.
         t.R(1)->sem[0] = 1u << 23;
         t.R(1)->number = 1;
       },
       "NN"},
      {"9 singular of S0.23", 108, "KZN", {}, [](SecondTable& t) { t.R(2)->sem[0] = 1u << 23; }, "KAN"},
      {"13 verb", 34, "Z?,", {}, [](SecondTable& t) { SetBit(t.R(1), 7, 8); }, "V?,"},
      {"15 same gender",
       4,
       "N\x92"
       "N",
       {},
       none,
       "NPN",
       [](SecondTable& t) { EXPECT_EQ(t.R(2)->tf, 1); }},
      {"15 other gender",
       4,
       "N\x92"
       "N",
       {},
       [](SecondTable& t) { t.R(3)->gender = 1; },
       "N\x92"
       "N"},
      {"20 apostrophe", 178, "RXE", {}, [](SecondTable& t) { t.R(2)->link = '\''; }, "RYE"},
      {"20 otherwise", 178, "RXE", {}, none, "RXE"},
      {"30 it as subject",
       176,
       "SXAB",
       {},
       [](SecondTable& t) {
         // The S needs E5.29 and the last word E7.4. Then "it" and "is" both lose their
         // translations, the gender goes back to 0, and the A and the B after it become D and b.
         SetBit(t.R(1), 5, 29);
         t.R(1)->gender = 2;
         SetTranslation(t.R(1), "it");
         SetTranslation(t.R(2), "is");
         SetBit(t.R(3), 7, 4);
       },
       "SXDb",
       [](SecondTable& t) {
         EXPECT_STREQ(t.R(1)->tr_cur, "");
         EXPECT_EQ(t.R(1)->gender, 0);
         EXPECT_TRUE(has_bit(t.R(2), 7, 6));
         EXPECT_STREQ(t.R(2)->tr_cur, "");
       }},
      {"30 at the end of the sentence, with a tense",
       176,
       "RXA",
       {},
       [](SecondTable& t) {
         // This time the last word stands before the closing boundary, so there is no B to change.
         // The source category s stands in for E5.29, and tense 1 keeps the translation "was" from
         // being emptied.
         t.R(1)->scat = 's';
         SetTranslation(t.R(2), "was");
         t.R(2)->tense = 1;
         SetBit(t.R(3), 7, 13);
       },
       "RXD",
       [](SecondTable& t) { EXPECT_STREQ(t.R(2)->tr_cur, "was"); }},
      {"30 without", 176, "SXAB", {}, [](SecondTable& t) { SetBit(t.R(3), 7, 4); }, "SXAB"},
      {"34 adjective", 72, "PNAN", {}, [](SecondTable& t) { SetBit(t.R(2), 7, 2); }, "PAAN"},
      {"38 adverb", 109, "XZ", {}, [](SecondTable& t) { SetBit(t.R(2), 7, 4); }, "Xd"},
      {"38 by translation", 109, "XKZ", {}, [](SecondTable& t) { SetTranslation(t.R(3), "bNA"); }, "XKN"},
      {"38 neither", 109, "XZ", {}, [](SecondTable& t) { SetTranslation(t.R(2), "bad"); }, "XZ"},
      {"39 G by translation",
       227,
       "NGN",
       {},
       [](SecondTable& t) { SetTranslation(t.R(2), "Agoing"); },
       "NAN"},
      {"39 neither", 227, "NGN", {}, none, "NGN"},
      {"40 plural Z", 20, "sZ", {}, [](SecondTable& t) { t.R(2)->number = 1; }, "sV"},
      {"40 E7.2", 20, "sZ", {}, [](SecondTable& t) { SetBit(t.R(2), 7, 2); }, "sA"},
      {"40 noun", 133, "?ZN;", {}, none, "?NN;"},
      {"41 it and a verb",
       177,
       "KXEs",
       {"it"},
       [](SecondTable& t) {
         // Gender 3 and the text are set on "it" so that their clearing can be seen. The verb
         // starts with tf 1, which has to end at 0.
         SetBit(t.R(3), 7, 13);
         SetTranslation(t.R(1), "es");
         t.R(1)->gender = 3;
         t.R(3)->tf = 1;
       },
       "KXVJ",
       [](SecondTable& t) {
         EXPECT_STREQ(t.R(1)->tr_cur, "");
         EXPECT_EQ(t.R(1)->gender, 0);
         in_word* v = t.R(3);
         // What is taken from "it" goes to the verb: E5.29, person 3, number 1 and gender 1. The
         // gender is written by the case, since "it" had 3.
         EXPECT_TRUE(has_bit(v, 5, 29));
         EXPECT_EQ(v->person, 3);
         EXPECT_EQ(v->number, 1);
         EXPECT_EQ(v->tf, 0);
         EXPECT_EQ(v->gender, 1);
       }},
      {"41 E7.1 makes l",
       177,
       "KXEs",
       {"it"},
       [](SecondTable& t) {
         // E7.12 takes the place of E7.13 here, and E7.1 on the same word turns the result into l
         // instead of V. The s after it becomes J in both cases.
         SetBit(t.R(3), 7, 12);
         SetBit(t.R(3), 7, 1);
       },
       "KXlJ"},
      {"42 reflexive to subject",
       61,
       "sT",
       {},
       none,
       "ST",
       [](SecondTable& t) { EXPECT_EQ(t.R(1)->link2, 0xA8); }},
      {"43 e of E7.3", 156, "e", {}, [](SecondTable& t) { SetBit(t.R(1), 7, 3); }, "N"},
      {"43 without", 157, "eK", {"", "without"}, none, "eK"},
      {"46 G by translation, Z to noun",
       195,
       "TGZ",
       {},
       [](SecondTable& t) { SetTranslation(t.R(2), "Nrun"); },
       "TNN"},
      {"46 no letter: adjective; a plural Z stays",
       195,
       "TGZ",
       {},
       [](SecondTable& t) { t.R(3)->number = 1; },
       "TAZ"},
      {"47 noun", 196, "(E)", {}, [](SecondTable& t) { SetTranslation(t.R(2), "n. run"); }, "(N)"},
      {"47 adjective", 196, "(E)", {}, [](SecondTable& t) { SetTranslation(t.R(2), "run"); }, "(A)"},
      {"49 O to M",
       202,
       "OV",
       {},
       [](SecondTable& t) {
         // Set 4 bit 21 is not enough by itself, as the next case shows; E1.1 has to stand beside
         // it before the O becomes M.
         SetBit(t.R(1), 4, 21);
         SetBit(t.R(1), 1, 1);
       },
       "MV"},
      {"49 without E1.1", 202, "OV", {}, [](SecondTable& t) { SetBit(t.R(1), 4, 21); }, "OV"},
      {"50 after E7.14",
       203,
       "VON",
       {},
       [](SecondTable& t) {
         // Row 203 asks for the same two bits on the O and for E7.14 on the verb before it.
         // Without E7.14 the O stays.
         SetBit(t.R(1), 7, 14);
         SetBit(t.R(2), 4, 21);
         SetBit(t.R(2), 1, 1);
       },
       "VMN"},
      {"50 without E7.14",
       203,
       "VON",
       {},
       [](SecondTable& t) {
         SetBit(t.R(2), 4, 21);
         SetBit(t.R(2), 1, 1);
       },
       "VON"},
      {"51 verb before an ing form",
       98,
       "ZOG",
       {},
       [](SecondTable& t) {
         // E6.13 on the first word opens this case, and tense 1 makes the new verb finite. The O
         // before the ing form becomes M in the same step.
         SetBit(t.R(1), 6, 13);
         t.R(1)->tense = 1;
       },
       "VMV",
       [](SecondTable& t) {
         EXPECT_EQ(t.R(1)->link2, 0xA3);
         EXPECT_EQ(t.R(1)->tf, 1);
       }},
      {"51 dative verb",
       98,
       "VBG",
       {},
       [](SecondTable& t) {
         // E7.16 gives the dative form v, and the B becomes b. No tense is set here, so tf stays
         // 0, while person becomes 3.
         SetBit(t.R(1), 6, 13);
         SetBit(t.R(1), 7, 16);
       },
       "vbV",
       [](SecondTable& t) {
         EXPECT_EQ(t.R(1)->person, 3);
         EXPECT_EQ(t.R(1)->tf, 0);
       }},
      {"51 with a mood",
       98,
       "ZOG",
       {},
       [](SecondTable& t) {
         // A mood on the first word closes the case even with E6.13 set, and none of the three
         // words changes.
         SetBit(t.R(1), 6, 13);
         t.R(1)->mood = 1;
       },
       "ZOG"},
      {"66 before the last", 21, "ONZK", {}, [](SecondTable& t) { t.R(2)->number = 1; }, "ONVK"},
      {"66 both plural",
       21,
       "ONZK",
       {},
       [](SecondTable& t) {
         // The Z becomes a verb after a plural noun when it is not plural itself. With number 1 on
         // both words the sentence stays.
         t.R(2)->number = 1;
         t.R(3)->number = 1;
       },
       "ONZK"},
      {"73 plural noun", 198, "KZ{", {}, [](SecondTable& t) { t.R(2)->number = 1; }, "KN{"},
      {"73 verb", 198, "KZ{", {}, [](SecondTable& t) { t.R(3)->tf = 1; }, "KV{"},
      {"76 singular", 122, "?ZN", {}, none, "?NN"},
      {"76 plural", 122, "#ZN", {}, [](SecondTable& t) { t.R(2)->number = 1; }, "#VN"},
      {"78 m", 143, "Ry", {}, [](SecondTable& t) { SetBit(t.R(2), 5, 12); }, "my"},
      {"78 r", 143, "Ry", {}, none, "ry"},
      {"80 L with a person",
       205,
       "QX",
       {},
       [](SecondTable& t) {
         // S0.27 is what turns Q into L. The person set beside it is the reason for tf 1.
         t.R(1)->sem[0] = 1u << 27;
         t.R(1)->person = 3;
       },
       "LX",
       [](SecondTable& t) { EXPECT_EQ(t.R(1)->tf, 1); }},
      {"80 without S0.27", 205, "QX", {}, none, "QX"},
      {"91 G to N up to the boundary", 38, "GCG", {}, none, "NCN"},
      {"91 after a dash", 36, "-NG", {}, none, "-NN"},
      {"110 after a person", 224, "BZV", {}, [](SecondTable& t) { t.R(3)->person = 3; }, "BNV"},
      {"110 without", 224, "BZV", {}, none, "BZV"},
      {"114 plural S", 204, "ST", {}, [](SecondTable& t) { t.R(1)->number = 1; }, "OT"},
      {"114 reflexive",
       204,
       "ST",
       {},
       [](SecondTable& t) {
         // Number 1 turns an S into O in the case before. A source category s keeps the S here,
         // although the number is the same.
         t.R(1)->number = 1;
         t.R(1)->scat = 's';
       },
       "ST"},
      {"120 adverb", 236, "dG", {}, [](SecondTable& t) { SetBit(t.R(1), 8, 6); }, "DG"},
      {"122 adverb", 235, "GE;", {}, [](SecondTable& t) { SetBit(t.R(2), 7, 4); }, "GD;"},
      {"33 of: no change", 71, "Z-X", {"", "", "of"}, none, "Z-X"},
      {"58 conjunction", 103, "JK\xA7", {}, none, "JKj"},
      {"97 replacement", 114, ",\xA7", {}, none, ",C"},
      {"54 without a case and without a replacement", 99, "Yv", {}, none, "Yv"},
      {"81 the same", 206, "QR", {}, none, "QR"},
      {"112 the same", 226, "AN", {"", "raum"}, none, "AN"},
  };
  RunCases(*this, cases);
}

// Sources of three words, each as the row's text tests read them.
TEST_F(SecondTable, NumbersAndNames) {
  // Sets S0.14 on the middle word, one of the conditions for a name. The cases after the first
  // break one condition each: no S0.14, a second letter in upper case, a lower-case middle word, a
  // plural middle word.
  auto capitals = [](SecondTable& t) { t.R(2)->sem[0] = 1u << 14; };
  const std::vector<RowCase> cases = {
      {"55 three capitals",
       228,
       "NNN",
       {"Hans", "Peter", "Meier"},
       capitals,
       "\x89"
       "NN",
       [](SecondTable& t) { EXPECT_EQ(t.R(1)->person, 3); }},
      {"55 no S0.14", 228, "NNN", {"Hans", "Peter", "Meier"}, none, "NNN"},
      {"55 second letter upper-case", 228, "NNN", {"HANS", "Peter", "Meier"}, capitals, "NNN"},
      {"55 lower-case middle", 228, "NNN", {"Hans", "peter", "Meier"}, capitals, "NNN"},
      {"55 plural middle",
       228,
       "NNN",
       {"Hans", "Peter", "Meier"},
       [](SecondTable& t) {
         // The bit is set again by hand because the case has one setup, and the plural is added to
         // it. The number alone then stops the change.
         t.R(2)->sem[0] = 1u << 14;
         t.R(2)->number = 1;
       },
       "NNN"},
      {"57 a year of the 1900s", 84, "H", {"1984"}, none, "h"},
      {"57 a year of the 2000s", 84, "H", {"2004"}, none, "H"},
      {"57 19 alone", 84, "H", {"19"}, none, "H"},
      {"57 five digits", 84, "H", {"19845"}, none, "H"},
      {"57 a time", 84, "H", {"10:30"}, none, "h"},
      {"57 a range", 84, "H", {"3-4"}, none, "h"},
      {"57 a date", 84, "H", {"1/2"}, none, "h"},
      {"57 every number", 84, "HKH", {"1984", "", "1985"}, none, "hKh"},
      {"82 numbers joined",
       45,
       "HBH",
       {},
       none,
       "HCH",
       [](SecondTable& t) { EXPECT_STREQ(t.R(2)->tr_cur, "-"); }},
  };
  // For the numbers, "1984" becomes h while "2004", "19" and "19845" stay H: a year must have four
  // digits and begin with 19. The signs in "10:30", "3-4" and "1/2" give h too. In HKH both years
  // change, the second one after a resumption at s + 2.
  RunCases(*this, cases);
}

TEST_F(SecondTable, TranslationsAndPrefixes) {
  const std::vector<RowCase> cases = {
      {"62 the adverb's variant",
       166,
       "DN",
       {},
       [](SecondTable& t) {
         // The text has an A variant and a D variant with two senses. The word is an adverb, so
         // "quickly", the first sense after the D, goes in front of the noun.
         SetTranslation(t.R(1), "Afast Dquickly;soon");
         std::strcpy(t.R(2)->pref_tr, "the ");
       },
       "DN",
       [](SecondTable& t) {
         // The new text goes before the prefix that is already there, with one space after it. The
         // adverb is left without a translation, and its own text ends at the class letter, so the
         // word is not given twice.
         EXPECT_STREQ(t.R(2)->pref_tr, "quickly the ");
         EXPECT_STREQ(t.R(1)->tr_cur, "");
         EXPECT_STREQ(t.R(1)->tr_text, "Afast D");
       }},
      {"62 a text of one sense",
       166,
       "DN",
       {},
       [](SecondTable& t) { SetTranslation(t.R(1), "in"); },
       "DN",
       [](SecondTable& t) {
         EXPECT_STREQ(t.R(2)->pref_tr, "in ");
         EXPECT_STREQ(t.R(1)->tr_cur, "");
       }},
      {"62 an adjective",
       166,
       "DN",
       {},
       [](SecondTable& t) {
         // The source category A keeps the text where it is although cat is D. The prefix of the
         // noun stays empty.
         SetTranslation(t.R(1), "Dsoon");
         t.R(1)->scat = 'A';
       },
       "DN",
       [](SecondTable& t) { EXPECT_STREQ(t.R(2)->pref_tr, ""); }},
      {"62 a link",
       166,
       "DN",
       {},
       [](SecondTable& t) {
         // Any other setting being equal, link2 on the adverb stops the move, and both texts stay
         // as they were.
         SetTranslation(t.R(1), "Dsoon");
         t.R(1)->link2 = 1;
       },
       "DN",
       [](SecondTable& t) {
         EXPECT_STREQ(t.R(1)->tr_cur, "Dsoon");
         EXPECT_STREQ(t.R(2)->pref_tr, "");
       }},
      {"63 in and out",
       167,
       "PCP",
       {},
       [](SecondTable& t) {
         // The texts of the first two words are gathered in the prefix of the third, in sentence
         // order and with a space after each. The two words themselves are emptied, or "in and"
         // would come out twice.
         SetTranslation(t.R(1), "in");
         SetTranslation(t.R(2), "and");
         SetTranslation(t.R(3), "out");
       },
       "PCP",
       [](SecondTable& t) {
         EXPECT_STREQ(t.R(3)->pref_tr, "in and ");
         EXPECT_STREQ(t.R(1)->tr_cur, "");
         EXPECT_STREQ(t.R(2)->tr_cur, "");
         EXPECT_STREQ(t.R(3)->tr_cur, "out");
       }},
      {"63 texts of two variants",
       167,
       "PCP",
       {},
       [](SecondTable& t) {
         // The class letter P is skipped and each text ends at its first variant or sense, so "Pin
         // Dinside" gives "in" and "and;as well as" gives "and". The old prefix x stays behind
         // them.
         SetTranslation(t.R(1), "Pin Dinside");
         SetTranslation(t.R(2), "and;as well as");
         std::strcpy(t.R(3)->pref_tr, "x");
       },
       "PCP",
       [](SecondTable& t) {
         EXPECT_STREQ(t.R(3)->pref_tr, "in and x");
         EXPECT_STREQ(t.R(1)->tr_cur, "");
         EXPECT_STREQ(t.R(2)->tr_cur, "");
       }},
      {"63 long texts are cut to the field",
       167,
       "PCP",
       {},
       [](SecondTable& t) {
         // The first text alone fills the field, so neither the b's nor the old prefix find room.
         // What is left is kPrefTrSize - 1 letters and the closing zero.
         SetTranslation(t.R(1), std::string(200, 'a').c_str());
         SetTranslation(t.R(2), std::string(40, 'b').c_str());
         std::strcpy(t.R(3)->pref_tr, "old");
       },
       "PCP",
       [](SecondTable& t) {
         EXPECT_EQ(std::string(t.R(3)->pref_tr), std::string(kPrefTrSize - 1, 'a'));
         EXPECT_EQ(t.R(3)->pref_src[0], '\0');  // the field after it is untouched
       }},
      {"63 after B",
       167,
       "PCP",
       {},
       [](SecondTable& t) {
         // A source category of B stops the gathering, and the first word keeps its translation.
         t.R(1)->scat = 'B';
         SetTranslation(t.R(1), "in");
       },
       "PCP",
       [](SecondTable& t) {
         EXPECT_STREQ(t.R(3)->pref_tr, "");
         EXPECT_STREQ(t.R(1)->tr_cur, "in");
       }},
      {"98 with",
       217,
       "\x87"
       "K",
       {"", "with"},
       [](SecondTable& t) { SetTranslation(t.R(2), "with"); },
       "\x87"
       "K",
       [](SecondTable& t) { EXPECT_STREQ(t.R(2)->tr_cur, ""); }},
      {"99 it",
       218,
       "K\x87",
       {"it"},
       [](SecondTable& t) { SetTranslation(t.R(1), "it"); },
       "K\x87",
       [](SecondTable& t) {
         // The K loses its text and the word after it gets link 1, so the check covers both halves
         // of the case.
         EXPECT_STREQ(t.R(1)->tr_cur, "");
         EXPECT_EQ(t.R(2)->link, 1);
       }},
      {"109 after a participle",
       223,
       "DX",
       {},
       [](SecondTable& t) {
         // As in row 222, scat E on the D marks a former participle, and then the "is" after it is
         // left untranslated. The next case has the same words without that mark and keeps "is".
         t.R(1)->scat = 'E';
         SetTranslation(t.R(2), "is");
       },
       "DX",
       [](SecondTable& t) { EXPECT_STREQ(t.R(2)->tr_cur, ""); }},
      {"109 otherwise",
       223,
       "DX",
       {},
       [](SecondTable& t) { SetTranslation(t.R(2), "is"); },
       "DX",
       [](SecondTable& t) { EXPECT_STREQ(t.R(2)->tr_cur, "is"); }},
  };
  RunCases(*this, cases);
}

// A translation is cut after the body of its first variant, at the next class letter or
// sense; the body is what goes in front of another word.
TEST(TranslationBody, EndsAtTheNextVariantOrSense) {
  // The call has two results, and both are listed: the body that it returns and what it leaves in
  // the word. They differ where a class letter leads, as in "Pin Dinside", which returns "in" and
  // leaves "Pin".
  struct Case {
    const char* text;
    const char* body;
    const char* left;  // the translation after the cut
  };
  // clang-format off
  const Case cases[] = {
      {"in", "in", "in"},
      {"in;into", "in", "in"},
      {"Pin Dinside", "in", "Pin"},
      {"in Dinside", "in", "in"},
      {"P.in", "in", "P.in"},
      {"#12#", "12", "#12"},
      {"in\\Pout", "in", "in"},
      {"", "", ""},
      {"P", "", "P"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The word is made new and zeroed for each text, so a cut made in one case cannot reach the
    // next.
    in_word w{};
    SetTranslation(&w, c.text);
    // This call comes first because it shortens the translation that the next check reads.
    EXPECT_STREQ(cut_translation_body(&w), c.body);
    EXPECT_STREQ(w.tr_cur, c.left);
  }
  // A null word is allowed and gives an empty string.
  EXPECT_STREQ(cut_translation_body(nullptr), "");
}

TEST_F(SecondTable, WordOrder) {
  const std::vector<RowCase> cases = {
      {"69 adjective before the noun",
       132,
       "Z\x80",
       {},
       none,
       "AN",
       [](SecondTable& t) { EXPECT_EQ(t.Order()[1], t.R(2)); }},
      {"94 inner words exchanged",
       80,
       "T?EU",
       {},
       none,
       "TE?U",
       [](SecondTable& t) {
         // The categories alone would look the same if the row had rewritten the two letters in
         // place. Comparing the records shows that the words themselves changed places.
         EXPECT_EQ(t.Order()[2], t.R(3));
         EXPECT_EQ(t.Order()[3], t.R(2));
       }},
      {"95 participle before the noun",
       210,
       "TNBXE",
       {},
       [](SecondTable& t) {
         // The fields start with values the case must undo when it makes an adjective of the
         // participle, and the two grammar words start with all ones so that a bit cleared by
         // mistake would show.
         in_word* p = t.R(5);
         p->tense = 1;
         p->tf = 1;
         p->hflag = 1;
         p->egram.feat4 = 0xFFFFFFFFu;
         p->egram.govern = 0xFFFFFFFFu;
       },
       "TANBX",
       [](SecondTable& t) {
         in_word* p = t.R(5);
         // Place 5 of the built sentence now stands at position 2, so the record was moved and not
         // made anew.
         EXPECT_EQ(t.Order()[2], p);
         EXPECT_EQ(p->scat, 'G');
         EXPECT_EQ(p->tense, 0);
         EXPECT_EQ(p->tf, 0);
         EXPECT_EQ(p->hflag, 0);
         EXPECT_EQ(p->vflag, 1);
         // Of 32 set bits one is gone in each word: bit 31 of feat4 and bit 3 of govern. The
         // others have to survive the move.
         EXPECT_EQ(p->egram.feat4, 0x7FFFFFFFu);
         EXPECT_EQ(p->egram.govern, 0xFFFFFFF7u);
         // Five words and two boundaries give 7 entries. The count and the category bytes are read
         // from the view, which shows that it was rebuilt after the move.
         EXPECT_EQ(t.parser.count, 7);
         EXPECT_EQ(std::string(reinterpret_cast<char*>(t.parser.cats)), "*TANBX*");
       }},
  };
  RunCases(*this, cases);
}

// Where the scan goes on after each case that names its resumption, whether or not it
// changed anything.
TEST_F(SecondTable, Resumptions) {
  using how = rule_resume::how;
  // Here op is the number of the case and not of a row, and s and e are the view entries of the
  // first and last word of the match. The value counts for how::at alone.
  struct Case {
    const char* name;
    int16_t op;
    std::string middle;
    std::vector<std::string> texts;
    int16_t s;
    int16_t e;
    setup_fn setup;
    how kind;
    int16_t value = 0;
  };
  // clang-format off
  const Case cases[] = {
      {"26 dative verb: s+1", 26, "Y_E", {}, 1, 3, [](SecondTable& t) { SetBit(t.R(3), 7, 16); }, how::at, 2},
      {"26 otherwise: replacement", 26, "Y_E", {}, 1, 3, none, how::replacement},
      {"32 s+2", 32, "e", {}, 1, 1, none, how::at, 3},
      {"34 s+2 with a change", 34, "PNN", {}, 1, 3, [](SecondTable& t) { SetBit(t.R(2), 7, 2); }, how::at, 3},
      {"34 s+2 without", 34, "PNN", {}, 1, 3, none, how::at, 3},
      {"40 row end", 40, "sZ", {}, 0, 2, none, how::row_end},
      {"55 s+1 with a change", 55, "NNN", {"Hans", "Peter", "Meier"}, 1, 3,
       [](SecondTable& t) { t.R(1)->sem[0] = 1u << 14; }, how::at, 2},
      {"55 s+1 without", 55, "NNN", {}, 1, 3, none, how::at, 2},
      {"57 s+2 with a change", 57, "H", {"1999"}, 1, 1, none, how::at, 3},
      {"57 s+2 without", 57, "H", {"2000"}, 1, 1, none, how::at, 3},
      {"82 s+2", 82, "HBH", {}, 1, 3, none, how::at, 3},
      {"7 plural: replacement", 7, "iAZ", {}, 1, 3, [](SecondTable& t) { t.R(3)->number = 1; }, how::replacement},
      {"7 singular: after", 7, "iAZ", {}, 1, 3, none, how::after},
      {"71 after", 71, "UXEBV", {}, 1, 5, none, how::after},
      {"97 j: after", 97, ",j", {}, 1, 2, none, how::after},
      {"97 otherwise: replacement", 97, ",\xA7", {}, 1, 2, none, how::replacement},
      {"21 the first branch: after", 21, "NxY_V", {}, 2, 5, [](SecondTable& t) { SetBit(t.R(2), 7, 9); }, how::after},
      {"79 not at a line end: after", 79, "VN", {}, 0, 3, none, how::after},
      {"54 has no case: replacement", 54, "Yv", {}, 1, 2, none, how::replacement},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Words(c.middle, c.texts);
    c.setup(*this);
    // A full stop sends case 79 down the way it takes away from a line end; the two-word test
    // below covers the line end and the blank.
    parser.kind = '.';
    // The case is called directly, without a pattern match, so the resumption is seen before the
    // loop acts on it. With s = 1, "s+1" must give 2 and "s+2" must give 3.
    const rule_resume r = run_case(pre_rules_2_cases(), parser, c.op, c.s, c.e);
    EXPECT_EQ(r.kind, c.kind);
    // The other kinds name no entry, so their value is not compared.
    if (c.kind == how::at) {
      EXPECT_EQ(r.value, c.value);
    }
  }
  // Case 21's first branch: the x of a noun before it becomes U.
  Words("NxY_V");
  // The list above checks the resumption of this branch alone. The sentence is built again, with
  // E7.9 on the x, to see the change of category too.
  SetBit(R(2), 7, 9);
  run_case(pre_rules_2_cases(), parser, 21, 2, 5);
  EXPECT_EQ(Records(), "*NUY_V*");
}

// The words some cases were written to prepare and then place nowhere are not made.
TEST_F(SecondTable, NoRecordIsMadeForAWordThatIsPlacedNowhere) {
  Words("sT");
  EXPECT_EQ(Run(61), std::nullopt);
  // Comparing the lists of pointers finds a record that was added, removed or moved, which equal
  // categories could hide.
  EXPECT_EQ(Order(), before);
  Words("JK\xA7");
  EXPECT_EQ(Run(103), std::nullopt);
  EXPECT_EQ(Order(), before);
}

// Row 35 on a sentence of two words, a verb and then a noun-like word: at a line end or
// a blank the second word is a noun, the first stays untranslated, and the pass ends with
// 0 there, before the grouping, the third table and the key wait.
TEST_F(SecondTable, TwoWordsAtALineEndEndThePass) {
  for (int16_t kind : {'\n', ' '}) {
    // The second word may be N, Z or G. In each case it must end as N and the first as #.
    for (const char* middle : {"VN", "VZ", "VG"}) {
      SCOPED_TRACE(testing::Message() << kind << " " << middle);
      Words(middle);
      // The state must be cleared when the verb becomes #, so it starts at a value other than 0.
      R(1)->state = 3;
      // Set to zero for each sentence, so that a wait left over from an earlier pass cannot be
      // taken for one of this pass.
      key_waits() = 0;
      parser.kind = kind;
      EXPECT_EQ(parser.ApplyPreRules(), 0);
      EXPECT_EQ(key_waits(), 0);
      EXPECT_EQ(Records(), "*#N*");
      EXPECT_EQ(R(1)->state, 0);
      EXPECT_EQ(R(1)->person, 3);
      // Two words and two boundaries: the pass ends early without removing anything from the view.
      EXPECT_EQ(parser.count, 4);
    }
  }
  // With a full stop the row changes nothing and the pass goes on to its end.
  Words("VN");
  // The counter is reset once more because this pass is expected to reach the key wait exactly
  // once.
  key_waits() = 0;
  parser.kind = '.';
  EXPECT_EQ(parser.ApplyPreRules(), 1);
  EXPECT_EQ(key_waits(), 1);
  EXPECT_EQ(R(1)->cat, 'V');
  EXPECT_EQ(R(2)->cat, 'N');
  // Three words are no match.
  Words("VNN");
  // The line end is there, but the sentence has one word too many, so the result is 1 and the verb
  // is kept.
  parser.kind = '\n';
  EXPECT_EQ(parser.ApplyPreRules(), 1);
  EXPECT_EQ(R(1)->cat, 'V');
}

// A sentence longer than the view: a match on its last viewed entries has no entry after
// it, and the cases that read one find none.
TEST_F(SecondTable, TheEntryAfterAMatchAtTheEndOfTheViewIsNotThere) {
  clrtrans(q());
  enque_dlm(q(), '*', '*');
  // With the opening boundary these are 601 records, more than the view can take. No closing
  // boundary is queued, since the test works at the end of the view.
  for (int i = 0; i < 600; ++i) enque_word(q(), '?', "w")->cat = 'K';
  ASSERT_EQ(parser.Rebuild(), kViewEntries);
  // The view is full, so its entries run from 0 to 511 and these are the last three. They get the
  // categories and bits with which case 30 also changes a B after the match.
  in_word* s = W(509);
  in_word* x = W(510);
  in_word* last = W(511);
  s->cat = 'S';
  x->cat = 'X';
  last->cat = 'A';
  SetBit(s, 5, 29);
  SetBit(last, 7, 4);
  // This record lies right behind the view. In the short sentence SXAB the same case turned its B
  // into b, so a B that stays shows that the case did not step out of the view into the queue.
  next_word(last)->cat = 'B';
  // The categories were changed in the records, and the view takes them over when it is rebuilt.
  parser.Rebuild();
  EXPECT_EQ(run_case(pre_rules_2_cases(), parser, 30, 509, 511).kind, rule_resume::how::after);
  EXPECT_EQ(last->cat, 'D');
  // The word after the view is the queue's next record, which the case leaves alone.
  EXPECT_EQ(successor(last)->cat, 'B');

  last->cat = 'E';
  // Clears the E7.4 set for case 30, so case 96 starts from a word without any bit of set 7.
  last->egram.feat7 = 0;
  parser.Rebuild();
  EXPECT_EQ(run_case(pre_rules_2_cases(), parser, 96, 510, 511).kind, rule_resume::how::after);
  EXPECT_EQ(last->tf, 1);  // nothing after it in the view: finite
}

// The categories the rows read, and a few bytes none of them names.
constexpr char kCategories[] =
    "*()^,;:-/_\"'{&?#ABCDEFGHIJKLMNOPQRSTUVWXYZabdefghijklmpqrsuvwxy"
    "\x80"
    "\x83"
    "\x87"
    "\x89"
    "\x8E"
    "\x92"
    "\xA2"
    "\xA7"
    "\xA8"
    "\xAC"
    "\xE9";

// Random categories, grammar bits, numbers, texts and translations over a whole pass: no
// hang, no overrun, and a view that still holds the queue's words.
TEST_F(SecondTable, LongAndRandomSentencesThroughTheWholePass) {
  // The fixed seed gives the same sequence in every run, so a round that fails can be run again
  // with the same sentences.
  std::mt19937 random(16);
  const char* texts[] = {"like", "it",     "of",    "be",       "is",     "was",   "1984",
                         "2004", "10:30",  "Hans",  "with",     "badly",  "again", "if",
                         "may",  "others", "about", "assuming", "remain", "type"};
  const char* translations[] = {"", "in", "Afast Dquickly", "Pin Dinside;into", "n. thing", "AN", "D", "and"};
  auto fill = [&](int words) {
    clrtrans(q());
    enque_dlm(q(), '*', '*');
    for (int i = 0; i < words; ++i) {
      in_word* w = enque_word(q(), '?', texts[random() % std::size(texts)]);
      // One is taken from the size to leave out the zero at the end of the array. The cast keeps
      // the bytes above 0x7F from turning negative.
      w->cat = static_cast<unsigned char>(kCategories[random() % (sizeof kCategories - 1)]);
      w->scat = static_cast<unsigned char>(kCategories[random() % (sizeof kCategories - 1)]);
      // Every grammar set gets 32 random bits, so cases meet combinations of bits that the
      // hand-built sentences do not have.
      for (int set = 0; set < kGramSets; ++set) gram_word(w->egram, set) = static_cast<uint32_t>(random());
      w->sem[0] = static_cast<uint32_t>(random());
      w->number = static_cast<uint8_t>(random() % 3);
      w->tense = static_cast<uint8_t>(random() % 3);
      w->person = static_cast<uint8_t>(random() % 4);
      w->tf = static_cast<uint8_t>(random() % 2);
      w->link = "w'=P"[random() % 4];
      SetTranslation(w, translations[random() % std::size(translations)]);
      // About a quarter of the words start with a long prefix, so that a row which puts text in
      // front of it comes near the end of the field.
      if (random() % 4 == 0) copy_cut(w->pref_tr, kPrefTrSize, "the long prefix of a word ");
    }
    enque_dlm(q(), '*', '*');
  };
  for (int round = 0; round < 151; ++round) {
    // The first round is longer than the view; the other 150 have 1 to 40 words.
    const int words = round == 0 ? 600 : 1 + static_cast<int>(random() % 40);
    SCOPED_TRACE(testing::Message() << "round " << round << ", " << words << " words");
    fill(words);
    // Picks a line end, a blank, a full stop or a question mark, so both the early end of the pass
    // and its full course are open to the sentences.
    parser.kind = "\n .?"[random() % 4];
    const int16_t result = parser.ApplyPreRules();
    EXPECT_TRUE(result == 0 || result == 1);
    int queued = 0;
    for (que_node* n = q()->head; n != nullptr; n = n->next) {
      ++queued;
      // A length below the field size means that a closing zero was found inside the field.
      // strnlen stops at the size, so the check itself does not read on when the zero is missing.
      EXPECT_LT(strnlen(static_cast<in_word*>(n)->pref_tr, kPrefTrSize),
                static_cast<std::size_t>(kPrefTrSize));
    }
    // The view may hold fewer entries than the queue when the sentence is too long, but it must
    // not hold more than the queue or its own capacity.
    EXPECT_LE(parser.count, queued);
    EXPECT_LE(parser.count, kViewEntries);
  }
}

// The word "others" before a Z word: a pronoun and its verb. Row 6's dative verb needs both
// E8.8 and E8.7 on the word after the past form.
TEST_F(SecondTable, OthersBeforeAZWordAndBothBitsOfADativeVerb) {
  // "Others" becomes S and the Z after it V, whatever the first category was and with a capital
  // too. The word "other", or an N or V in second place, leaves the sentence alone.
  const std::vector<RowCase> cases = {
      {"12 others before a Z", 12, "?Z", {"others"}, none, "SV"},
      {"12 in capitals", 12, "NZ", {"Others"}, none, "SV"},
      {"12 another word", 12, "?Z", {"other"}, none, "?Z"},
      {"12 others before a noun", 12, "?N", {"others"}, none, "?N"},
      {"12 others before a verb", 12, "?V", {"others"}, none, "?V"},
      {"1 without E8.7",
       6,
       "YdZ",
       {},
       [](SecondTable& t) {
         // The tense is there, as in the passing case at the top of VerbForms, so the missing E8.7
         // is the one difference that counts. The case after it turns the two bits round.
         t.R(1)->tense = 1;
         SetBit(t.R(2), 8, 8);
       },
       "YdZ"},
      {"1 without E8.8",
       6,
       "YdZ",
       {},
       [](SecondTable& t) {
         t.R(1)->tense = 1;
         SetBit(t.R(2), 8, 7);
       },
       "YdZ"},
  };
  RunCases(*this, cases);
}

// Cases on entries whose categories changed after the view was built, which their rows'
// patterns never show: the last of case 3 that is 0xE9, and the "e" or "u" of case 18
// searched from the last entry of the match back to its first, and no further.
TEST_F(SecondTable, CasesOnEntriesTheirPatternsNeverShow) {
  // The match is given by s and e instead of being found by a pattern, which lets a case run on
  // categories that its row would refuse.
  struct Case {
    const char* name;
    int16_t op;
    std::string middle;
    int16_t s;
    int16_t e;
    std::string records;
  };
  // clang-format off
  const Case cases[] = {
      {"3 a last of 0xE9", 3, "VPO\xE9", 1, 4, "VsRY"},
      {"3 a last of 0xE8", 3, "VPO\xE8", 1, 4, "VsRV"},
      {"18 the last of two", 18, "eKu", 1, 3, "eKV"},
      {"18 the first of the match", 18, "eKK", 1, 3, "VKK"},
      {"18 after the start of the match", 18, "ueK", 2, 3, "uVK"},
      {"18 none in the match", 18, "uKK", 2, 3, "uKK"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Words(c.middle);
    // Case 3 does nothing without these two bits, as VerbForms shows, and case 18 is run without
    // them. Then 0xE9 in last place gives Y, while 0xE8 gives V like the other words there.
    if (c.op == 3) {
      SetBit(R(1), 7, 12);
      SetBit(R(2), 7, 13);
    }
    // The search of case 18 runs backwards from e to s. In eKu it meets the u first and leaves the
    // e; in uKK with s = 2 the u lies before the match and stays. The resumption is how::after
    // even when nothing is found.
    EXPECT_EQ(run_case(pre_rules_2_cases(), parser, c.op, c.s, c.e).kind, rule_resume::how::after);
    EXPECT_EQ(Records(), "*" + c.records + "*");
  }
}

}  // namespace
}  // namespace pexora
