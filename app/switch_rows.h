// The texts of the switch table's rows, in table order, so that a check can show that
// every row can be reached: the first row that fits an item is the one applied.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace pexora {

struct switch_row_text {
  // The start of the switch text, in upper case; a blank stands for any white space.
  std::string_view text;
  uint8_t min_length;  // the switch text is at least this long
};

std::vector<switch_row_text> SwitchRowTexts();

}  // namespace pexora
