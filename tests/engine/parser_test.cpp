// The parser frame: binding, the word arrays and their rebuilding, the bracket escapes,
// the category hooks, the pass order of Parse, ungrouping and the array edits.
#include "engine/parser/parser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/application.h"
#include "kernel/word_record.h"
#include "tests/support/opened_parser.h"
#include "tests/support/queue_checks.h"

namespace pexora {
namespace {

using testing_support::Sound;

// Only the forward links are followed, so a damaged back link or tail goes unnoticed here; tests
// that relink records pair this with Sound. Group members in subque are not listed, and an empty
// queue gives an empty string.
std::string Sources(const QUE& q) {
  std::string s;
  for (que_node* n = q.head; n; n = n->next) {
    if (!s.empty()) s += ' ';
    s += static_cast<in_word*>(n)->src;
  }
  return s;
}

// Counts the records of the top level only. A head with two members in its subque counts as one
// until the group is dissolved.
int Length(const QUE& q) {
  int n = 0;
  for (que_node* p = q.head; p; p = p->next) ++n;
  return n;
}

// The text ends at the first zero byte, so the result is the visible view and not the whole
// buffer. The pointer must not be null, which rules out the arrays of a closed parser.
std::string Cats(const unsigned char* cs) { return reinterpret_cast<const char*>(cs); }

// The frame parser under the name its English subclasses give it.
class FrameParser : public CParser {
 public:
  // The null argument leaves the parser unbound; the fixture binds it to an engine afterwards
  // through OpenParser.
  FrameParser() : CParser(nullptr) {}
};

// A boundary of bracket category, the middle entries, a closing boundary "]".
struct EscapeWord {
  unsigned char cat;
  const char* src;
};
// The middle entries are chosen to separate the conditions of the escape. Brackets and angle
// brackets test the category, "_abc" and "abc" differ only in the leading underscore, and "_x" and
// "_n" carry that underscore under a category other than '?'.
const EscapeWord kEscapeSentence[] = {
    {'[', "["},    {'[', "["},   {']', "]"},  {'<', "<"},  {'>', ">"},
    {'?', "_abc"}, {'?', "abc"}, {'#', "_x"}, {'N', "_n"}, {']', "]"},
};

// An opened parser of class P; the sentence is built by hand in its sentence queue.
template <class P>
class Opened : public testing_support::OpenedParser<P> {
 protected:
  using testing_support::OpenedParser<P>::q;
  using testing_support::OpenedParser<P>::parser;

