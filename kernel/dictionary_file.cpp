// Dictionary files: header coding and checks, opening, the letter index, headword search
// in the whole text or through a 2,048-byte window, and the header rewriter.
// Every offset read from a file is checked against the article text before it is used.
#include "kernel/dictionary_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/charset.h"
#include "kernel/dictionary_system.h"
#include "kernel/field_codec.h"
#include "kernel/owners.h"
#include "kernel/support.h"
#include "kernel/text.h"
#include "platform/platform.h"

namespace pexora {

const char dic_banner[kDicBannerLength + 1] = "pexora dictionary file: sorted article text.";
static_assert(sizeof(dic_banner) - 1 == kDicBannerLength);

int16_t dic_errno = 0;

namespace {

#define DIC_AT(field) offsetof(dic_header_layout, field)

// File access ---------------------------------------------------------------------------

bool read_exact(int fd, void* buffer, int64_t size) {
  return size >= 0 &&
         platform::read_all(fd, buffer, static_cast<std::size_t>(size)) == static_cast<std::size_t>(size);
}

bool seek_to(int fd, int64_t offset) { return ::lseek(fd, offset, SEEK_SET) == offset; }

int64_t size_of(int fd) {
  platform::file_status st{};
  if (platform::stat_descriptor(fd, &st)) return st.size;
  const off_t end = ::lseek(fd, 0, SEEK_END);
  return end < 0 ? -1 : static_cast<int64_t>(end);
}

// A dictionary is read only from a regular file: a FIFO or a device could block or never end.
int open_read_only(const char* path) { return zq_misc_file_open_regular(path); }

// The checks both readers make; the banner is only required by dic_open_file_header.
bool header_sound(const dic_header& hdr, int64_t file_size) {
  if (file_size < 0 || static_cast<uint64_t>(file_size) < hdr.file_size) return false;
  if (hdr.index_offset > file_size) return false;
  return hdr.index_offset == 0 || hdr.index_offset >= kDicHeaderSize;
}

// Index geometry ------------------------------------------------------------------------

bool known_alphabet(int n) { return n == 26 || n == 32 || n == 43; }
bool three_letters(const dic_handler* h) { return h->depth == 3; }

// A cell offset is usable only inside the article text; anything else counts as empty.
int32_t checked_offset(const dic_handler* h, int32_t v) {
  if (v < 0) return -1;
  if (v < h->text_offset || v >= h->index_offset) return -1;
  return v;
}

int32_t raw_cell(const int32_t* cells, int n, bool three, int i, int j, int k) {
  if (cells == nullptr || i < 0 || i >= n || j < 0 || j > n) return -1;
  if (!three) return cells[i * (n + 1) + j];
  if (k < 0 || k > n) return -1;
  return cells[(i * (n + 1) + j) * (n + 1) + k];
}

// Cells in text order: inside a row (and inside a group of two letters) the column of no
// letter comes first. Positions number the cells in that order.
struct scan_order {
  int n;
  bool three;
  int64_t row;  // positions per row
  int64_t total;

  explicit scan_order(const dic_handler* h)
      : n(h->letters),
        three(three_letters(h)),
        row(three ? int64_t{n + 1} * (n + 1) : n + 1),
        total(row * n) {}
  int column(int x) const { return x == n ? 0 : x + 1; }
  int letter(int c) const { return c == 0 ? n : c - 1; }
  int64_t position(int i, int j, int k) const {
    if (!three) return i * row + column(j);
    return i * row + int64_t{column(j)} * (n + 1) + column(k);
  }
  void cell(int64_t p, int* i, int* j, int* k) const {
    *i = static_cast<int>(p / row);
    const int64_t rest = p % row;
    if (!three) {
      *j = letter(static_cast<int>(rest));
      *k = n;
      return;
    }
    *j = letter(static_cast<int>(rest / (n + 1)));
    *k = letter(static_cast<int>(rest % (n + 1)));
  }
};

// The first non-empty cell from position from on whose offset lies beyond offset, or the
// end of the articles.
int32_t block_end(const dic_handler* h, const scan_order& order, int64_t from, int32_t offset) {
  for (int64_t p = from; p < order.total; ++p) {
    int i, j, k;
    order.cell(p, &i, &j, &k);
    const int32_t v = GetDataXFile(h, i, j, k);
    if (v > offset) return v;
  }
  return h->index_offset;
}

int32_t length_to(int32_t end, int32_t offset) { return end > offset ? end - offset : 0; }

// The whole group of two letters (i, j) of a depth-3 index, from offset on.
int32_t group_length(const dic_handler* h, int i, int j, int32_t offset) {
  const scan_order order(h);
  const int64_t from = i * order.row + int64_t{order.column(j) + 1} * (order.n + 1);
  return length_to(block_end(h, order, from, offset), offset);
}

// The whole row of first letter i, from offset on.
int32_t row_length(const dic_handler* h, int i, int32_t offset) {
  const scan_order order(h);
  return length_to(block_end(h, order, (i + 1) * order.row, offset), offset);
}

// The language test of a key letter, by the headword language.
bool passes(const dic_handler* h, unsigned char c) {
  switch (h->lang_pair[0]) {
    case 'E':
      return c >= 'a' && c <= 'z';
    case 'R':
      return isruoemlower(c) != 0;
    case 'F':
    case 'D':
      return isoemlower(c) != 0;
    default:
      return true;
  }
}

bool neutral(unsigned char c) { return zq_dict_is_valid_char(c) != 0; }

int16_t number_or_none(const dic_handler* h, unsigned char c) {
  if (c == 0 || neutral(c)) return h->letters;
  const int16_t v = Index0(c, h->lang_pair, h->letters);
  return v > h->letters ? h->letters : v;
}

// The lowest byte of a letter of the alphabet, where the letters begin in the text.
unsigned char lowest_letter(const dic_handler* h) { return h->letters == 32 ? ru_oem_index_abc(0) : 'a'; }

// Whether the index holds the block of a word's key: a word without a first letter number
// (a digit first, or a letter outside the alphabet) has no row, and a later key character
// without a letter number that sorts after the letters ("~", or a letter outside the
// alphabet) stands in the text behind the cells of its row or group.
bool key_indexed(const dic_handler* h, const char* word, const unsigned char* key) {
  int16_t i = 0, j = 0, k = 0;
  dic_key_cell(h, key, &i, &j, &k);
  if (i >= h->letters) return false;
  const int positions = three_letters(h) ? 3 : 2;
  for (int x = 1; x < positions; ++x) {
    const auto c = static_cast<unsigned char>(word[x]);
    if (c == 0 || c == '*') break;
    if ((x == 1 ? j : k) == h->letters && c > lowest_letter(h)) return false;
  }
  return true;
}

// Window reading ------------------------------------------------------------------------

void restore_cut(dic_handler* h) {
  if (h->cut != nullptr) *h->cut = '\n';
  h->cut = nullptr;
}

void drop_line(dic_handler* h) {
  h->line = nullptr;
  h->cursor = nullptr;
}

}  // namespace

// A search of a block through the window, as it ended: whether the key was found, and the
// window it was found in (its first byte in the file, the bytes of the block after it).
struct dic_window_find {
  bool found = false;
  int32_t window_start = 0;
  int32_t remaining = 0;
  int32_t at = 0;  // the key's place in the window
};
// How a search for a word through the window ended, by the word and the mode: no key
// letters for it, no block of the index to read, or searched (in the stored text).
struct dic_word_search {
  enum class how : uint8_t { no_key_letters, no_block, searched };
  how end = how::searched;
  dic_window_find find;
};
// The searches made, by name (the mode's bytes and the word): open addressing over a table
// of a power of two slots, at most half of them used, the names kept one after the other
// in one text. A search looks at one slot or a few side by side, and at its name.
struct dic_window_finds {
  static constexpr std::size_t kMost = 4096;  // then the searches are made afresh

