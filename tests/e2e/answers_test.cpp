// Questions answered by the built program with its sample library: the answer lines on
// standard output and the pictures shown by a recording picture program on PATH.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "tests/support/run_program.h"
#include "tests/support/sample_questions.h"

namespace pexora {
namespace {

using testing_support::program_run;
using testing_support::run_program;
using testing_support::temp_dir;

const std::string kProgram = PEXORA_BINARY;

// A directory put in front of PATH with a picture program that notes its arguments.
void RecordingViewer(const temp_dir& dir) {
  dir.write("mspaint.exe", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + dir.file("pictures") +
                               "'; done\n");
  chmod(dir.file("mspaint.exe").c_str(), 0755);
}

std::string PathWith(const temp_dir& dir) {
  const char* path = std::getenv("PATH");
  return "PATH=" + dir.path() + (path != nullptr ? std::string(":") + path : std::string());
}

TEST(AnswersEndToEnd, QuestionsAboutTheSampleWordsAreAnsweredWithPictures) {
  temp_dir viewer;
  RecordingViewer(viewer);
  temp_dir dir;
  program_run run = run_program(kProgram, {},
                                "What is a tree?\n"
                                "Where is a fish?\n"
                                "Where is Paris?\n"
                                "What is a chair?\n"
                                "What is wealthy?\n"
                                "What is to slay?\n"
                                "A tree is here.\n",
                                dir.path(), {PathWith(viewer)});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  // The answers in the order of the questions, all before the statistics line.
  const std::string answers[] = {
      "A tree.\n \n",           "\nPerhaps in the water.\n", "\n  Paris is in Europe.\n",
      "Means furniture.\n \n",  "\n  wealthy means rich.\n", "Means to kill.\n \n",
  };
  std::size_t at = 0;
  for (const std::string& answer : answers) {
    SCOPED_TRACE(answer);
    const std::size_t found = run.out.find(answer, at);
    ASSERT_NE(found, std::string::npos) << run.out;
    at = found + answer.size();
  }
  EXPECT_GT(run.out.rfind("\n\nLines: "), at);
  EXPECT_EQ(run.out.find("A tree.", run.out.find("Means to kill.")), std::string::npos)
      << "a sentence that is no question got an answer";
  EXPECT_EQ(viewer.read("pictures"),
            "tree.jpg\nangler.jpg\neurope.jpg\nfurniture.jpg\nroom.jpg\nrich.jpg\nkill.jpg\n");
}

// What the program wrote after its banner: the answer first, then the generated sentence.
std::string after_banner(const std::string& out) {
  std::size_t header = out.find("Enter\n");
  if (header == std::string::npos) return out;
  std::size_t line_end = out.find('\n', header + 6);
  return line_end == std::string::npos ? out : out.substr(line_end + 2);
}

// The question as the engine writes it back: the last rule pass drops the "is" of a
// question word, "is", "to" and a verb.
std::string WrittenBack(const std::string& question) {
  const std::string is_to = " is to ";
  const std::size_t at = question.find(is_to);
  return at == std::string::npos ? question : question.substr(0, at) + " to " + question.substr(at + is_to.size());
}

TEST(AnswersEndToEnd, EverySampleQuestionThroughTheProgram) {
  temp_dir viewer;
  RecordingViewer(viewer);
  for (const auto& c : testing_support::sample_questions) {
    SCOPED_TRACE(c.question);
    temp_dir dir;
    std::remove(viewer.file("pictures").c_str());
    program_run run = run_program(kProgram, {}, std::string(c.question) + "\n", dir.path(), {PathWith(viewer)});
    ASSERT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.err, "");
    // The exact answer, and right after it the sentence the engine wrote back.
    std::string text = after_banner(run.out);
    EXPECT_EQ(text.substr(0, std::strlen(c.out)), c.out);
    std::string rest = text.substr(std::min(text.size(), std::strlen(c.out)));
    EXPECT_EQ(rest.find('\n'), WrittenBack(c.question).size()) << rest;
    std::string expected_pictures;
    std::istringstream names(c.pictures);
    for (std::string name; names >> name;) expected_pictures += name + ".jpg\n";
    EXPECT_EQ(viewer.read("pictures"), expected_pictures);
  }
}

TEST(AnswersEndToEnd, OnlyWhatAndWhereQuestionsAreAnswered) {
  temp_dir viewer;
  RecordingViewer(viewer);
  temp_dir dir;
  program_run run = run_program(kProgram, {}, "WHAT IS A TREE?\nWho is a tree?\nWhat is a tree.\n", dir.path(),
                                {PathWith(viewer)});
  ASSERT_EQ(run.exit_code, 0);
  std::string text = after_banner(run.out);
  // Capitals do not matter to the question word; "who" and a full stop get no answer.
  EXPECT_EQ(text.rfind("A tree.\n \n", 0), 0u) << text;
  EXPECT_EQ(text.find("A tree.", 1), std::string::npos) << text;
  EXPECT_EQ(viewer.read("pictures"), "tree.jpg\n");
}

}  // namespace
}  // namespace pexora
