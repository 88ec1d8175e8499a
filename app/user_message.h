// Messages to the user on standard error, the names in them as they were given.
#pragma once
#include "kernel/support.h"
#include "platform/platform.h"

namespace pexora {

inline void show_message(const char* text) {
  platform::output_page_scope as_given(platform::console_page::none);
  msg_box(text);
}

}  // namespace pexora
