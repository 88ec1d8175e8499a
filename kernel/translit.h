// Repairs between the Latin and Russian alphabets over internal text: English words
// spelt in Cyrillic by sound, Russian in Latin capitals, wrong-layout typing and
// look-alike letters.
#pragma once

#include <cstdint>

namespace pexora {

// A Latin character and its Cyrillic partner at the same position.
struct letter_pair {
  unsigned char latin;
  unsigned char cyrillic;
};

// The Russian JCUKEN keyboard over the US one: 33 small keys, then the same 33 shifted.
inline constexpr int keyboard_key_rows = 66;
extern const letter_pair keyboard_keys[keyboard_key_rows];

// Letters that look alike: 12 small pairs, then 12 capital pairs.
inline constexpr int lookalike_rows = 24;
extern const letter_pair lookalike_pairs[lookalike_rows];

// Latin forms of the Russian capitals and of the other characters Latin output keeps.
struct latin_form {
  unsigned char ch;
  const char* form;
};
inline constexpr int latin_form_rows = 49;
extern const latin_form latin_forms[latin_form_rows];

// 1..12 for a vowel of "aeiouyAEIOUY", 13 for NUL, else 0.
int16_t isvowel(int ch);
// 1 for a Russian a, e, i, o, u, y of either case (and for NUL), else 0.
int16_t isrvowel(int ch);

// Spells an English word in small Cyrillic letters by its sound; with keep_case capitals
// stay capitals. Returns the position of out's NUL, or out when nothing is written.
char* xliterate(char* out, const char* word, int16_t keep_case);
// Writes the Cyrillic piece (at most four characters and a NUL) for the letter ch at
// position in word and returns how many source characters it stands for.
int16_t xliterate_letter(int position, const char* word, int ch, char* piece);

// Russian text in Latin capitals: writes the form of one character and a NUL at out,
// returning the position of that NUL; characters without a form are dropped.
char* strlatx_char(int ch, char* out);
// The whole source into dst (dst must not be src: a letter may take two characters).
char* strlatx(const char* src, char* dst);

// Wrong keyboard layout, in place; each returns the position of the NUL.
unsigned char lat_key_of(int ch);
unsigned char ru_key_of(int ch);
char* strlatcase(char* text);
char* strruscase(char* text);

// Look-alike letters, in place up to the first stop character (stop 0: the whole
// text); returns the position of the stop character or of the NUL.
unsigned char lat_lookalike_of(int ch);
unsigned char ru_lookalike_of(int ch);
char* strlat(char* text, int stop);
char* strrus(char* text, int stop);

}  // namespace pexora
