// Sentences through the whole program whose written-back text shows rule pass A at work:
// "is" and "are", "has" and "have" agreeing with their subjects, an article settled by the
// number of its noun, and a German preposition put in English by the case code of the
// noun before it.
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

TEST(RulesAEndToEnd, AgreementArticlesAndPrepositions) {
  struct Case {
    const char* in;
    const char* out;
  };
  // clang-format off
  const Case cases[] = {
      // "is" after a plural noun becomes "are", "are" after a singular "is".
      {"The dogs is here.", "The dogs are here."},
      {"The dog are here.", "The dog is here."},
      {"He are here.", "He is here."},
      // "have" after a singular subject becomes "has", "has" after a plural one "have".
      {"He have a house.", "He has a house."},
      {"She have a dog.", "She has a dog."},
      {"They has a house.", "They have a house."},
      {"The dogs has a house.", "The dogs have a house."},
      // "we" and "you" are coded plural, so they keep "have".
      {"We have a house.", "We have a house."},
      {"You has a dog.", "You have a dog."},
      // "a" before a plural noun is "the".
      {"A dogs is here.", "The dogs are here."},
      // The preposition by the case mark and number of the noun's code.
      {"News von home.", "News from home."},
      {"Trust auf luck.", "Trust in luck."},
      {"Contact mit dogs.", "Contact with dogs."},
  };
  // clang-format on
  // One sentence a line, through one run: each comes back on its line.
  std::string input;
  std::string output;
  for (const Case& c : cases) {
    input += std::string(c.in) + "\n";
    output += std::string(c.out) + "\n";
  }
  temp_dir dir;
  program_run run = run_program(kProgram, {}, input, dir.path());
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(written_body(run.out), output);
}

// Categories that rule pass A settles, as the written-back sentence shows them: a past
// participle after a pronoun is the verb's past (rules_a_1, row 7), the first of two nouns
// is an adjective and keeps its base form (row 12), and "why" after a verb joins two clauses
// (rules_a_3, row 14), so that the verb after it takes the tense of the first (rules_b_2,
// row 117).
TEST(RulesAEndToEnd, VerbsAdjectivesAndClausesByTheirCategories) {
  struct Case {
    const char* in;
    const char* out;
  };
  // clang-format off
  const Case cases[] = {
      {"I seen.", "I saw."},
      {"He fallen.", "He fell."},
      {"Houses dogs played.", "House dogs played."},
      {"I see houses dogs.", "I see house dogs."},
      {"I played why I play.", "I played why I played."},
      {"They saw why dogs play.", "They saw why dogs played."},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    temp_dir dir;
    program_run run = run_program(kProgram, {}, std::string(c.in) + "\n", dir.path());
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(written_body(run.out), std::string(c.out) + "\n");
  }
}

}  // namespace
}  // namespace pexora
