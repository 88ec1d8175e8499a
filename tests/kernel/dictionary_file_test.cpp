// Dictionary files: header coding, index arithmetic, round trips of compiled dictionaries in
// whole-text and window mode, window boundaries, malformed files and the header rewriter.
#include "kernel/dictionary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kernel/charset.h"
#include "kernel/dictionary_builder.h"
#include "kernel/dictionary_system.h"

namespace pexora {
namespace {

// The deleter runs only for a non-null pointer, as unique_ptr skips it for null, so a failed
// dicopen needs no care. Tests declare scratch_dir before their handles, and locals are destroyed
// in reverse order, so a dictionary is closed before its directory is removed.
struct handle_closer {
  void operator()(dic_handler* h) const { dicclose(h); }
};
using handle_ptr = std::unique_ptr<dic_handler, handle_closer>;

// One temporary directory for the length of a test. When mkdtemp fails path_ stays empty, and the
// destructor then removes nothing. Files need no clean-up of their own: whatever file() named goes
// with the directory.
class scratch_dir {
 public:
  scratch_dir() {
    std::string pattern = ::testing::TempDir() + "pexora_dict_XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer. The range
    // copied from the string leaves out its terminator, which is added here.
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) != nullptr) path_ = buffer.data();
  }
  ~scratch_dir() {
    // The error_code overload of remove_all reports a failure instead of throwing, which matters
    // in a destructor.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  // An empty name gives the directory itself with a slash at the end; OnlyRegularFilesAreOpened
  // uses that to hand a directory to dicopen.
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Truncation lets a test write one path again and again without a tail of the longer image before
// it. The stream is closed on return, so the bytes can be seen by a dicopen that follows at once.
void write_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Options the builder accepts for 26, 32 or 43 letters and depth 2 or 3. The default version
// 0x0211 makes the builder append the letter table, while 0x0210 leaves it out. Title, code and
// time are fixed because the layout test compares them byte for byte.
dic_build_options options_for(int16_t letters, int16_t depth, const char* pair, uint16_t version = 0x0211) {
  dic_build_options o;
  o.lang_pair = pair;
  o.letters = letters;
  o.depth = depth;
  o.version = version;
  o.title = "Test dictionary";
  o.code = "TEST";
  o.time = 1234567;
  return o;
}

// Compiles lines in any order; the builder sorts them itself. The bad line number starts at 99 so
// that the check for 0 shows the builder really wrote it. The checks are EXPECT and not ASSERT
// because ASSERT can only be used in a function that returns void.
std::string build(const std::vector<std::string>& lines, const dic_build_options& o) {
  std::string image;
  std::size_t bad = 99;
  EXPECT_EQ(dic_build_image(lines, o, &image, &bad), 0);
  EXPECT_EQ(bad, 0u);
  return image;
}

// Overwrites bytes with the low byte first: 27 in two bytes becomes 1B 00. The image must already
// reach past the last byte written, since the string isn't grown. It is used to spoil single
// header fields and index cells of a good image.
void put_le(std::string* image, std::size_t at, uint32_t v, int bytes = 4) {
  for (int b = 0; b < bytes; ++b) (*image)[at + b] = static_cast<char>((v >> (8 * b)) & 0xFF);
}

// Reads from the highest byte down, so 8D 00 00 00 gives 141. The cast to unsigned char keeps a
// byte of 0x80 or more from being sign-extended and setting the upper bits.
uint32_t get_le(const std::string& image, std::size_t at, int bytes = 4) {
  uint32_t v = 0;
  for (int b = bytes - 1; b >= 0; --b) v = (v << 8) | static_cast<unsigned char>(image[at + b]);
  return v;
}

// The first of the sorted lines that begins with prefix, or "" (null expected).
std::string first_with(const std::vector<std::string>& sorted, const std::string& prefix) {
  // The lines must be sorted by bytes, the order of the article text, or the first match here
  // isn't the one a search meets first. Passing a headword with its "*" turns the prefix test into
  // a test for the exact headword.
  for (const std::string& line : sorted) {
    if (line.compare(0, prefix.size(), prefix) == 0) return line;
  }
  return "";
}

// Turns a null result into "", the value first_with gives when nothing matches, so both sides
// compare as strings. The two can't be confused with a found line, as an article has at least a
// headword and its "*".
std::string or_empty(const char* line) { return line == nullptr ? "" : std::string(line); }

// Collects the line found and the ones that follow it. Each line is copied before dicnext is
// called, because the pointer leads into the handle's text, which later calls cut and restore or
// refill. The limit ends the loop should a walk ever go round in circles. A null word starts at
// the first article.
std::vector<std::string> walk(dic_handler* h, const char* word, int16_t mode, int limit = 100000) {
  std::vector<std::string> out;
  for (char* line = dicfind(h, word, mode); line != nullptr && limit-- > 0; line = dicnext(h)) {
    out.emplace_back(line);
  }
  return out;
}

// Makes an article body that names its number, so bodies of different articles differ. It is
// filled with lower-case letters up to the length, which never brings in a "*" or "\n" that would
// split the line: body(1, 8) is "N1:wdkry". A length shorter than the "N1:" part doesn't cut it.
std::string body(int n, int length) {
  std::string b = "N" + std::to_string(n) + ":";
  while (static_cast<int>(b.size()) < length) b += static_cast<char>('a' + (b.size() * 7 + n) % 26);
  return b;
}

// The letters of an alphabet in letter order.
std::string alphabet(int16_t letters) {
  // A count other than 26, 32 or 43 leaves the string empty. With 43 letters the order isn't that
  // of the bytes: 0x85 is letter 1 and 0x84 letter 3, while "z" is letter 42. Tests that compare
  // block order with text order depend on this difference.
  std::string s;
  for (int x = 0; x < letters; ++x) {
    if (letters == 26) s += static_cast<char>('a' + x);
    if (letters == 32) s += static_cast<char>(ru_oem_index_abc(x));
    if (letters == 43) s += static_cast<char>(lat_oem_index_abc(x));
  }
  return s;
}

// Headwords of every shape the index files separately: one, two, three and four letters,
// blanks and hyphens after the first and second letter, a repeated headword, digits, and
// one crowded pair of first letters whose block spans several windows.
std::vector<std::string> sample_lines(int16_t letters) {
  const std::string abc = alphabet(letters);
  const int n = letters;
  // First, second, fourth, middle and last letter, so that both ends of the index rows are used.
  // With 26 letters these are a, b, d, n and z.
  const std::vector<int> firsts = {0, 1, 3, n / 2, n - 1};
  const std::vector<int> seconds = {0, 2, n - 1};
  const std::vector<int> thirds = {0, 1, n - 1};
  std::vector<std::string> words;
  // Each first letter gives 2 words, and each of its three second letters 3 more plus 2 for every
  // third letter: 2 + 3 * (3 + 3 * 2) = 29, or 145 words in all. They differ from one another;
  // repeated headwords are added below.
  for (int f : firsts) {
    const std::string a(1, abc[f]);
    words.push_back(a);
    words.push_back(a + " " + abc[2]);
    for (int s : seconds) {
      const std::string ab = a + abc[s];
      words.push_back(ab);
      words.push_back(ab + "-" + abc[1]);
      words.push_back(ab + " " + abc[0] + abc[1]);
      for (int t : thirds) {
        words.push_back(ab + abc[t]);
        words.push_back(ab + abc[t] + abc[f]);
      }
    }
  }
  std::vector<std::string> lines;
  int number = 0;
  for (const std::string& w : words) {
    // The length goes round from 8 to 57 characters, so line ends fall at uneven distances. The
    // longest number, 144, takes five characters as "N144:", which still fits the shortest body.
    lines.push_back(w + "*" + body(number, 8 + number % 50));
    ++number;
  }
  lines.push_back(std::string(1, abc[0]) + abc[0] + "*" + body(7001, 20));  // a second article
  // These 40 lines share the middle letter and the second letter of the alphabet, a pair that the
  // loops above never make. Bodies of 120 to 419 characters spread the block over several windows.
  // With 26 letters x = 26 gives the same headword as x = 0, so the block has repeated headwords
  // too.
  for (int x = 0; x < 40; ++x) {
    const std::string w = std::string(1, abc[n / 2]) + abc[1] + abc[x % n] + abc[(x * 5) % n];
    lines.push_back(w + "*" + body(x, 120 + (x * 37) % 300));
  }
  lines.push_back("12*Hnumber");
  lines.push_back("7*Hseven");
  return lines;
}

// One row for each alphabet the index knows: the letter count sets the width of the index, and the
// pair goes into the header, where it selects the language test for search words.
struct alphabet_case {
  int16_t letters;
  const char* pair;
  const char* capital;  // a headword that fails the language test
};

// clang-format off
const alphabet_case kAlphabets[] = {
    {26, "ENDE", "Ab"},
    {32, "RUEN", "\x80" "\xA0"},
    {43, "DEEN", "\x8E" "a"},
};
// clang-format on

// --- header --------------------------------------------------------------------------------

TEST(DictionaryFileHeader, FieldsSitAtTheirOffsets) {
  // Each field gets bytes that differ from its neighbours', so a field written at a wrong place or
  // in the wrong byte order shows up. The values are not a dictionary that could be opened; only
  // the coding is under test.
  dic_header hdr{};
  std::memset(hdr.banner, 'B', sizeof hdr.banner);
  std::memcpy(hdr.code, "CODE1234", 8);
  std::memcpy(hdr.lang_pair, "DEEN", 5);
  std::memcpy(hdr.dic_class, "C", 2);
  std::memcpy(hdr.title, "T", 2);
  hdr.access[0] = 0x04030201;
  hdr.access[1] = 0x08070605;
  hdr.props = 0x5A;
  hdr.version = 0x0211;
  hdr.depth = 3;
  hdr.letters = 43;
  hdr.index_offset = 0x11223344;
  hdr.text_offset = 141;
  hdr.file_size = 0xA1B2C3D4;
  hdr.time = -2;
  hdr.articles = 0x00010203;
  hdr.checksum = 0xBEEF;
  uint8_t bytes[kDicHeaderSize];
  // A filler other than zero makes a byte that the encoder fails to write stand out. A zeroed
  // buffer would hide it wherever zero is expected, as in the upper half of depth and letters.
  std::memset(bytes, 0xEE, sizeof bytes);
  dic_header_encode(&hdr, bytes);
  const std::string b(reinterpret_cast<char*>(bytes), kDicHeaderSize);
  // The fields follow one another without gaps: title at 63 takes 41 bytes, which puts the access
  // words at 104, and the checksum at 139 and 140 ends the header of 141 bytes. Numbers are stored
  // low byte first, so 141 is expected as 8D 00 00 00. Strings with zero bytes are built with a
  // length, or they would end at the first zero.
  struct {
    std::size_t at;
    std::string expected;
  } const cases[] = {
      {0, std::string(48, 'B')},
      {48, "CODE1234"},
      {56, std::string("DEEN\0", 5)},
      {61, std::string("C\0", 2)},
      {63, std::string("T\0", 2)},
      {104,
       "\x01"
       "\x02"
       "\x03"
       "\x04"
       "\x05"
       "\x06"
       "\x07"
       "\x08"},
      {112, "\x5A"},
      {113,
       "\x11"
       "\x02"},
      {115, std::string("\x03\0", 2)},
      {117, std::string("\x2B\0", 2)},
      {119,
       "\x44"
       "\x33"
       "\x22"
       "\x11"},
      {123, std::string("\x8D\0\0\0", 4)},
      {127,
       "\xD4"
       "\xC3"
       "\xB2"
       "\xA1"},
      {131,
       "\xFE"
       "\xFF"
       "\xFF"
       "\xFF"},
      {135, std::string("\x03\x02\x01\0", 4)},
      {139,
       "\xEF"
       "\xBE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    EXPECT_EQ(b.substr(c.at, c.expected.size()), c.expected);
  }
  dic_header back{};
  dic_header_decode(bytes, &back);
  // Encoding the decoded header again compares all 141 bytes at once, so a field the decoder drops
  // or narrows is noticed without a check of its own. The two checks after it hold the signs: time
  // is signed and keeps -2, file_size is unsigned and keeps a value above 0x7FFFFFFF.
  uint8_t again[kDicHeaderSize];
  dic_header_encode(&back, again);
  EXPECT_EQ(std::memcmp(bytes, again, kDicHeaderSize), 0);
  EXPECT_EQ(back.time, -2);
  EXPECT_EQ(back.file_size, 0xA1B2C3D4u);
}

TEST(DictionaryFileHeader, ChecksumIsTheByteSumModulo65536) {
  // Every field that enters the sum is filled with one bits, the largest value it can add. 139 *
  // 255 is 35,445, more than a signed 16-bit number holds, so the sum must come back unsigned or
  // in a wider type.
  dic_header hdr{};
  std::memset(hdr.banner, 0xFF, sizeof hdr.banner);
  std::memset(hdr.title, 0xFF, sizeof hdr.title);
  std::memset(hdr.code, 0xFF, sizeof hdr.code);
  std::memset(hdr.lang_pair, 0xFF, sizeof hdr.lang_pair);
  std::memset(hdr.dic_class, 0xFF, sizeof hdr.dic_class);
  hdr.access[0] = hdr.access[1] = 0xFFFFFFFF;
  hdr.props = 0xFF;
  hdr.version = 0xFFFF;
  hdr.depth = hdr.letters = -1;
  hdr.index_offset = hdr.text_offset = hdr.time = hdr.articles = -1;
  hdr.file_size = 0xFFFFFFFF;
  // 139 bytes of 0xFF; the sum never reaches 65,536, so it is the plain sum.
  EXPECT_EQ(zq_dict_set_csd(&hdr), 139 * 255);
  hdr.checksum = 139 * 255;
  EXPECT_EQ(zq_dict_chk_csd(&hdr), 1);
  // A stored 0 gets no special meaning: with a sum other than 0 the check fails.
  hdr.checksum = 0;
  EXPECT_EQ(zq_dict_chk_csd(&hdr), 0);

  // A compiled header: its stored sum is over the bytes 0 to 138, the sum itself excluded.
  const std::string image = build({"a*x"}, options_for(26, 2, "ENDE"));
  uint32_t sum = 0;
  for (int b = 0; b < 139; ++b) sum += static_cast<unsigned char>(image[b]);
  EXPECT_EQ(get_le(image, 139, 2), sum & 0xFFFF);
  dic_header stored{};
  dic_header_decode(reinterpret_cast<const uint8_t*>(image.data()), &stored);
  EXPECT_EQ(zq_dict_chk_csd(&stored), 1);
  // 45 characters are compared because the banner text has 44 and its terminating zero must be in
  // the stored field as well.
  EXPECT_EQ(std::string(stored.banner, 45), std::string(dic_banner, 45));
  EXPECT_EQ(std::strlen(dic_banner), 44u);
}

// --- index arithmetic and character tests ----------------------------------------------------

TEST(DictionaryFileIndex, SizesByAlphabetAndDepth) {
  // There is a row for each letter and, in the further levels, one extra column for "no letter":
  // 26 * 27 cells of 4 bytes are 2808, and 26 * 27 * 27 are 75,816. Depth 5 is sized like depth 2.
  // For an alphabet that isn't known the cell count is -1, hence -4 here.
  struct {
    int16_t letters, depth;
    int32_t bytes;
  } const cases[] = {
      {26, 2, 2808},   {26, 3, 75816}, {32, 2, 4224}, {32, 3, 139392}, {43, 2, 7568},
      {43, 3, 332992}, {26, 5, 2808},  {27, 2, -4},   {0, 2, -4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.letters * 10 + c.depth);
    EXPECT_EQ(dic_index_cells(c.letters, c.depth) * 4, c.bytes);
  }
}

TEST(DictionaryFileIndex, LetterNumbers) {
  // A character outside the alphabet gets the number just after the last letter, which is the
  // extra column of the index: "*" is 26 of 26 letters and "-" is 43 of 43. The 32 letters lie in
  // two runs, 0xA0 to 0xAF and 0xE0 to 0xEF, so 0xE0 is letter 16.
  struct {
    unsigned char ch;
    int16_t n;
    int16_t index0, index1;
  } const cases[] = {
      {'a', 26, 0, 0},    {'z', 26, 25, 25},  {'A', 26, 26, 26},  {0x84, 26, 26, 26}, {'*', 26, 26, 26},
      {'5', 26, 26, 26},  {0, 26, 26, 26},    {0xA0, 32, 0, 0},   {0xAF, 32, 15, 15}, {0xE0, 32, 16, 16},
      {0xEF, 32, 31, 31}, {0xF1, 32, 32, 32}, {'a', 32, 32, 32},  {' ', 32, 32, 32},  {'a', 43, 0, 0},
      {0x85, 43, 1, 1},   {0x84, 43, 3, 3},   {0x9C, 43, 27, 27}, {0xE1, 43, 32, 32}, {0x81, 43, 37, 37},
      {'z', 43, 42, 42},  {'1', 43, 43, 43},  {'-', 43, 43, 43},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ch) * 100 + c.n);
    EXPECT_EQ(Index0(c.ch, "DEEN", c.n), c.index0);
    EXPECT_EQ(Index1(c.ch, "DEEN", c.n), c.index1);
  }
}

TEST(DictionaryFileIndex, CharacterTests) {
  const std::string neutral = " \"#$%&'()+,-./:;<=>@[]~0123456789";
  // All 256 byte values are tried. Digits are a subset of the neutral characters, and the letter
  // test takes everything that is neither neutral nor "*". That includes the zero byte and "!",
  // which are in neither group.
  for (int c = 0; c < 256; ++c) {
    SCOPED_TRACE(c);
    const bool is_neutral = c != 0 && neutral.find(static_cast<char>(c)) != std::string::npos;
    EXPECT_EQ(zq_dict_is_valid_char(c), is_neutral ? 1 : 0);
    EXPECT_EQ(zq_dict_is_valid_char1(c), (c >= '0' && c <= '9') ? 1 : 0);
    EXPECT_EQ(IsValidLetterForIndex1(c), (!is_neutral && c != '*') ? 1 : 0);
  }
  // IsValidWordBegin looks at the second character too: "a*" and "a-" pass, while "a" alone and
  // "a!" do not. The other two tests accept the lone "a" or reject it by their own alphabet. The
  // literals are split because a hex escape takes every hex digit that follows: "\x84b" in one
  // piece would be a single escape.
  struct {
    const char* text;
    int16_t word_begin, en_begin, ru_begin;
  } const cases[] = {
      {"ab", 1, 1, 0},
      {"a", 0, 1, 0},
      {"a*", 1, 1, 0},
      {"a-", 1, 1, 0},
      {"a!", 0, 1, 0},
      {"1a", 1, 1, 1},
      {"Ab", 0, 1, 0},
      {"\x84"
       "b",
       1, 1, 1},
      {"\xA0"
       "\xA1",
       1, 0, 1},
      {"\x80"
       "\xA1",
       0, 1, 1},
      {"\x8E"
       "a",
       0, 1, 1},
      {"", 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsValidWordBegin(c.text), c.word_begin);
    EXPECT_EQ(zq_dict_is_valid_en_word_begin(c.text), c.en_begin);
    EXPECT_EQ(zq_dict_is_valid_ru_word_begin(c.text), c.ru_begin);
  }
}

TEST(DictionaryFileIndex, NamesAreCutAtTheLastSlashOrBackslash) {
  // Both separators count, whichever comes last: "a/b\c.dic" and "a\b/c.dic" both give "c.dic". A
  // path that ends in a separator has an empty name, and null is passed back as null.
  struct {
    const char* path;
    const char* name;
  } const cases[] = {
      {"lib/sub/deen.dic", "deen.dic"}, {"C:\\dic\\deen.dic", "deen.dic"}, {"a/b\\c.dic", "c.dic"},
      {"a\\b/c.dic", "c.dic"},          {"deen.dic", "deen.dic"},          {"lib/", ""},
  };
  for (const auto& c : cases) EXPECT_STREQ(dic_path_name(c.path), c.name) << c.path;
  EXPECT_EQ(dic_path_name(nullptr), nullptr);
}

// --- the builder's layout ---------------------------------------------------------------------

TEST(DictionaryBuilder, LaysOutHeaderTextIndexAndLetterTable) {
  // The two lines go in out of order and must come out sorted. The sizes add up as 141 for the
  // header, 8 for the text, 2808 for the index and 26 pairs of 8 bytes for the letter table: 3165
  // bytes.
  const std::string image = build({"b*x", "a*y"}, options_for(26, 2, "ENDE", 0x0211));
  ASSERT_EQ(image.size(), 141u + 8 + 2808 + 26 * 8);
  EXPECT_EQ(image.substr(141, 8), "\na*y\nb*x");
  EXPECT_EQ(get_le(image, 119), 149u);  // index_offset
  EXPECT_EQ(get_le(image, 123), 141u);  // text_offset
  EXPECT_EQ(get_le(image, 127), image.size());
  EXPECT_EQ(get_le(image, 131), 1234567u);
  EXPECT_EQ(get_le(image, 135), 2u);
  EXPECT_EQ(image.substr(48, 8), std::string("TEST\0\0\0\0", 8));
  EXPECT_EQ(image.substr(56, 5), std::string("ENDE\0", 5));
  EXPECT_EQ(image.substr(61, 2), std::string("C\0", 2));
  EXPECT_EQ(image.substr(63, 16), std::string("Test dictionary\0", 16));
  auto cell = [&](int i, int j) { return static_cast<int32_t>(get_le(image, 149 + 4 * (i * 27 + j))); };
  // Counting the used cells shows that nothing else was marked. A headword of one letter sits in
  // column 26, since its second character "*" is no letter, so "a" is cell (0, 26). The offset is
  // that of the "\n" before the line, 141, and "b" follows four bytes later at 145.
  int filled = 0;
  for (int c = 0; c < 26 * 27; ++c) filled += get_le(image, 149 + 4 * c) != 0xFFFFFFFF;
  EXPECT_EQ(filled, 2);
  EXPECT_EQ(cell(0, 26), 141);
  EXPECT_EQ(cell(1, 26), 145);
  const std::size_t table = 149 + 2808;
  // The table holds an offset and a count for each letter. The third letter has no article, so its
  // pair is -1 and 0.
  EXPECT_EQ(get_le(image, table), 141u);
  EXPECT_EQ(get_le(image, table + 4), 1u);
  EXPECT_EQ(get_le(image, table + 8), 145u);
  EXPECT_EQ(get_le(image, table + 12), 1u);
  EXPECT_EQ(get_le(image, table + 16), 0xFFFFFFFFu);
  EXPECT_EQ(get_le(image, table + 20), 0u);

  // Version 2.10 has no table; depth 3 marks row and group starts in their cells.
  const std::string old = build({"abc*x"}, options_for(26, 3, "ENDE", 0x0210));
  ASSERT_EQ(old.size(), 141u + 6 + 75816);
  auto cell3 = [&](int i, int j, int k) {
    return static_cast<int32_t>(get_le(old, 147 + 4 * ((i * 27 + j) * 27 + k)));
  };
  // A single headword fills three cells with the same offset: the start of row "a", the start of
  // group "ab", and the cell of "abc" itself. This is what lets a prefix of one or two letters
  // find its place in a depth 3 index.
  EXPECT_EQ(cell3(0, 26, 26), 141);
  EXPECT_EQ(cell3(0, 1, 26), 141);
  EXPECT_EQ(cell3(0, 1, 2), 141);
  filled = 0;
  for (int c = 0; c < 26 * 27 * 27; ++c) filled += get_le(old, 147 + 4 * c) != 0xFFFFFFFF;
  EXPECT_EQ(filled, 3);
}

TEST(DictionaryBuilder, RejectsBadOptionsAndLines) {
  std::string image;
  std::size_t bad = 0;
  // Starts from options that build and changes one field, so that a rejection can only come from
  // that field.
  auto with = [](std::function<void(dic_build_options&)> change) {
    dic_build_options o = options_for(26, 2, "ENDE");
    change(o);
    return o;
  };
  const dic_build_options bad_options[] = {
      with([](dic_build_options& o) { o.letters = 30; }),
      with([](dic_build_options& o) { o.depth = 4; }),
      with([](dic_build_options& o) { o.lang_pair = "DE"; }),
      with([](dic_build_options& o) { o.dic_class = ""; }),
  };
  for (const auto& o : bad_options) {
    EXPECT_EQ(dic_build_image({"a*x"}, o, &image, &bad), kDicErrHeader);
    // Rejected options name no line, so the number is 0; a rejected line below is reported
    // counting from 1.
    EXPECT_EQ(bad, 0u);
  }
  // clang-format off
  const std::vector<std::string> bad_lines[] = {
      {"a*x", "noasterisk"}, {"a*x", "*nohead"}, {"a*x", std::string("a\0*x", 4)}, {"a*x", ""}};
  for (const auto& lines : bad_lines) {
    EXPECT_EQ(dic_build_image(lines, options_for(26, 2, "ENDE"), &image, &bad), kDicErrHeader);
    EXPECT_EQ(bad, 2u);
  }
}

TEST(DictionaryBuilder, ReadsUtf8SourceIntoInternalCodes) {
  // The source mixes line ends "\r\n", "\r" and "\n", begins with a byte order mark and ends
  // without a line end. A "#" makes a comment only as the first character of a line: the last line
  // has blanks before it and is kept as an article, blanks included.
  const std::string source =
      "\xEF" "\xBB" "\xBF" "# a comment\n"
      "\n"
      "Z\xC3" "\xA4" "hne*Nteeth\r\n"
      "\xD0" "\xB4" "\xD0" "\xBE" "\xD0" "\xBC" "*Nhouse\r"
      "\xC5" "\x93" "uvre*N\xC3" "\xA9" "t\xC3" "\xA9" "\n"
      "  #not a comment*x";
  std::vector<std::string> lines;
  // Neither 0 nor a line number, so the check after a good read shows that the reader set it.
  int bad = -1;
  ASSERT_EQ(dic_read_source(source, &lines, &bad), dic_source_status::ok);
  EXPECT_EQ(bad, 0);
  const std::vector<std::string> expected = {
      "Z\x84" "hne*Nteeth",
      "\xA4" "\xAE" "\xAC" "*Nhouse",
      "\x9C" "uvre*N\x82" "t\x82",
      "  #not a comment*x",
  };
  // clang-format on
  EXPECT_EQ(lines, expected);

  // Lines are counted as they stand in the source, with comments and blank lines included and
  // "\r\n" as one end: in "# c\na*x\r\n\r\nnoasterisk\n" the bad line is the fourth. A character
  // that is cut off at the end of the source counts as bad UTF-8, one that is well formed but not
  // in the internal code as no_code.
  struct {
    std::string source;
    dic_source_status status;
    int line;
  } const failures[] = {
      {"a*x\n\xC3"
       "(*y\n",
       dic_source_status::bad_utf8, 2},
      {"a*x\n\xE6"
       "\x97"
       "\xA5"
       "*y\n",
       dic_source_status::no_code, 2},
      {"# c\na*x\r\n\r\nnoasterisk\n", dic_source_status::not_article, 4},
      {"*x\n", dic_source_status::not_article, 1},
      {"a*\xC3", dic_source_status::bad_utf8, 1},
  };
  for (const auto& f : failures) {
    SCOPED_TRACE(f.source);
    EXPECT_EQ(dic_read_source(f.source, &lines, &bad), f.status);
    EXPECT_EQ(bad, f.line);
  }
  std::string title;
  EXPECT_TRUE(
      dic_code_text("W\xC3"
                    "\xB6"
                    "rter",
                    &title));
  EXPECT_EQ(title,
            "W\x94"
            "rter");
}

// --- round trips --------------------------------------------------------------------------------

TEST(DictionaryFileRoundTrip, EveryHeadwordPrefixAndAbsentWordInBothModes) {
  scratch_dir dir;
  for (const alphabet_case& a : kAlphabets) {
    for (int16_t depth : {2, 3}) {
      std::vector<std::string> lines = sample_lines(a.letters);
      const std::string path = dir.file("rt" + std::to_string(a.letters) + std::to_string(depth));
      write_bytes(path, build(lines, options_for(a.letters, depth, a.pair)));
      // Sorted only after the build, so the builder has to order the lines by itself. From here on
      // the vector stands for the article text, and the expected results are taken from it.
      std::sort(lines.begin(), lines.end());
      std::vector<std::string> words;
      for (const std::string& l : lines) words.push_back(l.substr(0, l.find('*')));
      const std::string abc = alphabet(a.letters);
      // Words the samples don't hold. "9" and "1a" begin with a digit and have no row of their
      // own, and each headword lengthened by two letters falls into the neighbourhood of a real
      // one without matching.
      std::vector<std::string> absent = {a.capital, std::string(1, abc[5]) + abc[5] + abc[5],
                                         std::string(1, abc[0]) + abc[4], "9", "1a"};
      for (const std::string& w : words) absent.push_back(w + abc[4] + abc[4]);

      // This mode is the one of dicopen: 0 reads through a window, 1 holds the whole text. It is
      // not the mode of dicfind below, where 0 asks for the exact headword and 1 for the first
      // line with the prefix.
      for (int16_t mode : {0, 1}) {
        SCOPED_TRACE(std::string(a.pair) + " depth " + std::to_string(depth) + " mode " +
                     std::to_string(mode));
        handle_ptr h(dicopen(path.c_str(), mode));
        ASSERT_NE(h, nullptr) << dic_errno;
        EXPECT_EQ(h->whole, mode);
        EXPECT_EQ(h->articles, static_cast<int32_t>(lines.size()));
        for (const std::string& w : words) {
          // For the repeated headword the first article in text order is expected. Its bodies
          // begin "N2:" and "N7001:", so the one with "N2:" comes first.
          EXPECT_EQ(or_empty(dicfind(h.get(), w.c_str(), 0)), first_with(lines, w + "*")) << w;
          for (std::size_t len = 1; len <= w.size(); ++len) {
            const std::string p = w.substr(0, len);
            EXPECT_EQ(or_empty(dicfind(h.get(), p.c_str(), 1)), first_with(lines, p)) << p;
          }
        }
        for (const std::string& w : absent) {
          const std::string expected = first_with(lines, w);
          EXPECT_EQ(or_empty(dicfind(h.get(), w.c_str(), 1)), (w == a.capital) ? "" : expected) << w;
          EXPECT_EQ(dicfind(h.get(), w.c_str(), 0), nullptr) << w;
        }
        // A null word walks the complete text. In window mode this must pass from block to block
        // and give repeated headwords and digits once per article, in text order.
        EXPECT_EQ(walk(h.get(), nullptr, 0), lines);
      }
    }
  }
}

// Accented first letters come first by letter order but last in the text: their rows keep
// their own starts. Digits, which have no row, are searched through the whole text.
TEST(DictionaryFileRoundTrip, RowsWhoseLetterOrderDiffersFromTheText) {
  scratch_dir dir;
  std::vector<std::string> lines = {"haus*Nhouse",
                                    "haus t\x81"
                                    "r*Ndoor",
                                    "z\x84"
                                    "hne*Nteeth",
                                    "\x84"
                                    "pfel*Napples",
                                    "\x85"
                                    " la*Dat",
                                    "\x9C"
                                    "uvre*Nwork",
                                    "12*Hnumber"};
  for (int16_t depth : {2, 3}) {
    const std::string path = dir.file("accents");
    write_bytes(path, build(lines, options_for(43, depth, "DEEN")));
    std::vector<std::string> sorted = lines;
    // Strings compare as unsigned bytes, so the accented letters come after "z". A blank sorts
    // before "*", which puts "haus t\x81r" ahead of "haus": the prefix "haus" finds the longer
    // headword, while the exact search has to pass over it.
    std::sort(sorted.begin(), sorted.end());
    for (int16_t mode : {0, 1}) {
      SCOPED_TRACE(std::to_string(depth) + " " + std::to_string(mode));
      handle_ptr h(dicopen(path.c_str(), mode));
      ASSERT_NE(h, nullptr);
      for (const std::string& l : sorted) {
        const std::string w = l.substr(0, l.find('*'));
        EXPECT_EQ(or_empty(dicfind(h.get(), w.c_str(), 0)), l) << w;
        for (std::size_t len = 1; len <= w.size(); ++len) {
          const std::string p = w.substr(0, len);
          EXPECT_EQ(or_empty(dicfind(h.get(), p.c_str(), 1)), first_with(sorted, p)) << p;
        }
      }
      EXPECT_EQ(walk(h.get(), nullptr, 0), sorted);
    }
  }
}

// A headword whose first character is a digit, whose key letters are not all in the
// alphabet (accented letters of the 26-letter index), or whose second or third character
// is a "~", which sorts after the letters, has no block in the index: the window mode
// finds it as the whole-text mode does.
TEST(DictionaryFileRoundTrip, HeadwordsWithoutAnIndexBlock) {
  scratch_dir dir;
  const std::vector<std::string> lines = {"haus*N[]house",
                                          "zzz*Nzzz",
                                          "1st*Afirst",
                                          "12*Hnumber",
                                          "t*Tt",
                                          "tz\x81"
                                          "*Ntz",
                                          "tz~*Nz",
                                          "t~ off*V[]take off",
                                          "t\x93"
                                          "e*T[]the",
                                          "h\x84"
                                          "*Nh",
                                          "\x84"
                                          "pfel*Napples",
                                          "\xE1"
                                          "baum*N[]tree",
                                          "\xE1"
                                          "*Nsz"};
  // By bytes "~" comes after "z" and before the accented letters, and "12" comes before "1st". The
  // exact searches below must reach each of these lines although the index can't lead to them
  // directly.
  std::vector<std::string> sorted = lines;
  std::sort(sorted.begin(), sorted.end());
  for (int16_t letters : {26, 43}) {
    for (int16_t depth : {2, 3}) {
      const std::string path = dir.file("unindexed");
      write_bytes(path, build(lines, options_for(letters, depth, "DEEN")));
      for (int16_t mode : {0, 1}) {
        SCOPED_TRACE(std::to_string(letters) + " " + std::to_string(depth) + " " + std::to_string(mode));
        handle_ptr h(dicopen(path.c_str(), mode));
        ASSERT_NE(h, nullptr);
        for (const std::string& l : sorted) {
          const std::string w = l.substr(0, l.find('*'));
          EXPECT_EQ(or_empty(dicfind(h.get(), w.c_str(), 0)), l) << w;
        }
        EXPECT_EQ(or_empty(dicfind(h.get(), "1", 1)), "12*Hnumber");
        EXPECT_EQ(or_empty(dicnext(h.get())), "1st*Afirst");
        // Two headwords begin with "1", yet "1a" must give nothing. The search after it does the
        // same for an accented first letter that is in the text but with another second letter.
        EXPECT_EQ(dicfind(h.get(), "1a", 0), nullptr);
        EXPECT_EQ(dicfind(h.get(),
                          "\x84"
                          "x",
                          1),
                  nullptr);
      }
    }
  }
}

// The first row of the index begins at the text, before the lines that have no row (a
// number, a headword the language test fails); a prefix of one letter still finds the
// row's first line when that line has a second letter.
TEST(DictionaryFileRoundTrip, APrefixOfOneLetterSearchesItsRow) {
  scratch_dir dir;
  // In the first case the row of "a" starts at 141, but its first line starts 11 bytes later,
  // after "\n12*Hnumber". A search that took the line at the row's offset would return the number.
  // In the second case the capital V sorts before "z" and stands in the way in the same manner.
  const struct {
    std::vector<std::string> lines;
    const char* prefix;
    const char* expected;
  } cases[] = {
      {{"12*Hnumber", "ab*Nab", "ac*Nac"}, "a", "ab*Nab"},
      {{"zzz*Nzzz", "Vg*=[]went"}, "z", "zzz*Nzzz"},
      {{"12*Hnumber", "a*Aa", "ab*Nab"}, "a", "a*Aa"},
  };
  for (const auto& c : cases) {
    for (int16_t depth : {2, 3}) {
      const std::string path = dir.file("prefix");
      write_bytes(path, build(c.lines, options_for(26, depth, "DEEN")));
      for (int16_t mode : {0, 1}) {
        SCOPED_TRACE(std::string(c.prefix) + " " + std::to_string(depth) + " " + std::to_string(mode));
        handle_ptr h(dicopen(path.c_str(), mode));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(or_empty(dicfind(h.get(), c.prefix, 1)), c.expected);
      }
    }
  }
}

TEST(DictionaryFileRoundTrip, TwoLetterGroupOfADepthThreeIndex) {
  scratch_dir dir;
  for (const alphabet_case& a : kAlphabets) {
    SCOPED_TRACE(a.pair);
    std::vector<std::string> lines = sample_lines(a.letters);
    const std::string path = dir.file("group");
    write_bytes(path, build(lines, options_for(a.letters, 3, a.pair)));
    std::sort(lines.begin(), lines.end());
    const std::string abc = alphabet(a.letters);
    // The crowded pair of sample_lines, "nb" with 26 letters. Its 40 lines differ in the third
    // letter, so in a depth 3 index they are spread over many cells.
    const std::string group = std::string(1, abc[a.letters / 2]) + abc[1];
    std::vector<std::string> expected;
    for (const std::string& l : lines) {
      if (l.compare(0, 2, group) == 0) expected.push_back(l);
    }
    ASSERT_GT(expected.size(), 30u);
    handle_ptr h(dicopen(path.c_str(), 0));
    ASSERT_NE(h, nullptr);
    const std::vector<std::string> got = walk(h.get(), group.c_str(), 2);
    // This must be an ASSERT: std::equal below reads as many elements from got as expected has,
    // and would run past the end of a shorter one.
    ASSERT_GE(got.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), got.begin()));
    // Where byte order is letter order the block is exactly the group.
    if (a.letters != 43) {
      EXPECT_EQ(got.size(), expected.size());
    }
    // Mode 1 reads the block of the first third letter only.
    EXPECT_LT(walk(h.get(), group.c_str(), 1).size(), expected.size());
    // Mode -1 reads on to the end of the articles.
    const std::vector<std::string> rest = walk(h.get(), group.c_str(), -1);
    const auto from = std::find(lines.begin(), lines.end(), expected.front());
    EXPECT_EQ(rest, std::vector<std::string>(from, lines.end()));
  }
}

