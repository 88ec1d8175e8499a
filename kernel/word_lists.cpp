// Word-list classes: the tokenizer, list files, CR LF word-list buffers and the
// change-list rewriter.
#include "kernel/word_lists.h"
#include "kernel/text.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "kernel/charset.h"
#include "kernel/owners.h"
#include "kernel/support.h"
#include "platform/platform.h"

namespace pexora {

namespace {

// Turns word lists from disk into two in-memory forms and applies them to text. A list file is
// read twice, first to count qualifying lines and then to fill an array of items that ends at a
// null word; the tokenizer splits each line into word and replacement. The other form is one text
// in which each entry follows an LF and ends at a CR, so searching, adding and walking work
// directly on the characters. ChangeWord walks that text through the buffer's own cursor and
// substitutes entries as it copies. Loading and saving convert line ends so that the CR LF framing
// holds.
constexpr char kDefaultDelimiters[] = " \r\n\t\f\v";
constexpr char kListDelimiters[] = " \t\r\n";
constexpr int kPathLimit = 260;
// Concat refuses text of this length or more, so the longest piece it appends is 511 characters.
constexpr std::size_t kConcatLimit = 512;
constexpr std::size_t kAddWordLimit = 255;

// Called before a search so that a miss leaves an empty string in out. A null out or a size of 0
// is accepted and nothing is written.
void clear_out(char* out, std::size_t size) {
  if (out != nullptr && size > 0) *out = '\0';
}

// The NUL that ends the set never matches, so scanning loops must test for the end of the text
// themselves.
bool is_delimiter(char c, const char* set) {
  for (; *set != '\0'; ++set) {
    if (*set == c) return true;
  }
  return false;
}

// The first byte alone decides, so an indented word does not qualify. Both passes of LoadList
// depend on this: cutting the end of a piece cannot change whether it counts.
bool qualifies(const char* line) {
  auto first = static_cast<unsigned char>(line[0]);
  if (first == '*' || first == '\n' || first == '\r') return false;
  return isoemalpha(first) || isruoemalpha(first);
}

// How a piece of a list-file line ended.
enum class PieceEnd { nothing, line_end, cut, end_of_file };

// A list file read no further than the size it had when it was opened, so that the read
// ends even when the file grows meanwhile.
class bounded_file {
 public:
  bounded_file(std::FILE* file, int64_t size) : file_(file), size_(size), left_(size) {}
  int get() {
    if (left_ <= 0) return EOF;
    // Only bytes really read use up the allowance, and a file that shrank still ends at its own
    // EOF.
    int c = std::getc(file_);
    if (c != EOF) --left_;
    return c;
  }
  void unget(int c) {
    // The byte goes back into the allowance too; otherwise every lone CR would cost one byte at
    // the end of the file.
    if (c != EOF && std::ungetc(c, file_) != EOF) ++left_;
  }
  void rewind() {
    std::rewind(file_);
    left_ = size_;
  }

