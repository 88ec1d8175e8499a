// Recoding of lines by code set and side, the language-pair tests and the side-dependent
// character methods.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>

#include "app/application.h"
#include "kernel/charset.h"
#include "kernel/dictionary_system.h"

namespace pexora {
namespace {

class Recoding : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.ClearSettings();
    engine.SetDefaults();
  }
  std::string input(const std::string& text) {
    std::strcpy(buffer, text.c_str());
    return engine.RecodeInput(buffer, buffer);
  }
  std::string output(const std::string& text) { return engine.RecodeOutput(text.c_str(), buffer); }
  std::string target(const std::string& text) { return engine.RecodeTarget(text.c_str(), buffer); }

  char program[8] = "pexora";
  char* args[2] = {program, nullptr};
  CEngine engine{1, args};
  char buffer[kWorkBufferSize] = {};
};

// "Привет" in the three Cyrillic code sets and in the internal code.
const std::string kOem = "\x8F\xE0\xA8\xA2\xA5\xE2";
const std::string kAnsi = "\xCF\xF0\xE8\xE2\xE5\xF2";
const std::string kKoi8 = "\xF0\xD2\xC9\xD7\xC5\xD4";
const std::string kIso = "\xBF\xE0\xD8\xD2\xD5\xE2";

TEST_F(Recoding, InputByCodeSetAndSourceLanguage) {
  engine.SetInputCodeSet(1);
  EXPECT_EQ(input("M\xE4"
                  "dchen"),
            "M\x84"
            "dchen");  // Windows-1252 to code page 850
  engine.SetLanguagePair("RUEN");
  EXPECT_EQ(input(kAnsi), kOem);
  engine.SetInputCodeSet(3);
  EXPECT_EQ(input(kKoi8), kOem);
  engine.SetInputCodeSet(4);
  EXPECT_EQ(input(kIso), kOem);
  engine.SetLanguagePair("DEEN");
  engine.SetInputCodeSet(3);
  EXPECT_EQ(input(kKoi8), kKoi8);  // a German source is copied
  engine.SetInputCodeSet(4);
  EXPECT_EQ(input(kIso), kIso);
}

TEST_F(Recoding, MacAndHtmlPassEveryByteUnchanged) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  for (int16_t code_set : {2, 6, 0}) {
    engine.SetInputCodeSet(code_set);
    engine.SetOutputCodeSet(code_set);
    EXPECT_EQ(input(all), all) << code_set;
    EXPECT_EQ(output(all), all) << code_set;
    EXPECT_EQ(target(all), all) << code_set;
  }
}

TEST_F(Recoding, OutputThroughKoi8WhateverThePair) {
  engine.SetOutputCodeSet(3);
  EXPECT_EQ(output(kOem), kKoi8);
  EXPECT_EQ(target(kOem), kKoi8);
  engine.SetOutputCodeSet(4);
  EXPECT_EQ(output(kOem), kIso);
  engine.SetOutputCodeSet(1);
  engine.SetLanguagePair("ENRU");
  EXPECT_EQ(output(kOem), kAnsi);
  EXPECT_EQ(target(kOem), kAnsi);
  engine.SetLanguagePair("DEEN");
  EXPECT_EQ(output("\x84"), "\xE4");  // the Western table for a German source
}

TEST_F(Recoding, LatinKeyboardBothWays) {
  engine.SetOutputCodeSet(5);
  engine.SetInputCodeSet(5);
  // The Russian letters on the keys q, w, e: й, ц, у.
  EXPECT_EQ(output("\xA9\xE6\xE3"), "qwe");
  EXPECT_EQ(input("qwe"), "\xA9\xE6\xE3");
}

TEST_F(Recoding, TargetHalfThatIsNoLanguageFollowsTheSource) {
  engine.SetLanguagePair("RUXX");
  EXPECT_TRUE(engine.recoding.TargetIsRussian());
  engine.SetLanguagePair("DEXX");
  EXPECT_FALSE(engine.recoding.TargetIsRussian());
  engine.SetLanguagePair("DERU");
  EXPECT_TRUE(engine.recoding.TargetIsRussian());
  EXPECT_FALSE(engine.recoding.SourceIsRussian());
  EXPECT_EQ(engine.IsTargetUpper(0x8F), 1);  // П
  EXPECT_EQ(engine.IsSourceUpper(0x8F), 0);  // a Western code-page 850 letter
  EXPECT_EQ(engine.ToTargetLower(0x8F), 0xAF);
}

