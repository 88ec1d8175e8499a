// The program's entry: one application object from the command line, opened, run over
// the input and shut down; the run's result is the exit code.
#include <cstdio>

#include "app/application.h"
#include "kernel/messages.h"
#include "kernel/registry.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  using namespace pexora;
  platform::make_standard_descriptors_valid();
  platform::use_terminal_encoding();
  zq_data_init(2);
  std::unique_ptr<CEngine> engine = make_owned<CEngine>(argc, argv);
  if (!engine) {
    std::fputs(name_table[35], stderr);
    zq_data_free();
    return 1;
  }
  if (engine->Open(2, 0, 0, 0, 0, 0, 0) == -1) {
    if (engine->command_line_result == 0 && !engine->start_fault_reported) std::fputs(name_table[35], stderr);
    // A partly configured object releases what it holds: every release checks its pointer.
    engine->Shutdown();
    engine.reset();
    zq_data_free();
    return 1;
  }
  int16_t result = 0;
  if (!help_requested) result = engine->Run(engine->settings.input_name, engine->settings.output_name);
  engine->Shutdown();
  engine.reset();
  zq_data_free();
  return result;
}
