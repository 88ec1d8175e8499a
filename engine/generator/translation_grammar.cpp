// The English generator's grammar of translation pieces: the target class and grammar of one piece of a
// translation, from a grammar code written in its text or from the English grammar
// dictionary, where a verb's article also gives the forms it is built from.
#include <cstring>

#include "engine/generator/generator.h"
#include "engine/generator/generator_words.h"
#include "kernel/dictionary_file.h"
#include "kernel/dictionary_system.h"
#include "kernel/grammar.h"
#include "kernel/grammar_setters.h"
#include "kernel/labels.h"
#include "kernel/settings.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

constexpr int16_t kNoLookUpParadigm = 126;
// A key of a whole translation, "*" and the class letter.
constexpr std::size_t kKeySize = kTrTextSize + 2;

struct piece_look_up {
  bool allowed = true;
  bool verb = false;
};

// The room for text at the piece's cursor up to the end of its translation buffer.
std::size_t room_at_cursor(const in_word* p) {
  if (p->tr_cur < p->tr_text || p->tr_cur >= p->tr_text + kTrTextSize) return 0;
  return static_cast<std::size_t>(p->tr_text + kTrTextSize - p->tr_cur);
}

void replace_text(in_word* p, const char* text) { copy_cut(p->tr_cur, room_at_cursor(p), text); }

void append_text(in_word* p, const char* text) { append_cut(p->tr_cur, room_at_cursor(p), text); }

// The piece's class decides whether its grammar is looked up, and for a verb form whether
// the verb's article gives its forms.
piece_look_up class_rules(const engine_settings* s, in_word* p, uint8_t k, int16_t not_found) {
  piece_look_up r;
  if (k == '#') {
    if (s != nullptr && s->literal_mode != 0 && p->tr_cur[0] == '\0') p->state = 0;
    if (p->gender == 0) p->gender = 1;
    p->person = 3;
    r.allowed = false;
  } else if (is_one_of(k, "AEFGVZev")) {
    if (k == 'A' && (!is_one_of(p->scat, "EeVG") || not_found == 0)) {
      if (is_one_of(p->scat, "#?H")) {
        p->state = 1;
      } else if (p->scat != 'I' && std::strlen(p->tr_cur) >= 3 && not_found == 0) {
        p->scat = 'A';
      }
    } else if (k == 'E' || (k == 'V' && p->tense == 1)) {
      r.verb = true;
    }
  } else if (!is_one_of(k, "Nz")) {
    r.allowed = false;
  }
  return r;
}

uint8_t target_class(uint8_t ecat) { return is_one_of(ecat, "GFEeZv") ? 'V' : ecat; }

// A grammar code written in the text: the text before it is the base form and what
// follows the code is kept after it as the word's further forms.
bool read_code_in_text(in_word* p, uint8_t k) {
  char* open = std::strchr(p->tr_cur, '[');
  if (open == nullptr) return false;
  char code[kTrTextSize];
  copy_cut(code, open + 1);
  *open = '\0';
  p->state = 5;
  re_get_wgram(1, code, p, k);
  return true;
}

// Sets aside the part of the text that its forms leave alone (a verb's particle, a
// noun's prepositional phrase) and gives the key its headword is looked up by.
void set_aside_tail(in_word* p, uint8_t k, char* tail, char* key) {
  char* text = p->tr_cur;
  char* blank = std::strchr(text, ' ');
  bool cut = false;
  if (blank != nullptr && k == 'V') {
    cut = true;
  } else if (blank != nullptr && k == 'N') {
    cut = begins_with_tail_preposition(blank + 1);
  }
  if (cut) {
    copy_cut(tail, kTrTextSize, blank);
    *blank = '\0';
    copy_cut(key, kKeySize, text);
    return;
  }
  const char* last_blank = k == 'N' ? std::strrchr(text, ' ') : nullptr;
  copy_cut(key, kKeySize, last_blank != nullptr ? last_blank + 1 : text);
}

// Every run of digits (the markers of the forms) becomes one ";".
void digits_to_separators(char* text) {
  char* out = text;
  for (const char* in = text; *in != '\0';) {
    if (is_digit(*in)) {
      while (is_digit(*in)) ++in;
      *out++ = ';';
    } else {
      *out++ = *in++;
    }
  }
  *out = '\0';
}

}  // namespace

int16_t CEnGener::SetPieceGrammar(in_word* word, in_word* piece, int16_t not_found, int16_t class_char,
                                  int16_t w_variant, int16_t) {
  if (word == nullptr || piece == nullptr || piece->tr_cur == nullptr) return 0;
  uint8_t k = piece->cat;
  skipsemr(engine, piece, nullptr, 0);
  // Only the word itself is split: its parts join the queue after it.
  if (piece == word && (piece->tr_cur[0] == 'W' || class_char == 'W' || w_variant != 0)) {
    k = get_tran_wcr(word, piece);
    if (k == 0) return 0;
  }
  if (piece->cat != '#') piece->state = 4;
  const piece_look_up look_up = class_rules(settings, piece, k, not_found);
  k = target_class(piece->ecat);
  cls[0] = static_cast<char>(k);
  if (read_code_in_text(piece, k)) return 0;
  if (!look_up.allowed || piece->paradigm == kNoLookUpParadigm) return 0;
  char tail[kTrTextSize] = "";
  char key[kKeySize] = "";
  set_aside_tail(piece, k, tail, key);
  if (look_up.verb && key[0] != '\0' && zq_dict_is_valid_en_word_begin(piece->tr_cur) != 0) {
    k = LookUpVerbForms(piece, key, k);
  }
  if ((k == 'V' || k == 'N') && tail[0] != '\0') append_text(piece, tail);
  return 0;
}

uint8_t CEnGener::LookUpVerbForms(in_word* piece, const char* key, uint8_t k) {
  if (dic_system == nullptr) return k;
  char wanted[kKeySize + 2];
  const char class_key[3] = {'*', static_cast<char>(k), '\0'};
  copy_cut(wanted, key);
  append_cut(wanted, class_key);
  const char* line = dic_find(dic_system, &dic_system->que3, wanted, 1);
  if (line == nullptr) return k;
  const char* star = std::strrchr(line, '*');
  if (star == nullptr || star[1] == '\0') return k;
  k = byte_of(star[1]);
  piece->ecat = k;
  // The line lives only until the next search: read it from a copy.
  char article[kTrTextSize];
  copy_cut(article, star + 2);
  const char* forms = article[0] == '[' ? re_get_wgram(1, article, piece, k) : article;
  piece->state = 5;
  replace_text(piece, forms);
  if (settings != nullptr && settings->skip_parser != 0) digits_to_separators(piece->tr_cur);
  return k;
}

}  // namespace pexora
