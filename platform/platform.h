// The platform layer: the console key, the picture program's command, the console device
// and the terminal's encoding, the program path, time, file status and the current
// directory, with hooks for tests.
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
// Standard output is flushed before the wait (or a replacement's), and only then. Where
// the terminal speaks UTF-8, the rest of a character typed as the key is taken with it;
// the result is its first byte.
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

// The code page of the text the program reads from and writes to the terminal: none
// passes the bytes as they are, western is code page 850, cyrillic code page 866.
enum class console_page : uint8_t { none, western, cyrillic };

// The character of a byte of the page; bytes below 0x80 are ASCII in every page.
char32_t page_character(console_page page, unsigned char byte);

// The most UTF-8 bytes one page byte becomes: every character of the pages is in the
// Basic Multilingual Plane.
inline constexpr std::size_t utf8_bytes_per_page_byte = 3;
// Writes the page's bytes as UTF-8 to out, which holds utf8_bytes_per_page_byte bytes for
// each of them, and returns the count written. Every byte has its character.
std::size_t page_to_utf8(console_page page, std::string_view bytes, char* out);

// UTF-8 into a page's bytes, across calls: a character split between two reads is joined.
// A character the page lacks and each malformed part of the text become "?", which stays
// visible. Text is decoded in place: a call writes no more bytes than it is given.
class utf8_decoder {
 public:
  // Decodes size bytes of text in place and returns the count of page bytes now at its
  // front, never more than size. An unfinished character at the end waits for the next
  // call. A byte that finds no room (after a character cut short between two calls) is
  // held back for the next call, release or finish.
  std::size_t decode(console_page page, char* text, std::size_t size);
  // Writes a byte held back for want of room (0 or 1 written), for a caller with no text.
  std::size_t release(char* out);
  // Ends the text: a byte held back comes out, or a character cut short gives "?" (0 or 1
  // written).
  std::size_t finish(char* out);
  // Part of a character waits for the rest.
  bool open() const { return need_ > 0; }

 private:
  struct sink;
  void feed(console_page page, unsigned char byte, sink& out);
  void start(console_page page, unsigned char byte, sink& out);

  char32_t code_ = 0;
  uint8_t need_ = 0;
  // The range of the next continuation byte: the second byte of some leads is narrower,
  // so that overlong forms, surrogates and values past the last character are malformed.
  uint8_t low_ = 0x80;
  uint8_t high_ = 0xBF;
  int16_t held_ = -1;
};

// Where standard input, output or error is a terminal and the locale's character set is
// UTF-8, its stream is replaced by one that converts between UTF-8 and the pages below;
// files and pipes keep their bytes. The locale is only asked, LC_CTYPE stays "C". Called
// once at start-up, after make_standard_descriptors_valid. A replaced stream has no
// descriptor (fileno gives -1); output ones are unbuffered, so that each write is
// converted with the page in force at the call.
void use_terminal_encoding();
// The page of what the program writes to the terminal and of what it reads from it (for
// input, from the next read of the terminal on); each returns the page before. Both are
// western at start.
console_page set_output_page(console_page page);
console_page set_input_page(console_page page);

// Marks what is written while it lives as text of one page.
class output_page_scope {
 public:
  explicit output_page_scope(console_page page) : before_(set_output_page(page)) {}
  ~output_page_scope() { set_output_page(before_); }
  output_page_scope(const output_page_scope&) = delete;
  output_page_scope& operator=(const output_page_scope&) = delete;

 private:
  console_page before_;
};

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

// Writes all size bytes, again after an interrupted or a partial write; false when the
// system refuses (errno says why: ENOSPC when it takes nothing).
bool write_all(int fd, const void* data, std::size_t size);
// Reads until size bytes are in, again after an interrupted or a partial read; the count
// read, short at the end of the file or on an error.
std::size_t read_all(int fd, void* buffer, std::size_t size);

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
