// Transliteration between the Latin and Russian alphabets over internal text: English by
// sound into Cyrillic, Russian into Latin capitals, keyboard-layout and look-alike swaps.
#include "kernel/translit.h"
#include "kernel/text.h"

#include <cstdint>

#include "kernel/charset.h"

namespace pexora {

// Columns: the US key, the Cyrillic letter on the same key.
// clang-format off
const letter_pair keyboard_keys[keyboard_key_rows] = {
    {'q', 0xA9},  // 1
    {'w', 0xE6},  // 2
    {'e', 0xE3},  // 3
    {'r', 0xAA},  // 4
    {'t', 0xA5},  // 5
    {'y', 0xAD},  // 6
    {'u', 0xA3},  // 7
    {'i', 0xE8},  // 8
    {'o', 0xE9},  // 9
    {'p', 0xA7},  // 10
    {'[', 0xE5},  // 11
    {']', 0xEA},  // 12
    {'a', 0xE4},  // 13
    {'s', 0xEB},  // 14
    {'d', 0xA2},  // 15
    {'f', 0xA0},  // 16
    {'g', 0xAF},  // 17
    {'h', 0xE0},  // 18
    {'j', 0xAE},  // 19
    {'k', 0xAB},  // 20
    {'l', 0xA4},  // 21
    {';', 0xA6},  // 22
    {'\'', 0xED},  // 23
    {'z', 0xEF},  // 24
    {'x', 0xE7},  // 25
    {'c', 0xE1},  // 26
    {'v', 0xAC},  // 27
    {'b', 0xA8},  // 28
    {'n', 0xE2},  // 29
    {'m', 0xEC},  // 30
    {',', 0xA1},  // 31
    {'.', 0xEE},  // 32
    {'`', 0xF1},  // 33
    {'Q', 0x89},  // 34
    {'W', 0x96},  // 35
    {'E', 0x93},  // 36
    {'R', 0x8A},  // 37
    {'T', 0x85},  // 38
    {'Y', 0x8D},  // 39
    {'U', 0x83},  // 40
    {'I', 0x98},  // 41
    {'O', 0x99},  // 42
    {'P', 0x87},  // 43
    {'{', 0x95},  // 44
    {'}', 0x9A},  // 45
    {'A', 0x94},  // 46
    {'S', 0x9B},  // 47
    {'D', 0x82},  // 48
    {'F', 0x80},  // 49
    {'G', 0x8F},  // 50
    {'H', 0x90},  // 51
    {'J', 0x8E},  // 52
    {'K', 0x8B},  // 53
    {'L', 0x84},  // 54
    {':', 0x86},  // 55
    {'"', 0x9D},  // 56
    {'Z', 0x9F},  // 57
    {'X', 0x97},  // 58
    {'C', 0x91},  // 59
    {'V', 0x8C},  // 60
    {'B', 0x88},  // 61
    {'N', 0x92},  // 62
    {'M', 0x9C},  // 63
    {'<', 0x81},  // 64
    {'>', 0x9E},  // 65
    {'~', 0xF0},  // 66
};
// clang-format on

// clang-format off
const letter_pair lookalike_pairs[lookalike_rows] = {
    {'a', 0xA0},  // 1
    {'b', 0xA2},  // 2
    {'e', 0xA5},  // 3
    {'u', 0xA8},  // 4
    {'k', 0xAA},  // 5
    {'m', 0xAC},  // 6
    {'o', 0xAE},  // 7
    {'n', 0xAF},  // 8
    {'p', 0xE0},  // 9
    {'c', 0xE1},  // 10
    {'y', 0xE3},  // 11
    {'x', 0xE5},  // 12
    {'A', 0x80},  // 13
    {'B', 0x82},  // 14
    {'E', 0x85},  // 15
    {'U', 0x88},  // 16
    {'K', 0x8A},  // 17
    {'M', 0x8C},  // 18
    {'H', 0x8D},  // 19
    {'O', 0x8E},  // 20
    {'P', 0x90},  // 21
    {'C', 0x91},  // 22
    {'Y', 0x93},  // 23
    {'X', 0x95},  // 24
};
// clang-format on

// clang-format off
const latin_form latin_forms[latin_form_rows] = {
    {0x80, "A"},  // 1
    {0x81, "B"},  // 2
    {0x82, "V"},  // 3
    {0x83, "G"},  // 4
    {0x84, "D"},  // 5
    {0x85, "E"},  // 6
    {0x86, "J"},  // 7
    {0x87, "Z"},  // 8
    {0x88, "I"},  // 9
    {0x89, "J"},  // 10
    {0x8A, "K"},  // 11
    {0x8B, "L"},  // 12
    {0x8C, "M"},  // 13
    {0x8D, "N"},  // 14
    {0x8E, "O"},  // 15
    {0x8F, "P"},  // 16
    {0x90, "R"},  // 17
    {0x91, "S"},  // 18
    {0x92, "T"},  // 19
    {0x93, "U"},  // 20
    {0x94, "F"},  // 21
    {0x95, "H"},  // 22
    {0x96, "C"},  // 23
    {0x97, "CH"},  // 24
    {0x98, "SH"},  // 25
    {0x99, "SC"},  // 26
    {0x9A, "J"},  // 27
    {0x9B, "Y"},  // 28
    {0x9C, "J"},  // 29
    {0x9D, "E"},  // 30
    {0x9E, "IU"},  // 31
    {0x9F, "YA"},  // 32
    {';', ","},  // 33
    {'{', "{"},  // 34
    {'}', "}"},  // 35
    {'<', "("},  // 36
    {'[', "("},  // 37
    {'>', ")"},  // 38
    {']', ")"},  // 39
    {'@', "::"},  // 40
    {' ', " "},  // 41
    {',', ","},  // 42
    {'.', "."},  // 43
    {'(', "("},  // 44
    {')', ")"},  // 45
    {'+', "+"},  // 46
    {'-', "-"},  // 47
    {':', ":"},  // 48
    {'\n', "\n"},  // 49
};
// clang-format on

namespace {

// The order fixes the numbers isvowel returns: 1 to 6 for the small letters, 7 to 12 for the
// capitals.
constexpr char en_vowels[] = "aeiouyAEIOUY";
constexpr char ru_vowels[] =
    "\xA0"
    "\xA5"
    "\xA8"
    "\xAE"
    "\xE3"
    "\xEB"
    "\x80"
    "\x85"
    "\x88"
    "\x8E"
    "\x93"
    "\x9B";

// Position of c in set counting from 1, the set's length plus 1 for NUL, else 0.
int16_t set_position(const char* set, unsigned char c) {
  // In "aeiouy" the letter i gives 3 and NUL gives 7. Since NUL is never 0 here, a plain test for
  // non-zero takes the end of a word for a member of the set.
  int16_t i = 0;
  for (; set[i] != '\0'; ++i) {
    if (byte_of(set[i]) == c) return static_cast<int16_t>(i + 1);
  }
  return c == 0 ? static_cast<int16_t>(i + 1) : int16_t{0};
}

// Searches one column and answers from the other in the same row; the first matching row wins. A
// byte with no row comes back unchanged, so mixed text passes through with only its known letters
// swapped.
unsigned char swap_pair(const letter_pair* table, int rows, bool from_latin, int ch) {
  const unsigned char c = byte_of(ch);
  if (c == 0) return c;
  for (int r = 0; r < rows; ++r) {
    if (from_latin && table[r].latin == c) return table[r].cyrillic;
    if (!from_latin && table[r].cyrillic == c) return table[r].latin;
  }
  return c;
}

// Maps in place, one byte for one byte, so the text keeps its length. The result points at the
// closing NUL, not at the start.
char* map_to_end(char* text, unsigned char (*map)(int)) {
  if (text == nullptr) return nullptr;
  char* p = text;
  for (; *p != '\0'; ++p) *p = static_cast<char>(map(byte_of(*p)));
  return p;
}

// Works like map_to_end but ends at the first stop byte, which stays as it is and whose position
// is returned. A stop of 0 means none, and the text is then mapped to its NUL.
char* map_to_stop(char* text, int stop, unsigned char (*map)(int)) {
  if (text == nullptr) return nullptr;
  const unsigned char s = byte_of(stop);
  char* p = text;
  for (; *p != '\0'; ++p) {
    // The test comes before the mapping, so stop is compared with the byte as the caller wrote it,
    // not with its replacement.
    if (s != 0 && byte_of(*p) == s) return p;
    *p = static_cast<char>(map(byte_of(*p)));
  }
  return p;
}

// The letter and the four characters after it, NUL past the end of the word.
struct letter_context {
  // Index 0 is the letter itself and 1 to 4 are the letters after it, in the word's own case;
  // next() folds the case for the rules.
  unsigned char ahead[5] = {0, 0, 0, 0, 0};
  unsigned char previous = 0;
  int position = 0;

