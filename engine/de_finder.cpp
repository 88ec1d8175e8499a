// The German-side finder: the ending analysis and its category corrections, the "zu"
// split, unknown words, accent folding, literal translations, the grammar attach and the
// application of matched word combinations.
#include "engine/de_finder.h"

#include <cstdlib>
#include <cstring>

#include "engine/finder_internal.h"
#include "kernel/app_state.h"
#include "kernel/charset.h"
#include "kernel/grammar.h"
#include "kernel/grammar_setters.h"
#include "kernel/support.h"
#include "kernel/text.h"
#include "kernel/translit.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// Indices into prefix_affixes.
constexpr int kZuAffix = 0;
constexpr int kGeAffix = 1;
constexpr int kEnAffix = 2;
constexpr int kNAffix = 3;
constexpr int kDAffix = 4;

constexpr unsigned char kAccentedE = 0x82;  // e acute in code page 850

bool begins_with(const char* text, const char* prefix) {
  return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// Removes the two characters at position at of text, when text reaches that far.
void remove_two_at(char* text, std::size_t size, std::size_t at) {
  // The length is measured within size, so an unterminated buffer is not read past its end. With
  // "anzugehen" and at 2, length is 9 and six bytes move: "gehen" and its terminating zero, which
  // gives "angehen".
  const std::size_t length = strnlen(text, size - 1);
  if (at + 2 > length) return;
  std::memmove(text + at, text + at + 2, length - at - 2 + 1);
}

bool is_empty(const char* text) { return text == nullptr || text[0] == '\0'; }

// The digits of an ending's grammar: tense, number and cases; a missing or non-digit
// position leaves its field.
void apply_gram_digits(const char* g, in_word* w) {
  // MorphAnalys leaves ending_gram null until an ending fits, so null must be accepted here. The
  // text "1-4" sets tense to 1 and cases to 4 and leaves number as it was; the loop stops at the
  // terminating zero, so a short text is not overrun.
  if (g == nullptr) return;
  uint8_t* fields[3] = {&w->tense, &w->number, &w->cases};
  for (int i = 0; i < 3 && g[i] != '\0'; ++i) {
    const unsigned char c = byte_at(g, static_cast<std::size_t>(i));
    if (_isdigit(c)) *fields[i] = static_cast<uint8_t>(c - '0');
  }
}

// The first row that fits wins. A row with kAnyEndingCode hides every later row for the same
// category, so rows for one particular code have to stand before it in flexion_lists.
const flexion_list* find_flexion_list(uint8_t end_cat, int16_t code) {
  for (const flexion_list& row : flexion_lists) {
    if (is_one_of(end_cat, row.categories) && (row.code == kAnyEndingCode || row.code == code)) {
      return &row;
    }
  }
  return nullptr;
}

// The translation cursor for writing: a cursor outside tr_text goes to its start first.
char* writable_cursor(in_word* w) {
  // GetGram computes the room left as the distance from the cursor to the end of tr_text. A cursor
  // outside that array would make the distance meaningless, hence the reset before any write.
  if (w->tr_cur == nullptr || w->tr_cur < w->tr_text || w->tr_cur >= w->tr_text + kTrTextSize) {
    w->tr_cur = w->tr_text;
  }
  return w->tr_cur;
}

}  // namespace

CDeFinder::CDeFinder() : CFinder("DE"), prefix_list(0), prefix_len(0), prefix_item(nullptr) {}

CDeFinder::~CDeFinder() = default;

// Returns 1 on success and 0 on failure. Both failure paths go through CloseFinder, so a
// half-opened finder is not left behind. Load has the opposite convention to OpenFinder: there 0
// means success.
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

// Guesses a category from the spelling alone. Two to four characters that begin with a doubled
// one, such as "--", become '#'; a capital followed by a small letter, such as "Berlin", becomes
// 'N'. Any other word keeps the category it came with, and scat and ecat are brought into line
// with the result in every case.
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

// MorphAnalys sets ending_class to 'E' when it has rebuilt an infinitive from a participle, and
// that is the case that yields 0 here.
int16_t CDeFinder::SetDicMode() { return ending_class == 'E' ? 0 : 1; }

// SplitZuForm turns the current record into the particle with category 'b'. That record needs no
// further search, so 0 is returned for it; the rest of the word goes on in its own record.
int16_t CDeFinder::ContinueSearchAfterMorphAnalys(in_word* w) {
  return w != nullptr && w->cat == 'b' ? 0 : 1;
}

