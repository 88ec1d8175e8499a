// Word-list classes: the string tokenizer, list files and CR LF word-list buffers.
#pragma once
#include <cstdint>

namespace pexora {

// Splits a caller's string into tokens at a settable set of delimiter characters.
class CStrLex {
 public:
  explicit CStrLex(const char* delimiters = nullptr) { SetPic(delimiters); }
  virtual ~CStrLex() = default;
  void SetPic(const char* delimiters) { picture_ = delimiters; }
  const char* GetPic() const { return picture_; }

 private:
  const char* picture_ = nullptr;
};

// A word list read from a text file. Loading arrives with the word-list files; until
// then a list stays empty and a load reports that the file could not be read.
class CListFile {
 public:
  explicit CListFile(int16_t kind) : kind_(kind) {}
  virtual ~CListFile() = default;
  int16_t Load(const char* name, const char* directory);
  int16_t GetKind() const { return kind_; }

 private:
  int16_t kind_;
};

// A word list held as one CR LF text in memory; empty until it is loaded.
class CFindBuffer {
 public:
  explicit CFindBuffer(int16_t kind) : kind_(kind) {}
  virtual ~CFindBuffer() = default;
  int16_t Load(const char* name);
  int16_t GetKind() const { return kind_; }

 private:
  int16_t kind_;
};

}  // namespace pexora
