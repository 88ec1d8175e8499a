// Semantic label tables: one entry a label, each label one bit of a 32-bit mask.
#pragma once
#include <cstdint>

namespace pexora {

inline constexpr int kLabelTableEntries = 33;

struct lab_entry {
  uint8_t used;
  uint8_t number;
  uint32_t mask;
  int32_t use_count;
  char text[9];
};

}  // namespace pexora
