// Reading a profile: the header's checks and names, the body applied or refused whole,
// a moved profile relocated, the logs named after the profile, the dictionary list and
// the pending text, and damaged profiles cut or rejected.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/dictionary_lists.h"
#include "app/profile.h"
#include "kernel/messages.h"
#include "kernel/settings.h"
#include "kernel/text.h"
#include "tests/support/profile_files.h"
#include "tests/support/run_program.h"
#include "tests/support/settings_engine.h"

namespace pexora {
namespace {

using testing_support::block_of;
using testing_support::body_of;
using testing_support::body_parts;
using testing_support::bytes_of;
using testing_support::header_of;
using testing_support::profile_globals_guard;
using testing_support::settings_engine;
using testing_support::temp_dir;

// The encoded header is compared byte for byte with fixed offsets, since files already written
// depend on them, and is then decoded and encoded again to show that nothing is lost.
TEST(ProfileHeader, FieldsSitAtTheirOffsets) {
  // The banner, the stamp and the mode are globals that outlive an engine, so the guard is built
  // before anything here changes them.
  profile_globals_guard globals;
  settings_engine fresh;
  copy_cut(banner_text, kBannerTextSize, "  Banner of the test");
  profile_header header{};
  // The mode 7 is the byte at 81. The version follows at 82 as 50 02, which is 592 with the low
  // byte first, and the stamp 0x12345678 at 84 as 78 56 34 12.
  fresh.engine.FillProfileHeader(header, 7, 0x12345678);
  std::string bytes(kProfileHeaderSize, '\0');
  profile_header_encode(&header, bytes_of(bytes));
  const struct {
    std::size_t offset;
    std::string expected;
  } cases[] = {
      {0, std::string("ZQ Project 2.50 \0\0\0\0", 20)},
      {20, std::string("Common\0", 7)},
      {50, std::string("\xCE\xE1\xF9\xE8\xE9\0", 6)},
      {80, std::string("\x1A"
                       "\x07"
                       "\x50"
                       "\x02"
                       "\x78"
                       "\x56"
                       "\x34"
                       "\x12",
                       8)},
      {88, std::string("  Banner of the test\0", 21)},
      {169, std::string(5, '\0')},
  };
  // The expected texts carry their lengths, so the NULs after each name are compared as well.
  for (const auto& c : cases) EXPECT_EQ(bytes.substr(c.offset, c.expected.size()), c.expected) << c.offset;
  // The sum adds the first 170 bytes as unsigned values and keeps the low 16 bits. The file length
  // at 170 and the sum itself at 174 are left out.
  unsigned sum = 0;
  for (std::size_t i = 0; i < 170; ++i) sum += static_cast<unsigned char>(bytes[i]);
  EXPECT_EQ(get_le<uint16_t>(bytes_of(bytes) + 174), static_cast<uint16_t>(sum));
  EXPECT_EQ(profile_sum(header), static_cast<uint16_t>(sum));
  EXPECT_EQ(profile_sum_ok(header), 1);
  // The length field lies outside the sum.
  profile_header decoded{};
  profile_header_decode(bytes_of(bytes), &decoded);
  decoded.file_length = 9999;
  EXPECT_EQ(profile_sum_ok(decoded), 1);
  decoded.sum ^= 1;
  EXPECT_EQ(profile_sum_ok(decoded), 0);
  std::string again(kProfileHeaderSize, '\0');
  // Flipping the same bit again restores the sum, and the length goes back to 0, so the second
  // encoding must equal the first.
  decoded.sum ^= 1;
  decoded.file_length = 0;
  profile_header_encode(&decoded, bytes_of(again));
  EXPECT_EQ(again, bytes);
}

// A reader with its defaults, its start-up paths, a dictionary list and a line buffer,
// and nothing else opened.
class ProfileReading : public ::testing::Test {
 protected:
  // The lists are needed for the dictionary entries a profile restores and the line buffer for its
  // pending text. The start-up paths give the directories that a moved profile is given.
  void SetUp() override {
    ASSERT_EQ(e.AllocDictionaryLists(), 1);
    e.LinkSettings();
    e.StartupPaths(e.program_path);
    e.files.AllocLineBuffer();
  }
  void TearDown() override { e.FreeDictionaryLists(); }

  // A profile of the given block and text part, written at dir/name; its path.
  std::string write(const std::string& name, const std::string& block,
                    const std::string& text = std::string(1, '\0'), int32_t input_offset = 0) {
    // The default text part is a single NUL, which stands for an empty dictionary list.
    body_parts parts{block, text, input_offset};
    dir.write(name, header_of(e) + body_of(parts));
    return dir.file(name);
  }
  // The block as the reader has it now, with changes.
  engine_settings stored() const { return e.settings; }

  // What a failed or empty read must leave as it was.
  struct trace {
    std::string block;
    std::string names;
    std::string banner;
    uint32_t stamp;
  };
  // The two section names are joined with a bar, so text that slipped from one into the other
  // would show as a difference.
  trace now() const {
    return {block_of(e.settings), std::string(e.profile.section_name()) + "|" + e.profile.section_name2(),
            banner_text, profile_stamp};
  }
  void expect_unchanged(const trace& before, const std::string& what) const {
    const trace after = now();
    // The blocks are compared inside EXPECT_TRUE, so a failure does not print two whole binary
    // blocks.
    EXPECT_TRUE(after.block == before.block) << what;
    EXPECT_EQ(after.names, before.names) << what;
    EXPECT_EQ(after.banner, before.banner) << what;
    EXPECT_EQ(after.stamp, before.stamp) << what;
  }

