// Grammar setters: the bracketed-grammar readers, the setters by category, the part
// readers, the translation splitters and the variant finder.
#include "kernel/grammar_setters.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/word_record.h"

namespace pexora {
namespace {

// Builds a mask from a bit number; the unsigned 1 keeps Bit(31) valid.
constexpr uint32_t Bit(int n) { return 1u << n; }
// Puts a case set into the governed-cases field of govern. The setters hand the same small number
// back in the word's cases field, so Cases(8) is expected as cases 8.
constexpr uint32_t Cases(uint32_t c) { return c << kGovernedCasesShift; }

// A word record that is released with everything linked after it up to stop.
struct word {
  in_word* w;
  // Both texts are copied without a length check, so src and tr must fit the record's buffers; the
  // longest tr used here is 250 bytes. tr_cur is not set, and the tests count on enque_word
  // leaving it at the start of tr_text.
  explicit word(unsigned char cat, const char* src = "", const char* tr = "") {
    w = enque_word(nullptr, cat, "");
    std::strcpy(w->src, src);
    std::strcpy(w->tr_text, tr);
  }
  // Follows the links to null, so parts added by a splitter and an end record linked in by a test
  // are released here too. A test must not free them itself.
  ~word() {
    in_word* n = w;
    while (n != nullptr) {
      in_word* after = next_word(n);
      free_wrd(n);
      std::free(n);
      n = after;
    }
  }
  word(const word&) = delete;
  word& operator=(const word&) = delete;
};

// The records linked after w.
std::vector<in_word*> Chain(in_word* w) {
  // w itself is left out, so index 0 is the first record after it. The pointers stay owned by the
  // chain and go stale when a later split releases a record.
  std::vector<in_word*> out;
  for (in_word* n = next_word(w); n != nullptr; n = next_word(n)) out.push_back(n);
  return out;
}

TEST(GrammarReading, ErReadsTheSidesByType) {
  {
    word o('N');
    const char* text = "[M]rest";
    EXPECT_STREQ(er_get_wgram(3, text, o.w, 'N'), "rest");
    EXPECT_EQ(o.w->egram.form, 1u);
    EXPECT_EQ(o.w->rgram.form, 0u);
    EXPECT_EQ(o.w->ecat, 'N');
    EXPECT_EQ(o.w->gender, 1);  // the E-side setter ran
    EXPECT_EQ(o.w->person, 3);
  }
  {
    word o('N');
    // The side before the "|" goes to egram (P, bit 7) and the side after it to rgram (F, bit 1).
    // The plural also turns the category N into n.
    EXPECT_STREQ(er_get_wgram(3, "[P|F]x", o.w, 'N'), "x");
    EXPECT_EQ(o.w->egram.form, Bit(7));
    EXPECT_EQ(o.w->rgram.form, Bit(1));
    EXPECT_EQ(o.w->rcat, 'N');
    EXPECT_EQ(o.w->number, 1);
    EXPECT_EQ(o.w->cat, 'n');
  }
  {
    word o('N');
    // Type 1 reads the E side only and stops on the "|".
    EXPECT_STREQ(er_get_wgram(1, "[P|F]x", o.w, 'N'), "|F]x");
    EXPECT_EQ(o.w->rgram.form, 0u);
  }
  {
    word o('N');
    EXPECT_STREQ(er_get_wgram(0, "[SF]y", o.w, 'N'), "y");
    EXPECT_EQ(o.w->rgram.form, Bit(1) | Bit(6));
    EXPECT_EQ(o.w->egram.form, 0u);
    EXPECT_EQ(o.w->number, 0);
    EXPECT_EQ(o.w->gender, 2);
  }
  {
    word o('N');
    const char* text = "[M]";
    // Compares pointers, not text: type 4 returns its argument unmoved, with the bracket still
    // unread.
    EXPECT_EQ(er_get_wgram(4, text, o.w, 'N'), text);
    EXPECT_EQ(o.w->egram.form, 0u);
    EXPECT_EQ(o.w->rgram.form, 0u);
  }
}

TEST(GrammarReading, ReReadsTheSidesByType) {
  {
    word o('V');
    // Type 2 has the sides in the opposite order: S before the "|" lands in rgram and P after it
    // in egram.
    EXPECT_STREQ(re_get_wgram(2, "[S|P]z", o.w, 'V'), "z");
    EXPECT_EQ(o.w->rgram.form, Bit(6));
    EXPECT_EQ(o.w->egram.form, Bit(7));
    EXPECT_EQ(o.w->cases, 0);  // the V row: accusative-or-none takes the second case set
  }
  {
    word o('V');
    EXPECT_STREQ(re_get_wgram(1, "[P\x92]z", o.w, 'V'), "z");
    EXPECT_EQ(o.w->egram.form, Bit(7));
    EXPECT_EQ(o.w->number, 1);
    EXPECT_EQ(o.w->cases, 0x10);  // the verb fields replace the accusative default
  }
}

TEST(GrammarReading, TextAfterTheGrammarJoinsLateWords) {
  struct row {
    const char* code;
    const char* before;
    uint8_t state;
    // A "1" is put between the two texts unless the new one brings its own digit: "rest" gives
    // abc1rest, "5x" gives abc5x. With nothing after the bracket no "1" is added.
    const char* after;
  };
  const row rows[] = {
      {"[S]rest", "abc", 5, "abc1rest"},
      {"[S]5x", "abc", 5, "abc5x"},
      {"[S]", "abc", 5, "abc"},
      {"[S]rest", "abc", 4, "abc"},
  };
  for (const row& r : rows) {
    word o('N', "", r.before);
    o.w->state = r.state;
    re_get_wgram(1, r.code, o.w, 'N');
    EXPECT_STREQ(o.w->tr_cur, r.after) << r.code;
  }
  // The joined text is cut at the end of the buffer.
  word o('N', "", std::string(250, 'a').c_str());
  // 250 letters are there already. The added "1" and "bcd" bring the text to 254 bytes, the
  // buffer's last byte goes to the NUL, and the letters from "e" on are dropped.
  o.w->state = 5;
  re_get_wgram(1, "[S]bcdefghijklmnop", o.w, 'N');
  EXPECT_EQ(std::strlen(o.w->tr_text), static_cast<std::size_t>(kTrTextSize - 1));
  EXPECT_EQ(std::string(o.w->tr_text + 250), "1bcd");
  // A cursor in the middle of the buffer: what follows it is cut the same way.
  word m('N', "", std::string(200, 'a').c_str());
  m.w->state = 5;
  // The room left depends on the whole of tr_text, not on what the cursor shows: 200 letters, the
  // "1" and 100 more would make 301 bytes, and 254 are kept.
  m.w->tr_cur = m.w->tr_text + 100;
  re_get_wgram(1, ("[S]" + std::string(100, 'b')).c_str(), m.w, 'N');
  EXPECT_EQ(std::strlen(m.w->tr_text), static_cast<std::size_t>(kTrTextSize - 1));
}

TEST(GrammarReading, PartGrammar) {
  {
    word o('P');
    // A P word has its case bytes without a bracket. They are read one after another up to the
    // first other byte: 0x82 sets 8, then 0x84 replaces it with 4.
    EXPECT_STREQ(er_get_rgram_gt("\x82"
                                 "\x84"
                                 "rest",
                                 o.w),
                 "rest");
    EXPECT_EQ(o.w->cases, 4);  // the last letter wins
  }
  {
    const struct {
      const char* text;
      uint8_t cases;
    } rows[] = {{"\x82", 8},
                {"\x84", 4},
                {"\x88", 0},
                {"\x8F", 0x20},
                {"\x90", 2},
                {"\x92", 0x10},
                {"\x90"
                 "\x88",
                 0}};
    for (const auto& r : rows) {
      word o('P');
      // Starts with six case bits set, so that the expected 0 for 0x88 proves a write. In the last
      // row 0x90 gives 2 and the 0x88 after it takes that back to 0.
      o.w->cases = 0x3F;
      EXPECT_EQ(*er_get_rgram_gt(r.text, o.w), '\0');
      EXPECT_EQ(o.w->cases, r.cases);
    }
  }
  {
    word o('S');
    const char* text = "x";
    EXPECT_EQ(er_get_rgram_gt(text, o.w), text);
    EXPECT_EQ(o.w->person, 3);
  }
  {
    word o('r');
    er_get_rgram_gt("x", o.w);
    EXPECT_EQ(o.w->person, 0);
  }
  {
    word o('n');
    er_get_rgram_gt("x", o.w);
    EXPECT_EQ(o.w->number, 1);
    EXPECT_EQ(o.w->cat, 'N');
  }
  {
    word o('N');
    EXPECT_STREQ(er_get_rgram_gt("[F]x", o.w), "x");
    EXPECT_EQ(o.w->rgram.form, Bit(1));
    EXPECT_EQ(o.w->gender, 2);
  }
  {
    word o('S');
    EXPECT_STREQ(re_get_egram_gt("x", o.w), "x");
    EXPECT_EQ(o.w->person, 3);
    word p('N');
    EXPECT_STREQ(re_get_egram_gt("[P]x", p.w), "x");
    EXPECT_EQ(p.w->egram.form, Bit(7));
  }
}

TEST(GrammarSetting, VerbFields) {
  gram_rec g{};
  // One record that fills many verb fields at once. The form packs three of them: bit 7 is number
  // 1, bit 1 is gender 2, and the field from bit 8 holds the person as a number, here 2.
  g.govern = Bit(3) | Bit(1) | Bit(12) | Bit(2) | Bit(0) | Cases(8);
  g.feat4 = Bit(31);
  g.form = Bit(7) | Bit(1) | (2u << 8);
  {
    word o('V');
    er_set_vgram(o.w, &g);
    EXPECT_EQ(o.w->hflag, 1);
    EXPECT_EQ(o.w->number, 1);
    EXPECT_EQ(o.w->gender, 2);
    EXPECT_EQ(o.w->person, 2);
    EXPECT_EQ(o.w->cases, 8);
    EXPECT_EQ(o.w->tf, 1);
    EXPECT_EQ(o.w->vflag, 1);
    EXPECT_EQ(o.w->mood, 5);
    EXPECT_EQ(o.w->tense, 1);
  }
  {
    word o('V');
    // Presets that the source-side setter has to respect: person 1 and tense 2 survive, although
    // the record alone would give person 2 and tense 1.
    o.w->person = 1;
    o.w->tense = 2;
    o.w->cases = 0x10;
    er_set_vgram(o.w, &g);
    EXPECT_EQ(o.w->person, 1);
    EXPECT_EQ(o.w->tense, 2);
    EXPECT_EQ(o.w->cases, 8);  // always taken
  }
  {
    gram_rec h = g;
    // Bit 4 is added while bit 0 stays set, and the tense goes from 1 to 2, so bit 4 outranks bit
    // 0.
    h.govern |= Bit(4);
    word o('V');
    er_set_vgram(o.w, &h);
    EXPECT_EQ(o.w->tense, 2);
  }
  {
    // The target side keeps fields that are already set and takes g's values otherwise.
    gram_rec h = g;
    h.form = Bit(6) | Bit(7);
    h.govern |= Bit(5);
    word o('V');
    // Unlike the case set, this preset does not last: the target setter writes tense 1 over it.
    // The cases stay 0x10 although h carries 8, the reverse of the source side.
    o.w->tense = 2;
    o.w->gender = 1;
    o.w->cases = 0x10;
    re_set_vgram(o.w, &h);
    EXPECT_EQ(o.w->number, 2);
    EXPECT_EQ(o.w->gender, 1);
    EXPECT_EQ(o.w->person, 0);
    EXPECT_EQ(o.w->cases, 0x10);
    EXPECT_EQ(o.w->mood, 7);
    EXPECT_EQ(o.w->tense, 1);
  }
}

TEST(GrammarSetting, SourceSideOfTheOtherLanguage) {
  {
    word o('N');
    o.w->rgram.form = Bit(0) | Bit(1) | Bit(7);
    o.w->rgram.paradigm = 17;
    er_set_rgram(o.w, 'N');
    EXPECT_EQ(o.w->number, 1);
    EXPECT_EQ(o.w->gender, 3);
    EXPECT_EQ(o.w->person, 3);
    EXPECT_EQ(o.w->paradigm, 17);
  }
  {
    word o('N');
    // Bit 25 of feat7, which the noun letter S sets as well, outranks both the n passed as
    // category and the preset number 1.
    o.w->rgram.feat7 = Bit(25);
    o.w->number = 1;
    er_set_rgram(o.w, 'n');
    EXPECT_EQ(o.w->number, 0);
  }
  {
    word o('E');
    gram_rec& g = o.w->rgram;
    g.govern = (0x2u << kFirstCaseListShift) | Bit(18) | Bit(19) | Bit(17);
    g.feat4 = Bit(31);
    g.paradigm = Bit(29) | 9;
    o.w->mood = 1;
    er_set_rgram(o.w, 'E');
    EXPECT_EQ(o.w->cases, 2);  // the second case set when the first is empty
    EXPECT_EQ(o.w->tf, 0);     // bit 17 without 16
    EXPECT_EQ(o.w->vflag, 0);
    // g refers to the word's own rgram, so this shows that the setter rewrites the grammar record
    // too. Code that needs the earlier govern bits has to read them before the call.
    EXPECT_EQ(g.govern & Bit(18), 0u);  // cleared: both 18 and 19 with a negative
    EXPECT_EQ(o.w->mood, 0);
    EXPECT_EQ(o.w->paradigm, 9);
  }
  {
    word o('V');
    o.w->rgram.govern = Bit(18) | Bit(16) | Cases(0x10) | (0x2u << kFirstCaseListShift);
    er_set_rgram(o.w, 'V');
    EXPECT_EQ(o.w->mood, 1);
    EXPECT_EQ(o.w->tf, 1);
    EXPECT_EQ(o.w->cases, 0x10);
  }
  {
    word o('V');
    o.w->rgram.govern = Bit(19);
    o.w->egram.paradigm = Bit(27);
    o.w->mood = 1;
    er_set_rgram(o.w, 'V');
    EXPECT_EQ(o.w->mood, 0);
  }
  {
    word o('P');
    o.w->scat = 'B';
    o.w->cases = 4;
    o.w->rgram.govern = Cases(2);
    er_set_rgram(o.w, 'P');
    EXPECT_EQ(o.w->cases, 4);
    // Run again with the field cleared: now the governed set 2 is taken, so for this word the
    // setter fills an empty case field and does not replace a full one.
    o.w->cases = 0;
    er_set_rgram(o.w, 'P');
    EXPECT_EQ(o.w->cases, 2);
  }
  {
    word o('K');
    o.w->rgram.form = Bit(7);
    er_set_rgram(o.w, 'K');
    EXPECT_EQ(o.w->number, 0);
  }
}

TEST(GrammarSetting, EnglishSourceNouns) {
  struct row {
    // Rewritten in place by the setter: "Dogs" becomes lower case, while bit 5 of feat3 or bit 18
    // of feat7 makes "john" and "paris" start with a capital.
    const char* src;
    // The plural bit alone does not settle the number. "glass" and "bus" carry it and stay
    // singular, "Dogs" turns plural, and for "dog" bit 25 of feat7 outranks it.
    uint32_t form;
    uint32_t feat3;
    uint32_t feat7;
    // Passed to the setter, while the record itself is created as N. The row with n and no grammar
    // bits is plural through this argument alone.
    int16_t cat;
    uint8_t number;
    uint8_t result_cat;
    const char* result_src;
  };
  // clang-format off
  const row rows[] = {
      {"glass", Bit(7), 0, 0, 'N', 0, 'N', "glass"},
      {"bus", Bit(7), 0, 0, 'N', 0, 'N', "bus"},
      {"Dogs", Bit(7), 0, 0, 'N', 1, 'n', "dogs"},
      {"dog", Bit(6), 0, 0, 'N', 0, 'N', "dog"},
      {"dog", 0, 0, 0, 'n', 1, 'n', "dog"},
      {"dog", 0, 0, Bit(26), 'N', 1, 'n', "dog"},
      {"dog", Bit(7), 0, Bit(25), 'N', 0, 'N', "dog"},
      {"sheep", Bit(6) | Bit(7), 0, 0, 'N', 1, 'n', "sheep"},  // plural decides at last
      {"john", 0, Bit(5), 0, 'N', 0, 'N', "John"},
      {"paris", 0, 0, Bit(18), 'N', 0, 'N', "Paris"},
  };
  // clang-format on
  for (const row& r : rows) {
    word o('N', r.src);
    o.w->egram.form = r.form;
    o.w->egram.feat3 = r.feat3;
    o.w->egram.feat7 = r.feat7;
    er_set_egram(o.w, r.cat);
    EXPECT_EQ(o.w->number, r.number) << r.src;
    EXPECT_EQ(o.w->cat, r.result_cat) << r.src;
    EXPECT_STREQ(o.w->src, r.result_src);
    EXPECT_EQ(o.w->person, 3);
  }
  word both('N', "x");
  both.w->egram.form = Bit(0) | Bit(1);
  er_set_egram(both.w, 'N');
  EXPECT_EQ(both.w->gender, 3);
  word target('N', "x");
  target.w->egram.form = Bit(0) | Bit(1);
  re_set_egram(target.w, 'N', "");
  EXPECT_EQ(target.w->gender, 0);
}

TEST(GrammarSetting, EnglishSourceOtherClasses) {
  {
    const struct {
      const char* src;
      // Decides for or against the spelling: bit 5 turns tf off for "Of", bit 17 turns it on for
      // "in". With neither, "of" gives 1 in upper or lower case and "off" gives 0, so the whole
      // word is compared.
      uint32_t feat7;
      uint8_t tf;
    } rows[] = {{"OF", 0, 1}, {"of", 0, 1},       {"Of", Bit(5), 0},
                {"in", 0, 0}, {"in", Bit(17), 1}, {"off", 0, 0}};
    for (const auto& r : rows) {
      word o('P', r.src);
      o.w->egram.feat7 = r.feat7;
      er_set_egram(o.w, 'P');
      EXPECT_EQ(o.w->tf, r.tf) << r.src << " " << r.feat7;
    }
    word target('P', "of");
    re_set_egram(target.w, 'P', "");
    EXPECT_EQ(target.w->tf, 0);
  }
  {
    word o('V', "walked");
    er_set_egram(o.w, 'V');
    EXPECT_EQ(o.w->tense, 1);
    EXPECT_EQ(o.w->cases, 8);
  }
  {
    word o('G', "going");
    o.w->egram.govern = Bit(0);
    o.w->egram.paradigm = 4;
    o.w->paradigm = -1;
    er_set_egram(o.w, 'G');
    EXPECT_EQ(o.w->tense, 0);  // a -ing form takes no tense
    EXPECT_EQ(o.w->paradigm, -1);
  }
  {
    word o('F', "go");
    er_set_egram(o.w, 'F');
    EXPECT_EQ(o.w->link2, 'n');
    EXPECT_EQ(o.w->cat, 'E');
    EXPECT_EQ(o.w->scat, 'E');
    EXPECT_EQ(o.w->tense, 1);
  }
  {
    word o('h', "go");
    er_set_egram(o.w, 'h');
    EXPECT_EQ(o.w->cat, 'V');
    EXPECT_EQ(o.w->tense, 1);
  }
  {
    word o('V', "go");
    // With scat z the plural bit does not reach number, while the person in the same form word is
    // still taken.
    o.w->scat = 'z';
    o.w->egram.form = Bit(7) | (1u << 8);
    er_set_egram(o.w, 'V');
    EXPECT_EQ(o.w->number, 0);
    EXPECT_EQ(o.w->person, 1);
  }
  {
    word o('z', "goes");
    // Number 1, person 3 and cases 8 appear without any grammar bits. The target-side setter
    // leaves number and person of a z at 0, as EnglishTarget checks.
    er_set_egram(o.w, 'z');
    EXPECT_EQ(o.w->number, 1);
    EXPECT_EQ(o.w->person, 3);
    EXPECT_EQ(o.w->cases, 8);
  }
  {
    word o('Y', "x");
    o.w->egram.govern = Cases(2);
    er_set_egram(o.w, 'Y');
    EXPECT_EQ(o.w->cases, 8);
  }
  {
    word o('S', "x");
    o.w->egram.govern = Bit(21);
    er_set_egram(o.w, 'S');
    EXPECT_EQ(o.w->tf, 1);
    EXPECT_EQ(o.w->person, 3);
  }
  {
    word o(0xAC, "x");
    o.w->egram.form = 2u << 8;
    er_set_egram(o.w, 0xAC);
    EXPECT_EQ(o.w->person, 2);
    word t(0xAC, "x");
    t.w->egram.form = 2u << 8;
    re_set_egram(t.w, 0xAC, "");
    EXPECT_EQ(t.w->person, 0);
  }
  {
    word o(0x81, "x");
    o.w->egram.govern = Bit(0);
    o.w->egram.form = 1u << 8;
    er_set_egram(o.w, 0x81);
    EXPECT_EQ(o.w->tense, 1);
    EXPECT_EQ(o.w->person, 1);
    word p(0x89, "x");
    er_set_egram(p.w, 0x89);
    EXPECT_EQ(p.w->person, 3);
    EXPECT_EQ(p.w->gender, 1);
  }
  {
    word o('a', "x");
    er_set_egram(o.w, 'a');
    EXPECT_EQ(o.w->link, 'a');
  }
}

TEST(GrammarSetting, EnglishTarget) {
  {
    word o('A');
    gram_rec& g = o.w->rgram;
    g.govern = Bit(3) | Bit(21) | Cases(2);
    // Bit 3 of govern is what the letter "H" sets and bit 2 of letter what "-H" sets; with both
    // present hflag ends at 0.
    g.letter = Bit(2);
    o.w->paradigm = 5;
    re_set_rgram(o.w, 'A');
    EXPECT_EQ(o.w->hflag, 0);
    EXPECT_EQ(o.w->tf, 1);
    EXPECT_EQ(o.w->cases, 2);
    EXPECT_EQ(o.w->paradigm, 5);  // a zero paradigm is not taken
  }
  {
    word o('E');
    o.w->rgram.govern = 0x2u << kFirstCaseListShift;
    re_set_rgram(o.w, 'E');
    EXPECT_EQ(o.w->person, 3);
    EXPECT_EQ(o.w->cases, 2);  // 8 first, then the second case set
  }
  {
    word o('y');
    re_set_rgram(o.w, 'y');
    EXPECT_EQ(o.w->cases, 2);
  }
  {
    word o('N');
    o.w->rgram.form = Bit(7) | (1u << 8);
    o.w->cases = 4;
    re_set_rgram(o.w, 'N');
    EXPECT_EQ(o.w->number, 1);
    EXPECT_EQ(o.w->person, 1);
    EXPECT_EQ(o.w->cases, 4);  // an empty case set is not taken
  }
  {
    word o('U');
    re_set_rgram(o.w, 'U');
    EXPECT_EQ(o.w->person, 3);
    EXPECT_EQ(o.w->cases, 8);
  }
  {
    word o('E', "x");
    // A governed set in the record, here 0x10, takes the place of the 8 that the G word below gets
    // without one.
    o.w->egram.govern = Bit(0) | Cases(0x10);
    o.w->egram.paradigm = 3;
    re_set_egram(o.w, 'E', "");
    EXPECT_EQ(o.w->tense, 1);
    EXPECT_EQ(o.w->cases, 0x10);
    EXPECT_EQ(o.w->paradigm, 3);
    word g('G', "x");
    g.w->egram.govern = Bit(0);
    re_set_egram(g.w, 'G', "");
    EXPECT_EQ(g.w->tense, 0);
    EXPECT_EQ(g.w->cases, 8);
    word z('z', "x");
    re_set_egram(z.w, 'z', "");
    EXPECT_EQ(z.w->number, 0);
    EXPECT_EQ(z.w->person, 0);
  }
}

TEST(GrammarParts, TargetSplitFirstAlternativeOnly) {
  // Two things open a part here, a capital category letter and a space, and a "/" opens a second
  // alternative. Nothing after the "/" turns into a record.
  word o('N', "", "dogVbarks loud/cat Vmeows");
  in_word* end = enque_word(nullptr, '*', "");
  // Linked in beforehand to show that new parts go between the word and its old successor, which
  // stays last in the chain.
  o.w->next = end;
  EXPECT_EQ(get_tran_wcr(o.w, o.w), 'N');
  EXPECT_STREQ(o.w->tr_cur, "dog");
  EXPECT_EQ(o.w->link, 'w');
  const std::vector<in_word*> parts = Chain(o.w);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0]->cat, 'V');
  EXPECT_EQ(parts[0]->scat, 'V');
  EXPECT_STREQ(parts[0]->tr_cur, "barks");
  EXPECT_EQ(parts[0]->state, 3);
  EXPECT_EQ(parts[0]->link, 'w');
  EXPECT_EQ(parts[1]->cat, 'w');
  EXPECT_STREQ(parts[1]->tr_cur, "loud");
  EXPECT_EQ(parts[2], end);
}

