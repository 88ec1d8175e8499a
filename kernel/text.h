// Small text helpers shared by every layer: bounded copies into fixed fields, the ASCII
// case-blind compare and byte tests over internal text.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace pexora {

// Copies text into field (size bytes in all), at most length characters and never past
// text's NUL, cut so that the NUL fits; returns field. A null text copies as empty, a
// size of 0 writes nothing. field and text may overlap.
char* copy_cut(char* field, std::size_t size, const char* text, std::size_t length = SIZE_MAX);
// Appends text to the text in field the same way: what does not fit is cut.
char* append_cut(char* field, std::size_t size, const char* text, std::size_t length = SIZE_MAX);
// Puts text in front of the text in field, cut to fit: text first, as much of it as the
// field holds, then as much of the old text as still fits. A null text puts nothing in
// front; text may lie inside field.
char* prepend_cut(char* field, std::size_t size, const char* text);
// Copies into an array, its whole size the bound.
template <std::size_t N>
char* copy_cut(char (&field)[N], const char* text) {
  return copy_cut(field, N, text);
}
template <std::size_t N>
char* append_cut(char (&field)[N], const char* text) {
  return append_cut(field, N, text);
}
template <std::size_t N>
char* prepend_cut(char (&field)[N], const char* text) {
  return prepend_cut(field, N, text);
}

// A hash of a short run of bytes, read eight at a time; transparent, so that a map keyed
// by strings is asked with a view of the bytes.
struct bytes_hash {
  using is_transparent = void;
  std::size_t operator()(std::string_view bytes) const;
};

// Equal texts when ASCII letters are taken without regard to case; other bytes compare
// as they are. Null equals only null.
bool equal_ignoring_case(const char* a, const char* b);

// The byte of a character of internal text (a plain char is signed here).
constexpr unsigned char byte_of(char c) { return static_cast<unsigned char>(c); }
constexpr unsigned char byte_of(int c) { return static_cast<unsigned char>(c); }
// The byte at position i of text.
inline unsigned char byte_at(const char* text, std::size_t i) { return byte_of(text[i]); }
// "0" to "9" only: no locale, no other script's digits.
constexpr bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
constexpr bool is_digit(char c) { return is_digit(byte_of(c)); }
// "#" or an upper-case ASCII letter: the class letter that opens a translation variant.
constexpr bool is_class_letter(unsigned char c) { return c == '#' || (c >= 'A' && c <= 'Z'); }
constexpr bool is_class_letter(char c) { return is_class_letter(byte_of(c)); }

// Whether text ends with ending; an empty ending ends nothing. Compared in place: the
// tokeniser asks it of every token.
inline bool ends_with(std::string_view text, std::string_view ending) {
  return !ending.empty() && text.size() >= ending.size() &&
         std::memcmp(text.data() + (text.size() - ending.size()), ending.data(), ending.size()) == 0;
}

// The first eight bytes of a text as one number, the first in the lowest byte and those
// after its end zero.
inline uint64_t leading_bytes(const char* text) {
  uint64_t bytes = 0;
  for (int i = 0; i < 8 && text[i] != '\0'; ++i)
    bytes |= uint64_t{static_cast<unsigned char>(text[i])} << (8 * i);
  return bytes;
}

// A set of bytes written as the text of its members in the program, made into a bit a
// byte when the program is compiled; NUL is never a member.
class byte_set {
 public:
  consteval byte_set(const char* members) {  // NOLINT: made from the members' text
    for (; *members != '\0'; ++members)
      bits_[byte_of(*members) >> 6] |= uint64_t{1} << (byte_of(*members) & 63);
  }
  constexpr bool has(unsigned char c) const { return (bits_[c >> 6] >> (c & 63) & 1) != 0; }

 private:
  uint64_t bits_[4] = {};
};
// Whether c is one of the bytes of set; NUL never is.
constexpr bool is_one_of(unsigned char c, byte_set set) { return set.has(c); }
// The same for a set the program reads at run time (the text of a table's field).
constexpr bool is_one_of_text(unsigned char c, const char* set) {
  if (c == 0) return false;
  for (; *set != '\0'; ++set) {
    if (byte_of(*set) == c) return true;
  }
  return false;
}

}  // namespace pexora
