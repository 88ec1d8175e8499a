// Profiles made by hand for the suites of the profile: a settings block as bytes, a valid
// header, a body from its parts, and the process-wide traces a profile read leaves.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>

#include "app/application.h"
#include "app/profile.h"
#include "kernel/field_codec.h"
#include "kernel/messages.h"
#include "kernel/settings.h"

namespace pexora::testing_support {

inline uint8_t* bytes_of(std::string& s) { return reinterpret_cast<uint8_t*>(s.data()); }
inline const uint8_t* bytes_of(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

inline std::string block_of(const engine_settings& settings) {
  std::string block(kSettingsSize, '\0');
  settings_to_bytes(settings, bytes_of(block));
  return block;
}

// The header the writer would give now.
inline std::string header_of(CEngine& engine, int16_t mode = 0, uint32_t stamp = 0) {
  profile_header header{};
  engine.FillProfileHeader(header, mode, stamp);
  std::string bytes(kProfileHeaderSize, '\0');
  profile_header_encode(&header, bytes_of(bytes));
  return bytes;
}

// A body: the magic or not, the text length (that of the text when negative), the input
// offset, a block of kSettingsSize bytes and the text part with its NULs; the two zero
// bytes end it.
struct body_parts {
  std::string block;
  std::string text = std::string(1, '\0');
  int32_t input_offset = 0;
  bool magic = true;
  int text_length = -1;
};

inline std::string body_of(const body_parts& parts) {
  std::string body(kBodyFixedSize + parts.text.size(), '\0');
  uint8_t* b = bytes_of(body);
  if (parts.magic) put_le<uint16_t>(b + kBodyMagicOffset, kProfileMagic);
  const auto length = parts.text_length >= 0 ? parts.text_length : static_cast<int>(parts.text.size());
  put_le<uint16_t>(b + kBodyTextLengthOffset, static_cast<uint16_t>(length));
  put_le<int32_t>(b + kBodyInputOffsetOffset, parts.input_offset);
  std::memcpy(b + kBodyBlockOffset, parts.block.data(), kSettingsSize);
  std::memcpy(b + kBodyTextOffset, parts.text.data(), parts.text.size());
  return body;
}

// The first profile read sets the stamp, the mode and the banner for the whole process:
// each test starts without them and leaves them as it found them.
struct profile_globals_guard {
  profile_globals_guard() {
    std::memcpy(banner, banner_text, sizeof banner);
    profile_stamp = 0;
    profile_mode = 0;
  }
  ~profile_globals_guard() {
    std::memcpy(banner_text, banner, sizeof banner);
    profile_stamp = 0;
    profile_mode = 0;
  }
  profile_globals_guard(const profile_globals_guard&) = delete;
  profile_globals_guard& operator=(const profile_globals_guard&) = delete;
  char banner[kBannerTextSize];
};

}  // namespace pexora::testing_support
