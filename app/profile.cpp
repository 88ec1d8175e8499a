// The binary profile: an input name with the extension PRO restores the settings, the
// dictionary list and the pending text a profile stores; the writer makes such a file.
#include "app/profile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "app/dictionary_lists.h"
#include "app/pipeline.h"
#include "app/run_channel.h"
#include "kernel/charset.h"
#include "kernel/dictionary_system.h"
#include "kernel/field_codec.h"
#include "kernel/messages.h"
#include "kernel/owners.h"
#include "kernel/support.h"
#include "kernel/text.h"
#include "platform/platform.h"

namespace pexora {

uint32_t profile_stamp = 0;
uint8_t profile_mode = 0;

// Header ---------------------------------------------------------------------------------

void profile_header_decode(const uint8_t* bytes, profile_header* header) {
#define PX_GET_TEXT(name, offset) std::memcpy(header->name, bytes + (offset), sizeof header->name);
#define PX_GET_U8(name, offset) header->name = bytes[offset];
#define PX_GET_NUMBER(name, offset) header->name = get_le<decltype(header->name)>(bytes + (offset));
#define PX_GET_U16 PX_GET_NUMBER
#define PX_GET_U32 PX_GET_NUMBER
#define PX_GET(kind, name, size, offset) PX_GET_##kind(name, offset)
  PX_PROFILE_HEADER_FIELDS(PX_GET)
#undef PX_GET
#undef PX_GET_U32
#undef PX_GET_U16
#undef PX_GET_NUMBER
#undef PX_GET_U8
#undef PX_GET_TEXT
}

void profile_header_encode(const profile_header* header, uint8_t* bytes) {
#define PX_PUT_TEXT(name, offset) std::memcpy(bytes + (offset), header->name, sizeof header->name);
#define PX_PUT_U8(name, offset) bytes[offset] = header->name;
#define PX_PUT_NUMBER(name, offset) put_le(bytes + (offset), header->name);
#define PX_PUT_U16 PX_PUT_NUMBER
#define PX_PUT_U32 PX_PUT_NUMBER
#define PX_PUT(kind, name, size, offset) PX_PUT_##kind(name, offset)
  PX_PROFILE_HEADER_FIELDS(PX_PUT)
#undef PX_PUT
#undef PX_PUT_U32
#undef PX_PUT_U16
#undef PX_PUT_NUMBER
#undef PX_PUT_U8
#undef PX_PUT_TEXT
}

uint16_t profile_sum(const profile_header& header) {
  uint8_t bytes[kProfileHeaderSize];
  profile_header_encode(&header, bytes);
  return byte_sum(bytes, kProfileSummedBytes);
}

int16_t profile_sum_ok(const profile_header& header) { return profile_sum(header) == header.sum ? 1 : 0; }

namespace {

// The longest body a text length can give; what a file holds past it is not read.
constexpr std::size_t kBodyMaxSize = kBodyFixedSize + UINT16_MAX;
// The dictionary-list text a profile is written with: ten entries and their names.
constexpr std::size_t kListTextSize = 4096;

// A descriptor closed with its owner.
struct file_descriptor {
  int fd = -1;
  file_descriptor() = default;
  explicit file_descriptor(int d) : fd(d) {}
  file_descriptor(const file_descriptor&) = delete;
  file_descriptor& operator=(const file_descriptor&) = delete;
  ~file_descriptor() { close(); }
  // 0, or -1 when the system could not close it (a write may then be lost).
  int close() {
    int result = fd >= 0 ? zq_misc_file_close(fd) : 0;
    fd = -1;
    return result;
  }
};

using platform::read_all;
using platform::write_all;

bool has_profile_extension(const char* name) {
  const char* extension = GetExt(name);
  return extension != nullptr && equal_ignoring_case(extension + 1, "PRO");
}

bool has_magic(const uint8_t* body, std::size_t size) {
  return size >= 2 && get_le<uint16_t>(body + kBodyMagicOffset) == kProfileMagic;
}

// A body with the magic holds the settings block whole; one without it is no profile
// body. The stored text length is not needed: the text part is read up to its NULs, and
// the buffer it lies in ends in one.
bool body_is_short(const uint8_t* body, std::size_t size) {
  return has_magic(body, size) && size < kBodyTextOffset;
}

// Paths compared as stored: ASCII letters without regard to case, "/" and "\" alike.
bool same_path_text(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    bool both_separators = (a[i] == '/' || a[i] == '\\') && (b[i] == '/' || b[i] == '\\');
    if (!both_separators && toupper(byte_of(a[i])) != toupper(byte_of(b[i]))) return false;
  }
  return true;
}

// The path up to and with the separator before its file name.
std::string_view directory_of(const char* path) {
  return std::string_view(path, static_cast<std::size_t>(GetFileName(path) - path));
}

// A name moved into the directory, its file name kept; an empty name stays empty.
template <std::size_t N>
void move_into(char (&field)[N], const std::string& directory) {
  if (field[0] == '\0') return;
  const std::string moved = directory + GetFileName(static_cast<const char*>(field));
  copy_cut(field, moved.c_str());
}

bool within(int value, int low, int high) { return value >= low && value <= high; }

// The text part of a body whose buffer ends in a NUL: the dictionary-list text and the
// text after its NUL (empty when the body ends there).
struct stored_text {
  const char* list;
  std::size_t list_length;
  const char* pending;
};

stored_text text_part(const uint8_t* body, std::size_t size) {
  const char* list = reinterpret_cast<const char*>(body + kBodyTextOffset);
  const std::size_t length = std::strlen(list);
  const std::size_t after = kBodyTextOffset + length + 1;
  return {list, length, after < size ? reinterpret_cast<const char*>(body + after) : ""};
}

// The pair the list was written with when the list holds one of the letters a pair begins
// with there; else the run's pair.
void list_pair(const stored_text& text, const char* current, char (&pair)[5]) {
  constexpr std::size_t at = kBodyPairOffset - kBodyTextOffset;
  const unsigned char first = text.list_length > at ? byte_at(text.list, at) : 0;
  const bool stored = first == 'R' || first == 'E' || first == 'D' || first == 'F' || first == 'P';
  copy_cut(pair, sizeof pair, stored ? text.list + at : current, 4);
}

// The entries of the list, or none when the list ends before them.
const char* list_entries(const stored_text& text) {
  constexpr std::size_t at = kBodyEntriesOffset - kBodyTextOffset;
  return text.list_length >= at ? text.list + at : "";
}

// A log name after the profile: its file name with the log's extension, in upper case.
template <std::size_t N>
void name_after(char (&log)[N], const char* profile_file) {
  const char* extension = GetExt(static_cast<const char*>(log));
  char name[N];
  SetExt(name, sizeof name, profile_file, extension != nullptr ? extension : "");
  stroemupr(name);
  copy_cut(log, name);
}

// The profile's directory and the first four characters of its name, the pair and ".DIC";
// the directory is left as it is spelt, since case tells names apart here.
std::string dictionary_name_after(const char* profile_name, const char* pair) {
  const std::string_view file = GetFileName(profile_name);
  const std::size_t dot = file.rfind('.');
  std::string base(file.substr(0, dot < 4 ? dot : 4));
  char name[kPathSize];
  SetExt(name, sizeof name, (base + pair).c_str(), ".dic");
  stroemupr(name);
  return std::string(directory_of(profile_name)) + name;
}

}  // namespace

