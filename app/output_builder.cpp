// The output builder: the text of a translated sentence from its queue, with the input's
// spacing, capitals restored from the source, untranslated words in their source form,
// the carried markup and, on request, the alternatives between the word markers.
#include <cstdint>
#include <cstring>

#include "app/application.h"
#include "kernel/charset.h"
#include "kernel/language.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

constexpr std::size_t kMarkupHalfSize = 4;

// Appends to a text of size bytes, cutting whatever does not fit.
class bounded_text {
 public:
  bounded_text(char* out, std::size_t size) : out_(out), size_(size) {
    length_ = strnlen(out, size - 1);
    out_[length_] = '\0';
  }
  void add(const char* text, std::size_t n) {
    for (std::size_t i = 0; i < n && text[i] != '\0' && length_ + 1 < size_; ++i) {
      out_[length_++] = text[i];
    }
    out_[length_] = '\0';
  }
  void add(const char* text) { add(text, SIZE_MAX); }
  void add(char ch) { add(&ch, 1); }

 private:
  char* out_;
  std::size_t size_;
  std::size_t length_;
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

// A markup half is output once and cleared.
void put_markup(bounded_text& out, char* half) {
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

}  // namespace

int16_t CEngine::BuildOutput(QUE* queue, char* out, int16_t mode) {
  tokeniser.marked = 0;
  if (out == nullptr) return 0;
  bounded_text text(out, kLineBufferSize);
  if (queue == nullptr || queue->head == nullptr) return 0;

  in_word* head = static_cast<in_word*>(queue->head);
  const int caps0 = head->did;
  bool first = true;
  int n = 0;
  in_word* prev = head;
  const bool alternatives_wanted =
      (mode == 0 || settings.save_new_words != 0) &&
      (settings.mm_flag != 0 || settings.ma_flag != 0 || settings.skip_parser != 0);

  for (in_word* r = head; r != nullptr; prev = r, r = next_word(r)) {
    in_word* next = next_word(r);
    put_markup(text, r->pending);

    if (r->kind == 'D') {
      const char ch = r->src[0];
      if (r->dlm_attr == ' ') {
        text.add(' ');
        if (ch != '\0') text.add(ch);
      } else if (r->dlm_attr != '*' && r->dlm_attr != '^' && r->dlm_attr != '|') {
        if (ch != '\0') text.add(ch);
      }
      if (r->link != 0 && next != nullptr && next->kind == 'W') next->dlm_attr = ' ';
      put_markup(text, r->pending + kMarkupHalfSize);
      continue;
    }

    char* tr = translation_of(r);
    const bool has_prefix = r->pref_tr[0] != '\0';
    const unsigned char src0 = byte_of(r->src[0]);

    if (r->cat != '?' && (tr[0] != '\0' || has_prefix)) {
      const bool guarded = (r->link == '=' || r->link == '%') &&
                           (!isoemupper(src0) || isoemupper(byte_of(tr[0])));
      const int src_caps = guarded ? 0 : capitals(r->src, sizeof r->src);
      const int pref_caps = capitals(r->pref_src, sizeof r->pref_src);
      if (joined_link(r->link) && joined_link(prev->link)) {
        if (isoemupper(byte_of(translation_of(prev)[0])) || isoemupper(src0)) {
          upper_first(tr);
          if (n > 1) upper_all(tr);
        }
      } else if (first && caps0 != 0) {
        first = false;
        if (has_prefix) {
          n = caps0 > pref_caps ? caps0 : pref_caps;
          if (n > 1) {
            upper_all(r->pref_tr);
          } else {
            upper_first(r->pref_tr);
          }
        }
        n = guarded ? 0 : (caps0 > src_caps ? caps0 : src_caps);
        if (n > 1) {
          upper_all(tr);
        } else {
          char* p = tr;
          if (*p == ',') ++p;
          if (*p == ' ') ++p;
          upper_first(p);
        }
      } else {
        if (has_prefix) {
          n = guarded ? 0 : pref_caps;
          if (isoemupper(byte_of(r->pref_src[0]))) upper_first(r->pref_tr);
          if (n > 1) upper_all(r->pref_tr);
        }
        n = src_caps;
        if (isoemupper(src0)) upper_first(tr);
        if (n > 1) upper_all(tr);
      }
    }

    if (r->state > 1 && !zq_codr_is_spec_char(byte_of(tr[0]), settings.language_pair)) {
      if (tr[0] != '\0') {
        if (r->dlm_attr == 0 && tr[0] != ',' && tr[0] != ':') text.add(' ');
        if (has_prefix) text.add(r->pref_tr, sizeof r->pref_tr);
        const char* t = tr;
        if (t[0] == ',' && prev->kind == 'D' &&
            (prev->dlm_attr == '*' || prev->cat == '(' || prev->cat == ',')) {
          ++t;
          // Past the blank after the comma, but never past the translation's end.
          if (prev->cat != ',' && *t != '\0') ++t;
        }
        text.add(t);
        if (alternatives_wanted && (r->alts != nullptr || r->alt_text != nullptr)) {
          tokeniser.marked = 1;
          text.add(settings.word_begin_marker, sizeof settings.word_begin_marker);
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
            if (has_prefix) text.add(r->pref_tr, sizeof r->pref_tr);
            text.add(alt);
            if (a->alts != nullptr) text.add(';');
          }
          text.add(settings.word_end_marker, sizeof settings.word_end_marker);
        }
      }
    } else {
      if (r->cat != 'H' && r->cat != '#' && src0 != '_') {
        settings.unknown_count += 1;
        tokeniser.marked = 1;
      }
      if (r->dlm_attr == 0) text.add(' ');
      if (has_prefix) {
        const std::size_t prefix_length = strnlen(r->pref_tr, sizeof r->pref_tr);
        if (r->cat == '#' && std::memchr(r->pref_tr, '-', prefix_length) != nullptr) {
          text.add(r->pref_tr, sizeof r->pref_tr);
        } else {
          text.add(r->pref_src, sizeof r->pref_src);
        }
      }
      text.add(r->src, sizeof r->src);
    }
    put_markup(text, r->pending + kMarkupHalfSize);
  }
  return 0;
}

}  // namespace pexora
