// Applying a matched word combination: merging the matched words into the first one,
// distributing translation parts over them, the gap word and the tail of a line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/lookup/de_finder.h"
#include "kernel/word_record.h"
#include "tests/support/finder_fixtures.h"

namespace pexora {
namespace {

using testing_support::test_application;

// Translations are Cyrillic (code page 866): the grammar attach reads leading Latin
// letters as codes. Ru spells the lower-case Latin letters of a line's body after its
// category letter in Cyrillic bytes, Latin reads them back, so that the cases stay
// readable.
std::string Ru(const std::string& line) {
  // The scan starts two places after the star, so the letter right after it stays Latin even when
  // it is lower case, as in "ab*bgo". Capitals, digits and signs further on also pass through. A
  // line without a star comes back unchanged.
  std::string out = line;
  const std::size_t star = out.find('*');
  if (star == std::string::npos) return out;
  for (std::size_t i = star + 2; i < out.size(); ++i) {
    char& c = out[i];
    if (c >= 'a' && c <= 'p') {
      // Code page 866 splits the lower-case Cyrillic letters into two blocks, hence two ranges:
      // 'a' to 'p' become 0xA0 to 0xAF, 'q' to 'z' become 0xE0 to 0xE9. For example 'b' becomes
      // 0xA1 and 'r' becomes 0xE1.
      c = static_cast<char>(0xA0 + (c - 'a'));
    } else if (c >= 'q' && c <= 'z') {
      c = static_cast<char>(0xE0 + (c - 'q'));
    }
  }
  return out;
}
std::string Latin(const char* text) {
  std::string out = text;
  for (char& c : out) {
    // Plain char may be signed, and then bytes from 0x80 up would compare as negative numbers and
    // miss both ranges.
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0xA0 && b <= 0xAF) {
      c = static_cast<char>('a' + (b - 0xA0));
    } else if (b >= 0xE0 && b <= 0xE9) {
      c = static_cast<char>('q' + (b - 0xE0));
    }
  }
  return out;
}

// The fixture keeps one queue that the finder works on. Each row rebuilds it with Sentence, runs
// one line through Apply, then compares the whole queue through Dump and its end through
// TailIsLast.
class HandleWcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    initque(&q);
    ASSERT_EQ(finder.OpenFinder(&app.engine), 1);
    finder.que = &q;
    finder.settings->literal_mode = 0;
  }
  void TearDown() override { clrtrans(&q); }

  // A boundary, the words at their positions in a source line (one blank apart) and,
  // unless open, a closing boundary. Untouched words keep ids from 10 on.
  std::vector<in_word*> Sentence(const std::vector<std::string>& words, bool open = false) {
    // Emptying the queue first lets one test run many rows. Word pointers from an earlier call
    // must not be used after this.
    clrtrans(&q);
    enque_dlm(&q, '*', '*');
    std::vector<in_word*> made;
    int16_t pos = 0;
    for (const std::string& text : words) {
      in_word* w = enque_word(&q, '?', text.c_str());
      w->pos = pos;
      // Parts of a translation are numbered from 0, so an id of 10 or more in a dump shows a word
      // that got no part number.
      w->id = static_cast<int16_t>(10 + made.size());
      // The added 1 is the blank. "take", "the", "book" stand at 0, 5 and 9, so the span from the
      // first to the end of the third is 9 + 4 = 13, the srclen the merge test expects.
      pos = static_cast<int16_t>(pos + w->srclen + 1);
      made.push_back(w);
    }
    // In an open sentence the last word is the queue's last record, so a change there must also
    // move the tail, and the record after it is null.
    if (!open) enque_dlm(&q, '*', '*');
    return made;
  }
  // Every record as [src|tr_text|cat id], a boundary as "*".
  std::string Dump() const {
    std::string out;
    for (que_node* n = q.head; n != nullptr; n = n->next) {
      const auto* r = static_cast<const in_word*>(n);
      if (!out.empty()) out += ' ';
      if (r->kind == 'D') {
        out += '*';
        continue;
      }
      out += "[" + Latin(r->src) + "|" + Latin(r->tr_text) + "|" + static_cast<char>(r->cat) +
             std::to_string(r->id) + "]";
    }
    return out;
  }
  bool TailIsLast() const {
    que_node* n = q.head;
    while (n != nullptr && n->next != nullptr) n = n->next;
    // The tail of an empty queue points at the queue itself. The two pointers differ in type, so
    // they are compared as plain addresses.
    if (n == nullptr) return static_cast<const void*>(q.tail) == static_cast<const void*>(&q);
    return q.tail == n;
  }
  static std::string Name(const in_word* r) {
    if (r == nullptr) return "<null>";
    if (r->kind == 'D') return "*";
    // A record added for a surplus part has no source text, so it is named by its translation,
    // with "tr:" in front to keep the two apart.
    return r->src[0] != '\0' ? Latin(r->src) : "tr:" + Latin(r->tr_text);
  }
  // The words from w to end count as already matched. On return, last is the record just before
  // the returned one wherever the line was applied, so a caller can go on from there.
  in_word* Apply(const std::string& line, in_word* w, in_word** last, in_word* end, in_word* gap = nullptr,
                 int16_t mode = 0) {
    const std::string spelled = Ru(line);
    // HandleWc takes a writable buffer, so the line is copied into the member. The copy is bounded
    // by the buffer size, and a longer line would be cut.
    std::snprintf(text, sizeof text, "%s", spelled.c_str());
    return finder.HandleWc(text, w, last, end, gap, mode);
  }

  // The finder opens only with its prefix list, which the sample library holds.
  test_application app{PEXORA_SOURCE_DIR "/data/lib"};
  // Declared after app, so it is destroyed before the application whose engine it was opened on.
  CDeFinder finder;
  QUE q;
  char text[kEntryBufSize];
};

