// The first pre-rule table as a whole on sentences of words: two-class words, ordinals,
// names written with capitals, senses, the scan's resumptions, the bounds of the fields
// its actions write and of the entries they read, and long and random sentences through
// the whole pre-rule pass.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/parser/parser.h"
#include "engine/rules/rule_actions.h"
#include "engine/rules/rule_tables.h"
#include "kernel/word_record.h"
#include "platform/platform.h"
#include "tests/support/first_table_cases.h"
#include "tests/support/queue_checks.h"

namespace pexora {
namespace {

using testing_support::FirstTable;
using testing_support::RowNumbered;
using testing_support::RunRow;
using testing_support::SetBit;
using testing_support::SetSem;
using testing_support::SetTranslation;

int NoKey() { return 'k'; }
void NoPicture(std::string_view) {}

class FirstTableRows : public FirstTable {
 protected:
  void SetUp() override {
    FirstTable::SetUp();
    platform::set_hooks({NoKey, NoPicture, nullptr});
  }
  void TearDown() override {
    platform::reset_hooks();
    FirstTable::TearDown();
  }
  // The whole first table over the sentence viewed.
  void Table() {
    EXPECT_EQ(run_rule_table<plain_resumption>(parser, pre_rules_1, scan_of(rule_table::pre_rules_1),
                                               pre_rules_1_cases()),
              std::nullopt);
  }
  void Row(int number) {
    EXPECT_EQ(RunRow(parser, RowNumbered(pre_rules_1, number), scan_of(rule_table::pre_rules_1),
                     pre_rules_1_cases()),
              std::nullopt);
  }
};

// Words the dictionary gives two classes take one by their neighbours, through the whole
// first table.
TEST_F(FirstTableRows, TwoClassWordsOrdinalsAndNumbers) {
  struct Case {
    const char* name;
    const char* middle;
    std::vector<std::string> texts;
    const char* records;
  };
  // clang-format off
  const Case cases[] = {
      {"like after a pronoun is a verb", "RPTN", {"i", "like", "the", "dog"}, "RVTN"},
      {"like before to is a verb", "RPB", {"you", "like", "to"}, "RVB"},
      {"like after to is a verb", "BP", {"to", "like"}, "BV"},
      {"fell after the is a noun", "TP", {"the", "fell"}, "TN"},
      {"fell after a verb form is a verb", "XP", {"has", "fell"}, "XV"},
      // An ordinal is one adjective: its "-" and ending are marked as parts of the word.
      {"2-nd is an ordinal", "H-N", {"2", "-", "nd"}, "Aww"},
      {"21-st is an ordinal", "H-N", {"21", "-", "st"}, "Aww"},
      {"1 before a noun is a numeral", "HN", {"1", "dog"}, "ON"},
      {"last before a noun stays", "AN", {"last", "week"}, "AN"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sentence(c.middle, c.texts);
    Table();
    parser.Rebuild();
    EXPECT_EQ(Records(), std::string("*") + c.records + "*");
  }
}

// Row 244 never makes "last" an adjective: its action replaces the replacement, and
// changes only a language noun, to an adverb.
TEST_F(FirstTableRows, LastBeforeALanguageNoun) {
  Sentence("NN", {"last", "English"});
  SetSem(W(2), 0, 20);
  SetSem(W(2), 0, 19);
  SetBit(W(2), 7, 4);
  Row(244);
  EXPECT_EQ(Records(), "*ND*");
  Sentence("NN", {"last", "week"});
  Row(244);
  EXPECT_EQ(Records(), "*NN*");
}

TEST_F(FirstTableRows, NamesWrittenWithCapitals) {
  // An unknown capitalised word becomes a name, and an unknown small one stays unknown.
  Sentence("??", {"Boston", "boston"});
  Table();
  parser.Rebuild();
  EXPECT_EQ(Records(), "*\x89?*");
  // A known name with S0.14 before its number: both are names.
  Sentence("N#", {"Paris", "2"});
  SetSem(W(1), 0, 14);
  Row(381);
  EXPECT_EQ(Records(), "*\x89\x89*");
  // "New York": a first word known as a name joins the next capitalised one.
  Sentence("NNV", {"New", "York", "is"});
  SetBit(W(1), 7, 18);
  Row(631);
  EXPECT_EQ(Records(), "*\x89\x89V*");
}

// Actions that go on at s + 1 match the word that ended one match again at the start of
// the next: both nouns of "ZZ" take their class marks from row 381.
TEST_F(FirstTableRows, AResumptionOneOnMatchesTheEndOfTheLastMatchAgain) {
  Sentence("ZZ");
  std::strcpy(W(1)->tr_text, "(A)");
  std::strcpy(W(2)->tr_text, "(A)");
  Row(381);
  EXPECT_TRUE(has_bit(Order()[1], 7, 2));
  EXPECT_TRUE(has_bit(Order()[2], 7, 2));
  // Action 54 leaves a combination word alone and tries again one on.
  Sentence("PPR");
  W(1)->link = 'w';
  W(3)->person = 1;
  Row(561);
  EXPECT_EQ(Records(), "*PP#*");
  // Action 37 ends its row at its first match.
  Sentence("ZNZXNZX");
  Row(470);
  EXPECT_EQ(Records(), "*ANAXNZX*");
}

TEST_F(FirstTableRows, SensesThroughTheTable) {
  Sentence("VTN", {"mugs", "a", "student"});
  SetTranslation(W(1), "mug");
  SetBit(W(3), 4, 6);
  Table();
  EXPECT_STREQ(Order()[1]->tr_cur, "study");
  Sentence("PHN", {"since", "ten", "years"});
  SetTranslation(W(1), "since");
  Table();
  EXPECT_STREQ(Order()[1]->tr_cur, "for the past");
}

TEST_F(FirstTableRows, TheClassMarkTests) {
  struct Case {
    const char* text;
    bool a;
    bool n;
  };
  // clang-format off
  const Case cases[] = {
      {"", false, false},       {"A", false, false},    {"A.", true, false},  {"(A", true, false},
      {"(WA", false, false},    {"x(A", false, false},  {"(n", false, true},  {"(Wn", false, false},
      {"n.", false, true},      {"(N Wn", false, true}, {"(WN n", false, false}, {"W", false, false},
      {"\x80" "A", true, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // An exactly sized copy: a read before the start or past the end shows under the sanitizers.
    std::vector<char> text(c.text, c.text + std::strlen(c.text) + 1);
    EXPECT_EQ(a_mark(text.data()), c.a);
    EXPECT_EQ(n_mark(text.data()), c.n);
  }
  EXPECT_FALSE(a_mark(nullptr));
  EXPECT_FALSE(n_mark(nullptr));
}

// What actions 42, 45 and 46 put in front of pref_tr is cut to its 60 bytes.
TEST_F(FirstTableRows, TextsPutInFrontOfATranslationAreCutToTheField) {
  const std::string number(79, '7');
  Sentence("H-A", {number, "-", "ton"});
  std::strcpy(W(3)->pref_tr, "x");
  EXPECT_EQ(run_case(pre_rules_1_cases(), parser, 45, 1, 3).kind, rule_resume::how::after);
  EXPECT_EQ(std::string(Order()[3]->pref_tr), number.substr(0, kPrefTrSize - 1));

  Sentence("H-Z", {number, "-", "ton"});
  EXPECT_EQ(run_case(pre_rules_1_cases(), parser, 46, 1, 3).kind, rule_resume::how::after);
  EXPECT_EQ(std::strlen(Order()[3]->pref_tr), static_cast<std::size_t>(kPrefTrSize - 1));

  Sentence("Z-E");
  SetBit(W(3), 7, 17);
  const std::string long_translation = "p" + std::string(kTrTextSize - 2, 'g');
  SetTranslation(W(3), long_translation.c_str());
  std::strcpy(W(1)->pref_tr, "x");
  EXPECT_EQ(run_case(pre_rules_1_cases(), parser, 42, 1, 3).kind, rule_resume::how::after);
  EXPECT_EQ(std::string(Order()[1]->pref_tr), std::string(kPrefTrSize - 1, 'g'));
}

// Actions 26, 46 and 56 read the entry after their match: at the end of the view there is
// none, and they go on as for an entry of another kind.
TEST_F(FirstTableRows, TheEntryAfterTheMatchAtTheEndOfTheView) {
  Nouns(600);
  ASSERT_EQ(parser.count, 512);
  W(510)->cat = 'S';
  W(510)->number = 1;
  W(511)->cat = 'Z';
  EXPECT_EQ(run_case(pre_rules_1_cases(), parser, 26, 510, 511).kind, rule_resume::how::after);
  EXPECT_EQ(W(510)->cat, 'S');  // numbers differ, and no plural follows

  W(511)->cat = 'Z';
  SetTranslation(W(511), "A");
  EXPECT_EQ(run_case(pre_rules_1_cases(), parser, 46, 509, 511).kind, rule_resume::how::after);
  EXPECT_EQ(W(511)->cat, 'N');

  EXPECT_EQ(run_case(pre_rules_1_cases(), parser, 56, 510, 511).kind, rule_resume::how::replacement);
}

// Actions 16, 17, 18 and 54 make no word of their own in the branches where one could be
// prepared: the queue keeps its records (and the leak checker finds nothing lost).
TEST_F(FirstTableRows, NoRecordIsMadeForAWordThatIsPlacedNowhere) {
  struct Case {
    int16_t op;
    const char* middle;
    int16_t s;
    int16_t e;
  };
  for (const Case& c :
       {Case{16, "VN", 1, 2}, Case{17, "VAN", 1, 3}, Case{18, "N-G", 1, 3}, Case{54, "PR", 1, 2}}) {
    SCOPED_TRACE(c.op);
    Sentence(c.middle);
    if (c.op == 18) {
      SetSem(W(1), 0, 20);
      SetSem(W(1), 0, 31);
    }
    const std::vector<in_word*> before = Order();
    run_case(pre_rules_1_cases(), parser, c.op, c.s, c.e);
    std::vector<in_word*> after = Order();
    std::sort(after.begin(), after.end());
    std::vector<in_word*> sorted = before;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(after, sorted);
  }
}

// A sentence of 600 words, viewed through its first 512, runs through the whole pass.
TEST_F(FirstTableRows, ASentenceOf600WordsThroughThePass) {
  clrtrans(q());
  enque_dlm(q(), '*', '*');
  const char* cats = "NZVTAGPHBX?#dE,";
  for (int i = 0; i < 600; ++i) {
    in_word* w = enque_word(q(), '?', i % 7 == 0 ? "Like" : "like");
    w->cat = w->scat = static_cast<unsigned char>(cats[i % std::strlen(cats)]);
  }
  enque_dlm(q(), '*', '*');
  parser.kind = '?';
  const int16_t result = parser.ApplyPreRules();
  EXPECT_TRUE(result == 0 || result == 1);
  EXPECT_TRUE(testing_support::Sound(*q()));
  EXPECT_LE(parser.count, kViewEntries);
}

// Random sentences of the categories, bits, numbers, texts and translations the rows and
// actions read: the pass ends on each, and the queue stays sound.
TEST_F(FirstTableRows, RandomSentencesThroughThePass) {
  std::mt19937 random(20241016);
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const std::string categories =
      "NZVTAGPHBXQSRIOMUYEDdeuvxyzhwfgjpsbtiaK,;:-/\"'()+%#?=_*&\\^{}`<>.~@[]|"
      "\x81\x83\x84\x85\x87\x88\x89\x8E\x8F\x91\x92\x94\x97\x9B\xA2\xA3\xA4\xA7\xA8\xA9\xAF\xEA";
  const char* texts[] = {"like",  "Like", "fell",  "do",    "does", "to",  "s",  "mugs",    "which", "years",
                         "since", "No",   "Paris", "eBay",  "1",    "0",   "nd", "speak",   "half",  "free",
                         "be",    "of",   "a",     "acute", "miss", "the", "A",  "general", "",      "x"};
  const char* translations[] = {"", "A", "N", "(A)", "(n", "xpgreen", "Agood", "WA", "A.", "n."};
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE(round);
    clrtrans(q());
    enque_dlm(q(), '*', '*');
    const int length = 1 + pick(40);
    for (int i = 0; i < length; ++i) {
      const char* text = texts[pick(static_cast<int>(std::size(texts)))];
      in_word* w = enque_word(q(), '?', *text != '\0' ? text : "w");
      w->cat = static_cast<unsigned char>(
          categories[static_cast<std::size_t>(pick(static_cast<int>(categories.size())))]);
      w->scat = pick(4) == 0 ? 0 : w->cat;
      w->number = static_cast<uint8_t>(pick(3));
      w->tense = static_cast<uint8_t>(pick(3));
      w->person = static_cast<uint8_t>(pick(4));
      w->gender = static_cast<uint8_t>(pick(2));
      w->link = static_cast<uint8_t>("\0w#/f"[pick(5)]);
      w->sem[0] = static_cast<uint32_t>(random());
      w->sem[1] = static_cast<uint32_t>(random());
      for (int set = 0; set < 10; ++set)
        gram_word(w->egram, set) = static_cast<uint32_t>(random()) & static_cast<uint32_t>(random());
      SetTranslation(w, translations[pick(static_cast<int>(std::size(translations)))]);
    }
    enque_dlm(q(), '*', '*');
    parser.kind = static_cast<int16_t>("?.\n "[pick(4)]);
    const int16_t result = parser.ApplyPreRules();
    EXPECT_TRUE(result == 0 || result == 1);
    ASSERT_TRUE(testing_support::Sound(*q()));
    EXPECT_LE(parser.count, kViewEntries);
  }
}

}  // namespace
}  // namespace pexora