TEST(GrammarParts, TargetSplitCategoriesAndGrammar) {
  {
    // A leading category letter of a verb becomes its category; the verb's class passes on.
    word o('V', "", "WEwentVon");
    o.w->person = 3;
    EXPECT_EQ(get_tran_wcr(o.w, o.w), 'E');
    EXPECT_STREQ(o.w->tr_cur, "went");
    EXPECT_EQ(o.w->scat, 'E');
    const std::vector<in_word*> parts = Chain(o.w);
    ASSERT_EQ(parts.size(), 1u);
    // The head went from V to E through its leading letters and hands that class on: the part's
    // cat becomes E, while scat keeps the V written in the text.
    EXPECT_EQ(parts[0]->cat, 'E');
    EXPECT_EQ(parts[0]->scat, 'V');
  }
  {
    word o('N', "", "heVgoes");
    o.w->person = 3;
    get_tran_wcr(o.w, o.w);
    const std::vector<in_word*> parts = Chain(o.w);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0]->cat, 'V');
    EXPECT_EQ(parts[0]->person, 3);
  }
  {
    word o('A', "", "manyNpeople");
    o.w->number = 2;
    EXPECT_EQ(get_tran_wcr(o.w, o.w), 'A');
    const std::vector<in_word*> parts = Chain(o.w);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0]->number, 1);
  }
  {
    // Grammar of a part: read for the part's class, the cursor after it.
    word o('N', "", "dogV[P]bark{N x}s");
    get_tran_wcr(o.w, o.w);
    const std::vector<in_word*> parts = Chain(o.w);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0]->egram.form, Bit(7));
    EXPECT_EQ(parts[0]->number, 1);
    // The braces protect their contents: neither the N nor the space inside them starts a part,
    // and the group stays in the text.
    EXPECT_STREQ(parts[0]->tr_cur, "bark{N x}s");
  }
  {
    // Verbatim parts run from "#" to "#".
    word o('V', "", "#a b#Nc");
    EXPECT_EQ(get_tran_wcr(o.w, o.w), '#');
    EXPECT_STREQ(o.w->tr_cur, "a b");
    const std::vector<in_word*> parts = Chain(o.w);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0]->cat, 'N');
    EXPECT_STREQ(parts[0]->tr_cur, "c");
  }
  {
    word o('N', "", "x#a B#Vc");
    get_tran_wcr(o.w, o.w);
    EXPECT_STREQ(o.w->tr_cur, "x");
    const std::vector<in_word*> parts = Chain(o.w);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->cat, '#');
    // Between the "#" marks the space and the capital B are plain text; V is a category letter
    // again after the closing mark.
    EXPECT_STREQ(parts[0]->tr_cur, "a B");
    EXPECT_EQ(parts[1]->cat, 'V');
    EXPECT_STREQ(parts[1]->tr_cur, "c");
  }
}

