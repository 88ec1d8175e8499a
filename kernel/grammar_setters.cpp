// Grammar setters: the readers of bracketed grammar, the setters that copy grammar-record
// bits into a word's morphology fields, and the splitters of multi-part translations.
#include "kernel/grammar_setters.h"

#include <cstring>

#include "kernel/bits.h"
#include "kernel/charset.h"
#include "kernel/support.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

bool has(uint32_t word, int n) { return (word & bit(n)) != 0; }

bool plural(const gram_rec* g) { return has(g->form, 7); }
bool singular(const gram_rec* g) { return has(g->form, 6); }
uint8_t gender_of(const gram_rec* g) {
  return static_cast<uint8_t>((g->form & 1u) + 2u * ((g->form >> 1) & 1u));
}
uint8_t person_of(const gram_rec* g) { return static_cast<uint8_t>((g->form >> 8) & 3u); }
uint8_t case_set(const gram_rec* g) {
  return static_cast<uint8_t>((g->govern >> kGovernedCasesShift) & kCaseFieldMask);
}
uint8_t second_case_set(const gram_rec* g) {
  return static_cast<uint8_t>((g->govern >> kFirstCaseListShift) & kCaseFieldMask);
}
int16_t paradigm_of(const gram_rec* g) { return static_cast<int16_t>(g->paradigm & kParadigmMask); }
bool negative(const gram_rec* g) { return has(g->feat4, 31); }

void noun_number(in_word* w, const gram_rec* g) {
  if (singular(g) && plural(g)) {
    w->number = 2;
  } else if (plural(g) || has(g->feat7, 26)) {
    w->number = 1;
  } else if (singular(g) || has(g->feat7, 25)) {
    w->number = 0;
  }
}

void plain_number(in_word* w, const gram_rec* g) {
  if (plural(g)) {
    w->number = 1;
  } else if (singular(g)) {
    w->number = 0;
  }
}

void person_or_third(in_word* w, const gram_rec* g) { w->person = person_of(g) != 0 ? person_of(g) : 3; }

const char* skip_bracket(const char* text) { return *text == '[' ? text + 1 : text; }

const char* read_e_side(const char* text, in_word* w, int16_t cat) {
  return get_rgramc(text, &w->ecat, &w->egram, &w->sem[0], cat, w->amp_code);
}

const char* read_r_side(const char* text, in_word* w, int16_t cat) {
  return get_rgramc(text, &w->rcat, &w->rgram, &w->sem[0], cat, w->amp_code);
}

bool cursor_in_buffer(const in_word* w) {
  return w->tr_cur >= w->tr_text && w->tr_cur < w->tr_text + kTrTextSize;
}

// The room left for characters after the text at w's cursor, which must lie in tr_text.
std::size_t room_after_cursor(const in_word* w) {
  const std::size_t offset = static_cast<std::size_t>(w->tr_cur - w->tr_text);
  const std::size_t used = offset + strnlen(w->tr_cur, kTrTextSize - offset);
  return used < kTrTextSize - 1 ? kTrTextSize - 1 - used : 0;
}

// Appends text to the text at w's cursor, cut to the end of tr_text.
void append_at_cursor(in_word* w, const char* text) {
  if (!cursor_in_buffer(w)) return;
  char* end = w->tr_cur + std::strlen(w->tr_cur);
  const std::size_t n = strnlen(text, room_after_cursor(w));
  std::memcpy(end, text, n);
  end[n] = '\0';
}

// Copies text to w's cursor, cut to the end of tr_text; a cursor outside the buffer is
// moved to its start first.
void copy_at_cursor(in_word* w, const char* text) {
  if (!cursor_in_buffer(w)) w->tr_cur = w->tr_text;
  w->tr_cur[0] = '\0';
  append_at_cursor(w, text);
}

bool is_upper_letter(unsigned char c) { return _isupper(c) || isruoemupper(c); }

unsigned char* skip_group(unsigned char* p) {
  const unsigned char close = *p == '{' ? '}' : ']';
  while (*p != 0 && *p != close) ++p;
  return *p != 0 ? p + 1 : p;
}

