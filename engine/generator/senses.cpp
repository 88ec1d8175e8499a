// The English generator's sense choice: the sense of the chosen variant that the sense
// letter, the labels or the subject names pick, the other senses and variants kept as
// alternative records, and each piece's target class and grammar.
#include <cstring>

#include "engine/generator/generator.h"
#include "engine/generator/generator_words.h"
#include "kernel/app_state.h"
#include "kernel/charset.h"
#include "kernel/labels.h"
#include "kernel/settings.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

constexpr uint8_t kSenseMark = 0xA8;  // link of a word whose sense is marked by this byte
constexpr int kNameEntrySize = 9;     // entries of the subject name list
constexpr int kNameEntriesRead = 15;

bool is_ascii_letter(unsigned char c) { return _isalpha(c) != 0; }

// The class of the word's sense: the verb forms go by the verb.
uint8_t sense_class(const in_word* w) {
  const uint8_t k = wanted_class(w);
  if (is_one_of(k, "GFEe") || (k == 'A' && w->scat == 'F')) return 'V';
  return k;
}

// The chosen variant's text, as the variant choice left it, is the translation again.
void restore_chosen_variant(in_word* w) {
  if (w->variants == nullptr || w->variant >= kVariantTexts) return;
  const char* text = w->variants[w->variant].text;
  if (text == nullptr) return;
  copy_cut(w->tr_text, text);
  w->tr_cur = w->tr_text;
}

// The position of marker in the word's translation, or null.
char* find_marker(in_word* w, const char* marker) {
  return w->tr_cur != nullptr ? std::strstr(w->tr_cur, marker) : nullptr;
}

// The sense marked by the word's "&" code: its letter in lower case, its digit and ")".
bool sense_by_amp_code(in_word* w) {
  const unsigned char letter = byte_of(w->amp_code[0]);
  const unsigned char digit = byte_of(w->amp_code[1]);
  const bool cyrillic = isruoemalpha(letter) != 0;
  if (!(cyrillic || is_ascii_letter(letter)) || !is_digit(digit) || !has_bit(w->sem[1], 1)) return false;
  const char marker[4] = {static_cast<char>(cyrillic ? toruoemlower(letter) : tolower(letter)),
                          static_cast<char>(digit), ')', '\0'};
  char* at = find_marker(w, marker);
  if (at == nullptr) return false;
  // The marker goes with the sense: a Cyrillic one is no label the later skip passes.
  w->tr_cur = at + std::strlen(marker);
  w->sem[1] &= ~(1u << 1);
  w->amp_code[0] = '\0';
  return true;
}

// The position of the first subject name of the settings that marks a sense, or null.
char* subject_marker_in(in_word* w, const char* names) {
  for (int k = 0; k < kNameEntriesRead; ++k) {
    const char* entry = names + k * kNameEntrySize;
    if (entry[0] == '\0') break;
    char marker[kNameEntrySize + 2];
    copy_cut(marker, kNameEntrySize + 1, entry, kNameEntrySize);
    append_cut(marker, ")");
    if (char* at = find_marker(w, marker)) return at;
  }
  return nullptr;
}

// Skips what stands before the text of another variant's first piece: up to two Cyrillic
// capitals, up to three digits, a comma, a blank and a grammar code in brackets.
char* past_piece_lead(char* p) {
  for (int n = 0; n < 2 && isruoemupper(byte_of(*p)); ++n) ++p;
  for (int n = 0; n < 3 && is_digit(*p); ++n) ++p;
  if (*p == ',') ++p;
  if (*p == ' ') ++p;
  if (*p == '[') {
    char* close = std::strchr(p, ']');
    p = close != nullptr ? close + 1 : p + std::strlen(p);
  }
  return p;
}

// Removes the brace group at p from its text; an open group runs to the end.
void remove_group(char* p) {
  char* close = std::strchr(p, '}');
  if (close == nullptr) {
    *p = '\0';
    return;
  }
  std::memmove(p, close + 1, std::strlen(close + 1) + 1);
}

