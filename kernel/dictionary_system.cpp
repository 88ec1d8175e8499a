// The dictionary system: creation, loading with the reuse rule, unloading, the queue
// look-ups and walks, and the check whether a dictionary file changed on disk.
#include "kernel/dictionary_system.h"

#include <cstring>

#include "kernel/dictionary_file.h"
#include "kernel/language.h"
#include "kernel/owners.h"
#include "platform/platform.h"

namespace pexora {

namespace {

// Keeps open dictionaries in two kinds of list at once: the all-list through next2, which serves
// reuse and closing, and one priority queue through next, which gives the order of look-ups. A
// load first asks dic_unload for a handle it may reuse, otherwise opens the file and enters the
// handle in both lists; removal takes it out of both and clears the cursors before closing.
// Look-ups keep a last and a next cursor per queue, so dic_find_rest and dic_get_next go on from
// where dic_find stopped. Walks and dirty checks share the single walk cursor and therefore
// disturb each other.
que_node* node_of(dic_handler* h) { return reinterpret_cast<que_node*>(h); }
// The cast relies on head being the first member of dic_handler, so that node and handle share one
// address.
dic_handler* handler_of(que_node* n) { return reinterpret_cast<dic_handler*>(n); }
dic_handler* successor(dic_handler* h) { return h != nullptr ? handler_of(h->head.next) : nullptr; }

struct cursors {
  dic_handler** last;
  dic_handler** next;
};

// A queue other than que2 and que3 gets the cursors of que1, so a search in any further queue
// would overwrite que1's position.
cursors cursors_of(dic_system* sys, QUE* queue) {
  if (queue == &sys->que2) return {&sys->q2_last, &sys->q2_next};
  if (queue == &sys->que3) return {&sys->q3_last, &sys->q3_next};
  return {&sys->q1_last, &sys->q1_next};
}

// The dictionary that answered last, and the one after it; a null h clears both.
void point_at(cursors c, dic_handler* h) {
  *c.last = h;
  *c.next = successor(h);
}

// The class is tested before the language: class "C" with a pair beginning with "R" goes to que1.
// dic_unload calls this again to find the handle, so neither field may change while it is queued.
QUE* queue_for(dic_system* sys, const dic_handler* h) {
  if (h->dic_class[0] == 'C') return &sys->que1;
  if (h->lang_pair[0] == 'R') return &sys->que2;
  return &sys->que3;
}

// Unlinks r from a queue kept through the given link; false when r is not in it.
bool unlink(QUE* q, que_node* r, bool second_link) {
  auto link = [second_link](que_node* n) -> que_node*& { return second_link ? n->next2 : n->next; };
  que_node* prev = nullptr;
  for (que_node* n = q->head; n != nullptr; prev = n, n = link(n)) {
    if (n != r) continue;
    if (prev == nullptr) {
      q->head = link(n);
    } else {
      link(prev) = link(n);
    }
    // Removing the tail moves it back to the predecessor; an emptied queue is reset instead, since
    // there is no predecessor to name.
    if (q->tail == n) {
      if (q->head == nullptr) {
        initque(q);
      } else {
        q->tail = prev;
      }
    }
    link(n) = nullptr;
    return true;
  }
  return false;
}

// A closed handle leaves no cursor pointing at it.
void forget(dic_system* sys, const dic_handler* h) {
  for (dic_handler** c : {&sys->q1_last, &sys->q1_next, &sys->q2_last, &sys->q2_next, &sys->q3_last,
                          &sys->q3_next, &sys->walk}) {
    if (*c == h) *c = nullptr;
  }
}

bool file_unchanged(const dic_handler* h) {
  // A file that can't be queried counts as changed. The time is cut to 32 bits because mtime is
  // held that way.
  platform::file_status status{};
  return platform::stat_path(h->path, &status) && static_cast<int32_t>(status.modified) == h->mtime;
}

}  // namespace

dic_system* CreateDictionarySystem(int16_t flag, const char* pair) {
  owned_record<dic_system> sys = alloc_record<dic_system>();
  if (!sys) return nullptr;
  initque(&sys->all);
  initque(&sys->que1);
  initque(&sys->que2);
  initque(&sys->que3);
  initque(&sys->que4);
  initque(&sys->que5);
  sys->flag = static_cast<uint8_t>(flag);
  sys->share = sys->flag;
  for (int i = 0; pair != nullptr && i < 4 && pair[i] != '\0'; ++i) sys->lang_pair[i] = pair[i];
  if (flag != 0) {
    owned_text shared = alloc_text(kSharedBufferSize);
    owned_text gbuf = alloc_text(kWorkBufferSize);
    owned_text ebuf = alloc_text(kWorkBufferSize);
    if (!shared || !gbuf || !ebuf) return nullptr;
    sys->shared_buf = shared.release();
    sys->gbuf = gbuf.release();
    sys->ebuf = ebuf.release();
  }
  return sys.release();
}

void DestroyDictionarySystem(dic_system* sys) {
  if (sys == nullptr) return;
  clr_dic_que(sys);
  free_block(sys->shared_buf);
  free_block(sys->gbuf);
  free_block(sys->ebuf);
  free_block(sys);
}

void clr_dic_que(dic_system* sys) {
  que_node* n = sys->all.head;
  while (n != nullptr) {
    // The link lies inside the handle, so it has to be read before dicclose ends the handle's
    // life.
    que_node* following = n->next2;
    dicclose(handler_of(n));
    n = following;
  }
  initque(&sys->all);
  initque(&sys->que1);
  initque(&sys->que2);
  initque(&sys->que3);
  initque(&sys->que4);
  initque(&sys->que5);
  sys->q1_last = sys->q1_next = sys->q2_last = sys->q2_next = sys->q3_last = sys->q3_next = nullptr;
  sys->walk = nullptr;
}

char* vq_dic_get_ebuf(dic_system* sys) { return sys->ebuf; }
char* vq_dic_get_gbuf(dic_system* sys) { return sys->gbuf; }

namespace {

// Loads into the given queue, or into the queue of the dictionary's class when none.
dic_handler* load_into(dic_system* sys, QUE* queue, uint8_t prio, const char* path, int16_t mode) {
  if (sys == nullptr || path == nullptr) return nullptr;
  // A reused handle keeps its old priority and queue; prio and queue count just for a newly opened
  // file.
  if (dic_handler* reused = dic_unload(sys, path, mode)) return reused;
  dic_handler* h = dicopensys(sys, path, mode);
  if (h == nullptr) return nullptr;
  h->head.id = static_cast<int16_t>(prio);
  h->head.prio = prio;
  enque_prio(queue != nullptr ? queue : queue_for(sys, h), node_of(h));
  enque_prio_back(&sys->all, node_of(h));
  return h;
}

}  // namespace

dic_handler* dic_load(dic_system* sys, uint8_t prio, const char* path, int16_t mode) {
  return load_into(sys, nullptr, prio, path, mode);
}

dic_handler* dic_load_user(dic_system* sys, int16_t n, uint8_t prio, const char* path, int16_t mode) {
  if (sys == nullptr || (n != 4 && n != 5)) return nullptr;
  return load_into(sys, n == 4 ? &sys->que4 : &sys->que5, prio, path, mode);
}

dic_handler* dic_unload(dic_system* sys, const char* path, int16_t mode) {
  if (sys == nullptr || path == nullptr) return nullptr;
  const char* name = dic_path_name(path);
  for (que_node* n = sys->all.head; n != nullptr; n = n->next2) {
    dic_handler* h = handler_of(n);
    // Directories play no part: a file of the same name elsewhere matches the open one.
    if (h->path == nullptr || stroemicmp(dic_path_name(h->path), name) != 0) continue;
    // Mode 0 never reuses and so forces a close; mode 6 accepts a handle opened in whatever mode.
    if (mode != 0 && (mode == h->mode || mode == 6) && file_unchanged(h)) return h;
    unlink(&sys->all, n, true);
    // A user dictionary stands in a user queue, not in the queue of its class.
    for (QUE* q : {queue_for(sys, h), &sys->que4, &sys->que5}) {
      if (unlink(q, n, false)) break;
    }
    forget(sys, h);
    dicclose(h);
    return nullptr;
  }
  return nullptr;
}

char* dic_find(dic_system* sys, QUE* queue, const char* word, int16_t mode) {
  cursors c = cursors_of(sys, queue);
  dic_handler* last = *c.last;
  if (last != nullptr) {
    if (char* line = dicfind(last, word, mode)) {
      point_at(c, last);
      return line;
    }
  }
  for (que_node* n = queue->head; n != nullptr; n = n->next) {
    dic_handler* h = handler_of(n);
    if (h == last) continue;
    if (char* line = dicfind(h, word, mode)) {
      point_at(c, h);
      return line;
    }
  }
  point_at(c, nullptr);
  return nullptr;
}

char* dic_find_rest(dic_system* sys, QUE* queue, const char* word, int16_t mode) {
  cursors c = cursors_of(sys, queue);
  for (dic_handler* h = *c.last; h != nullptr; h = successor(h)) {
    if (char* line = dicfind(h, word, mode)) {
      point_at(c, h);
      return line;
    }
  }
  point_at(c, nullptr);
  return nullptr;
}

dic_handler* dic_get_next(dic_system* sys, QUE* queue) {
  cursors c = cursors_of(sys, queue);
  // With A, B, C queued and A last, two calls give B and C; the third gives null and leaves the
  // cursors alone.
  if (*c.last == nullptr || *c.next == nullptr) return nullptr;
  *c.last = *c.next;
  *c.next = successor(*c.next);
  return *c.last;
}

dic_handler* dic_que_first(dic_system* sys, int16_t n) {
  QUE* queues[] = {&sys->all, &sys->que1, &sys->que2, &sys->que3};
  sys->walk = n >= 0 && n <= 3 ? handler_of(queues[n]->head) : nullptr;
  return sys->walk;
}

dic_handler* dic_que_next(dic_system* sys) {
  // This follows the queue link; a walk begun with n = 0 needs dic_que_next_back, since the
  // all-list runs through next2.
  if (sys->walk != nullptr) sys->walk = handler_of(sys->walk->head.next);
  return sys->walk;
}

dic_handler* dic_que_next_back(dic_system* sys) {
  if (sys->walk != nullptr) sys->walk = handler_of(sys->walk->head.next2);
  return sys->walk;
}

int16_t is_dic_que1_dirty(dic_system* sys, int16_t n) {
  // The check uses the walk cursor, so a walk in progress is lost; on a hit the cursor stays at
  // the changed dictionary.
  for (dic_handler* h = dic_que_first(sys, n); h != nullptr; h = dic_que_next(sys)) {
    if (!file_unchanged(h)) return 1;
  }
  return 0;
}

int16_t is_dic_que_dirty(dic_system* sys) {
  for (int16_t n = 1; n <= 3; ++n) {
    if (is_dic_que1_dirty(sys, n) != 0) return 1;
  }
  return 0;
}

int16_t zq_dict_clr_dic_que(dic_system* sys, const char* pair) {
  if (sys->all.head == nullptr) return 1;
  const dic_handler* first = handler_of(sys->que1.head);
  // The first dictionary of que1 stands for the language of the whole set. A mismatch or a changed
  // file closes everything, user dictionaries included, and the result 1 tells the caller to load
  // again.
  if ((first != nullptr && stroemicmp(first->lang_pair, pair != nullptr ? pair : "") != 0) ||
      is_dic_que_dirty(sys) != 0) {
    clr_dic_que(sys);
    return 1;
  }
  return 0;
}

}  // namespace pexora
