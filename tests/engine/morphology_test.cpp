// The German-side finder: opening with the prefix list, the ending analysis, the "zu"
// split, flexions, category corrections, unknown words, accent folding and the grammar
// attach, and the rows of its tables.
#include "engine/lookup/de_finder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/application.h"
#include "kernel/dictionary_builder.h"
#include "kernel/dictionary_system.h"
#include "kernel/translit.h"
#include "kernel/word_record.h"
#include "tests/support/finder_fixtures.h"

namespace pexora {
namespace {

namespace fs = std::filesystem;
using testing_support::release_record;
using testing_support::test_application;

// A fresh directory, removed with its files at the end; a current one is made the
// working directory for its lifetime, since list files are looked for there first.
class TempDir {
 public:
  // Makes the directory from a name pattern. path_ stays empty when mkdtemp fails, which is why
  // the tests assert that path() is not empty before they write files there.
  explicit TempDir(bool make_current = false) {
    std::string pattern = (fs::temp_directory_path() / "pexora_morph_XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs a writable copy; the iterators leave out
    // the string's NUL, which is added by hand.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) != nullptr) path_ = buffer.data();
    char old[PATH_MAX];
    // The order matters: getcwd must run before chdir to catch the directory to go back to. If one
    // of these steps fails, old_ stays empty and the destructor changes no directory.
    if (make_current && !path_.empty() && getcwd(old, sizeof old) != nullptr && chdir(path_.c_str()) == 0) {
      old_ = old;
    }
  }
  // Leaves the directory before removing it. A failed return aborts the program, since later tests
  // would otherwise run in a directory that no longer exists; the error_code form keeps remove_all
  // from throwing inside a destructor.
  ~TempDir() {
    if (!old_.empty() && chdir(old_.c_str()) != 0) std::abort();
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }
  // An existing file of that name is replaced. The stream is a temporary that closes at the end of
  // the statement, so the content can be read as soon as Write returns.
  void Write(const std::string& name, const std::string& content) const {
    std::ofstream(path_ + "/" + name, std::ios::binary) << content;
  }

 private:
  std::string old_;
  std::string path_;
};

// The cases depend on just these four entries: "umzuholen" counts as a word without a listed
// prefix because "um" is absent, and "zuholen" matches because "zu" is itself an entry.
const char* const kPrefixes = "* prefixes of the tests\nab\nan\nauf\nzu\n";

class Morphology : public ::testing::Test {
 protected:
  // The list has to be written before OpenFinder, which answers 0 when it finds none.
  void SetUp() override {
    ASSERT_FALSE(cwd.path().empty());
    ASSERT_FALSE(library.path().empty());
    library.Write(kPrefixListName, kPrefixes);
    ASSERT_EQ(finder.OpenFinder(&app.engine), 1);
  }

  // A word record of the sentence queue, followed by the closing boundary.
  in_word* Word(const char* src, uint8_t state = 0) {
    in_word* w = enque_word(&app.engine.sentence_queue, '?', src);
    // The state decides whether a "zu" form may be split: the analysis splits a word of state 0
    // and leaves one of state 1 whole.
    w->state = state;
    // The boundary gives the word a successor, so a test can tell a record inserted by a split
    // (kind 'W') from the end of the sentence (kind 'D').
    enque_dlm(&app.engine.sentence_queue, '.', '*');
    return w;
  }

  // MorphAnalys on a look-up key made from w's source as the look-up makes it.
  char* Analyse(in_word* w) {
    // The analysis cuts the ending off inside this buffer, so the key is made afresh for each
    // call; clearing all of it leaves no tail of a longer word behind the new one.
    std::memset(key, 0, sizeof key);
    std::strcpy(key, w->src);
    // Only the key is lowered. That is how "Bigger" gives the stem "bigg" while the source
    // "Anzufangen" keeps its capital when it is split.
    finder.StrLwr(key);
    // The length comes from the record and not from the key, so a test that writes w->src by hand
    // must set w->srclen as well.
    return finder.MorphAnalys(key, w->srclen, w, nullptr);
  }

