// The dictionary list as text and read back, the list parser's positions and limits, and
// the name lists.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/application.h"
#include "app/dictionary_lists.h"
#include "tests/support/settings_engine.h"

namespace pexora {
namespace {

using testing_support::settings_engine;

// Each test starts with newly allocated dictionary lists and frees them again, because
// current_dic_list is reached without the engine object. The reference e binds to a member of
// fresh, so fresh has to be declared before it.
class ListTexts : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(e.AllocDictionaryLists(), 1); }
  void TearDown() override { e.FreeDictionaryLists(); }
  std::string text() {
    char out[1024] = "";
    e.DictionaryListText(out, sizeof out);
    return out;
  }
  std::string name(int i) { return current_dic_list[i].name ? current_dic_list[i].name.get() : "(none)"; }

  settings_engine fresh;
  CEngine& e = fresh.engine;
};

TEST_F(ListTexts, TheListTextReadsBackAsTheSameList) {
  EXPECT_EQ(e.SetDictionaryList("DEEN a.dic:1;b.dig:2", " a.dic:1;b.dig:2"), 1);
  EXPECT_EQ(name(0), "a.dic");
  EXPECT_EQ(current_dic_list[0].kind, 1);
  EXPECT_EQ(name(1), "b.dig");
  EXPECT_EQ(current_dic_list[1].kind, 2);
  EXPECT_EQ(name(2), "(none)");
  EXPECT_EQ(e.dictionaries.dictionary_entry_count(), 2);
  EXPECT_EQ(e.dictionaries.dictionary_list_given(), 1);
  std::string written = text();
  EXPECT_EQ(written, "\n-CDEEN a.dic:1;b.dig:2");

  // Read back through the switch, as a profile's list would be: a fresh count empties
  // the list first.
  e.dictionaries.set_dictionary_entry_count(0);
  EXPECT_EQ(e.DoSwitch(written.c_str() + 1), 0);
  EXPECT_EQ(text(), written);
}

TEST_F(ListTexts, EntriesGoOnFromTheCountAndADigitSetsOnePosition) {
  EXPECT_EQ(e.DoSwitch("-CDEEN a.dic:1"), 0);
  // Commas, blanks and a closing bracket part entries as well as semicolons. An entry without a
  // colon and digit gets kind 0, and the colon in c:/d stays part of the name.
  EXPECT_EQ(e.DoSwitch("-CDEEN b.dic,c:/d/c.dic:3 d.dic)"), 0);
  EXPECT_EQ(text(), "\n-CDEEN a.dic:1;b.dic:0;c:/d/c.dic:3;d.dic:0");
  // A pair text that begins with a digit names a position: x.dic replaces b.dic at position 1, and
  // the count stays at 4.
  EXPECT_EQ(e.SetDictionaryList("1", "x.dic:7"), 1);
  EXPECT_EQ(text(), "\n-CDEEN a.dic:1;x.dic:7;c:/d/c.dic:3;d.dic:0");
  EXPECT_EQ(e.dictionaries.dictionary_entry_count(), 4);
  // The pair is written in capitals.
  std::memcpy(e.settings.language_pair, "deen", 5);
  EXPECT_EQ(text().substr(0, 8), "\n-CDEEN ");
  EXPECT_EQ(e.SetDictionaryList("DEEN", nullptr), 0);
}

TEST_F(ListTexts, TenEntriesAtMost) {
  std::string eleven;
  // The names run from d0 to d10. The first ten are stored and stay, but the eleventh turns the
  // result and the list-given flag to 0.
  for (int i = 0; i < 11; ++i) eleven += "d" + std::to_string(i) + ".dic;";
  EXPECT_EQ(e.SetDictionaryList("DEEN", eleven.c_str()), 0);
  EXPECT_EQ(name(9), "d9.dic");
  EXPECT_EQ(name(10), "(none)");
  EXPECT_EQ(e.dictionaries.dictionary_entry_count(), 10);
  EXPECT_EQ(e.dictionaries.dictionary_list_given(), 0);
}

TEST_F(ListTexts, AShortListSwitchIsABadValue) {
  // The list form needs its text four characters after the pair's start.
  EXPECT_EQ(e.DoSwitch("-CE.x"), 2);
  // Counted from the D, the text four characters on is "z", so that is the entry. In "-CE.x" only
  // three characters follow the C and the switch is refused.
  EXPECT_EQ(e.DoSwitch("-CD.xyz"), 0);
  EXPECT_EQ(name(0), "z");
}

TEST(NameLists, NamesOfEightCharactersFromTheCount) {
  settings_engine fresh;
  CEngine& e = fresh.engine;
  const char* list = e.settings.name_list1;
  // A name takes nine bytes, eight characters and a NUL, so name 2 starts at byte 18.
  auto name = [&](int i) { return std::string(list + 9 * i); };
  EXPECT_EQ(e.SetNameList(nullptr, nullptr), 0);
  EXPECT_EQ(e.SetNameList("anna;bernhard,christopher carl)dora", nullptr), 1);
  EXPECT_EQ(name(0), "anna");
  EXPECT_EQ(name(2), "christop");
  EXPECT_EQ(name(4), "dora");
  EXPECT_EQ(name(5), "");
  EXPECT_EQ(e.dictionaries.name_count(), 5);
  EXPECT_EQ(e.name_list2_link, e.settings.name_list2);
  EXPECT_EQ(e.SetNameList("emil", nullptr), 1);
  EXPECT_EQ(name(5), "emil");
  std::string many;
  // Six names are held already, so n0 goes to position 6 and n8 to position 14, the last of the
  // fifteen. The byte after them has to stay NUL as the end of the list.
  for (int i = 0; i < 20; ++i) many += "n" + std::to_string(i) + " ";
  e.SetNameList(many.c_str(), nullptr);
  EXPECT_EQ(e.dictionaries.name_count(), 15);
  EXPECT_EQ(name(14), "n8");
  EXPECT_EQ(e.settings.name_list1[15 * 9], '\0');
  // An empty text empties the list, although its result is 0 just as for a null one.
  EXPECT_EQ(e.SetNameList("", nullptr), 0);
  EXPECT_EQ(name(0), "");
}

TEST(NameLists, TheSwitchFillsOrEmptiesTheFirstList) {
  settings_engine fresh;
  CEngine& e = fresh.engine;
  EXPECT_EQ(e.DoSwitch("-SL+ anna;bert"), 0);
  EXPECT_STREQ(e.settings.name_list1 + 9, "bert");
  EXPECT_EQ(e.settings.name_list_flag, 1);
  // Switching off clears the names as well as the flag, the second position included.
  EXPECT_EQ(e.DoSwitch("-SL-"), 0);
  EXPECT_EQ(e.settings.name_list_flag, 0);
  EXPECT_STREQ(e.settings.name_list1, "");
  EXPECT_STREQ(e.settings.name_list1 + 9, "");
}

}  // namespace
}  // namespace pexora
