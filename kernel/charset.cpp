// Character classes, case mappings, alphabets and code-page converters of the internal
// code set. Only the Russian letters and the Western accented pairs are ever converted.
#include "kernel/charset.h"

#include <array>
#include <cstdint>

#include "kernel/language.h"
#include "kernel/text.h"

namespace pexora {

// clang-format off
constexpr accent_pair ansi_accent_pairs[accent_pair_rows] = {
    {0xE4, 0xC4},  // 1
    {0xF6, 0xD6},  // 2
    {0xFC, 0xDC},  // 3
    {0xE0, 0xC0},  // 4
    {0xE2, 0xC2},  // 5
    {0xE7, 0xC7},  // 6
    {0xE8, 0xC8},  // 7
    {0xE9, 0xC9},  // 8
    {0xEA, 0xCA},  // 9
    {0xEB, 0xCB},  // 10
    {0xEE, 0xCE},  // 11
    {0xEF, 0xCF},  // 12
    {0xF4, 0xD4},  // 13
    {0xF9, 0xD9},  // 14
    {0xFB, 0xDB},  // 15
    {0xDF, 0xDF},  // 16
    {0x9C, 0x8C},  // 17
    {0x00, 0x00},  // 18
};
// clang-format on

// Row 17 keeps the Windows-1252 codes: internal text holds oe and OE there.
// clang-format off
constexpr accent_pair oem_accent_pairs[accent_pair_rows] = {
    {0x84, 0x8E},  // 1
    {0x94, 0x99},  // 2
    {0x81, 0x9A},  // 3
    {0x85, 0xB7},  // 4
    {0x83, 0xB6},  // 5
    {0x87, 0x80},  // 6
    {0x8A, 0xD4},  // 7
    {0x82, 0x90},  // 8
    {0x88, 0xD2},  // 9
    {0x89, 0xD3},  // 10
    {0x8C, 0xD7},  // 11
    {0x8B, 0xD8},  // 12
    {0x93, 0xE2},  // 13
    {0x97, 0xEB},  // 14
    {0x96, 0xEA},  // 15
    {0xE1, 0xE1},  // 16
    {0x9C, 0x8C},  // 17
    {0x00, 0x00},  // 18
};
// clang-format on

// clang-format off
const unsigned char lat_oem_abc[lat_oem_abc_size] = {
    'a',  // 0
    0x85,  // 1
    0x83,  // 2
    0x84,  // 3
    'b',  // 4
    'c',  // 5
    0x87,  // 6
    'd',  // 7
    'e',  // 8
    0x8A,  // 9
    0x82,  // 10
    0x88,  // 11
    0x89,  // 12
    'f',  // 13
    'g',  // 14
    'h',  // 15
    'i',  // 16
    0x8C,  // 17
    0x8B,  // 18
    'j',  // 19
    'k',  // 20
    'l',  // 21
    'm',  // 22
    'n',  // 23
    'o',  // 24
    0x93,  // 25
    0x94,  // 26
    0x9C,  // 27
    'p',  // 28
    'q',  // 29
    'r',  // 30
    's',  // 31
    0xE1,  // 32
    't',  // 33
    'u',  // 34
    0x97,  // 35
    0x96,  // 36
    0x81,  // 37
    'v',  // 38
    'w',  // 39
    'x',  // 40
    'y',  // 41
    'z',  // 42
};
// clang-format on

// Columns: code page 866, Windows-1251, KOI8-R, ISO 8859-5.
// clang-format off
const ru_code_row ru_code_rows[ru_code_row_count] = {
    {0x80, 0xC0, 0xE1, 0xB0},  // 1
    {0x81, 0xC1, 0xE2, 0xB1},  // 2
    {0x82, 0xC2, 0xF7, 0xB2},  // 3
    {0x83, 0xC3, 0xE7, 0xB3},  // 4
    {0x84, 0xC4, 0xE4, 0xB4},  // 5
    {0x85, 0xC5, 0xE5, 0xB5},  // 6
    {0x86, 0xC6, 0xF6, 0xB6},  // 7
    {0x87, 0xC7, 0xFA, 0xB7},  // 8
    {0x88, 0xC8, 0xE9, 0xB8},  // 9
    {0x89, 0xC9, 0xEA, 0xB9},  // 10
    {0x8A, 0xCA, 0xEB, 0xBA},  // 11
    {0x8B, 0xCB, 0xEC, 0xBB},  // 12
    {0x8C, 0xCC, 0xED, 0xBC},  // 13
    {0x8D, 0xCD, 0xEE, 0xBD},  // 14
    {0x8E, 0xCE, 0xEF, 0xBE},  // 15
    {0x8F, 0xCF, 0xF0, 0xBF},  // 16
    {0x90, 0xD0, 0xF2, 0xC0},  // 17
    {0x91, 0xD1, 0xF3, 0xC1},  // 18
    {0x92, 0xD2, 0xF4, 0xC2},  // 19
    {0x93, 0xD3, 0xF5, 0xC3},  // 20
    {0x94, 0xD4, 0xE6, 0xC4},  // 21
    {0x95, 0xD5, 0xE8, 0xC5},  // 22
    {0x96, 0xD6, 0xE3, 0xC6},  // 23
    {0x97, 0xD7, 0xFE, 0xC7},  // 24
    {0x98, 0xD8, 0xFB, 0xC8},  // 25
    {0x99, 0xD9, 0xFD, 0xC9},  // 26
    {0x9A, 0xDA, 0xFF, 0xCA},  // 27
    {0x9B, 0xDB, 0xF9, 0xCB},  // 28
    {0x9C, 0xDC, 0xF8, 0xCC},  // 29
    {0x9D, 0xDD, 0xFC, 0xCD},  // 30
    {0x9E, 0xDE, 0xE0, 0xCE},  // 31
    {0x9F, 0xDF, 0xF1, 0xCF},  // 32
    {0xA0, 0xE0, 0xC1, 0xD0},  // 33
    {0xA1, 0xE1, 0xC2, 0xD1},  // 34
    {0xA2, 0xE2, 0xD7, 0xD2},  // 35
    {0xA3, 0xE3, 0xC7, 0xD3},  // 36
    {0xA4, 0xE4, 0xC4, 0xD4},  // 37
    {0xA5, 0xE5, 0xC5, 0xD5},  // 38
    {0xA6, 0xE6, 0xD6, 0xD6},  // 39
    {0xA7, 0xE7, 0xDA, 0xD7},  // 40
    {0xA8, 0xE8, 0xC9, 0xD8},  // 41
    {0xA9, 0xE9, 0xCA, 0xD9},  // 42
    {0xAA, 0xEA, 0xCB, 0xDA},  // 43
    {0xAB, 0xEB, 0xCC, 0xDB},  // 44
    {0xAC, 0xEC, 0xCD, 0xDC},  // 45
    {0xAD, 0xED, 0xCE, 0xDD},  // 46
    {0xAE, 0xEE, 0xCF, 0xDE},  // 47
    {0xAF, 0xEF, 0xD0, 0xDF},  // 48
    {0xE0, 0xF0, 0xD2, 0xE0},  // 49
    {0xE1, 0xF1, 0xD3, 0xE1},  // 50
    {0xE2, 0xF2, 0xD4, 0xE2},  // 51
    {0xE3, 0xF3, 0xD5, 0xE3},  // 52
    {0xE4, 0xF4, 0xC6, 0xE4},  // 53
    {0xE5, 0xF5, 0xC8, 0xE5},  // 54
    {0xE6, 0xF6, 0xC3, 0xE6},  // 55
    {0xE7, 0xF7, 0xDE, 0xE7},  // 56
    {0xE8, 0xF8, 0xDB, 0xE8},  // 57
    {0xE9, 0xF9, 0xDD, 0xE9},  // 58
    {0xEA, 0xFA, 0xDF, 0xEA},  // 59
    {0xEB, 0xFB, 0xD9, 0xEB},  // 60
    {0xEC, 0xFC, 0xD8, 0xEC},  // 61
    {0xED, 0xFD, 0xDC, 0xED},  // 62
    {0xEE, 0xFE, 0xC0, 0xEE},  // 63
    {0xEF, 0xFF, 0xD1, 0xEF},  // 64
    {0xF0, 0xA8, 0xB3, 0xA1},  // 65
    {0xF1, 0xB8, 0xA3, 0xF1},  // 66
    {0x00, 0x00, 0x00, 0x00},  // 67
};
// clang-format on

namespace {

// Holds small letters only: after the ASCII vowels come a, u and o with umlaut in their OEM codes.
constexpr char de_vowels[] =
    "aeiouy"
    "\x84"
    "\x81"
    "\x94";
// The letter y counts as a vowel in both languages; the shared consonant string leaves it out.
constexpr char en_vowels[] = "aeiouy";
// One string serves German and English.
constexpr char de_en_consonants[] = "bcdfghjklmnpqrstvwxz";
// Code page 866, small letters only. The short i (A9) and the soft sign (EC) count as vowels here.
// F1, the small io, is in neither Russian string, but zq_codr_oem_ee turns it into A5, which is in
// this one.
constexpr char ru_vowels[] =
    "\xA9"
    "\xEC"
    "\xA0"
    "\xA5"
    "\xA8"
    "\xAE"
    "\xE3"
    "\xED"
    "\xEE"
    "\xEF"
    "\xEB";
// The hard sign (EA) counts as a consonant. With the vowels above, this string covers each of the
// 32 codes A0-AF and E0-EF exactly once, so a letter added to one string must leave the other.
constexpr char ru_consonants[] =
    "\xA1"
    "\xA2"
    "\xA3"
    "\xA4"
    "\xA6"
    "\xA7"
    "\xAA"
    "\xAB"
    "\xAC"
    "\xAD"
    "\xAF"
    "\xE0"
    "\xE1"
    "\xE2"
    "\xE4"
    "\xE5"
    "\xE6"
    "\xE7"
    "\xE8"
    "\xE9"
    "\xEA";
// Position i of the voiced row pairs with position i of the voiceless row.
constexpr char ru_voiced[] =
    "\xA7"
    "\xA1"
    "\xA4"
    "\xA3"
    "\xA2"
    "\xE9";
// Both rows must stay equally long and in step, because partner walks them together and stops at
// the end of the shorter one.
constexpr char ru_voiceless[] =
    "\xE1"
    "\xAF"
    "\xE2"
    "\xAA"
    "\xE4"
    "\xE8";

inline bool in_range(unsigned char c, unsigned lo, unsigned hi) { return c >= lo && c <= hi; }

// Both halves must be zero to end a table, as in row 18; the searches stop there without testing
// that row.
constexpr bool is_pair_end(const accent_pair& row) { return row.lower == 0 && row.upper == 0; }

// Tells whether a byte stands in the chosen halves of a pair table. It is constexpr because the
// class table below is computed from it at compile time.
constexpr bool in_column(const accent_pair* table, unsigned char c, bool lower, bool upper) {
  if (c == 0) return false;
  for (int r = 0; r < accent_pair_rows && !is_pair_end(table[r]); ++r) {
    if ((lower && table[r].lower == c) || (upper && table[r].upper == c)) return true;
  }
  return false;
}

// Same row and case in the other table; lower is tested before upper in each row.
bool pair_convert(const accent_pair* from, const accent_pair* to, unsigned char c, unsigned char& out) {
  // Depends on both tables keeping a letter in the same row: ANSI E4 is the lower half of row 1,
  // so it becomes 84, the lower half of OEM row 1. When the result is false, out has not been
  // written and must not be read.
  if (c == 0) return false;
  for (int r = 0; r < accent_pair_rows && !is_pair_end(from[r]); ++r) {
    if (from[r].lower == c) {
      out = to[r].lower;
      return true;
    }
    if (from[r].upper == c) {
      out = to[r].upper;
      return true;
    }
  }
  return false;
}

// The two member pointers choose the source and the target column, so one search serves every
// direction: from ansi to koi8, C0 is found in row 1 and gives E1. When nothing matches, out is
// left unwritten.
bool ru_row_convert(unsigned char ru_code_row::*from, unsigned char ru_code_row::*to, unsigned char c,
                    unsigned char& out) {
  for (int r = 0; r < ru_code_row_count; ++r) {
    const ru_code_row& row = ru_code_rows[r];
    // The all-zero row ends the table before its columns are compared, so a zero byte is reported
    // as not found.
    if (row.oem == 0 && row.ansi == 0 && row.koi8 == 0 && row.iso == 0) break;
    if (row.*from == c) {
      out = row.*to;
      return true;
    }
  }
  return false;
}

// Windows typographic marks become their plain ASCII forms before any letter mapping.
bool ansi_punct_rule(unsigned char c, unsigned char& out) {
  // These cases are the same bytes that iscomma, isqmark, isapostrophe and isdash accept for code
  // set 1 beyond ASCII. A mark therefore keeps its class after conversion; a byte added here needs
  // adding there too.
  switch (c) {
    case 0x82:
      out = ',';
      return true;
    case 0x84:
    case 0x93:
    case 0x94:
    case 0xAB:
    case 0xBB:
      out = '"';
      return true;
    // The opening single quote becomes a backtick and the closing one an apostrophe; isapostrophe
    // accepts both.
    case 0x91:
      out = '`';
      return true;
    case 0x92:
    case 0xB4:
      out = '\'';
      return true;
    case 0x96:
    case 0x97:
    case 0xAD:
      out = '-';
      return true;
    default:
      return false;
  }
}

// DOS box-drawing bytes have no ANSI counterpart; they become ASCII look-alikes.
unsigned char box_drawing_rule(unsigned char c) {
  // The single tests must come before the range test, since B3, BA, C4 and CD all lie within B0-DF
  // and would otherwise become plus signs. Callers must try their letters first, because several
  // code sets keep letters in this range.
  if (c == 0xB3 || c == 0xBA) return ':';
  if (c == 0xC4) return '-';
  if (c == 0xCD) return '=';
  if (in_range(c, 0xB0, 0xDF)) return '+';
  return c;
}

// Returns the matching byte itself, not 1, so callers should test for nonzero: for 'a' among the
// English vowels the result is 97.
int16_t member_or_zero(byte_set set, int ch) {
  const unsigned char c = byte_of(ch);
  return is_one_of(c, set) ? static_cast<int16_t>(c) : int16_t{0};
}

// Finds the byte in one row and returns what stands at the same position in the other: A1 in the
// voiced row is at position 1, which holds AF in the voiceless row. A byte that is not in the row
// comes back unchanged.
unsigned char partner(const char* from, const char* to, int ch) {
  const unsigned char c = byte_of(ch);
  if (c == 0) return c;
  for (int i = 0; from[i] != '\0' && to[i] != '\0'; ++i) {
    if (static_cast<unsigned char>(from[i]) == c) return static_cast<unsigned char>(to[i]);
  }
  return c;
}

char* map_in_place(char* text, unsigned char (*map)(int)) {
  if (text == nullptr) return nullptr;
  // The cast to unsigned char matters where char is signed: without it the bytes 80-FF would reach
  // the map as negative numbers.
  for (char* p = text; *p != '\0'; ++p) *p = static_cast<char>(map(static_cast<unsigned char>(*p)));
  return text;
}

// Reads each byte before writing its position, so src may be dst.
char* convert_string(const char* src, char* dst, unsigned char (*convert)(int)) {
  // Replaces byte for byte, so dst needs room for the length of src plus the terminator. A null
  // src gives an empty string.
  if (dst == nullptr) return nullptr;
  char* out = dst;
  if (src != nullptr) {
    for (; *src != '\0'; ++src, ++out) {
      *out = static_cast<char>(convert(static_cast<unsigned char>(*src)));
    }
  }
  *out = '\0';
  // This is the address of the terminator, not the start of dst: a caller can append there, or
  // subtract dst to get the length.
  return out;
}

// Each hit writes two bytes for one, so dst may need up to twice the length of src plus one.
// Unlike convert_string, src must not be dst: after the first hit the writes would overtake the
// reads and destroy unread text.
int16_t expand_letter(const char* src, char* dst, unsigned char letter, const char* pair) {
  if (dst == nullptr) return 0;
  int16_t count = 0;
  char* out = dst;
  if (src != nullptr) {
    for (; *src != '\0'; ++src) {
      if (static_cast<unsigned char>(*src) == letter) {
        *out++ = pair[0];
        *out++ = pair[1];
        // Only the count stops at 32767; later hits are still expanded.
        if (count < INT16_MAX) ++count;
      } else {
        *out++ = *src;
      }
    }
  }
  *out = '\0';
  return count;
}

// Swaps one byte for one byte, so the text keeps its length and can be changed in place.
void replace_letter(char* text, unsigned char from, char to) {
  if (text == nullptr) return;
  for (char* p = text; *p != '\0'; ++p) {
    if (static_cast<unsigned char>(*p) == from) *p = to;
  }
}

}  // namespace

int16_t zq_codr_get_internal_code() { return internal_code; }

// Letter numbering ------------------------------------------------------------------

unsigned char lat_oem_index_abc(int n) { return (n >= 0 && n < lat_oem_abc_size) ? lat_oem_abc[n] : 0; }

// The inverse of lat_oem_index_abc: 84 stands at index 3, and index 3 gives 84. A byte not in the
// alphabet, capitals included, gives lat_oem_abc_size, one past the last index, which
// lat_oem_index_abc in turn answers with 0.
int16_t lat_oem_abc_index(int ch) {
  const unsigned char c = byte_of(ch);
  for (int i = 0; i < lat_oem_abc_size; ++i) {
    if (lat_oem_abc[i] == c) return static_cast<int16_t>(i);
  }
  return lat_oem_abc_size;
}

// Code page 866 splits the small letters into two blocks: numbers 0-15 map to A0-AF and 16-31 to
// E0-EF, so 16 gives E0 and 31 gives EF. Other numbers give 0.
unsigned char ru_oem_index_abc(int n) {
  if (n >= 0 && n <= 15) return static_cast<unsigned char>(0xA0 + n);
  if (n >= 16 && n <= 31) return static_cast<unsigned char>(0xE0 + (n - 16));
  return 0;
}

// The inverse of ru_oem_index_abc: E0 gives 16. The result 32 stands for any byte outside the two
// blocks, which includes the capitals and the small io (F1).
int16_t ru_oem_abc_index(int ch) {
  const unsigned char c = byte_of(ch);
  if (in_range(c, 0xA0, 0xAF)) return static_cast<int16_t>(c - 0xA0);
  if (in_range(c, 0xE0, 0xEF)) return static_cast<int16_t>(c - 0xE0 + 16);
  return 32;
}

// ASCII -------------------------------------------------------------------------------

int16_t _iscntrl(int ch) {
  const unsigned char c = byte_of(ch);
  // The zero byte counts as a control character; bytes from 80 up do not.
  return c <= 0x1F || c == 0x7F;
}
int16_t _isxdigit(int ch) {
  const unsigned char c = byte_of(ch);
  return _isdigit(c) || in_range(c, 'A', 'F') || in_range(c, 'a', 'f');
}

// The map's type requires a function that returns unsigned char, which picks the kernel's own
// toupper and tolower over those of the C library, whose results depend on the locale.
char* strupr(char* text) { return map_in_place(text, toupper); }
char* strlwr(char* text) { return map_in_place(text, tolower); }

// Western -----------------------------------------------------------------------------

namespace {

// The letter classes of the two code sets, a bit each, read from the case pairs once:
// the tokeniser asks them of every byte.
enum letter_class : uint8_t {
  // Each class has a bit of its own, so that one mask can ask for either case at once, as
  // isansialpha does with upper and lower together.
  kAnsiUpper = 1,
  kAnsiLower = 2,
  kOemUpper = 4,
  kOemLower = 8,
};

// Runs at compile time. The ASCII letters get the bits of both code sets, and the accented ones
// come from the pair tables, so a new pair reaches the letter tests without further changes.
constexpr std::array<uint8_t, 256> make_letter_classes() {
  std::array<uint8_t, 256> c{};
  for (int b = 0; b < 256; ++b) {
    const auto u = static_cast<unsigned char>(b);
    const bool upper = _isupper(u) != 0;
    const bool lower = _islower(u) != 0;
    uint8_t bits = 0;
    // The sharp s fills both halves of its row, so ANSI DF and OEM E1 carry the upper and the
    // lower bit together. A test for one case does not rule out the other.
    if (upper || in_column(ansi_accent_pairs, u, false, true)) bits |= kAnsiUpper;
    if (lower || in_column(ansi_accent_pairs, u, true, false)) bits |= kAnsiLower;
    if (upper || in_column(oem_accent_pairs, u, false, true)) bits |= kOemUpper;
    if (lower || in_column(oem_accent_pairs, u, true, false)) bits |= kOemLower;
    c[static_cast<std::size_t>(b)] = bits;
  }
  return c;
}

constexpr std::array<uint8_t, 256> kLetterClasses = make_letter_classes();
static_assert((kLetterClasses['a'] & kOemLower) != 0 && (kLetterClasses['A'] & kAnsiUpper) != 0);

// One bit of the mask is enough for a match. The result is 0 or 1, unlike the vowel and consonant
// tests, which return the letter.
int16_t in_class(int ch, uint8_t bits) { return (kLetterClasses[byte_of(ch)] & bits) != 0 ? 1 : 0; }

}  // namespace

// The ANSI tests know only the accented letters of the pair table, while toansiupper and
// toansilower cover wider ranges of Windows-1252. F1, for example, is no letter here, yet
// toansiupper maps it to D1.
int16_t isansiupper(int ch) { return in_class(ch, kAnsiUpper); }
int16_t isansilower(int ch) { return in_class(ch, kAnsiLower); }
int16_t isansialpha(int ch) { return in_class(ch, kAnsiUpper | kAnsiLower); }
int16_t isansialnum(int ch) { return isansialpha(ch) || _isdigit(ch); }
int16_t isoemupper(int ch) { return in_class(ch, kOemUpper); }
int16_t isoemlower(int ch) { return in_class(ch, kOemLower); }
int16_t isoemalpha(int ch) { return in_class(ch, kOemUpper | kOemLower); }
int16_t isoemalnum(int ch) { return isoemalpha(ch) || _isdigit(ch); }

namespace {

// The case mappings of the internal code set, read from its case pairs: the first pair
// of a letter gives its other case.
constexpr std::array<unsigned char, 256> make_oem_case(bool to_upper) {
  std::array<unsigned char, 256> m{};
  for (int b = 0; b < 256; ++b) {
    const auto c = static_cast<unsigned char>(b);
    m[static_cast<std::size_t>(b)] = to_upper ? toupper(c) : tolower(c);
    // The zero byte and the letters the ASCII mapping has already changed are finished here; the
    // accent pairs serve the rest.
    if (c == 0 || m[static_cast<std::size_t>(b)] != c) continue;
    for (int r = 0; r < accent_pair_rows && !is_pair_end(oem_accent_pairs[r]); ++r) {
      const accent_pair& pair = oem_accent_pairs[r];
      // Searches the column of the opposite case: for upper case, 84 is found as the lower half of
      // row 1 and becomes 8E. A byte without a pair keeps the value set above, which is itself.
      if ((to_upper ? pair.lower : pair.upper) == c) {
        m[static_cast<std::size_t>(b)] = to_upper ? pair.upper : pair.lower;
        break;
      }
    }
  }
  return m;
}

constexpr std::array<unsigned char, 256> kOemUpperCase = make_oem_case(true);
constexpr std::array<unsigned char, 256> kOemLowerCase = make_oem_case(false);

}  // namespace

unsigned char tooemupper(int ch) { return kOemUpperCase[byte_of(ch)]; }

unsigned char tooemlower(int ch) { return kOemLowerCase[byte_of(ch)]; }

// The case pairs of Windows-1252; the sharp s and the division sign have none.
unsigned char toansiupper(int ch) {
  const unsigned char c = byte_of(ch);
  // The small letters lie 20 hex above their capitals. The gap between the ranges leaves out F7,
  // the division sign, and the first accented range begins at E0 so that DF, the sharp s, stays as
  // it is.
  if (in_range(c, 0x61, 0x7A) || in_range(c, 0xE0, 0xF6) || in_range(c, 0xF8, 0xFE)) {
    return static_cast<unsigned char>(c - 0x20);
  }
  if (c == 0x9A) return 0x8A;
  if (c == 0x9C) return 0x8C;
  // The usual step would give DF, the sharp s; the capital of y with diaeresis is at 9F instead.
  if (c == 0xFF) return 0x9F;
  return c;
}

unsigned char toansilower(int ch) {
  const unsigned char c = byte_of(ch);
  // The gap leaves out D7, the multiplication sign, and the last range ends at DE so that the
  // sharp s is not turned into FF.
  if (in_range(c, 0x41, 0x5A) || in_range(c, 0xC0, 0xD6) || in_range(c, 0xD8, 0xDE)) {
    return static_cast<unsigned char>(c + 0x20);
  }
  if (c == 0x8A) return 0x9A;
  if (c == 0x8C) return 0x9C;
  if (c == 0x9F) return 0xFF;
  return c;
}

// Russian -----------------------------------------------------------------------------

int16_t isruoemupper(int ch) {
  const unsigned char c = byte_of(ch);
  // The 32 capitals are contiguous at 80-9F, while the capital io stands apart at F0. Unlike the
  // capitals, the small letters are split by the box-drawing block.
  return in_range(c, 0x80, 0x9F) || c == 0xF0;
}
// F0 counts as both cases, as it always has.
int16_t isruoemlower(int ch) {
  const unsigned char c = byte_of(ch);
  return in_range(c, 0xA0, 0xAF) || in_range(c, 0xE0, 0xF1);
}
int16_t isruoemalpha(int ch) {
  const unsigned char c = byte_of(ch);
  return in_range(c, 0x80, 0xAF) || in_range(c, 0xE0, 0xF1);
}
int16_t isruoemalnum(int ch) { return isruoemalpha(ch) || _isdigit(ch); }
int16_t isruansiupper(int ch) {
  const unsigned char c = byte_of(ch);
  // The letter io lies outside the main block in Windows-1251 as well: A8 is the capital and B8
  // the small letter.
  return in_range(c, 0xC0, 0xDF) || c == 0xA8;
}
int16_t isruansilower(int ch) {
  const unsigned char c = byte_of(ch);
  return c >= 0xE0 || c == 0xB8;
}
int16_t isruansialpha(int ch) {
  const unsigned char c = byte_of(ch);
  return c >= 0xC0 || c == 0xA8 || c == 0xB8;
}
int16_t isruansialnum(int ch) { return isruansialpha(ch) || _isdigit(ch); }

unsigned char toruoemupper(int ch) {
  const unsigned char c = byte_of(ch);
  // The small letters lie in two blocks but the capitals in one, hence two distances: A0 minus 20
  // gives 80, and E0 minus 50 gives 90, which continues the capitals after 8F.
  if (in_range(c, 0xA0, 0xAF)) return static_cast<unsigned char>(c - 0x20);
  if (in_range(c, 0xE0, 0xEF)) return static_cast<unsigned char>(c - 0x50);
  if (c == 0xF1) return 0xF0;
  return c;
}

unsigned char toruoemlower(int ch) {
  const unsigned char c = byte_of(ch);
  // The reverse split: 8F plus 20 gives AF, the end of the first small block, and 90 plus 50 gives
  // E0, the start of the second.
  if (in_range(c, 0x80, 0x8F)) return static_cast<unsigned char>(c + 0x20);
  if (in_range(c, 0x90, 0x9F)) return static_cast<unsigned char>(c + 0x50);
  if (c == 0xF0) return 0xF1;
  return c;
}

// Unlike the OEM ones, the ANSI Russian mappings also convert the ASCII letters.
unsigned char toruansiupper(int ch) {
  const unsigned char c = byte_of(ch);
  // In Windows-1251 the small letters run to FF without a gap, so one distance serves them all, FF
  // becoming DF. The Western mapping has to make exceptions in the same range.
  if (in_range(c, 0x61, 0x7A) || c >= 0xE0) return static_cast<unsigned char>(c - 0x20);
  if (c == 0xB8) return 0xA8;
  return c;
}

unsigned char toruansilower(int ch) {
  const unsigned char c = byte_of(ch);
  if (in_range(c, 0x41, 0x5A) || in_range(c, 0xC0, 0xDF)) return static_cast<unsigned char>(c + 0x20);
  if (c == 0xA8) return 0xB8;
  return c;
}

char* stroemupr(char* text) { return map_in_place(text, tooemupper); }
char* stroemlwr(char* text) { return map_in_place(text, tooemlower); }
char* strruoemupr(char* text) { return map_in_place(text, toruoemupper); }
char* strruoemlwr(char* text) { return map_in_place(text, toruoemlower); }
char* stransiupr(char* text) { return map_in_place(text, toansiupper); }
char* stransilwr(char* text) { return map_in_place(text, toansilower); }
char* strruansiupr(char* text) { return map_in_place(text, toruansiupper); }
char* strruansilwr(char* text) { return map_in_place(text, toruansilower); }

// Dispatchers -------------------------------------------------------------------------

int16_t ischalpha(int ch, const char* language, int16_t code_set) {
  const bool ru = zq_locl_is_ru_language(language) != 0;
  // The language has to decide because the code sets share bytes: OEM 84 is the small a umlaut in
  // Western text but a capital in Russian, so ischupper gives 0 for the one and 1 for the other.
  // The Russian tests do not accept ASCII letters, so Latin words in Russian text need another
  // test.
  if (code_set == 0) return ru ? isruoemalpha(ch) : isoemalpha(ch);
  if (code_set == 1) return ru ? isruansialpha(ch) : isansialpha(ch);
  // A code set other than 0 and 1 is judged by the ASCII letters alone, whatever the language.
  return _isalpha(ch);
}

int16_t ischupper(int ch, const char* language, int16_t code_set) {
  const bool ru = zq_locl_is_ru_language(language) != 0;
  if (code_set == 0) return ru ? isruoemupper(ch) : isoemupper(ch);
  if (code_set == 1) return ru ? isruansiupper(ch) : isansiupper(ch);
  return _isupper(ch);
}

int16_t ischlower(int ch, const char* language, int16_t code_set) {
  const bool ru = zq_locl_is_ru_language(language) != 0;
  if (code_set == 0) return ru ? isruoemlower(ch) : isoemlower(ch);
  if (code_set == 1) return ru ? isruansilower(ch) : isansilower(ch);
  return _islower(ch);
}

int16_t IsUCharAlpha(int ch, const char* language, int16_t code_set) {
  return ischalpha(ch, language, code_set);
}

// Punctuation -------------------------------------------------------------------------

int16_t ischpunct(int ch, int16_t code_set) {
  // Punctuation here is whatever is neither an ASCII letter or digit nor in the Russian letter
  // ranges, so spaces and control bytes count too. No language is passed; the Russian ranges also
  // decide for Western text, where ANSI E4, for example, lies above C0 and is no punctuation.
  if (_isalnum(ch)) return 0;
  return code_set == 1 ? !isruansialpha(ch) : !isruoemalpha(ch);
}

int16_t iscomma(int ch, int16_t code_set) {
  const unsigned char c = byte_of(ch);
  // The extra byte depends on the code set because 82 is a letter in the OEM set, the e acute.
  return c == ',' || (code_set == 1 && c == 0x82);
}

int16_t isdash(int ch, int16_t code_set) {
  const unsigned char c = byte_of(ch);
  // Here too the extra bytes are letters elsewhere: OEM 96 and 97 are u with circumflex and with
  // grave, and AD is a Russian consonant.
  return c == '-' || (code_set == 1 && (c == 0x96 || c == 0x97 || c == 0xAD));
}

int16_t isapostrophe(int ch, int16_t code_set) {
  const unsigned char c = byte_of(ch);
  return c == '\'' || c == '`' || (code_set == 1 && (c == 0x91 || c == 0x92 || c == 0xB4));
}

int16_t isqmark(int ch, int16_t code_set) {
  const unsigned char c = byte_of(ch);
  // Without the code-set test the OEM umlauts 84 and 94 would pass for quotation marks.
  return c == '"' || (code_set == 1 && (c == 0x84 || c == 0x93 || c == 0x94 || c == 0xAB || c == 0xBB));
}

// The IsSource tests fix the code set to the internal one, so text still in another code set must
// be converted before they are asked.
int16_t IsSourcePunct(int ch) { return ischpunct(ch, zq_codr_get_internal_code()); }
int16_t IsSourceComma(int ch) { return iscomma(ch, zq_codr_get_internal_code()); }
int16_t IsSourceDash(int ch) { return isdash(ch, zq_codr_get_internal_code()); }
int16_t IsSourceApostrophe(int ch) { return isapostrophe(ch, zq_codr_get_internal_code()); }
int16_t IsSourceQmark(int ch) { return isqmark(ch, zq_codr_get_internal_code()); }

// Vowels and consonants ---------------------------------------------------------------

const char* GetDeVowel() { return de_vowels; }
const char* GetDeConsonant() { return de_en_consonants; }
const char* GetEnVowel() { return en_vowels; }
const char* GetEnConsonant() { return de_en_consonants; }
const char* GetRuVowel() { return ru_vowels; }
const char* GetRuConsonant() { return ru_consonants; }

// These tests return the letter or 0. Their strings hold small letters, so a capital has to be
// lowered first.
int16_t IsDeVowel(int ch) { return member_or_zero(de_vowels, ch); }
int16_t IsDeConsonant(int ch) { return member_or_zero(de_en_consonants, ch); }
int16_t IsEnVowel(int ch) { return member_or_zero(en_vowels, ch); }
int16_t IsEnConsonant(int ch) { return member_or_zero(de_en_consonants, ch); }
int16_t IsRuVowel(int ch) { return member_or_zero(ru_vowels, ch); }
int16_t IsRuConsonant(int ch) { return member_or_zero(ru_consonants, ch); }
int16_t IsRuVoicedConsonant(int ch) { return member_or_zero(ru_voiced, ch); }
int16_t IsRuVoiceLessConsonant(int ch) { return member_or_zero(ru_voiceless, ch); }
// Devoicing A4 gives E2, and ToRuVoicedConsonant leads back from E2 to A4. Letters without a
// partner pass through unchanged.
unsigned char ToRuVoiceLessConsonant(int ch) { return partner(ru_voiced, ru_voiceless, ch); }
unsigned char ToRuVoicedConsonant(int ch) { return partner(ru_voiceless, ru_voiced, ch); }

// Character converters ----------------------------------------------------------------

unsigned char _ruansitooem(int ch) {
  const unsigned char c = byte_of(ch);
  unsigned char out;
  if (ansi_punct_rule(c, out)) return out;
  // The letters take two distances because code page 866 has box drawing at B0-DF: C0-EF move down
  // by 40 to 80-AF, and F0-FF by 10 to E0-EF. EF thus becomes AF, and F0 becomes E0.
  if (in_range(c, 0xC0, 0xEF)) return static_cast<unsigned char>(c - 0x40);
  if (c >= 0xF0) return static_cast<unsigned char>(c - 0x10);
  if (c == 0xA8) return 0xF0;
  if (c == 0xB8) return 0xF1;
  return c;
}

unsigned char _ruoemtoansi(int ch) {
  const unsigned char c = byte_of(ch);
  // Reverses the two letter blocks of _ruansitooem. The typographic marks do not come back: once
  // 93 has become a plain quotation mark, it stays one.
  if (in_range(c, 0x80, 0xAF)) return static_cast<unsigned char>(c + 0x40);
  if (in_range(c, 0xE0, 0xEF)) return static_cast<unsigned char>(c + 0x10);
  if (c == 0xF0) return 0xA8;
  if (c == 0xF1) return 0xB8;
  return box_drawing_rule(c);
}

unsigned char _ansitooem(int ch) {
  const unsigned char c = byte_of(ch);
  unsigned char out;
  if (ansi_punct_rule(c, out)) return out;
  // Letters outside the pair table pass through with their ANSI code. The oe ligature is in the
  // table but keeps its code, since row 17 is the same in both tables.
  if (pair_convert(ansi_accent_pairs, oem_accent_pairs, c, out)) return out;
  return c;
}

unsigned char _oemtoansi(int ch) {
  const unsigned char c = byte_of(ch);
  unsigned char out;
  // The letters must be tried before the box-drawing rule: B7, the capital a grave, and six other
  // accented capitals lie in B0-DF and would become plus signs.
  if (pair_convert(oem_accent_pairs, ansi_accent_pairs, c, out)) return out;
  return box_drawing_rule(c);
}

unsigned char _ansitokoi8(int ch) {
  const unsigned char c = byte_of(ch);
  unsigned char out;
  if (ansi_punct_rule(c, out)) return out;
  if (ru_row_convert(&ru_code_row::ansi, &ru_code_row::koi8, c, out)) return out;
  return c;
}

unsigned char _koi8toansi(int ch) {
  const unsigned char c = byte_of(ch);
  unsigned char out;
  // The table must come first, since KOI8 letters share bytes with the box-drawing rule: C4 is a
  // letter and becomes E4, where the rule would make it a hyphen.
  if (ru_row_convert(&ru_code_row::koi8, &ru_code_row::ansi, c, out)) return out;
  return box_drawing_rule(c);
}

unsigned char _oemtokoi8(int ch) {
  const unsigned char c = byte_of(ch);
  unsigned char out;
  // Between OEM and KOI8 neither the punctuation nor the box-drawing rule applies, so a byte
  // outside the table keeps its value. The same holds between OEM and ISO.
  return ru_row_convert(&ru_code_row::oem, &ru_code_row::koi8, c, out) ? out : c;
}

unsigned char _koi8tooem(int ch) {
  const unsigned char c = byte_of(ch);
  unsigned char out;
  return ru_row_convert(&ru_code_row::koi8, &ru_code_row::oem, c, out) ? out : c;
}

unsigned char _ansitoiso(int ch) {
  const unsigned char c = byte_of(ch);
  unsigned char out;
  if (ansi_punct_rule(c, out)) return out;
  if (ru_row_convert(&ru_code_row::ansi, &ru_code_row::iso, c, out)) return out;
  return c;
}

unsigned char _isotoansi(int ch) {
  const unsigned char c = byte_of(ch);
  unsigned char out;
  // As with KOI8, letters go first: the ISO capitals fill B0-CF, so B3 must become C3 here before
  // the box-drawing rule could make it a colon.
  if (ru_row_convert(&ru_code_row::iso, &ru_code_row::ansi, c, out)) return out;
  return box_drawing_rule(c);
}

unsigned char _oemtoiso(int ch) {
  const unsigned char c = byte_of(ch);
  unsigned char out;
  return ru_row_convert(&ru_code_row::oem, &ru_code_row::iso, c, out) ? out : c;
}

unsigned char _isotooem(int ch) {
  const unsigned char c = byte_of(ch);
  unsigned char out;
  return ru_row_convert(&ru_code_row::iso, &ru_code_row::oem, c, out) ? out : c;
}

// Mac capitals 80-9F already sit where code page 866 has them.
unsigned char _mactooem(int ch) {
  const unsigned char c = byte_of(ch);
  // The small letters are contiguous from E0 to FE and split into the two OEM blocks: EF becomes
  // AF, and F0 becomes E0. The last one sits apart at DF and is handled on its own.
  if (in_range(c, 0xE0, 0xEF)) return static_cast<unsigned char>(c - 0x40);
  if (in_range(c, 0xF0, 0xFE)) return static_cast<unsigned char>(c - 0x10);
  if (c == 0xDF) return 0xEF;
  if (c == 0xDD) return 0xF0;
  if (c == 0xDE) return 0xF1;
  return c;
}

unsigned char _oemtomac(int ch) {
  const unsigned char c = byte_of(ch);
  if (in_range(c, 0xA0, 0xAF)) return static_cast<unsigned char>(c + 0x40);
  // Stops at EE because the last small letter does not go to FF but to DF, the place _mactooem
  // reads it from.
  if (in_range(c, 0xE0, 0xEE)) return static_cast<unsigned char>(c + 0x10);
  if (c == 0xEF) return 0xDF;
  if (c == 0xF0) return 0xDD;
  if (c == 0xF1) return 0xDE;
  return c;
}

// String converters -------------------------------------------------------------------

char* strruansitooem(const char* src, char* dst) { return convert_string(src, dst, _ruansitooem); }
char* strruoemtoansi(const char* src, char* dst) { return convert_string(src, dst, _ruoemtoansi); }
char* stransitooem(const char* src, char* dst) { return convert_string(src, dst, _ansitooem); }
char* stroemtoansi(const char* src, char* dst) { return convert_string(src, dst, _oemtoansi); }
char* stransitokoi8(const char* src, char* dst) { return convert_string(src, dst, _ansitokoi8); }
char* strkoi8toansi(const char* src, char* dst) { return convert_string(src, dst, _koi8toansi); }
char* stroemtokoi8(const char* src, char* dst) { return convert_string(src, dst, _oemtokoi8); }
char* strkoi8tooem(const char* src, char* dst) { return convert_string(src, dst, _koi8tooem); }
char* stransitoiso(const char* src, char* dst) { return convert_string(src, dst, _ansitoiso); }
char* strisotoansi(const char* src, char* dst) { return convert_string(src, dst, _isotoansi); }
char* stroemtoiso(const char* src, char* dst) { return convert_string(src, dst, _oemtoiso); }
char* strisotooem(const char* src, char* dst) { return convert_string(src, dst, _isotooem); }
char* strmactooem(const char* src, char* dst) { return convert_string(src, dst, _mactooem); }
// Does the same as strmactooem, since the one Mac mapping covers Russian letters; the same goes
// for the pair in the other direction.
char* strrumactooem(const char* src, char* dst) { return convert_string(src, dst, _mactooem); }
char* stroemtomac(const char* src, char* dst) { return convert_string(src, dst, _oemtomac); }
char* strruoemtomac(const char* src, char* dst) { return convert_string(src, dst, _oemtomac); }

// Special letters ---------------------------------------------------------------------

void zq_codr_oem_ee(char* text) { replace_letter(text, 0xF1, '\xA5'); }
void zq_codr_ansi_ee(char* text) { replace_letter(text, 0xB8, '\xE5'); }
// Meant for Western text: in Russian OEM text E1 is an ordinary consonant and would be expanded
// too. A word of six bytes with one sharp s becomes seven bytes, and the result is 1.
int16_t zq_codr_oem_ss(const char* src, char* dst) { return expand_letter(src, dst, 0xE1, "ss"); }
int16_t zq_codr_ansi_ss(const char* src, char* dst) { return expand_letter(src, dst, 0xDF, "ss"); }
// Expands the small ligature; the capital one, 8C, is copied as it is.
int16_t zq_codr_ansi_oe(const char* src, char* dst) { return expand_letter(src, dst, 0x9C, "oe"); }

}  // namespace pexora
