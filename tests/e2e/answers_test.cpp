// Questions answered by the built program with its sample library: the answer lines on
// standard output and the pictures shown by a recording picture program on PATH.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <iterator>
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
  dir.write("mspaint.exe",
            "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + dir.file("pictures") + "'; done\n");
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
      "A tree.\n \n",          "\nPerhaps in the water.\n", "\n  Paris is in Europe.\n",
      "Means furniture.\n \n", "\n  wealthy means rich.\n", "Means to kill.\n \n",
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

// A picture program on PATH that writes a line for each of its arguments into the output
// of the program that started it, where it shows which answer started it.
void MarkingViewer(const temp_dir& dir) {
  dir.write("mspaint.exe", "#!/bin/sh\nfor a in \"$@\"; do printf '[picture %s]\\n' \"$a\"; done\n");
  chmod(dir.file("mspaint.exe").c_str(), 0755);
}

// Every sample question, one a line, through one run of the program: for each question in
// turn the exact answer and right after it the exact sentence the engine wrote back, and
// the pictures its answer showed, in order.
TEST(AnswersEndToEnd, EverySampleQuestionThroughTheProgram) {
  temp_dir viewer;
  MarkingViewer(viewer);
  temp_dir dir;
  std::string questions;
  for (const auto& c : testing_support::sample_questions) questions += std::string(c.question) + "\n";
  const program_run run = run_program(kProgram, {}, questions, dir.path(), {PathWith(viewer)});
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  const std::string text = after_banner(run.out);
  std::size_t at = 0;
  for (const auto& c : testing_support::sample_questions) {
    SCOPED_TRACE(c.question);
    // What the program wrote for this question, and the pictures shown on the way.
    const std::string expected =
        std::string(c.out) + (c.sentence != nullptr ? c.sentence : c.question) + "\n";
    std::string written;
    std::string pictures;
    while (written.size() < expected.size() && at < text.size()) {
      if (text.compare(at, 9, "[picture ") == 0 && text.find("]\n", at) != std::string::npos) {
        const std::size_t end = text.find("]\n", at);
        pictures += text.substr(at + 9, end - at - 9) + "\n";
        at = end + 2;
        continue;
      }
      written += text[at++];
    }
    ASSERT_EQ(written, expected);
    std::string expected_pictures;
    std::istringstream names(c.pictures);
    for (std::string name; names >> name;) expected_pictures += name + ".jpg\n";
    EXPECT_EQ(pictures, expected_pictures);
  }
  const std::string statistics =
      "\n\nLines: " + std::to_string(std::size(testing_support::sample_questions)) + " ";
  EXPECT_EQ(text.substr(at, statistics.size()), statistics);
}

// Two questions on one line are two sentences, each answered. Run together without their
// mark, the second "what" follows a noun and is made an "L" by the first pre-rule table
// (row 460): only the first is answered.
TEST(AnswersEndToEnd, TwoQuestionsOnOneLine) {
  temp_dir viewer;
  RecordingViewer(viewer);
  temp_dir dir;
  program_run run =
      run_program(kProgram, {}, "What is a tree? What is a dog?\nWhat is a tree what is a dog?\n", dir.path(),
                  {PathWith(viewer)});
  ASSERT_EQ(run.exit_code, 0);
  const std::string expected =
      "A tree.\n \nWhat is a tree?A living being.\n \n What is a dog?\n"
      "A tree.\n \nWhat is a tree what is a dog?\n\n";
  EXPECT_EQ(after_banner(run.out).substr(0, expected.size()), expected);
  EXPECT_EQ(viewer.read("pictures"), "tree.jpg\nanimal.jpg\ntree.jpg\n");
}

// A verb takes its sense from its object before the sentence is written back: "mug" of a
// person is "pilfer", of a subject of study "study", even when the object is a person too.
// After "he" the verb is third person singular (rules_a_1, row 43), and a noun coded as a
// person gets a capital (rules_a_1, row 40).
TEST(AnswersEndToEnd, AVerbTakesTheSenseOfItsObject) {
  temp_dir dir;
  program_run run =
      run_program(kProgram, {}, "He mugs a man.\nHe mugs a tree.\nHe mugs physics.\nHe mugs a physicist.\n",
                  dir.path(), {});
  ASSERT_EQ(run.exit_code, 0);
  const std::string expected =
      "He pilfers a Man.\nHe mugs a tree.\nHe studies physics.\nHe studies a Physicist.\n\n";
  EXPECT_EQ(after_banner(run.out).substr(0, expected.size()), expected);
}

TEST(AnswersEndToEnd, OnlyWhatAndWhereQuestionsAreAnswered) {
  temp_dir viewer;
  RecordingViewer(viewer);
  temp_dir dir;
  program_run run = run_program(kProgram, {}, "WHAT IS A TREE?\nWho is a tree?\nWhat is a tree.\n",
                                dir.path(), {PathWith(viewer)});
  ASSERT_EQ(run.exit_code, 0);
  std::string text = after_banner(run.out);
  // Capitals do not matter to the question word; "who" and a full stop get no answer.
  EXPECT_EQ(text.rfind("A tree.\n \n", 0), 0u) << text;
  EXPECT_EQ(text.find("A tree.", 1), std::string::npos) << text;
  EXPECT_EQ(viewer.read("pictures"), "tree.jpg\n");
}

}  // namespace
}  // namespace pexora
