// The engine registry: handles, slots and the handle-bit table.
#include <gtest/gtest.h>

#include "app/application.h"
#include "kernel/registry.h"

namespace pexora {
namespace {

TEST(Registry, TwoSlotsThenAHandleWithNoSlot) {
  zq_data_init(2);
  auto* a = reinterpret_cast<CEngine*>(0x1000);
  auto* b = reinterpret_cast<CEngine*>(0x2000);
  auto* c = reinterpret_cast<CEngine*>(0x3000);
  EXPECT_EQ(SetZQEngine(nullptr, 2), -1);
  EXPECT_EQ(SetZQEngine(a, 2), 0);
  EXPECT_EQ(SetZQEngine(b, 1), 1);
  EXPECT_EQ(SetZQEngine(c, 2), 2);
  EXPECT_EQ(ZQEngine(0), a);
  EXPECT_EQ(ZQEngine(1), b);
  EXPECT_EQ(ZQEngine(2), nullptr);
  EXPECT_EQ(ZQEngine(-1), nullptr);
  FreeEngineHandler(2);  // no slot: entry 2 keeps its bit
  EXPECT_EQ(handler_table.Get(2) & 1, 1);
  FreeHandler(1, 2);
  FreeEngineHandler(0);
  EXPECT_EQ(ZQEngine(0), nullptr);
  EXPECT_EQ(handler_table.Get(0) & 1, 0);
  EXPECT_EQ(SetZQEngine(c, 2), 0);  // the freed handle is taken again
  FreeEngineHandler(0);
  FreeEngineHandler(1);
  zq_data_free();
  EXPECT_EQ(engine_slots, nullptr);
}

TEST(Registry, HandleBitsPerMask) {
  // Bit 1 of the low entries is taken by the engine registry; mask 3 skips any entry that
  // has bit 1 or bit 2.
  int16_t first = GetNewHandler(1);
  int16_t second = GetNewHandler(2);
  int16_t both = GetNewHandler(3);
  EXPECT_EQ(first, second);
  EXPECT_EQ(both, first + 1);
  FreeHandler(1, first);
  FreeHandler(2, second);
  FreeHandler(3, both);
  FreeHandler(3, -1);   // out of range: nothing
  FreeHandler(3, 256);  // out of range: nothing
  EXPECT_EQ(GetNewHandler(3), first);
  FreeHandler(3, first);
}

TEST(Registry, MaxWords) {
  EXPECT_EQ(zq_wrds_get_max_words(), 512);
  EXPECT_EQ(zq_wrds_set_max_words(100), 100);
  EXPECT_EQ(zq_wrds_get_max_words(), 100);
  zq_wrds_set_max_words(512);
}

}  // namespace
}  // namespace pexora
