// The tokeniser: the text of one sentence (or of one line for the bullet check) into word
// records: delimiters for punctuation, "H" numbers, "#" verbatim tokens and "?" words to
// look up, with positions, capital counts and the markup carried past the engine.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/application.h"
#include "kernel/charset.h"
#include "kernel/dictionary_system.h"
#include "kernel/language.h"
#include "kernel/text.h"
#include "kernel/translit.h"
#include "kernel/word_lists.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

constexpr unsigned char kMarkupChar = 0x1F;
constexpr unsigned char kIgnoredChar = 0x02;
// A markup half of in_word.pending and pre_markup: three characters and a NUL.
constexpr std::size_t kMarkupHalfSize = 4;
// Tokens up to this length go through the special letters and the change list.
constexpr std::size_t kChangeTokenLimit = 79;
// TokenizeWord's work copy: 119 characters and a NUL; a longer word is cut to 119.
constexpr std::size_t kWordCopySize = 120;
// The largest piece xliterate writes for one source character (its piece buffer is 8).
constexpr std::size_t kXliteratePieceMax = 7;

bool is_white(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int16_t clamp16(std::ptrdiff_t v) {
  if (v > INT16_MAX) return INT16_MAX;
  if (v < 0) return 0;
  return static_cast<int16_t>(v);
}

// The marker length when text begins with the (non-empty) marker, else 0.
std::size_t begins_with(const char* text, const char* marker, std::size_t marker_length) {
  if (marker_length == 0 || std::strncmp(text, marker, marker_length) != 0) return 0;
  return marker_length;
}

bool ends_with(const char* text, std::size_t length, const char* marker,
               std::size_t marker_length) {
  return marker_length != 0 && length >= marker_length &&
         std::memcmp(text + length - marker_length, marker, marker_length) == 0;
}

// Appends ch to a markup half while it holds fewer than three characters.
bool add_markup(char* half, char ch) {
  std::size_t n = strnlen(half, kMarkupHalfSize);
  if (n + 1 >= kMarkupHalfSize) return false;
  half[n] = ch;
  half[n + 1] = '\0';
  return true;
}

in_word* last_record(QUE* queue) {
  return queue->head != nullptr ? static_cast<in_word*>(queue->tail) : nullptr;
}

// The text after a token is at a line end and another token follows (on a later line).
bool hyphen_can_continue(const char* token_end) {
  if (*token_end != '\r' && *token_end != '\n') return false;
  const char* p = token_end;
  while (*p != '\0' && is_white(*p)) ++p;
  return *p != '\0';
}

struct letter_counts {
  int lat = 0;
  int up = 0;
  int dig = 0;
  int cyr = 0;
  int oth = 0;
};

// A word held across a line end: the word, its dash, and the word's position.
struct hyphen_pending {
  bool active = false;
  int16_t position = 0;
  char text[kWordCopySize] = {};
};

// Markup waiting in pre_markup goes before the new record.
void give_pre_markup(char* pre_markup, in_word* w) {
  if (pre_markup[0] == '\0') return;
  copy_cut(w->pending, kMarkupHalfSize, pre_markup, strnlen(pre_markup, kMarkupHalfSize - 1));
  std::memset(pre_markup, 0, kMarkupHalfSize);
}

}  // namespace

int16_t CEngine::StartsWithPunct(const char* token) const {
  if (token == nullptr) return 0;
  unsigned char c = byte_of(token[0]);
  if (c == 0 || !IsSourcePunct(c) || c == '.' || c == '_' || c == '?') return 0;
  if ((c == '#' || c == '/') && IsSourceAlpha(byte_of(token[1]))) return 0;
  return 1;
}

int16_t CEngine::IsTrailingPunct(const char* p) const {
  if (p == nullptr) return 0;
  unsigned char c = byte_of(p[1]);
  if (c == 0 || c == '_') return 0;
  if (c == '.') return IsSourceAlpha(byte_of(p[0])) ? 0 : 1;
  return IsSourcePunct(c) ? 1 : 0;
}

