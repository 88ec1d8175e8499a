// Writing a profile: the file's parts, when the settings are saved and under which name,
// a profile read back by a new run, and the committed fixture the writer makes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/dictionary_lists.h"
#include "app/profile.h"
#include "kernel/dictionary_system.h"
#include "kernel/messages.h"
#include "kernel/settings.h"
#include "kernel/text.h"
#include "tests/support/opened_engine.h"
#include "tests/support/profile_files.h"
#include "tests/support/run_program.h"
#include "tests/support/settings_engine.h"

namespace pexora {
namespace {

using testing_support::block_of;
using testing_support::bytes_of;
using testing_support::opened_engine;
using testing_support::profile_globals_guard;
using testing_support::read_file;
using testing_support::settings_engine;
using testing_support::temp_dir;

// Returns the list as the engine formats it. The buffer is zeroed first, so an engine that writes
// nothing yields an empty string.
std::string list_text(CEngine& engine) {
  char text[1024] = {};
  engine.DictionaryListText(text, sizeof text);
  return text;
}

// Walks the queue from `all.head` along `next2` and counts its nodes; a null system counts as 0,
// so a caller need not check for one.
int queued_dictionaries(const dic_system* sys) {
  int n = 0;
  for (const que_node* node = sys != nullptr ? sys->all.head : nullptr; node != nullptr; node = node->next2)
    ++n;
  return n;
}

// Writes the same engine state twice, with the pending text switched on and then off, and checks
// the raw bytes. The total size is the same in both cases; only the text and the input offset
// change.
TEST(ProfileWriting, HeaderBodyAndTheLengthWrittenLast) {
  profile_globals_guard globals;
  temp_dir dir;
  opened_engine o({"-CDEEN basedeen.dic:0;baseen.dig:1"});
  ASSERT_EQ(o.handle, 0);
  CEngine& e = *o.engine;
  e.settings.pending_text_mode = 1;
  copy_cut(e.files.line_buffer(), kLineBufferSize, "Der Rest.\n");
  e.files.set_input_offset(4321);
  const std::string list = "\n-CDEEN basedeen.dic:0;baseen.dig:1";
  const std::string text = list + '\0' + "Der Rest.\n" + '\0';
  const struct {
    int16_t mode;
    std::string text;
    int32_t input_offset;
  } cases[] = {
      {3, text, 4321},
      // Without the mode the pending text keeps its room but is not written.
      {0, list + std::string(12, '\0'), 0},
  };
  for (const auto& c : cases) {
    const std::string path = dir.file("w.pro");
    ASSERT_EQ(e.WriteProfile(c.mode, 0x01020304, path.c_str()), 0);
    EXPECT_EQ(e.profile.file_error(), 0);
    // The writer must not keep the body once the file is written.
    EXPECT_FALSE(e.profile.body());
    const std::string file = read_file(path);
    ASSERT_EQ(file.size(), kProfileHeaderSize + kBodyFixedSize + text.size()) << c.mode;
    const uint8_t* b = bytes_of(file);
    // The header's length field covers the whole file, header included, so it must equal the size
    // on disk.
    EXPECT_EQ(get_le<uint32_t>(b + 170), file.size());
    EXPECT_EQ(b[81], c.mode);
    // Four different bytes in the stamp make a wrong byte order show up.
    EXPECT_EQ(get_le<uint32_t>(b + 84), 0x01020304u);
    profile_header header{};
    profile_header_decode(b, &header);
    EXPECT_EQ(profile_sum_ok(header), 1);
    const uint8_t* body = b + kProfileHeaderSize;
    EXPECT_EQ(get_le<uint16_t>(body), kProfileMagic);
    EXPECT_EQ(get_le<uint16_t>(body + 2), text.size());
    EXPECT_EQ(get_le<int32_t>(body + 4), c.input_offset);
    // The settings start 8 bytes into the body: 2 for the magic, 2 for the text length and 4 for
    // the input offset.
    EXPECT_TRUE(file.substr(kProfileHeaderSize + 8, kSettingsSize) == block_of(e.settings));
    // Two zero bytes follow the text. They belong to kBodyFixedSize and are not counted in the
    // text length checked above.
    EXPECT_EQ(file.substr(kProfileHeaderSize + kBodyTextOffset), c.text + std::string(2, '\0')) << c.mode;
  }
}

// Option 0 writes nothing. Option 2 writes only to a path that ends in .pro, in either case of
// letters. Option 1 does that too, but for another extension it builds the name from the output
// file, so e.txt with Result.txt gives RESULT.PRO in the output's directory. Skipping the save is
// a success with result 0; only a file that cannot be made gives an error.
TEST(ProfileWriting, WhenAndWhereTheSettingsAreSaved) {
  profile_globals_guard globals;
  temp_dir dir;
  settings_engine fresh;
  CEngine& e = fresh.engine;
  const std::string output = dir.file("Result.txt");
  const struct {
    int16_t save_options;
    std::string path;
    int16_t result;
    std::string written;
  } cases[] = {
      {0, dir.file("a.pro"), 0, ""},
      {2, dir.file("b.txt"), 0, ""},
      {2, dir.file("c.PRO"), 0, dir.file("c.PRO")},
      {1, dir.file("d.pro"), 0, dir.file("d.pro")},
      {1, dir.file("e.txt"), 0, dir.file("RESULT.PRO")},
      {1, dir.file("none/f.pro"), kProfileErrFile, ""},
  };
  for (const auto& c : cases) {
    // Removed before each case so that a file left by an earlier one cannot satisfy the check.
    std::filesystem::remove(dir.file("RESULT.PRO"));
    e.settings.save_options = c.save_options;
    EXPECT_EQ(e.SaveProfileAs(1, c.path.c_str(), output.c_str()), c.result) << c.path;
    EXPECT_EQ(e.profile.file_error(), c.result) << c.path;
    // True only where the path itself is the expected file; for e.txt the profile goes elsewhere
    // and the given path must stay absent.
    EXPECT_EQ(std::filesystem::exists(c.path), c.written == c.path) << c.path;
    if (!c.written.empty()) {
      EXPECT_TRUE(std::filesystem::exists(c.written)) << c.path;
    }
  }
  // SaveSettings names the logs after the profile path, takes the mode as the saving
  // option and writes there.
  e.settings.save_options = 0;
  // The path has to be set before SaveSettings, which derives the other names from it. common.pro
  // gives COMMON.UNW without a directory, and COMMDEEN.DIC, four letters of the stem and then
  // DEEN, with the directory kept.
  copy_cut(e.settings.profile_path, dir.file("common.pro").c_str());
  EXPECT_EQ(e.SaveSettings(0), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.file("common.pro")));
  EXPECT_EQ(e.SaveSettings(2), 0);
  EXPECT_EQ(e.settings.save_options, 2);
  EXPECT_TRUE(std::filesystem::exists(dir.file("common.pro")));
  EXPECT_STREQ(e.settings.unknown_log_name, "COMMON.UNW");
  EXPECT_EQ(std::string(e.settings.profile_dictionary_name), dir.file("COMMDEEN.DIC"));
}

// A path that already ends in .pro wins over the output name; otherwise the output name supplies
// directory and stem. Only the stem is put in capitals, so /Tmp/My.Out becomes /Tmp/MY.PRO. The
// pattern *.* becomes UNTITLED, and a dot in a directory name, as in dir.d/name, does not count as
// an extension.
TEST(ProfileWriting, ANameFromTheOutputName) {
  settings_engine fresh;
  const struct {
    const char* source;
    const char* path;
    const char* result;
  } cases[] = {
      {"out.txt", "x.cfg", "OUT.PRO"},
      {"out", "", "OUT.PRO"},
      {"UNTITLED", "", "UNTITLED.PRO"},
      {"*.*", "x", "UNTITLED.PRO"},
      {"/Tmp/My.Out", "", "/Tmp/MY.PRO"},
      {"ignored.txt", "/a/b/keep.pro", "/a/b/KEEP.PRO"},
      {"ignored.txt", "/a/b/Keep.PrO", "/a/b/KEEP.PRO"},
      {"dir.d/name", "", "dir.d/NAME.PRO"},
  };
  for (const auto& c : cases) {
    char path[kPathSize];
    copy_cut(path, c.path);
    EXPECT_STREQ(fresh.engine.ProfileNameFromOutput(c.source, path, "PRO"), c.result)
        << c.source << " " << c.path;
  }
}

// Settings changed by switches, written, and taken back by a run that names the profile as
// its input: the block byte for byte (the run's own times and what its start-up clears
// aside), the dictionary list, the pending text and the input offset.
TEST(ProfileRoundTrip, ANewRunNamingTheProfileTakesBackWhatWasWritten) {
  profile_globals_guard globals;
  temp_dir dir;
  const std::string path = dir.file("saved.pro");
  engine_settings written{};
  std::string written_list;
  {
    // The writing engine lives in its own block, so it is gone before the reading one is opened
    // and only the file links the two.
    opened_engine w({"in.txt", "out.txt", "-R", "60", "-X", "-LH10", "-LS 2048", "-ES 4", "-#+VNX",
                     "-SL+ ALPHA;BETA", "-F", "-U", "-J", "my.dic", "-$ .25", "-FI koi8",
                     "-CDEEN basedeen.dic:0;baseen.dig:1"});
    ASSERT_EQ(w.handle, 0);
    CEngine& e = *w.engine;
    // Path and log names are set to what a run started with this profile will have; otherwise the
    // block comparison below would differ in them.
    copy_cut(e.settings.profile_path, path.c_str());
    e.DeriveLogNames(path.c_str());
    e.settings.pending_text_mode = 1;
    copy_cut(e.files.line_buffer(), kLineBufferSize, "Der Rest der Zeile.\n");
    e.files.set_input_offset(4321);
    // Recognisable times, so the checks below can tell the reader's own times from stored ones.
    e.settings.start_time = 1000;
    e.settings.mark_time = 2000;
    ASSERT_EQ(e.SaveProfileAs(1, path.c_str(), e.settings.output_name), 0);
    written = e.settings;
    written_list = list_text(e);
  }
  // Without this, two empty lists would compare equal below and prove nothing.
  ASSERT_EQ(written_list, "\n-CDEEN basedeen.dic:0;baseen.dig:1");
  opened_engine r({path});
  ASSERT_EQ(r.handle, 0);
  CEngine& e = *r.engine;
  EXPECT_EQ(e.command_line_result, 0);
  engine_settings expected = written;
  // A run clears the pending-text mode once it is set up, and keeps its own times.
  expected.pending_text_mode = 0;
  expected.start_time = e.settings.start_time;
  expected.mark_time = e.settings.mark_time;
  EXPECT_TRUE(block_of(e.settings) == block_of(expected));
  EXPECT_NE(e.settings.start_time, 1000);
  EXPECT_NE(e.settings.mark_time, 2000);
  EXPECT_EQ(list_text(e), written_list);
  // The list is not just restored as text: both of its dictionaries, basedeen.dic and baseen.dig,
  // are queued.
  EXPECT_EQ(queued_dictionaries(e.dic_system), 2);
  EXPECT_STREQ(e.files.line_buffer(), "Der Rest der Zeile.\n");
  EXPECT_EQ(e.files.input_offset(), 4321);
  // A few of the settings by name, as the switches left them.
  const engine_settings& s = e.settings;
  EXPECT_STREQ(s.input_name, "in.txt");
  EXPECT_STREQ(s.output_name, "out.txt");
  EXPECT_EQ(s.line_width, 60);
  EXPECT_EQ(s.max_lines, 10);
  // One more than the 2048 given with -LS.
  EXPECT_EQ(s.line_buffer_size, 2049);
  EXPECT_EQ(s.blank_run, 4);
  EXPECT_EQ(s.latin_output, 1);
  EXPECT_EQ(s.keep_layout, 1);
  EXPECT_EQ(s.log_unknown, 1);
  EXPECT_EQ(s.input_code_set, 3);
  EXPECT_STREQ(s.subject_letters, "VNX");
  EXPECT_STREQ(s.name_list1, "ALPHA");
  // Names sit in slots 9 bytes apart, so BETA starts at 9 and not right after the NUL that ends
  // ALPHA at 5.
  EXPECT_STREQ(s.name_list1 + 9, "BETA");
  EXPECT_STREQ(s.charge_rate_text, ".25");
  EXPECT_STREQ(s.profile_dictionary_name, "my.dic");
  EXPECT_STREQ(s.unknown_log_name, "SAVED.UNW");
  EXPECT_STREQ(s.profile_path, path.c_str());
}

// The fixture is made by the writer from fixed settings; a change of the format changes
// its bytes. PEXORA_UPDATE_FIXTURES=1 writes it anew into the source tree.
const std::string kFixture = std::string(PEXORA_SOURCE_DIR) + "/tests/data/small.pro";

// Everything that could vary between machines or runs, such as paths and times, is set to a fixed
// value, since the result is compared byte for byte. The function returns void because the ASSERT
// macros require it. The caller has to free the dictionary lists allocated here.
void make_fixture_settings(CEngine& e) {
  ASSERT_EQ(e.AllocDictionaryLists(), 1);
  e.LinkSettings();
  e.SetDictionaryList("DEEN", "basedeen.dic:0;baseen.dig:1");
  ASSERT_EQ(e.DoOptionLine("-R 60 -X -F -U -LH 10 -J fix.dic"), 0);
  copy_cut(e.settings.profile_path, "/fixture/small.pro");
  copy_cut(e.settings.program_dir, "/fixture/");
  e.settings.start_time = 0;
  e.settings.mark_time = 0;
  e.settings.pending_text_mode = 1;
  // This engine was not opened by a command line, so the line buffer is allocated before the
  // pending text is copied into it.
  e.files.AllocLineBuffer();
  copy_cut(e.files.line_buffer(), kLineBufferSize, "Rest.\n");
  e.files.set_input_offset(77);
}

TEST(ProfileFixture, TheWriterMakesTheCommittedFile) {
  profile_globals_guard globals;
  temp_dir dir;
  settings_engine fresh;
  CEngine& e = fresh.engine;
  make_fixture_settings(e);
  const std::string path = dir.file("small.pro");
  ASSERT_EQ(e.WriteProfile(1, 0, path.c_str()), 0);
  // Freed only after the write, which takes the list text from them.
  e.FreeDictionaryLists();
  const std::string made = read_file(path);
  const char* update = std::getenv("PEXORA_UPDATE_FIXTURES");
  // Only the value 1 updates the fixture. The comparison below then reads back the bytes just
  // written.
  if (update != nullptr && std::strcmp(update, "1") == 0) {
    std::ofstream(kFixture, std::ios::binary) << made;
  }
  // The text takes 43 of these bytes: 35 for the list, 6 for the pending line and a NUL after
  // each. Changing the list or the line changes this number, which the reader test below repeats.
  EXPECT_EQ(made.size(), 6500u);
  EXPECT_TRUE(made == read_file(kFixture)) << "the writer no longer makes " << kFixture;
}

TEST(ProfileFixture, TheReaderTakesTheFixtureSo) {
  profile_globals_guard globals;
  settings_engine fresh;
  CEngine& e = fresh.engine;
  ASSERT_EQ(e.AllocDictionaryLists(), 1);
  e.LinkSettings();
  e.StartupPaths(e.program_path);
  e.files.AllocLineBuffer();
  // Taken before loading, to show later that the directory stored in the profile does not replace
  // the one of this run.
  const std::string program_dir = e.settings.program_dir;
  const std::string banner = banner_text;
  ASSERT_EQ(e.LoadProfileIfNamed(kFixture.c_str()), 0);
  const engine_settings& s = e.settings;
  // The header: stamp 0, so the next profile still counts as the first.
  EXPECT_EQ(profile_stamp, 0u);
  EXPECT_EQ(profile_mode, 1);
  EXPECT_EQ(banner_text, banner);
  EXPECT_STREQ(e.profile.section_name(), "Common");
  EXPECT_STREQ(e.profile.section_name2(), "\xCE\xE1\xF9\xE8\xE9");
  EXPECT_EQ(e.profile.header().file_length, 6500u);
  // The switches the writer had.
  EXPECT_EQ(s.line_width, 60);
  EXPECT_EQ(s.latin_output, 1);
  EXPECT_EQ(s.keep_layout, 1);
  EXPECT_EQ(s.log_unknown, 1);
  EXPECT_EQ(s.max_lines, 10);
  // Still 1 here, because the profile is only loaded and no full run is set up that would clear
  // it.
  EXPECT_EQ(s.pending_text_mode, 1);
  EXPECT_STREQ(s.language_pair, "DEEN");
  // Written in /fixture/ and read from the source tree: moved.
  EXPECT_EQ(s.profile_path, kFixture);
  EXPECT_EQ(s.program_dir, program_dir);
  // The plain name fix.dic gains this run's program directory, while my.dic in the round trip,
  // read back from the very path it was saved under, stays as it was.
  EXPECT_EQ(s.profile_dictionary_name, program_dir + "fix.dic");
  EXPECT_STREQ(s.unknown_log_name, "SMALL.UNW");
  EXPECT_STREQ(s.unknown_log2_name, "SMALL.UNG");
  EXPECT_EQ(list_text(e), "\n-CDEEN basedeen.dic:0;baseen.dig:1");
  EXPECT_STREQ(e.files.line_buffer(), "Rest.\n");
  EXPECT_EQ(e.files.input_offset(), 77);
  // A list that comes from a profile counts as given, as one from a switch would.
  EXPECT_EQ(e.dictionaries.dictionary_list_given(), 1);
  e.FreeDictionaryLists();
}

}  // namespace
}  // namespace pexora
