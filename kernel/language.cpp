// Language codes, German and Russian special letters, accent-blind comparisons of internal
// text, Cyrillic-or-Latin script tests and dictionary-text recoding by language pair.
#include "kernel/language.h"

#include <cstdint>
#include <cstring>

#include "kernel/charset.h"
#include "kernel/text.h"

namespace pexora {

// clang-format off
const fold_row german_fold[german_fold_rows] = {
    {"aA" "\x84" "\x8E", 'a'},  // 1
    {"oO" "\x94" "\x99", 'o'},  // 2
    {"uU" "\x81" "\x9A", 'u'},  // 3
    {"sS" "\xE1", 's'},  // 4
};
// clang-format on

// clang-format off
const typing_row german_typing[german_typing_rows] = {
    {'a', 0x84},  // 1
    {'A', 0x8E},  // 2
    {'o', 0x94},  // 3
    {'O', 0x99},  // 4
    {'u', 0x81},  // 5
    {'U', 0x9A},  // 6
};
// clang-format on

namespace {

constexpr unsigned char ru_yo = 0xF1;
constexpr unsigned char ru_ie = 0xA5;
// The same byte is a Cyrillic letter in the Russian DOS code page, so it counts as sharp s only
// once the language is known to be German.
constexpr unsigned char de_sharp_s = 0xE1;

// A null text reads as an empty one, and the unsigned view makes bytes from 0x80 up compare as
// larger than ASCII instead of as negative numbers.
inline const unsigned char* bytes(const char* text) {
  return reinterpret_cast<const unsigned char*>(text != nullptr ? text : "");
}

// Two-letter code at the start of text, without regard to ASCII case.
bool starts_with_code(const char* text, const char* code) {
  // Only text is upper-cased, so code must be given in capitals. Whatever follows the two letters
  // is ignored: "DEEN" starts with "DE". The second byte is read only after the first has matched
  // and is not the NUL.
  if (text == nullptr) return false;
  if (toupper(text[0]) != byte_of(code[0]) || text[0] == '\0') return false;
  return toupper(text[1]) == byte_of(code[1]);
}

bool is_german_special(unsigned char c) {
  for (int r = 0; r < german_fold_rows; ++r) {
    for (const char* p = german_fold[r].letters; *p != '\0'; ++p) {
      // The fold rows also list the plain letters, such as 'a' and 'A'; the 0x80 limit keeps those
      // from counting as special.
      if (byte_of(*p) == c && c >= 0x80) return true;
    }
  }
  return false;
}

// Stricter than zq_locl_is_ru_language in case but looser in length: only a capital R counts, and
// one letter is enough, so a pair such as "RUEN" is Russian too.
inline bool russian_text(const char* language) { return language != nullptr && language[0] == 'R'; }

// Walk two texts together; at a difference both bytes must be letters, and their mapped
// forms (folded, upper-cased) decide when they still differ.
using test_fn = int16_t (*)(int);
using map_fn = unsigned char (*)(int);

// With fold set and German as the language, 0x84 against 'a' becomes 'a' against 'a' and the walk
// goes on. The German rows hold both cases, so folding alone also makes 'A' equal to 'a', even
// when upper is null.
int letter_walk(const char* a, const char* b, const char* language, bool fold, test_fn letter, map_fn upper) {
  const unsigned char* p = bytes(a);
  const unsigned char* q = bytes(b);
  for (; *p != 0 && *q != 0; ++p, ++q) {
    if (*p == *q) continue;
    // Leaving the loop here ends in the same raw byte difference as reaching the end of a text. A
    // text that is a prefix of the other therefore sorts first: "ab" against "abc" gives 0 - 'c'.
    if (!letter(*p) || !letter(*q)) break;
    unsigned char x = fold ? zq_codr_base_member(*p, language) : *p;
    unsigned char y = fold ? zq_codr_base_member(*q, language) : *q;
    if (upper != nullptr) {
      x = upper(x);
      y = upper(y);
    }
    if (x != y) return x - y;
  }
  return *p - *q;
}

// Up to n positions of mapped bytes; stops at the end of a or at the first difference.
int bounded_walk(const char* a, const char* b, size_t n, const char* language, bool fold, map_fn upper,
                 bool twice) {
  // Unlike letter_walk, this maps every byte without asking whether it is a letter, so the result
  // is a difference of mapped bytes. With n equal to 0 the texts count as equal.
  const unsigned char* p = bytes(a);
  const unsigned char* q = bytes(b);
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = fold ? zq_codr_base_member(p[i], language) : p[i];
    unsigned char y = fold ? zq_codr_base_member(q[i], language) : q[i];
    if (upper != nullptr) {
      x = upper(x);
      y = upper(y);
      if (twice) {
        x = upper(x);
        y = upper(y);
      }
    }
    if (x == 0 || x != y) return x - y;
  }
  return 0;
}

// Reads pair without a null test, so callers check it first. Text after the four letters is
// accepted here, while english_russian_exact refuses it; both want capitals.
bool english_russian_prefix(const char* pair) {
  return std::strncmp(pair, "ENRU", 4) == 0 || std::strncmp(pair, "RUEN", 4) == 0;
}

bool english_russian_exact(const char* pair) {
  return pair != nullptr && (std::strcmp(pair, "ENRU") == 0 || std::strcmp(pair, "RUEN") == 0);
}

struct script_count {
  int cyrillic = 0;
  int latin = 0;
};

// The Cyrillic test comes first, so a byte that is a letter in both code sets counts as Cyrillic.
// western_letters can only add bytes which that test has refused.
void count_letter(unsigned char c, bool western_letters, script_count& count) {
  if (isruoemalpha(c)) {
    ++count.cyrillic;
  } else if (_isalpha(c) || (western_letters && isoemalpha(c))) {
    ++count.latin;
  }
}

// Counts are never negative, so only the upper end needs a limit. Without it 40000 letters would
// narrow to -25536 and no longer read as a Cyrillic count.
inline int16_t clamp16(int v) { return static_cast<int16_t>(v > INT16_MAX ? INT16_MAX : v); }

}  // namespace

