// The tokeniser: categories and splits of tokens, punctuation records, no-translate spans,
// words hyphenated across a line end, the change and word lists, markup, and long input.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/application.h"
#include "kernel/dictionary_builder.h"
#include "kernel/dictionary_system.h"
#include "kernel/queue.h"
#include "kernel/word_lists.h"
#include "kernel/word_record.h"
#include "tests/support/run_program.h"

namespace pexora {
namespace {

using testing_support::temp_dir;

// One record a word: kind and category, then the source text for a word record; for a
// delimiter "=" and its text when that differs from the category, and "_a" for a blank
// attribute, "_l" for a blank link.
std::string render(const QUE& q, bool skip_first = true) {
  std::string out;
  que_node* n = q.head;
  if (skip_first && n != nullptr) n = n->next;
  for (; n != nullptr; n = n->next) {
    const in_word* w = static_cast<const in_word*>(n);
    if (!out.empty()) out += ' ';
    out += static_cast<char>(w->kind);
    out += static_cast<char>(w->cat);
    if (w->kind == 'W') {
      out += w->src;
    } else {
      if (static_cast<unsigned char>(w->src[0]) != w->cat) out += std::string("=") + w->src;
      if (w->dlm_attr == ' ') out += "_a";
      if (w->link == ' ') out += "_l";
    }
  }
  return out;
}

std::vector<const in_word*> records(const QUE& q) {
  std::vector<const in_word*> out;
  for (que_node* n = q.head; n != nullptr; n = n->next) {
    out.push_back(static_cast<const in_word*>(n));
  }
  return out;
}

class Tokeniser : public ::testing::Test {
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
  // Tokenises text after a leading boundary record, as the pipeline does.
  int16_t run(const std::string& text, char kind = '.') {
    clrtrans(&queue);
    enque_dlm(&queue, '*', '*');
    return engine.Tokenize(text.c_str(), &queue, kind);
  }

