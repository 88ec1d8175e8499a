// A test fixture for the parsers: an application object with a parser of class P opened
// against it; sentences are built by hand in its sentence queue.
#pragma once
#include <gtest/gtest.h>

#include "app/application.h"
#include "kernel/queue.h"
#include "kernel/word_record.h"

namespace pexora::testing_support {

template <class P>
class OpenedParser : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.ClearSettings();
    engine.SetDefaults();
    ASSERT_EQ(parser.OpenParser(&engine), 1);
  }
  void TearDown() override {
    parser.CloseParser();
    clrtrans(q());
  }

 public:
  QUE* q() { return &engine.sentence_queue; }

  char program[8] = "pexora";
  char* args[2] = {program, nullptr};
  CEngine engine{1, args};
  P parser;
};

}  // namespace pexora::testing_support
