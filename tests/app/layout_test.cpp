// Layout keeping: a translation laid over the line items of its source, with their
// indentation and bullets, the width, the column carried from the sentence before, and
// nothing of the translation lost.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/application.h"
#include "tests/support/settings_engine.h"

namespace pexora {
namespace {

using testing_support::settings_engine;

// The source lines: text (as the pipeline leaves it), length with its line end, indent
// and where the sentence text starts.
struct source_line {
  std::string text;
  int16_t length;
  int16_t indent;
  int16_t text_start;
};

class Layout : public ::testing::Test {
 protected:
  void SetUp() override { make_items(3073); }
  void make_items(std::size_t slot) {
    line_items& p = e.pipeline.lines();
    p.slot_size = slot;
    e.settings.line_buffer_size = static_cast<int16_t>(slot);
    p.item_store = alloc_text((kMaxLinesLimit + 1) * slot);
    p.items = make_owned_array<line_item>(kMaxLinesLimit + 1);
    p.rest_prefix = alloc_text(kSmallBufferSize);
    for (int i = 0; i <= kMaxLinesLimit; ++i) p.items[i].text = p.item_store.get() + i * slot;
  }
  void source(const std::vector<source_line>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      line_item& item = e.pipeline.lines().items[i];
      std::strcpy(item.text, lines[i].text.c_str());
      item.length = lines[i].length;
      item.indent = lines[i].indent;
      item.text_start = lines[i].text_start;
    }
  }
  // Lays the translation out and returns the items written, one after the other, and
  // the lines past them.
  std::string lay(const std::string& translation, const char* end, int16_t count, int16_t* filled = nullptr) {
    std::vector<char> text(translation.begin(), translation.end());
    text.push_back('\0');
    int16_t n = e.KeepLayout(text.data(), end, count);
    if (filled != nullptr) *filled = n;
    std::string out;
    for (int i = 0; i < n; ++i) out += e.pipeline.lines().items[i].text;
    for (const std::string& line : e.pipeline.lines().layout_overflow) out += line;
    return out;
  }
  // The lines of a laid-out text.
  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
      result.push_back(text.substr(at, end - at));
    }
    return result;
  }
  // The words of a text, in order.
  static std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> result;
    std::string word;
    for (char c : text) {
      if (c == ' ' || c == '\n') {
        if (!word.empty()) result.push_back(word);
        word.clear();
      } else {
        word += c;
      }
    }
    if (!word.empty()) result.push_back(word);
    return result;
  }

  settings_engine fresh;
  CEngine& e = fresh.engine;
};

TEST_F(Layout, OneLineSourceBreaksAtTheWidthAndKeepsItsIndentation) {
  e.settings.line_width = 20;
  source({{"  Das ist ein Satz", 20, 2, 2}});
  int16_t filled = 0;
  EXPECT_EQ(lay("one two three four five six seven eight nine ten eleven twelve", ".\n", 1, &filled),
            "  one two three four\n"
            "  five six seven\n"
            "  eight nine ten\n"
            "  eleven twelve.\n");
  EXPECT_EQ(filled, 4);
  EXPECT_EQ(e.pipeline.lines().layout_column, 15);
}

TEST_F(Layout, AShortLastLineMayTakeTheLengthOfTheLineBefore) {
  source({{"Das ist ein langer Satz mit\n", 28, 0, 0}, {"Ende", 6, 0, 0}});
  EXPECT_EQ(lay("This is a long sentence with the end and more", ".\n", 2),
            "This is a long sentence with\n"
            "the end and more.\n");
}

TEST_F(Layout, ABulletStaysOnTheFirstLineAndBecomesBlanksAfter) {
  e.settings.line_width = 24;
  source({{"  - erster Punkt der Liste", 27, 2, 4}});
  EXPECT_EQ(lay("the first point of the list", "\n", 1),
            "  - the first point of\n"
            "    the list\n");
}

TEST_F(Layout, AWordLongerThanALineStandsOnALineOfItsOwn) {
  e.settings.line_width = 20;
  source({{"  x", 4, 2, 2}});
  std::string word(40, 'w');
  EXPECT_EQ(lay("a " + word + " b", ".\n", 1), "  a\n  " + word + "\n  b.\n");
}

