// The finder base: binding and buffers, the do-nothing hooks of the language finders,
// the look-up of one word in its fixed order of attempts, and the two walks over a
// sentence.
#include "engine/finder.h"

#include <cstdlib>
#include <cstring>

#include "kernel/app_state.h"
#include "kernel/charset.h"
#include "kernel/dictionary_file.h"
#include "kernel/dictionary_system.h"
#include "kernel/language.h"
#include "kernel/support.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// Longest source text that is looked up; longer words keep the tokeniser's category.
constexpr int16_t kLongestLookedUpWord = 39;
// A chain of cross references longer than this (a cycle in a dictionary) counts as no
// entry.
constexpr int kCrossReferenceLimit = 8;
// Every restart of a look-up shortens the word; this bounds the restarts all the same,
// whatever a language finder's prefix split does.
constexpr int kCycleLimit = kSrcSize + 1;
// Records after the first word whose links the second pass keeps, so that a gap word put
// back gets its own link again.
constexpr int kLinkSnapshot = 64;

bool wants_look_up(CFinder* f, const in_word* w) {
  return w->kind == 'W' && (w->cat == '?' || w->state == 1) && w->srclen >= 1 &&
         w->srclen <= kLongestLookedUpWord && f->IsValidWordBegin(w->src) != 0;
}

char* duplicate(const char* text) {
  std::size_t n = std::strlen(text);
  auto* copy = static_cast<char*>(std::malloc(n + 1));
  if (copy != nullptr) std::memcpy(copy, text, n + 1);
  return copy;
}

void replace_lemma(in_word* w, const char* text) {
  std::free(w->lemma);
  w->lemma = text != nullptr ? duplicate(text) : nullptr;
}

bool is_closing_boundary(const in_word* w) { return w == nullptr || w->dlm_attr == '*'; }

dic_handler* successor_of(dic_handler* h) {
  return h != nullptr ? reinterpret_cast<dic_handler*>(h->head.next) : nullptr;
}

// The answering dictionary that the dictionary system remembers for a queue, and its
// successor.
struct remembered_dic {
  dic_handler** last;
  dic_handler** next;
};

remembered_dic remembered_of(dic_system* sys, QUE* q) {
  if (q == &sys->que2) return {&sys->q2_last, &sys->q2_next};
  if (q == &sys->que3) return {&sys->q3_last, &sys->q3_next};
  return {&sys->q1_last, &sys->q1_next};
}

// Links n into the sentence right after a, keeping the queue's tail.
void link_after(QUE* q, in_word* a, in_word* n) {
  n->next = a->next;
  a->next = n;
  if (q != nullptr && q->tail == a) q->tail = n;
}

// The look-up of one word: the state that the stages share for one FindWord call.
class WordLookUp {
 public:
  WordLookUp(CFinder& finder, QUE* sentence, in_word* w, in_word** last)
      : f_(finder),
        sentence_(sentence),
        w_(w),
        last_(last),
        sys_(finder.dic_system),
        q_(finder.dic_queue),
        memo_(remembered_of(finder.dic_system, finder.dic_queue)) {}

  in_word* Run();

 private:
  enum class step { finished, no_entry, verbatim, ending, split, restart, exact };

  void StartCycle();
  step Exact();
  step NoEntry();
  step Verbatim();
  step Ending();
  step Split();
  // The base form T of an article: its lemma, its own article and the combinations that
  // begin with it. D is the dictionary that answered the word; same the text that needs
  // no second look-up; gram_empty tells whether the word's article left no text after its
  // grammar. True when a combination was applied (result_ holds the record).
  bool BaseForm(char* t, char* l, dic_handler* d, const char* same, bool gram_empty,
                const char* marker);
  // The first line of the combinations that begin with key ("word "), searched in the
  // queue: the dictionary text is sorted by bytes, so those lines stand before the word's
  // own line, not after it.
  char* CombinationLines(const char* key, int16_t search_mode);
  // Follows a cross reference to target; false when the chain has grown too long.
  bool TakeReference(const char* target);
  char* AccentVariant(char* body);
  void LogUnknown(const char* text);
  in_word* Done() {
    *last_ = w_;
    return next_word(w_);
  }
  void Remember(dic_handler* h) {
    *memo_.last = h;
    *memo_.next = successor_of(h);
  }
  void Forget() { Remember(nullptr); }
  // The ending stage's walk over the lines of one dictionary; the walk is found again
  // after every search that moved the dictionary's cursor.
  char* NextWalkLine();

