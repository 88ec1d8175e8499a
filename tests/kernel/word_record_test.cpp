// Word records: makers, copies and their release, the sentence view and the reorders.
#include "kernel/word_record.h"
#include "tests/support/queue_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace pexora {
namespace {

// Exercises word records from making and copying to release, then the array view of a queue and
// the calls that reorder a queue through it. Records are made on a queue or, with a null queue,
// loose, in which case the test must link or free them. The fixture fills a queue, and copysynw
// turns it into two parallel arrays, words and cats, whose positions the reorder calls take. After
// a reorder, the tests compare the order along the queue's links with the order in the arrays and
// then append a record, which shows that the tail pointer followed the change.
char* Dup(const char* text) {
  char* p = static_cast<char*>(std::malloc(std::strlen(text) + 1));
  std::strcpy(p, text);
  return p;
}

using testing_support::Sound;

// A sentence "*", one word a letter of text, "*"; the view is built.
class Sentence : public ::testing::Test {
 protected:
  // Starts with initque, which forgets earlier records without releasing them, so a test that
  // builds twice calls clrtrans in between. "abc" gives five records: boundaries at positions 0
  // and 4, letters at 1 to 3.
  void Build(const char* letters) {
    initque(&q);
    enque_dlm(&q, '*', '*');
    for (const char* p = letters; *p; ++p) {
      char word[2] = {*p, 0};
      enque_word(&q, '?', word)->cat = 'N';
    }
    enque_dlm(&q, '*', '*');
    count = copysynw(&q, words, cats);
  }
  void TearDown() override { clrtrans(&q); }

  // The source texts in queue order.
  std::string Order() {
    // Follows next from the head and does not look at the tail, so a wrong tail stays unseen here;
    // ExpectEnqueReachesTheEnd covers that side.
    std::string s;
    for (que_node* n = q.head; n; n = n->next) s += static_cast<in_word*>(n)->src;
    return s;
  }
  // The view as text, checked against the queue entry by entry.
  std::string View() {
    std::string s;
    que_node* n = q.head;
    // Steps through array and queue together. If the queue ends first, n stays null and the
    // comparison fails instead of following a null link. Records queued beyond the end of the view
    // are not noticed, which is why tests check Order() as well.
    for (int k = 0; words[k]; ++k, n = n ? n->next : nullptr) {
      EXPECT_EQ(words[k], n) << "view entry " << k << " is not the queue's";
      EXPECT_EQ(cats[k], words[k]->cat);
      s += words[k]->src;
    }
    // The length of the text serves as the entry count, which fits sources of one character:
    // "*abc*" is five characters, so the terminator is read at cats[5].
    EXPECT_EQ(cats[s.size()], 0);
    return s;
  }
  // Appends "+" and checks that it ends the queue.
  void ExpectEnqueReachesTheEnd() {
    // Must hold before the append, since enque_word relies on the tail. The "+" stays in the queue
    // and is not in the arrays until the next copysynw.
    ASSERT_TRUE(Sound(q));
    std::string before = Order();
    in_word* w = enque_word(&q, '?', "+");
    EXPECT_EQ(Order(), before + "+");
    EXPECT_EQ(q.tail, w);
  }
  // Gives the first match in queue order, so "*" finds the leading boundary; null when no source
  // matches.
  in_word* Word(const char* src) {
    for (que_node* n = q.head; n; n = n->next) {
      auto* w = static_cast<in_word*>(n);
      if (std::strcmp(w->src, src) == 0) return w;
    }
    return nullptr;
  }

