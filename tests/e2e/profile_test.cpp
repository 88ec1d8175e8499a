// A profile through the real program: named as the input, it restores the run's input
// and output names and its switches, and the logs take the profile's name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/application.h"
#include "kernel/text.h"
#include "tests/support/opened_engine.h"
#include "tests/support/profile_files.h"
#include "tests/support/run_program.h"

namespace pexora {
namespace {

using testing_support::opened_engine;
using testing_support::profile_globals_guard;
using testing_support::program_run;
using testing_support::read_file;
using testing_support::run_program;
using testing_support::temp_dir;

const std::string kProgram = PEXORA_BINARY;

// Written by a run with these arguments into dir as common.pro, its run counters at
// the given value.
void save_profile(const temp_dir& dir, std::vector<std::string> arguments, int32_t counters = 0) {
  profile_globals_guard globals;
  opened_engine writer(std::move(arguments));
  ASSERT_EQ(writer.handle, 0);
  CEngine& e = *writer.engine;
  for (int32_t* counter : {&e.settings.line_count, &e.settings.char_count, &e.settings.output_line_count,
                           &e.settings.word_count, &e.settings.sentence_count}) {
    *counter = counters;
  }
  const std::string path = dir.file("common.pro");
  copy_cut(e.settings.profile_path, path.c_str());
  ASSERT_EQ(e.SaveProfileAs(0, path.c_str(), e.settings.output_name), 0);
}

TEST(ProfileEndToEnd, TheProfileNamedAsInputGivesTheRunItsNamesAndSwitches) {
  temp_dir dir;
  dir.write("in.txt",
            "Die M\x84"
            "nner essen \x8E"
            "pfel.\n");
  save_profile(dir, {"in.txt", "out.txt", "-U", "-N", "-SE-"});
  program_run run = run_program(kProgram, {"common.pro"}, "", dir.path());
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "");
  // No banner (-SE-): the output file holds the translation alone.
  EXPECT_EQ(read_file(dir.file("out.txt")), "The men eat apples.\n");
  // The logs are named after the profile, in the current directory.
  EXPECT_TRUE(std::filesystem::exists(dir.file("COMMON.UNW")));
  EXPECT_TRUE(std::filesystem::exists(dir.file("COMMON.UNG")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("unkndeen.unw")));
}

// A name that is meant as a profile and cannot be read as one is said so, and nothing
// runs: its bytes are no text to translate, and no setting of it is applied.
TEST(ProfileEndToEnd, AProfileThatCannotBeReadStopsTheStart) {
  temp_dir dir;
  const std::string good = [&] {
    save_profile(dir, {"-SE-"});
    return read_file(dir.file("common.pro"));
  }();
  std::string version = good;
  version[82] = static_cast<char>(593 & 0xFF);
  version[83] = static_cast<char>(593 >> 8);
  std::string signature = good;
  signature[3] = 'q';
  const struct {
    const char* what;
    std::string bytes;
    int error;
  } cases[] = {
      {"cut to 100 bytes", good.substr(0, 100), 202},
      {"wrong signature", signature, 202},
      {"version 593", version, 205},
      {"a header and no more", "ZQ Project 2.50 but no more", 202},
  };
  for (const auto& c : cases) {
    dir.write("broken.pro", c.bytes);
    dir.write("out.txt", "kept\n");
    program_run run = run_program(kProgram, {"broken.pro", "out.txt", "-N"}, "What is a town?\n", dir.path());
    EXPECT_EQ(run.exit_code, 1) << c.what;
    EXPECT_EQ(run.err, "Error " + std::to_string(c.error) + " reading profile broken.pro\n") << c.what;
    EXPECT_EQ(run.out, "") << c.what;
    EXPECT_EQ(read_file(dir.file("out.txt")), "kept\n") << c.what;
    EXPECT_EQ(read_file(dir.file("broken.pro")), c.bytes) << c.what;
  }
}

// A profile read whole whatever its stored text length says, with its counters at the
// largest value: they stay there, and the statistics are not negative.
TEST(ProfileEndToEnd, CountersAtTheirLimitAndAnyTextLength) {
  temp_dir dir;
  dir.write("in.txt", "What is a town?\n");
  save_profile(dir, {"in.txt", "out.txt", "-N"}, INT32_MAX);
  std::string bytes = read_file(dir.file("common.pro"));
  for (uint16_t length : {38, 65535}) {
    bytes[kProfileHeaderSize + 2] = static_cast<char>(length & 0xFF);
    bytes[kProfileHeaderSize + 3] = static_cast<char>(length >> 8);
    dir.write("common.pro", bytes);
    program_run run = run_program(kProgram, {"common.pro"}, "", dir.path());
    EXPECT_EQ(run.exit_code, 0) << length;
    EXPECT_EQ(run.err, "") << length;
    EXPECT_EQ(run.out, "A town.\n \n") << length;
    const std::string out = read_file(dir.file("out.txt"));
    EXPECT_NE(out.find("Lines: 2147483647 Chars: 2147483647 Words: 2147483647 Found: 2147483647 (100%)"),
              std::string::npos)
        << out;
  }
}

}  // namespace
}  // namespace pexora
