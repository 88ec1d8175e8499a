// The second pre-rule table, run over the words of a sentence; it holds its terminator alone.
#include <iterator>

#include "engine/rules/rule_tables.h"

namespace pexora {

const pattern_rule pre_rules_2[] = {
    {nullptr, nullptr, 0},
};

static_assert(std::size(pre_rules_2) == 0 + 1);

}  // namespace pexora