// Language codes ----------------------------------------------------------------------

int16_t zq_locl_is_ru_language(const char* text) { return starts_with_code(text, "RU"); }
int16_t zq_locl_is_en_language(const char* text) { return starts_with_code(text, "EN"); }
int16_t zq_locl_is_de_language(const char* text) { return starts_with_code(text, "DE"); }

// For a pair this gives the first language: "DEEN" gives "DE". The result is a constant string,
// not a pointer into text, and is null for other codes.
const char* zq_locl_language(const char* text) {
  if (zq_locl_is_ru_language(text)) return "RU";
  if (zq_locl_is_en_language(text)) return "EN";
  if (zq_locl_is_de_language(text)) return "DE";
  return nullptr;
}

// A match returns the first byte of a, not 1, so "DE" against "DEEN" gives 'D'. Codes outside the
// three known languages match only when the whole texts are equal apart from case.
int16_t zq_codr_is_language(const char* a, const char* b) {
  if (a == nullptr || b == nullptr || a[0] == '\0' || b[0] == '\0') return 0;
  if (equal_ignoring_case(a, b) || (zq_locl_is_en_language(a) && zq_locl_is_en_language(b)) ||
      (zq_locl_is_de_language(a) && zq_locl_is_de_language(b)) ||
      (zq_locl_is_ru_language(a) && zq_locl_is_ru_language(b))) {
    return byte_of(a[0]);
  }
  return 0;
}