  // The order of these members matters. The path of library is handed to app, so library comes
  // first; destruction runs backwards, so the finder goes before the application it was opened on,
  // and the directories go last.
  TempDir cwd{true};
  TempDir library;
  test_application app{library.path().c_str()};
  CDeFinder finder;
  char key[kWordBufSize];
};

// Gives a null pointer a printable value, so that null and the empty string stay different in
// comparisons; building a std::string from null is undefined.
std::string Bytes(const char* text) { return text != nullptr ? std::string(text) : "<null>"; }

TEST(MorphologyTables, RowCountsAndEscapedBytes) {
  EXPECT_EQ(std::size(ending_table), 15u);
  EXPECT_EQ(std::size(flexion_lists), 11u);
  EXPECT_EQ(std::size(prefix_affixes), 5u);
  EXPECT_EQ(std::size(stem_clusters), 7u);

  // The sharp s row: the byte 0xE1 alone, then "ss" and "s".
  const flexion_list& sharp = flexion_lists[5];
  EXPECT_STREQ(sharp.categories, "n");
  EXPECT_EQ(sharp.code, 3);
  EXPECT_EQ(std::string(sharp.items[0]), std::string(1, '\xE1'));
  EXPECT_STREQ(sharp.items[1], "ss");
  EXPECT_STREQ(sharp.items[2], "s");
  // The null entry is the end mark of a list; the loop at the end of this test counts the items of
  // another list by walking to the same mark.
  EXPECT_EQ(sharp.items[3], nullptr);

  // Rows whose order decides the analysis.
  EXPECT_STREQ(ending_table[5].endings, "d");
  // Indexes count from 0, while the row numbers in the ending cases below count from 1. With "d"
  // tried before "ed", "baked" leaves "bake"; the other order would leave "bak".
  EXPECT_STREQ(ending_table[6].endings, "ed");
  EXPECT_STREQ(ending_table[11].endings, "ens ns");
  // The category letter and the grammar digits stand together here; the "n" cases of the MorphCorr
  // test pass them apart, as 'n' and "002".
  EXPECT_STREQ(ending_table[11].category, "n002");
  EXPECT_EQ(ending_table[14].code, 20);
  for (const ending_row& row : ending_table) EXPECT_STREQ(row.code2, "");
  int items = 0;
  for (const char* const* p = flexion_lists[3].items; *p != nullptr; ++p) ++items;
  EXPECT_EQ(items, 9);
}

TEST_F(Morphology, OpenLoadsThePrefixListFromTheLibrary) {
  ASSERT_NE(finder.GetPrefixList()->GetList(), nullptr);
  // Find answers with the entry that begins the given word, not only with an equal one: "aufheben"
  // gives "auf".
  tagLIST_ITEM* item = finder.GetPrefixList()->Find("aufheben", 0);
  ASSERT_NE(item, nullptr);
  EXPECT_STREQ(item->word, "auf");
  EXPECT_EQ(finder.GetPrefixList()->Find("* prefixes", 0), nullptr);  // a comment line
  EXPECT_EQ(finder.opened, 1);

  // Reopening loads the list again and keeps the finder open.
  ASSERT_EQ(finder.OpenFinder(&app.engine), 1);
  EXPECT_NE(finder.GetPrefixList()->Find("abheben", 0), nullptr);
}

TEST(MorphologyOpen, FailsCleanlyWithoutThePrefixList) {
  // An empty working directory is needed, because a list lying in the directory the tests were
  // started from would be found first and the open would succeed.
  TempDir cwd(true);
  TempDir dir;
  ASSERT_FALSE(cwd.path().empty());
  ASSERT_FALSE(dir.path().empty());
  test_application app(dir.path().c_str());
  CDeFinder finder;
  EXPECT_EQ(finder.OpenFinder(&app.engine), 0);
  EXPECT_EQ(finder.opened, 0);
  // A failed open must leave no half-built finder: the entry, word and work buffers are all null
  // again.
  for (char* b : finder.entry_buf) EXPECT_EQ(b, nullptr);
  for (char* b : finder.word_buf) EXPECT_EQ(b, nullptr);
  EXPECT_EQ(finder.work_buf, nullptr);

  // A list from an earlier open goes with a failed reopen (the sanitizer sees leaks).
  dir.Write(kPrefixListName, kPrefixes);
  // The same finder is used on purpose: an open that failed must not stand in the way of a later
  // one.
  ASSERT_EQ(finder.OpenFinder(&app.engine), 1);
  // The finder is still open with the list in memory. Removing the file makes the reopen fail at
  // reading the list, which must clear both the list and prefix_item, since the item would point
  // into it.
  std::remove((dir.path() + "/" + kPrefixListName).c_str());
  EXPECT_EQ(finder.OpenFinder(&app.engine), 0);
  EXPECT_EQ(finder.opened, 0);
  EXPECT_EQ(finder.GetPrefixList()->GetList(), nullptr);
  EXPECT_EQ(finder.prefix_item, nullptr);

  EXPECT_EQ(finder.OpenFinder(nullptr), 0);
  EXPECT_EQ(finder.opened, 0);
}

TEST_F(Morphology, EndingsAreStrippedByTheFirstMatchingRow) {
  struct Case {
    const char* word;
    const char* result;  // "<null>" for no result
    const char* stem;    // the key afterwards
    uint8_t cat;
    const char* ending;
    int16_t code;
    const char* gram;
    uint8_t state;
  };
  // clang-format off
  const Case cases[] = {
      {"makes", "make", "make", 'z', "s", 1, "", 1},
      {"baked", "bake", "bake", 'V', "d", 1, "", 1},  // row 6 comes before row 7
      {"fastest", "fast", "fast", 'd', "est", 3, "2", 1},
      {"finally", "fin", "fin", 'd', "ally", 4, "2", 1},
      {"quickly", "quick", "quick", 'D', "ly", 2, "", 1},
      {"peter's", "peter", "peter", 'a', "'s", 2, "2", 1},
      {"Bigger", "bigg", "bigg", 'a', "er", 2, "1", 1},
      {"classes", "classe", "classe", 'z', "s", 1, "", 1},    // row 9 before row 11
      {"leben", "leben", "leben", '?', "ed", 0, nullptr, 0},  // nothing fits
      {"sing", "<null>", "s", 'g', "ing", 3, "", 0},          // a stem of one character
      {"ing", "<null>", "", 'g', "ing", 3, "", 0},
      {"ed", "<null>", "e", 'V', "d", 1, "", 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    in_word* w = Word(c.word);
    // Null does not mean that nothing changed. "sing" loses "ing", and the stem "s" is too short
    // to look up, yet the key is already cut and the category is 'g'; only the state stays 0. A
    // word without a listed ending, such as "leben", comes back whole with state 0.
    char* result = Analyse(w);
    EXPECT_EQ(Bytes(result), c.result);
    if (result != nullptr) {
      // The result is the caller's own buffer, cut in place, so it lives only as long as the key
      // and is not to be freed.
      EXPECT_EQ(result, key);
    }
    EXPECT_STREQ(key, c.stem);
    EXPECT_EQ(w->cat, c.cat);
    EXPECT_STREQ(finder.ending, c.ending);
    // The length tells whether an ending was taken, not the text: for "leben" the text still reads
    // "ed" although nothing was stripped, and the length is 0.
    EXPECT_EQ(finder.ending_len, c.cat == '?' ? 0 : static_cast<int16_t>(std::strlen(c.ending)));
    EXPECT_EQ(finder.ending_code, c.code);
    EXPECT_EQ(Bytes(finder.ending_gram), Bytes(c.gram));
    EXPECT_EQ(finder.ending_gram2, nullptr);
    EXPECT_EQ(finder.ending_class, 0);
    EXPECT_EQ(finder.flexion, nullptr);
    EXPECT_EQ(w->state, c.state);
    EXPECT_EQ(finder.SetDicMode(), 1);
    // The search goes on even after a null result for a short stem; of the cases tested, only a
    // split "zu" form answers 0.
    EXPECT_EQ(finder.ContinueSearchAfterMorphAnalys(w), 1);
  }
}

TEST_F(Morphology, ZuBehindAListedPrefixSplitsTheWord) {
  struct Case {
    const char* src;
    uint8_t state;
    bool split;
    const char* rest;  // the new record's source
    const char* prefix;
  };
  // clang-format off
  const Case cases[] = {
      {"abzuholen", 0, true, "abholen", "ab"},
      {"Anzufangen", 0, true, "Anfangen", "an"},  // the source keeps its case
      {"aufzugeben", 0, true, "aufgeben", "auf"},
      {"abzuhol", 0, true, "abhol", "ab"},        // five characters more than the prefix
      {"abzuhn", 0, false, nullptr, "ab"},        // four are too few
      {"abholen", 0, false, nullptr, "ab"},       // no "zu" after the prefix
      {"zuholen", 0, false, nullptr, "zu"},       // "zu" itself is the prefix
      {"umzuholen", 0, false, nullptr, nullptr},  // no listed prefix
      {"abzuholen", 1, false, nullptr, nullptr},  // only words of state 0 are split
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.src);
    in_word* w = Word(c.src, c.state);
    // Read before the analysis, because a split puts a new record between w and this one.
    in_word* after = next_word(w);
    // Traced for "abzuholen": the list gives "ab", "zu" follows it, so w shrinks to "zu" and a new
    // record behind it takes "ab" and "holen" joined as "abholen".
    char* result = Analyse(w);
    if (c.prefix == nullptr) {
      // "abzuholen" with state 1 ends here although "ab" is listed: the prefix is not even looked
      // up for such a word, and the item of the case before is cleared.
      EXPECT_EQ(finder.prefix_item, nullptr);
    } else {
      ASSERT_NE(finder.prefix_item, nullptr);
      EXPECT_STREQ(finder.prefix_item->word, c.prefix);
      EXPECT_EQ(finder.prefix_len, static_cast<int16_t>(std::strlen(c.prefix)));
    }
    if (!c.split) {
      EXPECT_NE(w->cat, 'b');
      EXPECT_EQ(next_word(w), after);
      continue;
    }
    // There is no key to look up for w any more: its category 'b' is already settled, and the
    // answer 0 below tells the look-up to leave it.
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(w->cat, 'b');
    EXPECT_STREQ(w->src, "zu");
    EXPECT_EQ(w->srclen, 2);
    EXPECT_EQ(w->state, 1);
    EXPECT_EQ(finder.ContinueSearchAfterMorphAnalys(w), 0);
    in_word* n = next_word(w);
    // Without an insertion this would be the closing boundary, and the checks below would read the
    // wrong record.
    ASSERT_NE(n, after);
    EXPECT_EQ(next_word(n), after);
    EXPECT_EQ(n->kind, 'W');
    EXPECT_EQ(n->cat, '?');
    EXPECT_STREQ(n->src, c.rest);
    EXPECT_EQ(n->srclen, static_cast<int16_t>(std::strlen(c.rest)));
    EXPECT_EQ(n->state, 1);
    EXPECT_EQ(n->mood, 8);
    // The answer depends on the record given, not on the last analysis: 0 for the "zu" record, 1
    // for the rest, which still has to be found in the dictionary.
    EXPECT_EQ(finder.ContinueSearchAfterMorphAnalys(n), 1);
  }
}

// The rest of a split "zu" form at the end of a queue becomes that queue's tail, in the
// queue the caller gave the look-up.
TEST_F(Morphology, ASplitAtTheQueueTailMovesTheTail) {
  const std::string path = library.path() + "/words.dic";
  dic_build_options options;
  std::size_t bad = 0;
  ASSERT_EQ(dic_build_file(path.c_str(), {"abholen*V fetch"}, options, &bad), 0);
  // SetUp opened the finder when there was no dictionary system yet, so it is opened a second time
  // once the dictionary is loaded.
  app.engine.dic_system = CreateDictionarySystem(1, "DEEN");
  ASSERT_NE(app.engine.dic_system, nullptr);
  ASSERT_NE(dic_load(app.engine.dic_system, 1, path.c_str(), 0), nullptr);
  ASSERT_EQ(finder.OpenFinder(&app.engine), 1);

  QUE other;
  // A queue on the stack, set up by hand. No boundary follows the word, so the word itself is the
  // tail when it is split.
  initque(&other);
  in_word* w = enque_word(&other, '?', "abzuholen");
  EXPECT_EQ(finder.FindWords(0, &other), 1);
  in_word* n = next_word(w);
  ASSERT_NE(n, nullptr);
  // If the tail still named w, the next record appended would be linked behind w and the split-off
  // rest would drop out of the queue.
  EXPECT_EQ(other.tail, n);
  EXPECT_EQ(n->next, nullptr);
  // The engine's own queue stays empty: the new record has to go into the queue passed to
  // FindWords, not into the default one.
  EXPECT_EQ(app.engine.sentence_queue.head, nullptr);

  // The local queue's records are released here, before the queue goes out of scope. The finder is
  // closed before the dictionary it searches is destroyed, and the pointer is cleared because app
  // outlives that dictionary.
  clrtrans(&other);
  finder.CloseFinder();
  DestroyDictionarySystem(app.engine.dic_system);
  app.engine.dic_system = nullptr;
}

TEST_F(Morphology, RepeatedPrefixesOfFullLengthRunClean) {
  struct Case {
    const char* prefix;
    const char* src;   // w's source afterwards
    std::size_t rest;  // the length of the split-off rest, 0 for no split
  };
  // Only "zu" is followed by "zu" when it is repeated, so only that word is split. It has kSrcSize
  // - 1 characters and loses two, which leaves kSrcSize - 3.
  const Case cases[] = {{"ab", nullptr, 0}, {"auf", nullptr, 0}, {"zu", "zu", kSrcSize - 3}};
  for (const Case& c : cases) {
    std::string src;
    while (src.size() < kSrcSize - 1) src += c.prefix;
    // Whole prefixes can run past the limit, so the text is cut to the longest source that fits
    // the field with its NUL.
    src.resize(kSrcSize - 1);
    SCOPED_TRACE(src);
    // The record is made from a short word and its source is then filled by hand up to the last
    // byte of the field; srclen has to follow, since the analysis is given that length.
    in_word* w = Word("x");
    std::memcpy(w->src, src.c_str(), src.size() + 1);
    w->srclen = static_cast<int16_t>(src.size());
    Analyse(w);
    in_word* n = next_word(w);
    ASSERT_NE(n, nullptr);
    if (c.rest == 0) {
      EXPECT_EQ(n->kind, 'D');
      EXPECT_STREQ(w->src, src.c_str());
      continue;
    }
    EXPECT_STREQ(w->src, c.src);
    ASSERT_EQ(n->kind, 'W');
    EXPECT_EQ(std::strlen(n->src), c.rest);
    // In a run of "zu" the text is the same whether the first or the second pair is taken out, so
    // dropping the first two characters gives the expected rest.
    EXPECT_EQ(std::string(n->src), src.substr(2));
    // The rest has state 1 and is not split again.
    Analyse(n);
    EXPECT_EQ(next_word(n)->kind, 'D');
    EXPECT_EQ(finder.prefix_item, nullptr);
  }
}

// The look-up driver reaches the German finder's hooks: a stem after a stripped ending,
// and the two records of a "zu" form.
TEST_F(Morphology, TheLookUpFindsStemsAndSplitsZuForms) {
  const std::string path = library.path() + "/words.dic";
  dic_build_options options;
  std::size_t bad = 0;
  // Neither "makes" nor "abzuholen" is a headword here, so each can be found only through the
  // analysis.
  ASSERT_EQ(dic_build_file(path.c_str(), {"make*V machen", "abholen*V fetch"}, options, &bad), 0);
  app.engine.dic_system = CreateDictionarySystem(1, "DEEN");
  ASSERT_NE(app.engine.dic_system, nullptr);
  ASSERT_NE(dic_load(app.engine.dic_system, 1, path.c_str(), 0), nullptr);
  ASSERT_EQ(finder.OpenFinder(&app.engine), 1);

  in_word* makes = Word("makes");
  in_word* zu = Word("abzuholen");
  EXPECT_EQ(finder.FindWords(0, nullptr), 1);

  // The ending "s" first gives the word the category 'z'; the headword's 'V' then corrects it to
  // 'V', as in the "makes" case of the MorphCorr test.
  EXPECT_EQ(makes->cat, 'V');
  EXPECT_STREQ(makes->lemma, "make");
  EXPECT_STREQ(makes->tr_text, "machen");

  EXPECT_EQ(zu->cat, 'b');
  EXPECT_STREQ(zu->src, "zu");
  // The rest was inserted while the look-up was running, and the same pass went on to it and found
  // its entry.
  in_word* rest = next_word(zu);
  ASSERT_NE(rest, nullptr);
  EXPECT_STREQ(rest->src, "abholen");
  EXPECT_EQ(rest->cat, 'V');
  // Only this bit is tested, since the entry's grammar has been attached by now; straight after a
  // split the mood is exactly 8.
  EXPECT_EQ(rest->mood & 8, 8);
  EXPECT_STREQ(rest->tr_text, "fetch");

  finder.CloseFinder();
  DestroyDictionarySystem(app.engine.dic_system);
  app.engine.dic_system = nullptr;
}

// A word of three letters goes through the ending analysis too: its stem has two.
TEST_F(Morphology, AThreeLetterWordIsFoundThroughItsEnding) {
  const std::string path = library.path() + "/words.dic";
  dic_build_options options;
  std::size_t bad = 0;
  ASSERT_EQ(dic_build_file(path.c_str(), {"ad*N Anzeige"}, options, &bad), 0);
  app.engine.dic_system = CreateDictionarySystem(1, "DEEN");
  ASSERT_NE(app.engine.dic_system, nullptr);
  ASSERT_NE(dic_load(app.engine.dic_system, 1, path.c_str(), 0), nullptr);
  ASSERT_EQ(finder.OpenFinder(&app.engine), 1);

  in_word* ads = Word("ads");
  // "ads" loses "s" and leaves "ad". Two characters are enough, whereas the one-letter stem of
  // "sing" is refused.
  EXPECT_EQ(finder.FindWords(0, nullptr), 1);
  EXPECT_EQ(ads->cat, 'N');
  EXPECT_STREQ(ads->lemma, "ad");
  EXPECT_STREQ(ads->tr_text, "Anzeige");

  finder.CloseFinder();
  DestroyDictionarySystem(app.engine.dic_system);
  app.engine.dic_system = nullptr;
}

TEST(MorphologyParticiple, RestoreGeParticiple) {
  struct Case {
    const char* word;
    int16_t result;
    const char* after;
  };
  // The leading "ge" goes and an infinitive ending is added: "gemach" becomes "mach" and then
  // "machen", while stems in "er" and "el" take only "n", as in "wandern" and "sammeln". Words
  // that are not rewritten stay untouched, among them "Gemach" with its capital.
  const Case cases[] = {
      {"gemach", 1, "machen"},    {"gekauf", 1, "kaufen"}, {"gewander", 1, "wandern"},
      {"gesammel", 1, "sammeln"}, {"gelob", 1, "loben"},   {"geht", 0, "geht"},
      {"machen", 0, "machen"},    {"Gemach", 0, "Gemach"}, {"", 0, ""},
  };
  CDeFinder finder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // The word is rewritten in place, so it needs a writable buffer. Two letters go and at most
    // two are added in these cases, so the text does not grow.
    char word[32];
    std::strcpy(word, c.word);
    EXPECT_EQ(finder.RestoreGeParticiple(word), c.result);
    EXPECT_STREQ(word, c.after);
  }
  EXPECT_EQ(finder.RestoreGeParticiple(nullptr), 0);
}

TEST(MorphologyParticiple, EndsWithStemCluster) {
  struct Case {
    const char* word;
    uint8_t result;
  };
  // The answer is the last letter of the cluster, not a mere flag: "ordn" gives 'n' and "atm"
  // gives 'm'. The comparison is for small letters only, so "BAD" gives 0, and a single letter is
  // too short to match.
  const Case cases[] = {{"bad", 'd'},  {"ordn", 'n'}, {"atm", 'm'},   {"oefn", 'n'},
                        {"regn", 'n'}, {"widm", 'm'}, {"rechn", 'n'}, {"mach", 0},
                        {"lauf", 0},   {"BAD", 0},    {"", 0},        {"n", 0}};
  CDeFinder finder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(finder.EndsWithStemCluster(c.word), c.result);
  }
}

TEST(MorphologyCategories, IsSynMorphOk) {
  struct Case {
    uint8_t end_cat;
    int16_t code;
    const char* accepted;  // headword categories answering 1
  };
  // The code matters as much as the ending's category: after a 'z' ending a noun headword 'N' is
  // accepted with code 1 but refused with code 2.
  const Case cases[] = {
      {'d', 3, "AdIEeG"},   {'d', 2, "AdIEeGNZ"},   {'a', 2, "AdIEeGNZ"},    {'A', 1, "VZEeI"},
      {'G', 2, "VzZdAev"},  {'g', 3, "VzZe"},       {'z', 2, "IVZeh"},       {'z', 3, "AdVZeh"},
      {'z', 4, "VZeh"},     {'z', 1, "AdGNEeIhVZ"}, {'z', 14, "AdGNEeIhVZ"}, {'E', 2, "VZeh"},
      {'Z', 1, "VZhEeAdN"}, {'n', 3, "NZEeGAd"},    {'N', 2, "NZEeGAd"},     {'V', 1, ""},
      {'D', 2, ""},         {'?', 0, ""},
  };
  const std::string all = "ABDEGINVZabdeghnvz#?";
  CDeFinder finder;
  for (const Case& c : cases) {
    // The code is not an argument: IsSynMorphOk reads it from the finder, where the ending
    // analysis leaves it, so it has to be set before the call.
    finder.ending_code = c.code;
    for (char d : all) {
      SCOPED_TRACE(std::string(1, static_cast<char>(c.end_cat)) + " code " + std::to_string(c.code) +
                   " headword " + d);
      // Each letter of the full set is tried, so a headword category missing from the accepted
      // string must be refused; an empty string means that all of them are refused.
      const int16_t expected = std::strchr(c.accepted, d) != nullptr ? 1 : 0;
      EXPECT_EQ(finder.IsSynMorphOk(static_cast<uint8_t>(d), c.end_cat), expected);
    }
  }
  // "G" takes any headword when the code is not 2.
  finder.ending_code = 3;
  for (char d : all) EXPECT_EQ(finder.IsSynMorphOk(static_cast<uint8_t>(d), 'G'), 1);
  // 0xEA is not among the letters tried above; the open rule holds for category bytes beyond ASCII
  // too.
  EXPECT_EQ(finder.IsSynMorphOk(0xEA, 'G'), 1);
}

TEST_F(Morphology, WordMorphFlexFoundChecksTheRestAgainstTheFlexionList) {
  struct Case {
    uint8_t end_cat;
    int16_t code;
    const char* body;
    const char* rest;
    // -1 refuses the rest, 0 accepts a bare stem where the ending has no flexion list, 2 means the
    // empty item of a list matched, and 3 a non-empty item. The flexion is set only for 2 and 3.
    int16_t result;
    const char* flexion;
  };
  // clang-format off
  const Case cases[] = {
      {'z', 1, "V machen", "", 2, ""},   {'z', 1, "V", "en", 3, "en"},
      {'z', 1, "V", "n", 3, "n"},        {'z', 1, "V", "es", -1, nullptr},
      {'z', 1, "V", "ess", -1, nullptr},  // "e" matches its start, not its length
      {'z', 4, "V", "", -1, nullptr},     // code 4 has no empty item
      {'z', 4, "V", "ten", 3, "ten"},    {'n', 3, "N", "\xE1", 3, "\xE1"},
      {'n', 3, "N", "ss", 3, "ss"},      {'n', 1, "N", "ss", -1, nullptr},
      {'n', 1, "N", "s", 3, "s"},        {'N', 2, "N", "nis", 3, "nis"},
      {'N', 1, "N", "", 0, nullptr},  // no list: only the bare stem
      {'N', 1, "N", "s", -1, nullptr},   {'a', 2, "A", "e", 3, "e"},
      {'a', 2, "A", "er", -1, nullptr},  {'a', 1, "A", "er", 3, "er"},
      {'d', 3, "A", "ned", 3, "ned"},    {'G', 1, "V", "ing", 3, "ing"},
      {'V', 1, "V", "ess", 3, "ess"},    {'D', 2, "D", "", 0, nullptr},
      {'D', 2, "D", "x", -1, nullptr},   {'z', 1, "$V[model]", "", -1, nullptr},  // a model entry
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.end_cat)) + " " + c.rest);
    finder.ending_code = c.code;
    // Cleared before each call, so that a null afterwards proves that a refused rest set nothing;
    // the flexion of the case before would hide that.
    finder.flexion = nullptr;
    // The body counts as well: with the same category, code and empty rest, "V machen" gives 2 and
    // the model entry "$V[model]" gives -1.
    EXPECT_EQ(finder.WordMorphFlexFound(c.end_cat, c.body, c.rest, "stem"), c.result);
    EXPECT_EQ(Bytes(finder.flexion), Bytes(c.flexion));
  }
}

