// Phrase grouping: the two groupings of the English parser, their views, segment kinds and
// key words, the records they take out, their bound at the view's size, and ungrouping.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/parser/parser.h"
#include "kernel/word_record.h"
#include "tests/support/queue_checks.h"

namespace pexora {
namespace {

using testing_support::Sound;

// Collects the records themselves, not copies, by following next from the head. A vector taken
// before grouping therefore still names the same records once they sit in a segment's subqueue,
// and comparing two vectors compares identity and order, not content. An empty queue gives an
// empty vector.
std::vector<in_word*> Records(const QUE& q) {
  std::vector<in_word*> r;
  for (que_node* n = q.head; n; n = n->next) r.push_back(static_cast<in_word*>(n));
  return r;
}

// Reads the categories at the time of the call, so the same vector can give one string before
// grouping and another while its first word heads a segment.
std::string CatsOf(const std::vector<in_word*>& records) {
  std::string s;
  for (const in_word* w : records) s += static_cast<char>(w->cat);
  return s;
}

// Stops at the first zero byte, so comparing with it also requires the grouping to have terminated
// the array.
std::string Cats(const unsigned char* cs) { return reinterpret_cast<const char*>(cs); }

using Setup = void (*)(std::vector<in_word*>& w);
using Grouping = int16_t (CParser::*)(QUE*, in_word**, unsigned char*);
// Both are named through CParser yet give segments when called on a CEnParser; on a plain CParser
// they give one view entry per record, as the last test shows.
constexpr Grouping kFirst = &CParser::GroupPhrases;
constexpr Grouping kSecond = &CParser::GroupPhrases2;

class PhraseGrouping : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.ClearSettings();
    engine.SetDefaults();
    // A failure here ends the test before its body can group with an unopened parser.
    ASSERT_EQ(parser.OpenParser(&engine), 1);
  }
  void TearDown() override {
    parser.CloseParser();
    clrtrans(q());
  }
  QUE* q() { return &engine.sentence_queue; }

  // The boundaries at both ends, one word "w<i>" of each category between them.
  std::vector<in_word*> Sentence(const std::string& cats) {
    // One test may build several sentences, so the queue is emptied first. Vectors from an earlier
    // call no longer describe it.
    clrtrans(q());
    for (std::size_t i = 0; i < cats.size(); ++i) {
      // A '*' is a boundary only in the first or last position; elsewhere it would become an
      // ordinary word. "**" gives two boundaries and no words, "*" a single boundary.
      const bool boundary = cats[i] == '*' && (i == 0 || i + 1 == cats.size());
      if (boundary) {
        enque_dlm(q(), '*', '*');
      } else {
        // The word is created with '?' and its category written afterwards, so creation is the
        // same whatever letter the test asks for. The name carries the position: in "*TAN*" the
        // noun is w[3], named "w3".
        enque_word(q(), '?', ("w" + std::to_string(i)).c_str())->cat = static_cast<unsigned char>(cats[i]);
      }
    }
    return Records(*q());
  }
  int16_t Group(Grouping g) { return (parser.*g)(q(), parser.words, parser.cats); }

  // The order of these members matters, because they are initialised as declared: args points into
  // program, and engine is constructed from args. The text is a writable array since args holds
  // char pointers, ended by a null as in main.
  char program[8] = "pexora";
  char* args[2] = {program, nullptr};
  CEngine engine{1, args};
  CEnParser parser;
};

TEST_F(PhraseGrouping, AnEmptySentenceIsLeftAsItWas) {
  for (Grouping g : {kFirst, kSecond}) {
    const std::vector<in_word*> before = Sentence("**");
    // A stale count is planted, so the 0 expected below must have been written by the grouping.
    parser.count_b = 9;
    EXPECT_EQ(Group(g), 0);
    EXPECT_EQ(parser.count_b, 0);
    EXPECT_EQ(Records(*q()), before);
    // Even the boundary stays unmarked here, whereas in a sentence with words it takes the segment
    // kind '*'.
    EXPECT_EQ(before[0]->seg_kind, 0);
    EXPECT_TRUE(Sound(*q()));

    const std::vector<in_word*> alone = Sentence("*");
    EXPECT_EQ(Group(g), 0);
    EXPECT_EQ(Records(*q()), alone);
    // The last of the three empty forms: a queue with no records at all, not even a boundary.
    clrtrans(q());
    EXPECT_EQ(Group(g), 0);
    EXPECT_TRUE(Sound(*q()));
  }
}