// Returns how many letters were replaced, at most INT16_MAX. With to null it only counts. One byte
// replaces one byte, so the length does not change and to needs as much room as from, including
// the terminating zero.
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
char* CDeFinder::SplitZuForm(char* word, in_word* w) {
  // For "anzufangen" with a prefix of 2, both src and word become "anfangen". The new record must
  // be made before src is overwritten with the particle, because it takes its text from there.
  const auto at = static_cast<std::size_t>(prefix_len);
  remove_two_at(w->src, kSrcSize, at);
  remove_two_at(word, std::strlen(word) + 1, at);
  in_word* n = enque_word(nullptr, '?', w->src);
  if (n == nullptr) {
    // State 255 marks a record for which memory ran out; HandleWc uses the same value when
    // enque_word fails.
    w->state = 255;
    return nullptr;
  }
  // MorphAnalys tries the prefix list only on records in state 0, so state 1 keeps the new record
  // from being split a second time.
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

// Cuts the ending off word in place and leaves what it learned in the ending_ fields, which
// IsSynMorphOk, WordMorphFlexFound and MorphCorr read afterwards; they are valid for the latest
// word only. Returns word when there is something to look up, including the uncut word with
// category '?' when no ending fits. Returns null after a "zu" split, for null input and when one
// letter or less would remain.
char* CDeFinder::MorphAnalys(char* word, int16_t len, in_word* w, char*) {
  // WordMorphFlexFound sets flexion only on a match, so a value left from the previous word would
  // mislead MorphCorr if it were not cleared here.
  flexion = nullptr;
  ending[0] = '\0';
  prefix_item = nullptr;
  prefix_len = 0;
  if (word == nullptr || w == nullptr) return nullptr;

  if (w->state == 0) {
    prefix_item = prefix_list.Find(word, 0);
    if (prefix_item != nullptr) {
      prefix_len = prefix_item->word_len;
      // The sum is the prefix, the two letters of "zu" and two more, and srclen must exceed it, so
      // at least three characters follow "zu". With a prefix of 2 the word needs seven characters
      // or more.
      if (prefix_len + 4 < w->srclen && begins_with(word + prefix_len, prefix_affixes[kZuAffix])) {
        return SplitZuForm(word, w);
      }
    }
  }

  ending_len = 0;
  ending_gram2 = nullptr;
  ending_gram = nullptr;
  ending_class = 0;
  ending_code = 0;
  // A length past the word's end would cut nothing that is there.
  auto length = static_cast<int16_t>(len > 0 ? strnlen(word, static_cast<std::size_t>(len)) : 0);

  const ending_row* match = nullptr;
  // Each row holds a space-separated list of endings, and the first one that fits ends the search.
  // The order of rows and of endings within a row is therefore significant: a short ending placed
  // before a longer one with the same tail would hide it.
  for (const ending_row& row : ending_table) {
    for (const char* p = row.endings; *p != '\0' && match == nullptr;) {
      std::size_t n = 0;
      while (p[n] != '\0' && p[n] != ' ') ++n;
      const std::size_t kept = n < sizeof ending - 1 ? n : sizeof ending - 1;
      std::memcpy(ending, p, kept);
      ending[kept] = '\0';
      p += n;
      while (*p == ' ') ++p;
      ending_len = isflex(word, length, ending);
      if (ending_len != 0) match = &row;
    }
    if (match != nullptr) break;
  }
  if (match == nullptr) {
    w->cat = '?';
    return word;
  }

  // The first character of category is the category letter; the grammar digits that
  // apply_gram_digits reads begin right after it.
  ending_gram = match->category + 1;
  ending_gram2 = match->code2[0] != '\0' ? match->code2 + 1 : nullptr;
  w->cat = static_cast<uint8_t>(match->category[0]);
  length = static_cast<int16_t>(length - ending_len);
  // The caller's buffer is shortened here. A word of 8 characters with an ending of 2 is
  // terminated at index 6.
  word[length] = '\0';
  ending_code = match->code;
  if (ending_code == 20 || ending_code == 21 || ending_code == 24) {
    // A separable prefix stands before "ge", so the participle test has to start behind it. The
    // prefix is skipped only if it still lies within the shortened word.
    char* stem = prefix_item != nullptr && prefix_len <= length ? word + prefix_len : word;
    if (RestoreGeParticiple(stem) != 0) {
      w->tense = 1;
      ending_class = 'E';
      return word;
    }
  }
  // A stem of one letter or none is too short to look up. The category and the ending_ fields
  // already hold this ending's values at that point.
  if (length <= 1) return nullptr;
  w->state = 1;
  return word;
}

// Decides whether d can go with x under the current ending_code; a letter x that is not listed
// gives 0. MorphCorr switches on the same letters, so a combination admitted here should have its
// branch there, and the two must be changed together.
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
      // Codes 2 to 4 are stricter than the rest. 'I' passes with code 2 but not with 3 or 4, 'A'
      // and 'd' pass only with code 3, while the verb letters "VZeh" pass with all three.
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

// Compares what is left of the word after the dictionary stem with the endings allowed for
// end_cat. Gives -1 for a mismatch or a body that starts with '$', 0 when there is no list and
// nothing is left over, 2 when an empty ending matched and 3 when a real one did. On a match
// flexion points into the table, so it must not be freed.
int16_t CDeFinder::WordMorphFlexFound(uint8_t end_cat, const char* body, const char* rest,
                                      const char*) {
  if (body != nullptr && body[0] == '$') return -1;
  if (rest == nullptr) rest = "";
  const flexion_list* list = find_flexion_list(end_cat, ending_code);
  if (list == nullptr) return rest[0] == '\0' ? 0 : -1;
  const std::size_t rest_length = std::strlen(rest);
  for (const char* const* item = list->items; *item != nullptr; ++item) {
    // The lengths are compared as well, so that an ending which agrees with only part of the rest
    // is not accepted.
    if (lexcmp(rest, *item, GetDeVowel()) == 1 && rest_length == std::strlen(*item)) {
      flexion = *item;
      return (*item)[0] != '\0' ? 3 : 2;
    }
  }
  return -1;
}

// Turns the pair d and x into the final category and fills in tense, number, person, cases and
// mood on the way. It depends on ending_code, ending_gram, ending and flexion as left by
// MorphAnalys and WordMorphFlexFound for this same word. Pairs without a branch leave the category
// alone, and the returned value is w's category after any change.
uint8_t CDeFinder::MorphCorr(uint8_t d, uint8_t x, in_word* w, const char*) {
  if (w == nullptr) return 0;
  const int16_t code = ending_code;
  const char* g = ending_gram;
  const bool flexion_is_d = flexion != nullptr && begins_with(flexion, prefix_affixes[kDAffix]);
  switch (x) {
    case 'd':
    case 'a':
      apply_gram_digits(g, w);
      if (code == 2 && is_one_of(d, "NZ")) {
        w->cat = 'N';
        w->number = 1;
      } else if (is_one_of(d, "AdEeG")) {
        w->cat = 'A';
        if (d != 'd' && w->tense != 0) w->link = 'a';
      }
      break;
    case 'A':
      if (is_one_of(d, "VZEeI")) {
        w->cat = 'A';
        w->tense = 1;
        if (code == 24) w->cases = 4;
      }
      break;
    case 'G':
      w->cat = code == 2 && !is_one_of(d, "VzZdAev") ? d : 'A';
      break;
    case 'g':
      if (!is_one_of(d, "VZe")) w->cat = d;
      break;
    case 'z':
      if (code >= 2 && code <= 4) {
        if (code == 2 && d == 'I') {
          w->cat = 'A';
          break;
        }
        if (code == 3 && is_one_of(d, "Ad")) {
          w->tense = 2;
          w->cat = 'A';
          w->link = 'a';
          break;
        }
        // Category and person are set before d is tested, so with codes 2 to 4 a d outside "VZeh"
        // still leaves here as 'V' with person 2.
        w->cat = 'V';
        w->person = 2;
        if (!is_one_of(d, "VZeh")) break;
        if (code == 4) {
          if (flexion != nullptr && !flexion_is_d) {
            w->tense = 1;
            if (accent != 0) w->mood |= 2;
          }
        } else if (code == 3) {
          if (d == 'h' && accent != 0) w->mood |= 2;
        } else {
          // Works on a lower-case copy because src has to keep its spelling. If the word ends in
          // "en", those two letters are dropped and the mood bit is set only when the remaining
          // stem does not end in one of stem_clusters.
          char lowered[kSrcSize];
          copy_cut(lowered, sizeof lowered, w->src);
          stroemlwr(lowered);
          const auto length = static_cast<int16_t>(std::strlen(lowered));
          if (isflex(lowered, length, prefix_affixes[kEnAffix]) != 0) {
            lowered[length - 2] = '\0';
            if (EndsWithStemCluster(lowered) == 0) w->mood |= 2;
          }
        }
        if (d == 'h') w->tense = 1;
        break;
      }
      // The order of these tests matters for 'Z', which occurs in several. With code 11, 13 or 14
      // it becomes a noun; with code 10 it becomes a noun if flexion is empty, and otherwise falls
      // through to the verb branch and gets person 1.
      if (is_one_of(d, "AdGEeI")) {
        w->cat = 'A';
      } else if ((code == 13 || code == 11 || code == 14) && is_one_of(d, "NZ")) {
        w->cat = 'N';
        w->cases = 2;
      } else if (d == 'h') {
        w->cat = 'V';
        if (accent != 0) w->mood |= 2;
        if (code == 12) w->number = 1;
        w->person = 3;
        w->tense = 1;
      } else if (d == 'N' || (d == 'Z' && is_empty(flexion))) {
        w->cat = 'N';
      } else if (is_one_of(d, "VZ")) {
        w->cat = 'V';
        if (code == 10) w->person = 1;
        if (code == 12) w->mood |= 4;
      }
      break;
    case 'E':
      if (!is_one_of(d, "VZeh")) break;
      if (ending_class == 'E') {
        w->cat = 'E';
        break;
      }
      w->cat = 'V';
      // The ending "etet" is treated like d equal to 'h': tense 1, person 2, number 1. For the
      // other letters any other ending gives person 3 and leaves tense and number untouched.
      if (d != 'h' && std::strcmp(ending, "etet") != 0) {
        w->person = 3;
        break;
      }
      w->tense = 1;
      w->person = 2;
      w->number = 1;
      break;
    case 'Z':
      if (d == 'N') {
        w->cat = 'N';
      } else if (is_one_of(d, "VZh")) {
        w->cat = 'V';
        if (flexion == nullptr || flexion_is_d) {
          w->person = 1;
        } else {
          w->tense = 1;
          w->person = 3;
        }
        // The bounds on ending_len keep the index inside the buffer: a length of 0 would otherwise
        // read the byte before it.
        if (ending_len > 0 && ending_len < kEndingSize && ending[ending_len - 1] == 'n') {
          w->number = 1;
        }
      } else if (is_one_of(d, "EeAd")) {
        w->cat = 'A';
      }
      break;
    case 'n':
    case 'N':
      if (code == 2 && is_one_of(d, "NZ")) {
        apply_gram_digits(g, w);
        w->cat = 'N';
      } else if (is_one_of(d, "EeGAd")) {
        w->cat = 'A';
      }
      break;
    default:
      break;
  }
  return w->cat;
}

// Does nothing without an accent. With one, 'N' and 'Z' settle on the noun, while the letters in
// the second list keep their category and get mood bit 2, the same bit MorphCorr sets for accented
// forms.
void CDeFinder::MorphCorr1(uint8_t cat, int16_t accent_count, in_word* w) {
  if (w == nullptr || accent_count == 0) return;
  if (is_one_of(cat, "NZ")) {
    w->cat = 'N';
  } else if (is_one_of(cat, "hVvUXY")) {
    w->mood |= 2;
  }
}

// HandleWc passes the category the first word had before the line was applied as other. A part
// marked 'V' takes that category unless it is 'V', 'X' or 'z': with other 'A' the result is 'A'.
// The last three arguments are ignored.
uint8_t CDeFinder::WcMorphCorr(uint8_t cat, in_word* w, uint8_t other, uint8_t, uint8_t, uint8_t) {
  if (cat == 'n') {
    if (w != nullptr) w->number = 1;
    return 'N';
  }
  if (cat == 'V' && other != 'V' && other != 'X' && other != 'z') return other;
  return cat;
}

// Returns the last character of word when a cluster fits and 0 when none does, so the result
// serves both as a yes/no answer and as the letter itself. The length is capped so that the cast
// to int16_t cannot overflow.
uint8_t CDeFinder::EndsWithStemCluster(const char* word) {
  if (word == nullptr) return 0;
  const std::size_t length = strnlen(word, INT16_MAX);
  for (const char* cluster : stem_clusters) {
    if (isflex(word, static_cast<int16_t>(length), cluster) != 0) return byte_at(word, length - 1);
  }
  return 0;
}

// Rebuilds the infinitive from a participle whose ending is already cut: "gemach" becomes
// "gemachen" and then "machen", "gesammel" becomes "sammeln". Returns 0 and leaves word alone if
// it has fewer than five characters or does not begin with "ge".
int16_t CDeFinder::RestoreGeParticiple(char* word) {
  if (word == nullptr) return 0;
  const std::size_t length = std::strlen(word);
  if (length < 5 || !begins_with(word, prefix_affixes[kGeAffix])) return 0;
  // Stems in "er" and "el" take "n" (gewander, gesammel); the others "en".
  const auto n = static_cast<int16_t>(length);
  const bool short_ending = isflex(word, n, "er") != 0 || isflex(word, n, "el") != 0;
  // The ending is appended before "ge" is removed, so for a moment the text is up to two
  // characters longer than on entry. The buffer must have room for that.
  std::strcat(word, prefix_affixes[short_ending ? kNAffix : kEnAffix]);
  std::memmove(word, word + 2, std::strlen(word + 2) + 1);
  return 1;
}

// Handles only text that starts with '='; for anything else to stays unchanged. The text after '='
// is copied as it is, except in literal mode when it does not begin with a Cyrillic letter or
// digit: then source is spelled out in Cyrillic instead.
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

// Fills the grammar of w from the entry text, or from defaults for its category when the text has
// no '[' block, and then attaches the translation. Returns text moved past what was consumed. A
// nonzero again skips the extended syntax and the category defaults.
char* CDeFinder::GetGram(char* text, in_word* w, int16_t cat_arg, int16_t again) {
  if (w == nullptr) return text;
  auto cat = static_cast<uint8_t>(cat_arg);
  if (again == 0 && text != nullptr) text = GetExtSyn(text, w);

  if (text != nullptr && text[0] == '[') {
    text = er_get_wgram(3, text, w, cat_arg);
    if (accent != 0 && (w->egram.marks & 1u) != 0) accent = 0;
    // A translation already under the cursor is kept; only an empty one is filled from the entry.
    if (w->tr_cur == nullptr || w->tr_cur[0] == '\0') {
      char* cursor = writable_cursor(w);
      copy_cut(cursor, static_cast<std::size_t>(w->tr_text + kTrTextSize - cursor), text);
    }
    if (w->cat != '?') cat = w->cat;
    if ((w->cat == 'V' && w->scat == 'v') || (w->cat == 'Z' && w->scat == 'z')) w->tense = 0;
  } else if (again == 0) {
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
        w->cases = 8;
        // This test needs the original letter and the original scat, so it has to run before 'h'
        // is rewritten to 'V' and 'F' to 'E' below.
        if (is_one_of(cat, "EFh") || w->scat == 'E') w->tense = 1;
        if (cat == 'h') {
          w->scat = w->cat = cat = 'V';
        } else if (cat == 'F') {
          w->link2 = 'n';
          w->scat = w->cat = cat = 'E';
        }
        w->ecat = 'V';
        break;
      case 'O':
      case 'S':
        if (w->scat == 'd') w->egram.govern &= ~(1u << 21);
        w->person = 3;
        break;
      case 'U':
        w->cases = 8;
        w->person = 3;
        break;
      case 'X':
      case 'Y':
      case 'x':
        if (cat == 'Y') w->cases = 8;
        break;
      case 'a':
        w->link = 'a';
        break;
      case 'n':
        w->number = 1;
        break;
      case 'v':
        w->person = 3;
        w->cases = 8;
        w->ecat = 'V';
        break;
      case 'y':
        w->cases = 2;
        break;
      case 'z':
        w->number = 1;
        w->person = 3;
        w->cases = 8;
        w->ecat = 'V';
        break;
      case 0xEA:
        w->cases = 8;
        w->tense = 1;
        break;
      default:
        break;
    }
  }

  if (again == 0 || w->cat == '?') {
    // The small letters n, v and z have served their purpose in the switch above, where they
    // select their own defaults; from here on the record carries the capital, so 'n' becomes 'N'.
    w->cat = is_one_of(cat, "nvz") ? static_cast<uint8_t>(cat - ('a' - 'A')) : cat;
    w->syn[0] = w->cat;
  }

  const bool attach = settings == nullptr || settings->mode_letter == 0;
  if (attach) {
    const bool literal = settings != nullptr && settings->literal_mode != 0;
    const bool text_is_literal = text != nullptr && text[0] == '=';
    if (text_is_literal || w->tr_text[0] == '=') {
      // HandleWc sets link to 'w' before it calls here for a whole combination. The spelling is
      // then left to HandleWc, which does it once the source words have been joined.
      if (w->link != 'w') {
        XLiterate(w->tr_text[0] == '=' ? w->tr_text : text, w->tr_text, w->src);
        w->tr_cur = w->tr_text;
      }
      const bool has_second = text != nullptr && text[0] != '\0' && text[1] != '\0';
      // The lone text "=" carries no translation, so outside literal mode the state becomes 0;
      // with at least one character after '=' it becomes 3.
      w->state = has_second || literal ? 3 : 0;
      if (text_is_literal && w->link != '\'') w->link = '=';
    } else if (text != nullptr) {
      if (w->cat != '#') w->state = 3;
      if (w->tr_text[0] == '\0') copy_cut(w->tr_text, kTrTextSize, text);
    }
  }

  if (again == 0) w->syn[0] = w->cat;
  return text;
}

