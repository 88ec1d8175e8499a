// The application's text tables: the bilingual interface messages, the short names and
// the file names, and the banner text shown at the start of a run.
#pragma once

namespace pexora {

// Index 0 is unused so that the numbers stay those of the table: entries 1 to 28 are
// English, 29 to 53 Russian in the DOS Cyrillic code page.
inline constexpr int kMessageCount = 53;
extern const char* const message_table[kMessageCount + 1];
// Entries 34, 36 and 38 are in the Windows Cyrillic code page.
inline constexpr int kNameCount = 38;
extern const char* const name_table[kNameCount + 1];
inline constexpr int kFileNameCount = 17;
extern const char* const file_name_table[kFileNameCount + 1];

inline constexpr int kBannerTextSize = 80;
extern char banner_text[kBannerTextSize];

// The entry of a pair by the message-language setting.
inline const char* message_text(int english, int russian, bool russian_wanted) {
  return message_table[russian_wanted ? russian : english];
}

}  // namespace pexora
