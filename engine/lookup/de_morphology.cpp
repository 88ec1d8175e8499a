// The German finder's morphology: the ending analysis with its "zu" split and restored
// participles, the flexions a headword may take after a stem, and the corrections of the
// category that an ending and the dictionary's category give together.
#include <cstring>

#include "engine/lookup/de_finder.h"
#include "engine/lookup/finder_internal.h"
#include "kernel/charset.h"
#include "kernel/support.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// Indices into prefix_affixes.
constexpr int kZuAffix = 0;
constexpr int kGeAffix = 1;
constexpr int kEnAffix = 2;
constexpr int kNAffix = 3;
constexpr int kDAffix = 4;

bool begins_with(const char* text, const char* prefix) {
  return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// Removes the two characters at position at of text, when text reaches that far.
void remove_two_at(char* text, std::size_t size, std::size_t at) {
  const std::size_t length = strnlen(text, size - 1);
  if (at + 2 > length) return;
  std::memmove(text + at, text + at + 2, length - at - 2 + 1);
}

bool is_empty(const char* text) { return text == nullptr || text[0] == '\0'; }

// The digits of an ending's grammar: tense, number and cases; a missing or non-digit
// position leaves its field.
void apply_gram_digits(const char* g, in_word* w) {
  if (g == nullptr) return;
  uint8_t* fields[3] = {&w->tense, &w->number, &w->cases};
  for (int i = 0; i < 3 && g[i] != '\0'; ++i) {
    const unsigned char c = byte_at(g, static_cast<std::size_t>(i));
    if (_isdigit(c)) *fields[i] = static_cast<uint8_t>(c - '0');
  }
}

const flexion_list* find_flexion_list(uint8_t end_cat, int16_t code) {
  for (const flexion_list& row : flexion_lists) {
    if (is_one_of_text(end_cat, row.categories) && (row.code == kAnyEndingCode || row.code == code)) {
      return &row;
    }
  }
  return nullptr;
}

// The category corrections after an ending, one for each ending category: d is the
// category of the headword that the dictionary gave, and the finder holds what the
// ending analysis found (its code, grammar digits, flexion and ending).

bool flexion_begins_with_d(const CDeFinder& f) {
  return f.flexion != nullptr && begins_with(f.flexion, prefix_affixes[kDAffix]);
}

void after_d_or_a_ending(CDeFinder& f, uint8_t d, in_word* w) {
  apply_gram_digits(f.ending_gram, w);
  if (f.ending_code == 2 && is_one_of(d, "NZ")) {
    w->cat = 'N';
    w->number = 1;
  } else if (is_one_of(d, "AdEeG")) {
    w->cat = 'A';
    if (d != 'd' && w->tense != 0) w->link = 'a';
  }
}

void after_A_ending(CDeFinder& f, uint8_t d, in_word* w) {
  if (!is_one_of(d, "VZEeI")) return;
  w->cat = 'A';
  w->tense = 1;
  if (f.ending_code == 24) w->cases = 4;
}

void after_G_ending(CDeFinder& f, uint8_t d, in_word* w) {
  w->cat = f.ending_code == 2 && !is_one_of(d, "VzZdAev") ? d : 'A';
}

void after_g_ending(CDeFinder&, uint8_t d, in_word* w) {
  if (!is_one_of(d, "VZe")) w->cat = d;
}

// A verb form of a "z" ending of codes 2 to 4: its tense and mood by the code.
void mark_z_verb_form(CDeFinder& f, uint8_t d, in_word* w) {
  const int16_t code = f.ending_code;
  if (code == 4) {
    if (f.flexion != nullptr && !flexion_begins_with_d(f)) {
      w->tense = 1;
      if (f.accent != 0) w->mood |= 2;
    }
  } else if (code == 3) {
    if (d == 'h' && f.accent != 0) w->mood |= 2;
  } else {
    char lowered[kSrcSize];
    copy_cut(lowered, sizeof lowered, w->src);
    stroemlwr(lowered);
    const auto length = static_cast<int16_t>(std::strlen(lowered));
    if (isflex(lowered, length, prefix_affixes[kEnAffix]) != 0) {
      lowered[length - 2] = '\0';
      if (f.EndsWithStemCluster(lowered) == 0) w->mood |= 2;
    }
  }
  if (d == 'h') w->tense = 1;
}

// A "z" ending of codes 2 to 4: an adjective for some headwords, else a verb.
void after_z_ending_of_verb_code(CDeFinder& f, uint8_t d, in_word* w) {
  const int16_t code = f.ending_code;
  if (code == 2 && d == 'I') {
    w->cat = 'A';
    return;
  }
  if (code == 3 && is_one_of(d, "Ad")) {
    w->tense = 2;
    w->cat = 'A';
    w->link = 'a';
    return;
  }
  w->cat = 'V';
  w->person = 2;
  if (is_one_of(d, "VZeh")) mark_z_verb_form(f, d, w);
}

void after_z_ending(CDeFinder& f, uint8_t d, in_word* w) {
  const int16_t code = f.ending_code;
  if (code >= 2 && code <= 4) {
    after_z_ending_of_verb_code(f, d, w);
  } else if (is_one_of(d, "AdGEeI")) {
    w->cat = 'A';
  } else if ((code == 13 || code == 11 || code == 14) && is_one_of(d, "NZ")) {
    w->cat = 'N';
    w->cases = 2;
  } else if (d == 'h') {
    w->cat = 'V';
    if (f.accent != 0) w->mood |= 2;
    if (code == 12) w->number = 1;
    w->person = 3;
    w->tense = 1;
  } else if (d == 'N' || (d == 'Z' && is_empty(f.flexion))) {
    w->cat = 'N';
  } else if (is_one_of(d, "VZ")) {
    w->cat = 'V';
    if (code == 10) w->person = 1;
    if (code == 12) w->mood |= 4;
  }
}

void after_E_ending(CDeFinder& f, uint8_t d, in_word* w) {
  if (!is_one_of(d, "VZeh")) return;
  if (f.ending_class == 'E') {
    w->cat = 'E';
    return;
  }
  w->cat = 'V';
  if (d != 'h' && std::strcmp(f.ending, "etet") != 0) {
    w->person = 3;
    return;
  }
  w->tense = 1;
  w->person = 2;
  w->number = 1;
}

void after_Z_ending(CDeFinder& f, uint8_t d, in_word* w) {
  if (d == 'N') {
    w->cat = 'N';
  } else if (is_one_of(d, "VZh")) {
    w->cat = 'V';
    if (f.flexion == nullptr || flexion_begins_with_d(f)) {
      w->person = 1;
    } else {
      w->tense = 1;
      w->person = 3;
    }
    if (f.ending_len > 0 && f.ending_len < kEndingSize && f.ending[f.ending_len - 1] == 'n') {
      w->number = 1;
    }
  } else if (is_one_of(d, "EeAd")) {
    w->cat = 'A';
  }
}

void after_n_or_N_ending(CDeFinder& f, uint8_t d, in_word* w) {
  if (f.ending_code == 2 && is_one_of(d, "NZ")) {
    apply_gram_digits(f.ending_gram, w);
    w->cat = 'N';
  } else if (is_one_of(d, "EeGAd")) {
    w->cat = 'A';
  }
}

}  // namespace