 private:
  std::FILE* file_;
  int64_t size_;
  int64_t left_;
};

// Reads one line of a binary file, at most kListWordLimit - 1 characters of it: a longer
// line is left for the following reads. LF, CR LF and a lone CR end a line and are not
// kept.
PieceEnd read_piece(bounded_file& file, char (&line)[kListWordLimit]) {
  int length = 0;
  while (length < kListWordLimit - 1) {
    int c = file.get();
    if (c == EOF) {
      line[length] = '\0';
      // Only an end of file with no characters gives nothing. A blank line gives line_end, so it
      // does not stop the caller's loop.
      return length > 0 ? PieceEnd::end_of_file : PieceEnd::nothing;
    }
    if (c == '\n' || c == '\r') {
      if (c == '\r') {
        // Looks one byte past the CR to swallow the LF of a CR LF pair. Any other byte is put
        // back, because it starts the next line.
        int next = file.get();
        if (next != '\n') file.unget(next);
      }
      line[length] = '\0';
      return PieceEnd::line_end;
    }
    line[length++] = static_cast<char>(c);
  }
  line[length] = '\0';
  // The line end has not been looked at here. A 100-character line comes back as pieces of 79 and
  // 21 characters, and a line of exactly 79 is also reported as cut, its line end then read as an
  // empty piece.
  return PieceEnd::cut;
}

// The parts of a buffer entry: the word part up to "=", CR or the end, and the replacement
// after the "=" up to the CR or the end.
struct entry_parts {
  const char* word;
  std::size_t word_length;
  const char* replacement;  // null when the line holds no "="
  std::size_t replacement_length;
};

// The parts point into the entry and are not NUL-terminated, so the lengths must be used. Only the
// first "=" divides: "a=b=c" gives "a" and "b=c". An entry "a=" has an empty replacement, which
// differs from the null one of a plain "a".
entry_parts split_entry(const char* entry) {
  if (*entry == '\n') ++entry;
  entry_parts parts{entry, 0, nullptr, 0};
  const char* p = entry;
  while (*p != '\0' && *p != '=' && *p != '\r') ++p;
  parts.word_length = static_cast<std::size_t>(p - entry);
  if (*p == '=') {
    parts.replacement = ++p;
    while (*p != '\0' && *p != '\r') ++p;
    parts.replacement_length = static_cast<std::size_t>(p - parts.replacement);
  }
  return parts;
}

// Writes text, every LF not preceded by CR as CR LF when crlf is set.
int16_t save_text(const char* name, const char* text, bool crlf) {
  if (name == nullptr || text == nullptr) return 196;
  int fd = zq_misc_file_create(name);
  if (fd < 0) return 195;
  bool ok = true;
  const char* run = text;
  for (const char* p = text; ok && *p != '\0'; ++p) {
    // An LF without its CR ends the current run: for "a\nb" the writes are "a", then CR, then
    // "\nb". The p > text test keeps p[-1] inside the text when the first character is an LF.
    if (!crlf || *p != '\n' || (p > text && p[-1] == '\r')) continue;
    ok = platform::write_all(fd, run, static_cast<std::size_t>(p - run)) && platform::write_all(fd, "\r", 1);
    run = p;
  }
  if (ok) ok = platform::write_all(fd, run, std::strlen(run));
  ::close(fd);
  return ok ? 0 : 195;
}

}  // namespace

// ---- CStrLex ----

CStrLex::CStrLex(const char* delimiters) : picture_(kDefaultDelimiters) { SetPic(delimiters); }

// Only the pointer is kept, so a caller's delimiter string must outlive its use by the tokenizer.
void CStrLex::SetPic(const char* delimiters) {
  picture_ = delimiters != nullptr ? delimiters : kDefaultDelimiters;
}

// A null source resumes at the place where the last token ended, so the string given first must
// still exist and be unchanged. On failure LastBegin is null, while LastLen keeps its earlier
// value.
const char* CStrLex::Get(const char* source, char* out, std::size_t out_size) {
  clear_out(out, out_size);
  const char* p = source != nullptr ? source : last_end_;
  last_begin_ = nullptr;
  if (p == nullptr) return nullptr;
  while (*p != '\0' && is_delimiter(*p, picture_)) ++p;
  if (*p == '\0') {
    last_end_ = nullptr;
    return nullptr;
  }
  const char* begin = p;
  while (*p != '\0' && !is_delimiter(*p, picture_)) ++p;
  auto length = static_cast<std::size_t>(p - begin);
  last_begin_ = begin;
  // Points at the delimiter after the token, which the next call skips. When the token ran to the
  // NUL it becomes null, so the next resumed call reports the end.
  last_end_ = *p != '\0' ? p : nullptr;
  // A token longer than a 16-bit length holds reports the largest one.
  last_len_ = static_cast<int16_t>(length < INT16_MAX ? length : INT16_MAX);
  copy_cut(out, out_size, begin, length);
  return begin;
}

// ---- CListFile ----

CListFile::CListFile(int16_t kind) : kind_(kind) {}

CListFile::~CListFile() {
  if (items_ != nullptr) FreeList();
}

int16_t CListFile::AllocateList() {
  if (line_count_ == 0) return 0;
  if (items_ != nullptr) FreeList();
  // At least one slot more than there are lines is needed, since a null word ends the list. The
  // parentheses after the array zero every slot, which provides that end mark from the start.
  int slots = line_count_ + 12;
  items_ = new (std::nothrow) tagLIST_ITEM[slots]();
  if (items_ == nullptr) {
    slot_count_ = 0;
    return 0;
  }
  slot_count_ = slots;
  current_ = items_;
  return 1;
}

int16_t CListFile::FreeList() {
  if (items_ != nullptr) {
    // Stops at the first null word, so items must fill the slots without gaps.
    for (tagLIST_ITEM* item = items_; item->word != nullptr; ++item) {
      free_block(item->word);
      free_block(item->replacement);
    }
    delete[] items_;
  }
  items_ = nullptr;
  current_ = nullptr;
  slot_count_ = 0;
  return 0;
}

// Fills the slot at item_count_ but does not advance it; the caller does so only on success, and a
// failed line therefore leaves no gap. "cat dog bird" stores "cat" and "dog" and ignores the rest.
int16_t CListFile::GetWord(const char* line) {
  // The last slot stays empty: it ends the list.
  if (line == nullptr || items_ == nullptr || item_count_ >= slot_count_ - 1) return 0;
  CStrLex lex(kListDelimiters);
  if (lex.First(line, nullptr) == nullptr) return 0;
  const char* word = lex.LastBegin();
  int16_t word_len = lex.LastLen();
  if (word_len >= kListWordLimit) return 0;
  last_len_ = word_len;
  tagLIST_ITEM& item = items_[item_count_];
  // Ownership passes from the copy to the item here, and FreeList releases it later.
  item.word = copy_text(word, static_cast<std::size_t>(word_len)).release();
  if (item.word == nullptr) return 0;
  item.word_len = word_len;
  item.replacement = nullptr;
  if (lex.Next(nullptr) != nullptr) {
    // Cut like a word so that every text of the list fits kListWordLimit bytes.
    int16_t length = lex.LastLen();
    if (length >= kListWordLimit) length = kListWordLimit - 1;
    item.replacement = copy_text(lex.LastBegin(), static_cast<std::size_t>(length)).release();
  }
  return 1;
}

int16_t CListFile::LoadList(const char* name) {
  if (name == nullptr || *name == '\0') return 196;
  // A list is read only from a regular file: a FIFO or a device could block or never end.
  std::FILE* stream = zq_misc_file_fopen_regular(name);
  if (stream == nullptr) return 195;
  struct stat status {};
  if (::fstat(fileno(stream), &status) != 0) {
    std::fclose(stream);
    return 195;
  }
  bounded_file file(stream, status.st_size);
  char line[kListWordLimit];
  PieceEnd end;
  int count = 0;
  while ((end = read_piece(file, line)) != PieceEnd::nothing) {
    // Counting stops at the cap but reading goes on to the end of the file.
    if (qualifies(line) && count < kListItemCap) ++count;
  }
  line_count_ = count;
  if (AllocateList() == 0) {
    std::fclose(stream);
    return 196;
  }
  file.rewind();
  item_count_ = 0;
  // The count is tested before reading, so the second pass ends once the counted items are stored.
  // The tail of a cut line is a piece of its own and becomes a separate item if it starts with a
  // letter.
  while (item_count_ < line_count_ && (end = read_piece(file, line)) != PieceEnd::nothing) {
    // A piece cut at the limit loses its last character, as the line end would be.
    if (end == PieceEnd::cut) line[kListWordLimit - 2] = '\0';
    if (qualifies(line) && GetWord(line) != 0) ++item_count_;
  }
  std::fclose(stream);
  return 0;
}

// The name is tried as given first, and any nonzero result leads to the second try. The directory
// is joined without a separator, so it must bring its own: "lists/" and "a.txt" give
// "lists/a.txt".
int16_t CListFile::Load(const char* name, const char* directory) {
  int16_t result = LoadList(name);
  if (result == 0 || directory == nullptr || *directory == '\0' || name == nullptr) return result;
  std::size_t dir_length = std::strlen(directory);
  std::size_t name_length = std::strlen(name);
  // Directory and name together may take 259 characters, leaving one byte for the NUL. A longer
  // path is not tried and the first result stands.
  if (dir_length + name_length >= kPathLimit) return result;
  char path[kPathLimit];
  std::memcpy(path, directory, dir_length);
  std::memcpy(path + dir_length, name, name_length + 1);
  return LoadList(path);
}

tagLIST_ITEM* zq_comm_find_word_in_list(tagLIST_ITEM* items, const char* word, int16_t exact) {
  if (items == nullptr || word == nullptr || *word == '\0') return nullptr;
  for (tagLIST_ITEM* item = items; item->word != nullptr; ++item) {
    if (exact != 0) {
      if (equal_ignoring_case(item->word, word)) return item;
    } else if (std::strncmp(item->word, word, static_cast<std::size_t>(item->word_len)) == 0) {
      return item;
    }
  }
  return nullptr;
}

tagLIST_ITEM* CListFile::Find(const char* word, int16_t exact) {
  // A miss sets the current item to null, after which GetWordFor, GetWordTo and Next return null
  // until First or a successful Find.
  current_ = zq_comm_find_word_in_list(items_, word, exact);
  return current_;
}

const char* CListFile::GetWordFor(char* out) {
  if (current_ == nullptr) return nullptr;
  // The copy has no bound of its own; it relies on stored words being shorter than kListWordLimit
  // and on out holding that many bytes.
  if (out != nullptr && current_->word != nullptr) std::strcpy(out, current_->word);
  return current_->word;
}

const char* CListFile::GetWordTo(char* out) {
  if (current_ == nullptr) return nullptr;
  if (out != nullptr && current_->replacement != nullptr) std::strcpy(out, current_->replacement);
  return current_->replacement;
}

const char* CListFile::First(char* out) {
  if (out != nullptr) *out = '\0';
  current_ = items_;
  return GetWordFor(out);
}

const char* CListFile::Next(char* out) {
  if (out != nullptr) *out = '\0';
  // The end slot is a valid current item with a null word. Refusing to move from it keeps repeated
  // calls inside the array.
  if (current_ == nullptr || current_->word == nullptr) return nullptr;
  ++current_;
  return GetWordFor(out);
}

// ---- word-list files ----

int16_t LoadBuffer(const char* name, char* buffer) {
  if (name == nullptr || buffer == nullptr) return 196;
  int fd = zq_misc_file_open_regular(name);
  if (fd < 0) return 195;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || status.st_size >= kFindTextLimit) {
    ::close(fd);
    return 202;
  }
  auto size = static_cast<std::size_t>(status.st_size);
  char raw[kFindTextLimit];
  const std::size_t got = platform::read_all(fd, raw, size);
  ::close(fd);
  // The buffer is not touched before the size and read checks pass, so a failed load leaves its
  // contents as they were.
  if (got < size) return 202;
  // LF line ends become CR LF, so that whole entries are found as LF, word and CR; the
  // converted text keeps the size bound.
  std::size_t converted = size;
  // The converted size is worked out before anything is written: "a\nb\n" has 4 bytes and becomes
  // 6. A file below the limit can therefore still be refused if it has many bare LFs.
  for (std::size_t i = 0; i < size; ++i) {
    if (raw[i] == '\n' && (i == 0 || raw[i - 1] != '\r')) ++converted;
  }
  if (converted >= kFindTextLimit) return 202;
  char* out = buffer;
  for (std::size_t i = 0; i < size; ++i) {
    if (raw[i] == '\n' && (i == 0 || raw[i - 1] != '\r')) *out++ = '\r';
    *out++ = raw[i];
  }
  // With at most 15999 converted characters the two NULs end at index 16000, the last byte the
  // caller must provide.
  out[0] = '\0';
  out[1] = '\0';
  return 0;
}