// Which words are joined follows from the first word and end, not from the text before the star:
// the third row's "b c" does not spell its words. There the source keeps 40 + 1 + 38 = 79
// characters, while srclen is still 82 + 1 = 83.
TEST_F(HandleWcTest, MergeJoinsTheWordsIntoTheFirst) {
  const std::string a40(40, 'a');
  const std::string b40(40, 'b');
  struct row {
    std::vector<std::string> words;
    int end;
    bool open;
    const char* line;
    std::string src;
    int16_t srclen;
    std::string after;
    const char* result;
  };
  // clang-format off
  const row rows[] = {
      {{"take", "the", "book", "off"}, 2, false, "the book*Vbuchen", "take the book", 13,
       "* [take the book|buchen|V10] [off||?13] *", "off"},
      // The merge reaches the last record of the queue.
      {{"take", "the", "book"}, 2, true, "the book*Vbuchen", "take the book", 13,
       "[take the book|buchen|V10]", "<null>"},
      // The source text is cut to its field; the span still covers all three words.
      {{a40, b40, "c"}, 2, false, "b c*Nx", a40 + " " + std::string(38, 'b'), 83,
       "* [" + a40 + " " + std::string(38, 'b') + "|x|N10] *", "*"},
  };
  // clang-format on
  for (const row& r : rows) {
    std::vector<in_word*> w = Sentence(r.words, r.open);
    // Starts at the opening boundary, the record before the first word, and must have moved on to
    // the merged word afterwards.
    in_word* last = static_cast<in_word*>(q.head);
    in_word* result = Apply(r.line, w[0], &last, w[static_cast<std::size_t>(r.end)]);
    if (r.open) {
      EXPECT_EQ(Dump(), "* " + r.after) << r.line;
    } else {
      EXPECT_EQ(Dump(), r.after) << r.line;
    }
    EXPECT_EQ(w[0]->src, r.src) << r.line;
    EXPECT_EQ(w[0]->srclen, r.srclen) << r.line;
    EXPECT_EQ(Name(result), r.result) << r.line;
    EXPECT_EQ(last, w[0]) << r.line;
    EXPECT_EQ(w[0]->link, 'w') << r.line;
    // The letter after the star becomes the word's ecat, 'V' for "the book*Vbuchen".
    EXPECT_EQ(w[0]->ecat, static_cast<uint8_t>(std::strchr(r.line, '*')[1])) << r.line;
    EXPECT_TRUE(TailIsLast()) << r.line;
  }
}