  QUE q{};
  in_word* words[kViewSize] = {};
  unsigned char cats[kViewSize] = {};
  int16_t count = 0;
};

// A record that owns one of everything, with a candidate node and a group member.
in_word* Loaded(const char* src) {
  // Made loose, so the caller has to enqueue it or free it after its contents are released.
  in_word* w = enque_word(nullptr, '?', src);
  w->alt_text = Dup("alt");
  w->inf = Dup("inf");
  w->lemma = Dup("lemma");
  w->models = static_cast<word_model*>(std::calloc(kModelCount, sizeof(word_model)));
  w->model_count = 2;
  w->variants = static_cast<tr_variant*>(std::calloc(kVariantCount, sizeof(tr_variant)));
  // Each text is a separate allocation from the variants array, so a release has to free the texts
  // before the array that points to them.
  for (int k = 0; k < kVariantTexts; ++k) w->variants[k].text = Dup("variant");
  enque(&w->cands, static_cast<que_node*>(std::calloc(1, sizeof(que_node) + 8)));
  enque(&w->cands, static_cast<que_node*>(std::calloc(1, sizeof(que_node) + 8)));
  in_word* alt = enque_word(nullptr, 'N', "alternative");
  alt->alt_text = Dup("alt of alt");
  // The alternatives form a chain, and the first one owns a text of its own. A release that freed
  // just the first node, or the nodes without their texts, would leak.
  alt->alts = enque_word(nullptr, 'N', "second");
  w->alts = alt;
  return w;
}

// An empty queue has a null head and a tail that points at its own header, so a released cands
// must be back in that state, not merely zeroed. The subque is left out because free_wrd does not
// release group members.
void ExpectReleased(in_word* w) {
  EXPECT_EQ(w->alts, nullptr);
  EXPECT_EQ(w->alt_text, nullptr);
  EXPECT_EQ(w->inf, nullptr);
  EXPECT_EQ(w->lemma, nullptr);
  EXPECT_EQ(w->models, nullptr);
  EXPECT_EQ(w->variants, nullptr);
  EXPECT_EQ(w->cands.head, nullptr);
  EXPECT_EQ(w->cands.tail, reinterpret_cast<que_node*>(&w->cands));
}

// One row: the category and text passed in, then what the record must hold. srclen counts the
// stored source for the '?' rows, yet the whole text for 'T', where 300 characters give 300
// although tr_text keeps 254.
struct NewWordCase {
  unsigned char cat;
  std::string text;
  unsigned char end_cat;
  std::string src;
  std::string tr_text;
  int srclen;
};

TEST(WordRecord, EnqueWordPlacesTheText) {
  // The lengths sit on both sides of the limits. 78 characters keep the category '?', 79 still fit
  // in src but turn it to '#', and 120 are cut to 79. With 'T' the text goes to tr_text instead,
  // cut at 254, and src stays empty.
  const std::string a78(78, 'a'), a79(79, 'a'), a120(120, 'a'), t300(300, 't');
  // clang-format off
  const NewWordCase cases[] = {
      {'?', "word", '?', "word", "", 4},
      {'?', a78, '?', a78, "", 78},
      {'?', a79, '#', a79, "", 79},
      {'?', a120, '#', a79, "", 79},
      {'H', "1984", 'H', "1984", "", 4},
      {'#', "a.b", '#', "a.b", "", 3},
      {'T', "the", 'T', "", "the", 3},
      {'T', t300, 'T', "", std::string(254, 't'), 300},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.cat)) + " of " + std::to_string(c.text.size()));
    QUE q;
    initque(&q);
    in_word* w = enque_word(&q, c.cat, c.text.c_str());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(q.head, w);
    EXPECT_TRUE(Sound(q));
    EXPECT_EQ(w->cat, c.end_cat);
    // syn keeps the category that was passed in even where cat changes: 79 letters given as '?'
    // end with cat '#' and syn "?".
    EXPECT_EQ(w->syn[0], c.cat);
    EXPECT_EQ(w->syn[1], 0);
    EXPECT_EQ(w->src, c.src);
    EXPECT_EQ(w->tr_text, c.tr_text);
    EXPECT_EQ(w->tr_cur, w->tr_text);
    EXPECT_EQ(w->srclen, c.srclen);
    EXPECT_EQ(w->kind, 'W');
    EXPECT_EQ(w->paradigm, -1);
    EXPECT_EQ(w->state, 0);
    EXPECT_EQ(w->seq, 1);
    clrtrans(&q);
    EXPECT_TRUE(Sound(q));
  }
}

