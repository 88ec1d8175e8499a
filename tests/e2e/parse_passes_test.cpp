// Sentences through the whole program with its sample library, on which the first pre-rule
// table, the dictionary models, the last rule pass and the bullet tests act: their exact output.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_program.h"

namespace pexora {
namespace {

using testing_support::make_library;
using testing_support::program_run;
using testing_support::run_program;
using testing_support::temp_dir;
using testing_support::written_body;

const std::string kProgram = PEXORA_BINARY;

TEST(ParsePassesEndToEnd, SentencesThatTheModelsAndTheLastPassRewrite) {
  struct Case {
    const char* input;
    const char* output;
  };
  // clang-format off
  const Case cases[] = {
      // The model of "look": "after" goes, and "look" takes the model's category and text.
      {"Look after the dog.\n", "Take care of the dog.\n"},
      // The model of "have": "lunch" goes, and "have" takes grammar and translation of
      // the look-up word "dine".
      {"The dog and I have lunch.\n", "The dog and I dine.\n"},
      // The first table of the last pass: the "is" of "is to" and a verb goes (rules_b_1,
      // row 7).
      {"The dog is to walk.\n", "The dog to walk.\n"},
  };
  // clang-format on
  // One sentence a line, through one run: each comes back on its line.
  std::string input;
  std::string output;
  for (const Case& c : cases) {
    input += c.input;
    output += c.output;
  }
  temp_dir dir;
  program_run run = run_program(kProgram, {}, input, dir.path());
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(written_body(run.out), output);
}

// The auxiliary "do" ("U") and "not" ("K") as typed: the verb after them keeps its base
// form (pre_rules_2, row 182), and no row of the last pass writes a "no " around "not".
// "an" keeps its "n" before "hour", whose "h" is not heard (the model of "an").
TEST(ParsePassesEndToEnd, NegationsAndAnBeforeASilentHComeBackAsTyped) {
  // clang-format off
  const char* const sentences[] = {
      "The dog does not have a house.\n",
      "He does not go home.\n",
      "She does not want milk.\n",
      "The dog does not walk.\n",
      "I do not see the dog.\n",
      "The children do not play.\n",
      "They did not see the tree.\n",
      "He doesn't go home.\n",
      "He has an hour.\n",
  };
  // clang-format on
  std::string input;
  for (const char* s : sentences) input += s;
  temp_dir dir;
  program_run run = run_program(kProgram, {}, input, dir.path());
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(written_body(run.out), input);
}

// A negation particle ("k") from a dictionary of a few lines: the second table of the last
// pass puts "no " in front of the verb after it (rules_b_2, row 100) and of the auxiliary
// before it (row 103).
TEST(ParsePassesEndToEnd, TheLastPassWritesNoAroundANegationParticle) {
  temp_dir dir;
  const std::string library = make_library(dir, {"the*T[]the", "dog*N[]dog", "does*X[]does", "not*k[]not",
                                                 "have*Y[]have", "a*T[]a", "house*N[]house"});
  program_run run = run_program(kProgram, {}, "The dog does not have a house.\n", dir.path(), {library});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(written_body(run.out), "The dog no does not no have a house.\n");
}

// A model of "look" from a dictionary of a few lines: its head is applied and its
// replacement as far as it reads, so "after" stays where the replacement goes wrong. A
// pattern that ends in a negation of nothing is read as well.
TEST(ParsePassesEndToEnd, AModelIsAppliedAsFarAsItIsWellFormed) {
  struct Case {
    const char* model;
    const char* output;
  };
  // clang-format off
  const Case cases[] = {
      {"look `after`*$Vtake care of\\ \\", "I take care of the dog.\n"},
      {"look `after`*$Vtake care of\\$\\", "I take care of after the dog.\n"},
      {"look `after`*$Vtake care of\\`x", "I take care of after the dog.\n"},
      {"look `after`~*$Vtake care of\\ \\", "I take care of the dog.\n"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    temp_dir dir;
    const std::string library =
        make_library(dir, {"look*V[]look", "after*P[]after", "the*T[]the", "dog*N[]dog", c.model});
    program_run run = run_program(kProgram, {}, "I look after the dog.\n", dir.path(), {library});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(written_body(run.out), c.output);
  }
}

// Rows of the first pre-rule table whose work the user sees: a verb after an article is
// made a noun, so "the walk" is asked about as a thing and answered (row 6); "are" after
// "there" is made an "I" (row 14), and the plural noun after it stays plural.
TEST(ParsePassesEndToEnd, RowsOfTheFirstPreRuleTableShowInTheOutput) {
  struct Case {
    const char* input;
    const char* output;  // the answer, when there is one, and the sentence written back
  };
  const Case cases[] = {
      {"What is the walk?\n", "A movement.\n \nWhat is the walk?\n"},
      {"There are ideas.\n", "There are ideas.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    temp_dir dir;
    program_run run = run_program(kProgram, {}, c.input, dir.path());
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(written_body(run.out), c.output);
  }
}

// Lines that begin with list marks start items of their own; the same lines without the
// marks run on as one sentence.
TEST(ParsePassesEndToEnd, ListItemsOverSeveralLines) {
  temp_dir dir;
  program_run run = run_program(kProgram, {},
                                "1. the first point\n"
                                "2. the second point\n"
                                "a) a tree\n"
                                "b) a house\n"
                                "- a dog\n"
                                "- a man\n",
                                dir.path());
  EXPECT_EQ(run.exit_code, 0);
  // "man" is coded as a person and gets its capital (rules_a_1, row 40).
  EXPECT_EQ(written_body(run.out),
            "1. the first point\n"
            "2. the second point\n"
            "a) a tree\n"
            "b) a house\n"
            "- a dog\n"
            "- a Man\n");
  // The marks are not counted as words of the sentences.
  EXPECT_NE(run.out.find("Lines: 6 Chars: 76 Words: 14 "), std::string::npos) << run.out;

  temp_dir plain;
  run = run_program(kProgram, {}, "the first point\nthe second point\na tree\n", plain.path());
  EXPECT_EQ(written_body(run.out), "the first point the second point a tree\n");
}

}  // namespace
}  // namespace pexora
