// The kernel's support utilities: new-word lists, the header line, message boxes, numbers,
// path helpers, the file wrappers and copy, and the string helpers.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "kernel/support.h"
#include "platform/platform.h"

namespace pexora {
namespace {

// The process id keeps test processes that run at the same time, including forked children, from
// using each other's files.
std::string temp_path(const std::string& name) {
  return ::testing::TempDir() + "pexora_support_" + std::to_string(getpid()) + "_" + name;
}

// The length comes from the string, so NUL bytes inside it reach the file, and an existing file
// loses its old contents first.
void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string, so a comparison with non-empty text also
// proves that the file exists.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Heap copies of exactly the text's size, so that the sanitizer sees any read past the NUL.
std::unique_ptr<char[]> exact_copy(const std::string& text) {
  auto copy = std::make_unique<char[]>(text.size() + 1);
  std::memcpy(copy.get(), text.c_str(), text.size() + 1);
  return copy;
}

// New-word lists ------------------------------------------------------------------------

// An engine with defaults and three lists of three entries each, enabled by the test.
class SupportNewWordLists : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.ClearSettings();
    engine.SetDefaults();
  }
  void TearDown() override { Clear(); }
  // Lends the fixture's arrays to lists 0 to 2. The lists above them stay without an array, which
  // the tests use as the case where nothing can be stored.
  void Enable() {
    for (int n = 0; n < 3; ++n) {
      engine.new_word_lists[n] = arrays[n];
      engine.new_word_limits[n] = 3;
    }
  }
  // Frees the stored texts but not the arrays, which belong to the fixture. Setting each count to
  // 0 lets a test refill the lists and makes a second call, such as the one in TearDown, free
  // nothing twice.
  void Clear() {
    for (int n = 0; n < kNewWordLists; ++n) {
      for (uint32_t i = 0; i < engine.new_word_counts[n]; ++i) std::free(engine.new_word_lists[n][i].text);
      engine.new_word_counts[n] = 0;
    }
  }
  // Copies a list's texts in stored order and checks on the way that each entry carries flag 1.
  std::vector<std::string> Texts(int n) const {
    std::vector<std::string> texts;
    for (uint32_t i = 0; i < engine.new_word_counts[n]; ++i) {
      EXPECT_EQ(engine.new_word_lists[n][i].flag, 1);
      texts.emplace_back(engine.new_word_lists[n][i].text);
    }
    return texts;
  }
  // The order of these members matters: args points at program and the engine is constructed from
  // args, so both must exist before it. The null at the end closes the list as in argv.
  char program[8] = "pexora";
  char* args[2] = {program, nullptr};
  CEngine engine{1, args};
  new_word_entry arrays[3][3] = {};
};

TEST_F(SupportNewWordLists, NoArrayStoresNothing) {
  // Saving is switched on so that the missing arrays are the one reason left for storing nothing.
  engine.settings.save_new_words = 1;
  EXPECT_EQ(save_entry(&engine, "Haus", 'N'), 0);
  EXPECT_EQ(save_new(&engine, "Haus"), 0);
  EXPECT_EQ(save_rus(&engine, "Haus", 'N'), 0);
  for (int n = 0; n < kNewWordLists; ++n) EXPECT_EQ(engine.new_word_counts[n], 0u);
}

TEST_F(SupportNewWordLists, SaveChecksListTextAndLimit) {
  Enable();
  EXPECT_EQ(wordlist_save(&engine, -1, "a"), 0);
  EXPECT_EQ(wordlist_save(&engine, 5, "a"), 0);
  EXPECT_EQ(wordlist_save(&engine, 3, "a"), 0);  // no array
  EXPECT_EQ(wordlist_save(&engine, 0, nullptr), 0);
  EXPECT_EQ(wordlist_save(&engine, 0, ""), 0);
  EXPECT_EQ(wordlist_save(&engine, 0, "a"), 1);
  // A word already in the list counts as success, so 1 does not mean that the count went up.
  EXPECT_EQ(wordlist_save(&engine, 0, "a"), 1);  // present: no second entry
  EXPECT_EQ(wordlist_save(&engine, 0, "b"), 1);
  EXPECT_EQ(wordlist_save(&engine, 0, "c"), 1);
  EXPECT_EQ(wordlist_save(&engine, 0, "d"), 0);  // limit reached
  EXPECT_EQ(wordlist_save(&engine, 0, "a"), 0);  // the limit is checked before the search
  EXPECT_EQ(Texts(0), (std::vector<std::string>{"a", "b", "c"}));
  // A direct add at the limit cannot write past the array either.
  EXPECT_EQ(wordlist_add(&engine, 0, "e"), 0);
  EXPECT_EQ(engine.new_word_counts[0], 3u);
}

