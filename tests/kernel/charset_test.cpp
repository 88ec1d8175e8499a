// Character classes, case mappings, alphabets and code-page converters: tables checked
// against the system's iconv, tests swept over all 256 byte values.
#include "kernel/charset.h"
#include "tests/support/code_pages.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace pexora {
namespace {

using testing_support::decode;
using testing_support::encode;

// Builds test data in code page 866 from code points, so expected strings further down can be
// written as Unicode escapes. Each code point gives exactly one byte; the cast makes bytes from
// 0x80 up negative where char is signed, so callers cast back to unsigned char before comparing
// numbers.
std::string oem_of(const std::u32string& text) {
  std::string s;
  for (char32_t c : text) s += static_cast<char>(encode("CP866", c));
  return s;
}

// The 66 Russian letters: A..YA, a..ya, YO, yo.
std::u32string russian_letters() {
  // The order matters to callers that index the result: capitals at 0..31, their small letters 32
  // places later at 32..63, then YO at 64 and yo at 65. The case test pairs letters by these
  // positions, and the row test expects the code table in the same order.
  std::u32string s;
  for (char32_t c = 0x410; c < 0x450; ++c) s += c;
  s += U'\u0401';
  s += U'\u0451';
  return s;
}

// YO (U+0401) and yo (U+0451) lie outside the unbroken run U+0410..U+044F, so they need tests of
// their own.
bool is_russian_letter(char32_t c) { return (c >= 0x410 && c < 0x450) || c == 0x401 || c == 0x451; }

// Both bounds are inclusive: in(b, 0xA0, 0xAF) accepts 0xA0 as well as 0xAF. The expected rules
// below are written as such ranges.
bool in(unsigned b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; }

// Tells whether a byte stands in the lower column, the upper column or either one of a pair table.
// It stops after the 17 real rows: the 18th is the zero row that ends the table, and reading it
// would make byte 0 count as a letter.
bool in_pair_column(const accent_pair* table, unsigned b, bool lower, bool upper) {
  for (int r = 0; r < 17; ++r) {
    if ((lower && table[r].lower == b) || (upper && table[r].upper == b)) return true;
  }
  return false;
}

// --- Tables -----------------------------------------------------------------------------

TEST(CharsetTables, AccentPairsAreTheCodePageLetters) {
  for (const accent_pair* table : {ansi_accent_pairs, oem_accent_pairs}) {
    // Counts the rows before the first one with both codes zero. 17 out of 18 means that the last
    // row is the terminator and that no zero row cuts the table short earlier.
    int rows = 0;
    while (rows < accent_pair_rows && (table[rows].lower || table[rows].upper)) ++rows;
    EXPECT_EQ(rows, 17);
    EXPECT_EQ(accent_pair_rows, 18);
  }
  // Rows 1..16: the same letter in Windows-1252 and code page 850.
  for (int r = 0; r < 16; ++r) {
    SCOPED_TRACE(r + 1);
    const char32_t lower = decode("CP1252", ansi_accent_pairs[r].lower);
    const char32_t upper = decode("CP1252", ansi_accent_pairs[r].upper);
    EXPECT_EQ(decode("CP850", oem_accent_pairs[r].lower), lower);
    EXPECT_EQ(decode("CP850", oem_accent_pairs[r].upper), upper);
    // In Windows-1252 the first 15 pairs differ by 0x20, as in 0xE0 and 0xC0. The 16th row is the
    // sharp s, which has no capital in these code pages and so stands in both columns.
    if (r < 15) {
      EXPECT_EQ(lower - 0x20, upper);
    } else {
      EXPECT_EQ(lower, U'\u00DF');
      EXPECT_EQ(upper, U'\u00DF');
    }
  }
  // Row 17: oe and OE keep their Windows-1252 codes in both tables.
  EXPECT_EQ(decode("CP1252", ansi_accent_pairs[16].lower), U'\u0153');
  EXPECT_EQ(decode("CP1252", ansi_accent_pairs[16].upper), U'\u0152');
  // Code page 850 has no oe ligature, so these two codes cannot be checked by decoding and are
  // compared as numbers. Since 0x8C is also the code of small i-circumflex in page 850, that byte
  // occurs in both columns of the OEM table.
  EXPECT_EQ(oem_accent_pairs[16].lower, 0x9C);
  EXPECT_EQ(oem_accent_pairs[16].upper, 0x8C);
}

TEST(CharsetTables, WesternAlphabetInOrder) {
  // Dictionary order with accented letters right after their base letter. A letter's position here
  // is its number: oe is 27 and the sharp s is 32, the two values that the numbering test checks
  // by hand.
  const std::u32string letters =
      U"a\u00E0\u00E2\u00E4bc\u00E7de\u00E8\u00E9\u00EA\u00EBfghi\u00EE\u00EFjklmno\u00F4\u00F6"
      U"\u0153pqrs\u00DFtu\u00F9\u00FB\u00FCvwxyz";
  ASSERT_EQ(letters.size(), 43u);
  ASSERT_EQ(lat_oem_abc_size, 43);
  for (int i = 0; i < 43; ++i) {
    SCOPED_TRACE(i);
    // The oe ligature does not exist in code page 850, so encode cannot supply its code. The
    // alphabet uses 0x9C, the same code as the lower column of the OEM pair table.
    if (letters[i] == U'\u0153') {
      EXPECT_EQ(lat_oem_abc[i], 0x9C);
    } else {
      EXPECT_EQ(lat_oem_abc[i], encode("CP850", letters[i]));
    }
  }
}

TEST(CharsetTables, RussianRowsAreTheCodePagePositions) {
  const std::u32string letters = russian_letters();
  ASSERT_EQ(letters.size(), 66u);
  // 66 letters and one closing row of zeros.
  ASSERT_EQ(ru_code_row_count, 67);
  for (int r = 0; r < 66; ++r) {
    SCOPED_TRACE(r + 1);
    EXPECT_EQ(ru_code_rows[r].oem, encode("CP866", letters[r]));
    EXPECT_EQ(ru_code_rows[r].ansi, encode("CP1251", letters[r]));
    EXPECT_EQ(ru_code_rows[r].koi8, encode("KOI8-R", letters[r]));
    EXPECT_EQ(ru_code_rows[r].iso, encode("ISO-8859-5", letters[r]));
  }
  const ru_code_row& end = ru_code_rows[66];
  // The OR of the four codes is zero just when all four are zero, so one comparison covers the
  // whole closing row.
  EXPECT_EQ(end.oem | end.ansi | end.koi8 | end.iso, 0);
}

TEST(CharsetTables, VowelAndConsonantSets) {
  EXPECT_STREQ(GetDeVowel(),
               "aeiouy"
               "\x84"
               "\x81"
               "\x94");
  EXPECT_STREQ(GetEnVowel(), "aeiouy");
  EXPECT_STREQ(GetDeConsonant(), "bcdfghjklmnpqrstvwxz");
  // Comparing two character pointers with EXPECT_EQ compares addresses, not text: both languages
  // must return the very same string. Giving English a separate copy with equal contents would
  // fail here.
  EXPECT_EQ(GetEnConsonant(), GetDeConsonant());
  // The two Russian sets follow their own division: short i and the soft sign count as vowels, the
  // hard sign as a consonant. With 11 and 21 members they cover the 32 small letters a..ya once
  // each, while yo is in neither.
  EXPECT_EQ(GetRuVowel(), oem_of(U"\u0439\u044C\u0430\u0435\u0438\u043E\u0443\u044D\u044E\u044F\u044B"));
  EXPECT_EQ(GetRuConsonant(), oem_of(U"\u0431\u0432\u0433\u0434\u0436\u0437\u043A\u043B\u043C\u043D"
                                     U"\u043F\u0440\u0441\u0442\u0444\u0445\u0446\u0447\u0448\u0449\u044A"));
}

// --- Letter numbering -------------------------------------------------------------------

TEST(CharsetAlphabet, WesternNumbering) {
  // The two functions are inverses for the numbers 0..42. Outside that range the number-to-letter
  // direction returns 0, and the letter-to-number direction answers 43, the alphabet size, for a
  // byte that is not in the alphabet.
  for (int n = 0; n < 43; ++n) {
    EXPECT_EQ(lat_oem_abc_index(lat_oem_index_abc(n)), n);
  }
  EXPECT_EQ(lat_oem_index_abc(-1), 0);
  EXPECT_EQ(lat_oem_index_abc(43), 0);
  int members = 0;
  for (int b = 0; b < 256; ++b) {
    // Counting the bytes that do not get 43 shows that nothing beyond the 43 letters is accepted.
    // Capitals are among the rejected bytes, so text has to be lowered before it is numbered.
    if (lat_oem_abc_index(b) != 43) ++members;
  }
  EXPECT_EQ(members, 43);
  EXPECT_EQ(lat_oem_abc_index(0), 43);
  EXPECT_EQ(lat_oem_abc_index('A'), 43);
  EXPECT_EQ(lat_oem_abc_index(0xE1), 32);
  EXPECT_EQ(lat_oem_abc_index(0x9C), 27);
}

TEST(CharsetAlphabet, RussianNumbering) {
  for (int b = 0; b < 256; ++b) {
    // Small letters of code page 866 come in two blocks, 0xA0..0xAF and 0xE0..0xEF, with box
    // drawing between them. They are numbered without a gap: 0xAF gives 15 and 0xE0 gives 16.
    // Whatever else comes in gives 32, and that includes capitals and yo.
    int expected = 32;
    if (in(b, 0xA0, 0xAF)) expected = b - 0xA0;
    if (in(b, 0xE0, 0xEF)) expected = b - 0xE0 + 16;
    EXPECT_EQ(ru_oem_abc_index(b), expected) << b;
  }
  EXPECT_EQ(ru_oem_abc_index(0xF0), 32);
  EXPECT_EQ(ru_oem_abc_index(0xF1), 32);
  // The sweep goes two numbers beyond each end, so -2, -1, 32 and 33 have to give 0. In particular
  // 32, the answer for a byte that is no letter, does not turn back into a letter.
  for (int n = -2; n < 34; ++n) {
    int expected = 0;
    if (n >= 0 && n <= 15) expected = 0xA0 + n;
    if (n >= 16 && n <= 31) expected = 0xE0 + n - 16;
    EXPECT_EQ(ru_oem_index_abc(n), expected) << n;
  }
}

// --- Class tests over every byte --------------------------------------------------------

struct class_case {
  const char* name;
  // The result is compared with exactly 1 or 0, so an implementation that returned some other
  // nonzero value for true would fail.
  int16_t (*test)(int);
  bool (*expected)(unsigned);
};

TEST(CharsetClasses, EveryByteFollowsTheRule) {
  // clang-format off
  const class_case cases[] = {
      {"_isupper", _isupper, [](unsigned b) { return in(b, 'A', 'Z'); }},
      {"_islower", _islower, [](unsigned b) { return in(b, 'a', 'z'); }},
      {"_iscntrl", _iscntrl, [](unsigned b) { return b <= 0x1F || b == 0x7F; }},
      {"_isalnum", _isalnum, [](unsigned b) { return in(b, '0', '9') || in(b, 'A', 'Z') || in(b, 'a', 'z'); }},
      {"_isalpha", _isalpha, [](unsigned b) { return in(b, 'A', 'Z') || in(b, 'a', 'z'); }},
      {"_isdigit", _isdigit, [](unsigned b) { return in(b, '0', '9'); }},
      {"_isxdigit", _isxdigit, [](unsigned b) { return in(b, '0', '9') || in(b, 'A', 'F') || in(b, 'a', 'f'); }},
      {"_isspace", _isspace, [](unsigned b) { return in(b, 0x09, 0x0D) || b == ' '; }},
      {"isansiupper", isansiupper,
       [](unsigned b) { return in(b, 'A', 'Z') || in_pair_column(ansi_accent_pairs, b, false, true); }},
      {"isansilower", isansilower,
       [](unsigned b) { return in(b, 'a', 'z') || in_pair_column(ansi_accent_pairs, b, true, false); }},
      {"isansialpha", isansialpha,
       [](unsigned b) {
         // Passing true for both columns accepts a letter of either case. The sharp s, which is in
         // both, is still one match.
         return in(b, 'A', 'Z') || in(b, 'a', 'z') || in_pair_column(ansi_accent_pairs, b, true, true);
       }},
      {"isansialnum", isansialnum,
       [](unsigned b) {
         return in(b, '0', '9') || in(b, 'A', 'Z') || in(b, 'a', 'z') ||
                in_pair_column(ansi_accent_pairs, b, true, true);
       }},
      {"isoemupper", isoemupper,
       [](unsigned b) { return in(b, 'A', 'Z') || in_pair_column(oem_accent_pairs, b, false, true); }},
      {"isoemlower", isoemlower,
       [](unsigned b) { return in(b, 'a', 'z') || in_pair_column(oem_accent_pairs, b, true, false); }},
      {"isoemalpha", isoemalpha,
       [](unsigned b) {
         return in(b, 'A', 'Z') || in(b, 'a', 'z') || in_pair_column(oem_accent_pairs, b, true, true);
       }},
      {"isoemalnum", isoemalnum,
       [](unsigned b) {
         return in(b, '0', '9') || in(b, 'A', 'Z') || in(b, 'a', 'z') ||
                in_pair_column(oem_accent_pairs, b, true, true);
       }},
      {"isruoemupper", isruoemupper, [](unsigned b) { return in(b, 0x80, 0x9F) || b == 0xF0; }},
      {"isruoemlower", isruoemlower, [](unsigned b) { return in(b, 0xA0, 0xAF) || in(b, 0xE0, 0xF1); }},
      {"isruoemalpha", isruoemalpha, [](unsigned b) { return in(b, 0x80, 0xAF) || in(b, 0xE0, 0xF1); }},
      {"isruoemalnum", isruoemalnum,
       [](unsigned b) { return in(b, '0', '9') || in(b, 0x80, 0xAF) || in(b, 0xE0, 0xF1); }},
      {"isruansiupper", isruansiupper, [](unsigned b) { return in(b, 0xC0, 0xDF) || b == 0xA8; }},
      {"isruansilower", isruansilower, [](unsigned b) { return in(b, 0xE0, 0xFF) || b == 0xB8; }},
      {"isruansialpha", isruansialpha, [](unsigned b) { return in(b, 0xC0, 0xFF) || b == 0xA8 || b == 0xB8; }},
      {"isruansialnum", isruansialnum,
       [](unsigned b) { return in(b, '0', '9') || in(b, 0xC0, 0xFF) || b == 0xA8 || b == 0xB8; }},
  };
  // clang-format on
  for (const class_case& c : cases) {
    for (unsigned b = 0; b < 256; ++b) {
      EXPECT_EQ(c.test(static_cast<int>(b)), c.expected(b) ? 1 : 0) << c.name << " of " << b;
    }
    // Only the low byte counts.
    for (unsigned b = 0; b < 256; ++b) {
      // Callers may pass a plain char that was sign-extended: 0xE9 then arrives as 0xE9 - 256 =
      // -23 and must be classified like 233. Subtracting 256 from each byte sweeps the whole range
      // -256..-1.
      EXPECT_EQ(c.test(static_cast<int>(b) - 256), c.test(static_cast<int>(b))) << c.name;
    }
  }
}

// The truth-value form takes a plain (signed) char as the byte it holds.
TEST(CharsetClasses, WhiteSpaceOfAChar) {
  for (unsigned b = 0; b < 256; ++b) {
    EXPECT_EQ(is_white(static_cast<char>(b)), in(b, 0x09, 0x0D) || b == ' ') << b;
  }
}

TEST(CharsetClasses, RussianClassesAgreeWithTheCodePages) {
  for (unsigned b = 0; b < 256; ++b) {
    const char32_t oem = decode("CP866", static_cast<unsigned char>(b));
    const char32_t ansi = decode("CP1251", static_cast<unsigned char>(b));
    // The class tests above restate the byte ranges by hand; here the same functions are held
    // against iconv, so a wrong range that was copied into both code and expectation would still
    // show up.
    EXPECT_EQ(isruoemalpha(b) != 0, is_russian_letter(oem)) << b;
    EXPECT_EQ(isruansialpha(b) != 0, is_russian_letter(ansi)) << b;
  }
}

// --- Case mappings over every byte ------------------------------------------------------

struct map_case {
  const char* name;
  unsigned char (*map)(int);
  unsigned (*expected)(unsigned);
};

// Looks in one column only, the one for the opposite case, and takes the first row that matches.
// Because 0x8C is in both OEM columns, the direction decides: to upper it is i-circumflex and
// gives 0xD7, to lower it is OE and gives 0x9C. A byte that is not found is returned unchanged.
unsigned pair_case(const accent_pair* table, unsigned b, bool to_upper) {
  for (int r = 0; r < 17; ++r) {
    if (to_upper && table[r].lower == b) return table[r].upper;
    if (!to_upper && table[r].upper == b) return table[r].lower;
  }
  return b;
}

TEST(CharsetCase, EveryByteFollowsTheRule) {
  // clang-format off
  const map_case cases[] = {
      {"toupper", toupper, [](unsigned b) { return in(b, 'a', 'z') ? b - 32 : b; }},
      {"tolower", tolower, [](unsigned b) { return in(b, 'A', 'Z') ? b + 32 : b; }},
      {"tooemupper", tooemupper,
       [](unsigned b) { return in(b, 'a', 'z') ? b - 32 : pair_case(oem_accent_pairs, b, true); }},
      {"tooemlower", tooemlower,
       [](unsigned b) { return in(b, 'A', 'Z') ? b + 32 : pair_case(oem_accent_pairs, b, false); }},
      {"toansiupper", toansiupper,
       [](unsigned b) -> unsigned {
         // The range is split around 0xF7, the division sign, which has no case. Of the letters
         // outside the ranges, 0xFF is the odd one: its capital is at 0x9F and not 0x20 below,
         // where the sharp s 0xDF stands.
         if (in(b, 0x61, 0x7A) || in(b, 0xE0, 0xF6) || in(b, 0xF8, 0xFE)) return b - 0x20;
         if (b == 0x9A) return 0x8A;
         if (b == 0x9C) return 0x8C;
         if (b == 0xFF) return 0x9F;
         return b;
       }},
      {"toansilower", toansilower,
       [](unsigned b) -> unsigned {
         // The mirror image of the upper mapping: 0xD7, the multiplication sign, is left out of
         // the range, and so is the sharp s 0xDF, which stays as it is.
         if (in(b, 0x41, 0x5A) || in(b, 0xC0, 0xD6) || in(b, 0xD8, 0xDE)) return b + 0x20;
         if (b == 0x8A) return 0x9A;
         if (b == 0x8C) return 0x9C;
         if (b == 0x9F) return 0xFF;
         return b;
       }},
      {"toruoemupper", toruoemupper,
       [](unsigned b) -> unsigned {
         // The capitals of code page 866 form one block, 0x80..0x9F, but the small letters form
         // two, so two offsets are needed: 0xA0 - 0x20 = 0x80, and 0xE0 - 0x50 = 0x90. YO and yo
         // are neighbours at 0xF0 and 0xF1.
         if (in(b, 0xA0, 0xAF)) return b - 0x20;
         if (in(b, 0xE0, 0xEF)) return b - 0x50;
         return b == 0xF1 ? 0xF0 : b;
       }},
      {"toruoemlower", toruoemlower,
       [](unsigned b) -> unsigned {
         // The capital block is split at 0x90 to reach the two small blocks: 0x8F + 0x20 = 0xAF,
         // while 0x90 + 0x50 = 0xE0. A single offset would send the second half into the
         // box-drawing codes.
         if (in(b, 0x80, 0x8F)) return b + 0x20;
         if (in(b, 0x90, 0x9F)) return b + 0x50;
         return b == 0xF0 ? 0xF1 : b;
       }},
      {"toruansiupper", toruansiupper,
       [](unsigned b) -> unsigned {
         // In Windows-1251 both cases are unbroken blocks 0x20 apart, as in ASCII, so one offset
         // serves both alphabets. The pair 0xA8 and 0xB8 is only 0x10 apart and needs its own
         // line.
         if (in(b, 0x61, 0x7A) || in(b, 0xE0, 0xFF)) return b - 0x20;
         return b == 0xB8 ? 0xA8 : b;
       }},
      {"toruansilower", toruansilower,
       [](unsigned b) -> unsigned {
         if (in(b, 0x41, 0x5A) || in(b, 0xC0, 0xDF)) return b + 0x20;
         return b == 0xA8 ? 0xB8 : b;
       }},
  };
  // clang-format on
  for (const map_case& c : cases) {
    for (unsigned b = 0; b < 256; ++b) {
      EXPECT_EQ(c.map(static_cast<int>(b)), c.expected(b)) << c.name << " of " << b;
    }
  }
}

TEST(CharsetCase, RussianCaseAgreesWithTheCodePages) {
  const std::u32string letters = russian_letters();
  for (int i = 0; i < 33; ++i) {
    // For i below 32 the pair is positions i and 32 + i of russian_letters(); the last turn takes
    // YO and yo from 64 and 65, where that offset does not hold.
    const char32_t upper = i < 32 ? letters[i] : letters[64];
    const char32_t lower = i < 32 ? letters[32 + i] : letters[65];
    EXPECT_EQ(toruoemupper(encode("CP866", lower)), encode("CP866", upper)) << i;
    EXPECT_EQ(toruoemlower(encode("CP866", upper)), encode("CP866", lower)) << i;
    EXPECT_EQ(toruansiupper(encode("CP1251", lower)), encode("CP1251", upper)) << i;
    EXPECT_EQ(toruansilower(encode("CP1251", upper)), encode("CP1251", lower)) << i;
  }
}

TEST(CharsetCase, OverlapsOfTheInternalCodeSet) {
  // Some bytes stand for two letters, so OEM case mapping must not be repeated carelessly: 0x9C
  // raised gives 0x8C, and raising that again gives 0xD7. Being upper does not rule out being
  // lower either, as the checks on 0x8C, 0xE1 and 0xF0 show.
  EXPECT_EQ(tooemupper(0x8C), 0xD7);
  EXPECT_EQ(tooemlower(0x8C), 0x9C);
  EXPECT_EQ(isoemupper(0x8C), 1);
  EXPECT_EQ(isoemlower(0x8C), 1);
  EXPECT_EQ(isoemupper(0xE1), 1);
  EXPECT_EQ(isoemlower(0xE1), 1);
  EXPECT_EQ(tooemupper(0xE1), 0xE1);
  EXPECT_EQ(tooemlower(0xE1), 0xE1);
  // The lower range for code page 866 runs from 0xE0 through 0xF1 and so takes in 0xF0, the
  // capital YO. The mappings do tell the two apart: 0xF0 lowers to 0xF1, and 0xF1 raises to 0xF0.
  EXPECT_EQ(isruoemupper(0xF0), 1);
  EXPECT_EQ(isruoemlower(0xF0), 1);
  EXPECT_EQ(toruoemlower(0xF0), 0xF1);
  EXPECT_EQ(toruoemupper(0xF1), 0xF0);
  EXPECT_EQ(toansiupper(0xDF), 0xDF);
  EXPECT_EQ(toansiupper(0xF7), 0xF7);
  EXPECT_EQ(toansiupper(0xFF), 0x9F);
  // The ANSI tests know only the pair table: a-acute is converted but is no letter.
  EXPECT_EQ(toansiupper(0xE1), 0xC1);
  EXPECT_EQ(isansialpha(0xE1), 0);
  // The ANSI Russian mappings take the ASCII letters, the OEM ones leave them.
  EXPECT_EQ(toruansiupper('q'), 'Q');
  EXPECT_EQ(toruoemupper('q'), 'q');
  EXPECT_EQ(tooemupper(0), 0);
  EXPECT_EQ(tooemlower(0), 0);
}

struct string_map_case {
  const char* name;
  // Works in place and returns its argument, the start of the string; the converters further down
  // return the end instead. The byte mapping in the next field gives the expected result for every
  // character.
  char* (*convert)(char*);
  unsigned char (*map)(int);
};

TEST(CharsetCase, StringMappingsInPlace) {
  const string_map_case cases[] = {
      {"stroemupr", stroemupr, tooemupper},
      {"stroemlwr", stroemlwr, tooemlower},
      {"strruoemupr", strruoemupr, toruoemupper},
      {"strruoemlwr", strruoemlwr, toruoemlower},
      {"stransiupr", stransiupr, toansiupper},
      {"stransilwr", stransilwr, toansilower},
      {"strruansiupr", strruansiupr, toruansiupper},
      {"strruansilwr", strruansilwr, toruansilower},
      {"strupr", strupr, toupper},
      {"strlwr", strlwr, tolower},
  };
  for (const string_map_case& c : cases) {
    char text[256];
    // Fills the buffer with each byte from 1 to 255 once, position i holding i + 1. Zero is left
    // out because it would end the string early.
    for (int i = 0; i < 255; ++i) text[i] = static_cast<char>(i + 1);
    text[255] = '\0';
    EXPECT_EQ(c.convert(text), text) << c.name;
    for (int i = 0; i < 255; ++i) {
      EXPECT_EQ(static_cast<unsigned char>(text[i]), c.map(i + 1)) << c.name << " of " << i + 1;
    }
    EXPECT_EQ(text[255], '\0');
    // A null string is accepted and handed back as null.
    EXPECT_EQ(c.convert(nullptr), nullptr) << c.name;
  }
}

// --- Dispatchers and punctuation --------------------------------------------------------

TEST(CharsetDispatch, LanguageAndCodeSetChooseTheTest) {
  struct dispatch_case {
    int ch;
    const char* language;
    // Code set 1 selects the ANSI tests and 0 the OEM ones. With the other values used here only
    // ASCII letters count: 'Q' is a letter under 5, but 0x84, an a-umlaut in OEM, is none under 2.
    int16_t code_set;
    int16_t alpha, upper, lower;
  };
  // "RU" in either case selects the Russian tests, which do not know ASCII letters, so 'a' is no
  // letter there. Other names, a null and the too short "R" get the Western tests. The byte 0xA0
  // shows the difference: a small Russian letter for "ru", nothing for "DE".
  const dispatch_case cases[] = {
      {'a', "RU", 0, 0, 0, 0},    {'a', "EN", 0, 1, 0, 1},    {'a', "ru", 1, 0, 0, 0},
      {0xE9, "RU", 2, 0, 0, 0},   {0x80, "RUEN", 0, 1, 1, 0}, {0x80, "DEEN", 0, 1, 1, 0},
      {0xA0, "ru", 0, 1, 0, 1},   {0xA0, "DE", 0, 0, 0, 0},   {0xC0, "RU", 1, 1, 1, 0},
      {0xC0, "DE", 1, 1, 1, 0},   {0xE0, "DE", 1, 1, 0, 1},   {0xF0, "RU", 1, 1, 0, 1},
      {0xF0, "EN", 1, 0, 0, 0},   {'Q', "EN", 5, 1, 1, 0},    {0x84, "EN", 2, 0, 0, 0},
      {'a', nullptr, 0, 1, 0, 1}, {0xA0, "R", 0, 0, 0, 0},
  };
  for (const dispatch_case& c : cases) {
    SCOPED_TRACE(c.ch);
    SCOPED_TRACE(c.language ? c.language : "(null)");
    EXPECT_EQ(ischalpha(c.ch, c.language, c.code_set), c.alpha);
    EXPECT_EQ(IsUCharAlpha(c.ch, c.language, c.code_set), c.alpha);
    EXPECT_EQ(ischupper(c.ch, c.language, c.code_set), c.upper);
    EXPECT_EQ(ischlower(c.ch, c.language, c.code_set), c.lower);
  }
}

TEST(CharsetPunct, EveryByteFollowsTheRule) {
  for (unsigned b = 0; b < 256; ++b) {
    // Punctuation here means whatever is neither digit, ASCII letter nor Russian letter, so
    // control characters, the space and byte 0 belong to it, as do the box-drawing codes
    // 0xB0..0xDF.
    const bool oem_punct = in(b, 0x00, 0x2F) || in(b, 0x3A, 0x40) || in(b, 0x5B, 0x60) || in(b, 0x7B, 0x7F) ||
                           in(b, 0xB0, 0xDF) || in(b, 0xF2, 0xFF);
    // The same idea for Windows-1251, written as a complement: the bytes 0x80..0xBF are
    // punctuation except for 0xA8 and 0xB8, the two forms of yo.
    const bool ansi_punct = !(in(b, '0', '9') || in(b, 'A', 'Z') || in(b, 'a', 'z') || in(b, 0xC0, 0xFF) ||
                              b == 0xA8 || b == 0xB8);
    EXPECT_EQ(ischpunct(b, 0), oem_punct) << b;
    EXPECT_EQ(IsSourcePunct(b), oem_punct) << b;
    EXPECT_EQ(ischpunct(b, 1), ansi_punct) << b;
    // A code set other than 1 falls back to the OEM rule, unlike the letter tests above, where it
    // narrows the result to ASCII.
    EXPECT_EQ(ischpunct(b, 2), oem_punct) << b;

    const bool comma = b == ',';
    const bool dash = b == '-';
    // The backquote counts as an apostrophe in all code sets tested.
    const bool apostrophe = b == '\'' || b == '`';
    const bool qmark = b == '"';
    for (int16_t code_set : {0, 2, 6}) {
      EXPECT_EQ(iscomma(b, code_set), comma) << b;
      EXPECT_EQ(isdash(b, code_set), dash) << b;
      EXPECT_EQ(isapostrophe(b, code_set), apostrophe) << b;
      EXPECT_EQ(isqmark(b, code_set), qmark) << b;
    }
    EXPECT_EQ(IsSourceComma(b), comma) << b;
    EXPECT_EQ(IsSourceDash(b), dash) << b;
    EXPECT_EQ(IsSourceApostrophe(b), apostrophe) << b;
    EXPECT_EQ(IsSourceQmark(b), qmark) << b;
    // Under the ANSI code set the typographic forms are recognised as well. They are the bytes
    // that punct_rule below turns into ASCII marks, so a mark has the same class before and after
    // conversion: 0x82 is a comma here and becomes ',' there.
    EXPECT_EQ(iscomma(b, 1), comma || b == 0x82) << b;
    EXPECT_EQ(isdash(b, 1), dash || b == 0x96 || b == 0x97 || b == 0xAD) << b;
    EXPECT_EQ(isapostrophe(b, 1), apostrophe || b == 0x91 || b == 0x92 || b == 0xB4) << b;
    EXPECT_EQ(isqmark(b, 1), qmark || b == 0x84 || b == 0x93 || b == 0x94 || b == 0xAB || b == 0xBB) << b;
  }
  // A Western capital outside the Russian ranges is punctuation to the source tests.
  EXPECT_EQ(IsSourcePunct(0xD4), 1);
  // The internal code set is 0, the OEM one, which is why the IsSource tests agree with the calls
  // made with code set 0.
  EXPECT_EQ(zq_codr_get_internal_code(), 0);
}

// --- Vowels and consonants --------------------------------------------------------------

TEST(CharsetVowels, MembersReturnThemselves) {
  struct set_case {
    const char* name;
    int16_t (*test)(int);
    std::string members;
  };
  // clang-format off
  const set_case cases[] = {
      {"IsDeVowel", IsDeVowel, GetDeVowel()},
      {"IsEnVowel", IsEnVowel, GetEnVowel()},
      {"IsDeConsonant", IsDeConsonant, GetDeConsonant()},
      {"IsEnConsonant", IsEnConsonant, GetEnConsonant()},
      {"IsRuVowel", IsRuVowel, GetRuVowel()},
      {"IsRuConsonant", IsRuConsonant, GetRuConsonant()},
      {"IsRuVoicedConsonant", IsRuVoicedConsonant, oem_of(U"\u0437\u0431\u0434\u0433\u0432\u0449")},
      {"IsRuVoiceLessConsonant", IsRuVoiceLessConsonant, oem_of(U"\u0441\u043F\u0442\u043A\u0444\u0448")},
  };
  // clang-format on
  for (const set_case& c : cases) {
    for (unsigned b = 0; b < 256; ++b) {
      // Byte 0 must not be a member. A search that includes the terminator, as strchr does, would
      // find it at the end of any set.
      const bool member = b != 0 && c.members.find(static_cast<char>(b)) != std::string::npos;
      // A member gives its own code as a positive number, for instance 0x84 gives 132, so the
      // result serves both as a truth value and as the letter. Sign extension would turn it
      // negative.
      EXPECT_EQ(c.test(b), member ? static_cast<int16_t>(b) : 0) << c.name << " of " << b;
    }
  }
  EXPECT_EQ(IsEnVowel('A'), 0);
  EXPECT_EQ(IsDeConsonant(0xE1), 0);
  EXPECT_EQ(IsRuVowel(0xF1), 0);
  EXPECT_EQ(IsRuConsonant(0xF1), 0);
  EXPECT_EQ(IsRuVoicedConsonant(0), 0);
}

TEST(CharsetVowels, VoicedAndVoicelessPartners) {
  // The two strings are matched by position: the first letter here has the first letter of the
  // next string as its partner. A change to one needs the same change in the other.
  const std::string voiced = oem_of(U"\u0437\u0431\u0434\u0433\u0432\u0449");
  const std::string voiceless = oem_of(U"\u0441\u043F\u0442\u043A\u0444\u0448");
  for (size_t i = 0; i < voiced.size(); ++i) {
    EXPECT_EQ(ToRuVoiceLessConsonant(static_cast<unsigned char>(voiced[i])),
              static_cast<unsigned char>(voiceless[i]));
    EXPECT_EQ(ToRuVoicedConsonant(static_cast<unsigned char>(voiceless[i])),
              static_cast<unsigned char>(voiced[i]));
  }
  const int zhe = encode("CP866", U'\u0436');
  // A letter outside the six pairs comes back unchanged, not as 0. The mappings can therefore be
  // applied to any letter without a membership test first, whereas the Is functions above answer 0
  // for such a letter.
  EXPECT_EQ(ToRuVoiceLessConsonant(zhe), zhe);
  EXPECT_EQ(ToRuVoicedConsonant(zhe), zhe);
  EXPECT_EQ(ToRuVoiceLessConsonant(0), 0);
  // Capitals are no members.
  const int ze_capital = encode("CP866", U'\u0417');
  EXPECT_EQ(ToRuVoiceLessConsonant(ze_capital), ze_capital);
}

// --- Converters -------------------------------------------------------------------------

struct converter_case {
  const char* name;
  unsigned char (*convert)(int);
  // Returns a pointer to the terminator it wrote, so that another piece can be appended there
  // without measuring the string again.
  char* (*convert_string)(const char*, char*);
  const char* from;
  const char* to;
  bool ansi_source;  // punctuation rule first
  bool ansi_target;  // box-drawing rule last
};

// clang-format off
const converter_case cyrillic_converters[] = {
    {"_ruansitooem", _ruansitooem, strruansitooem, "CP1251", "CP866", true, false},
    {"_ruoemtoansi", _ruoemtoansi, strruoemtoansi, "CP866", "CP1251", false, true},
    {"_ansitokoi8", _ansitokoi8, stransitokoi8, "CP1251", "KOI8-R", true, false},
    {"_koi8toansi", _koi8toansi, strkoi8toansi, "KOI8-R", "CP1251", false, true},
    {"_oemtokoi8", _oemtokoi8, stroemtokoi8, "CP866", "KOI8-R", false, false},
    {"_koi8tooem", _koi8tooem, strkoi8tooem, "KOI8-R", "CP866", false, false},
    {"_ansitoiso", _ansitoiso, stransitoiso, "CP1251", "ISO-8859-5", true, false},
    {"_isotoansi", _isotoansi, strisotoansi, "ISO-8859-5", "CP1251", false, true},
    {"_oemtoiso", _oemtoiso, stroemtoiso, "CP866", "ISO-8859-5", false, false},
    {"_isotooem", _isotooem, strisotooem, "ISO-8859-5", "CP866", false, false},
    {"_mactooem", _mactooem, strmactooem, "MACCYRILLIC", "CP866", false, false},
    {"_mactooem", _mactooem, strrumactooem, "MACCYRILLIC", "CP866", false, false},
    {"_oemtomac", _oemtomac, stroemtomac, "CP866", "MACCYRILLIC", false, false},
    {"_oemtomac", _oemtomac, strruoemtomac, "CP866", "MACCYRILLIC", false, false},
};
// clang-format on

int punct_rule(unsigned b) {
  // The result is an int so that -1, for a byte with no rule, differs from every byte value. Of
  // the single quotes, 0x91 becomes a backquote but 0x92 and 0xB4 an apostrophe, so opening and
  // closing marks stay distinct; the double quotes all become the same '"'.
  switch (b) {
    case 0x82:
      return ',';
    case 0x84:
    case 0x93:
    case 0x94:
    case 0xAB:
    case 0xBB:
      return '"';
    case 0x91:
      return '`';
    case 0x92:
    case 0xB4:
      return '\'';
    case 0x96:
    case 0x97:
    case 0xAD:
      return '-';
    default:
      return -1;
  }
}

unsigned box_rule(unsigned b) {
  // Verticals and horizontals are picked out before the range, which would otherwise turn them
  // into '+' with the corners and shades. Thus 0xC4 gives '-', 0xC5 gives '+', and 0xE0 is outside
  // and stays.
  if (b == 0xB3 || b == 0xBA) return ':';
  if (b == 0xC4) return '-';
  if (b == 0xCD) return '=';
  return in(b, 0xB0, 0xDF) ? '+' : b;
}

TEST(CharsetConvert, RussianLettersAsIconvHasThem) {
  const std::u32string letters = russian_letters();
  for (const converter_case& c : cyrillic_converters) {
    int checked = 0;
    for (char32_t letter : letters) {
      const int from = encode(c.from, letter);
      const int to = encode(c.to, letter);
      // Both codes must be in the upper half before the conversion is judged; ASSERT stops the
      // test at the first one that is not, since comparing with such a code would prove nothing.
      ASSERT_GE(from, 0x80) << c.from;
      ASSERT_GE(to, 0x80) << c.to;
      EXPECT_EQ(c.convert(from), to) << c.name << " of U+" << std::hex << static_cast<unsigned>(letter);
      ++checked;
    }
    EXPECT_EQ(checked, 66);
  }
}

TEST(CharsetConvert, EveryOtherByteFollowsTheTextRules) {
  for (const converter_case& c : cyrillic_converters) {
    for (unsigned b = 0; b < 256; ++b) {
      unsigned expected = b;
      const int punct = c.ansi_source ? punct_rule(b) : -1;
      const char32_t source = decode(c.from, static_cast<unsigned char>(b));
      // The order is the rule: punctuation, then letters, then box drawing. KOI8-R has letters
      // inside 0xB0..0xDF, so box drawing tried first would destroy them: 0xC4 is a small de there
      // and would become '-'. A byte that no step claims passes through unchanged.
      if (punct >= 0) {
        expected = static_cast<unsigned>(punct);
      } else if (b >= 0x80 && is_russian_letter(source)) {
        expected = static_cast<unsigned>(encode(c.to, source));
      } else if (c.ansi_target) {
        expected = box_rule(b);
      }
      EXPECT_EQ(c.convert(b), expected) << c.name << " of " << b;
    }
  }
}

TEST(CharsetConvert, WesternPairs) {
  for (unsigned b = 0; b < 256; ++b) {
    // Windows-1252 to OEM: punctuation, then the pair table.
    unsigned expected = b;
    // Punctuation comes first here too: 0x84 turns into '"' and never reaches the pair table. In
    // the table the first matching row ends the search.
    if (punct_rule(b) >= 0) {
      expected = static_cast<unsigned>(punct_rule(b));
    } else {
      for (int r = 0; r < 17; ++r) {
        if (ansi_accent_pairs[r].lower == b) {
          expected = oem_accent_pairs[r].lower;
          break;
        }
        if (ansi_accent_pairs[r].upper == b) {
          expected = oem_accent_pairs[r].upper;
          break;
        }
      }
    }
    EXPECT_EQ(_ansitooem(b), expected) << b;

    // OEM to Windows-1252: the pair table (lower code first in each row), then box drawing.
    expected = box_rule(b);
    // A table match replaces the box-drawing default set just above. Capitals such as 0xB6,
    // A-circumflex in code page 850, lie among the box codes and would otherwise come out as '+'
    // instead of 0xC2.
    for (int r = 0; r < 17; ++r) {
      if (oem_accent_pairs[r].lower == b) {
        expected = ansi_accent_pairs[r].lower;
        break;
      }
      if (oem_accent_pairs[r].upper == b) {
        expected = ansi_accent_pairs[r].upper;
        break;
      }
    }
    EXPECT_EQ(_oemtoansi(b), expected) << b;
  }
  // The same letters as the system's code pages have them (rows 1..16).
  for (int r = 0; r < 16; ++r) {
    for (unsigned char oem : {oem_accent_pairs[r].lower, oem_accent_pairs[r].upper}) {
      EXPECT_EQ(_oemtoansi(oem), encode("CP1252", decode("CP850", oem))) << static_cast<int>(oem);
    }
  }
  // OE does not survive the way there and back: 0x8C stays 0x8C going to OEM, but on return the
  // earlier row for i-circumflex matches first and gives 0xEE. The small oe, 0x9C, has no such
  // rival and stays itself.
  EXPECT_EQ(_oemtoansi(0x8C), 0xEE);
  EXPECT_EQ(_oemtoansi(0x9C), 0x9C);
  EXPECT_EQ(_oemtoansi(0xB6), 0xC2);
  EXPECT_EQ(_ansitooem(0x9C), 0x9C);
  EXPECT_EQ(_ansitooem(0x8C), 0x8C);
  EXPECT_EQ(_ansitooem(0xDF), 0xE1);
}

TEST(CharsetConvert, TextEdgeCases) {
  const int yo = encode("CP866", U'\u0451');
  // Code page 866 and ISO 8859-5 place er..ya, and also yo, at the same codes, so an unchanged
  // byte is the right conversion here and not a missed one.
  for (int b = 0xE0; b <= 0xEF; ++b) EXPECT_EQ(_oemtoiso(b), b);
  EXPECT_EQ(_oemtoiso(yo), yo);
  // Two neighbouring cases of the order of rules: 0xBA is no Russian letter in KOI8-R and falls to
  // the box rule, while 0xB3 is the capital YO and has to be taken as a letter before the box rule
  // could make it ':'.
  EXPECT_EQ(_koi8toansi(0xBA), ':');
  EXPECT_EQ(_koi8toansi(0xB3), encode("CP1251", U'\u0401'));
  EXPECT_EQ(_koi8toansi(0x80), 0x80);
  EXPECT_EQ(_ruoemtoansi(0xC4), '-');
  EXPECT_EQ(_ruansitooem(0xB4), '\'');
  EXPECT_EQ(_ruansitooem(0xB9), 0xB9);  // the numero sign is not mapped
  EXPECT_EQ(_ruansitooem(0), 0);
}

TEST(CharsetConvert, StringConvertersCopyInPlaceAndReturnTheEnd) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  struct named {
    const char* name;
    char* (*convert_string)(const char*, char*);
    unsigned char (*convert)(int);
  };
  std::vector<named> cases = {{"stransitooem", stransitooem, _ansitooem},
                              {"stroemtoansi", stroemtoansi, _oemtoansi}};
  for (const converter_case& c : cyrillic_converters) cases.push_back({c.name, c.convert_string, c.convert});
  for (const named& c : cases) {
    char dst[300];
    // The filler shows how far a converter writes: after 255 characters and the terminator at
    // index 255, index 256 must still hold 'x'.
    std::memset(dst, 'x', sizeof dst);
    char* end = c.convert_string(all.c_str(), dst);
    EXPECT_EQ(end, dst + 255) << c.name;
    EXPECT_EQ(*end, '\0') << c.name;
    EXPECT_EQ(dst[256], 'x') << c.name;
    for (int i = 0; i < 255; ++i) {
      EXPECT_EQ(static_cast<unsigned char>(dst[i]), c.convert(i + 1)) << c.name << " of " << i + 1;
    }
    char same[300];
    std::memcpy(same, all.c_str(), all.size() + 1);
    // Source and destination may be the same buffer. This works because each byte gives exactly
    // one byte, so writing never overtakes reading; comparing 256 bytes takes in the terminator.
    EXPECT_EQ(c.convert_string(same, same), same + 255) << c.name;
    EXPECT_EQ(std::memcmp(same, dst, 256), 0) << c.name;

    char empty[2] = {'x', 'x'};
    EXPECT_EQ(c.convert_string("", empty), empty) << c.name;
    EXPECT_EQ(empty[0], '\0');
    EXPECT_EQ(empty[1], 'x');
    empty[0] = 'x';
    // A null source is treated as an empty string: the terminator is written and the destination
    // returned. A null destination instead gives null, with nothing to write to.
    EXPECT_EQ(c.convert_string(nullptr, empty), empty) << c.name;
    EXPECT_EQ(empty[0], '\0');
    EXPECT_EQ(c.convert_string("a", nullptr), nullptr) << c.name;
  }
}