// Records released with a sentence are made again for the next: each as new, whatever the
// one before it held.
TEST(WordRecord, RecordsMadeAfterAReleaseAreNew) {
  // Spans the full size of tr_text, so the comparison below covers the bytes after the first
  // terminator too.
  const std::string none(sizeof(in_word{}.tr_text), '\0');
  // Nothing is released within a round, so leftovers can show up in the second round, when memory
  // released by the first may be handed out again still filled with 'x'.
  for (int round = 0; round < 2; ++round) {
    QUE q;
    initque(&q);
    for (int i = 0; i < 600; ++i) {
      in_word* w = enque_word(&q, '?', "word");
      ASSERT_NE(w, nullptr);
      ASSERT_EQ(std::string(w->tr_text, sizeof w->tr_text), none) << round << " " << i;
      ASSERT_EQ(w->label_mask, 0u);
      ASSERT_EQ(w->pos, 0);
      ASSERT_EQ(w->lemma, nullptr);
      ASSERT_EQ(w->alts, nullptr);
      // What the sentence leaves behind.
      std::memset(w->tr_text, 'x', sizeof w->tr_text - 1);
      w->label_mask = ~0u;
      w->pos = 77;
    }
    clrtrans(&q);
  }
}

TEST(WordRecord, WordWithoutTextIsNotQueued) {
  QUE q;
  initque(&q);
  // A null text still yields an initialised record, but it is not linked into q. Clearing q would
  // therefore not reach it, and the test frees it itself.
  in_word* w = enque_word(&q, 'N', nullptr);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(q.head, nullptr);
  EXPECT_TRUE(Sound(q));
  EXPECT_EQ(w->srclen, 0);
  EXPECT_EQ(w->cat, 'N');
  EXPECT_EQ(w->paradigm, -1);
  EXPECT_EQ(w->subque.tail, reinterpret_cast<que_node*>(&w->subque));
  std::free(w);
}

TEST(WordRecord, DelimiterRecord) {
  QUE q;
  initque(&q);
  in_word* first = enque_dlm(&q, '*', '*');
  // A byte above 0x7F shows that cat and syn are unsigned: held in a signed char, 0xAB would
  // compare as -85.
  in_word* w = enque_dlm(&q, 0xAB, '=');
  EXPECT_EQ(first->seq, 1);
  EXPECT_EQ(w->seq, 2);
  EXPECT_EQ(q.tail, w);
  EXPECT_EQ(w->cat, 0xAB);
  EXPECT_EQ(w->syn[0], 0xAB);
  EXPECT_EQ(w->syn[1], 0);
  EXPECT_EQ(std::string(w->src), "\xAB");
  EXPECT_EQ(w->srclen, 1);
  EXPECT_EQ(w->dlm_attr, '=');
  EXPECT_EQ(w->kind, 'D');
  EXPECT_EQ(w->paradigm, 0);
  EXPECT_EQ(w->tr_cur, w->tr_text);
  in_word* loose = enque_dlm(nullptr, ',', 0);
  EXPECT_EQ(loose->next, nullptr);
  EXPECT_EQ(q.tail, w);
  std::free(loose);
  clrtrans(&q);
  EXPECT_TRUE(Sound(q));
}

TEST(WordRecord, CopiesShareAndAreReleasedOnce) {
  in_word* w = Loaded("run");
  in_word* member = enque_word(&w->subque, 'N', "member");
  w->state = 3;
  w->alt_count = 4;
  w->sem[0] = 0x30;
  free_mm(w);  // the copies go in place of the loaded alternatives
  const std::string long_text(400, 'x');
  // The last argument becomes the copy's variant. 400 characters are cut to 254, as for a new 'T'
  // word.
  in_word* c1 = enque_word2(nullptr, w, long_text.c_str(), 1);
  in_word* c2 = enque_word2r(nullptr, w, "second sense", 0);
  ASSERT_NE(c1, nullptr);
  ASSERT_NE(c2, nullptr);
  EXPECT_EQ(std::string(c1->tr_text), std::string(254, 'x'));
  EXPECT_EQ(c1->tr_cur, c1->tr_text);
  EXPECT_EQ(c1->variant, 1);
  EXPECT_EQ(std::string(c2->tr_text), "second sense");
  EXPECT_EQ(c2->variant, 0);
  // Plain values are copied, while pointers to things a single record must own are null in the
  // copy. inf and the nodes of both queues stay shared with w, so a copy must not free them or be
  // used after w has released them.
  for (in_word* c : {c1, c2}) {
    EXPECT_EQ(c->next, nullptr);
    EXPECT_EQ(c->state, 3);
    EXPECT_EQ(c->sem[0], 0x30u);
    EXPECT_EQ(std::string(c->src), "run");
    EXPECT_EQ(c->alt_count, 0);
    EXPECT_EQ(c->alt_text, nullptr);
    EXPECT_EQ(c->lemma, nullptr);
    EXPECT_EQ(c->alts, nullptr);
    EXPECT_EQ(c->models, nullptr);
    EXPECT_EQ(c->model_count, 0);
    EXPECT_EQ(c->variants, nullptr);
    EXPECT_EQ(c->inf, w->inf);  // shared, still w's
    EXPECT_EQ(c->cands.head, w->cands.head);
    EXPECT_EQ(c->subque.head, member);
  }
  c1->alt_text = Dup("own text");
  // Linking the copies under alts is what hands them to free_wrd(w). It has to free c1's own text
  // and both copies, yet the shared inf and candidates once.
  w->alts = c1;
  c1->alts = c2;
  free_wrd(w);  // the sanitizer build fails here on a double or missing free
  ExpectReleased(w);
  EXPECT_EQ(deque(&w->subque), member);  // group members are not free_wrd's
  std::free(member);
  std::free(w);
  EXPECT_EQ(enque_word2(nullptr, nullptr, "x", 0), nullptr);
}

