// The platform layer over POSIX: console key, picture program, console device and the
// terminal's encoding, program path, time, file status and the current directory.
#include "platform/platform.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

extern char** environ;

namespace pexora::platform {

namespace {

hooks active_hooks{};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string> split_words(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && is_blank(text[i])) ++i;
    std::size_t start = i;
    while (i < text.size() && !is_blank(text[i])) ++i;
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

bool is_executable_file(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The program's path on the given PATH, or empty when no executable of that name is found.
std::string search_path(const std::string& name, std::string_view dirs) {
  for (;;) {
    std::size_t colon = dirs.find(':');
    std::string_view dir = dirs.substr(0, colon);
    // An empty entry stands for the current directory.
    std::string candidate = dir.empty() ? name : std::string(dir) + "/" + name;
    if (is_executable_file(candidate)) return candidate;
    if (colon == std::string_view::npos) return std::string();
    dirs.remove_prefix(colon + 1);
  }
}

// The program's path, or empty when no executable of that name is found. The search is
// made once for a name and a PATH: every answer of a run would otherwise look through
// every directory of PATH again.
std::string find_program(const std::string& name) {
  if (name.find('/') != std::string::npos) return is_executable_file(name) ? name : std::string();
  const char* path = std::getenv("PATH");
  const std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  static std::string found_name;
  static std::string found_dirs;
  static std::string found;
  if (name != found_name || dirs != found_dirs || (!found.empty() && !is_executable_file(found))) {
    found = search_path(name, dirs);
    found_name = name;
    found_dirs = dirs;
  }
  return found;
}

// The characters of bytes 0x80..0xFF of code pages 850 and 866.
// clang-format off
constexpr char16_t western_characters[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 0x80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 0x88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 0x90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 0x98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 0xA0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 0xA8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // 0xB0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // 0xB8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // 0xC8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // 0xD0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // 0xD8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // 0xE0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // 0xE8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // 0xF0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // 0xF8
};
constexpr char16_t cyrillic_characters[128] = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 0x80
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 0x88
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 0x90
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 0x98
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // 0xA0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // 0xA8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 0xB0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 0xB8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 0xC8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 0xD0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 0xD8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // 0xE0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // 0xE8
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,  // 0xF0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,  // 0xF8
};
// clang-format on

console_page output_page = console_page::western;
console_page input_page = console_page::western;
// The locale speaks UTF-8: the standard streams on the terminal convert, and a key
// read takes the whole character.
bool terminal_encoding = false;

const char16_t* page_table(console_page page) {
  switch (page) {
    case console_page::western:
      return western_characters;
    case console_page::cyrillic:
      return cyrillic_characters;
    case console_page::none:
      break;
  }
  return nullptr;
}

// The continuation bytes that follow a lead byte; 0 for a byte that leads nothing.
int continuation_count(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  return 0;
}

unsigned char page_byte(console_page page, char32_t character) {
  const char16_t* table = page_table(page);
  if (table == nullptr) return '?';
  for (int i = 0; i < 128; ++i)
    if (table[i] == character) return static_cast<unsigned char>(0x80 + i);
  return '?';
}

void fill_status(const struct stat& st, file_status* out) {
  out->size = st.st_size;
  out->modified = st.st_mtime;
  out->changed = st.st_ctime;
  out->device = static_cast<uint64_t>(st.st_dev);
  out->inode = static_cast<uint64_t>(st.st_ino);
}

}  // namespace

// The console, opened on first use and kept for the rest of the run; -1 when there is none.
int console_descriptor() {
  static const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  return fd;
}

// Bytes that the console holds already: typed ahead, or pasted with the questions.
bool console_has_input(int fd) {
  int queued = 0;
  return ioctl(fd, FIONREAD, &queued) == 0 && queued > 0;
}

namespace {

// The rest of a character typed as one key, so that none of it is left for the reader of
// the questions. The terminal sends the bytes together: a short wait for each is enough,
// and a lone lead byte cannot hold the program.
void take_rest_of_character(int fd, unsigned char lead) {
  for (int rest = continuation_count(lead); rest > 0; --rest) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 100) != 1) return;
    unsigned char byte;
    if (read(fd, &byte, 1) != 1 || (byte & 0xC0) != 0x80) return;
  }
}

