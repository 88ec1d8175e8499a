// The word look-up: each attempt of its order shown by a dictionary in which only that
// attempt finds the word, the walks over a sentence, and the finder's text operations.
#include "engine/lookup/finder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/lookup/de_finder.h"
#include "kernel/dictionary_builder.h"
#include "kernel/dictionary_file.h"
#include "kernel/dictionary_system.h"
#include "kernel/word_record.h"
#include "tests/support/finder_fixtures.h"
#include "tests/support/run_program.h"

namespace pexora {
namespace {

using testing_support::release_record;
using testing_support::temp_dir;
using testing_support::test_application;

using TestFinder = testing_support::CombinationRecorder;

// A stand-in ending analysis: a final "s" is the ending "z", and a headword is the stem
// when nothing of it is left over.
class StemFinder : public TestFinder {
 public:
  char* MorphAnalys(char* word, int16_t len, in_word* w, char*) override {
    if (len > 1 && word[len - 1] == 's') {
      word[len - 1] = '\0';
      w->cat = 'z';
      w->state = 1;
    } else {
      w->cat = '?';
    }
    return word;
  }
  int16_t WordMorphFlexFound(uint8_t, const char* body, const char* rest, const char*) override {
    return body[0] != '$' && rest[0] == '\0' ? 0 : -1;
  }
};

// Folds the byte 0x82 to "e", as a language finder folds its accented letters.
class AccentFinder : public TestFinder {
 public:
  int16_t ConvertAccent(const char* from, char* to) override {
    int16_t n = 0;
    std::size_t i = 0;
    for (; from[i] != '\0'; ++i) {
      bool accented = static_cast<unsigned char>(from[i]) == 0x82;
      to[i] = accented ? 'e' : from[i];
      n = static_cast<int16_t>(n + (accented ? 1 : 0));
    }
    to[i] = '\0';
    return n;
  }
};

class Look : public ::testing::Test {
 protected:
  Look() { engine.dic_system = CreateDictionarySystem(1, "DEEN"); }
  ~Look() override {
    clrtrans(&engine.sentence_queue);
    engine.list_file = nullptr;
    for (int n = 0; n < kNewWordLists; ++n) {
      for (uint32_t i = 0; i < engine.new_word_counts[n]; ++i) std::free(engine.new_word_lists[n][i].text);
      engine.new_word_lists[n] = nullptr;
      engine.new_word_counts[n] = 0;
    }
    DestroyDictionarySystem(engine.dic_system);
    engine.dic_system = nullptr;
  }

  dic_handler* Load(const std::string& name, std::vector<std::string> lines, uint8_t prio = 1) {
    dic_build_options options;
    options.letters = 43;
    std::size_t bad = 0;
    std::string path = dir.file(name);
    EXPECT_EQ(dic_build_file(path.c_str(), std::move(lines), options, &bad), 0) << name;
    dic_handler* h = dic_load(engine.dic_system, prio, path.c_str(), 0);
    EXPECT_NE(h, nullptr) << name;
    return h;
  }
  // The sentence: a boundary, the words at their places in the line, a boundary.
  std::vector<in_word*> Sentence(const std::vector<std::string>& words) {
    QUE* q = &engine.sentence_queue;
    enque_dlm(q, '*', '*');
    std::vector<in_word*> made;
    int16_t pos = 0;
    for (const std::string& text : words) {
      in_word* w = enque_word(q, '?', text.c_str());
      w->pos = pos;
      pos = static_cast<int16_t>(pos + text.size() + 1);
      made.push_back(w);
    }
    enque_dlm(q, '*', '*');
    return made;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (que_node* n = engine.sentence_queue.head; n != nullptr; n = n->next) {
      texts.emplace_back(static_cast<in_word*>(n)->src);
    }
    return texts;
  }
  void EnableLog() {
    engine.settings.log_unknown = 1;
    engine.settings.save_new_words = 1;
    engine.new_word_lists[1] = log_entries;
    engine.new_word_limits[1] = 8;
  }
  std::vector<std::string> Logged() const {
    std::vector<std::string> texts;
    for (uint32_t i = 0; i < engine.new_word_counts[1]; ++i)
      texts.emplace_back(engine.new_word_lists[1][i].text);
    return texts;
  }
  void UsePrefixes(const std::string& text) {
    dir.write("prefixes.pre", text);
    ASSERT_EQ(prefixes.LoadList(dir.file("prefixes.pre").c_str()), 0);
    engine.list_file = &prefixes;
  }
  // Opens f against the application and looks w up; the walk's place comes back.
  in_word* Find(CFinder& f, in_word* w, int16_t m = 0) {
    if (f.opened == 0) {
      EXPECT_EQ(f.OpenFinder(&engine), 1);
    }
    in_word* before = w;
    last = before;
    return f.FindWord(m, w, &last);
  }

