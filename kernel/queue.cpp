// Queue primitives over que_node records.
#include "kernel/queue.h"

namespace pexora {

namespace {

// The header stands as the tail of an empty queue; it is never written through.
que_node* header_of(QUE* q) { return reinterpret_cast<que_node*>(q); }

// Link selects which of the two chains is walked, so one body serves next and next2. Emptiness is
// tested by head, which keeps the header from being dereferenced as a tail record.
template <que_node* que_node::*Link>
void append(QUE* q, que_node* r) {
  // The link is cleared first because r may still carry one from an earlier queue, and walks end
  // only at null.
  r->*Link = nullptr;
  if (!q->head) {
    q->head = r;
  } else {
    q->tail->*Link = r;
  }
  q->tail = r;
}

// Keeps the chain in ascending prio. With priorities 2, 5, 5, a new 3 goes before the first 5,
// while a new 5 passes both and goes last.
template <que_node* que_node::*Link>
void insert_by_prio(QUE* q, que_node* r) {
  if (!q->head) {
    if (r->prio == kPrioAppend) {
      r->prio = 1;
      r->id = 1;
    }
    append<Link>(q, r);
    return;
  }
  que_node* prev = nullptr;
  for (que_node* p = q->head; p; prev = p, p = p->*Link) {
    if (p->prio > r->prio) {
      // Here r gains a successor, so the tail stays as it is.
      r->*Link = p;
      if (prev) {
        prev->*Link = r;
      } else {
        q->head = r;
      }
      return;
    }
  }
  // prev is the last record, whatever the header says.
  if (r->prio == kPrioAppend) {
    // No prio exceeds 255, so an append request reaches this point after walking the whole chain.
    // A last prio of 7 gives 8; 255 wraps to 0.
    r->prio = static_cast<uint8_t>(prev->prio + 1);
    r->id = r->prio;
  }
  prev->*Link = r;
  r->*Link = nullptr;
  q->tail = r;
}

template <que_node* que_node::*Link>
que_node* take_head(QUE* q) {
  que_node* r = q->head;
  if (!r) return nullptr;
  q->head = r->*Link;
  // Without this the tail would still point at the record just handed out.
  if (!q->head) initque(q);
  return r;
}

template <int16_t que_node::*Key>
que_node* find_key(QUE* q, int16_t key, que_node** prev) {
  que_node* before = nullptr;
  que_node* result = nullptr;
  for (que_node* p = q->head; p; before = p, p = p->next) {
    if (p->*Key == key) {
      result = p;
      break;
    }
  }
  // In an empty queue result and head are both null, so the first branch reports null.
  if (prev) *prev = result == q->head ? result : before;
  return result;
}

}  // namespace

QUE* initque(QUE* q) {
  q->head = nullptr;
  q->tail = header_of(q);
  return q;
}

que_node* enque(QUE* q, que_node* r) {
  // The head is tested before tail->seq is read, since the tail of an empty queue is the header
  // and has no seq.
  r->seq = q->head ? static_cast<int16_t>(q->tail->seq + 1) : 1;
  append<&que_node::next>(q, r);
  return r;
}

void enque_back(QUE* q, que_node* r) { append<&que_node::next2>(q, r); }

void enque_prio(QUE* q, que_node* r) { insert_by_prio<&que_node::next>(q, r); }

void enque_prio_back(QUE* q, que_node* r) { insert_by_prio<&que_node::next2>(q, r); }

que_node* deque(QUE* q) { return take_head<&que_node::next>(q); }

que_node* deque_back(QUE* q) { return take_head<&que_node::next2>(q); }

que_node* id_in_que(QUE* q, int16_t id, que_node** prev) { return find_key<&que_node::id>(q, id, prev); }

que_node* did_in_que(QUE* q, int16_t did, que_node** prev) { return find_key<&que_node::did>(q, did, prev); }

que_node* delque(QUE* q, que_node* r, que_node* prev) {
  if (!r || !q->head) return nullptr;
  // The head is handled before prev is looked at, because find_key reports the head as its own
  // predecessor.
  if (r == q->head) {
    q->head = r->next;
    if (!q->head) initque(q);
    return r;
  }
  if (!prev || prev->next != r) {
    // A stale predecessor would cut the chain: find the true one.
    prev = q->head;
    while (prev && prev->next != r) prev = prev->next;
    if (!prev) return nullptr;
  }
  prev->next = r->next;
  // Removing the last record moves the tail back; otherwise the next append would link onto the
  // removed record.
  if (q->tail == r) q->tail = prev;
  return r;
}

que_node* del_in_que(QUE* q, int16_t id) {
  que_node* prev = nullptr;
  que_node* r = id_in_que(q, id, &prev);
  return r ? delque(q, r, prev) : nullptr;
}

que_node* del_did_in_que(QUE* q, int16_t did) {
  que_node* prev = nullptr;
  que_node* r = did_in_que(q, did, &prev);
  return r ? delque(q, r, prev) : nullptr;
}

}  // namespace pexora
