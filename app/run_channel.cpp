// The open files of a run and the output channel: the input read line by line, the output
// every text of the run leaves through, and the unknown-word logs.
#include "app/run_channel.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/dictionary_lists.h"
#include "app/recoder.h"
#include "kernel/charset.h"
#include "kernel/dictionary_system.h"
#include "kernel/language.h"
#include "kernel/messages.h"
#include "kernel/support.h"
#include "platform/platform.h"

namespace pexora {

namespace {

bool names_console(const char* name) {
  return name[0] == '\0' || std::strcmp(name, "*.*") == 0 || stroemicmp(name, "CON") == 0;
}

void drop_first_char(char* text) { std::memmove(text, text + 1, std::strlen(text)); }

// Folds trailing white space into one newline: a line ending in blanks and a newline
// ends in exactly one newline. Returns the new length.
std::size_t fold_line_end(char* line, std::size_t n) {
  while (n >= 2 && is_white(line[n - 2])) {
    line[n - 2] = '\n';
    --n;
  }
  line[n] = '\0';
  return n;
}

// After a CR, a following LF belongs to the same line end (LF, CR LF and a lone CR end
// lines alike).
void skip_lf_after_cr(FILE* f) {
  int d = std::fgetc(f);
  if (d != '\n' && d != EOF) std::ungetc(d, f);
}

// Takes the line end that starts with c, when c is one: true after an LF, a CR or a CR LF.
bool take_line_end(FILE* f, int c) {
  if (c == '\r') skip_lf_after_cr(f);
  return c == '\r' || c == '\n';
}

bool ends_in_newline(const char* line, std::size_t n) { return n > 0 && line[n - 1] == '\n'; }

// A file that could not be opened: the runtime's error number and the name as given, on
// standard error; -1.
int16_t open_failed(const char* name) {
  const int error = errno;
  platform::output_page_scope as_given(platform::console_page::none);
  std::fprintf(stderr, message_table[10], error, name);
  return -1;
}

}  // namespace

// A name that names the console is the console whether it was given or not, so that the
// console loop reads it and the console's own output settings apply.
void run_channel::DecideOutput() {
  char* out = settings_.output_name;
  if (out[0] != '-' && !names_console(out)) {
    state_.output_given = 1;
    settings_.output_file_flag = 1;
    settings_.output_file_saved = 1;
    if (out[0] == '>') drop_first_char(out);
    if (out[0] == '>') {
      drop_first_char(out);
      settings_.write_mode = 'A';
    }
  } else {
    state_.stdout_is_terminal = platform::stdout_is_terminal() ? 1 : 0;
    state_.output_file.reset(stdout);
    state_.output_given = 0;
  }
}

void run_channel::DecideInput() {
  char* in = settings_.input_name;
  if (in[0] != '-' && !names_console(in)) {
    state_.input_given = 1;
    if (in[0] == '<') drop_first_char(in);
  } else {
    state_.input_given = 0;
  }
}

bool run_channel::AllocLineBuffer() {
  state_.line_buffer = alloc_text(kLineBufferSize);
  return state_.line_buffer != nullptr;
}

std::size_t run_channel::LineRoom() const {
  std::size_t size = settings_.line_buffer_size < kLineBufferSize
                         ? static_cast<std::size_t>(settings_.line_buffer_size)
                         : static_cast<std::size_t>(kLineBufferSize);
  // The newline and the NUL always fit behind the text.
  return size > 3 ? size - 2 : 1;
}

std::size_t run_channel::ReadLine(FILE* f, char* line) {
  const std::size_t room = LineRoom();
  state_.line_end = line;
  std::size_t n = 0;
  bool ended = false;
  while (!ended && n < room) {
    int c = std::fgetc(f);
    if (c == EOF) {
      if (n == 0) return 0;
      state_.input_at_end = 1;
      ended = true;
    } else if (take_line_end(f, c)) {
      ended = true;
    } else {
      line[n++] = c == '\0' ? ' ' : static_cast<char>(c);
    }
  }
  if (!ended) {
    // The line is longer than the room: when its line end or the end of the input comes
    // right here, the piece is the whole line; otherwise it goes without a newline and
    // the rest of the line follows in the next pieces.
    int c = std::fgetc(f);
    if (c == EOF) {
      state_.input_at_end = 1;
      ended = true;
    } else if (take_line_end(f, c)) {
      ended = true;
    } else {
      std::ungetc(c, f);
    }
  }
  if (ended) line[n++] = '\n';
  line[n] = '\0';
  state_.line_end = line + n;
  return n;
}

std::size_t run_channel::TakeLine(char* line, std::size_t n) {
  if (ends_in_newline(line, n)) n = fold_line_end(line, n);
  count_up(settings_.char_count, static_cast<int64_t>(n));
  recoding_.Recode(recoder::input, line, line);
  return n;
}

std::size_t run_channel::NextStdinLine() {
  if (state_.input_at_end != 0) return 0;
  // Standard input is read as a file is, so that both give the same text.
  platform::set_input_page(recoding_.InputPage());
  char* line = state_.line_buffer.get();
  std::size_t n = ReadLine(stdin, line);
  if (n == 0) return 0;
  count_up(settings_.line_count, 1);
  return TakeLine(line, n);
}

int16_t run_channel::StartInputFile() {
  state_.input_at_end = 0;
  return SeekInputStart();
}

std::size_t run_channel::NextFileLine() {
  char* line = state_.line_buffer.get();
  std::size_t n = ReadLine(state_.input_file.get(), line);
  if (n == 0) return 0;
  count_up(settings_.line_count, 1);
  std::size_t limited = ApplyEndLimits(n);
  if (limited < n || ends_in_newline(line, n)) {
    n = limited;
    line[n - 1] = '\n';
  } else if (state_.input_at_end != 0) {
    // A piece of a long line that the limits end takes the newline of a last line.
    line[n++] = '\n';
  }
  line[n] = '\0';
  return TakeLine(line, n);
}

int16_t run_channel::SeekInputStart() {
  FILE* f = state_.input_file.get();
  long start = settings_.first_column;
  if (settings_.start_offset >= 0) {
    start = settings_.start_offset;
  } else if (settings_.first_line != 0) {
    std::rewind(f);
    settings_.line_count = settings_.first_line;
    for (int32_t skipped = 0; skipped < settings_.first_line;) {
      int c = std::fgetc(f);
      if (c == EOF) {
        state_.input_at_end = 1;
        return 0;
      }
      if (c == '\r') skip_lf_after_cr(f);
      if (c == '\n' || c == '\r') ++skipped;
    }
    start = std::ftell(f) + settings_.first_column;
  }
  state_.input_offset = static_cast<int32_t>(start);
  std::fseek(f, start, SEEK_SET);
  return 1;
}

std::size_t run_channel::ApplyEndLimits(std::size_t n) {
  if (settings_.end_offset != -1 && settings_.end_offset != 0 && settings_.input_position > 0 &&
      settings_.input_position > settings_.end_offset) {
    long keep = static_cast<long>(n) - (settings_.input_position - settings_.end_offset) + 1;
    state_.input_at_end = 1;
    return keep < 1 ? 1 : (static_cast<std::size_t>(keep) < n ? static_cast<std::size_t>(keep) : n);
  }
  if (settings_.first_line != 0 && settings_.last_line != 0 && settings_.line_count > settings_.last_line) {
    state_.input_at_end = 1;
    if (settings_.cut_column != 0 && static_cast<long>(n) > settings_.cut_column + 1) {
      return static_cast<std::size_t>(settings_.cut_column) + 1;
    }
  }
  return n;
}

int16_t run_channel::OpenOutput(const char* name) {
  state_.output_file.reset(platform::open_file(name, settings_.write_mode == 'N' ? "wt" : "at"));
  return state_.output_file ? 0 : open_failed(name);
}

bool run_channel::OutputIsInput(const char* input_name, const char* output_name) const {
  platform::file_status input{};
  platform::file_status output{};
  if (!platform::stat_path(input_name, &input)) return false;
  // The names are written as they were given.
  platform::output_page_scope names(platform::console_page::none);
  const bool to_file = state_.output_given != 0;
  const bool known =
      to_file ? platform::stat_path(output_name, &output) : platform::stat_descriptor(STDOUT_FILENO, &output);
  if (!known || input.device != output.device || input.inode != output.inode) return false;
  if (to_file) {
    std::fprintf(stderr, "Output file %s is the input file %s\n", output_name, input_name);
  } else {
    std::fprintf(stderr, "Standard output is the input file %s\n", input_name);
  }
  return true;
}

int16_t run_channel::OpenInput(const char* name, const char* /*output_name*/) {
  settings_.input_kind = 'F';
  state_.input_file.reset(platform::open_file(name, "rb"));
  // A directory opens but cannot be read: it is refused as a file that cannot be opened.
  if (state_.input_file && zq_misc_file_is_directory(state_.input_file.get())) {
    state_.input_file.reset();
    errno = EISDIR;
  }
  return state_.input_file ? 0 : open_failed(name);
}

void run_channel::Print(const char* text) {
  if (settings_.echo_stderr != 0 && state_.stdout_is_terminal == 0) std::fprintf(stderr, "%s", text);
  if (state_.output_given != 0) {
    WriteOutputFile(text);
  } else if (std::fprintf(stdout, "%s", text) < 0) {
    NoteWriteError(true);
  }
}

void run_channel::WriteOutputFile(const char* text) {
  if (text == nullptr || text[0] == '\0' || !state_.output_file) return;
  if (std::fputs(text, state_.output_file.get()) < 0) NoteWriteError(state_.output_file.get() == stdout);
  count_up(settings_.output_line_count, 1);
}

void run_channel::NoteWriteError(bool to_stdout) {
  const int error = errno != 0 ? errno : EIO;
  int& noted = to_stdout ? state_.stdout_error : state_.output_error;
  if (noted == 0) noted = error;
}

void run_channel::CloseOutput() {
  FILE* out = state_.output_file.release();
  if (out != nullptr && out != stdout) {
    errno = 0;
    if (std::fflush(out) != 0 || std::ferror(out) != 0) NoteWriteError(false);
    errno = 0;
    if (std::fclose(out) != 0) NoteWriteError(false);
  }
  // Standard output carries the answers even when the text goes to a file.
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) NoteWriteError(true);
}