  temp_dir dir;
  test_application app;
  CEngine& engine = app.engine;
  CListFile prefixes{0};
  new_word_entry log_entries[8] = {};
  in_word* last = nullptr;
};

// Opening and closing -------------------------------------------------------------------

TEST_F(Look, OpenAllocatesTheBuffersAndCloseReleasesThem) {
  TestFinder f;
  EXPECT_EQ(f.opened, 0);
  EXPECT_STREQ(f.language, "DE");
  EXPECT_EQ(f.current_dic, nullptr);
  EXPECT_EQ(f.OpenFinder(nullptr), 0);
  ASSERT_EQ(f.OpenFinder(&engine), 1);
  EXPECT_EQ(f.engine, &engine);
  EXPECT_EQ(f.settings, engine.settings_ptr);
  EXPECT_EQ(f.dic_system, engine.dic_system);
  EXPECT_EQ(f.que, &engine.sentence_queue);
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(f.entry_buf[i], nullptr);
    ASSERT_NE(f.word_buf[i], nullptr);
    EXPECT_EQ(f.entry_buf[i][kEntryBufSize - 1], 0);
  }
  EXPECT_NE(f.work_buf, nullptr);
  // Opening an open finder closes it first; a null application leaves it closed.
  ASSERT_EQ(f.OpenFinder(&engine), 1);
  EXPECT_EQ(f.OpenFinder(nullptr), 0);
  EXPECT_EQ(f.opened, 0);
  EXPECT_EQ(f.entry_buf[0], nullptr);
  EXPECT_EQ(f.work_buf, nullptr);
  f.CloseFinder();
  CFinder unnamed(nullptr);
  EXPECT_STREQ(unnamed.language, "");
}

TEST_F(Look, AClosedFinderLeavesTheWordAsItIs) {
  TestFinder f;
  std::vector<in_word*> w = Sentence({"haus"});
  in_word* l = nullptr;
  EXPECT_EQ(f.FindWord(0, w[0], &l), next_word(w[0]));
  EXPECT_EQ(l, w[0]);
  EXPECT_EQ(w[0]->cat, '?');
}

TEST_F(Look, BaseHooksDoNothing) {
  TestFinder f;
  in_word* w = enque_word(nullptr, 'A', "x");
  char to[kTrTextSize] = "old";
  EXPECT_EQ(f.ConvertAccent(nullptr, to), 0);
  EXPECT_STREQ(to, "");
  EXPECT_EQ(f.ConvertAccent("caf\x82", to), 0);
  EXPECT_STREQ(to, "caf\x82");
  EXPECT_EQ(f.ConvertAccent("x", nullptr), 0);
  EXPECT_EQ(f.SetDicMode(), 1);
  EXPECT_EQ(f.ContinueSearchAfterMorphAnalys(w), 1);
  EXPECT_EQ(f.DefineFindWc("x", 'N', 0), 1);
  EXPECT_EQ(f.ContrAnalys(to, 1, w), nullptr);
  EXPECT_EQ(f.MorphAnalys(to, 1, w, nullptr), nullptr);
  EXPECT_EQ(f.MorphCorr('V', 'z', w, "x"), 'A');
  EXPECT_EQ(f.WcMorphCorr('n', w, 'V', 0, 0, 0), 'n');
  EXPECT_EQ(f.IsSynMorphOk('N', 'z'), 1);
  EXPECT_EQ(f.WordMorphFlexFound('z', "N", "", "x"), -1);
  EXPECT_EQ(f.stricmp("Haus", "hAUS"), 0);
  EXPECT_NE(f.stricmp("Haus", "Hau"), 0);
  char lower[] = "HAUS";
  EXPECT_STREQ(f.StrLwr(lower), "haus");
  f.SetAccent(2);
  EXPECT_EQ(f.GetAccent(), 2);
  f.MorphCorr1('A', 0, w);
  EXPECT_EQ(w->gender, 1);
  f.XLiterate("=mir", to, "x");
  EXPECT_STREQ(to, "mir");
  f.XLiterate("mir", to, "x");  // only a literal text is copied
  EXPECT_STREQ(to, "mir");
  std::string long_literal = "=" + std::string(400, 'q');
  f.XLiterate(long_literal.c_str(), w->tr_text, "x");
  EXPECT_EQ(std::strlen(w->tr_text), static_cast<std::size_t>(kTrTextSize - 1));
  EXPECT_EQ(f.CFinder::HandleWc(to, w, &w, w, nullptr, 0), nullptr);
  release_record(w);
  // The current dictionary is set and read through the forwarders.
  auto* marker = reinterpret_cast<dic_handler*>(&f);
  f.SetCurrentDicHandler(marker);
  EXPECT_EQ(f.GetCurrentDicHandler(), marker);
}

// The order of attempts --------------------------------------------------------------------

TEST_F(Look, TheWordItselfGetsItsArticle) {
  dic_handler* d = Load("a.dic", {"haus*Nhouse"});
  TestFinder f;
  std::vector<in_word*> w = Sentence({"Haus", "steht"});
  EXPECT_EQ(Find(f, w[0]), w[1]);
  EXPECT_EQ(last, w[0]);
  EXPECT_EQ(w[0]->cat, 'N');
  EXPECT_EQ(w[0]->scat, 'N');
  EXPECT_EQ(w[0]->ecat, 'N');
  EXPECT_STREQ(w[0]->tr_text, "house");
  EXPECT_EQ(w[0]->state, 3);
  EXPECT_STREQ(w[0]->lemma, "haus");
  EXPECT_STREQ(w[0]->src, "Haus");
  EXPECT_EQ(f.current_dic, d);
  EXPECT_EQ(f.mode, 0);
}

TEST_F(Look, BaseFormAndLemmaTextOfTheArticle) {
  struct row {
    std::vector<std::string> lines;
    const char* word;
    const char* lemma;
  };
  const row rows[] = {
      {{"houses*Nhouses\\house", "house*Nhouse"}, "houses", "house"},  // base form found
      {{"houses*Nhouses\\house"}, "houses", "house"},                  // base form without entry
      {{"ging*Vwent\\\\gehen"}, "ging", "gehen"},                      // no base form, lemma text
      {{"ging*Vwent\\gehen\\\\gehen-lemma"}, "ging", "gehen"},         // base form and lemma text
      {{"ging*Vwent"}, "ging", "ging"},                                // neither
  };
  int n = 0;
  for (const row& r : rows) {
    DestroyDictionarySystem(engine.dic_system);
    engine.dic_system = CreateDictionarySystem(1, "DEEN");
    Load(std::to_string(n++) + "b.dic", r.lines);
    TestFinder f;
    std::vector<in_word*> w = Sentence({r.word});
    Find(f, w[0]);
    EXPECT_STREQ(w[0]->lemma, r.lemma) << r.word;
    clrtrans(&engine.sentence_queue);
  }
}

TEST_F(Look, CrossReferenceIsFollowedAndItsCycleEnds) {
  Load("x.dic", {"abc*=bee", "bee*Nbiene", "kreis*=rund", "rund*=kreis"});
  TestFinder f;
  std::vector<in_word*> w = Sentence({"abc", "kreis"});
  Find(f, w[0]);
  EXPECT_STREQ(w[0]->src, "bee");
  EXPECT_EQ(w[0]->srclen, 3);
  EXPECT_EQ(w[0]->cat, 'N');
  EXPECT_STREQ(w[0]->tr_text, "biene");
  // A reference that leads back to itself counts as no entry after a bounded chain.
  EXPECT_EQ(Find(f, w[1]), next_word(w[1]));
  EXPECT_TRUE(std::strcmp(w[1]->src, "kreis") == 0 || std::strcmp(w[1]->src, "rund") == 0);
  EXPECT_EQ(w[1]->cat, '?');
  EXPECT_EQ(w[1]->scat, 0x89);
}

TEST_F(Look, EntryForCombinationsOnlyIsPassedForTheNextDictionary) {
  Load("one.dic", {"eis*:"}, 1);
  dic_handler* second = Load("two.dic", {"eis*Nice"}, 2);
  TestFinder f;
  std::vector<in_word*> w = Sentence({"eis"});
  Find(f, w[0]);
  EXPECT_EQ(w[0]->cat, 'N');
  EXPECT_STREQ(w[0]->tr_text, "ice");
  EXPECT_EQ(f.current_dic, second);
}

TEST_F(Look, ThreeDictionariesOneLackingTheWordEnd) {
  // The middle dictionary lacks the word; the search goes on behind it, never back to the
  // head of the queue.
  Load("one.dic", {"eis*:"}, 1);
  Load("two.dic", {"haus*Nhouse"}, 2);
  dic_handler* third = Load("three.dic", {"eis*Nice"}, 3);
  Load("four.dic", {"regen*:"}, 4);
  Load("five.dic", {"wald*Nforest"}, 5);
  Load("six.dic", {"regen*:"}, 6);
  TestFinder f;
  std::vector<in_word*> w = Sentence({"eis", "regen"});
  Find(f, w[0]);
  EXPECT_EQ(w[0]->cat, 'N');
  EXPECT_EQ(f.current_dic, third);
  // No dictionary has a usable entry: the word goes on to the later stages and ends.
  EXPECT_EQ(Find(f, w[1]), next_word(w[1]));
  EXPECT_EQ(w[1]->scat, 0x89);
}

TEST_F(Look, CombinationsAfterTheWordsOwnEntryInOneDictionary) {
  // Sorted by bytes, "ice cream" stands before "ice": the lines are searched, not taken
  // from after the word's own line.
  Load("c.dic", {"ice*Neis", "ice cream*NEiscreme", "icy*Aeisig"});
  TestFinder f;
  std::vector<in_word*> w = Sentence({"ice", "cream", "tastes"});
  EXPECT_EQ(Find(f, w[0]), w[2]);
  EXPECT_EQ(last, w[1]);
  ASSERT_EQ(f.applied.size(), 1u);
  EXPECT_EQ(f.applied[0].text, "cream*NEiscreme");
  EXPECT_EQ(f.applied[0].end_word, "cream");
  EXPECT_EQ(f.applied[0].mode, 0);
}

TEST_F(Look, CombinationOfAWordWithoutEntry) {
  Load("c.dic", {"ice cream*NEiscreme"});
  TestFinder f;
  std::vector<in_word*> w = Sentence({"ice", "cream"});
  Find(f, w[0]);
  ASSERT_EQ(f.applied.size(), 1u);
  EXPECT_EQ(f.applied[0].text, "cream*NEiscreme");
  EXPECT_EQ(f.applied[0].mode, 0);
}

TEST_F(Look, NoCombinationBeforeTheClosingBoundary) {
  Load("c.dic", {"ice*Neis", "ice cream*NEiscreme"});
  TestFinder f;
  std::vector<in_word*> w = Sentence({"ice"});
  Find(f, w[0]);
  EXPECT_TRUE(f.applied.empty());
  EXPECT_EQ(w[0]->model_count, 0);
  EXPECT_EQ(w[0]->cands.head, nullptr);
  EXPECT_EQ(w[0]->cat, 'N');
}

// A combination that ends on the last record of a queue without a closing boundary
// leaves nothing to go on with; it is applied all the same, and the look-up ends there
// instead of searching the next dictionary's lines again and again.
TEST_F(Look, ACombinationEndingTheQueueEndsTheLookUp) {
  Load("one.dic", {"make up*Vx y"}, 1);
  Load("two.dic", {"make up*Vx y"}, 2);
  QUE* q = &engine.sentence_queue;
  in_word* make = enque_word(q, '?', "make");
  in_word* up = enque_word(q, '?', "up");
  up->pos = 5;
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(5);  // a look-up that does not end is killed here and fails the test
    TestFinder f;
    if (f.OpenFinder(&engine) != 1) _exit(2);
    in_word* at = make;
    in_word* next = f.FindWord(0, make, &at);
    _exit(next == nullptr && at == up && f.applied.size() == 1 ? 0 : 1);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  ASSERT_TRUE(WIFEXITED(status)) << "the look-up did not end";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The German finder applies the combination itself, giving each word its part of the
// translation; the last part ends the queue, and the look-up ends with it.
TEST_F(Look, AMergedCombinationEndingTheQueueEndsTheLookUp) {
  dir.write("prefde.pre", "ab\nzu\n");
  engine.SetLibraryDir(dir.path().c_str());
  Load("one.dic", {"make up*WVx y"}, 1);
  Load("two.dic", {"make up*WVx y"}, 2);
  QUE* q = &engine.sentence_queue;
  enque_word(q, '?', "make");
  enque_word(q, '?', "up")->pos = 5;
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(5);
    CDeFinder f;
    if (f.OpenFinder(&engine) != 1) _exit(2);
    f.FindWords(0, nullptr);
    _exit(Texts() == std::vector<std::string>{"make", "up"} ? 0 : 1);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  ASSERT_TRUE(WIFEXITED(status)) << "the look-up did not end";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(Look, CombinationsOfTheBaseForm) {
  Load("c.dic", {"houses*Nhouses\\house", "house*Nhouse", "house boat*NHausboot"});
  TestFinder f;
  std::vector<in_word*> w = Sentence({"houses", "boat"});
  Find(f, w[0]);
  ASSERT_EQ(f.applied.size(), 1u);
  EXPECT_EQ(f.applied[0].text, "boat*NHausboot");
  EXPECT_EQ(f.applied[0].mode, 1);
}

TEST_F(Look, LongArticlesAndHeadwordsAreCutToTheirBuffers) {
  const std::string tail(76, 'c');
  Load("l.dic", {"haus*N" + std::string(500, 'h'), "ice " + tail + "*NA"});
  TestFinder f;
  std::vector<in_word*> w = Sentence({"haus", "ice", tail});
  Find(f, w[0]);
  EXPECT_EQ(std::string(w[0]->tr_text), std::string(kTrTextSize - 1, 'h'));
  EXPECT_EQ(std::strlen(f.entry_buf[2]), 4u);  // the headword of the cut copy
  // A combination whose headword does not fit the look-up key is still applied.
  Find(f, w[1]);
  ASSERT_EQ(f.applied.size(), 1u);
  EXPECT_EQ(f.applied[0].text, tail + "*NA");
}

// A contraction hook that shortens the word to its first four letters.
class ContractionFinder : public TestFinder {
 public:
  char* ContrAnalys(char* text, int16_t, in_word* w) override {
    ++calls;
    w->srclen = 4;
    return text;
  }
  int calls = 0;
};

TEST_F(Look, ContractionGivesANewKeyOncePerCycle) {
  Load("k.dic", {"haus*Nhouse"});
  ContractionFinder f;
  std::vector<in_word*> w = Sentence({"hausx", "wxyz"});
  Find(f, w[0]);
  EXPECT_EQ(w[0]->cat, 'N');
  EXPECT_STREQ(w[0]->tr_text, "house");
  EXPECT_EQ(f.calls, 1);
  Find(f, w[1]);  // found nothing with the new key either: on to the later stages
  EXPECT_EQ(f.calls, 2);
  EXPECT_EQ(w[1]->scat, 0x89);
}

TEST_F(Look, ShortAndDottedWordsAreVerbatim) {
  Load("v.dic", {"haus*Nhouse"});
  for (const char* word : {"zq", "e.g", "x"}) {
    TestFinder f;
    std::vector<in_word*> w = Sentence({word});
    f.current_dic = reinterpret_cast<dic_handler*>(&f);
    EXPECT_EQ(Find(f, w[0]), next_word(w[0])) << word;
    EXPECT_EQ(w[0]->cat, '#') << word;
    EXPECT_EQ(w[0]->person, 3) << word;
    EXPECT_EQ(w[0]->gender, 1) << word;
    EXPECT_EQ(f.current_dic, nullptr) << word;
    EXPECT_EQ(last, w[0]);
    clrtrans(&engine.sentence_queue);
  }
}

TEST_F(Look, StemAfterAStrippedEnding) {
  Load("e.dic", {"make*Vmachen", "maker*Nmacher"});
  StemFinder f;
  std::vector<in_word*> w = Sentence({"makes"});
  EXPECT_EQ(Find(f, w[0]), next_word(w[0]));
  EXPECT_EQ(w[0]->scat, 'V');
  EXPECT_EQ(w[0]->cat, 'z');  // the base finder's MorphCorr keeps the ending's category
  EXPECT_STREQ(w[0]->lemma, "make");
  EXPECT_STREQ(w[0]->tr_text, "machen");
  EXPECT_STREQ(w[0]->src, "makes");
}

TEST_F(Look, CombinationOfTheStem) {
  Load("e.dic", {"make*Vmachen", "make up*Vzusammenstellen", "maker*Nmacher"});
  StemFinder f;
  std::vector<in_word*> w = Sentence({"makes", "up", "stories"});
  EXPECT_EQ(Find(f, w[0]), w[2]);
  ASSERT_EQ(f.applied.size(), 1u);
  EXPECT_EQ(f.applied[0].text, "up*Vzusammenstellen");
  EXPECT_EQ(f.applied[0].mode, 0);
  EXPECT_STREQ(w[0]->lemma, "make");
}

TEST_F(Look, StemWhoseCombinationsDoNotMatchIsTriedOnceAndFound) {
  Load("e.dic", {"make*Vmachen", "make up*Vzusammenstellen", "make way*Vweichen"});
  StemFinder f;
  std::vector<in_word*> w = Sentence({"makes", "tea"});
  EXPECT_EQ(Find(f, w[0]), w[1]);
  EXPECT_TRUE(f.applied.empty());
  EXPECT_EQ(w[0]->scat, 'V');
  EXPECT_STREQ(w[0]->tr_text, "machen");
  // Each combination that did not match is kept once as a candidate of the word.
  int candidates = 0;
  for (que_node* n = w[0]->cands.head; n != nullptr; n = n->next) ++candidates;
  EXPECT_EQ(candidates, 2);
}

TEST_F(Look, ListedPrefixIsCutOff) {
  Load("p.dic", {"known*Abekannt", "wellknown*Aberuehmt"});
  UsePrefixes("un not\nwell\n");
  struct row {
    const char* word;
    const char* src;
    const char* pref_src;
    const char* pref_tr;
    uint8_t cat;
  };
  const row rows[] = {
      {"unknown", "known", "un", "not", 'A'},
      {"un-known", "known", "un-", "not-", 'A'},
  };
  for (const row& r : rows) {
    TestFinder f;
    std::vector<in_word*> w = Sentence({r.word});
    Find(f, w[0]);
    EXPECT_STREQ(w[0]->src, r.src) << r.word;
    EXPECT_EQ(w[0]->srclen, static_cast<int16_t>(std::strlen(r.src))) << r.word;
    EXPECT_STREQ(w[0]->pref_src, r.pref_src) << r.word;
    EXPECT_STREQ(w[0]->pref_tr, r.pref_tr) << r.word;
    EXPECT_EQ(w[0]->cat, r.cat) << r.word;
    clrtrans(&engine.sentence_queue);
  }
}

TEST_F(Look, WordThatIsAListedPrefix) {
  UsePrefixes("un not\n");
  TestFinder f;
  std::vector<in_word*> w = Sentence({"un"});
  Find(f, w[0]);
  EXPECT_EQ(w[0]->cat, 'D');
  EXPECT_EQ(w[0]->state, 2);
  EXPECT_STREQ(w[0]->tr_text, "not");
}

TEST_F(Look, LongWordOfARepeatedPrefixRunsClean) {
  UsePrefixes("un not\n");
  TestFinder f;
  std::string word;
  while (word.size() < 79) word += "un";
  word.resize(79);
  in_word* w = enque_word(&engine.sentence_queue, '?', word.c_str());
  ASSERT_EQ(w->srclen, 79);
  w->cat = '?';
  Find(f, w);
  EXPECT_STREQ(w->src, "u");
  EXPECT_EQ(w->srclen, 1);
  EXPECT_EQ(w->cat, '#');
  EXPECT_EQ(std::string(w->pref_src), word.substr(0, kPrefSrcSize - 1));
  std::string tr;
  while (tr.size() < kPrefTrSize - 1) tr += "not";
  tr.resize(kPrefTrSize - 1);
  EXPECT_EQ(std::string(w->pref_tr), tr);
}

TEST_F(Look, SplitAtHyphenOrSlash) {
  Load("s.dic", {"well*Agut", "and*Cund"});
  struct row {
    const char* word;
    std::vector<std::string> texts;
    uint8_t d_link;
    uint8_t w_link;
    int16_t rest_pos;
  };
  const row rows[] = {
      {"well-known", {"*", "well", "-", "known", "*"}, '/', 0, 5},
      {"well--known", {"*", "well", "--", "known", "*"}, '!', 0, 6},
      {"and/or", {"*", "and", "/", "or", "*"}, '/', '/', 4},
  };
  for (const row& r : rows) {
    TestFinder f;
    std::vector<in_word*> w = Sentence({r.word});
    in_word* result = Find(f, w[0]);
    EXPECT_EQ(result, next_word(w[0])) << r.word;  // the walk reaches the rest next
    EXPECT_EQ(Texts(), r.texts) << r.word;
    in_word* d = next_word(w[0]);
    in_word* n = next_word(d);
    EXPECT_EQ(d->link, r.d_link) << r.word;
    EXPECT_EQ(d->pos, static_cast<int16_t>(std::strlen(w[0]->src))) << r.word;
    EXPECT_EQ(w[0]->link, r.w_link) << r.word;
    EXPECT_EQ(w[0]->srclen, static_cast<int16_t>(std::strlen(w[0]->src))) << r.word;
    EXPECT_NE(w[0]->cat, '?') << r.word;  // the first part was looked up again
    EXPECT_EQ(n->cat, '?') << r.word;
    EXPECT_EQ(n->pos, r.rest_pos) << r.word;
    clrtrans(&engine.sentence_queue);
  }
}

TEST_F(Look, SplitOfTheLastRecordKeepsTheQueueTail) {
  Load("s.dic", {"well*Agut"});
  TestFinder f;
  in_word* w = enque_word(&engine.sentence_queue, '?', "well-known");
  Find(f, w);
  ASSERT_NE(engine.sentence_queue.tail, static_cast<que_node*>(w));
  EXPECT_STREQ(static_cast<in_word*>(engine.sentence_queue.tail)->src, "known");
}

TEST_F(Look, UnknownWordsAreLogged) {
  Load("s.dic", {"well*Agut"});
  EnableLog();
  TestFinder f;
  ASSERT_EQ(f.OpenFinder(&engine), 1);
  // Mode 0: the split word is logged whole before the split, and the rest when it stays
  // unknown.
  Sentence({"well-known"});
  EXPECT_EQ(f.FindWords(0, nullptr), 1);
  EXPECT_EQ(Logged(), (std::vector<std::string>{"well-known*", "known*"}));
  clrtrans(&engine.sentence_queue);
  // Another mode logs only what stays unknown.
  Sentence({"good-morning"});
  f.FindWords(1, nullptr);
  EXPECT_EQ(Logged(), (std::vector<std::string>{"well-known*", "known*", "good*", "morning*"}));
}

TEST_F(Look, VerbatimWordLoggedWithItsPrefix) {
  UsePrefixes("un not\n");
  EnableLog();
  TestFinder f;
  std::vector<in_word*> w = Sentence({"unzz"});
  Find(f, w[0]);
  EXPECT_EQ(Logged(), (std::vector<std::string>{"unzz*"}));
  EXPECT_STREQ(w[0]->pref_src, "un");
  EXPECT_EQ(w[0]->cat, '#');
}

TEST_F(Look, AccentVariantOfTheArticle) {
  Load("a.dic", {"cafe*Ncafe|^Ncaf\x82"
                 "e",
                 "tee*Ntea"});
  AccentFinder f;
  std::vector<in_word*> w = Sentence({"caf\x82", "cafe",
                                      "t\x82"
                                      "e"});
  Find(f, w[0]);
  EXPECT_STREQ(w[0]->tr_text,
               "caf\x82"
               "e");
  EXPECT_EQ(f.accent, 1);
  EXPECT_EQ(w[0]->link2, 0);
  Find(f, w[1]);
  EXPECT_STREQ(w[1]->tr_text, "cafe");
  EXPECT_EQ(f.accent, 0);
  Find(f, w[2]);
  EXPECT_STREQ(w[2]->tr_text, "tea");
  EXPECT_EQ(w[2]->link2, '^');
}

// The walks ----------------------------------------------------------------------------

TEST_F(Look, FirstPassNumbersAndSelectsTheRecords) {
  Load("w.dic", {"haus*Nhouse"});
  TestFinder f;
  ASSERT_EQ(f.OpenFinder(&engine), 1);
  std::vector<std::string> words(300, "haus");
  words[1] = std::string(40, 'h');  // too long to be looked up
  words[2] = "Haus";
  std::vector<in_word*> w = Sentence(words);
  w[2]->cat = 'N';  // another category waits for state 1
  w[3]->cat = 'N';
  w[3]->state = 1;
  QUE other;
  initque(&other);
  EXPECT_EQ(f.FindWords(0, nullptr), 1);
  EXPECT_EQ(f.que, &engine.sentence_queue);
  EXPECT_EQ(w[0]->id, 1);
  EXPECT_EQ(w[254]->id, 255);
  EXPECT_EQ(w[255]->id, 0);
  EXPECT_EQ(w[299]->id, 44);
  EXPECT_EQ(w[0]->cat, 'N');
  EXPECT_STREQ(w[0]->tr_text, "house");
  EXPECT_EQ(w[1]->cat, '?');  // the record keeps the category it was given
  EXPECT_EQ(w[1]->scat, 0);
  EXPECT_STREQ(w[2]->tr_text, "");
  EXPECT_STREQ(w[3]->tr_text, "house");
  // Another queue is walked for one call only.
  EXPECT_EQ(f.FindWords(0, &other), 1);
  EXPECT_EQ(f.que, &engine.sentence_queue);
}

TEST_F(Look, SecondPassAppliesTheCandidateThatReachesFarthest) {
  TestFinder f;
  ASSERT_EQ(f.OpenFinder(&engine), 1);
  std::vector<in_word*> w = Sentence({"take", "the", "book", "off", "now"});
  for (size_t i = 0; i < w.size(); ++i) w[i]->id = static_cast<int16_t>(i + 1);
  std::free(w[2]->lemma);
  w[2]->lemma = static_cast<char*>(std::malloc(5));
  std::strcpy(w[2]->lemma, "book");
  // Stored by the first pass: the nearer and the farther candidate of "take".
  EXPECT_EQ(f.GetModel(w[0], "the*Nshort"), 1);
  EXPECT_EQ(f.GetModel(w[0], ("the ~ off now*V" + std::string(300, 'f')).c_str()), 1);
  EXPECT_EQ(f.GetModel(w[0], "the ~ off*Vlong"), 1);
  EXPECT_EQ(f.GetModel(w[0], "the book*Nsame reach, later"), 1);
  EXPECT_EQ(f.GetModel(w[0], ("the book*N" + std::string(300, 'b')).c_str()), 1);
  EXPECT_EQ(f.FindWordsw(2, nullptr), 1);
  EXPECT_EQ(f.mode, 2);
  ASSERT_EQ(f.applied.size(), 1u);
  // The farthest candidate's text is kept cut to the second pass's buffer.
  EXPECT_EQ(f.applied[0].text, ("the ~ off now*V" + std::string(300, 'f')).substr(0, kCandidateTextSize - 1));
  EXPECT_EQ(f.applied[0].end_word, "now");
  EXPECT_EQ(f.applied[0].gap, "book");
  EXPECT_EQ(f.applied[0].mode, 2);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"*", "take", "the", "off", "now", "*"}));
}