TEST_F(SupportNewWordLists, CompareIsUnsignedByteWise) {
  // This entry stands outside the engine's lists, so Clear does not try to free its literal text.
  new_word_entry entry{1, const_cast<char*>("abc")};
  // The result has the sign of key minus entry, and a key that is a prefix of the entry sorts
  // before it.
  EXPECT_EQ(cmp_wordlist_entry("abc", &entry), 0);
  EXPECT_LT(cmp_wordlist_entry("ab", &entry), 0);
  EXPECT_GT(cmp_wordlist_entry("abd", &entry), 0);
  EXPECT_GT(cmp_wordlist_entry("\x8E", &entry), 0);  // above 0x7F sorts after ASCII
}

// An empty class list or the word all, in either case, accepts the categories tried with it.
// Otherwise the category must be among the listed letters, except that W, w and NUL pass anyway.
// The string alls is an ordinary letter list without N, so N is refused.
TEST_F(SupportNewWordLists, EntryCategoryFilter) {
  Enable();
  struct {
    const char* classes;
    unsigned char category;
    int16_t expected;
  } const cases[] = {
      {"all", 'N', 1}, {"ALL", 'A', 1}, {"", 'A', 1},     {"NV", 'V', 1},  {"NV", 'A', 0},     {"NV", 'W', 1},
      {"NV", 'w', 1},  {"NV", '\0', 1}, {"alls", 'N', 0}, {"NV", 0x8E, 0}, {"N\x8E", 0x8E, 1},
  };
  for (const auto& c : cases) {
    std::strcpy(engine.settings.new_word_classes, c.classes);
    EXPECT_EQ(save_entry(&engine, "Haus", c.category), c.expected)
        << c.classes << " " << static_cast<int>(c.category);
    EXPECT_EQ(engine.new_word_counts[0], static_cast<uint32_t>(c.expected));
    // Without this the word from an accepted case would still be counted in the next case that
    // expects 0.
    Clear();
  }
}

// Both functions return 0 whether or not they store the word, so the test looks at the lists.
// save_new appends a star, and save_rus a star and the category letter.
TEST_F(SupportNewWordLists, SaveNewAndSaveRus) {
  Enable();
  EXPECT_EQ(save_new(&engine, "Haus"), 0);  // saving is off by default
  EXPECT_EQ(engine.new_word_counts[1], 0u);
  engine.settings.save_new_words = 1;
  EXPECT_EQ(save_new(&engine, "Haus"), 0);
  EXPECT_EQ(save_rus(&engine, "Haus", 'N'), 0);
  EXPECT_EQ(Texts(1), (std::vector<std::string>{"Haus*"}));
  EXPECT_EQ(Texts(2), (std::vector<std::string>{"Haus*N"}));
  // With this language pair save_rus stores nothing, so the count stays at 1.
  std::strcpy(engine.settings.language_pair, "RUEN");
  EXPECT_EQ(save_rus(&engine, "Dom", 'N'), 0);
  EXPECT_EQ(engine.new_word_counts[2], 1u);

  // A word too long for the 88-byte buffer is cut so that its marks still follow it.
  std::strcpy(engine.settings.language_pair, "DEEN");
  // Of the 88 bytes, save_new needs two for the star and the NUL, which leaves 86 letters.
  // save_rus needs one more for the category and keeps 85.
  std::string long_word(200, 'x');
  EXPECT_EQ(save_new(&engine, long_word.c_str()), 0);
  EXPECT_EQ(save_rus(&engine, long_word.c_str(), 'V'), 0);
  EXPECT_EQ(Texts(1).back(), std::string(86, 'x') + "*");
  EXPECT_EQ(Texts(2).back(), std::string(85, 'x') + "*V");
}

// Header line and path splitting ---------------------------------------------------------

int64_t fixed_time() { return 1796460289; }

// Builds the date from the same fixed time in the local zone, so the tests hold in any time zone.
// The month names come from a table because strftime would follow the locale.
std::string expected_date() {
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::time_t t = static_cast<std::time_t>(fixed_time());
  std::tm local{};
  localtime_r(&t, &local);
  char date[32];
  // The text has 21 characters: month 3, day 2, time 8, year 4, three blanks and the newline. The
  // struct counts years from 1900.
  std::snprintf(date, sizeof date, "%s %2d %02d:%02d:%02d %d\n", months[local.tm_mon], local.tm_mday,
                local.tm_hour, local.tm_min, local.tm_sec, local.tm_year + 1900);
  return date;
}

// Replaces the clock with a fixed time so that the date in the header can be predicted, and resets
// the hooks afterwards so that later tests do not run with it.
class SupportHeaderLine : public ::testing::Test {
 protected:
  void SetUp() override { platform::set_hooks({nullptr, nullptr, fixed_time}); }
  void TearDown() override { platform::reset_hooks(); }
};

