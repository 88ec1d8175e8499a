// The owners every layer above the platform holds its memory and files through: C blocks
// released with free, streams closed through the platform layer, and objects made without
// exceptions. The plain records that keep native pointers release them here too.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/platform.h"

namespace pexora {

struct c_free {
  void operator()(void* p) const { std::free(p); }
};
using owned_text = std::unique_ptr<char[], c_free>;
// A C block of n elements, or of one record, of a type that needs no construction.
template <typename T>
using owned_block = std::unique_ptr<T[], c_free>;
template <typename T>
using owned_record = std::unique_ptr<T, c_free>;

// A zeroed buffer of size bytes; null when memory is short.
inline owned_text alloc_text(std::size_t size) {
  return owned_text(static_cast<char*>(std::calloc(1, size)));
}

// n zeroed elements; null when memory is short.
template <typename T>
owned_block<T> alloc_zeroed(std::size_t n) {
  static_assert(std::is_trivially_copyable_v<T>);
  return owned_block<T>(static_cast<T*>(std::calloc(n, sizeof(T))));
}

// One zeroed record, as the plain records of the kernel are made; null when memory is
// short.
template <typename T>
owned_record<T> alloc_record() {
  static_assert(std::is_trivially_copyable_v<T>);
  return owned_record<T>(static_cast<T*>(std::calloc(1, sizeof(T))));
}

// n elements left as they come, for a caller that fills every one; null when memory is
// short.
template <typename T>
owned_block<T> alloc_block(std::size_t n) {
  static_assert(std::is_trivially_copyable_v<T>);
  return owned_block<T>(static_cast<T*>(std::malloc(n * sizeof(T))));
}

// A copy of the first length bytes of text, with a NUL after them; null when memory is
// short.
inline owned_text copy_text(const char* text, std::size_t length) {
  owned_text copy = alloc_block<char>(length + 1);
  if (!copy) return nullptr;
  std::memcpy(copy.get(), text, length);
  copy[length] = '\0';
  return copy;
}
// A copy of a NUL-terminated text; null for null and when memory is short.
inline owned_text copy_text(const char* text) {
  return text != nullptr ? copy_text(text, std::strlen(text)) : nullptr;
}

// Releases a C block that a plain record keeps by a native pointer, and clears the pointer.
template <typename T>
void free_block(T*& block) {
  owned_block<T> released(std::exchange(block, nullptr));
}

// The platform layer's close leaves standard input open and only flushes standard output
// and standard error, so an owner may hold the console streams as well.
struct stream_closer {
  void operator()(FILE* stream) const { platform::close_file(stream); }
};
using owned_stream = std::unique_ptr<FILE, stream_closer>;

// An object, or an array of value-initialised elements, owned from the start; null when
// memory is short, never an exception.
template <typename T, typename... Args>
std::unique_ptr<T> make_owned(Args&&... args) {
  return std::unique_ptr<T>(new (std::nothrow) T(std::forward<Args>(args)...));
}
template <typename T>
std::unique_ptr<T[]> make_owned_array(std::size_t n) {
  return std::unique_ptr<T[]>(new (std::nothrow) T[n]());
}

// Releases an object made by make_owned that a plain record keeps by a native pointer, and
// clears the pointer.
template <typename T>
void free_owned(T*& object) {
  std::unique_ptr<T> released(std::exchange(object, nullptr));
}

}  // namespace pexora