TEST_F(PhraseGrouping, AnArticleAnAdjectiveAndANounMakeOneNounSegment) {
  for (Grouping g : {kFirst, kSecond}) {
    // The article w[1] becomes the head, the adjective and noun move into its subqueue, and the
    // view shrinks from five entries to three.
    const std::vector<in_word*> w = Sentence("*TAN*");
    ASSERT_EQ(Group(g), 3);
    EXPECT_EQ(parser.count_b, 3);
    EXPECT_EQ(Cats(parser.cats), "*N*");
    EXPECT_EQ(parser.words[0], w[0]);
    EXPECT_EQ(parser.words[1], w[1]);
    EXPECT_EQ(parser.words[2], w[4]);
    // The entry after the last head is null, so the view can be walked without its count.
    EXPECT_EQ(parser.words[3], nullptr);
    EXPECT_EQ(Records(*q()), (std::vector<in_word*>{w[0], w[1], w[4]}));
    EXPECT_TRUE(Sound(*q()));
    // The head is still the article's record, but its category now speaks for the whole segment.
    // The old 'T' is kept in seg_cat, which is what lets ungrouping bring it back.
    EXPECT_EQ(w[1]->cat, 'N');
    EXPECT_EQ(w[1]->seg_cat, 'T');
    EXPECT_EQ(w[1]->seg_kind, 'W');
    EXPECT_EQ(w[1]->link_word, w[3]);
    // The head is not a member of its own subqueue, which holds just the two words that followed
    // it.
    EXPECT_EQ(Records(w[1]->subque), (std::vector<in_word*>{w[2], w[3]}));
    EXPECT_EQ(w[0]->seg_kind, '*');
    EXPECT_EQ(w[4]->seg_kind, '*');

    // Ungrouping must put the members back behind their head, restore the category and clear the
    // segment fields; a field left over would be taken for a segment by the next grouping's
    // reader.
    parser.UngroupQueue();
    EXPECT_EQ(Records(*q()), w);
    EXPECT_EQ(CatsOf(w), "*TAN*");
    EXPECT_EQ(w[1]->seg_cat, 0);
    EXPECT_EQ(w[1]->seg_kind, 0);
    EXPECT_EQ(w[1]->link_word, nullptr);
    EXPECT_EQ(w[1]->subque.head, nullptr);
    EXPECT_TRUE(Sound(*q()));
  }
}

// One sentence and what grouping makes of it. For "*PTN*" the view is "*P*", the kinds are "*W*"
// and key 3 names the noun, counted in the original sentence and not in the view.
struct GroupCase {
  const char* label;
  Grouping grouping;
  const char* cats;
  Setup setup;
  const char* view;
  const char* kinds;  // of the segment heads
  int key;            // the record that is the first segment's key word; -1 for none
  // Differs from cats where the grouping rewrites a word for good: the first grouping turns
  // "*N,N*" into "*N&N*", and the comma does not come back.
  const char* after;  // the categories after ungrouping
};

// Needs a sentence of at least three records; in "*NPN*" index 2 is the preposition.
void Tf2(std::vector<in_word*>& w) { w[2]->tf = 1; }
// Assigns the whole field, so bit 18 is the only one set on the first word.
void Letter18(std::vector<in_word*>& w) { w[1]->egram.letter = 1u << 18; }

