// The middle table of rule pass A, run over the phrase groups of a sentence: verbs among
// ambiguous groups, clause-joining words, commas that join or separate, moves of verbs.
#include "engine/rules/rule_tables.h"

namespace pexora {

// clang-format off
const pattern_rule rules_a_2[] = {
    {"\x88", "V", 16},  // 1
    {"*PZ", "@@N", 0},  // 2
    {"\xA2" "[RN]\xA2", nullptr, 15},  // 3
    {"\xA2" "<KDdf>X", " ", 23},  // 4
    {"[\x88" "\x87" "]<P>[,C]<CDdf>E", nullptr, 58},  // 5
    {"\x88" "[NHI]", nullptr, 18},  // 6
    {"[u\xA2" "]", "V", 0},  // 7
    {"Y[SN]p", nullptr, 55},  // 8
    {"*BV<DdNP>X", "@b", 0},  // 9
    {"jV<N#>Z", nullptr, 38},  // 10
    {"Z<N>CV", "V", 0},  // 11
    {"Y<DdfKk>V", " $V", 0},  // 12
    {"\x87" ",N", "@;", 0},  // 13
    {"U\x87", nullptr, 57},  // 14
    {"\x87", nullptr, 17},  // 15
    {"x<Ddf>v", " ", 36},  // 16
    {"a[VXYU]", nullptr, 43},  // 17
    {"[NR?#]X\x84", nullptr, 46},  // 18
    {"[EV]<DdfA>,CN", nullptr, 51},  // 19
    {"[J^;]<,>P,N", "@$P;", 0},  // 20
    {"[PEFV]\xAC", "@M", 0},  // 21
    {"[,C]EN[:;*]", "&A", 54},  // 22
    {"[*J]NpE", "@@D", 0},  // 23
    {"*p<N>Z;", "@P$N", 0},  // 24
    {"[*:;&(VJs][eE]N", "@A", 0},  // 25
    {"JGN<P>V", "@N", 0},  // 26
    {"NGs", nullptr, 1},  // 27
    {"IG", "@F", 0},  // 28
    {"e<P>CGN", "@$CF", 0},  // 29
    {"V~[B]Z~[ ]B", "@@N", 0},  // 30
    {"M,N,NB", "@@@;", 0},  // 31
    {",CN<GFP>[UVYXx\xA3" "]", ";", 0},  // 32
    {"=E[?#N],", nullptr, 51},  // 33
    {"*E<dD>,", nullptr, 51},  // 34
    {"*GN,NE", nullptr, 51},  // 35
    {"*GN;", "g", 0},  // 36
    {",;", ";", 0},  // 37
    {"[PN]s[HIWNRS]<KDdfP>[UVYXxZ]", nullptr, 13},  // 38
    {"[EGV]<P>s[HIWNRS]<KDdN>x[VYX]", nullptr, 11},  // 39
    {"[EGV]<P>s[HIWNRS]<KDdN>[UVYXx]", nullptr, 9},  // 40
    {"[EGV]N<FGNP>s[HIWNR]<KDdN>[UVYXx]", nullptr, 9},  // 41
    {"V<KdD>B[VYZX]", nullptr, 10},  // 42
    {"sl", "L", 0},  // 43
    {"[ZE]<MNP>s", nullptr, 4},  // 44
    {"CNE<dDN>*", "@@V", 0},  // 45
    {"*NBV<N>XB", "@@@@$Xb", 0},  // 46
    {"*B<dD>[VZ]<$>,", "@J$V$j", 0},  // 47
    {"*B<dD>Y<$>,", "@J$Y$j", 0},  // 48
    {"[;J*][JpGg]~<,>,<Dd>[XVZ]", "@.$j", 0},  // 49
    {"*g,[VZ]", "@@j", 0},  // 50
    {"XN,V", "@@j", 0},  // 51
    {"*P,<Ddf>Z<Z#N?>[p*]", "@@j", 0},  // 52
    {"*PZ,Z", "@@Nj", 0},  // 53
    {"*<P>PZ", "@$PN", 0},  // 54
    {"V[,C]N<P>[UVXxY]", nullptr, 51},  // 55
    {"*P<NP&>,N<P>[UVXYEe]", nullptr, 51},  // 56
    {"*P<PN&>,V", "@@$j", 0},  // 57
    {"*y~<VXY>,C", "@@$j", 0},  // 58
    {"jZG<NP>*", "@V", 0},  // 59
    {"jZ[Bb]", "@V", 0},  // 60
    {"j<Ddf>V<$>,C<Dd>V", "@$V$j", 0},  // 61
    {"j<CDdf>V<$>,<CDd>V", "@$V$j", 0},  // 62
    {"jZ<Ddf>EM", "@N", 0},  // 63
    {"L<N>Z<Ddf>V", "@$N", 0},  // 64
    {"*N<Dd>VPFP,", nullptr, 53},  // 65
    {"sN[:;jJ*]", "O", 0},  // 66
    {"VsV", nullptr, 26},  // 67
    {"V[RMN#?][VZ]", nullptr, 2},  // 68
    {"[EVZ][RMN#]B[VXYZ]", nullptr, 3},  // 69
    {"[Vg]s<\">[ZN]", nullptr, 5},  // 70
    {"V<SRMN\"dDK>B<D\">[VYZX]", nullptr, 6},  // 71
    {"[VZ]BY", "Vb", 7},  // 72
    {"VBY[VZ]", "Vb V", 7},  // 73
    {"V<NPW>BX", nullptr, 56},  // 74
    {"~LV<NP>E", nullptr, 63},  // 75
    {"x<XYNP>E", nullptr, 63},  // 76
    {"*GNE", nullptr, 63},  // 77
    {"E<N,WMDdPGep()I>[UVxXY]", nullptr, 63},  // 78
    {"E<SRMN\"K>B<D\">[VXYZ]", "V$b", 8},  // 79
    {"[Fv]<K>B[VXYZ]", "@$b", 8},  // 80
    {"G[RMNOS]B[VXYZ]", nullptr, 27},  // 81
    {"G<RMN\"K>B[VXYZ]", "@$b", 8},  // 82
    {"V/G", "@@V", 0},  // 83
    {"EBV<NBbVD>V", "e", 0},  // 84
    {"V<bM>V", nullptr, 14},  // 85
    {"LZ[NP]", "@V", 0},  // 86
    {"V<NW>[,C]<P>ZN", nullptr, 39},  // 87
    {"[\x89" "N]<P>ZN", nullptr, 39},  // 88
    {"[jJ,*][#?]ZN", nullptr, 39},  // 89
    {"[J*:;][#?]ZP<P>*", nullptr, 47},  // 90
    {"~[VXY]N<P>Z<,Dd>[HINPs]", nullptr, 40},  // 91
    {"[*;JLps]NZ", nullptr, 44},  // 92
    {"NNZ", nullptr, 44},  // 93
    {"IZ", nullptr, 41},  // 94
    {"*<P>Z<\"'>[NZ]<\"'N>*", nullptr, 42},  // 95
    {"[|*]ZN<PR>[|*]", nullptr, 42},  // 96
    {"j<C>Z[ZN]<P>*", nullptr, 42},  // 97
    {"*ZRB[MR]*", nullptr, 42},  // 98
    {"*NCN<,N>Z", nullptr, 42},  // 99
    {"[bB]VN[,C]<dDK>Z", nullptr, 42},  // 100
    {"*Z<\"DKP>J", "@V", 0},  // 101
    {"*ZNP*", "@N", 0},  // 102
    {"VNZ", "@@N", 0},  // 103
    {"GRs", "gM", 0},  // 104
    {"VGT", "@g", 0},  // 105
    {"IGI", "@A", 0},  // 106
    {"NG[*j,;:^)]", "@N", 0},  // 107
    {"*[N?]<,>G<P,NH>;", "@.$F", 0},  // 108
    {"N<P>G[PNW#]", "@$F", 0},  // 109
    {"GNGs", "@@F", 0},  // 110
    {"A`for`G", nullptr, 31},  // 111
    {"A`in`G", nullptr, 31},  // 112
    {"[Bb]VG", nullptr, 31},  // 113
    {"S<\"'>N", "O", 70},  // 114
    {"[Pg,]S<\"'>[NZ]", ".O", 0},  // 115
    {"O<\"'>Z", "@$N", 0},  // 116
    {"[NHIWP]<d>s[VXR]", nullptr, 69},  // 117
    {"LV<$>CsV", "@@$CL", 0},  // 118
    {"V`as`NX", "@J", 0},  // 119
    {"(I)", "{@}", 0},  // 120
    {"N(N)", "@{@}", 0},  // 121
    {"jZE", "@NV", 0},  // 122
    {"sE<NP>*", nullptr, 35},  // 123
    {"LE[NP]", nullptr, 35},  // 124
    {"[NPp]L[WN]E", nullptr, 35},  // 125
    {"kx[WNR]<ZP>[XVUY]", nullptr, 19},  // 126
    {"[JjV]NZ[BV]", ".@N", 0},  // 127
    {"jsN", "@O", 0},  // 128
    {"j<dDK,>Z~[UVXY]", "@$V", 0},  // 129
    {"N\xAC", nullptr, 30},  // 130
    {"N<xP>X<K>[BG]", nullptr, 49},  // 131
    {"[bB]<kKdD>Z", ".$V", 0},  // 132
    {"*Z<Dd>BV[:;*]", "@V", 0},  // 133
    {"V<pPNiDIHMFG\"'>[,C/]<C\"'KdD>[EG]", nullptr, 33},  // 134
    {"V<pPNMW\"'>[,C/]<C\"'KdD>Z", nullptr, 34},  // 135
    {"[XVY],<$>,[ANd]", nullptr, 50},  // 136
    {"V,P,N", nullptr, 50},  // 137
    {"C,~<,>,", nullptr, 52},  // 138
    {"VGN", nullptr, 48},  // 139
    {"~[RMs]Z", nullptr, 45},  // 140
    {"sZ", "LV", 0},  // 141
    {"[RM]Z", "@V", 0},  // 142
    {"NdN", nullptr, 37},  // 143
    {"PdN", "@A", 0},  // 144
    {"F<NP>CG", "@$CF", 0},  // 145
    {"[VJ]EN", "@A", 0},  // 146
    {"[*,P]`as`[NSR]V", "@J", 0},  // 147
    {"_[WNSR]<K>[UVXY]", "J", 0},  // 148
    {"p<aRtSIPNC#\x89" "GFEK>[xVUXY]", "J", 24},  // 149
    {"p[RN]<D>[xVUXY]", nullptr, 64},  // 150
    {"p<N>E<MPH>[j*]", nullptr, 25},  // 151
    {",EN<CN>[*J:]", "@A", 67},  // 152
    {"PSR", "@M", 0},  // 153
    {"VSs", "@M", 0},  // 154
    {"VR[bL]", "@M", 0},  // 155
    {"VRN[P*]", "@M", 0},  // 156
    {"NGRV", "@FM", 0},  // 157
    {"NR*", "@M", 0},  // 158
    {"[VG]R~[&DKUVXY]", ".M", 12},  // 159
    {"VRV", "@M", 12},  // 160
    {"FR", "@M", 0},  // 161
    {"V<M>s[Jj,CP*E]", "@$S", 12},  // 162
    {"[VX\x81" "][AN]<CdDP>[,C]N<P>[UVXxY]", "@@$;", 0},  // 163
    {"[PNE][,C]<C>[WN]<,C&ANWHPDd>[()LJjeGEFB;:p*]", nullptr, 61},  // 164
    {")[,C]<,CANWHP>[eEFB*]", nullptr, 61},  // 165
    {"[VXxYP]~[,C]<?#HIN>[,C]~<VXYvxy\x83" ">[*Jj;:Bb]", nullptr, 61},  // 166
    {",g~[ ]<,C&#?ANHI>[UVXY]", nullptr, 61},  // 167
    {"g~[ ][,C]<,C&#?ANHI>[*|jJ]", nullptr, 61},  // 168
    {"[*Jj;:][IHNW]<PF>[,C]<,C&#?ANHIP>[EUVXY]", nullptr, 61},  // 169
    {"[*PGF]N<N>[,C]<N,C>[*pPBbL]", nullptr, 61},  // 170
    {"P[,C]<C>N[,C]<N>[CVPL]", nullptr, 61},  // 171
    {"P<N#?AW,>[\xA3" "C]", nullptr, 60},  // 172
    {"[,C]<N#?AW,C>C[VY]", nullptr, 60},  // 173
    {"PCh", "@&", 0},  // 174
    {"[NP]CN[,PBb]", "@&", 0},  // 175
    {"[RN]Z[MN]", "@V", 0},  // 176
    {"TZ", "@N", 0},  // 177
    {"Y<KkD>Y", " ", 0},  // 178
    {"~[XxV]A[,C][AN]", "@@&", 32},  // 179
    {"~x`get`[MN?#][eE]", nullptr, 65},  // 180
    {"`get`[MN?#]<B>V", nullptr, 66},  // 181
    {"Y[MSN?#]<B>V", nullptr, 66},  // 182
    {nullptr, nullptr, 0},
};
// clang-format on

}  // namespace pexora
