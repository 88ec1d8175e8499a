// Splitting option lines into items: the command line joined into one line, option lines
// of the text, and the sizes of both.
#pragma once
#include <cstddef>

namespace pexora {

// The joined command line holds at most kCommandLineSize - 1 characters.
inline constexpr std::size_t kCommandLineSize = 512;
// An item handed to the switch table holds at most kOptionItemSize - 1 characters.
inline constexpr std::size_t kOptionItemSize = 272;
// Only "-" starts a switch and so ends the item before it; "/" belongs to paths.
inline constexpr const char* kSwitchDelimiters = "-";

// The next item of an option line: a text starts a new line, null continues the last one.
// out, when given, holds kOptionItemSize bytes and receives the item, cut to fit. Returns
// where the item starts, or null when the line has no more items. The scanner keeps one
// line at a time, for the whole process.
const char* NextOptionToken(const char* text, const char* delimiters, char* out);

// Forgets the line being scanned, so that nothing points into it once it is gone.
void EndOptionScan();

}  // namespace pexora
