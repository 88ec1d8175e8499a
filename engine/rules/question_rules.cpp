// The rules run over the phrase groups of a question in rule pass A; the table holds its
// terminator alone.
#include "engine/rules/rule_tables.h"

namespace pexora {

const pattern_rule question_rules[] = {
    {nullptr, nullptr, 0},
};

}  // namespace pexora
