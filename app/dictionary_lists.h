// The application's dictionary lists: five lists of dictionary file names with the mode
// byte each is loaded with; list 1 is the default list.
#pragma once
#include <cstdint>
#include <memory>

#include "kernel/owners.h"

namespace pexora {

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

}  // namespace pexora
