// Character classes, case mappings, dictionary alphabets and single-byte code-page
// converters over the internal code set (ASCII, code page 850 Western letters, 866 Russian).
// Everything is a pure function of its bytes: no state, no allocation, no locale.
#pragma once

#include <cstdint>

namespace pexora {

// Code set of source text; it is never changed.
inline constexpr int16_t internal_code = 0;
int16_t zq_codr_get_internal_code();

// Accented Western letter pairs, rows {lower, upper}, closed by a zero row.
struct accent_pair {
  unsigned char lower;
  unsigned char upper;
};
inline constexpr int accent_pair_rows = 18;
extern const accent_pair ansi_accent_pairs[accent_pair_rows];
extern const accent_pair oem_accent_pairs[accent_pair_rows];

// The 43-letter Western dictionary alphabet in letter order.
inline constexpr int lat_oem_abc_size = 43;
extern const unsigned char lat_oem_abc[lat_oem_abc_size];

// One Russian letter in four code pages; rows A..YA, a..ya, YO, yo, closed by a zero row.
struct ru_code_row {
  unsigned char oem;
  unsigned char ansi;
  unsigned char koi8;
  unsigned char iso;
};
inline constexpr int ru_code_row_count = 67;
extern const ru_code_row ru_code_rows[ru_code_row_count];

// Letter numbering of the dictionary alphabets.
unsigned char lat_oem_index_abc(int n);
int16_t lat_oem_abc_index(int ch);
unsigned char ru_oem_index_abc(int n);
int16_t ru_oem_abc_index(int ch);

// ASCII only: no byte above 0x7F is a member. Inline, since the tokeniser and the word
// tests ask them of every byte; constant, so that the code set tables are made from them.
constexpr int16_t _isupper(int ch) {
  const auto c = static_cast<unsigned char>(ch);
  return c >= 'A' && c <= 'Z' ? 1 : 0;
}
constexpr int16_t _islower(int ch) {
  const auto c = static_cast<unsigned char>(ch);
  return c >= 'a' && c <= 'z' ? 1 : 0;
}
int16_t _iscntrl(int ch);
constexpr int16_t _isalpha(int ch) { return _isupper(ch) || _islower(ch) ? 1 : 0; }
constexpr int16_t _isdigit(int ch) {
  const auto c = static_cast<unsigned char>(ch);
  return c >= '0' && c <= '9' ? 1 : 0;
}
constexpr int16_t _isalnum(int ch) { return _isalpha(ch) || _isdigit(ch) ? 1 : 0; }
int16_t _isxdigit(int ch);
constexpr int16_t _isspace(int ch) {
  const auto c = static_cast<unsigned char>(ch);
  return c == ' ' || (c >= 0x09 && c <= 0x0D) ? 1 : 0;
}
// _isspace for a character of internal text, as a truth value.
constexpr bool is_white(char c) { return _isspace(c) != 0; }
constexpr unsigned char toupper(int ch) {
  const auto c = static_cast<unsigned char>(ch);
  return _islower(c) ? static_cast<unsigned char>(c - 0x20) : c;
}
constexpr unsigned char tolower(int ch) {
  const auto c = static_cast<unsigned char>(ch);
  return _isupper(c) ? static_cast<unsigned char>(c + 0x20) : c;
}
char* strupr(char* text);
char* strlwr(char* text);

// Western letters (Windows-1252 "ANSI" and the internal OEM code set).
int16_t isansiupper(int ch);
int16_t isansilower(int ch);
int16_t isansialpha(int ch);
int16_t isansialnum(int ch);
int16_t isoemupper(int ch);
int16_t isoemlower(int ch);
int16_t isoemalpha(int ch);
int16_t isoemalnum(int ch);
unsigned char tooemupper(int ch);
unsigned char tooemlower(int ch);
unsigned char toansiupper(int ch);
unsigned char toansilower(int ch);

// Russian letters (OEM 866 and Windows-1251).
int16_t isruoemupper(int ch);
int16_t isruoemlower(int ch);
int16_t isruoemalpha(int ch);
int16_t isruoemalnum(int ch);
int16_t isruansiupper(int ch);
int16_t isruansilower(int ch);
int16_t isruansialpha(int ch);
int16_t isruansialnum(int ch);
unsigned char toruoemupper(int ch);
unsigned char toruoemlower(int ch);
unsigned char toruansiupper(int ch);
unsigned char toruansilower(int ch);

// Case mappings of a whole string, in place; a null text gives null.
char* stroemupr(char* text);
char* stroemlwr(char* text);
char* strruoemupr(char* text);
char* strruoemlwr(char* text);
char* stransiupr(char* text);
char* stransilwr(char* text);
char* strruansiupr(char* text);
char* strruansilwr(char* text);

// Letter tests by language text ("RU..." is Russian) and code set (0 OEM, 1 ANSI, else ASCII).
int16_t ischalpha(int ch, const char* language, int16_t code_set);
int16_t ischupper(int ch, const char* language, int16_t code_set);
int16_t ischlower(int ch, const char* language, int16_t code_set);
int16_t IsUCharAlpha(int ch, const char* language, int16_t code_set);

// Punctuation by code set; code set 1 adds the Windows typographic marks.
int16_t ischpunct(int ch, int16_t code_set);
int16_t iscomma(int ch, int16_t code_set);
int16_t isdash(int ch, int16_t code_set);
int16_t isapostrophe(int ch, int16_t code_set);
int16_t isqmark(int ch, int16_t code_set);
int16_t IsSourcePunct(int ch);
int16_t IsSourceComma(int ch);
int16_t IsSourceDash(int ch);
int16_t IsSourceApostrophe(int ch);
int16_t IsSourceQmark(int ch);

// Vowel and consonant sets of the internal code set; the tests give the character or 0.
const char* GetDeVowel();
const char* GetDeConsonant();
const char* GetEnVowel();
const char* GetEnConsonant();
const char* GetRuVowel();
const char* GetRuConsonant();
int16_t IsDeVowel(int ch);
int16_t IsDeConsonant(int ch);
int16_t IsEnVowel(int ch);
int16_t IsEnConsonant(int ch);
int16_t IsRuVowel(int ch);
int16_t IsRuConsonant(int ch);
int16_t IsRuVoicedConsonant(int ch);
int16_t IsRuVoiceLessConsonant(int ch);
unsigned char ToRuVoiceLessConsonant(int ch);
unsigned char ToRuVoicedConsonant(int ch);

// Single-byte converters; a byte no step takes is returned unchanged.
unsigned char _ruansitooem(int ch);
unsigned char _ruoemtoansi(int ch);
unsigned char _ansitooem(int ch);
unsigned char _oemtoansi(int ch);
unsigned char _ansitokoi8(int ch);
unsigned char _koi8toansi(int ch);
unsigned char _oemtokoi8(int ch);
unsigned char _koi8tooem(int ch);
unsigned char _ansitoiso(int ch);
unsigned char _isotoansi(int ch);
unsigned char _oemtoiso(int ch);
unsigned char _isotooem(int ch);
unsigned char _mactooem(int ch);
unsigned char _oemtomac(int ch);

// String converters: copy src into dst converting each byte, close dst and return the
// position of its NUL. src may equal dst. A null src writes an empty text; a null dst
// gives null.
char* strruansitooem(const char* src, char* dst);
char* strruoemtoansi(const char* src, char* dst);
char* stransitooem(const char* src, char* dst);
char* stroemtoansi(const char* src, char* dst);
char* stransitokoi8(const char* src, char* dst);
char* strkoi8toansi(const char* src, char* dst);
char* stroemtokoi8(const char* src, char* dst);
char* strkoi8tooem(const char* src, char* dst);
char* stransitoiso(const char* src, char* dst);
char* strisotoansi(const char* src, char* dst);
char* stroemtoiso(const char* src, char* dst);
char* strisotooem(const char* src, char* dst);
char* strmactooem(const char* src, char* dst);
char* strrumactooem(const char* src, char* dst);
char* stroemtomac(const char* src, char* dst);
char* strruoemtomac(const char* src, char* dst);

// Special-letter rewriting. The copying ones need room for the source, one more byte
// per replacement and the NUL; they return the number of replacements.
void zq_codr_oem_ee(char* text);
void zq_codr_ansi_ee(char* text);
int16_t zq_codr_oem_ss(const char* src, char* dst);
int16_t zq_codr_ansi_ss(const char* src, char* dst);
int16_t zq_codr_ansi_oe(const char* src, char* dst);

}  // namespace pexora
