// Language codes and pairs, the special letters of German and Russian, accent- and
// case-blind comparisons of internal text, script tests and dictionary-text recoding.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pexora {

// Language codes ("RU", "EN", "DE") and pairs ("DEEN"); the tests read two letters
// without regard to ASCII case.
int16_t zq_locl_is_ru_language(const char* text);
int16_t zq_locl_is_en_language(const char* text);
int16_t zq_locl_is_de_language(const char* text);
const char* zq_locl_language(const char* text);
int16_t zq_codr_is_language(const char* a, const char* b);
char* InvertLanguages(char* pair);

// Special letters: yo for Russian, the umlauts and sharp s for German.
// German folding rows: every letter of letters folds to base.
struct fold_row {
  const char* letters;
  unsigned char base;
};
inline constexpr int german_fold_rows = 4;
extern const fold_row german_fold[german_fold_rows];
// ASCII typing: plain followed by a double quote stands for umlaut.
struct typing_row {
  unsigned char plain;
  unsigned char umlaut;
};
inline constexpr int german_typing_rows = 6;
extern const typing_row german_typing[german_typing_rows];

int16_t zq_codr_is_spec_char(int ch, const char* language);
unsigned char zq_codr_base_member(int ch, const char* language);
char* zq_codr_create_spec_chars(char* out, const char* text, const char* language);

// Comparisons of internal text; a language text beginning with "R" means Russian.
int stroemacmp(const char* a, const char* b, const char* language);
int stroemaicmp(const char* a, const char* b, const char* language);
int stroemancmp(const char* a, const char* b, size_t n, const char* language);
int stroemanicmp(const char* a, const char* b, size_t n, const char* language);
int stroemicmp(const char* a, const char* b);
int strruoemicmp(const char* a, const char* b);
int stroemnicmp(const char* a, const char* b, size_t n);
int strruoemnicmp(const char* a, const char* b, size_t n);
int zq_codr_accompare(const char* a, const char* b, const char* language);
int zq_codr_taccompare(const char* a, const char* b, const char* language, int16_t* tie);

// Script tests: the Cyrillic letter count, 0 for a Latin text, -1 when undecided.
int16_t zq_codr_is_buf_ru_language(const char* text, int n, const char* pair);
int16_t zq_word_is_rus_language(const char* word, const char* pair);

// Dictionary text between the ANSI and OEM code sets by language pair; each returns the
// position of the destination's NUL and works with src equal to dst.
char* strdicansitooem(const char* src, char* dst, const char* pair);
char* strdicoemtoansi(const char* src, char* dst, const char* pair);

}  // namespace pexora
