// Language codes, special letters, accent-blind comparisons, script tests and the
// dictionary-text recoding by language pair.
#include "kernel/language.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "kernel/charset.h"

namespace pexora {
namespace {

int sign(int v) { return (v > 0) - (v < 0); }

// An exact-size heap copy, so that a read past the NUL is caught.
std::unique_ptr<char[]> heap(const char* text) {
  auto copy = std::make_unique<char[]>(std::strlen(text) + 1);
  std::memcpy(copy.get(), text, std::strlen(text) + 1);
  return copy;
}

// Each folding row lists the bytes that share one lower-case base, plain capitals included, so
// folding also removes the case of a, o, u and s. The typing table pairs a plain letter with its
// umlaut and keeps the case, which is why it has a row for each capital.
TEST(LanguageTables, GermanFoldingAndTyping) {
  ASSERT_EQ(german_fold_rows, 4);
  EXPECT_STREQ(german_fold[0].letters,
               "aA"
               "\x84"
               "\x8E");
  EXPECT_STREQ(german_fold[1].letters,
               "oO"
               "\x94"
               "\x99");
  EXPECT_STREQ(german_fold[2].letters,
               "uU"
               "\x81"
               "\x9A");
  EXPECT_STREQ(german_fold[3].letters,
               "sS"
               "\xE1");
  EXPECT_EQ(german_fold[0].base, 'a');
  EXPECT_EQ(german_fold[1].base, 'o');
  EXPECT_EQ(german_fold[2].base, 'u');
  EXPECT_EQ(german_fold[3].base, 's');
  ASSERT_EQ(german_typing_rows, 6);
  const unsigned char plain[] = {'a', 'A', 'o', 'O', 'u', 'U'};
  const unsigned char umlaut[] = {0x84, 0x8E, 0x94, 0x99, 0x81, 0x9A};
  for (int r = 0; r < 6; ++r) {
    EXPECT_EQ(german_typing[r].plain, plain[r]);
    EXPECT_EQ(german_typing[r].umlaut, umlaut[r]);
  }
}

// Only the first two letters decide, so "ruen" is Russian and "deEN" is German whatever follows.
// zq_locl_language returns the upper-case code, or null for text that is too short or names
// another language.
TEST(LanguageCodes, TwoLettersIgnoringCase) {
  struct code_case {
    const char* text;
    int16_t ru, en, de;
    const char* language;
  };
  const code_case cases[] = {
      {"RU", 1, 0, 0, "RU"},       {"ruen", 1, 0, 0, "RU"},  {"En", 0, 1, 0, "EN"},
      {"deEN", 0, 0, 1, "DE"},     {"R", 0, 0, 0, nullptr},  {"", 0, 0, 0, nullptr},
      {nullptr, 0, 0, 0, nullptr}, {"FR", 0, 0, 0, nullptr}, {"rU!", 1, 0, 0, "RU"},
  };
  for (const code_case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(null)");
    EXPECT_EQ(zq_locl_is_ru_language(c.text), c.ru);
    EXPECT_EQ(zq_locl_is_en_language(c.text), c.en);
    EXPECT_EQ(zq_locl_is_de_language(c.text), c.de);
    const char* language = zq_locl_language(c.text);
    if (c.language == nullptr) {
      EXPECT_EQ(language, nullptr);
    } else {
      EXPECT_STREQ(language, c.language);
    }
  }
}

// The result is not a plain 1: it is the first letter of the first argument in its own case, so
// "DEEN" against "de" gives 'D' and "de" against "DE" gives 'd'. Just two letters are compared,
// and shorter or null texts give 0.
TEST(LanguageCodes, IsLanguage) {
  struct is_case {
    const char* a;
    const char* b;
    int16_t expected;
  };
  const is_case cases[] = {
      {"de", "DE", 'd'},   {"FR", "FRDE", 0}, {"fr", "FR", 'f'},     {"DEEN", "de", 'D'},
      {"ENRU", "EN", 'E'}, {"RU", "EN", 0},   {"", "", 0},           {nullptr, "RU", 0},
      {"RU", nullptr, 0},  {"R", "RU", 0},    {"ruen", "RUDE", 'r'},
  };
  for (const is_case& c : cases) {
    EXPECT_EQ(zq_codr_is_language(c.a, c.b), c.expected)
        << (c.a ? c.a : "(null)") << " / " << (c.b ? c.b : "(null)");
  }
}

TEST(LanguageCodes, InvertLanguages) {
  struct invert_case {
    const char* before;
    const char* after;
  };
  // The swap covers the first four letters and ends the text there, so "ABCDEF" loses "EF". A
  // single code stays as it is, and of three letters only the third is left.
  const invert_case cases[] = {
      {"DEEN", "ENDE"}, {"RUEN", "ENRU"}, {"ABCDEF", "CDAB"}, {"DE", "DE"}, {"ABC", "C"}, {"", ""},
  };
  for (const invert_case& c : cases) {
    char pair[16];
    std::strcpy(pair, c.before);
    // The swap happens in the caller's buffer, and the same pointer comes back.
    EXPECT_EQ(InvertLanguages(pair), pair);
    EXPECT_STREQ(pair, c.after) << c.before;
  }
  EXPECT_EQ(InvertLanguages(nullptr), nullptr);
}

// --- Special letters --------------------------------------------------------------------

TEST(LanguageSpecial, SpecialLettersOfEachLanguage) {
  for (int b = 0; b < 256; ++b) {
    const bool german =
        b == 0x84 || b == 0x8E || b == 0x94 || b == 0x99 || b == 0x81 || b == 0x9A || b == 0xE1;
    // The function hands back the byte itself or 0, so the result serves both as a test and as the
    // letter. The first language of the pair decides: "DEEN" knows the German letters, "EN" knows
    // none.
    EXPECT_EQ(zq_codr_is_spec_char(b, "DEEN"), german ? b : 0) << b;
    EXPECT_EQ(zq_codr_is_spec_char(b, "ru"), b == 0xF1 ? b : 0) << b;
    EXPECT_EQ(zq_codr_is_spec_char(b, "EN"), 0) << b;
    EXPECT_EQ(zq_codr_is_spec_char(b, nullptr), 0) << b;
  }
  // For Russian only the small yo, 0xF1, is special. The capital, 0xF0, is not.
  EXPECT_EQ(zq_codr_is_spec_char(0xF0, "RU"), 0);
  EXPECT_EQ(zq_codr_is_spec_char(0xE1, "DE"), 0xE1);
}

TEST(LanguageSpecial, BaseMember) {
  for (int b = 0; b < 256; ++b) {
    // Letters outside the four groups keep their case, so 'B' stays 'B' while 'A' becomes 'a'. The
    // comparison tests further down depend on this difference.
    int german = b;
    if (b == 'a' || b == 'A' || b == 0x84 || b == 0x8E) german = 'a';
    if (b == 'o' || b == 'O' || b == 0x94 || b == 0x99) german = 'o';
    if (b == 'u' || b == 'U' || b == 0x81 || b == 0x9A) german = 'u';
    if (b == 's' || b == 'S' || b == 0xE1) german = 's';
    EXPECT_EQ(zq_codr_base_member(b, "DE"), german) << b;
    // Small yo folds to small ie, 0xA5.
    EXPECT_EQ(zq_codr_base_member(b, "RUEN"), b == 0xF1 ? 0xA5 : b) << b;
    EXPECT_EQ(zq_codr_base_member(b, "EN"), b) << b;
    EXPECT_EQ(zq_codr_base_member(b, nullptr), b) << b;
  }
}

TEST(LanguageSpecial, CreateSpecChars) {
  // Typed forms and their results. The literals are split after a hex escape because letters such
  // as d, c and e are hex digits and would be read as part of the escape.
  struct create_case {
    const char* text;
    const char* expected;
  };
  // clang-format off
  const create_case cases[] = {
      {"Ma\"dchen", "M" "\x84" "dchen"},
      {"StraSse", "Stra" "\xE1" "e"},
      {"strasse", "strasse"},
      {"A\"O\"U\"a\"o\"u\"", "\x8E" "\x99" "\x9A" "\x84" "\x94" "\x81"},
      {"e\" Ss\"", "e\" " "\xE1" "\""},
      {"a", "a"},
      {"\"", "\""},
      {"", ""},
  };
  // clang-format on
  for (const create_case& c : cases) {
    // The filling makes a missing NUL show up, as the text would then run on into x characters.
    char out[32];
    std::memset(out, 'x', sizeof out);
    char* end = zq_codr_create_spec_chars(out, c.text, "DEEN");
    EXPECT_STREQ(out, c.expected) << c.text;
    // The returned pointer stands on the closing NUL, so a caller can append there.
    EXPECT_EQ(end, out + std::strlen(c.expected)) << c.text;
    // In place as well.
    char same[32];
    std::strcpy(same, c.text);
    // Converting in place works because two typed characters become one, so writing never
    // overtakes reading.
    zq_codr_create_spec_chars(same, same, "de");
    EXPECT_STREQ(same, c.expected) << c.text;
  }
  char out[8] = "x";
  // The first language of "ENDE" is English, so nothing is converted and the buffer keeps its
  // content.
  EXPECT_EQ(zq_codr_create_spec_chars(out, "a\"", "ENDE"), nullptr);
  EXPECT_STREQ(out, "x");
  EXPECT_EQ(zq_codr_create_spec_chars(nullptr, "a", "DE"), nullptr);
  EXPECT_EQ(zq_codr_create_spec_chars(out, nullptr, "DE"), nullptr);
  EXPECT_EQ(zq_codr_create_spec_chars(out, "a", nullptr), nullptr);
}

// --- Comparisons ------------------------------------------------------------------------

struct compare_case {
  const char* a;
  const char* b;
  const char* language;
  int expected;
};

TEST(LanguageCompare, AccentBlind) {
  // clang-format off
  const compare_case cases[] = {
      {"M" "\x84" "dchen", "Madchen", "DEEN", 0},
      {"M" "\x84" "dchen", "madchen", "DEEN", 'M' - 'm'},
      {"abc", "abd", "DEEN", 'c' - 'd'},
      {"ab", "abc", "DEEN", -'c'},
      {"ab1", "ab2", "DEEN", '1' - '2'},
      {"a-", "aB", "DEEN", '-' - 'B'},
      {"Stra" "\xE1" "e", "Strase", "DEEN", 0},
      {"\x84", "a", "EN", 0x84 - 'a'},  // English folds nothing
      {"\xF1" "x", "\xA5" "x", "ru", 0xF1 - 0xA5},  // yo is no Western letter: the walk stops
      {"", "", "DEEN", 0},
      {"\xA0", "a", nullptr, 0xA0 - 'a'},
  };
  // clang-format on
  for (const compare_case& c : cases) {
    EXPECT_EQ(stroemacmp(c.a, c.b, c.language), c.expected) << c.a << " / " << c.b;
  }
  // Russian: plain unsigned order as -1, 0, 1.
  EXPECT_EQ(stroemacmp("\xA0", "a", "RU"), 1);
  EXPECT_EQ(stroemacmp("a", "\xA0", "RUEN"), -1);
  EXPECT_EQ(stroemacmp("abc", "abc", "R"), 0);
  EXPECT_EQ(stroemacmp(nullptr, "", "DE"), 0);
}

TEST(LanguageCompare, AccentAndCaseBlind) {
  // clang-format off
  const compare_case cases[] = {
      {"M" "\x84" "dchen", "MADCHEN", "DEEN", 0},
      {"Stra" "\xE1" "e", "STRASE", "DEEN", 0},
      {"Stra" "\xE1" "e", "STRASSE", "DEEN", 'E' - 'S'},
      {"abc", "ABD", "DEEN", 'C' - 'D'},
      {"\x82" "t" "\x82", "\x90" "T" "\x90", "EN", 0},  // e-acute against E-acute
      {"\x84", "A", "EN", 0x8E - 'A'},
  };
  // clang-format on
  for (const compare_case& c : cases) {
    EXPECT_EQ(stroemaicmp(c.a, c.b, c.language), c.expected) << c.a << " / " << c.b;
  }
  // Russian goes to the Russian case-blind walk.
  EXPECT_EQ(stroemaicmp("\xA0"
                        "\xA1",
                        "\x80"
                        "\x81",
                        "RU"),
            0);
  // The difference is taken after upper-casing: 0xA1 becomes 0x81, and 0x81 - 0x82 is -1.
  EXPECT_EQ(stroemaicmp("\xA0"
                        "\xA1",
                        "\x80"
                        "\x82",
                        "RU"),
            0x81 - 0x82);
}

TEST(LanguageCompare, BoundedAccentBlind) {
  // One input with the results of both bounded functions. They differ only where case does, as for
  // "bcd" against "BCD". The letters a, o, u and s could not show this, because folding already
  // removes their case.
  struct bounded_case {
    const char* a;
    const char* b;
    size_t n;
    const char* language;
    int ancmp;
    int anicmp;
  };
  // clang-format off
  const bounded_case cases[] = {
      {"M" "\x84" "dchen", "Madchen", 7, "DEEN", 0, 0},
      {"M" "\x84" "dchen", "Madchen!", 8, "DEEN", -'!', -'!'},
      {"abcX", "abcY", 3, "DEEN", 0, 0},
      {"abcX", "abcY", 4, "DEEN", 'X' - 'Y', 'X' - 'Y'},
      {"bcd", "BCD", 3, "DEEN", 'b' - 'B', 0},
      {"x", "y", 0, "DEEN", 0, 0},
      {"ab", "ab", 10, "DEEN", 0, 0},
      {"\xF1", "\xA5", 1, "ru", 0, 0},  // every byte is folded, and "ru" folds yo
      {"\x84" "-", "A-", 2, "DE", 0, 0},
  };
  // clang-format on
  for (const bounded_case& c : cases) {
    EXPECT_EQ(stroemancmp(c.a, c.b, c.n, c.language), c.ancmp) << c.a << " / " << c.b;
    EXPECT_EQ(stroemanicmp(c.a, c.b, c.n, c.language), c.anicmp) << c.a << " / " << c.b;
  }
  // For Russian just the sign is tested, as the size of the result is not part of what callers may
  // rely on here.
  EXPECT_EQ(sign(stroemancmp("abX", "abY", 3, "RU")), -1);
  EXPECT_EQ(stroemancmp("abX", "abY", 2, "RU"), 0);
  // Small Russian letters lie in two blocks with different distances to their capitals: 0xA0 goes
  // to 0x80, but 0xE0 goes to 0x90. One letter of each block is tested.
  EXPECT_EQ(stroemanicmp("\xA0"
                         "\xE0",
                         "\x80"
                         "\x90",
                         2, "RU"),
            0);
}

TEST(LanguageCompare, CaseBlindWithoutFolding) {
  EXPECT_EQ(stroemicmp("abc", "ABC"), 0);
  EXPECT_EQ(stroemicmp("\x84", "\x8E"), 0);
  // Case is ignored but the accent is not: both sides are upper-cased and the result is 0x8E - 'A'
  // = 77.
  EXPECT_EQ(stroemicmp("\x84", "a"), 0x8E - 'A');
  EXPECT_EQ(stroemicmp("a-", "A_"), '-' - '_');
  // The letter left over after the shorter text is reported as it stands, not upper-cased. The
  // bounded stroemnicmp does upper-case it.
  EXPECT_EQ(stroemicmp("ab", "A"), 'b');
  EXPECT_EQ(strruoemicmp("\xA0"
                         "\xE0"
                         "\xF1",
                         "\x80"
                         "\x90"
                         "\xF0"),
            0);
  EXPECT_EQ(strruoemicmp("abc", "ABC"), 'a' - 'A');  // ASCII letters are no Russian letters
  EXPECT_EQ(stroemnicmp("\x9C", "\xD7", 1), 0);      // oe upper-cased twice is I-circumflex
  // 0x9C turns into 0x8C and that into 0xD7, so sides starting from either byte meet at the same
  // value.
  EXPECT_EQ(stroemnicmp("\x9C", "\x8C", 1), 0);
  EXPECT_EQ(stroemnicmp("abcd", "ABCE", 3), 0);
  EXPECT_EQ(stroemnicmp("abcd", "ABCE", 4), 'D' - 'E');
  EXPECT_EQ(stroemnicmp("ab", "AB", 5), 0);
  EXPECT_EQ(stroemnicmp("a", "AB", 5), -'B');
  EXPECT_EQ(strruoemnicmp("\xA0"
                          "\xA1",
                          "\x80"
                          "\x81",
                          2),
            0);
  EXPECT_EQ(strruoemnicmp("\xA0"
                          "\xA1",
                          "\x80"
                          "\x82",
                          2),
            0x81 - 0x82);
  EXPECT_EQ(strruoemnicmp("\xA0", "\x80", 0), 0);
}

TEST(LanguageCompare, BoundedWalksStopAtTheEnd) {
  // The bound of 100 is far beyond these buffers, so the NUL alone has to end each walk.
  const auto a = heap("ab");
  const auto b = heap("ab");
  const auto longer = heap("abc");
  EXPECT_EQ(stroemancmp(a.get(), b.get(), 100, "DEEN"), 0);
  EXPECT_EQ(stroemanicmp(a.get(), b.get(), 100, "DEEN"), 0);
  EXPECT_EQ(stroemnicmp(a.get(), b.get(), 100), 0);
  EXPECT_EQ(strruoemnicmp(a.get(), b.get(), 100), 0);
  EXPECT_EQ(stroemancmp(longer.get(), a.get(), 100, "DEEN"), 'c');
  // The surplus letter comes back as a capital here, while stroemicmp two lines on returns it in
  // its own case.
  EXPECT_EQ(stroemnicmp(a.get(), longer.get(), 100), -'C');
  EXPECT_EQ(stroemacmp(a.get(), longer.get(), "DEEN"), -'c');
  EXPECT_EQ(stroemicmp(longer.get(), a.get()), 'c');
}

TEST(LanguageCompare, CharacterOrder) {
  // When one letter is special and the other is not, the result is the special letter's byte value
  // with a sign, whatever the plain letter is. German special letters therefore sort after the
  // plain ones.
  EXPECT_EQ(zq_codr_accompare("\x84", "b", "DEEN"), 0x84);
  EXPECT_EQ(zq_codr_accompare("b", "\x84", "DEEN"), -0x84);
  // Both special and in the alphabet: alphabet order (a-umlaut 3, sharp s 32).
  EXPECT_EQ(zq_codr_accompare("\x84", "\xE1", "DEEN"), 3 - 32);
  // Both special, a capital umlaut is not in the alphabet: plain byte difference.
  EXPECT_EQ(zq_codr_accompare("\x8E", "\x84", "DEEN"), 0x8E - 0x84);
  EXPECT_EQ(zq_codr_accompare("a", "b", "DEEN"), 'a' - 'b');
  // For Russian 0x84 is no special letter, so this is an ordinary byte difference, 132 - 98 = 34.
  EXPECT_EQ(zq_codr_accompare("\x84", "b", "RUEN"), 0x84 - 'b');
  EXPECT_EQ(zq_codr_accompare("\x84", "b", "EN"), 0x84 - 'b');

  int16_t tie = 0;
  // Letters are first reduced to their base. Equal bases give 0, and the difference in the
  // alphabet, 3 for a-umlaut less 0 for a, goes into the tie, so the order between them is not
  // lost.
  EXPECT_EQ(zq_codr_taccompare("\x84", "a", "DEEN", &tie), 0);
  EXPECT_EQ(tie, 3 - 0);
  // The bases decide here, 'a' - 'b' = -1, and not the byte 0x84.
  EXPECT_EQ(zq_codr_taccompare("\x84", "b", "DEEN", &tie), 'a' - 'b');
  EXPECT_EQ(tie, 3);  // a tie once set is kept
  tie = 0;
  EXPECT_EQ(zq_codr_taccompare("a", "c", "DEEN", &tie), 'a' - 'c');
  EXPECT_EQ(tie, 0);
  EXPECT_EQ(zq_codr_taccompare("\xF1", "\xA5", "RU", &tie), 0xF1 - 0xA5);
  // The tie pointer may be null when just the base comparison is wanted.
  EXPECT_EQ(zq_codr_taccompare("\xE1", "s", "DE", nullptr), 0);
}

// --- Script tests -----------------------------------------------------------------------

TEST(LanguageScript, BufferAndWord) {
  // Two Cyrillic and two Latin letters.
  const char* mixed =
      "\xA0"
      "\xA1"
      "ab";
  // With two letters of each script the buffer test cannot decide and gives -1, while the word
  // test answers 0. A positive result is the number of Cyrillic letters, given when they outnumber
  // the Latin ones.
  EXPECT_EQ(zq_codr_is_buf_ru_language(mixed, 10, "RUEN"), -1);
  EXPECT_EQ(zq_word_is_rus_language(mixed, "RUEN"), 0);
  EXPECT_EQ(zq_codr_is_buf_ru_language(mixed, 2, "RUEN"), 2);
  EXPECT_EQ(zq_codr_is_buf_ru_language(mixed, 3, "RUEN"), 2);
  EXPECT_EQ(zq_codr_is_buf_ru_language("abc"
                                       "\xA0",
                                       4, nullptr),
            0);
  // Without letters there is nothing to judge, so digits, a null buffer and a zero length all give
  // -1.
  EXPECT_EQ(zq_codr_is_buf_ru_language("123", 3, nullptr), -1);
  EXPECT_EQ(zq_codr_is_buf_ru_language(nullptr, 3, nullptr), -1);
  EXPECT_EQ(zq_codr_is_buf_ru_language("\xA0", 0, nullptr), -1);

  // Six plain Latin letters outweigh the single byte 0x84.
  EXPECT_EQ(zq_word_is_rus_language("M"
                                    "\x84"
                                    "dchen",
                                    "DEEN"),
            0);
  // Alone, a German capital umlaut is counted as Cyrillic, even for a German pair, because the
  // byte is a Russian letter too.
  EXPECT_EQ(zq_word_is_rus_language("\x8E", "DEEN"), 1);
  // Hyphens and other punctuation count for neither script, so two Cyrillic letters remain.
  EXPECT_EQ(zq_word_is_rus_language("\xA0"
                                    "-"
                                    "\xA1"
                                    ".'&/* ",
                                    "ENRU"),
            2);
  EXPECT_EQ(zq_word_is_rus_language("123", "ENRU"), -1);
  EXPECT_EQ(zq_word_is_rus_language("", "ENRU"), -1);
  EXPECT_EQ(zq_word_is_rus_language(nullptr, "ENRU"), -1);
  EXPECT_EQ(zq_word_is_rus_language("a"
                                    "\xA0"
                                    "\xA1",
                                    "ENRU"),
            2);

  // A Western capital outside the Russian ranges (E-grave, D4) counts as Latin only for
  // a pair that is not English-Russian.
  EXPECT_EQ(zq_word_is_rus_language("\xD4"
                                    "\xA0",
                                    "DEEN"),
            0);
  EXPECT_EQ(zq_word_is_rus_language("\xD4"
                                    "\xA0",
                                    "ENRU"),
            1);
  EXPECT_EQ(zq_word_is_rus_language("\xD4"
                                    "\xA0",
                                    "enru"),
            0);  // compared case-sensitively
  EXPECT_EQ(zq_word_is_rus_language("\xD4"
                                    "\xA0",
                                    nullptr),
            1);
  // Two Western capitals are needed here, since one against one would give -1 in the buffer test.
  EXPECT_EQ(zq_codr_is_buf_ru_language("\xD4"
                                       "\xD4"
                                       "\xA0",
                                       3, "DEEN"),
            0);
  EXPECT_EQ(zq_codr_is_buf_ru_language("\xD4"
                                       "\xD4"
                                       "\xA0",
                                       3, "RUEN"),
            1);
}

// --- Dictionary text --------------------------------------------------------------------

struct dic_case {
  const char* src;
  const char* pair;
  const char* expected;
};

// The language pair picks the table for the whole text, so the same byte 0xE4 becomes 0xA4 for
// Russian and 0x84 for Western text. Typographic quotes become the plain quote.
TEST(LanguageDictionaryText, AnsiToOem) {
  // clang-format off
  const dic_case cases[] = {
      {"\xC0" "\xE4", "ENRU", "\x80" "\xA4"},   // Russian table
      {"\xC0" "\xE4", "RUEN", "\x80" "\xA4"},
      {"\xC4" "\xE4", "DEEN", "\x8E" "\x84"},   // Western table
      {"\xC4" "\xE4", nullptr, "\x8E" "\x84"},
      {"\xC4" "\xE4", "ENRUX", "\x8E" "\x84"},  // only the exact pair is Russian
      {"\x93" "x" "\x94", "ENRU", "\"x\""},
  };
  // clang-format on
  for (const dic_case& c : cases) {
    char out[16];
    char* end = strdicansitooem(c.src, out, c.pair);
    EXPECT_STREQ(out, c.expected) << (c.pair ? c.pair : "(null)");
    EXPECT_EQ(end, out + std::strlen(c.expected));
  }
}

// Unlike the other direction, the table can change from letter to letter. The second language of
// the pair is the target. When it is German, bytes such as 0x84 are ambiguous and are settled by
// the letters counted so far in the word, or at its start by the next character. With no Latin
// evidence, as before "1" or at the end, the Russian reading is taken.
TEST(LanguageDictionaryText, OemToAnsiByWord) {
  // clang-format off
  const dic_case cases[] = {
      {"\xA0" "\xF1", "ENRU", "\xE0" "\xB8"},
      // English has no special letters: a-umlaut is the Russian letter DE.
      {"\x84", "DEEN", "\xC4"},
      // German target: the word's script decides for the special letters.
      {"M" "\x84" "dchen", "ENDE", "M" "\xE4" "dchen"},
      {"\xA0" "\x84", "ENDE", "\xE0" "\xC4"},
      // At the start of a word the next character decides.
      {"\x84" "b", "ENDE", "\xE4" "b"},
      {"\x84" "\xA0", "ENDE", "\xC4" "\xE0"},
      {"\x84", "ENDE", "\xC4"},
      {"\x84" "1", "ENDE", "\xC4" "1"},
      // Taking the Western table counts both characters as Latin.
      {"\x84" "b" "\xA0" "\xA0" "\x84" "c", "ENDE", "\xE4" "b" "\xE0" "\xE0" "\xE4" "c"},
      // A blank ends the word and its counts; "-" does not.
      {"ab " "\x84" "\xA0", "ENDE", "ab " "\xC4" "\xE0"},
      {"ab-" "\x84", "ENDE", "ab-" "\xE4"},
      {"\xB3" "\xC4" "9", "ENDE", ":-9"},
      // A two-character pair is the language itself.
      {"a" "\x84", "DE", "a" "\xE4"},
      {"a" "\x84", nullptr, "a" "\xC4"},
  };
  // clang-format on
  for (const dic_case& c : cases) {
    char out[32];
    std::memset(out, 'x', sizeof out);
    char* end = strdicoemtoansi(c.src, out, c.pair);
    EXPECT_STREQ(out, c.expected) << c.src << " " << (c.pair ? c.pair : "(null)");
    EXPECT_EQ(end, out + std::strlen(c.expected));
    // Each byte gives one byte, so source and target may be the same buffer.
    char same[32];
    std::strcpy(same, c.src);
    EXPECT_EQ(strdicoemtoansi(same, same, c.pair), same + std::strlen(c.expected));
    EXPECT_STREQ(same, c.expected);
  }
  char out[4] = "xyz";
  // A null source still leaves a valid empty string in the target, while a null target gives null.
  EXPECT_EQ(strdicoemtoansi(nullptr, out, "ENDE"), out);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(strdicoemtoansi("a", nullptr, "ENDE"), nullptr);
}

}  // namespace
}  // namespace pexora
