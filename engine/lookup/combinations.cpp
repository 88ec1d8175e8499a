// Word combinations and models: choosing the longest multi-word line that begins with a
// word, matching a headword against the words that follow, and keeping the lines that do
// not match as models or candidates of the word.
#include <cstring>

#include "engine/lookup/finder.h"
#include "engine/lookup/finder_internal.h"
#include "kernel/dictionary_file.h"
#include "kernel/dictionary_system.h"
#include "kernel/language.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// True when no token follows the position: only delimiters up to the end.
bool no_further_token(const char* p) {
  while (*p == ' ' || *p == '*') ++p;
  return *p == '\0';
}

// The remembered answering dictionary of the finder's queue.
dic_handler* answering(dic_system* sys, QUE* q) { return *remembered_of(sys, q).last; }

bool written_form_matches(CFinder& f, const in_word* w, const char* token) {
  return f.stricmp(w->src, token) == 0;
}

bool lemma_matches(CFinder& f, const in_word* w, const char* token) {
  if (stroemaicmp(w->src, token, f.language) == 0) return true;
  return w->kind == 'W' && w->lemma != nullptr && std::strcmp(w->lemma, token) == 0;
}

// The match of FindWc and FindWcw: by_lemma compares also with the lemmas and keeps no
// line that fails.
class headword_match {
 public:
  headword_match(CFinder& f, bool by_lemma) : f_(f), by_lemma_(by_lemma) {}
  // The last matched word, or null; the gap word, taken out of the sentence, in *gap_out.
  in_word* Run(in_word* first, const char* rest, in_word** gap_out);

 private:
  bool Matches(const in_word* w, const char* token) {
    return by_lemma_ ? lemma_matches(f_, w, token) : written_form_matches(f_, w, token);
  }
  // The gap token "~" at the current word: the token after it matches that word (no gap)
  // or the word after it (the current word is the gap). False when neither matches or
  // the gap closes the headword.
  bool MatchGap(in_word** gap_out);

  CFinder& f_;
  bool by_lemma_;
  in_word* prev_ = nullptr;
  in_word* cur_ = nullptr;
  in_word* gap_prev_ = nullptr;
  char tok_[kSrcSize] = {};
};

in_word* headword_match::Run(in_word* first, const char* rest, in_word** gap_out) {
  in_word* dummy = nullptr;
  if (gap_out == nullptr) gap_out = &dummy;
  *gap_out = nullptr;
  if (first == nullptr || rest == nullptr) return nullptr;
  prev_ = first;
  cur_ = next_word(first);
  if (f_.lexer.First(rest, tok_, sizeof tok_) == nullptr) return nullptr;
  bool failed = false;
  for (;;) {
    if (cur_ == nullptr) {
      // The words ran out before the headword was complete.
      *gap_out = nullptr;
      return nullptr;
    }
    failed = std::strcmp(tok_, "~") == 0 ? !MatchGap(gap_out) : !Matches(cur_, tok_);
    if (failed) break;
    const char* end = f_.lexer.LastBegin() + f_.lexer.LastLen();
    if (*end == '*' || no_further_token(end)) break;
    f_.lexer.Next(tok_, sizeof tok_);
    prev_ = cur_;
    cur_ = next_word(cur_);
  }
  if (failed) {
    if (!by_lemma_) f_.GetModel(first, rest);
    *gap_out = nullptr;
    return nullptr;
  }
  if (in_word* gap = *gap_out) {
    gap_prev_->next = gap->next;
    gap->link = 'W';
  }
  return cur_;
}

bool headword_match::MatchGap(in_word** gap_out) {
  *gap_out = cur_;
  gap_prev_ = prev_;
  const char* after_gap = f_.lexer.LastBegin() + f_.lexer.LastLen();
  // A gap that closes the headword has no word of the headword after it.
  if (*after_gap == '*' || f_.lexer.Next(tok_, sizeof tok_) == nullptr) return false;
  if (Matches(cur_, tok_)) {
    *gap_out = nullptr;
    return true;
  }
  if (next_word(cur_) != nullptr && Matches(next_word(cur_), tok_)) {
    prev_ = cur_;
    cur_ = next_word(cur_);
    return true;
  }
  return false;
}

}  // namespace

