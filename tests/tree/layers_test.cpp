// The layers depend one way: platform <- kernel <- engine <- app. A file never includes
// a header of a layer above its own; the dictionary tools stand on the kernel alone.
// Inside the engine the stages depend one way too: a stage includes only those it stands on.
#include <gtest/gtest.h>

#include <algorithm>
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

// One quoted include of a file of ours: the including file (from the root), its line and
// the path it includes.
struct include_line {
  std::string file;
  std::string line;
  std::string path;
};

// Every quoted include with a folder in its path, of the files under root / folder.
std::vector<include_line> IncludesUnder(const fs::path& root, const std::string& folder) {
  std::vector<include_line> found;
  const std::regex include_of(R"re(^\s*#\s*include\s+"([a-z_]+/[^"]+)")re");
  const fs::path dir = root / folder;
  if (!fs::exists(dir)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      std::smatch m;
      if (std::regex_search(line, m, include_of)) {
        found.push_back({fs::relative(entry.path(), root).generic_string(), line, m[1].str()});
      }
    }
  }
  std::sort(found.begin(), found.end(), [](const include_line& a, const include_line& b) {
    return a.file != b.file ? a.file < b.file : a.line < b.line;
  });
  return found;
}

// "file: include" for every include of a folder ranked above the including file's.
std::vector<std::string> UpwardIncludes(const fs::path& root) {
  std::vector<std::string> found;
  auto limit_of = [](const std::string& folder) {
    if (auto r = kRank.find(folder); r != kRank.end()) return r->second;
    if (auto u = kUserLimit.find(folder); u != kUserLimit.end()) return u->second;
    return -1;
  };
  for (const std::string folder : {"platform", "kernel", "engine", "app", "tools"}) {
    const int limit = limit_of(folder);
    for (const include_line& i : IncludesUnder(root, folder)) {
      auto r = kRank.find(i.path.substr(0, i.path.find('/')));
      if (r != kRank.end() && r->second > limit) found.push_back(i.file + ": " + i.line);
    }
  }
  return found;
}

// The engine's stages, each with the stages it stands on (its own files it may always
// include); a file belongs to the first whose path begins its own. The engine object at
// the top joins the parts, which work against the binding at the bottom.
struct engine_stage {
  const char* path;
  const char* name;
  std::vector<std::string> stands_on;
};
const engine_stage kEngineStages[] = {
    {"engine/engine_binding.h", "binding", {}},
    {"engine/pattern/", "pattern", {}},
    {"engine/lookup/", "lookup", {"binding"}},
    {"engine/generator/", "generator", {"binding"}},
    {"engine/parser/", "parser", {"binding", "pattern"}},
    {"engine/rules/", "rules", {"binding", "pattern", "parser"}},
    {"engine/passes/", "passes", {"binding", "pattern", "parser", "rules"}},
    {"engine/", "engine", {"binding", "pattern", "lookup", "generator", "parser", "rules", "passes"}},
};

const engine_stage* StageOf(const std::string& path) {
  for (const engine_stage& s : kEngineStages) {
    if (path.rfind(s.path, 0) == 0) return &s;
  }
  return nullptr;
}

// "file: include" for every include of an engine stage that the including file's stage
// does not stand on.
std::vector<std::string> IncludesAcrossStages(const fs::path& root) {
  std::vector<std::string> found;
  for (const include_line& i : IncludesUnder(root, "engine")) {
    const engine_stage* from = StageOf(i.file);
    const engine_stage* to = StageOf(i.path);
    if (from == nullptr || to == nullptr || from == to) continue;
    const auto& on = from->stands_on;
    if (std::find(on.begin(), on.end(), to->name) == on.end()) found.push_back(i.file + ": " + i.line);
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

TEST(EngineStages, NoFileIncludesAStageItDoesNotStandOn) {
  const std::vector<std::string> found = IncludesAcrossStages(PEXORA_SOURCE_DIR);
  EXPECT_TRUE(found.empty()) << found.size() << " include(s) across stages, first: " << found.front();
}

TEST(EngineStages, APlantedIncludeAcrossStagesIsFound) {
  testing_support::temp_dir tree;
  const fs::path engine = fs::path(tree.path()) / "engine";
  for (const char* stage : {"pattern", "lookup", "generator", "parser", "rules", "passes"}) {
    fs::create_directories(engine / stage);
  }
  // Each file's first include stands on a stage below; its second does not.
  std::ofstream(engine / "generator" / "g.cpp")
      << "#include \"engine/engine_binding.h\"\n#include \"engine/parser/parser.h\"\n";
  std::ofstream(engine / "pattern" / "p.h")
      << "#include \"engine/pattern/pattern.h\"\n#include \"engine/parser/rule_loop.h\"\n";
  std::ofstream(engine / "parser" / "r.cpp")
      << "#include \"engine/pattern/pattern.h\"\n#include \"engine/rules/rule_tables.h\"\n";
  std::ofstream(engine / "lookup" / "l.cpp")
      << "#include \"engine/engine_binding.h\"\n#include \"engine/de_en_engine.h\"\n";
  std::ofstream(engine / "rules" / "a.cpp")
      << "#include \"engine/parser/parser.h\"\n#include \"engine/passes/x.h\"\n";
  std::ofstream(engine / "engine_binding.h")
      << "#include \"kernel/app_state.h\"\n#include \"engine/lookup/finder.h\"\n";
  std::ofstream(engine / "de_en_engine.h")
      << "#include \"engine/passes/x.h\"\n#include \"engine/lookup/finder.h\"\n";
  const std::vector<std::string> found = IncludesAcrossStages(tree.path());
  const std::vector<std::string> want = {
      "engine/engine_binding.h: #include \"engine/lookup/finder.h\"",
      "engine/generator/g.cpp: #include \"engine/parser/parser.h\"",
      "engine/lookup/l.cpp: #include \"engine/de_en_engine.h\"",
      "engine/parser/r.cpp: #include \"engine/rules/rule_tables.h\"",
      "engine/pattern/p.h: #include \"engine/parser/rule_loop.h\"",
      "engine/rules/a.cpp: #include \"engine/passes/x.h\"",
  };
  EXPECT_EQ(found, want);
}

}  // namespace
}  // namespace pexora