TEST_F(Look, SecondPassPutsALosingGapWordBack) {
  TestFinder f;
  ASSERT_EQ(f.OpenFinder(&engine), 1);
  std::vector<in_word*> w = Sentence({"take", "the", "book", "off", "now"});
  for (size_t i = 0; i < w.size(); ++i) w[i]->id = static_cast<int16_t>(i + 1);
  w[2]->link = 'a';
  // The gap candidate reaches "off"; the later one reaches "now" and wins.
  EXPECT_EQ(f.GetModel(w[0], "the ~ off*Vgap"), 1);
  EXPECT_EQ(f.GetModel(w[0], "the book off now*Vwhole"), 1);
  in_word* l = w[0];
  EXPECT_EQ(f.FindWordw(0, w[0], &l), next_word(w[4]));
  ASSERT_EQ(f.applied.size(), 1u);
  EXPECT_EQ(f.applied[0].text, "the book off now*Vwhole");
  EXPECT_EQ(f.applied[0].gap, "");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"*", "take", "the", "book", "off", "now", "*"}));
  EXPECT_EQ(w[2]->link, 'a');
}

TEST_F(Look, SecondPassWithoutCandidatesGoesOn) {
  TestFinder f;
  std::vector<in_word*> w = Sentence({"take", "it"});
  in_word* l = nullptr;
  EXPECT_EQ(f.FindWordw(1, w[0], &l), w[1]);
  EXPECT_EQ(l, w[0]);
  EXPECT_EQ(f.mode, 1);
}

