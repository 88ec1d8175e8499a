// The output builder: spacing from the delimiter records, capitals restored from the
// source, untranslated words and their count, alternatives, markup, and outputs of any length.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/application.h"
#include "kernel/dictionary_system.h"
#include "kernel/queue.h"
#include "kernel/word_record.h"

namespace pexora {
namespace {

class OutputBuilder : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.ClearSettings();
    engine.SetDefaults();
    engine.dic_system = CreateDictionarySystem(1, "DEEN");
    ASSERT_NE(engine.dic_system, nullptr);
    initque(&queue);
  }
  void TearDown() override {
    clrtrans(&queue);
    DestroyDictionarySystem(engine.dic_system);
    engine.dic_system = nullptr;
  }
  // Tokenises text as the pipeline does and gives each word found in the table its
  // translation, as the engine would (category "N", state 3).
  void translate(const std::string& text, const std::map<std::string, std::string>& table) {
    clrtrans(&queue);
    enque_dlm(&queue, '*', '*');
    engine.Tokenize(text.c_str(), &queue, '.');
    enque_dlm(&queue, '*', '*');
    for (que_node* n = queue.head; n != nullptr; n = n->next) {
      in_word* w = static_cast<in_word*>(n);
      auto found = table.find(w->src);
      if (w->kind != 'W' || found == table.end()) continue;
      std::strcpy(w->tr_text, found->second.c_str());
      w->cat = 'N';
      w->state = 3;
    }
  }
  // A translated word record appended by hand.
  in_word* word(const char* src, const char* tr, uint8_t link = 0) {
    in_word* w = enque_word(&queue, '?', src);
    std::strcpy(w->tr_text, tr);
    w->cat = 'N';
    w->state = 3;
    w->link = link;
    return w;
  }
  std::string build(int16_t mode = 0) {
    std::string out;
    EXPECT_EQ(engine.BuildOutput(&queue, out, mode), 0);
    return out;
  }

  char program[8] = "pexora";
  char* args[2] = {program, nullptr};
  CEngine engine{1, args};
  QUE queue{};
};

TEST_F(OutputBuilder, SpacingFollowsTheInput) {
  const std::map<std::string, std::string> table = {
      {"haus", "house"}, {"garten", "garden"}, {"baum", "tree"}, {"er", "he"}, {"kam", "came"}};
  struct spacing_case {
    const char* text;
    const char* output;
  } const cases[] = {
      {"(haus), garten", " (house), garden"},
      {"er \"kam\" baum", " he \"came\" tree"},
      {"baum (haus) garten", " tree (house) garden"},
      {"haus - garten", " house - garden"},
      {"3-4 haus", " 3-4 house"},
  };
  for (const spacing_case& c : cases) {
    translate(c.text, table);
    EXPECT_EQ(build(), c.output) << c.text;
    EXPECT_EQ(engine.pipeline.marked(), 0) << c.text;
  }
}

TEST_F(OutputBuilder, CapitalsComeFromTheSource) {
  translate("Das Haus ist NATO", {{"Das", "the"}, {"Haus", "house"}, {"ist", "is"}, {"NATO", "nato"}});
  EXPECT_EQ(build(), " The House is NATO");

  // The engine put another word first: the sentence still begins with a capital.
  clrtrans(&queue);
  enque_dlm(&queue, '*', '*')->did = 1;
  word("das", "that");
  word("ist", "is");
  EXPECT_EQ(build(), " That is");

  // The sentence's capital goes to the first word written only: an untranslated first
  // word has it already in its source form.
  struct first_word_case {
    const char* text;
    const char* output;
  } const first_words[] = {
      {"It ist rot", " It is red"},
      {"Tom ist gross", " Tom is big"},
      {"12 ist rot", " 12 is red"},
      {"Ist rot", " Is red"},
  };
  for (const first_word_case& c : first_words) {
    translate(c.text, {{"ist", "is"}, {"rot", "red"}, {"gross", "big"}, {"Ist", "is"}});
    EXPECT_EQ(build(), c.output) << c.text;
  }

  // Joined words: the second takes the first one's capital.
  clrtrans(&queue);
  enque_dlm(&queue, '*', '*');
  word("New", "new", 'w');
  word("york", "york", 'W');
  EXPECT_EQ(build(), " New York");

  // Two capitals in the first source word: the joined words come out in capitals.
  clrtrans(&queue);
  enque_dlm(&queue, '*', '*');
  word("NEw", "new", 'w');
  word("york", "york", 'W');
  EXPECT_EQ(build(), " NEW YORK");

  // A prefix translation takes the capitals of the source prefix.
  clrtrans(&queue);
  enque_dlm(&queue, '*', '*');
  in_word* w = word("Gemacht", "made");
  std::strcpy(w->pref_src, "Ge");
  std::strcpy(w->pref_tr, "having ");
  EXPECT_EQ(build(), " Having Made");
}

