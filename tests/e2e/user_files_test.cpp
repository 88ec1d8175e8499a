// What the user gives the program is never lost, misread or reported wrongly, through the
// real program: the user's files byte for byte before and after a run, every word of a
// long text in the output, option files and option lines that cannot hold the start, and
// the statistics of any bytes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/program_output.h"
#include "tests/support/run_program.h"

namespace pexora {
namespace {

using testing_support::body;
using testing_support::make_library;
using testing_support::program_run;
using testing_support::read_file;
using testing_support::run_program;
using testing_support::run_setup;
using testing_support::temp_dir;

const std::string kProgram = PEXORA_BINARY;
const std::string kText = "What is a town?\nThe man is in the town.\n";

// Distinct words of letters only, so that none is taken for a number or split, and of
// four letters or more, so that none is the test library's one word.
std::string word(int i) {
  std::string w;
  for (int n = i + 26 * 26 * 26; n != 0; n /= 26) w.insert(w.begin(), static_cast<char>('a' + n % 26));
  return w;
}

std::string words_text(int count, const std::string& between = " ") {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i == 0 ? "" : between) + word(i);
  return text;
}

// The words of a text, split at white space.
std::vector<std::string> words_of(const std::string& text) {
  std::vector<std::string> words;
  std::string w;
  for (char c : text + " ") {
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
      if (!w.empty()) words.push_back(w);
      w.clear();
    } else {
      w += c;
    }
  }
  return words;
}

// An output that is the input file, however it is named, is refused before anything is
// written; the file stays as it was.
TEST(UserFilesEndToEnd, AnOutputThatIsTheInputIsRefused) {
  temp_dir dir;
  dir.write("a.txt", kText);
  ASSERT_EQ(symlink("a.txt", dir.file("soft.txt").c_str()), 0);
  ASSERT_EQ(link(dir.file("a.txt").c_str(), dir.file("hard.txt").c_str()), 0);
  for (const char* output : {"a.txt", "./a.txt", "soft.txt", "hard.txt", ">>a.txt"}) {
    for (const std::vector<std::string>& after : {std::vector<std::string>{"-N"}, {}}) {
      std::vector<std::string> args{"a.txt", output};
      args.insert(args.end(), after.begin(), after.end());
      program_run run = run_program(kProgram, args, "", dir.path());
      const std::string name = output[0] == '>' ? "a.txt" : output;
      EXPECT_EQ(run.exit_code, 1) << output;
      EXPECT_EQ(run.err, "Output file " + name + " is the input file a.txt\n") << output;
      EXPECT_EQ(run.out, "") << output;
      EXPECT_EQ(read_file(dir.file("a.txt")), kText) << output;
    }
  }
  // Standard output on the input file, as "pexora a.txt >> a.txt" gives it.
  run_setup appended;
  appended.stdout_path = dir.file("a.txt");
  appended.append_stdout = true;
  program_run run = run_program(kProgram, {"a.txt"}, "", dir.path(), {}, appended);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "Standard output is the input file a.txt\n");
  EXPECT_EQ(read_file(dir.file("a.txt")), kText);
}

// A missing input is found before the output is opened: the output file is neither
// created, emptied nor appended to.
TEST(UserFilesEndToEnd, AMissingInputLeavesTheOutputAlone) {
  temp_dir dir;
  for (const std::vector<std::string>& args : {std::vector<std::string>{"nosuch.txt", "keep.txt", "-N"},
                                               {"nosuch.txt", "keep.txt"},
                                               {"nosuch.txt", ">>keep.txt"}}) {
    dir.write("keep.txt", kText);
    program_run run = run_program(kProgram, args, "", dir.path());
    EXPECT_EQ(run.exit_code, 255) << args[1];
    EXPECT_EQ(run.err, "Error 2 opening file nosuch.txt") << args[1];
    EXPECT_EQ(run.out, "") << args[1];
    EXPECT_EQ(read_file(dir.file("keep.txt")), kText) << args[1];
  }
  program_run run = run_program(kProgram, {"nosuch.txt", "new.txt", "-N"}, "", dir.path());
  EXPECT_EQ(run.exit_code, 255);
  struct stat status;
  EXPECT_NE(stat(dir.file("new.txt").c_str(), &status), 0);
}

