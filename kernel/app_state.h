// What the kernel and the engine read of the application object: its settings block, its
// dictionary system, the sentence queue, the label tables, the new-word lists and the
// list file. The application object derives from it, so these keep their names there.
#pragma once
#include <cstdint>

#include "kernel/labels.h"
#include "kernel/queue.h"
#include "kernel/settings.h"

namespace pexora {

struct dic_system;
class CListFile;

inline constexpr int kNewWordLists = 5;

// An entry of a new-word list: the text is a C copy (released with std::free) owned by the
// list's owner.
struct new_word_entry {
  uint8_t flag;
  char* text;
};

struct app_state {
  app_state() { initque(&sentence_queue); }
  virtual ~app_state() = default;
  app_state(const app_state&) = delete;
  app_state& operator=(const app_state&) = delete;

  CListFile* GetListFile() { return list_file; }
  engine_settings* GetSettings() { return &settings; }
  struct dic_system* GetDicSystem() {
    return dic_system;
  }

  engine_settings settings{};
  // Always &settings; kept as the pointer that the engine's parts are bound to.
  engine_settings* settings_ptr = &settings;
  // Owned by the application object (created and destroyed by it).
  struct dic_system* dic_system = nullptr;
  // The sentence being translated: the tokeniser fills it, the engine edits it in place.
  QUE sentence_queue{};
  // Table 0 lives for the run, table 1 is emptied before each sentence; owned here.
  lab_entry* label_tables[2] = {};
  int32_t label_counts[2] = {};
  new_word_entry* new_word_lists[kNewWordLists] = {};
  uint32_t new_word_limits[kNewWordLists] = {};
  uint32_t new_word_counts[kNewWordLists] = {};
  // The prefix list of the look-up; owned by the application object.
  CListFile* list_file = nullptr;
};

}  // namespace pexora