  // Members are destroyed in reverse order: the engine goes first, then the directory with its
  // files, and the guard for the globals last. The reference e needs fresh to be built before it.
  profile_globals_guard globals;
  temp_dir dir;
  settings_engine fresh;
  CEngine& e = fresh.engine;
};

TEST_F(ProfileReading, BadFilesAreRefusedAndChangeNothing) {
  engine_settings s = stored();
  // The width differs from the default of 72, so a block that was applied by mistake would show up
  // in the comparison.
  s.line_width = 60;
  const std::string good = header_of(e) + body_of({block_of(s)});
  std::string other_signature = good;
  // Index 15 is the last signature byte that is compared. Together with the change at index 0,
  // this tests both ends of the range.
  other_signature[15] = '_';
  std::string first_byte = good;
  first_byte[0] = 'z';
  std::string version_593 = good;
  // The version is stored at offset 82 as two bytes. A value of 593, one above the 592 that the
  // header is filled with, gives an error of its own.
  put_le<uint16_t>(bytes_of(version_593) + 82, 593);
  const std::string short_body = header_of(e) + body_of({block_of(s)}).substr(0, 100);
  // This body stops one byte before the text part begins, so the block lacks just its last byte.
  // It must be refused whole and not applied in part.
  const std::string block_cut = header_of(e) + body_of({block_of(s)}).substr(0, kBodyTextOffset - 1);
  const struct {
    const char* what;
    std::string bytes;
    int16_t result;
  } cases[] = {
      {"shorter than a header", good.substr(0, 175), kProfileErrHeader},
      {"empty", "", kProfileErrHeader},
      {"signature", other_signature, kProfileErrHeader},
      {"first signature byte", first_byte, kProfileErrHeader},
      {"version 593", version_593, kProfileErrVersion},
      {"header alone", good.substr(0, kProfileHeaderSize), kProfileErrHeader},
      {"short body with the magic", short_body, kProfileErrHeader},
      {"body that ends inside the block", block_cut, kProfileErrHeader},
  };
  for (const auto& c : cases) {
    dir.write("bad.pro", c.bytes);
    // The state is taken before each file, so a change made by one case cannot hide behind
    // another. The result is also kept as the file error, and no body may stay held after a
    // refusal.
    const trace before = now();
    EXPECT_EQ(e.ReadProfile(dir.file("bad.pro").c_str()), c.result) << c.what;
    EXPECT_EQ(e.profile.file_error(), c.result) << c.what;
    EXPECT_FALSE(e.profile.body()) << c.what;
    expect_unchanged(before, c.what);
    // Named as input, the profile that cannot be read leaves its path too.
    EXPECT_EQ(e.LoadProfileIfNamed(dir.file("bad.pro").c_str()), c.result) << c.what;
    expect_unchanged(before, c.what);
  }
  const trace before = now();
  EXPECT_EQ(e.ReadProfile(dir.file("missing.pro").c_str()), kProfileErrFile);
  // A directory exists but cannot be read as a file, so it gives the same error as a missing one.
  EXPECT_EQ(e.ReadProfile(dir.path().c_str()), kProfileErrFile);
  EXPECT_EQ(e.profile.file_error(), kProfileErrFile);
  expect_unchanged(before, "missing");
}

TEST_F(ProfileReading, OnlyTheFirstSixteenSignatureBytesAndNeitherSumNorLengthCount) {
  engine_settings s = stored();
  s.line_width = 60;
  std::string bytes = header_of(e) + body_of({block_of(s)});
  // Index 16 lies just behind the sixteen compared bytes. The sum at 174 and the length at 170 are
  // spoilt too, and the body must still be applied.
  bytes[16] = 'X';
  bytes[174] ^= 0x55;
  put_le<uint32_t>(bytes_of(bytes) + 170, 12345);
  dir.write("odd.pro", bytes);
  EXPECT_EQ(e.ReadProfile(dir.file("odd.pro").c_str()), 0);
  EXPECT_EQ(e.settings.line_width, 60);
}

TEST_F(ProfileReading, AHeaderAloneIsReadOnlyThroughANameWithoutADot) {
  // Whether a header alone is accepted depends on a dot in the whole path passed in, so a dot in
  // the directory would change the result.
  if (dir.path().find('.') != std::string::npos) GTEST_SKIP() << "the temporary directory holds a dot";
  CEngine& writer = e;
  // The names and the banner are set only to be written into the two files. They are then changed
  // again, so the values found after reading must have come from a file.
  copy_cut(writer.profile.section_name(), kSectionNameSize, "Erste");
  copy_cut(writer.profile.section_name2(), kSectionNameSize, "Zweite");
  copy_cut(banner_text, kBannerTextSize, "First banner");
  dir.write("header", header_of(writer, 4, 77));
  copy_cut(banner_text, kBannerTextSize, "Second banner");
  dir.write("later", header_of(writer, 5, 99));
  copy_cut(writer.profile.section_name(), kSectionNameSize, "Common");
  copy_cut(banner_text, kBannerTextSize, "Run banner");
  const std::string block = block_of(e.settings);

  // The header alone brings the names, banner, stamp and mode, and since it has no block the
  // settings stay as they were.
  EXPECT_EQ(e.ReadProfile(dir.file("header").c_str()), 0);
  EXPECT_STREQ(e.profile.section_name(), "Erste");
  EXPECT_STREQ(e.profile.section_name2(), "Zweite");
  EXPECT_STREQ(banner_text, "First banner");
  EXPECT_EQ(profile_stamp, 77u);
  EXPECT_EQ(profile_mode, 4);
  EXPECT_TRUE(block_of(e.settings) == block);
  // Later profiles leave the stamp, the mode and the banner.
  EXPECT_EQ(e.ReadProfile(dir.file("later").c_str()), 0);
  EXPECT_STREQ(banner_text, "First banner");
  EXPECT_EQ(profile_stamp, 77u);
  EXPECT_EQ(profile_mode, 4);
}

TEST_F(ProfileReading, ABodyWithoutTheMagicChangesNoSetting) {
  engine_settings s = stored();
  s.line_width = 60;
  copy_cut(s.language_pair, "RUEN");
  // The last value leaves out the magic. Such a body is no error: the result is 0, but its width
  // 60 and its pair RUEN are ignored.
  dir.write("plain.pro", header_of(e) + body_of({block_of(s), std::string(1, '\0'), 0, false}));
  copy_cut(e.start_pair, "XXXX");
  const trace before = now();
  EXPECT_EQ(e.ReadProfile(dir.file("plain.pro").c_str()), 0);
  expect_unchanged(before, "no magic");
  EXPECT_EQ(e.settings.line_width, 72);
  // The log keeps its default name, so a body that is not applied does not rename the logs to
  // PLAIN.UNW either.
  EXPECT_STREQ(e.settings.unknown_log_name, "unkndeen.unw");
  // The start pair is still set anew from the settings' own pair, which replaces the XXXX.
  EXPECT_STREQ(e.start_pair, "DEEN");
}

TEST_F(ProfileReading, TheStoredBlockReplacesTheSettings) {
  engine_settings s = stored();
  s.line_width = 60;
  s.latin_output = 1;
  // This flag and the spare number are stored with other values but come back as 0, so they are
  // not carried from one run to the next.
  s.open_flag3 = 5;
  s.spare_long2 = 9;
  copy_cut(s.language_pair, "RUEN");
  copy_cut(s.input_name, "stored.txt");
  copy_cut(s.subject_letters, "XYZ");
  const std::string path = write("all.pro", block_of(s), std::string(1, '\0'), 4321);
  EXPECT_EQ(e.ReadProfile(path.c_str()), 0);
  EXPECT_EQ(e.settings.line_width, 60);
  EXPECT_EQ(e.settings.latin_output, 1);
  EXPECT_EQ(e.settings.open_flag3, 0);
  EXPECT_EQ(e.settings.spare_long2, 0);
  EXPECT_STREQ(e.settings.language_pair, "RUEN");
  // One stored pair sets three places: the language pair, the working pair and the start pair have
  // to agree after a read.
  EXPECT_STREQ(e.settings.working_pair, "RUEN");
  EXPECT_STREQ(e.start_pair, "RUEN");
  EXPECT_STREQ(e.settings.input_name, "stored.txt");
  // The name pointer must lead into the settings' own field, so that it shows the stored name and
  // does not point at older text.
  EXPECT_EQ(e.GetInputNamePtr(), e.settings.input_name);
  EXPECT_STREQ(e.settings.subject_letters, "XYZ");
  // The offset comes from the body next to the block and is kept with the files, not in the
  // settings.
  EXPECT_EQ(e.files.input_offset(), 4321);
  EXPECT_FALSE(e.profile.body());
  EXPECT_EQ(e.profile.file_error(), 0);
}

TEST_F(ProfileReading, LogsAndTheDictionaryAreNamedAfterTheProfile) {
  const struct {
    const char* file;
    const char* stored_dictionary;
    const char* log;
    const char* log2;
    std::string dictionary;
  } cases[] = {
      {"common.pro", "", "COMMON.UNW", "COMMON.UNG", dir.file("COMMDEEN.DIC")},
      {"ab.PRO", "", "AB.UNW", "AB.UNG", dir.file("ABDEEN.DIC")},
      {"Mixed.Name.pro", "kept.dic", "MIXED.NAME.UNW", "MIXED.NAME.UNG", "kept.dic"},
  };
  // Log names are the file name in capitals with just its last extension replaced, so
  // "Mixed.Name.pro" gives MIXED.NAME.UNW, and a stored log name is overwritten. An empty
  // dictionary name is made from up to four letters and the pair, in the profile's directory:
  // "common" gives COMMDEEN.DIC and "ab" gives ABDEEN.DIC. A stored dictionary name is kept.
  for (const auto& c : cases) {
    engine_settings s = stored();
    copy_cut(s.profile_dictionary_name, c.stored_dictionary);
    copy_cut(s.unknown_log_name, "stored.unw");
    const std::string path = write(c.file, block_of(s));
    EXPECT_EQ(e.LoadProfileIfNamed(path.c_str()), 0) << c.file;
    EXPECT_STREQ(e.settings.unknown_log_name, c.log) << c.file;
    EXPECT_STREQ(e.settings.unknown_log2_name, c.log2) << c.file;
    EXPECT_EQ(std::string(e.settings.profile_dictionary_name), c.dictionary) << c.file;
    // The run links the settings again and keeps the names.
    e.LinkSettings();
    EXPECT_STREQ(e.settings.unknown_log_name, c.log) << c.file;
    EXPECT_STREQ(e.settings.unknown_log2_name, c.log2) << c.file;
  }
  // A name that is no profile names no log.
  e.DeriveLogNames("other.txt");
  EXPECT_STREQ(e.settings.unknown_log_name, "MIXED.NAME.UNW");
  e.DeriveLogNames("noextension");
  EXPECT_STREQ(e.settings.unknown_log_name, "MIXED.NAME.UNW");
}

TEST_F(ProfileReading, AMovedProfileTakesTheProgramDirectory) {
  const std::string here = dir.file("saved.pro");
  // The run's directories are copied first, because each profile read below brings its own values
  // for them.
  const std::string program_dir = e.settings.program_dir;
  const std::string library_dir = e.settings.library_dir;
  const struct {
    const char* what;
    std::string stored_path;
    const char* stored_dictionary;
    const char* stored_aux;
    std::string path;
    std::string dictionary;
    std::string aux;
    std::string library;
  } cases[] = {
      {"moved", "/elsewhere/saved.pro", "/elsewhere/SAVEDEEN.DIC", "/elsewhere/aux.txt", here,
       program_dir + "SAVEDEEN.DIC", program_dir + "aux.txt", library_dir},
      {"moved from backslashes", "C:\\P\\SAVED.PRO", "C:\\P\\SAVEDEEN.DIC", "", here,
       program_dir + "SAVEDEEN.DIC", "", library_dir},
      {"in place", here, "/elsewhere/x.dic", "/elsewhere/aux.txt", here, "/elsewhere/x.dic",
       "/elsewhere/aux.txt", "/stored/lib/"},
      {"another name", "/elsewhere/other.pro", "/elsewhere/x.dic", "", "/elsewhere/other.pro",
       "/elsewhere/x.dic", "", "/stored/lib/"},
  };
  // A profile counts as moved when its stored path has the same file name as the one read but
  // another directory. Capitals and the kind of slash do not matter, so C:\P\SAVED.PRO matches
  // saved.pro. The dictionary and the auxiliary file then go to the program directory and the
  // library directory is the run's. With the same path or another file name, the stored values
  // stand.
  for (const auto& c : cases) {
    engine_settings s = stored();
    copy_cut(s.profile_path, c.stored_path.c_str());
    copy_cut(s.profile_dictionary_name, c.stored_dictionary);
    copy_cut(s.aux_file_name, c.stored_aux);
    copy_cut(s.library_dir, "/stored/lib/");
    // The stored program directory is wrong on purpose: the moved files must be given the
    // directory of the running program and not this one.
    copy_cut(s.program_dir, "/stored/bin/");
    write("saved.pro", block_of(s));
    EXPECT_EQ(e.LoadProfileIfNamed(here.c_str()), 0) << c.what;
    EXPECT_EQ(std::string(e.settings.profile_path), c.path) << c.what;
    EXPECT_EQ(std::string(e.settings.profile_dictionary_name), c.dictionary) << c.what;
    EXPECT_EQ(std::string(e.settings.aux_file_name), c.aux) << c.what;
    EXPECT_EQ(std::string(e.settings.library_dir), c.library) << c.what;
    // The next case starts from the run's own directories again.
    e.StartupPaths(e.program_path);
  }
}

// The list written by the writer's text form: "\n-C", the pair, a blank and the entries.
std::string list_text(CEngine& engine) {
  char text[1024] = {};
  engine.DictionaryListText(text, sizeof text);
  return text;
}

TEST_F(ProfileReading, TheDictionaryListAndThePendingText) {
  // The NUL is a string of its own because one inside a literal would end the text at that point
  // when the literal is joined to a string.
  const std::string z(1, '\0');
  const struct {
    const char* what;
    std::string text;
    int16_t pending_mode;
    const char* list;
    const char* pending;
  } cases[] = {
      {"list and pending text", "\n-CDEEN a.dic:1;b.dic:2" + z + "Der Rest.\n" + z, 1,
       "\n-CDEEN a.dic:1;b.dic:2", "Der Rest.\n"},
      {"pending text not asked for", "\n-CDEEN a.dic:1" + z + "Der Rest.\n" + z, 0, "\n-CDEEN a.dic:1",
       "before"},
      {"no pair letter", "\n-C5EEN a.dic:1;b.dic:2" + z, 0, "\n-CDEEN a.dic:1;b.dic:2", "before"},
      {"a Russian pair", "\n-CRUEN a.dic:3" + z, 0, "\n-CDEEN a.dic:3", "before"},
      {"a list without entries", "\n-CDE" + z + "x.dic:1" + z, 1, "", "x.dic:1"},
      {"an empty list and a pending text", z + "Pending\n" + z, 1, "", "Pending\n"},
      {"a pending text longer than the line", "\n-CDEEN a.dic:1" + z + std::string(3000, 'p') + z, 1,
       "\n-CDEEN a.dic:1", nullptr},
  };
  // The text part holds the list, a NUL, then the pending text and its NUL. The pending text is
  // copied to the line buffer when the stored mode is 1, and otherwise "before" stays. "-CDE" is
  // too short to hold entries and gives an empty list, yet the text behind its NUL is still found.
  for (const auto& c : cases) {
    // The count is set to 0 so that old.dic becomes the first and single entry. Finding it
    // afterwards would mean that the stored list was added to the old one and did not replace it.
    e.dictionaries.set_dictionary_entry_count(0);
    e.SetDictionaryList("DEEN", "old.dic:1");
    copy_cut(e.files.line_buffer(), kLineBufferSize, "before");
    engine_settings s = stored();
    s.pending_text_mode = c.pending_mode;
    const std::string path = write("list.pro", block_of(s), c.text);
    EXPECT_EQ(e.ReadProfile(path.c_str()), 0) << c.what;
    EXPECT_EQ(list_text(e), c.list) << c.what;
    // Even an empty list counts as given once the profile has been read.
    EXPECT_EQ(e.dictionaries.dictionary_list_given(), 1) << c.what;
    if (c.pending != nullptr) {
      EXPECT_STREQ(e.files.line_buffer(), c.pending) << c.what;
    } else {
      // The 3,000 characters do not fit, so the text is cut to leave the last byte of the line
      // buffer for the NUL.
      EXPECT_EQ(std::string(e.files.line_buffer()), std::string(kLineBufferSize - 1, 'p')) << c.what;
    }
  }
}

// A list stored with a pair that begins with any of the pair letters is restored whole;
// with another letter the run's pair stands, and a run's pair that begins with a digit
// sets that one position.
TEST_F(ProfileReading, TheStoredPairDecidesHowTheListIsRestored) {
  const struct {
    char letter;
    const char* list;
  } cases[] = {
      {'R', "\n-C4DEN a.dic:1;b.dic:2"}, {'E', "\n-C4DEN a.dic:1;b.dic:2"},
      {'D', "\n-C4DEN a.dic:1;b.dic:2"}, {'F', "\n-C4DEN a.dic:1;b.dic:2"},
      {'P', "\n-C4DEN a.dic:1;b.dic:2"}, {'X', "\n-C4DEN old.dic:1;a.dic:1"},
  };
  // With one of the pair letters the old list is emptied and both entries are restored. With X the
  // run's pair "4DEN" is used, and its digit makes the list a setting of one position: a.dic is
  // set there, old.dic stays and b.dic is not taken.
  for (const auto& c : cases) {
    e.dictionaries.set_dictionary_entry_count(0);
    e.SetDictionaryList("DEEN", "old.dic:1");
    engine_settings s = stored();
    copy_cut(s.language_pair, "4DEN");
    const std::string path =
        write("pair.pro", block_of(s), "\n-C" + std::string(1, c.letter) + "LEN a.dic:1;b.dic:2");
    EXPECT_EQ(e.ReadProfile(path.c_str()), 0) << c.letter;
    EXPECT_EQ(list_text(e), c.list) << c.letter;
  }
}

// A body whose text part runs to the end of the file without its NUL is read up to its
// end and no further, whatever its text length says, for any length of the text.
TEST_F(ProfileReading, ATextPartWithoutItsNulEndsWithTheFile) {
  // The length grows one byte at a time, so the end of the text falls at sixteen different places
  // in the buffer. A read past the end cannot stay hidden behind one lucky zero byte.
  for (std::size_t extra = 0; extra < 16; ++extra) {
    const std::string list = "\n-CDEEN a" + std::string(extra, 'b') + ".dic:1";
    const struct {
      const char* what;
      std::string text;
      const char* pending;
    } cases[] = {
        {"the list", list, ""},
        {"the pending text", list + std::string(1, '\0') + "Der Rest.", "Der Rest."},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(extra));
      copy_cut(e.files.line_buffer(), kLineBufferSize, "before");
      engine_settings s = stored();
      s.pending_text_mode = 1;
      body_parts parts{block_of(s), c.text};
      // The stored length claims far more text than the file holds, so the reader has to go by the
      // real end of the file.
      parts.text_length = 65535;
      const std::string body = body_of(parts);
      // Without the two zero bytes that end a body.
      dir.write("open.pro", header_of(e) + body.substr(0, body.size() - 2));
      EXPECT_EQ(e.ReadProfile(dir.file("open.pro").c_str()), 0);
      EXPECT_EQ(list_text(e), list);
      // The pending text was asked for, so the line buffer is emptied when the file ends inside
      // the list, and "before" does not stay.
      EXPECT_STREQ(e.files.line_buffer(), c.pending);
    }
  }
}

// The input offset is read in all its 32 bits.
TEST_F(ProfileReading, TheInputOffsetIsReadWhole) {
  // 70000 does not fit in 16 bits: if its upper half were lost, 4464 would come back. The second
  // value has a different number in each of its four bytes, so a wrong byte order would show too.
  for (int32_t offset : {70000, 0x12345678}) {
    const std::string path = write("offset.pro", block_of(stored()), std::string(1, '\0'), offset);
    EXPECT_EQ(e.ReadProfile(path.c_str()), 0) << offset;
    EXPECT_EQ(e.files.input_offset(), offset);
  }
}

TEST_F(ProfileReading, TextsOfTheBlockAndTheListAreCutInsideTheirPlaces) {
  std::string block = block_of(stored());
// The settings list calls PX_FILL once for each field, and the kind is pasted into the name of the
// macro that handles it. Text fields are filled to their last byte, which leaves no NUL in them,
// and the other kinds expand to nothing.
#define PX_FILL_TEXT(name, size, offset) std::memset(block.data() + (offset), 'A', size);
#define PX_FILL_OTHER(name, size, offset)
#define PX_FILL_BYTES PX_FILL_OTHER
#define PX_FILL_I16 PX_FILL_OTHER
#define PX_FILL_REF PX_FILL_OTHER
#define PX_FILL_I32 PX_FILL_OTHER
#define PX_FILL_BYTE PX_FILL_OTHER
#define PX_FILL_F32 PX_FILL_OTHER
#define PX_FILL_F64 PX_FILL_OTHER
#define PX_FILL(kind, name, size, offset, acc, Name, init, value) PX_FILL_##kind(name, size, offset)
  PX_SETTINGS_FIELDS(PX_FILL)
  // The pending text is asked for, but the list runs to the end of the body.
  put_le<int16_t>(bytes_of(block) + 206, 1);
  std::string bytes = header_of(e) + body_of({block, std::string(300, 'x')});
  // The two zero bytes that close the body are overwritten, so 302 x's run to the end of the file
  // without a NUL.
  bytes[bytes.size() - 2] = 'x';
  bytes[bytes.size() - 1] = 'x';
  dir.write("full.pro", bytes);
  copy_cut(e.files.line_buffer(), kLineBufferSize, "before");
  const std::string start_dir = e.settings.start_dir;
  EXPECT_EQ(e.ReadProfile(dir.file("full.pro").c_str()), 0);
  const engine_settings& s = e.settings;
// A length of exactly size - 1 proves two things at once: the field has its NUL, and no more than
// the last character was lost for it.
#define PX_CUT_TEXT(name, size) EXPECT_EQ(strnlen(s.name, size), (size)-1) << #name;
#define PX_CUT_OTHER(name, size)
#define PX_CUT_BYTES PX_CUT_OTHER
#define PX_CUT_I16 PX_CUT_OTHER
#define PX_CUT_REF PX_CUT_OTHER
#define PX_CUT_I32 PX_CUT_OTHER
#define PX_CUT_BYTE PX_CUT_OTHER
#define PX_CUT_F32 PX_CUT_OTHER
#define PX_CUT_F64 PX_CUT_OTHER
#define PX_CUT(kind, name, size, offset, acc, Name, init, value) PX_CUT_##kind(name, size)
  // The logs are named after the profile and the start directory is the run's own; every
  // other text stays cut in its field.
  EXPECT_STREQ(s.unknown_log_name, "FULL.UNW");
  EXPECT_EQ(std::string(s.start_dir), start_dir);
  EXPECT_STREQ(s.unknown_log2_name, "FULL.UNG");
  // The reader has replaced these three texts, so they are filled again to their full 259
  // characters. The check below can then run over every text field without exceptions.
  copy_cut(e.settings.unknown_log_name, std::string(259, 'A').c_str());
  copy_cut(e.settings.unknown_log2_name, std::string(259, 'A').c_str());
  copy_cut(e.settings.start_dir, std::string(259, 'A').c_str());
  PX_SETTINGS_FIELDS(PX_CUT)
  EXPECT_EQ(std::string(e.settings.input_name), std::string(259, 'A'));
  // The list is the one entry the x's make, its name cut; no pending text lies behind it.
  ASSERT_TRUE(current_dic_list[0].name);
  EXPECT_EQ(current_dic_list[0].name.get()[0], 'x');
  EXPECT_FALSE(current_dic_list[1].name);
  // The list used up the whole text part, so the pending text is empty and the earlier "before" is
  // gone.
  EXPECT_STREQ(e.files.line_buffer(), "");
}

TEST_F(ProfileReading, StoredReferencesAreNeverTaken) {
  std::string block = block_of(stored());
  // These four places in the block hold references as 32-bit numbers. A number from a file means
  // nothing in this process, so the buffers must come back as 0 and the two name pointers must
  // lead to the settings' own fields.
  for (std::size_t at : {246u, 250u, 266u, 270u}) put_le<uint32_t>(bytes_of(block) + at, 0xDEADBEEF);
  const std::string path = write("refs.pro", block);
  EXPECT_EQ(e.ReadProfile(path.c_str()), 0);
  EXPECT_EQ(e.settings.aux_buffer1, 0u);
  EXPECT_EQ(e.settings.aux_buffer2, 0u);
  EXPECT_FALSE(e.aux_buffer1_ref);
  EXPECT_FALSE(e.aux_buffer2_ref);
  EXPECT_EQ(e.GetInputNamePtr(), e.settings.input_name);
  EXPECT_EQ(e.GetOutputNamePtr(), e.settings.output_name);
  // Closing afterwards works on the references as the read left them. Had a stored number been
  // taken over, this is where it would be used.
  e.Close();
}

TEST_F(ProfileReading, LineSettingsStayWithinTheBuffersAndTheRunKeepsItsOwn) {
  const struct {
    int16_t max_lines, line_buffer_size, line_width;
    std::size_t slot;
    int16_t expected_lines, expected_size, expected_width;
  } cases[] = {
      {10, 2049, 60, 3073, 10, 2049, 60},     {5, 82, 25, 3073, 5, 82, 25},
      {25, 3073, 3072, 3073, 25, 3073, 3072}, {4, 81, 24, 3073, 20, 3073, 72},
      {26, 3074, 3073, 3073, 20, 3073, 72},   {1000, 30000, -5, 3073, 20, 3073, 72},
      {-1, -1, 0, 0, 20, 3073, 72},           {10, 2049, 60, 1000, 10, 3073, 60},
      {10, 1000, 60, 1000, 10, 1000, 60},
  };
  // The limits are 5 to 25 lines, 82 to 3073 bytes for a line and a width of 25 to 3072. The rows
  // test both ends and one step beyond. A value outside gives way to the 20, 3073 or 72 that stood
  // before, each by itself. A stored size above the slot is not taken either: 2049 with slots of
  // 1000 leaves 3073.
  for (const auto& c : cases) {
    e.pipeline.lines().slot_size = c.slot;
    engine_settings s = stored();
    s.max_lines = c.max_lines;
    s.line_buffer_size = c.line_buffer_size;
    s.line_width = c.line_width;
    // Times, front end, run state and start directory describe the present run, so other values
    // are stored here to show that none of them gets through.
    s.mark_time = 11;
    s.start_time = 12;
    s.front_end_kind = 1;
    s.run_state = 3;
    copy_cut(s.start_dir, "/elsewhere/");
    const std::string start_dir = e.settings.start_dir;
    const int32_t mark_time = e.settings.mark_time;
    const int32_t start_time = e.settings.start_time;
    const std::string path = write("lines.pro", block_of(s));
    EXPECT_EQ(e.ReadProfile(path.c_str()), 0);
    EXPECT_EQ(e.settings.max_lines, c.expected_lines) << c.max_lines;
    EXPECT_EQ(e.settings.line_buffer_size, c.expected_size) << c.line_buffer_size << " " << c.slot;
    EXPECT_EQ(e.settings.line_width, c.expected_width) << c.line_width;
    EXPECT_EQ(e.settings.mark_time, mark_time);
    EXPECT_EQ(e.settings.start_time, start_time);
    EXPECT_EQ(e.settings.front_end_kind, 0);
    EXPECT_EQ(e.settings.run_state, 0);
    EXPECT_EQ(e.settings.start_dir, start_dir);
    // The next case starts from the defaults.
    e.settings.max_lines = 20;
    e.settings.line_buffer_size = 3073;
    e.settings.line_width = 72;
  }
  // The slot size was set by hand for the cases above, so it is cleared before the fixture is torn
  // down.
  e.pipeline.lines().slot_size = 0;
}

TEST_F(ProfileReading, OnlyANameWithTheExtensionProIsReadAsAProfile) {
  const std::string before = e.settings.profile_path;
  const struct {
    std::string name;
    int16_t result;
  } cases[] = {
      {"in.txt", 0},
      {"noextension", 0},
      {"pro", 0},
      {dir.file("pro.d/name"), 0},
      {dir.file("MISSING.PRO"), kProfileErrFile},
      {dir.file("missing.Pro"), kProfileErrFile},
  };
  // None of these files exists, so a result of 0 shows that the name was passed over without being
  // opened. "pro" has no dot, and the dot in "pro.d/name" belongs to the directory. With the
  // extension, in any mix of capitals, the missing file is an error, and the profile path still
  // stays as it was.
  for (const auto& c : cases) {
    EXPECT_EQ(e.LoadProfileIfNamed(c.name.c_str()), c.result) << c.name;
    EXPECT_EQ(e.profile.file_error(), c.result) << c.name;
    EXPECT_EQ(std::string(e.settings.profile_path), before) << c.name;
  }
  // The current profile is the one at profile_path.
  copy_cut(e.settings.profile_path, dir.file("current.pro").c_str());
  // The copy is taken after the path was set, so the block stores the path it is read from and the
  // profile does not count as moved.
  engine_settings s = stored();
  s.line_width = 66;
  write("current.pro", block_of(s));
  EXPECT_EQ(e.LoadCurrentProfile(), 0);
  EXPECT_EQ(e.settings.line_width, 66);
  EXPECT_EQ(e.settings.profile_path, dir.file("current.pro"));
}

// A body that holds the whole block is read whatever its stored text length says: the
// text part is read up to its NULs.
TEST_F(ProfileReading, AWholeBlockIsReadWhateverTheTextLengthSays) {
  engine_settings s = stored();
  s.line_width = 60;
  const std::string body = body_of({block_of(s), "\n-CDEEN basedeen.dic:1"});
  // The length is changed in a copy of the body, so each case differs from the good body in one
  // point.
  auto with_length = [&](uint16_t length) {
    std::string b = body;
    put_le<uint16_t>(bytes_of(b) + kBodyTextLengthOffset, length);
    return b;
  };
  const struct {
    const char* what;
    std::string body;
  } cases[] = {
      {"without its two closing zeros", body.substr(0, body.size() - 2)},
      {"text length 38", with_length(38)},
      {"text length 65,535", with_length(65535)},
      {"the block alone", body.substr(0, kBodyTextOffset)},
  };
  // A new reader for each case starts with the default width, so the 60 must come from this file
  // and not from the case before.
  for (const auto& c : cases) {
    settings_engine reader;
    dir.write("cut.pro", header_of(e) + c.body);
    EXPECT_EQ(reader.engine.ReadProfile(dir.file("cut.pro").c_str()), 0) << c.what;
    EXPECT_EQ(reader.engine.settings.line_width, 60) << c.what;
  }
}

// Counters a profile stores keep counting from there without overflowing, and none
// comes back negative.
TEST_F(ProfileReading, StoredCountersStayInRange) {
  engine_settings s = stored();
  // Pointers to members let one loop set and check the six counters. The count of unknown words is
  // handled by itself because it is also limited by the word count.
  int32_t engine_settings::*const counters[] = {
      &engine_settings::line_count,        &engine_settings::char_count,
      &engine_settings::output_line_count, &engine_settings::word_count,
      &engine_settings::sentence_count,    &engine_settings::marked_sentence_count};
  for (auto counter : counters) s.*counter = INT32_MAX;
  s.unknown_count = INT32_MAX;
  write("max.pro", block_of(s));
  settings_engine reader;
  ASSERT_EQ(reader.engine.ReadProfile(dir.file("max.pro").c_str()), 0);
  for (auto counter : counters) {
    // Adding 1 to the largest 32-bit number would overflow, which is undefined for a signed value.
    // count_up stays at the limit.
    count_up(reader.engine.settings.*counter, 1);
    EXPECT_EQ(reader.engine.settings.*counter, INT32_MAX);
  }
  for (auto counter : counters) s.*counter = -5;
  // Seven unknown words among three words cannot be right, so the unknown count comes back as 3.
  // The counters stored as -5 come back as 0.
  s.word_count = 3;
  s.unknown_count = 7;
  write("negative.pro", block_of(s));
  ASSERT_EQ(reader.engine.ReadProfile(dir.file("negative.pro").c_str()), 0);
  EXPECT_EQ(reader.engine.settings.line_count, 0);
  EXPECT_EQ(reader.engine.settings.char_count, 0);
  EXPECT_EQ(reader.engine.settings.word_count, 3);
  EXPECT_EQ(reader.engine.settings.unknown_count, 3);
}

// The reader needs nothing but an object with its defaults; cut and damaged copies of a
// good profile are refused or read, never read past.
TEST(ProfileDamage, CutAndDamagedCopiesOfAGoodProfile) {
  profile_globals_guard globals;
  temp_dir dir;
  settings_engine writer;
  // With the mode set, each copy whose block is whole also makes the reader look for the pending
  // text behind the list.
  writer.engine.settings.pending_text_mode = 1;
  ASSERT_EQ(writer.engine.WriteProfile(1, 0, dir.file("good.pro").c_str()), 0);
  const std::string good = testing_support::read_file(dir.file("good.pro"));
  // The text part here is empty, so the size is known exactly. The cuts below depend on it.
  ASSERT_EQ(good.size(), kProfileHeaderSize + kBodyFixedSize + 2);
  std::vector<std::pair<std::string, int16_t>> cases;
  // The length goes up by one byte through the header and the start of the body and again near the
  // end, where the result changes. In between it goes up by 97, which keeps the number of files
  // small.
  for (std::size_t cut = 0; cut < good.size(); cut += cut < 200 || cut > 6400 ? 1 : 97) {
    // A body of one byte cannot hold the magic: it is no profile body and changes nothing;
    // one that holds the whole block is read.
    const bool read = cut == kProfileHeaderSize + 1 || cut >= kProfileHeaderSize + kBodyTextOffset;
    const int16_t result = read ? 0 : kProfileErrHeader;
    cases.emplace_back(good.substr(0, cut), result);
  }
  // The good profile is copied and then overwritten from one position, so each damaged file has a
  // single fault.
  auto damaged = [&](std::size_t at, const std::string& bytes) {
    std::string d = good;
    d.replace(at, bytes.size(), bytes);
    return d;
  };
  const std::size_t body = kProfileHeaderSize;
  cases.emplace_back(damaged(body + 2,
                             "\xFF"
                             "\xFF"),
                     0);
  cases.emplace_back(damaged(body + 2, std::string(2, '\0')), 0);
  cases.emplace_back(damaged(body + kBodyTextOffset, "xxxx"), 0);
  // With every byte of the block at 0xFF, its texts have no NUL and its numbers lie outside their
  // ranges. The read still succeeds because such values are cut or replaced one by one and do not
  // make the file invalid.
  cases.emplace_back(damaged(body + kBodyBlockOffset, std::string(kSettingsSize, '\xFF')), 0);
  // The extra text is longer than a 16-bit length can express, and the file is still accepted.
  cases.emplace_back(good + std::string(70000, 'x'), 0);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Each copy gets a reader of its own, so nothing from an earlier damaged file can affect the
    // result. The index and size in the message tell which copy failed.
    settings_engine reader;
    dir.write("damaged.pro", cases[i].first);
    EXPECT_EQ(reader.engine.ReadProfile(dir.file("damaged.pro").c_str()), cases[i].second)
        << i << ": " << cases[i].first.size() << " bytes";
  }
}

}  // namespace
}  // namespace pexora