TEST(WordRecord, CopiesSkipTheirOwnKindOfLabel) {
  in_word* w = enque_word(nullptr, 'N', "go");
  // The label "ab)" is three characters, so tr_cur starts at "run" while tr_text keeps the whole
  // string.
  in_word* latin = enque_word2r(nullptr, w, "ab)run", 0);
  in_word* cyrillic = enque_word2(nullptr, w, "ab)run", 0);
  EXPECT_EQ(latin->tr_cur, latin->tr_text + 3);
  EXPECT_EQ(cyrillic->tr_cur, cyrillic->tr_text);  // a Latin label is not a Cyrillic one
  w->alts = latin;
  latin->alts = cyrillic;
  free_wrd(w);
  std::free(w);
}

TEST(WordRecord, CopyOfAWordWithEmptyQueuesOwnsItsEmptyHeaders) {
  in_word* w = enque_word(nullptr, 'N', "go");
  // An empty queue's tail points at its own header, so a bytewise copy would leave the new
  // record's tail inside w, and an append to the copy would be written there. The copy needs its
  // tails set to its own headers. The null text gives an empty tr_text.
  in_word* c = enque_word2r(nullptr, w, nullptr, 2);
  EXPECT_EQ(c->tr_text[0], 0);
  EXPECT_EQ(c->subque.tail, reinterpret_cast<que_node*>(&c->subque));
  EXPECT_EQ(c->cands.tail, reinterpret_cast<que_node*>(&c->cands));
  w->alts = c;
  free_wrd(w);
  std::free(w);
}

TEST(WordRecord, ReleasersClearWhatTheyRelease) {
  in_word* w = Loaded("a");
  free_wrd(w);
  ExpectReleased(w);
  free_wrd(w);  // a second call finds nothing to release
  std::free(w);

  w = Loaded("b");
  // The two partial releasers divide the work: free_mm takes the alternatives and alt_text,
  // clrwque the models, lemma and candidates. The variants survive both and are left to free_wrd.
  free_mm(w);
  EXPECT_EQ(w->alts, nullptr);
  EXPECT_EQ(w->alt_text, nullptr);
  ASSERT_NE(w->inf, nullptr);  // free_mm keeps the rest
  EXPECT_NE(w->lemma, nullptr);
  clrwque(w);
  EXPECT_EQ(w->models, nullptr);
  EXPECT_EQ(w->model_count, 0);
  EXPECT_EQ(w->lemma, nullptr);
  EXPECT_EQ(w->cands.head, nullptr);
  EXPECT_NE(w->variants, nullptr);
  free_wrd(w);
  std::free(w);

  free_wrd(nullptr);
  free_mm(nullptr);
  clrwque(nullptr);
}

