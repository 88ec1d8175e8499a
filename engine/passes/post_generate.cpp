// The pass after generation: over the segments of the second grouping, the post tests
// drop translations that English does not need in that place, swap segments, or move a
// translation to the segment that carries it.
#include <cstdint>

#include "engine/parser/parser.h"
#include "engine/rules/rule_actions.h"
#include "engine/rules/rule_tables.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

// A segment head whose segment category is blank leaves the grouping as a deleted word.
void blank_segment(in_word* w) {
  if (w == nullptr) return;
  w->seg_cat = ' ';
  empty_translation(w);
}

void blank_before_last(CEnQuestionParser& p, int, int last) { blank_segment(p.words_b[last - 1]); }

void swap_after_first_and_last(CEnQuestionParser& p, int first, int last) {
  p.ChangeWordsB(static_cast<int16_t>(first + 1), static_cast<int16_t>(last), 1);
}

void swap_first_and_last(CEnQuestionParser& p, int first, int last) {
  p.ChangeWordsB(static_cast<int16_t>(first), static_cast<int16_t>(last), 1);
}

void move_translation_to_last(CEnQuestionParser& p, int first, int last) {
  in_word* from = p.words_b[first];
  in_word* to = p.words_b[last];
  if (from == nullptr || to == nullptr) return;
  copy_cut(to->tr_text, sizeof to->tr_text, translation_of(from));
  to->tr_cur = to->tr_text;
  blank_segment(from);
  free_mm(to);
}

struct post_case {
  int16_t type;
  void (*run)(CEnQuestionParser& p, int first, int last);
};

constexpr post_case kPostCases[] = {
    {5, blank_before_last},
    {10, swap_after_first_and_last},
    {11, swap_first_and_last},
    {15, move_translation_to_last},
};

void run_post_case(CEnQuestionParser& p, int16_t type, int first, int last) {
  for (const post_case& c : kPostCases) {
    if (c.type == type) {
      c.run(p, first, last);
      return;
    }
  }
}

}  // namespace

void CEnQuestionParser::PostGenerate() {
  // A parser that is not open has no sentence to work on.
  if (cats_b == nullptr || que == nullptr) return;
  count_b = GroupPhrases2(que, words_b, cats_b);
  if (count_b >= 3) {
    const rule_scan scan = scan_of(rule_table::post_tests);
    for (const pattern_test* row = post_tests; row->pattern != nullptr; ++row) {
      for (int j = scan.start; j < count_b - scan.bound_less; ++j) {
        const int16_t end = Match(words_b, cats_b, static_cast<int16_t>(j), count_b, row->pattern);
        if (end == 0) continue;
        run_post_case(*this, row->type, j, end);
        j = end;  // the scan goes on after the match
      }
    }
  }
  UngroupQueue();
}

}  // namespace pexora
