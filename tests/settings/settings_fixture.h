// What the settings tests share: a recording platform with a main window,
// byte buffers from literal texts, and a scratch folder that is both the
// current directory and (below it) the configuration home.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/program.h"
#include "files/strings.h"
#include "platform/messages.h"
#include "platform/recording.h"

inline Strings BufferOf(std::string_view bytes) {
  Strings s;
  strncpy(s, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<std::int32_t>(bytes.size()));
  return s;
}

inline std::string Contents(const Strings& s) {
  return std::string(reinterpret_cast<const char*>(s.data()), static_cast<std::size_t>(s.size()));
}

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

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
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

  RecordingPlatform rec;
  Program prog;
  int paintMessages = 0;
};