// The names are upper-cased without their directories and padded with blanks to 51 columns, where
// the date starts. FILE.TXT OUT.DAT has 16 characters, so 35 blanks follow. A missing output name
// adds nothing, not even its separating blank.
TEST_F(SupportHeaderLine, NamesThenBlanksThenTheDate) {
  std::string date = expected_date();
  ASSERT_EQ(date.size(), 21u);
  struct {
    const char* input;
    const char* output;
    std::string names;
  } const cases[] = {
      {"C:\\DIR\\file.txt", "out.dat", "FILE.TXT OUT.DAT"},
      {"C:\\DIR\\file.txt", nullptr, "FILE.TXT"},
      {"/home/user/verylongname.text", nullptr, "VERYLON.TEXT"},
      {"plain", "dir/x.y", "PLAIN X.Y"},
  };
  for (const auto& c : cases) {
    // The heap block has exactly the documented size, so a sanitizer sees a write past the line's
    // end.
    auto line = std::make_unique<char[]>(kHeaderLineSize);
    init_header(line.get(), c.input, c.output);
    std::string expected = c.names + std::string(51 - c.names.size(), ' ') + date;
    EXPECT_EQ(std::string(line.get()), expected) << c.input;
  }
}

// However long the names are, the date keeps its place: 51 columns of names and 21 of date make
// 72. A name without an extension may fill all 51 columns.
TEST_F(SupportHeaderLine, ThousandCharacterNamesAreCut) {
  std::string huge(1000, 'a');
  auto line = std::make_unique<char[]>(kHeaderLineSize);
  init_header(line.get(), huge.c_str(), huge.c_str());
  ASSERT_EQ(std::strlen(line.get()), 72u);
  EXPECT_EQ(std::string(line.get(), 51), std::string(51, 'A'));
  EXPECT_EQ(std::string(line.get() + 51), expected_date());

  // A long extension runs to the date.
  std::string dotted = "abcdefghijk." + std::string(1000, 'e');
  init_header(line.get(), dotted.c_str(), dotted.c_str());
  EXPECT_EQ(std::string(line.get(), 51), "ABCDEFGH." + std::string(42, 'E'));
  EXPECT_EQ(std::string(line.get() + 51), expected_date());
}

// The path is split at its last separator, of either kind, and the separator stays at the front of
// the name. A dot in the directory or at the start of the name begins no extension. With an
// extension the name is cut to eight characters, separator included, which is how verylongname
// becomes a separator and verylon.
TEST(SupportSplitPath, PartsAreCutToTheirBuffers) {
  struct {
    std::string path;
    std::string directory, name, extension;
  } const cases[] = {
      {"C:\\verylongname.text", "C:", "\\verylon", "text"},
      {"/a.b/file", "/a.b", "/file", ""},
      {"file.txt", "", "file", "txt"},
      {".profile", "", ".profile", ""},
      {std::string(1000, 'd') + "/" + std::string(1000, 'n'), std::string(kPathSize - 1, 'd'),
       "/" + std::string(kFilePartSize - 2, 'n'), ""},
      // The file part is cut before the dot is looked for.
      {"x/" + std::string(1000, 'n') + "." + std::string(1000, 'e'), "x",
       "/" + std::string(kFilePartSize - 2, 'n'), ""},
      {"x/n." + std::string(1000, 'e'), "x", "/n", std::string(kFilePartSize - 4, 'e')},
  };
  for (const auto& c : cases) {
    // The directory and name buffers hold kPathSize bytes and the extension buffer kFilePartSize.
    // In the last case the separator, n and the dot use three of the kFilePartSize - 1 characters
    // kept, which leaves kFilePartSize - 4 for the extension.
    std::vector<char> directory(kPathSize), name(kPathSize), extension(kFilePartSize);
    split_path(c.path.c_str(), directory.data(), name.data(), extension.data());
    EXPECT_EQ(std::string(directory.data()), c.directory) << c.path.substr(0, 20);
    EXPECT_EQ(std::string(name.data()), c.name) << c.path.substr(0, 20);
    EXPECT_EQ(std::string(extension.data()), c.extension) << c.path.substr(0, 20);
  }
}

// Message boxes ---------------------------------------------------------------------------

TEST(SupportMessageBox, PlainBoxWritesTheTextOnItsOwnLine) {
  ::testing::internal::CaptureStderr();
  msg_box("Done");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "\nDone\n");
}

// The answer is read from standard input, which each child process takes from a file.
int answer_from(const std::string& input, bool with_caption) {
  // This runs in a child process, so the process id gives it a file of its own.
  std::string path = temp_path("answer");
  write_file(path, input);
  // The codes 99 and 98 report trouble in the helper itself and cannot be mistaken for an answer,
  // since the expected answers are 2, 6 and 7.
  if (std::freopen(path.c_str(), "r", stdin) == nullptr) return 99;
  int answer = with_caption ? Message_Box("Text", "Caption", 3) : MsgBox("Go on");
  // The box may take just one character. For the input Yes the next one read must be e. An input
  // of one character leaves nothing to compare, so that check is skipped.
  int next = std::getchar();
  std::remove(path.c_str());
  // The rest of the line stays for the next read.
  if (input.size() > 1 && next != static_cast<unsigned char>(input[1])) return 98;
  return answer;
}