namespace {

// A record with this dlm_attr ends the word loop in HandleWc, and the remaining parts then go into
// new records.
constexpr uint8_t kBoundaryAttr = '*';
constexpr uint8_t kNoKeptNumber = 255;

bool is_tail_separator(uint8_t c) { return c == '/' || c == ';' || c == '\\'; }

// Category letters are ASCII; an accented capital in a translation does not end a part.
bool is_category_capital(uint8_t c) { return c >= 'A' && c <= 'Z'; }

// The category a separator gives its part: a capital or "#" itself, any other "w".
uint8_t separator_category(uint8_t c) { return is_category_capital(c) || c == '#' ? c : 'w'; }

// Copies at most n characters of text into part (kEntryBufSize bytes), cut to fit.
void copy_part(char* part, const char* text, std::size_t n) {
  if (n > static_cast<std::size_t>(kEntryBufSize) - 1) n = kEntryBufSize - 1;
  std::memcpy(part, text, n);
  part[n] = '\0';
}

// Past a brace or bracket group that opens at p; an open group runs to the end.
const char* skip_group(const char* p) {
  // Capitals and separators inside a group belong to its text. Jumping over the group as a whole
  // keeps cut_part from ending a part in the middle of it.
  const char close = *p == '{' ? '}' : ']';
  const char* end = std::strchr(p + 1, close);
  return end != nullptr ? end + 1 : p + std::strlen(p);
}

// Cuts the part that follows the separator at sep (not NUL) into part; the position of
// the next separator. A "#" part runs to the next "#", which is passed over.
const char* cut_part(const char* sep, char* part, bool amp_ends) {
  // In "NhausVgeh" with sep at 'N', part receives "haus" and the position of 'V' is returned,
  // which is the next separator. An '&' ends a part only when amp_ends is set: HandleWc asks for
  // that while it fills existing words, and not when it creates extra ones.
  const char* start = sep + 1;
  if (*sep == '#') {
    const char* end = std::strchr(start, '#');
    if (end == nullptr) end = start + std::strlen(start);
    copy_part(part, start, static_cast<std::size_t>(end - start));
    return *end == '#' ? end + 1 : end;
  }
  const char* p = start;
  while (*p != '\0') {
    const auto c = static_cast<uint8_t>(*p);
    if (is_category_capital(c) || c == ' ' || c == '~' || c == '#' || is_tail_separator(c) ||
        (amp_ends && c == '&')) {
      break;
    }
    p = c == '{' || c == '[' ? skip_group(p) : p + 1;
  }
  copy_part(part, start, static_cast<std::size_t>(p - start));
  return p;
}

// The record before w: the hint when it is one, else looked up in q; null when w is the
// head of q or not in it.
in_word* predecessor(QUE* q, in_word* w, in_word* hint) {
  // The hint is checked rather than relied on, since links may have changed; the walk through the
  // queue is needed only when it does not point to w.
  if (hint != nullptr && hint->next == w) return hint;
  if (q == nullptr) return nullptr;
  for (que_node* n = q->head; n != nullptr; n = n->next) {
    if (n->next == w) return static_cast<in_word*>(n);
  }
  return nullptr;
}

void release(in_word* r) {
  // The storage held by the record goes first, then the record. Anything still needed from it,
  // such as next or src, has to be read before the call.
  free_wrd(r);
  std::free(r);
}

// Applying a matched line: the state shared by the merge and the distribution.
struct wc_apply {
  QUE* q;
  in_word* first;
  in_word** last;
  // The first record after the combination; it is not part of it and may be null at the end of the
  // sentence.
  in_word* stop;
  in_word* gap;
  bool gap_linked = false;
  // The record before the linked gap word, null if the gap word became the head. HandleWc hands it
  // back through last.
  in_word* gap_prev = nullptr;

