// The dictionary builder: source text coding, sorting, and the file layout of header,
// article text, letter index and per-letter table.
#include "kernel/dictionary_builder.h"

#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "kernel/dictionary_file.h"
#include "kernel/field_codec.h"
#include "platform/platform.h"

namespace pexora {

namespace {

// This lies above 0x10FFFF, so no decoded character can equal it.
constexpr char32_t kBadCodePoint = 0xFFFFFFFF;

// One code point from UTF-8 at pos (moved past it); kBadCodePoint for a malformed one.
char32_t next_code_point(std::string_view s, std::size_t* pos) {
  const auto lead = static_cast<unsigned char>(s[*pos]);
  int extra;
  char32_t cp;
  char32_t least;
  if (lead < 0x80) {
    ++*pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
    least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
    least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
    least = 0x10000;
  } else {
    return kBadCodePoint;
  }
  // The last continuation byte stands at *pos + extra, so that index itself has to lie inside the
  // text.
  if (*pos + extra >= s.size()) return kBadCodePoint;
  for (int b = 1; b <= extra; ++b) {
    const auto c = static_cast<unsigned char>(s[*pos + b]);
    if ((c & 0xC0) != 0x80) return kBadCodePoint;
    cp = (cp << 6) | (c & 0x3F);
  }
  // The minimum refuses overlong forms: C0 80 would decode to 0, below 0x80. Surrogates and values
  // above 0x10FFFF are not characters.
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kBadCodePoint;
  *pos += extra + 1;
  return cp;
}

// The two code pages of internal text, opened once for a whole source.
class oem_coder {
 public:
  // A page that cannot be opened raises no error here; its characters later end in no_code, while
  // ASCII still codes.
  oem_coder() : cyrillic_(iconv_open("CP866", "UTF-8")), western_(iconv_open("CP850", "UTF-8")) {}
  ~oem_coder() {
    if (usable(cyrillic_)) iconv_close(cyrillic_);
    if (usable(western_)) iconv_close(western_);
  }
  // The object owns both descriptors, and a copy would close them a second time.
  oem_coder(const oem_coder&) = delete;
  oem_coder& operator=(const oem_coder&) = delete;

  // Codes one text; false at the first character that is malformed or has no code.
  dic_source_status code(std::string_view utf8, std::string* out) {
    out->clear();
    std::size_t pos = 0;
    while (pos < utf8.size()) {
      const std::size_t begin = pos;
      const char32_t cp = next_code_point(utf8, &pos);
      if (cp == kBadCodePoint) return dic_source_status::bad_utf8;
      if (cp < 0x80) {
        *out += static_cast<char>(cp);
        continue;
      }
      // Internal text keeps oe and OE where code page 850 has none.
      if (cp == 0x153) {
        *out += '\x9C';
        continue;
      }
      if (cp == 0x152) {
        *out += '\x8C';
        continue;
      }
      // The block picks the page, and the byte does not record the choice: U+0412 in 866 and
      // U+00E9 in 850 both become 0x82.
      const bool cyrillic = cp >= 0x400 && cp <= 0x4FF;
      int byte = one_byte(cyrillic ? cyrillic_ : western_, utf8.substr(begin, pos - begin));
      if (byte < 0) return dic_source_status::no_code;
      *out += static_cast<char>(byte);
    }
    return dic_source_status::ok;
  }

 private:
  static bool usable(iconv_t cd) { return cd != reinterpret_cast<iconv_t>(-1); }

  static int one_byte(iconv_t cd, std::string_view ch) {
    if (!usable(cd)) return -1;
    // Null buffers put the descriptor back in its initial state, so an earlier failed character
    // cannot affect this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char in[4];
    std::memcpy(in, ch.data(), ch.size());
    char out[4];
    char* ip = in;
    char* op = out;
    std::size_t il = ch.size();
    std::size_t ol = sizeof out;
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1)) return -1;
    // Internal text has one byte per character, so leftover input or a longer result counts as
    // having no code.
    if (il != 0 || sizeof out - ol != 1) return -1;
    // Without the unsigned cast, bytes from 0x80 up could come back negative and look like a
    // failure.
    return static_cast<unsigned char>(out[0]);
  }

  iconv_t cyrillic_;
  iconv_t western_;
};

