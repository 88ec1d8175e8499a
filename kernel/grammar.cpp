// Grammar codes: the letter tables of the category groups, the parser of one side of a
// code, the readers of extended categories, information text and translation parts, and
// the renderer that writes a record back as code text.
#include "kernel/grammar.h"

#include <cstring>
#include <iterator>

#include "kernel/bits.h"
#include "kernel/charset.h"
#include "kernel/word_record.h"

namespace pexora {

// clang-format off
const gram_letter_row gram_letter_rows[gram_letter_row_count] = {
    // set, bit, letters of: nouns, adjectives, governing words, "I", pronoun-like
    {kGramForm, 0, "MM..M"},  // 0
    {kGramForm, 1, "FF..F"},  // 1
    {kGramForm, 6, "SSS.S"},  // 2
    {kGramForm, 7, "PPPPP"},  // 3
    {kGramForm, 10, "H...H"},  // 4
    {kGramForm, 11, "ttt.."},  // 5
    {kGramForm, 12, "eee.."},  // 6
    {kGramForm, 13, "ggg.."},  // 7
    {kGramForm, 14, "\xA1" "\xA1" "\xA1" ".."},  // 8
    {kGramForm, 15, "\xE9" "...."},  // 9
    {kGramForm, 16, "\x91" "\x91" "\x91" ".."},  // 10
    {kGramForm, 17, "O...."},  // 11
    {kGramForm, 18, "\x9F" ".\x9F" ".."},  // 12
    {kGramForm, 19, "111.."},  // 13
    {kGramForm, 20, "\xA5" ".\xA5" ".."},  // 14
    {kGramForm, 21, ".2..."},  // 15
    {kGramForm, 22, "\xE8" "\xE8" "\xE8" ".."},  // 16
    {kGramForm, 23, "\x80" "\x80" "\x80" ".."},  // 17
    {kGramForm, 24, "\xEC" "\xEC" "\xEC" ".."},  // 18
    {kGramForm, 25, "\xA4" "\xA4" "\xA4" ".."},  // 19
    {kGramForm, 26, "\x8B" "\x8B" "\x8B" ".."},  // 20
    {kGramForm, 27, "\xD1" "\xD1" "\xD1" ".."},  // 21
    {kGramForm, 28, "^^^.."},  // 22
    {kGramForm, 29, "\xF0" "\xF0" "\xF0" ".."},  // 23
    {kGramForm, 30, "aaa.."},  // 24
    {kGramForm, 31, "\x94" "...."},  // 25
    {kGramFeat2, 1, "\x9A" "\x9A" "\x9A" ".."},  // 26
    {kGramFeat2, 2, "\x97" "...."},  // 27
    {kGramFeat2, 3, "\xB7" "...."},  // 28
    {kGramFeat2, 4, "\xE5" "...."},  // 29
    {kGramFeat2, 5, "\xE4" "...."},  // 30
    {kGramFeat2, 6, "\xE1" "...."},  // 31
    {kGramFeat2, 7, "AAA.."},  // 32
    {kGramFeat2, 8, "\xE2" ".\xE2" ".."},  // 33
    {kGramFeat2, 9, "\x98" ".\x98" ".."},  // 34
    {kGramFeat2, 10, "\x8D" "...."},  // 35
    {kGramFeat2, 11, "\xF4" "...."},  // 36
    {kGramFeat2, 12, "\xF9" "...."},  // 37
    {kGramFeat2, 13, "\x93" "\x93" "\x93" ".."},  // 38
    {kGramFeat2, 14, "\xA2" "...."},  // 39
    {kGramFeat2, 15, "\xE0" "...."},  // 40
    {kGramFeat2, 16, "\x92" "...."},  // 41
    {kGramFeat2, 17, "\xEF" "\xEF" "\xEF" ".."},  // 42
    {kGramFeat2, 18, "Y...."},  // 43
    {kGramFeat2, 19, "I...."},  // 44
    {kGramFeat2, 20, "~...."},  // 45
    {kGramFeat2, 21, "#...."},  // 46
    {kGramFeat2, 22, "\x96" "...."},  // 47
    {kGramFeat2, 23, "TT..."},  // 48
    {kGramFeat2, 24, "\xF3" "\xF3" "\xF3" ".."},  // 49
    {kGramFeat2, 25, "\xBD" "...."},  // 50
    {kGramFeat2, 26, "\x81" "...."},  // 51
    {kGramFeat2, 27, "yy..."},  // 52
    {kGramFeat2, 28, "ff..."},  // 53
    {kGramFeat2, 29, "cc..."},  // 54
    {kGramFeat2, 30, "kkk.."},  // 55
    {kGramFeat2, 31, "ooo.."},  // 56
    {kGramFeat3, 0, "zzz.."},  // 57
    {kGramFeat3, 1, "dd..."},  // 58
    {kGramFeat3, 2, "ZZ..."},  // 59
    {kGramFeat3, 3, "88..."},  // 60
    {kGramFeat3, 4, "\x8C" "\x8C" "..."},  // 61
    {kGramFeat3, 5, "N...."},  // 62
    {kGramFeat3, 6, "BB..."},  // 63
    {kGramFeat3, 7, "p...."},  // 64
    {kGramFeat3, 8, "\xEE" "...."},  // 65
    {kGramFeat3, 9, "\x82" "...."},  // 66
    {kGramFeat3, 10, "R...."},  // 67
    {kGramFeat3, 11, "\xA0" "...."},  // 68
    {kGramFeat3, 12, "\xC7" "...."},  // 69
    {kGramFeat3, 13, "\xD4" "...."},  // 70
    {kGramFeat3, 14, "\xB5" "...."},  // 71
    {kGramFeat3, 15, "\xC6" "...."},  // 72
    {kGramFeat3, 17, "000.."},  // 73
    {kGramFeat3, 18, "hhh.."},  // 74
    {kGramFeat3, 19, "DD..."},  // 75
    {kGramFeat3, 20, "C...."},  // 76
    {kGramFeat3, 21, "(...."},  // 77
    {kGramFeat3, 23, "WW..."},  // 78
    {kGramFeat3, 24, "www.."},  // 79
    {kGramFeat3, 25, "x...."},  // 80
    {kGramFeat3, 26, "m...."},  // 81
    {kGramFeat3, 27, "\xD7" "\xD7" "\xD7" ".."},  // 82
    {kGramFeat3, 28, "\xD3" "...."},  // 83
    {kGramFeat3, 29, "\xF5" "\xF5" "\xF5" ".."},  // 84
    {kGramFeat3, 31, "\xEA" "...."},  // 85
    {kGramFeat4, 0, "\xA3" "...."},  // 86
    {kGramFeat4, 1, "\xED" ".\xED" ".."},  // 87
    {kGramFeat4, 2, "\x84" "...."},  // 88
    {kGramFeat4, 3, "\xF8" "...."},  // 89
    {kGramFeat4, 4, "K...."},  // 90
    {kGramFeat4, 5, "G...."},  // 91
    {kGramFeat4, 6, "s...."},  // 92
    {kGramFeat4, 7, "L...."},  // 93
    {kGramFeat4, 8, "\xDD" "...."},  // 94
    {kGramFeat4, 9, "\x8A" ".\x8A" ".."},  // 95
    {kGramFeat4, 10, "\x89" "...."},  // 96
    {kGramFeat4, 11, "`...."},  // 97
    {kGramFeat4, 12, "\x9B" ".\x9B" ".."},  // 98
    {kGramFeat4, 13, "rrr.."},  // 99
    {kGramFeat4, 14, "\x8F" "\x8F" "\x8F" ".."},  // 100
    {kGramFeat4, 15, "..\x9D" ".."},  // 101
    {kGramFeat4, 16, "\xD6" "\xD6" "\xD6" ".."},  // 102
    {kGramFeat4, 17, "\xEB" "...."},  // 103
    {kGramFeat4, 18, ".3..."},  // 104
    {kGramFeat4, 19, "b...."},  // 105
    {kGramFeat4, 20, "v...."},  // 106
    {kGramFeat4, 22, "q...."},  // 107
    {kGramFeat4, 23, "U...."},  // 108
    {kGramFeat4, 24, "\xE3" "...."},  // 109
    {kGramFeat4, 26, "\x8E" "...."},  // 110
    {kGramFeat4, 27, "\x85" "...."},  // 111
    {kGramFeat4, 28, "\x99" "...."},  // 112
    {kGramGovern, 5, "...S."},  // 113
    {kGramGovern, 12, "....R"},  // 114
    {kGramGovern, 21, ".K..K"},  // 115
    {kGramGovern, 29, "....I"},  // 116
    {kGramParadigm, 8, "....x"},  // 117
    {kGramParadigm, 9, "....y"},  // 118
    {kGramParadigm, 10, "....z"},  // 119
    {kGramParadigm, 12, "....N"},  // 120
    {kGramParadigm, 14, "i.i.."},  // 121
    {kGramParadigm, 26, "....?"},  // 122
    {kGramFeat7, 2, "....A"},  // 123
    {kGramFeat7, 3, ".N..."},  // 124
    {kGramFeat7, 16, "....i"},  // 125
    {kGramFeat7, 25, "S...."},  // 126
    {kGramFeat7, 26, "P...."},  // 127
    {kGramLetter, 18, ".q..."},  // 128
    {kGramLetter, 20, ".m..."},  // 129
};
// clang-format on

namespace {

// The renderer's order by group: each letter with its set and the bits that must not all
// be zero, and the written fields in their places.
// clang-format off
const gram_render_row render_nouns[122] = {
    {kRenderBit, "M", kGramForm, 0, 0},  // 0
    {kRenderBit, "F", kGramForm, 1, 1},  // 1
    {kRenderBit, "X", kGramForm, 2, 3},  // 2
    {kRenderBit, "\x8A", kGramFeat4, 9, 9},  // 3
    {kRenderBit, "V", kGramForm, 4, 5},  // 4
    {kRenderBit, "P", kGramForm, 7, 7},  // 5
    {kRenderBit, "S", kGramForm, 6, 6},  // 6
    {kRenderBit, "0", kGramFeat3, 17, 17},  // 7
    {kRenderBit, "1", kGramForm, 19, 19},  // 8
    {kRenderBit, "C", kGramFeat3, 20, 20},  // 9
    {kRenderBit, "m", kGramFeat3, 26, 26},  // 10
    {kRenderBit, "y", kGramFeat2, 27, 27},  // 11
    {kRenderBit, "=", kGramFeat3, 16, 16},  // 12
    {kRenderBit, "B", kGramFeat3, 6, 6},  // 13
    {kRenderBit, "(", kGramFeat3, 21, 21},  // 14
    {kRenderBit, "W", kGramFeat3, 23, 23},  // 15
    {kRenderBit, "\xEE", kGramFeat3, 8, 8},  // 16
    {kRenderBit, "f", kGramFeat2, 28, 28},  // 17
    {kRenderBit, "c", kGramFeat2, 29, 29},  // 18
    {kRenderBit, "k", kGramFeat2, 30, 30},  // 19
    {kRenderBit, "g", kGramForm, 13, 13},  // 20
    {kRenderBit, "\xE9", kGramForm, 15, 15},  // 21
    {kRenderBit, "h", kGramFeat3, 18, 18},  // 22
    {kRenderBit, "A", kGramFeat2, 7, 7},  // 23
    {kRenderBit, "o", kGramFeat2, 31, 31},  // 24
    {kRenderBit, "z", kGramFeat3, 0, 0},  // 25
    {kRenderBit, "d", kGramFeat3, 1, 1},  // 26
    {kRenderBit, "Z", kGramFeat3, 2, 2},  // 27
    {kRenderBit, "I", kGramFeat2, 19, 19},  // 28
    {kRenderBit, "T", kGramFeat2, 23, 23},  // 29
    {kRenderBit, "\xF3", kGramFeat2, 24, 24},  // 30
    {kRenderBit, "\xF0", kGramForm, 29, 29},  // 31
    {kRenderBit, "K", kGramFeat4, 4, 4},  // 32
    {kRenderBit, "Y", kGramFeat2, 18, 18},  // 33
    {kRenderBit, "R", kGramFeat3, 10, 10},  // 34
    {kRenderBit, "\xD1", kGramForm, 27, 27},  // 35
    {kRenderBit, "^", kGramForm, 28, 28},  // 36
    {kRenderBit, "\xA1", kGramForm, 14, 14},  // 37
    {kRenderBit, "\x8B", kGramForm, 26, 26},  // 38
    {kRenderBit, "\x91", kGramForm, 16, 16},  // 39
    {kRenderBit, "\xA4", kGramForm, 25, 25},  // 40
    {kRenderBit, "\xEC", kGramForm, 24, 24},  // 41
    {kRenderBit, "\x80", kGramForm, 23, 23},  // 42
    {kRenderBit, "\x9B", kGramFeat4, 12, 12},  // 43
    {kRenderBit, "\xEB", kGramFeat4, 17, 17},  // 44
    {kRenderBit, "\xE8", kGramForm, 22, 22},  // 45
    {kRenderBit, "\xA5", kGramForm, 20, 20},  // 46
    {kRenderBit, "\x9F", kGramForm, 18, 18},  // 47
    {kRenderBit, "O", kGramForm, 17, 17},  // 48
    {kRenderBit, "r", kGramFeat4, 13, 13},  // 49
    {kRenderBit, "\x8F", kGramFeat4, 14, 14},  // 50
    {kRenderBit, "\x9D", kGramFeat4, 15, 15},  // 51
    {kRenderBit, "\xD6", kGramFeat4, 16, 16},  // 52
    {kRenderBit, "\x82", kGramFeat3, 9, 9},  // 53
    {kRenderBit, "~", kGramFeat2, 20, 20},  // 54
    {kRenderBit, "#", kGramFeat2, 21, 21},  // 55
    {kRenderBit, "\xF8", kGramFeat4, 3, 3},  // 56
    {kRenderBit, "\x94", kGramForm, 31, 31},  // 57
    {kRenderBit, "\x9A", kGramFeat2, 1, 1},  // 58
    {kRenderBit, "\x97", kGramFeat2, 2, 2},  // 59
    {kRenderBit, "\xB7", kGramFeat2, 3, 3},  // 60
    {kRenderBit, "\xA0", kGramFeat3, 11, 11},  // 61
    {kRenderBit, "\xC7", kGramFeat3, 12, 12},  // 62
    {kRenderBit, "\xD4", kGramFeat3, 13, 13},  // 63
    {kRenderBit, "\xB5", kGramFeat3, 14, 14},  // 64
    {kRenderBit, "\xC6", kGramFeat3, 15, 15},  // 65
    {kRenderBit, "\xE5", kGramFeat2, 4, 4},  // 66
    {kRenderBit, "\xE4", kGramFeat2, 5, 5},  // 67
    {kRenderBit, "\xE1", kGramFeat2, 6, 6},  // 68
    {kRenderBit, "\xE2", kGramFeat2, 8, 8},  // 69
    {kRenderBit, "\x98", kGramFeat2, 9, 9},  // 70
    {kRenderBit, "\x8D", kGramFeat2, 10, 10},  // 71
    {kRenderBit, "\xF4", kGramFeat2, 11, 11},  // 72
    {kRenderBit, "\xF9", kGramFeat2, 12, 12},  // 73
    {kRenderBit, "\x93", kGramFeat2, 13, 13},  // 74
    {kRenderBit, "\xA2", kGramFeat2, 14, 14},  // 75
    {kRenderBit, "\xE0", kGramFeat2, 15, 15},  // 76
    {kRenderBit, "\x92", kGramFeat2, 16, 16},  // 77
    {kRenderBit, "\xA3", kGramFeat4, 0, 0},  // 78
    {kRenderBit, "\xED", kGramFeat4, 1, 1},  // 79
    {kRenderBit, "\x81", kGramFeat2, 26, 26},  // 80
    {kRenderBit, "\x84", kGramFeat4, 2, 2},  // 81
    {kRenderBit, "\xEA", kGramFeat3, 31, 31},  // 82
    {kRenderBit, "\x96", kGramFeat2, 22, 22},  // 83
    {kRenderBit, "\x85", kGramFeat4, 27, 27},  // 84
    {kRenderBit, "\xBD", kGramFeat2, 25, 25},  // 85
    {kRenderBit, "`", kGramFeat4, 11, 11},  // 86
    {kRenderBit, "\x89", kGramFeat4, 10, 10},  // 87
    {kRenderBit, "\xDD", kGramFeat4, 8, 8},  // 88
    {kRenderBit, "|", kGramFeat3, 30, 30},  // 89
    {kRenderBit, "\xF5", kGramFeat3, 29, 29},  // 90
    {kRenderBit, "\xD3", kGramFeat3, 28, 28},  // 91
    {kRenderBit, "\x8C", kGramFeat3, 4, 4},  // 92
    {kRenderBit, "\xD7", kGramFeat3, 27, 27},  // 93
    {kRenderBit, "\x88", kGramFeat3, 3, 3},  // 94
    {kRenderBit, "G", kGramFeat4, 5, 5},  // 95
    {kRenderBit, "U", kGramFeat4, 23, 23},  // 96
    {kRenderBit, "L", kGramFeat4, 7, 7},  // 97
    {kRenderBit, "i", kGramParadigm, 14, 14},  // 98
    {kRenderBit, "N", kGramFeat3, 5, 5},  // 99
    {kRenderBit, "D", kGramFeat3, 19, 19},  // 100
    {kRenderBit, "H", kGramForm, 8, 9},  // 101
    {kRenderBit, "H", kGramForm, 10, 10},  // 102
    {kRenderBit, "q", kGramFeat4, 22, 22},  // 103
    {kRenderBit, "\xA3", kGramFeat4, 0, 0},  // 104
    {kRenderBit, "k", kGramFeat4, 25, 25},  // 105
    {kRenderBit, "\xE3", kGramFeat4, 24, 24},  // 106
    {kRenderBit, "s", kGramFeat4, 6, 6},  // 107
    {kRenderBit, "\x8E", kGramFeat4, 26, 26},  // 108
    {kRenderBit, "\x99", kGramFeat4, 28, 28},  // 109
    {kRenderBit, "a", kGramForm, 30, 30},  // 110
    {kRenderBit, "e", kGramForm, 12, 12},  // 111
    {kRenderBit, "b", kGramFeat4, 19, 19},  // 112
    {kRenderBit, "v", kGramFeat4, 20, 20},  // 113
    {kRenderBit, "\x9B", kGramFeat4, 12, 12},  // 114
    {kRenderBit, "\xEF", kGramFeat2, 17, 17},  // 115
    {kRenderBit, "p", kGramFeat3, 7, 7},  // 116
    {kRenderBit, "t", kGramForm, 11, 11},  // 117
    {kRenderBit, "x", kGramFeat3, 25, 25},  // 118
    {kRenderPerson, "", 0, 0, 0},  // 119
    {kRenderCasesUnlessOne, "", 0, 0, 0},  // 120
    {kRenderParadigm, "", 0, 0, 0},  // 121
};
// clang-format on

// clang-format off
const gram_render_row render_adjectives[52] = {
    {kRenderBit, "P", kGramForm, 7, 7},  // 0
    {kRenderBit, "S", kGramForm, 6, 6},  // 1
    {kRenderBit, "M", kGramForm, 0, 0},  // 2
    {kRenderBit, "F", kGramForm, 1, 1},  // 3
    {kRenderBit, "3", kGramFeat4, 18, 18},  // 4
    {kRenderCasesUnlessOne, "", 0, 0, 0},  // 5
    {kRenderBit, "0", kGramFeat3, 17, 17},  // 6
    {kRenderBit, "1", kGramForm, 19, 19},  // 7
    {kRenderBit, "\xF0", kGramForm, 29, 29},  // 8
    {kRenderBit, "2", kGramForm, 21, 21},  // 9
    {kRenderBit, "\xA1", kGramForm, 14, 14},  // 10
    {kRenderBit, "\x8B", kGramForm, 26, 26},  // 11
    {kRenderBit, "\x98", kGramFeat2, 9, 9},  // 12
    {kRenderBit, "T", kGramFeat2, 23, 23},  // 13
    {kRenderBit, "\x91", kGramForm, 16, 16},  // 14
    {kRenderBit, "\xA4", kGramForm, 25, 25},  // 15
    {kRenderBit, "\xEC", kGramForm, 24, 24},  // 16
    {kRenderBit, "\xD1", kGramForm, 27, 27},  // 17
    {kRenderBit, "^", kGramForm, 28, 28},  // 18
    {kRenderBit, "\xF3", kGramFeat2, 24, 24},  // 19
    {kRenderBit, "\x93", kGramFeat2, 13, 13},  // 20
    {kRenderBit, "\x80", kGramForm, 23, 23},  // 21
    {kRenderBit, "\x9B", kGramFeat4, 12, 12},  // 22
    {kRenderBit, "\xE8", kGramForm, 22, 22},  // 23
    {kRenderBit, "\xA5", kGramForm, 20, 20},  // 24
    {kRenderBit, "\x9F", kGramForm, 18, 18},  // 25
    {kRenderBit, "r", kGramFeat4, 13, 13},  // 26
    {kRenderBit, "A", kGramFeat2, 7, 7},  // 27
    {kRenderBit, "\x8F", kGramFeat4, 14, 14},  // 28
    {kRenderBit, "\xD6", kGramFeat4, 16, 16},  // 29
    {kRenderBit, "\xF0", kGramForm, 29, 29},  // 30
    {kRenderBit, "y", kGramFeat2, 27, 27},  // 31
    {kRenderBit, "D", kGramFeat3, 19, 19},  // 32
    {kRenderBit, "W", kGramFeat3, 23, 23},  // 33
    {kRenderBit, "f", kGramFeat2, 28, 28},  // 34
    {kRenderBit, "h", kGramFeat3, 18, 18},  // 35
    {kRenderBit, "c", kGramFeat2, 29, 29},  // 36
    {kRenderBit, "k", kGramFeat2, 30, 30},  // 37
    {kRenderBit, "|", kGramFeat3, 30, 30},  // 38
    {kRenderBit, "o", kGramFeat2, 31, 31},  // 39
    {kRenderBit, "z", kGramFeat3, 0, 0},  // 40
    {kRenderBit, "d", kGramFeat3, 1, 1},  // 41
    {kRenderBit, "Z", kGramFeat3, 2, 2},  // 42
    {kRenderBit, "\x8C", kGramFeat3, 4, 4},  // 43
    {kRenderBit, "\xD7", kGramFeat3, 27, 27},  // 44
    {kRenderBit, "\x88", kGramFeat3, 3, 3},  // 45
    {kRenderBit, "e", kGramForm, 12, 12},  // 46
    {kRenderBit, "m", kGramFeat3, 26, 26},  // 47
    {kRenderBit, "p", kGramFeat3, 7, 7},  // 48
    {kRenderBit, "g", kGramForm, 13, 13},  // 49
    {kRenderBit, "a", kGramForm, 30, 30},  // 50
    {kRenderParadigm, "", 0, 0, 0},  // 51
};
// clang-format on

// clang-format off
const gram_render_row render_governing[47] = {
    {kRenderBit, "P", kGramForm, 7, 7},  // 0
    {kRenderBit, "S", kGramForm, 6, 6},  // 1
    {kRenderBit, "M", kGramForm, 0, 0},  // 2
    {kRenderBit, "F", kGramForm, 1, 1},  // 3
    {kRenderBit, "\x8A", kGramFeat4, 9, 9},  // 4
    {kRenderBit, "\xF0", kGramForm, 29, 29},  // 5
    {kRenderBit, "n", kGramGovern, 29, 29},  // 6
    {kRenderPerson, "", 0, 0, 0},  // 7
    {kRenderCases, "", 0, 0, 0},  // 8
    {kRenderBit, "<", kGramGovern, 0, 0},  // 9
    {kRenderBit, ">", kGramGovern, 4, 4},  // 10
    {kRenderBit, "\xA1", kGramForm, 14, 14},  // 11
    {kRenderBit, "\x8B", kGramForm, 26, 26},  // 12
    {kRenderBit, "\x91", kGramForm, 16, 16},  // 13
    {kRenderBit, "\xA4", kGramForm, 25, 25},  // 14
    {kRenderBit, "\xDD", kGramFeat4, 8, 8},  // 15
    {kRenderBit, "\xD7", kGramFeat3, 27, 27},  // 16
    {kRenderBit, "\x98", kGramFeat2, 9, 9},  // 17
    {kRenderBit, "\xEC", kGramForm, 24, 24},  // 18
    {kRenderBit, "A", kGramFeat2, 7, 7},  // 19
    {kRenderBit, "\xD1", kGramForm, 27, 27},  // 20
    {kRenderBit, "^", kGramForm, 28, 28},  // 21
    {kRenderBit, "\x80", kGramForm, 23, 23},  // 22
    {kRenderBit, "\xE2", kGramFeat2, 8, 8},  // 23
    {kRenderBit, "\x9B", kGramFeat4, 12, 12},  // 24
    {kRenderBit, "\xE8", kGramForm, 22, 22},  // 25
    {kRenderBit, "\x93", kGramFeat2, 13, 13},  // 26
    {kRenderBit, "h", kGramFeat3, 18, 18},  // 27
    {kRenderBit, "\xA5", kGramForm, 20, 20},  // 28
    {kRenderBit, "\x9F", kGramForm, 18, 18},  // 29
    {kRenderBit, "r", kGramFeat4, 13, 13},  // 30
    {kRenderBit, "\xF3", kGramFeat2, 24, 24},  // 31
    {kRenderBit, "\x8F", kGramFeat4, 14, 14},  // 32
    {kRenderBit, "\x9D", kGramFeat4, 15, 15},  // 33
    {kRenderBit, "\xD6", kGramFeat4, 16, 16},  // 34
    {kRenderBit, "0", kGramFeat3, 17, 17},  // 35
    {kRenderBit, "1", kGramForm, 19, 19},  // 36
    {kRenderBit, "t", kGramForm, 11, 11},  // 37
    {kRenderBit, "i", kGramParadigm, 14, 14},  // 38
    {kRenderBit, "\xEF", kGramFeat2, 17, 17},  // 39
    {kRenderBit, "e", kGramForm, 12, 12},  // 40
    {kRenderBit, "g", kGramForm, 13, 13},  // 41
    {kRenderBit, "t", kGramForm, 11, 11},  // 42
    {kRenderBit, "a", kGramForm, 30, 30},  // 43
    {kRenderBit, "p", kGramFeat3, 7, 7},  // 44
    {kRenderCaseLists, "", 0, 0, 0},  // 45
    {kRenderParadigm, "", 0, 0, 0},  // 46
};
// clang-format on

// clang-format off
const gram_render_row render_I[3] = {
    {kRenderBit, "P", kGramForm, 7, 7},  // 0
    {kRenderBit, "S", kGramGovern, 5, 5},  // 1
    {kRenderCases, "", 0, 0, 0},  // 2
};
// clang-format on

// clang-format off
const gram_render_row render_pronoun[17] = {
    {kRenderBit, "R", kGramGovern, 12, 12},  // 0
    {kRenderBit, "P", kGramForm, 7, 7},  // 1
    {kRenderBit, "H", kGramForm, 10, 10},  // 2
    {kRenderBit, "S", kGramForm, 6, 6},  // 3
    {kRenderBit, "M", kGramForm, 0, 0},  // 4
    {kRenderBit, "F", kGramForm, 1, 1},  // 5
    {kRenderBit, "I", kGramGovern, 29, 29},  // 6
    {kRenderBit, "i", kGramFeat7, 16, 16},  // 7
    {kRenderBit, "?", kGramParadigm, 26, 26},  // 8
    {kRenderBit, "K", kGramGovern, 21, 21},  // 9
    {kRenderBit, "N", kGramParadigm, 12, 12},  // 10
    {kRenderBit, "A", kGramFeat7, 2, 2},  // 11
    {kRenderBit, "T", kGramGovern, 14, 14},  // 12
    {kRenderBit, "f", kGramFeat7, 28, 28},  // 13
    {kRenderBit, "x", kGramParadigm, 8, 8},  // 14
    {kRenderBit, "y", kGramParadigm, 9, 9},  // 15
    {kRenderBit, "z", kGramParadigm, 10, 10},  // 16
};
// clang-format on

uint32_t gram_rec::*const kSetMembers[kGramSets] = {
    &gram_rec::marks,  &gram_rec::form,     &gram_rec::feat2, &gram_rec::feat3,  &gram_rec::feat4,
    &gram_rec::govern, &gram_rec::paradigm, &gram_rec::feat7, &gram_rec::letter, &gram_rec::amp,
};

// Group members by group number; a category byte is never NUL.
const char kNounCats[] =
    "#NZnz\x89"
    "\x94";
const char kAdjectiveCats[] = "ADadi\xAD";
// No category byte may stand in two of these strings, because gram_group_of takes the first group
// that contains it.
const char kGoverningCats[] = "BEFGJPUVXYefghpuvxy";
const char kICats[] = "I";
const char kPronounCats[] =
    "LMOQRSTmqrt\x92"
    "\xAC";
// The position here is the group number. It also picks the column of gram_letter_rows and the
// entry of gram_render_orders, so a reordering has to be made in all three places.
const char* const kGroupCats[kGramGroups] = {kNounCats, kAdjectiveCats, kGoverningCats, kICats, kPronounCats};
// What the renderer adds to the parser's groups.
// clang-format off
const char* const kRenderExtraCats[kGramGroups] = {
    "\x84", "\x8F", "\x81" "\x97" "\x9D" "\x9E" "\xA2" "\xA4" "\xAF", "", ""};

// Case initials of the code page: nominative, genitive, dative, accusative, instrumental,
// prepositional.
constexpr unsigned char kNominative = 0x88;
constexpr unsigned char kGenitive = 0x90;
constexpr unsigned char kDative = 0x84;
constexpr unsigned char kAccusative = 0x82;
constexpr unsigned char kInstrumental = 0x92;
constexpr unsigned char kPrepositional = 0x8F;
// The bytes that a "C" case list may hold.
constexpr unsigned char kCaseListFirst = 0x82;
// The range from 0x82 to 0x92 also spans bytes that are not case initials; read_case_list passes
// over those without ending the list.
constexpr unsigned char kCaseListLast = 0x92;

// Ties one bit of a six-bit case set to its initial. The order of kCaseInitials is the order in
// which c_case writes, so the rows also fix the text form.
struct case_initial {
  uint32_t bit;
  unsigned char letter;
};
// clang-format on
// clang-format off
const case_initial kCaseInitials[6] = {
    {0x01, kNominative},    // 0
    {0x02, kGenitive},      // 1
    {0x04, kDative},        // 2
    {0x08, kAccusative},    // 3
    {0x10, kInstrumental},  // 4
    {0x20, kPrepositional}, // 5
};
// clang-format on

struct sem_letter {
  // Used for two separate tables, one for reading and one for writing. Their contents differ, so a
  // letter added to one does not become known to the other.
  unsigned char letter;
  uint32_t bit;
};
// The letters after "%" and the bits they set in the semantic word.
// clang-format off
const sem_letter kSemLetters[7] = {
    {'X', 0x2},        // 0
    {0xA6, 0x4},       // 1
    {'V', 0x8},        // 2
    {'H', 0x10},       // 3
    {'T', 0x100},      // 4
    {'p', 0x200000},   // 5
    {0xEF, 0x400000},  // 6
};
// clang-format on
// The order in which the renderer writes semantic bits.
// clang-format off
const sem_letter kSemRenderOrder[8] = {
    {'S', 0x40},        // 0
    {'O', 0x80},        // 1
    {'T', 0x100},       // 2
    {'H', 0x10},        // 3
    {0xEF, 0x400000},   // 4
    {'X', 0x2},         // 5
    {'V', 0x8},         // 6
    {'L', 0x80000000},  // 7
};
// clang-format on

// syn holds the category, at most this many extended letters and a NUL.
constexpr int kMaxExtSyn = 6;
// With six extended letters the category is at syn[0], the letters fill syn[1] to syn[6] and the
// NUL lands in syn[7], which takes eight bytes.
static_assert(kMaxExtSyn + 2 <= kSynSize);

// The code compares bytes above 0x7F with constants such as 0x90. Plain char may be signed and
// would then hold negative values, so the parsing is done through unsigned pointers.
const unsigned char* bytes(const char* text) { return reinterpret_cast<const unsigned char*>(text); }
const char* chars(const unsigned char* p) { return reinterpret_cast<const char*>(p); }

bool in_set(const char* set, unsigned char c) {
  // A NUL belongs to no set, so a category that was never filled in has no group.
  if (c == 0) return false;
  for (const unsigned char* p = bytes(set); *p; ++p) {
    if (*p == c) return true;
  }
  return false;
}

void set_field(uint32_t& word, int shift, uint32_t mask, uint32_t value) {
  // The mask is given unshifted and the value is clipped to it, so neighbouring bits survive. With
  // shift 4 and mask 3, a value of 5 is stored as 1 in bits 4 and 5.
  word = (word & ~(mask << shift)) | ((value & mask) << shift);
}

// The counterpart of set_field, taking the same shift and unshifted mask; the result is moved down
// to bit 0.
uint32_t field(uint32_t word, int shift, uint32_t mask) { return (word >> shift) & mask; }

// The case bit of one of the four case letters that codes use; 0 for any other byte.
uint32_t case_of_letter(unsigned char c) {
  // Dative and prepositional give 0 although kCaseInitials has bits for them, so callers treat
  // those two bytes as no case while c_case can still write them.
  switch (c) {
    case kNominative:
      return 0x01;
    case kGenitive:
      return 0x02;
    case kAccusative:
      return 0x08;
    case kInstrumental:
      return 0x10;
    default:
      return 0;
  }
}

// A run of decimal digits, kept modulo mask + 1 (a power of two) as it is read.
const unsigned char* read_number(const unsigned char* p, uint32_t mask, uint32_t* value, bool* any) {
  uint32_t n = 0;
  bool seen = false;
  while (_isdigit(*p)) {
    // Masking at each digit gives the same result as masking the finished number, because mask + 1
    // is a power of two, and it keeps long runs from overflowing. With mask 0x1F the text "100"
    // goes 1, 10, 4, and 100 modulo 32 is 4.
    n = (n * 10u + static_cast<uint32_t>(*p - '0')) & mask;
    seen = true;
    ++p;
  }
  *value = n;
  // The flag tells an explicit 0 from an absent number, as the value is 0 in both cases.
  if (any) *any = seen;
  return p;
}

// "#" of adjectives and governing words: the paradigm number.
const unsigned char* read_paradigm(const unsigned char* p, gram_rec* gram) {
  uint32_t n = 0;
  bool any = false;
  p = read_number(p, kParadigmMask, &n, &any);
  // A bare "#" stores kParadigmWithoutNumber, while "#0" stores 0. The field is replaced, so the
  // last "#" of a side wins.
  set_field(gram->paradigm, 0, kParadigmMask, any ? n : kParadigmWithoutNumber);
  return p;
}

// A "C" case list: each of the four case letters replaces the field; other bytes of the
// list's range are passed over; the first byte outside it ends the list.
const unsigned char* read_case_list(const unsigned char* p, uint32_t& word, int shift) {
  while (*p >= kCaseListFirst && *p <= kCaseListLast) {
    uint32_t c = case_of_letter(*p);
    // Replacing means that the last case letter of the list counts: the bytes 0x90 0x82 leave
    // 0x08. A list without any of the four letters leaves the field as it was.
    if (c != 0) set_field(word, shift, kCaseFieldMask, c);
    ++p;
  }
  return p;
}

// After "&": an ASCII letter (and a digit) is the word's "&" code; a Cyrillic lower-case
// letter, an optional upper-case mark and a number go into the record. Only bytes that
// belong to the code are consumed, so a "]" or the NUL after it still ends the code.
const unsigned char* read_amp(const unsigned char* p, gram_rec* gram, char* amp_out) {
  // The position is the byte after "&". From "&a5P" the outputs are 'a' and '5' and reading goes
  // on at "P". A caller that passes amp_out has to provide two bytes.
  const unsigned char c = *p;
  if (_isalpha(c)) {
    if (amp_out) amp_out[0] = static_cast<char>(c);
    ++p;
    // The byte after the letter belongs to the code (a digit is its number) unless it
    // ends the side.
    if (*p == 0 || *p == ']' || *p == '\\' || *p == '|') return p;
    // A byte other than a digit is consumed but not stored, and amp_out[1] then keeps what the
    // caller had put there.
    if (_isdigit(*p) && amp_out) amp_out[1] = static_cast<char>(*p);
    return p + 1;
  }
  // Nothing is consumed for a byte of neither kind, so the main loop handles it as if no "&" had
  // come before.
  if (!isruoemlower(c)) return p;
  // The letter takes bits 10 to 17 of the word, clear of bits 24, 26 and 27 used for the mark
  // below and of the bits that adjective letters set in the same word.
  set_field(gram->letter, 10, 0xFF, c);
  ++p;
  // An upper-case letter is consumed whichever it is, but just three of them leave a bit; the
  // others pass without trace.
  if (isruoemupper(*p)) {
    if (*p == kGenitive) gram->letter |= bit(24);
    if (*p == kAccusative) gram->letter |= bit(26);
    if (*p == kInstrumental) gram->letter |= bit(27);
    ++p;
  }
  if (_isdigit(*p)) {
    uint32_t n = 0;
    // The number is kept modulo 32, so "32" is stored as 0, which gram_prefix_to_text takes to
    // mean that there is no number.
    p = read_number(p, 0x1F, &n, nullptr);
    set_field(gram->amp, 0, 0x1F, n);
  }
  return p;
}

// Adds a case to those already governed, whereas put_case below discards the earlier ones. The
// choice between them in special_letter decides whether the order of letters matters.
void or_case(gram_rec* gram, uint32_t c) { gram->govern |= c << kGovernedCasesShift; }
void put_case(gram_rec* gram, uint32_t c) { set_field(gram->govern, kGovernedCasesShift, kCaseFieldMask, c); }

// A letter whose bit depends on a "-" before it: plus_bit, or minus_bit after a "-",
// which the letter then uses up.
void set_signed(uint32_t& word, bool* minus, int plus_bit, int minus_bit) {
  word |= *minus ? bit(minus_bit) : bit(plus_bit);
  *minus = false;
}

// How a group takes a case letter: added to the governed cases, put in their place, or
// not at all (the letter table has it then).
enum class case_use : uint8_t { none, added, replaced };

case_use case_use_of(int16_t g, unsigned char c) {
  if (case_of_letter(c) == 0) return case_use::none;
  const bool first_two = c == kNominative || c == kGenitive;
  switch (g) {
    case kNounGroup:
      return first_two ? case_use::added : case_use::none;
    case kAdjectiveGroup:
    case kPronounGroup:
      return case_use::added;
    case kGoverningGroup:
      return first_two ? case_use::replaced : case_use::added;
    case kIGroup:
      return case_use::replaced;
    default:
      return case_use::none;
  }
}

// The other letters that have more effect than one bit of the letter table. Each returns
// the position after what it read, or null when the letter has no such effect in its group.

const unsigned char* noun_letter(const unsigned char* p, gram_rec* gram) {
  if (*p == 'X') {
    set_field(gram->form, 2, 3, 1);
  } else if (*p == 'V') {
    set_field(gram->form, 4, 3, 1);
  } else {
    return nullptr;
  }
  return p + 1;
}

const unsigned char* adjective_letter(const unsigned char* p, gram_rec* gram, bool* minus) {
  if (*p == '#') return read_paradigm(p + 1, gram);
  if (*p != 'H') return nullptr;
  if (*minus) {
    gram->letter |= bit(2);
  } else {
    gram->govern |= bit(3);
  }
  *minus = false;
  return p + 1;
}

const unsigned char* governing_letter(const unsigned char* p, gram_rec* gram, bool* minus) {
  if (*p == '#') return read_paradigm(p + 1, gram);
  if (*p == 'C') {
    if (p[1] < kCaseListFirst || p[1] > kCaseListLast) return p + 1;
    p = read_case_list(p + 1, gram->govern, kFirstCaseListShift);
    if (*p == ':') p = read_case_list(p + 1, gram->paradigm, kSecondCaseListShift);
    return p;
  }
  if (*p != 'f') return nullptr;
  set_signed(gram->feat7, minus, 28, 29);
  return p + 1;
}

const unsigned char* pronoun_letter(const unsigned char* p, gram_rec* gram, bool* minus) {
  if (*p == 'T') {
    set_signed(gram->govern, minus, 14, 15);
  } else if (*p == 'f') {
    set_signed(gram->feat7, minus, 28, 29);
  } else {
    return nullptr;
  }
  return p + 1;
}

const unsigned char* special_letter(int16_t g, const unsigned char* p, gram_rec* gram, bool* minus) {
  switch (case_use_of(g, *p)) {
    case case_use::added:
      or_case(gram, case_of_letter(*p));
      return p + 1;
    case case_use::replaced:
      put_case(gram, case_of_letter(*p));
      return p + 1;
    case case_use::none:
      break;
  }
  switch (g) {
    case kNounGroup:
      return noun_letter(p, gram);
    case kAdjectiveGroup:
      return adjective_letter(p, gram, minus);
    case kGoverningGroup:
      return governing_letter(p, gram, minus);
    case kPronounGroup:
      return pronoun_letter(p, gram, minus);
    default:
      return nullptr;
  }
}

const unsigned char* group_letter(int16_t g, const unsigned char* p, gram_rec* gram, bool* minus) {
  if (const unsigned char* after = special_letter(g, p, gram, minus)) return after;
  // This byte is stepped over before the table is searched, so it can set no bit.
  if (*p == kNoGramLetter) return p + 1;
  // The search does not stop at the first match, because one letter may stand in several rows of a
  // column. For nouns "S" sets bit 6 of form and bit 25 of feat7, and "P" sets bit 7 and bit 26. A
  // letter without a row is passed over.
  for (const gram_letter_row& row : gram_letter_rows) {
    if (static_cast<unsigned char>(row.letters[g]) == *p) gram_word(*gram, row.set) |= bit(row.bit);
  }
  return p + 1;
}

// The end bytes of a side: a "=" before one of them names no category.
bool ends_side(unsigned char c) { return c == 0 || c == ']' || c == '\\' || c == '|'; }

// Digits come out lowest first and are turned round from a local buffer; twelve places suffice, as
// a 32-bit number has at most ten digits. Zero gives "0". No NUL is written; the result is the new
// end.
char* put_decimal(uint32_t n, char* out) {
  char digits[12];
  int k = 0;
  do {
    digits[k++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  while (k > 0) *out++ = digits[--k];
  return out;
}

// Appends the letters of one group in the order of its rows and returns the new end without
// writing a NUL. No length is passed in, so the caller's buffer has to have room for everything
// the rows can write.
char* render_group(int16_t g, const gram_rec* gram, char* p) {
  const gram_render_order& order = gram_render_orders[g];
  const uint32_t cases = field(gram->govern, kGovernedCasesShift, kCaseFieldMask);
  for (int k = 0; k < order.count; ++k) {
    const gram_render_row& row = order.rows[k];
    switch (row.op) {
      case kRenderBit: {
        // The mask covers hi - lo + 1 bits: 2 to 3 gives bit(2) - 1 = 3. A full 32-bit range is
        // handled apart, because bit(32) wraps round to 1 and the mask would become 0.
        const uint32_t mask = (row.hi - row.lo >= 31) ? ~0u : (bit(row.hi - row.lo + 1) - 1);
        // One set bit within the range is enough for the letter to be written.
        if (field(gram_word(*gram, row.set), row.lo, mask) != 0) {
          for (const char* l = row.letter; *l; ++l) *p++ = *l;
        }
        break;
      }
      case kRenderPerson: {
        // The person is a two-bit number, so the digit written is 1, 2 or 3, and 0 means that none
        // is recorded.
        const uint32_t person = field(gram->form, 8, 3);
        if (person != 0) *p++ = static_cast<char>('0' + person);
        break;
      }
      case kRenderCases:
        p = c_case(static_cast<int>(cases), p);
        break;
      case kRenderCasesUnlessOne:
        // The value 1 is the nominative alone, which is left unwritten for nouns and adjectives.
        // Nominative with genitive is 3 and both initials appear.
        if (cases != 1) p = c_case(static_cast<int>(cases), p);
        break;
      case kRenderParadigm: {
        const uint32_t n = gram->paradigm & kParadigmMask;
        // kNoParadigm marks a record without a paradigm. Any other value is written, so a paradigm
        // number 0 would appear as "#0" if it differs from that mark.
        if (n != kNoParadigm) {
          *p++ = '#';
          p = put_decimal(n, p);
        }
        break;
      }
      case kRenderCaseLists: {
        const uint32_t second = field(gram->paradigm, kSecondCaseListShift, kCaseFieldMask);
        if (second != 0) {
          if (field(gram->govern, kFirstCaseListShift, kCaseFieldMask) == 0) *p++ = 'C';
          *p++ = ':';
          p = c_case(static_cast<int>(second), p);
        }
        break;
      }
    }
  }
  return p;
}

}  // namespace

const gram_render_order gram_render_orders[kGramGroups] = {
    {render_nouns, static_cast<int>(std::size(render_nouns))},
    {render_adjectives, static_cast<int>(std::size(render_adjectives))},
    {render_governing, static_cast<int>(std::size(render_governing))},
    {render_I, static_cast<int>(std::size(render_I))},
    {render_pronoun, static_cast<int>(std::size(render_pronoun))},
};

// The set number is a position in kSetMembers and is not range-checked. This overload gives a
// reference for setting bits; the const one below gives a copy.
uint32_t& gram_word(gram_rec& gram, int set) { return gram.*kSetMembers[set]; }
uint32_t gram_word(const gram_rec& gram, int set) { return gram.*kSetMembers[set]; }

int16_t gram_group_of(int cat) {
  // Cutting to one byte lets callers pass a signed char: -83 becomes 0xAD and is found among the
  // adjectives.
  const auto c = static_cast<unsigned char>(cat);
  for (int16_t g = 0; g < kGramGroups; ++g) {
    if (in_set(kGroupCats[g], c)) return g;
  }
  return -1;
}

int16_t gram_render_group_of(int cat) {
  const auto c = static_cast<unsigned char>(cat);
  for (int16_t g = 0; g < kGramGroups; ++g) {
    // The extra categories count for writing but not for reading. 0x84 is rendered by the noun
    // rows, yet gram_group_of returns -1 for it and get_rgramc skips its letters.
    if (in_set(kGroupCats[g], c) || in_set(kRenderExtraCats[g], c)) return g;
  }
  return -1;
}

// Reads one side of a code into *gram by setting bits and fields on top of what is there, so the
// caller has to initialise the record. For category 'A' and the text "=NP]x" the "=" switches to
// nouns, "P" sets its two noun bits, *cat_out becomes 'N' and the result points at "x".
const char* get_rgramc(const char* text, uint8_t* cat_out, gram_rec* gram, uint32_t* sem, int16_t cat,
                       char* amp_out) {
  if (text == nullptr || gram == nullptr) return text;
  const unsigned char* p = bytes(text);
  auto in_force = static_cast<unsigned char>(cat);
  bool minus = false;
  while (*p != 0) {
    const unsigned char c = *p;
    // These two end the side and are consumed, so the result is the start of what follows.
    if (c == ']' || c == '\\') return chars(p + 1);
    // A bar also ends the side but is left in place, so the caller can see which kind of end it
    // was.
    if (c == '|') return chars(p);
    switch (c) {
      case '$':
        gram->marks |= bit(0);
        ++p;
        continue;
      case '.':
        // A dot is a mark in every group and is taken here, so it never reaches the letter table,
        // whose rows use the dot for an empty place.
        gram->marks |= bit(3);
        ++p;
        continue;
      case '-':
        // The flag stays set across letters that don't test it: for an adjective "-PH" reads "P"
        // normally and then applies the minus to "H".
        minus = true;
        ++p;
        continue;
      case '%':
        // get_semantics stops at "]", "\" or the NUL, so nothing behind "%" is read as grammar
        // letters and a semantic part has to come last in its side.
        p = bytes(get_semantics(chars(p + 1), sem));
        continue;
      case '=':
        // Just the "=" is stepped over before an end byte, so the next turn still sees the end.
        // Taking two bytes there would run past the NUL.
        if (ends_side(p[1])) {
          ++p;
        } else {
          in_force = p[1];
          p += 2;
        }
        continue;
      case '&':
        p = read_amp(p + 1, gram, amp_out);
        continue;
      default:
        break;
    }
    // The group is found anew for each letter, because a "=" may have changed the category since
    // the last one.
    const int16_t g = gram_group_of(in_force);
    if (g < 0) {
      ++p;
      continue;
    }
    // The category is reported when a letter is read under it, not when "=" names it. A side of
    // marks alone leaves *cat_out untouched.
    if (cat_out) *cat_out = in_force;
    p = group_letter(g, p, gram, &minus);
  }
  // The text ran out without an end byte, so the result points at its NUL.
  return chars(p);
}

char* get_rgramc(char* text, uint8_t* cat_out, gram_rec* gram, uint32_t* sem, int16_t cat, char* amp_out) {
  // The cast to const picks the other overload; without it this function would call itself.
  // Casting back is sound because the result points into the caller's own writable text.
  return const_cast<char*>(get_rgramc(static_cast<const char*>(text), cat_out, gram, sem, cat, amp_out));
}

const char* get_semantics(const char* text, uint32_t* sem) {
  if (text == nullptr) return text;
  const unsigned char* p = bytes(text);
  // The end byte is left for the caller. "XT]" sets 0x2 | 0x100 = 0x102 and returns at "]".
  // Letters not in the table are skipped, and with a null sem the text is still passed over.
  for (; *p != 0 && *p != ']' && *p != '\\'; ++p) {
    for (const sem_letter& s : kSemLetters) {
      if (s.letter == *p && sem) *sem |= s.bit;
    }
  }
  return chars(p);
}

const char* parse_sem_letters(const char* text, uint32_t* sem) { return get_semantics(text, sem); }

// Moves the letters behind the category into syn from index 1 and leaves syn[0] alone. "PQ word"
// stores "PQ" and returns at "word"; when no letter is found, syn[1] becomes the NUL.
const char* GetExtSyn(const char* text, in_word* w) {
  if (text == nullptr || w == nullptr) return text;
  const unsigned char* t = bytes(text);
  // A "W" in third place with another letter before it is not an extension: text and syn both stay
  // unchanged. The tests for NUL come first so that a short text is not read past its end.
  if (t[0] != 0 && t[1] != 0 && t[2] != 0 && t[1] != 'W' && t[2] == 'W') return text;
  const unsigned char* p = t;
  while (*p != 0 && *p != '[' && *p != '{' && *p != ']' && *p != '=' && *p != '%' && *p != ' ' &&
         *p != '\\' && !isruoemlower(*p)) {
    ++p;
  }
  const auto n = static_cast<int>(p - t);
  // More than six letters are taken as no extension at all: syn is cut to the category and reading
  // restarts at the beginning of the text.
  if (n > kMaxExtSyn) {
    w->syn[1] = 0;
    return text;
  }
  std::memcpy(w->syn + 1, t, static_cast<std::size_t>(n));
  w->syn[n + 1] = 0;
  // One space is a separator and is consumed; the other stop bytes mean something to the next
  // reader and are left.
  return chars(*p == ' ' ? p + 1 : p);
}

char* GetExtSyn(char* text, in_word* w) {
  return const_cast<char*>(GetExtSyn(static_cast<const char*>(text), w));
}

const char* GetInf(const char* text, in_word* w) {
  if (text == nullptr || w == nullptr) return nullptr;
  const unsigned char* p = bytes(text);
  if (*p != 0) {
    for (++p; *p != 0; ++p) {
      if (*p == ']' || *p == '\\' || *p == '%' || (*p == 'C' && p[1] == ':')) break;
    }
  }
  set_inf(w, text, static_cast<std::size_t>(p - bytes(text)));
  return *p == 0 ? nullptr : chars(p);
}

char* GetInf(char* text, in_word* w) { return const_cast<char*>(GetInf(static_cast<const char*>(text), w)); }

// Finds where the next translation part begins. In "ab{X Y}cD" the braces hide the capitals and
// the space, so the result points at "D".
const char* GetNextPart(const char* text) {
  if (text == nullptr) return text;
  const unsigned char* p = bytes(text);
  while (*p != 0) {
    const unsigned char c = *p;
    if (c == '{' || c == '[') {
      // Brackets are not nested: the first matching close ends the group. One that is never closed
      // takes the rest of the text.
      const unsigned char close = c == '{' ? '}' : ']';
      while (*p != 0 && *p != close) ++p;
      if (*p != 0) ++p;
      continue;
    }
    // A text that already starts with such a byte is returned unmoved, so a caller that loops has
    // to step over it first.
    if (c == ' ' || c == '#' || _isupper(c) || isruoemupper(c)) break;
    ++p;
  }
  return chars(p);
}

char* GetNextPart(char* text) { return const_cast<char*>(GetNextPart(static_cast<const char*>(text))); }

// Gives the number of the lowest case above the nominative: genitive 1, dative 2, up to
// prepositional 5. 0x0A gives 1 and 0x08 gives 3, while the nominative alone gives 0, as does an
// empty set.
int16_t x_case(int cases) {
  const uint32_t order[5] = {0x02, 0x04, 0x08, 0x10, 0x20};
  for (int16_t k = 0; k < 5; ++k) {
    if ((static_cast<uint32_t>(cases) & order[k]) != 0) return static_cast<int16_t>(k + 1);
  }
  return 0;
}

// Writes the initials of a case set in table order and returns the new end, with no NUL. 0x0A
// becomes the bytes 0x90 0x82, whatever order the cases were read in.
char* c_case(int cases, char* out) {
  for (const case_initial& c : kCaseInitials) {
    if ((static_cast<uint32_t>(cases) & c.bit) != 0) *out++ = static_cast<char>(c.letter);
  }
  return out;
}

// An empty word writes nothing, not even "%". Otherwise the letters follow kSemRenderOrder and not
// the order read: 0x102 comes out as "%TX". No NUL is written.
char* sem_to_text(const uint32_t* sem, char* out) {
  if (sem == nullptr || *sem == 0) return out;
  *out++ = '%';
  for (const sem_letter& s : kSemRenderOrder) {
    if ((*sem & s.bit) != 0) *out++ = static_cast<char>(s.letter);
  }
  return out;
}

char* set_semantics(char* out, const uint32_t* sem) { return sem_to_text(sem, out); }

// Writes the marks that belong to no group, ahead of the letters, from the same two bits of marks
// that get_rgramc sets for "$" and ".".
char* gram_prefix_to_text(const gram_rec* gram, char* out) {
  if ((gram->marks & bit(0)) != 0) *out++ = '$';
  if ((gram->marks & bit(3)) != 0) *out++ = '.';
  const uint32_t amp = gram->amp & 0x1F;
  if (amp != 0) {
    *out++ = '&';
    out = put_decimal(amp, out);
  }
  return out;
}

// Writes prefix, group letters and semantics, then the NUL that the helpers leave out. Semantics
// come last because on reading "%" takes in the rest of the side. The result is the start of the
// buffer, not its end.
char* set_crgram(int16_t cat, const gram_rec* gram, const uint32_t* sem, char* out) {
  if (out == nullptr) return out;
  char* p = out;
  if (gram != nullptr) {
    p = gram_prefix_to_text(gram, p);
    const int16_t g = gram_render_group_of(cat);
    // A category outside the render groups still gets its prefix and semantics; just the letters
    // are missing.
    if (g >= 0) p = render_group(g, gram, p);
  }
  p = sem_to_text(sem, p);
  *p = '\0';
  return out;
}

}  // namespace pexora
