// The application object: the settings block, the start-up and shut-down of a run, the
// command line and option lines, the banner and statistics, and the parts it is made of:
// the recoder, the label tables, the dictionaries, the tokeniser, the open files and the
// output channel, the sentence pipeline and the profile store. The operations of a part
// that the application answers for by name hand the work to that part.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/dictionary_lists.h"
#include "app/engine_object.h"
#include "app/label_store.h"
#include "app/pipeline.h"
#include "app/profile.h"
#include "app/recoder.h"
#include "app/run_channel.h"
#include "app/tokeniser.h"
#include "kernel/app_state.h"
#include "kernel/owners.h"
#include "kernel/settings.h"
#include "kernel/support.h"
#include "platform/platform.h"

namespace pexora {

struct dic_handler;

// Set by the help switch: the run is skipped.
extern int16_t help_requested;

// The run's result when the output could not be written whole.
inline constexpr int16_t kWriteFailedResult = 2;
// The run's result when the output named is the input file: nothing is written.
inline constexpr int16_t kSameFileResult = 1;

class CEngine : public app_state, public option_line_reader, public profile_host {
 public:
  CEngine(int argc, char** argv);
  ~CEngine() override;
  CEngine(const CEngine&) = delete;
  CEngine& operator=(const CEngine&) = delete;

  // Virtual slots, in slot order.
  virtual int16_t SetDefaults();
  virtual int16_t SetLanguageFiles(const char* pair);
  int16_t LinkSettings() override;
  virtual int16_t Configure(const char* program_path);
  virtual void Close();
  virtual int16_t CreateEngine();
  virtual void DestroyEngine();
  virtual void Finish(const char* input_name, const char* output_name);
  virtual int16_t Run(const char* input_name, const char* output_name);
  virtual void PutText(const char* text) { files.PutText(text); }
  virtual void PutMessage(const char* text) { files.PutMessage(text); }
  virtual int16_t DoSwitch(const char* item);

  // Start-up and shut-down.
  int16_t Open(int16_t front_end_kind, int16_t mode_letter, int16_t open_mode, int16_t flag6,
               int16_t source_code, int16_t target_code, int16_t flag7);
  int16_t StartupPaths(const char* program_path) override;
  // The program directory: ZQBIN when set, else the directory of the running executable
  // (argv[0] cut after its last separator when that is unknown), else the start directory.
  static std::string ProgramDirectory(const char* program_path, const char* zqbin,
                                      const std::string& executable_dir, const char* start_dir);
  int16_t Shutdown();
  int16_t NormalizeNames(int16_t flag);
  int16_t AllocLabelTables(int16_t index) { return labels.Alloc(index); }
  void FreeLabelTables() { labels.Free(); }
  int16_t GetLabelCount(int16_t index) const { return labels.Count(index); }

  // Command line, option lines, option files and help.
  int16_t DoCommandLine();
  int16_t DoOptionLine(const char* text) override;
  int16_t ReadOptionFile(const char* name);
  int16_t PrintHelpFile(const char* path);
  void ShowMessage(const char* text);
  // Asks on standard error; "Y" gives 6, "C" 2, anything else 7. The second argument
  // carries nothing.
  int16_t Ask(const char* text, int16_t unused);
  // The names rule over the tokens of a names item: the input name (or an option file, a
  // word list or a list file) while none was given, then the output name.
  int16_t TakeNames(const std::vector<std::string>& tokens);
  // A name given for the input; a profile is tried unless asked not to.
  void TakeInputName(const char* name, bool try_profile);
  void DictionaryListText(char* out, std::size_t size) { dictionaries.DictionaryListText(out, size); }
  int16_t SetDictionaryList(const char* pair_text, const char* list_text) {
    return dictionaries.SetDictionaryList(pair_text, list_text);
  }
  int16_t SetNameList(const char* text, char* list);

