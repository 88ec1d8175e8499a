// Dictionary files: the 141-byte header, the letter index and per-letter table, the handle
// of one open dictionary, headword search and the walk over the following article lines.
// Files are little-endian and byte-packed; every stored record is coded field by field.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "kernel/dictionary_header_fields.h"
#include "kernel/queue.h"

namespace pexora {

struct dic_system;

inline constexpr int kDicHeaderSize = 141;
inline constexpr int kDicBannerLength = 44;
inline constexpr int kDicWindow = 2048;
// The whole text is held in memory only below this length.
inline constexpr uint32_t kDicWholeTextLimit = 0xFFFD;
// Versions above this one carry the per-letter table after the index.
inline constexpr uint16_t kDicVersionWithLetterTable = 0x0210;
inline constexpr int kDicKeyWordLimit = 81;

// Error numbers of this layer.
inline constexpr int16_t kDicErrFile = 195;
inline constexpr int16_t kDicErrMemory = 196;
inline constexpr int16_t kDicErrHeader = 202;

// The fixed banner every file written here begins with (44 characters, then a NUL).
extern const char dic_banner[kDicBannerLength + 1];

// The header as held in memory; dic_header_decode/encode give its file form. The text
// fields are raw bytes: code is NUL-terminated only when shorter than its 8 bytes.
#define PX_DIC_FIELD_TEXT(name, size) char name[size];
#define PX_DIC_FIELD_U32_PAIR(name, size) uint32_t name[2];
#define PX_DIC_FIELD_U8(name, size) uint8_t name;
#define PX_DIC_FIELD_U16(name, size) uint16_t name;
#define PX_DIC_FIELD_I16(name, size) int16_t name;
#define PX_DIC_FIELD_I32(name, size) int32_t name;
#define PX_DIC_FIELD_U32(name, size) uint32_t name;
#define PX_DIC_DECLARE(kind, name, size, offset) PX_DIC_FIELD_##kind(name, size)
struct dic_header {
  PX_DIC_HEADER_FIELDS(PX_DIC_DECLARE)
};
#undef PX_DIC_DECLARE
#undef PX_DIC_FIELD_TEXT
#undef PX_DIC_FIELD_U32_PAIR
#undef PX_DIC_FIELD_U8
#undef PX_DIC_FIELD_U16
#undef PX_DIC_FIELD_I16
#undef PX_DIC_FIELD_I32
#undef PX_DIC_FIELD_U32

// Byte layout of the header in the file: each field as raw bytes at its file offset; only
// its offsets are used, never its storage.
#pragma pack(push, 1)
#define PX_DIC_LAYOUT(kind, name, size, offset) uint8_t name[size];
struct dic_header_layout {
  PX_DIC_HEADER_FIELDS(PX_DIC_LAYOUT)
};
#undef PX_DIC_LAYOUT
#pragma pack(pop)

static_assert(sizeof(dic_header_layout) == kDicHeaderSize);
#define PX_DIC_CHECK_OFFSET(kind, name, size, offset) \
  static_assert(offsetof(dic_header_layout, name) == (offset), #name " is off its stored offset");
PX_DIC_HEADER_FIELDS(PX_DIC_CHECK_OFFSET)
#undef PX_DIC_CHECK_OFFSET
#define PX_DIC_CHECK_SIZE(kind, name, size, offset) static_assert(sizeof(dic_header{}.name) == (size), #name);
PX_DIC_HEADER_FIELDS(PX_DIC_CHECK_SIZE)
#undef PX_DIC_CHECK_SIZE

void dic_header_decode(const uint8_t* bytes, dic_header* hdr);
void dic_header_encode(const dic_header* hdr, uint8_t* bytes);

// One record of the per-letter table: the offset of the "\n" before the letter's first
// article and the number of its articles.
struct letter_entry {
  int32_t offset;
  int32_t count;
};
inline constexpr int kLetterEntrySize = 8;

struct dic_window_finds;

// The handle of one open dictionary; zero-initialised when made.
struct dic_handler {
  que_node head;
  uint8_t owns_text;
  char* path;
  uint8_t mode;
  uint8_t props;
  uint16_t version;
  int32_t ctime;
  int32_t mtime;
  char lang_pair[5];
  char dic_class[2];
  int16_t depth;
  int16_t letters;
  int32_t remaining;
  int32_t index_offset;
  int32_t text_offset;
  int32_t fd;
  int32_t window;
  char* text;
  char* line;
  char* cursor;
  char* cut;
  int32_t* index;
  int32_t* mem_index;
  letter_entry* letter_tab;
  uint8_t whole;
  int32_t articles;
  uint32_t access[2];
  // Window mode: where the next window is read from, and the article text as far as it
  // has been read (from text_offset on), each 4,096-byte part of the file once, the first
  // time a window needs it; a bit per part tells which are there. Both owned.
  int32_t position;
  char* stored;
  uint64_t* stored_parts;
  // Where the searches of blocks held whole in the stored text ended; owned, and dropped
  // with the stored text.
  dic_window_finds* finds;
};
inline constexpr int kDicStoredPart = 4096;

extern int16_t dic_errno;

// Opening and closing. Dictionaries are only ever opened for reading here.
dic_handler* dicopen(const char* path, int16_t mode);
dic_handler* dicopensys(dic_system* sys, const char* path, int16_t mode);
int16_t dicclose(dic_handler* h);
dic_handler* dicopen_fail(dic_handler* h, int16_t err);

// Search and walk; a line stays valid until the next call on this handle or on any
// handle reading through the same shared window.
char* dicfind(dic_handler* h, const char* word, int16_t mode);
char* dicnext(dic_handler* h);

// Header functions.
int16_t dic_open_file_header(const char* path, dic_header* hdr, int32_t* time);
int16_t zq_word_set_dic_properties(const char* path, const char* title, const char* code, int16_t props,
                                   const char* access);
void SetDicPw(uint32_t* field, const char* value);
uint16_t zq_dict_set_csd(const dic_header* hdr);
int16_t zq_dict_chk_csd(const dic_header* hdr);

int16_t zq_dict_dic_errno();
int16_t zq_dict_errno();

// Character tests.
int16_t zq_dict_is_valid_char1(int ch);
int16_t zq_dict_is_valid_char(int ch);
int16_t zq_dict_is_valid_en_word_begin(const char* p);
int16_t zq_dict_is_valid_ru_word_begin(const char* p);
int16_t IsValidLetterForIndex1(int ch);
int16_t IsValidWordBegin(const char* p);

// The name part of a path: the text after its last "/" or "\".
const char* dic_path_name(const char* path);

// Index arithmetic (n = the handle's alphabet size).
int16_t Index0(int ch, const char* pair, int16_t n);
int16_t Index1(int ch, const char* pair, int16_t n);
// Number of cells of an index, or -1 for an alphabet size other than 26, 32 and 43.
int32_t dic_index_cells(int16_t letters, int16_t depth);
int32_t GetDataX2(const dic_handler* h, int i, int j);
int32_t GetDataX3(const dic_handler* h, int i, int j, int k);
int32_t GetDataXFile(const dic_handler* h, int i, int j, int k);
int32_t GetDataX2Mem(const dic_handler* h, int i, int j);
int32_t GetDataX3Mem(const dic_handler* h, int i, int j, int k);
int32_t GetDataXMem(const dic_handler* h, int i, int j, int k);
void SetDataX2Mem(dic_handler* h, int i, int j, int32_t v);
void SetDataX3Mem(dic_handler* h, int i, int j, int k, int32_t v);
void SetDataXMem(dic_handler* h, int i, int j, int k, int32_t v);
int32_t LetterOffsetX(const dic_handler* h, int ch);
int32_t LetterNumberX(const dic_handler* h, int ch);
int32_t OffsetX(const dic_handler* h, const unsigned char* key, int16_t* i, int16_t* j, int16_t* k);
// The three key letters dicfind takes from a word (0: no letter); 0 when the word cannot
// be searched in this dictionary's language.
int16_t dic_key_letters(const dic_handler* h, const char* word, unsigned char* key);
// The cell numbers of three key letters, before OffsetX replaces a missing first letter
// by the first row; the builder files every headword under these numbers.
void dic_key_cell(const dic_handler* h, const unsigned char* key, int16_t* i, int16_t* j, int16_t* k);
int32_t ArtLenX(const dic_handler* h, int i, int j, int k, int32_t offset);
int16_t PrintAllOffsets(const dic_handler* h, int16_t to_stdout, FILE* file);

}  // namespace pexora
