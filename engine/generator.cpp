// The generator base and the English generator: binding and the per-sentence driver.
#include "engine/generator.h"

#include <cstring>

#include "kernel/app_state.h"

namespace pexora {

CGener::CGener(const char* code)
    : opened(0), lang{}, mode(0) {
  if (code != nullptr) std::strncpy(lang, code, sizeof(lang) - 1);
}

CGener::~CGener() = default;

int16_t CGener::OpenGener(app_state* app) {
  if (opened != 0) CloseGener();
  if (app != nullptr) {
    Bind(app);
    opened = 1;
  }
  return opened;
}

void CGener::CloseGener() { opened = 0; }

// Chooses no translation: every word keeps the text it came with.
void CGener::Generate(int16_t generate_mode) { mode = generate_mode; }

// Builds no target forms and keeps every record as it is.
void CGener::Finish() {}

CEnGener::CEnGener() : CGener("EN") {}

}  // namespace pexora
