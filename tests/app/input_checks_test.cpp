// The checks of a text before translation: the input code set by the code page its
// Cyrillic letters read in, and the language pair by the script of the text, each asked
// for with a Y/N key unless switching without asking is on.
#include <gtest/gtest.h>

#include <string>

#include "app/application.h"
#include "kernel/dictionary_system.h"
#include "kernel/messages.h"
#include "platform/platform.h"

namespace pexora {
namespace {

// "Privet" in Windows-1251 and in DOS code page 866.
const char* const kAnsiCyrillic = "\xCF\xF0\xE8\xE2\xE5\xF2";
// Six letters, the same number as in "abcdef", which the undecided case of the language test puts
// in front of them.
const char* const kOemCyrillic = "\x8F\xE0\xA8\xA2\xA5\xE2";

// The key hook is a plain function without a state of its own, so the answer passes through this
// variable. The value -1 stands for no key at all.
int key_reply = -1;
int reply_key() { return key_reply; }
void no_picture(std::string_view) {}

// The checks run without opening the engine or reading a dictionary file: a dictionary system made
// directly for DEEN is attached to it.
class InputChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.ClearSettings();
    engine.SetDefaults();
    engine.dic_system = CreateDictionarySystem(1, "DEEN");
    ASSERT_NE(engine.dic_system, nullptr);
    // Keys now come from key_reply, so a question never waits for a real keyboard, and pictures
    // are dropped.
    platform::set_hooks({reply_key, no_picture, nullptr});
  }
  void TearDown() override {
    DestroyDictionarySystem(engine.dic_system);
    // The engine is a member and is destroyed after TearDown, so it must not be left with a
    // pointer to the destroyed system.
    engine.dic_system = nullptr;
  }
  // Runs a check with the given key and returns what it printed.
  template <typename Check>
  std::string printed(int key, Check check, int16_t* result) {
    // The key has to be in place before the check runs, since the check may ask at once. The
    // result goes out through a pointer because the return value is the captured output.
    key_reply = key;
    testing::internal::CaptureStdout();
    *result = check();
    return testing::internal::GetCapturedStdout();
  }

  char program[8] = "pexora";
  char* args[2] = {program, nullptr};
  CEngine engine{1, args};
};

TEST_F(InputChecks, InputCodeFollowsTheCodePageOfTheCyrillicLetters) {
  const std::string ask_ansi = std::string(message_table[6]) + "\n";
  const std::string ask_oem = std::string(message_table[7]) + "\n";
  // Text, code set, detect flag and key go in; the last three fields are expected. For example,
  // Windows-1251 text with code set 0, detect 0 and key 'y' prints the question and then the new
  // code, returns 1 and leaves code set 1. With 'n' the question is printed and the code set stays
  // 0.
  const struct {
    std::string text;
    int16_t code_set;
    int16_t detect;
    int key;
    int16_t result;
    int16_t code_set_after;
    std::string output;
  } cases[] = {
      {kAnsiCyrillic, 0, 1, -1, 1, 1, "ANSI WINDOWS\n"},
      {kAnsiCyrillic, 0, 0, 'y', 1, 1, ask_ansi + "ANSI WINDOWS\n"},
      {kAnsiCyrillic, 0, 0, 'Y', 1, 1, ask_ansi + "ANSI WINDOWS\n"},
      {kAnsiCyrillic, 0, 0, 'n', 0, 0, ask_ansi},
      {kAnsiCyrillic, 0, 0, -1, 0, 0, ask_ansi},  // no console: no switch
      {kOemCyrillic, 1, 0, 'y', 1, 0, ask_oem + "OEM DOS\n"},
      {kOemCyrillic, 1, 1, -1, 1, 0, "OEM DOS\n"},
      {kAnsiCyrillic, 1, 0, 'y', 0, 1, ""},  // already the text's code page
      {kOemCyrillic, 0, 0, 'y', 0, 0, ""},
      {"Where is Paris?", 0, 0, 'y', 0, 0, ""},  // no Cyrillic letters
      {std::string(CEngine::kCheckedTextLength, 'a') + kAnsiCyrillic, 0, 1, -1, 0, 0, ""},
      {"", 0, 1, -1, 0, 0, ""},
  };
  for (const auto& c : cases) {
    // A switch in one case changes the settings of the shared engine, so both inputs are set again
    // for each row. The row with kCheckedTextLength letters 'a' in front shows that Cyrillic
    // letters after that length do not count.
    engine.settings.input_code_set = c.code_set;
    engine.settings.detect_flag = c.detect;
    int16_t result = -1;
    std::string out = printed(
        c.key, [&] { return engine.CheckInputCode(c.text.c_str()); }, &result);
    EXPECT_EQ(result, c.result) << c.text << " " << c.key;
    EXPECT_EQ(engine.settings.input_code_set, c.code_set_after) << c.text << " " << c.key;
    EXPECT_EQ(out, c.output) << c.text << " " << c.key;
  }
  EXPECT_EQ(engine.CheckInputCode(nullptr), 0);
}

