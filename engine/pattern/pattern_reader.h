// The element reader of the pattern language, shared by the pattern interpreter, the
// replacement applier and the compiler of rule tables; the record tests that single
// elements make; and the checks that a pattern and a replacement read whole.
#pragma once
#include <cstdint>
#include <cstring>

#include "engine/pattern/pattern.h"
#include "kernel/word_record.h"

namespace pexora {

// Whether pattern reads, element by element as the matcher reads it, with every element
// complete (its closing characters there, every alternative followed by its separator)
// and within its limits. No sentence is needed. A negation that ends the pattern negates
// nothing and only asks for an entry there. A null pattern, and one of nothing but
// negations (an empty one too), are refused: they consume nothing and so never match.
bool pattern_well_formed(const char* pattern);

// Whether replacement reads whole over pattern as the replacement applier reads it: every
// text replacement closed by its backquote, and every "$" with a gap of pattern to refer
// to. A null replacement is none, and well-formed.
bool replacement_well_formed(const char* pattern, const char* replacement);

namespace pattern_detail {

inline constexpr uint32_t kFeat4NounMark = 1u << 21;  // what "@" asks of an "N" entry

// The word and label tests read a segment's key word in place of its head.
inline const in_word* literal_record(const in_word* w) { return w->link_word != nullptr ? w->link_word : w; }

// label carries its ")".
inline bool has_label(const in_word* w, const char* label) {
  return w->tr_cur != nullptr && std::strstr(w->tr_cur, label) != nullptr;
}

// The categories of a set or of a gap's set, "_N" expanded, and its alternatives.
struct category_set {
  char chars[kSetLimit + 1];
  int length;
  bool only_dollar;  // exactly "$": consumes an entry untested
  char alts[kAlternativeCount][kAlternativeSize];
  int16_t alt_count;
};

// The element written right after a gap's ">".
struct gap_target {
  enum class kind : uint8_t { set, word, label, run } what;
  char text[kGapRunLimit + 1];
  int length;
};

// One element of a pattern as the matcher reads it.
struct pattern_element {
  enum class kind : uint8_t {
    negation,   // "~": negates the next element
    set,        // [S]
    word,       // a backquoted word text
    label,      // !L!, held with its ")"
    noun_mark,  // "@"
    gap,        // <S> and the element after it
    category,   // any other byte
  };
  kind what;
  category_set set;                  // of a set or a gap
  gap_target target;                 // after a gap
  char text[kWordElementLimit + 1];  // of a word or a label
  unsigned char category;            // of a category
};

// Reads a set from p (after its opening "[" or "<") through close; the position after
// close, or null when it is malformed.
const char* read_set(const char* p, char close, category_set& s);
// Reads the element after a gap's ">"; the position after it, or null when it is malformed.
const char* read_gap_target(const char* p, gap_target& t);
// Reads the element at p, which is not the pattern's end; the position after it, or null
// when the element is incomplete or past one of its limits.
const char* read_element(const char* p, pattern_element& e);
// The gap a "$" of a replacement refers to: the first ">" or "$" from p, a "$" directly
// before ">" counting as that ">"; the position after it, or null when there is none.
const char* next_gap(const char* p);

}  // namespace pattern_detail
}  // namespace pexora
