// Support utilities of the kernel: path helpers and the banner's header line.
#pragma once
#include <cstddef>
#include <cstdint>

namespace pexora {

inline constexpr int kPathSize = 260;
inline constexpr int kHeaderLineSize = 73;
inline constexpr int kFilePartSize = 256;

// Appends the separator "/" unless the text already ends in "/" or "\"; the caller's
// buffer must have room for one more character.
char* set_pathsep(char* path);

// Splits a path at its last separator ("/" or "\") into directory, name (at most 8
// characters, the separator counted) and extension. Every part is cut to its buffer:
// directory and name hold kPathSize bytes, extension kFilePartSize.
void split_path(const char* path, char* directory, char* name, char* extension);

// Fills a 73-byte line with the upper-cased input and output names and the date and
// time in its last 21 columns: 72 columns and a newline.
void init_header(char* line, const char* input_name, const char* output_name);

// The signal a setting may ask for at the end of a run: no sound on this system.
void beep();

}  // namespace pexora
