// The generator base and the English generator: binding, the per-sentence driver that
// chooses every word's variant and sense, and the final pass that drops the deleted words
// and builds the target forms.
#include "engine/generator/generator.h"

#include <cstdlib>
#include <cstring>

#include "engine/generator/generator_words.h"
#include "kernel/app_state.h"
#include "kernel/dictionary_system.h"
#include "kernel/labels.h"
#include "kernel/settings.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// The label counter value at which the run label table is put in order of use.
constexpr int32_t kSortLabelsAt = 7;

in_word* word_of(que_node* n) { return static_cast<in_word*>(n); }

bool holds_alternative_marks(const char* text) {
  return text != nullptr && (std::strchr(text, '{') != nullptr || std::strchr(text, ';') != nullptr);
}

// A capitalised unknown word: a name stays a noun, and one with nothing to say is left
// untranslated.
void settle_capitalised_unknown(in_word* w) {
  if (w->cat != kCapitalisedUnknown) return;
  if (w->scat == 'Z' || w->scat == 'z') w->scat = 'N';
  if (w->scat == '?' || w->tr_cur == nullptr || w->tr_cur[0] == '\0') w->state = 0;
}

// Cyrillic label prefixes at the start of the translation are passed and entered.
void skip_leading_labels(app_state* engine, in_word* w) {
  if (w->amp_code[0] != '\0' || w->tr_cur == nullptr) return;
  w->tr_cur = skipsems(engine, w->tr_cur, &w->label_mask, 0);
}

// Unlinks r, whose predecessor is prev (null at the head), keeping the tail on the last
// record and an emptied queue in its empty state; then releases r.
void drop_record(QUE* q, que_node* prev, in_word* r) {
  que_node* after = r->next;
  if (prev == nullptr) {
    q->head = after;
  } else {
    prev->next = after;
  }
  if (q->head == nullptr) {
    initque(q);
  } else if (after == nullptr) {
    q->tail = prev;
  }
  free_wrd(r);
  free_record(r);
}

bool wants_form(const in_word* w) { return w->kind == 'W' && w->state > 1 && w->cat != '#' && w->cat != 'H'; }

}  // namespace

CGener::CGener(const char* code) : opened(0), lang{}, mode(0), dbl{}, alt_marks(0), cls{" ."} {
  copy_cut(lang, code);
}

CGener::~CGener() = default;

int16_t CGener::OpenGener(app_state* app) {
  if (opened != 0) CloseGener();
  if (app != nullptr) {
    Bind(app);
    opened = 1;
  }
  return opened;
}

void CGener::CloseGener() { opened = 0; }

void CGener::Generate(int16_t generate_mode) {
  mode = generate_mode;
  if (que == nullptr) return;
  if (settings != nullptr && settings->label_counter == kSortLabelsAt) {
    settings->label_counter = 0;
    srt_tab(0);
  }
  ChooseVariants();
  uint32_t sentence_mask = 0;
  SetWordLabelMask(que, &sentence_mask);
  ForgetGrammarDictionaries();
  ChooseSenses(sentence_mask);
}

void CGener::ChooseVariants() {
  for (que_node* n = que->head; n != nullptr; n = n->next) {
    in_word* w = word_of(n);
    settle_capitalised_unknown(w);
    skip_leading_labels(engine, w);
    // A number is the numeral step's, not a variant's.
    if (!is_translated_word(w) || w->cat == 'H') continue;
    alt_marks = holds_alternative_marks(w->tr_cur) ? 1 : 0;
    ChooseVariant(w, mode);
  }
}

// This sentence's grammar look-ups begin with the first dictionary of each queue.
void CGener::ForgetGrammarDictionaries() {
  if (dic_system == nullptr) return;
  dic_system->q2_last = nullptr;
  dic_system->q3_last = nullptr;
}

void CGener::ChooseSenses(uint32_t sentence_mask) {
  // Splitting a translation links its parts after the word; they are visited in turn.
  for (que_node* n = que->head; n != nullptr; n = n->next) {
    in_word* w = word_of(n);
    if (w->kind != 'W') continue;
    if (w->cat == 'H') {
      HandleNumeral(w);
    } else if (is_translated_word(w)) {
      ChooseSense(w, sentence_mask);
    }
  }
}

// The deleted words go first, so that every form sees the words it will be written with.
void CGener::Finish() {
  if (que == nullptr) return;
  DropDeletedWords();
  for (que_node* n = que->head; n != nullptr; n = n->next) {
    if (wants_form(word_of(n))) FormWordAndAlternatives(word_of(n));
  }
}

void CGener::DropDeletedWords() {
  que_node* prev = nullptr;
  que_node* n = que->head;
  while (n != nullptr) {
    que_node* after = n->next;
    if (word_of(n)->cat == ' ') {
      drop_record(que, prev, word_of(n));
    } else {
      prev = n;
    }
    n = after;
  }
}

void CGener::FormWordAndAlternatives(in_word* w) {
  MakeWordForm(w);
  if (InflectAlternatives() == 0) return;
  for (in_word* a = w->alts; a != nullptr; a = a->alts) {
    // An alternative stands in no queue; its forms look at the word that follows w.
    const bool borrowed = a->next == nullptr;
    if (borrowed) a->next = w->next;
    MakeWordForm(a);
    if (borrowed) a->next = nullptr;
  }
}

void CGener::MakeWordForm(in_word*) {}

void CGener::HandleNumeral(in_word*) {}

int16_t CGener::InflectAlternatives() { return 0; }

int16_t CGener::ChooseSense(in_word*, uint32_t) { return 0; }

int16_t CGener::ChooseVariant(in_word*, int16_t) { return 0; }

CEnGener::CEnGener() : CGener("EN") {}

int16_t CEnGener::InflectAlternatives() { return 1; }

}  // namespace pexora
