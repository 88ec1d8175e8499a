// The look-up of one word, as the finder enters it: the word itself and its cross
// references, the combinations that begin with it, its base form, the stem after an
// ending, and the splits.
#include "engine/lookup/look_up.h"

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

bool is_closing_boundary(const in_word* w) { return w == nullptr || w->dlm_attr == '*'; }

dic_handler* successor_of(dic_handler* h) {
  return h != nullptr ? reinterpret_cast<dic_handler*>(h->head.next) : nullptr;
}

}  // namespace

in_word* CFinder::LookUpWord(QUE* sentence, int16_t look_up_mode, in_word* w, in_word** last) {
  mode = look_up_mode;
  SetDicQue();
  if (w == nullptr) return nullptr;
  in_word* ignored = w;
  if (last == nullptr) last = &ignored;
  // A closed finder has no buffers to look up with: the word stays as it is.
  if (opened == 0 || dic_system == nullptr || dic_queue == nullptr || entry_buf[2] == nullptr) {
    return pass_record(w, last);
  }
  WordLookUp look_up(*this, sentence, w, last);
  in_word* next = look_up.Run();
  // A word cut in two by the morphology gets its rest linked in after it.
  if (sentence != nullptr && sentence->head != nullptr) {
    while (sentence->tail->next != nullptr) sentence->tail = sentence->tail->next;
  }
  return next;
}

void WordLookUp::Remember(dic_handler* h) {
  *memo_.last = h;
  *memo_.next = successor_of(h);
}