int16_t CDeFinder::SetDicMode() { return ending_class == 'E' ? 0 : 1; }

int16_t CDeFinder::ContinueSearchAfterMorphAnalys(in_word* w) {
  return w != nullptr && w->cat == 'b' ? 0 : 1;
}

// True when word, behind a listed prefix, goes on with "zu" and is long enough to be a
// "zu" form; the prefix found is kept in prefix_item and prefix_len.
bool CDeFinder::BeginsZuForm(const char* word, const in_word* w) {
  prefix_item = prefix_list.Find(word, 0);
  if (prefix_item == nullptr) return false;
  prefix_len = prefix_item->word_len;
  return prefix_len + 4 < w->srclen && begins_with(word + prefix_len, prefix_affixes[kZuAffix]);
}

// The rest of a "zu" form becomes a new record after w, and w the particle.
char* CDeFinder::SplitZuForm(char* word, in_word* w) {
  const auto at = static_cast<std::size_t>(prefix_len);
  remove_two_at(w->src, kSrcSize, at);
  remove_two_at(word, std::strlen(word) + 1, at);
  in_word* n = enque_word(nullptr, '?', w->src);
  if (n == nullptr) {
    w->state = 255;
    return nullptr;
  }
  n->state = 1;
  n->mood |= 8;
  n->next = w->next;
  w->next = n;
  w->state = 1;
  w->cat = 'b';
  copy_cut(w->src, kSrcSize, prefix_affixes[kZuAffix]);
  w->srclen = 2;
  return nullptr;
}

