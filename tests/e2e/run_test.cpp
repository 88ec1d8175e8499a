// The program run end to end: banner, lines through the output channel, statistics,
// output and input files, and the exit codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/run_program.h"

namespace pexora {
namespace {

using testing_support::program_run;
using testing_support::run_program;
using testing_support::temp_dir;

const std::string kProgram = PEXORA_BINARY;

// The banner for the given display names: the header line holds the names from column 0
// and a date such as "Dec  5 06:44:49 2026" in columns 51 to 70.
std::string banner(const std::string& names) {
  return "\npexora: answers simple English questions\n"
         "BRENTHAX \nType/paste one question and press Enter\n" +
         names + std::string(51 - names.size(), ' ') + "Mmm dd hh:mm:ss yyyy\n\n";
}

// The text with the date of its header line masked, so that it compares with banner().
std::string masked(std::string text) {
  std::size_t header = text.find("Enter\n");
  if (header == std::string::npos || text.size() < header + 6 + 72) return text;
  std::size_t date = header + 6 + 51;
  const std::string& shape = "Mmm dd hh:mm:ss yyyy";
  // Month, day, time and year are checked for their kind of character only: "A" a capital,
  // "a" a small letter, "d" a day's first digit or a blank, "9" a digit.
  const std::string kinds = "Aaa d9 99:99:99 9999";
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    char c = text[date + i];
    char kind = kinds[i];
    bool ok = kind == 'A'   ? (c >= 'A' && c <= 'Z')
              : kind == 'a' ? (c >= 'a' && c <= 'z')
              : kind == 'd' ? (c == ' ' || (c >= '1' && c <= '3'))
              : kind == '9' ? (c >= '0' && c <= '9')
                            : c == kind;
    if (!ok) return text;
  }
  text.replace(date, shape.size(), shape);
  return text;
}

// The statistics line of an empty input.
std::string empty_statistics() {
  return "\n\nLines: 0 Chars: 0 Words: 0 Found: 0 Time 0:00:00 Charge per Word: .10 Amount Payable: 0.00    "
         "\n\n";
}

// The counts of the run loop at the start of the statistics line; what was found depends
// on the dictionary.
std::string counts(int lines, int chars, int words) {
  return "\n\nLines: " + std::to_string(lines) + " Chars: " + std::to_string(chars) +
         " Words: " + std::to_string(words) + " Found: ";
}

TEST(RunEndToEnd, EmptyInputShowsBannerAndStatistics) {
  temp_dir dir;
  program_run run = run_program(kProgram, {}, "", dir.path());
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(masked(run.out), banner("CON CON") + empty_statistics());
}

TEST(RunEndToEnd, LinesComeBackThroughTheOutputChannel) {
  temp_dir dir;
  // Trailing blanks fold into the newline; a CR LF line end becomes one newline; a last
  // line without a newline keeps its last character and gets a newline, as in a file.
  // The lines after the question make one sentence, written at the end of input.
  program_run run = run_program(kProgram, {}, "What is a town?\nsecond   \nthird\r\nlast", dir.path(),
                                {testing_support::make_library(dir)});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_NE(run.out.find("\nWhat is a town?\nsecond third last\n" + counts(4, 34, 7)), std::string::npos)
      << run.out;
}

TEST(RunEndToEnd, LongStandardInputLineArrivesInPieces) {
  temp_dir dir;
  std::string line(3000, 'x');
  program_run run = run_program(kProgram, {}, line + "\n", dir.path());
  EXPECT_EQ(run.exit_code, 0);
  // 2,047 characters, then the remaining 953 and the newline: two pieces of one line. The
  // word is longer than a sentence: it goes on as a further sentence after its first
  // 2,048 characters, each part is kept verbatim, and the word is written whole.
  EXPECT_NE(run.out.find("\n" + line + "\n" + counts(2, 3001, 0)), std::string::npos) << run.out;
}

TEST(RunEndToEnd, OutputFileTakesBannerTextAndStatistics) {
  temp_dir dir;
  dir.write("in.txt", std::string("one\r\ntwo\0three\rfour", 19));
  program_run run = run_program(kProgram, {"in.txt", "out.txt"}, "", dir.path());
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, "");
  std::string written = dir.read("out.txt");
  std::string expected = banner("IN.TXT OUT.TXT") + "one\ntwo three four\n" + counts(3, 19, 4);
  EXPECT_EQ(masked(written).substr(0, expected.size()), expected);
}

