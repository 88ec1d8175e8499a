// The pattern language of the parser's rule tables: the records of the tables and the
// limits of one pattern element.
#pragma once
#include <cstdint>

namespace pexora {

// A row of a rule table; a null pattern ends the table.
struct pattern_rule {
  const char* pattern;
  const char* replacement;  // null for none
  uint8_t op;               // action number of the owning pass; 0 for none
};

// A row of a test table; a null pattern ends the table.
struct pattern_test {
  const char* pattern;
  int16_t type;
};

// Limits of one element; an element past its limit is malformed and matches nothing,
// since patterns also come from dictionaries.
inline constexpr int kSetLimit = 79;          // a set or gap set after "_N" is expanded
inline constexpr int kAlternativeCount = 10;  // alternatives of one set or gap
inline constexpr int kAlternativeLimit = 39;  // one alternative, a label's ")" included
inline constexpr int kAlternativeSize = kAlternativeLimit + 1;
inline constexpr int kWordElementLimit = 399;     // a word text, or a label with its ")"
inline constexpr int kGapElementLimit = 79;       // the set, word or label after a gap
inline constexpr int kGapRunLimit = 255;          // the plain characters after a gap
inline constexpr int kTextReplacementLimit = 80;  // the text a replacement writes

// "_N" in a set stands for these categories.
inline constexpr char kNounGroupCategories[] = "TANOMD?#\"()'[]";

}  // namespace pexora