// Reading ------------------------------------------------------------------------------------

// The profile's path is the name while it is read, and again the run's own when it
// cannot be read.
int16_t profile_store::LoadProfileIfNamed(const char* name) {
  if (name == nullptr || !has_profile_extension(name)) return 0;
  // The whole field is kept, so that a profile that cannot be read leaves every byte of
  // the block as it was.
  char run_path[sizeof settings_.profile_path];
  std::memcpy(run_path, settings_.profile_path, sizeof run_path);
  copy_cut(settings_.profile_path, name);
  const int16_t result = ReadProfile(settings_.profile_path);
  if (result != 0) {
    std::memcpy(settings_.profile_path, run_path, sizeof run_path);
    return result;
  }
  dictionaries_.LoadDictionaryList(nullptr, 1);
  dictionaries_.set_dictionary_list_given(1);
  dictionaries_.LoadWordLists();
  return 0;
}

int16_t profile_store::LoadCurrentProfile() { return LoadProfileIfNamed(settings_.profile_path); }

void profile_store::ReleaseProfileBody() {
  state_.body.reset();
  state_.body_size = 0;
}

int16_t profile_store::ProfileFailed(int16_t error) {
  ReleaseProfileBody();
  state_.file_error = error;
  return error;
}

// Nothing is taken from the file before all of it that is read has been checked, so a
// profile that cannot be read leaves the settings, the names and the banner as they were.
int16_t profile_store::ReadProfile(const char* name) {
  // The name may lie in the settings, which the profile replaces.
  const std::string path = name != nullptr ? name : "";
  state_.file_error = 0;
  ReleaseProfileBody();
  file_descriptor file(zq_misc_file_open_regular(path.c_str()));
  platform::file_status status{};
  if (file.fd < 0 || !platform::stat_descriptor(file.fd, &status)) return ProfileFailed(kProfileErrFile);
  profile_header header{};
  if (int16_t error = ReadProfileHeader(file.fd, header); error != 0) return ProfileFailed(error);
  if (path.find('.') == std::string::npos) {
    TakeHeaderNames(header);
    return 0;
  }
  if (int16_t error = ReadProfileBody(file.fd, status.size); error != 0) return ProfileFailed(error);
  TakeHeaderNames(header);
  const bool applies = has_magic(state_.body.get(), state_.body_size);
  ApplyProfile();
  if (applies) DeriveLogNames(path.c_str());
  ReleaseProfileBody();
  return 0;
}