  // Binary profile.
  int16_t LoadProfileIfNamed(const char* name) { return profile.LoadProfileIfNamed(name); }
  int16_t LoadCurrentProfile() { return profile.LoadCurrentProfile(); }
  int16_t ReadProfile(const char* name) { return profile.ReadProfile(name); }
  void ApplyProfile() { profile.ApplyProfile(); }
  void DeriveLogNames(const char* name) { profile.DeriveLogNames(name); }
  int16_t SaveSettings(int16_t mode) { return profile.SaveSettings(mode); }
  int16_t SaveProfileAs(int16_t mode, const char* path, const char* output_name) {
    return profile.SaveProfileAs(mode, path, output_name);
  }
  char* ProfileNameFromOutput(const char* source, char* path, const char* extension) {
    return profile.ProfileNameFromOutput(source, path, extension);
  }
  int16_t WriteProfile(int16_t mode, uint32_t stamp, const char* path) {
    return profile.WriteProfile(mode, stamp, path);
  }
  void FillProfileHeader(profile_header& header, int16_t mode, uint32_t stamp) {
    profile.FillProfileHeader(header, mode, stamp);
  }
  void FillProfileBody(int16_t mode, uint16_t text_length, const char* list_text) {
    profile.FillProfileBody(mode, text_length, list_text);
  }

  // Dictionary lists and word-list buffers.
  int16_t OpenDictionarySystem(int16_t flag) { return dictionaries.OpenDictionarySystem(flag); }
  void CloseDictionarySystem() { dictionaries.CloseDictionarySystem(); }
  int16_t AllocDictionaryLists() { return dictionaries.AllocDictionaryLists(); }
  void FreeDictionaryLists() { dictionaries.FreeDictionaryLists(); }
  void SetDictionaryEntry(int16_t i, dic_list_entry* list, const char* file) {
    dictionaries.SetDictionaryEntry(i, list, file);
  }
  int16_t SetDefaultDictionaries(dic_list_entry* list) { return dictionaries.SetDefaultDictionaries(list); }
  int16_t LoadDictionaryList(dic_list_entry* list, int16_t report) {
    return dictionaries.LoadDictionaryList(list, report);
  }
  int16_t FillDictionaryList(int16_t start, dic_list_entry* list, int16_t n) {
    return dictionaries.FillDictionaryList(start, list, n);
  }
  void RenumberDictionaries() { dictionaries.RenumberDictionaries(); }
  void FillDefaultList(dic_list_entry* list) { dictionaries.FillDefaultList(list); }
  void UnloadUserDictionaries() { dictionaries.UnloadUserDictionaries(); }
  int16_t ReloadLists23() { return dictionaries.ReloadLists23(); }
  int16_t ReloadLists45() { return dictionaries.ReloadLists45(); }
  void FillLists23() { dictionaries.FillLists23(); }
  void FillLists45() { dictionaries.FillLists45(); }
  int16_t CreateFindBuffers() { return dictionaries.CreateFindBuffers(); }
  void DestroyFindBuffers() { dictionaries.DestroyFindBuffers(); }
  CFindBuffer* GetWordListBuffer() { return dictionaries.GetWordListBuffer(); }
  CFindBuffer* GetChangeListBuffer() { return dictionaries.GetChangeListBuffer(); }
  int16_t IsInWordList(const char* word) { return dictionaries.IsInWordList(word); }
  void SetWordListText(char* text) { dictionaries.SetWordListText(text); }
  char* GetGBuf() { return dictionaries.GetGBuf(); }
  char* GetEBuf() { return dictionaries.GetEBuf(); }