  // A boundary, one record per category letter (a word "w<i>" for letters, a delimiter
  // for others), a boundary.
  void Sentence(const std::string& middle) {
    enque_dlm(q(), '*', '*');
    // Numbering starts at 1 because the opening boundary takes entry 0. As long as no record is
    // blank, the word "w3" is therefore entry 3 of the view, and the index arguments in the edit
    // tests can be read straight from the names.
    for (std::size_t i = 0; i < middle.size(); ++i) Word(static_cast<unsigned char>(middle[i]), i + 1);
    enque_dlm(q(), '*', '*');
  }
  in_word* Word(unsigned char cat, std::size_t i) {
    in_word* w = enque_word(q(), '?', ("w" + std::to_string(i)).c_str());
    // The category is set after the record is queued, replacing the '?' it was created with. A
    // blank given here marks the record for removal at the next build.
    w->cat = cat;
    return w;
  }
  // Builds the bracket sentence, escapes it and returns the records' categories.
  std::string Escape() {
    for (const EscapeWord& e : kEscapeSentence) enque_word(q(), '?', e.src)->cat = e.cat;
    // The escape works through the word array and the category string, so the view has to be built
    // from the queue first.
    parser.Rebuild();
    parser.EscapeBracketCategories();
    std::string records;
    // The categories are collected from the queued records and then compared with the parser's
    // string, because an escape has to change both copies. If only one changed, a later rebuild
    // would bring back the old category.
    for (que_node* n = q()->head; n; n = n->next) records += static_cast<char>(static_cast<in_word*>(n)->cat);
    EXPECT_EQ(records, Cats(parser.cats)) << "records and category string differ";
    return records;
  }
};

class ParserFrame : public Opened<FrameParser> {};
class ParserEnglish : public Opened<CEnParser> {};

TEST(ParserConstruction, NameIsCutAndTheLexerCutsAtThePatternMetacharacters) {
  CParser parser("ABCDEFG");
  EXPECT_STREQ(parser.name, "ABCD");
  CEnQuestionParser english;
  EXPECT_STREQ(english.name, "");
  EXPECT_EQ(english.cats, nullptr);
  EXPECT_EQ(english.opened, 0);

  // Blanks, commas and the other metacharacters stay inside a run.
  const char* text = "a`b~c<d[e!f g,@]>";
  std::vector<std::string> tokens;
  char out[32];
  // First receives the text and Next goes on from the position the lexer keeps, so the two calls
  // must use the same lexer object. A null return ends the run.
  for (const char* p = parser.lexer.First(text, out, sizeof out); p; p = parser.lexer.Next(out, sizeof out)) {
    tokens.emplace_back(out);
  }
  EXPECT_EQ(tokens, (std::vector<std::string>{"a", "b", "c", "d", "e", "f g,@]>"}));
}

TEST_F(ParserFrame, OpenBindsAndCloseReleases) {
  EXPECT_EQ(parser.opened, 1);
  EXPECT_EQ(parser.engine, &engine);
  EXPECT_EQ(parser.settings, engine.settings_ptr);
  EXPECT_EQ(parser.dic_system, engine.dic_system);
  EXPECT_EQ(parser.que, &engine.sentence_queue);
  ASSERT_NE(parser.cats, nullptr);
  ASSERT_NE(parser.cats_b, nullptr);
  // The first byte being zero makes the string empty right after opening, and the last byte of the
  // second buffer is checked to see that clearing reaches its far end.
  EXPECT_EQ(parser.cats[0], 0);
  EXPECT_EQ(parser.cats_b[kCategoryStringSize - 1], 0);

  // Opening again closes first; the sanitizers see that nothing leaks.
  EXPECT_EQ(parser.OpenParser(&engine), 1);
  parser.CloseParser();
  EXPECT_EQ(parser.opened, 0);
  EXPECT_EQ(parser.cats, nullptr);
  EXPECT_EQ(parser.cats_b, nullptr);
  // A second close on a parser that is already closed must do nothing, since its arrays have been
  // released and their pointers are null.
  parser.CloseParser();

  // A null application object succeeds and leaves the parser closed.
  EXPECT_EQ(parser.OpenParser(nullptr), 1);
  EXPECT_EQ(parser.opened, 0);
  EXPECT_EQ(parser.cats, nullptr);

  // A parser destroyed while open leaks nothing (the sanitizers check).
  {
    CEnQuestionParser unclosed;
    ASSERT_EQ(unclosed.OpenParser(&engine), 1);
  }
}

TEST_F(ParserFrame, BuildArrayDropsBlankRecordsAndKeepsTheQueueSound) {
  struct Case {
    std::string cats;   // of the queued records, boundaries included
    std::string view;   // the category string after the build
    std::string order;  // the source texts left in the queue
  };
  // The blanks sit where unlinking differs: in the middle, two in a row, at the head, at the tail,
  // and in every record. In "*?  ?*" records 2 and 3 go, so w1 is followed by w4 and the view has
  // four entries. With "   " the queue ends up empty and the count is 0.
  const Case cases[] = {
      {"*?N?*", "*?N?*", "* w1 w2 w3 *"}, {"*? ?*", "*??*", "* w1 w3 *"}, {"*?  ?*", "*??*", "* w1 w4 *"},
      {" ?N*", "?N*", "w1 w2 *"},         {"*N? ", "*N?", "* w1 w2"},     {"   ", "", ""},
      {"[]<>", "[]<>", "w0 w1 w2 w3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cats);
    clrtrans(q());
    for (std::size_t i = 0; i < c.cats.size(); ++i) Word(static_cast<unsigned char>(c.cats[i]), i);
    // The boundaries keep their texts so that the order reads well.
    for (que_node* n = q()->head; n; n = n->next) {
      auto* w = static_cast<in_word*>(n);
      if (w->cat == '*') std::strcpy(w->src, "*");
    }
    // Set by hand so that the later check proves Rebuild clears the flag and does not merely find
    // it clear.
    parser.dirty = 1;
    const int16_t n = parser.Rebuild();
    EXPECT_EQ(n, static_cast<int16_t>(c.view.size()));
    EXPECT_EQ(parser.count, n);
    EXPECT_EQ(parser.dirty, 0);
    EXPECT_EQ(Cats(parser.cats), c.view);
    // The word array is closed by a null entry right after the last word, which lets loops stop
    // without consulting the count.
    EXPECT_EQ(parser.words[n], nullptr);
    EXPECT_EQ(Sources(*q()), c.order);
    EXPECT_TRUE(Sound(*q()));
    que_node* k = q()->head;
    // The queue and the array must name the same records in the same order, since the edits
    // address records by array index but relink them in the queue.
    for (int i = 0; i < n; ++i, k = k->next) EXPECT_EQ(parser.words[i], k) << "entry " << i;
    // The tail still takes new records at the end.
    in_word* added = enque_dlm(q(), '.', 0);
    EXPECT_TRUE(Sound(*q()));
    EXPECT_EQ(q()->tail, added);
  }
}

TEST_F(ParserFrame, ADroppedRecordTakesItsGroupAndLeavesNoLinkToIt) {
  Sentence("NNN");
  // Two steps from the head is w2, the middle word. It gets two members of its own and is the
  // target of a link from w1, so its removal has to deal with both.
  auto* dropped = static_cast<in_word*>(q()->head->next->next);
  enque_word(&dropped->subque, '?', "m1");
  enque_word(&dropped->subque, '?', "m2");
  dropped->cat = ' ';
  auto* neighbour = static_cast<in_word*>(q()->head->next);
  neighbour->link_word = dropped;
  EXPECT_EQ(parser.Rebuild(), 4);
  EXPECT_EQ(Cats(parser.cats), "*NN*");
  EXPECT_EQ(neighbour->link_word, nullptr);
  // Five records less the dropped one leaves four. The members m1 and m2 go with their head and do
  // not move up into the sentence.
  EXPECT_EQ(Length(*q()), 4);
}

TEST_F(ParserFrame, ASentenceOfSixHundredTokensIsViewedThroughItsFirst512) {
  enque_dlm(q(), '*', '*');
  // Entry i gets '[' when i is odd and '?' when it is even, so the last viewed entry, 511, is a
  // bracket, and so is record 513 just past the view. Both are places where an escape running too
  // far would show.
  for (int i = 1; i < 599; ++i) Word(i % 2 ? '[' : '?', i);
  enque_dlm(q(), '*', '*');
  in_word* last = static_cast<in_word*>(q()->tail);

  ASSERT_EQ(parser.Rebuild(), 512);
  EXPECT_EQ(parser.words[512], nullptr);
  EXPECT_EQ(parser.cats[512], 0);
  // The limit applies to the view alone. The 88 records after entry 511 stay queued and the tail
  // is still the closing boundary.
  EXPECT_EQ(Length(*q()), 600);
  EXPECT_EQ(q()->tail, last);

  // The escapes stop before the last viewed entry and never pass the end of the view.
  parser.EscapeBracketCategories();
  EXPECT_EQ(parser.cats[509], kEscapedCategory);
  EXPECT_EQ(parser.words[509]->cat, kEscapedCategory);
  EXPECT_EQ(parser.cats[511], '[');
  EXPECT_EQ(parser.words[511]->cat, '[');
  EXPECT_EQ(next_word(parser.words[511])->cat, '?');
  EXPECT_EQ(next_word(next_word(parser.words[511]))->cat, '[');

  // A shorter view built over the same arrays leaves nothing of the long one behind.
  for (que_node* n = q()->head->next->next->next; n; n = n->next) static_cast<in_word*>(n)->cat = ' ';
  ASSERT_EQ(parser.Rebuild(), 3);
  for (int i = 3; i <= 512; ++i) {
    EXPECT_EQ(parser.words[i], nullptr) << i;
    EXPECT_EQ(parser.cats[i], 0) << i;
  }
  // A count that no longer fits the array reads no stale entry.
  parser.count = 512;
  parser.EscapeBracketCategories();
  EXPECT_EQ(Cats(parser.cats),
            "*\xA9"
            "?");
}

// A view an edit made longer, in either array, leaves nothing behind a shorter view built
// over the same arrays afterwards.
TEST_F(ParserFrame, AViewGrownByAnEditLeavesNothingBehindAShorterOne) {
  // Both arrays go through the same steps, because each one has to keep its own record of how far
  // it has been filled.
  for (bool second : {false, true}) {
    SCOPED_TRACE(second ? "second array" : "main array");
    clrtrans(q());
    Sentence("NNNN");
    in_word** arr = second ? parser.words_b : parser.words;
    unsigned char* cs = second ? parser.cats_b : parser.cats;
    ASSERT_EQ(second ? parser.FillArrayB() : parser.Rebuild(), 6);
    // The build fills entries 0 to 5 and the three insertions push the end to entry 8. A clearing
    // step that remembered only the built length of 6 would leave entries 6 to 8 pointing at
    // records freed by the next build.
    for (int k = 0; k < 3; ++k) {
      in_word* n = enque_word(nullptr, '?', "new");
      n->cat = 'A';
      ASSERT_EQ(second ? parser.InsertWordB(n, 2) : parser.InsertWordA(n, 2), 7 + k);
    }
    ASSERT_NE(arr[8], nullptr);
    for (que_node* n = q()->head->next->next; n != nullptr; n = n->next) static_cast<in_word*>(n)->cat = ' ';
    ASSERT_EQ(second ? parser.FillArrayB() : parser.Rebuild(), 2);
    for (int i = 2; i <= kViewEntries; ++i) {
      EXPECT_EQ(arr[i], nullptr) << i;
      EXPECT_EQ(cs[i], 0) << i;
    }
  }
}

TEST_F(ParserFrame, TheSecondArrayOperationsBuildIntoTheSecondArray) {
  using Op = int16_t (CParser::*)();
  const std::pair<const char*, Op> ops[] = {
      {"GroupPhrasesB", &CParser::GroupPhrasesB},
      {"FillArrayB", &CParser::FillArrayB},
      {"GroupPhrases2B", &CParser::GroupPhrases2B},
  };
  // Two sentences stand in one queue: "* N blank V *" and "* A *", eight records together. The
  // first operation drops the blank, leaving seven, and the later ones find the queue already
  // reduced.
  Sentence("N V");
  Sentence("A");
  for (const auto& [label, op] : ops) {
    SCOPED_TRACE(label);
    parser.count_b = 0;
    // The main category string is emptied before each operation, so that finding it still empty
    // afterwards proves the build wrote only to the second one.
    std::memset(parser.cats, 0, kCategoryStringSize);
    EXPECT_EQ((parser.*op)(), 7);
    EXPECT_EQ(parser.count_b, 7);
    // The main count takes the new length too, even though the main category string is not filled.
    EXPECT_EQ(parser.count, 7);
    EXPECT_EQ(Cats(parser.cats_b), "*NV**A*");
    EXPECT_EQ(Cats(parser.cats), "");
    EXPECT_EQ(parser.words_b[0], q()->head);
    EXPECT_EQ(parser.words_b[7], nullptr);
  }
}

// The '[' of entry 0 and the ']' of the last entry are boundaries and stay. The four bracket
// entries between them become 0xA9, and the underscore words keep their categories in the frame.
TEST_F(ParserFrame, TheFrameEscapesBracketsAndAngleBrackets) {
  EXPECT_EQ(Escape(),
            "[\xA9"
            "\xA9"
            "\xA9"
            "\xA9"
            "??#N]");
}

// Here '<' and '>' are kept and only the two square brackets inside the boundaries are escaped.
// "_abc" turns from '?' into '_', while "_x" under '#' and "_n" under 'N' are left as they are.
TEST_F(ParserEnglish, TheEnglishParserEscapesBracketsAndMarksUnderscoreWords) {
  EXPECT_EQ(Escape(),
            "[\xA9"
            "\xA9"
            "<>_?#N]");
}

TEST_F(ParserEnglish, NormalizeCategoryFixesCategoriesAsRecordsEnterTheView) {
  struct Case {
    unsigned char cat, scat, seg_cat;
    unsigned char want_scat, want_seg_cat;
    bool bits_cleared;
  };
  // The rows show separate rules. 'N' with 'Z' or 'z' loses certain feature bits; 'G' or 'E' with
  // 'Z' or 'V' takes its own category as scat; 'V' with 'u' gets 'V' in both scat and seg_cat; and
  // a seg_cat that is already set is replaced by the category, as 'X' under 'S' becomes 'S'.
  const Case cases[] = {
      {'N', 'Z', 0, 'Z', 0, true},  {'N', 'z', 0, 'z', 0, true},    {'N', 'V', 0, 'V', 0, false},
      {'G', 'Z', 0, 'G', 0, false}, {'E', 'V', 0, 'E', 0, false},   {'G', 'N', 0, 'N', 0, false},
      {'E', 'z', 0, 'z', 0, false}, {'V', 'u', 0, 'V', 'V', false}, {'V', 'u', 'V', 'V', 'V', false},
      {'S', 0, 'X', 0, 'S', false}, {'A', 0, 0, 0, 0, false},       {'V', 'Z', 'N', 'Z', 'V', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.cat) << " " << static_cast<int>(c.scat) << " "
                                    << static_cast<int>(c.seg_cat));
    clrtrans(q());
    in_word* w = Word(c.cat, 0);
    w->scat = c.scat;
    w->seg_cat = c.seg_cat;
    // Every feature bit starts set, so a cleared bit stands out and so would one cleared by
    // mistake. The fields marks and feat3 are compared for that reason although no case changes
    // them.
    std::memset(&w->egram, 0xFF, sizeof w->egram);
    ASSERT_EQ(parser.Rebuild(), 1);
    EXPECT_EQ(parser.cats[0], c.cat);
    EXPECT_EQ(w->cat, c.cat);
    EXPECT_EQ(w->scat, c.want_scat);
    EXPECT_EQ(w->seg_cat, c.want_seg_cat);
    const uint32_t all = 0xFFFFFFFFu;
    EXPECT_EQ(w->egram.feat4, c.bits_cleared ? all & ~(1u << 30) : all);
    EXPECT_EQ(w->egram.govern, c.bits_cleared ? all & ~(1u << 19) : all);
    EXPECT_EQ(w->egram.feat7, c.bits_cleared ? all & ~((1u << 6) | (1u << 12)) : all);
    EXPECT_EQ(w->egram.paradigm, c.bits_cleared ? all & ~(1u << 31) : all);
    EXPECT_EQ(w->egram.marks, all);
    EXPECT_EQ(w->egram.feat3, all);
  }
}

// A rebuild of some entries alone, after a change to them, leaves the view and its records
// as a whole build does; a view that no longer follows the queue record for record, or
// holds a blank or a record reading another's texts, is left to a whole build.
TEST_F(ParserEnglish, ARebuildOfSomeEntriesLeavesWhatAWholeBuildLeaves) {
  using change = void (*)(QUE * q, in_word * *words);
  const struct {
    const char* name;
    change before;  // after the first build, to entry 2 only unless said
    int built;      // what the rebuild of entry 2 alone gives
  } cases[] = {
      {"a noun's category, read again with its normalising", [](QUE*, in_word** w) { w[2]->cat = 'V'; }, 5},
      {"a category given to a record of scat u",
       [](QUE*, in_word** w) {
         w[2]->scat = 'u';
         w[2]->cat = 'V';
       },
       5},
      {"a blank", [](QUE*, in_word** w) { w[2]->cat = ' '; }, -1},
      {"a link word", [](QUE*, in_word** w) { w[3]->link_word = w[1]; }, -1},
      {"two records exchanged in the queue",
       [](QUE*, in_word** w) {
         w[1]->next = w[3];
         w[3]->next = w[2];
         w[2]->next = w[4];
       },
       -1},
      {"a record queued after the view's last",
       [](QUE* q, in_word**) { enque_word(q, '?', "more")->cat = 'N'; }, -1},
      {"a record put before the view's first",
       [](QUE* q, in_word**) {
         in_word* made = enque_word(nullptr, '?', "more");
         made->cat = 'N';
         made->next = q->head;
         q->head = made;
       },
       -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string states[2];
    for (int way = 0; way < 2; ++way) {
      clrtrans(q());
      Sentence("NNV");
      ASSERT_EQ(parser.Rebuild(), 5);
      parser.words[2]->scat = 'Z';
      std::memset(&parser.words[2]->egram, 0xFF, sizeof parser.words[2]->egram);
      c.before(q(), parser.words);
      if (way == 0) {
        ASSERT_EQ(parser.RebuildEntries(2, 2), c.built);
        if (c.built < 0) break;
      } else {
        parser.Rebuild();
      }
      states[way] = Cats(parser.cats) + "|" + std::to_string(parser.count);
      for (int i = 0; i < parser.count; ++i) {
        const in_word* w = parser.words[i];
        states[way] += "|" + std::string(1, static_cast<char>(w->cat)) + static_cast<char>(w->scat) +
                       static_cast<char>(w->seg_cat + '0') + std::to_string(w->egram.feat4) + "," +
                       std::to_string(w->egram.govern);
      }
    }
    if (c.built >= 0) {
      EXPECT_EQ(states[0], states[1]);
    }
  }
}

// 'V' with 'u' is a pair the English parser rewrites, so finding it untouched shows that the
// rewriting belongs to the subclass.
TEST_F(ParserFrame, TheFrameNormalizesNothing) {
  in_word* w = Word('V', 0);
  w->scat = 'u';
  ASSERT_EQ(parser.Rebuild(), 1);
  EXPECT_EQ(w->scat, 'u');
  EXPECT_EQ(w->seg_cat, 0);
}

// The category setters, on entry 1 of a view "*" X "*".
struct SetterCase {
  const char* label;
  bool english;
  void (CParser::*op)(int16_t, const char*);
  unsigned char cat, scat, seg_cat;
  // Puts bit 16 into the record's govern field, the one condition that keeps the tense of a 'u'
  // record from being reset.
  bool govern16;
  const char* t;
  unsigned char want_cat, want_scat, want_seg_cat;
  uint8_t want_number, want_tense;  // starting from 5 and 6
};

// The gap setter saves the old seg_cat in scat and puts the new category in seg_cat; without a
// segment it saves the old cat instead. So 'N' with segment 'Z' set to "V" gives 'V', 'Z', 'V'.
// The English parser also zeroes number for 'z' or a segment 'Z' going to 'V', but a segment 'X'
// overrides an old 'z'. Only the first letter of the text counts: "VN" acts as 'V' and "NV" as
// 'N'.
TEST(ParserCategorySetters, SetGapCategoryAndBeforeSetCategory) {
  const auto gap = &CParser::SetGapCategory;
  const auto before = &CParser::BeforeSetCategory;
  const auto set = &CParser::SetCategory;
  // clang-format off
  const SetterCase cases[] = {
      {"frame gap, no segment", false, gap, 'N', 'A', 0, false, "V", 'V', 'N', 0, 5, 6},
      {"frame gap, segment", false, gap, 'N', 'A', 'Z', false, "V", 'V', 'Z', 'V', 5, 6},
      {"frame set, segment", false, set, 'N', 'z', 'Z', false, "VN", 'V', 'Z', 'V', 5, 6},
      {"english gap, z to V", true, gap, 'N', 'z', 0, false, "V", 'V', 'N', 0, 0, 6},
      {"english gap, z to N", true, gap, 'A', 'z', 0, false, "N", 'N', 'A', 0, 5, 6},
      {"english gap, segment Z to V", true, gap, 'N', 'A', 'Z', false, "V", 'V', 'Z', 'V', 0, 6},
      {"english gap, segment X to V", true, gap, 'N', 'z', 'X', false, "V", 'V', 'X', 'V', 5, 6},
      {"frame before", false, before, 'N', 'z', 0, false, "V", 'N', 'z', 0, 5, 6},
      {"english before, u", true, before, 'N', 'u', 0, false, "VN", 'N', 'u', 0, 5, 0},
      {"english before, u governing", true, before, 'N', 'u', 0, true, "V", 'N', 'u', 0, 5, 6},
      {"english before, z", true, before, 'N', 'z', 0, false, "V", 'N', 'z', 0, 0, 6},
      {"english before, not V", true, before, 'N', 'z', 0, false, "NV", 'N', 'z', 0, 5, 6},
  };
  // clang-format on
  char program[8] = "pexora";
  char* args[2] = {program, nullptr};
  CEngine engine{1, args};
  engine.ClearSettings();
  engine.SetDefaults();
  for (const SetterCase& c : cases) {
    SCOPED_TRACE(c.label);
    CParser frame(nullptr);
    CEnParser english_parser;
    // The calls go through the base reference and base member pointers, so the English results
    // depend on virtual dispatch.
    CParser& parser = c.english ? english_parser : frame;
    ASSERT_EQ(parser.OpenParser(&engine), 1);
    enque_dlm(&engine.sentence_queue, '*', '*');
    in_word* w = enque_word(&engine.sentence_queue, '?', "x");
    enque_dlm(&engine.sentence_queue, '*', '*');
    w->cat = c.cat;
    parser.Rebuild();
    // The view is built first; the fields under test are set afterwards.
    w->scat = c.scat;
    w->seg_cat = c.seg_cat;
    w->number = 5;
    w->tense = 6;
    w->egram.govern = c.govern16 ? (1u << 16) : 0;
    (parser.*c.op)(1, c.t);
    EXPECT_EQ(w->cat, c.want_cat);
    EXPECT_EQ(w->scat, c.want_scat);
    EXPECT_EQ(w->seg_cat, c.want_seg_cat);
    EXPECT_EQ(w->number, c.want_number);
    EXPECT_EQ(w->tense, c.want_tense);
    // Indexes outside the view and a missing text change nothing.
    (parser.*c.op)(-1, "V");
    (parser.*c.op)(3, "V");
    (parser.*c.op)(kWordArraySize, "V");
    (parser.*c.op)(1, nullptr);
    EXPECT_EQ(w->cat, c.want_cat);
    parser.CloseParser();
    // One engine serves all the cases, so its sentence queue is emptied before the next parser
    // builds a view; otherwise entry 1 would still be the record of the previous case.
    clrtrans(&engine.sentence_queue);
  }
}

// Records the passes that Parse runs, with the pre-rule result given.
template <class Base>
class Recording : public Base {
 public:
  template <class... A>
  explicit Recording(A... a) : Base(a...) {}
  int16_t ApplyRulesA() override { return log("A"); }
  int16_t ApplyModelPatterns() override { return log("M"); }
  int16_t ApplyRulesB() override { return log("B"); }
  int16_t ApplyQuestionRules() override { return log("Q"); }
  // The result 7 is neither 0 nor 1. Parse going on after it shows that the results of these later
  // passes do not decide whether the next one runs.
  int16_t log(const char* pass) {
    passes += pass;
    return 7;
  }
  std::string passes;
};

class RecordingQuestionParser : public Recording<CEnQuestionParser> {
 public:
  int16_t ApplyPreRules() override {
    // The pass is logged but the 7 from log is discarded, because here the returned value is what
    // the test varies.
    log("P");
    return pre_result;
  }
  int16_t pre_result = 1;
};

TEST(ParserParse, OnlyAPreRuleResultOfOneLetsTheLaterPassesRun) {
  // The letters give the order: pre-rules, rules A, model patterns, rules B. ApplyQuestionRules
  // would add a 'Q', and its absence shows that Parse does not call it even for the kind '?'.
  const std::pair<int16_t, const char*> cases[] = {{1, "PAMB"}, {0, "P"}, {2, "P"}, {-1, "P"}};
  for (const auto& [result, passes] : cases) {
    SCOPED_TRACE(result);
    RecordingQuestionParser parser;
    parser.pre_result = result;
    parser.Parse('?', 3);
    EXPECT_EQ(parser.passes, passes);
    // Kind and mode are stored whatever the pre-rules return, so they are checked in the cases
    // that stop early as well.
    EXPECT_EQ(parser.kind, '?');
    EXPECT_EQ(parser.mode, 3);
  }
}

TEST(ParserParse, TheFrameAndTheEnglishParserRunNoRulePass) {
  Recording<CParser> frame(nullptr);
  // Neither parser is opened here, so Parse must manage without an engine or word arrays.
  frame.Parse('.', 0);
  EXPECT_EQ(frame.passes, "");
  Recording<CEnParser> english;
  english.Parse('?', 0);
  EXPECT_EQ(english.passes, "");
  EXPECT_EQ(english.kind, '?');
}

TEST(ParserParse, TheQuestionParserPassesApplyNoRule) {
  CEnQuestionParser parser;
  // The pre-rules have to return 1 even with no rule to apply, since any other value would end
  // Parse at that point.
  EXPECT_EQ(parser.ApplyPreRules(), 1);
  EXPECT_EQ(parser.ApplyRulesA(), 1);
  EXPECT_EQ(parser.ApplyModelPatterns(), 0);
  EXPECT_EQ(parser.ApplyRulesB(), 0);
  EXPECT_EQ(parser.ApplyQuestionRules(), 0);
  parser.Parse('?', 0);
  parser.PostGenerate();
  EXPECT_EQ(parser.count, 0);
}

TEST(ParserUngroup, AQueueWithoutGroupsOnlyLosesSegmentKindsAndLinkWords) {
  QUE q;
  initque(&q);
  in_word* a = enque_word(&q, '?', "a");
  in_word* b = enque_word(&q, '?', "b");
  a->seg_kind = 3;
  a->seg_cat = 'N';
  a->cat = 'X';
  b->link_word = a;
  b->seg_kind = 1;
  // The segment category 'N' on the first record is not copied into its category: without members,
  // only a blank segment category is carried over.
  ungroup_queue(&q);
  EXPECT_EQ(a->seg_kind, 0);
  EXPECT_EQ(b->seg_kind, 0);
  EXPECT_EQ(b->link_word, nullptr);
  EXPECT_EQ(a->cat, 'X');
  EXPECT_EQ(a->seg_cat, 'N');
  EXPECT_EQ(Sources(q), "a b");
  clrtrans(&q);
}

TEST(ParserUngroup, GroupMembersReturnAfterTheirHeadAndKeepTheirOwnFields) {
  QUE q;
  initque(&q);
  in_word* head = enque_word(&q, '?', "h");
  in_word* plain = enque_word(&q, '?', "p");
  // The last record is a head too, so the tail of the queue has to move to its last member, t2,
  // when the group is dissolved.
  in_word* tail_group = enque_word(&q, '?', "t");
  head->cat = 'X';
  head->seg_cat = 'N';
  head->seg_kind = 2;
  in_word* m1 = enque_word(&head->subque, '?', "m1");
  enque_word(&head->subque, '?', "m2");
  m1->seg_kind = 4;
  m1->link_word = plain;
  tail_group->cat = 'V';
  enque_word(&tail_group->subque, '?', "t1");
  in_word* t2 = enque_word(&tail_group->subque, '?', "t2");

  ungroup_queue(&q);
  EXPECT_EQ(Sources(q), "h m1 m2 p t t1 t2");
  EXPECT_TRUE(Sound(q));
  EXPECT_EQ(q.tail, t2);
  // A head with members takes its category back from seg_cat, here 'N' in place of 'X', and
  // seg_cat is then cleared. The second head has no segment category and therefore keeps 'V'.
  EXPECT_EQ(head->cat, 'N');
  EXPECT_EQ(head->seg_cat, 0);
  EXPECT_EQ(head->seg_kind, 0);
  EXPECT_EQ(head->subque.head, nullptr);
  EXPECT_EQ(tail_group->cat, 'V');
  EXPECT_EQ(tail_group->subque.head, nullptr);
  // The members are not visited.
  EXPECT_EQ(m1->seg_kind, 4);
  EXPECT_EQ(m1->link_word, plain);
  clrtrans(&q);
}

// A head whose segment category was made blank leaves the grouping as a deleted word,
// whether or not members joined it; other heads without members keep their category.
TEST(ParserUngroup, ABlankSegmentCategoryIsRestoredWithOrWithoutMembers) {
  QUE q;
  initque(&q);
  in_word* lone = enque_word(&q, '?', "lone");
  in_word* kept = enque_word(&q, '?', "kept");
  in_word* grouped = enque_word(&q, '?', "grouped");
  // The three records separate the conditions: blank without members, not blank without members,
  // and blank with a member. Only the middle one keeps its category.
  lone->cat = 0x97;
  lone->seg_cat = ' ';
  kept->cat = 0x8F;
  kept->seg_cat = 0x8F;
  grouped->cat = 'N';
  grouped->seg_cat = ' ';
  enque_word(&grouped->subque, '?', "member");
  ungroup_queue(&q);
  EXPECT_EQ(lone->cat, ' ');
  EXPECT_EQ(lone->seg_cat, 0);
  EXPECT_EQ(kept->cat, 0x8F);
  EXPECT_EQ(grouped->cat, ' ');
  EXPECT_EQ(Sources(q), "lone kept grouped member");
  EXPECT_TRUE(Sound(q));
  clrtrans(&q);
}

TEST_F(ParserEnglish, UngroupQueueWorksOnTheSentenceQueue) {
  Sentence("N");
  auto* w = static_cast<in_word*>(q()->head->next);
  enque_word(&w->subque, '?', "m");
  parser.UngroupQueue();
  // The two boundaries, the word and its former member now stand side by side in the sentence
  // queue.
  EXPECT_EQ(Length(*q()), 4);
  EXPECT_TRUE(Sound(*q()));
}

// Lines that begin with no list mark: the position stays, the blank records are dropped
// from the line on the way, and the view is left empty, since the caller frees the line.
TEST_F(ParserFrame, ParseBulletsOnLinesWithoutAListMarkLeavesThePositionAndNoView) {
  const std::pair<const char*, const char*> cases[] = {{"-N", "-N"}, {"-N?N", "-N?N"}, {"- N?", "-N?"}};
  for (const auto& [line, records] : cases) {
    SCOPED_TRACE(line);
    clrtrans(q());
    for (std::size_t i = 0; line[i]; ++i) Word(static_cast<unsigned char>(line[i]), i);
    // A value no line here could produce, so any write to the position would show.
    int16_t position = 77;
    EXPECT_EQ(parser.ParseBullets(q(), &position), 0);
    EXPECT_EQ(position, 77);
    std::string left;
    for (que_node* n = q()->head; n != nullptr; n = n->next)
      left += static_cast<char>(static_cast<in_word*>(n)->cat);
    EXPECT_EQ(left, records);
    EXPECT_EQ(Cats(parser.cats), "");
    EXPECT_EQ(parser.count, 0);
    EXPECT_EQ(parser.words[0], nullptr);
    EXPECT_TRUE(Sound(*q()));
  }
}

TEST_F(ParserFrame, TheArrayEditsForwardToTheQueuePrimitives) {
  struct Case {
    // The label is read by the check as well as printed: a label containing "Insert" expects eight
    // entries and any other expects seven.
    const char* label;
    bool second;
    int16_t (*edit)(CParser&);
    const char* order;
  };
  // clang-format off
  const Case cases[] = {
      {"ChangeWordsA one", false, [](CParser& p) { return p.ChangeWordsA(1, 3, 1); }, "* w3 w2 w1 w4 w5 *"},
      {"ChangeWordsA two", false, [](CParser& p) { return p.ChangeWordsA(1, 4, 2); }, "* w4 w5 w3 w1 w2 *"},
      {"ChangeWordsB one", true, [](CParser& p) { return p.ChangeWordsB(2, 5, 1); }, "* w1 w5 w3 w4 w2 *"},
      {"MoveSegmentA", false, [](CParser& p) { return p.MoveSegmentA(1, 4, 2); }, "* w3 w1 w2 w4 w5 *"},
      {"MoveSegmentA2", false, [](CParser& p) { return p.MoveSegmentA2(4, 1, 1); }, "* w4 w1 w2 w3 w5 *"},
      {"MoveSegmentB", true, [](CParser& p) { return p.MoveSegmentB(5, 2, 1); }, "* w1 w5 w2 w3 w4 *"},
      {"MoveSegmentB2", true, [](CParser& p) { return p.MoveSegmentB2(1, 3, 1); }, "* w2 w1 w3 w4 w5 *"},
      {"InsertWordA", false,
       [](CParser& p) {
         in_word* n = enque_word(nullptr, '?', "new");
         return p.InsertWordA(n, 2);
       },
       "* w1 new w2 w3 w4 w5 *"},
      {"InsertWordB", true,
       [](CParser& p) {
         in_word* n = enque_word(nullptr, '?', "new");
         return p.InsertWordB(n, 5);
       },
       "* w1 w2 w3 w4 new w5 *"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    clrtrans(q());
    Sentence("NNNNN");
    for (que_node* n = q()->head; n; n = n->next) {
      auto* w = static_cast<in_word*>(n);
      if (w->cat == '*') std::strcpy(w->src, "*");
    }
    parser.Rebuild();
    parser.FillArrayB();
    // The false counts show that the edits neither rely on the stored counts nor update them. The
    // new length comes back only as the result, and storing it is left to the caller.
    parser.count = 99;
    parser.count_b = 98;
    const int16_t result = c.edit(parser);
    EXPECT_EQ(Sources(*q()), c.order);
    EXPECT_TRUE(Sound(*q()));
    EXPECT_EQ(parser.count, 99);
    EXPECT_EQ(parser.count_b, 98);
    const int16_t want = static_cast<int16_t>(std::strstr(c.label, "Insert") ? 8 : 7);
    EXPECT_EQ(result, want);
    in_word** edited = c.second ? parser.words_b : parser.words;
    que_node* k = q()->head;
    // The edited array must follow the new queue order at once, without a rebuild, so that further
    // edits can go on using indexes.
    for (int i = 0; i < want; ++i, k = k->next) EXPECT_EQ(edited[i], k) << "entry " << i;
  }
}

// The insertions own the record they are given: one that is not inserted is released, on a
// parser with no view as well as at a position the view refuses (the leak checker sees it).
TEST(ParserInsertions, ARecordThatIsNotInsertedIsReleased) {
  CParser closed(nullptr);
  // With a null queue, enque_word makes a record that belongs to no queue, so if the insertion
  // fails nothing else would free it. The result 0 is the length of a view that does not exist.
  EXPECT_EQ(closed.InsertWordA(enque_word(nullptr, '?', "new"), 2), 0);
  EXPECT_EQ(closed.InsertWordB(enque_word(nullptr, '?', "new"), 2), 0);
  EXPECT_EQ(closed.InsertWordA(nullptr, 2), 0);
  EXPECT_EQ(closed.InsertWordB(nullptr, 2), 0);
}

TEST_F(ParserFrame, AnInsertionTheViewRefusesReleasesTheRecord) {
  Sentence("NN");
  parser.Rebuild();
  parser.FillArrayB();
  // Position 0 would place the word before the opening boundary and 9 lies beyond the four
  // entries. Both calls return the unchanged length 4, so a caller can tell a refusal only by the
  // length not having grown.
  EXPECT_EQ(parser.InsertWordA(enque_word(nullptr, '?', "new"), 0), 4);
  EXPECT_EQ(parser.InsertWordB(enque_word(nullptr, '?', "new"), 9), 4);
  EXPECT_EQ(Sources(*q()), "* w1 w2 *");
  EXPECT_TRUE(Sound(*q()));
}

}  // namespace
}  // namespace pexora
