// The queue invariant, for the tests of everything that edits queues: an empty queue has
// a null head and a tail at its header; otherwise the tail is the last record.
#pragma once
#include <gtest/gtest.h>

#include "kernel/queue.h"

namespace pexora::testing_support {

inline ::testing::AssertionResult Sound(QUE& q, que_node* que_node::*link = &que_node::next) {
  if (!q.head) {
    if (q.tail == reinterpret_cast<que_node*>(&q)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "empty queue whose tail is not the header";
  }
  que_node* last = q.head;
  for (int steps = 0; last->*link; last = last->*link) {
    if (++steps > 100000) return ::testing::AssertionFailure() << "chain does not end";
  }
  if (q.tail != last) return ::testing::AssertionFailure() << "tail is not the last record";
  return ::testing::AssertionSuccess();
}

}  // namespace pexora::testing_support
