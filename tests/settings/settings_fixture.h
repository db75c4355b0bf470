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

#include "support/recorded_boxes.h"
#include "tests/support/files_fixture.h"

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

inline std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start) + "<no CR LF>");
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The default text's 37 lines with the values a save writes for the
// settings read from the default text alone.
inline std::vector<std::string> SavedDefaultLines() {
  return {"[Quorda]",
          "; choices are 1,3,5,7",
          "PointSize=3",
          "",
          "; choices are 1,2,3,4",
          "LineSize=1",
          "",
          "; choices are insert, edit, line",
          "Mode=insert",
          "",
          "; see the Sound Setup box for choices",
          "SoundDriver=Sound Driver for PC-Speaker",
          "",
          "; choices are black, white, red, green, blue, yellow, cyan, magenta",
          "; and arbitrary RGB colors of the form  R G B  color_name",
          "; where R, G, and B are integers between 0 and 255",
          "BackgroundColor=BLACK",
          "EditColor=RED",
          "SelectColor=GREEN",
          "FunctionColor=CYAN",
          "LineColor=WHITE",
          "InsertColor=WHITE",
          "GridColor=WHITE",
          "",
          "; choices are true and false",
          "Degrees=TRUE",
          "",
          "; choices are rectangular and polar",
          "PlotType=rectangular",
          "DataType=rectangular",
          "",
          "; choices are true and false",
          "ZoomBox=FALSE",
          "PositionBox=FALSE",
          "Autosort=FALSE",
          "FunctionGenerator=FALSE",
          ""};
}

// The settings a file's text gives, merged with the defaults as at start-up.
class SettingsFileTest : public RecordingFixture {
 protected:
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& b : rec.boxes) texts.push_back(b.text);
    return texts;
  }
};