  CFinder& f_;
  QUE* sentence_;  // the queue that w_ belongs to
  in_word* w_;
  in_word** last_;
  dic_system* sys_;
  QUE* q_;
  remembered_dic memo_;
  in_word* result_ = nullptr;

  char key_[kLookUpKeySize + 1] = {};  // 79 characters, and room for a trailing blank
  int16_t wlen_ = 0;
  uint8_t colon_ = 0;
  int16_t go_on_ = 1;
  bool contraction_done_ = false;
  bool search_rest_ = false;
  bool split_done_ = false;
  int references_ = 0;

  // Ending stage.
  uint8_t ending_cat_ = 0;
  std::size_t stemlen_ = 0;
  int16_t dmode_ = 1;
  dic_handler* walk_dic_ = nullptr;
  char walk_key_[kWordBufSize] = {};
  int16_t walk_mode_ = 0;
  int walked_ = 0;
  bool walk_moved_ = false;
};

in_word* WordLookUp::Run() {
  step s = step::restart;
  int cycles = 0;
  while (s != step::finished) {
    switch (s) {
      case step::restart:
        ++cycles;
        StartCycle();
        s = step::exact;
        break;
      case step::exact:
        s = Exact();
        break;
      case step::no_entry:
        s = NoEntry();
        break;
      case step::verbatim:
        s = Verbatim();
        break;
      case step::ending:
        s = Ending();
        break;
      case step::split:
        s = Split();
        if (s == step::restart && cycles >= kCycleLimit) {
          // A prefix split that does not shorten the word would come back here for ever.
          f_.DefUnknownWord(w_);
          f_.current_dic = nullptr;
          result_ = Done();
          s = step::finished;
        }
        break;
      case step::finished:
        break;
    }
  }
  return result_;
}

void WordLookUp::StartCycle() {
  colon_ = 0;
  go_on_ = 1;
  contraction_done_ = false;
  search_rest_ = false;
  Forget();
  copy_cut(key_, kLookUpKeySize, w_->src);
  f_.StrLwr(key_);
  replace_lemma(w_, key_);
  char saved[kLookUpKeySize + 1];
  copy_cut(saved, kLookUpKeySize, key_);
  f_.accent = f_.ConvertAccent(saved, key_);
  copy_cut(f_.word_buf[0], kWordBufSize, key_);
  // A length beyond the text it describes cuts nothing.
  std::size_t length = std::strlen(key_);
  if (w_->srclen < 0) w_->srclen = 0;
  if (static_cast<std::size_t>(w_->srclen) < length) key_[w_->srclen] = '\0';
  wlen_ = w_->srclen;
}

bool WordLookUp::TakeReference(const char* target) {
  if (++references_ > kCrossReferenceLimit) return false;
  char copy[kLookUpKeySize];
  copy_cut(copy, sizeof copy, target);
  copy_cut(key_, kLookUpKeySize, copy);
  copy_cut(w_->src, kSrcSize, copy);
  copy_cut(f_.word_buf[0], kWordBufSize, copy);
  w_->srclen = static_cast<int16_t>(std::strlen(copy));
  wlen_ = w_->srclen;
  colon_ = 0;
  go_on_ = 1;
  return true;
}

char* WordLookUp::AccentVariant(char* body) {
  char* variant = std::strstr(body, "|^");
  if (f_.accent == 0) {
    if (variant != nullptr) *variant = '\0';
  } else if (variant == nullptr) {
    w_->link2 = '^';
  } else {
    body = variant + 2;
  }
  return body;
}

void WordLookUp::LogUnknown(const char* text) {
  char* out = f_.word_buf[1];
  out[0] = '\0';
  if (w_->pref_src[0] != '\0') append_cut(out, kWordBufSize, w_->pref_src);
  append_cut(out, kWordBufSize, text);
  save_new(f_.engine, out);
}

char* WordLookUp::CombinationLines(const char* key, int16_t search_mode) {
  Forget();
  walk_moved_ = true;
  return dic_find(sys_, q_, key, search_mode);
}