// Works in place and never lengthens the text. "DEEN" becomes "ENDE", anything after the fourth
// letter is cut off, and a text of one or two letters stays as it is.
char* InvertLanguages(char* pair) {
  if (pair == nullptr) return pair;
  const size_t length = std::strlen(pair);
  if (length < 3) return pair;
  // With only one letter of the second code present, that letter alone is kept: "DEE" becomes "E".
  if (length == 3) {
    pair[0] = pair[2];
    pair[1] = '\0';
    return pair;
  }
  const char first = pair[0];
  const char second = pair[1];
  pair[0] = pair[2];
  pair[1] = pair[3];
  pair[2] = first;
  pair[3] = second;
  pair[4] = '\0';
  return pair;
}

// Special letters ---------------------------------------------------------------------

int16_t zq_codr_is_spec_char(int ch, const char* language) {
  // The byte itself is the true result. language may be a pair, of which only the first code
  // counts, so a caller interested in the target language must pass the pair from its third letter
  // on.
  const unsigned char c = byte_of(ch);
  if (c == 0 || language == nullptr) return 0;
  if (zq_codr_is_language(language, "RU") && c == ru_yo) return c;
  if (zq_codr_is_language(language, "DE") && is_german_special(c)) return c;
  return 0;
}

unsigned char zq_codr_base_member(int ch, const char* language) {
  const unsigned char c = byte_of(ch);
  // The fold values belong to the code set in use when internal_code is 0; under another setting
  // every byte passes through unchanged.
  if (c == 0 || language == nullptr || internal_code != 0) return c;
  if (zq_codr_is_language(language, "RU")) return c == ru_yo ? ru_ie : c;
  if (zq_codr_is_language(language, "DE")) {
    for (int r = 0; r < german_fold_rows; ++r) {
      for (const char* p = german_fold[r].letters; *p != '\0'; ++p) {
        if (byte_of(*p) == c) return german_fold[r].base;
      }
    }
  }
  return c;
}

// The output is never longer than the text, so out may be text.
char* zq_codr_create_spec_chars(char* out, const char* text, const char* language) {
  // A language other than German gives null and leaves out untouched, so the caller has to go on
  // with its own text in that case. On success the result is the position of the NUL written to
  // out.
  if (out == nullptr || text == nullptr || language == nullptr) return nullptr;
  if (!zq_codr_is_language(language, "DE")) return nullptr;
  char* d = out;
  const char* s = text;
  while (*s != '\0') {
    const unsigned char c = byte_of(s[0]);
    const unsigned char next = byte_of(s[1]);
    unsigned char umlaut = 0;
    // Two typed bytes become one: 'a' and a double quote give 0x84. After a letter without a row,
    // such as 'b', the quote is copied as ordinary text.
    if (next == '"') {
      for (int r = 0; r < german_typing_rows; ++r) {
        if (german_typing[r].plain == c) umlaut = german_typing[r].umlaut;
      }
    } else if (c == 'S' && next == 's') {
      umlaut = de_sharp_s;
    }
    if (umlaut != 0) {
      *d++ = static_cast<char>(umlaut);
      s += 2;
    } else {
      *d++ = *s++;
    }
  }
  *d = '\0';
  return d;
}

// Comparisons -------------------------------------------------------------------------

int stroemacmp(const char* a, const char* b, const char* language) {
  // Russian texts compare byte by byte with no folding, so yo and ie stay different. The result is
  // reduced to -1, 0 or 1, while the other branch returns a byte difference; only the sign means
  // the same in both.
  if (russian_text(language)) {
    const int r = std::strcmp(a != nullptr ? a : "", b != nullptr ? b : "");
    return (r > 0) - (r < 0);
  }
  return letter_walk(a, b, language, true, isoemalpha, nullptr);
}

int stroemaicmp(const char* a, const char* b, const char* language) {
  if (russian_text(language)) return strruoemicmp(a, b);
  return letter_walk(a, b, language, true, isoemalpha, tooemupper);
}

