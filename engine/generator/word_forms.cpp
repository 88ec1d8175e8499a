// English word forms: the form a word's category and grammar ask for, built from the base
// form of its translation and the irregular forms written after it (plural and third
// person, past and participle, the -ing form, comparison, the articles), and the doubling
// of a final consonant before an ending.
#include <cstring>

#include "engine/generator/generator.h"
#include "engine/generator/generator_words.h"
#include "kernel/charset.h"
#include "kernel/support.h"
#include "kernel/text.h"
#include "kernel/translit.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// The working text may take one doubled letter beyond the longest translation.
constexpr std::size_t kFormSize = kTrTextSize + 1;

// Consonants doubled before an ending after a single vowel.
constexpr const char kDoubledConsonants[] = "lrntpmgb";

// Endings after which no consonant is doubled.
// clang-format off
constexpr const char* kBlockingEndings[] = {
    "ll",    // 1
    "ider",  // 2
    "efer",  // 3
    "imit",  // 4
    "iver",  // 5
};
// clang-format on

// Vowel pairs before the final consonant that keep it single.
// clang-format off
constexpr const char* kBlockingVowelPairs[] = {
    "ai",  // 1
    "ei",  // 2
    "ie",  // 3
    "oi",  // 4
    "ee",  // 5
    "ea",  // 6
    "ou",  // 7
    "oe",  // 8
    "oa",  // 9
    "oo",  // 10
    "ue",  // 11
    "ui",  // 12
    "eu",  // 13
    "au",  // 14
};
// clang-format on

// Endings that take "es" rather than "s".
// clang-format off
constexpr const char* kEsEndings[] = {
    "x",   // 1
    "s",   // 2
    "o",   // 3
    "zz",  // 4
    "sh",  // 5
    "ch",  // 6
};
// clang-format on

// Participle endings that are kept as they are.
// clang-format off
constexpr const char* kParticipleEndings[] = {
    "one",  // 1
    "d",    // 2
    "t",    // 3
    "n",    // 4
};
// clang-format on

// The first letters that take "an".
constexpr const char kArticleVowels[] = "aeiouAEIOU";

constexpr uint8_t kPrefixJoin = 0xA1;  // link2 of a noun that takes its prefix text after it

template <std::size_t N>
bool ends_with_one_of(const char* text, const char* const (&endings)[N]) {
  for (const char* ending : endings) {
    if (ends_with(text, ending)) return true;
  }
  return false;
}

char last_of(const char* text) {
  const std::size_t n = std::strlen(text);
  return n > 0 ? text[n - 1] : '\0';
}

void drop_last(char* text, std::size_t count = 1) {
  const std::size_t n = std::strlen(text);
  text[n > count ? n - count : 0] = '\0';
}

// A final "y" after a letter other than "a", "e" or "o" changes to "ie" before "s" and "d".
bool ends_in_changing_y(const char* text) {
  const std::size_t n = std::strlen(text);
  return n > 0 && text[n - 1] == 'y' && (n == 1 || !is_one_of(byte_of(text[n - 2]), "aeo"));
}

bool source_in_lower_case(const in_word* w) {
  const unsigned char first = byte_of(w->src[0]);
  return first == tooemlower(first);
}

void cut_at_digit(char* text) {
  for (char* p = text; *p != '\0'; ++p) {
    if (is_digit(*p)) {
      *p = '\0';
      return;
    }
  }
}

// One word being formed: its text and the tail set aside, and the word after it.
class word_form {
 public:
  word_form(CEnGener& generator, in_word* word) : gen(generator), w(word), next(next_word(word)) {
    copy_cut(text, kTrTextSize, word->tr_cur != nullptr ? word->tr_cur : "");
  }

  void SetAsideTail();
  void AppendTail();
  void WriteBack();

  void Append(const char* ending) { append_cut(text, kTrTextSize, ending); }
  void Replace(const char* form) { copy_cut(text, kTrTextSize, form); }
  // The form written after marker, up to the next digit; false when there is no marker.
  bool TakeMarker(char marker);
  // The past form written after a leading "1" or backslash; false when there is none.
  bool TakeLeadingPast();
  // The text of the next word as it will be written.
  const char* NextText() const;

  void DoubleFinalConsonant() { gen.DoubleFinalConsonant(text, static_cast<int16_t>(std::strlen(text))); }
  void SRule();
  void EsOrS() { Append(ends_with_one_of(text, kEsEndings) ? "es" : "s"); }
  void IngRule();
  void EdRule();
  void ParticipleRule();
  void PastRule();

  CEnGener& gen;
  in_word* w;
  in_word* next;
  char text[kFormSize] = {};
  char tail[kTrTextSize] = {};
  bool tail_set = false;
};

void word_form::SetAsideTail() {
  char* blank = std::strchr(text, ' ');
  if (blank == nullptr) return;
  if (w->ecat == 'V' || (w->ecat == 'N' && begins_with_tail_preposition(blank + 1))) {
    copy_cut(tail, blank);
    *blank = '\0';
    tail_set = true;
  }
}

