// The tokeniser: the text of one sentence (or of one line for the bullet check) into word
// records: delimiters for punctuation, "H" numbers, "#" verbatim tokens and "?" words to
// look up, with positions, capital counts and the markup carried past the engine.
#include "app/tokeniser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/dictionary_lists.h"
#include "app/recoder.h"
#include "kernel/charset.h"
#include "kernel/dictionary_system.h"
#include "kernel/language.h"
#include "kernel/owners.h"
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
// A word of up to 119 characters is copied on the stack; a longer one on the heap.
constexpr std::size_t kWordCopySize = 120;
// The largest piece xliterate writes for one source character (its piece buffer is 8).
constexpr std::size_t kXliteratePieceMax = 7;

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

// A word's text as a NUL-ended copy of its own, never cut: a record keeps the whole of a
// word too long for its source field.
class word_copy {
 public:
  word_copy(const char* text, std::size_t n) {
    if (n < sizeof small_) {
      std::memcpy(small_, text, n);
      small_[n] = '\0';
    } else {
      big_.assign(text, n);
    }
  }
  explicit word_copy(const char* text) : word_copy(text, std::strlen(text)) {}
  word_copy(const word_copy&) = delete;
  word_copy& operator=(const word_copy&) = delete;
  const char* c_str() const { return big_.empty() ? small_ : big_.c_str(); }

 private:
  char small_[kWordCopySize];
  std::string big_;
};

// Markup waiting in pre_markup goes before the new record.
void give_pre_markup(char* pre_markup, in_word* w) {
  if (pre_markup[0] == '\0') return;
  copy_cut(w->pending, kMarkupHalfSize, pre_markup, strnlen(pre_markup, kMarkupHalfSize - 1));
  std::memset(pre_markup, 0, kMarkupHalfSize);
}

}  // namespace

void word_tokeniser::ResetSpans() {
  state_.span_open = 0;
  state_.line_marked = 0;
  state_.span_xliterate = 0;
  state_.pre_markup[0] = '\0';
}

void word_tokeniser::CloseSpan() {
  state_.span_xliterate = 0;
  state_.span_open = 0;
}

int16_t word_tokeniser::StartsWithPunct(const char* token) const {
  if (token == nullptr) return 0;
  unsigned char c = byte_of(token[0]);
  if (c == 0 || !IsSourcePunct(c) || c == '.' || c == '_' || c == '?') return 0;
  if ((c == '#' || c == '/') && recoding_.IsSourceAlpha(byte_of(token[1]))) return 0;
  return 1;
}

int16_t word_tokeniser::IsTrailingPunct(const char* p) const {
  if (p == nullptr) return 0;
  unsigned char c = byte_of(p[1]);
  if (c == 0 || c == '_') return 0;
  if (c == '.') return recoding_.IsSourceAlpha(byte_of(p[0])) ? 0 : 1;
  return IsSourcePunct(c) ? 1 : 0;
}

// The parts of a word that TokenizeWord splits: each part is classified by the letters,
// digits and other characters it holds, and each separator becomes a delimiter record.
class word_tokeniser::word_splitter {
 public:
  word_splitter(word_tokeniser& owner, QUE* queue, const char* work, int16_t& count, int16_t& position)
      : owner_(owner),
        queue_(queue),
        work_(work),
        count_(count),
        position_(position),
        russian_(owner.recoding_.SourceIsRussian()) {}

  // The last record made, or null when memory is short.
  in_word* run() {
    std::size_t i = 0;
    if (work_[0] == '/') {
      counts_.oth = 1;
      i = 1;
    }
    for (; work_[i] != '\0'; ++i) {
      const unsigned char ch = byte_of(work_[i]);
      const bool dash = IsSourceDash(ch) != 0;
      const bool comma = IsSourceComma(ch) && !is_digit(byte_of(work_[i + 1]));
      if (dash || ch == '(' || ch == '[' || ch == '/' || comma) {
        const bool latin_only = counts_.lat > 0 && counts_.dig == 0 && counts_.cyr == 0 && counts_.oth == 0;
        if (latin_only && (dash || ch == '/')) continue;  // hyphenated and slashed words
        if (!split_at(i, ch, dash)) return nullptr;
        continue;
      }
      count_letter(ch);
    }
    if (i > part_start_) {
      in_word* r = make_part(part_start_, i, category());
      if (r == nullptr) return nullptr;
      if (r->cat == '?') count_word(r);
      mark_sentence_caps(r);
      last_ = r;
    }
    return last_;
  }

