// The parser frame: the word arrays that view the sentence queue with their category
// strings, the virtual slots of the passes, and the English parsers built on it.
#pragma once
#include <cstdint>

#include "engine/engine_binding.h"
#include "engine/pattern/pattern.h"
#include "kernel/queue.h"
#include "kernel/word_lists.h"
#include "kernel/word_record.h"

namespace pexora {

struct app_state;
struct engine_settings;
struct dic_system;
struct in_word;

// A word array has room for the largest view (512 entries and its null) and two more.
inline constexpr int kWordArraySize = 515;
inline constexpr int kCategoryStringSize = 517;
// The category that stands in for a bracket, which a pattern would read as a metacharacter.
inline constexpr unsigned char kEscapedCategory = 0xA9;

// How the rule loop matches the rows of a table: through their compiled forms (a static
// table read once, any other read at the call), or through the pattern interpreter. The
// two answer alike, which the interpreted way is there to show.
enum class rule_matching : uint8_t { compiled, interpreted };

class CParser : public virtual engine_binding {
 public:
  // name is cut to 4 characters; null gives an empty name.
  explicit CParser(const char* name);
  virtual ~CParser();
  CParser(const CParser&) = delete;
  CParser& operator=(const CParser&) = delete;

  // A null application object leaves the parser closed and succeeds. The category strings
  // are the parser's own, emptied at every open; closed, it has none. Always 1.
  int16_t OpenParser(app_state* engine);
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
  // with the text position after it stored through position; 0 (position untouched) when
  // not. The main view is left empty, since the caller frees the line's records.
  virtual int16_t ParseBullets(QUE* q, int16_t* position);
  virtual int16_t GroupPhrasesB();
  virtual int16_t GroupPhrases(QUE* q, in_word** arr, unsigned char* cs);
  virtual int16_t FillArrayB();
  virtual int16_t FillArray(QUE* q, in_word** arr, unsigned char* cs);
  virtual int16_t GroupPhrases2B();
  virtual int16_t GroupPhrases2(QUE* q, in_word** arr, unsigned char* cs);
  virtual void UngroupQueue();
  virtual void Ungroup(QUE* q);
  // The tests a pattern hands entries to (the word test, the set tests, the alternatives)
  // answer from what they are given and change nothing, so the rule loop leaves out the
  // calls whose answers cannot make a row match.
  // 1 when w's source text equals text (ASCII case ignored), or else its headword does.
  virtual int16_t MatchLiteral(const in_word* w, const char* text);
  virtual int16_t IsLetter(const char* text);
  // Category setters of the replacement applier; the first character of t is the new
  // category of main-view entry i.
  virtual void SetGapCategory(int16_t i, const char* t);
  virtual void BeforeSetCategory(int16_t i, const char* t);
  virtual void SetCategory(int16_t i, const char* t);
  // Rewrites the categories (and translations, where it says so) of entries start..end
  // by repl, a "$" in it standing for the next gap of pattern; returns dirty, set when a
  // blank was written. The records set are those of the main array.
  virtual int16_t ApplyReplacement(in_word** arr, unsigned char* cs, int16_t start, int16_t end,
                                   const char* pattern, const char* repl);
  virtual int16_t ApplyReplacementA(int16_t start, int16_t end, const char* pattern, const char* repl);
  // Whether every (some) character of text occurs in set.
  virtual int16_t AllInSet(const char* set, const char* text);
  virtual int16_t AnyInSet(const char* set, const char* text);
  // Alternatives are word texts, or labels with their ")", tried on main-array entries
  // (their link words when set). A gap satisfies them when one of its entries does.
  virtual int16_t MatchGapAlternatives(int16_t first, int16_t length,
                                       const char (*alternatives)[kAlternativeSize], int16_t n);
  virtual int16_t MatchAlternatives(int16_t i, const char (*alternatives)[kAlternativeSize], int16_t n);
  virtual int16_t MatchB(int16_t start, const char* pattern);
  // The index of the last entry that pattern matches from start, or 0: no match, a
  // malformed pattern, a match that ends at entry 0 or one that consumes no entry.
  virtual int16_t Match(in_word** arr, unsigned char* cs, int16_t start, int16_t n, const char* pattern);
  virtual int16_t MatchA(int16_t start, const char* pattern);
  virtual void NormalizeCategory(in_word* w);
  // Views q in arr and cs (kWordArraySize and kCategoryStringSize entries): records of
  // blank category are dropped from q, at most 512 are viewed, and the view always ends
  // with a null entry and a NUL. Stores the count in count and clears dirty.
  virtual int16_t BuildArray(QUE* q, in_word** arr, unsigned char* cs);
  virtual int16_t Rebuild();
  // The main view built again where only entries lo to hi may have changed since it was
  // last built and the queue's links not at all: those entries are taken again as a
  // build takes them. -1, with nothing done, when the view does not follow the queue
  // record for record, or holds a blank or a record that reads another's texts, which a
  // build would have to drop or may have to take again.
  int16_t RebuildEntries(int lo, int hi);
  // Edits of a view through the queue primitives; count and count_b stay as they are.
  virtual int16_t ChangeWordsB(int16_t i, int16_t j, int16_t n);
  virtual int16_t ChangeWordsA(int16_t i, int16_t j, int16_t n);
  // Insert w before entry i of a view. They take ownership of w on every path: a record
  // that is not inserted (no view, or insert_wrd refuses it) is released and freed.
  virtual int16_t InsertWordA(in_word* w, int16_t i);
  virtual int16_t InsertWordB(in_word* w, int16_t i);
  virtual int16_t MoveSegmentB(int16_t from, int16_t to, int16_t n);
  virtual int16_t MoveSegmentA(int16_t from, int16_t to, int16_t n);
  virtual int16_t MoveSegmentB2(int16_t from, int16_t to, int16_t n);
  virtual int16_t MoveSegmentA2(int16_t from, int16_t to, int16_t n);

