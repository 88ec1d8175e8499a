// Semantic labels: numbers and masks of the two tables, look-ups after sorting, skipping
// label prefixes, finding known labels, moving a sense to the front and sentence masks.
#include "kernel/labels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/application.h"
#include "kernel/registry.h"
#include "kernel/word_record.h"

namespace pexora {
namespace {

// Each test gets its own engine with default settings and label table 0 only, while the global
// kernel_engine points at it. The global matters because srt_tab, print_tab and sem_parse take no
// engine argument and work on kernel_engine, whereas the other look-ups are handed the engine
// directly. Tests that need the second table allocate it themselves.
class Labels : public ::testing::Test {
 protected:
  Labels() : engine(1, args) {
    engine.ClearSettings();
    engine.SetDefaults();
    engine.AllocLabelTables(0);
    saved_kernel_engine = kernel_engine;
    kernel_engine = &engine;
  }
  ~Labels() override {
    // The global is put back before the tables go, so it no longer refers to this engine while its
    // tables are being released.
    kernel_engine = saved_kernel_engine;
    engine.FreeLabelTables();
    for (in_word* w : words) {
      // free_wrd needs the record itself, so the record is freed after it.
      free_wrd(w);
      std::free(w);
    }
  }

  // Positions count from 1, since slot 0 is never filled. A position equals the label's number
  // only until the table is sorted.
  lab_entry& Entry(int t, int position) { return engine.label_tables[t][position]; }
  int32_t Count(int t) const { return engine.label_counts[t]; }

  in_word* Word(const char* translation) {
    // The word is created without a queue, so the fixture keeps the pointer and releases it in the
    // destructor.
    in_word* w = enque_word(nullptr, 'N', translation);
    words.push_back(w);
    return w;
  }