  // Releases the records after keep up to stop, their source words joined to first's,
  // and links keep to stop.
  void MergeAfter(in_word* keep) {
    in_word* r = next_word(keep);
    keep->next = stop;
    bool tail_released = false;
    while (r != nullptr && r != stop) {
      in_word* following = next_word(r);
      append_cut(first->src, kSrcSize, " ");
      append_cut(first->src, kSrcSize, r->src);
      // The length covers the span in the sentence, including the space between words: with first
      // at 10 and r at 14 with length 5 it becomes 9. Each further record overwrites it with a
      // longer span.
      first->srclen = static_cast<int16_t>(r->pos - first->pos + r->srclen);
      // A released gap word must be forgotten, or HandleWc would release it again at its end.
      if (r == gap) gap = nullptr;
      if (q != nullptr && q->tail == r) tail_released = true;
      release(r);
      r = following;
    }
    // The queue's tail may have been among the released records; keep is then the last one, and
    // the tail must point to it.
    if (tail_released) q->tail = keep;
  }

  // Links the gap word in after prev (null: at the head of q, before head); once only.
  bool LinkGap(in_word* prev, in_word* head) {
    if (gap == nullptr || gap_linked) return false;
    if (prev != nullptr) {
      link_after(q, prev, gap);
    } else if (q != nullptr && q->head == head && head != nullptr) {
      gap->next = head;
      q->head = gap;
    } else {
      return false;
    }
    gap_prev = prev;
    gap_linked = true;
    return true;
  }
};

bool ends_with_apostrophe(const char* text) {
  const std::size_t n = strnlen(text, kSrcSize);
  return n != 0 && text[n - 1] == '\'';
}

// A record of the sentence between first and stop, the two included.
bool in_span(const in_word* r, const in_word* first, const in_word* stop) {
  for (const in_word* p = first; p != nullptr && p != stop; p = next_word(p)) {
    if (p == r) return true;
  }
  return false;
}

}  // namespace

