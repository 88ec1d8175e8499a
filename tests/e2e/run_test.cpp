// The program run end to end: banner, lines through the output channel, statistics,
// output and input files, and the exit codes.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/e2e/run_program.h"

namespace pexora {
namespace {

using testing_support::program_run;
using testing_support::run_program;
using testing_support::temp_dir;

const std::string kProgram = PEXORA_BINARY;

// The banner with the console names and any date, as one pattern.
const std::string kBannerPattern =
    "\npexora: answers simple English questions\n"
    "BRENTHAX \nType/paste one question and press Enter\n"
    "CON CON {44}[A-Z][a-z]{2} [ 123][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}\n\n";

std::string statistics(int lines, int chars) {
  return "\n\nLines: " + std::to_string(lines) + " Chars: " + std::to_string(chars) +
         " Words: 0 Found: 0 Time 0:00:00 Charge per Word: .10 Amount Payable: 0.00    \n\n";
}

TEST(RunEndToEnd, EmptyInputShowsBannerAndStatistics) {
  temp_dir dir;
  program_run run = run_program(kProgram, {}, "", dir.path());
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(std::regex_match(run.out, std::regex(kBannerPattern + std::string(statistics(0, 0)))))
      << run.out;
}

TEST(RunEndToEnd, LinesComeBackThroughTheOutputChannel) {
  temp_dir dir;
  // Trailing blanks fold into the newline; a CR LF line end becomes one newline; a last
  // line without a newline keeps its last character.
  program_run run = run_program(kProgram, {}, "What is a town?\nsecond   \nthird\r\nlast", dir.path());
  EXPECT_EQ(run.exit_code, 0);
  std::string expected_tail = "What is a town?\nsecond\nthird\nlast" + statistics(4, 33);
  ASSERT_GE(run.out.size(), expected_tail.size());
  EXPECT_EQ(run.out.substr(run.out.size() - expected_tail.size()), expected_tail);
}

TEST(RunEndToEnd, LongStandardInputLineArrivesInPieces) {
  temp_dir dir;
  std::string line(3000, 'x');
  program_run run = run_program(kProgram, {}, line + "\n", dir.path());
  EXPECT_EQ(run.exit_code, 0);
  // 2,048 characters, then the remaining 952 and the newline.
  EXPECT_NE(run.out.find(line + "\n" + statistics(2, 3001)), std::string::npos);
}

TEST(RunEndToEnd, OutputFileTakesBannerTextAndStatistics) {
  temp_dir dir;
  dir.write("in.txt", std::string("one\r\ntwo\0three\rfour", 19));
  program_run run = run_program(kProgram, {"in.txt", "out.txt"}, "", dir.path());
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, "");
  std::string written = dir.read("out.txt");
  std::regex header("\npexora: answers simple English questions\nBRENTHAX \nType/paste one question and press Enter\n"
                    "IN.TXT OUT.TXT {37}.{20}\n\n"
                    "one\ntwo three\nfour\n" +
                    std::string(statistics(3, 19)));
  EXPECT_TRUE(std::regex_match(written, header)) << written;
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
  EXPECT_TRUE(std::regex_match(in_run.out, std::regex(std::regex_replace(kBannerPattern, std::regex("CON CON \\{44\\}"),
                                                                         "MISSING.TXT CON {36}"))))
      << in_run.out;  // banner, no statistics
  EXPECT_EQ(in_run.err, "Error 2 opening file missing.txt");
}

TEST(RunEndToEnd, LongFileLineGoesOnAsAFurtherLine) {
  temp_dir dir;
  dir.write("in.txt", std::string(3000, 'y') + "\n");
  program_run run = run_program(kProgram, {"in.txt"}, "", dir.path());
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_NE(run.out.find(std::string(2046, 'y') + "\n" + std::string(954, 'y') + "\n" + statistics(2, 3002)),
            std::string::npos);
}

}  // namespace
}  // namespace pexora
