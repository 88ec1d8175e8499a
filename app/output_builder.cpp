// The output builder: the text of a translated sentence from its queue, with the input's
// spacing, capitals restored from the source, untranslated words in their source form,
// the carried markup and, on request, the alternatives between the word markers.
#include <cstdint>
#include <cstring>
#include <string>

#include "app/pipeline.h"
#include "kernel/charset.h"
#include "kernel/language.h"
#include "kernel/support.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

constexpr std::size_t kMarkupHalfSize = 4;

// Appends to the output text of a sentence, which grows as far as the sentence needs; a
// record's field is taken up to its NUL or the end of the field.
class output_text {
 public:
  explicit output_text(std::string& out) : out_(out) {}
  void add(const char* text, std::size_t size) { out_.append(text, strnlen(text, size)); }
  void add(const char* text) { out_.append(text); }
  void add(char ch) {
    if (ch != '\0') out_.push_back(ch);
  }

 private:
  std::string& out_;
};

int capitals(const char* text, std::size_t size) {
  int n = 0;
  for (std::size_t i = 0; i < size && text[i] != '\0'; ++i) {
    if (isoemupper(byte_of(text[i]))) ++n;
  }
  return n;
}

void upper_first(char* text) {
  if (text[0] != '\0') text[0] = static_cast<char>(tooemupper(byte_of(text[0])));
}

void upper_all(char* text) {
  for (; *text != '\0'; ++text) *text = static_cast<char>(tooemupper(byte_of(*text)));
}

bool joined_link(uint8_t link) { return link == 'w' || link == 'W'; }

char* translation_of(in_word* w) { return w->tr_cur != nullptr ? w->tr_cur : w->tr_text; }
const char* translation_of(const in_word* w) { return w->tr_cur != nullptr ? w->tr_cur : w->tr_text; }

// A markup half is output once and cleared.
void put_markup(output_text& out, char* half) {
  out.add(half, strnlen(half, kMarkupHalfSize));
  std::memset(half, 0, kMarkupHalfSize);
}

// The text of a "W" alternative, after its "W": each "#" group and "{}" group becomes a
// blank and its content, each ASCII capital (a part's category letter) a blank; one
// leading blank goes.
void clean_w_text(const char* text, char* out, std::size_t size) {
  std::size_t n = 0;
  auto put = [&](char c) {
    if (n + 1 < size) out[n++] = c;
  };
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '#' || *p == '{') {
      const char* close = std::strchr(p + 1, *p == '#' ? '#' : '}');
      if (close != nullptr) {
        put(' ');
        for (const char* q = p + 1; q < close; ++q) put(*q);
        p = close;
        continue;
      }
    }
    put(_isupper(byte_of(*p)) ? ' ' : *p);
  }
  out[n] = '\0';
  if (out[0] == ' ') std::memmove(out, out + 1, n);
}

// The output of one sentence, record by record: delimiters as written, the case of each
// translation restored from its source, translated words with their alternatives, and
// untranslated words in their source form.
class output_pass {
 public:
  output_pass(engine_settings& settings, int16_t& marked, output_text& text, const in_word* head,
              int16_t mode)
      : s_(settings),
        marked_(marked),
        text_(text),
        caps0_(head->did),
        alternatives_wanted_((mode == 0 || s_.save_new_words != 0) &&
                             (s_.mm_flag != 0 || s_.ma_flag != 0 || s_.skip_parser != 0)) {}

  void run(in_word* head) {
    in_word* prev = head;
    for (in_word* r = head; r != nullptr; prev = r, r = next_word(r)) {
      put_markup(text_, r->pending);
      if (r->kind == 'D') {
        put_delimiter(r);
      } else {
        put_word(r, prev);
      }
      put_markup(text_, r->pending + kMarkupHalfSize);
    }
  }

 private:
  void put_delimiter(const in_word* r) {
    const char ch = r->src[0];
    if (r->dlm_attr == ' ') {
      text_.add(' ');
      if (ch != '\0') text_.add(ch);
    } else if (r->dlm_attr != '*' && r->dlm_attr != '^' && r->dlm_attr != '|') {
      if (ch != '\0') text_.add(ch);
    }
    in_word* next = next_word(r);
    if (r->link != 0 && next != nullptr && next->kind == 'W') next->dlm_attr = ' ';
  }

  void put_word(in_word* r, const in_word* prev) {
    char* tr = translation_of(r);
    const bool has_prefix = r->pref_tr[0] != '\0';
    if (r->cat != '?' && (tr[0] != '\0' || has_prefix)) restore_case(r, prev, tr, has_prefix);
    if (r->state > 1 && !zq_codr_is_spec_char(byte_of(tr[0]), s_.language_pair)) {
      if (tr[0] != '\0') put_translation(r, prev, tr, has_prefix);
    } else {
      put_source(r, has_prefix);
    }
  }

