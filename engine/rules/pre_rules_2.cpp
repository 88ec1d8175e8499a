// The second pre-rule table, run over the words of a sentence after the first: verb forms
// with their tense, person and number, marks of the words that belong to a verb, numbers
// and capitalised names. Each row carries its row number.
#include "engine/rules/rule_tables.h"

namespace pexora {

// clang-format off
const pattern_rule pre_rules_2[] = {
    {"V<,>\x92", "@$T", 0},  // 1
    {"\x92" "NN", nullptr, 5},  // 2
    {"\x92" "<A>N", nullptr, 6},  // 3
    {"N\x92" "<A>N", nullptr, 15},  // 4
    {"`it`XRQ", "D @ ", 0},  // 5
    {"Yd<K>[ZV]", nullptr, 1},  // 6
    {"f<Kw>[ZVs]", nullptr, 2},  // 7
    {"[VE]PO[G_]", nullptr, 3},  // 8
    {"[NVEG]~<PV>`of`", nullptr, 4},  // 9
    {"[IH][GE]N", "@A", 0},  // 10
    {"i<AN>Z", "@$N", 7},  // 11
    {"`others`Z", "SV", 0},  // 12
    {"A<w>Z", "@$N", 0},  // 13
    {"`like`B", "@b", 0},  // 14
    {"[RLKkQsx]<Dd>`like`", ".$V", 37},  // 15
    {"`like`G", "@V", 0},  // 16
    {"X<D>`like`", "@$A", 0},  // 17
    {"x<dDK>`like`b", " $V", 22},  // 18
    {"x,<$>,`like`b", " @$,V", 22},  // 19
    {"*s<dD\"'>Z", nullptr, 40},  // 20
    {"ONZ~N", nullptr, 66},  // 21
    {"s<D>*", "S", 0},  // 22
    {"[pJY]s", "@S", 0},  // 23
    {"[,C]P[sS]", ".@O", 0},  // 24
    {"[PB][sS][ANZ#\x89" "]", "PO", 0},  // 25
    {"Ps<\"'>[ANZ#\x89" "]", "@O", 0},  // 26
    {"GSE", "@O", 0},  // 27
    {"[SO]T", "O ", 0},  // 28
    {"[OSs][?#N]*", "ON", 0},  // 29
    {"S[?#NZ][XY\xA2" "x]", "O", 0},  // 30
    {"S[aN#I]", "O", 0},  // 31
    {"[()*:;,C_\xA7" "B\x89" "\"]<,kKdDG>[?Z]<Dgkpw>[TOSMi]", ".$V", 0},  // 32
    {"[*^(B]Z[TA\x8E" "OGHIi]", ".V", 0},  // 33
    {"[*)]Z[?#],", nullptr, 13},  // 34
    {"*V[ZNG]*", nullptr, 79},  // 35
    {"-<N>G", nullptr, 91},  // 36
    {"/G", nullptr, 91},  // 37
    {"*GCG<N>[*;:]", nullptr, 91},  // 38
    {"[p\xA8" "*]ZS*", "@VM", 0},  // 39
    {"[p\xA8" "*]Z[M\xAC" "]", "@V", 0},  // 40
    {"V/Z", "@@V", 0},  // 41
    {"*ZD~<UVXY>[*J]", "@V", 0},  // 42
    {"*DZ~<UVXY>[*J]", "@@V", 0},  // 43
    {"kOP", nullptr, 44},  // 44
    {"[HI]<N>B[HI]", nullptr, 82},  // 45
    {"#-Nd", "@@A", 0},  // 46
    {",ZR,", "@VM", 0},  // 47
    {"MXB[VZ]", "@@b", 0},  // 48
    {"[TA\x8E" "O]?[EUVXY]", "@#", 0},  // 49
    {"P<TA\x8E" ">[ZN]VZT", nullptr, 87},  // 50
    {"PVH", nullptr, 87},  // 51
    {"XP[NZ]V", nullptr, 87},  // 52
    {"\xA2" "<Dd>U", " ", 0},  // 53
    {"BZH[,C]", "PN", 0},  // 54
    {"B<Dd>J", "P", 0},  // 55
    {"B<D?>[*,C:;]", "P", 0},  // 56
    {"pGs", "JV", 0},  // 57
    {"[C,j]<D>Z[_TO]", ".$V", 0},  // 58
    {",eCV", "@V", 0},  // 59
    {"N<s>eT", "@$V", 0},  // 60
    {"*s[TRi]", nullptr, 42},  // 61
    {"ZE[BM]", "N", 0},  // 62
    {"T<?#\x89" ">[GZ][QLUVXYx\x83" "\xA2" "]", "@$N", 0},  // 63
    {"#G[PB]", "@N", 0},  // 64
    {"T<?#&>GN", nullptr, 91},  // 65
    {"sZ[TAOSBb]", "@V", 0},  // 66
    {"sE[TAOSBb]", "@V", 0},  // 67
    {"NsEN", "@LV", 0},  // 68
    {"J[#?NZ]Es", "@.V", 0},  // 69
    {"JEe[HT]", "@@V", 0},  // 70
    {"[GZ]<->`of`", nullptr, 33},  // 71
    {"[*PT]N<AEG>N", nullptr, 34},  // 72
    {"dg", "D", 0},  // 73
    {"*Z[?#]<DK>g", "@V", 0},  // 74
    {"EZG", "@N", 0},  // 75
    {"&G", "@N", 0},  // 76
    {"*G[NZ]<H>J", "@NN", 0},  // 77
    {"PM^", "@@:", 0},  // 78
    {"p<KdD#?>G", nullptr, 68},  // 79
    {"T[?#]E[UX]", nullptr, 94},  // 80
    {"[PTf]<A\x8E" "dD?#>E", ".$A", 0},  // 81
    {"[TPAgG]<\"'>E~[PJ:;*]", ".$A", 0},  // 82
    {"[(/V*J]<TDdKk,>E<AG>[CN?#Z\"]", ".$A", 0},  // 83
    {"H", nullptr, 57},  // 84
    {"h[/-]H", "@ww", 0},  // 85
    {"[*C]`type`:", "@V", 0},  // 86
    {"*EP", nullptr, 84},  // 87
    {"[EVZ]<K>_E", nullptr, 86},  // 88
    {"[*K,]_E", nullptr, 85},  // 89
    {"*`again`", "@d", 0},  // 90
    {"*`rather`", "@d", 0},  // 91
    {"\x83" "B", "@b", 0},  // 92
    {"\x83" "G", "@N", 0},  // 93
    {"[TPAO]<dDE\"'>\x83", ".$N", 0},  // 94
    {"[PO]<N>\x83", "@$N", 0},  // 95
    {"[*(]`assuming`", ".D", 0},  // 96
    {"`remain`AGP", "@@g", 0},  // 97
    {"[VEGZf]<dDBOK>G", nullptr, 51},  // 98
    {"Yv", nullptr, 54},  // 99
    {"[PH]`may`[,*]", ".N", 0},  // 100
    {"`may`<,>H", "N", 0},  // 101
    {"XN\xA7" "[ue]", "@@jV", 0},  // 102
    {"J~<C,>\xA7", nullptr, 58},  // 103
    {"`if`<$>\xA7", "@$j", 0},  // 104
    {"C<D>u", "@$V", 0},  // 105
    {"B<dD\"'-/?>[*TAOsSEN#IHQp\xAC" "\x89" ":]", "P", 0},  // 106
    {"NN", nullptr, 8},  // 107
    {"~BZN", nullptr, 9},  // 108
    {"X<KD>Z", nullptr, 38},  // 109
    {"[*,C]_E", ". A", 31},  // 110
    {",\xA2", "j", 0},  // 111
    {",`see`", "j", 0},  // 112
    {",`please`", "j", 0},  // 113
    {",\xA7", "@C", 97},  // 114
    {"J,<$>,", "@@$;", 0},  // 115
    {"JZZ,R", "@NVj", 0},  // 116
    {",<DC>[RS][UXYx]", ";", 0},  // 117
    {",<Cs>[yR]", ";", 0},  // 118
    {",C`no`", ";", 0},  // 119
    {",C<s>P", ";", 0},  // 120
    {"[pJ]<$>,<D>[VZ]<TAOSN?#>*", ".$j", 0},  // 121
    {"*[#?]ZN[*jJ]", nullptr, 76},  // 122
    {"[Jp*][#?]Z[TOjp]", "@#V", 0},  // 123
    {"[Jp*][NZt]Z[TOjp]", "@NV", 0},  // 124
    {"*Zh", "@N", 0},  // 125
    {"[()*:;]<,KD>Z<k>[TOS]", ".$V", 0},  // 126
    {"KB*", "@ ", 0},  // 127
    {"\xA2" "KU", " ", 0},  // 128
    {"\xA2" "K\xA2", nullptr, 77},  // 129
    {"\xA2" "KY", " D\x93", 27},  // 130
    {"\xA2" "<K>R<D>Y", nullptr, 28},  // 131
    {"[NZ]\x80", nullptr, 69},  // 132
    {"*[?#]ZN;", nullptr, 40},  // 133
    {"ZsT", nullptr, 52},  // 134
    {"Zs", nullptr, 52},  // 135
    {"NsZ\xAC", "@@VM", 0},  // 136
    {"Y<K>R<D>[YEeu]", nullptr, 53},  // 137
    {"[Ux\xA2" "]<K>R<D>[XVZeu\xA2" "]", nullptr, 53},  // 138
    {"X<K>R<D>G", nullptr, 53},  // 139
    {"~VR<KkDd>Z", "@$V", 0},  // 140
    {"Rd[\x83" "XYVU]", "@D", 0},  // 141
    {"\xA2" "<KD>\x83", " ", 0},  // 142
    {"Ry", nullptr, 78},  // 143
    {"R<DK>\x83", "m", 0},  // 144
    {"RXK\x83", "m ", 0},  // 145
    {"`it`_<KdD>E", "  $V", 10},  // 146
    {"R<dkKD>u", "@$V", 0},  // 147
    {"B[ue]", "@V", 12},  // 148
    {"\xA2" "m", " ", 0},  // 149
    {"[x\xA2" "]<KdD>[ue]", nullptr, 18},  // 150
    {"[bB][eu]", nullptr, 18},  // 151
    {"U<KAdD?'\">[ue]", nullptr, 18},  // 152
    {"V<TPAON#w>Ce", nullptr, 18},  // 153
    {"[,jC]<KD\"'>e[TAOM]", nullptr, 18},  // 154
    {"~De[UVXYx\x83" "\xA2" "]", nullptr, 43},  // 155
    {"*e*", nullptr, 43},  // 156
    {"e`without`", nullptr, 43},  // 157
    {"[TPOA]<w>e", nullptr, 43},  // 158
    {"B[ZV]e", nullptr, 43},  // 159
    {"N-e", nullptr, 43},  // 160
    {"[:;*]<D,>[eu]", nullptr, 23},  // 161
    {"D<K>[eZu]", nullptr, 45},  // 162
    {"\xA2" "D*", " ", 0},  // 163
    {"e", nullptr, 32},  // 164
    {"`badly`[XVAE]", nullptr, 61},  // 165
    {"~KD[ANZGEeuVP]", nullptr, 62},  // 166
    {"PCP", nullptr, 63},  // 167
    {"ZEP", "N", 0},  // 168
    {"BV<$>ZT", "@@$V", 0},  // 169
    {"XB`be`[AE]", " U", 0},  // 170
    {"`is`<Dd>F", "X$E", 0},  // 171
    {"`was`<Dd>F", "X$E", 0},  // 172
    {"`were`<Dd>F", "X$E", 0},  // 173
    {"ECGP", "eCF", 0},  // 174
    {"`about`B`be`E", "D  F", 0},  // 175
    {"[SR]X<KD>[dA]", nullptr, 30},  // 176
    {"`it`X<DK>Es", nullptr, 41},  // 177
    {"RX<KkdD?'\">[E_]", nullptr, 20},  // 178
    {"Rx<KkdD?'\">E", nullptr, 20},  // 179
    {"U<KdD>X`able`B[ZV]", "@$   V", 0},  // 180
    {"Y<dDK>`pleasure``in`G", "@$NbV", 35},  // 181
    {"U<aKdD,'\">[ZV]", "@$V", 35},  // 182
    {"U,<$>,[ZV]", "@@$,V", 35},  // 183
    {"\x83" "<aKdD?'\">BXE", "@$b V", 48},  // 184
    {"\x83" "<aKdD?'\">XE", "@$ V", 48},  // 185
    {"\x83" "<aKdD?'\">BXA", "@$b", 0},  // 186
    {"xY_G", "   V", 21},  // 187
    {"Y_G", "  V", 25},  // 188
    {"x<KD>Y_E", " $  V", 24},  // 189
    {"Y<aKdDS?'\">_<D>E", " $ $V", 26},  // 190
    {"Y<DKk>_", " $X", 0},  // 191
    {"\xA2" "K`be`E", " K V", 29},  // 192
    {"[AO]GA", ".A", 0},  // 193
    {"NG[,C]", "@N", 0},  // 194
    {"[TAO]<D>G[ZN]", nullptr, 46},  // 195
    {"([Ee])", nullptr, 47},  // 196
    {"NH,H", "@@;", 0},  // 197
    {"~BZ{", nullptr, 73},  // 198
    {"-T", "@ ", 0},  // 199
    {"T#_", "@@w", 0},  // 200
    {"UVZ", "@@N", 0},  // 201
    {"O[TRBVXY\xA2" "Jj:;*]", nullptr, 49},  // 202
    {"VO<AOIH>N<w>*", nullptr, 50},  // 203
    {"[SO]T", nullptr, 114},  // 204
    {"Q[UxXYVE]", nullptr, 80},  // 205
    {"Q[R\x89" "]", nullptr, 81},  // 206
    {"N<D>Q", "@$L", 0},  // 207
    {"U<DK>XEB[VXY]", "l$ D ", 71},  // 208
    {"X<dDK>EB[VXY]", " $ls", 72},  // 209
    {"[*T]<A\x8E" ">NBX[Eu]", nullptr, 95},  // 210
    {"X<aCKkdD_I?(,'\")>[Eu]", nullptr, 96},  // 211
    {"VCZ", "@@V", 0},  // 212
    {"Vd[*JP]", "@D", 0},  // 213
    {"\x87" "d[*J]", "@D", 0},  // 214
    {"\x87" "d", "@A", 0},  // 215
    {"\x87" "GT", "@g", 0},  // 216
    {"\x87" "`with`", nullptr, 98},  // 217
    {"`it`<U>\x87", nullptr, 99},  // 218
    {"\xA7" "V", "C", 0},  // 219
    {"[hA],T", "@;", 0},  // 220
    {"T?", "@N", 0},  // 221
    {"D\x87", nullptr, 108},  // 222
    {"DX", nullptr, 109},  // 223
    {"*BZ[V\x87" "]", nullptr, 110},  // 224
    {"Z<D>V", nullptr, 111},  // 225
    {"[AN]`raum`", nullptr, 112},  // 226
    {"NGN*", nullptr, 39},  // 227
    {"NNN", nullptr, 55},  // 228
    {"VGT", "@g", 0},  // 229
    {"[Np,]_", ".F", 0},  // 230
    {"V_", "@V", 0},  // 231
    {"X_", "@ ", 0},  // 232
    {"uP", nullptr, 90},  // 233
    {"_[\x87" "V]", "D", 0},  // 234
    {"GE[*;]", nullptr, 122},  // 235
    {"d[GE]", nullptr, 120},  // 236
    {"DG[*-]", "@F", 121},  // 237
    {",EPN[;*]", "@e", 0},  // 238
    {nullptr, nullptr, 0},
};
// clang-format on

}  // namespace pexora