TEST(WordRecord, OwnedTextsAreReplacedByCopies) {
  char source[] = "Haus;";
  in_word* w = enque_word(nullptr, '?', "a");
  tr_variant variant{};
  // Each call replaces the text before, which the sanitizers see freed; null leaves none.
  for (const char* text : {"first", "second", static_cast<const char*>(nullptr), "third"}) {
    set_lemma(w, text);
    set_variant_text(&variant, text);
    if (text == nullptr) {
      EXPECT_EQ(w->lemma, nullptr);
      EXPECT_EQ(variant.text, nullptr);
      continue;
    }
    EXPECT_STREQ(w->lemma, text);
    EXPECT_STREQ(variant.text, text);
    EXPECT_NE(w->lemma, text);  // a copy of its own
  }
  // The length decides, not a terminator: 4 of "Haus;" gives "Haus". Changing source afterwards
  // shows that inf is a copy, and a length of 0 gives an empty string, not null.
  set_inf(w, source, 4);
  set_inf(w, source, 4);
  source[0] = 'M';
  EXPECT_STREQ(w->inf, "Haus");
  set_inf(w, source, 0);
  EXPECT_STREQ(w->inf, "");
  free_lemma(w);
  EXPECT_EQ(w->lemma, nullptr);
  free_lemma(w);  // nothing left to release
  // The variant lives on the stack and no record releases it, so setting null here is what frees
  // "third".
  set_variant_text(&variant, nullptr);
  free_wrd(w);
  ExpectReleased(w);
  free_record(w);
}

TEST(WordRecord, ClrmqueReleasesEveryModel) {
  QUE q;
  initque(&q);
  for (const char* s : {"a", "b", "c"}) {
    in_word* w = enque_word(&q, '?', s);
    w->models = static_cast<word_model*>(std::calloc(kModelCount, sizeof(word_model)));
    w->model_count = 1;
  }
  static_cast<in_word*>(q.head->next)->inf = Dup("kept");
  clrmque(&q);
  for (que_node* n = q.head; n; n = n->next) {
    EXPECT_EQ(static_cast<in_word*>(n)->models, nullptr);
  }
  EXPECT_STREQ(static_cast<in_word*>(q.head->next)->inf, "kept");
  clrtrans(&q);
  EXPECT_TRUE(Sound(q));
}

TEST(WordRecord, ClrqueFreesRecordsOnly) {
  QUE q;
  initque(&q);
  char* inf = Dup("not the queue's");
  // The record gets the pointer, but the test keeps its own: clrque frees the records and not what
  // they point to, so the text must still be readable afterwards. The sequence numbers start again
  // at 1.
  enque_word(&q, '?', "a")->inf = inf;
  enque_word(&q, '?', "b");
  clrque(&q);
  EXPECT_TRUE(Sound(q));
  EXPECT_STREQ(inf, "not the queue's");
  std::free(inf);
  EXPECT_EQ(enque_word(&q, '?', "c")->seq, 1);
  clrque(&q);
}

TEST(WordRecord, ClrtransReleasesTheSentence) {
  QUE q;
  initque(&q);
  in_word* w = Loaded("x");
  enque(&q, w);
  enque_dlm(&q, '.', 0);
  clrtrans(&q);
  EXPECT_TRUE(Sound(q));
  clrtrans(&q);  // empty: nothing
  EXPECT_TRUE(Sound(q));
}

TEST(WordRecord, Wrdsemcmp) {
  in_word a{};
  in_word b{};
  // The result is the bitwise and of the first masks: 0x0F0F and 0x00FF share 0x000F. The second
  // masks are 0xFFFF in both records to show that they do not enter it.
  a.sem[0] = 0x0F0F;
  a.sem[1] = 0xFFFF;
  b.sem[0] = 0x00FF;
  b.sem[1] = 0xFFFF;
  EXPECT_EQ(wrdsemcmp(&a, &a), 0x0F0Fu);
  EXPECT_EQ(wrdsemcmp(&a, &b), 0x000Fu);
  EXPECT_EQ(wrdsemcmp(nullptr, &b), 0u);
  EXPECT_EQ(wrdsemcmp(&a, nullptr), 0u);
  EXPECT_EQ(in_wordlex(), 0);
}

TEST_F(Sentence, ViewOfASentence) {
  Build("abc");
  EXPECT_EQ(count, 5);
  EXPECT_EQ(View(), "*abc*");
  EXPECT_EQ(words[5], nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(cats)), "*NNN*");
  ExpectEnqueReachesTheEnd();
}