 private:
  void count_letter(unsigned char ch) {
    if (ch == kIgnoredChar || ch == kMarkupChar || ch == '.' || IsSourceApostrophe(ch)) return;
    if (is_digit(ch)) {
      ++counts_.dig;
    } else if (ch < 0x80 ? _isalpha(ch) != 0 : (!russian_ && isoemalpha(ch))) {
      ++counts_.lat;
      if (isoemupper(ch)) ++counts_.up;
    } else if (isruoemalpha(ch)) {
      ++counts_.cyr;
    } else if (russian_ && isoemalpha(ch)) {
      ++counts_.lat;
      if (isoemupper(ch)) ++counts_.up;
    } else {
      ++counts_.oth;
    }
  }

  unsigned char category() const {
    const letter_counts& c = counts_;
    if ((c.lat > 0 && c.dig > 0) || c.cyr > 0 || c.oth > 0 ||
        (owner_.settings_.tu_letter != 0 && c.up > 1 && c.lat > 0)) {
      return '#';
    }
    if (c.lat == 0 && c.dig > 0) return 'H';
    return '?';
  }

  // One part of the word as its record; null when memory is short.
  in_word* make_part(std::size_t start, std::size_t end, unsigned char cat) {
    const word_copy part(work_ + start, end - start);
    in_word* r = enque_word(queue_, cat, part.c_str());
    if (r == nullptr) return nullptr;
    give_pre_markup(owner_.state_.pre_markup, r);
    r->pos = position_;
    if (r->cat == '#') {
      r->gender = 1;
      r->person = 3;
    }
    r->did = static_cast<int16_t>(counts_.up);
    return r;
  }

  void count_word(in_word* r) {
    count_ += 1;
    r->counted = 1;
  }

  // The capitals of a sentence's first word go to its leading boundary too.
  void mark_sentence_caps(const in_word* r) {
    if (count_ == 1 && r->cat == '?' && queue_->head != nullptr) {
      queue_->head->did = static_cast<int16_t>(counts_.up);
    }
  }

  // The part before a separator (none right after another separator) and the separator's
  // delimiter record; false when memory is short.
  bool split_at(std::size_t i, unsigned char ch, bool dash) {
    if (i > part_start_) {
      in_word* r = make_part(part_start_, i, category());
      if (r == nullptr) return false;
      position_ = clamp16(position_ + static_cast<std::ptrdiff_t>(i - part_start_));
      count_word(r);
      mark_sentence_caps(r);
    }
    in_word* d = enque_dlm(queue_, ch, 0);
    if (d == nullptr) return false;
    d->link = ' ';
    d->pos = position_;
    position_ = clamp16(position_ + 1);
    if (dash) d->cat = '-';
    if (IsSourceComma(ch)) d->cat = ',';
    last_ = d;
    counts_ = letter_counts{};
    part_start_ = i + 1;
    return true;
  }

  word_tokeniser& owner_;
  QUE* queue_;
  const char* work_;
  int16_t& count_;
  int16_t& position_;
  const bool russian_;
  letter_counts counts_;
  in_word* last_ = nullptr;
  std::size_t part_start_ = 0;
};

in_word* word_tokeniser::TokenizeWord(QUE* queue, const char* word, int16_t* count, int16_t* position) {
  if (queue == nullptr) return nullptr;
  int16_t own_count = 0;
  int16_t own_position = 0;
  if (count == nullptr) count = &own_count;
  if (position == nullptr) position = &own_position;
  const word_copy copy(word != nullptr ? word : "");
  const char* work = copy.c_str();
  if (work[0] == '\0') return last_record(queue);
  const unsigned char first = byte_of(work[0]);

  // A number: one record, neither placed nor counted.
  if (is_digit(first) && work[std::strspn(work, "0123456789.,")] == '\0') {
    return enque_word(queue, 'H', work);
  }
  // A verbatim word: one record, not counted.
  if (first == '.' || first == '#' || first == '_' || first == '?' || dictionaries_.IsInWordList(work)) {
    in_word* r = enque_word(queue, first == '_' ? '?' : '#', work);
    if (r != nullptr) {
      r->gender = 1;
      r->person = 3;
      give_pre_markup(state_.pre_markup, r);
    }
    return r;
  }
  return word_splitter(*this, queue, work, *count, *position).run();
}

