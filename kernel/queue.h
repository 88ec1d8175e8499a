// Generic singly linked queues over records that begin with a que_node head: word records
// are kept through the first link, dictionary handles also through the second.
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

// An empty queue has a null head and a tail that points at the header itself. Every
// operation decides emptiness by head alone and leaves an emptied queue in that state.
struct QUE {
  que_node* head;
  que_node* tail;
};

// enque_prio takes this priority as "append at the end with the next number".
inline constexpr uint8_t kPrioAppend = 255;

// Makes q empty; returns q.
QUE* initque(QUE* q);

// Appends r through the first link and numbers it: seq 1 in an empty queue, else the
// tail's seq plus one. Returns r.
que_node* enque(QUE* q, que_node* r);
// Appends r through the second link; no numbering.
void enque_back(QUE* q, que_node* r);
// Inserts r before the first record of a strictly greater prio (equal priorities keep
// their order of arrival). Appended with prio 255, r takes the tail's prio plus one (one
// byte) as prio and id; in an empty queue it takes 1.
void enque_prio(QUE* q, que_node* r);
void enque_prio_back(QUE* q, que_node* r);

// Removes and returns the head (first or second link); null when empty.
que_node* deque(QUE* q);
que_node* deque_back(QUE* q);

// First record (first link) with the given id or did. prev, when given, receives its
// predecessor, or the record itself when it is the head, or null for an empty queue;
// when nothing matches it receives the last record.
que_node* id_in_que(QUE* q, int16_t id, que_node** prev);
que_node* did_in_que(QUE* q, int16_t did, que_node** prev);

// Unlinks r (first link) given its predecessor as id_in_que reports it; a wrong
// predecessor is looked up again. Returns r, or null when r is not in q.
que_node* delque(QUE* q, que_node* r, que_node* prev);
// id_in_que or did_in_que, then delque; the unlinked record or null.
que_node* del_in_que(QUE* q, int16_t id);
que_node* del_did_in_que(QUE* q, int16_t did);

}  // namespace pexora
