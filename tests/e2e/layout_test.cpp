// Layout keeping through the real program: with -F each line keeps to its source line's
// length and to the width, a one-line source only to the width, a sentence that begins
// after another on the same line at the column that one reached, and the lines past the
// source's to the length of the line before the last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/program_output.h"
#include "tests/support/run_program.h"

namespace pexora {
namespace {

using testing_support::body;
using testing_support::program_run;
using testing_support::run_program;
using testing_support::temp_dir;

const std::string kProgram = PEXORA_BINARY;

TEST(LayoutEndToEnd, LinesKeepToTheirSourceAndToTheWidth) {
  const std::string paragraph =
      "  Der Mann sah die B\x84"
      "ume. Die Kinder spielten\n"
      "  und wir sehen St\x84"
      "dte.\n"
      "\n"
      "  - Ich sah H\x84"
      "user und die\n"
      "    Katze ist klein.\n";
  const struct {
    const char* what;
    std::string input;
    std::vector<std::string> switches;
    std::string output;
  } cases[] = {
      // Longer than its one source line, the translation goes on past it: only the width
      // breaks a one-line source.
      {"one source line",
       "Look after the dog, look after the cat and look after it.\n",
       {"-F"},
       "Take care of the dog, take care of the cat and take care of it.\n"},
      // No line holds 27 characters or more at width 27. The second sentence begins one
      // column after the full stop that ends the first, where "The" finds no room.
      {"width 27",
       paragraph,
       {"-F", "-R", "27"},
       "  The man saw the trees. \n"
       "  The children played und\n"
       "  we see towns.\n"
       "\n"
       "  - I saw houses und the\n"
       "    cat is small.\n"},
      // The lines past the two source lines keep to the first one's length (here the width
      // is less), not to the short last line's.
      {"past the source lines",
       "The dog does not have a house and the cat does not have a tree\nor a dog.\n",
       {"-F", "-R", "30"},
       "The dog does not have a house\n"
       "and the cat does not have a\n"
       "tree or a dog.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    temp_dir dir;
    dir.write("in.txt", c.input);
    std::vector<std::string> args = {"in.txt"};
    args.insert(args.end(), c.switches.begin(), c.switches.end());
    program_run run = run_program(kProgram, args, "", dir.path());
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(body(run.out), c.output);
  }
}

}  // namespace
}  // namespace pexora
