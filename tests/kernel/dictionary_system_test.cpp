// The dictionary system: priority queues, the reuse rule, queue look-ups and walks, the
// dirty check, and cursors that never point at a closed dictionary.
#include <gtest/gtest.h>
#include <sys/time.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "kernel/dictionary_builder.h"
#include "kernel/dictionary_file.h"
#include "kernel/dictionary_system.h"
#include "tests/support/run_program.h"

namespace pexora {
namespace {

using testing_support::temp_dir;

// Every test starts with a system opened for DEEN and a temporary directory of its own, so file
// names and priorities can repeat from test to test. TearDown runs before the members are
// destroyed, so the system closes its dictionaries while the directory object still exists.
class DictionarySystem : public ::testing::Test {
 protected:
  void SetUp() override { sys = CreateDictionarySystem(1, "DEEN"); }
  void TearDown() override { DestroyDictionarySystem(sys); }

  // Building twice under one name writes to the same path, which is how the tests below rewrite a
  // dictionary that is still open. A failed build is only recorded, and the path is returned
  // anyway, so callers assert on the load that follows.
  std::string make(const std::string& name, std::vector<std::string> lines, const char* pair = "DEEN",
                   const char* cls = "C", int32_t time = 0) {
    dic_build_options options;
    options.lang_pair = pair;
    options.dic_class = cls;
    options.time = time;
    std::size_t bad = 0;
    std::string path = dir.file(name);
    EXPECT_EQ(dic_build_file(path.c_str(), std::move(lines), options, &bad), 0) << name;
    return path;
  }
  // Cuts an article at its first star, so "haus*Nhouse" gives "haus". A null line becomes an empty
  // string, so a missed look-up shows up as a failed comparison instead of a crash.
  static std::string headword(const char* line) {
    std::string s = line != nullptr ? line : "";
    return s.substr(0, s.find('*'));
  }
  // A node sits in two lists at once: next links its own queue and next2 links the list of all
  // dictionaries. Pass true only for sys->all, otherwise the walk follows the wrong chain.
  static std::vector<uint8_t> order(const QUE& q, bool second_link) {
    std::vector<uint8_t> prios;
    for (que_node* n = q.head; n != nullptr; n = second_link ? n->next2 : n->next) prios.push_back(n->prio);
    return prios;
  }

