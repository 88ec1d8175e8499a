// The two semantic label tables the application keeps for the lower layers: the run's
// table, from engine creation to destruction, and the sentence's, emptied before each
// sentence. The lower layers reach them through the application's shared state.
#pragma once
#include <cstdint>
#include <memory>

#include "kernel/labels.h"
#include "kernel/settings.h"

namespace pexora {

class label_store {
 public:
  label_store(lab_entry* (&tables)[2], int32_t (&counts)[2], engine_settings& settings)
      : tables_(tables), counts_(counts), settings_(settings) {}

  // Table index (0 or 1) made anew, empty, when labels are used (none when not); 0 when
  // memory is short or the index is neither.
  int16_t Alloc(int16_t index);
  void Free();
  int16_t Count(int16_t index) const;

 private:
  lab_entry* (&tables_)[2];
  int32_t (&counts_)[2];
  engine_settings& settings_;
  std::unique_ptr<lab_entry[]> owned_[2];
};

}  // namespace pexora
