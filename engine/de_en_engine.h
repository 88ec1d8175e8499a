// The translation engine object: one per process, opened with the application object.
#pragma once
#include <cstdint>

namespace pexora {

class CEngine;

class CDeEnEngine {
 public:
  CDeEnEngine() = default;
  virtual ~CDeEnEngine() = default;
  int16_t OpenEngine(CEngine* engine);
  void CloseEngine();

  int16_t opened = 0;
  CEngine* engine = nullptr;
};

}  // namespace pexora
