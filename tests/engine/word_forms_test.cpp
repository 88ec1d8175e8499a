// English word forms: each category's form from the base and its markers, the ending
// rules, the tails, the articles and prefixes, the doubling of a final consonant and the
// bound of the translation buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/generator/generator.h"
#include "tests/support/generator_fixture.h"

namespace pexora {
namespace {

using testing_support::generator_fixture;

constexpr uint32_t bit(int n) { return 1u << n; }

// One word to form: its categories, source, text and fields, and what it comes out as.
struct form_case {
  uint8_t cat;
  uint8_t scat;
  uint8_t ecat;
  const char* src;
  const char* text;
  uint8_t number;
  uint8_t tense;
  uint8_t person;
  void (*setup)(in_word*);
  const char* form;
};

void none(in_word*) {}

class WordForms : public generator_fixture {
 protected:
  WordForms() { Open(gen); }

  in_word* Formed(const form_case& c) {
    Boundary();
    in_word* w = Word(c.cat, c.text, c.src);
    w->scat = c.scat;
    w->ecat = c.ecat;
    w->number = c.number;
    w->tense = c.tense;
    w->person = c.person;
    c.setup(w);
    Boundary();
    gen.MakeWordForm(w);
    return w;
  }

  void Check(const form_case* cases, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      const form_case& c = cases[i];
      SCOPED_TRACE(std::string(c.text) + " -> " + c.form);
      clrtrans(q());
      EXPECT_EQ(Text(Formed(c)), c.form);
    }
  }

