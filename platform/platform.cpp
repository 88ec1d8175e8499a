// The platform layer over POSIX: console key, picture program, console device, program
// path, time, file status and the current directory.
#include "platform/platform.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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
    // Input already waiting belongs to the questions that follow: the wait takes none of
    // it and ends at once.
    if (!console_has_input(fd)) {
      // What has been written stays on the screen while the key is awaited.
      std::fflush(stdout);
      unsigned char byte;
      ssize_t n;
      do {
        n = read(fd, &byte, 1);
      } while (n < 0 && errno == EINTR);
      if (n == 1) key = byte;
    }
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

bool current_dir(char* buffer, std::size_t size) {
  if (buffer == nullptr || size == 0) return false;
  char* full = getcwd(nullptr, 0);
  if (full == nullptr) return false;
  std::size_t length = std::strlen(full);
  if (length >= size) length = size - 1;
  std::memcpy(buffer, full, length);
  buffer[length] = '\0';
  std::free(full);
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
