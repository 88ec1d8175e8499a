// Fuzz target: dictionary articles as the look-up reads them. The input is a text to
// translate, a NUL, and article lines in the internal code set ("headword*body", one a
// line; a line that begins with "=" goes to the grammar dictionary, the others to the
// main one). The two dictionaries of the library are compiled from them and the program
// runs over the text, so that the finder, the morphology, the word combinations and
// models and the grammar setters read every article the look-up reaches.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/program_run.h"

namespace pexora {
namespace {

// Both dictionaries start as one article each; an input without articles keeps them so.
constexpr const char kPlaceholder[] = "zzz*Nzzz\n";

const std::string& input_path() {
  static const std::string path = fuzzing::scratch_file("input.txt");
  return path;
}

struct article_sets {
  std::vector<std::string> main{"zzz*Nzzz"};
  std::vector<std::string> grammar{"zzz*Nzzz"};
};

article_sets split_articles(std::string_view rest) {
  article_sets sets;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!line.empty() && line[0] == '=') {
      sets.grammar.emplace_back(line.substr(1));
    } else {
      sets.main.emplace_back(line);
    }
  }
  return sets;
}

}  // namespace
}  // namespace pexora

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pexora::fuzzing::prepare_program(pexora::kPlaceholder, pexora::kPlaceholder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace pexora;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string_view text = fuzzing::text_of(data, size);
  const article_sets sets = split_articles(text.size() < size ? bytes.substr(text.size() + 1) : std::string_view());
  if (!fuzzing::write_library_dictionary("basedeen.dic", sets.main, "DEEN", "C") ||
      !fuzzing::write_library_dictionary("baseen.dig", sets.grammar, "ENDE", "G") ||
      !fuzzing::write_file(input_path(), text)) {
    return 0;
  }
  fuzzing::run_program(input_path(), 0, false);
  return 0;
}