int16_t SaveBuffer(const char* name, const char* text) { return save_text(name, text, false); }

// ---- CFindBuffer ----

CFindBuffer::CFindBuffer(int16_t kind) : kind_(kind) {}

CFindBuffer::~CFindBuffer() { Free(); }

std::size_t CFindBuffer::TextLength() const { return std::strlen(text_); }

// An existing buffer is kept whatever size is asked for. The minimum leaves space beyond
// kFindTextLimit for the leading CR LF, a closing CR LF and the NUL that Load may add.
int16_t CFindBuffer::Allocate(uint16_t size) {
  if (text_ != nullptr) return 1;
  // Every bound of the text is fixed, so a buffer is never smaller than the default.
  if (size < kFindBufferSize) size = kFindBufferSize;
  text_ = new (std::nothrow) char[size]();
  if (text_ == nullptr) return 0;
  size_ = size;
  // Copies the NUL as well. The leading LF lets the first entry be found in the same way as the
  // others, by searching after an LF.
  std::memcpy(text_, "\r\n", 3);
  start_ = text_;
  cursor_ = text_ + 2;
  return 1;
}

int16_t CFindBuffer::Free() {
  if (text_ != nullptr) {
    delete[] text_;
    modified_ = 0;
    corrected_ = 0;
    size_ = 0;
    text_ = nullptr;
    start_ = nullptr;
    cursor_ = nullptr;
  }
  return 0;
}