void put_i32(std::string* image, int32_t v) {
  uint8_t bytes[4];
  put_le(bytes, v);
  image->append(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Lines arrive in text order, so the first offset kept in a cell is also its lowest.
bool set_if_empty(dic_handler* h, int i, int j, int k, int32_t offset) {
  if (GetDataXMem(h, i, j, k) != -1) return false;
  SetDataXMem(h, i, j, k, offset);
  return true;
}

}  // namespace

// Articles are joined by "\n" and searched as C strings, so a line end or NUL inside one would
// break it apart. The body may be empty: "a*" passes.
bool dic_is_article(std::string_view line) {
  if (line.find('\0') != std::string_view::npos) return false;
  if (line.find_first_of("\r\n") != std::string_view::npos) return false;
  const std::size_t star = line.find('*');
  return star != std::string_view::npos && star > 0;
}

bool dic_code_text(std::string_view utf8, std::string* out) {
  oem_coder coder;
  return coder.code(utf8, out) == dic_source_status::ok;
}

dic_source_status dic_read_source(std::string_view source, std::vector<std::string>* lines, int* bad_line) {
  lines->clear();
  *bad_line = 0;
  if (source.substr(0, 3) ==
      "\xEF"
      "\xBB"
      "\xBF")
    source.remove_prefix(3);
  oem_coder coder;
  int number = 0;
  std::size_t pos = 0;
  std::string coded;
  while (pos < source.size()) {
    std::size_t end = source.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = source.size();
    const std::string_view line = source.substr(pos, end - pos);
    if (end == source.size()) {
      pos = end;
    } else if (source[end] == '\r' && end + 1 < source.size() && source[end + 1] == '\n') {
      pos = end + 2;
    } else {
      pos = end + 1;
    }
    ++number;
    // The "#" test sees only the first byte, so a "#" after leading spaces does not make a comment
    // line.
    if (line.empty() || line[0] == '#') continue;
    const dic_source_status status = coder.code(line, &coded);
    if (status != dic_source_status::ok) {
      *bad_line = number;
      return status;
    }
    if (!dic_is_article(coded)) {
      *bad_line = number;
      return dic_source_status::not_article;
    }
    lines->push_back(coded);
  }
  return dic_source_status::ok;
}

namespace {

// 0 when the options and every line can be laid out; else 202, with *bad_line the 1-based
// place of a line that is not an article.
int16_t check_build(const std::vector<std::string>& lines, const dic_build_options& options,
                    std::size_t* bad_line) {
  if (options.lang_pair.size() != 4 || options.dic_class.size() != 1 ||
      dic_index_cells(options.letters, options.depth) < 0 || (options.depth != 2 && options.depth != 3)) {
    return kDicErrHeader;
  }
  for (std::size_t l = 0; l < lines.size(); ++l) {
    if (!dic_is_article(lines[l])) {
      *bad_line = l + 1;
      return kDicErrHeader;
    }
  }
  return 0;
}

// The article text: a "\n" before every line.
std::string article_text(const std::vector<std::string>& lines) {
  std::string text = "\n";
  for (std::size_t l = 0; l < lines.size(); ++l) {
    if (l > 0) text += '\n';
    text += lines[l];
  }
  return text;
}

// A handle over an index held in memory, so that the headwords are filed by the functions
// dicfind reads the index with.
dic_handler layout_handle(const dic_build_options& options, std::size_t text_size, int32_t* index) {
  dic_handler h{};
  h.letters = options.letters;
  h.depth = options.depth;
  std::memcpy(h.lang_pair, options.lang_pair.data(), 4);
  h.text_offset = kDicHeaderSize;
  h.index_offset = static_cast<int32_t>(kDicHeaderSize + text_size);
  h.mem_index = index;
  return h;
}

// Files every line under its first letter in the per-letter table and under its key
// letters in the index.
void file_lines(dic_handler* h, const std::vector<std::string>& lines, std::vector<letter_entry>* table) {
  const int16_t n = h->letters;
  int32_t offset = kDicHeaderSize;  // the "\n" before the line
  for (const std::string& line : lines) {
    const int16_t first = Index0(static_cast<unsigned char>(line[0]), h->lang_pair, n);
    if (first >= 0 && first < n) {
      if ((*table)[first].offset == -1) (*table)[first].offset = offset;
      ++(*table)[first].count;
    }
    const std::string headword = line.substr(0, line.find('*'));
    unsigned char key[3];
    if (dic_key_letters(h, headword.c_str(), key) != 0) {
      int16_t i, j, k;
      dic_key_cell(h, key, &i, &j, &k);
      if (i < n) {
        // The cells of no letter also mark where their row, and their group of two
        // letters, begins: a prefix search starts there.
        set_if_empty(h, i, n, n, offset);
        if (h->depth == 3 && j < n) set_if_empty(h, i, j, n, offset);
        set_if_empty(h, i, j, k, offset);
      }
    }
    offset += static_cast<int32_t>(line.size()) + 1;
  }
}

// Headwords that begin with a digit are searched in the first row by letter order; they
// stand before every row in the text, so that row is made to begin at the text when it
// is also the first row in the text (else its own block would stop short).
void start_first_row_at_text(dic_handler* h) {
  const int16_t n = h->letters;
  int first_row = -1;
  int lowest_row = -1;
  for (int r = 0; r < n; ++r) {
    const int32_t start = GetDataXMem(h, r, n, n);
    if (start == -1) continue;
    if (first_row < 0) first_row = r;
    if (lowest_row < 0 || start < GetDataXMem(h, lowest_row, n, n)) lowest_row = r;
  }
  if (first_row >= 0 && first_row == lowest_row) SetDataXMem(h, first_row, n, n, h->text_offset);
}

dic_header build_header(const dic_build_options& options, const dic_handler& h, uint64_t total,
                        std::size_t articles) {
  dic_header hdr{};
  std::memcpy(hdr.banner, dic_banner, kDicBannerLength + 1);
  put_text_field(hdr.code, sizeof hdr.code, options.code);
  put_text_field(hdr.lang_pair, 4, options.lang_pair);
  put_text_field(hdr.dic_class, 1, options.dic_class);
  put_text_field(hdr.title, sizeof hdr.title - 1, options.title);
  hdr.props = options.props;
  hdr.version = options.version;
  hdr.depth = options.depth;
  hdr.letters = options.letters;
  hdr.index_offset = h.index_offset;
  hdr.text_offset = h.text_offset;
  hdr.file_size = static_cast<uint32_t>(total);
  hdr.time = options.time;
  hdr.articles = static_cast<int32_t>(articles);
  hdr.checksum = zq_dict_set_csd(&hdr);
  return hdr;
}

// Header, article text, index and, when given, the per-letter table, in file order.
void put_image(std::string* image, const dic_header& hdr, const std::string& text,
               const std::vector<int32_t>& index, const std::vector<letter_entry>* table, uint64_t total) {
  uint8_t header_bytes[kDicHeaderSize];
  dic_header_encode(&hdr, header_bytes);
  image->reserve(static_cast<std::size_t>(total));
  image->assign(reinterpret_cast<const char*>(header_bytes), kDicHeaderSize);
  *image += text;
  for (int32_t cell : index) put_i32(image, cell);
  if (table == nullptr) return;
  for (const letter_entry& entry : *table) {
    put_i32(image, entry.offset);
    put_i32(image, entry.count);
  }
}

}  // namespace

int16_t dic_build_image(std::vector<std::string> lines, const dic_build_options& options, std::string* image,
                        std::size_t* bad_line) {
  *bad_line = 0;
  image->clear();
  if (const int16_t status = check_build(lines, options, bad_line)) return status;
  // std::string compares its bytes as unsigned char: the order the index is laid out in.
  std::sort(lines.begin(), lines.end());
  const std::string text = article_text(lines);
  const int32_t cells = dic_index_cells(options.letters, options.depth);
  const int16_t n = options.letters;
  const bool with_table = options.version > kDicVersionWithLetterTable;
  const uint64_t total = uint64_t{kDicHeaderSize} + text.size() + static_cast<uint64_t>(cells) * 4 +
                         (with_table ? uint64_t{static_cast<uint16_t>(n)} * kLetterEntrySize : 0);
  if (total > 0x7FFFFFFF) return kDicErrHeader;

  std::vector<int32_t> index(static_cast<std::size_t>(cells), -1);
  std::vector<letter_entry> table(static_cast<std::size_t>(n), letter_entry{-1, 0});
  dic_handler h = layout_handle(options, text.size(), index.data());
  file_lines(&h, lines, &table);
  start_first_row_at_text(&h);
  put_image(image, build_header(options, h, total, lines.size()), text, index, with_table ? &table : nullptr,
            total);
  return 0;
}

int16_t dic_build_file(const char* path, std::vector<std::string> lines, const dic_build_options& options,
                       std::size_t* bad_line) {
  std::string image;
  const int16_t status = dic_build_image(std::move(lines), options, &image, bad_line);
  if (status != 0) return status;
  int fd;
  do {
    fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return kDicErrFile;
  const bool written = platform::write_all(fd, image.data(), image.size());
  const bool closed = ::close(fd) == 0;
  return (written && closed) ? 0 : kDicErrFile;
}

}  // namespace pexora