// The end of a part of a translation in the other language: a Latin letter, a blank or
// "#" (for the first part also "&"); Cyrillic text belongs to the part.
unsigned char* source_part_end(unsigned char* p, bool first) {
  while (*p != 0) {
    const unsigned char c = *p;
    if (c == '{' || c == '[') {
      p = skip_group(p);
      continue;
    }
    if (_isalpha(c) || c == ' ' || c == '#' || (first && c == '&')) break;
    ++p;
  }
  return p;
}

unsigned char* part_end(unsigned char* p, bool source, bool first) {
  if (source) return source_part_end(p, first);
  return reinterpret_cast<unsigned char*>(GetNextPart(reinterpret_cast<char*>(p)));
}

// A verbatim part runs to the next "#", which is cut; the separator is the byte after it.
// Returns that separator's position; *closing receives the cut "#" or null.
unsigned char* verbatim_end(unsigned char* p, unsigned char** closing) {
  auto* h = reinterpret_cast<unsigned char*>(std::strchr(reinterpret_cast<char*>(p), '#'));
  *closing = h;
  if (h == nullptr) return p + std::strlen(reinterpret_cast<char*>(p));
  *h = 0;
  return h + 1;
}

bool is_old_part(const in_word* r, int number) {
  return r != nullptr && r->link == 'w' && (r->id & 0xFF) == (number & 0xFF) && r->next != nullptr;
}

// A new record for a part; its translation is the part, also for the categories whose
// maker keeps the text as the source word.
in_word* make_part(uint8_t s, const char* part) {
  in_word* n = enque_word(nullptr, s, part);
  if (n != nullptr && n->tr_text[0] == '\0') {
    const std::size_t len = strnlen(part, kTrTextSize - 1);
    std::memcpy(n->tr_text, part, len);
    n->tr_text[len] = '\0';
  }
  return n;
}

// Takes over an old part record for a new split of the same word.
void reuse_part(in_word* r, uint8_t s, const char* part) {
  copy_at_cursor(r, part);
  r->cat = s;
  r->number = 0;
  r->cases = 0;
  r->tense = 0;
  r->mood = 0;
  if (r->variants != nullptr && r->variant < kVariantTexts) {
    set_variant_text(&r->variants[r->variant], part);
  }
}

// The leading category letter of a translation in the other language.
void source_lead(in_word* w, unsigned char ch) {
  if (ch == '#') {
    w->person = 3;
    return;
  }
  if (ch == 'n') {
    w->number = 1;
    ch = 'N';
  }
  if (ch == 'D' && w->cat == 'E') return;  // the word stays a past form
  if (ch != 'G' && ch != 'V' && ch != 'E') {
    w->scat = ch;
    w->cat = ch;
  }
}

// Passes the leading class mark of w's translation (after a "W") and takes what it says;
// the translation ends at its first "/". Returns the start of the parts.
unsigned char* take_translation_lead(in_word* w, bool source) {
  auto* t = reinterpret_cast<unsigned char*>(w->tr_cur);
  if (*t == 'W') ++t;
  if (source) {
    if (*t == '#' || _isalpha(*t)) source_lead(w, *t++);
  } else if (*t == '#' || is_upper_letter(*t)) {
    if (w->cat == 'V') {
      w->scat = *t;
      w->cat = *t;
    }
    ++t;
  }
  w->tr_cur = reinterpret_cast<char*>(t);
  if (char* slash = std::strchr(w->tr_cur, '/')) *slash = '\0';
  w->link = 'w';
  return t;
}

// The record of part `number` (of class s) after prev: the old part record of the same
// word where a split of the source side left one, else a new record linked in after prev;
// null when none can be made.
in_word* part_record(in_word* prev, uint8_t s, const char* part, int number, bool source) {
  in_word* after = next_word(prev);
  if (source && is_old_part(after, number)) {
    reuse_part(after, s, part);
    return after;
  }
  in_word* n = make_part(s, part);
  if (n == nullptr) return nullptr;
  if (source) n->id = static_cast<int16_t>(number & 0xFF);
  n->next = prev->next;
  prev->next = n;
  return n;
}