// One key from the console, which is in raw mode.
int wait_for_key(int fd) {
  // Input already waiting belongs to the questions that follow: the wait takes none of it
  // and ends at once.
  if (console_has_input(fd)) return -1;
  // What has been written stays on the screen while the key is awaited.
  std::fflush(stdout);
  unsigned char byte;
  ssize_t n;
  do {
    n = read(fd, &byte, 1);
  } while (n < 0 && errno == EINTR);
  if (n != 1) return -1;
  if (terminal_encoding) take_rest_of_character(fd, byte);
  return byte;
}

}  // namespace

int read_key() {
  if (active_hooks.read_key != nullptr) {
    std::fflush(stdout);
    return active_hooks.read_key();
  }
  const int fd = console_descriptor();
  if (fd < 0) return -1;
  termios saved;
  if (tcgetattr(fd, &saved) != 0) return -1;
  termios raw = saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  int key = -1;
  if (tcsetattr(fd, TCSANOW, &raw) == 0) {
    key = wait_for_key(fd);
    tcsetattr(fd, TCSANOW, &saved);
  }
  return key;
}

void run_picture_command(std::string_view command) {
  if (active_hooks.run_command != nullptr) {
    std::fflush(stdout);
    active_hooks.run_command(command);
    return;
  }
  std::vector<std::string> words = split_words(command);
  if (words.empty()) return;
  std::string program = find_program(words[0]);
  if (program.empty()) return;
  // The program's output follows ours; with no program, the output is left to go in
  // whole blocks.
  std::fflush(stdout);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // posix_spawn runs nothing of ours in the child, so the parent's stdio buffers stay whole.
  // The viewer reads nothing of the questions: its standard input is /dev/null.
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return;
  pid_t child;
  int spawned = posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (spawned == 0) spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return;
  int status;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

bool is_console_name(std::string_view name) {
  return name.size() == 3 && (name[0] | 0x20) == 'c' && (name[1] | 0x20) == 'o' && (name[2] | 0x20) == 'n';
}

FILE* open_file(const char* name, const char* mode) {
  if (name == nullptr || mode == nullptr) return nullptr;
  if (is_console_name(name)) return mode[0] == 'r' ? stdin : stdout;
  std::string binary_mode;
  for (const char* m = mode; *m != '\0'; ++m)
    if (*m != 't') binary_mode += *m;
  return std::fopen(name, binary_mode.c_str());
}

void close_file(FILE* stream) {
  if (stream == nullptr || stream == stdin) return;
  // The standard streams stay usable for whatever runs after in the same process.
  if (stream == stdout || stream == stderr) {
    std::fflush(stream);
    return;
  }
  std::fclose(stream);
}

char32_t page_character(console_page page, unsigned char byte) {
  const char16_t* table = page_table(page);
  return byte < 0x80 || table == nullptr ? byte : table[byte - 0x80];
}

std::size_t page_to_utf8(console_page page, std::string_view bytes, char* out) {
  std::size_t n = 0;
  for (const char c : bytes) {
    const char32_t character = page_character(page, static_cast<unsigned char>(c));
    if (character < 0x80 || page == console_page::none) {
      out[n++] = c;
      continue;
    }
    if (character < 0x800) {
      out[n++] = static_cast<char>(0xC0 | (character >> 6));
    } else {
      out[n++] = static_cast<char>(0xE0 | (character >> 12));
      out[n++] = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    }
    out[n++] = static_cast<char>(0x80 | (character & 0x3F));
  }
  return n;
}

// Where decoded bytes go: into the text, up to the place of the byte read last, which is
// free by then; a byte past it is held back.
struct utf8_decoder::sink {
  char* text;
  std::size_t written;
  std::size_t limit;
  int16_t& held;
  void put(unsigned char byte) {
    if (written < limit)
      text[written++] = static_cast<char>(byte);
    else
      held = byte;
  }
};

std::size_t utf8_decoder::decode(console_page page, char* text, std::size_t size) {
  sink out{text, 0, 0, held_};
  for (std::size_t read = 0; read < size; ++read) {
    const auto byte = static_cast<unsigned char>(text[read]);
    out.limit = read + 1;
    if (held_ >= 0) {
      const auto held = static_cast<unsigned char>(held_);
      held_ = -1;
      out.put(held);
    }
    feed(page, byte, out);
  }
  return out.written;
}

void utf8_decoder::feed(console_page page, unsigned char byte, sink& out) {
  if (need_ > 0) {
    if (page != console_page::none && byte >= low_ && byte <= high_) {
      code_ = (code_ << 6) | (byte & 0x3F);
      low_ = 0x80;
      high_ = 0xBF;
      if (--need_ == 0) out.put(page_byte(page, code_));
      return;
    }
    // Cut short: what was read of the character is one "?", and the byte starts afresh.
    need_ = 0;
    out.put('?');
  }
  start(page, byte, out);
}

void utf8_decoder::start(console_page page, unsigned char byte, sink& out) {
  if (page == console_page::none || byte < 0x80) {
    out.put(byte);
    return;
  }
  need_ = static_cast<uint8_t>(continuation_count(byte));
  if (need_ == 0) {
    out.put('?');
    return;
  }
  code_ = byte & (0x7F >> (need_ + 1));
  low_ = byte == 0xE0 ? 0xA0 : byte == 0xF0 ? 0x90 : 0x80;
  high_ = byte == 0xED ? 0x9F : byte == 0xF4 ? 0x8F : 0xBF;
}

std::size_t utf8_decoder::release(char* out) {
  if (held_ < 0) return 0;
  out[0] = static_cast<char>(held_);
  held_ = -1;
  return 1;
}

std::size_t utf8_decoder::finish(char* out) {
  if (release(out) == 1) return 1;
  if (need_ == 0) return 0;
  need_ = 0;
  out[0] = '?';
  return 1;
}

namespace {

// A standard stream on the terminal. Nothing here needs destroying: the streams are
// still flushed at exit, after static objects are gone.
struct terminal_stream {
  int fd;
  utf8_decoder decoder;
};
terminal_stream terminal_streams[3] = {{STDIN_FILENO, {}}, {STDOUT_FILENO, {}}, {STDERR_FILENO, {}}};

// Returns the count of page bytes written out in full: stdio takes fewer than it gave as
// the error.
ssize_t write_converted(void* cookie, const char* data, std::size_t size) {
  const int fd = static_cast<terminal_stream*>(cookie)->fd;
  constexpr std::size_t piece = 256;
  char utf8[piece * utf8_bytes_per_page_byte];
  for (std::size_t done = 0; done < size; done += piece) {
    const std::string_view bytes(data + done, std::min(piece, size - done));
    if (!write_all(fd, utf8, page_to_utf8(output_page, bytes, utf8))) return static_cast<ssize_t>(done);
  }
  return static_cast<ssize_t>(size);
}

ssize_t read_retrying(int fd, char* buffer, std::size_t size) {
  ssize_t n;
  do {
    n = read(fd, buffer, size);
  } while (n < 0 && errno == EINTR);
  return n;
}

ssize_t read_converted(void* cookie, char* buffer, std::size_t size) {
  if (size == 0) return 0;
  terminal_stream& stream = *static_cast<terminal_stream*>(cookie);
  std::size_t got = stream.decoder.release(buffer);
  // Nothing to give yet while part of a character has come: that is no end of input.
  while (got == 0) {
    const ssize_t n = read_retrying(stream.fd, buffer, size);
    if (n < 0) return -1;
    if (n == 0) return static_cast<ssize_t>(stream.decoder.finish(buffer));
    got = stream.decoder.decode(input_page, buffer, static_cast<std::size_t>(n));
  }
  return static_cast<ssize_t>(got);
}

// Replaces the standard stream on a terminal by one that converts. Closing it leaves the
// descriptor open, as the descriptors 0, 1 and 2 must stay.
void convert_if_terminal(FILE*& stream, int fd) {
  if (isatty(fd) != 1) return;
  const bool input = fd == STDIN_FILENO;
  cookie_io_functions_t functions{};
  if (input)
    functions.read = read_converted;
  else
    functions.write = write_converted;
  FILE* converting = fopencookie(&terminal_streams[fd], input ? "r" : "w", functions);
  if (converting == nullptr) return;
  if (!input) {
    setvbuf(converting, nullptr, _IONBF, 0);
    // What the old stream holds goes out before, in its bytes as before.
    std::fflush(stream);
  }
  stream = converting;
}

// The locale the environment names, as the C library picks it: LC_ALL, LC_CTYPE, then
// LANG, the first one set.
std::string_view named_locale() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return {};
}

bool names_utf8(std::string_view locale) {
  const std::size_t dot = locale.find('.');
  if (dot == std::string_view::npos) return false;
  std::string codeset;
  for (char c : locale.substr(dot + 1, locale.find('@', dot) - dot - 1)) {
    if (c != '-') codeset += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  }
  return codeset == "utf8";
}

// The locale is asked for its character set and put back: nothing else of the program
// may see it. A locale that is not installed here still tells its character set by its
// name ("en_US.UTF-8"), which is what the terminal was set up with.
bool locale_speaks_utf8() {
  bool utf8 = false;
  if (std::setlocale(LC_CTYPE, "") != nullptr) {
    utf8 = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
  } else {
    utf8 = names_utf8(named_locale());
  }
  std::setlocale(LC_CTYPE, "C");
  return utf8;
}

}  // namespace