TEST_F(Morphology, MorphCorrCorrectsTheCategoryAfterAnEnding) {
  struct Case {
    const char* name;
    // The category of the headword found, as against the one the ending suggested, which follows.
    // Neither wins outright: "z noun" takes the headword's 'N', while "G code 2 verb" ends as 'A',
    // which is neither of the two.
    uint8_t dic_cat;
    uint8_t end_cat;
    int16_t code;
    const char* gram;
    const char* flexion;
    const char* ending;
    int16_t ending_class;
    int16_t accent;
    // The source is read too: "Machen" and "ordnen" differ in nothing else here, yet the first
    // gets mood 2 and the second mood 0.
    const char* src;
    uint8_t cat;
    uint8_t tense, number, cases, person, mood, link;
  };
  // clang-format off
  const Case cases[] = {
      {"makes", 'V', 'z', 1, "", "", "s", 0, 0, "makes", 'V', 0, 0, 0, 0, 0, 0},
      {"z noun", 'N', 'z', 1, "", "", "s", 0, 0, "x", 'N', 0, 0, 0, 0, 0, 0},
      {"z Z bare", 'Z', 'z', 1, "", "", "s", 0, 0, "x", 'N', 0, 0, 0, 0, 0, 0},
      {"z Z flexion", 'Z', 'z', 1, "", "en", "s", 0, 0, "x", 'V', 0, 0, 0, 0, 0, 0},
      {"z code 10", 'V', 'z', 10, "", "", "s", 0, 0, "x", 'V', 0, 0, 0, 1, 0, 0},
      {"z code 14 noun", 'N', 'z', 14, "", "", "s", 0, 0, "x", 'N', 0, 0, 2, 0, 0, 0},
      {"z h", 'h', 'z', 12, "", "", "s", 0, 1, "x", 'V', 1, 1, 0, 3, 2, 0},
      {"z adjective", 'E', 'z', 1, "", "", "s", 0, 0, "x", 'A', 0, 0, 0, 0, 0, 0},
      {"z code 2 I", 'I', 'z', 2, "", "", "s", 0, 0, "x", 'A', 0, 0, 0, 0, 0, 0},
      {"z code 3 A", 'A', 'z', 3, "", "", "s", 0, 0, "x", 'A', 2, 0, 0, 0, 0, 'a'},
      {"z code 4", 'V', 'z', 4, "", "t", "s", 0, 1, "x", 'V', 1, 0, 0, 2, 2, 0},
      {"z code 4 d", 'V', 'z', 4, "", "d", "s", 0, 1, "x", 'V', 0, 0, 0, 2, 0, 0},
      {"z code 2 en", 'V', 'z', 2, "", "", "s", 0, 0, "Machen", 'V', 0, 0, 0, 2, 2, 0},
      {"z code 2 cluster", 'V', 'z', 2, "", "", "s", 0, 0, "ordnen", 'V', 0, 0, 0, 2, 0, 0},
      {"d adjective", 'A', 'd', 3, "2", "", "est", 0, 0, "x", 'A', 2, 0, 0, 0, 0, 'a'},
      {"d own", 'd', 'd', 3, "2", "", "est", 0, 0, "x", 'A', 2, 0, 0, 0, 0, 0},
      {"a noun", 'N', 'a', 2, "2", "", "'s", 0, 0, "x", 'N', 2, 1, 0, 0, 0, 0},
      {"a verb", 'V', 'a', 2, "1", "", "er", 0, 0, "x", 'a', 1, 0, 0, 0, 0, 0},
      {"A", 'V', 'A', 24, "", "", "x", 0, 0, "x", 'A', 1, 0, 4, 0, 0, 0},
      {"G code 2", 'N', 'G', 2, "", "", "x", 0, 0, "x", 'N', 0, 0, 0, 0, 0, 0},
      {"G code 2 verb", 'V', 'G', 2, "", "", "x", 0, 0, "x", 'A', 0, 0, 0, 0, 0, 0},
      {"g noun", 'N', 'g', 3, "", "ing", "ing", 0, 0, "x", 'N', 0, 0, 0, 0, 0, 0},
      {"g verb", 'V', 'g', 3, "", "ing", "ing", 0, 0, "x", 'g', 0, 0, 0, 0, 0, 0},
      {"E participle", 'V', 'E', 20, "", "", "ed", 'E', 0, "x", 'E', 0, 0, 0, 0, 0, 0},
      {"E verb", 'V', 'E', 2, "", "", "ed", 0, 0, "x", 'V', 0, 0, 0, 3, 0, 0},
      {"E etet", 'V', 'E', 2, "", "", "etet", 0, 0, "x", 'V', 1, 1, 0, 2, 0, 0},
      {"E h", 'h', 'E', 2, "", "", "ed", 0, 0, "x", 'V', 1, 1, 0, 2, 0, 0},
      {"Z noun", 'N', 'Z', 1, "", "", "s", 0, 0, "x", 'N', 0, 0, 0, 0, 0, 0},
      {"Z verb bare", 'V', 'Z', 1, "", nullptr, "en", 0, 0, "x", 'V', 0, 1, 0, 1, 0, 0},
      {"Z verb flexion", 'V', 'Z', 1, "", "t", "s", 0, 0, "x", 'V', 1, 0, 0, 3, 0, 0},
      {"n noun", 'N', 'n', 2, "002", "", "ens", 0, 0, "x", 'N', 0, 0, 2, 0, 0, 0},
      {"n adjective", 'A', 'n', 3, "002", "", "sses", 0, 0, "x", 'A', 0, 0, 0, 0, 0, 0},
      {"other", 'N', 'D', 2, "", "", "ly", 0, 0, "x", 'D', 0, 0, 0, 0, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new record for each case, so that a field MorphCorr leaves alone shows its starting value
    // and not that of the case before.
    in_word* w = enque_word(&app.engine.sentence_queue, '?', c.src);
    w->cat = c.end_cat;
    // In a look-up the code, the grammar and the ending come from MorphAnalys and the flexion from
    // WordMorphFlexFound. Here they are set by hand, all of them each time, because the one finder
    // serves all the cases.
    finder.ending_code = c.code;
    finder.ending_gram = c.gram;
    finder.flexion = c.flexion;
    std::strcpy(finder.ending, c.ending);
    finder.ending_len = static_cast<int16_t>(std::strlen(c.ending));
    finder.ending_class = c.ending_class;
    finder.accent = c.accent;
    EXPECT_EQ(finder.MorphCorr(c.dic_cat, c.end_cat, w, "headword"), c.cat);
    // The corrected category is both returned and stored in the record; the two must agree.
    EXPECT_EQ(w->cat, c.cat);
    EXPECT_EQ(w->tense, c.tense);
    EXPECT_EQ(w->number, c.number);
    EXPECT_EQ(w->cases, c.cases);
    EXPECT_EQ(w->person, c.person);
    EXPECT_EQ(w->mood, c.mood);
    EXPECT_EQ(w->link, c.link);
  }
}

TEST(MorphologyCategories, MorphCorr1AndWcMorphCorr) {
  CDeFinder finder;
  struct Case1 {
    uint8_t cat;
    int16_t accent;
    uint8_t cat_after;
    uint8_t mood;
  };
  // The accent decides for 'Z': with 2 the category becomes 'N', with 0 it stays '?'. The
  // verb-like rows with accent 1 keep '?' and get mood 2 instead.
  const Case1 cases1[] = {{'N', 1, 'N', 0}, {'Z', 2, 'N', 0}, {'Z', 0, '?', 0}, {'V', 1, '?', 2},
                          {'h', 1, '?', 2}, {'Y', 1, '?', 2}, {'A', 1, '?', 0}};
  for (const Case1& c : cases1) {
    in_word w{};
    w.cat = '?';
    w.gender = 0;
    finder.MorphCorr1(c.cat, c.accent, &w);
    EXPECT_EQ(w.cat, c.cat_after);
    EXPECT_EQ(w.mood, c.mood);
    EXPECT_EQ(w.gender, 0);  // the base's gender rule is not kept
  }

  struct Case2 {
    uint8_t cat;
    uint8_t other;
    uint8_t result;
    uint8_t number;
  };
  // 'n' becomes 'N' with the number set to 1. The other category can turn a 'V' into 'N', but it
  // does not touch an 'A'.
  const Case2 cases2[] = {{'n', 'V', 'N', 1}, {'V', 'N', 'N', 0}, {'V', 'V', 'V', 0},
                          {'V', 'X', 'V', 0}, {'V', 'z', 'V', 0}, {'A', 'N', 'A', 0}};
  for (const Case2& c : cases2) {
    in_word w{};
    EXPECT_EQ(finder.WcMorphCorr(c.cat, &w, c.other, 0, 0, 0), c.result);
    EXPECT_EQ(w.number, c.number);
  }
}

TEST(MorphologyCategories, UnknownWords) {
  struct Case {
    const char* src;
    uint8_t cat;
  };
  // The first byte is a capital A umlaut, so the test for a capital has to know the code page's
  // letters; an ASCII test would miss it.
  const char* const apfel =
      "\x8E"
      "pfel";  // code page 850
  // A capital followed by small letters makes a noun, but a word all in capitals does not. Doubled
  // letters give '#' only while the whole word is made of pairs: "aabb" does, "aabbc" does not.
  const Case cases[] = {{"Haus", 'N'},  {apfel, 'N'},  {"aa", '#'}, {"aabb", '#'},
                        {"aabbc", '?'}, {"HAUS", '?'}, {"x", '?'},  {"haus", '?'}};
  CDeFinder finder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.src);
    // With no queue given the record belongs to the test, which releases it at the end of the
    // loop.
    in_word* w = enque_word(nullptr, '?', c.src);
    finder.DefUnknownWord(w);
    EXPECT_EQ(w->cat, c.cat);
    EXPECT_EQ(w->scat, c.cat);
    EXPECT_EQ(w->ecat, c.cat);
    EXPECT_EQ(w->person, 3);
    EXPECT_EQ(w->gender, 1);
    release_record(w);
  }
}