  // Capitals of the source onto the translation and its prefix: the first word of the
  // sentence takes the sentence's capitals, a word joined to the one before follows it.
  void restore_case(in_word* r, const in_word* prev, char* tr, bool has_prefix) {
    const unsigned char src0 = byte_of(r->src[0]);
    const bool guarded =
        (r->link == '=' || r->link == '%') && (!isoemupper(src0) || isoemupper(byte_of(tr[0])));
    const int src_caps = guarded ? 0 : capitals(r->src, sizeof r->src);
    const int pref_caps = capitals(r->pref_src, sizeof r->pref_src);
    if (joined_link(r->link) && joined_link(prev->link)) {
      if (isoemupper(byte_of(translation_of(prev)[0])) || isoemupper(src0)) {
        upper_first(tr);
        if (n_ > 1) upper_all(tr);
      }
    } else if (first_ && caps0_ != 0) {
      first_ = false;
      if (has_prefix) {
        n_ = caps0_ > pref_caps ? caps0_ : pref_caps;
        if (n_ > 1) {
          upper_all(r->pref_tr);
        } else {
          upper_first(r->pref_tr);
        }
      }
      n_ = guarded ? 0 : (caps0_ > src_caps ? caps0_ : src_caps);
      if (n_ > 1) {
        upper_all(tr);
      } else {
        char* p = tr;
        if (*p == ',') ++p;
        if (*p == ' ') ++p;
        upper_first(p);
      }
    } else {
      if (has_prefix) {
        n_ = guarded ? 0 : pref_caps;
        if (isoemupper(byte_of(r->pref_src[0]))) upper_first(r->pref_tr);
        if (n_ > 1) upper_all(r->pref_tr);
      }
      n_ = src_caps;
      if (isoemupper(src0)) upper_first(tr);
      if (n_ > 1) upper_all(tr);
    }
  }

  void put_translation(const in_word* r, const in_word* prev, const char* tr, bool has_prefix) {
    if (r->dlm_attr == 0 && tr[0] != ',' && tr[0] != ':') text_.add(' ');
    if (has_prefix) text_.add(r->pref_tr, sizeof r->pref_tr);
    const char* t = tr;
    if (t[0] == ',' && prev->kind == 'D' && (prev->dlm_attr == '*' || prev->cat == '(' || prev->cat == ',')) {
      ++t;
      // Past the blank after the comma, but never past the translation's end.
      if (prev->cat != ',' && *t != '\0') ++t;
    }
    text_.add(t);
    if (alternatives_wanted_ && (r->alts != nullptr || r->alt_text != nullptr))
      put_alternatives(r, tr, has_prefix);
  }

  // The alternatives between the word markers, in the translation's case, ";" between them.
  void put_alternatives(const in_word* r, const char* tr, bool has_prefix) {
    marked_ = 1;
    text_.add(s_.word_begin_marker, sizeof s_.word_begin_marker);
    const bool cap_first = isoemupper(byte_of(tr[0])) != 0;
    const bool cap_all = cap_first && isoemupper(byte_of(tr[1])) != 0;
    for (in_word* a = r->alts; a != nullptr; a = a->alts) {
      const char* alt_source = translation_of(a);
      char alt[kTrTextSize];
      if (alt_source[0] == 'W') {
        clean_w_text(alt_source + 1, alt, sizeof alt);
      } else {
        const std::size_t n = strnlen(alt_source, sizeof alt - 1);
        std::memcpy(alt, alt_source, n);
        alt[n] = '\0';
      }
      if (cap_first) upper_first(alt);
      if (cap_all) upper_all(alt);
      if (has_prefix) text_.add(r->pref_tr, sizeof r->pref_tr);
      text_.add(alt);
      if (a->alts != nullptr) text_.add(';');
    }
    text_.add(s_.word_end_marker, sizeof s_.word_end_marker);
  }

  // An untranslated word in its source form; an unknown one marks the sentence and, when
  // the tokeniser counted it as a word, counts as unknown. Written first, it carries the sentence's capital
  // already: no translated word after it takes that capital again.
  void put_source(const in_word* r, bool has_prefix) {
    first_ = false;
    if (r->cat != 'H' && r->cat != '#' && byte_of(r->src[0]) != '_') {
      if (r->counted != 0) count_up(s_.unknown_count, 1);
      marked_ = 1;
    }
    if (r->dlm_attr == 0) text_.add(' ');
    if (has_prefix) {
      const std::size_t prefix_length = strnlen(r->pref_tr, sizeof r->pref_tr);
      if (r->cat == '#' && std::memchr(r->pref_tr, '-', prefix_length) != nullptr) {
        text_.add(r->pref_tr, sizeof r->pref_tr);
      } else {
        text_.add(r->pref_src, sizeof r->pref_src);
      }
    }
    if (r->long_src != nullptr) {
      text_.add(r->long_src);
    } else {
      text_.add(r->src, sizeof r->src);
    }
  }

  engine_settings& s_;
  int16_t& marked_;
  output_text& text_;
  const int caps0_;
  const bool alternatives_wanted_;
  bool first_ = true;
  // The capitals counted last; a joined word after it is upper-cased whole when above 1.
  int n_ = 0;
};

}  // namespace

int16_t sentence_pipeline::BuildOutput(QUE* queue, std::string& out, int16_t mode) {
  state_.marked = 0;
  output_text text(out);
  if (queue == nullptr || queue->head == nullptr) return 0;
  in_word* head = static_cast<in_word*>(queue->head);
  output_pass(settings_, state_.marked, text, head, mode).run(head);
  return 0;
}

}  // namespace pexora