TEST_F(Recoding, LanguagePairTests) {
  // A code equal to the whole half gives the half's first byte; the target half "EN" is
  // such a text.
  const struct {
    const char* code;
    int16_t source;
    int16_t target;
  } cases[] = {{"deen", 'D', 0}, {"de", 1, 0}, {"DE", 1, 0}, {"EN", 0, 'E'}, {"en", 0, 'E'},
               {"FR", 0, 0},     {"E", 0, 0},  {"", 0, 0},   {nullptr, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(engine.IsSourceLanguage(c.code), c.source) << (c.code ? c.code : "(null)");
    EXPECT_EQ(engine.HasSourceLanguage(c.code), c.source) << (c.code ? c.code : "(null)");
    EXPECT_EQ(engine.IsTargetLanguage(c.code), c.target) << (c.code ? c.code : "(null)");
  }
  EXPECT_EQ(engine.IsRussianSource(nullptr), 0);
  EXPECT_EQ(engine.IsGermanSource(nullptr), 1);
  EXPECT_EQ(engine.IsRussianSource("ru"), 1);
  EXPECT_STREQ(engine.GetSourceLanguage(nullptr), "DE");
  EXPECT_STREQ(engine.GetTargetLanguage(nullptr), "EN");
  char two[3];
  EXPECT_STREQ(engine.GetTargetLanguage(two), "EN");
}

TEST_F(Recoding, DirectionFromTheScriptOfAText) {
  // Latin text with a German working pair: neither test holds.
  EXPECT_EQ(engine.ChooseDirection("Haus"), 0);
  // Cyrillic text with a German pair: the direction becomes the pair's other half.
  EXPECT_EQ(engine.ChooseDirection(kOem.c_str()), 1);
  EXPECT_STREQ(engine.settings.direction_pair, "EN");
  engine.SetLanguagePair("RUEN");
  EXPECT_EQ(engine.ChooseDirection(kOem.c_str()), 1);
  EXPECT_STREQ(engine.settings.direction_pair, "RU");
  engine.SetLanguagePair("RUEN");
  EXPECT_EQ(engine.ChooseWorkingPair("house"), 1);
  EXPECT_STREQ(engine.settings.working_pair, "ENRU");
}

TEST_F(Recoding, InterfaceTextsFromTheInternalCodeSet) {
  const std::string russian = "\x91\xAB\xAE\xA2";  // "Слов" as the message table stores it
  EXPECT_EQ(std::string(engine.recoding.RecodeMessage(russian.c_str(), buffer)), russian);
  engine.SetOutputCodeSet(1);
  EXPECT_EQ(std::string(engine.recoding.RecodeMessage(russian.c_str(), buffer)), "\xD1\xEB\xEE\xE2");
  engine.SetOutputCodeSet(3);
  EXPECT_EQ(std::string(engine.recoding.RecodeMessage(russian.c_str(), buffer)), "\xF3\xCC\xCF\xD7");
  engine.SetLatinOutput(1);
  EXPECT_EQ(std::string(engine.recoding.RecodeMessage(russian.c_str(), buffer)), "SLOV");
}

TEST_F(Recoding, LatinFormsAreCutToTheBuffer) {
  std::string long_text(2048, '\x97');  // Ч, two Latin letters each
  char small[kLineBufferSize];
  engine.recoding.ToLatin(long_text.c_str(), small, sizeof small);
  EXPECT_EQ(std::strlen(small), 2048u);
  EXPECT_EQ(std::string(small, 4), "CHCH");
}

// Every recoder over every code set, language pair and byte, as the recoders gave them
// when each was a switch over the code set: a sum of the results of each recoder over the
// code sets and the pairs, one byte at a time, all of them in one text and in place, with
// the Latin-output switch off and on.
using recoder_call = char* (*)(CEngine&, const char*, char*);

struct recoder_direction {
  const char* name;
  recoder_call call;
};

constexpr recoder_direction kDirections[] = {
    {"input", [](CEngine& e, const char* t, char* b) { return e.RecodeInput(t, b); }},
    {"output", [](CEngine& e, const char* t, char* b) { return e.RecodeOutput(t, b); }},
    {"target", [](CEngine& e, const char* t, char* b) { return e.RecodeTarget(t, b); }},
    {"target to ANSI", [](CEngine& e, const char* t, char* b) { return e.RecodeTargetToAnsi(t, b); }},
    {"target from ANSI", [](CEngine& e, const char* t, char* b) { return e.RecodeTargetFromAnsi(t, b); }},
    {"source from ANSI", [](CEngine& e, const char* t, char* b) { return e.RecodeSourceFromAnsi(t, b); }},
    {"message", [](CEngine& e, const char* t, char* b) { return e.recoding.RecodeMessage(t, b); }},
};

const char* const kPairs[] = {"DEEN", "ENDE", "RUEN", "ENRU", "DERU", "RUDE", "ENEN", "RURU", "RUXX",
                              "DEXX", "ENXX", "XXEN", "XXRU", "ruen", "deen", "enru", ""};

void add_to_sum(uint64_t& sum, const char* text) {
  for (const char* p = text;; ++p) {
    sum = (sum ^ static_cast<unsigned char>(*p)) * 1099511628211u;
    if (*p == '\0') return;
  }
}

uint64_t recoded_sum(CEngine& e, recoder_call call, int16_t code_set) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  uint64_t sum = 14695981039346656037u;
  char buffer[kWorkBufferSize];
  for (const char* pair : kPairs) {
    e.SetLanguagePair(pair);
    e.SetInputCodeSet(code_set);
    e.SetOutputCodeSet(code_set);
    for (int16_t latin : {0, 1}) {
      e.SetLatinOutput(latin);
      for (int b = 1; b < 256; ++b) {
        const char one[2] = {static_cast<char>(b), '\0'};
        add_to_sum(sum, call(e, one, buffer));
      }
      add_to_sum(sum, call(e, all.c_str(), buffer));
      // In place, as the input loops recode their line.
      std::strcpy(buffer, all.c_str());
      add_to_sum(sum, call(e, buffer, buffer));
    }
  }
  return sum;
}