// Mode 0 takes the line's category. Modes 1 and 2 keep a category such as 'N', but 'X' gives way
// to "V" in mode 1 and to "U" in mode 2. In these rows a word that ends up as 'V' or 'U' gets
// cases 8, 'b' gets 0, and others keep theirs. A word that becomes 'V' loses its number unless its
// source ends in an apostrophe.
TEST_F(HandleWcTest, MergeCategoryNumberTenseAndCasesByMode) {
  struct row {
    int16_t mode;
    const char* src;
    uint8_t cat, scat, number, tense, cases;
    const char* line;
    uint8_t want_cat, want_number, want_tense, want_cases;
  };
  // clang-format off
  const row rows[] = {
      {0, "geh", 'N', 'N', 1, 0, 3, "ab*Vgo", 'V', 0, 0, 8},
      {0, "Hans'", 'N', 'N', 1, 0, 3, "ab*Vgo", 'V', 1, 0, 8},  // ends in an apostrophe
      {1, "geh", 'N', 'N', 1, 0, 3, "ab*Vgo", 'N', 1, 0, 3},
      {2, "geh", 'N', 'N', 1, 0, 3, "ab*Ugo", 'N', 1, 0, 3},
      {1, "geh", 'X', 'X', 1, 0, 3, "ab*Vgo", 'V', 0, 0, 8},
      {2, "geh", 'X', 'X', 1, 0, 3, "ab*Ugo", 'U', 1, 0, 8},
      {1, "geh", 'X', 'X', 1, 0, 3, "ab*Ngo", 'X', 1, 0, 3},
      {0, "geh", 'N', 'N', 1, 2, 3, "ab*bgo", 'b', 1, 2, 0},
      {1, "geh", 'V', 'V', 0, 2, 3, "ab*ego", 'V', 0, 0, 8},
      {1, "geh", 'N', 'G', 1, 2, 3, "ab*ego", 'N', 1, 0, 3},
      {0, "geh", 'V', 'V', 0, 2, 3, "ab*ego", 'e', 0, 2, 3},  // only mode 1 clears the tense
  };
  // clang-format on
  for (const row& r : rows) {
    std::vector<in_word*> w = Sentence({r.src, "ab"});
    w[0]->cat = r.cat;
    w[0]->scat = r.scat;
    w[0]->number = r.number;
    w[0]->tense = r.tense;
    w[0]->cases = r.cases;
    in_word* last = static_cast<in_word*>(q.head);
    Apply(r.line, w[0], &last, w[1], nullptr, r.mode);
    const std::string what = std::string(r.line) + " mode " + std::to_string(r.mode) + " " + r.src;
    EXPECT_EQ(w[0]->cat, r.want_cat) << what;
    // Every line here starts with "ab*", so index 3 is its category letter. It reaches scat even
    // where cat is kept: "Vgo" on an 'N' word in mode 1 leaves cat 'N' and sets scat 'V'.
    EXPECT_EQ(w[0]->scat, static_cast<uint8_t>(r.line[3])) << what;
    EXPECT_EQ(w[0]->number, r.want_number) << what;
    EXPECT_EQ(w[0]->tense, r.want_tense) << what;
    EXPECT_EQ(w[0]->cases, r.want_cases) << what;
    EXPECT_EQ(Latin(w[0]->tr_text), "go") << what;
    EXPECT_EQ(Dump(), "* [" + std::string(r.src) + " ab|go|" + static_cast<char>(r.want_cat) + "10] *")
        << what;
  }
}

TEST_F(HandleWcTest, LiteralMergeIsTransliteratedAgainOnlyInMode0) {
  std::vector<in_word*> w = Sentence({"na", "ja"});
  in_word* last = nullptr;
  // Set beforehand so that the drop to 0 can be seen.
  w[0]->state = 3;
  Apply("ja*I=well", w[0], &last, w[1]);
  EXPECT_EQ(Latin(w[0]->tr_text), "well");
  EXPECT_EQ(w[0]->link, '=');
  EXPECT_EQ(w[0]->state, 0);  // literal mode is off

  // The new words have no state set by the test, so the 3 expected below comes from the call. In
  // mode 1 the sources are still joined, but the literal text is not put into the translation.
  w = Sentence({"na", "ja"});
  Apply("ja*I=well", w[0], &last, w[1], nullptr, 1);
  EXPECT_STREQ(w[0]->tr_text, "");
  EXPECT_EQ(w[0]->state, 3);
  EXPECT_EQ(Dump(), "* [na ja||?10] *");  // the category is kept
}