// The first row of the ending table with an ending that word (length characters) ends
// in; the ending is kept in ending and ending_len.
const ending_row* CDeFinder::MatchEnding(const char* word, int16_t length) {
  for (const ending_row& row : ending_table) {
    for (const char* p = row.endings; *p != '\0';) {
      std::size_t n = 0;
      while (p[n] != '\0' && p[n] != ' ') ++n;
      const std::size_t kept = n < sizeof ending - 1 ? n : sizeof ending - 1;
      std::memcpy(ending, p, kept);
      ending[kept] = '\0';
      p += n;
      while (*p == ' ') ++p;
      ending_len = isflex(word, length, ending);
      if (ending_len != 0) return &row;
    }
  }
  return nullptr;
}

char* CDeFinder::MorphAnalys(char* word, int16_t len, in_word* w, char*) {
  flexion = nullptr;
  ending[0] = '\0';
  prefix_item = nullptr;
  prefix_len = 0;
  if (word == nullptr || w == nullptr) return nullptr;
  if (w->state == 0 && BeginsZuForm(word, w)) return SplitZuForm(word, w);

  ending_len = 0;
  ending_gram2 = nullptr;
  ending_gram = nullptr;
  ending_class = 0;
  ending_code = 0;
  // A length past the word's end would cut nothing that is there.
  auto length = static_cast<int16_t>(len > 0 ? strnlen(word, static_cast<std::size_t>(len)) : 0);
  const ending_row* match = MatchEnding(word, length);
  if (match == nullptr) {
    w->cat = '?';
    return word;
  }

  ending_gram = match->category + 1;
  ending_gram2 = match->code2[0] != '\0' ? match->code2 + 1 : nullptr;
  w->cat = static_cast<uint8_t>(match->category[0]);
  length = static_cast<int16_t>(length - ending_len);
  word[length] = '\0';
  ending_code = match->code;
  if (ending_code == 20 || ending_code == 21 || ending_code == 24) {
    char* stem = prefix_item != nullptr && prefix_len <= length ? word + prefix_len : word;
    if (RestoreGeParticiple(stem) != 0) {
      w->tense = 1;
      ending_class = 'E';
      return word;
    }
  }
  if (length <= 1) return nullptr;
  w->state = 1;
  return word;
}

