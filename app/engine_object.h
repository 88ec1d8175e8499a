// The one engine object of the process, from engine creation to engine destruction.
#pragma once
#include <memory>

namespace pexora {

class CDeEnEngine;

extern std::unique_ptr<CDeEnEngine> engine_object;

}  // namespace pexora
