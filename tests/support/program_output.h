// The parts of a run's standard output that end-to-end tests compare.
#pragma once
#include <string>

namespace pexora::testing_support {

// What the program wrote between the banner (its header line and the empty line after
// it) and the statistics line; the whole output when either is missing.
inline std::string body(const std::string& out) {
  const std::size_t header = out.find("Enter\n");
  const std::size_t start = out.find('\n', header + 6) + 2;
  const std::size_t end = out.rfind("\n\nLines: ");
  if (header == std::string::npos || end == std::string::npos || end < start) return out;
  return out.substr(start, end - start);
}

}  // namespace pexora::testing_support
