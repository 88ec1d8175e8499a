// Command line and option lines.
#include "app/application.h"

namespace pexora {

// Plain names are the input and then the output name; switches and option files arrive
// with the command-line interpreter.
int16_t CEngine::DoCommandLine() {
  int names = 0;
  for (int i = 1; i < argc; ++i) {
    const char* item = argv[i];
    if (item == nullptr || (item[0] == '-' && item[1] != '\0')) continue;
    if (names == 0) SetInputNameLinked(item);
    if (names == 1) SetOutputNameLinked(item);
    ++names;
  }
  return 0;
}

int16_t CEngine::DoSwitch(const char* /*item*/) { return 0; }

void CEngine::PrintHelpFile(const char* /*path*/) {}

}  // namespace pexora