// A key split across two windows at every position around the boundary, and a found line
// that runs past the window.
TEST(DictionaryFileRoundTrip, LinesAcrossTheWindowBoundary) {
  scratch_dir dir;
  const std::string path = dir.file("boundary");
  for (int split = -6; split <= 6; ++split) {
    for (int target_length : {8, 300}) {
      SCOPED_TRACE(std::to_string(split) + " " + std::to_string(target_length));
      // Block "\nbaa*<filler>\nbab*<target>\nbac*z": the "\n" before "bab" at 2048 - split.
      const int filler = kDicWindow - split - 1 - 4;
      const std::string target = "bab*" + body(1, target_length);
      const std::vector<std::string> lines = {"baa*" + std::string(filler, 'f'), target, "bac*z", "a*first",
                                              "c*last"};
      write_bytes(path, build(lines, options_for(26, 2, "ENDE")));
      for (int16_t mode : {0, 1}) {
        handle_ptr h(dicopen(path.c_str(), mode));
        ASSERT_NE(h, nullptr);
        // Searches made again find what they found the first time, and go on alike.
        for (int round = 0; round < 2; ++round) {
          EXPECT_EQ(or_empty(dicfind(h.get(), "bab", 0)), target);
          EXPECT_EQ(or_empty(dicnext(h.get())), "bac*z");
          // The window reads the block of the cell only; the whole text goes on.
          EXPECT_EQ(or_empty(dicnext(h.get())), mode == 1 ? "c*last" : "");
          EXPECT_EQ(or_empty(dicfind(h.get(), "bac", 1)), "bac*z");
          // The block holds three lines. With the whole text in memory the walk goes on to
          // "c*last" and gives four.
          EXPECT_EQ(walk(h.get(), "baa", 0).size(), mode == 1 ? 4u : 3u);
          EXPECT_EQ(dicfind(h.get(), "bax", 0), nullptr);
        }
      }
    }
  }
}