char* CFindBuffer::GetBuffer() {
  if (text_ == nullptr) Allocate(0);
  return text_;
}

char* CFindBuffer::Clear() {
  if (start_ == nullptr && text_ == nullptr) Allocate(0);
  if (text_ == nullptr) return nullptr;
  start_ = text_;
  std::memcpy(text_, "\r\n", 3);
  cursor_ = text_ + 2;
  return start_;
}

int16_t CFindBuffer::Load(const char* name) {
  modified_ = 0;
  if (Clear() == nullptr) return 196;
  // Reads behind the leading CR LF. If this fails, the buffer stays an empty list because Clear
  // has already run.
  int16_t result = LoadBuffer(name, text_ + 2);
  if (result == 0) {
    std::size_t length = TextLength();
    if (length > 2) {
      // Trailing white space goes, but never the leading "\r\n".
      while (length > 2 && is_white(text_[length - 1])) --length;
      text_[length] = '\0';
      // Restores the line end that trimming removed, so the last entry has the CR that an exact
      // Find needs. A file of white space alone leaves just the leading CR LF.
      if (length > 2) std::memcpy(text_ + length, "\r\n", 3);
    }
  }
  return result;
}

int16_t CFindBuffer::Save(const char* name) {
  if (GetBuffer() == nullptr) return 1;
  const char* p = text_;
  while (*p != '\0' && is_white(*p)) ++p;
  // A list with nothing but white space returns here, before the file is created or truncated.
  if (*p == '\0') return 196;
  int16_t result = save_text(name, p, true);
  modified_ = 0;
  return result;
}

