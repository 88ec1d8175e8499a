// Text through the whole program: sentences split and joined across lines, control lines
// and untranslated blocks, flushes, and the counts of the statistics line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace pexora {
namespace {

using testing_support::make_library;
using testing_support::program_run;
using testing_support::run_program;
using testing_support::temp_dir;
using testing_support::written_body;

const std::string kProgram = PEXORA_BINARY;

std::string statistics(const std::string& out) {
  std::size_t start = out.rfind("Lines: ");
  return start == std::string::npos ? "" : out.substr(start, out.find(" Time", start) - start);
}

TEST(PipelineEndToEnd, ParagraphOverSeveralLinesComesOutAsSentences) {
  temp_dir dir;
  program_run run = run_program(kProgram, {},
                                "What is a town? Where is Paris?\n"
                                "This is a   test of the\n"
                                "pipeline, it goes on. And ends here.\n"
                                "\n"
                                "Mr. Smith is here.\n",
                                dir.path(), {make_library(dir)});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(written_body(run.out),
            "What is a town? Where is Paris?\n"
            "This is a test of the pipeline, it goes on. And ends here.\n"
            "\n"
            "Mr. Smith is here.\n");
  EXPECT_EQ(statistics(run.out).substr(0, 30), "Lines: 5 Chars: 113 Words: 24 ");
}

TEST(PipelineEndToEnd, ControlLinesAndBlocks) {
  temp_dir dir;
  program_run run = run_program(kProgram, {},
                                "{~\n"
                                "  kept   as it is.\n"
                                "~}\n"
                                "{~=\n"
                                "box\n"
                                "~}\n"
                                "{~-X\n"
                                "{~\\n\n"
                                "one line\n"
                                "another line.\n"
                                "{~\\.\n"
                                "Back to normal.\n",
                                dir.path(), {make_library(dir)});
  EXPECT_EQ(run.exit_code, 0);
  std::string text = written_body(run.out);
  // Block lines pass unchanged, a transliterated block is spelled in Cyrillic letters, an
  // option line is not translated, and each line is a sentence while the switch is on.
  EXPECT_EQ(text.substr(0, 20), "  kept   as it is.\n\xA1");
  EXPECT_EQ(text.find("{~"), std::string::npos);
  EXPECT_NE(text.find("\none line\nanother line.\n\nBack to normal.\n"), std::string::npos) << text;
}

TEST(PipelineEndToEnd, LongLinesAndLongSentencesRunClean) {
  temp_dir dir;
  std::string many;
  for (int i = 0; i < 700; ++i) many += "word ";
  // Each line longer than 2,048 characters arrives as two lines.
  program_run run = run_program(kProgram, {}, std::string(3000, 'x') + "\n" + many + "end.\n", dir.path(),
                                {make_library(dir)});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_NE(statistics(run.out).find("Lines: 4 "), std::string::npos) << statistics(run.out);
}

}  // namespace
}  // namespace pexora

namespace pexora {
namespace {

TEST(PipelineEndToEnd, WordsOfTheSampleDictionaryComeOutTranslated) {
  temp_dir dir;
  program_run run = run_program(kProgram, {}, "Haus und Baum.\n", dir.path());
  EXPECT_EQ(run.exit_code, 0);
  // "und" is not in the sample dictionary and keeps its source form.
  EXPECT_EQ(written_body(run.out), "House und tree.\n");
}

// Rows of the second pre-rule table in the output: a verb and a noun that end a paragraph
// without a mark end the pass, and the verb stays untranslated; "bis" between two numbers
// becomes a dash; an adverb, and two prepositions joined by a conjunction, are written in
// front of the next word's translation, and only there. The first text runs on the sample
// library, the others on a library of their own words.
TEST(PipelineEndToEnd, RowsOfTheSecondPreRuleTableShowInTheOutput) {
  struct Case {
    const char* input;
    const char* output;
    bool own_library = true;
  };
  const std::vector<std::string> articles = {
      "very*D[]sehr",  "good*A[]gut",  "dog*N[]hund", "in*P[]innen", "and*C[]und",
      "out*P[]aussen", "want*V[]want", "to*B[]to",    "go*V[]go",    "quickly*D[]quickly",
  };
  const Case cases[] = {
      {"gehen Haus\n\ngehen Haus.\n\n3 bis 5.\n\nvor oder nach Baum.\n",
       "gehen house\n\ngo house.\n\n3 - 5.\n\nbefore or after tree.\n", false},
      {"very good dog.\n", "sehr gut hund.\n"},
      {"in and out.\n", "innen und aussen.\n"},
      {"I want to quickly go.\n", "I want to quickly go.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    temp_dir dir;
    std::vector<std::string> env;
    if (c.own_library) env.push_back(make_library(dir, articles));
    program_run run = run_program(kProgram, {}, c.input, dir.path(), env);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(written_body(run.out), c.output);
  }
}

TEST(PipelineEndToEnd, ALineOfOneBlankIsAnEmptyLine) {
  temp_dir dir;
  const std::string text = "one\n \ntwo\n";
  dir.write("in.txt", text);
  program_run piped = run_program(kProgram, {}, text, dir.path(), {make_library(dir)});
  program_run file = run_program(kProgram, {"in.txt"}, "", dir.path(), {make_library(dir)});
  EXPECT_EQ(written_body(piped.out), "one\n\ntwo\n");
  EXPECT_EQ(written_body(file.out), "one\n\ntwo\n");
}

TEST(PipelineEndToEnd, AnUntranslatedFirstWordTakesTheSentencesOnlyCapital) {
  temp_dir dir;
  program_run run = run_program(kProgram, {}, "It is red.\nTom is big.\n", dir.path());
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(written_body(run.out), "It is red.\nTom is big.\n");
}

}  // namespace
}  // namespace pexora
