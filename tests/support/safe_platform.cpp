// Every test starts with the console key and the picture program replaced, so no test
// can wait for a key or start a real viewer; tests of the platform layer itself reset
// the replacement first.
#include <gtest/gtest.h>

#include "platform/platform.h"

namespace pexora::testing_support {
namespace {

int no_key() { return -1; }
void no_picture(std::string_view) {}

class SafePlatform : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    platform::set_hooks({no_key, no_picture, nullptr});
  }
};

const bool installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new SafePlatform);
  return true;
}();

}  // namespace
}  // namespace pexora::testing_support
