// The rule loop as the passes run it: over a table with its cases, made once for both
// resumption policies.
#include "engine/parser/rule_loop.h"

#include <cstdio>
#include <cstdlib>

namespace pexora {

namespace rule_loop_detail {

// A case changed an entry it did not reach through its match: the matcher would go on
// with what it read before, so a checking build stops here.
void unseen_change(const pattern_rule& row, int16_t s, int16_t e) {
  std::fprintf(stderr, "rule loop: the row \"%s\" (action %d) at %d..%d changed an entry it did not read\n",
               row.pattern, row.op, s, e);
  std::abort();
}

}  // namespace rule_loop_detail

template std::optional<int16_t> run_rule_table<plain_resumption, action_cases>(CParser&, const pattern_rule*,
                                                                               rule_scan, const action_cases&,
                                                                               const compiled_table*);
template std::optional<int16_t> run_rule_table<overlapping_resumption, action_cases>(
    CParser&, const pattern_rule*, rule_scan, const action_cases&, const compiled_table*);

}  // namespace pexora