// Laid out with -F, a sentence far longer than its lines keeps every word, in order.
TEST(UserFilesEndToEnd, LayoutKeepsEveryWordOfALongSentence) {
  temp_dir dir;
  const std::string library = make_library(dir);
  for (int count : {1500, 5000}) {
    const std::string text = words_text(count) + ".\n";
    dir.write("in.txt", text);
    program_run run =
        run_program(kProgram, {"in.txt", "out.txt", "-N", "-F", "-SE-"}, "", dir.path(), {library});
    EXPECT_EQ(run.exit_code, 0) << count;
    EXPECT_EQ(run.err, "") << count;
    const std::string out = read_file(dir.file("out.txt"));
    std::vector<std::string> expected = words_of(text);
    expected.back().pop_back();
    std::vector<std::string> written = words_of(out);
    ASSERT_FALSE(written.empty()) << count;
    EXPECT_EQ(written.back().back(), '.') << count;
    written.back().pop_back();
    EXPECT_EQ(written, expected) << count;
    // Each line within the width; the sentence's full stop may follow the last.
    for (std::size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1) {
      EXPECT_LE(end - at, 73u) << count << ": " << out.substr(at, end - at);
    }
  }
}

// Long words and long lines: a word longer than a record comes out whole, and no flush
// of a long line splits a word.
TEST(UserFilesEndToEnd, LongWordsAndLinesComeOutWhole) {
  temp_dir dir;
  const std::string library = make_library(dir);
  const std::string long_word(300, 'q');
  program_run word_run =
      run_program(kProgram, {"-SE-"}, "Ein " + long_word + " Wort.\n", dir.path(), {library});
  EXPECT_EQ(word_run.exit_code, 0);
  EXPECT_EQ(word_run.out, "Ein " + long_word + " Wort.\n");

  // A line of a million characters, and one sentence of 100,000 words over short lines;
  // the parser is left out, as it is not what these test.
  const std::string line = words_text(200001);
  ASSERT_GT(line.size(), 1000000u);
  const std::string lines = words_text(100000, " ");
  std::string short_lines;
  for (std::size_t i = 0, n = 0; i < lines.size(); ++i) {
    const bool blank = lines[i] == ' ';
    short_lines += blank && ++n % 12 == 0 ? '\n' : lines[i];
  }
  for (const std::string& text : {line, short_lines}) {
    dir.write("in.txt", text + "\n");
    program_run run =
        run_program(kProgram, {"in.txt", "out.txt", "-N", "-SE-", "-G-"}, "", dir.path(), {library});
    EXPECT_EQ(run.exit_code, 0);
    const std::vector<std::string> written = words_of(read_file(dir.file("out.txt")));
    const std::vector<std::string> given = words_of(text);
    EXPECT_EQ(written.size(), given.size()) << text.size();
    for (std::size_t i = 0; i < written.size() && i < given.size(); ++i) {
      if (written[i] != given[i]) {
        ADD_FAILURE() << text.size() << ": word " << i << " " << given[i] << " written " << written[i];
        break;
      }
    }
  }
}

// Option files are read like the library's files: a device or a FIFO is refused at
// once, whether named on the command line or in an option line of the text.
TEST(UserFilesEndToEnd, AnOptionFileThatIsNoRegularFileIsRefused) {
  temp_dir dir;
  ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
  const std::string library = make_library(dir);
  run_setup quick;
  quick.timeout_seconds = 20;
  const struct {
    std::vector<std::string> args;
    std::string input;
    std::string file;
  } cases[] = {
      {{"-I", "@/dev/zero"}, "typed\n", "/dev/zero"},
      {{"@" + dir.file("fifo")}, "typed\n", dir.file("fifo")},
      {{}, "{~-I @/dev/zero\ntyped\n", "/dev/zero"},
      {{}, "{~-I @" + dir.file("fifo") + "\ntyped\n", dir.file("fifo")},
  };
  for (const auto& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    program_run run = run_program(kProgram, c.args, c.input, dir.path(), {library}, quick);
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(run.timed_out) << c.file;
    EXPECT_LT(seconds, 10) << c.file;
    EXPECT_EQ(run.exit_code, 0) << c.file;
    EXPECT_EQ(run.err, "\nOption file " + c.file + " is not a regular file\n") << c.file;
    EXPECT_EQ(body(run.out), "typed\n") << c.file;
  }
}