TEST_F(Look, AnyDictionaryContentEnds) {
  // Words, cross references in chains and cycles, entries for combinations only, accent
  // variants, base forms, models and gaps, mixed at random over several dictionaries.
  const std::vector<std::string> heads = {"ab",    "abc",     "abs",     "b",     "ba",   "bas",
                                          "abc b", "abc ~ b", "ab ba b", "ba ab", "abcs", "c-d"};
  const std::vector<std::string> bodies = {"=ab",   "=abc", "=ba",  "=",  ":", "N:", "Nx\\abc", "Nx\\ab\\\\c",
                                           "V|^Nq", "$N",   "Wx~y", "wq", "#", "Nx", "A\\abs",  "Vg\\ba"};
  const std::vector<std::string> words = {"ab",  "abc",  "abcs", "ba",     "b",   "abs",
                                          "a-b", "ab/c", "a.b",  "ababab", "c-d", "--"};
  UsePrefixes("ab x\nba\n");
  std::mt19937 rng(11);
  auto pick = [&rng](const std::vector<std::string>& v) { return v[rng() % v.size()]; };
  for (int round = 0; round < 150; ++round) {
    DestroyDictionarySystem(engine.dic_system);
    engine.dic_system = CreateDictionarySystem(1, "DEEN");
    int dictionaries = 1 + static_cast<int>(rng() % 3);
    for (int d = 0; d < dictionaries; ++d) {
      std::vector<std::string> lines;
      int count = 1 + static_cast<int>(rng() % 8);
      for (int i = 0; i < count; ++i) lines.push_back(pick(heads) + "*" + pick(bodies));
      Load(std::to_string(round * 10 + d) + "r.dic", lines, static_cast<uint8_t>(d + 1));
    }
    std::vector<std::string> sentence;
    int count = 1 + static_cast<int>(rng() % 6);
    for (int i = 0; i < count; ++i) sentence.push_back(pick(words));
    StemFinder f;
    Sentence(sentence);
    ASSERT_EQ(f.OpenFinder(&engine), 1);
    EXPECT_EQ(f.FindWords(0, nullptr), 1);
    EXPECT_EQ(f.FindWordsw(0, nullptr), 1);
    clrtrans(&engine.sentence_queue);
  }
}