in_word* CFinder::FindWordComb(char* entry, char* key, int16_t keylen, char* entry_buf, in_word* w,
                               in_word** last, const char* marker, int16_t mode, QUE* queue) {
  (void)marker;  // names the calling stage; not read
  wc_applied = 0;
  if (key == nullptr || entry_buf == nullptr || w == nullptr || dic_system == nullptr) {
    return nullptr;
  }
  in_word* best = nullptr;
  in_word* cur_last = w;
  in_word* gap = nullptr;
  std::size_t split = 0;
  char* line = entry;
  for (;;) {
    while (line != nullptr && gap == nullptr && keylen >= 0 &&
           strnlen(line, static_cast<std::size_t>(keylen)) == static_cast<std::size_t>(keylen) &&
           stroemancmp(line, key, static_cast<std::size_t>(keylen), language) == 0) {
      in_word* r = FindWc(cur_last, line + keylen, &gap);
      bool longest = false;
      if (r != nullptr) {
        copy_cut(entry_buf, kEntryBufSize, line);
        // The matched headword and a blank become the key; one too long for the key
        // cannot be extended, and the scan ends with it.
        std::size_t head = std::strcspn(line, "*");
        split = static_cast<std::size_t>(keylen);
        if (line[head] == '*' && head + 1 < static_cast<std::size_t>(kLookUpKeySize)) {
          std::memcpy(key, line, head);
          key[head] = ' ';
          key[head + 1] = '\0';
          keylen = static_cast<int16_t>(head + 1);
        } else {
          longest = true;
        }
        cur_last = r;
        best = r;
      }
      if (longest) break;
      dic_handler* h = answering(dic_system, dic_queue);
      line = h != nullptr ? dicnext(h) : nullptr;
    }
    if (best != nullptr) {
      if (split > std::strlen(entry_buf)) split = std::strlen(entry_buf);
      wc_applied = 1;
      in_word* result = HandleWc(entry_buf + split, w, last, best, gap, mode, queue);
      current_dic = answering(dic_system, dic_queue);
      return result;
    }
    dic_handler* h = dic_get_next(dic_system, dic_queue);
    if (h == nullptr) return nullptr;
    line = dicfind(h, key, 1);
  }
}

int16_t CFinder::GetModel(in_word* w, const char* rest) {
  if (w == nullptr || w->kind == 'D' || rest == nullptr || rest[0] == '\0') return 0;
  if (rest[0] == ' ') ++rest;
  const char* s = std::strrchr(rest, '*');
  if (s == nullptr) return 1;
  if (s[1] == '$') {
    if (w->model_count >= kModelCount) return 1;
    if (!give_models(w)) return 0;
    word_model& m = w->models[w->model_count];
    copy_cut(m.pattern, sizeof m.pattern, rest, static_cast<std::size_t>(s - rest));
    copy_cut(m.action, sizeof m.action, s + 2);
    ++w->model_count;
    return 1;
  }
  if (s[1] == 'w') return 1;
  const std::size_t n = std::strlen(rest);
  auto* c = static_cast<wc_candidate*>(add_candidate(w, sizeof(wc_candidate) + n + 1));
  if (c == nullptr) return 0;
  c->category = static_cast<uint8_t>(s[1]);
  std::memcpy(wc_candidate_text(c), rest, n + 1);
  return 1;
}

in_word* CFinder::FindWc(in_word* first, const char* rest, in_word** gap) {
  return headword_match(*this, false).Run(first, rest, gap);
}

in_word* CFinder::FindWcw(in_word* first, const char* rest, in_word** gap) {
  return headword_match(*this, true).Run(first, rest, gap);
}

}  // namespace pexora