  // The bullet tests over the main view of a line (see ParseBullets).
  int16_t FindBullet(int16_t* position);
  // Empties the main view: every entry null, the category string cleared, count 0.
  void ClearView();
  // Empties a view from entry `from` to its end (kViewSize entries). Of the parser's own
  // two views only the entries up to where one was last known to end are cleared.
  void ClearViewTail(in_word** arr, unsigned char* cs, int from);
  // A view was rebuilt in place with n entries (and its end mark after them).
  void ViewRebuilt(in_word** arr, unsigned char* cs, int16_t n);

  int16_t opened;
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
  rule_matching matching = rule_matching::compiled;

 private:
  // Where the main view (words, cats) and the second view (words_b, cats_b) may hold
  // entries up to: every entry from there on is empty. At first anything may be set.
  int16_t* ViewEnd(const in_word* const* arr, const unsigned char* cs);
  int16_t view_ends_[2] = {kViewSize, kViewSize};
  // What cats and cats_b point to while the parser is open.
  unsigned char category_strings_[2][kCategoryStringSize] = {};
};

class CEnParser : public CParser {
 public:
  CEnParser();
  void EscapeBracketCategories() override;
  // The two phrase groupings: q becomes a queue of segment heads, viewed in arr and cs
  // (at most 512 entries); the count is also left in count_b.
  int16_t GroupPhrases(QUE* q, in_word** arr, unsigned char* cs) override;
  int16_t GroupPhrases2(QUE* q, in_word** arr, unsigned char* cs) override;
  void SetGapCategory(int16_t i, const char* t) override;
  void BeforeSetCategory(int16_t i, const char* t) override;
  void NormalizeCategory(in_word* w) override;
};

class CEnQuestionParser : public CEnParser {
 public:
  CEnQuestionParser();
  // The pre-rule pass: 1 when it ran to its end (after the key wait) or when the third
  // table ends it so; 0 when the sentence is not to be parsed further.
  int16_t ApplyPreRules() override;
  // Rule pass A: the first word table, then over the phrase groups the question rules
  // (for a question) and the segment table, then the last word table; always 1.
  int16_t ApplyRulesA() override;
  // The question rules over the phrase groups; the rebuild flag they leave.
  int16_t ApplyQuestionRules() override;
  int16_t ApplyRulesB() override;
  int16_t ApplyModelPatterns() override;
  // After generation, over the segments of the second grouping in the second view: the
  // post tests drop a segment's translation, swap segments or move a translation.
  void PostGenerate() override;

  // The steps of the model patterns for the word at view entry i: the model chosen and
  // applied; the look-up word made the word's headword and looked up (the body of the
  // line found, or empty); the condition letter tested (and its effects made) for the
  // match ending at end; the head's category and translation, the body's when the head
  // leaves the translation to it.
  void ApplyWordModel(int16_t i);
  const char* LookUpModelWord(in_word* w, const char* lookup);
  bool ModelConditionHolds(in_word* w, int16_t end, unsigned char condition);
  void ApplyModelHead(int16_t i, const char* head, const char* body);
  void TakeModelBody(in_word* w, const char* body);
  // The end of the last pass over the words of the view: every "g" becomes "G" (then
  // Rebuild), and an upper-case "&" letter links its word to the nearest word with the
  // same letter in lower case, looking alternately left and right, and further left.
  void CapitalizeG();
  void LinkAmpLetters();
};

// Undoes phrase grouping over the whole of q: every group's members return to the queue
// right after their head.
void ungroup_queue(QUE* q);

}  // namespace pexora