int stroemancmp(const char* a, const char* b, size_t n, const char* language) {
  if (russian_text(language)) {
    return std::strncmp(a != nullptr ? a : "", b != nullptr ? b : "", n);
  }
  return bounded_walk(a, b, n, language, true, nullptr, false);
}

int stroemanicmp(const char* a, const char* b, size_t n, const char* language) {
  if (russian_text(language)) return strruoemnicmp(a, b, n);
  return bounded_walk(a, b, n, language, true, tooemupper, false);
}

int stroemicmp(const char* a, const char* b) {
  // No language is given and folding is off, so an umlaut matches its own other case but not its
  // base letter.
  return letter_walk(a, b, nullptr, false, isoemalpha, tooemupper);
}

int strruoemicmp(const char* a, const char* b) {
  return letter_walk(a, b, nullptr, false, isruoemalpha, toruoemupper);
}

// Upper-casing twice takes oe through OE (0x8C, also i-circumflex) on to I-circumflex.
int stroemnicmp(const char* a, const char* b, size_t n) {
  return bounded_walk(a, b, n, nullptr, false, tooemupper, true);
}

int strruoemnicmp(const char* a, const char* b, size_t n) {
  return bounded_walk(a, b, n, nullptr, false, toruoemupper, false);
}

// Compares just the first character of each text. Outside Russian, a special letter sorts after
// every plain one: 0x84 against 'z' gives 132, and the other way round gives -132.
int zq_codr_accompare(const char* a, const char* b, const char* language) {
  const unsigned char ca = *bytes(a);
  const unsigned char cb = *bytes(b);
  if (russian_text(language)) return ca - cb;
  const int x = lat_oem_abc_index(ca);
  const int y = lat_oem_abc_index(cb);
  const bool special_a = zq_codr_is_spec_char(ca, language) != 0;
  const bool special_b = zq_codr_is_spec_char(cb, language) != 0;
  // Two special letters follow the alphabet table. If either index falls outside the table,
  // neither of the next two tests applies and the byte difference decides.
  if (special_a && special_b && x < lat_oem_abc_size && y < lat_oem_abc_size) return x - y;
  if (special_a && !special_b) return ca;
  if (special_b && !special_a) return -cb;
  return ca - cb;
}

// Orders the first characters by base letter and leaves the accent to tie: in German 'a' against
// 0x84 returns 0 when folding is active, with the alphabet distance in *tie.
int zq_codr_taccompare(const char* a, const char* b, const char* language, int16_t* tie) {
  const unsigned char ca = *bytes(a);
  const unsigned char cb = *bytes(b);
  if (russian_text(language)) return ca - cb;
  if (zq_codr_is_spec_char(ca, language) || zq_codr_is_spec_char(cb, language)) {
    // Only a tie that is still 0 is filled, so over a run of calls the first accent difference is
    // kept. The caller must set it to 0 before the run.
    if (tie != nullptr && *tie == 0) {
      *tie = static_cast<int16_t>(lat_oem_abc_index(ca) - lat_oem_abc_index(cb));
    }
    return zq_codr_base_member(ca, language) - zq_codr_base_member(cb, language);
  }
  return ca - cb;
}

// Script tests ------------------------------------------------------------------------

int16_t zq_codr_is_buf_ru_language(const char* text, int n, const char* pair) {
  if (text == nullptr) return -1;
  // Accented Latin letters count only for pairs other than English-Russian; with no pair, ASCII
  // letters alone are counted as Latin.
  const bool western_letters = pair != nullptr && !english_russian_prefix(pair);
  script_count count;
  for (int i = 0; i < n && text[i] != '\0'; ++i) count_letter(byte_of(text[i]), western_letters, count);
  // Equal counts are undecided, and that includes a text with no letters at all. Three Cyrillic
  // letters against two Latin ones give 3.
  if (count.cyrillic == count.latin) return -1;
  if (count.latin > count.cyrillic) return 0;
  return clamp16(count.cyrillic);
}

