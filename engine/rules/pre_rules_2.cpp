// The second pre-rule table, run over the words of a sentence; its rows are not in yet.
#include "engine/rules/rule_tables.h"

namespace pexora {

const pattern_rule pre_rules_2[] = {
    {nullptr, nullptr, 0},
};

}  // namespace pexora
