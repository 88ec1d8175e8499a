// The two phrase groupings of the English parser, which turn the sentence queue into a
// queue of segment heads viewed one entry per phrase, and the ungrouping that undoes them.

#include "engine/parser/parser.h"
#include "kernel/bits.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// The word classes that build phrases in the first and in the second grouping.
constexpr char kPhraseClasses[] =
    "TNAOIH#?SRrPi$\x89"
    "-/&%Qath";
constexpr char kPhraseClasses2[] =
    "TNAOIH#?SRrPi${\x89"
    "-/&Q%ath";

// A missing record (the sentence's last has no successor) has no category.
unsigned char cat_of(const in_word* w) { return w != nullptr ? w->cat : 0; }

bool phrase_kind(unsigned char kind) { return is_one_of(kind, "WwKk"); }

// The kind of a segment opened by a quotation mark or a determiner.
unsigned char quote_kind(const in_word* next) { return is_one_of(cat_of(next), "N#?AOT") ? 'W' : 'D'; }

// Clears every link word that points at dead, in q's records, their alternatives and
// their groups.
void forget_links(QUE* q, const in_word* dead) {
  for (que_node* n = q->head; n != nullptr; n = n->next) {
    auto* r = static_cast<in_word*>(n);
    if (r->link_word == dead) r->link_word = nullptr;
    for (in_word* a = r->alts; a != nullptr; a = a->alts) {
      if (a->link_word == dead) a->link_word = nullptr;
    }
    forget_links(&r->subque, dead);
  }
}

// One grouping pass: the queue being taken apart, the queue of heads being built, the view.
class grouping {
 public:
  grouping(CParser& parser, QUE* q, in_word** arr, unsigned char* cs)
      : parser_(parser), q_(q), arr_(arr), cs_(cs) {
    initque(&heads_);
  }

  // Takes the opening boundary as the boundary segment; false (nothing changed) for an
  // empty sentence.
  bool Start() {
    parser_.count_b = 0;
    if (q_ == nullptr || arr_ == nullptr || cs_ == nullptr) return false;
    auto* first = static_cast<in_word*>(q_->head);
    if (first == nullptr) return false;
    const in_word* second = next_word(first);
    if (second == nullptr || (second->cat == '*' && second->dlm_attr == '*')) return false;
    deque(q_);
    first->seg_cat = first->cat;
    first->seg_kind = '*';
    arr_[0] = first;
    cs_[0] = '*';
    // Members the boundary already holds stay with it rather than being lost.
    enque(&heads_, first);
    head_ = first;
    prev_ = first;
    return true;
  }

  // The next record to place and its successor; null when all are placed.
  in_word* Take() {
    auto* rec = static_cast<in_word*>(deque(q_));
    next_ = rec != nullptr ? static_cast<in_word*>(q_->head) : nullptr;
    return rec;
  }

  // Whether another segment would pass the view's 512 entries.
  bool Full() const { return parser_.count_b + 1 >= kViewEntries; }

  // Opens a segment headed by rec; false, with nothing changed, when the view is full.
  bool Open(in_word* rec, unsigned char kind) {
    if (Full()) return false;
    ++parser_.count_b;
    enque(&heads_, rec);
    head_ = rec;
    arr_[parser_.count_b] = rec;
    rec->seg_cat = rec->cat;
    cs_[parser_.count_b] = rec->cat;
    rec->seg_kind = kind;
    prepositions = 0;
    coordinations = 0;
    return true;
  }

  void Join(in_word* rec) { enque(&head_->subque, rec); }

  void SetHeadCategory(unsigned char c) {
    head_->cat = c;
    cs_[parser_.count_b] = c;
  }

  // Releases a record that leaves the sentence, with any group it holds.
  void Release(in_word* rec) {
    forget_links(&heads_, rec);
    forget_links(q_, rec);
    while (auto* m = static_cast<in_word*>(deque(&rec->subque))) Release(m);
    free_wrd(rec);
    free_record(rec);
  }

  // Ends the pass: rec (unless null) and the records not yet placed stay behind the
  // heads, outside the view; the queue becomes the queue of heads. Returns the count.
  int16_t Finish(in_word* rec) {
    if (rec != nullptr) enque(&heads_, rec);
    while (que_node* n = deque(q_)) enque(&heads_, n);
    *q_ = heads_;
    const int16_t n = ++parser_.count_b;
    // Nothing of an earlier, longer view stays behind the end of this one.
    parser_.ClearViewTail(arr_, cs_, n);
    return n;
  }

  int16_t count() const { return parser_.count_b; }
  in_word* head() const { return head_; }
  in_word* prev() const { return prev_; }
  void set_prev(in_word* w) { prev_ = w; }
  in_word* next() const { return next_; }

