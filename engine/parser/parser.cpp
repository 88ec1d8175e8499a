// The parser frame: binding, the word arrays and their rebuilding, the pass driver and the
// category hooks of the English parsers.
#include "engine/parser/parser.h"

#include <algorithm>
#include <cstring>

#include "kernel/app_state.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// The characters at which the pattern matcher ends the run of plain characters after a gap.
constexpr char kPatternDelimiters[] = "`~<[!";

bool is_bracket(unsigned char c) { return c == '[' || c == ']'; }

// A record handed to an insertion is the callee's even when there is no view to insert it
// into; it is released here, as insert_wrd releases one it refuses. The view's count: 0.
int16_t refuse_record(in_word* w) {
  if (w != nullptr) {
    free_wrd(w);
    free_record(w);
  }
  return 0;
}

}  // namespace

CParser::CParser(const char* parser_name)
    : opened(0),
      words{},
      words_b{},
      dirty(0),
      name{},
      lexer(),
      count(0),
      count_b(0),
      cats(nullptr),
      cats_b(nullptr),
      kind(0),
      mode(0) {
  if (parser_name != nullptr) std::strncpy(name, parser_name, sizeof(name) - 1);
  lexer.SetPic(kPatternDelimiters);
}

CParser::~CParser() = default;

int16_t CParser::OpenParser(app_state* app) {
  if (opened != 0 || cats != nullptr || cats_b != nullptr) CloseParser();
  if (app == nullptr) return 1;
  Bind(app);
  // Views of an earlier run must not survive into this one.
  std::memset(words, 0, sizeof(words));
  std::memset(words_b, 0, sizeof(words_b));
  view_ends_[0] = view_ends_[1] = kViewSize;  // the category strings are made anew
  count = 0;
  count_b = 0;
  std::memset(category_strings_, 0, sizeof(category_strings_));
  cats = category_strings_[0];
  cats_b = category_strings_[1];
  opened = 1;
  return 1;
}

void CParser::CloseParser() {
  cats = nullptr;
  cats_b = nullptr;
  opened = 0;
}

void CParser::Parse(int16_t sentence_kind, int16_t parse_mode) {
  kind = sentence_kind;
  mode = parse_mode;
  if (ApplyPreRules() != 1) return;
  ApplyRulesA();
  ApplyModelPatterns();
  ApplyRulesB();
}

int16_t CParser::ApplyPreRules() { return 0; }
int16_t CParser::ApplyQuestionRules() { return 0; }
int16_t CParser::ApplyRulesA() { return 0; }
int16_t CParser::ApplyRulesB() { return 0; }
int16_t CParser::ApplyModelPatterns() { return 0; }
int16_t CParser::Hook7() { return 0; }
int16_t CParser::Hook8() { return 0; }
int16_t CParser::Hook9(uint32_t, uint32_t) { return 1; }
void CParser::Hook10() {}

void CParser::EscapeBracketCategories() {
  if (cats == nullptr) return;
  // The boundary entries are never touched; a null entry ends the view early.
  for (int i = 1; i < count - 1 && words[i] != nullptr; ++i) {
    const unsigned char c = words[i]->cat;
    if (is_bracket(c) || c == '<' || c == '>') {
      words[i]->cat = kEscapedCategory;
      cats[i] = kEscapedCategory;
    }
  }
}

void CParser::PostGenerate() {}

int16_t CParser::GroupPhrasesB() { return GroupPhrases(que, words_b, cats_b); }

int16_t CParser::GroupPhrases(QUE* q, in_word** arr, unsigned char* cs) {
  count_b = BuildArray(q, arr, cs);
  return count_b;
}

int16_t CParser::FillArrayB() { return FillArray(que, words_b, cats_b); }

int16_t CParser::FillArray(QUE* q, in_word** arr, unsigned char* cs) {
  count_b = BuildArray(q, arr, cs);
  return count_b;
}

int16_t CParser::GroupPhrases2B() { return GroupPhrases2(que, words_b, cats_b); }

int16_t CParser::GroupPhrases2(QUE* q, in_word** arr, unsigned char* cs) {
  count_b = BuildArray(q, arr, cs);
  return count_b;
}