  CEnGener gen;
};

TEST_F(WordForms, ThirdPersonSingularOfAVerb) {
  // clang-format off
  const form_case cases[] = {
      {'V', 'V', 'V', "x", "try", 0, 0, 3, none, "tries"},
      {'V', 'V', 'V', "x", "play", 0, 0, 3, none, "plays"},
      {'V', 'V', 'V', "x", "wash", 0, 0, 3, none, "washes"},
      {'V', 'V', 'V', "x", "go", 0, 0, 3, none, "goes"},
      {'V', 'V', 'V', "x", "buzz", 0, 0, 3, none, "buzzes"},
      {'V', 'V', 'V', "x", "run", 0, 0, 3, none, "runs"},
      {'V', 'V', 'V', "x", "watch", 0, 0, 3, none, "watches"},
      {'V', 'V', 'V', "x", "this", 0, 0, 3, none, "this"},
      {'V', 'V', 'V', "x", "go1went2gone", 0, 0, 3, none, "goes"},  // the base before the markers
      {'V', 'V', 'V', "x", "give up", 0, 0, 3, none, "gives up"},    // the particle stays behind
      {'V', 'V', 'V', "x", "run", 1, 0, 3, none, "run"},            // plural
      {'V', 'V', 'V', "x", "run", 0, 0, 1, none, "run"},            // first person
      {'V', 'V', 'V', "x", "run", 0, 0, 3, [](in_word* w) { w->tf = 1; }, "run"},
      {'V', 'V', 'V', "x", "samba", 0, 0, 3, none, "samb"},  // a final "a" goes instead
      {'V', 'X', 'V', "x", "run", 0, 0, 3, none, "run"},     // an auxiliary keeps its text
      {'V', 'X', 'V', "X", "run", 0, 0, 3, none, "runs"},    // unless its source is capitalised
  };
  // clang-format on
  Check(cases, std::size(cases));
}

// The past of a regular verb gets "ed" (after a final "e" only "d"); an irregular verb's
// text, marked by its grammar, is its past form already.
TEST_F(WordForms, PastOfAVerb) {
  auto irregular = [](in_word* w) { w->egram.paradigm |= bit(14); };
  // clang-format off
  const form_case cases[] = {
      {'V', 'V', 'V', "x", "walk", 0, 1, 0, none, "walked"},
      {'V', 'V', 'V', "x", "like", 0, 1, 0, none, "liked"},
      {'V', 'V', 'V', "x", "try", 0, 1, 0, none, "tried"},
      {'V', 'V', 'V', "x", "play", 0, 1, 0, none, "played"},
      {'V', 'V', 'V', "x", "stop", 0, 1, 0, none, "stopped"},
      {'V', 'V', 'V', "x", "visit-", 0, 1, 0, none, "visited"},  // "-" keeps the consonant single
      {'V', 'V', 'V', "x", "bought", 0, 1, 0, none, "bought"},
      {'V', 'V', 'V', "x", "played", 0, 1, 0, none, "played"},
      {'V', 'V', 'V', "x", "went2gone", 0, 1, 0, irregular, "went"},
      {'V', 'V', 'V', "x", "walk", 0, 1, 0, [](in_word* w) { w->paradigm = -1; }, "walk"},
  };
  // clang-format on
  Check(cases, std::size(cases));
}

TEST_F(WordForms, ParticipleOfAnEWord) {
  // clang-format off
  const form_case cases[] = {
      {'E', 'V', 'V', "x", "stop", 0, 1, 0, none, "stopped"},
      {'E', 'V', 'V', "x", "travel", 0, 1, 0, none, "travelled"},
      {'E', 'V', 'V', "x", "cry", 0, 1, 0, none, "cried"},
      {'E', 'V', 'V', "x", "make", 0, 1, 0, none, "maked"},
      {'E', 'V', 'V', "x", "done", 0, 1, 0, none, "done"},
      // A text ending in "t" is kept, as it is for put, hurt and sent: visit stays visit.
      {'E', 'V', 'V', "x", "visit", 0, 1, 0, none, "visit"},
      {'E', 'V', 'V', "x", "go1went2gone", 0, 1, 0, none, "gone"},
      {'E', 'V', 'V', "x", "be1was22been", 0, 1, 0, none, "been"},  // "2" and a digit
      {'E', 'V', 'V', "X", "stop", 0, 1, 0, none, "stop"},          // a capitalised source
      {'E', 'V', 'V', "X", "go1went2gone", 0, 1, 0, none, "go"},
      {'e', 'e', 'V', "x", "walk", 0, 1, 0, none, "walked"},
      {'h', 'N', 'V', "x", "walk", 0, 1, 0, none, "walk"},  // neither its class nor "E"
  };
  // clang-format on
  Check(cases, std::size(cases));
}

TEST_F(WordForms, HavingBeforeAPerfectParticiple) {
  clrtrans(q());
  in_word* w = Formed({'E', 'V', 'V', "x", "go1went2gone", 0, 1, 0,
                       [](in_word* r) {
                         r->rgram.paradigm |= bit(13);
                         r->tf = 1;
                       },
                       "gone"});
  EXPECT_EQ(Text(w), "gone");
  EXPECT_STREQ(w->pref_tr, "having ");
}

TEST_F(WordForms, VerbFormsOfAvWord) {
  // clang-format off
  const form_case cases[] = {
      {'v', 'V', 'V', "x", "make", 0, 0, 0, none, "making"},
      {'v', 'V', 'V', "x", "see", 0, 0, 0, none, "seeing"},
      {'v', 'V', 'V', "x", "hoe", 0, 0, 0, none, "hoeing"},
      {'v', 'V', 'V', "x", "hit", 0, 0, 0, none, "hitting"},
      {'v', 'V', 'V', "x", "fill", 0, 0, 0, none, "filling"},
      {'v', 'V', 'V', "x", "rain", 0, 0, 0, none, "raining"},
      {'v', 'v', 'V', "x", "tie-", 0, 0, 0, none, "tieing"},
      {'v', 'N', 'V', "x", "walker", 0, 0, 0, [](in_word* w) { w->rgram.paradigm |= bit(13); }, "wal"},
      {'v', 'N', 'V', "x", "ab", 0, 0, 0, [](in_word* w) { w->rgram.paradigm |= bit(13); }, ""},
      {'v', 'x', 'V', "x", "1went2gone", 0, 1, 0, none, "went"},
      {'v', 'x', 'V', "x", "\\12went", 0, 1, 0, none, "went"},
      {'v', 'x', 'V', "x", "walk", 0, 1, 0, none, "walked"},
      {'v', 'x', 'V', "x", "go3goes", 0, 0, 3, none, "goes"},
      {'v', 'x', 'V', "x", "walk", 0, 0, 3, none, "walks"},
      {'v', 'x', 'V', "x", "walk", 0, 0, 3, [](in_word* w) { w->rgram.govern |= bit(2); }, "walk"},
  };
  // clang-format on
  Check(cases, std::size(cases));
}

TEST_F(WordForms, IngFormOfAGWord) {
  // clang-format off
  const form_case cases[] = {
      {'G', 'V', 'V', "x", "go", 0, 0, 0, none, "going"},
      {'G', 'G', 'V', "x", "run", 0, 0, 0, none, "running"},
      {'g', 'V', 'V', "x", "lie4lying", 0, 0, 0, none, "lying"},
      {'G', 'V', 'V', "walking", "walk", 0, 0, 0, none, "walk"},  // the source is an -ing form
      {'G', 'P', 'V', "x", "go", 0, 0, 0, none, "go"},
      {'G', 'V', 'V', "x", "go", 0, 1, 0, none, "go"},
      {'G', 'V', 'V', "x", "go", 0, 0, 0, [](in_word* w) { w->egram.paradigm |= bit(15); }, "go"},
      // Of any other class the -ing form too; "be" keeps its "e".
      {'G', 'N', 'V', "x", "be", 0, 0, 0, none, "being"},
      {'G', 'N', 'V', "x", "make", 0, 0, 0, none, "making"},
      {'G', 'N', 'V', "x", "stop", 0, 0, 0, none, "stopping"},
  };
  // clang-format on
  Check(cases, std::size(cases));
}

TEST_F(WordForms, PluralOfANoun) {
  auto plural_text = [](in_word* w) { w->egram.form |= bit(7); };
  // clang-format off
  const form_case cases[] = {
      {'N', 'N', 'N', "x", "city", 1, 0, 3, none, "cities"},
      {'N', 'N', 'N', "x", "box", 1, 0, 3, none, "boxes"},
      {'N', 'N', 'N', "x", "bus", 1, 0, 3, none, "buses"},
      {'N', 'N', 'N', "x", "church", 1, 0, 3, none, "churches"},
      {'N', 'N', 'N', "x", "cat", 1, 0, 3, none, "cats"},
      {'N', 'N', 'N', "x", "boy", 1, 0, 3, none, "boys"},
      {'n', 'n', 'N', "x", "cat", 1, 0, 3, none, "cats"},
      {'N', 'N', 'N', "x", "piece of cake", 1, 0, 3, none, "pieces of cake"},
      {'N', 'N', 'N', "x", "ice cream", 1, 0, 3, none, "ice creams"},
      {'N', 'N', 'N', "x", "man3men", 1, 0, 3, none, "men"},
      {'N', 'N', 'N', "x", "man3men of honour", 1, 0, 3, none, "men of honour"},
      {'N', 'N', 'N', "x", "cat", 2, 0, 3, none, "cats"},
      {'N', 'N', 'N', "x", "cat", 0, 0, 3, none, "cat"},
      {'N', 'N', 'N', "x", "man3men", 0, 0, 3, none, "man"},
      // A text written plural keeps its form, and its tail.
      {'N', 'N', 'N', "x", "trousers", 1, 0, 3, plural_text, "trousers"},
      {'N', 'N', 'N', "x", "trousers of wool", 1, 0, 3, plural_text, "trousers of wool"},
      {'N', 'N', 'N', "x", "people", 1, 0, 3, [](in_word* w) { w->egram.feat7 |= bit(26); }, "people"},
      {'N', 'N', 'N', "x", "cat", 1, 0, 3, [](in_word* w) { w->rgram.feat7 |= bit(26); }, "cat"},
      {'N', 'N', 'N', "x", "cat", 1, 0, 3, [](in_word* w) { w->rgram.paradigm |= bit(13); }, "cat"},
      {'N', 'N', 'N', "x", "house", 0, 0, 3, [](in_word* w) { w->mood = 3; }, "house to"},
  };
  // clang-format on
  Check(cases, std::size(cases));
}

TEST_F(WordForms, PluralOfAPastNounGivesTheNextWordFirstPerson) {
  Boundary();
  in_word* w = Word('N', "sheep");
  w->number = 1;
  w->tense = 1;
  in_word* next = Word('V', "go");
  Boundary();
  gen.MakeWordForm(w);
  EXPECT_EQ(Text(w), "sheep");
  EXPECT_EQ(next->person, 1);
}

TEST_F(WordForms, NounPrefixes) {
  Boundary();
  in_word* name = Word('N', "paris", "paris");
  name->egram.feat7 |= bit(18);
  in_word* defined = Word('N', "house");
  defined->tf = 2;
  in_word* joined = Word('N', "house");
  joined->link2 = 0xA1;
  copy_cut(joined->pref_tr, "boat");
  Boundary();
  for (in_word* w : {name, defined, joined}) gen.MakeWordForm(w);
  EXPECT_STREQ(name->src, "Paris");
  EXPECT_STREQ(defined->pref_tr, "the ");
  EXPECT_EQ(Text(joined), "houseboat");
  EXPECT_STREQ(joined->pref_tr, "");
}

// A plural noun whose E side gives its text as plural already (either bit) is written as
// it stands, without the joined prefix, the blank or "to" after it and "the"; other nouns,
// and one that is not plural or has its plural written out, take them.
TEST_F(WordForms, ANounPluralAlreadyTakesNoPrefixesOrArticle) {
  enum plural_by : uint8_t { not_plural, by_form, by_feat7 };
  struct {
    const char* text;
    plural_by by;
    uint8_t number;
    uint8_t tf;
    uint8_t mood;
    bool joined;  // link2 0xA1 with the prefix text "boat"
    const char* form;
    const char* prefix;  // pref_tr afterwards
  } cases[] = {
      {"dog", not_plural, 1, 2, 0, false, "dogs", "the "},
      {"dog", not_plural, 1, 0, 1, false, "dogs ", ""},
      {"dog", not_plural, 1, 0, 3, false, "dogs to", ""},
      {"dog", not_plural, 1, 0, 0, true, "dogsboat", ""},
      {"news", by_form, 1, 2, 0, false, "news", ""},
      {"news", by_form, 1, 0, 1, false, "news", ""},
      {"news", by_form, 1, 0, 3, false, "news", ""},
      {"news", by_form, 1, 0, 0, true, "news", "boat"},
      {"news of the day", by_form, 1, 2, 3, true, "news of the day", "boat"},
      {"people", by_feat7, 1, 2, 0, false, "people", ""},
      {"people", by_feat7, 1, 0, 3, false, "people", ""},
      {"people", by_feat7, 1, 0, 0, true, "people", "boat"},
      {"news", by_form, 0, 2, 3, false, "news to", "the "},
      {"louse3lice", by_form, 1, 2, 3, false, "lice to", "the "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " by " << int{c.by} << " number " << int{c.number} << " tf "
                                    << int{c.tf} << " mood " << int{c.mood} << " joined " << c.joined);
    clrtrans(q());
    Boundary();
    in_word* w = Word('N', c.text);
    w->number = c.number;
    w->tf = c.tf;
    w->mood = c.mood;
    if (c.by == by_form) w->egram.form |= bit(7);
    if (c.by == by_feat7) w->egram.feat7 |= bit(26);
    if (c.joined) {
      w->link2 = 0xA1;
      copy_cut(w->pref_tr, "boat");
    }
    Boundary();
    gen.MakeWordForm(w);
    EXPECT_EQ(Text(w), c.form);
    EXPECT_STREQ(w->pref_tr, c.prefix);
  }
}

TEST_F(WordForms, ComparisonOfAnAdjective) {
  auto comparable = [](in_word* w) { w->rgram.letter |= bit(3); };
  const form_case cases[] = {
      {'A', 'A', 'A', "x", "long", 0, 1, 0, comparable, "longer"},
      {'A', 'A', 'A', "x", "long", 0, 2, 0, comparable, "longest"},
      {'A', 'A', 'A', "x", "large", 0, 1, 0, comparable, "largeer"},
      {'A', 'A', 'A', "x", "long", 0, 0, 0, comparable, "long"},
      {'A', 'A', 'A', "x", "long", 0, 1, 0, none, "long"},
      {'A', 'V', 'A', "x", "interest", 0, 0, 0, none, "interesting"},
  };
  Check(cases, std::size(cases));
}

TEST_F(WordForms, Pronouns) {
  const form_case cases[] = {
      {'R', 'R', 'R', "x", "i", 1, 0, 0, none, "I"},
      {'R', 'R', 'R', "x", "they", 0, 0, 0, none, "they"},
      {'R', 'R', 'R', "x", "we", 1, 0, 0, none, "we"},
  };
  Check(cases, std::size(cases));
  for (const auto& [text, number] : {std::pair{"i", 0}, std::pair{"they", 1}, std::pair{"we", 0}}) {
    clrtrans(q());
    EXPECT_EQ(Formed({'R', 'R', 'R', "x", text, 1, 0, 0, none, ""})->number, number) << text;
  }
}

// The article follows the first letter of what is written for the next word.
TEST_F(WordForms, ArticlesFollowTheNextWord) {
  struct {
    const char* article;
    const char* next;  // its translation; null for the boundary
    uint8_t state;     // of the next word
    const char* form;
    uint8_t cat;  // the article's category afterwards
  } cases[] = {
      {"a", "idea", 3, "an", ' '},
      {"a", "apple", 3, "an", ' '},
      {"a", "tree", 3, "a", ' '},
      {"an", "tree", 3, "a", ' '},
      {"a", "Idea", 3, "an", ' '},
      {"a", nullptr, 0, "an", ' '},
      {"the", "idea", 3, "the", 'T'},
      // An untranslated word is written as its source ("big"), which then decides.
      {"a", "", 0, "a", ' '},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.article) + " " + (c.next != nullptr ? c.next : "*"));
    clrtrans(q());
    Boundary();
    in_word* article = Word('T', c.article);
    in_word* next = nullptr;
    if (c.next != nullptr) {
      next = Word('N', c.next, "big");
      next->state = c.state;
      next->number = 1;
    }
    Boundary();
    gen.MakeWordForm(article);
    EXPECT_EQ(Text(article), c.form);
    EXPECT_EQ(article->cat, c.cat);
    if (next != nullptr) {
      EXPECT_EQ(next->number, c.cat == ' ' ? 0 : 1);
    }
  }
}

