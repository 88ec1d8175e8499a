// An application object opened as the program opens it, with the given arguments after
// the program name, and shut down with the helper.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "kernel/registry.h"

namespace pexora::testing_support {

struct opened_engine {
  explicit opened_engine(std::vector<std::string> arguments) : texts(std::move(arguments)) {
    texts.insert(texts.begin(), "pexora");
    for (std::string& t : texts) args.push_back(t.data());
    args.push_back(nullptr);
    zq_data_init(2);
    engine = std::make_unique<CEngine>(static_cast<int>(texts.size()), args.data());
    handle = engine->Open(2, 0, 0, 0, 0, 0, 0);
  }
  ~opened_engine() {
    engine->Shutdown();
    engine.reset();
    zq_data_free();
  }
  opened_engine(const opened_engine&) = delete;
  opened_engine& operator=(const opened_engine&) = delete;
  std::vector<std::string> texts;
  std::vector<char*> args;
  std::unique_ptr<CEngine> engine;
  int16_t handle = -1;
};

}  // namespace pexora::testing_support
