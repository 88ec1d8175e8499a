// The text forms of the lists a switch or a profile gives: the dictionary list written as
// text and read back, and the name lists.
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/dictionary_lists.h"
#include "kernel/charset.h"
#include "kernel/dictionary_system.h"
#include "kernel/text.h"

namespace pexora {

namespace {

constexpr const char* kListDelimiters = ";, \t)";
constexpr std::size_t kListTokenSize = 512;
constexpr int kNameSlot = 9;
constexpr int kNamesHeld = 15;

// An entry's dictionary is closed and its name freed.
void empty_entry(dic_system* sys, dic_list_entry& entry) {
  if (entry.name && sys != nullptr) dic_unload(sys, entry.name.get(), 0);
  entry.name.reset();
}

// "name:priority": the text before the last ":" is the name, the decimal number after it
// the priority byte (0 when there is none).
void set_entry(dic_list_entry& entry, char* token) {
  char* colon = std::strrchr(token, ':');
  entry.kind = 0;
  if (colon != nullptr) {
    *colon = '\0';
    entry.kind = static_cast<uint8_t>(std::atoi(colon + 1));
  }
  entry.name.reset(strdup(token));
}

}  // namespace

void dictionary_store::DictionaryListText(char* out, std::size_t size) const {
  const dic_list_entry* list = current_dic_list;
  if (out == nullptr || size == 0 || list == nullptr) return;
  char pair[sizeof settings_.language_pair];
  copy_cut(pair, settings_.language_pair);
  stroemupr(pair);
  std::string text;
  for (int i = 0; i < kDictionaryListUsed; ++i) {
    if (!list[i].name) continue;
    if (i == 0) {
      text += "\n-C";
      text += pair;
      text += ' ';
    } else {
      text += ';';
    }
    text += list[i].name.get();
    text += ':';
    text += std::to_string(static_cast<unsigned>(list[i].kind));
  }
  append_cut(out, size, text.c_str());
}

// A digit as the pair's first character sets that one position; otherwise the entries go
// on from the count of entries given so far, a count of 0 emptying the list first.
int16_t dictionary_store::SetDictionaryList(const char* pair_text, const char* list_text) {
  dic_list_entry* list = current_dic_list;
  if (list_text == nullptr || list == nullptr) return 0;
  int16_t& count = state_.dictionary_entry_count;
  const bool single = pair_text != nullptr && is_digit(pair_text[0]);
  int position = single ? pair_text[0] - '0' : count;
  if (!single && count == 0) {
    for (int i = 0; i < kDictionaryListSlots; ++i) empty_entry(system_, list[i]);
  }
  CStrLex lexer(kListDelimiters);
  char token[kListTokenSize];
  const char* t = lexer.First(list_text, token, sizeof token);
  for (; t != nullptr && position >= 0 && position < kDictionaryListUsed;
       t = lexer.Next(token, sizeof token)) {
    empty_entry(system_, list[position]);
    set_entry(list[position], token);
    if (single) break;
    list[position + 1].name.reset();
    count += 1;
    position = count;
  }
  if (position < 0 || position >= kDictionaryListUsed) return 0;
  state_.dictionary_list_given = 1;
  return 1;
}

int16_t dictionary_store::SetNameList(const char* text, char* list) {
  if (text == nullptr) return 0;
  if (list == nullptr) list = settings_.name_list1;
  if (text[0] == '\0') {
    list[0] = '\0';
    return 0;
  }
  int16_t& count = state_.name_count;
  if (count < 0 || count > kNamesHeld) count = 0;
  if (count == 0) std::memset(list, 0, kNamesHeld * kNameSlot);
  CStrLex lexer(kListDelimiters);
  char name[kNameSlot];
  for (const char* t = lexer.First(text, name, sizeof name); t != nullptr && count < kNamesHeld;
       t = lexer.Next(name, sizeof name)) {
    std::memset(list + count * kNameSlot, 0, kNameSlot);
    copy_cut(list + count * kNameSlot, kNameSlot, name);
    count += 1;
  }
  return 1;
}

}  // namespace pexora