  int prepositions = 0;
  int coordinations = 0;

 private:
  CParser& parser_;
  QUE* q_;
  in_word** arr_;
  unsigned char* cs_;
  QUE heads_;
  in_word* head_ = nullptr;
  in_word* prev_ = nullptr;
  in_word* next_ = nullptr;
};

// Joins rec to the current segment when joins holds; otherwise opens a segment for it of
// the kind a quotation mark or a determiner opens. False when the view has no room.
bool join_or_open_quoted(grouping& g, in_word* rec, bool joins) {
  if (joins) {
    g.Join(rec);
    return true;
  }
  return g.Open(rec, quote_kind(g.next()));
}

// Whether rec, before any segment is open, stays with the boundary in the first grouping.
bool joins_boundary_first(const in_word* rec, unsigned char nc) {
  const unsigned char x = rec->cat;
  return (x == 'D' && (rec->egram.letter & bit(18)) == 0) || is_one_of(x, ",C){/") ||
         (x == 'H' && is_one_of(nc, ".)")) || (x == '#' && is_one_of(nc, "/)}"));
}

// Whether the phrase word rec joins the current segment in the first grouping.
bool joins_phrase_first(const grouping& g, const in_word* rec) {
  const unsigned char x = rec->cat;
  const in_word* h = g.head();
  const in_word* pv = g.prev();
  const unsigned char pc = pv->cat;
  return phrase_kind(h->seg_kind) && (x != 'P' || (rec->tf != 0 && h->cat != 'A')) &&
         (x != 'T' || is_one_of(pc, "PI&") || pv->scat == 'G') && (x != 'H' || pc != 'N') &&
         (x != 'Q' || pc == 'P') && (x != 'R' || pc == '&') && (x != 'S' || pc == 'P') &&
         (x != 'O' || pc != 'N' || pv->scat == 'G' || rec->link == '%') && (pc != 'R' || x == '&') &&
         (x != 'A' || pc != 'N' || h->cat != 'P' || g.count() >= 3);
}

// What a phrase word of class x that joins the segment makes of its head in the first
// grouping.
void mark_joined_head_first(grouping& g, unsigned char x) {
  in_word* h = g.head();
  if (is_one_of(x, "Ph&") || is_one_of(h->cat, "PNtW") || h->seg_kind == 'K' || h->seg_kind == 'w') {
    if (x == 'P' && h->seg_kind != 'k' && h->cat != 'O') {
      h->seg_kind = 'w';
    } else if (x == '&' && h->cat == 'N') {
      g.SetHeadCategory('W');
    }
  } else {
    g.SetHeadCategory(x);
  }
}

// Places a word of the first grouping's phrase classes.
bool place_phrase_word_first(grouping& g, in_word* rec) {
  const unsigned char x = rec->cat;
  if (joins_phrase_first(g, rec)) {
    mark_joined_head_first(g, x);
    g.Join(rec);
  } else if (!g.Open(rec, x == '&' && g.prev()->cat != 'R' ? '&' : 'W')) {
    return false;
  }
  g.set_prev(rec);
  in_word* h = g.head();
  if (x == 'I' || x == 'H') h->seg_kind = 'K';
  if (x == 'O' && rec->tf != 0) h->seg_kind = 'k';
  if (x == 'N' && h->seg_kind != 'w') h->link_word = rec;
  return true;
}

// Whether a determiner or a "K" word rec joins the current segment in the first grouping.
bool joins_determiner_first(const grouping& g, const in_word* rec) {
  const in_word* h = g.head();
  return is_one_of(h->seg_kind, "KWw") && h->cat != 'R' && (rec->egram.letter & bit(18)) == 0 &&
         (rec->egram.feat7 & bit(8)) == 0 && cat_of(g.next()) != 'V' &&
         (rec->sem[0] & (bit(11) | bit(9))) == 0;
}

// Places a comma or a conjunction that follows the first segment, in the first grouping.
bool place_comma_first(grouping& g, in_word* rec) {
  const unsigned char x = rec->cat;
  const unsigned char nc = cat_of(g.next());
  in_word* h = g.head();
  g.set_prev(rec);
  if (is_one_of(h->cat, "NWI?#A") && !is_one_of(nc, "EeFGJDSQTsLgP") && rec->link != '=') {
    if (nc == 'Z') g.next()->cat = 'N';
    rec->cat = '&';
    g.SetHeadCategory('W');
    g.Join(rec);
    return true;
  }
  if (h->cat == 'P' && x == 'C') {
    rec->cat = '&';
    g.Join(rec);
    return true;
  }
  return g.Open(rec, x);
}

