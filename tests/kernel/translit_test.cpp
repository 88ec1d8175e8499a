// Transliteration: English by sound into Cyrillic, Russian into Latin capitals, and the
// keyboard-layout and look-alike swaps, with their tables checked against iconv.
#include "kernel/translit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "kernel/charset.h"
#include "tests/support/code_pages.h"

namespace pexora {
namespace {

using testing_support::encode;

// Text in code page 866 from its Unicode letters.
std::string oem(const std::u32string& text) {
  // Each code point becomes exactly one byte, so a letter's position in the Unicode text is also
  // its byte position in the result. The table tests below rely on that when they index by row.
  std::string s;
  for (char32_t c : text) s += static_cast<char>(encode("CP866", c));
  return s;
}

// The order matters to the callers: positions 0 to 31 are the capitals U+0410 to U+042F and
// positions 32 to 63 their small letters, so a letter and its other case are 32 apart. U+0401 and
// U+0451 lie outside this range and are therefore absent.
std::string russian_alphabet() {
  std::u32string s;
  for (char32_t c = 0x410; c < 0x450; ++c) s += c;
  return oem(s);
}

// --- Tables -----------------------------------------------------------------------------

TEST(TranslitTables, KeyboardRows) {
  // ASSERT rather than EXPECT, because the loop below indexes 66 rows and must not start when the
  // table has another size.
  ASSERT_EQ(keyboard_key_rows, 66);
  // The 33 unshifted keys come first and the same 33 keys with shift follow, so rows r and r + 33
  // are one physical key. The Cyrillic text keeps the same order.
  const std::string latin = "qwertyuiop[]asdfghjkl;'zxcvbnm,.`QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>~";
  const std::string cyrillic =
      oem(U"\u0439\u0446\u0443\u043A\u0435\u043D\u0433\u0448\u0449\u0437\u0445\u044A"
          U"\u0444\u044B\u0432\u0430\u043F\u0440\u043E\u043B\u0434\u0436\u044D"
          U"\u044F\u0447\u0441\u043C\u0438\u0442\u044C\u0431\u044E\u0451"
          U"\u0419\u0426\u0423\u041A\u0415\u041D\u0413\u0428\u0429\u0417\u0425\u042A"
          U"\u0424\u042B\u0412\u0410\u041F\u0420\u041E\u041B\u0414\u0416\u042D"
          U"\u042F\u0427\u0421\u041C\u0418\u0422\u042C\u0411\u042E\u0401");
  ASSERT_EQ(latin.size(), 66u);
  ASSERT_EQ(cyrillic.size(), 66u);
  for (int r = 0; r < 66; ++r) {
    EXPECT_EQ(keyboard_keys[r].latin, static_cast<unsigned char>(latin[r])) << r + 1;
    EXPECT_EQ(keyboard_keys[r].cyrillic, static_cast<unsigned char>(cyrillic[r])) << r + 1;
  }
}

// The 12 small pairs come before the 12 capital pairs, but the halves are not case copies of each
// other. Small n stands for U+043F, whereas capital H stands for U+041D, because the pairing goes
// by shape and not by sound.
TEST(TranslitTables, LookAlikeRows) {
  ASSERT_EQ(lookalike_rows, 24);
  const std::string latin = "abeukmonpcyxABEUKMHOPCYX";
  const std::string cyrillic =
      oem(U"\u0430\u0432\u0435\u0438\u043A\u043C\u043E\u043F\u0440\u0441\u0443\u0445"
          U"\u0410\u0412\u0415\u0418\u041A\u041C\u041D\u041E\u0420\u0421\u0423\u0425");
  for (int r = 0; r < 24; ++r) {
    EXPECT_EQ(lookalike_pairs[r].latin, static_cast<unsigned char>(latin[r])) << r + 1;
    EXPECT_EQ(lookalike_pairs[r].cyrillic, static_cast<unsigned char>(cyrillic[r])) << r + 1;
  }
}

// Indexed by a capital's position in russian_alphabet. Several letters share a form, for example
// U+0416, U+0419, U+042A and U+042C all give J, so the Latin text cannot be turned back into the
// Russian one.
const char* const capital_forms[32] = {"A", "B",  "V",  "G",  "D", "E", "J", "Z", "I",  "J", "K",
                                       "L", "M",  "N",  "O",  "P", "R", "S", "T", "U",  "F", "H",
                                       "C", "CH", "SH", "SC", "J", "Y", "J", "E", "IU", "YA"};

// Rows 0 to 31 follow the alphabet and row 48 is the line feed. Rows 32 to 47 are not compared
// here; the forms of punctuation are checked by their output in TranslitLatin.EveryByte.
TEST(TranslitTables, LatinForms) {
  ASSERT_EQ(latin_form_rows, 49);
  const std::string capitals = russian_alphabet().substr(0, 32);
  for (int r = 0; r < 32; ++r) {
    EXPECT_EQ(latin_forms[r].ch, static_cast<unsigned char>(capitals[r])) << r + 1;
    EXPECT_STREQ(latin_forms[r].form, capital_forms[r]) << r + 1;
  }
  EXPECT_EQ(latin_forms[48].ch, '\n');
  EXPECT_STREQ(latin_forms[48].form, "\n");
}

// --- Vowels -----------------------------------------------------------------------------

TEST(TranslitVowels, EveryByte) {
  // The order of this string sets the expected numbers: isvowel gives the letter's place counted
  // from 1, so a is 1, y is 6, A is 7 and Y is 12. The end of a word counts as a vowel too, with
  // 13.
  const std::string english = "aeiouyAEIOUY";
  const std::string russian_capitals = oem(U"\u0410\u0415\u0418\u041E\u0423\u042B");
  const std::string alphabet = russian_alphabet();
  for (int b = 0; b < 256; ++b) {
    const size_t at = english.find(static_cast<char>(b));
    const int expected = b == 0 ? 13 : at == std::string::npos ? 0 : static_cast<int>(at) + 1;
    EXPECT_EQ(isvowel(b), expected) << b;

    // A small letter counts as its capital.
    const size_t letter = alphabet.find(static_cast<char>(b));
    // Small letters sit 32 places after their capitals, so U+044B at position 59 becomes U+042B at
    // position 27, which is in the vowel list. A byte outside the alphabet stays as it is and is
    // looked up unchanged.
    char capital = static_cast<char>(b);
    if (b != 0 && letter != std::string::npos && letter >= 32) capital = alphabet[letter - 32];
    const bool vowel = b == 0 || (b >= 0x80 && russian_capitals.find(capital) != std::string::npos);
    EXPECT_EQ(isrvowel(b), vowel ? 1 : 0) << b;
  }
  // The Russian vowel set holds six letters, so U+044F and U+0451 count as consonants here. These
  // lines fix that apart from the computed expectation above.
  EXPECT_EQ(isrvowel(encode("CP866", U'\u044F')), 0);
  EXPECT_EQ(isrvowel(encode("CP866", U'\u0451')), 0);
  EXPECT_EQ(isrvowel('a'), 0);
}

// --- Transliteration --------------------------------------------------------------------

struct xlit_case {
  const char* word;
  // Nonzero carries capitals over and 0 gives small letters throughout. With 1, the J of JOHN
  // becomes two capitals, while the A of MAry becomes a capital followed by a small letter.
  int16_t keep_case;
  std::u32string expected;
};

// The rows cover whole words and their neighbours: "the" alone vanishes, and in "the table" the
// blank after it still comes out, so the result starts with a blank. Digits, blanks and hyphens
// are copied, and the word after them starts its own context.
TEST(TranslitXliterate, WordsBySound) {
  // clang-format off
  const xlit_case cases[] = {
      {"the", 0, U""},
      {"Smith", 1, U"\u0421\u043C\u0438\u0442"},
      {"Smith", 0, U"\u0441\u043C\u0438\u0442"},
      {"Mary", 0, U"\u043C\u0435\u0439\u0440\u0438"},
      {"table", 0, U"\u0442\u0435\u0439\u0431\u043B"},
      {"Kate", 0, U"\u043A\u0435\u0439\u0442"},
      {"new", 0, U"\u043D\u044C\u044E"},
      {"York", 0, U"\u0439\u043E\u0440\u043A"},
      {"city", 0, U"\u0441\u0430\u0439\u0442\u0438"},
      {"JOHN", 1, U"\u0414\u0416\u041E\u0425\u041D"},
      {"MAry", 1, U"\u041C\u0415\u0439\u0440\u0438"},
      {"Mary Ann", 0, U"\u043C\u0435\u0439\u0440\u0438 \u0430\u043D\u043D"},
      {"the table", 0, U" \u0442\u0435\u0439\u0431\u043B"},
      {"a1-b", 1, U"\u04301-\u0431"},
      {"A-B", 1, U"\u0410-\u0411"},
      // Context rules.
      {"back", 0, U"\u0431\u0430\u043A"},
      {"rain", 0, U"\u0440\u0435\u0439\u043D"},
      {"air", 0, U"\u0435\u0430\u0440"},
      {"law", 0, U"\u043B\u043E"},
      {"day", 0, U"\u0434\u0435\u0439"},
      {"cake", 0, U"\u043A\u0435\u0439\u043A"},
      {"child", 0, U"\u0447\u0430\u0439\u043B\u0434"},
      {"kind", 0, U"\u043A\u0430\u0439\u043D\u0434"},
      {"see", 0, U"\u0441\u0438"},
      {"dear", 0, U"\u0434\u0438\u0430\u0440"},
      {"makes", 0, U"\u043C\u0435\u0439\u043A\u0437"},
      {"knee", 0, U"\u043D\u0438"},
      {"phone", 0, U"\u0444\u043E\u0443\u043D"},
      {"could", 0, U"\u043A\u043E\u0443\u043B\u0434"},
      {"old", 0, U"\u043E\u043B\u0434"},
      {"food", 0, U"\u0444\u0443\u0434"},
      {"door", 0, U"\u0434\u0443\u0430\u0440"},
      {"out", 0, U"\u0430\u0443\u0442"},
      {"our", 0, U"\u0430\u0430\u0440"},
      {"other", 0, U"\u043E\u0437\u0435\u0440"},
      {"with", 0, U"\u0443\u0438\u0442"},
      {"cute", 0, U"\u043A\u044C\u0443\u0442"},
      {"wrong", 0, U"\u0440\u043E\u043D\u0433"},
      {"what", 0, U"\u0443\u0430\u0442"},
      {"yes", 0, U"\u0439\u0435\u0441"},
      {"my", 0, U"\u043C\u0438"},
      {"light", 0, U"\u043B\u0438\u0445\u0442"},
      // Letter groups spelt in Cyrillic.
      {"bridge", 0, U"\u0431\u0440\u0438\u0434\u0436"},
      {"gym", 0, U"\u0434\u0436\u0438\u043C"},
      {"jam", 0, U"\u0434\u0436\u0430\u043C"},
      {"boat", 0, U"\u0431\u043E\u0443\u0442"},
      {"boar", 0, U"\u0431\u043E\u0440"},
      {"ought", 0, U"\u043E\u0443\u0445\u0442"},
      {"fruit", 0, U"\u0444\u0440\u0443\u0442"},
      {"ship", 0, U"\u0448\u0438\u043F"},
      {"question", 0, U"\u043A\u0443\u0435\u0441\u0447\u043D"},
      {"mission", 0, U"\u043C\u0438\u0448\u043D"},
      {"vision", 0, U"\u0432\u0438\u0436\u043D"},
      {"mansion", 0, U"\u043C\u0430\u043D\u0448\u043D"},
      {"watch", 0, U"\u0443\u043E\u0447"},
      {"nation", 0, U"\u043D\u0430\u0448\u043D"},
      {"box", 0, U"\u0431\u043E\u043A\u0441"},
      {"anxious", 0, U"\u0430\u043D\u043A\u0448\u0435\u0441"},
      {"ewe", 0, U"\u044E\u0435"},
      {"Ewe", 1, U"\u042E\u0435"},
  };
  // clang-format on
  for (const xlit_case& c : cases) {
    char out[64];
    // The filler makes a missing terminator show up as extra x characters in the comparison. This
    // matters most for "the", whose result is an empty string that still needs its NUL.
    std::memset(out, 'x', sizeof out);
    // An exact-size copy: the look-ahead must stop at the NUL.
    auto word = std::make_unique<char[]>(std::strlen(c.word) + 1);
    std::memcpy(word.get(), c.word, std::strlen(c.word) + 1);
    // The returned pointer is the position of the terminating NUL, which lets a caller go on
    // writing there without measuring the text.
    char* end = xliterate(out, word.get(), c.keep_case);
    const std::string expected = oem(c.expected);
    EXPECT_EQ(std::string(out), expected) << c.word;
    EXPECT_EQ(end, out + expected.size()) << c.word;
  }
}

// An empty or null source leaves the output bytes alone, not even ending them with a NUL. That
// differs from the word "the", which writes an empty string, and from strlatx, which does so for a
// null source.
TEST(TranslitXliterate, NothingToDo) {
  char out[4] = "xyz";
  EXPECT_EQ(xliterate(out, "", 1), out);
  EXPECT_STREQ(out, "xyz");
  EXPECT_EQ(xliterate(out, nullptr, 1), out);
  EXPECT_STREQ(out, "xyz");
  EXPECT_EQ(xliterate(nullptr, "abc", 1), nullptr);
}

// xliterate_letter looks at one position, writes its Cyrillic piece and returns how many source
// letters that piece used up. In "bridge" position 2 takes one letter, and position 3 takes the
// three letters "dge" as one group, which ends the word. A silent letter, such as the e of "cake",
// still counts 1 with an empty piece. "Ought" shows that the piece comes back small even for a
// capital.
TEST(TranslitXliterate, LetterCounts) {
  struct letter_case {
    int position;
    const char* word;
    int16_t count;
    std::u32string piece;
  };
  // clang-format off
  const letter_case cases[] = {
      {0, "the", 3, U""},
      {0, "the end", 3, U""},
      {0, "then", 2, U"\u0442"},
      {3, "question", 5, U"\u0441\u0447\u043D"},
      {2, "anxious", 5, U"\u043A\u0448\u0435\u0441"},
      {2, "bridge", 1, U"\u0438"},
      {3, "bridge", 3, U"\u0434\u0436"},
      {0, "Ought", 1, U"\u043E"},
      {0, "1", 1, U"1"},
      {3, "cake", 1, U""},
      {3, "cakes", 2, U"\u0437"},
  };
  // clang-format on
  for (const letter_case& c : cases) {
    char piece[8];
    std::memset(piece, 'x', sizeof piece);
    EXPECT_EQ(xliterate_letter(c.position, c.word, c.word[c.position], piece), c.count)
        << c.word << " at " << c.position;
    EXPECT_EQ(std::string(piece), oem(c.piece)) << c.word << " at " << c.position;
  }
  char piece[8];
  // Without a word there is no context, so the letter passed separately decides the piece. The
  // piece pointer may be null as well, and the count is still returned.
  EXPECT_EQ(xliterate_letter(0, nullptr, 'x', piece), 1);
  EXPECT_EQ(std::string(piece), oem(U"\u043A\u0441"));
  EXPECT_EQ(xliterate_letter(0, "a", 'a', nullptr), 1);
}

// --- Latin capitals ---------------------------------------------------------------------

std::string latin_form_of(int b) {
  if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9')) {
    return std::string(1, static_cast<char>(b));
  }
  const std::string alphabet = russian_alphabet();
  const size_t at = alphabet.find(static_cast<char>(b));
  // The remainder folds the case: U+0438 is at position 40, and 40 % 32 = 8 selects I.
  if (b >= 0x80 && at != std::string::npos) return capital_forms[at % 32];
  switch (b) {
    case ';':
      return ",";
    case '<':
    case '[':
      return "(";
    case '>':
    case ']':
      return ")";
    case '@':
      return "::";
    case '{':
    case '}':
    case ' ':
    case ',':
    case '.':
    case '(':
    case ')':
    case '+':
    case '-':
    case ':':
    case '\n':
      return std::string(1, static_cast<char>(b));
    // Bytes without a form disappear from the output, among them the tab, the carriage return, the
    // exclamation mark and U+0451.
    default:
      return "";
  }
}

TEST(TranslitLatin, EveryByte) {
  // Starts at 1 because a byte 0 would be the end of the source string and not a character in it.
  for (int b = 1; b < 256; ++b) {
    const char src[2] = {static_cast<char>(b), '\0'};
    char dst[8];
    std::memset(dst, 'x', sizeof dst);
    char* end = strlatx(src, dst);
    const std::string expected = latin_form_of(b);
    EXPECT_EQ(std::string(dst), expected) << b;
    EXPECT_EQ(end, dst + expected.size()) << b;
  }
}

TEST(TranslitLatin, Texts) {
  struct latx_case {
    std::string src;
    std::string expected;
  };
  // One source letter may give two characters: U+0429 followed by U+0438 becomes SCI. The second
  // row loses its first letter, since U+0451 has no form, and keeps J for the second.
  const latx_case cases[] = {
      {oem(U"\u041F\u0440\u0438\u0432\u0435\u0442, \u043C\u0438\u0440!"), "PRIVET, MIR"},
      {oem(U"\u0451\u0436"), "J"},
      {"@", "::"},
      {oem(U"\u0429\u0438 \u0438 \u044F\u0431\u043B\u043E\u043A\u043E.\n"), "SCI I YABLOKO.\n"},
      {"a\tb\r\n", "ab\n"},
      {"", ""},
  };
  for (const latx_case& c : cases) {
    char dst[64];
    char* end = strlatx(c.src.c_str(), dst);
    EXPECT_EQ(std::string(dst), c.expected);
    EXPECT_EQ(end, dst + c.expected.size());
  }
  // A null source still ends the output with a NUL, so old text does not survive. A null output
  // gives null back.
  char dst[4] = "xyz";
  EXPECT_EQ(strlatx(nullptr, dst), dst);
  EXPECT_STREQ(dst, "");
  EXPECT_EQ(strlatx("a", nullptr), nullptr);
  char one[4];
  // 0x99 is U+0429 in code page 866. The single-character form also ends its output, which is why
  // a dropped character gives an empty string and returns the start.
  EXPECT_EQ(strlatx_char(0x99, one), one + 2);
  EXPECT_STREQ(one, "SC");
  EXPECT_EQ(strlatx_char('!', one), one);
  EXPECT_STREQ(one, "");
}

// --- Keyboard layout --------------------------------------------------------------------

TEST(TranslitKeyboard, SwapsBothWays) {
  char text[16];
  std::strcpy(text, oem(U"\u0439\u0446\u0443\u043A\u0435\u043D").c_str());
  EXPECT_EQ(strlatcase(text), text + 6);
  EXPECT_STREQ(text, "qwerty");

  char keys[] = "`~";
  EXPECT_EQ(strruscase(keys), keys + 2);
  EXPECT_EQ(std::string(keys), oem(U"\u0451\u0401"));

  // Every byte: exactly the 66 keys change, and each swap undoes the other.
  int latin_changed = 0;
  int cyrillic_changed = 0;
  for (int b = 1; b < 256; ++b) {
    // A byte that is not on one of the swapped keys comes back unchanged, so a difference marks a
    // table row. The counts catch a key that is lost, and the round trip catches two keys that
    // lead to the same letter.
    if (ru_key_of(b) != b) {
      ++latin_changed;
      EXPECT_EQ(lat_key_of(ru_key_of(b)), b) << b;
    }
    if (lat_key_of(b) != b) {
      ++cyrillic_changed;
      EXPECT_EQ(ru_key_of(lat_key_of(b)), b) << b;
    }
  }
  EXPECT_EQ(latin_changed, 66);
  EXPECT_EQ(cyrillic_changed, 66);

  char mixed[] = "a1 ";
  EXPECT_EQ(strruscase(mixed), mixed + 3);
  EXPECT_EQ(std::string(mixed), oem(U"\u0444") + "1 ");
  EXPECT_EQ(strlatcase(nullptr), nullptr);
  EXPECT_EQ(strruscase(nullptr), nullptr);
}

// --- Look-alike letters -----------------------------------------------------------------

TEST(TranslitLookAlike, SwapsUpToTheStop) {
  const std::string crow = oem(U"\u0412\u041E\u0420\u041E\u041D\u0410");
  char text[32];
  std::strcpy(text, crow.c_str());
  // A stop of 0 converts up to the end of the string. The result is the position where the
  // conversion ended, here the terminating NUL.
  EXPECT_EQ(strlat(text, 0), text + 6);
  EXPECT_STREQ(text, "BOPOHA");

  const std::string world = oem(U"\u043C\u0438\u0440");
  std::strcpy(text, (crow + " " + world).c_str());
  // With a blank as the stop, the returned pointer is the blank itself at offset 6, and the second
  // word keeps its Cyrillic letters although some of them have look-alikes.
  EXPECT_EQ(strlat(text, ' '), text + 6);
  EXPECT_EQ(std::string(text), "BOPOHA " + world);

  std::strcpy(text, "nupyx t");
  // The letter t has no partner in the table and passes through, as does the blank.
  EXPECT_EQ(strrus(text, 0), text + 7);
  EXPECT_EQ(std::string(text), oem(U"\u043F\u0438\u0440\u0443\u0445") + " t");

  std::strcpy(text, "ab");
  EXPECT_EQ(strrus(text, '!'), text + 2);  // a stop that never comes
  EXPECT_EQ(std::string(text), oem(U"\u0430\u0432"));
  std::strcpy(text, "-ab");
  // The stop is tested before the first character is converted, so a text that begins with it is
  // left whole.
  EXPECT_EQ(strrus(text, '-'), text);
  EXPECT_STREQ(text, "-ab");

  for (int b = 1; b < 256; ++b) {
    if (ru_lookalike_of(b) != b) {
      EXPECT_EQ(lat_lookalike_of(ru_lookalike_of(b)), b) << b;
    }
  }
  EXPECT_EQ(ru_lookalike_of('t'), 't');
  EXPECT_EQ(strlat(nullptr, 0), nullptr);
  EXPECT_EQ(strrus(nullptr, 0), nullptr);
}

}  // namespace
}  // namespace pexora