int16_t profile_store::ReadProfileHeader(int fd, profile_header& header) {
  uint8_t bytes[kProfileHeaderSize];
  if (read_all(fd, bytes, sizeof bytes) != sizeof bytes) return kProfileErrHeader;
  if (std::memcmp(bytes, kProfileSignature, kProfileSignatureLength) != 0) return kProfileErrHeader;
  profile_header_decode(bytes, &header);
  return header.version == kProfileVersion ? 0 : kProfileErrVersion;
}

// The section names always; the stamp, the mode and the banner only from the first
// profile read.
void profile_store::TakeHeaderNames(const profile_header& header) {
  state_.header = header;
  copy_cut(state_.section_name, sizeof state_.section_name, header.section_name, sizeof header.section_name);
  copy_cut(state_.section_name2, sizeof state_.section_name2, header.section_name2,
           sizeof header.section_name2);
  if (profile_stamp != 0) return;
  profile_stamp = header.stamp;
  profile_mode = header.mode;
  copy_cut(banner_text, kBannerTextSize, header.banner, sizeof header.banner);
}

// The body is read whole into a buffer with a NUL after it; what lies past the longest
// body a text length can give is not read.
int16_t profile_store::ReadProfileBody(int fd, int64_t file_length) {
  if (file_length <= kProfileHeaderSize) return kProfileErrHeader;
  const auto length = static_cast<uint64_t>(file_length - kProfileHeaderSize);
  const std::size_t size = length < kBodyMaxSize ? static_cast<std::size_t>(length) : kBodyMaxSize;
  std::unique_ptr<uint8_t[]> body = make_owned_array<uint8_t>(size + 1);
  if (!body) return kProfileErrMemory;
  if (read_all(fd, body.get(), size) != size) return kProfileErrHeader;
  if (body_is_short(body.get(), size)) return kProfileErrHeader;
  state_.body = std::move(body);
  state_.body_size = size;
  return 0;
}

void profile_store::ApplyProfile() {
  const uint8_t* body = state_.body.get();
  if (body != nullptr && has_magic(body, state_.body_size) && !body_is_short(body, state_.body_size)) {
    engine_settings stored{};
    settings_from_bytes(body + kBodyBlockOffset, stored);
    stored.open_flag3 = 0;
    const bool moved = ProfileMoved(stored.profile_path);
    const std::string kept_path = settings_.profile_path;
    const std::string directory = settings_.program_dir;
    const engine_settings before = settings_;
    settings_ = stored;
    KeepRunOwnValues(before);
    HoldCounters();
    if (moved) RelocateProfile(kept_path, directory);
    channel_.set_input_offset(get_le<int32_t>(body + kBodyInputOffsetOffset));
    state_.log_names_derived = false;
    host_.LinkSettings();
    settings_.spare_long2 = 0;
    RestoreDictionaryList();
    RestorePendingText();
  }
  copy_cut(start_pair_, sizeof start_pair_, settings_.language_pair, 4);
}

