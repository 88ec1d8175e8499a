// An application object with its settings at their defaults and nothing opened, for the
// suites that exercise single operations on the settings.
#pragma once
#include "app/application.h"
#include "app/command_line.h"

namespace pexora::testing_support {

struct settings_engine {
  settings_engine() {
    engine.ClearSettings();
    engine.SetDefaults();
    help_requested = 0;
  }
  ~settings_engine() {
    help_requested = 0;
    EndOptionScan();
  }
  settings_engine(const settings_engine&) = delete;
  settings_engine& operator=(const settings_engine&) = delete;

  char program[8] = "pexora";
  char* args[2] = {program, nullptr};
  CEngine engine{1, args};
};

}  // namespace pexora::testing_support