TEST_F(Sentence, BlankRecordsAreDroppedWithTheirGroupAndLinks) {
  Build("abcd");
  in_word* b = Word("b");
  // A blank category marks the record for removal; the next copysynw unlinks and releases it with
  // the texts and nested groups it holds.
  b->cat = ' ';
  b->inf = Dup("inf");
  b->lemma = Dup("lemma");
  in_word* member = enque_word(&b->subque, '?', "m");
  member->inf = Dup("member inf");
  enque_word(&member->subque, '?', "mm");  // a group inside the group
  in_word* c = Word("c");
  in_word* d = Word("d");
  in_word* a = Word("a");
  // These links lead to records about to be freed: b itself, a member of b's group and, further
  // down, b again from an alternative of a. copysynw has to clear them in alternatives as well as
  // in queued records, or they would dangle.
  c->link_word = b;
  d->link_word = member;
  a->link_word = c;
  in_word* a_copy = enque_word2(nullptr, a, "copy", 0);
  a_copy->link_word = b;
  a->alts = a_copy;
  count = copysynw(&q, words, cats);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(View(), "*acd*");
  EXPECT_EQ(Order(), "*acd*");
  EXPECT_EQ(c->link_word, nullptr);
  EXPECT_EQ(d->link_word, nullptr);
  EXPECT_EQ(a_copy->link_word, nullptr);
  EXPECT_EQ(a->link_word, c);  // a live record stays linked
  ExpectEnqueReachesTheEnd();
}

TEST_F(Sentence, BlankHeadAndTailMoveTheQueueEnds) {
  Build("ab");
  in_word* second = Word("a");
  static_cast<in_word*>(q.head)->cat = ' ';
  static_cast<in_word*>(q.tail)->cat = ' ';
  count = copysynw(&q, words, cats);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(q.head, second);
  EXPECT_EQ(View(), "ab");
  ExpectEnqueReachesTheEnd();
  // The "+" appended by the check above is blanked too, so the queue empties completely and must
  // still accept an append.
  for (que_node* n = q.head; n; n = n->next) static_cast<in_word*>(n)->cat = ' ';
  EXPECT_EQ(copysynw(&q, words, cats), 0);
  EXPECT_EQ(words[0], nullptr);
  EXPECT_EQ(cats[0], 0);
  EXPECT_TRUE(Sound(q));
  ExpectEnqueReachesTheEnd();
}

TEST_F(Sentence, ViewHoldsAtMost512AndKeepsTheTailBeyond) {
  initque(&q);
  std::vector<in_word*> all;
  for (int k = 0; k < 600; ++k) all.push_back(enque_word(&q, '?', std::to_string(k).c_str()));
  q.tail = all[5];  // a tail left behind by a relinking elsewhere
  // The count stops at 512 and the terminators sit at index 512, but the walk goes on to the last
  // record, which is how the stale tail is put right.
  EXPECT_EQ(copysynw(&q, words, cats), 512);
  EXPECT_EQ(words[511], all[511]);
  EXPECT_EQ(words[512], nullptr);
  EXPECT_EQ(cats[512], 0);
  EXPECT_EQ(q.tail, all[599]);
  all[599]->cat = ' ';  // beyond the view: kept
  EXPECT_EQ(copysynw(&q, words, cats), 512);
  EXPECT_EQ(q.tail, all[599]);
  // Dropping entry 3 moves later records up by one, so the view takes in one more: entries 0 to 2
  // and 4 to 512 make 512, with all[512] last.
  all[3]->cat = ' ';
  EXPECT_EQ(copysynw(&q, words, cats), 512);
  EXPECT_EQ(words[511], all[512]);
  ExpectEnqueReachesTheEnd();
}

TEST_F(Sentence, ChangeWrdRefusals) {
  Build("abc");
  struct Refusal {
    int16_t i, j;
  };
  // With five entries, positions 1 to 4 can be swapped. The rows try the leading boundary, the
  // terminator's index 5, a negative position, a record with itself and two positions past the
  // end.
  const Refusal cases[] = {{0, 2}, {2, 0}, {5, 1}, {1, 5}, {-1, 2}, {2, 2}, {6, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.i) + ", " + std::to_string(c.j));
    EXPECT_EQ(change_wrd(&q, words, cats, c.i, c.j), 5);
    EXPECT_EQ(Order(), "*abc*");
    EXPECT_EQ(View(), "*abc*");
    EXPECT_TRUE(Sound(q));
  }
}