  char program[8] = "pexora";
  char* args[2] = {program, nullptr};
  CEngine engine{1, args};
  QUE queue{};
};

TEST_F(Tokeniser, CategoriesAndSplitsOfTokens) {
  struct token_case {
    const char* text;
    const char* records;
    int16_t count;
  } const cases[] = {
      {"3.5", "WH3.5", 0},
      {"3-4", "WH3 D-_l WH4", 1},
      {"1,5", "WH1,5", 0},
      {"well-known", "W?well-known", 1},
      {"and/or", "W?and/or", 1},
      {"Windows95", "W#Windows95", 0},
      {"\xAC"
       "\xA8"
       "\xE0",
       "W#\xAC"
       "\xA8"
       "\xE0",
       0},  // a Cyrillic word
      {"M\x84"
       "dchen",
       "W?M\x84"
       "dchen",
       1},  // a Western accented letter
      {"(word)", "D(_a_l W?word D)", 1},
      {"etc.", "W?etc.", 1},
      {"1.", "WH1 D#=.", 0},
      {"Hello, world", "W?Hello D, W?world", 2},
      {"x,y", "W?x D,_l W?y", 2},
      {"fig(s)", "W?fig D(_l W?s D)", 2},
      {"1--2", "WH1 D-_l D-_l WH2", 1},
      {"'quoted'", "D'_a_l W?quoted D'", 1},
      {"\"Hi!\"", "D\"_a_l W?Hi D! D\"", 1},
      {"'", "D'_a", 0},                  // a lone apostrophe: no word part, nothing cut from it
      {"a -- b", "W?a D-_a D- W?b", 2},  // a lone dash makes no word and attaches none
      {"?", "D?", 0},
      {".", "", 0},
      {"(a).", "D(_a_l W?a D)", 1},  // the final full stop goes, the bracket stays
      {"/usr", "W#/usr", 0},
      {"#tag", "W##tag", 0},
      {"_x", "W?_x", 0},
      {"NATO", "W?NATO", 1},
  };
  for (const token_case& c : cases) {
    EXPECT_EQ(run(c.text), c.count) << c.text;
    EXPECT_EQ(render(queue), c.records) << c.text;
  }
}

TEST_F(Tokeniser, PositionsAndCapitalCounts) {
  ASSERT_EQ(run("He (said) so NATO"), 4);
  EXPECT_EQ(render(queue), "W?He D(_a_l W?said D) W?so W?NATO");
  std::vector<const in_word*> r = records(queue);
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(r[0]->did, 1);  // the first word's capitals, on the leading boundary
  const int16_t positions[] = {0, 3, 4, 0, 10, 13};
  const int16_t capitals[] = {1, 0, 0, 0, 0, 4};
  for (std::size_t i = 1; i < r.size(); ++i) {
    EXPECT_EQ(r[i]->pos, positions[i - 1]) << i;
    if (r[i]->kind == 'W') {
      EXPECT_EQ(r[i]->did, capitals[i - 1]) << i;
    }
  }
  // With tu_letter two or more capitals keep a word verbatim.
  engine.settings.tu_letter = 1;
  EXPECT_EQ(run("NATO Nato"), 1);
  EXPECT_EQ(render(queue), "W#NATO W?Nato");
  r = records(queue);
  EXPECT_EQ(r[1]->gender, 1);
  EXPECT_EQ(r[1]->person, 3);
  EXPECT_EQ(r[0]->did, 1);  // the first counted word is Nato
}

TEST_F(Tokeniser, SplitWordPartsArePlacedAndCounted) {
  ASSERT_EQ(run("  Foo-3,bar"), 2);
  EXPECT_EQ(render(queue), "W#Foo-3 D,_l W?bar");
  std::vector<const in_word*> r = records(queue);
  EXPECT_EQ(r[1]->pos, 2);
  EXPECT_EQ(r[2]->pos, 7);
  EXPECT_EQ(r[3]->pos, 8);
  EXPECT_EQ(r[0]->did, 0);  // the first counted part is verbatim: no capitals noted
}

TEST_F(Tokeniser, SpansKeepTheirTokensVerbatim) {
  EXPECT_EQ(run("a {~Foo bar~} b"), 2);
  EXPECT_EQ(render(queue), "W?a W#Foo W#bar W?b");
  std::vector<const in_word*> r = records(queue);
  EXPECT_EQ(r[2]->gender, 1);
  EXPECT_EQ(r[2]->person, 3);
  EXPECT_EQ(r[2]->state, 0);
  EXPECT_EQ(engine.tokeniser.span_open(), 0);

  // A span stays open from one sentence to the next.
  EXPECT_EQ(run("x {~Foo"), 1);
  EXPECT_EQ(engine.tokeniser.span_open(), 1);
  EXPECT_EQ(run("bar~} b"), 1);
  EXPECT_EQ(render(queue), "W#bar W?b");
  EXPECT_EQ(engine.tokeniser.span_open(), 0);

  // An end marker with no span open is removed and the token goes on.
  EXPECT_EQ(run("~}word"), 1);
  EXPECT_EQ(render(queue), "W?word");
}

TEST_F(Tokeniser, TransliteratedSpansAreCutToTheTranslationBuffer) {
  EXPECT_EQ(run("{~=box~} a"), 1);
  std::vector<const in_word*> r = records(queue);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_STREQ(r[1]->src, "box");
  EXPECT_STREQ(r[1]->tr_text,
               "\xA1"
               "\xAE"
               "\xAA"
               "\xE1");
  EXPECT_EQ(r[1]->state, 3);
  EXPECT_EQ(r[1]->link, '=');
  EXPECT_EQ(engine.tokeniser.span_xliterate(), 0);

  // 200 x's spell as 400 characters: cut to 254, the fields after tr_text untouched.
  EXPECT_EQ(run("{~=" + std::string(200, 'x') + "~}"), 0);
  r = records(queue);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1]->cat, '#');
  EXPECT_EQ(std::strlen(r[1]->src), 79u);
  std::string expected;
  while (expected.size() < 254)
    expected +=
        "\xAA"
        "\xE1";
  expected.resize(254);
  EXPECT_EQ(std::string(r[1]->tr_text), expected);
  EXPECT_EQ(r[1]->label_mask, 0u);
  EXPECT_EQ(r[1]->variants, nullptr);
}