bool WordLookUp::BaseForm(char* t, char* l, dic_handler* d, const char* same, bool gram_empty,
                          const char* marker) {
  char tb[kEntryBufSize];
  f_.ConvertAccent(t, tb);
  if (std::strcmp(tb, same) == 0) {
    replace_lemma(w_, t);
    return false;
  }
  walk_moved_ = true;
  char* e2 = dic_find(sys_, q_, tb, 0);
  if (e2 == nullptr) {
    replace_lemma(w_, t);
    return false;
  }
  // The base form's article is read from a copy, so the dictionary's line stays as it is.
  char* line = f_.entry_buf[1];
  copy_cut(line, kEntryBufSize, e2);
  char* star = std::strchr(line, '*');
  char* b2 = star != nullptr ? star + 1 : line + std::strlen(line);
  if (*b2 != '\0') {
    uint8_t letter = static_cast<uint8_t>(*b2);
    if (gram_empty) w_->scat = letter;
    colon_ = letter;
    ++b2;
  }
  copy_cut(f_.word_buf[0], kWordBufSize, t);
  char* lemma = l;
  if (f_.GetSource(b2, &lemma, 1) != nullptr) {
    replace_lemma(w_, lemma);
  } else {
    replace_lemma(w_, f_.word_buf[0]);
  }
  f_.GetGram(b2, w_, w_->cat, 0);
  char* k = f_.word_buf[0];
  append_cut(k, kWordBufSize, " ");
  auto kl = static_cast<int16_t>(std::strlen(k));
  char* candidate = CombinationLines(k, 1);
  in_word* r = f_.FindWordComb(candidate, k, kl, f_.entry_buf[0], w_, last_, marker, 1, sentence_);
  if (r != nullptr) {
    result_ = r;
    return true;
  }
  Remember(d);
  return false;
}

// Steps 6 to 13: the word itself, its cross references, combinations and base form.
WordLookUp::step WordLookUp::Exact() {
  for (;;) {
    char* entry = search_rest_ ? dic_find_rest(sys_, q_, key_, 0) : dic_find(sys_, q_, key_, 0);
    search_rest_ = false;
    if (entry == nullptr) return step::no_entry;
    dic_handler* d = *memo_.last;
    f_.current_dic = d;
    char* own = f_.entry_buf[2];
    copy_cut(own, kEntryBufSize, entry);
    char* star = std::strchr(own, '*');
    if (star != nullptr && star[1] == '=') {
      if (!TakeReference(star + 2)) return step::no_entry;
      continue;
    }
    char* body = own + std::strlen(own);
    if (star != nullptr) {
      *star = '\0';
      body = star + 1;
    }
    char* l = own;
    char* t = nullptr;
    const char* gram_rest = nullptr;
    if (*body != '\0') body = AccentVariant(body);
    if (*body != '\0') {
      w_->cat = w_->scat = w_->ecat = static_cast<uint8_t>(*body);
      ++body;
      if (*body == ':' || w_->cat == ':') {
        if (colon_ != 0) {
          go_on_ = 0;
        } else {
          colon_ = ':';
        }
      } else {
        t = f_.GetSource(body, &l, 0);
        gram_rest = f_.GetGram(body, w_, w_->scat, 0);
        colon_ = w_->cat;
      }
    }
    if (go_on_ == 1 && !is_closing_boundary(next_word(w_))) {
      char* k = f_.word_buf[0];
      append_cut(k, kWordBufSize, " ");
      auto kl = static_cast<int16_t>(std::strlen(k));
      char* candidate = CombinationLines(k, 1);
      in_word* r = f_.FindWordComb(candidate, k, kl, f_.entry_buf[0], w_, last_, "!", 0, sentence_);
      if (r != nullptr) {
        result_ = r;
        return step::finished;
      }
      Remember(d);
      k[kl - 1] = '\0';
    }
    if (colon_ != ':') {
      if (t == nullptr || *t == '\0') {
        replace_lemma(w_, l);
      } else {
        bool gram_empty = gram_rest == nullptr || *gram_rest == '\0';
        if (BaseForm(t, t, d, f_.word_buf[0], gram_empty, "!")) return step::finished;
      }
      f_.MorphCorr1(w_->cat, f_.accent, w_);
      result_ = Done();
      return step::finished;
    }
    // Only entries usable in combinations so far: the next dictionaries of the queue. The
    // search goes on from there and never comes back to the head of the queue.
    Remember(d);
    if (dic_get_next(sys_, q_) == nullptr) return step::verbatim;
    search_rest_ = true;
  }
}

