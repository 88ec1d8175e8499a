// What the fuzz targets share: a scratch directory for the files a reader opens, the
// writing of one input into such a file, and heap copies of exact size.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace pexora::fuzzing {

// A directory of its own under the system's temporary directory, made on first use and
// removed when the process ends; empty when it cannot be made.
const std::string& scratch_dir();
// A path in the scratch directory.
std::string scratch_file(std::string_view name);

// Replaces the file's contents with the bytes; false when the file cannot be written.
bool write_file(const std::string& path, const uint8_t* data, std::size_t size);
bool write_file(const std::string& path, std::string_view bytes);

// A NUL-terminated copy of the bytes on the heap, exactly one byte longer than they are,
// so that the address sanitizer reports any read past the NUL.
std::unique_ptr<char[]> exact_copy(std::string_view bytes);

// The input as text: the bytes before the first NUL.
std::string_view text_of(const uint8_t* data, std::size_t size);

// The first words of the article lines in bytes ("\n" word "*"), at most limit of them,
// each cut to 80 bytes: the look-ups of a dictionary input find something in it.
template <class Out>
void headwords_of(std::string_view bytes, std::size_t limit, Out out) {
  for (std::size_t at = bytes.find('\n'); at != std::string_view::npos && limit > 0;
       at = bytes.find('\n', at + 1)) {
    const std::size_t star = bytes.find('*', at + 1);
    if (star == std::string_view::npos) return;
    const std::size_t length = star - at - 1;
    if (length == 0 || length > 80 || bytes.substr(at + 1, length).find('\n') != std::string_view::npos)
      continue;
    out(std::string(bytes.substr(at + 1, length)));
    --limit;
  }
}

}  // namespace pexora::fuzzing
