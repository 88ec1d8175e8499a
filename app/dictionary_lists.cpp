// The application's dictionary system, dictionary lists, list file and word-list buffers.
#include "app/dictionary_lists.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/user_message.h"
#include "kernel/dictionary_file.h"
#include "kernel/dictionary_system.h"
#include "kernel/messages.h"

namespace pexora {

// Keeps tables of dictionary names in step with the queues of the open dictionary system. Loading
// goes from a list to the queues, filling goes back from a queue to a list, and both treat a null
// name as the list's end. The tables are shared by the whole process, while the dictionary system
// belongs to the engine. OpenDictionarySystem allocates them only for front_end_kind 2, and a null
// list argument mostly stands for current_dic_list.
std::unique_ptr<dic_list_entry[]> dictionary_lists[kDictionaryLists];
dic_list_entry* current_dic_list = nullptr;

namespace {

dic_list_entry* list_or_current(dic_list_entry* list) { return list != nullptr ? list : current_dic_list; }

void set_entry_name(dic_list_entry& entry, const char* name) {
  // The copy is made before the old name is released, so name may point at the entry's own text.
  entry.name.reset(name != nullptr ? strdup(name) : nullptr);
}

bool holds_separator(const char* name) { return std::strpbrk(name, "/\\") != nullptr; }

// The result points into sys and lives as long as it does. RenumberDictionaries uses it unchecked,
// which holds because it asks for 1 to 5 only.
QUE* queue_number(dic_system* sys, int16_t n) {
  switch (n) {
    case 1:
      return &sys->que1;
    case 2:
      return &sys->que2;
    case 3:
      return &sys->que3;
    case 4:
      return &sys->que4;
    case 5:
      return &sys->que5;
    default:
      return nullptr;
  }
}

// n must be 1 to 5. The result is null until the lists are allocated.
dic_list_entry* list_number(int n) { return dictionary_lists[n - 1].get(); }

}  // namespace

void dictionary_store::Reset() {
  list_file_ = nullptr;
  state_ = {};
}

int16_t dictionary_store::OpenDictionarySystem(int16_t flag) {
  system_ = CreateDictionarySystem(flag, settings_.language_pair);
  if (system_ == nullptr) return 0;
  if (settings_.front_end_kind == 2 && AllocDictionaryLists() == 0) {
    DestroyDictionarySystem(system_);
    system_ = nullptr;
    return 0;
  }
  return 1;
}

void dictionary_store::CloseDictionarySystem() {
  if (settings_.front_end_kind == 2) FreeDictionaryLists();
  DestroyDictionarySystem(system_);
  system_ = nullptr;
}

void dictionary_store::ClearQueues() {
  if (system_ != nullptr) clr_dic_que(system_);
}

// Queue 0 puts each dictionary into the queue of its class, 4 or 5 puts them all into
// that user queue.
int16_t dictionary_store::LoadList(dic_list_entry* list, int16_t report, int16_t queue) {
  list = list_or_current(list);
  dic_system* sys = system_;
  int16_t reported = 0;
  for (int i = 0; list != nullptr && sys != nullptr && i < kDictionaryListUsed && list[i].name; ++i) {
    const char* name = list[i].name.get();
    std::string path = holds_separator(name) ? std::string(name) : std::string(settings_.library_dir) + name;
    auto prio = static_cast<uint8_t>(i + 1);
    dic_handler* h = queue == 0 ? dic_load(sys, prio, path.c_str(), list[i].kind)
                                : dic_load_user(sys, queue, prio, path.c_str(), list[i].kind);
    if (h == nullptr && report != 0) {
      const char* format = message_text(18, 44, settings_.message_language != 0);
      std::string message(std::strlen(format) + path.size(), '\0');
      std::snprintf(message.data(), message.size() + 1, format, path.c_str());
      show_message(message.c_str());
      reported = 1;
    }
  }
  state_.dictionary_list_given = 0;
  state_.dictionary_entry_count = 0;
  return reported;
}

int16_t dictionary_store::AllocDictionaryLists() {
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
void dictionary_store::FreeDictionaryLists() {
  for (auto& list : dictionary_lists) list.reset();
  current_dic_list = nullptr;
}

void dictionary_store::SetDictionaryEntry(int16_t i, dic_list_entry* list, const char* file) {
  list = list_or_current(list);
  if (list == nullptr || i < 0 || i >= kDictionaryListUsed) return;
  if (list[i].name && system_ != nullptr) dic_unload(system_, list[i].name.get(), 0);
  std::string path = std::string(settings_.library_dir) + (file != nullptr ? file : "");
  set_entry_name(list[i], path.c_str());
  set_entry_name(list[i + 1], nullptr);
}

int16_t dictionary_store::SetDefaultDictionaries(dic_list_entry* list) {
  if (state_.dictionary_list_given == 0) {
    list = current_dic_list;
    SetDictionaryEntry(0, list, "basedeen.dic");
    SetDictionaryEntry(1, list, "baseen.dig");
    if (list != nullptr) list[1].kind = 1;
  }
  LoadDictionaryList(list, 1);
  RenumberDictionaries();
  state_.name_count = 0;
  return 1;
}

int16_t dictionary_store::LoadDictionaryList(dic_list_entry* list, int16_t report) {
  return LoadList(list, report, 0);
}

int16_t dictionary_store::FillDictionaryList(int16_t start, dic_list_entry* list, int16_t n) {
  list = list_or_current(list);
  QUE* queue = system_ != nullptr ? queue_number(system_, n) : nullptr;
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

// The user queues 4 and 5 count from 1 each; queues 1, 2 and 3 take one running number.
void dictionary_store::RenumberDictionaries() {
  if (system_ == nullptr) return;
  for (int16_t n = 4; n <= 5; ++n) {
    uint8_t number = 1;
    for (que_node* node = queue_number(system_, n)->head; node != nullptr; node = node->next)
      node->prio = number++;
  }
  uint8_t number = 1;
  for (int16_t n = 1; n <= 3; ++n) {
    for (que_node* node = queue_number(system_, n)->head; node != nullptr; node = node->next) {
      node->prio = number++;
    }
  }
}

// File names are unique among the open dictionaries (a load closes one of the same name
// first), so each unload by name closes the head of the queue; the count bounds the loop
// should a dictionary have no name to close it by.
void dictionary_store::UnloadUserDictionaries() {
  if (system_ == nullptr) return;
  for (QUE* queue : {&system_->que4, &system_->que5}) {
    std::size_t held = 0;
    for (que_node* node = queue->head; node != nullptr; node = node->next) ++held;
    for (; queue->head != nullptr && held > 0; --held) {
      dic_unload(system_, reinterpret_cast<dic_handler*>(queue->head)->path, 0);
    }
    initque(queue);
  }
}

int16_t dictionary_store::ReloadLists23() {
  UnloadUserDictionaries();
  int16_t reported = LoadList(list_number(3), 1, 5);
  return static_cast<int16_t>(LoadList(list_number(2), 1, 4) | reported);
}

int16_t dictionary_store::ReloadLists45() {
  UnloadUserDictionaries();
  int16_t reported = LoadList(list_number(5), 1, 5);
  return static_cast<int16_t>(LoadList(list_number(4), 1, 4) | reported);
}

void dictionary_store::FillLists23() {
  FillDictionaryList(0, list_number(2), 4);
  FillDictionaryList(0, list_number(3), 5);
}

void dictionary_store::FillLists45() {
  FillDictionaryList(0, list_number(4), 4);
  FillDictionaryList(0, list_number(5), 5);
}

bool dictionary_store::CreateListFile() {
  state_.list_file = make_owned<CListFile>(0);
  list_file_ = state_.list_file.get();
  return list_file_ != nullptr;
}

void dictionary_store::DestroyListFile() {
  list_file_ = nullptr;
  state_.list_file.reset();
}

int16_t dictionary_store::CreateFindBuffers() {
  state_.word_list_buffer = make_owned<CFindBuffer>(0);
  if (!state_.word_list_buffer) return 0;
  state_.change_list_buffer = make_owned<CFindBuffer>(1);
  return state_.change_list_buffer ? 1 : 0;
}

void dictionary_store::DestroyFindBuffers() {
  state_.word_list_buffer.reset();
  state_.change_list_buffer.reset();
}

void dictionary_store::LoadWordLists() {
  if (state_.word_list_buffer) state_.word_list_buffer->Load(settings_.word_list_name);
  if (state_.change_list_buffer) state_.change_list_buffer->Load(settings_.change_list_name);
}

int16_t dictionary_store::IsInWordList(const char* word) const {
  if (word == nullptr || word[0] == '\0') return 0;
  const char* text = state_.word_list_text;
  if (text == nullptr && state_.word_list_buffer) text = state_.word_list_buffer->GetBuffer();
  return zq_comm_find_word_in_buffer(text, word, 0) != nullptr ? 1 : 0;
}

void dictionary_store::FillDefaultList(dic_list_entry* list) {
  if (settings_.mode_letter != 0 && settings_.mode_letter != 'X') return;
  list = list_or_current(list);
  int16_t next = FillDictionaryList(0, list, 1);
  char first = settings_.language_pair[0];
  bool western = first == 'E' || first == 'D' || first == 'P' || first == 'F';
  FillDictionaryList(next, list, western ? 2 : 3);
}

char* dictionary_store::GetGBuf() const { return vq_dic_get_gbuf(system_); }
char* dictionary_store::GetEBuf() const { return vq_dic_get_ebuf(system_); }

}  // namespace pexora
