// The application's dictionary system, dictionary lists and word-list buffers.
#include <new>

#include "app/application.h"
#include "kernel/dictionary_system.h"

namespace pexora {

int16_t CEngine::OpenDictionarySystem(int16_t flag) {
  dic_system = CreateDictionarySystem(flag, settings.language_pair);
  return dic_system != nullptr ? 1 : 0;
}

void CEngine::CloseDictionarySystem() {
  DestroyDictionarySystem(dic_system);
  dic_system = nullptr;
}

// The default dictionaries are loaded once dictionary files can be opened.
int16_t CEngine::SetDefaultDictionaries(void* /*list*/) {
  name_count = 0;
  return 1;
}

int16_t CEngine::CreateFindBuffers() {
  word_list_buffer = new (std::nothrow) CFindBuffer(0);
  if (word_list_buffer == nullptr) return 0;
  change_list_buffer = new (std::nothrow) CFindBuffer(1);
  return change_list_buffer != nullptr ? 1 : 0;
}

void CEngine::DestroyFindBuffers() {
  delete word_list_buffer;
  delete change_list_buffer;
  word_list_buffer = nullptr;
  change_list_buffer = nullptr;
}

char* CEngine::GetGBuf() { return vq_dic_get_gbuf(dic_system); }
char* CEngine::GetEBuf() { return vq_dic_get_ebuf(dic_system); }

}  // namespace pexora
