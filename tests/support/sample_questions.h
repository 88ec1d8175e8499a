// The questions about the words of the sample dictionary, with the exact answer text
// each gets on standard output, the pictures it shows, in order, and the sentence the
// program writes back after the answer. The sentence written back differs from the
// question where a rule of the parser rewrites it; the comment at the case names the
// row: the first table of rule pass A (rules_a_1) gives a noun coded as a person ("H") a
// capital (row 40), and the first table of the last pass (rules_b_1) drops the "is" of
// "is to" and a verb (row 7). At a case marked "noun setter" the look-up writes a noun
// with the name mark ("N") with a capital and one without it in lower case, whatever
// was typed.
#pragma once

namespace pexora::testing_support {

// Holds the expected results of whole question-and-answer runs as constant data, one row for each
// question. The rows are filled by position, so a new member belongs at the end with a default, or
// the existing rows would shift. A row with three values leaves the sentence null, which means
// that the question is expected back unchanged; a row may also spell out an identical sentence, as
// the one for "What is a Buddhist?" does. The table goes through places, things, people, words
// that are not nouns and verbs, with both "What" and "Where" forms for many nouns.
struct sample_question {
  // The text as typed, with its capitals and question mark. It also serves as the expected
  // sentence where that member is null, so editing a question there changes two expectations at
  // once. Case need not survive: "What is Buddhism?" is expected back as "What is buddhism?", and
  // so its row has to give the sentence.
  const char* question;
  // Spaces and line breaks count as much as the words, and the layout differs by kind of answer. A
  // noun's meaning ends in "\n \n", with a blank on the empty line, and a word with two meanings
  // repeats this: "What is iron?" expects "A metal.\n \nA metallic element.\n \n". Answers for
  // words that are not nouns start with a line break and are indented. Even similar answers
  // differ: "\nPerhaps at work.\n" has no leading blank, "\n Perhaps at home.\n" has one. An empty
  // string expects no answer text, as for "Where is a town?". Tidying a literal changes what the
  // row expects.
  const char* out;
  // An empty string means that no picture is expected. A repeated name stands for a repeated
  // showing: "Where is Sofia?" lists "europe europe". The number of names does not follow from the
  // number of meanings in the answer: "What is a viewer?" has two meanings and the two names "see
  // human", while "What is a cherry?" has two meanings and the single name "tree", and "What is
  // iron?" has two and no name.
  const char* pictures;  // picture names, blank-separated
  // The generated sentence when it is not the question as typed.
  const char* sentence = nullptr;
};

// clang-format off
inline constexpr sample_question sample_questions[] = {
    // 244, first part.
    {"What is harm?", "Means damage.\n \n", ""},
    {"What is growth?", "Means increase.\n \n", "increase"},
    // rules_a_1, row 40
    {"What is a viewer?", "Means spectator.\n \nA human being.\n \n", "see human", "What is a Viewer?"},
    // 244, second part.
    {"What is sight?", "Means seeing.\n \n", "see"},
    {"What is a payment?", "Means payment.\n \n", "money"},
    {"What is speech?", "Means speaking.\n \n", "speak"},
    {"What is production?", "Means creation.\n \n", "worker"},
    {"What is an acquisition?", "Means obtaining.\n \n", ""},
    {"What is Buddhism?", "Means a doctrine.\n \n", "", "What is buddhism?"},  // noun setter
    {"What is a chair?", "Means furniture.\n \n", "furniture room"},
    {"What is an idea?", "Means a thought.\n \n", "think"},
    {"What is a meal?", "Means eating.\n \n", "eat"},
    {"What is a novel?", "Means a book.\n \n", "book"},
    {"What is wheat?", "Means seed or grain.\n \n", "seeds"},
    {"What is a violin?", "Means musical instrument.\n \n", "musinst"},
    {"What is a treaty?", "Means an agreement.\n \n", "agree"},
    {"What is an exodus?", "Means departure.\n \n", "walk"},
    {"What is a punch?", "Means a hit.\n \n", ""},
    {"What is the finish?", "Means an end.\n \n", "end"},
    {"What is a company?", "Means an organization.\n \n", ""},
    {"What is a release?", "Means freeing.\n \n", ""},
    {"What is physics?", "Means a science.\n \n", "science"},
    {"What is an assembly?", "Means gathering.\n \n", ""},
    {"What is a noise?", "Means a kind of sound.\n \n", "sound"},
    {"What is laundry?", "Means cleaning.\n \n", "clean"},
    {"What is a capture?", "Means taking.\n \n", ""},
    {"What is a reduction?", "Means decrease.\n \n", "decrease"},
    // Places.
    {"What is Tokyo?", "A town.\n \n", "town"},
    {"Where is Tokyo?", "\n  Tokyo is in Asia.\n", "asia"},
    {"Where is Paris?", "\n  Paris is in Europe.\n", "europe"},
    {"Where is Chicago?", "\n  Chicago is in America.\n", "america"},
    {"Where is Cairo?", "\n  Cairo is in Africa.\n", "africa"},
    {"Where is Sydney?", "\n  Sydney is in Australia.\n", "australia"},
    {"What is Sofia?", "A town.\n \n", "town"},
    {"Where is Sofia?", "\n  Sofia is in Europe.\n\n In Bulgaria\n.\n", "europe europe"},
    {"What is France?", "A country.\n \n", ""},
    {"Where is France?", "\n  France is in Europe.\n", "europe"},
    {"What is a town?", "A town.\n \n", "town", "What is a Town?"},  // noun setter
    {"Where is a town?", "", "", "Where is a Town?"},  // noun setter
    {"What is John?", "A name.\n \n", ""},
    {"What is Africa?", "A continent.\n \nA name.\n \n", ""},
    {"What is English?", "A language.\n \n", ""},
    {"What is January?", "A month.\n \n", "calendar"},
    // Where things are.
    {"What is a coat?", "A clothes.\n \n", ""},
    {"Where is a coat?", "\nPerhaps in the wardrobe.\n", ""},
    {"What is a house?", "A building.\n \n", "building"},
    {"Where is a house?", "\nPerhaps in the populated area.\n", "town"},
    {"What is a worker?", "A worker.\n \n", "worker", "What is a Worker?"},  // rules_a_1, row 40
    {"Where is a worker?", "\nPerhaps at work.\n", "worker", "Where is a Worker?"},  // rules_a_1, row 40
    {"What is a criminal?", "A human being, a criminal.\n \n", "criminal", "What is a Criminal?"},  // rules_a_1, row 40
    {"Where is a criminal?", "\nPerhaps in prison.\n", "prison", "Where is a Criminal?"},  // rules_a_1, row 40
    {"What is a killer?", "A human being, a killer.\n \n", "killer", "What is a Killer?"},  // rules_a_1, row 40
    {"Where is a killer?", "\nPerhaps in prison.\n", "prison", "Where is a Killer?"},  // rules_a_1, row 40
    {"What is a dog?", "A living being.\n \n", "animal"},
    {"Where is a dog?", "\nPerhaps in its natural habitat.\n", "vegetation"},
    {"What is a bee?", "An insect.\n \n", "insect"},
    {"Where is a bee?", "\nPerhaps in its natural habitat.\n", "vegetation"},
    {"What is a bird?", "A bird.\n \n", ""},
    {"Where is a bird?", "\nPerhaps in its natural habitat.\n", "vegetation"},
    {"What is a physicist?", "A scientist.\n \n", "scientist", "What is a Physicist?"},  // rules_a_1, row 40
    {"Where is a physicist?", "\nPerhaps at the University.\n", "town", "Where is a Physicist?"},  // rules_a_1, row 40
    {"What is a priest?", "A human being.\n \n", "human", "What is a Priest?"},  // rules_a_1, row 40
    {"Where is a priest?", "\nPerhaps in the church.\n", "town", "Where is a Priest?"},  // rules_a_1, row 40
    {"What is a violinist?", "A musician.\n \n", "musician", "What is a Violinist?"},  // rules_a_1, row 40
    // rules_a_1, row 40
    {"Where is a violinist?", "\nPerhaps on a performance tour with the orchestra.\n", "band", "Where is a Violinist?"},
    {"What is a soldier?", "A soldier.\n \n", "soldier", "What is a Soldier?"},  // rules_a_1, row 40
    {"Where is a soldier?", "\nPerhaps in the army.\n", "parade", "Where is a Soldier?"},  // rules_a_1, row 40
    {"What is a man?", "A male human being.\n \n", "male", "What is a Man?"},  // rules_a_1, row 40
    {"Where is a man?", "\n Perhaps at home.\n", "building", "Where is a Man?"},  // rules_a_1, row 40
    {"What is a woman?", "A female human being.\n \n", "female", "What is a Woman?"},  // rules_a_1, row 40
    {"Where is a woman?", "\n Perhaps at home.\n", "building", "Where is a Woman?"},  // rules_a_1, row 40
    {"What is a salmon?", "A fish.\n \n", "fish"},
    {"Where is a salmon?", "\nPerhaps on the dinner table.\n", "eat"},
    {"What is a fish?", "A fish.\n \n", "fish"},
    {"Where is a fish?", "\nPerhaps in the water.\n", "angler"},
    {"What is a car?", "A vehicle.\n \n", "vehicle"},
    {"Where is a car?", "\nPerhaps parked in the garage.\n", "vehicle"},
    {"What is a ship?", "A boat.\n \n", "boat"},
    {"Where is a ship?", "\nPerhaps at sea.\n", "ship"},
    {"Where is a chair?", "\nPerhaps in the room.\n", "room"},
    {"What is a kitchen?", "A room.\n \n", ""},
    {"Where is a kitchen?", "\nPerhaps in the building.\n", "building"},
    {"Where is a novel?", "\nPerhaps in the library.\n", "town"},
    {"What is a ring?", "A jewellery.\n \n", "jewellery"},
    {"Where is a ring?", "\nPerhaps in the jewellery box.\n", "jewellery"},
    {"What is a star?", "A celestial body.\n \n", ""},
    {"Where is a star?", "\nIn the sky.\n", "star1"},
    {"What is money?", "A money.\n \n", ""},
    {"Where is money?", "\nPerhaps in the bank.\n", "town"},
    {"What is a cherry?", "A fruit.\n \nA tree.\n \n", "tree"},
    {"Where is a cherry?", "\nPerhaps in the orchard.\n", "vegetation"},
    {"What is a tree?", "A tree.\n \n", "tree"},
    {"Where is a tree?", "\nPerhaps in the forest.\n", "vegetation"},
    {"What is grass?", "A vegetation.\n \n", "vegetation"},
    {"Where is grass?", "\nPerhaps in the field.\n", "vegetation"},
    {"What is bread?", "A food.\n \n", "food"},
    {"Where is bread?", "\nPerhaps on the dinner table.\n", "eat"},
    {"What is milk?", "A drink.\n \n", "drink"},
    {"Where is milk?", "\nPerhaps on the dinner table.\n", "eat"},
    {"What is a thing?", "I don't know.\n \n", ""},
    {"Where is a thing?", "\n I don't know where it can be.\n", ""},
    // Kinds of things.
    {"What is flu?", "A disease.\n \n", ""},
    {"Where is flu?", "\n I don't know where it can be.\n", ""},
    {"What is a regiment?", "A group of army people.\n \n", "parade"},
    {"What is a crowd?", "A group of people.\n \n", "crowd"},
    {"What is quartz?", "A mineral.\n \n", ""},
    {"What is a thermometer?", "A measuring instrument.\n \n", "gauge"},
    {"What is a ballad?", "A song.\n \n", ""},
    {"What is a hammer?", "A tool.\n \n", ""},
    {"What is chess?", "A game.\n \n", ""},
    {"What is a machine?", "An apparatus.\n \n", ""},
    {"What is an acid?", "A chemical substance.\n \n", ""},
    {"What is an apple?", "A fruit.\n \n", ""},
    {"What is cotton?", "A kind of fabric.\n \n", ""},
    {"What is christmas?", "A holiday.\n \n", "holiday"},
    {"What is a motion?", "A movement.\n \n", ""},
    {"What is a box?", "A container.\n \n", ""},
    {"What is a diamond?", "A precious stone.\n \n", "jem"},
    {"What is oxygen?", "A gaseous substance.\n \n", ""},
    {"What is assistance?", "Help.\n \n", "help"},
    {"What is iron?", "A metal.\n \nA metallic element.\n \n", ""},
    {"What is steel?", "A metal.\n \n", ""},
    {"What is a letter?", "A written material.\n \n", ""},
    {"What is a highway?", "A road.\n \n", "road"},
    {"What is a ghost?", "A supernatural being.\n \n", "deity"},
    {"What is velocity?", "A speed.\n \n", ""},
    {"What is a volcano?", "A mountain.\n \n", "mountain"},
    {"What is a noun?", "A linguistic term.\n \n", ""},
    {"What is an atoll?", "An island.\n \n", "island"},
    {"What is wealth?", "Richness.\n \n", ""},
    {"What is destitution?", "Poverty.\n \n", ""},
    {"What is water?", "A liquid substance.\n \n", ""},
    // Beings, things and ideas.
    {"What is football?", "A kind of sport.\n \n", "sport"},
    {"What is an athlete?", "A sports person.\n \n", "sportsman", "What is an Athlete?"},  // rules_a_1, row 40
    {"What is hydrogen?", "A gaseous substance.\n \nAn element.\n \n", ""},
    {"What is a hand?", "Part of a body.\n \n", "body"},
    {"What is an assault?", "An attack.\n \n", ""},
    {"What is a sword?", "A weapon.\n \n", "weapon"},
    {"What is a murder?", "A killing.\n \n", "kill"},
    {"What is an hour?", "Denotes time.\n \n", "clock"},
    {"What is theft?", "Denotes crime.\n \n", "crime"},
    {"What is a falsehood?", "A lie.\n \n", ""},
    {"What is a door?", "An entrance.\n \n", "entrance"},
    {"What is a province?", "A region.\n \n", ""},
    {"What is a metre?", "A measurement.\n \n", "meter"},
    {"What is aspirin?", "A medicament.\n \n", "drug"},
    {"What is a wish?", "A desire.\n \n", ""},
    // People.
    {"What is a brother?", "Male, next of kin.\n \n", "relative", "What is a Brother?"},  // rules_a_1, row 40
    {"What is a king?", "A male chief.\n \n", "chief", "What is a King?"},  // rules_a_1, row 40
    {"What is a sister?", "Female, next of kin.\n \n", "femrel", "What is a Sister?"},  // rules_a_1, row 40
    {"What is a leader?", "A chief.\n \n", "chief", "What is a Leader?"},  // rules_a_1, row 40
    {"What is a German?", "A nationality and a language.\n \n", ""},
    {"What is an attacker?", "An aggressor.\n \n", "aggressor", "What is an Attacker?"},  // rules_a_1, row 40
    {"What is a Buddhist?", "A follower of a doctrine.\n \n", ""},
    {"What is a cousin?", "Next of kin.\n \n", "relative", "What is a Cousin?"},  // rules_a_1, row 40
    {"What is a millionaire?", "A rich person.\n \n", "rich", "What is a Millionaire?"},  // rules_a_1, row 40
    {"What is a beggar?", "A poor person.\n \n", "poor", "What is a Beggar?"},  // rules_a_1, row 40
    {"What is a person?", "A human being.\n \n", "human", "What is a Person?"},  // rules_a_1, row 40
    // Words that are not nouns.
    {"What is harmful?", "\n  harmful means damage.\n", ""},
    {"What is growing?", "\n  growing means increase.\n", "increase"},
    {"What is round?", "\n  round means shape.\n", ""},
    {"What is oral?", "\n  oral means speaking.\n", "speak"},
    {"What is shrinking?", "\n  shrinking means decrease.\n", "decrease"},
    {"What is wealthy?", "\n  wealthy means rich.\n", "rich"},
    {"What is fast?", "\n  fast means speedy.\n", ""},
    {"What is helpful?", "\n  helpful means help.\n", ""},
    {"What is gratis?", "\n  gratis means free.\n", ""},
    {"What is final?", "\n  final means end.\n", "end"},
    {"What is metric?", "\n  metric expresses measurement.\n", "meter"},
    {"What is attacking?", "\n  attacking means aggressive.\n", "attack"},
    {"What is needy?", "\n  needy means poor.\n", "poor"},
    {"What is loud?", "\n  loud means noisy.\n", "sound"},
    {"What is tidy?", "\n  tidy means clean.\n", "clean"},
    {"What is eager?", "\n  eager means desirious.\n", ""},
    {"What is thoughtful?", "\n  thoughtful means thinking.\n", "think"},
    {"What is obscure?", "\n The meaning of obscure is unknown to me.\n", ""},
    // Verbs.
    {"What is to injure?", "Means to damage.\n \n", "", "What to injure?"},  // rules_b_1, row 7
    {"What is to grow?", "Means to increase.\n \n", "increase", "What to grow?"},  // rules_b_1, row 7
    {"What is to walk?", "Means to move.\n \n", "walk", "What to walk?"},  // rules_b_1, row 7
    {"What is to build?", "Means to make.\n \n", "worker", "What to build?"},  // rules_b_1, row 7
    {"What is to talk?", "Means to speak.\n \n", "speak", "What to talk?"},  // rules_b_1, row 7
    {"What is to obtain?", "Means to get.\n \n", "", "What to obtain?"},  // rules_b_1, row 7
    {"What is to shrink?", "Means to decrease.\n \n", "decrease", "What to shrink?"},  // rules_b_1, row 7
    {"What is to enrich?", "Means to make rich.\n \n", "rich", "What to enrich?"},  // rules_b_1, row 7
    {"What is to watch?", "Means to see.\n \n", "see", "What to watch?"},  // rules_b_1, row 7
    {"What is to accelerate?", "Means to speed up.\n \n", "", "What to accelerate?"},  // rules_b_1, row 7
    {"What is to depart?", "Means to leave.\n \n", "walk", "What to depart?"},  // rules_b_1, row 7
    {"What is to sip?", "Means to drink.\n \n", "drink", "What to sip?"},  // rules_b_1, row 7
    {"What is to strike?", "Means to hit.\n \n", "", "What to strike?"},  // rules_b_1, row 7
    {"What is to collect?", "Means to gather.\n \n", "", "What to collect?"},  // rules_b_1, row 7
    {"What is to terminate?", "Means to end.\n \n", "end", "What to terminate?"},  // rules_b_1, row 7
    {"What is to liberate?", "Means to free.\n \n", "", "What to liberate?"},  // rules_b_1, row 7
    {"What is to shout?", "Means to make noise.\n \n", "sound", "What to shout?"},  // rules_b_1, row 7
    {"What is to want?", "Means to desire.\n \n", "", "What to want?"},  // rules_b_1, row 7
    {"What is to slay?", "Means to kill.\n \n", "kill", "What to slay?"},  // rules_b_1, row 7
    {"What is to assist?", "Means to help.\n \n", "help", "What to assist?"},  // rules_b_1, row 7
    {"What is to grab?", "Means to take.\n \n", "", "What to grab?"},  // rules_b_1, row 7
    {"What is to dine?", "Means to eat.\n \n", "eat", "What to dine?"},  // rules_b_1, row 7
    {"What is to consent?", "Means to agree.\n \n", "agree", "What to consent?"},  // rules_b_1, row 7
    {"What is to ponder?", "Means to think.\n \n", "think", "What to ponder?"},  // rules_b_1, row 7
    {"What is to assail?", "Means to attack.\n \n", "attack", "What to assail?"},  // rules_b_1, row 7
    {"What is to impoverish?", "Means to make poor.\n \n", "poor", "What to impoverish?"},  // rules_b_1, row 7
    {"What is to reimburse?", "Means to pay.\n \n", "money", "What to reimburse?"},  // rules_b_1, row 7
    // rules_b_1, row 7
    {"What is to procrastinate?", "\n The meaning of procrastinate is unknown to me.\n", "", "What to procrastinate?"},
};
// clang-format on

}  // namespace pexora::testing_support