// Steps 14 to 16: the combinations that begin with a word without an entry of its own.
WordLookUp::step WordLookUp::NoEntry() {
  char comb_key[kLookUpKeySize + 1];
  copy_cut(comb_key, sizeof comb_key, key_);
  append_cut(comb_key, sizeof comb_key, " ");
  Forget();
  char* entry = dic_find(sys_, q_, comb_key, 1);
  if (entry != nullptr) {
    auto kl = static_cast<int16_t>(std::strlen(comb_key));
    in_word* r = f_.FindWordComb(entry, comb_key, kl, f_.entry_buf[0], w_, last_, ":", 0, sentence_);
    if (r != nullptr) {
      result_ = r;
      return step::finished;
    }
  }
  if (!contraction_done_) {
    contraction_done_ = true;
    if (f_.ContrAnalys(f_.word_buf[0], w_->srclen, w_) != nullptr) {
      char* wb0 = f_.word_buf[0];
      if (w_->srclen >= 0 && static_cast<std::size_t>(w_->srclen) < std::strlen(wb0)) {
        wb0[w_->srclen] = '\0';
      }
      copy_cut(key_, kLookUpKeySize, wb0);
      return step::exact;
    }
  }
  return step::verbatim;
}

// Steps 17 and 18: short and dotted words are taken verbatim.
WordLookUp::step WordLookUp::Verbatim() {
  bool short_word = std::strlen(key_) < 3 && std::strchr(key_, '-') == nullptr &&
                    std::strchr(key_, '/') == nullptr;
  if (!short_word && std::strchr(key_, '.') == nullptr) return step::ending;
  *last_ = w_;
  if (f_.mode == 0 && f_.settings != nullptr && f_.settings->log_unknown != 0) LogUnknown(key_);
  w_->cat = '#';
  f_.PrefAnalys(key_, w_);
  w_->person = 3;
  w_->gender = 1;
  f_.current_dic = nullptr;
  result_ = next_word(w_);
  return step::finished;
}

char* WordLookUp::NextWalkLine() {
  if (walk_moved_) {
    walk_moved_ = false;
    char* line = dicfind(walk_dic_, walk_key_, walk_mode_);
    for (int i = 0; line != nullptr && i < walked_; ++i) line = dicnext(walk_dic_);
    if (line == nullptr) return nullptr;
  }
  ++walked_;
  return dicnext(walk_dic_);
}

