// The system's own code-page converter for the tests.
#include "tests/support/code_pages.h"

#include <iconv.h>

namespace pexora::testing_support {

// Converts between Unicode and a named code page through iconv. Each function opens and closes its
// own descriptor, so the calls share no state. Bytes written are the buffer size less the space
// iconv leaves.
int encode(const char* code_page, char32_t cp) {
  iconv_t cd = iconv_open(code_page, "UTF-32LE");
  if (cd == reinterpret_cast<iconv_t>(-1)) return -2;
  // Low byte first whatever the host's order: U+20AC becomes AC 20 00 00.
  char in[4] = {static_cast<char>(cp & 0xFF), static_cast<char>((cp >> 8) & 0xFF),
                static_cast<char>((cp >> 16) & 0xFF), static_cast<char>((cp >> 24) & 0xFF)};
  char out[8] = {};
  char* ip = in;
  char* op = out;
  size_t il = sizeof in;
  size_t ol = sizeof out;
  const size_t r = iconv(cd, &ip, &il, &op, &ol);
  iconv_close(cd);
  // A character that takes two or more bytes also counts as absent.
  if (r == static_cast<size_t>(-1) || sizeof out - ol != 1) return -1;
  // Unsigned, so that 0xE4 gives 228 and cannot collide with the negative results.
  return static_cast<unsigned char>(out[0]);
}

char32_t decode(const char* code_page, unsigned char b) {
  iconv_t cd = iconv_open("UTF-32LE", code_page);
  if (cd == reinterpret_cast<iconv_t>(-1)) return 0;
  char in[1] = {static_cast<char>(b)};
  unsigned char out[8] = {};
  char* ip = in;
  char* op = reinterpret_cast<char*>(out);
  size_t il = 1;
  size_t ol = sizeof out;
  const size_t r = iconv(cd, &ip, &il, &op, &ol);
  iconv_close(cd);
  if (r == static_cast<size_t>(-1) || sizeof out - ol != 4) return 0;
  return out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<char32_t>(out[3]) << 24);
}

std::string to_utf8(const std::string& bytes, const char* code_page) {
  iconv_t cd = iconv_open("UTF-8", code_page);
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  // Four bytes per input byte, the longest UTF-8 sequence, plus four: "ab" gets 12.
  std::string in(bytes), out(in.size() * 4 + 4, '\0');
  char* src = in.data();
  char* dst = out.data();
  size_t src_left = in.size(), dst_left = out.size();
  // Stops at a byte that does not decode; the text before it is kept.
  iconv(cd, &src, &src_left, &dst, &dst_left);
  iconv_close(cd);
  out.resize(out.size() - dst_left);
  return out;
}

}  // namespace pexora::testing_support