TEST_F(Tokeniser, BulletCheckRemovesMarkersAndNotesThem) {
  engine.tokeniser.ClearLineMark();
  EXPECT_EQ(run("{~word~} more", '='), 2);
  EXPECT_EQ(render(queue), "W?word W?more");
  EXPECT_EQ(engine.tokeniser.line_marked(), 1);
  EXPECT_EQ(engine.tokeniser.span_open(), 0);
}

TEST_F(Tokeniser, WordsHyphenatedAcrossALineEnd) {
  EXPECT_EQ(run("the infor-\nmation is"), 3);
  EXPECT_EQ(render(queue), "W?the W?information W?is");
  EXPECT_EQ(records(queue)[2]->pos, 4);
  EXPECT_EQ(run("infor-\r\n  ma-\ntion"), 1);
  EXPECT_EQ(render(queue), "W?information");

  // A held word belongs to its call: at the text's end the dash is a plain dash, and the
  // next call starts afresh.
  EXPECT_EQ(run("infor-\n"), 1);
  EXPECT_EQ(render(queue), "W?infor D-");
  EXPECT_EQ(run("mation"), 1);
  EXPECT_EQ(render(queue), "W?mation");

  // A dash inside a line is no hyphenation.
  EXPECT_EQ(run("pre- and post-war"), 3);
  EXPECT_EQ(render(queue), "W?pre D- W?and W?post-war");
}

TEST_F(Tokeniser, HyphenStaysWhenTheDictionaryKnowsTheForm) {
  temp_dir dir;
  dic_build_options options;
  options.lang_pair = "DEEN";
  options.dic_class = "C";
  std::size_t bad = 0;
  const std::string path = dir.file("words.dic");
  ASSERT_EQ(dic_build_file(path.c_str(), {"well-known*Abekannt"}, options, &bad), 0);
  ASSERT_NE(dic_load(engine.dic_system, 1, path.c_str(), 0), nullptr);
  EXPECT_EQ(run("well-\nknown infor-\nmation"), 2);
  EXPECT_EQ(render(queue), "W?well-known W?information");
  EXPECT_EQ(engine.dic_system->q1_last, nullptr);  // the last look-up found nothing
}

TEST_F(Tokeniser, ChangeListWordListAndSpecialLetters) {
  ASSERT_EQ(engine.CreateFindBuffers(), 1);
  engine.GetChangeListBuffer()->Add("colour", "color");
  engine.GetChangeListBuffer()->Add("tho", "though");
  engine.GetWordListBuffer()->Add("Pexora");
  EXPECT_EQ(run("colour Pexora 12"), 1);
  EXPECT_EQ(render(queue), "W?color W#Pexora WH12");
  EXPECT_EQ(records(queue)[2]->person, 3);
  // A change that makes the token longer or shorter: the word and its punctuation are
  // read from the changed token whole.
  EXPECT_EQ(run("tho, colour."), 2);
  EXPECT_EQ(render(queue), "W?though D, W?color.");
  // Numbers and listed words only: nothing to translate.
  EXPECT_EQ(run("Pexora 12"), 0);
  engine.DestroyFindBuffers();

  engine.settings.p_flag = 1;
  EXPECT_EQ(run("Ma\"dchen"), 1);
  EXPECT_EQ(render(queue),
            "W?M\x84"
            "dchen");
  EXPECT_EQ(run("Ma\"dchen, Ma\"dchen"), 2);
  EXPECT_EQ(render(queue),
            "W?M\x84"
            "dchen D, W?M\x84"
            "dchen");
}