TEST_F(PhraseGrouping, SegmentsAndTheirRoundTrips) {
  // clang-format off
  const GroupCase cases[] = {
      {"noun group", kFirst, "*TAN*", nullptr, "*N*", "*W*", 3, "*TAN*"},
      {"verb between nouns", kFirst, "*NVN*", nullptr, "*NVN*", "*WVW*", 1, "*NVN*"},
      {"verb between nouns", kSecond, "*NVN*", nullptr, "*NVN*", "*WVW*", 1, "*NVN*"},
      {"prepositional group", kFirst, "*PTN*", nullptr, "*P*", "*W*", 3, "*PTN*"},
      {"prepositional group", kSecond, "*PTN*", nullptr, "*P*", "*W*", 3, "*PTN*"},
      {"a verb preposition joins the noun", kFirst, "*NPN*", Tf2, "*N*", "*w*", 1, "*NPN*"},
      {"a verb preposition joins the noun", kSecond, "*NPN*", Tf2, "*N*", "*w*", 1, "*NPN*"},
      {"another preposition opens a segment", kFirst, "*NPN*", nullptr, "*NP*", "*WW*", 1, "*NPN*"},
      {"coordinated nouns", kFirst, "*N&N*", nullptr, "*W*", "*W*", 3, "*N&N*"},
      {"coordinated nouns", kSecond, "*N&N*", nullptr, "*W*", "*W*", 1, "*N&N*"},
      {"a comma after the first noun", kFirst, "*N,N*", nullptr, "*W*", "*W*", 3, "*N&N*"},
      {"a comma before a Z word", kFirst, "*N,Z*", nullptr, "*W*", "*W*", 3, "*N&N*"},
      {"a comma in the second grouping", kSecond, "*N,N*", nullptr, "*N,N*", "*W,W*", 1, "*N,N*"},
      {"quotation marks", kFirst, "*\"N\"*", nullptr, "*N*", "*W*", 2, "*\"N\"*"},
      {"quotation marks", kSecond, "*\"N\"*", nullptr, "*N*", "*W*", 2, "*\"N\"*"},
      {"a number before a full stop", kFirst, "*H.N*", nullptr, "*.N*", "*.W*", -1, "*H.N*"},
      {"a number before a full stop", kSecond, "*H.N*", nullptr, "*.N*", "*.W*", -1, "*H.N*"},
      {"an adverb before a verb", kFirst, "*NDV*", nullptr, "*NDV*", "*WDV*", 1, "*NDV*"},
      {"an adverb before an adjective", kFirst, "*NDA*", nullptr, "*N*", "*W*", 1, "*NDA*"},
      {"an adverb after a noun", kSecond, "*NDV*", nullptr, "*NDV*", "*WDV*", 1, "*NDV*"},
      {"an adverb after an adjective", kSecond, "*ADV*", nullptr, "*AV*", "*WV*", 1, "*ADV*"},
      {"an adjective is the key word", kSecond, "*TA*", nullptr, "*A*", "*W*", 2, "*TA*"},
      {"no noun, no key word", kFirst, "*TA*", nullptr, "*A*", "*W*", -1, "*TA*"},
      {"a subject segment before the end", kSecond, "*NS*", nullptr, "*NS*", "*WO*", 1, "*NS*"},
      {"a marked adverb opens a segment", kFirst, "*DN*", Letter18, "*N*", "*W*", 2, "*DN*"},
      {"a plain adverb joins the boundary", kFirst, "*DN*", nullptr, "*N*", "*W*", 2, "*DN*"},
      {"any adverb joins the boundary", kSecond, "*DN*", Letter18, "*N*", "*W*", 2, "*DN*"},
  };
  // clang-format on
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.label << " (" << (c.grouping == kFirst ? "first" : "second") << ")");
    std::vector<in_word*> w = Sentence(c.cats);
    if (c.setup) c.setup(w);
    // The expected count comes from the view string, boundaries included: "*NVN*" means 5.
    const auto n = static_cast<int16_t>(std::string(c.view).size());
    ASSERT_EQ(Group(c.grouping), n);
    EXPECT_EQ(parser.count_b, n);
    EXPECT_EQ(Cats(parser.cats), c.view);
    EXPECT_EQ(parser.words[n], nullptr);
    // The queue holds the heads, which are the view.
    const std::vector<in_word*> heads = Records(*q());
    // This has to stop the test on a mismatch, because the loop below indexes heads up to n.
    ASSERT_EQ(heads.size(), static_cast<std::size_t>(n));
    std::string kinds;
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(parser.words[i], heads[i]) << i;
      kinds += static_cast<char>(heads[i]->seg_kind);
      // The opening boundary is left out: its view byte is covered by the string comparison above,
      // but its record is not required to carry the same category while grouped.
      if (i > 0) {
        EXPECT_EQ(heads[i]->cat, parser.cats[i]) << i;
      }
    }
    EXPECT_EQ(kinds, c.kinds);
    // Entry 1 is the first segment after the boundary. In "*H.N*" that is the full stop, which has
    // no key word, hence -1.
    EXPECT_EQ(parser.words[1]->link_word, c.key < 0 ? nullptr : w[c.key]);
    EXPECT_TRUE(Sound(*q()));

    parser.UngroupQueue();
    // The same records must return in the same order, even where a category has changed.
    EXPECT_EQ(Records(*q()), w);
    EXPECT_EQ(CatsOf(w), c.after);
    EXPECT_TRUE(Sound(*q()));
  }
}