TEST(GrammarParts, SourceSplitAndReuse) {
  // "n", a Cyrillic part, then a Latin category letter starting the next part.
  word o('V', "",
         "n\xAA"
         "\xAE"
         "\xE8"
         "\xAA"
         "\xA8"
         "V\xE1"
         "&\xA0");
  in_word* end = enque_word(nullptr, '*', "");
  o.w->next = end;
  EXPECT_EQ(get_tran_wc(o.w, o.w), 'N');
  EXPECT_EQ(o.w->number, 1);
  EXPECT_EQ(o.w->scat, 'N');
  EXPECT_STREQ(o.w->tr_cur,
               "\xAA"
               "\xAE"
               "\xE8"
               "\xAA"
               "\xA8");
  std::vector<in_word*> parts = Chain(o.w);
  ASSERT_EQ(parts.size(), 2u);
  in_word* first = parts[0];
  EXPECT_EQ(first->cat, 'V');
  EXPECT_EQ(first->id, 1);
  EXPECT_STREQ(first->tr_cur,
               "\xE1"
               "&\xA0");  // "&" ends only the first part

  // A second split: part 1 takes over the old record, with its chosen variant's text.
  first->variants = static_cast<tr_variant*>(std::calloc(kVariantCount, sizeof(tr_variant)));
  first->variants[0].text = static_cast<char*>(std::malloc(4));
  std::strcpy(first->variants[0].text, "old");
  first->cases = 8;
  first->number = 1;
  in_word* second = enque_word(nullptr, 'N', "");
  // link and id mark this record by hand as part 2 of the earlier split. The new text yields a
  // single part, so this one has to go.
  second->link = 'w';
  second->id = 2;
  first->next = second;
  second->next = end;
  std::strcpy(o.w->tr_text,
              "\xA0"
              "D\xA1"
              "\xA2");
  // The first split moved the cursor past the leading n, so it has to go back to the start along
  // with the new text.
  o.w->tr_cur = o.w->tr_text;
  o.w->cat = 'V';
  EXPECT_EQ(get_tran_wc(o.w, o.w), 'V');
  parts = Chain(o.w);
  ASSERT_EQ(parts.size(), 2u);  // the old part 2 is released
  // second is a dangling pointer from here on; first and end are still valid.
  EXPECT_EQ(parts[0], first);
  EXPECT_EQ(parts[1], end);
  EXPECT_EQ(first->cat, 'D');
  EXPECT_EQ(first->cases, 0);
  EXPECT_EQ(first->number, 0);
  EXPECT_STREQ(first->tr_cur,
               "\xA1"
               "\xA2");
  EXPECT_STREQ(first->variants[0].text,
               "\xA1"
               "\xA2");
}

