// The first table of the last rule pass, run over the words of a sentence.
#include "engine/rules/rule_tables.h"

namespace pexora {

// clang-format off
const pattern_rule rules_b_1[] = {
    {"[ZGA][VXUxY][VEeu]", nullptr, 3},  // 1
    {"H<A>N~N", nullptr, 4},  // 2
    {"AA", nullptr, 5},  // 3
    {"[JD]\x81", nullptr, 11},  // 4
    {"DB[YV]", nullptr, 12},  // 5
    {"XdBV", " DU", 6},  // 6
    {"~MX<KD>B[VXY]", "@ $U", 0},  // 7
    {"&A[,C]E", nullptr, 8},  // 8
    {"A&N", nullptr, 9},  // 9
    {"&O", nullptr, 10},  // 10
    {"*[eE]", nullptr, 13},  // 11
    {"AbV", nullptr, 15},  // 12
    {"[XA]`one`[;Jj,Pp*]", nullptr, 16},  // 13
    {"*`one`U", nullptr, 17},  // 14
    {"N", nullptr, 18},  // 15
    {"NEN", "@A", 20},  // 16
    {"[AdD]s", nullptr, 24},  // 17
    {"\x81" "<dD>O", nullptr, 25},  // 18
    {"\x83" "<dD>O", nullptr, 26},  // 19
    {"R<dDx>Y[TAOSHIN]", nullptr, 27},  // 20
    {"rDy", nullptr, 28},  // 21
    {"rDx", nullptr, 29},  // 22
    {"V<bV>D", nullptr, 38},  // 23
    {"D<R>V", nullptr, 39},  // 24
    {"[P*]N&NN*", nullptr, 30},  // 25
    {"~NNH[AN]N~[AN]", nullptr, 31},  // 26
    {"VP<wP>,D,", nullptr, 32},  // 27
    {"X<dDK>`present`", nullptr, 34},  // 28
    {"[NA]-[N?]N", nullptr, 36},  // 29
    {"NNT<AO>N", nullptr, 41},  // 30
    {"x<KD>X", nullptr, 21},  // 31
    {"Q[RS\x89" "]V<$>\x8F", "q", 0},  // 32
    {"x<KkDd,>V", nullptr, 45},  // 33
    {nullptr, nullptr, 0},
};
// clang-format on

}  // namespace pexora