// Places rec by the rules of the first grouping; false when it needs a segment that the
// view has no room for.
bool place_first(grouping& g, in_word* rec) {
  const unsigned char x = rec->cat;
  const in_word* h = g.head();
  if (g.count() == 0 && joins_boundary_first(rec, cat_of(g.next()))) {
    g.Join(rec);
    return true;
  }
  if (is_one_of(x, kPhraseClasses)) return place_phrase_word_first(g, rec);
  if (x == '"' || x == '\'')
    return join_or_open_quoted(g, rec, is_one_of(h->seg_kind, "KWw") && h->cat != 'S');
  if (x == 'D' || x == 'K') return join_or_open_quoted(g, rec, joins_determiner_first(g, rec));
  if (g.count() == 1 && (x == 'C' || x == ',')) return place_comma_first(g, rec);
  if (x == 'w' || x == 'c' || (x == '{' && h->cat != 'G') || x == '}' || (x == 'M' && g.prev()->cat == '&')) {
    g.Join(rec);
    return true;
  }
  if (x == '*' && rec->dlm_attr == '*') return g.Open(rec, '*');
  if (!g.Open(rec, x)) return false;
  if (x == 'Z') rec->link_word = rec;
  return true;
}

// Whether rec, before any segment is open, stays with the boundary in the second grouping.
bool joins_boundary_second(unsigned char x, unsigned char nc) {
  return is_one_of(x, "D,C)/") || (x == 'H' && is_one_of(nc, ".)")) || (x == '#' && is_one_of(nc, "/)"));
}

// Whether the phrase word rec joins the current segment in the second grouping.
bool joins_phrase_second(const grouping& g, const in_word* rec) {
  const unsigned char x = rec->cat;
  const unsigned char nc = cat_of(g.next());
  const in_word* h = g.head();
  const in_word* pv = g.prev();
  const unsigned char pc = pv->cat;
  return phrase_kind(h->seg_kind) && (x != 'P' || (rec->tf != 0 && h->cat != 'A' && nc != 'M')) &&
         (x != 'T' || is_one_of(pc, "PI&") || pv->scat == 'G') && (x != 'Q' || pc == 'P') &&
         (x != 'R' || pc == '&') && (x != 'H' || pc != 'N') &&
         (x != 'S' || is_one_of(pc, "T&P") || is_one_of(h->cat, "TO")) &&
         (x != 'O' || pc != 'N' || pv->scat == 'G' || rec->link == '%') &&
         (x != 'a' || pc != 'N' || pv->scat == 'G') && (x != 'A' || pc != 'N' || nc != 'N');
}

// The head's link word after an adjective or a noun rec joins it: the first of them that
// the head has no better one for.
void note_link_word_second(in_word* h, in_word* rec) {
  const unsigned char x = rec->cat;
  if (x == 'A' && h->cat != 'N' && h->cat != 'W') {
    if (h->link_word == nullptr || !is_one_of(h->link_word->cat, "AN")) h->link_word = rec;
  } else if (x == 'N' && h->cat != 'W') {
    if (h->link_word == nullptr || h->link_word->cat != 'N') h->link_word = rec;
  }
}

// What a phrase word of class x that joins the segment makes of its head in the second
// grouping, with the counts of prepositions and coordinations it keeps.
void mark_joined_head_second(grouping& g, unsigned char x) {
  in_word* h = g.head();
  if (is_one_of(x, "Ph&") || is_one_of(h->cat, "PNtW") || h->seg_kind == 'K' || h->seg_kind == 'w') {
    if (x == 'P') {
      ++g.prepositions;
      if (h->seg_kind != 'k' && h->cat != 'O') h->seg_kind = 'w';
    } else if (x == '&') {
      if (h->cat == 'N' || h->cat == 'R') {
        ++g.coordinations;
        if (h->seg_kind == 'W') h->mood = 1;
        if (h->mood != 0) g.SetHeadCategory('W');
      }
      if (h->cat == 'P' && g.prev()->cat != 'A' && cat_of(g.next()) != 'C' && h->mood == 0) h->mood = 1;
    } else if (x == 'R') {
      h->seg_kind = 'R';
    }
  } else {
    g.SetHeadCategory(x);
  }
  if (h->cat == 'N' && g.coordinations != 0 && g.prepositions > 1) g.SetHeadCategory('W');
}

