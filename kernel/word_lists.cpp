// Word-list classes.
#include "kernel/word_lists.h"

namespace pexora {

int16_t CListFile::Load(const char* /*name*/, const char* /*directory*/) { return 195; }

int16_t CFindBuffer::Load(const char* /*name*/) { return 195; }

}  // namespace pexora