  // Run loop and output channel: the loops hand each line read to the pipeline.
  int16_t ReadStdin();
  int16_t ReadInputFile(int16_t kind);
  int16_t OpenOutput(const char* name) { return files.OpenOutput(name); }
  int16_t OpenInput(const char* name, const char* output_name) { return files.OpenInput(name, output_name); }
  void Print(const char* text) { files.Print(text); }
  void WriteOutputFile(const char* text) { files.WriteOutputFile(text); }
  int16_t WriteSentence(int16_t with_rest, const char* end_text, int16_t count) {
    return pipeline.WriteSentence(with_rest, end_text, count);
  }
  void EchoSource(int16_t with_rest, int16_t count) { pipeline.EchoSource(with_rest, count); }
  void WriteTranslation(const char* end_text, int16_t count) { pipeline.WriteTranslation(end_text, count); }
  int16_t OpenLogs() { return files.OpenLogs(); }
  void CloseLogs() { files.CloseLogs(); }
  void LogUnknownWord(const char* word) { files.LogUnknownWord(word); }
  void LogUnknownWordClass(const char* word, char ch) { files.LogUnknownWordClass(word, ch); }
  // Checks of a text before translation, which the run does not call; at most its first
  // kCheckedTextLength characters count. The input code set follows the code page the
  // Cyrillic letters read in, and the language pair is inverted when the script of the
  // text is not that of the source language; each switch is asked for with a Y/N key
  // unless detect_flag is set, and announced. 1 when something was switched, else 0.
  static constexpr std::size_t kCheckedTextLength = 2048;
  int16_t CheckInputCode(const char* text);
  int16_t CheckInputLanguage(const char* text);

  // Sentence pipeline, tokeniser, output builder and layout keeping.
  int16_t ProcessLine(char* line, int16_t length, int16_t mode) {
    return pipeline.ProcessLine(line, length, mode);
  }
  void ResetPipeline() { pipeline.ResetPipeline(); }
  int16_t CheckBullet(int16_t length, const char* line) { return pipeline.CheckBullet(length, line); }
  int16_t JoinSentence(int16_t mode, int16_t count, char kind) {
    return pipeline.JoinSentence(mode, count, kind);
  }
  int16_t SplitSentences(char* line, int16_t mode, int16_t result) {
    return pipeline.SplitSentences(line, mode, result);
  }
  char* FindSentenceEnd(char* text, char* terminator_out) {
    return pipeline.FindSentenceEnd(text, terminator_out);
  }
  int16_t TranslateSentence(const char* text, QUE* queue, char kind, int16_t mode) {
    return pipeline.TranslateSentence(text, queue, kind, mode);
  }
  int16_t ParseBullets(QUE* queue, int16_t* position) { return pipeline.ParseBullets(queue, position); }
  bool StartsSentence(const char* s) const { return pipeline.StartsSentence(s); }
  bool NoSentenceStart(const char* s) const { return pipeline.NoSentenceStart(s); }
  bool EndsWithoutBlank(const char* text, const char* t) const { return pipeline.EndsWithoutBlank(text, t); }
  bool IsAbbreviation(const char* text, const char* t) const { return pipeline.IsAbbreviation(text, t); }
  int16_t Tokenize(const char* text, QUE* queue, char kind) { return tokeniser.Tokenize(text, queue, kind); }
  in_word* TokenizeWord(QUE* queue, const char* word, int16_t* count, int16_t* position) {
    return tokeniser.TokenizeWord(queue, word, count, position);
  }
  int16_t StartsWithPunct(const char* token) const { return tokeniser.StartsWithPunct(token); }
  int16_t IsTrailingPunct(const char* p) const { return tokeniser.IsTrailingPunct(p); }
  int16_t BuildOutput(QUE* queue, std::string& out, int16_t mode) {
    return pipeline.BuildOutput(queue, out, mode);
  }
  int16_t KeepLayout(char* text, const char* end_text, int16_t count) {
    return pipeline.KeepLayout(text, end_text, count);
  }
  // A TAB in the terminator set's reserved place ends sentences too; the run never sets it.
  int16_t GetTabEndsSentence() const { return settings.tab_ends_sentence; }
  void SetTabEndsSentence(int16_t value) { pipeline.SetTabEndsSentence(value); }
  // Forwarders to the engine object, which the run does not call: the finder's current
  // dictionary handler, its accent conversion (the number of folded letters), the
  // paradigm look-up (-1: none), and a spare slot that answers 0. Without an engine
  // nothing is set, no letter is folded (0) and there is no paradigm (-1).
  void SetCurrentDicHandler(dic_handler* handler);
  int16_t ConvertAccent(const char* from, char* to);
  int16_t GetParadigm(int16_t a, int16_t b, const char* text, int16_t c, int16_t d, char* out);
  int16_t EngineSpare();