TEST_F(InputChecks, InputCodeAsksInRussian) {
  // Language 1 takes both the question and the confirmation from other table entries. The detect
  // flag keeps its default, under which the check asks.
  engine.settings.message_language = 1;
  int16_t result = -1;
  std::string out = printed(
      'y', [&] { return engine.CheckInputCode(kAnsiCyrillic); }, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(out, std::string(message_table[34]) + "\n" + message_table[36] + "\n");
}

TEST_F(InputChecks, LanguagePairFollowsTheScriptOfTheText) {
  const std::string not_in = std::string(message_table[2]) + "\n";
  const std::string in = std::string(message_table[3]) + "\n";
  // A switch swaps the halves of the pair: DEEN becomes ENDE and ENRU becomes RUEN. It happens
  // when Cyrillic text meets a pair that does not start with RU, or Latin text one that does.
  // Blanks count towards the checked length, so the last row finds no letters to judge.
  const struct {
    const char* pair;
    std::string text;
    int16_t code_set;
    int16_t detect;
    int key;
    int16_t result;
    const char* pair_after;
    std::string output;
  } cases[] = {
      {"DEEN", "Wo ist Paris?", 0, 0, 'y', 0, "DEEN", ""},
      {"DEEN", kOemCyrillic, 0, 0, 'y', 1, "ENDE", not_in + "Translation to German\n"},
      {"DEEN", kOemCyrillic, 0, 0, 'n', 0, "DEEN", not_in},
      {"DEEN", kOemCyrillic, 0, 1, -1, 1, "ENDE", "Translation to German\n"},
      {"ENRU", kOemCyrillic, 0, 0, 'y', 1, "RUEN", in + "Translation from German\n"},
      {"RUEN", kOemCyrillic, 0, 0, 'y', 0, "RUEN", ""},
      {"RUEN", "Where is Paris?", 0, 0, 'y', 1, "ENRU", not_in + "Translation to German\n"},
      // The copy is recoded by the input code set before the script is judged.
      {"ENRU", kAnsiCyrillic, 1, 1, -1, 1, "RUEN", "Translation from German\n"},
      // As many Cyrillic letters as Latin ones: undecided, nothing changes.
      {"DEEN", std::string("abcdef") + kOemCyrillic, 0, 1, -1, 0, "DEEN", ""},
      {"DEEN", std::string(CEngine::kCheckedTextLength, ' ') + kOemCyrillic, 0, 1, -1, 0, "DEEN", ""},
  };
  for (const auto& c : cases) {
    // The case before may have swapped the pair, so it is set anew.
    engine.SetLanguagePair(c.pair);
    engine.settings.input_code_set = c.code_set;
    engine.settings.detect_flag = c.detect;
    int16_t result = -1;
    std::string out = printed(
        c.key, [&] { return engine.CheckInputLanguage(c.text.c_str()); }, &result);
    EXPECT_EQ(result, c.result) << c.pair << " " << c.text;
    EXPECT_STREQ(engine.settings.language_pair, c.pair_after) << c.pair << " " << c.text;
    // The pair is kept in two settings, and a switch has to change both; otherwise they would name
    // different directions.
    EXPECT_STREQ(engine.settings.working_pair, c.pair_after) << c.pair << " " << c.text;
    EXPECT_EQ(out, c.output) << c.pair << " " << c.text;
  }
  EXPECT_EQ(engine.CheckInputLanguage(nullptr), 0);
}

TEST_F(InputChecks, LanguageAsksInRussian) {
  engine.settings.message_language = 1;
  // Latin text under a pair that starts with RU is what triggers the question here.
  engine.SetLanguagePair("RUEN");
  int16_t result = -1;
  std::string out = printed(
      'y', [&] { return engine.CheckInputLanguage("Where is Paris?"); }, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(out, std::string(message_table[30]) + "\n" + message_table[32] + "\n");
}

}  // namespace
}  // namespace pexora