  // The search of name; null when none was kept.
  const dic_word_search* Find(std::string_view name) const {
    if (slots_.empty()) return nullptr;
    const uint64_t hash = bytes_hash{}(name);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const slot& s = slots_[i];
      if (!s.used) return nullptr;
      if (s.hash == hash && Names(s, name)) return &s.search;
    }
  }
  // Keeps the search of a name not kept yet.
  void Add(std::string_view name, const dic_word_search& search) {
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    const uint64_t hash = bytes_hash{}(name);
    slot& s = Free(hash);
    s = slot{hash, static_cast<uint32_t>(names_.size()), static_cast<uint16_t>(name.size()), true, search};
    names_.append(name);
    ++count_;
  }
  std::size_t size() const { return count_; }
  void clear() {
    slots_.clear();
    names_.clear();
    count_ = 0;
  }

 private:
  struct slot {
    uint64_t hash = 0;
    uint32_t name_at = 0;  // in names_
    uint16_t name_length = 0;
    bool used = false;
    dic_word_search search;
  };
  bool Names(const slot& s, std::string_view name) const {
    return s.name_length == name.size() &&
           std::memcmp(names_.data() + s.name_at, name.data(), name.size()) == 0;
  }
  slot& Free(uint64_t hash) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i].used) i = (i + 1) & mask;
    return slots_[i];
  }
  void Grow() {
    std::vector<slot> kept(std::max<std::size_t>(64, 2 * slots_.size()));
    kept.swap(slots_);
    for (const slot& s : kept) {
      if (s.used) Free(s.hash) = s;
    }
  }

  std::vector<slot> slots_;
  std::string names_;
  std::size_t count_ = 0;
};