// Applies the text after '*' in a matched line to the records from w to end_word. 'W' or 'w'
// spreads parts over the words; any other letter folds them all into w with that category; without
// a letter the words stay as they are. The return value is the record at which to continue, and
// last receives the one before it when the words were changed. The gap word is taken over: it ends
// up linked into the sentence or released.
in_word* CDeFinder::HandleWc(char* text, in_word* w, in_word** last, in_word* end_word,
                             in_word* gap, int16_t look_up_mode, QUE* queue) {
  in_word* unused_last = nullptr;
  if (last == nullptr) last = &unused_last;
  if (w == nullptr) {
    if (gap != nullptr) release(gap);
    return nullptr;
  }
  if (end_word == nullptr) end_word = w;
  // Taken before any record is released or linked, because end_word itself may be gone afterwards.
  in_word* stop = next_word(end_word);
  // A gap word still in the sentence is an ordinary record of it.
  if (gap != nullptr && in_span(gap, w, stop)) gap = nullptr;
  wc_apply a{queue != nullptr ? queue : que, w, last, stop, gap};

  char* star = text != nullptr ? std::strchr(text, '*') : nullptr;
  char* body = star != nullptr ? star + 1 : nullptr;
  const uint8_t letter = body != nullptr ? static_cast<uint8_t>(body[0]) : 0;

  if (letter != 0 && letter != 'W' && letter != 'w') {
    if (letter == 'b') w->cases = 0;
    if (look_up_mode == 1 && letter == 'e' && (w->scat == 'V' || w->scat == 'G')) w->tense = 0;
    w->scat = w->ecat = letter;
    if (look_up_mode == 0 || (w->cat == 'X' && (letter == 'V' || letter == 'U'))) w->cat = letter;
    if (w->cat == 'V' && !ends_with_apostrophe(w->src)) w->number = 0;
    w->link = 'w';
    w->tr_text[0] = '\0';
    w->tr_cur = w->tr_text;
    char* rest = GetGram(body + 1, w, w->cat, 0);
    const bool literal = w->link == '=' || w->link == '%';
    *last = w;
    // Must come before the XLiterate call below: in literal mode that call spells w's source,
    // which by then has to contain all the words of the combination.
    a.MergeAfter(w);
    if (look_up_mode == 0 && literal) {
      XLiterate(rest, w->tr_text, w->src);
      if (settings == nullptr || settings->literal_mode == 0 || w->tr_text[0] == '\0') {
        w->state = 0;
      }
    }
  } else if (letter != 0) {
    // Saved now because with 'W' the loop rewrites w itself, while WcMorphCorr needs the earlier
    // category for every part.
    const uint8_t c_first = w->cat;
    const uint8_t n_first = w->number;
    uint8_t n_keep = kNoKeptNumber;
    uint8_t t_keep = 0;
    in_word* cur = nullptr;
    if (letter == 'w') {
      *last = w;
      // With 'w' the first word keeps its record and the parts start at the second one; with 'W'
      // they start at the first, so last has to be the record before it.
      cur = next_word(w);
    } else {
      *last = predecessor(a.q, w, *last);
      cur = w;
      if (w->cat == 'X' || w->cat == 'Y') {
        n_keep = w->number;
        t_keep = w->tense;
      }
    }
    const char* p = body + 1;
    if (*p == '~') {
      // A '~' marks the place of the gap word. In front of the first part it goes before cur;
      // after a part, place_gap_after puts it behind that word. LinkGap links it once, so a
      // further '~' is passed over without effect.
      if (a.LinkGap(*last, cur)) *last = a.gap;
      ++p;
    }
    int number = 0;
    auto sep = static_cast<uint8_t>(*p);
    bool merged = false;
    char part[kEntryBufSize];
    auto place_gap_after = [&](in_word* r) {
      if (!a.LinkGap(r, nullptr)) return r;
      // The gap word takes a number in the same sequence as the parts, so the ids follow the new
      // word order. They are cut to eight bits and start again at 0 after 255.
      a.gap->id = static_cast<int16_t>(number & 0xFF);
      ++number;
      return a.gap;
    };

    while (cur != nullptr && cur != stop && cur->dlm_attr != kBoundaryAttr) {
      if (sep == 0 || is_tail_separator(sep)) {
        // No parts for the remaining words: they join the first word.
        if (cur == w) *last = w;
        a.MergeAfter(*last);
        merged = true;
        break;
      }
      const char* next = cut_part(p, part, true);
      const uint8_t cat = separator_category(sep);
      cur->state = 2;
      cur->tr_text[0] = '\0';
      cur->tr_cur = cur->tr_text;
      GetGram(part, cur, cat, 0);
      // The text between two '#' replaces the source word as well as serving as its translation.
      if (sep == '#') copy_cut(cur->src, kSrcSize, cur->tr_text);
      cur->cat = WcMorphCorr(cat, cur, c_first, n_first, n_keep, t_keep);
      cur->id = static_cast<int16_t>(number & 0xFF);
      ++number;
      if (cur->link == 0) cur->link = 'w';
      if (cur->scat != 0xEA && cur->scat != 0xE8) cur->scat = cur->cat;
      if (*next == '~') {
        cur = place_gap_after(cur);
        ++next;
      }
      *last = cur;
      cur = next_word(cur);
      p = next;
      sep = static_cast<uint8_t>(*p);
    }

    bool memory_short = false;
    // Parts left over after the last word get records of their own: two words and three parts in a
    // 'W' line add one record behind the second word.
    while (!merged && *last != nullptr && sep != 0 && !is_tail_separator(sep)) {
      const char* next = cut_part(p, part, false);
      const uint8_t cat = separator_category(sep);
      in_word* n = enque_word(nullptr, cat, part);
      if (n == nullptr) {
        (*last)->state = 255;
        // The parts already placed stay in the sentence; the flag only keeps the tail from being
        // applied after the incomplete line.
        memory_short = true;
        break;
      }
      n->id = static_cast<int16_t>(number & 0xFF);
      ++number;
      n->link = 'w';
      n->state = 2;
      GetGram(part, n, cat, 0);
      n->cat = WcMorphCorr(cat, n, c_first, n_first, n_keep, t_keep);
      n->scat = n->cat;
      link_after(a.q, *last, n);
      *last = n;
      if (*next == '~') {
        *last = place_gap_after(n);
        ++next;
      }
      p = next;
      sep = static_cast<uint8_t>(*p);
    }

    if (!merged && !memory_short && is_tail_separator(sep)) {
      const char* tail = p + 1;
      if (*tail == '{') tail = skip_group(tail);
      // The character after the separator, past an optional brace group, can change the target:
      // "/;abc" appends ";abc" to the last word, while "/abc" appends "abc" to the first. A
      // backslash instead replaces the first word's lemma.
      if (*tail == ';' || sep == ';') {
        if (*tail == ';') ++tail;
        if (*last != nullptr) {
          append_cut((*last)->tr_text, kTrTextSize, ";");
          append_cut((*last)->tr_text, kTrTextSize, tail);
        }
      } else if (sep == '/') {
        append_cut(w->tr_text, kTrTextSize, tail);
      } else {
        if (*tail == '\\') ++tail;
        // The copy is made before the old lemma is freed, so an empty tail or a failed allocation
        // leaves the old one in place.
        char* lemma = *tail != '\0' ? zq_misc_strdup(tail) : nullptr;
        if (lemma != nullptr) {
          std::free(w->lemma);
          w->lemma = lemma;
        }
      }
    }
  }

  if (a.gap != nullptr && !a.gap_linked) {
    release(a.gap);
    return stop;
  }
  // The caller continues at the gap word, so that it is processed like any other record, and last
  // names the record before it.
  if (a.gap_linked) {
    *last = a.gap_prev;
    return a.gap;
  }
  return stop;
}

}  // namespace pexora