  // Recoding by code set, and the character classes and case by side.
  char* RecodeInput(const char* text, char* buffer) { return recoding.Recode(recoder::input, text, buffer); }
  char* RecodeOutput(const char* text, char* buffer) {
    return recoding.Recode(recoder::output, text, buffer);
  }
  char* RecodeTarget(const char* text, char* buffer) {
    return recoding.Recode(recoder::target, text, buffer);
  }
  char* RecodeTargetToAnsi(const char* text, char* buffer) {
    return recoding.Recode(recoder::target_to_ansi, text, buffer);
  }
  char* RecodeTargetFromAnsi(const char* text, char* buffer) {
    return recoding.Recode(recoder::target_from_ansi, text, buffer);
  }
  char* RecodeSourceFromAnsi(const char* text, char* buffer) {
    return recoding.Recode(recoder::source_from_ansi, text, buffer);
  }  // The conversions by side, each the Russian or the Western kernel conversion by its side.
  char* SourceAnsiToOem(const char* t, char* b) const {
    return recoding.Convert(recoder::source_ansi_to_oem, t, b);
  }
  char* WorkingAnsiToOem(const char* t, char* b) const {
    return recoding.Convert(recoder::working_ansi_to_oem, t, b);
  }
  char* WorkingOemToAnsi(const char* t, char* b) const {
    return recoding.Convert(recoder::working_oem_to_ansi, t, b);
  }
  char* TargetAnsiToOem(const char* t, char* b) const {
    return recoding.Convert(recoder::target_ansi_to_oem, t, b);
  }
  char* SourceOemToAnsi(const char* t, char* b) const {
    return recoding.Convert(recoder::source_oem_to_ansi, t, b);
  }
  char* TargetOemToAnsi(const char* t, char* b) const {
    return recoding.Convert(recoder::target_oem_to_ansi, t, b);
  }
  char* SourceMacAnsiToOem(const char* t, char* b) const {
    return recoding.Convert(recoder::source_mac_ansi_to_oem, t, b);
  }
  char* TargetMacAnsiToOem(const char* t, char* b) const {
    return recoding.Convert(recoder::target_mac_ansi_to_oem, t, b);
  }
  char* TargetMacOemToAnsi(const char* t, char* b) const {
    return recoding.Convert(recoder::target_mac_oem_to_ansi, t, b);
  }
  char* SourceKoi8ToAnsi(const char* t, char* b) const {
    return recoding.Convert(recoder::source_koi8_to_ansi, t, b);
  }
  char* TargetKoi8ToAnsi(const char* t, char* b) const {
    return recoding.Convert(recoder::target_koi8_to_ansi, t, b);
  }
  char* SourceKoi8ToOem(const char* t, char* b) const {
    return recoding.Convert(recoder::source_koi8_to_oem, t, b);
  }
  char* SourceAnsiToKoi8(const char* t, char* b) const {
    return recoding.Convert(recoder::source_ansi_to_koi8, t, b);
  }
  char* TargetAnsiToKoi8(const char* t, char* b) const {
    return recoding.Convert(recoder::target_ansi_to_koi8, t, b);
  }
  char* SourceOemToKoi8(const char* t, char* b) const {
    return recoding.Convert(recoder::source_oem_to_koi8, t, b);
  }
  char* TargetOemToKoi8(const char* t, char* b) const {
    return recoding.Convert(recoder::target_oem_to_koi8, t, b);
  }
  char* SourceIsoToAnsi(const char* t, char* b) const {
    return recoding.Convert(recoder::source_iso_to_ansi, t, b);
  }
  char* TargetIsoToAnsi(const char* t, char* b) const {
    return recoding.Convert(recoder::target_iso_to_ansi, t, b);
  }
  char* SourceIsoToOem(const char* t, char* b) const {
    return recoding.Convert(recoder::source_iso_to_oem, t, b);
  }
  char* SourceAnsiToIso(const char* t, char* b) const {
    return recoding.Convert(recoder::source_ansi_to_iso, t, b);
  }
  char* TargetAnsiToIso(const char* t, char* b) const {
    return recoding.Convert(recoder::target_ansi_to_iso, t, b);
  }
  char* SourceOemToIso(const char* t, char* b) const {
    return recoding.Convert(recoder::source_oem_to_iso, t, b);
  }
  char* TargetOemToIso(const char* t, char* b) const {
    return recoding.Convert(recoder::target_oem_to_iso, t, b);
  }