TEST_F(Layout, ASentenceThatStartsMidLineGoesOnAtTheColumnReached) {
  e.settings.line_width = 20;
  e.pipeline.lines().layout_column = 9;
  e.pipeline.lines().rest_pending = 1;
  std::strcpy(e.pipeline.lines().rest_prefix.get(), "    ");
  source({{" Es ist rot und rund", 21, 1, 1}});
  EXPECT_EQ(lay("It is red and round", ".\n", 1), " It is red\n    and round.\n");
  EXPECT_EQ(e.pipeline.lines().items[0].indent, 4);
  // With no room left on the line, the sentence begins on the next one.
  e.pipeline.lines().layout_column = 19;
  source({{" Es ist rot und rund", 21, 1, 1}});
  EXPECT_EQ(lay("It is red", ".\n", 1), " \n    It is red.\n");
  // From the start of a line the same sentence fits on it.
  e.pipeline.lines().layout_column = 0;
  e.pipeline.lines().rest_pending = 0;
  source({{" Es ist rot und rund", 21, 1, 1}});
  EXPECT_EQ(lay("It is red and round", ".\n", 1), " It is red and round.\n");
}

TEST_F(Layout, TheRestOfASplitLineEndsWhereItsSourceLineEnds) {
  // The sentence before ended at column 23 of the line "  Der Mann sah die Baeume. Die
  // Kinder spielten": its rest runs on to column 45.
  e.pipeline.lines().layout_column = 23;
  e.pipeline.lines().rest_pending = 1;
  std::strcpy(e.pipeline.lines().rest_prefix.get(), "  ");
  source({{" Die Kinder spielten\n", 21, 1, 1}, {"  und wir sehen Staedte", 25, 2, 2}});
  EXPECT_EQ(lay("The children played und we see towns", ".\n", 2),
            " The children played und\n  we see towns.\n");
}

TEST_F(Layout, EmptyTranslationOnlyTakesTheEndText) {
  source({{"  Quelle\n", 9, 2, 2}, {"zweite\n", 7, 0, 0}});
  int16_t filled = 0;
  EXPECT_EQ(lay("", "\n", 2, &filled), "  Quelle\n");
  EXPECT_EQ(filled, 1);
  EXPECT_STREQ(e.pipeline.lines().items[1].text, "zweite\n");
  EXPECT_EQ(lay("", ".\n", 2, &filled), "  .\n");
  EXPECT_EQ(filled, 1);
}

TEST_F(Layout, CountZeroLaysNothingOut) {
  source({{"Quelle\n", 7, 0, 0}});
  int16_t filled = -1;
  EXPECT_EQ(lay("some words", ".\n", 0, &filled), "");
  EXPECT_EQ(filled, 0);
  EXPECT_STREQ(e.pipeline.lines().items[0].text, "Quelle\n");
}

// What is left when every item is used goes on in further lines of the same shape: no
// word is lost, and no line passes the width.
TEST_F(Layout, WhatIsLeftAfterTheLastItemGoesOnInFurtherLines) {
  e.settings.line_width = 25;
  e.settings.max_lines = 5;
  for (int words_in_all : {40, 1500, 5000}) {
    source({{"  * Satz", 9, 2, 4}});
    std::string translation;
    for (int i = 0; i < words_in_all; ++i)
      translation += (i == 0 ? "" : " ") + std::string("word") + std::to_string(i);
    int16_t filled = 0;
    std::string out = lay(translation, ".\n", 1, &filled);
    EXPECT_EQ(filled, 5) << words_in_all;
    EXPECT_EQ(words(out), words("* " + translation + ".")) << words_in_all;
    const std::string last = " word" + std::to_string(words_in_all - 1) + ".\n";
    EXPECT_EQ(out.substr(out.size() - last.size()), last) << words_in_all;
    const std::vector<std::string> laid = lines(out);
    EXPECT_EQ(laid[0].substr(0, 9), "  * word0") << words_in_all;
    for (std::size_t i = 0; i < laid.size(); ++i) {
      EXPECT_LE(laid[i].size(), i + 1 == laid.size() ? 26u : 25u) << words_in_all << " line " << i;
      if (i > 0) {
        EXPECT_EQ(laid[i].substr(0, 5), "    w") << words_in_all << " line " << i;
      }
    }
  }
}

TEST_F(Layout, LinesAreCutAtTheItemsSizeAsWellAsAtTheWidth) {
  make_items(82);
  e.settings.line_width = 3072;
  source({{"Satz", 5, 0, 0}});
  std::string translation;
  for (int i = 0; i < 100; ++i) translation += (i == 0 ? "" : " ") + std::string("wort");
  int16_t filled = 0;
  std::string out = lay(translation, ".\n", 1, &filled);
  for (int i = 0; i < filled; ++i) EXPECT_LT(std::strlen(e.pipeline.lines().items[i].text), 82u) << i;
  EXPECT_EQ(words(out), words(translation + "."));
}

}  // namespace
}  // namespace pexora
