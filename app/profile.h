// The binary profile: its stored form (the 176-byte header coded field by field, the
// places of the body's parts, the error numbers, the stamp and mode of the first profile
// read) and the profile store that reads, applies and writes it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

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

class dictionary_store;
class run_channel;
class sentence_pipeline;

inline constexpr int kSectionNameSize = 31;

// What reading and writing a profile asks of the application: its settings linked again,
// and its directories found again from the program's path for a profile that has moved.
class profile_host {
 public:
  virtual int16_t LinkSettings() = 0;
  virtual int16_t StartupPaths(const char* program_path) = 0;

 protected:
  ~profile_host() = default;
};

// The profile read or written last: its header, its body while it is read or written,
// and the names its header carries. A profile restores the settings, the dictionary list,
// the word lists, the input offset and the pending text of the input line; the language
// pair it leaves is kept as the run's start pair.
class profile_store {
 public:
  profile_store(engine_settings& settings, profile_host& host, const char* program_path,
                dictionary_store& dictionaries, run_channel& channel, const sentence_pipeline& pipeline,
                char (&start_pair)[5])
      : settings_(settings),
        host_(host),
        program_path_(program_path),
        dictionaries_(dictionaries),
        channel_(channel),
        pipeline_(pipeline),
        start_pair_(start_pair) {}

  // Forgets the last profile, as a run's configuration begins.
  void Reset() { state_ = {}; }

  // An input name with the extension PRO is read as a profile: its error number, or 0.
  // ReadProfile needs nothing but an object with its defaults.
  int16_t LoadProfileIfNamed(const char* name);
  int16_t LoadCurrentProfile();
  int16_t ReadProfile(const char* name);
  void ApplyProfile();
  void DeriveLogNames(const char* name);
  int16_t SaveSettings(int16_t mode);
  int16_t SaveProfileAs(int16_t mode, const char* path, const char* output_name);
  // path holds kPathSize bytes; the name built there, its file name in upper case.
  char* ProfileNameFromOutput(const char* source, char* path, const char* extension);
  int16_t WriteProfile(int16_t mode, uint32_t stamp, const char* path);
  void FillProfileHeader(profile_header& header, int16_t mode, uint32_t stamp);
  void FillProfileBody(int16_t mode, uint16_t text_length, const char* list_text);

  int16_t file_error() const { return state_.file_error; }
  const profile_header& header() const { return state_.header; }
  const uint8_t* body() const { return state_.body.get(); }
  // The section names a header is written with; a profile read gives its own.
  char* section_name() { return state_.section_name; }
  char* section_name2() { return state_.section_name2; }
  // The unknown-word logs were named after a profile: linking the settings keeps them.
  bool log_names_derived() const { return state_.log_names_derived; }

 private:
  // The profile's steps: a failure noted with the body released; the header read and
  // checked; its names taken; the body read whole and checked; the moved test against
  // the stored profile path and the relocation of a moved profile's names; the values a
  // profile cannot change; the dictionary list and the pending text restored; the body
  // written.
  int16_t ProfileFailed(int16_t error);
  void ReleaseProfileBody();
  int16_t ReadProfileHeader(int fd, profile_header& header);
  void TakeHeaderNames(const profile_header& header);
  int16_t ReadProfileBody(int fd, int64_t file_length);
  bool ProfileMoved(const char* stored_path) const;
  void RelocateProfile(const std::string& kept_path, const std::string& directory);
  void KeepRunOwnValues(const engine_settings& before);
  void HoldCounters();
  void RestoreDictionaryList();
  void RestorePendingText();
  int16_t WriteProfileBody(int fd, int16_t mode);

  struct held {
    int16_t file_error = 0;
    profile_header header{};
    // The body while a profile is read or written: body_size bytes and a NUL after them.
    std::unique_ptr<uint8_t[]> body;
    std::size_t body_size = 0;
    bool log_names_derived = false;
    char section_name[kSectionNameSize] = "Common";
    // "Common" in Cyrillic, in the Windows code page, as a profile header stores it.
    char section_name2[kSectionNameSize] = "\xCE\xE1\xF9\xE8\xE9";
  };

  engine_settings& settings_;
  profile_host& host_;
  const char* program_path_;
  dictionary_store& dictionaries_;
  run_channel& channel_;
  const sentence_pipeline& pipeline_;
  char (&start_pair_)[5];
  held state_;
};

}  // namespace pexora
