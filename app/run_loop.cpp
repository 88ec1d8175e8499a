// The run: output and input opened, the banner, the read loops that hand each line of
// standard input or of an input file to the sentence pipeline, and the end of the run.
#include <cstdio>

#include "app/application.h"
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
    pipeline.ProcessLine(files.line_buffer(), static_cast<int16_t>(n), 0);
  }
  return 0;
}

int16_t CEngine::ReadInputFile(int16_t kind) {
  if (files.StartInputFile() == 0) return 0;
  for (std::size_t n; (n = files.NextFileLine()) != 0;) {
    pipeline.ProcessLine(files.line_buffer(), static_cast<int16_t>(n), kind);
    if (files.input_at_end() != 0) return 0;
  }
  return 0;
}

void CEngine::Finish(const char* input_name, const char* output_name) {
  pipeline.FlushRest(settings.quiet != 0 ? "" : "\n");
  settings.run_time = static_cast<double>(platform::now() - settings.start_time);
  if (settings.mode_letter == 0) ShowStatistics(input_name, output_name);
  files.CloseFiles();
  if (settings.run_state == 2) settings.output_file_flag = settings.output_file_saved;
  settings.spare_double1 = 1.0;
  if (settings.beep_flag != 0) beep();
  settings.open_flag3 = 0;
}

}  // namespace pexora
