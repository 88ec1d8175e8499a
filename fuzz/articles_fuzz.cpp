// Fuzz target: dictionary articles as the look-up reads them. The input is a text to
// translate, a NUL, and article lines in the internal code set ("headword*body", one a
// line; a line that begins with "=" goes to the grammar dictionary, the others to the
// main one). The two dictionaries of the library are compiled from them and the program
// runs over the text, so that the finder, the morphology, the word combinations and
// models and the grammar setters read every article the look-up reaches. Before, the main
// dictionary is searched for its headwords in window and whole-text mode, which must agree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/program_run.h"
#include "kernel/dictionary_builder.h"
#include "kernel/dictionary_file.h"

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

// A line of the window is the whole text's line, or its start when it is too long for
// the window.
bool agrees(const char* window, const char* whole) {
  if ((window == nullptr) != (whole == nullptr)) return false;
  return window == nullptr || std::strncmp(window, whole, std::strlen(window)) == 0;
}

// Compiled by the builder, the dictionary is sound: both modes find each headword and its
// first prefixes alike, a found line begins with its headword and "*", and the walks
// after it agree.
void check_lookups(const std::string& path, const std::vector<std::string>& lines) {
  struct closer {
    void operator()(dic_handler* h) const { dicclose(h); }
  };
  std::unique_ptr<dic_handler, closer> window(dicopen(path.c_str(), 0));
  std::unique_ptr<dic_handler, closer> whole(dicopen(path.c_str(), 1));
  if (window == nullptr || whole == nullptr) std::abort();
  // A headword that fails the language test is in the text but in no block: a prefix
  // search of the whole text may stop on it, the window's not. Prefixes are compared only
  // where every headword can be searched.
  bool searchable = true;
  for (const std::string& line : lines) {
    unsigned char key[3];
    if (dic_is_article(line) &&
        dic_key_letters(whole.get(), line.substr(0, line.find('*')).c_str(), key) == 0) {
      searchable = false;
    }
  }
  std::size_t checked = 0;
  for (const std::string& line : lines) {
    if (!dic_is_article(line) || ++checked > 16) continue;
    const std::string head = line.substr(0, line.find('*'));
    auto key = fuzzing::exact_copy(head);
    const char* a = dicfind(window.get(), key.get(), 0);
    const char* b = dicfind(whole.get(), key.get(), 0);
    if (!agrees(a, b)) std::abort();
    if (b == nullptr) continue;
    if (std::strncmp(b, head.c_str(), head.size()) != 0 || b[head.size()] != '*') std::abort();
    for (int n = 0; n < 4 && a != nullptr; ++n) {
      a = dicnext(window.get());
      b = dicnext(whole.get());
      if (a != nullptr && !agrees(a, b)) std::abort();
    }
    for (std::size_t length = 1; searchable && length <= head.size() && length <= 3; ++length) {
      auto prefix = fuzzing::exact_copy(head.substr(0, length));
      if (!agrees(dicfind(window.get(), prefix.get(), 1), dicfind(whole.get(), prefix.get(), 1)))
        std::abort();
    }
  }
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
  const article_sets sets =
      split_articles(text.size() < size ? bytes.substr(text.size() + 1) : std::string_view());
  if (!fuzzing::write_library_dictionary("basedeen.dic", sets.main, "DEEN", "C") ||
      !fuzzing::write_library_dictionary("baseen.dig", sets.grammar, "ENDE", "G") ||
      !fuzzing::write_file(input_path(), text)) {
    return 0;
  }
  check_lookups(fuzzing::scratch_file("basedeen.dic"), sets.main);
  fuzzing::run_program(input_path(), 0, false);
  return 0;
}
