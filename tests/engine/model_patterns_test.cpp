// The dictionary models of the words of a sentence: kept by the look-up from a fixture
// dictionary and applied by the parser (the earliest match, the condition letters, the
// look-up word and its body, malformed models), and released at the end of the pass.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/de_en_engine.h"
#include "engine/rules/rule_actions.h"
#include "kernel/dictionary_builder.h"
#include "kernel/dictionary_system.h"
#include "kernel/text.h"
#include "kernel/word_record.h"
#include "tests/support/queue_checks.h"
#include "tests/support/rule_rows.h"
#include "tests/support/run_program.h"

namespace pexora {
namespace {

using testing_support::SetBit;
using testing_support::SetTranslation;
using testing_support::Sound;
using testing_support::temp_dir;

// An engine opened on an application whose only dictionary is compiled from the lines
// given; sentences are looked up by the engine's finder, which keeps the models.
class ModelDictionary : public ::testing::Test {
 protected:
  ModelDictionary() {
    app.ClearSettings();
    app.SetDefaults();
    app.SetLibraryDir(PEXORA_SOURCE_DIR "/data/lib");
    app.dic_system = CreateDictionarySystem(1, "DEEN");
  }
  ~ModelDictionary() override {
    engine.CloseEngine();
    clrtrans(&app.sentence_queue);
    DestroyDictionarySystem(app.dic_system);
    app.dic_system = nullptr;
  }

  void Load(std::vector<std::string> lines) {
    dic_build_options options;
    options.letters = 43;
    std::size_t bad = 0;
    const std::string path = dir.file("models.dic");
    ASSERT_EQ(dic_build_file(path.c_str(), std::move(lines), options, &bad), 0);
    ASSERT_NE(dic_load(app.dic_system, 1, path.c_str(), 0), nullptr);
    ASSERT_EQ(engine.OpenEngine(&app), 1);
  }

  // A boundary, the words at their places in the line, a boundary; looked up.
  void LookUp(const std::vector<std::string>& words) {
    clrtrans(&app.sentence_queue);
    QUE* q = &app.sentence_queue;
    enque_dlm(q, '*', '*');
    int16_t pos = 0;
    for (const std::string& text : words) {
      enque_word(q, '?', text.c_str())->pos = pos;
      pos = static_cast<int16_t>(pos + text.size() + 1);
    }
    enque_dlm(q, '*', '*');
    engine.CFinder::FindWords(0, nullptr);
    engine.Rebuild();
  }

  in_word* W(int i) { return engine.words[i]; }
  std::string Categories() {
    std::string s;
    for (que_node* n = app.sentence_queue.head; n != nullptr; n = n->next) {
      s += static_cast<char>(static_cast<in_word*>(n)->cat);
    }
    return s;
  }
  bool NoModelsLeft() {
    for (que_node* n = app.sentence_queue.head; n != nullptr; n = n->next) {
      const auto* w = static_cast<in_word*>(n);
      if (w->models != nullptr || w->model_count != 0) return false;
    }
    return true;
  }