namespace {

void drop_stored_text(dic_handler* h) {
  free_owned(h->finds);
  free_block(h->stored);
  free_block(h->stored_parts);
}

void read_failed(dic_handler* h) {
  dic_errno = kDicErrFile;
  if (h->owns_text) {
    free_block(h->text);
    h->owns_text = 0;
  }
  drop_line(h);
}

// Reads exactly size bytes at offset; false on an error or a short read.
bool read_exact_at(int fd, int64_t offset, char* out, int64_t size) {
  int64_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, out + done, static_cast<std::size_t>(size - done), offset + done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

bool part_stored(const dic_handler* h, int64_t part) {
  return (h->stored_parts[part >> 6] >> (part & 63) & 1) != 0;
}

// Makes the stored text hold the file's bytes from offset to end (inside the article
// text), reading each missing part once; false when the store cannot be made or a part
// cannot be read whole.
bool store_parts(dic_handler* h, int64_t offset, int64_t end) {
  const int64_t length = int64_t{h->index_offset} - h->text_offset;
  if (h->stored == nullptr) {
    const auto parts = static_cast<std::size_t>(h->index_offset / kDicStoredPart + 1);
    owned_text stored = alloc_block<char>(static_cast<std::size_t>(length) + 1);
    owned_block<uint64_t> stored_parts = alloc_zeroed<uint64_t>((parts + 63) / 64);
    if (!stored || !stored_parts) {
      drop_stored_text(h);
      return false;
    }
    h->stored = stored.release();
    h->stored_parts = stored_parts.release();
  }
  for (int64_t part = offset / kDicStoredPart; part * kDicStoredPart < end; ++part) {
    if (part_stored(h, part)) continue;
    const int64_t from = std::max<int64_t>(part * kDicStoredPart, h->text_offset);
    const int64_t to = std::min<int64_t>((part + 1) * kDicStoredPart, h->index_offset);
    if (!read_exact_at(h->fd, from, h->stored + (from - h->text_offset), to - from)) return false;
    h->stored_parts[part >> 6] |= uint64_t{1} << (part & 63);
  }
  return true;
}

// The next size bytes of the block into out. The bytes are read from the file once and
// then taken from the stored text; when a part of the file cannot be read whole (the file
// was cut), the window is read from the file as it is now, as it always was.
bool read_block(dic_handler* h, char* out, int32_t size) {
  if (h->fd < 0) return false;
  const int64_t end = int64_t{h->position} + size;
  if (h->position >= h->text_offset && end <= h->index_offset && store_parts(h, h->position, end)) {
    std::memcpy(out, h->stored + (h->position - h->text_offset), static_cast<std::size_t>(size));
  } else if (!read_exact_at(h->fd, h->position, out, size)) {
    return false;
  }
  h->position += size;
  return true;
}

// Reads the next part of the block behind carry bytes already at the front of the window.
// The read never passes the window: it takes the window size minus the carry.
int32_t fill_window(dic_handler* h, int32_t carry) {
  int32_t want = h->window - carry;
  if (want > h->remaining) want = h->remaining;
  if (want < 0) want = 0;
  if (!read_block(h, h->text + carry, want)) {
    read_failed(h);
    return -1;
  }
  h->remaining -= want;
  h->text[carry + want] = '\0';
  h->text[carry + want + 1] = '\0';
  h->text[h->window] = '\0';
  h->text[h->window + 1] = '\0';
  return want;
}

char* take_line(dic_handler* h);

// The current line filled the whole window and goes on in the file: it has been given out
// cut; the rest of it is skipped up to its "\n".
char* skip_long_line(dic_handler* h) {
  while (h->remaining > 0) {
    const int32_t got = fill_window(h, 0);
    if (got < 0) return nullptr;
    auto* nl = static_cast<char*>(std::memchr(h->text, '\n', static_cast<std::size_t>(got)));
    if (nl == nullptr) continue;
    h->cursor = nl + 1;
    h->line = h->cursor;
    if (*h->cursor == '\n') break;
    return take_line(h);
  }
  drop_line(h);
  return nullptr;
}

// Moves the unfinished line from src to the front and fills the rest of the window.
char* refill(dic_handler* h, char* src) {
  const std::size_t carry = std::strlen(src);
  if (carry >= static_cast<std::size_t>(h->window)) return skip_long_line(h);
  std::memmove(h->text, src, carry);
  const int32_t got = fill_window(h, static_cast<int32_t>(carry));
  if (got < 0) return nullptr;
  auto* nl = static_cast<char*>(std::memchr(h->text + carry, '\n', static_cast<std::size_t>(got)));
  if (nl != nullptr) {
    *nl = '\0';
    h->cursor = nl + 1;
  } else {
    h->cursor = nullptr;
  }
  h->line = h->text;
  if (*h->line == '\0') {
    drop_line(h);
    return nullptr;
  }
  return h->line;
}

// Takes the line that begins at the cursor.
char* take_line(dic_handler* h) {
  char* nl = std::strchr(h->cursor, '\n');
  if (nl != nullptr) {
    *nl = '\0';
    if (h->whole) h->cut = nl;
    h->line = h->cursor;
    h->cursor = nl + 1;
    return h->line;
  }
  if (!h->whole && h->remaining > 0) return refill(h, h->cursor);
  if (*h->cursor == '\0') {
    drop_line(h);
    return nullptr;
  }
  h->line = h->cursor;
  h->cursor = nullptr;
  return h->line;
}

char* find_in_whole_text(dic_handler* h, const char* word, const std::string& key) {
  char* start = h->text + 1;
  if (word != nullptr) {
    char* p = std::strstr(h->text, key.c_str());
    if (p == nullptr) return nullptr;
    start = p + 1;
  }
  h->cursor = start;
  h->line = start;
  return take_line(h);
}

// The search of find_in_window made over the stored text, without filling the window
// but for the one the key is found in: the same windows in turn, each the bytes of the
// block from where the one before left a line unfinished, each part of the file read when
// a window first needs it. Nothing when a part cannot be read.
std::optional<dic_window_find> find_in_stored_block(dic_handler* h, std::string_view key, int32_t start,
                                                    int32_t length) {
  int32_t position = start;
  int32_t remaining = length;
  int32_t carry = 0;
  while (remaining > 0) {
    const int32_t want = std::max(std::min(h->window - carry, remaining), 0);
    if (!store_parts(h, position, int64_t{position} + want)) return std::nullopt;
    const int32_t window_start = position - carry;
    const int32_t filled = carry + want;
    remaining -= want;
    position += want;
    const std::string_view data(h->stored + (window_start - h->text_offset),
                                static_cast<std::size_t>(filled));
    const std::size_t at = data.find(key);
    if (at != std::string_view::npos) {
      return dic_window_find{true, window_start, remaining + filled, static_cast<int32_t>(at)};
    }
    carry = 0;
    if (filled == h->window && remaining > 0) {
      const std::size_t last = data.rfind('\n');
      if (last != std::string_view::npos && last > 0) carry = filled - static_cast<int32_t>(last);
    }
  }
  return dic_window_find{false, start + length, 0, 0};
}

// Fills the window as the search through it left it, and takes the line the key was
// found at; null when it was not found.
char* take_found_line(dic_handler* h, const dic_window_find& f) {
  h->position = f.window_start;
  if (!f.found) {
    h->remaining = 0;
    return nullptr;
  }
  h->remaining = f.remaining;
  if (fill_window(h, 0) < 0) return nullptr;
  h->cursor = h->text + f.at + 1;
  h->line = h->cursor;
  return take_line(h);
}

char* find_in_window(dic_handler* h, const char* word, std::string_view key, int32_t start, int32_t length) {
  if (h->fd < 0) {
    dic_errno = kDicErrFile;
    return nullptr;
  }
  h->position = start;
  h->remaining = length;
  int32_t carry = 0;
  while (h->remaining > 0) {
    const int32_t got = fill_window(h, carry);
    if (got < 0) return nullptr;
    const int32_t filled = carry + got;
    if (word == nullptr) {
      h->cursor = h->text + 1;
      h->line = h->cursor;
      return take_line(h);
    }
    const std::string_view data(h->text, static_cast<std::size_t>(filled));
    const std::size_t at = data.find(key);
    if (at != std::string_view::npos) {
      h->cursor = h->text + at + 1;
      h->line = h->cursor;
      return take_line(h);
    }
    carry = 0;
    if (filled == h->window && h->remaining > 0) {
      // A line split between two windows is searched whole; a window that is one line
      // from its start has been searched already and is dropped, so every read moves on.
      const std::size_t last = data.rfind('\n');
      if (last != std::string_view::npos && last > 0) {
        carry = filled - static_cast<int32_t>(last);
        std::memmove(h->text, h->text + last, static_cast<std::size_t>(carry));
      }
    }
  }
  return nullptr;
}

void close_fd(dic_handler* h) {
  if (h->fd >= 0) ::close(h->fd);
  h->fd = -1;
}

unsigned char letter_shown(const dic_handler* h, int x) {
  const int n = h->letters;
  if (x < 0 || x >= n) return ' ';
  if (n == 26) return static_cast<unsigned char>('a' + x);
  if (n == 32) return ru_oem_index_abc(x);
  return lat_oem_index_abc(x);
}

}  // namespace

// Header -------------------------------------------------------------------------------

void dic_header_decode(const uint8_t* bytes, dic_header* hdr) {
#define PX_GET_TEXT(name, offset) std::memcpy(hdr->name, bytes + (offset), sizeof hdr->name);
#define PX_GET_U32_PAIR(name, offset)                \
  hdr->name[0] = get_le<uint32_t>(bytes + (offset)); \
  hdr->name[1] = get_le<uint32_t>(bytes + (offset) + 4);
#define PX_GET_U8(name, offset) hdr->name = bytes[offset];
#define PX_GET_NUMBER(name, offset) hdr->name = get_le<decltype(hdr->name)>(bytes + (offset));
#define PX_GET_U16 PX_GET_NUMBER
#define PX_GET_I16 PX_GET_NUMBER
#define PX_GET_I32 PX_GET_NUMBER
#define PX_GET_U32 PX_GET_NUMBER
#define PX_GET(kind, name, size, offset) PX_GET_##kind(name, offset)
  PX_DIC_HEADER_FIELDS(PX_GET)
#undef PX_GET
#undef PX_GET_U32
#undef PX_GET_I32
#undef PX_GET_I16
#undef PX_GET_U16
#undef PX_GET_NUMBER
#undef PX_GET_U8
#undef PX_GET_U32_PAIR
#undef PX_GET_TEXT
}

void dic_header_encode(const dic_header* hdr, uint8_t* bytes) {
#define PX_PUT_TEXT(name, offset) std::memcpy(bytes + (offset), hdr->name, sizeof hdr->name);
#define PX_PUT_U32_PAIR(name, offset)               \
  put_le<uint32_t>(bytes + (offset), hdr->name[0]); \
  put_le<uint32_t>(bytes + (offset) + 4, hdr->name[1]);
#define PX_PUT_U8(name, offset) bytes[offset] = hdr->name;
#define PX_PUT_NUMBER(name, offset) put_le(bytes + (offset), hdr->name);
#define PX_PUT_U16 PX_PUT_NUMBER
#define PX_PUT_I16 PX_PUT_NUMBER
#define PX_PUT_I32 PX_PUT_NUMBER
#define PX_PUT_U32 PX_PUT_NUMBER
#define PX_PUT(kind, name, size, offset) PX_PUT_##kind(name, offset)
  PX_DIC_HEADER_FIELDS(PX_PUT)
#undef PX_PUT
#undef PX_PUT_U32
#undef PX_PUT_I32
#undef PX_PUT_I16
#undef PX_PUT_U16
#undef PX_PUT_NUMBER
#undef PX_PUT_U8
#undef PX_PUT_U32_PAIR
#undef PX_PUT_TEXT
}

uint16_t zq_dict_set_csd(const dic_header* hdr) {
  uint8_t bytes[kDicHeaderSize];
  dic_header_encode(hdr, bytes);
  return byte_sum(bytes, DIC_AT(checksum));
}

int16_t zq_dict_chk_csd(const dic_header* hdr) { return zq_dict_set_csd(hdr) == hdr->checksum ? 1 : 0; }

int16_t dic_open_file_header(const char* path, dic_header* hdr, int32_t* time) {
  dic_errno = 0;
  const int fd = open_read_only(path);
  if (fd < 0) return dic_errno = kDicErrFile;
  if (hdr == nullptr) {
    ::close(fd);
    return 0;
  }
  uint8_t bytes[kDicHeaderSize];
  const bool read_whole = read_exact(fd, bytes, kDicHeaderSize);
  platform::file_status st{};
  const bool have_status = platform::stat_descriptor(fd, &st);
  const int64_t size = have_status ? st.size : size_of(fd);
  ::close(fd);
  if (!read_whole) return dic_errno = kDicErrHeader;
  dic_header_decode(bytes, hdr);
  if (!header_sound(*hdr, size) || std::memcmp(hdr->banner, dic_banner, kDicBannerLength + 1) != 0) {
    return dic_errno = kDicErrHeader;
  }
  if (time != nullptr) *time = have_status ? static_cast<int32_t>(st.modified) : hdr->time;
  return 0;
}

void SetDicPw(uint32_t*, const char*) {}

int16_t zq_word_set_dic_properties(const char* path, const char* title, const char* code, int16_t props,
                                   const char* access) {
  dic_header hdr{};
  const int16_t status = dic_open_file_header(path, &hdr, nullptr);
  if (status != 0) return status;
  // The header rewriter is the one place a dictionary is opened for writing.
  int fd;
  do {
    fd = ::open(path, O_RDWR | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return dic_errno = kDicErrFile;
  if (props != 0) hdr.props = static_cast<uint8_t>(props & 0xFF);
  if (title != nullptr) {
    put_text_field(hdr.title, sizeof hdr.title - 1, title);
    hdr.title[sizeof hdr.title - 1] = '\0';
  }
  if (code != nullptr) put_text_field(hdr.code, sizeof hdr.code, code);
  if (access != nullptr) SetDicPw(hdr.access, access);
  uint8_t bytes[kDicHeaderSize];
  dic_header_encode(&hdr, bytes);
  ssize_t written;
  do {
    written = ::pwrite(fd, bytes, kDicHeaderSize, 0);
  } while (written < 0 && errno == EINTR);
  ::close(fd);
  if (written != kDicHeaderSize) return dic_errno = kDicErrFile;
  return 0;
}

int16_t zq_dict_dic_errno() { return dic_errno; }
int16_t zq_dict_errno() { return static_cast<int16_t>(errno & 0xFFFF); }

// Character tests ------------------------------------------------------------------------

int16_t zq_dict_is_valid_char1(int ch) { return is_digit(static_cast<unsigned char>(ch)) ? 1 : 0; }

int16_t zq_dict_is_valid_char(int ch) {
  const unsigned char c = static_cast<unsigned char>(ch);
  if (c == 0) return 0;
  static constexpr std::string_view neutral_set = " \"#$%&'()+,-./:;<=>@[]~";
  return (neutral_set.find(static_cast<char>(c)) != std::string_view::npos || is_digit(c)) ? 1 : 0;
}

int16_t zq_dict_is_valid_en_word_begin(const char* p) {
  if (p == nullptr) return 0;
  const unsigned char c = static_cast<unsigned char>(p[0]);
  return (isoemalpha(c) || is_digit(c)) ? 1 : 0;
}

int16_t zq_dict_is_valid_ru_word_begin(const char* p) {
  if (p == nullptr) return 0;
  const unsigned char c = static_cast<unsigned char>(p[0]);
  return (isruoemalpha(c) || is_digit(c)) ? 1 : 0;
}

int16_t IsValidLetterForIndex1(int ch) {
  const unsigned char c = static_cast<unsigned char>(ch);
  return (!neutral(c) && c != '*') ? 1 : 0;
}

int16_t IsValidWordBegin(const char* p) {
  if (p == nullptr) return 0;
  const unsigned char c0 = static_cast<unsigned char>(p[0]);
  if (!(isoemlower(c0) || isruoemlower(c0) || is_digit(c0))) return 0;
  const unsigned char c1 = static_cast<unsigned char>(p[1]);
  return (isoemlower(c1) || isruoemlower(c1) || neutral(c1) || c1 == '*') ? 1 : 0;
}

const char* dic_path_name(const char* path) { return GetFileName(path); }

// Index arithmetic ------------------------------------------------------------------------

int16_t Index0(int ch, const char*, int16_t n) {
  const unsigned char c = static_cast<unsigned char>(ch);
  if (n == 32) return ru_oem_abc_index(c);
  if (n == 26) return (c >= 'a' && c <= 'z') ? static_cast<int16_t>(c - 'a') : int16_t{26};
  return lat_oem_abc_index(c);
}

int16_t Index1(int ch, const char* pair, int16_t n) {
  const unsigned char c = static_cast<unsigned char>(ch);
  if (c == 0 || neutral(c) || c == '*') return n;
  return Index0(c, pair, n);
}

int32_t dic_index_cells(int16_t letters, int16_t depth) {
  if (!known_alphabet(letters)) return -1;
  const int32_t side = letters + 1;
  return depth == 3 ? letters * side * side : letters * side;
}

int32_t GetDataX2(const dic_handler* h, int i, int j) {
  if (h == nullptr || !known_alphabet(h->letters)) return -1;
  return checked_offset(h, raw_cell(h->index, h->letters, false, i, j, 0));
}

int32_t GetDataX3(const dic_handler* h, int i, int j, int k) {
  if (h == nullptr || !known_alphabet(h->letters)) return -1;
  return checked_offset(h, raw_cell(h->index, h->letters, true, i, j, k));
}

int32_t GetDataXFile(const dic_handler* h, int i, int j, int k) {
  if (h == nullptr) return -1;
  return three_letters(h) ? GetDataX3(h, i, j, k) : GetDataX2(h, i, j);
}

int32_t GetDataX2Mem(const dic_handler* h, int i, int j) {
  if (h == nullptr || !known_alphabet(h->letters) || h->mem_index == nullptr) return 0;
  return raw_cell(h->mem_index, h->letters, false, i, j, 0);
}

int32_t GetDataX3Mem(const dic_handler* h, int i, int j, int k) {
  if (h == nullptr || !known_alphabet(h->letters) || h->mem_index == nullptr) return 0;
  return raw_cell(h->mem_index, h->letters, true, i, j, k);
}

int32_t GetDataXMem(const dic_handler* h, int i, int j, int k) {
  if (h == nullptr) return 0;
  return three_letters(h) ? GetDataX3Mem(h, i, j, k) : GetDataX2Mem(h, i, j);
}

namespace {

void set_mem_cell(dic_handler* h, bool three, int i, int j, int k, int32_t v) {
  if (h == nullptr || h->mem_index == nullptr) return;
  const int n = (h->letters == 26 || h->letters == 32) ? h->letters : 43;
  if (i < 0 || i >= n || j < 0 || j > n) return;
  if (!three) {
    h->mem_index[i * (n + 1) + j] = v;
    return;
  }
  if (k < 0 || k > n) return;
  h->mem_index[(i * (n + 1) + j) * (n + 1) + k] = v;
}

}  // namespace

void SetDataX2Mem(dic_handler* h, int i, int j, int32_t v) { set_mem_cell(h, false, i, j, 0, v); }

void SetDataX3Mem(dic_handler* h, int i, int j, int k, int32_t v) { set_mem_cell(h, true, i, j, k, v); }

void SetDataXMem(dic_handler* h, int i, int j, int k, int32_t v) {
  if (h == nullptr) return;
  set_mem_cell(h, three_letters(h), i, j, k, v);
}

int32_t LetterOffsetX(const dic_handler* h, int ch) {
  if (h == nullptr || h->letter_tab == nullptr) return -1;
  const int16_t x = Index0(ch, h->lang_pair, h->letters);
  if (x < 0 || x >= h->letters) return -1;
  return checked_offset(h, h->letter_tab[x].offset);
}

int32_t LetterNumberX(const dic_handler* h, int ch) {
  if (h == nullptr) return -1;
  if (static_cast<unsigned char>(ch) == 0) return h->articles;
  if (h->letter_tab == nullptr) return -1;
  const int16_t x = Index0(ch, h->lang_pair, h->letters);
  if (x < 0 || x >= h->letters) return -1;
  return h->letter_tab[x].count;
}

void dic_key_cell(const dic_handler* h, const unsigned char* key, int16_t* i, int16_t* j, int16_t* k) {
  const int16_t n = h->letters;
  *i = is_digit(key[0]) ? n : number_or_none(h, key[0]);
  *j = number_or_none(h, key[1]);
  *k = three_letters(h) ? number_or_none(h, key[2]) : n;
}

int32_t OffsetX(const dic_handler* h, const unsigned char* key, int16_t* i, int16_t* j, int16_t* k) {
  if (h == nullptr || key == nullptr || !known_alphabet(h->letters)) return -1;
  const int16_t n = h->letters;
  int16_t ii, jj, kk;
  dic_key_cell(h, key, &ii, &jj, &kk);
  if (ii >= n) {
    ii = -1;
    for (int16_t r = 0; r < n; ++r) {
      if (GetDataXFile(h, r, n, n) != -1) {
        ii = r;
        break;
      }
    }
    if (ii < 0) return -1;
  }
  if (i != nullptr) *i = ii;
  if (j != nullptr) *j = jj;
  if (k != nullptr) *k = kk;
  return GetDataXFile(h, ii, jj, kk);
}

int32_t ArtLenX(const dic_handler* h, int i, int j, int k, int32_t offset) {
  if (h == nullptr || !known_alphabet(h->letters)) return 0;
  const int n = h->letters;
  const scan_order order(h);
  if (i < 0 || i >= n || j < 0 || j > n) return 0;
  if (!order.three) k = n;
  if (k < 0 || k > n) return 0;
  // The row-start cell of a three-letter index stands for the whole row.
  const int64_t from = (order.three && j == n && k == n) ? (i + 1) * order.row : order.position(i, j, k);
  return length_to(block_end(h, order, from, offset), offset);
}

int16_t dic_key_letters(const dic_handler* h, const char* word, unsigned char* key) {
  key[0] = key[1] = key[2] = 0;
  if (h == nullptr || word == nullptr) return 0;
  const auto w0 = static_cast<unsigned char>(word[0]);
  if (w0 == 0) return 0;
  if (passes(h, w0)) {
    key[0] = w0;
  } else if (!is_digit(w0)) {
    return 0;
  }
  const auto w1 = static_cast<unsigned char>(word[1]);
  if (w1 != 0 && passes(h, w1)) {
    key[1] = w1;
  } else if (!(w1 == 0 || w1 == '*' || neutral(w1))) {
    return 0;
  }
  if (three_letters(h)) {
    const auto w2 = w1 == 0 ? 0 : static_cast<unsigned char>(word[2]);
    if (w1 != 0 && w2 != 0 && w1 != '*' && w2 != '*' && passes(h, w2)) {
      key[2] = w2;
    } else if (!(w1 == 0 || w2 == 0 || w1 == '*' || w2 == '*' || neutral(w2))) {
      return 0;
    }
  }
  return 1;
}

int16_t PrintAllOffsets(const dic_handler* h, int16_t to_stdout, FILE* file) {
  if (h == nullptr) return 0;
  FILE* out = (to_stdout != 0 || file == nullptr) ? stdout : file;
  const int n = h->letters;
  if (!known_alphabet(n)) return static_cast<int16_t>(n);
  if (h->letter_tab != nullptr) {
    for (int x = 0; x < n; ++x) {
      const int32_t off = checked_offset(h, h->letter_tab[x].offset);
      if (off == -1) continue;
      std::fprintf(out, "OffsetLetter %c %-7" PRId32 "  N %-7" PRId32 "\n", letter_shown(h, x), off,
                   h->letter_tab[x].count);
    }
  }
  const scan_order order(h);
  for (int64_t p = 0; p < order.total; ++p) {
    int i, j, k;
    order.cell(p, &i, &j, &k);
    const bool row_cell = j == n && k == n;
    const int32_t off = GetDataXFile(h, i, j, k);
    if (off == -1 && !row_cell) continue;
    const int32_t len = off == -1 ? 0 : ArtLenX(h, i, j, k, off);
    std::fprintf(out, "*%-7" PRId32 " '%c%c%c' %-7" PRId32 "\n", off, letter_shown(h, i), letter_shown(h, j),
                 letter_shown(h, k), len);
  }
  return static_cast<int16_t>(n);
}

// Opening and closing --------------------------------------------------------------------

namespace {

// What an open handle owns but its text, released and cleared.
void release_parts(dic_handler* h) {
  close_fd(h);
  drop_stored_text(h);
  free_block(h->index);
  free_block(h->letter_tab);
  free_block(h->path);
}

void keep_header_fields(dic_handler* h, const dic_header& hdr) {
  h->props = hdr.props;
  h->version = hdr.version;
  h->access[0] = hdr.access[0];
  h->access[1] = hdr.access[1];
  std::memcpy(h->lang_pair, hdr.lang_pair, 4);
  h->lang_pair[4] = '\0';
  h->dic_class[0] = hdr.dic_class[0];
  h->dic_class[1] = '\0';
  h->depth = hdr.depth;
  h->letters = hdr.letters;
  h->index_offset = hdr.index_offset;
  h->articles = hdr.articles;
  h->text_offset = hdr.text_offset;
}

// Reads and checks the header of the open file and keeps it, with the file's times; mode 6
// becomes the mode the text's size asks for. 0 or the error number.
int16_t read_header(dic_handler* h, int16_t* mode) {
  platform::file_status st{};
  const bool have_status = platform::stat_descriptor(h->fd, &st);
  const int64_t size = have_status ? st.size : size_of(h->fd);
  uint8_t bytes[kDicHeaderSize];
  if (!seek_to(h->fd, 0) || !read_exact(h->fd, bytes, kDicHeaderSize)) return kDicErrHeader;
  dic_header hdr{};
  dic_header_decode(bytes, &hdr);
  if (!header_sound(hdr, size)) return kDicErrHeader;
  // A text that starts beyond its end would have a negative length.
  if (hdr.text_offset < 0 || hdr.text_offset > hdr.index_offset) return kDicErrHeader;
  if (have_status) {
    h->ctime = static_cast<int32_t>(st.changed);
    h->mtime = static_cast<int32_t>(st.modified);
  }
  if (*mode == 6) {
    const auto body = static_cast<uint32_t>(hdr.index_offset - kDicHeaderSize);
    *mode = body < kDicWholeTextLimit ? 1 : 2;
  }
  keep_header_fields(h, hdr);
  return 0;
}

// Reads the letter index whole and decodes it in place. 0 or the error number.
int16_t read_index(dic_handler* h) {
  const int32_t cells = dic_index_cells(h->letters, h->depth);
  if (cells < 0) return kDicErrHeader;
  // One cell more than the index holds, as the stored layout has always been read.
  owned_block<int32_t> index = alloc_block<int32_t>(static_cast<std::size_t>(cells) + 1);
  if (!index) return kDicErrMemory;
  auto* raw = reinterpret_cast<uint8_t*>(index.get());
  if (!seek_to(h->fd, h->index_offset) || !read_exact(h->fd, raw, int64_t{cells} * 4)) return kDicErrHeader;
  // Cell c is read from bytes 4c..4c+3 before they are overwritten.
  for (int32_t c = 0; c < cells; ++c) index[c] = get_le<int32_t>(raw + 4 * c);
  h->index = index.release();
  return 0;
}

// The per-letter table after the index, where the version has one; a table that cannot
// be read whole, or held, is left out silently.
void read_letter_table(dic_handler* h) {
  if (h->version <= kDicVersionWithLetterTable) return;
  uint8_t bytes[lat_oem_abc_size * kLetterEntrySize];
  const auto letters = static_cast<std::size_t>(h->letters);
  if (letters > lat_oem_abc_size ||
      !read_exact(h->fd, bytes, static_cast<int64_t>(letters * kLetterEntrySize))) {
    return;
  }
  owned_block<letter_entry> table = alloc_block<letter_entry>(letters);
  if (!table) return;
  for (std::size_t x = 0; x < letters; ++x) {
    table[x].offset = get_le<int32_t>(bytes + kLetterEntrySize * x);
    table[x].count = get_le<int32_t>(bytes + kLetterEntrySize * x + 4);
  }
  h->letter_tab = table.release();
}

// Mode 1: the whole article text in memory, the file closed and the index dropped, since
// the text is searched instead. A text too long, or no memory for it, leaves the handle in
// window mode (mode 0). 0 or the error number.
int16_t read_whole_text(dic_handler* h, int16_t* mode) {
  const int32_t length = h->index_offset - h->text_offset;
  owned_text text = static_cast<uint32_t>(length) < kDicWholeTextLimit
                        ? alloc_block<char>(static_cast<std::size_t>(length) + 2)
                        : nullptr;
  if (!text) {
    *mode = 0;
    return 0;
  }
  if (!seek_to(h->fd, h->text_offset) || !read_exact(h->fd, text.get(), length)) return kDicErrHeader;
  close_fd(h);
  text[length] = '\0';
  text[length + 1] = '\0';
  h->text = text.release();
  h->owns_text = 1;
  h->whole = 1;
  free_block(h->index);
  return 0;
}

}  // namespace

dic_handler* dicopen_fail(dic_handler* h, int16_t err) {
  if (h != nullptr) {
    release_parts(h);
    free_block(h->mem_index);
    free_block(h);
  }
  dic_errno = err;
  return nullptr;
}

dic_handler* dicopen(const char* path, int16_t mode) {
  errno = 0;
  dic_errno = 0;
  dic_handler* h = alloc_record<dic_handler>().release();
  if (h == nullptr) {
    dic_errno = kDicErrMemory;
    return nullptr;
  }
  h->fd = open_read_only(path);
  if (h->fd < 0) return dicopen_fail(h, kDicErrFile);
  if (const int16_t err = read_header(h, &mode)) return dicopen_fail(h, err);
  h->path = copy_text(path).release();
  if (h->path == nullptr) return dicopen_fail(h, kDicErrMemory);
  if (const int16_t err = read_index(h)) return dicopen_fail(h, err);
  read_letter_table(h);
  h->window = kDicWindow;
  if (mode == 1) {
    if (const int16_t err = read_whole_text(h, &mode)) return dicopen_fail(h, err);
  }
  if (mode != 1 && !seek_to(h->fd, h->text_offset)) return dicopen_fail(h, kDicErrHeader);
  h->position = h->text_offset;
  h->mode = static_cast<uint8_t>(mode);
  return h;
}

dic_handler* dicopensys(dic_system* sys, const char* path, int16_t mode) {
  if (sys == nullptr) return nullptr;
  dic_handler* h = dicopen(path, mode);
  if (h != nullptr && !h->whole && sys->share != 0 && sys->shared_buf != nullptr) {
    h->text = sys->shared_buf;
    h->owns_text = 0;
  }
  return h;
}

int16_t dicclose(dic_handler* h) {
  if (h == nullptr) return 0;
  dic_errno = 0;
  release_parts(h);
  if (h->owns_text) free_block(h->text);
  free_block(h);
  return 0;
}

// Search and walk -------------------------------------------------------------------------

namespace {

// The block a window search reads, or false when there is none to read.
bool window_block(const dic_handler* h, const char* word, const unsigned char* key, int16_t mode,
                  int32_t* start, int32_t* length) {
  int16_t i = 0, j = 0, k = 0;
  // A word whose block the index does not hold is searched in the whole text, where the
  // whole-text mode finds it too.
  const bool indexed = word != nullptr && key_indexed(h, word, key);
  *start = h->text_offset;
  if (indexed) {
    *start = OffsetX(h, key, &i, &j, &k);
    if (*start < 0) return false;
  }
  if (!indexed || mode == -1) {
    *length = h->index_offset - *start;
  } else if (mode == 2 && three_letters(h) && key[2] == 0 && j < h->letters) {
    *length = group_length(h, i, j, *start);
  } else if (mode != 0 && !three_letters(h) && j == h->letters) {
    // A prefix of no second letter reaches into the row's letter cells; the row's cell
    // of a two-letter index holds only the words of no second letter.
    *length = row_length(h, i, *start);
  } else {
    *length = ArtLenX(h, i, j, k, *start);
  }
  // Every checked block has bytes; an empty text has nothing to read.
  return *length > 0;
}

}  // namespace

namespace {

// A block inside the article text is searched in the stored text, where the window reads
// it from; nothing when the search has to read the file as it is now.
std::optional<dic_window_find> search_stored_text(dic_handler* h, std::string_view key, int32_t start,
                                                  int32_t length) {
  if (start < h->text_offset || int64_t{start} + length > h->index_offset) return std::nullopt;
  return find_in_stored_block(h, key, start, length);
}

// The window is there to fill: false, with the error set, when it cannot be made.
bool window_made(dic_handler* h) {
  if (h->text == nullptr) {
    h->text = alloc_text(static_cast<std::size_t>(h->window) + 2).release();
    if (h->text == nullptr) {
      dic_errno = kDicErrMemory;
      return false;
    }
    h->owns_text = 1;
  }
  h->whole = 0;
  return true;
}

// A word searched through the window: each word and mode is worked out once (its key
// letters, its block and, where the block lies in the stored text, where the search
// ended); the window is then filled as the search left it.
char* find_word_in_window(dic_handler* h, const char* word, int16_t mode) {
  const std::size_t length = strnlen(word, kDicKeyWordLimit);
  char name[sizeof mode + kDicKeyWordLimit];
  std::memcpy(name, &mode, sizeof mode);
  std::memcpy(name + sizeof mode, word, length);
  const std::string_view search(name, sizeof mode + length);
  if (h->finds == nullptr) {
    h->finds = make_owned<dic_window_finds>().release();
    if (h->finds == nullptr) {
      dic_errno = kDicErrMemory;
      return nullptr;
    }
  }
  dic_window_finds& by_word = *h->finds;
  if (const dic_word_search* at = by_word.Find(search)) {
    const dic_word_search known = *at;
    if (known.end != dic_word_search::how::searched) return nullptr;
    if (!window_made(h)) return nullptr;
    dic_errno = 0;
    if (h->fd < 0) {
      dic_errno = kDicErrFile;
      return nullptr;
    }
    return take_found_line(h, known.find);
  }
  if (by_word.size() >= dic_window_finds::kMost) by_word.clear();
  const auto remember = [&](dic_word_search::how end, const dic_window_find& f = {}) {
    by_word.Add(search, dic_word_search{end, f});
  };
  unsigned char key_letters[3] = {0, 0, 0};
  if (dic_key_letters(h, word, key_letters) == 0) {
    remember(dic_word_search::how::no_key_letters);
    return nullptr;
  }
  int32_t start = h->text_offset;
  int32_t block = 0;
  if (!window_block(h, word, key_letters, mode, &start, &block)) {
    remember(dic_word_search::how::no_block);
    return nullptr;
  }
  if (!window_made(h)) return nullptr;
  dic_errno = 0;
  std::string key = "\n";
  key.append(word, length);
  if (mode == 0) key += '*';
  if (h->fd < 0) return find_in_window(h, word, key, start, block);
  const std::optional<dic_window_find> found = search_stored_text(h, key, start, block);
  if (!found) return find_in_window(h, word, key, start, block);
  remember(dic_word_search::how::searched, *found);
  return take_found_line(h, *found);
}

}  // namespace

char* dicfind(dic_handler* h, const char* word, int16_t mode) {
  if (h == nullptr) return nullptr;
  restore_cut(h);
  drop_line(h);
  if (word != nullptr && !h->whole) return find_word_in_window(h, word, mode);
  unsigned char key_letters[3] = {0, 0, 0};
  if (word != nullptr && dic_key_letters(h, word, key_letters) == 0) return nullptr;

  int32_t start = h->text_offset;
  int32_t length = 0;
  if (!h->whole) {
    if (!window_block(h, word, key_letters, mode, &start, &length) || !window_made(h)) return nullptr;
  }
  dic_errno = 0;

  std::string key = "\n";
  if (word != nullptr) {
    key.append(word, strnlen(word, kDicKeyWordLimit));
    if (mode == 0) key += '*';
  }
  if (h->whole) return find_in_whole_text(h, word, key);
  return find_in_window(h, word, key, start, length);
}

char* dicnext(dic_handler* h) {
  dic_errno = 0;
  if (h == nullptr || h->line == nullptr) return nullptr;
  if (h->cursor != nullptr && *h->cursor == '\n') return nullptr;
  if (h->whole) restore_cut(h);
  if (h->cursor != nullptr) return take_line(h);
  if (!h->whole && h->remaining > 0) return refill(h, h->line);
  drop_line(h);
  return nullptr;
}

}  // namespace pexora
