// Word-list classes: the string tokenizer, list files read into word/replacement items,
// and word lists held as one CR LF text in memory, with the change-list rewriter.
#pragma once
#include <cstddef>
#include <cstdint>

namespace pexora {

// Splits a caller's string into tokens at a settable set of delimiter characters. The
// scanned string is never written; out, when given, receives a copy of each token.
class CStrLex {
 public:
  explicit CStrLex(const char* delimiters = nullptr);
  virtual ~CStrLex() = default;

  void SetPic(const char* delimiters);

  // out (when given) holds out_size bytes; a longer token is cut to fit it.
  const char* Get(const char* source, char* out, std::size_t out_size = SIZE_MAX);
  const char* First(const char* source, char* out, std::size_t out_size = SIZE_MAX) {
    return Get(source, out, out_size);
  }
  const char* Next(char* out, std::size_t out_size = SIZE_MAX) { return Get(nullptr, out, out_size); }

  const char* LastBegin() const { return last_begin_; }
  const char* LastEnd() const { return last_end_; }
  int16_t LastLen() const { return last_len_; }

 private:
  const char* last_begin_ = nullptr;
  const char* last_end_ = nullptr;  // where the next search resumes
  int16_t last_len_ = 0;
  const char* picture_;
};

struct tagLIST_ITEM {
  char* word;
  int16_t word_len;
  char* replacement;  // null when the line has none
};

// Longest word of a list-file line, and the piece of a longer line read at a time.
inline constexpr int kListWordLimit = 80;
// Items kept from one list file; qualifying lines past it are not loaded.
inline constexpr int kListItemCap = 32000;

// A word list read from a text file: each qualifying line gives a word and an optional
// replacement, both shorter than kListWordLimit characters.
class CListFile {
 public:
  explicit CListFile(int16_t kind);
  virtual ~CListFile();
  CListFile(const CListFile&) = delete;
  CListFile& operator=(const CListFile&) = delete;

  int16_t AllocateList();
  int16_t FreeList();
  int16_t GetWord(const char* line);
  int16_t LoadList(const char* name);
  int16_t Load(const char* name, const char* directory);

  tagLIST_ITEM* Find(const char* word, int16_t exact);
  // out, when given, holds kListWordLimit bytes.
  const char* GetWordFor(char* out);
  const char* GetWordTo(char* out);
  const char* First(char* out);
  const char* Next(char* out);

  tagLIST_ITEM* GetList() { return items_; }
  tagLIST_ITEM* GetCurrentItem() { return current_; }
  // The kind given to the constructor, kept as it was.
  int16_t Kind() const { return kind_; }

 private:
  int16_t kind_;
  int line_count_ = 0;  // qualifying lines of the last file, at most kListItemCap
  int item_count_ = 0;
  int16_t last_len_ = 0;
  tagLIST_ITEM* current_ = nullptr;
  tagLIST_ITEM* items_ = nullptr;
  int slot_count_ = 0;
};

// The first item whose word equals word ignoring ASCII case (exact nonzero), or whose word
// is a prefix of word (exact 0); null when none does.
tagLIST_ITEM* zq_comm_find_word_in_list(tagLIST_ITEM* items, const char* word, int16_t exact);

// The text of a word-list buffer stays below this many characters.
inline constexpr int kFindTextLimit = 16000;
inline constexpr uint16_t kFindBufferSize = 16100;

// A word list held as one text: "\r\n" followed by entries, each a line ended by "\r\n"
// that holds a word or a pair "from=to".
class CFindBuffer {
 public:
  explicit CFindBuffer(int16_t kind);
  virtual ~CFindBuffer();
  CFindBuffer(const CFindBuffer&) = delete;
  CFindBuffer& operator=(const CFindBuffer&) = delete;

  int16_t Allocate(uint16_t size);
  int16_t Free();
  char* GetBuffer();
  char* Clear();

  // The kind given to the constructor, kept as it was.
  int16_t Kind() const { return kind_; }
  int16_t GetModified() const { return modified_; }
  void SetModified(int16_t flag) { modified_ = flag; }
  int16_t GetCorrected() const { return corrected_; }
  void SetCorrected(int16_t count) { corrected_ = count; }

  int16_t Load(const char* name);
  int16_t Save(const char* name);

  char* Find(const char* word, int16_t mode);
  int16_t Find(const char* word);
  int16_t Concat(const char* text);
  int16_t Add(const char* word);
  int16_t Add(const char* from, const char* to);
  int16_t SetBuffer(const char* text);

  // The copying calls cut what they copy to out_size bytes.
  char* Replace(const char* word, char* out, std::size_t out_size = SIZE_MAX);
  char* GetWordFor(const char* entry, char* out, std::size_t out_size = SIZE_MAX);
  char* GetWordTo(const char* entry, char* out, std::size_t out_size = SIZE_MAX);
  char* First(char* out, std::size_t out_size = SIZE_MAX);
  char* Next(char* out, std::size_t out_size = SIZE_MAX);

 private:
  friend char* ChangeWord(CFindBuffer* buffer, const char* text, char* out, std::size_t out_size);

  std::size_t TextLength() const;

  int16_t kind_;
  int16_t modified_ = 0;
  int16_t corrected_ = 0;
  uint16_t size_ = 0;
  char* cursor_ = nullptr;
  char* start_ = nullptr;
  char* text_ = nullptr;
};

// Position of the entry found after an LF: word then CR (mode 0), word then "=" (mode 1),
// or any entry beginning with word (other modes); null when there is none.
const char* zq_comm_find_word_in_buffer(const char* text, const char* word, int16_t mode);

// Reads a whole file of LF or CR LF lines into buffer in the CR LF form, followed by two
// NUL bytes; buffer holds kFindTextLimit + 1 bytes. 0, 195 (no file), 196 (no name or
// buffer), 202 (kFindTextLimit bytes or more, or a short read).
int16_t LoadBuffer(const char* name, char* buffer);
// Writes text without its NUL to a created or truncated file. 0, 195, 196.
int16_t SaveBuffer(const char* name, const char* text);

// Rewrites text into out (out_size bytes, the result cut to fit) through the change list
// of buffer, and returns out. Moves the buffer's cursor.
char* ChangeWord(CFindBuffer* buffer, const char* text, char* out, std::size_t out_size);

}  // namespace pexora
