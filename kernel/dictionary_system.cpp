// The dictionary system: creation, destruction and the work buffers.
#include "kernel/dictionary_system.h"

#include <cstdlib>
#include <cstring>

namespace pexora {

dic_system* CreateDictionarySystem(int16_t flag, const char* pair) {
  auto* sys = static_cast<dic_system*>(std::calloc(1, sizeof(dic_system)));
  if (sys == nullptr) return nullptr;
  initque(&sys->all);
  initque(&sys->que1);
  initque(&sys->que2);
  initque(&sys->que3);
  sys->flag = static_cast<uint8_t>(flag);
  sys->share = sys->flag;
  if (pair != nullptr) std::strncpy(sys->lang_pair, pair, 4);
  if (flag != 0) {
    sys->shared_buf = static_cast<char*>(std::calloc(1, kSharedBufferSize));
    sys->gbuf = static_cast<char*>(std::calloc(1, kWorkBufferSize));
    sys->ebuf = static_cast<char*>(std::calloc(1, kWorkBufferSize));
    if (sys->shared_buf == nullptr || sys->gbuf == nullptr || sys->ebuf == nullptr) {
      DestroyDictionarySystem(sys);
      return nullptr;
    }
  }
  return sys;
}

void DestroyDictionarySystem(dic_system* sys) {
  if (sys == nullptr) return;
  std::free(sys->shared_buf);
  std::free(sys->gbuf);
  std::free(sys->ebuf);
  std::free(sys);
}

char* vq_dic_get_gbuf(dic_system* sys) { return sys->gbuf; }
char* vq_dic_get_ebuf(dic_system* sys) { return sys->ebuf; }

}  // namespace pexora
