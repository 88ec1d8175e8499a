// The finder base: binding and buffers, the do-nothing hooks of the language finders,
// and the two walks over a sentence.
#include "engine/lookup/finder.h"

#include <cstring>

#include "engine/lookup/finder_internal.h"
#include "kernel/app_state.h"
#include "kernel/charset.h"
#include "kernel/dictionary_file.h"
#include "kernel/dictionary_system.h"
#include "kernel/language.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// Longest source text that is looked up; longer words keep the tokeniser's category.
constexpr int16_t kLongestLookedUpWord = 39;
// Records after the first word whose links the second pass keeps, so that a gap word put
// back gets its own link again.
constexpr int kLinkSnapshot = 64;

bool wants_look_up(CFinder* f, const in_word* w) {
  return w->kind == 'W' && (w->cat == '?' || w->state == 1) && w->srclen >= 1 &&
         w->srclen <= kLongestLookedUpWord && f->IsValidWordBegin(w->src) != 0;
}

// Keeps the links of the records after w, so that the second pass can give a gap word
// that goes back into the sentence its own link again.
struct link_snapshot {
  in_word* record[kLinkSnapshot];
  uint8_t link[kLinkSnapshot];
  int count = 0;

  explicit link_snapshot(in_word* w) {
    for (in_word* r = next_word(w); r != nullptr && count < kLinkSnapshot; r = next_word(r)) {
      record[count] = r;
      link[count++] = r->link;
    }
  }
  void Restore(in_word* r) const {
    for (int i = 0; i < count; ++i) {
      if (record[i] == r) r->link = link[i];
    }
  }
};

// The record after which gap stood: the one that now points at gap's successor.
in_word* gap_predecessor(in_word* from, const in_word* gap) {
  for (in_word* p = from; p != nullptr; p = next_word(p)) {
    if (p->next == gap->next) return p;
  }
  return nullptr;
}

// Walks the records of sentence from its head: visit(w, &last) handles a record and
// returns the one at which the walk goes on.
template <typename Visit>
void walk_sentence(QUE* sentence, Visit visit) {
  if (sentence == nullptr || sentence->head == nullptr) return;
  auto* w = static_cast<in_word*>(sentence->head);
  in_word* last = w;
  while (w != nullptr) w = visit(w, &last);
}

// The candidate of the second pass that reaches farthest: its last word, its gap word
// and its text, cut to the pass's buffer.
struct candidate_choice {
  in_word* end = nullptr;
  in_word* gap = nullptr;
  char text[kCandidateTextSize] = {};
};

candidate_choice farthest_candidate(CFinder& f, in_word* w) {
  candidate_choice best;
  int16_t reach = 0;
  for (que_node* n = w->cands.head; n != nullptr; n = n->next) {
    char* text = wc_candidate_text(reinterpret_cast<wc_candidate*>(n));
    if (text[0] == '\0') break;
    link_snapshot links(w);
    in_word* gap = nullptr;
    in_word* r = f.FindWcw(w, text, &gap);
    if (gap != nullptr) {
      // Every candidate's gap word goes back at once: the next candidate sees the whole
      // sentence, and only the winner's gap word is taken out again.
      if (in_word* p = gap_predecessor(w, gap)) {
        p->next = gap;
        links.Restore(gap);
      }
    }
    if (r != nullptr && r->id > reach) {
      reach = r->id;
      best.end = r;
      best.gap = gap;
      copy_cut(best.text, sizeof best.text, text);
    }
  }
  return best;
}

// Takes gap out of the sentence after from, marked as the gap word of a combination.
void take_out_gap(in_word* from, in_word* gap) {
  for (in_word* p = from; p != nullptr; p = next_word(p)) {
    if (p->next == gap) {
      p->next = gap->next;
      break;
    }
  }
  gap->link = 'W';
}

}  // namespace

CFinder::CFinder(const char* code)
    : opened(0),
      language{},
      lexer(" *"),
      current_dic(nullptr),
      entry_buf{},
      word_buf{},
      work_buf(nullptr),
      dic_queue(nullptr),
      mode(0),
      accent(0),
      ending_class(0),
      ending_code(0),
      ending_gram(nullptr),
      ending_gram2(nullptr),
      flexion(nullptr),
      ending{},
      ending_len(0) {
  if (code != nullptr) std::strncpy(language, code, sizeof(language) - 1);
}

CFinder::~CFinder() { CFinder::CloseFinder(); }

int16_t CFinder::OpenFinder(app_state* app) {
  if (opened != 0) CloseFinder();
  if (app == nullptr) {
    CloseFinder();
    return 0;
  }
  Bind(app);
  // The buffers are the finder's own, emptied at every open.
  std::memset(&buffers_, 0, sizeof(buffers_));
  for (int i = 0; i < 3; ++i) {
    entry_buf[i] = buffers_.entry[i];
    word_buf[i] = buffers_.word[i];
  }
  work_buf = buffers_.work;
  opened = 1;
  return 1;
}

