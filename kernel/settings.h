// The settings block of a run: every switch, name and counter, in the form a profile stores
// byte for byte (6,271 bytes, little-endian, no gaps), and its codec.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/settings_fields.h"

namespace pexora {

inline constexpr std::size_t kSettingsSize = 6271;

// In memory the block is a plain struct; the four reference slots keep their 4-byte
// stored form and hold no pointer here (the application keeps the references itself).
#define PX_FIELD_BYTES(name, size) uint8_t name[size];
#define PX_FIELD_I16(name, size) int16_t name;
#define PX_FIELD_TEXT(name, size) char name[size];
#define PX_FIELD_REF(name, size) uint32_t name;
#define PX_FIELD_I32(name, size) int32_t name;
#define PX_FIELD_BYTE(name, size) char name;
#define PX_FIELD_F32(name, size) float name;
#define PX_FIELD_F64(name, size) double name;
#define PX_DECLARE_FIELD(kind, name, size, offset, acc, Name, init, value) PX_FIELD_##kind(name, size)

struct engine_settings {
  PX_SETTINGS_FIELDS(PX_DECLARE_FIELD)
};

// The stored layout: each field as raw bytes at its file offset.
#pragma pack(push, 1)
#define PX_LAYOUT_FIELD(kind, name, size, offset, acc, Name, init, value) uint8_t name[size];
struct engine_settings_layout {
  PX_SETTINGS_FIELDS(PX_LAYOUT_FIELD)
};
#undef PX_LAYOUT_FIELD
#pragma pack(pop)

static_assert(sizeof(engine_settings_layout) == kSettingsSize);
#define PX_CHECK_OFFSET(kind, name, size, offset, acc, Name, init, value) \
  static_assert(offsetof(engine_settings_layout, name) == (offset), #name " is off its stored offset");
PX_SETTINGS_FIELDS(PX_CHECK_OFFSET)
#undef PX_CHECK_OFFSET
#define PX_CHECK_SIZE(kind, name, size, offset, acc, Name, init, value) \
  static_assert(sizeof(engine_settings{}.name) == (size), #name);
PX_SETTINGS_FIELDS(PX_CHECK_SIZE)
#undef PX_CHECK_SIZE

// Writes the block's stored bytes; the reference slots are written as 0.
void settings_to_bytes(const engine_settings& settings, uint8_t out[kSettingsSize]);
// Reads stored bytes into the block. Every text field is closed with a NUL at its last
// byte, so a damaged profile cannot leave an unterminated text behind.
void settings_from_bytes(const uint8_t in[kSettingsSize], engine_settings& settings);

}  // namespace pexora
