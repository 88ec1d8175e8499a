// pexora-dicdump: lists a dictionary's header, its letter offsets and its articles.
#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "kernel/dictionary_file.h"
#include "kernel/owners.h"
#include "platform/platform.h"

namespace {

constexpr const char* kUsage =
    "usage: pexora-dicdump [-b] FILE\n"
    "Lists the header, the letter offsets and the articles of a dictionary.\n"
    "Text is written in UTF-8, read as code page 866 for a pair with \"RU\" and 850\n"
    "otherwise; -b writes the stored bytes as they are.\n";

// Writes internal text as UTF-8, or as it is.
class printer {
 public:
  // The value (iconv_t)-1 marks raw mode and is also what iconv_open returns on failure. Without a
  // converter for the code page, text therefore comes out as stored, just as with -b.
  printer(bool raw, bool russian)
      : cd_(raw ? reinterpret_cast<iconv_t>(-1) : iconv_open("UTF-8", russian ? "CP866" : "CP850")),
        russian_(russian) {}
  ~printer() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  // A copy would share the descriptor, and both destructors would close it.
  printer(const printer&) = delete;
  printer& operator=(const printer&) = delete;

  // Converts byte by byte, which works because both code pages use one byte per character. A byte
  // that can't be converted costs a single "?" and the rest of the text still comes out.
  std::string text(const char* s, std::size_t length) const {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) return std::string(s, length);
    std::string out;
    for (std::size_t i = 0; i < length; ++i) {
      const auto c = static_cast<unsigned char>(s[i]);
      // ASCII bytes are the same in both code pages and in UTF-8, so they skip iconv.
      if (c < 0x80) {
        out += static_cast<char>(c);
      } else if (!russian_ && c == 0x9C) {
        // Code page 850 has the pound sign at 0x9C, so iconv would give the wrong character here.
        // In Russian text the byte is an ordinary Cyrillic letter and takes the iconv path below.
        out +=
            "\xC5"
            "\x93";  // internal oe
      } else {
        char in[1] = {static_cast<char>(c)};
        char buffer[8];
        char* ip = in;
        char* op = buffer;
        std::size_t il = 1;
        std::size_t ol = sizeof buffer;
        // Puts the descriptor back in its initial state, so a failed byte can't affect the next
        // one.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd_, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1)) {
          out += '?';
        } else {
          // iconv lowers ol by the bytes it writes. For 0x84 in code page 850, "ä", ol drops from
          // 8 to 6 and two bytes are appended.
          out.append(buffer, sizeof buffer - ol);
        }
      }
    }
    return out;
  }
  // Header fields have a fixed size and may fill it without a final NUL, so the length stops at
  // the first NUL or at the size.
  std::string field(const char* s, std::size_t size) const { return text(s, strnlen(s, size)); }

 private:
  iconv_t cd_;
  bool russian_;
};

// What the command line asks for.
struct dump_request {
  bool raw = false;
  const char* path = nullptr;
};

// Reads the command line into r; the exit code when the program ends here.
std::optional<int> read_arguments(int argc, char** argv, dump_request* r) {
  for (int a = 1; a < argc; ++a) {
    if (std::strcmp(argv[a], "-b") == 0) {
      r->raw = true;
    } else if (std::strcmp(argv[a], "-h") == 0 || std::strcmp(argv[a], "--help") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (r->path == nullptr) {
      r->path = argv[a];
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  if (r->path == nullptr) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  return std::nullopt;
}

// The header as it stands, whatever the banner; false when 141 bytes cannot be read.
bool read_header(const char* path, pexora::dic_header* hdr) {
  uint8_t bytes[pexora::kDicHeaderSize];
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool whole = pexora::platform::read_all(fd, bytes, sizeof bytes) == sizeof bytes;
  ::close(fd);
  if (whole) pexora::dic_header_decode(bytes, hdr);
  return whole;
}

bool is_russian(const pexora::dic_header& hdr) {
  return std::strstr(std::string(hdr.lang_pair, strnlen(hdr.lang_pair, 4)).c_str(), "RU") != nullptr;
}

void print_header(const char* path, const pexora::dic_header& hdr, const printer& out) {
  using namespace pexora;
  std::printf("Name:          %s\n", dic_path_name(path));
  std::printf("Banner:        %s%s\n", out.field(hdr.banner, sizeof hdr.banner).c_str(),
              std::memcmp(hdr.banner, dic_banner, kDicBannerLength + 1) == 0 ? "" : " (foreign)");
  std::printf("Code:          %s\n", out.field(hdr.code, sizeof hdr.code).c_str());
  std::printf("Language pair: %s\n", out.field(hdr.lang_pair, 4).c_str());
  std::printf("Class:         %s\n", out.field(hdr.dic_class, 1).c_str());
  std::printf("Title:         %s\n", out.field(hdr.title, 40).c_str());
  std::printf("Properties:    0x%02X\n", hdr.props);
  std::printf("Version:       %X.%02X\n", hdr.version >> 8, hdr.version & 0xFF);
  std::printf("Depth:         %d\n", hdr.depth);
  std::printf("Letters:       %d\n", hdr.letters);
  std::printf("Index offset:  %d\n", hdr.index_offset);
  std::printf("Text offset:   %d\n", hdr.text_offset);
  std::printf("File size:     %u\n", hdr.file_size);
  std::printf("Time:          %d\n", hdr.time);
  std::printf("Articles:      %d\n", hdr.articles);
  std::printf("Checksum:      0x%04X (%s)\n", hdr.checksum, zq_dict_chk_csd(&hdr) ? "matches" : "differs");
}

// The offsets as the dictionary layer lists them, with their letters as text.
void print_offsets(const pexora::dic_handler* h, const printer& out) {
  std::printf("\nOffsets:\n");
  char* listing = nullptr;
  std::size_t listing_size = 0;
  FILE* memory = open_memstream(&listing, &listing_size);
  if (memory == nullptr) return;
  pexora::PrintAllOffsets(h, 0, memory);
  std::fclose(memory);
  const pexora::owned_text listed(listing);
  std::fputs(out.text(listed.get(), listing_size).c_str(), stdout);
}

// Every article in order; the exit code.
int print_articles(pexora::dic_handler* h, const printer& out) {
  using namespace pexora;
  std::printf("\nArticles:\n");
  long count = 0;
  for (char* line = dicfind(h, nullptr, 0); line != nullptr; line = dicnext(h)) {
    std::printf("%s\n", out.text(line, std::strlen(line)).c_str());
    ++count;
  }
  const int16_t error = dic_errno;
  dicclose(h);
  if (error != 0) {
    std::fprintf(stderr, "pexora-dicdump: read error %d after %ld articles\n", error, count);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace pexora;
  dump_request request;
  if (const std::optional<int> ended = read_arguments(argc, argv, &request)) return *ended;
  dic_header hdr{};
  if (!read_header(request.path, &hdr)) {
    std::fprintf(stderr, "pexora-dicdump: cannot read the header of %s\n", request.path);
    return 1;
  }
  const printer out(request.raw, is_russian(hdr));
  print_header(request.path, hdr, out);
  dic_handler* h = dicopen(request.path, 0);
  if (h == nullptr) {
    std::fprintf(stderr, "pexora-dicdump: %s is not a readable dictionary (error %d)\n", request.path,
                 dic_errno);
    return 1;
  }
  print_offsets(h, out);
  return print_articles(h, out);
}
