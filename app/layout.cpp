// Layout keeping: a translation spread over as many lines as its source had.
#include "app/application.h"

namespace pexora {

// No items hold a laid-out translation yet: the translation is written as one text.
int16_t CEngine::KeepLayout(char* /*text*/, const char* /*end_text*/, int16_t /*count*/) { return 0; }

}  // namespace pexora