// The grammar of a part record n of class s, from the split word's class c, the part
// before it and its own bracketed grammar.
void set_part_grammar(in_word* n, const in_word* prev, uint8_t s, uint8_t c, bool source) {
  n->state = 3;
  n->link = 'w';
  if (s == 'V') {
    if (c == 'G' || c == 'E') {
      n->cat = c;
    } else if (prev->person == 3) {
      n->person = 3;
    }
  }
  if (s == 'N' && prev->number != 0) n->number = 1;
  n->scat = s == 'n' ? 'N' : s;
  n->tr_cur = source ? er_get_rgram_gt(n->tr_cur, n) : re_get_egram_gt(n->tr_cur, n);
}

// Releases the old part record after prev that a shorter new split leaves over.
void drop_old_part(in_word* prev, int number) {
  in_word* after = next_word(prev);
  if (!is_old_part(after, number)) return;
  prev->next = after->next;
  free_wrd(after);
  free_record(after);
}

uint8_t split_translation(in_word* w, bool source) {
  if (w == nullptr || w->tr_cur == nullptr) return 0;
  unsigned char* t = take_translation_lead(w, source);
  const uint8_t c = w->cat;

  unsigned char* closing = nullptr;
  unsigned char* sep = c == '#' ? verbatim_end(t, &closing) : part_end(t, source, true);
  in_word* prev = w;
  int number = 0;
  while (*sep != 0) {
    const unsigned char sep_char = *sep;
    const uint8_t s = sep_char == ' ' ? 'w' : sep_char;
    *sep = 0;
    unsigned char* part = sep + 1;
    unsigned char* next = s == '#' ? verbatim_end(part, &closing) : part_end(part, source, false);
    const unsigned char next_char = *next;
    *next = 0;
    ++number;
    in_word* n = part_record(prev, s, reinterpret_cast<const char*>(part), number, source);
    *next = next_char;
    if (n == nullptr) {
      if (s == '#' && closing != nullptr) *closing = '#';
      *sep = sep_char;
      prev->state = 255;
      return 0;
    }
    set_part_grammar(n, prev, s, c, source);
    prev = n;
    sep = next;
  }
  if (source) drop_old_part(prev, number + 1);
  return c;
}

}  // namespace

const char* er_get_wgram(int16_t type, const char* text, in_word* w, int16_t cat) {
  if (text == nullptr || w == nullptr) return text;
  if (type == 1 || type == 3) {
    text = read_e_side(skip_bracket(text), w, cat);
    if (type == 3 && *text == '|') text = read_r_side(text + 1, w, cat);
    er_set_egram(w, cat);
  } else if (type == 0) {
    text = read_r_side(skip_bracket(text), w, cat);
    er_set_rgram(w, cat);
  }
  return text;
}

char* er_get_wgram(int16_t type, char* text, in_word* w, int16_t cat) {
  return const_cast<char*>(er_get_wgram(type, static_cast<const char*>(text), w, cat));
}

const char* re_get_wgram(int16_t type, const char* text, in_word* w, int16_t cat) {
  if (text == nullptr || w == nullptr) return text;
  if (type == 1) {
    text = read_e_side(skip_bracket(text), w, cat);
    re_set_egram(w, cat, text);
  } else if (type == 0 || type == 2) {
    text = read_r_side(skip_bracket(text), w, cat);
    if (*text == '|') text = read_e_side(text + 1, w, cat);
    re_set_rgram(w, cat);
  }
  return text;
}

char* re_get_wgram(int16_t type, char* text, in_word* w, int16_t cat) {
  return const_cast<char*>(re_get_wgram(type, static_cast<const char*>(text), w, cat));
}

const char* er_get_rgram_gt(const char* text, in_word* w) {
  if (text == nullptr || w == nullptr) return text;
  if (*text == '[') return er_get_wgram(0, text, w, w->cat);
  switch (w->cat) {
    case 'P': {
      const auto* p = reinterpret_cast<const unsigned char*>(text);
      for (;; ++p) {
        switch (*p) {
          case 0x82:
            w->cases = 0x08;
            continue;
          case 0x84:
            w->cases = 0x04;
            continue;
          case 0x88:
            w->cases = 0x00;
            continue;
          case 0x8F:
            w->cases = 0x20;
            continue;
          case 0x90:
            w->cases = 0x02;
            continue;
          case 0x92:
            w->cases = 0x10;
            continue;
          default:
            return reinterpret_cast<const char*>(p);
        }
      }
    }
    case 'R':
    case 'S':
    case 'r':
      if (w->cat == 'S') w->person = 3;
      break;
    case 'n':
      w->number = 1;
      w->cat = 'N';
      break;
    default:
      break;
  }
  return text;
}