void CFinder::CloseFinder() {
  for (char*& b : entry_buf) b = nullptr;
  for (char*& b : word_buf) b = nullptr;
  work_buf = nullptr;
  opened = 0;
}

int16_t CFinder::IsValidWordBegin(const char* text) { return zq_dict_is_valid_en_word_begin(text); }

int16_t CFinder::stricmp(const char* a, const char* b) { return static_cast<int16_t>(stroemicmp(a, b)); }

int16_t CFinder::SetDicMode() { return 1; }

int16_t CFinder::ContinueSearchAfterMorphAnalys(in_word*) { return 1; }

int16_t CFinder::DefineFindWc(const char*, uint8_t, int16_t) { return 1; }

void CFinder::SetDicQue() { dic_queue = dic_system != nullptr ? &dic_system->que1 : nullptr; }

char* CFinder::StrLwr(char* text) { return text != nullptr ? stroemlwr(text) : text; }

void CFinder::SetAccent(int16_t value) { accent = value; }

int16_t CFinder::GetAccent() { return accent; }

int16_t CFinder::ConvertAccent(const char* from, char* to) {
  if (to == nullptr) return 0;
  if (from == nullptr) {
    to[0] = '\0';
  } else if (from != to) {
    std::memmove(to, from, std::strlen(from) + 1);
  }
  return 0;
}

char* CFinder::ContrAnalys(char*, int16_t, in_word*) { return nullptr; }

char* CFinder::MorphAnalys(char*, int16_t, in_word*, char*) { return nullptr; }

void CFinder::MorphMerge(uint8_t, in_word*, in_word*) {}

uint8_t CFinder::MorphCorr(uint8_t, uint8_t, in_word* w, const char*) { return w->cat; }

void CFinder::MorphCorr1(uint8_t, int16_t, in_word* w) {
  if (w->cat == 'A' && w->gender == 0) w->gender = 1;
}

uint8_t CFinder::WcMorphCorr(uint8_t cat, in_word*, uint8_t, uint8_t, uint8_t, uint8_t) { return cat; }

int16_t CFinder::IsSynMorphOk(uint8_t, uint8_t) { return 1; }

int16_t CFinder::WordMorphFlexFound(uint8_t, const char*, const char*, const char*) { return -1; }

void CFinder::PrefAnalysCorr(const char*, in_word*) {}

void CFinder::XLiterate(const char* text, char* to, const char*) {
  if (text == nullptr || to == nullptr || text[0] != '=') return;
  // to is a translation field; text may be that field itself.
  copy_cut(to, kTrTextSize, text + 1);
}

in_word* CFinder::HandleWc(char*, in_word*, in_word**, in_word*, in_word*, int16_t, QUE*) { return nullptr; }

in_word* CFinder::FindWord(int16_t look_up_mode, in_word* w, in_word** last) {
  return LookUpWord(que, look_up_mode, w, last);
}

int16_t CFinder::FindWords(int16_t look_up_mode, QUE* queue) {
  QUE* sentence = queue != nullptr ? queue : que;
  int counter = 0;
  walk_sentence(sentence, [&](in_word* w, in_word** last) {
    // The numbers are one byte wide and wrap after 256 records.
    w->id = static_cast<int16_t>(counter & 0xFF);
    ++counter;
    if (wants_look_up(this, w)) return LookUpWord(sentence, look_up_mode, w, last);
    return pass_record(w, last);
  });
  return 1;
}

in_word* CFinder::FindWordw(int16_t look_up_mode, in_word* w, in_word** last) {
  return CombineWord(que, look_up_mode, w, last);
}

in_word* CFinder::CombineWord(QUE* sentence, int16_t look_up_mode, in_word* w, in_word** last) {
  mode = look_up_mode;
  if (w == nullptr) return nullptr;
  candidate_choice best = farthest_candidate(*this, w);
  if (best.end == nullptr) {
    if (last != nullptr) *last = w;
    return next_word(w);
  }
  if (best.gap != nullptr) take_out_gap(w, best.gap);
  return HandleWc(best.text, w, last, best.end, best.gap, 2, sentence);
}

int16_t CFinder::FindWordsw(int16_t look_up_mode, QUE* queue) {
  QUE* sentence = queue != nullptr ? queue : que;
  mode = look_up_mode;
  walk_sentence(sentence, [&](in_word* w, in_word** last) {
    if (w->kind == 'W' && w->link != 'w' && w->link != 'W') {
      return CombineWord(sentence, look_up_mode, w, last);
    }
    return pass_record(w, last);
  });
  return 1;
}

}  // namespace pexora
