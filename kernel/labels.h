// Semantic label tables: one entry a label, each label one bit of a 32-bit mask; skipping
// label prefixes in translation texts and moving a labelled sense to the front.
#pragma once
#include <cstdint>

namespace pexora {

struct app_state;
struct in_word;
struct QUE;

inline constexpr int kLabelTableEntries = 33;

struct lab_entry {
  uint8_t used;
  uint8_t number;
  uint32_t mask;
  int32_t use_count;
  char text[9];
};

// A table holds at most this many labels, in entries 1 to its count; entry 0 stays unused.
inline constexpr int kMaxLabels = 32;
// The longest label text.
inline constexpr int kMaxLabelLength = 8;

// Finds text in table 0 (the run's) or 1 (the sentence's) and raises its use count, or,
// unless find_only, adds it. Returns the label's number, or 0 when it is not there and
// was not added. A text longer than kMaxLabelLength is no label and gives 0.
int16_t lab_find_add(app_state* engine, int16_t table, const char* text, uint32_t mask, int16_t find_only);
// The number of the first entry from position start (0: all) whose mask shares a bit with
// mask, or 0.
int16_t lab_find_by_mask(app_state* engine, int16_t table, int16_t start, uint32_t mask);
// The number of a known label, or 0; never adds.
int16_t lab_number_of(app_state* engine, int16_t table, const char* text);
// The mask of a label through both tables; 0 for a null or one-character text.
uint32_t GetLabMask(app_state* engine, const char* text, int16_t find_only);
// Tests text against the subject name lists of the settings: 1 or 0.
int16_t lab_subject_match(app_state* engine, const char* text);
// Through kernel_engine: the number of labels in a table; srt_tab also sorts it by use
// count, larger first, numbers and masks staying with their entries.
int16_t print_tab(int16_t table);
int16_t srt_tab(int16_t table);

// Move w's translation cursor past the label prefixes at its start: Cyrillic labels
// (skipsem) or Latin ones (skipsemr), their masks ORed into *mask when mask is given and
// labels are in use. Return the new cursor.
char* skipsem(app_state* engine, in_word* w, uint32_t* mask, int16_t find_only);
char* skipsemr(app_state* engine, in_word* w, uint32_t* mask, int16_t find_only);
// The same on a text: the position after its label prefixes.
const char* skipsems(app_state* engine, const char* text, uint32_t* mask, int16_t find_only);
char* skipsems(app_state* engine, char* text, uint32_t* mask, int16_t find_only);
const char* skipsemsr(app_state* engine, const char* text, uint32_t* mask, int16_t find_only);
char* skipsemsr(app_state* engine, char* text, uint32_t* mask, int16_t find_only);

// Through kernel_engine: the position of the first known label prefix in text (sentence
// table first, each table in entry order), or text itself.
const char* sem_parse(const char* text);
char* sem_parse(char* text);

// Moves the sense section that starts at p, inside w's translation, to the front of the
// translation; the rest follows without its leading labels. Returns 0.
int16_t get_sem1(app_state* engine, char* p, in_word* w);
int16_t get_sem1r(app_state* engine, char* p, in_word* w);

// ORs the label masks of the sentence's labelled words into *mask when they give context.
void SetWordLabelMask(QUE* q, uint32_t* mask);

}  // namespace pexora