in_word* CEngine::TokenizeWord(QUE* queue, const char* word, int16_t* count, int16_t* position) {
  if (queue == nullptr) return nullptr;
  int16_t own_count = 0;
  int16_t own_position = 0;
  if (count == nullptr) count = &own_count;
  if (position == nullptr) position = &own_position;
  char work[kWordCopySize];
  copy_cut(work, sizeof work, word != nullptr ? word : "");
  if (work[0] == '\0') return last_record(queue);
  const unsigned char first = byte_of(work[0]);

  if (is_digit(first) && work[std::strspn(work, "0123456789.,")] == '\0') {
    return enque_word(queue, 'H', work);
  }
  if (first == '.' || first == '#' || first == '_' || first == '?' || IsInWordList(work)) {
    in_word* r = enque_word(queue, first == '_' ? '?' : '#', work);
    if (r != nullptr) {
      r->gender = 1;
      r->person = 3;
      give_pre_markup(tokeniser.pre_markup, r);
    }
    return r;
  }

  const bool russian = SourceIsRussian();
  auto category = [this](const letter_counts& c) -> unsigned char {
    if ((c.lat > 0 && c.dig > 0) || c.cyr > 0 || c.oth > 0 ||
        (settings.tu_letter != 0 && c.up > 1 && c.lat > 0)) {
      return '#';
    }
    if (c.lat == 0 && c.dig > 0) return 'H';
    return '?';
  };
  // One part of the word as its record; null when memory is short.
  auto make_part = [&](std::size_t start, std::size_t end, unsigned char cat,
                       const letter_counts& c) -> in_word* {
    char part[kWordCopySize];
    copy_cut(part, sizeof part, work + start, end - start);
    in_word* r = enque_word(queue, cat, part);
    if (r == nullptr) return nullptr;
    give_pre_markup(tokeniser.pre_markup, r);
    r->pos = *position;
    if (r->cat == '#') {
      r->gender = 1;
      r->person = 3;
    }
    r->did = static_cast<int16_t>(c.up);
    return r;
  };
  auto mark_sentence_caps = [&](const in_word* r, const letter_counts& c) {
    if (*count == 1 && r->cat == '?' && queue->head != nullptr) {
      queue->head->did = static_cast<int16_t>(c.up);
    }
  };

  letter_counts c;
  in_word* last = nullptr;
  std::size_t part_start = 0;
  std::size_t i = 0;
  if (work[0] == '/') {
    c.oth = 1;
    i = 1;
  }
  for (; work[i] != '\0'; ++i) {
    const unsigned char ch = byte_of(work[i]);
    const bool dash = IsSourceDash(ch) != 0;
    const bool comma = IsSourceComma(ch) && !is_digit(byte_of(work[i + 1]));
    if (dash || ch == '(' || ch == '[' || ch == '/' || comma) {
      const bool latin_only = c.lat > 0 && c.dig == 0 && c.cyr == 0 && c.oth == 0;
      if (latin_only && (dash || ch == '/')) continue;  // hyphenated and slashed words
      // A separator right after another makes no empty word.
      if (i > part_start) {
        in_word* r = make_part(part_start, i, category(c), c);
        if (r == nullptr) return nullptr;
        *position = clamp16(*position + static_cast<std::ptrdiff_t>(i - part_start));
        *count += 1;
        mark_sentence_caps(r, c);
      }
      in_word* d = enque_dlm(queue, ch, 0);
      if (d == nullptr) return nullptr;
      d->link = ' ';
      d->pos = *position;
      *position = clamp16(*position + 1);
      if (dash) d->cat = '-';
      if (IsSourceComma(ch)) d->cat = ',';
      last = d;
      c = letter_counts{};
      part_start = i + 1;
      continue;
    }
    if (ch == kIgnoredChar || ch == kMarkupChar || ch == '.' || IsSourceApostrophe(ch)) continue;
    if (is_digit(ch)) {
      ++c.dig;
    } else if (ch < 0x80 ? _isalpha(ch) != 0 : (!russian && isoemalpha(ch))) {
      ++c.lat;
      if (isoemupper(ch)) ++c.up;
    } else if (isruoemalpha(ch)) {
      ++c.cyr;
    } else if (russian && isoemalpha(ch)) {
      ++c.lat;
      if (isoemupper(ch)) ++c.up;
    } else {
      ++c.oth;
    }
  }
  if (i > part_start) {
    in_word* r = make_part(part_start, i, category(c), c);
    if (r == nullptr) return nullptr;
    if (r->cat == '?') *count += 1;
    mark_sentence_caps(r, c);
    last = r;
  }
  return last;
}