// Ends the piece that runs through p at its first "/" (what follows up to the next
// separator belongs to no piece), removes its brace groups and stops at the ";" that
// starts the next piece, whose position it returns; null when the text ends first. With
// drop_senses every ";" is cut like a "/".
char* cut_piece(char* p, bool drop_senses) {
  while (*p != '\0') {
    if (*p == '{') {
      remove_group(p);
    } else if (*p == '/' || (*p == ';' && drop_senses)) {
      *p++ = '\0';
    } else if (*p == ';') {
      *p = '\0';
      return p + 1;
    } else {
      ++p;
    }
  }
  return nullptr;
}

// The last record of w's alternative chain, or w.
in_word* last_alternative(in_word* w) {
  in_word* r = w;
  for (int n = 0; r->alts != nullptr && n < 256; ++n) r = r->alts;
  return r;
}

// The sense choice of one word, step by step.
class sense_choice {
 public:
  sense_choice(CEnGener& gen, in_word* w) : gen_(gen), w_(w) {}

  int16_t Run();

 private:
  void SenseByLetter();
  void MoveToSense(char* at);
  void SenseByLabels();
  void SenseBySubject();
  void PassClassLetter();
  void SplitSenses();
  in_word* AlternativeOf(in_word* current, const char* text, int16_t variant);
  bool ClassPasses(uint8_t k) const;
  void AddOtherVariants();
  void AddVariantPieces(const char* text);

  CEnGener& gen_;
  in_word* w_;
  uint8_t k_ = 0;
  int16_t not_found_ = 0;
  int16_t w_variant_ = 0;
  int16_t sense_ = 0;
  int16_t class_char_ = 0;
  bool found_ = false;
  in_word* current_ = nullptr;  // the record the next alternative is chained to
};

int16_t sense_choice::Run() {
  k_ = sense_class(w_);
  gen_.cls[0] = static_cast<char>(k_);
  not_found_ = w_->wflags & 1;
  w_variant_ = (w_->wflags >> 1) & 1;
  restore_chosen_variant(w_);
  if (w_->tr_cur == nullptr) return 1;
  found_ = sense_by_amp_code(w_);
  SenseByLetter();
  if (!found_) SenseByLabels();
  if (!found_) SenseBySubject();
  skipsemr(gen_.engine, w_, nullptr, 0);
  PassClassLetter();
  current_ = last_alternative(w_);
  SplitSenses();
  AddOtherVariants();
  return 1;
}

// With the chosen sense moved to the front, the other senses follow it as alternatives.
void sense_choice::MoveToSense(char* at) {
  if (gen_.settings != nullptr && gen_.settings->mm_flag != 0 && at != w_->tr_cur) {
    get_sem1r(gen_.engine, at, w_);
  } else {
    w_->tr_cur = at;
  }
}

void sense_choice::SenseByLetter() {
  if (is_ascii_letter(w_->link2)) {
    const char marker[3] = {static_cast<char>(w_->link2), ')', '\0'};
    char* at = find_marker(w_, marker);
    found_ = at != nullptr;
    if (found_) {
      MoveToSense(at);
      sense_ = w_->link2;
    } else if (!has_bit(w_->rgram.paradigm, 16)) {
      w_->link2 = 0;
    }
  }
  if (w_->link == kSenseMark) {
    w_->link2 = kSenseMark;
    const char marker[3] = {static_cast<char>(kSenseMark), ')', '\0'};
    char* at = find_marker(w_, marker);
    found_ = at != nullptr;
    if (found_) w_->tr_cur = at + std::strlen(marker);  // no label skip passes this byte
    sense_ = kSenseMark;
  }
}

void sense_choice::SenseByLabels() {
  const engine_settings* s = gen_.settings;
  if (w_->amp_code[0] != '\0' || s == nullptr || s->use_labels == 0 || !is_one_of(w_->cat, "VEFGNA")) return;
  w_->tr_cur = sem_parse(w_->tr_cur);
  found_ = true;
}