// Text operations -----------------------------------------------------------------------

TEST(FinderText, GetSource) {
  struct row {
    const char* body;
    int16_t keep;
    const char* result;  // null: none
    const char* cursor;  // where the cursor ends, "" for unchanged
    const char* body_after;
  };
  const row rows[] = {
      {"house", 0, nullptr, "", "house"},
      {"house\\\\lemma", 0, nullptr, "lemma", "house"},
      {"house\\base", 0, "base", "base", "house"},
      {"house\\base\\\\lemma", 0, "base", "lemma", "house"},
      {"house\\base\\rest", 0, "base", "base", "house"},
      {"house\\base\\\\lemma", 1, "base\\\\lemma", "lemma", "house\\base\\\\lemma"},
      {"house\\base\\rest", 1, "base\\rest", "base\\rest", "house\\base\\rest"},
  };
  CFinder f("DE");
  for (const row& r : rows) {
    char body[64];
    std::strcpy(body, r.body);
    char start[] = "start";
    char* cursor = start;
    char* result = f.GetSource(body, &cursor, r.keep);
    if (r.result == nullptr) {
      EXPECT_EQ(result, nullptr) << r.body;
    } else {
      ASSERT_NE(result, nullptr) << r.body;
      EXPECT_STREQ(result, r.result) << r.body;
    }
    EXPECT_STREQ(cursor, r.cursor[0] == '\0' ? "start" : r.cursor) << r.body;
    EXPECT_STREQ(body, r.body_after) << r.body;
  }
  char body[] = "a\\b";
  EXPECT_STREQ(f.GetSource(body, nullptr, 0), "b");  // no cursor to move
  EXPECT_EQ(f.GetSource(nullptr, nullptr, 0), nullptr);
}