// Each case runs in a child because redirecting standard input would change it for the rest of the
// test process. The first character decides in either case: y gives 6, c gives 2, and other
// characters, an empty line or the end of input give 7. The answer travels back as the exit code.
TEST(SupportMessageBoxDeathTest, AnswersFromStandardInput) {
  struct {
    std::string input;
    int expected;
  } const cases[] = {
      {"y\n", 6}, {"Yes\n", 6}, {"c\n", 2}, {"C", 2}, {"n\n", 7}, {"x", 7}, {"", 7}, {"\n", 7},
  };
  for (const auto& c : cases) {
    EXPECT_EXIT(std::exit(answer_from(c.input, false)), ::testing::ExitedWithCode(c.expected), "\nGo on >")
        << c.input;
  }
  const char* prompt = "\nCaption - Text >";
  EXPECT_EXIT(std::exit(answer_from("Y", true)), ::testing::ExitedWithCode(6), prompt);
  EXPECT_EXIT(std::exit(answer_from("", true)), ::testing::ExitedWithCode(7), prompt);
}

// Numbers ---------------------------------------------------------------------------------

std::string hex_error(char c) { return std::string("\nError: Invalid hexadecimal digit ") + c + ".\n"; }
std::string decimal_error(char c) { return std::string("\nError: Invalid decimal digit ") + c + ".\n"; }

// Conversion stops at the first bad digit and keeps the value so far: $1G2 gives 1 and a message.
// A blank ends the number silently, and a minus sign is reported but still applied. The result
// keeps the low 16 bits, so 70000 becomes 70000 - 65536 = 4464 and $FFFF becomes -1.
TEST(SupportNumbers, ConvertNumberReportsBadDigitsAndStillConverts) {
  struct {
    std::string text;
    int16_t expected;
    std::string messages;
  } const cases[] = {
      {"$1F", 31, ""},
      {"12a", 12, decimal_error('a')},
      {"7 x", 7, ""},
      {"$", 0, ""},
      {"$G", 0, hex_error('G')},
      {"$ ", 0, ""},
      {"$1G2", 1, hex_error('G')},
      {"$FFFF", -1, ""},
      {"-5", -5, decimal_error('-')},
      {" 9", 9, ""},
      {"", 0, ""},
      {"x", 0, decimal_error('x')},
      {"70000", 4464, ""},
      {"123456789012x", 6676, ""},  // only the first 12 characters are read
  };
  for (const auto& c : cases) {
    auto text = exact_copy(c.text);
    ::testing::internal::CaptureStderr();
    int16_t value = convert_number(text.get());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.messages) << c.text;
    EXPECT_EQ(value, c.expected) << c.text;
  }
  EXPECT_EQ(convert_number(nullptr), 0);
}

// The low 32 bits are kept as a signed value: 111111111111 less 25 times 2^32 is 3736928711, which
// as a signed number is -558038585. Output on standard error is captured and dropped, since this
// test judges the values alone.
TEST(SupportNumbers, ConvertLNumberKeeps32Bits) {
  struct {
    std::string text;
    int32_t expected;
  } const cases[] = {
      {"$12345678", 0x12345678}, {"$FFFFFFFF", -1}, {"70000", 70000},
      {"-70000", -70000},        {"$", 0},          {"111111111111", -558038585},
  };
  for (const auto& c : cases) {
    auto text = exact_copy(c.text);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(convert_lnumber(text.get()), c.expected) << c.text;
    ::testing::internal::GetCapturedStderr();
  }
}

// 65608 is 2^16 + 72 and 4294967368 is 2^32 + 72. Cut to 16 or 32 bits, respectively, each would
// turn into 72, a value that looks valid, so these cases show that the full width is kept.
TEST(SupportNumbers, ConvertWideNumberIsNotCut) {
  struct {
    std::string text;
    int64_t expected;
  } const cases[] = {
      {"65608", 65608}, {" 72", 72},         {"4294967368", 4294967368LL},
      {"-5", -5},       {"$10000", 0x10000}, {"111111111111", 111111111111LL},
  };
  for (const auto& c : cases) {
    auto text = exact_copy(c.text);
    EXPECT_EQ(convert_wide_number(text.get()), c.expected) << c.text;
  }
}