// Moved: the stored path names a file of the same name in another directory.
bool profile_store::ProfileMoved(const char* stored_path) const {
  const char* current = settings_.profile_path;
  if (!same_path_text(GetFileName(current), GetFileName(stored_path))) return false;
  return !same_path_text(directory_of(current), directory_of(stored_path));
}

void profile_store::RelocateProfile(const std::string& kept_path, const std::string& directory) {
  host_.StartupPaths(program_path_);
  copy_cut(settings_.profile_path, kept_path.c_str());
  move_into(settings_.profile_dictionary_name, directory);
  move_into(settings_.aux_file_name, directory);
}

// How this process was started and the times of its own run stay; the line settings
// stay within what the switches accept and the buffers were made for. The directory the
// run started in is this run's own: the one a profile stored belongs to the run that
// wrote it, and the engine goes back to the start directory when it ends.
void profile_store::KeepRunOwnValues(const engine_settings& before) {
  settings_.front_end_kind = before.front_end_kind;
  std::memcpy(settings_.start_dir, before.start_dir, sizeof settings_.start_dir);
  settings_.run_state = before.run_state;
  settings_.start_time = before.start_time;
  settings_.mark_time = before.mark_time;
  int longest = kMaxLineLength + 1;
  const std::size_t slot_size = pipeline_.lines().slot_size;
  if (slot_size != 0 && slot_size < static_cast<std::size_t>(longest)) longest = static_cast<int>(slot_size);
  if (!within(settings_.max_lines, kMinLines, kMaxLinesLimit)) settings_.max_lines = before.max_lines;
  if (!within(settings_.line_buffer_size, kMinLineLength + 1, longest)) {
    settings_.line_buffer_size = before.line_buffer_size;
  }
  if (!within(settings_.line_width, kMinLineWidth, kMaxLineWidth)) settings_.line_width = before.line_width;
}

// The run counters a profile stores go on counting from there: none is negative, and no
// more words are unknown than were counted.
void profile_store::HoldCounters() {
  for (int32_t* counter :
       {&settings_.line_count, &settings_.char_count, &settings_.output_line_count, &settings_.word_count,
        &settings_.sentence_count, &settings_.unknown_count, &settings_.marked_sentence_count}) {
    if (*counter < 0) *counter = 0;
  }
  if (settings_.unknown_count > settings_.word_count) settings_.unknown_count = settings_.word_count;
}

void profile_store::RestoreDictionaryList() {
  const stored_text text = text_part(state_.body.get(), state_.body_size);
  char pair[5];
  list_pair(text, settings_.language_pair, pair);
  dictionaries_.set_dictionary_entry_count(0);
  dictionaries_.SetDictionaryList(pair, list_entries(text));
  dictionaries_.ClearQueues();
}

void profile_store::RestorePendingText() {
  char* line = channel_.line_buffer();
  if (settings_.pending_text_mode == 0 || line == nullptr) return;
  const stored_text text = text_part(state_.body.get(), state_.body_size);
  copy_cut(line, kLineBufferSize, text.pending);
}

// A name without the extension PRO names no profile: the names stay as they are.
void profile_store::DeriveLogNames(const char* name) {
  if (name == nullptr || !has_profile_extension(name)) return;
  // The name may lie in the settings that are written here.
  const std::string profile_name = name;
  const char* file = GetFileName(profile_name.c_str());
  name_after(settings_.unknown_log_name, file);
  name_after(settings_.unknown_log2_name, file);
  if (settings_.profile_dictionary_name[0] == '\0') {
    copy_cut(settings_.profile_dictionary_name,
             dictionary_name_after(profile_name.c_str(), settings_.language_pair).c_str());
  }
  state_.log_names_derived = true;
}

// Writing ------------------------------------------------------------------------------------

int16_t profile_store::SaveSettings(int16_t mode) {
  host_.LinkSettings();
  DeriveLogNames(settings_.profile_path);
  if (mode != 0) settings_.save_options = mode;
  return SaveProfileAs(mode, settings_.profile_path, settings_.output_name);
}

int16_t profile_store::SaveProfileAs(int16_t mode, const char* path, const char* output_name) {
  if (settings_.save_options == 0) return 0;
  const bool named = path != nullptr && has_profile_extension(path);
  if (settings_.save_options != 1 && !named) return 0;
  char target[kPathSize];
  copy_cut(target, path);
  if (!named) ProfileNameFromOutput(output_name, target, "PRO");
  return WriteProfile(mode, 0, target);
}