TEST(CharsetConvert, RussianWordBothWays) {
  // "Privet, mir" with typographic quotes in Windows-1251.
  const std::string oem = oem_of(U"\u041F\u0440\u0438\u0432\u0435\u0442, \u043C\u0438\u0440 \u0451\u0416");
  std::string ansi;
  // The cast to unsigned char keeps Russian letters from reaching the converter as negative
  // numbers where char is signed.
  for (char c : oem) ansi += static_cast<char>(_ruoemtoansi(static_cast<unsigned char>(c)));
  char back[64];
  // The letters return to what they were, but the quotes do not: 0x93 and 0x94 both end as a plain
  // '"'. The length is unchanged, so the end pointer can be worked out from the size of the input.
  const std::string quoted = "\x93" + ansi + "\x94";
  char* end = strruansitooem(quoted.c_str(), back);
  EXPECT_EQ(std::string(back), "\"" + oem + "\"");
  EXPECT_EQ(end, back + quoted.size());
}

// --- Special letters --------------------------------------------------------------------

TEST(CharsetSpecial, YoAndSharpSAndOe) {
  char yo[] =
      "\xF1"
      "\xF0"
      "\xF1"
      "x";
  // Replaces the small yo by the small ie, 0xF1 by 0xA5, directly in the string, and leaves the
  // capital 0xF0 alone. The ANSI version does the same with 0xB8 and 0xE5.
  zq_codr_oem_ee(yo);
  EXPECT_STREQ(yo,
               "\xA5"
               "\xF0"
               "\xA5"
               "x");
  char ansi_yo[] =
      "\xB8"
      "\xA8"
      "\xB8";
  zq_codr_ansi_ee(ansi_yo);
  EXPECT_STREQ(ansi_yo,
               "\xE5"
               "\xA8"
               "\xE5");
  // A null pointer must simply be accepted; there is no result to compare, so the check is that
  // the calls return.
  zq_codr_oem_ee(nullptr);
  zq_codr_ansi_ee(nullptr);

  struct expand_case {
    // Returns the number of letters replaced. Each one grows by a byte, so the destination can
    // need twice the source length plus the terminator: the first case has 8 characters, 2
    // replacements and a result of 10.
    int16_t (*expand)(const char*, char*);
    // The literals are split after a hex escape because the escape takes in all hex digits that
    // follow: an 'e' written directly after \xE1 would become part of the number.
    const char* src;
    const char* dst;
    int16_t count;
  };
  // clang-format off
  const expand_case cases[] = {
      {zq_codr_oem_ss, "Stra" "\xE1" "e " "\xE1", "Strasse ss", 2},
      {zq_codr_oem_ss, "Strasse", "Strasse", 0},
      {zq_codr_oem_ss, "", "", 0},
      {zq_codr_ansi_ss, "Stra" "\xDF" "e" "\xE1", "Strasse" "\xE1", 1},
      {zq_codr_ansi_oe, "\x9C" "uvre " "\x8C", "oeuvre " "\x8C", 1},
  };
  // clang-format on
  for (const expand_case& c : cases) {
    char dst[32];
    std::memset(dst, 'x', sizeof dst);
    EXPECT_EQ(c.expand(c.src, dst), c.count) << c.src;
    EXPECT_STREQ(dst, c.dst);
    // The byte after the terminator must still be the filler, so an expansion writes no further
    // than its result needs.
    EXPECT_EQ(dst[std::strlen(c.dst) + 1], 'x');
  }
  // With no destination nothing is expanded and the count is 0.
  EXPECT_EQ(zq_codr_oem_ss("x", nullptr), 0);
}

}  // namespace
}  // namespace pexora