TEST(FinderText, LexcmpMatchesAPrefixOfTheText) {
  struct row {
    const char* text;
    const char* pattern;
    const char* letters;
    int16_t result;
  };
  // clang-format off
  const row rows[] = {
      {"haus", "", nullptr, 1},
      {"haus", "?a", nullptr, 1},
      {"hbus", "?a", nullptr, 0},
      {"ha", "hau", nullptr, 0},
      {"haus", "ha&s", "aeiou", 1},
      {"hars", "ha&s", "aeiou", 0},
      {"haus", "ha&", "aeiou", 1},
      {"hxus", "h&", "aeiou", 0},
      {"haus", "h&us", nullptr, 0},  // without letters "&" is itself
      {"h&us", "h&us", nullptr, 1},
      {"hous", "haus", "aeiou", 0},  // different base letters
      {"h\x84" "us", "haus", "a\x84" "eiou", 1},  // a-umlaut folds to a
      {"h\x84" "us", "haus", nullptr, 0},
  };
  // clang-format on
  CFinder f("DE");
  for (const row& r : rows) {
    EXPECT_EQ(f.lexcmp(r.text, r.pattern, r.letters), r.result) << r.text << " " << r.pattern;
  }
}

TEST(FinderText, Strflx) {
  CFinder f("DE");
  char to[32];
  EXPECT_STREQ(f.strflx("same", "same", to), "*");
  EXPECT_EQ(f.strflx("makes", "making", to), to);
  EXPECT_STREQ(to, "ing*es");
  EXPECT_STREQ(f.strflx("", "abc", to), "abc*");
}

