// The German finder's application of a matched word combination: the matched words merge
// into the first one, or each gets a part of the line's translation (with records added
// for parts left over), and the gap word and the tail of the line find their places.
#include <cstring>

#include "engine/lookup/de_finder.h"
#include "engine/lookup/finder_internal.h"
#include "kernel/app_state.h"
#include "kernel/support.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

constexpr uint8_t kBoundaryAttr = '*';
constexpr uint8_t kNoKeptNumber = 255;

bool is_tail_separator(uint8_t c) { return c == '/' || c == ';' || c == '\\'; }

// Category letters are ASCII; an accented capital in a translation does not end a part.
bool is_category_capital(uint8_t c) { return c >= 'A' && c <= 'Z'; }

// The category a separator gives its part: a capital or "#" itself, any other "w".
uint8_t separator_category(uint8_t c) { return is_category_capital(c) || c == '#' ? c : 'w'; }

// Past a brace or bracket group that opens at p; an open group runs to the end.
const char* skip_group(const char* p) {
  const char close = *p == '{' ? '}' : ']';
  const char* end = std::strchr(p + 1, close);
  return end != nullptr ? end + 1 : p + std::strlen(p);
}

// Cuts the part that follows the separator at sep (not NUL) into part (kEntryBufSize
// bytes, cut to fit); the position of the next separator. A "#" part runs to the next
// "#", which is passed over.
const char* cut_part(const char* sep, char* part, bool amp_ends) {
  const char* start = sep + 1;
  if (*sep == '#') {
    const char* end = std::strchr(start, '#');
    if (end == nullptr) end = start + std::strlen(start);
    copy_cut(part, kEntryBufSize, start, static_cast<std::size_t>(end - start));
    return *end == '#' ? end + 1 : end;
  }
  const char* p = start;
  while (*p != '\0') {
    const auto c = static_cast<uint8_t>(*p);
    if (is_category_capital(c) || c == ' ' || c == '~' || c == '#' || is_tail_separator(c) ||
        (amp_ends && c == '&')) {
      break;
    }
    p = c == '{' || c == '[' ? skip_group(p) : p + 1;
  }
  copy_cut(part, kEntryBufSize, start, static_cast<std::size_t>(p - start));
  return p;
}

// The record before w: the hint when it is one, else looked up in q; null when w is the
// head of q or not in it.
in_word* predecessor(QUE* q, in_word* w, in_word* hint) {
  if (hint != nullptr && hint->next == w) return hint;
  if (q == nullptr) return nullptr;
  for (que_node* n = q->head; n != nullptr; n = n->next) {
    if (n->next == w) return static_cast<in_word*>(n);
  }
  return nullptr;
}

void release(in_word* r) {
  free_wrd(r);
  free_record(r);
}

bool ends_with_apostrophe(const char* text) {
  const std::size_t n = strnlen(text, kSrcSize);
  return n != 0 && text[n - 1] == '\'';
}

// A record of the sentence between first and stop, the two included.
bool in_span(const in_word* r, const in_word* first, const in_word* stop) {
  for (const in_word* p = first; p != nullptr && p != stop; p = next_word(p)) {
    if (p == r) return true;
  }
  return false;
}

// Applying a matched line to the words from first up to stop: the merge, or the
// distribution of its parts, and where the sentence walk goes on.
class wc_apply {
 public:
  wc_apply(CDeFinder& f, QUE* q, in_word* first, in_word** last, in_word* stop, in_word* gap)
      : f_(f), q_(q), first_(first), last_(last), stop_(stop), gap_(gap) {}

  // The line's category letter (body[0]) makes the words one record.
  void Merge(char* body, uint8_t letter, int16_t look_up_mode);
  // The line ("W" or "w" at body[0]) gives each word a part of its translation.
  void Distribute(const char* body, uint8_t letter);
  // The record at which the walk goes on: the gap word when it was linked in again; a
  // gap word that found no place is released.
  in_word* Result();

