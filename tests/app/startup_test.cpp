// Start-up of the application object: the console decisions, the directories, the
// statistics line and the text tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/application.h"
#include "kernel/dictionary_system.h"
#include "kernel/messages.h"
#include "kernel/registry.h"
#include "platform/platform.h"
#include "tests/support/code_pages.h"
#include "tests/support/opened_engine.h"

namespace pexora {
namespace {

using opened = testing_support::opened_engine;

// Each row opens a fresh engine on an input and an output name. "-" and a name holding a wildcard
// turn into CON, while "con" is recognised without regard to case and keeps its spelling. A
// leading "<", ">" or ">>" is cut off the name, and the write mode stays 'A' for ">" as well as
// for ">>".
TEST(StartupConsoleDecision, NamesPickConsoleOrFile) {
  const struct {
    const char* input;
    const char* output;
    int input_given;
    int output_given;
    const char* input_after;
    const char* output_after;
    char write_mode;
  } cases[] = {
      {"-", "-", 0, 0, "CON", "CON", 'A'},
      {"*.*", "*.*", 0, 0, "CON", "CON", 'A'},
      {"con", "con", 0, 0, "con", "con", 'A'},
      {"a?.txt", "b*.txt", 0, 0, "CON", "CON", 'A'},
      {"<in.txt", ">out.txt", 1, 1, "in.txt", "out.txt", 'A'},
      {"in.txt", ">>out.txt", 1, 1, "in.txt", "out.txt", 'A'},
      {"in.txt", "out.txt", 1, 1, "in.txt", "out.txt", 'A'},
  };
  for (const auto& c : cases) {
    opened o({c.input, c.output});
    // The assertion leaves the whole test at the first engine that did not open, so the later rows
    // are then not tried.
    ASSERT_EQ(o.handle, 0) << c.input;
    CEngine& e = *o.engine;
    EXPECT_EQ(e.files.input_given(), c.input_given) << c.input;
    EXPECT_EQ(e.files.output_given(), c.output_given) << c.output;
    EXPECT_STREQ(e.settings.input_name, c.input_after) << c.input;
    EXPECT_STREQ(e.settings.output_name, c.output_after) << c.output;
    EXPECT_EQ(e.settings.write_mode, c.write_mode) << c.output;
    // Comparing two truth values checks both directions: the stream is stdout for a console name
    // and something else for a file.
    EXPECT_EQ(e.files.output_stream() == stdout, c.output_given == 0) << c.output;
    EXPECT_EQ(e.settings.output_file_flag, c.output_given) << c.output;
  }
}

// The order of choice is the ZQBIN value, then the executable's directory, then the directory part
// of the path, then the start directory. A null path goes to the start directory even when an
// executable directory is known. "/custom/bin" comes back without a closing slash; the slash is
// present only in the settings, as the next test shows.
TEST(StartupPaths, ProgramDirectoryRule) {
  const struct {
    const char* path;
    const char* zqbin;
    const char* executable_dir;
    const char* expected;
  } cases[] = {
      {"./pexora", nullptr, "/opt/pexora/bin/", "/opt/pexora/bin/"},
      {"pexora", nullptr, "/opt/pexora/bin/", "/opt/pexora/bin/"},
      {"./pexora", "/custom/bin", "/opt/pexora/bin/", "/custom/bin"},
      {"./pexora", nullptr, "", "./"},
      {"build/pexora", nullptr, "", "build/"},
      {"pexora", nullptr, "", "/start/"},
      {nullptr, nullptr, "/opt/pexora/bin/", "/start/"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CEngine::ProgramDirectory(c.path, c.zqbin, c.executable_dir, "/start/"), c.expected)
        << (c.path != nullptr ? c.path : "(none)");
  }
}

TEST(StartupPaths, DirectoriesFromTheExecutableAndTheEnvironment) {
  // The environment belongs to the whole process, so values inherited from the shell must go
  // before the defaults can be tested.
  unsetenv("ZQBIN");
  unsetenv("ZQLIB");
  unsetenv("ZQTMP");
  {
    // The block ends this engine's life before the variables change and the second one opens.
    opened o({});
    const engine_settings& s = o.engine->settings;
    std::string program_dir = platform::executable_dir();
    EXPECT_EQ(std::string(s.program_dir), program_dir);
    // Without ZQLIB the library directory falls back to the program directory; without ZQTMP the
    // temporary directory falls back to the current one.
    EXPECT_EQ(std::string(s.library_dir), program_dir);
    EXPECT_EQ(std::string(s.help_file), program_dir + "toleneng.hlp");
    EXPECT_EQ(std::string(s.profile_path), program_dir + "common.pro");
    char current[kPathSize];
    ASSERT_TRUE(platform::current_dir(current, sizeof current));
    EXPECT_EQ(std::string(s.start_dir), std::string(current) + "/");
    EXPECT_EQ(std::string(s.temp_dir), std::string(current) + "/");
  }
  setenv("ZQBIN", "/bin-dir", 1);
  setenv("ZQLIB", "/lib-dir/", 1);
  setenv("ZQTMP", "/tmp-dir", 1);
  {
    opened o({});
    const engine_settings& s = o.engine->settings;
    EXPECT_STREQ(s.program_dir, "/bin-dir/");
    EXPECT_STREQ(s.library_dir, "/lib-dir/");
    EXPECT_STREQ(s.temp_dir, "/tmp-dir/");
    // The profile follows ZQBIN, not ZQLIB, though both are set here.
    EXPECT_STREQ(s.profile_path, "/bin-dir/common.pro");
  }
  // Cleared again so that tests run later in this process start from the defaults.
  unsetenv("ZQBIN");
  unsetenv("ZQLIB");
  unsetenv("ZQTMP");
}

TEST(StartupObject, BuffersHoldTheLargestLineCountAndAreReleased) {
  opened o({});
  CEngine& e = *o.engine;
  ASSERT_TRUE(e.pipeline.lines().items);
  ASSERT_TRUE(e.pipeline.lines().item_store);
  // Every slot up to the largest line count the settings accept is there to be written.
  std::size_t slot = static_cast<std::size_t>(e.settings.line_buffer_size);
  // The bound is inclusive, so there must be one slot more than the limit. Slot i covers the bytes
  // from i * slot to i * slot + slot - 1, and the last of them is written. Nothing is compared
  // here: a store that is too small shows only as a crash or in a memory checker.
  for (int i = 0; i <= kMaxLinesLimit; ++i) {
    e.pipeline.lines().items[i].text = e.pipeline.lines().item_store.get() + i * slot;
    e.pipeline.lines().items[i].text[slot - 1] = 'x';
  }
  EXPECT_NE(e.label_tables[0], nullptr);
  EXPECT_EQ(e.label_tables[1], nullptr);
  EXPECT_NE(engine_object, nullptr);
  EXPECT_EQ(kernel_engine, &e);
  EXPECT_EQ(ZQEngine(0), &e);
  // Shutdown releases what the engine holds and unregisters it, but the object itself lives on in
  // the fixture, so its members can still be read below. Handle 0, which found the engine before,
  // now gives null.
  e.Shutdown();
  EXPECT_EQ(engine_object, nullptr);
  EXPECT_EQ(e.dic_system, nullptr);
  EXPECT_FALSE(e.pipeline.lines().items);
  EXPECT_EQ(e.handle, -1);
  EXPECT_EQ(ZQEngine(0), nullptr);
}

struct statistics_case {
  int32_t words;
  int32_t unknown;
  double seconds;
  const char* rate_text;
  // Compared exactly, so it has to be the float nearest to the rate text, hence 0.1f and not 0.1.
  float rate;
  const char* expected;
};

// Found is words less unknown: 12 - 2 = 10, and 10 of 12 is cut to 83 %. The charge counts unknown
// words too: 12 * .10 = 1.20, padded to eight columns. With no words the percentage is left out,
// and with no time the speed is. 3725.9 seconds are 1:02:05 with the fraction dropped, and 120
// words in about 62 minutes give 1 per minute.
TEST(StartupStatistics, FormatsEachPart) {
  const statistics_case cases[] = {
      {12, 2, 0, ".10", 0.1f,
       "Lines: 3 Chars: 40 Words: 12 Found: 10 (83 %) Time 0:00:00 Charge per Word: .10 Amount Payable: 1.20 "
       "   \n\n"},
      {0, 0, 0, ".10", 0.1f,
       "Lines: 3 Chars: 40 Words: 0 Found: 0 Time 0:00:00 Charge per Word: .10 Amount Payable: 0.00    \n\n"},
      {120, 0, 3725.9, "1", 1.0f,
       "Lines: 3 Chars: 40 Words: 120 Found: 120 (100%) Time 1:02:05 \nWords per min: 1    "
       "Charge per Word: 1 Amount Payable: 120.00  \n\n"},
  };
  opened o({});
  CEngine& e = *o.engine;
  for (const auto& c : cases) {
    e.settings.line_count = 3;
    e.settings.char_count = 40;
    e.settings.word_count = c.words;
    e.settings.unknown_count = c.unknown;
    e.settings.translate_time = c.seconds;
    // Sets both the text, which is printed as given, and the number used for the amount.
    e.SetChargeRateText(c.rate_text);
    EXPECT_EQ(e.settings.charge_rate, c.rate);
    char line[kWorkBufferSize];
    EXPECT_EQ(e.FormatStatistics(line), 1);
    EXPECT_STREQ(line, c.expected);
  }
  // With every part switched off, only the two closing line ends remain.
  e.settings.stat_counts = e.settings.stat_found = e.settings.stat_percent = 0;
  e.settings.stat_time = e.settings.stat_speed = e.settings.stat_charge = 0;
  char line[kWorkBufferSize];
  e.FormatStatistics(line);
  EXPECT_STREQ(line, "\n\n");
}

// The labels are code page 866 bytes, the same texts as rows 45 to 48 of the message table. The
// counters are not set, so they show their starting zeros, and no percentage follows the found
// count.
TEST(StartupStatistics, RussianLabels) {
  opened o({});
  CEngine& e = *o.engine;
  e.settings.message_language = 1;
  e.settings.stat_time = e.settings.stat_speed = e.settings.stat_charge = 0;
  char line[kWorkBufferSize];
  e.FormatStatistics(line);
  EXPECT_STREQ(line,
               "\x91\xE2\xE0\xAE\xAA: 0 \x91\xA8\xAC\xA2.: 0 \x91\xAB\xAE\xA2: 0 "
               "\x8D\xA0\xA9\xA4\xA5\xAD\xAE: 0 \n\n");
}

using testing_support::to_utf8;

// Rows are addressed by number from 0, so a row added or dropped in the middle would shift the
// texts after it; the counts and the sampled rows both catch that.
TEST(StartupTables, RowCountsAndEscapedRows) {
  EXPECT_EQ(sizeof message_table / sizeof message_table[0], 54u);
  EXPECT_EQ(sizeof name_table / sizeof name_table[0], 39u);
  EXPECT_EQ(sizeof file_name_table / sizeof file_name_table[0], 18u);
  const struct {
    int number;
    const char* utf8;
  } russian[] = {
      {14, "Нажмите любую клавишу..."},
      {29, "Файл %s уже существует\nон будет переписан (Y/N)"},
      {30, "Техт, кажется, не на Русском языке\nПереключить язык (Y/N)"},
      {31, "Техт, кажется, на Русском языке\nПереключить язык (Y/N)"},
      {32, "Перевод на Русский"},
      {33, "Перевод с Русского"},
      {34, "Техт, кажется, в ANSI Windows кодировке\nПереключить входной режим (Y/N)?"},
      {35, "Техт, кажется, в OEM DOS кодировке\nПереключить входной режим (Y/N)?"},
      {38, "Ошибка %d при открытии файла %s"},
      {39, "Файл %s не открыт"},
      {40, "Неверный аргумент"},
      {42, "\n\nМНОЖЕСТВЕННЫЕ ЗНАЧЕНИЯ:\n"},
      {43, "Словарь %s загружен"},
      {44, "Словарь %s не загружен"},
      {45, "Строк: %-ld "},
      {46, "Симв.: %-ld "},
      {47, "Слов: %-ld "},
      {48, "Найдено: %-ld "},
      {49, "Время %d:%02d:%02d "},
      {50, "\nСлов в мин: %-5d"},
      {51, "Цена за Слово: %s Всего к Оплате: %-8.2f"},
      {52, "Error: incorrect numberа %c."},
      {53, "Error: incorrect numberа %c."},
  };
  // The message table holds its Russian in code page 866 but the name table in Windows-1251, so
  // each needs its own conversion before it can be compared with readable text.
  for (const auto& r : russian) EXPECT_EQ(to_utf8(message_table[r.number], "CP866"), r.utf8) << r.number;
  EXPECT_EQ(to_utf8(name_table[34], "CP1251"), "Сообщение");
  EXPECT_EQ(to_utf8(name_table[36], "CP1251"), "Нет Памяти");
  EXPECT_EQ(to_utf8(name_table[38], "CP1251"), "Ошибка %d в файле %s");
  EXPECT_STREQ(message_table[12], "Bad argument");
  EXPECT_STREQ(name_table[35], "No memory");
  EXPECT_STREQ(name_table[21], "\r\n");
  EXPECT_STREQ(file_name_table[17], "VvNnAaDd#ZzEG");
  EXPECT_EQ(std::string(banner_text).size(), 57u);
}

}  // namespace
}  // namespace pexora
