// The last table of rule pass A, run over the words again once the groups are undone:
// prepositions and their cases, articles, adverbs, particles and a few word moves.
#include "engine/rules/rule_tables.h"

namespace pexora {

// clang-format off
const pattern_rule rules_a_3[] = {
    {"N`of`\x89", nullptr, 3},  // 1
    {"PA[P*]", nullptr, 22},  // 2
    {"P<A>N", nullptr, 30},  // 3
    {"X<A>N", nullptr, 31},  // 4
    {"TN[*]", nullptr, 32},  // 5
    {"[VGE]N[P*]", nullptr, 33},  // 6
    {"NP[C*]", nullptr, 33},  // 7
    {"[VG]e[J*]", nullptr, 33},  // 8
    {"&CV", " ", 0},  // 9
    {"_A", "O", 0},  // 10
    {"_", "D", 0},  // 11
    {"\x99" "T", "O ", 0},  // 12
    {"PN#N[UVXYx]", "@@j", 0},  // 13
    {"V`why`", "@J", 0},  // 14
    {"[N,]`where`", ".J", 0},  // 15
    {"VeN", "@A", 0},  // 16
    {"~PLZ", ".LV", 0},  // 17
    {"~P[LQ]<dD?#>E", "@.$V", 0},  // 18
    {"NX*", "@ ", 0},  // 19
    {"S<w>N", "O", 0},  // 20
    {"R~[ ]<$>O", nullptr, 19},  // 21
    {"MR*", "@M", 0},  // 22
    {"B[VZ]R", "BVM", 0},  // 23
    {"VTO[PJj:;*]", "@ M", 0},  // 24
    {"Rs", "M", 0},  // 25
    {"VRQ", "@M", 0},  // 26
    {"[PVY][RS]<DdKk>[bB,Cj*]", ".M", 0},  // 27
    {"P[RS]<DdKk>[UVXY]", "@M", 0},  // 28
    {"PSJ", "@O", 0},  // 29
    {"a[|*]", "D", 0},  // 30
    {"p[*)]", "D", 0},  // 31
    {"B<?>*", "P", 0},  // 32
    {"KBV", "@b", 0},  // 33
    {"xAB", "@@b", 0},  // 34
    {"B[OM]", "P", 0},  // 35
    {"C<D>B", "@$b", 0},  // 36
    {"BP", "b", 0},  // 37
    {"QB", "@b", 0},  // 38
    {"PL", "p", 0},  // 39
    {"[ANf]<KkdD>B", nullptr, 2},  // 40
    {"B<KdD>V", nullptr, 1},  // 41
    {"T<dDA\x8E" ">[#?N]AN", nullptr, 4},  // 42
    {"V<TdDPAO>NA", nullptr, 5},  // 43
    {"[EV]<TdDAO>N<Hh#>N[P*]", nullptr, 5},  // 44
    {"VTN#", nullptr, 5},  // 45
    {"FE", "@A", 0},  // 46
    {"_[AN]", "F", 0},  // 47
    {"N<dDKkw>_[eE]", "@$ F", 7},  // 48
    {"N<w>_A", nullptr, 37},  // 49
    {"[*T]NA[&C]AP", nullptr, 35},  // 50
    {"[,C&]NA[+&,C*]", ".@W", 0},  // 51
    {"[#N]<w>[Ee][xfXYUVC*()]", "@$W", 0},  // 52
    {"N<w>e`with`", nullptr, 28},  // 53
    {"W", nullptr, 29},  // 54
    {"N`number`", nullptr, 9},  // 55
    {"[*j,:;(\"]<D>`see`", nullptr, 12},  // 56
    {"[RSN]X`on`*", ". V", 13},  // 57
    {"ON", nullptr, 14},  // 58
    {"VAP", nullptr, 21},  // 59
    {"V<M>`most`[,*]", "@$D", 0},  // 60
    {"CTN*", "@ ", 0},  // 61
    {"NG<E>[C*]", "@N", 0},  // 62
    {"&<AN>,G~[MOT]", "@$&", 18},  // 63
    {"NCG[,C&]", "@&N", 0},  // 64
    {"&G", "@N", 0},  // 65
    {"G&", "N", 0},  // 66
    {"p~[RL]", "P", 17},  // 67
    {"[*|]p", "@P", 0},  // 68
    {"a[|*]", "D", 0},  // 69
    {"[Ad]<Dw>P", nullptr, 24},  // 70
    {"N<w>P", nullptr, 24},  // 71
    {"[A#]DN", nullptr, 26},  // 72
    {"P[IHh$]", nullptr, 40},  // 73
    {"PN", nullptr, 44},  // 74
    {"P<{}TAOdDIHi-()>N", nullptr, 45},  // 75
    {"P<{}T\x8E" "OdDIHi-()>N", nullptr, 45},  // 76
    {"`middle`N", nullptr, 46},  // 77
    {"`by`[HI]~[AN]", nullptr, 43},  // 78
    {"`by`<TAOHI>N", nullptr, 47},  // 79
    {"`over`<TAdDIHOi>N", nullptr, 48},  // 80
    {"P<A>N", nullptr, 50},  // 81
    {"X<KD>`over`[PjJ*]", " $V", 0},  // 82
    {"N&NN", nullptr, 51},  // 83
    {"N<\x89" "-w>[AN#]", nullptr, 53},  // 84
    {"N&[OA]~N", nullptr, 52},  // 85
    {"`the`NCNP", "@@&", 0},  // 86
    {"[xyXYVgPT*]<DO>N[C&]A", nullptr, 52},  // 87
    {"A&N[;)}JP*]", nullptr, 52},  // 88
    {"[?#N]-A", "A", 0},  // 89
    {"ap", "i", 0},  // 90
    {"P[ia]N", "@A", 54},  // 91
    {"aN", "i", 54},  // 92
    {"`most`AN", "a", 66},  // 93
    {"NdP", "@D", 0},  // 94
    {"A<a,CD>d", "@$A", 0},  // 95
    {"d[,C][Aa]", "A&", 0},  // 96
    {"d&", "A", 0},  // 97
    {"dN[*J:;,C&]", "A", 0},  // 98
    {"THN", "@A", 0},  // 99
    {"T<A\x8E" ">`high`[PjJC,*]", "@$N", 0},  // 100
    {"[dDK][GEF]", nullptr, 27},  // 101
    {"~[N#?]#[E*]", ".N", 0},  // 102
    {"A<AO>N", nullptr, 55},  // 103
    {"NH-H", nullptr, 57},  // 104
    {"NH~-", nullptr, 58},  // 105
    {"P<T>HN", nullptr, 60},  // 106
    {"Pi", "@A", 61},  // 107
    {"TA&AN", nullptr, 62},  // 108
    {"Q<$>V", nullptr, 64},  // 109
    {"[PV]", nullptr, 65},  // 110
    {"Q<OA>N", nullptr, 55},  // 111
    {nullptr, nullptr, 0},
};
// clang-format on

}  // namespace pexora