 private:
  // Releases the records after keep up to stop, their source words joined to first's,
  // and links keep to stop.
  void MergeAfter(in_word* keep);
  // Links the gap word in after prev (null: at the head of q, before head); once only.
  bool LinkGap(in_word* prev, in_word* head);
  // The gap word linked in after r and numbered, or r when it was not.
  in_word* PlaceGapAfter(in_word* r);
  void Number(in_word* r) {
    r->id = static_cast<int16_t>(number_ & 0xFF);
    ++number_;
  }
  uint8_t Corrected(uint8_t cat, in_word* r) {
    return f_.WcMorphCorr(cat, r, c_first_, n_first_, n_keep_, t_keep_);
  }
  void GoTo(const char* next) {
    p_ = next;
    sep_ = static_cast<uint8_t>(*p_);
  }
  void StartDistribution(uint8_t letter);
  // The parts for the matched words; true when the words left over were merged.
  bool PartsOverWords();
  // The parts left over, as records of their own; false when memory ran short.
  bool PartsAsNewRecords();
  // The tail after a "/", ";" or backslash: more translation, or the lemma.
  void ApplyTail();

  CDeFinder& f_;
  QUE* q_;
  in_word* first_;
  in_word** last_;
  in_word* stop_;
  in_word* gap_;
  bool gap_linked_ = false;
  in_word* gap_prev_ = nullptr;

  // The distribution.
  in_word* cur_ = nullptr;   // the word that gets the next part
  const char* p_ = nullptr;  // the separator of the next part
  uint8_t sep_ = 0;
  int number_ = 0;
  uint8_t c_first_ = 0;  // the first word's category and number before the line
  uint8_t n_first_ = 0;
  uint8_t n_keep_ = kNoKeptNumber;
  uint8_t t_keep_ = 0;
  char part_[kEntryBufSize] = {};
};

void wc_apply::MergeAfter(in_word* keep) {
  in_word* r = next_word(keep);
  keep->next = stop_;
  bool tail_released = false;
  while (r != nullptr && r != stop_) {
    in_word* following = next_word(r);
    append_cut(first_->src, kSrcSize, " ");
    append_cut(first_->src, kSrcSize, r->src);
    first_->srclen = static_cast<int16_t>(r->pos - first_->pos + r->srclen);
    if (r == gap_) gap_ = nullptr;
    if (q_ != nullptr && q_->tail == r) tail_released = true;
    release(r);
    r = following;
  }
  if (tail_released) q_->tail = keep;
}

bool wc_apply::LinkGap(in_word* prev, in_word* head) {
  if (gap_ == nullptr || gap_linked_) return false;
  if (prev != nullptr) {
    link_after(q_, prev, gap_);
  } else if (q_ != nullptr && q_->head == head && head != nullptr) {
    gap_->next = head;
    q_->head = gap_;
  } else {
    return false;
  }
  gap_prev_ = prev;
  gap_linked_ = true;
  return true;
}

in_word* wc_apply::PlaceGapAfter(in_word* r) {
  if (!LinkGap(r, nullptr)) return r;
  Number(gap_);
  return gap_;
}

void wc_apply::Merge(char* body, uint8_t letter, int16_t look_up_mode) {
  in_word* w = first_;
  if (letter == 'b') w->cases = 0;
  if (look_up_mode == 1 && letter == 'e' && (w->scat == 'V' || w->scat == 'G')) w->tense = 0;
  w->scat = w->ecat = letter;
  if (look_up_mode == 0 || (w->cat == 'X' && (letter == 'V' || letter == 'U'))) w->cat = letter;
  if (w->cat == 'V' && !ends_with_apostrophe(w->src)) w->number = 0;
  w->link = 'w';
  w->tr_text[0] = '\0';
  w->tr_cur = w->tr_text;
  char* rest = f_.GetGram(body + 1, w, w->cat, 0);
  const bool literal = w->link == '=' || w->link == '%';
  *last_ = w;
  MergeAfter(w);
  if (look_up_mode == 0 && literal) {
    f_.XLiterate(rest, w->tr_text, w->src);
    if (f_.settings == nullptr || f_.settings->literal_mode == 0 || w->tr_text[0] == '\0') {
      w->state = 0;
    }
  }
}

void wc_apply::Distribute(const char* body, uint8_t letter) {
  StartDistribution(letter);
  const char* p = body + 1;
  if (*p == '~') {
    if (LinkGap(*last_, cur_)) *last_ = gap_;
    ++p;
  }
  GoTo(p);
  if (PartsOverWords()) return;
  if (!PartsAsNewRecords()) return;
  if (is_tail_separator(sep_)) ApplyTail();
}

