// The generator's driver and its variant choice: the variant of the word's class, the
// variant array and its flags, labels, the in-place choice, the words the driver leaves
// alone, and the final pass that drops the deleted words and forms the rest.
#include "engine/generator/generator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kernel/labels.h"
#include "tests/support/generator_fixture.h"
#include "tests/support/queue_checks.h"

namespace pexora {
namespace {

using testing_support::generator_fixture;
using testing_support::Sound;

class Generator : public generator_fixture {
 protected:
  Generator() { Open(gen); }

  // w alone in a sentence, its variant chosen.
  in_word* Chosen(uint8_t cat, const char* translation) {
    clrtrans(q());
    Boundary();
    in_word* w = Word(cat, translation);
    Boundary();
    gen.alt_marks = std::strpbrk(translation, "{;") != nullptr ? 1 : 0;
    EXPECT_EQ(gen.ChooseVariant(w, 0), 1);
    return w;
  }

  CEnGener gen;
};

TEST_F(Generator, ConstructionAndOpening) {
  CEnGener fresh;
  EXPECT_STREQ(fresh.lang, "EN");
  EXPECT_STREQ(fresh.cls, " .");
  EXPECT_EQ(fresh.alt_marks, 0);
  EXPECT_EQ(fresh.opened, 0);
  EXPECT_STREQ(fresh.dbl, "");
  CGener none(nullptr);
  EXPECT_STREQ(none.lang, "");
  CGener cut("ENGLISH");
  EXPECT_STREQ(cut.lang, "ENGL");
  EXPECT_EQ(fresh.OpenGener(nullptr), 0);
  EXPECT_EQ(fresh.OpenGener(&app), 1);
  EXPECT_EQ(fresh.que, q());
  fresh.CloseGener();
  EXPECT_EQ(fresh.opened, 0);
  // The base's language steps do nothing.
  in_word* w = Word('N', "city");
  w->number = 1;
  none.MakeWordForm(w);
  EXPECT_EQ(none.InflectAlternatives(), 0);
  EXPECT_EQ(none.ChooseSense(w, 0), 0);
  EXPECT_EQ(none.ChooseVariant(w, 0), 0);
  EXPECT_EQ(Text(w), "city");
  EXPECT_EQ(gen.InflectAlternatives(), 1);
}

struct variant_case {
  uint8_t cat;
  const char* translation;
  const char* chosen;
  int variant;
  uint8_t wflags;
};

TEST_F(Generator, TheVariantOfTheWordsClass) {
  // clang-format off
  const variant_case cases[] = {
      {'V', "Nfood;Veat", "eat", 1, 0},
      {'N', "Nfood;Veat", "food", 0, 0},
      {'A', "Nfood;Veat", "food", 0, 1},            // none of its class: the first
      {'V', "walk", "walk", 0, 1},                  // no class letter at all
      {'V', "Vgo;", "go", 0, 0},                    // a closing ";" goes
      {'V', "Vgo+Nway", "go", 0, 0},                // and a "+"
      {'N', "N.way/path", "way/path", 0, 0},
      {'V', "Nfood\\Veat", "food", 0, 1},           // a backslash ends the list
      {'V', "Nway{Vgo}Vwalk", "walk", 1, 0},        // groups are passed whole
      {'V', "Nway[Vx]Vwalk", "walk", 1, 0},
      {'E', "Nway;Vgo", "go", 1, 0},                // participles take the verb's
      {'e', "Nway;Vgo", "go", 1, 0},
      {'G', "Vgo;Ggoing", "going", 1, 0},           // a word with a "G" variant keeps it
      {'G', "Nway;Vgo", "go", 1, 0},                // one without is treated as a verb
      {'F', "Vgo;Fgone", "gone", 1, 0},
      {'F', "Nway;Vgo", "go", 1, 0},
      {'V', "WVlook Pafter/Nlook", "look Pafter", 0, 2},
      {'V', "Nlook;Vgo Wgo Pup/Nx", "go Wgo Pup", 1, 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.translation);
    in_word* w = Chosen(c.cat, c.translation);
    EXPECT_EQ(Text(w), c.chosen);
    EXPECT_EQ(w->tr_cur, w->tr_text);
    EXPECT_EQ(w->variant, c.variant);
    EXPECT_EQ(w->wflags, c.wflags);
  }
}

TEST_F(Generator, TheVariantArray) {
  in_word* w = Chosen('V', "Nfood;V.ab)eat\\Atasty");
  ASSERT_NE(w->variants, nullptr);
  EXPECT_EQ(w->variants[0].present, 1);
  EXPECT_EQ(w->variants[0].cls, 'N');
  EXPECT_STREQ(w->variants[0].text, "food");
  EXPECT_EQ(w->variants[1].cls, 'V');
  EXPECT_STREQ(w->variants[1].text, "ab)eat");  // the labels stay with the text
  EXPECT_EQ(w->variants[2].present, 0);
  EXPECT_EQ(w->variants[2].text, nullptr);
  EXPECT_EQ(w->variants[kVariantTexts].present, 0);
  EXPECT_EQ(Text(w), "ab)eat");
  // Eleven variants: the tenth is the last one kept.
  std::string many;
  for (char c = 'A'; c <= 'K'; ++c) many += std::string(1, c) + static_cast<char>(c + 32);
  w = Chosen('K', many.c_str());
  EXPECT_STREQ(w->variants[9].text, "j");
  EXPECT_EQ(w->variants[kVariantTexts].text, nullptr);
  EXPECT_EQ(w->wflags, 1);
  EXPECT_EQ(Text(w), "a");
}

TEST_F(Generator, LabelsOfTheChosenVariant) {
  in_word* w = Chosen('V', "Vab)go;cd)walk;run");
  EXPECT_EQ(w->has_alts, 1);
  const uint32_t ab = GetLabMask(&app, "ab", 1);
  const uint32_t cd = GetLabMask(&app, "cd", 1);
  EXPECT_NE(ab, 0u);
  EXPECT_NE(cd, 0u);
  EXPECT_EQ(w->label_mask, ab | cd);
  // Labels after a ";" inside braces are comments.
  w = Chosen('V', "Vgo{x;ef)y}");
  EXPECT_EQ(w->has_alts, 0);
}

TEST_F(Generator, NoLabelsWhenTheyAreOff) {
  s().use_labels = 0;
  in_word* w = Chosen('V', "Vab)go;cd)walk");
  EXPECT_EQ(w->has_alts, 0);
  EXPECT_EQ(w->label_mask, 0u);
  EXPECT_EQ(Text(w), "ab)go;cd)walk");
  EXPECT_EQ(app.label_counts[0], 0);
  EXPECT_EQ(app.label_counts[1], 0);
}

// Cyrillic labels before the translation are passed and entered before the choice; a
// word with an "&" code keeps them for its sense.
TEST_F(Generator, GeneratePassesCyrillicLabelsFirst) {
  clrtrans(q());
  Boundary();
  in_word* w = Word('N', "\xA0\xA1)Nway;Vgo");
  in_word* coded = Word('N', "\xA0\xA1)Nway");
  coded->amp_code[0] = 'x';
  Boundary();
  gen.Generate(0);
  EXPECT_EQ(Text(w), "way");
  EXPECT_EQ(w->variants[0].cls, 'N');
  EXPECT_NE(lab_number_of(&app, 0, "\xA0\xA1"), 0);
  // The coded word's labels stay in its text, before its first variant.
  EXPECT_STREQ(coded->variants[0].text, "\xA0\xA1)");
  EXPECT_EQ(coded->variant, 1);
}

TEST_F(Generator, InPlaceChoiceWithoutAnArray) {
  struct {
    uint8_t cat;
    const char* translation;
    const char* text;  // at the cursor afterwards
    uint8_t wflags;
  } cases[] = {
      {'V', "Nfood;V.eat;drink", ".eat;drink", 0},
      {'V', "N.food;V.eat+", ".eat", 0},
      {'V', "V.Wgo Pup/ now", ".Wgo Pup/ now", 2},
      {'V', "food", "food", 1},  // nothing of the class: the cursor stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.translation);
    clrtrans(q());
    in_word* w = Word(c.cat, c.translation);
    gen.cls[0] = static_cast<char>(c.cat);
    EXPECT_EQ(gen.ChooseVariantInPlace(w), 1);
    EXPECT_EQ(Text(w), c.text);
    EXPECT_EQ(w->wflags, c.wflags);
    EXPECT_EQ(w->variants, nullptr);
  }
}

TEST_F(Generator, CapitalisedUnknownWords) {
  clrtrans(q());
  Boundary();
  in_word* name = Word(0x89, "Nsmith");
  name->scat = 'z';
  in_word* empty = Word(0x89, "");
  empty->scat = 'N';
  in_word* unknown = Word(0x89, "Nx");
  unknown->scat = '?';
  Boundary();
  gen.Generate(0);
  EXPECT_EQ(name->scat, 'N');
  EXPECT_EQ(Text(name), "smith");
  EXPECT_EQ(empty->state, 0);
  EXPECT_EQ(unknown->state, 0);
  EXPECT_EQ(unknown->variants, nullptr);
  // A name by its grammar gets the name link.
  in_word* w = Word(0x89, "Nsmith");
  w->sem[0] |= 1u << 14;
  w->egram.paradigm |= 1u << 10;
  w->scat = 'V';
  gen.ChooseVariant(w, 0);
  EXPECT_EQ(w->scat, 'N');
  EXPECT_EQ(w->link2, 0x88);
  EXPECT_EQ(w->wflags, 1);  // it still wanted its old class
}

// Notes the language steps the driver calls.
class SpyGener : public CEnGener {
 public:
  void HandleNumeral(in_word* w) override {
    numerals.push_back(w);
    CEnGener::HandleNumeral(w);
  }
  int16_t ChooseSense(in_word* w, uint32_t mask) override {
    senses.push_back(w);
    return CEnGener::ChooseSense(w, mask);
  }
  std::vector<in_word*> numerals;
  std::vector<in_word*> senses;
};

// The driver chooses for the translated words only; numbers go to HandleNumeral.
TEST_F(Generator, GenerateVisitsTheTranslatedWords) {
  SpyGener spy;
  Open(spy);
  clrtrans(q());
  Boundary();
  in_word* number = Word('H', "");
  copy_cut(number->tr_text, "Nx");
  in_word* verbatim = Word('#', "Nx");
  in_word* unknown = Word('?', "Nx");
  in_word* untouched = Word('N', "Nx");
  untouched->state = 1;
  in_word* literal = Word('N', "Nx");
  literal->state = 0;
  literal->link = '=';
  in_word* word = Word('N', "Vgo;Nway");
  Boundary();
  spy.Generate(3);
  EXPECT_EQ(spy.mode, 3);
  for (in_word* w : {number, verbatim, unknown, untouched}) EXPECT_EQ(w->variants, nullptr);
  EXPECT_NE(literal->variants, nullptr);
  EXPECT_EQ(Text(word), "way");
  EXPECT_EQ(word->state, 4);
  EXPECT_EQ(Text(number), "Nx");  // no variant choice
  EXPECT_EQ(spy.numerals, std::vector<in_word*>{number});
  EXPECT_EQ(spy.senses, (std::vector<in_word*>{literal, word}));
}

TEST_F(Generator, GenerateSortsTheRunLabelsAtSevenAndForgetsTheGrammarDictionaries) {
  LoadGrammar({"go*V[]go"});
  app.dic_system->q3_last = reinterpret_cast<dic_handler*>(app.dic_system->que3.head);
  app.dic_system->q2_last = app.dic_system->q3_last;
  lab_find_add(&app, 0, "aa", 0, 0);
  lab_find_add(&app, 0, "bb", 0, 0);
  lab_find_add(&app, 0, "bb", 0, 0);
  s().label_counter = 7;
  clrtrans(q());
  Boundary();
  Boundary();
  gen.Generate(0);
  EXPECT_EQ(s().label_counter, 0);
  EXPECT_STREQ(app.label_tables[0][1].text, "bb");
  EXPECT_EQ(app.dic_system->q3_last, nullptr);
  EXPECT_EQ(app.dic_system->q2_last, nullptr);
  s().label_counter = 6;
  gen.Generate(0);
  EXPECT_EQ(s().label_counter, 6);
}

TEST_F(Generator, FinishDropsTheDeletedWordsAndFormsTheRest) {
  clrtrans(q());
  Boundary();
  in_word* first = Word('N', "city");
  first->number = 1;
  in_word* deleted = Word(' ', "x");
  in_word* verb = Word('V', "go");
  verb->person = 3;
  Word(' ', "y");
  // Numbers and verbatim words keep their text, markers and all.
  in_word* number = Word('H', "");
  copy_cut(number->tr_text, "1st");
  in_word* verbatim = Word('#', "");
  copy_cut(verbatim->tr_text, "a2b");
  Boundary();
  Word(' ', "z");  // the last record
  gen.Finish();
  ASSERT_TRUE(Sound(*q()));
  std::vector<std::string> texts;
  for (que_node* n = q()->head; n != nullptr; n = n->next) {
    const in_word* w = static_cast<const in_word*>(n);
    EXPECT_NE(w, deleted);
    texts.push_back(w->kind == 'D' ? "*" : Text(w));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"*", "cities", "goes", "1st", "a2b", "*"}));
  EXPECT_EQ(next_word(first), verb);
  EXPECT_EQ(next_word(verb), number);
  EXPECT_EQ(next_word(verbatim)->kind, 'D');
}

