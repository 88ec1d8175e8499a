// The layers depend one way: platform <- kernel <- engine <- app. A file never includes
// a header of a layer above its own; the dictionary tools stand on the kernel alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace pexora {
namespace {

namespace fs = std::filesystem;

// Rank of each folder; a file may include folders of its own rank or lower.
const std::map<std::string, int> kRank = {{"platform", 0}, {"kernel", 1}, {"engine", 2}, {"app", 3}};
// Folders above the layers and the highest layer each may use.
const std::map<std::string, int> kUserLimit = {{"tools", 1}};

// "file: include" for every include of a folder ranked above the including file's.
std::vector<std::string> UpwardIncludes(const fs::path& root) {
  std::vector<std::string> found;
  const std::regex include_line(R"(^\s*#\s*include\s+"([a-z_]+)/[^"]+")");
  auto limit_of = [](const std::string& folder) {
    if (auto r = kRank.find(folder); r != kRank.end()) return r->second;
    if (auto u = kUserLimit.find(folder); u != kUserLimit.end()) return u->second;
    return -1;
  };
  for (const std::string folder : {"platform", "kernel", "engine", "app", "tools"}) {
    const fs::path dir = root / folder;
    if (!fs::exists(dir)) continue;
    const int limit = limit_of(folder);
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path());
      std::string line;
      while (std::getline(in, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, include_line)) continue;
        auto r = kRank.find(m[1].str());
        if (r != kRank.end() && r->second > limit) {
          found.push_back(fs::relative(entry.path(), root).string() + ": " + line);
        }
      }
    }
  }
  return found;
}

TEST(Layers, NoFileIncludesALayerAboveItsOwn) {
  const std::vector<std::string> found = UpwardIncludes(PEXORA_SOURCE_DIR);
  EXPECT_TRUE(found.empty()) << found.size() << " upward include(s), first: " << found.front();
}

TEST(Layers, APlantedUpwardIncludeIsFound) {
  testing_support::temp_dir tree;
  fs::create_directories(fs::path(tree.path()) / "kernel");
  fs::create_directories(fs::path(tree.path()) / "engine");
  fs::create_directories(fs::path(tree.path()) / "tools");
  std::ofstream(fs::path(tree.path()) / "kernel" / "a.cpp")
      << "#include \"kernel/b.h\"\n#include \"app/application.h\"\n";
  std::ofstream(fs::path(tree.path()) / "engine" / "c.h")
      << "#include \"kernel/b.h\"\n  #  include \"engine/d.h\"\n";
  std::ofstream(fs::path(tree.path()) / "tools" / "t.cpp") << "#include \"engine/parser.h\"\n";
  const std::vector<std::string> found = UpwardIncludes(tree.path());
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].rfind("kernel/a.cpp: ", 0), 0u) << found[0];
  EXPECT_EQ(found[1].rfind("tools/t.cpp: ", 0), 0u) << found[1];
}

}  // namespace
}  // namespace pexora