char* er_get_rgram_gt(char* text, in_word* w) {
  return const_cast<char*>(er_get_rgram_gt(static_cast<const char*>(text), w));
}

const char* re_get_egram_gt(const char* text, in_word* w) {
  if (text == nullptr || w == nullptr) return text;
  if (*text == '[') return re_get_wgram(1, text, w, w->cat);
  if (w->cat == 'S') w->person = 3;
  return text;
}

char* re_get_egram_gt(char* text, in_word* w) {
  return const_cast<char*>(re_get_egram_gt(static_cast<const char*>(text), w));
}

void er_set_vgram(in_word* w, const gram_rec* g) {
  if (w == nullptr || g == nullptr) return;
  if (has(g->govern, 3)) w->hflag = 1;
  plain_number(w, g);
  w->gender = gender_of(g);
  if (w->person == 0 && person_of(g) != 0) w->person = person_of(g);
  w->cases = case_set(g);
  if (negative(g)) w->tf = 1;
  if (has(g->govern, 1)) w->vflag = 1;
  if (has(g->govern, 12)) w->mood |= 1;
  if (has(g->govern, 2)) w->mood |= 4;
  if (has(g->govern, 0) && w->tense == 0) w->tense = 1;
  if (has(g->govern, 4)) w->tense = 2;
}

void re_set_vgram(in_word* w, const gram_rec* g) {
  if (w == nullptr || g == nullptr) return;
  if (has(g->govern, 3)) w->hflag = 1;
  if (w->number == 0) w->number = singular(g) && plural(g) ? 2 : (plural(g) ? 1 : 0);
  if (w->gender == 0) w->gender = gender_of(g);
  if (w->person == 0) w->person = person_of(g);
  if (w->cases == 0) w->cases = case_set(g);
  if (negative(g)) w->tf = 1;
  if (has(g->govern, 1)) w->vflag = 1;
  if (has(g->govern, 12)) w->mood |= 1;
  if (has(g->govern, 5)) w->mood |= 2;
  if (has(g->govern, 2)) w->mood |= 4;
  if (has(g->govern, 0)) w->tense = 1;
  if (has(g->govern, 4)) w->tense = 2;
}

// The rows that the two E-side setters share; false for a category they do not handle.
// pronoun_classes names the categories that take number, gender, person and cases.
bool set_shared_e_rows(in_word* w, const gram_rec* g, unsigned char c, byte_set pronoun_classes) {
  if (c == 'I') {
    if (plural(g)) w->number = 1;
  } else if (c == 'J') {
    er_set_vgram(w, g);
    if (has(g->govern, 21)) w->tf = 1;
  } else if (is_one_of(c, pronoun_classes)) {
    if (singular(g)) w->number = 0;
    if (plural(g)) w->number = 1;
    w->gender = gender_of(g);
    w->person = person_of(g);
    w->cases = case_set(g);
  } else if (is_one_of(c, "OS")) {
    if (singular(g)) w->number = 0;
    if (plural(g)) w->number = 1;
    w->gender = gender_of(g);
    w->cases = case_set(g);
    if (has(g->govern, 21)) w->tf = 1;
    person_or_third(w, g);
  } else if (is_one_of(c, "Uv")) {
    er_set_vgram(w, g);
    w->person = 3;
    if (w->cases == 0) w->cases = 8;
  } else if (is_one_of(c, "XYx")) {
    er_set_vgram(w, g);
    if (c == 'Y') w->cases = 8;
  } else if (c == 'a') {
    w->link = 'a';
  } else {
    return false;
  }
  return true;
}

