// Scratch files and exact copies for the fuzz targets.
#include "fuzz/fuzz_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/platform.h"

namespace pexora::fuzzing {

namespace {

struct scratch {
  scratch() {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "pexora-fuzz-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs a writable, NUL-terminated buffer; path
    // stays empty if it fails.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) != nullptr) path = buffer.data();
  }
  ~scratch() {
    std::error_code ignored;
    // The error_code overload reports a failed removal through ignored, not by throwing out of the
    // destructor.
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

}  // namespace

const std::string& scratch_dir() {
  // Destroyed at normal exit only: std::abort runs no destructors, so the directory then stays
  // behind.
  static const scratch dir;
  return dir.path;
}

std::string scratch_file(std::string_view name) { return scratch_dir() + "/" + std::string(name); }

bool write_file(const std::string& path, const uint8_t* data, std::size_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return false;
  const bool ok = pexora::platform::write_all(fd, data, size);
  // Close comes first in the test so that the descriptor is released even after a failed write.
  return ::close(fd) == 0 && ok;
}

bool write_file(const std::string& path, std::string_view bytes) {
  return write_file(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::unique_ptr<char[]> exact_copy(std::string_view bytes) {
  auto copy = std::make_unique<char[]>(bytes.size() + 1);
  // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
  if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
  copy[bytes.size()] = '\0';
  return copy;
}

std::string_view text_of(const uint8_t* data, std::size_t size) {
  const auto* text = reinterpret_cast<const char*>(data);
  // The view points into data, which must outlive it. The five bytes "ab\0cd" give length 2;
  // without a NUL the length is size.
  return std::string_view(text, strnlen(text, size));
}

}  // namespace pexora::fuzzing