// A carried line is followed by a read of the window less the carry, and a window that is
// one line without "\n" is dropped or skipped: the search and the walk move on.
TEST(DictionaryFileRoundTrip, CarriesAndOverlongLinesMakeProgress) {
  scratch_dir dir;
  const std::string path = dir.file("long");
  // With its headword the line has 5004 characters, more than two windows of text without a "\n".
  // The lines after it belong to the same block, so a search for them has to read through it.
  const std::string overlong = "bab*" + std::string(5000, 'x');
  const std::vector<std::string> lines = {"baa*x", overlong, "bac*y", "bad*z"};
  write_bytes(path, build(lines, options_for(26, 2, "ENDE")));

  handle_ptr w(dicopen(path.c_str(), 0));
  ASSERT_NE(w, nullptr);
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(or_empty(dicfind(w.get(), "bac", 0)), "bac*y");
    EXPECT_EQ(or_empty(dicnext(w.get())), "bad*z");
    EXPECT_EQ(or_empty(dicfind(w.get(), "bad", 0)), "bad*z");
    EXPECT_EQ(dicfind(w.get(), "bae", 1), nullptr);
  }
  // The walk gives the overlong line cut to the window and goes on after it.
  const std::vector<std::string> got = walk(w.get(), "baa", 0);
  // The rest of the long line must not show up as an article of its own: after the cut the next
  // line is "bac*y".
  const std::vector<std::string> cut = {"baa*x", overlong.substr(0, kDicWindow), "bac*y", "bad*z"};
  EXPECT_EQ(got, cut);
  EXPECT_EQ(or_empty(dicfind(w.get(), "bab", 0)), overlong.substr(0, kDicWindow));
  EXPECT_EQ(or_empty(dicnext(w.get())), "bac*y");

  handle_ptr m(dicopen(path.c_str(), 1));
  ASSERT_NE(m, nullptr);
  // Without a window there is no cut, so the long line comes back complete.
  EXPECT_EQ(walk(m.get(), "baa", 0), lines);
}

