// Word combinations: matching a headword against the following words, the gap word,
// keeping lines that do not match, and choosing the longest line across dictionaries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/lookup/finder.h"
#include "kernel/dictionary_builder.h"
#include "kernel/dictionary_file.h"
#include "kernel/dictionary_system.h"
#include "kernel/word_record.h"
#include "tests/support/finder_fixtures.h"
#include "tests/support/run_program.h"

namespace pexora {
namespace {

using testing_support::CombinationRecorder;
using testing_support::release_record;
using testing_support::temp_dir;
using testing_support::test_application;

// Runs the finder on a hand-built sentence with no dictionary behind it: f is not opened here, and
// the tests pass the rest of a dictionary line themselves. Sentence empties q before refilling it,
// so word pointers from an earlier call must not be used after the next one.
class Combination : public ::testing::Test {
 protected:
  Combination() { initque(&q); }
  ~Combination() override { clrtrans(&q); }
  // A boundary, the words and, unless open, a closing boundary.
  std::vector<in_word*> Sentence(const std::vector<std::string>& words, bool open = false) {
    clrtrans(&q);
    enque_dlm(&q, '*', '*');
    std::vector<in_word*> made;
    for (const std::string& text : words) made.push_back(enque_word(&q, '?', text.c_str()));
    if (!open) enque_dlm(&q, '*', '*');
    return made;
  }
  // Boundaries appear in the result as "*"; a word the finder has taken out of the sentence is
  // missing from it.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (que_node* n = q.head; n != nullptr; n = n->next) texts.emplace_back(static_cast<in_word*>(n)->src);
    return texts;
  }
  static int Candidates(const in_word* w) {
    int n = 0;
    for (que_node* c = w->cands.head; c != nullptr; c = c->next) ++n;
    return n;
  }

  QUE q;
  CFinder f{"DE"};
};

// The words before the asterisk in rest are compared with the words after w[0]. For "the ~
// off*Vgap", "the" matches, the tilde takes "book" and "off" ends the match, so "book" leaves the
// queue. A tilde takes one word only: in "~ off" it would stand for "the", but "book" follows
// instead of "off", so the match fails and the sentence stays whole.
TEST_F(Combination, FindWcByWrittenForm) {
  struct row {
    const char* rest;
    const char* end;  // "" for no match
    const char* gap;
    int stored;  // candidates kept after the call
    std::vector<std::string> after;
  };
  const std::vector<std::string> whole = {"*", "take", "the", "book", "off", "now", "*"};
  // clang-format off
  const row rows[] = {
      {"the book*Nthe book", "book", "", 0, whole},
      {"THE book*Nthe book", "book", "", 0, whole},  // case is ignored
      {"the ~ off*Vgap", "off", "book", 0, {"*", "take", "the", "off", "now", "*"}},
      {"~ book*Vgap first", "book", "the", 0, {"*", "take", "book", "off", "now", "*"}},
      {"the ~ book*Vno gap", "book", "", 0, whole},  // words in direct sequence
      {"~ off*Vtwo words between", "", "", 1, whole},
      {"the paper*Nmismatch", "", "", 1, whole},
      {"the ~*Vgap at the end", "", "", 1, whole},
      {"the book off now again*Vpast the boundary", "", "", 1, whole},
  };
  // clang-format on
  for (const row& r : rows) {
    // Rebuilt for each row, because a filled gap removes a word from the sentence.
    std::vector<in_word*> w = Sentence({"take", "the", "book", "off", "now"});
    // Starts as "now" rather than null, so the null checks below prove that FindWc resets it, both
    // on failure and on a match without a gap.
    in_word* gap = w[4];
    in_word* end = f.FindWc(w[0], r.rest, &gap);
    if (r.end[0] == '\0') {
      EXPECT_EQ(end, nullptr) << r.rest;
    } else {
      ASSERT_NE(end, nullptr) << r.rest;
      EXPECT_STREQ(end->src, r.end) << r.rest;
    }
    if (r.gap[0] == '\0') {
      EXPECT_EQ(gap, nullptr) << r.rest;
    } else {
      ASSERT_NE(gap, nullptr) << r.rest;
      EXPECT_STREQ(gap->src, r.gap) << r.rest;
      EXPECT_EQ(gap->link, 'W') << r.rest;
      // The gap word is out of the queue, where clearing the sentence cannot reach it, so the
      // caller has to release it.
      release_record(gap);
    }
    EXPECT_EQ(Candidates(w[0]), r.stored) << r.rest;
    EXPECT_EQ(Texts(), r.after) << r.rest;
  }
}

// With no closing boundary the queue ends after "the" while "book" is still wanted. Running out of
// words is treated differently from running into a boundary, which does store the line as a
// candidate.
TEST_F(Combination, FindWcWhenTheWordsRunOut) {
  std::vector<in_word*> w = Sentence({"take", "the"}, true);
  in_word* gap = nullptr;
  EXPECT_EQ(f.FindWc(w[0], "the book*Nthe book", &gap), nullptr);
  EXPECT_EQ(gap, nullptr);
  EXPECT_EQ(Candidates(w[0]), 0);  // not stored
  EXPECT_EQ(f.FindWc(w[0], "", &gap), nullptr);
  EXPECT_EQ(f.FindWc(nullptr, "the", &gap), nullptr);
}

TEST_F(Combination, FindWcwComparesLemmasAndStoresNothing) {
  std::vector<in_word*> w = Sentence({"take", "Books", "off"});
  // Five bytes hold "buch" and its terminator. The lemma differs from the written form "Books", so
  // each comparison below can succeed through one of them only.
  w[1]->lemma = static_cast<char*>(std::malloc(5));
  std::strcpy(w[1]->lemma, "buch");
  in_word* gap = nullptr;
  in_word* end = f.FindWcw(w[0], "books off*V", &gap);  // case ignored
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end, w[2]);
  EXPECT_EQ(f.FindWcw(w[0], "buch*N", &gap), w[1]);  // the lemma, exactly
  EXPECT_EQ(f.FindWcw(w[0], "Buch*N", &gap), nullptr);
  // This call comes after the other matches because it takes w[1] out of the sentence; once the
  // gap is released, w[1] is no longer valid.
  EXPECT_EQ(f.FindWcw(w[0], "~ off*V", &gap), w[2]);
  ASSERT_EQ(gap, w[1]);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"*", "take", "off", "*"}));
  release_record(gap);
  // The failed "Buch" call would have left a candidate under FindWc.
  EXPECT_EQ(Candidates(w[0]), 0);
  EXPECT_EQ(w[0]->model_count, 0);
}

