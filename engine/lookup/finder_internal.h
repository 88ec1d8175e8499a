// Helpers that the finder's own files share and nothing outside them needs: the answering
// dictionary that the dictionary system remembers for a queue, the link of a record into
// a sentence and the step past a record in a walk.
#pragma once
#include <cstdint>

#include "kernel/dictionary_system.h"
#include "kernel/queue.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

// The answering dictionary that the dictionary system remembers for a queue, and its
// successor.
struct remembered_dic {
  dic_handler** last;
  dic_handler** next;
};

inline remembered_dic remembered_of(dic_system* sys, QUE* q) {
  if (q == &sys->que2) return {&sys->q2_last, &sys->q2_next};
  if (q == &sys->que3) return {&sys->q3_last, &sys->q3_next};
  return {&sys->q1_last, &sys->q1_next};
}

// Links r into the sentence right after prev; q's tail follows when prev was the tail.
inline void link_after(QUE* q, in_word* prev, in_word* r) {
  r->next = prev->next;
  prev->next = r;
  if (q != nullptr && q->tail == prev) q->tail = r;
}

// Passes w in a walk over the sentence: w is the last record consumed, and the walk goes
// on after it.
inline in_word* pass_record(in_word* w, in_word** last) {
  *last = w;
  return next_word(w);
}

}  // namespace pexora