int16_t zq_word_is_rus_language(const char* word, const char* pair) {
  if (word == nullptr || word[0] == '\0') return -1;
  const bool western_letters = pair != nullptr && !english_russian_prefix(pair);
  script_count count;
  for (const char* p = word; *p != '\0'; ++p) {
    if (std::strchr("' &/*-.", *p) != nullptr) continue;
    count_letter(byte_of(*p), western_letters, count);
  }
  // A tie goes to Latin here, unlike in the buffer test: two letters of each script give 0. Only a
  // word without counted letters gives -1.
  if (count.latin != 0 && count.latin >= count.cyrillic) return 0;
  return count.cyrillic != 0 ? clamp16(count.cyrillic) : int16_t{-1};
}

// Dictionary text ---------------------------------------------------------------------

char* strdicansitooem(const char* src, char* dst, const char* pair) {
  return english_russian_exact(pair) ? strruansitooem(src, dst) : stransitooem(src, dst);
}

// Every byte above 0x7F is Russian except the target language's special letters, which
// follow the script of the word they stand in.
char* strdicoemtoansi(const char* src, char* dst, const char* pair) {
  if (english_russian_exact(pair)) return strruoemtoansi(src, dst);
  if (dst == nullptr) return nullptr;
  const char* language = nullptr;
  // The target language starts at the third letter: "ENDE" gives "DE", so umlauts are looked for.
  // "DEEN" gives "EN", which has no special letters, and a lone code is used as it is.
  if (pair != nullptr) language = std::strlen(pair) > 2 ? pair + 2 : pair;
  int latin = 0;
  int cyrillic = 0;
  char* d = dst;
  const char* s = src != nullptr ? src : "";
  while (*s != '\0') {
    const unsigned char c = byte_of(*s);
    if (language != nullptr && zq_codr_is_spec_char(c, language)) {
      // The counts describe the current word so far. In "Stra\xE1" followed by 'e', four Latin
      // letters precede 0xE1, so it is converted as sharp s and not as a Cyrillic letter.
      if (cyrillic > latin) {
        ++cyrillic;
        *d++ = static_cast<char>(_ruoemtoansi(c));
        ++s;
      } else if (latin > cyrillic) {
        ++latin;
        *d++ = static_cast<char>(_oemtoansi(c));
        ++s;
      } else {
        // With equal counts, as at the start of a word, the next byte decides. For 0x81 followed
        // by "ber", the 'b' makes it Latin; both bytes are written at once and latin becomes 2.
        const unsigned char next = byte_of(s[1]);
        if (next == 0) {
          *d++ = static_cast<char>(_ruoemtoansi(c));
          ++s;
        } else if (_isalpha(next)) {
          *d++ = static_cast<char>(_oemtoansi(c));
          *d++ = static_cast<char>(next);
          s += 2;
          latin += 2;
        } else {
          ++cyrillic;
          *d++ = static_cast<char>(_ruoemtoansi(c));
          ++s;
        }
      }
      continue;
    }
    // Each input byte yields exactly one output byte, so writing never overtakes reading and the
    // conversion can run in place.
    if (_isalpha(c)) {
      *d++ = static_cast<char>(c);
      ++latin;
    } else if (isruoemalpha(c)) {
      *d++ = static_cast<char>(_ruoemtoansi(c));
      ++cyrillic;
    } else if (_isdigit(c)) {
      *d++ = static_cast<char>(c);
    } else {
      *d++ = static_cast<char>(_ruoemtoansi(c));
      // These four marks, like digits, do not end a word, so a special letter after a hyphen still
      // follows the script before it. Any other separator, such as a space, starts the counts
      // afresh.
      if (c != '.' && c != '-' && c != '/' && c != '&') {
        latin = 0;
        cyrillic = 0;
      }
    }
    ++s;
  }
  *d = '\0';
  return d;
}

}  // namespace pexora