// After "W" the parts go to the matched words in order, and each part's index becomes the record's
// id. "WVtakePoffDnow" on two words gives nimm 0, ab 1 and a new record 2. With too few parts, the
// words left over add their source to the first word, even past a word that got a part: "nimm Buch
// ab" and then "das". After "w" the first word is skipped, so the second word gets part 0.
TEST_F(HandleWcTest, DistributionOverTheWords) {
  struct row {
    std::vector<std::string> words;
    uint8_t first_cat;
    bool open;
    const char* line;
    std::string after;
    const char* last;
    const char* result;
  };
  // clang-format off
  const row rows[] = {
      // More parts than words: records after the last matched word.
      {{"nimm", "ab"}, 'V', false, "ab*WVtakePoffDnow",
       "* [nimm|take|V0] [ab|off|P1] [|now|D2] *", "tr:now", "*"},
      {{"nimm", "ab"}, 'V', true, "ab*WVtakePoffDnowAsoon",
       "* [nimm|take|V0] [ab|off|P1] [|now|D2] [|soon|A3]", "tr:soon", "<null>"},
      // Fewer parts: the words left join the first one.
      {{"nimm", "das", "Buch", "ab"}, 'V', false, "das Buch ab*WVtakePthe",
       "* [nimm Buch ab|take|V0] [das|the|P1] *", "das", "*"},
      {{"nimm", "ab"}, 'V', false, "ab*W", "* [nimm ab|nehmen|V10] *", "nimm ab", "*"},
      // A blank starts a part of category "w"; the first word's category corrects "V".
      {{"nimm", "ab"}, 'V', false, "ab*WVtake off", "* [nimm|take|V0] [ab|off|w1] *", "ab", "*"},
      {{"nimm", "ab"}, 'N', false, "ab*WVtake off", "* [nimm|take|N0] [ab|off|w1] *", "ab", "*"},
      {{"nimm", "ab"}, 'V', false, "ab*W#new york#Poff",
       "* [new york|new york|#0] [ab|off|P1] *", "ab", "*"},
      {{"nimm", "ab"}, 'V', false, "ab*WVta{K L}ke[M]Poff",
       "* [nimm|ta{K L}ke[M]|V0] [ab|off|P1] *", "ab", "*"},
      // "&" ends a part among the words, not after them.
      {{"nimm", "ab"}, 'V', false, "ab*WVa&b&c", "* [nimm|a|V0] [ab|b|w1] [|c|w2] *", "tr:c",
       "*"},
      {{"nimm", "ab"}, 'V', false, "ab*WVaPb&c&d", "* [nimm|a|V0] [ab|b|P1] [|c&d|w2] *",
       "tr:c&d", "*"},
      // "w": the first word keeps its article.
      {{"nimm", "ab"}, 'V', false, "ab*wPoff", "* [nimm|nehmen|V10] [ab|off|P0] *", "ab", "*"},
      {{"nimm", "ab"}, 'V', false, "ab*wPoffDnow", "* [nimm|nehmen|V10] [ab|off|P0] [|now|D1] *",
       "tr:now", "*"},
  };
  // clang-format on
  for (const row& r : rows) {
    std::vector<in_word*> w = Sentence(r.words, r.open);
    // The first word's own category wins over the letter of the first part: with 'N' here, "Vtake"
    // still gives N0.
    w[0]->cat = r.first_cat;
    // An earlier translation shows whether the first word's text is replaced. It survives "ab*W"
    // and the "w" lines, which bring no part for that word.
    std::strcpy(w[0]->tr_text, "nehmen");
    in_word* last = static_cast<in_word*>(q.head);
    in_word* result = Apply(r.line, w[0], &last, w.back());
    EXPECT_EQ(Dump(), r.after) << r.line;
    EXPECT_EQ(Name(last), r.last) << r.line;
    EXPECT_EQ(Name(result), r.result) << r.line;
    EXPECT_TRUE(TailIsLast()) << r.line;
  }
}

TEST_F(HandleWcTest, PartRecordsAreMarkedForTheSecondPass) {
  std::vector<in_word*> w = Sentence({"nimm", "das", "Buch", "ab"});
  w[0]->cat = 'V';
  // A scat of this value must survive although cat becomes 'P'. The third word's scat, not preset,
  // follows its part and becomes 'N'.
  w[3]->scat = 0xEA;
  in_word* last = nullptr;
  Apply("das Buch ab*WVtakePtheNbookPoffDnow", w[0], &last, w[3]);
  EXPECT_EQ(w[3]->cat, 'P');
  EXPECT_EQ(w[3]->scat, 0xEA);  // kept
  EXPECT_EQ(w[2]->scat, 'N');
  // Five parts on four words: the fifth, "Dnow", needs a new record after the last matched word,
  // and last must point to it.
  in_word* extra = next_word(w[3]);
  ASSERT_EQ(extra, last);
  for (in_word* r : {w[0], w[1], w[2], w[3], extra}) {
    EXPECT_EQ(r->link, 'w') << Name(r);
    EXPECT_EQ(r->state, 3) << Name(r);  // a translation was attached
  }
  EXPECT_EQ(extra->scat, 'D');
}

