// Grammar codes: every letter of every group on its set and bit, the special letters and
// marks, malformed codes, the readers of extended categories, information and parts, and
// the renderer.
#include "kernel/grammar.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "kernel/word_record.h"

namespace pexora {
namespace {

using words = std::array<uint32_t, kGramSets>;

// Copies the sets of a record into one array, in the order gram_word numbers them, so that a test
// can compare the whole record at once. A bit that lands in a wrong set then fails the test just
// as a missing one does.
words WordsOf(const gram_rec& g) {
  words w{};
  for (int s = 0; s < kGramSets; ++s) w[s] = gram_word(g, s);
  return w;
}

// What one get_rgramc call produced. The zeros matter: the parser adds bits to the record and does
// not write cat_out for some codes, so a field still 0 afterwards means that nothing was stored in
// it.
struct parsed {
  gram_rec gram{};
  uint32_t sem = 0;
  uint8_t cat_out = 0;
  char amp[2] = {0, 0};
  std::ptrdiff_t stop = -1;  // offset of the returned position
};

// Parses code from a heap copy of exactly its size, so that a read past its NUL is seen.
parsed Parse(int cat, const std::string& code) {
  parsed r;
  std::unique_ptr<char[]> text(new char[code.size() + 1]);
  std::memcpy(text.get(), code.c_str(), code.size() + 1);
  const char* end = get_rgramc(text.get(), &r.cat_out, &r.gram, &r.sem, static_cast<int16_t>(cat), r.amp);
  // Taken while the copy still exists. The copy is released on return, so the caller gets a
  // distance and not a pointer.
  r.stop = end - text.get();
  return r;
}

// A representative category of each group.
constexpr int kGroupCat[kGramGroups] = {'N', 'A', 'V', 'I', 'R'};

// One letter in one group. The same letter can mean different bits: S sets bit 6 of set 1 and bit
// 25 of set 7 for nouns, bit 6 of set 1 alone for adjectives, and bit 5 of set 5 in the group of
// I.
struct letter_case {
  int16_t group;
  const char* letter;
  words expected;
};

// Generated from the letter table: the sets each letter of each group sets.
// clang-format off
const letter_case kLetterCases[] = {
    {0, "M", {0, 0x1u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, "F", {0, 0x2u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, "S", {0, 0x40u, 0, 0, 0, 0, 0, 0x2000000u, 0, 0}},
    {0, "P", {0, 0x80u, 0, 0, 0, 0, 0, 0x4000000u, 0, 0}},
    {0, "H", {0, 0x400u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, "t", {0, 0x800u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, "e", {0, 0x1000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, "g", {0, 0x2000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\xA1", {0, 0x4000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\xE9", {0, 0x8000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\x91", {0, 0x10000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, "O", {0, 0x20000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\x9F", {0, 0x40000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, "1", {0, 0x80000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\xA5", {0, 0x100000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\xE8", {0, 0x400000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\x80", {0, 0x800000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\xEC", {0, 0x1000000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\xA4", {0, 0x2000000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\x8B", {0, 0x4000000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\xD1", {0, 0x8000000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, "^", {0, 0x10000000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\xF0", {0, 0x20000000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, "a", {0, 0x40000000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\x94", {0, 0x80000000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\x9A", {0, 0, 0x2u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\x97", {0, 0, 0x4u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\xB7", {0, 0, 0x8u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\xE5", {0, 0, 0x10u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\xE4", {0, 0, 0x20u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\xE1", {0, 0, 0x40u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "A", {0, 0, 0x80u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\xE2", {0, 0, 0x100u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\x98", {0, 0, 0x200u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\x8D", {0, 0, 0x400u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\xF4", {0, 0, 0x800u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\xF9", {0, 0, 0x1000u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\x93", {0, 0, 0x2000u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\xA2", {0, 0, 0x4000u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\xE0", {0, 0, 0x8000u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\x92", {0, 0, 0x10000u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\xEF", {0, 0, 0x20000u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "Y", {0, 0, 0x40000u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "I", {0, 0, 0x80000u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "~", {0, 0, 0x100000u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "#", {0, 0, 0x200000u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\x96", {0, 0, 0x400000u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "T", {0, 0, 0x800000u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\xF3", {0, 0, 0x1000000u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\xBD", {0, 0, 0x2000000u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "\x81", {0, 0, 0x4000000u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "y", {0, 0, 0x8000000u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "f", {0, 0, 0x10000000u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "c", {0, 0, 0x20000000u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "k", {0, 0, 0x40000000u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "o", {0, 0, 0x80000000u, 0, 0, 0, 0, 0, 0, 0}},
    {0, "z", {0, 0, 0, 0x1u, 0, 0, 0, 0, 0, 0}},
    {0, "d", {0, 0, 0, 0x2u, 0, 0, 0, 0, 0, 0}},
    {0, "Z", {0, 0, 0, 0x4u, 0, 0, 0, 0, 0, 0}},
    {0, "8", {0, 0, 0, 0x8u, 0, 0, 0, 0, 0, 0}},
    {0, "\x8C", {0, 0, 0, 0x10u, 0, 0, 0, 0, 0, 0}},
    {0, "N", {0, 0, 0, 0x20u, 0, 0, 0, 0, 0, 0}},
    {0, "B", {0, 0, 0, 0x40u, 0, 0, 0, 0, 0, 0}},
    {0, "p", {0, 0, 0, 0x80u, 0, 0, 0, 0, 0, 0}},
    {0, "\xEE", {0, 0, 0, 0x100u, 0, 0, 0, 0, 0, 0}},
    {0, "\x82", {0, 0, 0, 0x200u, 0, 0, 0, 0, 0, 0}},
    {0, "R", {0, 0, 0, 0x400u, 0, 0, 0, 0, 0, 0}},
    {0, "\xA0", {0, 0, 0, 0x800u, 0, 0, 0, 0, 0, 0}},
    {0, "\xC7", {0, 0, 0, 0x1000u, 0, 0, 0, 0, 0, 0}},
    {0, "\xD4", {0, 0, 0, 0x2000u, 0, 0, 0, 0, 0, 0}},
    {0, "\xB5", {0, 0, 0, 0x4000u, 0, 0, 0, 0, 0, 0}},
    {0, "\xC6", {0, 0, 0, 0x8000u, 0, 0, 0, 0, 0, 0}},
    {0, "0", {0, 0, 0, 0x20000u, 0, 0, 0, 0, 0, 0}},
    {0, "h", {0, 0, 0, 0x40000u, 0, 0, 0, 0, 0, 0}},
    {0, "D", {0, 0, 0, 0x80000u, 0, 0, 0, 0, 0, 0}},
    {0, "C", {0, 0, 0, 0x100000u, 0, 0, 0, 0, 0, 0}},
    {0, "(", {0, 0, 0, 0x200000u, 0, 0, 0, 0, 0, 0}},
    {0, "W", {0, 0, 0, 0x800000u, 0, 0, 0, 0, 0, 0}},
    {0, "w", {0, 0, 0, 0x1000000u, 0, 0, 0, 0, 0, 0}},
    {0, "x", {0, 0, 0, 0x2000000u, 0, 0, 0, 0, 0, 0}},
    {0, "m", {0, 0, 0, 0x4000000u, 0, 0, 0, 0, 0, 0}},
    {0, "\xD7", {0, 0, 0, 0x8000000u, 0, 0, 0, 0, 0, 0}},
    {0, "\xD3", {0, 0, 0, 0x10000000u, 0, 0, 0, 0, 0, 0}},
    {0, "\xF5", {0, 0, 0, 0x20000000u, 0, 0, 0, 0, 0, 0}},
    {0, "\xEA", {0, 0, 0, 0x80000000u, 0, 0, 0, 0, 0, 0}},
    {0, "\xA3", {0, 0, 0, 0, 0x1u, 0, 0, 0, 0, 0}},
    {0, "\xED", {0, 0, 0, 0, 0x2u, 0, 0, 0, 0, 0}},
    {0, "\x84", {0, 0, 0, 0, 0x4u, 0, 0, 0, 0, 0}},
    {0, "\xF8", {0, 0, 0, 0, 0x8u, 0, 0, 0, 0, 0}},
    {0, "K", {0, 0, 0, 0, 0x10u, 0, 0, 0, 0, 0}},
    {0, "G", {0, 0, 0, 0, 0x20u, 0, 0, 0, 0, 0}},
    {0, "s", {0, 0, 0, 0, 0x40u, 0, 0, 0, 0, 0}},
    {0, "L", {0, 0, 0, 0, 0x80u, 0, 0, 0, 0, 0}},
    {0, "\xDD", {0, 0, 0, 0, 0x100u, 0, 0, 0, 0, 0}},
    {0, "\x8A", {0, 0, 0, 0, 0x200u, 0, 0, 0, 0, 0}},
    {0, "\x89", {0, 0, 0, 0, 0x400u, 0, 0, 0, 0, 0}},
    {0, "`", {0, 0, 0, 0, 0x800u, 0, 0, 0, 0, 0}},
    {0, "\x9B", {0, 0, 0, 0, 0x1000u, 0, 0, 0, 0, 0}},
    {0, "r", {0, 0, 0, 0, 0x2000u, 0, 0, 0, 0, 0}},
    {0, "\x8F", {0, 0, 0, 0, 0x4000u, 0, 0, 0, 0, 0}},
    {0, "\xD6", {0, 0, 0, 0, 0x10000u, 0, 0, 0, 0, 0}},
    {0, "\xEB", {0, 0, 0, 0, 0x20000u, 0, 0, 0, 0, 0}},
    {0, "b", {0, 0, 0, 0, 0x80000u, 0, 0, 0, 0, 0}},
    {0, "v", {0, 0, 0, 0, 0x100000u, 0, 0, 0, 0, 0}},
    {0, "q", {0, 0, 0, 0, 0x400000u, 0, 0, 0, 0, 0}},
    {0, "U", {0, 0, 0, 0, 0x800000u, 0, 0, 0, 0, 0}},
    {0, "\xE3", {0, 0, 0, 0, 0x1000000u, 0, 0, 0, 0, 0}},
    {0, "\x8E", {0, 0, 0, 0, 0x4000000u, 0, 0, 0, 0, 0}},
    {0, "\x85", {0, 0, 0, 0, 0x8000000u, 0, 0, 0, 0, 0}},
    {0, "\x99", {0, 0, 0, 0, 0x10000000u, 0, 0, 0, 0, 0}},
    {0, "i", {0, 0, 0, 0, 0, 0, 0x4000u, 0, 0, 0}},
    {1, "M", {0, 0x1u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, "F", {0, 0x2u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, "S", {0, 0x40u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, "P", {0, 0x80u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, "t", {0, 0x800u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, "e", {0, 0x1000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, "g", {0, 0x2000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, "\xA1", {0, 0x4000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, "\x91", {0, 0x10000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, "1", {0, 0x80000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, "2", {0, 0x200000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, "\xE8", {0, 0x400000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, "\x80", {0, 0x800000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, "\xEC", {0, 0x1000000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, "\xA4", {0, 0x2000000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, "\x8B", {0, 0x4000000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, "\xD1", {0, 0x8000000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, "^", {0, 0x10000000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, "\xF0", {0, 0x20000000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, "a", {0, 0x40000000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, "\x9A", {0, 0, 0x2u, 0, 0, 0, 0, 0, 0, 0}},
    {1, "A", {0, 0, 0x80u, 0, 0, 0, 0, 0, 0, 0}},
    {1, "\x93", {0, 0, 0x2000u, 0, 0, 0, 0, 0, 0, 0}},
    {1, "\xEF", {0, 0, 0x20000u, 0, 0, 0, 0, 0, 0, 0}},
    {1, "T", {0, 0, 0x800000u, 0, 0, 0, 0, 0, 0, 0}},
    {1, "\xF3", {0, 0, 0x1000000u, 0, 0, 0, 0, 0, 0, 0}},
    {1, "y", {0, 0, 0x8000000u, 0, 0, 0, 0, 0, 0, 0}},
    {1, "f", {0, 0, 0x10000000u, 0, 0, 0, 0, 0, 0, 0}},
    {1, "c", {0, 0, 0x20000000u, 0, 0, 0, 0, 0, 0, 0}},
    {1, "k", {0, 0, 0x40000000u, 0, 0, 0, 0, 0, 0, 0}},
    {1, "o", {0, 0, 0x80000000u, 0, 0, 0, 0, 0, 0, 0}},
    {1, "z", {0, 0, 0, 0x1u, 0, 0, 0, 0, 0, 0}},
    {1, "d", {0, 0, 0, 0x2u, 0, 0, 0, 0, 0, 0}},
    {1, "Z", {0, 0, 0, 0x4u, 0, 0, 0, 0, 0, 0}},
    {1, "8", {0, 0, 0, 0x8u, 0, 0, 0, 0, 0, 0}},
    {1, "\x8C", {0, 0, 0, 0x10u, 0, 0, 0, 0, 0, 0}},
    {1, "B", {0, 0, 0, 0x40u, 0, 0, 0, 0, 0, 0}},
    {1, "0", {0, 0, 0, 0x20000u, 0, 0, 0, 0, 0, 0}},
    {1, "h", {0, 0, 0, 0x40000u, 0, 0, 0, 0, 0, 0}},
    {1, "D", {0, 0, 0, 0x80000u, 0, 0, 0, 0, 0, 0}},
    {1, "W", {0, 0, 0, 0x800000u, 0, 0, 0, 0, 0, 0}},
    {1, "w", {0, 0, 0, 0x1000000u, 0, 0, 0, 0, 0, 0}},
    {1, "\xD7", {0, 0, 0, 0x8000000u, 0, 0, 0, 0, 0, 0}},
    {1, "\xF5", {0, 0, 0, 0x20000000u, 0, 0, 0, 0, 0, 0}},
    {1, "r", {0, 0, 0, 0, 0x2000u, 0, 0, 0, 0, 0}},
    {1, "\x8F", {0, 0, 0, 0, 0x4000u, 0, 0, 0, 0, 0}},
    {1, "\xD6", {0, 0, 0, 0, 0x10000u, 0, 0, 0, 0, 0}},
    {1, "3", {0, 0, 0, 0, 0x40000u, 0, 0, 0, 0, 0}},
    {1, "K", {0, 0, 0, 0, 0, 0x200000u, 0, 0, 0, 0}},
    {1, "N", {0, 0, 0, 0, 0, 0, 0, 0x8u, 0, 0}},
    {1, "q", {0, 0, 0, 0, 0, 0, 0, 0, 0x40000u, 0}},
    {1, "m", {0, 0, 0, 0, 0, 0, 0, 0, 0x100000u, 0}},
    {2, "S", {0, 0x40u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {2, "P", {0, 0x80u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {2, "t", {0, 0x800u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {2, "e", {0, 0x1000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {2, "g", {0, 0x2000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {2, "\xA1", {0, 0x4000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {2, "\x91", {0, 0x10000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {2, "\x9F", {0, 0x40000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {2, "1", {0, 0x80000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {2, "\xA5", {0, 0x100000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {2, "\xE8", {0, 0x400000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {2, "\x80", {0, 0x800000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {2, "\xEC", {0, 0x1000000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {2, "\xA4", {0, 0x2000000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {2, "\x8B", {0, 0x4000000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {2, "\xD1", {0, 0x8000000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {2, "^", {0, 0x10000000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {2, "\xF0", {0, 0x20000000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {2, "a", {0, 0x40000000u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {2, "\x9A", {0, 0, 0x2u, 0, 0, 0, 0, 0, 0, 0}},
    {2, "A", {0, 0, 0x80u, 0, 0, 0, 0, 0, 0, 0}},
    {2, "\xE2", {0, 0, 0x100u, 0, 0, 0, 0, 0, 0, 0}},
    {2, "\x98", {0, 0, 0x200u, 0, 0, 0, 0, 0, 0, 0}},
    {2, "\x93", {0, 0, 0x2000u, 0, 0, 0, 0, 0, 0, 0}},
    {2, "\xEF", {0, 0, 0x20000u, 0, 0, 0, 0, 0, 0, 0}},
    {2, "\xF3", {0, 0, 0x1000000u, 0, 0, 0, 0, 0, 0, 0}},
    {2, "k", {0, 0, 0x40000000u, 0, 0, 0, 0, 0, 0, 0}},
    {2, "o", {0, 0, 0x80000000u, 0, 0, 0, 0, 0, 0, 0}},
    {2, "z", {0, 0, 0, 0x1u, 0, 0, 0, 0, 0, 0}},
    {2, "0", {0, 0, 0, 0x20000u, 0, 0, 0, 0, 0, 0}},
    {2, "h", {0, 0, 0, 0x40000u, 0, 0, 0, 0, 0, 0}},
    {2, "w", {0, 0, 0, 0x1000000u, 0, 0, 0, 0, 0, 0}},
    {2, "\xD7", {0, 0, 0, 0x8000000u, 0, 0, 0, 0, 0, 0}},
    {2, "\xF5", {0, 0, 0, 0x20000000u, 0, 0, 0, 0, 0, 0}},
    {2, "\xED", {0, 0, 0, 0, 0x2u, 0, 0, 0, 0, 0}},
    {2, "\x8A", {0, 0, 0, 0, 0x200u, 0, 0, 0, 0, 0}},
    {2, "\x9B", {0, 0, 0, 0, 0x1000u, 0, 0, 0, 0, 0}},
    {2, "r", {0, 0, 0, 0, 0x2000u, 0, 0, 0, 0, 0}},
    {2, "\x8F", {0, 0, 0, 0, 0x4000u, 0, 0, 0, 0, 0}},
    {2, "\x9D", {0, 0, 0, 0, 0x8000u, 0, 0, 0, 0, 0}},
    {2, "\xD6", {0, 0, 0, 0, 0x10000u, 0, 0, 0, 0, 0}},
    {2, "i", {0, 0, 0, 0, 0, 0, 0x4000u, 0, 0, 0}},
    {3, "P", {0, 0x80u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {3, "S", {0, 0, 0, 0, 0, 0x20u, 0, 0, 0, 0}},
    {4, "M", {0, 0x1u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {4, "F", {0, 0x2u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {4, "S", {0, 0x40u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {4, "P", {0, 0x80u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {4, "H", {0, 0x400u, 0, 0, 0, 0, 0, 0, 0, 0}},
    {4, "R", {0, 0, 0, 0, 0, 0x1000u, 0, 0, 0, 0}},
    {4, "K", {0, 0, 0, 0, 0, 0x200000u, 0, 0, 0, 0}},
    {4, "I", {0, 0, 0, 0, 0, 0x20000000u, 0, 0, 0, 0}},
    {4, "x", {0, 0, 0, 0, 0, 0, 0x100u, 0, 0, 0}},
    {4, "y", {0, 0, 0, 0, 0, 0, 0x200u, 0, 0, 0}},
    {4, "z", {0, 0, 0, 0, 0, 0, 0x400u, 0, 0, 0}},
    {4, "N", {0, 0, 0, 0, 0, 0, 0x1000u, 0, 0, 0}},
    {4, "?", {0, 0, 0, 0, 0, 0, 0x4000000u, 0, 0, 0}},
    {4, "A", {0, 0, 0, 0, 0, 0, 0, 0x4u, 0, 0}},
    {4, "i", {0, 0, 0, 0, 0, 0, 0, 0x10000u, 0, 0}},
};
// clang-format on

TEST(GrammarLetters, TableHasEveryRowWithFiveColumns) {
  ASSERT_EQ(gram_letter_row_count, 130);
  for (const gram_letter_row& row : gram_letter_rows) {
    // One column per group, with "." where the group lacks the letter. The length check also
    // catches a hex escape that swallowed the character after it, since the string would then come
    // out short.
    EXPECT_EQ(std::strlen(row.letters), 5u) << int(row.set) << " " << int(row.bit);
    EXPECT_LT(row.set, kGramSets);
    EXPECT_LT(row.bit, 32);
  }
  // Rows that hold escapes keep their bytes.
  EXPECT_STREQ(gram_letter_rows[8].letters,
               "\xA1"
               "\xA1"
               "\xA1"
               "..");
  // The noun and governing columns hold 0x9F and the adjective column is a dot. This matches
  // kLetterCases, where groups 0 and 2 have a row for 0x9F and group 1 has none.
  EXPECT_STREQ(gram_letter_rows[12].letters,
               "\x9F"
               ".\x9F"
               "..");
  EXPECT_STREQ(gram_letter_rows[21].letters,
               "\xD1"
               "\xD1"
               "\xD1"
               "..");
}

TEST(GrammarLetters, EachLetterOfEachGroupSetsItsBits) {
  for (const letter_case& c : kLetterCases) {
    const int cat = kGroupCat[c.group];
    // The "]" closes the code, so the parser has to return offset 2, just behind it. Reporting the
    // category must work for letters whose bits lie outside the form set as well.
    const parsed r = Parse(cat, std::string(c.letter) + "]");
    // The letter is shown as a hex number because many of them are not printable. The cast through
    // unsigned char keeps bytes above 0x7F from being sign-extended.
    SCOPED_TRACE(::testing::Message() << "group " << c.group << " letter 0x" << std::hex
                                      << int(static_cast<unsigned char>(c.letter[0])));
    EXPECT_EQ(WordsOf(r.gram), c.expected);
    EXPECT_EQ(r.cat_out, cat);
    EXPECT_EQ(r.stop, 2);
    EXPECT_EQ(r.sem, 0u);
  }
}

// Returns the table row for the letter, or null when the group has none. Both sides are compared
// as unsigned char, since a plain char above 0x7F can be negative and would then not equal b.
const letter_case* FindCase(int group, unsigned char b) {
  for (const letter_case& c : kLetterCases) {
    if (c.group == group && static_cast<unsigned char>(c.letter[0]) == b) return &c;
  }
  return nullptr;
}

// Marks act in every group; the special letters are tested on their own below.
bool MarkOrSpecial(int group, unsigned char b) {
  // strchr also finds the terminating NUL, so b = 0 would count as a mark here; the caller starts
  // its loop at 1.
  if (std::strchr("$.-%=&|]\\", b) != nullptr) return true;
  // Indexed by group. For nouns 0x82, 0x92 and "#" are ordinary letters with rows in kLetterCases,
  // so the noun entry leaves them out.
  const char* special[kGramGroups] = {
      "XV\x88"
      "\x90",
      "\x88"
      "\x90"
      "\x82"
      "\x92"
      "#H",
      "\x88"
      "\x90"
      "\x82"
      "\x92"
      "#Cf",
      "\x88"
      "\x90"
      "\x82"
      "\x92",
      "\x88"
      "\x90"
      "\x82"
      "\x92"
      "Tf"};
  return std::strchr(special[group], b) != nullptr;
}

TEST(GrammarLetters, LettersOutsideAGroupsColumnChangeNothing) {
  // Covers what the table test cannot: 255 byte values in five groups, less the marks, the special
  // letters and the bytes with a row in kLetterCases. What remains has to be skipped without
  // setting a bit.
  for (int g = 0; g < kGramGroups; ++g) {
    for (int b = 1; b < 256; ++b) {
      const auto byte = static_cast<unsigned char>(b);
      if (MarkOrSpecial(g, byte) || FindCase(g, byte) != nullptr) continue;
      const parsed r = Parse(kGroupCat[g], std::string(1, static_cast<char>(byte)));
      EXPECT_EQ(WordsOf(r.gram), words{}) << "group " << g << " byte " << b;
      // A skipped byte still counts as a group letter: the category is reported even though no bit
      // was set. Marks behave differently, as CategoryReported shows.
      EXPECT_EQ(r.cat_out, kGroupCat[g]);
    }
  }
}

TEST(GrammarGroups, CategoriesBelongToTheirGroups) {
  struct row {
    const char* cats;
    int16_t parser;
    // The renderer accepts more categories than the parser: 0x84, 0x8F and the seven bytes in the
    // row that starts with 0x81 have a group here and -1 for the parser.
    int16_t renderer;
  };
  // clang-format off
  const row rows[] = {
      {"#NZnz\x89" "\x94", kNounGroup, kNounGroup},
      {"\x84", -1, kNounGroup},
      {"ADadi\xAD", kAdjectiveGroup, kAdjectiveGroup},
      {"\x8F", -1, kAdjectiveGroup},
      {"BEFGJPUVXYefghpuvxy", kGoverningGroup, kGoverningGroup},
      {"\x81" "\x97" "\x9D" "\x9E" "\xA2" "\xA4" "\xAF", -1, kGoverningGroup},
      {"I", kIGroup, kIGroup},
      {"LMOQRSTmqrt\x92" "\xAC", kPronounGroup, kPronounGroup},
      {"CHKWbcjklosw?* 1\x80" "\xA0", -1, -1},
  };
  // clang-format on
  for (const row& r : rows) {
    for (const char* p = r.cats; *p; ++p) {
      EXPECT_EQ(gram_group_of(static_cast<unsigned char>(*p)), r.parser)
          << int(static_cast<unsigned char>(*p));
      EXPECT_EQ(gram_render_group_of(static_cast<unsigned char>(*p)), r.renderer)
          << int(static_cast<unsigned char>(*p));
    }
  }
  // Checked apart from the table, because the loop above ends at the NUL and cannot pass 0.
  EXPECT_EQ(gram_group_of(0), -1);
}

// One code and the sets it should leave behind. Rows name the result by set index, so letters that
// write outside the form set, such as T in govern or "&" in letter, fit the same table.
struct special_case {
  const char* name;
  int cat;
  const char* code;
  int set;
  uint32_t value;  // the whole set after parsing
  int set2 = -1;   // a second set that changes, or -1; every other set stays 0
  uint32_t value2 = 0;
};

// The case set sits at bits 6 to 11 of govern, one bit per case byte in the order 0x88, 0x90,
// 0x84, 0x82, 0x92, 0x8F. For example 0x88 with 0x82 is 1 | 8 = 9, stored as 9 << 6.
constexpr uint32_t Cases(uint32_t c) { return c << 6; }

TEST(GrammarSpecials, LettersWithFurtherEffects) {
  // clang-format off
  const special_case cases[] = {
      {"noun X", 'N', "X", kGramForm, 0x4},
      {"noun V", 'N', "V", kGramForm, 0x10},
      {"noun X twice", 'N', "XX", kGramForm, 0x4},
      {"noun nominative genitive", 'N', "\x88" "\x90", kGramGovern, Cases(3)},
      {"adjective cases OR", 'A', "\x88" "\x82" "\x92", kGramGovern, Cases(0x19)},
      {"pronoun cases OR", 'R', "\x90" "\x92", kGramGovern, Cases(0x12)},
      {"governing acc then nom replaces", 'V', "\x82" "\x88", kGramGovern, Cases(1)},
      {"governing nom then acc", 'V', "\x88" "\x82", kGramGovern, Cases(9)},
      {"governing gen replaces", 'V', "\x92" "\x90", kGramGovern, Cases(2)},
      {"I case is exact", 'I', "\x88" "\x82", kGramGovern, Cases(8)},
      {"I instrumental", 'I', "\x90" "\x92", kGramGovern, Cases(0x10)},
      {"adjective paradigm mod 128", 'A', "#130", kGramParadigm, 2},
      {"adjective paradigm alone", 'A', "#", kGramParadigm, 126},
      {"governing paradigm", 'V', "#12", kGramParadigm, 12},
      {"paradigm of many digits", 'V', "#99999999999999", kGramParadigm, 127},
      {"second paradigm replaces", 'A', "#5#3", kGramParadigm, 3},
      {"noun # is a letter", 'N', "#5", kGramFeat2, 1u << 21},
      {"C first list, last wins", 'V', "C\x88" "\x90", kGramGovern, 2u << 22},
      {"C list skips other case bytes", 'V', "C\x84" "\x92" "\x8F", kGramGovern, 0x10u << 22},
      {"C second list", 'V', "C\x82:\x92", kGramParadigm, 0x10u << 18, kGramGovern, 0x8u << 22},
      {"C not before a case byte", 'V', "C:\x88", kGramGovern, Cases(1)},
      {"pronoun T", 'R', "T", kGramGovern, 1u << 14},
      {"pronoun -T", 'R', "-T", kGramGovern, 1u << 15},
      {"pending minus waits", 'R', "-MT", kGramGovern, 1u << 15, kGramForm, 1},
      {"minus used up", 'R', "-TT", kGramGovern, 3u << 14},
      {"governing f", 'V', "f", kGramFeat7, 1u << 28},
      {"governing -f", 'V', "-f", kGramFeat7, 1u << 29},
      {"pronoun -f", 'R', "-f", kGramFeat7, 1u << 29},
      {"adjective H", 'A', "H", kGramGovern, 1u << 3},
      {"adjective -H", 'A', "-H", kGramLetter, 1u << 2},
      {"noun minus changes nothing", 'N', "-H", kGramForm, 1u << 10},
      {"marks", 'N', "$.", kGramMarks, 0x9},
      {"marks outside the groups", 'K', "$.", kGramMarks, 0x9},
      {"outside the groups", 'K', "MSP", kGramForm, 0},
      {"amp letter", 'N', "&\xA0", kGramLetter, 0xA0u << 10},
      {"amp number", 'N', "&\xA0" "3", kGramAmp, 3, kGramLetter, 0xA0u << 10},
      {"amp number mod 32", 'N', "&\xA0" "300", kGramAmp, 12, kGramLetter, 0xA0u << 10},
      {"amp upper mark", 'N', "&\xA0" "\x90", kGramLetter, (0xA0u << 10) | (1u << 24)},
      {"amp upper marks", 'N', "&\xEF" "\x82", kGramLetter, (0xEFu << 10) | (1u << 26)},
      {"amp upper T", 'N', "&\xA0" "\x92", kGramLetter, (0xA0u << 10) | (1u << 27)},
      {"amp other upper", 'N', "&\xA0" "\x80", kGramLetter, 0xA0u << 10},
      {"amp then upper alone", 'K', "&\x90", kGramLetter, 0},
      {"equals switches group", 'A', "=NX", kGramForm, 0x4},
      {"equals to outside", 'N', "=KM", kGramForm, 0},
  };
  // clang-format on
  for (const special_case& c : cases) {
    // Numbers are kept modulo the size of their field. "#130" gives 130 - 128 = 2, and the
    // fourteen nines give 127, their remainder modulo 128. The "&" number is taken modulo 32: 300
    // - 9 * 32 = 12. A "#" with no digits gives 126.
    const parsed r = Parse(c.cat, c.code);
    words expected{};
    // A minus waits for the next letter that has a negative form. In "-MT" the M is read as usual
    // and T still goes to bit 15 instead of 14. In "-TT" the first T uses the minus up and the
    // second sets bit 14, which makes 3 << 14.
    expected[c.set] = c.value;
    // After "&" a byte such as 0xA0 is stored from bit 10 of the letter word, and a mark may
    // follow it: 0x90, 0x82 and 0x92 set bits 24, 26 and 27, while 0x80 adds nothing. Rows with a
    // number need the second set, because the number goes to the amp word.
    if (c.set2 >= 0) expected[c.set2] = c.value2;
    EXPECT_EQ(WordsOf(r.gram), expected) << c.name;
    // None of these codes holds a "]", a backslash or a "|", so the parser has to run to the NUL.
    // An early stop would mean that a letter was not consumed.
    EXPECT_EQ(r.stop, static_cast<std::ptrdiff_t>(std::strlen(c.code))) << c.name;
  }
}

TEST(GrammarSpecials, CategoryReported) {
  // "=" followed by a category switches the group from there on, and the new category is the one
  // reported.
  EXPECT_EQ(Parse('A', "=NM").cat_out, 'N');
  EXPECT_EQ(Parse('N', "MS").cat_out, 'N');
  // Outside the groups cat out is not written.
  EXPECT_EQ(Parse('K', "MS").cat_out, 0);
  // The switch to K comes before a letter of the noun group was read, so cat_out still has the 0
  // that Parse gave it.
  EXPECT_EQ(Parse('N', "=KM").cat_out, 0);
  // Marks are no group letters.
  EXPECT_EQ(Parse('N', "$.&\xA0").cat_out, 0);
}

TEST(GrammarSpecials, SemanticLettersRunToTheEnd) {
  parsed r = Parse('N', "%XHM]S");
  // X gives 0x2 and H gives 0x10. M is no semantic letter and is skipped; after "%" it no longer
  // reaches the noun letters. The "]" at offset 4 ends the code at 5.
  EXPECT_EQ(r.sem, 0x12u);
  EXPECT_EQ(WordsOf(r.gram), words{});
  EXPECT_EQ(r.stop, 5);
  r = Parse('N',
            "M%X\xA6"
            "VHTp\xEF"
            "z");
  EXPECT_EQ(r.sem, 0x2u | 0x4 | 0x8 | 0x10 | 0x100 | 0x200000 | 0x400000);
  EXPECT_EQ(r.gram.form, 1u);
  EXPECT_EQ(r.stop, 10);
  // A "|" after "%" is a skipped letter, not the end of the side.
  r = Parse('N', "%X|M");
  EXPECT_EQ(r.stop, 4);
  EXPECT_EQ(r.gram.form, 0u);

  uint32_t sem = 0;
  const char* text = "XHz]M";
  // Called on its own, this reader stops on the "]" and not behind it; get_rgramc is what steps
  // over the bracket. The z before it is passed over without a bit.
  EXPECT_EQ(get_semantics(text, &sem), text + 3);
  EXPECT_EQ(sem, 0x12u);
  sem = 0;
  const char* stop_at_backslash = "V\\X";
  // A backslash ends the letters as well, and the pointer stays on it: V sets 0x8 and the X behind
  // it is not read.
  EXPECT_EQ(parse_sem_letters(stop_at_backslash, &sem), stop_at_backslash + 1);
  EXPECT_EQ(sem, 0x8u);
}

TEST(GrammarSpecials, AmpersandCodeOfTheWord) {
  // "&" has two uses. With a byte such as 0xA0 it fills the letter word of the grammar record,
  // while a Latin letter such as x goes to the two-byte code of the word, together with one digit.
  // The record's letter and amp must therefore stay 0 here.
  parsed r = Parse('N', "&x5M");
  EXPECT_EQ(r.amp[0], 'x');
  EXPECT_EQ(r.amp[1], '5');
  EXPECT_EQ(r.gram.form, 1u);  // "M" after the code is a letter again
  EXPECT_EQ(r.gram.letter, 0u);
  EXPECT_EQ(r.gram.amp, 0u);
  // The byte after the letter belongs to the code even when it is no digit: "M" here is
  // not read as a grammar letter.
  r = Parse('N', "&yMS");
  EXPECT_EQ(r.amp[0], 'y');
  EXPECT_EQ(r.amp[1], 0);
  EXPECT_EQ(r.gram.form, 0x40u);
}

TEST(GrammarEnds, SidesAndCodeEnds) {
  struct row {
    const char* code;
    // Offset of the returned pointer. A "|" is left unread, so that the caller can tell that
    // another side follows, while "]" and a backslash are consumed. At the end of the text the
    // pointer rests on the NUL and does not go past it.
    std::ptrdiff_t stop;
    // Shows whether letters behind the end were read: "M]S" must give 0x1, since 0x41 would mean
    // that S was taken too.
    uint32_t form;
  };
  // clang-format off
  const row rows[] = {
      {"F|M", 1, 0x2},       // stops on the "|"
      {"M]S", 2, 0x1},       // after the "]"
      {"M\\S", 2, 0x1},      // after a backslash
      {"MS", 2, 0x41},       // unclosed: the end of the text
      {"", 0, 0},
      {"&x]S", 3, 0},        // "&" and a letter do not swallow the "]"
      {"&x", 2, 0},          // nor the NUL
      {"&x|M", 2, 0},        // nor the "|"
      {"&x\\M", 3, 0},       // and a backslash still ends the code
      {"&", 1, 0},
      {"&\xA0", 2, 0},
      {"&\xA0" "\x90", 3, 0},
      {"=", 1, 0},           // "=" names no category at the end
      {"=]S", 2, 0},
      {"=|S", 1, 0},
      {"=\\S", 2, 0},
      {"%", 1, 0},
      {"%X", 2, 0},
      {"C", 1, 0},
      {"#", 1, 0},
      {"-", 1, 0},
  };
  // clang-format on
  for (const row& r : rows) {
    const parsed p = Parse('N', r.code);
    EXPECT_EQ(p.stop, r.stop) << r.code;
    EXPECT_EQ(p.gram.form, r.form) << r.code;
  }
  // Letter, mark and number in a row: 0xA0 goes to bit 10 and up, 0x92 to bit 27, and 7 to amp. M
  // comes after the digits and is a normal letter again.
  const parsed both = Parse('N',
                            "&\xA0"
                            "\x92"
                            "7M");
  EXPECT_EQ(both.gram.letter, (0xA0u << 10) | (1u << 27));
  EXPECT_EQ(both.gram.amp, 7u);
  EXPECT_EQ(both.gram.form, 1u);
  // The list is stored although the text ends right after the case byte: 0x88 is case 1, placed at
  // bit 22. A ":" with nothing behind it changes nothing.
  EXPECT_EQ(Parse('V', "C\x88").gram.govern, 1u << 22);
  EXPECT_EQ(Parse('V', "C\x88:").gram.govern, 1u << 22);
}

TEST(GrammarEnds, BitsAreAddedToWhatIsThere) {
  gram_rec g{};
  // Bits that are in the record before the call: the parser has to add M and S, 0x41, to this top
  // bit and leave feat3 as it was. A caller that reuses a record for a new code must clear it
  // first.
  g.form = 0x80000000u;
  g.feat3 = 1;
  uint8_t cat_out = 0;
  get_rgramc("MS]", &cat_out, &g, nullptr, 'N', nullptr);
  EXPECT_EQ(g.form, 0x80000041u);
  EXPECT_EQ(g.feat7, 1u << 25);
  EXPECT_EQ(g.feat3, 1u);
  // Null outputs are allowed.
  EXPECT_STREQ(get_rgramc("&x%X]rest", nullptr, &g, nullptr, 'N', nullptr), "rest");
}

in_word* NewWord(unsigned char cat) { return enque_word(nullptr, cat, ""); }

// Releases a single record and does not follow links, which suffices because these tests link
// nothing behind it.
struct word_owner {
  in_word* w;
  explicit word_owner(unsigned char cat) : w(NewWord(cat)) {}
  ~word_owner() {
    free_wrd(w);
    std::free(w);
  }
};

TEST(GrammarReaders, ExtendedCategories) {
  struct row {
    const char* text;
    // Up to six letters are kept, and a space after them is consumed, so "ABCDEF x" stops at 7.
    // With seven letters the stop is 0 and the field is emptied. With "aVW" the stop is 0 as well,
    // but the old contents stay.
    const char* syn;  // after the category byte
    std::ptrdiff_t stop;
  };
  // clang-format off
  const row rows[] = {
      {"V[", "V", 1},
      {"VX rest", "VX", 3},
      {"WW", "WW", 2},
      {"ABCDEF x", "ABCDEF", 7},
      {"ABCDEFG", "", 0},          // seven letters: none kept
      {"aVW", "", 0},              // the third byte a "W" after another letter
      {"VWW", "VWW", 3},
      {"AB\xA0" "C", "AB", 2},     // a Cyrillic lower-case letter stops
      {"AB=C", "AB", 2},
      {"AB%C", "AB", 2},
      {"AB{C", "AB", 2},
      {"AB]C", "AB", 2},
      {"AB\\C", "AB", 2},
      {"", "", 0},
  };
  // clang-format on
  for (const row& r : rows) {
    word_owner o('N');
    // A marker that tells the two rejections apart: an emptied field loses it, an untouched one
    // keeps it.
    o.w->syn[1] = 'Q';
    const char* end = GetExtSyn(r.text, o.w);
    EXPECT_EQ(end - r.text, r.stop) << r.text;
    if (std::string(r.text) == "aVW") {
      EXPECT_EQ(o.w->syn[1], 'Q') << "nothing is copied";
    } else {
      EXPECT_STREQ(reinterpret_cast<const char*>(o.w->syn) + 1, r.syn) << r.text;
    }
    EXPECT_EQ(o.w->syn[0], 'N');
  }
}

TEST(GrammarReaders, InformationText) {
  struct row {
    const char* text;
    // The text that ends up in inf, which is filled even when null is returned. A "]" or "C:" at
    // the very start is content and not an end: "]x]" stops at the second bracket and keeps "]x",
    // and "C:d]" keeps "C:d". A "C" without a colon does not stop the text either.
    const char* inf;
    std::ptrdiff_t stop;  // -1: null, the text ended
  };
  const row rows[] = {
      {"abc]def", "abc", 3}, {"ab\\c", "ab", 2}, {"ab%c", "ab", 2},  {"abC:d", "ab", 2}, {"abCd", "abCd", -1},
      {"C:d]", "C:d", 3},    {"]x]", "]x", 2},   {"xyz", "xyz", -1}, {"", "", -1},
  };
  for (const row& r : rows) {
    word_owner o('N');
    // The word starts with a heap copy of other text, so the result also shows that an earlier inf
    // is replaced, by an empty string if there is nothing to store.
    o.w->inf = static_cast<char*>(std::malloc(4));
    std::strcpy(o.w->inf, "old");
    const char* end = GetInf(r.text, o.w);
    if (r.stop < 0) {
      EXPECT_EQ(end, nullptr) << r.text;
    } else {
      EXPECT_EQ(end - r.text, r.stop) << r.text;
    }
    ASSERT_NE(o.w->inf, nullptr);
    EXPECT_STREQ(o.w->inf, r.inf) << r.text;
  }
}

TEST(GrammarReaders, NextPart) {
  struct row {
    const char* text;
    // A space, a capital, "#" or a byte such as 0x80 or 0xF0 ends the part, but 0xA0 does not.
    // Brackets and braces are passed over whole: in "ab{X Y}cd Ef" the space and capitals inside
    // do not count, and the stop is the space at 9. An unclosed one runs to the end of the text.
    std::ptrdiff_t stop;
  };
  // clang-format off
  const row rows[] = {
      {"abc def", 3},     {"ab{X Y}cd Ef", 9}, {"ab[N M]c#d", 8}, {"abc\x80" "x", 3},
      {"abcDef", 3},      {"ab{open X", 9},    {"ab[open", 7},    {"", 0},
      {"Xab", 0},         {"a\xF0" "b", 1},    {"a\xA0" "b", 3},
  };
  // clang-format on
  for (const row& r : rows) EXPECT_EQ(GetNextPart(r.text) - r.text, r.stop) << r.text;
}

TEST(GrammarRender, CasesAndSemantics) {
  const struct {
    int cases;
    int16_t x;
  } xs[] = {{0, 0}, {1, 0}, {2, 1}, {0x28, 3}, {0x24, 2}, {0x10, 4}, {0x20, 5}, {0x3F, 1}};
  // Gives the number of the lowest set bit from bit 1 up, and 0 when there is none. Bit 0 is
  // passed over: 0x28 has bits 3 and 5 and gives 3, while 0x3F gives 1.
  for (const auto& c : xs) EXPECT_EQ(x_case(c.cases), c.x) << c.cases;

  char buf[16];
  // Filler that shows where writing stops. c_case adds no NUL, so the seventh byte must still be a
  // "*", and callers have to use the returned end.
  std::memset(buf, '*', sizeof buf);
  EXPECT_EQ(c_case(0x3F, buf), buf + 6);
  EXPECT_EQ(std::string(buf, 7),
            "\x88"
            "\x90"
            "\x84"
            "\x82"
            "\x92"
            "\x8F"
            "*");
  EXPECT_EQ(c_case(0x0A, buf), buf + 2);
  EXPECT_EQ(std::string(buf, 2),
            "\x90"
            "\x82");

  const struct {
    // The "%" appears as soon as a bit is set, even one without a letter, such as 0x4. The parser
    // can set that bit, so a set that is rendered and read back may lose bits.
    uint32_t sem;
    const char* text;
  } sems[] = {
      {0, ""},
      {0x4, "%"},
      {0x80000042u, "%SXL"},
      {0xFFFFFFFFu,
       "%SOTH\xEF"
       "XVL"},
      {0x400190u, "%OTH\xEF"},
  };
  for (const auto& s : sems) {
    std::memset(buf, 0, sizeof buf);
    char* end = sem_to_text(&s.sem, buf);
    EXPECT_EQ(std::string(buf, end), s.text);
    std::memset(buf, 0, sizeof buf);
    end = set_semantics(buf, &s.sem);
    EXPECT_EQ(std::string(buf, end), s.text);
  }
  EXPECT_EQ(sem_to_text(nullptr, buf), buf);

  gram_rec g{};
  g.marks = 0x9;
  g.amp = 0x31;  // bits 0-4 only
  std::memset(buf, 0, sizeof buf);
  EXPECT_EQ(std::string(buf, gram_prefix_to_text(&g, buf)), "$.&17");
  g = gram_rec{};
  EXPECT_EQ(gram_prefix_to_text(&g, buf), buf);
}

// Rendered text of a single bit. Where a bit stands twice in the order its letter comes out twice,
// as with the "tt" of the governing group. Bit 8 of set 1 also belongs to the person field, so for
// nouns it gives "H" and then the digit 1.
struct render_case {
  int16_t group;
  uint8_t set;
  uint8_t bit;
  const char* text;
};

// Generated from the renderer's order: what a record with one bit set renders as.
// clang-format off
const render_case kRenderCases[] = {
    {0, 1, 0, "M"},
    {0, 1, 1, "F"},
    {0, 1, 2, "X"},
    {0, 4, 9, "\x8A"},
    {0, 1, 4, "V"},
    {0, 1, 7, "P"},
    {0, 1, 6, "S"},
    {0, 3, 17, "0"},
    {0, 1, 19, "1"},
    {0, 3, 20, "C"},
    {0, 3, 26, "m"},
    {0, 2, 27, "y"},
    {0, 3, 16, "="},
    {0, 3, 6, "B"},
    {0, 3, 21, "("},
    {0, 3, 23, "W"},
    {0, 3, 8, "\xEE"},
    {0, 2, 28, "f"},
    {0, 2, 29, "c"},
    {0, 2, 30, "k"},
    {0, 1, 13, "g"},
    {0, 1, 15, "\xE9"},
    {0, 3, 18, "h"},
    {0, 2, 7, "A"},
    {0, 2, 31, "o"},
    {0, 3, 0, "z"},
    {0, 3, 1, "d"},
    {0, 3, 2, "Z"},
    {0, 2, 19, "I"},
    {0, 2, 23, "T"},
    {0, 2, 24, "\xF3"},
    {0, 1, 29, "\xF0"},
    {0, 4, 4, "K"},
    {0, 2, 18, "Y"},
    {0, 3, 10, "R"},
    {0, 1, 27, "\xD1"},
    {0, 1, 28, "^"},
    {0, 1, 14, "\xA1"},
    {0, 1, 26, "\x8B"},
    {0, 1, 16, "\x91"},
    {0, 1, 25, "\xA4"},
    {0, 1, 24, "\xEC"},
    {0, 1, 23, "\x80"},
    {0, 4, 12, "\x9B" "\x9B"},
    {0, 4, 17, "\xEB"},
    {0, 1, 22, "\xE8"},
    {0, 1, 20, "\xA5"},
    {0, 1, 18, "\x9F"},
    {0, 1, 17, "O"},
    {0, 4, 13, "r"},
    {0, 4, 14, "\x8F"},
    {0, 4, 15, "\x9D"},
    {0, 4, 16, "\xD6"},
    {0, 3, 9, "\x82"},
    {0, 2, 20, "~"},
    {0, 2, 21, "#"},
    {0, 4, 3, "\xF8"},
    {0, 1, 31, "\x94"},
    {0, 2, 1, "\x9A"},
    {0, 2, 2, "\x97"},
    {0, 2, 3, "\xB7"},
    {0, 3, 11, "\xA0"},
    {0, 3, 12, "\xC7"},
    {0, 3, 13, "\xD4"},
    {0, 3, 14, "\xB5"},
    {0, 3, 15, "\xC6"},
    {0, 2, 4, "\xE5"},
    {0, 2, 5, "\xE4"},
    {0, 2, 6, "\xE1"},
    {0, 2, 8, "\xE2"},
    {0, 2, 9, "\x98"},
    {0, 2, 10, "\x8D"},
    {0, 2, 11, "\xF4"},
    {0, 2, 12, "\xF9"},
    {0, 2, 13, "\x93"},
    {0, 2, 14, "\xA2"},
    {0, 2, 15, "\xE0"},
    {0, 2, 16, "\x92"},
    {0, 4, 0, "\xA3" "\xA3"},
    {0, 4, 1, "\xED"},
    {0, 2, 26, "\x81"},
    {0, 4, 2, "\x84"},
    {0, 3, 31, "\xEA"},
    {0, 2, 22, "\x96"},
    {0, 4, 27, "\x85"},
    {0, 2, 25, "\xBD"},
    {0, 4, 11, "`"},
    {0, 4, 10, "\x89"},
    {0, 4, 8, "\xDD"},
    {0, 3, 30, "|"},
    {0, 3, 29, "\xF5"},
    {0, 3, 28, "\xD3"},
    {0, 3, 4, "\x8C"},
    {0, 3, 27, "\xD7"},
    {0, 3, 3, "\x88"},
    {0, 4, 5, "G"},
    {0, 4, 23, "U"},
    {0, 4, 7, "L"},
    {0, 6, 14, "i"},
    {0, 3, 5, "N"},
    {0, 3, 19, "D"},
    {0, 1, 8, "H1"},
    {0, 1, 10, "H"},
    {0, 4, 22, "q"},
    {0, 4, 25, "k"},
    {0, 4, 24, "\xE3"},
    {0, 4, 6, "s"},
    {0, 4, 26, "\x8E"},
    {0, 4, 28, "\x99"},
    {0, 1, 30, "a"},
    {0, 1, 12, "e"},
    {0, 4, 19, "b"},
    {0, 4, 20, "v"},
    {0, 2, 17, "\xEF"},
    {0, 3, 7, "p"},
    {0, 1, 11, "t"},
    {0, 3, 25, "x"},
    {1, 1, 7, "P"},
    {1, 1, 6, "S"},
    {1, 1, 0, "M"},
    {1, 1, 1, "F"},
    {1, 4, 18, "3"},
    {1, 3, 17, "0"},
    {1, 1, 19, "1"},
    {1, 1, 29, "\xF0" "\xF0"},
    {1, 1, 21, "2"},
    {1, 1, 14, "\xA1"},
    {1, 1, 26, "\x8B"},
    {1, 2, 9, "\x98"},
    {1, 2, 23, "T"},
    {1, 1, 16, "\x91"},
    {1, 1, 25, "\xA4"},
    {1, 1, 24, "\xEC"},
    {1, 1, 27, "\xD1"},
    {1, 1, 28, "^"},
    {1, 2, 24, "\xF3"},
    {1, 2, 13, "\x93"},
    {1, 1, 23, "\x80"},
    {1, 4, 12, "\x9B"},
    {1, 1, 22, "\xE8"},
    {1, 1, 20, "\xA5"},
    {1, 1, 18, "\x9F"},
    {1, 4, 13, "r"},
    {1, 2, 7, "A"},
    {1, 4, 14, "\x8F"},
    {1, 4, 16, "\xD6"},
    {1, 2, 27, "y"},
    {1, 3, 19, "D"},
    {1, 3, 23, "W"},
    {1, 2, 28, "f"},
    {1, 3, 18, "h"},
    {1, 2, 29, "c"},
    {1, 2, 30, "k"},
    {1, 3, 30, "|"},
    {1, 2, 31, "o"},
    {1, 3, 0, "z"},
    {1, 3, 1, "d"},
    {1, 3, 2, "Z"},
    {1, 3, 4, "\x8C"},
    {1, 3, 27, "\xD7"},
    {1, 3, 3, "\x88"},
    {1, 1, 12, "e"},
    {1, 3, 26, "m"},
    {1, 3, 7, "p"},
    {1, 1, 13, "g"},
    {1, 1, 30, "a"},
    {2, 1, 7, "P"},
    {2, 1, 6, "S"},
    {2, 1, 0, "M"},
    {2, 1, 1, "F"},
    {2, 4, 9, "\x8A"},
    {2, 1, 29, "\xF0"},
    {2, 5, 29, "n"},
    {2, 5, 0, "<"},
    {2, 5, 4, ">"},
    {2, 1, 14, "\xA1"},
    {2, 1, 26, "\x8B"},
    {2, 1, 16, "\x91"},
    {2, 1, 25, "\xA4"},
    {2, 4, 8, "\xDD"},
    {2, 3, 27, "\xD7"},
    {2, 2, 9, "\x98"},
    {2, 1, 24, "\xEC"},
    {2, 2, 7, "A"},
    {2, 1, 27, "\xD1"},
    {2, 1, 28, "^"},
    {2, 1, 23, "\x80"},
    {2, 2, 8, "\xE2"},
    {2, 4, 12, "\x9B"},
    {2, 1, 22, "\xE8"},
    {2, 2, 13, "\x93"},
    {2, 3, 18, "h"},
    {2, 1, 20, "\xA5"},
    {2, 1, 18, "\x9F"},
    {2, 4, 13, "r"},
    {2, 2, 24, "\xF3"},
    {2, 4, 14, "\x8F"},
    {2, 4, 15, "\x9D"},
    {2, 4, 16, "\xD6"},
    {2, 3, 17, "0"},
    {2, 1, 19, "1"},
    {2, 1, 11, "tt"},
    {2, 6, 14, "i"},
    {2, 2, 17, "\xEF"},
    {2, 1, 12, "e"},
    {2, 1, 13, "g"},
    {2, 1, 30, "a"},
    {2, 3, 7, "p"},
    {3, 1, 7, "P"},
    {3, 5, 5, "S"},
    {4, 5, 12, "R"},
    {4, 1, 7, "P"},
    {4, 1, 10, "H"},
    {4, 1, 6, "S"},
    {4, 1, 0, "M"},
    {4, 1, 1, "F"},
    {4, 5, 29, "I"},
    {4, 7, 16, "i"},
    {4, 6, 26, "?"},
    {4, 5, 21, "K"},
    {4, 6, 12, "N"},
    {4, 7, 2, "A"},
    {4, 5, 14, "T"},
    {4, 7, 28, "f"},
    {4, 6, 8, "x"},
    {4, 6, 9, "y"},
    {4, 6, 10, "z"},
};
// clang-format on

struct full_case {
  int16_t group;
  const char* text;
};

// Generated: every letter of each group's order, from a record with every bit set.
// clang-format off
const full_case kFullCases[] = {
    {0, "MFX\x8A" "VPS01Cmy=B(W\xEE" "fckg\xE9" "hAozdZIT\xF3" "\xF0" "KYR\xD1" "^\xA1" "\x8B" "\x91" "\xA4" "\xEC" "\x80" "\x9B" "\xEB" "\xE8" "\xA5" "\x9F" "Or\x8F" "\x9D" "\xD6" "\x82" "~#\xF8" "\x94" "\x9A" "\x97" "\xB7" "\xA0" "\xC7" "\xD4" "\xB5" "\xC6" "\xE5" "\xE4" "\xE1" "\xE2" "\x98" "\x8D" "\xF4" "\xF9" "\x93" "\xA2" "\xE0" "\x92" "\xA3" "\xED" "\x81" "\x84" "\xEA" "\x96" "\x85" "\xBD" "`\x89" "\xDD" "|\xF5" "\xD3" "\x8C" "\xD7" "\x88" "GULiNDHHq\xA3" "k\xE3" "s\x8E" "\x99" "aebv\x9B" "\xEF" "ptx3\x88" "\x90" "\x84" "\x82" "\x92" "\x8F"},
    {1, "PSMF3\x88" "\x90" "\x84" "\x82" "\x92" "\x8F" "01\xF0" "2\xA1" "\x8B" "\x98" "T\x91" "\xA4" "\xEC" "\xD1" "^\xF3" "\x93" "\x80" "\x9B" "\xE8" "\xA5" "\x9F" "rA\x8F" "\xD6" "\xF0" "yDWfhck|ozdZ\x8C" "\xD7" "\x88" "empga"},
    {2, "PSMF\x8A" "\xF0" "n3\x88" "\x90" "\x84" "\x82" "\x92" "\x8F" "<>\xA1" "\x8B" "\x91" "\xA4" "\xDD" "\xD7" "\x98" "\xEC" "A\xD1" "^\x80" "\xE2" "\x9B" "\xE8" "\x93" "h\xA5" "\x9F" "r\xF3" "\x8F" "\x9D" "\xD6" "01ti\xEF" "egtap:\x88" "\x90" "\x84" "\x82" "\x92" "\x8F"},
    {3, "PS\x88" "\x90" "\x84" "\x82" "\x92" "\x8F"},
    {4, "RPHSMFIi?KNATfxyz"},
};
// clang-format on

TEST(GrammarRender, OrderTablesHaveTheirRows) {
  const int counts[kGramGroups] = {122, 52, 47, 3, 17};
  for (int g = 0; g < kGramGroups; ++g) EXPECT_EQ(gram_render_orders[g].count, counts[g]);
  EXPECT_STREQ(gram_render_orders[kNounGroup].rows[3].letter, "\x8A");
  EXPECT_EQ(gram_render_orders[kNounGroup].rows[3].set, kGramFeat4);
  EXPECT_EQ(gram_render_orders[kNounGroup].rows[3].lo, 9);
}

TEST(GrammarRender, EachBitOfEachGroup) {
  char out[kGramTextSize];
  for (const render_case& c : kRenderCases) {
    gram_rec g{};
    // In a zeroed record the paradigm would be printed as "#0" behind the letter, so the number
    // has to be switched off explicitly.
    g.paradigm = kNoParadigm;
    gram_word(g, c.set) |= 1u << c.bit;
    set_crgram(static_cast<int16_t>(kGroupCat[c.group]), &g, nullptr, out);
    EXPECT_STREQ(out, c.text) << "group " << c.group << " set " << int(c.set) << " bit " << int(c.bit);
  }
}

TEST(GrammarRender, EveryLetterInOrder) {
  char out[kGramTextSize];
  for (const full_case& c : kFullCases) {
    gram_rec g{};
    // The number field of "&" has 5 bits, hence the 31 in the expected prefix. With everything
    // set, bits that share a letter show up as repeats, for example the two H of the noun text,
    // from bits 8 and 10.
    for (int s = 0; s < kGramSets; ++s) gram_word(g, s) = 0xFFFFFFFFu;
    const uint32_t sem = 0xFFFFFFFFu;
    set_crgram(static_cast<int16_t>(kGroupCat[c.group]), &g, &sem, out);
    EXPECT_EQ(std::string(out), std::string("$.&31") + c.text +
                                    "%SOTH\xEF"
                                    "XVL")
        << c.group;
    EXPECT_LT(std::strlen(out), static_cast<std::size_t>(kGramTextSize));
  }
}

TEST(GrammarRender, FieldsAndEmptyRecords) {
  char out[kGramTextSize];
  gram_rec g{};
  // A zeroed record is not an empty one: paradigm 0 is a number like others and is printed.
  // kNoParadigm stands for the absence of a number.
  EXPECT_STREQ(set_crgram('N', &g, nullptr, out), "#0");
  g.paradigm = kNoParadigm;
  EXPECT_STREQ(set_crgram('N', &g, nullptr, out), "");
  EXPECT_STREQ(set_crgram('K', &g, nullptr, out), "");
  // A category outside the groups still shows its prefix and semantics.
  g.marks = 1;
  const uint32_t sem = 0x2;
  EXPECT_STREQ(set_crgram('K', &g, &sem, out), "$%X");
  // The governed case set: nouns and adjectives leave out a lone nominative.
  g = gram_rec{};
  g.paradigm = kNoParadigm;
  g.govern = Cases(1);
  EXPECT_STREQ(set_crgram('N', &g, nullptr, out), "");
  EXPECT_STREQ(set_crgram('A', &g, nullptr, out), "");
  EXPECT_STREQ(set_crgram('V', &g, nullptr, out), "\x88");
  EXPECT_STREQ(set_crgram('I', &g, nullptr, out), "\x88");
  EXPECT_STREQ(set_crgram('R', &g, nullptr, out), "");
  g.govern = Cases(0x12);
  EXPECT_STREQ(set_crgram('N', &g, nullptr, out),
               "\x90"
               "\x92");
  // The second "C" list, with "C" only when the first list is empty.
  g = gram_rec{};
  // The second list lives in the paradigm word, from bit 18, beside the number. Setting it must
  // not disturb kNoParadigm, so no "#" may appear in the text.
  g.paradigm = kNoParadigm | (0x8u << 18);
  EXPECT_STREQ(set_crgram('V', &g, nullptr, out), "C:\x82");
  g.govern = 0x2u << 22;
  EXPECT_STREQ(set_crgram('V', &g, nullptr, out), ":\x82");
  // The person digit and the paradigm number.
  g = gram_rec{};
  // The person is a number in the field from bit 8, so 2 << 8 prints as the digit 2, in front of
  // the paradigm "#45".
  g.form = 2u << 8;
  g.paradigm = 45;
  EXPECT_STREQ(set_crgram('V', &g, nullptr, out), "2#45");
  // The renderer's own extra categories.
  g = gram_rec{};
  g.form = 1;
  g.paradigm = kNoParadigm;
  // 0x84 and 0xAF have no parser group, but the renderer treats the first as a noun and the second
  // as a governing word, and both groups print bit 0 of the form as M.
  EXPECT_STREQ(set_crgram(0x84, &g, nullptr, out), "M");
  EXPECT_STREQ(set_crgram(0xAF, &g, nullptr, out), "M");
}

TEST(GrammarRender, FullCodeBothSidesRoundTrip) {
  // E side of a governing word: marks, number, cases, paradigm and both "C" lists; R side:
  // marks, number, case, "&" letter with number, semantics.
  const std::string code =
      "[$P\x88"
      "\x82"
      "#12C\x90"
      ":\x92"
      "|.S\x90"
      "&\xA0"
      "7%XV]rest";
  in_word* w = enque_word(nullptr, 'V', "");
  const char* text = code.c_str() + 1;
  // Both calls get the same sem[0] and amp_code, so these belong to the word as a whole, while the
  // two sides have their own records and categories. The text passed in starts behind the opening
  // bracket.
  text = get_rgramc(text, &w->ecat, &w->egram, &w->sem[0], 'V', w->amp_code);
  // The first call must stop on the "|" and not behind it, because the next call starts one byte
  // further on. From another position the checks below would mean nothing, so a failure ends the
  // test.
  ASSERT_EQ(*text, '|');
  text = get_rgramc(text + 1, &w->rcat, &w->rgram, &w->sem[0], 'V', w->amp_code);
  EXPECT_STREQ(text, "rest");
  EXPECT_EQ(w->ecat, 'V');
  EXPECT_EQ(w->rcat, 'V');
  // 0x88 and 0x82 are 1 | 8 = 9, and "C" with 0x90 puts 2 in the first list at bit 22. In the next
  // line "#12" fills the low bits and 0x92 after ":" gives 0x10 at bit 18.
  EXPECT_EQ(w->egram.govern, Cases(9) | (2u << 22));
  EXPECT_EQ(w->egram.paradigm, 12u | (0x10u << 18));
  EXPECT_EQ(w->rgram.letter, 0xA0u << 10);
  EXPECT_EQ(w->rgram.amp, 7u);
  EXPECT_EQ(w->sem[0], 0xAu);
  char out[kGramTextSize];
  // The output follows the renderer's order and not the input: the paradigm moves behind the
  // cases. Of the two "C" lists the second is written, with ":" in front and no "C", because the
  // first is not empty.
  EXPECT_STREQ(set_crgram('V', &w->egram, nullptr, out),
               "$P\x88"
               "\x82"
               ":\x92"
               "#12");
  // Of the "&" group the number is printed, as "&7", and the letter 0xA0 is not. No paradigm was
  // read for this side, so its word is 0 and shows as "#0".
  EXPECT_STREQ(set_crgram('V', &w->rgram, &w->sem[0], out),
               ".&7S\x90"
               "#0%XV");
  free_wrd(w);
  std::free(w);
}

}  // namespace
}  // namespace pexora
