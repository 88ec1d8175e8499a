// The models that the dictionaries keep with the words of a sentence: for each word the
// model whose pattern matches the words after it and ends earliest, and its action (a
// new category and translation, a replacement, a condition and a look-up word) applied.
#include <cstring>

#include "engine/parser/parser.h"
#include "engine/rules/rule_actions.h"
#include "kernel/dictionary_system.h"
#include "kernel/grammar_setters.h"
#include "kernel/support.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// The bit a preposition gets when it ends a match of a pattern that ends with "]".
constexpr int kSetEndSet = 7;
constexpr int kSetEndBit = 5;
constexpr int16_t kNoMatch = kViewEntries;

bool has_set_end(const in_word* w) { return has_bit(w, kSetEndSet, kSetEndBit); }

// A model as its pass reads it: copies cut to their fields, since models come from
// dictionary files, and its action cut at the backslashes into its four pieces.
struct model_reading {
  char pattern[sizeof word_model::pattern];
  char text[sizeof word_model::action];
  const char* head = "";
  const char* replacement = "";
  unsigned char condition = 0;
  const char* lookup = "";

  explicit model_reading(const word_model& model) {
    copy_cut(pattern, sizeof pattern, model.pattern, sizeof model.pattern - 1);
    copy_cut(text, sizeof text, model.action, sizeof model.action - 1);
    head = text;
    char* first = std::strchr(text, '\\');
    if (first == nullptr) return;
    *first = '\0';
    replacement = first + 1;
    char* second = std::strchr(first + 1, '\\');
    if (second == nullptr) return;
    *second = '\0';
    condition = static_cast<unsigned char>(second[1]);
    // The look-up word follows the last backslash when that one comes after the second.
    char* last = std::strrchr(second + 1, '\\');
    if (last != nullptr && last[1] != '\0') lookup = last + 1;
  }
};

}  // namespace

int16_t CEnQuestionParser::ApplyModelPatterns() {
  // A parser that is not open has no sentence to work on.
  if (cats == nullptr || que == nullptr) return dirty;
  Rebuild();
  for (int16_t i = 1; i < count; ++i) {
    in_word* w = words[i];
    if (w == nullptr || w->kind != 'W' || w->model_count == 0 || w->models == nullptr || w->link == 'W' ||
        w->cat == 'g') {
      continue;
    }
    ApplyWordModel(i);
  }
  clrmque(que);
  return dirty;
}

void CEnQuestionParser::ApplyWordModel(int16_t i) {
  in_word* w = words[i];
  int16_t best = kNoMatch;
  int chosen = -1;
  const int n = w->model_count < kModelCount ? w->model_count : kModelCount;
  for (int j = 0; j < n; ++j) {
    // A pattern the matcher cannot read whole matches nothing; a replacement the applier
    // cannot read whole is applied up to where it goes wrong.
    const model_reading model(w->models[j]);
    const int16_t end = Match(words, cats, static_cast<int16_t>(i + 1), count, model.pattern);
    if (end == 0 || end >= best) continue;
    best = end;
    chosen = j;
    const std::size_t length = std::strlen(model.pattern);
    if (is_cat(words[end], 'P') && length > 0 && model.pattern[length - 1] == ']')
      set_bit(words[end], kSetEndSet, kSetEndBit);
  }
  if (chosen < 0) return;
  const model_reading model(w->models[chosen]);
  const char* body = LookUpModelWord(w, model.lookup);
  in_word* e = words[best];
  if (!ModelConditionHolds(w, best, model.condition)) return;
  ApplyModelHead(i, model.head, body);
  if (w->cat == 'P') {
    w->link = 'w';
  } else if (is_cat(e, 'P') && !has_set_end(e)) {
    e->link = 'w';
  }
  if (model.replacement[0] != '\0' && ApplyReplacement(words, cats, static_cast<int16_t>(i + 1), best,
                                                       model.pattern, model.replacement) != 0) {
    dirty = 1;
  }
}

const char* CEnQuestionParser::LookUpModelWord(in_word* w, const char* lookup) {
  if (lookup == nullptr || lookup[0] == '\0') return "";
  set_lemma(w, lookup);
  if (dic_system == nullptr) return "";
  // The look-up asks the dictionaries of the queue from the first.
  dic_system->q1_last = nullptr;
  const char* line = dic_find(dic_system, &dic_system->que1, lookup, 0);
  const char* star = line != nullptr ? std::strchr(line, '*') : nullptr;
  // The body follows the asterisk and the category letter; a line that ends before them
  // has none.
  if (star == nullptr || star[1] == '\0') return "";
  return star + 2;
}

bool CEnQuestionParser::ModelConditionHolds(in_word* w, int16_t end, unsigned char condition) {
  in_word* e = words[end];
  switch (condition) {
    case '2':
      return e->number != 0;
    case '3':
      return w->cat == 'J';
    case 'a':
      return e->cat == 'P';
    case 'b':
      return e->cat != 'P';
    case 'c':
      w->mood |= 2;
      return true;
    case 'e':
      return is_cat(entry(*this, end + 1), '*');
    case 'f':
      w->state = 0;
      return true;
    case 'n':
      if (w->link != 'w') w->link2 = e->number != 0 ? 0x8A : 0x8D;
      return true;
    case 's':
      if (e->cat != 'P') return false;
      w->cat = 'A';
      w->link2 = 0xAF;
      return true;
    case 't':
      return e->cat == 'N';
    case 'w':
      return w->link != 'w' && (e->link != 'w' || has_set_end(e));
    default:
      return true;
  }
}

void CEnQuestionParser::ApplyModelHead(int16_t i, const char* head, const char* body) {
  in_word* w = words[i];
  const auto first = static_cast<unsigned char>(head[0]);
  if (first == ' ') dirty = 1;
  if (first == '?' || first == '@') {
    ++head;
  } else {
    if (first != '\0') {
      w->scat = w->cat;
      w->cat = first;
      cats[i] = first;
      ++head;
    }
    if (head[0] == '\0' && body[0] != '\0') TakeModelBody(w, body);
  }
  if (head[0] != '\0') set_translation(w, head);
}

void CEnQuestionParser::TakeModelBody(in_word* w, const char* body) {
  w->tr_text[0] = '\0';
  w->tr_cur = w->tr_text;
  // A body without a grammar code leaves the word with an empty translation.
  if (body[0] != '[') return;
  const char* rest = er_get_wgram(3, body, w, w->cat);
  copy_cut(w->tr_text, sizeof w->tr_text, rest);
}

}  // namespace pexora