const char* zq_comm_find_word_in_buffer(const char* text, const char* word, int16_t mode) {
  if (text == nullptr || word == nullptr || *word == '\0') return nullptr;
  // Every LF is tried in turn, so a word of any length is found without a key copy.
  std::size_t length = std::strlen(word);
  for (const char* lf = std::strchr(text, '\n'); lf != nullptr; lf = std::strchr(lf + 1, '\n')) {
    const char* entry = lf + 1;
    // Case matters here, unlike the exact search in a list. In "\r\ncat=dog\r\ncat\r\n" the word
    // "cat" is found at the second entry in mode 0 and at the first in mode 1 or any other mode.
    if (std::strncmp(entry, word, length) != 0) continue;
    char after = entry[length];
    if (mode == 0 ? after == '\r' : mode == 1 ? after == '=' : true) return entry;
  }
  return nullptr;
}

char* CFindBuffer::Find(const char* word, int16_t mode) {
  return const_cast<char*>(zq_comm_find_word_in_buffer(text_, word, mode));
}

int16_t CFindBuffer::Find(const char* word) { return text_ != nullptr && Find(word, 0) != nullptr ? 1 : 0; }

// Appends the text as it stands and adds no line end, so the caller must supply the CR LF that
// completes an entry. Returns 1 when added, 0 when refused and -1 when there is no memory.
int16_t CFindBuffer::Concat(const char* text) {
  if (text == nullptr || *text == '\0') return 0;
  if (GetBuffer() == nullptr) return -1;
  std::size_t length = std::strlen(text);
  std::size_t current = TextLength();
  if (length >= kConcatLimit || current + length >= kFindTextLimit) return 0;
  std::memcpy(text_ + current, text, length + 1);
  return 1;
}

