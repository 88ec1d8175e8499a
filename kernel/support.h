// Support utilities of the kernel: the new-word lists, the header line, console message
// boxes, number parsing, path and name helpers, file and memory wrappers and string helpers.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace pexora {

struct app_state;
struct new_word_entry;

inline constexpr int kPathSize = 260;
inline constexpr int kHeaderLineSize = 73;
inline constexpr int kFilePartSize = 256;
// The buffer in which save_new and save_rus format their texts.
inline constexpr int kNewWordTextSize = 88;
// The work buffer of insfst: the joined text holds at most kInsertBufferSize - 1 characters.
inline constexpr int kInsertBufferSize = 256;
// Returned by zq_misc_file_copy when no copy buffer can be had.
inline constexpr int16_t kNoMemoryError = 196;
// The answers of the message boxes.
inline constexpr int16_t kAnswerYes = 6;
inline constexpr int16_t kAnswerCancel = 2;
inline constexpr int16_t kAnswerNo = 7;

// New-word lists. An engine holds five lists; a list is enabled by giving it an array and
// a limit. The entry texts are C copies (released with std::free), owned by whoever owns
// the array.

// Byte-wise unsigned comparison of text with the entry's text: negative, 0 or positive.
int16_t cmp_wordlist_entry(const char* text, const new_word_entry* entry);
// Appends text to list n unless it is there already; 1 when the text is in the list
// afterwards, 0 when it could not be stored (no room, no array, no memory).
int16_t wordlist_add(app_state* engine, int16_t n, const char* text);
// 0 for a list outside 0..4, one with no array or at its limit, and a null or empty text;
// else wordlist_add.
int16_t wordlist_save(app_state* engine, int16_t n, const char* text);
// Saves text in list 0 when its category passes the new-word class filter.
int16_t save_entry(app_state* engine, const char* text, unsigned char category);
// Save "word*" in list 1 and "word*letter" in list 2 when new words are to be saved. The
// word is cut so that the text with its marks fits kNewWordTextSize bytes. Always 0.
int16_t save_new(app_state* engine, const char* word);
int16_t save_rus(app_state* engine, const char* word, unsigned char class_letter);

// Appends the separator "/" unless the text already ends in "/" or "\"; the caller's
// buffer must have room for one more character.
char* set_pathsep(char* path);

// Splits a path at its last separator ("/" or "\") into directory, name (at most 8
// characters, the separator counted) and extension. Every part is cut to its buffer:
// directory and name hold kPathSize bytes, extension kFilePartSize.
void split_path(const char* path, char* directory, char* name, char* extension);

// Fills a 73-byte line with the upper-cased input and output names and the date and
// time in its last 21 columns: 72 columns and a newline.
void init_header(char* line, const char* input_name, const char* output_name);

// Console message boxes, written to standard error. MsgBox and Message_Box read one
// character from standard input (the rest of the line stays there) and answer
// kAnswerYes for "Y", kAnswerCancel for "C" and kAnswerNo otherwise and at end of input.
void msg_box(const char* text);
int16_t MsgBox(const char* text);
int16_t Message_Box(const char* text, const char* caption, int16_t style);

// The byte spelled by the first two characters when both are hexadecimal digits; else 0.
uint8_t hex_to_byte(const char* text);
// A number from the command line: "$" and hexadecimal digits, or a decimal number. At most
// the first 12 characters are read; each bad character is reported and then passed over
// as the runtime's conversion does. "$" with no hexadecimal digit gives 0.
int16_t convert_number(const char* text);
int32_t convert_lnumber(const char* text);
// The same number uncut, so that a range test sees the value the text spells.
int64_t convert_wide_number(const char* text);

// Adds n (never negative) to a run counter, which stays at the largest 32-bit value
// rather than overflowing: a profile may store a counter near it.
inline void count_up(int32_t& counter, int64_t n) {
  const int64_t sum = static_cast<int64_t>(counter) + (n > 0 ? n : 0);
  counter = sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum);
}