void word_form::AppendTail() {
  if (!tail_set) return;
  Append(tail);
  tail_set = false;
}

void word_form::WriteBack() {
  copy_cut(w->tr_text, text);
  w->tr_cur = w->tr_text;
}

bool word_form::TakeMarker(char marker) {
  char* at = std::strchr(text, marker);
  if (at == nullptr) return false;
  char* form = at + 1;
  if (marker == '2' && is_digit(*form)) ++form;
  char form_text[kFormSize];
  copy_cut(form_text, form);
  cut_at_digit(form_text);
  Replace(form_text);
  return true;
}

bool word_form::TakeLeadingPast() {
  if (text[0] != '1' && text[0] != '\\') return false;
  const char* form = text + 1;
  for (int n = 0; n < 2 && is_digit(*form); ++n) ++form;
  char form_text[kFormSize];
  copy_cut(form_text, form);
  cut_at_digit(form_text);
  Replace(form_text);
  return true;
}

// An untranslated word is written in its source form, which then decides.
const char* word_form::NextText() const {
  if (next == nullptr) return "";
  const char* tr = next->tr_cur != nullptr ? next->tr_cur : "";
  if (next->kind == 'W' && (next->state <= 1 || tr[0] == '\0')) return next->src;
  return tr;
}

void word_form::SRule() {
  if (ends_in_changing_y(text)) {
    drop_last(text);
    Append("ies");
  } else {
    EsOrS();
  }
}

void word_form::IngRule() {
  const std::size_t n = std::strlen(text);
  if (last_of(text) == 'e' && (n == 1 || !is_one_of(byte_of(text[n - 2]), "eo"))) {
    drop_last(text);
  } else if (last_of(text) == '-') {
    drop_last(text);
  } else {
    DoubleFinalConsonant();
  }
  Append("ing");
}

void word_form::EdRule() {
  if (ends_with(text, "ed")) return;
  if (last_of(text) == 'e') {
    Append("d");
  } else if (ends_in_changing_y(text)) {
    drop_last(text);
    Append("ied");
  } else if (last_of(text) == '-') {
    drop_last(text);
    Append("ed");
  } else {
    DoubleFinalConsonant();
    Append("ed");
  }
}

void word_form::ParticipleRule() {
  if (!ends_with_one_of(text, kParticipleEndings)) EdRule();
}

// The past of a regular verb; an irregular verb's text is its past form already.
void word_form::PastRule() {
  if (ends_with(text, "ht") || has_bit(w->egram.paradigm, 14)) return;
  EdRule();
}

bool third_person_singular(const in_word* w) {
  return w->tense == 0 && w->number == 0 && w->person == 3 && w->tf == 0;
}

// A verb that stands for the auxiliary of its source keeps its text.
bool keeps_auxiliary(const in_word* w) { return source_in_lower_case(w) && w->scat == 'X'; }

void form_pronoun(word_form& f) {
  if (std::strcmp(f.text, "i") == 0) f.Replace("I");
  f.w->number = std::strcmp(f.text, "they") == 0 ? 1 : 0;
}

void form_verb(word_form& f) {
  if (keeps_auxiliary(f.w)) return;
  cut_at_digit(f.text);
  if (last_of(f.text) == 'a') {
    drop_last(f.text);
  } else if (third_person_singular(f.w)) {
    if (!ends_with(f.text, "is")) f.SRule();
  } else if (f.w->tense == 1 && f.w->paradigm != -1) {
    f.PastRule();
  }
}

void verb_form_tenses(word_form& f) {
  in_word* w = f.w;
  if (w->tense == 1 && w->paradigm != -1) {
    if (w->vflag != 0 || !f.TakeLeadingPast()) {
      cut_at_digit(f.text);
      f.EdRule();
    }
  }
  if (third_person_singular(w) && !f.TakeMarker('3')) {
    cut_at_digit(f.text);
    f.SRule();
  }
}

void form_verb_form(word_form& f) {
  in_word* w = f.w;
  if (keeps_auxiliary(w)) return;
  if (w->scat == 'V' || w->scat == 'v') {
    cut_at_digit(f.text);
    f.IngRule();
  } else if ((w->scat == 'N' || w->scat == 'n') && has_bit(w->rgram.paradigm, 13)) {
    drop_last(f.text, 3);
  } else if (!has_bit(w->rgram.govern, 2)) {
    verb_form_tenses(f);
  }
}

void form_participle(word_form& f) {
  in_word* w = f.w;
  if (source_in_lower_case(w) && (is_one_of(w->scat, "VGve") || w->cat == 'E') && !f.TakeMarker('2')) {
    cut_at_digit(f.text);
    f.ParticipleRule();
  }
  if (has_bit(w->rgram.paradigm, 13) && w->tf == 1 && w->vflag == 0) copy_cut(w->pref_tr, "having ");
}