TEST(SupportNumbers, TwelveCharactersWithNoNulAreReadSafely) {
  // No terminating NUL within the buffer: nothing past its 12 bytes may be read.
  auto digits = std::make_unique<char[]>(12);
  std::memset(digits.get(), '1', 12);
  // The low 16 bits of 111111111111 are 455, so this value also shows that all twelve digits were
  // used.
  EXPECT_EQ(convert_number(digits.get()), 455);
  EXPECT_EQ(convert_lnumber(digits.get()), -558038585);
}

// Both characters must be hexadecimal digits, otherwise the result is 0, which a caller cannot
// tell from the text 00. A third character is ignored, so 7F9 gives 0x7F.
TEST(SupportNumbers, HexToByte) {
  struct {
    std::string text;
    uint8_t expected;
  } const cases[] = {
      {"4G", 0}, {"G4", 0}, {"4f", 0x4F}, {"FF", 0xFF}, {"00", 0}, {"A", 0}, {"", 0}, {"7F9", 0x7F},
  };
  for (const auto& c : cases) {
    auto text = exact_copy(c.text);
    EXPECT_EQ(hex_to_byte(text.get()), c.expected) << c.text;
  }
  EXPECT_EQ(hex_to_byte(nullptr), 0);
}

// Paths and names -------------------------------------------------------------------------

TEST(SupportPaths, SetExtReplacesOnlyTheFileNamesDot) {
  struct {
    const char* source;
    const char* extension;
    const char* expected;
  } const cases[] = {
      {"C:\\my.dir\\file", ".dic", "C:\\my.dir\\file.dic"},
      {"./x", ".dic", "./x.dic"},
      {"~/.config/x", ".dic", "~/.config/x.dic"},
      {"a/b.c\\d.e", ".dic", "a/b.c\\d.dic"},
      {"prof.old", ".dic", "prof.dic"},
      {"x.tar.gz", ".dic", "x.tar.dic"},
      {"name", ".dic", "name.dic"},
      {"", ".dic", ".dic"},
  };
  for (const auto& c : cases) {
    char destination[kPathSize];
    SetExt(destination, c.source, c.extension);
    EXPECT_STREQ(destination, c.expected) << c.source;
  }
  // Source and destination may be the same buffer, so a path can be changed in place.
  char same[kPathSize] = "dir.d/prof.old";
  SetExt(same, same, ".dic");
  EXPECT_STREQ(same, "dir.d/prof.dic");
}

// The size includes the NUL. With 8 bytes, abcdef.txt keeps abcdef and the dot, and no letter of
// the new extension fits. With 1 byte the result is empty. The null expectation marks the case
// whose result is computed from kPathSize.
TEST(SupportPaths, SetExtCutsToTheDestination) {
  struct {
    std::size_t size;
    std::string source;
    const char* expected;
  } const cases[] = {
      {8, "abcdefghij", "abcdefg"}, {8, "ab", "ab.dic"}, {6, "ab", "ab.di"},
      {8, "abcdef.txt", "abcdef."}, {1, "abc", ""},      {kPathSize, std::string(1000, 'n'), nullptr},
  };
  for (const auto& c : cases) {
    auto destination = std::make_unique<char[]>(c.size);
    SetExt(destination.get(), c.size, c.source.c_str(), ".dic");
    std::string expected = c.expected != nullptr ? c.expected : std::string(kPathSize - 1, 'n');
    EXPECT_EQ(std::string(destination.get()), expected) << c.size << " " << c.source.substr(0, 12);
  }
  // The form without a size limits the result to kPathSize, so a source this long leaves no room
  // for the extension.
  auto small = std::make_unique<char[]>(kPathSize);
  SetExt(small.get(), std::string(1000, 'n').c_str(), ".dic");
  EXPECT_EQ(std::strlen(small.get()), static_cast<std::size_t>(kPathSize - 1));
}

// Either separator ends the directory, but a colon does not, so c:x is a whole file name. GetExt
// includes the dot in its result and returns null, not an empty string, when the name has none. A
// path that ends in a separator has an empty name.
TEST(SupportPaths, FileNameExtensionAndWildCards) {
  struct {
    const char* path;
    const char* name;
    const char* extension;
    int16_t wild;
  } const cases[] = {
      {"/a/b.txt", "b.txt", ".txt", 0},   {"a\\b", "b", nullptr, 0},     {"a/b\\c.d", "c.d", ".d", 0},
      {"/a.b/c", "c", nullptr, 0},        {"c:x", "c:x", nullptr, 0},    {"dir/", "", nullptr, 0},
      {"x.tar.gz", "x.tar.gz", ".gz", 0}, {"*.txt", "*.txt", ".txt", 1}, {"dir/fil?", "fil?", nullptr, 1},
  };
  for (const auto& c : cases) {
    const char* name = GetFileName(c.path);
    EXPECT_STREQ(name, c.name) << c.path;
    const char* extension = GetExt(c.path);
    if (c.extension == nullptr) {
      EXPECT_EQ(extension, nullptr) << c.path;
    } else {
      EXPECT_STREQ(extension, c.extension) << c.path;
    }
    EXPECT_EQ(HasWildCards(c.path), c.wild) << c.path;
  }
  EXPECT_EQ(GetFileName(static_cast<const char*>(nullptr)), nullptr);
  EXPECT_EQ(GetExt(static_cast<const char*>(nullptr)), nullptr);
  EXPECT_EQ(HasWildCards(nullptr), 0);
}

