// The bits of the 32-bit sets that grammar records and flag words are made of.
#pragma once
#include <cstdint>

namespace pexora {

// Bit n of a set; n is taken modulo 32.
constexpr uint32_t bit(int n) { return 1u << (n & 31); }

}  // namespace pexora
