// Each test process writes its files in a temporary folder of its own, made
// with a unique name and removed when the process ends, so that two tests
// naming the same file, or two runs of the suite at once, never meet.
// std::filesystem::temp_directory_path() and Qt's temporary folder both follow
// TMPDIR. The key that seals save records is kept there too, not among the
// user's own settings.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

struct OwnTempFolder {
  OwnTempFolder() {
    std::error_code ec;
    std::string name = (std::filesystem::temp_directory_path(ec) / "kep-test-XXXXXX").string();
    if (!ec && mkdtemp(name.data())) {
      folder = name;
      setenv("TMPDIR", folder.c_str(), 1);
      setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    }
  }
  ~OwnTempFolder() {
    if (folder.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::string folder;
};

const OwnTempFolder ownTempFolder;

}  // namespace