// A result of 1 means only that there was a word and a text to look at, not that something was
// kept; a boundary, a null text or an empty text gives 0.
TEST_F(Combination, GetModelKeepsModelsAndCandidates) {
  std::vector<in_word*> w = Sentence({"take"});
  in_word* boundary = static_cast<in_word*>(q.head);
  EXPECT_EQ(f.GetModel(boundary, "off*Vx"), 0);
  EXPECT_EQ(f.GetModel(w[0], nullptr), 0);
  EXPECT_EQ(f.GetModel(w[0], ""), 0);
  EXPECT_EQ(f.GetModel(w[0], "no asterisk"), 1);
  EXPECT_EQ(f.GetModel(w[0], "up*wnothing kept"), 1);
  EXPECT_EQ(Candidates(w[0]), 0);
  // The leading blank is dropped from the stored text, and the character after the asterisk
  // becomes the category.
  EXPECT_EQ(f.GetModel(w[0], " off*Vabnehmen"), 1);
  ASSERT_EQ(Candidates(w[0]), 1);
  // The cast relies on a candidate starting with its queue node.
  auto* c = reinterpret_cast<wc_candidate*>(w[0]->cands.head);
  EXPECT_EQ(c->category, 'V');
  EXPECT_STREQ(wc_candidate_text(c), "off*Vabnehmen");
  // Split at the last asterisk, the line gives the pattern "N*x"; the "$" after it makes the line
  // a model instead of a candidate and is not part of the action.
  EXPECT_EQ(f.GetModel(w[0], "N*x*$do it"), 1);  // the last asterisk counts
  ASSERT_EQ(w[0]->model_count, 1);
  EXPECT_STREQ(w[0]->models[0].pattern, "N*x");
  EXPECT_STREQ(w[0]->models[0].action, "do it");
  // Long texts are cut to their fields; a word takes 30 models and no more.
  std::string long_line = std::string(100, 'p') + "*$" + std::string(300, 'a');
  // One model is already stored, so 29 of these 30 calls fill the remaining places and the last
  // finds none, yet still returns 1.
  for (int i = 1; i < 31; ++i) EXPECT_EQ(f.GetModel(w[0], long_line.c_str()), 1);
  EXPECT_EQ(w[0]->model_count, kModelCount);
  EXPECT_EQ(std::string(w[0]->models[29].pattern), std::string(79, 'p'));
  EXPECT_EQ(std::string(w[0]->models[29].action), std::string(254, 'a'));
  EXPECT_EQ(Candidates(w[0]), 1);
}

