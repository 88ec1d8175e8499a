// Recoding of whole lines between the internal code set and the chosen code sets.
#include <cstring>

#include "app/application.h"

namespace pexora {

namespace {
char* copy_through(const char* text, char* buffer) {
  if (buffer != text) std::memmove(buffer, text, std::strlen(text) + 1);
  return buffer;
}
}  // namespace

char* CEngine::RecodeInput(const char* text, char* buffer) { return copy_through(text, buffer); }
char* CEngine::RecodeOutput(const char* text, char* buffer) { return copy_through(text, buffer); }
char* CEngine::RecodeTarget(const char* text, char* buffer) { return copy_through(text, buffer); }
char* CEngine::RecodeMessage(const char* text, char* buffer) { return copy_through(text, buffer); }
char* CEngine::ToLatin(const char* text, char* buffer) { return copy_through(text, buffer); }

}  // namespace pexora