in_word* WordLookUp::Run() {
  stage s = stage::restart;
  int cycles = 0;
  while (s != stage::finished) {
    switch (s) {
      case stage::restart:
        ++cycles;
        StartCycle();
        s = stage::exact;
        break;
      case stage::exact:
        s = Exact();
        break;
      case stage::no_entry:
        s = NoEntry();
        break;
      case stage::verbatim:
        s = Verbatim();
        break;
      case stage::ending:
        s = Ending();
        break;
      case stage::split:
        s = Split();
        if (s == stage::restart && cycles >= kCycleLimit) {
          // A prefix split that does not shorten the word would come back here for ever.
          f_.DefUnknownWord(w_);
          f_.current_dic = nullptr;
          result_ = Done();
          s = stage::finished;
        }
        break;
      case stage::finished:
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
  set_lemma(w_, key_);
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

std::optional<in_word*> WordLookUp::ApplyCombination(char* key, int16_t search_mode, const char* marker,
                                                     int16_t apply_mode) {
  auto keylen = static_cast<int16_t>(std::strlen(key));
  char* first = CombinationLines(key, search_mode);
  return Applied(
      f_.FindWordComb(first, key, keylen, f_.entry_buf[0], w_, last_, marker, apply_mode, sentence_));
}

std::optional<in_word*> WordLookUp::Applied(in_word* next) const {
  if (f_.wc_applied == 0) return std::nullopt;
  return next;
}

bool WordLookUp::BaseForm(char* base, dic_handler* d, const char* same, bool gram_empty, const char* marker) {
  char folded[kEntryBufSize];
  f_.ConvertAccent(base, folded);
  if (std::strcmp(folded, same) == 0) {
    set_lemma(w_, base);
    return false;
  }
  walk_moved_ = true;
  char* article = dic_find(sys_, q_, folded, 0);
  if (article == nullptr) {
    set_lemma(w_, base);
    return false;
  }
  // The base form's article is read from a copy, so the dictionary's line stays as it is.
  char* line = f_.entry_buf[1];
  copy_cut(line, kEntryBufSize, article);
  char* star = std::strchr(line, '*');
  char* body = star != nullptr ? star + 1 : line + std::strlen(line);
  if (*body != '\0') {
    uint8_t letter = static_cast<uint8_t>(*body);
    if (gram_empty) w_->scat = letter;
    colon_ = letter;
    ++body;
  }
  copy_cut(f_.word_buf[0], kWordBufSize, base);
  char* lemma = base;
  if (f_.GetSource(body, &lemma, 1) != nullptr) {
    set_lemma(w_, lemma);
  } else {
    set_lemma(w_, f_.word_buf[0]);
  }
  f_.GetGram(body, w_, w_->cat, 0);
  char* key = f_.word_buf[0];
  append_cut(key, kWordBufSize, " ");
  if (std::optional<in_word*> r = ApplyCombination(key, 1, marker, 1)) {
    result_ = *r;
    return true;
  }
  Remember(d);
  return false;
}

// The word itself ----------------------------------------------------------------------

WordLookUp::stage WordLookUp::Exact() {
  for (;;) {
    char* entry = search_rest_ ? dic_find_rest(sys_, q_, key_, 0) : dic_find(sys_, q_, key_, 0);
    search_rest_ = false;
    if (entry == nullptr) return stage::no_entry;
    dic_handler* d = *memo_.last;
    f_.current_dic = d;
    char* own = f_.entry_buf[2];
    copy_cut(own, kEntryBufSize, entry);
    char* star = std::strchr(own, '*');
    if (star != nullptr && star[1] == '=') {
      if (!TakeReference(star + 2)) return stage::no_entry;
      continue;
    }
    const own_article a = ReadOwnArticle(own, star);
    if (go_on_ == 1 && !is_closing_boundary(next_word(w_)) && WordCombination(d)) {
      return stage::finished;
    }
    if (colon_ != ':') {
      FinishWithOwnArticle(a, d);
      return stage::finished;
    }
    // Only entries usable in combinations so far: the next dictionaries of the queue. The
    // search goes on from there and never comes back to the head of the queue.
    Remember(d);
    if (dic_get_next(sys_, q_) == nullptr) return stage::verbatim;
    search_rest_ = true;
  }
}

// The category, base form and grammar of the word's own article; an article usable only
// in combinations (":") is marked in colon_, and a second one stops the combinations.
WordLookUp::own_article WordLookUp::ReadOwnArticle(char* own, char* star) {
  char* body = own + std::strlen(own);
  if (star != nullptr) {
    *star = '\0';
    body = star + 1;
  }
  own_article a{own, nullptr, nullptr};
  if (*body != '\0') body = AccentVariant(body);
  if (*body == '\0') return a;
  w_->cat = w_->scat = w_->ecat = static_cast<uint8_t>(*body);
  ++body;
  if (*body == ':' || w_->cat == ':') {
    if (colon_ != 0) {
      go_on_ = 0;
    } else {
      colon_ = ':';
    }
  } else {
    a.base = f_.GetSource(body, &a.lemma, 0);
    a.gram_rest = f_.GetGram(body, w_, w_->scat, 0);
    colon_ = w_->cat;
  }
  return a;
}

bool WordLookUp::WordCombination(dic_handler* d) {
  char* key = f_.word_buf[0];
  append_cut(key, kWordBufSize, " ");
  const std::size_t keylen = std::strlen(key);
  if (std::optional<in_word*> r = ApplyCombination(key, 1, "!", 0)) {
    result_ = *r;
    return true;
  }
  Remember(d);
  key[keylen - 1] = '\0';
  return false;
}

// The lemma of the word's own article, or its base form and the base form's
// combinations.
void WordLookUp::FinishWithOwnArticle(const own_article& a, dic_handler* d) {
  if (a.base == nullptr || *a.base == '\0') {
    set_lemma(w_, a.lemma);
  } else {
    bool gram_empty = a.gram_rest == nullptr || *a.gram_rest == '\0';
    if (BaseForm(a.base, d, f_.word_buf[0], gram_empty, "!")) return;
  }
  f_.MorphCorr1(w_->cat, f_.accent, w_);
  result_ = Done();
}

// A word without an entry -------------------------------------------------------------

WordLookUp::stage WordLookUp::NoEntry() {
  char comb_key[kLookUpKeySize + 1];
  copy_cut(comb_key, sizeof comb_key, key_);
  append_cut(comb_key, sizeof comb_key, " ");
  Forget();
  char* entry = dic_find(sys_, q_, comb_key, 1);
  if (entry != nullptr) {
    auto keylen = static_cast<int16_t>(std::strlen(comb_key));
    if (std::optional<in_word*> r = Applied(
            f_.FindWordComb(entry, comb_key, keylen, f_.entry_buf[0], w_, last_, ":", 0, sentence_))) {
      result_ = *r;
      return stage::finished;
    }
  }
  if (!contraction_done_) {
    contraction_done_ = true;
    if (f_.ContrAnalys(f_.word_buf[0], w_->srclen, w_) != nullptr) {
      char* contracted = f_.word_buf[0];
      if (w_->srclen >= 0 && static_cast<std::size_t>(w_->srclen) < std::strlen(contracted)) {
        contracted[w_->srclen] = '\0';
      }
      copy_cut(key_, kLookUpKeySize, contracted);
      return stage::exact;
    }
  }
  return stage::verbatim;
}

WordLookUp::stage WordLookUp::Verbatim() {
  bool short_word =
      std::strlen(key_) < 3 && std::strchr(key_, '-') == nullptr && std::strchr(key_, '/') == nullptr;
  if (!short_word && std::strchr(key_, '.') == nullptr) return stage::ending;
  *last_ = w_;
  if (f_.mode == 0 && f_.settings != nullptr && f_.settings->log_unknown != 0) LogUnknown(key_);
  w_->cat = '#';
  f_.PrefAnalys(key_, w_);
  w_->person = 3;
  w_->gender = 1;
  f_.current_dic = nullptr;
  result_ = next_word(w_);
  return stage::finished;
}

// The stem after an ending --------------------------------------------------------------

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

WordLookUp::stage WordLookUp::Ending() {
  if (std::optional<stage> s = StripEnding()) return *s;
  char* entry = FirstStemLine();
  for (;;) {
    if (entry == nullptr) return stage::split;
    stem_match m;
    m.dic = *memo_.last;
    StartWalk(m.dic);
    if (std::optional<stage> s = WalkStemLines(entry, m)) return *s;
    if (m.reference) {
      Remember(m.dic);
    } else {
      if (TakeChosenArticle(m)) return stage::finished;
      Remember(f_.current_dic);
      if (dic_get_next(sys_, q_) == nullptr) return stage::split;
    }
    entry = NextStemLine(m);
  }
}

// The language finder's ending analysis of the key; nothing when a stem is left to look
// up.
std::optional<WordLookUp::stage> WordLookUp::StripEnding() {
  char* stem = f_.word_buf[0];
  char* s = nullptr;
  if (wlen_ > 2 && stem[0] != stem[1]) s = f_.MorphAnalys(stem, wlen_, w_, nullptr);
  if (f_.ContinueSearchAfterMorphAnalys(w_) == 0) {
    result_ = Done();
    return stage::finished;
  }
  if (s == nullptr) return stage::split;
  ending_cat_ = w_->cat;
  stemlen_ = std::strlen(stem);
  dmode_ = f_.SetDicMode();
  if (stemlen_ == 2 && dmode_ == 1) dmode_ = 2;
  go_on_ = 1;
  colon_ = 0;
  return std::nullopt;
}

char* WordLookUp::FirstStemLine() {
  Forget();
  char* entry = dic_find(sys_, q_, f_.word_buf[0], dmode_);
  walk_mode_ = dmode_;
  copy_cut(walk_key_, sizeof walk_key_, f_.word_buf[0]);
  return entry;
}

void WordLookUp::StartWalk(dic_handler* d) {
  f_.current_dic = d;
  walk_dic_ = d;
  walked_ = 0;
  walk_moved_ = false;
}

std::optional<WordLookUp::stage> WordLookUp::WalkStemLines(char* current, stem_match& m) {
  char* stem = f_.word_buf[0];
  for (;;) {
    char line[kEntryBufSize];
    copy_cut(line, sizeof line, current);
    const stem_line t = TestStemLine(line, m);
    if (m.answer != -1 && m.single) {
      if (*t.body == '=') {
        if (!TakeReference(t.body + 1)) return stage::split;
        m.reference = true;
        return std::nullopt;
      }
      if (t.one_word) copy_cut(f_.entry_buf[m.article], kEntryBufSize, line);
    }
    if (m.answer != -1) copy_cut(f_.word_buf[2], kWordBufSize, f_.word_buf[1]);
    if (go_on_ == 1) go_on_ = f_.DefineFindWc(stem, t.letter, m.answer);
    if (go_on_ == 1 && (m.single || m.multi) && !is_closing_boundary(next_word(w_))) {
      char* key = f_.word_buf[1];
      std::size_t n = std::strlen(key);
      if (n == 0 || key[n - 1] != ' ') append_cut(key, kWordBufSize, " ");
      auto keylen = static_cast<int16_t>(std::strlen(key));
      if (HeadwordCombination(m)) return stage::finished;
      current = PassTriedLines(m, keylen);
      m.multi = false;
      if (m.complete()) {
        go_on_ = 0;
        return std::nullopt;
      }
    } else {
      current = NextWalkLine();
      if (m.complete()) return std::nullopt;
    }
    if (current == nullptr || stroemancmp(current, stem, stemlen_, f_.language) != 0) {
      return std::nullopt;
    }
  }
}

// Tests the headword of line against the stem: the line is cut at its star and first
// blank for the test and then restored. A headword that answers is kept in the second
// word buffer, and a one-word one with a flexion becomes the walk's key.
WordLookUp::stem_line WordLookUp::TestStemLine(char* line, stem_match& m) {
  char* star = std::strrchr(line, '*');
  char* body = line + std::strlen(line);
  if (star != nullptr) {
    *star = '\0';
    body = star + 1;
  }
  char* blank = std::strchr(line, ' ');
  const bool one_word = blank == nullptr;
  if (blank != nullptr) *blank = '\0';
  const auto letter = static_cast<uint8_t>(*body);
  if (one_word && f_.IsSynMorphOk(letter, ending_cat_) == 0) {
    m.answer = -1;
  } else if (std::strlen(line) < stemlen_) {
    m.answer = -1;  // a headword shorter than the stem has no rest to test
  } else {
    m.answer = f_.WordMorphFlexFound(ending_cat_, body, line + stemlen_, f_.word_buf[0]);
  }
  if (m.answer != -1) {
    if (!one_word) {
      if (m.article == -1) m.multi = true;
    } else {
      m.single = true;
      m.article = m.answer >= 2 ? 2 : m.answer;
      if (m.article == 2) copy_cut(f_.word_buf[0], kWordBufSize, line);
    }
    copy_cut(f_.word_buf[1], kWordBufSize, line);
  }
  if (star != nullptr) *star = '*';
  if (blank != nullptr) *blank = ' ';
  return {body, one_word, letter};
}

bool WordLookUp::HeadwordCombination(stem_match& m) {
  char* key = f_.word_buf[1];
  char* matched = f_.word_buf[2];
  // The combinations of one first word are tried once in a walk.
  if (std::strcmp(m.tried, key) == 0) return false;
  copy_cut(m.tried, sizeof m.tried, key);
  std::optional<in_word*> applied = ApplyCombination(key, dmode_, "@", 0);
  if (!applied) return false;
  in_word* r = *applied;
  set_lemma(w_, matched);
  w_->cat = f_.MorphCorr(w_->scat, ending_cat_, w_, matched);
  result_ = r;
  return true;
}

char* WordLookUp::PassTriedLines(const stem_match& m, int16_t keylen) {
  Remember(f_.current_dic);
  char* current = NextWalkLine();
  while (current != nullptr &&
         stroemancmp(current, m.tried, static_cast<std::size_t>(keylen), f_.language) == 0) {
    current = NextWalkLine();
  }
  if (current != nullptr) {
    char head[kWordBufSize];
    copy_cut(head, sizeof head, current);
    head[std::strcspn(head, " *")] = '\0';
    copy_cut(f_.word_buf[2], kWordBufSize, head);
    copy_cut(f_.word_buf[1], kWordBufSize, head);
  }
  return current;
}

bool WordLookUp::TakeChosenArticle(const stem_match& m) {
  char* chosen = m.article >= 0 ? f_.entry_buf[m.article] : nullptr;
  char* star = m.single && chosen != nullptr ? std::strchr(chosen, '*') : nullptr;
  if (star == nullptr || star[1] == '\0') return false;
  *star = '\0';
  char* body = AccentVariant(star + 1);
  char* lemma = chosen;
  if (*body == '\0') return false;
  w_->scat = static_cast<uint8_t>(*body);
  if (w_->scat == '#') w_->cat = '#';
  w_->ecat = w_->scat;
  ++body;
  if (*body == ':' || w_->cat == ':') {
    colon_ = ':';
    return false;
  }
  char* base = f_.GetSource(body, &lemma, 0);
  w_->tr_text[0] = '\0';
  uint8_t cat = f_.MorphCorr(w_->scat, ending_cat_, w_, chosen);
  f_.GetGram(body, w_, cat, 0);
  if (split_done_ && w_->cat == 'Z') w_->cat = 'N';
  if (base == nullptr || *base == '\0') {
    set_lemma(w_, lemma);
  } else if (BaseForm(base, m.dic, chosen, *body == '\0', "@")) {
    return true;
  }
  result_ = Done();
  return true;
}

char* WordLookUp::NextStemLine(const stem_match& m) {
  char* stem = f_.word_buf[0];
  char* entry = nullptr;
  if (m.article == -1) {
    entry = dic_find_rest(sys_, q_, stem, dmode_);
    walk_mode_ = dmode_;
  } else {
    entry = dicfind(*memo_.last, stem, go_on_);
    walk_mode_ = go_on_;
  }
  copy_cut(walk_key_, sizeof walk_key_, stem);
  return entry;
}

// The splits ---------------------------------------------------------------------------

WordLookUp::stage WordLookUp::Split() {
  bool log = f_.settings != nullptr && f_.settings->log_unknown != 0;
  if (std::strchr(key_, '/') == nullptr && f_.PrefAnalys(key_, w_) != nullptr) {
    return stage::restart;
  }
  char* mark = std::strpbrk(key_, "-/");
  if (mark == nullptr) {
    if (log) LogUnknown(key_);
    f_.DefUnknownWord(w_);
    f_.current_dic = nullptr;
    result_ = Done();
    return stage::finished;
  }
  if (f_.mode == 0 && log) LogUnknown(key_);
  SplitAt(mark);
  split_done_ = true;
  return stage::restart;
}

// Cuts the word at the hyphen or slash at mark (in key_): a delimiter record for the mark
// and a word record for the rest follow it in the sentence, and the first part is looked
// up again.
void WordLookUp::SplitAt(char* mark) {
  const uint8_t split_char = static_cast<uint8_t>(*mark);
  const bool double_hyphen = mark[0] == '-' && mark[1] == '-';
  in_word* d = enque_dlm(nullptr, split_char, 0);
  if (d != nullptr) {
    link_after(sentence_, w_, d);
    d->link = double_hyphen ? '!' : '/';
  }
  if (split_char == '/') w_->link = '/';
  *mark = '\0';
  char whole[kSrcSize];
  copy_cut(whole, sizeof whole, w_->src);
  CutToFirstPart(d, whole);
  ResetSplitWord();
  LinkRest(d, whole);
}

// The word keeps the part before the mark; a double hyphen is the mark record's text.
void WordLookUp::CutToFirstPart(in_word* d, const char* whole) {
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
}

// The first part is looked up afresh: the category and the grammar of the whole go.
void WordLookUp::ResetSplitWord() {
  if (w_->cat == 'A' && w_->tense != 0) {
    w_->tense = 0;
    w_->link = 0;
  }
  w_->cat = '?';
  w_->number = 0;
  w_->person = 0;
}

// The rest after the mark becomes a word record of its own, after the mark's record.
void WordLookUp::LinkRest(in_word* d, const char* whole) {
  const std::size_t rest_at = static_cast<std::size_t>(wlen_) + 1;
  const char* rest = rest_at <= std::strlen(whole) ? whole + rest_at : "";
  in_word* n = enque_word(nullptr, '?', rest);
  if (n == nullptr) return;
  if (d != nullptr) {
    link_after(sentence_, d, n);
    n->pos = static_cast<int16_t>(d->pos + std::strlen(d->src));
  } else {
    link_after(sentence_, w_, n);
    n->pos = static_cast<int16_t>(w_->pos + w_->srclen);
  }
}

}  // namespace pexora
