// The first pre-rule table, run over the words of a sentence: the rows that recognise
// "what" and "where" questions, each with its row number.
#include <iterator>

#include "engine/rules/rule_tables.h"

namespace pexora {

const pattern_rule pre_rules_1[] = {
    {"Q<XUFT>[ADG]", nullptr, 243},  // 682
    {"Q<XUSTFAOo>[NGa]", nullptr, 244},  // 683
    {"Q<XUSTAOo>[NGa]", nullptr, 245},  // 684
    {"Q<XUSTFAOo>[NGa]", nullptr, 246},  // 685
    {"Q<XUSTAOo>[NGa]", nullptr, 247},  // 686
    {"Q<XUSTAOo>[NGa]", nullptr, 248},  // 687
    {"Q<XBP>[VEhwueDG]", nullptr, 249},  // 688
    {nullptr, nullptr, 0},
};

static_assert(std::size(pre_rules_1) == 7 + 1);

}  // namespace pexora
