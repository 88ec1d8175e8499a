// The static rule tables of the parser's passes; each ends with a row whose pattern is null.
#pragma once
#include "engine/pattern.h"

namespace pexora {

// The pre-rule pass: the first two over the words of the sentence, the third over its
// phrase groups. Action numbers are per table.
extern const pattern_rule pre_rules_1[];
extern const pattern_rule pre_rules_2[];
extern const pattern_rule pre_rules_3[];

// Rule pass A: the first and the last over the words of a sentence, the middle one and the
// question rules over its phrase groups. Action numbers are per table.
extern const pattern_rule rules_a_1[];
extern const pattern_rule question_rules[];
extern const pattern_rule rules_a_2[];
extern const pattern_rule rules_a_3[];

}  // namespace pexora