// --- the edge cases of the format --------------------------------------------------------------

TEST(DictionaryFileEdges, WholeTextLimit) {
  scratch_dir dir;
  // 65,532 characters are the most that whole-text mode takes. One more turns mode 1 into 0 and
  // mode 6 into 2, while a shorter text turns mode 6 into 1. Mode 0 stays with the window however
  // short the text is.
  struct {
    int text_length;
    int16_t mode;
    uint8_t mode_after;
  } const cases[] = {
      {65532, 1, 1}, {65533, 1, 0}, {65532, 6, 1}, {65533, 6, 2}, {100, 6, 1}, {100, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.text_length) + " mode " + std::to_string(c.mode));
    // Text: "\n" + "a*" + body.
    const std::string line = "a*" + std::string(c.text_length - 3, 'q');
    const std::string path = dir.file("limit");
    const std::string image = build({line}, options_for(26, 2, "ENDE"));
    ASSERT_EQ(get_le(image, 119) - 141, static_cast<uint32_t>(c.text_length));
    write_bytes(path, image);
    handle_ptr h(dicopen(path.c_str(), c.mode));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->mode, c.mode_after);
    EXPECT_EQ(h->whole, c.mode_after == 1 ? 1 : 0);
    // Once the text is in memory neither the index nor the open file is kept; with a window both
    // are needed for as long as the handle lives.
    EXPECT_EQ(h->index == nullptr, c.mode_after == 1);
    EXPECT_EQ(h->fd < 0, c.mode_after == 1);
    const std::string found = or_empty(dicfind(h.get(), "a", 0));
    EXPECT_EQ(found,
              c.mode_after == 1 ? line : line.substr(0, std::min<std::size_t>(line.size(), kDicWindow)));
  }
}

