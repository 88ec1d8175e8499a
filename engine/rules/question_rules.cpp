// The rules run over the phrase groups of a question in rule pass A; the table holds its
// terminator alone.
#include <iterator>

#include "engine/rules/rule_tables.h"

namespace pexora {

const pattern_rule question_rules[] = {
    {nullptr, nullptr, 0},
};

static_assert(std::size(question_rules) == 0 + 1);

}  // namespace pexora
