// Codec of the settings block: field by field, little-endian, at the stored offsets.
#include "kernel/settings.h"

#include <cstring>

#include "kernel/field_codec.h"

namespace pexora {
// The field list expands PX_PUT once per field, and the pasted kind picks the writer. The layout
// has no gaps, so every byte of out is written.
void settings_to_bytes(const engine_settings& s, uint8_t out[kSettingsSize]) {
#define PX_PUT_BYTES(name, size, offset) std::memcpy(out + (offset), s.name, size);
#define PX_PUT_TEXT(name, size, offset) std::memcpy(out + (offset), s.name, size);
#define PX_PUT_BYTE(name, size, offset) out[offset] = static_cast<uint8_t>(s.name);
#define PX_PUT_REF(name, size, offset) put_le<uint32_t>(out + (offset), 0);
// The width comes from the member's type, which the header's size checks tie to the stored size.
#define PX_PUT_I16(name, size, offset) put_le(out + (offset), s.name);
#define PX_PUT_I32(name, size, offset) put_le(out + (offset), s.name);
#define PX_PUT_F32(name, size, offset) put_le(out + (offset), s.name);
#define PX_PUT_F64(name, size, offset) put_le(out + (offset), s.name);
#define PX_PUT(kind, name, size, offset, acc, Name, init, value) PX_PUT_##kind(name, size, offset)
  PX_SETTINGS_FIELDS(PX_PUT)
}

void settings_from_bytes(const uint8_t in[kSettingsSize], engine_settings& s) {
#define PX_GET_BYTES(name, size, offset) std::memcpy(s.name, in + (offset), size);
// The terminator replaces the last stored byte, so a text field of size n yields at most n - 1
// characters.
#define PX_GET_TEXT(name, size, offset)     \
  std::memcpy(s.name, in + (offset), size); \
  s.name[(size)-1] = '\0';
#define PX_GET_BYTE(name, size, offset) s.name = static_cast<char>(in[offset]);
// The four stored bytes are ignored. Together with the forced terminators this means that reading
// and writing a block back need not reproduce it byte for byte.
#define PX_GET_REF(name, size, offset) s.name = 0;
#define PX_GET_I16(name, size, offset) s.name = get_le<int16_t>(in + (offset));
#define PX_GET_I32(name, size, offset) s.name = get_le<int32_t>(in + (offset));
#define PX_GET_F32(name, size, offset) s.name = get_le<float>(in + (offset));
#define PX_GET_F64(name, size, offset) s.name = get_le<double>(in + (offset));
#define PX_GET(kind, name, size, offset, acc, Name, init, value) PX_GET_##kind(name, size, offset)
  PX_SETTINGS_FIELDS(PX_GET)
}

}  // namespace pexora