void er_set_rgram(in_word* w, int16_t cat) {
  if (w == nullptr) return;
  gram_rec* g = &w->rgram;
  if (is_one_of(cat, "#Nn")) {
    noun_number(w, g);
    w->gender = gender_of(g);
    w->person = 3;
    w->paradigm = paradigm_of(g);
  } else if (is_one_of(cat, "Aa")) {
    if (has(g->govern, 3)) w->hflag = 1;
    plain_number(w, g);
    w->paradigm = paradigm_of(g);
  } else if (is_one_of(cat, "EFV")) {
    if (has(g->govern, 3)) w->hflag = 1;
    plain_number(w, g);
    w->cases = case_set(g) == 0 && second_case_set(g) != 0 ? second_case_set(g) : case_set(g);
    if (negative(g)) w->tf = 1;
    if (has(g->govern, 1)) w->vflag = 1;
    if (has(g->paradigm, 29)) {
      w->vflag = 0;
      w->tf = 0;
    }
    if (has(g->govern, 12)) w->mood |= 1;
    if (has(g->govern, 2)) w->mood |= 4;
    if (has(g->govern, 0)) w->tense = 1;
    if (has(g->govern, 4)) w->tense = 2;
    if (has(g->govern, 16) && !has(g->govern, 17)) w->tf = 1;
    if (has(g->govern, 17) && !has(g->govern, 16)) w->tf = 0;
    if (has(g->paradigm, 30)) w->vflag = 0;
    if (has(g->govern, 18) && has(g->govern, 19) && negative(g)) g->govern &= ~bit(18);
    if (has(g->govern, 19) && (has(g->govern, 17) || has(w->egram.paradigm, 27))) w->mood &= ~1u;
    if (has(g->govern, 18)) w->mood |= 1;
    w->paradigm = paradigm_of(g);
  } else if (is_one_of(cat, "Pf")) {
    if ((w->scat != 'B' || w->cases == 0) && case_set(g) != 0) w->cases = case_set(g);
  }
}

