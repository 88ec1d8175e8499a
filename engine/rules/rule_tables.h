// The static rule tables of the parser's passes; each ends with a row whose pattern is null.
#pragma once
#include "engine/pattern.h"

namespace pexora {

// The pre-rule pass: the first two over the words of the sentence, the third over its
// phrase groups. Action numbers are per table.
extern const pattern_rule pre_rules_1[];
extern const pattern_rule pre_rules_2[];
extern const pattern_rule pre_rules_3[];

}  // namespace pexora
