// The parser frame: the word arrays that view the sentence queue with their category
// strings, the driver of the rule passes, and the English parsers built on it.
#pragma once
#include <cstdint>

#include "kernel/queue.h"
#include "kernel/word_lists.h"

namespace pexora {

class CEngine;
struct engine_settings;
struct dic_system;
struct in_word;

// A word array has room for the largest view (512 entries and its null) and two more.
inline constexpr int kWordArraySize = 515;
inline constexpr int kCategoryStringSize = 517;
// The category that stands in for a bracket, which a pattern would read as a metacharacter.
inline constexpr unsigned char kEscapedCategory = 0xA9;

class CParser {
 public:
  // name is cut to 4 characters; null gives an empty name.
  explicit CParser(const char* name);
  virtual ~CParser();
  CParser(const CParser&) = delete;
  CParser& operator=(const CParser&) = delete;

  // A null application object leaves the parser closed and succeeds; 0 when a category
  // string cannot be allocated.
  int16_t OpenParser(CEngine* engine);
  void CloseParser();

  // Virtual slots, in slot order.
  // Stores kind and mode, runs the pre-rule pass and, only when it returns 1, rule pass
  // A, the model patterns and rule pass B.
  virtual void Parse(int16_t kind, int16_t mode);
  virtual int16_t ApplyPreRules();
  virtual int16_t ApplyQuestionRules();
  virtual int16_t ApplyRulesA();
  virtual int16_t ApplyRulesB();
  virtual int16_t ApplyModelPatterns();
  virtual int16_t Hook7();
  virtual int16_t Hook8();
  virtual int16_t Hook9(uint32_t a, uint32_t b);
  virtual void Hook10();
  // Entries 1 to count-2 of the main view whose category a pattern would misread.
  virtual void EscapeBracketCategories();
  virtual void PostGenerate();
  // Whether the line in q begins with a list mark: the index of the mark's last entry,
  // with the text position after it stored through position; 0 (position untouched) when not.
  virtual int16_t ParseBullets(QUE* q, int16_t* position);
  virtual int16_t GroupPhrasesB();
  virtual int16_t GroupPhrases(QUE* q, in_word** arr, unsigned char* cs);
  virtual int16_t FillArrayB();
  virtual int16_t FillArray(QUE* q, in_word** arr, unsigned char* cs);
  virtual int16_t GroupPhrases2B();
  virtual int16_t GroupPhrases2(QUE* q, in_word** arr, unsigned char* cs);
  virtual void UngroupQueue();
  virtual void Ungroup(QUE* q);
  // Category setters of the replacement applier; the first character of t is the new
  // category of main-view entry i.
  virtual void SetGapCategory(int16_t i, const char* t);
  virtual void BeforeSetCategory(int16_t i, const char* t);
  virtual void SetCategory(int16_t i, const char* t);
  virtual void NormalizeCategory(in_word* w);
  // Views q in arr and cs (kWordArraySize and kCategoryStringSize entries): records of
  // blank category are dropped from q, at most 512 are viewed, and the view always ends
  // with a null entry and a NUL. Stores the count in count and clears dirty.
  virtual int16_t BuildArray(QUE* q, in_word** arr, unsigned char* cs);
  virtual int16_t Rebuild();
  // Edits of a view through the queue primitives; count and count_b stay as they are.
  virtual int16_t ChangeWordsB(int16_t i, int16_t j, int16_t n);
  virtual int16_t ChangeWordsA(int16_t i, int16_t j, int16_t n);
  virtual int16_t InsertWordA(in_word* w, int16_t i);
  virtual int16_t InsertWordB(in_word* w, int16_t i);
  virtual int16_t MoveSegmentB(int16_t from, int16_t to, int16_t n);
  virtual int16_t MoveSegmentA(int16_t from, int16_t to, int16_t n);
  virtual int16_t MoveSegmentB2(int16_t from, int16_t to, int16_t n);
  virtual int16_t MoveSegmentA2(int16_t from, int16_t to, int16_t n);

  CEngine* engine;
  engine_settings* settings;
  struct dic_system* dic_system;
  int16_t opened;
  QUE* que;
  in_word* words[kWordArraySize];
  in_word* words_b[kWordArraySize];
  int16_t dirty;
  char name[5];
  CStrLex lexer;
  int16_t count;
  int16_t count_b;
  unsigned char* cats;
  unsigned char* cats_b;
  int16_t kind;
  int16_t mode;
};

class CEnParser : public CParser {
 public:
  CEnParser();
  void EscapeBracketCategories() override;
  void SetGapCategory(int16_t i, const char* t) override;
  void BeforeSetCategory(int16_t i, const char* t) override;
  void NormalizeCategory(in_word* w) override;
};

class CEnQuestionParser : public CEnParser {
 public:
  CEnQuestionParser();
  int16_t ApplyPreRules() override;
  int16_t ApplyRulesA() override;
  int16_t ApplyRulesB() override;
  int16_t ApplyModelPatterns() override;
  void PostGenerate() override;
};

// Undoes phrase grouping over the whole of q: every group's members return to the queue
// right after their head.
void ungroup_queue(QUE* q);

}  // namespace pexora
