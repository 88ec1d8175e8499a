// The rule loop as the passes run it: over a table with its cases, made once for both
// resumption policies.
#include "engine/parser/rule_loop.h"

namespace pexora {

template std::optional<int16_t> run_rule_table<plain_resumption, action_cases>(CParser&, const pattern_rule*,
                                                                               rule_scan, const action_cases&,
                                                                               const compiled_table*);
template std::optional<int16_t> run_rule_table<overlapping_resumption, action_cases>(
    CParser&, const pattern_rule*, rule_scan, const action_cases&, const compiled_table*);

}  // namespace pexora