  char program[8] = "pexora";
  // Members are initialised in declaration order, so program and args must stay above engine,
  // whose constructor receives args.
  char* args[2] = {program, nullptr};
  CEngine engine;
  app_state* saved_kernel_engine = nullptr;
  std::vector<in_word*> words;
};

TEST_F(Labels, NumbersAndMasksOfNewLabels) {
  ASSERT_NE(engine.label_tables[0], nullptr);
  ASSERT_EQ(engine.label_tables[1], nullptr);
  for (int n = 1; n <= kMaxLabels; ++n) {
    const std::string text = "L" + std::to_string(n);
    ASSERT_EQ(lab_find_add(&engine, 0, text.c_str(), 0, 0), n);
    const lab_entry& e = Entry(0, n);
    // Label n gets bit n, except that 1 and 32 both get bit 0. Shifting a 32-bit value by 32 is
    // undefined, so number 32 needs the special case, and bit 1 is never handed out automatically.
    const uint32_t mask = n == 1 || n == 32 ? 1u : 1u << n;
    EXPECT_EQ(e.mask, mask) << n;
    EXPECT_EQ(e.number, n);
    EXPECT_EQ(e.used, 1);
    EXPECT_EQ(e.use_count, 1);
    EXPECT_STREQ(e.text, text.c_str());
  }
  EXPECT_EQ(Entry(0, 2).mask, 0x4u);
  EXPECT_EQ(Entry(0, 31).mask, 0x80000000u);
  // The unused slot stays untouched; a full table refuses new labels but finds old ones.
  EXPECT_EQ(Entry(0, 0).used, 0);
  EXPECT_EQ(lab_find_add(&engine, 0, "L33", 0, 0), 0);
  EXPECT_EQ(Count(0), 32);
  // Finding an existing label still counts as a use, so the counter goes from 1 to 2 even though
  // the table is full.
  EXPECT_EQ(lab_find_add(&engine, 0, "L7", 0, 0), 7);
  EXPECT_EQ(Entry(0, 7).use_count, 2);
}

TEST_F(Labels, FindOnlyGivenMasksAndLongTexts) {
  // The last argument asks for a search without adding: an unknown text gives 0 and leaves the
  // table empty.
  EXPECT_EQ(lab_find_add(&engine, 0, "ab", 0, 1), 0);
  EXPECT_EQ(Count(0), 0);
  // A non-zero mask argument replaces the automatic one. Number 1 would otherwise have got 0x1.
  EXPECT_EQ(lab_find_add(&engine, 0, "ab", 0x100, 0), 1);
  EXPECT_EQ(Entry(0, 1).mask, 0x100u);
  EXPECT_EQ(lab_find_add(&engine, 0, "ab", 0, 1), 1);
  EXPECT_EQ(Entry(0, 1).mask, 0x100u);
  // A mask given with a find-only call still overwrites the stored one, while a zero mask, as in
  // the call before, leaves it alone. The failed search at the start is not counted, which gives
  // three uses.
  EXPECT_EQ(lab_find_add(&engine, 0, "ab", 0x8, 1), 1);
  EXPECT_EQ(Entry(0, 1).mask, 0x8u);
  EXPECT_EQ(Entry(0, 1).use_count, 3);
  // Case matters.
  EXPECT_EQ(lab_find_add(&engine, 0, "AB", 0, 1), 0);
  // Eight characters fit; nine are no label.
  EXPECT_EQ(lab_find_add(&engine, 0, "abcdefgh", 0, 0), 2);
  EXPECT_EQ(lab_find_add(&engine, 0, "abcdefghi", 0, 0), 0);
  EXPECT_EQ(Count(0), 2);
  EXPECT_EQ(lab_find_add(&engine, 0, nullptr, 0, 0), 0);
  EXPECT_EQ(lab_find_add(&engine, 1, "ab", 0, 0), 0);  // absent table
  // A table index past the second table is refused like a table that was not allocated.
  EXPECT_EQ(lab_find_add(&engine, 2, "ab", 0, 0), 0);
}

TEST_F(Labels, MasksThroughBothTables) {
  // A one-letter label has no mask and is not entered, just like a null text.
  EXPECT_EQ(GetLabMask(&engine, "a", 0), 0u);
  EXPECT_EQ(GetLabMask(&engine, nullptr, 0), 0u);
  EXPECT_EQ(Count(0), 0);
  EXPECT_EQ(GetLabMask(&engine, "aa", 0), 0x1u);
  EXPECT_EQ(GetLabMask(&engine, "bb", 0), 0x4u);
  ASSERT_EQ(engine.AllocLabelTables(1), 1);
  // Table 1 takes table 0's mask.
  EXPECT_EQ(GetLabMask(&engine, "bb", 0), 0x4u);
  EXPECT_EQ(Count(1), 1);
  EXPECT_EQ(Entry(1, 1).mask, 0x4u);
  // find_only and a label table 0 does not hold: table 0 unchanged, table 1 gains it.
  EXPECT_EQ(GetLabMask(&engine, "cc", 1), 0x4u);  // number 2 of table 1
  EXPECT_EQ(Count(0), 2);
  EXPECT_EQ(Count(1), 2);
  EXPECT_STREQ(Entry(1, 2).text, "cc");
}

TEST_F(Labels, SortedTableIsReadByNumber) {
  EXPECT_EQ(srt_tab(0), 0);
  EXPECT_EQ(print_tab(0), 0);
  GetLabMask(&engine, "aa", 0);
  GetLabMask(&engine, "bb", 0);
  GetLabMask(&engine, "cc", 0);
  GetLabMask(&engine, "cc", 0);
  GetLabMask(&engine, "cc", 0);
  GetLabMask(&engine, "bb", 0);
  // Sorting goes by falling use count: cc was asked for three times, bb twice and aa once, so the
  // order is reversed while numbers and masks travel with their entries.
  EXPECT_EQ(srt_tab(0), 3);
  EXPECT_EQ(print_tab(0), 3);
  EXPECT_STREQ(Entry(0, 1).text, "cc");
  EXPECT_STREQ(Entry(0, 2).text, "bb");
  EXPECT_STREQ(Entry(0, 3).text, "aa");
  EXPECT_EQ(Entry(0, 1).number, 3);
  EXPECT_EQ(Entry(0, 1).mask, 0x8u);
  // Each label keeps its mask; a new one takes the next number.
  EXPECT_EQ(GetLabMask(&engine, "cc", 0), 0x8u);
  EXPECT_EQ(GetLabMask(&engine, "aa", 0), 0x1u);
  // The fourth label gets 1 << 4. Numbering goes by the count of entries, not by what sorting left
  // in the last position.
  EXPECT_EQ(GetLabMask(&engine, "dd", 0), 0x10u);
  EXPECT_EQ(Entry(0, 4).number, 4);
  ASSERT_EQ(engine.AllocLabelTables(1), 1);
  // With table 1 present "cc" is entered there as its first label, yet it still gets 0x8 from
  // table 0 and not 0x1.
  EXPECT_EQ(GetLabMask(&engine, "cc", 0), 0x8u);
  // The result is the label's number, 3, although sorting moved it to position 1.
  EXPECT_EQ(lab_find_by_mask(&engine, 0, 0, 0x8), 3);
  // Starting at position 2 passes over cc at position 1, so bit 0x1 of aa at position 3 decides
  // and its number 1 is returned.
  EXPECT_EQ(lab_find_by_mask(&engine, 0, 2, 0x8 | 0x1), 1);  // from position 2 on
  EXPECT_EQ(lab_find_by_mask(&engine, 0, 0, 0x2), 0);
  EXPECT_EQ(lab_number_of(&engine, 0, "cc"), 3);
  EXPECT_EQ(lab_number_of(&engine, 0, "ee"), 0);
  // Texts are compared whole, so the beginning of "cc" does not match.
  EXPECT_EQ(lab_number_of(&engine, 0, "c"), 0);
  EXPECT_EQ(Count(0), 4);
}

TEST_F(Labels, SkippingPrefixesAtTheCursor) {
  struct row {
    const char* text;
    bool latin;
    std::ptrdiff_t cursor;
    int added;  // labels entered into table 0
  };
  // clang-format off
  const row rows[] = {
      {"\xA0" "\xA1" ")\xA2" "\xA3" ")\xAA" "\xAE", false, 6, 2},
      {"\xA0" "\xA1" ")\xA2" "\xA3" ")\xAA" "\xAE", true, 0, 0},
      {"ab)cd)word", true, 6, 2},
      {"ab)cd)word", false, 0, 0},
      {"12)x", false, 3, 1},
      {"12)x", true, 3, 1},
      {"a)word", true, 2, 0},            // one letter: skipped, not entered
      {")word", true, 0, 0},
      {"abcdefgh)x", true, 9, 1},
      {"abcdefghi)x", true, 0, 0},       // nine letters are no label
      {";ab)x", true, 0, 0},
      {"ab cd)x", true, 0, 0},
      {"ab)", true, 3, 1},
      {"ab", true, 0, 0},
  };
  // clang-format on
  for (const row& r : rows) {
    // Allocating again empties table 0, so each row numbers its labels from 1.
    engine.AllocLabelTables(0);
    in_word* w = Word(r.text);
    // The preset high bit shows that the skip functions add bits to the mask and do not replace
    // it.
    uint32_t mask = 0x40000000u;
    char* cur = r.latin ? skipsemr(&engine, w, &mask, 0) : skipsem(&engine, w, &mask, 0);
    EXPECT_EQ(cur, w->tr_cur) << r.text;
    EXPECT_EQ(w->tr_cur - w->tr_text, r.cursor) << r.text;
    EXPECT_EQ(Count(0), r.added) << r.text;
    // Indexed by the number of labels added: the first brings 0x1, the second 0x4, together 0x5.
    const uint32_t masks[3] = {0, 0x1, 0x5};
    EXPECT_EQ(mask, 0x40000000u | masks[r.added]) << r.text;
  }
}

TEST_F(Labels, SkippingWithoutRecording) {
  in_word* w = Word("ab)cd)word");
  // Without a mask pointer the prefixes are skipped as usual, but no label is entered.
  EXPECT_STREQ(skipsemr(&engine, w, nullptr, 0), "word");
  EXPECT_EQ(Count(0), 0);
  // With use_labels off the cursor still moves past the prefixes, while the mask and the table
  // stay as they were.
  engine.settings.use_labels = 0;
  in_word* v = Word("ab)cd)word");
  uint32_t mask = 0x2;
  EXPECT_STREQ(skipsemr(&engine, v, &mask, 0), "word");
  EXPECT_EQ(mask, 0x2u);
  EXPECT_EQ(Count(0), 0);
  const char* text =
      "\xA0"
      "\xA1"
      ")x";
  // These variants work on plain text without a word record. Each accepts its own alphabet, so the
  // Latin one returns the Cyrillic text unmoved.
  EXPECT_EQ(skipsems(&engine, text, nullptr, 0), text + 3);
  EXPECT_EQ(skipsemsr(&engine, text, nullptr, 0), text);
  // A null engine is accepted here, where no mask is asked for and nothing has to be recorded.
  EXPECT_STREQ(skipsemsr(nullptr, "ab)x", nullptr, 0), "x");
}

TEST_F(Labels, FindingKnownPrefixes) {
  const char* none = "x y";
  EXPECT_EQ(sem_parse(none), none);  // empty tables
  lab_find_add(&engine, 0, "aa", 0, 0);
  lab_find_add(&engine, 0, "bb", 0, 0);
  lab_find_add(&engine, 0, "cc", 0, 0);
  // Table order, not text order: the first entry wins and nothing is lowered.
  const char* both = "x cc)y aa)z";
  // aa is entry 1 and cc is entry 3, so the result points at "aa)" at offset 7 although "cc)"
  // comes earlier, at offset 2.
  EXPECT_EQ(sem_parse(both), both + 7);
  EXPECT_EQ(Entry(0, 1).use_count, 2);
  EXPECT_EQ(Entry(0, 3).use_count, 1);
  // A later entry alone wins and takes one from the first.
  const char* later = "x cc)y";
  EXPECT_EQ(sem_parse(later), later + 2);
  EXPECT_EQ(Entry(0, 3).use_count, 2);
  EXPECT_EQ(Entry(0, 1).use_count, 1);
  // Without its ")" a label text is not a prefix.
  const char* bare = "x cc y";
  EXPECT_EQ(sem_parse(bare), bare);
  // The sentence table goes first.
  ASSERT_EQ(engine.AllocLabelTables(1), 1);
  lab_find_add(&engine, 1, "cc", 0, 0);
  // With only table 0 the same text gave offset 7. Table 1 holds cc alone, so now offset 2 wins.
  EXPECT_EQ(sem_parse(both), both + 2);
  EXPECT_EQ(Entry(1, 1).use_count, 2);
  app_state* e = kernel_engine;
  kernel_engine = nullptr;
  EXPECT_EQ(sem_parse(both), both);
  EXPECT_EQ(srt_tab(0), 0);
  kernel_engine = e;
}

TEST_F(Labels, SenseMovesToTheFront) {
  struct row {
    const char* translation;
    int p;
    const char* result;
  };
  // The text from p to the end goes first, then what stood before it without its own label prefix,
  // each part closed by one ";". So "t1;ab)t2;t3" with p = 3 becomes "ab)t2;t3;t1;". In the rows
  // where the last moved sense starts with W, a "/" is added unless one is there already.
  const row rows[] = {
      {"t1;ab)t2;t3", 3, "ab)t2;t3;t1;"},
      {".cd)t1;ab)t2", 7, "ab)t2;t1;"},
      {"t1;ab)Wx", 3, "ab)Wx/;t1;"},
      {"t1;ab)x;Wy", 3, "ab)x;Wy/;t1;"},
      {"t1;ab)x;yW", 3, "ab)x;yW;t1;"},
      {"t1;ab)Wx/", 3, "ab)Wx/;t1;"},
      {"ab)t2;", 0, "ab)t2;"},
  };
  for (const row& r : rows) {
    in_word* w = Word(r.translation);
    EXPECT_EQ(get_sem1r(&engine, w->tr_text + r.p, w), 0);
    EXPECT_STREQ(w->tr_text, r.result) << r.translation;
    EXPECT_EQ(w->tr_cur, w->tr_text);
  }
  // The Cyrillic variant skips Cyrillic labels of the rest.
  in_word* c = Word(
      "\xA0"
      "\xA1"
      ")t1;ab)t2");
  get_sem1(&engine, c->tr_text + 6, c);
  EXPECT_STREQ(c->tr_text, "ab)t2;t1;");
  // The rebuilt translation is cut to the buffer.
  const std::string longer = std::string(126, 'a') + ";ab)" + std::string(124, 'b');
  in_word* l = Word(longer.c_str());
  ASSERT_EQ(std::strlen(l->tr_text), static_cast<std::size_t>(kTrTextSize - 1));
  // The sense starts at offset 127, after 126 letters and a ";". Swapping the parts adds a closing
  // ";", one character more than the buffer holds, so the end is dropped.
  get_sem1r(&engine, l->tr_text + 127, l);
  EXPECT_EQ(std::strlen(l->tr_text), static_cast<std::size_t>(kTrTextSize - 1));
  EXPECT_EQ(std::string(l->tr_text, 4), "ab)b");
}

TEST_F(Labels, SentenceMaskFromLabelledWords) {
  QUE q;
  initque(&q);
  auto add = [&](uint32_t mask, uint8_t has_alts, uint8_t state = 3, unsigned char cat = 'N') {
    in_word* w = enque_word(&q, cat, "x");
    w->state = state;
    w->label_mask = mask;
    w->has_alts = has_alts;
    return w;
  };
  uint32_t mask = 0x100;
  add(0x1, 1);
  add(0x2, 0, 0);       // not translated
  add(0x4, 0, 3, '?');  // not looked up
  enque_dlm(&q, '*', '*');
  SetWordLabelMask(&q, &mask);
  EXPECT_EQ(mask, 0x100u);  // one word with several senses gives no context
  // A linked word counts although its state is 0. Together with the first word there are now two
  // contributors, so 0x1 and 0x8 join the preset 0x100, while 0x2 and 0x4 stay out.
  in_word* joined = add(0x8, 1, 0);
  joined->link = '=';
  SetWordLabelMask(&q, &mask);
  EXPECT_EQ(mask, 0x109u);
  clrtrans(&q);
  initque(&q);
  // A single word is enough when it has no alternatives.
  add(0x10, 0);
  mask = 0;
  SetWordLabelMask(&q, &mask);
  EXPECT_EQ(mask, 0x10u);
  clrtrans(&q);
}

TEST_F(Labels, SubjectNames) {
  // The lists are flat arrays of nine-byte slots, room for eight letters and the NUL.
  auto put = [](char* list, int k, const char* name) { std::strcpy(list + 9 * k, name); };
  char* list1 = engine.settings.name_list1;
  char* list2 = engine.settings.name_list2;
  EXPECT_EQ(lab_subject_match(&engine, "math"), 0);
  put(list2, 0, "math");
  EXPECT_EQ(lab_subject_match(&engine, "math"), 1);
  EXPECT_EQ(lab_subject_match(&engine, "phys"), 0);
  put(list1, 0, "phys");
  put(list1, 1, "chem");
  // Once list 1 holds names it works as an exclusion list: its own names give 0 and names in
  // neither list give 1. While it was empty, a name missing from list 2 gave 0.
  EXPECT_EQ(lab_subject_match(&engine, "phys"), 0);
  EXPECT_EQ(lab_subject_match(&engine, "chem"), 0);
  EXPECT_EQ(lab_subject_match(&engine, "bio"), 1);
  EXPECT_EQ(lab_subject_match(&engine, "math"), 1);
  EXPECT_EQ(lab_subject_match(&engine, "ph"), 1);
  // Only the first fifteen entries are read, up to an empty one.
  for (int k = 1; k < 16; ++k) put(list2, k, ("n" + std::to_string(k)).c_str());
  EXPECT_EQ(lab_subject_match(&engine, "n14"), 1);
  EXPECT_EQ(lab_subject_match(&engine, "n15"), 1);  // not in list 1 either
  put(list1, 2, "n15");
  // "n15" sits in slot 15 of list 2, the sixteenth entry, which is not read. So list 1 decides and
  // excludes it.
  EXPECT_EQ(lab_subject_match(&engine, "n15"), 0);
  // Emptying slot 3 ends list 2 there and hides "n14" in slot 14. The change shows once list 1
  // names it too.
  list2[9 * 3] = '\0';
  EXPECT_EQ(lab_subject_match(&engine, "n14"), 1);
  put(list1, 3, "n14");
  EXPECT_EQ(lab_subject_match(&engine, "n14"), 0);
}

}  // namespace
}  // namespace pexora