TEST(FinderText, DefUnknownWord) {
  struct row {
    const char* src;
    uint8_t cat;
  };
  // clang-format off
  const row rows[] = {
      {"aab", '#'}, {"aa", '#'}, {"aabbc", '?'}, {"Qwert", 0x89}, {"QWERT", '?'}, {"abc", '?'},
      {"\x8E" "rger", 0x89},  // an upper-case Western letter
  };
  // clang-format on
  CFinder f("DE");
  for (const row& r : rows) {
    in_word* w = enque_word(nullptr, '?', r.src);
    f.DefUnknownWord(w);
    EXPECT_EQ(w->cat, r.cat) << r.src;
    EXPECT_EQ(w->scat, 0x89) << r.src;
    EXPECT_EQ(w->ecat, 0x89) << r.src;
    EXPECT_EQ(w->person, 3) << r.src;
    EXPECT_EQ(w->gender, 1) << r.src;
    release_record(w);
  }
}

TEST(FinderText, PrefAnalysCutsToFit) {
  test_application app;
  CEngine& engine = app.engine;
  temp_dir dir;
  std::string replacement(70, 'r');
  dir.write("p.pre", "pre " + std::string(70, 'r') + "\n");
  CListFile list(0);
  ASSERT_EQ(list.LoadList(dir.file("p.pre").c_str()), 0);
  CFinder f("DE");
  EXPECT_EQ(f.PrefAnalys(nullptr, nullptr), nullptr);  // no list
  engine.list_file = &list;
  ASSERT_EQ(f.OpenFinder(&engine), 1);
  in_word* w = enque_word(nullptr, '?', "pre-fix");
  char key[kLookUpKeySize] = "pre-fix";
  const char* p = f.PrefAnalys(key, w);
  ASSERT_NE(p, nullptr);
  EXPECT_STREQ(p, "pre");
  EXPECT_STREQ(key, "fix");
  EXPECT_STREQ(w->src, "fix");
  EXPECT_EQ(w->srclen, 3);
  EXPECT_EQ(w->state, 1);
  EXPECT_STREQ(w->pref_src, "pre-");
  EXPECT_EQ(std::string(w->pref_tr), std::string(kPrefTrSize - 1, 'r'));
  // A length beyond the text is not taken from: the cut stops at the texts' ends.
  in_word* v = enque_word(nullptr, '?', "prefix");
  v->srclen = 5;
  char short_key[kLookUpKeySize] = "pref";
  v->src[4] = '\0';
  ASSERT_NE(f.PrefAnalys(short_key, v), nullptr);
  EXPECT_EQ(v->srclen, 2);
  EXPECT_STREQ(v->src, "f");
  EXPECT_STREQ(short_key, "f");
  // A hyphen further on keeps the prefix on the word.
  in_word* u = enque_word(nullptr, '?', "preset-up");
  char hyphen_later[kLookUpKeySize] = "preset-up";
  EXPECT_EQ(f.PrefAnalys(hyphen_later, u), nullptr);
  EXPECT_STREQ(u->src, "preset-up");
  EXPECT_STREQ(u->pref_src, "");
  EXPECT_EQ(u->state, 0);
  // A word length shorter than the prefix does not go below nothing.
  in_word* t = enque_word(nullptr, '?', "prefix");
  t->srclen = 1;
  char long_key[kLookUpKeySize] = "prefix";
  ASSERT_NE(f.PrefAnalys(long_key, t), nullptr);
  EXPECT_EQ(t->srclen, 0);
  EXPECT_STREQ(t->src, "fix");
  // No item of the list begins the word.
  char other[kLookUpKeySize] = "post";
  EXPECT_EQ(f.PrefAnalys(other, v), nullptr);
  engine.list_file = nullptr;
  for (in_word* r : {w, v, u, t}) {
    release_record(r);
  }
}

