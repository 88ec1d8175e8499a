// Every pass of the parser in a row (the pre-rules, the first pass, the models, the last
// pass and the pass after generation) on sentences of random categories, grammar bits,
// fields and models, and on a sentence longer than the view: they end, and the sentence
// queue stays sound.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/parser/parser.h"
#include "engine/rules/rule_tables.h"
#include "kernel/text.h"
#include "kernel/word_record.h"
#include "tests/support/queue_checks.h"
#include "tests/support/rule_rows.h"

namespace pexora {
namespace {

using testing_support::Sound;

// Every category byte the static tables name, and a few more; no question word, whose
// answers would be printed.
std::string TableCategories() {
  std::set<unsigned char> bytes = {'?', '#', 'H', ' ', 'g', 'W', 'w'};
  auto take = [&](const char* text) {
    for (const char* p = text; p != nullptr && *p != '\0'; ++p) {
      const auto c = static_cast<unsigned char>(*p);
      if (c != '`' && c != '<' && c != '>' && c != '[' && c != ']' && c != '~' && c != '!' && c != 'Q') {
        bytes.insert(c);
      }
    }
  };
  for (const pattern_rule* table : {pre_rules_1, pre_rules_3, rules_b_1, rules_b_2}) {
    for (const pattern_rule* r = table; r->pattern != nullptr; ++r) {
      take(r->pattern);
      take(r->replacement);
    }
  }
  for (const pattern_test* table : {bullet_tests, post_tests}) {
    for (const pattern_test* r = table; r->pattern != nullptr; ++r) take(r->pattern);
  }
  bytes.erase('*');
  return std::string(bytes.begin(), bytes.end());
}

class Passes : public testing_support::SentenceView<CEnQuestionParser> {
 protected:
  // A sentence of n words of random categories, fields and grammar, some with models.
  void RandomSentence(std::mt19937& rng, int n, const std::string& categories) {
    std::string middle;
    for (int i = 0; i < n; ++i) middle += categories[rng() % categories.size()];
    Sentence(middle);
    const char* texts[] = {"one", "is", "it", "if", "were", "required", "present", ".", "ii", "x"};
    const char* actions[] = {"N",        "?text",   " \\ ",  "A\\@A\\s",   "\\\\w\\word",
                             "V\\$ \\e", "`bad\\`", "\\\\n", "J\\@ @\\c\\"};
    for (int i = 1; i < parser.count - 1; ++i) {
      in_word* w = W(i);
      for (int set = 0; set < kGramSets; ++set) {
        gram_word(w->egram, set) = rng() & rng();
        gram_word(w->rgram, set) = rng() & rng();
      }
      w->sem[0] = rng() & rng();
      w->sem[1] = rng() & rng();
      w->number = static_cast<uint8_t>(rng() % 3);
      w->tense = static_cast<uint8_t>(rng() % 3);
      w->person = static_cast<uint8_t>(rng() % 4);
      w->mood = static_cast<uint8_t>(rng() & 0x1F);
      w->link = "\0wW%P="[rng() % 6];
      w->amp_code[0] = "\0aAbB"[rng() % 5];
      w->amp_code[1] = static_cast<char>('0' + rng() % 10);
      if (rng() % 4 == 0) copy_cut(w->src, texts[rng() % std::size(texts)]);
      testing_support::SetTranslation(w, rng() % 2 == 0 ? "word" : "");
      if (rng() % 5 == 0) {
        w->models = static_cast<word_model*>(std::calloc(kModelCount, sizeof(word_model)));
        const int models = 1 + static_cast<int>(rng() % 3);
        for (int m = 0; m < models; ++m) {
          const pattern_rule& row = rules_b_2[rng() % 121];
          copy_cut(w->models[m].pattern, row.pattern);
          copy_cut(w->models[m].action, actions[rng() % std::size(actions)]);
        }
        w->model_count = static_cast<uint8_t>(models);
      }
    }
  }

  void RunEveryPass(int16_t kind) {
    parser.Parse(kind, 0);
    parser.PostGenerate();
    ASSERT_TRUE(Sound(*q()));
    for (in_word* w : Order()) {
      EXPECT_EQ(w->models, nullptr);
      EXPECT_EQ(w->subque.head, nullptr);
    }
  }
};

TEST_F(Passes, RandomCategoryMixesEndWithASoundQueue) {
  const std::string categories = TableCategories();
  std::mt19937 rng(18);
  const int16_t kinds[] = {'.', '\n', ' ', ':', '!'};
  for (int round = 0; round < 2000; ++round) {
    SCOPED_TRACE(round);
    RandomSentence(rng, static_cast<int>(rng() % 24), categories);
    RunEveryPass(kinds[rng() % std::size(kinds)]);
  }
}

TEST_F(Passes, ASentenceLongerThanTheViewEnds) {
  const std::string categories = TableCategories();
  std::mt19937 rng(600);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    RandomSentence(rng, 600, categories);
    RunEveryPass('.');
  }
  // All one category, and the common run of a noun group and a verb.
  for (const char* unit : {"E", "TANVXBV", "g,", "N&N"}) {
    SCOPED_TRACE(unit);
    std::string middle;
    while (middle.size() < 600) middle += unit;
    Sentence(middle);
    RunEveryPass('.');
  }
}

}  // namespace
}  // namespace pexora
