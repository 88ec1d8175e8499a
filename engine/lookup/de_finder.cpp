// The German-side finder: opening with its prefix list, unknown words, accent folding,
// literal translations and the grammar attach. Its morphology and the application of
// matched combinations have files of their own.
#include "engine/lookup/de_finder.h"

#include <cstring>

#include "engine/lookup/finder_internal.h"
#include "kernel/app_state.h"
#include "kernel/charset.h"
#include "kernel/grammar.h"
#include "kernel/grammar_setters.h"
#include "kernel/text.h"
#include "kernel/translit.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

constexpr unsigned char kAccentedE = 0x82;  // e acute in code page 850

// The translation cursor for writing: a cursor outside tr_text goes to its start first.
char* writable_cursor(in_word* w) {
  if (w->tr_cur == nullptr || w->tr_cur < w->tr_text || w->tr_cur >= w->tr_text + kTrTextSize) {
    w->tr_cur = w->tr_text;
  }
  return w->tr_cur;
}

// The grammar in brackets, read into w; what follows it is the translation, written at
// the cursor when nothing stands there yet. cat becomes the category that the grammar
// gave.
char* bracketed_grammar(CDeFinder& f, char* text, in_word* w, int16_t cat_arg, uint8_t& cat) {
  text = er_get_wgram(3, text, w, cat_arg);
  if (f.accent != 0 && (w->egram.marks & 1u) != 0) f.accent = 0;
  if (w->tr_cur == nullptr || w->tr_cur[0] == '\0') {
    char* cursor = writable_cursor(w);
    copy_cut(cursor, static_cast<std::size_t>(w->tr_text + kTrTextSize - cursor), text);
  }
  if (w->cat != '?') cat = w->cat;
  if ((w->cat == 'V' && w->scat == 'v') || (w->cat == 'Z' && w->scat == 'z')) w->tense = 0;
  return text;
}

// The verb categories: "h" is a verb and "F" a participle, each with its tense.
void verb_defaults(in_word* w, uint8_t& cat) {
  w->cases = 8;
  if (is_one_of(cat, "EFh") || w->scat == 'E') w->tense = 1;
  if (cat == 'h') {
    w->scat = w->cat = cat = 'V';
  } else if (cat == 'F') {
    w->link2 = 'n';
    w->scat = w->cat = cat = 'E';
  }
  w->ecat = 'V';
}

// The categories that set fields of their own: person, cases, number, tense or link.
void field_defaults(in_word* w, uint8_t cat) {
  switch (cat) {
    case 'U':
      w->cases = 8;
      w->person = 3;
      break;
    case 'Y':
      w->cases = 8;
      break;
    case 'a':
      w->link = 'a';
      break;
    case 'n':
      w->number = 1;
      break;
    case 'v':
    case 'z':
      if (cat == 'z') w->number = 1;
      w->person = 3;
      w->cases = 8;
      w->ecat = 'V';
      break;
    case 'y':
      w->cases = 2;
      break;
    case 0xEA:
      w->cases = 8;
      w->tense = 1;
      break;
    default:
      break;
  }
}

// Without grammar in brackets the category gives the word its person, cases, number or
// tense; a verbatim text loses its leading "#".
char* category_defaults(char* text, in_word* w, uint8_t& cat) {
  switch (cat) {
    case '#':
      if (text != nullptr && text[0] == '#') ++text;
      w->person = 3;
      break;
    case 'E':
    case 'F':
    case 'G':
    case 'V':
    case 'Z':
    case 'h':
      verb_defaults(w, cat);
      break;
    case 'O':
    case 'S':
      if (w->scat == 'd') w->egram.govern &= ~(1u << 21);
      w->person = 3;
      break;
    default:
      field_defaults(w, cat);
      break;
  }
  return text;
}

