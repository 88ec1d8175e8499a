// The run: output and input opened, the banner, the read loops that hand each line of
// standard input or of an input file to the sentence pipeline, the sentence written, and
// the end of the run.
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "app/application.h"
#include "kernel/dictionary_system.h"
#include "kernel/support.h"
#include "platform/platform.h"

namespace pexora {

int16_t CEngine::Run(const char* input_name, const char* output_name) {
  settings.run_state = 2;
  LinkSettings();
  // An output that is the input is refused before anything is written, and with an
  // output file the input is opened first, so that a missing one leaves the output as it
  // was.
  if (files.input_given() != 0) {
    if (files.OutputIsInput(input_name, output_name)) return kSameFileResult;
    if (files.output_given() != 0 && OpenInput(input_name, output_name) == -1) return -1;
  }
  if (settings.log_unknown != 0) OpenLogs();
  if (files.output_given() != 0 && OpenOutput(output_name) == -1) return -1;
  if (list_file != nullptr) list_file->Load(settings.list_file_name, settings.library_dir);
  ShowBanner(input_name, output_name);
  if (files.input_given() != 0) {
    if (!files.input_open() && OpenInput(input_name, output_name) == -1) return -1;
    ReadInputFile(0);
  } else {
    ReadStdin();
  }
  Finish(input_name, output_name);
  return files.ReportWriteErrors(output_name) ? kWriteFailedResult : 0;
}

int16_t CEngine::ReadStdin() {
  files.StartInput();
  for (std::size_t n; (n = files.NextStdinLine()) != 0;) {
    ProcessLine(files.line_buffer(), static_cast<int16_t>(n), 0);
  }
  return 0;
}

int16_t CEngine::ReadInputFile(int16_t kind) {
  if (files.StartInputFile() == 0) return 0;
  for (std::size_t n; (n = files.NextFileLine()) != 0;) {
    ProcessLine(files.line_buffer(), static_cast<int16_t>(n), kind);
    if (files.input_at_end() != 0) return 0;
  }
  return 0;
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
  files.CloseFiles();
  if (settings.run_state == 2) settings.output_file_flag = settings.output_file_saved;
  settings.spare_double1 = 1.0;
  if (settings.beep_flag != 0) beep();
  settings.open_flag3 = 0;
}

}  // namespace pexora