namespace {

// How a token goes on after a step: to the next step, to the next token, or nowhere
// because memory is short (the words made so far stay queued).
enum class token_step { go_on, done, stop };

// The token being worked on: its place in the text and in the token buffer, the marker
// characters cut from its front, and the parts the later steps find.
struct token_view {
  const char* start = nullptr;      // in the text
  const char* token_end = nullptr;  // in the text
  char* token = nullptr;
  std::size_t length = 0;   // of token, kept as its text's length through every step
  std::size_t skipped = 0;  // marker characters removed from the token's front
  int16_t offset = 0;       // of the token's text in the sentence
  std::size_t lead = 0;     // leading punctuation characters
  in_word* last_lead = nullptr;
  char* word = nullptr;  // after the leading punctuation
  std::size_t word_length = 0;
  std::size_t tail_from = 0;  // where the trailing punctuation begins in word

  void cut_front(std::size_t n) {
    token += n;
    length -= n;
    skipped += n;
  }
};

}  // namespace

// The tokens of a text one by one, through the markers, the change list, the leading
// punctuation, the word part and the trailing punctuation.
class word_tokeniser::token_pass {
 public:
  token_pass(word_tokeniser& owner, const char* text, QUE* queue, bool bullet_check)
      : owner_(owner),
        settings_(owner.settings_),
        text_(text),
        queue_(queue),
        bullet_check_(bullet_check),
        begin_marker_(settings_.nt_begin_marker),
        end_marker_(settings_.nt_end_marker),
        begin_length_(strnlen(begin_marker_, sizeof settings_.nt_begin_marker)),
        end_length_(strnlen(end_marker_, sizeof settings_.nt_end_marker)) {}

  // The number of words made.
  int16_t run() {
    CStrLex lex;
    for (const char* start = lex.First(text_, token_buffer_, sizeof token_buffer_); start != nullptr;
         start = lex.Next(token_buffer_, sizeof token_buffer_)) {
      token_view t;
      t.start = start;
      t.token_end = start + lex.LastLen();
      t.token = token_buffer_;
      t.length = std::strlen(t.token);
      if (token_one(t) == token_step::stop) return count_;
    }
    // A word held at the text's end (after it only spans followed) goes out as written.
    if (pending_.active) owner_.TokenizeWord(queue_, pending_.text, &count_, &pending_.position);
    return count_;
  }

 private:
  token_step token_one(token_view& t) {
    if (bullet_check_) {
      bullet_markers(t);
    } else if (token_step s = span_markers(t); s != token_step::go_on) {
      return s;
    }
    // A token of markers only makes nothing.
    if (t.length == 0) return token_step::done;
    if (!apply_change_list(t)) return token_step::done;
    t.offset = clamp16(t.start - text_ + static_cast<std::ptrdiff_t>(t.skipped));
    if (!leading_punct(t) || !word_part(t) || !trailing_punct(t)) return token_step::stop;
    return token_step::go_on;
  }

  // Sentence mode: the begin marker opens a span ("=" after it transliterates the span),
  // the tokens of an open span and the one that closes it are kept verbatim, and an end
  // marker with no span open is cut off.
  token_step span_markers(token_view& t) {
    spans& state = owner_.state_;
    if (std::size_t n = begins_with(t.token, begin_marker_, begin_length_)) {
      state.span_open = 1;
      t.cut_front(n);
      if (*t.token == '=') {
        t.cut_front(1);
        state.span_xliterate = 1;
      }
    }
    const bool closes = ends_with({t.token, t.length}, {end_marker_, end_length_});
    if (state.span_open != 0 || closes) {
      if (closes) {
        state.span_open = 0;
        t.length -= end_length_;
        t.token[t.length] = '\0';
        if (state.span_xliterate == 1) state.span_xliterate = 2;
      }
      if (t.length > 0 && !make_verbatim(t)) return token_step::stop;
      if (state.span_xliterate == 2) state.span_xliterate = 0;
      return token_step::done;
    }
    if (std::size_t n = begins_with(t.token, end_marker_, end_length_)) {
      t.cut_front(n);
      state.span_open = 0;
      state.span_xliterate = 0;
    }
    return token_step::go_on;
  }

  // A token of a span as one verbatim record, transliterated when the span asks for it;
  // false when memory is short.
  bool make_verbatim(const token_view& t) {
    in_word* r = enque_word(queue_, '#', t.token);
    if (r == nullptr) return false;
    r->gender = 1;
    r->person = 3;
    if (owner_.state_.span_xliterate == 0) return true;
    // A spelling grows ("x" becomes "ks"): written in full, then cut to tr_text.
    owned_text spelt = alloc_text(t.length * kXliteratePieceMax + 1);
    if (!spelt) return false;
    xliterate(spelt.get(), t.token, 1);
    copy_cut(r->tr_text, sizeof r->tr_text, spelt.get());
    r->tr_cur = r->tr_text;
    r->state = 3;
    r->link = '=';
    return true;
  }

