// Queue primitives: numbering, priority order, removal and the empty-queue state.
#include "kernel/queue.h"
#include "tests/support/queue_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pexora {
namespace {

using testing_support::Sound;

// The ids of the records in queue order.
std::vector<int> Ids(QUE& q, que_node* que_node::*link = &que_node::next) {
  // The walk follows the chosen link from the head until a null link and does not look at the
  // tail, so a chain that loops back on itself would not return.
  std::vector<int> ids;
  for (que_node* n = q.head; n; n = n->*link) ids.push_back(n->id);
  return ids;
}

// Gives each test an empty queue and eight records that the queue links in place. Record nodes[k]
// has id k + 1 and did 101 + k, so nodes[2] is found as id 3 or as did 103.
class Queue : public ::testing::Test {
 protected:
  void SetUp() override {
    EXPECT_EQ(initque(&q), &q);
    for (int k = 0; k < 8; ++k) {
      // The whole record is reset, not just its ids, because PriorityOrder calls SetUp again
      // between cases and links, numbers and priorities of the last case must not carry over.
      nodes[k] = que_node{};
      nodes[k].id = static_cast<int16_t>(k + 1);
      nodes[k].did = static_cast<int16_t>(100 + k + 1);
    }
  }
  QUE q{};
  que_node nodes[8];
};

// A new record's seq is the tail's seq plus one, not the record count. After id 2 is removed two
// records remain, but the tail still has seq 3, so the next one gets 4.
TEST_F(Queue, EnqueNumbersFromTheTail) {
  EXPECT_TRUE(Sound(q));
  EXPECT_EQ(enque(&q, &nodes[0]), &nodes[0]);
  enque(&q, &nodes[1]);
  enque(&q, &nodes[2]);
  EXPECT_TRUE(Sound(q));
  EXPECT_EQ(nodes[0].seq, 1);
  EXPECT_EQ(nodes[1].seq, 2);
  EXPECT_EQ(nodes[2].seq, 3);
  EXPECT_EQ(del_in_que(&q, 2), &nodes[1]);  // from the middle
  EXPECT_TRUE(Sound(q));
  enque(&q, &nodes[3]);
  EXPECT_EQ(nodes[3].seq, 4);
  EXPECT_EQ(Ids(q), (std::vector<int>{1, 3, 4}));
  EXPECT_TRUE(Sound(q));
}

// With no tail to count from, numbering starts again at 1, even though the removed record also had
// seq 1.
TEST_F(Queue, RemovingTheOnlyRecordEmptiesTheQueue) {
  nodes[0].next = &nodes[5];  // a stale link is cleared by enque
  enque(&q, &nodes[0]);
  EXPECT_EQ(nodes[0].next, nullptr);
  EXPECT_EQ(del_in_que(&q, 1), &nodes[0]);
  EXPECT_TRUE(Sound(q));
  EXPECT_EQ(q.head, nullptr);
  enque(&q, &nodes[1]);
  EXPECT_EQ(nodes[1].seq, 1);
  EXPECT_TRUE(Sound(q));
}

TEST_F(Queue, RemovingTheTailMovesItToThePredecessor) {
  for (int k = 0; k < 3; ++k) enque(&q, &nodes[k]);
  // The search fills prev with the record before the match, and delque takes it as the place to
  // unlink from.
  que_node* prev = nullptr;
  EXPECT_EQ(did_in_que(&q, 103, &prev), &nodes[2]);
  EXPECT_EQ(prev, &nodes[1]);
  EXPECT_EQ(delque(&q, &nodes[2], prev), &nodes[2]);
  EXPECT_EQ(q.tail, &nodes[1]);
  EXPECT_TRUE(Sound(q));
  // The tail is now nodes[1] with seq 2, so seq 3 is given out a second time after its first
  // holder left.
  enque(&q, &nodes[4]);
  EXPECT_EQ(nodes[4].seq, 3);
  EXPECT_EQ(Ids(q), (std::vector<int>{1, 2, 5}));
  EXPECT_EQ(del_did_in_que(&q, 101), &nodes[0]);  // the head
  EXPECT_EQ(Ids(q), (std::vector<int>{2, 5}));
  EXPECT_TRUE(Sound(q));
  EXPECT_EQ(del_did_in_que(&q, 999), nullptr);
  EXPECT_EQ(del_in_que(&q, 99), nullptr);
  EXPECT_EQ(Ids(q), (std::vector<int>{2, 5}));
}

TEST_F(Queue, FindReportsThePredecessor) {
  // A non-null start value shows that the search itself writes null when the queue is empty.
  que_node* prev = &nodes[7];
  EXPECT_EQ(id_in_que(&q, 1, &prev), nullptr);
  EXPECT_EQ(prev, nullptr);  // empty queue
  for (int k = 0; k < 3; ++k) enque(&q, &nodes[k]);
  EXPECT_EQ(id_in_que(&q, 1, &prev), &nodes[0]);
  EXPECT_EQ(prev, &nodes[0]);  // the head reports itself
  EXPECT_EQ(id_in_que(&q, 3, &prev), &nodes[2]);
  EXPECT_EQ(prev, &nodes[1]);
  // The predecessor argument is optional: null is accepted when the caller needs no answer there.
  EXPECT_EQ(id_in_que(&q, 9, nullptr), nullptr);
  EXPECT_EQ(did_in_que(&q, 102, &prev), &nodes[1]);
  EXPECT_EQ(prev, &nodes[0]);
}

// The true predecessor of nodes[3] is nodes[2]. Linking past the record from nodes[0] as told
// would also drop ids 2 and 3, so the remaining order must still be 1, 2, 3.
TEST_F(Queue, DelqueWithAWrongPredecessorKeepsTheChain) {
  for (int k = 0; k < 4; ++k) enque(&q, &nodes[k]);
  EXPECT_EQ(delque(&q, &nodes[3], &nodes[0]), &nodes[3]);
  EXPECT_EQ(Ids(q), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(Sound(q));
  EXPECT_EQ(delque(&q, &nodes[6], nullptr), nullptr);  // not in the queue
  EXPECT_EQ(Ids(q), (std::vector<int>{1, 2, 3}));
}

TEST_F(Queue, DequeTakesTheHeadUntilEmpty) {
  EXPECT_EQ(deque(&q), nullptr);
  EXPECT_TRUE(Sound(q));
  enque(&q, &nodes[0]);
  enque(&q, &nodes[1]);
  EXPECT_EQ(deque(&q), &nodes[0]);
  EXPECT_TRUE(Sound(q));
  EXPECT_EQ(deque(&q), &nodes[1]);
  EXPECT_TRUE(Sound(q));
  EXPECT_EQ(deque(&q), nullptr);
}

TEST_F(Queue, SecondLinkQueue) {
  nodes[0].next = &nodes[6];
  enque_back(&q, &nodes[0]);
  enque_back(&q, &nodes[1]);
  enque_back(&q, &nodes[2]);
  EXPECT_TRUE(Sound(q, &que_node::next2));
  EXPECT_EQ(Ids(q, &que_node::next2), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(nodes[0].next, &nodes[6]);  // the first link is not touched
  EXPECT_EQ(nodes[1].seq, 0);           // no numbering
  EXPECT_EQ(deque_back(&q), &nodes[0]);
  EXPECT_EQ(deque_back(&q), &nodes[1]);
  EXPECT_TRUE(Sound(q, &que_node::next2));
  EXPECT_EQ(deque_back(&q), &nodes[2]);
  EXPECT_TRUE(Sound(q, &que_node::next2));
  EXPECT_EQ(deque_back(&q), nullptr);
}

// One arrival sequence and its result. The order is kept as arrival numbers because enque_prio can
// overwrite the id of a record that comes with priority 255.
struct PrioCase {
  const char* name;
  std::vector<int> prios;      // given in arrival order, ids 1, 2, ...
  std::vector<int> order;      // arrival numbers in queue order
  std::vector<int> end_prios;  // prios in queue order afterwards
};

// Lower priorities stand nearer the head. Priority 255 means append and take the tail's priority
// plus one: after a tail of 255 that is 256, which one byte stores as 0, and the record still
// stays last.
TEST_F(Queue, PriorityOrder) {
  const PrioCase cases[] = {
      {"equal priorities keep arrival order", {3, 1, 3}, {2, 1, 3}, {1, 3, 3}},
      {"before the head", {5, 2}, {2, 1}, {2, 5}},
      {"255 after a tail of 4 takes 5", {4, 255}, {1, 2}, {4, 5}},
      {"255 into an empty queue takes 1", {255}, {1}, {1}},
      {"255 numbers wrap in one byte", {254, 255, 255}, {1, 2, 3}, {254, 255, 0}},
      {"into the middle", {1, 4, 2, 9}, {1, 3, 2, 4}, {1, 2, 4, 9}},
  };
  for (bool second : {false, true}) {
    que_node* que_node::*link = second ? &que_node::next2 : &que_node::next;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (second ? " (second link)" : ""));
      // The test framework runs SetUp once per test, while each case here needs an empty queue and
      // fresh records.
      SetUp();
      for (std::size_t k = 0; k < c.prios.size(); ++k) {
        nodes[k].prio = static_cast<uint8_t>(c.prios[k]);
        nodes[k].*link = &nodes[7];  // stale links must not survive
        if (second) {
          enque_prio_back(&q, &nodes[k]);
        } else {
          enque_prio(&q, &nodes[k]);
        }
        ASSERT_TRUE(Sound(q, link));
      }
      std::vector<int> order;
      std::vector<int> prios;
      for (que_node* n = q.head; n; n = n->*link) {
        // The arrival number comes from the record's position in the array, which no queue call
        // can change.
        order.push_back(static_cast<int>(n - nodes) + 1);
        prios.push_back(n->prio);
      }
      EXPECT_EQ(order, c.order);
      EXPECT_EQ(prios, c.end_prios);
    }
  }
}

// Priority 255 after a tail of 4 gives number 5, which replaces the id 77 as well as the priority.
// In an empty queue the number is 1.
TEST_F(Queue, AppendedPriorityRecordTakesItsNumberAsId) {
  nodes[0].prio = 4;
  enque_prio(&q, &nodes[0]);
  nodes[1].prio = 255;
  nodes[1].id = 77;
  enque_prio(&q, &nodes[1]);
  EXPECT_EQ(nodes[1].id, 5);
  EXPECT_EQ(q.tail, &nodes[1]);
  QUE empty;
  initque(&empty);
  nodes[2].prio = 255;
  enque_prio(&empty, &nodes[2]);
  EXPECT_EQ(nodes[2].id, 1);
  EXPECT_EQ(nodes[2].prio, 1);
  nodes[3].prio = 7;  // an ordinary priority keeps its id
  enque_prio(&empty, &nodes[3]);
  EXPECT_EQ(nodes[3].id, 4);
}

}  // namespace
}  // namespace pexora
