// The little-endian codec of stored records: a number read from or written to its bytes
// at a given place, whatever the byte order of this machine, a text field filled to its
// size, and the records' byte sum.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace pexora {

template <typename T>
void put_le(uint8_t* out, T value) {
  uint8_t raw[sizeof(T)];
  std::memcpy(raw, &value, sizeof(T));
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, raw, sizeof(T));
  } else {
    for (std::size_t i = 0; i < sizeof(T); ++i) out[i] = raw[sizeof(T) - 1 - i];
  }
}

template <typename T>
T get_le(const uint8_t* in) {
  uint8_t raw[sizeof(T)];
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(raw, in, sizeof(T));
  } else {
    for (std::size_t i = 0; i < sizeof(T); ++i) raw[i] = in[sizeof(T) - 1 - i];
  }
  T value;
  std::memcpy(&value, raw, sizeof(T));
  return value;
}

// Puts text into a text field of a stored record, cut to the field's size bytes, and
// fills the rest with NULs: a text that fills the field keeps no NUL.
inline void put_text_field(char* field, std::size_t size, std::string_view text) {
  const std::size_t length = text.size() < size ? text.size() : size;
  std::memcpy(field, text.data(), length);
  std::memset(field + length, 0, size - length);
}
// The same for a NUL-terminated text, read no further than the field holds.
inline void put_text_field(char* field, std::size_t size, const char* text) {
  put_text_field(field, size, std::string_view(text, strnlen(text, size)));
}

// The 16-bit sum of the first n bytes, each taken unsigned (the sum modulo 65536), as
// stored records carry it.
inline uint16_t byte_sum(const uint8_t* bytes, std::size_t n) {
  uint32_t sum = 0;
  for (std::size_t b = 0; b < n; ++b) sum += bytes[b];
  return static_cast<uint16_t>(sum);
}

}  // namespace pexora