// Builds real dictionary files and searches them through the engine. Tests call Load first, then
// Sentence, then Comb, which opens the finder on first use and leaves its results in key, last and
// the recorder f.
class CombinationDictionary : public ::testing::Test {
 protected:
  CombinationDictionary() { engine.dic_system = CreateDictionarySystem(1, "DEEN"); }
  ~CombinationDictionary() override {
    clrtrans(&engine.sentence_queue);
    DestroyDictionarySystem(engine.dic_system);
    // Cleared because app, which holds the engine, is destroyed only after this body and must not
    // see the old pointer.
    engine.dic_system = nullptr;
  }
  // Dictionaries with a lower prio are searched first. The returned handler lets a test check
  // which dictionary supplied the match.
  dic_handler* Load(const std::string& name, std::vector<std::string> lines, uint8_t prio) {
    dic_build_options options;
    options.letters = 43;
    std::size_t bad = 0;
    std::string path = dir.file(name);
    EXPECT_EQ(dic_build_file(path.c_str(), std::move(lines), options, &bad), 0);
    return dic_load(engine.dic_system, prio, path.c_str(), 0);
  }
  std::vector<in_word*> Sentence(const std::vector<std::string>& words) {
    clrtrans(&engine.sentence_queue);
    QUE* s = &engine.sentence_queue;
    enque_dlm(s, '*', '*');
    std::vector<in_word*> made;
    for (const std::string& text : words) made.push_back(enque_word(s, '?', text.c_str()));
    enque_dlm(s, '*', '*');
    return made;
  }
  // The look-up's call: the first line that begins with key, searched in queue 1.
  in_word* Comb(std::vector<in_word*>& w, const char* first_word, int16_t m = 0) {
    if (f.opened == 0) {
      EXPECT_EQ(f.OpenFinder(&engine), 1);
    }
    f.SetDicQue();
    // The trailing blank restricts the search to lines where another word follows, so "ice " finds
    // "ice cream" but not "iceberg".
    std::strcpy(key, first_word);
    std::strcat(key, " ");
    char* entry = dic_find(engine.dic_system, f.dic_queue, key, 1);
    last = w[0];
    return f.FindWordComb(entry, key, static_cast<int16_t>(std::strlen(key)), f.entry_buf[0], w[0], &last,
                          "!", m);
  }

  temp_dir dir;
  test_application app;
  // Refers into app, which therefore has to be declared before it.
  CEngine& engine = app.engine;
  CombinationRecorder f;
  char key[kWordBufSize] = {};
  in_word* last = nullptr;
};

// Of the two equal headwords the earlier line, A, is applied, and the key grows to "ice cream " to
// look for a longer one. With "cone" in the sentence that search finds C, and only C is recorded:
// the shorter match is not applied first. The result is the word after the combination, while last
// is its final word.
TEST_F(CombinationDictionary, TheFirstMatchingLineWinsAndALongerOneExtendsIt) {
  Load("c.dic", {"ice cream*NA", "ice cream*NB", "ice cream cone*NC", "ice hockey*ND"}, 1);
  std::vector<in_word*> w = Sentence({"ice", "cream", "tastes"});
  EXPECT_EQ(Comb(w, "ice"), w[2]);
  ASSERT_EQ(f.applied.size(), 1u);
  EXPECT_EQ(f.applied[0].text, "cream*NA");
  EXPECT_EQ(f.applied[0].end_word, "cream");
  EXPECT_EQ(last, w[1]);
  EXPECT_STREQ(f.entry_buf[0], "ice cream*NA");
  EXPECT_STREQ(key, "ice cream ");
  w = Sentence({"ice", "cream", "cone", "melts"});
  EXPECT_EQ(Comb(w, "ice", 1), w[3]);
  ASSERT_EQ(f.applied.size(), 2u);
  EXPECT_EQ(f.applied[1].text, "cream cone*NC");
  EXPECT_EQ(f.applied[1].mode, 1);
}

TEST_F(CombinationDictionary, TheNextDictionaryIsSearchedWhenNothingMatched) {
  Load("one.dic", {"ice hockey*NA"}, 1);
  Load("two.dic", {"haus*Nhouse"}, 2);
  dic_handler* third = Load("three.dic", {"ice cream*NB"}, 3);
  std::vector<in_word*> w = Sentence({"ice", "cream"});
  // The word after "cream" is the closing boundary.
  EXPECT_EQ(Comb(w, "ice"), next_word(w[1]));
  ASSERT_EQ(f.applied.size(), 1u);
  EXPECT_EQ(f.applied[0].text, "cream*NB");
  EXPECT_EQ(f.current_dic, third);
  // The line of the first dictionary that did not match is kept as a candidate.
  ASSERT_NE(w[0]->cands.head, nullptr);
  EXPECT_STREQ(wc_candidate_text(reinterpret_cast<wc_candidate*>(w[0]->cands.head)), "hockey*NA");
  w = Sentence({"ice", "skating"});
  EXPECT_EQ(Comb(w, "ice"), nullptr);
  EXPECT_EQ(f.applied.size(), 1u);
  EXPECT_EQ(Comb(w, "snow"), nullptr);  // no line at all
}

// The headword has 4 + 76 = 80 characters, and extending the key would add a blank to that. The
// match itself still counts, but the key stays at "ice " instead of growing as it does for "ice
// cream".
TEST_F(CombinationDictionary, AHeadwordTooLongForTheKeyEndsTheScan) {
  const std::string tail(76, 'c');
  Load("c.dic", {"ice " + tail + "*NA"}, 1);
  std::vector<in_word*> w = Sentence({"ice", tail, "x"});
  EXPECT_EQ(Comb(w, "ice"), w[2]);
  ASSERT_EQ(f.applied.size(), 1u);
  EXPECT_EQ(f.applied[0].text, tail + "*NA");
  EXPECT_STREQ(key, "ice ");
}

}  // namespace
}  // namespace pexora