TEST(DictionaryFileEdges, KeysOfTheSearch) {
  scratch_dir dir;
  const std::string path = dir.file("keys");
  const std::vector<std::string> lines = {"a*Aone",     "ab*Atwo",  "ac*Athree", "running*Vrun",
                                          "12*Hnumber", "Berlin*N", "b*Bb",      "bc*x"};
  for (int16_t depth : {2, 3}) {
    write_bytes(path, build(lines, options_for(26, depth, "ENDE")));
    for (int16_t mode : {0, 1}) {
      SCOPED_TRACE(std::to_string(depth) + " " + std::to_string(mode));
      handle_ptr h(dicopen(path.c_str(), mode));
      ASSERT_NE(h, nullptr);
      // "Berlin" stands in the text but is not found, as a capital fails the language test for the
      // search word. With "a*" the asterisk is part of the key: as a prefix it matches the
      // headword "a", as an exact word it would need a second asterisk.
      struct {
        const char* word;
        int16_t mode;
        const char* expected;
      } const cases[] = {
          {"run", 0, nullptr},    {"run", 1, "running*Vrun"}, {"running", 0, "running*Vrun"},
          {"Berlin", 0, nullptr}, {"Berlin", 1, nullptr},     {"12", 0, "12*Hnumber"},
          {"1", 1, "12*Hnumber"}, {"a*", 1, "a*Aone"},        {"a*", 0, nullptr},
          {"", 0, nullptr},       {"", 1, nullptr},           {"aB", 1, nullptr},
          {"ac", 0, "ac*Athree"}, {"b", 0, "b*Bb"},
      };
      for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " " + std::to_string(c.mode));
        EXPECT_EQ(or_empty(dicfind(h.get(), c.word, c.mode)), or_empty(c.expected));
      }
      // A failed search leaves nothing to walk on from.
      ASSERT_NE(dicfind(h.get(), "ab", 0), nullptr);
      EXPECT_EQ(dicfind(h.get(), "zz", 0), nullptr);
      EXPECT_EQ(dicnext(h.get()), nullptr);
      // After the last line there is nothing more.
      EXPECT_EQ(or_empty(dicfind(h.get(), "running", 0)), "running*Vrun");
      EXPECT_EQ(dicnext(h.get()), nullptr);
      EXPECT_EQ(dicnext(h.get()), nullptr);
    }
  }
}

TEST(DictionaryFileEdges, WholeTextSearchRestoresTheCutLineEnd) {
  scratch_dir dir;
  const std::string path = dir.file("cut");
  write_bytes(path, build({"ab*1", "ac*2", "ad*3"}, options_for(26, 2, "ENDE")));
  handle_ptr h(dicopen(path.c_str(), 1));
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(h->whole, 1);
  // A found line is ended by a zero written over its "\n". The text is "\nab*1\nac*2\nad*3" with
  // its "\n"s at 0, 5 and 10, so this search cuts at 5, and the cut must be undone before the next
  // search.
  EXPECT_STREQ(dicfind(h.get(), "ab", 0), "ab*1");
  // The key "\nac*" begins at the "\n" the first search cut.
  EXPECT_STREQ(dicfind(h.get(), "ac", 0), "ac*2");
  EXPECT_STREQ(dicnext(h.get()), "ad*3");
  EXPECT_STREQ(dicfind(h.get(), "ab", 0), "ab*1");
  EXPECT_STREQ(dicnext(h.get()), "ac*2");
  // After the step to "ac*2" only the end of that line is cut: position 5 is "\n" again and 10 is
  // zero.
  EXPECT_EQ(h->text[5], '\n');
  EXPECT_EQ(h->text[10], '\0');
  EXPECT_STREQ(dicfind(h.get(), "ad", 0), "ad*3");
  // The last line ends at the end of the text, so no "\n" is cut now and all 15 characters are as
  // they were loaded.
  EXPECT_EQ(std::string(h->text, 15), "\nab*1\nac*2\nad*3");
}