// The translation: a literal one ("=") is spelled for the word, any other is taken as
// the word's translation when it has none yet.
void attach_translation(CDeFinder& f, const char* text, in_word* w) {
  const bool literal = f.settings != nullptr && f.settings->literal_mode != 0;
  const bool text_is_literal = text != nullptr && text[0] == '=';
  if (text_is_literal || w->tr_text[0] == '=') {
    if (w->link != 'w') {
      f.XLiterate(w->tr_text[0] == '=' ? w->tr_text : text, w->tr_text, w->src);
      w->tr_cur = w->tr_text;
    }
    const bool has_second = text != nullptr && text[0] != '\0' && text[1] != '\0';
    w->state = has_second || literal ? 3 : 0;
    if (text_is_literal && w->link != '\'') w->link = '=';
  } else if (text != nullptr) {
    if (w->cat != '#') w->state = 3;
    if (w->tr_text[0] == '\0') copy_cut(w->tr_text, kTrTextSize, text);
  }
}

}  // namespace

CDeFinder::CDeFinder() : CFinder("DE"), prefix_list(0), prefix_len(0), prefix_item(nullptr) {}

CDeFinder::~CDeFinder() = default;

int16_t CDeFinder::OpenFinder(app_state* app) {
  prefix_item = nullptr;  // it points into the list that the open reloads
  if (CFinder::OpenFinder(app) == 0) {
    CloseFinder();
    return 0;
  }
  const char* directory = settings != nullptr ? settings->library_dir : nullptr;
  if (prefix_list.Load(kPrefixListName, directory) != 0) {
    // A list from an earlier open must not outlive a failed one.
    prefix_list.FreeList();
    CloseFinder();
    return 0;
  }
  return 1;
}

void CDeFinder::DefUnknownWord(in_word* w) {
  if (w == nullptr) return;
  const std::size_t length = strnlen(w->src, kSrcSize);
  const unsigned char first = byte_at(w->src, 0);
  const unsigned char second = length >= 2 ? byte_at(w->src, 1) : 0;
  if (length >= 2 && length <= 4 && first == second) w->cat = '#';
  if (length >= 2 && isoemupper(first) && isoemlower(second)) w->cat = 'N';
  w->scat = w->cat;
  w->ecat = w->cat;
  w->person = 3;
  w->gender = 1;
}

int16_t CDeFinder::ConvertAccent(const char* from, char* to) {
  if (from == nullptr) {
    if (to != nullptr) to[0] = '\0';
    return 0;
  }
  int16_t count = 0;
  std::size_t i = 0;
  for (; from[i] != '\0'; ++i) {
    char c = from[i];
    if (static_cast<unsigned char>(c) == kAccentedE) {
      c = 'e';
      if (count < INT16_MAX) ++count;
    }
    if (to != nullptr) to[i] = c;
  }
  if (to != nullptr) to[i] = '\0';
  return count;
}

// The rest of a "zu" form becomes a new record after w, and w the particle.
void CDeFinder::XLiterate(const char* text, char* to, const char* source) {
  if (text == nullptr || to == nullptr || text[0] != '=') return;
  const char* rest = text + 1;
  const bool literal = settings != nullptr && settings->literal_mode != 0;
  if (!literal || isruoemalnum(byte_at(rest, 0))) {
    copy_cut(to, kTrTextSize, rest);
    return;
  }
  char word[kSrcSize];
  copy_cut(word, sizeof word, source);
  // A letter spells as at most four Cyrillic characters.
  char spelled[4 * kSrcSize + 1];
  spelled[0] = '\0';
  xliterate(spelled, word, 1);
  copy_cut(to, kTrTextSize, spelled);
}

char* CDeFinder::GetGram(char* text, in_word* w, int16_t cat_arg, int16_t again) {
  if (w == nullptr) return text;
  auto cat = static_cast<uint8_t>(cat_arg);
  if (again == 0 && text != nullptr) text = GetExtSyn(text, w);
  if (text != nullptr && text[0] == '[') {
    text = bracketed_grammar(*this, text, w, cat_arg, cat);
  } else if (again == 0) {
    text = category_defaults(text, w, cat);
  }
  if (again == 0 || w->cat == '?') {
    w->cat = is_one_of(cat, "nvz") ? static_cast<uint8_t>(cat - ('a' - 'A')) : cat;
    w->syn[0] = w->cat;
  }
  if (settings == nullptr || settings->mode_letter == 0) attach_translation(*this, text, w);
  if (again == 0) w->syn[0] = w->cat;
  return text;
}

}  // namespace pexora
