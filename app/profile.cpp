// The binary profile: an input name with the extension PRO restores the settings, the
// dictionary list and the pending text a profile stores.
#include "app/application.h"

namespace pexora {

// No profile is read yet: every input name is a plain name.
int16_t CEngine::LoadProfileIfNamed(const char* /*name*/) { return 0; }

}  // namespace pexora
