// The platform layer: the console key, the picture program's command, the console device,
// the program path, time, file status and the current directory, with hooks for tests.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>

namespace pexora::platform {

// One key from the console, without echo; -1 at once when there is no console or when
// the console holds input already (typed ahead or pasted), which is left for the reader
// of the questions. Standard input is never read; the console is opened once per run.
// Standard output is flushed before the wait (or a replacement's), and only then.
int read_key();

// Runs the picture program: the text is split at blanks and tabs into a program, looked
// up on PATH, and its arguments. No shell is involved; the call waits for the program to
// end. A program that is not found or not executable is silently skipped. The program's
// standard input is /dev/null; standard output is flushed before it (or a replacement)
// runs, and only then.
void run_picture_command(std::string_view command);

// "CON" in any case names the console.
bool is_console_name(std::string_view name);
// The console gives stdin for a mode starting with 'r' and stdout otherwise; any other
// name is opened with fopen, a text-mode letter 't' dropped (files are binary here).
FILE* open_file(const char* name, const char* mode);
// Closes a stream from open_file; stdin is left open and stdout/stderr are only flushed.
void close_file(FILE* stream);

// The running program's path, and its directory with a trailing "/"; empty when unknown.
std::string executable_path();
std::string executable_dir();

// Seconds since the epoch, and their local calendar time.
int64_t now();
bool local_time(int64_t t, std::tm* out);

struct file_status {
  int64_t size;
  int64_t modified;
  int64_t changed;
  // Together they name the file itself, whatever path reached it.
  uint64_t device;
  uint64_t inode;
};
bool stat_path(const char* path, file_status* out);
bool stat_descriptor(int fd, file_status* out);

// The current directory, cut to fit the buffer; false when it cannot be had.
bool current_dir(char* buffer, std::size_t size);
bool change_dir(const char* path);
bool stdout_is_terminal();
// Opens /dev/null on whichever of descriptors 0, 1 and 2 is closed, so that no file the
// program opens later can be taken for standard input or output.
void make_standard_descriptors_valid();

// Replacements for the services that wait or start programs; a null member leaves the
// real service in place. Standard output is flushed before a replacement of the key wait
// or of the picture program is called, as before the real ones.
struct hooks {
  int (*read_key)();
  void (*run_command)(std::string_view);
  int64_t (*now)();
};
void set_hooks(const hooks& replacement);
void reset_hooks();

}  // namespace pexora::platform
