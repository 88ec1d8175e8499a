// Word records: the record of one token of a sentence, its makers and releasers, and the
// sentence view (word array plus category string) with the operations that reorder words.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/grammar.h"
#include "kernel/queue.h"

namespace pexora {

struct app_state;

inline constexpr int kSrcSize = 80;      // in_word.src: 79 characters and a NUL
inline constexpr int kTrTextSize = 255;  // in_word.tr_text: 254 characters and a NUL
inline constexpr int kSynSize = 9;
inline constexpr int kPrefSrcSize = 40;
inline constexpr int kPrefTrSize = 60;
inline constexpr int kPendingSize = 8;
inline constexpr int kModelCount = 30;    // records of an in_word.models array
inline constexpr int kVariantCount = 11;  // entries of an in_word.variants array
inline constexpr int kVariantTexts = 10;  // the last entry stays empty as the end mark
// The sentence view holds at most this many entries; its arrays need one more.
inline constexpr int kViewEntries = 512;
inline constexpr int kViewSize = kViewEntries + 1;

struct word_model {
  char pattern[80];
  char action[255];
};

struct tr_variant {
  uint8_t present;
  uint8_t cls;
  uint8_t wflag;
  char* text;
  uint32_t mask;
};

// A token of the sentence: word, number, verbatim text, punctuation or boundary. The
// queue head comes first, so a record passes as a que_node and comes back by static_cast.
// The record owns alts (each alternative and its alt_text), alt_text, inf, lemma, models,
// the nodes of cands, variants and its first ten texts, long_src; subque's records are released by
// whoever dissolves the group; link_word and tr_cur own nothing.
struct in_word : que_node {
  uint8_t state;
  uint8_t cat;
  uint8_t dlm_attr;
  uint8_t seg_cat;
  uint8_t seg_kind;
  uint8_t kind;  // 'W' word, 'D' delimiter
  uint8_t link;
  int16_t pos;
  QUE subque;
  in_word* link_word;
  char* lemma;
  char src[kSrcSize];
  uint8_t wflags;
  uint8_t link2;
  uint8_t vmark;
  uint8_t scat;
  uint8_t ecat;
  uint8_t rcat;
  gram_rec egram;
  gram_rec rgram;
  uint32_t sem[2];
  uint8_t number;
  uint8_t tense;
  uint8_t person;
  uint8_t tf;
  uint8_t cases;
  uint8_t gender;
  uint8_t mood;
  uint8_t vflag;
  uint8_t hflag;
  char amp_code[2];
  int16_t paradigm;
  int16_t srclen;
  uint8_t alt_count;
  uint8_t variant;
  uint8_t has_alts;
  char* alt_text;
  char* inf;
  unsigned char syn[kSynSize];
  in_word* alts;
  QUE cands;  // nodes begin with a que_node and are one block each with their text
  uint8_t model_count;
  word_model* models;
  char* tr_cur;
  char tr_text[kTrTextSize];
  uint32_t label_mask;
  tr_variant* variants;
  char pref_src[kPrefSrcSize];
  char pref_tr[kPrefTrSize];
  char pending[kPendingSize];
  // The tokeniser counted the record as a word of its sentence: the statistics count it
  // as found or unknown, and no other record.
  uint8_t counted;
  // The whole source text of a token too long for src, which holds its first 79
  // characters; null for every shorter one. Owned, and written out in place of src.
  char* long_src;
};

inline in_word* next_word(const in_word* w) { return static_cast<in_word*>(w->next); }

// Makers. Each returns a zeroed record with kind, categories and cursor set, or null when
// memory is short (nothing is queued then); q may be null, and the record is then left
// unqueued.
in_word* enque_dlm(QUE* q, unsigned char ch, unsigned char attr);
// For cat '?', '#' or 'H' text is the source word (79 characters or more make a '#' cut
// at 79, its whole text kept in long_src); for any other category it is the translation, cut at 254. A null
// text gives a record that is not queued.
in_word* enque_word(QUE* q, unsigned char cat, const char* text);
// A copy of w carrying text as its translation, its label prefixes skipped; not queued.
// The copy shares w's subque, cands and inf and owns nothing of w's: it is released only
// through w's alts list (free_wrd or free_mm of w), never by free_wrd of its own.
in_word* enque_word2(app_state* engine, const in_word* w, const char* text, int16_t variant);
in_word* enque_word2r(app_state* engine, const in_word* w, const char* text, int16_t variant);
int16_t in_wordlex();

// Releasers; each accepts null owned pointers and leaves every released pointer null.
void free_wrd(in_word* w);  // everything w owns, not w itself
// w itself, once free_wrd has released what it owns (a record may also go to std::free).
void free_record(in_word* w);
// How many records have been made and released so far: while it stays the same, a record
// address that was seen still names the record that was seen there.
uint64_t record_turnover();
void clrwque(in_word* w);  // models, the nodes of cands, lemma
void clrmque(QUE* q);      // the models of every record of q
void free_mm(in_word* w);  // the alts list and alt_text
void clrque(QUE* q);       // frees the records of q, nothing they own; empties q
void clrtrans(QUE* q);     // free_wrd and free of every record; empties q

// The owned texts of a record, each replaced by a copy or released in one place. A copy
// that cannot be made for want of memory leaves the field null.
void set_lemma(in_word* w, const char* text);  // a copy of text; null for null
void free_lemma(in_word* w);
// The first length bytes of text as the information text.
void set_inf(in_word* w, const char* text, std::size_t length);
// A copy of text as the variant's text; null for null.
void set_variant_text(tr_variant* v, const char* text);

// The sentence view: words and cats need kViewSize entries. Records of blank category
// are dropped from q and released with their group members; the view ends with a null
// pointer and a NUL. Returns the number of entries (at most kViewEntries).
int16_t copysynw(QUE* q, in_word** words, unsigned char* cats);
// Empties the view from entry `from` to its end (kViewSize entries of each).
void clear_view_from(in_word** words, unsigned char* cats, int from);

// The reorders take the queue that holds the records so that its tail stays the last
// record; with a null q the records are relinked and no tail is kept.
// Exchanges the queue positions of a and b given their predecessors.
void swab1(QUE* q, in_word* pa, in_word* a, in_word* pb, in_word* b);
// Exchanges view positions i and j in the queue, words and cats (0 < i, j < len, len the
// length of cats); the view is not rebuilt. Returns len.
int16_t change_wrd(QUE* q, in_word** words, unsigned char* cats, int16_t i, int16_t j);
// Exchanges the n-word segments at i and j (i < j, not overlapping); n = 1 is change_wrd.
// For n > 1 the view is rebuilt in any case and its count returned.
int16_t change_seg(QUE* q, in_word** words, unsigned char* cats, int16_t i, int16_t j, int16_t n);
// Links w before view position i (1 < i < len) and rebuilds the view. insert_wrd takes
// ownership of w on every path: a record it refuses is released (free_wrd) and freed.
// Returns the view's count.
int16_t insert_wrd(QUE* q, in_word** words, unsigned char* cats, in_word* w, int16_t i);
// Moves the n-word segment at from before the word at position to and rebuilds the view;
// a target inside the segment or right after it moves nothing. Returns the view's count.
int16_t move_seg(QUE* q, in_word** words, unsigned char* cats, int16_t to, int16_t from, int16_t n);

// The AND of the first semantic words of a and b; 0 when either is null.
uint32_t wrdsemcmp(const in_word* a, const in_word* b);

// What the engine's steps give a record to own, released with it by free_wrd and clrwque:
// w's model array (kModelCount zeroed models) and variant array (kVariantCount zeroed
// variants), made when it has none: false when it cannot be made.
bool give_models(in_word* w);
bool give_variants(in_word* w);
// A zeroed block of size bytes, which begins with the que_node (size is at least that),
// appended to w's candidates; null, with nothing appended, when it cannot be made.
void* add_candidate(in_word* w, std::size_t size);

// Debug dumps: kept for their callers, they write and change nothing.
void wrque(QUE* q);
void wnprintf(const char* format, ...);
void wrsegs(QUE* q);

}  // namespace pexora