// Steps 19 to 26: the stem after a stripped ending.
WordLookUp::step WordLookUp::Ending() {
  char* wb0 = f_.word_buf[0];
  char* wb1 = f_.word_buf[1];
  char* wb2 = f_.word_buf[2];
  char* s = nullptr;
  if (wlen_ > 2 && wb0[0] != wb0[1]) s = f_.MorphAnalys(wb0, wlen_, w_, nullptr);
  if (f_.ContinueSearchAfterMorphAnalys(w_) == 0) {
    result_ = Done();
    return step::finished;
  }
  if (s == nullptr) return step::split;
  ending_cat_ = w_->cat;
  stemlen_ = std::strlen(wb0);
  dmode_ = f_.SetDicMode();
  if (stemlen_ == 2 && dmode_ == 1) dmode_ = 2;
  go_on_ = 1;
  colon_ = 0;
  Forget();
  char* entry = dic_find(sys_, q_, wb0, dmode_);
  walk_mode_ = dmode_;
  copy_cut(walk_key_, sizeof walk_key_, wb0);

  for (;;) {  // one dictionary of the queue
    if (entry == nullptr) return step::split;
    int16_t single = -1, idx = -1, res = -1, multi = -1;
    dic_handler* d = *memo_.last;
    f_.current_dic = d;
    walk_dic_ = d;
    walked_ = 0;
    walk_moved_ = false;
    bool reference = false;
    char tried[kWordBufSize] = {};
    char line[kEntryBufSize];
    char* current = entry;
    for (;;) {  // the lines that begin with the stem
      copy_cut(line, sizeof line, current);
      char* star = std::strrchr(line, '*');
      char* body = line + std::strlen(line);
      if (star != nullptr) {
        *star = '\0';
        body = star + 1;
      }
      char* blank = std::strchr(line, ' ');
      bool one_word = blank == nullptr;
      if (blank != nullptr) *blank = '\0';
      auto letter = static_cast<uint8_t>(*body);
      if (one_word && f_.IsSynMorphOk(letter, ending_cat_) == 0) {
        res = -1;
      } else if (std::strlen(line) < stemlen_) {
        res = -1;  // a headword shorter than the stem has no rest to test
      } else {
        res = f_.WordMorphFlexFound(ending_cat_, body, line + stemlen_, wb0);
      }
      if (res != -1) {
        if (!one_word) {
          if (idx == -1) multi = 1;
        } else {
          single = 1;
          idx = res >= 2 ? 2 : res;
          if (idx == 2) copy_cut(wb0, kWordBufSize, line);
        }
        copy_cut(wb1, kWordBufSize, line);
      }
      if (star != nullptr) *star = '*';
      if (blank != nullptr) *blank = ' ';
      if (res != -1 && single == 1) {
        if (*body == '=') {
          if (!TakeReference(body + 1)) return step::split;
          reference = true;
          break;
        }
        if (one_word) copy_cut(f_.entry_buf[idx], kEntryBufSize, line);
      }
      if (res != -1) copy_cut(wb2, kWordBufSize, wb1);
      if (go_on_ == 1) go_on_ = f_.DefineFindWc(wb0, letter, res);
      bool advanced = false;
      if (go_on_ == 1 && (single == 1 || multi == 1) && !is_closing_boundary(next_word(w_))) {
        std::size_t n = std::strlen(wb1);
        if (n == 0 || wb1[n - 1] != ' ') append_cut(wb1, kWordBufSize, " ");
        auto kl = static_cast<int16_t>(std::strlen(wb1));
        // The combinations of one first word are tried once in a walk.
        if (std::strcmp(tried, wb1) != 0) {
          copy_cut(tried, sizeof tried, wb1);
          char* candidate = CombinationLines(wb1, dmode_);
          in_word* r = f_.FindWordComb(candidate, wb1, kl, f_.entry_buf[0], w_, last_, "@", 0, sentence_);
          if (r != nullptr) {
            replace_lemma(w_, wb2);
            w_->cat = f_.MorphCorr(w_->scat, ending_cat_, w_, wb2);
            result_ = r;
            return step::finished;
          }
        }
        Remember(f_.current_dic);
        current = NextWalkLine();
        while (current != nullptr &&
               stroemancmp(current, tried, static_cast<std::size_t>(kl), f_.language) == 0) {
          current = NextWalkLine();
        }
        if (current != nullptr) {
          char head[kWordBufSize];
          copy_cut(head, sizeof head, current);
          head[std::strcspn(head, " *")] = '\0';
          copy_cut(wb2, kWordBufSize, head);
          copy_cut(wb1, kWordBufSize, head);
        }
        multi = -1;
        if (idx == 2 && res == 3) {
          go_on_ = 0;
          break;
        }
        advanced = true;
      }
      if (!advanced) current = NextWalkLine();
      if (idx == 2 && res == 3) break;
      if (current == nullptr || stroemancmp(current, wb0, stemlen_, f_.language) != 0) break;
    }

    if (!reference) {
      // Step 25: the chosen article.
      char* chosen = idx >= 0 ? f_.entry_buf[idx] : nullptr;
      char* star = single == 1 && chosen != nullptr ? std::strchr(chosen, '*') : nullptr;
      if (star != nullptr && star[1] != '\0') {
        *star = '\0';
        char* body = AccentVariant(star + 1);
        char* l = chosen;
        if (*body != '\0') {
          w_->scat = static_cast<uint8_t>(*body);
          if (w_->scat == '#') w_->cat = '#';
          w_->ecat = w_->scat;
          ++body;
          if (*body == ':' || w_->cat == ':') {
            colon_ = ':';
          } else {
            char* t = f_.GetSource(body, &l, 0);
            w_->tr_text[0] = '\0';
            uint8_t cat = f_.MorphCorr(w_->scat, ending_cat_, w_, chosen);
            f_.GetGram(body, w_, cat, 0);
            if (split_done_ && w_->cat == 'Z') w_->cat = 'N';
            if (t == nullptr || *t == '\0') {
              replace_lemma(w_, l);
            } else if (BaseForm(t, t, d, chosen, *body == '\0', "@")) {
              return step::finished;
            }
            result_ = Done();
            return step::finished;
          }
        }
      }
      // Step 26: the next dictionary.
      Remember(f_.current_dic);
      if (dic_get_next(sys_, q_) == nullptr) return step::split;
    } else {
      Remember(d);
    }
    if (idx == -1) {
      entry = dic_find_rest(sys_, q_, wb0, dmode_);
      walk_mode_ = dmode_;
    } else {
      entry = dicfind(*memo_.last, wb0, go_on_);
      walk_mode_ = go_on_;
    }
    copy_cut(walk_key_, sizeof walk_key_, wb0);
  }
}

