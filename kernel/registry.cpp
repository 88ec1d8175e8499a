// The engine registry and the kernel globals.
#include "kernel/registry.h"

#include <cstring>

#include "kernel/app_state.h"
#include "kernel/owners.h"

namespace pexora {

namespace {
// Entries in the block behind engine_slots; 0 while there is no table, so a handle test against it
// then fails for handle 0 too.
int16_t engine_slot_count = 0;
int16_t max_words = 512;
// The table that engine_slots shows.
owned_block<engine_slot> slot_table;
}  // namespace

CHandlerTable handler_table;
engine_slot* engine_slots = nullptr;
app_state* kernel_engine = nullptr;
engine_settings* kernel_settings = nullptr;
dic_system* kernel_dic_system = nullptr;

CHandlerTable::CHandlerTable() { std::memset(bits_, 0, sizeof bits_); }

// Takes the lowest index whose byte shares no bit with the mask, then sets all the mask's bits
// there; -1 when none of the 256 is left. One shared bit blocks an index: with mask 3, a byte of 1
// is passed over.
int16_t CHandlerTable::GetNew(uint8_t mask) {
  for (int i = 0; i < 256; ++i) {
    if ((bits_[i] & mask) == 0) {
      bits_[i] = static_cast<uint8_t>(bits_[i] | mask);
      return static_cast<int16_t>(i);
    }
  }
  return -1;
}

// Clears the mask's bits alone, so another mask that holds the same index keeps it. The range test
// also lets the -1 of a failed GetNew pass without effect.
void CHandlerTable::Free(uint8_t mask, int16_t index) {
  if (index < 0 || index > 255) return;
  bits_[index] = static_cast<uint8_t>(bits_[index] & ~mask);
}

// Allocates only while there is no table: a later call keeps the present table and its size,
// whatever n is, and returns 1.
int16_t zq_data_init(int16_t n) {
  if (engine_slots == nullptr && n > 0) {
    slot_table = alloc_zeroed<engine_slot>(static_cast<std::size_t>(n));
    engine_slots = slot_table.get();
    if (engine_slots != nullptr) engine_slot_count = n;
  }
  return engine_slots != nullptr ? 1 : 0;
}

void zq_data_free() {
  slot_table.reset();
  engine_slots = nullptr;
  engine_slot_count = 0;
}

int16_t GetNewEngineHandler() {
  if (engine_slots == nullptr && zq_data_init(2) == 0) return -1;
  return handler_table.GetNew(1);
}

// The registry fills only slots 0 and 1; the table always has at least two.
int16_t SetZQEngine(app_state* engine, int16_t kind) {
  if (engine == nullptr) return -1;
  int16_t h = GetNewEngineHandler();
  if ((h == 0 || h == 1) && h < engine_slot_count) {
    engine_slots[h] = {engine, static_cast<uint8_t>(kind), 1};
  }
  return h;
}

app_state* ZQEngine(int16_t handle) {
  // The unsigned view turns -1 into 65535, so the upper bound tests reject negative handles as
  // well.
  auto h = static_cast<uint16_t>(handle);
  if (engine_slots == nullptr || h >= 2 || h >= engine_slot_count) return nullptr;
  return engine_slots[h].in_use == 1 ? engine_slots[h].engine : nullptr;
}

void FreeEngineHandler(int16_t handle) {
  if (engine_slots == nullptr || (handle != 0 && handle != 1) || handle >= engine_slot_count) return;
  engine_slots[handle] = {nullptr, 0, 0};
  handler_table.Free(1, handle);
}

int16_t GetNewHandler(uint8_t mask) { return handler_table.GetNew(mask); }

void FreeHandler(uint8_t mask, int16_t index) { handler_table.Free(mask, index); }

// Copies both pointers as they stand at the call; a later change of the engine's members does not
// reach the globals until the next call. A null engine leaves them untouched.
int16_t zq_comm_init_kernel(app_state* engine) {
  if (engine == nullptr) return 0;
  kernel_engine = engine;
  kernel_settings = engine->settings_ptr;
  kernel_dic_system = engine->dic_system;
  return 1;
}

// The globals keep their values: kernel code may still look at them while shutting down.
void zq_comm_free_kernel() {}

int16_t zq_wrds_set_max_words(int16_t n) {
  max_words = n;
  return n;
}

int16_t zq_wrds_get_max_words() { return max_words; }

}  // namespace pexora
