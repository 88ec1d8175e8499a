// The application's dictionary lists: the default list, loading with priorities and
// reports, refilling a list from a queue, renumbering, and the word-list look-up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/application.h"
#include "app/dictionary_lists.h"
#include "kernel/dictionary_builder.h"
#include "kernel/dictionary_file.h"
#include "kernel/dictionary_system.h"
#include "kernel/registry.h"
#include "tests/support/run_program.h"

namespace pexora {
namespace {

using testing_support::temp_dir;

// Works on a real engine opened over a temporary library. The two files built here have opposite
// language pairs and one word each, so the tests can tell by word and by path which dictionary
// ended up in which queue.
class DictionaryLists : public ::testing::Test {
 protected:
  void SetUp() override {
    build("basedeen.dic", "DEEN", "C", {"haus*Nhouse"});
    build("baseen.dig", "ENDE", "G", {"house*Nhouse"});
    // The engine does not open without its prefix list.
    dir.write("prefde.pre",
              testing_support::read_file(std::string(PEXORA_SOURCE_DIR) + "/data/lib/prefde.pre"));
    // The value ends in a slash, and the paths checked later have exactly one between directory
    // and file name. The last argument 1 overwrites a ZQLIB that the environment already has.
    setenv("ZQLIB", (dir.path() + "/").c_str(), 1);
    zq_data_init(2);
    ASSERT_GE(engine.Open(2, 0, 0, 0, 0, 0, 0), 0);
    unsetenv("ZQLIB");
  }
  void TearDown() override {
    // The reverse of SetUp: the engine shuts down before the data that was initialised ahead of it
    // is freed.
    engine.Shutdown();
    zq_data_free();
  }
  void build(const char* name, const char* pair, const char* cls, std::vector<std::string> lines) {
    dic_build_options options;
    options.lang_pair = pair;
    options.dic_class = cls;
    std::size_t bad = 0;
    // A failed ASSERT_EQ returns from this helper alone. The test that called it is marked as
    // failed but runs on.
    ASSERT_EQ(dic_build_file(dir.file(name).c_str(), std::move(lines), options, &bad), 0);
  }

  temp_dir dir;
  // An array, not a literal, because the argument list takes writable char pointers. Members are
  // initialised in order, so program and args must stay above engine, which is constructed from
  // them; dir is destroyed after the engine for the same reason.
  char program[8] = "pexora";
  char* args[2] = {program, nullptr};
  CEngine engine{1, args};
};

TEST_F(DictionaryLists, DefaultListLoadsBothDictionariesInOrder) {
  dic_system* sys = engine.dic_system;
  ASSERT_NE(current_dic_list, nullptr);
  EXPECT_EQ(std::string(current_dic_list[0].name.get()), dir.path() + "/basedeen.dic");
  EXPECT_EQ(current_dic_list[0].kind, 0);
  EXPECT_EQ(std::string(current_dic_list[1].name.get()), dir.path() + "/baseen.dig");
  EXPECT_EQ(current_dic_list[1].kind, 1);
  // A null name marks the end of a list, so a list with two dictionaries needs a third entry.
  EXPECT_EQ(current_dic_list[2].name, nullptr);
  ASSERT_NE(sys->que1.head, nullptr);
  ASSERT_NE(sys->que3.head, nullptr);
  // The priorities run on from one queue to the other: que1 starts at 1 and que3 continues with 2.
  EXPECT_EQ(sys->que1.head->prio, 1);
  EXPECT_EQ(sys->que3.head->prio, 2);
  EXPECT_NE(dic_find(sys, &sys->que1, "haus", 0), nullptr);
}

TEST_F(DictionaryLists, ListsReportFilesThatDoNotLoad) {
  dic_list_entry* list = dictionary_lists[1].get();
  build("extra.dic", "DEEN", "C", {"baum*Ntree"});
  // A name with a separator is taken as it is; a plain name is looked for in the library.
  engine.SetDictionaryEntry(0, list, "extra.dic");
  // The entry is written directly, without SetDictionaryEntry, and takes over the string that
  // strdup allocates.
  list[1].name.reset(strdup("/no/such/place/gone.dic"));
  testing::internal::CaptureStderr();
  EXPECT_EQ(engine.LoadDictionaryList(list, 1), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "\nDictionary /no/such/place/gone.dic Not Loaded\n");
  EXPECT_NE(dic_find(engine.dic_system, &engine.dic_system->que1, "baum", 0), nullptr);
  testing::internal::CaptureStderr();
  // The list still names the missing file, yet the result is 0. Without a report, 0 therefore does
  // not mean that everything was loaded.
  EXPECT_EQ(engine.LoadDictionaryList(list, 0), 0);  // no report asked
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  engine.RenumberDictionaries();
  std::vector<int> numbers;
  for (que_node* n = engine.dic_system->que1.head; n != nullptr; n = n->next) numbers.push_back(n->prio);
  for (que_node* n = engine.dic_system->que3.head; n != nullptr; n = n->next) numbers.push_back(n->prio);
  // Three numbers for basedeen.dic, extra.dic and baseen.dig: loading extra.dic a second time
  // above did not put a second node into the queues.
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));

