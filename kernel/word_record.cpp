// Word records: makers, copies and releasers, the sentence view and the reorders on it.
#include "kernel/word_record.h"
#include "kernel/text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "kernel/labels.h"
#include "kernel/support.h"

namespace pexora {

namespace {

int16_t length16(const char* text) {
  return static_cast<int16_t>(std::min<std::size_t>(std::strlen(text), INT16_MAX));
}

// Released records are kept for the next sentence's (a few hundred at most), so that a
// sentence does not go to the allocator for each of its words; a kept record is handed out
// zeroed, as calloc hands out a new one. Under the address sanitizer every record is freed
// at once, so that a use after the release is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define PEXORA_KEEP_RECORDS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PEXORA_KEEP_RECORDS 0
#endif
#endif
#ifndef PEXORA_KEEP_RECORDS
#define PEXORA_KEEP_RECORDS 1
#endif

// Whether the kept records are gone with the program's end: a record released later (by
// the destructor of another static object) goes straight to free.
constinit bool records_closed = false;
constinit uint64_t turnover = 0;

class kept_records {
 public:
  kept_records() = default;
  kept_records(const kept_records&) = delete;
  kept_records& operator=(const kept_records&) = delete;
  ~kept_records() {
    while (kept_ != nullptr) std::free(std::exchange(kept_, kept_->next));
    records_closed = true;
  }

  in_word* Take() {
    if (kept_ == nullptr) return static_cast<in_word*>(std::calloc(1, sizeof(in_word)));
    void* block = std::exchange(kept_, kept_->next);
    --count_;
    std::memset(block, 0, sizeof(in_word));
    return static_cast<in_word*>(block);
  }
  void Give(in_word* w) {
    if (!PEXORA_KEEP_RECORDS || count_ >= kMostKept) {
      std::free(w);
      return;
    }
    // The block is a record no more: it holds the link of the kept list alone.
    kept_ = ::new (static_cast<void*>(w)) kept_block{kept_};
    ++count_;
  }