// A slash is added unless the path already ends in either separator. An empty path therefore
// becomes the root directory, and the buffer needs room for one more character.
TEST(SupportPaths, SetPathsep) {
  struct {
    const char* path;
    const char* expected;
  } const cases[] = {{"", "/"}, {"a", "a/"}, {"a/", "a/"}, {"a\\", "a\\"}};
  for (const auto& c : cases) {
    char buffer[8];
    std::strcpy(buffer, c.path);
    EXPECT_STREQ(set_pathsep(buffer), c.expected);
  }
}

// Files -----------------------------------------------------------------------------------

TEST(SupportFiles, CopyIsBinaryAndWhole) {
  std::string bytes;
  // Stepping by 7 modulo 256 passes through every byte value, so a copy that alters or stops at
  // some byte is noticed.
  for (int i = 0; i < 40000; ++i) bytes.push_back(static_cast<char>((i * 7) & 0xFF));
  // The explicit length carries the text past its inner NUL and takes in the closing one: 3 + 5 +
  // 1 + 3 + 1 = 13. The literal is split because the a of after would otherwise be read as another
  // hexadecimal digit of the escape.
  bytes += std::string(
      "\r\n\x1A"
      "after\0end",
      13);
  std::string source = temp_path("copy_source");
  std::string target = temp_path("copy_target");
  write_file(source, bytes);
  write_file(target, "old contents that are longer than nothing");
  EXPECT_EQ(zq_misc_file_copy(source.c_str(), target.c_str()), 0);
  EXPECT_EQ(read_file(target), bytes);

  // Copying an empty source over the long target must succeed and leave the target with no bytes.
  write_file(source, "");
  EXPECT_EQ(zq_misc_file_copy(source.c_str(), target.c_str()), 0);
  EXPECT_EQ(zq_misc_not_empty_file(target.c_str()), 0);
  std::remove(source.c_str());
  std::remove(target.c_str());
}

// The result is the errno value itself, for a source that cannot be opened as well as for a target
// whose directory does not exist.
TEST(SupportFiles, CopyFailuresGiveTheErrorNumber) {
  std::string missing = temp_path("copy_missing");
  std::string target = temp_path("copy_target2");
  EXPECT_EQ(zq_misc_file_copy(missing.c_str(), target.c_str()), ENOENT);
  EXPECT_EQ(zq_misc_not_empty_file(target.c_str()), -1);  // no target was made
  std::string source = temp_path("copy_source2");
  write_file(source, "x");
  std::string no_dir = temp_path("no_such_dir") + "/target";
  EXPECT_EQ(zq_misc_file_copy(source.c_str(), no_dir.c_str()), ENOENT);
  // A directory opens but cannot be read: the partial target is removed.
  EXPECT_EQ(zq_misc_file_copy(::testing::TempDir().c_str(), target.c_str()), EISDIR);
  EXPECT_EQ(zq_misc_not_empty_file(target.c_str()), -1);
  std::remove(source.c_str());
}

TEST(SupportFiles, OnlyRegularFilesOpenForReading) {
  std::string path = temp_path("regular");
  write_file(path, "abc");
  int fd = zq_misc_file_open_regular(path.c_str());
  ASSERT_GE(fd, 0);
  char buffer[4] = {};
  EXPECT_EQ(read(fd, buffer, 3), 3);
  // The descriptor must be in blocking mode when the caller gets it, so that later reads behave as
  // on an ordinary open.
  EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
  close(fd);
  std::FILE* stream = zq_misc_file_fopen_regular(path.c_str());
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(std::getc(stream), 'a');
  EXPECT_FALSE(zq_misc_file_is_directory(stream));
  std::fclose(stream);

  // Refused at once, never waited for: a FIFO without a writer, a device, a directory.
  std::string fifo = temp_path("regular_fifo");
  // mkfifo fails when the name already exists, so a leftover from an earlier run is removed first.
  std::remove(fifo.c_str());
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string path;
    int error;
  } refused[] = {
      {fifo, EINVAL}, {"/dev/zero", EINVAL}, {::testing::TempDir(), EISDIR}, {temp_path("none"), ENOENT}};
  for (const auto& c : refused) {
    // Cleared so that an error number left by the previous case cannot pass for this one.
    errno = 0;
    EXPECT_EQ(zq_misc_file_open_regular(c.path.c_str()), -1) << c.path;
    EXPECT_EQ(errno, c.error) << c.path;
    EXPECT_EQ(zq_misc_file_fopen_regular(c.path.c_str()), nullptr) << c.path;
  }
  EXPECT_EQ(zq_misc_file_open_regular(nullptr), -1);
  EXPECT_TRUE(zq_misc_is_directory(::testing::TempDir().c_str()));
  EXPECT_FALSE(zq_misc_is_directory(path.c_str()));
  EXPECT_FALSE(zq_misc_is_directory(temp_path("none").c_str()));
  EXPECT_FALSE(zq_misc_is_directory(nullptr));
  // On Linux a directory can be opened for reading as a stream and fails at the first read, so the
  // stream has to be asked what it is.
  std::FILE* directory = std::fopen(::testing::TempDir().c_str(), "rb");
  ASSERT_NE(directory, nullptr);
  EXPECT_TRUE(zq_misc_file_is_directory(directory));
  std::fclose(directory);
  std::remove(fifo.c_str());
  std::remove(path.c_str());
}

