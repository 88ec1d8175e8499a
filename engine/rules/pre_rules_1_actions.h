// The cases of the first pre-rule table that have files of their own, listed in its one
// table of cases with its general actions: the word senses (numbers 138 to 181) and the
// answers to questions (243 to 249).
#pragma once
#include "engine/parser/rule_loop.h"

namespace pexora {

namespace word_senses {
// A verb takes the translation its object's kind asks for (numbers 138 to 171).
rule_resume verb_sense(const rule_match& m);
// A word takes another class by the kind of the noun beside it,
rule_resume attractive_by_its_noun(const rule_match& m);
rule_resume baste_an_animate(const rule_match& m);
rule_resume baste_a_fabric(const rule_match& m);
rule_resume bear_a_person(const rule_match& m);
// or, past a gate on the word before it, by its own text.
rule_resume bloated_after_food(const rule_match& m);
rule_resume purl_after_drink(const rule_match& m);
rule_resume pansy_after_person(const rule_match& m);
rule_resume tope_after_person(const rule_match& m);
// A noun or a preposition takes another translation by the person beside it;
rule_resume career_of_a_person(const rule_match& m);
rule_resume married_to_a_person(const rule_match& m);
// so does a relative word, by its noun,
rule_resume relative_whose(const rule_match& m);
rule_resume relative_who(const rule_match& m);
rule_resume relative_that(const rule_match& m);
// and "since" before a number of years.
rule_resume since_years(const rule_match& m);
rule_resume since_the_last_years(const rule_match& m);
}  // namespace word_senses

namespace question_answers {
// w[s] is the question word and w[e] the word asked about; the answers go to standard
// output. "What" asks what a word, a noun or a verb means, what kind of thing a noun is
// or what it is;
rule_resume what_word_means(const rule_match& m);
rule_resume what_noun_means(const rule_match& m);
rule_resume what_kind_of_thing(const rule_match& m);
rule_resume what_noun_is(const rule_match& m);
rule_resume what_verb_means(const rule_match& m);
// "where" where a noun is.
rule_resume where_noun_is(const rule_match& m);
}  // namespace question_answers

}  // namespace pexora
