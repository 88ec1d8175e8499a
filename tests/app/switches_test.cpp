// The switch table: every switch letter with a good value, a bad one and a missing one,
// the result codes, and the settings each writes or leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "app/switch_rows.h"
#include "kernel/charset.h"
#include "tests/support/settings_engine.h"

namespace pexora {
namespace {

using testing_support::settings_engine;

using S = engine_settings;
using number_of = long (*)(const CEngine&);

// One item on fresh defaults (after an optional item that sets the scene): its result
// and the number it leaves in one setting.
struct number_case {
  // Null when the defaults are scene enough. The item must itself be accepted, as the loop stops
  // the test otherwise.
  const char* before;
  const char* item;
  // Zero is success and 2 a refused value; 3 comes from a charge switch without a rate, and 4 from
  // a switch that lacks its name.
  int16_t result;
  // A plain function pointer, so a row can read a setting, a file flag or the global
  // help_requested in the same way.
  number_of field;
  // Checked for refused items too, which shows what a failed switch leaves behind: after "-R 60",
  // the refused "-R 10" must leave 60.
  long value;
};

#define FIELD(name) [](const CEngine& e) -> long { return e.settings.name; }
#define GIVEN(name) [](const CEngine& e) -> long { return e.files.name(); }
// The first byte of a text field.
#define NAME(name) [](const CEngine& e) -> long { return e.settings.name[0]; }

TEST(SwitchTable, NumbersFlagsAndResults) {
  // clang-format off
  const number_case cases[] = {
      // -R: one blank before the number; the range is tested on the whole number.
      {nullptr, "-R 72", 0, FIELD(line_width), 72},
      {nullptr, "-R 60", 0, FIELD(line_width), 60},
      {nullptr, "-R72", 2, FIELD(line_width), 72},
      {"-R 60", "-R 10", 2, FIELD(line_width), 60},
      {"-R 60", "-R 65608", 2, FIELD(line_width), 60},
      {nullptr, "-R 3073", 2, FIELD(line_width), 72},
      {nullptr, "-R", 2, FIELD(line_width), 72},
      {nullptr, "-RI 40", 0, FIELD(right_indent), 40},
      {nullptr, "-RI 3073", 2, FIELD(right_indent), 3072},
      // -L and its numbers.
      {nullptr, "-LS 2048", 0, FIELD(line_buffer_size), 2049},
      {nullptr, "-LS81", 0, FIELD(line_buffer_size), 82},
      {nullptr, "-LS 5000", 2, FIELD(line_buffer_size), 3073},
      {nullptr, "-LS 80", 2, FIELD(line_buffer_size), 3073},
      {nullptr, "-LH10", 0, FIELD(max_lines), 10},
      {nullptr, "-LH4", 2, FIELD(max_lines), 20},
      {nullptr, "-LH 26", 2, FIELD(max_lines), 20},
      {nullptr, "-LI4", 0, FIELD(left_indent), 4},
      {nullptr, "-LI 3073", 2, FIELD(left_indent), 0},
      {nullptr, "-LO 12", 0, FIELD(left_margin), 12},
      {nullptr, "-LO-1", 2, FIELD(left_margin), 0},
      {nullptr, "-LB5", 0, FIELD(first_line), 4},
      {nullptr, "-LE 9", 0, FIELD(last_line), 8},
      {nullptr, "-L", 0, FIELD(literal_mode), 1},
      {nullptr, "-LI", 0, FIELD(literal_mode), 1},
      {"-L", "-L-", 0, FIELD(literal_mode), 0},
      {nullptr, "-L+", 0, FIELD(literal_mode), 1},
      {nullptr, "-LX5", 2, FIELD(literal_mode), 0},
      {nullptr, "-LA", 0, FIELD(la_flag), 1},
      {"-LA", "-LA-", 0, FIELD(la_flag), 0},
      // -C: columns (the list form is in the list suite).
      {nullptr, "-CE5", 0, FIELD(cut_column), 4},
      {nullptr, "-CB 3", 0, FIELD(first_column), 2},
      {nullptr, "-CE", 0, FIELD(cut_column), 0},
      {nullptr, "-CX9", 0, FIELD(cut_column), 0},
      // -P: offsets and the letter-pair switch.
      {nullptr, "-P 100", 0, FIELD(start_offset), 100},
      {nullptr, "-PE 200", 0, FIELD(end_offset), 200},
      {nullptr, "-PE", 0, FIELD(p_flag), 1},
      {nullptr, "-P", 0, FIELD(p_flag), 1},
      {"-P", "-P-", 0, FIELD(p_flag), 0},
      {nullptr, "-P+5", 0, FIELD(start_offset), -1},
      // -E: new words, blank runs, short lines.
      {nullptr, "-E", 0, FIELD(save_new_words), 1},
      {"-E", "-E-", 0, FIELD(save_new_words), 0},
      {nullptr, "-EE", 0, FIELD(save_new_words), 1},
      {nullptr, "-EE", 0, FIELD(ee_flag), 1},
      {"-EE", "-EE-", 0, FIELD(ee_flag), 0},
      {nullptr, "-ES", 0, FIELD(blank_run), 6},
      {nullptr, "-ES+", 0, FIELD(blank_run), 6},
      {nullptr, "-ES 4", 0, FIELD(blank_run), 4},
      {nullptr, "-ES 2", 2, FIELD(blank_run), 0},
      {nullptr, "-ES 16", 2, FIELD(blank_run), 0},
      {nullptr, "-ES4", 2, FIELD(blank_run), 0},
      {"-ES", "-ES-", 0, FIELD(blank_run), 0},
      {nullptr, "-EW", 0, FIELD(ew_width), 5},
      {nullptr, "-EW 3", 0, FIELD(ew_width), 3},
      {nullptr, "-EW -1", 2, FIELD(ew_width), 0},
      {nullptr, "-EW 40000", 2, FIELD(ew_width), 0},
      {"-EW", "-EW-", 0, FIELD(ew_width), 0},
      // The charge rate and the subject filter.
      {nullptr, "-$", 3, FIELD(charge_rate * 100), 10},
      {nullptr, "-$ ", 3, FIELD(charge_rate * 100), 10},
      {nullptr, "-$ .25", 0, FIELD(charge_rate * 100), 25},
      {nullptr, "-#", 2, FIELD(subject_filter), 1},
      {nullptr, "-#+", 2, FIELD(subject_filter), 1},
      {nullptr, "-#-all", 0, FIELD(subject_filter), 0},
      {"-#-all", "-#+VN", 0, FIELD(subject_filter), 1},
      {"-#-all", "-# VN", 0, FIELD(subject_filter), 1},
      {"-#-all", "-#VN", 0, FIELD(subject_filter), 0},
      // Help, prompts and messages.
      {nullptr, "-?", 0, [](const CEngine&) -> long { return help_requested; }, 1},
      {nullptr, "-H", 0, [](const CEngine&) -> long { return help_requested; }, 1},
      {nullptr, "-HR", 0, [](const CEngine&) -> long { return help_requested; }, 0},
      {nullptr, "-HR", 0, FIELD(prompt_language), 1},
      {"-HR", "-HE", 0, FIELD(prompt_language), 0},
      {nullptr, "-MR", 0, FIELD(message_language), 1},
      {"-MR", "-ME", 0, FIELD(message_language), 0},
      {nullptr, "-MM", 0, FIELD(mm_flag), 1},
      {nullptr, "-MA", 0, FIELD(ma_flag), 1},
      {"-MA", "-ma-", 0, FIELD(ma_flag), 0},
      {nullptr, "-M-", 0, FIELD(m_flag), 0},
      {"-M-", "-M", 0, FIELD(m_flag), 1},
      // One-letter flags and modes.
      {nullptr, "-@", 0, FIELD(at_flag), 1},
      {"-@", "-@-", 0, FIELD(at_flag), 0},
      {nullptr, "-AM-", 0, FIELD(use_labels), 0},
      {nullptr, "-AR-", 0, FIELD(ar_flag), 0},
      {nullptr, "-N", 0, FIELD(write_mode), 'N'},
      {"-N", "-A", 0, FIELD(write_mode), 'A'},
      {nullptr, "-B-", 0, FIELD(beep_flag), 0},
      {"-B-", "-B", 0, FIELD(beep_flag), 1},
      {"-B-", "-BI", 0, FIELD(beep_flag), 0},
      {nullptr, "-BW", 0, FIELD(bw_flag), 1},
      {nullptr, "-F", 0, FIELD(keep_layout), 1},
      {"-F", "-F-", 0, FIELD(keep_layout), 0},
      {nullptr, "-FL", 0, FIELD(fl_flag), 1},
      {nullptr, "-FI koi8", 0, FIELD(input_code_set), 3},
      {nullptr, "-FI KOI8", 0, FIELD(input_code_set), 3},
      {"-FI koi8", "-FIkoi8", 0, FIELD(input_code_set), 0},
      {nullptr, "-FO iso", 0, FIELD(output_code_set), 4},
      {nullptr, "-fo html", 0, FIELD(output_code_set), 6},
      {"-FO iso", "-FO oem", 0, FIELD(output_code_set), 0},
      // Nothing after the letters names no code set.
      {"-FO iso", "-FO", 0, FIELD(output_code_set), 0},
      {"-FI koi8", "-FI", 0, FIELD(input_code_set), 0},
      {nullptr, "-G-", 0, FIELD(skip_parser), 1},
      {"-G-", "-G", 0, FIELD(skip_parser), 0},
      {"-G-", "-G+", 0, FIELD(skip_parser), 0},
      {nullptr, "-Q", 0, FIELD(q_flag), 1},
      {"-Q", "-Q-", 0, FIELD(q_flag), 0},
      {nullptr, "-Q?", 0, FIELD(qq_flag), 1},
      {nullptr, "-SI", 0, FIELD(si_flag), 1},
      {nullptr, "-SO", 0, FIELD(echo_stderr), 1},
      {nullptr, "-SE-", 0, FIELD(show_banner), 0},
      {nullptr, "-SM", 0, FIELD(sm_flag), 1},
      {nullptr, "-S", 0, FIELD(s_flag), 1},
      {"-S", "-ST-", 0, FIELD(s_flag), 0},
      {"-SL+", "-SL", 0, FIELD(name_list_flag), 1},
      {"-SL- a b", "-SL", 0, FIELD(name_list_flag), 0},
      {"-SL+ abc", "-SL", 0, NAME(name_list1), 0},
      {nullptr, "-SL-", 0, FIELD(name_list_flag), 0},
      {nullptr, "-T", 0, FIELD(mode_letter), 'T'},
      {nullptr, "-TUx", 0, FIELD(tu_letter), 'X'},
      {"-TUx", "-TU-", 0, FIELD(tu_letter), 0},
      {nullptr, "-U", 0, FIELD(log_unknown), 1},
      {"-U", "-U-", 0, FIELD(log_unknown), 0},
      {nullptr, "-UW", 0, FIELD(uw_flag), 1},
      {nullptr, "-WI", 0, FIELD(echo_source), 1},
      {nullptr, "-WW", 0, FIELD(echo_stderr), 1},
      {nullptr, "-WO", 0, FIELD(output_file_flag), 1},
      {nullptr, "-WM", 0, FIELD(wm_flag), 1},
      {nullptr, "-W", 0, FIELD(output_file_flag), 1},
      {"-W", "-W-", 0, FIELD(output_file_flag), 0},
      {nullptr, "-X", 0, FIELD(latin_output), 1},
      {"-X", "-X-", 0, FIELD(latin_output), 0},
      {nullptr, "-\\N", 0, FIELD(line_per_sentence), 1},
      {"-\\N", "-\\", 0, FIELD(line_per_sentence), 0},
      {"-\\N", "-\\N-", 0, FIELD(line_per_sentence), 0},
      {nullptr, "-\\T", 0, FIELD(tab_ends_sentence), 1},
      // Letters with no switch are accepted and do nothing.
      {nullptr, "-K", 0, FIELD(line_width), 72},
      {nullptr, "-V9", 0, FIELD(line_width), 72},
      {nullptr, "-Y", 0, FIELD(line_width), 72},
      {nullptr, "-Z", 0, FIELD(line_width), 72},
      {nullptr, "-5", 0, FIELD(line_width), 72},
      // Arguments missing: 4; a name switch takes its name after one separator.
      {nullptr, "-D", 4, FIELD(line_width), 72},
      {nullptr, "-Dx", 4, FIELD(line_width), 72},
      {nullptr, "-I", 4, GIVEN(input_given), 0},
      {nullptr, "-Ix", 4, GIVEN(input_given), 0},
      {nullptr, "-I in.txt", 0, GIVEN(input_given), 1},
      {nullptr, "-I #list.not", 0, GIVEN(input_given), 0},
      {nullptr, "-J", 4, FIELD(line_width), 72},
      {nullptr, "-O", 4, GIVEN(output_given), 0},
      {nullptr, "-O out.txt", 0, GIVEN(output_given), 1},
      {"-O-", "-O+", 0, FIELD(save_options), 1},
      {nullptr, "-O-", 0, FIELD(save_options), 0},
      {nullptr, "-O-", 0, GIVEN(output_given), 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    settings_engine fresh;
    CEngine& e = fresh.engine;
    if (c.before != nullptr) {
      ASSERT_EQ(e.DoSwitch(c.before), 0) << c.before;
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(e.DoSwitch(c.item), c.result) << c.item;
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(c.field(e), c.value) << c.item;
  }
}

#undef GIVEN
#undef FIELD

using text_of = const char* (*)(const CEngine&);

// Like number_case but for strings and without a scene-setting item: every row starts from the
// defaults.
struct text_case {
  const char* item;
  int16_t result;
  // Returns a pointer into the engine's own settings, so it must be used before that engine is
  // destroyed.
  text_of field;
  const char* value;
};

// The result points at the setting inside e; nothing is copied.
#define TEXT(name) [](const CEngine& e) -> const char* { return e.settings.name; }

// The character after "-#" is taken as a sign or separator, so "-#+VN" stores "VN" but "-#VN" only
// "N". "-L RU" replaces the first half of the pair, DEEN becoming RUEN, and lower-case or
// one-letter codes are refused with the pair unchanged. After "-I" the whole rest is one name,
// blanks included; a leading # or + sends it to the word list or list file name instead, and
// input_name keeps its default "*.*". A marker switch without text keeps the default marker.
TEST(SwitchTable, TextsAndNames) {
  // clang-format off
  const text_case cases[] = {
      {"-$ .25", 0, TEXT(charge_rate_text), ".25"},
      {"-$.5", 0, TEXT(charge_rate_text), ".5"},
      {"-#+VN", 0, TEXT(subject_letters), "VN"},
      {"-#-all", 0, TEXT(subject_letters), ""},
      {"-#+ALL", 0, TEXT(subject_letters), ""},
      {"-#VN", 0, TEXT(subject_letters), "N"},
      {"-<[[", 0, TEXT(nt_begin_marker), "[["},
      {"->]]", 0, TEXT(nt_end_marker), "]]"},
      {"-{<", 0, TEXT(word_begin_marker), "<"},
      {"-}>>", 0, TEXT(word_end_marker), ">>"},
      {"-<", 0, TEXT(nt_begin_marker), "{~"},
      {"-D /lib", 0, TEXT(library_dir), "/lib/"},
      {"-D /lib/", 0, TEXT(library_dir), "/lib/"},
      {"-J my.dic", 0, TEXT(profile_dictionary_name), "my.dic"},
      {"-I in.txt", 0, TEXT(input_name), "in.txt"},
      {"-I my file.txt", 0, TEXT(input_name), "my file.txt"},
      {"-I -", 0, TEXT(input_name), "-"},
      {"-I #my.not", 0, TEXT(word_list_name), "my.not"},
      {"-I +my.pre", 0, TEXT(list_file_name), "my.pre"},
      {"-I +my.pre", 0, TEXT(input_name), "*.*"},
      {"-O out.txt", 0, TEXT(output_name), "out.txt"},
      {"-L RU", 0, TEXT(language_pair), "RUEN"},
      {"-L EN", 0, TEXT(language_pair), "ENEN"},
      {"-L en", 2, TEXT(language_pair), "DEEN"},
      {"-L E", 2, TEXT(language_pair), "DEEN"},
      {"-L DE", 2, TEXT(language_pair), "DEEN"},
      {"-", 0, TEXT(input_name), "-"},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Lives to the end of the loop body, so the pointer returned by the field reader is still
    // valid when compared.
    settings_engine fresh;
    EXPECT_EQ(fresh.engine.DoSwitch(c.item), c.result) << c.item;
    EXPECT_STREQ(c.field(fresh.engine), c.value) << c.item;
  }
}

#undef TEXT

// The text must hold exactly as many blanks as the run length. All three switches act on one
// engine, so each has to replace what the one before it left.
TEST(SwitchTable, BlankRunTextFollowsTheRun) {
  settings_engine fresh;
  CEngine& e = fresh.engine;
  // Without a number the run is six blanks.
  EXPECT_EQ(e.DoSwitch("-ES"), 0);
  EXPECT_STREQ(e.settings.blank_run_text, "      ");
  // Going from six blanks to three shows that the text is shortened, not just written over at the
  // front. Three is accepted here, while the table above refuses 2.
  EXPECT_EQ(e.DoSwitch("-ES 3"), 0);
  EXPECT_STREQ(e.settings.blank_run_text, "   ");
  // Switching the run off must empty the text as well as zero the length.
  EXPECT_EQ(e.DoSwitch("-ES-"), 0);
  EXPECT_STREQ(e.settings.blank_run_text, "");
}

TEST(SwitchTable, ConsoleAloneTakesInputThenOutputThenIsRefused) {
  settings_engine fresh;
  CEngine& e = fresh.engine;
  EXPECT_EQ(e.DoSwitch("-"), 0);
  EXPECT_STREQ(e.settings.input_name, "-");
  EXPECT_EQ(e.files.input_given(), 1);
  EXPECT_EQ(e.DoSwitch("-"), 0);
  EXPECT_STREQ(e.settings.output_name, "-");
  EXPECT_EQ(e.files.output_given(), 1);
  EXPECT_EQ(e.DoSwitch("-"), 2);
}

// The names rule: the input name while none was given, then the output name; an input
// name starts the list counters again, unless it names a profile that cannot be read.
TEST(SwitchTable, NamesRule) {
  const struct {
    std::vector<const char*> items;
    const char* input;
    const char* output;
    int input_given;
    int output_given;
    bool counts_again = true;  // an input name starts the list counters again
  } cases[] = {
      {{"in.txt out.txt"}, "in.txt", "out.txt", 1, 1},
      {{"in.txt", "out.txt"}, "in.txt", "out.txt", 1, 1},
      {{"in.txt out.txt more"}, "in.txt", "out.txt", 1, 1},
      {{"in.txt", "out.txt", "other.txt"}, "in.txt", "other.txt", 1, 1},
      {{"\tin.txt  "}, "in.txt", "*.*", 1, 0},
      {{"*.*"}, "*.*", "*.*", 1, 0},
      {{"missing.pro"}, "missing.pro", "*.*", 1, 0, false},
      {{"#my.not out.txt"}, "*.*", "out.txt", 0, 1},
      {{"+my.pre"}, "*.*", "*.*", 0, 0},
      {{"   "}, "*.*", "*.*", 0, 0},
      {{"/abs/in.txt"}, "/abs/in.txt", "*.*", 1, 0},
      {{"-", "out.txt"}, "-", "out.txt", 1, 1, false},
  };
  for (const auto& c : cases) {
    settings_engine fresh;
    CEngine& e = fresh.engine;
    e.dictionaries.set_dictionary_entry_count(3);
    e.dictionaries.set_name_count(2);
    for (const char* item : c.items) EXPECT_EQ(e.DoSwitch(item), 0) << item;
    EXPECT_STREQ(e.settings.input_name, c.input) << c.items[0];
    EXPECT_STREQ(e.settings.output_name, c.output) << c.items[0];
    EXPECT_EQ(e.files.input_given(), c.input_given) << c.items[0];
    EXPECT_EQ(e.files.output_given(), c.output_given) << c.items[0];
    bool counted_again = c.input_given != 0 && c.counts_again;
    EXPECT_EQ(e.dictionaries.dictionary_entry_count(), counted_again ? 0 : 3) << c.items[0];
    EXPECT_EQ(e.dictionaries.name_count(), counted_again ? 0 : 2) << c.items[0];
  }
}

// Both names are longer than their fields, so the checks cover the cut and the room kept for the
// closing zero byte.
TEST(SwitchTable, NamesAreCutToTheirFields) {
  settings_engine fresh;
  CEngine& e = fresh.engine;
  std::string long_name(400, 'n');
  // A bare name with no switch letter, so it goes through the names rule into input_name.
  EXPECT_EQ(e.DoSwitch(long_name.c_str()), 0);
  // The full field less one byte: as much of the name as fits is kept.
  EXPECT_EQ(std::strlen(e.settings.input_name), sizeof e.settings.input_name - 1);
  // The directory needs its closing slash as well, so the name has to be cut one character shorter
  // than the field would otherwise allow.
  std::string marker = "-D " + std::string(300, 'd');
  EXPECT_EQ(e.DoSwitch(marker.c_str()), 0);
  EXPECT_EQ(std::strlen(e.settings.library_dir), sizeof e.settings.library_dir - 1);
  // The last character before the zero byte. Adding the slash only when room was left after the
  // cut would put a "d" here, and file names appended to the directory would run into it.
  EXPECT_EQ(e.settings.library_dir[sizeof e.settings.library_dir - 2], '/');
}

// The shortest switch text a row fits.
std::size_t least_length(const switch_row_text& row) {
  return std::max<std::size_t>(row.min_length, row.text.size());
}

// Whether a byte of an earlier row's text fits every character that a byte of a later
// row's text fits: a blank stands for any white space, any other byte for itself.
bool covers_byte(char earlier, char later) {
  if (earlier == ' ') return later == ' ' || is_white(later);
  return later == earlier;
}

// Whether every switch text that row later fits is fitted by row earlier: the earlier text
// begins the later one and asks for no longer a text. Only such a row takes all of a
// row's texts: a row of a longer text, or of a longer least length, leaves it the texts
// that stop short or go on otherwise.
bool covers(const switch_row_text& earlier, const switch_row_text& later) {
  if (earlier.text.size() > later.text.size() || least_length(earlier) > least_length(later)) return false;
  for (std::size_t i = 0; i < earlier.text.size(); ++i) {
    if (!covers_byte(earlier.text[i], later.text[i])) return false;
  }
  return true;
}

// Whether some switch text fits the row at all: texts are compared in upper case, hold no
// NUL and are cut to an item's size without its "-".
bool can_fit(const switch_row_text& row) {
  const bool bytes_fit = std::none_of(row.text.begin(), row.text.end(),
                                      [](char c) { return c == '\0' || (c >= 'a' && c <= 'z'); });
  return bytes_fit && least_length(row) <= kOptionItemSize - 2;
}

// The numbers (from 1) of the rows that no switch text reaches: the first row that fits
// is applied, so a row is reached only by a text that no earlier row fits.
std::vector<int> UnreachableRows(const std::vector<switch_row_text>& rows) {
  std::vector<int> unreachable;
  for (std::size_t later = 0; later < rows.size(); ++later) {
    bool reached = can_fit(rows[later]);
    for (std::size_t earlier = 0; reached && earlier < later; ++earlier) {
      reached = !covers(rows[earlier], rows[later]);
    }
    if (!reached) unreachable.push_back(static_cast<int>(later + 1));
  }
  return unreachable;
}

TEST(SwitchTable, EveryRowCanBeReached) {
  const std::vector<switch_row_text> rows = SwitchRowTexts();
  ASSERT_FALSE(rows.empty());
  const std::vector<int> unreachable = UnreachableRows(rows);
  EXPECT_TRUE(unreachable.empty()) << unreachable.size() << " row(s) never reached, first: row "
                                   << unreachable.front() << " \"" << rows[unreachable.front() - 1].text
                                   << "\"";
}

TEST(SwitchTable, AShadowedRowIsFound) {
  // clang-format off
  const std::vector<switch_row_text> rows = {
      {"AB", 0},    // 1
      {"A", 0},     // 2: "A" and "AC" are its own
      {"ABC", 0},   // 3: row 1 takes every text
      {"L", 3},     // 4
      {"L", 0},     // 5: the texts shorter than 3 are its own
      {"L", 2},     // 6: row 5 takes every text
      {"M ", 0},    // 7
      {"M\t", 0},   // 8: a blank of row 7 is any white space
      {"M-", 0},    // 9
      {"N-", 0},    // 10
      {"N ", 0},    // 11: "-" is no white space
      {"q", 0},     // 12: texts are compared in upper case
  };
  // clang-format on
  EXPECT_EQ(UnreachableRows(rows), (std::vector<int>{3, 6, 8, 12}));
}

}  // namespace
}  // namespace pexora
