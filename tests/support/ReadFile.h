#pragma once
// The bytes of a file, as the tests compare written files.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kep::test {

// The whole file at `path`; "" for a file that cannot be read.
inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace kep::test
