// The third pre-rule table, run over the phrase groups of a sentence.
#include "engine/rules/rule_tables.h"

namespace pexora {

// clang-format off
const pattern_rule pre_rules_3[] = {
    {",`say`", "=", 0},  // 1
    {"[VEG]<N>[\xA4" "_]", nullptr, 26},  // 2
    {"*GN<P>,[\x89" "N]E", nullptr, 56},  // 3
    {"N^N^", "@{N}", 0},  // 4
    {"*NEP*", nullptr, 73},  // 5
    {"*[GZ]", nullptr, 73},  // 6
    {"*<N#?P>Z<ZE>*", nullptr, 73},  // 7
    {"*BVZN*", nullptr, 74},  // 8
    {"*GZN*", nullptr, 75},  // 9
    {"*<P,>ZS", nullptr, 76},  // 10
    {"[C;*]N\xA7", "@@D", 0},  // 11
    {"*<N>ZRU", "@$N", 0},  // 12
    {"*Z\x89", "@V", 0},  // 13
    {"[;*]ZCV", "@V", 0},  // 14
    {"*GRV", "@NM", 0},  // 15
    {"`provided`[SRN][XVYU\x87" "]", "J", 0},  // 16
    {"`providing`R", "J", 0},  // 17
    {"g<#?N\x89" "M>[,C]<D>G", nullptr, 8},  // 18
    {"[*C,;]V[NZ]<P,>G[NP]", nullptr, 8},  // 19
    {"V[NZ]<P>GN", nullptr, 9},  // 20
    {"*NGN*", nullptr, 9},  // 21
    {"[;*]<P,>NGP", nullptr, 9},  // 22
    {"XN<P,>G", nullptr, 9},  // 23
    {"X<APNG>Z[J*]", "@$N", 0},  // 24
    {"G<N>G", "@$N", 0},  // 25
    {"V<NP>\x83", "@$N", 0},  // 26
    {"V<NZP>[,C]G", nullptr, 16},  // 27
    {"[NP]<P>CG<NP>*", nullptr, 16},  // 28
    {"*<D>GN<P>V", nullptr, 16},  // 29
    {"V<NPI>Z", nullptr, 11},  // 30
    {"BG", "PN", 0},  // 31
    {"~VB:", "@P", 0},  // 32
    {"N<P>sZ<D>[PN]", "@$LV", 0},  // 33
    {"Ns<D>Y", "@L", 0},  // 34
    {"NBVBV", "@L", 0},  // 35
    {"P,[\x89" "N][UXYV\x87" "]", nullptr, 56},  // 36
    {"VN,NCNEs", nullptr, 56},  // 37
    {"*\xA8" "~<;>,", "@J$;", 0},  // 38
    {"*JGNX", nullptr, 1},  // 39
    {"sPZNU", nullptr, 2},  // 40
    {"J<\"'D>G", nullptr, 36},  // 41
    {"J[NZ]G[R*]", nullptr, 37},  // 42
    {"*<NP,>[GZ]<P>[UxXY\x88" "\x87" "]", "@$N", 0},  // 43
    {"*G<NCP\xA7" ">[UxXY\x88" "\x87" "]", "@N", 0},  // 44
    {"IZ<NP\xA7" ">[UxXY\x88" "\x87" "]", "@N", 0},  // 45
    {",Z<NP>[UxXY\x88" "\x87" "]", ";N", 0},  // 46
    {"*ZCN", "@N&", 0},  // 47
    {"[;*V]N,N,", "@@&", 0},  // 48
    {"N,CN,", "@&&", 0},  // 49
    {"[H?#]C[H?#]", "@&", 0},  // 50
    {"[NP]C[?#NP][:;PBJC&*]", "@&", 0},  // 51
    {",[PN],EN,", "@@&A", 0},  // 52
    {"A[,C]<K>E<PN>*", "@&$A", 0},  // 53
    {"[,C]N<P,&NC>[RfBJ_*:;]", "&", 0},  // 54
    {",Z,E,", nullptr, 7},  // 55
    {"*Ss[RN]VZN", nullptr, 10},  // 56
    {"[*-]Z[,C]E", nullptr, 13},  // 57
    {"Z<,>&", nullptr, 13},  // 58
    {"s<N>Z<K>[UV\x87" "X]", nullptr, 14},  // 59
    {"G&", "N", 0},  // 60
    {";G", "@N", 0},  // 61
    {"[N\x89" "]<,>L<kD>Z", ".$L$V", 0},  // 62
    {"^C", ",", 0},  // 63
    {"^V", "\xA3", 0},  // 64
    {"N<C>,[xXU]", "@$\xA3", 0},  // 65
    {"^<$>^[xX]", ",$,", 50},  // 66
    {"\xA2" "X", nullptr, 48},  // 67
    {"[PV][VYxXU]", nullptr, 51},  // 68
    {"s[NR]V<N>[VYXUE]", nullptr, 51},  // 69
    {"sVN[VYXUE]", nullptr, 51},  // 70
    {"*<G>P<Z>,[NW]", nullptr, 54},  // 71
    {"\x87" "<p>NCN[xXUV]", nullptr, 55},  // 72
    {"J~[ ]~<,;>R[VUx]", nullptr, 2},  // 73
    {"*P<NPF>[VU\x87" "XYx]", nullptr, 3},  // 74
    {"AR", nullptr, 4},  // 75
    {"V[N\x89" "]CZ", nullptr, 19},  // 76
    {"*\x89" "<Pk>Z", nullptr, 23},  // 77
    {"LEN", nullptr, 24},  // 78
    {"[(*,C]SZ", nullptr, 22},  // 79
    {"S<dD>[SN]", "O", 59},  // 80
    {"RXI", "@v", 28},  // 81
    {"NpEA[;*]", "@D", 0},  // 82
    {"VR~[X&]", nullptr, 29},  // 83
    {"RUXA", nullptr, 30},  // 84
    {"UY[uE]", nullptr, 31},  // 85
    {"UXG", nullptr, 31},  // 86
    {"[EV]<s>[RMN#][VXYZ]", nullptr, 33},  // 87
    {"E[RMN#][VXY]", nullptr, 34},  // 88
    {"E[RMN#]Z<NP>*", nullptr, 34},  // 89
    {"*NE<M>V", nullptr, 35},  // 90
    {"*ZN<Z>g", "@V", 0},  // 91
    {"*ZpN[bB]", "@V", 0},  // 92
    {"*Z<C>[ZNG]*", nullptr, 71},  // 93
    {"*ZCZ~<V>[CJ*]", nullptr, 77},  // 94
    {"[PM]CM", "@&", 0},  // 95
    {"MCR[NIH]", "@&M", 0},  // 96
    {"[*Jj]RC[RN]", "@@&", 0},  // 97
    {"[*Jj]ZC[RN]", "@N&", 0},  // 98
    {"W,C\x89" "<P>CV", "@&&", 0},  // 99
    {"Z,C\x89" "<P>CV", "@&&", 0},  // 100
    {"R<N>[=:;*]", nullptr, 40},  // 101
    {"CR", ";", 0},  // 102
    {nullptr, nullptr, 0},
};
// clang-format on

}  // namespace pexora
