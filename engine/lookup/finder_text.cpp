// The finder's small text operations: the base form of an article, the prefix split, the
// pattern compare, the difference text, and the base versions of the grammar attach and
// of the unknown-word category.
#include <cstring>

#include "engine/lookup/finder.h"
#include "engine/lookup/finder_internal.h"
#include "kernel/app_state.h"
#include "kernel/charset.h"
#include "kernel/grammar.h"
#include "kernel/grammar_setters.h"
#include "kernel/language.h"
#include "kernel/text.h"
#include "kernel/word_lists.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// The end of the first part of a translation: scanned from its second character, a "W"
// part runs to "/", brace and bracket groups are passed over whole, and an upper-case
// letter, "#" or a backslash ends the part.
std::size_t first_part_end(const char* tr) {
  // The scan starts at index 1, so the first character never ends the part, even in upper case. In
  // "haus;Tor" it stops at the "T" and returns 5, and GetGram then looks at the ";" just before
  // that.
  std::size_t n = std::strlen(tr);
  std::size_t i = n > 0 ? 1 : 0;
  while (i < n) {
    auto c = static_cast<unsigned char>(tr[i]);
    // Tested ahead of the upper-case check, which would otherwise end the part at this letter. The
    // "/" that stops the skip is passed as an ordinary character on the next turn.
    if (c == 'W') {
      while (i < n && tr[i] != '/') ++i;
      continue;
    }
    if (c == '{' || c == '[') {
      const char close = c == '{' ? '}' : ']';
      while (i < n && tr[i] != close) ++i;
      // A group that is never closed runs to the end of the text, so the whole text is then the
      // first part.
      if (i < n) ++i;
      continue;
    }
    if (isoemupper(c) != 0 || c == '#' || c == '\\') break;
    ++i;
  }
  return i;
}

}  // namespace

// Returns a pointer into body, not a copy. With keep 0, the body "ab\cd\\ef" is cut to "ab", the
// result is "cd" and the cursor moves to "ef". With keep set the backslashes stay, so the result
// runs on to the end of the body.
char* CFinder::GetSource(char* body, char** cursor, int16_t keep) {
  if (body == nullptr) return nullptr;
  char* p = std::strchr(body, '\\');
  if (p == nullptr) return nullptr;
  const bool moves = cursor != nullptr && *cursor != nullptr;
  if (keep == 0) *p = '\0';
  // Two backslashes in a row mean that there is no base form; the cursor still moves to the text
  // behind them.
  if (p[1] == '\\') {
    if (moves) *cursor = p + 2;
    return nullptr;
  }
  if (moves) *cursor = p + 1;
  // A base form with no backslash after it runs to the end of the body.
  char* q = std::strchr(p + 1, '\\');
  if (q != nullptr) {
    *q = '\0';
    if (q[1] == '\\' && moves) *cursor = q + 2;
    if (keep != 0) *q = '\\';
  }
  return p + 1;
}

// A non-null result means that a prefix was cut from both key and w->src, which makes Split start
// the look-up again with the shorter word.
const char* CFinder::PrefAnalys(char* key, in_word* w) {
  CListFile* list = engine != nullptr ? engine->GetListFile() : nullptr;
  if (list == nullptr || key == nullptr || w == nullptr) return nullptr;
  tagLIST_ITEM* item = list->Find(key, 0);
  if (item == nullptr || item->word == nullptr) return nullptr;
  std::size_t plen = static_cast<std::size_t>(item->word_len);
  // An empty prefix would be cut off for ever.
  if (plen == 0) return nullptr;
  // The whole word is the prefix: it takes its translation from the list and nothing is cut, so
  // null keeps the caller from restarting.
  if (w->srclen >= 0 && static_cast<std::size_t>(w->srclen) == plen) {
    list->GetWordTo(w->tr_text);
    w->cat = 'D';
    w->state = 2;
    return nullptr;
  }
  const std::size_t key_length = std::strlen(key);
  if (plen > key_length) return nullptr;
  // A hyphen further on blocks the cut. With the prefix "anti", "anti-war" is cut but "antiwar-x"
  // is left for the split at the hyphen.
  if (key[plen] != '-' && std::strchr(key + plen, '-') != nullptr) return nullptr;
  if (item->replacement != nullptr) {
    append_cut(w->pref_tr, kPrefTrSize, item->replacement, SIZE_MAX);
  }
  if (key[plen] == '-') {
    // The hyphen goes with the prefix: for "anti-war" the cut grows from 4 to 5 and "war" remains.
    ++plen;
    append_cut(w->pref_tr, kPrefTrSize, "-", 1);
  } else {
    PrefAnalysCorr(item->word, w);
  }
  // The cut never takes more than the texts hold.
  const std::size_t src_length = std::strlen(w->src);
  const std::size_t src_cut = plen < src_length ? plen : src_length;
  // The prefix has to be saved before the move below overwrites it.
  append_cut(w->pref_src, kPrefSrcSize, w->src, src_cut);
  w->srclen = static_cast<int16_t>(w->srclen > static_cast<int16_t>(plen) ? w->srclen - plen : 0);
  // The extra byte carries the terminator along.
  std::memmove(w->src, w->src + src_cut, src_length - src_cut + 1);
  std::memmove(key, key + plen, key_length - plen + 1);
  w->state = 1;
  return item->word;
}

