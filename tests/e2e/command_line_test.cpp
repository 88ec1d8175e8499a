// Settings from the user through the real program: the help and a refused switch, values
// and the joined line at their limits, a name with a blank, code sets both ways, the word
// alternatives, option files and option lines of the text, and a paragraph written back
// in its own shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/code_pages.h"
#include "tests/support/program_output.h"
#include "tests/support/run_program.h"

namespace pexora {
namespace {

using testing_support::body;
using testing_support::make_library;
using testing_support::program_run;
using testing_support::read_file;
using testing_support::run_program;
using testing_support::temp_dir;
using testing_support::to_utf8;

const std::string kProgram = PEXORA_BINARY;

// The help as printed: "*" lines left out, each "@." line a pause prompt.
std::string printed_help(const std::string& help) {
  std::string printed;
  std::size_t at = 0;
  while (at < help.size()) {
    std::size_t end = help.find('\n', at);
    std::string line = help.substr(at, end == std::string::npos ? std::string::npos : end - at + 1);
    at = end == std::string::npos ? help.size() : end + 1;
    if (line[0] == '*') continue;
    printed += line.rfind("@.", 0) == 0 ? "Press any key..." : line;
  }
  return printed;
}

const std::string kSampleHelp = read_file(std::string(PEXORA_SOURCE_DIR) + "/data/lib/tolenpro.hlp");

TEST(CommandLineEndToEnd, HelpIsPrintedWithItsPausesAndNothingRuns) {
  temp_dir dir;
  for (const char* help : {"-?", "-H"}) {
    program_run run = run_program(kProgram, {help}, "\n\n\n\nWhat is a town?\n", dir.path());
    EXPECT_EQ(run.exit_code, 0) << help;
    EXPECT_EQ(run.out, "") << help;
    EXPECT_EQ(run.err, printed_help(kSampleHelp)) << help;
  }
  // Each pause takes one character from standard input; a line that begins with "@" and
  // no "." is printed.
  dir.write("tolenpro.hlp", "* hidden\none\n@.\ntwo\n@x\n@.\nthree\n");
  program_run run =
      run_program(kProgram, {"-?"}, "ab", dir.path(), {make_library(dir), "ZQBIN=" + dir.path() + "/"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "one\nPress any key...two\n@x\nPress any key...three\n");
}

TEST(CommandLineEndToEnd, ARefusedSwitchGivesTheHelpAndBadArgument) {
  temp_dir dir;
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-R", "10"}, {"in.txt", "-LS 5000"}, {"-D"}, {"-$"}, {"-L", "en"}}) {
    program_run run = run_program(kProgram, args, "", dir.path());
    EXPECT_EQ(run.exit_code, 1) << args[0];
    EXPECT_EQ(run.out, "") << args[0];
    EXPECT_EQ(run.err, printed_help(kSampleHelp) + "Bad argument") << args[0];
  }
}

// A value at the end of its range is taken and one past it refused; so is a command line
// of 511 characters when joined, and one of 512 refused.
TEST(CommandLineEndToEnd, ValuesAndTheJoinedLineAtTheirLimits) {
  const std::string blanks(15, ' ');
  const std::string apples =
      "Die M\x84"
      "nner essen \x8E"
      "pfel.\n";
  const struct {
    const char* what;
    std::vector<std::string> args;
    std::string input;
    const char* written;  // null: refused
  } cases[] = {
      // A run of 15 blanks ends a sentence and is written after it.
      {"-ES 15",
       {"-ES", "15"},
       "Die Kinder spielten" + blanks +
           "Der Mann sah die B\x84"
           "ume\n",
       "The children played               The man saw the trees\n"},
      {"-ES 16", {"-ES", "16"}, "", nullptr},
      // "-K" does nothing: it makes up the length.
      {"511 characters", {"-MA", "-K" + std::string(505, 'x')}, apples, "The men eat{food} apples.\n"},
      {"512 characters", {"-MA", "-K" + std::string(506, 'x')}, apples, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    temp_dir dir;
    program_run run = run_program(kProgram, c.args, c.input, dir.path());
    if (c.written != nullptr) {
      EXPECT_EQ(run.exit_code, 0);
      EXPECT_EQ(run.err, "");
      EXPECT_EQ(body(run.out), c.written);
    } else {
      EXPECT_EQ(run.exit_code, 1);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, printed_help(kSampleHelp) + "Bad argument");
    }
  }
}

TEST(CommandLineEndToEnd, AnInputNameWithABlank) {
  temp_dir dir;
  dir.write("my file.txt",
            "Die M\x84"
            "nner essen \x8E"
            "pfel.\n");
  program_run run = run_program(kProgram, {"my file.txt"}, "", dir.path());
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("MY FILE.TXT CON"), std::string::npos) << run.out;
  EXPECT_EQ(body(run.out), "The men eat apples.\n");
  // Nothing was taken for an output file.
  EXPECT_EQ(read_file(dir.file("file.txt")), "");
}

// A Cyrillic line in an untranslated block, read in one code set and written in another.
TEST(CommandLineEndToEnd, CodeSetsConvertACyrillicLineBothWays) {
  const std::string utf8 =
      "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\xBC\xD0\xB8\xD1\x80!";  // Привет, мир!
  const std::string koi8 = "\xF0\xD2\xC9\xD7\xC5\xD4, \xCD\xC9\xD2!";
  const std::string iso = "\xBF\xE0\xD8\xD2\xD5\xE2, \xDC\xD8\xE0!";
  ASSERT_EQ(to_utf8(koi8, "KOI8-R"), utf8);
  ASSERT_EQ(to_utf8(iso, "ISO-8859-5"), utf8);
  const struct {
    const char* from;
    const char* to;
    const std::string& input;
    const char* output_page;
  } cases[] = {{"koi8", "iso", koi8, "ISO-8859-5"}, {"iso", "koi8", iso, "KOI8-R"}};
  for (const auto& c : cases) {
    temp_dir dir;
    dir.write("in.txt", "{~\n" + c.input + "\n~}\n");
    program_run run =
        run_program(kProgram, {"in.txt", "-L", "RU", "-FI", c.from, "-FO", c.to}, "", dir.path());
    EXPECT_EQ(run.exit_code, 0) << c.from;
    std::string line = body(run.out);
    ASSERT_FALSE(line.empty()) << c.from;
    EXPECT_EQ(to_utf8(line, c.output_page), utf8 + "\n") << c.from;
  }
}

TEST(CommandLineEndToEnd, AlternativesOfAWordBetweenTheWordMarkers) {
  temp_dir dir;
  const std::string sentence =
      "Die M\x84"
      "nner essen \x8E"
      "pfel.\n";
  EXPECT_EQ(body(run_program(kProgram, {}, sentence, dir.path()).out), "The men eat apples.\n");
  EXPECT_EQ(body(run_program(kProgram, {"-MA"}, sentence, dir.path()).out), "The men eat{food} apples.\n");
}

TEST(CommandLineEndToEnd, OptionFilesAndOptionLinesChangeSettingsFromThereOn) {
  temp_dir dir;
  const std::string sentence =
      "Die M\x84"
      "nner essen \x8E"
      "pfel.\n";
  dir.write("opts", "* the alternatives, between other markers\n-MA\n-{<\n-}>\n");
  program_run by_file = run_program(kProgram, {"@opts"}, sentence, dir.path());
  EXPECT_EQ(by_file.exit_code, 0);
  EXPECT_EQ(body(by_file.out), "The men eat<food> apples.\n");
  program_run by_switch = run_program(kProgram, {"-I", "@opts"}, sentence, dir.path());
  EXPECT_EQ(body(by_switch.out), "The men eat<food> apples.\n");

  // An option line of the text: the line before it is as it was, the line after it not;
  // a refused item ends the option line but not the input.
  program_run in_text = run_program(kProgram, {}, sentence + "{~-MA -{[ -R 1 -}]\n" + sentence, dir.path());
  EXPECT_EQ(in_text.exit_code, 0);
  EXPECT_EQ(body(in_text.out), "The men eat apples.\nThe men eat[food} apples.\n");
  // After the marker only "-" starts a switch: "/" begins a path, and the line is text.
  program_run path_line = run_program(kProgram, {}, "{~/usr/bin -MA\n" + sentence, dir.path());
  EXPECT_NE(body(path_line.out).find("/usr/bin"), std::string::npos) << path_line.out;
  EXPECT_EQ(body(path_line.out).find("{food}"), std::string::npos) << path_line.out;
}

// The line slots keep the size they were made with: a longest line set small on the
// command line and large again in the text leaves the buffered lines apart.
TEST(CommandLineEndToEnd, TheLongestLineChangedDuringTheRun) {
  temp_dir dir;
  std::string first, second;
  for (int i = 0; i < 100; ++i) {
    first += (i == 0 ? "a" : " a") + std::to_string(i);
    second += (i == 0 ? "b" : " b") + std::to_string(i);
  }
  dir.write("in.txt", "{~-LS 3000\n" + first + "\n" + second + ".\n");
  program_run run = run_program(kProgram, {"in.txt", "-LS", "100"}, "", dir.path(), {make_library(dir)});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(body(run.out), first + " " + second + ".\n");
}

TEST(CommandLineEndToEnd, AParagraphWrittenBackInItsOwnShape) {
  temp_dir dir;
  dir.write("in.txt",
            "  Der Mann sah die B\x84"
            "ume. Die Kinder spielten\n"
            "  und wir sehen St\x84"
            "dte.\n"
            "\n"
            "  - Ich sah H\x84"
            "user und die\n"
            "    Katze ist klein.\n");
  program_run kept = run_program(kProgram, {"in.txt", "-F"}, "", dir.path());
  EXPECT_EQ(kept.exit_code, 0);
  EXPECT_EQ(body(kept.out),
            "  The man saw the trees. The children played und\n"
            "  we see towns.\n"
            "\n"
            "  - I saw houses und the cat\n"
            "    is small.\n");
  program_run flowing = run_program(kProgram, {"in.txt"}, "", dir.path());
  EXPECT_EQ(body(flowing.out),
            "  The man saw the trees. The children played und we see towns.\n"
            "\n"
            "  - I saw houses und the cat is small.\n");
  // A narrower width breaks the lines sooner, the indentation and the bullet kept; the
  // second sentence finds no room left on the first line and begins on the next.
  program_run narrow = run_program(kProgram, {"in.txt", "-F", "-R", "25"}, "", dir.path());
  EXPECT_EQ(body(narrow.out),
            "  The man saw the trees. \n"
            "  The children played und\n"
            "  we see towns.\n"
            "\n"
            "  - I saw houses und the\n"
            "    cat is small.\n");
}

}  // namespace
}  // namespace pexora
