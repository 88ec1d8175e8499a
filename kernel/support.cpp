// Support utilities of the kernel: new-word lists, the header line, message boxes, number
// parsing, path helpers, file and memory wrappers and string helpers.
#include "kernel/support.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "kernel/app_state.h"
#include "kernel/charset.h"
#include "kernel/messages.h"
#include "kernel/owners.h"
#include "kernel/settings.h"
#include "kernel/text.h"
#include "platform/platform.h"

namespace pexora {

namespace {

// Indexes into message_table. report_bad_digits uses these entries as format strings with one
// character argument, so their texts must keep a matching conversion.
constexpr int kInvalidHexDigitMessage = 26;
constexpr int kInvalidDecimalDigitMessage = 27;
// Number texts from the command line are read no further than this.
constexpr std::size_t kNumberTextLimit = 12;
constexpr std::size_t kLargestCopyBuffer = 16384;
// zq_misc_file_copy lowers its buffer request by this much after each failed allocation, and it is
// also the smallest size tried.
constexpr std::size_t kCopyBufferStep = 2048;

bool is_separator(char c) { return c == '/' || c == '\\'; }

bool is_hex_digit(unsigned char c) { return _isxdigit(c) != 0; }
// The character must have passed is_hex_digit first, as anything else gives a meaningless number.
// 'b' gives 11, and so does 'B'.
int hex_value(unsigned char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// Writes the display text of a name (NAME.EXT, upper-cased ASCII) from column on;
// returns the column after it. Nothing is written past column 71.
int put_display_name(char* line, int column, const char* path) {
  char directory[kPathSize];
  char name[kPathSize];
  char extension[kFilePartSize];
  split_path(path, directory, name, extension);
  // Holds the longest case: 259 name characters, the dot, 255 extension characters and the NUL
  // make 516 bytes.
  char display[kPathSize + kFilePartSize + 1];
  std::strcpy(display, name);
  if (extension[0] != '\0') {
    std::strcat(display, ".");
    std::strcat(display, extension);
  }
  const char* p = display;
  // split_path leaves the separator at the front of the name, as in "/file" for "dir/file.txt"; it
  // is not part of the display text.
  if (is_separator(*p)) ++p;
  for (; *p != '\0' && column < 72; ++p, ++column) {
    line[column] = static_cast<char>(toupper(*p));
  }
  return column;
}

// The answer of a message box: one character from the buffered standard input.
int16_t read_answer() {
  int c = std::getchar();
  if (c == EOF) return kAnswerNo;
  switch (toupper(c)) {
    case 'Y':
      return kAnswerYes;
    case 'C':
      return kAnswerCancel;
    default:
      return kAnswerNo;
  }
}

// The first characters of a number text, so that nothing past them is ever read.
struct number_text {
  char text[kNumberTextLimit + 1];
  // A null source gives an empty text, which read_number then turns into 0.
  explicit number_text(const char* source) {
    std::size_t n = source != nullptr ? strnlen(source, kNumberTextLimit) : 0;
    copy_cut(text, sizeof text, source != nullptr ? source : "", n);
  }
};

// Reports each character up to the end or the first white space that is not a digit.
void report_bad_digits(const char* p, bool hexadecimal) {
  // A bad character does not end the scan: the decimal text "1a2b" brings up two messages, one for
  // "a" and one for "b".
  for (; *p != '\0' && !is_white(*p); ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (hexadecimal ? is_hex_digit(c) : is_digit(c)) continue;
    char message[64];
    int entry = hexadecimal ? kInvalidHexDigitMessage : kInvalidDecimalDigitMessage;
    std::snprintf(message, sizeof message, message_table[entry], *p);
    msg_box(message);
  }
}

// Reads as the runtime's conversions do: white space, a sign, for hexadecimal an optional
// "0x", then digits up to the first other character. No digit at all gives 0. The text is
// at most 12 characters long, so the value cannot overflow.
uint64_t read_number(const char* p, bool hexadecimal) {
  while (is_white(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  // The "0x" is skipped only when a hexadecimal digit follows. In "0xg" the "0" is read as the
  // number and the "x" ends it.
  if (hexadecimal && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') &&
      is_hex_digit(static_cast<unsigned char>(p[2])))
    p += 2;
  uint64_t value = 0;
  for (;; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (hexadecimal ? !is_hex_digit(c) : !is_digit(c)) break;
    // For "1F" in hexadecimal, value goes from 0 to 1 and then to 1 * 16 + 15 = 31.
    value = value * (hexadecimal ? 16 : 10) + static_cast<uint64_t>(hex_value(c));
  }
  // Unsigned subtraction wraps without undefined behaviour, and the cast in convert_text turns the
  // result back into a negative number: "-5" becomes 2^64 - 5 and then -5.
  return negative ? 0 - value : value;
}

// The value of a number text: hexadecimal after "$", else decimal.
int64_t convert_text(const char* source) {
  // The "$" counts among the 12 characters kept, which leaves at most 11 hexadecimal digits, or 44
  // bits.
  number_text number(source);
  const char* text = number.text;
  bool hexadecimal = text[0] == '$';
  if (hexadecimal) ++text;
  // Reporting does not stop the conversion; read_number still returns what stands before the first
  // character it cannot use.
  report_bad_digits(text, hexadecimal);
  return static_cast<int64_t>(read_number(text, hexadecimal));
}

// Shared by isflex and isiflex. The first length characters count as the word, so length may stop
// short of the NUL: "running" with length 4 is tested as "runn", and the ending "nn" matches there
// and gives 2.
int16_t flex_match(const char* word, int16_t length, const char* ending, bool fold_case) {
  if (word == nullptr || ending == nullptr || length <= 0) return 0;
  std::size_t n = std::strlen(ending);
  std::size_t size = static_cast<std::size_t>(length);
  if (n == 0 || size < n) return 0;
  // A length past the word's end would read past its NUL.
  if (strnlen(word, size) < size) return 0;
  // Start of the last n characters: for "running", length 7 and ending "ing" it is word + 4. The
  // test of size against n keeps it from falling before the word.
  const char* tail = word + size - n;
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char a = static_cast<unsigned char>(tail[i]);
    unsigned char b = static_cast<unsigned char>(ending[i]);
    if (fold_case ? toupper(a) != toupper(b) : a != b) return 0;
  }
  return static_cast<int16_t>(n);
}

}  // namespace

// A null text, a null entry and an entry with a null text all compare as the empty text.
int16_t cmp_wordlist_entry(const char* text, const new_word_entry* entry) {
  const char* a = text != nullptr ? text : "";
  const char* b = entry != nullptr && entry->text != nullptr ? entry->text : "";
  for (;; ++a, ++b) {
    unsigned char x = static_cast<unsigned char>(*a);
    unsigned char y = static_cast<unsigned char>(*b);
    // The bytes are compared as unsigned, so characters above 127 sort after ASCII. The difference
    // lies within -255..255 and fits the return type.
    if (x != y) return static_cast<int16_t>(x - y);
    if (x == '\0') return 0;
  }
}

// The search for a duplicate comes before the limit test, so a full list still answers 1 for a
// text it holds. It walks the whole list, so each addition costs more as the list grows. An empty
// text is accepted here; wordlist_save is what refuses it.
int16_t wordlist_add(app_state* engine, int16_t n, const char* text) {
  if (engine == nullptr || n < 0 || n >= kNewWordLists || text == nullptr) return 0;
  new_word_entry* list = engine->new_word_lists[n];
  if (list == nullptr) return 0;
  uint32_t count = engine->new_word_counts[n];
  for (uint32_t i = 0; i < count; ++i) {
    if (cmp_wordlist_entry(text, &list[i]) == 0) return 1;
  }
  // Callers check the limit first; checked again so that no call can write past the array.
  if (count >= engine->new_word_limits[n]) return 0;
  // The list keeps its own copy, so the caller may reuse its buffer, as save_new and save_rus do
  // with their local arrays.
  char* copy = strdup(text);
  if (copy == nullptr) return 0;
  list[count].flag = 1;
  list[count].text = copy;
  // The count goes up last, after the entry is complete; a failed strdup therefore leaves the list
  // as it was.
  engine->new_word_counts[n] = count + 1;
  return 1;
}

int16_t wordlist_save(app_state* engine, int16_t n, const char* text) {
  if (engine == nullptr || n < 0 || n >= kNewWordLists) return 0;
  if (engine->new_word_lists[n] == nullptr || text == nullptr || text[0] == '\0') return 0;
  // Unlike wordlist_add, this gives 0 for a full list even when the text is already in it.
  if (engine->new_word_counts[n] >= engine->new_word_limits[n]) return 0;
  return wordlist_add(engine, n, text);
}

// Category 0 and "W" in either case pass whatever the filter says. An empty filter or "all" lets
// every category through; otherwise the letter must occur in the filter with the same case. With
// the filter "NV", 'N' is saved while 'n' and 'A' are not.
int16_t save_entry(app_state* engine, const char* text, unsigned char category) {
  if (engine == nullptr) return 0;
  const char* classes = engine->settings.new_word_classes;
  // The length is bounded by the field, so a filter that fills it without a NUL is not read past
  // its end.
  std::size_t length = strnlen(classes, sizeof engine->settings.new_word_classes);
  bool wanted = category == '\0' || category == 'W' || category == 'w' || length == 0 ||
                (length == 3 && equal_ignoring_case(classes, "all")) ||
                std::memchr(classes, category, length) != nullptr;
  return wanted ? wordlist_save(engine, 0, text) : 0;
}

int16_t save_new(app_state* engine, const char* word) {
  if (engine == nullptr || word == nullptr || engine->settings.save_new_words == 0) return 0;
  // At most 86 characters of the word, the "*" and the NUL fill the 88 bytes.
  char text[kNewWordTextSize];
  // The word is cut so that its mark always follows it.
  std::snprintf(text, sizeof text, "%.*s*", kNewWordTextSize - 2, word);
  // The result is ignored: a word that list 1 cannot take is dropped without notice.
  wordlist_save(engine, 1, text);
  return 0;
}

int16_t save_rus(app_state* engine, const char* word, unsigned char class_letter) {
  if (engine == nullptr || word == nullptr || engine->settings.save_new_words == 0) return 0;
  // Nothing goes to list 2 when the language pair starts with "R".
  if (engine->settings.language_pair[0] == 'R') return 0;
  char text[kNewWordTextSize];
  // One character less than in save_new, for the class letter: 85 + 1 + 1 and the NUL make 88. A
  // class_letter of 0 ends the text right after the "*".
  std::snprintf(text, sizeof text, "%.*s*%c", kNewWordTextSize - 3, word, class_letter);
  wordlist_save(engine, 2, text);
  return 0;
}

// An empty path becomes "/". The path must not be null, since its length is taken at once.
char* set_pathsep(char* path) {
  std::size_t n = std::strlen(path);
  if (n == 0 || !is_separator(path[n - 1])) {
    path[n] = '/';
    path[n + 1] = '\0';
  }
  return path;
}

// "dir/file.txt" gives directory "dir", name "/file" and extension "txt". The separator stays with
// the name and the dot is dropped, so directory, name, "." and extension join up to the path again
// when nothing was cut.
void split_path(const char* path, char* directory, char* name, char* extension) {
  std::size_t n = std::strlen(path);
  std::size_t sep = 0;
  // A separator at index 0 need not be looked for: sep is 0 either way, the directory is empty and
  // the name starts with that separator.
  for (std::size_t i = n; i > 1; --i) {
    if (is_separator(path[i - 1])) {
      sep = i - 1;
      break;
    }
  }
  copy_cut(directory, kPathSize, path, sep);
  const char* file = path + sep;
  std::size_t file_length = n - sep;
  // The cut comes before the search for the dot, so a dot beyond the first 255 characters of the
  // file part is not seen.
  if (file_length >= kFilePartSize) file_length = kFilePartSize - 1;
  std::size_t dot = 0;
  // Index 0 is not tested, so a bare ".profile" has no extension and stays whole as the name.
  for (std::size_t i = file_length; i > 1; --i) {
    if (file[i - 1] == '.') {
      dot = i - 1;
      break;
    }
  }
  if (dot > 0) {
    copy_cut(extension, kFilePartSize, file + dot + 1, file_length - dot - 1);
    // The limit of 8 includes the separator: "/documents.txt" gives "/documen".
    copy_cut(name, kPathSize, file, dot < 8 ? dot : 8);
  } else {
    extension[0] = '\0';
    // Without a dot the limit of 8 does not apply; the name keeps up to 255 characters.
    copy_cut(name, kPathSize, file, file_length);
  }
}

void init_header(char* line, const char* input_name, const char* output_name) {
  std::memset(line, ' ', 72);
  line[72] = '\0';
  int column = put_display_name(line, 0, input_name != nullptr ? input_name : "");
  // One blank column separates the names. An output name that would start past column 71 is left
  // out.
  if (output_name != nullptr && column < 71) put_display_name(line, column + 1, output_name);
  std::tm local{};
  platform::local_time(platform::now(), &local);
  char date[32];
  // The runtime's date text without its weekday: "Dec  5 06:44:49 2026\n".
  std::strftime(date, sizeof date, "%b %e %H:%M:%S %Y\n", &local);
  std::size_t length = std::strlen(date);
  if (length > 21) length = 21;
  // Written last, from column 51 when the text has its full 21 characters, so the date replaces
  // whatever part of the names reaches that far.
  std::memcpy(line + 72 - length, date, length);
}

void msg_box(const char* text) { std::fprintf(stderr, "\n%s\n", text != nullptr ? text : ""); }

int16_t MsgBox(const char* text) {
  // Standard error is unbuffered, so the prompt is visible before read_answer waits for input.
  std::fprintf(stderr, "\n%s >", text != nullptr ? text : "");
  return read_answer();
}

int16_t Message_Box(const char* text, const char* caption, int16_t /*style*/) {
  std::fprintf(stderr, "\n%s - %s >", caption != nullptr ? caption : "", text != nullptr ? text : "");
  return read_answer();
}

// "1F" gives 1 * 16 + 15 = 31. The second character is looked at only when the first is a digit,
// so an empty text is not read past its NUL. A result of 0 may mean "00" or a text that is no
// number.
uint8_t hex_to_byte(const char* text) {
  if (text == nullptr || !is_hex_digit(static_cast<unsigned char>(text[0])) ||
      !is_hex_digit(static_cast<unsigned char>(text[1])))
    return 0;
  return static_cast<uint8_t>(hex_value(static_cast<unsigned char>(text[0])) * 16 +
                              hex_value(static_cast<unsigned char>(text[1])));
}

// Keeps the low 16 bits without a range test: "70000" gives 4464 and "$FFFF" gives -1. Use
// convert_wide_number where the range matters.
int16_t convert_number(const char* text) { return static_cast<int16_t>(convert_text(text)); }

// Keeps the low 32 bits, so "$FFFFFFFF" gives -1.
int32_t convert_lnumber(const char* text) { return static_cast<int32_t>(convert_text(text)); }

int64_t convert_wide_number(const char* text) { return convert_text(text); }

void SetExt(char* destination, std::size_t size, const char* source, const char* extension) {
  if (destination == nullptr || size == 0) return;
  if (source == nullptr) source = "";
  if (extension == nullptr) extension = "";
  std::size_t length = std::strlen(source);
  if (length >= size) length = size - 1;
  // memmove, because source and destination may be the same buffer. The copy is made first and the
  // dot is then searched in the cut text, so the position found always lies inside the
  // destination.
  std::memmove(destination, source, length);
  destination[length] = '\0';
  const char* dot = GetExt(static_cast<const char*>(destination));
  std::size_t at = dot != nullptr ? static_cast<std::size_t>(dot - destination) : length;
  std::size_t extension_length = std::strlen(extension);
  // at is at most size - 1, so the subtraction cannot wrap. With size 8, "report.txt" is first cut
  // to "report.", the dot is at 6, and of ".bin" just 8 - 1 - 6 = 1 character fits.
  if (at + extension_length >= size) extension_length = size - 1 - at;
  std::memmove(destination + at, extension, extension_length);
  destination[at + extension_length] = '\0';
}

void SetExt(char* destination, const char* source, const char* extension) {
  SetExt(destination, kPathSize, source, extension);
}

const char* GetFileName(const char* path) {
  if (path == nullptr) return nullptr;
  const char* name = path;
  for (const char* p = path; *p != '\0'; ++p) {
    // A path that ends in a separator gives a pointer to its closing NUL, an empty name and not
    // null.
    if (is_separator(*p)) name = p + 1;
  }
  return name;
}

// Casting const away is sound here, because the result points into the writable text the caller
// passed.
char* GetFileName(char* path) { return const_cast<char*>(GetFileName(static_cast<const char*>(path))); }

// Searching from the file name on gives null for "dir.d/file". Unlike split_path, a leading dot
// counts: for ".profile" the result is the whole name, and SetExt would replace all of it.
const char* GetExt(const char* path) {
  const char* name = GetFileName(path);
  return name != nullptr ? std::strrchr(name, '.') : nullptr;
}

char* GetExt(char* path) { return const_cast<char*>(GetExt(static_cast<const char*>(path))); }

int16_t HasWildCards(const char* name) {
  return name != nullptr && std::strpbrk(name, "*?") != nullptr ? 1 : 0;
}

void beep() {}

int zq_misc_file_fseek(std::FILE* stream, long offset, int origin) {
  return std::fseek(stream, offset, origin);
}
long zq_misc_file_ftell(std::FILE* stream) { return std::ftell(stream); }
off_t zq_misc_file_lseek(int descriptor, off_t offset, int origin) {
  return lseek(descriptor, offset, origin);
}
// A seek by 0 from the current position reports the offset without moving it; on a pipe it fails
// with -1.
off_t zq_misc_file_tell(int descriptor) { return lseek(descriptor, 0, SEEK_CUR); }
int zq_misc_file_unlink(const char* path) { return unlink(path); }
int zq_misc_file_rename(const char* old_path, const char* new_path) {
  return std::rename(old_path, new_path);
}
// May write fewer bytes than asked; a caller that needs all of them must go on with the rest.
ssize_t zq_misc_file_write(int descriptor, const void* buffer, std::size_t count) {
  return write(descriptor, buffer, count);
}
// May return fewer bytes than asked before the end of the file; 0 means the end when count is not
// 0.
ssize_t zq_misc_file_read(int descriptor, void* buffer, std::size_t count) {
  return read(descriptor, buffer, count);
}
std::FILE* zq_misc_file_fopen(const char* path, const char* mode) { return std::fopen(path, mode); }
int zq_misc_file_fclose(std::FILE* stream) { return std::fclose(stream); }
int zq_misc_file_close(int descriptor) { return close(descriptor); }
void* zq_misc_calloc(std::size_t count, std::size_t size) { return std::calloc(count, size); }
void zq_misc_free(void* block) { std::free(block); }
void* zq_misc_malloc(std::size_t size) { return std::malloc(size); }
// When this fails the old block stays allocated, so a caller must not overwrite its one pointer to
// it with the null result.
void* zq_misc_realloc(void* block, std::size_t size) { return std::realloc(block, size); }
char* zq_misc_strdup(const char* text) { return text != nullptr ? strdup(text) : nullptr; }

int zq_misc_file_create(const char* path) {
  return open(path, O_RDWR | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
}

int zq_misc_file_open(const char* path, int flags) {
  // The mode matters only when flags ask to create; it keeps the new file's permission
  // from being whatever lies on the stack.
  return open(path, flags, S_IRUSR | S_IWUSR);
}

int zq_misc_file_open_regular(const char* path) {
  if (path == nullptr) {
    errno = EINVAL;
    return -1;
  }
  int descriptor;
  // Without O_NONBLOCK the open of a FIFO would wait for a writer.
  do {
    // The type is checked on the open descriptor below and not on the path beforehand, so the file
    // tested is the very file that will be read. O_CLOEXEC keeps the descriptor from programs
    // started later.
    descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) return -1;
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    // Chosen before close, which may itself change errno. If fstat failed, status is still all
    // zero and the error is EINVAL.
    const int error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    close(descriptor);
    errno = error;
    return -1;
  }
  const int flags = fcntl(descriptor, F_GETFL);
  // The flag served the open alone; the caller gets a descriptor in ordinary blocking mode.
  if (flags != -1) fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
  return descriptor;
}

std::FILE* zq_misc_file_fopen_regular(const char* path) {
  const int descriptor = zq_misc_file_open_regular(path);
  if (descriptor < 0) return nullptr;
  std::FILE* stream = fdopen(descriptor, "rb");
  // A failed fdopen does not close the descriptor. After success it belongs to the stream, and
  // fclose closes both.
  if (stream == nullptr) close(descriptor);
  return stream;
}

bool zq_misc_is_directory(const char* path) {
  struct stat status {};
  // stat follows symbolic links, so a link to a directory counts as one.
  return path != nullptr && stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

bool zq_misc_file_is_directory(std::FILE* stream) {
  struct stat status {};
  return stream != nullptr && fstat(fileno(stream), &status) == 0 && S_ISDIR(status.st_mode);
}

int zq_misc_flflush(std::FILE* stream) {
  // The stream's own buffer must reach the system first, since fsync commits only what the system
  // already holds.
  if (stream == nullptr || std::fflush(stream) != 0) return -1;
  int descriptor = fileno(stream);
  if (descriptor < 0) return -1;
  // A pipe or a terminal has nothing to commit.
  if (fsync(descriptor) != 0 && errno != EINVAL && errno != EROFS) return -1;
  return 0;
}

// Three results: -1 is true in a plain condition, so test for 1 to learn that the file has
// content.
int16_t zq_misc_not_empty_file(const char* path) {
  platform::file_status status{};
  if (!platform::stat_path(path, &status)) return -1;
  return status.size > 0 ? 1 : 0;
}

// The source is opened before the target is created, so an unreadable source leaves an existing
// target untouched. Once the target is open its old content is gone, and a later failure removes
// the file.
int16_t zq_misc_file_copy(const char* source, const char* target) {
  if (source == nullptr || target == nullptr) return EINVAL;
  int in = open(source, O_RDONLY);
  if (in < 0) return static_cast<int16_t>(errno);
  int out = zq_misc_file_create(target);
  if (out < 0) {
    // Saved before close, which could replace the error of the failed create.
    int error = errno;
    close(in);
    return static_cast<int16_t>(error);
  }
  owned_text buffer;
  std::size_t size = kLargestCopyBuffer;
  // Tries 16384, 14336 and so on down to 2048, eight sizes in all. size keeps the one that
  // succeeded, and the read below uses it as its limit.
  for (; size >= kCopyBufferStep; size -= kCopyBufferStep) {
    buffer = alloc_block<char>(size);
    if (buffer) break;
  }
  if (!buffer) {
    close(out);
    unlink(target);
    close(in);
    return kNoMemoryError;
  }
  int error = 0;
  for (;;) {
    ssize_t got = read(in, buffer.get(), size);
    if (got < 0) {
      // A read interrupted by a signal has moved no data and is simply repeated.
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    if (got == 0) break;
    if (!platform::write_all(out, buffer.get(), static_cast<std::size_t>(got))) {
      error = errno;
      break;
    }
  }
  // A failed close of the target is a late write error: the copy is not whole.
  if (close(out) != 0 && error == 0) error = errno;
  close(in);
  if (error != 0) {
    unlink(target);
    return static_cast<int16_t>(error);
  }
  return 0;
}

// "a\nb\r\nc\rd" is appended as "a\r\nb\r\ncd". The text must not overlap the destination, which
// grows while the text is read. The returned position can be the destination of the next call,
// which spares a new scan of the whole text.
char* strcatrn(char* destination, const char* text) {
  char* out = destination + std::strlen(destination);
  for (const char* p = text != nullptr ? text : ""; *p != '\0'; ++p) {
    if (*p == '\r') {
      if (p[1] != '\n') continue;
      // Steps to the LF, so that a pair and a lone LF are written by the same code below.
      ++p;
    }
    if (*p == '\n') *out++ = '\r';
    *out++ = *p;
  }
  *out = '\0';
  return out;
}

int16_t isflex(const char* word, int16_t length, const char* ending) {
  return flex_match(word, length, ending, false);
}

int16_t isiflex(const char* word, int16_t length, const char* ending) {
  return flex_match(word, length, ending, true);
}

char* insfst(char* text, const char* prefix) {
  if (text == nullptr) return text;
  if (prefix == nullptr) prefix = "";
  // The joined text is built aside because text is both a source and the destination; writing the
  // prefix straight into it would destroy characters not yet moved.
  char work[kInsertBufferSize];
  std::size_t prefix_length = strnlen(prefix, kInsertBufferSize - 1);
  std::memcpy(work, prefix, prefix_length);
  // The text gets what the prefix leaves of 255 characters: a prefix of 250 keeps 5 of them, and
  // one of 255 or more keeps none.
  std::size_t text_length = strnlen(text, kInsertBufferSize - 1 - prefix_length);
  std::memcpy(work + prefix_length, text, text_length);
  work[prefix_length + text_length] = '\0';
  std::memcpy(text, work, prefix_length + text_length + 1);
  return text;
}

}  // namespace pexora