  unsigned char next(int k) const { return tolower(ahead[k]); }
  // A prefix test: the word may go on after the group. The group must be in small letters and at
  // most four long, a longer one never matches, and a NUL in ahead stops a match at the end of the
  // word.
  bool followed_by(const char* group) const {
    for (int k = 1; *group != '\0'; ++k, ++group) {
      if (k > 4 || next(k) != byte_of(*group)) return false;
    }
    return true;
  }
};

// The end of the word counts as a vowel here, because isvowel gives 13 for NUL. The rules lean on
// this: !vowel(n) means that a real character other than a vowel follows.
inline bool vowel(unsigned char c) { return isvowel(c) != 0; }
// White space ends a word as NUL does, so the rules for final letters also hold inside a text of
// several words.
inline bool is_end(unsigned char c) { return c == 0 || _isspace(c); }
inline bool e_or_y(unsigned char c) { return c == 'e' || c == 'y'; }

// The count is handed back untouched and says how many letters of the word the rule uses up, not
// how long the piece is. At most four bytes and a NUL are written, so piece needs room for five.
int16_t put(char* piece, const char* text, int16_t count) {
  int i = 0;
  for (; text[i] != '\0' && i < 4; ++i) piece[i] = text[i];
  piece[i] = '\0';
  return count;
}

// English letter groups by sound, a function a letter that has rules; the first rule of a
// letter that applies wins.
int16_t sound_of_a(const letter_context& x, char* piece) {
  const unsigned char n1 = x.next(1);
  const unsigned char n2 = x.next(2);
  if (n1 == 'u' || n1 == 'w') return put(piece, "\xAE", 2);  // o
  if (n1 == 'i')
    return put(piece,
               n2 == 'r' ? "\xA5"
                           "\xA0"
                         : "\xA5"
                           "\xA9",
               2);  // ea, ej
  // The vowel test leaves "ale" to the rule for a consonant and e further down, so "sale" gets ej
  // and not a.
  if (n1 == 'l' && !vowel(n2)) {
    if (n2 == 'k')
      return put(piece,
                 "\xAE"
                 "\xAA",
                 2);  // ok
    // Only the first l is used up with the a; the second is read by itself, so "ball" comes out as
    // b, ol, l.
    if (n2 == 'l')
      return put(piece,
                 "\xAE"
                 "\xAB",
                 2);               // ol
    return put(piece, "\xA0", 1);  // a
  }
  if (n1 == 'y')
    return put(piece,
               "\xA5"
               "\xA9",
               2);  // ej
  // The count is 1 although two letters ahead were looked at: the consonant still has to sound.
  // "name" gives n, ej, m, and its last e is then silent.
  if (!vowel(n1) && e_or_y(n2))
    return put(piece,
               "\xA5"
               "\xA9",
               1);  // ej
  // The b is taken along with the a, and the l and e follow by their own rules: "table" gives t,
  // ejb, l and a silent e.
  if (x.followed_by("ble"))
    return put(piece,
               "\xA5"
               "\xA9"
               "\xA1",
               2);               // ejb
  return put(piece, "\xA0", 1);  // a
}

int16_t sound_of_c(const letter_context& x, char* piece) {
  const unsigned char n1 = x.next(1);
  if (n1 == 'h') return put(piece, "\xE7", 2);                            // ch
  if (n1 == 'e' || n1 == 'i' || n1 == 'y') return put(piece, "\xE1", 1);  // s
  // Both letters go into one k; with a count of 1 the k after the c would sound a second time.
  if (n1 == 'k') return put(piece, "\xAA", 2);                            // k
  return put(piece, "\xAA", 1);                                           // k
}

int16_t sound_of_d(const letter_context& x, char* piece) {
  if (x.followed_by("ge"))
    return put(piece,
               "\xA4"
               "\xA6",
               3);               // dzh
  return put(piece, "\xA4", 1);  // d
}

int16_t sound_of_e(const letter_context& x, char* piece) {
  const unsigned char n1 = x.next(1);
  const unsigned char n2 = x.next(2);
  // At the start of a word the soft sign has no consonant to follow, so it is written only from
  // position 1 on: "new" gives n, 'ju.
  if (n1 == 'u' || n1 == 'w')
    return put(piece,
               x.position == 0 ? "\xEE"
                               : "\xEC"
                                 "\xEE",
               2);  // ju, 'ju
  // Before r the pair opens into two vowels and the r is left for its own rule: "near" gives n,
  // ia, r, while "need" gives n, i, d.
  if (n1 == 'a' || n1 == 'e')
    return put(piece,
               n2 == 'r' ? "\xA8"
                           "\xA0"
                         : "\xA8",
               2);  // ia, i
  if (n1 == 'i')
    return put(piece,
               n2 == 'r' ? "\xA5"
                           "\xA0"
                         : "\xA5"
                           "\xA9",
               2);  // ea, ej
  if (n1 == 'y')
    return put(piece,
               "\xA5"
               "\xA9",
               2);                                             // ej
  // This comes before the rules for a final e, but cannot take their cases: it needs a real
  // consonant and then e or y, and at the end of a word n1 or n2 is no such letter.
  if (!vowel(n1) && e_or_y(n2)) return put(piece, "\xA8", 1);  // i
  // A final e after a consonant is silent, and so is the e of a final -es.
  if (x.position >= 3 && !vowel(x.previous) && is_end(n1)) return put(piece, "", 1);
  // The limit of 3 keeps the vowel of short words such as "she", where e stands at position 2. In
  // "names" the e is at 3, and e and s together give z.
  if (x.position >= 3 && n1 == 's' && is_end(n2)) return put(piece, "\xA7", 2);  // z
  return put(piece, "\xA5", 1);                                                  // e
}

int16_t sound_of_g(const letter_context& x, char* piece) {
  const unsigned char n1 = x.next(1);
  // The vowel is part of the piece and of the count, so it never reaches its own rule: in "page"
  // the last e sounds as part of dzhe instead of falling silent.
  if (n1 == 'e')
    return put(piece,
               "\xA4"
               "\xA6"
               "\xA5",
               2);  // dzhe
  if (n1 == 'i' || n1 == 'y')
    return put(piece,
               "\xA4"
               "\xA6"
               "\xA8",
               2);  // dzhi
  // An empty piece with a count of 2 drops both letters: "night" gives n, i, nothing, t.
  if (n1 == 'h') return put(piece, "", 1);
  return put(piece, "\xA3", 1);  // g
}

int16_t sound_of_i(const letter_context& x, char* piece) {
  // Only the i is used up, whichever of the three patterns applies: "time" gives t, aj, m, and
  // "child" gives ch, aj, l, d.
  if ((!vowel(x.next(1)) && e_or_y(x.next(2))) || x.followed_by("ld") || x.followed_by("nd")) {
    return put(piece,
               "\xA0"
               "\xA9",
               1);  // aj
  }
  return put(piece, "\xA8", 1);  // i
}

int16_t sound_of_k(const letter_context& x, char* piece) {
  if (x.next(1) == 'n') return put(piece, "\xAD", 2);  // n
  return put(piece, "\xAA", 1);                        // k
}

int16_t sound_of_o(const letter_context& x, char* piece) {
  const unsigned char n1 = x.next(1);
  const unsigned char n2 = x.next(2);
  const unsigned char n3 = x.next(3);
  if (n1 == 'o')
    return put(piece,
               n2 == 'r' ? "\xE3"
                           "\xA0"
                         : "\xE3",
               2);  // ua, u
  if (n1 == 'a')
    return put(piece,
               n2 == 'r' ? "\xAE"
                         : "\xAE"
                           "\xE3",
               2);  // o, ou
  // The second test catches "could", which gives k, ou, l, d. It has to stand before the rules for
  // ou at the end, which would read the same letters as au.
  if (n1 == 'e' || (n2 == 'l' && n3 == 'd'))
    return put(piece,
               "\xAE"
               "\xE3",
               2);  // ou
  // A word that ends after the o falls on the plain side, since its NUL counts as a vowel: "go"
  // gives g, o, but "home" gives kh, ou, m.
  if (n1 != 'u')
    return put(piece,
               (vowel(n1) || !e_or_y(n2)) ? "\xAE"
                                          : "\xAE"
                                            "\xE3",
               1);                                                               // o, ou
  if (n2 == 'g' && n3 == 'h' && x.next(4) == 't') return put(piece, "\xAE", 1);  // o
  // Before r the piece is aa and the r follows by its own rule: "our" gives aa, r, and "out" gives
  // au, t.
  return put(piece,
             n2 == 'r' ? "\xA0"
                         "\xA0"
                       : "\xA0"
                         "\xE3",
             2);  // aa, au
}

int16_t sound_of_p(const letter_context& x, char* piece) {
  if (x.next(1) == 'h') return put(piece, "\xE4", 2);  // f
  return put(piece, "\xAF", 1);                        // p
}

int16_t sound_of_r(const letter_context& x, char* piece) {
  // All three letters are used up, so the i is never heard: "fruit" gives f, ru, t.
  if (x.followed_by("ui"))
    return put(piece,
               "\xE0"
               "\xE3",
               3);               // ru
  return put(piece, "\xE0", 1);  // r
}

int16_t sound_of_s(const letter_context& x, char* piece) {
  if (x.next(1) == 'h') return put(piece, "\xE8", 2);  // sh
  // The group is what follows the s, so the count of 5 covers the whole of "stion", as at the end
  // of "question".
  if (x.followed_by("tion"))
    return put(piece,
               "\xE1"
               "\xE7"
               "\xAD",
               5);  // schn
  // This is the double s of "mission", which gives m, i, shn. Without it the first s would sound
  // by itself before the shn of the second.
  if (x.followed_by("sion"))
    return put(piece,
               "\xE8"
               "\xAD",
               5);  // shn
  if (x.followed_by("ion")) {
    // The position is tested because previous is 0 at the start of a word, and vowel() takes 0 for
    // a vowel. "vision" gives v, i, zhn; "tension" gives t, e, n, shn.
    const bool after_vowel = x.position >= 1 && vowel(x.previous);
    return put(piece,
               after_vowel ? "\xA6"
                             "\xAD"
                           : "\xE8"
                             "\xAD",
               4);  // zhn, shn
  }
  return put(piece, "\xE1", 1);  // s
}

int16_t sound_of_th(const letter_context& x, char* piece) {
  const unsigned char n2 = x.next(2);
  // The article by itself leaves nothing in the output. Position 0 and an end after the e are both
  // needed, so "then" or "bathe" goes on to the rules below.
  if (x.position == 0 && n2 == 'e' && is_end(x.next(3))) return put(piece, "", 3);
  if (is_end(n2)) return put(piece, "\xE2", 2);  // t
  // The e is used up with the th, so "mother" gives m, o, ze, r. The position test again keeps the
  // 0 before the first letter from counting as a vowel.
  if (x.position >= 1 && vowel(x.previous) && n2 == 'e')
    return put(piece,
               "\xA7"
               "\xA5",
               3);               // ze
  return put(piece, "\xE2", 2);  // t
}

int16_t sound_of_t(const letter_context& x, char* piece) {
  // The th rules must be asked first: every path through them returns a piece, so the rules below
  // see only a t with no h after it.
  if (x.next(1) == 'h') return sound_of_th(x, piece);
  if (x.followed_by("ch")) return put(piece, "\xE7", 3);  // ch
  if (x.followed_by("ion"))
    return put(piece,
               "\xE8"
               "\xAD",
               4);               // shn
  return put(piece, "\xE2", 1);  // t
}

int16_t sound_of_u(const letter_context& x, char* piece) {
  // Only the u is used up: "tube" gives t, 'u, b, and the final e falls silent by its own rule.
  if (!vowel(x.next(1)) && e_or_y(x.next(2)))
    return put(piece,
               "\xEC"
               "\xE3",
               1);               // 'u
  return put(piece, "\xE3", 1);  // u
}

int16_t sound_of_w(const letter_context& x, char* piece) {
  const unsigned char n1 = x.next(1);
  if (n1 == 'r') return put(piece, "\xE0", 2);  // r
  // The a goes with the w, which keeps the rules of a from seeing it: "water" gives uo, t, e, r.
  if (n1 == 'a')
    return put(piece,
               "\xE3"
               "\xAE",
               2);                              // uo
  if (n1 == 'h') return put(piece, "\xE3", 2);  // u
  return put(piece, "\xE3", 1);                 // u
}

int16_t sound_of_x(const letter_context& x, char* piece) {
  if (x.followed_by("ion"))
    return put(piece,
               "\xAA"
               "\xE8"
               "\xAD",
               4);  // kshn
  // All five letters become one piece of four bytes, the longest that put() can write: "anxious"
  // gives a, n, kshes.
  if (x.followed_by("ious"))
    return put(piece,
               "\xAA"
               "\xE8"
               "\xA5"
               "\xE1",
               5);  // kshes
  return put(piece,
             "\xAA"
             "\xE1",
             1);  // ks
}

int16_t sound_of_y(const letter_context& x, char* piece) {
  const unsigned char n1 = x.next(1);
  // The test for 0 is needed because vowel(0) is true. Without it the final y of "my" would become
  // a short i with a count of 2 instead of the plain i below.
  if (n1 != 0 && vowel(n1)) {
    // The Russian vowel at the same place in a e i o u y.
    constexpr char same_vowel[] =
        "\xA0"
        "\xA5"
        "\xA8"
        "\xAE"
        "\xE3"
        "\xEB";  // aeiouy
    // next() has folded the case, so n1 is one of these six letters and the position is 1 to 6, a
    // valid index once 1 is taken off. For "yes" it is 2, which picks the e.
    const int16_t at = set_position("aeiouy", n1);
    const char pair[3] = {'\xA9', same_vowel[at - 1], '\0'};  // short i first
    return put(piece, pair, 2);
  }
  return put(piece, "\xA8", 1);  // i
}

using letter_rule = int16_t (*)(const letter_context& x, char* piece);

// The rules of a letter whose sound depends on the letters around it; null for the others.
letter_rule rules_of(unsigned char letter) {
  // The letter must already be in lower case; a capital would find no rules here and no plain
  // sound either.
  switch (letter) {
    case 'a':
      return sound_of_a;
    case 'c':
      return sound_of_c;
    case 'd':
      return sound_of_d;
    case 'e':
      return sound_of_e;
    case 'g':
      return sound_of_g;
    case 'i':
      return sound_of_i;
    case 'k':
      return sound_of_k;
    case 'o':
      return sound_of_o;
    case 'p':
      return sound_of_p;
    case 'r':
      return sound_of_r;
    case 's':
      return sound_of_s;
    case 't':
      return sound_of_t;
    case 'u':
      return sound_of_u;
    case 'w':
      return sound_of_w;
    case 'x':
      return sound_of_x;
    case 'y':
      return sound_of_y;
    default:
      return nullptr;
  }
}

// The sound of a letter that reads the same wherever it stands; none for the others.
const char* plain_sound_of(unsigned char letter) {
  switch (letter) {
    case 'b':
      return "\xA1";  // b
    case 'f':
      return "\xE4";  // f
    case 'h':
      return "\xE5";  // kh
    case 'j':
      return "\xA4"
             "\xA6";  // dzh
    case 'l':
      return "\xAB";  // l
    case 'm':
      return "\xAC";  // m
    case 'n':
      return "\xAD";  // n
    case 'q':
      return "\xAA";  // k
    case 'v':
      return "\xA2";  // v
    case 'z':
      return "\xA7";  // z
    default:
      return "";
  }
}

int16_t letter_rules(const letter_context& x, unsigned char letter, char* piece) {
  // A letter found in neither table gives an empty piece with a count of 1, so it is dropped and
  // the caller still moves on.
  if (const letter_rule rules = rules_of(letter)) return rules(x, piece);
  return put(piece, plain_sound_of(letter), 1);
}

}  // namespace

// Besides yes or no the result tells which vowel it is: "e" gives 2 and "E" gives 8. NUL gives 13,
// so a caller that must tell the end of a text from a vowel has to test for it first.
int16_t isvowel(int ch) { return set_position(en_vowels, byte_of(ch)); }

int16_t isrvowel(int ch) {
  unsigned char c = byte_of(ch);
  if (isruoemlower(c)) c = toruoemupper(c);
  return set_position(ru_vowels, c) != 0;
}

// Returns how many letters of word the piece stands for, at least 1. The letter is taken from ch
// and only its neighbours from word, so a null word gives the sound with no context. The position
// must not lie past the word's NUL, and piece needs five bytes.
int16_t xliterate_letter(int position, const char* word, int ch, char* piece) {
  if (piece == nullptr) return 1;
  const unsigned char c = byte_of(ch);
  if (!_isalpha(c)) {
    piece[0] = static_cast<char>(c);
    piece[1] = '\0';
    return 1;
  }
  letter_context x;
  x.position = position < 0 ? 0 : position;
  x.ahead[0] = c;
  if (word != nullptr) {
    // Never look past the word's NUL.
    for (int k = 1; k < 5 && x.ahead[k - 1] != 0; ++k) x.ahead[k] = byte_of(word[x.position + k]);
    if (x.position > 0) x.previous = byte_of(word[x.position - 1]);
  }
  return letter_rules(x, tolower(c), piece);
}

// Goes through the word group by group: each step asks for the sound at the current position and
// then skips the letters it used up. No step writes more than two bytes for each letter it takes,
// so out needs twice the word's length plus one. It must not overlap word, since the output can
// run ahead of the reading.
char* xliterate(char* out, const char* word, int16_t keep_case) {
  // Nothing is written in these cases, not even a NUL, so what out held before stays.
  if (out == nullptr || word == nullptr || word[0] == '\0') return out;
  char* d = out;
  int position = 0;
  while (word[position] != '\0') {
    char piece[8];
    int16_t count = xliterate_letter(position, word, byte_of(word[position]), piece);
    // The count never reaches past the end of the word.
    int available = 1;
    while (available < count && word[position + available] != '\0') ++available;
    // At least 1 keeps the loop moving, and no more than the letters left keeps position from
    // jumping over the NUL that ends it.
    if (count < 1 || count > available) count = static_cast<int16_t>(available);
    if (keep_case && _isupper(word[position])) {
      piece[0] = static_cast<char>(toruoemupper(piece[0]));
      // A capital followed by a small letter raises only the first byte of the piece; two capitals
      // in a row raise all of it. The j of "Job" thus becomes a capital and a small letter, that
      // of "JOB" two capitals.
      if (_isupper(word[position + 1])) {
        for (int k = 1; piece[k] != '\0'; ++k) piece[k] = static_cast<char>(toruoemupper(piece[k]));
      }
    }
    for (int k = 0; piece[k] != '\0'; ++k) *d++ = piece[k];
    position += count;
  }
  *d = '\0';
  return d;
}

// Writes the Latin form of one character with a NUL and returns the position of that NUL, so that
// calls can be chained. A form has at most two characters, so out needs three bytes.
char* strlatx_char(int ch, char* out) {
  if (out == nullptr) return nullptr;
  unsigned char c = byte_of(ch);
  if (_isalpha(c) || _isdigit(c)) {
    *out++ = static_cast<char>(c);
    *out = '\0';
    return out;
  }
  // The table lists Russian capitals only, so small letters are raised first and come out as Latin
  // capitals; Latin letters have left above with their case kept.
  if (isruoemlower(c)) c = toruoemupper(c);
  // A character with no row, such as "*", writes nothing and disappears from the result.
  for (int r = 0; r < latin_form_rows; ++r) {
    if (latin_forms[r].ch == c && c != 0) {
      for (const char* f = latin_forms[r].form; *f != '\0'; ++f) *out++ = *f;
      break;
    }
  }
  *out = '\0';
  return out;
}

// Each call starts on the NUL the last one wrote and replaces it. dst needs twice the length of
// src plus one, and must be a separate buffer: the NUL written before the loop would cut off a src
// that shares it.
char* strlatx(const char* src, char* dst) {
  if (dst == nullptr) return nullptr;
  char* d = dst;
  *d = '\0';
  if (src != nullptr) {
    for (; *src != '\0'; ++src) d = strlatx_char(byte_of(*src), d);
  }
  return d;
}

unsigned char lat_key_of(int ch) { return swap_pair(keyboard_keys, keyboard_key_rows, false, ch); }
// Punctuation keys carry letters too, so a comma or a full stop in the text turns into a Cyrillic
// letter. A second pass changes nothing, as no Cyrillic byte stands in the Latin column.
unsigned char ru_key_of(int ch) { return swap_pair(keyboard_keys, keyboard_key_rows, true, ch); }
char* strlatcase(char* text) { return map_to_end(text, lat_key_of); }
char* strruscase(char* text) { return map_to_end(text, ru_key_of); }

// Case is kept because the table has separate rows for small letters and capitals. The two sets
// differ: "H" has a partner and "h" has none, so "h" stays Latin.
unsigned char lat_lookalike_of(int ch) { return swap_pair(lookalike_pairs, lookalike_rows, false, ch); }
unsigned char ru_lookalike_of(int ch) { return swap_pair(lookalike_pairs, lookalike_rows, true, ch); }
// The text after the stop character is left alone; to go on with it, a caller has to step over the
// returned position, or the next call with the same stop ends there at once.
char* strlat(char* text, int stop) { return map_to_stop(text, stop, lat_lookalike_of); }
char* strrus(char* text, int stop) { return map_to_stop(text, stop, ru_lookalike_of); }

}  // namespace pexora
