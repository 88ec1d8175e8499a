// The German-side finder.
#include "engine/de_finder.h"

namespace pexora {

CDeFinder::CDeFinder() : CFinder("DE") {}

// Opens the base finder and loads nothing of its own.
int16_t CDeFinder::OpenFinder(CEngine* app) { return CFinder::OpenFinder(app); }

}  // namespace pexora