TEST_F(WordForms, ATextAtTheBufferEndStaysInIt) {
  const std::string longest(kTrTextSize - 1, 'o');
  clrtrans(q());
  in_word* w = Formed({'N', 'N', 'N', "x", longest.c_str(), 1, 0, 3, none, ""});
  EXPECT_EQ(Text(w), longest);
  // The ending and the tail put back are cut where the buffer ends.
  const std::string base(kTrTextSize - 10, 'o');
  clrtrans(q());
  w = Formed({'N', 'N', 'N', "x", (base + " of xxxxx").c_str(), 1, 0, 3, none, ""});
  EXPECT_EQ(Text(w), base + "es of xxx");
}

TEST_F(WordForms, DoubleFinalConsonant) {
  struct {
    const char* text;
    const char* doubled;
  } cases[] = {
      {"stop", "stopp"},     {"hit", "hitt"},     {"beg", "begg"},
      {"travel", "travell"}, {"feel", "feell"},   {"rain", "rain"},
      {"look", "look"},      {"fill", "fill"},    {"consider", "consider"},
      {"prefer", "prefer"},  {"limit", "limit"},  {"deliver", "deliver"},
      {"fix", "fix"},        {"walk", "walk"},    {"up", "up"},
      {"l", "ll"},           {"visit", "visitt"}, {"", ""},
  };
  for (const auto& c : cases) {
    char text[16] = {};
    copy_cut(text, c.text);
    gen.DoubleFinalConsonant(text, static_cast<int16_t>(std::strlen(text)));
    EXPECT_STREQ(text, c.doubled) << c.text;
  }
}

// A category without forms keeps its text, but for the markers after its first digit.
TEST_F(WordForms, OtherCategoriesKeepTheirBase) {
  const form_case cases[] = {
      {'B', 'B', 'B', "x", "to", 0, 0, 0, none, "to"},
      {'X', 'X', 'X', "x", "is2been", 0, 0, 3, none, "is"},
      {'Q', 'Q', 'Q', "x", "what", 0, 0, 0, none, "what"},
  };
  Check(cases, std::size(cases));
}

// Of the z endings only "zz" takes "es": a single "z" takes "s", as the ending rule has it,
// in a plural and in the third person alike.
TEST_F(WordForms, OnlyADoubleZTakesEs) {
  // clang-format off
  const form_case cases[] = {
      {'N', 'N', 'N', "x", "fizz", 1, 0, 3, none, "fizzes"},
      {'N', 'N', 'N', "x", "waltz", 1, 0, 3, none, "waltzs"},
      {'V', 'V', 'V', "x", "fizz", 0, 0, 3, none, "fizzes"},
      {'V', 'V', 'V', "x", "waltz", 0, 0, 3, none, "waltzs"},
  };
  // clang-format on
  Check(cases, std::size(cases));
}

}  // namespace
}  // namespace pexora
