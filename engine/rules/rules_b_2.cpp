// The second table of the last rule pass, run over the phrase groups of the second grouping.
#include "engine/rules/rule_tables.h"

namespace pexora {

// clang-format off
const pattern_rule rules_b_2[] = {
    {"*<NEPD,C>,X", nullptr, 74},  // 1
    {"N<DdFP>x", nullptr, 17},  // 2
    {"UYV", "@ ", 0},  // 3
    {"x<dDKk>Y", nullptr, 11},  // 4
    {"V[NW]E", nullptr, 15},  // 5
    {"x<KkdDl,>X", "@$ ", 0},  // 6
    {"*[OW]XB", nullptr, 1},  // 7
    {"X<KkD>dPMB", nullptr, 1},  // 8
    {"X<,DP>B", nullptr, 2},  // 9
    {"VP[NWIH]", nullptr, 23},  // 10
    {"Y,<VN>,E", " ,$,V", 3},  // 11
    {"V,N", "@;", 0},  // 12
    {"*BVN<P>R[UV]", nullptr, 75},  // 13
    {"*JN<DK>VPDV", nullptr, 75},  // 14
    {"*PgRU", nullptr, 75},  // 15
    {"V<PNC>E<PN>[bV]", "@$e", 0},  // 16
    {"N~<V>\xA3", nullptr, 73},  // 17
    {"E", nullptr, 10},  // 18
    {"`it`x<KD>d", nullptr, 24},  // 19
    {"[(:;^j*]VbV", ".f-", 26},  // 20
    {"[|(:;j*]<PKDd,C>[VX]", nullptr, 29},  // 21
    {"fV", nullptr, 30},  // 22
    {"vV", nullptr, 32},  // 23
    {"[:;*|]GNV", "@N", 0},  // 24
    {"*[PNW]G", "@.F", 0},  // 25
    {"[:;*]G[?#]<KD>V", nullptr, 9},  // 26
    {"[PSNW]G[PN]<NP>[*J]", "@F", 0},  // 27
    {"FG", "@N", 0},  // 28
    {"E<PC,l>[UXV]", "e", 0},  // 29
    {"sN<P>[J*:;]", "O", 0},  // 30
    {"F<D>[BP]", nullptr, 13},  // 31
    {"e<D,>[BPxXYUV]", nullptr, 14},  // 32
    {"[NRS]<P>l<DV>s", nullptr, 12},  // 33
    {"*N`is`BV", "@@ U", 6},  // 34
    {"`required`[Bb)]", "A", 19},  // 35
    {"[VXY]ACA[P*]", ".A&", 0},  // 36
    {"A,<D>A&", "@&", 0},  // 37
    {"P,W", nullptr, 70},  // 38
    {"NX<KD>N", nullptr, 20},  // 39
    {"LX<KD>[AN]", nullptr, 20},  // 40
    {"[SR]<dDK>v", "M", 31},  // 41
    {"d[VE]", "D", 0},  // 42
    {"\xA3" "E", nullptr, 21},  // 43
    {"QV<$>E", nullptr, 21},  // 44
    {"[WN]<Lk>E", nullptr, 21},  // 45
    {"NEs", nullptr, 21},  // 46
    {"LVN<,>E", nullptr, 21},  // 47
    {"[*Jj;:]<,CP>[\x89" "NiIW?S]<PAD>E", nullptr, 21},  // 48
    {"[*Jj;:][\x89" "NiIW?S],<PAD>,E", nullptr, 21},  // 49
    {"[Jj*t;][#?N\x89" "]<NP,>E", nullptr, 21},  // 50
    {"=[\x89" "N]E", nullptr, 21},  // 51
    {"=E[WN\x89" "]", nullptr, 21},  // 52
    {"V<PFNM,>C<D>E", nullptr, 28},  // 53
    {"[gGEeFV]<NSMD>P", nullptr, 4},  // 54
    {"[gGEeFV]PP", nullptr, 4},  // 55
    {"PP", nullptr, 78},  // 56
    {"VN", nullptr, 22},  // 57
    {"VN", nullptr, 47},  // 58
    {"D[RNB][VUY]", nullptr, 59},  // 59
    {"J~<|JQ>[VUXYxy]", nullptr, 87},  // 60
    {"J~<|JQ>\x83", nullptr, 88},  // 61
    {"[bB]V<NP>[C,]<KDbB>V", nullptr, 5},  // 62
    {"~[bBL]V~<jJUbB|=^\xA3" ">[C,]<KD>V", nullptr, 7},  // 63
    {"~[bBL]V<P>[C,]<KD>V", nullptr, 7},  // 64
    {",<dDK>V<P>,<CKD>V", nullptr, 7},  // 65
    {"e<D>[pJ]", nullptr, 25},  // 66
    {"`if`[NR]`were`", nullptr, 61},  // 67
    {"W[,C]N,", "@&", 0},  // 68
    {"P[,C]NJ", "@&", 0},  // 69
    {"EP", nullptr, 14},  // 70
    {"J<ryV>NR", nullptr, 36},  // 71
    {"NMv<P>[UVXY]", nullptr, 38},  // 72
    {"[sJ*][WN]R[UVY]", nullptr, 39},  // 73
    {"X[PWN]R[UVY]", nullptr, 39},  // 74
    {"NV", nullptr, 40},  // 75
    {"V[NP]<P>R", nullptr, 41},  // 76
    {"N<w>m", nullptr, 41},  // 77
    {"[VXY]N[N#][UVXY]", nullptr, 42},  // 78
    {"[VXY]N(<$>)[N#][UVXY]", nullptr, 42},  // 79
    {"[VEeFGg][WNR]<KD>[UVXY^]", nullptr, 43},  // 80
    {"V[WNR](<$>)[UVXY^]", nullptr, 43},  // 81
    {"V<K>V", nullptr, 66},  // 82
    {"[VeEFGg]s[NWI#RMr]<KD>[UVXYxy]", nullptr, 44},  // 83
    {"s[NWI#R]<KD>[UVXY]", nullptr, 35},  // 84
    {"L[RN]<$>p", nullptr, 37},  // 85
    {"L<m\x83" ">Np", nullptr, 37},  // 86
    {"[Qq][RN\x89" "N]V<$>\x8F", nullptr, 95},  // 87
    {"V*", nullptr, 46},  // 88
    {"[AD][Bb]V", nullptr, 58},  // 89
    {"\x83" "V", nullptr, 49},  // 90
    {"[pL][NWIORS]<IKU>V", nullptr, 49},  // 91
    {"VN<P>[,C]V", nullptr, 49},  // 92
    {"[UV]<b>V", nullptr, 45},  // 93
    {"V<N>bV", nullptr, 45},  // 94
    {"V<dDAK,\"'>[*Bp|-j;XgG]", nullptr, 50},  // 95
    {"V<dDK>J", nullptr, 50},  // 96
    {"V[,C]V", nullptr, 51},  // 97
    {"bV<DNP>Xd*", nullptr, 65},  // 98
    {"[X\x83" "]<KD>d", nullptr, 55},  // 99
    {"~Uk<DWNRSMP>[xXYVU\x83" "GgEe]", nullptr, 53},  // 100
    {"UK", nullptr, 69},  // 101
    {"U<KkD,>V", nullptr, 27},  // 102
    {"[XYVU]k", nullptr, 54},  // 103
    {"[Bb]V", nullptr, 56},  // 104
    {"VD", nullptr, 67},  // 105
    {"[VG]MAB", nullptr, 68},  // 106
    {"VM~V", nullptr, 63},  // 107
    {"[Ee]", nullptr, 64},  // 108
    {"L<U>V<PNM>[UVXYx]", nullptr, 72},  // 109
    {"V[VYxXU]", nullptr, 71},  // 110
    {"*N<PFN>,U", nullptr, 79},  // 111
    {",\x89" "<$>,X", nullptr, 79},  // 112
    {"[\x89" "?],[XV]", nullptr, 79},  // 113
    {"-V", nullptr, 79},  // 114
    {"~[Bb]V<$>j[NR]V", nullptr, 77},  // 115
    {"`if`\x81" "<$>V", nullptr, 80},  // 116
    {"~[Bb]V<$>J[NR]V", nullptr, 81},  // 117
    {"J<$>j<$>V", nullptr, 82},  // 118
    {"[GEV]<NP>[dD]", nullptr, 90},  // 119
    {"K<$>D", nullptr, 91},  // 120
    {"\x8B", "O", 0},  // 121
    {nullptr, nullptr, 0},
};
// clang-format on

}  // namespace pexora