TEST(DictionaryFileEdges, LetterTableAndCounts) {
  scratch_dir dir;
  const std::string path = dir.file("letters");
  const std::vector<std::string> lines = {"a*1", "ab*2", "b*3", "12*4"};
  write_bytes(path, build(lines, options_for(26, 2, "ENDE", 0x0211)));
  handle_ptr h(dicopen(path.c_str(), 0));
  ASSERT_NE(h, nullptr);
  ASSERT_NE(h->letter_tab, nullptr);
  // Text "\n12*4\na*1\nab*2\nb*3": the "\n"s at 141, 146, 150, 155.
  EXPECT_EQ(LetterOffsetX(h.get(), 'a'), 146);
  EXPECT_EQ(LetterNumberX(h.get(), 'a'), 2);
  EXPECT_EQ(LetterOffsetX(h.get(), 'b'), 155);
  EXPECT_EQ(LetterNumberX(h.get(), 'b'), 1);
  EXPECT_EQ(LetterOffsetX(h.get(), 'c'), -1);
  EXPECT_EQ(LetterNumberX(h.get(), 'c'), 0);
  EXPECT_EQ(LetterOffsetX(h.get(), '1'), -1);
  // Zero asks for the number of all articles. It is 4 and not the 3 of the letters together,
  // because "12*4" belongs to no letter.
  EXPECT_EQ(LetterNumberX(h.get(), 0), 4);
  // The first row begins at the text so that headwords with a digit are found there.
  EXPECT_EQ(GetDataX2(h.get(), 0, 26), 141);
  // A digit has no row, so OffsetX leads it to cell (0, 26), whose offset is the start of the
  // text. The block length is the distance to the next used cell: "\nab*2" is at 150, and 150 -
  // 141 is 9.
  unsigned char key[3] = {'1', 0, 0};
  int16_t i = -1, j = -1, k = -1;
  EXPECT_EQ(OffsetX(h.get(), key, &i, &j, &k), 141);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(j, 26);
  EXPECT_EQ(ArtLenX(h.get(), 0, 26, 26, 141), 9);  // up to cell (a, b)

  write_bytes(path, build(lines, options_for(26, 2, "ENDE", 0x0210)));
  handle_ptr old(dicopen(path.c_str(), 0));
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->letter_tab, nullptr);
  // The total comes from the header and is known without a letter table. The counts and offsets by
  // letter are not, and give -1, which differs from the 0 of a letter that has no articles.
  EXPECT_EQ(LetterNumberX(old.get(), 0), 4);
  EXPECT_EQ(LetterNumberX(old.get(), 'a'), -1);
  EXPECT_EQ(LetterOffsetX(old.get(), 'a'), -1);
}

TEST(DictionaryFileEdges, PrintAllOffsetsListing) {
  scratch_dir dir;
  const std::string path = dir.file("print");
  write_bytes(path, build({"b*x", "a*y", "ab*z"}, options_for(26, 2, "ENDE", 0x0211)));
  handle_ptr h(dicopen(path.c_str(), 0));
  ASSERT_NE(h, nullptr);
  char* buffer = nullptr;
  std::size_t size = 0;
  FILE* out = open_memstream(&buffer, &size);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(PrintAllOffsets(h.get(), 0, out), 26);
  // The stream must be closed before the buffer is read, as open_memstream only then, or after a
  // flush, sets the pointer and size. The buffer is the caller's to free.
  std::fclose(out);
  const std::string listing(buffer, size);
  std::free(buffer);
  // Text "\na*y\nab*z\nb*x": the "\n"s at 141, 145, 150; the index at 154.
  std::string expected =
      "OffsetLetter a 141      N 2      \n"
      "OffsetLetter b 150      N 1      \n"
      "*141     'a  ' 4      \n"
      "*145     'ab ' 5      \n"
      "*150     'b  ' 4      \n";
  // The third column is the length of the block, 150 - 145 = 5 for "ab"; the last block ends at
  // the index, 154 - 150 = 4. A letter without articles still gets one line with -1 and 0. The
  // return value is 26, the number of letters, not of lines printed.
  for (char c = 'c'; c <= 'z'; ++c) expected += std::string("*-1      '") + c + "  ' 0      \n";
  EXPECT_EQ(listing, expected);
}

// --- mends -----------------------------------------------------------------------------------

TEST(DictionaryFileMends, WriteProtectedDictionaryOpensReadOnly) {
  scratch_dir dir;
  const std::string path = dir.file("ro");
  write_bytes(path, build({"a*x", "b*y"}, options_for(26, 2, "ENDE")));
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  handle_ptr h(dicopen(path.c_str(), 0));
  ASSERT_NE(h, nullptr) << dic_errno;
  // The mask takes the access mode out of the flags, so other flags that may be set on the
  // descriptor don't disturb the comparison.
  EXPECT_EQ(fcntl(h->fd, F_GETFL) & O_ACCMODE, O_RDONLY);
  EXPECT_STREQ(dicfind(h.get(), "b", 0), "b*y");
  ASSERT_EQ(chmod(path.c_str(), 0644), 0);
}

TEST(DictionaryFileMends, HeaderRewriterChangesOnlyItsFields) {
  scratch_dir dir;
  const std::string path = dir.file("props");
  const std::string before = build({"a*x"}, options_for(26, 2, "ENDE"));
  write_bytes(path, before);
  // Longer than the field: of 45 characters 40 are kept, and the 41st byte is the terminating
  // zero. The code is cut to its 8 bytes without a terminator, and of 0x1A7 the low byte 0xA7 is
  // stored.
  const std::string title41(45, 'T');
  EXPECT_EQ(zq_word_set_dic_properties(path.c_str(), title41.c_str(), "LONGCODE99", 0x1A7, "pw"), 0);
  std::string after = read_bytes(path);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after.substr(63, 41), std::string(40, 'T') + std::string(1, '\0'));
  EXPECT_EQ(after.substr(48, 8), "LONGCODE");
  EXPECT_EQ(static_cast<unsigned char>(after[112]), 0xA7);
  // Only the three fields are carried over to the old image, so comparing the whole file shows any
  // other byte that was touched.
  std::string expected = before;
  expected.replace(63, 41, after.substr(63, 41));
  expected.replace(48, 8, "LONGCODE");
  expected[112] = after[112];
  EXPECT_EQ(after, expected);  // the checksum is left as it was
  // Props 0 and null texts keep the fields.
  EXPECT_EQ(zq_word_set_dic_properties(path.c_str(), nullptr, nullptr, 0, nullptr), 0);
  EXPECT_EQ(read_bytes(path), after);

  // A file that can't be opened gives 195 and one whose banner doesn't match gives 202, both as
  // return value and in dic_errno.
  EXPECT_EQ(zq_word_set_dic_properties(dir.file("missing").c_str(), "t", "c", 1, nullptr), 195);
  EXPECT_EQ(dic_errno, 195);
  after[0] = 'X';
  write_bytes(path, after);
  EXPECT_EQ(zq_word_set_dic_properties(path.c_str(), "t", "c", 1, nullptr), 202);
  EXPECT_EQ(dic_errno, 202);
}

TEST(DictionaryFileMends, OpenFileHeaderChecksAndTime) {
  scratch_dir dir;
  const std::string path = dir.file("hdr");
  std::string image = build({"a*x"}, options_for(26, 2, "ENDE"));
  write_bytes(path, image);
  dic_header hdr{};
  int32_t time = 0;
  // The time is that of the file itself, as stat reports it, not the one stored in the header.
  // Both output pointers may be null, which makes the call a plain check.
  EXPECT_EQ(dic_open_file_header(path.c_str(), &hdr, &time), 0);
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(time, static_cast<int32_t>(st.st_mtime));
  EXPECT_EQ(hdr.articles, 1);
  EXPECT_EQ(dic_open_file_header(path.c_str(), nullptr, nullptr), 0);
  EXPECT_EQ(dic_open_file_header(dir.file("none").c_str(), nullptr, nullptr), 195);
  EXPECT_EQ(dic_errno, 195);

  // index_offset 0 passes the header check; 100 does not.
  put_le(&image, 119, 0);
  write_bytes(path, image);
  EXPECT_EQ(dic_open_file_header(path.c_str(), &hdr, nullptr), 0);
  put_le(&image, 119, 100);
  write_bytes(path, image);
  EXPECT_EQ(dic_open_file_header(path.c_str(), &hdr, nullptr), 202);
  EXPECT_EQ(dic_errno, 202);

  // A foreign banner: fine for look-up, not for the header functions.
  image = build({"a*x"}, options_for(26, 2, "ENDE"));
  // Changes one character of the banner and nothing else. dicopen doesn't insist on the banner, so
  // the article is still found.
  image[3] ^= 0x20;
  write_bytes(path, image);
  EXPECT_EQ(dic_open_file_header(path.c_str(), &hdr, nullptr), 202);
  handle_ptr h(dicopen(path.c_str(), 0));
  ASSERT_NE(h, nullptr);
  EXPECT_STREQ(dicfind(h.get(), "a", 0), "a*x");
}

