// The application's dictionaries: the dictionary system of the run, five lists of
// dictionary file names with the mode byte each is loaded with (list 1 the default
// list), the list file of the look-up, the two word-list buffers, and the text forms of
// the lists that switches and profiles give.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "kernel/owners.h"
#include "kernel/settings.h"
#include "kernel/word_lists.h"

namespace pexora {

struct dic_system;

struct dic_list_entry {
  uint8_t kind = 0;
  owned_text name;  // a null name ends the list
};

inline constexpr int kDictionaryLists = 5;
inline constexpr int kDictionaryListSlots = 12;
inline constexpr int kDictionaryListUsed = 10;

// Lists 1 to 5 at indices 0 to 4; the current list is one of them (not owned).
extern std::unique_ptr<dic_list_entry[]> dictionary_lists[kDictionaryLists];
extern dic_list_entry* current_dic_list;

class dictionary_store {
 public:
  // The dictionary system and the list file are published to the lower layers in the
  // two pointers given; the store makes and releases what they point at.
  dictionary_store(engine_settings& settings, dic_system*& system, CListFile*& list_file)
      : settings_(settings), system_(system), list_file_(list_file) {}

  // Forgets what the last run gave, as a run's configuration begins.
  void Reset();

  int16_t OpenDictionarySystem(int16_t flag);
  void CloseDictionarySystem();
  int16_t AllocDictionaryLists();
  void FreeDictionaryLists();
  void SetDictionaryEntry(int16_t i, dic_list_entry* list, const char* file);
  int16_t SetDefaultDictionaries(dic_list_entry* list);
  int16_t LoadDictionaryList(dic_list_entry* list, int16_t report);
  int16_t FillDictionaryList(int16_t start, dic_list_entry* list, int16_t n);
  void RenumberDictionaries();
  void FillDefaultList(dic_list_entry* list);
  // The user dictionaries of queues 4 and 5: closed, loaded again from lists 3 and 2 (or
  // 5 and 4) with a report (1 when a file was reported), and written back into the lists.
  void UnloadUserDictionaries();
  int16_t ReloadLists23();
  int16_t ReloadLists45();
  void FillLists23();
  void FillLists45();
  // The queues of the dictionary system emptied, as a profile's list is taken.
  void ClearQueues();

  // The list file of the look-up; false when memory is short.
  bool CreateListFile();
  void DestroyListFile();
  int16_t CreateFindBuffers();
  void DestroyFindBuffers();
  // The word list and the change list loaded from the files the settings name; a missing
  // file leaves its buffer empty.
  void LoadWordLists();
  CFindBuffer* GetWordListBuffer() const { return state_.word_list_buffer.get(); }
  CFindBuffer* GetChangeListBuffer() const { return state_.change_list_buffer.get(); }
  int16_t IsInWordList(const char* word) const;
  void SetWordListText(char* text) { state_.word_list_text = text; }
  char* GetGBuf() const;
  char* GetEBuf() const;
  dic_system* system() const { return system_; }

  // The dictionary list as text ("\n-C", the pair, a blank and name:priority entries
  // separated by ";"), appended to out, which holds size bytes; what does not fit is cut.
  void DictionaryListText(char* out, std::size_t size) const;
  int16_t SetDictionaryList(const char* pair_text, const char* list_text);
  // Names of at most 8 characters into a list of 9-byte slots (name_list1 when none).
  int16_t SetNameList(const char* text, char* list);

  // A list was given by a switch or a profile, the entries given so far, and the names
  // given so far.
  int16_t dictionary_list_given() const { return state_.dictionary_list_given; }
  void set_dictionary_list_given(int16_t given) { state_.dictionary_list_given = given; }
  int16_t dictionary_entry_count() const { return state_.dictionary_entry_count; }
  void set_dictionary_entry_count(int16_t count) { state_.dictionary_entry_count = count; }
  int16_t name_count() const { return state_.name_count; }
  void set_name_count(int16_t count) { state_.name_count = count; }

 private:
  // Loads a list into the queue of each dictionary's class (queue 0) or into user queue 4
  // or 5; 1 when a file that did not load was reported.
  int16_t LoadList(dic_list_entry* list, int16_t report, int16_t queue);

  struct held {
    std::unique_ptr<CListFile> list_file;
    std::unique_ptr<CFindBuffer> word_list_buffer;
    std::unique_ptr<CFindBuffer> change_list_buffer;
    // Not owned: a text given by SetWordListText, searched instead of the word list.
    char* word_list_text = nullptr;
    int16_t dictionary_list_given = 0;
    int16_t dictionary_entry_count = 0;
    int16_t name_count = 0;
  };

  engine_settings& settings_;
  dic_system*& system_;
  CListFile*& list_file_;
  held state_;
};

}  // namespace pexora
