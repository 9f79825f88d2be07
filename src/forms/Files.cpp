#include "forms/Files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace forms {

std::unique_ptr<std::ostream> FileSystem::CreateFile(const std::string& path, std::string* error) {
  auto out = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::out | std::ios::trunc);
  if (!*out) {
    if (error) *error = std::string("cannot open \"") + path + "\" for writing: " + std::strerror(errno);
    return nullptr;
  }
  return out;
}

bool FileSystem::MoveOver(const std::string& from, const std::string& to, std::string* error) {
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  if (ec && error) *error = "cannot replace \"" + to + "\": " + ec.message();
  return !ec;
}

bool FileSystem::Remove(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
  return !ec;
}

bool FileSystem::Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

FileSystem& RealFileSystem() {
  static FileSystem files;
  return files;
}

}  // namespace forms