  int16_t IsSourceAlpha(int ch) const { return recoding.IsSourceAlpha(ch); }
  int16_t IsTargetAlpha(int ch) const { return recoding.IsTargetAlpha(ch); }
  int16_t IsSourceLower(int ch) const { return recoding.IsSourceLower(ch); }
  int16_t IsTargetLower(int ch) const { return recoding.IsTargetLower(ch); }
  int16_t IsSourceUpper(int ch) const { return recoding.IsSourceUpper(ch); }
  int16_t IsTargetUpper(int ch) const { return recoding.IsTargetUpper(ch); }
  unsigned char ToSourceUpper(int ch) const { return recoding.ToSourceUpper(ch); }
  unsigned char ToSourceLower(int ch) const { return recoding.ToSourceLower(ch); }
  unsigned char ToTargetUpper(int ch) const { return recoding.ToTargetUpper(ch); }
  unsigned char ToTargetLower(int ch) const { return recoding.ToTargetLower(ch); }
  char* SourceStrUpr(char* text) const { return recoding.SourceStrUpr(text); }
  char* SourceStrLwr(char* text) const { return recoding.SourceStrLwr(text); }
  char* TargetStrUpr(char* text) const { return recoding.TargetStrUpr(text); }
  char* TargetStrLwr(char* text) const { return recoding.TargetStrLwr(text); }
  char* SourceAnsiUpr(char* text) const { return recoding.SourceAnsiUpr(text); }
  char* SourceAnsiLwr(char* text) const { return recoding.SourceAnsiLwr(text); }
  char* TargetAnsiUpr(char* text) const { return recoding.TargetAnsiUpr(text); }
  char* TargetAnsiLwr(char* text) const { return recoding.TargetAnsiLwr(text); }

  // Banner, statistics and counters.
  void ShowBanner(const char* input_name, const char* output_name);
  void ShowStatistics(const char* input_name, const char* output_name);
  int16_t FormatStatistics(char* out);
  void ResetCounters();

  // Settings block: whole block, links and special accessors.
  void ClearSettings();
  char* GetProfileDictionaryName();
  char* SetProfileDictionaryName(const char* text);
  char* GetListFileName();
  char* SetListFileName(const char* text);
  char* GetWordListName();
  char* SetWordListName(const char* text);
  void SetInputNameLinked(const char* name);
  void SetOutputNameLinked(const char* name);
  char* GetInputNamePtr() const { return input_name_ref; }
  char* GetOutputNamePtr() const { return output_name_ref; }
  void SetOutputFileFlag(int16_t value);
  void SetBlankRun(int16_t n);
  void SetEwWidth(int16_t n);
  void SetNewWordClasses(const char* text);
  void SetChargeRateText(const char* text);
  const char* GetInputCodeSetName() const;
  const char* GetOutputCodeSetName() const;
  void SetInputCodeSetName(const char* name);
  void SetOutputCodeSetName(const char* name);
  // The buffer holds kTwoNumbersTextSize bytes: two signed 16-bit numbers and a blank.
  static constexpr int kTwoNumbersTextSize = 14;
  char* GetIndentsText(char* buffer) const;
  char* GetMarginsText(char* buffer) const;
  int16_t SetIndentsText(const char* text);
  int16_t SetMarginsText(const char* text);
  int16_t GetCommandLineResult() const { return command_line_result; }