// An option-file line longer than an item is not read: no part of it becomes a name.
// An option line of the text longer than the line buffer is taken whole.
TEST(UserFilesEndToEnd, LongOptionLinesAreNeverTakenForText) {
  temp_dir dir;
  const std::string library = make_library(dir);
  dir.write("opts", "* " + std::string(290, 'c') + " low\n-X " + std::string(300, 'x') + " out.txt\n-SE-\n");
  program_run file_run = run_program(kProgram, {"@opts"}, "typed\n", dir.path(), {library});
  EXPECT_EQ(file_run.exit_code, 0);
  EXPECT_EQ(file_run.err, "\nOption file opts: line 2 is longer than 271 characters and is not read\n");
  EXPECT_EQ(file_run.out, "typed\n");
  struct stat status;
  EXPECT_NE(stat(dir.file("low").c_str(), &status), 0);
  EXPECT_NE(stat(dir.file("out.txt").c_str(), &status), 0);

  // 3,000 characters: blanks between two switches, the second in the line's last piece;
  // Russian messages from there on.
  const std::string option_line = "{~-R 60 " + std::string(2990, ' ') + "-MR\n";
  program_run text_run = run_program(kProgram, {}, option_line + "typed\n", dir.path(), {library});
  EXPECT_EQ(text_run.exit_code, 0);
  EXPECT_EQ(text_run.err, "");
  // The line in two pieces and the text after it: three lines, none of them translated but
  // the last.
  EXPECT_NE(text_run.out.find("\n\ntyped\n\n\n\x91\xE2\xE0\xAE\xAA: 3 "), std::string::npos) << text_run.out;
  EXPECT_EQ(text_run.out.find("MR"), std::string::npos) << text_run.out;

  const std::string too_long = "{~-X " + std::string(70000, ' ') + "-SE-\n";
  program_run refused = run_program(kProgram, {}, too_long + "typed\n", dir.path(), {library});
  EXPECT_EQ(refused.exit_code, 0);
  EXPECT_NE(refused.err.find("is not read"), std::string::npos) << refused.err;
  EXPECT_EQ(body(refused.out), "typed\n");
}

TEST(UserFilesEndToEnd, SwitchesWithNothingAfterTheirLetters) {
  temp_dir dir;
  for (const char* item : {"-FI", "-FO", "-SL"}) {
    program_run run = run_program(kProgram, {item}, "What is a town?\n", dir.path());
    EXPECT_EQ(run.exit_code, 0) << item;
    EXPECT_EQ(run.err, "") << item;
    EXPECT_NE(run.out.find("A town.\n"), std::string::npos) << item;
  }
}

// Variables set to nothing name no directory: the library is found where the program is.
TEST(UserFilesEndToEnd, EmptyDirectoryVariablesAreTakenAsNotSet) {
  temp_dir dir;
  run_setup empty;
  empty.empty_env = {"ZQLIB", "ZQBIN", "ZQTMP"};
  program_run run = run_program(kProgram, {}, "What is a town?\n", dir.path(), {}, empty);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("A town.\n"), std::string::npos) << run.out;
}

// Every word counted is found or unknown once: no count is negative, whatever bytes the
// words hold (UTF-8 through a pipe holds bytes that are no letters of the code page).
TEST(UserFilesEndToEnd, StatisticsCountEveryWordOnce) {
  temp_dir dir;
  for (const std::string& text :
       {std::string("Die H\xC3\xA4user sind gro\xC3\x9F.\n"), std::string("Die H\x84user sind gro\xE1.\n"),
        std::string("\xC3\xA4\xC3\xA4 x\xE2\x82\xAC y\xC3 \xFF\xFE.\n")}) {
    program_run run = run_program(kProgram, {}, text, dir.path());
    EXPECT_EQ(run.exit_code, 0);
    ASSERT_NE(run.out.rfind("Lines: "), std::string::npos) << run.out;
    int lines = 0, chars = 0, words = 0, found = 0;
    ASSERT_EQ(std::sscanf(run.out.c_str() + run.out.rfind("Lines: "),
                          "Lines: %d Chars: %d Words: %d Found: %d", &lines, &chars, &words, &found),
              4)
        << run.out;
    EXPECT_GE(found, 0) << text;
    EXPECT_LE(found, words) << text;
    EXPECT_EQ(run.out.find("(-"), std::string::npos) << run.out;
  }
}

}  // namespace
}  // namespace pexora