TEST(MorphologyAccents, ConvertAccentFoldsEAcute) {
  struct Case {
    const char* from;
    const char* to;
    int16_t count;
  };
  const char* const cafe = "caf\x82";
  const char* const ete =
      "\x82"
      "t"
      "\x82";
  // The literal is split because a hex escape takes in all the hex digits that follow it: written
  // together, the "e" would become part of the escape.
  const char* const capital =
      "\x90"
      "t"
      "\x82"
      "e";  // only the small e acute folds
  const char* const capital_folded =
      "\x90"
      "tee";
  const Case cases[] = {
      {cafe, "cafe", 1}, {ete, "ete", 2}, {capital, capital_folded, 1}, {"", "", 0}, {"haus", "haus", 0}};
  CDeFinder finder;
  for (const Case& c : cases) {
    char to[16];
    // Filled with other characters, so that the comparison fails unless the function writes the
    // closing NUL itself.
    std::memset(to, 'x', sizeof to);
    EXPECT_EQ(finder.ConvertAccent(c.from, to), c.count);
    EXPECT_STREQ(to, c.to);
  }
  char to[4] = "abc";
  EXPECT_EQ(finder.ConvertAccent(nullptr, to), 0);
  EXPECT_STREQ(to, "");
  // Without a target the accents are only counted.
  EXPECT_EQ(finder.ConvertAccent("\x82"
                                 "\x82",
                                 nullptr),
            2);
}

