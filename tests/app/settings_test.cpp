// The settings block: its stored form, its defaults and its validating accessors.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/application.h"
#include "kernel/registry.h"
#include "kernel/settings.h"

namespace pexora {
namespace {

// An application object opened as the program opens it, with no arguments.
class OpenedEngine : public ::testing::Test {
 protected:
  // The data must be set up before Open. If Open fails, the ASSERT keeps the test body from
  // running, but TearDown still runs.
  void SetUp() override {
    zq_data_init(2);
    ASSERT_GE(engine.Open(2, 0, 0, 0, 0, 0, 0), 0);
  }
  // Undoes SetUp in reverse: the engine shuts down while the data still exists.
  void TearDown() override {
    engine.Shutdown();
    zq_data_free();
  }
  // The order of these members matters, since they are initialised as declared: the argument array
  // points into program, the engine takes the array, and s refers into the engine.
  char program[8] = "pexora";
  char* args[2] = {program, nullptr};
  CEngine engine{1, args};
  engine_settings& s = engine.settings;
};

TEST_F(OpenedEngine, StoredBytesSitAtTheirOffsetsLittleEndian) {
  uint8_t bytes[kSettingsSize];
  // A filler that is not zero shows up where the conversion skips a byte, even in rows that expect
  // zeros.
  std::memset(bytes, 0xAA, sizeof bytes);
  // Marks the start of the last field. If an earlier field changed its size, the z would no longer
  // be at 6011.
  s.spelling_list2_name[0] = 'z';
  settings_to_bytes(s, bytes);
  // Numbers are stored low byte first: right_indent 3072 is 0x0C00 and gives 00 0C,
  // line_buffer_size 3073 gives 01 0C.
  struct {
    std::size_t offset;
    // Built with explicit lengths where zeros matter, as a plain literal would end at its first
    // NUL.
    std::string expected;
  } const cases[] = {
      {166, std::string("DEEN\0", 5)},                // language_pair
      {4750, std::string("\x48\x00", 2)},             // line_width 72
      {4762, std::string("\x00\x0C", 2)},             // right_indent 3072
      {4788, std::string("\x14\x00", 2)},             // max_lines 20
      {4790, std::string("\x01\x0C", 2)},             // line_buffer_size 3073
      {4812, std::string("\xFF\xFF\xFF\xFF", 4)},     // start_offset -1
      {266, std::string("\0\0\0\0", 4)},              // input_name_ptr: no pointer stored
      {1851, std::string("CON\0", 4)},                // input_name after the console decision
      {4717, "A"},                                    // write_mode
      {5644, std::string("\xCD\xCC\xCC\x3D", 4)},     // charge_rate 0.1f
      {5648, std::string(".10\0", 4)},                // charge_rate_text
      {5546, std::string("{~\0~}\0{\0\0}\0\0", 12)},  // the four markers, three bytes each
      {5751, std::string("spell_de.cha\0", 13)},      // spelling_list_name
      {6011, std::string("z", 1)},                    // spelling_list2_name, the last field
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes) + c.offset, c.expected.size()), c.expected)
        << "offset " << c.offset;
  }
}

TEST_F(OpenedEngine, StoredBytesReadBackAndDamagedTextsAreClosed) {
  uint8_t bytes[kSettingsSize];
  // 12.5 is exact in binary, so the value read back can be compared for equality.
  s.translate_time = 12.5;
  s.cut_column = -7;
  settings_to_bytes(s, bytes);
  // Fills all 260 bytes of the field. The reader must close the text itself, which leaves 259
  // characters and the NUL.
  std::memset(bytes + 2111, 'x', 260);  // output_name without its NUL
  engine_settings back{};
  settings_from_bytes(bytes, back);
  EXPECT_EQ(back.translate_time, 12.5);
  EXPECT_EQ(back.cut_column, -7);
  EXPECT_EQ(back.right_indent, 3072);
  EXPECT_STREQ(back.language_pair, "DEEN");
  EXPECT_EQ(std::strlen(back.output_name), 259u);
}

