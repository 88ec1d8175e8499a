// The engine registry: handles of the application objects, the handle-bit table and the
// kernel globals through which kernel code reaches the one application object.
#pragma once
#include <cstdint>

namespace pexora {

struct app_state;
struct engine_settings;
struct dic_system;

struct engine_slot {
  app_state* engine;
  uint8_t kind;
  uint8_t in_use;
};

// 256 bytes of flag bits; an index whose byte has a bit of a mask is taken for that mask.
class CHandlerTable {
 public:
  CHandlerTable();
  int16_t GetNew(uint8_t mask);
  void Free(uint8_t mask, int16_t index);
  uint8_t Get(int index) const { return bits_[index & 0xFF]; }

 private:
  uint8_t bits_[256];
};

extern CHandlerTable handler_table;
extern engine_slot* engine_slots;
extern app_state* kernel_engine;
extern engine_settings* kernel_settings;
extern dic_system* kernel_dic_system;

int16_t zq_data_init(int16_t n);
void zq_data_free();
int16_t GetNewEngineHandler();
int16_t SetZQEngine(app_state* engine, int16_t kind);
app_state* ZQEngine(int16_t handle);
void FreeEngineHandler(int16_t handle);
int16_t GetNewHandler(uint8_t mask);
void FreeHandler(uint8_t mask, int16_t index);

int16_t zq_comm_init_kernel(app_state* engine);
void zq_comm_free_kernel();
int16_t zq_wrds_set_max_words(int16_t n);
int16_t zq_wrds_get_max_words();

}  // namespace pexora