bool run_channel::ReportWriteErrors(const char* output_name) {
  platform::output_page_scope as_given(platform::console_page::none);
  if (state_.output_error != 0) {
    std::fprintf(stderr, "Error %d writing file %s\n", state_.output_error, output_name);
  }
  if (state_.stdout_error != 0)
    std::fprintf(stderr, "Error %d writing standard output\n", state_.stdout_error);
  return state_.output_error != 0 || state_.stdout_error != 0;
}

void run_channel::PutText(const char* text) {
  platform::output_page_scope source(recoding_.SourcePage());
  // Recoding keeps the length: a text of any length is recoded in a copy of its own.
  std::string w = settings_.latin_output != 0 ? recoder::LatinText(text) : std::string(text);
  Print(recoding_.Recode(recoder::output, w.data(), w.data()));
}

void run_channel::PutMessage(const char* text) {
  platform::output_page_scope message(recoding_.MessagePage());
  Print(recoding_.RecodeMessage(text, work_buffers_.GetGBuf()));
}

void run_channel::CloseFiles() {
  if (settings_.input_kind != 'B') state_.input_file.reset();
  CloseLogs();
  CloseOutput();
  state_.output_given = 0;
  state_.input_given = 0;
}

int16_t run_channel::OpenLogs() {
  CloseLogs();
  state_.unknown_log.reset(platform::open_file(settings_.unknown_log_name, "a+t"));
  state_.unknown_log2.reset(platform::open_file(settings_.unknown_log2_name, "a+t"));
  return state_.unknown_log && state_.unknown_log2 ? 0 : -1;
}

void run_channel::CloseLogs() {
  state_.unknown_log.reset();
  state_.unknown_log2.reset();
}

void run_channel::LogUnknownWord(const char* word) {
  if (state_.unknown_log) std::fprintf(state_.unknown_log.get(), "%s*\n", word);
}

void run_channel::LogUnknownWordClass(const char* word, char ch) {
  if (state_.unknown_log2) std::fprintf(state_.unknown_log2.get(), "%s*%c\n", word, ch);
}

}  // namespace pexora
