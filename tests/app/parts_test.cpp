// The application is made of parts that reach each other through their own headers: only
// the application object's own files (those that define its methods) and the program's
// entry include the application object, and no file of the application takes memory by
// hand: the kernel's owners hold it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace pexora {
namespace {

namespace fs = std::filesystem;

// "file: fault" for each file of app/ below root that breaks one of the rules.
std::vector<std::string> PartFaults(const fs::path& root) {
  const std::regex application_include(R"(^\s*#\s*include\s+"app/application\.h")");
  const std::regex by_hand(R"((^|[^\w])(std::)?(malloc|calloc|realloc|free)\s*\()");
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(root / "app")) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    const bool own = source.find("CEngine::") != std::string::npos || name == "main.cpp";
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
      if (!own && std::regex_search(line, application_include))
        found.push_back(name + ": reaches the application");
      if (std::regex_search(line, by_hand)) found.push_back(name + ": takes memory by hand");
    }
  }
  return found;
}

TEST(ApplicationParts, ReachEachOtherThroughTheirOwnHeaders) {
  const std::vector<std::string> found = PartFaults(PEXORA_SOURCE_DIR);
  EXPECT_TRUE(found.empty()) << found.size() << " fault(s), first: " << found.front();
}

TEST(ApplicationParts, APlantedFaultIsFound) {
  testing_support::temp_dir tree;
  const fs::path app = fs::path(tree.path()) / "app";
  fs::create_directories(app);
  std::ofstream(app / "part.cpp") << "#include \"app/part.h\"\n#include \"app/application.h\"\n";
  std::ofstream(app / "own.cpp") << "#include \"app/application.h\"\nint CEngine::Run() { return 0; }\n";
  std::ofstream(app / "buffer.cpp") << "void f() {\n  char* p = static_cast<char*>(std::calloc(1, 8));\n}\n";
  std::ofstream(app / "kernel.cpp") << "void g() { zq_data_free(); c_free{}(nullptr); }\n";
  std::vector<std::string> found = PartFaults(tree.path());
  std::sort(found.begin(), found.end());
  const std::vector<std::string> expected = {"buffer.cpp: takes memory by hand",
                                             "part.cpp: reaches the application"};
  EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace pexora
