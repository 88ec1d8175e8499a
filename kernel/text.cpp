// Small text helpers shared by every layer.
#include "kernel/text.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "kernel/charset.h"

namespace pexora {

char* copy_cut(char* field, std::size_t size, const char* text, std::size_t length) {
  if (field == nullptr || size == 0) return field;
  if (length > size - 1) length = size - 1;
  // The scan stops at length, so a text with no NUL can be copied when length gives its extent.
  const std::size_t n = text != nullptr ? strnlen(text, length) : 0;
  if (n != 0) std::memmove(field, text, n);
  field[n] = '\0';
  return field;
}

char* append_cut(char* field, std::size_t size, const char* text, std::size_t length) {
  if (field == nullptr || size == 0) return field;
  // At most size - 1 counts as used, so copy_cut has at least one byte for the NUL; a field with
  // no NUL loses its last byte to one.
  const std::size_t used = strnlen(field, size - 1);
  copy_cut(field + used, size - used, text, length);
  return field;
}

char* prepend_cut(char* field, std::size_t size, const char* text) {
  if (field == nullptr || size == 0 || text == nullptr) return field;
  const std::size_t room = size - 1;
  const std::size_t n = strnlen(text, room);
  if (n == 0) return field;
  // A text taken from the field itself must be read before the old text moves up.
  const bool inside =
      std::less_equal<const char*>{}(field, text) && std::less<const char*>{}(text, field + size);
  const std::string front = inside ? std::string(text, n) : std::string();
  // The new front has first claim on the room: with size 8, "xyz" before "abcdef" keeps 4 old
  // characters and gives "xyzabcd".
  const std::size_t kept = std::min(strnlen(field, room), room - n);
  // The old text moves up first, because writing the front would overwrite its beginning.
  std::memmove(field + n, field, kept);
  field[n + kept] = '\0';
  std::memcpy(field, inside ? front.data() : text, n);
  return field;
}

bool equal_ignoring_case(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return a == b;
  for (;; ++a, ++b) {
    if (toupper(*a) != toupper(*b)) return false;
    if (*a == '\0') return true;
  }
}

std::size_t bytes_hash::operator()(std::string_view bytes) const {
  // Starting from the length tells apart runs that differ only in closing zero bytes, which the
  // zero-filled rest below would otherwise make alike.
  uint64_t h = bytes.size();
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t w;
    std::memcpy(&w, bytes.data() + i, 8);
    h = (h ^ w) * 0x9E3779B97F4A7C15u;
  }
  uint64_t rest = 0;
  std::memcpy(&rest, bytes.data() + i, bytes.size() - i);
  h = (h ^ rest) * 0x9E3779B97F4A7C15u;
  return static_cast<std::size_t>(h ^ (h >> 31));
}

}  // namespace pexora