// Copies source into destination, cut to size bytes, and puts extension (which carries
// its own dot) over the last dot of the file name, or after it when it has no dot. Only
// the file name counts: a dot in a directory name is left alone. Source and destination
// may be the same buffer.
void SetExt(char* destination, std::size_t size, const char* source, const char* extension);
// The same for a destination of kPathSize bytes.
void SetExt(char* destination, const char* source, const char* extension);
// The text after the last "/" or "\", the whole path when it has none; null for null.
const char* GetFileName(const char* path);
char* GetFileName(char* path);
// The last "." of the file name; null when it has none and for null.
const char* GetExt(const char* path);
char* GetExt(char* path);
// 1 when name holds "*" or "?", 0 otherwise and for null.
int16_t HasWildCards(const char* name);

// The signal a setting may ask for at the end of a run: no sound on this system.
void beep();

// Thin wrappers of the runtime's file and memory calls; each returns the call's result.
int zq_misc_file_fseek(std::FILE* stream, long offset, int origin);
long zq_misc_file_ftell(std::FILE* stream);
off_t zq_misc_file_lseek(int descriptor, off_t offset, int origin);
// The position of the descriptor.
off_t zq_misc_file_tell(int descriptor);
int zq_misc_file_unlink(const char* path);
int zq_misc_file_rename(const char* old_path, const char* new_path);
ssize_t zq_misc_file_write(int descriptor, const void* buffer, std::size_t count);
ssize_t zq_misc_file_read(int descriptor, void* buffer, std::size_t count);
std::FILE* zq_misc_file_fopen(const char* path, const char* mode);
int zq_misc_file_fclose(std::FILE* stream);
int zq_misc_file_close(int descriptor);
void* zq_misc_calloc(std::size_t count, std::size_t size);
void zq_misc_free(void* block);
void* zq_misc_malloc(std::size_t size);
void* zq_misc_realloc(void* block, std::size_t size);
// A C copy (released with zq_misc_free); null for null.
char* zq_misc_strdup(const char* text);
// Opens for reading and writing, creating or truncating, owner read and write; -1 on failure.
int zq_misc_file_create(const char* path);
// Opens with flags (0: read-only); files are always binary here. -1 on failure.
int zq_misc_file_open(const char* path, int flags);
// Opens a file for reading only when it is a regular file: a directory (EISDIR), a FIFO
// or a device (EINVAL) is refused at once, never waited for. A descriptor, or -1.
int zq_misc_file_open_regular(const char* path);
// The same as a binary stream; null when it cannot be had.
std::FILE* zq_misc_file_fopen_regular(const char* path);
// Whether the path, or the stream's file, is a directory.
bool zq_misc_is_directory(const char* path);
bool zq_misc_file_is_directory(std::FILE* stream);
// Flushes the stream and has the system commit its data to the device; 0 or -1.
int zq_misc_flflush(std::FILE* stream);
// 1 when the file exists and is not empty, 0 when it is empty, -1 when it does not exist.
int16_t zq_misc_not_empty_file(const char* path);
// Copies a file byte for byte: 0, the error number of a failed open, read or write
// (the target is then removed), or kNoMemoryError.
int16_t zq_misc_file_copy(const char* source, const char* target);

// Appends text to destination with every line end written as CR LF (a CR with no LF after
// it is dropped); returns the position of the closing NUL. The caller's buffer must have
// room for the text and one CR for each lone LF.
char* strcatrn(char* destination, const char* text);
// The length of ending when it is not empty and the word's length characters end with it
// (isiflex: without regard to ASCII case); else 0. A word shorter than length gives 0.
int16_t isflex(const char* word, int16_t length, const char* ending);
int16_t isiflex(const char* word, int16_t length, const char* ending);
// Puts prefix in front of text in place; returns text. The joined text is cut to
// kInsertBufferSize - 1 characters (the prefix first, then as much of the text as fits),
// so text needs room for at most kInsertBufferSize bytes.
char* insfst(char* text, const char* prefix);

}  // namespace pexora