// Entry 0 is refused even where the entry before it chains to it: here the view is
// passed from its second entry, so that entry -1 is the real leading boundary.
TEST_F(Sentence, ChangeWrdRefusesEntryZero) {
  const int16_t pairs[][2] = {{0, 2}, {2, 0}};
  for (const auto& pair : pairs) {
    Build("abc");
    // Seen from words + 1 the view is "abc*", hence 4; a view rebuilt from the queue would count
    // 5.
    EXPECT_EQ(change_wrd(&q, words + 1, cats + 1, pair[0], pair[1]), 4);
    EXPECT_EQ(Order(), "*abc*");
    EXPECT_EQ(View(), "*abc*");
    EXPECT_TRUE(Sound(q));
    clrtrans(&q);
  }
}

TEST_F(Sentence, ChangeWrdKeepsTheTail) {
  struct Case {
    int16_t i, j;
    const char* order;
  };
  const Case cases[] = {
      {1, 3, "*cba*"},  // apart
      {1, 2, "*bac*"},  // adjacent
      {2, 1, "*bac*"},  // adjacent, given the other way
      {3, 4, "*ab*c"},  // with the last record
      {4, 1, "**bca"},  // the first and the last
      {4, 3, "*ab*c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.i) + ", " + std::to_string(c.j));
    clrtrans(&q);
    Build("abc");
    EXPECT_EQ(change_wrd(&q, words, cats, c.i, c.j), 5);
    EXPECT_EQ(Order(), c.order);
    EXPECT_EQ(View(), c.order);  // array and categories follow the queue
    ExpectEnqueReachesTheEnd();
  }
}

TEST_F(Sentence, Swab1) {
  Build("ab");
  // Each record is passed after its predecessor. For neighbours, words[1] is both the first record
  // and the predecessor of the second, a case that plain relinking would turn into a loop.
  swab1(&q, words[0], words[1], words[1], words[2]);
  EXPECT_EQ(Order(), "*ba*");
  EXPECT_TRUE(Sound(q));
  // swab1 relinks the queue but leaves the arrays alone, so they are rebuilt before positions are
  // used again.
  count = copysynw(&q, words, cats);
  swab1(&q, words[2], words[3], words[2], words[3]);  // a record with itself: nothing
  EXPECT_EQ(Order(), "*ba*");
  swab1(&q, words[1], words[2], words[2], words[3]);
  EXPECT_EQ(Order(), "*b*a");
  EXPECT_TRUE(Sound(q));
  // Without the queue the records are relinked and the next rebuild finds the tail.
  count = copysynw(&q, words, cats);
  swab1(nullptr, words[0], words[1], words[2], words[3]);
  EXPECT_EQ(Order(), "*a*b");
  count = copysynw(&q, words, cats);
  ExpectEnqueReachesTheEnd();
}

// i and j are the starts of two segments of n records that trade places. With {1, 4, 2}, "ab" and
// "de" are exchanged around "c", giving "*decabf*"; {1, 3, 3} would need position 3 in both
// segments.
TEST_F(Sentence, ChangeSeg) {
  struct Case {
    int16_t i, j, n;
    const char* order;
  };
  // clang-format off
  const Case cases[] = {
      {1, 3, 2, "*cdabef*"},  // adjacent
      {1, 4, 2, "*dec abf*"},  // apart
      {2, 5, 3, "*aef*bcd"},  // the second segment holds the last record
      {1, 3, 3, "*abcdef*"},  // overlapping: refused
      {3, 1, 2, "*abcdef*"},  // i after j: refused
      {1, 6, 3, "*abcdef*"},  // past the end: refused
      {0, 3, 2, "*abcdef*"},
      {1, 3, 0, "*abcdef*"},  // no words
      {2, 6, 1, "*afcdeb*"},  // one word: change_wrd
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.i) + ", " + std::to_string(c.j) + ", " + std::to_string(c.n));
    clrtrans(&q);
    Build("abcdef");
    std::string expected = c.order;
    // A blank in the expected order is there for the reader and is taken out before the
    // comparison.
    expected.erase(std::remove(expected.begin(), expected.end(), ' '), expected.end());
    EXPECT_EQ(change_seg(&q, words, cats, c.i, c.j, c.n), 8);
    EXPECT_EQ(Order(), expected);
    EXPECT_EQ(View(), expected);
    ExpectEnqueReachesTheEnd();
  }
}

