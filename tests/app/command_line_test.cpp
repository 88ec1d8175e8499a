// Option lines split into items, the command line, option files with comments, long
// lines, nesting and cycles, and the help file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "tests/support/run_program.h"
#include "tests/support/settings_engine.h"

namespace pexora {
namespace {

using testing_support::settings_engine;
using testing_support::temp_dir;

// The first call hands over the line and each later call passes nullptr to go on in it, so the
// splitter keeps its place between calls. Two lines can't be split in turns; finish one before
// starting another.
std::vector<std::string> items_of(const char* line) {
  std::vector<std::string> items;
  char item[kOptionItemSize];
  for (const char* p = NextOptionToken(line, kSwitchDelimiters, item); p != nullptr;
       p = NextOptionToken(nullptr, kSwitchDelimiters, item)) {
    items.emplace_back(item);
  }
  return items;
}

// A switch character starts a new item only after white space, so "a-b" and "my-dir" stay whole.
// One white space before the switch is dropped and further ones stay with the item before: "-R 72
// -LS 2048" gives "-R 72 " with a blank at its end. A lone switch character counts as an item only
// when more follows it, and a line of one character gives nothing.
TEST(OptionItems, SplitAtSwitchesThatFollowWhiteSpace) {
  const struct {
    const char* line;
    std::vector<std::string> items;
  } cases[] = {
      {"in.txt out.txt", {"in.txt out.txt"}},
      {"in.txt -X out.txt", {"in.txt", "-X out.txt"}},
      {"- -X", {"-", "-X"}},
      {"/ -X", {"/", "-X"}},
      {"in.txt -", {"in.txt"}},
      {"-", {}},
      {"x", {}},
      {"", {}},
      {"   \t ", {}},
      {"  -R 72  -LS 2048", {"-R 72 ", "-LS 2048"}},
      {"-R 72 -R 60", {"-R 72", "-R 60"}},
      {"a-b -c:/x-y", {"a-b", "-c:/x-y"}},
      {"-a\t-b", {"-a", "-b"}},
      {"-I /home/my-dir/in.txt -X", {"-I /home/my-dir/in.txt", "-X"}},
  };
  for (const auto& c : cases) EXPECT_EQ(items_of(c.line), c.items) << c.line;
}

TEST(OptionItems, AnItemIsCutAndTheStartIsReturned) {
  std::string line = "-D " + std::string(400, 'a') + " -X";
  std::vector<std::string> items = items_of(line.c_str());
  ASSERT_EQ(items.size(), 2u);
  // The item is cut to leave room for its terminator, but the scan still runs through all 400
  // letters, so the next call finds "-X" and not the tail of the cut item.
  EXPECT_EQ(items[0].size(), kOptionItemSize - 1);
  EXPECT_EQ(items[1], "-X");
  const char* text = "  -A -B";
  // With a null item buffer only the start is returned. In "  -A -B" the switches stand at offsets
  // 2 and 5, and once the line is used up every further call here gives nullptr.
  EXPECT_EQ(NextOptionToken(text, kSwitchDelimiters, nullptr), text + 2);
  EXPECT_EQ(NextOptionToken(nullptr, kSwitchDelimiters, nullptr), text + 5);
  EXPECT_EQ(NextOptionToken(nullptr, kSwitchDelimiters, nullptr), nullptr);
  EXPECT_EQ(NextOptionToken(nullptr, kSwitchDelimiters, nullptr), nullptr);
}

// One engine serves all the lines, so settings build up from call to call and the order of the
// checks matters. The result is 0 when the whole line was taken and 2 when an item was refused.
TEST(OptionLines, EachItemToTheTableUntilOneIsRefused) {
  settings_engine fresh;
  CEngine& e = fresh.engine;
  EXPECT_EQ(e.DoOptionLine(nullptr), 0);
  EXPECT_EQ(e.DoOptionLine(""), 0);
  EXPECT_EQ(e.DoOptionLine("\r\n"), 0);
  EXPECT_EQ(e.DoOptionLine("-R 60 -F\r\n"), 0);
  EXPECT_EQ(e.settings.line_width, 60);
  EXPECT_EQ(e.settings.keep_layout, 1);
  // The first refused item ends the line: -X is taken, -G- is not.
  EXPECT_EQ(e.DoOptionLine("-X -R 10 -G-"), 2);
  EXPECT_EQ(e.settings.latin_output, 1);
  EXPECT_EQ(e.settings.skip_parser, 0);
  // The width is still the 60 set by the earlier line: the refused -R 10 changes nothing.
  EXPECT_EQ(e.settings.line_width, 60);
  // A name after a switch belongs to the switch.
  EXPECT_EQ(e.DoOptionLine("in.txt -W out.txt"), 0);
  EXPECT_STREQ(e.settings.input_name, "in.txt");
  // The item is "-W out.txt", so out.txt never reaches the output name, which keeps its default
  // "*.*".
  EXPECT_STREQ(e.settings.output_name, "*.*");
  EXPECT_EQ(e.DoOptionLine("- -\\N"), 0);
  EXPECT_EQ(e.settings.line_per_sentence, 1);
}

// A command line of the given arguments after the program name, on fresh defaults.
struct command_line {
  explicit command_line(std::vector<std::string> arguments) : texts(std::move(arguments)) {
    // The program name goes in before any pointer is taken. Inserting moves the strings, and short
    // ones hold their characters inside the object, so pointers taken earlier would dangle.
    texts.insert(texts.begin(), "pexora");
    for (std::string& t : texts) args.push_back(t.data());
    // The list ends with a null pointer as argv does, while the count given to the engine leaves
    // it out.
    args.push_back(nullptr);
    engine = std::make_unique<CEngine>(static_cast<int>(texts.size()), args.data());
    engine->ClearSettings();
    engine->SetDefaults();
    // This flag is not part of the engine and outlives it, so it is cleared here and again in the
    // destructor to keep one case from affecting the next.
    help_requested = 0;
    result = engine->DoCommandLine();
  }
  ~command_line() { help_requested = 0; }
  // Members are destroyed in reverse order, so the engine goes before the strings and pointers it
  // was built on. Keep it declared after them.
  std::vector<std::string> texts;
  std::vector<char*> args;
  std::unique_ptr<CEngine> engine;
  int16_t result = -1;
};

// Arguments before the first switch are names, blanks included, and "-" alone is a name too. From
// the first switch on, the rest is one line: in "-R 60 in.txt" the name falls to -R and the input
// stays "*.*". With -X before -R 10, -X holds although the result is 2, but with the 520 letters
// not even -X is applied.
TEST(CommandLine, NamesFirstThenOneJoinedLineOfSwitches) {
  const struct {
    std::vector<std::string> args;
    int16_t result;
    const char* input;
    const char* output;
    int line_width;
    int latin;
  } cases[] = {
      {{}, 0, "*.*", "*.*", 72, 0},
      {{"in.txt", "out.txt"}, 0, "in.txt", "out.txt", 72, 0},
      {{"my file.txt"}, 0, "my file.txt", "*.*", 72, 0},
      {{"my file.txt", "out file.txt"}, 0, "my file.txt", "out file.txt", 72, 0},
      {{"in.txt", "-R", "60"}, 0, "in.txt", "*.*", 60, 0},
      {{"-R", "60", "in.txt"}, 0, "*.*", "*.*", 60, 0},
      {{"in.txt", "-X", "out.txt"}, 0, "in.txt", "*.*", 72, 1},
      {{"-", "out.txt"}, 0, "-", "out.txt", 72, 0},
      {{"in.txt", "-"}, 0, "in.txt", "-", 72, 0},
      {{"-I", "my file.txt", "-O", "out file.txt"}, 0, "my file.txt", "out file.txt", 72, 0},
      {{"-X", "-R", "10", "-R", "60"}, 2, "*.*", "*.*", 72, 1},
      {{"-R72"}, 2, "*.*", "*.*", 72, 0},
      {{"-X", std::string(520, 'x')}, 2, "*.*", "*.*", 72, 0},
  };
  for (const auto& c : cases) {
    command_line run(c.args);
    // An empty argument list has no first element to name the case by, and the 520-letter one is
    // shortened by the same rule.
    std::string shown = c.args.empty() ? "(none)" : c.args[0].substr(0, 20);
    EXPECT_EQ(run.result, c.result) << shown;
    EXPECT_STREQ(run.engine->settings.input_name, c.input) << shown;
    EXPECT_STREQ(run.engine->settings.output_name, c.output) << shown;
    EXPECT_EQ(run.engine->settings.line_width, c.line_width) << shown;
    EXPECT_EQ(run.engine->settings.latin_output, c.latin) << shown;
  }
}

class OptionFiles : public ::testing::Test {
 protected:
  // Returns the full path, ready to be passed to the engine or written into another option file.
  std::string file(const std::string& name, const std::string& text) {
    dir.write(name, text);
    return dir.file(name);
  }
  temp_dir dir;
  // The engine must be declared before the reference that is bound to it.
  settings_engine fresh;
  CEngine& e = fresh.engine;
};

// The text mixes all three line ends, "\n", "\r\n" and a lone "\r", and its last line has none.
// The -F stands inside a comment line, so keep_layout must stay 0.
TEST_F(OptionFiles, OneItemALineCommentsSkipped) {
  std::string path = file("a.opt", "-X\n* -F is a comment\n\nin.txt -G-\r\n-R 60\r-W");
  EXPECT_EQ(e.ReadOptionFile(path.c_str()), 0);
  EXPECT_EQ(e.settings.latin_output, 1);
  EXPECT_EQ(e.settings.keep_layout, 0);
  // A line is one item, not split at its switches: the name takes the whole line.
  EXPECT_STREQ(e.settings.input_name, "in.txt");
  EXPECT_STREQ(e.settings.output_name, "-G-");
  EXPECT_EQ(e.settings.skip_parser, 0);
  EXPECT_EQ(e.settings.line_width, 60);
  EXPECT_EQ(e.settings.output_file_flag, 1);
  // No name, an empty name and a missing file also give 0, so the result does not tell whether a
  // file was read.
  EXPECT_EQ(e.ReadOptionFile(nullptr), 0);
  EXPECT_EQ(e.ReadOptionFile(""), 0);
  EXPECT_EQ(e.ReadOptionFile(dir.file("missing.opt").c_str()), 0);
}

// A line is one item as long as an item holds it; a longer one is not read, and never
// taken in part for names; the lines after it are read.
TEST_F(OptionFiles, ALineLongerThanAnItemIsNotRead) {
  // This line has 271 characters and is still read, though the name it sets is cut to 259. The
  // next has 3 + 264 + 8 = 275 and is skipped whole: any k in the dictionary name, or a tail of it
  // or of the comment taken as a file name, would fail the checks below.
  std::string whole = "-J " + std::string(268, 'j');
  std::string longer = "-J " + std::string(264, 'k') + "rest.txt";
  std::string comment = "* " + std::string(400, 'c') + " low";
  std::string path = file("long.opt", whole + "\n" + comment + "\r\n" + longer + "\r-F\n");
  EXPECT_EQ(e.ReadOptionFile(path.c_str()), 0);
  EXPECT_EQ(std::string(e.settings.profile_dictionary_name), std::string(259, 'j'));
  EXPECT_STREQ(e.settings.input_name, "*.*");
  EXPECT_STREQ(e.settings.output_name, "*.*");
  EXPECT_EQ(e.files.input_given(), 0);
  EXPECT_EQ(e.files.output_given(), 0);
  EXPECT_EQ(e.settings.keep_layout, 1);
}

// A name starting with "@" is read as an option file, whether given alone or after -I, and does
// not count as an input name. The -F after the nested file shows that the outer one is resumed
// where it stopped.
TEST_F(OptionFiles, NestedFilesAndNamesThatReadThem) {
  std::string inner = file("inner.opt", "-G-\n");
  std::string outer = file("outer.opt", "-X\n-I @" + inner + "\n-F\n");
  EXPECT_EQ(e.DoSwitch(("@" + outer).c_str()), 0);
  EXPECT_EQ(e.settings.latin_output, 1);
  EXPECT_EQ(e.settings.skip_parser, 1);
  EXPECT_EQ(e.settings.keep_layout, 1);
  EXPECT_EQ(e.files.input_given(), 0);
}

TEST_F(OptionFiles, AFileAlreadyBeingReadIsRefused) {
  // Each file names the other, so the path of a.opt is needed before the file is written.
  std::string a = dir.file("a.opt");
  std::string b = file("b.opt", "-I @" + a + "\n-F\n");
  file("a.opt", "-X\n-I @" + a + "\n-I @" + b + "\n-G-\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(e.ReadOptionFile(a.c_str()), 0);
  // Two refusals, both for a.opt: once when it names itself, once when b.opt, read from within it,
  // names it again. Only that item is dropped. The -F in b.opt and the -G- after it in a.opt still
  // take effect.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "\nOption file " + a + " is being read already\n" +
                                                        "\nOption file " + a + " is being read already\n");
  EXPECT_EQ(e.settings.latin_output, 1);
  EXPECT_EQ(e.settings.keep_layout, 1);
  EXPECT_EQ(e.settings.skip_parser, 1);
  EXPECT_TRUE(e.option_files_reading.empty());
  // Nothing stays marked: read again, the file is read as the first time.
  testing::internal::CaptureStderr();
  e.ReadOptionFile(a.c_str());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "\nOption file " + a + " is being read already\n" +
                                                        "\nOption file " + a + " is being read already\n");
}

TEST(HelpFile, PrintedPieceByPieceWithoutCommentLines) {
  temp_dir dir;
  // Each kind of line end comes out as a single "\n", the 100 letters stay on one line, and the
  // last line gets no newline added.
  std::string text = "* not shown\nshown\r\nsecond\r" + std::string(100, 'h') + "\nlast without newline";
  dir.write("help.hlp", text);
  settings_engine fresh;
  testing::internal::CaptureStderr();
  EXPECT_EQ(fresh.engine.PrintHelpFile(dir.file("help.hlp").c_str()), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "shown\nsecond\n" + std::string(100, 'h') + "\nlast without newline");
  testing::internal::CaptureStderr();
  EXPECT_EQ(fresh.engine.PrintHelpFile(dir.file("missing.hlp").c_str()), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The pauses read standard input, which each child process takes from a file.
int help_with_pauses(const std::string& help, const std::string& input, int16_t russian) {
  temp_dir dir;
  dir.write("help.hlp", help);
  dir.write("keys", input);
  if (std::freopen(dir.file("keys").c_str(), "r", stdin) == nullptr) return 99;
  settings_engine fresh;
  fresh.engine.settings.prompt_language = russian;
  fresh.engine.PrintHelpFile(dir.file("help.hlp").c_str());
  // Each pause took one character: the next one is the third.
  return std::getchar();
}

TEST(HelpFileDeathTest, EachPauseWaitsForOneCharacter) {
  // The two pauses take "a" and "b", which leaves the newline as exit code. The pattern is matched
  // against standard error, and its anchors prove that " more" after the pause mark is not
  // printed.
  EXPECT_EXIT(std::exit(help_with_pauses("one\n@.\ntwo\n@. more\nthree\n", "ab\n", 0)),
              ::testing::ExitedWithCode('\n'),
              "^one\nPress any key\\.\\.\\.two\nPress any key\\.\\.\\.three\n$");
  // Here there is a single pause, so "x" is taken and "y" is left. The language setting changes
  // the prompt.
  EXPECT_EXIT(std::exit(help_with_pauses("@.\n", "xy", 1)), ::testing::ExitedWithCode('y'),
              "^\x8D\xA0\xA6\xAC\xA8\xE2\xA5 \xAB\xEE\xA1\xE3\xEE \xAA\xAB\xA0\xA2\xA8\xE8\xE3\\.\\.\\.$");
}

// The answer becomes the exit code: 6 for y, 7 for n and 2 for C, so 99 stays free for a failed
// redirection. It runs in a child process because it replaces standard input.
int ask_from(const std::string& input) {
  temp_dir dir;
  dir.write("keys", input);
  if (std::freopen(dir.file("keys").c_str(), "r", stdin) == nullptr) return 99;
  settings_engine fresh;
  return fresh.engine.Ask("Go on", 0);
}

TEST(ConsolePromptsDeathTest, AskAnswersByTheKeyAndShowMessageStandsAlone) {
  EXPECT_EXIT(std::exit(ask_from("y\n")), ::testing::ExitedWithCode(6), "^\nGo on >$");
  EXPECT_EXIT(std::exit(ask_from("C")), ::testing::ExitedWithCode(2), "^\nGo on >$");
  EXPECT_EXIT(std::exit(ask_from("n")), ::testing::ExitedWithCode(7), "^\nGo on >$");
  // ShowMessage waits for no key, so it can run in the test process itself with standard error
  // captured.
  settings_engine fresh;
  testing::internal::CaptureStderr();
  fresh.engine.ShowMessage("Loaded");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "\nLoaded\n");
}

}  // namespace
}  // namespace pexora
