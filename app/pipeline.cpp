// The sentence pipeline between the input loops and the engine.
#include "app/application.h"

namespace pexora {

// Lines go back out unchanged until sentences are split and translated.
int16_t CEngine::ProcessLine(char* line, int16_t /*length*/, int16_t /*mode*/) {
  PutText(line);
  return 2;
}

void CEngine::ResetPipeline() {
  item_count = 0;
  flushed_count = 0;
  rest_pending = 0;
  in_block = 0;
  span_open = 0;
  block_xliterate = settings.la_flag;
}

int16_t CEngine::JoinSentence(int16_t /*mode*/, int16_t /*count*/, char /*kind*/) { return 2; }

}  // namespace pexora