int16_t CFindBuffer::Add(const char* word) {
  if (word == nullptr || *word == '\0') return 0;
  if (GetBuffer() == nullptr) return -1;
  // An entry already present counts as success and is not added twice. Mode 0 needs a CR after the
  // word, so a pair "word=..." is not taken for it.
  if (Find(word, 0) != nullptr) return 1;
  std::size_t length = std::strlen(word);
  std::size_t current = TextLength();
  if (length >= kAddWordLimit || current + length + 2 >= kFindTextLimit) return 0;
  const char* p = word;
  while (*p != '\0' && is_white(*p)) ++p;
  if (*p == '\0') return 0;
  // Writes over the old NUL, which puts the word directly after the last CR LF; the 3 bytes copied
  // next end the entry and the text again.
  std::memcpy(text_ + current, word, length);
  std::memcpy(text_ + current + length, "\r\n", 3);
  return 1;
}

int16_t CFindBuffer::Add(const char* from, const char* to) {
  if (GetBuffer() == nullptr) return -1;
  if (from == nullptr || *from == '\0') return 0;
  // A null replacement gives the entry "from=", which makes ChangeWord remove the word.
  if (to == nullptr) to = "";
  if (Find(from, 0) != nullptr) return 1;
  std::size_t from_length = std::strlen(from);
  std::size_t to_length = std::strlen(to);
  std::size_t current = TextLength();
  // The whole entry counts: from, "=", to and the CR LF.
  if (current + from_length + 1 + to_length + 2 >= kFindTextLimit) return 0;
  char* p = text_ + current;
  std::memcpy(p, from, from_length);
  p += from_length;
  *p++ = '=';
  std::memcpy(p, to, to_length);
  p += to_length;
  std::memcpy(p, "\r\n", 3);
  return 1;
}

char* CFindBuffer::Replace(const char* word, char* out, std::size_t out_size) {
  clear_out(out, out_size);
  if (text_ == nullptr) return nullptr;
  char* entry = Find(word, 1);
  if (entry == nullptr) return nullptr;
  // Skips the word and its "=", which mode 1 has guaranteed. The returned pointer lies inside the
  // list text, where the replacement ends at a CR and not at a NUL; out receives the terminated
  // copy.
  char* replacement = entry + std::strlen(word) + 1;
  const char* end = replacement;
  while (*end != '\0' && *end != '\r') ++end;
  copy_cut(out, out_size, replacement, static_cast<std::size_t>(end - replacement));
  ++corrected_;
  return replacement;
}

int16_t CFindBuffer::SetBuffer(const char* text) {
  if (text == nullptr) return 0;
  std::size_t length = std::strlen(text);
  if (length >= kFindTextLimit || Clear() == nullptr) return 0;
  // Text that brings its own leading CR LF replaces the one Clear wrote; other text goes behind
  // it. Either way exactly one such pair is needed before the first entry.
  if (length >= 2 && text[0] == '\r' && text[1] == '\n') {
    std::memcpy(start_, text, length + 1);
  } else {
    std::memcpy(start_ + 2, text, length + 1);
  }
  modified_ = 1;
  return 1;
}

