// The German-side finder of the engine object: endings, prefixes, participles and
// unknown words of the German source.
#pragma once
#include <cstdint>

#include "engine/finder.h"

namespace pexora {

class CDeFinder : public CFinder {
 public:
  CDeFinder();
  int16_t OpenFinder(CEngine* engine) override;
};

}  // namespace pexora
