// The tests run over the phrase groups of a sentence after generation.
#include "engine/rules/rule_tables.h"

namespace pexora {

// clang-format off
const pattern_test post_tests[] = {
    {"A\x97" "N", 5},  // 1
    {"\x97" "[*,CJj]", 5},  // 2
    {"BDV", 10},  // 3
    {"\x84" "[\x8C" "N]", 11},  // 4
    {"\x8F" "[MN]", 11},  // 5
    {"\x8F" "[\x92" "N]", 11},  // 6
    {"\x8F" "P", 15},  // 7
    {"\x97" "[Pp]", 15},  // 8
    {nullptr, 0},
};
// clang-format on

}  // namespace pexora
