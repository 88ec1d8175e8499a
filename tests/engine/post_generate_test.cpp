// The pass after generation: each post test on a hand-built sentence of segments, the
// ungrouping that follows, and sentences on which it only groups and ungroups.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/parser/parser.h"
#include "kernel/word_record.h"
#include "tests/support/queue_checks.h"
#include "tests/support/rule_rows.h"

namespace pexora {
namespace {

using testing_support::SetTranslation;
using testing_support::Sound;

class PostGenerate : public testing_support::SentenceView<CEnQuestionParser> {
 protected:
  // The translation of every record, in queue order, "|" between them.
  std::string Translations() {
    std::string s;
    const char* separator = "";
    for (in_word* w : Order()) {
      s += separator;
      s += w->tr_cur != nullptr ? w->tr_cur : "";
      separator = "|";
    }
    return s;
  }
  // Each middle word translated by its name.
  void Translated(const std::string& middle) {
    Sentence(middle);
    for (int i = 1; i < parser.count - 1; ++i) SetTranslation(W(i), W(i)->src);
  }
};

TEST_F(PostGenerate, EachPostTest) {
  struct Case {
    const char* name;
    const char* middle;
    std::function<void(PostGenerate&)> setup;
    const char* records;       // the categories in queue order afterwards
    const char* translations;  // the middle's translations afterwards
  };
  auto none = [](PostGenerate&) {};
  // clang-format off
  const Case cases[] = {
      {"1 blanks the head before the noun", "A\x97N", none, "*A N*", "|w1||w3|"},
      {"2 before a comma", "N\x97,", none, "*N ,*", "|w1||w3|"},
      {"2 before the boundary", "N\x97", none, "*N *", "|w1||"},
      {"3 swaps the two after B", "NBDV", none, "*NBVD*", "|w1|w2|w4|w3|"},
      {"4", "\x84N", none, "*N\x84*", "|w2|w1|"},
      {"4 with 0x8C", "\x84\x8C", none, "*\x8C\x84*", "|w2|w1|"},
      {"5", "\x8FM", none, "*M\x8F*", "|w2|w1|"},
      {"6", "\x8F\x92", none, "*\x92\x8F*", "|w2|w1|"},
      {"7 moves the translation", "\x8FP", none, "* P*", "||w1|"},
      {"8 moves the translation", "N\x97p", none, "*N p*", "|w1||w2|"},
      {"one segment", "N", none, "*N*", "|w1|"},
      {"a segment with members", "TAN", none, "*TAN*", "|w1|w2|w3|"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Translated(c.middle);
    c.setup(*this);
    parser.PostGenerate();
    EXPECT_EQ(Records(), c.records);
    EXPECT_EQ(Translations(), c.translations);
    EXPECT_TRUE(Sound(*q()));
    for (in_word* w : Order()) {
      EXPECT_EQ(w->subque.head, nullptr);
      EXPECT_EQ(w->seg_kind, 0);
    }
  }
}

// The moved translation is copied into the buffer of the last (cut to it) and the last's
// alternatives are released.
TEST_F(PostGenerate, AMovedTranslationIsCutAndTheAlternativesGo) {
  Translated("\x8FP");
  in_word* first = W(1);
  in_word* last = W(2);
  first->alt_text = static_cast<char*>(std::malloc(301));
  std::memset(first->alt_text, 'x', 300);
  first->alt_text[300] = '\0';
  first->tr_cur = first->alt_text;
  last->alt_text = static_cast<char*>(std::malloc(4));
  std::strcpy(last->alt_text, "alt");
  in_word* alternative = enque_word(nullptr, 'P', "other");
  last->alts = alternative;
  last->alt_count = 1;
  last->tr_cur = last->tr_text + 2;
  parser.PostGenerate();
  EXPECT_EQ(last->tr_cur, last->tr_text);
  EXPECT_EQ(std::string(last->tr_text), std::string(kTrTextSize - 1, 'x'));
  EXPECT_EQ(last->alts, nullptr);
  EXPECT_EQ(last->alt_text, nullptr);
  EXPECT_STREQ(first->tr_cur, "");
  EXPECT_EQ(first->cat, ' ');
}

TEST_F(PostGenerate, AnEmptySentenceAndAClosedParser) {
  Sentence("");
  parser.PostGenerate();
  EXPECT_EQ(Records(), "**");
  EXPECT_EQ(parser.count_b, 0);
  CEnQuestionParser closed;
  closed.PostGenerate();
  EXPECT_EQ(closed.count_b, 0);
}

// A test acts on every match along the sentence, not only on the first.
TEST_F(PostGenerate, EveryMatchOfATest) {
  struct Case {
    const char* name;
    const char* middle;
    const char* records;
    const char* translations;
  };
  // clang-format off
  const Case cases[] = {
      {"three B segments", "NBDVBDVBDV", "*NBVDBVDBVD*", "|w1|w2|w4|w3|w5|w7|w6|w8|w10|w9|"},
      {"two swaps of the first and the last", "\x84N\x84N", "*N\x84N\x84*", "|w2|w1|w4|w3|"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Translated(c.middle);
    parser.PostGenerate();
    EXPECT_EQ(Records(), c.records);
    EXPECT_EQ(Translations(), c.translations);
    EXPECT_TRUE(Sound(*q()));
  }
}

}  // namespace
}  // namespace pexora
