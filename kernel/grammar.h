// Grammar records: the feature bits of one language side of a word, parsed from the
// bracketed grammar codes of a dictionary article, and their rendering back as code text.
#pragma once
#include <cstdint>

namespace pexora {

struct in_word;

struct gram_rec {
  uint32_t marks;
  uint32_t form;
  uint32_t feat2;
  uint32_t feat3;
  uint32_t feat4;
  uint32_t govern;
  uint32_t paradigm;
  uint32_t feat7;
  uint32_t letter;
  uint32_t amp;
};

// The ten sets of a gram_rec by number, in field order.
enum gram_set : uint8_t {
  kGramMarks,
  kGramForm,
  kGramFeat2,
  kGramFeat3,
  kGramFeat4,
  kGramGovern,
  kGramParadigm,
  kGramFeat7,
  kGramLetter,
  kGramAmp,
};
inline constexpr int kGramSets = 10;
uint32_t& gram_word(gram_rec& gram, int set);
uint32_t gram_word(const gram_rec& gram, int set);

// Category groups that decide what a code letter means; -1 for any other category.
inline constexpr int16_t kNounGroup = 0;
inline constexpr int16_t kAdjectiveGroup = 1;
inline constexpr int16_t kGoverningGroup = 2;
inline constexpr int16_t kIGroup = 3;
inline constexpr int16_t kPronounGroup = 4;
inline constexpr int kGramGroups = 5;
int16_t gram_group_of(int cat);
// The renderer's groups: the parser's with a few more categories in three of them.
int16_t gram_render_group_of(int cat);

// Case sets: 1 nominative, 2 genitive, 4 dative, 8 accusative, 0x10 instrumental,
// 0x20 prepositional; fields of the record that hold one are six bits wide.
inline constexpr int kGovernedCasesShift = 6;    // govern bits 6-11
inline constexpr int kFirstCaseListShift = 22;   // govern bits 22-27
inline constexpr int kSecondCaseListShift = 18;  // paradigm bits 18-23
inline constexpr uint32_t kCaseFieldMask = 0x3F;
inline constexpr uint32_t kParadigmMask = 0x7F;  // paradigm bits 0-6
inline constexpr uint32_t kNoParadigm = 127;
inline constexpr uint32_t kParadigmWithoutNumber = 126;

// One bit of one set per row; letters[g] is the letter that sets it in group g, or
// kNoGramLetter (a mark, so never a group letter) when no letter of g sets it.
inline constexpr char kNoGramLetter = '.';
struct gram_letter_row {
  uint8_t set;
  uint8_t bit;
  char letters[kGramGroups + 1];
};
inline constexpr int gram_letter_row_count = 130;
extern const gram_letter_row gram_letter_rows[gram_letter_row_count];

// One step of the renderer: a letter written when its bits lo..hi of a set are not all
// zero, or one of the written fields.
enum gram_render_op : uint8_t {
  kRenderBit,
  kRenderPerson,          // "0" + form bits 8-9 when not 0
  kRenderCases,           // the governed case set in case initials
  kRenderCasesUnlessOne,  // the same unless it is exactly 1
  kRenderParadigm,        // "#" and the number unless it is 127
  kRenderCaseLists,       // the second "C" list
};
struct gram_render_row {
  gram_render_op op;
  const char* letter;
  uint8_t set;
  uint8_t lo;
  uint8_t hi;
};
struct gram_render_order {
  const gram_render_row* rows;
  int count;
};
// By group number.
extern const gram_render_order gram_render_orders[kGramGroups];

// Room that set_crgram may need: every letter of the longest group, the prefix, the
// digits and the semantic letters, and the NUL.
inline constexpr int kGramTextSize = 192;

// Parses one side of a code from text (the byte after "[" or "|"), ORing bits into gram,
// the "%" letters into *sem and the ASCII "&" code into amp_out[0..1]; *cat_out receives
// the category in force whenever a letter of one of the five groups is read. Returns the
// position of a "|" it stops on, else the position after the "]" or backslash that ended
// the code, or the end of the text. cat_out, sem and amp_out may be null.
const char* get_rgramc(const char* text, uint8_t* cat_out, gram_rec* gram, uint32_t* sem, int16_t cat,
                       char* amp_out);
char* get_rgramc(char* text, uint8_t* cat_out, gram_rec* gram, uint32_t* sem, int16_t cat, char* amp_out);

// The semantic letters from text up to "]", a backslash or the end, ORed into *sem;
// returns the position of the byte that stopped the scan.
const char* get_semantics(const char* text, uint32_t* sem);
const char* parse_sem_letters(const char* text, uint32_t* sem);

// Extended category letters into w->syn from its second byte; returns where reading stopped.
const char* GetExtSyn(const char* text, in_word* w);
char* GetExtSyn(char* text, in_word* w);
// A copy of the information text replaces w->inf; the stop position, or null at the end.
const char* GetInf(const char* text, in_word* w);
char* GetInf(char* text, in_word* w);
// Skips the current part of a translation text: the position of the next separator.
const char* GetNextPart(const char* text);
char* GetNextPart(char* text);

// 1 to 5 for the first of the case bits 2, 4, 8, 0x10, 0x20 that is set, else 0.
int16_t x_case(int cases);
// The case initials of the set bits; no NUL. Returns the position after them.
char* c_case(int cases, char* out);
// "%" and the letters of the semantic bits; nothing for a null or zero sem. No NUL.
char* sem_to_text(const uint32_t* sem, char* out);
char* set_semantics(char* out, const uint32_t* sem);
// "$", "." and "&" with the number of the record's "&" code; no NUL.
char* gram_prefix_to_text(const gram_rec* gram, char* out);
// Renders gram as code text for the category's group, closed by a NUL; out needs
// kGramTextSize bytes. sem may be null. Returns out.
char* set_crgram(int16_t cat, const gram_rec* gram, const uint32_t* sem, char* out);

}  // namespace pexora