TEST_F(OpenedEngine, DefaultsAfterOpen) {
  EXPECT_STREQ(s.language_pair, "DEEN");
  EXPECT_STREQ(s.working_pair, "DEEN");
  EXPECT_STREQ(s.list_file_name, "prefdeen.pre");
  EXPECT_STREQ(s.word_list_name, "words.not");
  EXPECT_STREQ(s.change_list_name, "changes.cha");
  // This name carries the whole pair, unkn and deen, while the second log below carries just the
  // target half, unkn and en.
  EXPECT_STREQ(s.unknown_log_name, "unkndeen.unw");
  EXPECT_STREQ(s.unknown_log2_name, "unknen.ung");
  EXPECT_STREQ(s.subject_letters, "VN");
  EXPECT_STREQ(s.new_word_classes, "all");
  // The number 0 goes with a text of six blanks here; setting 0 explicitly gives an empty text
  // instead.
  EXPECT_EQ(s.blank_run, 0);
  EXPECT_STREQ(s.blank_run_text, "      ");
  EXPECT_EQ(s.input_kind, 'F');
  EXPECT_EQ(s.front_end_kind, 2);
  // The values are widened to int so that fields of different types fit one table, and the name
  // identifies the row that failed.
  const struct {
    const char* name;
    int value;
    int expected;
  } numbers[] = {
      {"save_options", s.save_options, 1},
      {"beep_flag", s.beep_flag, 1},
      {"m_flag", s.m_flag, 1},
      {"ar_flag", s.ar_flag, 1},
      {"use_labels", s.use_labels, 1},
      {"show_banner", s.show_banner, 1},
      {"name_list_flag", s.name_list_flag, 1},
      {"subject_filter", s.subject_filter, 1},
      {"spare_word9", s.spare_word9, 1},
      {"spare_word12", s.spare_word12, 1},
      {"spare_word16", s.spare_word16, 1},
      {"spare_word17", s.spare_word17, 0},
      {"stat_charge", s.stat_charge, 1},
      {"end_offset", s.end_offset, -1},
      {"literal_mode", s.literal_mode, 0},
      {"log_unknown", s.log_unknown, 0},
      {"quiet", s.quiet, 0},
      {"run_state", s.run_state, 0},
      {"line_width", s.line_width, 72},
  };
  for (const auto& n : numbers) EXPECT_EQ(n.value, n.expected) << n.name;
}

TEST_F(OpenedEngine, SetDefaultsKeepsAStoredPairAndFillsAnEmptyOne) {
  engine.SetLanguagePair("ENRU");
  engine.SetDefaults();
  EXPECT_STREQ(s.language_pair, "ENRU");
  // Clears the whole field, because SetDefaults fills the pair when it finds it empty and
  // otherwise leaves it alone.
  std::memset(s.language_pair, 0, sizeof s.language_pair);
  engine.SetDefaults();
  EXPECT_STREQ(s.language_pair, "DEEN");
}

TEST_F(OpenedEngine, BlankRunAcceptsZeroAndThreeToFifteen) {
  const struct {
    int16_t n;
    int16_t stored;
    const char* text;
  } cases[] = {{2, 0, "      "}, {16, 0, "      "}, {15, 15, "               "}, {3, 3, "   "}, {0, 0, ""}};
  // The refused 2 and 16 end with the default state, 0 and six blanks. The accepted 0 comes after
  // 3, so its empty text must come from the call itself.
  for (const auto& c : cases) {
    engine.SetBlankRun(c.n);
    EXPECT_EQ(engine.GetBlankRun(), c.stored) << c.n;
    EXPECT_STREQ(engine.GetBlankRunText(), c.text) << c.n;
  }
}

TEST_F(OpenedEngine, CodeSetNamesLookAtTheFirstCharacterOnly) {
  // Each name is set over code set 4; a name that is not accepted leaves the 4.
  const struct {
    // Capitals are not accepted: ansi gives 1, but ANSI leaves the 4, as do an unknown letter and
    // an empty name.
    const char* name;
    int16_t expected;
  } cases[] = {{"ansi", 1},   {"ANSI", 4}, {"mac", 2}, {"koi8", 3}, {"iso", 4},
               {"qwerty", 5}, {"html", 6}, {"oem", 0}, {"x", 4},    {"", 4}};
  for (const auto& c : cases) {
    engine.SetInputCodeSet(4);
    engine.SetInputCodeSetName(c.name);
    EXPECT_EQ(engine.GetInputCodeSet(), c.expected) << c.name;
  }
  // The way back from number to name. A number past the last set, such as 7, reads as oem.
  const struct {
    int16_t code_set;
    const char* name;
  } names[] = {{0, "oem"}, {1, "ansi"},   {2, "mac"},  {3, "koi8"},
               {4, "iso"}, {5, "qwerty"}, {6, "html"}, {7, "oem"}};
  for (const auto& n : names) {
    engine.SetOutputCodeSet(n.code_set);
    EXPECT_STREQ(engine.GetOutputCodeSetName(), n.name) << n.code_set;
  }
}