 private:
  struct kept_block {
    kept_block* next;
  };
  static constexpr int kMostKept = 512;
  kept_block* kept_ = nullptr;
  int count_ = 0;
};

kept_records& records() {
  static kept_records kept;
  return kept;
}

// A zeroed record block; null when memory is short.
in_word* take_record() {
  ++turnover;
  if (records_closed) return static_cast<in_word*>(std::calloc(1, sizeof(in_word)));
  return records().Take();
}

}  // namespace

uint64_t record_turnover() { return turnover; }

void free_record(in_word* w) {
  if (w == nullptr) return;
  ++turnover;
  if (records_closed) {
    std::free(w);
    return;
  }
  records().Give(w);
}

namespace {

in_word* new_record(unsigned char kind, unsigned char cat) {
  auto* w = take_record();
  if (!w) return nullptr;
  initque(&w->subque);
  initque(&w->cands);
  w->kind = kind;
  w->cat = cat;
  w->syn[0] = cat;
  w->tr_cur = w->tr_text;
  return w;
}

bool is_source_category(unsigned char cat) { return cat == '?' || cat == '#' || cat == 'H'; }

void free_alts(in_word* w) {
  in_word* a = w->alts;
  while (a) {
    in_word* after = a->alts;
    std::free(a->alt_text);
    free_record(a);
    a = after;
  }
  w->alts = nullptr;
}

in_word* copy_word(const in_word* w, const char* text, int16_t variant) {
  if (!w) return nullptr;
  auto* c = take_record();
  if (!c) return nullptr;
  *c = *w;
  c->alt_count = 0;
  c->alt_text = nullptr;
  c->lemma = nullptr;
  c->alts = nullptr;
  c->models = nullptr;
  c->model_count = 0;
  c->variants = nullptr;
  c->long_src = nullptr;
  c->next = nullptr;
  // Shared queues stay w's; an empty one is given its own header so that it is truly empty.
  if (!c->subque.head) initque(&c->subque);
  if (!c->cands.head) initque(&c->cands);
  c->variant = static_cast<uint8_t>(variant);
  copy_cut(c->tr_text, kTrTextSize, text);
  c->tr_cur = c->tr_text;
  return c;
}

// Clears every link_word that points at dead: in the records of q, their alternatives
// and the members of their groups.
void forget_links(QUE* q, const in_word* dead) {
  for (que_node* n = q->head; n; n = n->next) {
    auto* r = static_cast<in_word*>(n);
    if (r->link_word == dead) r->link_word = nullptr;
    for (in_word* a = r->alts; a; a = a->alts) {
      if (a->link_word == dead) a->link_word = nullptr;
    }
    forget_links(&r->subque, dead);
  }
}

// Releases the members of a dropped record's group, and theirs in turn.
void release_members(QUE* q, QUE* group) {
  while (que_node* n = deque(group)) {
    auto* m = static_cast<in_word*>(n);
    forget_links(q, m);
    free_wrd(m);
    release_members(q, &m->subque);
    free_record(m);
  }
}

// The number of entries of the category string, never more than the view holds.
int16_t view_length(const unsigned char* cats) {
  int16_t n = 0;
  while (n < kViewEntries && cats[n]) ++n;
  return n;
}

// True when entries from..to of the view follow each other in the queue, so that their
// links may be rewritten from the view.
bool chain_holds(in_word** words, int from, int to) {
  for (int k = from; k < to; ++k) {
    if (!words[k] || !words[k + 1] || words[k]->next != words[k + 1]) return false;
  }
  return true;
}

void set_tail_if_last(QUE* q, in_word* r) {
  if (q && q->head && !r->next) q->tail = r;
}

}  // namespace

in_word* enque_dlm(QUE* q, unsigned char ch, unsigned char attr) {
  in_word* w = new_record('D', ch);
  if (!w) return nullptr;
  w->src[0] = static_cast<char>(ch);
  w->srclen = 1;
  w->dlm_attr = attr;
  if (q) enque(q, w);
  return w;
}

in_word* enque_word(QUE* q, unsigned char cat, const char* text) {
  in_word* w = new_record('W', cat);
  if (!w) return nullptr;
  w->paradigm = -1;
  if (!text) return w;
  w->srclen = length16(text);
  if (is_source_category(cat)) {
    if (w->srclen >= kSrcSize - 1) {
      // Too long to be a word: kept verbatim, cut to fit, and whole for the output.
      w->cat = '#';
      w->srclen = kSrcSize - 1;
      if (std::strlen(text) >= kSrcSize) w->long_src = strdup(text);
    }
    copy_cut(w->src, kSrcSize, text);
  } else {
    copy_cut(w->tr_text, kTrTextSize, text);
  }
  if (q) enque(q, w);
  return w;
}

in_word* enque_word2(app_state* engine, const in_word* w, const char* text, int16_t variant) {
  in_word* c = copy_word(w, text, variant);
  if (c) skipsem(engine, c, nullptr, 0);
  return c;
}

in_word* enque_word2r(app_state* engine, const in_word* w, const char* text, int16_t variant) {
  in_word* c = copy_word(w, text, variant);
  if (c) skipsemr(engine, c, nullptr, 0);
  return c;
}

int16_t in_wordlex() { return 0; }

void free_wrd(in_word* w) {
  if (!w) return;
  free_alts(w);
  clrwque(w);
  std::free(w->alt_text);
  w->alt_text = nullptr;
  std::free(w->inf);
  w->inf = nullptr;
  std::free(w->long_src);
  w->long_src = nullptr;
  if (w->variants) {
    for (int k = 0; k < kVariantTexts; ++k) {
      std::free(w->variants[k].text);
      w->variants[k].text = nullptr;
    }
    std::free(w->variants);
    w->variants = nullptr;
  }
}

void clrwque(in_word* w) {
  if (!w) return;
  std::free(w->models);
  w->models = nullptr;
  w->model_count = 0;
  while (que_node* n = deque(&w->cands)) std::free(n);
  initque(&w->cands);
  free_lemma(w);
}

void clrmque(QUE* q) {
  for (que_node* n = q->head; n; n = n->next) {
    auto* w = static_cast<in_word*>(n);
    std::free(w->models);
    w->models = nullptr;
    w->model_count = 0;
  }
}

void free_mm(in_word* w) {
  if (!w) return;
  free_alts(w);
  std::free(w->alt_text);
  w->alt_text = nullptr;
}

void clrque(QUE* q) {
  while (que_node* n = deque(q)) std::free(n);
  initque(q);
}

void clrtrans(QUE* q) {
  while (que_node* n = deque(q)) {
    auto* w = static_cast<in_word*>(n);
    free_wrd(w);
    free_record(w);
  }
  initque(q);
}

void set_lemma(in_word* w, const char* text) {
  free_lemma(w);
  if (text != nullptr) w->lemma = strdup(text);
}

void free_lemma(in_word* w) {
  std::free(w->lemma);
  w->lemma = nullptr;
}

void set_inf(in_word* w, const char* text, std::size_t length) {
  std::free(w->inf);
  w->inf = static_cast<char*>(std::malloc(length + 1));
  if (w->inf == nullptr) return;
  std::memcpy(w->inf, text, length);
  w->inf[length] = '\0';
}

void set_variant_text(tr_variant* v, const char* text) {
  std::free(v->text);
  v->text = text != nullptr ? strdup(text) : nullptr;
}

void clear_view_from(in_word** words, unsigned char* cats, int from) {
  if (from < 0) from = 0;
  if (from >= kViewSize) return;
  // Two separate fills: the compiler cannot tell that the arrays do not overlap.
  std::fill(words + from, words + kViewSize, nullptr);
  std::memset(cats + from, 0, static_cast<std::size_t>(kViewSize - from));
}

int16_t copysynw(QUE* q, in_word** words, unsigned char* cats) {
  int16_t count = 0;
  if (q) {
    que_node* prev = nullptr;  // null while the walk is at the head
    que_node* cur = q->head;
    while (cur && count < kViewEntries) {
      auto* w = static_cast<in_word*>(cur);
      que_node* after = cur->next;
      if (w->cat == ' ') {
        if (prev) {
          prev->next = after;
        } else {
          q->head = after;
        }
        forget_links(q, w);
        free_wrd(w);
        release_members(q, &w->subque);
        free_record(w);
      } else {
        words[count] = w;
        cats[count] = w->cat;
        ++count;
        prev = cur;
      }
      cur = after;
    }
    // The reorders and drops may have moved the last record, also past the view.
    if (!q->head) {
      initque(q);
    } else {
      que_node* last = prev ? prev : q->head;
      while (last->next) last = last->next;
      q->tail = last;
    }
  }
  words[count] = nullptr;
  cats[count] = '\0';
  return count;
}

void swab1(QUE* q, in_word* pa, in_word* a, in_word* pb, in_word* b) {
  // Exchanging a record with itself would link it to itself.
  if (!pa || !a || !pb || !b || a == b) return;
  if (pb == a) {
    pa->next = b;
    a->next = b->next;
    b->next = a;
  } else if (pa == b) {
    pb->next = a;
    b->next = a->next;
    a->next = b;
  } else {
    pa->next = b;
    pb->next = a;
    std::swap(a->next, b->next);
  }
  set_tail_if_last(q, a);
  set_tail_if_last(q, b);
}

int16_t change_wrd(QUE* q, in_word** words, unsigned char* cats, int16_t i, int16_t j) {
  int16_t len = view_length(cats);
  if (i > 0 && j > 0 && i < len && j < len && i != j && chain_holds(words, i - 1, i) &&
      chain_holds(words, j - 1, j)) {
    swab1(q, words[i - 1], words[i], words[j - 1], words[j]);
    std::swap(cats[i], cats[j]);
    std::swap(words[i], words[j]);
  }
  return len;
}

int16_t change_seg(QUE* q, in_word** words, unsigned char* cats, int16_t i, int16_t j, int16_t n) {
  if (n == 1) return change_wrd(q, words, cats, i, j);
  int16_t len = view_length(cats);
  if (!q) return len;
  int end_a = i + n - 1;
  int end_b = j + n - 1;
  if (n > 1 && i > 0 && j > 0 && i < j && i < len && j < len && end_b < len && end_a < j &&
      chain_holds(words, i - 1, end_b)) {
    in_word* first_a = words[i];
    in_word* last_a = words[end_a];
    in_word* last_b = words[end_b];
    que_node* after_b = last_b->next;
    words[i - 1]->next = words[j];
    if (end_a + 1 == j) {
      last_b->next = first_a;
    } else {
      last_b->next = words[end_a + 1];
      words[j - 1]->next = first_a;
    }
    last_a->next = after_b;
    set_tail_if_last(q, last_a);
  }
  return copysynw(q, words, cats);
}

int16_t insert_wrd(QUE* q, in_word** words, unsigned char* cats, in_word* w, int16_t i) {
  int16_t len = view_length(cats);
  if (q && w && i > 1 && i < len && chain_holds(words, i - 1, i)) {
    words[i - 1]->next = w;
    w->next = words[i];
  } else if (w) {
    free_wrd(w);
    free_record(w);
  }
  return q ? copysynw(q, words, cats) : len;
}

int16_t move_seg(QUE* q, in_word** words, unsigned char* cats, int16_t to, int16_t from, int16_t n) {
  int16_t len = view_length(cats);
  if (!q) return len;
  int end = from + n - 1;
  if (n > 0 && to > 0 && from > 0 && to < len && from < len && end < len && (to < from || to > end + 1) &&
      chain_holds(words, std::min<int>(to, from) - 1, std::max<int>(to, end))) {
    in_word* before = words[from - 1];
    in_word* last = words[end];
    que_node* after = last->next;
    before->next = after;
    last->next = words[to];
    words[to - 1]->next = words[from];
    set_tail_if_last(q, before);
  }
  return copysynw(q, words, cats);
}

uint32_t wrdsemcmp(const in_word* a, const in_word* b) {
  if (!a || !b) return 0;
  return a->sem[0] & b->sem[0];
}

bool give_models(in_word* w) {
  if (w->models == nullptr)
    w->models = static_cast<word_model*>(std::calloc(kModelCount, sizeof(word_model)));
  return w->models != nullptr;
}

bool give_variants(in_word* w) {
  if (w->variants == nullptr) {
    w->variants = static_cast<tr_variant*>(std::calloc(kVariantCount, sizeof(tr_variant)));
  }
  return w->variants != nullptr;
}

void* add_candidate(in_word* w, std::size_t size) {
  void* block = std::calloc(1, size);
  if (block != nullptr) enque(&w->cands, static_cast<que_node*>(block));
  return block;
}

void wrque(QUE* /*q*/) {}

void wnprintf(const char* /*format*/, ...) {}

void wrsegs(QUE* /*q*/) {}

}  // namespace pexora
