// The whole-program fixture: a program on the recording platform, driven
// through its window procedure, with a folder of real files, its file
// chooser answered step by step from a queue (an empty queue cancels), a
// stand-in zoom window that records what it is told, and helpers to make and
// read the files.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "core/outcome.h"
#include "files/textformat.h"
#include "platform/messages.h"
#include "platform/recording/recording.h"
#include "tests/support/files_fixture.h"
#include "window/filecommands.h"
#include "window/program.h"
#include "window/wndproc.h"

using ChooserStep = std::function<FileDialogResult(const FileDialogRequest&, HWND extras)>;

// Clicks the extras' buttons in order, then accepts the path.
inline ChooserStep Pick(const std::string& path, std::vector<int> clicks = {}) {
  return [path, clicks](const FileDialogRequest&, HWND extras) {
    for (int id : clicks) os().clickDlgItem(extras, id);
    return FileDialogResult{true, path};
  };
}

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A data file read back the way Open reads it.
inline void ReadGraphFrom(const std::string& path, Graph& g) {
  Strings s = BufferOf(ReadText(path));
  Shown(0, Text2Graph(s, g));
}

inline std::vector<XYZ> PointsInFile(const std::string& path) {
  Graph g;
  ReadGraphFrom(path, g);
  return XYZOf(g);
}

inline void ExpectFileHolds(const std::string& path, const std::vector<XYZ>& expected, const std::string& what = "") {
  Graph g;
  ReadGraphFrom(path, g);
  ExpectPoints(g, expected, what);
}

// A new empty folder of its own; empty when none could be made.
inline std::string MakeTempFolder() {
  char pattern[] = "/tmp/quorda-test-XXXXXX";
  return ::mkdtemp(pattern) ? std::string(pattern) : std::string();
}

// The recording platform with a new folder of its own for a test's files,
// removed with them afterwards.
class FolderTest : public RecordingFixture {
 protected:
  void SetUp() override {
    RecordingFixture::SetUp();
    dir = MakeTempFolder();
    ASSERT_FALSE(dir.empty());
  }
  void TearDown() override {
    if (!dir.empty()) std::filesystem::remove_all(dir);
    RecordingFixture::TearDown();
  }
  std::string path(const std::string& name) const { return dir + "/" + name; }

  std::string dir;
};

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = MakeTempFolder();
    ASSERT_FALSE(dir.empty());
    rec.fileDialogScript = [this](const FileDialogRequest& request, HWND extras) {
      if (chooser.empty()) return FileDialogResult{};
      const ChooserStep step = chooser.front();
      chooser.pop_front();
      return step(request, extras);
    };
    hwnd = CreateMainWindow(prog, commandLine());
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // What the program is started with; a test fixture may name a file.
  virtual std::string commandLine() const { return ""; }

  std::string path(const std::string& name) const { return dir + "/" + name; }
  std::string file(const std::string& name, const std::string& text) const {
    WriteText(path(name), text);
    return path(name);
  }
  LRESULT command(WPARAM id) { return os().sendMessage(hwnd, WM_COMMAND, id, 0); }
  std::string caption() const { return rec.getWindowText(hwnd); }
  std::int32_t current() const { return prog.graph.isselected() ? prog.graph.getselected() : -1; }
  void openZoomRecorder() {
    prog.hwndZoom = rec.createPopupWindow(hwnd, "Zoom Box", 40, 40, 100, 120, [this](HWND, UINT m, WPARAM w, LPARAM) {
      if (m == WM_COMMAND) zoomCommands.push_back(w);
      return 0;
    });
    prog.bZoomBox = 1;
  }
  void fill(std::initializer_list<XYZ> points) {
    for (const XYZ& p : points) prog.graph.addpoint(Points(p.x, p.y, p.z, 0));
  }
  // The offer of Large Data after a limit is declined, so that the command
  // is not repeated; every other box is answered with its first button.
  void declineLargeData() {
    rec.messageBoxScript = [](const MessageBoxRequest& box) {
      return box.text == kLargeDataQuestion ? IDNO : FirstButtonAnswer(box.style);
    };
  }
  std::vector<std::string> boxTexts() const {
    std::vector<std::string> texts;
    for (const auto& b : rec.boxes) texts.push_back(b.text);
    return texts;
  }
  std::vector<std::string> filesInDir() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string dir;
  RecordingPlatform rec;
  Program prog;
  HWND hwnd = 0;
  std::deque<ChooserStep> chooser;
  std::vector<WPARAM> zoomCommands;
};

class OpenFlowTest : public ProgramTest {};
class ProgramWindowTest : public ProgramTest {};
