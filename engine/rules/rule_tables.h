// The static rule tables of the parser's passes; each ends with a row whose pattern is null.
#pragma once
#include "engine/pattern/pattern.h"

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

// The last rule pass: the first over the words, the second over the phrase groups of the
// second grouping.
extern const pattern_rule rules_b_1[];
extern const pattern_rule rules_b_2[];

// The list marks that may begin a line, and the tests run over the phrase groups after
// generation; the type of a row tells its pass what to do on a match.
extern const pattern_test bullet_tests[];
extern const pattern_test post_tests[];

}  // namespace pexora