namespace {

// A capital mark forces a noun's capital; otherwise the name mark decides.
void set_noun_capital(in_word* w, const gram_rec* g) {
  if (w->src[0] == '\0') return;
  auto& first = reinterpret_cast<unsigned char&>(w->src[0]);
  if (has(g->feat7, 18) || has(g->feat3, 5)) {
    first = tooemupper(first);
  } else {
    first = tooemlower(first);
  }
}

// The number of an English noun of class c by its marks and its ending; a plural takes
// the class "n".
void set_noun_number(in_word* w, const gram_rec* g, unsigned char c, int16_t src_len) {
  if (has(g->feat7, 25)) {
    w->number = 0;
  } else if (isflex(w->src, src_len, "is") || isflex(w->src, src_len, "ss") ||
             isflex(w->src, src_len, "us")) {
    w->number = 0;
  } else if (c == 'n' || plural(g) || has(g->feat7, 26)) {
    w->cat = 'n';
    w->number = 1;
  } else if (singular(g)) {
    w->number = 0;
  }
}

void er_set_noun_egram(in_word* w, const gram_rec* g, unsigned char c, int16_t src_len) {
  if (singular(g) && plural(g)) {
    w->number = 2;
  } else if (plural(g)) {
    w->number = 1;
  }
  set_noun_capital(w, g);
  set_noun_number(w, g, c, src_len);
  w->gender = gender_of(g);
  w->cases = case_set(g);
  w->person = 3;
  w->paradigm = paradigm_of(g);
}

void er_set_preposition_egram(in_word* w, const gram_rec* g, unsigned char c, int16_t src_len) {
  if (c == 'P' && !has(g->feat7, 5)) {
    const bool of = src_len == 2 && tolower(w->src[0]) == 'o' && tolower(w->src[1]) == 'f';
    if (of || has(g->feat7, 17)) w->tf = 1;
  }
  if (has(g->govern, 4)) w->tense = 2;
  w->cases = case_set(g);
}

// The class an "h" or "F" verb record takes on: "h" reads as a plain verb, "F" as a past
// participle that keeps the mark "n".
void settle_verb_class(in_word* w, unsigned char c) {
  if (c == 'h') {
    w->scat = 'V';
    w->cat = 'V';
  }
  if (c == 'F') {
    w->link2 = 'n';
    w->scat = 'E';
    w->cat = 'E';
  }
}

void er_set_verb_egram(in_word* w, const gram_rec* g, unsigned char c, int16_t src_len) {
  if (isflex(w->src, src_len, "ed")) w->tense = 1;
  if (plural(g)) w->number = 1;
  if (w->cases == 0) w->cases = 8;
  if (w->cat == 'G') return;
  if (has(g->govern, 0)) w->tense = 1;
  if (c == 'E' || c == 'F' || c == 'h' || w->scat == 'E') w->tense = 1;
  if (c == 'V') {
    if (w->person == 0 && person_of(g) != 0) w->person = person_of(g);
    if (plural(g)) w->number = 1;
    if (w->scat == 'z') w->number = 0;
  }
  settle_verb_class(w, c);
  w->paradigm = paradigm_of(g);
}

// The E-side rows of the classes that no other setter of the English side handles.
void er_set_other_egram(in_word* w, const gram_rec* g, unsigned char c) {
  if (set_shared_e_rows(w, g, c, "MQRqrt\xAC")) return;
  if (c == 'z') {
    er_set_vgram(w, g);
    w->number = 1;
    w->person = 3;
    if (w->cases == 0) w->cases = 8;
  } else if (is_one_of(c,
                       "\x81"
                       "\x83"
                       "\xA2")) {
    if (plural(g)) w->number = 1;
    w->tense = has(g->govern, 0) ? 1 : 0;
    w->person = person_of(g);
  } else if (c == 0x89) {
    w->person = 3;
    w->gender = 1;
  }
}

// The R-side rows of nouns, adjectives and pronouns.
void re_set_noun_rgram(in_word* w, const gram_rec* g) {
  noun_number(w, g);
  w->gender = gender_of(g);
  if (case_set(g) != 0) w->cases = case_set(g);
  person_or_third(w, g);
}

void re_set_adjective_rgram(in_word* w, const gram_rec* g) {
  if (has(g->govern, 3)) w->hflag = 1;
  if (has(g->letter, 2)) w->hflag = 0;
  plain_number(w, g);
  w->gender = gender_of(g);
  w->cases = case_set(g);
  if (has(g->govern, 21)) w->tf = 1;
  if (paradigm_of(g) != 0) w->paradigm = paradigm_of(g);
}

void re_set_pronoun_rgram(in_word* w, const gram_rec* g) {
  plain_number(w, g);
  w->gender = gender_of(g);
  w->cases = case_set(g);
  if (has(g->govern, 21)) w->tf = 1;
  person_or_third(w, g);
}

// The verb flags and the second case set of a verb's R side.
void re_set_verb_flags(in_word* w, const gram_rec* g) {
  if (has(g->govern, 16) && !has(g->govern, 17)) w->tf = 1;
  if (has(g->govern, 17) && !has(g->govern, 16)) w->tf = 0;
  if (negative(g)) w->tf = 1;
  if (has(g->paradigm, 27)) w->tf = 0;
  if (has(g->govern, 19)) w->mood &= ~1u;
  if (has(g->govern, 18)) w->mood |= 1;
  if (w->cases == 0 || w->cases == 8) w->cases = second_case_set(g);
}

// The R-side rows of the classes that no other setter of that side handles.
void re_set_other_rgram(in_word* w, const gram_rec* g, unsigned char c) {
  if (c == 'I') {
    if (plural(g)) w->number = 1;
  } else if (c == 'J') {
    re_set_vgram(w, g);
    if (has(g->govern, 21)) w->tf = 1;
  } else if (is_one_of(c,
                       "Pp\x97"
                       "\xA4"
                       "\xAF")) {
    re_set_vgram(w, g);
    if (w->cases == 0) w->cases = case_set(g);
  } else if (c == 'U') {
    re_set_vgram(w, g);
    if (person_of(g) == 0) w->person = 3;
    if (w->cases == 0) w->cases = 8;
  } else if (is_one_of(c, "XYx")) {
    re_set_vgram(w, g);
    if (c == 'Y') w->cases = 8;
  } else if (c == 'y') {
    re_set_vgram(w, g);
    if (w->cases == 0) w->cases = 2;
  }
}

}  // namespace

void er_set_egram(in_word* w, int16_t cat) {
  if (w == nullptr) return;
  gram_rec* g = &w->egram;
  const auto c = static_cast<unsigned char>(cat);
  const auto src_len = static_cast<int16_t>(strnlen(w->src, kSrcSize - 1));
  if (is_one_of(c, "#Nn")) {
    er_set_noun_egram(w, g, c, src_len);
  } else if (c == 'A') {
    w->paradigm = paradigm_of(g);
  } else if (is_one_of(c, "BPbfp")) {
    er_set_preposition_egram(w, g, c, src_len);
  } else if (is_one_of(c, "EFGVZh")) {
    er_set_verb_egram(w, g, c, src_len);
  } else {
    er_set_other_egram(w, g, c);
  }
}