  temp_dir dir;
  dic_system* sys = nullptr;
};

TEST_F(DictionarySystem, WorkBuffersExistOnlyWithTheFlag) {
  EXPECT_NE(vq_dic_get_gbuf(sys), nullptr);
  EXPECT_NE(vq_dic_get_ebuf(sys), nullptr);
  EXPECT_STREQ(sys->lang_pair, "DEEN");
  // The pair passed here has six letters and only the first four are kept.
  dic_system* bare = CreateDictionarySystem(0, "ENRUXX");
  EXPECT_EQ(vq_dic_get_gbuf(bare), nullptr);
  EXPECT_STREQ(bare->lang_pair, "ENRU");
  DestroyDictionarySystem(bare);
}

TEST_F(DictionarySystem, QueuesByClassAndPairInPriorityOrder) {
  std::string c3 = make("c3.dic", {"haus*Nhouse"});
  std::string c1 = make("c1.dic", {"haus*Nhome"});
  std::string r = make("r.dic", {"dom*Nhouse"}, "RUEN", "G");
  std::string rc = make("rc.dic", {"dom*Nhome"}, "RUEN", "C");
  std::string other = make("other.dig", {"house*Nhouse"}, "ENDE", "G");
  // The loads run in the order 3, 1, 5, 2, 4, so the ascending lists expected below can only come
  // from sorting by priority, not from the order of loading.
  ASSERT_NE(dic_load(sys, 3, c3.c_str(), 0), nullptr);
  ASSERT_NE(dic_load(sys, 1, c1.c_str(), 0), nullptr);
  ASSERT_NE(dic_load(sys, 5, r.c_str(), 0), nullptr);
  ASSERT_NE(dic_load(sys, 2, rc.c_str(), 0), nullptr);  // class C wins over a Russian pair
  ASSERT_NE(dic_load(sys, 4, other.c_str(), 0), nullptr);
  EXPECT_EQ(order(sys->que1, false), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(order(sys->que2, false), (std::vector<uint8_t>{5}));
  EXPECT_EQ(order(sys->que3, false), (std::vector<uint8_t>{4}));
  EXPECT_EQ(order(sys->all, true), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(dic_que_first(sys, 4), nullptr);
  EXPECT_EQ(headword(dic_find(sys, &sys->que1, "haus", 0)), "haus");
  EXPECT_EQ(dic_find(sys, &sys->que1, "fehlt", 0), nullptr);
  int walked = 0;
  // The position of this walk is kept in the system, not in the loop, so two walks over one system
  // cannot be nested.
  for (dic_handler* h = dic_que_first(sys, 0); h != nullptr; h = dic_que_next_back(sys)) ++walked;
  EXPECT_EQ(walked, 5);
}

TEST_F(DictionarySystem, FirstOfEachQueue) {
  dic_handler* c = dic_load(sys, 1, make("c.dic", {"haus*Nhouse"}).c_str(), 0);
  dic_handler* r = dic_load(sys, 2, make("r.dic", {"dom*Nhouse"}, "RUEN", "G").c_str(), 0);
  dic_handler* other = dic_load(sys, 3, make("other.dig", {"house*Nhouse"}, "ENDE", "G").c_str(), 0);
  ASSERT_NE(c, nullptr);
  ASSERT_NE(r, nullptr);
  ASSERT_NE(other, nullptr);
  // The index is the queue number plus one, so queue -1 reads element 0. Numbers 0 and 1 both give
  // c: 0 starts at the head of the list of all dictionaries, and c has the lowest priority number
  // there as well as being the head of que1.
  const dic_handler* expected[] = {nullptr, c, c, r, other, nullptr};  // queues -1 to 4
  for (int16_t n = -1; n <= 4; ++n) EXPECT_EQ(dic_que_first(sys, n), expected[n + 1]) << n;
}

TEST_F(DictionarySystem, ARewrittenDictionaryLoadedAgainFindsItsNewHeadwords) {
  std::string path = make("base.dic", {"haus*Nhouse"});
  ASSERT_NE(dic_load(sys, 1, path.c_str(), 1), nullptr);
  EXPECT_EQ(headword(dic_find(sys, &sys->que1, "haus", 0)), "haus");
  make("base.dic", {"baum*Ntree"});
  // Sets a file time far from the one seen at the first load. Without it both writes could carry
  // the same second and the change might go unnoticed.
  struct timeval later[2] = {{2000000000, 0}, {2000000000, 0}};
  ASSERT_EQ(utimes(path.c_str(), later), 0);
  // Mode 1 would hand back the open dictionary if the file were unchanged. The new time forces a
  // reload that replaces the old entry, so the list still holds one dictionary.
  ASSERT_NE(dic_load(sys, 1, path.c_str(), 1), nullptr);
  EXPECT_EQ(order(sys->all, true).size(), 1u);
  EXPECT_EQ(headword(dic_find(sys, &sys->que1, "baum", 0)), "baum");
  EXPECT_EQ(dic_find(sys, &sys->que1, "haus", 0), nullptr);
}

TEST_F(DictionarySystem, ReuseRuleByNameModeAndFileTime) {
  std::string path = make("base.dic", {"haus*Nhouse"});
  dic_handler* first = dic_load(sys, 1, path.c_str(), 1);
  ASSERT_NE(first, nullptr);
  // Another directory and another case of the same name find the open dictionary.
  std::string other_spelling = "/elsewhere/BASE.DIC";
  // With 1 as the last argument the call returns the open dictionary and leaves it open, as the
  // load on the next line shows by getting the same pointer.
  EXPECT_EQ(dic_unload(sys, other_spelling.c_str(), 1), first);
  EXPECT_EQ(dic_load(sys, 1, path.c_str(), 1), first);
  EXPECT_EQ(dic_load(sys, 1, path.c_str(), 6), first);
  // Mode 0 closes and opens the file again: one dictionary stays in the system.
  dic_handler* again = dic_load(sys, 1, path.c_str(), 0);
  // The new pointer is not compared with first, because the old handler is gone and its memory may
  // be handed out again at the same address.
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(order(sys->all, true).size(), 1u);
  EXPECT_EQ(order(sys->que1, false).size(), 1u);
  EXPECT_EQ(dic_unload(sys, "missing.dic", 1), nullptr);
}

TEST_F(DictionarySystem, LookUpsRememberTheAnsweringDictionary) {
  std::string a = make("a.dic", {"eins*Hone"});
  std::string b = make("b.dic", {"eins*Hun", "zwei*Htwo"});
  std::string c = make("c.dic", {"drei*Hthree"});
  for (auto [prio, path] : {std::pair{1, a}, std::pair{2, b}, std::pair{3, c}}) {
    ASSERT_NE(dic_load(sys, static_cast<uint8_t>(prio), path.c_str(), 0), nullptr);
  }
  // The casts between node and handler hold only while the queue node is the first member of
  // dic_handler.
  dic_handler* da = reinterpret_cast<dic_handler*>(sys->que1.head);
  dic_handler* db = reinterpret_cast<dic_handler*>(da->head.next);
  dic_handler* dc = reinterpret_cast<dic_handler*>(db->head.next);
  EXPECT_EQ(headword(dic_find(sys, &sys->que1, "drei", 0)), "drei");
  EXPECT_EQ(sys->q1_last, dc);
  // The answer came from the last dictionary in the queue, so there is no next one to continue
  // with.
  EXPECT_EQ(sys->q1_next, nullptr);
  EXPECT_EQ(dic_get_next(sys, &sys->que1), nullptr);  // last is the tail: nothing moves
  EXPECT_EQ(sys->q1_last, dc);

  // A plain find starts again at the head, even though the cursor stood on the tail, and so
  // reaches a.dic first.
  EXPECT_NE(dic_find(sys, &sys->que1, "eins", 0), nullptr);
  EXPECT_EQ(sys->q1_last, da);
  EXPECT_EQ(sys->q1_next, db);
  // Further articles of the word: move on and continue without restarting at the head.
  EXPECT_EQ(dic_get_next(sys, &sys->que1), db);
  // The search resumes at the cursor, now on b.dic, so it returns that file's article and not
  // "eins*Hone" from a.dic.
  EXPECT_EQ(std::string(dic_find_rest(sys, &sys->que1, "eins", 0)), "eins*Hun");
  EXPECT_EQ(sys->q1_last, db);
  EXPECT_EQ(dic_get_next(sys, &sys->que1), dc);
  EXPECT_EQ(dic_find_rest(sys, &sys->que1, "eins", 0), nullptr);  // ends, no loop
  EXPECT_EQ(sys->q1_last, nullptr);
}

TEST_F(DictionarySystem, ClosedDictionariesLeaveNoCursorBehind) {
  std::string a = make("a.dic", {"eins*Hone"});
  std::string b = make("b.dic", {"zwei*Htwo"});
  ASSERT_NE(dic_load(sys, 1, a.c_str(), 0), nullptr);
  ASSERT_NE(dic_load(sys, 2, b.c_str(), 0), nullptr);
  // The find puts q1_last on a.dic and the call after it puts the walk there too, so both cursors
  // are at stake when the file is reopened.
  ASSERT_NE(dic_find(sys, &sys->que1, "eins", 0), nullptr);
  dic_que_first(sys, 1);
  // Reopening a.dic closes the handle the cursors point at.
  ASSERT_NE(dic_load(sys, 1, a.c_str(), 0), nullptr);
  EXPECT_EQ(sys->q1_last, nullptr);
  EXPECT_EQ(sys->walk, nullptr);
  EXPECT_NE(dic_find(sys, &sys->que1, "zwei", 0), nullptr);
  clr_dic_que(sys);
  EXPECT_EQ(sys->q1_last, nullptr);
  EXPECT_EQ(sys->all.head, nullptr);
  // An empty queue has its tail pointing at the queue itself, not at null, so test head to see
  // whether a queue is empty.
  EXPECT_EQ(sys->que1.tail, reinterpret_cast<que_node*>(&sys->que1));
}

TEST_F(DictionarySystem, RewrittenFileMakesTheSystemDirty) {
  std::string path = make("base.dic", {"haus*Nhouse"});
  EXPECT_EQ(zq_dict_clr_dic_que(sys, "DEEN"), 1);  // nothing open
  ASSERT_NE(dic_load(sys, 1, path.c_str(), 1), nullptr);
  EXPECT_EQ(is_dic_que_dirty(sys), 0);
  // A result of 0 means the open dictionaries were kept: the pair matches regardless of case and
  // no file has changed.
  EXPECT_EQ(zq_dict_clr_dic_que(sys, "deen"), 0);
  EXPECT_EQ(zq_dict_clr_dic_que(sys, "ENRU"), 1);  // another pair closes everything
  EXPECT_EQ(sys->all.head, nullptr);

  ASSERT_NE(dic_load(sys, 1, path.c_str(), 1), nullptr);
  make("base.dic", {"haus*Nhome"});
  struct timeval later[2] = {{2000000000, 0}, {2000000000, 0}};  // a rewrite within the same second
  ASSERT_EQ(utimes(path.c_str(), later), 0);
  EXPECT_EQ(is_dic_que_dirty(sys), 1);
  // The pair matches this time, so the changed file alone causes the closing.
  EXPECT_EQ(zq_dict_clr_dic_que(sys, "DEEN"), 1);
  EXPECT_EQ(sys->all.head, nullptr);
  unlink(path.c_str());
  ASSERT_EQ(dic_load(sys, 1, path.c_str(), 1), nullptr);
}

TEST_F(DictionarySystem, UserQueuesHoldWhatIsLoadedIntoThemAndNothingReadsThem) {
  std::string a = make("a.dic", {"eins*Hone"});
  std::string b = make("b.dic", {"zwei*Htwo"});
  std::string c = make("c.dic", {"drei*Hthree"}, "RUEN", "G");
  EXPECT_EQ(dic_load_user(sys, 3, 1, a.c_str(), 0), nullptr);  // only queues 4 and 5
  ASSERT_NE(dic_load_user(sys, 4, 2, a.c_str(), 0), nullptr);
  ASSERT_NE(dic_load_user(sys, 4, 1, b.c_str(), 0), nullptr);
  ASSERT_NE(dic_load_user(sys, 5, 1, c.c_str(), 0), nullptr);
  EXPECT_EQ(order(sys->que4, false), (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(order(sys->que5, false), (std::vector<uint8_t>{1}));
  // The list of all dictionaries sorts across both user queues and keeps equal priorities: b.dic
  // and c.dic with 1, then a.dic with 2.
  EXPECT_EQ(order(sys->all, true), (std::vector<uint8_t>{1, 1, 2}));
  EXPECT_EQ(sys->que1.head, nullptr);
  EXPECT_EQ(sys->que2.head, nullptr);
  EXPECT_EQ(dic_find(sys, &sys->que1, "eins", 0), nullptr);
  EXPECT_EQ(dic_que_first(sys, 4), nullptr);
  EXPECT_EQ(dic_que_first(sys, 5), nullptr);

  // The dirty check covers the look-up's queues only.
  make("a.dic", {"eins*Hun"});
  struct timeval later[2] = {{2000000000, 0}, {2000000000, 0}};
  ASSERT_EQ(utimes(a.c_str(), later), 0);
  EXPECT_EQ(is_dic_que_dirty(sys), 0);

  // Unloading by name takes a user dictionary out of its queue and out of the walk.
  dic_que_first(sys, 0);
  // The walk starts on b.dic, which shares priority 1 with c.dic but was loaded first. The unload
  // below therefore removes the very dictionary the walk points at.
  ASSERT_EQ(sys->walk, reinterpret_cast<dic_handler*>(sys->que4.head));
  // With 0 the dictionary is closed and null comes back. A name that is not found also gives null,
  // so the checks that follow are what prove the removal.
  EXPECT_EQ(dic_unload(sys, b.c_str(), 0), nullptr);
  EXPECT_EQ(sys->walk, nullptr);
  EXPECT_EQ(order(sys->que4, false), (std::vector<uint8_t>{2}));
  EXPECT_EQ(order(sys->all, true), (std::vector<uint8_t>{1, 2}));
  clr_dic_que(sys);
  EXPECT_EQ(sys->que4.head, nullptr);
  EXPECT_EQ(sys->que5.head, nullptr);
  EXPECT_EQ(sys->all.head, nullptr);
}

}  // namespace
}  // namespace pexora
