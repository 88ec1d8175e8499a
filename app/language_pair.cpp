// The halves of the language pair told by their codes.
#include "app/language_pair.h"

#include "kernel/language.h"

namespace pexora {

namespace {

bool same_ignoring_case(const char* a, const char* b) { return stroemicmp(a, b) == 0; }

bool is_language_code(const char* code) {
  return same_ignoring_case(code, "RU") || same_ignoring_case(code, "EN") || same_ignoring_case(code, "DE");
}

int16_t half_is(const char* half, const char* code) {
  if (code == nullptr || code[0] == '\0') return 0;
  if (same_ignoring_case(code, half)) return static_cast<unsigned char>(half[0]);
  if (!is_language_code(code)) return 0;
  char two[3] = {half[0], half[0] != '\0' ? half[1] : '\0', '\0'};
  return same_ignoring_case(two, code) ? 1 : 0;
}

}  // namespace

int16_t source_language_is(const engine_settings& settings, const char* code) {
  return half_is(settings.language_pair, code);
}

int16_t target_language_is(const engine_settings& settings, const char* code) {
  if (code == nullptr || code[0] == '\0' || code[1] == '\0') return 0;
  return half_is(settings.language_pair + 2, code);
}

int16_t working_source_is(const engine_settings& settings, const char* code) {
  return half_is(settings.working_pair, code);
}

}  // namespace pexora