TEST(GrammarParts, SourceLeadingLetters) {
  struct row {
    unsigned char cat;
    // The leading letter is stripped from the text in these four rows, but it changes the category
    // just for the V word with A. "#" opens no verbatim part in this splitter; the word stays N
    // and has person 3.
    const char* text;
    uint8_t result;
    uint8_t person;
  };
  const row rows[] = {
      {'E', "D\xA0", 'E', 0},
      {'V', "G\xA0", 'V', 0},
      {'V', "A\xA0", 'A', 0},
      {'N', "#\xA0", 'N', 3},
  };
  for (const row& r : rows) {
    word o(r.cat, "", r.text);
    EXPECT_EQ(get_tran_wc(o.w, o.w), r.result) << r.text;
    EXPECT_EQ(o.w->person, r.person);
    EXPECT_STREQ(o.w->tr_cur, "\xA0");
  }
}

TEST(GrammarParts, ReusedPartIsCutToItsBuffer) {
  word o('N', "",
         ("\xA0"
          "V" +
          std::string(100, '\xA1'))
             .c_str());
  in_word* old = enque_word(nullptr, 'V', "");
  in_word* end = enque_word(nullptr, '*', "");
  old->link = 'w';
  old->id = 1;
  old->next = end;
  o.w->next = old;
  // The new text is written where the cursor stands, 250 bytes in, so 4 of the 100 bytes and a NUL
  // are what fits.
  old->tr_cur = old->tr_text + 250;
  get_tran_wc(o.w, o.w);
  EXPECT_EQ(next_word(o.w), old);
  EXPECT_EQ(std::strlen(old->tr_cur), 4u);
  EXPECT_EQ(old->tr_text[kTrTextSize - 1], '\0');
}

