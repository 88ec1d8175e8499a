// The dictionary builder: readable source text into article lines of the internal code set,
// and article lines into a dictionary file indexed by the same functions dicfind reads with.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pexora {

struct dic_build_options {
  std::string lang_pair = "DEEN";  // 4 letters
  std::string dic_class = "C";     // 1 letter
  std::string title;               // cut to 40 bytes
  std::string code;                // cut to 8 bytes
  int16_t letters = 26;            // 26, 32 or 43
  int16_t depth = 2;               // 2 or 3
  uint16_t version = 0x0211;       // above 0x0210 the per-letter table is written
  uint8_t props = 0;
  int32_t time = 0;
};

enum class dic_source_status { ok, bad_utf8, no_code, not_article };

// Splits UTF-8 source text into article lines (LF, CR LF or a lone CR end a line), skips
// empty lines and lines beginning with "#", and codes every character: ASCII as it is,
// Cyrillic letters in code page 866, others in code page 850 (oe and OE at 0x9C and 0x8C).
// On failure *bad_line is the 1-based source line at fault.
dic_source_status dic_read_source(std::string_view source, std::vector<std::string>* lines, int* bad_line);
// One UTF-8 text (a title) in the internal code set; false when it cannot be coded.
bool dic_code_text(std::string_view utf8, std::string* out);

// An article line is a non-empty headword, "*" and a body, with no NUL and no line end.
bool dic_is_article(std::string_view line);

// Sorts the lines by their bytes and lays out header, text, index and (for versions
// above 2.10) the per-letter table. 0, or 202 for bad options (*bad_line 0) or a line that
// is not an article (*bad_line its 1-based place in lines).
int16_t dic_build_image(std::vector<std::string> lines, const dic_build_options& options, std::string* image,
                        std::size_t* bad_line);
// The same written to path; 195 when the file cannot be written.
int16_t dic_build_file(const char* path, std::vector<std::string> lines, const dic_build_options& options,
                       std::size_t* bad_line);

}  // namespace pexora