// Returns 1 once the pattern is used up, even if text goes on: the pattern "ab" fits "abc", but
// "abc" does not fit "ab". An empty pattern fits every text.
int16_t CFinder::lexcmp(const char* text, const char* pattern, const char* letters) {
  if (text == nullptr || pattern == nullptr) return 0;
  const char* pair = settings != nullptr ? settings->language_pair : language;
  const auto* t = reinterpret_cast<const unsigned char*>(text);
  const auto* p = reinterpret_cast<const unsigned char*>(pattern);
  for (; *t != 0 && *p != 0; ++t, ++p) {
    if (*p == '?') continue;
    // Without a letter set, "&" stands only for itself.
    if (*p == '&' && letters != nullptr) {
      if (!is_one_of_text(*t, letters)) return 0;
      continue;
    }
    if (*p == *t) continue;
    if (letters != nullptr && is_one_of_text(*p, letters) && is_one_of_text(*t, letters) &&
        zq_codr_base_member(*p, pair) == zq_codr_base_member(*t, pair)) {
      continue;
    }
    return 0;
  }
  return *p == 0 ? 1 : 0;
}

// Drops the common beginning and writes the rest of b, a star and the rest of a: "walked" and
// "walks" give "s*ed", equal texts give "*". The buffer must hold both rests plus two bytes.
char* CFinder::strflx(const char* a, const char* b, char* to) {
  if (to == nullptr) return to;
  if (a == nullptr) a = "";
  if (b == nullptr) b = "";
  while (*a != '\0' && *a == *b) {
    ++a;
    ++b;
  }
  std::size_t nb = std::strlen(b);
  std::size_t na = std::strlen(a);
  std::memmove(to, b, nb);
  to[nb] = '*';
  std::memmove(to + nb + 1, a, na);
  to[nb + 1 + na] = '\0';
  return to;
}

char* CFinder::GetGram(char* text, in_word* w, int16_t cat, int16_t again) {
  if (w == nullptr) return text;
  const bool attach = settings == nullptr || settings->mode_letter == 0;
  if (text != nullptr && text[0] == '[') {
    if (!(w->state != 0 && w->scat == 'Z')) text = re_get_wgram(2, text, w, cat);
    // The translation cursor is written only inside the translation field.
    char* cur = w->tr_cur;
    // Text is added only where the cursor stands on a terminator, so translation text already
    // there is not overwritten.
    if (text != nullptr && attach && cur != nullptr && cur >= w->tr_text && cur < w->tr_text + kTrTextSize &&
        *cur == '\0') {
      std::size_t room = static_cast<std::size_t>(w->tr_text + kTrTextSize - cur);
      append_cut(cur, room, text, SIZE_MAX);
    }
  } else if (w->state == 0 && cat >= 'a' && cat <= 'z') {
    re_set_rgram(w, cat);
  }
  if (attach && text != nullptr) {
    if (text[0] == '=') {
      if (w->link != 'w') XLiterate(text, w->tr_text, w->src);
      if (text[1] != '\0' || (settings != nullptr && settings->literal_mode != 0)) w->state = 3;
      w->link = '=';
    } else {
      w->state = 3;
      if (w->cat == '#' && w->link != 'w') w->link = '=';
      if (w->tr_text[0] == '\0') {
        append_cut(w->tr_text, kTrTextSize, text, SIZE_MAX);
      } else {
        std::size_t end = first_part_end(w->tr_text);
        // A translation that is already filled takes more text only if its first part ends in ";".
        // A leading ";" of the new text is dropped, so "ab;" and ";cd" give "ab;cd".
        if (end > 0 && w->tr_text[end - 1] == ';') {
          append_cut(w->tr_text, kTrTextSize, text[0] == ';' ? text + 1 : text, SIZE_MAX);
        }
      }
    }
  }
  if (again == 0) {
    // Stored before the change from 'v' to 'U' below, so that change does not reach syn[0].
    w->syn[0] = w->cat;
    if (stricmp(reinterpret_cast<const char*>(w->syn + 1), "WW") == 0) {
      w->syn[2] = 0;
      get_tran_wcr(w, w);
    }
  }
  if (w->cat == 'v' && w->scat == 'U') w->cat = 'U';
  return text;
}

void CFinder::DefUnknownWord(in_word* w) {
  if (w == nullptr) return;
  const auto* s = reinterpret_cast<const unsigned char*>(w->src);
  const std::size_t n = std::strlen(w->src);
  // The doubled first letter is tested first and wins: "AAb" gets '#', while "Aab" falls through
  // to the capital-letter case. A word that fits neither keeps its category.
  if (n >= 2 && n <= 4 && s[0] == s[1]) {
    w->cat = '#';
  } else if (isoemupper(s[0]) != 0 && isoemlower(s[1]) != 0) {
    w->cat = 0x89;
  }
  w->scat = w->ecat = 0x89;
  w->person = 3;
  w->gender = 1;
}

}  // namespace pexora
