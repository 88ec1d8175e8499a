// What the engine's parts work against once opened: the application state, its settings
// block, its dictionary system and its sentence queue. The generator, the parser and the
// finder derive from it virtually, so the engine object holds one binding for all three.
#pragma once

#include "kernel/app_state.h"

namespace pexora {

struct engine_binding {
  // Points every link at app's objects; a null app clears them.
  void Bind(app_state* app) {
    engine = app;
    settings = app != nullptr ? app->settings_ptr : nullptr;
    dic_system = app != nullptr ? app->dic_system : nullptr;
    que = app != nullptr ? &app->sentence_queue : nullptr;
  }

  // None of these is owned: they belong to the application object.
  app_state* engine = nullptr;
  engine_settings* settings = nullptr;
  struct dic_system* dic_system = nullptr;
  // The sentence queue that the passes edit in place.
  QUE* que = nullptr;
};

}  // namespace pexora