TEST(GrammarParts, VerbClassAndVariantFinder) {
  // Upper-case Z folds to V but lower-case z does not; it is among the bytes below that come back
  // unchanged.
  for (const char* v = "EGVZegv"; *v; ++v) EXPECT_EQ(xv_syn(static_cast<uint8_t>(*v)), 'V');
  for (const char* v = "NAaPz"; *v; ++v) EXPECT_EQ(xv_syn(static_cast<uint8_t>(*v)), *v);
  EXPECT_EQ(xv_syn(0x89), 0x89);

  struct row {
    const char* text;
    const char* key;
    // Offset of the result in text. A match on "Vb" in "xNa;Vb" gives 5, behind the V at 4.
    // Without a match the result is the first place outside brackets where a part opens, such as
    // 7, the Y in "ab{Xc}dYe", whose X is passed over. An unclosed brace, an empty key or a text
    // with no such place gives null.
    std::ptrdiff_t at;  // -1: null
  };
  // clang-format off
  const row rows[] = {
      {"Na;Vb", "Na", 1},      {"xNa;Vb", "Vb", 5},    {"ab{Xc}dYe", "zz", 7},
      {"a[Q]bqz", "qy", 5},    {"ab\x80" "c", "zz", 2}, {"abc", "zz", -1},
      {"ab{X", "zz", -1},      {"", "", -1},           {"abc", "", -1},
  };
  // clang-format on
  for (const row& r : rows) {
    const char* found = get_equ(r.text, r.key);
    if (r.at < 0) {
      EXPECT_EQ(found, nullptr) << r.text;
    } else {
      EXPECT_EQ(found - r.text, r.at) << r.text;
    }
  }
}

}  // namespace
}  // namespace pexora