// Malformed files: each is rejected with its number, or opens and finds nothing.
TEST(DictionaryFileMends, MalformedFiles) {
  scratch_dir dir;
  const std::vector<std::string> lines = {"a*x", "ab*y", "b*z", "ba*w"};
  const std::string good = build(lines, options_for(26, 2, "ENDE", 0x0211));
  const uint32_t index_offset = get_le(good, 119);
  const uint32_t size = static_cast<uint32_t>(good.size());
  // Each case spoils a fresh copy of the good image in one respect. Where a file is cut within or
  // after the index, file_size is changed along with it; otherwise the length check would reject
  // the file first and the part under test would never be reached. The letter table is not needed
  // for searches, so a file without its last bytes opens.
  struct {
    const char* name;
    std::function<void(std::string&)> change;
    int16_t error;  // 0: opens
  } const cases[] = {
      {"header cut", [](std::string& f) { f.resize(100); }, 202},
      {"file shorter than file_size", [](std::string& f) { f.pop_back(); }, 202},
      {"file longer than file_size", [](std::string& f) { f += "tail"; }, 0},
      {"index cut",
       [&](std::string& f) {
         f.resize(index_offset + 100);
         put_le(&f, 127, index_offset + 100);
       },
       202},
      {"letter table cut",
       [&](std::string& f) {
         f.resize(size - 4);
         put_le(&f, 127, size - 4);
       },
       0},
      {"letters 27", [](std::string& f) { put_le(&f, 117, 27, 2); }, 202},
      {"letters 0", [](std::string& f) { put_le(&f, 117, 0, 2); }, 202},
      {"index_offset 100", [](std::string& f) { put_le(&f, 119, 100); }, 202},
      {"index_offset negative", [](std::string& f) { put_le(&f, 119, 0xFFFFFF00); }, 202},
      {"index_offset past the end", [&](std::string& f) { put_le(&f, 119, size + 1); }, 202},
      {"text_offset past index_offset", [&](std::string& f) { put_le(&f, 123, index_offset + 1); }, 202},
      {"text_offset negative", [](std::string& f) { put_le(&f, 123, 0xFFFFFFF0); }, 202},
      {"file_size too big", [&](std::string& f) { put_le(&f, 127, size + 1); }, 202},
      {"file_size far too big", [](std::string& f) { put_le(&f, 127, 0xFFFFFFFF); }, 202},
  };
  const std::string path = dir.file("bad");
  for (const auto& c : cases) {
    for (int16_t mode : {0, 1}) {
      SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(mode));
      std::string image = good;
      c.change(image);
      write_bytes(path, image);
      // Set back before each open, since a successful open is expected to leave 0 and must not be
      // measured against the error of the case before.
      dic_errno = 0;
      handle_ptr h(dicopen(path.c_str(), mode));
      EXPECT_EQ(dic_errno, c.error);
      EXPECT_EQ(h == nullptr, c.error != 0);
      if (h) {
        EXPECT_STREQ(dicfind(h.get(), "ba", 0), "ba*w");
        EXPECT_EQ(walk(h.get(), nullptr, 0).size(), lines.size());
      }
    }
  }
  EXPECT_EQ(dicopen(dir.file("missing").c_str(), 0), nullptr);
  EXPECT_EQ(dic_errno, 195);
  EXPECT_EQ(dicopen(nullptr, 0), nullptr);
  EXPECT_EQ(dic_errno, 195);
}

// A FIFO would block the open and a device never ends: only a regular file is read.
TEST(DictionaryFileMends, OnlyRegularFilesAreOpened) {
  scratch_dir dir;
  // The loop below also takes /dev/zero and, through the empty name, the directory itself. All are
  // refused with 195, the number for a file that can't be opened, by dicopen in both modes and by
  // the header reader.
  const std::string fifo = dir.file("fifo.dic");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, std::string("/dev/zero"), dir.file("")}) {
    for (int16_t mode : {0, 1}) {
      SCOPED_TRACE(path + " mode " + std::to_string(mode));
      dic_errno = 0;
      EXPECT_EQ(dicopen(path.c_str(), mode), nullptr);
      EXPECT_EQ(dic_errno, 195);
    }
    dic_header hdr{};
    EXPECT_EQ(dic_open_file_header(path.c_str(), &hdr, nullptr), 195) << path;
  }
}

// Offsets read from the file are used only inside the article text.
TEST(DictionaryFileMends, BadOffsetsFindNothing) {
  scratch_dir dir;
  const std::vector<std::string> lines = {"a*x", "ab*y", "b*z", "ba*w", "bb*v"};
  const std::string good = build(lines, options_for(26, 2, "ENDE", 0x0211));
  const uint32_t index_offset = get_le(good, 119);
  // Row 1, column 0 with 27 columns to a row, so 108 bytes into the index. The letter table
  // follows the 2808 bytes of the index with 8 bytes for each letter, which puts the offset of "b"
  // 8 bytes in.
  const std::size_t cell_ba = index_offset + 4 * (1 * 27 + 0);
  const std::size_t letter_b = index_offset + 2808 + 8;
  // Offsets before the text, at or past its end, beyond the file and negative. 0xFFFFFFFE is -2,
  // next to the -1 that marks an unused cell, so a test for -1 alone would let it through.
  const uint32_t bad_values[] = {0,
                                 5,
                                 140,
                                 index_offset,
                                 index_offset + 500,
                                 static_cast<uint32_t>(good.size()) + 10000,
                                 0x80000000u,
                                 0xFFFFFFFEu};
  const std::string path = dir.file("cells");
  for (uint32_t v : bad_values) {
    SCOPED_TRACE(v);
    std::string image = good;
    put_le(&image, cell_ba, v);
    put_le(&image, letter_b, v);
    write_bytes(path, image);
    handle_ptr h(dicopen(path.c_str(), 0));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GetDataX2(h.get(), 1, 0), -1);
    EXPECT_EQ(dicfind(h.get(), "ba", 0), nullptr);
    EXPECT_EQ(dicfind(h.get(), "bad", 1), nullptr);
    EXPECT_EQ(LetterOffsetX(h.get(), 'b'), -1);
    // A bad cell spoils only its own block: "bb" and "ab" are reached through cells of their own
    // and are still found.
    EXPECT_STREQ(dicfind(h.get(), "bb", 0), "bb*v");
    EXPECT_STREQ(dicfind(h.get(), "ab", 0), "ab*y");
    FILE* sink = std::fopen("/dev/null", "w");
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(PrintAllOffsets(h.get(), 0, sink), 26);
    std::fclose(sink);
  }
  // A header with both offsets 0: the index is read from the start of the file, and as
  // the text is empty no cell can be used.
  std::string empty = good;
  put_le(&empty, 119, 0);
  put_le(&empty, 123, 0);
  write_bytes(path, empty);
  for (int16_t mode : {0, 1}) {
    handle_ptr h(dicopen(path.c_str(), mode));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(dicfind(h.get(), "a", 1), nullptr);
    EXPECT_EQ(dicfind(h.get(), nullptr, 0), nullptr);
    EXPECT_EQ(dicnext(h.get()), nullptr);
  }
}

// A file cut while it is open: the window reads fall short.
TEST(DictionaryFileMends, ShortReadsAfterOpening) {
  scratch_dir dir;
  const std::string path = dir.file("shrinks");
  std::vector<std::string> lines = {"a*x"};
  // Twenty lines of 404 characters in one block, about 8100 bytes, so a walk through them needs
  // several windows.
  for (int x = 0; x < 20; ++x) lines.push_back("ba" + std::string(1, 'a' + x) + "*" + body(x, 400));
  const std::string image = build(lines, options_for(26, 2, "ENDE"));
  write_bytes(path, image);
  handle_ptr h(dicopen(path.c_str(), 0));
  ASSERT_NE(h, nullptr);
  ASSERT_STREQ(dicfind(h.get(), "a", 0), "a*x");
  ASSERT_NE(dicfind(h.get(), "baa", 0), nullptr);
  // The header, the "a" block and the start of the long block are below 1000. The window that is
  // already in memory keeps its lines; it is the next read that falls short, sets 195 and drops
  // the window.
  ASSERT_EQ(truncate(path.c_str(), 1000), 0);
  // The walk reaches the end of the first window and cannot read on.
  char* line = nullptr;
  int lines_read = 0;
  while ((line = dicnext(h.get())) != nullptr) ++lines_read;
  EXPECT_LT(lines_read, 20);
  EXPECT_EQ(dic_errno, 195);
  EXPECT_EQ(h->text, nullptr);
  EXPECT_EQ(dicfind(h.get(), "bat", 0), nullptr);
  EXPECT_EQ(dic_errno, 195);
  // A block that is still there is read again through a new window.
  EXPECT_STREQ(dicfind(h.get(), "a", 0), "a*x");
  EXPECT_EQ(dic_errno, 0);
}

