// The settings block: defaults, default file names, links and the special accessors.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/application.h"
#include "app/dictionary_lists.h"
#include "app/language_pair.h"
#include "kernel/language.h"
#include "kernel/text.h"

namespace pexora {

namespace {

// The runtime's decimal reading: leading white space, an optional sign, digits.
int16_t read_decimal(const char* text) { return static_cast<int16_t>(std::atoi(text)); }

}  // namespace

// Takes the size as an argument because the name setters below write through link pointers, whose
// array size is lost; they must pass the sizeof of the settings field behind the link.
char* CEngine::copy_field(char* field, std::size_t size, const char* text) {
  return copy_cut(field, size, text);
}

// Zeroes the block bytewise, which holds only while engine_settings has plain members; a member
// with a constructor could not be cleared this way. The two name references stay null until
// LinkSettings or a linked name setter points them into the block again.
void CEngine::ClearSettings() {
  std::memset(&settings, 0, sizeof settings);
  input_name_ref = nullptr;
  output_name_ref = nullptr;
  aux_buffer1_ref.reset();
  aux_buffer2_ref.reset();
}

// The pair is ignored: the same six names are stored whatever the languages, and the result is 1
// in every case.
int16_t CEngine::SetLanguageFiles(const char* /*pair*/) {
  copy_field(settings.unknown_log_name, "unkndeen.unw");
  copy_field(settings.unknown_log2_name, "unknen.ung");
  copy_field(settings.list_file_name, "prefdeen.pre");
  copy_field(settings.word_list_name, "words.not");
  copy_field(settings.change_list_name, "changes.cha");
  copy_field(settings.spelling_list_name, "spell_de.cha");
  return 1;
}

// Points the links at their fields in the settings block, so a write through a link changes the
// setting itself. It is more than a lookup: it also resets the current dictionary list, the
// working pair and, without a profile's log names, both log names. The getters and setters that
// call it bring the same effects.
int16_t CEngine::LinkSettings() {
  word_list_link = settings.word_list_name;
  current_dic_list = dictionary_lists[0].get();
  // Logs named after a profile keep their names for the run.
  if (!profile.log_names_derived()) {
    copy_field(settings.unknown_log_name, "unkndeen.unw");
    copy_field(settings.unknown_log2_name, "unknen.ung");
  }
  profile_dictionary_link = settings.profile_dictionary_name;
  list_file_link = settings.list_file_name;
  name_list_link = settings.name_list1;
  name_list2_link = settings.name_list2;
  input_name_ref = settings.input_name;
  output_name_ref = settings.output_name;
  // The working pair starts again from language_pair at each relinking, so a pair set by
  // ChooseWorkingPair or SetDirectionPair lasts until the next LinkSettings. The direction pair is
  // not touched.
  SetWorkingPair(settings.language_pair);
  return 1;
}

// The plain defaults of the field list: a number or letter stored, a text copied.
void CEngine::SetPlainDefaults() {
#define PX_PLAIN_TEXT(name, value) copy_field(settings.name, value);
#define PX_PLAIN_NUMBER(name, value) settings.name = value;
#define PX_PLAIN_I16 PX_PLAIN_NUMBER
#define PX_PLAIN_I32 PX_PLAIN_NUMBER
#define PX_PLAIN_BYTE PX_PLAIN_NUMBER
#define PX_PLAIN_F32 PX_PLAIN_NUMBER
#define PX_PLAIN_F64 PX_PLAIN_NUMBER
// A field marked HAND expands to nothing here, so its default has to come from another step.
#define PX_DEFAULT_HAND(kind, name, value)
#define PX_DEFAULT_PLAIN(kind, name, value) PX_PLAIN_##kind(name, value)
// The init column picks the macro, then the kind picks the way to store: PLAIN with I16 ends as
// settings.name = value, PLAIN with TEXT as a copy_field call. A new kind needs its own PX_PLAIN_
// macro above, or the expansion does not compile.
#define PX_DEFAULT(kind, name, size, offset, acc, Name, init, value) PX_DEFAULT_##init(kind, name, value)
  PX_SETTINGS_FIELDS(PX_DEFAULT)
#undef PX_DEFAULT
#undef PX_DEFAULT_PLAIN
#undef PX_DEFAULT_HAND
#undef PX_PLAIN_F64
#undef PX_PLAIN_F32
#undef PX_PLAIN_BYTE
#undef PX_PLAIN_I32
#undef PX_PLAIN_I16
#undef PX_PLAIN_NUMBER
#undef PX_PLAIN_TEXT
}

// The plain defaults read nothing that the linked steps before them write, and the
// counters and times are left to ResetCounters.
int16_t CEngine::SetDefaults() {
  aux_buffer1_ref.reset();
  aux_buffer2_ref.reset();
  // Only an empty pair gets the default, as after ClearSettings; a pair chosen earlier passes this
  // step unchanged.
  if (settings.language_pair[0] == '\0') copy_field(settings.language_pair, "DEEN");
  SetLanguageFiles(settings.language_pair);
  SetInputNameLinked("*.*");
  SetOutputNameLinked("*.*");
  // Has to come before the next line, which writes through profile_dictionary_link, and after the
  // pair is filled, since it copies that pair into the working pair.
  LinkSettings();
  profile_dictionary_link[0] = '\0';
  SetPlainDefaults();
  ResetCounters();
  return 1;
}

char* CEngine::GetProfileDictionaryName() {
  LinkSettings();
  return profile_dictionary_link;
}

// Relinks first so that the pointer written through is valid even when nothing has linked the
// settings yet.
char* CEngine::SetProfileDictionaryName(const char* text) {
  LinkSettings();
  return copy_field(profile_dictionary_link, sizeof settings.profile_dictionary_name, text);
}

char* CEngine::GetListFileName() {
  LinkSettings();
  return list_file_link;
}

char* CEngine::SetListFileName(const char* text) {
  LinkSettings();
  return copy_field(list_file_link, sizeof settings.list_file_name, text);
}

char* CEngine::GetWordListName() {
  LinkSettings();
  return word_list_link;
}

char* CEngine::SetWordListName(const char* text) {
  LinkSettings();
  return copy_field(word_list_link, sizeof settings.word_list_name, text);
}

// A null name leaves both the stored name and its reference as they were; otherwise the reference
// is set again, as ClearSettings may have nulled it.
void CEngine::SetInputNameLinked(const char* name) {
  if (name == nullptr) return;
  copy_field(settings.input_name, name);
  input_name_ref = settings.input_name;
}

void CEngine::SetOutputNameLinked(const char* name) {
  if (name == nullptr) return;
  copy_field(settings.output_name, name);
  output_name_ref = settings.output_name;
}

// Both copies are written because Finish restores output_file_flag from output_file_saved while
// run_state is 2; a value stored in the flag alone would be lost there.
void CEngine::SetOutputFileFlag(int16_t value) {
  settings.output_file_flag = value;
  settings.output_file_saved = value;
}

// Accepts 0 or 3 to 15 and ignores other lengths, keeping the earlier run. With 6 the text becomes
// six blanks and a NUL at index 6; with 0 it is empty. The text field needs 16 bytes for the
// longest run.
void CEngine::SetBlankRun(int16_t n) {
  if (n != 0 && (n < 3 || n > 15)) return;
  settings.blank_run = n;
  std::memset(settings.blank_run_text, ' ', static_cast<std::size_t>(n));
  settings.blank_run_text[n] = '\0';
}

void CEngine::SetEwWidth(int16_t n) {
  if (n >= 0) settings.ew_width = n;
}

// Null, an empty text and "all" in any case are stored as the one spelling "all"; other texts are
// kept as given.
void CEngine::SetNewWordClasses(const char* text) {
  if (text == nullptr || text[0] == '\0' || stroemicmp(text, "all") == 0) text = "all";
  copy_field(settings.new_word_classes, text);
}

// The second list stays linked to the settings, whichever list the names go to.
int16_t CEngine::SetNameList(const char* text, char* list) {
  if (text != nullptr && list == nullptr) name_list2_link = settings.name_list2;
  return dictionaries.SetNameList(text, list);
}

void CEngine::SetChargeRateText(const char* text) {
  copy_field(settings.charge_rate_text, text);
  // Read from the stored copy, not from the argument, so the number agrees with the text even if
  // that was cut to fit. A text that does not begin with a number gives 0.
  settings.charge_rate = static_cast<float>(std::strtod(settings.charge_rate_text, nullptr));
}

namespace {

// Code 0 and any code outside 1 to 6 are named "oem". The first letter of each name leads back to
// its code in code_set_of_name, so a name read here can be set again.
const char* code_set_name(int16_t code_set) {
  switch (code_set) {
    case 1:
      return "ansi";
    case 2:
      return "mac";
    case 3:
      return "koi8";
    case 4:
      return "iso";
    case 5:
      return "qwerty";
    case 6:
      return "html";
    default:
      return "oem";
  }
}

// Only the first character counts, case-sensitively; -1 for a name not accepted.
int16_t code_set_of_name(const char* name) {
  // Refusal is -1 because 0 is a valid code, that of "oem"; the setters therefore test for >= 0
  // and leave the setting alone otherwise.
  if (name == nullptr) return -1;
  switch (name[0]) {
    case 'a':
      return 1;
    case 'm':
      return 2;
    case 'k':
      return 3;
    case 'i':
      return 4;
    case 'h':
      return 6;
    case 'q':
      return 5;
    case 'o':
      return 0;
    default:
      return -1;
  }
}

// The first number is read from the start and the second after the last blank, so "0005 0070"
// gives 5 and 70, and "1 2 3" gives 1 and 3. Without a blank nothing is written; a tab does not
// count as one.
bool read_two_numbers(const char* text, int16_t* first, int16_t* second) {
  if (text == nullptr) return false;
  const char* last_blank = std::strrchr(text, ' ');
  if (last_blank == nullptr) return false;
  *first = read_decimal(text);
  *second = read_decimal(last_blank + 1);
  return true;
}

}  // namespace

const char* CEngine::GetInputCodeSetName() const { return code_set_name(settings.input_code_set); }
const char* CEngine::GetOutputCodeSetName() const { return code_set_name(settings.output_code_set); }

void CEngine::SetInputCodeSetName(const char* name) {
  int16_t code_set = code_set_of_name(name);
  if (code_set >= 0) settings.input_code_set = code_set;
}

void CEngine::SetOutputCodeSetName(const char* name) {
  int16_t code_set = code_set_of_name(name);
  if (code_set >= 0) settings.output_code_set = code_set;
}

// The buffer must hold kTwoNumbersTextSize bytes. Indents 5 and 10 give "0005 0010", which
// SetIndentsText reads back, the leading zeros being harmless in a decimal reading.
char* CEngine::GetIndentsText(char* buffer) const {
  std::snprintf(buffer, kTwoNumbersTextSize, "%04d %04d", settings.left_indent, settings.right_indent);
  return buffer;
}

// The second number is the line width, not a right margin.
char* CEngine::GetMarginsText(char* buffer) const {
  std::snprintf(buffer, kTwoNumbersTextSize, "%04d %04d", settings.left_margin, settings.line_width);
  return buffer;
}

int16_t CEngine::SetIndentsText(const char* text) {
  return read_two_numbers(text, &settings.left_indent, &settings.right_indent) ? 1 : 0;
}

int16_t CEngine::SetMarginsText(const char* text) {
  return read_two_numbers(text, &settings.left_margin, &settings.line_width) ? 1 : 0;
}

// The result is the settings' own field even when a buffer is given, unlike GetWorkingPair, which
// then returns the buffer. A buffer needs 5 bytes.
char* CEngine::GetLanguagePair(char* buffer) {
  if (buffer != nullptr) std::strcpy(buffer, settings.language_pair);
  return settings.language_pair;
}

namespace {
// Clears a 5-byte pair field and copies at most four characters into it.
void put_pair(char (&field)[5], const char* text) {
  // Built in a local copy first, so text may point into the field being replaced. "RU" leaves
  // three NULs after it, and "DEENX" is cut to "DEEN".
  char copy[5] = {};
  for (int i = 0; i < 4 && text[i] != '\0'; ++i) copy[i] = text[i];
  std::memcpy(field, copy, sizeof field);
}
}  // namespace

// Sets the language, working and direction pairs together, whereas SetPairText and SetTargetText
// change language_pair alone and the working pair follows at the next LinkSettings.
void CEngine::SetLanguagePair(const char* text) {
  if (text == nullptr) return;
  put_pair(settings.language_pair, text);
  SetWorkingPair(text);
  SetDirectionPair(text);
}

char* CEngine::SetPairText(const char* text) {
  if (text != nullptr) copy_field(settings.language_pair, text);
  return settings.language_pair;
}

char* CEngine::SetTargetText(const char* text) {
  char* target = settings.language_pair + 2;
  // Two bytes less than the whole field, leaving room for two letters and the NUL: "RU" turns
  // "DEEN" into "DERU".
  if (text != nullptr) copy_field(target, sizeof settings.language_pair - 2, text);
  return target;
}

void CEngine::SetDirectionPair(const char* text) {
  if (text == nullptr) return;
  put_pair(settings.direction_pair, text);
  SetWorkingPair(text);
}

char* CEngine::GetDirectionPair(char* buffer) {
  if (buffer != nullptr) std::strcpy(buffer, settings.direction_pair);
  return settings.direction_pair;
}

void CEngine::SetWorkingPair(const char* text) {
  if (text == nullptr) return;
  put_pair(settings.working_pair, text);
}

char* CEngine::GetWorkingPair(char* buffer) {
  if (buffer == nullptr) return settings.working_pair;
  std::strcpy(buffer, settings.working_pair);
  return buffer;
}

const char* CEngine::GetSourceLanguage(char* buffer) const {
  if (buffer == nullptr) return zq_locl_language(settings.language_pair);
  std::memcpy(buffer, settings.language_pair, 2);
  buffer[2] = '\0';
  return buffer;
}

// The target is the second half of the pair, "EN" in "DEEN". A buffer needs 3 bytes; without one
// the answer comes from zq_locl_language.
const char* CEngine::GetTargetLanguage(char* buffer) const {
  if (buffer == nullptr) return zq_locl_language(settings.language_pair + 2);
  std::memcpy(buffer, settings.language_pair + 2, 2);
  buffer[2] = '\0';
  return buffer;
}

int16_t CEngine::IsRussianSource(const char* text) const {
  return zq_locl_is_ru_language(text != nullptr ? text : settings.language_pair);
}
int16_t CEngine::IsEnglishSource(const char* text) const {
  return zq_locl_is_en_language(text != nullptr ? text : settings.language_pair);
}
int16_t CEngine::IsGermanSource(const char* text) const {
  return zq_locl_is_de_language(text != nullptr ? text : settings.language_pair);
}

int16_t CEngine::IsSourceLanguage(const char* code) const { return source_language_is(settings, code); }
int16_t CEngine::IsTargetLanguage(const char* code) const { return target_language_is(settings, code); }
int16_t CEngine::IsWorkingSource(const char* code) const { return working_source_is(settings, code); }

// Compares the script of the text with the working source. Cyrillic with a Russian source sets the
// direction to "RU"; a mismatch takes the source of the inverted pair; neither Cyrillic nor
// Russian changes nothing and returns 0.
int16_t CEngine::ChooseDirection(const char* text) {
  bool cyrillic = zq_word_is_rus_language(text, settings.language_pair) != 0;
  bool russian = IsWorkingSource("RU") != 0;
  if (cyrillic && russian) {
    SetDirectionPair("RU");
    return 1;
  }
  if (cyrillic != russian) {
    char swapped[5];
    std::memcpy(swapped, settings.language_pair, sizeof swapped);
    InvertLanguages(swapped);
    // Cuts the inverted copy to its first two letters, so the direction pair, and through
    // SetDirectionPair the working pair, hold a source without a target. language_pair itself is
    // not changed.
    swapped[2] = '\0';
    SetDirectionPair(swapped);
    return 1;
  }
  return 0;
}

// Acts only on a mismatch between script and working source, then stores all four letters of the
// inverted language_pair. Unlike ChooseDirection it leaves the direction pair alone and returns 0
// when Cyrillic text meets a Russian source.
int16_t CEngine::ChooseWorkingPair(const char* text) {
  bool cyrillic = zq_word_is_rus_language(text, settings.working_pair) != 0;
  bool russian = IsWorkingSource("RU") != 0;
  if (cyrillic == russian) return 0;
  char swapped[5];
  std::memcpy(swapped, settings.language_pair, sizeof swapped);
  InvertLanguages(swapped);
  SetWorkingPair(swapped);
  return 1;
}

// Only zeros are ever passed; how two codes would form a pair is not settled.
void CEngine::SetLanguageCodes(int16_t /*source*/, int16_t /*target*/) {}

}  // namespace pexora
