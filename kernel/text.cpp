// Small text helpers shared by every layer.
#include "kernel/text.h"

#include <cstring>
#include <string>

#include "kernel/charset.h"

namespace pexora {

char* copy_cut(char* field, std::size_t size, const char* text, std::size_t length) {
  if (field == nullptr || size == 0) return field;
  if (length > size - 1) length = size - 1;
  const std::size_t n = text != nullptr ? strnlen(text, length) : 0;
  if (n != 0) std::memmove(field, text, n);
  field[n] = '\0';
  return field;
}

char* append_cut(char* field, std::size_t size, const char* text, std::size_t length) {
  if (field == nullptr || size == 0) return field;
  const std::size_t used = strnlen(field, size - 1);
  copy_cut(field + used, size - used, text, length);
  return field;
}

char* prepend_cut(char* field, std::size_t size, const char* text) {
  if (field == nullptr || size == 0 || text == nullptr) return field;
  // A text taken from the field itself would be overwritten by the move below.
  const auto at = reinterpret_cast<std::uintptr_t>(text);
  const auto begin = reinterpret_cast<std::uintptr_t>(field);
  if (at >= begin && at - begin < size) {
    const std::string copy(text, strnlen(text, field + size - text));
    return prepend_cut(field, size, copy.c_str());
  }
  const std::size_t front = strnlen(text, size - 1);
  const std::size_t kept = strnlen(field, size - 1 - front);
  std::memmove(field + front, field, kept);
  std::memcpy(field, text, front);
  field[front + kept] = '\0';
  return field;
}

bool equal_ignoring_case(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return a == b;
  for (;; ++a, ++b) {
    if (toupper(*a) != toupper(*b)) return false;
    if (*a == '\0') return true;
  }
}

}  // namespace pexora
