// Support utilities of the kernel.
#include "kernel/support.h"

#include <cstring>
#include <ctime>

#include "platform/platform.h"

namespace pexora {

namespace {

void copy_cut(char* out, std::size_t size, const char* text, std::size_t length) {
  if (length >= size) length = size - 1;
  std::memcpy(out, text, length);
  out[length] = '\0';
}

bool is_separator(char c) { return c == '/' || c == '\\'; }

// Writes the display text of a name (NAME.EXT, upper-cased ASCII) from column on;
// returns the column after it. Nothing is written past column 71.
int put_display_name(char* line, int column, const char* path) {
  char directory[kPathSize];
  char name[kPathSize];
  char extension[kFilePartSize];
  split_path(path, directory, name, extension);
  char display[kPathSize + kFilePartSize + 1];
  std::strcpy(display, name);
  if (extension[0] != '\0') {
    std::strcat(display, ".");
    std::strcat(display, extension);
  }
  const char* p = display;
  if (is_separator(*p)) ++p;
  for (; *p != '\0' && column < 72; ++p, ++column) {
    char c = *p;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    line[column] = c;
  }
  return column;
}

}  // namespace

char* set_pathsep(char* path) {
  std::size_t n = std::strlen(path);
  if (n == 0 || !is_separator(path[n - 1])) {
    path[n] = '/';
    path[n + 1] = '\0';
  }
  return path;
}

void split_path(const char* path, char* directory, char* name, char* extension) {
  std::size_t n = std::strlen(path);
  std::size_t sep = 0;
  for (std::size_t i = n; i > 1; --i) {
    if (is_separator(path[i - 1])) {
      sep = i - 1;
      break;
    }
  }
  copy_cut(directory, kPathSize, path, sep);
  const char* file = path + sep;
  std::size_t file_length = n - sep;
  if (file_length >= kFilePartSize) file_length = kFilePartSize - 1;
  std::size_t dot = 0;
  for (std::size_t i = file_length; i > 1; --i) {
    if (file[i - 1] == '.') {
      dot = i - 1;
      break;
    }
  }
  if (dot > 0) {
    copy_cut(extension, kFilePartSize, file + dot + 1, file_length - dot - 1);
    copy_cut(name, kPathSize, file, dot < 8 ? dot : 8);
  } else {
    extension[0] = '\0';
    copy_cut(name, kPathSize, file, file_length);
  }
}

void init_header(char* line, const char* input_name, const char* output_name) {
  std::memset(line, ' ', 72);
  line[72] = '\0';
  int column = put_display_name(line, 0, input_name != nullptr ? input_name : "");
  if (output_name != nullptr && column < 71) put_display_name(line, column + 1, output_name);
  std::tm local{};
  platform::local_time(platform::now(), &local);
  char date[32];
  // The runtime's date text without its weekday: "Dec  5 06:44:49 2026\n".
  std::strftime(date, sizeof date, "%b %e %H:%M:%S %Y\n", &local);
  std::size_t length = std::strlen(date);
  if (length > 21) length = 21;
  std::memcpy(line + 72 - length, date, length);
}

void beep() {}

}  // namespace pexora
