// The open files of a run and the output channel: the input read line by line (standard
// input or a file), the output file or standard output that every text of the run leaves
// through, Print and the layers on it for processed text and interface texts, and the
// unknown-word logs.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "kernel/owners.h"
#include "kernel/settings.h"

namespace pexora {

class recoder;
class dictionary_store;

// The input line: at most 2,048 characters and a NUL.
inline constexpr int kLineBufferSize = 2049;

class run_channel {
 public:
  // The channel prints into the dictionary system's work buffers.
  run_channel(engine_settings& settings, const recoder& recoding, const dictionary_store& work_buffers)
      : settings_(settings), recoding_(recoding), work_buffers_(work_buffers) {}

  // Every file closed and every flag cleared, as a run's configuration begins.
  void Reset() { state_ = {}; }
  // The console-or-file decisions on the output and the input names of the settings.
  void DecideOutput();
  void DecideInput();
  // The input line's buffer; false when memory is short.
  bool AllocLineBuffer();
  void ReleaseLineBuffer() { state_.line_buffer.reset(); }
  char* line_buffer() const { return state_.line_buffer.get(); }

  int16_t OpenOutput(const char* name);
  int16_t OpenInput(const char* name, const char* output_name);
  // The output (the file named, or standard output) is the input file itself, by
  // whatever path or link; said on standard error.
  bool OutputIsInput(const char* input_name, const char* output_name) const;
  bool input_open() const { return state_.input_file != nullptr; }

  // The next line of standard input, or of the input file from where StartInputFile put
  // it, in the line buffer: counted, its trailing white space folded into one newline,
  // the file's end limits applied, and recoded to the internal code set. Its length; 0
  // at the end of the input.
  void StartInput() { state_.input_at_end = 0; }
  std::size_t NextStdinLine();
  int16_t StartInputFile();
  std::size_t NextFileLine();
  int16_t input_at_end() const { return state_.input_at_end; }

  void Print(const char* text);
  void WriteOutputFile(const char* text);
  void PutText(const char* text);
  void PutMessage(const char* text);
  int16_t OpenLogs();
  void CloseLogs();
  void LogUnknownWord(const char* word);
  void LogUnknownWordClass(const char* word, char ch);
  // The input (unless it is kept), the logs and the output closed at the end of a run,
  // and the files no longer given; the failures of the output reported on standard
  // error (true when there was one).
  void CloseFiles();
  bool ReportWriteErrors(const char* output_name);

  int16_t input_given() const { return state_.input_given; }
  int16_t output_given() const { return state_.output_given; }
  void set_input_given(int16_t given) { state_.input_given = given; }
  void set_output_given(int16_t given) { state_.output_given = given; }
  int32_t input_offset() const { return state_.input_offset; }
  void set_input_offset(int32_t offset) { state_.input_offset = offset; }
  FILE* output_stream() const { return state_.output_file.get(); }

 private:
  // One line of f into the line buffer: its text, a NUL read as a blank, and a newline
  // for its line end (LF, CR LF or a lone CR) or the end of the input; a line longer
  // than LineRoom characters comes in pieces, each but the last without a newline. The
  // length, 0 at the end of the input.
  std::size_t LineRoom() const;
  std::size_t ReadLine(FILE* f, char* line);
  // A line read, with its trailing white space folded into its newline, counted and
  // recoded; its new length.
  std::size_t TakeLine(char* line, std::size_t n);
  // The input-file loop's start position (0 when the lines to skip run past the end) and
  // the end limits that cut the line and end the input.
  int16_t SeekInputStart();
  std::size_t ApplyEndLimits(std::size_t n);
  // A failed write to standard output or to the output file noted, the first one only;
  // and the output flushed and closed, a failure noted.
  void NoteWriteError(bool to_stdout);
  void CloseOutput();

  struct files {
    owned_stream input_file;
    owned_stream output_file;
    owned_stream unknown_log;
    owned_stream unknown_log2;
    owned_text line_buffer;
    int16_t input_at_end = 0;
    int16_t stdout_is_terminal = 0;
    int16_t input_given = 0;
    int16_t output_given = 0;
    int32_t input_offset = 0;
    char* line_end = nullptr;
    // The error numbers of the first failed write to the output file and to standard
    // output; 0 while every write went through.
    int output_error = 0;
    int stdout_error = 0;
  };

  engine_settings& settings_;
  const recoder& recoding_;
  const dictionary_store& work_buffers_;
  files state_;
};

}  // namespace pexora
