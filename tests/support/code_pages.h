// The system's own code-page converter (iconv), as an outside check of the tables.
#pragma once
#include <string>

namespace pexora::testing_support {

// One character into a single-byte code page: its code, -1 when the page has none, -2
// when the page is unknown.
int encode(const char* code_page, char32_t cp);
// One byte of a code page as Unicode; 0 when it does not decode.
char32_t decode(const char* code_page, unsigned char b);
// Bytes of a code page as UTF-8.
std::string to_utf8(const std::string& bytes, const char* code_page);

}  // namespace pexora::testing_support
