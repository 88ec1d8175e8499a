// The dictionary system: the set of dictionaries one engine has open, in three priority
// queues, with the two work buffers the application also uses as scratch space.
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
  QUE all;
  QUE que1;
  QUE que2;
  QUE que3;
};

dic_system* CreateDictionarySystem(int16_t flag, const char* pair);
void DestroyDictionarySystem(dic_system* sys);
char* vq_dic_get_gbuf(dic_system* sys);
char* vq_dic_get_ebuf(dic_system* sys);

}  // namespace pexora