char* profile_store::ProfileNameFromOutput(const char* source, char* path, const char* extension) {
  const char* has = GetExt(static_cast<const char*>(path));
  if (has == nullptr || !equal_ignoring_case(has + 1, extension)) {
    if (source == nullptr || std::strcmp(source, "UNTITLED") == 0 || std::strcmp(source, "*.*") == 0) {
      source = "UNTITLED.OUT";
    }
    SetExt(path, kPathSize, source, (std::string(".") + extension).c_str());
  }
  stroemupr(GetFileName(path));
  return path;
}

void profile_store::FillProfileHeader(profile_header& header, int16_t mode, uint32_t stamp) {
  header = {};
  copy_cut(header.signature, sizeof header.signature, kProfileSignature);
  copy_cut(header.section_name, sizeof header.section_name, state_.section_name);
  copy_cut(header.section_name2, sizeof header.section_name2, state_.section_name2);
  header.end_mark = kProfileEndMark;
  header.mode = static_cast<uint8_t>(mode);
  header.version = kProfileVersion;
  header.stamp = stamp;
  copy_cut(header.banner, sizeof header.banner, banner_text);
  header.banner_end = 0;
  header.sum = profile_sum(header);
  header.file_length = 0;
}

void profile_store::FillProfileBody(int16_t mode, uint16_t text_length, const char* list_text) {
  uint8_t* body = state_.body.get();
  const std::size_t room = state_.body_size - kBodyFixedSize;
  settings_to_bytes(settings_, body + kBodyBlockOffset);
  put_le<uint16_t>(body + kBodyTextLengthOffset, text_length);
  char* text = reinterpret_cast<char*>(body + kBodyTextOffset);
  copy_cut(text, room, list_text);
  const std::size_t after = std::strlen(text) + 1;
  const char* line = channel_.line_buffer();
  if (settings_.pending_text_mode != 0 && mode != 0 && line != nullptr && after < room) {
    put_le<int32_t>(body + kBodyInputOffsetOffset, channel_.input_offset());
    copy_cut(text + after, room - after, line);
  }
  put_le<uint16_t>(body + kBodyMagicOffset, kProfileMagic);
}

int16_t profile_store::WriteProfile(int16_t mode, uint32_t stamp, const char* path) {
  state_.file_error = 0;
  ReleaseProfileBody();
  file_descriptor file(zq_misc_file_create(path));
  if (file.fd < 0) return ProfileFailed(kProfileErrFile);
  profile_header& header = state_.header;
  FillProfileHeader(header, mode, stamp);
  uint8_t bytes[kProfileHeaderSize];
  profile_header_encode(&header, bytes);
  if (!write_all(file.fd, bytes, sizeof bytes)) return ProfileFailed(kProfileErrFile);
  if (int16_t error = WriteProfileBody(file.fd, mode); error != 0) return ProfileFailed(error);
  header.file_length = static_cast<uint32_t>(kProfileHeaderSize + state_.body_size);
  ReleaseProfileBody();
  profile_header_encode(&header, bytes);
  bool written = zq_misc_file_lseek(file.fd, 0, SEEK_SET) == 0 && write_all(file.fd, bytes, sizeof bytes);
  if (file.close() != 0) written = false;
  return written ? 0 : ProfileFailed(kProfileErrFile);
}

// The body made fresh for the text it carries, so that it always holds what is written.
int16_t profile_store::WriteProfileBody(int fd, int16_t mode) {
  char list[kListTextSize] = {};
  dictionaries_.DictionaryListText(list, sizeof list);
  std::size_t text_length = std::strlen(list) + 1;
  if (settings_.pending_text_mode != 0) {
    const char* line = channel_.line_buffer();
    text_length += (line != nullptr ? std::strlen(line) : 0) + 1;
  }
  const std::size_t size = text_length + kBodyFixedSize;
  state_.body = make_owned_array<uint8_t>(size + 1);
  if (!state_.body) return kProfileErrMemory;
  state_.body_size = size;
  FillProfileBody(mode, static_cast<uint16_t>(text_length), list);
  return write_all(fd, state_.body.get(), size) ? 0 : kProfileErrFile;
}

}  // namespace pexora