  // Language pair.
  char* GetLanguagePair(char* buffer);
  void SetLanguagePair(const char* text);
  char* SetPairText(const char* text);
  char* SetTargetText(const char* text);
  void SetDirectionPair(const char* text);
  char* GetDirectionPair(char* buffer);
  void SetWorkingPair(const char* text);
  char* GetWorkingPair(char* buffer);
  void SetLanguageCodes(int16_t source, int16_t target);
  const char* GetSourceLanguage(char* buffer) const;
  const char* GetTargetLanguage(char* buffer) const;
  int16_t IsRussianSource(const char* text) const;
  int16_t IsEnglishSource(const char* text) const;
  int16_t IsGermanSource(const char* text) const;
  int16_t IsSourceLanguage(const char* code) const;
  int16_t HasSourceLanguage(const char* code) const { return IsSourceLanguage(code); }
  int16_t IsTargetLanguage(const char* code) const;
  int16_t IsWorkingSource(const char* code) const;
  int16_t ChooseDirection(const char* text);
  int16_t ChooseWorkingPair(const char* text);

#include "app/settings_accessors.inc"

  // Fields.
  int argc;
  char** argv;
  const char* program_path;
  int16_t handle = -1;
  CEngine* self;
  char* profile_dictionary_link = nullptr;
  char* list_file_link = nullptr;
  char* word_list_link = nullptr;
  char* name_list_link = nullptr;
  char* name_list2_link = nullptr;
  int16_t command_line_result = 0;
  // Configure found the engine's library unusable, or a profile named as the input could
  // not be read, and said so on standard error; the start-up then fails without the
  // memory message.
  bool start_fault_reported = false;
  // The option files being read, by file identity: one that names itself, or a cycle of
  // them, is refused instead of read again.
  std::vector<std::pair<uint64_t, uint64_t>> option_files_reading;
  char start_pair[5] = {};

  // The references of the settings block, held here: the block keeps 4-byte slots.
  char* input_name_ref = nullptr;
  char* output_name_ref = nullptr;
  std::unique_ptr<void, c_free> aux_buffer1_ref;
  std::unique_ptr<void, c_free> aux_buffer2_ref;

  // The parts, each made with what it reaches of the others.
  recoder recoding{settings};
  label_store labels{label_tables, label_counts, settings};
  dictionary_store dictionaries{settings, dic_system, list_file};
  word_tokeniser tokeniser{settings, recoding, dictionaries};
  run_channel files{settings, recoding, dictionaries};
  sentence_pipeline pipeline{settings, sentence_queue, recoding,     tokeniser,
                             files,    labels,         dictionaries, *this};
  profile_store profile{settings, *this, program_path, dictionaries, files, pipeline, start_pair};

 private:
  // Configure's steps: the run fields cleared, the help printed, the full console set-up
  // (list file, default dictionaries, word lists, names, pipeline).
  void ResetRunFields();
  // When the engine cannot open, names the library directory or the prefix list that could
  // not be used on standard error; false when neither is at fault.
  bool ReportLibraryFault() const;
  void PrintProgramHelp();
  int16_t SetUpConsoleRun();
  // Asks a Y/N question on the output channel: true for a "Y" from the console.
  bool AskYesNo(const char* question);
  // The defaults the field list gives as plain values; SetDefaults does the rest.
  void SetPlainDefaults();
  static char* copy_field(char* field, std::size_t size, const char* text);
  template <std::size_t N>
  static char* copy_field(char (&field)[N], const char* text) {
    return copy_field(field, N, text);
  }
  template <std::size_t N>
  static char* copy_dir_field(char (&field)[N], const char* text);
};

// Copies a directory and appends the separator, cut so that both fit the field.
template <std::size_t N>
char* CEngine::copy_dir_field(char (&field)[N], const char* text) {
  copy_field(field, N - 1, text);
  return set_pathsep(field);
}

}  // namespace pexora