  // Bullet-check mode: the markers are cut off and only mark the line.
  void bullet_markers(token_view& t) {
    int16_t& line_marked = owner_.state_.line_marked;
    if (std::size_t n = begins_with(t.token, begin_marker_, begin_length_)) {
      t.cut_front(n);
      line_marked = 1;
    }
    if (ends_with({t.token, t.length}, {end_marker_, end_length_})) {
      t.length -= end_length_;
      t.token[t.length] = '\0';
      line_marked = 1;
    }
    if (std::size_t n = begins_with(t.token, end_marker_, end_length_)) {
      t.cut_front(n);
      line_marked = 1;
    }
  }

  // The special letters and the change list on a token short enough for them; false when
  // nothing is left of it.
  bool apply_change_list(token_view& t) {
    if (t.length > kChangeTokenLimit) return true;
    // The length is worked out again only where the token may have changed.
    if (settings_.p_flag != 0) {
      zq_codr_create_spec_chars(t.token, t.token, settings_.language_pair);
      t.length = std::strlen(t.token);
    }
    if (CFindBuffer* changes = owner_.dictionaries_.GetChangeListBuffer()) {
      ChangeWord(changes, t.token, changed_, sizeof changed_);
      t.length = std::strlen(changed_);
      std::memcpy(token_buffer_, changed_, t.length + 1);
      t.token = token_buffer_;
    }
    return t.length != 0;
  }

  // One punctuation character: markup of ANSI input, or a delimiter record. False when
  // memory is short.
  bool put_punct(unsigned char ch, unsigned char attr, in_word** made) {
    *made = nullptr;
    char* pre_markup = owner_.state_.pre_markup;
    if (settings_.input_code_set == 1 && ch == kMarkupChar) {
      if (!add_markup(pre_markup, static_cast<char>(ch))) {
        if (in_word* last = last_record(queue_))
          add_markup(last->pending + kMarkupHalfSize, static_cast<char>(ch));
      }
      return true;
    }
    in_word* d = enque_dlm(queue_, ch, attr);
    if (d == nullptr) return false;
    give_pre_markup(pre_markup, d);
    *made = d;
    return true;
  }

  // The token's leading punctuation as delimiter records; false when memory is short.
  bool leading_punct(token_view& t) {
    if (!owner_.StartsWithPunct(t.token)) return true;
    for (; t.token[t.lead] != '\0' && t.token[t.lead] != '_' && IsSourcePunct(byte_of(t.token[t.lead]));
         ++t.lead) {
      const unsigned char ch = byte_of(t.token[t.lead]);
      const bool first = t.last_lead == nullptr;
      in_word* d = nullptr;
      if (!put_punct(ch, first ? ' ' : 0, &d)) return false;
      if (d == nullptr) continue;
      if (first) {
        d->pos = t.offset;
        if (IsSourceQmark(ch)) d->cat = '"';
        if (IsSourceApostrophe(ch)) d->cat = '\'';
      } else if (ch == '.') {
        d->cat = '#';
      }
      t.last_lead = d;
    }
    return true;
  }

  // The length of the word part without its trailing punctuation, from l down.
  std::size_t word_end(const token_view& t, std::size_t l) const {
    std::size_t w = l;
    while (w > 0) {
      bool trailing;
      if (w - 1 > 0 || t.lead > 0) {
        trailing = owner_.IsTrailingPunct(t.word + w - 2) != 0;
      } else {
        const char alone[2] = {'\0', t.word[0]};  // nothing before the token's first character
        trailing = owner_.IsTrailingPunct(alone) != 0;
      }
      if (!trailing) break;
      --w;
    }
    return w;
  }

  // The word part after the leading punctuation: held when it is hyphenated at a line end,
  // otherwise made into records, joined with a held word first; false when memory is short.
  bool word_part(token_view& t) {
    t.word = t.token + t.lead;
    t.word_length = t.length - t.lead;
    std::size_t l = t.word_length;
    // Never below 0: a lone apostrophe leaves no word part to shorten.
    if (l > 0 && IsSourceApostrophe(byte_of(t.word[l - 1])) && IsSourceApostrophe(byte_of(t.token[0]))) --l;
    const std::size_t w = word_end(t, l);
    // Only a word attaches the leading punctuation, so a lone dash leaves the next word
    // its blank.
    if (t.last_lead != nullptr && !pending_.active && w > 0) t.last_lead->link = ' ';
    t.tail_from = w;
    if (w == 0) return release_pending();
    return make_word(t, w);
  }

