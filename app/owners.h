// The owners the application holds its memory and files through: C buffers released with
// free, streams closed through the platform layer, and objects made without exceptions.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>

#include "platform/platform.h"

namespace pexora {

struct c_free {
  void operator()(void* p) const { std::free(p); }
};
using owned_text = std::unique_ptr<char[], c_free>;

// A zeroed buffer of size bytes; null when memory is short.
inline owned_text alloc_text(std::size_t size) {
  return owned_text(static_cast<char*>(std::calloc(1, size)));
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

}  // namespace pexora