void sense_choice::SenseBySubject() {
  const engine_settings* s = gen_.settings;
  if (w_->link == 'w' || s == nullptr || s->use_labels != 0) return;
  if (char* at = subject_marker_in(w_, s->name_list1)) MoveToSense(at);
}

// A "." or a class letter (with its ".") left before the sense is passed.
void sense_choice::PassClassLetter() {
  class_char_ = byte_of(*w_->tr_cur);
  if (class_char_ == '.') {
    ++w_->tr_cur;
  } else if (is_class_letter(byte_of(class_char_))) {
    ++w_->tr_cur;
    if (*w_->tr_cur == '.') ++w_->tr_cur;
  }
  if (*w_->tr_cur == 'W' || class_char_ == 'W') w_variant_ = 1;
}

in_word* sense_choice::AlternativeOf(in_word* current, const char* text, int16_t variant) {
  in_word* copy = enque_word2r(gen_.engine, w_, text, variant);
  if (copy == nullptr) return current;  // not chained; the scan goes on in the word's text
  current->alts = copy;
  copy->id = w_->alt_count;
  return copy;
}

// Each ";"-sense after the first becomes an alternative (with mm_flag); every piece gets
// its class and grammar once.
void sense_choice::SplitSenses() {
  char* start = std::strpbrk(w_->tr_cur, "{;");
  if (start == nullptr) {
    gen_.SetPieceGrammar(w_, w_, not_found_, class_char_, w_variant_, sense_);
    return;
  }
  const bool keep_senses = gen_.settings != nullptr && gen_.settings->mm_flag != 0;
  in_word* r = w_;
  bool r_done = false;
  char* p = start;
  while (p != nullptr) {
    char* next = cut_piece(p, w_->link2 != 0);
    if (next == nullptr) break;
    ++w_->alt_count;
    in_word* copy = keep_senses && *next != '\0' ? AlternativeOf(current_, next, 1) : current_;
    if (!r_done) gen_.SetPieceGrammar(w_, r, not_found_, class_char_, w_variant_, sense_);
    r_done = true;
    if (copy != current_) {
      current_ = copy;
      r = copy;
      r_done = false;
      p = r->tr_cur;
    } else {
      p = next;
    }
  }
  if (!r_done) gen_.SetPieceGrammar(w_, r, not_found_, class_char_, w_variant_, sense_);
}

bool sense_choice::ClassPasses(uint8_t k) const {
  const engine_settings* s = gen_.settings;
  const char* letters = s->subject_letters;
  const bool listed =
      k != 0 && std::memchr(letters, k, strnlen(letters, sizeof s->subject_letters)) != nullptr;
  if (s->subject_filter != 0) return letters[0] == '\0' || listed;
  return letters[0] != '\0' && !listed;
}

void sense_choice::AddOtherVariants() {
  const engine_settings* s = gen_.settings;
  if (s == nullptr || (s->ma_flag == 0 && s->skip_parser == 0) || w_->variants == nullptr) return;
  if (!ClassPasses(k_)) return;
  if (w_->cat == 'w' || w_->link == 'w' || w_->link == 'W') return;
  for (int i = 0; i < kVariantTexts; ++i) {
    const tr_variant& v = w_->variants[i];
    if (v.present == 0 || v.text == nullptr || i == w_->variant || !ClassPasses(v.cls)) continue;
    AddVariantPieces(v.text);
  }
}

// The pieces of another variant's text, each an alternative; the variant's own text is
// left as it is.
void sense_choice::AddVariantPieces(const char* text) {
  char buf[kTrTextSize];
  copy_cut(buf, text);
  char* p = past_piece_lead(buf);
  while (p != nullptr) {
    char* next = cut_piece(p, false);
    current_ = AlternativeOf(current_, p, 0);
    if (next == nullptr) break;
    ++w_->alt_count;
    p = next;
  }
}

}  // namespace

int16_t CEnGener::ChooseSense(in_word* w, uint32_t) {
  if (w == nullptr) return 1;
  return sense_choice(*this, w).Run();
}

}  // namespace pexora