// A "w" line gives its parts to the words after the first; a "W" line from the first on,
// and an "X" or "Y" word keeps its number and tense for the corrections.
void wc_apply::StartDistribution(uint8_t letter) {
  in_word* w = first_;
  c_first_ = w->cat;
  n_first_ = w->number;
  if (letter == 'w') {
    *last_ = w;
    cur_ = next_word(w);
    return;
  }
  *last_ = predecessor(q_, w, *last_);
  cur_ = w;
  if (w->cat == 'X' || w->cat == 'Y') {
    n_keep_ = w->number;
    t_keep_ = w->tense;
  }
}

bool wc_apply::PartsOverWords() {
  while (cur_ != nullptr && cur_ != stop_ && cur_->dlm_attr != kBoundaryAttr) {
    if (sep_ == 0 || is_tail_separator(sep_)) {
      // No parts for the remaining words: they join the first word.
      if (cur_ == first_) *last_ = first_;
      MergeAfter(*last_);
      return true;
    }
    const char* next = cut_part(p_, part_, true);
    const uint8_t cat = separator_category(sep_);
    cur_->state = 2;
    cur_->tr_text[0] = '\0';
    cur_->tr_cur = cur_->tr_text;
    f_.GetGram(part_, cur_, cat, 0);
    if (sep_ == '#') copy_cut(cur_->src, kSrcSize, cur_->tr_text);
    cur_->cat = Corrected(cat, cur_);
    Number(cur_);
    if (cur_->link == 0) cur_->link = 'w';
    if (cur_->scat != 0xEA && cur_->scat != 0xE8) cur_->scat = cur_->cat;
    if (*next == '~') {
      cur_ = PlaceGapAfter(cur_);
      ++next;
    }
    *last_ = cur_;
    cur_ = next_word(cur_);
    GoTo(next);
  }
  return false;
}

bool wc_apply::PartsAsNewRecords() {
  while (*last_ != nullptr && sep_ != 0 && !is_tail_separator(sep_)) {
    const char* next = cut_part(p_, part_, false);
    const uint8_t cat = separator_category(sep_);
    in_word* n = enque_word(nullptr, cat, part_);
    if (n == nullptr) {
      (*last_)->state = 255;
      return false;
    }
    Number(n);
    n->link = 'w';
    n->state = 2;
    f_.GetGram(part_, n, cat, 0);
    n->cat = Corrected(cat, n);
    n->scat = n->cat;
    link_after(q_, *last_, n);
    *last_ = n;
    if (*next == '~') {
      *last_ = PlaceGapAfter(n);
      ++next;
    }
    GoTo(next);
  }
  return true;
}

void wc_apply::ApplyTail() {
  const char* tail = p_ + 1;
  if (*tail == '{') tail = skip_group(tail);
  if (*tail == ';' || sep_ == ';') {
    if (*tail == ';') ++tail;
    if (*last_ != nullptr) {
      append_cut((*last_)->tr_text, kTrTextSize, ";");
      append_cut((*last_)->tr_text, kTrTextSize, tail);
    }
  } else if (sep_ == '/') {
    append_cut(first_->tr_text, kTrTextSize, tail);
  } else {
    if (*tail == '\\') ++tail;
    if (*tail != '\0') set_lemma(first_, tail);
  }
}

in_word* wc_apply::Result() {
  if (gap_ != nullptr && !gap_linked_) {
    release(gap_);
    return stop_;
  }
  if (gap_linked_) {
    *last_ = gap_prev_;
    return gap_;
  }
  return stop_;
}

}  // namespace

in_word* CDeFinder::HandleWc(char* text, in_word* w, in_word** last, in_word* end_word, in_word* gap,
                             int16_t look_up_mode, QUE* queue) {
  in_word* unused_last = nullptr;
  if (last == nullptr) last = &unused_last;
  if (w == nullptr) {
    if (gap != nullptr) release(gap);
    return nullptr;
  }
  if (end_word == nullptr) end_word = w;
  in_word* stop = next_word(end_word);
  // A gap word still in the sentence is an ordinary record of it.
  if (gap != nullptr && in_span(gap, w, stop)) gap = nullptr;
  wc_apply a(*this, queue != nullptr ? queue : que, w, last, stop, gap);

  char* star = text != nullptr ? std::strchr(text, '*') : nullptr;
  char* body = star != nullptr ? star + 1 : nullptr;
  const uint8_t letter = body != nullptr ? static_cast<uint8_t>(body[0]) : 0;
  if (letter != 0 && letter != 'W' && letter != 'w') {
    a.Merge(body, letter, look_up_mode);
  } else if (letter != 0) {
    a.Distribute(body, letter);
  }
  return a.Result();
}

}  // namespace pexora
