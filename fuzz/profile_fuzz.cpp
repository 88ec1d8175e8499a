// Fuzz target: the binary profile reader. The input is the file's bytes, read as a profile
// named on the command line would be; afterwards every text field of the settings block
// must end within its field, and the process-wide values a first profile sets are put back
// for the next input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/application.h"
#include "app/profile.h"
#include "fuzz/fuzz_support.h"
#include "kernel/messages.h"
#include "kernel/settings.h"

namespace pexora {
namespace {

const std::string& profile_path() {
  static const std::string path = fuzzing::scratch_file("input.pro");
  return path;
}

// Every text field of the block holds its NUL within its size.
void check_texts(const engine_settings& s) {
#define PX_CHECK_BYTES(name, size)
#define PX_CHECK_I16(name, size)
#define PX_CHECK_TEXT(name, size) \
  if (std::memchr(s.name, 0, size) == nullptr) std::abort();
#define PX_CHECK_REF(name, size)
#define PX_CHECK_I32(name, size)
#define PX_CHECK_BYTE(name, size)
#define PX_CHECK_F32(name, size)
#define PX_CHECK_F64(name, size)
#define PX_CHECK(kind, name, size, offset, ...) PX_CHECK_##kind(name, size)
  PX_SETTINGS_FIELDS(PX_CHECK)
#undef PX_CHECK
}

}  // namespace
}  // namespace pexora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace pexora;
  if (!fuzzing::write_file(profile_path(), data, size)) return 0;
  char program[] = "pexora";
  char* args[] = {program, nullptr};
  CEngine engine(1, args);
  engine.ClearSettings();
  engine.SetDefaults();
  engine.ReadProfile(profile_path().c_str());
  check_texts(engine.settings);
  profile_stamp = 0;
  profile_mode = 0;
  banner_text[0] = '\0';
  return 0;
}