// A "~" after the star says where the gap word goes. Behind a part it takes the next number:
// "Vtake~Poff" gives nimm 0, es 1, ab 2. Ahead of the first part it keeps its own id, 50, and the
// parts count from 0 without it. Once linked in, it is the returned record and last is the one
// before it, even if more parts follow.
TEST_F(HandleWcTest, TheGapWord) {
  struct row {
    const char* line;
    std::string after;
    const char* last;
    const char* result;
  };
  // clang-format off
  const row rows[] = {
      {"~ ab*WVtake~Poff", "* [nimm|take|V0] [es||?1] [ab|off|P2] *", "nimm", "es"},
      {"~ ab*W~VtakePoff", "* [es||?50] [nimm|take|V0] [ab|off|P1] *", "*", "es"},
      {"~ ab*w~Poff", "* [nimm||V10] [es||?50] [ab|off|P0] *", "nimm", "es"},
      {"~ ab*WVtakePoffDnow~", "* [nimm|take|V0] [ab|off|P1] [|now|D2] [es||?3] *", "tr:now",
       "es"},
      // One gap word is linked in once.
      {"~ ab*WVtake~Pof~Dx", "* [nimm|take|V0] [es||?1] [ab|of|P2] [|x|D3] *", "nimm", "es"},
      // Never linked in: released.
      {"~ ab*Vabnehmen", "* [nimm ab|abnehmen|V10] *", "nimm ab", "*"},
      {"~ ab*WVtakePoff", "* [nimm|take|V0] [ab|off|P1] *", "ab", "*"},
      {"~ ab*", "* [nimm||V10] [ab||?11] *", "*", "*"},
  };
  // clang-format on
  for (const row& r : rows) {
    std::vector<in_word*> w = Sentence({"nimm", "ab"});
    w[0]->cat = 'V';
    // Made outside any queue. The call takes it over and either links it in or releases it, so the
    // test must not touch it after a row that leaves it out.
    in_word* gap = enque_word(nullptr, '?', "es");
    gap->link = 'W';
    // Neither a word's id nor a part's number, so a dump shows whether the gap word was
    // renumbered.
    gap->id = 50;
    in_word* last = static_cast<in_word*>(q.head);
    in_word* result = Apply(r.line, w[0], &last, w[1], gap);
    EXPECT_EQ(Dump(), r.after) << r.line;
    EXPECT_EQ(Name(last), r.last) << r.line;
    EXPECT_EQ(Name(result), r.result) << r.line;
    EXPECT_TRUE(TailIsLast()) << r.line;
  }
}

// Without an opening boundary the first matched word is the queue's head, so placing the gap word
// in front must move the head as well.
TEST_F(HandleWcTest, GapWordBeforeTheHeadOfTheQueue) {
  clrtrans(&q);
  in_word* w = enque_word(&q, '?', "nimm");
  in_word* ab = enque_word(&q, '?', "ab");
  w->cat = 'V';
  in_word* gap = enque_word(nullptr, '?', "es");
  in_word* last = w;  // the walk's start value: not a predecessor
  in_word* result = Apply("~ ab*W~VtakePoff", w, &last, ab, gap);
  EXPECT_EQ(result, gap);
  EXPECT_EQ(q.head, gap);
  // The gap word is now first and nothing precedes it. Leaving w here would name a record that
  // stands after the returned one.
  EXPECT_EQ(last, nullptr);
  EXPECT_EQ(Dump(), "[es||?0] [nimm|take|V0] [ab|off|P1]");
  EXPECT_TRUE(TailIsLast());
}