void re_set_egram(in_word* w, int16_t cat, const char* text) {
  if (w == nullptr) return;
  gram_rec* g = &w->egram;
  const auto c = static_cast<unsigned char>(cat);
  if (c == 'N') {
    if (singular(g) && plural(g)) {
      w->number = 2;
    } else if (plural(g) || has(g->feat7, 26)) {
      w->cat = 'n';
      w->number = 1;
    } else if (singular(g) || has(g->feat7, 25)) {
      w->number = 0;
    }
    w->gender = gender_of(g) == 3 ? 0 : gender_of(g);
    w->cases = case_set(g);
    w->person = 3;
    w->paradigm = paradigm_of(g);
  } else if (c == 'A') {
    w->paradigm = paradigm_of(g);
  } else if (is_one_of(c, "BPbfp")) {
    if (has(g->govern, 4)) w->tense = 2;
    w->cases = case_set(g);
  } else if (is_one_of(c, "EFGVh")) {
    if (w->cases == 0) w->cases = 8;
    if (w->cat != 'G') {
      if (has(g->govern, 0)) w->tense = 1;
      if (c == 'E' || c == 'F' || c == 'h') w->tense = 1;
      er_set_vgram(w, g);
      settle_verb_class(w, c);
      w->paradigm = paradigm_of(g);
    }
  } else {
    set_shared_e_rows(w, g, c, "MQRqrt");
  }
  // Words of the generator's later stages keep the text that follows their grammar.
  if (w->state > 4 && text != nullptr && text[0] != '\0' && w->tr_cur != nullptr) {
    if (!_isdigit(static_cast<unsigned char>(text[0]))) append_at_cursor(w, "1");
    append_at_cursor(w, text);
  }
}

void re_set_rgram(in_word* w, int16_t cat) {
  if (w == nullptr) return;
  const gram_rec* g = &w->rgram;
  const auto c = static_cast<unsigned char>(cat);
  if (is_one_of(c, "#Ninz")) {
    re_set_noun_rgram(w, g);
  } else if (is_one_of(c, "ADad\xAD")) {
    re_set_adjective_rgram(w, g);
  } else if (is_one_of(c,
                       "EGZegv\x9D"
                       "\x9E")) {
    re_set_vgram(w, g);
    if (person_of(g) == 0) w->person = 3;
    if (w->cases == 0) w->cases = 8;
    re_set_verb_flags(w, g);
  } else if (c == 'V') {
    re_set_verb_flags(w, g);
  } else if (is_one_of(c, "LMOQRSlmoqrs")) {
    re_set_pronoun_rgram(w, g);
  } else {
    re_set_other_rgram(w, g, c);
  }
}

uint8_t get_tran_wcr(in_word* /*x*/, in_word* w) { return split_translation(w, false); }

uint8_t get_tran_wc(in_word* /*x*/, in_word* w) { return split_translation(w, true); }

uint8_t xv_syn(uint8_t cat) { return is_one_of(cat, "EGVZegv") ? 'V' : cat; }

const char* get_equ(const char* text, const char* key) {
  if (text == nullptr) return nullptr;
  // An empty key would "occur" at the NUL of an empty text; it only takes part in the walk.
  if (key != nullptr && key[0] != '\0') {
    if (const char* found = std::strstr(text, key)) return found + 1;
  }
  const unsigned char first = key != nullptr ? static_cast<unsigned char>(key[0]) : 0;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p != 0) {
    if (*p == '{' || *p == '[') {
      const unsigned char close = *p == '{' ? '}' : ']';
      while (*p != 0 && *p != close) ++p;
      if (*p != 0) ++p;
      continue;
    }
    if ((first != 0 && *p == first) || is_upper_letter(*p)) return reinterpret_cast<const char*>(p);
    ++p;
  }
  return nullptr;
}

char* get_equ(char* text, const char* key) {
  return const_cast<char*>(get_equ(static_cast<const char*>(text), key));
}

}  // namespace pexora
