// The generator: the base with the per-sentence driver that works in place on the
// sentence queue, and the English generator of the engine object.
#pragma once
#include <cstdint>

#include "kernel/queue.h"

namespace pexora {

class CEngine;
struct engine_settings;
struct dic_system;

class CGener {
 public:
  // language is the target-language code; null gives an empty code.
  explicit CGener(const char* language);
  virtual ~CGener();
  CGener(const CGener&) = delete;
  CGener& operator=(const CGener&) = delete;

  // Binds to the application object; the result is opened (0 for a null object).
  virtual int16_t OpenGener(CEngine* engine);
  virtual void CloseGener();
  // Once per sentence: the translation choice, then the target forms and the drop of
  // the deleted words.
  virtual void Generate(int16_t mode);
  virtual void Finish();

  CEngine* engine;
  engine_settings* settings;
  struct dic_system* dic_system;
  int16_t opened;
  QUE* que;
  char lang[5];
  int16_t mode;  // the mode of the last Generate
};

class CEnGener : public CGener {
 public:
  CEnGener();
};

}  // namespace pexora
