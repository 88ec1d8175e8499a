// The banner at the start of a run, the statistics line at its end, and the counters.
#include <cstdio>
#include <cstring>
#include <ctime>

#include "app/application.h"
#include "kernel/dictionary_system.h"
#include "kernel/messages.h"
#include "kernel/support.h"
#include "platform/platform.h"

namespace pexora {

// Prints the banner and the statistics line, and sets the counters behind that line back to zero.
// Both printing methods stay silent when the banner is off or quiet is set. ShowStatistics has
// FormatStatistics build the text from the counts, times and charge rate in the settings, each
// item under its own switch. ResetCounters has to run before the work being measured, since the
// counts and times are read as they stand.
void CEngine::ShowBanner(const char* input_name, const char* output_name) {
  if (settings.show_banner == 0 || settings.quiet != 0) return;
  // The header line is made in a buffer of its own: the work buffer it would share is
  // the one PutMessage converts into.
  char header[kHeaderLineSize];
  init_header(header, input_name, output_name);
  bool russian = settings.message_language != 0;
  const char* banner = banner_text;
  while (*banner == ' ') ++banner;
  PutMessage("\n");
  PutMessage(message_text(13, 41, russian));
  PutMessage(banner);
  PutMessage("\n");
  {
    // The header holds the file names as they were given.
    platform::output_page_scope names(platform::console_page::none);
    // RecodeMessage has already converted the header, so it goes to Print; PutMessage would
    // convert it a second time.
    Print(recoding.RecodeMessage(header, GetGBuf()));
  }
  PutMessage("\n");
}

void CEngine::ShowStatistics(const char* /*input_name*/, const char* /*output_name*/) {
  if (settings.show_banner == 0 || settings.quiet != 0) return;
  PutMessage("\n\n");
  char line[kWorkBufferSize];
  FormatStatistics(line);
  PutMessage(line);
}

// The caller's buffer must hold kWorkBufferSize bytes, because that is the only limit applied
// here.
int16_t CEngine::FormatStatistics(char* out) {
  const engine_settings& s = settings;
  bool russian = s.message_language != 0;
  std::size_t n = 0;
  out[0] = '\0';
  auto append = [&](const char* format, auto... values) {
    int written = std::snprintf(out + n, kWorkBufferSize - n, format, values...);
    if (written > 0) n += static_cast<std::size_t>(written);
    // snprintf returns the length it wanted, which can exceed the room left. Holding n at the last
    // byte keeps the unsigned subtraction above from wrapping, and further appends then add
    // nothing.
    if (n >= kWorkBufferSize) n = kWorkBufferSize - 1;
  };
  if (s.stat_counts != 0) {
    append(message_text(19, 45, russian), static_cast<long>(s.line_count));
    append(message_text(20, 46, russian), static_cast<long>(s.char_count));
    append(message_text(21, 47, russian), static_cast<long>(s.word_count));
  }
  if (s.stat_found != 0)
    append(message_text(22, 48, russian), static_cast<long>(s.word_count - s.unknown_count));
  if (s.stat_percent != 0 && s.word_count != 0) {
    // With 200 words and 7 unknown, 193 * 100 / 200 gives 96, the fraction being dropped. The
    // product is taken in 64 bits so that large counts do not overflow.
    append("(%-3d%%) ",
           static_cast<int>(static_cast<int64_t>(s.word_count - s.unknown_count) * 100 / s.word_count));
  }
  if (s.stat_time != 0 || s.stat_speed != 0) {
    auto seconds = static_cast<int64_t>(s.translate_time);
    if (s.stat_time != 0) {
      // 3725 seconds are split into 1, 2 and 5.
      append(message_text(23, 49, russian), static_cast<int>(seconds / 3600),
             static_cast<int>((seconds / 60) % 60), static_cast<int>(seconds % 60));
    }
    // Words per minute: 450 words in 40 seconds give 675. A time below one second is cut to 0, and
    // the speed is left out instead of dividing by it.
    if (s.stat_speed != 0 && seconds != 0) {
      append(message_text(24, 50, russian),
             static_cast<int>(static_cast<int64_t>(s.word_count) * 60 / seconds));
    }
  }
  if (s.stat_charge != 0) {
    append(message_text(25, 51, russian), s.charge_rate_text,
           static_cast<double>(s.word_count * s.charge_rate));
  }
  append("%s", "\n\n");
  return 1;
}

void CEngine::ResetCounters() {
  engine_settings& s = settings;
  s.char_count = 0;
  s.word_count = 0;
  s.sentence_count = 0;
  s.unknown_count = 0;
  s.marked_sentence_count = 0;
  s.line_count = 0;
  s.output_line_count = 0;
  s.run_time = 0.0;
  s.translate_time = 0.0;
  tzset();
  s.mark_time = static_cast<int32_t>(platform::now());
  // Both times start from one clock reading, so they are equal until mark_time or start_time is
  // next set.
  s.start_time = s.mark_time;
}

}  // namespace pexora