// Both sentences give the view "*N*", so the string cannot tell them apart. The head can: with bit
// 18 it is the adverb w[1], without it the noun w[2], while the adverb goes into the boundary's
// subqueue.
TEST_F(PhraseGrouping, TheMarkedAdverbHeadsItsOwnSegment) {
  std::vector<in_word*> w = Sentence("*DN*");
  Letter18(w);
  ASSERT_EQ(Group(kFirst), 3);
  EXPECT_EQ(parser.words[1], w[1]);
  EXPECT_EQ(w[0]->subque.head, nullptr);
  parser.UngroupQueue();

  w = Sentence("*DN*");
  ASSERT_EQ(Group(kFirst), 3);
  EXPECT_EQ(parser.words[1], w[2]);
  EXPECT_EQ(Records(w[0]->subque), (std::vector<in_word*>{w[1]}));
  parser.UngroupQueue();
  EXPECT_EQ(Records(*q()), w);
  EXPECT_EQ(w[0]->cat, '*');
}

TEST_F(PhraseGrouping, TheSecondGroupingMarksANounBeforeAVerbPrepositionAndCoordinations) {
  std::vector<in_word*> w = Sentence("*NPN*");
  Tf2(w);
  ASSERT_EQ(Group(kSecond), 3);
  // The mark goes on the noun before the preposition; the noun after it, now a member of the same
  // segment, gets none.
  EXPECT_EQ(w[1]->link2, 'p');
  EXPECT_EQ(w[3]->link2, 0);
  parser.UngroupQueue();

  w = Sentence("*N&N*");
  ASSERT_EQ(Group(kSecond), 3);
  EXPECT_EQ(w[1]->mood, 1);
  parser.UngroupQueue();
}

TEST_F(PhraseGrouping, APrepositionBeforeAnSWordLeavesTheSentence) {
  std::vector<in_word*> w = Sentence("*NPs*");
  w[2]->link = 'w';
  // Gives the following word a pointer to the record about to be released, so the grouping has to
  // clear it.
  w[3]->link_word = w[2];
  ASSERT_EQ(Group(kSecond), 4);
  EXPECT_EQ(Cats(parser.cats), "*Ns*");
  // Nothing is left pointing at the released record (the sanitizers see it freed once).
  EXPECT_EQ(w[3]->link_word, nullptr);
  parser.UngroupQueue();
  // w[2] is gone and its pointer must not be followed from here on; the comparison simply leaves
  // it out.
  EXPECT_EQ(Records(*q()), (std::vector<in_word*>{w[0], w[1], w[3], w[4]}));
  EXPECT_TRUE(Sound(*q()));

  // Without the joiner, or before another word, it stays.
  w = Sentence("*NPs*");
  ASSERT_EQ(Group(kSecond), 5);
  parser.UngroupQueue();
  EXPECT_EQ(Records(*q()), w);
  w = Sentence("*NPN*");
  // The joiner is set, but the next word is an 'N' and not an 's', so the condition is half met
  // and the record stays.
  w[2]->link = 'w';
  Group(kSecond);
  parser.UngroupQueue();
  EXPECT_EQ(Records(*q()), w);
  // The first grouping keeps it.
  w = Sentence("*NPs*");
  w[2]->link = 'w';
  Group(kFirst);
  parser.UngroupQueue();
  EXPECT_EQ(Records(*q()), w);
}