  dic_list_entry* filled = dictionary_lists[2].get();
  // The result is the number of entries written. Here it is 2, so entries 0 and 1 hold names and
  // entry 2 ends the list.
  EXPECT_EQ(engine.FillDictionaryList(0, filled, 1), 2);
  EXPECT_EQ(std::string(filled[0].name.get()), dir.path() + "/basedeen.dic");
  EXPECT_EQ(filled[2].name, nullptr);
}

TEST_F(DictionaryLists, UserListsLoadIntoTheirOwnQueuesAndLeaveAgain) {
  dic_system* sys = engine.dic_system;
  build("extra.dic", "DEEN", "C", {"baum*Ntree"});
  build("more.dic", "DEEN", "C", {"katze*Ncat"});
  engine.SetDictionaryEntry(0, dictionary_lists[1].get(), "extra.dic");
  engine.SetDictionaryEntry(0, dictionary_lists[2].get(), "more.dic");
  engine.SetDictionaryEntry(1, dictionary_lists[2].get(), "gone.dic");
  testing::internal::CaptureStderr();
  // The lists at index 1 and 2 go into que4 and que5. The missing gone.dic stands after more.dic
  // in its list and does not keep more.dic from being loaded.
  EXPECT_EQ(engine.ReloadLists23(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "\nDictionary " + dir.path() + "/gone.dic Not Loaded\n");
  // The cast relies on the queue node lying at the very start of dic_handler. Moving it inside
  // that struct would make the path read from the wrong place.
  auto path_of = [](que_node* n) { return std::string(reinterpret_cast<dic_handler*>(n)->path); };
  ASSERT_NE(sys->que4.head, nullptr);
  ASSERT_NE(sys->que5.head, nullptr);
  EXPECT_EQ(path_of(sys->que4.head), dir.path() + "/extra.dic");
  EXPECT_EQ(path_of(sys->que5.head), dir.path() + "/more.dic");
  // The look-up reads its own queues only.
  EXPECT_EQ(dic_find(sys, &sys->que1, "baum", 0), nullptr);
  EXPECT_NE(dic_find(sys, &sys->que1, "haus", 0), nullptr);

  engine.RenumberDictionaries();
  // The two user queues are numbered on their own, each from 1, while que1 and que3 still share
  // one run.
  EXPECT_EQ(sys->que4.head->prio, 1);
  EXPECT_EQ(sys->que5.head->prio, 1);
  EXPECT_EQ(sys->que1.head->prio, 1);
  EXPECT_EQ(sys->que3.head->prio, 2);

  engine.FillLists45();
  EXPECT_EQ(std::string(dictionary_lists[3][0].name.get()), dir.path() + "/extra.dic");
  EXPECT_EQ(dictionary_lists[3][1].name, nullptr);
  EXPECT_EQ(std::string(dictionary_lists[4][0].name.get()), dir.path() + "/more.dic");

  engine.UnloadUserDictionaries();
  EXPECT_EQ(sys->que4.head, nullptr);
  EXPECT_EQ(sys->que5.head, nullptr);
  int open = 0;
  // The chain of all open dictionaries is linked through next2, not next. Two nodes are left, so
  // the unloaded user dictionaries have gone from this chain as well as from their queues.
  for (que_node* n = sys->all.head; n != nullptr; n = n->next2) ++open;
  EXPECT_EQ(open, 2);

  // Lists 4 and 5 load the same dictionaries back; lists 2 and 3 are filled from them.
  EXPECT_EQ(engine.ReloadLists45(), 0);
  ASSERT_NE(sys->que4.head, nullptr);
  EXPECT_EQ(path_of(sys->que4.head), dir.path() + "/extra.dic");
  engine.FillLists23();
  EXPECT_EQ(std::string(dictionary_lists[2][0].name.get()), dir.path() + "/more.dic");
  // This position held gone.dic until now. Refilling from the queue drops it, because a file that
  // never loaded has no node there.
  EXPECT_EQ(dictionary_lists[2][1].name, nullptr);
}

TEST_F(DictionaryLists, WordListLookUpIsByWholeEntry) {
  EXPECT_EQ(engine.IsInWordList("NATO"), 0);
  engine.GetWordListBuffer()->Add("NATO");
  EXPECT_EQ(engine.IsInWordList("NATO"), 1);
  EXPECT_EQ(engine.IsInWordList("NAT"), 0);
  EXPECT_EQ(engine.IsInWordList(""), 0);
  char text[] = "\r\nUNO\r\n";
  // The new text replaces the list instead of adding to it, which is why NATO is no longer found
  // below. The line ends around UNO do not become part of the entry.
  engine.SetWordListText(text);
  EXPECT_EQ(engine.IsInWordList("UNO"), 1);
  EXPECT_EQ(engine.IsInWordList("NATO"), 0);
}

}  // namespace
}  // namespace pexora