int16_t CEngine::Tokenize(const char* text, QUE* queue, char kind) {
  if (text == nullptr || queue == nullptr) return 0;
  const bool bullet_check = kind == '=';
  const char* begin_marker = settings.nt_begin_marker;
  const char* end_marker = settings.nt_end_marker;
  const std::size_t begin_length = strnlen(begin_marker, sizeof settings.nt_begin_marker);
  const std::size_t end_length = strnlen(end_marker, sizeof settings.nt_end_marker);

  int16_t count = 0;
  int16_t position = 0;
  // Belongs to this call: a hyphenated word never waits for the next sentence.
  hyphen_pending pending;
  char token_buffer[kWorkBufferSize];
  char changed[kWorkBufferSize];

  // Joins the pending word with part; keeps the hyphen only when the dictionaries of
  // queue 1 know the hyphenated form.
  auto join_pending = [&](const char* part, char* out, std::size_t out_size) {
    std::size_t held = std::strlen(pending.text);
    copy_cut(out, out_size, pending.text, held);
    std::size_t have = std::strlen(out);
    copy_cut(out + have, out_size - have, part);
    bool found = false;
    if (dic_system != nullptr) {
      dic_system->q1_last = nullptr;
      found = dic_find(dic_system, &dic_system->que1, out, 1) != nullptr;
    }
    if (!found && held > 0 && held <= have && IsSourceDash(byte_of(out[held - 1]))) {
      std::memmove(out + held - 1, out + held, std::strlen(out + held) + 1);
    }
  };
  // One punctuation character: markup of ANSI input, or a delimiter record. False when
  // memory is short.
  auto put_punct = [&](unsigned char ch, unsigned char attr, in_word** made) -> bool {
    *made = nullptr;
    if (settings.input_code_set == 1 && ch == kMarkupChar) {
      if (!add_markup(tokeniser.pre_markup, static_cast<char>(ch))) {
        if (in_word* last = last_record(queue)) {
          add_markup(last->pending + kMarkupHalfSize, static_cast<char>(ch));
        }
      }
      return true;
    }
    in_word* d = enque_dlm(queue, ch, attr);
    if (d == nullptr) return false;
    give_pre_markup(tokeniser.pre_markup, d);
    *made = d;
    return true;
  };

  CStrLex lex;
  for (const char* start = lex.First(text, token_buffer, sizeof token_buffer); start != nullptr;
       start = lex.Next(token_buffer, sizeof token_buffer)) {
    const char* token_end = start + lex.LastLen();
    char* token = token_buffer;
    std::size_t length = std::strlen(token);
    std::size_t skipped = 0;  // marker characters removed from the token's front

    if (!bullet_check) {
      if (std::size_t n = begins_with(token, begin_marker, begin_length)) {
        tokeniser.span_open = 1;
        token += n;
        length -= n;
        skipped += n;
        if (*token == '=') {
          ++token;
          --length;
          ++skipped;
          tokeniser.span_xliterate = 1;
        }
      }
      const bool closes = ends_with(token, length, end_marker, end_length);
      if (tokeniser.span_open != 0 || closes) {
        if (closes) {
          tokeniser.span_open = 0;
          length -= end_length;
          token[length] = '\0';
          if (tokeniser.span_xliterate == 1) tokeniser.span_xliterate = 2;
        }
        if (length > 0) {
          in_word* r = enque_word(queue, '#', token);
          if (r == nullptr) return count;
          r->gender = 1;
          r->person = 3;
          if (tokeniser.span_xliterate != 0) {
            // A spelling grows ("x" becomes "ks"): written in full, then cut to tr_text.
            char* spelt = static_cast<char*>(std::malloc(length * kXliteratePieceMax + 1));
            if (spelt == nullptr) return count;
            spelt[0] = '\0';
            xliterate(spelt, token, 1);
            copy_cut(r->tr_text, sizeof r->tr_text, spelt);
            std::free(spelt);
            r->tr_cur = r->tr_text;
            r->state = 3;
            r->link = '=';
          }
        }
        if (tokeniser.span_xliterate == 2) tokeniser.span_xliterate = 0;
        continue;
      }
      if (std::size_t n = begins_with(token, end_marker, end_length)) {
        token += n;
        length -= n;
        skipped += n;
        tokeniser.span_open = 0;
        tokeniser.span_xliterate = 0;
      }
    } else {
      if (std::size_t n = begins_with(token, begin_marker, begin_length)) {
        token += n;
        length -= n;
        skipped += n;
        tokeniser.line_marked = 1;
      }
      if (ends_with(token, length, end_marker, end_length)) {
        length -= end_length;
        token[length] = '\0';
        tokeniser.line_marked = 1;
      }
      if (std::size_t n = begins_with(token, end_marker, end_length)) {
        token += n;
        length -= n;
        skipped += n;
        tokeniser.line_marked = 1;
      }
    }
    // A token of markers only makes nothing.
    if (length == 0) continue;

    if (length <= kChangeTokenLimit) {
      if (settings.p_flag != 0) zq_codr_create_spec_chars(token, token, settings.language_pair);
      if (dictionaries.change_list_buffer != nullptr) {
        ChangeWord(dictionaries.change_list_buffer.get(), token, changed, sizeof changed);
        std::memcpy(token_buffer, changed, std::strlen(changed) + 1);
        token = token_buffer;
      }
      length = std::strlen(token);
      if (length == 0) continue;
    }
    const int16_t offset = clamp16(start - text + static_cast<std::ptrdiff_t>(skipped));

    // Leading punctuation.
    std::size_t lead = 0;
    in_word* last_lead = nullptr;
    if (StartsWithPunct(token)) {
      for (; token[lead] != '\0' && token[lead] != '_' && IsSourcePunct(byte_of(token[lead]));
           ++lead) {
        const unsigned char ch = byte_of(token[lead]);
        const bool first = last_lead == nullptr;
        in_word* d = nullptr;
        if (!put_punct(ch, first ? ' ' : 0, &d)) return count;
        if (d == nullptr) continue;
        if (first) {
          d->pos = offset;
          if (IsSourceQmark(ch)) d->cat = '"';
          if (IsSourceApostrophe(ch)) d->cat = '\'';
        } else if (ch == '.') {
          d->cat = '#';
        }
        last_lead = d;
      }
    }

    // The word part.
    char* word = token + lead;
    const std::size_t word_length = std::strlen(word);
    std::size_t l = word_length;
    // Never below 0: a lone apostrophe leaves no word part to shorten.
    if (l > 0 && IsSourceApostrophe(byte_of(word[l - 1])) &&
        IsSourceApostrophe(byte_of(token[0]))) {
      --l;
    }
    std::size_t w = l;
    while (w > 0) {
      bool trailing;
      if (w - 1 > 0 || lead > 0) {
        trailing = IsTrailingPunct(word + w - 2) != 0;
      } else {
        const char alone[2] = {'\0', word[0]};  // nothing before the token's first character
        trailing = IsTrailingPunct(alone) != 0;
      }
      if (!trailing) break;
      --w;
    }
    // Only a word attaches the leading punctuation, so a lone dash leaves the next word
    // its blank.
    if (last_lead != nullptr && !pending.active && w > 0) last_lead->link = ' ';

    std::size_t tail_from = w;
    if (w == 0) {
      // A word part of punctuation only makes no word; a held word goes out as it is.
      if (pending.active) {
        char joined[2 * kWordCopySize];
        join_pending("", joined, sizeof joined);
        pending.active = false;
        position = pending.position;
        if (TokenizeWord(queue, joined, &count, &position) == nullptr) return count;
      }
    } else {
      const unsigned char s = byte_of(word[w]);
      if (!pending.active) position = clamp16(offset + static_cast<std::ptrdiff_t>(lead));
      char part[kWordCopySize];
      copy_cut(part, sizeof part, word, w);
      if (IsSourceDash(s) && hyphen_can_continue(token_end)) {
        if (pending.active) {
          char joined[2 * kWordCopySize];
          join_pending(part, joined, sizeof joined);
          copy_cut(pending.text, sizeof pending.text, joined);
        } else {
          copy_cut(pending.text, sizeof pending.text, part);
          pending.position = position;
        }
        std::size_t held = std::strlen(pending.text);
        if (held + 1 < sizeof pending.text) {
          pending.text[held] = static_cast<char>(s);
          pending.text[held + 1] = '\0';
        }
        pending.active = true;
        tail_from = w + 1;
      } else {
        const char* make = part;
        char joined[2 * kWordCopySize];
        if (pending.active) {
          join_pending(part, joined, sizeof joined);
          make = joined;
          position = pending.position;
        }
        pending.active = false;
        if (TokenizeWord(queue, make, &count, &position) == nullptr) return count;
      }
    }

    // Trailing punctuation. A final full stop after anything but a digit makes nothing
    // (an abbreviation's, or a sentence end); the characters before it are still made.
    std::size_t tail_end = word_length;
    const std::size_t total = std::strlen(token);
    if (token[total - 1] == '.' && (total < 2 || !is_digit(byte_of(token[total - 2])))) {
      tail_end = tail_end > 0 ? tail_end - 1 : 0;
    }
    for (std::size_t k = tail_from; k < tail_end; ++k) {
      const unsigned char ch = byte_of(word[k]);
      in_word* d = nullptr;
      if (!put_punct(ch, 0, &d)) return count;
      if (d == nullptr) continue;
      if (ch == '.') d->cat = '#';
      if (k + 1 == word_length) {
        if (IsSourceQmark(ch)) d->cat = '"';
        if (IsSourceApostrophe(ch)) d->cat = '\'';
      }
    }
  }
  // A word held at the text's end (after it only spans followed) goes out as written.
  if (pending.active) TokenizeWord(queue, pending.text, &count, &pending.position);
  return count;
}

}  // namespace pexora