// Steps 27 to 30: a listed prefix, a split at "-" or "/", or the unknown word.
WordLookUp::step WordLookUp::Split() {
  bool log = f_.settings != nullptr && f_.settings->log_unknown != 0;
  if (std::strchr(key_, '/') == nullptr && f_.PrefAnalys(key_, w_) != nullptr) return step::restart;
  char* sp = std::strpbrk(key_, "-/");
  if (sp == nullptr) {
    if (log) LogUnknown(key_);
    f_.DefUnknownWord(w_);
    f_.current_dic = nullptr;
    result_ = Done();
    return step::finished;
  }
  if (f_.mode == 0 && log) LogUnknown(key_);
  const uint8_t split_char = static_cast<uint8_t>(*sp);
  const bool double_hyphen = sp[0] == '-' && sp[1] == '-';
  QUE* sentence = sentence_;
  in_word* d = enque_dlm(nullptr, split_char, 0);
  if (d != nullptr) {
    link_after(sentence, w_, d);
    d->link = double_hyphen ? '!' : '/';
  }
  if (split_char == '/') w_->link = '/';
  *sp = '\0';
  char whole[kSrcSize];
  copy_cut(whole, sizeof whole, w_->src);
  wlen_ = static_cast<int16_t>(std::strlen(key_));
  w_->srclen = wlen_;
  if (static_cast<std::size_t>(wlen_) < std::strlen(w_->src)) w_->src[wlen_] = '\0';
  if (d != nullptr) d->pos = static_cast<int16_t>(w_->pos + w_->srclen);
  if (static_cast<std::size_t>(wlen_) + 1 < std::strlen(whole) && whole[wlen_ + 1] == '-') {
    ++wlen_;
    if (d != nullptr) {
      copy_cut(d->src, kSrcSize, "--");
      d->srclen = 2;
    }
  }
  if (w_->cat == 'A' && w_->tense != 0) {
    w_->tense = 0;
    w_->link = 0;
  }
  w_->cat = '?';
  w_->number = 0;
  w_->person = 0;
  const std::size_t rest_at = static_cast<std::size_t>(wlen_) + 1;
  const char* rest = rest_at <= std::strlen(whole) ? whole + rest_at : "";
  in_word* n = enque_word(nullptr, '?', rest);
  if (n != nullptr) {
    if (d != nullptr) {
      link_after(sentence, d, n);
      n->pos = static_cast<int16_t>(d->pos + std::strlen(d->src));
    } else {
      link_after(sentence, w_, n);
      n->pos = static_cast<int16_t>(w_->pos + w_->srclen);
    }
  }
  split_done_ = true;
  return step::restart;
}

// Keeps the links of the records after w, so that the second pass can give a gap word
// that goes back into the sentence its own link again.
struct link_snapshot {
  in_word* record[kLinkSnapshot];
  uint8_t link[kLinkSnapshot];
  int count = 0;

  explicit link_snapshot(in_word* w) {
    for (in_word* r = next_word(w); r != nullptr && count < kLinkSnapshot; r = next_word(r)) {
      record[count] = r;
      link[count++] = r->link;
    }
  }
  void Restore(in_word* r) const {
    for (int i = 0; i < count; ++i) {
      if (record[i] == r) r->link = link[i];
    }
  }
};

