// The rule loop as the passes run it: over a table with its cases, made once for both
// resumption policies.
#include "engine/parser/rule_loop.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace pexora {

namespace rule_loop_detail {

// A case changed an entry it did not reach through its match: the matcher would go on
// with what it read before, so a checking build stops here.
void unseen_change(const pattern_rule& row, int16_t s, int16_t e) {
  std::fprintf(stderr, "rule loop: the row \"%s\" (action %d) at %d..%d changed an entry it did not read\n",
               row.pattern, row.op, s, e);
  std::abort();
}

// The rows kept as covered are not those the view covers: a remembered answer stands for
// another view's, or the view gained something its matcher did not take in.
void covered_rows_fault() {
  std::fprintf(stderr, "rule loop: the rows kept as covered by the view are not those it covers\n");
  std::abort();
}

namespace {

// What a build leaves of the view and of its records.
std::string view_state(const CParser& p) {
  std::string state(reinterpret_cast<const char*>(p.cats),
                    static_cast<std::size_t>(std::max<int>(p.count, 0)));
  for (int i = 0; i < p.count; ++i) {
    const in_word* w = p.words[i];
    state.append(reinterpret_cast<const char*>(&w), sizeof w);
    if (w == nullptr) continue;
    const unsigned char fields[] = {w->cat, w->scat, w->seg_cat, w->number};
    state.append(reinterpret_cast<const char*>(fields), sizeof fields);
    state.append(reinterpret_cast<const char*>(&w->egram), sizeof w->egram);
  }
  return state;
}

}  // namespace

// The view a rebuild of a case's entries left, built again whole: the same, or the entries
// alone were not all that changed.
void check_entries_rebuild(CParser& parser) {
  const std::string entries = view_state(parser);
  const int16_t count = parser.count;
  parser.Rebuild();
  if (parser.count == count && view_state(parser) == entries) return;
  std::fprintf(stderr,
               "rule loop: a rebuild of the entries a case reached left the view otherwise than a whole "
               "build\n");
  std::abort();
}

}  // namespace rule_loop_detail

template std::optional<int16_t> run_rule_table<plain_resumption, action_cases>(CParser&, const pattern_rule*,
                                                                               rule_scan, const action_cases&,
                                                                               const compiled_table*);
template std::optional<int16_t> run_rule_table<overlapping_resumption, action_cases>(
    CParser&, const pattern_rule*, rule_scan, const action_cases&, const compiled_table*);

}  // namespace pexora
