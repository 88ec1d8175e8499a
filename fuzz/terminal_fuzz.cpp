// Fuzz target: what a terminal sends, decoded from UTF-8 into a console code page. The
// first byte picks the page and where the text is cut into reads; the rest is the text.
// No read may give more bytes than it was given, and page text sent as UTF-8 must come
// back as it was, however it is cut.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace pexora {
namespace {

using platform::console_page;

// Decodes text in reads of the given length (at least 1), as the terminal stream does.
std::string decode_in_reads(console_page page, const std::string& text, std::size_t read_length) {
  platform::utf8_decoder decoder;
  std::string out;
  for (std::size_t at = 0; at < text.size(); at += read_length) {
    std::vector<char> piece(
        text.begin() + static_cast<std::ptrdiff_t>(at),
        text.begin() + static_cast<std::ptrdiff_t>(std::min(text.size(), at + read_length)));
    const std::size_t n = decoder.decode(page, piece.data(), piece.size());
    if (n > piece.size()) std::abort();
    out.append(piece.data(), n);
  }
  char last[1];
  for (std::size_t n; (n = decoder.finish(last)) != 0;) out.append(last, n);
  return out;
}

}  // namespace
}  // namespace pexora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace pexora;
  if (size == 0) return 0;
  const console_page page = (data[0] & 1) != 0 ? console_page::cyrillic : console_page::western;
  const std::size_t read_length = 1 + (data[0] >> 1) % 8;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  const std::string decoded = decode_in_reads(page, text, read_length);
  if (decoded.size() > text.size()) std::abort();

  // The text read as page bytes, sent as UTF-8 and read back, is the same text.
  std::vector<char> utf8(text.size() * platform::utf8_bytes_per_page_byte + 1);
  const std::size_t length = platform::page_to_utf8(page, text, utf8.data());
  if (decode_in_reads(page, std::string(utf8.data(), length), read_length) != text) std::abort();
  return 0;
}