TEST(FinderText, GetGramOfTheBaseFinder) {
  test_application app;
  CEngine& engine = app.engine;
  CFinder f("DE");
  ASSERT_EQ(f.OpenFinder(&engine), 1);
  in_word* w = enque_word(nullptr, '?', "haus");
  w->cat = 'N';
  char text[] = "house";
  EXPECT_EQ(f.GetGram(text, w, 'N', 0), text);
  EXPECT_STREQ(w->tr_text, "house");
  EXPECT_EQ(w->state, 3);
  EXPECT_EQ(w->syn[0], 'N');
  // A second article appends after a first part that ends in ";".
  std::strcpy(w->tr_text, "home;");
  char more[] = ";house";
  f.GetGram(more, w, 'N', 1);
  EXPECT_STREQ(w->tr_text, "home;house");
  std::strcpy(w->tr_text, "home");
  f.GetGram(more, w, 'N', 1);
  EXPECT_STREQ(w->tr_text, "home");
  // A literal translation.
  in_word* v = enque_word(nullptr, '?', "Otto");
  char literal[] = "=Otto";
  f.GetGram(literal, v, 'N', 0);
  EXPECT_STREQ(v->tr_text, "Otto");
  EXPECT_EQ(v->state, 3);
  EXPECT_EQ(v->link, '=');
  // The translation field holds 254 characters at most.
  std::string long_text(400, 't');
  in_word* u = enque_word(nullptr, '?', "lang");
  f.GetGram(long_text.data(), u, 'N', 0);
  EXPECT_EQ(std::strlen(u->tr_text), static_cast<std::size_t>(kTrTextSize - 1));
  // "v" with the source category "U" becomes "U".
  u->cat = 'v';
  u->scat = 'U';
  f.GetGram(text, u, 'v', 1);
  EXPECT_EQ(u->cat, 'U');
  for (in_word* r : {w, v, u}) {
    release_record(r);
  }
}

}  // namespace
}  // namespace pexora