void form_ing(word_form& f) {
  in_word* w = f.w;
  const std::size_t src_room = w->srclen > 0 ? static_cast<std::size_t>(w->srclen) : 0;
  const auto src_length =
      static_cast<int16_t>(strnlen(w->src, src_room < kSrcSize ? src_room : kSrcSize - 1));
  if (isflex(w->src, src_length, "ing") != 0 || w->scat == 'P' || w->scat == 0xA4) return;
  if (f.TakeMarker('4')) return;
  cut_at_digit(f.text);
  if (w->scat == 'V' || w->scat == 'G') {
    if (!has_bit(w->egram.paradigm, 15) && w->tense != 1) f.IngRule();
  } else if (std::strcmp(f.text, "be") == 0) {
    f.Append("ing");
  } else {
    f.IngRule();
  }
}

// The plural of a noun; false when its text is plural already.
bool noun_plural(word_form& f) {
  in_word* w = f.w;
  if (f.TakeMarker('3')) return true;
  cut_at_digit(f.text);
  if (has_bit(w->egram.feat7, 26) || has_bit(w->egram.form, 7)) return false;
  if (ends_in_changing_y(f.text)) {
    drop_last(f.text);
    f.Append("ies");
  } else if (w->number == 1 && w->tense != 1) {
    f.EsOrS();
  } else if (w->number == 1) {
    if (f.next != nullptr) f.next->person = 1;
  } else {
    f.EsOrS();
  }
  return true;
}

void form_noun(word_form& f) {
  in_word* w = f.w;
  if (has_bit(w->egram.feat7, 18)) w->src[0] = static_cast<char>(tooemupper(byte_of(w->src[0])));
  // A noun whose English grammar gives its text as plural already ("news", "trousers") is
  // written as it stands: no joined prefix, no blank or "to" after it, no "the". Its tail
  // still comes back at the end.
  if (w->number != 0 && !has_bit(w->rgram.feat7, 26) && !has_bit(w->rgram.paradigm, 13) && !noun_plural(f))
    return;
  // The tail comes back whatever the endings were.
  f.AppendTail();
  if (w->link2 == kPrefixJoin) {
    f.Append(w->pref_tr);
    w->pref_tr[0] = '\0';
  }
  if (w->mood == 1) f.Append(" ");
  if (w->mood == 3) f.Append(" to");
  if (w->tf == 2) copy_cut(w->pref_tr, "the ");
}

void form_adjective(word_form& f) {
  in_word* w = f.w;
  if (w->scat == 'V' || w->scat == 'v') {
    cut_at_digit(f.text);
    f.IngRule();
  } else if (has_bit(w->rgram.letter, 3)) {
    if (w->tense == 1) f.Append("er");
    if (w->tense == 2) f.Append("est");
  }
}

void form_article(word_form& f) {
  if (f.text[0] == 't') return;
  f.w->cat = ' ';
  f.Replace(is_one_of(byte_of(f.NextText()[0]), kArticleVowels) || f.NextText()[0] == '\0' ? "an" : "a");
  if (f.next != nullptr) f.next->number = 0;
}

// The form of each category that has one.
struct form_rule {
  const char* cats;
  void (*form)(word_form&);
};

// clang-format off
constexpr form_rule kFormRules[] = {
    {"R", form_pronoun},       // 1
    {"V", form_verb},          // 2
    {"v", form_verb_form},     // 3
    {"Eeh", form_participle},  // 4
    {"Gg", form_ing},          // 5
    {"Nn", form_noun},         // 6
    {"A", form_adjective},     // 7
    {"T", form_article},       // 8
};
// clang-format on

const form_rule* form_rule_of(uint8_t cat) {
  for (const form_rule& rule : kFormRules) {
    if (is_one_of_text(cat, rule.cats)) return &rule;
  }
  return nullptr;
}

}  // namespace

void CEnGener::MakeWordForm(in_word* w) {
  if (w == nullptr) return;
  word_form f(*this, w);
  f.SetAsideTail();
  if (const form_rule* rule = form_rule_of(w->cat)) rule->form(f);
  cut_at_digit(f.text);
  if (w->ecat == 'V' || w->ecat == 'N') f.AppendTail();
  f.WriteBack();
}

void CEnGener::DoubleFinalConsonant(char* text, int16_t n) {
  if (text == nullptr || n <= 0 || ends_with_one_of(text, kBlockingEndings)) return;
  const char last = text[n - 1];
  if (last != 'l') {
    if (std::strchr(kDoubledConsonants, last) == nullptr || n <= 2) return;
    const char pair[3] = {text[n - 3], text[n - 2], '\0'};
    if (isvowel(byte_of(text[n - 2])) == 0) return;
    for (const char* blocking : kBlockingVowelPairs) {
      if (std::strcmp(pair, blocking) == 0) return;
    }
  }
  dbl[0] = last;
  dbl[1] = '\0';
  append_cut(text, static_cast<std::size_t>(n) + 2, dbl);
}

}  // namespace pexora