// A window reads each part of the file once and takes it from memory after: a part read
// before the file is written over keeps its bytes, a part read first after it has the new
// ones, and a new handle reads the file as it is.
TEST(DictionaryFileMends, EachPartOfTheFileIsReadOnce) {
  scratch_dir dir;
  const std::string path = dir.file("parts");
  std::vector<std::string> lines = {"a*first"};
  for (int x = 0; x < 20; ++x) lines.push_back("ba" + std::string(1, 'a' + x) + "*" + body(x, 400));
  const std::string image = build(lines, options_for(26, 2, "ENDE"));
  write_bytes(path, image);
  handle_ptr h(dicopen(path.c_str(), 0));
  ASSERT_NE(h, nullptr);
  ASSERT_STREQ(dicfind(h.get(), "a", 0), "a*first");
  std::string changed = image;
  const std::size_t first = changed.find("a*first");
  const std::size_t last = changed.find("bat*");
  ASSERT_GT(last, static_cast<std::size_t>(kDicStoredPart));  // in a part not read yet
  // Both replacements keep the length, so the offsets in the index stay right and only the bytes
  // tell which reading a line came from.
  changed.replace(first, 7, "a*other");
  changed.replace(last + 4, 3, "new");
  // Written over in place and not through write_bytes, which would truncate the file first; here
  // it never gets shorter while the handle has it open.
  const int fd = open(path.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(pwrite(fd, changed.data(), changed.size(), 0), static_cast<ssize_t>(changed.size()));
  close(fd);
  EXPECT_STREQ(dicfind(h.get(), "a", 0), "a*first");
  EXPECT_EQ(or_empty(dicfind(h.get(), "bat", 0)).substr(0, 7), "bat*new");
  handle_ptr fresh(dicopen(path.c_str(), 0));
  ASSERT_NE(fresh, nullptr);
  EXPECT_STREQ(dicfind(fresh.get(), "a", 0), "a*other");
}

// A dictionary of well over 256 KB, read through windows: every article is found as it
// is, by a handle that reads the late parts first and by one that reads the early ones
// first.
TEST(DictionaryFileMends, EveryArticleOfALargeFileInWindowMode) {
  scratch_dir dir;
  const std::string path = dir.file("large");
  std::vector<std::string> lines;
  for (char a = 'a'; a <= 'z'; ++a) {
    for (char b = 'a'; b <= 'z'; ++b) {
      for (char c = 'a'; c <= 'z'; ++c) {
        // 26 * 26 * 26 makes 17,576 articles of 35 bytes with their "\n", about 615,000 bytes of
        // text. Each body carries its number, so a line taken from a wrong place can't pass for
        // the right one.
        lines.push_back(std::string{a, b, c} + "*" + body(static_cast<int>(lines.size()), 30));
      }
    }
  }
  const std::string image = build(lines, options_for(26, 2, "ENDE"));
  ASSERT_GT(image.size(), 2u * 256 * 1024);
  write_bytes(path, image);
  const std::vector<std::string> orders[] = {{lines.rbegin(), lines.rend()}, lines};
  for (const std::vector<std::string>& order : orders) {
    handle_ptr h(dicopen(path.c_str(), 0));
    ASSERT_NE(h, nullptr) << dic_errno;
    ASSERT_EQ(h->whole, 0);
    // Each word is searched again further on, when the searches kept hold many names, or
    // after they were made afresh.
    for (std::size_t i = 0; i < order.size(); ++i) {
      ASSERT_EQ(or_empty(dicfind(h.get(), order[i].substr(0, 3).c_str(), 0)), order[i]);
      // Goes back 97 words, or to the first one while fewer have been searched: at 200 it is word
      // 103, at 5 it is word 0.
      const std::string& again = order[i - std::min<std::size_t>(i, 97)];
      ASSERT_EQ(or_empty(dicfind(h.get(), again.substr(0, 3).c_str(), 0)), again);
    }
  }
}

// A file cut before its parts are read: a window that the rest of the file still holds
// is read from it, one that runs past the cut falls short.
TEST(DictionaryFileMends, AFileCutBeforeItIsReadGivesWhatIsLeft) {
  scratch_dir dir;
  const std::string path = dir.file("cut");
  std::vector<std::string> lines = {"a*first"};
  for (int x = 0; x < 20; ++x) lines.push_back("ba" + std::string(1, 'a' + x) + "*" + body(x, 400));
  write_bytes(path, build(lines, options_for(26, 2, "ENDE")));
  handle_ptr h(dicopen(path.c_str(), 0));
  ASSERT_NE(h, nullptr);
  // Cut before the first search, so no window is in memory yet. "\na*first" ends at 148 and can be
  // read, while the block of "baa" goes on far beyond byte 1000.
  ASSERT_EQ(truncate(path.c_str(), 1000), 0);
  EXPECT_STREQ(dicfind(h.get(), "a", 0), "a*first");
  EXPECT_EQ(dic_errno, 0);
  EXPECT_EQ(dicfind(h.get(), "baa", 0), nullptr);
  EXPECT_EQ(dic_errno, 195);
}

TEST(DictionaryFileMends, SharedWindowAndOwnership) {
  scratch_dir dir;
  const std::string first = dir.file("one");
  const std::string second = dir.file("two");
  write_bytes(first, build({"a*one", "b*two", "c*three"}, options_for(26, 2, "ENDE")));
  write_bytes(second, build({"a*eins", "b*zwei", "c*drei"}, options_for(26, 3, "DEEN")));
  EXPECT_EQ(dicopensys(nullptr, first.c_str(), 0), nullptr);
  dic_system* sys = CreateDictionarySystem(1, "DEEN");
  ASSERT_NE(sys, nullptr);
  // Modes 0 and 2 read through the window of the system and don't own it, while mode 1 gets a text
  // of its own. A system is required, so null gives no handle.
  dic_handler* x = dicopensys(sys, first.c_str(), 0);
  dic_handler* y = dicopensys(sys, second.c_str(), 2);
  dic_handler* z = dicopensys(sys, second.c_str(), 1);
  ASSERT_NE(x, nullptr);
  ASSERT_NE(y, nullptr);
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(x->text, sys->shared_buf);
  EXPECT_EQ(x->owns_text, 0);
  EXPECT_EQ(y->text, sys->shared_buf);
  EXPECT_NE(z->text, sys->shared_buf);
  EXPECT_EQ(z->owns_text, 1);
  // The searches change between the handles on purpose: the window holds the text of whichever
  // handle read last, so each must notice when its own text is no longer there. Both files have
  // the same headwords, and a stale window would give the other one's article.
  EXPECT_STREQ(dicfind(x, "b", 0), "b*two");
  EXPECT_STREQ(dicfind(y, "b", 0), "b*zwei");
  EXPECT_STREQ(dicfind(z, "c", 0), "c*drei");
  EXPECT_STREQ(dicfind(x, "c", 0), "c*three");
  // Mode -1 reads on past the block of the word found, so dicnext can go from "a" to "b".
  EXPECT_STREQ(dicfind(y, "a", -1), "a*eins");
  EXPECT_STREQ(dicnext(y), "b*zwei");
  EXPECT_STREQ(x->path, first.c_str());
  // The handles are closed before the system is destroyed, because two of them point into its
  // buffer. Closing null is allowed and gives 0.
  EXPECT_EQ(dicclose(x), 0);
  EXPECT_EQ(dicclose(y), 0);
  EXPECT_EQ(dicclose(z), 0);
  EXPECT_EQ(dicclose(nullptr), 0);
  DestroyDictionarySystem(sys);  // the shared window is freed once, by its owner
}

TEST(DictionaryFileMends, WholeTextModeFreesTheIndexOnce) {
  scratch_dir dir;
  const std::string path = dir.file("whole");
  write_bytes(path, build({"a*x"}, options_for(43, 3, "DEEN")));
  // Opened and closed several times, so that a block freed twice or a descriptor left over from
  // one round can disturb the next.
  for (int round = 0; round < 3; ++round) {
    dic_handler* h = dicopen(path.c_str(), 1);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->index, nullptr);
    EXPECT_EQ(h->fd, -1);
    EXPECT_EQ(GetDataXFile(h, 0, 43, 43), -1);
    EXPECT_STREQ(dicfind(h, "a", 0), "a*x");
    // Any value but 0, to show that dicclose resets the error number.
    dic_errno = 5;
    EXPECT_EQ(dicclose(h), 0);  // under the sanitizers a second free would abort here
    EXPECT_EQ(dic_errno, 0);
  }
}

// Every cell of the index holds a usable offset: a row or column outside the alphabet,
// or a negative one, is still no cell.
TEST(DictionaryFileMends, CellsOutsideTheIndexGiveMinusOne) {
  for (int16_t depth : {2, 3}) {
    SCOPED_TRACE(depth);
    // Filled with one value that counts as usable, as 300 lies between text_offset 200 and
    // index_offset 1000. A position that is wrong but still inside the table would therefore give
    // 300 and not -1. The handle is built by hand and never passed to dicclose, since the vector
    // owns the cells.
    std::vector<int32_t> cells(static_cast<std::size_t>(dic_index_cells(26, depth)), 300);
    dic_handler h{};
    h.letters = 26;
    h.depth = depth;
    h.text_offset = 200;
    h.index_offset = 1000;
    h.index = cells.data();
    EXPECT_EQ(GetDataXFile(&h, 0, 0, 0), 300);
    EXPECT_EQ(GetDataXFile(&h, 25, 26, depth == 3 ? 26 : 0), 300);
    // Without a check on each part some of these would land on real cells: row 0, column 27 is the
    // same place as row 1, column 0. Row 26 is outside although column 26, the one for "no
    // letter", is valid.
    const int outside[][3] = {{-1, 0, 0}, {26, 0, 0}, {0, -1, 0}, {0, 27, 0}, {-5, 40, 0}};
    for (const auto& cell : outside) {
      EXPECT_EQ(GetDataX2(&h, cell[0], cell[1]), -1) << cell[0] << " " << cell[1];
      EXPECT_EQ(GetDataX3(&h, cell[0], cell[1], 0), -1) << cell[0] << " " << cell[1];
    }
    EXPECT_EQ(GetDataX3(&h, 0, 0, -1), -1);
    EXPECT_EQ(GetDataX3(&h, 0, 0, 27), -1);
  }
}

TEST(DictionaryFileMends, MemoryIndexCells) {
  std::vector<int32_t> cells(static_cast<std::size_t>(dic_index_cells(32, 3)), -1);
  dic_handler h{};
  h.letters = 32;
  h.depth = 3;
  h.mem_index = cells.data();
  // The last cell of all: with 33 columns on both inner levels it is (31 * 33 + 32) * 33 + 32 =
  // 34,847 of 34,848 cells.
  SetDataXMem(&h, 31, 32, 32, 777);
  EXPECT_EQ(cells.back(), 777);
  EXPECT_EQ(GetDataXMem(&h, 31, 32, 32), 777);
  // The 1 must not turn up anywhere. Column 33 of row 0 would be the first cell of row 1 if only
  // the final position were checked.
  SetDataXMem(&h, 32, 0, 0, 1);  // outside the rows: ignored
  SetDataXMem(&h, 0, 33, 0, 1);
  EXPECT_EQ(std::count(cells.begin(), cells.end(), 1), 0);
  // The same memory is now addressed with two levels, and the third number plays no part: row 1,
  // column 2 is cell 35.
  h.depth = 2;
  SetDataXMem(&h, 1, 2, 0, 55);
  EXPECT_EQ(cells[1 * 33 + 2], 55);
  EXPECT_EQ(GetDataX2Mem(&h, 1, 2), 55);
  h.mem_index = nullptr;
  // Without a table in memory the result is 0, not the -1 that the functions for the file's index
  // give.
  EXPECT_EQ(GetDataXMem(&h, 1, 2, 0), 0);
  h.letters = 30;
  EXPECT_EQ(GetDataX2(&h, 0, 0), -1);
}

}  // namespace
}  // namespace pexora