TEST_F(Generator, FinishOnAQueueOfDeletedWordsLeavesItEmpty) {
  clrtrans(q());
  Word(' ', "x");
  Word(' ', "y");
  gen.Finish();
  EXPECT_EQ(q()->head, nullptr);
  EXPECT_TRUE(Sound(*q()));
  gen.Finish();
  EXPECT_TRUE(Sound(*q()));
}

// Alternatives stand in no queue: their forms look at the word after the one they belong to.
TEST_F(Generator, FinishFormsTheAlternativesAgainstTheWordsNextRecord) {
  clrtrans(q());
  Boundary();
  in_word* article = Word('T', "a");
  article->alts = enque_word2r(&app, article, "an", 1);
  in_word* noun = Word('N', "tree");
  noun->alts = enque_word2r(&app, noun, "sheep", 1);
  noun->alts->number = 1;
  noun->alts->tense = 1;
  in_word* after = Word('V', "fall");
  Boundary();
  gen.Finish();
  // Against no next record the article would have become "an".
  EXPECT_EQ(Text(article), "a");
  EXPECT_EQ(Text(article->alts), "a");
  EXPECT_EQ(article->alts->next, nullptr);
  EXPECT_EQ(Text(noun->alts), "sheep");
  EXPECT_EQ(noun->alts->next, nullptr);
  EXPECT_EQ(after->person, 1);
}

// Finish forms the words of state 2 and above (a part of a word combination has state 2)
// and leaves those the look-up did not translate as they are.
TEST_F(Generator, FinishFormsTheWordsOfState2AndAbove) {
  for (uint8_t state : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(static_cast<int>(state));
    clrtrans(q());
    Boundary();
    in_word* w = Word('N', "city");
    w->number = 1;
    w->state = state;
    Boundary();
    gen.Finish();
    EXPECT_EQ(Text(w), state > 1 ? "cities" : "city");
  }
}

}  // namespace
}  // namespace pexora