class GrammarAttach : public Morphology {
 protected:
  // Unlike Word, it adds no closing boundary: the grammar attach is called on the record directly.
  in_word* Article(const char* src) {
    in_word* w = enque_word(&app.engine.sentence_queue, '?', src);
    return w;
  }
  std::string Attach(in_word* w, const char* body, uint8_t cat, int16_t again = 0) {
    // GetGram gets a writable copy of the body, which must fit the entry buffer. Its result is
    // turned into a string at once, since the next call overwrites that buffer.
    std::strcpy(text, body);
    char* rest = finder.GetGram(text, w, cat, again);
    return rest != nullptr ? std::string(rest) : "<null>";
  }
  char text[kEntryBufSize];
};

TEST_F(GrammarAttach, CategoriesAndTranslations) {
  struct Case {
    // Letters before the blank are grammar and go into syn behind the category ("Wx house" gives
    // "NWx"), and the translation follows the blank. A leading "=" marks a literal translation and
    // sets the link to '='.
    const char* body;
    uint8_t cat;
    // Some categories are rewritten on the way: 'n' becomes 'N' with number 1, 'z' becomes 'Z',
    // 'h' becomes 'V' and 'F' becomes 'E'. The first byte of syn is the rewritten one.
    uint8_t cat_after, scat, ecat;
    uint8_t number, person, cases, tense;
    // The state does not simply follow the text: " #abc" leaves "abc" in the translation with
    // state 0, while an ordinary translation gives 3.
    uint8_t link, link2, state;
    const char* tr_text;
    const char* syn;
  };
  // clang-format off
  const Case cases[] = {
      {" house", 'N', 'N', 0, 0, 0, 0, 0, 0, 0, 0, 3, "house", "N"},
      {" houses", 'n', 'N', 0, 0, 1, 0, 0, 0, 0, 0, 3, "houses", "N"},
      {" make", 'z', 'Z', 0, 'V', 1, 3, 8, 0, 0, 0, 3, "make", "Z"},
      {" make", 'v', 'V', 0, 'V', 0, 3, 8, 0, 0, 0, 3, "make", "V"},
      {" have", 'h', 'V', 'V', 'V', 0, 0, 8, 1, 0, 0, 3, "have", "V"},
      {" made", 'F', 'E', 'E', 'V', 0, 0, 8, 1, 0, 'n', 3, "made", "E"},
      {" go", 'V', 'V', 0, 'V', 0, 0, 8, 0, 0, 0, 3, "go", "V"},
      {" it", 'U', 'U', 0, 0, 0, 3, 8, 0, 0, 0, 3, "it", "U"},
      {" big", 'a', 'a', 0, 0, 0, 0, 0, 0, 'a', 0, 3, "big", "a"},
      {" of", 'y', 'y', 0, 0, 0, 0, 2, 0, 0, 0, 3, "of", "y"},
      {" x", 0xEA, 0xEA, 0, 0, 0, 0, 8, 1, 0, 0, 3, "x", "\xEA"},
      {" #abc", '#', '#', 0, 0, 0, 3, 0, 0, 0, 0, 0, "abc", "#"},
      {"=thing", 'N', 'N', 0, 0, 0, 0, 0, 0, '=', 0, 3, "thing", "N"},
      {"=", 'N', 'N', 0, 0, 0, 0, 0, 0, '=', 0, 0, "", "N"},
      {"Wx house", 'N', 'N', 0, 0, 0, 0, 0, 0, 0, 0, 3, "house", "NWx"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    in_word* w = Article("Wort");
    Attach(w, c.body, c.cat);
    EXPECT_EQ(w->cat, c.cat_after);
    EXPECT_EQ(w->scat, c.scat);
    EXPECT_EQ(w->ecat, c.ecat);
    EXPECT_EQ(w->number, c.number);
    EXPECT_EQ(w->person, c.person);
    EXPECT_EQ(w->cases, c.cases);
    EXPECT_EQ(w->tense, c.tense);
    EXPECT_EQ(w->link, c.link);
    EXPECT_EQ(w->link2, c.link2);
    EXPECT_EQ(w->state, c.state);
    EXPECT_STREQ(w->tr_text, c.tr_text);
    EXPECT_STREQ(reinterpret_cast<const char*>(w->syn), c.syn);
  }
}

TEST_F(GrammarAttach, BracketedGrammar) {
  in_word* w = Article("Wort");
  EXPECT_EQ(Attach(w, "[]house", 'N'), "house");
  EXPECT_EQ(w->cat, 'N');
  EXPECT_EQ(w->syn[0], 'N');
  EXPECT_STREQ(w->tr_text, "house");
  EXPECT_EQ(w->state, 3);

  // The category the record already has wins over the one given.
  w = Article("Wort");
  // The first record still had '?' and took the given 'N'; this one is already decided before the
  // attach.
  w->cat = 'A';
  Attach(w, "[]big", 'N');
  EXPECT_EQ(w->cat, 'A');
  EXPECT_STREQ(w->tr_text, "big");

  // A translation already at the cursor stays.
  w = Article("Wort");
  std::strcpy(w->tr_text, "kept");
  Attach(w, "[]house", 'N');
  EXPECT_STREQ(w->tr_text, "kept");
}

TEST_F(GrammarAttach, SecondArticlesAndModes) {
  // A second article keeps the category and a translation already there.
  in_word* w = Article("Wort");
  Attach(w, " house", 'N');
  Attach(w, " home", 'V', 1);
  EXPECT_EQ(w->cat, 'N');
  // A body of category 'V' attached for the first time sets the cases to 8, so the 0 shows that
  // nothing of the second article's grammar was taken.
  EXPECT_EQ(w->cases, 0);
  EXPECT_STREQ(w->tr_text, "house");
  EXPECT_EQ(w->state, 3);

  // Without translations attached only the categories are set.
  app.engine.settings.mode_letter = 1;
  w = Article("Wort");
  Attach(w, " house", 'n');
  EXPECT_EQ(w->cat, 'N');
  // The number still follows from the category 'n', although no text is attached and the state
  // stays 0.
  EXPECT_EQ(w->number, 1);
  EXPECT_STREQ(w->tr_text, "");
  EXPECT_EQ(w->state, 0);
  // Put back at once, because the cases below expect translations to be attached again.
  app.engine.settings.mode_letter = 0;

  // A combination word keeps its literal translation text.
  w = Article("Wort");
  w->link = 'w';
  std::strcpy(w->tr_text, "kept");
  Attach(w, "=thing", 'N');
  EXPECT_STREQ(w->tr_text, "kept");
  // The text is protected, but the link is not: 'w' gives way to '='. The apostrophe case below is
  // the reverse.
  EXPECT_EQ(w->link, '=');

  // An apostrophe link stays.
  w = Article("Wort");
  w->link = '\'';
  Attach(w, "=thing", 'N');
  EXPECT_EQ(w->link, '\'');
  EXPECT_STREQ(w->tr_text, "thing");
}

TEST_F(GrammarAttach, LiteralTranslations) {
  char spelled[4 * kSrcSize + 1] = "";
  xliterate(spelled, "London", 1);
  // The expected text is made at run time. Were it empty, the comparisons below would pass for a
  // translation that was never written.
  ASSERT_NE(spelled[0], '\0');

  app.engine.settings.literal_mode = 1;
  in_word* w = Article("London");
  // With literal_mode 0 the same body leaves an empty translation and state 0; here the source
  // word itself fills the gap.
  Attach(w, "=", 'N');
  EXPECT_STREQ(w->tr_text, spelled);  // the source spelled in Cyrillic letters
  EXPECT_EQ(w->state, 3);
  EXPECT_EQ(w->link, '=');
  EXPECT_EQ(w->tr_cur, w->tr_text);

  // A Cyrillic translation is copied.
  const char* const cyrillic =
      "\xAC"
      "\xAE"
      "\xE1";
  const std::string literal = std::string("=") + cyrillic;
  w = Article("Moskau");
  Attach(w, literal.c_str(), 'N');
  EXPECT_STREQ(w->tr_text, cyrillic);

  w = Article("London");
  Attach(w, "=London", 'N');
  // Latin text after "=" is spelled out like the source word, whereas the Cyrillic one above was
  // taken over as it stands.
  EXPECT_STREQ(w->tr_text, spelled);

  // A translation text that begins with "=" is rewritten in place.
  app.engine.settings.literal_mode = 0;
  w = Article("Wort");
  std::strcpy(w->tr_text, "=given");
  Attach(w, " house", 'N');
  // The text already in the record wins over "house" and only loses its "=". The link stays 0,
  // since the mark did not come from the entry's body.
  EXPECT_STREQ(w->tr_text, "given");
  EXPECT_EQ(w->state, 3);
  EXPECT_EQ(w->link, 0);
}

TEST_F(GrammarAttach, LongTextsAreCutToTheTranslation) {
  const std::string long_text(300, 't');
  // The three body forms, plain, bracketed and literal, must each keep to the same limit.
  for (const std::string& body : {" " + long_text, "[]" + long_text, "=" + long_text}) {
    SCOPED_TRACE(body.substr(0, 3));
    in_word* w = Article("Wort");
    Attach(w, body.c_str(), 'N');
    // One byte of the field is left for the closing NUL.
    EXPECT_EQ(std::string(w->tr_text), long_text.substr(0, kTrTextSize - 1));
  }

  // A cursor inside the translation writes only to the end of tr_text.
  in_word* w = Article("Wort");
  std::memset(w->tr_text, 'a', 200);
  w->tr_text[200] = '\0';
  w->tr_cur = w->tr_text + 201;
  Attach(w, ("[]" + long_text).c_str(), 'N');
  // The cursor stands at 201, which leaves kTrTextSize - 201 bytes; one of them is the NUL, so
  // kTrTextSize - 202 characters fit.
  EXPECT_EQ(std::string(w->tr_cur), long_text.substr(0, kTrTextSize - 202));
}

}  // namespace
}  // namespace pexora
