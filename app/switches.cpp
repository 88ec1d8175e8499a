// The switch table: every switch an item can give, as rows of the switch text it begins
// with, what it does, the setting it writes and the range of its number. DoSwitch applies
// the first row that fits; an item that is no switch goes to the names rule.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "app/switch_rows.h"
#include "kernel/charset.h"
#include "kernel/support.h"
#include "kernel/text.h"

namespace pexora {

namespace {

using S = engine_settings;

// What a row does with the switch text s, the item after its "-".
enum class switch_kind : uint8_t {
  flag,    // the setting is 0 when the character after the row's text is "-", else 1
  set,     // the setting takes the row's value
  number,  // the number at s+2, within the row's range (else result 2)
  size,    // the same, stored one larger: a buffer's size with its NUL
  wide,    // the 32-bit number at s+2 plus the row's value, any value
  result,  // nothing is set; the row's value is the result
  action,  // a handler of its own
};

using switch_handler = int16_t (*)(CEngine&, const char* s);

struct switch_row {
  // The start of the switch text: the letter and what follows it, in upper case; a blank
  // stands for any white space.
  std::string_view text;
  uint8_t min_length;  // the switch text is at least this long
  switch_kind kind;
  int16_t S::*word;
  int32_t S::*wide;
  int32_t value;  // the value set or added, the lowest number accepted, or the result
  int32_t high;   // the highest number accepted
  switch_handler handler;
};

constexpr switch_row flag(std::string_view text, int16_t S::*word) {
  return {text, 0, switch_kind::flag, word, nullptr, 0, 0, nullptr};
}
constexpr switch_row set(std::string_view text, int16_t S::*word, int32_t value) {
  return {text, 0, switch_kind::set, word, nullptr, value, 0, nullptr};
}
constexpr switch_row number(std::string_view text, uint8_t min, int16_t S::*word, int32_t low, int32_t high) {
  return {text, min, switch_kind::number, word, nullptr, low, high, nullptr};
}
constexpr switch_row size(std::string_view text, uint8_t min, int16_t S::*word, int32_t low, int32_t high) {
  return {text, min, switch_kind::size, word, nullptr, low, high, nullptr};
}
constexpr switch_row wide(std::string_view text, uint8_t min, int32_t S::*field, int32_t added) {
  return {text, min, switch_kind::wide, nullptr, field, added, 0, nullptr};
}
constexpr switch_row result(std::string_view text, uint8_t min, int32_t code) {
  return {text, min, switch_kind::result, nullptr, nullptr, code, 0, nullptr};
}
constexpr switch_row action(std::string_view text, uint8_t min, switch_handler handler) {
  return {text, min, switch_kind::action, nullptr, nullptr, 0, 0, handler};
}

unsigned char folded(char c) { return toupper(byte_of(c)); }

// The number at s+at, read whole; false when the item does not reach that far.
bool number_at(const char* s, std::size_t at, int64_t* value) {
  if (std::strlen(s) < at) return false;
  *value = convert_wide_number(s + at);
  return true;
}

// The two characters after the symbol become the marker's first two bytes.
void put_marker(char (&marker)[3], const char* s) {
  marker[0] = s[1];
  marker[1] = s[2];
}

// The code sets by name, the first that matches.
constexpr struct {
  const char* name;
  int16_t code_set;
} kCodeSetNames[] = {{"mac", 2}, {"koi8", 3}, {"iso", 4}, {"qwerty", 5}, {"html", 6}, {"ansi", 1}};

// The code set named at s+3; 0 for a name not known, and for none ("-FI" alone).
int16_t code_set_named(const char* s) {
  if (std::strlen(s) < 3) return 0;
  for (const auto& entry : kCodeSetNames) {
    if (equal_ignoring_case(s + 3, entry.name)) return entry.code_set;
  }
  return 0;
}

int16_t take_subject(CEngine& app, const char* s) {
  if (s[1] == '-') app.settings.subject_filter = 0;
  if (s[1] == '+' || is_white(s[1])) app.settings.subject_filter = 1;
  app.SetSubjectLetters(equal_ignoring_case(s + 2, "all") ? "" : s + 2);
  return 0;
}

int16_t take_charge_rate(CEngine& app, const char* s) {
  const char* rate = s + 1;
  if (is_white(*rate)) ++rate;
  app.SetChargeRateText(rate);
  return 0;
}

int16_t take_block_begin(CEngine& app, const char* s) {
  put_marker(app.settings.nt_begin_marker, s);
  return 0;
}
int16_t take_block_end(CEngine& app, const char* s) {
  put_marker(app.settings.nt_end_marker, s);
  return 0;
}
int16_t take_word_begin(CEngine& app, const char* s) {
  put_marker(app.settings.word_begin_marker, s);
  return 0;
}
int16_t take_word_end(CEngine& app, const char* s) {
  put_marker(app.settings.word_end_marker, s);
  return 0;
}

int16_t take_help(CEngine&, const char*) {
  help_requested = 1;
  return 0;
}

int16_t take_append(CEngine& app, const char*) {
  app.settings.write_mode = 'A';
  return 0;
}

int16_t take_new_file(CEngine& app, const char*) {
  app.settings.write_mode = 'N';
  return 0;
}

// A dictionary list ("-CDEEN name:1;name:2") when a pair letter, a digit or white space
// follows and the text holds a "."; else the first or the last column of the input.
int16_t take_columns_or_list(CEngine& app, const char* s) {
  unsigned char c1 = folded(s[1]);
  bool pair_start = c1 == 'E' || c1 == 'R' || c1 == 'D' || c1 == 'F' || is_digit(c1) || is_white(s[1]);
  if (pair_start && std::strchr(s + 1, '.') != nullptr) {
    if (std::strlen(s) < 5) return 2;
    app.SetDictionaryList(s + 1, s + 5);
    return 0;
  }
  if (c1 == 'E') app.settings.cut_column = convert_lnumber(s + 2) - 1;
  if (c1 == 'B') app.settings.first_column = convert_lnumber(s + 2) - 1;
  return 0;
}

int16_t take_library(CEngine& app, const char* s) {
  app.SetLibraryDir(s + 2);
  return 0;
}

int16_t take_new_words(CEngine& app, const char*) {
  app.settings.save_new_words = 1;
  app.settings.ee_flag = 1;
  return 0;
}

// The value of a switch whose number is optional: the default with nothing or "+" after
// its two letters, 0 with "-", else the number after one separator, within the range.
bool optional_number(const char* s, int64_t fallback, int64_t low, int64_t high, int64_t* n) {
  *n = fallback;
  if (s[2] == '-') *n = 0;
  if (s[2] == '\0' || s[2] == '+' || s[2] == '-') return true;
  *n = convert_wide_number(s + 3);
  return *n >= low && *n <= high;
}

int16_t take_blank_run(CEngine& app, const char* s) {
  int64_t n = 0;
  if (!optional_number(s, 6, 3, 15, &n)) return 2;
  app.SetBlankRun(static_cast<int16_t>(n));
  return 0;
}

int16_t take_ew_width(CEngine& app, const char* s) {
  int64_t n = 0;
  if (!optional_number(s, 5, 0, INT16_MAX, &n)) return 2;
  app.SetEwWidth(static_cast<int16_t>(n));
  return 0;
}

int16_t take_input_code_set(CEngine& app, const char* s) {
  app.settings.input_code_set = code_set_named(s);
  return 0;
}

int16_t take_output_code_set(CEngine& app, const char* s) {
  app.settings.output_code_set = code_set_named(s);
  return 0;
}

int16_t take_input(CEngine& app, const char* s) {
  const char* name = s + 2;
  if (name[0] == '@') return app.ReadOptionFile(name + 1) != 0 ? 2 : 0;
  if (name[0] == '#') {
    app.SetWordListName(name + 1);
  } else if (name[0] == '+') {
    app.SetListFileName(name + 1);
  } else {
    app.TakeInputName(name, name[0] != '-');
  }
  return 0;
}

int16_t take_profile_dictionary(CEngine& app, const char* s) {
  app.SetProfileDictionaryName(s + 2);
  return 0;
}

// "-L RU": the source language of the pair, its first letter "E" or "R" exactly.
int16_t take_language(CEngine& app, const char* s) {
  if ((s[2] != 'E' && s[2] != 'R') || s[3] == '\0') return 2;
  app.settings.language_pair[0] = s[2];
  app.settings.language_pair[1] = s[3];
  return 0;
}

int16_t take_output(CEngine& app, const char* s) {
  app.SetOutputNameLinked(s + 2);
  app.files.set_output_given(1);
  return 0;
}

// "-SL" alone leaves the flag as it is and empties the list.
int16_t take_name_list(CEngine& app, const char* s) {
  if (s[2] == '-') app.settings.name_list_flag = 0;
  if (s[2] == '+' || is_white(s[2])) app.settings.name_list_flag = 1;
  if (s[2] != '\0' && is_white(s[3])) {
    app.SetNameList(s + 3, nullptr);
  } else {
    std::memset(app.settings.name_list1, 0, sizeof app.settings.name_list1);
  }
  return 0;
}

int16_t take_number_letter(CEngine& app, const char* s) {
  unsigned char c2 = folded(s[2]);
  app.settings.tu_letter = c2 == '-' ? 0 : c2;
  return 0;
}

// First fit wins: longer texts before the shorter ones they begin with.
// clang-format off
constexpr switch_row kSwitchRows[] = {
    action("#", 3, take_subject),                      // 1
    result("#", 0, 2),                                 // 2
    action("$", 3, take_charge_rate),                  // 3
    result("$", 0, 3),                                 // 4
    action("<", 2, take_block_begin),                  // 5
    action(">", 2, take_block_end),                    // 6
    action("{", 2, take_word_begin),                   // 7
    action("}", 2, take_word_end),                     // 8
    action("?", 0, take_help),                         // 9
    flag("@", &S::at_flag),                            // 10
    flag("AM", &S::use_labels),                        // 11
    flag("AR", &S::ar_flag),                           // 12
    action("A", 0, take_append),                       // 13
    set("B-", &S::beep_flag, 0),                       // 14
    result("BI", 0, 0),                                // 15
    flag("BW", &S::bw_flag),                           // 16
    set("B", &S::beep_flag, 1),                        // 17
    action("C", 3, take_columns_or_list),              // 18
    action("D", 3, take_library),                      // 19
    result("D", 0, 4),                                 // 20
    set("EE-", &S::ee_flag, 0),                        // 21
    action("EE", 0, take_new_words),                   // 22
    action("ES", 0, take_blank_run),                   // 23
    action("EW", 0, take_ew_width),                    // 24
    set("E-", &S::save_new_words, 0),                  // 25
    set("E", &S::save_new_words, 1),                   // 26
    set("F-", &S::keep_layout, 0),                     // 27
    flag("FL", &S::fl_flag),                           // 28
    action("FI", 0, take_input_code_set),              // 29
    action("FO", 0, take_output_code_set),             // 30
    set("F", &S::keep_layout, 1),                      // 31
    set("G-", &S::skip_parser, 1),                     // 32
    set("G", &S::skip_parser, 0),                      // 33
    set("HR", &S::prompt_language, 1),                 // 34
    set("HE", &S::prompt_language, 0),                 // 35
    action("H", 0, take_help),                         // 36
    action("I", 3, take_input),                        // 37
    result("I", 0, 4),                                 // 38
    action("J", 3, take_profile_dictionary),           // 39
    result("J", 0, 4),                                 // 40
    flag("LA", &S::la_flag),                           // 41
    set("L-", &S::literal_mode, 0),                    // 42
    set("L+", &S::literal_mode, 1),                    // 43
    number("LI", 3, &S::left_indent, 0, 3072),         // 44
    number("LO", 3, &S::left_margin, 0, 3072),         // 45
    wide("LE", 3, &S::last_line, -1),                  // 46
    wide("LB", 3, &S::first_line, -1),                 // 47
    number("LH", 3, &S::max_lines, kMinLines, kMaxLinesLimit),  // 48
    size("LS", 3, &S::line_buffer_size, kMinLineLength, kMaxLineLength),  // 49
    action("L ", 3, take_language),                    // 50
    result("L", 3, 2),                                 // 51
    set("L", &S::literal_mode, 1),                     // 52
    flag("MM", &S::mm_flag),                           // 53
    flag("MA", &S::ma_flag),                           // 54
    set("M-", &S::m_flag, 0),                          // 55
    set("MR", &S::message_language, 1),                // 56
    set("ME", &S::message_language, 0),                // 57
    set("M", &S::m_flag, 1),                           // 58
    action("N", 0, take_new_file),                     // 59
    set("O+", &S::save_options, 1),                    // 60
    set("O-", &S::save_options, 0),                    // 61
    action("O", 2, take_output),                       // 62
    result("O", 0, 4),                                 // 63
    set("P-", &S::p_flag, 0),                          // 64
    set("P+", &S::p_flag, 1),                          // 65
    wide("PE", 3, &S::end_offset, 0),                  // 66
    wide("P", 3, &S::start_offset, 0),                 // 67
    set("P", &S::p_flag, 1),                           // 68
    set("Q-", &S::q_flag, 0),                          // 69
    flag("Q?", &S::qq_flag),                           // 70
    set("Q", &S::q_flag, 1),                           // 71
    number("RI", 0, &S::right_indent, 0, 3072),        // 72
    number("R", 0, &S::line_width, kMinLineWidth, kMaxLineWidth),  // 73
    flag("SI", &S::si_flag),                           // 74
    flag("SO", &S::echo_stderr),                       // 75
    flag("SE", &S::show_banner),                       // 76
    flag("SM", &S::sm_flag),                           // 77
    action("SL", 0, take_name_list),                   // 78
    flag("ST", &S::s_flag),                            // 79
    set("S", &S::s_flag, 1),                           // 80
    action("TU", 0, take_number_letter),               // 81
    set("T", &S::mode_letter, 'T'),                    // 82
    set("U-", &S::log_unknown, 0),                     // 83
    flag("UW", &S::uw_flag),                           // 84
    set("U", &S::log_unknown, 1),                      // 85
    flag("WI", &S::echo_source),                       // 86
    flag("WW", &S::echo_stderr),                       // 87
    flag("WO", &S::output_file_flag),                  // 88
    flag("WM", &S::wm_flag),                           // 89
    set("W-", &S::output_file_flag, 0),                // 90
    set("W", &S::output_file_flag, 1),                 // 91
    set("X-", &S::latin_output, 0),                    // 92
    set("X", &S::latin_output, 1),                     // 93
    flag("\\N", &S::line_per_sentence),                // 94
    flag("\\T", &S::tab_ends_sentence),                // 95
    set("\\", &S::line_per_sentence, 0),               // 96
};
// clang-format on

bool row_fits(const switch_row& row, const char* s, std::size_t length) {
  if (length < row.min_length || length < row.text.size()) return false;
  for (std::size_t i = 0; i < row.text.size(); ++i) {
    bool same = row.text[i] == ' ' ? is_white(s[i]) : folded(s[i]) == byte_of(row.text[i]);
    if (!same) return false;
  }
  return true;
}

int16_t apply_number(CEngine& app, const switch_row& row, const char* s) {
  int64_t n = 0;
  if (!number_at(s, 2, &n) || n < row.value || n > row.high) return 2;
  app.settings.*row.word = static_cast<int16_t>(row.kind == switch_kind::size ? n + 1 : n);
  return 0;
}

int16_t apply_row(CEngine& app, const switch_row& row, const char* s) {
  engine_settings& settings = app.settings;
  switch (row.kind) {
    case switch_kind::flag:
      settings.*row.word = s[row.text.size()] == '-' ? 0 : 1;
      return 0;
    case switch_kind::set:
      settings.*row.word = static_cast<int16_t>(row.value);
      return 0;
    case switch_kind::number:
    case switch_kind::size:
      return apply_number(app, row, s);
    case switch_kind::wide:
      settings.*row.wide = convert_lnumber(s + 2) + row.value;
      return 0;
    case switch_kind::result:
      return static_cast<int16_t>(row.value);
    case switch_kind::action:
      return row.handler(app, s);
  }
  return 0;
}

// "-" alone is the console: the input when none was given, else the output.
int16_t take_console(CEngine& app) {
  if (app.files.input_given() == 0) {
    app.SetInputNameLinked("-");
    app.files.set_input_given(1);
    return 0;
  }
  if (app.files.output_given() == 0) {
    app.SetOutputNameLinked("-");
    app.files.set_output_given(1);
    return 0;
  }
  return 2;
}

// The tokens of a names item, split at blanks and tabs.
std::vector<std::string> name_tokens(const char* item) {
  std::vector<std::string> tokens;
  CStrLex lexer(" \t");
  char token[kOptionItemSize];
  for (const char* t = lexer.First(item, token, sizeof token); t != nullptr;
       t = lexer.Next(token, sizeof token)) {
    tokens.emplace_back(token);
  }
  return tokens;
}

}  // namespace

std::vector<switch_row_text> SwitchRowTexts() {
  std::vector<switch_row_text> texts;
  for (const switch_row& row : kSwitchRows) texts.push_back({row.text, row.min_length});
  return texts;
}

int16_t CEngine::DoSwitch(const char* item) {
  if (item == nullptr) return 0;
  if (item[0] != '-') return TakeNames(name_tokens(item));
  const char* s = item + 1;
  if (s[0] == '\0') return take_console(*this);
  std::size_t length = std::strlen(s);
  for (const switch_row& row : kSwitchRows) {
    if (row_fits(row, s, length)) return apply_row(*this, row, s);
  }
  return 0;
}

}  // namespace pexora
