// What the generator's steps share about the words they work on: which words are
// translated, the class a word wants, and the letters that mark variants.
#pragma once
#include <cstdint>
#include <cstring>

#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

// The category of a capitalised word the look-up did not know.
inline constexpr uint8_t kCapitalisedUnknown = 0x89;

constexpr bool has_bit(uint32_t word, int bit) { return (word & (1u << (bit & 31))) != 0; }

// A word that has a translation to generate: looked up (or literal) and not verbatim.
inline bool is_translated_word(const in_word* w) {
  if (w->kind != 'W' || !(w->state > 1 || w->link == '=') || w->cat == '?') return false;
  return w->cat != '#' || w->link == '=';
}

// The class whose variant a word wants: a capitalised unknown word goes by its own
// category letter of the look-up.
inline uint8_t wanted_class(const in_word* w) { return w->cat == kCapitalisedUnknown ? w->scat : w->cat; }

// The prepositions after which the rest of a noun's translation is a tail that its forms
// leave alone ("piece of cake").
// clang-format off
inline constexpr const char* kTailPrepositions[] = {
    "of ",    // 1
    "in ",    // 2
    "for ",   // 3
    "with ",  // 4
    "at ",    // 5
};
// clang-format on

inline bool begins_with_tail_preposition(const char* text) {
  for (const char* preposition : kTailPrepositions) {
    if (std::strncmp(text, preposition, std::strlen(preposition)) == 0) return true;
  }
  return false;
}

}  // namespace pexora
