// What the cases of the question parser's rule tables share: the reads and edits of the
// records around a match, and where the scan goes on after one.
#pragma once
#include <cstdint>
#include <cstring>

#include "engine/parser/parser.h"
#include "engine/parser/rule_loop.h"
#include "kernel/grammar.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

// The record after w in the sentence queue, to read; none after the last.
inline const in_word* successor(const in_word* w) { return w == nullptr ? nullptr : next_word(w); }

// Whether w has the given bit of the given set of its E-side grammar record.
inline bool has_bit(const in_word* w, int set, int bit) {
  return w != nullptr && (gram_word(w->egram, set) & (1u << bit)) != 0;
}

// The same with the set's bit set or cleared; nothing for no record.
inline void set_bit(in_word* w, int set, int bit) {
  if (w != nullptr) gram_word(w->egram, set) |= 1u << bit;
}
inline void clear_bit(in_word* w, int set, int bit) {
  if (w != nullptr) gram_word(w->egram, set) &= ~(1u << bit);
}

// Whether w has either of two bits of the given set of its E-side grammar record.
inline bool has_any_bit(const in_word* w, int set, int bit_a, int bit_b) {
  return has_bit(w, set, bit_a) || has_bit(w, set, bit_b);
}

// Whether the two-bit field at bits bit and bit + 1 of the given set of w's E-side grammar
// holds 1: the lower bit set, the upper clear.
inline bool field_is_one(const in_word* w, int set, int bit) {
  return w != nullptr && ((gram_word(w->egram, set) >> bit) & 3u) == 1u;
}

// The letter code of w's E-side grammar: bits 10 to 17 of its letter word; 0 for no record.
inline unsigned char letter_code(const in_word* w) {
  return w == nullptr ? 0 : static_cast<unsigned char>((w->egram.letter >> 10) & 0xFFu);
}

// The number of w's "&" code: bits 0 to 4 of its amp word; 0 for no record.
inline unsigned code_number(const in_word* w) { return w == nullptr ? 0 : w->egram.amp & 0x1Fu; }

// Whether a preposition after word w takes the case w's "&" code asks for: its letter code
// is w's, one of 0xA1 to 0xA9, or it is a particle ("B") and w's code letter is the open
// one, 0xA0.
bool letter_codes_match(const in_word* w, const in_word* preposition);

// Sets the six-bit field of the first case list, bits 22 to 27 of w's govern set.
void set_first_case_list(in_word* w, uint32_t cases);

// Whether w has the given bit of the given word (0 or 1) of its semantic flags.
inline bool has_sem(const in_word* w, int word, int bit) {
  return w != nullptr && (w->sem[word] & (1u << bit)) != 0;
}
// Gives w that bit; nothing for no record.
inline void gain_sem(in_word* w, int word, int bit) {
  if (w != nullptr) w->sem[word] |= 1u << bit;
}

// Whether w's category (its subcategory) is c; no record has none.
inline bool is_cat(const in_word* w, unsigned char c) { return w != nullptr && w->cat == c; }
inline bool is_scat(const in_word* w, unsigned char c) { return w != nullptr && w->scat == c; }
// Whether w's category is one of the letters of cats.
inline bool is_cat_in(const in_word* w, byte_set cats) { return w != nullptr && is_one_of(w->cat, cats); }

// Sets the record's category alone; the category string follows at the next rebuild.
inline void set_cat(in_word* w, unsigned char c) {
  if (w != nullptr) w->cat = c;
}
// The same, to `to`, only for a record of category `from`.
inline void cat_if(in_word* w, unsigned char from, unsigned char to) {
  if (is_cat(w, from)) set_cat(w, to);
}

// Whether w's segment category is "T" or "O".
inline bool seg_cat_is_t_or_o(const in_word* w) {
  return w != nullptr && (w->seg_cat == 'T' || w->seg_cat == 'O');
}

// The text at the translation cursor; a record without one has none.
inline const char* translation_of(const in_word* w) {
  return w == nullptr || w->tr_cur == nullptr ? "" : w->tr_cur;
}

// Empties the text at w's translation cursor; nothing for no record or no cursor.
inline void empty_translation(in_word* w) {
  if (w != nullptr && w->tr_cur != nullptr) w->tr_cur[0] = '\0';
}