void CParser::UngroupQueue() { ungroup_queue(que); }

void CParser::Ungroup(QUE* q) { ungroup_queue(q); }

void CParser::SetGapCategory(int16_t i, const char* t) { SetCategory(i, t); }

void CParser::BeforeSetCategory(int16_t, const char*) {}

void CParser::NormalizeCategory(in_word*) {}

int16_t CParser::BuildArray(QUE* q, in_word** arr, unsigned char* cs) {
  int16_t n = 0;
  if (arr != nullptr && cs != nullptr) {
    // The kernel's view builder drops the blank records with their group members and
    // keeps the queue's head and tail; each kept record is then normalised as it enters.
    n = copysynw(q, arr, cs);
    for (int16_t i = 0; i < n; ++i) {
      NormalizeCategory(arr[i]);
      cs[i] = arr[i]->cat;
    }
    // Nothing of an earlier, longer view may stay behind the end of this one: readers
    // of "the entry after" find a null there, at the latest at entry 512.
    ClearViewTail(arr, cs, n);
  }
  count = n;
  dirty = 0;
  return n;
}

int16_t CParser::Rebuild() { return BuildArray(que, words, cats); }

int16_t CParser::RebuildEntries(int lo, int hi) {
  if (que == nullptr || count < 0 || count > kViewEntries) return -1;
  // The view follows the queue when it begins at the queue's head and each entry's next
  // record is the next entry; after the last one, none (a full view may go on). Each entry
  // is checked apart, not by walking the queue, so that the records are read side by side.
  if (que->head != (count > 0 ? words[0] : nullptr)) return -1;
  const auto taken_as_built = [](const in_word* w) { return w->cat != ' ' && w->link_word == nullptr; };
  for (int i = 0; i + 1 < count; ++i) {
    const in_word* w = words[i];
    if (w == nullptr || w->next != words[i + 1] || !taken_as_built(w)) return -1;
  }
  if (count > 0) {
    const in_word* last = words[count - 1];
    if (last == nullptr || (last->next != nullptr && count < kViewEntries) || !taken_as_built(last))
      return -1;
  }
  for (int i = std::max(lo, 0); i <= std::min<int>(hi, count - 1); ++i) {
    NormalizeCategory(words[i]);
    cats[i] = words[i]->cat;
  }
  dirty = 0;
  return count;
}

int16_t* CParser::ViewEnd(const in_word* const* arr, const unsigned char* cs) {
  if (arr == words && cs == cats) return &view_ends_[0];
  if (arr == words_b && cs == cats_b) return &view_ends_[1];
  return nullptr;
}

void CParser::ClearViewTail(in_word** arr, unsigned char* cs, int from) {
  if (arr == nullptr || cs == nullptr) return;
  from = std::clamp(from, 0, kViewSize);
  int16_t* end = ViewEnd(arr, cs);
  if (end == nullptr) {
    clear_view_from(arr, cs, from);
    return;
  }
  if (*end > from) {
    std::fill(arr + from, arr + *end, nullptr);
    std::memset(cs + from, 0, static_cast<std::size_t>(*end - from));
  }
  *end = static_cast<int16_t>(from);
}

void CParser::ViewRebuilt(in_word** arr, unsigned char* cs, int16_t n) {
  // The entries of the view before and its end mark; those past them were empty.
  if (int16_t* end = ViewEnd(arr, cs))
    *end = static_cast<int16_t>(std::clamp(std::max<int>(*end, n + 1), 0, kViewSize));
}

int16_t CParser::ChangeWordsB(int16_t i, int16_t j, int16_t n) {
  if (cats_b == nullptr) return 0;
  const int16_t viewed =
      n == 1 ? change_wrd(que, words_b, cats_b, i, j) : change_seg(que, words_b, cats_b, i, j, n);
  ViewRebuilt(words_b, cats_b, viewed);
  return viewed;
}

int16_t CParser::ChangeWordsA(int16_t i, int16_t j, int16_t n) {
  if (cats == nullptr) return 0;
  const int16_t viewed = n == 1 ? change_wrd(que, words, cats, i, j) : change_seg(que, words, cats, i, j, n);
  ViewRebuilt(words, cats, viewed);
  return viewed;
}

