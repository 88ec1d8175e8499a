// The semantic label tables of the run and of the sentence.
#include "app/label_store.h"

#include "kernel/owners.h"

namespace pexora {

int16_t label_store::Alloc(int16_t index) {
  if (index < 0 || index > 1) return 0;
  owned_[index].reset();
  tables_[index] = nullptr;
  counts_[index] = 0;
  if (index == 0) settings_.label_counter = 0;
  if (settings_.use_labels != 0) {
    owned_[index] = make_owned_array<lab_entry>(kLabelTableEntries);
    tables_[index] = owned_[index].get();
    if (tables_[index] == nullptr) return 0;
  }
  return 1;
}

void label_store::Free() {
  for (int i = 0; i < 2; ++i) {
    owned_[i].reset();
    tables_[i] = nullptr;
    counts_[i] = 0;
  }
}

int16_t label_store::Count(int16_t index) const {
  return index >= 0 && index <= 1 ? static_cast<int16_t>(counts_[index]) : 0;
}

}  // namespace pexora
