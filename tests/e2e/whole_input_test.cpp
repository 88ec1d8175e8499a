// Nothing lost, nothing hangs: every word of a long sentence, a long output and a last
// line without a newline comes out; bad input, a full device and library files that block
// or are missing end the run with a clear message and its exit code.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace pexora {
namespace {

using testing_support::make_library;
using testing_support::program_run;
using testing_support::run_program;
using testing_support::run_setup;
using testing_support::temp_dir;
using testing_support::written_body;

const std::string kProgram = PEXORA_BINARY;

// Splitting at white space leaves out line breaks and runs of blanks, so two texts compare equal
// when they hold the same words in the same order.
std::vector<std::string> words_of(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Words that no dictionary translates: letters and digits are kept verbatim.
std::string numbered(const char* letter, int from, int count, const char* between = " ") {
  std::string text;
  char word[16];
  // Each word is one letter and four digits, and the separator goes between words only: count
  // words joined by blanks take 6 * count - 1 characters, so 66 words give 395 and 341 give 2,045.
  for (int i = from; i < from + count; ++i) {
    std::snprintf(word, sizeof word, "%s%04d", letter, i);
    if (i > from) text += between;
    text += word;
  }
  return text;
}

TEST(WholeInputEndToEnd, EveryWordOfALongSentenceComesOut) {
  std::string ten_lines;
  // Each line goes on where the one before stopped, from v0000 to v0659, so that a word lost,
  // doubled or out of place cannot be mistaken for another.
  for (int line = 0; line < 10; ++line) ten_lines += numbered("v", line * 66, 66) + "\n";  // 395 characters
  // Exactly 2,048 characters: 341 words of five characters, then " a.".
  const std::string exact = numbered("x", 0, 341) + " a.\n";
  const struct {
    const char* name;
    std::string input;
  } cases[] = {
      {"1,000 words on one line", numbered("w", 0, 1000) + ".\n"},
      {"ten long lines without a full stop", ten_lines},
      {"a 5,000-character line and a short line", numbered("y", 0, 834) + "\nshort tail\n"},
      {"a line of exactly 2,048 characters", exact},
  };
  // 2,045 characters of numbered words, 3 for " a." and the newline. The case depends on this
  // length, so a change to numbered() must fail here and not quietly move the boundary.
  ASSERT_EQ(exact.size(), 2049u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp_dir dir;
    program_run run = run_program(kProgram, {}, c.input, dir.path(), {make_library(dir)});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.err, "");
    // Only the words are compared: input lines without a full stop are joined into one sentence,
    // so the line breaks of the output need not be those of the input.
    EXPECT_EQ(words_of(written_body(run.out)), words_of(c.input));
  }
}

TEST(WholeInputEndToEnd, TheOutputOfASentenceIsWrittenWhole) {
  temp_dir dir;
  std::string input;
  // The output outgrows its input here: 400 times "haus " is 2,000 characters, while 400 times
  // "house" with 399 blanks between is 2,399.
  for (int i = 0; i < 400; ++i) input += "haus ";
  program_run run =
      run_program(kProgram, {}, input + "\n", dir.path(), {make_library(dir, {"haus*N[]house"})});
  EXPECT_EQ(run.exit_code, 0);
  std::string expected;
  for (int i = 0; i < 400; ++i) expected += i == 0 ? "house" : " house";
  EXPECT_EQ(written_body(run.out), expected + "\n");
}

TEST(WholeInputEndToEnd, StandardInputAndAFileGiveTheSameText) {
  // The 2,047th character is a blank and the text ends without a newline.
  std::string boundary = "Abc. ";
  while (boundary.size() < 2046) boundary += "q ";
  // The loop leaves 2,047 characters, the last of them a blank. Cutting to 2,046 ends the text in
  // "q", so the blank added next is the 2,047th character and "rz0000" begins right after it. If
  // that blank were dropped, the two words would join as "qrz0000".
  boundary.resize(2046);
  boundary += " r" + numbered("z", 0, 10) + " XYZ.";
  const struct {
    const char* name;
    std::string input;
    std::string text;
  } cases[] = {
      {"a last piece ending in a blank and a letter", "hello a", "hello a\n"},
      {"a blank at the read boundary", boundary, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp_dir dir;
    dir.write("in.txt", c.input);
    program_run piped = run_program(kProgram, {}, c.input, dir.path(), {make_library(dir)});
    // Standard input is empty in this run, so the text can only come from the file.
    program_run file = run_program(kProgram, {"in.txt"}, "", dir.path(), {make_library(dir)});
    EXPECT_EQ(piped.exit_code, 0);
    EXPECT_EQ(file.exit_code, 0);
    EXPECT_EQ(words_of(written_body(piped.out)), words_of(c.input));
    // The banner names the input, so whole outputs would differ between the two runs; only the
    // bodies are compared.
    EXPECT_EQ(written_body(piped.out), written_body(file.out));
    if (!c.text.empty()) {
      EXPECT_EQ(written_body(piped.out), c.text);
    }
  }
}

// The questions are spread over an input far longer than what the program reads ahead, each
// followed by lines kept as they are, so that a viewer that could read them would find
// most of the input still unread at every start.
TEST(WholeInputEndToEnd, AViewerThatReadsItsInputLeavesTheQuestionsAlone) {
  temp_dir viewer;
  viewer.write("mspaint.exe", "#!/bin/sh\nwhile read -r line; do :; done\n");
  chmod(viewer.file("mspaint.exe").c_str(), 0755);
  const char* path = std::getenv("PATH");
  temp_dir dir;
  std::string input;
  std::string written;
  for (int i = 0; i < 200; ++i) {
    std::string kept;
    for (int line = 0; line < 7; ++line) kept += "kept line " + std::to_string(i * 7 + line) + " as it is\n";
    input += "What is a tree?\n{~\n" + kept + "~}\n";
    written += "A tree.\n \nWhat is a tree?\n" + kept;
  }
  ASSERT_GT(input.size(), 32768u);
  program_run run = run_program(kProgram, {}, input, dir.path(),
                                {"PATH=" + viewer.path() + (path != nullptr ? std::string(":") + path : "")});
  EXPECT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(written_body(run.out), written);
  EXPECT_NE(run.out.find("\n\nLines: 2000 "), std::string::npos);
}

TEST(WholeInputEndToEnd, ClosedStandardInputIsEmptyInput) {
  temp_dir dir;
  run_setup closed;
  // With descriptor 0 closed, the next file the program opens can be given that number. The zero
  // counts below show that no such file was read as questions.
  closed.close_stdin = true;
  program_run run = run_program(kProgram, {}, "", dir.path(), {make_library(dir)}, closed);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(written_body(run.out), "");
  EXPECT_NE(run.out.find("\n\nLines: 0 Chars: 0 Words: 0 "), std::string::npos) << run.out;
}

TEST(WholeInputEndToEnd, ADirectoryAsInputCannotBeOpened) {
  temp_dir dir;
  ASSERT_EQ(mkdir(dir.file("adir").c_str(), 0700), 0);
  // On Linux a directory can be opened for reading and only the read fails, so a successful open
  // alone does not prove that the input is usable.
  program_run run = run_program(kProgram, {"adir"}, "typed\n", dir.path(), {make_library(dir)});
  EXPECT_EQ(run.exit_code, 255);
  EXPECT_EQ(run.err, "Error 21 opening file adir");
  EXPECT_EQ(run.out.find("Lines: "), std::string::npos);  // no statistics
}

TEST(WholeInputEndToEnd, AFailedWriteIsReported) {
  temp_dir dir;
  dir.write("in.txt", "hello\n");
  // Opening /dev/full succeeds and writing to it fails. Output this short can sit in a buffer
  // until it is flushed or closed, so the failure may show only then. Exit code 2 keeps it apart
  // from the 255 of a file that cannot be opened.
  program_run to_file = run_program(kProgram, {"in.txt", "/dev/full"}, "", dir.path(), {make_library(dir)});
  EXPECT_EQ(to_file.exit_code, 2);
  EXPECT_EQ(to_file.err, "Error 28 writing file /dev/full\n");

  run_setup full;
  full.stdout_path = "/dev/full";
  program_run to_stdout = run_program(kProgram, {}, "hello\n", dir.path(), {make_library(dir)}, full);
  EXPECT_EQ(to_stdout.exit_code, 2);
  EXPECT_EQ(to_stdout.err, "Error 28 writing standard output\n");
}

// A library file that would block or never end: made by mkfifo, or a link to a device.
enum class bad_file { fifo, zero_device };

// Opening a fifo for reading waits for a writer, and /dev/zero has no end. The rows fix what
// follows for each file: a dictionary is reported and skipped, the prefix list prefde.pre ends the
// run with 1, and the lists in the working directory are passed over silently.
TEST(WholeInputEndToEnd, LibraryFilesThatBlockEndTheRun) {
  const struct {
    const char* name;
    bool in_library;  // else in the working directory, where the lists are looked for first
    bad_file kind;
    int exit_code;
    const char* err;  // "%s" stands for the file's path
  } cases[] = {
      {"basedeen.dic", true, bad_file::fifo, 0, "\nDictionary %s Not Loaded\n"},
      {"baseen.dig", true, bad_file::fifo, 0, "\nDictionary %s Not Loaded\n"},
      {"prefde.pre", true, bad_file::fifo, 1, "Prefix list %s cannot be read\n"},
      {"prefde.pre", true, bad_file::zero_device, 1, "Prefix list %s cannot be read\n"},
      {"prefdeen.pre", false, bad_file::fifo, 0, ""},
      {"words.not", false, bad_file::fifo, 0, ""},
      {"changes.cha", false, bad_file::fifo, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp_dir dir;
    temp_dir library;
    std::string zqlib = make_library(library);
    std::string path = c.in_library ? library.file(c.name) : dir.file(c.name);
    // mkfifo and symlink fail when the name exists, so a file made by make_library has to go
    // first. In the working directory there is nothing to remove, and the result is ignored.
    std::remove(path.c_str());
    if (c.kind == bad_file::fifo) {
      ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    } else {
      ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0);
    }
    run_setup limited;
    // Nobody writes to the fifo, so a program that waited for it would hang; the limit turns that
    // into timed_out.
    limited.timeout_seconds = 10;
    program_run run = run_program(kProgram, {}, "w0001 w0002.\n", dir.path(), {zqlib}, limited);
    EXPECT_FALSE(run.timed_out);
    EXPECT_EQ(run.exit_code, c.exit_code);
    std::string err = c.err;
    if (std::size_t at = err.find("%s"); at != std::string::npos) err.replace(at, 2, path);
    EXPECT_EQ(run.err, err);
    if (c.exit_code == 0) {
      // No dictionary translates these words, so the same text is expected whichever file was left
      // out.
      EXPECT_EQ(written_body(run.out), "w0001 w0002.\n");
    }
  }
}

TEST(WholeInputEndToEnd, AMissingLibraryIsNamed) {
  const struct {
    const char* name;
    const char* prefix_list;  // null: none
    bool no_directory;
    const char* err;  // "%s" stands for the library directory
  } cases[] = {
      {"no library directory", nullptr, true, "Library directory %s not found\n"},
      {"an empty library directory", nullptr, false, "Prefix list %sprefde.pre cannot be read\n"},
      {"an empty prefix list", "", false, "Prefix list %sprefde.pre holds no words\n"},
      {"a prefix list without words", "* note\n123\n", false, "Prefix list %sprefde.pre holds no words\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp_dir dir;
    // The slash at the end is needed: the messages put "prefde.pre" directly after the directory.
    std::string library = c.no_directory ? dir.file("missing") + "/" : dir.path() + "/";
    if (c.prefix_list != nullptr) dir.write("prefde.pre", c.prefix_list);
    program_run run = run_program(kProgram, {}, "x\n", dir.path(), {"ZQLIB=" + library});
    EXPECT_EQ(run.exit_code, 1);
    // Not even the banner is written, so the library has to be checked before any output.
    EXPECT_EQ(run.out, "");
    std::string err = c.err;
    // Every row must hold "%s": without it find() gives npos and replace() throws.
    err.replace(err.find("%s"), 2, library);
    EXPECT_EQ(run.err, err);
  }
}

}  // namespace
}  // namespace pexora
