// The dictionary look-up driver: finds the article of every word of a sentence, matches
// and applies word combinations, and offers language finders the hooks of the look-up.
#pragma once
#include <cstdint>

#include "engine/engine_binding.h"
#include "kernel/queue.h"
#include "kernel/word_lists.h"

namespace pexora {

struct app_state;
struct engine_settings;
struct dic_system;
struct dic_handler;
struct in_word;

inline constexpr int kEntryBufSize = 336;  // an article line and its NUL
inline constexpr int kWordBufSize = 591;   // a look-up key and its NUL
inline constexpr int kWorkBufSize = 3100;
inline constexpr int kLookUpKeySize = 80;  // the key of one word: 79 characters
inline constexpr int kEndingSize = 31;
inline constexpr int kCandidateTextSize = 255;  // the best candidate of the second pass

// A combination candidate of a word: a node of the word's cands queue, one block with its
// text, which follows the node.
struct wc_candidate {
  que_node head;
  uint8_t category;
};
inline char* wc_candidate_text(wc_candidate* c) { return reinterpret_cast<char*>(c + 1); }

class CFinder : public virtual engine_binding {
 public:
  // language is kept for the comparisons; null gives an empty code.
  explicit CFinder(const char* language);
  virtual ~CFinder();
  CFinder(const CFinder&) = delete;
  CFinder& operator=(const CFinder&) = delete;

  // Binds to the application object and opens the buffers: 1 when open, 0 for a null
  // application object.
  virtual int16_t OpenFinder(app_state* engine);
  // Closes the buffers; safe on a finder that is not open.
  virtual void CloseFinder();
  virtual int16_t IsValidWordBegin(const char* text);
  // 0 when equal, case ignored.
  virtual int16_t stricmp(const char* a, const char* b);
  virtual void DefUnknownWord(in_word* w);
  virtual int16_t SetDicMode();
  virtual int16_t ContinueSearchAfterMorphAnalys(in_word* w);
  // Filter of the combination search: 1 lets it go on.
  virtual int16_t DefineFindWc(const char* text, uint8_t cat, int16_t res);
  virtual void SetDicQue();
  virtual char* StrLwr(char* text);
  // The base form of an article body, or null; moves *cursor to the lemma text.
  virtual char* GetSource(char* body, char** cursor, int16_t keep);
  virtual void SetAccent(int16_t value);
  virtual int16_t GetAccent();
  // Copies from into to (from null: an empty text; to null: nothing); the number of
  // folded accented letters.
  virtual int16_t ConvertAccent(const char* from, char* to);
  virtual char* ContrAnalys(char* text, int16_t len, in_word* w);
  virtual char* MorphAnalys(char* word, int16_t len, in_word* w, char* x);
  virtual void MorphMerge(uint8_t cat, in_word* a, in_word* b);
  virtual uint8_t MorphCorr(uint8_t dic_cat, uint8_t end_cat, in_word* w, const char* headword);
  virtual void MorphCorr1(uint8_t cat, int16_t accent, in_word* w);
  virtual uint8_t WcMorphCorr(uint8_t cat, in_word* w, uint8_t other, uint8_t a, uint8_t b, uint8_t c);
  virtual int16_t IsSynMorphOk(uint8_t dic_cat, uint8_t end_cat);
  virtual int16_t WordMorphFlexFound(uint8_t end_cat, const char* body, const char* rest, const char* stem);
  virtual void PrefAnalysCorr(const char* prefix, in_word* w);
  // Cuts a listed prefix off key and w; the prefix word when one was cut, else null.
  virtual const char* PrefAnalys(char* key, in_word* w);
  virtual void XLiterate(const char* text, char* to, const char* source);
  // Attaches the grammar and translation of an article body; the position after the
  // grammar.
  virtual char* GetGram(char* text, in_word* w, int16_t cat, int16_t again);
  // Applies a matched combination line; the record at which the walk goes on.
  // queue is the sentence that w belongs to; null means the sentence queue.
  virtual in_word* HandleWc(char* text, in_word* w, in_word** last, in_word* end_word, in_word* gap,
                            int16_t mode, QUE* queue = nullptr);
  // Chooses the longest combination among the lines from entry on that begin with key
  // ("word ", keylen long) and applies it; null when none matched.
  virtual in_word* FindWordComb(char* entry, char* key, int16_t keylen, char* entry_buf, in_word* w,
                                in_word** last, const char* marker, int16_t mode, QUE* queue = nullptr);
  // Keeps a line that did not match as a model or a candidate of w: 0 when nothing could
  // be kept for a delimiter, an empty text or lack of memory, else 1.
  virtual int16_t GetModel(in_word* w, const char* rest);
  // Matches the rest of a headword against the words after first (by written form, or
  // also by lemma); the last matched word or null, the gap word in *gap.
  virtual in_word* FindWc(in_word* first, const char* rest, in_word** gap);
  virtual in_word* FindWcw(in_word* first, const char* rest, in_word** gap);
  // Looks w up; *last receives the last record consumed, and the result is the record
  // at which the sentence walk goes on.
  virtual in_word* FindWord(int16_t mode, in_word* w, in_word** last);
  // The first pass over a sentence: numbers its records and looks its words up. A null
  // queue means the sentence queue. Always 1.
  virtual int16_t FindWords(int16_t mode, QUE* queue);
  // The second combination pass, for one word and over a sentence, as above.
  virtual in_word* FindWordw(int16_t mode, in_word* w, in_word** last);
  virtual int16_t FindWordsw(int16_t mode, QUE* queue);
  // FindWord and FindWordw on a word of the given sentence queue, which the look-up
  // relinks when it splits or merges words; the passes call these with their queue.
  in_word* LookUpWord(QUE* sentence, int16_t mode, in_word* w, in_word** last);
  in_word* CombineWord(QUE* sentence, int16_t mode, in_word* w, in_word** last);
  // to = the rest of b after the common prefix, "*", the rest of a; returns to.
  virtual char* strflx(const char* a, const char* b, char* to);
  // 1 when pattern ("?" any character, "&" a character of letters) matches a prefix of
  // text.
  virtual int16_t lexcmp(const char* text, const char* pattern, const char* letters);

  dic_handler* GetCurrentDicHandler() const { return current_dic; }
  void SetCurrentDicHandler(dic_handler* h) { current_dic = h; }

  int16_t opened;
  char language[5];
  CStrLex lexer;
  dic_handler* current_dic;
  char* entry_buf[3];
  char* word_buf[3];
  char* work_buf;
  QUE* dic_queue;
  int16_t mode;  // the mode of the current look-up call
  int16_t accent;
  int16_t ending_class;
  int16_t ending_code;
  const char* ending_gram;
  const char* ending_gram2;
  const char* flexion;
  char ending[kEndingSize];
  int16_t ending_len;
  // Whether the last FindWordComb applied a combination: its result alone cannot tell, since
  // a combination that ends the sentence leaves no record to go on with.
  int16_t wc_applied = 0;

 private:
  // What entry_buf, word_buf and work_buf point to while the finder is open.
  struct buffers {
    char entry[3][kEntryBufSize];
    char word[3][kWordBufSize];
    char work[kWorkBufSize];
  } buffers_ = {};
};

}  // namespace pexora