// The record after which gap stood: the one that now points at gap's successor.
in_word* gap_predecessor(in_word* from, const in_word* gap) {
  for (in_word* p = from; p != nullptr; p = next_word(p)) {
    if (p->next == gap->next) return p;
  }
  return nullptr;
}

}  // namespace

CFinder::CFinder(const char* code)
    : opened(0),
      language{},
      lexer(" *"),
      current_dic(nullptr),
      entry_buf{},
      word_buf{},
      work_buf(nullptr),
      dic_queue(nullptr),
      mode(0),
      accent(0),
      ending_class(0),
      ending_code(0),
      ending_gram(nullptr),
      ending_gram2(nullptr),
      flexion(nullptr),
      ending{},
      ending_len(0) {
  if (code != nullptr) std::strncpy(language, code, sizeof(language) - 1);
}

CFinder::~CFinder() { CFinder::CloseFinder(); }

int16_t CFinder::OpenFinder(app_state* app) {
  if (opened != 0) CloseFinder();
  if (app == nullptr) {
    CloseFinder();
    return 0;
  }
  Bind(app);
  for (char*& b : entry_buf) {
    b = static_cast<char*>(std::calloc(kEntryBufSize, 1));
    if (b == nullptr) {
      CloseFinder();
      return 0;
    }
  }
  for (char*& b : word_buf) {
    b = static_cast<char*>(std::calloc(kWordBufSize, 1));
    if (b == nullptr) {
      CloseFinder();
      return 0;
    }
  }
  work_buf = static_cast<char*>(std::calloc(kWorkBufSize, 1));
  if (work_buf == nullptr) {
    CloseFinder();
    return 0;
  }
  opened = 1;
  return 1;
}

void CFinder::CloseFinder() {
  for (char*& b : entry_buf) {
    std::free(b);
    b = nullptr;
  }
  for (char*& b : word_buf) {
    std::free(b);
    b = nullptr;
  }
  std::free(work_buf);
  work_buf = nullptr;
  opened = 0;
}

int16_t CFinder::IsValidWordBegin(const char* text) { return zq_dict_is_valid_en_word_begin(text); }

int16_t CFinder::stricmp(const char* a, const char* b) {
  return static_cast<int16_t>(stroemicmp(a, b));
}

int16_t CFinder::SetDicMode() { return 1; }

int16_t CFinder::ContinueSearchAfterMorphAnalys(in_word*) { return 1; }

int16_t CFinder::DefineFindWc(const char*, uint8_t, int16_t) { return 1; }

void CFinder::SetDicQue() { dic_queue = dic_system != nullptr ? &dic_system->que1 : nullptr; }

char* CFinder::StrLwr(char* text) { return text != nullptr ? stroemlwr(text) : text; }

void CFinder::SetAccent(int16_t value) { accent = value; }

int16_t CFinder::GetAccent() { return accent; }

int16_t CFinder::ConvertAccent(const char* from, char* to) {
  if (to == nullptr) return 0;
  if (from == nullptr) {
    to[0] = '\0';
  } else if (from != to) {
    std::memmove(to, from, std::strlen(from) + 1);
  }
  return 0;
}

char* CFinder::ContrAnalys(char*, int16_t, in_word*) { return nullptr; }

char* CFinder::MorphAnalys(char*, int16_t, in_word*, char*) { return nullptr; }

void CFinder::MorphMerge(uint8_t, in_word*, in_word*) {}

uint8_t CFinder::MorphCorr(uint8_t, uint8_t, in_word* w, const char*) { return w->cat; }

void CFinder::MorphCorr1(uint8_t, int16_t, in_word* w) {
  if (w->cat == 'A' && w->gender == 0) w->gender = 1;
}

uint8_t CFinder::WcMorphCorr(uint8_t cat, in_word*, uint8_t, uint8_t, uint8_t, uint8_t) {
  return cat;
}

int16_t CFinder::IsSynMorphOk(uint8_t, uint8_t) { return 1; }

int16_t CFinder::WordMorphFlexFound(uint8_t, const char*, const char*, const char*) { return -1; }

void CFinder::PrefAnalysCorr(const char*, in_word*) {}

void CFinder::XLiterate(const char* text, char* to, const char*) {
  if (text == nullptr || to == nullptr || text[0] != '=') return;
  // to is a translation field; text may be that field itself.
  copy_cut(to, kTrTextSize, text + 1);
}

