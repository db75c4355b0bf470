// What the settings tests share: a recording platform with a main window,
// files read and written whole, and a scratch folder that is both the
// current directory and (below it) the configuration home.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/program.h"
#include "files/files_fixture.h"
#include "support/recorded_boxes.h"

inline std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Restores one environment variable when it goes.
class EnvironmentVariable {
 public:
  explicit EnvironmentVariable(const char* name) : name(name) {
    if (const char* value = std::getenv(name)) saved = value, wasSet = true;
  }
  ~EnvironmentVariable() {
    if (wasSet) setenv(name, saved.c_str(), 1);
    else unsetenv(name);
  }
  void set(const std::string& value) { setenv(name, value.c_str(), 1); }
  void unset() { unsetenv(name); }

 private:
  const char* name;
  std::string saved;
  bool wasSet = false;
};

class ScratchFolder {
 public:
  ScratchFolder() : previous(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorda-settings-XXXXXX").string();
    root = mkdtemp(pattern.data());
    std::filesystem::current_path(root);
    xdg.set((root / "config").string());
  }
  ~ScratchFolder() {
    std::filesystem::current_path(previous);
    std::error_code error;
    std::filesystem::remove_all(root, error);
  }
  std::filesystem::path root;
  std::filesystem::path configFile(const std::string& name) const { return root / "config" / "quorda" / name; }

 private:
  std::filesystem::path previous;
  EnvironmentVariable xdg{"XDG_CONFIG_HOME"};
};

class SettingsTest : public RecordingFixture {
 protected:
  void SetUp() override {
    RecordingFixture::SetUp();
    prog.hwnd = rec.createMainWindow("Quorda", "Quorda", [this](HWND, UINT m, WPARAM, LPARAM) {
      if (m == WM_PAINT) ++paintMessages;
      return 0;
    });
  }

  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& b : rec.boxes) texts.push_back(b.text);
    return texts;
  }

  Program prog;
  int paintMessages = 0;
};
