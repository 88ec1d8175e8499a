// Sentences through the built program with its sample library: each comes back as the
// generator builds it, the forms of the words rebuilt from their base forms, the grammar
// and the irregular forms, the articles fitted to the next word and the German words in
// English.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_program.h"

namespace pexora {
namespace {

using testing_support::program_run;
using testing_support::run_program;
using testing_support::temp_dir;
using testing_support::written_body;

const std::string kProgram = PEXORA_BINARY;

struct sentence_case {
  const char* input;  // in the internal code page
  const char* output;
};

TEST(SentencesEndToEnd, TheSampleWordsComeBackInTheirForms) {
  // clang-format off
  const sentence_case cases[] = {
      // Pronoun, plural rebuilt from the base.
      {"I see the cats.", "I see the cats."},
      {"i see the cats.", "I see the cats."},
      {"They see cities.", "They see cities."},
      {"I see the boxes.", "I see the boxes."},
      // An irregular plural written after the base.
      {"The men played.", "The men played."},
      {"The children saw a tree.", "The children saw a tree."},
      // Pasts and participles: an irregular one from the grammar dictionary, a regular one
      // built from the base there.
      {"She went to the houses.", "She went to the houses."},
      {"We walked.", "We walked."},
      // Participles from the grammar dictionary, where no rule of the parser reads them as
      // something else.
      {"The apples, fallen, are small.", "The apples, fallen, are small."},
      {"The trees, seen, are big.", "The trees, seen, are big."},
      // After "have" a participle becomes an "F" (rules_a_1, row 30), and so does a past that
      // is a participle too; an "F" takes the translation's "F" variant, the participle, as
      // it stands. An irregular past after "have" gives the participle as well.
      {"They have seen the trees.", "They have seen the trees."},
      {"The apples have fallen.", "The apples have fallen."},
      {"He has walked home.", "He has walked home."},
      {"I have saw the dog.", "I have seen the dog."},
      // The third person singular gets its "s" on the base form from the subject's person
      // (rules_a_1, row 43 after "he", row 54 after a noun).
      {"He sees the dog.", "He sees the dog."},
      {"The dog sees the cat.", "The dog sees the cat."},
      // The article follows the next word.
      {"A apple fell.", "An apple fell."},
      {"He saw an tree.", "He saw a tree."},
      {"It is small.", "It is small."},
      // German words in English: plurals, an irregular past, the verb variant of a word
      // with two, the first sense of a word with two, an -ing form ("und" is not in the
      // sample dictionary and keeps its source form).
      {"Der Mann sah die B\x84" "ume.", "The man saw the trees."},
      {"Die M\x84" "nner essen \x8E" "pfel.", "The men eat apples."},
      {"Ein Apfel ist gro\xE1.", "An apple is big."},
      {"Die Kinder spielten.", "The children played."},
      {"Die Bank ist klein.", "The bank is small."},
      {"Die Katze ist schlafend und klein.", "The cat is sleeping und small."},
      // Before the full stop the -ing form after "ist" ends as a noun: pre_rules_1, row 387
      // makes it a verb, rules_a_1, row 19 an -ing form again and row 109 a noun.
      {"Die Katze ist schlafend.", "The cat is sleep."},
      {"Ich sah H\x84" "user.", "I saw houses."},
      {"Wir sehen St\x84" "dte.", "We see towns."},
      {"Haus und Baum.", "House und tree."},
      // A noun joined to the next by a comma is marked as coordinated and takes a blank
      // after it, but a noun whose English text is plural already ("dogs") is written as it
      // stands.
      {"Dog, cat.", "Dog , cat."},
      {"Dogs, cats.", "Dogs, cats."},
  };
  // clang-format on
  // One sentence a line, through one run: each comes back on its line.
  std::string input;
  std::string output;
  for (const auto& c : cases) {
    input += std::string(c.input) + "\n";
    output += std::string(c.output) + "\n";
  }
  temp_dir dir;
  program_run run = run_program(kProgram, {}, input, dir.path());
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(written_body(run.out), output);
}

// A small paragraph over several lines comes back sentence by sentence; the participle
// after "have" becomes an "F" and takes its "F" variant (rules_a_1, row 30).
TEST(SentencesEndToEnd, AParagraph) {
  temp_dir dir;
  program_run run = run_program(kProgram, {},
                                "A apple fell. The children saw it.\n"
                                "They have seen the trees. We walked to the houses.\n",
                                dir.path());
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_EQ(written_body(run.out),
            "An apple fell. The children saw it.\n"
            "They have seen the trees. We walked to the houses.\n");
}

}  // namespace
}  // namespace pexora
