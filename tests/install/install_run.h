// Installing the build into a fresh prefix for a test.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace dealwise::test {

namespace fs = std::filesystem;

// Splits the DEALWISE_ICON_SIZES string at its commas, so "16,32" gives 16 and 32 in that order.
// An item that does not begin with a number makes std::stoi throw.
inline std::vector<int> IconSizes() {
  std::vector<int> sizes;
  std::stringstream list(DEALWISE_ICON_SIZES);
  for (std::string item; std::getline(list, item, ',');) sizes.push_back(std::stoi(item));
  return sizes;
}

// For 16 this gives "16x16". The icon tests also use it as a parameter name, which GoogleTest
// limits to letters, digits and underscores.
inline std::string IconFolder(int size) {
  return std::to_string(size) + "x" + std::to_string(size);
}

// The build installed with `cmake --install --prefix` into a temporary prefix
// whose name holds a blank and a dollar sign, as a user's folder may.
class InstalledTree {
 public:
  // ShellQuote keeps the prefix one word; unquoted, the shell would split it at the blank and
  // expand $1.
  InstalledTree() : prefix_(dir_.path() / "my games $1") {
    const std::string command =
        ShellQuote(DEALWISE_CMAKE) + " --install " + ShellQuote(DEALWISE_BUILD_DIR) + " --prefix " +
        ShellQuote(prefix_.string()) + " > " + ShellQuote(dir_.File("install.log")) + " 2>&1";
    // Kept rather than asserted, since GoogleTest's ASSERT macros cannot be used in a constructor.
    // Tests check status() first and show log() when it is not 0.
    status_ = RunShell(command);
  }

  int status() const { return status_; }
  std::string log() const { return ReadFileBytes(dir_.File("install.log")); }
  const fs::path& prefix() const { return prefix_; }
  fs::path Bin(const std::string& name) const { return prefix_ / DEALWISE_INSTALL_BINDIR / name; }
  fs::path Data(const std::string& name) const { return prefix_ / DEALWISE_INSTALL_DATADIR / name; }
  fs::path Man6(const std::string& name) const {
    return prefix_ / DEALWISE_INSTALL_MANDIR / "man6" / name;
  }
  fs::path Doc(const std::string& name) const { return prefix_ / DEALWISE_INSTALL_DOCDIR / name; }
  fs::path Icon(int size) const {
    return Data("icons") / "hicolor" / IconFolder(size) / "apps" / "dealwise.png";
  }
  fs::path DesktopEntry() const { return Data("applications") / "dealwise.desktop"; }
  fs::path Deck() const { return prefix_ / DEALWISE_INSTALL_DECKDIR / "cardimg.dat"; }
  const TempDir& scratch() const { return dir_; }

 private:
  // Must stay declared above prefix_, which is initialised from its path.
  TempDir dir_;
  fs::path prefix_;
  int status_ = -1;
};

}  // namespace dealwise::test
