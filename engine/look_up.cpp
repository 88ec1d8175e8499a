// The look-up of one word: the word itself and its cross references, the combinations
// that begin with it, its base form, the stem after an ending, and the splits.
#include "engine/look_up.h"

#include <cstdlib>
#include <cstring>

#include "kernel/app_state.h"
#include "kernel/dictionary_file.h"
#include "kernel/dictionary_system.h"
#include "kernel/language.h"
#include "kernel/support.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// A chain of cross references longer than this (a cycle in a dictionary) counts as no
// entry.
constexpr int kCrossReferenceLimit = 8;
// Every restart of a look-up shortens the word; this bounds the restarts all the same,
// whatever a language finder's prefix split does.
constexpr int kCycleLimit = kSrcSize + 1;

void replace_lemma(in_word* w, const char* text) {
  std::free(w->lemma);
  w->lemma = text != nullptr ? zq_misc_strdup(text) : nullptr;
}

bool is_closing_boundary(const in_word* w) { return w == nullptr || w->dlm_attr == '*'; }

dic_handler* successor_of(dic_handler* h) {
  return h != nullptr ? reinterpret_cast<dic_handler*>(h->head.next) : nullptr;
}

}  // namespace

void WordLookUp::Remember(dic_handler* h) {
  *memo_.last = h;
  *memo_.next = successor_of(h);
}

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

}  // namespace pexora
