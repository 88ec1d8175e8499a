// The engine object: opening and closing its three parts, the translation driver's order
// of calls, the exported forwarders and deletion through each base.
#include "engine/de_en_engine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "app/application.h"
#include "kernel/word_record.h"

namespace pexora {
namespace {

// An application object made as the application makes it, with defaults set.
class Application {
 public:
  Application() {
    engine.ClearSettings();
    engine.SetDefaults();
    // The engine opens only with its prefix list, which the sample library holds.
    engine.SetLibraryDir(PEXORA_SOURCE_DIR "/data/lib");
  }
  ~Application() { clrtrans(&engine.sentence_queue); }
  char program[8] = "pexora";
  char* args[2] = {program, nullptr};
  CEngine engine{1, args};
};

void ExpectBoundTo(CDeEnEngine& e, CEngine* app) {
  EXPECT_EQ(e.CGener::engine, app);
  EXPECT_EQ(e.CGener::settings, app->settings_ptr);
  EXPECT_EQ(e.CGener::que, &app->sentence_queue);
  EXPECT_EQ(e.CParser::engine, app);
  EXPECT_EQ(e.CParser::settings, app->settings_ptr);
  EXPECT_EQ(e.CParser::que, &app->sentence_queue);
  EXPECT_EQ(e.CFinder::engine, app);
  EXPECT_EQ(e.CFinder::settings, app->settings_ptr);
  EXPECT_EQ(e.CFinder::que, &app->sentence_queue);
  // The three parts share one binding.
  EXPECT_EQ(&e.CGener::que, &e.CFinder::que);
  EXPECT_EQ(&e.CParser::settings, &e.CFinder::settings);
}

void ExpectOpen(CDeEnEngine& e, int16_t open) {
  EXPECT_EQ(e.opened, open);
  EXPECT_EQ(e.CGener::opened, open);
  EXPECT_EQ(e.CParser::opened, open);
  EXPECT_EQ(e.CFinder::opened, open);
  EXPECT_EQ(e.CParser::cats != nullptr, open != 0);
  EXPECT_EQ(e.CParser::cats_b != nullptr, open != 0);
}

TEST(EngineObject, ConstructionGivesAClosedEngineOfTheThreeParts) {
  CDeEnEngine e;
  ExpectOpen(e, 0);
  EXPECT_STREQ(e.CGener::lang, "EN");
  EXPECT_STREQ(e.CFinder::language, "DE");
  EXPECT_STREQ(e.CParser::name, "");
  // CloseEngine on a closed engine is harmless, also twice.
  e.CloseEngine();
  e.CloseEngine();
  ExpectOpen(e, 0);
}

TEST(EngineObject, OpenEngineBindsTheThreePartsToTheApplication) {
  Application app;
  CDeEnEngine e;
  ASSERT_EQ(e.OpenEngine(&app.engine), 1);
  ExpectOpen(e, 1);
  ExpectBoundTo(e, &app.engine);
  e.CloseEngine();
  ExpectOpen(e, 0);
}

TEST(EngineObject, OpenEngineOnAnOpenEngineClosesItFirst) {
  Application first;
  Application second;
  CDeEnEngine e;
  ASSERT_EQ(e.OpenEngine(&first.engine), 1);
  ASSERT_EQ(e.OpenEngine(&second.engine), 1);
  ExpectOpen(e, 1);
  ExpectBoundTo(e, &second.engine);

  // Closing first shows when the reopening fails: every part is closed again.
  EXPECT_EQ(e.OpenEngine(nullptr), 0);
  ExpectOpen(e, 0);
  e.CloseEngine();
}

TEST(EngineObject, DeletingThroughAnyBaseDestroysTheWholeEngine) {
  const std::function<void(CDeEnEngine*)> deleters[] = {
      [](CDeEnEngine* e) { delete static_cast<CGener*>(e); },
      [](CDeEnEngine* e) { delete static_cast<CParser*>(e); },
      [](CDeEnEngine* e) { delete static_cast<CFinder*>(e); },
      [](CDeEnEngine* e) { delete e; },
  };
  Application app;
  for (const auto& destroy : deleters) {
    auto* e = new CDeEnEngine();
    ASSERT_EQ(e->OpenEngine(&app.engine), 1);
    e->CloseEngine();
    destroy(e);  // the sanitizers report a wrong or partial release
  }
}

TEST(EngineObject, GetParadigmIsMinusOneAndTouchesNothing) {
  struct Case {
    int16_t a, b;
    const char* text;
    int16_t c, d;
  };
  // clang-format off
  const Case cases[] = {
      {0, 0, "", 0, 0}, {1, 2, "Haus", 3, 4}, {-1, -1, nullptr, -1, -1}, {32767, -32768, "x", 0, 1}};
  CDeEnEngine e;
  for (const Case& c : cases) {
    char out[16];
    std::memset(out, 'x', sizeof out);
    EXPECT_EQ(e.GetParadigm(c.a, c.b, c.text, c.c, c.d, out), -1);
    EXPECT_EQ(std::string(out, sizeof out), std::string(sizeof out, 'x'));
  }
  EXPECT_EQ(e.GetParadigm(0, 0, nullptr, 0, 0, nullptr), -1);
}

// Logs the calls that Translate makes through the three virtual tables.
class RecordingEngine : public CDeEnEngine {
 public:
  // Translate binds the first look-up pass statically, so this one is never called.
  int16_t FindWords(int16_t mode, QUE* queue) override {
    add("FindWords");
    return CFinder::FindWords(mode, queue);
  }
  int16_t FindWordsw(int16_t mode, QUE* queue) override {
    add("FindWordsw " + std::to_string(mode));
    return CFinder::FindWordsw(mode, queue);
  }
  void Parse(int16_t kind, int16_t mode) override {
    add("Parse " + std::string(1, static_cast<char>(kind)) + " " + std::to_string(mode));
    CParser::Parse(kind, mode);
  }
  void Generate(int16_t mode) override {
    add("Generate " + std::to_string(mode));
    if (switch_parser_off) CGener::settings->skip_parser = 1;
    CGener::Generate(mode);
  }
  void PostGenerate() override { add("PostGenerate"); }
  void Finish() override { add("Finish"); }
  void add(const std::string& call) { log += (log.empty() ? "" : ", ") + call; }

