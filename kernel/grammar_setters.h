// Grammar setters: reading a word's bracketed grammar into its two records and from there
// into its morphology fields, and splitting a multi-part translation into word records.
// er_ functions serve an English source, re_ functions an English target.
#pragma once
#include <cstdint>

#include "kernel/grammar.h"

namespace pexora {

struct in_word;

// Parse the grammar at text into w's records by type and call the side's setter; return
// the position where the last parse stopped (text itself for a type that reads nothing).
const char* er_get_wgram(int16_t type, const char* text, in_word* w, int16_t cat);
char* er_get_wgram(int16_t type, char* text, in_word* w, int16_t cat);
const char* re_get_wgram(int16_t type, const char* text, in_word* w, int16_t cat);
char* re_get_wgram(int16_t type, char* text, in_word* w, int16_t cat);

// The grammar of one translation part; the position after what was read.
const char* er_get_rgram_gt(const char* text, in_word* w);
char* er_get_rgram_gt(char* text, in_word* w);
const char* re_get_egram_gt(const char* text, in_word* w);
char* re_get_egram_gt(char* text, in_word* w);

// Copy fields out of w's records by category group; a category without a case changes
// nothing. re_set_egram appends text, the rest after the grammar, to the translation of
// a word in the generator's later stages.
void er_set_rgram(in_word* w, int16_t cat);
void er_set_egram(in_word* w, int16_t cat);
void re_set_rgram(in_word* w, int16_t cat);
void re_set_egram(in_word* w, int16_t cat, const char* text);
void er_set_vgram(in_word* w, const gram_rec* g);
void re_set_vgram(in_word* w, const gram_rec* g);

// Split the translation at w's cursor into a chain of part records linked after w: for an
// English target (get_tran_wcr) or source (get_tran_wc). The first argument is not read.
// The result is w's category after the split, or 0 when a record could not be made (the
// last record of the chain then has state 255).
uint8_t get_tran_wcr(in_word* x, in_word* w);
uint8_t get_tran_wc(in_word* x, in_word* w);

// The verb forms "E", "G", "V", "Z", "e", "g", "v" give "V"; any other is returned.
uint8_t xv_syn(uint8_t cat);

// One after the start of key's first occurrence in text; else the first character, outside
// brace and bracket groups, that is key's first or an upper-case letter; else null.
const char* get_equ(const char* text, const char* key);
char* get_equ(char* text, const char* key);

}  // namespace pexora