// Places a word of the second grouping's phrase classes.
bool place_phrase_word_second(grouping& g, in_word* rec) {
  const unsigned char x = rec->cat;
  in_word* next = g.next();
  const unsigned char nc = cat_of(next);
  if (x == 'P' && rec->link == 'w' && nc == 's') {
    // The preposition leaves the sentence; nothing refers to it afterwards.
    g.Release(rec);
    return true;
  }
  if (x == 'N' && nc == 'P' && next->tf != 0) rec->link2 = 'p';
  if (joins_phrase_second(g, rec)) {
    note_link_word_second(g.head(), rec);
    mark_joined_head_second(g, x);
    g.Join(rec);
  } else {
    if (!g.Open(rec, x == 'S' ? 'S' : 'W')) return false;
    if (x == 'A' || x == 'N') rec->link_word = rec;
  }
  g.set_prev(rec);
  in_word* h = g.head();
  if (is_one_of(x, "IiH")) h->seg_kind = 'K';
  if (is_one_of(x, "ORS") && (rec->egram.govern & bit(21)) != 0) h->seg_kind = 'k';
  return true;
}

// Opens the segment of a word that no rule of the second grouping joins, after the change
// it makes to the current head; nothing changes when there is no room for it.
bool open_segment_second(grouping& g, in_word* rec) {
  const unsigned char x = rec->cat;
  in_word* h = g.head();
  const unsigned char pc = g.prev()->cat;
  if (g.Full()) return false;
  if (x == '*' && rec->dlm_attr == '*') {
    if (is_one_of(pc, "SO")) h->seg_kind = 'O';
    return g.Open(rec, '*');
  }
  if (is_one_of(pc, "SO") && h->seg_kind != 'k') h->seg_kind = 'O';
  unsigned char kind = x;
  if (x == 'M' && (rec->egram.govern & bit(21)) != 0) {
    kind = 'k';
  } else if (x == 'M' && cat_of(g.next()) == '&') {
    kind = 'W';
  }
  return g.Open(rec, kind);
}

// Places rec by the rules of the second grouping; false as for the first.
bool place_second(grouping& g, in_word* rec) {
  const unsigned char x = rec->cat;
  in_word* h = g.head();
  const unsigned char pc = g.prev()->cat;
  if (g.count() == 0 && joins_boundary_second(x, cat_of(g.next()))) {
    g.Join(rec);
    return true;
  }
  if (is_one_of(x, kPhraseClasses2)) return place_phrase_word_second(g, rec);
  if (x == '"' || x == '\'') return join_or_open_quoted(g, rec, is_one_of(h->seg_kind, "KWw"));
  if (x == 'D' || x == 'K') {
    if (pc == 'N' || h->cat == 'R') return g.Open(rec, x);
    g.Join(rec);
    return true;
  }
  if (is_one_of(x, "wc}")) {
    g.Join(rec);
    return true;
  }
  if (x == 'M' && pc == '&' && h->seg_kind != 'V') {
    h->seg_kind = 'M';
    g.Join(rec);
    return true;
  }
  return open_segment_second(g, rec);
}

int16_t run_grouping(CParser& parser, QUE* q, in_word** arr, unsigned char* cs,
                     bool (*place)(grouping&, in_word*)) {
  grouping g(parser, q, arr, cs);
  if (!g.Start()) return 0;
  in_word* rec = nullptr;
  while ((rec = g.Take()) != nullptr) {
    // A full view ends the pass; the records from rec on stay unviewed.
    if (!place(g, rec)) break;
  }
  return g.Finish(rec);
}

}  // namespace

int16_t CEnParser::GroupPhrases(QUE* q, in_word** arr, unsigned char* cs) {
  return run_grouping(*this, q, arr, cs, place_first);
}

int16_t CEnParser::GroupPhrases2(QUE* q, in_word** arr, unsigned char* cs) {
  return run_grouping(*this, q, arr, cs, place_second);
}

void ungroup_queue(QUE* q) {
  if (q == nullptr) return;
  que_node* n = q->head;
  while (n != nullptr) {
    auto* w = static_cast<in_word*>(n);
    que_node* after = n->next;
    w->seg_kind = 0;
    w->link_word = nullptr;
    if (w->subque.head == nullptr && w->seg_cat == ' ') {
      // A head whose segment was deleted leaves as a deleted word, members or not.
      w->cat = ' ';
      w->seg_cat = 0;
    } else if (w->subque.head != nullptr) {
      if (w->seg_cat != 0) w->cat = w->seg_cat;
      que_node* first = w->subque.head;
      que_node* last = first;
      while (last->next != nullptr) last = last->next;
      n->next = first;
      last->next = after;
      // A group at the end of the queue hands the tail to its last member.
      if (after == nullptr) q->tail = last;
      w->seg_cat = 0;
      initque(&w->subque);
    }
    n = after;
  }
}

}  // namespace pexora
