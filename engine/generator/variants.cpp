// The English generator's variant choice: the translation's variants are parsed into the
// word's variant array and the one of the word's class becomes its translation; without
// an array the choice is made inside the translation text.
#include <cstring>

#include "engine/generator/generator.h"
#include "engine/generator/generator_words.h"
#include "kernel/grammar_setters.h"
#include "kernel/labels.h"
#include "kernel/settings.h"
#include "kernel/support.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

constexpr uint8_t kVariantWflag = 2;  // tr_variant.wflag of a "W" variant
constexpr uint8_t kNotFoundFlag = 1;  // in_word.wflags: no variant of the class
constexpr uint8_t kWVariantFlag = 2;  // in_word.wflags: the chosen variant is a "W" one
constexpr uint8_t kNameLink = 0x88;   // link2 of a capitalised word taken as a name

// A capitalised unknown word that the grammar marks as a name becomes a noun that keeps
// its capital. The class it wants stays the one it came with.
uint8_t class_of_capitalised(in_word* w) {
  const uint8_t k = wanted_class(w);
  if (w->cat != kCapitalisedUnknown) return k;
  const bool name_mark = has_bit(w->egram.paradigm, 10);
  if (w->scat == 'N' && has_bit(w->egram.feat7, 18)) {
    if (name_mark) w->link2 = kNameLink;
  } else if (has_bit(w->sem[0], 14) && name_mark) {
    w->scat = 'N';
    w->link2 = kNameLink;
  }
  return k;
}

// The class whose variant is chosen: the verb forms without variants of their own, and
// the participle adjectives, take the verb's.
uint8_t class_to_choose(in_word* w, uint8_t k) {
  if (k == 'V' && w->scat == 'z') w->number = 0;
  if ((k == 'G' || k == 'F') && (w->tr_cur == nullptr || std::strchr(w->tr_cur, k) == nullptr)) k = 'V';
  if (k == 'E' || k == 'e' || (k == 'A' && w->scat == 'F')) k = 'V';
  return k;
}

// The position after a "{...}" or "[...]" group that starts at p; an open group runs to
// the end of the text.
char* past_group(char* p) {
  const char close = *p == '{' ? '}' : ']';
  char* end = std::strchr(p + 1, close);
  return end != nullptr ? end + 1 : p + std::strlen(p);
}

// The position after a "W" segment's "/", or the end of the text.
char* past_segment(char* p) {
  char* slash = std::strchr(p, '/');
  return slash != nullptr ? slash + 1 : p + std::strlen(p);
}

// Where the body that starts at p ends: at the next class letter or backslash, or after
// a "W" segment's "/" (a "W" variant's body is one such segment). Groups are passed whole.
char* body_end(char* p, bool w_variant) {
  if (w_variant) return past_segment(p);
  while (*p != '\0') {
    const unsigned char c = byte_of(*p);
    if (c == '{' || c == '[') {
      p = past_group(p);
    } else if (c == 'W') {
      return past_segment(p);
    } else if (c == '\\' || is_class_letter(c)) {
      return p;
    } else {
      ++p;
    }
  }
  return p;
}

void drop_last_mark(char* text, const char* marks) {
  const std::size_t n = std::strlen(text);
  if (n > 0 && std::strchr(marks, text[n - 1]) != nullptr) text[n - 1] = '\0';
}

// The optional "W" and the class letter of the variant at *p.
void read_variant_class(char** p, tr_variant* v) {
  v->cls = 0;
  v->wflag = 0;
  if (!is_class_letter(byte_of(**p))) return;
  if (**p == 'W') {
    v->wflag = kVariantWflag;
    ++*p;
    if (!is_class_letter(byte_of(**p))) return;  // a "W" variant without a class letter
  }
  v->cls = byte_of(**p);
  ++*p;
}

void release_variant(tr_variant* v) {
  set_variant_text(v, nullptr);
  v->present = 0;
}

// Keeps the variant's text, label prefixes included, without a closing ";", "+" or "/".
void keep_variant_text(tr_variant* v, const char* text) {
  v->present = 0;
  set_variant_text(v, text);
  if (v->text == nullptr) return;
  drop_last_mark(v->text, ";+/");
  v->present = 1;
}