TEST_F(PhraseGrouping, ASentenceWithoutItsClosingBoundaryLosesNoRecord) {
  for (Grouping g : {kFirst, kSecond}) {
    std::vector<in_word*> w = Sentence("*D");
    // The adverb joins the opening boundary, leaving one view entry for two records. Ungrouping
    // must still find it there.
    ASSERT_EQ(Group(g), 1);
    EXPECT_EQ(Cats(parser.cats), "*");
    EXPECT_EQ(Records(*q()), (std::vector<in_word*>{w[0]}));
    parser.UngroupQueue();
    EXPECT_EQ(Records(*q()), w);
    EXPECT_TRUE(Sound(*q()));
  }
}

TEST_F(PhraseGrouping, ASentenceOfSixHundredWordsStopsAtTheViewsSize) {
  for (Grouping g : {kFirst, kSecond}) {
    SCOPED_TRACE(g == kFirst ? "first" : "second");
    // Every verb opens a segment of its own.
    const std::vector<in_word*> w = Sentence("*" + std::string(598, 'V') + "*");
    // The sentence has 600 records, but the view stops at 512 entries. Index 512 is then the
    // terminator, so both arrays need room for 513.
    ASSERT_EQ(Group(g), 512);
    EXPECT_EQ(parser.count_b, 512);
    EXPECT_EQ(parser.words[511], w[511]);
    EXPECT_EQ(parser.words[512], nullptr);
    EXPECT_EQ(parser.cats[511], 'V');
    EXPECT_EQ(parser.cats[512], 0);
    // The records past the view stay in the queue behind the heads, untouched.
    EXPECT_EQ(Records(*q()), w);
    EXPECT_TRUE(Sound(*q()));
    // The first record past the bound must not have been touched at all, or ungrouping would meet
    // a half-made segment.
    EXPECT_EQ(w[512]->seg_kind, 0);
    EXPECT_EQ(w[512]->seg_cat, 0);
    parser.UngroupQueue();
    EXPECT_EQ(Records(*q()), w);

    // Groups of three: 200 segments and the two boundaries.
    std::string cats = "*";
    // 598 words are 199 full groups of "TAN" and one lone "T", which forms its own segment without
    // changing category. With the boundaries that makes 1 + 199 + 1 + 1 = 202.
    for (int i = 0; i < 598; ++i) cats += "TAN"[i % 3];
    const std::vector<in_word*> v = Sentence(cats + "*");
    ASSERT_EQ(Group(g), 202);
    EXPECT_EQ(Cats(parser.cats), "*" + std::string(199, 'N') + "T*");
    EXPECT_EQ(parser.words[202], nullptr);
    EXPECT_EQ(Records(*q()).size(), 202u);
    parser.UngroupQueue();
    EXPECT_EQ(Records(*q()), v);
    EXPECT_EQ(CatsOf(v), cats + "*");
    EXPECT_TRUE(Sound(*q()));

    // A shorter view over the same array leaves nothing of the longer one behind.
    Sentence("*" + std::string(598, 'V') + "*");
    Group(g);
    parser.UngroupQueue();
    Sentence("*TAN*");
    ASSERT_EQ(Group(g), 3);
    // Runs through 512 inclusive, the terminator's place, since the long sentence before it filled
    // all entries below that.
    for (int i = 3; i <= 512; ++i) {
      EXPECT_EQ(parser.words[i], nullptr) << i;
      EXPECT_EQ(parser.cats[i], 0) << i;
    }
    parser.UngroupQueue();
  }
}

TEST_F(PhraseGrouping, TheFrameOnlyViewsTheQueue) {
  // A second parser on the same engine and queue, built from the base class. It is closed in the
  // test itself, as TearDown closes just the fixture's own.
  CParser frame(nullptr);
  ASSERT_EQ(frame.OpenParser(&engine), 1);
  const std::vector<in_word*> w = Sentence("*TAN*");
  EXPECT_EQ(frame.GroupPhrases(q(), frame.words, frame.cats), 5);
  EXPECT_EQ(frame.GroupPhrases2(q(), frame.words, frame.cats), 5);
  EXPECT_EQ(Records(*q()), w);
  EXPECT_EQ(w[1]->subque.head, nullptr);
  frame.CloseParser();
}

}  // namespace
}  // namespace pexora
