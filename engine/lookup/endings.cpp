// The data of the German ending analysis: the ending table, the flexion lists, the affix
// texts and the stem clusters.
#include "engine/lookup/de_finder.h"

namespace pexora {

// clang-format off
const ending_row ending_table[ending_table_rows] = {
    {"est", "d2", "", 3},       // 1
    {"al", "d2", "", 2},        // 2
    {"ally", "d2", "", 4},      // 3
    {"'s", "a2", "", 2},        // 4
    {"ly", "D", "", 2},         // 5
    {"d", "V", "", 1},          // 6
    {"ed", "E", "", 2},         // 7
    {"ing", "g", "", 3},        // 8
    {"s", "z", "", 1},          // 9
    {"er", "a1", "", 2},        // 10
    {"sses", "n002", "", 3},    // 11
    {"ens ns", "n002", "", 1},  // 12
    {"s", "z", "", 14},         // 13
    {"s", "z", "", 10},         // 14
    {"ed", "E", "", 20},        // 15
};
// clang-format on

// clang-format off
const flexion_list flexion_lists[flexion_list_rows] = {
    {"AVZ", kAnyEndingCode, {"ess"}},                                             // 1
    {"Gg", kAnyEndingCode, {"ing"}},                                              // 2
    {"a", 2, {"", "e", "en"}},                                                    // 3
    {"a", kAnyEndingCode, {"", "et", "st", "est", "t", "en", "ned", "n", "er"}},  // 4
    {"d", kAnyEndingCode, {"", "et", "st", "est", "t", "en", "ned", "n", "er"}},  // 5
    {"n", 3, {"\xE1", "ss", "s"}},                                                // 6
    {"n", kAnyEndingCode, {"s"}},                                                 // 7
    {"N", 2, {"nis", "in", "'s", "s"}},                                           // 8
    {"z", 3, {"", "e", "en", "n"}},                                               // 9
    {"z", 4, {"t", "te", "ten", "en", "n"}},                                      // 10
    {"z", kAnyEndingCode, {"", "e", "en", "n"}},                                  // 11
};
// clang-format on

// clang-format off
const char* const prefix_affixes[prefix_affix_rows] = {
    "zu",  // 1
    "ge",  // 2
    "en",  // 3
    "n",   // 4
    "d",   // 5
};
// clang-format on

// clang-format off
const char* const stem_clusters[stem_cluster_rows] = {
    "d",    // 1
    "dn",   // 2
    "tm",   // 3
    "fn",   // 4
    "gn",   // 5
    "dm",   // 6
    "chn",  // 7
};
// clang-format on

}  // namespace pexora