// Fills w's variant array from text, at most kVariantTexts variants up to a backslash;
// the entries this text does not reach are emptied.
void parse_variants(app_state* engine, in_word* w, char* text, int16_t alt_marks) {
  char* p = text;
  int i = 0;
  for (; i < kVariantTexts && *p != '\0'; ++i) {
    tr_variant* v = &w->variants[i];
    read_variant_class(&p, v);
    if (*p == '.') ++p;
    char* start = p;
    p = skipsemsr(engine, p, &v->mask, i == 0 ? int16_t{0} : alt_marks);
    char* end = body_end(p, v->wflag == kVariantWflag);
    const char ending = *end;
    *end = '\0';
    keep_variant_text(v, start);
    *end = ending;
    p = end;
    if (ending == '\0' || ending == '\\') {
      ++i;
      break;
    }
  }
  for (; i < kVariantTexts; ++i) release_variant(&w->variants[i]);
}

// The first present entry of class k; else entry 0 takes the class and found is false.
int choose_entry(in_word* w, uint8_t k, bool* found) {
  for (int i = 0; i < kVariantTexts; ++i) {
    if (w->variants[i].present != 0 && w->variants[i].cls == k) {
      *found = true;
      return i;
    }
  }
  w->variants[0].cls = k;
  *found = false;
  return 0;
}

void take_variant(in_word* w, int i) {
  const tr_variant& v = w->variants[i];
  w->variant = static_cast<uint8_t>(i);
  if (v.text != nullptr) {
    copy_cut(w->tr_text, v.text);
    w->tr_cur = w->tr_text;
  }
  w->label_mask = v.mask;
}

void set_variant_flags(in_word* w, bool found, bool w_variant) {
  if (!found) w->wflags |= kNotFoundFlag;
  if (w_variant) w->wflags |= kWVariantFlag;
}

// With labels in use, every further sense of the chosen text (after a ";" outside brace
// groups) marks the word as having alternatives and gives its labels to the word's mask.
void note_further_senses(app_state* engine, in_word* w, int16_t alt_marks) {
  if (engine == nullptr || engine->settings.use_labels == 0 || w->tr_cur == nullptr) return;
  char* p = std::strpbrk(w->tr_cur, "{;");
  while (p != nullptr && *p != '\0') {
    if (*p == '{') {
      p = past_group(p);
    } else if (*p == ';') {
      w->has_alts = 1;
      p = skipsemsr(engine, p + 1, &w->label_mask, alt_marks);
    } else {
      ++p;
    }
  }
}

// The in-place choice: where the variant's text ends, a "W" segment running to its "/"
// and the scan going on after it.
char* in_place_end(char* p) {
  while (*p != '\0') {
    const unsigned char c = byte_of(*p);
    if (c == '{' || c == '[') {
      p = past_group(p);
    } else if (c == 'W') {
      p = past_segment(p);
    } else if (c == '\\' || is_class_letter(c)) {
      return p;
    } else {
      ++p;
    }
  }
  return p;
}

}  // namespace

int16_t CEnGener::ChooseVariant(in_word* w, int16_t) {
  if (w == nullptr || w->tr_cur == nullptr) return 1;
  const uint8_t k = class_to_choose(w, class_of_capitalised(w));
  cls[0] = static_cast<char>(k);
  if (!give_variants(w)) return ChooseVariantInPlace(w);
  // The choice reads the translation as it came; the chosen text replaces it.
  parse_variants(engine, w, w->tr_cur, alt_marks);
  bool found = false;
  const int i = choose_entry(w, k, &found);
  take_variant(w, i);
  set_variant_flags(w, found, w->variants[i].wflag == kVariantWflag);
  note_further_senses(engine, w, alt_marks);
  return 1;
}

int16_t CEnGener::ChooseVariantInPlace(in_word* w) {
  if (w == nullptr || w->tr_cur == nullptr) return 1;
  const char key[3] = {cls[0], cls[1], '\0'};
  char* start = w->tr_cur;
  char* at = get_equ(start, key);
  if (at != nullptr) w->tr_cur = at;
  // The class letter stands before the "." that the key found, or at the cursor itself.
  char* letter = nullptr;
  if (at != nullptr && *at == '.' && at > start && is_class_letter(byte_of(at[-1]))) {
    letter = at - 1;
  } else if (at != nullptr && is_class_letter(byte_of(*at))) {
    letter = at;
  }
  char* text = letter != nullptr ? letter + 1 : w->tr_cur;
  if (*text == '.') ++text;
  const bool w_variant =
      (letter != nullptr && (*letter == 'W' || (letter > start && letter[-1] == 'W'))) || *text == 'W';
  char* end = in_place_end(text);
  *end = '\0';
  drop_last_mark(text, ";+");
  skipsemsr(engine, text, &w->label_mask, alt_marks);
  set_variant_flags(w, at != nullptr, w_variant);
  note_further_senses(engine, w, alt_marks);
  return 1;
}

}  // namespace pexora