in_word* CFinder::HandleWc(char*, in_word*, in_word**, in_word*, in_word*, int16_t, QUE*) {
  return nullptr;
}

in_word* CFinder::FindWord(int16_t look_up_mode, in_word* w, in_word** last) {
  return LookUpWord(que, look_up_mode, w, last);
}

in_word* CFinder::LookUpWord(QUE* sentence, int16_t look_up_mode, in_word* w, in_word** last) {
  mode = look_up_mode;
  SetDicQue();
  if (w == nullptr) return nullptr;
  in_word* ignored = w;
  if (last == nullptr) last = &ignored;
  // A closed finder has no buffers to look up with: the word stays as it is.
  if (opened == 0 || dic_system == nullptr || dic_queue == nullptr || entry_buf[2] == nullptr) {
    *last = w;
    return next_word(w);
  }
  WordLookUp look_up(*this, sentence, w, last);
  in_word* next = look_up.Run();
  // A word cut in two by the morphology gets its rest linked in after it.
  if (sentence != nullptr && sentence->head != nullptr) {
    while (sentence->tail->next != nullptr) sentence->tail = sentence->tail->next;
  }
  return next;
}

int16_t CFinder::FindWords(int16_t look_up_mode, QUE* queue) {
  QUE* sentence = queue != nullptr ? queue : que;
  if (sentence != nullptr && sentence->head != nullptr) {
    auto* w = static_cast<in_word*>(sentence->head);
    in_word* last = w;
    int counter = 0;
    while (w != nullptr) {
      // The numbers are one byte wide and wrap after 256 records.
      w->id = static_cast<int16_t>(counter & 0xFF);
      ++counter;
      if (wants_look_up(this, w)) {
        w = LookUpWord(sentence, look_up_mode, w, &last);
      } else {
        last = w;
        w = next_word(w);
      }
    }
  }
  return 1;
}

in_word* CFinder::FindWordw(int16_t look_up_mode, in_word* w, in_word** last) {
  return CombineWord(que, look_up_mode, w, last);
}

in_word* CFinder::CombineWord(QUE* sentence, int16_t look_up_mode, in_word* w, in_word** last) {
  mode = look_up_mode;
  if (w == nullptr) return nullptr;
  in_word* best = nullptr;
  in_word* best_gap = nullptr;
  int16_t reach = 0;
  char saved[kCandidateTextSize] = {};
  for (que_node* n = w->cands.head; n != nullptr; n = n->next) {
    char* text = wc_candidate_text(reinterpret_cast<wc_candidate*>(n));
    if (text[0] == '\0') break;
    link_snapshot links(w);
    in_word* gap = nullptr;
    in_word* r = FindWcw(w, text, &gap);
    if (gap != nullptr) {
      // Every candidate's gap word goes back at once: the next candidate sees the whole
      // sentence, and only the winner's gap word is taken out again below.
      if (in_word* p = gap_predecessor(w, gap)) {
        p->next = gap;
        links.Restore(gap);
      }
    }
    if (r != nullptr && r->id > reach) {
      reach = r->id;
      best = r;
      best_gap = gap;
      copy_cut(saved, sizeof saved, text);
    }
  }
  if (best == nullptr) {
    if (last != nullptr) *last = w;
    return next_word(w);
  }
  if (best_gap != nullptr) {
    for (in_word* p = w; p != nullptr; p = next_word(p)) {
      if (p->next == best_gap) {
        p->next = best_gap->next;
        break;
      }
    }
    best_gap->link = 'W';
  }
  return HandleWc(saved, w, last, best, best_gap, 2, sentence);
}

int16_t CFinder::FindWordsw(int16_t look_up_mode, QUE* queue) {
  QUE* sentence = queue != nullptr ? queue : que;
  mode = look_up_mode;
  if (sentence != nullptr && sentence->head != nullptr) {
    auto* w = static_cast<in_word*>(sentence->head);
    in_word* last = w;
    while (w != nullptr) {
      if (w->kind == 'W' && w->link != 'w' && w->link != 'W') {
        w = CombineWord(sentence, look_up_mode, w, &last);
      } else {
        last = w;
        w = next_word(w);
      }
    }
  }
  return 1;
}

}  // namespace pexora