void use_terminal_encoding() {
  if (terminal_encoding || !locale_speaks_utf8()) return;
  terminal_encoding = true;
  convert_if_terminal(stdin, STDIN_FILENO);
  convert_if_terminal(stdout, STDOUT_FILENO);
  convert_if_terminal(stderr, STDERR_FILENO);
}

console_page set_output_page(console_page page) { return std::exchange(output_page, page); }

console_page set_input_page(console_page page) { return std::exchange(input_page, page); }

std::string executable_path() {
  std::vector<char> buffer(256);
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return std::string();
    if (static_cast<std::size_t>(n) < buffer.size()) return std::string(buffer.data(), n);
    buffer.resize(buffer.size() * 2);
  }
}

std::string executable_dir() {
  std::string path = executable_path();
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return std::string();
  return path.substr(0, slash + 1);
}

int64_t now() {
  if (active_hooks.now != nullptr) return active_hooks.now();
  return static_cast<int64_t>(std::time(nullptr));
}

bool local_time(int64_t t, std::tm* out) {
  if (out == nullptr) return false;
  std::time_t time = static_cast<std::time_t>(t);
  return localtime_r(&time, out) != nullptr;
}

bool stat_path(const char* path, file_status* out) {
  struct stat st;
  if (path == nullptr || out == nullptr || stat(path, &st) != 0) return false;
  fill_status(st, out);
  return true;
}

bool stat_descriptor(int fd, file_status* out) {
  struct stat st;
  if (out == nullptr || fstat(fd, &st) != 0) return false;
  fill_status(st, out);
  return true;
}

bool write_all(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

std::size_t read_all(int fd, void* buffer, std::size_t size) {
  auto* bytes = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = read(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

bool current_dir(char* buffer, std::size_t size) {
  if (buffer == nullptr || size == 0) return false;
  std::error_code error;
  const std::string full = std::filesystem::current_path(error).native();
  if (error) return false;
  const std::size_t length = std::min(full.size(), size - 1);
  std::memcpy(buffer, full.data(), length);
  buffer[length] = '\0';
  return true;
}

bool change_dir(const char* path) { return path != nullptr && chdir(path) == 0; }

bool stdout_is_terminal() { return isatty(STDOUT_FILENO) == 1; }

void make_standard_descriptors_valid() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open gives the lowest free descriptor: this one.
    const int null_fd = open("/dev/null", O_RDWR);
    if (null_fd >= 0 && null_fd != fd) close(null_fd);
  }
}

void set_hooks(const hooks& replacement) { active_hooks = replacement; }

void reset_hooks() { active_hooks = hooks{}; }

}  // namespace pexora::platform