char* CFindBuffer::GetWordFor(const char* entry, char* out, std::size_t out_size) {
  if (entry == nullptr) return out;
  if (out == nullptr) return nullptr;
  if (*entry == '\n') ++entry;
  // Null here means the end of the list, and First and Next pass it on. A blank line is different:
  // it gives an empty word and the walk continues.
  if (*entry == '\0') return nullptr;
  entry_parts parts = split_entry(entry);
  copy_cut(out, out_size, parts.word, parts.word_length);
  return out;
}

char* CFindBuffer::GetWordTo(const char* entry, char* out, std::size_t out_size) {
  clear_out(out, out_size);
  if (entry == nullptr) return nullptr;
  entry_parts parts = split_entry(entry);
  if (parts.replacement == nullptr) return nullptr;
  copy_cut(out, out_size, parts.replacement, parts.replacement_length);
  return const_cast<char*>(parts.replacement);
}

char* CFindBuffer::First(char* out, std::size_t out_size) {
  clear_out(out, out_size);
  if (GetBuffer() == nullptr) return nullptr;
  start_ = text_;
  // Steps over the leading CR LF, or to the NUL if the text is shorter than that.
  cursor_ = text_ + (TextLength() >= 2 ? 2 : TextLength());
  return GetWordFor(cursor_, out, out_size);
}

char* CFindBuffer::Next(char* out, std::size_t out_size) {
  clear_out(out, out_size);
  if (text_ == nullptr || cursor_ == nullptr) return nullptr;
  while (*cursor_ != '\0' && *cursor_ != '\r') ++cursor_;
  if (*cursor_ == '\0') return nullptr;
  // Leaves the cursor on the LF after the CR; GetWordFor and split_entry skip it. After the last
  // entry only the NUL follows, which gives null.
  ++cursor_;
  return GetWordFor(cursor_, out, out_size);
}

// ---- the change list ----

char* ChangeWord(CFindBuffer* buffer, const char* text, char* out, std::size_t out_size) {
  // With the entry "a=b" the text "aac" becomes "bbc". Replacements go to out and are never
  // scanned again, so "a=b" and "b=c" together turn "a" into "b".
  if (out == nullptr || out_size == 0) return out;
  // Counts free characters with one byte already set aside for the NUL, so the final write always
  // fits.
  std::size_t room = out_size - 1;
  char* o = out;
  const char* position = text != nullptr ? text : "";
  // A one-byte word buffer is enough to step through the entries: the parts are read
  // from the entry itself, so no part length is limited.
  char probe[1];
  // A list without entries changes nothing: the text is copied as far as it fits.
  if (buffer == nullptr || buffer->First(probe, sizeof probe) == nullptr) {
    copy_cut(out, out_size, position);
    return out;
  }
  while (true) {
    bool written = false;
    if (buffer != nullptr) {
      // Each position starts again from the first entry, so list order decides: with "a=x" before
      // "ab=y", "ab" gives "x" and then "b".
      for (char* entry = buffer->First(probe, sizeof probe); entry != nullptr;
           entry = buffer->Next(probe, sizeof probe)) {
        entry_parts parts = split_entry(buffer->cursor_);
        // An empty word would match everywhere without moving position, so blank lines and entries
        // beginning with "=" are passed over.
        if (parts.word_length == 0 || std::strncmp(position, parts.word, parts.word_length) != 0) {
          continue;
        }
        position += parts.word_length;
        // A matching entry without "=" drops its word from the output, and the remaining entries
        // are then tried at the new position.
        if (parts.replacement == nullptr) continue;
        std::size_t length = parts.replacement_length < room ? parts.replacement_length : room;
        std::memcpy(o, parts.replacement, length);
        o += length;
        room -= length;
        written = true;
        break;
      }
    }
    if (room == 0) break;
    // Goes back to the list before copying a character, since another entry may match right after
    // the replaced word. An empty replacement also counts as written; the loop still ends because
    // position has moved.
    if (written) continue;
    if (*position == '\0') break;
    *o++ = *position++;
    --room;
  }
  *o = '\0';
  return out;
}

}  // namespace pexora
