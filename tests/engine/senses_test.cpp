// The sense choice and the piece grammar: senses by sense letter, "&" code, labels and
// subject names, the senses and variants kept as alternatives, the output of those, the
// class rules of a piece, a grammar code in its text and the verb forms from the English
// grammar dictionary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/generator/generator.h"
#include "kernel/labels.h"
#include "tests/support/generator_fixture.h"

namespace pexora {
namespace {

using testing_support::generator_fixture;

constexpr uint32_t bit(int n) { return 1u << n; }

// Notes each piece handed to SetPieceGrammar and the class character it came with.
class SpyGener : public CEnGener {
 public:
  int16_t SetPieceGrammar(in_word* word, in_word* piece, int16_t not_found, int16_t class_char,
                          int16_t w_variant, int16_t sense) override {
    pieces.push_back(piece);
    class_chars.push_back(class_char);
    w_variants.push_back(w_variant);
    return CEnGener::SetPieceGrammar(word, piece, not_found, class_char, w_variant, sense);
  }
  std::vector<in_word*> pieces;
  std::vector<int16_t> class_chars;
  std::vector<int16_t> w_variants;
};

class Senses : public generator_fixture {
 protected:
  // w alone in a sentence, generated (variant and sense) with the settings as they are.
  in_word* Generated(uint8_t cat, const char* translation, void (*setup)(in_word*) = nullptr) {
    Open(gen);
    clrtrans(q());
    Boundary();
    in_word* w = Word(cat, translation);
    if (setup != nullptr) setup(w);
    Boundary();
    gen.Generate(0);
    return w;
  }

