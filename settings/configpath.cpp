/*
 * Finds the path for a file from the current directory and the environment. SettingsFilePath only
 * names a path; the folder comes into being when MakeFolderFor is called before writing.
 */
#include "settings/configpath.h"

#include <cstdlib>
#include <system_error>

namespace {

std::filesystem::path absoluteFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value) return {};
  std::filesystem::path path(value);
  // Unset, empty and relative values all give an empty path, which ConfigFolder takes as not
  // found.
  return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

std::filesystem::path ConfigFolder() {
  std::filesystem::path base = absoluteFromEnvironment("XDG_CONFIG_HOME");
  if (base.empty()) {
    const std::filesystem::path home = absoluteFromEnvironment("HOME");
    if (home.empty()) return {};
    base = home / ".config";
  }
  return base / "quorda";
}

std::string SettingsFilePath(const std::string& name) {
  std::error_code error;
  // With the error code, a failed check counts as false instead of throwing.
  if (std::filesystem::exists(name, error)) return name;
  const std::filesystem::path folder = ConfigFolder();
  return folder.empty() ? name : (folder / name).string();
}

void MakeFolderFor(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
}
