// pexora-dicc: compiles a readable source of article lines into a dictionary file.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "kernel/dictionary_builder.h"
#include "kernel/dictionary_file.h"
#include "platform/platform.h"

namespace {

// Turns a text of article lines into one dictionary file, in two stages that share a
// compile_request. The command line is first read into the request, and reading it can already end
// the run, for help or for a refused argument. Then the title is coded, the source is read whole
// into memory and split into lines, and the lines are handed to the builder with the options. Exit
// codes tell the outcomes apart: 0 for success or help, 2 for a wrong command line, 1 when the
// work itself fails.
constexpr const char* kUsage =
    "usage: pexora-dicc [options] -o OUTPUT SOURCE\n"
    "Compiles SOURCE, a UTF-8 text of article lines \"headword*body\", into a dictionary.\n"
    "Empty lines and lines that begin with \"#\" (comments) are skipped. Western letters\n"
    "are stored in code page 850, Cyrillic letters in code page 866; the lines are sorted\n"
    "by their bytes.\n"
    "  -p PAIR     language pair, 4 letters; the first is the headword language (DEEN)\n"
    "  -c CLASS    class letter (C)\n"
    "  -t TITLE    title, cut to 40 bytes\n"
    "  -k CODE     short code, cut to 8 bytes\n"
    "  -a N        alphabet size: 26, 32 or 43 (26)\n"
    "  -d N        index depth: 2 or 3 (2)\n"
    "  -v VERSION  format version (0x0211); above 0x0210 the per-letter table is written\n"
    "  -o OUTPUT   the dictionary file to write\n"
    "  -h          this text\n";

// Returns the exit code so that callers can report and refuse in one return statement.
int usage_error(const char* message) {
  std::fprintf(stderr, "pexora-dicc: %s\n%s", message, kUsage);
  return 2;
}

// Accepts a whole number within low..high, both included; on failure *out keeps its old value.
bool parse_number(const char* text, long low, long high, long* out) {
  char* end = nullptr;
  errno = 0;
  // Base 0 lets the prefix choose the base: "0x0211" gives 529, "26" gives 26, and "010" gives 8.
  const long v = std::strtol(text, &end, 0);
  // errno catches overflow, end == text catches text without digits, and *end catches trailing
  // characters, as in "26x".
  if (errno != 0 || end == text || *end != '\0' || v < low || v > high) return false;
  *out = v;
  return true;
}

// Appends to *out without emptying it; after a read error the part already read stays there.
bool read_file(const char* path, std::string* out) {
  FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return false;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out->append(buffer, n);
  // fread returns a short count both at the end of the file and on an error, so only ferror tells
  // them apart.
  const bool ok = std::ferror(f) == 0;
  std::fclose(f);
  return ok;
}

const char* status_text(pexora::dic_source_status status) {
  switch (status) {
    case pexora::dic_source_status::bad_utf8:
      return "not UTF-8 text";
    case pexora::dic_source_status::no_code:
      return "a character with no code in code page 850 or 866";
    case pexora::dic_source_status::not_article:
      return "not an article line (headword, \"*\", body)";
    default:
      return "";
  }
}

// What the command line asks for.
struct compile_request {
  // The title is kept apart from the options because it must be coded before the builder can use
  // it.
  pexora::dic_build_options options;
  std::string title;
  // Both paths point into argv, so they stay valid for the whole run; null means not given yet.
  const char* output = nullptr;
  const char* source = nullptr;
};

// Takes the value of option letter; the exit code when it is refused.
std::optional<int> take_option(char letter, const std::string& arg, const char* value, compile_request* r) {
  pexora::dic_build_options& options = r->options;
  long n = 0;
  switch (letter) {
    case 'p':
      options.lang_pair = value;
      if (options.lang_pair.size() != 4) return usage_error("the pair has 4 letters");
      return std::nullopt;
    case 'c':
      options.dic_class = value;
      if (options.dic_class.size() != 1) return usage_error("the class is one letter");
      return std::nullopt;
    case 't':
      r->title = value;
      return std::nullopt;
    case 'k':
      options.code = value;
      return std::nullopt;
    case 'a':
      // The range check comes first, so n is already small when it is compared with the three
      // sizes.
      if (!parse_number(value, 0, 1000, &n) || (n != 26 && n != 32 && n != 43)) {
        return usage_error("the alphabet size is 26, 32 or 43");
      }
      options.letters = static_cast<int16_t>(n);
      return std::nullopt;
    case 'd':
      if (!parse_number(value, 2, 3, &n)) return usage_error("the depth is 2 or 3");
      options.depth = static_cast<int16_t>(n);
      return std::nullopt;
    case 'v':
      // The upper bound makes the cast to 16 bits lossless.
      if (!parse_number(value, 0, 0xFFFF, &n)) return usage_error("bad version");
      options.version = static_cast<uint16_t>(n);
      return std::nullopt;
    case 'o':
      r->output = value;
      return std::nullopt;
    default:
      return usage_error(("unknown option " + arg).c_str());
  }
}

// Reads the command line into r; the exit code when the program ends here.
std::optional<int> read_arguments(int argc, char** argv, compile_request* r) {
  for (int a = 1; a < argc; ++a) {
    const std::string arg = argv[a];
    if (arg == "-h" || arg == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg.size() == 2 && arg[0] == '-') {
      if (a + 1 >= argc) return usage_error(("missing value after " + arg).c_str());
      // The next argument is taken as the value whatever it looks like, even when it begins with
      // "-".
      if (const std::optional<int> refused = take_option(arg[1], arg, argv[++a], r)) return refused;
      continue;
    }
    // A second source is refused, whereas a repeated option replaces the earlier value.
    if (r->source != nullptr) return usage_error("one source file only");
    r->source = argv[a];
  }
  if (r->source == nullptr || r->output == nullptr) return usage_error("a source and -o are needed");
  return std::nullopt;
}

// Reads, codes and compiles the source; the exit code.
int compile(compile_request& r) {
  using namespace pexora;
  // Coding the title first means a bad title ends the run before the source is opened.
  if (!dic_code_text(r.title, &r.options.title)) {
    std::fprintf(stderr, "pexora-dicc: the title has a character with no code in code page 850 or 866\n");
    return 1;
  }
  r.options.time = static_cast<int32_t>(platform::now());
  std::string text;
  if (!read_file(r.source, &text)) {
    std::fprintf(stderr, "pexora-dicc: cannot read %s\n", r.source);
    return 1;
  }
  std::vector<std::string> lines;
  int bad_line = 0;
  const dic_source_status status = dic_read_source(text, &lines, &bad_line);
  if (status != dic_source_status::ok) {
    std::fprintf(stderr, "pexora-dicc: %s:%d: %s\n", r.source, bad_line, status_text(status));
    return 1;
  }
  // Counted here because the lines are moved into the builder below.
  const std::size_t articles = lines.size();
  std::size_t bad = 0;
  const int16_t result = dic_build_file(r.output, std::move(lines), r.options, &bad);
  if (result != 0) {
    std::fprintf(stderr, "pexora-dicc: cannot write %s (error %d)\n", r.output, result);
    return 1;
  }
  std::printf("%s: %zu articles\n", r.output, articles);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  compile_request request;
  // Tests whether an exit code is present, not its value: help returns a present 0 and must still
  // end the run.
  if (const std::optional<int> ended = read_arguments(argc, argv, &request)) return *ended;
  return compile(request);
}
