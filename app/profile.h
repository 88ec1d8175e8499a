// The binary profile's stored form: the 176-byte header coded field by field, the places
// of the body's parts, the error numbers, and the stamp and mode of the first profile read.
#pragma once
#include <cstddef>
#include <cstdint>

#include "app/profile_header_fields.h"
#include "kernel/settings.h"

namespace pexora {

inline constexpr int kProfileHeaderSize = 176;
// The reader compares the first kProfileSignatureLength bytes of the signature field.
inline constexpr const char* kProfileSignature = "ZQ Project 2.50 ";
inline constexpr std::size_t kProfileSignatureLength = 16;
inline constexpr uint16_t kProfileVersion = 592;
inline constexpr uint8_t kProfileEndMark = 0x1A;
// The sum covers the header's bytes before its length field.
inline constexpr std::size_t kProfileSummedBytes = 170;

// Error numbers of the reader and the writer.
inline constexpr int16_t kProfileErrFile = 195;
inline constexpr int16_t kProfileErrMemory = 196;
inline constexpr int16_t kProfileErrHeader = 202;
inline constexpr int16_t kProfileErrVersion = 205;

// The body: magic, text length, input offset, the settings block, then the text part
// (the dictionary-list text, its NUL, the pending text and its NUL) and two zero bytes.
inline constexpr uint16_t kProfileMagic = 0xCACE;
inline constexpr std::size_t kBodyMagicOffset = 0;
inline constexpr std::size_t kBodyTextLengthOffset = 2;
inline constexpr std::size_t kBodyInputOffsetOffset = 4;
inline constexpr std::size_t kBodyBlockOffset = 8;
inline constexpr std::size_t kBodyTextOffset = kBodyBlockOffset + kSettingsSize;
// Inside the list text "\n-CDEEN name:1;...": the pair after "\n-C", the entries after
// the pair and its blank.
inline constexpr std::size_t kBodyPairOffset = kBodyTextOffset + 3;
inline constexpr std::size_t kBodyEntriesOffset = kBodyPairOffset + 5;
// A body is its text part and this many bytes.
inline constexpr std::size_t kBodyFixedSize = kBodyTextOffset + 2;
static_assert(kBodyTextOffset == 6279 && kBodyPairOffset == 6282 && kBodyEntriesOffset == 6287);
static_assert(kBodyFixedSize == 6281);

// The header as held in memory; profile_header_encode/decode give its file form. The text
// fields are raw bytes, NUL-terminated only when shorter than their field.
#define PX_PRO_FIELD_TEXT(name, size) char name[size];
#define PX_PRO_FIELD_U8(name, size) uint8_t name;
#define PX_PRO_FIELD_U16(name, size) uint16_t name;
#define PX_PRO_FIELD_U32(name, size) uint32_t name;
#define PX_PRO_DECLARE(kind, name, size, offset) PX_PRO_FIELD_##kind(name, size)
struct profile_header {
  PX_PROFILE_HEADER_FIELDS(PX_PRO_DECLARE)
};
#undef PX_PRO_DECLARE
#undef PX_PRO_FIELD_TEXT
#undef PX_PRO_FIELD_U8
#undef PX_PRO_FIELD_U16
#undef PX_PRO_FIELD_U32

// Byte layout of the header in the file; only its offsets are used, never its storage.
#pragma pack(push, 1)
#define PX_PRO_LAYOUT(kind, name, size, offset) uint8_t name[size];
struct profile_header_layout {
  PX_PROFILE_HEADER_FIELDS(PX_PRO_LAYOUT)
};
#undef PX_PRO_LAYOUT
#pragma pack(pop)

static_assert(sizeof(profile_header_layout) == kProfileHeaderSize);
#define PX_PRO_CHECK_OFFSET(kind, name, size, offset) \
  static_assert(offsetof(profile_header_layout, name) == (offset), #name " is off its stored offset");
PX_PROFILE_HEADER_FIELDS(PX_PRO_CHECK_OFFSET)
#undef PX_PRO_CHECK_OFFSET
#define PX_PRO_CHECK_SIZE(kind, name, size, offset) \
  static_assert(sizeof(profile_header{}.name) == (size), #name);
PX_PROFILE_HEADER_FIELDS(PX_PRO_CHECK_SIZE)
#undef PX_PRO_CHECK_SIZE
static_assert(offsetof(profile_header_layout, file_length) == kProfileSummedBytes);

void profile_header_decode(const uint8_t* bytes, profile_header* header);
void profile_header_encode(const profile_header* header, uint8_t* bytes);
// The 16-bit sum of the header's bytes 0 to 169, and whether the stored sum equals it.
// Nothing checks the sum on reading.
uint16_t profile_sum(const profile_header& header);
int16_t profile_sum_ok(const profile_header& header);

// The stamp and the mode byte of the first profile read; 0 until one is read.
extern uint32_t profile_stamp;
extern uint8_t profile_mode;

}  // namespace pexora
