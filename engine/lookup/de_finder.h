// The German-side finder of the engine object: endings and flexions, participles, the
// "zu" split behind a listed prefix, unknown words, accent folding, the grammar attach
// and the application of matched word combinations. Its tables are in endings.cpp, the
// morphology in de_morphology.cpp, the combinations in de_combinations.cpp.
#pragma once
#include <cstdint>

#include "engine/lookup/finder.h"
#include "kernel/word_lists.h"

namespace pexora {

// A row of the ending table: its endings (alternatives separated by blanks), the category
// letter followed by digits for tense, number and cases, a second code and the row's code.
struct ending_row {
  const char* endings;
  const char* category;
  const char* code2;  // empty in every row
  int16_t code;
};
inline constexpr int ending_table_rows = 15;
// Tried in order; the first row with a matching ending wins.
extern const ending_row ending_table[ending_table_rows];

// A flexion list: the rest of a headword after the stem that an ending category allows.
inline constexpr int16_t kAnyEndingCode = -1;
inline constexpr int kFlexionItemLimit = 9;
struct flexion_list {
  const char* categories;                    // the ending categories the row serves
  int16_t code;                              // the ending code it needs, or kAnyEndingCode
  const char* items[kFlexionItemLimit + 1];  // closed by null
};
inline constexpr int flexion_list_rows = 11;
// Tried in order, so a row for one code stands before the row for the other codes.
extern const flexion_list flexion_lists[flexion_list_rows];

// The infinitive particle, the participle prefix, the two infinitive endings and the
// first letter tested against a flexion.
inline constexpr int prefix_affix_rows = 5;
extern const char* const prefix_affixes[prefix_affix_rows];

// Stem ends after which a verb form in "en" keeps its "e".
inline constexpr int stem_cluster_rows = 7;
extern const char* const stem_clusters[stem_cluster_rows];

// The prefix list the finder loads from the dictionary directory when it opens.
inline constexpr const char* kPrefixListName = "prefde.pre";

class CDeFinder : public CFinder {
 public:
  CDeFinder();
  ~CDeFinder() override;

  // Opens the base finder and loads the prefix list; 0, with the finder closed, when
  // either fails.
  int16_t OpenFinder(app_state* engine) override;
  void DefUnknownWord(in_word* w) override;
  // 0 (exact search) after a restored participle, else 1 (prefix search).
  int16_t SetDicMode() override;
  // 0 for the particle of a "zu" split.
  int16_t ContinueSearchAfterMorphAnalys(in_word* w) override;
  // Copies from into to with "e" for every byte 0x82; the number of such bytes.
  int16_t ConvertAccent(const char* from, char* to) override;
  // Strips an ending from word in place (x is not read); null when the word was split
  // or its stem would be too short. word needs room for one more character.
  char* MorphAnalys(char* word, int16_t len, in_word* w, char* x) override;
  uint8_t MorphCorr(uint8_t dic_cat, uint8_t end_cat, in_word* w, const char* headword) override;
  void MorphCorr1(uint8_t cat, int16_t accent_count, in_word* w) override;
  uint8_t WcMorphCorr(uint8_t cat, in_word* w, uint8_t other, uint8_t a, uint8_t b, uint8_t c) override;
  int16_t IsSynMorphOk(uint8_t dic_cat, uint8_t end_cat) override;
  // -1 no; 0 or 2 the headword is the stem; 3 the stem plus a listed flexion.
  int16_t WordMorphFlexFound(uint8_t end_cat, const char* body, const char* rest, const char* stem) override;
  // to holds kTrTextSize bytes; text and to may overlap.
  void XLiterate(const char* text, char* to, const char* source) override;
  char* GetGram(char* text, in_word* w, int16_t cat, int16_t again) override;
  // Applies a matched combination line: merges the matched words into w, or gives each
  // of them a part of the translation (adding records for parts left over). *last is the
  // record before w on entry and the last record placed on return; the result is where
  // the sentence walk goes on (the gap word when it was linked in again).
  in_word* HandleWc(char* text, in_word* w, in_word** last, in_word* end_word, in_word* gap,
                    int16_t look_up_mode, QUE* queue = nullptr) override;

  CListFile* GetPrefixList() { return &prefix_list; }
  // The word's last character when it ends in one of the stem clusters, else 0.
  uint8_t EndsWithStemCluster(const char* word);
  // Turns "ge" + stem into the infinitive in place (word needs room for two more
  // characters); 1 when it did, else 0.
  int16_t RestoreGeParticiple(char* word);

  CListFile prefix_list;
  int16_t prefix_len;
  tagLIST_ITEM* prefix_item;

 private:
  bool BeginsZuForm(const char* word, const in_word* w);
  char* SplitZuForm(char* word, in_word* w);
  const ending_row* MatchEnding(const char* word, int16_t length);
};

}  // namespace pexora