  std::string log;
  bool switch_parser_off = false;
};

class EngineTranslation : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(engine.OpenEngine(&app.engine), 1); }
  void TearDown() override { engine.CloseEngine(); }
  QUE* q() { return &app.engine.sentence_queue; }
  // "*", the words as unknown words, "*".
  void Sentence(std::initializer_list<const char*> words) {
    enque_dlm(q(), '*', '*');
    for (const char* w : words) enque_word(q(), '?', w);
    enque_dlm(q(), '*', '*');
  }
  std::string Records() {
    std::string s;
    for (que_node* n = q()->head; n; n = n->next) {
      auto* w = static_cast<in_word*>(n);
      s += std::string(1, static_cast<char>(w->cat)) + w->src + "#" + std::to_string(w->id) + " ";
    }
    return s;
  }

  Application app;
  RecordingEngine engine;
};

TEST_F(EngineTranslation, TheDriverRunsThePassesInOrderAndHonoursTheParserSwitch) {
  struct Case {
    int16_t skip_parser;
    char kind;
    int16_t mode;
    bool switch_off_in_generate;
    const char* log;
  };
  // clang-format on
  const Case cases[] = {
      {0, '?', 0, false, "FindWordsw 0, Parse ? 0, Generate 0, PostGenerate, Finish"},
      {0, '?', 5, false, "FindWordsw 5, Parse ? 0, Generate 5, PostGenerate, Finish"},
      {0, '\n', 1, false, "FindWordsw 1, Parse \n 0, Generate 1, PostGenerate, Finish"},
      {1, '?', 0, false, "FindWordsw 0, Generate 0"},
      {0, '.', 2, true, "FindWordsw 2, Parse . 0, Generate 2"},
  };
  Sentence({"Was", "ist", "das"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    app.engine.settings.skip_parser = c.skip_parser;
    engine.switch_parser_off = c.switch_off_in_generate;
    engine.log.clear();
    for (que_node* n = q()->head; n; n = n->next) n->id = -1;
    engine.Translate(c.kind, c.mode);
    EXPECT_EQ(engine.log, c.log);
    // The first pass ran all the same: it numbers the records. The capitalised unknown word
    // was made a name by the pre-rule pass of the first case that parsed.
    EXPECT_EQ(Records(),
              "**#0 \x89"
              "Was#1 ?ist#2 ?das#3 **#4 ");
  }
}

TEST_F(EngineTranslation, AQuestionReachesTheParserWithItsKindAndModeZero) {
  CDeEnEngine plain;
  ASSERT_EQ(plain.OpenEngine(&app.engine), 1);
  Sentence({"Wo", "ist", "Word", "x"});
  enque_dlm(q(), ',', 0);
  plain.Translate('?', 5);
  EXPECT_EQ(plain.CParser::kind, '?');
  EXPECT_EQ(plain.CParser::mode, 0);
  EXPECT_EQ(plain.CGener::mode, 5);
  EXPECT_EQ(plain.CFinder::mode, 5);
  // No dictionary: every word keeps its text; the pre-rule pass makes the capitalised
  // unknown words names.
  EXPECT_EQ(Records(),
            "**#0 \x89"
            "Wo#1 ?ist#2 \x89"
            "Word#3 ?x#4 **#5 ,,#6 ");
  plain.CloseEngine();
}

TEST_F(EngineTranslation, ASentenceOfSixHundredTokensRunsAndIsViewedThroughIts512) {
  enque_dlm(q(), '*', '*');
  for (int i = 1; i < 599; ++i) enque_word(q(), '?', i % 3 ? "w" : "[")->cat = i % 3 ? '?' : '[';
  enque_dlm(q(), '*', '*');
  engine.Translate('.', 0);
  int k = 0;
  for (que_node* n = q()->head; n; n = n->next, ++k) {
    EXPECT_EQ(n->id, k & 0xFF) << "record " << k;
    const auto* w = static_cast<in_word*>(n);
    // Within the view, 0xA9 stands in for "[", which is syntax of the patterns; records
    // beyond the view's 512 entries keep their category.
    const unsigned char bracket = k < 512 ? kEscapedCategory : '[';
    EXPECT_EQ(w->cat, k == 0 || k == 599 ? '*' : (k % 3 ? '?' : bracket)) << "record " << k;
  }
  EXPECT_EQ(k, 600);

  CParser& parser = engine;
  parser.Rebuild();
  parser.EscapeBracketCategories();
  EXPECT_EQ(parser.count, 512);
  EXPECT_EQ(parser.words[512], nullptr);
  EXPECT_EQ(parser.cats[512], 0);
  EXPECT_EQ(parser.cats[510], kEscapedCategory);
  EXPECT_EQ(parser.cats[511], '?');
}

TEST_F(EngineTranslation, TheForwardersCallTheBaseVersions) {
  Sentence({"eins", "zwei"});
  auto* first = static_cast<in_word*>(q()->head->next);
  in_word* last = nullptr;
  EXPECT_EQ(engine.FindWord(0, first, &last), next_word(first));
  EXPECT_EQ(last, first);
  last = nullptr;
  EXPECT_EQ(engine.FindWordw(0, first, &last), next_word(first));
  EXPECT_EQ(last, first);

  // The bullet test of the parser frame, on the line it is given: a blank record is
  // dropped on the way, a dash before a word is a list mark, and the view is left empty.
  QUE line;
  initque(&line);
  enque_word(&line, '-', "-");
  enque_word(&line, ' ', "x");
  enque_word(&line, '?', "a")->pos = 2;
  enque_word(&line, '?', "b")->pos = 4;
  int16_t position = 12;
  CParser& parser = engine;
  EXPECT_EQ(parser.ParseBullets(&line, &position), 1);
  EXPECT_EQ(position, 2);
  position = 12;
  EXPECT_EQ(engine.ParseBullets(&line, &position), 1);
  EXPECT_EQ(position, 2);
  EXPECT_EQ(parser.count, 0);
  EXPECT_EQ(parser.words[0], nullptr);
  EXPECT_EQ(line.head->next->next->next, nullptr);
  clrtrans(&line);
}

}  // namespace
}  // namespace pexora
