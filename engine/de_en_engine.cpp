// The translation engine object.
#include "engine/de_en_engine.h"

namespace pexora {

int16_t CDeEnEngine::OpenEngine(CEngine* application) {
  engine = application;
  opened = 1;
  return 1;
}

void CDeEnEngine::CloseEngine() {
  opened = 0;
  engine = nullptr;
}

}  // namespace pexora
