// The little-endian codec of stored records: a number read from or written to its bytes
// at a given place, whatever the byte order of this machine, and the records' byte sum.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

// The 16-bit sum of the first n bytes, each taken unsigned (the sum modulo 65536), as
// stored records carry it.
inline uint16_t byte_sum(const uint8_t* bytes, std::size_t n) {
  uint32_t sum = 0;
  for (std::size_t b = 0; b < n; ++b) sum += bytes[b];
  return static_cast<uint16_t>(sum);
}

}  // namespace pexora
