// The run: output and input opened, the banner, the read loops over standard input or
// an input file, and the output channel every text of the run leaves through.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "app/application.h"
#include "kernel/charset.h"
#include "kernel/dictionary_system.h"
#include "kernel/messages.h"
#include "kernel/support.h"
#include "platform/platform.h"

namespace pexora {

namespace {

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

}  // namespace

int16_t CEngine::Run(const char* input_name, const char* output_name) {
  settings.run_state = 2;
  LinkSettings();
  // An output that is the input is refused before anything is written, and with an
  // output file the input is opened first, so that a missing one leaves the output as it
  // was.
  if (files.input_given != 0) {
    if (OutputIsInput(input_name, output_name)) return kSameFileResult;
    if (files.output_given != 0 && OpenInput(input_name, output_name) == -1) return -1;
  }
  if (settings.log_unknown != 0) OpenLogs();
  if (files.output_given != 0 && OpenOutput(output_name) == -1) return -1;
  if (list_file != nullptr) list_file->Load(settings.list_file_name, settings.library_dir);
  ShowBanner(input_name, output_name);
  if (files.input_given != 0) {
    if (!files.input_file && OpenInput(input_name, output_name) == -1) return -1;
    ReadInputFile(0);
  } else {
    ReadStdin();
  }
  Finish(input_name, output_name);
  return ReportWriteErrors(output_name) ? kWriteFailedResult : 0;
}

std::size_t CEngine::LineRoom() const {
  std::size_t size = settings.line_buffer_size < kLineBufferSize
                         ? static_cast<std::size_t>(settings.line_buffer_size)
                         : static_cast<std::size_t>(kLineBufferSize);
  // The newline and the NUL always fit behind the text.
  return size > 3 ? size - 2 : 1;
}

std::size_t CEngine::ReadLine(FILE* f, char* line) {
  const std::size_t room = LineRoom();
  files.line_end = line;
  std::size_t n = 0;
  bool ended = false;
  while (!ended && n < room) {
    int c = std::fgetc(f);
    if (c == EOF) {
      if (n == 0) return 0;
      files.input_at_end = 1;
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
      files.input_at_end = 1;
      ended = true;
    } else if (take_line_end(f, c)) {
      ended = true;
    } else {
      std::ungetc(c, f);
    }
  }
  if (ended) line[n++] = '\n';
  line[n] = '\0';
  files.line_end = line + n;
  return n;
}

void CEngine::ProcessInputLine(char* line, std::size_t n, int16_t kind) {
  if (ends_in_newline(line, n)) n = fold_line_end(line, n);
  count_up(settings.char_count, static_cast<int64_t>(n));
  RecodeInput(line, line);
  ProcessLine(line, static_cast<int16_t>(n), kind);
}

int16_t CEngine::ReadStdin() {
  files.input_at_end = 0;
  char* line = pipeline.line_buffer.get();
  // Standard input is read as a file is, so that both give the same text.
  while (files.input_at_end == 0) {
    platform::set_input_page(recoding.InputPage());
    std::size_t n = ReadLine(stdin, line);
    if (n == 0) break;
    count_up(settings.line_count, 1);
    ProcessInputLine(line, n, 0);
  }
  return 0;
}

int16_t CEngine::SeekInputStart() {
  FILE* f = files.input_file.get();
  long start = settings.first_column;
  if (settings.start_offset >= 0) {
    start = settings.start_offset;
  } else if (settings.first_line != 0) {
    std::rewind(f);
    settings.line_count = settings.first_line;
    for (int32_t skipped = 0; skipped < settings.first_line;) {
      int c = std::fgetc(f);
      if (c == EOF) {
        files.input_at_end = 1;
        return 0;
      }
      if (c == '\r') skip_lf_after_cr(f);
      if (c == '\n' || c == '\r') ++skipped;
    }
    start = std::ftell(f) + settings.first_column;
  }
  files.input_offset = static_cast<int32_t>(start);
  std::fseek(f, start, SEEK_SET);
  return 1;
}

std::size_t CEngine::ApplyEndLimits(std::size_t n) {
  if (settings.end_offset != -1 && settings.end_offset != 0 && settings.input_position > 0 &&
      settings.input_position > settings.end_offset) {
    long keep = static_cast<long>(n) - (settings.input_position - settings.end_offset) + 1;
    files.input_at_end = 1;
    return keep < 1 ? 1 : (static_cast<std::size_t>(keep) < n ? static_cast<std::size_t>(keep) : n);
  }
  if (settings.first_line != 0 && settings.last_line != 0 && settings.line_count > settings.last_line) {
    files.input_at_end = 1;
    if (settings.cut_column != 0 && static_cast<long>(n) > settings.cut_column + 1) {
      return static_cast<std::size_t>(settings.cut_column) + 1;
    }
  }
  return n;
}

int16_t CEngine::ReadInputFile(int16_t kind) {
  files.input_at_end = 0;
  if (SeekInputStart() == 0) return 0;
  char* line = pipeline.line_buffer.get();
  for (;;) {
    std::size_t n = ReadLine(files.input_file.get(), line);
    if (n == 0) return 0;
    count_up(settings.line_count, 1);
    std::size_t limited = ApplyEndLimits(n);
    if (limited < n || ends_in_newline(line, n)) {
      n = limited;
      line[n - 1] = '\n';
    } else if (files.input_at_end != 0) {
      // A piece of a long line that the limits end takes the newline of a last line.
      line[n++] = '\n';
    }
    line[n] = '\0';
    ProcessInputLine(line, n, kind);
    if (files.input_at_end != 0) return 0;
  }
}

int16_t CEngine::OpenOutput(const char* name) {
  files.output_file.reset(platform::open_file(name, settings.write_mode == 'N' ? "wt" : "at"));
  if (!files.output_file) {
    const int error = errno;
    platform::output_page_scope as_given(platform::console_page::none);
    std::fprintf(stderr, message_table[10], error, name);
    return -1;
  }
  return 0;
}

bool CEngine::OutputIsInput(const char* input_name, const char* output_name) const {
  platform::file_status input{};
  platform::file_status output{};
  if (!platform::stat_path(input_name, &input)) return false;
  // The names are written as they were given.
  platform::output_page_scope names(platform::console_page::none);
  const bool to_file = files.output_given != 0;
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

int16_t CEngine::OpenInput(const char* name, const char* /*output_name*/) {
  settings.input_kind = 'F';
  files.input_file.reset(platform::open_file(name, "rb"));
  // A directory opens but cannot be read: it is refused as a file that cannot be opened.
  if (files.input_file && zq_misc_file_is_directory(files.input_file.get())) {
    files.input_file.reset();
    errno = EISDIR;
  }
  if (!files.input_file) {
    const int error = errno;
    platform::output_page_scope as_given(platform::console_page::none);
    std::fprintf(stderr, message_table[10], error, name);
    return -1;
  }
  return 0;
}

void CEngine::Print(const char* text) {
  if (settings.echo_stderr != 0 && files.stdout_is_terminal == 0) std::fprintf(stderr, "%s", text);
  if (files.output_given != 0) {
    WriteOutputFile(text);
  } else if (std::fprintf(stdout, "%s", text) < 0) {
    NoteWriteError(true);
  }
}

void CEngine::WriteOutputFile(const char* text) {
  if (text == nullptr || text[0] == '\0' || !files.output_file) return;
  if (std::fputs(text, files.output_file.get()) < 0) NoteWriteError(files.output_file.get() == stdout);
  count_up(settings.output_line_count, 1);
}

void CEngine::NoteWriteError(bool to_stdout) {
  const int error = errno != 0 ? errno : EIO;
  int& noted = to_stdout ? files.stdout_error : files.output_error;
  if (noted == 0) noted = error;
}

void CEngine::CloseOutput() {
  FILE* out = files.output_file.release();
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

bool CEngine::ReportWriteErrors(const char* output_name) {
  platform::output_page_scope as_given(platform::console_page::none);
  if (files.output_error != 0) {
    std::fprintf(stderr, "Error %d writing file %s\n", files.output_error, output_name);
  }
  if (files.stdout_error != 0) std::fprintf(stderr, "Error %d writing standard output\n", files.stdout_error);
  return files.output_error != 0 || files.stdout_error != 0;
}

void CEngine::PutText(const char* text) {
  platform::output_page_scope source(recoding.SourcePage());
  // Recoding keeps the length: a text of any length is recoded in a copy of its own.
  std::string w = settings.latin_output != 0 ? recoder::LatinText(text) : std::string(text);
  Print(RecodeOutput(w.data(), w.data()));
}

void CEngine::PutMessage(const char* text) {
  platform::output_page_scope message(recoding.MessagePage());
  Print(recoding.RecodeMessage(text, GetGBuf()));
}

int16_t CEngine::WriteSentence(int16_t with_rest, const char* end_text, int16_t count) {
  EchoSource(with_rest, count);
  if (settings.keep_layout != 0) count = KeepLayout(pipeline.output_buffer.data(), end_text, count);
  WriteTranslation(end_text, count);
  return 2;
}

void CEngine::EchoSource(int16_t with_rest, int16_t count) {
  if (settings.echo_source == 0) return;
  platform::output_page_scope source(recoding.SourcePage());
  char* w = GetGBuf();
  const line_item* items = pipeline.items.get();
  Print("\n");
  for (int i = 0; i < count && i <= kMaxLinesLimit; ++i) {
    if (items[i].text != nullptr) Print(RecodeOutput(items[i].text, w));
  }
  if (with_rest != 0 && pipeline.terminator[0] != '\n') Print(RecodeOutput(pipeline.terminator.get(), w));
  Print("\n");
}

void CEngine::WriteTranslation(const char* end_text, int16_t count) {
  platform::output_page_scope target(recoding.TargetPage());
  std::string& out = pipeline.output_buffer;
  const line_item* items = pipeline.items.get();
  if (settings.keep_layout != 0 && count != 0) {
    out.clear();
    char* w = GetGBuf();
    char* e = GetEBuf();
    auto put = [&](const char* text) {
      if (settings.latin_output != 0) text = recoder::ToLatin(text, e, kWorkBufferSize);
      Print(RecodeTarget(text, w));
    };
    for (int i = 0; i < count && i <= kMaxLinesLimit; ++i) put(items[i].text != nullptr ? items[i].text : "");
    for (const std::string& line : pipeline.layout_overflow) put(line.c_str());
    pipeline.layout_overflow.clear();
    return;
  }
  // The indentation and bullet of the first line, the translation without its leading
  // blank, and the end text: written whole, however long.
  std::string w;
  if (items && items[0].text != nullptr && items[0].text_start > 0) {
    w.assign(items[0].text, strnlen(items[0].text, static_cast<std::size_t>(items[0].text_start)));
  }
  w.append(out, !out.empty() && out[0] == ' ' ? 1 : 0);
  if (end_text != nullptr) w += end_text;
  out = settings.latin_output != 0 ? recoder::LatinText(w.c_str()) : std::move(w);
  RecodeTarget(out.data(), out.data());
  Print(out.c_str());
}

void CEngine::Finish(const char* input_name, const char* output_name) {
  if (pipeline.item_count != 0) {
    JoinSentence(0, pipeline.item_count, '\n');
    WriteSentence(0, settings.quiet != 0 ? "" : "\n", pipeline.item_count);
  }
  settings.run_time = static_cast<double>(platform::now() - settings.start_time);
  if (settings.mode_letter == 0) ShowStatistics(input_name, output_name);
  if (settings.input_kind != 'B') files.input_file.reset();
  CloseLogs();
  CloseOutput();
  if (settings.run_state == 2) settings.output_file_flag = settings.output_file_saved;
  files.output_given = 0;
  files.input_given = 0;
  settings.spare_double1 = 1.0;
  if (settings.beep_flag != 0) beep();
  settings.open_flag3 = 0;
}

int16_t CEngine::OpenLogs() {
  CloseLogs();
  files.unknown_log.reset(platform::open_file(settings.unknown_log_name, "a+t"));
  files.unknown_log2.reset(platform::open_file(settings.unknown_log2_name, "a+t"));
  return files.unknown_log && files.unknown_log2 ? 0 : -1;
}

void CEngine::CloseLogs() {
  files.unknown_log.reset();
  files.unknown_log2.reset();
}

void CEngine::LogUnknownWord(const char* word) {
  if (files.unknown_log) std::fprintf(files.unknown_log.get(), "%s*\n", word);
}

void CEngine::LogUnknownWordClass(const char* word, char ch) {
  if (files.unknown_log2) std::fprintf(files.unknown_log2.get(), "%s*%c\n", word, ch);
}

}  // namespace pexora
