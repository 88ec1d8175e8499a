// The first table of rule pass A, run over the words of a sentence: categories, agreement,
// the forms of "to be" and "to have" and clause marks.
#include "engine/rules/rule_tables.h"

namespace pexora {

// clang-format off
const pattern_rule rules_a_1[] = {
    {"\"NV\"", "\"NN", 0},  // 1
    {",N,[TP]", nullptr, 1},  // 2
    {"~[ ],D,", nullptr, 4},  // 3
    {"[IH][NZ]Z", ".NN", 13},  // 4
    {"[XPp]`those`P", ". ", 0},  // 5
    {"E`low`P", "@D", 0},  // 6
    {"[NRS]E", "@V", 0},  // 7
    {"TNVY", "@AN", 0},  // 8
    {"SXg", "@@N", 0},  // 9
    {"[XVue]`empty`", "@d", 0},  // 10
    {"X<DdKk>[VugG][PQ]", "@$N", 0},  // 11
    {"NN", "A", 0},  // 12
    {"OZ", "@N", 0},  // 13
    {"[Y\x93" "]B", nullptr, 9},  // 14
    {"`and`", "P", 0},  // 15
    {"[VEue]`back`", "D", 0},  // 16
    {"PZZ", "@AN", 0},  // 17
    {"X`smart`", "@A", 0},  // 18
    {"X<DdKk>V", "@$G", 0},  // 19
    {"`smart`N", "A", 0},  // 20
    {"L[SO]A", "@@N", 0},  // 21
    {"[IH]VNV", "@NEN", 0},  // 22
    {"[IH]NVP", "@ANP", 0},  // 23
    {"[ZV]S", "N", 0},  // 24
    {"[TOSXY]NN", "@A", 0},  // 25
    {"h[,*]", nullptr, 7},  // 26
    {"PA", nullptr, 10},  // 27
    {"[PTOS]<A>[ZN]", nullptr, 12},  // 28
    {"[RNSO]<dD>[VEueZ]", nullptr, 14},  // 29
    {"[XY]<dDKk>[VEueh]", "@$F", 17},  // 30
    {"[XY]<dDKk>[VEueh]", nullptr, 20},  // 31
    {"[ZN]<Dd>[ZN]", nullptr, 23},  // 32
    {"`i`[VF]", nullptr, 24},  // 33
    {"`do`[VF]", nullptr, 24},  // 34
    {"`does`[VF]", nullptr, 25},  // 35
    {"`doesn't`[VF]", nullptr, 25},  // 36
    {"`we`[VFhE]", nullptr, 30},  // 37
    {"`you`[VF]", nullptr, 30},  // 38
    {"[IH]<dKkA>N", nullptr, 41},  // 39
    {"N", nullptr, 42},  // 40
    {"[NR][VFh]", nullptr, 44},  // 41
    {"`i`[xXYU]", nullptr, 48},  // 42
    {"`he`[VxXYU]", nullptr, 49},  // 43
    {"`she`[VxXYU]", nullptr, 49},  // 44
    {"`it`[VxXYU]", nullptr, 49},  // 45
    {"`we`<FDd>[xXYU]", nullptr, 50},  // 46
    {"`you`[xXYU]", nullptr, 50},  // 47
    {"`they`[xXYU]", nullptr, 50},  // 48
    {"`to`[UXx]<kKd>V", nullptr, 51},  // 49
    {"[NR][XY][ZVeu]", nullptr, 53},  // 50
    {"[NR]<DdPXO>N", nullptr, 54},  // 51
    {"[NR]X", nullptr, 55},  // 52
    {"[NA]N", nullptr, 57},  // 53
    {"[NR]<DdKkA>V", nullptr, 58},  // 54
    {"[ADd][ADd]", nullptr, 59},  // 55
    {"[NRS]<DdPXO>N", nullptr, 60},  // 56
    {"X<IH>N", nullptr, 61},  // 57
    {"[NR]Y", nullptr, 62},  // 58
    {"[NR]<Y>h", nullptr, 63},  // 59
    {"N`of`N", nullptr, 64},  // 60
    {"[NRS]X", nullptr, 65},  // 61
    {"[NRS]X", nullptr, 66},  // 62
    {"X<$>[,;C]<C>SX", nullptr, 16},  // 63
    {"xY<K>U", "  ", 37},  // 64
    {"[xY]<K>U", " ", 37},  // 65
    {"[Ux]YE", "  V", 37},  // 66
    {"xXB", nullptr, 47},  // 67
    {",`say`,", "@D", 0},  // 68
    {"X`all`[dDA]", "@D", 0},  // 69
    {"~XGCG[,*{(]", ".N&N", 0},  // 70
    {"~XG<w,Ddf>[UxXYVE]", ".N", 3},  // 71
    {"[gQ]G", ".N", 0},  // 72
    {"NG[,C]G", "@F", 0},  // 73
    {"N[Ddf]G", "@DF", 0},  // 74
    {"~VAG[,C*:JPp]", "@@N", 0},  // 75
    {"[^:TOPp]<DdfA\x8E" "E>G", nullptr, 2},  // 76
    {"EZCG[P*;:]", "AN&", 0},  // 77
    {"B<\"'>Z", nullptr, 8},  // 78
    {"[bBU]<kKdD>Z", ".$V", 0},  // 79
    {"[UB]\xA2", ".V", 0},  // 80
    {"bG", "@V", 0},  // 81
    {"`seem`[dD]B[VXY]", "X", 0},  // 82
    {"X<dDK>[AdD]B[VXY]", nullptr, 18},  // 83
    {"[NZ]AB[VXY]", nullptr, 15},  // 84
    {"MZ[TO]", "@V", 0},  // 85
    {"ZM", "V", 0},  // 86
    {"*<Ddfk>Z[,C]<dDK>V", "@$V", 0},  // 87
    {"[*;]YM[Eu]", nullptr, 26},  // 88
    {"`of the`<A>N", nullptr, 27},  // 89
    {"N<FA\xEA" ">N", nullptr, 56},  // 90
    {"^<Ddf>E[TO]<A\x8E" "N#?wIH>*", "@$V", 0},  // 91
    {"V<Ddf>[,C]<CdD>E", nullptr, 30},  // 92
    {"V,Z,", "@@V", 0},  // 93
    {"\x93", "Y", 0},  // 94
    {"VSZ", "@ON", 0},  // 95
    {",T<A\x8E" "ONPC>[UVXY]", ";", 0},  // 96
    {",CN^", ";", 0},  // 97
    {"p_E", "J e", 0},  // 98
    {"`as`<dD>E[,;PBd*]", nullptr, 33},  // 99
    {"J<dDK>E<Ddf>[V,CPpBd*]", nullptr, 33},  // 100
    {"J<dD>E<Ddf>[,C]AP", nullptr, 34},  // 101
    {"e<Ddf>CE", "@$Ce", 0},  // 102
    {"ECA", "e", 0},  // 103
    {",E<dD>`as`", nullptr, 35},  // 104
    {"^<Dd>E[JQP]", nullptr, 35},  // 105
    {"S[-e]", "O", 0},  // 106
    {"Z[&-]", "N", 0},  // 107
    {"[;&-]Z", ".N", 0},  // 108
    {"G[*:;|{}()]", "N", 0},  // 109
    {"VG", "@N", 3},  // 110
    {"[^TOp]<DdfA\x8E" "E>G", nullptr, 2},  // 111
    {"GJ", "N", 5},  // 112
    {"TN", "N", 6},  // 113
    {"OG", nullptr, 2},  // 114
    {"G[,C]<CA>N", nullptr, 2},  // 115
    {"RX_", nullptr, 28},  // 116
    {"[yYV]NG", nullptr, 43},  // 117
    {"V<w>G", nullptr, 39},  // 118
    {"Gg", "N", 0},  // 119
    {"NG<dD>`with`", "@F", 45},  // 120
    {"[*;][?N]<,>GP", "..$F", 0},  // 121
    {"_", "G", 0},  // 122
    {"V<w>CT", "@$;", 0},  // 123
    {"PQ", "pL", 0},  // 124
    {"N`where`", "@J", 0},  // 125
    {"EZ*", "@N", 0},  // 126
    {"Z[,C]NL", "N&", 0},  // 127
    {"ICI", "@&", 0},  // 128
    {"h[,C]h", "@&", 0},  // 129
    {"kNC", "@@&", 0},  // 130
    {"[SO]C[OI]", "O&", 0},  // 131
    {"OwAT", "@@@ ", 0},  // 132
    {"[TPVXY]A[,C]<Ddf>A", ".@&", 0},  // 133
    {"[TPVXY]\x8E" "[,C]<Ddf>A", ".@&", 0},  // 134
    {"~[VxX]ACO", "@@&", 0},  // 135
    {"H[,C][NZ]H", "@&N", 0},  // 136
    {"eCG[P*{(]", "@@F", 0},  // 137
    {"E`by`", nullptr, 32},  // 138
    {"EZU", "eN", 0},  // 139
    {",JD,", "@D", 0},  // 140
    {",SV", ";", 0},  // 141
    {"[\xA4" "_]", " ", 0},  // 142
    {"P[\x87" "VXYU*]", "\x8F", 0},  // 143
    {nullptr, nullptr, 0},
};
// clang-format on

}  // namespace pexora