TEST(RunEndToEnd, OutputNameRedirectionMarksSelectAppendOrWrite) {
  temp_dir dir;
  dir.write("out.txt", "kept\n");
  dir.write("in.txt", "added\n");
  // ">>" appends; one ">" keeps the write mode, which is append unless a new file is asked for.
  for (const char* name : {">>out.txt", ">out.txt"}) {
    program_run run = run_program(kProgram, {"in.txt", name}, "", dir.path());
    EXPECT_EQ(run.exit_code, 0) << name;
  }
  std::string written = dir.read("out.txt");
  EXPECT_EQ(written.rfind("kept\n\npexora", 0), 0u) << written;
  EXPECT_EQ(std::count(written.begin(), written.end(), 'B'), 2) << written;  // two banners
}

TEST(RunEndToEnd, ConsoleNamesReadStandardInputAndWriteStandardOutput) {
  temp_dir dir;
  for (const char* name : {"-", "*.*", "con", "CON"}) {
    program_run run = run_program(kProgram, {name, name}, "typed\n", dir.path());
    EXPECT_EQ(run.exit_code, 0) << name;
    EXPECT_NE(run.out.find("\ntyped\n"), std::string::npos) << name;
  }
}

TEST(RunEndToEnd, UnopenableFilesEndTheRunWithMinusOne) {
  temp_dir dir;
  program_run out_run = run_program(kProgram, {"-", "no/such/dir/out.txt"}, "x\n", dir.path());
  EXPECT_EQ(out_run.exit_code, 255);
  EXPECT_EQ(out_run.out, "");  // no banner
  EXPECT_EQ(out_run.err, "Error 2 opening file no/such/dir/out.txt");

  program_run in_run = run_program(kProgram, {"missing.txt"}, "", dir.path());
  EXPECT_EQ(in_run.exit_code, 255);
  EXPECT_EQ(masked(in_run.out), banner("MISSING.TXT CON"));  // banner, no statistics
  EXPECT_EQ(in_run.err, "Error 2 opening file missing.txt");
}

TEST(RunEndToEnd, LongFileLineGoesOnAsAFurtherLine) {
  temp_dir dir;
  dir.write("in.txt", std::string(3000, 'y') + "\n");
  program_run run = run_program(kProgram, {"in.txt"}, "", dir.path(), {testing_support::make_library(dir)});
  EXPECT_EQ(run.exit_code, 0);
  // 2,047 characters without a newline, then the remaining 953 and the newline: two
  // pieces of one line, as on standard input; the one long word is kept verbatim.
  EXPECT_NE(run.out.find(counts(2, 3001, 0)), std::string::npos) << run.out;
}

}  // namespace
}  // namespace pexora

namespace pexora {
namespace {

TEST(RunEndToEnd, MissingDefaultDictionariesAreReportedAndTheRunGoesOn) {
  temp_dir dir;
  // A library with the prefix list the engine needs, and no dictionaries.
  dir.write("prefde.pre",
            testing_support::read_file(std::string(PEXORA_SOURCE_DIR) + "/data/lib/prefde.pre"));
  testing_support::program_run run =
      testing_support::run_program(kProgram, {}, "x\n", dir.path(), {"ZQLIB=" + dir.path() + "/"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "\nDictionary " + dir.path() + "/basedeen.dic Not Loaded\n" + "\nDictionary " +
                         dir.path() + "/baseen.dig Not Loaded\n");
  EXPECT_NE(run.out.find("\nx\n"), std::string::npos);
}

TEST(RunEndToEnd, NoEngineWithoutItsPrefixList) {
  temp_dir dir;
  testing_support::program_run run =
      testing_support::run_program(kProgram, {}, "x\n", dir.path(), {"ZQLIB=" + dir.path() + "/"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Prefix list " + dir.path() + "/prefde.pre cannot be read\n");
}

}  // namespace
}  // namespace pexora
