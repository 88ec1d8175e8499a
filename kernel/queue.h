// Generic singly linked queues over records that begin with a que_node head.
#pragma once
#include <cstdint>

namespace pexora {

struct que_node {
  que_node* next;
  que_node* next2;
  int16_t id;
  int16_t did;
  int16_t seq;
  uint8_t prio;
};

// An empty queue has a null head and a tail that points at the header itself.
struct QUE {
  que_node* head;
  que_node* tail;
};

inline void initque(QUE* q) {
  q->head = nullptr;
  q->tail = reinterpret_cast<que_node*>(q);
}

}  // namespace pexora