  // A word part of punctuation only makes no word; a held word goes out as it is.
  bool release_pending() {
    if (!pending_.active) return true;
    char joined[2 * kWordCopySize];
    join_pending("", joined, sizeof joined);
    pending_.active = false;
    position_ = pending_.position;
    return owner_.TokenizeWord(queue_, joined, &count_, &position_) != nullptr;
  }

  bool make_word(token_view& t, std::size_t w) {
    const unsigned char s = byte_of(t.word[w]);
    if (!pending_.active) position_ = clamp16(t.offset + static_cast<std::ptrdiff_t>(t.lead));
    const word_copy copy(t.word, w);
    const char* part = copy.c_str();
    if (IsSourceDash(s) && hyphen_can_continue(t.token_end)) {
      hold_hyphenated(part, s);
      t.tail_from = w + 1;
      return true;
    }
    const char* make = part;
    char joined[2 * kWordCopySize];
    if (pending_.active) {
      join_pending(part, joined, sizeof joined);
      make = joined;
      position_ = pending_.position;
    }
    pending_.active = false;
    return owner_.TokenizeWord(queue_, make, &count_, &position_) != nullptr;
  }

  // The word before a dash at a line end waits, with its dash, for the next line's part.
  void hold_hyphenated(const char* part, unsigned char dash) {
    if (pending_.active) {
      char joined[2 * kWordCopySize];
      join_pending(part, joined, sizeof joined);
      copy_cut(pending_.text, sizeof pending_.text, joined);
    } else {
      copy_cut(pending_.text, sizeof pending_.text, part);
      pending_.position = position_;
    }
    std::size_t held = std::strlen(pending_.text);
    if (held + 1 < sizeof pending_.text) {
      pending_.text[held] = static_cast<char>(dash);
      pending_.text[held + 1] = '\0';
    }
    pending_.active = true;
  }

  // Joins the held word with part; keeps the hyphen only when the dictionaries of queue 1
  // know the hyphenated form.
  void join_pending(const char* part, char* out, std::size_t out_size) {
    std::size_t held = std::strlen(pending_.text);
    copy_cut(out, out_size, pending_.text, held);
    std::size_t have = std::strlen(out);
    copy_cut(out + have, out_size - have, part);
    bool found = false;
    if (dic_system* sys = owner_.dictionaries_.system()) {
      sys->q1_last = nullptr;
      found = dic_find(sys, &sys->que1, out, 1) != nullptr;
    }
    if (!found && held > 0 && held <= have && IsSourceDash(byte_of(out[held - 1]))) {
      std::memmove(out + held - 1, out + held, std::strlen(out + held) + 1);
    }
  }

  // The trailing punctuation as delimiter records. A final full stop after anything but a
  // digit makes nothing (an abbreviation's, or a sentence end); the characters before it
  // are still made. False when memory is short.
  bool trailing_punct(const token_view& t) {
    std::size_t tail_end = t.word_length;
    const std::size_t total = t.length;
    if (t.token[total - 1] == '.' && (total < 2 || !is_digit(byte_of(t.token[total - 2])))) {
      tail_end = tail_end > 0 ? tail_end - 1 : 0;
    }
    for (std::size_t k = t.tail_from; k < tail_end; ++k) {
      const unsigned char ch = byte_of(t.word[k]);
      in_word* d = nullptr;
      if (!put_punct(ch, 0, &d)) return false;
      if (d == nullptr) continue;
      if (ch == '.') d->cat = '#';
      if (k + 1 == t.word_length) {
        if (IsSourceQmark(ch)) d->cat = '"';
        if (IsSourceApostrophe(ch)) d->cat = '\'';
      }
    }
    return true;
  }

  word_tokeniser& owner_;
  const engine_settings& settings_;
  const char* text_;
  QUE* queue_;
  const bool bullet_check_;
  const char* begin_marker_;
  const char* end_marker_;
  const std::size_t begin_length_;
  const std::size_t end_length_;
  int16_t count_ = 0;
  int16_t position_ = 0;
  // Belongs to this call: a hyphenated word never waits for the next sentence.
  hyphen_pending pending_;
  // Each written before it is read (the token by the lexer, the change by the change list).
  char token_buffer_[kWorkBufferSize];
  char changed_[kWorkBufferSize];
};

int16_t word_tokeniser::Tokenize(const char* text, QUE* queue, char kind) {
  if (text == nullptr || queue == nullptr) return 0;
  return token_pass(*this, text, queue, kind == '=').run();
}

}  // namespace pexora