// Text after "/" is appended to the first word's translation, without a leading brace group. Text
// from ";" on goes to the last part, and text after a backslash replaces the lemma unless it is
// empty. Long tails are cut so that the translation comes to 254 characters: "take" or "off;" is
// 4, plus 250 of the 300.
TEST_F(HandleWcTest, TheTail) {
  const std::string long_tail(300, 'x');
  struct row {
    std::string line;
    std::string first_tr;
    std::string last_tr;
    const char* lemma;
  };
  // clang-format off
  const row rows[] = {
      {"ab*WVtakePoff/away", "takeaway", "off", "alt"},
      {"ab*WVtakePoff/{K}away", "takeaway", "off", "alt"},
      {"ab*WVtakePoff;note", "take", "off;note", "alt"},
      {"ab*WVtakePoff/;note", "take", "off;note", "alt"},
      {"ab*WVtakePoff\\abnehmen", "take", "off", "abnehmen"},
      {"ab*WVtakePoff\\\\abnehmen", "take", "off", "abnehmen"},
      {"ab*WVtakePoff\\", "take", "off", "alt"},
      {"ab*WVtakePoffDnow;soon", "take", "off", "alt"},  // checked on the extra record below
      {"ab*WVtakePoff/" + long_tail, "take" + std::string(250, 'x'), "off", "alt"},
      {"ab*WVtakePoff;" + long_tail, "take", "off;" + std::string(250, 'x'), "alt"},
      // Parts that run out with words left: the tail is not applied.
      {"ab*WVtake/away", "take", "", "alt"},
  };
  // clang-format on
  for (const row& r : rows) {
    std::vector<in_word*> w = Sentence({"nimm", "ab"});
    w[0]->cat = 'V';
    // Four bytes hold "alt" and its terminator. The block is handed to the record and not freed by
    // the test. The known value tells a kept lemma from a replaced one.
    w[0]->lemma = static_cast<char*>(std::malloc(4));
    std::strcpy(w[0]->lemma, "alt");
    in_word* last = nullptr;
    Apply(r.line, w[0], &last, w[1]);
    EXPECT_EQ(Latin(w[0]->tr_text), r.first_tr) << r.line;
    // In the "WVtake/away" row the second word has been merged into the first, so its record must
    // not be read. Only the pointer is compared.
    if (next_word(w[0]) == w[1]) {
      EXPECT_EQ(Latin(w[1]->tr_text), r.last_tr) << r.line;
    }
    EXPECT_EQ(Latin(w[0]->lemma), r.lemma) << r.line;
    EXPECT_TRUE(TailIsLast()) << r.line;
  }
  // The loop looks at the two original words only. Here the last part is on an added record, so
  // the ";" tail must land there and leave "off" alone.
  std::vector<in_word*> w = Sentence({"nimm", "ab"});
  w[0]->cat = 'V';
  in_word* last = nullptr;
  Apply("ab*WVtakePoffDnow;soon", w[0], &last, w[1]);
  EXPECT_EQ(Dump(), "* [nimm|take|V0] [ab|off|P1] [|now;soon|D2] *");
}

// An unclosed "{" stays in the text, an unclosed "[" leaves the translation empty, and an unclosed
// "#" runs to the end of the line. "~" without a gap word links nothing in, and the words get
// empty parts 0 and 1. With no star the words stay as they were.
TEST_F(HandleWcTest, OddLinesEndAndKeepTheSentenceSound) {
  struct row {
    const char* line;
    std::string after;
  };
  const row rows[] = {
      {"ab*WVta{ke", "* [nimm ab|ta{ke|V0] *"},
      {"ab*WV[ta", "* [nimm ab||V0] *"},
      {"ab*W#abc", "* [abc ab|abc|#0] *"},
      {"ab*W~~~~", "* [nimm||w0] [ab||w1] *"},
      {"ab*W##", "* [ ab||#0] *"},  // an empty verbatim part empties the source
      {"ab", "* [nimm||V10] [ab||?11] *"},
      {"", "* [nimm||V10] [ab||?11] *"},
  };
  for (const row& r : rows) {
    std::vector<in_word*> w = Sentence({"nimm", "ab"});
    w[0]->cat = 'V';
    in_word* last = static_cast<in_word*>(q.head);
    in_word* result = Apply(r.line, w[0], &last, w[1]);
    EXPECT_EQ(Dump(), r.after) << r.line;
    EXPECT_EQ(Name(result), "*") << r.line;
    EXPECT_TRUE(TailIsLast()) << r.line;
  }
  std::vector<in_word*> w = Sentence({"nimm", "ab"});
  in_word* last = nullptr;
  // Called directly because Apply builds a std::string and cannot pass a null line. The result is
  // still a boundary, not null.
  EXPECT_EQ(Name(finder.HandleWc(nullptr, w[0], &last, w[1], nullptr, 0)), "*");
  EXPECT_EQ(finder.HandleWc(text, nullptr, &last, w[1], enque_word(nullptr, '?', "es"), 0),
            nullptr);  // the gap word is released
  // The base class does not apply lines: it returns null even for a real word.
  CFinder base("DE");
  EXPECT_EQ(base.HandleWc(text, w[0], &last, w[1], nullptr, 0), nullptr);
}

}  // namespace
}  // namespace pexora