TEST_F(Tokeniser, MarkupOfAnsiInputIsCarriedAndBounded) {
  engine.settings.input_code_set = 1;
  engine.tokeniser.Reset();
  EXPECT_EQ(run("\x1F"
                "word\x1F"
                " next"),
            2);
  EXPECT_EQ(render(queue), "W?word W?next");
  std::vector<const in_word*> r = records(queue);
  EXPECT_EQ(std::string(r[1]->pending, 8), std::string("\x1F"
                                                       "\0\0\0\0\0\0\0",
                                                       8));
  EXPECT_EQ(std::string(r[2]->pending, 8), std::string("\x1F"
                                                       "\0\0\0\0\0\0\0",
                                                       8));
  EXPECT_EQ(engine.tokeniser.pre_markup()[0], '\0');

  // Eight markup characters: three wait, three go after the last record, two are dropped.
  EXPECT_EQ(run(std::string(8, '\x1F') + "a"), 1);
  r = records(queue);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(std::string(r[0]->pending, 8), std::string("\0\0\0\0\x1F"
                                                       "\x1F"
                                                       "\x1F"
                                                       "\0",
                                                       8));
  EXPECT_EQ(std::string(r[1]->pending, 8), std::string("\x1F"
                                                       "\x1F"
                                                       "\x1F"
                                                       "\0\0\0\0\0",
                                                       8));

  // Other input keeps the character as a delimiter.
  engine.settings.input_code_set = 0;
  EXPECT_EQ(run("\x1F"
                "a"),
            1);
  EXPECT_EQ(render(queue),
            "D\x1F"
            "_a_l W?a");
}

TEST_F(Tokeniser, StartAndTrailingPunctuationTests) {
  struct punct_case {
    const char* text;
    int16_t starts;
    int16_t trailing;  // IsTrailingPunct at the text: looks at text[1] after text[0]
  } const cases[] = {
      {"(a", 1, 0}, {"\"a", 1, 0}, {".a", 0, 0}, {"_a", 0, 0}, {"?a", 0, 0}, {"#a", 0, 0},
      {"#1", 1, 0}, {"/a", 0, 0},  {"/", 1, 0},  {"a", 0, 0},  {"a.", 0, 0}, {"1.", 0, 1},
      {").", 1, 1}, {"a)", 0, 1},  {"a_", 0, 0}, {"a,", 0, 1}, {"", 0, 0},
  };
  for (const punct_case& c : cases) {
    EXPECT_EQ(engine.StartsWithPunct(c.text), c.starts) << c.text;
    if (c.text[0] != '\0') {
      EXPECT_EQ(engine.IsTrailingPunct(c.text), c.trailing) << c.text;
    }
  }
}

TEST_F(Tokeniser, LongWordsAreNotCut) {
  // 117 letters, a bracket and "yy": both parts whole.
  const std::string word = std::string(117, 'x') + "(yy";
  int16_t count = 0;
  int16_t position = 5;
  enque_dlm(&queue, '*', '*');
  const in_word* last = engine.TokenizeWord(&queue, word.c_str(), &count, &position);
  ASSERT_NE(last, nullptr);
  EXPECT_STREQ(last->src, "yy");
  EXPECT_EQ(last->pos, 5 + 117 + 1);
  EXPECT_EQ(count, 2);
  std::vector<const in_word*> r = records(queue);
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[1]->cat, '#');  // 79 characters or more stay verbatim
  EXPECT_EQ(std::strlen(r[1]->src), 79u);
  ASSERT_NE(r[1]->long_src, nullptr);
  EXPECT_EQ(std::string(r[1]->long_src), std::string(117, 'x'));
}

TEST_F(Tokeniser, LongSentencesAndTextsRunClean) {
  std::string many;
  for (int i = 0; i < 600; ++i) many += "word ";
  EXPECT_EQ(run(many), 600);
  EXPECT_EQ(records(queue).size(), 601u);

  std::string mixed;
  while (mixed.size() < 3000) mixed += "(Haus), 3-4 well-known infor-\nmation {~x~} 'a' \"b\" c. ";
  mixed.resize(3000);
  EXPECT_GT(run(mixed), 0);

  // One token longer than the work buffer.
  EXPECT_EQ(run(std::string(4000, 'a')), 0);
  std::vector<const in_word*> r = records(queue);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1]->cat, '#');
  EXPECT_EQ(std::strlen(r[1]->src), 79u);
}

}  // namespace
}  // namespace pexora