int16_t CParser::InsertWordA(in_word* w, int16_t i) {
  if (cats == nullptr) return refuse_record(w);
  const int16_t viewed = insert_wrd(que, words, cats, w, i);
  ViewRebuilt(words, cats, viewed);
  return viewed;
}

int16_t CParser::InsertWordB(in_word* w, int16_t i) {
  if (cats_b == nullptr) return refuse_record(w);
  const int16_t viewed = insert_wrd(que, words_b, cats_b, w, i);
  ViewRebuilt(words_b, cats_b, viewed);
  return viewed;
}

int16_t CParser::MoveSegmentB(int16_t from, int16_t to, int16_t n) {
  if (cats_b == nullptr) return 0;
  const int16_t viewed = move_seg(que, words_b, cats_b, to, from, n);
  ViewRebuilt(words_b, cats_b, viewed);
  return viewed;
}

int16_t CParser::MoveSegmentA(int16_t from, int16_t to, int16_t n) {
  if (cats == nullptr) return 0;
  const int16_t viewed = move_seg(que, words, cats, to, from, n);
  ViewRebuilt(words, cats, viewed);
  return viewed;
}

int16_t CParser::MoveSegmentB2(int16_t from, int16_t to, int16_t n) { return MoveSegmentB(from, to, n); }

int16_t CParser::MoveSegmentA2(int16_t from, int16_t to, int16_t n) { return MoveSegmentA(from, to, n); }

// ---- CEnParser ----

CEnParser::CEnParser() : CParser(nullptr) {}

void CEnParser::EscapeBracketCategories() {
  if (cats == nullptr) return;
  for (int i = 1; i < count - 1 && words[i] != nullptr; ++i) {
    in_word* w = words[i];
    if (is_bracket(w->cat)) {
      w->cat = kEscapedCategory;
      cats[i] = kEscapedCategory;
    }
    if (w->cat == '?' && w->src[0] == '_') {
      w->cat = '_';
      cats[i] = '_';
    }
  }
}

void CEnParser::SetGapCategory(int16_t i, const char* t) {
  if (i < 0 || i >= kWordArraySize || words[i] == nullptr || t == nullptr) return;
  in_word* w = words[i];
  const auto y = static_cast<unsigned char>(t[0]);
  if (w->seg_cat == 0) {
    if (y == 'V' && w->scat == 'z') w->number = 0;
    w->scat = w->cat;
  }
  w->cat = y;
  if (w->seg_cat != 0) {
    if (y == 'V' && w->seg_cat == 'Z') w->number = 0;
    w->scat = w->seg_cat;
    w->seg_cat = y;
  }
}

void CEnParser::BeforeSetCategory(int16_t i, const char* t) {
  if (t == nullptr || t[0] != 'V') return;
  if (i < 0 || i >= kWordArraySize || words[i] == nullptr) return;
  in_word* w = words[i];
  if (w->scat == 'u' && (w->egram.govern & (1u << 16)) == 0) w->tense = 0;
  if (w->scat == 'z') w->number = 0;
}

void CEnParser::NormalizeCategory(in_word* w) {
  if (w == nullptr) return;
  if (w->cat == 'N' && (w->scat == 'Z' || w->scat == 'z')) {
    w->egram.feat4 &= ~(1u << 30);
    w->egram.govern &= ~(1u << 19);
    w->egram.feat7 &= ~((1u << 6) | (1u << 12));
    w->egram.paradigm &= ~(1u << 31);
  }
  if ((w->cat == 'G' || w->cat == 'E') && (w->scat == 'Z' || w->scat == 'V')) w->scat = w->cat;
  if (w->cat == 'V' && w->scat == 'u') w->scat = 'V';
  if (w->cat != w->seg_cat && (w->cat == 'V' || w->cat == 'S')) w->seg_cat = w->cat;
}

// ---- CEnQuestionParser ----

CEnQuestionParser::CEnQuestionParser() = default;

}  // namespace pexora