  temp_dir dir;
  char program[8] = "pexora";
  char* args[2] = {program, nullptr};
  CEngine app{1, args};
  CDeEnEngine engine;
};

const std::vector<std::string> kWords = {
    "make*V[]machen", "the*T[]der", "tea*N[]Tee", "hot*A[]heiss", "on*P[]auf", "bare*", "short*X",
};

std::vector<std::string> With(std::vector<std::string> lines) {
  lines.insert(lines.end(), kWords.begin(), kWords.end());
  return lines;
}

TEST_F(ModelDictionary, TheLookUpKeepsTheModelsThatDoNotMatchLiterally) {
  Load(With({"make TN*$V`first`", "make <$>A*$V`second`", "make the tea*Vtea-making"}));
  LookUp({"make", "the", "hot", "tea"});
  in_word* make = W(1);
  ASSERT_NE(make->models, nullptr);
  // The two models in dictionary order; the combination did not match and is no model.
  ASSERT_EQ(make->model_count, 2);
  EXPECT_STREQ(make->models[0].pattern, "<$>A");
  EXPECT_STREQ(make->models[1].pattern, "TN");
  EXPECT_STREQ(make->models[1].action, "V`first`");
}

// Of the models that match, the one whose match ends earliest; on a tie the one met first.
TEST_F(ModelDictionary, TheEarliestMatchIsChosen) {
  Load(With({"make <$>A*$Vlate", "make T<$>N*$Vtied first", "make TN*$Vtied second", "make TNA*$Vlate too"}));
  LookUp({"make", "the", "tea", "hot"});
  ASSERT_EQ(W(1)->model_count, 4);
  engine.ApplyModelPatterns();
  EXPECT_STREQ(W(1)->tr_cur, "tied first");
  EXPECT_EQ(W(1)->cat, 'V');
  EXPECT_TRUE(NoModelsLeft());
}

TEST_F(ModelDictionary, TheHeadSetsTheCategoryAndTheTranslation) {
  Load(With({"make TN*$Abrew"}));
  LookUp({"make", "the", "tea"});
  engine.ApplyModelPatterns();
  EXPECT_EQ(W(1)->cat, 'A');
  EXPECT_EQ(W(1)->scat, 'V');
  EXPECT_EQ(engine.cats[1], 'A');
  EXPECT_STREQ(W(1)->tr_cur, "brew");
}

// A replacement over the matched words; a blank there deletes a word, which stays in
// the view until the next rebuild.
TEST_F(ModelDictionary, TheReplacementRewritesTheMatchedWords) {
  Load(With({"make TN*$?brew\\ N"}));
  LookUp({"make", "the", "tea"});
  EXPECT_EQ(engine.ApplyModelPatterns(), 1);
  EXPECT_EQ(Categories(), "*V N*");
  EXPECT_STREQ(W(1)->tr_cur, "brew");
  engine.Rebuild();
  EXPECT_EQ(Categories(), "*VN*");
  EXPECT_TRUE(Sound(app.sentence_queue));
}

TEST_F(ModelDictionary, AFalseConditionAppliesNothingButKeepsTheLookUpWord) {
  Load(With({"make TN*$Abrew\\@P\\a\\tea"}));
  LookUp({"make", "the", "tea"});
  engine.ApplyModelPatterns();
  EXPECT_EQ(Categories(), "*VTN*");
  EXPECT_STREQ(W(1)->tr_cur, "machen");
  ASSERT_NE(W(1)->lemma, nullptr);
  EXPECT_STREQ(W(1)->lemma, "tea");
  EXPECT_TRUE(NoModelsLeft());
}

TEST_F(ModelDictionary, TheLookUpWordGivesGrammarAndTranslation) {
  struct Case {
    const char* line;
    unsigned char cat;
    const char* translation;
    const char* lemma;
  };
  // clang-format off
  const Case cases[] = {
      // An empty head keeps the category and takes the entry's translation.
      {"make TN*$\\\\x\\tea", 'V', "Tee", "tea"},
      // A category alone changes it first, then the entry's grammar is read.
      {"make TN*$N\\\\x\\tea", 'N', "Tee", "tea"},
      // A head text wins over the entry found.
      {"make TN*$?own\\\\x\\tea", 'V', "own", "tea"},
      // Not found: the word keeps its translation, and the new headword.
      {"make TN*$\\\\x\\coffee", 'V', "machen", "coffee"},
      // Lines that end before their body: none is taken.
      {"make TN*$\\\\x\\bare", 'V', "machen", "bare"},
      {"make TN*$\\\\x\\short", 'V', "machen", "short"},
      // With only two backslashes there is no look-up word: the headword stays.
      {"make TN*$\\\\tea", 'V', "machen", nullptr},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    engine.CloseEngine();
    DestroyDictionarySystem(app.dic_system);
    app.dic_system = CreateDictionarySystem(1, "DEEN");
    Load(With({c.line}));
    LookUp({"make", "the", "tea"});
    const char* lemma_before = W(1)->lemma;
    engine.ApplyModelPatterns();
    EXPECT_EQ(W(1)->cat, c.cat);
    EXPECT_STREQ(W(1)->tr_cur, c.translation);
    if (c.lemma == nullptr) {
      EXPECT_EQ(W(1)->lemma, lemma_before);
    } else {
      ASSERT_NE(W(1)->lemma, nullptr);
      EXPECT_STREQ(W(1)->lemma, c.lemma);
    }
  }
}

// A model whose pattern the matcher cannot read whole matches nothing; one whose
// replacement goes wrong is still chosen, its head, look-up and condition applied, and its
// replacement applied up to the bad point. A pattern that ends in a negation is read.
TEST_F(ModelDictionary, AMalformedModelIsAppliedAsFarAsItIsWellFormed) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    const char* cats;  // of the sentence afterwards
    const char* make;  // the translations of "make" and "tea" afterwards
    const char* tea;
    uint8_t mood = 0;  // of "make"
  };
  // clang-format off
  const Case cases[] = {
      {"a $ with no gap", {"make TN*$Abrew\\V$J"}, "*AVN*", "brew", "Tee"},
      {"a second $ for the only gap", {"make T<$>N*$Abrew\\$$J"}, "*ATN*", "brew", "Tee"},
      {"an unclosed text", {"make TN*$Abrew\\N`Jnew"}, "*ANN*", "brew", "Tee"},
      {"a backquote at the end", {"make TN*$Abrew\\N`"}, "*ANN*", "brew", "Tee"},
      {"look-up and condition", {"make TN*$N\\V$\\c\\tea"}, "*NVN*", "Tee", "Tee", 2},
      {"a failed condition", {"make TN*$Abrew\\V$\\a"}, "*VTN*", "machen", "Tee"},
      {"an earlier end wins", {"make T*$Jearly\\`x", "make TN*$Abrew"}, "*JTN*", "early", "Tee"},
      {"an unreadable pattern", {"make [TN*$Jworse", "make TN*$Abrew"}, "*ATN*", "brew", "Tee"},
      {"only an unreadable pattern", {"make T[N*$Jworse\\ "}, "*VTN*", "machen", "Tee"},
      {"a negation at the end", {"make TN~*$Abrew\\VJ"}, "*AVJ*", "brew", "Tee"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.CloseEngine();
    DestroyDictionarySystem(app.dic_system);
    app.dic_system = CreateDictionarySystem(1, "DEEN");
    Load(With(c.lines));
    LookUp({"make", "the", "tea"});
    ASSERT_EQ(W(1)->model_count, static_cast<int>(c.lines.size()));
    engine.ApplyModelPatterns();
    EXPECT_EQ(Categories(), c.cats);
    EXPECT_STREQ(W(1)->tr_cur, c.make);
    EXPECT_STREQ(W(3)->tr_cur, c.tea);
    EXPECT_EQ(W(1)->mood, c.mood);
    EXPECT_TRUE(NoModelsLeft());
  }
}

// A preposition that ends a match of a pattern that ends with "]" gets the set-end bit and
// keeps its own link; otherwise a preposition at the end of the match is linked.
TEST_F(ModelDictionary, APrepositionAtTheEndOfTheMatch) {
  Load(With({"make T[P]*$?on"}));
  LookUp({"make", "the", "on"});
  W(2)->cat = 'T';
  engine.ApplyModelPatterns();
  EXPECT_TRUE(has_bit(W(3), 7, 5));
  EXPECT_EQ(W(3)->link, 0);
  engine.CloseEngine();
  DestroyDictionarySystem(app.dic_system);
  app.dic_system = CreateDictionarySystem(1, "DEEN");
  Load(With({"make TP*$?on"}));
  LookUp({"make", "the", "on"});
  engine.ApplyModelPatterns();
  EXPECT_FALSE(has_bit(W(3), 7, 5));
  EXPECT_EQ(W(3)->link, 'w');
}

// The condition letters and the words that are never given a model, on hand-made models.
class Models : public testing_support::SentenceView<CEnQuestionParser> {
 protected:
  // Gives w a model with the pattern and the action.
  static void Model(in_word* w, const char* pattern, const char* action) {
    if (w->models == nullptr)
      w->models = static_cast<word_model*>(std::calloc(kModelCount, sizeof(word_model)));
    word_model& m = w->models[w->model_count++];
    copy_cut(m.pattern, pattern);
    copy_cut(m.action, action);
  }
};

TEST_F(Models, TheConditionLetters) {
  struct Case {
    const char* name;
    const char* middle;
    const char* action;  // of the first word's model
    std::function<void(Models&)> setup;
    bool applied;
    std::function<void(Models&)> check = nullptr;
    const char* pattern = "[NPA]";
  };
  // clang-format off
  const Case cases[] = {
      {"2 plural", "VN", "J\\\\2", [](Models& t) { t.W(2)->number = 1; }, true},
      {"2 singular", "VN", "J\\\\2", [](Models&) {}, false},
      {"3", "VN", "@x\\\\3", [](Models& t) { t.W(1)->cat = 'J'; }, true},
      {"3 not J", "VN", "@x\\\\3", [](Models&) {}, false},
      {"a", "VP", "J\\\\a", [](Models&) {}, true},
      {"a not P", "VN", "J\\\\a", [](Models&) {}, false},
      {"b", "VN", "J\\\\b", [](Models&) {}, true},
      {"b P", "VP", "J\\\\b", [](Models&) {}, false},
      {"c", "VN", "J\\\\c", [](Models&) {}, true, [](Models& t) { EXPECT_EQ(t.W(1)->mood, 2); }},
      {"e before the boundary", "VN", "J\\\\e", [](Models&) {}, true},
      {"e before a word", "VNV", "J\\\\e", [](Models&) {}, false},
      {"e on the boundary", "V", "J\\\\e", [](Models&) {}, false, nullptr, "*"},
      {"f", "VN", "J\\\\f", [](Models& t) { t.W(1)->state = 3; }, true,
       [](Models& t) { EXPECT_EQ(t.W(1)->state, 0); }},
      {"n plural", "VN", "J\\\\n", [](Models& t) { t.W(2)->number = 1; }, true,
       [](Models& t) { EXPECT_EQ(t.W(1)->link2, 0x8A); }},
      {"n singular", "VN", "J\\\\n", [](Models&) {}, true, [](Models& t) { EXPECT_EQ(t.W(1)->link2, 0x8D); }},
      {"n linked word", "VN", "J\\\\n", [](Models& t) { t.W(1)->link = 'w'; }, true,
       [](Models& t) { EXPECT_EQ(t.W(1)->link2, 0); }},
      {"s", "VP", "@x\\\\s", [](Models&) {}, true,
       [](Models& t) {
         EXPECT_EQ(t.W(1)->cat, 'A');
         EXPECT_EQ(t.parser.cats[1], 'V');  // the category string waits for the rebuild
         EXPECT_EQ(t.W(1)->link2, 0xAF);
       }},
      {"s not P", "VN", "@x\\\\s", [](Models&) {}, false},
      {"t", "VN", "J\\\\t", [](Models&) {}, true},
      {"t not N", "VA", "J\\\\t", [](Models&) {}, false},
      {"w", "VN", "J\\\\w", [](Models&) {}, true},
      {"w linked word", "VN", "J\\\\w", [](Models& t) { t.W(1)->link = 'w'; }, false},
      {"w linked end", "VN", "J\\\\w", [](Models& t) { t.W(2)->link = 'w'; }, false},
      {"w linked end with the set-end bit", "VN", "J\\\\w",
       [](Models& t) {
         t.W(2)->link = 'w';
         SetBit(t.W(2), 7, 5);
       },
       true},
      {"another letter", "VN", "J\\\\z", [](Models&) {}, true},
      {"none", "VN", "J\\\\", [](Models&) {}, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sentence(c.middle);
    SetTranslation(W(1), "old");
    c.setup(*this);
    Model(W(1), c.pattern, c.action);
    parser.ApplyModelPatterns();
    // The heads are "J" (a new category) and "@x" (a new translation).
    const bool applied = c.action[0] == 'J' ? W(1)->cat == 'J' : std::strcmp(W(1)->tr_cur, "x") == 0;
    EXPECT_EQ(applied, c.applied);
    if (c.check) c.check(*this);
    EXPECT_EQ(W(1)->models, nullptr);
  }
}

// Words of category "g", words whose link is "W" and delimiters are never given a model.
TEST_F(Models, WordsThatAreNeverGivenAModel) {
  for (const char* name : {"g", "W link", "delimiter", "plain"}) {
    SCOPED_TRACE(name);
    Sentence("VN");
    in_word* w = W(1);
    const std::string n = name;
    if (n == "g") w->cat = 'g';
    if (n == "W link") w->link = 'W';
    if (n == "delimiter") w->kind = 'D';
    const unsigned char before = w->cat;
    Model(w, "N", "J");
    Model(W(2), "V", "A");  // a model that matches nothing is released all the same
    parser.ApplyModelPatterns();
    EXPECT_EQ(w->cat, n == "plain" ? 'J' : before);
    EXPECT_EQ(w->models, nullptr);
    EXPECT_EQ(W(2)->models, nullptr);
    EXPECT_EQ(W(2)->cat, 'N');
  }
}

// Models come from dictionary files: a pattern or an action that fills its field without
// its NUL is read no further than the field.
TEST_F(Models, AModelThatFillsItsFieldsIsCut) {
  Sentence("VN");
  Model(W(1), "N", "");
  word_model& m = W(1)->models[0];
  std::memset(m.action, 'a', sizeof m.action);
  m.action[0] = '?';
  parser.ApplyModelPatterns();
  EXPECT_EQ(std::string(W(1)->tr_cur), std::string(sizeof m.action - 2, 'a'));
  Sentence("VN");
  Model(W(1), "N", "J");
  std::memset(W(1)->models[0].pattern, 'N', sizeof W(1)->models[0].pattern);
  parser.ApplyModelPatterns();
  EXPECT_EQ(W(1)->cat, 'V');  // 79 "N" entries are not there to match
}

}  // namespace
}  // namespace pexora
