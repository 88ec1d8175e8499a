// Grammar records: the feature bits of one language side of a word, parsed from the
// bracketed grammar codes of a dictionary article.
#pragma once
#include <cstdint>

namespace pexora {

struct gram_rec {
  uint32_t marks;
  uint32_t form;
  uint32_t feat2;
  uint32_t feat3;
  uint32_t feat4;
  uint32_t govern;
  uint32_t paradigm;
  uint32_t feat7;
  uint32_t letter;
  uint32_t amp;
};

}  // namespace pexora