// The sums of a recoder's results over the code sets -1 to 7, one after the other.
uint64_t direction_sum(CEngine& e, recoder_call call) {
  uint64_t sum = 14695981039346656037u;
  for (int16_t code_set = -1; code_set <= 7; ++code_set) {
    sum = (sum ^ recoded_sum(e, call, code_set)) * 1099511628211u;
  }
  return sum;
}

TEST_F(Recoding, EveryCodeSetPairAndByteAsBefore) {
  // In the order of kDirections.
  constexpr uint64_t sums[] = {0xffc2bb24761387c0u, 0x8dec346c05b17608u, 0x44233a85f3124948u,
                               0x732ced3486c7a118u, 0xf2e7f8a787d3b908u, 0x8318af1307e04e60u,
                               0xd3b561fdccbb3654u};
  static_assert(std::size(sums) == std::size(kDirections));
  for (std::size_t d = 0; d < std::size(sums); ++d) {
    EXPECT_EQ(direction_sum(engine, kDirections[d].call), sums[d]) << kDirections[d].name;
  }
}

}  // namespace
}  // namespace pexora

namespace pexora {
namespace {

using kernel_conversion = char* (*)(const char*, char*);
using converter = char* (CEngine::*)(const char*, char*) const;

// What a converter by side does for a pair, by the choice of its side's language.
struct converter_case {
  const char* name;
  converter convert;
  // Whether the pair's side (or the working pair's source) takes the Russian function.
  bool (*russian)(const CEngine&);
  kernel_conversion first;
  kernel_conversion otherwise;  // null: the text is copied
};

bool source_russian_or_en(const CEngine& e) {
  return e.recoding.SourceIsRussian() || e.IsSourceLanguage("EN");
}
bool target_russian_or_en(const CEngine& e) {
  return e.recoding.TargetIsRussian() || e.IsTargetLanguage("EN");
}
bool working_ru_or_en(const CEngine& e) { return e.IsWorkingSource("RU") || e.IsWorkingSource("EN"); }
bool source_russian(const CEngine& e) { return e.recoding.SourceIsRussian(); }
bool target_russian(const CEngine& e) { return e.recoding.TargetIsRussian(); }
bool always(const CEngine&) { return true; }

// clang-format off
const converter_case kConverters[] = {
    {"SourceAnsiToOem", &CEngine::SourceAnsiToOem, source_russian_or_en, strruansitooem, stransitooem},
    {"WorkingAnsiToOem", &CEngine::WorkingAnsiToOem, working_ru_or_en, strruansitooem, stransitooem},
    {"WorkingOemToAnsi", &CEngine::WorkingOemToAnsi, working_ru_or_en, strruoemtoansi, stroemtoansi},
    {"TargetAnsiToOem", &CEngine::TargetAnsiToOem, target_russian_or_en, strruansitooem, stransitooem},
    {"SourceOemToAnsi", &CEngine::SourceOemToAnsi, source_russian_or_en, strruoemtoansi, stroemtoansi},
    {"TargetOemToAnsi", &CEngine::TargetOemToAnsi, target_russian_or_en, strruoemtoansi, stroemtoansi},
    {"SourceMacAnsiToOem", &CEngine::SourceMacAnsiToOem, source_russian, strruansitooem, stransitooem},
    {"TargetMacAnsiToOem", &CEngine::TargetMacAnsiToOem, target_russian, strruansitooem, stransitooem},
    {"TargetMacOemToAnsi", &CEngine::TargetMacOemToAnsi, target_russian, strruoemtoansi, stroemtoansi},
    {"SourceKoi8ToAnsi", &CEngine::SourceKoi8ToAnsi, source_russian, strkoi8toansi, stroemtoansi},
    {"TargetKoi8ToAnsi", &CEngine::TargetKoi8ToAnsi, target_russian, strkoi8toansi, stroemtoansi},
    {"SourceKoi8ToOem", &CEngine::SourceKoi8ToOem, source_russian, strkoi8tooem, nullptr},
    {"SourceAnsiToKoi8", &CEngine::SourceAnsiToKoi8, source_russian, stransitokoi8, stransitooem},
    {"TargetAnsiToKoi8", &CEngine::TargetAnsiToKoi8, target_russian, stransitokoi8, stransitooem},
    {"SourceOemToKoi8", &CEngine::SourceOemToKoi8, always, stroemtokoi8, nullptr},
    {"TargetOemToKoi8", &CEngine::TargetOemToKoi8, always, stroemtokoi8, nullptr},
    {"SourceIsoToAnsi", &CEngine::SourceIsoToAnsi, source_russian, strisotoansi, stroemtoansi},
    {"TargetIsoToAnsi", &CEngine::TargetIsoToAnsi, target_russian, strisotoansi, stroemtoansi},
    {"SourceIsoToOem", &CEngine::SourceIsoToOem, source_russian, strisotooem, nullptr},
    {"SourceAnsiToIso", &CEngine::SourceAnsiToIso, source_russian, stransitoiso, stransitooem},
    {"TargetAnsiToIso", &CEngine::TargetAnsiToIso, target_russian, stransitoiso, stransitooem},
    {"SourceOemToIso", &CEngine::SourceOemToIso, always, stroemtoiso, nullptr},
    {"TargetOemToIso", &CEngine::TargetOemToIso, always, stroemtoiso, nullptr},
};
// clang-format on

// Each converter by side takes, over every byte, the kernel function its side's language
// chooses, for pairs and working pairs (the second of each two) of each source language.
TEST_F(Recoding, EachConverterBySideTakesItsSidesFunction) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  for (const std::string pairs : {"DEEN RUEN", "RUEN DEEN", "ENRU ENDE", "ENDE DEEN"}) {
    engine.SetLanguagePair(pairs.substr(0, 4).c_str());
    std::memcpy(engine.settings.working_pair, pairs.data() + 5, 4);
    for (const converter_case& c : kConverters) {
      SCOPED_TRACE(std::string(c.name) + " " + pairs);
      char expected[512] = {};
      char got[512] = {};
      const kernel_conversion f = c.russian(engine) ? c.first : c.otherwise;
      if (f != nullptr) {
        f(all.c_str(), expected);
      } else {
        std::strcpy(expected, all.c_str());
      }
      (engine.*c.convert)(all.c_str(), got);
      EXPECT_STREQ(got, expected);
    }
  }
}

}  // namespace
}  // namespace pexora
