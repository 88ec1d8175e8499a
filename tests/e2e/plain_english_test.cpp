// Ordinary English sentences over the sample dictionary's words, through the program: what
// it writes back for each, an answer first where the question has one. A sentence comes
// back as typed, but where a rule changes it whatever codes its words get; the comment at
// such a case says which:
// - person capital: rules_a_1 row 40 writes a noun with E1.10 with a capital, and the
//   person nouns need E1.10, which the answers read ("A male human being.");
// - name capital: the look-up's noun setter writes a name with a capital, and "town" needs
//   the name mark for its answer "A town.";
// - person of the verb: rules_a_1 row 43 (after "he") and rules_b_2 row 75 (after a noun)
//   give the verb after "does" its subject's person.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_program.h"

namespace pexora {
namespace {

using testing_support::program_run;
using testing_support::run_program;
using testing_support::temp_dir;

const std::string kProgram = PEXORA_BINARY;

struct written_back {
  const char* typed;
  const char* written;  // the answer, when there is one, and the sentence written back
};

// clang-format off
const written_back kSentences[] = {
    // Statements in the present: singular and plural subjects, the third person, articles.
    {"The man walks home.", "The Man walks home.\n"},  // person capital
    {"The men walk home.", "The men walk home.\n"},
    {"The dog sees the cat.", "The dog sees the cat.\n"},
    {"The dogs see the cats.", "The dogs see the cats.\n"},
    {"He sees the dog.", "He sees the dog.\n"},
    {"She sees the tree.", "She sees the tree.\n"},
    {"It grows.", "It grows.\n"},
    {"The tree grows.", "The tree grows.\n"},
    {"The trees grow.", "The trees grow.\n"},
    {"I see the house.", "I see the house.\n"},
    {"You see the house.", "You see the house.\n"},
    {"We see the houses.", "We see the houses.\n"},
    {"They see the houses.", "They see the houses.\n"},
    {"The king has a dog.", "The King has a dog.\n"},  // person capital
    {"The woman has a car.", "The Woman has a car.\n"},  // person capital
    {"The children play.", "The children play.\n"},
    {"The child plays.", "The child plays.\n"},
    {"He plays.", "He plays.\n"},
    {"They play.", "They play.\n"},
    {"The man talks.", "The Man talks.\n"},  // person capital
    {"The woman watches the bird.", "The Woman watches the bird.\n"},  // person capital
    {"We want bread.", "We want bread.\n"},
    {"He wants milk.", "He wants milk.\n"},
    {"The dog wants water.", "The dog wants water.\n"},
    {"The king builds a house.", "The King builds a house.\n"},  // person capital
    {"They build a ship.", "They build a ship.\n"},
    {"I have a dog.", "I have a dog.\n"},
    {"You have a cat.", "You have a cat.\n"},
    {"She has an apple.", "She has an apple.\n"},
    {"We have money.", "We have money.\n"},
    // The past.
    {"The man walked home.", "The Man walked home.\n"},  // person capital
    {"The dog saw the cat.", "The dog saw the cat.\n"},
    {"He saw the tree.", "He saw the tree.\n"},
    {"They went home.", "They went home.\n"},
    {"She went home.", "She went home.\n"},
    {"The children played.", "The children played.\n"},
    {"The king fell.", "The King fell.\n"},  // person capital
    {"I saw the town.", "I saw the Town.\n"},  // name capital
    {"We played.", "We played.\n"},
    {"The woman walked.", "The Woman walked.\n"},  // person capital
    // The perfect with "have" and "has".
    {"I have seen the dog.", "I have seen the dog.\n"},
    {"A man has fallen.", "A Man has fallen.\n"},  // person capital
    {"The king has fallen.", "The King has fallen.\n"},  // person capital
    {"She has seen the town.", "She has seen the Town.\n"},  // name capital
    {"We have seen the city.", "We have seen the city.\n"},
    {"They have played.", "They have played.\n"},
    {"He has walked home.", "He has walked home.\n"},
    {"The dogs have seen the cats.", "The dogs have seen the cats.\n"},
    {"You have seen the ship.", "You have seen the ship.\n"},
    {"The child has played.", "The child has played.\n"},
    // Negation with "do" and "does not".
    {"The dog does not have a house.", "The dog does not have a house.\n"},
    {"He does not go home.", "He does not go home.\n"},
    {"I do not see the dog.", "I do not see the dog.\n"},
    {"We do not play.", "We do not play.\n"},
    {"She does not want milk.", "She does not want milk.\n"},
    {"They do not see the tree.", "They do not see the tree.\n"},
    {"The man does not walk.", "The Man does not walk.\n"},  // person capital
    {"The children do not play.", "The children do not play.\n"},
    {"It does not grow.", "It does not grow.\n"},
    {"You do not have a car.", "You do not have a car.\n"},
    // Questions.
    {"Where is the dog?", "\nPerhaps in its natural habitat.\nWhere is the dog?\n"},
    {"Does he see the dog?", "Does he sees the dog?\n"},  // person of the verb
    {"Do you have a car?", "Do you have a car?\n"},
    {"Is the house big?", "Is the house big?\n"},
    {"Is the man in the town?", "Is the Man in the Town?\n"},  // person capital, name capital
    {"Where is the king?", "\n Perhaps at home.\nWhere is the King?\n"},  // person capital
    {"Do they play?", "Do they play?\n"},
    {"Does the dog want water?", "Does the dog wants water?\n"},  // person of the verb
    // Adjectives, prepositions and articles.
    {"The house is big.", "The house is big.\n"},
    {"The tree is small.", "The tree is small.\n"},
    {"A big dog sees a small cat.", "A big dog sees a small cat.\n"},
    {"The small child plays.", "The small child plays.\n"},
    {"The big houses are round.", "The big houses are round.\n"},
    {"The man is in the town.", "The Man is in the Town.\n"},  // person capital, name capital
    {"The bird is in the tree.", "The bird is in the tree.\n"},
    {"The fish is in the water.", "The fish is in the water.\n"},
    {"An apple is round.", "An apple is round.\n"},
    {"The car is fast.", "The car is fast.\n"},
    {"The dog is loud.", "The dog is loud.\n"},
    {"The kitchen is tidy.", "The kitchen is tidy.\n"},
    {"He goes to the town.", "He goes to the Town.\n"},  // name capital
    {"She goes to the city.", "She goes to the city.\n"},
    {"They walk to the house.", "They walk to the house.\n"},
    {"The king is wealthy.", "The King is wealthy.\n"},  // person capital
    {"The woman is helpful.", "The Woman is helpful.\n"},  // person capital
    {"The children see an apple.", "The children see an apple.\n"},
    {"The cats play.", "The cats play.\n"},
    {"A woman has a ship.", "A Woman has a ship.\n"},  // person capital
    {"The soldier has a sword.", "The Soldier has a sword.\n"},  // person capital
    {"The priest has a ring.", "The Priest has a ring.\n"},  // person capital
    {"The worker builds a box.", "The Worker builds a box.\n"},  // person capital
    {"The boxes are big.", "The boxes are big.\n"},
    {"The cities are big.", "The cities are big.\n"},
    {"The apples are small.", "The apples are small.\n"},
    {"The man has a big house.", "The Man has a big house.\n"},  // person capital
    {"The dog is in the house.", "The dog is in the house.\n"},
    {"We walk to the town.", "We walk to the Town.\n"},  // name capital
    {"The king sees a bird.", "The King sees a bird.\n"},  // person capital
    {"She plays in the house.", "She plays in the house.\n"},
    {"The men have a ship.", "The men have a ship.\n"},
};
// clang-format on

// All the sentences in one run, each on a line of its own: the output is their answers
// and sentences, in order.
TEST(PlainEnglishEndToEnd, OrdinarySentencesComeBackAsTyped) {
  temp_dir dir;
  std::string input;
  for (const written_back& s : kSentences) input += std::string(s.typed) + "\n";
  program_run run = run_program(kProgram, {"-SE-"}, input, dir.path());
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  std::size_t at = 0;
  for (const written_back& s : kSentences) {
    const std::string expected = s.written;
    EXPECT_EQ(run.out.substr(at, expected.size()), expected) << s.typed;
    at += expected.size();
  }
  EXPECT_EQ(at, run.out.size());
}

}  // namespace
}  // namespace pexora