// Whether the text at w's translation cursor holds the character c.
inline bool translation_has(const in_word* w, char c) { return std::strchr(translation_of(w), c) != nullptr; }

// Replaces the text at w's translation cursor by text, cut to the room left in tr_text; a
// cursor outside tr_text is put back at its start first.
void set_translation(in_word* w, const char* text);

// The first character of letters that occurs in w's translation; 0 when none does.
unsigned char first_in_translation(const in_word* w, const char* letters);

// Puts text in front of w's pref_tr, cut to the field.
void put_before_prefix(in_word* w, const char* text);

// Cuts w's translation, from its cursor, after the body of its first variant, and returns
// that body. A class letter (an upper-case letter or "#", with the "." that may follow it)
// at the start names the body's own class and is passed; the body then ends at the next
// class letter, at the backslash that ends the variants or at ";" (the next sense), and
// loses the blanks before that end.
const char* cut_translation_body(in_word* w);

// Whether w is a record with a number (with none); no record is neither.
inline bool has_number(const in_word* w) { return w != nullptr && w->number != 0; }
inline bool no_number(const in_word* w) { return w != nullptr && w->number == 0; }

// The byte at position i of w's source text; 0 past its end.
unsigned char source_byte(const in_word* w, int i);
// The ASCII case of the byte at position i of w's source text.
bool source_upper(const in_word* w, int i);
bool source_lower(const in_word* w, int i);
// Whether w's source text is word, ASCII case aside.
bool source_is(const in_word* w, const char* word);
// Whether w's source text ends in "s", by its length srclen.
bool source_ends_in_s(const in_word* w);

// The mark tests of a translation text: whether it reads as an adjective (A) or a noun
// (N), by its "A." or "n." or its last class letter not preceded by "W" in a text that
// does not begin with an ASCII letter.
bool a_mark(const char* text);
bool n_mark(const char* text);

// The record after entry i in the sentence queue, to change: entry i + 1 while the view
// follows the queue; when it does not, the match notes that anything may change.
inline in_word* successor(const rule_match& m, int i) {
  const in_word* w = m.w(i);
  if (w == nullptr) return nullptr;
  in_word* next = next_word(w);
  if (next != nullptr && next != m.w(i + 1)) m.MayChangeAnything();
  return next;
}

// The first entry of category c from `from` up to `to` - 1, else w[to]; its position in
// *at.
in_word* first_before(const rule_match& m, int from, int to, unsigned char c, int* at = nullptr);

// Moves the n entries from `from` on to stand before entry `to`; the queue primitive
// rebuilds the view, and count follows it.
void move_entries(const rule_match& m, int to, int from, int n);
// Exchanges entries i and j in the queue, the view and the category string.
void exchange_entries(const rule_match& m, int i, int j);

// Rebuilds the view (only when changed holds), and the scan goes on after the match.
rule_resume rebuild_and_go_on(const rule_match& m);
rule_resume rebuild_if(const rule_match& m, bool changed);

// Where the scan goes on besides after the match: with the entry after the first (from
// the second), with the last, with the one before the last, or with the entry after the
// second (two after the first).
inline rule_resume from_second(const rule_match& m) { return rule_resume::At(static_cast<int16_t>(m.s + 1)); }
inline rule_resume at_last(const rule_match& m) { return rule_resume::At(m.e); }
inline rule_resume at_before_last(const rule_match& m) {
  return rule_resume::At(static_cast<int16_t>(m.e - 1));
}
inline rule_resume two_after_first(const rule_match& m) {
  return rule_resume::At(static_cast<int16_t>(m.s + 2));
}
// Rebuilds the view, and the scan goes on from the second (two after the first).
rule_resume rebuild_from_second(const rule_match& m);
rule_resume rebuild_two_after_first(const rule_match& m);
// Rebuilds the view, and no further match of the row is tried.
rule_resume rebuild_and_end_row(const rule_match& m);
// The replacement when the condition holds; otherwise nothing.
inline rule_resume replacement_if(bool condition) {
  return condition ? rule_resume::Replacement() : rule_resume::After();
}
// Changes nothing; the scan goes on after the match.
inline rule_resume no_change(const rule_match&) { return rule_resume::After(); }
// The first "Z" of the match (else its last entry) becomes a noun; the view is rebuilt.
rule_resume first_Z_to_noun(const rule_match& m);

}  // namespace pexora
