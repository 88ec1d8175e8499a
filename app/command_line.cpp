// The command line, option lines and option files split into the items of the switch
// table, the names rule, and the help file with its pauses.
#include "app/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/user_message.h"
#include "kernel/charset.h"
#include "kernel/messages.h"
#include "kernel/support.h"
#include "kernel/text.h"
#include "platform/platform.h"

namespace pexora {

namespace {

const char* skip_white(const char* p) {
  while (*p != '\0' && is_white(*p)) ++p;
  return p;
}

// One item of a line: [start, end), and where the next one starts (a delimiter) or null.
struct option_item_span {
  const char* start;
  const char* end;
  const char* resume;
};

// The item that begins at start (not at the line's end): it runs to the next delimiter
// that follows white space, that one white-space character left out; a delimiter after
// any other character belongs to the item ("a-b"). Each round moves past a delimiter.
option_item_span scan_option_item(const char* start, const char* delimiters) {
  for (const char* p = start + 1;;) {
    const char* d = std::strpbrk(p, delimiters);
    if (d == nullptr) return {start, start + std::strlen(start), nullptr};
    if (is_white(d[-1])) return {start, d - 1, d};
    p = d + 1;
  }
}

// The line being split: where the last item started, where the next one resumes, and
// the last item's length.
struct option_scanner_state {
  const char* start = nullptr;
  const char* resume = nullptr;
  int16_t length = 0;
};
option_scanner_state option_scanner;

// Reads one piece of a text file into out: at most max characters, up to and with its
// line end (an LF, a CR LF or a lone CR, each kept as "\n"). False at the end of the file.
bool read_piece(FILE* f, char* out, std::size_t max) {
  std::size_t n = 0;
  int c = 0;
  while (n < max && (c = std::fgetc(f)) != EOF) {
    if (c == '\r') {
      int d = std::fgetc(f);
      if (d != '\n' && d != EOF) std::ungetc(d, f);
      c = '\n';
    }
    out[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  out[n] = '\0';
  return n > 0;
}

constexpr std::size_t kHelpPieceLength = 79;

// The lines of an option file as it was when it was opened: no further than its size
// then, so that a file that grows while it is read (the run's own output, say) cannot
// keep the start going. Each line ends at an LF, a CR LF or a lone CR; a line is kept up
// to one character more than an item holds, so that a longer one is known as such.
class option_file_lines {
 public:
  option_file_lines(FILE* f, int64_t size) : file_(f), left_(size) {}

  // The next line and whether it was longer than an item; false at the end.
  bool next(std::string& line, bool& too_long) {
    line.clear();
    too_long = false;
    if (left_ <= 0) return false;
    int c = 0;
    while ((c = take()) != EOF && c != '\n' && c != '\r') {
      if (line.size() < kOptionItemSize - 1) {
        line += static_cast<char>(c);
      } else {
        too_long = true;
      }
    }
    if (c == '\r' && left_ > 0) {
      int d = std::fgetc(file_);
      if (d == '\n') {
        --left_;
      } else if (d != EOF) {
        std::ungetc(d, file_);
      }
    }
    return c != EOF || !line.empty() || too_long;
  }

 private:
  int take() {
    if (left_ <= 0) return EOF;
    --left_;
    return std::fgetc(file_);
  }

  FILE* file_;
  int64_t left_;
};

// "-" alone and any argument that is not a switch are names; only a switch continues
// into the arguments after it.
bool is_name_argument(const char* argument) { return argument[0] != '-' || argument[1] == '\0'; }

}  // namespace

const char* NextOptionToken(const char* text, const char* delimiters, char* out) {
  if (out != nullptr) out[0] = '\0';
  const char* p = text != nullptr ? skip_white(text) : option_scanner.resume;
  if (p == nullptr || *p == '\0') {
    option_scanner = {};
    return nullptr;
  }
  option_item_span item = scan_option_item(p, delimiters != nullptr ? delimiters : "");
  auto length = static_cast<std::size_t>(item.end - item.start);
  // A single character that ends the line is no item: a line ending in " -" drops it.
  if (length == 1 && *item.end == '\0') {
    option_scanner = {};
    return nullptr;
  }
  option_scanner = {item.start, item.resume, static_cast<int16_t>(length < INT16_MAX ? length : INT16_MAX)};
  if (out != nullptr) copy_cut(out, kOptionItemSize, item.start, length);
  return item.start;
}

void EndOptionScan() { option_scanner = {}; }

// The arguments up to the first switch are names, each whole, so that a name may hold a
// blank; from the first switch on, the arguments are joined with single blanks into one
// option line (a switch and its value may come as two arguments). A joined line too long
// to hold is refused rather than cut.
int16_t CEngine::DoCommandLine() {
  int i = 1;
  std::vector<std::string> names;
  for (; i < argc && argv[i] != nullptr && is_name_argument(argv[i]); ++i) {
    if (*skip_white(argv[i]) != '\0') names.emplace_back(argv[i]);
  }
  if (int16_t result = TakeNames(names); result != 0) return result;
  std::string line;
  for (int first = i; i < argc && argv[i] != nullptr; ++i) {
    if (i > first) line += ' ';
    line += argv[i];
  }
  if (line.size() >= kCommandLineSize) return 2;
  return DoOptionLine(line.c_str());
}

// The line is worked on as a copy: its caller's text stays as it was.
int16_t CEngine::DoOptionLine(const char* text) {
  if (text == nullptr || text[0] == '\0') return 0;
  std::string line(text);
  if (!line.empty() && line.back() == '\n') line.pop_back();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty()) return 0;
  char item[kOptionItemSize];
  const char* p = NextOptionToken(line.c_str(), kSwitchDelimiters, item);
  for (; p != nullptr; p = NextOptionToken(nullptr, kSwitchDelimiters, item)) {
    if (int16_t result = DoSwitch(item); result != 0) {
      EndOptionScan();
      return result;
    }
  }
  return 0;
}

int16_t CEngine::TakeNames(const std::vector<std::string>& tokens) {
  std::size_t next = 0;
  int16_t result = 0;
  if (files.input_given() == 0 && next < tokens.size()) {
    const char* token = tokens[next++].c_str();
    if (token[0] == '@') {
      if (ReadOptionFile(token + 1) != 0) result = 2;
    } else if (token[0] == '#') {
      SetWordListName(token + 1);
    } else if (token[0] == '+') {
      SetListFileName(token + 1);
    } else {
      TakeInputName(token, true);
    }
  }
  if (next < tokens.size()) {
    SetOutputNameLinked(tokens[next].c_str());
    files.set_output_given(1);
  }
  return result;
}

void CEngine::TakeInputName(const char* name, bool try_profile) {
  SetInputNameLinked(name);
  files.set_input_given(1);
  if (!try_profile) return;
  command_line_result = LoadProfileIfNamed(name);
  if (command_line_result == 0) {
    dictionaries.set_dictionary_entry_count(0);
    dictionaries.set_name_count(0);
    return;
  }
  platform::output_page_scope as_given(platform::console_page::none);
  std::fprintf(stderr, "Error %d reading profile %s\n", command_line_result, name);
  start_fault_reported = true;
}

// Only a regular file is read, as the library's files are: a device such as /dev/zero
// would never end and a FIFO would wait for a writer.
int16_t CEngine::ReadOptionFile(const char* name) {
  if (name == nullptr || name[0] == '\0') return 0;
  owned_stream file(zq_misc_file_fopen_regular(name));
  if (!file) {
    if (errno == EINVAL) {
      ShowMessage(("Option file " + std::string(name) + " is not a regular file").c_str());
    }
    return 0;
  }
  platform::file_status status{};
  bool known = platform::stat_descriptor(fileno(file.get()), &status);
  std::pair<uint64_t, uint64_t> identity{status.device, status.inode};
  if (!known || std::find(option_files_reading.begin(), option_files_reading.end(), identity) !=
                    option_files_reading.end()) {
    ShowMessage(("Option file " + std::string(name) + " is being read already").c_str());
    return 0;
  }
  option_files_reading.push_back(identity);
  option_file_lines lines(file.get(), status.size);
  std::string line;
  bool too_long = false;
  for (int number = 1; lines.next(line, too_long); ++number) {
    if (line[0] == '*') continue;
    // A line longer than an item is no item: its tail would be taken for names.
    if (too_long) {
      ShowMessage(("Option file " + std::string(name) + ": line " + std::to_string(number) +
                   " is longer than " + std::to_string(kOptionItemSize - 1) + " characters and is not read")
                      .c_str());
      continue;
    }
    DoSwitch(line.c_str());
  }
  option_files_reading.pop_back();
  return 0;
}

int16_t CEngine::PrintHelpFile(const char* path) {
  owned_stream file(platform::open_file(path, "rb"));
  if (!file) return 0;
  platform::output_page_scope help(settings.prompt_language != 0 ? platform::console_page::cyrillic
                                                                 : platform::console_page::western);
  char piece[kHelpPieceLength + 1];
  while (read_piece(file.get(), piece, kHelpPieceLength)) {
    if (piece[0] == '*') continue;
    if (piece[0] == '@' && piece[1] == '.') {
      std::fputs(message_table[settings.prompt_language != 0 ? 14 : 15], stderr);
      std::getchar();
      continue;
    }
    std::fputs(piece, stderr);
  }
  return 0;
}

void CEngine::ShowMessage(const char* text) { show_message(text); }

int16_t CEngine::Ask(const char* text, int16_t /*unused*/) { return MsgBox(text); }

}  // namespace pexora
