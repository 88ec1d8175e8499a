// A fixture for the generator's tests: an application object with its defaults, both
// label tables and a dictionary system, an English generator opened with it, and small
// makers of the records a sentence queue holds after the look-up.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/generator/generator.h"
#include "kernel/dictionary_builder.h"
#include "kernel/dictionary_system.h"
#include "kernel/registry.h"
#include "kernel/text.h"
#include "kernel/word_record.h"
#include "tests/support/run_program.h"

namespace pexora::testing_support {

class generator_fixture : public ::testing::Test {
 protected:
  generator_fixture() : app(1, args) {
    app.ClearSettings();
    app.SetDefaults();
    app.AllocLabelTables(0);
    app.AllocLabelTables(1);
    saved_kernel_engine = kernel_engine;
    kernel_engine = &app;
    app.dic_system = CreateDictionarySystem(1, "DEEN");
  }
  ~generator_fixture() override {
    clrtrans(q());
    for (in_word* w : loose) {
      free_wrd(w);
      std::free(w);
    }
    kernel_engine = saved_kernel_engine;
    app.FreeLabelTables();
    DestroyDictionarySystem(app.dic_system);
    app.dic_system = nullptr;
  }

  // Opens gen with the application object; call after the settings are in place.
  void Open(CGener& gen) { ASSERT_EQ(gen.OpenGener(&app), 1); }

  QUE* q() { return &app.sentence_queue; }
  engine_settings& s() { return app.settings; }

  // A word of the queue as the look-up leaves it: translated (state 3), its category
  // also its dictionary and E-side category, the source in lower case.
  in_word* Word(uint8_t cat, const char* translation, const char* src = "word") {
    in_word* w = enque_word(q(), cat, translation);
    w->state = 3;
    w->scat = cat;
    w->ecat = cat;
    w->paradigm = 0;
    copy_cut(w->src, src);
    w->srclen = static_cast<int16_t>(std::string(src).size());
    return w;
  }
  // The same record in no queue, released by the fixture.
  in_word* LooseWord(uint8_t cat, const char* translation, const char* src = "word") {
    in_word* w = enque_word(nullptr, cat, translation);
    w->state = 3;
    w->scat = cat;
    w->ecat = cat;
    w->paradigm = 0;
    copy_cut(w->src, src);
    w->srclen = static_cast<int16_t>(std::string(src).size());
    loose.push_back(w);
    return w;
  }
  in_word* Boundary() { return enque_dlm(q(), '*', '*'); }

  // Loads an English grammar dictionary of the given articles into queue 3.
  void LoadGrammar(const std::vector<std::string>& articles) {
    dic_build_options options;
    options.lang_pair = "ENDE";
    options.dic_class = "G";
    std::size_t bad = 0;
    const std::string path = dir.file("grammar.dig");
    ASSERT_EQ(dic_build_file(path.c_str(), articles, options, &bad), 0);
    ASSERT_NE(dic_load(app.dic_system, 1, path.c_str(), 1), nullptr);
    ASSERT_NE(app.dic_system->que3.head, nullptr);
  }

  static std::string Text(const in_word* w) { return w->tr_cur != nullptr ? w->tr_cur : "(null)"; }

  // The translations of w's alternatives, "|"-joined.
  static std::string Alternatives(const in_word* w) {
    std::string joined;
    for (const in_word* a = w->alts; a != nullptr; a = a->alts) {
      if (!joined.empty()) joined += "|";
      joined += Text(a);
    }
    return joined;
  }

  char program[8] = "pexora";
  char* args[2] = {program, nullptr};
  CEngine app;
  app_state* saved_kernel_engine = nullptr;
  temp_dir dir;
  std::vector<in_word*> loose;
};

}  // namespace pexora::testing_support