TEST_F(OpenedEngine, MarginsAndIndentsAsText) {
  // One number is not enough: the call returns 0 and changes neither the margin nor the width,
  // although the 10 itself is readable.
  EXPECT_EQ(engine.SetMarginsText("10"), 0);
  EXPECT_EQ(engine.GetLeftMargin(), 0);
  EXPECT_EQ(engine.GetLineWidth(), 72);
  EXPECT_EQ(engine.SetMarginsText("10 20 30"), 1);
  EXPECT_EQ(engine.GetLeftMargin(), 10);
  EXPECT_EQ(engine.GetLineWidth(), 30);
  char buffer[CEngine::kTwoNumbersTextSize];
  // The text is made from the current values, four places each with leading zeros, so a width set
  // separately shows up in it.
  engine.SetLineWidth(72);
  EXPECT_STREQ(engine.GetMarginsText(buffer), "0010 0072");
  // The leading blank is skipped and x7, which is no number, counts as 0, yet the call succeeds.
  // The minus sign takes one of the four places.
  EXPECT_EQ(engine.SetIndentsText(" -5 x7"), 1);
  EXPECT_STREQ(engine.GetIndentsText(buffer), "-005 0000");
}

TEST_F(OpenedEngine, TextSettersCutToTheField) {
  // An empty text and ALL in capitals both become the lower-case all; other letters are kept as
  // given.
  engine.SetNewWordClasses("");
  EXPECT_STREQ(engine.GetNewWordClasses(), "all");
  engine.SetNewWordClasses("ALL");
  EXPECT_STREQ(engine.GetNewWordClasses(), "all");
  // The V stored here is also what the overrun check on the subject letters looks for further
  // down.
  engine.SetNewWordClasses("VN");
  EXPECT_STREQ(engine.GetNewWordClasses(), "VN");

  // The text is kept even when it is no number; the rate is then 0.
  engine.SetChargeRateText("abc");
  EXPECT_STREQ(engine.GetChargeRateText(), "abc");
  EXPECT_EQ(s.charge_rate, 0.0f);
  engine.SetChargeRateText(" 0.25");
  EXPECT_EQ(s.charge_rate, 0.25f);

  // Longer than either field it is put into, so both setters must cut it.
  std::string long_name(400, 'n');
  engine.SetSubjectLetters(long_name.c_str());
  EXPECT_EQ(std::string(engine.GetSubjectLetters()), std::string(64, 'n'));
  EXPECT_EQ(s.new_word_classes[0], 'V');  // the next field is untouched
  // The directory must end in a slash, so the cut leaves room for it: 258 letters, the slash and
  // the NUL make 260 bytes. A name that already ends in one gets no second.
  engine.SetLibraryDir(long_name.c_str());
  EXPECT_EQ(std::string(engine.GetLibraryDir()), std::string(258, 'n') + "/");
  engine.SetLibraryDir("lib/");
  EXPECT_STREQ(engine.GetLibraryDir(), "lib/");
  engine.SetOutputFileFlag(3);
  EXPECT_EQ(s.output_file_flag, 3);
  EXPECT_EQ(s.output_file_saved, 3);
  // A negative width is stored as 0.
  engine.SetEwWidth(-1);
  EXPECT_EQ(engine.GetEwWidth(), 0);
  engine.SetEwWidth(4);
  EXPECT_EQ(engine.GetEwWidth(), 4);
}

TEST_F(OpenedEngine, LanguagePairTexts) {
  // Cut to four letters with the case left alone, and copied to all three pairs.
  engine.SetLanguagePair("ruenXX");
  EXPECT_STREQ(s.language_pair, "ruen");
  EXPECT_STREQ(s.direction_pair, "ruen");
  EXPECT_STREQ(s.working_pair, "ruen");
  // Replaces just the target half of the language pair. The working pair keeps ruen, as the check
  // below shows.
  EXPECT_STREQ(engine.SetTargetText("DE"), "DE");
  EXPECT_STREQ(s.language_pair, "ruDE");
  EXPECT_STREQ(engine.SetTargetText("ENGLISH"), "EN");
  char buffer[5];
  EXPECT_STREQ(engine.GetWorkingPair(buffer), "ruen");
  // Without a buffer the call returns the field itself; EXPECT_EQ compares the addresses here, not
  // the texts.
  EXPECT_EQ(engine.GetWorkingPair(nullptr), s.working_pair);
}

}  // namespace
}  // namespace pexora