TEST_F(OutputBuilder, UntranslatedWordsAreCountedAndMarkTheSentence) {
  engine.settings.unknown_count = 0;
  translate("haus xyzzy 12 _ab Foo95 zzz", {{"haus", "house"}});
  EXPECT_EQ(build(), " house xyzzy 12 _ab Foo95 zzz");
  EXPECT_EQ(engine.settings.unknown_count, 2);
  EXPECT_EQ(engine.pipeline.marked(), 1);

  // The prefix of an untranslated word: its translation for a verbatim word with a dash.
  struct prefix_case {
    unsigned char cat;
    const char* output;
  } const cases[] = {{'#', " ge-Foo"}, {'?', " geFoo"}};
  for (const prefix_case& c : cases) {
    clrtrans(&queue);
    enque_dlm(&queue, '*', '*');
    in_word* w = enque_word(&queue, c.cat, "Foo");
    std::strcpy(w->pref_src, "ge");
    std::strcpy(w->pref_tr, "ge-");
    EXPECT_EQ(build(), c.output) << c.cat;
  }
}

TEST_F(OutputBuilder, AlternativesBetweenTheWordMarkers) {
  struct alt_case {
    const char* src;
    int16_t ma_flag;
    int16_t mode;
    int16_t save_new_words;
    const char* output;
    int16_t marked;
  } const cases[] = {
      {"haus", 1, 0, 0, " house{home;bc de}", 1},
      {"Haus", 1, 0, 0, " House{Home;Bc de}", 1},
      {"HAUS", 1, 0, 0, " HOUSE{HOME;BC DE}", 1},
      {"haus", 0, 0, 0, " house", 0},
      {"haus", 1, 1, 0, " house", 0},
      {"haus", 1, 1, 1, " house{home;bc de}", 1},
  };
  for (const alt_case& c : cases) {
    clrtrans(&queue);
    engine.settings.ma_flag = c.ma_flag;
    engine.settings.save_new_words = c.save_new_words;
    enque_dlm(&queue, '*', '*');
    in_word* w = word(c.src, "house");
    in_word* first = enque_word(nullptr, 'N', "home");
    first->alts = enque_word(nullptr, 'N', "WAbc#de#");  // a "W" text is cleaned
    w->alts = first;
    EXPECT_EQ(build(c.mode), c.output) << c.src << c.mode;
    EXPECT_EQ(engine.pipeline.marked(), c.marked) << c.src << c.mode;
  }
}

TEST_F(OutputBuilder, ALeadingCommaGoesAfterTheBoundaryOrABracket) {
  clrtrans(&queue);
  enque_dlm(&queue, '*', '*');
  word("den", ", which");
  EXPECT_EQ(build(), "which");

  clrtrans(&queue);
  enque_dlm(&queue, '*', '*');
  word("x", "x");
  enque_dlm(&queue, ',', 0);
  word("den", ", which");
  EXPECT_EQ(build(), " x, which");

  // No blank goes before a translation that begins with a colon either.
  clrtrans(&queue);
  enque_dlm(&queue, '*', '*');
  word("x", "x");
  word("den", ": which");
  EXPECT_EQ(build(), " x: which");

  // A translation of the comma alone: nothing is read past its end.
  clrtrans(&queue);
  enque_dlm(&queue, '*', '*');
  in_word* w = word("den", "");
  std::memcpy(w->tr_text, ",\0XYZ", 6);
  EXPECT_EQ(build(), "");
}

TEST_F(OutputBuilder, MarkupIsWrittenOnceAroundItsRecord) {
  clrtrans(&queue);
  enque_dlm(&queue, '*', '*');
  in_word* w = word("haus", "house");
  std::memcpy(w->pending,
              "\x1F"
              "\0\0\0\x1F"
              "\x1F"
              "\0\0",
              8);
  EXPECT_EQ(build(),
            "\x1F"
            " house\x1F"
            "\x1F");
  EXPECT_EQ(std::string(w->pending, 8), std::string(8, '\0'));
  EXPECT_EQ(build(), " house");
}

TEST_F(OutputBuilder, LongOutputIsWrittenWhole) {
  std::string text;
  for (int i = 0; i < 600; ++i) text += "haus ";
  translate(text, {{"haus", "house"}});
  std::string expected;
  for (int i = 0; i < 600; ++i) expected += " house";
  EXPECT_EQ(build(), expected);

  // Alternatives on every word make it longer still.
  engine.settings.ma_flag = 1;
  for (que_node* n = queue.head; n != nullptr; n = n->next) {
    in_word* w = static_cast<in_word*>(n);
    if (w->kind == 'W') w->alts = enque_word(nullptr, 'N', "home");
  }
  expected.clear();
  for (int i = 0; i < 600; ++i) expected += " house{home}";
  EXPECT_EQ(build(), expected);
}

}  // namespace
}  // namespace pexora