// Three results are told apart: -1 for a file that does not exist, 0 for an empty one and 1 for
// one with contents.
TEST(SupportFiles, NotEmptyFile) {
  std::string path = temp_path("empty");
  EXPECT_EQ(zq_misc_not_empty_file(path.c_str()), -1);
  write_file(path, "");
  EXPECT_EQ(zq_misc_not_empty_file(path.c_str()), 0);
  write_file(path, "a");
  EXPECT_EQ(zq_misc_not_empty_file(path.c_str()), 1);
  std::remove(path.c_str());
}

TEST(SupportFiles, FlushCommitsTheStream) {
  std::string path = temp_path("flush");
  std::FILE* stream = zq_misc_file_fopen(path.c_str(), "wb");
  ASSERT_NE(stream, nullptr);
  // These bytes wait in the stream's buffer. read_file opens the path separately, so it can see
  // them just when the flush has passed them on.
  std::fputs("abc", stream);
  EXPECT_EQ(zq_misc_flflush(stream), 0);
  EXPECT_EQ(read_file(path), "abc");  // on disk while the stream is still open
  EXPECT_EQ(zq_misc_file_fclose(stream), 0);
  EXPECT_EQ(zq_misc_flflush(nullptr), -1);

  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::FILE* pipe_stream = fdopen(ends[1], "w");
  std::fputs("x", pipe_stream);
  EXPECT_EQ(zq_misc_flflush(pipe_stream), 0);  // nothing to commit on a pipe
  // The stream owns the write end and closes it here. The read end stays open until afterwards,
  // because writing to a pipe without a reader raises SIGPIPE.
  std::fclose(pipe_stream);
  close(ends[0]);
  std::remove(path.c_str());
}

TEST(SupportFiles, DescriptorAndStreamWrappers) {
  std::string path = temp_path("wrappers");
  std::string renamed = temp_path("wrappers_renamed");
  std::remove(path.c_str());
  int fd = zq_misc_file_create(path.c_str());
  ASSERT_GE(fd, 0);
  struct stat st;
  ASSERT_EQ(fstat(fd, &st), 0);
  EXPECT_EQ(st.st_mode & 0077, 0u);  // owner only
  EXPECT_EQ(zq_misc_file_write(fd, "old and long", 12), 12);
  EXPECT_EQ(zq_misc_file_close(fd), 0);
  // Creating the file again must drop the twelve bytes written above, otherwise the tail of the
  // old text would remain behind hello.
  fd = zq_misc_file_create(path.c_str());
  ASSERT_GE(fd, 0);
  ASSERT_EQ(fstat(fd, &st), 0);
  EXPECT_EQ(st.st_size, 0);  // truncated
  EXPECT_EQ(zq_misc_file_write(fd, "hello", 5), 5);
  EXPECT_EQ(zq_misc_file_tell(fd), 5);
  // From offset 1, three bytes of hello are ell. The descriptor from create therefore reads as
  // well as writes, and the zeroed buffer supplies the NUL for the comparison.
  EXPECT_EQ(zq_misc_file_lseek(fd, 1, SEEK_SET), 1);
  char buffer[8] = {};
  EXPECT_EQ(zq_misc_file_read(fd, buffer, 3), 3);
  EXPECT_STREQ(buffer, "ell");
  EXPECT_EQ(zq_misc_file_close(fd), 0);

  EXPECT_EQ(zq_misc_file_rename(path.c_str(), renamed.c_str()), 0);
  fd = zq_misc_file_open(renamed.c_str(), 0);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(zq_misc_file_write(fd, "x", 1), -1);  // read-only
  EXPECT_EQ(zq_misc_file_close(fd), 0);
  EXPECT_EQ(zq_misc_file_open(path.c_str(), 0), -1);

  std::FILE* stream = zq_misc_file_fopen(renamed.c_str(), "rb");
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(zq_misc_file_fseek(stream, 0, SEEK_END), 0);
  EXPECT_EQ(zq_misc_file_ftell(stream), 5);
  EXPECT_EQ(zq_misc_file_fclose(stream), 0);
  EXPECT_EQ(zq_misc_file_unlink(renamed.c_str()), 0);
  // The second removal fails, which shows that the first one really took the name away.
  EXPECT_EQ(zq_misc_file_unlink(renamed.c_str()), -1);

  char* copy = zq_misc_strdup("text");
  EXPECT_STREQ(copy, "text");
  zq_misc_free(copy);
  EXPECT_EQ(zq_misc_strdup(nullptr), nullptr);
  auto* zeros = static_cast<unsigned char*>(zq_misc_calloc(4, 2));
  ASSERT_NE(zeros, nullptr);
  EXPECT_EQ(std::memcmp(zeros, "\0\0\0\0\0\0\0\0", 8), 0);
  // The block may move, so the pointer is replaced by the result and the old one is not used
  // again.
  zeros = static_cast<unsigned char*>(zq_misc_realloc(zeros, 16));
  ASSERT_NE(zeros, nullptr);
  zq_misc_free(zeros);
  void* block = zq_misc_malloc(3);
  EXPECT_NE(block, nullptr);
  zq_misc_free(block);
}

