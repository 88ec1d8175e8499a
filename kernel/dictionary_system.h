// The dictionary system: the set of dictionaries one engine has open, each in an all-list
// ordered by priority and in one of three priority queues (or one of the two queues of
// user dictionaries), with the two work buffers the application also uses as scratch space.
#pragma once
#include <cstdint>

#include "kernel/queue.h"

namespace pexora {

inline constexpr int kWorkBufferSize = 3073;
inline constexpr int kSharedBufferSize = 2064;

struct dic_handler;

struct dic_system {
  uint8_t flag;
  uint8_t share;
  char lang_pair[5];
  char* gbuf;
  char* ebuf;
  char* shared_buf;
  dic_handler* q1_last;
  dic_handler* q1_next;
  dic_handler* q3_last;
  dic_handler* q3_next;
  dic_handler* q2_last;
  dic_handler* q2_next;
  dic_handler* walk;
  QUE all;   // every open dictionary, through the second link
  QUE que1;  // class "C"
  QUE que2;  // language pair beginning with "R"
  QUE que3;  // all others
  // User dictionaries: filled and emptied by the application's list operations only; no
  // look-up, walk or dirty check reads them.
  QUE que4;
  QUE que5;
};

dic_system* CreateDictionarySystem(int16_t flag, const char* pair);
void DestroyDictionarySystem(dic_system* sys);
void clr_dic_que(dic_system* sys);
char* vq_dic_get_ebuf(dic_system* sys);
char* vq_dic_get_gbuf(dic_system* sys);

// Opens a dictionary with a priority, or hands back the open one the reuse rule allows.
dic_handler* dic_load(dic_system* sys, uint8_t prio, const char* path, int16_t mode);
// The same into user queue n (4 or 5) instead of the queue of its class; null for any
// other n. A file already open elsewhere and fit for reuse stays where it is.
dic_handler* dic_load_user(dic_system* sys, int16_t n, uint8_t prio, const char* path, int16_t mode);
// The open dictionary of that file name when it may be reused (mode and file unchanged);
// otherwise it is closed and the result is null.
dic_handler* dic_unload(dic_system* sys, const char* path, int16_t mode);

// Look-ups in one queue (que1, que2 or que3 of sys), starting with the dictionary that
// answered last; an article line stays valid until the next search in its dictionary.
char* dic_find(dic_system* sys, QUE* queue, const char* word, int16_t mode);
char* dic_find_rest(dic_system* sys, QUE* queue, const char* word, int16_t mode);
dic_handler* dic_get_next(dic_system* sys, QUE* queue);

// Walks: n = 1, 2, 3 a queue, 0 the all-list.
dic_handler* dic_que_first(dic_system* sys, int16_t n);
dic_handler* dic_que_next(dic_system* sys);
dic_handler* dic_que_next_back(dic_system* sys);

int16_t is_dic_que1_dirty(dic_system* sys, int16_t n);
int16_t is_dic_que_dirty(dic_system* sys);
int16_t zq_dict_clr_dic_que(dic_system* sys, const char* pair);

}  // namespace pexora
