// The application's dictionary system, dictionary lists and word-list buffers.
#include "app/dictionary_lists.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/application.h"
#include "kernel/messages.h"
#include "kernel/dictionary_file.h"
#include "kernel/dictionary_system.h"

namespace pexora {

std::unique_ptr<dic_list_entry[]> dictionary_lists[kDictionaryLists];
dic_list_entry* current_dic_list = nullptr;

namespace {

dic_list_entry* list_or_current(dic_list_entry* list) { return list != nullptr ? list : current_dic_list; }

void set_entry_name(dic_list_entry& entry, const char* name) {
  entry.name.reset(name != nullptr ? strdup(name) : nullptr);
}

bool holds_separator(const char* name) { return std::strpbrk(name, "/\\") != nullptr; }

QUE* queue_number(dic_system* sys, int16_t n) {
  switch (n) {
    case 1: return &sys->que1;
    case 2: return &sys->que2;
    case 3: return &sys->que3;
    default: return nullptr;
  }
}

}  // namespace

int16_t CEngine::OpenDictionarySystem(int16_t flag) {
  dic_system = CreateDictionarySystem(flag, settings.language_pair);
  if (dic_system == nullptr) return 0;
  if (settings.front_end_kind == 2 && AllocDictionaryLists() == 0) {
    DestroyDictionarySystem(dic_system);
    dic_system = nullptr;
    return 0;
  }
  return 1;
}

void CEngine::CloseDictionarySystem() {
  if (settings.front_end_kind == 2) FreeDictionaryLists();
  DestroyDictionarySystem(dic_system);
  dic_system = nullptr;
}

int16_t CEngine::AllocDictionaryLists() {
  for (auto& list : dictionary_lists) {
    list = make_owned_array<dic_list_entry>(kDictionaryListSlots);
    if (!list) {
      FreeDictionaryLists();
      return 0;
    }
  }
  current_dic_list = dictionary_lists[0].get();
  return 1;
}

// The names still held by a list are released with it.
void CEngine::FreeDictionaryLists() {
  for (auto& list : dictionary_lists) list.reset();
  current_dic_list = nullptr;
}

void CEngine::SetDictionaryEntry(int16_t i, dic_list_entry* list, const char* file) {
  list = list_or_current(list);
  if (list == nullptr || i < 0 || i >= kDictionaryListUsed) return;
  if (list[i].name && dic_system != nullptr) dic_unload(dic_system, list[i].name.get(), 0);
  std::string path = std::string(settings.library_dir) + (file != nullptr ? file : "");
  set_entry_name(list[i], path.c_str());
  set_entry_name(list[i + 1], nullptr);
}

int16_t CEngine::SetDefaultDictionaries(dic_list_entry* list) {
  if (dictionaries.dictionary_list_given == 0) {
    list = current_dic_list;
    SetDictionaryEntry(0, list, "basedeen.dic");
    SetDictionaryEntry(1, list, "baseen.dig");
    if (list != nullptr) list[1].kind = 1;
  }
  LoadDictionaryList(list, 1);
  RenumberDictionaries();
  dictionaries.name_count = 0;
  return 1;
}

int16_t CEngine::LoadDictionaryList(dic_list_entry* list, int16_t report) {
  list = list_or_current(list);
  int16_t reported = 0;
  for (int i = 0; list != nullptr && dic_system != nullptr && i < kDictionaryListUsed && list[i].name; ++i) {
    const char* name = list[i].name.get();
    std::string path = holds_separator(name) ? std::string(name) : std::string(settings.library_dir) + name;
    if (dic_load(dic_system, static_cast<uint8_t>(i + 1), path.c_str(), list[i].kind) == nullptr && report != 0) {
      std::fputs("\n", stderr);
      std::fprintf(stderr, message_text(18, 44, settings.message_language != 0), path.c_str());
      std::fputs("\n", stderr);
      reported = 1;
    }
  }
  dictionaries.dictionary_list_given = 0;
  dictionaries.dictionary_entry_count = 0;
  return reported;
}

int16_t CEngine::FillDictionaryList(int16_t start, dic_list_entry* list, int16_t n) {
  list = list_or_current(list);
  QUE* queue = dic_system != nullptr ? queue_number(dic_system, n) : nullptr;
  int16_t i = start;
  if (list == nullptr || i < 0) return i;
  for (que_node* node = queue != nullptr ? queue->head : nullptr; node != nullptr && i < kDictionaryListUsed;
       node = node->next, ++i) {
    auto* h = reinterpret_cast<dic_handler*>(node);
    set_entry_name(list[i], h->path);
    list[i].kind = h->mode;
  }
  if (i < kDictionaryListSlots) set_entry_name(list[i], nullptr);
  return i;
}

// Queues 1, 2 and 3 take one running number; the system keeps no user queues.
void CEngine::RenumberDictionaries() {
  if (dic_system == nullptr) return;
  uint8_t number = 1;
  for (int16_t n = 1; n <= 3; ++n) {
    for (que_node* node = queue_number(dic_system, n)->head; node != nullptr; node = node->next) {
      node->prio = number++;
    }
  }
}

int16_t CEngine::CreateFindBuffers() {
  dictionaries.word_list_buffer = make_owned<CFindBuffer>(0);
  if (!dictionaries.word_list_buffer) return 0;
  dictionaries.change_list_buffer = make_owned<CFindBuffer>(1);
  return dictionaries.change_list_buffer ? 1 : 0;
}

void CEngine::DestroyFindBuffers() {
  dictionaries.word_list_buffer.reset();
  dictionaries.change_list_buffer.reset();
}

int16_t CEngine::IsInWordList(const char* word) {
  if (word == nullptr || word[0] == '\0') return 0;
  const char* text = dictionaries.word_list_text;
  if (text == nullptr && dictionaries.word_list_buffer) text = dictionaries.word_list_buffer->GetBuffer();
  return zq_comm_find_word_in_buffer(text, word, 0) != nullptr ? 1 : 0;
}

void CEngine::FillDefaultList(dic_list_entry* list) {
  if (settings.mode_letter != 0 && settings.mode_letter != 'X') return;
  list = list_or_current(list);
  int16_t next = FillDictionaryList(0, list, 1);
  char first = settings.language_pair[0];
  bool western = first == 'E' || first == 'D' || first == 'P' || first == 'F';
  FillDictionaryList(next, list, western ? 2 : 3);
}

char* CEngine::GetGBuf() { return vq_dic_get_gbuf(dic_system); }
char* CEngine::GetEBuf() { return vq_dic_get_ebuf(dic_system); }

}  // namespace pexora