int16_t CDeFinder::IsSynMorphOk(uint8_t d, uint8_t x) {
  const int16_t code = ending_code;
  switch (x) {
    case 'd':
    case 'a':
      return (code == 2 && is_one_of(d, "NZ")) || is_one_of(d, "AdIEeG");
    case 'A':
      return is_one_of(d, "VZEeI");
    case 'G':
      return code != 2 || is_one_of(d, "VzZdAev");
    case 'g':
      return is_one_of(d, "VzZe");
    case 'z':
      if (code >= 2 && code <= 4) {
        return (code == 2 && d == 'I') || (code == 3 && is_one_of(d, "Ad")) || is_one_of(d, "VZeh");
      }
      return is_one_of(d, "AdGNEeIhVZ");
    case 'E':
      return is_one_of(d, "VZeh");
    case 'Z':
      return is_one_of(d, "VZhEeAdN");
    case 'n':
    case 'N':
      return is_one_of(d, "NZEeGAd");
    default:
      return 0;
  }
}

int16_t CDeFinder::WordMorphFlexFound(uint8_t end_cat, const char* body, const char* rest, const char*) {
  if (body != nullptr && body[0] == '$') return -1;
  if (rest == nullptr) rest = "";
  const flexion_list* list = find_flexion_list(end_cat, ending_code);
  if (list == nullptr) return rest[0] == '\0' ? 0 : -1;
  const std::size_t rest_length = std::strlen(rest);
  for (const char* const* item = list->items; *item != nullptr; ++item) {
    if (lexcmp(rest, *item, GetDeVowel()) == 1 && rest_length == std::strlen(*item)) {
      flexion = *item;
      return (*item)[0] != '\0' ? 3 : 2;
    }
  }
  return -1;
}

uint8_t CDeFinder::MorphCorr(uint8_t d, uint8_t x, in_word* w, const char*) {
  if (w == nullptr) return 0;
  switch (x) {
    case 'd':
    case 'a':
      after_d_or_a_ending(*this, d, w);
      break;
    case 'A':
      after_A_ending(*this, d, w);
      break;
    case 'G':
      after_G_ending(*this, d, w);
      break;
    case 'g':
      after_g_ending(*this, d, w);
      break;
    case 'z':
      after_z_ending(*this, d, w);
      break;
    case 'E':
      after_E_ending(*this, d, w);
      break;
    case 'Z':
      after_Z_ending(*this, d, w);
      break;
    case 'n':
    case 'N':
      after_n_or_N_ending(*this, d, w);
      break;
    default:
      break;
  }
  return w->cat;
}

void CDeFinder::MorphCorr1(uint8_t cat, int16_t accent_count, in_word* w) {
  if (w == nullptr || accent_count == 0) return;
  if (is_one_of(cat, "NZ")) {
    w->cat = 'N';
  } else if (is_one_of(cat, "hVvUXY")) {
    w->mood |= 2;
  }
}

uint8_t CDeFinder::WcMorphCorr(uint8_t cat, in_word* w, uint8_t other, uint8_t, uint8_t, uint8_t) {
  if (cat == 'n') {
    if (w != nullptr) w->number = 1;
    return 'N';
  }
  if (cat == 'V' && other != 'V' && other != 'X' && other != 'z') return other;
  return cat;
}

uint8_t CDeFinder::EndsWithStemCluster(const char* word) {
  if (word == nullptr) return 0;
  const std::size_t length = strnlen(word, INT16_MAX);
  for (const char* cluster : stem_clusters) {
    if (isflex(word, static_cast<int16_t>(length), cluster) != 0) return byte_at(word, length - 1);
  }
  return 0;
}

int16_t CDeFinder::RestoreGeParticiple(char* word) {
  if (word == nullptr) return 0;
  const std::size_t length = std::strlen(word);
  if (length < 5 || !begins_with(word, prefix_affixes[kGeAffix])) return 0;
  // Stems in "er" and "el" take "n" (gewander, gesammel); the others "en".
  const auto n = static_cast<int16_t>(length);
  const bool short_ending = isflex(word, n, "er") != 0 || isflex(word, n, "el") != 0;
  std::strcat(word, prefix_affixes[short_ending ? kNAffix : kEnAffix]);
  std::memmove(word, word + 2, std::strlen(word + 2) + 1);
  return 1;
}

}  // namespace pexora
