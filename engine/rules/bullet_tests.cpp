// The tests that tell whether a line begins with a list mark, tried in order on its first tokens.
#include "engine/rules/rule_tables.h"

namespace pexora {

// clang-format off
const pattern_test bullet_tests[] = {
    {"`.``.``.`", 99},  // 1
    {"[*-][?#H]", 0},  // 2
    {"--[?#H]", 0},  // 3
    {"//[?#H]", 0},  // 4
    {"/*[?#H]", 0},  // 5
    {"[H?#])`.`[?#H]", 1},  // 6
    {"[H?#])[?#H]", 1},  // 7
    {"[H?#][?#H]", 10},  // 8
    {"[H?#]`.`[?#H]", 1},  // 9
    {"([H?#])[?#H]", 1},  // 10
    {"[H?#])`.`", 2},  // 11
    {"(`ii`)", 22},  // 12
    {"(`iii`)", 22},  // 13
    {"[H?#])", 2},  // 14
    {"[H?#]", 12},  // 15
    {"[H?#]`.`", 2},  // 16
    {"H[?#H]", 11},  // 17
    {nullptr, 0},
};
// clang-format on

}  // namespace pexora
