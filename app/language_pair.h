// The halves of the language pair told by their codes: whether the pair's source, its
// target or the working pair's source is the language of a code.
#pragma once
#include <cstdint>

#include "kernel/settings.h"

namespace pexora {

// The half's first byte when the code is the whole half, 1 when the code is "RU", "EN" or
// "DE" and the half begins with it, else 0; ASCII case does not count.
int16_t source_language_is(const engine_settings& settings, const char* code);
int16_t target_language_is(const engine_settings& settings, const char* code);
int16_t working_source_is(const engine_settings& settings, const char* code);

}  // namespace pexora