TEST_F(Sentence, ChangeSegRebuildsEvenWhenRefused) {
  Build("abcd");
  Word("b")->cat = ' ';
  // Refused because 2 comes after 1, yet the count falls from 6 to 5 since the rebuild drops the
  // blank b.
  EXPECT_EQ(change_seg(&q, words, cats, 2, 1, 2), 5);
  EXPECT_EQ(View(), "*acd*");
}

TEST_F(Sentence, InsertWrd) {
  Build("abc");
  Word("c")->cat = ' ';
  // Position 1 is refused; the record is released, the view still rebuilt.
  in_word* refused = Loaded("x");
  // insert_wrd takes over the record whether or not it accepts it, so the caller must not free it
  // or use it after a refusal.
  EXPECT_EQ(insert_wrd(&q, words, cats, refused, 1), 4);
  EXPECT_EQ(View(), "*ab*");
  // Positions 2 to count - 1 are accepted. With four entries, 4 is already past the end, and 0 is
  // the leading boundary.
  EXPECT_EQ(insert_wrd(&q, words, cats, enque_word(nullptr, 'T', nullptr), 4), 4);
  EXPECT_EQ(insert_wrd(&q, words, cats, enque_word(nullptr, 'T', nullptr), 0), 4);
  in_word* w = enque_word(nullptr, '?', "the");
  EXPECT_EQ(insert_wrd(&q, words, cats, w, 2), 5);
  EXPECT_EQ(View(), "*atheb*");
  in_word* last = enque_word(nullptr, '?', "z");
  EXPECT_EQ(insert_wrd(&q, words, cats, last, 4), 6);  // before the closing boundary
  EXPECT_EQ(View(), "*athebz*");
  EXPECT_EQ(insert_wrd(&q, words, cats, nullptr, 2), 6);
  ExpectEnqueReachesTheEnd();
}

// to names, in the old numbering, the record that the segment will stand in front of. {5, 1, 2}
// puts "ab" before "e" and gives "*cdabe*", although "ab" then starts at position 3.
TEST_F(Sentence, MoveSeg) {
  struct Case {
    int16_t to, from, n;
    const char* order;
  };
  // clang-format off
  const Case cases[] = {
      {1, 3, 2, "*cdabe*"},  // forward to the front
      {5, 1, 2, "*cdabe*"},  // back
      {6, 1, 2, "*cdeab*"},  // back, before the closing boundary
      {1, 4, 3, "*de*abc"},  // the segment holding the last record
      {2, 1, 2, "*abcde*"},  // inside the segment: nothing
      {3, 1, 2, "*abcde*"},  // right after it: nothing
      {0, 2, 1, "*abcde*"},
      {1, 4, 4, "*abcde*"},  // past the end
      {1, 3, 0, "*abcde*"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.to) + ", " + std::to_string(c.from) + ", " + std::to_string(c.n));
    clrtrans(&q);
    Build("abcde");
    EXPECT_EQ(move_seg(&q, words, cats, c.to, c.from, c.n), 7);
    EXPECT_EQ(Order(), c.order);
    EXPECT_EQ(View(), c.order);
    ExpectEnqueReachesTheEnd();
  }
}

TEST_F(Sentence, StaleViewIsNotRelinked) {
  Build("abc");
  // The queue changed behind the view: a record went in between a and b.
  in_word* x = enque_word(nullptr, '?', "x");
  x->next = Word("a")->next;
  Word("a")->next = x;
  // The view gives a as the predecessor of b, but a now links to x. Swapping on the view's word
  // would cut x out of the queue, so the call changes nothing and returns the view's old count of
  // 5, not the queue's six.
  EXPECT_EQ(change_wrd(&q, words, cats, 2, 3), 5);
  EXPECT_EQ(Order(), "*axbc*");
  EXPECT_TRUE(Sound(q));
}

}  // namespace
}  // namespace pexora