  SpyGener gen;
};

TEST_F(Senses, OneSenseIsOnePiece) {
  in_word* w = Generated('N', "Nway/path");
  EXPECT_EQ(Text(w), "way/path");
  EXPECT_EQ(gen.pieces, std::vector<in_word*>{w});
  EXPECT_EQ(w->alts, nullptr);
  EXPECT_EQ(w->alt_count, 0);
  EXPECT_EQ(w->state, 4);
}

TEST_F(Senses, WithoutMmFlagTheOtherSensesAreOnlyCounted) {
  in_word* w = Generated('N', "Nbank;bench{to sit on};seat");
  EXPECT_EQ(Text(w), "bank");
  EXPECT_EQ(w->alts, nullptr);
  EXPECT_EQ(w->alt_count, 2);
  EXPECT_EQ(gen.pieces, std::vector<in_word*>{w});
}

TEST_F(Senses, WithMmFlagTheOtherSensesBecomeAlternatives) {
  s().mm_flag = 1;
  in_word* w = Generated('N', "Nbank;bench{to sit on}/stool;seat");
  EXPECT_EQ(Text(w), "bank");
  EXPECT_EQ(Alternatives(w), "bench|seat");
  ASSERT_NE(w->alts, nullptr);
  EXPECT_EQ(w->alts->id, 1);
  EXPECT_EQ(w->alts->alts->id, 2);
  EXPECT_EQ(w->alt_count, 2);
  EXPECT_EQ(gen.pieces, (std::vector<in_word*>{w, w->alts, w->alts->alts}));
  EXPECT_EQ(w->alts->state, 4);
}

TEST_F(Senses, ASenseLetterPicksItsSense) {
  auto sense_b = [](in_word* w) { w->link2 = 'b'; };
  // Without mm_flag the cursor moves to the marked sense; the others are dropped.
  in_word* w = Generated('N', "Na)bank;b)bench;seat", sense_b);
  EXPECT_EQ(Text(w), "bench");
  EXPECT_EQ(w->alts, nullptr);
  // With it, the marked sense moves to the front and the others follow it.
  s().mm_flag = 1;
  w = Generated('N', "Na)bank;b)bench", sense_b);
  EXPECT_EQ(Text(w), "bench");
  EXPECT_EQ(w->alts, nullptr);  // a sense letter keeps one sense
  EXPECT_EQ(w->link2, 'b');
  // A letter whose marker is missing is forgotten, unless the grammar keeps it.
  w = Generated('N', "Nbank;bench", sense_b);
  EXPECT_EQ(w->link2, 0);
  w = Generated('N', "Nbank;bench", [](in_word* r) {
    r->link2 = 'b';
    r->rgram.paradigm |= bit(16);
  });
  EXPECT_EQ(w->link2, 'b');
}

TEST_F(Senses, TheMarkedSenseMovesToTheFrontWithMmFlag) {
  s().mm_flag = 1;
  in_word* w = Word('N', "a)bank;b)bench;seat");
  w->link2 = 'b';
  Open(gen);
  gen.ChooseSense(w, 0);
  // The section first, then the earlier text without its labels; with a sense letter
  // the other senses are cut away.
  EXPECT_EQ(Text(w), "bench");
  EXPECT_EQ(std::string(w->tr_text, 18), std::string("b)bench\0seat\0bank\0", 18));
  EXPECT_EQ(w->alt_count, 0);
}

TEST_F(Senses, AnAmpersandCodePicksItsSense) {
  struct {
    char letter;
    char digit;
    const char* translation;
    const char* sense;
  } cases[] = {
      {'x', '1', "Nbank;x1)bench", "bench"},
      {'X', '1', "Nbank;x1)bench", "bench"},  // the marker is in lower case
      {'\x80', '2',
       "Nbank;\xA0"
       "2)bench",
       "bench"},  // a Cyrillic letter too
      {'x', '3', "Nbank;x1)bench", "bank"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.translation);
    in_word* w = Word('N', c.translation);
    w->amp_code[0] = c.letter;
    w->amp_code[1] = c.digit;
    w->sem[1] = bit(1);
    Open(gen);
    gen.alt_marks = 1;
    gen.ChooseVariant(w, 0);
    gen.ChooseSense(w, 0);
    EXPECT_EQ(Text(w), c.sense);
    const bool found = std::string(c.sense) == "bench";
    EXPECT_EQ(w->amp_code[0] == '\0', found);
    EXPECT_EQ(w->sem[1], found ? 0u : bit(1));
  }
  // Without the semantic bit the code is not used.
  in_word* w = Word('N', "x1)bench;bank");
  w->amp_code[0] = 'x';
  w->amp_code[1] = '1';
  gen.ChooseSense(w, 0);
  EXPECT_EQ(w->amp_code[0], 'x');
}

TEST_F(Senses, AMarkedLinkPicksItsSense) {
  in_word* w = Generated('N', "Nbank;\xA8)bench", [](in_word* r) { r->link = 0xA8; });
  EXPECT_EQ(Text(w), "bench");
  EXPECT_EQ(w->link2, 0xA8);
}

// A label the sentence has met already picks the sense that carries it.
TEST_F(Senses, KnownLabelsPickTheSense) {
  lab_find_add(&app, 1, "law", 0, 0);
  in_word* w = Generated('N', "Nmed)drug;law)act");
  EXPECT_EQ(Text(w), "act");
  // Adverbs are not searched.
  w = Generated('D', "Dmed)drug;law)act");
  EXPECT_EQ(Text(w), "drug");
}

TEST_F(Senses, SubjectNamesPickTheSenseWhenLabelsAreOff) {
  s().use_labels = 0;
  app.FreeLabelTables();
  copy_cut(s().name_list1, 9, "law");
  in_word* w = Generated('D', "Dmed)drug;law)act");
  EXPECT_EQ(Text(w), "act");
  s().name_list1[0] = '\0';
  w = Generated('D', "Dmed)drug;law)act");
  EXPECT_EQ(Text(w), "drug");
}

TEST_F(Senses, TheClassCharacterBeforeTheSense) {
  struct {
    const char* text;  // at the cursor when the sense choice begins
    const char* sense;
    int16_t class_char;
    int16_t w_variant;
  } cases[] = {
      {"go", "go", 'g', 0},      {".go", "go", '.', 0}, {"V.go", "go", 'V', 0}, {"Vgo", "go", 'V', 0},
      {"Wgo Pup", "go", 'W', 1}, {"V", "", 'V', 0},     {".", "", '.', 0},      {"", "", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    gen.pieces.clear();
    gen.class_chars.clear();
    gen.w_variants.clear();
    clrtrans(q());
    in_word* w = Word('V', c.text);
    Boundary();
    Open(gen);
    gen.ChooseSense(w, 0);
    EXPECT_EQ(Text(w), c.sense);
    ASSERT_EQ(gen.class_chars.size(), 1u);
    EXPECT_EQ(gen.class_chars[0], c.class_char);
    EXPECT_EQ(gen.w_variants[0], c.w_variant);
  }
}

TEST_F(Senses, AWVariantIsSplitIntoItsParts) {
  in_word* w = Generated('V', "WVlookPafter/");
  EXPECT_EQ(Text(w), "look");
  in_word* part = next_word(w);
  ASSERT_EQ(part->kind, 'W');
  EXPECT_EQ(part->cat, 'P');
  EXPECT_EQ(Text(part), "after");
  EXPECT_EQ(part->link, 'w');
  EXPECT_EQ(w->link, 'w');
}

// With ma_flag the other variants of the classes the filter lets through are alternatives.
TEST_F(Senses, OtherVariantsWithMaFlag) {
  s().ma_flag = 1;
  in_word* w = Generated('N', "Nbank;Vbank on/rely;Abanking;Vsave{money};deposit");
  EXPECT_EQ(Text(w), "bank");
  EXPECT_EQ(Alternatives(w), "bank on|save|deposit");
  EXPECT_EQ(w->alt_count, 1);
  // An empty letter list lets every class through.
  s().subject_letters[0] = '\0';
  w = Generated('N', "Nbank;Abanking");
  EXPECT_EQ(Alternatives(w), "banking");
  // With the filter off, the letters name the classes kept out.
  s().subject_filter = 0;
  copy_cut(s().subject_letters, "N");
  w = Generated('N', "Nbank;Vrely;Abanking");
  EXPECT_EQ(Alternatives(w), "");  // the noun itself is kept out
  w = Generated('V', "Vrely;Nbank;Abanking");
  EXPECT_EQ(Alternatives(w), "banking");
  // Combination material makes no alternatives.
  s().subject_letters[0] = '\0';
  s().subject_filter = 1;
  w = Generated('N', "Nbank;Vrely", [](in_word* r) { r->link = 'w'; });
  EXPECT_EQ(Alternatives(w), "");
}

TEST_F(Senses, TheLeadOfAnotherVariantIsPassed) {
  s().ma_flag = 1;
  in_word* w = Generated('N',
                         "Nbank;V\x80\x81"
                         "12, [x]rely");
  EXPECT_EQ(Alternatives(w), "rely");
}

// The output writes the alternatives between the word markers.
TEST_F(Senses, AlternativesComeOutBetweenTheWordMarkers) {
  for (int flag = 0; flag < 2; ++flag) {
    SCOPED_TRACE(flag == 0 ? "mm_flag" : "ma_flag");
    s().mm_flag = flag == 0 ? 1 : 0;
    s().ma_flag = flag == 1 ? 1 : 0;
    clrtrans(q());
    Boundary();
    in_word* w = Word('N', flag == 0 ? "bank;bench" : "Nbank;Vrely", "bank");
    Boundary();
    Open(gen);
    gen.Generate(0);
    gen.Finish();
    std::string out;
    app.BuildOutput(q(), out, 0);
    EXPECT_EQ(out, flag == 0 ? " bank{bench}" : " bank{rely}");
    (void)w;
  }
}

// Up to three digits before another variant's first piece are passed, and no more.
TEST_F(Senses, TheLeadOfAnotherVariantPassesUpToThreeDigits) {
  s().ma_flag = 1;
  const struct {
    const char* translation;
    const char* alternatives;
  } cases[] = {
      {"Nbank;V123rely", "rely"},
      {"Nbank;V1234rely", "4rely"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.translation);
    EXPECT_EQ(Alternatives(Generated('N', c.translation)), c.alternatives);
  }
}

// An adjective made of an "F" word is of the verbs' class: it takes the verb variant, and with
// the subject filter on and its letters "VN" it keeps the noun variant as an alternative;
// another adjective keeps its own variant and no other.
TEST_F(Senses, AnAdjectiveOfAnFWordIsOfTheVerbsClass) {
  s().ma_flag = 1;
  const struct {
    const char* name;
    void (*setup)(in_word*);
    const char* text;
    const char* alternatives;
  } cases[] = {
      {"of an F word", [](in_word* r) { r->scat = 'F'; }, "hurry", "speed"},
      {"of an E word", [](in_word* r) { r->scat = 'E'; }, "quick", ""},
      {"an adjective", nullptr, "quick", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    in_word* w = Generated('A', "Aquick;Vhurry;Nspeed", c.setup);
    EXPECT_EQ(Text(w), c.text);
    EXPECT_EQ(Alternatives(w), c.alternatives);
  }
}

class PieceGrammar : public generator_fixture {
 protected:
  PieceGrammar() {
    LoadGrammar(
        {"give*V[i]gave2given", "go*V[i]went2gone", "walk*V[]walk", "take*V[#3]took2taken", "up*V[]wrong"});
    Open(gen);
  }
  // The word's piece grammar, then its form.
  in_word* Piece(uint8_t cat, const char* text, uint8_t tense, void (*setup)(in_word*) = nullptr) {
    clrtrans(q());
    Boundary();
    in_word* w = Word(cat, text);
    w->tense = tense;
    w->ecat = cat == 'E' ? 'V' : cat;
    if (setup != nullptr) setup(w);
    Boundary();
    EXPECT_EQ(gen.SetPieceGrammar(w, w, 0, 0, 0, 0), 0);
    return w;
  }
  std::string Form(in_word* w) {
    gen.MakeWordForm(w);
    return Text(w);
  }

  CEnGener gen;
};

TEST_F(PieceGrammar, AVerbsPastComesFromTheGrammarDictionary) {
  in_word* w = Piece('V', "go", 1);
  EXPECT_EQ(Text(w), "went2gone");
  EXPECT_EQ(w->state, 5);
  EXPECT_EQ(w->ecat, 'V');
  EXPECT_TRUE((w->egram.paradigm & bit(14)) != 0);
  EXPECT_EQ(Form(w), "went");
  EXPECT_EQ(Form(Piece('V', "walk", 1)), "walked");
  EXPECT_EQ(Form(Piece('E', "go", 1)), "gone");
  EXPECT_EQ(Form(Piece('E', "walk", 1)), "walked");
  // The paradigm of an article's code is read with it.
  EXPECT_EQ(Piece('V', "take", 1)->paradigm, 3);
  // The present is not looked up.
  w = Piece('V', "go", 0);
  EXPECT_EQ(Text(w), "go");
  EXPECT_EQ(w->state, 4);
  // Nor is a word the dictionary does not hold.
  w = Piece('V', "run", 1);
  EXPECT_EQ(Text(w), "run");
  EXPECT_EQ(w->state, 4);
  EXPECT_EQ(Form(w), "runned");
}

// A two-word verb is looked up by its verb, and its particle comes back after the forms.
TEST_F(PieceGrammar, ATwoWordVerbIsLookedUpByItsVerb) {
  in_word* w = Piece('V', "give up", 1);
  EXPECT_EQ(Text(w), "gave2given up");
  EXPECT_EQ(Form(w), "gave up");
  EXPECT_EQ(Form(Piece('E', "give up", 1)), "given up");
}

TEST_F(PieceGrammar, WithSkipParserTheFormsBecomeSenses) {
  s().skip_parser = 1;
  EXPECT_EQ(Text(Piece('V', "go", 1)), "went;gone");
}

TEST_F(PieceGrammar, AGrammarCodeInTheTextIsNeverLookedUp) {
  in_word* w = Piece('V', "walk[i]went2gone", 1);
  EXPECT_EQ(Text(w), "walk1went2gone");
  EXPECT_EQ(w->state, 5);
  EXPECT_TRUE((w->egram.paradigm & bit(14)) != 0);
  w = Piece('V', "go[]", 1);
  EXPECT_EQ(Text(w), "go");
  EXPECT_EQ(w->state, 5);
}

TEST_F(PieceGrammar, ANounKeepsItsText) {
  in_word* w = Piece('N', "piece of cake", 0);
  EXPECT_EQ(Text(w), "piece of cake");
  EXPECT_EQ(w->state, 4);
  w = Piece('N', "go", 1);  // nouns are not looked up
  EXPECT_EQ(Text(w), "go");
}

TEST_F(PieceGrammar, ClassRules) {
  in_word* w = Piece('#', "Paris", 0);
  EXPECT_EQ(w->person, 3);
  EXPECT_EQ(w->gender, 1);
  EXPECT_EQ(w->state, 3);  // a verbatim piece keeps its state
  w = Piece('#', "Paris", 0, [](in_word* r) { r->gender = 2; });
  EXPECT_EQ(w->gender, 2);
  s().literal_mode = 1;
  EXPECT_EQ(Piece('#', "", 0)->state, 0);
  // An adjective: from a number or verbatim word it is untranslated; else its class is "A".
  EXPECT_EQ(Piece('A', "big", 0, [](in_word* r) { r->scat = '#'; })->state, 1);
  EXPECT_EQ(Piece('A', "big", 0, [](in_word* r) { r->scat = 'N'; })->scat, 'A');
  EXPECT_EQ(Piece('A', "by", 0, [](in_word* r) { r->scat = 'N'; })->scat, 'N');
  EXPECT_EQ(Piece('A', "big", 0, [](in_word* r) { r->scat = 'I'; })->scat, 'I');
  EXPECT_EQ(Piece('D', "go", 1, [](in_word* r) { r->ecat = 'V'; })->state, 4);
  EXPECT_EQ(Text(Piece('D', "go", 1, [](in_word* r) { r->ecat = 'V'; })), "go");
  // A paradigm of 126 is never looked up.
  EXPECT_EQ(Text(Piece('V', "go", 1, [](in_word* r) { r->paradigm = 126; })), "go");
}

TEST_F(PieceGrammar, TheKeyAndTailStayInTheirBuffers) {
  const std::string verb(kTrTextSize - 1, 'g');
  in_word* w = Piece('V', verb.c_str(), 1);
  EXPECT_EQ(Text(w), verb);
  const std::string phrase = "go " + std::string(kTrTextSize - 4, 'u');
  w = Piece('V', phrase.c_str(), 1);
  EXPECT_EQ(Text(w), std::string("went2gone ") + std::string(kTrTextSize - 11, 'u'));
}

}  // namespace
}  // namespace pexora
