// The generator: the base with the per-sentence driver that works in place on the
// sentence queue, and the English generator of the engine object.
#pragma once
#include <cstdint>

#include "engine/engine_binding.h"
#include "kernel/queue.h"

namespace pexora {

struct app_state;
struct engine_settings;
struct dic_system;

class CGener : public virtual engine_binding {
 public:
  // language is the target-language code; null gives an empty code.
  explicit CGener(const char* language);
  virtual ~CGener();
  CGener(const CGener&) = delete;
  CGener& operator=(const CGener&) = delete;

  // Binds to the application object; the result is opened (0 for a null object).
  virtual int16_t OpenGener(app_state* engine);
  virtual void CloseGener();
  // Once per sentence: the translation choice, then the target forms and the drop of
  // the deleted words.
  virtual void Generate(int16_t mode);
  virtual void Finish();

  int16_t opened;
  char lang[5];
  int16_t mode;  // the mode of the last Generate
};

class CEnGener : public CGener {
 public:
  CEnGener();
};

}  // namespace pexora