// Strings ---------------------------------------------------------------------------------

TEST(SupportStrings, StrcatrnWritesCrLf) {
  struct {
    const char* start;
    const char* text;
    const char* expected;
  } const cases[] = {
      {"", "a\rb", "ab"}, {"x", "a\nb", "xa\r\nb"}, {"", "a\r\nb", "a\r\nb"}, {"", "\r\r\n", "\r\n"},
      {"", "a\r", "a"},   {"", "\n\n", "\r\n\r\n"}, {"ab", "", "ab"},
  };
  for (const auto& c : cases) {
    char buffer[32];
    std::strcpy(buffer, c.start);
    char* end = strcatrn(buffer, c.text);
    EXPECT_STREQ(buffer, c.expected);
    EXPECT_EQ(end, buffer + std::strlen(c.expected));
  }
}

// The result is the length of the ending when the first length characters of the word end with it,
// and 0 otherwise. The ending walk matches walking at length 4. An empty ending gives 0, just like
// no match, and so does a length of 10 for the four letters of walk.
TEST(SupportStrings, IsflexAndIsiflex) {
  struct {
    std::string word;
    int16_t length;
    const char* ending;
    int16_t exact, ignoring_case;
  } const cases[] = {
      {"walking", 7, "ing", 3, 3}, {"walking", 5, "ing", 0, 0},  {"walking", 7, "", 0, 0},
      {"walkING", 7, "ing", 0, 3}, {"walking", 4, "walk", 4, 4}, {"ng", 2, "ing", 0, 0},
      {"ing", 3, "ing", 3, 3},     {"walk", 10, "walk", 0, 0},   {"walk", 0, "k", 0, 0},
      {"\x8E", 1, "\x84", 0, 0},
  };
  for (const auto& c : cases) {
    // The copy has no spare bytes, so a length larger than the word would show up in a sanitizer
    // if it were used to read.
    auto word = exact_copy(c.word);
    EXPECT_EQ(isflex(word.get(), c.length, c.ending), c.exact) << c.word << " " << c.length;
    EXPECT_EQ(isiflex(word.get(), c.length, c.ending), c.ignoring_case) << c.word << " " << c.length;
  }
}

// The prefix is put in front of the text in the caller's buffer, and the result holds at most 255
// characters. The prefix takes its share first: 200 characters leave 55 for the text, and 300
// leave none.
TEST(SupportStrings, InsfstCutsToTheWorkBuffer) {
  struct {
    std::string text;
    std::string prefix;
    std::string expected;
  } const cases[] = {
      {"world", "hello ", "hello world"},
      {"abc", "", "abc"},
      {"", "abc", "abc"},
      {std::string(100, 't'), std::string(200, 'p'), std::string(200, 'p') + std::string(55, 't')},
      {"t", std::string(300, 'p'), std::string(255, 'p')},
      {std::string(300, 't'), "ab", "ab" + std::string(253, 't')},
  };
  for (const auto& c : cases) {
    // The buffer must hold both the original text and the longest result, so a text of 300
    // characters needs 301 bytes and a short one needs kInsertBufferSize.
    std::size_t size = std::max<std::size_t>(c.text.size() + 1, kInsertBufferSize);
    auto text = std::make_unique<char[]>(size);
    std::memcpy(text.get(), c.text.c_str(), c.text.size() + 1);
    EXPECT_EQ(insfst(text.get(), c.prefix.c_str()), text.get());
    EXPECT_EQ(std::string(text.get()), c.expected) << c.text.size() << " " << c.prefix.size();
  }
}

}  // namespace
}  // namespace pexora
